/*
 * Turns a ranked result into translated display texts and the HTML of the panel. panelHtml() calls
 * headline(), which calls severityText() for each finding it shows, and that resolves the text
 * keys through unavailableText(). The findings are shown in the order they arrive, so the result
 * must already be ranked. Rows hold plain text; escaping happens only in panelHtml(), and another
 * user of the rows must escape them itself before placing them in HTML.
 */
#include "presentation/insighttexts/LimitingFactorAnalysis.h"

#include "analysis/amino/AminoLimitingModel.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

namespace LimitingFactorAnalysis {

namespace {

// Exists only to give the free functions here a tr() with the context "LimitingFactor"; renaming
// it would detach the existing translations.
struct LimitingFactor
{
    Q_DECLARE_TR_FUNCTIONS(LimitingFactor)
};

// Info covers 0 and also any code outside the known range.
QString severityLabel(int severity)
{
    switch (severity) {
    case 1: return LimitingFactor::tr("Low");
    case 2: return LimitingFactor::tr("Medium");
    case 3: return LimitingFactor::tr("High");
    case 4: return LimitingFactor::tr("Critical");
    default: return LimitingFactor::tr("Info");
    }
}

// Limitation covers 0 and also any unknown code.
QString kindLabel(int kind)
{
    switch (kind) {
    case 1: return LimitingFactor::tr("Risk");
    case 2: return LimitingFactor::tr("Data quality limitation");
    case 3: return LimitingFactor::tr("Blocker");
    case 4: return LimitingFactor::tr("Improvement opportunity");
    case 5: return LimitingFactor::tr("Context mismatch");
    default: return LimitingFactor::tr("Limitation");
    }
}

// Adds the blank only between texts, so a detail that was empty does not start with one.
void appendSentence(QString &detail, const QString &text)
{
    if (!detail.isEmpty())
        detail += QLatin1Char(' ');
    detail += text;
}

} // namespace

// Tries the contexts in turn and takes the first real translation. A key that none of them
// translates is shown as it stands.
QString unavailableText(const QString &key)
{
    if (key.isEmpty())
        return LimitingFactor::tr("Evaluation unavailable");
    // Held in a variable so that the pointer from constData() stays valid through the loop.
    const QByteArray source = key.toUtf8();
    for (const char *context : {"LimitingFactor", "RecipeExplanation", "GuidedBalance", "IngredientSynergy"}) {
        const QString translated = QCoreApplication::translate(context, source.constData());
        // translate() hands back the source text when it finds no translation, so a result equal
        // to the key means a miss in this context.
        if (!translated.isEmpty() && translated != key)
            return translated;
    }
    return key;
}

QString sourceSystemLabel(const QString &sourceSystem)
{
    if (sourceSystem.isEmpty())
        return LimitingFactor::tr("Analysis");
    if (sourceSystem == QLatin1String("amino"))
        return LimitingFactor::tr("Amino analysis");
    if (sourceSystem == QLatin1String("guided_balance"))
        return LimitingFactor::tr("Guided Balance");
    if (sourceSystem == QLatin1String("shelf_life"))
        return LimitingFactor::tr("Shelf life");
    if (sourceSystem == QLatin1String("hydration"))
        return LimitingFactor::tr("Hydration");
    if (sourceSystem == QLatin1String("property_contribution"))
        return LimitingFactor::tr("Contribution coverage");
    if (sourceSystem == QLatin1String("ingredient_synergy"))
        return LimitingFactor::tr("Ingredient synergy");
    if (sourceSystem == QLatin1String("buoyancy"))
        return LimitingFactor::tr("Buoyancy");
    return sourceSystem;
}

// Builds the detail in a fixed order: base text, tentative note, evidence summary, confidence. The
// amino texts replace title and detail, so they must be set before anything is appended or the
// coverage wording is applied.
LimitingFactorRow severityText(const LimitingFactorFinding &finding, const LimitingFactorPanelOptions &options)
{
    LimitingFactorRow row;
    const CoverageState state = finding.evidence.state;
    // A data-quality finding is the evaluation's own result (the coverage is incomplete): it is
    // not a verdict that could not be evaluated, so it carries no such suffix.
    const bool dataQuality = finding.kind == static_cast<int>(LimitingFactorKind::DataQuality);
    QString title = unavailableText(finding.titleKey);
    row.detail = unavailableText(finding.detailKey);
    // A limiting amino acid is named: several of them are several rows, each with its own acid.
    const QString aminoGroup = finding.parameters.value(QStringLiteral("amino_group_key")).toString();
    if (!aminoGroup.isEmpty()) {
        const QString name = AminoLimitingModel::groupDisplayName(aminoGroup);
        title = LimitingFactor::tr("Limiting amino acid: %1").arg(name);
        // A ratio of 0.72 is passed on as 72; a missing ratio reads as 0. Both arguments go in
        // with one arg() call, so a percent sign in the name cannot be taken for a placeholder.
        row.detail = LimitingFactor::tr("%1 reaches %2% of the reference amino profile.")
                         .arg(name, displayNumber(100.0 * finding.parameters.value(QStringLiteral("ratio")).toDouble(), 0));
    }
    row.title = dataQuality ? title : DecisionEvidence::limitingFactorCoverageText(title, state);
    if (finding.status == QLatin1String("tentative"))
        appendSentence(row.detail, LimitingFactor::tr("Tentative finding — based on incomplete data"));
    // Complete evidence needs no remark, so only the weaker states add their summary.
    if (!dataQuality
        && (state == CoverageState::Partial || state == CoverageState::Unavailable
            || state == CoverageState::LegacyUnknown)) {
        const auto eligibility = static_cast<DecisionEligibility>(finding.eligibility);
        appendSentence(row.detail, DecisionEvidence::summaryText(finding.evidence, eligibility).label);
    }
    row.severityLabel = severityLabel(finding.severity);
    row.kindLabel = kindLabel(finding.kind);
    if (options.showSource)
        row.sourceLabel = sourceSystemLabel(finding.sourceSystem);
    // A confidence of 0.85 is added as "85%", without decimals.
    if (options.showConfidence && finding.confidence.hasValue)
        appendSentence(row.detail, QString::number(finding.confidence.value01 * 100.0, 'f', 0) + QLatin1Char('%'));
    // An empty title key was already replaced above, so this covers a coverage text that comes
    // back empty.
    if (row.title.isEmpty())
        row.title = LimitingFactor::tr("Evaluation unavailable");
    return row;
}

// Builds the rows first, because the headline repeats the title of the first one, including its
// coverage wording.
LimitingFactorHeadline headline(const LimitingFactorResult &result, const LimitingFactorPanelOptions &options)
{
    LimitingFactorHeadline out;
    if (result.findings.isEmpty()) {
        out.headline = LimitingFactor::tr("No limiting factors detected");
        return out;
    }
    // The limit is at least 1, so with findings present there is a first row for constFirst()
    // below.
    const int limit = options.maxRows > 0 ? options.maxRows : 5;
    for (const LimitingFactorFinding &finding : result.findings) {
        if (out.rows.size() >= limit)
            break;
        out.rows.append(severityText(finding, options));
    }
    out.headline = LimitingFactor::tr("Main limiting factor") + QStringLiteral(": ") + out.rows.constFirst().title;
    return out;
}

QString panelNote()
{
    return LimitingFactor::tr("A limiting factor currently constrains improvement under the QVN model. It does not automatically "
              "mean the recipe is poor, or that a high or above-target metric is a failure.");
}

// Each text is escaped on its own before the markup is put around it; escaping the joined string
// would turn the tags into visible text. Without findings only the title, if wanted, the note and
// the headline remain.
QString panelHtml(const LimitingFactorResult &result, const LimitingFactorPanelOptions &options)
{
    const LimitingFactorHeadline head = headline(result, options);
    QStringList parts;
    if (options.showTitle)
        parts.append(QStringLiteral("<b>%1</b>").arg(LimitingFactor::tr("What limits this recipe?").toHtmlEscaped()));
    // Set smaller, in the text colour: the palette's "mid" grey fell below a readable contrast on the cards.
    parts.append(QStringLiteral("<small>%1</small>").arg(panelNote().toHtmlEscaped()));
    parts.append(head.headline.toHtmlEscaped());
    // The first finding is already named in the headline, so this heading needs a second row to
    // appear.
    if (head.rows.size() > 1)
        parts.append(QStringLiteral("<i>%1</i>").arg(LimitingFactor::tr("Additional findings").toHtmlEscaped()));
    for (const LimitingFactorRow &row : head.rows) {
        QString line = row.severityLabel.toHtmlEscaped() + QStringLiteral(": ") + row.title.toHtmlEscaped();
        if (!row.detail.isEmpty())
            line += QStringLiteral(" \u2014 ") + row.detail.toHtmlEscaped();
        // The label test leaves out empty brackets.
        if (options.showSource && !row.sourceLabel.isEmpty())
            line += QStringLiteral(" [") + row.sourceLabel.toHtmlEscaped() + QLatin1Char(']');
        parts.append(line);
    }
    return parts.join(QStringLiteral("<br/>"));
}

} // namespace LimitingFactorAnalysis
