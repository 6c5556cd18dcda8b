/*
 * Tests how knowledge records become titled sections for display, in a technical and a plain form,
 * using a small set of fixture files instead of the shipped content. Set-up points the file lookup
 * at the fixtures, and most tests then take their cases from a data slot with the input and the
 * expected result. Whole presentations are flattened to one line per section, so a comparison
 * covers titles, order, list marks and items at once. The smaller tests take single steps of the
 * same path: replacing tokens and ids with names, choosing comparison names, and splitting bullet
 * text.
 */
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainPresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgePresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "catalog/IngredientNameLocalizer.h"

#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTest>

namespace {

/** A presentation as lines "title [list]: item | item", so whole layouts compare at once. */
QStringList describe(const IngredientKnowledgePresentation &p)
{
    QStringList lines;
    // A section without items still gives a line, ending in a colon and a space. That is how the
    // heading "Comparisons: " appears in the plain expectations.
    for (const IngredientKnowledgeSection &s : p.sections)
        lines << s.title + (s.isList ? QStringLiteral(" [list]") : QString()) + QStringLiteral(": ")
                     + s.items.join(QStringLiteral(" | "));
    return lines;
}

// Lets data rows write a comparison as JSON text. A typing error there would give an empty object,
// so a row that expects no names needs care.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. The names must stay in step, or the test runs without its rows.
class TestFunctionalKnowledgePresenters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void technicalPresentation_data();
    void technicalPresentation();
    void technicalWithoutRecord();
    void renderLinkTokens_data();
    void renderLinkTokens();
    void renderIngredientIds_data();
    void renderIngredientIds();
    void relatedIngredientNames_data();
    void relatedIngredientNames();
    void knownIngredientIds_data();
    void knownIngredientIds();

    void plainPresentation_data();
    void plainPresentation();
    void splitListItems_data();
    void splitListItems();
    void addUnitSection_data();
    void addUnitSection();
};

void TestFunctionalKnowledgePresenters::initTestCase()
{
    // Has to come before the first lookup in the tests, since the ids and texts expected below
    // exist in this form in the fixture folder.
    FunctionalKnowledgeFiles::setResourceRoot(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
}

void TestFunctionalKnowledgePresenters::init()
{
}

// The expected lines fix the section order as well as the wording. "[list]" marks a section shown
// as bullets, " | " separates its items, and a line break inside an item separates two texts of
// one comparison.
void TestFunctionalKnowledgePresenters::technicalPresentation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("sections");

    // The long comparison mentions five ingredients in its text, but its title stops after four
    // and leaves out Rennet Casein. In "insoluble_protein_particles" the underscores stay, because
    // the word is not an ingredient id.
    QTest::addRow("english, every section and comparison kind")
        << QStringLiteral("en") << QStringLiteral("acid_casein")
        << QStringList{
               QStringLiteral("Short definition: Acid-precipitated milk protein."),
               QStringLiteral("Primary Functions [list]: Adds protein. | Firms the bait with Egg Albumin (Egg Albumen)."),
               QStringLiteral("How It Works [list]: Packs densely as insoluble_protein_particles."),
               QStringLiteral("Practical Use: Use 5 to 20 percent."),
               QStringLiteral("Dough Effects: Takes up water slowly."),
               QStringLiteral("During Cooking: Sets firm in the boil."),
               QStringLiteral("Finished Bait: Hard bait ."),
               QStringLiteral("Limitations [list]: Hard at high levels. | Bland."),
               QStringLiteral("Compared with Sodium Caseinate: Soluble where Acid Casein is not.\nBinds better."),
               QStringLiteral("Comparison: Only a note."),
               QStringLiteral("Compared with Rennet Casein, Sodium Caseinate: Group."),
               QStringLiteral("Compared with Wheat Gluten, Egg Albumin (Egg Albumen), Sodium Caseinate, Calcium Caseinate: "
                              "Unlike Wheat Gluten, Egg Albumin (Egg Albumen), Sodium Caseinate, Calcium Caseinate or "
                              "Rennet Casein."),
               QStringLiteral("Comparison: Nothing to name here.")};
    // Current translations only; a stale, upper-case, empty or badly tokened one keeps the English text,
    // and a path whose English text is empty shows nothing even with a translation.
    // Linked ingredients carry their German names.
    QTest::addRow("german")
        << QStringLiteral("de") << QStringLiteral("acid_casein")
        << QStringList{
               QStringLiteral("Short definition: Mit Säure gefälltes Milchprotein."),
               QStringLiteral("Primary Functions [list]: Adds protein. | Firms the bait with Eiklarpulver (Albumin)."),
               QStringLiteral("How It Works [list]: Packs densely as insoluble_protein_particles."),
               QStringLiteral("Practical Use: 5 bis 20 Prozent verwenden."),
               QStringLiteral("Dough Effects: Takes up water slowly."),
               QStringLiteral("During Cooking: Sets firm in the boil."),
               QStringLiteral("Finished Bait: Hard bait ."),
               QStringLiteral("Limitations [list]: Hard at high levels. | Bland."),
               QStringLiteral("Compared with Natriumkaseinat: Löslich, wo Säurekasein es nicht ist.\nBinds better."),
               QStringLiteral("Comparison: Only a note."),
               QStringLiteral("Compared with Labkasein, Natriumkaseinat: Group."),
               QStringLiteral("Compared with Weizengluten, Eiklarpulver (Albumin), Natriumkaseinat, Calciumkaseinat: "
                              "Unlike Weizengluten, Eiklarpulver (Albumin), Natriumkaseinat, Calciumkaseinat or "
                              "Labkasein."),
               QStringLiteral("Comparison: Nothing to name here.")};
    // An object with limitations still becomes a list, here with one item, and missing parts leave
    // no empty heading behind.
    QTest::addRow("no identity, limitations as an object, comparisons not an array")
        << QStringLiteral("en") << QStringLiteral("semolina")
        << QStringList{QStringLiteral("Primary Functions [list]: Adds body."),
                       QStringLiteral("Limitations [list]: Contains gluten.")};
    // A plain string is neither of the accepted forms for limitations, so the section is left out
    // and the rest of the record still shows.
    QTest::addRow("limitations as a string") << QStringLiteral("en") << QStringLiteral("egg_albumin")
                                             << QStringList{QStringLiteral("Short definition: Dried egg white.")};
}

