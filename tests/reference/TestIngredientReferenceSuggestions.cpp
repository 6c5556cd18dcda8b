/*
 * Checks the comparison helpers and suggestIngredientReferences against small hand-built
 * ingredients whose scores can be worked out on paper. The helpers at the top give every
 * ingredient the same form and, by default, the same category, so a test changes just the fields
 * it is about. The table tests call the comparison functions directly; the later ones pass a
 * subject and a catalog list to the suggestion engine, then read the identity candidates, profile
 * candidates, availability and fingerprint from its result. Subject and catalog are passed by
 * address, so both must outlive the call. The tests share no members and can run in any order.
 */
#include "reference/IngredientReferenceFeatures.h"
#include "reference/IngredientReferenceSuggestions.h"

#include "core/Ingredient.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// Dry form and the MARINE default make any two ingredients built here agree in type and category.
// A test that leaves them alone therefore measures names and numbers only, and changing either
// default would shift the expected evidence, such as same_category, in many tests at once.
Ingredient ingredient(const QString &id, const QString &name, const QString &category = QStringLiteral("MARINE"))
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.primaryCategoryId = category;
    i.form = RecipeLineType::Dry;
    return i;
}

// Fills the first count slots with one value and leaves the rest at their default, so count sets
// the coverage and value the similarity. With 6 of 12 slots filled the coverage is 0.5; count must
// not exceed the profile's length.
void setAmino(Ingredient &i, int count, double value)
{
    for (int a = 0; a < count; ++a)
        i.aminoProfile[std::size_t(a)] = value;
}

/** A subject and a catalog ingredient whose profile comparison scores as the suggestions' worked example. */
std::pair<Ingredient, Ingredient> profileExample(const QString &subjectName, const QString &catalogName)
{
    Ingredient subject = ingredient(QStringLiteral("my_product"), subjectName);
    subject.userAdded = true;
    // With 100 here and 60 in the catalog row, each nutrient scores 1 - 40 / 100 = 0.6. Fiber, ash
    // and moisture stay unset on both sides, which holds nutrition coverage at 2 / 5 = 0.4.
    subject.protein = OptionalNumber(100);
    subject.fat = OptionalNumber(100);
    // 10 against 5 gives 1 - 5 / 10 = 0.5 for each filled slot.
    setAmino(subject, 6, 10);
    Ingredient c = ingredient(QStringLiteral("catalog_row"), catalogName);
    c.protein = OptionalNumber(60); // nutrition: 2 of 5 compared, each 0.6
    c.fat = OptionalNumber(60);
    setAmino(c, 6, 5); // amino: 6 of 12 compared, each 0.5
    return {subject, c};
}

// Yields 40 lower-case hex digits, the form in which the fingerprints are compared.
QString sha1(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

// Keeps the order of the candidates, so comparing the returned list checks ranking and selection
// together.
QStringList idsOf(const QList<IngredientReferenceCandidate> &candidates)
{
    QStringList ids;
    for (const IngredientReferenceCandidate &c : candidates)
        ids << c.catalogIngredientId;
    return ids;
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data: such a slot fills the
// table for the test of the same name, which then runs once per row. The two names must stay in
// step, or the test runs without its rows.
class TestIngredientReferenceSuggestions : public QObject
{
    Q_OBJECT

private slots:
    void tokenOverlap_data();
    void tokenOverlap();
    void relativeSimilarity_data();
    void relativeSimilarity();
    void categoryKeys_data();
    void categoryKeys();
    void incompatibility_data();
    void incompatibility();
    void nutritionWithoutValues();
    void aminoKindConflict();
    void notApplicableFingerprint();
    void insufficientData();
    void exactIdentity();
    void profileScore_data();
    void profileScore();
    void fiveStrongCandidatesAreAmbiguous();
    void skippedRows();
    void alreadyMapped();
    void kindConflictDropsProfileOnly();
    void noSafeMatchOrInsufficient_data();
    void noSafeMatchOrInsufficient();
    void debugLine_data();
    void debugLine();
};

void TestIngredientReferenceSuggestions::tokenOverlap_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("overlap");

    // Two shared tokens over the three of the longer key.
    QTest::addRow("fish meal in a longer key") << "fish_meal" << "fish_meal_lt94" << 2.0 / 3.0;
    QTest::addRow("repeats counted") << "fish_fish" << "fish" << 1.0;
    QTest::addRow("empty key") << "" << "fish" << 0.0;
    QTest::addRow("no shared token") << "krill_meal" << "tiger_nut" << 0.0;
    // One shared token over two per key. Dividing by the union (fish, alpha, gamma) would give
    // 1/3, so this row pins the divisor to the key's token count.
    QTest::addRow("half") << "fish_alpha" << "fish_gamma" << 0.5;
}

void TestIngredientReferenceSuggestions::tokenOverlap()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(double, overlap);
    QVN_COMPARE_NEAR(nameTokenOverlap(a, b), overlap, 1e-12);
}

