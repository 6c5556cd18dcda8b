/*
 * Checks which amino profile an ingredient ends up with, and the tier and confidence that come
 * with it. The cases build ingredients with catalog values, a reference assignment or neither,
 * resolve them and compare the outcome. Values of the ingredient itself and of an assigned
 * reference are covered, then the specific and class-based estimates. Two tests also switch on a
 * diagnostics variable and capture the log, because the trace lines are compared as exact text.
 */
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoFixtures.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "catalog/ReferenceCodes.h"

#include <QtTest>

#include <cmath>

using namespace AminoFixtures;

namespace {

// Confidences are compared with an absolute tolerance, which also works around 0. NaN fails, as
// every comparison with it is false.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-9;
}

/** Turns a diagnostics switch on for one scope. */
class EnvSwitch : public ScopedSwitch
{
public:
    explicit EnvSwitch(const char *name) : ScopedSwitch(name, "1") {}
};

} // namespace

/** Profile resolution: source order, tiers, default and capped confidences, trace lines. */
class TestAminoProfileResolution : public QObject
{
    Q_OBJECT

private slots:
    void catalogValues_data()
    {
        QTest::addColumn<int>("presentValues");
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<double>("expected");

        // Four present values are enough for the catalog profile to be used, while three in the
        // next row are not. A confidence of 0.0 means that none was given, so the source's default
        // applies, here 0.92.
        QTest::addRow("four measured values") << 4 << "measured" << 0.0 << "" << "Measured" << 0.92;
        QTest::addRow("three values go to the estimates") << 3 << "measured" << 0.0 << "" << "BucketFallback" << 0.35;
        // 1.4 is first clamped to 1.0 and then cut to the literature cap of 0.78. The negative
        // value in the next row is not clamped to 0 but replaced by the default of 0.72.
        QTest::addRow("literature 1.4 clamps and caps") << 12 << "literature" << 1.4 << "" << "Literature" << 0.78;
        QTest::addRow("literature -0.2 counts as not given") << 12 << "literature" << -0.2 << "" << "Literature"
                                                             << 0.72;
        QTest::addRow("manufacturer default") << 12 << "manufacturer_spec" << 0.0 << "" << "Literature" << 0.72;
        QTest::addRow("measured 1.0 caps at 0.95") << 12 << "lab" << 1.0 << "" << "Measured" << 0.95;
        QTest::addRow("user entered") << 12 << "user" << 0.0 << "" << "Estimated" << 0.55;
        // A source word that is not recognised is treated like literature and does not discard the
        // values.
        QTest::addRow("unknown source word") << 12 << "handbook" << 0.0 << "" << "Literature" << 0.72;
        // Two caps act in turn: 0.85 becomes 0.78 for the literature source, then 0.6 for the
        // hydrolysate kind.
        QTest::addRow("hydrolysate 0.85 ends at 0.6") << 12 << "literature" << 0.85 << "hydrolysate_estimate"
                                                     << "Literature" << 0.6;
    }

    void catalogValues()
    {
        QFETCH(int, presentValues);
        QFETCH(QString, source);
        QFETCH(double, confidence);
        QFETCH(QString, kind);
        QFETCH(QString, tier);
        QFETCH(double, expected);
        Ingredient i = ingredient(QStringLiteral("test_row"), QStringLiteral("Test row"));
        // Every position gets a different number, 3, 4, 5 and so on, so values that changed places
        // would be noticed by the comparison below.
        for (int n = 0; n < presentValues; ++n)
            i.aminoProfile[n] = 3.0 + n;
        i.aminoProfileSource = source;
        i.aminoProfileConfidence = confidence;
        i.aminoProfileKind = aminoProfileKindFromWord(kind);
        const ResolvedAminoProfile p = AminoLimitingModel::resolveAminoProfile(i, nullptr);
        QCOMPARE(AminoLimitingModel::sourceTierName(p.tier), tier);
        QVERIFY2(near(p.confidence, expected),
                 qPrintable(QStringLiteral("confidence %1, expected %2").arg(p.confidence).arg(expected)));
        // Below four values the numbers come from an estimate and cannot equal the input. With
        // exactly four, the comparison also shows that the remaining positions are handed back
        // unfilled.
        if (presentValues > 3)
            QVERIFY(p.aminoValues == i.aminoProfile);
    }

