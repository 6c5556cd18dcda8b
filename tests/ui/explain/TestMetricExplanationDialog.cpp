/*
 * Checks the text that MetricExplanationDialog builds from a MetricExplanationResult. Most tests
 * fill a result by hand, call the static bodyText() and compare one titled section, cut out by
 * sectionOf(), with the expected lines. The tests that need the heading label or window properties
 * build a real dialog, pass the result to setExplanation() and look its widgets up by type or
 * object name. Influence wording is taken from the same vocabulary functions the production code
 * offers, so these tests fix layout, order and filtering rather than that wording.
 */
#include "ui/explain/MetricExplanationDialog.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

// The `rows` column of contributorList_data() carries this list through Qt's metatype system. The
// macro has to stand at global scope and ahead of the first use of the type, hence its place
// before the anonymous namespace.
Q_DECLARE_METATYPE(QList<MetricExplanationRow>)

namespace {

// Builds a row whose direction is always Up. A test that needs another direction sets it
// afterwards, as the liquid row further down does. The default level 2 is shared by many rows,
// which lets one influence label serve a whole list.
MetricExplanationRow row(const QString &id, const QString &label, const QString &kind, int level = 2,
                         const QString &detail = QString())
{
    MetricExplanationRow r;
    r.id = id;
    r.label = label;
    r.rowKind = kind;
    r.level = level;
    r.direction = InfluenceDirection::Up;
    r.detail = detail;
    return r;
}

// Fixes the kind to "ingredient", the kind that the contributor section lists, and the level to 2.
// Changing that level for some rows would break contributorList(), which expects the same
// influence text on every line.
MetricExplanationRow ingredient(const QString &id, const QString &label, const QString &detail = QString())
{
    return row(id, label, QStringLiteral("ingredient"), 2, detail);
}

// Takes the label from the shared vocabulary, so a change of wording there does not break the
// expectations built with it.
QString influence(DiagnosisMetric metric, const MetricExplanationRow &r)
{
    return MetricExplanation::influenceLabel(metric, r.level, r.direction);
}

/** The body section titled `title` without its title line, or a null text. */
QString sectionOf(const QString &body, const QString &title)
{
    // Sections are separated by one blank line. A section that itself held a blank line would be
    // cut short here, so the exact comparisons also show that notes lose their blank lines.
    for (const QString &part : body.split(QStringLiteral("\n\n"))) {
        // The line break after the title is part of the match, so a longer title that starts with
        // the same words is not taken by mistake.
        if (part.startsWith(title + QLatin1Char('\n')))
            return part.mid(title.size() + 1);
    }
    // QString treats null and empty as equal in comparisons, so a missing section is noticed by
    // comparing it with text that is not empty.
    return QString();
}

// Must stay equal to the sentence that the dialog filters out of notes, apart from letter case.
// contributorNotes_data() uses it alone and inside a longer note.
const QString kFatLedger = QStringLiteral("This is an influence estimate from the nutrition fat ledger; exact "
                                          "oilScore points are not allocated per ingredient.");

} // namespace

