/*
 * Rebuilds m_rows, the list of base lines, liquids, substitutions and suggested additions,
 * together with the summary and direction HTML. refreshPreviewKeeping drives the work: it empties
 * the list, applies the manual replacements to the reference plan and lets buildReferenceRows,
 * buildBudgetRows and buildAdditionRows append rows in the order they are shown. The review is
 * refreshed last because it reads the finished rows and their checks. The direction HTML, the
 * suggestion pool and the group rows are remembered between refreshes under keys made from their
 * inputs. A catalog revision of 0 bypasses all three memories.
 */
#include "workbench/guided/GuidedBuilderWorkbench.h"

#include "catalog/IngredientNameLocalizer.h"

#include "guided/GuidedAdditionSections.h"
#include "guided/GuidedBuilderHost.h"
#include "guided/GuidedCandidateRunner.h"
#include "guided/GuidedCreationNotes.h"
#include "guided/GuidedDialogRules.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedPreservationTexts.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedSuggestionKeywords.h"
#include "guided/GuidedSuggestionPool.h"
#include "guided/GuidedSuggestionTexts.h"
#include "guided/GuidedSupportTexts.h"
#include "guided/GuidedTexts.h"

#include <QHash>

#include <algorithm>

// The suggestion list of the last step and the preview texts, built from the current choices.

void GuidedBuilderWorkbench::addHeader(const QString &text)
{
    // Only the kind, the text and the bold flag are set. The row keeps the default catalog index
    // and stays uncheckable, so the request and the page counts pass over it.
    GuidedBuilderRow row;
    row.kind = GuidedRowKind::Header;
    row.text = text;
    row.bold = true;
    m_rows.append(row);
}

void GuidedBuilderWorkbench::addInfo(const QString &text)
{
    GuidedBuilderRow row;
    row.kind = GuidedRowKind::Info;
    row.text = text;
    m_rows.append(row);
}

// Copies a suggestion into a builder row and derives the display flags from its kind, so the
// engines that produce suggestions need not know how the list draws them.
void GuidedBuilderWorkbench::addSuggestionRow(const GuidedSuggestionRow &suggestion)
{
    GuidedBuilderRow row;
    row.kind = suggestion.kind;
    row.text = suggestion.text;
    row.catalogIndex = suggestion.catalogIndex;
    row.tooltip = suggestion.tooltip;
    row.details = suggestion.details;
    row.source = suggestion.source;
    switch (suggestion.kind) {
    case GuidedRowKind::Header:
        row.bold = true;
        // Suggestion headers are selectable, unlike the plain headers made by addHeader.
        row.selectable = true;
        break;
    case GuidedRowKind::Explanation:
        row.selectable = true;
        row.muted = true;
        // The text is stored a second time as the collapsed form, so it is still there if the
        // shown text is replaced.
        row.collapsedText = suggestion.text;
        break;
    case GuidedRowKind::Suggested:
        row.checkable = true;
        // The engine's proposed check is only a starting value: refreshPreviewKeeping may
        // overwrite it afterwards with the check the user had set.
        row.checked = suggestion.checked;
        break;
    default:
        break;
    }
    m_rows.append(row);
}

// Gathers the choices into the context used by both the candidate run and the review's balance.
// The caller passes stock and time in, so the signature describes the same moment as the call that
// uses the context. Without ingredients the signature is 0.
GuidedBuilderContext GuidedBuilderWorkbench::currentContext(const GuidedCatalog &catalog, const QSet<QString> &stock,
                                                           const QDateTime &now) const
{
    // The signature keys the engines' memory: another catalog, flag or stock is another state.
    const quint64 signature = catalog.ingredients ? guidedAvailabilitySignature(m_host.guidedCatalogRevision(),
                                                                                *catalog.ingredients, stock, now)
                                                  : 0;
    // The context reads words out of the choices: it reads them in the lists' own words, not the shown ones.
    const QString purposeSource = guidedChoiceSourceText(purpose());
    // Used twice below: alone as the primary choice, and joined in front of the purpose with a
    // space as one combined text. Both uses must come from the same source wording.
    const QString primarySource = guidedChoiceSourceText(primary());
    return guidedBuilderContextFromSelections(m_type, styleId(), purposeSource, primarySource,
                                              guidedChoiceSourceText(secondary()), guidedChoiceSourceText(budget()),
                                              primarySource + QLatin1Char(' ') + purposeSource, m_preservation,
                                              m_availability, signature);
}

