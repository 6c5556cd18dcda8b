/*
 * The canonical text of a line's amino evidence is pinned here, together with the merging and
 * sorting that build on it. The text leaves out the grams, so lines with equal text merge and
 * their amounts are summed. The order key adds the amounts at its end, and sortEvidenceIndices
 * settles equal keys by position. Since texts are compared character by character, a change in
 * number format, item order or wording also changes which lines merge and how they are ordered.
 */
#include "analysis/amino/gen31/AminoGen31Canonical.h"

#include "support/NearCompare.h"

#include <QtTest>

#include <limits>
#include <numeric>

using namespace AminoGen31;

namespace {

// Builds a measured record in which just one acid is known; the other acids and the group data
// keep their defaults.
LineEvidence line(const QString &id, double grams, double proteinPercent)
{
    LineEvidence r;
    r.ingredientId = id;
    r.gramsPerKg = grams;
    r.proteinPercent = proteinPercent;
    // Kept consistent with the other two amounts: 70 % of 100 g/kg gives 70 g/kg of protein.
    r.proteinMassGPerKg = proteinPercent * grams / 100.0;
    r.evidenceClass = EvidenceClass::Measured;
    r.profileKind = QStringLiteral("intact_protein");
    // Index 0 is lysine, the first acid written in the text.
    r.profile.acids[0].known = true;
    r.profile.acids[0].value = 7.5;
    r.profile.acids[0].presence = PresenceState::Present;
    r.profile.acids[0].evidenceClass = EvidenceClass::Measured;
    return r;
}

} // namespace

