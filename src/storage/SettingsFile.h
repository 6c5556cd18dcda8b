#pragma once

#include "platform/DataFileRecovery.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QString>
#include <QStringList>

struct AppSettings;

/** "settings.json" holds a dozen values: 1 MiB and 16 levels of nesting are far beyond any real file. */
inline constexpr InputLimits kSettingsFileLimits{1 * kMiB, 16};

/**
 * Reads "settings.json" at `path` into `settings` (normally a default record).
 * Missing keys keep the record's values, values of the wrong type fall back as
 * the record's own, the theme is normalised to "dark", "light" or "qvn_gold"
 * (an unknown theme becomes "dark"). The settings are the "settings" object, or
 * the root object itself when it holds settings keys without that wrapper.
 * Succeeds when settings were applied; on failure ("file_unreadable",
 * "no_settings") the record is unchanged. Any "schemaVersion" is accepted.
 */
[[nodiscard]] OperationStatus loadSettingsJson(const QString &path, AppSettings &settings);

/**
 * Reads "settings.json" at `path` into `settings` as `loadSettingsJson` does,
 * but tells a damaged file from a missing section: fails ("settings_unreadable",
 * "settings_damaged") when the file cannot be opened or is not a JSON object
 * (empty, cut off, garbage, another JSON type), or fails with "file_too_large" or
 * "json_too_deep" beyond `kSettingsFileLimits`, leaving `settings` unchanged.
 * A "settings" value that is no object is damage too. Settings written flat in
 * the root object are read as they stand; a JSON object without any settings is
 * valid and changes nothing. An unknown theme name logs a warning and becomes the
 * default "dark".
 */
[[nodiscard]] OperationStatus readSettingsJson(const QString &path, AppSettings &settings);

/**
 * `readSettingsJson` that also fills `unread` with one line for each value of a
 * setting that does not read as its kind (its key and the value as written);
 * the record keeps its own value there.
 */
[[nodiscard]] OperationStatus readSettingsJsonNamingUnread(const QString &path, AppSettings &settings,
                                                           QStringList *unread);

/**
 * Reads "settings.json" with recovery: a damaged file is replaced by its newest
 * readable rolling copy, else moved aside as ".corrupted" and the defaults in
 * `settings` are kept, so the next settings save writes a sound file. The
 * result carries the notice texts. A missing file is not an error. A file that
 * reads but holds a value that does not (precision "two") is loaded with that
 * setting's default, and the result's notice names each such value.
 */
DataFileRecoveryResult loadSettingsWithRecovery(const QString &path, AppSettings &settings);

/**
 * Writes the whole record to `path` as {"schemaVersion": 1, "settings": {...}},
 * atomically with a rolling copy of what was written: on failure the previous file is left as it was and the status
 * carries the writer's code and message.
 */
[[nodiscard]] OperationStatus saveSettingsJson(const QString &path, const AppSettings &settings);

/**
 * The stored form of a theme name, always one of "light", "dark" and "qvn_gold":
 * names are compared trimmed and lower-cased ("LIGHT" becomes "light"),
 * "premium_gold" and "qvn gold" become "qvn_gold", an empty or unknown name
 * becomes "dark".
 */
QString normalizedSettingsTheme(const QString &theme);

/** True for an empty name and every name `normalizedSettingsTheme` knows (not defaulted). */
bool isKnownThemeName(const QString &theme);
