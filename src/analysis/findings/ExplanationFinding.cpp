/*
 * Turns the results of the guided balance, reference profile and ingredient synergy analyses into
 * findings of one shape, and renders findings as text. Builders store untranslated source texts
 * with the source system's name and named parameters; rendering later picks the translation by
 * that name and fills placeholders from the parameters. The names, source texts and parameter keys
 * therefore bind both halves: changing one on the building side alone can leave a text
 * untranslated or a placeholder unfilled.
 */
#include "analysis/findings/ExplanationFinding.h"

#include "core/GuidedReasonText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString translatedOrSource(const char *context, const QString &source)
{
    if (source.isEmpty())
        return {};
    const QString text = QCoreApplication::translate(context, source.toUtf8().constData());
    return text.isEmpty() ? source : text;
}

// A source system not named here, "reference_profile" included, is looked up in
// "RecipeExplanation", the context its builder marks its texts with.
QString renderKey(const QString &key, const ExplanationFinding &finding)
{
    if (key.isEmpty())
        return {};
    QString translated;
    if (finding.sourceSystem == QLatin1String("guided_balance"))
        translated = translatedOrSource("GuidedBalanceEngine", key);
    else if (finding.sourceSystem == QLatin1String("guided_candidate"))
        translated = guidedReasonText(key);
    else if (finding.sourceSystem == QLatin1String("ingredient_synergy"))
        translated = ExplanationFindings::synergyText(key);
    else
        translated = ExplanationFindings::explanationText(key);
    // Arguments are filled after translation, because the lookup needs the source text with its
    // placeholders intact and a translation may order them differently.
    const QString filled = ExplanationFinding::fillArguments(translated, finding.parameters);
    return filled.isEmpty() ? key : filled;
}

} // namespace

ExplanationFindingText ExplanationFinding::renderText(const ExplanationFinding &finding)
{
    return {renderKey(finding.titleKey, finding), renderKey(finding.detailKey, finding)};
}

QString ExplanationFinding::fillArguments(QString text, const QMap<QString, QVariant> &parameters)
{
    // A filled value is part of the text from then on, so later names are replaced inside it too:
    // with a = "%{b}" and b = "x", the text "%{a}" becomes "%{b}" and then "x".
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it) {
        const QString placeholder = QStringLiteral("%{") + it.key() + QLatin1Char('}');
        if (text.contains(placeholder))
            text.replace(placeholder, it.value().toString());
    }
    // An argument's number sets its turn, not its marker: "%2 of %5" with arg1 = 3 and arg2 = 7
    // reads "3 of 7". An absent argument uses up no marker, so arg2 alone fills "%1".
    for (int n = 1; n <= 9; ++n) {
        const auto it = parameters.constFind(QStringLiteral("arg%1").arg(n));
        if (it == parameters.constEnd())
            continue;
        // QString::arg warns and changes nothing when no marker is left.
        static const QRegularExpression marker(QStringLiteral("%L?[1-9]"));
        if (text.contains(marker))
            text = text.arg(it.value().toString());
    }
    return text;
}

