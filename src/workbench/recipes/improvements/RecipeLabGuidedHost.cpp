/*
 * Serves the guided builder with the catalog, stock and egg setting of the recipe workbench, and
 * turns its finished requests into Recipe Lab families. Both ways of creating one refuse a blank
 * name, build a family with a single version, fill that version in place and pass the family to
 * `addLabFamily`. That stores it together with its ingredient counts and emits the outcome, so the
 * true returned to the builder says the request was taken up, while the signal says whether the
 * write landed.
 */
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"

#include "core/AppSettings.h"
#include "platform/Clock.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"

RecipeLabGuidedHost::RecipeLabGuidedHost(RecipeWorkbench &workbench, QObject *parent)
    : QObject(parent)
    , m_workbench(workbench)
{
}

RecipeLabGuidedHost::~RecipeLabGuidedHost() = default;

std::unique_ptr<GuidedBuilderWorkbench> RecipeLabGuidedHost::newBuilder()
{
    return std::make_unique<GuidedBuilderWorkbench>(*this);
}

RecipeFamily RecipeLabGuidedHost::newLabFamily(const QString &name, RecipeType type) const
{
    RecipeFamily family;
    family.familyName = name;
    family.type = type;
    // Has to agree with the `isActive` flag set below: the only version sits at index 0.
    family.activeVersionIndex = 0;

    RecipeVersion version;
    version.versionNumber = 1;
    version.createdAt = Clock::instance().currentUtc();
    // Stored in the program's own words, shown in the interface language (`versionNoteText`).
    version.versionNote = QStringLiteral("Initial lab version");
    version.isActive = true;
    version.name = name;
    version.mlPerEgg = m_workbench.settings().eggLiquidMl;
    // An empty version has no line that could lack a price.
    version.costComplete = true;
    // Stamped like a new My Recipes version: a later price change of its lines is then
    // named against the prices it started from.
    m_workbench.inventoryLink().stampSnapshot(version);
    // The list takes a copy, so the stamp and every other field must be set before this.
    family.versions.append(version);

    // Comes after the append, so the version is already in the family when the ids are checked.
    family.ensureValidIds();
    return family;
}

GuidedCatalog RecipeLabGuidedHost::guidedCatalog() const
{
    GuidedCatalog catalog = GuidedCatalog::of(m_workbench.catalog(), m_workbench.catalogRevision());
    catalog.language = m_workbench.displayLanguage();
    return catalog;
}

quint64 RecipeLabGuidedHost::guidedCatalogRevision() const
{
    return m_workbench.catalogRevision();
}

// One stocked row is enough: rows of 0 and 250 under the same key put that key in the set once,
// while a key whose rows are all at zero or below stays out.
QSet<QString> RecipeLabGuidedHost::guidedInStockIds() const
{
    QSet<QString> ids;
    for (const InventoryIngredientRow &row : m_workbench.inventoryRows()) {
        if (row.quantity <= 0.0)
            continue;
        if (const QString key = ingredientLookupKey(row); !key.isEmpty())
            ids.insert(key);
    }
    return ids;
}

double RecipeLabGuidedHost::guidedEggLiquidMl() const
{
    return m_workbench.settings().eggLiquidMl;
}

bool RecipeLabGuidedHost::createGuidedLabRecipe(const GuidedCreationRequest &request)
{
    if (request.name.trimmed().isEmpty())
        return false;
    RecipeFamily family = newLabFamily(request.name.trimmed(), baitTypeFromInt(request.type));
    // `first()` gives a reference into the family, so the lines are filled straight into what is
    // added next.
    guidedFillLabVersion(request, guidedCatalog(), family.versions.first(), true);
    addLabFamily(family, IngredientUsageSource::GuidedLabRecipe);
    return true;
}

bool RecipeLabGuidedHost::createFreeExperimentLabRecipe(const QString &name, int type, const QString &usagePurpose)
{
    if (name.trimmed().isEmpty())
        return false;
    RecipeFamily family = newLabFamily(name.trimmed(), baitTypeFromInt(type));
    guidedFillFreeExperimentVersion(family.versions.first(), name, type, usagePurpose);
    addLabFamily(family, IngredientUsageSource::GuidedLabRecipe);
    return true;
}

void RecipeLabGuidedHost::addLabFamily(const RecipeFamily &family, IngredientUsageSource source)
{
    // The callback both adds the family and returns the ids to count, so the two belong to one
    // write. An ingredient on two lines is listed twice, and lines without an id are left out.
    const OperationStatus written = m_workbench.writeWithIngredientUses(tr("Create Lab Recipe"), source, [&] {
        m_workbench.stamps().addFamily(RecipeWorkspace::RecipeLab, family);
        QStringList ids;
        for (const RecipeLine &line : std::as_const(family.versions.first().items)) {
            if (!line.ingredientId.trimmed().isEmpty())
                ids.append(line.ingredientId);
        }
        return ids;
    });
    // Emitted after a failed write as well, so a receiver has to read the status before treating
    // the family as saved.
    emit labFamilyAdded(written);
}
