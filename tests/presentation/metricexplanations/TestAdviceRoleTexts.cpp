/*
 * Checks how advice items get their role and watch-out excerpts: which knowledge sections a metric
 * prefers, which unit is picked, when an excerpt counts as a repeat of the advice, and what
 * finally lands in the item. Helpers build units, wrap them in a view entry and index that entry
 * by ingredient id, so most tests run on in-memory data. The later tests let ids fall through to
 * the knowledge access, which reads filtered fixture copies that initTestCase() puts in a
 * temporary directory. All slots share one process and its knowledge stores, and the last test
 * expects those stores to be still unloaded, so no slot before it may trigger a full load.
 */
#include "presentation/metricexplanations/AdviceRoleTexts.h"

#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/RecipeImprovementAdvice.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace MetricExplanation;

// QTest::addColumn and QFETCH pass column values through QVariant, so these types have to be known
// to the meta-type system. The macro has to stand at global scope, outside the anonymous namespace
// below. The list of units needs no line of its own, because Qt registers a QList of a declared
// type by itself.
Q_DECLARE_METATYPE(DiagnosisMetric)
Q_DECLARE_METATYPE(PlainKnowledgeUnitText)
Q_DECLARE_METATYPE(RecipeImprovementItem)

namespace {

using Units = QList<PlainKnowledgeUnitText>;

// Passing false for available gives a unit that has text but must not be shown, which the stale
// rows use.
PlainKnowledgeUnitText unit(const QString &key, const QString &text, bool available = true)
{
    PlainKnowledgeUnitText u;
    u.unitKey = key;
    u.text = text;
    u.available = available;
    return u;
}

// The flag is set apart from the units, so an entry can hold units and still claim to have no
// plain knowledge. unitsFromView() uses this to show that the flag decides, not the list.
RecipeIngredientKnowledgeEntry entry(const QString &id, const Units &units, bool plain = true)
{
    RecipeIngredientKnowledgeEntry e;
    e.ingredientId = id;
    e.displayName = id;
    e.hasPlainKnowledge = plain;
    e.plainUnits = units;
    return e;
}

// Builds the list and its id index together, since a lookup by id needs both to agree. Positions
// in the index refer to the entries as passed in, so the list must not be reordered afterwards.
RecipeIngredientKnowledgeView viewOf(const QList<RecipeIngredientKnowledgeEntry> &entries)
{
    RecipeIngredientKnowledgeView view;
    view.entries = entries;
    for (int i = 0; i < entries.size(); ++i) {
        // The first entry with an id wins and an entry without an id stays in the list but is not
        // indexed. Ids "a", "", "a" give the index a -> 0 only.
        if (!entries.at(i).ingredientId.isEmpty() && !view.indexById.contains(entries.at(i).ingredientId))
            view.indexById.insert(entries.at(i).ingredientId, i);
    }
    return view;
}

// The metric key and the category are separate inputs to the choice of sections. The default
// category 0 leads to the dough-first order when the key is empty or unknown, so tests about
// fallback pass a category explicitly.
RecipeImprovementItem item(const QString &candidateId, const QString &metric, qint32 category = 0,
                           const QString &reason = QString())
{
    RecipeImprovementItem i;
    i.title = QStringLiteral("Improve it");
    i.candidateId = candidateId;
    i.targetMetric = metric;
    i.category = category;
    i.reason = reason;
    return i;
}

/** A binder's units, each distinct, so the chosen key shows in the text. */
Units binderUnits()
{
    // The expected strings in the tests below are copies of these texts, so a change here has to
    // be made there too. The bulleted units also show condensing: the watch-out is expected back
    // without its bullet mark.
    return {unit(QStringLiteral("whatIsIt"), QStringLiteral("Dried egg white protein.")),
            unit(QStringLiteral("whyUseIt"), QStringLiteral("\u2022 Binds\n\u2022 Hardens")),
            unit(QStringLiteral("inTheDough"), QStringLiteral("Makes the dough a little tacky.")),
            unit(QStringLiteral("duringCooking"), QStringLiteral("Sets fast into a rubbery skin.")),
            unit(QStringLiteral("finishedBait"), QStringLiteral("Hard, long-lasting baits.")),
            unit(QStringLiteral("watchOut"), QStringLiteral("\u2022 Too much makes baits rubbery"))};
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data. The declaration order therefore matters for the tests that
// depend on the state of the stores.
class TestAdviceRoleTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void knowledgeSections_data();
    void knowledgeSections();
    void roleSections_data();
    void roleSections();
    void findPlainUnit_data();
    void findPlainUnit();
    void repeatsAdviceText_data();
    void repeatsAdviceText();

    void roleTexts_data();
    void roleTexts();
    void onlyRoleTextFieldsChange();
    void staleFieldsAreCleared();
    void applyingTwiceEqualsOnce();

    void unitsFromView_data();
    void unitsFromView();
    void unitsFromFacade();
    void facadeExcerptsNeedNoStoreLoad();

private:
    // Holds the fixture copies and deletes them when it is destroyed. It is a member and not a
    // local of initTestCase() because the resource root points into it for the whole run.
    QTemporaryDir m_root;
};

// Qt Test calls this before the other slots. A failed check here stops the remaining tests from
// running, so none of them works on half-written files.
void TestAdviceRoleTexts::initTestCase()
{
    // The fixture files as the shipped ones are, every record an object, so that a few
    // records can be read without loading the stores (a file with another kind of record
    // is loaded whole, which names the damage).
    QVERIFY(m_root.isValid());
    const QDir fixtures(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
    // The copies keep the names of the originals, as the files are looked up by name under the new
    // root.
    for (const QString &name : {QStringLiteral("ingredient_functional_knowledge.json"),
                                QStringLiteral("ingredient_functional_knowledge_plain.json")}) {
        QJsonObject root = QJsonDocument::fromJson(TestSupport::readFile(fixtures.filePath(name))).object();
        QJsonObject records = root.value(QStringLiteral("records")).toObject();
        // keys() returns a separate list, so removing records inside the loop does not disturb the
        // iteration.
        for (const QString &id : records.keys()) {
            if (!records.value(id).isObject())
                records.remove(id);
        }
        // toObject() gave a copy, so the filtered records reach the file only once they are put
        // back into the root object.
        root.insert(QStringLiteral("records"), records);
        QVERIFY(TestSupport::writeFile(m_root.filePath(name), QJsonDocument(root).toJson()));
    }
    // This comes after both files are written and before any lookup, so that the first read
    // already finds the filtered copies.
    FunctionalKnowledgeFiles::setResourceRoot(m_root.path());
}

// The metric key decides when it is known, and the category counts only otherwise. For example
// "solubility" with category 0 gives the release order, although category 0 alone gives the
// structure order.
void TestAdviceRoleTexts::knowledgeSections_data()
{
    QTest::addColumn<QString>("metric");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("keys");

    // These lists are orders of preference, not sets: roleTexts() shows that a later key is used
    // only when the earlier ones have no usable text. Swapping two keys changes which excerpt a
    // user reads.
    const QStringList structure{QStringLiteral("inTheDough"), QStringLiteral("duringCooking"), QStringLiteral("whatIsIt")};
    const QStringList release{QStringLiteral("finishedBait"), QStringLiteral("inTheDough"), QStringLiteral("whatIsIt")};
    const QStringList oil{QStringLiteral("whatIsIt"), QStringLiteral("watchOut")};
    const QStringList digest{QStringLiteral("whatIsIt"), QStringLiteral("whyUseIt")};
    const QStringList plain{QStringLiteral("whatIsIt")};

    // Category 3 alone would give just "whatIsIt", so the longer list proves that the key was
    // recognised despite its spaces and capital.
    QTest::addRow("binding key capitalised with spaces") << QStringLiteral(" Binding ") << 3 << structure;
    QTest::addRow("hardness beats a release category") << QStringLiteral("hardness") << 1 << structure;
    QTest::addRow("structure") << QStringLiteral("structure") << 4 << structure;
    QTest::addRow("solubility beats a structure category") << QStringLiteral("solubility") << 0 << release;
    QTest::addRow("leakage upper case") << QStringLiteral("LEAKAGE") << 3 << release;
    QTest::addRow("fat_oil") << QStringLiteral("fat_oil") << 0 << oil;
    QTest::addRow("oil") << QStringLiteral("oil") << 2 << oil;
    QTest::addRow("digestibility") << QStringLiteral("digestibility") << 0 << digest;
    QTest::addRow("empty key, category 0") << QString() << 0 << structure;
    QTest::addRow("empty key, category 1") << QString() << 1 << release;
    QTest::addRow("empty key, category 3") << QString() << 3 << plain;
    QTest::addRow("unknown key falls to its category") << QStringLiteral("finished_moisture") << 1 << release;
    // Trimming and case folding are the only leniency tested here. A space in place of the
    // underscore makes the key unknown, so category 2 decides and gives "whatIsIt" alone, without
    // the "watchOut" of the oil order.
    QTest::addRow("near miss of a key is not that key") << QStringLiteral("fat oil") << 2 << plain;
}

void TestAdviceRoleTexts::knowledgeSections()
{
    QFETCH(QString, metric);
    QFETCH(int, category);
    QFETCH(QStringList, keys);
    // The namespace has to be written out. Inside the class the bare name finds the test slot,
    // which takes no arguments and hides the function under test. The other tests qualify their
    // calls for the same reason, while applyRoleTexts() has no slot of its name and needs no
    // prefix.
    QCOMPARE(MetricExplanation::knowledgeSections(item(QStringLiteral("x"), metric, category)), keys);
}

// These orders belong to the metric enumeration and differ from those for advice items, so the two
// tables must not be merged. Hardness starts with "duringCooking" here but with "inTheDough"
// there, and binding ends in "watchOut" here but in "whatIsIt" there.
void TestAdviceRoleTexts::roleSections_data()
{
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<QStringList>("keys");

    QTest::addRow("overall") << DiagnosisMetric::Overall << QStringList();
    QTest::addRow("binding") << DiagnosisMetric::Binding
                             << QStringList{QStringLiteral("inTheDough"), QStringLiteral("duringCooking"),
                                            QStringLiteral("watchOut")};
    QTest::addRow("hardness") << DiagnosisMetric::Hardness
                              << QStringList{QStringLiteral("duringCooking"), QStringLiteral("inTheDough"),
                                             QStringLiteral("watchOut")};
    QTest::addRow("structure") << DiagnosisMetric::Structure
                               << QStringList{QStringLiteral("inTheDough"), QStringLiteral("duringCooking"),
                                              QStringLiteral("watchOut")};
    QTest::addRow("solubility") << DiagnosisMetric::Solubility
                                << QStringList{QStringLiteral("finishedBait"), QStringLiteral("inTheDough"),
                                               QStringLiteral("whatIsIt")};
    QTest::addRow("leakage") << DiagnosisMetric::Leakage
                             << QStringList{QStringLiteral("finishedBait"), QStringLiteral("duringCooking"),
                                            QStringLiteral("watchOut")};
    QTest::addRow("digestibility") << DiagnosisMetric::Digestibility
                                   << QStringList{QStringLiteral("whatIsIt"), QStringLiteral("whyUseIt")};
    QTest::addRow("fat and oil") << DiagnosisMetric::FatOil
                                 << QStringList{QStringLiteral("whatIsIt"), QStringLiteral("watchOut")};
    QTest::addRow("recipe quality") << DiagnosisMetric::RecipeQuality << QStringList();
    // A value outside the named metrics gets an empty list, the same answer as for the overall and
    // recipe quality metrics, and not the order of some default metric.
    QTest::addRow("out of range") << static_cast<DiagnosisMetric>(42) << QStringList();
}

void TestAdviceRoleTexts::roleSections()
{
    QFETCH(DiagnosisMetric, metric);
    QFETCH(QStringList, keys);
    QCOMPARE(MetricExplanation::roleSections(metric), keys);
}

// An empty text column means that no unit is expected. This is unambiguous because a unit with
// blank text is passed over and so can never be the result.
void TestAdviceRoleTexts::findPlainUnit_data()
{
    QTest::addColumn<Units>("units");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::addRow("first of the key")
        << Units{unit(QStringLiteral("whatIsIt"), QStringLiteral("one")), unit(QStringLiteral("whatIsIt"), QStringLiteral("two"))}
        << QStringLiteral("whatIsIt") << QStringLiteral("one");
    // An unusable unit does not end the search: the next one with the same key is still tried. The
    // same holds for the blank text in the following row.
    QTest::addRow("unavailable passed over")
        << Units{unit(QStringLiteral("whatIsIt"), QStringLiteral("stale"), false),
                 unit(QStringLiteral("whatIsIt"), QStringLiteral("fresh"))}
        << QStringLiteral("whatIsIt") << QStringLiteral("fresh");
    QTest::addRow("blank passed over")
        << Units{unit(QStringLiteral("watchOut"), QStringLiteral(" \n ")), unit(QStringLiteral("watchOut"), QStringLiteral("Gluten"))}
        << QStringLiteral("watchOut") << QStringLiteral("Gluten");
    // Unlike metric keys, unit keys are matched with their case, so "WhatIsIt" does not answer for
    // "whatIsIt".
    QTest::addRow("key compared exactly") << Units{unit(QStringLiteral("WhatIsIt"), QStringLiteral("x"))}
                                          << QStringLiteral("whatIsIt") << QString();
    QTest::addRow("none of the key") << Units{unit(QStringLiteral("whyUseIt"), QStringLiteral("x"))}
                                     << QStringLiteral("whatIsIt") << QString();
}

void TestAdviceRoleTexts::findPlainUnit()
{
    QFETCH(Units, units);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const std::optional<PlainKnowledgeUnitText> found = MetricExplanation::findPlainUnit(units, key);
    QCOMPARE(found.has_value(), !text.isEmpty());
    if (found)
        QCOMPARE(found->text, text);
}

// An excerpt counts as repeated when the context holds all of it, when it holds the context, or
// when its first sentence is in the context and is long enough. The rows keep these routes apart,
// and fullStopAt records which side of the length limit the first sentence lies on.
void TestAdviceRoleTexts::repeatsAdviceText_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("excerpt");
    QTest::addColumn<int>("fullStopAt");
    QTest::addColumn<bool>("repeats");

    // Full stop at 34; only the first sentence is in the context, in other letters' case.
    const QString longFirst = QStringLiteral("Sets fast into a hard rubbery skin. Keep the dose low.");
    QTest::addRow("first sentence past index 20 repeated")
        << QStringLiteral("Why: SETS FAST INTO A HARD RUBBERY SKIN. More binder helps.") << longFirst << 34 << true;
    // The sentence is compared together with its full stop. Here the words match but run on into
    // "and more", so this is not a repeat.
    QTest::addRow("first sentence without its full stop not repeated")
        << QStringLiteral("sets fast into a hard rubbery skin and more") << longFirst << 34 << false;
    // Full stop at 20: the first sentence alone is too short to count.
    const QString shortFirst = QStringLiteral("Binds the dough well. It also firms the skin.");
    // "Binds the dough well" has 20 characters, which puts the full stop at index 20. The sentence
    // is in the context, yet the answer is false, so the index has to be above 20.
    QTest::addRow("first sentence at index 20 not enough")
        << QStringLiteral("Binds the dough well. Add more.") << shortFirst << 20 << false;
    const QString justPast = QStringLiteral("Binds the dough well!. It also firms the skin.");
    // The added exclamation mark moves the full stop to index 21 and nothing else of note changes.
    // Together with the row above it fixes the limit exactly.
    QTest::addRow("first sentence at index 21 counts")
        << QStringLiteral("binds the dough well!. add more.") << justPast << 21 << true;
    // The full stop at index 8 is far too early for the sentence route, so only the match of the
    // whole trimmed excerpt can give true here.
    QTest::addRow("whole excerpt inside the context")
        << QStringLiteral("Reason\nPredicted Binding improvement\nIt binds.") << QStringLiteral("  IT BINDS. ") << 8
        << true;
    QTest::addRow("context inside the excerpt")
        << QStringLiteral("  binds  ") << QStringLiteral("Binds well.") << 10 << true;
    // An empty string is contained in every string, so a plain containment check would call this a
    // repeat and suppress the excerpt. Both empty cases therefore have to be ruled out separately.
    QTest::addRow("empty context never repeats") << QStringLiteral("\n\n") << longFirst << 34 << false;
    QTest::addRow("empty excerpt never repeats") << QStringLiteral("anything") << QStringLiteral("  ") << -1 << false;
    QTest::addRow("unrelated texts") << QStringLiteral("Low binding.") << QStringLiteral("A milk protein") << -1
                                     << false;
}

void TestAdviceRoleTexts::repeatsAdviceText()
{
    QFETCH(QString, context);
    QFETCH(QString, excerpt);
    QFETCH(int, fullStopAt);
    // fullStopAt is not passed to the function under test. It guards the table: an edited excerpt
    // whose full stop moves fails here and does not quietly test another case. The int cast
    // matches the column type, since indexOf() returns a wider type in Qt 6.
    QFETCH(bool, repeats);
    // The fixture's own premise: where the excerpt's first full stop lies.
    QCOMPARE(int(excerpt.trimmed().indexOf(QLatin1Char('.'))), fullStopAt);
    QCOMPARE(MetricExplanation::repeatsAdviceText(context, excerpt), repeats);
}

// The context that an excerpt must not repeat is made of the item's own texts, and the rows place
// the repeated words in the reason, the detail or the prediction in turn. Empty expected texts
// also stand for a presence flag of false.
void TestAdviceRoleTexts::roleTexts_data()
{
    QTest::addColumn<RecipeImprovementItem>("adviceItem");
    QTest::addColumn<Units>("units");
    QTest::addColumn<QString>("roleKey");
    QTest::addColumn<QString>("roleText");
    QTest::addColumn<QString>("watchOut");

    const QString albumin = QStringLiteral("egg_albumin");
    QTest::addRow("binding takes the dough text")
        << item(albumin, QStringLiteral("binding")) << binderUnits() << QStringLiteral("inTheDough")
        << QStringLiteral("Makes the dough a little tacky.") << QStringLiteral("Too much makes baits rubbery");
    // The reason holds the whole dough text apart from its case, so the first key of the binding
    // order is skipped and the second, "duringCooking", supplies the text.
    QTest::addRow("dough text in the reason gives the cooking text")
        << item(albumin, QStringLiteral("binding"), 0, QStringLiteral("It makes the dough a little tacky."))
        << binderUnits() << QStringLiteral("duringCooking") << QStringLiteral("Sets fast into a rubbery skin.")
        << QStringLiteral("Too much makes baits rubbery");
    // The solubility order starts with "finishedBait", but the prediction already says just that,
    // so the choice moves on to "inTheDough".
    RecipeImprovementItem predicted = item(albumin, QStringLiteral("solubility"), 1);
    predicted.predictionText = QStringLiteral("Hard, long-lasting baits.");
    QTest::addRow("predicted text is part of the context")
        << predicted << binderUnits() << QStringLiteral("inTheDough") << QStringLiteral("Makes the dough a little tacky.")
        << QStringLiteral("Too much makes baits rubbery");
    // Reason and detail together cover all three keys of the binding order, which leaves no role
    // text. The watch-out is judged on its own and stays.
    RecipeImprovementItem everything = item(albumin, QStringLiteral("binding"), 0,
                                            QStringLiteral("Makes the dough a little tacky."));
    everything.detail = QStringLiteral("Sets fast into a rubbery skin. Dried egg white protein.");
    QTest::addRow("every unit repeats, watch-out still shown")
        << everything << binderUnits() << QString() << QString() << QStringLiteral("Too much makes baits rubbery");
    // "whyUseIt" is present and usable but is not in the binding order, so it is not taken as a
    // substitute.
    QTest::addRow("missing units give no role text")
        << item(albumin, QStringLiteral("binding"))
        << Units{unit(QStringLiteral("whyUseIt"), QStringLiteral("Binds")),
                 unit(QStringLiteral("watchOut"), QStringLiteral("Rubbery"))}
        << QString() << QString() << QStringLiteral("Rubbery");
    // The watch-out is compared with the chosen role text as well as with the advice, or the same
    // sentence would appear twice in one item.
    QTest::addRow("watch-out equal to role text apart from case")
        << item(QStringLiteral("salmon_oil"), QStringLiteral("fat_oil"))
        << Units{unit(QStringLiteral("whatIsIt"), QStringLiteral("Fish oil, mostly fat.")),
                 unit(QStringLiteral("watchOut"), QStringLiteral("FISH OIL, MOSTLY FAT."))}
        << QStringLiteral("whatIsIt") << QStringLiteral("Fish oil, mostly fat.") << QString();
    // A watch-out that repeats the advice is dropped without touching the role text, the reverse
    // of the row where each role unit repeats.
    QTest::addRow("watch-out that repeats the advice")
        << item(albumin, QStringLiteral("binding"), 0, QStringLiteral("Too much makes baits rubbery, so keep it low"))
        << binderUnits() << QStringLiteral("inTheDough") << QStringLiteral("Makes the dough a little tacky.")
        << QString();
    // With bullets present, the first two are joined by a space and the rest is dropped: "Bulk" is
    // the third bullet and "Intro line" is no bullet. Both the round mark and the hyphen count as
    // marks, and the round one needs no space after it.
    QTest::addRow("bullets condensed")
        << item(albumin, QStringLiteral("digestibility"))
        << Units{unit(QStringLiteral("whyUseIt"), QStringLiteral("\u2022 Protein\n- Firmness\n\u2022 Bulk")),
                 unit(QStringLiteral("watchOut"), QStringLiteral("Intro line\n\u2022 Hard at high levels\n\u2022Bland"))}
        << QStringLiteral("whyUseIt") << QStringLiteral("Protein Firmness") << QStringLiteral("Hard at high levels Bland");
    QTest::addRow("stale unit never chosen")
        << item(albumin, QStringLiteral("digestibility"))
        << Units{unit(QStringLiteral("whatIsIt"), QStringLiteral("Old text."), false),
                 unit(QStringLiteral("whyUseIt"), QStringLiteral("Fresh text."))}
        << QStringLiteral("whyUseIt") << QStringLiteral("Fresh text.") << QString();
    // Without an id nothing is looked up, so even the watch-out stays empty although the view
    // holds one.
    QTest::addRow("no ingredient id") << item(QStringLiteral("  "), QStringLiteral("binding")) << binderUnits()
                                      << QString() << QString() << QString();
    QTest::addRow("id trimmed before lookup")
        << item(QStringLiteral(" egg_albumin "), QStringLiteral("digestibility")) << binderUnits()
        << QStringLiteral("whatIsIt") << QStringLiteral("Dried egg white protein.")
        << QStringLiteral("Too much makes baits rubbery");
}

void TestAdviceRoleTexts::roleTexts()
{
    QFETCH(RecipeImprovementItem, adviceItem);
    QFETCH(Units, units);
    QFETCH(QString, roleKey);
    QFETCH(QString, roleText);
    QFETCH(QString, watchOut);

    // A blank id falls back to a real one for the view only. The view then has units to offer, so
    // an empty result in that row comes from the blank id and not from an empty view.
    const RecipeIngredientKnowledgeView view =
        viewOf({entry(adviceItem.candidateId.trimmed().isEmpty() ? QStringLiteral("egg_albumin")
                                                                 : adviceItem.candidateId.trimmed(),
                      units)});
    // QFETCH made a local copy of the item, so it can be filled in place without changing the
    // row's data.
    applyRoleTexts(adviceItem, &view);
    QCOMPARE(adviceItem.roleTextPresent, !roleText.isEmpty());
    QCOMPARE(adviceItem.roleTextKey, roleKey);
    QCOMPARE(adviceItem.roleText, roleText);
    QCOMPARE(adviceItem.watchOutPresent, !watchOut.isEmpty());
    QCOMPARE(adviceItem.watchOutText, watchOut);
}

void TestAdviceRoleTexts::onlyRoleTextFieldsChange()
{
    RecipeImprovementItem before = item(QStringLiteral("egg_albumin"), QStringLiteral("binding"), 0,
                                        QStringLiteral("Binding is low."));
    before.detail = QStringLiteral("More binder.");
    before.predictionText = QStringLiteral("Predicted Binding improvement: +4 (simulated whole-recipe analysis).");
    before.suggestedAmount = 12.5;
    const RecipeIngredientKnowledgeView view = viewOf({entry(QStringLiteral("egg_albumin"), binderUnits())});
    RecipeImprovementItem after = before;
    applyRoleTexts(after, &view);
    // These two checks make sure that the call really wrote something. Without them the
    // comparisons below would also hold for a call that did nothing.
    QVERIFY(after.roleTextPresent);
    QVERIFY(after.watchOutPresent);

    // Put the role-text fields back: everything else must be as it was.
    after.roleTextPresent = before.roleTextPresent;
    after.roleTextKey = before.roleTextKey;
    after.roleText = before.roleText;
    after.watchOutPresent = before.watchOutPresent;
    after.watchOutText = before.watchOutText;
    QCOMPARE(after.title, before.title);
    QCOMPARE(after.reason, before.reason);
    QCOMPARE(after.detail, before.detail);
    QCOMPARE(after.predictionText, before.predictionText);
    QCOMPARE(after.candidateId, before.candidateId);
    QCOMPARE(after.targetMetric, before.targetMetric);
    QCOMPARE(after.suggestedAmount, before.suggestedAmount);
}

// Filling an item also means resetting it. The id has no knowledge in the view or the fixtures, so
// nothing new overwrites the old values, and they vanish only if they are cleared even when the
// lookup finds nothing.
void TestAdviceRoleTexts::staleFieldsAreCleared()
{
    RecipeImprovementItem stale = item(QStringLiteral("unknown_thing"), QStringLiteral("binding"));
    stale.roleTextPresent = true;
    stale.roleTextKey = QStringLiteral("inTheDough");
    stale.roleText = QStringLiteral("old");
    stale.roleTextFlag = true;
    stale.watchOutPresent = true;
    stale.watchOutText = QStringLiteral("old");
    stale.watchOutFlag = true;
    stale.notStructuralBinder = true;
    const RecipeIngredientKnowledgeView view = viewOf({entry(QStringLiteral("egg_albumin"), binderUnits())});
    applyRoleTexts(stale, &view);
    QVERIFY(!stale.roleTextPresent);
    QVERIFY(stale.roleTextKey.isEmpty());
    QVERIFY(stale.roleText.isEmpty());
    QVERIFY(!stale.roleTextFlag);
    QVERIFY(!stale.watchOutPresent);
    QVERIFY(stale.watchOutText.isEmpty());
    QVERIFY(!stale.watchOutFlag);
    QVERIFY(!stale.notStructuralBinder);
}

// The written role text must not become part of the context on the next pass. If it did, the
// second call would see "Makes the dough a little tacky." as a repeat and switch the first item to
// the cooking text.
void TestAdviceRoleTexts::applyingTwiceEqualsOnce()
{
    RecipeImprovementAdvice advice;
    // The item without an id stands in the middle to show that it is passed over and does not stop
    // the items after it.
    advice.items << item(QStringLiteral("egg_albumin"), QStringLiteral("binding"))
                 << item(QString(), QStringLiteral("binding"))
                 << item(QStringLiteral("egg_albumin"), QStringLiteral("solubility"), 1);
    const RecipeIngredientKnowledgeView view = viewOf({entry(QStringLiteral("egg_albumin"), binderUnits())});

    applyAdviceRoleTexts(advice, &view);
    // The copy keeps the first result. QList shares its data only until one side is written to, so
    // the second call does not alter it.
    const RecipeImprovementAdvice once = advice;
    applyAdviceRoleTexts(advice, &view);
    QCOMPARE(advice.items.size(), once.items.size());
    for (int i = 0; i < advice.items.size(); ++i) {
        QCOMPARE(advice.items.at(i).roleTextPresent, once.items.at(i).roleTextPresent);
        QCOMPARE(advice.items.at(i).roleTextKey, once.items.at(i).roleTextKey);
        QCOMPARE(advice.items.at(i).roleText, once.items.at(i).roleText);
        QCOMPARE(advice.items.at(i).watchOutPresent, once.items.at(i).watchOutPresent);
        QCOMPARE(advice.items.at(i).watchOutText, once.items.at(i).watchOutText);
    }
    // Every item got its own order: dough text for binding, finished-bait text for release.
    QCOMPARE(advice.items.at(0).roleText, QStringLiteral("Makes the dough a little tacky."));
    QVERIFY(!advice.items.at(1).roleTextPresent);
    QCOMPARE(advice.items.at(2).roleText, QStringLiteral("Hard, long-lasting baits."));
}

void TestAdviceRoleTexts::unitsFromView_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("viewId");
    QTest::addColumn<bool>("viewEntryHasPlain");
    QTest::addColumn<QString>("whatIsIt");

