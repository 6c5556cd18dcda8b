/*
 * Runs table-driven checks on how an ingredient's amino profile is judged: whether enough values
 * are present, how strong its source is, what kind of profile it is, and what the table cell and
 * tooltip show. The later checks decide when a saved ingredient may take profile data from a
 * built-in one. Small builders make a baseline Ingredient, and each row or check then changes what
 * it wants to observe. Source text feeds many of these results, so a change to its normalization
 * can show up in the display, refresh and upgrade checks alike.
 */
#include "catalog/IngredientAmino.h"
#include "core/Ingredient.h"
#include "catalog/ReferenceCodes.h"

#include <QtTest>

// Data rows hold their cells as QVariant, so Ingredient has to be a known metatype before it can
// serve as a column type in the refresh and upgrade tables.
Q_DECLARE_METATYPE(Ingredient)

class TestIngredientAmino : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as test functions and pairs them by name: presence_data()
    // fills the table, then presence() runs once per row. Renaming one slot of a pair without the
    // other breaks that link, and QFETCH then finds no data.
    void presence_data();
    void presence();
    void valuesDiffer_data();
    void valuesDiffer();
    void normalizers_data();
    void normalizers();
    void sourceType_data();
    void sourceType();
    void tiersOrderSources();
    void profileKind_data();
    void profileKind();
    void cellAndTooltip_data();
    void cellAndTooltip();
    void borrowedProfileCell();
    void refreshDecision_data();
    void refreshDecision();
    void upgradeDecision_data();
    void upgradeDecision();
    void adoption();
    void copyLeavesDocumentFields();
    void readerFlags();
};

namespace {

// Fills the first slots and leaves the rest at the unknown marker, so profileWith(4) has four
// values of 0.5 and the others absent. There is no bounds check: present must not exceed the
// profile's size, and the callers here stop at 12.
AminoProfile profileWith(int present, double value = 0.5)
{
    AminoProfile p = unknownAminoProfile();
    for (int i = 0; i < present; ++i)
        p[size_t(i)] = value;
    return p;
}

// The id and name are deliberately neutral: they hold no hint of a free amino acid or hydrolysate,
// so kind inference falls through to the profile itself. Tests that need another kind overwrite id
// or name afterwards.
Ingredient withProfile(int present, const QString &source = {}, double confidence = 0.0)
{
    Ingredient i;
    i.id = QStringLiteral("krill_meal");
    i.name = QStringLiteral("Krill Meal");
    i.aminoProfile = profileWith(present);
    i.aminoProfileSource = source;
    i.aminoProfileConfidence = confidence;
    return i;
}

// A complete literature record: 8 values, above the usable minimum of 4, plus confidence,
// reference and note. Two calls with default arguments give equal records, so a decision test can
// change one side and know what caused the result.
Ingredient literature(double confidence = 0.65, const QString &reference = QStringLiteral("ref"),
                      const QString &note = QStringLiteral("note"))
{
    Ingredient i = withProfile(8, QStringLiteral("literature_estimate"), confidence);
    i.aminoSourceReference = reference;
    i.aminoSourceNote = note;
    return i;
}

} // namespace

void TestIngredientAmino::presence_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("usable");
    // The rows pin the usable limit from both sides: 4 values pass and 3 do not. Filling 12 slots
    // is not enough by itself, since zero, 1e-13 and NaN all count as absent.
    QTest::addRow("twelve zeros") << 12 << 0.0 << 0 << false;
    QTest::addRow("four values") << 4 << 0.5 << 4 << true;
    QTest::addRow("three values") << 3 << 0.5 << 3 << false;
    QTest::addRow("tiny values") << 12 << 1e-13 << 0 << false;
    QTest::addRow("not a number") << 12 << qQNaN() << 0 << false;
}

void TestIngredientAmino::presence()
{
    QFETCH(int, present);
    QFETCH(double, value);
    QFETCH(int, count);
    QFETCH(bool, usable);
    const AminoProfile p = profileWith(present, value);
    QCOMPARE(IngredientAmino::countPresentValues(p), count);
    QCOMPARE(IngredientAmino::isUsableProfile(p), usable);
    // Coverage is measured against all 12 slots, not against the usable minimum: four values give
    // 4 / 12, about 0.33, although that profile is already usable.
    QCOMPARE(IngredientAmino::coverageFraction(p), count / 12.0);
}

