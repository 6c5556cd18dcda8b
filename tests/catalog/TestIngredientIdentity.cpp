/*
 * Checks how a free-text name or an old id is turned into lookup keys and then matched to a
 * catalog row. The first tests cover the parts: candidate keys, aliases, generic names, kind
 * compatibility and scores. The later ones run resolve over a small fixed catalog and expect
 * either one row with the kind of match, or no row and perhaps a list of candidates. A key index
 * built from the same rows speeds up the lookup but must not change the result.
 */
#include "support/Builders.h"

#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientKeyIndex.h"
#include "analysis/catalogprep/IngredientResolution.h"

#include <QtTest>

using TestSupport::identityRow;

class TestIngredientIdentity : public QObject
{
    Q_OBJECT
private slots:
    void candidateKeys_data();
    void candidateKeys();
    void preferredAndProvenIds_data();
    void preferredAndProvenIds();
    void exactIdKeys_data();
    void exactIdKeys();
    void genericFamilyNames_data();
    void genericFamilyNames();
    void kindCompatibility_data();
    void kindCompatibility();
    void candidateScoreWeights_data();
    void candidateScoreWeights();
    void resolutionKinds_data();
    void resolutionKinds();
    void familyCandidatesAreCappedAndUnique();
    void aliasNeverMovesACatalogRow();
    void aliasNeverTargetsAMissingRow();
    void preferredKeyFollowsTheCatalog_data();
    void preferredKeyFollowsTheCatalog();
    void staleIndexIsNotTrusted();

private:
    static QList<Ingredient> catalog();
};

// The tests refer to these rows by position, for instance catalogIndex 3 for fish_oil, removeAt(1)
// and rowKeys(6). New rows belong at the end. Several pairs are close on purpose: two rows share
// the name Liquid Liver, and rows 6 and 7 are different products with similar names.
QList<Ingredient> TestIngredientIdentity::catalog()
{
    return {
        identityRow("fishmeal_lt94", "LT94 Fishmeal", "dry"), // 0
        identityRow("plankton_hydro_calanus_liquid", "Plankton Hydro Calanus Liquid", "liquid"), // 1
        identityRow("whey_protein_concentrate", "Whey Protein Concentrate", "dry"), // 2
        identityRow("fish_oil", "Fish Oil", "liquid"), // 3
        identityRow("liquid_liver", "Liquid Liver", "liquid"), // 4
        identityRow("liquid_liver_extract", "Liquid Liver", "liquid"), // 5
        identityRow("predigested_marine_meal", "CPSP 90 Pre-digested Fishmeal", "dry"), // 6
        identityRow("pre_digested_fishmeal", "Pre-digested Fishmeal", "dry"), // 7
        identityRow("popup_plain_base_mix", "Popup Plain Base Mix", "dry"), // 8
        identityRow("white_fishmeal", "Fish Meal", "dry"), // 9
        identityRow("scopex_flavour", "Scopex Flavour", "flavour"), // 10
    };
}