// The id is compared apart from the sections, since describe() leaves it out and a mix-up of
// records would otherwise show only through the texts.
void TestFunctionalKnowledgePresenters::technicalPresentation()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QStringList, sections);
    // The rows hold language codes, because a string column prints readably; the presenter takes
    // the converted value.
    const DisplayLanguage asked = displayLanguageOf(language);
    const IngredientKnowledgePresentation p = IngredientFunctionalKnowledgePresenter::presentForCatalog(id, asked);
    QCOMPARE(describe(p), sections);
    QCOMPARE(p.ingredientId, id);
    QVERIFY(p.hasContent);
}

// The two entry points differ for an id without a technical record. The catalog one gives back a
// blank presentation without an id, while the direct one keeps the id that was asked for. Both say
// there is no content, so callers should go by hasContent and not by the id.
void TestFunctionalKnowledgePresenters::technicalWithoutRecord()
{
    const IngredientKnowledgePresentation catalog =
        IngredientFunctionalKnowledgePresenter::presentForCatalog(QStringLiteral("ghost_ingredient"), displayLanguageOf(QStringLiteral("en")));
    QVERIFY(!catalog.hasContent);
    QVERIFY(catalog.ingredientId.isEmpty());
    QVERIFY(catalog.sections.isEmpty());

    // The direct call takes the store and a context with a locale string, in place of the language
    // value used by presentForCatalog.
    TechnicalPresentationContext context;
    context.ingredientId = QStringLiteral("ghost_ingredient");
    context.locale = QStringLiteral("en");
    const IngredientKnowledgePresentation direct =
        IngredientFunctionalKnowledgePresenter::present(IngredientFunctionalKnowledgeStore::instance(), context);
    QVERIFY(!direct.hasContent);
    QCOMPARE(direct.ingredientId, QStringLiteral("ghost_ingredient"));
}

