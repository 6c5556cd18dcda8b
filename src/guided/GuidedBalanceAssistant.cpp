/*
 * Turns balance findings into ingredient suggestions and shows both as an HTML panel.
 * buildSuggestions() asks guidedBalanceAdviceTarget() which categories and tags to look for, then
 * walks the candidates of GuidedCandidateEngine and keeps those that candidateMatches() lets
 * through. The result is stored under cacheKey(), so a later request with the same key skips the
 * candidate run. renderHtml() computes no suggestions itself: it reads them from the `expanded`
 * hash, which the caller has to fill under the finding ids beforehand.
 */
#include "guided/GuidedBalanceAssistant.h"

#include "analysis/findings/ExplanationFinding.h"
#include "catalog/IngredientNameLocalizer.h"
#include "guided/GuidedBalanceEngine.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace {

// Escapes <, >, & and double quotes. The quotes matter because renderHtml() also places a finding
// id inside an href attribute.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// True at the first entry found in the set. An empty list gives false, so a target without tags to
// avoid refuses nothing through this test.
bool anyOf(const QSet<QString> &set, const QStringList &list)
{
    for (const QString &entry : list) {
        if (set.contains(entry))
            return true;
    }
    return false;
}

} // namespace

// Maps the advice kind to search lists. In candidateMatches() one hit in one of the three wanted
// lists is enough, so adding an entry widens the search and does not narrow it. Kind 0 gives empty
// lists, and buildSuggestions() stops on it.
GuidedBalanceAdviceTarget guidedBalanceAdviceTarget(const GuidedBalanceFinding &finding,
                                                    const GuidedBalanceResult &result,
                                                    const GuidedBuilderContext &context)
{
    using K = GuidedBalanceAdviceKind;
    GuidedBalanceAdviceTarget t;
    qint32 kind = finding.adviceKind;
    // A finding that carries no kind gets one from its id, so a result that was not filled through
    // addFinding() still leads to advice.
    if (kind == 0)
        kind = qint32(GuidedBalanceEngine::adviceKindForId(finding.id));
    t.adviceKind = kind;
    if (kind == 0)
        return t;
    auto list = [](std::initializer_list<const char *> ids) {
        QStringList out;
        for (const char *id : ids)
            out << QString::fromLatin1(id);
        return out;
    };
    // The id test brings protein_missing here even if the finding carries another non-zero kind.
    if (kind == qint32(K::Protein) || finding.id == QLatin1String("protein_missing")) {
        t.primaryCategories = list({"MARINE", "MILK", "PLANT_PROTEIN"});
        t.secondaryCategories = list({"FISHMEAL", "CASEIN", "WHEY"});
        t.tags = list({"HIGH_PROTEIN"});
    } else if (kind == qint32(K::Binder)) {
        t.primaryCategories = list({"BINDER"});
        t.secondaryCategories = list({"EGG_BINDER", "CASEIN", "WHEAT_GLUTEN"});
        t.tags = list({"BINDER"});
    } else if (kind == qint32(K::HookbaitStructure)) {
        t.primaryCategories = list({"HOOKBAIT_TECH"});
        t.secondaryCategories = list({"HOOKBAIT_HARDENER", "BUOYANCY_AID"});
        t.tags = list({"BUOYANT", "BINDER"});
    } else if (kind == qint32(K::Preservation)) {
        t.primaryCategories = list({"ADDITIVE"});
        t.secondaryCategories = list({"PRESERVATIVE_ADDITIVE"});
        t.tags = list({"PRESERVATIVE"});
    } else if (kind == qint32(K::Attraction) || kind == qint32(K::SolubleAttraction)) {
        t.primaryCategories = list({"LIQUID_FOOD", "MARINE"});
        t.secondaryCategories = list({"HYDROLYSATE_LIQUID", "MARINE_HYDROLYSATE", "YEAST_LIQUID"});
        t.tags = list({"SOLUBLE", "HYDROLYSED", "NATURAL_ATTRACTOR"});
        // Since one matching tag is enough, COLD_WATER lets further candidates in during the cold
        // season; it does not restrict the others.
        if (context.season == GuidedSeason::Cold)
            t.tags << QStringLiteral("COLD_WATER");
        // Avoided categories are tested before wanted ones, so a FISH_OIL candidate is refused
        // even when its primary category is MARINE, which this target asks for.
        t.avoidSecondaryCategories = list({"FISH_OIL"});
    } else if (kind == qint32(K::Flavour)) {
        // Other ids of this kind leave all lists empty, and candidateMatches() then goes by the
        // Eligible status alone.
        if (finding.id == QLatin1String("flavour_missing")) {
            t.primaryCategories = list({"FLAVOUR"});
            t.secondaryCategories = list({"LIQUID_FLAVOUR", "POWDER_FLAVOUR"});
        }
    } else if (kind == qint32(K::FlavourConcentration)) {
        t.primaryCategories = list({"FLAVOUR"});
        t.secondaryCategories = list({"LIQUID_FLAVOUR"});
        t.avoidSecondaryCategories = list({"POWDER_FLAVOUR", "DRY_FLAVOUR"});
        t.replaceRatherThanAdd = true;
        // Both labels stay in the source language here. The macro marks them for the translation
        // tools, and buildSuggestions() translates them with tr().
        t.replaceFromLabel = QStringLiteral(QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Powdered flavour class"));
        t.replaceToLabel = QStringLiteral(QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Liquid flavour class"));
    } else if (kind == qint32(K::Concentration)) {
        QString c;
        // The category follows a prefix of 14 characters in lower case:
        // concentration_marine_hydrolysate gives MARINE_HYDROLYSATE. The id hydro_tag_heavy has no
        // such part, so the dominant category of the result is used for it.
        if (finding.id.startsWith(QLatin1String("concentration_")))
            c = finding.id.mid(14).toUpper();
        if (c.isEmpty())
            c = result.dominantSecondaryCategory;
        // MARINE_HYDROLYSATE and HYDROLYSATE_LIQUID both land here. Avoiding the HYDROLYSED tag as
        // well keeps out hydrolysed candidates from other categories, which the avoided category
        // set below would not catch.
        if (c.contains(QLatin1String("HYDROLYSATE"))) {
            t.secondaryCategories = list({"FISHMEAL", "YEAST_LIQUID", "CSL"});
            t.tags = list({"NATURAL_ATTRACTOR"});
            t.avoidTags = list({"HYDROLYSED"});
        } else if (c.contains(QLatin1String("BIRDFOOD"))) {
            t.secondaryCategories = list({"SEMOLINA", "FISHMEAL", "CASEIN"});
        } else {
            t.secondaryCategories = list({"FISHMEAL", "CASEIN", "HYDROLYSATE_LIQUID"});
            t.tags = list({"SOLUBLE"});
        }
        // The category can still be empty if the result has no dominant one. candidateMatches()
        // skips an empty entry, so candidates without a secondary category are not refused by it.
        t.avoidSecondaryCategories = QStringList{c};
    }
    // The lists above have at most three entries, which is the default limit, so this takes effect
    // once a list grows or the limit shrinks. It cuts from the end, so the entries that matter
    // most belong at the front.
    while (t.secondaryCategories.size() > t.maxSecondaryCategories)
        t.secondaryCategories.removeLast();
    return t;
}

// Refusals come first: the Excluded status, then avoided categories, then avoided tags. A
// candidate that passes them needs one hit among primary category, secondary category and tags.
bool GuidedBalanceAssistant::candidateMatches(const GuidedCandidate &c, const GuidedBalanceAdviceTarget &t)
{
    if (c.status == GuidedCandidateStatus::Excluded)
        return false;
    for (const QString &avoid : t.avoidSecondaryCategories) {
        if (!avoid.isEmpty() && c.secondaryCategory == avoid)
            return false;
    }
    if (anyOf(c.matchedTags, t.avoidTags))
        return false;
    // With nothing to look for, the status decides and must be Eligible. A target with lists is
    // wider in this respect, as it accepts each status except Excluded.
    if (t.primaryCategories.isEmpty() && t.secondaryCategories.isEmpty() && t.tags.isEmpty())
        return c.status == GuidedCandidateStatus::Eligible;
    return t.primaryCategories.contains(c.primaryCategory) || t.secondaryCategories.contains(c.secondaryCategory)
           || anyOf(c.matchedTags, t.tags);
}

// An id without a row, such as SEMOLINA, comes back unchanged and then appears in the panel as it
// is.
QString GuidedBalanceAssistant::categoryGroupLabel(const QString &id)
{
    // The static table is built once and so holds untranslated texts. tr() runs at each lookup,
    // which lets a language change take effect.
    static const QList<QPair<const char *, const char *>> rows{
        {"HYDROLYSATE_LIQUID", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Soluble Liquids")},
        {"MARINE_HYDROLYSATE", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Marine Hydrolysates")},
        {"YEAST_LIQUID", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Liquid Yeast Attractors")},
        {"FISHMEAL", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Fishmeal Sources")},
        {"CASEIN", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Casein Binders")},
        {"WHEY", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Whey Proteins")},
        {"EGG_BINDER", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Egg Binders")},
        {"WHEAT_GLUTEN", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Gluten Binders")},
        {"PRESERVATIVE_ADDITIVE", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Preservation Additives")},
        {"LIQUID_FLAVOUR", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Liquid Flavours")},
        {"POWDER_FLAVOUR", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Powdered Flavours")},
        {"CSL", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "CSL / Liquid Foods")},
        {"NATURAL_ATTRACTOR", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Natural Attractors")},
        {"", QT_TRANSLATE_NOOP("GuidedBalanceAssistant", "Natural Attractors")},
    };
    for (const auto &row : rows) {
        if (id == QLatin1String(row.first))
            return tr(row.second);
    }
    return id;
}

QByteArray GuidedBalanceAssistant::selectionFingerprint(const QList<qint32> &selection)
{
    // Sorting a copy makes the order of selection irrelevant: 7, 2 and 2, 7 give the same hash.
    // Duplicates stay and the size is written first, so 2, 2, 7 gives a different one.
    QList<qint32> sorted = selection;
    std::sort(sorted.begin(), sorted.end());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A fixed stream version keeps the byte layout, and with it the hash, the same under later
        // Qt releases.
        out.setVersion(QDataStream::Qt_6_0);
        out << qint32(sorted.size());
        for (qint32 index : sorted)
            out << index;
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QString GuidedBalanceAssistant::cacheKey(const QString &findingId, const GuidedBuilderContext &context,
                                         const QList<qint32> &selection, const QSet<QString> &alreadySuggested)
{
    // A QSet has no fixed iteration order. Without sorting, equal sets could give different keys
    // and miss the cache.
    QStringList suggested(alreadySuggested.begin(), alreadySuggested.end());
    std::sort(suggested.begin(), suggested.end());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        // QDataStream writes a length before each string, byte array and list, so neighbouring
        // values cannot run together and form the same bytes for different inputs.
        out << findingId << context.fingerprint() << selectionFingerprint(selection) << suggested;
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

GuidedBalanceSuggestionCache &GuidedBalanceAssistant::suggestionCache()
{
    // Created at the first call and kept until the process ends. Callers get the shared hash
    // itself, so what buildSuggestions() inserts through this reference is there for later calls.
    static GuidedBalanceSuggestionCache cache;
    return cache;
}

// Entries hold names and reasons as finished text, and cacheKey() takes no display language. After
// a language change this call is what makes the texts be built again.
void GuidedBalanceAssistant::clearSuggestionCache()
{
    suggestionCache().clear();
}

// An unknown key gives a default suggestion with empty lists. A caller that must tell this from a
// real empty answer has to test the key first, as renderHtml() does.
GuidedBalanceSuggestion GuidedBalanceAssistant::suggestionFor(const QHash<QString, GuidedBalanceSuggestion> &hash,
                                                              const QString &key)
{
    return hash.value(key);
}

// Fills the fields that depend on the target, then returns early for a finding without advice or
// with a cached answer; the candidate run comes last. Ingredients keep the order of the candidate
// engine, so the first fitting ones are taken.
GuidedBalanceSuggestion GuidedBalanceAssistant::buildSuggestions(
    GuidedBalanceSuggestionCache &cache, const GuidedBalanceFinding &finding, const GuidedBalanceResult &result,
    const GuidedBuilderContext &context, const QList<qint32> &selection, const IngredientCatalog &catalog,
    const DisplayLanguage &language, const QSet<QString> &inStockIds, const QSet<QString> &alreadySuggested, const QDateTime &now)
{
    GuidedBalanceSuggestion suggestion;
    suggestion.findingId = finding.id;
    const GuidedBalanceAdviceTarget target = guidedBalanceAdviceTarget(finding, result, context);
    suggestion.adviceKind = target.adviceKind;
    suggestion.replaceRatherThanAdd = target.replaceRatherThanAdd;
    if (!target.replaceFromLabel.isEmpty())
        suggestion.replaceFromLabel = tr(target.replaceFromLabel.toUtf8().constData());
    if (!target.replaceToLabel.isEmpty())
        suggestion.replaceToLabel = tr(target.replaceToLabel.toUtf8().constData());
    if (target.adviceKind == 0)
        return suggestion;
    const QString key = cacheKey(finding.id, context, selection, alreadySuggested);
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        // The flag is set on a copy, so the stored entry keeps fromCache at false.
        GuidedBalanceSuggestion cached = *found;
        cached.fromCache = true;
        return cached;
    }
    for (const QString &category : target.secondaryCategories) {
        if (suggestion.recommendedCategories.size() >= target.maxSecondaryCategories)
            break;
        const QString label = categoryGroupLabel(category);
        // Labels are compared instead of ids, because two ids can share one label.
        if (!suggestion.recommendedCategories.contains(label))
            suggestion.recommendedCategories << label;
    }
    const GuidedCandidateResult candidates =
        GuidedCandidateEngine::instance().buildCandidates(context, catalog, inStockIds, now);
    // The selection holds catalog indexes while candidates are compared by id. Indexes outside the
    // catalog are passed over.
    QSet<QString> selectedIds;
    for (qint32 index : selection) {
        if (index >= 0 && index < catalog.size())
            selectedIds.insert(catalog.at(index).id);
    }
    for (const GuidedCandidate &c : candidates.candidates) {
        if (suggestion.ingredients.size() >= target.maxIngredients)
            break;
        // A skipped candidate does not use up a place, so the loop goes on until the limit is
        // reached or the candidates end.
        if (c.ingredientId.isEmpty() || selectedIds.contains(c.ingredientId) || alreadySuggested.contains(c.ingredientId)
            || !candidateMatches(c, target))
            continue;
        GuidedBalanceSuggestedIngredient item;
        item.ingredientId = c.ingredientId;
        item.catalogIndex = c.catalogIndex;
        item.available = c.available;
        item.favourite = c.favourite;
        if (c.catalogIndex >= 0 && c.catalogIndex < catalog.size())
            item.name = IngredientNameLocalizer::displayName(catalog.at(c.catalogIndex), language);
        // The engine returns one block of text. Lines that start with a bullet are the reasons and
        // the others are dropped. A bullet with a space loses two characters, a bullet without one
        // loses a single character.
        const QStringList lines = GuidedCandidateEngine::recommendedBecause(item.name, c.reasonKeys).split(QLatin1Char('\n'));
        for (const QString &raw : lines) {
            const QString line = raw.trimmed();
            QString reason;
            if (line.startsWith(QStringLiteral("\u2022 ")))
                reason = line.mid(2);
            else if (line.startsWith(QChar(0x2022)))
                reason = line.mid(1).trimmed();
            if (!reason.isEmpty() && !item.reasons.contains(reason) && item.reasons.size() < 5)
                item.reasons << reason;
        }
        suggestion.ingredients << item;
    }
    suggestion.fromCache = false;
    // An answer without ingredients is stored too, so a fruitless search is not repeated for the
    // same key.
    cache.insert(key, suggestion);
    return suggestion;
}

QString GuidedBalanceAssistant::renderHtml(const GuidedBalanceResult &result,
                                           const QHash<QString, GuidedBalanceSuggestion> &expanded)
{
    // Literal texts through tr(), so that the translation files carry them.
    QString html = QStringLiteral("<h3>") + esc(GuidedBalanceEngine::tr("Recipe Balance")) + QStringLiteral("</h3>");
    // evaluate() reports an empty selection as a single finding, which this hint replaces. With
    // two or more findings the list is shown even at a count of zero.
    if (result.selectedCount == 0 && result.findings.size() <= 1) {
        return html + QStringLiteral("<p><i>")
               + esc(GuidedBalanceEngine::tr("Select reference and suggested ingredients to evaluate recipe balance."))
               + QStringLiteral("</i></p>");
    }
    html += QStringLiteral("<ul style=\"margin-top:4px;margin-bottom:4px;\">");
    const QList<ExplanationFinding> explained = ExplanationFindings::fromGuidedBalanceResult(result);
    // evaluate() sorts by falling severity, so the cut at ten drops the mildest findings.
    const qsizetype shown = std::min<qsizetype>(result.findings.size(), 10);
    for (qsizetype i = 0; i < shown; ++i) {
        const GuidedBalanceFinding &f = result.findings[i];
        QString title;
        QString detail;
        // Explanations are paired with findings by position, so both lists must keep the same
        // order. A finding past the end of the explanations falls back to its own translated text.
        if (i < explained.size()) {
            const ExplanationFindingText text = ExplanationFinding::renderText(explained[i]);
            title = text.title;
            detail = text.detail;
        } else {
            title = GuidedBalanceEngine::translate(f.title);
            detail = GuidedBalanceEngine::translate(f.detail);
        }
        // Severity 1 gets a bullet and 2 to 4 a warning sign; other values, 0 among them, get a
        // check mark.
        const QString mark = f.severity == 1                      ? QStringLiteral("\u2022")
                             : (f.severity >= 2 && f.severity <= 4) ? QStringLiteral("\u26A0")
                                                                    : QStringLiteral("\u2713");
        html += QStringLiteral("<li>") + esc(mark) + QLatin1Char(' ') + esc(title);
        if (!detail.isEmpty() && f.severity > 0)
            html += QStringLiteral("<br><span style=\"color:#666;font-size:90%;\">") + esc(detail)
                    + QStringLiteral("</span>");
        // Uses the same fallback from kind to id as guidedBalanceAdviceTarget(), so the link and
        // the advice agree.
        const bool advice = f.adviceKind != 0 || GuidedBalanceEngine::adviceKindForId(f.id) != GuidedBalanceAdviceKind::None;
        if (f.severity != 0 && advice) {
            // Presence in the hash is the open state itself. The link carries the finding id,
            // which is also the key that the caller has to add or remove.
            const bool isExpanded = expanded.contains(f.id);
            html += QStringLiteral("<br><a href=\"guided-balance:toggle:%1\">").arg(esc(f.id))
                    + esc(isExpanded ? tr("Hide suggestions") : tr("Show suggestions")) + QStringLiteral("</a>");
            if (isExpanded) {
                const GuidedBalanceSuggestion s = suggestionFor(expanded, f.id);
                html += QStringLiteral("<div style=\"margin:6px 0 8px 12px;padding:6px;border-left:2px solid #bbb;\">");
                if (s.replaceRatherThanAdd && (!s.replaceFromLabel.isEmpty() || !s.replaceToLabel.isEmpty()))
                    html += QStringLiteral("<p style=\"margin:0 0 4px 0;\"><i>")
                            + esc(tr("Consider replacing rather than adding more:")) + QStringLiteral("</i><br>")
                            + esc(s.replaceFromLabel) + QStringLiteral(" \u2192 ") + esc(s.replaceToLabel)
                            + QStringLiteral("</p>");
                if (!s.recommendedCategories.isEmpty()) {
                    html += QStringLiteral("<p style=\"margin:0 0 2px 0;\"><b>") + esc(tr("Recommended categories"))
                            + QStringLiteral("</b></p><ul style=\"margin:0 0 6px 14px;\">");
                    for (const QString &label : s.recommendedCategories)
                        html += QStringLiteral("<li>") + esc(label) + QStringLiteral("</li>");
                    html += QStringLiteral("</ul>");
                }
                if (!s.ingredients.isEmpty()) {
                    html += QStringLiteral("<p style=\"margin:0 0 2px 0;\"><b>") + esc(tr("Suggested ingredients"))
                            + QStringLiteral("</b></p>");
                    for (const GuidedBalanceSuggestedIngredient &item : s.ingredients) {
                        html += QStringLiteral("<p style=\"margin:4px 0 2px 0;\"><b>") + esc(item.name)
                                + QStringLiteral("</b>");
                        if (item.available)
                            html += QStringLiteral(" <span style=\"color:#666;\">") + esc(tr("(owned)"))
                                    + QStringLiteral("</span>");
                        if (item.favourite)
                            html += QStringLiteral(" <span style=\"color:#666;\">") + esc(tr("(favourite)"))
                                    + QStringLiteral("</span>");
                        html += QStringLiteral("</p>");
                        if (!item.reasons.isEmpty()) {
                            html += QStringLiteral("<ul style=\"margin:0 0 4px 14px;color:#555;font-size:90%;\">");
                            for (const QString &reason : item.reasons)
                                html += QStringLiteral("<li>") + esc(reason) + QStringLiteral("</li>");
                            html += QStringLiteral("</ul>");
                        }
                    }
                } else {
                    // This can appear below a list of recommended categories, since those come
                    // from the target and not from the candidates found.
                    html += QStringLiteral("<p style=\"margin:0;color:#666;\"><i>")
                            + esc(tr("No additional candidates match this advice for the current catalog and "
                                     "inventory preference."))
                            + QStringLiteral("</i></p>");
                }
                html += QStringLiteral("</div>");
            }
        }
        html += QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ul>");
}