namespace ExplanationFindings {

QString synergyText(const QString &source)
{
    return translatedOrSource("IngredientSynergy", source);
}

QString explanationText(const QString &source)
{
    return translatedOrSource("RecipeExplanation", source);
}

QString domainKeyword(FindingDomain domain)
{
    return findingDomainKeyword(static_cast<int>(domain));
}

FindingDomain domainForBalanceKey(const QString &key)
{
    enum Test { StartsWith, Equals, Contains };
    struct Rule
    {
        Test test;
        const char *text;
        FindingDomain domain;
    };
    // The order decides overlapping keys. "attraction_cold_oil_heavy" has to stand before the
    // "attraction_" prefix to reach Solubility, and "oil_without_soluble" before "oil_". A key
    // such as "protein_binder" is Protein because that prefix is tried before the "binder" search.
    // Matching is case-sensitive.
    static constexpr Rule rules[] = {
        {StartsWith, "protein_", FindingDomain::Protein},
        {StartsWith, "nutrition_", FindingDomain::Protein},
        {Equals, "strength_marine_protein", FindingDomain::Protein},
        {Equals, "strength_protein_diversity", FindingDomain::Protein},
        {StartsWith, "binder_", FindingDomain::Binding},
        {Contains, "binder", FindingDomain::Binding},
        {StartsWith, "structure_", FindingDomain::Structure},
        {Equals, "strength_cold_soluble", FindingDomain::Structure},
        {StartsWith, "soluble_", FindingDomain::Solubility},
        {Contains, "solubility", FindingDomain::Solubility},
        {Equals, "oil_without_soluble", FindingDomain::Solubility},
        {Equals, "attraction_cold_oil_heavy", FindingDomain::Solubility},
        {Equals, "strength_soluble_attraction", FindingDomain::Solubility},
        {StartsWith, "attraction_", FindingDomain::Attraction},
        {Equals, "strength_warm_energy", FindingDomain::Attraction},
        {StartsWith, "shelf_", FindingDomain::ShelfLife},
        {Contains, "preservation", FindingDomain::ShelfLife},
        {Equals, "strength_shelf_compatible", FindingDomain::ShelfLife},
        {StartsWith, "flavour_", FindingDomain::Attraction},
        {Equals, "strength_flavour_present", FindingDomain::Attraction},
        {StartsWith, "hydro_", FindingDomain::Taxonomy},
        {StartsWith, "concentration_", FindingDomain::Taxonomy},
        {StartsWith, "oil_", FindingDomain::Oil},
    };
    for (const Rule &rule : rules) {
        const QLatin1String text(rule.text);
        const bool match = rule.test == StartsWith ? key.startsWith(text)
            : rule.test == Equals                  ? key == text
                                                   : key.contains(text);
        if (match)
            return rule.domain;
    }
    return FindingDomain::General;
}

ExplanationFinding fromGuidedBalance(const GuidedBalanceFinding &balance, int weight)
{
    ExplanationFinding f;
    const QString &key = balance.id;
    const FindingDomain domain = domainForBalanceKey(key);
    f.domain = static_cast<int>(domain);
    // The key is lower-cased for the id alone; domain matching, the prefix tests and subjectKey
    // use it as given.
    f.findingId = QStringLiteral("guided_balance.%1.%2").arg(domainKeyword(domain), key.toLower());
    // A code outside 1..4, such as 7, ends as severity 0 and, unless the key marks a strength, as
    // kind Neutral.
    f.severity = (balance.severity >= 1 && balance.severity <= 4) ? balance.severity : 0;
    // The prefix wins over the severity: a "strength_" key with severity 2 becomes a Strength
    // finding but keeps the 2.
    if (key.startsWith(QLatin1String("strength_")))
        f.kind = static_cast<int>(ExplanationFindingKind::Strength);
    else if (balance.severity == 1)
        f.kind = static_cast<int>(ExplanationFindingKind::MinorIssue);
    else if (balance.severity == 2)
        f.kind = static_cast<int>(ExplanationFindingKind::Issue);
    else if (balance.severity == 3 || balance.severity == 4)
        f.kind = static_cast<int>(ExplanationFindingKind::MajorIssue);
    else
        f.kind = static_cast<int>(ExplanationFindingKind::Neutral);
    f.titleKey = balance.title;
    f.detailKey = balance.detail;
    f.sourceSystem = QStringLiteral("guided_balance");
    f.subjectKey = key;
    f.weight = weight;
    f.parameters.insert(QStringLiteral("action"), balance.adviceKind);
    static const QString concentration = QStringLiteral("concentration_");
    // "concentration_abc" puts "ABC" into the third subject list; a key that ends at the
    // underscore adds nothing.
    if (key.startsWith(concentration)) {
        const QString cls = key.mid(concentration.size()).toUpper();
        if (!cls.isEmpty())
            f.subjectLists[2].append(cls);
    }
    return f;
}

QList<ExplanationFinding> fromGuidedBalanceResult(const GuidedBalanceResult &result)
{
    QList<ExplanationFinding> out;
    const int n = static_cast<int>(result.findings.size());
    for (int i = 0; i < n; ++i)
        out.append(fromGuidedBalance(result.findings.at(i), n - i));
    return out;
}

QList<ExplanationFinding> fromReferenceProfile(const ReferenceProfileOutcome &outcome)
{
    QList<ExplanationFinding> out;
    // An outcome without a profile id yields nothing, even when its lists or count are filled.
    if (outcome.profileId.isEmpty())
        return out;
    auto propertyFinding = [&outcome](const QString &propertyId) {
        ExplanationFinding f;
        f.parameters.insert(QStringLiteral("property_id"), propertyId);
        f.parameters.insert(QStringLiteral("profile_id"), outcome.profileId);
        f.sourceSystem = QStringLiteral("reference_profile");
        f.subjectKey = propertyId;
        return f;
    };
    int matchWeight = 80;
    for (const QString &propertyId : outcome.matchedPropertyIds) {
        if (out.size() >= 3)
            break;
        // Matches share one finding id and are told apart by subjectKey and the property_id
        // parameter; their weights fall 80, 79, 78 and so keep the incoming order.
        ExplanationFinding f = propertyFinding(propertyId);
        f.findingId = QStringLiteral("reference_profile.property_match");
        f.kind = static_cast<int>(ExplanationFindingKind::Strength);
        // The macro leaves the literal unchanged and marks it for extraction; its context must be
        // the one explanationText uses, or the translation is not found.
        f.titleKey = QStringLiteral(QT_TRANSLATE_NOOP("RecipeExplanation", "Reference profile property matches"));
        f.detailKey =
            QStringLiteral(QT_TRANSLATE_NOOP("RecipeExplanation", "A profile target property is within the desired band."));
        f.weight = matchWeight--;
        out.append(f);
    }
    for (const QString &propertyId : outcome.deviationPropertyIds) {
        // The cap counts the matches already in the list: after one match up to five deviations
        // fit, after three only three.
        if (out.size() >= 6)
            break;
        ExplanationFinding f = propertyFinding(propertyId);
        f.findingId = QStringLiteral("reference_profile.property_deviation");
        f.severity = 2;
        f.kind = static_cast<int>(ExplanationFindingKind::Issue);
        f.titleKey = QStringLiteral(QT_TRANSLATE_NOOP("RecipeExplanation", "Reference profile property deviation"));
        f.detailKey =
            QStringLiteral(QT_TRANSLATE_NOOP("RecipeExplanation", "A profile target property is outside the desired band."));
        // Deviations weigh the same as each other and more than any match, though they stand after
        // the matches in the list.
        f.weight = 90;
        out.append(f);
    }
    // Added after both caps, so the list can reach seven. One count covers the properties that
    // could not be compared, so no subjectKey is set.
    if (outcome.notComparableCount > 0) {
        ExplanationFinding f;
        f.findingId = QStringLiteral("reference_profile.missing_data");
        f.severity = 1;
        f.kind = static_cast<int>(ExplanationFindingKind::Neutral);
        f.titleKey = QStringLiteral(QT_TRANSLATE_NOOP("RecipeExplanation", "Reference profile missing data"));
        f.detailKey = QStringLiteral(
            QT_TRANSLATE_NOOP("RecipeExplanation", "One or more profile target properties could not be compared."));
        f.parameters.insert(QStringLiteral("count"), outcome.notComparableCount);
        f.parameters.insert(QStringLiteral("profile_id"), outcome.profileId);
        f.sourceSystem = QStringLiteral("reference_profile");
        f.weight = 40;
        out.append(f);
    }
    return out;
}

QList<ExplanationFinding> fromIngredientSynergy(const QList<IngredientSynergyEntry> &entries)
{
    QList<ExplanationFinding> out;
    out.reserve(entries.size());
    for (const IngredientSynergyEntry &entry : entries) {
        ExplanationFinding f;
        // Dots separate the parts of a finding id, so those inside the record id become
        // underscores: "Salt.Yeast" gives "salt_yeast". The copy is needed because replace changes
        // the string in place and the entry is const.
        const QString idKey = QString(entry.recordId).replace(QLatin1Char('.'), QLatin1Char('_')).toLower();
        // Type 1 is the conflict; every other value is treated as positive and keeps the default
        // severity 0.
        if (entry.type == 1) {
            f.findingId = QStringLiteral("ingredient_synergy.conflict.") + idKey;
            f.severity = 2;
            f.kind = static_cast<int>(ExplanationFindingKind::MajorIssue);
        } else {
            f.findingId = QStringLiteral("ingredient_synergy.positive.") + idKey;
            f.kind = static_cast<int>(ExplanationFindingKind::Strength);
        }
        f.domain = static_cast<int>(FindingDomain::Synergy);
        f.titleKey = entry.explanationKey;
        f.detailKey = entry.explanationKey;
        f.parameters = entry.parameters;
        // The position carries the meaning: ingredients, categories, others, tags. Index 2 is also
        // where fromGuidedBalance puts a concentration class.
        f.subjectLists = {entry.ingredientIds, entry.categoryIds, entry.otherIds, entry.tags};
        f.confidence = entry.confidence;
        f.weight = entry.weight;
        f.sourceSystem = QStringLiteral("ingredient_synergy");
        f.subjectKey = entry.recordId;
        out.append(f);
    }
    return out;
}

} // namespace ExplanationFindings
