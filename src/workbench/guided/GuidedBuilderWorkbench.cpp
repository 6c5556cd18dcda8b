/*
 * Keeps the choices of the guided recipe builder consistent with each other and turns them into
 * preview rows, a review and finally a recipe made by the host. A command stores its choice,
 * refreshes what depends on it and ends in finish, which tells the listeners. Choices that shape
 * the reference recipe go through applyReferenceSelection, which resets the category and layer
 * boxes before rebuilding the preview; lighter ones rebuild just the preview or the review. Flags
 * such as m_purposeChosenByUser and m_nameEditedByUser decide whether a later type or strategy
 * change may replace a value with its default.
 */
#include "workbench/guided/GuidedBuilderWorkbench.h"

#include "core/BaitType.h"
#include "guided/GuidedBuilderHost.h"
#include "guided/GuidedCandidateRunner.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedTexts.h"

namespace {

/** `wanted` when the list holds it; else what a combo shows after a refill (the first entry, or none). */
int pickedIndex(const QStringList &options, int wanted)
{
    // With three options, a wanted index of 5 or -1 gives 0; with no options the result is -1, for
    // which QStringList::value yields an empty string.
    if (wanted >= 0 && wanted < options.size())
        return wanted;
    return options.isEmpty() ? -1 : 0;
}

} // namespace

// The initialisers rely on the member order in the class: m_eggOptions is declared before m_egg,
// so the list is filled when its first index is picked. The two check lists take their length from
// the label lists, and later code indexes both by the same position.
GuidedBuilderWorkbench::GuidedBuilderWorkbench(GuidedBuilderHost &host, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_candidateRunner(new GuidedCandidateRunner(this))
    , m_eggOptions(guidedEggSystemOptions())
    , m_egg(m_eggOptions.isEmpty() ? -1 : 0)
    , m_budgetOptions(guidedBudgetOptions())
    , m_baseChecks(baseCategoryLabels().size(), false)
    , m_layerChecks(functionalLayerLabels().size(), false)
{
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_DIALOG_OPEN]";
    // Start sequence: every choice holds its first value before the first preview is built.
    fillStrategyOptions();
    // The strategy lists must be filled first, since the default name is built from primary(),
    // which is empty until then.
    m_name = guidedDefaultRecipeNameForStrategy(primary());
    fillPurposeOptions();
    updateCategoryVisibility();
    applyDefaultEggSystem();
    connect(m_candidateRunner, &GuidedCandidateRunner::resultReady, this, [this] {
        // A result can arrive after the user has switched to Free Experiment, where no suggestions
        // apply, so it is dropped. Otherwise this is the one refresh that passes true, because the
        // user may have ticked rows while the engine was running.
        if (m_free)
            return;
        refreshPreviewKeeping(true);
        emit changed();
    });
    applyReferenceSelection();
    qCDebug(lcGuided).noquote() << "[LAB_FREE_EXPERIMENT_MODE]" << "active=0";
}

GuidedBuilderWorkbench::~GuidedBuilderWorkbench() = default;

// --- fixed lists -------------------------------------------------------------

QList<GuidedBuilderOption> GuidedBuilderWorkbench::typeOptions()
{
    return {{baitTypeLabel(BaitType::Boilie), QString(), 0},
            {baitTypeLabel(BaitType::Popup), QString(), 2},
            {baitTypeLabel(BaitType::Wafter), QString(), 1}};
}

QList<GuidedBuilderOption> GuidedBuilderWorkbench::styleOptions()
{
    return {{GuidedText::tr("Marine / fishmeal heavy"), QStringLiteral("boilie_marine_fishmeal_feeding"), 0},
            {GuidedText::tr("Balanced commercial"), QStringLiteral("boilie_balanced_commercial_feeding"), 1},
            {GuidedText::tr("Sweet / creamy milk"), QStringLiteral("boilie_sweet_creamy_milk_feeding"), 2},
            {GuidedText::tr("Birdfood"), QStringLiteral("boilie_birdfood_feeding"), 3},
            {GuidedText::tr("Nut / seed"), QStringLiteral("boilie_nut_seed_feeding"), 4},
            {GuidedText::tr("Insect"), QStringLiteral("boilie_insect_feeding"), 5},
            {GuidedText::tr("Spicy"), QStringLiteral("boilie_spicy_feeding"), 6}};
}