// Returns null when the catalog has no ingredients. Otherwise the runner is asked for the result
// that belongs to the current context; a result that comes in later is shown by another refresh
// that keeps the user's checks.
std::shared_ptr<const GuidedCandidateResult> GuidedBuilderWorkbench::currentCandidates(const GuidedCatalog &catalog)
{
    if (!catalog.ingredients)
        return nullptr;
    const QSet<QString> stock = m_host.guidedInStockIds();
    // The time is read once and handed to both the context and the runner. Two separate readings
    // could give a signature that belongs to a different moment than the run.
    const QDateTime now = QDateTime::currentDateTime();
    return m_candidateRunner->resultFor(currentContext(catalog, stock, now), *catalog.ingredients, stock, now);
}

// Rebuilds the whole preview. With keepUserChecks the boxes carry over by kind and text; without
// it each row starts from its default. All exits refresh the review, so it never describes rows
// that have just been removed.
void GuidedBuilderWorkbench::refreshPreviewKeeping(bool keepUserChecks)
{
    // Counted before the early returns, so free mode and an empty catalog also register as a new
    // preview.
    ++m_previewGeneration;
    const bool guided = !m_free;
    m_previewHtml = GuidedSupport::formatFreeExperimentSummary(primary(), secondary(), budget(), guided);
    if (guided)
        m_previewHtml += guidedPreservationSummaryHtml(m_preservation, preservationText());
    // Rows have no lasting id, so kind and text together identify them. A liquid shown as 250
    // ml/kg keeps its check while that text stays the same; if the amount becomes 240 the text
    // differs and the row starts from its default. The kind keeps equal texts in different groups
    // apart. If two rows share both, the later one's check is kept.
    QHash<std::pair<int, QString>, bool> keptChecks;
    if (keepUserChecks) {
        for (const GuidedBuilderRow &row : std::as_const(m_rows)) {
            if (row.checkable)
                keptChecks.insert({int(row.kind), row.text}, row.checked);
        }
    }
    // Must come after the checks are collected, since the old rows are their only source here.
    m_rows.clear();
    m_preservationRows.clear();
    // Free mode has no reference plan or suggestions: it shows the summary alone, with an empty
    // list and no direction text.
    if (!guided) {
        m_directionShownHtml.clear();
        refreshReview();
        return;
    }
    const GuidedCatalog catalog = m_host.guidedCatalog();
    if (catalog.isEmpty()) {
        addInfo(GuidedText::tr("Catalog not available."));
        // The plan is reset so that base lines from an earlier catalog cannot linger in the member
        // that later steps read.
        m_replacementPlan = {};
        refreshReplacementPanel();
        refreshReview();
        return;
    }
    QString notesHtml;
    const QString styleReferenceId = guidedSelectReferenceStyle(m_type, styleId(), purpose()).id;
    // Holds the choices in one value, used here for the conflict note and again in
    // buildAdditionRows for the neutral flag and the conflict action, so both places judge the
    // same selection.
    const GuidedBlueprintSelection selection = guidedMakeBlueprintSelection(
        m_type, styleReferenceId, styleId(), purpose(), primary(), secondary(), budget(), true);
    // The log takes the conflict's id and action, while the user sees its message. The message is
    // escaped because it is placed into HTML.
    if (const GuidedStrategyConflict conflict = guidedStrategyConflicts(selection); conflict.hasConflict) {
        qCInfo(lcGuided).noquote() << "[LAB_GUIDED_STRATEGY_CONFLICT]" << "id=" + conflict.conflictId
                                   << "action=" + conflict.action;
        notesHtml += QStringLiteral("<p><b>%1</b> %2</p>")
                         .arg(GuidedText::tr("Strategy note:").toHtmlEscaped(), conflict.message.toHtmlEscaped());
    }
    if (const QString budgetNote = guidedBudgetNote(budget()); !budgetNote.isEmpty())
        notesHtml += QStringLiteral("<p><i>%1</i></p>").arg(budgetNote.toHtmlEscaped());
    // The direction matches the whole catalog against the strategy words: redo it only when they change.
    const QStringList directionKey{primary(), secondary(), budget(), QString::number(m_type),
                                   QString::number(m_host.guidedCatalogRevision()),
                                   QString::number(quintptr(catalog.texts.get())),
                                   IngredientNameLocalizer::namesLanguage(catalog.language),
                                   QString::number(int(catalog.language.englishNames))};
    // With revision 0 an equal key does not prove an unchanged catalog, so the direction is
    // computed again on each refresh.
    if (directionKey != m_directionKey || m_host.guidedCatalogRevision() == 0) {
        m_directionHtml = labGuidedSuggestionDirectionHtml(catalog.ingredients, catalog.language, primary(), secondary(),
                                                           budget(), m_type);
        m_directionKey = directionKey;
    }
    // The notes are added outside the remembered HTML. They depend on style and purpose, which are
    // not part of directionKey, so storing them with the direction could show a note from an
    // earlier choice.
    m_directionShownHtml = notesHtml + m_directionHtml;

    // currentPlan gives the reference without the user's replacements; the records are applied on
    // top. The result goes into the member because the row builders, the pool key and the page
    // counts all read it.
    m_replacementPlan = guidedApplyManualReplacements(currentPlan(), m_replacement.records(), catalog);
    // Stays false unless the budget branch of buildReferenceRows finds offers. The addition
    // sections receive it afterwards, which is why the reference rows are built first.
    bool substitutionsAvailable = false;
    if (!m_replacementPlan.valid)
        addInfo(GuidedText::tr("No reference recipe matches these choices in the catalog."));
    else
        buildReferenceRows(catalog, &substitutionsAvailable);
    bool neutralPreview = false;
    buildAdditionRows(catalog, selection, substitutionsAvailable, &neutralPreview);
    // A refresh for a late engine result keeps the boxes the user has set meanwhile.
    if (!keptChecks.isEmpty()) {
        for (GuidedBuilderRow &row : m_rows) {
            const auto found = keptChecks.constFind({int(row.kind), row.text});
            // The check is restored only onto a row that is still checkable. Remembered checks
            // with no matching row are dropped.
            if (found != keptChecks.cend() && row.checkable)
                row.checked = *found;
        }
    }
    // Logged after the checks are restored, so the counts match what the user sees.
    if (m_replacementPlan.valid)
        logReferencePageCounts(selection.neutralReferenceOnly, neutralPreview);
    refreshReplacementPanel();
    refreshReview();
}