// Tokens have the form {{type:id}}. The rows cover a replaced token, a removed one, an unknown id
// and a broken token.
void TestFunctionalKnowledgePresenters::renderLinkTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rendered");

    // The same token twice, so replacing just the first match would fail.
    QTest::addRow("ingredient token everywhere") << QStringLiteral("{{ingredient:acid_casein}} or {{ingredient:acid_casein}}")
                                                 << QStringLiteral("Acid Casein or Acid Casein");
    // With the token gone, "  Sweet   " is left, and the blanks at both ends are cut as well.
    QTest::addRow("other type removed and trimmed") << QStringLiteral("  Sweet {{flavour:scopex}}  ")
                                                    << QStringLiteral("Sweet");
    // Without a name for the id, the id itself is shown, so the sentence keeps a word in that
    // place.
    QTest::addRow("unknown id shows itself") << QStringLiteral("{{ingredient:zz_unknown_thing}}")
                                             << QStringLiteral("zz_unknown_thing");
    // The space makes the id invalid, so the token goes. The blanks on its two sides remain, which
    // gives two spaces between A and B: trimming works on the ends and not inside the text.
    QTest::addRow("malformed token removed") << QStringLiteral("A {{ingredient:acid casein}} B")
                                             << QStringLiteral("A  B");
}

void TestFunctionalKnowledgePresenters::renderLinkTokens()
{
    QFETCH(QString, text);
    QFETCH(QString, rendered);
    QCOMPARE(IngredientFunctionalKnowledgePresenter::renderLinkTokens(text, displayLanguageOf(QStringLiteral("en"))), rendered);
}

// Covers bare ids in running text, without braces. Ordinary words must come through unchanged, so
// most rows here expect no change.
void TestFunctionalKnowledgePresenters::renderIngredientIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rendered");

    // The comma directly after the id is not taken as part of it and stays in place.
    QTest::addRow("id inside a sentence") << QStringLiteral("Unlike acid_casein, it binds.")
                                          << QStringLiteral("Unlike Acid Casein, it binds.");
    // It has the shape of an id, but shape alone is not enough: the word must also be known.
    QTest::addRow("snake-case word that is no id") << QStringLiteral("via protein_network_x1 only")
                                                   << QStringLiteral("via protein_network_x1 only");
    QTest::addRow("mixed case is not an id") << QStringLiteral("Acid_Casein stays")
                                             << QStringLiteral("Acid_Casein stays");
    // There is a semolina record in the fixtures, yet the word stays as written. Without an
    // underscore it can't be told from normal prose, so it isn't treated as an id.
    QTest::addRow("word without underscore") << QStringLiteral("semolina stays") << QStringLiteral("semolina stays");
}

void TestFunctionalKnowledgePresenters::renderIngredientIds()
{
    QFETCH(QString, text);
    QFETCH(QString, rendered);
    QCOMPARE(IngredientFunctionalKnowledgePresenter::renderIngredientIds(text, displayLanguageOf(QStringLiteral("en"))), rendered);
}

// Names come first from the comparison's own fields. The text is searched only when those give
// nothing, and the owner of the record, acid_casein in these rows, is left out.
void TestFunctionalKnowledgePresenters::relatedIngredientNames_data()
{
    QTest::addColumn<QJsonObject>("comparison");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::addRow("other id") << json(R"({"otherIngredientId": "sodium_caseinate"})") << QString()
                              << QStringList{QStringLiteral("Sodium Caseinate")};
    // The blanks around the id would make the lookup fail if they were kept.
    QTest::addRow("other id trimmed") << json(R"({"otherIngredientId": "  rennet_casein "})") << QString()
                                      << QStringList{QStringLiteral("Rennet Casein")};
    // Four ids go in: rennet_casein, acid_casein, rennet_casein and semolina. The second is the
    // owner and the third a repeat, so two names remain, in the order they were first met.
    QTest::addRow("own id and repeats dropped")
        << json(R"({"otherIngredientId": "rennet_casein", "relatedIds": ["acid_casein", "rennet_casein", "semolina"]})")
        << QString() << QStringList{QStringLiteral("Rennet Casein"), QStringLiteral("Semolina")};
    // wheat_gluten in the text is ignored, because the other id has already given a name.
    QTest::addRow("text only when nothing else is named")
        << json(R"({"otherIngredientId": "semolina"})") << QStringLiteral("Unlike wheat_gluten")
        << QStringList{QStringLiteral("Semolina")};
    // The text names five ids and the result keeps the first four in reading order, so
    // rennet_casein drops out. This limit gives the shortened title in the technical presentation.
    QTest::addRow("first four mentioned ids")
        << json(R"({"otherIngredientId": null})")
        << QStringLiteral("wheat_gluten, egg_albumin, sodium_caseinate, calcium_caseinate, rennet_casein")
        << QStringList{QStringLiteral("Wheat Gluten"), QStringLiteral("Egg Albumin (Egg Albumen)"),
                       QStringLiteral("Sodium Caseinate"), QStringLiteral("Calcium Caseinate")};
    // An unknown id comes back as its own name. Such a name tells the reader nothing, so it is
    // dropped, unlike in link tokens, where the id is shown.
    QTest::addRow("name equal to the id") << json(R"({"otherIngredientId": "zz_unknown"})") << QString()
                                          << QStringList();
    // Fails both ways: the related id has no name, and the same word in the text has no underscore
    // to mark it as an id.
    QTest::addRow("unknown word without underscore") << json(R"({"relatedIds": ["zzqx"]})") << QStringLiteral("zzqx")
                                                     << QStringList();
}