    QTest::addRow("exact id") << QStringLiteral("egg_albumin") << QStringLiteral("egg_albumin") << true
                              << QStringLiteral("Dried egg white protein.");
    // The view's line carries the id in another spelling of the same ingredient.
    QTest::addRow("same preferred canonical id") << QStringLiteral("fish_meal") << QStringLiteral("Fish Meal") << true
                                                 << QStringLiteral("Dried egg white protein.");
    // Not in the view: the facade answers with the fixture knowledge.
    QTest::addRow("absent id goes to the facade") << QStringLiteral("semolina") << QStringLiteral("egg_albumin")
                                                  << true << QStringLiteral("Coarse wheat meal.");
    // The id is found in the view, and the entry even holds units, but its flag is false. The
    // expected text is therefore the fixture's and not "Dried egg white protein.".
    QTest::addRow("view entry without plain knowledge goes to the facade")
        << QStringLiteral("semolina") << QStringLiteral("semolina") << false << QStringLiteral("Coarse wheat meal.");
    QTest::addRow("unknown everywhere") << QStringLiteral("no_such_thing") << QStringLiteral("egg_albumin") << true
                                        << QString();
}

void TestAdviceRoleTexts::unitsFromView()
{
    QFETCH(QString, candidate);
    QFETCH(QString, viewId);
    QFETCH(bool, viewEntryHasPlain);
    QFETCH(QString, whatIsIt);

    // Premise of the canonical row: both spellings share one preferred id.
    if (viewId == QLatin1String("Fish Meal"))
        QCOMPARE(IngredientIdentity::preferredCanonicalId(viewId), IngredientIdentity::preferredCanonicalId(candidate));

    // Each view entry gets the egg white units whatever its id, so the text names its source:
    // "Dried egg white protein." came from the view and "Coarse wheat meal." from the knowledge
    // access.
    const RecipeIngredientKnowledgeView view = viewOf({entry(viewId, binderUnits(), viewEntryHasPlain)});
    const Units units = ifkRoleTexts(candidate, &view);
    const std::optional<PlainKnowledgeUnitText> what = MetricExplanation::findPlainUnit(units, QStringLiteral("whatIsIt"));
    QCOMPARE(what.has_value(), !whatIsIt.isEmpty());
    if (what)
        QCOMPARE(what->text, whatIsIt);
}

