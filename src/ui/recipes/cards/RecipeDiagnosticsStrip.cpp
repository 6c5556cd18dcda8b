/*
 * Builds a card with a title, a wrapping summary and two buttons, and forwards the button clicks
 * as signals. Both buttons start unavailable with a reason, and later calls to the availability
 * setters change their state and tips through setActionAvailability. The summary label is shared:
 * setReportAvailability, showSummary and showStatus each overwrite its text. Title and button
 * captions stay empty until retranslate runs, so it has to be called once after construction as
 * well as on a language change.
 */
#include "ui/recipes/cards/RecipeDiagnosticsStrip.h"

#include "ui/common/ActionAvailability.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

// The strip's texts stay in the tab's translation context, where their translations are.

namespace {

// These constants hold the untranslated source text; the macro only marks it for extraction.
// Translation happens in tabText at each use, so a later call picks up the language active by
// then.
const char *const kSelectRecipeForReport = QT_TRANSLATE_NOOP("RecipeDiagnosticsStrip",
                                                             "Select a recipe with diagnostic detail to open the report.");
const char *const kViewDiagnosticsTip = QT_TRANSLATE_NOOP("RecipeDiagnosticsStrip",
                                                          "Open the full diagnostic report. This does not change the recipe.");
const char *const kImproveTip = QT_TRANSLATE_NOOP("RecipeDiagnosticsStrip",
                                                  "Review suggested recipe adjustments before applying any change.");
const char *const kSelectRecipeForImprove = QT_TRANSLATE_NOOP("RecipeDiagnosticsStrip",
                                                              "Select a recipe to review improvements.");

// Looks up a source text at run time in the RecipeDiagnosticsStrip context. It finds a translation
// only for texts marked under that same context, as the constants above are.
QString tabText(const char *source)
{
    return RecipeDiagnosticsStrip::tr(source);
}

} // namespace

RecipeDiagnosticsStrip::RecipeDiagnosticsStrip(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("recipeDiagnosticsActionStrip"));
    setProperty("card", true);
    setProperty("insightsCardId", QStringLiteral("recipeDiagnosticsActionStrip"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(0);
    // Keeps the frame itself out of the Tab order; the buttons keep their own focus policies.
    setFocusPolicy(Qt::NoFocus);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(10, 8, 10, 8);
    box->setSpacing(4);
    box->setAlignment(Qt::AlignTop);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("recipeDiagnosticsActionStripTitle"));
    m_title->setProperty("role", QStringLiteral("section-title"));
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("recipeDiagnosticsSummary"));
    m_summary->setProperty("role", QStringLiteral("muted"));
    m_summary->setWordWrap(true);
    m_summary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(8);
    titleRow->addWidget(m_title, 0, Qt::AlignVCenter);
    // With stretch 1 against the title's 0, the summary takes the remaining width and wraps inside
    // it.
    titleRow->addWidget(m_summary, 1, Qt::AlignVCenter);

    m_viewButton = new QPushButton(this);
    m_viewButton->setObjectName(QStringLiteral("recipeDiagnosticsViewButton"));
    m_viewButton->setFixedHeight(24);
    m_improveButton = new QPushButton(this);
    m_improveButton->setObjectName(QStringLiteral("recipeDiagnosticsImproveButton"));
    m_improveButton->setFixedHeight(24);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(6);
    // The leading stretch takes the spare width and pushes both buttons to the row's trailing end.
    buttonRow->addStretch();
    buttonRow->addWidget(m_viewButton);
    buttonRow->addWidget(m_improveButton);

    // The two rows were created without a parent; adding them here hands them to the card's
    // layout.
    box->addLayout(titleRow);
    box->addLayout(buttonRow);

    // Nothing to report or improve before a recipe is selected.
    setActionAvailability(m_viewButton, false, tabText(kViewDiagnosticsTip), tabText(kSelectRecipeForReport));
    setActionAvailability(m_improveButton, false, tabText(kImproveTip), tabText(kSelectRecipeForImprove));

    connect(m_viewButton, &QPushButton::clicked, this, &RecipeDiagnosticsStrip::reportRequested);
    connect(m_improveButton, &QPushButton::clicked, this, &RecipeDiagnosticsStrip::improveRequested);
}

// The reason goes into the summary even when the report is available, so an empty reason blanks
// the summary. Its visibility and style sheet stay as they were.
void RecipeDiagnosticsStrip::setReportAvailability(bool available, const QString &reason)
{
    setActionAvailability(m_viewButton, available, tabText(kViewDiagnosticsTip), reason);
    m_summary->setText(reason);
}

bool RecipeDiagnosticsStrip::reportAvailable() const
{
    // Read from the button itself, with no separate flag to keep in step. Qt also reports false
    // while an ancestor is disabled.
    return m_viewButton->isEnabled();
}

void RecipeDiagnosticsStrip::setImproveAvailability(bool available, const QString &enabledTip, const QString &reason)
{
    // Unlike the report tip, the enabled tip comes from the caller, already in the interface
    // language.
    setActionAvailability(m_improveButton, available, enabledTip, reason);
}

void RecipeDiagnosticsStrip::showSummary(const QString &text)
{
    // A style sheet set by showStatus stays in force, so text shown after a red status is still
    // red.
    m_summary->setText(text);
    m_summary->setVisible(true);
}

void RecipeDiagnosticsStrip::showStatus(const QString &text, const QColor &colour)
{
    m_summary->setText(text);
    // HexRgb drops the alpha channel: a half-transparent pure red is written as #ff0000. The whole
    // style sheet of the label is replaced, so successive statuses do not add up.
    m_summary->setStyleSheet(QStringLiteral("font-size:11px; font-weight:600; color:%1;").arg(colour.name(QColor::HexRgb)));
    m_summary->setVisible(true);
}

// Covers only the fixed captions. Button tips and the summary are renewed by the next call to the
// setters that own them.
void RecipeDiagnosticsStrip::retranslate()
{
    setAccessibleName(RecipeDiagnosticsStrip::tr("Recipe Diagnostics"));
    m_title->setText(RecipeDiagnosticsStrip::tr("Recipe Diagnostics"));
    m_title->setToolTip(RecipeDiagnosticsStrip::tr(
                                                    "Summary of diagnostic findings. Use View Detailed Diagnostics "
                                                    "for the full report, or Improve to review suggested adjustments."));
    m_viewButton->setText(RecipeDiagnosticsStrip::tr("View Detailed Diagnostics"));
    m_viewButton->setAccessibleName(RecipeDiagnosticsStrip::tr("View Detailed Diagnostics"));
    m_improveButton->setText(RecipeDiagnosticsStrip::tr("Improve"));
    m_improveButton->setAccessibleName(RecipeDiagnosticsStrip::tr("Improve"));
}
