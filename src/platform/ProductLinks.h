#pragma once

#include <QString>

// The product's own addresses, in one place so a change reaches every link: the
// support links of the welcome dialog and the About tab, and the host of the
// update check. These are this product's configuration values; tests give the
// update checker a loopback host instead.

/** The product website. */
inline QString productWebsiteUrl()
{
    return QStringLiteral("https://www.quorvane.com");
}

/** The website's host as the About tab and the changelog's fallback show it. */
inline QString productWebsiteHost()
{
    return QStringLiteral("www.quorvane.com");
}

/** The support e-mail address. */
inline QString productSupportEmail()
{
    return QStringLiteral("support@quorvane.com");
}

/** The only host the update check talks to (also with a "www." prefix). */
inline QString productReleaseHost()
{
    return QStringLiteral("updates.quorvane.com");
}

/** The page that lists each release's downloads, offered where the update has no installer to run. */
inline QString productReleasePageUrl()
{
    return QStringLiteral("https://www.quorvane.com/download");
}

/** The name in the copyright line. */
inline QString productCopyrightHolder()
{
    return QStringLiteral("Quorvane");
}
