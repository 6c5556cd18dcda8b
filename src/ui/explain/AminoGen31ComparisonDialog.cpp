/*
 * Sets the current amino result beside an experimental one in a modal dialog and explains why they
 * may differ. Free functions turn the two results into plain text, and the dialog only places
 * those texts in its sections. `showComparison` is the usual route: it constructs the dialog,
 * hands the data to `setComparison` and runs it until closed. Static texts belong to
 * `retranslateUi` and data texts to `refreshContent`; a language change needs both, in that order.
 * The data is kept as copies so the texts can be rebuilt at that moment.
 */
#include "ui/explain/AminoGen31ComparisonDialog.h"

#include "core/Recipe.h"
#include "analysis/amino/AminoLimitingModel.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Lets the free functions below translate in the dialog class's own context, so their texts sit
// with those the class gets from its `tr`.
struct Dialog
{
    Q_DECLARE_TR_FUNCTIONS(AminoGen31ComparisonDialog)
};

/** The experimental result could be calculated at all (it may still be withheld). */
bool computed(const AminoGen31::DisplayDiagnostic &d)
{
    // `state` is read as a set of bits, and the bit worth 2 rules the result out even when
    // `experimentalAvailable` is true. A state of 3 (1 + 2) fails the test, while 5 (1 + 4) passes
    // it.
    return d.experimentalAvailable && (d.state & 2) == 0;
}

struct StatusText
{
    QString title;
    QString sentence;
};

// The order of the tests matters: a result that could not be calculated is reported as unavailable
// before its eligibility is looked at. Only eligibility 0 lets a ranking through, and it has a
// text of its own when no group was limiting. A value outside 0 to 5 gives two empty strings.
StatusText statusText(const AminoGen31::DisplayDiagnostic &d)
{
    if (!computed(d))
        return {Dialog::tr("Experimental comparison unavailable"),
                Dialog::tr("The preview could not be calculated for the current recipe.")};
    // The enumerator's number selects the text here and in the three functions below. Renumbering
    // one of those enums would still compile but attach the wrong texts, so change the cases along
    // with it.
    switch (int(d.eligibility)) {
    case 0:
        if (d.experimentalLimitingGroups.isEmpty())
            return {Dialog::tr("No material relative limitations"),
                    Dialog::tr("No relative limitation exceeded the current materiality threshold.")};
        return {Dialog::tr("Experimental comparison"),
                Dialog::tr("Relative limitations identified against the internal reference pattern.")};
    case 1:
        return {Dialog::tr("Insufficient direct evidence"),
                Dialog::tr("The experimental comparison was withheld because the available amino evidence is "
                           "incomplete.")};
    case 2:
        return {Dialog::tr("Not applicable"),
                Dialog::tr("The recipe’s nutritional protein level is too low for this diagnostic.")};
    case 3:
        return {Dialog::tr("Not applicable"), Dialog::tr("No nutritional protein basis is available for this diagnostic.")};
    case 4:
        return {Dialog::tr("Comparison unavailable"),
                Dialog::tr("No amino groups had enough eligible evidence for comparison.")};
    case 5:
        return {Dialog::tr("Comparison withheld"),
                Dialog::tr("Some ingredients have an unresolved nutritional role that could materially change the "
                           "result.")};
    default:
        return {};
    }
}

QString evidenceLabel(AminoGen31::EvidenceIndication indication)
{
    switch (int(indication)) {
    case 0:
        return Dialog::tr("Manufacturer-supported indication");
    case 1:
        return Dialog::tr("Measured-supported indication");
    case 2:
        return Dialog::tr("User-entered profile");
    case 3:
        return Dialog::tr("Literature-supported indication");
    case 4:
        return Dialog::tr("Mixed-source indication");
    // Two different indications share one text on purpose of display only; the values stay
    // distinct in the row.
    case 5:
    case 7:
        return Dialog::tr("Insufficient direct evidence");
    case 6:
        return Dialog::tr("Comparable-reference estimate");
    default:
        return Dialog::tr("Unknown");
    }
}