void TestIngredientAmino::valuesDiffer_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("differ");
    // Absence is compared as a state, not as a number: -1.0 and 0.0 both mean no value, so they do
    // not differ. Once both are present, a gap of 1e-13 is treated as rounding noise, while 1.0
    // against 1.1 is a real change.
    QTest::addRow("both absent") << -1.0 << 0.0 << false;
    QTest::addRow("one present") << 0.5 << -1.0 << true;
    QTest::addRow("fuzzily equal") << 1.0 << 1.0 + 1e-13 << false;
    QTest::addRow("different") << 1.0 << 1.1 << true;
}

void TestIngredientAmino::valuesDiffer()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, differ);
    QCOMPARE(IngredientAmino::valuesDiffer(a, b), differ);
}

void TestIngredientAmino::normalizers_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Kind words tolerate case and surrounding blanks but have no aliases: "hydrolysate" is not
    // accepted for "hydrolysate_estimate". Source words do have aliases, such as "Lab" for
    // "measured", but the whole text must match, so "lab report" is not read as "lab".
    QTest::addRow("kind with blanks and case") << "kind" << " Intact_Protein " << "intact_protein";
    QTest::addRow("kind has no synonyms") << "kind" << "hydrolysate" << "unknown";
    QTest::addRow("kind empty") << "kind" << "" << "unknown";
    QTest::addRow("source lab") << "source" << "Lab" << "measured";
    QTest::addRow("source analytical") << "source" << "analytical" << "measured";
    QTest::addRow("source estimated") << "source" << "estimated" << "literature_estimate";
    QTest::addRow("source manufacturer") << "source" << "Manufacturer" << "manufacturer_spec";
    QTest::addRow("source user") << "source" << "user" << "user_entered";
    QTest::addRow("source two words") << "source" << "lab report" << "";
}

void TestIngredientAmino::normalizers()
{
    QFETCH(QString, which);
    QFETCH(QString, text);
    QFETCH(QString, result);
    // A kind makes a round trip from word to enum and back, so unrecognized text comes out as
    // "unknown". A source goes through a single text-to-text call.
    QCOMPARE(which == "kind" ? aminoProfileKindWord(aminoProfileKindFromWord(text))
                             : IngredientAmino::normalizeSourceKey(text),
             result);
}

void TestIngredientAmino::sourceType_data()
{
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("measuredFlag");
    QTest::addColumn<int>("type");
    // Enum values are stored as int, which keeps the column a plain type.
    QTest::addRow("lab") << 8 << "Lab" << false << int(AminoSourceType::MeasuredLab);
    QTest::addRow("estimated") << 8 << "estimated" << false << int(AminoSourceType::LiteratureEstimate);
    // Text that is present but unrecognized stays Unknown, while a blank source on a usable
    // profile is taken as a literature estimate. With only 2 values that assumption is dropped.
    // The measured flag alone is enough for MeasuredLab, even with no values at all.
    QTest::addRow("unknown text on usable profile") << 8 << "supplier sheet" << false << int(AminoSourceType::Unknown);
    QTest::addRow("empty source, usable profile") << 8 << "" << false << int(AminoSourceType::LiteratureEstimate);
    QTest::addRow("empty source, no profile") << 2 << "" << false << int(AminoSourceType::Unknown);
    QTest::addRow("measured flag without profile") << 0 << "" << true << int(AminoSourceType::MeasuredLab);
}

void TestIngredientAmino::sourceType()
{
    QFETCH(int, present);
    QFETCH(QString, source);
    QFETCH(bool, measuredFlag);
    QFETCH(int, type);
    Ingredient i = withProfile(present, source);
    i.hasMeasuredAminoProfile = measuredFlag;
    QCOMPARE(int(IngredientAmino::sourceTypeOf(i)), type);
}

void TestIngredientAmino::tiersOrderSources()
{
    using T = AminoSourceType;
    // Apart from Unknown at 0, only the relative order is fixed, so tiers can be renumbered as
    // long as literature < user entered < manufacturer < measured holds. The upgrade decision
    // depends on this ranking.
    QCOMPARE(IngredientAmino::sourceTier(T::Unknown), 0);
    QVERIFY(IngredientAmino::sourceTier(T::LiteratureEstimate) < IngredientAmino::sourceTier(T::UserEntered));
    QVERIFY(IngredientAmino::sourceTier(T::UserEntered) < IngredientAmino::sourceTier(T::ManufacturerSpec));
    QVERIFY(IngredientAmino::sourceTier(T::ManufacturerSpec) < IngredientAmino::sourceTier(T::MeasuredLab));
    // The values 9 and -1 match no named source type. Such a number must fall back to the weakest
    // tier and an unknown text, so that it can never outrank a real source.
    QCOMPARE(IngredientAmino::sourceTier(AminoSourceType(9)), 0);
    QCOMPARE(IngredientAmino::sourceTypeKey(AminoSourceType(9)), QStringLiteral("Unknown"));
    QCOMPARE(IngredientAmino::sourceTypeLabel(AminoSourceType(-1)), QStringLiteral("Unknown source"));
}