QList<GuidedBuilderOption> GuidedBuilderWorkbench::preservationOptions()
{
    return {{GuidedText::tr("None"), QString(), 0},
            {GuidedText::tr("3 months shelf stable"), QString(), 1},
            {GuidedText::tr("6 months shelf stable"), QString(), 2},
            {GuidedText::tr("12+ months shelf stable"), QString(), 3}};
}

QList<GuidedBuilderOption> GuidedBuilderWorkbench::availabilityOptions()
{
    return {{GuidedText::tr("Use full Ingredient Catalog"), QStringLiteral("full_catalog"), 0},
            {GuidedText::tr("Prefer My Ingredients or stock"), QStringLiteral("prefer_owned"), 1},
            {GuidedText::tr("Use only My Ingredients or stock"), QStringLiteral("owned_only"), 2}};
}

QStringList GuidedBuilderWorkbench::baseCategoryLabels()
{
    // The order is part of the contract: categoryGroups refers to these 23 entries by position and
    // m_baseChecks stores one tick per position. Inserting a label in the middle means shifting
    // the group ranges as well.
    return {GuidedText::tr("Base / structure"), GuidedText::tr("Protein base"), GuidedText::tr("Binder / structure"),
            GuidedText::tr("Cereal / carrier"), GuidedText::tr("Birdfood"), GuidedText::tr("Milk protein"),
            GuidedText::tr("Fishmeal / marine meal"), GuidedText::tr("Nut / seed"), GuidedText::tr("Digestible bulk"),
            GuidedText::tr("Oil / energy support"),
            GuidedText::tr("Hardening binder"), GuidedText::tr("Low-leakage structure"),
            GuidedText::tr("Attractor carrier"), GuidedText::tr("Colour / visual support"),
            GuidedText::tr("Durability support"),
            GuidedText::tr("Pop-up base"), GuidedText::tr("Wafter base"), GuidedText::tr("Lightweight structure"),
            GuidedText::tr("Buoyancy support"), GuidedText::tr("Density balancing ingredient"),
            GuidedText::tr("Low-oil base"), GuidedText::tr("Soluble protein support"),
            GuidedText::tr("Digestible carrier")};
}

QList<GuidedCategoryGroup> GuidedBuilderWorkbench::categoryGroups()
{
    // Each group is a start and a count, and together they cover 0 to 22 without gaps. The third
    // one, 15 and 5, covers positions 15 to 19, from "Pop-up base" to "Density balancing
    // ingredient".
    return {{GuidedText::tr("General"), 0, 10, false},
            {GuidedText::tr("Hookbait"), 10, 5, false},
            {GuidedText::tr("Pop-up / Wafter"), 15, 5, true},
            {GuidedText::tr("Cold-water"), 20, 3, false}};
}

QStringList GuidedBuilderWorkbench::functionalLayerLabels()
{
    return {GuidedText::tr("Attraction"), GuidedText::tr("Digestibility"), GuidedText::tr("Protein boost"),
            GuidedText::tr("Solubility / leakage"), GuidedText::tr("Hardness / durability"),
            GuidedText::tr("Buoyancy / density"), GuidedText::tr("Oil / energy"),
            GuidedText::tr("Colour / visual signal"), GuidedText::tr("Flavour / sweetener"),
            GuidedText::tr("Cold-water activation"), GuidedText::tr("Warm-water food signal"),
            GuidedText::tr("Long-session food signal"), GuidedText::tr("Nuisance fish resistance"),
            GuidedText::tr("Crayfish / crab resistance"), GuidedText::tr("Premium competition signal"),
            GuidedText::tr("Low-cost formulation")};
}

// --- state -------------------------------------------------------------------

QString GuidedBuilderWorkbench::typeText() const
{
    // The search goes by value because list position and type differ: type 2 is the pop-up, but
    // the entry at position 2 is the wafter.
    for (const GuidedBuilderOption &option : typeOptions()) {
        if (option.value == m_type)
            return option.text;
    }
    return {};
}

QString GuidedBuilderWorkbench::styleId() const
{
    // m_style itself survives a change of type, so going back to boilie brings the earlier style
    // back. The empty id keeps it from influencing the reference of a wafter or pop-up.
    return m_type == 0 ? styleOptions().value(m_style).id : QString();
}

QString GuidedBuilderWorkbench::styleText() const
{
    return styleOptions().value(m_style).text;
}

QString GuidedBuilderWorkbench::preservationText() const
{
    return preservationOptions().value(m_preservation).text;
}

