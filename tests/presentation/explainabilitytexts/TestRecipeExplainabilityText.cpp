// The report as plain text, the stored-report repair, the frozen text and the HTML export.
#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityRepair.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityStoredReport.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityText.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

namespace RE = RecipeExplainability;
using Type = RecipeExplainabilityStatementType;
using Strategy = RecipeExplainabilityStrategy;

namespace {

// Gives each statement a confidence and an evidence reference, so that the statements built for
// healthy pass the repair's validation unchanged.
RecipeExplainabilityStatement make(const QString &id, Type type, const QString &title, const QString &body)
{
    RecipeExplainabilityStatement s;
    s.statementId = id;
    s.statementType = type;
    s.title = title;
    s.body = body;
    s.confidence01 = 0.6;
    s.evidenceReferences = {{QStringLiteral("system"), QStringLiteral("Binding")}};
    return s;
}

// Each statement here probes one printing rule, and plainText spells out the result line by line.
// The html test reuses the report, so a change here affects both.
RecipeExplainabilityReport textReport()
{
    RecipeExplainabilityReport r;
    // The outer blanks and the angle brackets are deliberate input: plain text must keep the name
    // exactly, and HTML must escape it.
    r.recipeName = QStringLiteral(" Krill <1> ");
    r.baitType = BaitType::Boilie;
    r.primaryStrategy = Strategy::Nutritional;
    r.executiveSummary = QStringLiteral("Summary with stmt.strength.1 kept as stored.");
    // The second strength repeats its title in the body apart from letter case, and its %1 would
    // be replaced if the text were passed through QString::arg again. The limitation has only a
    // body, the recommendation body is nothing but a rule id, and the trade-off has no body at
    // all.
    r.statements = {
        make("stmt.summary.1", Type::Summary, "Executive summary", "not printed"),
        make("stmt.strength.1", Type::Strength, "Strength: Binding", "binding: holds well"),
        make("stmt.strength.2", Type::Strength, "Strength: %1", "STRENGTH: %1"),
        make("stmt.limitation.1", Type::Limitation, "", "Only a body per rule.binding_low here."),
        make("stmt.recommendation.1", Type::Recommendation, "Primary recommendation: x", "rule.binding_low"),
        make("stmt.tradeoff.1", Type::TradeOff, "Trade-off: x", ""),
        make("stmt.role.1", Type::IngredientRole, "Role", "never printed"),
    };
    // No section for ingredient roles is listed, which is what keeps the role statement out of the
    // text. EvidenceQuality is listed without having any statement.
    r.sectionOrder = {QStringLiteral("ExecutiveSummary"), QStringLiteral("KeyStrengths"),
                      QStringLiteral("PrimaryLimitation"), QStringLiteral("Recommendations"),
                      QStringLiteral("TradeOffs"), QStringLiteral("EvidenceQuality")};
    r.overallConfidence01 = 0.6;
    r.overallCoverageId = QStringLiteral("Partial");
    return r;
}

/** A report the repair keeps as it is. */
RecipeExplainabilityReport healthy()
{
    // The repair rows copy this report and spoil one or two things in it, so it has to stay valid
    // for a row to test what its name says.
    RecipeExplainabilityReport r;
    r.reportId = QStringLiteral("rexplain.healthy.v1");
    r.executiveSummary = QStringLiteral("Summary.");
    r.statements = {make("stmt.summary.1", Type::Summary, "Executive summary", "Summary."),
                    make("stmt.strength.1", Type::Strength, "Strength: Binding", "Holds.")};
    // This short order is left alone by the repair, although the default order has five entries.
    // The rows show a rebuild for an empty order.
    r.sectionOrder = {QStringLiteral("ExecutiveSummary"), QStringLiteral("KeyStrengths")};
    return r;
}

} // namespace

// Test data columns hold their values as meta types, so both types are registered here, at global
// scope and before their first use. The strategy is needed as the element type of the QList
// column.
Q_DECLARE_METATYPE(RecipeExplainabilityReport)
Q_DECLARE_METATYPE(RecipeExplainabilityStrategy)

