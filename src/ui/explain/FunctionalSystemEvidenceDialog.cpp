/*
 * Turns a functional system snapshot into plain text and shows it in a read-only modal window. The
 * text is assembled as a list of lines: heading, summaries, one block per system from the helpers
 * below, then the effects between systems. The dialog keeps its own copy of the snapshot and the
 * frozen flag, and rebuilds title, button and text from them whenever the language changes.
 * Building the text touches no widget, so it also works without a dialog.
 */
#include "ui/explain/FunctionalSystemEvidenceDialog.h"

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/knowledge/FunctionalSystem.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Provides tr() under the context "FunctionalSystem", separate from the dialog's own context;
// moving a string from one to the other loses its translation.
struct FunctionalSystemText
{
    Q_DECLARE_TR_FUNCTIONS(FunctionalSystem)
};

const QChar kEmDash(0x2014);

// The dash keeps a field visible when it has no names, as in "Contributors: —", instead of leaving
// nothing after the colon.
QString joinedOrDash(const QStringList &names)
{
    return names.isEmpty() ? QString(kEmDash) : names.join(QStringLiteral(", "));
}

// The bounds are inclusive and tested from the top down: 0.75 is High, 0.74 and 0.55 are Medium,
// 0.35 is Low and 0.34 is Very low. A NaN fails each comparison and also ends as Very low.
QString confidenceBand(double confidence01)
{
    if (confidence01 >= 0.75)
        return FunctionalSystemText::tr("High");
    if (confidence01 >= 0.55)
        return FunctionalSystemText::tr("Medium");
    if (confidence01 >= 0.35)
        return FunctionalSystemText::tr("Low");
    return FunctionalSystemText::tr("Very low");
}

// For a Nutrition system that is not evaluable, a fixed text replaces the system's own
// explanation. Other systems return theirs trimmed, possibly empty, and the caller relies on that
// to decide which lines to print.
QString systemExplanation(const FunctionalSystemResult &system)
{
    if (system.systemId == QLatin1String("Nutrition") && system.state == FunctionalSystemState::NotEvaluable) {
        // A single entry in one of these four lists is enough to call the evidence partial rather
        // than unavailable.
        const bool anySignal = !system.primaryContributors.isEmpty() || !system.supportingContributors.isEmpty()
                               || !system.evidence.analyticalEvidence.isEmpty()
                               || !system.evidence.ingredientContributionEvidence.isEmpty();
        return anySignal
                   ? FunctionalSystemText::tr(
                         "Nutrition evidence is partial: recipe nutrition signals are present, but this functional "
                         "system still needs finished protein and fat coverage together before it can be fully "
                         "evaluated. Broader amino or digestibility cards elsewhere do not by themselves complete "
                         "this system.")
                   : FunctionalSystemText::tr("Nutrition cannot be evaluated yet because finished protein and fat "
                                              "coverage evidence is unavailable for this functional system.");
    }
    return system.explanation.trimmed();
}

// Primary contributors come first, so a name found in both lists keeps its primary place.
// Duplicates are compared after the conversion to display names, so two different entries that map
// to the same name are listed once.
QStringList contributorNames(const FunctionalSystemResult &system)
{
    QStringList names;
    for (const QString &entry : system.primaryContributors + system.supportingContributors) {
        const QString name = OptimizerDecisionExplanation::ingredientDisplayName(entry.trimmed());
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

void appendSystemBlock(QStringList &lines, const FunctionalSystemResult &system)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside a note or a name is
    // printed as it is and not replaced.
    const QString field = QStringLiteral("%1: %2");
    lines << QString(3, kEmDash) << FunctionalSystem::displayName(system.systemId);

    const QString explanation = systemExplanation(system);
    if (!explanation.isEmpty())
        lines << explanation;

    const QString state = FunctionalSystem::stateLabel(system.state);
    // The label is printed only if the explanation does not already contain it, ignoring case, so
    // the reader does not get the same state twice. The expression line below follows the same
    // rule and is also left out for Unknown.
    if (!explanation.contains(state, Qt::CaseInsensitive))
        lines << field.arg(FunctionalSystemEvidenceDialog::tr("State"), state);
    const QString expression = FunctionalSystem::expressionLabel(system.expressionState);
    if (system.expressionState != FunctionalExpressionState::Unknown
        && !explanation.contains(expression, Qt::CaseInsensitive))
        lines << field.arg(FunctionalSystemEvidenceDialog::tr("Expression"), expression);
    lines << field.arg(FunctionalSystemEvidenceDialog::tr("Coverage"),
                       FunctionalSystem::coverageLabel(system.coverage));
    lines << field.arg(FunctionalSystemEvidenceDialog::tr("Confidence"), confidenceBand(system.confidence01));
    const QString confidenceNote = system.confidenceExplanation.trimmed();
    if (!confidenceNote.isEmpty())
        lines << field.arg(FunctionalSystemEvidenceDialog::tr("Confidence note"), confidenceNote);
    lines << field.arg(FunctionalSystemEvidenceDialog::tr("Contributors"), joinedOrDash(contributorNames(system)));
    lines << field.arg(FunctionalSystemEvidenceDialog::tr("Restricting systems"),
                       joinedOrDash(FunctionalSystem::displayNames(system.restrictingSystems)));
    lines << field.arg(FunctionalSystemEvidenceDialog::tr("Supporting systems"),
                       joinedOrDash(FunctionalSystem::displayNames(system.supportingSystems)));
    // Limitations take precedence. The general note appears only when there are none, rules were
    // activated and no explanation was printed, so the block still says why the system was
    // evaluated; the rule ids themselves stay out of the text.
    if (!system.limitations.isEmpty())
        lines << field.arg(FunctionalSystemEvidenceDialog::tr("Limitations"),
                           system.limitations.join(QStringLiteral(", ")));
    else if (!system.activatedRuleIds.isEmpty() && explanation.isEmpty())
        lines << field.arg(FunctionalSystemEvidenceDialog::tr("Evidence note"),
                           FunctionalSystemEvidenceDialog::tr(
                               "Additional formulation rules contributed to this system evaluation."));
    // The empty entry becomes a blank line between this block and whatever follows.
    lines << QString();
}

} // namespace