QString GuidedBuilderWorkbench::introText() const
{
    return m_free ? GuidedText::tr("Create a blank Lab recipe: choose name, type, and usage purpose. No guided "
                                   "suggestions are added.")
                  : GuidedText::tr("Build a new Lab recipe in four guided steps. Selections only seed the recipe; "
                                   "everything stays editable afterward.");
}

bool GuidedBuilderWorkbench::referenceBaseNotesVisible() const
{
    // Pages count from 0, so 1 and 2 are the second and third step. These cheap tests come before
    // currentPlan, which may have to resolve the plan against the catalog.
    if ((m_page != 1 && m_page != 2) || m_free || !m_starterAmounts)
        return false;
    const GuidedReferencePlan plan = currentPlan();
    return m_type >= 0 && m_type <= 2 && plan.valid && !plan.dryLines.isEmpty();
}

QStringList GuidedBuilderWorkbench::checkedBaseCategories() const
{
    QStringList checked;
    const QStringList labels = baseCategoryLabels();
    // Labels come out in list order, not in the order of ticking, and the double bound keeps the
    // loop inside both lists.
    for (qsizetype i = 0; i < labels.size() && i < m_baseChecks.size(); ++i) {
        if (m_baseChecks.at(i))
            checked.append(labels.at(i));
    }
    return checked;
}

QStringList GuidedBuilderWorkbench::checkedFunctionalLayers() const
{
    QStringList checked;
    const QStringList labels = functionalLayerLabels();
    for (qsizetype i = 0; i < labels.size() && i < m_layerChecks.size(); ++i) {
        if (m_layerChecks.at(i))
            checked.append(labels.at(i));
    }
    return checked;
}

GuidedReferencePlan GuidedBuilderWorkbench::currentPlan() const
{
    const GuidedCatalog catalog = m_host.guidedCatalog();
    if (catalog.isEmpty())
        return {};
    // One refresh asks for the plan several times; resolving it matches every alias against the catalog.
    const quint64 revision = m_host.guidedCatalogRevision();
    // The key holds the three inputs of the reference choice plus the catalog's revision, text
    // pointer and size. Anything else that comes to influence the plan has to join it, or a stale
    // plan would be returned.
    const QStringList key{QString::number(m_type), styleId(), purpose(), QString::number(revision),
                          QString::number(quintptr(catalog.texts.get())), QString::number(catalog.size())};
    // Revision 0 never reuses the stored plan, so with such a catalog each call resolves it again.
    // The store is mutable because this method is const.
    if (revision != 0 && key == m_planKey)
        return m_plan;
    m_plan = guidedResolveReferencePlan(guidedSelectReferenceStyle(m_type, styleId(), purpose()), catalog);
    m_planKey = key;
    return m_plan;
}

// --- option lists that follow the type -------------------------------------------

void GuidedBuilderWorkbench::fillPurposeOptions()
{
    // The text has to be read before the list is replaced, because purpose() looks m_purpose up in
    // the current list and the same index may mean something else in the new one.
    const QString remembered = purpose();
    m_purposeOptions = guidedUsagePurposeOptions(m_type);
    // Only a purpose the user picked is looked up in the new list. One that was merely preset
    // gives way to the first entry of the new type.
    m_purpose = pickedIndex(m_purposeOptions,
                            m_purposeChosenByUser ? guidedPickListIndex(m_purposeOptions, remembered, QString()) : 0);
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PURPOSE_OPTIONS]" << "type=" + typeText()
                                << "count=" + QString::number(m_purposeOptions.size()) << "current=" + purpose();
}

void GuidedBuilderWorkbench::fillStrategyOptions()
{
    // Both texts are saved before their lists change. Unlike the purpose, a strategy is carried
    // over by its text whether or not the user chose it, with "Balanced" and "None" as the
    // fallbacks.
    const QString primaryText = primary();
    const QString secondaryText = secondary();
    m_primaryOptions = guidedPrimaryStrategyOptions(m_type);
    m_secondaryOptions = guidedSecondaryStrategyOptions(m_type);
    m_primary = pickedIndex(m_primaryOptions,
                            guidedPickListIndex(m_primaryOptions, primaryText, GuidedText::tr("Balanced")));
    m_secondary = pickedIndex(m_secondaryOptions,
                              guidedPickListIndex(m_secondaryOptions, secondaryText, GuidedText::tr("None")));
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_STRATEGY_FILTER]" << "type=" + QString::number(m_type)
                                << "primary=" + primary() << "secondary=" + secondary();
}