// The bands run from lowest to highest against the reference, 0 being well below it and 4 above
// it.
QString interpretationLabel(AminoGen31::RatioBand band)
{
    switch (int(band)) {
    case 0:
        return Dialog::tr("Well below reference");
    case 1:
        return Dialog::tr("Below reference");
    case 2:
        return Dialog::tr("Near reference");
    case 3:
        return Dialog::tr("Near balance");
    case 4:
        return Dialog::tr("Above reference");
    default:
        return Dialog::tr("Unknown");
    }
}

// An unknown note gives an empty string, not "Unknown" as the label functions do, and
// `differenceBody` relies on that to leave it out of the list.
QString noteText(AminoGen31::DisplayNote note)
{
    switch (int(note)) {
    case 0:
        return Dialog::tr("Missing amino values are treated as unknown rather than as zero.");
    case 1:
        return Dialog::tr("Incomplete paired amino groups are withheld from ranking.");
    case 2:
        return Dialog::tr("Protein without usable amino coverage is included in the uncertainty check.");
    case 3:
        return Dialog::tr("The experimental method does not rank amino groups when nutritional protein is below its "
                          "applicability floor.");
    case 4:
        return Dialog::tr("The experimental method found no nutritional protein basis for ranking.");
    case 5:
        return Dialog::tr("Unresolved ingredient roles could materially change the result, so ranking was withheld.");
    case 6:
        return Dialog::tr("The experimental method reports only material relative limitations and does not force "
                          "three results.");
    case 7:
        return Dialog::tr("Comparable-reference estimates were excluded from the primary-only result.");
    case 8:
        return Dialog::tr("Fallback evidence is disabled in this comparison.");
    case 9:
        return Dialog::tr("Direct evidence coverage was insufficient for a stable ranking.");
    case 10:
        return Dialog::tr("Groups with unresolved evidence were not ranked.");
    case 11:
        return Dialog::tr("No group exceeded the current materiality threshold.");
    case 12:
        return Dialog::tr("The order differs because the two methods use different eligibility and coverage rules.");
    case 13:
        return Dialog::tr("A group appears only in the current QVN result.");
    case 14:
        return Dialog::tr("A group appears only in the experimental comparison.");
    default:
        return QString();
    }
}

QString yesNo(bool value)
{
    return value ? Dialog::tr("yes") : Dialog::tr("no");
}

// Expects a fraction, so 0.734 with no decimals gives "73" and 0.0567 with one gives "5.7". The
// percent sign is left to the caller's translated text. `QString::number` writes a decimal point
// whatever the locale.
QString percent(double fraction, int decimals)
{
    return QString::number(fraction * 100.0, 'f', decimals);
}

// Returns the first matching row, or null when the group has none. The pointer leads into
// `d.groupRows`, so it must not outlive `d` or a change to that list.
const AminoGen31::DisplayGroupRow *rowOf(const AminoGen31::DisplayDiagnostic &d, int groupIndex)
{
    for (const AminoGen31::DisplayGroupRow &row : d.groupRows) {
        if (row.groupIndex == groupIndex)
            return &row;
    }
    return nullptr;
}