void TestFunctionalKnowledgePresenters::relatedIngredientNames()
{
    QFETCH(QJsonObject, comparison);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    // The owner's id is fixed here and not in the rows, so a row that names acid_casein tests the
    // owner rule.
    QCOMPARE(IngredientFunctionalKnowledgePresenter::relatedIngredientNames(comparison, QStringLiteral("acid_casein"), text, displayLanguageOf(QStringLiteral("en"))),
             names);
}

// Known means that the technical side has a record or lists the id as deferred. A plain record or
// a catalog name does not count, as the two rows with a false result for real ids show.
void TestFunctionalKnowledgePresenters::knownIngredientIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("known");

    QTest::addRow("technical record") << QStringLiteral("acid_casein") << true;
    QTest::addRow("deferred") << QStringLiteral("seaweed_hydrolysate") << true;
    QTest::addRow("plain record only") << QStringLiteral("ghost_ingredient") << false;
    // This ingredient has a display name, used in titles above, which shows that a name alone
    // doesn't make an id known.
    QTest::addRow("catalog id without record") << QStringLiteral("sodium_caseinate") << false;
    QTest::addRow("empty") << QString() << false;
}

void TestFunctionalKnowledgePresenters::knownIngredientIds()
{
    QFETCH(QString, id);
    QFETCH(bool, known);
    QCOMPARE(IngredientFunctionalKnowledgePresenter::isKnownIngredientId(id), known);
}

// Section titles stay English in the German row too; only texts and ingredient names change.
void TestFunctionalKnowledgePresenters::plainPresentation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("sections");

    // Units in the fixed order; blank and stale ones leave gaps; the repeated comparison (other id in
    // another case, same trimmed text) shows once, the same text with another id twice.
    QTest::addRow("english")
        << QStringLiteral("en") << QStringLiteral("acid_casein")
        << QStringList{QStringLiteral("What is it?: A milk protein."),
                       QStringLiteral("Why use it? [list]: Protein | Firmness | Bulk"),
                       QStringLiteral("Finished bait: Hard bait."),
                       QStringLiteral("Watch out [list]: Hard at high levels | Bland"),
                       QStringLiteral("Comparisons: "),
                       QStringLiteral("Compared with Sodium Caseinate: Caseinate dissolves; this stays firm."),
                       QStringLiteral("Compared with Semolina: Caseinate dissolves; this stays firm."),
                       QStringLiteral("Comparison: A general comparison.")};
    // Sodium Caseinate appears twice here but once in English. Repeats are found by id and shown
    // text together: one entry has a translation and the other keeps the English text, so in
    // German the texts differ and both remain.
    QTest::addRow("german")
        << QStringLiteral("de") << QStringLiteral("acid_casein")
        << QStringList{QStringLiteral("What is it?: Ein Milchprotein."),
                       QStringLiteral("Why use it? [list]: Protein | Firmness | Bulk"),
                       QStringLiteral("Finished bait: Hard bait."),
                       QStringLiteral("Watch out [list]: Hard at high levels | Bland"),
                       QStringLiteral("Comparisons: "),
                       QStringLiteral("Compared with Natriumkaseinat: Kaseinat löst sich; dies bleibt fest."),
                       QStringLiteral("Compared with Natriumkaseinat: Caseinate dissolves; this stays firm."),
                       QStringLiteral("Compared with Hartweizengrieß: Caseinate dissolves; this stays firm."),
                       QStringLiteral("Comparison: A general comparison.")};
    // Here "Why use it?" is a paragraph while "Watch out" is a list, each with a single entry.
    // addUnitSection covers the cases one by one.
    QTest::addRow("no comparisons, no heading")
        << QStringLiteral("en") << QStringLiteral("semolina")
        << QStringList{QStringLiteral("What is it?: Coarse wheat meal."), QStringLiteral("Why use it?: Body for the mix."),
                       QStringLiteral("Watch out [list]: Gluten")};
    // The record exists, but nothing in it may be shown, so the result is empty and hasContent is
    // false.
    QTest::addRow("only stale text") << QStringLiteral("en") << QStringLiteral("whey_protein") << QStringList();
}