// Appends the base lines, then the budget offers when the economy budget is chosen, then the
// optional liquids. It reads m_replacementPlan, so the manual replacements must already be
// applied.
void GuidedBuilderWorkbench::buildReferenceRows(const GuidedCatalog &catalog, bool *substitutionsAvailable)
{
    const QString referenceId = m_replacementPlan.referenceId;
    addHeader(GuidedText::tr("Reference base recipe — %1").arg(m_replacementPlan.displayName));
    // Kept beside the replaced plan only to find out which lines differ and what they were called
    // before.
    const GuidedReferencePlan original = currentPlan();
    int shownBaseLines = 0;
    for (qsizetype i = 0; i < m_replacementPlan.dryLines.size(); ++i) {
        const GuidedReferencePlanLine &line = m_replacementPlan.dryLines.at(i);
        // A line without a valid catalog entry has no name or ingredient to show. It is skipped
        // and left out of shownBaseLines, which makes the gap visible in the check after the loop.
        if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
            continue;
        ++shownBaseLines;
        // The row names the original ingredient and its substitute when the user replaced it.
        const QString shownName = catalog.displayName(line.catalogIndex);
        QString name = shownName;
        // Lines are compared by position, so this relies on the replacement step keeping their
        // order. If position 2 holds index 14 in the original and 31 in the current plan, the row
        // shows the name of 14, an arrow and the name of 31. The size test guards against a
        // current plan with more lines.
        if (i < original.dryLines.size() && original.dryLines.at(i).catalogIndex != line.catalogIndex) {
            const GuidedReferencePlanLine &replaced = original.dryLines.at(i);
            name = QStringLiteral("%1 → %2").arg(catalog.displayName(replaced.catalogIndex, replaced.name), shownName);
        }
        GuidedBuilderRow row;
        // The row is not made checkable. The review and the page counts treat this kind as checked
        // regardless of the flag.
        row.kind = GuidedRowKind::ReferenceBase;
        const Ingredient &ingredient = catalog.at(line.catalogIndex);
        row.text = guidedCautionedRowText(ingredient,
                                          QStringLiteral("%1 — %2 g/kg").arg(name, guidedAmountText(line.amount)));
        row.catalogIndex = line.catalogIndex;
        row.amount = line.amount;
        // The tooltip names only the ingredient now in use, and its role text is worked out for
        // that ingredient, not for the one it replaced.
        row.tooltip = guidedCautionedRowTip(
            ingredient, GuidedText::tr("%1\nGroup: %2\nRole: %3\nPart of reference base recipe.")
                            .arg(shownName, GuidedText::tr("Reference Base Recipe"),
                                 guidedSuggestIngredient(ingredient, catalog.searchText(line.catalogIndex), m_type,
                                                         primary())));
        m_rows.append(row);
    }
    // Only reported, never corrected: with 12 plan lines of which one has index -1, the log says
    // expected=12 and shown=11.
    if (shownBaseLines != m_replacementPlan.dryLines.size())
        qCWarning(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_PAGE4_BASE_COUNT_MISMATCH]"
                                      << "referenceId=" + referenceId
                                      << "expected=" + QString::number(m_replacementPlan.dryLines.size())
                                      << "shown=" + QString::number(shownBaseLines);
    // The budget choice is compared in its translated form, with both sides normalized the same
    // way, because budget() yields the shown text. In a language where the two differ, comparing
    // with the untranslated word would never match.
    if (guidedNormalizeKeyText(budget()) == guidedNormalizeKeyText(GuidedText::tr("Economy")))
        buildBudgetRows(catalog, substitutionsAvailable);
    addHeader(GuidedText::tr("Optional Reference Liquids"));
    for (const GuidedReferencePlanLine &line : std::as_const(m_replacementPlan.liquidLines)) {
        if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
            continue;
        GuidedBuilderRow row;
        row.kind = GuidedRowKind::ReferenceLiquid;
        row.text = QStringLiteral("%1 — %2 ml/kg").arg(catalog.displayName(line.catalogIndex), guidedAmountText(line.amount));
        // Optional: the reference recipe is complete without them.
        row.checkable = true;
        // currentRequest uses this index to list the liquid as selected or as left out, depending
        // on its check.
        row.catalogIndex = line.catalogIndex;
        row.amount = line.amount;
        m_rows.append(row);
    }
}

