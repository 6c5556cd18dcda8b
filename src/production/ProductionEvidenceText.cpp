/*
 * Builds the evidence text of one run as a list of lines that is joined with newlines at the end.
 * Identity and frozen recipe come first, then the observations, the lots and the gaps. A run
 * without observations returns after its notice, so the later sections can rely on observations
 * being there. Each observed value goes through `appendObservationValueLines`, which decides
 * whether the cell is shown at all.
 */
#include "production/ProductionEvidenceText.h"

#include "core/production/ProductionRecord.h"
#include "production/ProductionIntelligence.h"
#include "production/ProductionIntelligenceVocabulary.h"

#include <QCoreApplication>

namespace {

// The macro declares static `tr` members and so needs a class around it; the free functions here
// call them through this one.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionObservation)
};

QString item(const QString &label, const QString &value)
{
    // Both texts go in with one `arg` call, so a "%1" typed inside a label or value is not taken
    // for a place to fill.
    return QStringLiteral("- %1: %2").arg(label, value);
}

QString detail(const QString &indent, const QString &label, const QString &value)
{
    return indent + QStringLiteral("%1: %2").arg(label, value);
}

} // namespace

void appendObservationValueLines(QStringList &lines, const QString &label, const ObservationValue &cell,
                                 bool editable)
{
    QString value;
    if (cell.hasValue) {
        // Eight significant digits without trailing zeros: 12.5 stays "12.5" and 1234.56789
        // becomes "1234.5679".
        value = QString::number(cell.value, 'g', 8);
        if (!cell.unit.isEmpty())
            value += QLatin1Char(' ') + cell.unit;
    } else if (cell.availability == ObservationAvailability::Unavailable) {
        // Leaves before anything is appended, so the label is omitted too. A cell without a value
        // but with another availability still gets its full block, with the placeholder as its
        // value.
        return;
    } else {
        value = Text::tr("(unavailable)");
    }
    const QString indent = QStringLiteral("  ");
    lines << QStringLiteral("%1: %2").arg(label, value);
    lines << detail(indent, Text::tr("Source"), observationSourceTypeText(cell.sourceType));
    lines << detail(indent, Text::tr("Availability"), observationAvailabilityText(cell.availability));
    if (cell.recordedAtUtc.isValid())
        lines << detail(indent, Text::tr("Recorded"), cell.recordedAtUtc.toUTC().toString(Qt::ISODate));
    lines << detail(indent, Text::tr("Editable"), editable ? Text::tr("Yes") : Text::tr("No"));
}

QString productionEvidenceText(const ProductionRecord &record)
{
    // The identity falls back to the batch id when the run has no record id, so the two id lines
    // can be equal. Its check code is worked out from the frozen items, not read from the record's
    // stored fingerprint.
    const ProductionRecordIdentity identity = productionRecordIdentity(record);
    QStringList lines;
    lines << Text::tr("Record identity");
    lines << item(Text::tr("Batch ID"), identity.batchId);
    lines << item(Text::tr("Production record ID"), identity.productionRecordId);
    lines << item(Text::tr("Recipe"), identity.recipeName);
    lines << item(Text::tr("Recipe version"), QString::number(identity.recipeVersion));
    lines << item(Text::tr("Check code of the frozen recipe"),
                  identity.compositionFingerprint.isEmpty() ? Text::tr("(unavailable)") : identity.compositionFingerprint);
    lines << QString() << Text::tr("Frozen recipe evidence (read-only)");
    lines << QStringLiteral("- %1: %2 kg").arg(Text::tr("Batch size"), QString::number(record.frozen.batchKg, 'f', 3));
    lines << item(Text::tr("Items"), QString::number(record.frozen.items.size()));
    lines << QString() << Text::tr("Process observations");
    const ProductionProcessObservations &o = record.processObservations;
    // A set flag with nothing recorded behind it is treated like no observations. This return also
    // skips the summary of missing outcomes.
    if (!record.hasProcessObservations || o.isEmpty()) {
        lines << Text::tr("No process observations recorded (valid legacy absence).");
        return lines.join(QLatin1Char('\n'));
    }
    appendObservationValueLines(lines, Text::tr("Eggs used"), o.eggsUsedActual(), true);
    appendObservationValueLines(lines, Text::tr("Liquid total"), o.liquidPhaseTotalMl(), true);
    appendObservationValueLines(lines, Text::tr("Extra water"), o.extraWaterMl(), true);
    appendObservationValueLines(lines, Text::tr("Finished mass"), o.finishedMassKg(), true);
    appendObservationValueLines(lines, Text::tr("Waste mass"), o.wasteMassKg(), true);
    appendObservationValueLines(lines, Text::tr("Final moisture"), o.finalMoisturePct(), true);
    appendObservationValueLines(lines, Text::tr("Cooking duration"), o.cookingDurationMin(), true);
    appendObservationValueLines(lines, Text::tr("Drying duration"), o.dryingDurationMin(), true);
    if (!o.cookingMethod.isEmpty())
        lines << QStringLiteral("%1: %2").arg(Text::tr("Cooking method"), o.cookingMethod);
    if (o.updatedAtUtc.isValid())
        lines << QStringLiteral("%1: %2").arg(Text::tr("Updated"), o.updatedAtUtc.toUTC().toString(Qt::ISODate));
    if (!o.ingredientUsages.isEmpty()) {
        lines << QString() << Text::tr("Lot and supplier evidence");
        const QString indent = QStringLiteral("    ");
        for (const ProductionIngredientUsage &usage : o.ingredientUsages) {
            lines << QStringLiteral("- %1").arg(usage.frozenIngredientName);
            if (!usage.supplierName.isEmpty())
                lines << detail(indent, Text::tr("Supplier"), usage.supplierName);
            if (!usage.lotNumber.isEmpty())
                lines << detail(indent, Text::tr("Lot"), usage.lotNumber);
            // Written even when supplier and lot are both empty, so each usage has at least its
            // name and its source.
            lines << detail(indent, Text::tr("Source"), observationSourceTypeText(usage.evidenceSource));
        }
    }
    // Only these three outcomes are checked. `hasValue` decides, so a recorded waste of 0 is not
    // missing, while a cell left out above as Unavailable is named here.
    QStringList missing;
    if (!o.finalMoisturePct().hasValue)
        missing << Text::tr("final moisture");
    if (!o.finishedMassKg().hasValue)
        missing << Text::tr("finished mass");
    if (!o.wasteMassKg().hasValue)
        missing << Text::tr("waste");
    if (!missing.isEmpty())
        lines << QString() << Text::tr("Missing evidence summary") + QStringLiteral(": ") + missing.join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}
