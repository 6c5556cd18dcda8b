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
    const QString csv = QFileInfo(dataDir).absolutePath() + QLatin1Char('/') + QFileInfo(dataDir).fileName()
                        + QStringLiteral("_builtin.csv");
    CatalogFixtures::writeCsv(csv, rows);
    // Without the showcase recipes a first start stocks nothing: the inventory starts empty.
    QDir().mkpath(dataDir);
    CatalogFixtures::writeBytes(dataDir + QStringLiteral("/settings.json"),
                                R"({"schemaVersion": 1, "settings": {"showPrebuiltRecipes": false}})");
    auto session = std::make_unique<AppSession>();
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

} // namespace CatalogSessionFixture