void TestFunctionalKnowledgePresenters::plainPresentation()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QStringList, sections);
    const DisplayLanguage asked = displayLanguageOf(language);
    const IngredientKnowledgePresentation p = IngredientFunctionalKnowledgePlainPresenter::present(id, asked);
    QCOMPARE(describe(p), sections);
    // Content is tied to the sections in both directions, so a presentation without sections must
    // not claim any.
    QCOMPARE(p.hasContent, !sections.isEmpty());
    // Unlike the technical catalog call, the id is kept even when nothing can be shown.
    QCOMPARE(p.ingredientId, id);
}

// One line gives one item at most: the blanks and a leading bullet come off, and a line with
// nothing left is dropped.
void TestFunctionalKnowledgePresenters::splitListItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");

    QTest::addRow("three bullet lines") << QStringLiteral("• a\n• b\n• c")
                                        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::addRow("bullet right before the text") << QStringLiteral("•word") << QStringList{QStringLiteral("word")};
    // The first line is empty once its bullet is gone, so the result is one item, "b", and not an
    // empty one followed by it.
    QTest::addRow("bullet and spaces only dropped") << QStringLiteral("•   \n  b  ") << QStringList{QStringLiteral("b")};
    QTest::addRow("empty lines dropped") << QStringLiteral("\n\na\n\n") << QStringList{QStringLiteral("a")};
    // Taking off a single bullet keeps a second one as part of the text: "• • x" becomes "• x".
    QTest::addRow("only one bullet removed") << QStringLiteral("• • x") << QStringList{QStringLiteral("• x")};
    QTest::addRow("nothing") << QString() << QStringList();
}

void TestFunctionalKnowledgePresenters::splitListItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QCOMPARE(IngredientFunctionalKnowledgePlainPresenter::splitListItems(text), items);
}

// The key decides the title and whether the text may become a list; the text then settles the
// rest. An empty expectation means that no section is added, not one without items.
void TestFunctionalKnowledgePresenters::addUnitSection_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sections");

    // An unknown key has no title to show, so its text is left out without an error.
    QTest::addRow("unknown key") << QStringLiteral("funFact") << QStringLiteral("x") << QStringList();
    QTest::addRow("blank text") << QStringLiteral("whatIsIt") << QStringLiteral("  ") << QStringList();
    QTest::addRow("three bullets") << QStringLiteral("whyUseIt") << QStringLiteral("• a\n• b\n• c")
                                   << QStringList{QStringLiteral("Why use it? [list]: a | b | c")};
    // This unit becomes a list for three bullets but stays a paragraph for a single line without
    // one.
    QTest::addRow("one line without bullet") << QStringLiteral("whyUseIt") << QStringLiteral("Only this")
                                             << QStringList{QStringLiteral("Why use it?: Only this")};
    // The same words behind a bullet under "Watch out" do give a list, though there is just one
    // item.
    QTest::addRow("one bullet line") << QStringLiteral("watchOut") << QStringLiteral("• Only this")
                                     << QStringList{QStringLiteral("Watch out [list]: Only this")};
    // The text isn't blank, but both lines are empty after their bullets come off, so the check
    // has to look at the items and not at the raw text.
    QTest::addRow("bullets without text") << QStringLiteral("watchOut") << QStringLiteral("•\n•  ") << QStringList();
    // This unit is shown as a paragraph, so its bullets and the line break stay. Only the outer
    // blanks go: " • a\n• b " loses one space at each end.
    QTest::addRow("paragraph keeps its lines") << QStringLiteral("inTheDough") << QStringLiteral(" • a\n• b ")
                                               << QStringList{QStringLiteral("In the dough: • a\n• b")};
}

void TestFunctionalKnowledgePresenters::addUnitSection()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QStringList, sections);
    // Starts empty, so the described lines are exactly what this one call added.
    IngredientKnowledgePresentation p;
    IngredientFunctionalKnowledgePlainPresenter::addUnitSection(p, key, text);
    QCOMPARE(describe(p), sections);
}

QTEST_GUILESS_MAIN(TestFunctionalKnowledgePresenters)
#include "TestFunctionalKnowledgePresenters.moc"
