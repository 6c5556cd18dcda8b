/*
 * Turns an optimizer result and the run's inputs into a modal dialog that reports a choice and
 * changes no recipe itself. The constructor first composes the texts and asks for an offer, which
 * decides the notes and buttons that exist, then stacks the rows and at last fits the height to
 * the screen. After that only the character section changes: its check box passes the preference
 * to m_character, and the section is redrawn from there. choose() runs the dialog and translates
 * its result code for the caller.
 */
#include "ui/insightstab/OptimizationPreviewDialog.h"

#include "analysis/character/RecipeCharacterDrift.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "ui/UiLog.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/UiScale.h"
#include "workbench/insights/optimization/InsightsOptimizationPreview.h"
#include "workbench/insights/optimization/OptimizationCharacterPreview.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/** One text column: title, the selector's text, and the read-only body. */
// The two text areas scroll; below this they stop being useful.
constexpr int kColumnTextMinHeight_px = 340;
// The lowest minimum fitToHeight gives a text area. From 340 px down to 140 px it can win back at
// most 200 px of height.
constexpr int kColumnTextFloor_px = 140;
// Room left for the window's title bar and frame.
constexpr int kWindowFrame_px = 48;

// Builds one of the two cards. The parent owns the card and the card owns its contents, so the
// caller only has to place it in a layout.
QFrame *makePreviewColumnCard(QWidget *parent, const QString &title, const QString &subtitle, const QString &body)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("insightCard"));
    card->setProperty("card", true);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(UiScale::spacing());
    // The bold tags make this label rich text, so the title is escaped: a "<" or "&" in a
    // translation would otherwise be read as markup.
    auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), card);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    // A subtitle of nothing but spaces counts as none, so it leaves no empty row under the
    // heading.
    if (!subtitle.trimmed().isEmpty()) {
        auto *sub = new QLabel(subtitle, card);
        sub->setWordWrap(true);
        sub->setProperty("role", QStringLiteral("muted"));
        layout->addWidget(sub);
    }
    auto *text = new QPlainTextEdit(body, card);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // This minimum is what fitToHeight lowers on a small screen; it finds the text areas by their
    // type, not by a member.
    text->setMinimumHeight(kColumnTextMinHeight_px);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(text, 1);
    return card;
}

} // namespace

// Takes the missing height from the text areas first and only then resizes the window. If the
// layout needs 780 px and 700 are available, the excess is 80 and each area's minimum drops from
// 340 to 260. With an excess of 300 the sum would give 40, so the floor of 140 holds.
void OptimizationPreviewDialog::fitToHeight(int available)
{
    // The text areas scroll, so they give up height first and the buttons stay on screen.
    const int excess = layout()->totalMinimumSize().height() - available;
    if (excess > 0) {
        // The full excess comes off each area, not half of it: the two stand side by side, so
        // together they add their height to the dialog only once.
        const int height = std::max(kColumnTextFloor_px, kColumnTextMinHeight_px - excess);
        for (QPlainTextEdit *text : findChildren<QPlainTextEdit *>()) {
            text->setMinimumHeight(height);
            // The column card's own layout must see it before the dialog's does.
            if (QLayout *card = text->parentWidget() ? text->parentWidget()->layout() : nullptr)
                card->activate();
        }
        // The dialog's layout keeps the sizes it has computed. They are dropped and worked out
        // again here, so that the resize below meets the smaller minimum.
        layout()->invalidate();
        layout()->activate();
    }
    // Only ever lowers the height: a dialog that is already shorter than the available space keeps
    // its size, and the width is not touched.
    resize(width(), std::min(height(), available));
}

