// The PDF production sheet: the workbook's figures, so both sheets say the
// same, with the physics and character blocks only the printed page carries.

#include "workbench/recipes/exchange/RecipeProductionSheet.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/HookbaitSetupSnapshot.h"
#include "production/EggSystemTexts.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include <QCoreApplication>

namespace {

// Gives the free functions here a tr() whose context is "RecipeProductionSheet" instead of the
// struct's own name. Changing the name in the macro would detach these texts from their
// translations.
struct SheetPdfText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeProductionSheet)
};

/** The line's catalog id; a line kept by its row index alone takes the id of that row. */
QString lineIngredientId(const RecipeWorkbench &workbench, const RecipeLine &line)
{
    // An id on the line wins even when an index is also set. A negative index means there is no
    // row to look up, so the id goes back empty.
    if (!line.ingredientId.isEmpty() || line.ingredientIndex < 0)
        return line.ingredientId;
    // For example, a line with no id and index 7 takes the id of the first row with index 7 that
    // has one; rows with that index but an empty id are passed over.
    for (const InventoryIngredientRow &row : workbench.inventoryRows()) {
        if (row.ingredientIndex == line.ingredientIndex && !row.id.isEmpty())
            return row.id;
    }
    return line.ingredientId;
}

// Fills the hook-bait part of the sheet in two stages: the physics diagnosis first, then its
// presentation for a target profile. Either can end the work early, and the sheet is then left
// exactly as it came in, with hasHookbait not set.
void addHookbaitBlock(ProductionSheetContent &sheet, const RecipeWorkbench &workbench, const Recipe &recipe,
                      const RecipeCompositionInsight *insight)
{
    HookbaitSetupContext context;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = insight;
    const HookbaitSetupSnapshot diagnosis = workbench.figures().hookbaitPhysics(recipe, context);
    if (!diagnosis.isHookbait)
        return;
    QString key;
    // The key stays empty when no target is selected and no overlay is available. Otherwise the
    // diagnosed profile id is used, and if that is empty the key falls back by kind: "popup" for a
    // pop-up, "wafter" for anything else.
    if (diagnosis.targetSelected || diagnosis.overlayAvailable) {
        key = diagnosis.targetProfileId;
        if (key.isEmpty())
            key = diagnosis.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
    }
    const HookbaitPerformancePresentation presentation = workbench.figures().hookbaitPerformance(diagnosis, key);
    if (!presentation.applicable)
        return;
    // Set only after both checks have passed, so the flag and the fields below it are always
    // filled together.
    sheet.hasHookbait = true;
    sheet.hookbaitTypeLabel = presentation.typeLabel;
    sheet.relativeLiftSupport = presentation.liftClassLabel;
    // An unknown buoyancy is left as empty text, so that the number held in buoyancy01 is not
    // printed as if it were a result.
    sheet.buoyancyTendency =
        presentation.buoyancyKnown ? ProductionSheetBuilder::buoyancyPercentText(presentation.buoyancy01) : QString();
    sheet.physicsConfidence = presentation.confidenceLabel;
    sheet.physicsEvidence = SheetPdfText::tr("Explicit %1 · Estimated %2 · Missing %3")
                                .arg(diagnosis.explicitCount)
                                .arg(diagnosis.estimatedCount)
                                .arg(diagnosis.missingCount);
    sheet.targetCompatibility = presentation.targetCompatibility;
    sheet.modelLimitations = presentation.limitationsSummary;
    sheet.hookbaitNote = SheetPdfText::tr("Hookbait behavior is a qualitative prediction based on available ingredient "
                                  "physics data. Hook weight, bait diameter and real-world water conditions "
                                  "are not modelled.");
}

// Works like the hook-bait block: without a profile or an available block it returns before
// touching the sheet, so hasCharacter also tells whether the fields after it were filled.
void addCharacterBlock(ProductionSheetContent &sheet, const RecipeWorkbench &workbench, const Recipe &recipe)
{
    // The cache lives for this one call, so nothing is carried over from an earlier export.
    RecipeCharacterCache characterCache;
    // The session id identifies the recipe where it has one; the name stands in when that id is
    // empty.
    const QString key = recipe.runtimeSessionId.isEmpty() ? recipe.name : recipe.runtimeSessionId;
    const RecipeCharacterProfileResult character = workbench.figures().characterProfile(characterCache, recipe, key);
    if (!character.profile)
        return;
    RecipeCharacterSheetBlockRequest request;
    // Points into the local result above, which therefore has to stay alive until the block has
    // been built.
    request.profile = &*character.profile;
    const RecipeCharacterSheetBlock block = RecipeCharacter::productionSheetBlock(request);
    if (!block.available)
        return;
    sheet.hasCharacter = true;
    sheet.primaryCharacter = block.primaryCharacter;
    sheet.supportingCharacter = block.supportingLine;
    sheet.accentCharacter = block.accentLine;
    sheet.functionalContext = block.functionalLine;
    sheet.characterClarity = block.clarityLabel;
    sheet.characterComplexity = block.complexityLabel;
    sheet.characterConfidence = block.confidenceLabel;
    sheet.baseEvidenceCoverage = block.baseCoverageText;
    sheet.sensoryEvidenceCoverage = block.sensoryCoverageText;
    sheet.functionalEvidenceCoverage = block.functionalCoverageText;
    // At most the first four issues are printed: with six, the last two are dropped, and with none
    // the text is empty.
    sheet.evidenceAndLimitations = block.issues.mid(0, 4).join(QStringLiteral("; "));
    sheet.characterNote = block.disclaimer;
    sheet.characterLimitNote = block.catalogNote;
}

} // namespace

