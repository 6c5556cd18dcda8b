/*
 * Turns a finished decomposition into display texts, and those into an HTML fragment. present()
 * does the formatting: it picks the coverage figure, folds surplus rows into "Other" rows and
 * collects notes and residual lines. summaryHtml() builds on it and adds markup and escaping.
 * Results that are influence-only or not available leave both early with little more than the
 * class text. Everything is derived from the arguments, the current translation and the locale.
 */
#include "analysis/metrics/PropertyContribution.h"

#include <QLocale>

namespace {

/** Numbers of the presentation follow the user's locale. */
QString fixed(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

constexpr double kCoverageEps = 1e-6;

// Ordinary rows lack this attribute; the lookup then gives an invalid variant, which converts to
// false.
bool isOther(const ContributionRow &row)
{
    return row.attributes.value(QStringLiteral("is_other")).toBool();
}

QString coverageText(const PropertyContributionResult &result, bool *incomplete)
{
    double m = result.coverage01;
    const ContributionCoverageSummary &summary = result.coverageSummary;
    bool shown = false;
    if (m + kCoverageEps < 1.0) {
        // The weight measure replaces the term measure wherever it was computed. If a cap residual
        // lowered the term coverage but every line has data, the text reads 100 % and the flag
        // stays false.
        if (summary.computed)
            m = summary.coverage01;
        shown = true;
    } else if (summary.computed && summary.unavailable > 0) {
        m = summary.coverage01;
        shown = true;
    }
    *incomplete = shown && m + kCoverageEps < 1.0;
    if (!shown)
        return QString();
    return PropertyContribution::tr("Coverage") + QStringLiteral(": ") + fixed(m * 100.0, 0)
           + QLatin1Char('%');
}

} // namespace

QString PropertyContribution::propertyLabel(const QString &propertyId)
{
    if (propertyId == QLatin1String("cost"))
        return tr("Cost");
    if (propertyId == QLatin1String("protein"))
        return tr("Protein");
    if (propertyId == QLatin1String("oil"))
        return tr("Oil / fat");
    if (propertyId == QLatin1String("amino"))
        return tr("Amino");
    if (propertyId == QLatin1String("liquid_contribution"))
        return tr("Liquid contribution");
    return propertyId;
}

QString PropertyContribution::classLabel(DecompositionClass decompositionClass)
{
    switch (decompositionClass) {
    case DecompositionClass::Exact:
        return tr("Exact decomposition");
    case DecompositionClass::Partial:
        return tr("Partial decomposition");
    case DecompositionClass::InfluenceOnly:
        return tr("Influence only");
    // Takes NotAvailable and also a number outside the enumeration.
    default:
        return tr("Not available");
    }
}

QString PropertyContribution::percentText(const std::optional<double> &share)
{
    if (!share)
        return QString();
    return fixed(*share * 100.0, 1) + QLatin1Char('%');
}

// A share stays absent unless at least one row has it, so "unknown" does not turn into 0 %. The
// direction is taken from the caller and not derived from the summed value.
ContributionRow PropertyContribution::otherBucket(const QList<ContributionRow> &rows, ContributionDirection direction)
{
    ContributionRow other;
    other.direction = direction;
    for (const ContributionRow &row : rows) {
        other.amount += row.amount;
        other.value += row.value;
        if (row.signedShare)
            other.signedShare = other.signedShare.value_or(0.0) + *row.signedShare;
        if (row.magnitudeShare)
            other.magnitudeShare = other.magnitudeShare.value_or(0.0) + *row.magnitudeShare;
    }
    other.status = 0;
    // Stored untranslated as data; present() goes by the flag below and supplies the translated
    // word itself.
    other.attributes.insert(QStringLiteral("display_label"), QStringLiteral("Other"));
    other.attributes.insert(QStringLiteral("is_other"), true);
    return other;
}

// The result can be longer than the limit by up to three rows. With limit 3, four positive rows
// and one negative, three positives are kept and two "Other" rows follow, one for each direction.
QList<ContributionRow> PropertyContribution::foldRows(const QList<ContributionRow> &rows, int limit)
{
    // The input is returned in its own order here; sorting happens only on the folding path.
    if (limit < 1 || rows.size() <= limit)
        return rows;
    QList<ContributionRow> byDirection[3];
    for (const ContributionRow &row : rows) {
        switch (row.direction) {
        case ContributionDirection::Positive:
            byDirection[0].append(row);
            break;
        case ContributionDirection::Negative:
            byDirection[1].append(row);
            break;
        default:
            byDirection[2].append(row);
            break;
        }
    }
    QList<ContributionRow> kept;
    QList<ContributionRow> overflow[3];
    for (int d = 0; d < 3; ++d) {
        // Puts the largest magnitudes first, so the smallest of a direction are folded. Positive
        // rows still take their places before any negative one: with limit 2 and values 5, 1 and
        // -9, the rows 5 and 1 stay and -9 is folded.
        sortRows(byDirection[d]);
        for (const ContributionRow &row : std::as_const(byDirection[d])) {
            if (kept.size() < limit)
                kept.append(row);
            else
                overflow[d].append(row);
        }
    }
    const ContributionDirection directions[3] = {ContributionDirection::Positive, ContributionDirection::Negative,
                                                 ContributionDirection::Neutral};
    for (int d = 0; d < 3; ++d) {
        if (!overflow[d].isEmpty())
            kept.append(otherBucket(overflow[d], directions[d]));
    }
    return kept;
}

PropertyContributionPresentation PropertyContribution::present(const PropertyContributionResult &result,
                                                               const QMap<QString, QString> &names, int limit)
{
    PropertyContributionPresentation p;
    p.label = propertyLabel(result.propertyId);
    p.classText = classLabel(result.decompositionClass);
    if (result.decompositionClass == DecompositionClass::InfluenceOnly
        || result.decompositionClass == DecompositionClass::NotAvailable) {
        // The result's own notes are not copied on this path, and total, coverage and rows stay
        // empty.
        p.notes << p.classText;
        return p;
    }
    p.totalText = fixed(result.total, 2);

    bool incomplete = false;
    p.coverageText = coverageText(result, &incomplete);
    if (incomplete)
        p.notes << tr("Incomplete data");

    const ContributionCoverageSummary &summary = result.coverageSummary;
    if (summary.computed && summary.eligible > 0) {
        // The property's name opens each note: after "data of" it would need a case of its own.
        p.notes << tr("%1: %2 of %3 ingredients provide data.")
                       .arg(p.label, QString::number(summary.available), QString::number(summary.eligible));
        if (summary.unavailable > 0)
            p.notes << tr("%1: no data for %2 ingredients.").arg(p.label, QString::number(summary.unavailable));
    }

    for (const ContributionRow &row : foldRows(result.rows, limit)) {
        ContributionDisplayRow display;
        display.label = isOther(row) ? tr("Other") : names.value(row.key, row.key);
        display.amountText = fixed(row.amount, 1);
        display.valueText = fixed(row.value, 2);
        // Magnitude shares are preferred because signed ones become confusing with mixed signs:
        // values 30 and -10 sum to 20, giving signed shares of 150 % and -50 %, but magnitude
        // shares of 75 % and 25 %.
        display.shareText = percentText(row.magnitudeShare ? row.magnitudeShare : row.signedShare);
        p.rows.append(display);
    }
    for (const ContributionResidual &residual : result.residuals) {
        p.residualLines << tr("Residual") + QStringLiteral(": ") + residual.id + QStringLiteral(" = ")
                               + fixed(residual.value, 2);
    }
    // These are the machine-readable ids, appended untranslated after the translated notes.
    p.notes << result.notes;
    return p;
}

// Residual lines are carried over, while amounts, notes and the class text of an available result
// do not appear in the HTML.
QString PropertyContribution::summaryHtml(const PropertyContributionResult &result,
                                          const QMap<QString, QString> &names, int limit)
{
    const PropertyContributionPresentation p = present(result, names, limit);
    if (result.decompositionClass == DecompositionClass::InfluenceOnly
        || result.decompositionClass == DecompositionClass::NotAvailable) {
        return QStringLiteral("<p><i>%1</i></p>").arg(p.classText.toHtmlEscaped());
    }
    QString html = QStringLiteral("<p><b>%1</b> — %2</p>").arg(tr("Contribution").toHtmlEscaped(), p.label.toHtmlEscaped());
    html += QStringLiteral("<p>%1: %2</p>").arg(tr("Top contributors").toHtmlEscaped(), p.totalText.toHtmlEscaped());
    if (!p.coverageText.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(p.coverageText.toHtmlEscaped());
    html += QStringLiteral("<ul>");
    for (const ContributionDisplayRow &row : p.rows) {
        // All four texts go into one arg() call, which substitutes in a single pass; with chained
        // calls a "%2" inside an ingredient name would be taken for a placeholder.
        html += QStringLiteral("<li>%1 — %2 (%3 %4)</li>")
                    .arg(row.label.toHtmlEscaped(), row.valueText.toHtmlEscaped(), tr("Share").toHtmlEscaped(),
                         row.shareText.toHtmlEscaped());
    }
    html += QStringLiteral("</ul>");
    for (const QString &line : p.residualLines)
        html += QStringLiteral("<p style=\"color:#666;\">%1</p>").arg(line.toHtmlEscaped());
    return html;
}