void TestIngredientAmino::profileKind_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("stated");
    QTest::addColumn<QString>("kind");
    // Without the stated kind this ingredient would be inferred as intact_protein, as the "intact"
    // row shows, so the row proves that a stated kind is used before any inference.
    QTest::addRow("stated kind wins") << "krill_meal" << "Krill Meal" << 8 << "hydrolysate_estimate" << "hydrolysate_estimate";
    QTest::addRow("listed amino acid") << "l_lysine" << "Lysine" << 0 << "" << "free_amino_compound";
    // Together with the next row this separates name from id: "L-Arginine HCl" is recognized by
    // its name, whereas an id starting with "l_" is not enough when the name is just "Carnitine".
    // Free amino compounds need no profile values; the other inferred kinds in this table have 8.
    QTest::addRow("l- name outside the list") << "l_arginine" << "L-Arginine HCl" << 0 << "" << "free_amino_compound";
    QTest::addRow("l_ id without l- name") << "l_carnitine_blend" << "Carnitine" << 0 << "" << "unknown";
    QTest::addRow("soluble fish protein") << "soluble_fish_protein" << "Soluble Protein" << 8 << "" << "hydrolysate_estimate";
    QTest::addRow("cpsp in name") << "x" << "CPSP 90" << 8 << "" << "hydrolysate_estimate";
    QTest::addRow("intact") << "krill_meal" << "Krill Meal" << 8 << "" << "intact_protein";
    QTest::addRow("no profile") << "krill_meal" << "Krill Meal" << 3 << "" << "unknown";
}

void TestIngredientAmino::profileKind()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(int, present);
    QFETCH(QString, stated);
    QFETCH(QString, kind);
    Ingredient i = withProfile(present);
    i.id = id;
    i.name = name;
    // A blank stated word converts to the unknown kind, which leaves inferProfileKind to work from
    // id, name and values.
    i.aminoProfileKind = aminoProfileKindFromWord(stated);
    QCOMPARE(aminoProfileKindWord(IngredientAmino::inferProfileKind(i)), kind);
}

void TestIngredientAmino::cellAndTooltip_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("present");
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("confidenceText");
    QTest::addColumn<QString>("tooltip");

    QTest::addRow("literature profile")
        << "krill_meal" << 8 << "literature_estimate" << 0.65 << "Profile" << "65%"
        << "Complete protein amino profile available. Used for estimated limiting-amino analysis.\n"
           "Literature estimate, 65% confidence.";
    // The tooltip prints "Unknown" here, not the longer "Unknown source" that sourceTypeLabel
    // gives for an out-of-range type.
    QTest::addRow("unknown source reads Unknown")
        << "krill_meal" << 8 << "supplier sheet" << 0.5 << "Profile" << "50%"
        << "Complete protein amino profile available. Used for estimated limiting-amino analysis.\n"
           "Unknown, 50% confidence.";
    QTest::addRow("no confidence, sentence only")
        << "krill_meal" << 8 << "" << 0.0 << "Profile" << QStringLiteral("\u2014")
        << "Complete protein amino profile available. Used for estimated limiting-amino analysis.";
    // 0.125 is exact in binary, so 12.5 percent is a true tie and the row fixes rounding upward to
    // 13%. The alias "literature" also has to reach the tooltip as "Literature estimate".
    QTest::addRow("hydrolysate")
        << "krill_hydrolysate" << 8 << "literature" << 0.125 << "Hydro" << "13%"
        << "Hydrolysate estimate. Used cautiously in limiting-amino analysis and separately in Free Amino Attraction.\n"
           "Literature estimate, 13% confidence.";
    // The cell and confidence appear although there are no values, but the tooltip leaves out the
    // source line because there is no usable profile to describe. In the next row the same 0.9
    // confidence is hidden, since 2 values and a plain id give no kind to show.
    QTest::addRow("free amino without values")
        << "l_lysine" << 0 << "" << 0.9 << "Free AA" << "90%"
        << "Free amino compound. Not used as complete protein profile; contributes to Free Amino Attraction.";
    QTest::addRow("nothing") << "krill_meal" << 2 << "" << 0.9 << QStringLiteral("\u2014")
                             << QStringLiteral("\u2014") << "No amino profile available.";
}