void GuidedBuilderWorkbench::updateCategoryVisibility()
{
    // For a boilie the pop-up / wafter boxes are hidden, yet checkedBaseCategories would still
    // report their ticks, so positions 15 to 19 are cleared.
    if (popupWafterVisible())
        return;
    for (const GuidedCategoryGroup &group : categoryGroups()) {
        if (!group.popupWafter)
            continue;
        for (int i = group.first; i < group.first + group.count && i < m_baseChecks.size(); ++i)
            m_baseChecks[i] = false;
    }
}

void GuidedBuilderWorkbench::applyDefaultEggSystem()
{
    if (m_eggChosenByUser)
        return;
    const int index = guidedDefaultEggSystemIndex(m_type);
    // An index outside the list leaves the current egg system in place.
    if (index >= 0 && index < m_eggOptions.size())
        m_egg = index;
}

void GuidedBuilderWorkbench::applyDefaultName()
{
    if (!m_nameEditedByUser)
        m_name = guidedDefaultRecipeNameForStrategy(primary());
}

void GuidedBuilderWorkbench::onTypeChanged()
{
    // The order matters: the default name reads the primary strategy, and applyReferenceSelection
    // at the end reads purpose, strategies and type, so the lists have to be settled before either
    // runs.
    fillPurposeOptions();
    fillStrategyOptions();
    applyDefaultName();
    updateCategoryVisibility();
    applyDefaultEggSystem();
    qCDebug(lcGuided).noquote() << "[LAB_FREE_EXPERIMENT_MODE]" << "active=" + QString::number(int(m_free));
    if (m_free)
        m_page = 0;
    // The reference lines change with the type, so a replacement chosen for the old ones no longer applies.
    m_replacement.clearRecords(QStringLiteral("type_changed"));
    applyReferenceSelection();
}

void GuidedBuilderWorkbench::applyReferenceSelection()
{
    // Free Experiment has no reference recipe, so the boxes and the touched flags stay as they are
    // and only the preview is rebuilt.
    if (m_free) {
        refreshPreviewKeeping(false);
        return;
    }
    const QString style = styleId();
    const QString usage = purpose();
    const GuidedReferenceStyle reference = guidedSelectReferenceStyle(m_type, style, usage);
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_SELECTED]" << "type=" + QString::number(m_type)
                                << "styleId=" + style << "usage=" + usage << "referenceId=" + reference.id
                                << "display=" + reference.displayName;
    // The boxes are about to be overwritten with the implied ones, so earlier user overrides no
    // longer count.
    m_baseCategoriesTouched = false;
    m_functionalLayersTouched = false;
    const GuidedBlueprintSelection selection =
        guidedMakeBlueprintSelection(m_type, reference.id, style, usage, primary(), secondary(), budget(), true);
    // The implied boxes replace the user's earlier choices; set silently, so no override is logged.
    const auto apply = [&selection](QList<bool> &checks, const QStringList &texts, const QStringList &labels,
                                    const QString &page) {
        // States are matched to boxes by position. Writing the lists directly also avoids the
        // setters, which would mark the boxes as touched and rebuild the preview once for each of
        // the 39 boxes.
        const QList<bool> states = guidedApplySelectionCheckboxes(texts, labels, page, selection);
        for (qsizetype i = 0; i < checks.size() && i < states.size(); ++i)
            checks[i] = states.at(i);
    };
    apply(m_baseChecks, baseCategoryLabels(), guidedHookbaitBaseCategories(selection), QStringLiteral("Page2"));
    apply(m_layerChecks, functionalLayerLabels(), guidedHookbaitFunctionalLayers(selection), QStringLiteral("Page3"));
    // This runs last so that the preview is built from the new boxes, not the previous ones.
    refreshPreviewKeeping(false);
}

// --- commands ------------------------------------------------------------------

void GuidedBuilderWorkbench::finish()
{
    // Commands call this after all their state is updated, since a listener may read any getter as
    // soon as the signal arrives.
    emit changed();
}

void GuidedBuilderWorkbench::goBack()
{
    if (m_page > 0)
        --m_page;
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_WIZARD_PAGE]" << "page=" + QString::number(m_page);
    finish();
}

void GuidedBuilderWorkbench::goNext()
{
    if (m_page < 3)
        ++m_page;
    // The last page shows rows and review, so both are rebuilt on arrival. Calling this again on
    // page 3 stays there and rebuilds them once more.
    if (m_page == 3) {
        refreshPreviewKeeping(false);
        refreshReview();
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_WIZARD_PAGE]" << "page=" + QString::number(m_page);
    finish();
}