// Lists the offers to replace or split premium base lines. The keys of lines replaced by hand go
// into the offer search, so it can tell which lines the user has already decided on. The out
// parameter reports whether at least one offer exists.
void GuidedBuilderWorkbench::buildBudgetRows(const GuidedCatalog &catalog, bool *substitutionsAvailable)
{
    QSet<QString> manualKeys;
    for (const GuidedManualReplacementRecord &record : m_replacement.records())
        manualKeys.insert(record.lineKey);
    const QList<GuidedBudgetSubstitutionOffer> offers =
        guidedBudgetSubstitutionOffers(m_replacementPlan.referenceId, m_replacementPlan, catalog, manualKeys);
    *substitutionsAvailable = !offers.isEmpty();
    if (*substitutionsAvailable) {
        addHeader(GuidedText::tr("Budget substitutions"));
        addInfo(GuidedText::tr("Budget substitutions are heuristic because no ingredient prices are stored yet. "
                               "They reduce likely premium ingredients while preserving the same role. Selected "
                               "rows are applied as replacements or partial splits, not extras. Uncheck anything "
                               "you want to keep premium."));
    }
    // The default checks are decided over all offers together and then read by position, so offers
    // must not be reordered or filtered between this call and the loop. A position without an
    // entry reads as unchecked.
    const GuidedBudgetDefaultChecks checks = guidedBudgetDefaultChecks(offers, catalog);
    for (qsizetype i = 0; i < offers.size(); ++i) {
        const GuidedBudgetSubstitutionOffer &offer = offers.at(i);
        GuidedBuilderRow row;
        row.kind = GuidedRowKind::Budget;
        // The two leading spaces indent the row under its header. They are part of the text and
        // therefore also of the key that restores the user's check.
        row.text = QStringLiteral("  ") + guidedBudgetSubstitutionLabel(offer, catalog);
        row.checkable = true;
        row.checked = checks.checked.value(i);
        row.tooltip = GuidedText::tr("%1\nMode: %2\nSelected rows are applied as base replacements during create.")
                          .arg(offer.description, guidedBudgetSubModeId(offer.mode));
        // This is the ingredient being replaced, not the substitute. Code that collects selected
        // ingredients by index must therefore treat budget rows separately.
        row.catalogIndex = offer.fromIndex;
        // The full offer travels with the row, so currentRequest and the review can read the
        // substitute, mode and amount without searching again.
        row.budget = offer;
        m_rows.append(row);
    }
    // Written even when there are no offers, in which case suggested=0 shows that the economy
    // branch ran.
    qCInfo(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_SUMMARY]" << "budget=" + budget()
                               << "suggested=" + QString::number(offers.size())
                               << "defaultChecked=" + QString::number(checks.defaultChecked)
                               << "identitySplitChecked=" + QString::number(checks.identitySplitChecked)
                               << "lt94LikeDefaultChecked=" + QString::number(checks.lt94LikeChecked)
                               << "lt94LikeAddedAmount=" + QString::number(checks.lt94LikeAddedAmount)
                               << "appliesOnCreate=1";
}