void TestIngredientAmino::cellAndTooltip()
{
    QFETCH(QString, id);
    QFETCH(int, present);
    QFETCH(QString, source);
    QFETCH(double, confidence);
    QFETCH(QString, cell);
    QFETCH(QString, confidenceText);
    QFETCH(QString, tooltip);
    Ingredient i = withProfile(present, source, confidence);
    i.id = id;
    // Passing no catalog limits the cell to the ingredient's own data; borrowing from a reference
    // ingredient is covered in borrowedProfileCell().
    QCOMPARE(IngredientAmino::tableCellText(i, nullptr), cell);
    QCOMPARE(IngredientAmino::confidenceText(i), confidenceText);
    QCOMPARE(IngredientAmino::profileTooltipNoCatalog(i), tooltip);
}

void TestIngredientAmino::borrowedProfileCell()
{
    Ingredient reference = withProfile(8, QStringLiteral("literature_estimate"), 0.6);
    reference.id = QStringLiteral("squid_hydrolysate");
    reference.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
    Ingredient custom;
    custom.id = QStringLiteral("my_squid_liquid");
    custom.userAdded = true;
    custom.hasReferenceAssignment = true;
    custom.referenceAssignment.referenceIngredientId = reference.id;
    custom.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    // The list holds copies taken here, so the reference must be complete by this point. Later
    // edits to custom do not reach its copy in the list; they take effect because custom itself is
    // the argument.
    const QList<Ingredient> catalog{reference, custom};

    // The custom ingredient has no values of its own, so "Hydro" can only come from the assigned
    // reference, found by id in the catalog. Without a catalog the lookup is impossible and the
    // cell falls back to a dash.
    QCOMPARE(IngredientAmino::tableCellText(custom, &catalog), QStringLiteral("Hydro"));
    QCOMPARE(IngredientAmino::tableCellText(custom, nullptr), QStringLiteral("\u2014"));
    // Its own values are not enough: the tooltip is the sentence alone.
    QVERIFY(!IngredientAmino::profileTooltip(custom, &catalog).contains('\n'));

    custom.referenceAssignment.policy.useAminoProfile = false;
    QCOMPARE(IngredientAmino::tableCellText(custom, &catalog), QStringLiteral("\u2014"));

    // The policy is switched back on first, so the dash that follows can only be caused by the
    // disabled status. Borrowing needs both an active assignment and a policy that allows the
    // amino profile.
    custom.referenceAssignment.policy.useAminoProfile = true;
    custom.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Disabled);
    QCOMPARE(IngredientAmino::tableCellText(custom, &catalog), QStringLiteral("\u2014"));
}

void TestIngredientAmino::refreshDecision_data()
{
    QTest::addColumn<Ingredient>("saved");
    QTest::addColumn<Ingredient>("builtIn");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QString>("reason");

    // Each variant departs from the literature baseline in a single field, so the reported reason
    // can be tied to that field. The short source words also check that aliases are normalized
    // before the protection rules apply.
    Ingredient custom = literature();
    custom.userAdded = true;
    Ingredient lab = literature();
    lab.aminoProfileSource = QStringLiteral("lab");
    Ingredient user = literature();
    user.aminoProfileSource = QStringLiteral("user");
    Ingredient maker = literature();
    maker.aminoProfileSource = QStringLiteral("manufacturer");
    Ingredient unknownSource = literature();
    unknownSource.aminoProfileSource = QStringLiteral("supplier sheet");
    Ingredient newerValues = literature();
    newerValues.aminoProfile[0] = 0.7;
    Ingredient newerConfidence = literature(0.7);

    QTest::addRow("custom ingredient") << custom << literature() << false << "user_custom_ingredient";
    // withProfile(3) has neither a usable profile nor a recognized source, yet the reason names
    // the missing profile. The profile checks must therefore come before the source checks, on the
    // saved and the built-in side alike; reordering them would change the reported reason.
    QTest::addRow("saved has no profile") << withProfile(3) << literature() << false << "saved_profile_missing";
    QTest::addRow("built-in has no profile") << literature() << withProfile(3) << false << "bundled_profile_missing";
    QTest::addRow("user entered") << user << literature() << false << "user_entered_protected";
    QTest::addRow("measured") << lab << literature() << false << "measured_protected";
    QTest::addRow("manufacturer") << maker << literature() << false << "manufacturer_spec_protected";
    QTest::addRow("unknown saved source") << unknownSource << literature() << false << "saved_not_literature_estimate";
    QTest::addRow("built-in not literature") << literature() << maker << false << "bundled_not_literature_estimate";
    QTest::addRow("built-in lacks note") << literature() << literature(0.65, "ref", "") << false
                                        << "bundled_incomplete_literature_metadata";
    QTest::addRow("built-in lacks confidence") << literature() << literature(0.0) << false
                                              << "bundled_incomplete_literature_metadata";
    QTest::addRow("same everything") << literature() << literature() << false << "already_up_to_date";
    // "Newer" here only means different: no version is compared. Changing one value from 0.5 to
    // 0.7, the confidence from 0.65 to 0.7, or just the note is each enough to refresh.
    QTest::addRow("newer values") << literature() << newerValues << true << "";
    QTest::addRow("newer confidence") << literature() << newerConfidence << true << "";
    QTest::addRow("newer note") << literature() << literature(0.65, "ref", "revised") << true << "";
}