QString currentBody(const AminoLimitingResult &current, const AminoGen31::DisplayDiagnostic &d)
{
    QStringList lines;
    // Two sources have to agree: the result must be valid and the diagnostic must say the current
    // one is available. Otherwise only the two lines about its absence are returned.
    if (!(current.valid && d.currentAvailable)) {
        lines << Dialog::tr("Current QVN result unavailable")
              << Dialog::tr("The main Insights card remains the authoritative detailed view when available.");
        return lines.join(QLatin1Char('\n'));
    }
    lines << Dialog::tr("Authoritative — used by scores");
    if (current.limitingGroups.isEmpty())
        lines << Dialog::tr("No ranked limiting amino acids in the current QVN result.");
    for (qsizetype i = 0; i < current.limitingGroups.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(AminoLimitingModel::groupDisplayName(current.limitingGroups.at(i).name));
    // The blank separator line is added only if at least one of the two facts follows. A coverage
    // of 0 is left out rather than printed as 0%; 0.8 is printed as 80%.
    if (!current.confidenceLabel.isEmpty() || current.coverage > 0.0) {
        lines << QString();
        if (!current.confidenceLabel.isEmpty())
            lines << Dialog::tr("Estimate quality: %1").arg(current.confidenceLabel);
        if (current.coverage > 0.0)
            lines << Dialog::tr("Amino coverage: %1%").arg(percent(current.coverage, 0));
    }
    lines << QString() << Dialog::tr("See the Insights card for the full authoritative breakdown.");
    return lines.join(QLatin1Char('\n'));
}

// The first three lines, status, explanation and the note about scores, appear in every case. What
// follows depends on the result: nothing if it was not computed or is not eligible, one sentence
// if no group is limiting, and otherwise a numbered list.
QString experimentalBody(const AminoGen31::DisplayDiagnostic &d)
{
    const StatusText status = statusText(d);
    QStringList lines;
    lines << Dialog::tr("⚠ %1").arg(status.title) << status.sentence << Dialog::tr("Not used by scores");
    // This test comes before the groups are read, so a withheld ranking doesn't show even if the
    // diagnostic carries groups.
    if (!computed(d) || int(d.eligibility) != 0)
        return lines.join(QLatin1Char('\n'));
    lines << QString();
    if (d.experimentalLimitingGroups.isEmpty()) {
        lines << Dialog::tr("No material relative limitations were identified above the current threshold.");
        return lines.join(QLatin1Char('\n'));
    }
    int number = 0;
    for (int groupIndex : d.experimentalLimitingGroups) {
        QString entry = QStringLiteral("%1. %2").arg(++number).arg(AminoGen31::essentialGroupLabels(groupIndex));
        // A ranked group without a detail row keeps its number and name and just lacks the extra
        // lines, so the numbering has no holes.
        if (const AminoGen31::DisplayGroupRow *row = rowOf(d, groupIndex)) {
            entry += QStringLiteral(" — ") + interpretationLabel(row->ratioBand);
            entry += QStringLiteral("\n   ") + evidenceLabel(row->evidenceIndication);
            // One figure above zero is enough to print both: direct 0 and full 0.45 gives "0% /
            // 45%". With both at zero the line is dropped.
            if (row->directCoverage01 > 0.0 || row->fullCoverage01 > 0.0)
                entry += QStringLiteral("\n   ")
                         + Dialog::tr("Coverage (direct / full): %1% / %2%")
                               .arg(percent(row->directCoverage01, 0), percent(row->fullCoverage01, 0));
        }
        lines << entry;
    }
    return lines.join(QLatin1Char('\n'));
}

// An empty result is meaningful: `refreshContent` hides the whole section when no note produced a
// text.
QString differenceBody(const AminoGen31::DisplayDiagnostic &d)
{
    QStringList lines;
    for (AminoGen31::DisplayNote note : d.notes) {
        const QString text = noteText(note);
        if (!text.isEmpty())
            lines << QStringLiteral("• %1").arg(text);
    }
    return lines.join(QLatin1Char('\n'));
}

// Asks only whether the result was computed, not whether it is eligible. A withheld comparison
// therefore still lists its methodology and groups here, though `experimentalBody` shows no
// ranking for it.
QString detailsBody(const AminoGen31::DisplayDiagnostic &d)
{
    if (!computed(d))
        return Dialog::tr("Experimental details unavailable.");
    QStringList lines;
    lines << Dialog::tr("Methodology: %1").arg(d.methodologyId)
          << Dialog::tr("Reference pattern: %1").arg(d.referencePatternId)
          << Dialog::tr("Threshold set: %1").arg(d.thresholdSetId)
          << Dialog::tr("Eligibility: %1").arg(statusText(d).title)
          << Dialog::tr("Primary-only / fallback disabled: %1").arg(yesNo(d.primaryOnlyFallbackDisabled));
    // Either sign is enough: the block appears for a count above zero, and also when the roles are
    // flagged as material with a count of 0.
    if (d.unresolvedRolesMaterial || d.unknownRoleLineCount > 0) {
        lines << QString() << Dialog::tr("Unresolved nutritional roles")
              << Dialog::tr("Unresolved ingredients: %1").arg(d.unknownRoleLineCount)
              << Dialog::tr("Unresolved dry fraction: %1%").arg(percent(d.unknownRoleDryFraction01, 1))
              << Dialog::tr("Unresolved liquid volume: %1 ml").arg(QString::number(d.unknownRoleLiquidVolume, 'f', 1))
              << Dialog::tr("Protein-equivalent resolvable: %1").arg(yesNo(d.proteinEquivalentResolvable));
    }
    lines << QString() << Dialog::tr("Group details");
    for (const AminoGen31::DisplayGroupRow &row : d.groupRows) {
        // Keeps groups that appear in one of the two results or have partial or unresolved
        // evidence; a group with none of these five flags is skipped. The heading above is added
        // before this is known, so it can stand without entries.
        if (!(row.inCurrent || row.inExperimental || row.partialPair || row.partialLowerBound || row.unresolved))
            continue;
        QStringList parts;
        parts << AminoGen31::essentialGroupLabels(row.groupIndex);
        if (row.rankedLimiting)
            parts << Dialog::tr("Ranked in experimental comparison");
        if (row.partialPair || row.partialLowerBound)
            parts << Dialog::tr("Partial / lower-bound pair evidence (not ranked as complete)");
        // The ratio may be absent, so it is tested before being dereferenced, and an infinite or
        // NaN value is left out instead of being printed. A ratio of 0.8567 appears as 0.857.
        if (row.ratioToReference && std::isfinite(*row.ratioToReference))
            parts << Dialog::tr("Ratio to reference: %1").arg(QString::number(*row.ratioToReference, 'f', 3));
        parts << Dialog::tr("Evidence: %1").arg(evidenceLabel(row.evidenceIndication))
              << Dialog::tr("Interpretation: %1").arg(interpretationLabel(row.ratioBand));
        lines << parts.join(QStringLiteral(" — "));
    }
    return lines.join(QLatin1Char('\n'));
}

// The format is left to the caller because it decides how content is read: headings are rich text
// and need their text escaped, while bodies are plain text, so names and markup characters appear
// literally.
QLabel *makeLabel(QWidget *parent, Qt::TextFormat format)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(format);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

} // namespace

