/*
 * Pins the words and numbers of the shared amino vocabulary, mostly through tables: a `_data` slot
 * fills the rows, and the slot of the same name runs once per row and fetches the columns by name.
 * Lookups are tried with blanks, capitals, empty text and codes past their range, because the
 * fallback differs from one id function to the next. The numeric order of the codes matters here,
 * so a reordered enumerator or table shows up as a wrong word. A last test checks that a freshly
 * made profile claims no evidence.
 */
#include "analysis/amino/gen31/AminoGen31Evidence.h"
#include "analysis/amino/gen31/AminoGen31Vocabulary.h"
#include "core/Ingredient.h"

#include <QtTest>

#include <functional>

using namespace AminoGen31;

/** The shared vocabulary: group lookup, stored ids at and beyond their ranges, unit words, basis sources. */
class TestAminoGen31Vocabulary : public QObject
{
    Q_OBJECT

private slots:
    // Outer blanks are dropped, then the id is compared without regard to case but the label
    // exactly as written. So `METHIONINE_CYSTINE` finds group 1, while `methionine + cystine`
    // matches neither form.
    void groupIndexByIdOrLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: no match

        QTest::addRow("id in capitals with blanks") << " LYSINE " << 0;
        QTest::addRow("exact label") << "Methionine + Cystine" << 1;
        QTest::addRow("label in lower case is no id") << "methionine + cystine" << -1;
        QTest::addRow("paired id in capitals") << "METHIONINE_CYSTINE" << 1;
        QTest::addRow("last group label") << "Histidine" << 9;
        QTest::addRow("label with blanks around") << "  Phenylalanine + Tyrosine\t" << 8;
        // A single acid must not resolve to the paired group that contains it.
        QTest::addRow("acid that is no group") << "cysteine" << -1;
        QTest::addRow("empty") << "" << -1;
        QTest::addRow("blank") << "   " << -1;
    }
    void groupIndexByIdOrLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        // 42 is neither a group index (0 to 9) nor -1, so a lookup that writes to its target on
        // failure is noticed.
        int index = 42;
        const bool found = essentialGroupIndex(text, &index);
        QCOMPARE(found, expected >= 0);
        // Without a match the caller's value stays.
        QCOMPARE(index, expected >= 0 ? expected : 42);
    }

    // `lysine` is a valid id, so the refusal can come only from the null target.
    void groupIndexNeedsTarget() { QVERIFY(!essentialGroupIndex(QStringLiteral("lysine"), nullptr)); }

    void groupTableAndMembers()
    {
        QCOMPARE(essentialGroupIds(1), QStringLiteral("methionine_cystine"));
        QCOMPARE(essentialGroupLabels(8), QStringLiteral("Phenylalanine + Tyrosine"));
        // The places on both sides of the range, 10 and -1, give an empty string. QCOMPARE takes a
        // null and an empty QString as equal, so either would pass.
        QCOMPARE(essentialGroupIds(10), QString());
        QCOMPARE(essentialGroupIds(-1), QString());
        QCOMPARE(essentialGroupLabels(10), QString());
        // Paired groups name two acids of the acid order, every other group one.
        for (int g = 0; g < kGroupCount; ++g) {
            // A negative secondary acid means that the group has no partner; test for it before
            // using the value as an acid index.
            const bool paired = g == kMethionineCystineGroup || g == kPhenylalanineTyrosineGroup;
            QCOMPARE(groupSecondaryAcid(g) >= 0, paired);
        }
        // The group id ends in `cystine` but the acid id is `cysteine`: two separate stored words
        // that can't be swapped.
        QCOMPARE(aminoAcidId(groupSecondaryAcid(kMethionineCystineGroup)), QStringLiteral("cysteine"));
        QCOMPARE(aminoAcidId(groupPrimaryAcid(kPhenylalanineTyrosineGroup)), QStringLiteral("phenylalanine"));
        // Group 9 leads to acid 11, because each of the two paired groups takes two places in the
        // acid order. A group index therefore can't serve as an acid index.
        QCOMPARE(aminoAcidId(groupPrimaryAcid(9)), QStringLiteral("histidine"));
    }

    // Codes outside the known range give a fallback word instead of an error, and the word depends
    // on the function: `unknown`, `unavailable`, `none`, `missing_not_supplied` or, for acids,
    // empty text.
    void idsAtAndBeyondRange_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");

        // The order here is the index into `ids` in the slot below. A new entry needs the same
        // place in both, or the rows would test the wrong function.
        enum { Indication, Ranking, Completeness_, Eligibility_, Risk, Class, Presence, Basis, Pair, BasisSource, Acid };
        QTest::addRow("indication 7") << int(Indication) << 7 << "insufficient_direct_evidence";
        QTest::addRow("indication 8") << int(Indication) << 8 << "unknown";
        QTest::addRow("indication -1") << int(Indication) << -1 << "unknown";
        QTest::addRow("ranking 5") << int(Ranking) << 5 << "ineligible_comparable_policy";
        QTest::addRow("ranking 7") << int(Ranking) << 7 << "unknown";
        QTest::addRow("completeness 4") << int(Completeness_) << 4 << "partial_pair";
        QTest::addRow("completeness 9") << int(Completeness_) << 9 << "unavailable";
        QTest::addRow("eligibility 5") << int(Eligibility_) << 5 << "unknown_due_to_unresolved_nutritional_roles";
        QTest::addRow("eligibility 6") << int(Eligibility_) << 6 << "unknown";
        QTest::addRow("risk 5") << int(Risk) << 5 << "bounds_unstable";
        QTest::addRow("risk 9") << int(Risk) << 9 << "none";
        QTest::addRow("risk -1") << int(Risk) << -1 << "none";
        QTest::addRow("class 4") << int(Class) << 4 << "comparable_reference";
        QTest::addRow("class 7") << int(Class) << 7 << "unavailable";
        QTest::addRow("class -1") << int(Class) << -1 << "unavailable";
        QTest::addRow("presence 8") << int(Presence) << 8 << "legacy_bucket_estimate";
        QTest::addRow("presence 9") << int(Presence) << 9 << "missing_not_supplied";
        QTest::addRow("presence -1") << int(Presence) << -1 << "missing_not_supplied";
        QTest::addRow("basis 2") << int(Basis) << 2 << "percent_product_to_protein_basis";
        QTest::addRow("basis 3") << int(Basis) << 3 << "none";
        QTest::addRow("pair 3") << int(Pair) << 3 << "secondary_only";
        QTest::addRow("pair 5") << int(Pair) << 5 << "neither_known";
        QTest::addRow("basis source 2") << int(BasisSource) << 2 << "product_basis_bounded_midpoint";
        QTest::addRow("basis source -1") << int(BasisSource) << -1 << "unavailable";
        QTest::addRow("acid 2 is cysteine") << int(Acid) << 2 << "cysteine";
        QTest::addRow("acid 11") << int(Acid) << 11 << "histidine";
        QTest::addRow("acid 12") << int(Acid) << 12 << "";
        QTest::addRow("acid -1") << int(Acid) << -1 << "";
    }
    void idsAtAndBeyondRange()
    {
        QFETCH(int, which);
        QFETCH(int, code);
        QFETCH(QString, expected);
        // Every entry is called with a plain int, so codes without an enumerator, such as -1, can
        // be passed in too.
        const std::function<QString(int)> ids[] = {evidenceIndicationId,
                                                   rankingStateId,
                                                   completenessId,
                                                   eligibilityId,
                                                   unknownRoleRiskId,
                                                   [](int c) { return evidenceClassId(c); },
                                                   [](int c) { return presenceStateId(c); },
                                                   [](int c) { return basisConversionId(c); },
                                                   [](int c) { return pairStateId(c); },
                                                   [](int c) { return proteinBasisSourceId(c); },
                                                   aminoAcidId};
        // `which` is not range-checked: it must stay within 0 to 10, the eleven entries of the
        // array.
        QCOMPARE(ids[which](code), expected);
    }

    // A word outside the accepted set is neither mass nor volume, even where its meaning is plain:
    // `grams` passes but `kilogram` does not, `Litre` passes but `millilitre` does not. Two false
    // answers mean an unrecognised unit.
    void unitWords_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("mass");
        QTest::addColumn<bool>("volume");

        QTest::addRow("kg in capitals with blanks") << " KG " << true << false;
        QTest::addRow("grams") << "grams" << true << false;
        QTest::addRow("kilogram is too long") << "kilogram" << false << false;
        QTest::addRow("L in capitals") << "L" << false << true;
        QTest::addRow("litre") << "Litre" << false << true;
        QTest::addRow("centilitre abbreviation") << "cl" << false << false;
        QTest::addRow("millilitre spelled out") << "millilitre" << false << false;
        QTest::addRow("empty") << "" << false << false;
    }
    void unitWords()
    {
        QFETCH(QString, unit);
        QFETCH(bool, mass);
        QFETCH(bool, volume);
        QCOMPARE(isMassUnit(unit), mass);
        QCOMPARE(isVolumeUnit(unit), volume);
    }

    // The evidence class is decisive before the basis word: with class Unavailable, even a valid
    // product basis gives Unavailable. Otherwise the word counts, whatever its case.
    void proteinBasisSource_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<int>("evidenceClass");
        QTest::addColumn<int>("expected");

        const int measured = int(EvidenceClass::Measured);
        QTest::addRow("product basis in capitals") << " G_PER_100G_PRODUCT " << measured
                                                   << int(ProteinBasisSource::ProductBasisTypicalAsIs);
        QTest::addRow("class unavailable wins") << "g_per_100g_product" << int(EvidenceClass::Unavailable)
                                                << int(ProteinBasisSource::Unavailable);
        // A missing basis word is read as protein basis, with the same result as
        // `g_per_100g_protein` in the next row.
        QTest::addRow("empty word") << "" << measured << int(ProteinBasisSource::DirectProteinBasis);
        QTest::addRow("protein basis") << "g_per_100g_protein" << measured
                                       << int(ProteinBasisSource::DirectProteinBasis);
        QTest::addRow("percent of product") << "percent_of_product" << int(EvidenceClass::LiteratureEstimate)
                                            << int(ProteinBasisSource::ProductBasisManufacturerMinimum);
        QTest::addRow("Unavailable with a capital") << "Unavailable" << measured
                                                    << int(ProteinBasisSource::Unavailable);
    }
    void proteinBasisSource()
    {
        QFETCH(QString, basis);
        QFETCH(int, evidenceClass);
        QFETCH(int, expected);
        Ingredient ingredient;
        ingredient.aminoSourceBasis = basis;
        // The namespace must be spelled out: inside this class the plain name finds the test slot,
        // which hides the function despite the using directive.
        QCOMPARE(int(AminoGen31::proteinBasisSource(ingredient, EvidenceClass(evidenceClass))), expected);
    }

    void defaultProfileReadsEmpty()
    {
        const IngredientAminoProfile profile;
        // The totals are preset to the table sizes, not counted up from 0, so they hold before any
        // acid is filled in.
        QCOMPARE(profile.acidTotal, 12);
        QCOMPARE(profile.groupTotal, 10);
        QCOMPARE(profile.methionineCystinePairState, PairState::NeitherKnown);
        QCOMPARE(profile.phenylalanineTyrosinePairState, PairState::NeitherKnown);
        for (const AcidEvidence &acid : profile.acids) {
            QCOMPARE(acid.presence, PresenceState::MissingNotSupplied);
            QCOMPARE(acid.evidenceClass, EvidenceClass::Unavailable);
            QVERIFY(!acid.known);
        }
        // The two paired groups start as NotPaired as well, although the profile's own pair states
        // start as NeitherKnown. A group's pair state says nothing until it has been set.
        for (const GroupEvidence &group : profile.groups) {
            QCOMPARE(group.pairState, PairState::NotPaired);
            QVERIFY(!group.known);
        }
    }
};

// The guiless main runs on a QCoreApplication, so no display is needed. The moc include has to
// follow the class, since the generated code needs its full definition.
QTEST_GUILESS_MAIN(TestAminoGen31Vocabulary)
#include "TestAminoGen31Vocabulary.moc"
