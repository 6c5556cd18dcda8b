/*
 * Checks resolveIngredientProfile, which turns stored amino values into a graded profile, and
 * findLineIngredient, which picks the catalog row behind a recipe line. The cases follow the
 * resolver's choices: non-protein materials are set aside, own values count if there are at least
 * four, then the row of an identity mapping is tried, then a reference assignment, and a fallback
 * declaration may fill what is still missing. Groups are built from the outcome. The borrowing and
 * fallback tests share the small catalog from lenders() and vary the ingredient.
 */
#include "analysis/amino/gen31/AminoGen31Profile.h"

#include "catalog/ReferenceCodes.h"
#include "core/RecipeLine.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

using namespace AminoGen31;

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

/** A catalog row whose first `values` acids are 4.0 + index (the rest unknown). */
Ingredient meal(const QString &id, int values = 12, const QString &source = QStringLiteral("measured"))
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.category = QStringLiteral("Marine Protein");
    i.form = RecipeLineType::Dry;
    i.unit = QStringLiteral("g");
    i.protein.set(60);
    // The values run from 4 for acid 0 up to 15 for acid 11, so a figure tells which acid it
    // belongs to. values must not exceed 12, since the loop indexes straight into the profile.
    for (int a = 0; a < values; ++a)
        i.aminoProfile[std::size_t(a)] = 4.0 + a;
    i.aminoProfileSource = source;
    return i;
}

// Declares i to be the same material as canonicalId. The profile of that row is used when i has
// too few values of its own.
void mapTo(Ingredient &i, const QString &canonicalId)
{
    i.hasIdentityMapping = true;
    i.identityMapping.canonicalIngredientId = canonicalId;
    i.identityMapping.confirmationSource = 3;
}

// Points i at a comparable row. Without useAminoProfile the assignment stays active but lends no
// amino values.
void referTo(Ingredient &i, const QString &referenceId, bool useAminoProfile)
{
    i.hasReferenceAssignment = true;
    i.referenceAssignment.referenceIngredientId = referenceId;
    i.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    i.referenceAssignment.policy.useAminoProfile = useAminoProfile;
}

int countPresence(const IngredientAminoProfile &p, PresenceState presence)
{
    int n = 0;
    for (const AcidEvidence &acid : p.acids)
        n += acid.presence == presence ? 1 : 0;
    return n;
}

/** The catalog that the borrowed-profile and fallback cases read. */
IngredientCatalog lenders()
{
    // Kind, completeness, basis and product flag are set here because meal() leaves them alone: a
    // borrower that shows them must have taken them from this row.
    Ingredient mapped = meal(QStringLiteral("mapped_meal"), 12, QStringLiteral("handbook"));
    mapped.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
    mapped.profileCompleteness = QStringLiteral("complete");
    mapped.aminoSourceBasis = QStringLiteral("g_per_100g_protein");
    mapped.productSpecific = true;
    Ingredient reference = meal(QStringLiteral("reference_meal"), 12, QStringLiteral("literature"));
    // Lower than the floor of either class it is lent under, so the tests see the floor instead:
    // 0.55 as a comparable reference, 0.65 as a literature estimate.
    reference.aminoProfileConfidence = 0.3;
    Ingredient productBasis = meal(QStringLiteral("product_basis_meal"), 12, QStringLiteral("literature"));
    productBasis.aminoSourceBasis = QStringLiteral("g_per_100g_product");
    // Just above the 0.65 floor for literature, so this confidence is kept as stated.
    productBasis.aminoProfileConfidence = 0.7;
    // A flat 9.0 stands out from the rising values of meal(), so an own value overwritten by the
    // fallback would show.
    for (double &v : productBasis.aminoProfile)
        v = 9.0;
    // l_lysine is here to be refused as a fallback source. It has twelve good values, so it is its
    // id that disqualifies it.
    return {mapped, reference, productBasis, meal(QStringLiteral("l_lysine"))};
}

} // namespace