// A null view is a valid argument and means that there are no recipe lines to consult first.
void TestAdviceRoleTexts::unitsFromFacade()
{
    // Without a view every id is asked of the knowledge access in the interface language.
    RecipeImprovementItem digest = item(QStringLiteral("semolina"), QStringLiteral("digestibility"));
    applyRoleTexts(digest, nullptr);
    QCOMPARE(digest.roleText, QStringLiteral("Coarse wheat meal."));
    QCOMPARE(digest.watchOutText, QStringLiteral("Gluten"));

    // The fixture's dough text is blank and its cooking text stale: binding falls to "whatIsIt".
    RecipeImprovementItem binding = item(QStringLiteral("acid_casein"), QStringLiteral("binding"));
    applyRoleTexts(binding, nullptr);
    QCOMPARE(binding.roleTextKey, QStringLiteral("whatIsIt"));
    QCOMPARE(binding.roleText, QStringLiteral("A milk protein."));
    // Text from the fixture files is condensed in the same way as text from a view, with the
    // bullets joined into one line.
    QCOMPARE(binding.watchOutText, QStringLiteral("Hard at high levels Bland"));

    QVERIFY(ifkRoleTexts(QStringLiteral("egg_albumin"), nullptr).isEmpty()); // technical knowledge only
    QVERIFY(ifkRoleTexts(QStringLiteral("   "), nullptr).isEmpty());
}

