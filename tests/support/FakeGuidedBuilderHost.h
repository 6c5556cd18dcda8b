#pragma once

#include "guided/GuidedBuilderHost.h"

#include <QList>

#include <tuple>

/**
 * What the guided builder asks of the recipes tab, over a catalog the test
 * owns: nothing in stock, 55 ml per egg, and every creation recorded instead
 * of made.
 */
class FakeGuidedBuilderHost : public GuidedBuilderHost
{
public:
    const IngredientCatalog *ingredients = nullptr;
    /** 0: the catalog is not versioned, so nothing computed from it may be remembered. */
    quint64 revision = 0;
    QList<GuidedCreationRequest> guidedCalls;
    QList<std::tuple<QString, int, QString>> freeCalls;
    /** The session's interface language the builder names ingredients in. */
    DisplayLanguage language;

    GuidedCatalog guidedCatalog() const override
    {
        GuidedCatalog catalog = GuidedCatalog::of(ingredients, revision);
        catalog.language = language;
        return catalog;
    }
    quint64 guidedCatalogRevision() const override { return revision; }
    QSet<QString> guidedInStockIds() const override { return {}; }
    double guidedEggLiquidMl() const override { return 55.0; }
    bool createGuidedLabRecipe(const GuidedCreationRequest &request) override
    {
        guidedCalls.append(request);
        return true;
    }
    bool createFreeExperimentLabRecipe(const QString &name, int type, const QString &purpose) override
    {
        freeCalls.append({name, type, purpose});
        return true;
    }
};
