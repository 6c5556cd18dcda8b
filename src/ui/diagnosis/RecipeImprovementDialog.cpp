/*
 * Shows recipe improvement advice as scrollable cards grouped by priority, or a single notice when
 * there is none. The constructor copies the advice, builds the widgets once and then sets the
 * translatable texts; a language change repeats that last step. Groups without items get no
 * heading, so the heading pointers may be null. Each card is put together from the parts its item
 * fills in, and nothing here changes the recipe.
 */
#include "RecipeImprovementDialog.h"

#include "ui/common/ScrolledDialogBody.h"
#include "workbench/insights/advice/AdviceCharacterImpact.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtNumeric>

#include <cmath>

namespace {

// Separates amounts from mere wording: "5–10 g" can be shown as a range, "a little" cannot.
bool containsDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

QString withUnit(const QString &amount, const QString &unit)
{
    return unit.isEmpty() ? amount : QStringLiteral("%1 %2").arg(amount, unit);
}

} // namespace

// Rounds to one decimal, halves away from zero, and drops a zero decimal: 2.25 becomes "2.3",
// -2.25 becomes "-2.3" and 2.96 becomes "3".
QString formatAdviceAmount(double amount)
{
    // Adding half a step towards the sign before truncating does the rounding: 2.96 gives 29.6 +
    // 0.5 = 30.1, cut to 30, then 3.0.
    const double rounded = std::trunc(amount * 10.0 + (amount >= 0.0 ? 0.5 : -0.5)) / 10.0;
    const double whole = std::round(rounded);
    // qFuzzyCompare works relative to its operands and is unreliable near zero, hence the shift by
    // 1. Whole numbers are printed through an integer, which also turns -0.04 into "0" without a
    // minus sign.
    if (qFuzzyCompare(rounded + 1.0, whole + 1.0) || qFuzzyIsNull(rounded - whole))
        return QString::number(qint64(whole));
    return QString::number(rounded, 'f', 1);
}

RecipeImprovementDialog::RecipeImprovementDialog(const RecipeImprovementAdvice &advice,
                                                 const RecipeImprovementContext &context, QWidget *parent)
    : QDialog(parent)
    , m_advice(advice)
    , m_context(context)
{
    setMinimumSize(620, 460);
    resize(620, 460);
    // The widgets must exist first: retranslateUi uses the empty notice and the footer without a
    // null check.
    buildUi();
    retranslateUi();
}

RecipeImprovementDialog::~RecipeImprovementDialog() = default;

void RecipeImprovementDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RecipeImprovementDialog::retranslateUi()
{
    setWindowTitle(tr("Recipe Improvement Advisor"));
    m_emptyLabel->setText(tr("No improvement suggestions available for this recipe."));
    // Headings are null for priorities that had no items when the dialog was built.
    if (m_highTitle)
        m_highTitle->setText(tr("High priority"));
    if (m_mediumTitle)
        m_mediumTitle->setText(tr("Medium priority"));
    if (m_lowTitle)
        m_lowTitle->setText(tr("Low priority"));
    m_footer->setText(
        tr("Suggestions are advisory only. Test changes in small batches and re-check the recipe after editing."));
}

// Fills the layout from top to bottom: the scrolled body takes the spare height, while the footer
// and the close button stay visible below it.
void RecipeImprovementDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    const ScrolledDialogBody body = makeScrolledDialogBody(this, QMargins(0, 0, 0, 12), 6);
    m_content = body.content;
    m_contentLayout = body.layout;

    m_emptyLabel = new QLabel(m_content);
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->setProperty("role", "muted");
    m_emptyLabel->hide();
    m_contentLayout->addWidget(m_emptyLabel);

    if (m_advice.valid && !m_advice.items.isEmpty()) {
        // Copies the items of one level in their given order, so the order within a group is that
        // of the advice.
        const auto ofPriority = [this](int priority) {
            QList<RecipeImprovementItem> out;
            for (const RecipeImprovementItem &item : std::as_const(m_advice.items)) {
                if (item.priorityLevel == priority)
                    out.append(item);
            }
            return out;
        };
        m_highTitle = addPriorityGroup(tr("High priority"), ofPriority(0));
        m_mediumTitle = addPriorityGroup(tr("Medium priority"), ofPriority(1));
        m_lowTitle = addPriorityGroup(tr("Low priority"), ofPriority(2));
    } else {
        m_emptyLabel->show();
    }
    // Takes up spare height below the last card; without it a few cards would be spread or
    // stretched over the whole body.
    m_contentLayout->addStretch(1);
    layout->addWidget(body.scroll, 1);
    layout->addSpacing(4);

    m_footer = new QLabel(this);
    m_footer->setWordWrap(true);
    m_footer->setProperty("role", "muted");
    layout->addWidget(m_footer);

    layout->addWidget(makeCloseButtonBox(this, tr("Close")));
}

