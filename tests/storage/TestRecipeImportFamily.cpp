/*
 * Checks how a recipe read from an exchange file becomes a recipe family: which name it gets,
 * which type its type word stands for, and what its first version holds. The small tests each pin
 * one rule through a data table, and the last one follows a filled import result through
 * familyFromImport and looks at the outcome. Everything happens in memory, so the inputs are
 * import results built by hand and not files.
 */
#include "core/RecipeFamily.h"
#include "storage/RecipeExchangeImport.h"
#include "storage/RecipeImportFamily.h"

#include <QTest>

using namespace RecipeImportFamily;

namespace {

// Sets nothing but the name; the other members keep their defaults, so these tests can only show
// how existing names affect the result.
QList<RecipeFamily> familiesNamed(const QStringList &names)
{
    QList<RecipeFamily> families;
    for (const QString &name : names) {
        RecipeFamily family;
        family.familyName = name;
        families << family;
    }
    return families;
}

} // namespace

class TestRecipeImportFamily : public QObject
{
    Q_OBJECT

private slots:
    // The wanted name is "Fish Mix" in each row; only the families that already exist differ.
    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected");
        QTest::addRow("free name") << QStringList{QStringLiteral("Other")} << QStringLiteral("Fish Mix");
        // Names are compared without regard to case, but the result keeps the spelling of the
        // incoming name.
        QTest::addRow("taken in another case") << QStringList{QStringLiteral("fish mix")}
                                               << QStringLiteral("Fish Mix (Imported)");
        QTest::addRow("imported taken too")
            << QStringList{QStringLiteral("fish mix"), QStringLiteral("Fish Mix (Imported)")}
            << QStringLiteral("Fish Mix (Imported 2)");
        // The suffixed candidates are compared without case too: "FISH MIX (IMPORTED)" blocks the
        // first one, "(Imported 2)" is taken, so the search ends at 3.
        QTest::addRow("imported 2 taken too")
            << QStringList{QStringLiteral("Fish Mix"), QStringLiteral("FISH MIX (IMPORTED)"),
                           QStringLiteral("Fish Mix (Imported 2)")}
            << QStringLiteral("Fish Mix (Imported 3)");
        // The first free number wins, not the highest plus one: 3 is taken but 2 is not, so 2 is
        // used.
        QTest::addRow("gap is reused")
            << QStringList{QStringLiteral("Fish Mix"), QStringLiteral("Fish Mix (Imported)"),
                           QStringLiteral("Fish Mix (Imported 3)")}
            << QStringLiteral("Fish Mix (Imported 2)");
    }

    void uniqueName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        QCOMPARE(makeUniqueImportedFamilyName(QStringLiteral("Fish Mix"), familiesNamed(existing)), expected);
    }

    void typeFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addRow("wafter") << QStringLiteral("wafter") << int(RecipeType::Wafter);
        QTest::addRow("popup") << QStringLiteral("popup") << int(RecipeType::Popup);
        QTest::addRow("capital Popup") << QStringLiteral("Popup") << int(RecipeType::Popup);
        QTest::addRow("leading blank") << QStringLiteral(" popup") << int(RecipeType::Popup);
        QTest::addRow("pop-up spelling") << QStringLiteral("pop-up") << int(RecipeType::Popup);
        // An unknown word is no error; it falls back to the boilie type, and so does an empty
        // text.
        QTest::addRow("unknown word is a boilie") << QStringLiteral("hookbait") << int(RecipeType::Boilie);
        QTest::addRow("empty") << QString() << int(RecipeType::Boilie);
    }

    void typeFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(int(recipeTypeFromText(text)), type);
    }

    void usagePurposeOfImport_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("expected");
        // The type decides first: a wafter loses its purpose even though "Hookbait" is a label
        // that a boilie keeps.
        QTest::addRow("wafter drops it") << QStringLiteral("wafter") << QStringLiteral("Hookbait") << QString();
        QTest::addRow("boilie keeps Hookbait") << QStringLiteral("boilie") << QStringLiteral(" Hookbait ")
                                               << QStringLiteral("Hookbait");
        // Unlike the type word, the purpose label must match in case; only blanks around it are
        // forgiven.
        QTest::addRow("boilie drops lower case") << QStringLiteral("boilie") << QStringLiteral("hookbait")
                                                 << QString();
    }

    void usagePurposeOfImport()
    {
        QFETCH(QString, type);
        QFETCH(QString, purpose);
        QFETCH(QString, expected);
        RecipeImportResult imported;
        imported.ok = true;
        imported.name = QStringLiteral("Fish Mix");
        imported.type = type;
        imported.usagePurpose = purpose;
        const RecipeFamily family = familyFromImport(imported, {}, QDateTime::currentDateTimeUtc());
        // QCOMPARE leaves the test on a mismatch, so first() below is not reached with an empty
        // list.
        QCOMPARE(family.versions.size(), 1);
        QCOMPARE(family.versions.first().usagePurpose, expected);
    }

    void importedVersionCarriesTheFile()
    {
        RecipeImportResult imported;
        imported.ok = true;
        imported.name = QStringLiteral("Fish Mix");
        imported.type = QStringLiteral("popup");
        imported.version = 4;
        imported.eggsPerKg = 6.0;
        imported.notes = QStringLiteral("Roll small.");
        imported.referenceProfileSelection.profileId = QStringLiteral("popup");
        RecipeLine line;
        line.name = QStringLiteral("Cork dust");
        line.gramsPerKg = 200.0;
        imported.lines = {line};
        // A fixed UTC time lets createdAt be compared exactly.
        const QDateTime now = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);

        // The existing name differs only in case, which forces the rename checked next.
        const RecipeFamily family = familyFromImport(imported, familiesNamed({QStringLiteral("FISH MIX")}), now);
        QCOMPARE(family.familyName, QStringLiteral("Fish Mix (Imported)"));
        QCOMPARE(family.type, RecipeType::Popup);
        QVERIFY(!family.familyId.isEmpty());
        const RecipeVersion &version = family.versions.first();
        // The version follows the renamed family, not the name in the file.
        QCOMPARE(version.name, family.familyName);
        // The number from the file is kept; numbering does not restart at 1.
        QCOMPARE(version.versionNumber, 4);
        QCOMPARE(version.createdAt, now);
        QCOMPARE(version.versionNote, QStringLiteral("Imported from file"));
        QVERIFY(version.isActive);
        QVERIFY(!version.versionId.isEmpty());
        QCOMPARE(version.notes, QStringLiteral("Roll small."));
        QCOMPARE(version.items.size(), 1);
        // The import above gave only a profile id; the conversion marks the selection as imported
        // and active.
        QCOMPARE(version.referenceProfileSelection.source, ReferenceSelectionSource::Imported);
        QCOMPARE(version.referenceProfileSelection.status, ReferenceSelectionStatus::Active);
        // No stored egg source: inferred, and marked as not stored.
        QVERIFY(!version.eggSourceModeSet);
        QVERIFY(!version.eggSourceExplicitlySelected);
        QCOMPARE(version.massAccountingMode, MassAccountingMode::LegacyUnified);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRecipeImportFamily)
#include "TestRecipeImportFamily.moc"