void GuidedBuilderWorkbench::setPage(int page)
{
    // An unknown or unchanged page sends no signal. A valid one just switches the page; unlike
    // goNext, nothing is rebuilt here.
    if (page == m_page || page < 0 || page > 3)
        return;
    m_page = page;
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_WIZARD_PAGE]" << "page=" + QString::number(m_page);
    finish();
}

void GuidedBuilderWorkbench::setFreeExperiment(bool free)
{
    m_free = free;
    qCDebug(lcGuided).noquote() << "[LAB_FREE_EXPERIMENT_MODE]" << "active=" + QString::number(int(m_free));
    if (m_free)
        m_page = 0;
    // The preview is rebuilt in both directions. The boxes are not reset, so returning to guided
    // mode finds them as they were left.
    refreshPreviewKeeping(false);
    finish();
}

void GuidedBuilderWorkbench::setName(const QString &name)
{
    m_name = name;
    finish();
}

void GuidedBuilderWorkbench::editName(const QString &name)
{
    m_name = name;
    m_nameEditedByUser = true;
    refreshReview();
    finish();
}

void GuidedBuilderWorkbench::setType(int type)
{
    // Choosing the current type again must do nothing, because onTypeChanged would throw away the
    // user's boxes and replacements.
    if (type == m_type || type < 0 || type > 2)
        return;
    m_type = type;
    onTypeChanged();
    finish();
}

void GuidedBuilderWorkbench::setStyleIndex(int index)
{
    // The index is stored unchecked; one outside the list makes styleOptions().value return a
    // default entry, and with it an empty style id.
    m_style = index;
    applyReferenceSelection();
    finish();
}

void GuidedBuilderWorkbench::setPurposeIndex(int index)
{
    // m_purposeChosenByUser stays as it was, so a purpose set only this way falls back to the
    // first entry at the next type change.
    m_purpose = index;
    finish();
}

void GuidedBuilderWorkbench::choosePurpose(int index)
{
    m_purpose = index;
    m_purposeChosenByUser = true;
    applyReferenceSelection();
    finish();
}

void GuidedBuilderWorkbench::setPreservationProfile(int profile)
{
    m_preservation = profile;
    // The preservation profile is no input of the reference choice, so a preview refresh is enough
    // and the user's boxes survive.
    refreshPreviewKeeping(false);
    finish();
}

void GuidedBuilderWorkbench::setEggSystemIndex(int index)
{
    m_egg = index;
    finish();
}

void GuidedBuilderWorkbench::chooseEggSystem(int index)
{
    m_egg = index;
    // From here on applyDefaultEggSystem leaves the choice alone, even when the type changes.
    m_eggChosenByUser = true;
    refreshReview();
    finish();
}

void GuidedBuilderWorkbench::setPrimaryIndex(int index)
{
    m_primary = index;
    // The name follows the strategy only until the user types one. The reference is applied again
    // because both strategies feed the selection that decides which boxes are implied, so manual
    // ticks are replaced here.
    applyDefaultName();
    applyReferenceSelection();
    finish();
}

void GuidedBuilderWorkbench::setSecondaryIndex(int index)
{
    m_secondary = index;
    applyReferenceSelection();
    finish();
}

void GuidedBuilderWorkbench::setBudgetIndex(int index)
{
    m_budget = index;
    applyReferenceSelection();
    finish();
}

void GuidedBuilderWorkbench::setAvailability(const QString &id)
{
    // An empty id falls back to the same value the member starts with.
    m_availability = id.isEmpty() ? QStringLiteral("prefer_owned") : id;
    refreshPreviewKeeping(false);
    finish();
}

void GuidedBuilderWorkbench::setBaseCategory(int index, bool checked)
{
    // The bound also covers the label lookup in the log line, as the checks were created with one
    // entry per label.
    if (index < 0 || index >= m_baseChecks.size())
        return;
    m_baseChecks[index] = checked;
    // The mark lasts until applyReferenceSelection next resets the boxes, for example after a
    // change of style or budget.
    m_baseCategoriesTouched = true;
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE2_USER_OVERRIDE]" << "label=" + baseCategoryLabels().at(index)
                                << "checked=" + QString::number(int(checked));
    refreshPreviewKeeping(false);
    finish();
}

void GuidedBuilderWorkbench::setFunctionalLayer(int index, bool checked)
{
    if (index < 0 || index >= m_layerChecks.size())
        return;
    m_layerChecks[index] = checked;
    m_functionalLayersTouched = true;
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE3_USER_OVERRIDE]" << "label=" + functionalLayerLabels().at(index)
                                << "checked=" + QString::number(int(checked));
    refreshPreviewKeeping(false);
    finish();
}

