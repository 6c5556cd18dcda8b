#pragma once

#include "compare/InsightDeltaResult.h"

#include <QString>

namespace TestSupport {

/** The row of a comparison's insight delta under `key`; null when the delta has none. */
inline const InsightDeltaRow *insightDeltaRow(const InsightDeltaResult &result, const QString &key)
{
    for (const InsightDeltaRow &row : result.rows) {
        if (row.rowKey == key)
            return &row;
    }
    return nullptr;
}

} // namespace TestSupport