// Columns of these types go through Qt's meta-type system. The macro belongs at global scope,
// hence the qualified enum names.
Q_DECLARE_METATYPE(Ingredient)
Q_DECLARE_METATYPE(AminoGen31::EvidenceClass)
Q_DECLARE_METATYPE(AminoGen31::PresenceState)
Q_DECLARE_METATYPE(AminoGen31::BasisConversion)

/** Profile resolution: source choice, evidence class, basis, confidence, groups, fallback, line lookup. */
class TestAminoGen31Profile : public QObject
{
    Q_OBJECT

private slots:
    void ownValues_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<EvidenceClass>("evidenceClass");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<BasisConversion>("basis");
        QTest::addColumn<double>("basisFactor");
        QTest::addColumn<PresenceState>("unknownPresence");

        const auto notMeasured = PresenceState::MissingNotMeasured;
        // Four values are the least that make a usable profile; withoutUsableValues has the same
        // ingredient with three. With no confidence stated, a measured profile gets 0.95.
        QTest::addRow("four measured values") << meal(QStringLiteral("a"), 4) << EvidenceClass::Measured << 0.95
                                              << BasisConversion::None << 1.0 << notMeasured;
        // A stated confidence above the floor of its class is kept, one above 1 is cut to 1, and
        // NaN falls back to the floor, as this row and the next two show.
        Ingredient high = meal(QStringLiteral("a"), 12);
        high.aminoProfileConfidence = 0.99;
        QTest::addRow("measured 0.99 stays") << high << EvidenceClass::Measured << 0.99 << BasisConversion::None
                                             << 1.0 << notMeasured;
        Ingredient over = meal(QStringLiteral("a"), 12, QStringLiteral("literature"));
        over.aminoProfileConfidence = 1.4;
        QTest::addRow("literature 1.4 clamps to 1") << over << EvidenceClass::LiteratureEstimate << 1.0
                                                    << BasisConversion::None << 1.0 << notMeasured;
        Ingredient nan = meal(QStringLiteral("a"), 12, QStringLiteral("literature"));
        nan.aminoProfileConfidence = kNaN;
        QTest::addRow("NaN confidence gives the floor") << nan << EvidenceClass::LiteratureEstimate << 0.65
                                                        << BasisConversion::None << 1.0 << notMeasured;
        Ingredient percent = meal(QStringLiteral("a"), 10, QStringLiteral("manufacturer"));
        // For a manufacturer's figures this basis word leads to a conversion; the literature row
        // further down has the same word and gets none.
        percent.aminoSourceBasis = QStringLiteral("percent_of_product");
        QTest::addRow("manufacturer percent_of_product") << percent << EvidenceClass::ManufacturerSpecification << 0.90
                                                         << BasisConversion::PercentProductToProteinBasis << 0.75
                                                         << notMeasured;
        Ingredient product = meal(QStringLiteral("a"), 12, QStringLiteral("manufacturer_spec"));
        // Blanks and capitals in the basis word are ignored. This basis has the factor 0.85,
        // against 0.75 for percent_of_product.
        product.aminoSourceBasis = QStringLiteral(" G_per_100g_Product ");
        QTest::addRow("manufacturer product basis") << product << EvidenceClass::ManufacturerSpecification << 0.90
                                                    << BasisConversion::ProductBasisToProteinBasis << 0.85
                                                    << notMeasured;
        Ingredient literaturePercent = meal(QStringLiteral("a"), 12, QStringLiteral("literature"));
        literaturePercent.aminoSourceBasis = QStringLiteral("percent_of_product");
        QTest::addRow("literature percent_of_product") << literaturePercent << EvidenceClass::LiteratureEstimate
                                                       << 0.65 << BasisConversion::None << 1.0 << notMeasured;
        // handbook is not a source word that settles the class, so ownership does: a user-added or
        // owned ingredient becomes user-entered at 0.85, a plain catalog row a literature estimate
        // at 0.65.
        Ingredient userAdded = meal(QStringLiteral("a"), 12, QStringLiteral("handbook"));
        userAdded.userAdded = true;
        QTest::addRow("unknown source, user-added") << userAdded << EvidenceClass::UserEntered << 0.85
                                                    << BasisConversion::None << 1.0 << notMeasured;
        Ingredient owned = meal(QStringLiteral("a"), 12, QStringLiteral("handbook"));
        owned.owned = true;
        QTest::addRow("unknown source, owned") << owned << EvidenceClass::UserEntered << 0.85 << BasisConversion::None
                                               << 1.0 << notMeasured;
        QTest::addRow("unknown source, catalog row") << meal(QStringLiteral("a"), 12, QStringLiteral("handbook"))
                                                     << EvidenceClass::LiteratureEstimate << 0.65
                                                     << BasisConversion::None << 1.0 << notMeasured;
        // Half the acids are left unknown so that there are gaps to classify. The word partial
        // turns them from not measured into not supplied.
        Ingredient partial = meal(QStringLiteral("a"), 6);
        partial.profileCompleteness = QStringLiteral(" PARTIAL ");
        QTest::addRow("partial in capitals") << partial << EvidenceClass::Measured << 0.95 << BasisConversion::None
                                             << 1.0 << PresenceState::MissingNotSupplied;
        Ingredient complete = meal(QStringLiteral("a"), 6);
        // A longer word that begins with partial does not match, so the missing acids stay not
        // measured.
        complete.profileCompleteness = QStringLiteral("partially");
        QTest::addRow("other completeness word") << complete << EvidenceClass::Measured << 0.95
                                                 << BasisConversion::None << 1.0 << notMeasured;
    }
    void ownValues()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(EvidenceClass, evidenceClass);
        QFETCH(double, confidence);
        QFETCH(BasisConversion, basis);
        QFETCH(double, basisFactor);
        QFETCH(PresenceState, unknownPresence);

        const IngredientAminoProfile p = resolveIngredientProfile(ingredient, nullptr, nullptr);
        const int known = IngredientAmino::countPresentValues(ingredient.aminoProfile);
        QCOMPARE(p.evidenceClass, evidenceClass);
        QCOMPARE(p.knownAcidCount, known);
        QVERIFY(p.usableProfile);
        QVERIFY(!p.profileUnavailable);
        QCOMPARE(countPresence(p, PresenceState::Present), known);
        // For a row with all twelve values this expects a count of 0, so the presence state is
        // really tested by the rows with gaps.
        QCOMPARE(countPresence(p, unknownPresence), 12 - known);
        QVN_COMPARE_NEAR(p.meanAcidConfidence01, confidence, 1e-12);
        QVN_COMPARE_NEAR(p.meanBasisFactor, basisFactor, 1e-12);
        // Coverage is counted over acids, not groups: four values give 4 / 12, about 0.33.
        QVN_COMPARE_NEAR(p.acidCoverage01, known / 12.0, 1e-12);
        for (const AcidEvidence &acid : p.acids) {
            if (!acid.known)
                continue;
            QCOMPARE(acid.evidenceClass, evidenceClass);
            QCOMPARE(acid.basisConversion, basis);
            QVN_COMPARE_NEAR(acid.confidence01, confidence, 1e-12);
        }
        QCOMPARE(p.aminoSourceBasis, ingredient.aminoSourceBasis);
        QCOMPARE(p.profileCompleteness, ingredient.profileCompleteness);
        QCOMPARE(p.inMyIngredients, ingredient.userAdded || ingredient.owned);
    }

    void withoutUsableValues_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<bool>("qualitative");
        QTest::addColumn<EvidenceClass>("evidenceClass");

        QTest::addRow("three values") << meal(QStringLiteral("a"), 3) << false << EvidenceClass::Unavailable;
        Ingredient edge = meal(QStringLiteral("a"), 3);
        // Seven entries are now filled, but these four do not count: 1e-12 is too small, and the
        // others are not positive finite numbers. Three remain, one short of the minimum.
        edge.aminoProfile[3] = 1e-12;
        edge.aminoProfile[4] = -3.0;
        edge.aminoProfile[5] = kInf;
        edge.aminoProfile[6] = kNaN;
        QTest::addRow("1e-12, negative and non-finite do not count") << edge << false << EvidenceClass::Unavailable;
        Ingredient qualitative = meal(QStringLiteral("a"), 0, QString());
        qualitative.aminoSourceNote = QStringLiteral("rich in free amino acids");
        // Qualitative needs both the note and the completeness none, whose blanks and case do not
        // matter. The last row has the note but says partial, and ends up unavailable.
        qualitative.profileCompleteness = QStringLiteral(" NONE ");
        QTest::addRow("qualitative, unknown source") << qualitative << true << EvidenceClass::Unavailable;
        Ingredient manufacturer = qualitative;
        // The manufacturer source keeps its class even without a single number; with no source
        // named the class is unavailable.
        manufacturer.aminoProfileSource = QStringLiteral("manufacturer");
        QTest::addRow("qualitative, manufacturer") << manufacturer << true << EvidenceClass::ManufacturerSpecification;
        Ingredient noteOnly = qualitative;
        noteOnly.profileCompleteness = QStringLiteral("partial");
        QTest::addRow("note without completeness none") << noteOnly << false << EvidenceClass::Unavailable;
    }
    void withoutUsableValues()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(bool, qualitative);
        QFETCH(EvidenceClass, evidenceClass);

        const IngredientCatalog catalog = lenders();
        // The catalog is passed to show that lenders are not used uninvited: without a mapping or
        // an assignment nothing is borrowed from it.
        const IngredientAminoProfile p = resolveIngredientProfile(ingredient, &catalog, nullptr);
        QCOMPARE(p.qualitativeOnly, qualitative);
        QCOMPARE(p.profileUnavailable, !qualitative);
        QCOMPARE(p.evidenceClass, evidenceClass);
        // Too few values are dropped altogether: the row with three valid values reports 0 known
        // acids, not 3.
        QCOMPARE(p.knownAcidCount, 0);
        QVERIFY(!p.usableProfile);
        const PresenceState presence = qualitative ? PresenceState::QualitativeOnly : PresenceState::MissingNotSupplied;
        QCOMPARE(countPresence(p, presence), 12);
        for (const AcidEvidence &acid : p.acids)
            QCOMPARE(acid.evidenceClass, evidenceClass);
        for (const GroupEvidence &group : p.groups)
            QVERIFY(!group.known);
    }

    void borrowedProfiles_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QString>("borrowedFrom"); // empty: no profile
        QTest::addColumn<EvidenceClass>("evidenceClass");
        QTest::addColumn<double>("confidence");

        Ingredient custom = meal(QStringLiteral("my_meal"), 0, QString());
        custom.userAdded = true;
        Ingredient mapped = custom;
        // Capitals on purpose: the row is still found, and identityMappedIngredientId repeats this
        // spelling rather than the catalog's.
        mapTo(mapped, QStringLiteral("MAPPED_MEAL"));
        QTest::addRow("identity mapping") << mapped << true << "mapped_meal" << EvidenceClass::UserEntered << 0.85;
        QTest::addRow("identity mapping without catalog") << mapped << false << "" << EvidenceClass::Unavailable << 0.0;
        Ingredient referenced = custom;
        referTo(referenced, QStringLiteral("reference_meal"), true);
        QTest::addRow("reference lends amino") << referenced << true << "reference_meal"
                                               << EvidenceClass::ComparableReference << 0.55;
        QTest::addRow("reference without catalog") << referenced << false << "" << EvidenceClass::Unavailable << 0.0;
        Ingredient off = custom;
        referTo(off, QStringLiteral("reference_meal"), false);
        QTest::addRow("reference with amino off") << off << true << "" << EvidenceClass::Unavailable << 0.0;
        // Copied from referenced, so it has both links. The mapped id has no row, and the search
        // goes on to the reference instead of ending without a profile.
        Ingredient ghost = referenced;
        mapTo(ghost, QStringLiteral("ghost_meal"));
        QTest::addRow("missing mapped row leaves the reference") << ghost << true << "reference_meal"
                                                                 << EvidenceClass::ComparableReference << 0.55;
        // Four values are just enough to stand on their own, so the mapping is not followed and
        // the known count is 4, not 12.
        Ingredient own = meal(QStringLiteral("my_meal"), 4, QStringLiteral("user"));
        mapTo(own, QStringLiteral("mapped_meal"));
        QTest::addRow("own values come first") << own << true << "my_meal" << EvidenceClass::UserEntered << 0.85;
    }
    void borrowedProfiles()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(bool, withCatalog);
        QFETCH(QString, borrowedFrom);
        QFETCH(EvidenceClass, evidenceClass);
        QFETCH(double, confidence);

        const IngredientCatalog catalog = lenders();
        const IngredientAminoProfile p = resolveIngredientProfile(ingredient, withCatalog ? &catalog : nullptr, nullptr);
        // The borrower keeps its own id; where the values came from is told by the two via flags
        // and the ids that go with them.
        QCOMPARE(p.ingredientId, ingredient.id);
        QCOMPARE(p.evidenceClass, evidenceClass);
        QCOMPARE(p.profileUnavailable, borrowedFrom.isEmpty());
        QCOMPARE(p.viaIdentityMapping, borrowedFrom == QLatin1String("mapped_meal"));
        QCOMPARE(p.viaReferenceAssignment, borrowedFrom == QLatin1String("reference_meal"));
        QCOMPARE(p.identityMappedIngredientId,
                 p.viaIdentityMapping ? ingredient.identityMapping.canonicalIngredientId : QString());
        QCOMPARE(p.referenceIngredientId,
                 p.viaReferenceAssignment ? ingredient.referenceAssignment.referenceIngredientId : QString());
        QVN_COMPARE_NEAR(p.meanAcidConfidence01, confidence, 1e-12);
        if (p.viaIdentityMapping) {
            // Kind, completeness, basis and product flag are the mapped row's.
            QCOMPARE(p.profileKind, QStringLiteral("hydrolysate_estimate"));
            QVERIFY(p.hydrolysateEstimate);
            QCOMPARE(p.profileCompleteness, QStringLiteral("complete"));
            QCOMPARE(p.aminoSourceBasis, QStringLiteral("g_per_100g_protein"));
            QVERIFY(p.productSpecific);
            QVN_COMPARE_NEAR(p.productSpecificShare01, 1.0, 1e-12);
        }
        if (!borrowedFrom.isEmpty())
            QCOMPARE(p.knownAcidCount, borrowedFrom == QLatin1String("my_meal") ? 4 : 12);
    }

    void nonProteinMaterialsAreExcluded_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kind");
        QTest::addRow("free amino acid") << " L_Lysine" << "free_amino_compound";
        QTest::addRow("non-protein nitrogen") << "taurine" << "non_protein_nitrogen";
    }
    void nonProteinMaterialsAreExcluded()
    {
        QFETCH(QString, id);
        QFETCH(QString, kind);
        const IngredientCatalog catalog = lenders();
        // Twelve valid values and a fallback source that other cases accept are both on offer, so
        // the exclusion is shown to win over either.
        Ingredient ingredient = meal(id, 12);
        ingredient.aminoSourceBasis = QStringLiteral("g_per_100g_product");
        FallbackDeclaration declaration;
        declaration.mode = FallbackMode::Estimate;
        declaration.sourceIngredientId = QStringLiteral("reference_meal");

        const IngredientAminoProfile p = resolveIngredientProfile(ingredient, &catalog, &declaration);
        QCOMPARE(p.profileKind, kind);
        QVERIFY(p.excludedFromProtein);
        QCOMPARE(p.evidenceClass, EvidenceClass::Unavailable);
        // The twelve values are set aside and marked not applicable rather than missing, and the
        // known count falls to 0. The basis word is still passed on.
        QCOMPARE(countPresence(p, PresenceState::NotApplicable), 12);
        QCOMPARE(p.knownAcidCount, 0);
        QCOMPARE(p.aminoSourceBasis, QStringLiteral("g_per_100g_product"));
        // The fallback step is never reached.
        QCOMPARE(p.fallbackMode, 0);
        QVERIFY(!p.fallbackFilled);
        QVERIFY(!p.fallbackRejected);
        QVERIFY(!p.usableProfile);
    }

    // Rows must keep ownValues at 0 or at least 4. With 1 to 3 the resolver drops the values, and
    // the expected known count of ownValues + filled would be wrong. filled has to be 0 or the
    // whole gap, since the test expects every missing acid to be borrowed as soon as one is.
    void fallback_data()
    {
        QTest::addColumn<int>("ownValues");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sourceId");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<int>("filled");
        QTest::addColumn<QString>("rejection"); // empty: not rejected
        QTest::addColumn<EvidenceClass>("fallbackClass");
        QTest::addColumn<double>("fallbackConfidence");

        const int estimate = int(FallbackMode::Estimate);
        // Own values cover acids 0 to 5 and the source supplies the other six. Its stated 0.7
        // beats the 0.65 floor.
        QTest::addRow("fills missing acids") << 6 << estimate << "product_basis_meal" << true << 6 << ""
                                             << EvidenceClass::LiteratureEstimate << 0.7;
        // In this mode the lender counts as a comparable reference at 0.55; the estimate mode two
        // rows down rates the same lender at 0.65.
        QTest::addRow("comparable confirmed") << 6 << int(FallbackMode::Comparable) << "reference_meal" << true << 6
                                              << "" << EvidenceClass::ComparableReference << 0.55;
        // A declaration with nothing to fill is not a rejection: there is no reason text, and no
        // source id is recorded.
        QTest::addRow("never overwrites a known acid") << 12 << estimate << "product_basis_meal" << true << 0 << ""
                                                       << EvidenceClass::Unavailable << 0.0;
        // Filling makes twelve acids known but does not make the profile usable: that flag looks
        // at the ingredient's own values.
        QTest::addRow("fills an unavailable profile") << 0 << estimate << "reference_meal" << true << 12 << ""
                                                      << EvidenceClass::LiteratureEstimate << 0.65;
        QTest::addRow("rejected keeps the profile") << 6 << estimate << "l_lysine" << true << 0
                                                    << "FreeAminoFallbackRejected" << EvidenceClass::Unavailable << 0.0;
        // A missing catalog is reported as a missing source, and the six own values stay as they
        // were.
        QTest::addRow("without catalog") << 6 << estimate << "product_basis_meal" << false << 0
                                         << "MissingFallbackSource" << EvidenceClass::Unavailable << 0.0;
        QTest::addRow("mode none is no declaration") << 6 << 0 << "product_basis_meal" << true << 0 << ""
                                                     << EvidenceClass::Unavailable << 0.0;
    }
    void fallback()
    {
        QFETCH(int, ownValues);
        QFETCH(int, mode);
        QFETCH(QString, sourceId);
        QFETCH(bool, withCatalog);
        QFETCH(int, filled);
        QFETCH(QString, rejection);
        QFETCH(EvidenceClass, fallbackClass);
        QFETCH(double, fallbackConfidence);

        const IngredientCatalog catalog = lenders();
        Ingredient ingredient = meal(QStringLiteral("my_meal"), ownValues);
        ingredient.productSpecific = true;
        FallbackDeclaration declaration;
        declaration.mode = FallbackMode(mode);
        declaration.sourceIngredientId = sourceId;
        declaration.comparableConfirmed = true;

        const IngredientAminoProfile p =
            resolveIngredientProfile(ingredient, withCatalog ? &catalog : nullptr, &declaration);
        QCOMPARE(p.usableProfile, ownValues > 3);
        QCOMPARE(p.fallbackMode, mode);
        // Recorded when a fallback is attempted, so with mode none it stays 0 although six acids
        // are known.
        QCOMPARE(p.knownBeforeFallback, mode == 0 ? 0 : ownValues);
        QCOMPARE(p.fallbackFilledCount, filled);
        QCOMPARE(p.fallbackFilled, filled > 0);
        QCOMPARE(p.fallbackRejected, !rejection.isEmpty());
        QCOMPARE(p.fallbackRejectionReason, rejection);
        QCOMPARE(p.knownAcidCount, ownValues + filled);
        QCOMPARE(p.fallbackSourceId, filled > 0 ? sourceId : QString());
        for (int a = 0; a < 12; ++a) {
            const AcidEvidence &acid = p.acids.at(std::size_t(a));
            QCOMPARE(acid.fromFallback, a >= ownValues && filled > 0);
            if (a < ownValues) {
                // The own value stays whatever the source holds.
                QCOMPARE(acid.value, 4.0 + a);
                QCOMPARE(acid.evidenceClass, EvidenceClass::Measured);
                QVERIFY(acid.productSpecific);
            } else if (acid.fromFallback) {
                QCOMPARE(acid.evidenceClass, fallbackClass);
                QCOMPARE(acid.fallbackEvidenceClass, fallbackClass);
                QCOMPARE(acid.fallbackSourceId, sourceId);
                QVN_COMPARE_NEAR(acid.confidence01, fallbackConfidence, 1e-12);
                // The ingredient itself is product specific, but a filled acid is not: a borrowed
                // figure says nothing about this product.
                QVERIFY(!acid.productSpecific);
                // The fallback's basis is taken from its own word, whatever its class.
                const bool productBasis = sourceId == QLatin1String("product_basis_meal");
                QCOMPARE(acid.basisConversion, productBasis ? BasisConversion::ProductBasisToProteinBasis
                                                            : BasisConversion::None);
                QVN_COMPARE_NEAR(acid.basisFactor, productBasis ? 0.85 : 1.0, 1e-12);
            }
        }
        if (filled > 0) {
            // Groups are rebuilt after the fill.
            QCOMPARE(p.completeGroups, 10);
            // Cysteine is acid 2, so it is borrowed when the ingredient has two own values or
            // fewer; with six it is the ingredient's own.
            QCOMPARE(p.groups[kMethionineCystineGroup].secondaryFromFallback, ownValues <= 2);
        }
    }

    void pairedGroups_data()
    {
        QTest::addColumn<double>("primary");
        QTest::addColumn<double>("secondary");
        QTest::addColumn<int>("pairState");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("complete");

        // Both members known means their sum, 1.5 + 2.0 = 3.5. With one member the pair keeps that
        // member's value but is not complete, and computeShadowCore then gives it no mass.
        QTest::addRow("both known") << 1.5 << 2.0 << int(PairState::BothKnown) << 3.5 << true;
        QTest::addRow("primary only") << 1.5 << -1.0 << int(PairState::PrimaryOnly) << 1.5 << false;
        QTest::addRow("secondary only") << -1.0 << 2.0 << int(PairState::SecondaryOnly) << 2.0 << false;
        // The 0.0 is a placeholder: the value is not compared when the group is unknown.
        QTest::addRow("neither known") << -1.0 << -1.0 << int(PairState::NeitherKnown) << 0.0 << false;
    }
    void pairedGroups()
    {
        QFETCH(double, primary);
        QFETCH(double, secondary);
        QFETCH(int, pairState);
        QFETCH(double, value);
        QFETCH(bool, complete);

        // Methionine + cysteine vary; every other acid is known, tyrosine comes from the user.
        Ingredient ingredient = meal(QStringLiteral("a"), 12, QStringLiteral("measured"));
        // Acids 1 and 2 are the pair, and -1 means unknown. The other ten acids stay known, so any
        // change in the group counts comes from this pair.
        ingredient.aminoProfile[1] = primary;
        ingredient.aminoProfile[2] = secondary;
        const IngredientAminoProfile p = resolveIngredientProfile(ingredient, nullptr, nullptr);
        const GroupEvidence &g = p.groups[kMethionineCystineGroup];
        const bool anyKnown = primary > 0 || secondary > 0;
        QCOMPARE(g.groupId, QStringLiteral("methionine_cystine"));
        QCOMPARE(g.label, QStringLiteral("Methionine + Cystine"));
        QCOMPARE(int(g.pairState), pairState);
        QCOMPARE(int(p.methionineCystinePairState), pairState);
        QCOMPARE(p.phenylalanineTyrosinePairState, PairState::BothKnown);
        QCOMPARE(g.known, anyKnown);
        QCOMPARE(g.complete, complete);
        QCOMPARE(g.partialPair, anyKnown && !complete);
        if (g.known)
            QVN_COMPARE_NEAR(g.value, value, 1e-12);
        // The pair takes its class from whichever member is known. The class of each member is
        // kept beside it, so a gap can be located.
        QCOMPARE(g.evidenceClass, anyKnown ? EvidenceClass::Measured : EvidenceClass::Unavailable);
        QCOMPARE(g.primaryEvidenceClass, primary > 0 ? EvidenceClass::Measured : EvidenceClass::Unavailable);
        QCOMPARE(g.secondaryEvidenceClass, secondary > 0 ? EvidenceClass::Measured : EvidenceClass::Unavailable);
        // Twelve acids form ten groups because four of them make up two pairs. Losing both members
        // leaves 9 groups with a value; losing one leaves 10 with a value, of which 9 are
        // complete.
        QCOMPARE(p.groupsWithValue, anyKnown ? 10 : 9);
        QCOMPARE(p.completeGroups, complete ? 10 : 9);
        QCOMPARE(p.partialGroups, g.partialPair ? 1 : 0);
        // A single-member group reads not_paired with its member's value.
        QCOMPARE(p.groups[0].pairState, PairState::NotPaired);
        QCOMPARE(p.groups[0].value, 4.0);
        // The member classes belong to pairs, so a single-member group leaves them unavailable
        // even when its acid is measured.
        QCOMPARE(p.groups[0].primaryEvidenceClass, EvidenceClass::Unavailable);
    }

    void lineIngredient_data()
    {
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<int>("lineIndex");
        // An empty rowId has to mean a stock row without an id, so having no row needs a marker of
        // its own.
        QTest::addColumn<QString>("rowId"); // "<none>": no row
        QTest::addColumn<QString>("rowName");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QString>("found"); // empty: none

        QTest::addRow("line id") << "fish_meal" << 0 << "<none>" << "" << true << "fish_meal";
        QTest::addRow("line id folded") << " FISH_MEAL " << -1 << "<none>" << "" << true << "fish_meal";
        // The line's id leads nowhere, so the id of the stock row is tried.
        QTest::addRow("row id") << "unknown" << -1 << "sweet_corn_meal" << "" << true << "sweet_corn_meal";
        // The stock row has a name but no id. The name becomes a key in lower case, with blanks
        // and hyphens written as underscores, which gives sweet_corn_meal.
        QTest::addRow("row name as key") << "unknown" << -1 << "" << "Sweet Corn-Meal" << true << "sweet_corn_meal";
        QTest::addRow("row id wins over its name") << "" << -1 << "fish_meal" << "Sweet Corn-Meal" << true
                                                   << "fish_meal";
        // The catalog has two rows, so index 1 is the last valid one; 2 and -1 must give no
        // ingredient instead of reading outside the list.
        QTest::addRow("catalog index") << "unknown" << 1 << "<none>" << "" << true << "sweet_corn_meal";
        QTest::addRow("index out of range") << "unknown" << 2 << "<none>" << "" << true << "";
        QTest::addRow("negative index") << "" << -1 << "<none>" << "" << true << "";
        QTest::addRow("no catalog") << "fish_meal" << 0 << "<none>" << "" << false << "";
    }
    void lineIngredient()
    {
        QFETCH(QString, lineId);
        QFETCH(int, lineIndex);
        QFETCH(QString, rowId);
        QFETCH(QString, rowName);
        QFETCH(bool, withCatalog);
        QFETCH(QString, found);

        const IngredientCatalog catalog = {meal(QStringLiteral("fish_meal")), meal(QStringLiteral("sweet_corn_meal"))};
        RecipeLine line;
        line.ingredientId = lineId;
        line.ingredientIndex = lineIndex;
        InventoryIngredientRow row;
        row.id = rowId;
        row.name = rowName;
        const Ingredient *ingredient = findLineIngredient(withCatalog ? &catalog : nullptr, line,
                                                          rowId == QLatin1String("<none>") ? nullptr : &row);
        QCOMPARE(ingredient ? ingredient->id : QString(), found);
    }
};

// The main built here creates a QCoreApplication and needs no display. The moc output is included
// below it because a class with Q_OBJECT in a .cpp file needs its meta-object code in the same
// unit.
QTEST_GUILESS_MAIN(TestAminoGen31Profile)
#include "TestAminoGen31Profile.moc"
