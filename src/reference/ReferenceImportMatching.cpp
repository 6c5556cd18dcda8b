#include "reference/ReferenceImportMatching.h"

#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientReferenceOperations.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/ReferenceCodes.h"

#include <QSet>

#include <algorithm>

namespace {

QString labelOf(ReferenceImportStatus status)
{
    switch (status) {
    case ReferenceImportStatus::Empty: return QStringLiteral("empty");
    case ReferenceImportStatus::Website: return QStringLiteral("website");
    case ReferenceImportStatus::ExactCanonical: return QStringLiteral("exact_canonical");
    case ReferenceImportStatus::ExactDisplayName: return QStringLiteral("exact_display_name");
    case ReferenceImportStatus::ExactAlias: return QStringLiteral("exact_alias");
    case ReferenceImportStatus::CaseInsensitiveCanonical: return QStringLiteral("case_insensitive_canonical");
    case ReferenceImportStatus::CaseInsensitiveDisplayName: return QStringLiteral("case_insensitive_display_name");
    case ReferenceImportStatus::CaseInsensitiveAlias: return QStringLiteral("case_insensitive_alias");
    case ReferenceImportStatus::Unknown: return QStringLiteral("unknown");
    case ReferenceImportStatus::Ambiguous:
    case ReferenceImportStatus::NotEligible: break;
    }
    return {};
}

QString normalizedName(const QString &text)
{
    return text.simplified().toCaseFolded();
}

QString localizedName(const Ingredient &ingredient, const DisplayLanguage &language)
{
    return IngredientNameLocalizer::displayNameForMode(ingredient.id, ingredient.name, IngredientNameMode::Localized,
                                                       language);
}

ReferenceNameMatch foundAt(const IngredientCatalog &catalog, const QString &id, ReferenceImportStatus code)
{
    ReferenceNameMatch match;
    match.found = true;
    match.kindCode = code;
    match.kindLabel = labelOf(code);
    for (int i = 0; i < catalog.size(); ++i) {
        if (catalog.at(i).id == id) {
            match.catalogIndex = i;
            match.id = catalog.at(i).id;
            match.name = catalog.at(i).name;
            break;
        }
    }
    return match;
}

/** Decides a case-folded step: one id found, several ambiguous, none passes on (false). */
bool decideStep(const IngredientCatalog &catalog, const QList<QString> &ids, ReferenceImportStatus code,
                ReferenceNameMatch *result)
{
    if (ids.isEmpty())
        return false;
    if (ids.size() == 1) {
        *result = foundAt(catalog, ids.first(), code);
        return true;
    }
    ReferenceNameMatch match;
    match.ambiguous = true;
    match.kindCode = ReferenceImportStatus::Ambiguous;
    match.kindLabel = labelOf(code);
    for (const QString &id : ids) {
        for (const Ingredient &ingredient : catalog) {
            if (!ingredient.userAdded && ingredient.id == id) {
                match.candidates.append({ingredient.id, ingredient.name});
                break;
            }
        }
    }
    std::sort(match.candidates.begin(), match.candidates.end(),
              [](const ReferenceImportCandidate &a, const ReferenceImportCandidate &b) {
                  return a.name != b.name ? a.name < b.name : a.id < b.id;
              });
    *result = match;
    return true;
}

void appendOnce(QList<QString> &ids, QSet<QString> &seen, const QString &id)
{
    if (!seen.contains(id)) {
        seen.insert(id);
        ids.append(id);
    }
}

} // namespace

bool isReferenceImportCandidateStatus(ReferenceImportStatus status)
{
    const qint32 code = qint32(status);
    return code >= 2 && code <= 10;
}

bool isReferenceImportMatchStatus(ReferenceImportStatus status)
{
    const qint32 code = qint32(status);
    return code >= 2 && code <= 7;
}

bool ReferenceImportSummary::needsReview() const
{
    return exactMatches > 0 || caseInsensitiveMatches > 0 || aliasMatches > 0 || unknownValues > 0
           || ambiguousValues > 0 || ineligibleRows > 0;
}