void TestIngredientIdentity::candidateKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("variant");
    QTest::addColumn<QStringList>("keys");

    // The catalog's id for this product comes first, then the text's own key, then its words in
    // alphabetical order, then the key shortened word by word: pop_up_base, pop_up, pop.
    QTest::addRow("pop-up base mix")
        << "Pop-up Base Mix" << true
        << QStringList{"popup_plain_base_mix", "pop_up_base_mix", "base_mix_pop_up", "pop_up_base",
                       "pop_up", "pop"};
    // Without variants just the key with sorted words, base_mix_pop_up, is dropped. The preferred
    // id and the shortened keys stay.
    QTest::addRow("pop-up base mix exact")
        << "Pop-up Base Mix" << false
        << QStringList{"popup_plain_base_mix", "pop_up_base_mix", "pop_up_base", "pop_up", "pop"};
    // The soya spelling is added as a further key after the sorted one. The next row shows that
    // this goes one way: starting from soya does not lead back to soy.
    QTest::addRow("full fat soy flour")
        << "Full Fat Soy Flour" << true
        << QStringList{"full_fat_soy_flour", "fat_flour_full_soy", "soya_flour_full_fat",
                       "full_fat_soy", "full_fat", "full"};
    QTest::addRow("soya flour full fat has no reverse alias")
        << "Soya Flour Full Fat" << true
        << QStringList{"soya_flour_full_fat", "fat_flour_full_soya", "soya_flour_full", "soya_flour",
                       "soya"};
    // Here the base mix id comes last, after the shortened key, and not first as for the full name
    // above. The order matters because the lists are compared element by element.
    QTest::addRow("popup base")
        << "Popup Base" << true
        << QStringList{"popup_base", "base_popup", "popup", "popup_plain_base_mix"};
    QTest::addRow("four prefixes at most")
        << "Fish Meal LT94 Premium" << true
        << QStringList{"fish_meal_lt94_premium", "fish_lt94_meal_premium", "fish_meal_lt94",
                       "fish_meal", "fish"};
    // Text in brackets does not enter the keys, so (CSL) leaves no trace. The text of the last row
    // is nothing but a bracket and therefore has no keys at all.
    QTest::addRow("preferred id first")
        << "Corn Steep Liquor (CSL)" << true
        << QStringList{"corn_steep_liquor_liquid", "corn_steep_liquor", "corn_liquor_steep",
                       "corn_steep", "corn"};
    // Sorting or shortening a single word gives nothing new, and the same key is not listed twice.
    QTest::addRow("one word") << "Squid" << true << QStringList{"squid"};
    QTest::addRow("no identity") << "(note)" << true << QStringList{};
}

void TestIngredientIdentity::candidateKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, variant);
    QFETCH(QStringList, keys);
    QCOMPARE(IngredientIdentity::candidateKeys(text, variant), keys);
}

void TestIngredientIdentity::preferredAndProvenIds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("proven");

    // An id with no proven alias gives an empty text, while the preferred id falls back to the
    // text's own canonical form, as squid does in the next row.
    QTest::addRow("csl") << "Corn Steep Liquor (CSL)" << "corn_steep_liquor_liquid" << "";
    QTest::addRow("no entry") << "Squid" << "squid" << "";
    QTest::addRow("empty") << "" << "" << "";
    QTest::addRow("proven legacy id") << "Plankton Hydro" << "plankton_hydro_calanus_liquid"
                                      << "plankton_hydro_calanus_liquid";
    // The two kinds of alias differ in strength. A preferred id steers which key comes first, but
    // it is no proof of identity, so the second column stays empty.
    QTest::addRow("preferred is not proven") << "squid_flavor" << "squid_flavour" << "";
    // Both are catalog rows: two products, never one identity.
    QTest::addRow("predigested marine meal stays itself")
        << "predigested_marine_meal" << "predigested_marine_meal" << "";
    // An id that is already the target maps to itself. Only the other spelling, popup_base_mix in
    // the next row, is redirected.
    QTest::addRow("catalog id of the base mix stays itself")
        << "popup_plain_base_mix" << "popup_plain_base_mix" << "";
    QTest::addRow("base mix spelling goes to the catalog id")
        << "popup_base_mix" << "popup_plain_base_mix" << "";
}

void TestIngredientIdentity::preferredAndProvenIds()
{
    QFETCH(QString, text);
    QFETCH(QString, preferred);
    QFETCH(QString, proven);
    QCOMPARE(IngredientIdentity::preferredCanonicalId(text), preferred);
    QCOMPARE(IngredientIdentity::provenAliasId(text), proven);
}