void GuidedBuilderWorkbench::buildAdditionRows(const GuidedCatalog &catalog,
                                               const GuidedBlueprintSelection &selection,
                                               bool substitutionsAvailable, bool *neutralPreview)
{
    // One request is filled from the choices and later copied into the section and group requests,
    // so all three stages work from the same values.
    GuidedPoolRequest poolRequest;
    poolRequest.catalog = catalog;
    poolRequest.type = m_type;
    poolRequest.styleId = styleId();
    poolRequest.usagePurpose = purpose();
    poolRequest.primary = primary();
    poolRequest.secondary = secondary();
    poolRequest.budget = budget();
    poolRequest.baseCategories = checkedBaseCategories();
    poolRequest.functionalLayers = checkedFunctionalLayers();
    // The plan with the manual replacements, so the pool is computed against the base the user
    // will really get.
    poolRequest.plan = m_replacementPlan;
    poolRequest.guided = true;
    poolRequest.candidates = currentCandidates(catalog);
    *neutralPreview = guidedIsNeutralReferencePreview(poolRequest);
    // With nothing chosen beyond the reference, the method stops before the pool is computed. The
    // direction text, including any notes already placed in it, is replaced by the explanation of
    // this mode.
    if (*neutralPreview) {
        m_directionShownHtml =
            QStringLiteral("<p>%1<br>%2<br>%3<br>%4</p>")
                .arg(GuidedText::tr("Reference recipe mode.").toHtmlEscaped(),
                     GuidedText::tr("The selected base recipe will be created as-is.").toHtmlEscaped(),
                     GuidedText::tr("Optional liquids are shown below but are not selected by default.").toHtmlEscaped(),
                     GuidedText::tr("Choose a strategy, budget, or extra layer to see suggested additions.")
                         .toHtmlEscaped());
        addInfo(GuidedText::tr("No extra additions selected. This will create the reference recipe only."));
        return;
    }
    const std::shared_ptr<const GuidedSuggestionPoolResult> poolHolder = suggestionPoolFor(poolRequest);
    // Dry and liquid lines go into one set, which tells the sections and groups what the reference
    // recipe already contains.
    QSet<int> referenceIndices;
    for (const QList<GuidedReferencePlanLine> *lines : {&m_replacementPlan.dryLines, &m_replacementPlan.liquidLines})
        for (const GuidedReferencePlanLine &line : *lines)
            referenceIndices.insert(line.catalogIndex);
    // Filled while the section rows are made and then given to the group request as already shown.
    // The sections must therefore run before the groups, or an ingredient could be listed twice.
    QSet<int> shownInSections;
    // Without a matching reference there are no sections. The groups below still run, with
    // referenceMode false and nothing marked as shown.
    if (m_replacementPlan.valid) {
        GuidedAdditionRequest additions;
        additions.catalog = catalog;
        additions.type = poolRequest.type;
        additions.usagePurpose = poolRequest.usagePurpose;
        additions.primary = poolRequest.primary;
        additions.secondary = poolRequest.secondary;
        additions.budget = poolRequest.budget;
        additions.baseCategories = poolRequest.baseCategories;
        additions.functionalLayers = poolRequest.functionalLayers;
        additions.baseCategoriesTouched = m_baseCategoriesTouched;
        additions.functionalLayersTouched = m_functionalLayersTouched;
        additions.referenceIndices = referenceIndices;
        additions.pool = poolHolder->entries;
        additions.neutralStrategy = selection.neutralReferenceOnly;
        additions.substitutionsAvailable = substitutionsAvailable;
        additions.conflictAction = guidedStrategyConflicts(selection).action;
        const QList<GuidedAdditionSection> sections = guidedAdditionSections(additions);
        for (const GuidedSuggestionRow &row : guidedAdditionSectionRows(additions, sections, &shownInSections))
            addSuggestionRow(row);
    }
    GuidedGroupRequest groupRequest;
    groupRequest.catalog = catalog;
    groupRequest.type = poolRequest.type;
    groupRequest.styleId = poolRequest.styleId;
    groupRequest.usagePurpose = poolRequest.usagePurpose;
    groupRequest.primary = poolRequest.primary;
    groupRequest.secondary = poolRequest.secondary;
    groupRequest.baseCategories = poolRequest.baseCategories;
    groupRequest.functionalLayers = poolRequest.functionalLayers;
    groupRequest.referenceMode = m_replacementPlan.valid;
    groupRequest.referenceIndices = referenceIndices;
    groupRequest.alreadyShown = shownInSections;
    const QList<GuidedSuggestionRow> rows = suggestionGroupRowsFor(groupRequest, poolHolder);
    // The message appears only if both stages came up empty. When the sections listed ingredients
    // and the groups add none, the list needs no explanation.
    if (rows.isEmpty() && shownInSections.isEmpty())
        addInfo(GuidedText::tr("No suggested ingredients for this strategy yet."));
    for (const GuidedSuggestionRow &row : rows)
        addSuggestionRow(row);
}