class TestRecipeExplainabilityText : public QObject
{
    Q_OBJECT

private slots:
    void plainText();
    void headerLines_data();
    void headerLines();
    void repeatedSectionPrintsTwice();
    void closingLine_data();
    void closingLine();
    void coverageText_data();
    void coverageText();
    void sectionTitles();
    void repair_data();
    void repair();
    void repairIgnoresMissingArguments();
    void frozenText();
    void confidenceWords_data();
    void confidenceWords();
    void htmlEscape();
    void html();
};

void TestRecipeExplainabilityText::plainText()
{
    // Traced from textReport: "rule.binding_low" vanishes from the limitation along with the extra
    // blank, giving "Only a body per here.", while the summary keeps its "stmt.strength.1". The
    // recommendation body shrinks to nothing but still leaves its two-blank indent as a line,
    // unlike the trade-off's empty body, which leaves none.
    const QString text = RE::toPlainText(textReport());
    const QStringList expected{
        "Recipe Explainability Report",
        "Recipe:  Krill <1> ",
        "Bait type: Boilie",
        "Primary strategy: Nutritional",
        "",
        "Executive summary",
        "Summary with stmt.strength.1 kept as stored.",
        "",
        "Key strengths",
        "- Strength: Binding",
        "  binding: holds well",
        "- Strength: %1",
        "",
        "Primary limitation",
        "- Only a body per here.",
        "",
        "Recommendations",
        "- Primary recommendation: x",
        "  ",
        "",
        "Trade-offs",
        "- Trade-off: x",
        "",
        "EvidenceQuality",
        "",
        "Overall confidence: Medium | Coverage: Partial",
    };
    // Comparing lists makes a failure name the first differing line. A trailing newline would show
    // up as an extra empty element.
    QCOMPARE(text.split(QLatin1Char('\n')), expected);
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
}

void TestRecipeExplainabilityText::headerLines_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QList<Strategy>>("secondary");
    QTest::addColumn<QStringList>("head");
    // The line for secondary strategies appears only when there are some; plainText covers the
    // header without it. The strategies keep their list order.
    QTest::addRow("secondary strategies")
        << "wafter" << QList<Strategy>{Strategy::HighOil, Strategy::BuoyancyFocused}
        << QStringList{"Recipe: ", "Bait type: Wafter", "Primary strategy: Mixed or unclear",
                       "Secondary strategies: High oil, Buoyancy-focused", ""};
}

void TestRecipeExplainabilityText::headerLines()
{
    QFETCH(QString, baitType);
    QFETCH(QList<Strategy>, secondary);
    QFETCH(QStringList, head);
    RecipeExplainabilityReport r;
    r.baitType = baitTypeFromText(baitType);
    r.secondaryStrategies = secondary;
    const QStringList lines = RE::toPlainText(r).split(QLatin1Char('\n'));
    // Index 0 is the report title, so the header starts at 1. For this row the total is 1 + 5 + 3
    // + 1 = 10 lines, which also shows that the summary block does not depend on the section
    // order.
    QCOMPARE(lines.mid(1, head.size()), head);
    // An empty section order leaves the header, the summary block and the closing line.
    QCOMPARE(lines.size(), 1 + head.size() + 3 + 1);
}

void TestRecipeExplainabilityText::repeatedSectionPrintsTwice()
{
    // The order is followed literally, without removing duplicates, so one statement can appear
    // under two headings.
    RecipeExplainabilityReport r;
    r.statements = {make("stmt.strategy.1", Type::Strategy, "Primary strategy", "")};
    r.sectionOrder = {QStringLiteral("Strategy"), QStringLiteral("Strategy"), QStringLiteral("strategy")};
    const QString text = RE::toPlainText(r);
    QCOMPARE(text.count(QStringLiteral("\nStrategy\n- Primary strategy\n")), 2);
    // Ids compare exactly: the lower-case one is an unknown section with no statements.
    QVERIFY(text.contains(QStringLiteral("\nstrategy\n\nOverall")));
}

void TestRecipeExplainabilityText::closingLine_data()
{
    QTest::addColumn<double>("confidence");
    QTest::addColumn<QString>("level");
    // Each level includes its lower bound: 0.75 is still High and 0.55 still Medium, while 0.7499
    // and 0.3499 drop one level. NaN has to end at the lowest level instead of passing a
    // threshold.
    QTest::addRow("0.75") << 0.75 << "High";
    QTest::addRow("0.7499") << 0.7499 << "Medium";
    QTest::addRow("0.55") << 0.55 << "Medium";
    QTest::addRow("0.35") << 0.35 << "Low";
    QTest::addRow("0.3499") << 0.3499 << "Very low";
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "Very low";
}

