// A showcase's notes teach what the analysis beside them shows: a note that
// claims a property the analysis grades the other way misleads the user, in
// whichever language the user reads the notes.
#include "analysis/eggs/EggSystem.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/insights/EggRecommendation.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/water/HydrationModel.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/AppSettings.h"
#include "core/Vocabulary.h"
#include "analysis/water/MoistureModel.h"
#include "optimizer/BaseOptimizer.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/insights/cards/InsightsMetricCards.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include "analysis/ShowcaseFixture.h"
#include "support/FixturePaths.h"
#include "support/ShippedTranslation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QRegularExpression>
#include <QtTest>

// QTest stores each data row's values as QVariant, so `addColumn<Recipe>` and `QFETCH(Recipe,
// ...)` below need the type declared to the meta-type system first. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Recipe)

namespace {

// Eggs per kilogram a note may differ from the program's suggestion and still call its hydration normal.
constexpr double kEggTolerance = 0.5;

/** What the screens show of a recipe, each figure in the band the one band table gives it. */
struct Facts
{
    /** The grade the quality card and the recipes tab show, and its word. */
    int qualityBand = 0;
    // The English word, because the facts are taken with no translation installed. `refutation()`
    // translates it only at the moment it compares it with the band word of a number named in a
    // note.
    QString qualityWord;
    double quality = 0.0;
    /** The carp attraction card's score and band (0 Weak … 4 Exceptional). */
    int attraction = 0;
    int attractionBand = 0;
    // On a scale of 0 to 100, as the solubility is: the insight's fraction times 100. The claim
    // tables split the bands of both at the same place, 0 to 2 against 3 and 4.
    double leakage = 0.0;
    int leakageBand = 0;
    double solubility = 0.0;
    int solubilityBand = 0;
    // Kept on the scale the insight gives it, without the factor of 100 that leakage and
    // solubility get. Claims are judged by the range status next to it, and the figure itself
    // serves the failure message.
    double structure = 0.0;
    PreferredRangeStatus structureRange = PreferredRangeStatus::NotApplicable;
    // The estimator's own word for this recipe's risk, and below it the word it gives a stable
    // bait. Keeping claims compare the two, so no risk word has to be spelled out in this test.
    QString shelfRisk;
    QString shelfStable;
    // Set as soon as one line with a positive weight holds an ingredient whose record requires a
    // low pH. `hasAcid` is gathered in the same way from ingredients that lower it, and a keeping
    // claim fails when the first is set without the second.
    bool needsAcid = false;
    bool hasAcid = false;
    // Eggs per kilogram as the recipe states them, against the program's suggestion for the same
    // recipe. A hydration claim is judged by the distance between the two.
    double eggs = 0.0;
    double suggestedEggs = 0.0;
    /** The "Attraction diffusion" line's speed: 0 slow or sustained, 1 balanced, 2 fast. */
    int release = 1;
    // The text behind the line's label, quoted when a release claim fails. It stays empty when the
    // insight has no such line, and `release` then reads 1, which bears out neither a sustained
    // nor a fast claim.
    QString diffusion;
    /** The cold-water row's band (0 Poor … 3 Excellent) and whether summer stability reads "Very stable". */
    int coldWater = 0;
    bool summerStable = false;
    /** The rolling dough's verdict (`RecipeMath::doughWorkability`: its band and words) and the page's rolling notes. */
    int doughBand = -1;
    // Quoted in failure messages only; the claims are decided by `doughBand`. Its starting value
    // of -1 lies outside the bands the claims accept, so a dough that was never judged bears out
    // neither good rolling hydration nor a soft dough.
    QString doughVerdict;
    bool waterOverRecommendation = false;
    bool waterUnderRecommendation = false;
    bool hardToRoll = false;
    /** The Hardness row's word for the boiled bait. */
    QString hardness;
};

/** What a claim is about. */
enum class Figure {
    // Quality claims come in two forms, told apart by whether the claim lists bands. Attraction,
    // leakage, solubility, structure range, release and cold water need bands; the remaining
    // figures are judged by flags, words or a tolerance in `refutation()`, which doesn't read
    // their bands.
    Quality,
    Attraction,
    Leakage,
    Solubility,
    StructureRange,
    Keeping,
    Hydration,
    Release,
    ColdWater,
    WarmWater,
    RollingWater,
    WaterOverRecommendation,
    SoftDough,
    Rollable,
    Firm
};

/**
 * Words of a note that claim a graded property, and the bands of that figure
 * they allow (for the structure range, the `PreferredRangeStatus` values). A
 * quality claim without bands names its score: the claim holds when that
 * number falls in the band the recipe's score is shown in.
 */
struct Claim
{
    // Matching is case-sensitive, so a pattern spells out both cases where both count as a claim.
    // For a quality claim without bands, group 1 must capture the number; the alternatives in the
    // table use non-capturing groups, which keeps that numbering intact.
    QRegularExpression words;
    Figure figure;
    // For a figure judged by bands an empty list allows nothing, so each match of such a claim
    // would be refuted. Only a quality claim gives the empty list a meaning of its own.
    QList<int> bands;
};

// Together with `kHighOrAbove` this divides bands 0 to 4 without overlap. A leakage in band 2
// bears out "leakage stays controlled" and refutes "high leakage"; in band 3 it is the other way
// round.
const QList<int> kModerateOrBelow{0, 1, 2};
const QList<int> kHighOrAbove{3, 4};
// The exact complement of `kElite`: for any band from 0 to 4, one of "elite reference recipe" and
// "not meant to be an elite bait" holds and the other is refuted.
const QList<int> kNotElite{0, 1, 2, 3};
const QList<int> kElite{4};
const QList<int> kWithinRange{int(PreferredRangeStatus::Within)};
// Values of `Facts::release`, not score bands. The middle value 1 is in neither this list nor
// `kFastRelease`, so a balanced diffusion refutes a claim of either speed.
const QList<int> kSustainedRelease{0};
const QList<int> kFastRelease{2};
// Good and Excellent by their position in the label list in `factsOf()`. A label that list doesn't
// hold gives -1 there and so refutes the claim.
const QList<int> kGoodInColdWater{2, 3};

// Leaving out the bands is right for figures judged without them and for quality claims that name
// a number. A new phrase for a banded figure has to pass its list, or each match of it is refuted.
Claim claim(const char *pattern, Figure figure, QList<int> bands = {})
{
    // The patterns hold letters outside ASCII, as in "Mäßige Lockwirkung", so they are read as
    // UTF-8; read as Latin-1 they would not match the translated notes.
    return {QRegularExpression(QString::fromUtf8(pattern)), figure, std::move(bands)};
}

// Each attraction word stands for exactly one band, unlike the leakage and solubility phrases,
// which cover several. "Very strong attraction" on a recipe in band 2 is therefore refuted,
// although the card is only one band lower.
QList<int> attractionBand(int band)
{
    return {band};
}

/**
 * The claim phrases of every language the notes are given in. Keeping claims
 * start upper case where the same words in lower case point to another recipe
 * ("for a bait that keeps at room temperature, see …").
 */
const QMap<QString, QList<Claim>> &claimsByLanguage()
{
    // Built at the first call and shared afterwards. The lookbehind in the English strong phrase
    // keeps "Very strong attraction" from also matching as band 2, which would refute a true note.
    // One wording may feed two claims: "Balanced structure and leakage" counts for leakage and for
    // the structure range, and so does the Spanish "Estructura y exudación equilibradas". Every
    // language has to keep such pairs, because `showcaseNotesHold()` compares the number of
    // matches with the English note's.
    static const QMap<QString, QList<Claim>> table{
        {QStringLiteral("en"),
         {claim("(\\d+)-point benchmark", Figure::Quality),
          claim("elite reference recipe", Figure::Quality, kElite),
          claim("not meant to be an elite bait", Figure::Quality, kNotElite),
          claim("[Ww]eak attraction", Figure::Attraction, attractionBand(0)),
          claim("[Mm]oderate attraction", Figure::Attraction, attractionBand(1)),
          claim("(?<![Vv]ery )[Ss]trong attraction", Figure::Attraction, attractionBand(2)),
          claim("[Vv]ery strong attraction", Figure::Attraction, attractionBand(3)),
          claim("[Ee]xceptional attraction", Figure::Attraction, attractionBand(4)),
          claim("leakage stays controlled|[Bb]alanced (?:structure and )?leakage|[Cc]ontrolled leakage|"
                "feeds steadily rather than washing out",
                Figure::Leakage, kModerateOrBelow),
          claim("(?:[Hh]igh|[Ss]trong) leakage|leakage is strong", Figure::Leakage, kHighOrAbove),
          claim("soluble (?:share|layer) is kept (?:in check|restrained)", Figure::Solubility, kModerateOrBelow),
          claim("soluble share is high|soluble layer is generous", Figure::Solubility, kHighOrAbove),
          claim("[Bb]alanced structure", Figure::StructureRange, kWithinRange),
          claim("Keeps at room temperature|kept at room temperature|stored at room temperature", Figure::Keeping),
          claim("normal rolling hydration", Figure::Hydration),
          claim("[Ss]ustained release|[Ss]low release of attraction", Figure::Release, kSustainedRelease),
          claim("[Ff]ast release of attraction", Figure::Release, kFastRelease),
          claim("[Ss]uited to cold", Figure::ColdWater, kGoodInColdWater),
          claim("[Ss]uited to warm[\\w ]*water", Figure::WarmWater),
          claim("[Gg]ood rolling hydration", Figure::RollingWater),
          claim("[Mm]ore added water than the rolling recommendation", Figure::WaterOverRecommendation),
          claim("soft dough", Figure::SoftDough),
          claim("[Pp]ractical rolling structure", Figure::Rollable),
          claim("[Ff]irm, closed structure|firm, durable bait", Figure::Firm)}},
        {QStringLiteral("de"),
         {claim("Vergleichswert von (\\d+) Punkten", Figure::Quality),
          claim("Elite-Referenzrezept", Figure::Quality, kElite),
          claim("kein Elite-Köder", Figure::Quality, kNotElite),
          claim("Mäßige Lockwirkung", Figure::Attraction, attractionBand(1)),
          claim("Auslaugung kontrolliert bleibt|Ausgewogene (?:Struktur und )?Auslaugung|"
                "gleichmäßig füttert, statt auszuwaschen",
                Figure::Leakage, kModerateOrBelow),
          claim("lösliche (?:Anteil|Schicht) wird (?:im Zaum|zurückhaltend) gehalten", Figure::Solubility,
                kModerateOrBelow),
          claim("Außergewöhnliche Lockwirkung", Figure::Attraction, attractionBand(4)),
          claim("[Ss]tarke Auslaugung|Auslaugung (?:von Anfang an )?stark", Figure::Leakage, kHighOrAbove),
          claim("lösliche Anteil ist hoch|lösliche Schicht ist großzügig", Figure::Solubility, kHighOrAbove),
          claim("Ausgewogene Struktur", Figure::StructureRange, kWithinRange),
          claim("Hält sich bei Raumtemperatur|bei Raumtemperatur aufzubewahren|bei Raumtemperatur statt im "
                "Gefrierschrank zu lagern",
                Figure::Keeping),
          claim("normaler Rollfeuchte", Figure::Hydration),
          claim("[Aa]nhaltende Abgabe der Lockwirkung", Figure::Release, kSustainedRelease),
          claim("[Ss]chnelle Abgabe der Lockwirkung", Figure::Release, kFastRelease),
          claim("[Ff]ür kaltes", Figure::ColdWater, kGoodInColdWater),
          claim("warmes (?:und gemäßigtes )?Wasser", Figure::WarmWater),
          claim("[Gg]ute Rollfeuchte", Figure::RollingWater),
          claim("Mehr zugegebenes Wasser als die Rollempfehlung", Figure::WaterOverRecommendation),
          claim("weicher Teig", Figure::SoftDough),
          claim("Praktische Rollstruktur", Figure::Rollable),
          claim("Feste, geschlossene Struktur|festen, haltbaren Köder", Figure::Firm)}},
        {QStringLiteral("es"),
         {claim("referencia realista de (\\d+) puntos", Figure::Quality),
          claim("referencia élite", Figure::Quality, kElite),
          claim("Atracción moderada", Figure::Attraction, attractionBand(1)),
          claim("exudación siga controlada|Exudación equilibrada|Estructura y exudación equilibradas|"
                "alimenta de forma constante en lugar de lavarse",
                Figure::Leakage, kModerateOrBelow),
          claim("parte soluble se mantiene a raya|capa soluble se mantiene moderada", Figure::Solubility,
                kModerateOrBelow),
          claim("muy buena referencia de (\\d+) puntos", Figure::Quality),
          claim("Atracción excepcional", Figure::Attraction, attractionBand(4)),
          claim("[Ee]xudación fuerte|exudación es fuerte", Figure::Leakage, kHighOrAbove),
          claim("parte soluble es alta|capa soluble es generosa", Figure::Solubility, kHighOrAbove),
          claim("Estructura y exudación equilibradas", Figure::StructureRange, kWithinRange),
          claim("Se conserva a temperatura ambiente|guardarlo a temperatura ambiente|guardar el cebo a temperatura "
                "ambiente",
                Figure::Keeping),
          claim("hidratación de rodado normal", Figure::Hydration),
          claim("liberada de forma sostenida", Figure::Release, kSustainedRelease),
          claim("[Aa]tracción liberada deprisa", Figure::Release, kFastRelease),
          claim("aguas frías", Figure::ColdWater, kGoodInColdWater),
          claim("aguas cálidas", Figure::WarmWater),
          claim("[Bb]uena hidratación de rodado", Figure::RollingWater),
          claim("Más agua añadida de la recomendada para rodar", Figure::WaterOverRecommendation),
          claim("masa blanda", Figure::SoftDough),
          claim("Estructura práctica para rodar", Figure::Rollable),
          claim("Estructura firme y cerrada|cebo firme y duradero", Figure::Firm),
          claim("No pretende ser un cebo élite", Figure::Quality, kNotElite)}},
        {QStringLiteral("fr"),
         {claim("référence réaliste à (\\d+) points", Figure::Quality),
          claim("référence élite", Figure::Quality, kElite),
          claim("Attraction modérée", Figure::Attraction, attractionBand(1)),
          claim("diffusion reste maîtrisée|Diffusion équilibrée|Structure et diffusion équilibrées|"
                "nourrit régulièrement au lieu de se délaver",
                Figure::Leakage, kModerateOrBelow),
          claim("part soluble est tenue en bride|couche soluble reste mesurée", Figure::Solubility, kModerateOrBelow),
          claim("très bonne référence à (\\d+) points", Figure::Quality),
          claim("Attraction exceptionnelle", Figure::Attraction, attractionBand(4)),
          claim("[Ff]orte diffusion|diffusion est forte", Figure::Leakage, kHighOrAbove),
          claim("part soluble est élevée|couche soluble est généreuse", Figure::Solubility, kHighOrAbove),
          claim("Structure et diffusion équilibrées", Figure::StructureRange, kWithinRange),
          claim("Se garde à température ambiante|garder à température ambiante|stocker l'appât à température "
                "ambiante",
                Figure::Keeping),
          claim("hydratation de roulage normale", Figure::Hydration),
          claim("libérée dans la durée", Figure::Release, kSustainedRelease),
          claim("[Aa]ttraction libérée vite", Figure::Release, kFastRelease),
          claim("eaux froides", Figure::ColdWater, kGoodInColdWater),
          claim("eaux chaudes", Figure::WarmWater),
          claim("[Bb]onne hydratation de roulage", Figure::RollingWater),
          claim("Plus d'eau ajoutée que la recommandation de roulage", Figure::WaterOverRecommendation),
          claim("pâte molle", Figure::SoftDough),
          claim("Structure de roulage pratique", Figure::Rollable),
          claim("Structure ferme et serrée|appât ferme et durable", Figure::Firm),
          claim("ne prétend pas être un appât élite", Figure::Quality, kNotElite)}},
        {QStringLiteral("hr"),
         {claim("mjerilo od (\\d+) bodova", Figure::Quality),
          claim("Elitni referentni recept", Figure::Quality, kElite),
          claim("Umjerena privlačnost", Figure::Attraction, attractionBand(1)),
          claim("istjecanje ostalo kontrolirano|Uravnoteženo istjecanje|Uravnotežena struktura i istjecanje|"
                "hrani ujednačeno umjesto da se ispere",
                Figure::Leakage, kModerateOrBelow),
          claim("topljivi udio drži se pod nadzorom|Topljivi sloj ostaje suzdržan", Figure::Solubility,
                kModerateOrBelow),
          claim("Iznimna privlačnost", Figure::Attraction, attractionBand(4)),
          claim("[Ss]nažno istjecanje|istjecanje snažno", Figure::Leakage, kHighOrAbove),
          claim("[Tt]opljivi udio je visok|topljivi sloj je izdašan", Figure::Solubility, kHighOrAbove),
          claim("Uravnotežena struktura", Figure::StructureRange, kWithinRange),
          claim("Na sobnoj temperaturi drži|čuva na sobnoj temperaturi", Figure::Keeping),
          claim("uobičajenoj vlažnosti za valjanje", Figure::Hydration),
          claim("[Pp]ostojano otpuštanje privlačnosti", Figure::Release, kSustainedRelease),
          claim("[Bb]rzo otpuštanje privlačnosti", Figure::Release, kFastRelease),
          claim("[Zz]a hladnu", Figure::ColdWater, kGoodInColdWater),
          claim("[Zz]a toplu", Figure::WarmWater),
          claim("Dobra vlažnost za valjanje", Figure::RollingWater),
          claim("Više dodane vode od preporuke za valjanje", Figure::WaterOverRecommendation),
          claim("mekano tijesto", Figure::SoftDough),
          claim("Praktična struktura za valjanje", Figure::Rollable),
          claim("Čvrsta, zatvorena struktura|čvrst, izdržljiv mamac", Figure::Firm),
          claim("Nije zamišljen kao elitni mamac", Figure::Quality, kNotElite)}},
        {QStringLiteral("it"),
         {claim("riferimento realistico da (\\d+) punti", Figure::Quality),
          claim("riferimento élite", Figure::Quality, kElite),
          claim("Attrazione moderata", Figure::Attraction, attractionBand(1)),
          claim("dilavamento resti controllato|Dilavamento bilanciato|Struttura e dilavamento bilanciati|"
                "nutre con costanza invece di dilavarsi",
                Figure::Leakage, kModerateOrBelow),
          claim("quota solubile è tenuta sotto controllo|strato solubile resta contenuto", Figure::Solubility,
                kModerateOrBelow),
          claim("riferimento molto buono da (\\d+) punti", Figure::Quality),
          claim("Attrazione eccezionale", Figure::Attraction, attractionBand(4)),
          claim("[Dd]ilavamento forte|dilavamento è forte", Figure::Leakage, kHighOrAbove),
          claim("quota solubile è alta|strato solubile è generoso", Figure::Solubility, kHighOrAbove),
          claim("Struttura e dilavamento bilanciati", Figure::StructureRange, kWithinRange),
          claim("Si conserva a temperatura ambiente|conservarla a temperatura ambiente|conservare l'esca a "
                "temperatura ambiente",
                Figure::Keeping),
          claim("idratazione di rollatura normale", Figure::Hydration),
          claim("[Rr]ilascio prolungato", Figure::Release, kSustainedRelease),
          claim("[Rr]ilascio rapido dell'attrazione", Figure::Release, kFastRelease),
          claim("acque fredde", Figure::ColdWater, kGoodInColdWater),
          claim("acque calde", Figure::WarmWater),
          claim("[Bb]uona idratazione di rollatura", Figure::RollingWater),
          claim("Più acqua aggiunta di quella consigliata per la rollatura", Figure::WaterOverRecommendation),
          claim("impasto morbido", Figure::SoftDough),
          claim("Struttura pratica da rollare", Figure::Rollable),
          claim("Struttura soda e compatta|esca soda e resistente", Figure::Firm),
          claim("Non vuole essere un'esca élite", Figure::Quality, kNotElite)}},
        {QStringLiteral("nl"),
         {claim("maatstaf van (\\d+) punten", Figure::Quality),
          claim("elite-referentierecept", Figure::Quality, kElite),
          claim("Matige aantrekking", Figure::Attraction, attractionBand(1)),
          claim("uitloging beheerst blijft|Uitgebalanceerde (?:structuur en )?uitloging|"
                "gelijkmatig voert in plaats van uit te spoelen",
                Figure::Leakage, kModerateOrBelow),
          claim("oplosbare deel wordt in toom gehouden|oplosbare laag blijft terughoudend", Figure::Solubility,
                kModerateOrBelow),
          claim("Uitzonderlijke aantrekking", Figure::Attraction, attractionBand(4)),
          claim("[Ss]terke uitloging|uitloging is (?:vanaf het begin )?sterk", Figure::Leakage, kHighOrAbove),
          claim("oplosbare deel is hoog|oplosbare laag is royaal", Figure::Solubility, kHighOrAbove),
          claim("Uitgebalanceerde structuur", Figure::StructureRange, kWithinRange),
          claim("Blijft een hele campagne goed bij kamertemperatuur|bij kamertemperatuur bewaren|bij "
                "kamertemperatuur bewaard",
                Figure::Keeping),
          claim("normale rolvochtigheid", Figure::Hydration),
          claim("[Ll]angdurige afgifte", Figure::Release, kSustainedRelease),
          claim("[Ss]nelle afgifte van aantrekking", Figure::Release, kFastRelease),
          claim("koud en gematigd water", Figure::ColdWater, kGoodInColdWater),
          claim("warm en gematigd water", Figure::WarmWater),
          claim("[Gg]oede rolvochtigheid", Figure::RollingWater),
          claim("Meer toegevoegd water dan het rooladvies", Figure::WaterOverRecommendation),
          claim("zacht deeg", Figure::SoftDough),
          claim("Praktische rolstructuur", Figure::Rollable),
          claim("Stevige, gesloten structuur|stevig, duurzaam aas", Figure::Firm),
          claim("niet bedoeld als elite-aas", Figure::Quality, kNotElite)}},
        {QStringLiteral("pl"),
         {claim("wzorzec na (\\d+) punktów", Figure::Quality),
          claim("Elitarny przepis wzorcowy", Figure::Quality, kElite),
          claim("Umiarkowane wabienie", Figure::Attraction, attractionBand(1)),
          claim("wyciekały w kontrolowany sposób|Zrównoważone wyciekanie|Zrównoważona struktura i wyciekanie|"
                "karmi równomiernie, zamiast się wypłukać",
                Figure::Leakage, kModerateOrBelow),
          claim("udział składników rozpuszczalnych jest trzymany w ryzach|Warstwa rozpuszczalna jest umiarkowana",
                Figure::Solubility, kModerateOrBelow),
          claim("Wyjątkowe wabienie", Figure::Attraction, attractionBand(4)),
          claim("[Ss]ilne wyciekanie|wyciekanie jest silne", Figure::Leakage, kHighOrAbove),
          claim("[Uu]dział składników rozpuszczalnych jest wysoki|warstwa rozpuszczalna jest obfita",
                Figure::Solubility, kHighOrAbove),
          claim("Zrównoważona struktura", Figure::StructureRange, kWithinRange),
          claim("Wytrzymuje w temperaturze pokojowej|przechowywać (?:ją|przynętę) w temperaturze pokojowej",
                Figure::Keeping),
          claim("normalnym nawilżeniu do kulania", Figure::Hydration),
          claim("[Dd]ługotrwałe uwalnianie", Figure::Release, kSustainedRelease),
          claim("[Ss]zybkie uwalnianie wabienia", Figure::Release, kFastRelease),
          claim("[Dd]o wody zimnej", Figure::ColdWater, kGoodInColdWater),
          claim("wody ciepłej", Figure::WarmWater),
          claim("[Dd]obre nawilżenie do kulania", Figure::RollingWater),
          claim("Więcej dodanej wody niż zalecenie do kulania", Figure::WaterOverRecommendation),
          claim("miękkie ciasto", Figure::SoftDough),
          claim("Praktyczna struktura do kulania", Figure::Rollable),
          claim("Twarda, zwarta struktura|twardą, trwałą przynętę", Figure::Firm),
          claim("Nie ma być przynętą elitarną", Figure::Quality, kNotElite)}},
        {QStringLiteral("sl"),
         {claim("merilo (\\d+) točk", Figure::Quality),
          claim("Elitni referenčni recept", Figure::Quality, kElite),
          claim("Zmerna privlačnost", Figure::Attraction, attractionBand(1)),
          claim("izločanje ostane nadzorovano|Uravnoteženo izločanje|Uravnotežena struktura in izločanje|"
                "hrani enakomerno, namesto da bi se izprala",
                Figure::Leakage, kModerateOrBelow),
          claim("topni delež pa je držan na vajetih|Topna plast ostaja zadržana", Figure::Solubility,
                kModerateOrBelow),
          claim("Izjemna privlačnost", Figure::Attraction, attractionBand(4)),
          claim("[Mm]očno izločanje|izločanje močno", Figure::Leakage, kHighOrAbove),
          claim("[Tt]opni delež je visok|topna plast je izdatna", Figure::Solubility, kHighOrAbove),
          claim("Uravnotežena struktura", Figure::StructureRange, kWithinRange),
          claim("Pri sobni temperaturi zdrži|hrani pri sobni temperaturi", Figure::Keeping),
          claim("običajni vlažnosti za valjanje", Figure::Hydration),
          claim("[Vv]ztrajno sproščanje", Figure::Release, kSustainedRelease),
          claim("[Hh]itro sproščanje privlačnosti", Figure::Release, kFastRelease),
          claim("[Zz]a hladno", Figure::ColdWater, kGoodInColdWater),
          claim("[Zz]a toplo", Figure::WarmWater),
          claim("Dobra vlažnost za valjanje", Figure::RollingWater),
          claim("Več dodane vode od priporočila za valjanje", Figure::WaterOverRecommendation),
          claim("mehko testo", Figure::SoftDough),
          claim("Praktična struktura za valjanje", Figure::Rollable),
          claim("Čvrsta, zaprta struktura|čvrsto, obstojno vabo", Figure::Firm),
          claim("Ni mišljen kot elitna vaba", Figure::Quality, kNotElite)}},
    };
    // A constant reference to the shared table. `refutedClaims()` adds the English phrases to a
    // copy taken with `value()`, so one language's run leaves the table as it was for the next.
    return table;
}

// Empty when the band is allowed, else a sentence for the failure message. Only the band decides;
// the value is there to be read. With a value of 72, band 3 and bands 0 to 2 allowed, it gives
// "leakage 72 is in band 3".
QString bandRefutes(const char *figure, double value, int band, const QList<int> &allowed)
{
    return allowed.contains(band) ? QString()
                                  : QStringLiteral("%1 %2 is in band %3").arg(QLatin1String(figure)).arg(value).arg(band);
}

/** Why the facts refute `c` as matched by `m`; empty when they bear it out. */
QString refutation(const Claim &c, const QRegularExpressionMatch &m, const Facts &f)
{
    // Each case returns an empty string for a claim that holds and a reason for one that doesn't.
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new `Figure` without a case.
    switch (c.figure) {
    case Figure::Quality:
        // An empty list means the phrase names a score. Comparing band words instead of numbers
        // lets a note give a round figure: the claim holds while that figure and the real score
        // fall in the same band, however far apart they are within it.
        if (c.bands.isEmpty()) {
            // The number the note names, read on the scale the card reads the score on.
            // The facts are read in English; the band words are compared in the note's language.
            const QString named = RecipeQualityDisplay::bandLabel(m.captured(1).toDouble());
            // `tr` looks the English word up in the translation installed now, which is the one
            // `bandLabel` has just answered in. Comparing the stored English word directly would
            // refute true claims in the other languages.
            const QString shown = RecipeQualityDisplay::tr(qPrintable(f.qualityWord));
            return named == shown ? QString()
                                          : QStringLiteral("%1 points read %2, the score %3 is shown %4")
                                                .arg(m.captured(1), named)
                                                .arg(f.quality, 0, 'f', 1)
                                                .arg(shown);
        }
        // Phrases such as "elite reference recipe" carry no number, so here the band of the
        // recipe's own grade decides.
        return bandRefutes("quality", f.quality, f.qualityBand, c.bands);
    case Figure::Attraction:
        return bandRefutes("carp attraction", f.attraction, f.attractionBand, c.bands);
    case Figure::Leakage:
        return bandRefutes("leakage", f.leakage, f.leakageBand, c.bands);
    case Figure::Solubility:
        return bandRefutes("solubility", f.solubility, f.solubilityBand, c.bands);
    case Figure::StructureRange:
        // Judged by status rather than band, because the preferred structure depends on the bait
        // type. The starting status `NotApplicable` isn't in the allowed list, so a recipe without
        // a preferred range can't claim a balanced structure.
        return c.bands.contains(int(f.structureRange))
                   ? QString()
                   : QStringLiteral("structure %1 is outside the preferred range (status %2)")
                         .arg(f.structure)
                         .arg(int(f.structureRange));
    case Figure::Keeping:
        // Every risk word other than the one for a stable bait refutes the claim, without a
        // ranking of the words in between.
        if (f.shelfRisk != f.shelfStable)
            return QStringLiteral("the shelf estimate says '%1'").arg(f.shelfRisk);
        // Reached only when the estimate reads stable. The estimate alone doesn't settle the
        // claim: a preservative that works at low pH also needs an ingredient in the mix that
        // lowers it.
        if (f.needsAcid && !f.hasAcid)
            return QStringLiteral("a preservative that needs an acid mix, and no acidulant");
        return QString();
    case Figure::Hydration:
        // The tolerance is inclusive and works in both directions. 8 eggs against a suggested 8.5
        // still count as normal, while 8 against 8.6 is refuted.
        return std::abs(f.eggs - f.suggestedEggs) > kEggTolerance
                   ? QStringLiteral("%1 eggs where the program suggests %2").arg(f.eggs).arg(f.suggestedEggs)
                   : QString();
    case Figure::Release:
        // The coded speed decides, and the message quotes the page's own line so that a failure
        // shows what the user would read beside the note.
        return c.bands.contains(f.release) ? QString()
                                           : QStringLiteral("the attraction diffusion reads '%1'").arg(f.diffusion);
    case Figure::ColdWater:
        // The facts keep no separate score for cold water, so the band is handed in as the value
        // as well.
        return bandRefutes("cold-water suitability", f.coldWater, f.coldWater, c.bands);
    case Figure::WarmWater:
        return f.summerStable ? QString() : QStringLiteral("summer stability is not very stable");
    case Figure::RollingWater:
        // A good rolling hydration has to pass all four checks: no excess water, no shortage, no
        // warning about rolling, and a dough in band 2, the workable one. Their order only decides
        // which reason is reported when several fail.
        if (f.waterOverRecommendation)
            return QStringLiteral("the water exceeds the recommendation");
        if (f.waterUnderRecommendation)
            return QStringLiteral("the water is below the recommendation");
        if (f.hardToRoll)
            return QStringLiteral("the page says the mix may be difficult to roll");
        return f.doughBand == 2 ? QString() : QStringLiteral("the rolling dough reads '%1'").arg(f.doughVerdict);
    case Figure::WaterOverRecommendation:
        // The mirror image of the first check for `RollingWater`. A note that claims both good
        // rolling hydration and more water than recommended therefore has at least one of the two
        // refuted.
        return f.waterOverRecommendation ? QString() : QStringLiteral("the water does not exceed the recommendation");
    case Figure::SoftDough:
        // Soft or wet / sticky: wetter than a workable dough.
        return f.doughBand >= 3 ? QString() : QStringLiteral("the rolling dough reads '%1'").arg(f.doughVerdict);
    case Figure::Rollable:
        // Asks only whether the page warns about rolling. A soft dough without that warning still
        // bears out "practical rolling structure", though it would refute "good rolling
        // hydration".
        return f.hardToRoll ? QStringLiteral("the page says the mix may be difficult to roll") : QString();
    case Figure::Firm: {
        // The English words that count as firm, compared whole. Any other word refutes the claim,
        // and so does an empty one. The hardness was read before a translation was installed, so
        // these stay in English for every language.
        static const QStringList firm{QStringLiteral("Firm"), QStringLiteral("Hard"), QStringLiteral("Very Hard")};
        return firm.contains(f.hardness) ? QString() : QStringLiteral("the boiled bait reads '%1'").arg(f.hardness);
    }
    }
    // No existing figure gets here, since every case returns. A figure added without a case would
    // end here and its claims would count as borne out.
    return QString();
}

} // namespace