void GuidedBuilderWorkbench::setCustomize(bool on)
{
    m_replacement.setCustomize(on);
    refreshPreviewKeeping(false);
    finish();
}

void GuidedBuilderWorkbench::setStarterAmounts(bool on)
{
    m_starterAmounts = on;
    // No preview rebuild is needed: referenceBaseNotesVisible reads the flag at each call, so the
    // signal from finish is enough for the notes.
    refreshReview();
    finish();
}

void GuidedBuilderWorkbench::selectReplacementBase(int row)
{
    m_replacement.selectBase(row, m_host.guidedCatalog());
    ++m_replacementGeneration;
    finish();
}

void GuidedBuilderWorkbench::selectReplacementCandidate(int row)
{
    m_replacement.selectCandidate(row, m_host.guidedCatalog());
    // The new choice changes the base lines and offers, which rebuild the panel: keep the user's line.
    const int line = m_replacement.view().currentBase;
    refreshPreviewKeeping(false);
    // The line is restored only if one was selected before and the refresh moved away from it. The
    // generation goes up afterwards, so it stands for the final view.
    if (line >= 0 && line != m_replacement.view().currentBase)
        m_replacement.selectBase(line, m_host.guidedCatalog());
    ++m_replacementGeneration;
    finish();
}

bool GuidedBuilderWorkbench::setRowChecked(int row, bool checked)
{
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).checkable)
        return false;
    m_rows[row].checked = checked;
    // The rows themselves are kept; rebuilding them here could lose the tick just set.
    refreshReview();
    finish();
    return true;
}

int GuidedBuilderWorkbench::setAllRowsChecked(bool checked)
{
    int changed = 0;
    for (GuidedBuilderRow &row : m_rows) {
        // Rows already in the wanted state are not counted: with 12 tickable rows of which 9 are
        // ticked, ticking all returns 3 and signals once. If nothing differs, there is no review
        // and no signal.
        if (row.checkable && row.checked != checked) {
            row.checked = checked;
            ++changed;
        }
    }
    // One review for the whole list: a dozen ticks are one decision of the user's.
    if (changed > 0) {
        refreshReview();
        finish();
    }
    return changed;
}

bool GuidedBuilderWorkbench::toggleExplanationRow(GuidedBuilderRow &row)
{
    if (row.kind != GuidedRowKind::Explanation)
        return false;
    // The result says whether the row is an explanation, not whether it opened, so a row without
    // details returns true unchanged.
    if (row.details.isEmpty())
        return true;
    row.expanded = !row.expanded;
    // The text is always made from collapsedText, never from the text shown, so repeated toggling
    // cannot pile up detail lines.
    row.text = guidedExplanationRowText(row.collapsedText, row.details, row.expanded);
    return true;
}

bool GuidedBuilderWorkbench::toggleExplanation(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const bool explanation = toggleExplanationRow(m_rows[row]);
    if (explanation)
        finish();
    return explanation;
}

void GuidedBuilderWorkbench::followReviewLink(const QString &url)
{
    // A link that toggles no balance finding changes nothing and sends no signal.
    if (guidedToggleBalanceFinding(m_balanceState, url)) {
        refreshReview();
        finish();
    }
}

void GuidedBuilderWorkbench::refreshPreview()
{
    // This passes false, so the rebuild is not asked to keep ticks as it is for a late engine
    // result.
    refreshPreviewKeeping(false);
    finish();
}

bool GuidedBuilderWorkbench::createGuided(QString *refusal)
{
    const GuidedCreationRequest request = currentRequest();
    if (request.name.isEmpty()) {
        // The pointer may be null when the caller wants no text. It is written only for a missing
        // name; if the host refuses, the result is false and the text stays untouched.
        if (refusal)
            *refusal = GuidedText::tr("Please enter a recipe name.");
        return false;
    }
    return m_host.createGuidedLabRecipe(request);
}

bool GuidedBuilderWorkbench::createFreeExperiment(QString *refusal)
{
    // A name of spaces alone counts as empty. The host gets the trimmed name, while m_name keeps
    // what was typed.
    const QString name = m_name.trimmed();
    if (name.isEmpty()) {
        if (refusal)
            *refusal = GuidedText::tr("Please enter a recipe name.");
        return false;
    }
    return m_host.createFreeExperimentLabRecipe(name, m_type, purpose());
}
