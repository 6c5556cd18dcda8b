/*
 * Lays out a recipe's confidence record as plain text in a read-only view. setConfidence() stores
 * a copy and refreshText() renders it through the static detailsText(), which depends only on its
 * argument. showDetails() wraps this in a blocking call, during which a language change can still
 * arrive and is answered by rendering the copy again.
 */
#include "ui/explain/RecipeConfidenceDetailsDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

RecipeConfidenceDetailsDialog::RecipeConfidenceDetailsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("recipeConfidenceDetailsDialog"));
    setModal(true);
    resize(640, 520);

    auto *layout = new QVBoxLayout(this);
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_view);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(m_buttons);

    // Reaches into m_buttons, so the button box must exist by now.
    retranslateUi();
}

RecipeConfidenceDetailsDialog::~RecipeConfidenceDetailsDialog() = default;

void RecipeConfidenceDetailsDialog::setConfidence(const RecipeConfidence &confidence)
{
    m_confidence = confidence;
    refreshText();
}

void RecipeConfidenceDetailsDialog::refreshText()
{
    m_view->setPlainText(detailsText(m_confidence));
}

// Collects lines and joins them at the end; an empty QString puts a blank line before a block. The
// factor heading is always written, whereas strengths and gaps get a heading only if they have
// entries.
QString RecipeConfidenceDetailsDialog::detailsText(const RecipeConfidence &c)
{
    using RC = RecipeConfidence;
    QStringList lines;
    lines << RecipeConfidence::tr("Recipe Confidence");
    // The overall percent is printed as stored, unlike the factor scores below, which are
    // fractions.
    lines << RecipeConfidence::tr("%1 — %2%").arg(RC::levelLabel(c.level)).arg(c.percent);
    if (!c.summary.isEmpty())
        lines << c.summary;
    lines << QString()
          << RecipeConfidence::tr(
                 "Confidence reflects data completeness and evidence quality, not predicted fishing success.")
          << RecipeConfidence::tr(
                 "Data Confidence is separate from metric confidence (Why evidence) and from amino estimate "
                 "confidence.")
          << RecipeConfidence::tr("Methodology: %1").arg(c.methodologyVersion);

    lines << QString() << RecipeConfidence::tr("Analysis reliability");
    for (const RecipeConfidenceFactor &factor : c.factors) {
        // An applicable factor shows its score as a rounded percentage, 0.5 becoming 50%, with its
        // level and explanation. One that does not apply shows just the level label, since a
        // percentage would suggest it had been measured.
        if (factor.applicable) {
            lines << RecipeConfidence::tr("- %1: %2% (%3)")
                         .arg(factor.label, QString::number(qRound(factor.score * 100.0)),
                              RC::levelLabel(factor.level));
            if (!factor.explanation.isEmpty())
                lines << QStringLiteral("  %1").arg(factor.explanation);
        } else {
            lines << RecipeConfidence::tr("- %1: %2").arg(factor.label, RC::levelLabel(factor.level));
        }
    }

    if (!c.strengths.isEmpty()) {
        lines << QString() << RecipeConfidence::tr("Data strengths");
        for (const RecipeConfidenceStrength &strength : c.strengths) {
            lines << QStringLiteral("- %1").arg(strength.title);
            if (!strength.detail.isEmpty())
                lines << QStringLiteral("  %1").arg(strength.detail);
        }
    }

    if (!c.issues.isEmpty()) {
        lines << QString() << RecipeConfidence::tr("Data gaps");
        for (const RecipeConfidenceIssue &issue : c.issues) {
            lines << QStringLiteral("- %1").arg(issue.title);
            if (!issue.message.isEmpty())
                lines << QStringLiteral("  %1").arg(issue.message);
            if (!issue.action.isEmpty())
                lines << QStringLiteral("  → %1").arg(issue.action);
            // The small threshold treats rounding residue as no mass at all. A mass of 12.34
            // prints as "12.3 g".
            if (issue.affectedMass > 1e-9)
                lines << RecipeConfidence::tr("  (%1 g affected)").arg(QString::number(issue.affectedMass, 'f', 1));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void RecipeConfidenceDetailsDialog::showDetails(QWidget *parent, const RecipeConfidence &confidence)
{
    // Can live on the stack because exec() returns only after the dialog has closed.
    RecipeConfidenceDetailsDialog dialog(parent);
    dialog.setConfidence(confidence);
    dialog.exec();
}

void RecipeConfidenceDetailsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Renews the fixed phrases and level labels; summaries, titles and messages are repeated
        // as the record holds them.
        refreshText();
    }
    QDialog::changeEvent(event);
}

void RecipeConfidenceDetailsDialog::retranslateUi()
{
    setWindowTitle(RecipeConfidence::tr("Recipe Confidence"));
    m_buttons->button(QDialogButtonBox::Close)->setText(RecipeConfidence::tr("Close"));
}
