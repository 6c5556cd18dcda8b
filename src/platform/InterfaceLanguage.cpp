/*
 * Chooses the interface language code, maps a code to its embedded translation file and times the
 * splash's fade.
 */
#include "InterfaceLanguage.h"

#include <QFile>

QString chooseInterfaceLanguage(const QString &storedLanguage, const QString &systemLocaleName,
                                const std::function<bool(const QString &)> &translationExists)
{
    // A stored code is returned without asking `translationExists`.
    if (!storedLanguage.isEmpty() && storedLanguage != QLatin1String("system"))
        return storedLanguage;

    // "de_DE" gives "de"; "C" is too short and falls through to English.
    const QString code = systemLocaleName.left(2);
    if (code.size() == 2 && translationExists && translationExists(code))
        return code;
    return QStringLiteral("en");
}

QString interfaceTranslationPath(const QString &code)
{
    return QStringLiteral(":/i18n/qvn_%1.qm").arg(code);
}

bool interfaceTranslationExists(const QString &code)
{
    return QFile::exists(interfaceTranslationPath(code));
}

int splashFadeDelayMs(qint64 elapsedSinceShownMs)
{
    constexpr qint64 minimumShownMs = 2000;
    constexpr int afterFinalizingMs = 300;
    // Shown for 500 ms: 300 + 1500 = 1800 ms still to wait, 2300 in all. A negative time counts as
    // 0, which caps the delay at 2300.
    if (elapsedSinceShownMs <= minimumShownMs)
        return afterFinalizingMs + int(minimumShownMs - qMax<qint64>(0, elapsedSinceShownMs));
    return afterFinalizingMs;
}
