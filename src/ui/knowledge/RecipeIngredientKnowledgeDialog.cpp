/*
 * Shows one ingredient's plain knowledge in a modal dialog that is built once and refilled through
 * `setEntry`. The constructor makes the fixed frame: name, amount line, scroll area and close
 * button. `setEntry` writes the two header lines and hands the entry to `rebuildBody`, which drops
 * the old blocks and makes a new one for each available unit. No entry is kept here, so after a
 * language change `retranslateUi` can renew only the window title and the button; name, amount and
 * blocks change with the next `setEntry`.
 */
#include "ui/knowledge/RecipeIngredientKnowledgeDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Pairs a unit key, compared as it stands, with its English title, the source text for the lookup
// in `unitTitle`.
struct UnitTitle
{
    const char *key;
    const char *title;
};

// The macro only marks the titles for extraction; the translation happens at lookup, so a language
// change needs no new table. The context given here must stay the same as the one in `unitTitle`,
// or the lookup falls back to English.
const UnitTitle kUnitTitles[] = {
    {"whatIsIt", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "What is it?")},
    {"whyUseIt", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "Why use it?")},
    {"inTheDough", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "In the dough")},
    {"duringCooking", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "During cooking")},
    {"finishedBait", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "Finished bait")},
    {"watchOut", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "Watch out")},
};

// The id stands in for an empty name, so the title and the amount line name the ingredient in the
// same way.
QString entryName(const RecipeIngredientKnowledgeEntry &entry)
{
    return entry.displayName.isEmpty() ? entry.ingredientId : entry.displayName;
}

// The unrounded value picks the precision: 9.5 gives "9.50", 12.34 gives "12.3", and 9.996 is
// still below 10 and gives "10.00".
QString amountNumber(double value)
{
    return QString::number(value, 'f', value < 10.0 ? 2 : 1);
}

/** A list line without its own leading bullet ("• " or "•"), trimmed. */
QString withoutBullet(const QString &line)
{
    // Trimming first turns a lone "• " into "•", which the second branch then cuts down to an
    // empty string. At most one bullet goes, so later ones in the line stay as text.
    QString part = line.trimmed();
    if (part.startsWith(QStringLiteral("\u2022 ")))
        part = part.mid(2);
    else if (part.startsWith(QChar(0x2022)))
        part = part.mid(1);
    return part.trimmed();
}

QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Without this QLabel guesses the format and would render a text that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setProperty("role", QStringLiteral("nutrition-value"));
    return label;
}

} // namespace

RecipeIngredientKnowledgeDialog::RecipeIngredientKnowledgeDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("recipeIngredientKnowledgeDialog"));
    setModal(true);
    setMinimumSize(560, 420);
    resize(640, 560);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("recipeIfkDialogTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::Bold);
    // A font sized in pixels reports a point size of -1; adding one would ask for size 0, which Qt
    // rejects, so such a font only turns bold.
    if (titleFont.pointSize() > 0)
        titleFont.setPointSize(titleFont.pointSize() + 1);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);

    m_context = new QLabel(this);
    m_context->setObjectName(QStringLiteral("recipeIfkDialogContext"));
    m_context->setTextFormat(Qt::PlainText);
    m_context->setWordWrap(true);
    m_context->setProperty("role", QStringLiteral("muted-caption"));
    m_context->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_context);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("recipeIfkDialogScroll"));
    // The host follows the width of the viewport, so the wrapped labels break there and the
    // missing horizontal bar hides no text.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_bodyHost = new QWidget(scroll);
    m_bodyHost->setObjectName(QStringLiteral("recipeIfkDialogBodyHost"));
    m_bodyLayout = new QVBoxLayout(m_bodyHost);
    m_bodyLayout->setContentsMargins(0, 4, 8, 4);
    m_bodyLayout->setSpacing(10);
    // The stretch takes up the free height and keeps the blocks at the top. `rebuildBody` removes
    // it with the rest and adds it again last.
    m_bodyLayout->addStretch();
    scroll->setWidget(m_bodyHost);
    layout->addWidget(scroll, 1);

    // A button of our own: the box would put its standard Close text back on a language change.
    m_buttons = new QDialogButtonBox(this);
    // Starts without text; `retranslateUi` at the end of the constructor supplies it, so the
    // button must exist before that call. The reject role leads through `rejected` to `reject`,
    // which hides the dialog.
    m_closeButton = m_buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(m_buttons);

    retranslateUi();
}

