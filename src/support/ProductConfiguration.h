#pragma once

#include <QString>

/**
 * Where the product lives on the web: the host that serves release manifests
 * and installers, the website and the support address. These are this
 * product's own configuration values, kept in one place; the About tab, the
 * update check and the welcome dialog read them from here, and tests replace
 * the release host through the update checker.
 */
namespace ProductConfiguration {

/** The only host the update check talks to (also with a "www." prefix). */
inline QString releaseHost() { return QStringLiteral("updates.quorvane.app"); }
/** The product website, as a full address. */
inline QString websiteUrl() { return QStringLiteral("https://www.quorvane.app"); }
/** The website's host as the About tab and the changelog's fallback show it. */
inline QString websiteHost() { return QStringLiteral("www.quorvane.app"); }
/** Where users write for help. */
inline QString supportEmail() { return QStringLiteral("support@quorvane.app"); }
/** The name in the copyright line. */
inline QString copyrightHolder() { return QStringLiteral("Quorvane"); }

} // namespace ProductConfiguration