void TestAdviceRoleTexts::facadeExcerptsNeedNoStoreLoad()
{
    // The first screen's advice asks for a few proposed ingredients before the window shows:
    // their excerpts come without loading every record, and are those the loaded stores give.
    const QList<RecipeImprovementItem> asked{
        item(QStringLiteral("semolina"), QStringLiteral("digestibility")),
        item(QStringLiteral("acid_casein"), QStringLiteral("binding")),
        item(QStringLiteral("acid_casein"), QStringLiteral("fat_oil")),
        item(QStringLiteral("whey_protein"), QStringLiteral("binding")), // only a stale text
        item(QStringLiteral("ghost_ingredient"), QStringLiteral("digestibility")), // no technical record
        item(QStringLiteral("egg_albumin"), QStringLiteral("binding")), // no plain record
        item(QStringLiteral("zz_unknown"), QStringLiteral("binding"))};
    // Runs the whole list and turns each result into one line, so the two runs can be compared at
    // once and a mismatch shows the ingredient and metric.
    const auto excerpts = [&asked] {
        QStringList lines;
        // The loop variable is a copy on purpose: applyRoleTexts() writes into its argument, and
        // the second run has to start from the same unfilled items as the first.
        for (RecipeImprovementItem filled : asked) {
            applyRoleTexts(filled, nullptr);
            // The call with several arguments replaces all markers in one pass, so a percent sign
            // followed by a digit inside an excerpt is not taken for a marker.
            lines << QStringLiteral("%1 %2: %3 [%4] | %5").arg(filled.candidateId, filled.targetMetric,
                                                                filled.roleText, filled.roleTextKey, filled.watchOutText);
        }
        return lines;
    };
    const QStringList beforeTheLoad = excerpts();
    // The stores are checked after the first run and before anything that may load them. A load by
    // an earlier slot would fail here too, which is why this test is declared last.
    QVERIFY(!IngredientFunctionalKnowledgePlainStore::instance().isLoaded());
    QVERIFY(!IngredientFunctionalKnowledgeStore::instance().isLoaded());
    // Two runs that both found nothing would also be equal, so one known excerpt is checked first.
    QVERIFY(beforeTheLoad.first().contains(QStringLiteral("Coarse wheat meal.")));

    // This call has to stay between the two runs. The second run then repeats the same questions
    // after the load, and an excerpt that depends on how the records were read would differ.
    QVERIFY(IngredientFunctionalKnowledge::instance().isAvailable());
    QCOMPARE(excerpts(), beforeTheLoad);
}

// Runs the slots with a QCoreApplication only, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAdviceRoleTexts)
#include "TestAdviceRoleTexts.moc"
