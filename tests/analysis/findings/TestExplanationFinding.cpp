/*
 * Checks how results from guided balance, reference profiles and ingredient synergy records are
 * turned into one common finding type, and how such a finding becomes display text. Small builders
 * create the source records, the conversion functions map them, and the tests compare id,
 * severity, kind, weight and subject data. Severity, kind and domain are compared as plain
 * integers, so renumbering the enums breaks the tables. The rendering tests then start from a
 * finding and cover key lookup and placeholder filling separately.
 */
#include "analysis/findings/ExplanationFinding.h"

#include <QTest>

using namespace ExplanationFindings;

namespace {

// Title and detail are built from the key, so a test can tell that the text was carried over from
// this very record.
GuidedBalanceFinding balance(const QString &key, int severity, int adviceKind = 0)
{
    GuidedBalanceFinding f;
    f.id = key;
    f.severity = severity;
    f.adviceKind = adviceKind;
    f.title = QStringLiteral("Title ") + key;
    f.detail = QStringLiteral("Detail ") + key;
    return f;
}

// Keeps the order of the findings, so comparing the result checks both the weights and the
// sequence.
QList<int> weights(const QList<ExplanationFinding> &findings)
{
    QList<int> out;
    for (const ExplanationFinding &f : findings)
        out.append(f.weight);
    return out;
}

QStringList ids(const QList<ExplanationFinding> &findings)
{
    QStringList out;
    for (const ExplanationFinding &f : findings)
        out.append(f.findingId);
    return out;
}

// Numbers from 1: prefix m and count 3 give m1, m2, m3. A count of 0 gives an empty list.
QStringList numbered(const char *prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out.append(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
    return out;
}

} // namespace

class TestExplanationFinding : public QObject
{
    Q_OBJECT

private slots:
    void balanceKeyDomains_data();
    void balanceKeyDomains();
    void fromGuidedBalance_data();
    void fromGuidedBalance();
    void guidedBalanceResultWeights();
    void referenceProfile_data();
    void referenceProfile();
    void referenceProfileFields();
    void synergyFindings();
    void fillArguments_data();
    void fillArguments();
    void renderText_data();
    void renderText();
    void domainKeywords();
};

// Many keys contain words that fit several domains, so these rows fix which rule wins. The order
// of the rules in the mapping matters as much as the rules themselves.
void TestExplanationFinding::balanceKeyDomains_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("domain");
    // The key starts with structure but names binders, and the binder rule has to win. Checking
    // the structure prefix first would give 1.
    QTest::addRow("binder rule before structure") << "structure_cold_dense_binders" << 2;
    QTest::addRow("cold soluble strength") << "strength_cold_soluble" << 1;
    // Mentions oil, yet lands in 6 and not in 9 as the plain oil_heavy key below does.
    QTest::addRow("cold oil is solubility") << "attraction_cold_oil_heavy" << 6;
    QTest::addRow("upper-case protein key") << "PROTEIN_MISSING" << 0;
    // For the concentration_ keys the class after the prefix decides: hydrolysate goes to 19,
    // binder to 2 like the other binder keys.
    QTest::addRow("hydrolysate class") << "concentration_hydrolysate" << 19;
    QTest::addRow("binder class") << "concentration_binder" << 2;
    QTest::addRow("flavour prefix") << "flavour_missing" << 7;
    // The more specific oil key has to be matched before the general oil rule, which would send it
    // to 9.
    QTest::addRow("oil without soluble") << "oil_without_soluble" << 6;
    QTest::addRow("other oil key") << "oil_heavy" << 9;
    QTest::addRow("shelf") << "shelf_preservation_missing" << 14;
    QTest::addRow("marine strength") << "strength_marine_protein" << 10;
    QTest::addRow("warm energy") << "strength_warm_energy" << 7;
    // A key without a domain of its own ends up at 0, whose keyword in the finding ids below is
    // general.
    QTest::addRow("selection empty") << "selection_empty" << 0;
}

void TestExplanationFinding::balanceKeyDomains()
{
    QFETCH(QString, key);
    QFETCH(int, domain);
    QCOMPARE(static_cast<int>(domainForBalanceKey(key)), domain);
}