// The expected values follow 1 - |a - b| / max(|a|, |b|, floor), held at 0 from below. The floor
// stops small values from looking far apart over a small absolute difference.
void TestIngredientReferenceSuggestions::relativeSimilarity_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("similarity");

    // The floor of 100 is larger than both values: 1 - 5 / 100 = 0.95.
    QTest::addRow("protein 70 / 65") << 70.0 << 65.0 << 100.0 << 0.95;
    QTest::addRow("lysine 5 / 4") << 5.0 << 4.0 << 10.0 << 0.9;
    // All three terms of the divisor are 0 here, so equality has to be settled without dividing.
    QTest::addRow("both zero, no floor") << 0.0 << 0.0 << 0.0 << 1.0;
    // 1 - 600 / 300 would be -1; the result must stop at 0.
    QTest::addRow("far apart") << 300.0 << -300.0 << 10.0 << 0.0;
    // A NaN input must score 0 rather than spread into the weighted totals.
    QTest::addRow("not finite") << qQNaN() << 1.0 << 10.0 << 0.0;
}

void TestIngredientReferenceSuggestions::relativeSimilarity()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, floor);
    QFETCH(double, similarity);
    // The leading :: is needed: inside the class the plain name finds the test slot, which hides
    // the free function.
    QVN_COMPARE_NEAR(::relativeSimilarity(a, b, floor), similarity, 1e-12);
}

void TestIngredientReferenceSuggestions::categoryKeys_data()
{
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("key");

    QTest::addRow("marine protein") << "" << "Marine Protein" << "MARINE";
    QTest::addRow("pea protein") << "" << "Pea protein" << "PLANT_PROTEIN";
    QTest::addRow("peanut flour") << "" << "Peanut flour" << "PLANT_PROTEIN";
    // The text holds two keywords, and liquid must win over oil.
    QTest::addRow("liquid oil") << "" << "liquid oil" << "LIQUID_FOOD";
    QTest::addRow("no keyword") << "" << "Mystery" << "";
    // The primary id is trimmed and beats the free text, even though the text points to another
    // group.
    QTest::addRow("primary wins") << " marine " << "Milk powder" << "MARINE";
}

void TestIngredientReferenceSuggestions::categoryKeys()
{
    QFETCH(QString, primary);
    QFETCH(QString, category);
    QFETCH(QString, key);
    Ingredient i;
    i.primaryCategoryId = primary;
    i.category = category;
    QCOMPARE(referenceCategoryKey(i), key);
}

// Incompatible and compatible are separate answers, not opposites. Cereal against fibre is false
// for both: not ruled out, but no match in category either. No row expects both to be true.
void TestIngredientReferenceSuggestions::incompatibility_data()
{
    QTest::addColumn<QString>("categoryA");
    QTest::addColumn<QString>("tabA");
    QTest::addColumn<bool>("oilA");
    QTest::addColumn<QString>("categoryB");
    QTest::addColumn<QString>("tabB");
    QTest::addColumn<bool>("oilB");
    QTest::addColumn<bool>("incompatible");
    QTest::addColumn<bool>("compatible");

    // Form alone separates the two, since their category is the same. The trailing blank and
    // capital in "Dry " also check that the tab text is read leniently.
    QTest::addRow("dry against liquid") << "MARINE" << "Dry " << false << "MARINE" << "liquid" << false << true << false;
    QTest::addRow("dry against flavour tab") << "ADDITIVE" << "dry" << false << "ADDITIVE" << "flavour" << false << false
                                             << true;
    // The tab alone marks the first side as a flavour, as it has no category.
    QTest::addRow("flavour against fish meal") << "" << "Flavor" << false << "MARINE" << "" << false << true << false;
    QTest::addRow("flavour against additive") << "FLAVOUR" << "" << false << "ADDITIVE" << "" << false << false << true;
    QTest::addRow("fish oil against flour") << "OIL" << "" << true << "CEREAL" << "" << false << true << false;
    QTest::addRow("oil against oil") << "OIL" << "" << true << "OIL" << "" << false << false << true;
    // The category marks the first side as oil although its flag is off, while the flag on the
    // cereal does not make it an oil. The pair must therefore stay apart.
    QTest::addRow("oily flour against oil") << "OIL" << "" << false << "CEREAL" << "" << true << true << false;
    QTest::addRow("marine against milk") << "MARINE" << "" << false << "MILK" << "" << false << true << false;
    QTest::addRow("animal against plant") << "ANIMAL" << "" << false << "PLANT_PROTEIN" << "" << false << false << true;
    QTest::addRow("cereal against birdfood") << "CEREAL" << "" << false << "BIRDFOOD" << "" << false << false << true;
    QTest::addRow("cereal against fibre") << "CEREAL" << "" << false << "FIBRE" << "" << false << false << false;
    // An ingredient with no category key is not held back by the category check.
    QTest::addRow("no key passes") << "" << "" << false << "HOOKBAIT_TECH" << "" << false << false << true;
}

