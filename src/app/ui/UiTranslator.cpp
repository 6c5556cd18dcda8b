#include "UiTranslator.h"

#include "platform/InterfaceLanguage.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

QTranslator &processUiTranslator()
{
    static QTranslator translator;
    return translator;
}

namespace {

// Qt installs no qtbase catalogue for every language of ours (none for Slovenian):
// the standard buttons' texts are marked here, so the application's own catalogues
// carry them and a dialog's Cancel is never left in English.
[[maybe_unused]] constexpr const char *kStandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),      QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"), QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),     QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults"),
};

/** Qt's own texts (standard dialog buttons), from the qtbase catalogue Qt installs. */
QTranslator &qtBaseTranslator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

void installUiTranslator(const QString &language)
{
    QTranslator &translator = processUiTranslator();
    QTranslator &qtBase = qtBaseTranslator();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtBase);
    if (language != QLatin1String("en")) {
        // Installed first, so the application's own translation wins where both have a text.
        if (qtBase.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtBase);
        if (translator.load(interfaceTranslationPath(language)))
            QCoreApplication::installTranslator(&translator);
    }
    // Numbers, dates and money follow the interface language: a German interface
    // writes "1.000,5 g" whatever the system's region is. English keeps the
    // system's own regional format.
    QLocale::setDefault(language == QLatin1String("en") ? QLocale::system() : QLocale(language));
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
}

