/*
 * Reads the built-in ingredient catalog once, then runs the identity lookups over the real rows
 * instead of samples. The catalog list and the set of canonical keys are filled in initTestCase
 * and just read afterwards. Because the data is checked as shipped, a new row or alias can make
 * these tests fail without any change to the code.
 */
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "catalog/IngredientKeyIndex.h"
#include "analysis/catalogprep/IngredientResolution.h"
#include "catalog/IngredientIntelligenceDb.h"
#include "core/Ingredient.h"
#include "core/Vocabulary.h"
#include "support/FixturePaths.h"

#include <QFile>
#include <QTextStream>
#include <QtTest>

// The identity tables and the shipped data must agree: an alias may only rename an
// id that no catalog row carries, and only to a row that exists.
class TestIdentityBuiltInData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aliasTablesRenameOnlyLegacyIds();
    void everyRowResolvesToItself();
    void everyRowFindsItsOwnIntelligence();

private:
    // Row order is significant: the key index and the resolver report positions in this list.
    QList<Ingredient> m_catalog;
    // Holds canonical keys, not raw ids, so whatever is looked up here has to be in canonical
    // form.
    QSet<QString> m_idKeys;
};

namespace {

// Splits one CSV line, with quoted fields and doubled quotes. For example, a,"b ""c"", d", gives
// three fields: a, then b "c", d, then an empty one. The quote state starts fresh on each call, so
// a record has to fit on one line.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            // This test has to come before the one for a closing quote, or the first half of a
            // doubled quote would end the field.
            if (c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                field.append('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    // The last field has no comma after it, so it is stored here. An empty line therefore yields
    // one empty field, not none.
    fields.append(field);
    return fields;
}

} // namespace

// QtTest calls this slot by name before the others, and a failure here keeps them from running on
// an empty catalog.
void TestIdentityBuiltInData::initTestCase()
{
    QFile file(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), "the built-in catalog is not compiled in");
    QTextStream in(&file);
    in.readLine(); // header
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = csvFields(line);
        QVERIFY2(f.size() > 4, qPrintable(line));
        Ingredient row;
        row.id = f.at(0).trimmed().toLower();
        row.name = f.at(1);
        const QString category = f.at(2).toLower();
        // The category is tested before the form column, so a flavour that is also a liquid
        // becomes Flavour. The order matters because the form is later passed to the resolver.
        if (category.contains("flavour") || category.contains("flavor") || category.contains("aroma"))
            row.form = RecipeLineType::Flavour;
        else if (f.at(3).toLower().contains("liquid"))
            row.form = RecipeLineType::Liquid;
        else
            row.form = RecipeLineType::Dry;
        m_idKeys.insert(canonicalIngredientKey(row.id));
        m_catalog.append(row);
    }
    // Guards against a truncated file, with which the loops below would pass after checking almost
    // nothing.
    QVERIFY(m_catalog.size() > 100);
}

void TestIdentityBuiltInData::aliasTablesRenameOnlyLegacyIds()
{
    // The loop takes pointers to the tables to avoid copying them. Alias targets are compared as
    // written with canonical keys, so they have to be spelled in canonical form.
    for (const auto *table : {&preferredIngredientIdAliases(), &provenIngredientAliases()}) {
        for (auto it = table->cbegin(); it != table->cend(); ++it) {
            QVERIFY2(!m_idKeys.contains(it.key()), qPrintable(it.key() + " is a catalog row"));
            QVERIFY2(m_idKeys.contains(it.value()), qPrintable(it.value() + " is not a catalog row"));
        }
    }
    QVERIFY(m_idKeys.contains(QString::fromLatin1(IngredientIdentity::kPopupBaseMixId)));
}

void TestIdentityBuiltInData::everyRowResolvesToItself()
{
    const IngredientKeyIndex index(m_catalog);
    for (int i = 0; i < m_catalog.size(); ++i) {
        const Ingredient &row = m_catalog.at(i);
        const IngredientResolution r = IngredientIdentity::resolve(row.id, row.name, row.form,
                                                                   m_catalog, index);
        // The index is compared along with the kind, so an exact match on some other row also
        // fails.
        QVERIFY2(r.kind == IngredientResolutionKind::EXACT_CANONICAL_ID && r.catalogIndex == i,
                 qPrintable(row.id + " -> " + r.kindName + " " + r.ingredientId));
        // The candidate keys of a row start with its own id, never another row's.
        QCOMPARE(index.rowKeys(i).constFirst(), canonicalIngredientKey(row.id));
    }
}

void TestIdentityBuiltInData::everyRowFindsItsOwnIntelligence()
{
    IngredientIntelligenceDb db;
    QVERIFY2(db.loadFile(TestPaths::buildDataFile(QStringLiteral("ingredient_intelligence.json"))),
             "no ingredient intelligence file beside the executable");
    int checked = 0;
    for (const Ingredient &row : std::as_const(m_catalog)) {
        const QString ownKey = canonicalIngredientKey(row.id);
        // Rows without a record are allowed and skipped; the counter at the end makes sure that
        // the loop compared at least one row.
        if (!db.contains(ownKey))
            continue;
        // A row with a record of its own must get that record, never another row's.
        const IngredientIntelligenceEntry hit = IngredientIdentity::lookupIntelligence(&db.map(),
                                                                                     row.id, row.name);
        QVERIFY2(hit.key == ownKey, qPrintable(row.id + " found " + hit.key));
        ++checked;
    }
    QVERIFY(checked > 0);
}

QTEST_GUILESS_MAIN(TestIdentityBuiltInData)
#include "TestIdentityBuiltInData.moc"