// The finding id is built from the source, the domain keyword and the lower-cased key, joined by
// dots. Usually severity 1 gives kind 2, severity 2 gives kind 3, and severities 3 and 4 give kind
// 4.
void TestExplanationFinding::fromGuidedBalance_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("severity");
    QTest::addColumn<QString>("findingId");
    QTest::addColumn<int>("findingSeverity");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("list2");
    QTest::addRow("cold binders") << "structure_cold_dense_binders" << 1
                                  << "guided_balance.binding.structure_cold_dense_binders" << 1 << 2 << QStringList();
    // Only the finding id is lower-cased; the test function checks that the subject key keeps the
    // original capitals.
    QTest::addRow("upper-case key") << "Protein_Missing" << 2 << "guided_balance.general.protein_missing" << 2 << 3
                                    << QStringList();
    // The part after concentration_ is upper-cased and stored as the class in list 2, so
    // hydrolysate becomes HYDROLYSATE.
    QTest::addRow("hydrolysate class") << "concentration_hydrolysate" << 2
                                       << "guided_balance.taxonomy.concentration_hydrolysate" << 2 << 3
                                       << QStringList{"HYDROLYSATE"};
    QTest::addRow("binder class") << "concentration_binder" << 2 << "guided_balance.binding.concentration_binder" << 2
                                  << 3 << QStringList{"BINDER"};
    // Nothing follows the prefix, so list 2 stays empty and does not receive an empty class name.
    QTest::addRow("bare concentration") << "concentration_" << 1 << "guided_balance.taxonomy.concentration_" << 1 << 2
                                        << QStringList();
    // A strength_ key gives kind 1 whatever the severity suggests: severity 2 is kept, but the
    // kind is not 3 as in the rows above.
    QTest::addRow("strength with severity 2") << "strength_cold_soluble" << 2
                                              << "guided_balance.structure.strength_cold_soluble" << 2 << 1
                                              << QStringList();
    QTest::addRow("critical") << "shelf_preservation_missing" << 3
                              << "guided_balance.shelf_life.shelf_preservation_missing" << 3 << 4 << QStringList();
    QTest::addRow("severity 4") << "hydro_tag_heavy" << 4 << "guided_balance.taxonomy.hydro_tag_heavy" << 4 << 4
                                << QStringList();
    // A severity outside the known range falls back to 0, and the kind follows to 0, so the raw
    // number does not leak into the finding.
    QTest::addRow("severity 7") << "binder_missing" << 7 << "guided_balance.binding.binder_missing" << 0 << 0
                                << QStringList();
}

// The advice kind 8 and weight 12 are arbitrary but distinct from the defaults, which shows that
// they are passed through: the first as the action parameter, the second unchanged.
void TestExplanationFinding::fromGuidedBalance()
{
    QFETCH(QString, key);
    QFETCH(int, severity);
    QFETCH(QString, findingId);
    QFETCH(int, findingSeverity);
    QFETCH(int, kind);
    QFETCH(QStringList, list2);
    const ExplanationFinding f = ExplanationFindings::fromGuidedBalance(balance(key, severity, 8), 12);
    QCOMPARE(f.findingId, findingId);
    QCOMPARE(f.severity, findingSeverity);
    QCOMPARE(f.kind, kind);
    QCOMPARE(f.subjectLists[2], list2);
    QCOMPARE(f.subjectKey, key);
    QCOMPARE(f.weight, 12);
    QCOMPARE(f.sourceSystem, QStringLiteral("guided_balance"));
    QCOMPARE(f.parameters.value(QStringLiteral("action")).toInt(), 8);
    QCOMPARE(f.titleKey, QStringLiteral("Title ") + key);
}

// Weights count down from the number of findings, here 3, 2, 1, and so preserve the input order.
// The severities 2, 0, 1 have no influence on them.
void TestExplanationFinding::guidedBalanceResultWeights()
{
    GuidedBalanceResult result;
    result.findings = {balance(QStringLiteral("protein_missing"), 2), balance(QStringLiteral("strength_marine_protein"), 0),
                       balance(QStringLiteral("flavour_missing"), 1)};
    QCOMPARE(weights(fromGuidedBalanceResult(result)), QList<int>({3, 2, 1}));
    QVERIFY(fromGuidedBalanceResult(GuidedBalanceResult()).isEmpty());
}

// Matches weigh 80, 79, 78 and stop at three, each deviation weighs 90, and uncompared properties
// share a single finding of 40. The list runs matches, deviations, missing data and is not sorted
// by weight.
void TestExplanationFinding::referenceProfile_data()
{
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("deviations");
    QTest::addColumn<int>("uncompared");
    QTest::addColumn<QList<int>>("weights");
    // Three of five matches and three of five deviations are kept, six in all, plus one entry for
    // the two uncompared properties.
    QTest::addRow("5, 5, 2") << 5 << 5 << 2 << QList<int>({80, 79, 78, 90, 90, 90, 40});
    // Without matches the deviations may use all six places, so ten are cut to six and not to
    // three.
    QTest::addRow("0, 10, 1") << 0 << 10 << 1 << QList<int>({90, 90, 90, 90, 90, 90, 40});
    // A count of zero uncompared properties adds no missing-data finding.
    QTest::addRow("2, 1, 0") << 2 << 1 << 0 << QList<int>({80, 79, 90});
    QTest::addRow("nothing compared") << 0 << 0 << 4 << QList<int>({40});
}