void ReferenceImportMatch::checkEligibility(const Ingredient &ingredient, const QString &matchedId)
{
    eligible = false;
    eligibilityReason.clear();
    if (status == ReferenceImportStatus::Empty || status == ReferenceImportStatus::Website
        || status == ReferenceImportStatus::Ambiguous || status == ReferenceImportStatus::Unknown)
        return;
    if (!ingredient.userAdded) {
        status = ReferenceImportStatus::NotEligible;
        eligibilityReason = QStringLiteral("user_ingredient_not_eligible");
    } else if (!matchedId.isEmpty() && matchedId == ingredient.id) {
        status = ReferenceImportStatus::NotEligible;
        eligibilityReason = QStringLiteral("self_reference");
    } else if (ingredient.id.trimmed().isEmpty()) {
        status = ReferenceImportStatus::NotEligible;
        eligibilityReason = QStringLiteral("empty_user_ingredient_id");
    } else {
        eligible = true;
        alreadyAssigned = ingredient.hasReferenceAssignment
                          && ingredient.referenceAssignment.referenceIngredientId == matchedId
                          && ingredient.referenceAssignment.status == qint32(ReferenceAssignmentStatus::Active);
    }
}

bool stripProductNamePrefix(const QString &text, QString *name)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QString upper = trimmed.toUpper();
    static const QLatin1String prefixes[] = {QLatin1String("QVN AP "), QLatin1String("QVN_AP "),
                                             QLatin1String("QVN-"), QLatin1String("QVN ")};
    for (const QLatin1String prefix : prefixes) {
        if (!upper.startsWith(prefix))
            continue;
        if (trimmed.size() <= prefix.size())
            return false;
        const QString rest = trimmed.mid(prefix.size()).trimmed();
        if (rest.isEmpty())
            return false;
        if (name)
            *name = rest;
        return true;
    }
    return false;
}

ReferenceNameMatch matchReferenceName(const QString &name, const IngredientCatalog &catalog, const DisplayLanguage &language)
{
    ReferenceNameMatch result;
    result.kindLabel = labelOf(ReferenceImportStatus::Unknown);
    const QString key = name.trimmed();
    if (key.isEmpty())
        return result;

    QList<QString> localized;
    localized.reserve(catalog.size());
    for (const Ingredient &ingredient : catalog)
        localized.append(ingredient.userAdded ? QString() : localizedName(ingredient, language));

    for (const Ingredient &ingredient : catalog) {
        if (!ingredient.userAdded && ingredient.name == key)
            return foundAt(catalog, ingredient.id, ReferenceImportStatus::ExactCanonical);
    }
    for (int i = 0; i < catalog.size(); ++i) {
        if (!catalog.at(i).userAdded && localized.at(i) == key)
            return foundAt(catalog, catalog.at(i).id, ReferenceImportStatus::ExactDisplayName);
    }
    for (const Ingredient &ingredient : catalog) {
        if (!ingredient.userAdded && IngredientNameLocalizer::aliases(ingredient.id, language).contains(key))
            return foundAt(catalog, ingredient.id, ReferenceImportStatus::ExactAlias);
    }

    const QString norm = normalizedName(key);
    QList<QString> ids;
    QSet<QString> seen;
    for (const Ingredient &ingredient : catalog) {
        if (!ingredient.userAdded && !ingredient.name.trimmed().isEmpty() && normalizedName(ingredient.name) == norm)
            appendOnce(ids, seen, ingredient.id);
    }
    if (decideStep(catalog, ids, ReferenceImportStatus::CaseInsensitiveCanonical, &result))
        return result;
    for (int i = 0; i < catalog.size(); ++i) {
        const QString &display = localized.at(i);
        if (!catalog.at(i).userAdded && !display.trimmed().isEmpty() && normalizedName(display) == norm)
            appendOnce(ids, seen, catalog.at(i).id);
    }
    if (decideStep(catalog, ids, ReferenceImportStatus::CaseInsensitiveDisplayName, &result))
        return result;
    for (const Ingredient &ingredient : catalog) {
        if (ingredient.userAdded)
            continue;
        const QStringList aliases = IngredientNameLocalizer::aliases(ingredient.id, language);
        for (const QString &alias : aliases) {
            if (normalizedName(alias) == norm) {
                appendOnce(ids, seen, ingredient.id);
                break;
            }
        }
    }
    if (decideStep(catalog, ids, ReferenceImportStatus::CaseInsensitiveAlias, &result))
        return result;
    return result;
}