// Hands the panel the original plan rather than m_replacementPlan, so it starts from the
// reference's own lines and the user's records are not applied twice. The counter marks the
// panel's content as renewed.
void GuidedBuilderWorkbench::refreshReplacementPanel()
{
    const GuidedReferencePlan original = currentPlan();
    m_replacement.refresh(original.referenceId, original, m_type, m_host.guidedCatalog());
    ++m_replacementGeneration;
}

// Returns the pool for a request from a short list of recent results, ordered by last use, or
// computes it. The result is shared, so a pool dropped from the list stays alive for callers that
// still hold it.
std::shared_ptr<const GuidedSuggestionPoolResult> GuidedBuilderWorkbench::suggestionPoolFor(
    const GuidedPoolRequest &request)
{
    // Everything the pool reads: a toggle back to a recent state serves the pool it had.
    QStringList parts{QString::number(request.type), request.styleId, request.usagePurpose, request.primary,
                      request.secondary, request.budget, request.baseCategories.join(QChar(0x1f)),
                      request.functionalLayers.join(QChar(0x1f)), QString::number(int(request.guided)),
                      QString::number(quintptr(request.candidates.get())),
                      QString::number(quintptr(request.catalog.texts.get())),
                      QString::number(request.catalog.size()), QString::number(m_host.guidedCatalogRevision()),
                      QString::number(int(request.plan.valid)), request.plan.referenceId};
    // The indices enter in plan order, so replacing ingredient 14 by 31 gives a different key even
    // though the reference id is the same.
    for (const QList<GuidedReferencePlanLine> *lines : {&request.plan.dryLines, &request.plan.liquidLines}) {
        for (const GuidedReferencePlanLine &line : *lines)
            parts.append(QString::number(line.catalogIndex));
    }
    // Two different separators are used: 0x1f between the entries of a list and 0x1e between the
    // parts. Without them, the choices "X" and "YZ" would read the same as "XY" and "Z".
    const QString key = parts.join(QChar(0x1e));
    // An unversioned catalog (revision 0) may change in place: never served from memory.
    const bool versioned = m_host.guidedCatalogRevision() != 0;
    if (versioned) {
        for (qsizetype i = 0; i < m_poolMemory.size(); ++i) {
            if (m_poolMemory.at(i).first == key) {
                // Moving a hit to the front keeps the least recently used entry at the back, where
                // the trimming below removes it. After the move the entry is at position 0, so it
                // is read through first() and no longer through i.
                m_poolMemory.move(i, 0);
                return m_poolMemory.first().second;
            }
        }
    }
    auto result = std::make_shared<const GuidedSuggestionPoolResult>(guidedSuggestionPool(request));
    if (versioned) {
        m_poolMemory.prepend({key, result});
        while (m_poolMemory.size() > PoolMemorySize)
            m_poolMemory.removeLast();
    }
    return result;
}