// Returns the heading so that retranslateUi can renew its text, or null when the group is empty
// and adds nothing to the body.
QLabel *RecipeImprovementDialog::addPriorityGroup(const QString &title, const QList<RecipeImprovementItem> &items)
{
    if (items.isEmpty())
        return nullptr;
    auto *heading = new QLabel(title, m_content);
    heading->setProperty("role", "section-title");
    m_contentLayout->addWidget(heading);
    for (const RecipeImprovementItem &item : items)
        addAdviceCard(item);
    m_contentLayout->addSpacing(6);
    return heading;
}

// Lines appear in the order they are added here, and optional ones are left out when their text is
// blank. Card texts use QObject::tr, so their translations belong to the context "QObject" and not
// to that of the dialog.
void RecipeImprovementDialog::addAdviceCard(const RecipeImprovementItem &item)
{
    auto *card = new QFrame(m_content);
    card->setObjectName(QStringLiteral("insightCard"));
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(10, 8, 10, 8);
    cardLayout->setSpacing(4);

    // A null role leaves the label in its normal style. The label is returned for callers that
    // need to adjust it further.
    const auto addLine = [&](const QString &text, const char *role, bool wrap = true) {
        auto *label = new QLabel(card);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setWordWrap(wrap);
        if (role)
            label->setProperty("role", role);
        cardLayout->addWidget(label);
        return label;
    };

    addLine(item.title, "section-title");
    if (!item.suggestion.trimmed().isEmpty())
        addLine(item.suggestion, nullptr);

    const QString unit = item.amountUnit.trimmed();
    const QString name = item.candidateName.trimmed();
    if (!name.isEmpty()) {
        // A negative amount stands for an unknown one, while zero is a real amount and is shown.
        if (item.currentAmount >= 0.0) {
            addLine(QObject::tr("Ingredient: %1 (currently %2%3)")
                        .arg(name, formatAdviceAmount(item.currentAmount),
                             unit.isEmpty() ? QString() : QLatin1Char(' ') + unit),
                    nullptr);
        } else {
            addLine(QObject::tr("Ingredient: %1").arg(name), nullptr);
        }
    }
    // Two known amounts give an exact change, such as "12.5 g → 10 g". If either is unknown, the
    // amount text is used instead, provided it contains a number.
    if (item.currentAmount >= 0.0 && item.suggestedAmount >= 0.0) {
        addLine(QObject::tr("Suggested amount: %1 → %2")
                    .arg(withUnit(formatAdviceAmount(item.currentAmount), unit),
                         withUnit(formatAdviceAmount(item.suggestedAmount), unit)),
                nullptr);
    } else if (const QString range = item.amountText.trimmed(); !range.isEmpty() && containsDigit(range)) {
        addLine(QObject::tr("Suggested range: %1").arg(range), nullptr);
    }
    if (!item.reason.trimmed().isEmpty())
        addLine(QObject::tr("Why: %1").arg(item.reason), nullptr);

    const QString caution = item.characterWarning.trimmed();
    const QString note = item.detail.trimmed();
    if (!caution.isEmpty())
        addLine(caution, "warning");
    // The note is skipped when it repeats the caution, which would otherwise appear twice in
    // different styles.
    if (!note.isEmpty() && note != caution)
        addLine(note, "muted");
    if (!item.tradeOff.trimmed().isEmpty())
        addLine(QObject::tr("Trade-off: %1").arg(item.tradeOff), "muted");

    QString confidence;
    // The lower bounds are inclusive: 0.75 is high, 0.74 and 0.5 are medium, 0.49 is low.
    if (item.confidence >= 0.75)
        confidence = QObject::tr("Confidence: High");
    else if (item.confidence >= 0.5)
        confidence = QObject::tr("Confidence: Medium");
    else
        confidence = QObject::tr("Confidence: Low");
    addLine(confidence, "muted", false);

    // The impact is worked out from the recipe and the catalog in the context; without a context
    // the text stays empty and the line is left out.
    const QString impact =
        m_context ? adviceCharacterImpactText(m_context->recipe, item, m_context->catalog) : QString();
    if (!impact.isEmpty()) {
        QLabel *line = addLine(impact, "muted");
        // The object name sets this line apart from the other muted ones, for style rules or a
        // child lookup.
        line->setObjectName(QStringLiteral("advisorCharacterImpactLine"));
    }
    m_contentLayout->addWidget(card);
}