// QtTest runs the private slots as tests and calls each test once per row of the slot with the
// same name plus `_data`. The names of such a pair must therefore be changed together.
class TestMetricExplanationDialog : public QObject
{
    Q_OBJECT

private slots:
    void contributorList_data()
    {
        QTest::addColumn<QList<MetricExplanationRow>>("rows");
        QTest::addColumn<int>("maxContributors");
        QTest::addColumn<QStringList>("names");   // listed names in order
        QTest::addColumn<int>("overflow");        // 0: no overflow line

        // With a limit of five, seven rows leave 7 - 5 = 2 for the overflow line.
        QList<MetricExplanationRow> seven;
        for (int i = 1; i <= 7; ++i)
            seven << ingredient(QStringLiteral("ing%1").arg(i), QStringLiteral("Ingredient %1").arg(i));
        const QStringList firstFive = {"Ingredient 1", "Ingredient 2", "Ingredient 3", "Ingredient 4", "Ingredient 5"};
        QTest::addRow("seven with limit five") << seven << 5 << firstFive << 2;
        // A limit of zero falls back to five instead of listing nothing, so the expectation is the
        // same as in the row before.
        QTest::addRow("limit zero means five") << seven << 0 << firstFive << 2;

        // After both inserts the order is Aggregate, 1, 2, Cooking stage, 3, 4, 5. Those are seven
        // rows but five ingredients, so the numbering runs on without gaps and no overflow
        // appears; counting the other two kinds would give an overflow of 2.
        QList<MetricExplanationRow> withStage = seven.mid(0, 5);
        withStage.insert(2, row(QStringLiteral("cook"), QStringLiteral("Cooking stage"), QStringLiteral("stage")));
        withStage.insert(0, row(QStringLiteral("agg"), QStringLiteral("Aggregate"), QStringLiteral("aggregate")));
        QTest::addRow("stage and aggregate neither listed nor counted") << withStage << 5 << firstFive << 0;

        // Both keys become the same once trimmed and compared without case. The first row supplies
        // the name, so "Fish meal" is not shown, and the repeat is not counted as overflow either.
        const QList<MetricExplanationRow> repeats = {ingredient(QStringLiteral("Fishmeal"), QStringLiteral("Fishmeal")),
                                                     ingredient(QStringLiteral("  fishmeal "), QStringLiteral("Fish meal"))};
        QTest::addRow("keys differing in case and blanks give one line")
            << repeats << 5 << QStringList{"Fishmeal"} << 0;

        // For this key the name is derived from the key itself and wins over the row's own label.
        const QList<MetricExplanationRow> eggs = {ingredient(QStringLiteral("egg_source:fresh"), QStringLiteral("Whatever"))};
        QTest::addRow("egg source key") << eggs << 5 << QStringList{"Fresh eggs"} << 0;

        // The label is only the key again, so the name is made from the key: the underscore
        // becomes a space and the first letter a capital.
        const QList<MetricExplanationRow> internalLabel = {
            ingredient(QStringLiteral("liquid_modifier"), QStringLiteral("liquid_modifier"))};
        QTest::addRow("internal label replaced by the humanised key")
            << internalLabel << 5 << QStringList{"Liquid modifier"} << 0;

        // Neither key nor label of the first row gives a presentable name. With a limit of 1 the
        // second row still gets number 1 and there is no overflow line, which shows that the
        // skipped row uses up no place.
        const QList<MetricExplanationRow> unnamed = {
            ingredient(QStringLiteral("legacy.sourceFresh"), QStringLiteral("legacy_label")),
            ingredient(QStringLiteral("ing1"), QStringLiteral("Ingredient 1"))};
        QTest::addRow("name that stays internal is skipped uncounted") << unnamed << 1 << QStringList{"Ingredient 1"} << 0;
    }
    void contributorList()
    {
        QFETCH(QList<MetricExplanationRow>, rows);
        QFETCH(int, maxContributors);
        QFETCH(QStringList, names);
        QFETCH(int, overflow);
        MetricExplanationResult e;
        e.metric = DiagnosisMetric::Binding;
        e.title = QStringLiteral("Binding");
        e.contributors = rows;
        e.maxContributors = maxContributors;

        // bodyText() is static, so the text can be checked without creating a dialog.
        const QString section = sectionOf(MetricExplanationDialog::bodyText(e), QStringLiteral("Main ingredient contributors"));
        QStringList expected;
        // The number is filled in first, then name and influence together in one pass, giving for
        // example "1. Fishmeal — " and the label. rows.first() can stand for all rows because they
        // share level 2 and direction Up, including the aggregate row that comes first in one
        // case.
        for (int i = 0; i < names.size(); ++i)
            expected << QStringLiteral("%1. %2 — %3").arg(i + 1).arg(names.at(i), influence(e.metric, rows.first()));
        if (overflow > 0)
            expected << QStringLiteral("+ %1 additional contributors").arg(overflow);
        // The whole section is compared, so an unwanted overflow line or a surplus contributor
        // fails the test even when `overflow` is 0.
        QCOMPARE(section, expected.join(QLatin1Char('\n')));
    }