void TestIngredientReferenceSuggestions::incompatibility()
{
    QFETCH(QString, categoryA);
    QFETCH(QString, tabA);
    QFETCH(bool, oilA);
    QFETCH(QString, categoryB);
    QFETCH(QString, tabB);
    QFETCH(bool, oilB);
    QFETCH(bool, incompatible);
    QFETCH(bool, compatible);

    Ingredient a = ingredient(QStringLiteral("a"), QStringLiteral("a"), categoryA);
    // Replaces the Dry form set by the helper, so rows with an empty tab are tested with whatever
    // knownRecipeLineType gives for no text.
    a.form = knownRecipeLineType(tabA);
    a.isOil = oilA;
    Ingredient b = ingredient(QStringLiteral("b"), QStringLiteral("b"), categoryB);
    b.form = knownRecipeLineType(tabB);
    b.isOil = oilB;
    QCOMPARE(areIngredientsIncompatible(a, b), incompatible);
    // The veto must not depend on which side is the subject, so it is asked both ways round.
    QCOMPARE(areIngredientsIncompatible(b, a), incompatible);
    QCOMPARE(areCategoriesCompatible(a, b), compatible);
}

void TestIngredientReferenceSuggestions::nutritionWithoutValues()
{
    Ingredient a = ingredient(QStringLiteral("a"), QStringLiteral("a"));
    Ingredient b = ingredient(QStringLiteral("b"), QStringLiteral("b"));
    b.protein = OptionalNumber(40);
    // Ash and moisture come from the liquid composition here: ash_b is absent from the missing
    // list below, while the negative moisture is reported as missing.
    b.liquidComposition.present = true;
    b.liquidComposition.ashPct = 2;
    b.liquidComposition.moisturePct = -1; // unknown
    const NutritionComparison n = compareNutrition(a, b);
    // Protein and ash are known on one side only, so no nutrient can be compared. Similarity must
    // then be a plain 0, not 0 / 0.
    QCOMPARE(n.comparedCount, 0);
    QCOMPARE(n.similarity01, 0.0);
    QCOMPARE(n.coverage01, 0.0);
    // The order is part of the check: nutrient by nutrient, with side a before side b.
    QCOMPARE(n.missingData,
             (QStringList{"missing_nutrition_protein_a", "missing_nutrition_fat_a", "missing_nutrition_fat_b",
                          "missing_nutrition_fiber_a", "missing_nutrition_fiber_b", "missing_nutrition_ash_a",
                          "missing_nutrition_moisture_a", "missing_nutrition_moisture_b"}));
}

// The twelve values are identical, so the numbers alone would give a similarity of 1. The
// differing kinds force it to 0, while coverage stays at 1 because all slots were still compared.
void TestIngredientReferenceSuggestions::aminoKindConflict()
{
    Ingredient a = ingredient(QStringLiteral("a"), QStringLiteral("a"));
    a.aminoProfileKind = AminoProfileKind::FreeAminoCompound;
    setAmino(a, 12, 5);
    Ingredient b = ingredient(QStringLiteral("b"), QStringLiteral("b"));
    b.aminoProfileKind = AminoProfileKind::IntactProtein;
    setAmino(b, 12, 5);
    const AminoProfileComparison c = compareAminoProfiles(a, b);
    QVERIFY(c.kindConflict);
    QCOMPARE(c.similarity01, 0.0);
    QCOMPARE(c.coverage01, 1.0);
    QCOMPARE(c.conflicts, QStringList{"amino_kind_conflict"});
    QCOMPARE(c.limitations, QStringList{"amino_kind_mismatch"});
}

