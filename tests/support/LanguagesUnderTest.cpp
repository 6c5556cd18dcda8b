/*
 * Picks the interface languages of a run from one environment variable and turns them into test
 * rows. The other two functions ask `languagesUnderTest()`, so an unknown name stops the run
 * whichever is called first.
 */
#include "support/LanguagesUnderTest.h"

#include <QtTest>

QStringList languagesUnderTest()
{
    static const QStringList all{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"),
                                 QStringLiteral("fr"), QStringLiteral("hr"), QStringLiteral("it"),
                                 QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("sl")};
    const QString named = qEnvironmentVariable("QVN_TEST_LANGUAGE").trimmed();
    // A variable holding only spaces counts as unset, since the value is trimmed first.
    if (named.isEmpty())
        return all;
    // A name the program has no language for would walk nothing and pass: say so.
    if (!all.contains(named))
        qFatal("QVN_TEST_LANGUAGE names no interface language: %s", qPrintable(named));
    return {named};
}

bool languageUnderTest(const QString &code)
{
    return languagesUnderTest().contains(code);
}

void addLanguageRows(std::initializer_list<const char *> codes)
{
    QTest::addColumn<QString>("language");
    QStringList wanted;
    for (const char *code : codes)
        wanted << QString::fromLatin1(code);
    // Rows follow this list's order, not that of `codes`: "hr", "de" gives de, then hr.
    for (const QString &code : languagesUnderTest()) {
        if (wanted.isEmpty() || wanted.contains(code))
            QTest::addRow("%s", qPrintable(code)) << code;
    }
}
