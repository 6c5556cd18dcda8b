/*
 * Exercises the ingredient search functions end to end: text normalisation, query matching, the
 * search text built for catalog and inventory rows, cache keys, unique ids and relevance scores.
 * Qt Test runs the private slots in declaration order, and a slot with a "_data" partner runs once
 * per row of the table that partner fills. The tests build their own ingredients and rows, so they
 * share just the English display language and the localizer's resource path. That path is set
 * before the first test, because the alias words expected in texts and keys are looked up through
 * the localizer.
 */
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRelevance.h"
#include "catalog/IngredientSearch.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

using TestSupport::identityRow;

namespace S = IngredientSearch;

namespace {

/** Whether the search text holds `term` as whole words (terms may hold spaces). */
bool hasTerm(const QString &searchText, const QString &term)
{
    // Padding both sides with a blank lets a term match at the very start or end: "fish oil"
    // becomes " fish oil ", which holds " oil ". The same padding keeps "nut" from being found
    // inside "nutritional".
    return (QLatin1Char(' ') + searchText + QLatin1Char(' ')).contains(QLatin1Char(' ') + term + QLatin1Char(' '));
}

} // namespace

// A new data-driven test needs both slots declared here, since Qt Test pairs them by name and
// finds them through the meta-object.
class TestIngredientSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void normalization_data();
    void normalization();
    void queryMatching_data();
    void queryMatching();
    void everySearchTextHasTheBaseWords();
    void nutritionWords_data();
    void nutritionWords();
    void textGroupsAndSynonyms();
    void textGroupsFoundAnywhereInTheText_data();
    void textGroupsFoundAnywhereInTheText();
    void referenceNamesJoinTheSearchText_data();
    void referenceNamesJoinTheSearchText();
    void inventoryRowText();
    void cacheKeys();
    void uniqueIds();
    void relevance_data();
    void relevance();
    void relevanceWrappers();
};

void TestIngredientSearch::initTestCase()
{
    // The "%1" is left unfilled on purpose: this is a pattern, not the path of one file.
    IngredientNameLocalizer::setResourcePathPattern(
        TestPaths::testDataFile(QStringLiteral("search/translations_%1.json")));
}

void TestIngredientSearch::normalization_data()
{
    // One input feeds three functions. The key is the normalised text with underscores for blanks,
    // and the tokens are its words.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("tokens");
    // Leading and trailing blanks vanish, and a mixed run such as " / " or ";;" collapses to a
    // single separator, so no empty token appears between "krill" and "oil".
    QTest::addRow("separator runs and blanks") << QStringLiteral("  Fish_Meal / Krill;;Oil ")
                                               << QStringLiteral("fish meal krill oil")
                                               << QStringLiteral("fish_meal_krill_oil")
                                               << QStringList{"fish", "meal", "krill", "oil"};
    // Input made of separators must give an empty token list, not a list holding one empty string.
    QTest::addRow("separators only") << QStringLiteral("_-/") << QString() << QString() << QStringList();
    QTest::addRow("tabs and pipes") << QStringLiteral("Pop-Up\t|Mix,\nBlend") << QStringLiteral("pop up mix blend")
                                    << QStringLiteral("pop_up_mix_blend")
                                    << QStringList{"pop", "up", "mix", "blend"};
    // Lower-casing reaches beyond ASCII ("Öl" becomes "öl"), but the accent is not folded to a
    // plain letter.
    QTest::addRow("accents kept") << QStringLiteral("EIWEISS Öl") << QStringLiteral("eiweiss öl")
                                  << QStringLiteral("eiweiss_öl") << QStringList{"eiweiss", "öl"};
}

void TestIngredientSearch::normalization()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QFETCH(QString, key);
    QFETCH(QStringList, tokens);
    QCOMPARE(S::normalizeSearchText(text), normalized);
    QCOMPARE(S::normalizeSearchKey(text), key);
    QCOMPARE(S::queryTokens(text), tokens);
}

