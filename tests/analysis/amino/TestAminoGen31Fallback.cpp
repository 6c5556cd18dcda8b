/*
 * Feeds fallback declarations for one bare ingredient, custom_meal, to checkFallbackSource and
 * compares the verdict with a table. sources() builds the catalog, where a row usually carries one
 * feature that should decide the outcome, such as a mapping, a note or too few amino values.
 * check_data() pairs those rows with a mode, a confirmation flag and the option of no catalog;
 * check() turns each into a declaration and tests id, code, acceptance, evidence class and source
 * id together. Rows that satisfy two rules at once pin the order of the steps, so reordering the
 * checks changes the reported rejection.
 */
#include "analysis/amino/gen31/AminoGen31Fallback.h"

#include "catalog/ReferenceCodes.h"

#include <QtTest>

#include <limits>

using namespace AminoGen31;

namespace {

/** A catalog row whose first `values` acids are 5.0 (the rest unknown). */
Ingredient row(const QString &id, int values = 12)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    for (int a = 0; a < values; ++a)
        i.aminoProfile[std::size_t(a)] = 5.0;
    return i;
}

// Both the target and the confirmation source matter to the tests: 0 is expected to count as
// unresolved, while 2 and 3 are expected to take effect.
void mapTo(Ingredient &i, const QString &canonicalId, qint32 confirmationSource)
{
    i.hasIdentityMapping = true;
    i.identityMapping.canonicalIngredientId = canonicalId;
    i.identityMapping.confirmationSource = confirmationSource;
}

// The assignment is Active for both callers, so three_ref and three_ref_off differ in nothing but
// id, name and useAminoProfile.
void referTo(Ingredient &i, const QString &referenceId, bool useAminoProfile)
{
    i.hasReferenceAssignment = true;
    i.referenceAssignment.referenceIngredientId = referenceId;
    i.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    i.referenceAssignment.policy.useAminoProfile = useAminoProfile;
}

// Rows built without an explicit count have twelve values, so a thin profile cannot be what
// decides them. The ids are repeated as plain text in check_data(); renaming one here would turn
// its case into MissingFallbackSource.
IngredientCatalog sources()
{
    IngredientCatalog c;
    c << row(QStringLiteral("fish_meal"));
    Ingredient cycle = row(QStringLiteral("cycle_meal"));
    // Upper case on purpose: the ingredient under test is custom_meal, so the cycle is found only
    // if ids are compared without regard to case.
    mapTo(cycle, QStringLiteral("CUSTOM_MEAL"), 3);
    Ingredient unresolved = row(QStringLiteral("unresolved_map_meal"));
    // Points back at custom_meal just as cycle_meal does, but with confirmation source 0, and is
    // expected to be accepted.
    mapTo(unresolved, QStringLiteral("custom_meal"), 0);
    Ingredient lysine = row(QStringLiteral("l_lysine"));
    // The note alone would give QualitativeOnlyFallback, so the expected FreeAminoFallbackRejected
    // shows that the free amino test runs first.
    lysine.notes = QStringLiteral("qualitative");
    Ingredient qualNote = row(QStringLiteral("qual_note"));
    qualNote.notes = QStringLiteral("No Amino Distribution given");
    Ingredient qualCompleteness = row(QStringLiteral("qual_completeness"));
    // The padding and the capital letter must not keep the word from being recognised.
    qualCompleteness.profileCompleteness = QStringLiteral(" Qualitative ");
    Ingredient legacyNote = row(QStringLiteral("legacy_note"));
    legacyNote.aminoSourceNote = QStringLiteral("Legacy bucket values");
    Ingredient legacyAndQual = row(QStringLiteral("legacy_and_qual"));
    // Holds both trigger phrases in one field, so the result tells which of the two text tests
    // comes first.
    legacyAndQual.aminoSourceNote = QStringLiteral("legacy bucket, qualitative");
    // Three values is one short of what four_values shows to be enough; the rows with three differ
    // in whether and how they borrow from fish_meal.
    Ingredient threeRef = row(QStringLiteral("three_ref"), 3);
    referTo(threeRef, QStringLiteral("fish_meal"), true);
    Ingredient threeRefOff = row(QStringLiteral("three_ref_off"), 3);
    referTo(threeRefOff, QStringLiteral("fish_meal"), false);
    Ingredient threeMapped = row(QStringLiteral("three_mapped"), 3);
    mapTo(threeMapped, QStringLiteral("fish_meal"), 2);
    Ingredient infinite = row(QStringLiteral("three_and_infinity"), 3);
    // Entries 0 to 2 hold 5.0, so this would be the fourth value if infinity counted, and the row
    // would then pass like four_values.
    infinite.aminoProfile[5] = std::numeric_limits<double>::infinity();
    c << cycle << unresolved << lysine << qualNote << qualCompleteness << legacyNote << legacyAndQual
      << row(QStringLiteral("four_values"), 4) << threeRef << threeRefOff << threeMapped
      << row(QStringLiteral("three_values"), 3) << infinite;
    return c;
}

} // namespace