// Checks the built-in recipes' notes against the program's own analysis. `factsOf()` measures a
// recipe in English, `refutedClaims()` finds the claim phrases in a text and asks `refutation()`
// about each. The tests run this over today's notes in each language of the table, over stored
// earlier notes, and over recipes with one false claim planted, which shows that the check can
// fail at all.
class TestShowcaseNoteClaims : public QObject
{
    Q_OBJECT

private:
    // Loaded once in `initTestCase()` and shared by the tests. `factsOf()` takes its config,
    // catalog and ingredient intelligence from here, so it must not be called before that load,
    // for instance from a static initializer.
    ShowcaseFixture m_fixture;

    // Has to run while no translation is installed: release, summer stability, water, rolling and
    // hardness are read by matching English words of the analysis. With another language active
    // those matches would fail and leave the facts at values that refute true claims or bear out
    // false ones.
    Facts factsOf(const Recipe &recipe) const
    {
        const InsightConfig config = m_fixture.config();
        // Most of the figures below come from this one result, so a note's claims about quality,
        // attraction, leakage, release and firmness are held against the same analysis.
        const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
        Facts f;
        // The graded score is the one chosen for display for this bait type, not a raw figure of
        // the insight, because a note has to agree with what the user sees on the card.
        const QualityGrade grade = qualityGrade(BaseOptimizer::selectDisplayScore(insight, recipe.baitType),
                                                recipe.baitType, insight, RecipeMath::dryGramsOfRecipe(recipe));
        f.qualityBand = int(grade.status.band);
        f.qualityWord = grade.status.displayLabel;
        // A grade without a value reads 0.0 here. That affects the number in a message only, since
        // band and word come from the grade's own status and are not derived from this figure
        // again.
        f.quality = grade.status.value.value_or(0.0);
        f.attraction = CarpAttractionDisplay::score100(FishingPerformanceEngine::fishingScore(insight, recipe));
        // Taken from the whole-number score stored just above rather than from the unrounded one,
        // so the band and the number quoted in a message belong together.
        f.attractionBand = CarpAttractionDisplay::bandIndex(f.attraction);
        // The insight gives a fraction and the band lookup is handed the hundredfold, so 0.62 goes
        // in as 62. Passing the fraction itself would put every recipe near the bottom of the
        // scale.
        f.leakage = insight.leakageScore * 100.0;
        f.leakageBand = PropertyMetricSemantics::bandIndex(PropertyMetric::Leakage, f.leakage);
        f.solubility = insight.solubilityScore * 100.0;
        f.solubilityBand = PropertyMetricSemantics::bandIndex(PropertyMetric::Solubility, f.solubility);
        f.structure = insight.structureScore;
        // Target and preferred range both follow from the bait type, so the same structure score
        // can lie within the range for one type of bait and outside it for another.
        const PropertyTarget target = PropertyMetricSemantics::targetForBaitType(recipe.baitType);
        f.structureRange = PropertyMetricSemantics::rangeStatus(
            f.structure, PropertyMetricSemantics::preferredRange(PropertyMetric::Structure, recipe.baitType, target),
            PropertyMetric::Structure, recipe.baitType);
        // The estimate is made for an air-dried bait, so a keeping claim in a note is judged under
        // that drying profile.
        f.shelfRisk = ShelfLifeEstimator::estimate(recipe, {}, config, int(DryingProfile::AirDry)).risk;
        // Inputs with nothing set but `formulated` give the estimator's word for a stable bait. If
        // that word is ever changed, both sides of the comparison change with it and the keeping
        // claims go on working.
        f.shelfStable = ShelfLifeEstimator::estimateFromInputs([] {
                            ShelfLifeInputs stable;
                            stable.formulated = true;
                            return stable;
                        }())
                            .risk;
        const IngredientIntelligenceMap &intelligence = m_fixture.snapshot->intelligence();
        // Only ingredients that are known and really in the mix count. Written as a negated
        // comparison, the weight test also skips a value that isn't a number. An acid listed at 0
        // g thus doesn't rescue a preservative that needs one.
        for (const RecipeLine &line : recipe.items) {
            const IngredientIntelligenceEntry entry =
                IngredientIdentity::lookupIntelligence(&intelligence, line.ingredientId, line.name);
            if (!entry.isFound() || !(line.gramsPerKg > 0.0))
                continue;
            // Both flags only ever go from false to true, so one ingredient is enough for each and
            // the order of the recipe's lines makes no difference.
            f.needsAcid = f.needsAcid || entry.record->preservation.requiresLowPh;
            f.hasAcid = f.hasAcid || entry.record->preservation.phEffect == QLatin1String("lowers");
        }
        // Settings as constructed, with nothing changed. The egg suggestion and the dough verdict
        // depend on them, so both describe a user who has left the settings alone.
        const AppSettings settings;
        const EggSystemState eggSystem = RecipeMath::computeEggSystem(recipe, settings, {}, &m_fixture.catalog);
        f.eggs = recipe.eggsPerKg;
        // The suggestion is computed for the recipe as passed in, including changes a planted row
        // has made to it, while `eggs` is simply what the recipe states.
        f.suggestedEggs = EggRecommendation::compute(insight, recipe.baitType, eggSystem,
                                                     settings.effectiveEggLiquidMl(), 0)
                              .eggs;
        // The words of the page, read in English (the facts are taken before a translation is
        // installed): the lines a user sees beside the notes.
        const QString diffusionLabel = QStringLiteral("Attraction diffusion: ");
        // Cuts the label off and keeps the rest, so "Attraction diffusion: Slow" would leave
        // "Slow". The loop doesn't stop at a match; if several lines carried the label, the last
        // would count.
        for (const QString &line : insight.attractionDetails) {
            if (line.startsWith(diffusionLabel))
                f.diffusion = line.mid(diffusionLabel.size());
        }
        // The first letter is left out so that both "Sustained" and "sustained" match, while
        // "Slow" counts only at the start of the text.
        const bool sustained =
            f.diffusion.contains(QLatin1String("ustained")) || f.diffusion.startsWith(QLatin1String("Slow"));
        // Fast is tested first and wins when a text mentions both. The space in the pattern asks
        // for a word to follow: "Fast early release" gives 2, "Slow and sustained" gives 0, and a
        // text with neither, or no text, gives 1.
        f.release = f.diffusion.contains(QLatin1String("ast "), Qt::CaseInsensitive) ? 2 : sustained ? 0 : 1;
        const FishingPerformance fishing = FishingPerformanceEngine::evaluate(
            insight.solubilityScore, insight.leakageScore, insight.oilScore, insight.digestibilityScore,
            insight.bindingScore);
        // The position in the list is the band, so the order must stay from worst to best;
        // `kGoodInColdWater` counts on Good at 2 and Excellent at 3. An unknown label gives -1.
        f.coldWater = QStringList{QStringLiteral("Poor"), QStringLiteral("Limited"), QStringLiteral("Good"),
                                  QStringLiteral("Excellent")}
                          .indexOf(fishing.coldWaterLabel);
        // Compared whole, so a weaker wording such as "Stable" would not bear out a claim about
        // warm water.
        f.summerStable = BoiliePerformanceEngine::describe(insight.attractionRelease, insight.bindingScore, insight.oilScore)
                             .stability
                         == QLatin1String("Very stable");
        const DoughWorkability dough =
            RecipeMath::doughWorkability(recipe, settings, {}, &m_fixture.catalog, recipe.baitType);
        f.doughBand = dough.band;
        f.doughVerdict = dough.label;
        // The water verdicts exist here only as sentences of the page, so they are recognised by
        // their wording. If the analysis words these lines differently, the two phrases have to
        // follow, or both flags stay false and "good rolling hydration" passes too easily.
        for (const QString &line : insight.structureDetails) {
            f.waterOverRecommendation = f.waterOverRecommendation
                                        || line.startsWith(QLatin1String("Current water exceeds the recommendation"));
            f.waterUnderRecommendation = f.waterUnderRecommendation
                                         || line.contains(QLatin1String("below the settings-based rolling"));
        }
        // The absence of the warning is read as a mix that can be rolled, so this text must match
        // the analysis's wording exactly. With a different wording no rolling claim would be
        // refuted on this ground.
        f.hardToRoll = insight.performanceWarnings.contains(QStringLiteral("Mix may be difficult to roll"));
        f.hardness = insight.hardnessText;
        return f;
    }