namespace RecipeProductionSheet {

// Draws on three views of one recipe: the mass and shelf-life figures come from the state, the
// eggs, water, hook-bait and character from the recipe argument, and the name, lock, notes and
// lines from the version. The caller has to pass three that belong together, since nothing here
// compares them.
ProductionSheetContent pdfContent(const RecipeWorkbench &workbench, const RecipeDisplayState &state,
                                  const RecipeProductionSheetRequest &request, const RecipeVersion &version,
                                  const Recipe &recipe, const RecipeCompositionInsight *insight)
{
    const double scale = request.scaleFactor;
    // Builds the complete workbook data and keeps its figures alone. A state without a recipe
    // yields default figures here, not an error.
    const ProductionSheetFigures f = workbookData(workbench, state, request).figures;

    ProductionSheetContent sheet;
    sheet.brandName = SheetPdfText::tr("Quorvane");
    sheet.title = SheetPdfText::tr("Production Sheet");
    sheet.recipeName = RecipeWorkbench::shownName(version);
    sheet.versionLine = SheetPdfText::tr("v%1 • %2")
                            .arg(version.versionNumber)
                            .arg(version.isLocked ? SheetPdfText::tr("Production Approved") : SheetPdfText::tr("Draft"));
    sheet.baitType = f.baitType;
    sheet.generatedAt = request.generatedAt;
    sheet.batchKg = request.batchKg;
    sheet.eggsPerKg = recipe.eggsPerKg;
    sheet.eggsTotal = recipe.eggsPerKg * scale;
    sheet.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
    sheet.extraWaterTotalMl = recipe.extraWaterMlPerKg * scale;
    sheet.eggSystemLines = EggSystemTexts::eggSystemDetailText(workbench.figures().eggPreparation(recipe, scale));
    sheet.eggSystemNote =
        SheetPdfText::tr("Egg-system values are a cross-reference summary. Physical ingredient amounts remain in "
                 "the ingredient list. Recommended reconstitution water is advisory and is not "
                 "automatically included unless it appears in Actual extra water.");
    // The figures are per kilogram of base recipe, so each is multiplied by the batch factor: 950
    // g of dry mix at a factor of 5 prints as 4750 g.
    sheet.totalDryMixG = f.dryTotalG * scale;
    sheet.totalLiquidsMl = f.liquidTotalMl * scale;
    sheet.estimatedWetMassG = f.wetDoughMassG * scale;
    sheet.estimatedFinishedMassG = f.finishedMassG * scale;
    // False when the moisture model gave no valid result; the finished mass above is then the wet
    // dough mass carried over, with no drying loss taken off.
    sheet.finishedMassEstimated = f.yieldAvailable;
    sheet.shelfLife = f.shelfLifeRange.trimmed().isEmpty() ? SheetPdfText::tr("Not available") : f.shelfLifeRange;
    sheet.notes = RecipeWorkbench::shownNotes(version);

    // Only what the stock holds goes on the kitchen's list; the lines left out are named under it, since
    // the totals count them and the list alone would read as the whole mix.
    QList<ProductionSheetLine> leftOut;
    for (const RecipeLine &line : version.items) {
        // Built before the stock check so that listed and left-out lines carry the same name, unit
        // and amounts. A line of 120 per kilogram at a factor of 2.5 is printed with 300 for the
        // batch.
        const ProductionSheetLine printed{
            IngredientNameLocalizer::displayNameForMode(lineIngredientId(workbench, line), line.name,
                                                        IngredientNameMode::Automatic, workbench.displayLanguage()),
            recipeLineTypeWord(line.type),
            line.gramsPerKg, line.gramsPerKg * scale, recipeLineUnit(line.type), {}};
        if (workbench.inventoryRowForLine(line))
            sheet.lines << printed;
        else
            leftOut << printed;
    }
    sheet.leftOutText = ProductionSheetBuilder::leftOutLinesText(leftOut);

    addHookbaitBlock(sheet, workbench, recipe, insight);
    addCharacterBlock(sheet, workbench, recipe);
    return sheet;
}

// Checks name, then batch size, then lines, and returns the first reason found, so a sheet failing
// several checks reports just one of them.
QString pdfRefusal(const ProductionSheetContent &sheet)
{
    if (sheet.recipeName.trimmed().isEmpty())
        return SheetPdfText::tr("Cannot export production sheet PDF because recipe data is missing.");
    // Written as a negated comparison so that a NaN batch size is refused along with zero and
    // negative ones; a plain "<= 0.0" would let NaN through.
    if (!(sheet.batchKg > 0.0))
        return SheetPdfText::tr("Cannot export PDF because batch size must be greater than zero.");
    // Looks at the lines in stock only, so a version whose lines were all left out is refused too.
    if (sheet.lines.isEmpty())
        return SheetPdfText::tr("Cannot export production sheet PDF because the selected recipe has no ingredients.");
    return {};
}

} // namespace RecipeProductionSheet
