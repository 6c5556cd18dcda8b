/*
 * Exercises the wording that IngredientDetailTexts returns for an ingredient's amino, liquid,
 * preservation, nutrition, identity and data source rows. Each test builds an Ingredient in
 * memory, or takes one from the shipped catalog, and compares the returned strings literally, so a
 * change of wording, rounding or line order shows up here. The small builders in the anonymous
 * namespace supply a complete reference ingredient and a custom one that points to it by id. Two
 * tests go through shipped data instead, to find texts without a translation and stored codes
 * without words of their own. Translation and default locale act outside a single ingredient, so
 * the tests that change them keep that change local.
 */
#include "core/IngredientFieldRules.h"
#include "catalog/IngredientDetailTexts.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "catalog/ReferenceCodes.h"
#include "core/Ingredient.h"
#include "support/ShippedTranslation.h"

#include <QLocale>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

using T = IngredientDetailTexts;

namespace {

// The em dash that stands for a missing value in the rows. It is not the shorter en dash that
// separates the two ends of a range such as "2.0 % – 8.0 %".
const QString kDash = QString(QChar(0x2014));

AminoProfile fullProfile()
{
    AminoProfile p = unknownAminoProfile();
    // Each slot gets a number, so no field is left unknown. That is what makes
    // inheritedAminoProfile expect "Yes (12 fields)".
    for (double &v : p)
        v = 3.5;
    return p;
}

// The lender in the inheritance tests. Its id must match the referenceIngredientId set in
// customWithReference, and its name appears in the "Inherited from Krill Meal" texts.
Ingredient reference()
{
    Ingredient r;
    r.id = QStringLiteral("krill_meal");
    r.name = QStringLiteral("Krill Meal");
    r.aminoProfile = fullProfile();
    r.aminoProfileKind = AminoProfileKind::IntactProtein;
    r.aminoProfileSource = QStringLiteral("literature_estimate");
    r.aminoProfileConfidence = 0.55;
    r.aminoSourceBasis = QStringLiteral("g_per_100g_protein");
    r.aminoSourceReference = QStringLiteral("Feed tables 2019");
    r.aminoSourceNote = QStringLiteral("Whole krill meal.");
    return r;
}

// Has no amino data of its own, so whatever amino values a test sees for it must come through the
// reference assignment. The assignment is active in both variants; only the amino policy differs.
Ingredient customWithReference(bool useAmino)
{
    Ingredient c;
    c.id = QStringLiteral("my_krill");
    c.name = QStringLiteral("My Krill");
    c.userAdded = true;
    c.hasReferenceAssignment = true;
    c.referenceAssignment.referenceIngredientId = QStringLiteral("krill_meal");
    // The assignment stores its status as a plain integer, hence the cast from the enum.
    c.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    c.referenceAssignment.policy.useAminoProfile = useAmino;
    return c;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row.
class TestIngredientDetailTexts : public QObject
{
    Q_OBJECT
private slots:
    void usageRange_data();
    void usageRange();
    void freeAminoCompound();
    void inheritedAminoProfile();
    void inheritanceNeedsThePolicy();
    void aminoProvenance_data();
    void aminoProvenance();
    void builtInAminoSourcesTranslated_data();
    void builtInAminoSourcesTranslated();
    void liquidComposition();
    void preservation();
    void nutritionHandling();
    void everyShippedCodeHasItsWords();
    void dataConfidence_data();
    void dataConfidence();
    void identityTexts_data();
    void identityTexts();
    void valueFormats();
};

// Covers the order of the bounds, the rounding and the empty case. Bounds given as 8 and 2 come
// out sorted, and 0.24 and 12.349 are cut to one decimal as 0.2 and 12.3. Only a pair of zeros
// turns into the dash: with 0 and 8 the zero is a real lower end and is printed.
void TestIngredientDetailTexts::usageRange_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("text");
    // Equal bounds are not folded into one number; both ends are still written.
    QTest::addRow("min 2 alone") << 2.0 << 2.0 << QStringLiteral("2.0 % – 2.0 %");
    QTest::addRow("max 8 alone") << 0.0 << 8.0 << QStringLiteral("0.0 % – 8.0 %");
    QTest::addRow("both zero") << 0.0 << 0.0 << kDash;
    QTest::addRow("reversed") << 8.0 << 2.0 << QStringLiteral("2.0 % – 8.0 %");
    QTest::addRow("rounded") << 0.24 << 12.349 << QStringLiteral("0.2 % – 12.3 %");
}

void TestIngredientDetailTexts::usageRange()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, text);
    QCOMPARE(formatUsageRange(a, b), text);
}