    /**
     * The claims of `notes` (as a user of `language` reads them) that the facts
     * of `recipe` refute; `matched` counts the claims found. A note shown in
     * English where its translation is missing is read with the English phrases.
     */
    static QStringList refutedClaims(const Facts &facts, const QString &notes, const QString &language,
                                     int *matched = nullptr)
    {
        // A copy, so it can be extended. A language missing from the table gives an empty list,
        // which leaves the English phrases alone to find claims.
        QList<Claim> claims = claimsByLanguage().value(language);
        // English is left out of this step because its phrases are in the list already. Added
        // twice, each claim would be counted and reported twice, and `plantedClaimsAreRefuted()`,
        // which expects exactly one refutation, would fail.
        if (language != QLatin1String("en"))
            claims += claimsByLanguage().value(QStringLiteral("en"));
        QStringList refuted;
        for (const Claim &c : std::as_const(claims)) {
            // Goes through every occurrence, so a claim made twice in a note is counted and judged
            // twice.
            for (auto it = c.words.globalMatch(notes); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // Counted before the claim is judged, so the number covers claims that hold as
                // well as refuted ones. `showcaseNotesHold()` depends on that when it compares
                // languages.
                if (matched)
                    ++*matched;
                const QString why = refutation(c, m, facts);
                // The message opens with the matched phrase in quotes, and
                // `plantedClaimsAreRefuted()` checks that beginning. A different format here has
                // to be carried over there.
                if (!why.isEmpty())
                    refuted << QStringLiteral("'%1': %2").arg(m.captured(0), why);
            }
        }
        // Empty both when all claims hold and when no phrase matched. Only the count in `matched`
        // tells the two apart.
        return refuted;
    }

private slots:
    void initTestCase()
    {
        // When this check fails, Qt Test skips the test functions, so none of them runs on a
        // fixture that isn't loaded. The message carries the fixture's own error.
        QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    }