// Remembers finished group rows the same way suggestionPoolFor remembers pools. The pool must not
// be null, because it is dereferenced when the rows are computed.
QList<GuidedSuggestionRow> GuidedBuilderWorkbench::suggestionGroupRowsFor(
    const GuidedGroupRequest &request, const std::shared_ptr<const GuidedSuggestionPoolResult> &pool)
{
    const auto sortedText = [](const QSet<int> &indices) {
        QList<int> list(indices.cbegin(), indices.cend());
        // A QSet has no dependable order, so the indices are sorted before they enter the key. The
        // sets {7, 2} and {2, 7} both give "2,7" and find the same entry.
        std::sort(list.begin(), list.end());
        QStringList texts;
        texts.reserve(list.size());
        for (const int index : std::as_const(list))
            texts.append(QString::number(index));
        return texts.join(QLatin1Char(','));
    };
    // The pool's identity stands for the catalog and the choices it was computed from.
    const QString key = QStringList{QString::number(quintptr(pool.get())), QString::number(request.type),
                                    request.styleId, request.usagePurpose, request.primary, request.secondary,
                                    request.baseCategories.join(QChar(0x1f)),
                                    request.functionalLayers.join(QChar(0x1f)),
                                    QString::number(int(request.referenceMode)), sortedText(request.referenceIndices),
                                    sortedText(request.alreadyShown)}
                            .join(QChar(0x1e));
    const bool versioned = m_host.guidedCatalogRevision() != 0;
    if (versioned) {
        for (qsizetype i = 0; i < m_groupMemory.size(); ++i) {
            // The key holds the pool's address only as text; comparing the pointers as well ties
            // the entry to that very pool.
            if (m_groupMemory.at(i).key == key && m_groupMemory.at(i).pool == pool) {
                m_groupMemory.move(i, 0);
                return m_groupMemory.first().rows;
            }
        }
    }
    // Computed as a local list, so an unversioned catalog still gets its rows without anything
    // being stored.
    QList<GuidedSuggestionRow> rows = guidedSuggestionGroupRows(request, *pool);
    if (versioned) {
        // The memory holds the pool, so its address cannot be reused by another pool while the key lives.
        m_groupMemory.prepend({key, pool, rows});
        while (m_groupMemory.size() > PoolMemorySize)
            m_groupMemory.removeLast();
    }
    return rows;
}