    void traceLinesOfCaps()
    {
        // Declared outside the two blocks so that it is on for both. Each block has its own
        // capture, so the line counts do not add up across them.
        EnvSwitch data("QVN_DEBUG_AMINO_DATA");
        {
            Ingredient i = ingredient(QStringLiteral("odd_source"), QStringLiteral("Odd Source Meal"));
            setReferenceProfile(i, 1.0, QStringLiteral("handbook"));
            LogCapture log;
            AminoLimitingModel::resolveAminoProfile(i, nullptr);
            const QStringList unknown = log.linesContaining(QStringLiteral("[AMINO_SOURCE_UNKNOWN]"));
            QCOMPARE(unknown.size(), 1);
            QCOMPARE(unknown.first(),
                     QStringLiteral("[AMINO_SOURCE_UNKNOWN] ingredient=Odd Source Meal rawSource=\"handbook\""));
            const QStringList type = log.linesContaining(QStringLiteral("[AMINO_SOURCE_TYPE]"));
            // The unknown word gets two lines: one quotes it as written, this one shows the type
            // and default confidence it was given instead.
            QCOMPARE(type.size(), 1);
            QVERIFY2(type.first().contains(QStringLiteral("type=LiteratureEstimate confidence=0.72")),
                     qPrintable(type.first()));
        }
        {
            Ingredient i = ingredient(QStringLiteral("fish_hydro"), QStringLiteral("Fish Hydro"));
            setReferenceProfile(i, 1.0, QStringLiteral("literature"));
            i.aminoProfileConfidence = 0.85;
            i.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
            LogCapture log;
            AminoLimitingModel::resolveAminoProfile(i, nullptr);
            // "original" is not the 0.85 stored in the catalog but the 0.78 left after the
            // literature cap, because the source cap runs before this one.
            const QStringList cap = log.linesContaining(QStringLiteral("[AMINO_HYDROLYSATE_CONFIDENCE_CAP]"));
            QCOMPARE(cap.size(), 1);
            QCOMPARE(cap.first(), QStringLiteral("[AMINO_HYDROLYSATE_CONFIDENCE_CAP] ingredient=Fish Hydro "
                                                 "original=0.78 capped=0.60 coverageWeight=0.45"));
        }
    }

    void freeAminoKindKeepsValuesAbsent()
    {
        Ingredient i = ingredient(QStringLiteral("amino_blend"), QStringLiteral("Amino blend"));
        setReferenceProfile(i, 1.0);
        // Blanks around the word and its letter case are ignored when the kind is read.
        i.aminoProfileKind = aminoProfileKindFromWord(u"  Free_Amino_Compound ");
        const ResolvedAminoProfile p = AminoLimitingModel::resolveAminoProfile(i, nullptr);
        QCOMPARE(p.kind, AminoProfileKind::FreeAminoCompound);
        // The kind outranks the data: although a reference profile was set above, it is not used,
        // and the result has no values, no tier and zero confidence.
        QCOMPARE(p.tier, AminoSourceTier::Unknown);
        QCOMPARE(p.confidence, 0.0);
        QVERIFY(p.aminoValues == unknownAminoProfile());
    }

    void referenceIngredient_data()
    {
        QTest::addColumn<bool>("useAmino");
        QTest::addColumn<bool>("borrowed");
        QTest::addRow("policy allows the amino profile") << true << true;
        QTest::addRow("policy off falls to the estimates") << false << false;
    }

    void referenceIngredient()
    {
        QFETCH(bool, useAmino);
        QFETCH(bool, borrowed);
        Ingredient reference = ingredient(QStringLiteral("whey_protein_80"), QStringLiteral("Whey 80"));
        setReferenceProfile(reference, 1.2, QStringLiteral("measured"));
        // The reference's own assignment is never followed.
        reference.hasReferenceAssignment = true;
        // The two assignments point at each other. Resolving has to stop after one step, or it
        // would go round between my_mix and whey_protein_80.
        reference.referenceAssignment.referenceIngredientId = QStringLiteral("my_mix");
        reference.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
        Ingredient own = ingredient(QStringLiteral("my_mix"), QStringLiteral("My secret mix"));
        own.userAdded = true;
        own.hasReferenceAssignment = true;
        own.referenceAssignment.referenceIngredientId = QStringLiteral("whey_protein_80");
        own.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
        // Assignment and status are the same in both rows, so this flag alone decides whether the
        // reference's values may be used.
        own.referenceAssignment.policy.useAminoProfile = useAmino;
        // The list takes copies, so both ingredients have to be complete before this line; later
        // changes to them would not reach the catalog.
        const IngredientCatalog catalog = {reference, own};

        const ResolvedAminoProfile p = AminoLimitingModel::resolveAminoProfile(own, &catalog);
        if (borrowed) {
            // Tier and confidence follow the reference's source, "measured" with its default of
            // 0.92, since the user's own ingredient has no source to offer.
            QCOMPARE(p.tier, AminoSourceTier::Measured);
            QVERIFY2(near(p.confidence, 0.92), qPrintable(QString::number(p.confidence)));
            QCOMPARE(p.proteinClass, ProteinSourceClass::Milk); // the reference's class, not "Unknown"
            QVERIFY(p.aminoValues == reference.aminoProfile);
        } else {
            // Without the reference, the ingredient has neither values nor a name that points to a
            // protein class, so it ends at the class fallback.
            QCOMPARE(p.tier, AminoSourceTier::BucketFallback);
            QCOMPARE(p.proteinClass, ProteinSourceClass::Unknown);
        }
    }

