#include "RecipeFindingsPanels.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/StyleManager.h"
#include "ui/common/TintedIcon.h"
#include "ui/common/UiScale.h"
#include "ui/explain/ContextualHelp.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

using ContextualHelp::adjustWrappedLabelHeight;

namespace {

struct DiagnosisText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

struct PanelTexts
{
    const char *objectName;
    const char *title;
    const char *titleObjectName;
    const char *tooltip;
    const char *listObjectName;
    const char *helpTopic;
};

/** The shared frame of both findings panels; returns the list layout. */
QVBoxLayout *buildPanelFrame(QWidget *panel, const PanelTexts &texts, QLabel **titleLabel, QWidget **list)
{
    panel->setObjectName(QLatin1String(texts.objectName));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panel->setAccessibleName(DiagnosisText::tr(texts.title));

    const int s = UiScale::spacing();
    const int m = std::max(s - 2, 4);
    const int spacing = s / 2 < 5 ? 4 : s / 2;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(m, m / 2, m, m / 2);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignTop);

    auto *title = new QLabel(DiagnosisText::tr(texts.title), panel);
    title->setObjectName(QLatin1String(texts.titleObjectName));
    title->setToolTip(DiagnosisText::tr(texts.tooltip));
    title->setAccessibleDescription(title->toolTip());
    QFont font = title->font();
    font.setWeight(QFont::Bold);
    title->setFont(font);

    auto *listWidget = new QWidget(panel);
    listWidget->setObjectName(QLatin1String(texts.listObjectName));
    listWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *listLayout = new QVBoxLayout(listWidget);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(spacing);
    listLayout->setAlignment(Qt::AlignTop);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    header->addWidget(title, 1);
    auto *help = new ContextHelpButton(panel);
    help->setTopic(HelpContent::topic(QLatin1String(texts.helpTopic)));
    header->addWidget(help, 0, Qt::AlignTop);

    layout->addLayout(header);
    layout->addWidget(listWidget);
    *titleLabel = title;
    *list = listWidget;
    return listLayout;
}

void clearList(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

/** After the new rows are laid out, give the wrapped lines their height. */
void queueLabelHeights(QWidget *panel, const QString &labelName)
{
    QMetaObject::invokeMethod(
        panel,
        [panel, labelName] {
            for (QLabel *label : panel->findChildren<QLabel *>(labelName))
                adjustWrappedLabelHeight(label);
        },
        Qt::QueuedConnection);
}

/**
 * Shows `items` in `layout` through `rows`, one per item of the matching entry
 * of `kinds` (which widgets it needs). Rows built for the same kinds in the
 * same theme are refilled in place by `fill`: an edit mostly changes the values
 * behind the same items, and rewriting rows costs far less than new ones.
 * Otherwise the list is emptied and a row made by `make` for each kind.
 * Returns false when there is nothing to show: the list is then empty.
 */
template<typename Row, typename Item, typename Make, typename Fill>
bool showRows(QVBoxLayout *layout, QList<Row> &rows, QList<int> &shownKinds, int &shownTheme, QList<int> kinds,
              int theme, const QList<Item> &items, Make make, Fill fill)
{
    if (!kinds.isEmpty() && kinds == shownKinds && theme == shownTheme) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            fill(rows[i], items.at(i));
        return true;
    }
    clearList(layout);
    rows.clear();
    shownKinds = std::move(kinds);
    shownTheme = theme;
    rows.reserve(shownKinds.size());
    for (qsizetype i = 0; i < shownKinds.size(); ++i) {
        Row row = make(shownKinds.at(i));
        fill(row, items.at(i));
        rows << row;
    }
    return !rows.isEmpty();
}

/** A word-wrapped plain-text label that takes the width it is given. */
QLabel *wrappedTextLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

/** A round badge whose icon and ring `paintBadge` colours. */
QFrame *iconBadge(QWidget *parent, const char *objectName, QLabel **icon)
{
    auto *badge = new QFrame(parent);
    badge->setObjectName(QLatin1String(objectName));
    badge->setFixedSize(22, 22);
    auto *layout = new QHBoxLayout(badge);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(badge);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
    *icon = label;
    return badge;
}