// The kind alone decides these rows, as no profile values are set. Source, confidence and
// reference show the dash, because a free compound has no profile to document; an intact profile
// with an empty reference reads "Not specified" instead, as aminoProvenance expects.
void TestIngredientDetailTexts::freeAminoCompound()
{
    Ingredient lysine;
    lysine.id = QStringLiteral("l_lysine");
    lysine.name = QStringLiteral("L-Lysine");
    lysine.aminoProfileKind = AminoProfileKind::FreeAminoCompound;
    const T::AminoRows rows = T::aminoRows(lysine, nullptr, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(rows.usableProfile, QStringLiteral("No (free amino compound)"));
    QCOMPARE(rows.profileKind, QStringLiteral("Free amino compound"));
    QCOMPARE(rows.source, kDash);
    QCOMPARE(rows.confidence, kDash);
    QCOMPARE(rows.reference, kDash);
    QCOMPARE(rows.note, QStringLiteral("Used for free amino / peptide attraction, not nutritional completeness."));
    // Compared with the function's own result, so the tooltip's wording can change without
    // touching this test.
    QCOMPARE(rows.toolTip, T::generalAminoToolTip());
    QCOMPARE(T::dataConfidenceText(lysine), QStringLiteral("Amino: Free amino compound"));
}

// Follows the path from the custom ingredient through its assignment to the reference. The usable
// profile, kind, basis and reference are those of the lender, and its confidence of 0.55 reads
// "55%". The source row names the lender instead of the "literature_estimate" code, and the note
// puts the same phrase on a line above the lender's own note.
void TestIngredientDetailTexts::inheritedAminoProfile()
{
    // The lender has to be in the list that is passed to aminoRows, since the assignment holds
    // only its id.
    const QList<Ingredient> catalog = {reference(), customWithReference(true)};
    const T::AminoRows rows = T::aminoRows(catalog[1], &catalog, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(rows.usableProfile, QStringLiteral("Yes (12 fields)"));
    QCOMPARE(rows.source, QStringLiteral("Inherited from Krill Meal"));
    QCOMPARE(rows.profileKind, QStringLiteral("Intact protein"));
    QCOMPARE(rows.confidence, QStringLiteral("55%"));
    QCOMPARE(rows.basis, QStringLiteral("g / 100 g protein"));
    QCOMPARE(rows.reference, QStringLiteral("Feed tables 2019"));
    QCOMPARE(rows.note, QStringLiteral("Inherited from Krill Meal\nWhole krill meal."));
    // The data source line reads the ingredient's own profile only.
    QCOMPARE(T::dataConfidenceText(catalog[1]), QString());
}

// An active assignment is not enough to inherit. With useAminoProfile off the ingredient is shown
// as having no profile, even though its reference is in the catalog.
void TestIngredientDetailTexts::inheritanceNeedsThePolicy()
{
    const QList<Ingredient> catalog = {reference(), customWithReference(false)};
    const T::AminoRows rows = T::aminoRows(catalog[1], &catalog, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(rows.usableProfile, QStringLiteral("No"));
    QCOMPARE(rows.profileKind, QStringLiteral("No amino profile available"));
    QCOMPARE(rows.source, kDash);
    // Without a catalog nothing is resolved either.
    QCOMPARE(T::aminoRows(customWithReference(true), nullptr, displayLanguageOf(QStringLiteral("en"))).usableProfile, QStringLiteral("No"));
}

// Basis codes are recognised whatever their case, and an unknown one is shown trimmed and
// lower-cased: " Per_KG " becomes "per_kg". A reference that begins with "class_anchor:" overrides
// two other rows: the source reads "Class-anchor estimate" although the stored source is a
// literature estimate, and the exact product row reads "No (class proxy)" although nothing was
// set.
void TestIngredientDetailTexts::aminoProvenance_data()
{
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("productSpecific"); // -1 unset, 0 false, 1 true
    QTest::addColumn<QString>("basisText");
    QTest::addColumn<QString>("exactProduct");
    QTest::addColumn<QString>("source");
    QTest::addRow("per product, any case") << "Percent_Of_Product" << "" << 1
                                           << "Source unit: per product (see note)" << "Yes"
                                           << "Literature estimate";
    QTest::addRow("unknown basis shown lower-cased") << " Per_KG " << "" << 0 << "per_kg" << "No"
                                                     << "Literature estimate";
    QTest::addRow("class anchor") << "" << "class_anchor:cereal" << -1 << "Not specified" << "No (class proxy)"
                                  << "Class-anchor estimate";
    QTest::addRow("unavailable basis") << "unavailable" << "" << -1 << "Unavailable" << "Not specified"
                                       << "Literature estimate";
}

void TestIngredientDetailTexts::aminoProvenance()
{
    QFETCH(QString, basis);
    QFETCH(QString, reference);
    QFETCH(int, productSpecific);
    QFETCH(QString, basisText);
    QFETCH(QString, exactProduct);
    QFETCH(QString, source);
    Ingredient i;
    i.id = QStringLiteral("wheat_flour");
    i.aminoProfile = fullProfile();
    i.aminoProfileSource = QStringLiteral("literature_estimate");
    i.aminoSourceBasis = basis;
    i.aminoSourceReference = reference;
    // The table's single number is split into two fields, so that "not stated" stays apart from
    // "no". A value of -1 leaves productSpecificSet false, 0 sets it with productSpecific false,
    // and 1 makes both true.
    i.productSpecificSet = productSpecific >= 0;
    i.productSpecific = productSpecific == 1;
    const T::AminoRows rows = T::aminoRows(i, nullptr, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(rows.basis, basisText);
    QCOMPARE(rows.exactProduct, exactProduct);
    QCOMPARE(rows.source, source);
    // No source note is set in these rows, so this is the standard note that takes its place.
    QCOMPARE(rows.note, QStringLiteral("Class-level estimate; informational only."));
    // The reference is shown as stored, even a "class_anchor:" one; only an empty one is replaced
    // by words.
    QCOMPARE(rows.reference, reference.isEmpty() ? QStringLiteral("Not specified") : reference);
}

void TestIngredientDetailTexts::builtInAminoSourcesTranslated_data()
{
    QTest::addColumn<QString>("language");
    // The row name goes through "%s" because addRow takes a printf-style format string.
    for (const char *language : {"de", "es", "fr", "hr", "it", "nl", "pl", "sl"})
        QTest::addRow("%s", language) << QString::fromLatin1(language);
}

// Every reference and note of a built-in amino profile reads in the interface language,
// while a note of the user's own is shown as written.
void TestIngredientDetailTexts::builtInAminoSourcesTranslated()
{
    QFETCH(QString, language);
    IngredientCatalog catalog;
    ClassifiedCatalogParseLog log;
    QVERIFY(importClassifiedCatalogCsv(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), &catalog, &log));
    // Has to be in place before aminoRows is called below, since the texts are looked up at that
    // moment. The check after it keeps a translation that failed to load from being reported as a
    // long list of missing texts.
    const TestSupport::ScopedShippedTranslation translation(language);
    QVERIFY(translation.isLoaded());

    int rows = 0;
    QStringList english;
    // Findings are collected rather than compared one at a time, so a single run names each
    // ingredient that still lacks a translated text.
    for (const Ingredient &ingredient : std::as_const(catalog)) {
        if (ingredient.aminoSourceNote.trimmed().isEmpty())
            continue;
        const T::AminoRows shown = T::aminoRows(ingredient, nullptr, DisplayLanguage{language, false});
        ++rows;
        // A shown text equal to the stored one counts as untranslated. The stored side is trimmed
        // first because aminoRows trims what it shows; otherwise a stray blank in the catalog
        // would make an untranslated note look different and pass.
        if (shown.note == ingredient.aminoSourceNote.trimmed() || shown.note.isEmpty())
            english << ingredient.id + QStringLiteral(" note: ") + shown.note;
        if (shown.reference == ingredient.aminoSourceReference.trimmed() || shown.reference.isEmpty())
            english << ingredient.id + QStringLiteral(" reference: ") + shown.reference;
    }
    // An import that produced few or no notes would leave the list of findings empty and pass for
    // the wrong reason, so a minimum number of checked ingredients is required.
    QVERIFY(rows >= 100);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));

    // Text that has no catalog translation must survive in any language, apart from the blanks
    // around it.
    Ingredient own = reference();
    own.aminoSourceNote = QStringLiteral("  Analysed by my feed mill in May.  ");
    QCOMPARE(T::aminoRows(own, nullptr, DisplayLanguage{language, false}).note,
             QStringLiteral("Analysed by my feed mill in May."));
}

// The ingredient is filled in step by step to show which field brings in which line. Until the
// composition is marked present there are no lines at all, and a liquid gets the caption about the
// fallback estimate; a dry ingredient gets no caption, since it needs no liquid data.
void TestIngredientDetailTexts::liquidComposition()
{
    Ingredient liquid;
    liquid.form = knownRecipeLineType(QStringLiteral("LIQUID"));
    QVERIFY(T::liquidCompositionLines(liquid).isEmpty());
    QCOMPARE(T::liquidCompositionCaption(liquid), QStringLiteral("Liquid composition: fallback estimate"));
    Ingredient dry;
    dry.form = RecipeLineType::Dry;
    QCOMPARE(T::liquidCompositionCaption(dry), QString());

    liquid.liquidComposition.present = true;
    liquid.liquidComposition.moisturePct = 80.0;
    liquid.liquidComposition.dryMatterPct = 20.0;
    // Only the two values that were set give lines. Acidity, energy, basis and source are still
    // unset and are left out rather than shown as zero.
    QCOMPARE(T::liquidCompositionLines(liquid), (QStringList{"Moisture: 80.0%", "Dry matter: 20.0%"}));
    QCOMPARE(T::liquidCompositionCaption(liquid), QString());

    liquid.liquidComposition.ph = 4.34;
    liquid.liquidComposition.kcalPer100g = 42.6;
    liquid.liquidComposition.proteinBasis = QStringLiteral(" as fed ");
    liquid.liquidComposition.sourceQuality = QStringLiteral("supplier_spec");
    liquid.liquidComposition.sourceReference = QStringLiteral("Sheet 12");
    const QStringList lines = T::liquidCompositionLines(liquid);
    // The first two lines were checked above, so mid(2) skips them. Acidity keeps one decimal
    // (4.34 reads 4.3) while energy is rounded to a whole number (42.6 reads 43).
    QCOMPARE(lines.mid(2), (QStringList{"pH: 4.3", "Energy: 43 kcal/100g", "Protein basis: as fed",
                                        "Source: Supplier data sheet — Sheet 12"}));
    // Without a quality the separating dash has to go too, leaving the reference directly after
    // "Source:".
    liquid.liquidComposition.sourceQuality.clear();
    QCOMPARE(T::liquidCompositionLines(liquid).last(), QStringLiteral("Source: Sheet 12"));
}

void TestIngredientDetailTexts::preservation()
{
    Ingredient sorbate;
    QVERIFY(T::preservationLines(sorbate).isEmpty());
    // A reference into the ingredient, so the changes made through it below are seen by
    // preservationLines(sorbate).
    IngredientPreservation &p = sorbate.preservation;
    p.present = true;
    p.targetUsePctMax = 0.3;
    // Role is written even when empty, with the dash in its place, unlike the other unset fields,
    // which give no line. The lower end of the target use was not set and reads 0.00.
    QCOMPARE(T::preservationLines(sorbate), (QStringList{QStringLiteral("Role: ") + kDash, "Target use: 0.00–0.30%"}));
    p.role = QStringLiteral(" mould_inhibitor ");
    p.activePct = 99.6;
    p.moldInhibitionStrength = 0.8;
    p.phEffect = QStringLiteral("acidic");
    p.effectivePhMax = 6.0;
    p.requiresLowPh = true;
    p.sourceQuality = QStringLiteral("catalog_role");
    // Each number has its own precision: 99.6 is rounded to 100%, the target use and the strength
    // keep two decimals, and the pH limit keeps one. The role code loses its blanks and underscore
    // and gains a capital.
    QCOMPARE(T::preservationLines(sorbate),
             (QStringList{"Role: Mould inhibitor", "Active: 100%", "Target use: 0.00–0.30%", "Mould inhibition: 0.80",
                          "pH effect: acidic", "Effective below pH: 6.0", "Requires low pH for full effect",
                          "Source: Catalog role data"}));
}

// Starts with a block that gives only its mode line, then adds the share, the amino scoring and
// the source. The mode is matched after trimming and without regard to case, so " FREE_AMINO "
// finds its words. The weight is a fraction: 0.25 is written as 25%.
void TestIngredientDetailTexts::nutritionHandling()
{
    Ingredient i;
    i.nutritionHandling.present = true;
    i.nutritionHandling.mode = QStringLiteral("visual_only");
    i.nutritionHandling.displayMacros = false;
    QCOMPARE(T::nutritionHandlingLines(i),
             (QStringList{"Colour or look only; excluded from bulk nutrition"}));
    i.nutritionHandling.mode = QStringLiteral(" FREE_AMINO ");
    i.nutritionHandling.bulkNutritionWeight = 0.25;
    i.nutritionHandling.aminoScoringMode = QStringLiteral("signal");
    i.nutritionHandling.displayMacros = true;
    i.nutritionHandling.sourceQuality = QStringLiteral("literature_estimate");
    QCOMPARE(T::nutritionHandlingLines(i),
             (QStringList{"Excluded from bulk nutrition; used as free amino signal",
                          "Counted in the recipe's protein, fat and fibre: 25%", "Amino acids: Signal",
                          "Source: Literature estimate"}));
    i.nutritionHandling.aminoScoringMode = QStringLiteral("none");
    i.nutritionHandling.sourceQuality = QStringLiteral("class_estimate");
    // Skips the mode and share lines, which these two changes do not touch.
    QCOMPARE(T::nutritionHandlingLines(i).mid(2),
             (QStringList{"Amino acids: not counted in the recipe's amino acid profile",
                          "Source: Estimated from similar ingredients of its kind"}));
    // An empty mode drops its line and the share moves up to first place.
    // nutritionHandlingModeLabel by itself returns the dash for a blank mode, but that dash does
    // not reach this list.
    i.nutritionHandling.mode.clear();
    QCOMPARE(T::nutritionHandlingLines(i).first(),
             QStringLiteral("Counted in the recipe's protein, fat and fibre: 25%"));
}

// The catalog's knowledge blocks store codes ("class_estimate", "free_amino"); a code without words of
// its own was shown as it is stored ("Amino scoring: none", "Source: Class estimate").
void TestIngredientDetailTexts::everyShippedCodeHasItsWords()
{
    // The JSON is read from the source tree, so QVN_TEST_SOURCE_DIR must be set when the test
    // runs. If it is not, the path starts at "/data" and the failure message shows the file name
    // that was tried.
    QFile file(QString::fromLocal8Bit(qgetenv("QVN_TEST_SOURCE_DIR")) + QStringLiteral("/data/ingredient_intelligence.json"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QJsonObject records = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(records.size() > 100);
    QSet<QString> seen;
    QStringList raw;
    // Reports a code whose label is empty or equals what humanizeKey makes of it, which means that
    // no specific words exist. The key joins group and code, so a code used both as a mode and as
    // a scoring mode is checked in each role, but only once per role.
    const auto check = [&](const QString &where, const QString &code, const QString &shown) {
        if (code.isEmpty() || seen.contains(where + code))
            return;
        seen.insert(where + code);
        if (shown.isEmpty() || shown == T::humanizeKey(code))
            raw << QStringLiteral("%1 \"%2\" shown as \"%3\"").arg(where, code, shown);
    };
    for (auto it = records.begin(); it != records.end(); ++it) {
        const QJsonObject record = it.value().toObject();
        // A record may lack any of these blocks. It then yields an empty object and an empty code,
        // which check skips.
        for (const char *block : {"nutrition_handling", "liquid_composition", "preservation"}) {
            const QJsonObject fields = record.value(QLatin1String(block)).toObject();
            const QString quality = fields.value(QLatin1String("source_quality")).toString();
            check(QStringLiteral("source"), quality, T::sourceQualityLabel(quality));
        }
        const QJsonObject handling = record.value(QLatin1String("nutrition_handling")).toObject();
        const QString mode = handling.value(QLatin1String("mode")).toString();
        check(QStringLiteral("mode"), mode, T::nutritionHandlingModeLabel(mode));
        const QString amino = handling.value(QLatin1String("amino_scoring_mode")).toString();
        check(QStringLiteral("amino scoring"), amino, T::aminoScoringModeLabel(amino));
    }
    // If the JSON keys were renamed, each lookup would give an empty string and nothing would be
    // checked; this minimum makes that fail.
    QVERIFY(seen.size() >= 5);
    QVERIFY2(raw.isEmpty(), qPrintable(raw.join(QLatin1Char('\n'))));
}

// Only the blocks that are present contribute, in a fixed order and joined by a middle dot. The
// three blocks carry no source quality here, so the texts also show their defaults: "Catalog data"
// for liquid and preservation, "Catalog role data" for nutrition handling.
void TestIngredientDetailTexts::dataConfidence_data()
{
    QTest::addColumn<bool>("profile");
    QTest::addColumn<bool>("liquid");
    QTest::addColumn<bool>("preservation");
    QTest::addColumn<bool>("handling");
    QTest::addColumn<QString>("text");
    QTest::addRow("nothing") << false << false << false << false << "";
    QTest::addRow("preservation only") << false << false << true << false << "Preservation: Catalog data";
    QTest::addRow("all") << true << true << true << true
                         << "Amino: Literature estimate · Liquid composition: Catalog data · Preservation: "
                            "Catalog data · Nutrition handling: Catalog role data";
}

void TestIngredientDetailTexts::dataConfidence()
{
    QFETCH(bool, profile);
    QFETCH(bool, liquid);
    QFETCH(bool, preservation);
    QFETCH(bool, handling);
    QFETCH(QString, text);
    Ingredient i;
    i.id = QStringLiteral("blend");
    if (profile) {
        i.aminoProfile = fullProfile();
        i.aminoProfileSource = QStringLiteral("literature_estimate");
    }
    i.liquidComposition.present = liquid;
    i.preservation.present = preservation;
    i.nutritionHandling.present = handling;
    QCOMPARE(T::dataConfidenceText(i), text);
}

// Covers the kind and unit row and the tags row. Tags are split at both "|" and ",", trimmed, and
// their underscores turned into blanks; a text made only of separators gives the dash. Tags that
// differ only in case are both kept.
void TestIngredientDetailTexts::identityTexts_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("intelligenceTags");
    QTest::addColumn<QString>("functionalTags");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("tags");
    QTest::addRow("kind and unit") << " dry " << " g " << "" << "fishmeal|Krill, krill" << "Dry / g"
                                   << "fishmeal, Krill, krill";
    // When both tag fields are filled the intelligence tags win and the functional ones are not
    // added: "binder" does not appear.
    QTest::addRow("flavor spelling") << "flavor" << "" << " protein,marine " << "binder" << "Flavour"
                                     << "protein, marine";
    QTest::addRow("stored tag keys read as words") << "liquid" << "ml" << "high_protein|slow_release, amino"
                                                   << "" << "Liquid / ml" << "high protein, slow release, amino";
    QTest::addRow("unknown kind kept") << "Paste" << "" << "" << "" << "Paste" << kDash;
    QTest::addRow("unit only") << "" << "ml" << "" << " | , " << "ml" << kDash;
    QTest::addRow("nothing") << "" << "" << "" << "" << kDash << kDash;
}

void TestIngredientDetailTexts::identityTexts()
{
    QFETCH(QString, tab);
    QFETCH(QString, unit);
    QFETCH(QString, intelligenceTags);
    QFETCH(QString, functionalTags);
    QFETCH(QString, form);
    QFETCH(QString, tags);
    Ingredient i;
    // Sets the form from a word, as stored data would. A word it does not know is kept as written,
    // which is why "Paste" comes back unchanged.
    readIngredientFormWord(i, tab);
    i.unit = unit;
    i.intelligenceTags = intelligenceTags;
    i.functionalTags = functionalTags;
    QCOMPARE(T::formRowText(i), form);
    QCOMPARE(T::tagsRowText(i), tags);
}

void TestIngredientDetailTexts::valueFormats()
{
    QCOMPARE(T::formatBehaviourValue(0.456), QStringLiteral("0.46"));
    QCOMPARE(T::formatBehaviourValue(std::nan("")), kDash);
    // Ratings and percentages are written as the interface language writes numbers.
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));
    const QString polishRating = T::formatBehaviourValue(0.456);
    const QString polishPercent = T::formatPercentValue(12.26);
    // The default locale belongs to the whole process. It is put back before the Polish results
    // are compared, because a failing QCOMPARE returns from the function at once and would leave
    // Polish number formats behind.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(polishRating, QStringLiteral("0,46"));
    QCOMPARE(polishPercent, QStringLiteral("12,3%"));
    QCOMPARE(T::formatPercentValue(12.26), QStringLiteral("12.3%"));
    // A percentage that is negative or not a number gives an empty string, whereas
    // formatBehaviourValue answers the dash for not a number.
    QCOMPARE(T::formatPercentValue(-1.0), QString());
    QCOMPARE(T::formatPercentValue(std::nan("")), QString());
    QCOMPARE(T::sourceQualityLabel(QStringLiteral(" Manufacturer_Spec ")), QStringLiteral("Manufacturer data sheet"));
    // A code without words of its own falls back to its key, made readable.
    QCOMPARE(T::sourceQualityLabel(QStringLiteral("lab_sheet_v2")), QStringLiteral("Lab sheet v2"));
    QCOMPARE(T::sourceQualityLabel(QString()), QString());
    QCOMPARE(T::nutritionHandlingModeLabel(QStringLiteral(" ")), kDash);
    QCOMPARE(T::nutritionHandlingModeLabel(QStringLiteral("structure_only")),
             QStringLiteral("Structural ingredient; excluded from bulk nutrition"));
    QCOMPARE(T::joinNonEmptyLines({QStringLiteral(" a "), QStringLiteral("  "), QString(), QStringLiteral("b")}),
             QStringLiteral("a\nb"));
    QCOMPARE(T::categoryDisplayText(QStringLiteral("   ")), kDash);
    // An unknown category is not echoed back; it reads the same as a blank one.
    QCOMPARE(T::categoryDisplayText(QStringLiteral("no such category at all")), kDash);
    QCOMPARE(translateCatalogDescription(QStringLiteral("  Ground fish.  ")), QStringLiteral("Ground fish."));
}

// Runs with a QCoreApplication and needs no display. The moc output is included below because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestIngredientDetailTexts)
#include "TestIngredientDetailTexts.moc"