void TestIngredientIdentity::exactIdKeys_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("keys");
    // A proven alias adds its target behind the id's own key, so the id as written is still the
    // first to be looked up.
    QTest::addRow("legacy id adds its target") << "plankton_hydro"
                                               << QStringList{"plankton_hydro",
                                                              "plankton_hydro_calanus_liquid"};
    QTest::addRow("plain id") << "Fish Meal LT94" << QStringList{"fish_meal_lt94"};
    // The preferred spelling squid_flavour must not appear here, or a mere spelling preference
    // would count as an exact id.
    QTest::addRow("preferred alias is not exact") << "squid_flavor" << QStringList{"squid_flavor"};
    QTest::addRow("empty") << "  " << QStringList{};
}

void TestIngredientIdentity::exactIdKeys()
{
    QFETCH(QString, id);
    QFETCH(QStringList, keys);
    QCOMPARE(IngredientIdentity::exactIdKeys(id), keys);
}

void TestIngredientIdentity::genericFamilyNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("generic");
    QTest::addRow("fish meal name") << "Fish Meal" << true;
    QTest::addRow("fishmeal id") << "fishmeal" << true;
    QTest::addRow("whey protein") << "Whey Protein" << true;
    // plant_protein and egg_protein count as families, but pea_protein below does not: ending in
    // protein is not enough to make a name generic.
    QTest::addRow("egg protein by the protein rule") << "Egg Protein" << true;
    QTest::addRow("plant protein by the protein rule") << "plant_protein" << true;
    // One more word turns the family into a product: Whey Protein is generic, Whey Protein
    // Concentrate is not and may therefore be matched by its display name.
    QTest::addRow("concentrate is a product") << "Whey Protein Concentrate" << false;
    QTest::addRow("isolate is a product") << "soy_protein_isolate" << false;
    QTest::addRow("hydrolysate is a product") << "fish_protein_hydrolysate" << false;
    QTest::addRow("other protein") << "pea_protein" << false;
    QTest::addRow("empty") << "" << false;
}

void TestIngredientIdentity::genericFamilyNames()
{
    QFETCH(QString, text);
    QFETCH(bool, generic);
    QCOMPARE(IngredientIdentity::isGenericFamilyName(text), generic);
}

void TestIngredientIdentity::kindCompatibility_data()
{
    QTest::addColumn<bool>("anyKind");
    QTest::addColumn<RecipeLineType>("lineKind");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("compatible");
    // When the first column is true the line kind is not passed on at all; the Dry in this row
    // merely fills the column.
    QTest::addRow("no kind takes any") << true << RecipeLineType::Dry << "dry" << true;
    QTest::addRow("liquid takes liquid") << false << RecipeLineType::Liquid << "liquid" << true;
    QTest::addRow("liquid takes flavour") << false << RecipeLineType::Liquid << "flavour" << true;
    // A file's "oil" line is read as a liquid: it must still meet the row filed as oil.
    QTest::addRow("liquid takes oil") << false << RecipeLineType::Liquid << "oil" << true;
    QTest::addRow("liquid refuses dry") << false << RecipeLineType::Liquid << "dry" << false;
    QTest::addRow("dry takes dry") << false << RecipeLineType::Dry << "dry" << true;
    QTest::addRow("dry refuses flavour") << false << RecipeLineType::Dry << "flavour" << false;
    QTest::addRow("flavour line takes liquid") << false << RecipeLineType::Flavour << "liquid" << true;
    // The catalog reads "flavor" as a flavour, as it reads "Dry " as dry.
    QTest::addRow("flavour line takes flavor spelling") << false << RecipeLineType::Flavour << "flavor" << true;
    QTest::addRow("row form with capital and blank") << false << RecipeLineType::Dry << "Dry " << true;
    // A row without a table fits no line of a known kind, and the next row shows that it is still
    // accepted when the kind is left open.
    QTest::addRow("empty table only for open kinds") << false << RecipeLineType::Dry << "" << false;
    QTest::addRow("empty table with no kind") << true << RecipeLineType::Dry << "" << true;
}

