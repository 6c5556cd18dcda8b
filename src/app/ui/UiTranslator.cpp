#include "UiTranslator.h"

#include "platform/InterfaceLanguage.h"

#include <QApplication>
#include <QEvent>
#include <QTranslator>
#include <QWidget>

QTranslator &processUiTranslator()
{
    static QTranslator translator;
    return translator;
}

void installUiTranslator(const QString &language)
{
    QTranslator &translator = processUiTranslator();
    QCoreApplication::removeTranslator(&translator);
    if (language != QLatin1String("en")) {
        if (translator.load(interfaceTranslationPath(language)))
            QCoreApplication::installTranslator(&translator);
    }
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
}

void applyInterfaceLanguage(const QString &language)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty("app_language", language);
    installUiTranslator(language);
}
