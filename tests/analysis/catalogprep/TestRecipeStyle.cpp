/*
 * Pins down which style id is chosen for a bait type and a set of ingredient shares, and which
 * name is shown for a style id. Both checks are tables run by a paired slot, and several rows sit
 * close to a limit, so moving a threshold in the detection shows up here.
 */
#include "analysis/catalogprep/RecipeStyle.h"

#include <QtTest>

class TestRecipeStyle : public QObject
{
    Q_OBJECT

private slots:
    void detect_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("marine");
        QTest::addColumn<double>("milk");
        QTest::addColumn<double>("birdfood");
        QTest::addColumn<double>("hydrolysate");
        QTest::addColumn<double>("yeast");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("soluble");
        QTest::addColumn<QString>("style");
        // A marine share of 0.5 does not lead to a marine style here, because the bait type is
        // decided first.
        QTest::addRow("popup bait type wins") << "popup" << 0.5 << 0.0 << 0.0 << 0.1 << 0.0 << 0.0 << 0.0 << "popup_mix";
        QTest::addRow("pop-up spelling is a pop-up") << "pop-up" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "popup_mix";
        QTest::addRow("wafter") << "WAFTER" << 0.5 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "wafter_mix";
        // This row and the next mark the limit: with marine at 0.3, a hydrolysate share of 0.05
        // stays "marine_fishmeal" and 0.06 becomes "modern_marine".
        QTest::addRow("marine without hydrolysate") << "boilie" << 0.3 << 0.0 << 0.0 << 0.05 << 0.0 << 0.0 << 0.0 << "marine_fishmeal";
        QTest::addRow("modern marine") << "boilie" << 0.3 << 0.0 << 0.0 << 0.06 << 0.0 << 0.0 << 0.0 << "modern_marine";
        QTest::addRow("milk") << "boilie" << 0.0 << 0.31 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << "milk_protein";
        QTest::addRow("birdfood") << "boilie" << 0.0 << 0.0 << 0.16 << 0.0 << 0.0 << 0.0 << 0.0 << "birdfood_mix";
        QTest::addRow("balanced by step 6") << "boilie" << 0.2 << 0.2 << 0.1 << 0.0 << 0.0 << 0.0 << 0.1 << "balanced_commercial";
        // Marine, milk and birdfood equal the row above. The hydrolysate, yeast and higher soluble
        // shares turn the result from balanced to high attraction.
        QTest::addRow("high attraction") << "boilie" << 0.2 << 0.2 << 0.1 << 0.08 << 0.03 << 0.0 << 0.15 << "high_attraction";
        // Marine and milk are 0.25 each, so their sum of 0.5 is what detect() passes on as the
        // combined share.
        QTest::addRow("high protein foodbait") << "boilie" << 0.25 << 0.25 << 0.05 << 0.0 << 0.0 << 0.0 << 0.0 << "high_protein_foodbait";
        QTest::addRow("nut seed") << "boilie" << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.25 << 0.0 << "nut_seed_mix";
        QTest::addRow("nothing stands out") << "boilie" << 0.1 << 0.1 << 0.0 << 0.0 << 0.0 << 0.1 << 0.0 << "balanced_commercial";
    }

    void detect()
    {
        QFETCH(QString, baitType);
        QFETCH(double, marine);
        QFETCH(double, milk);
        QFETCH(double, birdfood);
        QFETCH(double, hydrolysate);
        QFETCH(double, yeast);
        QFETCH(double, oil);
        QFETCH(double, soluble);
        // The combined share has no column and is computed here, between yeast and oil. All the
        // shares are doubles, so the compiler would not notice two swapped arguments.
        QTEST(RecipeStyle::detectStyleId(baitTypeFromText(baitType), marine, milk, birdfood, hydrolysate, yeast, marine + milk, oil, soluble),
              "style");
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addRow("nut seed") << RecipeStyle::nutSeedMixId() << "Nut / Seed Mix";
        QTest::addRow("soluble stick") << RecipeStyle::solubleStickMixId() << "Soluble Stick Mix";
        QTest::addRow("popup") << RecipeStyle::popupMixId() << "Popup Mix";
        // Ids are matched with their exact case, and an id that is not matched comes back as it
        // was given, not as an empty name.
        QTest::addRow("wrong case unchanged") << "Popup_Mix" << "Popup_Mix";
        QTest::addRow("unknown unchanged") << "custom" << "custom";
    }

    void displayNames()
    {
        QFETCH(QString, id);
        QTEST(RecipeStyle::displayName(id), "name");
    }
};

QTEST_GUILESS_MAIN(TestRecipeStyle)
#include "TestRecipeStyle.moc"
