#include "analysis/insights/CompositionWarnings.h"

#include "analysis/findings/ExplanationFinding.h"
#include "analysis/insights/AnalysisLanguage.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/SynergyDatabase.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "core/KeywordMatch.h"
#include "core/SharedMemo.h"

#include <QHash>

#include <algorithm>
#include <iterator>

// The synergy notes of a full boilie analysis: the documented synergy records of
// the lines, the pairs of knowledge tags, the pair rules between ingredient
// groups and the complexes and hints. They add to the synergy score beside
// their texts; the warnings around them stay in CompositionWarnings.cpp.

using namespace RecipeInsightsService;

namespace {

/**
 * A scoring's synergy line set with its hash, taken once: both memos of
 * `writeSynergyRecords` look the set up, and hashing its texts twice cost
 * more than either look-up.
 */
struct HashedSynergyRefs
{
    QList<SynergyIngredientRef> refs;
    size_t hash = 0;

    explicit HashedSynergyRefs(const QList<SynergyIngredientRef> &lines)
        : refs(lines)
        , hash(qHash(lines))
    {
    }

    friend bool operator==(const HashedSynergyRefs &a, const HashedSynergyRefs &b)
    {
        return a.hash == b.hash && a.refs == b.refs;
    }
};

size_t qHash(const HashedSynergyRefs &key, size_t seed = 0)
{
    return qHashMulti(seed, key.hash);
}

void writeSynergyRecords(CompositionCoreState &state)
{
    const auto database = loadedSynergyDatabase();
    if (!database)
        return;
    const HashedSynergyRefs lines(state.synergyRefs);
    // The entries depend only on the lines' identities, which edits of amounts
    // and optimizer trials keep: they are remembered per database for every thread.
    static ScopedSharedMemo<std::shared_ptr<const SynergyRecordsLoader>, HashedSynergyRefs,
                            QList<IngredientSynergyEntry>>
        memo;
    state.synergyEntries = memo.get(database, lines, [&] { return database->buildEntries(state.synergyRefs); });
    // Each entry becomes an explanation finding; the note is its detail, or its
    // title without one. The notes follow from the entries and the language of
    // the texts, so they are remembered with those.
    using NotesKey = std::pair<HashedSynergyRefs, QString>;
    static ScopedSharedMemo<std::shared_ptr<const SynergyRecordsLoader>, NotesKey, QStringList> notesMemo;
    const QStringList notes
        = notesMemo.get(database, NotesKey{lines, analysisLanguage(state.config)}, [&] {
              QStringList texts;
              for (const ExplanationFinding &finding : ExplanationFindings::fromIngredientSynergy(state.synergyEntries)) {
                  const ExplanationFindingText rendered = ExplanationFinding::renderText(finding);
                  texts.append(rendered.detail.isEmpty() ? rendered.title : rendered.detail);
              }
              return texts;
          });
    for (const QString &text : notes) {
        if (state.analysisNotes.size() >= 15)
            break;
        if (!text.isEmpty() && !state.analysisNotes.contains(text))
            state.analysisNotes.append(text);
    }
}

/** The tags `writeTagSynergies` pairs, as bits (bit i: `kSynergyTags[i]`). */
constexpr const char *kSynergyTags[] = {"marine", "yeast", "hydrolysate", "protein", "milk", "birdfood", "oil", "extract"};

/**
 * Which of `kSynergyTags` the knowledge entry of `key` carries: a pure
 * function of the entry's tag text, asked for every line of every analysis,
 * so remembered for every thread.
 */
quint8 synergyTagBits(const IngredientIntelligenceMap *intelligence, const QString &key)
{
    if (!intelligence)
        return 0;
    const auto it = intelligence->constFind(key);
    if (it == intelligence->constEnd())
        return 0;
    static SharedMemo<quint8> memo;
    return memo.get(it->tags, [&] {
        const QStringList tags = entryTags(intelligence, key);
        quint8 bits = 0;
        for (int i = 0; i < int(std::size(kSynergyTags)); ++i) {
            if (tags.contains(QLatin1String(kSynergyTags[i])))
                bits |= quint8(1u << i);
        }
        return bits;
    });
}

void writeTagSynergies(CompositionCoreState &state)
{
    quint8 present = 0;
    for (const QString &key : std::as_const(state.analysedKeys))
        present |= synergyTagBits(state.intelligence, key);
    const auto has = [present](const char *tag) {
        for (int i = 0; i < int(std::size(kSynergyTags)); ++i) {
            if (qstrcmp(kSynergyTags[i], tag) == 0)
                return (present >> i & 1u) != 0;
        }
        return false;
    };
    QStringList &notes = state.analysisNotes;
    RecipeCompositionInsight &insight = state.insight;
    if (has("marine") && has("yeast"))
        addSynergyNote(notes, insight,
                       RecipeInsightsText::tr("Marine + Yeast synergy detected (enhanced amino attraction)"), 0.04);
    if (has("marine") && has("hydrolysate"))
        addSynergyNote(notes, insight,
                       RecipeInsightsText::tr("Marine + Hydrolysate synergy detected (feeding trigger boost)"), 0.05);
    if (has("protein") && has("milk"))
        addSynergyNote(notes, insight, RecipeInsightsText::tr("Milk protein synergy improves digestibility"), 0.03);
    if (has("birdfood") && has("oil"))
        addSynergyNote(notes, insight, RecipeInsightsText::tr("Birdfood + Oil synergy improves leakage"), 0.03);
    if (has("yeast") && has("extract"))
        addSynergyNote(notes, insight, RecipeInsightsText::tr("Yeast + Extract synergy improves soluble attraction"),
                       0.04);
}

void writePairRules(CompositionCoreState &state)
{
    enum : unsigned {
        Albumin = 1u << 0,
        Semolina = 1u << 1,
        Fishmeal = 1u << 2,
        Birdfood = 1u << 3,
        Mussel = 1u << 4,
        // "oil" and "soluble" are looked for as words, so "boilie_base_mix" is no
        // oil and "insoluble_fibre" no soluble.
        Oil = 1u << 5,
        Soluble = 1u << 6,
    };
    // A pure keyword classification of a key, asked for every line of every
    // analysis: remembered for every thread.
    static SharedMemo<unsigned> memo;
    const auto classify = [](const QString &key) {
        return memo.get(key, [&key] {
            unsigned f = 0;
            if (key == QLatin1String("egg_albumin"))
                f |= Albumin;
            if (key == QLatin1String("semolina"))
                f |= Semolina;
            if (key.contains(QLatin1String("fishmeal")))
                f |= Fishmeal;
            if (key.contains(QLatin1String("birdfood")))
                f |= Birdfood;
            if (key.contains(QLatin1String("mussel")))
                f |= Mussel;
            if (containsWord(key, u"oil"))
                f |= Oil;
            if (containsWordStart(key, u"soluble"))
                f |= Soluble;
            return f;
        });
    };

    // Every rule needs both keys of a pair to carry a flag: each key is
    // classified once and only flagged keys are paired, in their order, so
    // the texts come out as a walk over all pairs would write them.
    RecipeCompositionInsight &insight = state.insight;
    const QStringList &keys = state.analysedKeys;
    QList<qsizetype> flagged;
    QList<unsigned> flags;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (const unsigned f = classify(keys.at(i))) {
            flagged.append(i);
            flags.append(f);
        }
    }
    for (qsizetype x = 0; x < flagged.size(); ++x) {
        for (qsizetype y = x + 1; y < flagged.size(); ++y) {
            const unsigned fa = flags.at(x);
            const unsigned fb = flags.at(y);
            const auto either = [fa, fb](unsigned first, unsigned second) {
                return ((fa & first) && (fb & second)) || ((fb & first) && (fa & second));
            };
            const QString &a = keys.at(flagged.at(x));
            const QString &b = keys.at(flagged.at(y));

            if (either(Albumin, Fishmeal))
                insight.ingredientConflicts.append(
                    RecipeInsightsText::tr("Egg albumin combined with fishmeal may produce overly hard boilies"));
            if (either(Oil, Semolina))
                insight.ingredientConflicts.append(
                    RecipeInsightsText::tr("High oil ingredients with starch binders may reduce leakage"));
            if (either(Birdfood, Albumin))
                insight.ingredientConflicts.append(
                    RecipeInsightsText::tr("Birdfood combined with strong binders may reduce mix openness"));
            if (either(Semolina, Albumin)) {
                if (!SynergyRecordsLoader::entriesContainPair(state.synergyEntries, a, b))
                    state.analysisNotes.append(
                        RecipeInsightsText::tr("Semolina + egg albumin strongly improves binding strength"));
                const double shareA = state.fractionMap.value(a);
                const double shareB = state.fractionMap.value(b);
                insight.synergyScore += std::min(shareA, shareB) * 0.05 + 0.02;
            }
            if (either(Fishmeal, Mussel))
                state.analysisNotes.append(RecipeInsightsText::tr("Fishmeal + GLM creates strong feeding trigger"));
            if (either(Birdfood, Soluble))
                state.analysisNotes.append(RecipeInsightsText::tr("Birdfood with solubles increases leakage"));
        }
    }
}

