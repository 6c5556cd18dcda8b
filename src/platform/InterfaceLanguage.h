#pragma once

#include <QString>

#include <functional>

/**
 * Picks the interface language from the stored "language" setting.
 *
 * An empty value or exactly "system" takes the first two letters of
 * `systemLocaleName` (e.g. "de_DE") when `translationExists(code)` says a
 * translation file exists for it, else "en". Any other text is used as it
 * stands (so "System" is a code, not the system choice).
 */
QString chooseInterfaceLanguage(const QString &storedLanguage, const QString &systemLocaleName,
                                const std::function<bool(const QString &)> &translationExists);

/** Resource path of the compiled-in interface translation for `code`. */
QString interfaceTranslationPath(const QString &code);

/** True when the compiled-in translation for `code` exists. */
bool interfaceTranslationExists(const QString &code);

/**
 * Delay before the splash starts to fade, given the milliseconds since it was shown:
 * it stays up at least 2300 ms in all and at least 300 ms after "Finalizing…".
 */
int splashFadeDelayMs(qint64 elapsedSinceShownMs);