FunctionalSystemEvidenceDialog::FunctionalSystemEvidenceDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("functionalSystemEvidenceDialog"));
    setModal(true);
    resize(560, 480);

    auto *layout = new QVBoxLayout(this);
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_view, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role in QDialogButtonBox, so clicking it arrives here as rejected.
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(m_buttons);

    // Must come last, because it writes to both the view and the button box. At this point it
    // renders the empty default snapshot.
    retranslateUi();
}

FunctionalSystemEvidenceDialog::~FunctionalSystemEvidenceDialog() = default;

// The constructor has already filled the window from an empty snapshot, so the text must be built
// again once the members are set and before exec() blocks. The dialog lives on the stack and is
// gone when this returns.
void FunctionalSystemEvidenceDialog::showEvidence(QWidget *parent, const FunctionalSystemSnapshot &snapshot,
                                                  bool frozen)
{
    FunctionalSystemEvidenceDialog dialog(parent);
    dialog.m_snapshot = snapshot;
    dialog.m_frozen = frozen;
    dialog.retranslateUi();
    dialog.exec();
}

QString FunctionalSystemEvidenceDialog::buildEvidenceText(const FunctionalSystemSnapshot &snapshot, bool frozen)
{
    QStringList lines;
    // The flag changes only the heading here and the window title; the body is built the same way
    // for live and frozen snapshots.
    lines << (frozen ? FunctionalSystemSnapshot::frozenTitle() : tr("Current Functional Systems evidence"))
          << QString();
    for (const QString &summary :
         {snapshot.balance.summaryExplanation, snapshot.coverageSummary, snapshot.confidenceSummary}) {
        if (!summary.trimmed().isEmpty())
            lines << summary.trimmed();
    }
    const QString field = QStringLiteral("%1: %2");
    // Unlike the fields in a system block, these three lines are dropped when their list is empty
    // instead of showing a dash.
    if (!snapshot.strongestSystems.isEmpty())
        lines << field.arg(tr("Strongest"), FunctionalSystem::displayNames(snapshot.strongestSystems).join(QStringLiteral(", ")));
    if (!snapshot.limitedSystems.isEmpty())
        lines << field.arg(tr("Limited"), FunctionalSystem::displayNames(snapshot.limitedSystems).join(QStringLiteral(", ")));
    if (!snapshot.conflictedSystems.isEmpty())
        lines << field.arg(tr("Conflicted"), FunctionalSystem::displayNames(snapshot.conflictedSystems).join(QStringLiteral(", ")));
    lines << QString();

    // Returning here also skips the cross-system effects, so they are shown only beside at least
    // one system.
    if (snapshot.systems.isEmpty()) {
        lines << FunctionalSystemText::tr("No evaluated functional systems are available for this recipe.");
        return lines.join(QLatin1Char('\n'));
    }
    for (const FunctionalSystemResult &system : snapshot.systems)
        appendSystemBlock(lines, system);

    if (!snapshot.crossSystemEffects.isEmpty()) {
        lines << FunctionalSystemText::tr("Cross-system effects");
        for (const CrossSystemEffect &effect : snapshot.crossSystemEffects) {
            lines << QStringLiteral("• %1 %2 %3")
                         .arg(FunctionalSystem::displayName(effect.sourceSystemId),
                              FunctionalSystem::effectLabel(effect.effectType),
                              FunctionalSystem::displayName(effect.targetSystemId));
            const QString explanation = effect.explanation.trimmed();
            if (!explanation.isEmpty())
                lines << QStringLiteral("  %1").arg(explanation);
            // Rule references are internal; only evidence written for people is shown.
            const QString evidence = effect.evidence.trimmed();
            // "rule.fat" and "fat_ratio" are both dropped, while "More fat softens the texture" is
            // printed. An underscore anywhere hides the whole text, so evidence meant for readers
            // must not contain one.
            if (!evidence.isEmpty() && !evidence.startsWith(QLatin1String("rule."))
                && !evidence.contains(QLatin1Char('_')))
                lines << QStringLiteral("  %1: %2").arg(tr("Evidence"), evidence);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still receives
// each event, including this one.
void FunctionalSystemEvidenceDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Replacing the whole text also resets the reader's scroll position and selection. The Close
// button can be used without a null check because the constructor creates the box with it.
void FunctionalSystemEvidenceDialog::retranslateUi()
{
    setWindowTitle(m_frozen ? FunctionalSystemSnapshot::frozenTitle() : tr("Functional Systems evidence"));
    m_buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    m_view->setPlainText(buildEvidenceText(m_snapshot, m_frozen));
}
