/*
 * Presents the evidence behind one compared property as six HTML tabs. setEvidence copies its
 * input and renders the tabs at once through rebuildHtml; showTab then only switches between them,
 * so the two may be called in either order. The tab order is a rule shared by the titles in the
 * constructor, the indices in showTab and the list at the end of rebuildHtml, which must change
 * together. Names and ids taken from the report are escaped before they enter the markup.
 */
#include "ui/compare/IntelligentCompareEvidenceDialog.h"

#include "ui/compare/IntelligentCompareText.h"
#include "reference/ReferenceProfileTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Turns the characters <, >, & and the double quote into entities, so a recipe named "A<b>" is
// displayed literally instead of changing the markup around it.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

IntelligentCompareEvidenceDialog::IntelligentCompareEvidenceDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(IntelligentCompareText::tr("Comparison evidence"));
    resize(640, 480);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    // The position of a title is its tab index: "Comparison" is 0 and "Data quality" is 5.
    const QStringList titles{IntelligentCompareText::tr("Comparison"),    IntelligentCompareText::tr("Recipe A evidence"), IntelligentCompareText::tr("Recipe B evidence"),
                             IntelligentCompareText::tr("Contributions"), IntelligentCompareText::tr("Limiting factors"),  IntelligentCompareText::tr("Data quality")};
    for (const QString &title : titles) {
        auto *browser = new QTextBrowser(m_tabs);
        m_tabs->addTab(browser, title);
        m_browsers << browser;
        // One empty string per tab keeps m_html as long as m_browsers before any evidence is set.
        m_html << QString();
    }
    layout->addWidget(m_tabs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(IntelligentCompareText::tr("Close"), this);
    // As the default button it also reacts to Enter.
    close->setDefault(true);
    // Accepting hides the dialog but does not by itself delete it, so it can be filled and shown
    // again.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void IntelligentCompareEvidenceDialog::setEvidence(const IntelligentCompareReport &report,
                                                   const IntelligentComparePropertyComparison &row,
                                                   bool hasSharedProfile,
                                                   const QSharedPointer<const QHash<QString, QString>> &ingredientNames)
{
    // Report and row are copied, so the dialog does not depend on the caller's objects staying
    // alive. The name table is shared instead; the pointer keeps it alive and may be null.
    m_report = report;
    m_row = row;
    m_hasSharedProfile = hasSharedProfile;
    m_names = ingredientNames;
    rebuildHtml();
}

void IntelligentCompareEvidenceDialog::showTab(const QString &key)
{
    // An unknown key falls back to the comparison tab.
    int index = 0;
    if (key == QLatin1String("recipe_a"))
        index = 1;
    else if (key == QLatin1String("recipe_b"))
        index = 2;
    else if (key == QLatin1String("contributions"))
        index = 3;
    else if (key == QLatin1String("limiting_factors"))
        index = 4;
    else if (key == QLatin1String("data_quality"))
        index = 5;
    m_tabs->setCurrentIndex(index);
}

QString IntelligentCompareEvidenceDialog::tabHtml(int index) const
{
    // value() returns an empty string for an index out of range, where at() would assert.
    return m_html.value(index);
}

