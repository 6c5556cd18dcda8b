#pragma once

#include <QString>

/**
 * The finished bait's residual moisture as every screen names it, in the interface language
 * (context "ResidualMoistureName"): the recipes panel, the batch plan, the label, the sheets
 * and the reports put their own qualifier or value beside this one name.
 */
QString residualMoistureName();