void RecipeIngredientKnowledgeDialog::setEntry(const RecipeIngredientKnowledgeEntry &entry, bool percentMode)
{
    setWindowTitle(tr("Functional Knowledge"));
    m_title->setText(entryName(entry));
    m_context->setText(amountContext(entry, percentMode));
    m_context->setVisible(!m_context->text().trimmed().isEmpty());
    rebuildBody(entry);
}

QString RecipeIngredientKnowledgeDialog::amountContext(const RecipeIngredientKnowledgeEntry &entry, bool percentMode)
{
    const bool liquid = entry.kind == RecipeLineType::Liquid || entry.kind == RecipeLineType::Flavour;
    QString amount;
    // Percent mode is tested first and ignores the kind of line. With 12.34 in the field that is
    // read, the three forms are "12.3%", "12.3 ml/kg" and "12.3 g/kg".
    if (percentMode)
        amount = QStringLiteral("%1%").arg(amountNumber(entry.percent));
    else if (liquid)
        amount = QStringLiteral("%1 ml/kg").arg(amountNumber(entry.gramsPerKg));
    else
        amount = QStringLiteral("%1 g/kg").arg(amountNumber(entry.gramsPerKg));
    // Both values go in with one `arg` call, so a name that itself contains "%2" is not filled
    // with the amount.
    return tr("%1 \u2014 %2").arg(entryName(entry), amount);
}

QString RecipeIngredientKnowledgeDialog::unitTitle(const QString &key)
{
    for (const UnitTitle &unit : kUnitTitles) {
        if (key == QLatin1String(unit.key))
            return QCoreApplication::translate("IngredientFunctionalKnowledgePlainPresenter", unit.title);
    }
    // An unknown key still gives its block a heading instead of an empty line.
    return key;
}

void RecipeIngredientKnowledgeDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void RecipeIngredientKnowledgeDialog::rebuildBody(const RecipeIngredientKnowledgeEntry &entry)
{
    // `takeAt` hands over the layout item but not its widget, so both need their own release. The
    // loop ends at the null pointer an empty layout returns; the stretch has no widget and is only
    // deleted as an item.
    while (QLayoutItem *item = m_bodyLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // `deleteLater` waits for the event loop, so without hiding, the old block would stay
            // visible among the new ones until then.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    // Blocks follow the order of the entry's units, not that of `kUnitTitles`. A unit that is
    // unavailable or holds only white space gets no block, so no title stands without text.
    for (const PlainKnowledgeUnitText &unit : entry.plainUnits) {
        const QString text = unit.text.trimmed();
        if (!unit.available || text.isEmpty())
            continue;
        auto *block = new QFrame(m_bodyHost);
        block->setObjectName(QStringLiteral("ifkSectionBlock"));
        block->setFrameShape(QFrame::NoFrame);
        block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *blockLayout = new QVBoxLayout(block);
        blockLayout->setContentsMargins(0, 0, 0, 8);
        blockLayout->setSpacing(4);

        auto *title = new QLabel(unitTitle(unit.unitKey), block);
        title->setTextFormat(Qt::PlainText);
        QFont font = title->font();
        font.setWeight(QFont::Bold);
        title->setFont(font);
        title->setWordWrap(true);
        title->setProperty("role", QStringLiteral("nutrition-label"));
        blockLayout->addWidget(title);

        // Empty lines between items are dropped here: "a\n\nb" gives two parts, shown as "• a" and
        // "• b".
        const QStringList parts = unit.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (parts.size() <= 1) {
            // A single item is no list, so an authored bullet would stand alone.
            const QString single = withoutBullet(text);
            blockLayout->addWidget(valueLabel(single.isEmpty() ? text : single, block));
        } else {
            for (const QString &raw : parts) {
                // Authored bullets are removed before one is added, so "• a" and "a" look alike. A
                // line holding only a bullet or spaces is left out.
                const QString part = withoutBullet(raw);
                if (!part.isEmpty())
                    blockLayout->addWidget(valueLabel(QStringLiteral("\u2022 %1").arg(part), block));
            }
        }
        m_bodyLayout->addWidget(block);
    }
    m_bodyLayout->addStretch();
}

// Runs from the constructor and on a language change, and therefore touches only widgets that
// exist from the start.
void RecipeIngredientKnowledgeDialog::retranslateUi()
{
    setWindowTitle(tr("Functional Knowledge"));
    m_closeButton->setText(QCoreApplication::translate("MetricExplanation", "Close"));
}
