/*
 * Copies three nested objects of a record's JSON into plain structs, one reader per block. Each
 * reader starts from a default-constructed struct and returns it as it stands when the block
 * cannot be used, so callers test `present` instead of handling an error. The field-by-field work
 * is handed to a KnowledgeBlockFieldReader, which shares the local `found` flag with the reader.
 * Liquid composition and preservation derive `present` from that flag, while nutrition handling
 * decides by its mode first. The readers keep no state between calls.
 */
#include "KnowledgeBlockReaders.h"

#include "catalog/CatalogLog.h"
#include "catalog/KnowledgeBlockLog.h"
#include "catalog/KnowledgeBlockFieldReader.h"
#include "platform/JsonFields.h"

#include <QJsonValue>

namespace {

using Report = KnowledgeBlockFieldReader::Report;

// The pH limit may be written back as the -1 that marks "not stated".
constexpr double kEffectivePhMaxLow = -1.000000001;

bool blockObject(const QJsonObject &record, const char *key, QJsonObject &block)
{
    // A missing key yields an undefined value, so this one test turns away absent, null, array and
    // scalar blocks alike, and `block` is left untouched in that case.
    const QJsonValue v = record.value(QLatin1String(key));
    if (!v.isObject())
        return false;
    block = v.toObject();
    return true;
}

QString oneDecimal(double v)
{
    return QString::number(v, 'f', 1);
}

bool isNutritionMode(const QString &mode)
{
    // The match is case-sensitive and the caller has to trim first: "normal" passes, "Normal" does
    // not.
    static const QStringList modes = {
        QStringLiteral("normal"),         QStringLiteral("free_amino"),
        QStringLiteral("exclude_bulk_nutrition"), QStringLiteral("structure_only"),
        QStringLiteral("visual_only"),    QStringLiteral("trace_additive"),
    };
    return modes.contains(mode);
}

bool isAminoScoringMode(const QString &mode)
{
    // "none" is a stated choice here and differs from an empty text, which the caller treats as
    // not given.
    return mode == QLatin1String("none") || mode == QLatin1String("free_amino")
        || mode == QLatin1String("intact_protein");
}

} // namespace