/** Rings `badge` and tints its icon in `colour`; a badge already in that colour is left alone. */
void paintBadge(QFrame *badge, QLabel *icon, const char *objectName, const QString &iconPath, const QColor &colour)
{
    const QString sheet = QStringLiteral("QFrame#%1 {  border: 1.5px solid %2;  border-radius: 11px;  background: "
                                         "transparent;}")
                              .arg(QLatin1String(objectName), colour.name());
    if (badge->styleSheet() == sheet)
        return;
    badge->setStyleSheet(sheet);
    icon->setPixmap(tintedIcon(iconPath, colour, QSize(12, 12)).pixmap(QSize(12, 12)));
}

QString notAppliedText()
{
    return DiagnosisText::tr("Recommended action is available. It has not been applied.");
}

QString severityProperty(int severity)
{
    switch (severity) {
    case 0:
        return QStringLiteral("critical");
    case 1:
        return QStringLiteral("warning");
    default:
        return QStringLiteral("info");
    }
}

QColor severityColour(int severity)
{
    switch (severity) {
    case 0:
        return StyleManager::criticalColor();
    case 1:
        return StyleManager::cautionColor();
    default:
        return StyleManager::primaryColor();
    }
}

QString severityWord(int severity)
{
    switch (severity) {
    case 0:
        return DiagnosisText::tr("Critical");
    case 1:
        return DiagnosisText::tr("Warning");
    default:
        return DiagnosisText::tr("Informational");
    }
}

QString targetPart(const RecipeCriticalPointPresentation &item)
{
    if (!item.targetText.trimmed().isEmpty())
        return item.targetText;
    if (item.targetMax >= 1e8 || (item.targetMax <= 0.0 && item.targetMin > 0.0))
        return DiagnosisText::tr("Preferred: %1 or higher").arg(oneDecimal(item.targetMin));
    return DiagnosisText::tr("Relevant target / range: %1–%2").arg(oneDecimal(item.targetMin), oneDecimal(item.targetMax));
}

bool isStatusPhrase(const QString &status)
{
    static const char *const phrases[] = {"did not evaluate",
                                          "could not evaluate",
                                          "already contains recognized binder",
                                          "No suitable binder candidate was available",
                                          "No suitable ingredient could be removed safely",
                                          "Checking improvement options"};
    return std::any_of(std::begin(phrases), std::end(phrases), [&](const char *phrase) {
        return status.contains(QLatin1String(phrase), Qt::CaseInsensitive);
    });
}

void setSmallerFont(QLabel *label, double by)
{
    QFont font = label->font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(std::max(font.pointSizeF() - by, 8.0));
        label->setFont(font);
    }
}

} // namespace