void TestIngredientIdentity::kindCompatibility()
{
    QFETCH(bool, anyKind);
    QFETCH(RecipeLineType, lineKind);
    QFETCH(QString, tab);
    QFETCH(bool, compatible);
    // An empty optional means that the line's kind is not known, which is different from passing
    // any particular kind.
    const std::optional<RecipeLineType> kind = anyKind ? std::nullopt : std::optional(lineKind);
    QCOMPARE(IngredientIdentity::isKindCompatible(identityRow("x", "X", tab), kind), compatible);
}

void TestIngredientIdentity::candidateScoreWeights_data()
{
    QTest::addColumn<bool>("sameName");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<int>("score");
    // Shared key "fish_meal" has 9 code units.
    QTest::addRow("name and kind") << true << true << 900 + 105000;
    QTest::addRow("kind only") << false << true << 900 + 5000;
    QTest::addRow("name only") << true << false << 900 + 100000;
    QTest::addRow("keys only") << false << false << 900;
}

void TestIngredientIdentity::candidateScoreWeights()
{
    QFETCH(bool, sameName);
    QFETCH(bool, compatible);
    QFETCH(int, score);
    // The lists share fish_meal and fish. Only the longer one counts: adding both would give 1300
    // instead of 900. The first keys differ and add nothing.
    const QStringList a{"fish_meal_lt94", "fish_meal", "fish"};
    const QStringList b{"fish_meal_white", "fish_meal", "fish"};
    // Names are compared in normalized form, so "fish-meal" equals "Fish Meal", while "White
    // Fishmeal" does not.
    QCOMPARE(IngredientIdentity::candidateScore(a, "Fish Meal", b,
                                                sameName ? "fish-meal" : "White Fishmeal",
                                                compatible),
             score);
}

void TestIngredientIdentity::resolutionKinds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<bool>("resolved");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("candidates");

    QTest::addRow("exact id") << "fishmeal_lt94" << "" << "dry" << "EXACT_CANONICAL_ID" << true << 0
                              << QStringList{};
    // A usable id decides before the name is looked at: "whatever" matches no row and does no
    // harm.
    QTest::addRow("exact id in another spelling")
        << "Fishmeal-LT94" << "whatever" << "dry" << "EXACT_CANONICAL_ID" << true << 0 << QStringList{};
    QTest::addRow("proven alias of a legacy id")
        << "plankton_hydro" << "Plankton Hydro" << "liquid" << "EXPLICIT_PROVEN_ALIAS" << true << 1
        << QStringList{};
    QTest::addRow("unique display name")
        << "" << "Whey Protein Concentrate" << "dry" << "EXACT_STABLE_DISPLAY_MATCH" << true << 2
        << QStringList{};
    // Two rows carry this name. Neither is picked; both ids are offered instead, and the index
    // stays at -1.
    QTest::addRow("shared display name")
        << "" << "Liquid Liver" << "liquid" << "AMBIGUOUS_DISPLAY_NAME" << false << -1
        << QStringList{"liquid_liver", "liquid_liver_extract"};
    // Row 9 is called exactly Fish Meal, yet a generic name must not resolve to one product. It
    // heads the candidates, and fish_oil follows because it shares the key "fish", even though it
    // is filed as a liquid.
    QTest::addRow("generic name only offers candidates")
        << "" << "Fish Meal" << "dry" << "FUZZY_FAMILY_CANDIDATE_ONLY" << false << -1
        << QStringList{"white_fishmeal", "fish_oil"};
    // The id is exact but the row is dry and the line liquid. The row is then offered as a
    // candidate and not taken.
    QTest::addRow("dry row on a liquid line")
        << "white_fishmeal" << "" << "liquid" << "FUZZY_FAMILY_CANDIDATE_ONLY" << false << -1
        << QStringList{"white_fishmeal"};
    QTest::addRow("nothing given") << "" << "" << "dry" << "UNRESOLVED" << false << -1 << QStringList{};
    QTest::addRow("unknown id and name")
        << "xyz_unknown" << "Qqq" << "dry" << "UNRESOLVED" << false << -1 << QStringList{};
}

