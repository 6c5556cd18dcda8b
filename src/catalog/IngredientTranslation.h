#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

/** One ingredient of a translation resource: name, description and search aliases. */
struct IngredientTranslation
{
    /** Trimmed, first letter upper-cased when it was lower-case. */
    QString name;
    /** As stored. */
    QString description;
    /** Lower-cased and trimmed, empty ones dropped, in file order. */
    QStringList aliases;
};

/** Translations by normalised ingredient key, in UTF-16 code-unit order. */
using IngredientTranslationTable = QMap<QString, IngredientTranslation>;
