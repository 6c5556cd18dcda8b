/*
 * Turns a report into the full plain text and holds the wording for section titles, coverage and
 * confidence. toPlainText walks the report's own section order and looks each id up in a constant
 * table, which yields both the title and the statement type to print. appendStatements then scans
 * all statements for that type and cleans their texts before adding them. The table holds marked
 * literals, and translation happens on use, so a language change takes effect with the next call.
 */
#include "presentation/explainabilitytexts/RecipeExplainabilityText.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"

#include <QCoreApplication>
#include <QStringList>

namespace RecipeExplainability {

namespace {

using Type = RecipeExplainabilityStatementType;

// Supplies tr() in the same context that the table's QT_TRANSLATE_NOOP marks name; a mismatch
// would leave the titles untranslated.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

// Ties a section id, as used in a report's section order, to its untranslated title and to the one
// statement type printed under it.
struct Section
{
    const char *id;
    const char *title;
    Type printed;
};

// The executive summary has its own block and prints no statements here.
const Section kSections[] = {
    {"ExecutiveSummary", QT_TRANSLATE_NOOP("RecipeExplainability", "Executive summary"), Type::Summary},
    {"KeyStrengths", QT_TRANSLATE_NOOP("RecipeExplainability", "Key strengths"), Type::Strength},
    {"PrimaryLimitation", QT_TRANSLATE_NOOP("RecipeExplainability", "Primary limitation"), Type::Limitation},
    {"Strategy", QT_TRANSLATE_NOOP("RecipeExplainability", "Strategy"), Type::Strategy},
    {"CrossSystemEffects", QT_TRANSLATE_NOOP("RecipeExplainability", "Cross-system effects"), Type::CrossSystem},
    {"Interactions", QT_TRANSLATE_NOOP("RecipeExplainability", "Ingredient interactions"), Type::Interaction},
    {"Recommendations", QT_TRANSLATE_NOOP("RecipeExplainability", "Recommendations"), Type::Recommendation},
    {"TradeOffs", QT_TRANSLATE_NOOP("RecipeExplainability", "Trade-offs"), Type::TradeOff},
    {"Uncertainty", QT_TRANSLATE_NOOP("RecipeExplainability", "Uncertainty"), Type::Uncertainty},
    {"ReferenceProfile", QT_TRANSLATE_NOOP("RecipeExplainability", "Reference profile"), Type::ReferenceProfile},
};

// Ids must match exactly, case included. The pointer refers to the static table and stays valid
// for the whole run; null means an unknown id.
const Section *findSection(const QString &id)
{
    for (const Section &section : kSections) {
        if (id == QLatin1String(section.id))
            return &section;
    }
    return nullptr;
}

QString strategyList(const QList<RecipeExplainabilityStrategy> &strategies)
{
    QStringList texts;
    for (RecipeExplainabilityStrategy strategy : strategies)
        texts.append(strategyText(strategy));
    return texts.join(QStringLiteral(", "));
}

void appendStatements(QStringList &lines, const RecipeExplainabilityReport &report, Type type)
{
    for (const RecipeExplainabilityStatement &s : report.statements) {
        if (s.statementType != type)
            continue;
        const QString body = redactInternalTokens(s.body);
        // An untitled statement uses its body as heading, which makes the comparison below find
        // them equal and keeps the body from appearing twice.
        const QString heading = s.title.isEmpty() ? body : redactInternalTokens(s.title);
        lines.append(QStringLiteral("- ") + heading);
        // Compares the cleaned texts without regard to case: a title "High protein" with the body
        // "high protein" prints one line, not two.
        if (!s.body.isEmpty() && body.compare(heading, Qt::CaseInsensitive) != 0)
            lines.append(QStringLiteral("  ") + body);
    }
}

} // namespace

QString sectionTitle(const QString &sectionId)
{
    const Section *section = findSection(sectionId);
    return section ? Text::tr(section->title) : sectionId;
}

QString coverageText(const QString &coverageId)
{
    // "Unavailable" must stay at index 3, because the empty id below picks it by position.
    static const char *const kWords[] = {
        QT_TRANSLATE_NOOP("RecipeExplainability", "Complete"),
        QT_TRANSLATE_NOOP("RecipeExplainability", "Partial"),
        QT_TRANSLATE_NOOP("RecipeExplainability", "Limited"),
        QT_TRANSLATE_NOOP("RecipeExplainability", "Unavailable"),
    };
    const QString trimmed = coverageId.trimmed();
    if (trimmed.isEmpty())
        return Text::tr(kWords[3]);
    for (const char *word : kWords) {
        // An id such as " partial " is trimmed above, matches here and returns the translated
        // "Partial".
        if (trimmed.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return Text::tr(word);
    }
    return trimmed;
}

QString toPlainText(const RecipeExplainabilityReport &report)
{
    QStringList lines;
    lines.append(Text::tr("Recipe Explainability Report"));
    lines.append(Text::tr("Recipe: %1").arg(report.recipeName));
    lines.append(Text::tr("Bait type: %1").arg(baitTypeLabel(report.baitType)));
    lines.append(Text::tr("Primary strategy: %1").arg(strategyText(report.primaryStrategy)));
    if (!report.secondaryStrategies.isEmpty())
        lines.append(Text::tr("Secondary strategies: %1").arg(strategyList(report.secondaryStrategies)));
    lines.append(QString());
    lines.append(Text::tr("Executive summary"));
    lines.append(report.executiveSummary);
    lines.append(QString());
    // The order list also decides what appears: statements whose section is not listed are not
    // printed.
    for (const QString &id : report.sectionOrder) {
        // The summary has been printed above, so its id is skipped here to avoid a second block.
        if (id == QLatin1String("ExecutiveSummary"))
            continue;
        lines.append(sectionTitle(id));
        // An id without a table row still gets a heading, the id itself, but no statements. A
        // known section without matching statements likewise prints just its title.
        if (const Section *section = findSection(id))
            appendStatements(lines, report, section->printed);
        lines.append(QString());
    }
    lines.append(Text::tr("Overall confidence: %1 | Coverage: %2")
                     .arg(confidenceWord(report.overallConfidence01), coverageText(report.overallCoverageId)));
    return lines.join(QLatin1Char('\n'));
}

QString confidenceWord(double confidence01)
{
    // The tests run from the highest bound down, so each one needs just its lower limit: 0.75 is
    // "High", 0.66 "Medium" and 0.35 "Low". Negative values and NaN fail all three and end as
    // "Very low".
    if (confidence01 >= 0.75)
        return Text::tr("High");
    if (confidence01 >= 0.55)
        return Text::tr("Medium");
    if (confidence01 >= 0.35)
        return Text::tr("Low");
    return Text::tr("Very low");
}

} // namespace RecipeExplainability