void TestRecipeExplainabilityText::closingLine()
{
    QFETCH(double, confidence);
    QFETCH(QString, level);
    RecipeExplainabilityReport r;
    r.overallConfidence01 = confidence;
    // The leading newline in the pattern makes sure that the closing text is a line of its own.
    // The report's unset coverage is shown as "Unavailable".
    QVERIFY(RE::toPlainText(r).endsWith(QStringLiteral("\nOverall confidence: %1 | Coverage: Unavailable").arg(level)));
}

void TestRecipeExplainabilityText::coverageText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("shown");
    // Known ids are matched without regard to blanks or letter case and shown in their standard
    // spelling. Any other id is only trimmed, and an empty one gets a word of its own.
    QTest::addRow("partial in lower case with blanks") << "  partial " << "Partial";
    QTest::addRow("complete") << "COMPLETE" << "Complete";
    QTest::addRow("legacy unknown unchanged") << "LegacyUnknown" << "LegacyUnknown";
    QTest::addRow("empty") << "" << "Unavailable";
    QTest::addRow("other trimmed") << " Sparse " << "Sparse";
}

void TestRecipeExplainabilityText::coverageText()
{
    QFETCH(QString, id);
    QFETCH(QString, shown);
    QCOMPARE(RE::coverageText(id), shown);
}

void TestRecipeExplainabilityText::sectionTitles()
{
    QCOMPARE(RE::sectionTitle(QStringLiteral("Interactions")), QStringLiteral("Ingredient interactions"));
    QCOMPARE(RE::sectionTitle(QStringLiteral("CrossSystemEffects")), QStringLiteral("Cross-system effects"));
    QCOMPARE(RE::sectionTitle(QStringLiteral("ExecutiveSummary")), QStringLiteral("Executive summary"));
    // An id without a title of its own comes back unchanged, and so does "keyStrengths" below,
    // because the lookup is case-sensitive. An unknown section therefore still gets a heading.
    QCOMPARE(RE::sectionTitle(QStringLiteral("EvidenceQuality")), QStringLiteral("EvidenceQuality"));
    QCOMPARE(RE::sectionTitle(QStringLiteral("keyStrengths")), QStringLiteral("keyStrengths"));
}