void TestExplanationFinding::referenceProfile()
{
    QFETCH(int, matches);
    QFETCH(int, deviations);
    QFETCH(int, uncompared);
    QFETCH(QList<int>, weights);
    ReferenceProfileOutcome outcome;
    outcome.profileId = QStringLiteral("classic");
    outcome.matchedPropertyIds = numbered("m", matches);
    outcome.deviationPropertyIds = numbered("d", deviations);
    outcome.notComparableCount = uncompared;
    // The fetched column named weights hides the helper function, so the global qualifier is
    // needed to call it.
    QCOMPARE(::weights(fromReferenceProfile(outcome)), weights);
    // Without a profile id there is nothing to refer to, so the same matches and deviations must
    // now give no findings at all.
    outcome.profileId.clear();
    QVERIFY(fromReferenceProfile(outcome).isEmpty());
}

// One match, one deviation and two uncompared properties give exactly one finding of each type,
// which lets the fields be checked by position.
void TestExplanationFinding::referenceProfileFields()
{
    ReferenceProfileOutcome outcome;
    outcome.profileId = QStringLiteral("classic");
    outcome.matchedPropertyIds = {QStringLiteral("binding")};
    outcome.deviationPropertyIds = {QStringLiteral("oil")};
    outcome.notComparableCount = 2;
    const QList<ExplanationFinding> findings = fromReferenceProfile(outcome);
    QCOMPARE(ids(findings), QStringList({"reference_profile.property_match", "reference_profile.property_deviation",
                                         "reference_profile.missing_data"}));
    QCOMPARE(findings.at(0).kind, 1);
    QCOMPARE(findings.at(0).subjectKey, QStringLiteral("binding"));
    QCOMPARE(findings.at(1).severity, 2);
    QCOMPARE(findings.at(1).kind, 3);
    QCOMPARE(findings.at(1).parameters.value(QStringLiteral("property_id")).toString(), QStringLiteral("oil"));
    QCOMPARE(findings.at(1).parameters.value(QStringLiteral("profile_id")).toString(), QStringLiteral("classic"));
    // The missing-data finding stands for several properties, so it carries their number as a
    // parameter and has no single subject key.
    QCOMPARE(findings.at(2).parameters.value(QStringLiteral("count")).toInt(), 2);
    QVERIFY(findings.at(2).subjectKey.isEmpty());
    QCOMPARE(ExplanationFinding::renderText(findings.at(1)).title, QStringLiteral("Reference profile property deviation"));
}

void TestExplanationFinding::synergyFindings()
{
    IngredientSynergyEntry conflict;
    // Capitals, dots and a hyphen show how the id is normalised: lower-cased, dots replaced by
    // underscores, the hyphen kept, giving syn_fish-oil_a. The subject key below keeps the record
    // id as it was.
    conflict.recordId = QStringLiteral("Syn.Fish-Oil.A");
    // Type 1 is reported as a conflict with severity 2 and kind 4; type 0, set on the copy below,
    // as positive with severity 0 and kind 1.
    conflict.type = 1;
    conflict.ingredientIds = {QStringLiteral("fishmeal"), QStringLiteral("salmon_oil")};
    conflict.categoryIds = {QStringLiteral("MARINE"), QStringLiteral("OIL")};
    conflict.tags = {QStringLiteral("HIGH_OIL")};
    conflict.explanationKey = QStringLiteral("Heavy oil can mask fishmeal leakage.");
    conflict.weight = 1000;
    IngredientSynergyEntry positive = conflict;
    positive.recordId = QStringLiteral("syn.yeast.liver");
    positive.type = 0;
    positive.weight = 999;

    const QList<ExplanationFinding> findings = fromIngredientSynergy({conflict, positive});
    QCOMPARE(ids(findings), QStringList({"ingredient_synergy.conflict.syn_fish-oil_a",
                                         "ingredient_synergy.positive.syn_yeast_liver"}));
    const ExplanationFinding &c = findings.at(0);
    QCOMPARE(c.severity, 2);
    QCOMPARE(c.kind, 4);
    QCOMPARE(c.domain, 20);
    QCOMPARE(c.subjectKey, conflict.recordId);
    // The lists have fixed positions: ingredients at 0, categories at 1, tags at 3. Position 2 is
    // the one guided balance uses for the class, and it is not checked here.
    QCOMPARE(c.subjectLists[0], conflict.ingredientIds);
    QCOMPARE(c.subjectLists[1], conflict.categoryIds);
    QCOMPARE(c.subjectLists[3], conflict.tags);
    QCOMPARE(c.confidence.label, QStringLiteral("data_record"));
    QCOMPARE(c.weight, 1000);
    QCOMPARE(findings.at(1).severity, 0);
    QCOMPARE(findings.at(1).kind, 1);
    const ExplanationFindingText text = ExplanationFinding::renderText(c);
    // A synergy record has one explanation text, and it serves as both title and detail.
    QCOMPARE(text.title, conflict.explanationKey);
    QCOMPARE(text.detail, conflict.explanationKey);
}