void TestIngredientSearch::queryMatching_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matches");
    QTest::addRow("empty query") << QStringLiteral("fish meal") << QString() << true;
    // This query normalises to nothing, so it has to behave like the empty one and match.
    QTest::addRow("separators only") << QStringLiteral("fish meal") << QStringLiteral("_-/") << true;
    QTest::addRow("whole phrase") << QStringLiteral("high protein marine") << QStringLiteral("High-Protein") << true;
    // "protein high" is not a phrase in this text; it matches because both words occur somewhere
    // in it.
    QTest::addRow("tokens in any order") << QStringLiteral("very high protein marine") << QStringLiteral("protein high")
                                         << true;
    // Containment runs one way: the query word must lie inside the text. That the text's "protein"
    // lies inside "proteins" does not count.
    QTest::addRow("plural not in text") << QStringLiteral("protein marine") << QStringLiteral("proteins") << false;
    // "fish" is found but "oil" is not, and one missing word is enough to refuse the match.
    QTest::addRow("one token missing") << QStringLiteral("fish meal") << QStringLiteral("fish oil") << false;
    // Query words match inside longer words, which is looser than the whole-word test in hasTerm.
    QTest::addRow("substring of a word") << QStringLiteral("nutritional") << QStringLiteral("nut") << true;
}

void TestIngredientSearch::queryMatching()
{
    QFETCH(QString, searchText);
    QFETCH(QString, query);
    QFETCH(bool, matches);
    QCOMPARE(S::matchesQuery(searchText, query), matches);
}

void TestIngredientSearch::everySearchTextHasTheBaseWords()
{
    // The row is given no nutrition values, so these words have to come without any rating to
    // trigger them.
    const QString text = S::searchTextForIngredient(
        identityRow(QStringLiteral("plain_x"), QStringLiteral("Plain"), QStringLiteral("dry")), kEnglishNames);
    for (const char *word : {"protein", "fat", "oil", "digestibility", "digestible", "attraction", "attractor",
                             "solubility", "soluble", "leakage", "release", "binding", "binder", "structure"})
        QVERIFY2(hasTerm(text, QLatin1String(word)), qPrintable(QStringLiteral("%1 missing in: %2").arg(word, text)));
    // The id "plain_x" must enter the text normalised. Queries lose their underscores in
    // normalisation, so a phrase could not match across one left in the text.
    QVERIFY2(!text.contains(QLatin1Char('_')), qPrintable(text));
}