void TestIngredientReferenceSuggestions::notApplicableFingerprint()
{
    const Ingredient subject = ingredient(QStringLiteral("x"), QStringLiteral("x"));
    // Only the subject is set; unlike the other tests, the request carries no catalog.
    IngredientReferenceSuggestionRequest request;
    request.subject = &subject;
    const IngredientReferenceSuggestions result = suggestIngredientReferences(request);
    QVERIFY(!result.applicable);
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::NotApplicable);
    // Pins the exact text that is hashed, so a change to its prefix, separators or state name
    // shows up here.
    QCOMPARE(result.fingerprint, sha1("ingredient_reference_suggestions_4.11.1|not_applicable|"));
}

// A blank id and an empty name leave nothing to search by. The request still counts as applicable,
// which sets this apart from the case without a catalog.
void TestIngredientReferenceSuggestions::insufficientData()
{
    const Ingredient subject = ingredient(QStringLiteral("  "), QString());
    const QList<Ingredient> catalog{ingredient(QStringLiteral("fish_meal"), QStringLiteral("Fish meal"))};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QVERIFY(result.applicable);
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::InsufficientData);
    QCOMPARE(result.reasons, QStringList{"missing_subject_name"});
    QVERIFY(result.identityCandidates.isEmpty() && result.profileCandidates.isEmpty());
}

// The subject's name matches the catalog row's id once case, blanks and hyphens are evened out:
// "Fishmeal LT-94" becomes fishmeal_lt_94. The row's own name differs on purpose, so the evidence
// must name the id and not the name.
void TestIngredientReferenceSuggestions::exactIdentity()
{
    Ingredient subject = ingredient(QStringLiteral("my_lt94"), QStringLiteral("Fishmeal LT-94"));
    subject.userAdded = true;
    const QList<Ingredient> catalog{ingredient(QStringLiteral("fishmeal_lt_94"), QStringLiteral("Norse fish meal"))};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QCOMPARE(result.identityCandidates.size(), 1);
    const IngredientReferenceCandidate &c = result.identityCandidates.first();
    QCOMPARE(c.matchKind, ReferenceCandidateMatchKind::ExactCatalogIdentity);
    QCOMPARE(c.confidence01, 1.0);
    QVERIFY(c.evidence.contains(QStringLiteral("exact_catalog_id")));
    QVERIFY(!c.evidence.contains(QStringLiteral("exact_catalog_name")));
    QCOMPARE(c.confidenceBand, ReferenceCandidateConfidenceBand::VeryHigh);
    // Built from a prefix, the match kind and the catalog id, so it stays the same for the same
    // match.
    QCOMPARE(c.candidateId, QStringLiteral("irs_exact_catalog_identity_fishmeal_lt_94"));
    QCOMPARE(c.sourceKind, QStringLiteral("catalog_ingredient"));
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::ExactMatchAvailable);
    QCOMPARE(c.fingerprint.size(), 40);
    // Recomputing from the finished result must give the stored value, so the hash cannot take in
    // the fingerprint field itself.
    QCOMPARE(result.fingerprint, referenceSuggestionsFingerprint(result));
}

// Both rows use the same numbers and differ in the name only. Against "fish gamma", "alpha beta"
// shares no token and "fish alpha" shares one of two; that overlap of 0.5 adds 0.025 to the score
// and lifts both kind and band. Enum values travel as int, a type QTest can store and print as it
// is.
void TestIngredientReferenceSuggestions::profileScore_data()
{
    QTest::addColumn<QString>("subjectName");
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("band");

    QTest::addRow("overlap below 0.5") << "alpha beta" << 0.5459 << int(ReferenceCandidateMatchKind::ReviewRequired)
                                       << int(ReferenceCandidateConfidenceBand::Low);
    QTest::addRow("overlap exactly 0.5") << "fish alpha" << 0.5709
                                         << int(ReferenceCandidateMatchKind::ComparableReferenceProfile)
                                         << int(ReferenceCandidateConfidenceBand::Medium);
}

