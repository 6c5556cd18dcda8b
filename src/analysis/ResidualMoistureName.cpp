#include "analysis/ResidualMoistureName.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ResidualMoistureName)
};

} // namespace

QString residualMoistureName()
{
    // One name for one figure: the plan wrote "Moisture (est.)" and the label "Moisture" beside the
    // recipes panel's "Residual moisture" for the same percentage, which read as two values.
    return Text::tr("Residual moisture");
}
