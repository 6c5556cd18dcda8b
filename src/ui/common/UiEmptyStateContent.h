#pragma once

#include <QString>

/** What an empty-state placeholder shows. The default shows nothing. */
struct UiEmptyStateContent
{
    QString title;
    QString description;
    QString primaryText;
    QString primaryToolTip;
    bool primaryVisible = false;
    bool primaryEnabled = false;
    QString secondaryText;
    bool secondaryVisible = false;
    QString accessibleDescription;   ///< empty: title and description joined
};