void TestIngredientSearch::nutritionWords_data()
{
    // An empty "field2" means that a single value is set. The "absent" terms pin the edges of each
    // band, as "present" alone would not notice a band that is too wide.
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("field2");
    QTest::addColumn<double>("value2");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList none;
    // "high protein" is already satisfied here by "very high protein", which contains it as whole
    // words. The 40 row below is the one that proves the plain "high" term. "nut" must be a word
    // of its own; "nutritional" does not satisfy hasTerm.
    QTest::addRow("protein 65") << "protein" << 65.0 << "" << 0.0
                                << QStringList{"very high protein", "high protein", "nutritional protein", "hoch",
                                               "eiweiß", "nut", "nuss"}
                                << QStringList{"low protein"};
    QTest::addRow("protein 40") << "protein" << 40.0 << "" << 0.0
                                << QStringList{"high protein", "nutritional protein"}
                                << QStringList{"very high protein"};
    QTest::addRow("protein 10") << "protein" << 10.0 << "" << 0.0 << QStringList{"low protein", "niedrig"}
                                << QStringList{"high protein"};
    // A low fat value yields the low words here because the oil content is known and low too. The
    // next row has the same fat with no oil content and must yield neither term.
    QTest::addRow("fat 3 oil 0.2") << "fat" << 3.0 << "oilContent" << 0.2 << QStringList{"low oil", "low fat"}
                                   << QStringList{"high fat"};
    QTest::addRow("fat 3 oil unknown") << "fat" << 3.0 << "" << 0.0 << none << QStringList{"low oil", "low fat"};
    // For the high words fat alone is enough: no oil content is set, and both "high oil" and "high
    // fat" are expected.
    QTest::addRow("fat 12") << "fat" << 12.0 << "" << 0.0 << QStringList{"high oil", "high fat", "oily", "energy"}
                            << QStringList{"liquid oil"};
    // 0.25 falls between the bands and gets neither word, while 0.2 in the next row counts as low.
    // The low limit for binding therefore lies at 0.2 or above, but below 0.25.
    QTest::addRow("binding 0.25") << "binding" << 0.25 << "" << 0.0 << none
                                  << QStringList{"high binding", "low binding"};
    QTest::addRow("binding 0.2") << "binding" << 0.2 << "" << 0.0 << QStringList{"low binding"} << none;
    // Here the rating is set and the plain binding value is not, so the rating must be able to
    // produce the binding words by itself.
    QTest::addRow("working binding 0.6") << "bindingRating" << 0.6 << "" << 0.0
                                         << QStringList{"high binding", "strong binder", "structure support"}
                                         << QStringList{"low binding"};
    // Limits differ by field: 0.25 is low for solubility, although the same number is not low for
    // binding.
    QTest::addRow("solubility 0.25") << "solubility" << 0.25 << "" << 0.0
                                     << QStringList{"low soluble", "slow leakage", "slow release"}
                                     << QStringList{"fast release"};
    QTest::addRow("solubility 0.7") << "solubility" << 0.7 << "" << 0.0
                                    << QStringList{"high soluble", "highly soluble", "fast leakage", "fast release"}
                                    << QStringList{"slow release"};
    QTest::addRow("digestibility 0.8") << "digestibility" << 0.8 << "" << 0.0
                                       << QStringList{"high digestibility", "easy digestible"}
                                       << QStringList{"low digestibility"};
    QTest::addRow("digestibility 0.3") << "digestibility" << 0.3 << "" << 0.0
                                       << QStringList{"low digestibility"} << QStringList{"highly digestible"};
    // Words of other languages belong to the text even when English names are asked for, so
    // "atrakcja" is expected here.
    QTest::addRow("attraction 0.75") << "attraction" << 0.75 << "" << 0.0
                                     << QStringList{"high attraction", "strong attractor", "atrakcja"} << none;
}

void TestIngredientSearch::nutritionWords()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, field2);
    QFETCH(double, value2);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    // Neither the id nor the name contains a term from the table, so a term that is found must
    // come from elsewhere.
    Ingredient i = identityRow(QStringLiteral("test_row"), QStringLiteral("Test Row"), QStringLiteral("dry"));
    // Maps the table's field names to members. A name without a branch sets nothing, so a new
    // field in the table needs its branch here too.
    const auto set = [&i](const QString &name, double v) {
        if (name == QLatin1String("protein"))
            i.protein.set(v);
        else if (name == QLatin1String("fat"))
            i.fat.set(v);
        else if (name == QLatin1String("oilContent"))
            i.oilContent.set(v);
        else if (name == QLatin1String("binding"))
            i.binding.set(v);
        else if (name == QLatin1String("bindingRating"))
            i.bindingRating.set(v);
        else if (name == QLatin1String("solubility"))
            i.solubility.set(v);
        else if (name == QLatin1String("digestibility"))
            i.digestibility.set(v);
        else if (name == QLatin1String("attraction"))
            i.attraction.set(v);
    };
    set(field, value);
    // Skipping the call keeps the second value unknown. Setting it to the table's 0.0 would make
    // it a known zero, a different case from the one "oil unknown" describes.
    if (!field2.isEmpty())
        set(field2, value2);
    const QString text = S::searchTextForIngredient(i, kEnglishNames);
    for (const QString &term : present)
        QVERIFY2(hasTerm(text, term), qPrintable(QStringLiteral("\"%1\" missing in: %2").arg(term, text)));
    for (const QString &term : absent)
        QVERIFY2(!hasTerm(text, term), qPrintable(QStringLiteral("\"%1\" unexpected in: %2").arg(term, text)));
}