void TestIngredientAmino::refreshDecision()
{
    QFETCH(Ingredient, saved);
    QFETCH(Ingredient, builtIn);
    QFETCH(bool, refresh);
    QFETCH(QString, reason);
    // Starting with leftover text proves that the call always writes the reason, including
    // clearing it when a refresh is approved. The last call omits the pointer and must reach the
    // same decision.
    QString got = QStringLiteral("stale text");
    QCOMPARE(saved.shouldRefreshAminoMetadataFromBundled(builtIn, &got), refresh);
    QCOMPARE(got, reason);
    QCOMPARE(saved.shouldRefreshAminoMetadataFromBundled(builtIn), refresh);
}

void TestIngredientAmino::upgradeDecision_data()
{
    QTest::addColumn<Ingredient>("saved");
    QTest::addColumn<Ingredient>("builtIn");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<QString>("reason");

    // Builds a record with a chosen source that otherwise passes the confidence and provenance
    // checks. Passing 0.0 or false removes just one of those, so a row can reach a late check
    // without being stopped by an earlier one.
    const auto bySource = [](const QString &source, double confidence = 0.8, bool provenance = true) {
        Ingredient i = literature(confidence, provenance ? QStringLiteral("ref") : QString(),
                                  provenance ? QStringLiteral("note") : QString());
        i.aminoProfileSource = source;
        return i;
    };
    Ingredient custom = literature();
    custom.userAdded = true;

    QTest::addRow("custom") << custom << bySource("measured") << false << "user_custom_ingredient";
    QTest::addRow("saved missing") << withProfile(0) << bySource("measured") << false << "saved_profile_missing";
    QTest::addRow("built-in missing") << literature() << withProfile(0) << false << "bundled_profile_missing";
    // Protection beats rank: measured data is a higher tier than user entered, but a saved user
    // entry is still never replaced.
    QTest::addRow("user entered kept") << bySource("user") << bySource("measured") << false << "user_entered_protected";
    QTest::addRow("measured kept") << bySource("lab") << bySource("measured") << false << "measured_protected";
    // User entered ranks above literature, yet it is refused as a built-in source, so a higher
    // tier alone does not qualify.
    QTest::addRow("built-in user entered") << literature() << bySource("user") << false << "bundled_not_upgrade_tier";
    QTest::addRow("built-in unknown") << literature() << bySource("supplier sheet") << false << "bundled_unknown_source";
    QTest::addRow("downgrade") << bySource("manufacturer") << bySource("literature") << false << "would_downgrade";
    // An upgrade needs a strictly higher tier. Changes between two literature records belong to
    // the refresh decision instead.
    QTest::addRow("same tier") << literature() << literature() << false << "bundled_not_stronger";
    QTest::addRow("no confidence") << literature() << bySource("manufacturer", 0.0) << false << "bundled_invalid_confidence";
    QTest::addRow("manufacturer without note") << literature() << bySource("manufacturer", 0.8, false)
                                               << false << "bundled_missing_provenance";
    QTest::addRow("manufacturer with provenance") << literature() << bySource("manufacturer") << true << "";
    // An unrecognized saved source sits at tier 0, so literature counts as an upgrade. The refresh
    // decision refuses that same saved source, which makes this the path by which it gets
    // replaced.
    QTest::addRow("unknown saved to literature") << bySource("supplier sheet") << literature() << true << "";
    QTest::addRow("manufacturer to measured") << bySource("manufacturer") << bySource("measured") << true << "";
}

