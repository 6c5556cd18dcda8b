#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedLabCreation.h"

#include <QString>

/*
 * What the guided builder dialog needs of the recipes tab: the session's
 * effective catalog (with its revision), the egg liquid setting and the two
 * ways a recipe joins the Recipe Lab. The dialog keeps no copy of any of it;
 * tests drive the dialog through a small fake.
 */
class GuidedBuilderHost
{
public:
    virtual ~GuidedBuilderHost() = default;

    /** The effective catalog of this moment; may be empty. */
    virtual GuidedCatalog guidedCatalog() const = 0;
    /** ml of liquid per fresh egg from the settings. */
    virtual double guidedEggLiquidMl() const = 0;
    /** Adds a guided recipe to the Recipe Lab and selects it; false when nothing was created. */
    virtual bool createGuidedLabRecipe(const GuidedCreationRequest &request) = 0;
    /** Adds a blank free-experiment recipe to the Recipe Lab and selects it; false when nothing was created. */
    virtual bool createFreeExperimentLabRecipe(const QString &name, int type, const QString &usagePurpose) = 0;
};