void TestIngredientSearch::textGroupsAndSynonyms()
{
    // Each source supplies something different: the name gives "pop up", the description brings in
    // krill and its related words, and the flag and the factor below stand for humectant and
    // buoyancy.
    Ingredient i = identityRow(QStringLiteral("pop_up_mix"), QStringLiteral("Pop-Up Mix"), QStringLiteral("dry"));
    i.description = QStringLiteral("Cork dust and krill");
    i.isHumectant = true;
    i.buoyancyFactor = 0.4;
    const QString text = S::searchTextForIngredient(i, kEnglishNames);
    for (const char *term : {"pop up", "popup", "surface bait", "buoyancy", "amino acid", "feeding trigger",
                             "fish protein", "kryl", "humectant", "shelf stable", "haltbar", "auftrieb"})
        QVERIFY2(hasTerm(text, QString::fromUtf8(term)), qPrintable(QStringLiteral("%1 missing in: %2").arg(term, text)));
    // Terms added by one group do not trigger the next: "fish protein" (marine) is
    // not read again for the milk or cereal groups.
    QVERIFY2(!hasTerm(text, QStringLiteral("dairy")), qPrintable(text));
    QVERIFY2(!hasTerm(text, QStringLiteral("base ingredient")), qPrintable(text));
    // Each term once, even when several sources give it.
    const QStringList words = text.split(QLatin1Char(' '));
    // The count runs over single words, so it would also catch "kryl" repeated inside a longer
    // term.
    QVERIFY2(words.count(QStringLiteral("kryl")) == 1, qPrintable(text));

    // Two words of one group must give the same result, whichever of them is looked up.
    QCOMPARE(S::synonymGroups(QStringLiteral("fat")), S::synonymGroups(QStringLiteral("oil")));
    // The lookup takes whole words: "fishmeal" is not split to find "fish". The next line shows
    // that a capitalised word gets nothing either, so normalise before looking up.
    QVERIFY(S::synonymGroups(QStringLiteral("fishmeal")).isEmpty());
    QVERIFY(S::synonymGroups(QStringLiteral("Fish")).isEmpty());
}

void TestIngredientSearch::textGroupsFoundAnywhereInTheText_data()
{
    // "collected" is the text that is scanned, while "added" and "absent" are checked against the
    // terms the scan appends.
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("absent");
    // The keyword may sit inside a longer word, so "peanut" is enough to add "nut".
    QTest::addRow("inside a word") << QStringLiteral("roasted peanut") << QStringList{"nut"}
                                   << QStringList{"egg protein"};
    QTest::addRow("across two terms") << QStringLiteral("foam pop up mix") << QStringList{"surface bait"}
                                      << QStringList{"nut"};
    // One word can belong to several groups, so the first hit must not end the search. Being the
    // last word, it also checks a match that finishes exactly at the end of the text.
    QTest::addRow("one word, two groups, at the end")
        << QStringLiteral("dried krill") << QStringList{"amino acid", "fish protein"} << QStringList{"dairy"};
    QTest::addRow("at the start") << QStringLiteral("egg yolk") << QStringList{"egg protein"}
                                  << QStringList{"fish protein"};
    // Letters outside ASCII come before the keyword and must not throw off the position at which
    // "whey" is found.
    QTest::addRow("after accented letters") << QStringLiteral("öl löslich whey") << QStringList{"milk protein"}
                                            << QStringList{"amino acid"};
    // The text ends on "nu", the beginning of "nut". A scan that ran out of letters must not take
    // this as a match.
    QTest::addRow("cut short by the end") << QStringLiteral("menu nu") << QStringList{}
                                          << QStringList{"nut", "egg protein"};
    QTest::addRow("nothing") << QString() << QStringList{} << QStringList{"nut", "shelf stable"};
}