void TestIngredientAmino::upgradeDecision()
{
    QFETCH(Ingredient, saved);
    QFETCH(Ingredient, builtIn);
    QFETCH(bool, upgrade);
    QFETCH(QString, reason);
    QString got = QStringLiteral("stale text");
    QCOMPARE(saved.shouldUpgradeAminoProfileFromBundled(builtIn, &got), upgrade);
    QCOMPARE(got, reason);
}

void TestIngredientAmino::adoption()
{
    // Adoption fills a gap and does not weigh sources: the saved profile must be missing, the
    // built-in one usable, and the ingredient not added by the user. A built-in profile with 2
    // values is below the minimum of 4 and is not adopted.
    QVERIFY(withProfile(0).adoptsBundledAminoProfile(literature()));
    QVERIFY(!literature().adoptsBundledAminoProfile(literature()));
    QVERIFY(!withProfile(0).adoptsBundledAminoProfile(withProfile(2)));
    Ingredient custom = withProfile(0);
    custom.userAdded = true;
    QVERIFY(!custom.adoptsBundledAminoProfile(literature()));
}

void TestIngredientAmino::copyLeavesDocumentFields()
{
    Ingredient source = literature(0.7, "paper", "table 3");
    source.aminoProfileKind = AminoProfileKind::IntactProtein;
    source.hasEstimatedAminoProfile = true;
    // Basis and document are given different text on the two sides, so an accidental copy would be
    // noticed. The copy carries values, confidence, kind, reference, note and the estimated flag,
    // but the target keeps its own basis and document.
    source.aminoSourceBasis = QStringLiteral("g_per_100g_protein");
    source.sourceDocument = QStringLiteral("from source");
    Ingredient target = withProfile(0);
    target.aminoSourceBasis = QStringLiteral("percent_of_product");
    target.sourceDocument = QStringLiteral("kept");
    target.copyAminoProfileFrom(source);
    QCOMPARE(target.aminoProfile, source.aminoProfile);
    QCOMPARE(target.aminoProfileConfidence, 0.7);
    QCOMPARE(target.aminoProfileKind, AminoProfileKind::IntactProtein);
    QCOMPARE(target.aminoSourceReference, QStringLiteral("paper"));
    QCOMPARE(target.aminoSourceNote, QStringLiteral("table 3"));
    QVERIFY(target.hasEstimatedAminoProfile);
    QCOMPARE(target.aminoSourceBasis, QStringLiteral("percent_of_product"));
    QCOMPARE(target.sourceDocument, QStringLiteral("kept"));
}

void TestIngredientAmino::readerFlags()
{
    Ingredient measured = withProfile(8, QStringLiteral("measured"));
    // The flags are written into the ingredient passed in and are worked out from its values,
    // source and confidence, so those have to be set before the call.
    IngredientAmino::deriveProfileFlags(measured);
    QVERIFY(measured.hasMeasuredAminoProfile);
    QVERIFY(!measured.hasEstimatedAminoProfile);

    // An unrecognized source with a usable profile and a confidence of 0.4 counts as estimated,
    // not as measured.
    Ingredient unknownWithConfidence = withProfile(8, QStringLiteral("supplier sheet"), 0.4);
    IngredientAmino::deriveProfileFlags(unknownWithConfidence);
    QVERIFY(!unknownWithConfidence.hasMeasuredAminoProfile);
    QVERIFY(unknownWithConfidence.hasEstimatedAminoProfile);

    // The word "measured" does not set the flag by itself: 2 values are too few for a usable
    // profile.
    Ingredient none = withProfile(2, QStringLiteral("measured"));
    IngredientAmino::deriveProfileFlags(none);
    QVERIFY(!none.hasMeasuredAminoProfile);
}

// Runs the tests with a core application only, so no display is needed. The moc include must
// follow the class because Q_OBJECT is used inside a .cpp file; without it the class's meta-object
// code would be missing at link time.
QTEST_GUILESS_MAIN(TestIngredientAmino)
#include "TestIngredientAmino.moc"