/** The canonical evidence text, the merge of equivalent lines and the order of positions. */
class TestAminoGen31Canonical : public QObject
{
    Q_OBJECT

private slots:
    void canonicalNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        // Both infinities and NaN share one word, so the sign is lost on purpose of having a
        // single text for them.
        QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << "nonfinite";
        QTest::addRow("minus infinity") << -std::numeric_limits<double>::infinity() << "nonfinite";
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "nonfinite";
        // -0.0 equals 0.0 but would normally print with a minus sign, giving equal amounts two
        // different texts.
        QTest::addRow("negative zero") << -0.0 << "0.000000";
        QTest::addRow("one third") << 1.0 / 3.0 << "0.333333";
        QTest::addRow("minus two and a half") << -2.5 << "-2.500000";
        QTest::addRow("twelve and a half") << 12.5 << "12.500000";
        QTest::addRow("large without grouping or exponent") << 1234567.0 << "1234567.000000";
        // Slightly more than half a unit of the sixth decimal, so the result does not hang on how
        // an exact tie is rounded.
        QTest::addRow("rounds at the sixth decimal") << 0.0000005000001 << "0.000001";
    }
    void canonicalNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        // The qualification is needed because this slot has the same name and would hide the
        // function under test.
        QCOMPARE(AminoGen31::canonicalNumber(value), expected);
    }

    void canonicalNumberIgnoresLocale()
    {
        // A default-constructed QLocale takes the current default. It is put back before QCOMPARE,
        // which leaves the function on failure and would otherwise keep French, with its decimal
        // comma, for later cases.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        const QString text = AminoGen31::canonicalNumber(1234.5);
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("1234.500000"));
    }

    void defaultRecordText()
    {
        // The text begins with "|" because the default id is empty. The items add up as 17 in this
        // head, 12 acids with 5 each and 10 groups with 3 each: 17 + 60 + 30 = 107.
        QString expected = QStringLiteral("|0.000000|unavailable||||unavailable|0|0|0|0|0||0||0|"
                                          "amino_hybrid_core_gen31_4.12a_evidence_canonical_v2");
        for (const char *acid : {"lysine", "methionine", "cysteine", "threonine", "tryptophan", "arginine", "leucine",
                                 "isoleucine", "valine", "phenylalanine", "tyrosine", "histidine"})
            expected += QStringLiteral("|%1|null|missing_not_supplied|unavailable|none").arg(QLatin1String(acid));
        for (const char *group : {"lysine", "methionine_cystine", "threonine", "tryptophan", "arginine", "leucine",
                                  "isoleucine", "valine", "phenylalanine_tyrosine", "histidine"})
            expected += QStringLiteral("|%1|null|not_paired").arg(QLatin1String(group));

        const QString text = canonicalEvidenceText(LineEvidence());
        QCOMPARE(text, expected);
        QCOMPARE(text.split(QLatin1Char('|')).size(), 107);
    }

    void textLeavesOutAmountsButKeepsEvidence()
    {
        const LineEvidence base = line(QStringLiteral("fishmeal"), 100, 70);
        LineEvidence moreGrams = base;
        moreGrams.gramsPerKg = 300;
        moreGrams.proteinMassGPerKg = 210;
        moreGrams.profileUnavailable = true; // not part of the text either
        QCOMPARE(canonicalEvidenceText(moreGrams), canonicalEvidenceText(base));
        // The order key must still tell the two apart, as it ends with grams and then protein
        // mass.
        QVERIFY(evidenceOrderKey(moreGrams) != evidenceOrderKey(base));
        QVERIFY(evidenceOrderKey(base).endsWith(QStringLiteral("|100.000000|70.000000")));

        // An unknown acid writes null whatever value it holds; a known one writes its value.
        LineEvidence stale = base;
        // The value 7.5 stays in the record and the presence word is still written; just the
        // number turns into null.
        stale.profile.acids[0].known = false;
        QVERIFY(canonicalEvidenceText(stale).contains(QStringLiteral("|lysine|null|present|")));
        QVERIFY(canonicalEvidenceText(base).contains(QStringLiteral("|lysine|7.500000|present|measured|none|")));

        // The basis source item follows the basis word for the record's class.
        LineEvidence productBasis = base;
        productBasis.profile.aminoSourceBasis = QStringLiteral("g_per_100g_product");
        QVERIFY(canonicalEvidenceText(productBasis)
                    .contains(QStringLiteral("|g_per_100g_product|product_basis_typical_as_is|")));

        // Ids are written unescaped: a "|" inside an id shifts the items.
        const QString piped = canonicalEvidenceText(line(QStringLiteral("a|b"), 10, 10));
        // One extra separator makes 108 items instead of 107, so an item's position is only
        // meaningful for ids without "|".
        QVERIFY(piped.startsWith(QStringLiteral("a|b|10.000000|measured|")));
        QCOMPARE(piped.split(QLatin1Char('|')).size(), 108);
    }

    void mergeIsOrderIndependent_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::addRow("100 then 50") << false;
        QTest::addRow("50 then 100") << true;
    }
    void mergeIsOrderIndependent()
    {
        QFETCH(bool, swapped);
        // Same id and protein percentage, hence equal text. The sums are 100 + 50 = 150 g and 70 +
        // 35 = 105 g of protein, whichever line comes first.
        QList<LineEvidence> records = {line(QStringLiteral("fishmeal"), 100, 70), line(QStringLiteral("fishmeal"), 50, 70)};
        if (swapped)
            std::swap(records[0], records[1]);
        const QList<LineEvidence> merged = mergeEquivalentEvidence(records);
        QCOMPARE(merged.size(), 1);
        QVN_COMPARE_NEAR(merged.at(0).gramsPerKg, 150.0, 1e-12);
        QVN_COMPARE_NEAR(merged.at(0).proteinMassGPerKg, 105.0, 1e-12);
    }

    void mergeKeepsDistinctEvidenceInTextOrder()
    {
        // The protein percentage belongs to the text, so the 65 % line stays apart. The first and
        // last lines merge to 110 g although others stand between them.
        const QList<LineEvidence> records = {line(QStringLiteral("fishmeal"), 100, 70),
                                             line(QStringLiteral("fishmeal"), 50, 65),
                                             line(QStringLiteral("Zein"), 20, 90),
                                             line(QStringLiteral("fishmeal"), 10, 70)};
        const QList<LineEvidence> merged = mergeEquivalentEvidence(records);
        QCOMPARE(merged.size(), 3);
        // Capitals sort before lower case; "65.000000" before "70.000000".
        QCOMPARE(merged.at(0).ingredientId, QStringLiteral("Zein"));
        QCOMPARE(merged.at(1).proteinPercent, 65.0);
        QVN_COMPARE_NEAR(merged.at(2).gramsPerKg, 110.0, 1e-12);
        // Strictly smaller proves two things: the list is sorted, and no two merged records share
        // a text.
        for (int i = 1; i < merged.size(); ++i)
            QVERIFY(canonicalEvidenceText(merged.at(i - 1)) < canonicalEvidenceText(merged.at(i)));
    }

    void mergedRecordKeepsFirstFields()
    {
        LineEvidence first = line(QStringLiteral("fishmeal"), 100, 70);
        LineEvidence second = first;
        second.gramsPerKg = 40;
        second.profileUnavailable = true; // outside the text: the first record's value stays
        const QList<LineEvidence> merged = mergeEquivalentEvidence({first, second});
        QCOMPARE(merged.size(), 1);
        QVERIFY(!merged.at(0).profileUnavailable);
        QVN_COMPARE_NEAR(merged.at(0).gramsPerKg, 140.0, 1e-12);
    }

    void positionsOrderByKeyThenPosition()
    {
        const LineEvidence a = line(QStringLiteral("b_meal"), 100, 50);
        const LineEvidence small = line(QStringLiteral("b_meal"), 20, 50);
        const LineEvidence early = line(QStringLiteral("a_meal"), 100, 50);
        // Positions 1 and 3 hold identical records: they keep their relative order.
        const QList<LineEvidence> records = {a, small, early, small};
        // Starting in reverse matters: a sort that merely kept the incoming order of equal keys
        // would leave 3 before 1.
        QList<int> order = {3, 2, 1, 0};
        // The list of positions is rearranged; the records themselves stay where they are.
        sortEvidenceIndices(order, records);
        // a_meal first; then b_meal at 100 g ("100.000000" < "20.000000" as text), then the two 20 g lines.
        QCOMPARE(order, (QList<int>{2, 0, 1, 3}));
    }

    void emptyInput()
    {
        // No lines in must mean no lines out, and sorting an empty position list must not touch
        // the equally empty records.
        QVERIFY(mergeEquivalentEvidence({}).isEmpty());
        QList<int> order;
        sortEvidenceIndices(order, {});
        QVERIFY(order.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAminoGen31Canonical)
#include "TestAminoGen31Canonical.moc"