void IntelligentCompareEvidenceDialog::rebuildHtml()
{
    const IntelligentComparePropertyComparison &row = m_row;
    const IntelligentCompareEvidenceText evidence = IntelligentCompare::evidenceText(row, m_hasSharedProfile);
    // Passing both texts to one arg call fills the places in a single pass, so a "%2" inside the
    // property label is not mistaken for a placeholder.
    QString comparison = QStringLiteral("<h3>%1</h3><p><b>%2</b></p><ul>")
                             .arg(esc(referencePropertyLabel(row.propertyId)), esc(evidence.title));
    for (const QString &line : evidence.lines)
        comparison += QStringLiteral("<li>%1</li>").arg(esc(line));
    comparison += QStringLiteral("</ul><p>%1: <code>%2</code></p>")
                      .arg(IntelligentCompareText::tr("Classification id"), esc(IntelligentCompare::classificationKey(row.classification)));
    // This line depends on the report's own profile id, whereas m_hasSharedProfile only influences
    // the evidence text above.
    comparison += m_report.referenceProfileId
                      ? QStringLiteral("<p>%1: %2</p>").arg(IntelligentCompareText::tr("Shared profile"), esc(*m_report.referenceProfileId))
                      : QStringLiteral("<p>%1</p>").arg(IntelligentCompareText::tr("Direct comparison only — no shared reference profile."));

    // Name and availability are listed in any case and the rest only where the report has it, so a
    // side without a value still says why. Values keep eight significant digits, 12.3456789
    // becoming 12.345679, and confidence two decimals, 0.756 becoming 0.76.
    const auto sideHtml = [](const IntelligentCompareRecipeValue &side, const QString &name) {
        QStringList lines{QStringLiteral("<b>%1</b>").arg(esc(name)),
                          QStringLiteral("%1: %2").arg(IntelligentCompareText::tr("Availability"),
                                                       esc(IntelligentCompare::availabilityKey(side.availability)))};
        if (side.value)
            lines << QStringLiteral("%1: %2 %3").arg(IntelligentCompareText::tr("Value"), QString::number(*side.value, 'g', 8), esc(side.unitId));
        if (side.confidence.value01)
            lines << QStringLiteral("%1: %2").arg(IntelligentCompareText::tr("Confidence"), QString::number(*side.confidence.value01, 'f', 2));
        // Checked apart from the numeric confidence, since either can be present without the
        // other.
        if (!side.confidence.levelId.isEmpty())
            lines << QStringLiteral("%1: %2").arg(IntelligentCompareText::tr("Confidence level"), esc(side.confidence.levelId));
        if (side.referenceStatus)
            lines << QStringLiteral("%1: %2").arg(IntelligentCompareText::tr("Reference status"),
                                                  esc(referenceTargetStatusName(*side.referenceStatus)));
        return lines.join(QStringLiteral("<br>"));
    };
    const QString sideA = QStringLiteral("<h3>%1</h3><p>%2</p>").arg(IntelligentCompareText::tr("Recipe A explanation"),
                                                                       sideHtml(row.recipeA, m_report.recipeAName));
    const QString sideB = QStringLiteral("<h3>%1</h3><p>%2</p>").arg(IntelligentCompareText::tr("Recipe B explanation"),
                                                                       sideHtml(row.recipeB, m_report.recipeBName));

    // Falls back to the id when there is no table, the id is not in it, or its name is blank, so
    // no contribution appears without a label.
    const auto nameOf = [this](const QString &id) {
        const QString name = m_names ? m_names->value(id) : QString();
        return name.trimmed().isEmpty() ? id : name;
    };
    const auto column = [&](const QString &name, bool available, double coverage, const QList<ContributionRow> &rows) {
        QString html = QStringLiteral("<b>%1</b><br>").arg(esc(name));
        // Returns before the coverage line, so that a coverage number is not displayed for
        // evidence that does not exist.
        if (!available)
            return html + IntelligentCompareText::tr("No contribution evidence.");
        html += QStringLiteral("%1: %2<br>").arg(IntelligentCompareText::tr("Coverage"), QString::number(coverage, 'f', 2));
        for (const ContributionRow &entry : rows) {
            // The share is preferred because it compares across recipes: 0.256 is printed as
            // "25.6%". Without a share the raw value appears with six significant digits and no
            // percent sign.
            const QString amount = entry.magnitudeShare ? QString::number(*entry.magnitudeShare * 100.0, 'f', 1)
                                                              + QLatin1Char('%')
                                                        : QString::number(entry.value, 'g', 6);
            html += QStringLiteral("• %1 — %2<br>").arg(esc(nameOf(entry.key)), amount);
        }
        return html;
    };
    // The arg call applies only to the opening literal. The columns are concatenated afterwards,
    // so the percent signs in their amounts and names are never scanned for placeholders.
    const QString contributions =
        QStringLiteral("<p><i>%1</i></p><table width='100%'><tr><td valign='top' width='50%'>")
            .arg(IntelligentCompareText::tr("Side-by-side contribution composition. This view does not claim causal delta attribution unless "
                    "the report derives deltas."))
        + column(m_report.recipeAName, row.contributionAvailableA, row.contributionCoverageA01, row.contributionsA)
        + QStringLiteral("</td><td valign='top' width='50%'>")
        + column(m_report.recipeBName, row.contributionAvailableB, row.contributionCoverageB01, row.contributionsB)
        + QStringLiteral("</td></tr></table>");

    // Distinguishes three cases: a dominant factor is printed with its severity and followed by
    // the list of findings; findings without a dominant one give the list alone; with neither, a
    // sentence says there is no evidence.
    const auto factorHtml = [](const QString &name, const std::optional<LimitingFactorFinding> &dominant,
                               const QList<LimitingFactorFinding> &findings) {
        QString html = QStringLiteral("<h4>%1</h4>").arg(esc(name));
        if (dominant) {
            html += QStringLiteral("<p>%1: <code>%2</code> (%3)</p>")
                        .arg(IntelligentCompareText::tr("Dominant"), esc(dominant->factorId))
                        .arg(dominant->severity);
        } else if (findings.isEmpty()) {
            return html + QStringLiteral("<p>%1</p>").arg(IntelligentCompareText::tr("No limiting-factor evidence."));
        }
        for (const LimitingFactorFinding &finding : findings)
            html += QStringLiteral("• <code>%1</code><br>").arg(esc(finding.factorId));
        return html;
    };
    const IntelligentCompareLimitingFactorComparison &factors = row.limitingFactors;
    const QString limiting =
        QStringLiteral("<p>%1: <b>%2</b></p>")
            .arg(IntelligentCompareText::tr("Relation"), esc(IntelligentCompare::limitingFactorRelationKey(factors.relation)))
        + factorHtml(m_report.recipeAName, factors.recipeAFinding, factors.recipeAFindings)
        + factorHtml(m_report.recipeBName, factors.recipeBFinding, factors.recipeBFindings);

    // Reads as comparable over aligned: 7 of 9 properties appear as "7 / 9". These counts cover
    // the whole report, while the limitation added below belongs to the selected row.
    QString quality = QStringLiteral("<p>%1: %2 / %3</p>")
                          .arg(IntelligentCompareText::tr("Comparable properties"))
                          .arg(m_report.comparablePropertyCount)
                          .arg(m_report.totalAlignedPropertyCount);
    // The same summary that IntelligentCompareCoverageSummary uses as its headline, so both places
    // agree for one report.
    quality += QStringLiteral("<p>%1</p>").arg(esc(IntelligentCompare::coverageText(m_report).summary));
    if (!row.difference.notComparableReasonId.isEmpty())
        quality += QStringLiteral("<p>%1: %2</p>").arg(IntelligentCompareText::tr("Row limitation"), esc(row.difference.notComparableReasonId));

    // Assigned in tab order. The loop below reads one entry per browser with at(), so the list
    // must have at least as many entries as there are tabs.
    m_html = {comparison, sideA, sideB, contributions, limiting, quality};
    for (int i = 0; i < m_browsers.size(); ++i)
        m_browsers.at(i)->setHtml(m_html.at(i));
}