    void showcaseNotesHold_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("language");
        // The languages come from the phrase table itself, so a new entry there is tested with
        // every showcase without a change here. The language leads the row's name, which shows in
        // a failure which translation is concerned.
        for (const QString &language : claimsByLanguage().keys()) {
            for (const Recipe &recipe : ShowcaseRecipes())
                QTest::addRow("%s %s", qPrintable(language), qPrintable(recipe.name)) << recipe << language;
        }
    }

    void showcaseNotesHold()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, language);
        // Must come before the translation is installed on the next line, because `factsOf()`
        // recognises English words. Swapping the two would garble the facts for every language but
        // English.
        const Facts facts = factsOf(recipe);
        // Kept in a named variable so that it lives until the row has been checked; a temporary
        // would be gone before the note is read.
        const TestSupport::ScopedShippedTranslation translation(language);
        // English needs no translation and is let through. For other languages a failed load would
        // otherwise go unnoticed: the note would appear in English, the added English phrases
        // would match it, and the row would pass without having read the translation.
        QVERIFY2(language == QLatin1String("en") || translation.isLoaded(), qPrintable(language));
        // Looked up after the translation is in place, so this is the text a user of that language
        // reads. The recipe itself keeps its English notes, which the count further down uses.
        const QString shown = builtInShowcaseText(recipe.notes);
        int matched = 0;
        const QStringList refuted = refutedClaims(facts, shown, language, &matched);
        QVERIFY2(refuted.isEmpty(), qPrintable(refuted.join(QStringLiteral("; "))));
        // The phrases still find the note's claims: a table that no longer matches would hold nothing,
        // and each language's phrases find as many claims as the English ones find in the English note.
        QVERIFY2(matched > 0, qPrintable(shown.left(200)));
        // Only the count is of interest here, so the returned refutations are dropped. That also
        // makes it harmless that the translation is still installed during this call.
        int matchedInEnglish = 0;
        refutedClaims(facts, recipe.notes, QStringLiteral("en"), &matchedInEnglish);
        // If the English note yields six claims, the Polish one must yield six too. A translation
        // reworded past its phrase gives five and fails, even though no claim was refuted. A note
        // still shown in English passes, since the English phrases find its claims.
        QCOMPARE(matched, matchedInEnglish);
    }

    // Notes stored with a built-in version in an earlier wording are to be shown in today's
    // wording, whereas a user's own text on such a version stays untouched.
    void earlierNotesReadAsTodays()
    {
        QFile file(TestPaths::testDataFile(QStringLiteral("showcase/earlier_showcase_notes.json")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonArray earlier = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("notes")).toArray();
        // A file that isn't valid JSON or lacks the `notes` key gives an empty array. Without this
        // check the loop would then run over nothing and the test would pass.
        QCOMPARE(earlier.size(), 5);
        // Held in a local because the loop below keeps pointers to its elements; they stay valid
        // as long as this list lives and isn't changed.
        const QList<Recipe> showcases = ShowcaseRecipes();
        for (const QJsonValue &stored : earlier) {
            // A family file an earlier release wrote keeps these notes on the showcase's version.
            const Recipe *recipe = nullptr;
            // A stored note is assigned to its showcase by its first three words: a note starting
            // "A firm winter bait" would be looked for by "A firm winter". The last match wins, so
            // these words must differ between the showcases and stay the same when a note is
            // reworded.
            for (const Recipe &candidate : showcases) {
                if (stored.toString().startsWith(candidate.notes.section(QLatin1Char(' '), 0, 2)))
                    recipe = &candidate;
            }
            QVERIFY2(recipe, qPrintable(stored.toString().left(60)));
            // Makes sure the stored text really is an earlier one. If it equalled today's note,
            // the comparison below would hold even with nothing replaced.
            QVERIFY(stored.toString() != recipe->notes);
            RecipeVersion version;
            version.versionNote = QStringLiteral("Built-in showcase preset");
            version.name = recipe->name;
            version.notes = stored.toString();
            const QString shown = RecipeWorkbench::shownNotes(version);
            QCOMPARE(shown, recipe->notes);
            // No translation is installed in this test, so the text shown is English and is judged
            // with the English phrases.
            QVERIFY2(refutedClaims(factsOf(*recipe), shown, QStringLiteral("en")).isEmpty(), qPrintable(recipe->name));
        }
        // A user's own text on a showcase version stays as written.
        RecipeVersion edited;
        // Carries the same marker as the versions above, so the marker alone must not lead to a
        // replacement. The text even contains "moderate attraction", one of the claim phrases, but
        // is only compared for being unchanged and not judged.
        edited.versionNote = QStringLiteral("Built-in showcase preset");
        edited.notes = QStringLiteral("Rolled 5 kg for the lake; moderate attraction in the cold.");
        QCOMPARE(RecipeWorkbench::shownNotes(edited), edited.notes);
    }

    // Each row gives a recipe on which exactly one claim is false, and the beginning of the phrase
    // that must be reported. Some rows add the false line to the notes; others leave the notes
    // alone and change the recipe until a claim it already makes stops being true.
    void plantedClaimsAreRefuted_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("claim");
        // A freezer bait with no humectant or preservative.
        Recipe freezer = showcaseCreamyBirdfoodNutBoilie();
        // Starts with a capital because the phrase for keeping does; "keeps at room temperature"
        // in lower case isn't treated as a claim about this recipe.
        freezer.notes += QStringLiteral("\n- Keeps at room temperature for a whole campaign");
        QTest::addRow("room temperature for a freezer bait") << freezer << "Keeps at room temperature";
        // Sorbate with the acid taken out of the mix.
        Recipe noAcid = showcaseShelfStableKrillEggPowderBoilie();
        // The notes stay as they are, and their own "stored at room temperature" becomes the false
        // claim once the acid is gone.
        noAcid.items.removeIf([](const RecipeLine &line) { return line.ingredientId == QLatin1String("citric_acid"); });
        QTest::addRow("room temperature with sorbate and no acid") << noAcid << "stored at room temperature";
        // Two eggs more than the mix takes.
        Recipe wet = showcaseEliteBalancedFishmeal();
        // Four times the tolerance of 0.5, so the result doesn't hang on a small difference
        // between recipe and suggestion. The note's own claim of normal hydration is the one to be
        // refuted.
        wet.eggsPerKg += 2.0;
        QTest::addRow("two eggs over the suggestion") << wet << "normal rolling hydration";
        // A score named well below the band the recipe is graded in.
        Recipe benchmark = showcaseCreamyBirdfoodNutBoilie();
        // The number form of a quality claim: 30 is captured from the phrase and its band word
        // compared with the word for the recipe's real score.
        benchmark.notes += QStringLiteral("\n- A realistic 30-point benchmark");
        QTest::addRow("a score in another band") << benchmark << "30-point benchmark";
        Recipe weak = showcaseCreamyBirdfoodNutBoilie();
        weak.notes += QStringLiteral("\n- Weak attraction");
        QTest::addRow("an attraction band the card does not show") << weak << "Weak attraction";
        // The claims the earlier notes made on the recipes they were about.
        const auto withLine = [](Recipe recipe, const char *line) {
            // Works on a copy of the recipe, taken as a parameter, and adds the line in the form
            // of a further bullet of the note.
            recipe.notes += QStringLiteral("\n- ") + QString::fromUtf8(line);
            return recipe;
        };
        // The expected text is what the pattern matches, "Sustained release", not the whole
        // planted line, because the message quotes the match only.
        QTest::addRow("a sustained release where the diffusion is fast")
            << withLine(showcaseEliteBalancedFishmeal(), "Sustained release of attraction") << "Sustained release";
        // Here the pattern matches on up to "water", so the message quotes "Suited to warm and
        // moderate water". The shorter expected text is enough, as only the beginning is compared.
        QTest::addRow("warm water where summer stability is moderate")
            << withLine(showcaseEliteBalancedFishmeal(), "Suited to warm and moderate water") << "Suited to warm";
        QTest::addRow("good rolling hydration where the water exceeds the recommendation")
            << withLine(showcaseShelfStableKrillEggPowderBoilie(), "Good rolling hydration from added water")
            << "Good rolling hydration";
        QTest::addRow("a practical rolling structure where the mix may be difficult to roll")
            << withLine(showcaseEliteBalancedFishmeal(), "Practical rolling structure") << "Practical rolling structure";
        Recipe dryKrill = showcaseShelfStableKrillEggPowderBoilie();
        // Without added water the recommendation can't be exceeded by it, so the note's own
        // statement about extra water turns false. Together with the row for good rolling
        // hydration, the krill recipe covers this water claim from both sides.
        dryKrill.extraWaterMlPerKg = 0.0;
        QTest::addRow("more water than recommended once the water is gone")
            << dryKrill << "More added water than the rolling recommendation";
    }

    void plantedClaimsAreRefuted()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, claim);
        // Reads the recipe's notes directly, not through `builtInShowcaseText()`, since the
        // planted lines aren't part of a shipped note.
        const QStringList refuted = refutedClaims(factsOf(recipe), recipe.notes, QStringLiteral("en"));
        // Exactly one refutation means the planted claim was caught and the recipe's other claims
        // still hold. The size is tested first, which keeps `first()` from being called on an
        // empty list.
        QVERIFY2(refuted.size() == 1 && refuted.first().startsWith(QLatin1Char('\'') + claim),
                 qPrintable(refuted.join(QStringLiteral("; "))));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The class is defined in a
// source file, which is why the generated moc code is included right after it.
QTEST_GUILESS_MAIN(TestShowcaseNoteClaims)
#include "TestShowcaseNoteClaims.moc"
