/*
 * Supplies scratch files, a small fixed catalog and a check on refusals. Files with the same name
 * share one path, so a later input overwrites an earlier one, and a caller must test the path from
 * inputFile() for emptiness before using it.
 */
#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

QString FuzzSupport::scratchPath(const char *name)
{
    // Made at the first call and kept until the process ends, so paths handed out earlier stay
    // valid between inputs.
    static QTemporaryDir dir;
    return dir.filePath(QLatin1String(name));
}

QString FuzzSupport::inputFile(const char *name, const QByteArray &bytes)
{
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString FuzzSupport::refusedWithoutMessage(const OperationStatus &status)
{
    // Trimming makes a message of blanks count as none.
    return status.message.trimmed().isEmpty()
               ? QStringLiteral("refused (code %1) without a message").arg(status.code)
               : QString();
}

Ingredient FuzzSupport::fixtureIngredient(const char *id, const char *name, const char *tab)
{
    Ingredient ingredient;
    ingredient.id = QLatin1String(id);
    ingredient.name = QLatin1String(name);
    ingredient.form = knownRecipeLineType(QString::fromLatin1(tab));
    ingredient.unit = ingredient.form == RecipeLineType::Dry ? QStringLiteral("g") : QStringLiteral("ml");
    return ingredient;
}

QList<Ingredient> FuzzSupport::fixtureCatalog()
{
    return {fixtureIngredient("semolina", "Semolina", "dry"), fixtureIngredient("krill_meal", "Krill Meal", "dry"),
            fixtureIngredient("fish_oil", "Fish Oil", "liquid"),
            fixtureIngredient("hemp_seed_meal", "Hemp Seed Meal", "dry"),
            fixtureIngredient("liquid_liver", "Liquid liver", "liquid")};
}

QStringList FuzzSupport::fixtureCatalogIds()
{
    QStringList ids;
    for (const Ingredient &ingredient : fixtureCatalog())
        ids << ingredient.id;
    return ids;
}
