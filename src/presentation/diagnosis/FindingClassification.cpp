/*
 * Sorts the analysis' free English sentences by testing them against fixed phrase families. One
 * pass over a sentence gives a bit mask of its families, which is remembered per text, and the
 * small match functions each read one bit of it. Severity, category, title and advice come from
 * chains of such tests in which the first hit decides, so the order of the tests is part of the
 * result. Finding codes are compared or searched beside the text, and the last function merges
 * findings that share a key or a text.
 */
#include "presentation/diagnosis/FindingClassification.h"

#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "core/KeywordMatch.h"
#include "core/SharedMemo.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// Every entry matches anywhere in a text, so a short phrase also covers longer ones: "egg content"
// is found in "high egg content".
QList<Keyword> phrases(std::initializer_list<const char *> list)
{
    QList<Keyword> result;
    result.reserve(static_cast<qsizetype>(list.size()));
    for (const char *phrase : list)
        result.append({QString::fromUtf8(phrase), KeywordMatchMode::Substring});
    return result;
}

bool containsAny(const QString &text, const QList<Keyword> &list)
{
    return matchesAnyKeyword(text, list);
}

// For short phrase lists written at the call, which have no family bit. These searches are not
// remembered and run anew each time; an empty list gives false.
bool containsAny(const QString &text, std::initializer_list<const char *> list)
{
    for (const char *phrase : list) {
        if (text.contains(QLatin1String(phrase), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Supplies tr() with the translation context. Qt looks a string up by context and English source
// text, so changing either one loses its existing translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeWarningEngine)
};

/** Which phrase families a text matches, one bit each. */
enum FamilyBit : unsigned {
    SwellingBit = 1u << 0,
    EggBit = 1u << 1,
    BlockingBit = 1u << 2,
    HardnessBit = 1u << 3,
    OilAttractionBit = 1u << 4,
    WarningBit = 1u << 5,
    SolubilityBit = 1u << 6,
    StarchOilBit = 1u << 7,
    NoteBit = 1u << 8,
    MoistureBit = 1u << 9,
};

// The families are tested independently, so one text can set several bits. "high oil level with
// starch binders" gives OilAttractionBit (16), WarningBit (32) and StarchOilBit (128), together
// 176; choosing between them is left to the callers.
unsigned computeFamilies(const QString &text)
{
    // The lists are static, so they are built on the first call and reused for every later text.
    static const QList<Keyword> swelling = phrases({"mix may swell significantly during cooking",
                                                    "swell significantly during cooking", "swelling during cooking",
                                                    "may swell during cooking"});
    static const QList<Keyword> egg = phrases({"high egg content", "egg content", "rubbery bait", "dense bait"});
    static const QList<Keyword> blocking =
        phrases({"broken ingredient", "missing ingredient", "cannot calculate", "can't calculate", "invalid recipe",
                 "impossible", "no dry mix", "no ingredients", "hydration impossible", "unsafe restore"});
    static const QList<Keyword> hardness = phrases({"very hard", "signal release may take longer"});
    static const QList<Keyword> oilAttraction = phrases({"high oil level", "cold water attraction", "cold-water"});
    // Four of these phrases, such as "missing ingredient", are also in the blocking list.
    // severityFromText() asks for the blocking family first, so they come out as critical there.
    static const QList<Keyword> warning = phrases(
        {"may reduce cold water attraction", "high oil level", "high oil ingredients with starch binders",
         "may reduce leakage", "very hard", "signal release may take longer", "weak binding", "poor binding",
         "insufficient binding", "unstable structure", "cannot roll", "too sticky", "too dry", "missing ingredient",
         "broken ingredient", "invalid recipe", "cannot calculate"});
    static const QList<Keyword> solubility =
        phrases({"very soluble", "solubility", "high leakage", "very high leakage", "soluble signals",
                 "may break down too quickly", "may release quickly"});
    static const QList<Keyword> starch = phrases({"starch binder", "starch binders"});
    static const QList<Keyword> oil = phrases({"oil", "leakage"});
    static const QList<Keyword> note =
        phrases({"very soluble", "solubility", "high leakage", "very high leakage", "soluble signals",
                 "may break down too quickly", "may release quickly", "high egg content", "rubbery bait",
                 "dense bait", "internal water retention", "low drying loss", "bait retains too much water"});
    static const QList<Keyword> moisture = phrases({"high internal water retention", "low drying loss",
                                                    "bait retains too much water", "may reduce drying efficiency"});
    unsigned bits = 0;
    const auto mark = [&](FamilyBit bit, bool matched) {
        if (matched)
            bits |= bit;
    };
    mark(SwellingBit, containsAny(text, swelling));
    mark(EggBit, containsAny(text, egg));
    mark(BlockingBit, containsAny(text, blocking));
    mark(HardnessBit, containsAny(text, hardness));
    mark(OilAttractionBit, containsAny(text, oilAttraction));
    mark(WarningBit, containsAny(text, warning));
    mark(SolubilityBit, containsAny(text, solubility));
    // The one family that needs two hits: a starch phrase and an oil or leakage phrase. "starch
    // binders" alone does not set the bit.
    mark(StarchOilBit, containsAny(text, starch) && containsAny(text, oil));
    mark(NoteBit, containsAny(text, note));
    mark(MoistureBit, containsAny(text, moisture));
    return bits;
}

/**
 * The families of `text`, remembered per text: a refresh classifies the same
 * few analysis texts a dozen times each, and again after every edit.
 */
bool hasFamily(const QString &text, FamilyBit bit)
{
    // The text alone is a sufficient key because the phrase lists never change at run time and no
    // translated string enters the mask. A rule that also depended on something else would need
    // that in the key, as matchesBlockingFamily() does by joining the code to the text.
    static SharedMemo<unsigned> memo;
    return (memo.get(text, [&text] { return computeFamilies(text); }) & bit) != 0;
}

} // namespace

bool matchesSwellingFamily(const QString &text)
{
    return hasFamily(text, SwellingBit);
}

bool matchesEggFamily(const QString &code, const QString &text)
{
    return code == QLatin1String("egg_overload") || hasFamily(text, EggBit);
}

// A phrase may lie in the code, in the text or across the blank between them. With an empty code
// the remembered key is the text with a leading blank, an entry separate from that of the bare
// text.
bool matchesBlockingFamily(const QString &code, const QString &text)
{
    return hasFamily(code + QLatin1Char(' ') + text, BlockingBit);
}

bool matchesHardnessFamily(const QString &text)
{
    return hasFamily(text, HardnessBit);
}

bool matchesOilAttractionFamily(const QString &text)
{
    return hasFamily(text, OilAttractionBit);
}

bool matchesWarningFamily(const QString &text)
{
    return hasFamily(text, WarningBit);
}

bool matchesSolubilityFamily(const QString &text)
{
    return hasFamily(text, SolubilityBit);
}

bool matchesStarchOilFamily(const QString &text)
{
    return hasFamily(text, StarchOilBit);
}

bool matchesNoteFamily(const QString &text)
{
    return hasFamily(text, NoteBit);
}

bool matchesMoistureFamily(const QString &code, const QString &text)
{
    return code == QLatin1String("excess_internal_water") || code == QLatin1String("low_drying_loss")
        || hasFamily(text, MoistureBit);
}

// Tests run from the gravest family to the mildest, so a sentence with both a blocking and a note
// phrase is critical.
int severityFromText(const QString &text)
{
    if (matchesBlockingFamily(QString(), text))
        return RecipeFindingSeverity::Critical;
    if (matchesWarningFamily(text))
        return RecipeFindingSeverity::Warning;
    // The note list does not hold every phrase of the other three families: "may reduce drying
    // efficiency" is in the moisture list only, and no swelling phrase is a note phrase. Without
    // these extra tests such sentences would fall through to a warning.
    if (matchesNoteFamily(text) || matchesEggFamily(QString(), text) || matchesMoistureFamily(QString(), text)
        || matchesSwellingFamily(text))
        return RecipeFindingSeverity::Note;
    // An unrecognised sentence counts as a warning, so new wording in the analysis is not played
    // down to a note.
    return RecipeFindingSeverity::Warning;
}

QString noteFamilyCategory(const QString &text, const QString &defaultCategory)
{
    if (matchesSolubilityFamily(text))
        return Text::tr("Trade-off");
    if (matchesSwellingFamily(text))
        return Text::tr("Process note");
    if (matchesEggFamily(QString(), text) || matchesMoistureFamily(QString(), text))
        return Text::tr("Finished bait note");
    // Reached by note phrases outside the families above, for example "internal water retention"
    // without "high" before it.
    if (severityFromText(text) == RecipeFindingSeverity::Note)
        return Text::tr("Review note");
    return defaultCategory;
}

// The specific families come before the general note test, which would otherwise swallow them:
// "may release quickly" is a note by severity but gets the trade-off title here.
QString tradeOffTitle(const QString &text, const QString &defaultTitle)
{
    if (matchesSolubilityFamily(text))
        return Text::tr("Trade-off");
    if (matchesSwellingFamily(text))
        return Text::tr("Cooking swelling note");
    if (matchesOilAttractionFamily(text))
        return Text::tr("Oil and attraction");
    if (matchesHardnessFamily(text))
        return Text::tr("Structure and release");
    if (matchesEggFamily(QString(), text))
        return Text::tr("High egg content");
    if (containsAny(text, {"high finished yield", "moisture-retention factor"}))
        return Text::tr("High moisture retention factor");
    // "low predicted drying loss" does not contain the moisture phrase "low drying loss", so it
    // needs a search of its own.
    if (containsAny(text, {"low predicted drying loss"}))
        return Text::tr("Low drying loss");
    if (severityFromText(text) == RecipeFindingSeverity::Note)
        return Text::tr("Review note");
    return defaultTitle;
}

// Picks the advice by family first; the severity matters only when no family matches.
QString tradeOffAdviceText(const QString &text, int severity)
{
    if (matchesSolubilityFamily(text))
        return Text::tr(
            "Test breakdown time in water and adjust soluble ingredients only if the bait breaks down faster "
            "than intended.");
    if (matchesSwellingFamily(text))
        return Text::tr("Review this during small-batch testing and adjust binders only if swelling causes handling "
                        "problems.");
    if (matchesOilAttractionFamily(text))
        return Text::tr("Review oil level for cold-water use; reducing oil or balancing it with soluble attractors may "
                        "improve release.");
    // Stands after the oil attraction test, so a sentence with "high oil level" and "starch
    // binders" gets the cold-water advice, while "high oil ingredients with starch binders"
    // arrives here.
    if (matchesStarchOilFamily(text))
        return Text::tr("Check whether starch binders and oil level match your intended leakage profile.");
    if (matchesHardnessFamily(text))
        return Text::tr(
            "Test finished bait hardness and leakage time; reduce hard binders only if release is too slow.");
    if (matchesEggFamily(QString(), text))
        return Text::tr("Review egg level only if the bait feels too rubbery or dense after testing.");
    if (matchesMoistureFamily(QString(), text))
        return Text::tr("Review the drying profile or drying time if you need lower residual moisture or a harder "
                        "finished bait.");
    // Larger numbers are milder, so this takes notes and anything milder still.
    if (severity >= RecipeFindingSeverity::Note)
        return Text::tr("Review this note during recipe testing.");
    return Text::tr("Review this warning before production.");
}

// Exact code tests use the code as given, while the word searches below use lower-cased copies
// because their contains() is case-sensitive.
QString moistureNoteTitle(const QString &code, const QString &text)
{
    const QString lowerCode = code.toLower();
    const QString lowerText = text.toLower();
    if (matchesEggFamily(code, lowerText))
        return Text::tr("High egg content");
    if (containsAny(lowerText, {"high finished yield", "moisture-retention factor"})
        || code == QLatin1String("excess_internal_water"))
        return Text::tr("High moisture retention factor");
    if (containsAny(lowerText, {"low predicted drying loss"}) || code == QLatin1String("low_drying_loss"))
        return Text::tr("Low drying loss");
    auto either = [&](const char *word) {
        return lowerText.contains(QLatin1String(word)) || lowerCode.contains(QLatin1String(word));
    };
    // Order decides for mixed input: a code with both "moisture" and "yield" in it gets the
    // moisture title.
    if (either("moisture") || code == QLatin1String("too_dry"))
        return Text::tr("Moisture warning");
    if (either("yield"))
        return Text::tr("Yield warning");
    if (either("binding"))
        return Text::tr("Binding warning");
    return Text::tr("Finished bait warning");
}

// The moisture words win over the structure words: "water_binding" is a moisture topic because
// "water" is tested before "binding".
int moistureTopicClass(const QString &code)
{
    const QString lower = code.toLower();
    if (containsAny(lower, {"moisture", "shelf", "yield", "preserv", "water", "drying", "egg"}))
        return RecipeFindingKind::Moisture;
    if (containsAny(lower, {"binding", "structure"}))
        return RecipeFindingKind::Structure;
    return RecipeFindingKind::General;
}

// " a " and "b" give "a.b", an empty base and "b" give "b", and "a" with a blank suffix gives "a",
// so no stray full stop appears at either end.
QString joinFindingKey(const QString &base, const QString &suffix)
{
    QString key = base.trimmed();
    const QString tail = suffix.trimmed();
    if (!tail.isEmpty()) {
        if (!key.isEmpty())
            key += QLatin1Char('.');
        key += tail;
    }
    return key;
}

void RecipeWarningEngine::deduplicateFindings(QList<RecipeDiagnosticFinding> &findings)
{
    QList<RecipeDiagnosticFinding> kept;
    kept.reserve(findings.size());
    // Runs parallel to `kept`: entry i is the normalised text of kept[i], so both lists must grow
    // together.
    QList<QString> keptTexts;
    keptTexts.reserve(findings.size());
    for (const RecipeDiagnosticFinding &f : std::as_const(findings)) {
        const QString text = f.text.trimmed().toLower();
        qsizetype match = -1;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            // Empty keys and empty texts never match, so two findings that lack both stay
            // separate. Comparison is with the kept findings alone; the key or text of a merged
            // repeat is not remembered.
            if ((!f.key.isEmpty() && f.key == kept.at(i).key) || (!text.isEmpty() && text == keptTexts.at(i))) {
                match = i;
                break;
            }
        }
        if (match < 0) {
            kept.append(f);
            keptTexts.append(text);
            continue;
        }
        RecipeDiagnosticFinding &k = kept[match];
        // A smaller severity class is graver. When the severity is raised, the order of the kept
        // finding stays as it was; the smaller order is taken only between equals.
        if (k.severity != RecipeFindingSeverity::Critical && severityClass(f.severity) < severityClass(k.severity))
            k.severity = f.severity;
        else if (f.severity == k.severity)
            k.order = std::min(k.order, f.order);
        if (k.title.trimmed().isEmpty() && !f.title.trimmed().isEmpty())
            k.title = f.title;
        if (k.advice.trimmed().isEmpty() && !f.advice.trimmed().isEmpty())
            k.advice = f.advice;
    }
    // The input is replaced only here because the loop still reads from it.
    findings = std::move(kept);
}
