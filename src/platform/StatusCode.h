#pragma once

#include "platform/OperationStatus.h"

#include <QString>

/**
 * The bridge for the few interfaces that keep a bool-and-error-text form: copies
 * the failure's code into `code` when one is given (left alone on success).
 * Returns `status.ok`.
 */
inline bool passStatusCode(const OperationStatus &status, QString *code)
{
    if (!status.ok && code)
        *code = status.code;
    return status.ok;
}