void TestIngredientSearch::textGroupsFoundAnywhereInTheText()
{
    QFETCH(QString, collected);
    QFETCH(QStringList, added);
    QFETCH(QStringList, absent);
    // Both containers start empty and the collected text is not put into them, so the joined text
    // shows what the call added and an input word cannot satisfy a check by accident.
    QStringList terms;
    QSet<QString> taken;
    S::textKeywordGroups(terms, taken, collected);
    const QString text = terms.join(QLatin1Char(' '));
    for (const QString &term : added)
        QVERIFY2(hasTerm(text, term), qPrintable(QStringLiteral("%1 missing in: %2").arg(term, text)));
    for (const QString &term : absent)
        QVERIFY2(!hasTerm(text, term), qPrintable(QStringLiteral("%1 in: %2").arg(term, text)));
    // With nothing expected, checking the "absent" terms is not enough: any term at all is a
    // failure.
    if (added.isEmpty())
        QVERIFY2(terms.isEmpty(), qPrintable(text));
}

void TestIngredientSearch::referenceNamesJoinTheSearchText_data()
{
    // The flag and the reference id are set for each status, so the status alone decides: 1 and 2
    // let the reference's names in, 0 and 3 keep them out.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("included");
    QTest::addRow("active") << 1 << true;
    QTest::addRow("missing reference") << 2 << true;
    QTest::addRow("disabled") << 3 << false;
    QTest::addRow("none") << 0 << false;
}

void TestIngredientSearch::referenceNamesJoinTheSearchText()
{
    QFETCH(int, status);
    QFETCH(bool, included);
    Ingredient custom = identityRow(QStringLiteral("my_blend"), QStringLiteral("My Blend"), QStringLiteral("dry"));
    custom.userAdded = true;
    custom.hasReferenceAssignment = true;
    // The blanks around the id are deliberate: they must be removed before the lookup, or the
    // reference would not be found.
    custom.referenceAssignment.referenceIngredientId = QStringLiteral(" fish_meal ");
    custom.referenceAssignment.status = status;
    const QString text = S::searchTextForIngredient(custom, kEnglishNames);
    QCOMPARE(hasTerm(text, QStringLiteral("fish meal")), included);
    // "lt fishmeal" occurs neither in the blend nor in the reference id, so it proves that the
    // aliases were looked up and not just the id copied.
    QCOMPARE(hasTerm(text, QStringLiteral("lt fishmeal")), included);
}

void TestIngredientSearch::inventoryRowText()
{
    // The values chosen lie in the high bands: protein 70 gives "very high protein", solubility
    // 0.8 "fast release" and binding strength 0.7 "strong binder".
    InventoryIngredientRow row;
    row.name = QStringLiteral("Fish Meal");
    row.form = RecipeLineType::Dry;
    row.protein.set(70.0);
    row.solubility.set(0.8);
    row.bindingStrength.set(0.7);
    const QString text = S::searchTextForInventoryRow(row, kEnglishNames);
    // Without an id the row is known by its lookup key, which brings the aliases.
    for (const char *term : {"fish meal", "lt fishmeal", "very high protein", "fast release", "strong binder",
                             "marine"})
        QVERIFY2(hasTerm(text, QLatin1String(term)), qPrintable(QStringLiteral("%1 missing in: %2").arg(term, text)));
    // Attraction was not set on the row, and an unset value must not earn a rating word.
    QVERIFY2(!hasTerm(text, QStringLiteral("high attraction")), qPrintable(text));
}