void TestIngredientReferenceSuggestions::profileScore()
{
    QFETCH(QString, subjectName);
    QFETCH(double, score);
    QFETCH(int, kind);
    QFETCH(int, band);

    const auto [subject, c] = profileExample(subjectName, QStringLiteral("fish gamma"));
    const QList<Ingredient> catalog{c};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QVERIFY(result.identityCandidates.isEmpty());
    QCOMPARE(result.profileCandidates.size(), 1);
    const IngredientReferenceCandidate &p = result.profileCandidates.first();
    // The table holds the score rounded to four decimals, hence the wider tolerance than for the
    // exact ratios below.
    QVN_COMPARE_NEAR(p.confidence01, score, 1e-4);
    QCOMPARE(int(p.matchKind), kind);
    QCOMPARE(int(p.confidenceBand), band);
    QVN_COMPARE_NEAR(p.nutritionCoverage01, 0.4, 1e-12);
    QVN_COMPARE_NEAR(p.nutritionSimilarity01, 0.6, 1e-12);
    QVN_COMPARE_NEAR(p.aminoCoverage01, 0.5, 1e-12);
    QVN_COMPARE_NEAR(p.aminoSimilarity01, 0.5, 1e-12);
    QVERIFY(p.limitations.contains(QStringLiteral("profile_not_identity")));
    // The limitation must appear in the ReviewRequired row and be absent from the other.
    QCOMPARE(p.limitations.contains(QStringLiteral("review_required_confidence")),
             kind == int(ReferenceCandidateMatchKind::ReviewRequired));
    QVERIFY(p.evidence.contains(QStringLiteral("usable_amino_profile")));
    QVERIFY(p.evidence.contains(QStringLiteral("same_category")));
    // A nutrition similarity of 0.6 at 0.4 coverage is not enough to be listed as evidence, though
    // it still counts in the score.
    QVERIFY(!p.evidence.contains(QStringLiteral("nutrition_similar")));
    // Holds for both rows: a profile that needs review still makes profiles available.
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::ComparableProfilesAvailable);
}

void TestIngredientReferenceSuggestions::fiveStrongCandidatesAreAmbiguous()
{
    Ingredient subject = ingredient(QStringLiteral("my_red"), QStringLiteral("Red fish meal"));
    subject.userAdded = true;
    QList<Ingredient> catalog;
    // Added out of order, so that the sorted result below cannot come from catalog order.
    for (const char *suffix : {"e", "b", "d", "a", "c"})
        catalog << ingredient(QStringLiteral("red_%1").arg(QLatin1String(suffix)),
                              QStringLiteral("Red fish meal %1").arg(QLatin1String(suffix)));
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    // All five rows tie on confidence, so the id decides the order, and the list is cut after
    // three.
    QCOMPARE(idsOf(result.identityCandidates), (QStringList{"red_a", "red_b", "red_c"}));
    for (const IngredientReferenceCandidate &c : result.identityCandidates) {
        QCOMPARE(c.matchKind, ReferenceCandidateMatchKind::StrongCatalogIdentity);
        // "Red fish meal" shares 3 of 4 tokens with each catalog name, a strong match but not an
        // exact one.
        QCOMPARE(c.confidence01, 0.89);
        QCOMPARE(c.evidence, (QStringList{"compatible_type", "high_token_overlap", "same_category"}));
    }
    // Equally strong matches must not be presented as one clear answer.
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::Ambiguous);
}

void TestIngredientReferenceSuggestions::skippedRows()
{
    Ingredient subject = ingredient(QStringLiteral("krill_meal"), QStringLiteral("Krill meal"));
    Ingredient custom = ingredient(QStringLiteral("krill_meal_custom"), QStringLiteral("Krill meal"));
    custom.userAdded = true;
    // Each row carries the subject's own name and would match if it were considered. The first is
    // dropped because its id equals the subject's apart from case, the second because it is
    // user-added, the third because its id is blank.
    const QList<Ingredient> catalog{ingredient(QStringLiteral("KRILL_MEAL"), QStringLiteral("Krill meal")), custom,
                                    ingredient(QStringLiteral(" "), QStringLiteral("Krill meal"))};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QVERIFY(result.identityCandidates.isEmpty());
    QVERIFY(result.profileCandidates.isEmpty());
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::NoSafeMatch);
}

// An existing mapping decides the availability ahead of the exact match, but the candidates are
// still worked out and returned.
void TestIngredientReferenceSuggestions::alreadyMapped()
{
    Ingredient subject = ingredient(QStringLiteral("mine"), QStringLiteral("Fish meal"));
    subject.hasIdentityMapping = true;
    const QList<Ingredient> catalog{ingredient(QStringLiteral("fish_meal"), QStringLiteral("Fish meal"))};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QCOMPARE(result.availability, ReferenceSuggestionAvailability::AlreadyMapped);
    QCOMPARE(result.reasons, QStringList{"already_mapped"});
    QCOMPARE(result.identityCandidates.size(), 1);
    QVERIFY(result.hasIdentityMapping);
}

