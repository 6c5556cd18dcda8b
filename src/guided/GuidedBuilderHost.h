#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedLabCreation.h"

#include <QSet>
#include <QString>

/*
 * What the guided builder dialog needs of the recipes tab: the session's
 * effective catalog (with its revision), what is in stock, the egg liquid setting and the two
 * ways a recipe joins the Recipe Lab. The dialog keeps no copy of any of it;
 * tests drive the dialog through a small fake.
 */
class GuidedBuilderHost
{
public:
    virtual ~GuidedBuilderHost() = default;

    /** The effective catalog of this moment; may be empty. */
    virtual GuidedCatalog guidedCatalog() const = 0;
    /** Revision of that catalog (0: not versioned). */
    virtual quint64 guidedCatalogRevision() const = 0;
    /** Lookup keys of the inventory rows holding stock. */
    virtual QSet<QString> guidedInStockIds() const = 0;
    /** ml of liquid per fresh egg from the settings. */
    virtual double guidedEggLiquidMl() const = 0;
    /** Adds a guided recipe to the Recipe Lab and selects it; false when nothing was created. */
    virtual bool createGuidedLabRecipe(const GuidedCreationRequest &request) = 0;
    /** Adds a blank free-experiment recipe to the Recipe Lab and selects it; false when nothing was created. */
    virtual bool createFreeExperimentLabRecipe(const QString &name, int type, const QString &usagePurpose) = 0;
};