void TestIngredientSearch::cacheKeys()
{
    Ingredient i = identityRow(QStringLiteral("fish_meal"), QStringLiteral("Fish Meal"), QStringLiteral("dry"));
    i.protein.set(65.0);
    const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));
    const QString key = S::ingredientCacheKey(i, english);
    // Id and name stand in normalised form. A value that is not set is written as -1, which keeps
    // "unknown" apart from a real 0.
    QVERIFY2(key.startsWith(QStringLiteral("fish meal|fish meal||dry|65|-1|-1||")), qPrintable(key));
    // The aliases, the language of the names, and no reference: the last place is empty.
    QVERIFY2(key.endsWith(QLatin1Char('|') + IngredientNameLocalizer::aliasTokens(i.id, english) + QStringLiteral("|en|")),
             qPrintable(key));
    // The same row's text in another language, or with English names forced, is another entry.
    QVERIFY(S::ingredientCacheKey(i, displayLanguageOf(QStringLiteral("de"))) != key);
    QVERIFY(S::ingredientCacheKey(i, DisplayLanguage{QStringLiteral("en"), true}) != key);

    Ingredient notes = i;
    notes.notes = QStringLiteral("changed");
    notes.description = QStringLiteral("changed");
    QCOMPARE(S::ingredientCacheKey(notes, kEnglishNames), key);

    // The copies from here on start from the same ingredient and change one aspect, so a different
    // key can be traced to that aspect.
    Ingredient protein = i;
    protein.protein.set(64.5);
    QVERIFY(S::ingredientCacheKey(protein, kEnglishNames) != key);
    Ingredient tags = i;
    tags.functionalTags = QStringLiteral("binder");
    QVERIFY(S::ingredientCacheKey(tags, kEnglishNames) != key);
    Ingredient reference = i;
    reference.hasReferenceAssignment = true;
    reference.referenceAssignment.referenceIngredientId = QStringLiteral("squid_meal");
    // Status 3 keeps the reference out of the search text, yet the key must still change: the
    // assignment takes part in it whatever its status.
    reference.referenceAssignment.status = 3;
    QVERIFY(S::ingredientCacheKey(reference, kEnglishNames) != key);

    Ingredient percent = i;
    // A name may itself look like a placeholder. If the key were built with chained arg() calls, a
    // later value would replace the "%1" inside the name, so the name has to come through
    // literally.
    percent.name = QStringLiteral("%1 %2");
    QVERIFY2(S::ingredientCacheKey(percent, kEnglishNames).contains(QStringLiteral("|%1 %2|")), qPrintable(S::ingredientCacheKey(percent, kEnglishNames)));

    InventoryIngredientRow row;
    row.name = QStringLiteral("Fish Meal");
    row.form = RecipeLineType::Dry;
    const QString rowKey = S::inventoryRowCacheKey(row, english);
    // The key opens with the empty place of the missing id, then has name and form, then five
    // unset values. The aliases at its end are still those of "fish_meal", found through the name.
    QVERIFY2(rowKey.startsWith(QStringLiteral("|fish meal|dry|-1|-1|-1|-1|-1|")), qPrintable(rowKey));
    QVERIFY2(rowKey.endsWith(IngredientNameLocalizer::aliasTokens(QStringLiteral("fish_meal"), english) + QStringLiteral("|en")),
             qPrintable(rowKey));
    QVERIFY(S::inventoryRowCacheKey(row, displayLanguageOf(QStringLiteral("de"))) != rowKey);
    row.bindingStrength.set(0.5);
    QVERIFY(S::inventoryRowCacheKey(row, english) != rowKey);
}

void TestIngredientSearch::uniqueIds()
{
    QList<Ingredient> catalog;
    for (int n = 0; n < 10; ++n)
        catalog << identityRow(QStringLiteral("row_%1").arg(n), QString(), QStringLiteral("dry"));
    // These three ids cover the odd cases: 5 and 6 differ only in case and outer blanks, and 7 is
    // blank.
    catalog[5].id = QStringLiteral(" Krill_Meal ");
    catalog[6].id = QStringLiteral("krill_meal");
    catalog[7].id = QStringLiteral("   ");
    // The catalog has indices 0 to 9, so -1 and 99 are skipped, and the repeated 3 gives its id
    // once.
    QCOMPARE(uniqueCatalogIdsForIndices(catalog, {3, -1, 3, 99}), QStringList{"row_3"});
    // The result follows the order of the indices. Index 6 comes first and gives "krill_meal", 5
    // is dropped as the same id, 7 is dropped as blank, and 1 gives "row_1".
    QCOMPARE(uniqueCatalogIdsForIndices(catalog, {6, 5, 7, 1}), (QStringList{"krill_meal", "row_1"}));
    // With 5 first its spelling wins: trimmed, but with its capitals kept. Case is ignored for
    // comparing, not in the result.
    QCOMPARE(uniqueCatalogIdsForIndices(catalog, {5, 6}), QStringList{"Krill_Meal"});
    QVERIFY(uniqueCatalogIdsForIndices({}, {0, 1}).isEmpty());
}