QString buildCriticalPointEvidenceBody(const RecipeCriticalPointPresentation &item)
{
    QStringList paragraphs{item.title};
    if (!item.message.isEmpty())
        paragraphs << item.message;
    const QString detail = item.detail.trimmed();
    if (!detail.isEmpty() && detail != item.message.trimmed())
        paragraphs << detail;
    if (item.hasCurrentValue) {
        QString value = item.currentValueText.trimmed().isEmpty()
                            ? DiagnosisText::tr("Current value: %1").arg(oneDecimal(item.currentValue))
                            : item.currentValueText;
        if (item.hasTarget)
            value += QLatin1Char('\n') + targetPart(item);
        paragraphs << value;
    } else if (item.hasTarget) {
        paragraphs << targetPart(item);
    }
    if (!item.drivers.isEmpty())
        paragraphs << DiagnosisText::tr("Main drivers: %1").arg(item.drivers.join(QStringLiteral(", ")));
    const QString status = item.advice.trimmed();
    if (!status.isEmpty()) {
        paragraphs << (isStatusPhrase(status) ? DiagnosisText::tr("Recommendation status: %1").arg(status)
                                              : DiagnosisText::tr("Possible corrective action: %1").arg(status));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

RecipeCriticalPointsPanel::RecipeCriticalPointsPanel(QWidget *parent)
    : QWidget(parent)
{
    static const PanelTexts texts{
        "recipeCriticalPointsPanel",
        QT_TRANSLATE_NOOP("RecipeDiagnosis", "Critical Points"),
        "recipeCriticalPointsTitle",
        QT_TRANSLATE_NOOP("RecipeDiagnosis",
                          "Important issues detected in the current recipe. Review them before production."),
        "recipeCriticalPointsList",
        "critical_points"};
    m_listLayout = buildPanelFrame(this, texts, &m_titleLabel, &m_list);
}

bool RecipeCriticalPointsPanel::shows(const RecipeCriticalPointsPresentation &presentation) const
{
    return m_shown && m_shownTheme == int(StyleManager::instance()->theme()) && *m_shown == presentation;
}

namespace {

enum CardKind : int { CardHeading = 1, CardWhy = 2, CardConsequence = 4 };

bool isExplainable(const RecipeCriticalPointPresentation &item)
{
    return item.hasCurrentValue || item.hasTarget || !item.advice.trimmed().isEmpty() || !item.drivers.isEmpty()
           || !item.message.trimmed().isEmpty();
}

} // namespace

QList<int> RecipeCriticalPointsPanel::cardKinds(const RecipeCriticalPointsPresentation &presentation)
{
    QList<int> kinds;
    kinds.reserve(presentation.items.size());
    QString lastGroup;
    for (const RecipeCriticalPointPresentation &item : presentation.items) {
        int kind = 0;
        if (!item.groupTitle.isEmpty() && item.groupTitle != lastGroup) {
            kind |= CardHeading;
            lastGroup = item.groupTitle;
        }
        if (isExplainable(item))
            kind |= CardWhy;
        if (!item.message.isEmpty())
            kind |= CardConsequence;
        kinds << kind;
    }
    return kinds;
}

void RecipeCriticalPointsPanel::rebuildList(const RecipeCriticalPointsPresentation &presentation)
{
    m_shown = presentation;
    const bool shown = showRows(
        m_listLayout, m_cards, m_cardKinds, m_shownTheme, cardKinds(presentation),
        int(StyleManager::instance()->theme()), presentation.items, [this](int kind) { return createPointCard(kind); },
        [this](PointCard &card, const RecipeCriticalPointPresentation &item) { fillPointCard(card, item); });
    if (!shown)
        m_listLayout->addWidget(createEmptyCard(presentation.emptyTitle, presentation.emptyText, presentation.allClear));
}

RecipeCriticalPointsPanel::PointCard RecipeCriticalPointsPanel::createPointCard(int kind)
{
    PointCard out;
    if (kind & CardHeading) {
        auto *heading = new QLabel(m_list);
        heading->setObjectName(QStringLiteral("recipeCriticalPointGroup"));
        heading->setTextFormat(Qt::PlainText);
        QFont font = heading->font();
        font.setWeight(QFont::Bold);
        heading->setFont(font);
        m_listLayout->addWidget(heading);
        out.heading = heading;
    }
    auto *card = new QFrame(m_list);
    card->setObjectName(QStringLiteral("recipeCriticalPointItem"));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    out.badge = iconBadge(card, "recipeCriticalPointIcon", &out.badgeIcon);
    layout->addWidget(out.badge, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    layout->addLayout(column, 1);
    auto *firstRow = new QHBoxLayout;
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(4);
    column->addLayout(firstRow);

    auto *title = wrappedTextLabel(card, QStringLiteral("recipeCriticalPointTitle"));
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    firstRow->addWidget(title, 1, Qt::AlignTop);
    out.title = title;

    if (kind & CardWhy) {
        out.why = new QToolButton(card);
        firstRow->addWidget(out.why, 0, Qt::AlignRight | Qt::AlignTop);
    }

    if (kind & CardConsequence) {
        auto *consequence = wrappedTextLabel(card, QStringLiteral("recipeCriticalPointConsequence"));
        consequence->setMinimumHeight(2 * consequence->fontMetrics().lineSpacing() + 2);
        column->addWidget(consequence);
        out.consequence = consequence;
    }
    m_listLayout->addWidget(card);
    out.card = card;
    return out;
}

void RecipeCriticalPointsPanel::fillPointCard(PointCard &out, const RecipeCriticalPointPresentation &item)
{
    const QColor colour = severityColour(item.severity);
    QFrame *card = out.card;
    const QString severity = severityProperty(item.severity);
    const QString sheet = QStringLiteral("QFrame#recipeCriticalPointItem {  border: 1px solid %1;  border-left: 3px "
                                         "solid %1;  border-radius: 6px;  background: transparent;}")
                              .arg(colour.name());
    // A new severity restyles the card, so it is polished again with its new property.
    const bool severityChanged = card->property("severity").toString() != severity;
    if (severityChanged)
        card->setProperty("severity", severity);
    if (severityChanged || card->styleSheet() != sheet)
        card->setStyleSheet(sheet);
    paintBadge(out.badge, out.badgeIcon, "recipeCriticalPointIcon", QStringLiteral(":/icons/kpi_warning.svg"), colour);

    if (out.heading) {
        out.heading->setText(item.groupTitle);
        out.heading->setAccessibleName(item.groupTitle);
    }
    out.title->setText(item.title.toUpper());

    const QString body = buildCriticalPointEvidenceBody(item);
    if (QToolButton *why = out.why) {
        ContextualHelp::setContextualHelpContent(why, ContextualHelp::whyThisCriticalPointTitle(), body);
        // Every critical point has one: a screen reader says of which point.
        why->setAccessibleName(QStringLiteral("%1 %2").arg(ContextualHelp::whyThisCriticalPointTitle(), item.title));
        why->setProperty("evidenceBody", body);
        disconnect(out.whyConnection);
        out.whyConnection = connect(why, &QToolButton::clicked, this, [this, id = item.id, body] {
            emit whyRequested(id);
            auto *dialog = new QDialog(this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowTitle(ContextualHelp::whyThisCriticalPointTitle());
            dialog->setMinimumWidth(420);
            auto *dialogLayout = new QVBoxLayout(dialog);
            auto *scroll = new QScrollArea(dialog);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            auto *text = new QLabel(body, scroll);
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            scroll->setWidget(text);
            dialogLayout->addWidget(scroll, 1);
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
            connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
            dialogLayout->addWidget(buttons);
            dialog->resize(480, 360);
            dialog->open();
        });
    }

    if (QLabel *consequence = out.consequence) {
        consequence->setText(ContextualHelp::firstSentences(item.message, 2));
        consequence->setToolTip(plainToolTip(item.message));
    }

    QString description = QStringLiteral("%1. %2. %3").arg(severityWord(item.severity), item.title, item.message);
    if (!item.metricLabel.isEmpty())
        description += QStringLiteral(". ") + item.metricLabel;
    card->setAccessibleName(item.title);
    card->setAccessibleDescription(description);
    card->setToolTip(plainToolTip(item.tooltip.isEmpty() ? description : item.tooltip));
    card->setProperty("criticalPointId", item.id);
    card->setProperty("evidenceBody", body);
}

QWidget *RecipeCriticalPointsPanel::createEmptyCard(const QString &title, const QString &text, bool allClear)
{
    auto *card = new QFrame(m_list);
    card->setObjectName(QStringLiteral("recipeCriticalPointEmpty"));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const QColor colour = allClear ? StyleManager::successColor() : StyleManager::primaryColor();
    card->setStyleSheet(QStringLiteral("QFrame#recipeCriticalPointEmpty {  border: 1px solid %1;  border-radius: 6px;  "
                                       "background: transparent;}")
                            .arg(colour.name()));
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    auto *icon = new QLabel(card);
    icon->setFixedSize(22, 22);
    icon->setAlignment(Qt::AlignCenter);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString path = allClear ? QStringLiteral(":/icons/kpi_quality.svg") : QStringLiteral(":/icons/info.svg");
    icon->setPixmap(tintedIcon(path, colour, QSize(16, 16)).pixmap(QSize(16, 16)));
    layout->addWidget(icon, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    layout->addLayout(column, 1);
    auto *titleLabel = new QLabel(title, card);
    titleLabel->setWordWrap(true);
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::Bold);
    titleLabel->setFont(bold);
    column->addWidget(titleLabel);
    if (!text.isEmpty()) {
        auto *textLabel = new QLabel(text, card);
        textLabel->setWordWrap(true);
        column->addWidget(textLabel);
    }
    card->setAccessibleName(title);
    card->setAccessibleDescription(text);
    return card;
}

void applyCriticalPointsPresentation(RecipeCriticalPointsPanel *panel,
                                     const RecipeCriticalPointsPresentation &presentation)
{
    // Most edits leave the findings as they were; new cards would only flicker and cost a frame.
    if (panel->shows(presentation))
        return;
    panel->rebuildList(presentation);
    panel->updateGeometry();
    queueLabelHeights(panel, QStringLiteral("recipeCriticalPointConsequence"));
}

void showCriticalPointsNoRecipe(RecipeCriticalPointsPanel *panel)
{
    RecipeCriticalPointsPresentation presentation;
    presentation.allClear = false;
    presentation.emptyTitle = DiagnosisText::tr("No recipe selected");
    applyCriticalPointsPresentation(panel, presentation);
}

RecipeSuggestedImprovementsPanel::RecipeSuggestedImprovementsPanel(QWidget *parent)
    : QWidget(parent)
{
    static const PanelTexts texts{
        "recipeSuggestedImprovementsPanel",
        QT_TRANSLATE_NOOP("RecipeDiagnosis", "Suggested Improvements"),
        "recipeSuggestedImprovementsTitle",
        QT_TRANSLATE_NOOP("RecipeDiagnosis", "Advisory changes generated from existing analysis. Suggestions are not "
                                             "applied automatically."),
        "recipeSuggestedImprovementsList",
        "suggested_improvements"};
    m_listLayout = buildPanelFrame(this, texts, &m_titleLabel, &m_list);
}

namespace {

enum RowKind : int { RowWhy = 1, RowPreview = 2, RowSecondary = 4, RowReason = 8 };

} // namespace

QList<int> RecipeSuggestedImprovementsPanel::rowKinds(const RecipeSuggestedImprovementsPresentation &presentation)
{
    QList<int> kinds;
    if (presentation.empty)
        return kinds;
    kinds.reserve(presentation.items.size());
    for (const RecipeSuggestedImprovementPresentation &item : presentation.items) {
        int kind = 0;
        if (item.whyAvailable)
            kind |= RowWhy;
        if (item.previewSupported && item.previewAvailable)
            kind |= RowPreview;
        if (!item.secondaryText.trimmed().isEmpty())
            kind |= RowSecondary;
        if (!item.reason.isEmpty())
            kind |= RowReason;
        kinds << kind;
    }
    return kinds;
}

void RecipeSuggestedImprovementsPanel::rebuildList(const RecipeSuggestedImprovementsPresentation &presentation)
{
    // The badges and the smaller fonts were taken in the theme the rows were made in.
    const int theme = int(StyleManager::instance()->theme());
    if (theme != m_rowsTheme) {
        clearList(m_listLayout);
        m_rows.clear();
        m_emptyRow = nullptr;
        m_emptyLabel = nullptr;
        m_rowsTheme = theme;
    }
    // An edit and the advice merged after it change how many suggestions show and which
    // lines they have, three times a second while the user types: the rows made once are
    // reshaped, not made again, and rows left over wait hidden for a longer list.
    const QList<int> kinds = rowKinds(presentation);
    while (m_rows.size() < kinds.size())
        m_rows << createItemRow();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        ItemRow &row = m_rows[i];
        if (i < kinds.size()) {
            shapeItemRow(row, kinds.at(i));
            fillItemRow(row, presentation.items.at(i));
        } else {
            disconnect(row.whyConnection);
            disconnect(row.previewConnection);
        }
        row.row->setVisible(i < kinds.size());
    }
    if (!kinds.isEmpty()) {
        if (m_emptyRow)
            m_emptyRow->hide();
        return;
    }
    QString text = presentation.emptyTitle.isEmpty() ? DiagnosisText::tr("No recommended adjustments")
                                                     : presentation.emptyTitle;
    if (!presentation.emptyText.isEmpty())
        text += QLatin1Char('\n') + presentation.emptyText;
    if (!m_emptyRow)
        createEmptyRow();
    m_emptyLabel->setText(text);
    m_emptyRow->setAccessibleName(text);
    m_emptyRow->show();
}

void RecipeSuggestedImprovementsPanel::createEmptyRow()
{
    m_emptyRow = new QWidget(m_list);
    m_emptyRow->setObjectName(QStringLiteral("recipeSuggestedImprovementEmpty"));
    auto *layout = new QHBoxLayout(m_emptyRow);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(8);
    m_emptyLabel = new QLabel(m_emptyRow);
    m_emptyLabel->setWordWrap(true);
    layout->addWidget(m_emptyLabel, 1);
    m_listLayout->addWidget(m_emptyRow);
}

RecipeSuggestedImprovementsPanel::ItemRow RecipeSuggestedImprovementsPanel::createItemRow()
{
    ItemRow out;
    auto *row = new QWidget(m_list);
    row->setObjectName(QStringLiteral("recipeSuggestedImprovementItem"));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(8);
    QLabel *badgeIcon = nullptr;
    QFrame *badge = iconBadge(row, "recipeSuggestedImprovementIcon", &badgeIcon);
    paintBadge(badge, badgeIcon, "recipeSuggestedImprovementIcon", QStringLiteral(":/icons/kpi_improve.svg"),
               StyleManager::successColor());
    badge->setToolTip(notAppliedText());
    layout->addWidget(badge, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    layout->addLayout(column, 1);
    auto *firstRow = new QHBoxLayout;
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(4);
    column->addLayout(firstRow);

    auto *title = wrappedTextLabel(row, QStringLiteral("recipeSuggestedImprovementTitle"));
    firstRow->addWidget(title, 1, Qt::AlignTop);
    out.title = title;

    // Every line a suggestion may need, in its place; `shapeItemRow` shows those the item has.
    auto *why = new QToolButton(row);
    ContextualHelp::setContextualHelpContent(why, ContextualHelp::whyThisSuggestionTitle(), QString());
    firstRow->addWidget(why, 0, Qt::AlignRight | Qt::AlignTop);
    out.why = why;

    auto *preview = new QToolButton(row);
    preview->setObjectName(QStringLiteral("recipeSuggestedImprovementPreview"));
    preview->setText(DiagnosisText::tr("Preview"));
    preview->setToolTip(DiagnosisText::tr("Preview exact improvement before applying"));
    preview->setAutoRaise(true);
    firstRow->addWidget(preview, 0, Qt::AlignRight | Qt::AlignTop);
    out.preview = preview;

    auto *secondary = wrappedTextLabel(row, QStringLiteral("recipeSuggestedImprovementSecondary"));
    setSmallerFont(secondary, 0.5);
    column->addWidget(secondary);
    out.secondary = secondary;

    auto *reason = wrappedTextLabel(row, QStringLiteral("recipeSuggestedImprovementReason"));
    setSmallerFont(reason, 1.0);
    reason->setMinimumHeight(2 * QFontMetrics(reason->font()).lineSpacing() + 2);
    column->addWidget(reason);
    out.reason = reason;

    m_listLayout->addWidget(row);
    out.row = row;
    return out;
}

void RecipeSuggestedImprovementsPanel::shapeItemRow(ItemRow &row, int kind)
{
    // Hidden parts take no room in the row's layouts, as if they were not there.
    row.why->setVisible(kind & RowWhy);
    row.preview->setVisible(kind & RowPreview);
    row.secondary->setVisible(kind & RowSecondary);
    row.reason->setVisible(kind & RowReason);
}

void RecipeSuggestedImprovementsPanel::fillItemRow(ItemRow &out, const RecipeSuggestedImprovementPresentation &item)
{
    out.title->setText(item.title);
    // A hidden button reports nothing, not even an earlier suggestion.
    disconnect(out.whyConnection);
    if (!out.why->isHidden())
        out.whyConnection = connect(out.why, &QToolButton::clicked, this, [this, item] { emit whyRequested(item); });
    disconnect(out.previewConnection);
    if (!out.preview->isHidden())
        out.previewConnection =
            connect(out.preview, &QToolButton::clicked, this, [this, item] { emit previewRequested(item); });
    // A hidden line keeps no text of an earlier suggestion.
    out.secondary->setText(out.secondary->isHidden() ? QString() : item.secondaryText);
    out.reason->setText(out.reason->isHidden() ? QString() : item.reason);

    QString description = item.title;
    if (!item.secondaryText.trimmed().isEmpty())
        description += QStringLiteral(". ") + item.secondaryText;
    if (!item.metricLabel.isEmpty())
        description += QStringLiteral(". ") + item.metricLabel;
    if (item.hasAmount) {
        description += QStringLiteral(". ") + oneDecimal(item.amount);
        if (!item.unit.isEmpty())
            description += QLatin1Char(' ') + item.unit;
    }
    description += QLatin1Char(' ') + notAppliedText();
    out.row->setAccessibleName(item.title);
    // Every suggestion has these two buttons: a screen reader says of which suggestion.
    out.why->setAccessibleName(QStringLiteral("%1 %2").arg(ContextualHelp::whyThisSuggestionTitle(), item.title));
    out.preview->setAccessibleName(QStringLiteral("%1: %2").arg(out.preview->text(), item.title));
    out.row->setAccessibleDescription(description);
    out.row->setToolTip(plainToolTip(item.tooltip.isEmpty() ? description : item.tooltip));
}

void applySuggestedImprovementsPresentation(RecipeSuggestedImprovementsPanel *panel,
                                            const RecipeSuggestedImprovementsPresentation &presentation)
{
    panel->rebuildList(presentation);
    panel->updateGeometry();
    queueLabelHeights(panel, QStringLiteral("recipeSuggestedImprovementReason"));
}

void showSuggestedImprovementsNoRecipe(RecipeSuggestedImprovementsPanel *panel)
{
    RecipeSuggestedImprovementsPresentation presentation;
    presentation.empty = true;
    presentation.emptyTitle = DiagnosisText::tr("No recipe selected");
    applySuggestedImprovementsPresentation(panel, presentation);
}

RecipeAnalysisFindingsHost::RecipeAnalysisFindingsHost(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipeAnalysisFindingsHost"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(std::max(UiScale::spacing(), 6));
    m_layout->setAlignment(Qt::AlignTop);
    m_critical = new RecipeCriticalPointsPanel(this);
    m_suggestions = new RecipeSuggestedImprovementsPanel(this);
    m_layout->addWidget(m_critical, 0);
    m_layout->addWidget(m_suggestions, 0);
    installEventFilter(this);
}

RecipeAnalysisFindingsHost::~RecipeAnalysisFindingsHost() = default;

bool RecipeAnalysisFindingsHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Resize) {
        const int width = static_cast<QResizeEvent *>(event)->size().width();
        if (width > 0)
            updateLayoutForWidth(width);
    }
    return QWidget::eventFilter(watched, event);
}

void RecipeAnalysisFindingsHost::updateLayoutForWidth(int width)
{
    if (width <= 0)
        return;
    constexpr int kSideBySideFrom = 560;
    constexpr int kStackBelow = 520;
    const bool narrow = width < kSideBySideFrom;
    if (!m_layoutDecided) {
        m_layoutDecided = true;
        if (narrow == !m_sideBySide) {
            if (m_sideBySide)
                arrange(true);
            return;
        }
        arrange(!narrow);
        return;
    }
    if (m_sideBySide)
        arrange(width >= kStackBelow);
    else if (!narrow)
        arrange(true);
}

void RecipeAnalysisFindingsHost::arrange(bool sideBySide)
{
    m_sideBySide = sideBySide;
    m_layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout->setStretchFactor(m_critical, sideBySide ? 45 : 0);
    m_layout->setStretchFactor(m_suggestions, sideBySide ? 55 : 0);
    if (sideBySide) {
        m_critical->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_suggestions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
}
