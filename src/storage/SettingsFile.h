#pragma once

#include "platform/OperationStatus.h"

#include <QString>

struct AppSettings;

/**
 * Reads "settings.json" at `path` into `settings` (normally a default record).
 * Missing keys keep the record's values, values of the wrong type fall back as
 * the record's own, the theme is normalised to "dark", "light" or "qvn_gold"
 * (an unknown theme becomes "dark"). Succeeds when a non-empty "settings" object
 * was applied; on failure ("file_unreadable", "no_settings") the record is
 * unchanged. Any "schemaVersion" is accepted.
 */
[[nodiscard]] OperationStatus loadSettingsJson(const QString &path, AppSettings &settings);

/**
 * Writes the whole record to `path` as {"schemaVersion": 1, "settings": {...}},
 * atomically: on failure the previous file is left as it was and the status
 * carries the writer's code and message.
 */
[[nodiscard]] OperationStatus saveSettingsJson(const QString &path, const AppSettings &settings);

/**
 * The stored form of a theme name: "light", "dark" and "qvn_gold" (compared
 * trimmed and lower-cased) are kept exactly as given, "premium_gold" and
 * "qvn gold" become "qvn_gold", an empty or unknown name becomes "dark".
 */
QString normalizedSettingsTheme(const QString &theme);
