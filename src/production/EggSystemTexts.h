#pragma once

#include "core/RecipeEnums.h"

#include <QString>
#include <QStringList>

struct EggPreparationSummary;

/*
 * The printed lines of an egg preparation summary (production sheets and
 * batch views). Texts are translated in the context "EggSystemTexts"; numbers
 * use the default locale.
 */
namespace EggSystemTexts {

/** "Fresh eggs", "Whole egg powder", "Mixed egg source", or "None" for any other mode. */
QString eggSourceLabel(EggSourceMode mode);

/**
 * The detail lines, in order: the heading "Egg preparation", the effective
 * source, the present egg amounts (fresh eggs, whole egg powder with its
 * equivalent, egg compound with its equivalent, albumin, yolk powder),
 * planned and actual extra water, the advisory reconstitution water with what
 * remains or exceeds it, the effective whole-egg equivalent, the data source,
 * the egg policy version and the egg costs at commit. Lines whose figure is
 * absent are left out; planned and actual water read "Not recorded" instead.
 */
QStringList eggSystemDetailText(const EggPreparationSummary &summary);

} // namespace EggSystemTexts
