/*
 * Starts AppSession objects over a test's folder and builds the commit requests that go with them.
 * loadedSession prepares the settings file and hands over to restartedSession, which writes the
 * catalog table, points a new session at the folder and the table, and runs loadAll; a test that
 * calls restartedSession directly keeps the settings the folder already holds. lockedBatchRequest
 * turns catalog ids into positions through indexOf, so a request is tied to the session it was
 * built from.
 */
#include "CatalogSessionFixture.h"

#include "session/AppSession.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>
#include <utility>

namespace CatalogSessionFixture {

QList<CatalogFixtures::CsvRow> builtInRows()
{
    using CatalogFixtures::row;
    QList<CatalogFixtures::CsvRow> rows;
    rows << row(QStringLiteral("fishmeal"), QStringLiteral("Fish Meal"));
    rows << row(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"));
    auto whey = row(QStringLiteral("whey_protein"), QStringLiteral("Whey Protein"));
    whey.category = QStringLiteral("Milk Protein");
    rows << whey;
    for (const auto &[id, name, category] :
         {std::tuple{"fish_oil", "Fish Oil", "Oil"}, std::tuple{"salmon_oil", "Salmon Oil", "Oil"},
          std::tuple{"molasses", "Molasses", "Liquid Food"}}) {
        auto liquid = row(QString::fromLatin1(id), QString::fromLatin1(name));
        liquid.category = QString::fromLatin1(category);
        liquid.state = QStringLiteral("liquid");
        liquid.tags = QStringLiteral("liquid");
        rows << liquid;
    }
    for (const auto &[id, name] :
         {std::pair{"scopex", "Scopex"}, std::pair{"strawberry_flavour", "Strawberry Flavour"}}) {
        auto flavour = row(QString::fromLatin1(id), QString::fromLatin1(name));
        flavour.category = QStringLiteral("Flavour");
        flavour.state = QStringLiteral("flavour");
        flavour.tags = QStringLiteral("flavour");
        rows << flavour;
    }
    return rows;
}

std::unique_ptr<AppSession> loadedSession(const QString &dataDir, const QList<CatalogFixtures::CsvRow> &rows)
{
    // Without the showcase recipes a first start stocks nothing: the inventory starts empty.
    QDir().mkpath(dataDir);
    // Must be on disk before restartedSession runs loadAll; it overwrites a settings file the
    // folder already has.
    CatalogFixtures::writeBytes(dataDir + QStringLiteral("/settings.json"),
                                R"({"schemaVersion": 1, "settings": {"showPrebuiltRecipes": false}})");
    return restartedSession(dataDir, rows);
}

std::unique_ptr<AppSession> restartedSession(const QString &dataDir, const QList<CatalogFixtures::CsvRow> &rows)
{
    // The folder's own name is part of the file name, so two data folders under one parent do not
    // share a table: /tmp/t/data gets /tmp/t/data_builtin.csv.
    const QString csv = QFileInfo(dataDir).absolutePath() + QLatin1Char('/') + QFileInfo(dataDir).fileName()
                        + QStringLiteral("_builtin.csv");
    CatalogFixtures::writeCsv(csv, rows);
    QDir().mkpath(dataDir);
    auto session = std::make_unique<AppSession>();
    // Both paths have to be set before loadAll, which does the reading.
    session->setDataDirectory(dataDir);
    session->setClassifiedCatalogPath(csv);
    session->loadAll();
    return session;
}

int indexOf(const AppSession &session, const QString &id)
{
    const IngredientCatalog &catalog = session.catalog();
    for (int i = 0; i < catalog.size(); ++i) {
        if (catalog.at(i).id == id)
            return i;
    }
    return -1;
}

// Every id must be in the session's catalog, since a -1 from indexOf would be used as a position
// below, and `grams` needs an entry for each id.
BatchCommitRequest lockedBatchRequest(const AppSession &session, const QStringList &ids, const QList<double> &grams,
                                      const QDateTime &nowUtc)
{
    BatchCommitRequest r;
    r.recipeName = QStringLiteral("Spring mix");
    for (const QString &id : ids)
        r.ingredientIndices.append(indexOf(session, id));
    r.amounts = grams;
    r.batchKg = 1.0;
    r.wetMixKg = 1.5;
    r.dryingProfile = QStringLiteral("Air dry (standard)");
    r.yieldFactor = 0.8;
    // Points into the session, which must therefore outlive the request.
    r.catalog = &session.catalog();
    r.nowUtc = nowUtc;
    r.today = nowUtc.date();
    RecipeVersionSnapshot entry;
    entry.name = r.recipeName;
    entry.versionNumber = 1;
    entry.isLocked = true;
    for (int i = 0; i < r.ingredientIndices.size(); ++i) {
        RecipeLine line;
        line.ingredientIndex = r.ingredientIndices.at(i);
        line.name = session.catalog().at(line.ingredientIndex).name;
        line.ingredientId = session.catalog().at(line.ingredientIndex).id;
        line.type = RecipeLineType::Dry;
        // With a batch of 1 kg the grams of a line are also its grams per kg: 300 g stays 300.
        // Another batchKg would need a division here.
        line.gramsPerKg = r.amounts.at(i);
        entry.items.append(line);
    }
    r.entry = entry;
    return r;
}

} // namespace CatalogSessionFixture
