#pragma once

#include <QLoggingCategory>

/** Category of the reference-profile log lines ("qvn.reference"). */
Q_DECLARE_LOGGING_CATEGORY(lcReferenceProfile)
