#pragma once

#include "core/RecipeFamily.h"
#include "guided/GuidedBuilderHost.h"
#include "platform/OperationStatus.h"
#include "workbench/recipes/inventory/IngredientUsageSource.h"

#include <QObject>

#include <memory>

class GuidedBuilderWorkbench;
class RecipeWorkbench;

/**
 * The guided builder's view of the recipe workbench: the session's catalog,
 * its stock and egg setting, and the two ways a recipe joins the Recipe Lab.
 * A created family goes into the Lab stamped, as every new version is, and
 * `labFamilyAdded` tells the tab to show it; the builder itself is made here,
 * fresh for each opening, so the dialog only renders it. Owned by the
 * workbench it stands on. GUI thread only.
 */
class RecipeLabGuidedHost : public QObject, public GuidedBuilderHost
{
    Q_OBJECT

public:
    /** Over `workbench` (not owned, must outlive the host). */
    explicit RecipeLabGuidedHost(RecipeWorkbench &workbench, QObject *parent = nullptr);
    ~RecipeLabGuidedHost() override;

    /** A builder on its first step with nothing chosen, over this host; the caller owns it. */
    std::unique_ptr<GuidedBuilderWorkbench> newBuilder();
    /**
     * A new family of one active, empty version named `name` (the program's note
     * "Initial lab version"), with the settings' egg liquid and stamped against
     * the current stock. Not added anywhere.
     */
    RecipeFamily newLabFamily(const QString &name, RecipeType type) const;

    GuidedCatalog guidedCatalog() const override;
    quint64 guidedCatalogRevision() const override;
    QSet<QString> guidedInStockIds() const override;
    double guidedEggLiquidMl() const override;
    bool createGuidedLabRecipe(const GuidedCreationRequest &request) override;
    bool createFreeExperimentLabRecipe(const QString &name, int type, const QString &usagePurpose) override;

signals:
    /**
     * A family was appended to the Recipe Lab's list and written with its
     * ingredients' counts as one change; `written` says whether that landed.
     */
    void labFamilyAdded(const OperationStatus &written);

private:
    /** Adds `family` to the Lab and counts its lines' ingredients, written as one change, then says so. */
    void addLabFamily(const RecipeFamily &family, IngredientUsageSource source);

    RecipeWorkbench &m_workbench;
};
