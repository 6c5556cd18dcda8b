#pragma once

#include <QLoggingCategory>

/** The guided builder's rules; debug level on with "QVN_DEBUG_GUIDED_BUILDER". */
Q_DECLARE_LOGGING_CATEGORY(lcGuided)
