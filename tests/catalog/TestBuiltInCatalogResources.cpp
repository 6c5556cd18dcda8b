/*
 * Reads the catalog table once into raw cells and uses them as the yardstick for the product's CSV
 * parser and for the English names. initTestCase() fills m_header and m_rows, and the tests after
 * it only read them. Row, unit and profile totals are fixed numbers, so a change to the table's
 * rows has to be matched here.
 */
#include "catalog/IngredientAmino.h"
#include "catalog/IngredientNameLocalizer.h"
#include "platform/InstallDataPath.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "core/CsvText.h"
#include "support/FixturePaths.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

/**
 * The built-in catalog table, the English names and the placeholder picture are
 * compiled into the program; these checks read them from the resources with the
 * product's own readers, so a missing resource entry or a format slip shows here.
 */
class TestBuiltInCatalogResources : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void catalogRowsHaveEveryColumn();
    void catalogStatesMatchUnits();
    void productParserAcceptsEveryRow();
    void englishNamesCoverEveryCatalogId();
    void placeholderPictureLoads();

private:
    QStringList m_header;
    QList<QStringList> m_rows;
};

void TestBuiltInCatalogResources::initTestCase()
{
    // Categories resolve against the registry file shipped beside the program.
    setInstallDataDirOverride(TestPaths::buildDataDir());
    QFile f(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
    QVERIFY2(f.open(QIODevice::ReadOnly), "catalog table is not compiled in");
    // Lines are separated before cells, so a quoted cell in the table must not contain a line
    // break.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // The first line that is not blank is the header; the others are data.
        if (m_header.isEmpty())
            m_header = splitCsvLine(line);
        else
            m_rows.append(splitCsvLine(line));
    }
}

void TestBuiltInCatalogResources::catalogRowsHaveEveryColumn()
{
    // The tests below address cells by position (0 id, 1 name, 3 state, 4 unit), so the number and
    // order of columns matter.
    QCOMPARE(m_header.size(), 46);
    QCOMPARE(m_header.first(), QStringLiteral("id"));
    QCOMPARE(m_header.at(22), QStringLiteral("dryEggPowderPercent"));
    QCOMPARE(m_header.last(), QStringLiteral("nutrition_source"));
    QCOMPARE(m_rows.size(), 518);
    QSet<QString> ids;
    for (const QStringList &row : m_rows) {
        // value(0) yields an empty string for a row without cells, where at(0) would assert.
        QVERIFY2(row.size() == m_header.size(), qPrintable(row.value(0)));
        ids.insert(row.at(0));
    }
    // Duplicate ids collapse in the set, so equal sizes mean that each id occurs once.
    QCOMPARE(ids.size(), m_rows.size());
    QCOMPARE(m_rows.first().at(0), QStringLiteral("acesulfame_k"));
    QCOMPARE(m_rows.last().at(0), QStringLiteral("shore_crab_extract_7419"));
}

// Only two pairs are allowed, dry with g and liquid with ml. The totals 361 and 157 add up to the
// 518 rows.
void TestBuiltInCatalogResources::catalogStatesMatchUnits()
{
    int dry = 0;
    int liquid = 0;
    for (const QStringList &row : m_rows) {
        const QString state = row.at(3);
        const QString unit = row.at(4);
        if (state == QLatin1String("dry") && unit == QLatin1String("g"))
            ++dry;
        else if (state == QLatin1String("liquid") && unit == QLatin1String("ml"))
            ++liquid;
        else
            QFAIL(qPrintable(QStringLiteral("%1: state %2 with unit %3").arg(row.at(0), state, unit)));
    }
    QCOMPARE(dry, 361);
    QCOMPARE(liquid, 157);
}

void TestBuiltInCatalogResources::productParserAcceptsEveryRow()
{
    IngredientCatalog catalog;
    ClassifiedCatalogParseLog log;
    QVERIFY(importClassifiedCatalogCsv(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), &catalog, &log));
    QVERIFY2(log.errors.isEmpty(), qPrintable(log.errors.join(QLatin1Char('\n'))));
    // A row the parser skipped without reporting an error would show in this count.
    QCOMPARE(catalog.size(), m_rows.size());

    int withProfile = 0;
    for (const Ingredient &ingredient : catalog) {
        QVERIFY2(!ingredient.categoryUnresolved, qPrintable(ingredient.id + QLatin1Char(' ') + ingredient.category));
        // The table's state column knows only dry and liquid, so a flavour is recognised by its
        // category. That test comes first, or a flavour in ml would be expected as a liquid.
        const bool flavour = ingredient.category == QLatin1String("Flavour");
        QCOMPARE(ingredient.form, flavour ? RecipeLineType::Flavour : ingredient.unit == QLatin1String("ml") ? RecipeLineType::Liquid : RecipeLineType::Dry);
        QVERIFY2(!ingredient.nutritionSource.isEmpty(), qPrintable(ingredient.id));
        // Ingredients without a usable profile are passed over; the fixed total after the loop
        // keeps the checks below from being skipped unnoticed.
        if (!IngredientAmino::isUsableProfile(ingredient.aminoProfile))
            continue;
        ++withProfile;
        // Built-in profiles are estimates with a known source, never lab data.
        QVERIFY2(ingredient.hasEstimatedAminoProfile && !ingredient.hasMeasuredAminoProfile, qPrintable(ingredient.id));
        QVERIFY2(IngredientAmino::sourceTypeOf(ingredient) != AminoSourceType::Unknown, qPrintable(ingredient.id));
    }
    QCOMPARE(withProfile, 124);
}

void TestBuiltInCatalogResources::englishNamesCoverEveryCatalogId()
{
    IngredientTranslationTable table;
    QVERIFY(IngredientNameLocalizer::loadTranslationFile(table, QStringLiteral(":/data/translations_en.json")));
    // Catches names left over for ids that the table lacks, which the loop below would not notice.
    QCOMPARE(table.size(), m_rows.size());
    for (const QStringList &row : m_rows) {
        // The translation table is keyed by normalised ids, so the raw id has to go through the
        // same function.
        const QString key = IngredientNameLocalizer::normalizeKey(row.at(0));
        QVERIFY2(table.contains(key), qPrintable(key));
        // The English name exists both in the table's second column and in the translations, and
        // the two must stay identical.
        QCOMPARE(table.value(key).name, row.at(1).trimmed());
        QVERIFY2(!table.value(key).description.trimmed().isEmpty(), qPrintable(key));
    }
}

void TestBuiltInCatalogResources::placeholderPictureLoads()
{
    // A null image means that the resource is absent or cannot be decoded.
    const QImage image(QStringLiteral(":/images/placeholder_ingredient.png"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(128, 128));
}

// QImage works without a GUI application, so the core one is enough even for the picture test.
QTEST_GUILESS_MAIN(TestBuiltInCatalogResources)
#include "TestBuiltInCatalogResources.moc"
