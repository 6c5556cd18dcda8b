#pragma once

// The interface languages a test walks. A class that walks all nine takes long
// enough to hold up the whole suite, so CTest runs it once per language and
// names that language in QVN_TEST_LANGUAGE; run by hand, it walks them all.

#include <QString>
#include <QStringList>

#include <initializer_list>

/** The nine interface languages, or only the one CTest named for this run. */
QStringList languagesUnderTest();

/** Whether `code` is walked in this run. */
bool languageUnderTest(const QString &code);

/**
 * A "language" column and one row per code of `codes` walked in this run (all nine
 * when `codes` is empty).
 */
void addLanguageRows(std::initializer_list<const char *> codes = {});