void TestIngredientIdentity::resolutionKinds()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, kindName);
    QFETCH(bool, resolved);
    QFETCH(int, index);
    QFETCH(QStringList, candidates);

    const QList<Ingredient> rows = catalog();
    // The index must describe the same rows in the same order, since the result is a position in
    // that list.
    const IngredientKeyIndex keyIndex(rows);
    const IngredientResolution r = IngredientIdentity::resolve(id, name, knownRecipeLineType(kind), rows, keyIndex);
    QCOMPARE(r.kindName, kindName);
    // The result carries the kind both as a value and as text, and the two must agree.
    QCOMPARE(ingredientResolutionKindName(r.kind), kindName);
    QCOMPARE(r.resolved, resolved);
    QCOMPARE(r.catalogIndex, index);
    QCOMPARE(r.candidateIds, candidates);
    if (resolved) {
        QCOMPARE(r.ingredientId, rows.at(index).id);
        QCOMPARE(r.displayName, rows.at(index).name);
    } else {
        // An unresolved result leaves both texts empty, so a caller cannot mistake a candidate for
        // a match.
        QVERIFY(r.ingredientId.isEmpty());
        QVERIFY(r.displayName.isEmpty());
    }
    // The one-shot form gives the same answer as the indexed one.
    const IngredientResolution once = IngredientIdentity::resolve(id, name, knownRecipeLineType(kind), rows);
    QCOMPARE(once.kindName, r.kindName);
    QCOMPARE(once.catalogIndex, r.catalogIndex);
    QCOMPARE(once.candidateIds, r.candidateIds);
}

void TestIngredientIdentity::familyCandidatesAreCappedAndUnique()
{
    QList<Ingredient> rows;
    // The letters a to l make twelve distinct ids, and the row appended after the loop repeats the
    // first. Twelve are more than the limit of eight, so the cap must take effect.
    for (char c = 'a'; c <= 'l'; ++c)
        rows.append(identityRow(QStringLiteral("fish_meal_%1").arg(QLatin1Char(c)),
                                QStringLiteral("Fish Meal %1").arg(QLatin1Char(c)), "dry"));
    rows.append(identityRow("fish_meal_a", "Duplicate id", "dry"));
    const IngredientResolution r = IngredientIdentity::resolve("", "Fish Meal", RecipeLineType::Dry, rows);
    QCOMPARE(r.kind, IngredientResolutionKind::FUZZY_FAMILY_CANDIDATE_ONLY);
    QCOMPARE(r.candidateIds.size(), 8);
    // A set drops duplicates, so eight entries in it prove that fish_meal_a was not listed twice.
    QCOMPARE(QSet<QString>(r.candidateIds.cbegin(), r.candidateIds.cend()).size(), 8);
}

void TestIngredientIdentity::aliasNeverMovesACatalogRow()
{
    // A user row carries the legacy id itself; on a line it cannot stand in, the
    // alias must not quietly swap it for another product.
    QList<Ingredient> rows = catalog();
    rows.append(identityRow("plankton_hydro", "My Plankton Mix", "dry", true));
    const IngredientResolution r = IngredientIdentity::resolve("plankton_hydro", "", RecipeLineType::Liquid, rows);
    QVERIFY(!r.resolved);
    QVERIFY(r.kind != IngredientResolutionKind::EXPLICIT_PROVEN_ALIAS);

    // On a dry line the same user row fits and is taken by its id, at the last position, 11, where
    // it was appended.
    const IngredientResolution dry = IngredientIdentity::resolve("plankton_hydro", "", RecipeLineType::Dry, rows);
    QCOMPARE(dry.kind, IngredientResolutionKind::EXACT_CANONICAL_ID);
    QCOMPARE(dry.catalogIndex, int(rows.size()) - 1);

    // Two different products stay two.
    const IngredientResolution cpsp = IngredientIdentity::resolve("predigested_marine_meal", "",
                                                                  RecipeLineType::Dry, rows);
    QCOMPARE(cpsp.ingredientId, QStringLiteral("predigested_marine_meal"));
    const IngredientKeyIndex index(rows);
    QCOMPARE(IngredientIdentity::candidateKeys("predigested_marine_meal", true, index).constFirst(),
             QStringLiteral("predigested_marine_meal"));
    // Row 6 is predigested_marine_meal. If its keys held the id of row 7, a lookup for one product
    // could return the other.
    QVERIFY(!index.rowKeys(6).contains(QStringLiteral("pre_digested_fishmeal")));
}