// Each row gives a stored report with its flag, then the flag, repair id and message expected
// afterwards. The last column tells whether the report itself must be reset to a default one.
void TestRecipeExplainabilityText::repair_data()
{
    QTest::addColumn<RecipeExplainabilityReport>("report");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<QString>("repairId");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("cleared");

    const QString clearedMessage = QStringLiteral("Cleared invalid explainabilityReport payload (no regeneration)");
    RecipeExplainabilityReport twice = healthy();
    twice.statements.append(twice.statements.last());
    // The added statement shares the id and title of an existing one but not its body. Unlike the
    // exact copy in twice, neither can be dropped without losing content, so the whole report
    // counts as invalid.
    RecipeExplainabilityReport clash = healthy();
    clash.statements.append(make("stmt.strength.1", Type::Strength, "Strength: Binding", "Other body."));
    RecipeExplainabilityReport noOrder = healthy();
    noOrder.sectionOrder.clear();
    RecipeExplainabilityReport noOrderClash = clash;
    noOrderClash.sectionOrder.clear();
    // Two blanks are not an empty string, and this report is treated differently from the other
    // invalid ones: its flag is cleared but its content stays.
    RecipeExplainabilityReport blankSummary = healthy();
    blankSummary.executiveSummary = QStringLiteral("  ");
    // A schema version above the one healthy carries by default makes the report invalid; it is
    // cleared and not converted.
    RecipeExplainabilityReport newer = healthy();
    newer.schemaVersion = 2;

    QTest::addRow("healthy and flagged") << healthy() << true << true << "" << "" << false;
    QTest::addRow("healthy without flag") << healthy() << false << true << "rexplain_flag_set_valid"
                                          << "Set hasExplainabilityReport to match valid ready payload" << false;
    QTest::addRow("flagged default report") << RecipeExplainabilityReport() << true << false
                                            << "rexplain_flag_clear_absent"
                                            << "Cleared hasExplainabilityReport for absent payload" << false;
    QTest::addRow("byte-identical duplicate") << twice << true << true << "rexplain_remove_byte_identical_dup"
                                              << "Removed duplicate statement stmt.strength.1" << false;
    QTest::addRow("same id, other body, flagged") << clash << true << false
                                                  << "rexplain_flag_and_payload_clear_invalid" << clearedMessage
                                                  << true;
    QTest::addRow("same id, other body, not flagged") << clash << false << false << "rexplain_payload_clear_invalid"
                                                      << clearedMessage << true;
    QTest::addRow("empty section order") << noOrder << true << true << "rexplain_rebuild_section_order"
                                         << "Rebuilt stable sectionOrder from defaults" << false;
    QTest::addRow("empty section order and clash, flagged")
        << noOrderClash << true << false << "rexplain_flag_and_payload_clear_invalid" << clearedMessage << true;
    // Two repairs happen in this row: the order is rebuilt, then the clash clears the report. The
    // id names the first and the message the second, so the id alone does not tell whether the
    // content survived.
    QTest::addRow("empty section order and clash, not flagged")
        << noOrderClash << false << false << "rexplain_rebuild_section_order" << clearedMessage << true;
    QTest::addRow("blank summary that validates") << blankSummary << true << false << "rexplain_flag_clear_invalid"
                                                  << "Cleared hasExplainabilityReport for invalid payload" << false;
    QTest::addRow("newer schema, flagged") << newer << true << false << "rexplain_flag_and_payload_clear_invalid"
                                           << clearedMessage << true;
}

void TestRecipeExplainabilityText::repair()
{
    QFETCH(RecipeExplainabilityReport, report);
    QFETCH(bool, flag);
    QFETCH(bool, flagAfter);
    QFETCH(QString, repairId);
    QFETCH(QString, message);
    QFETCH(bool, cleared);
    // The repair changes flag and report in place, so it works on copies and the fetched report
    // stays available for comparison.
    RecipeExplainabilityReport r = report;
    bool f = flag;
    const RecipeExplainabilityRepairResult result = RE::repairStoredReport(&f, &r);
    QCOMPARE(f, flagAfter);
    QCOMPARE(result.repairId, repairId);
    QCOMPARE(result.message, message);
    // An empty repair id and an unchanged result must go together.
    QCOMPARE(result.changed, !repairId.isEmpty());
    // The checks further down assume that the content was kept, so a cleared report is compared
    // with a default one and the test ends here.
    if (cleared) {
        QVERIFY(r == RecipeExplainabilityReport());
        return;
    }
    if (repairId == QLatin1String("rexplain_remove_byte_identical_dup")) {
        QCOMPARE(r.statements.size(), report.statements.size() - 1);
    } else if (repairId == QLatin1String("rexplain_rebuild_section_order")) {
        // The rebuilt order is a fixed list: it names limitation and recommendation sections
        // although this report has no such statements.
        QCOMPARE(r.sectionOrder, (QStringList{"ExecutiveSummary", "KeyStrengths", "PrimaryLimitation",
                                               "Recommendations", "EvidenceQuality"}));
    } else {
        // Covers the rows that change nothing or only the flag; the report must come out equal to
        // its input.
        QVERIFY(r == report);
    }
}

void TestRecipeExplainabilityText::repairIgnoresMissingArguments()
{
    // With both pointers given, this valid report and false flag would lead to the flag being set.
    // An unchanged result therefore shows that a null argument stops the repair.
    RecipeExplainabilityReport r = healthy();
    bool flag = false;
    QVERIFY(!RE::repairStoredReport(nullptr, &r).changed);
    QVERIFY(!RE::repairStoredReport(&flag, nullptr).changed);
    QVERIFY(r == healthy());
}