// Two kinds of placeholder are covered: numbered markers filled from arg1 and arg2, and named ones
// such as %{count} looked up by parameter name.
void TestExplanationFinding::fillArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("parameters");
    QTest::addColumn<QString>("filled");
    QTest::addRow("arg1 and a named value")
        << "%{count} targets, first %1" << QVariantMap{{"arg1", "oil"}, {"count", 3}} << "3 targets, first oil";
    // Filling works like QString::arg, which replaces the lowest marker present. With arg1 absent,
    // arg2 therefore goes into %1.
    QTest::addRow("arg2 takes the lowest marker") << "value %1" << QVariantMap{{"arg2", 7}} << "value 7";
    // arg1 is applied first and takes %1, giving "%2 over a"; arg2 then takes the remaining %2.
    // Applying them the other way round would swap the values.
    QTest::addRow("arg1 and arg2 in order") << "%2 over %1" << QVariantMap{{"arg1", "a"}, {"arg2", "b"}} << "b over a";
    QTest::addRow("no marker left") << "plain" << QVariantMap{{"arg1", "x"}} << "plain";
    // A name without a parameter stays visible in the text instead of being replaced by nothing.
    QTest::addRow("unknown placeholder kept") << "%{missing} stays" << QVariantMap{{"count", 1}} << "%{missing} stays";
    QTest::addRow("placeholder case-sensitive") << "%{Count}" << QVariantMap{{"count", 1}} << "%{Count}";
    QTest::addRow("every occurrence") << "%{p}/%{p}" << QVariantMap{{"p", "z"}} << "z/z";
}

void TestExplanationFinding::fillArguments()
{
    QFETCH(QString, text);
    QFETCH(QVariantMap, parameters);
    QFETCH(QString, filled);
    QCOMPARE(ExplanationFinding::fillArguments(text, parameters), filled);
}

// Known guided candidate keys are translated to a text, and a key that is not known is shown as it
// stands.
void TestExplanationFinding::renderText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<QString>("title");
    QTest::addRow("guided candidate known key") << "guided_candidate" << "guided.reason.tag_soluble" << "Highly soluble";
    QTest::addRow("guided candidate secondary") << "guided_candidate" << "guided.reason.secondary_casein"
                                                << "Milk protein class";
    // secondary_casein has a text of its own, while other secondary_ keys share a general one, so
    // the exact key has to be tried before the prefix.
    QTest::addRow("guided candidate other secondary") << "guided_candidate" << "guided.reason.secondary_krill"
                                                      << "Taxonomy class match";
    QTest::addRow("guided candidate shelf key") << "guided_candidate" << "guided.shelf.birdfood"
                                                << "Birdfood classes for bulk and texture";
    QTest::addRow("guided candidate unknown key") << "guided_candidate" << "guided.reason.unknown"
                                                  << "guided.reason.unknown";
    // For an unknown source the title key itself is the text, and its placeholders are still
    // filled, here with the count of 4.
    QTest::addRow("unknown source") << "somewhere" << "Text with %{count}" << "Text with 4";
    QTest::addRow("empty key") << "guided_balance" << "" << "";
}

void TestExplanationFinding::renderText()
{
    QFETCH(QString, source);
    QFETCH(QString, titleKey);
    QFETCH(QString, title);
    ExplanationFinding f;
    f.sourceSystem = source;
    f.titleKey = titleKey;
    // Set for every row, though only the row with %{count} in its key makes use of it.
    f.parameters.insert(QStringLiteral("count"), 4);
    const ExplanationFindingText text = ExplanationFinding::renderText(f);
    QCOMPARE(text.title, title);
    // The finding is given no detail, and rendering must not fill the gap with the title.
    QVERIFY(text.detail.isEmpty());
}

void TestExplanationFinding::domainKeywords()
{
    QCOMPARE(domainKeyword(FindingDomain::ShelfLife), QStringLiteral("shelf_life"));
    QCOMPARE(domainKeyword(FindingDomain::Comparison), QStringLiteral("comparison"));
    // The values 22 and -1 have no keyword of their own. The lookup must fall back to general for
    // them, so a finding id never gets an empty domain part from such a value.
    QCOMPARE(domainKeyword(static_cast<FindingDomain>(22)), QStringLiteral("general"));
    QCOMPARE(domainKeyword(static_cast<FindingDomain>(-1)), QStringLiteral("general"));
}

QTEST_GUILESS_MAIN(TestExplanationFinding)
#include "TestExplanationFinding.moc"