// Builds the widgets without data and leaves the section bodies empty until `setComparison`.
// `m_content` and `m_contentLayout` must exist before the first `makeSection`, which uses both,
// and `retranslateUi` comes last because it touches the labels, sections and buttons without null
// tests.
AminoGen31ComparisonDialog::AminoGen31ComparisonDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aminoGen31ComparisonDialog"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    m_title = makeLabel(this, Qt::RichText);
    m_subtitle = makeLabel(this, Qt::PlainText);
    m_subtitle->setObjectName(QStringLiteral("aminoGen31Subtitle"));
    m_note = makeLabel(this, Qt::RichText);
    m_disclaimer = makeLabel(this, Qt::PlainText);
    m_disclaimer->setObjectName(QStringLiteral("aminoGen31Disclaimer"));
    m_disclaimer->setStyleSheet(
        QStringLiteral("QLabel#aminoGen31Disclaimer { padding: 8px; border: 1px solid palette(mid); border-radius: 4px; }"));
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addWidget(m_note);
    layout->addWidget(m_disclaimer);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("aminoGen31ComparisonScrollArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_content = new QWidget(m_scroll);
    m_content->setObjectName(QStringLiteral("aminoGen31ComparisonContent"));
    m_contentLayout = new QVBoxLayout(m_content);
    m_contentLayout->setContentsMargins(0, 0, 4, 0);
    m_contentLayout->setSpacing(12);

    // `makeSection` appends to the content layout, so the order of these calls is the order on
    // screen. The toggle is added by hand between the third and fourth section to sit right above
    // the details it opens.
    m_production = makeSection(QStringLiteral("aminoGen31ProductionSection"));
    m_experimental = makeSection(QStringLiteral("aminoGen31ExperimentalSection"));
    m_difference = makeSection(QStringLiteral("aminoGen31DifferenceSection"));
    m_detailsToggle = new QToolButton(m_content);
    m_detailsToggle->setObjectName(QStringLiteral("aminoGen31DetailsToggle"));
    m_detailsToggle->setCheckable(true);
    m_detailsToggle->setAutoRaise(true);
    m_detailsToggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_contentLayout->addWidget(m_detailsToggle, 0, Qt::AlignLeft);
    m_details = makeSection(QStringLiteral("aminoGen31DetailsSection"));
    // Matches the toggle, which starts unchecked. The `toggled` signal fires only on a change, so
    // it would not set this first state.
    m_details.frame->hide();
    m_contentLayout->addStretch();
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll, 1);
    connect(m_detailsToggle, &QToolButton::toggled, this, &AminoGen31ComparisonDialog::onDetailsToggled);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_closeButton = buttons->button(QDialogButtonBox::Close);
    m_closeButton->setObjectName(QStringLiteral("aminoGen31CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Without a primary screen an invalid size is passed on, and `initialSizeFor` answers with its
    // fixed default. The minimum size set afterwards is below the smallest size that function
    // returns, so it limits only later resizing.
    const QScreen *screen = QGuiApplication::primaryScreen();
    resize(initialSizeFor(screen ? screen->availableGeometry().size() : QSize()));
    setMinimumSize(420, 360);

    retranslateUi();
}

AminoGen31ComparisonDialog::~AminoGen31ComparisonDialog() = default;

// Creates the frame, heading and body and appends the frame to the content layout. The texts come
// later: the heading from `retranslateUi`, the body from `refreshContent`. The returned struct
// holds plain pointers, as the widgets belong to their Qt parents.
AminoGen31ComparisonDialog::Section AminoGen31ComparisonDialog::makeSection(const QString &objectName)
{
    Section section;
    section.frame = new QFrame(m_content);
    section.frame->setObjectName(objectName);
    section.frame->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(section.frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    section.heading = makeLabel(section.frame, Qt::RichText);
    section.body = makeLabel(section.frame, Qt::PlainText);
    section.body->setObjectName(objectName + QStringLiteral("Body"));
    layout->addWidget(section.heading);
    layout->addWidget(section.body);
    m_contentLayout->addWidget(section.frame);
    return section;
}

// Takes 55% of the width and 70% of the height, within 480 to 720 and 420 to 640. A 1000 x 800
// area gives 550 x 560; 1920 x 1080 would give 1056 x 756 and is cut to 720 x 640; 800 x 500 is
// raised to 480 x 420.
QSize AminoGen31ComparisonDialog::initialSizeFor(const QSize &available)
{
    if (!available.isValid())
        return QSize(720, 640);
    const int width = std::clamp(int(available.width() * 0.55), 480, 720);
    const int height = std::clamp(int(available.height() * 0.70), 420, 640);
    return QSize(width, height);
}

// Keeps the recipe's name and copies of both results, so the caller's objects may go away
// afterwards. Calling it again replaces the earlier comparison.
void AminoGen31ComparisonDialog::setComparison(const Recipe &recipe, const AminoLimitingResult &current,
                                               const AminoGen31::DisplayDiagnostic &diagnostic)
{
    m_recipeName = recipe.name;
    m_current = current;
    m_diagnostic = diagnostic;
    refreshContent();
}

// Fills in what depends on the data, using only the stored members. It leaves the details frame's
// visibility alone, so a reader who opened the details keeps them open when the texts are rebuilt.
void AminoGen31ComparisonDialog::refreshContent()
{
    const QString preview = tr("Experimental amino comparison preview — not used in scores");
    const QString name = m_recipeName.trimmed();
    // The recipe name is user text: the subtitle is a plain-text label.
    m_subtitle->setText(name.isEmpty() ? preview : preview + QLatin1Char('\n') + tr("Recipe: %1").arg(name));
    m_production.body->setText(currentBody(m_current, m_diagnostic));
    m_experimental.body->setText(experimentalBody(m_diagnostic));
    const QString difference = differenceBody(m_diagnostic);
    m_difference.body->setText(difference);
    m_difference.frame->setVisible(!difference.isEmpty());
    m_details.body->setText(detailsBody(m_diagnostic));
}

// Handles a click on the toggle. The same two labels are chosen in `retranslateUi`, so a change of
// wording has to be made in both places.
void AminoGen31ComparisonDialog::onDetailsToggled(bool expanded)
{
    m_detailsToggle->setText(expanded ? tr("Hide details") : tr("Show details"));
    m_details.frame->setVisible(expanded);
}

// `exec` blocks until the dialog is closed, which is why it can live on the stack and be destroyed
// on return. The data is set first, so the sections are filled before the dialog appears.
void AminoGen31ComparisonDialog::showComparison(QWidget *parent, const Recipe &recipe,
                                                const AminoLimitingResult &current,
                                                const AminoGen31::DisplayDiagnostic &diagnostic)
{
    AminoGen31ComparisonDialog dialog(parent);
    dialog.setComparison(recipe, current, diagnostic);
    dialog.exec();
}

void AminoGen31ComparisonDialog::changeEvent(QEvent *event)
{
    // The order counts: `retranslateUi` resets the subtitle to the text without a recipe name, and
    // `refreshContent` then puts the name back.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refreshContent();
    }
    QDialog::changeEvent(event);
}

// Also runs from the constructor, before there is data, so it sets only texts that don't depend on
// the comparison and leaves the section bodies alone.
void AminoGen31ComparisonDialog::retranslateUi()
{
    const QString title = tr("Relative Amino Balance — experimental comparison");
    setWindowTitle(title);
    setAccessibleName(title);
    // The label reads rich text, so the translation is escaped before it goes between the tags; an
    // ampersand or angle bracket in it would otherwise be taken as markup.
    m_title->setText(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()));
    m_subtitle->setText(tr("Experimental amino comparison preview — not used in scores"));
    m_note->setText(QStringLiteral("<i>%1</i>")
                        .arg(tr("Experimental — not used by scores, Advisor, Coach, or optimizer").toHtmlEscaped()));
    m_disclaimer->setText(tr("This is a relative formulation-balance comparison using an internal reference pattern. "
                             "It is not a laboratory analysis or a validated carp nutritional requirement."));
    const auto setSection = [](const Section &section, const QString &heading, const QString &accessibleName) {
        section.heading->setText(QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped()));
        section.frame->setAccessibleName(accessibleName);
    };
    setSection(m_production, tr("Current QVN result — used by scores"), tr("Current QVN result section"));
    setSection(m_experimental, tr("Experimental comparison — not used by scores"),
               tr("Experimental comparison section"));
    setSection(m_difference, tr("Why the results may differ"), tr("Why the results may differ section"));
    setSection(m_details, tr("Advanced details"), tr("Advanced comparison details"));
    // Reads the button's present state, so a language change while the details are open keeps the
    // "Hide details" wording.
    m_detailsToggle->setText(m_detailsToggle->isChecked() ? tr("Hide details") : tr("Show details"));
    m_detailsToggle->setAccessibleName(tr("Show or hide advanced comparison details"));
    m_closeButton->setText(tr("Close"));
    m_closeButton->setAccessibleName(tr("Close experimental comparison dialog"));
}