void TestIngredientSearch::relevance_data()
{
    // The search text is handed in as it stands, not built from the row, so a row can leave it
    // empty and isolate the points for id and name. Scores are exact sums and may be negative.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("query");
    QTest::addColumn<double>("expected");
    QTest::addRow("separators only") << "krill_meal" << "Krill Meal" << "dry" << "krill meal" << "--" << 0.0;
    // Name and text do not match the query, so the 1000 points come from the id alone, compared
    // after both sides are normalised.
    QTest::addRow("id spelt with hyphen") << "krill_meal" << "Antarctic Krill" << "dry" << "" << "Krill-Meal"
                                          << 1000.0;
    QTest::addRow("id typed as key") << "krill_meal" << "Antarctic Krill" << "dry" << "" << "krill_meal" << 1000.0;
    // 1000 points for the id and 900 for the equal name make 1900. In the "fish meal" row below,
    // the matching aliases add another 1000, which gives 2900.
    QTest::addRow("id and name") << "krill_meal" << "Krill Meal" << "dry" << "" << "Krill-Meal" << 1900.0;
    // Two aliases equal the query: the alias points count once.
    QTest::addRow("id, aliases and name") << "fish_meal" << "Fish Meal" << "dry" << "" << "fish meal" << 2900.0;
    QTest::addRow("single word in text") << "pellet_base" << "Base" << "dry" << "fish krill pellet" << "krill"
                                         << 245.0;
    // Both words are in the text but not side by side in this order, which earns far less than a
    // phrase: 50 against 245 in the row above.
    QTest::addRow("all tokens, not the phrase") << "pellet_base" << "Base" << "dry" << "krill fish pellet"
                                                << "fish krill" << 50.0;
    // The exact id gives 1000, and plain milk powder gets 150 on top. The goat and skimmed
    // variants below fall to -80 for the same query, so the plain one ranks first.
    QTest::addRow("milk powder, plain") << "milk_powder" << "Dairy Base" << "dry" << "" << "milk powder" << 1150.0;
    QTest::addRow("milk powder, goat") << "goat_milk_powder" << "Goat Base" << "dry" << "" << "milk powder" << -80.0;
    QTest::addRow("milk powder, skimmed") << "skimmed_milk_powder" << "Skim Base" << "dry" << ""
                                          << "milk powder" << -80.0;
    // Once the query names the variant, the order turns: 1000 for the id and 200 more.
    QTest::addRow("goat milk powder") << "goat_milk_powder" << "Goat Base" << "dry" << "" << "goat milk powder"
                                      << 1200.0;
    QTest::addRow("skimmed milk") << "skimmed_milk_powder" << "Skim Base" << "dry" << "" << "skimmed milk" << 120.0;
    // "skim" is not accepted for "skimmed": the two spellings score 200 points apart on the same
    // row.
    QTest::addRow("skim milk") << "skimmed_milk_powder" << "Skim Base" << "dry" << "" << "skim milk" << -80.0;
    QTest::addRow("powder, dry") << "wheat_flour" << "Flour" << "dry" << "" << "powder" << -30.0;
    QTest::addRow("powder, flavour") << "sweetener" << "Sweet" << "flavour" << "" << "powder" << -30.0;
    // The blank and the capital in " Liquid" are deliberate: the form must still be recognised as
    // liquid, which avoids the 30 points taken from the dry and flavour rows.
    QTest::addRow("powder, liquid") << "sweet_syrup" << "Syrup" << " Liquid" << "" << "powder" << 0.0;
    QTest::addRow("powder id, powder query") << "garlic_powder" << "Garlic" << "dry" << "" << "powder" << 0.0;
    // A powder loses 80 points when the query does not mention powder; the row above asks for it
    // and loses nothing.
    QTest::addRow("powder id, other query") << "garlic_powder" << "Garlic" << "dry" << "" << "onion" << -80.0;
    QTest::addRow("squid extract vs hydrolysate") << "squid_hydrolysate" << "Squid H" << "liquid" << ""
                                                  << "squid extract" << -80.0;
    QTest::addRow("liquid squid extract") << "liquid_squid_extract" << "LSE" << "liquid"
                                          << "liquid squid extract" << "liquid squid extract" << 1470.0;
    // The deduction is -160, twice that of "squid extract" against a hydrolysate.
    QTest::addRow("liquid extract vs hydrolysate") << "liver_hydrolysate" << "Liver H" << "dry" << ""
                                                   << "liquid extract" << -160.0;
    QTest::addRow("liquid id suffix") << "liver_liquid" << "Liver L" << "liquid" << "" << "liquid" << 25.0;
    // Every query word is a word of the name (300) besides the display-name rule (110).
    QTest::addRow("liquid extract in name") << "squid_soup" << "Liquid Squid Extract" << "dry" << ""
                                            << "liquid extract" << 410.0;
    // A whole word of the name outranks a mention in tags or descriptions, powder or not.
    QTest::addRow("query word in the name, powder") << "whole_egg_powder" << "Whole Egg Powder" << "dry"
                                                    << "whole egg powder binder" << "egg" << 465.0;
    // Compare with the egg powder row above: 300 for the word in the name, 245 for the text and
    // -80 for a powder that was not asked for make 465. Here just the 245 for the text remains.
    QTest::addRow("query word only in the text") << "almond_flour" << "Almond Flour" << "dry"
                                                 << "almond flour egg free binder" << "egg" << 245.0;
    // "egg" inside "eggshell" still earns the 245 text points, but not the 300 for the name, which
    // require a whole word.
    QTest::addRow("query inside a longer word of the name") << "eggshell_flour" << "Eggshell Flour" << "dry"
                                                            << "eggshell flour calcium" << "egg" << 245.0;
    // The text is empty, so the 300 points show that the name rule ignores word order.
    QTest::addRow("two words of the name, other order") << "hemp_seed_oil" << "Hemp Seed Oil" << "liquid"
                                                        << "" << "oil hemp" << 300.0;
}