// Differing amino kinds rule out a profile suggestion, yet the matching name keeps the identity
// candidate, which then carries the conflict and the limitation for the reader.
void TestIngredientReferenceSuggestions::kindConflictDropsProfileOnly()
{
    Ingredient subject = ingredient(QStringLiteral("mine"), QStringLiteral("Lysine HCl"));
    subject.aminoProfileKind = AminoProfileKind::FreeAminoCompound;
    setAmino(subject, 12, 5);
    Ingredient c = ingredient(QStringLiteral("lysine_hcl"), QStringLiteral("Lysine HCl"));
    c.aminoProfileKind = AminoProfileKind::IntactProtein;
    setAmino(c, 12, 5);
    const QList<Ingredient> catalog{c};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QVERIFY(result.profileCandidates.isEmpty());
    QCOMPARE(result.identityCandidates.size(), 1);
    const IngredientReferenceCandidate &identity = result.identityCandidates.first();
    QVERIFY(identity.conflicts.contains(QStringLiteral("amino_kind_conflict")));
    QVERIFY(identity.limitations.contains(QStringLiteral("amino_kind_mismatch")));
    QCOMPARE(identity.aminoSimilarity01, 0.0);
    QVERIFY(!identity.evidence.contains(QStringLiteral("amino_similar")));
}

// The subject's id "zq" is too short to search by, so the name decides. Two letters count as no
// usable key; three are enough to search, and the search then finds nothing like "Tiger nut".
void TestIngredientReferenceSuggestions::noSafeMatchOrInsufficient_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("availability");

    QTest::addRow("two-letter keys") << "ab" << int(ReferenceSuggestionAvailability::InsufficientData);
    QTest::addRow("three-letter name") << "abc" << int(ReferenceSuggestionAvailability::NoSafeMatch);
}

void TestIngredientReferenceSuggestions::noSafeMatchOrInsufficient()
{
    QFETCH(QString, name);
    QFETCH(int, availability);
    const Ingredient subject = ingredient(QStringLiteral("zq"), name);
    const QList<Ingredient> catalog{ingredient(QStringLiteral("tiger_nut"), QStringLiteral("Tiger nut"))};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    QCOMPARE(int(result.availability), availability);
}

void TestIngredientReferenceSuggestions::debugLine_data()
{
    QTest::addColumn<QByteArray>("switchValue");
    QTest::addColumn<QString>("subjectName");
    QTest::addColumn<QString>("expected");

    // The id lists are printed even when one is empty, as profileIds= shows. The fingerprint is
    // appended by the test, since it is known only after the call.
    QTest::addRow("switch on") << QByteArray("1") << "Fishmeal LT-94"
                               << "[QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG] availability=exact_match_available "
                                  "identityCount=1 profileCount=0 identityIds=fishmeal_lt_94 profileIds= fingerprint=";
    // Without usable subject data the line leaves out both id lists. The value 2 shows that the
    // switch is not tied to 1.
    QTest::addRow("no subject name") << QByteArray("2") << ""
                                     << "[QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG] availability=insufficient_data "
                                        "identityCount=0 profileCount=0 fingerprint=";
    QTest::addRow("switch zero") << QByteArray("0") << "Fishmeal LT-94" << "";
}

void TestIngredientReferenceSuggestions::debugLine()
{
    QFETCH(QByteArray, switchValue);
    QFETCH(QString, subjectName);
    QFETCH(QString, expected);

    // Switch and capture must both be in place before the call, because the line is written while
    // the suggestions are built.
    ScopedSwitch on("QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG", switchValue);
    LogCapture log;
    // The row without a name drops the id as well, since an id could serve as a search key by
    // itself.
    const Ingredient subject = ingredient(subjectName.isEmpty() ? QString() : QStringLiteral("my_lt94"), subjectName);
    const QList<Ingredient> catalog{ingredient(QStringLiteral("fishmeal_lt_94"), QStringLiteral("Norse fish meal"))};
    const IngredientReferenceSuggestions result = suggestIngredientReferences({&subject, {}, {}, &catalog, displayLanguageOf(QStringLiteral("en"))});
    const QStringList lines = log.linesContaining(QStringLiteral("[QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG]"));
    if (expected.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    // Comparing the whole list also proves that the line is written exactly once.
    QCOMPARE(lines, QStringList{expected + result.fingerprint});
}

// Runs without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestIngredientReferenceSuggestions)
#include "TestIngredientReferenceSuggestions.moc"
