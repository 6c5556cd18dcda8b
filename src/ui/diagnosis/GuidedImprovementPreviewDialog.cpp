/*
 * Builds a modal preview of one ingredient exchange as a single block of plain text and records
 * whether the user agreed to it. A caller fills it with `setPreview`, shows it, and afterwards
 * reads `applyConfirmed`; the recipe itself is not touched here. `setPreview` rewrites the whole
 * text and withdraws an earlier confirmation, so one dialog object can serve several suggestions
 * in turn.
 */
#include "GuidedImprovementPreviewDialog.h"

#include "advisor/RecommendationMutationApply.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

/** The dialog's texts share one context with the other guided-improvement texts. */
struct PreviewText
{
    Q_DECLARE_TR_FUNCTIONS(GuidedRecipeImprovement)
};

// U+2212, the typographic minus sign, which is a different character from the ASCII hyphen. Code
// that searches `bodyText` for the reduced amount has to look for this one.
const QChar kMinus(0x2212);

} // namespace

QString previewGramsText(double grams)
{
    const double whole = std::round(grams);
    // The tolerance hides floating-point residue: 25.0000004 is shown as a whole 25, while 25.04
    // goes on to the one-decimal form. Rounding a tiny negative amount gives -0.0, which the
    // comparison below turns into plain 0.0 so that no sign appears.
    if (std::abs(grams - whole) <= 1e-6)
        return displayNumber(whole == 0.0 ? 0.0 : whole, 0);
    return displayNumber(grams, 1);
}

GuidedImprovementPreviewDialog::GuidedImprovementPreviewDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("guidedImprovementPreviewDialog"));
    setWindowTitle(PreviewText::tr("Preview"));
    setModal(true);
    resize(460, 360);

    auto *layout = new QVBoxLayout(this);
    m_body = new QLabel(this);
    m_body->setObjectName(QStringLiteral("guidedImprovementPreviewBody"));
    m_body->setWordWrap(true);
    // Ingredient names and advice are shown literally, even if they contain characters that look
    // like markup.
    m_body->setTextFormat(Qt::PlainText);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_body, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(PreviewText::tr("Cancel"), this);
    auto *apply = new QPushButton(PreviewText::tr("Apply Improvement"), this);
    apply->setObjectName(QStringLiteral("guidedImprovementApplyButton"));
    apply->setDefault(true);
    // Enter confirms the preview: Cancel must not take the default when it has focus.
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);
    apply->setFocus();

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, [this] {
        // Set before `accept()`, because that call emits the dialog's signals and a connected slot
        // may already ask `applyConfirmed`.
        m_applyConfirmed = true;
        accept();
    });
}

QString GuidedImprovementPreviewDialog::bodyText() const
{
    return m_body->text();
}

void GuidedImprovementPreviewDialog::setPreview(const RecipeSuggestedImprovementPresentation &presentation,
                                                const RecommendationMutationPlan &plan)
{
    m_applyConfirmed = false;
    const QString added = plan.candidateName;
    const QString reduced = plan.donorName;
    // Both arguments go into one `arg` call, which substitutes them in a single pass; a name that
    // itself contains "%1" therefore stays as it is.
    const auto addLine = [](double grams, const QString &name) {
        return QStringLiteral("+%1 g %2").arg(previewGramsText(grams), name);
    };
    const auto reduceLine = [](double grams, const QString &name) {
        return QString(kMinus) + QStringLiteral("%1 g %2").arg(previewGramsText(grams), name);
    };

    QStringList lines;
    lines << (presentation.title.isEmpty() ? plan.label : presentation.title);
    const QString metric = presentation.metricLabel.isEmpty() ? plan.targetMetric : presentation.metricLabel;
    if (!metric.isEmpty())
        lines << PreviewText::tr("Target metric") + QStringLiteral(": ") + metric;
    lines << QString() << PreviewText::tr("Per 1 kg dry mix") + QLatin1Char(':') << addLine(plan.candidateDose, added)
          << reduceLine(plan.donorDose, reduced) << QString()
          << PreviewText::tr("For this recipe (%1 g dry):").arg(previewGramsText(plan.dryMassGrams))
          << addLine(plan.candidateGrams, added) << reduceLine(plan.donorGrams, reduced);
    // Without a baseline there is nothing to compare with, so the block is left out. A change of
    // zero or more gets an explicit "+"; a negative one gets no prefix here.
    if (plan.hasBaseline) {
        const double change = plan.predictedDelta;
        lines << QString() << PreviewText::tr("Predicted change") + QLatin1Char(':')
              << QStringLiteral("%1 → %2 (%3%4)")
                     .arg(displayNumber(plan.baselineTargetValue, 2), displayNumber(plan.expectedTargetValue, 2),
                          change >= 0.0 ? QStringLiteral("+") : QString(), displayNumber(change, 2));
    }
    // Confidence is a fraction: 0.82 is shown as 82%. Zero or less drops the line instead of
    // showing 0%.
    if (plan.confidence > 0.0) {
        lines << QString()
              << PreviewText::tr("Confidence") + QStringLiteral(": %1%").arg(qint64(std::round(plan.confidence * 100.0)));
    }
    const QString caution = presentation.item.characterWarning.trimmed();
    const QString note = presentation.item.detail.trimmed();
    // The blank separator line is added only when some text follows it, and a note identical to
    // the caution is shown once.
    if (!caution.isEmpty() || !note.isEmpty()) {
        lines << QString();
        if (!caution.isEmpty())
            lines << caution;
        if (!note.isEmpty() && note != caution)
            lines << note;
    }
    m_body->setText(lines.join(QLatin1Char('\n')));
}