void TestRecipeExplainabilityText::frozenText()
{
    RecipeExplainabilityReport r;
    r.executiveSummary = QStringLiteral("   ");
    r.primaryStrategy = Strategy::Balanced;
    r.overallConfidence01 = 0.5;
    const QStringList expected{"Frozen Recipe Explainability Report",
                               "Recipe Explainability Report was not stored for this historical record.",
                               "Strategy: Balanced", "Evidence confidence: Low"};
    // The second argument only decides whether the title line is printed, so without it the rest
    // must equal expected from index 1 on. A summary of blanks counts as missing and is replaced
    // by the notice.
    QCOMPARE(RE::frozenReportText(r, true).split(QLatin1Char('\n')), expected);
    QCOMPARE(RE::frozenReportText(r, false).split(QLatin1Char('\n')), expected.mid(1));
    // A real summary is printed trimmed in place of the notice. The confidence of 0.66 lies
    // between 0.55 and 0.75 and reads Medium, where 0.5 above read Low.
    r.executiveSummary = QStringLiteral("  Kept summary. ");
    r.overallConfidence01 = 0.66;
    QCOMPARE(RE::frozenReportText(r, false),
             QStringLiteral("Kept summary.\nStrategy: Balanced\nEvidence confidence: Medium"));
    QCOMPARE(RE::frozenReportTitle(), QStringLiteral("Frozen Recipe Explainability Report"));
    QCOMPARE(RE::reportNotStoredText(),
             QStringLiteral("Recipe Explainability Report was not stored for this historical record."));
}

void TestRecipeExplainabilityText::confidenceWords_data()
{
    // These are the same limits as in closingLine_data, so a changed threshold has to be updated
    // in both tables.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("word");
    QTest::addRow("0.75") << 0.75 << "High";
    QTest::addRow("0.7499") << 0.7499 << "Medium";
    QTest::addRow("0.55") << 0.55 << "Medium";
    QTest::addRow("0.35") << 0.35 << "Low";
    QTest::addRow("0.3499") << 0.3499 << "Very low";
}

void TestRecipeExplainabilityText::confidenceWords()
{
    QFETCH(double, fraction);
    QFETCH(QString, word);
    QCOMPARE(RE::confidenceWord(fraction), word);
}

void TestRecipeExplainabilityText::htmlEscape()
{
    // Ampersands, angle brackets and double quotes are replaced, while single quotes pass through.
    QCOMPARE(RE::htmlEscape(QStringLiteral("a & <b> \"c\" 'd'")),
             QStringLiteral("a &amp; &lt;b&gt; &quot;c&quot; 'd'"));
    // An ampersand is escaped even when it already starts an entity, so escaping twice alters the
    // text: "<" becomes "&lt;" and then "&amp;lt;". Callers must escape exactly once.
    QCOMPARE(RE::htmlEscape(QStringLiteral("&lt;")), QStringLiteral("&amp;lt;"));
    QCOMPARE(RE::htmlEscape(RE::htmlEscape(QStringLiteral("<"))), QStringLiteral("&amp;lt;"));
}

void TestRecipeExplainabilityText::html()
{
    RecipeExplainabilityReport r = textReport();
    const QString live = RE::toHtml(r);
    // The page title is the same for both kinds of report; only the h1 heading distinguishes
    // "Current" from "Frozen".
    QVERIFY(live.startsWith(QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Recipe "
                                           "Explainability Report</title><style>body{")));
    QVERIFY(live.contains(QStringLiteral("</style></head><body><h1>Current Recipe Explainability Report</h1><pre>")));
    QVERIFY(live.endsWith(QStringLiteral("</pre></body></html>")));
    QVERIFY(live.contains(QStringLiteral("Recipe:  Krill &lt;1&gt; \n")));
    QVERIFY(!live.contains(QStringLiteral("<1>")));
    // Equal newline counts show that the page wraps the plain text without adding or losing lines.
    // The pre element is what keeps those line breaks visible.
    QCOMPARE(live.count(QLatin1Char('\n')), RE::toPlainText(r).count(QLatin1Char('\n')));
    r.frozen = true;
    QVERIFY(RE::toHtml(r).contains(QStringLiteral("<h1>Frozen Recipe Explainability Report</h1>")));
}

// Runs the slots with a QCoreApplication, so no display is needed. The include below it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRecipeExplainabilityText)
#include "TestRecipeExplainabilityText.moc"
