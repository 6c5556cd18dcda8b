#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCore)
// The usage purpose applied to a recipe; debug level on with QVN_DEBUG_USAGE_PURPOSE.
Q_DECLARE_LOGGING_CATEGORY(lcCorePurpose)