ReferenceImportMatch matchImportedReference(const QString &text, int catalogIndex, const Ingredient &ingredient,
                                            const IngredientCatalog &catalog, const DisplayLanguage &language)
{
    ReferenceImportMatch match;
    match.catalogIndex = catalogIndex;
    match.userIngredientId = ingredient.id;
    match.userIngredientName = ingredient.name;
    match.userIngredientIsCustom = ingredient.userAdded;
    match.rawText = text.trimmed();
    if (match.rawText.isEmpty()) {
        match.status = ReferenceImportStatus::Empty;
        match.statusText = labelOf(match.status);
        return match;
    }
    static const QLatin1String markers[] = {
        QLatin1String("https://"), QLatin1String("http://"), QLatin1String("www."),  QLatin1String(".com"),
        QLatin1String(".net"),     QLatin1String(".org"),    QLatin1String(".de"),   QLatin1String(".eu"),
        QLatin1String(".uk"),      QLatin1String(".at"),     QLatin1String(".ch"),   QLatin1String(".info"),
        QLatin1String(".shop"),    QLatin1String(".store"),  QLatin1String(".io")};
    const QString lower = match.rawText.toLower();
    bool website = std::any_of(std::begin(markers), std::end(markers),
                               [&lower](QLatin1String marker) { return lower.contains(marker); });
    QString stripped;
    if (!website && !stripProductNamePrefix(match.rawText, &stripped))
        website = true;
    if (website) {
        match.status = ReferenceImportStatus::Website;
        match.statusText = labelOf(match.status);
        return match;
    }
    match.strippedName = stripped;
    match.normalizedKey = normalizedName(stripped);
    const ReferenceNameMatch found = matchReferenceName(stripped, catalog, language);
    match.statusText = found.kindLabel;
    match.candidates = found.candidates;
    if (!found.found) {
        match.status = found.ambiguous ? ReferenceImportStatus::Ambiguous : ReferenceImportStatus::Unknown;
        match.checkEligibility(ingredient, QString());
        return match;
    }
    match.matchedIngredientId = found.id;
    match.matchedIngredientName = found.name;
    match.status = found.kindCode;
    match.checkEligibility(ingredient, found.id);
    return match;
}

ReferenceImportSummary summarizeReferenceImport(const QList<ReferenceImportMatch> &matches)
{
    ReferenceImportSummary summary;
    summary.matches = matches;
    for (const ReferenceImportMatch &match : matches) {
        switch (match.status) {
        case ReferenceImportStatus::Empty: ++summary.emptyValues; break;
        case ReferenceImportStatus::Website: ++summary.websiteValues; break;
        case ReferenceImportStatus::ExactCanonical:
        case ReferenceImportStatus::ExactDisplayName: ++summary.exactMatches; break;
        case ReferenceImportStatus::ExactAlias:
            ++summary.exactMatches;
            ++summary.aliasMatches;
            break;
        case ReferenceImportStatus::CaseInsensitiveCanonical:
        case ReferenceImportStatus::CaseInsensitiveDisplayName: ++summary.caseInsensitiveMatches; break;
        case ReferenceImportStatus::CaseInsensitiveAlias:
            ++summary.caseInsensitiveMatches;
            ++summary.aliasMatches;
            break;
        case ReferenceImportStatus::Ambiguous: ++summary.ambiguousValues; break;
        case ReferenceImportStatus::Unknown: ++summary.unknownValues; break;
        case ReferenceImportStatus::NotEligible: ++summary.ineligibleRows; break;
        }
        if (isReferenceImportMatchStatus(match.status) && match.eligible && !match.alreadyAssigned)
            ++summary.applicableAssignments;
    }
    return summary;
}

ReferenceAssignment importReferenceAssignment(const QString &userIngredientId, const Ingredient &reference,
                                              const QDateTime &nowUtc)
{
    ReferenceAssignment assignment;
    assignment.userIngredientId = userIngredientId;
    assignment.referenceIngredientId = reference.id;
    assignment.status = qint32(ReferenceAssignmentStatus::Active);
    assignment.assignmentSource = QStringLiteral("import");
    assignment.assignedUtc = referenceUtcText(nowUtc);
    assignment.modifiedUtc = assignment.assignedUtc;
    assignment.policy = defaultInheritancePolicy();
    assignment.referenceFingerprint = computeReferenceFingerprint(reference, assignment.policy);
    return assignment;
}

int applyReferenceImportMatches(const QList<ReferenceImportMatch> &matches, IngredientCatalog &catalog,
                                const QDateTime &nowUtc)
{
    int applied = 0;
    for (const ReferenceImportMatch &match : matches) {
        if (!match.eligible || match.matchedIngredientId.isEmpty())
            continue;
        if (match.catalogIndex < 0 || match.catalogIndex >= catalog.size())
            continue;
        const Ingredient *found = findIngredientById(&catalog, match.matchedIngredientId);
        if (!found)
            continue;
        const Ingredient reference = *found;
        Ingredient &user = catalog[match.catalogIndex];
        if (!user.userAdded || user.id == reference.id)
            continue;
        user.hasReferenceAssignment = true;
        user.referenceAssignment = importReferenceAssignment(user.id, reference, nowUtc);
        ++applied;
    }
    return applied;
}
