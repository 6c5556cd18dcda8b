#pragma once

#include <QLoggingCategory>

/** The improvement advisor's lines; debug level on with "QVN_DEBUG_RECIPE_ADVICE". */
Q_DECLARE_LOGGING_CATEGORY(lcAdvisor)
/** Timing of the background solubility/hardness advice; debug level on with "QVN_AUDIT_ASHR". */
Q_DECLARE_LOGGING_CATEGORY(lcAdvisorSolHard)
