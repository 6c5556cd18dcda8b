#pragma once

#include <QString>

// The product's own addresses: the support links of the welcome dialog and the
// About tab open these. One place, so a change reaches every link.

/** The product website. */
inline QString productWebsiteUrl()
{
    return QStringLiteral("https://www.quorvane.com");
}

/** The support e-mail address. */
inline QString productSupportEmail()
{
    return QStringLiteral("support@quorvane.com");
}