void TestIngredientIdentity::aliasNeverTargetsAMissingRow()
{
    QList<Ingredient> rows = catalog();
    // Row 1 is the alias target. Without it the alias has nowhere to lead, and resolve must not
    // return an id that the catalog does not hold.
    rows.removeAt(1); // no plankton_hydro_calanus_liquid
    const IngredientResolution r = IngredientIdentity::resolve("plankton_hydro", "Plankton Hydro",
                                                               RecipeLineType::Liquid, rows);
    QVERIFY(!r.resolved);
    QVERIFY(r.kind != IngredientResolutionKind::EXPLICIT_PROVEN_ALIAS);
    QVERIFY(r.ingredientId.isEmpty());
    // This form checks the alias against the index and gives an empty id when the target is
    // absent, unlike provenAliasId, which takes no catalog.
    QCOMPARE(IngredientIdentity::applicableProvenAliasId("plankton_hydro", IngredientKeyIndex(rows)),
             QString());
}

void TestIngredientIdentity::preferredKeyFollowsTheCatalog_data()
{
    QTest::addColumn<QStringList>("rowIds");
    QTest::addColumn<QString>("firstKey");
    // The text is put first under the longer id only if that row exists and no row has the text's
    // own id. The other two rows break one of these conditions each and keep corn_steep_liquor.
    QTest::addRow("legacy spelling renamed to the row")
        << QStringList{"corn_steep_liquor_liquid"} << "corn_steep_liquor_liquid";
    QTest::addRow("spelling that is a row keeps its own key")
        << QStringList{"corn_steep_liquor_liquid", "corn_steep_liquor"} << "corn_steep_liquor";
    QTest::addRow("target missing from the catalog") << QStringList{"fish_oil"} << "corn_steep_liquor";
}

void TestIngredientIdentity::preferredKeyFollowsTheCatalog()
{
    QFETCH(QStringList, rowIds);
    QFETCH(QString, firstKey);
    QList<Ingredient> rows;
    for (const QString &id : std::as_const(rowIds))
        rows.append(identityRow(id, id, "liquid"));
    const IngredientKeyIndex index(rows);
    QCOMPARE(IngredientIdentity::candidateKeys("Corn Steep Liquor", true, index).constFirst(),
             firstKey);
}

void TestIngredientIdentity::staleIndexIsNotTrusted()
{
    const QList<Ingredient> rows = catalog();
    // Built from a single unrelated row, so it knows nothing of fish_oil. The answer must still be
    // position 3 in the rows that are passed, not a miss.
    const IngredientKeyIndex stale(QList<Ingredient>{identityRow("other", "Other", "dry")});
    const IngredientResolution r = IngredientIdentity::resolve("fish_oil", "", RecipeLineType::Liquid, rows, stale);
    QCOMPARE(r.kind, IngredientResolutionKind::EXACT_CANONICAL_ID);
    QCOMPARE(r.catalogIndex, 3);
}

QTEST_GUILESS_MAIN(TestIngredientIdentity)
#include "TestIngredientIdentity.moc"
