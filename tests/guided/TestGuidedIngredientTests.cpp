/*
 * Checks the text and number rules behind the guided ingredient choices: phase and recipe section,
 * liquid detection, keyword search, amount formatting, ingredient classes, keyword ranking and the
 * per-revision text cache. Ingredients are built by hand through one small helper, so a result
 * depends on the few fields a test sets and not on a shipped catalog. Where a slot has a partner
 * ending in _data, Qt Test runs the partner first and then calls the slot once per row, and QFETCH
 * reads the columns by name. The slots share no member state. Two things outlive a slot, the
 * default locale and the cache's build counter, and the tests that touch them restore the one and
 * compare differences of the other.
 */
#include "core/Ingredient.h"
#include "guided/GuidedCatalog.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"

#include <QTest>

namespace {

// The tab text goes through knownRecipeLineType, so a word that is no known tab leaves the
// ingredient without a usable form and the category or the flags decide instead. Flags,
// description and oil content keep their defaults until a caller sets them.
Ingredient make(const QString &name, const QString &tab = QString(), const QString &category = QString())
{
    Ingredient ingredient;
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    ingredient.category = category;
    return ingredient;
}

} // namespace

class TestGuidedIngredientTests : public QObject
{
    Q_OBJECT

private slots:
    // The phase numbers are those of phaseLabels: 0 dry, 1 liquid, 2 flavour, 3 unknown. Phase and
    // section are separate answers: a category or a flag can move the phase, while the section in
    // these rows follows the form alone and is "dry" when there is none.
    void phase_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("isOil");
        QTest::addColumn<bool>("isHumectant");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("section");
        // Blanks around the tab word and its case make no difference.
        QTest::addRow("dry with blanks") << QStringLiteral(" Dry ") << QString() << false << false << 0
                                         << QStringLiteral("dry");
        // The tab has to match as a whole. "dry powder" merely starts with a known word, so the
        // phase is unknown (3), and the section still lands on "dry" as the fallback.
        QTest::addRow("dry powder falls through") << QStringLiteral("dry powder") << QString() << false << false << 3
                                                  << QStringLiteral("dry");
        QTest::addRow("oil form") << QStringLiteral("Oil") << QString() << false << false << 1
                                  << QStringLiteral("liquid");
        QTest::addRow("flavor form") << QStringLiteral("flavor") << QString() << false << false << 2
                                     << QStringLiteral("flavour");
        // Phase 1 comes from the category, yet the section stays "dry" because no form was given.
        QTest::addRow("liquid food category") << QString() << QStringLiteral("Liquid Food") << false << false << 1
                                              << QStringLiteral("dry");
        // The category is compared as a whole too: the plural is not the known "liquid food" and
        // gives phase 3.
        QTest::addRow("liquid foods category") << QString() << QStringLiteral("liquid foods") << false << false << 3
                                               << QStringLiteral("dry");
        QTest::addRow("aroma category") << QString() << QStringLiteral("Aroma") << false << false << 2
                                        << QStringLiteral("dry");
        // The form is asked before the flags, so an oil sold as a dry product stays in phase 0.
        QTest::addRow("dry form beats the oil flag") << QStringLiteral("dry") << QString() << true << false << 0
                                                     << QStringLiteral("dry");
        // With neither form nor category, the flag is enough for phase 1.
        QTest::addRow("humectant flag, no form") << QString() << QString() << false << true << 1
                                                 << QStringLiteral("dry");
    }

    void phase()
    {
        QFETCH(QString, tab);
        QFETCH(QString, category);
        QFETCH(bool, isOil);
        QFETCH(bool, isHumectant);
        QFETCH(int, phase);
        QFETCH(QString, section);
        Ingredient ingredient = make(QStringLiteral("x"), tab, category);
        ingredient.isOil = isOil;
        ingredient.isHumectant = isHumectant;
        // The cast lets the phase be compared with the int column, since QCOMPARE wants both sides
        // of one type.
        QCOMPARE(int(guidedIngredientPhase(ingredient)), phase);
        QCOMPARE(recipeLineTypeWord(guidedRecipeSectionOf(ingredient)), section);
    }

    // A dry product flagged as oil gets two different answers. It is no liquid ingredient, but
    // when the form filter is asked for liquid lines (last argument true) it matches, and when
    // asked for dry lines it does not. Code that offers lines must not swap one check for the
    // other.
    void dryOilFlagIsLiquidOnlyForLiquidLines()
    {
        Ingredient ingredient = make(QStringLiteral("Hemp Cake"), QStringLiteral("dry"));
        ingredient.isOil = true;
        const QString text = guidedIngredientSearchText(ingredient);
        QVERIFY(!guidedIsLiquidIngredient(ingredient, text));
        QVERIFY(guidedFormMatches(ingredient, text, true));
        QVERIFY(!guidedFormMatches(ingredient, text, false));
    }

    // These rows cover ingredients whose form, category and flags say nothing, so the words of the
    // search text have to decide.
    void unknownPhaseLiquidWords_data()
    {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<bool>("liquid");
        // "powder" overrules "hydrolysate": the same text without it, in the next row, is liquid.
        QTest::addRow("hydrolysate powder") << QStringLiteral("fish hydrolysate powder") << false;
        QTest::addRow("hydrolysate") << QStringLiteral("fish hydrolysate") << true;
        QTest::addRow("pg as a word") << QStringLiteral("pg blend") << true;
        // Whole words: "pg" inside "upgrade" is no propylene glycol.
        QTest::addRow("upgrade") << QStringLiteral("upgrade mix") << false;
        QTest::addRow("sweetener") << QStringLiteral("stevia sweetener") << true;
        QTest::addRow("csl") << QStringLiteral("csl") << true;
        QTest::addRow("nothing") << QStringLiteral("mystery dust") << false;
        // No text means no evidence, and the answer is then "not liquid".
        QTest::addRow("empty") << QString() << false;
    }

    void unknownPhaseLiquidWords()
    {
        QFETCH(QString, searchText);
        QFETCH(bool, liquid);
        // The ingredient is named "x" and has no tab, which keeps it in the unknown phase. The
        // search text is passed separately and need not belong to the ingredient.
        QCOMPARE(guidedIsLiquidIngredient(make(QStringLiteral("x")), searchText), liquid);
    }

    // The search text holds no liquid word on purpose, so the match can only come from the
    // "Liquid" at the start of the name.
    void liquidNamePrefixCountsForLiquidLines()
    {
        const Ingredient ingredient = make(QStringLiteral("Liquid Liver"));
        QVERIFY(guidedFormMatches(ingredient, QStringLiteral("nothing here"), true));
    }

    void phaseLabels()
    {
        QCOMPARE(guidedPhaseLabel(0), QStringLiteral("Dry"));
        QCOMPARE(guidedPhaseLabel(1), QStringLiteral("Liquid"));
        QCOMPARE(guidedPhaseLabel(2), QStringLiteral("Flavour"));
        // Numbers outside 0 to 2 share one label, negative ones included, so a caller may pass an
        // unchecked phase.
        QCOMPARE(guidedPhaseLabel(3), QStringLiteral("Unknown"));
        QCOMPARE(guidedPhaseLabel(-4), QStringLiteral("Unknown"));
    }

    void normalizeKeyText()
    {
        // Underscores, hyphens and commas turn into blanks, runs of blanks shrink to one, the ends
        // are trimmed and letters are lowered. Two spellings of one key thus compare equal.
        QCOMPARE(guidedNormalizeKeyText(QStringLiteral("  Marine_Feeding--Mix,  Extra  ")),
                 QStringLiteral("marine feeding mix extra"));
        // Tabs count as blanks, and a slash separates words as well.
        QCOMPARE(guidedNormalizeKeyText(QStringLiteral("\tA/b\t")), QStringLiteral("a b"));
        QCOMPARE(guidedNormalizeKeyText(QString()), QString());
    }

    void formatAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::addRow("whole") << 40.0 << QStringLiteral("40");
        // An amount within a tiny tolerance of a whole number is written without decimals, which
        // hides floating-point residue from scaled recipes.
        QTest::addRow("nearly whole") << 40.0000004 << QStringLiteral("40");
        QTest::addRow("half") << 7.5 << QStringLiteral("7.5");
        // 39.96 is too far from 40 to count as whole, so it takes the one-decimal path and keeps
        // its ".0" after rounding.
        QTest::addRow("rounds up to one decimal") << 39.96 << QStringLiteral("40.0");
        // Residue just below zero must not show up as "-0".
        QTest::addRow("tiny negative") << -0.0000001 << QStringLiteral("0");
        // -2.25 is exact in binary, so this is a true tie, and it goes away from zero.
        QTest::addRow("negative") << -2.25 << QStringLiteral("-2.3");
    }

    void formatAmount()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(guidedFormatAmount(amount), text);
    }

    // The amounts are shown in the builder's rows: they are written as the interface language writes numbers.
    void formatAmountFollowsTheLocale()
    {
        // A default-constructed QLocale is a copy of the current default, which is what gets put
        // back below.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = guidedFormatAmount(12.5);
        // The default is restored before the comparison, because a failing QCOMPARE leaves the
        // function at once and would let the German locale leak into the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("12,5"));
    }

    // Short keywords that misfire inside other words match as whole words.
    void keywordWholeWords_data()
    {
        // Each row asks whether one keyword is found in one text. Whether a keyword needs a whole
        // word depends on the keyword itself, so a new short keyword may need the same treatment.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("found");
        QTest::addRow("oil in boilie") << QStringLiteral("boilie mix") << QStringLiteral("oil") << false;
        QTest::addRow("oil as a word") << QStringLiteral("fish oil") << QStringLiteral("oil") << true;
        // An underscore ends a word here, so ids can be searched like names.
        QTest::addRow("oil in an id") << QStringLiteral("anchovy_oil") << QStringLiteral("oil") << true;
        QTest::addRow("imp in shrimp") << QStringLiteral("shrimp meal") << QStringLiteral("imp") << false;
        QTest::addRow("clo in clove") << QStringLiteral("clove powder") << QStringLiteral("clo") << false;
        QTest::addRow("clo in include") << QStringLiteral("include with care") << QStringLiteral("clo") << false;
        QTest::addRow("clo as a word") << QStringLiteral("clo birdfood") << QStringLiteral("clo") << true;
        QTest::addRow("oat in goat") << QStringLiteral("goat milk powder") << QStringLiteral("oat") << false;
        QTest::addRow("oat in float") << QStringLiteral("float aid") << QStringLiteral("oat") << false;
        QTest::addRow("pg in upgrade") << QStringLiteral("upgrade") << QStringLiteral(" pg ") << false;
        // Blanks around a keyword are trimmed before the search. They do not serve as word limits,
        // or "pg" at the end of the text would be missed.
        QTest::addRow("pg trimmed") << QStringLiteral("pure pg") << QStringLiteral(" pg ") << true;
        QTest::addRow("low in slow") << QStringLiteral("slow breakdown") << QStringLiteral("low") << false;
        QTest::addRow("soluble in insoluble") << QStringLiteral("insoluble fibre") << QStringLiteral("soluble")
                                              << false;
        QTest::addRow("soluble as a word") << QStringLiteral("soluble protein") << QStringLiteral("soluble") << true;
        // Keywords such as "corn" may match inside a longer word, and the cereal row of the
        // classifications relies on that for "popcorn".
        QTest::addRow("corn stays a substring") << QStringLiteral("popcorn") << QStringLiteral("corn") << true;
        QTest::addRow("msg stays a substring") << QStringLiteral("msgx") << QStringLiteral("msg") << true;
        // A blank keyword is skipped. Trimmed to nothing and searched as a substring, it would be
        // found in every text.
        QTest::addRow("blank keyword") << QStringLiteral("anything") << QStringLiteral("  ") << false;
    }

    void keywordWholeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QFETCH(bool, found);
        QCOMPARE(guidedTextContainsAnyKeyword(text, {keyword}), found);
        // The prepared list has to give the same answer as the plain function, so that callers can
        // use either.
        QCOMPARE(GuidedKeywordList(QStringList{keyword}).foundIn(text), found);
    }

    void keywordListOrderAndEmptyText()
    {
        // The blank entry comes first to show that it neither matches nor stops the search for the
        // later keywords.
        const QStringList keywords{QStringLiteral(" "), QStringLiteral("Fish"), QStringLiteral("meal")};
        QVERIFY(!guidedTextContainsAnyKeyword(QString(), keywords));
        QVERIFY(!guidedTextContainsAnyKeyword(QStringLiteral("fish"), {}));
        // Keywords are lower-cased, the text is not.
        QVERIFY(guidedTextContainsAnyKeyword(QStringLiteral("fish"), keywords));
        // Callers must pass text that is lower-cased already, as guidedIngredientSearchText
        // returns it.
        QVERIFY(!guidedTextContainsAnyKeyword(QStringLiteral("FISH"), {QStringLiteral("fish")}));
        // A list can also be written as one string with its keywords parted by a vertical bar.
        const GuidedKeywordList list("cereal|meal|fish");
        // The result is a position in the list, not in the text. "fish meal" holds both "meal" (1)
        // and "fish" (2), and the earlier list entry wins although "fish" stands first in the
        // text.
        QCOMPARE(list.firstIndexIn(QStringLiteral("fish meal")), 1);
        QCOMPARE(list.firstIndexIn(QStringLiteral("none")), -1);
    }

    void searchTextOfAnEmptyIngredient()
    {
        // Empty fields still leave their separators, so an ingredient without data gives ten of
        // them and not an empty string. Code that tests this text for emptiness would be misled.
        QString expected;
        for (int i = 0; i < 10; ++i)
            expected += QStringLiteral(" \n ");
        QCOMPARE(guidedIngredientSearchText(Ingredient()), expected);
        // The name leads the text and is lower-cased, which the case-sensitive keyword search
        // needs.
        QVERIFY(guidedIngredientSearchText(make(QStringLiteral("LT94 Fishmeal"))).startsWith(QStringLiteral("lt94 fishmeal")));
    }

    // The classes are independent of each other: a text may be in none or in several. The
    // preservative column serves two functions, which agree on all these rows.
    void classifications_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("preservative");
        QTest::addColumn<bool>("attractor");
        QTest::addColumn<bool>("buoyancy");
        QTest::addColumn<bool>("family");
        QTest::addRow("upgrade is no preservative") << QStringLiteral("upgrade") << false << false << false << false;
        QTest::addRow("pg is one") << QStringLiteral("pg") << true << false << false << false;
        QTest::addRow("sea salt") << QStringLiteral("sea salt") << true << false << false << false;
        // "hydrolysate" needs the right company to count for the family: "whey" is not enough,
        // "cpsp" in the next row is.
        QTest::addRow("hydrolysate with whey only") << QStringLiteral("whey hydrolysate") << false << false << false
                                                    << false;
        QTest::addRow("hydrolysate with cpsp") << QStringLiteral("cpsp hydrolysate") << false << false << false << true;
        QTest::addRow("clove is no birdfood family") << QStringLiteral("clove powder") << false << false << false
                                                     << false;
        QTest::addRow("clo birdfood") << QStringLiteral("clo") << false << false << false << true;
        // One text, two classes: an attractor and a member of the reference family.
        QTest::addRow("krill meal") << QStringLiteral("krill meal") << false << true << false << true;
        QTest::addRow("cork") << QStringLiteral("cork dust") << false << false << true << false;
        QTest::addRow("popcorn counts as a cereal") << QStringLiteral("popcorn") << false << false << false << true;
    }

    void classifications()
    {
        QFETCH(QString, text);
        QFETCH(bool, preservative);
        QFETCH(bool, attractor);
        QFETCH(bool, buoyancy);
        QFETCH(bool, family);
        QCOMPARE(labGuidedIsPreservativeOrHumectant(text), preservative);
        QCOMPARE(labGuidedIsShelfSupportItem(text), preservative);
        QCOMPARE(labGuidedIsAttractorAdditive(text), attractor);
        QCOMPARE(labGuidedIsBuoyancyItem(text), buoyancy);
        QCOMPARE(labGuidedMatchesReferenceFamily(text), family);
    }

    // A dry form outranks both the oil flag and a telling word such as "glycerol". Without a form,
    // the word alone is enough.
    void liquidOrHumectantAndCandidate()
    {
        Ingredient dryOil = make(QStringLiteral("Glycerol Cake"), QStringLiteral("dry"));
        dryOil.isOil = true;
        QVERIFY(!labGuidedIsLiquidOrHumectant(dryOil, QStringLiteral("glycerol")));
        QVERIFY(!labGuidedIsLiquidCandidate(dryOil));
        QVERIFY(labGuidedIsLiquidOrHumectant(make(QStringLiteral("x")), QStringLiteral("glycerol")));
        QVERIFY(labGuidedIsLiquidCandidate(make(QStringLiteral("Corn Steep Liquor"))));
        // The name prefix that satisfies guidedFormMatches for liquid lines does not make a liquid
        // candidate here.
        QVERIFY(!labGuidedIsLiquidCandidate(make(QStringLiteral("Liquid Molasses"))));
    }

    void keywordMatchCount_data()
    {
        QTest::addColumn<bool>("isOil");
        QTest::addColumn<double>("oilContent");
        QTest::addColumn<bool>("isHumectant");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<int>("count");
        // An oil content of -1 stands for "not set". An ingredient without a value that is no oil
        // counts as low in oil, even with no words to say so.
        QTest::addRow("low oil by value") << false << -1.0 << false << QString() << QStringList{QStringLiteral("low oil")}
                                          << 1;
        // A content of 10 is no longer low by value, so only the words in the description can
        // still give the match, as the next row shows.
        QTest::addRow("oil content 10 only by text") << false << 10.0 << false << QString()
                                                     << QStringList{QStringLiteral("low oil")} << 0;
        QTest::addRow("oil content 10 with the words") << false << 10.0 << false << QStringLiteral("a low oil meal")
                                                       << QStringList{QStringLiteral("low oil")} << 1;
        // "low water" scores nothing even when the description contains exactly these words.
        QTest::addRow("low water never") << false << -1.0 << false << QStringLiteral("low water")
                                         << QStringList{QStringLiteral("low water")} << 0;
        QTest::addRow("humectant by flag") << false << -1.0 << true << QString()
                                           << QStringList{QStringLiteral("humectant")} << 1;
        // The keyword list is not cleared of repeats, so a caller who passes a word twice gives it
        // double weight.
        QTest::addRow("repeats count twice") << false << -1.0 << false << QStringLiteral("fishmeal")
                                             << QStringList{QStringLiteral("fishmeal"), QStringLiteral("fishmeal")} << 2;
    }

    void keywordMatchCount()
    {
        QFETCH(bool, isOil);
        QFETCH(double, oilContent);
        QFETCH(bool, isHumectant);
        QFETCH(QString, description);
        QFETCH(QStringList, keywords);
        QFETCH(int, count);
        Ingredient ingredient = make(QStringLiteral("Item"));
        ingredient.isOil = isOil;
        // The content is assigned only when the row has one. Storing -1 would make it a set value
        // and test another case.
        if (oilContent >= 0)
            ingredient.oilContent = OptionalNumber(oilContent);
        ingredient.isHumectant = isHumectant;
        ingredient.description = description;
        QCOMPARE(labGuidedKeywordMatchCount(ingredient, keywords), count);
    }

    void matchIngredientsByKeywords()
    {
        IngredientCatalog catalog;
        auto withText = [](const QString &name, const QString &description) {
            Ingredient ingredient = make(name);
            ingredient.description = description;
            return ingredient;
        };
        // By position: B scores 2, C 3, A 2, " c " 3 and D 0. D drops out for its score, and " c "
        // because its trimmed, case-blind name repeats C, whose earlier entry is kept.
        catalog << withText(QStringLiteral("B"), QStringLiteral("fishmeal krill"))
                << withText(QStringLiteral("C"), QStringLiteral("fishmeal krill squid"))
                << withText(QStringLiteral("A"), QStringLiteral("fishmeal squid"))
                << withText(QStringLiteral(" c "), QStringLiteral("fishmeal krill squid"))
                << withText(QStringLiteral("D"), QStringLiteral("nothing"));
        // Keywords are trimmed and lowered before matching, and the empty one adds nothing to a
        // score.
        const QStringList keywords{QStringLiteral(" Fishmeal "), QStringLiteral("krill"), QStringLiteral("squid"),
                                   QString()};
        const QList<GuidedKeywordMatch> all = labGuidedMatchIngredientsByKeywords(&catalog, keywords, 0);
        QStringList names;
        for (const GuidedKeywordMatch &match : all)
            names << QStringLiteral("%1:%2:%3").arg(match.name).arg(match.score).arg(match.catalogIndex);
        // Higher scores come first and equal scores go by name, so A precedes B although B stands
        // earlier in the catalog. The last number is the index in the catalog, not in the result.
        QCOMPARE(names, (QStringList{QStringLiteral("C:3:1"), QStringLiteral("A:2:2"), QStringLiteral("B:2:0")}));
        QCOMPARE(labGuidedMatchIngredientsByKeywords(&catalog, keywords, 2).size(), 2);
        // A limit of zero or below means no limit.
        QCOMPARE(labGuidedMatchIngredientsByKeywords(&catalog, keywords, -1).size(), 3);
        // A null catalog is allowed and gives an empty list.
        QVERIFY(labGuidedMatchIngredientsByKeywords(nullptr, keywords, 0).isEmpty());
        QVERIFY(labGuidedMatchIngredientsByKeywords(&catalog, {QStringLiteral("low water")}, 0).isEmpty());
    }

    void catalogTextsAreBuiltOncePerRevision()
    {
        IngredientCatalog catalog{make(QStringLiteral("Semolina"), QStringLiteral("dry"))};
        // The counter covers the whole process and other tests may have raised it, so only
        // differences from this value are compared.
        const quint64 before = GuidedCatalogTexts::buildCount();
        const GuidedCatalog first = GuidedCatalog::of(&catalog, 41);
        const GuidedCatalog again = GuidedCatalog::of(&catalog, 41);
        QCOMPARE(GuidedCatalogTexts::buildCount(), before + 1);
        // Same revision, same shared object: the second call did not build an equal copy.
        QCOMPARE(first.texts.get(), again.texts.get());
        QCOMPARE(first.searchText(0), guidedIngredientSearchText(catalog.first()));

        catalog.append(make(QStringLiteral("Krill Oil"), QStringLiteral("oil")));
        // The content changed, so the revision has to change with it. Asking for 41 again could
        // hand back texts that lack the new entry.
        const GuidedCatalog changed = GuidedCatalog::of(&catalog, 42);
        QCOMPARE(GuidedCatalogTexts::buildCount(), before + 2);
        QCOMPARE(changed.texts->size(), 2);
        QVERIFY(changed.texts->isLiquid(1));
        // The plan's classes come from the same set and agree with a direct classification.
        const GuidedCatalogTexts::Classes classes = changed.texts->classes(0, catalog[0]);
        const GuidedCatalogTexts::Classes direct =
            GuidedCatalogTexts::classify(catalog[0], guidedIngredientSearchText(catalog[0]));
        QCOMPARE(classes.structuredBucket, direct.structuredBucket);
        QCOMPARE(classes.baseMixSlot, direct.baseMixSlot);
        QCOMPARE(classes.baseMixSlot, 4);
        // Revision 0 is not versioned: always built anew.
        GuidedCatalog::of(&catalog, 0);
        // Two calls with revision 0 add two builds, from before + 2 to before + 4.
        GuidedCatalog::of(&catalog, 0);
        QCOMPARE(GuidedCatalogTexts::buildCount(), before + 4);
    }
};

// No GUI application is needed. The class lives in this .cpp, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestGuidedIngredientTests)
#include "TestGuidedIngredientTests.moc"
