/*
 * Shows suggested improvements as a list of reusable rows, or one message row when there are none.
 * `applySuggestedImprovementsPresentation` is the way in: it has `rebuildList` reduce the
 * suggestions to bit masks of the parts they need, then grow the row pool, shape the rows and fill
 * them. Shaping has to precede filling, because filling reads which parts are hidden to decide
 * what to connect and which texts to keep. Button clicks leave the panel as signals carrying a
 * copy of the suggestion; nothing here applies a change.
 */
#include "RecipeFindingsPanels.h"

#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/diagnosis/FindingsPanelParts.h"
#include "ui/explain/ContextualHelp.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

using namespace FindingsPanelParts;

namespace {

// Gives the free functions in this file a `tr` that looks texts up in the "RecipeDiagnosis"
// context, the same one the panel texts are marked for.
struct SuggestionsText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

QString notAppliedText()
{
    return SuggestionsText::tr("Recommended action is available. It has not been applied.");
}

// A font sized in pixels reports a point size of -1 and is left as it is. Otherwise the result
// stops at 8 points: 10 less 0.5 gives 9.5, while 8.5 less 1.0 gives 8 and not 7.5.
void setSmallerFont(QLabel *label, double by)
{
    QFont font = label->font();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(std::max(font.pointSizeF() - by, 8.0));
        label->setFont(font);
    }
}

} // namespace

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

// Bit flags for the optional parts of a row, so one int describes its shape: a suggestion with a
// why button and a secondary line, but no preview or reason, is 1 + 4 = 5.
enum RowKind : int { RowWhy = 1, RowPreview = 2, RowSecondary = 4, RowReason = 8 };

} // namespace

// Returns one mask per suggestion, in the order of `items`, so index i means the same suggestion
// in both lists. The `empty` flag wins over `items`: when it is set the result is an empty list,
// and `rebuildList` shows the message row.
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
        // Both flags are needed: a suggestion that supports a preview but has none available now
        // gets no button.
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
    // The pool and both message pointers are reset along with the layout, so the code below makes
    // new widgets instead of reaching for those of the old theme.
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
    // The pool only grows here. With 3 rows and 5 suggestions two are added; if the next list has
    // 2, rows 2 to 4 stay in the pool and are hidden by the loop below.
    while (m_rows.size() < kinds.size())
        m_rows << createItemRow();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // A reference, not a copy: `fillItemRow` stores the new connection handles in the row, and
        // they must still be there for the next disconnect.
        ItemRow &row = m_rows[i];
        if (i < kinds.size()) {
            shapeItemRow(row, kinds.at(i));
            fillItemRow(row, presentation.items.at(i));
        } else {
            // The connected lambdas hold a copy of their suggestion, so a spare row is
            // disconnected to let go of it.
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
    QString text = presentation.emptyTitle.isEmpty() ? SuggestionsText::tr("No recommended adjustments")
                                                     : presentation.emptyTitle;
    if (!presentation.emptyText.isEmpty())
        text += QLatin1Char('\n') + presentation.emptyText;
    if (!m_emptyRow)
        createEmptyRow();
    m_emptyLabel->setText(text);
    m_emptyRow->setAccessibleName(text);
    m_emptyRow->show();
}

// Called only while `m_emptyRow` is null. Rows added later land below it in the layout, which
// doesn't show, since the message row and suggestion rows are not visible together.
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

// Builds the widgets once and connects nothing; `shapeItemRow` and `fillItemRow` do the part that
// depends on the suggestion. The static texts, badge colour and font sizes are fixed here.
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
    preview->setText(SuggestionsText::tr("Preview"));
    preview->setToolTip(SuggestionsText::tr("Preview exact improvement before applying"));
    preview->setAutoRaise(true);
    firstRow->addWidget(preview, 0, Qt::AlignRight | Qt::AlignTop);
    out.preview = preview;

    auto *secondary = wrappedTextLabel(row, QStringLiteral("recipeSuggestedImprovementSecondary"));
    setSmallerFont(secondary, 0.5);
    column->addWidget(secondary);
    out.secondary = secondary;

    auto *reason = wrappedTextLabel(row, QStringLiteral("recipeSuggestedImprovementReason"));
    setSmallerFont(reason, 1.0);
    // Reserves two lines of text plus 2 pixels, so a line spacing of 14 gives 30. It must follow
    // `setSmallerFont`, because the metrics are taken from the reduced font.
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
    // `isHidden` reports what `shapeItemRow` set, even while the panel itself is off screen.
    // `isVisible` would be false then, and the button would be left unconnected.
    if (!out.why->isHidden())
        out.whyConnection = connect(out.why, &QToolButton::clicked, this, [this, item] { emit whyRequested(item); });
    disconnect(out.previewConnection);
    if (!out.preview->isHidden())
        out.previewConnection =
            connect(out.preview, &QToolButton::clicked, this, [this, item] { emit previewRequested(item); });
    // A hidden line keeps no text of an earlier suggestion.
    out.secondary->setText(out.secondary->isHidden() ? QString() : item.secondaryText);
    out.reason->setText(out.reason->isHidden() ? QString() : item.reason);

    // Collects the suggestion's parts into one text for screen readers, skipping those that are
    // absent. It ends with the note that nothing has been applied, and doubles as the tooltip when
    // the item brings none.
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

// The label heights are queued after the rebuild, so they concern reason labels that already hold
// their new text and visibility.
void applySuggestedImprovementsPresentation(RecipeSuggestedImprovementsPanel *panel,
                                            const RecipeSuggestedImprovementsPresentation &presentation)
{
    panel->rebuildList(presentation);
    panel->updateGeometry();
    queueLabelHeights(panel, QStringLiteral("recipeSuggestedImprovementReason"));
}

// Takes the normal path with an empty presentation, so rows of the previous recipe are hidden and
// disconnected as for any other empty list.
void showSuggestedImprovementsNoRecipe(RecipeSuggestedImprovementsPanel *panel)
{
    RecipeSuggestedImprovementsPresentation presentation;
    presentation.empty = true;
    presentation.emptyTitle = SuggestionsText::tr("No recipe selected");
    applySuggestedImprovementsPresentation(panel, presentation);
}