    void binderFillerTakesGenericProtein()
    {
        EnvSwitch data("QVN_DEBUG_AMINO_DATA");
        Ingredient i = ingredient(QStringLiteral("gum_binder"), QStringLiteral("Gum"), QStringLiteral("Binder"), 2.0);
        LogCapture log;
        const ResolvedAminoProfile p = AminoLimitingModel::resolveAminoProfile(i, nullptr);
        QCOMPARE(p.proteinClass, ProteinSourceClass::BinderFiller);
        QCOMPARE(p.tier, AminoSourceTier::BucketFallback);
        QVERIFY(p.fallbackFlag);
        QVERIFY2(near(p.confidence, 0.35), qPrintable(QString::number(p.confidence)));
        // The binder keeps its own class, but its numbers are those of profile 9, which is fetched
        // here so that the test does not repeat them.
        const AminoGroupProfile generic = *AminoLimitingModel::classFallbackProfile(9);
        QCOMPARE(p.aminoValues[aminoAcidIndex(AminoAcid::Lysine)], generic[0]);
        // Cysteine gets no number of its own from the group profile. It has to stay at -1.0, as a
        // 0 would read as a real content of nothing.
        QCOMPARE(p.aminoValues[aminoAcidIndex(AminoAcid::Cysteine)], -1.0);
        QCOMPARE(p.aminoValues[aminoAcidIndex(AminoAcid::Histidine)], generic[9]);
        const QStringList fallback = log.linesContaining(QStringLiteral("[AMINO_PROFILE_FALLBACK]"));
        QCOMPARE(fallback.size(), 1);
        // The trace line names the class of the ingredient, not the generic profile its values
        // came from.
        QCOMPARE(fallback.first(),
                 QStringLiteral("[AMINO_PROFILE_FALLBACK] ingredient=Gum fallback=BinderFiller confidence=0.35"));
    }

    void estimatesKeepTheHydrolysateCapButNotTheFallback()
    {
        // An ingredient-specific estimate of a hydrolysate is capped at 0.6 (0.55 stays);
        // the class fallback path never applies that cap.
        Ingredient specific = ingredient(QStringLiteral("cpsp_x"), QStringLiteral("CPSP special"));
        specific.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
        const ResolvedAminoProfile a = AminoLimitingModel::resolveAminoProfile(specific, nullptr);
        QCOMPARE(a.tier, AminoSourceTier::Estimated);
        // The cap is an upper limit and not a replacement: the smaller of 0.55 and 0.6 is 0.55.
        QVERIFY(near(a.confidence, 0.55));

        // "hydro" in the name leads to no specific estimate, so this one reaches the class
        // fallback. The kind set by hand survives, yet the confidence is the plain 0.35.
        Ingredient fallback = ingredient(QStringLiteral("mystery"), QStringLiteral("Mystery hydro powder"));
        fallback.aminoProfileKind = AminoProfileKind::HydrolysateEstimate;
        const ResolvedAminoProfile b = AminoLimitingModel::resolveAminoProfile(fallback, nullptr);
        QCOMPARE(b.tier, AminoSourceTier::BucketFallback);
        QCOMPARE(b.kind, AminoProfileKind::HydrolysateEstimate);
        QVERIFY(near(b.confidence, 0.35));
    }

    void kindKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // The kinds are compared as integers, so reordering the enumerators fails here even if the
        // words still match.
        QTest::addRow("intact") << "intact_protein" << 1;
        QTest::addRow("hydrolysate with blanks") << " Hydrolysate_Estimate " << 2;
        QTest::addRow("free amino") << "free_amino_compound" << 3;
        QTest::addRow("other text") << "protein" << 0;
    }

    void kindKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(int(aminoProfileKindFromWord(text)), kind);
        // Words that are recognised must survive the round trip in trimmed lower case. Kind 0 is
        // left out because "protein" was not kept and cannot be given back.
        if (kind != 0)
            QCOMPARE(aminoProfileKindWord(AminoProfileKind(kind)), text.trimmed().toLower());
    }
};

QTEST_GUILESS_MAIN(TestAminoProfileResolution)
#include "TestAminoProfileResolution.moc"