/** Every outcome of the fallback source check, first deciding step first. */
class TestAminoGen31Fallback : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sourceId"); // "<unset>": no source id declared
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QString>("rejectionId");
        QTest::addColumn<int>("evidenceClass");

        const int none = int(EvidenceClass::Unavailable);
        const int estimate = int(FallbackMode::Estimate);
        const int comparable = int(FallbackMode::Comparable);
        // A declaration without a mode is accepted but carries no evidence class, unlike an
        // accepted estimate or comparable. The source id is ignored although fish_meal exists.
        QTest::addRow("mode none") << 0 << "fish_meal" << false << true << "None" << none;
        QTest::addRow("no source id") << estimate << "<unset>" << false << true << "MissingFallbackSource" << none;
        // Confirmed, so that a missing confirmation cannot be the reason for the rejection.
        QTest::addRow("blank source id") << comparable << "   " << true << true << "MissingFallbackSource" << none;
        // The id matches custom_meal after trimming and ignoring case. With no catalog passed,
        // SelfReference can only win over MissingFallbackSource if it is tested before the lookup.
        QTest::addRow("own id in other case, no catalog") << estimate << " Custom_Meal " << false << false
                                                          << "SelfReference" << none;
        QTest::addRow("existing source without catalog") << estimate << "fish_meal" << false << false
                                                         << "MissingFallbackSource" << none;
        QTest::addRow("unknown source") << estimate << "no_such_meal" << false << true << "MissingFallbackSource"
                                        << none;
        QTest::addRow("source maps back") << estimate << "cycle_meal" << false << true << "ReferenceCycle" << none;
        QTest::addRow("unresolved mapping is no cycle") << estimate << "unresolved_map_meal" << false << true << "None"
                                                        << int(EvidenceClass::LiteratureEstimate);
        QTest::addRow("free amino before any text test") << estimate << "l_lysine" << false << true
                                                         << "FreeAminoFallbackRejected" << none;
        QTest::addRow("no amino distribution note") << estimate << "qual_note" << false << true
                                                    << "QualitativeOnlyFallback" << none;
        QTest::addRow("qualitative completeness") << estimate << "qual_completeness" << false << true
                                                  << "QualitativeOnlyFallback" << none;
        QTest::addRow("legacy bucket note") << estimate << "legacy_note" << false << true
                                            << "LegacyBucketFallbackRejected" << none;
        QTest::addRow("qualitative before legacy bucket") << estimate << "legacy_and_qual" << false << true
                                                          << "QualitativeOnlyFallback" << none;
        // The same four-value source serves this row and the two after it: the mode picks the
        // evidence class, and only the comparable mode asks for confirmation.
        QTest::addRow("four values as estimate") << estimate << "four_values" << false << true << "None"
                                                 << int(EvidenceClass::LiteratureEstimate);
        QTest::addRow("comparable not confirmed") << comparable << "four_values" << false << true
                                                  << "ComparableNotConfirmed" << none;
        QTest::addRow("comparable confirmed") << comparable << "four_values" << true << true << "None"
                                              << int(EvidenceClass::ComparableReference);
        // Too few values plus an active way to borrow them is reported as recursion, since the
        // source would itself need a fallback. Without such a way, as in three_ref_off, the same
        // three values are merely unusable.
        QTest::addRow("three values, borrows by reference") << estimate << "three_ref" << false << true
                                                            << "RecursiveFallbackRejected" << none;
        QTest::addRow("three values, borrows by mapping") << comparable << "three_mapped" << true << true
                                                          << "RecursiveFallbackRejected" << none;
        QTest::addRow("three values, reference lends no amino") << estimate << "three_ref_off" << false << true
                                                                << "UnusableFallbackProfile" << none;
        QTest::addRow("three values") << estimate << "three_values" << false << true << "UnusableFallbackProfile"
                                      << none;
        QTest::addRow("infinity is no usable value") << estimate << "three_and_infinity" << false << true
                                                     << "UnusableFallbackProfile" << none;
    }
    void check()
    {
        QFETCH(int, mode);
        QFETCH(QString, sourceId);
        QFETCH(bool, confirmed);
        QFETCH(bool, withCatalog);
        QFETCH(QString, rejectionId);
        QFETCH(int, evidenceClass);

        const IngredientCatalog catalog = sources();
        // With zero values the ingredient has no amino profile of its own, and its id is the one
        // the self-reference and cycle rows aim at.
        Ingredient ingredient = row(QStringLiteral("custom_meal"), 0);
        ingredient.userAdded = true;
        FallbackDeclaration declaration;
        declaration.mode = FallbackMode(mode);
        // Leaving the field untouched differs from storing a blank string; both have to end in
        // MissingFallbackSource.
        if (sourceId != QLatin1String("<unset>"))
            declaration.sourceIngredientId = sourceId;
        declaration.comparableConfirmed = confirmed;

        const FallbackCheck c = checkFallbackSource(ingredient, declaration, withCatalog ? &catalog : nullptr);
        QCOMPARE(c.rejectionId, rejectionId);
        // The text and the enum code are separate fields of the result, so this catches a step
        // that sets one and forgets the other.
        QCOMPARE(c.rejectionId, fallbackRejectionId(int(c.rejection)));
        QCOMPARE(c.accepted, rejectionId == QLatin1String("None"));
        QCOMPARE(int(c.evidenceClass), evidenceClass);
        // The trimmed source id is kept once a non-blank one was declared (mode none declares nothing).
        const QString trimmed = (mode == 0 || sourceId == QLatin1String("<unset>")) ? QString() : sourceId.trimmed();
        // Rejected sources keep their id too: " Custom_Meal " comes back as "Custom_Meal", trimmed
        // but with its case unchanged.
        QCOMPARE(c.sourceIngredientId, trimmed);
    }

    void sourceKindIsKeptOnceFound()
    {
        const IngredientCatalog catalog = sources();
        const Ingredient ingredient = row(QStringLiteral("custom_meal"), 0);
        FallbackDeclaration declaration;
        declaration.mode = FallbackMode::Estimate;
        declaration.sourceIngredientId = QStringLiteral("fish_meal");
        QCOMPARE(checkFallbackSource(ingredient, declaration, &catalog).sourceProfileKind,
                 QStringLiteral("intact_protein"));
        // l_lysine is in the catalog as well, but as a rejected free amino acid it is expected to
        // report no kind.
        declaration.sourceIngredientId = QStringLiteral("l_lysine");
        QCOMPARE(checkFallbackSource(ingredient, declaration, &catalog).sourceProfileKind, QString());
    }

    // Codes past either end, 11 and -1, give the same text as 0. A stray code therefore reads like
    // an acceptance, which is why check() also compares the accepted flag.
    void rejectionIds_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::addRow("9") << 9 << "AmbiguousIdentity";
        QTest::addRow("10") << 10 << "RecursiveFallbackRejected";
        QTest::addRow("0") << 0 << "None";
        QTest::addRow("11") << 11 << "None";
        QTest::addRow("-1") << -1 << "None";
    }
    void rejectionIds()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(fallbackRejectionId(code), expected);
    }
};

// Starts a QCoreApplication without a GUI. The moc include below is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAminoGen31Fallback)
#include "TestAminoGen31Fallback.moc"