    void contributorNotes_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("shown");   // what follows the contributor line
        // Once the sentence is removed nothing remains, and the contributor line must then end
        // without a trailing break or indent.
        QTest::addRow("fat ledger sentence alone adds nothing") << kFatLedger << QString();
        // The upper-case copy shows that the sentence is found regardless of case. The blank left
        // before it is trimmed as well.
        QTest::addRow("fat ledger sentence is cut from a longer note")
            << QStringLiteral("Adds soft fat. ") + kFatLedger.toUpper() << QStringLiteral("\n   Adds soft fat.");
        // Each remaining line is trimmed and then indented by three spaces, the width of "1. ", so
        // it lines up with the contributor's name.
        QTest::addRow("note lines are indented, blank ones dropped")
            << QStringLiteral("Binds water.\n\n  Sets on heating.  ") << QStringLiteral("\n   Binds water.\n   Sets on heating.");
        // The second line is enough to suppress the harmless first one too: the note is judged as
        // a whole, not line by line.
        QTest::addRow("a note with an internal word is dropped whole")
            << QStringLiteral("Binds water well.\nFrom the pairwise table.") << QString();
        QTest::addRow("boilerplate") << QStringLiteral("Supports binding.") << QString();
    }
    void contributorNotes()
    {
        QFETCH(QString, detail);
        QFETCH(QString, shown);
        MetricExplanationResult e;
        e.metric = DiagnosisMetric::FatOil;
        e.title = QStringLiteral("Fat & Oil Load");
        const MetricExplanationRow r = ingredient(QStringLiteral("salmon_oil"), QStringLiteral("Salmon oil"), detail);
        e.contributors << r;
        const QString section = sectionOf(MetricExplanationDialog::bodyText(e), QStringLiteral("Main ingredient contributors"));
        // `shown` starts with its own line break when a note is expected, so an empty value means
        // that the section is just the contributor line.
        QCOMPARE(section, QStringLiteral("1. Salmon oil — ") + influence(e.metric, r) + shown);
    }

    void knowledgeNote_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("heading");
        // "watchOut" has a heading of its own, while the other role tested falls back to the
        // general one.
        QTest::addRow("watch out") << "watchOut" << "Watch out";
        QTest::addRow("other role") << "inTheDough" << "Ingredient knowledge";
    }
    void knowledgeNote()
    {
        QFETCH(QString, role);
        QFETCH(QString, heading);
        MetricExplanationResult e;
        MetricExplanationRow r = ingredient(QStringLiteral("egg_albumen"), QStringLiteral("Egg albumen"));
        // The flag marks the row as carrying a note; the two fields after it supply the heading
        // and the text.
        r.hasKnowledgeNote = true;
        r.knowledgeSectionKey = role;
        r.knowledgeText = QStringLiteral("  Sets firm when boiled. ");
        e.contributors << r;
        const QString section = sectionOf(MetricExplanationDialog::bodyText(e), QStringLiteral("Main ingredient contributors"));
        // Only the end of the section is compared, because the metric stays at its default here
        // and the influence label is not under test. The blanks around the note text must be gone.
        QVERIFY2(section.endsWith(QStringLiteral("\n   %1: Sets firm when boiled.").arg(heading)), qPrintable(section));
    }

    void headingAndCurrentResult_data()
    {
        QTest::addColumn<bool>("hasScore");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("current");
        QTest::addRow("with score") << true << "Why is Binding 62.5?" << "62.5 · Good · Within the preferred range";
        QTest::addRow("without score") << false << "Binding" << "Good · Within the preferred range";
    }
    void headingAndCurrentResult()
    {
        QFETCH(bool, hasScore);
        QFETCH(QString, heading);
        QFETCH(QString, current);
        MetricExplanationResult e;
        e.metric = DiagnosisMetric::Binding;
        e.title = QStringLiteral("Binding");
        // 62.46 is shown with one decimal, so both heading and body read 62.5. The value is also
        // set in the case without a score, which proves that hasDisplayValue decides whether it
        // appears.
        e.displayValue = 62.46;
        e.hasDisplayValue = hasScore;
        e.statusText = QStringLiteral("Good");
        e.rangeText = QStringLiteral("Within the preferred range");

        MetricExplanationDialog dialog;
        dialog.setExplanation(e);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Metric explanation"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("metricExplanationHeading"))->text(), heading);
        const QString body = dialog.findChild<QLabel *>(QStringLiteral("metricExplanationBody"))->text();
        // Nothing else is set in the result, so the exact match also shows that sections without
        // content leave no title behind.
        QCOMPARE(body, QStringLiteral("Current result\n") + current);
    }

    void confidenceLine_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("body");
        // Zero counts as no confidence given, and the line is left out instead of reading 0%.
        QTest::addRow("none") << 0.0 << "";
        // 0.724 is 72.4 percent and rounds down to 72; 0.996 in the next row is 99.6 percent and
        // rounds up to 100.
        QTest::addRow("rounded percent") << 0.724 << "Confidence: 72%";
        QTest::addRow("near full") << 0.996 << "Confidence: 100%";
    }
    void confidenceLine()
    {
        QFETCH(double, confidence);
        QFETCH(QString, body);
        MetricExplanationResult e;
        e.confidence = confidence;
        QCOMPARE(MetricExplanationDialog::bodyText(e), body);
    }

    // Puts rows of several kinds into one result and checks which section each ends up in, since a
    // row may be shown elsewhere than in the list that holds it.
    void limitsOtherInfluencesAndMechanisms()
    {
        MetricExplanationResult e;
        e.metric = DiagnosisMetric::Structure;
        e.title = QStringLiteral("Structure");
        MetricExplanationRow limit = row(QStringLiteral("low_binding"), QStringLiteral("Low binding"),
                                         QStringLiteral("limit"), 2, QStringLiteral("Binding is below its band."));
        // Same key as `limit`, with a label that differs in case and blanks, so the two must
        // collapse into one line.
        MetricExplanationRow repeatLimit = limit;
        repeatLimit.label = QStringLiteral(" LOW BINDING ");
        // The row itself stays listed as "- Oil", but its note is withheld because it mentions an
        // internal name.
        MetricExplanationRow hiddenNote = row(QStringLiteral("oil"), QStringLiteral("Oil"), QStringLiteral("limit"), 1,
                                              QStringLiteral("From the oilScore ledger."));
        MetricExplanationRow aggregate = row(QStringLiteral("egg_system"), QStringLiteral("Egg system support"),
                                             QStringLiteral("aggregate"), 2, QStringLiteral("Aggregate egg signal."));
        // The aggregate row is stored among the limits but expected under "Other influences",
        // after the row that was put there directly.
        e.limits << limit << repeatLimit << hiddenNote << aggregate;
        MetricExplanationRow liquid = row(QStringLiteral("liquid_weakening"), QStringLiteral("Liquid weakening"),
                                          QStringLiteral("aggregate"), 1, QStringLiteral("Dilutive liquids reduce binding retention."));
        liquid.direction = InfluenceDirection::Down;
        e.otherInfluences << liquid;
        // Two of these four rows are expected. Level 0 is still shown, as Neutral, whereas the
        // ingredient row and the one whose label is an internal name are left out. Unlike in the
        // contributor list, the internal name is not rewritten into a readable one.
        e.terms << row(QStringLiteral("binding"), QStringLiteral("Binding contribution"), QStringLiteral("mechanism"), 3,
                       QStringLiteral("Supports cohesion and integrity of the matrix."))
                << row(QStringLiteral("density"), QStringLiteral("Density contribution"), QStringLiteral("mechanism"), 0)
                << row(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("ingredient"), 3)
                << row(QStringLiteral("internal_term"), QStringLiteral("internal_term"), QStringLiteral("mechanism"), 1);
        e.interpretation = QStringLiteral("Structure combines binding and hardness.");
        // This note must not reach the reader; the check below looks for its heading.
        e.attributionNote = QStringLiteral("  Built from the DTO fields. ");

        const QString body = MetricExplanationDialog::bodyText(e);
        QCOMPARE(sectionOf(body, QStringLiteral("What limits Structure")),
                 QStringLiteral("- Low binding\n  Binding is below its band.\n- Oil"));
        QCOMPARE(sectionOf(body, QStringLiteral("Other influences")),
                 QStringLiteral("Liquid weakening — ") + influence(e.metric, liquid)
                     + QStringLiteral("\n  Dilutive liquids reduce binding retention.\nEgg system support — ")
                     + influence(e.metric, aggregate) + QStringLiteral("\n  Aggregate egg signal."));
        QCOMPARE(sectionOf(body, QStringLiteral("Mechanisms")),
                 QStringLiteral("Binding contribution — Strong\n  Supports cohesion and integrity of the matrix.\n"
                                "Density contribution — Neutral"));
        QCOMPARE(sectionOf(body, QStringLiteral("Interpretation")), e.interpretation);
        QVERIFY2(!body.contains(QStringLiteral("Attribution note")), qPrintable(body));

        // The title still says Structure, so the changes checked here follow from the metric
        // alone: the limits heading becomes general, and mechanisms use the adjustment label
        // instead of a plain strength such as "Strong".
        e.metric = DiagnosisMetric::Binding;
        const QString bindingBody = MetricExplanationDialog::bodyText(e);
        QVERIFY(bindingBody.contains(QStringLiteral("What limits this result\n")));
        QVERIFY2(bindingBody.contains(QStringLiteral("Binding contribution — ")
                                      + MetricExplanation::adjustmentLabel(3, InfluenceDirection::Up)),
                 qPrintable(bindingBody));
    }

    // With neither score nor content the heading is the bare title and the body is empty, with no
    // leftover section titles.
    void emptyExplanationLeavesBodyEmpty()
    {
        MetricExplanationResult e;
        e.title = QStringLiteral("Leakage");
        MetricExplanationDialog dialog;
        dialog.setExplanation(e);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("metricExplanationHeading"))->text(), QStringLiteral("Leakage"));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("metricExplanationBody"))->text().isEmpty());
        QCOMPARE(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->text(), QStringLiteral("Close"));
        // Without this setting a scroll area keeps its content widget at that widget's own size
        // instead of fitting it to the viewport.
        QVERIFY(dialog.findChild<QScrollArea *>()->widgetResizable());
        QCOMPARE(dialog.minimumWidth(), 520);
    }
};

// The tests create widgets, so they need the application object that this macro sets up before
// running them. The include after it is required because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(TestMetricExplanationDialog)
#include "TestMetricExplanationDialog.moc"
