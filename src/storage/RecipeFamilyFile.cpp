#include "storage/RecipeFamilyFile.h"

#include "platform/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

class RecipeFamilyFile
{
    Q_DECLARE_TR_FUNCTIONS(RecipeFamilyFile)
public:
    static OperationStatus notAList(const QString &detail)
    {
        return OperationStatus::failure(QStringLiteral("not_a_family_list"),
                                        tr("The recipe file is damaged: %1").arg(detail));
    }
    static OperationStatus unreadable(const QString &path, const QString &reason)
    {
        return OperationStatus::failure(QStringLiteral("file_unreadable"),
                                        tr("The recipe file %1 could not be read: %2")
                                            .arg(path, reason));
    }
    static QString notAnArray() { return tr("it does not hold a list of recipes."); }
    static QString notARecipe(qsizetype entry) { return tr("entry %1 of its list is not a recipe.").arg(entry + 1); }
};

} // namespace

OperationStatus parseRecipeFamiliesJson(const QByteArray &bytes, QList<RecipeFamily> &families)
{
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kRecipeFamilyFileLimits.maxJsonDepth, &document);
    if (!parsed)
        return RecipeFamilyFile::notAList(parsed.message);
    if (!document.isArray())
        return RecipeFamilyFile::notAList(RecipeFamilyFile::notAnArray());

    QList<RecipeFamily> loaded;
    const QJsonArray array = document.array();
    loaded.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        // A list of numbers or lists is some other file's content: skipping its
        // entries would load it as an empty workspace and save that over it.
        if (!value.isObject())
            return RecipeFamilyFile::notAList(RecipeFamilyFile::notARecipe(i));
        RecipeFamily family = RecipeFamily::fromJson(value.toObject());
        family.ensureValidIds();
        family.normalizeActiveVersion();
        loaded.append(std::move(family));
    }
    families = std::move(loaded);
    return OperationStatus::success();
}

OperationStatus loadRecipeFamiliesJson(const QString &path, QList<RecipeFamily> &families)
{
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kRecipeFamilyFileLimits.maxBytes, &bytes);
    if (read.code == QLatin1String("file_unreadable"))
        return RecipeFamilyFile::unreadable(path, read.message);
    if (!read)
        return read;
    return parseRecipeFamiliesJson(bytes, families);
}

QByteArray serializeRecipeFamiliesJson(const QList<RecipeFamily> &families)
{
    QJsonArray array;
    for (const RecipeFamily &family : families)
        array.append(family.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

OperationStatus saveRecipeFamiliesJson(const QString &path, const QList<RecipeFamily> &families,
                                       int rollingCopiesToKeep)
{
    return writeFileAtomically(path, serializeRecipeFamiliesJson(families), rollingCopiesToKeep);
}