void TestIngredientSearch::relevance()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, form);
    QFETCH(QString, searchText);
    QFETCH(QString, query);
    QFETCH(double, expected);
    // The table holds the form as text, so it is converted first, which also puts spellings such
    // as " Liquid" through the conversion.
    const double score = S::relevanceScore(id, name, knownRecipeLineType(form), searchText, query, kEnglishNames);
    QVERIFY2(qAbs(score - expected) < 1e-9, qPrintable(QStringLiteral("score %1, expected %2").arg(score).arg(expected)));
}

void TestIngredientSearch::relevanceWrappers()
{
    Ingredient krill = identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QStringLiteral("dry"));
    // With an empty search text the wrapper must reach the same 1900 as the "id and name" row of
    // the table.
    QCOMPARE(S::relevanceForIngredient(krill, QString(), QStringLiteral("krill meal"), kEnglishNames), 1900.0);
    InventoryIngredientRow row;
    row.name = QStringLiteral("Krill Meal");
    row.form = RecipeLineType::Dry;
    // No id: the lookup key "krill_meal" stands in for it.
    QCOMPARE(S::relevanceForInventoryRow(row, QString(), QStringLiteral("krill meal"), kEnglishNames), 1900.0);
    // A real id takes the place of the lookup key. It does not equal the query, so the 1000 id
    // points go and the 900 for the name stay.
    row.id = QStringLiteral("krill_concentrate");
    QCOMPARE(S::relevanceForInventoryRow(row, QString(), QStringLiteral("krill meal"), kEnglishNames), 900.0);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc file has to be
// included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestIngredientSearch)
#include "TestIngredientSearch.moc"