OptimizationPreviewDialog::OptimizationPreviewDialog(const OptimizationResult &result,
                                                     const OptimizationPreviewInputs &inputs, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("optimizationPreviewDialog"));
    setWindowTitle(tr("Optimization preview"));
    setModal(true);
    resize(920, 640);
    m_baseRecipeName = inputs.baseRecipe.name;

    // The suggestions and the summary are worked out once and shared by the texts below, so the
    // columns, the dry mix note and the character section describe the same candidate.
    const QList<OptimizationSuggestion> goalSuggestions = goalColumnSuggestions(result);
    const OptimizationPreviewSummary summary =
        buildOptimizationPreviewSummary(result, inputs.goal, inputs.shelfLifeBefore, inputs.shelfLifeAfter);
    // A goal of -1 means that no goal was chosen, and the column then gets a text of its own
    // instead of a goal's.
    m_goalText = inputs.goal == -1
                     ? noGoalPreviewText(result, inputs.preservation)
                     : goalProfilePreviewText(result, inputs.goal, inputs.preservation, goalSuggestions, summary,
                                              inputs.language);
    // The limitation is appended after a blank line whichever of the two texts was chosen. It
    // becomes part of m_goalText, so goalColumnText() returns it too.
    if (!inputs.limitationText.trimmed().isEmpty())
        m_goalText += QStringLiteral("\n\n") + inputs.limitationText.trimmed();
    m_preservationText = preservationPreviewText(result, inputs.goal, inputs.preservation, inputs.preservationText,
                                                 inputs.baseRecipe, inputs.eggLiquidMl, summary);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // All decisions about notes and buttons come from this one offer; the code below only turns
    // its flags and texts into widgets.
    const OptimizationPreviewOffer offer = optimizationPreviewOffer(result, inputs.goal, inputs.isLab, inputs.language,
                                                                    inputs.stockedAtZero);
    // The inventory card goes before the plain message: when both are offered, only the card is
    // shown.
    if (offer.showInventoryCard) {
        auto *card = new QFrame(this);
        card->setObjectName(QStringLiteral("insightCard"));
        card->setProperty("card", true);
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(12, 10, 12, 10);
        auto *label = new QLabel(offer.inventoryText, card);
        label->setObjectName(QStringLiteral("optimizationInventoryNote"));
        label->setWordWrap(true);
        cardLayout->addWidget(label);
        layout->addWidget(card);
    } else if (!offer.messageText.isEmpty()) {
        auto *label = new QLabel(offer.messageText, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    const QString dryMixNote = optimizationDryMixNote(summary, inputs.baseRecipe);
    if (!dryMixNote.isEmpty()) {
        auto *note = new QLabel(dryMixNote, this);
        note->setObjectName(QStringLiteral("optimizationDryMixNote"));
        note->setWordWrap(true);
        // Plain text keeps Qt from guessing a format, so characters that look like markup are
        // shown as they are.
        note->setTextFormat(Qt::PlainText);
        note->setProperty("role", QStringLiteral("warning"));
        layout->addWidget(note);
    }

    auto *columns = new QHBoxLayout();
    columns->setSpacing(12);
    // The title is looked up in the "GoalProfile" context, not in this dialog's own, so it needs
    // its translation there.
    columns->addWidget(makePreviewColumnCard(this, QCoreApplication::translate("GoalProfile", "Goal Profile"),
                                             inputs.goalText, m_goalText),
                       1);
    columns->addWidget(makePreviewColumnCard(this, tr("Preservation Profile"), inputs.preservationText,
                                             m_preservationText),
                       1);
    // The columns are the only row with a stretch factor, so extra window height goes to them and
    // the notes and buttons keep their natural height.
    layout->addLayout(columns, 1);

    // Must exist before buildCharacterSection runs, since that method fills its labels from
    // m_character at once.
    m_character = std::make_unique<OptimizationCharacterPreview>(inputs.baseRecipe, summary.recipe,
                                                                 summary.hasCandidate, inputs.catalog);
    layout->addWidget(buildCharacterSection());

    // Not offered and offered but disabled are two cases: in the first m_apply stays null, in the
    // second the button is there and its tooltip comes from the offer.
    if (offer.applyVisible) {
        m_apply = new QPushButton(tr("Apply"), this);
        m_apply->setProperty("role", QStringLiteral("primary"));
        m_apply->setEnabled(offer.applyEnabled);
        m_apply->setToolTip(plainToolTip(offer.applyToolTip));
        connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    }
    if (!offer.disabledApplyNote.isEmpty()) {
        m_disabledApplyLabel = new QLabel(offer.disabledApplyNote, this);
        m_disabledApplyLabel->setWordWrap(true);
        layout->addWidget(m_disabledApplyLabel);
    }
    if (offer.showAddMissing) {
        m_addMissing = new QPushButton(tr("Add Missing Ingredients"), this);
        m_addMissing->setStyleSheet(QStringLiteral("font-weight: bold;"));
        // Closes with a code of its own, 2, which cannot be confused with Qt's Rejected (0) or
        // Accepted (1).
        connect(m_addMissing, &QPushButton::clicked, this, [this] { done(AddMissing); });
    }
    m_cancel = new QPushButton(tr("Cancel"), this);
    // Push buttons in a dialog are auto-default in Qt, so Enter could press Cancel; this takes it
    // out of that.
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    // The list fixes the order from left to right. Buttons that were not offered are null and are
    // skipped.
    for (QPushButton *button : {m_addMissing, m_apply, m_cancel}) {
        if (button)
            buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    // Comes after the last row, because the fit measures the whole layout. A screen with 1080 px
    // available leaves 1032 for the dialog. Without a parent the primary screen counts, and
    // without any screen the size stays as it is.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        fitToHeight(screen->availableGeometry().height() - kWindowFrame_px);

    m_applyReason = offer.reason;
    qCDebug(lcUi).noquote().nospace() << "[OPT_UI_APPLY_BUTTON] hasCandidate=" << result.hasCandidate
                                      << " changes=" << result.changes.size() << " canApply=" << result.canApply
                                      << " missingCount=" << result.missingIngredients.size()
                                      << " applyVisible=" << (m_apply != nullptr)
                                      << " applyEnabled=" << offer.applyEnabled << " reason=" << m_applyReason;
}

// Defined here because the header only forward-declares OptimizationCharacterPreview, and the
// unique_ptr needs the complete type to delete it.
OptimizationPreviewDialog::~OptimizationPreviewDialog() = default;

// Builds the section's widgets once and fills them through refreshCharacterImpactSection; later
// changes only set new texts and states on the same widgets.
QFrame *OptimizationPreviewDialog::buildCharacterSection()
{
    m_characterSection = new QFrame(this);
    m_characterSection->setObjectName(QStringLiteral("optimizationCharacterImpactSection"));
    m_characterSection->setProperty("card", true);
    auto *layout = new QVBoxLayout(m_characterSection);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    auto *header = new QHBoxLayout();
    auto *title = new QLabel(RecipeCharacter::title(), m_characterSection);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto *help = new ContextHelpButton(m_characterSection);
    help->setTopic(HelpContent::topic(QStringLiteral("recipe_character_optimization")));
    // Setting the topic names the button after it; the preview's own name comes after.
    help->setObjectName(QStringLiteral("optimizationCharacterImpactHelp"));
    header->addWidget(help, 0, Qt::AlignRight);
    layout->addLayout(header);
    m_preserveCharacter = new QCheckBox(RecipeCharacterDrift::preferPreservingLabel(), m_characterSection);
    m_preserveCharacter->setObjectName(QStringLiteral("optimizationPreserveCharacterCheck"));
    m_preserveCharacter->setAccessibleDescription(RecipeCharacterDrift::preferPreservingHelp());
    layout->addWidget(m_preserveCharacter);
    m_characterBody = new QLabel(m_characterSection);
    m_characterBody->setObjectName(QStringLiteral("optimizationCharacterImpactBody"));
    m_characterBody->setWordWrap(true);
    m_characterBody->setTextFormat(Qt::PlainText);
    m_characterBody->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_characterBody);
    m_characterDisclosure = new QLabel(m_characterSection);
    m_characterDisclosure->setObjectName(QStringLiteral("optimizationCharacterDisclosure"));
    m_characterDisclosure->setWordWrap(true);
    m_characterDisclosure->setTextFormat(Qt::PlainText);
    m_characterDisclosure->hide();
    layout->addWidget(m_characterDisclosure);
    // The first fill comes before the connection, so the handler hears only of later toggles.
    refreshCharacterImpactSection();
    connect(m_preserveCharacter, &QCheckBox::toggled, this, [this](bool checked) {
        // A disabled option counts as off even if its box is ticked. The preference is stored
        // before the redraw, which reads the section that follows from it.
        m_character->setPreferPreserving(checked && m_preserveCharacter->isEnabled());
        refreshCharacterImpactSection();
    });
    return m_characterSection;
}

void OptimizationPreviewDialog::refreshCharacterImpactSection()
{
    const OptimizationCharacterSection &section = m_character->section();
    {
        // Showing the state must not count as the user's choice.
        const QSignalBlocker blocker(m_preserveCharacter);
        // setChecked emits toggled when the state changes. Unblocked, that would run the handler,
        // which stores a preference and calls this method again from inside itself.
        m_preserveCharacter->setEnabled(section.optionEnabled);
        m_preserveCharacter->setChecked(section.optionChecked);
    }
    m_characterBody->setText(section.body);
    m_characterDisclosure->setText(section.disclosureText);
    m_characterDisclosure->setVisible(section.showDisclosure);
    m_characterSection->setAccessibleName(section.accessibleName);
    m_characterSection->setAccessibleDescription(section.accessibleDescription);
}

// Accepted counts as Apply only if the Apply button exists. Any other code except AddMissing, such
// as that of Cancel or Escape, becomes Closed.
int OptimizationPreviewDialog::choose()
{
    const int code = exec();
    if (code == QDialog::Accepted && m_apply)
        return Apply;
    if (code == AddMissing)
        return AddMissing;
    return Closed;
}
