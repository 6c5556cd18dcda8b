#include "ui/insightstab/OptimizationPreviewDialog.h"

#include "optimizer/PreservationSupport.h"
#include "ui/UiLog.h"
#include "workbench/InsightsOptimizationPreview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/** One text column: title, the selector's text, and the read-only body. */
QFrame *makePreviewColumnCard(QWidget *parent, const QString &title, const QString &subtitle, const QString &body)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("insightCard"));
    card->setProperty("card", true);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    auto *heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), card);
    layout->addWidget(heading);
    if (!subtitle.trimmed().isEmpty()) {
        auto *sub = new QLabel(subtitle, card);
        sub->setProperty("role", QStringLiteral("muted"));
        layout->addWidget(sub);
    }
    auto *text = new QPlainTextEdit(body, card);
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    layout->addWidget(text, 1);
    return card;
}

} // namespace

OptimizationPreviewDialog::OptimizationPreviewDialog(const OptimizationResult &result,
                                                     const OptimizationPreviewInputs &inputs, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("optimizationPreviewDialog"));
    setWindowTitle(tr("Optimization preview"));
    setModal(true);
    resize(920, 640);

    QList<OptimizationSuggestion> goalSuggestions;
    for (const OptimizationSuggestion &suggestion : result.suggestions) {
        if (!isPreservationSuggestion(suggestion))
            goalSuggestions.append(suggestion);
    }
    const OptimizationPreviewSummary summary =
        buildOptimizationPreviewSummary(result, inputs.goal, inputs.shelfLifeBefore, inputs.shelfLifeAfter);
    m_goalText = inputs.goal == -1
                     ? noGoalPreviewText(result, inputs.preservation)
                     : goalProfilePreviewText(result, inputs.goal, inputs.preservation, goalSuggestions, summary);
    if (!inputs.limitationText.trimmed().isEmpty())
        m_goalText += QStringLiteral("\n\n") + inputs.limitationText.trimmed();
    m_preservationText = preservationPreviewText(result, inputs.goal, inputs.preservation, inputs.preservationText,
                                                 inputs.baseRecipe, inputs.eggLiquidMl, summary);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    if (result.hasInventoryIssues) {
        auto *card = new QFrame(this);
        card->setObjectName(QStringLiteral("insightCard"));
        card->setProperty("card", true);
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(12, 10, 12, 10);
        QString text = tr("Optimization found but cannot apply yet.");
        if (!result.missingIngredients.isEmpty()) {
            text += QStringLiteral("\n\n") + tr("Missing ingredients:");
            for (const QString &name : result.missingIngredients)
                text += QStringLiteral("\n• ") + name;
            text += QStringLiteral("\n\n") + tr("Add to inventory to apply.");
        }
        auto *label = new QLabel(text, card);
        label->setWordWrap(true);
        cardLayout->addWidget(label);
        layout->addWidget(card);
    } else if (!result.canApply && !result.message.trimmed().isEmpty()) {
        auto *label = new QLabel(result.message, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto *columns = new QHBoxLayout();
    columns->setSpacing(12);
    columns->addWidget(makePreviewColumnCard(this, QCoreApplication::translate("GoalProfile", "Goal Profile"),
                                             inputs.goalText, m_goalText),
                       1);
    columns->addWidget(makePreviewColumnCard(this, tr("Preservation Profile"), inputs.preservationText,
                                             m_preservationText),
                       1);
    layout->addLayout(columns, 1);

    const bool offered = result.hasCandidate || !result.changes.isEmpty();
    const int missing = int(result.missingIngredients.size());
    const bool enabled = offered && result.canApply && missing == 0 && !inputs.isLab;
    if (offered) {
        m_apply = new QPushButton(tr("Apply"), this);
        m_apply->setProperty("role", QStringLiteral("primary"));
        m_apply->setEnabled(enabled);
        if (missing > 0)
            m_apply->setToolTip(tr("Add missing ingredients before applying this optimization."));
        else if (inputs.isLab)
            m_apply->setToolTip(tr("Recipe Lab recipes are test-only. Save as My Recipe before applying production "
                                   "changes."));
        else if (!result.canApply)
            m_apply->setToolTip(tr("This optimization cannot be applied yet."));
        connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    }
    if (m_apply && !result.canApply && missing > 0) {
        m_disabledApplyLabel = new QLabel(tr("Apply is disabled because required ingredients are missing."), this);
        m_disabledApplyLabel->setWordWrap(true);
        layout->addWidget(m_disabledApplyLabel);
    }
    if (missing > 0) {
        m_addMissing = new QPushButton(tr("Add Missing Ingredients"), this);
        m_addMissing->setStyleSheet(QStringLiteral("font-weight: bold;"));
        connect(m_addMissing, &QPushButton::clicked, this, [this] { done(AddMissing); });
    }
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    for (QPushButton *button : {m_addMissing, m_apply, m_cancel}) {
        if (button)
            buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    m_applyReason = enabled               ? QStringLiteral("ready")
                    : missing > 0         ? QStringLiteral("missing_ingredients")
                    : result.canApply && inputs.isLab ? QStringLiteral("recipe_lab")
                    : result.canApply     ? QStringLiteral("disabled")
                                          : QStringLiteral("can_apply_false");
    qCDebug(lcUi).noquote().nospace() << "[OPT_UI_APPLY_BUTTON] hasCandidate=" << result.hasCandidate
                                      << " changes=" << result.changes.size() << " canApply=" << result.canApply
                                      << " missingCount=" << missing << " applyVisible=" << (m_apply != nullptr)
                                      << " applyEnabled=" << enabled << " reason=" << m_applyReason;
}

int OptimizationPreviewDialog::choose()
{
    const int code = exec();
    if (code == QDialog::Accepted && m_apply)
        return Apply;
    if (code == AddMissing)
        return AddMissing;
    return Closed;
}
