/*
 * Puts a hydration band from 0 to 4 into words, as a short label or as a note about a bait type.
 * Both functions switch on the same band numbers, so a change to the bands has to be made in both.
 */
#include "analysis/Workability.h"

#include <QCoreApplication>

namespace {

// Exists to give tr() its context. The context is the macro's argument, not the class name, and
// changing it would detach the existing translations.
class WorkabilityText
{
    Q_DECLARE_TR_FUNCTIONS(MoistureModel)
};

// Expects a note without a trailing space: "soft for" with " Pellet " gives "soft for pellet". The
// bait type itself isn't translated.
QString withBaitType(const QString &note, const QString &baitType)
{
    const QString type = baitType.trimmed().toLower();
    // The recipes tab always passes a bait type; other callers may not.
    if (type.isEmpty())
        return note + QLatin1Char(' ') + WorkabilityText::tr("this bait");
    return note + QLatin1Char(' ') + type;
}

} // namespace

QString MoistureModel::workabilityLabel(int band, bool humectantPresent)
{
    switch (band) {
    case 0:
        return WorkabilityText::tr("Too dry");
    case 1:
        // Band 1 is the one label a humectant changes; the notes also differ for band 0.
        return humectantPresent ? WorkabilityText::tr("Firm / plasticized") : WorkabilityText::tr("Firm");
    case 2:
        return WorkabilityText::tr("Workable");
    case 3:
        return WorkabilityText::tr("Soft");
    case 4:
        return WorkabilityText::tr("Wet / sticky");
    default:
        return QString();
    }
}

QString MoistureModel::workabilityNote(int band, const QString &baitType, bool humectantPresent)
{
    switch (band) {
    case 0:
        // The humectant texts are complete statements, so no bait type is appended to them.
        if (humectantPresent)
            return WorkabilityText::tr("Dry-side hydration, but humectants may improve rolling");
        return withBaitType(WorkabilityText::tr("too dry for"), baitType);
    case 1:
        if (humectantPresent)
            return WorkabilityText::tr("Firm but plasticized dough");
        return withBaitType(WorkabilityText::tr("dry / firm for"), baitType);
    case 2:
        return withBaitType(WorkabilityText::tr("workable for"), baitType);
    case 3:
        return withBaitType(WorkabilityText::tr("soft for"), baitType);
    case 4:
        return withBaitType(WorkabilityText::tr("wet / sticky for"), baitType);
    default:
        return QString();
    }
}