namespace KnowledgeBlockReaders {

IngredientLiquidComposition readLiquidComposition(const QJsonObject &record, const QString &key)
{
    IngredientLiquidComposition lc;
    QJsonObject block;
    if (!blockObject(record, "liquid_composition", block))
        return lc;
    bool found = false;
    KnowledgeBlockFieldReader r(block, found, key, Report::LiquidComposition);
    r.readLiquidPercentField(QStringLiteral("moisture_pct"), lc.moisturePct);
    r.readLiquidPercentField(QStringLiteral("dry_matter_pct"), lc.dryMatterPct);
    r.readLiquidPercentField(QStringLiteral("ash_pct"), lc.ashPct);
    r.readLiquidPercentField(QStringLiteral("salt_pct"), lc.saltPct);
    r.readRangedNumberField(QStringLiteral("ph"), lc.ph, 0.0, 14.0);
    r.readRangedNumberField(QStringLiteral("kcal_per_100g"), lc.kcalPer100g, 0.0, 2000.0);
    r.readJsonTextField(QStringLiteral("protein_basis"), lc.proteinBasis);
    r.readJsonTextField(QStringLiteral("source_quality"), lc.sourceQuality);
    r.readJsonTextField(QStringLiteral("source_reference"), lc.sourceReference);
    // An empty object {} takes no field, so `found` is still false: the block stays not present
    // and no summary line is written.
    lc.present = found;
    if (found && KnowledgeBlockLog::liquidCompositionEnabled()) {
        // This arg() overload fills all places in one pass, so a "%2" inside the key or a source
        // text is printed as it is and not replaced. It takes only strings, hence the numbers
        // formatted beforehand.
        qCInfo(lcCatalog).noquote()
            << QStringLiteral("[LIQUID_COMPOSITION_LOAD] id=%1 moisture=%2 dry_matter=%3 ash=%4 "
                              "salt=%5 ph=%6 kcal=%7 source_quality=%8")
                   .arg(key, oneDecimal(lc.moisturePct), oneDecimal(lc.dryMatterPct),
                        oneDecimal(lc.ashPct), oneDecimal(lc.saltPct), oneDecimal(lc.ph),
                        QString::number(lc.kcalPer100g, 'f', 0), lc.sourceQuality);
    }
    return lc;
}

IngredientPreservation readPreservation(const QJsonObject &record, const QString &key)
{
    IngredientPreservation p;
    QJsonObject block;
    if (!blockObject(record, "preservation", block))
        return p;
    bool found = false;
    KnowledgeBlockFieldReader r(block, found, key, Report::Preservation);
    r.readJsonTextField(QStringLiteral("role"), p.role);
    r.readPreservationPercentField(QStringLiteral("active_pct"), p.activePct);
    r.readPreservationPercentField(QStringLiteral("target_use_pct_min"), p.targetUsePctMin);
    r.readPreservationPercentField(QStringLiteral("target_use_pct_max"), p.targetUsePctMax);
    r.readPreservationFractionField(QStringLiteral("aw_reduction_strength"), p.awReductionStrength);
    r.readPreservationFractionField(QStringLiteral("mold_inhibition_strength"),
                                    p.moldInhibitionStrength);
    r.readPreservationFractionField(QStringLiteral("yeast_inhibition_strength"),
                                    p.yeastInhibitionStrength);
    r.readPreservationFractionField(QStringLiteral("bacteria_inhibition_strength"),
                                    p.bacteriaInhibitionStrength);
    r.readJsonTextField(QStringLiteral("ph_effect"), p.phEffect);
    // The lower bound lies a hair under -1, so a stored -1.0 passes the range test even if the
    // bound itself were excluded.
    r.readRangedNumberField(QStringLiteral("effective_ph_max"), p.effectivePhMax,
                            kEffectivePhMaxLow, 14.0);
    if (JsonFields::isPresent(block, "requires_low_ph")) {
        const QJsonValue v = block.value(QLatin1String("requires_low_ph"));
        // Only a JSON true sets the flag; a present 1 or "yes" reads as false, yet still counts as
        // a field found and makes the block present.
        p.requiresLowPh = v.isBool() && v.toBool();
        found = true;
    }
    r.readJsonTextField(QStringLiteral("source_quality"), p.sourceQuality);
    r.readJsonTextField(QStringLiteral("source_reference"), p.sourceReference);
    p.present = found;
    if (found && KnowledgeBlockLog::preservationEnabled()) {
        // "%10" is taken as place ten, not as place one followed by a zero, so the ten arguments
        // must stay in this order.
        qCInfo(lcCatalog).noquote()
            << QStringLiteral("[PRESERVATION_LOAD] id=%1 role=%2 active_pct=%3 aw_reduction=%4 "
                              "mold=%5 yeast=%6 bacteria=%7 requires_low_ph=%8 "
                              "effective_ph_max=%9 source_quality=%10")
                   .arg(key, p.role, oneDecimal(p.activePct),
                        QString::number(p.awReductionStrength, 'f', 2),
                        QString::number(p.moldInhibitionStrength, 'f', 2),
                        QString::number(p.yeastInhibitionStrength, 'f', 2),
                        QString::number(p.bacteriaInhibitionStrength, 'f', 2),
                        p.requiresLowPh ? QStringLiteral("1") : QStringLiteral("0"),
                        oneDecimal(p.effectivePhMax), p.sourceQuality);
    }
    return p;
}

IngredientNutritionHandling readNutritionHandling(const QJsonObject &record, const QString &key)
{
    IngredientNutritionHandling nh;
    QJsonObject block;
    if (!blockObject(record, "nutrition_handling", block))
        return nh;
    const QString mode = JsonFields::text(block, "mode").trimmed();
    // The mode is tested before anything is stored, so a rejected block returns pure defaults even
    // when its other fields are valid.
    if (!isNutritionMode(mode)) {
        logNutritionHandlingIgnored(key, QStringLiteral("mode"));
        return nh;
    }
    nh.mode = mode;
    bool found = true;
    KnowledgeBlockFieldReader r(block, found, key, Report::NutritionHandling);
    r.readRangedNumberField(QStringLiteral("bulk_nutrition_weight"), nh.bulkNutritionWeight, 0.0,
                            1.0);
    const QString scoring = JsonFields::text(block, "amino_scoring_mode").trimmed();
    // Three outcomes: a known mode is stored, an empty text silently keeps the default, and
    // anything else, such as "Free_Amino", is reported while the rest of the block is still read.
    if (isAminoScoringMode(scoring))
        nh.aminoScoringMode = scoring;
    else if (!scoring.isEmpty())
        logNutritionHandlingIgnored(key, QStringLiteral("amino_scoring_mode"));
    if (JsonFields::isPresent(block, "display_macros")) {
        const QJsonValue v = block.value(QLatin1String("display_macros"));
        // A present value that is not a boolean counts as true, the opposite of `requires_low_ph`,
        // where it counts as false.
        nh.displayMacros = v.isBool() ? v.toBool() : true;
    }
    r.readJsonTextField(QStringLiteral("source_quality"), nh.sourceQuality);
    nh.present = true;
    if (KnowledgeBlockLog::nutritionHandlingEnabled()) {
        qCInfo(lcCatalog).noquote()
            << QStringLiteral("[NUTRITION_HANDLING_LOAD] id=%1 mode=%2 bulk_nutrition_weight=%3 "
                              "amino_scoring_mode=%4 display_macros=%5 source_quality=%6")
                   .arg(key, nh.mode, QString::number(nh.bulkNutritionWeight, 'f', 2),
                        nh.aminoScoringMode,
                        nh.displayMacros ? QStringLiteral("1") : QStringLiteral("0"),
                        nh.sourceQuality);
    }
    return nh;
}

} // namespace KnowledgeBlockReaders