enum ComplexLineBit : quint8
{
    kFishmealLine = 1,
    kYeastExtractLine = 2,
    kHydrolysateLine = 4,
    kLiverLine = 8,
    kBirdfoodLine = 16,
};

/**
 * The five key and name tests of `writeComplexesAndHints` for one line, as
 * bits: pure functions of the analysed key and the line's name, asked for
 * every line of every analysis, so remembered for every thread.
 */
quint8 complexLineBits(const QString &key, const QString &name)
{
    static SharedMemo<quint8, std::pair<QString, QString>> memo;
    return memo.get({key, name}, [&] {
        const QString lower = name.toLower();
        quint8 bits = 0;
        if (RecipeInsightsService::isFishmealLine(key, lower))
            bits |= kFishmealLine;
        if (RecipeInsightsService::isYeastExtractLine(key, lower))
            bits |= kYeastExtractLine;
        if (RecipeInsightsService::isHydrolysateLine(key, lower))
            bits |= kHydrolysateLine;
        if (RecipeInsightsService::isLiverLine(key, lower))
            bits |= kLiverLine;
        if (RecipeInsightsService::isBirdfoodLine(key, lower))
            bits |= kBirdfoodLine;
        return bits;
    });
}

void writeComplexesAndHints(CompositionCoreState &state)
{
    // Each analysed key is paired with the merged line it came from, so a
    // merged recipe never pairs a key with another ingredient's name.
    bool anyFishmeal = false;
    bool anyYeastExtract = false;
    bool anyHydrolysate = false;
    bool anyLiver = false;
    bool anyBirdfood = false;
    bool anyOilTag = false;
    bool anyBirdfoodTag = false;
    const qsizetype count = std::min(state.analysedKeys.size(), state.lines.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString &key = state.analysedKeys.at(i);
        const quint8 bits = complexLineBits(key, state.lines.at(i).line.name);
        anyFishmeal = anyFishmeal || (bits & kFishmealLine);
        anyYeastExtract = anyYeastExtract || (bits & kYeastExtractLine);
        anyHydrolysate = anyHydrolysate || (bits & kHydrolysateLine);
        anyLiver = anyLiver || (bits & kLiverLine);
        anyBirdfood = anyBirdfood || (bits & kBirdfoodLine);
        const QStringList tags = entryTags(state.intelligence, key);
        anyOilTag = anyOilTag || tags.contains(QLatin1String("oil"));
        anyBirdfoodTag = anyBirdfoodTag || tags.contains(QLatin1String("birdfood"));
    }

    QStringList &notes = state.analysisNotes;
    RecipeCompositionInsight &insight = state.insight;
    double m = std::min({state.marineWeight, state.krillWeight, state.hydrolysateWeight});
    if (m > 0.05) {
        notes.append(RecipeInsightsText::tr("Marine Amino Complex detected (fishmeal + krill + hydrolysates)"));
        insight.synergyScore += m * 0.08 + 0.04;
    }
    m = std::min(state.yeastWeight, state.hydrolysateWeight);
    if (m > 0.03) {
        notes.append(RecipeInsightsText::tr("Soluble Amino Trigger Complex detected (yeast + hydrolysates)"));
        insight.synergyScore += m * 0.06 + 0.03;
    }
    m = std::min(state.marineWeight, state.milkWeight);
    if (m > 0.05) {
        notes.append(RecipeInsightsText::tr("Digestibility Complex detected (marine proteins + milk proteins)"));
        insight.synergyScore += m * 0.05 + 0.03;
    }
    if (anyYeastExtract && anyHydrolysate && anyLiver) {
        notes.append(RecipeInsightsText::tr("Soluble Trigger Complex detected (yeast + hydrolysate + liver)"));
        insight.synergyScore += 0.05;
    }
    if (anyBirdfood && anyOilTag && state.solubilityScore > 0.35) {
        notes.append(RecipeInsightsText::tr("Energy Leakage Complex detected (birdfood + oil + soluble ingredients)"));
        insight.synergyScore += 0.04;
    }
    if (anyFishmeal && state.milkWeight > 0.1) {
        notes.append(RecipeInsightsText::tr("Digestibility Complex detected (marine proteins + milk proteins)"));
        insight.synergyScore += 0.04;
    }

    const bool anySolubleTrigger = anyLiver || anyYeastExtract || anyHydrolysate;
    if (anyFishmeal && !anyYeastExtract)
        notes.append(RecipeInsightsText::tr("Fishmeal works well with yeast extract to boost soluble attraction"));
    if (anyFishmeal && !anyHydrolysate)
        notes.append(RecipeInsightsText::tr(
            "Fishmeal mixes often benefit from hydrolysates such as liver powder or fish hydrolysate"));
    if (anyBirdfoodTag && !anySolubleTrigger)
        notes.append(
            RecipeInsightsText::tr("Birdfood mixes benefit from soluble triggers such as yeast extract or liver powder"));
}

} // namespace

namespace RecipeInsightsService {

void addSynergyNote(QStringList &notes, RecipeCompositionInsight &insight, const QString &text, double weight)
{
    if (notes.size() < 20)
        notes.append(text);
    insight.synergyScore += weight;
}

void writeSynergiesAndComplexes(CompositionCoreState &state)
{
    writeSynergyRecords(state);
    writeTagSynergies(state);
    writePairRules(state);
    writeComplexesAndHints(state);
}

} // namespace RecipeInsightsService
