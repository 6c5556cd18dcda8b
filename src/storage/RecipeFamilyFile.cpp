#include "storage/RecipeFamilyFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/JsonArrayPieces.h"
#include "platform/SharedTexts.h"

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

/**
 * The texts a workspace repeats line after line and version after version
 * (ingredient names, ids and kinds; a family's name, notes and goal in each of
 * its versions), made one string each.
 */
void shareRepeatedTexts(RecipeFamily &family, SharedTexts &texts)
{
    texts.share(family.familyName);
    for (RecipeVersion &version : family.versions) {
        for (QString *text : {&version.name, &version.versionNote, &version.notes, &version.usagePurpose,
                              &version.goalProfileId, &version.inventoryFingerprint})
            texts.share(*text);
        for (RecipeLine &line : version.items) {
            texts.share(line.name);
            texts.share(line.type);
            texts.share(line.ingredientId);
        }
    }
}

RecipeFamily familyFrom(const QJsonObject &object, SharedTexts &texts)
{
    RecipeFamily family = RecipeFamily::fromJson(object);
    family.ensureValidIds();
    family.normalizeActiveVersion();
    shareRepeatedTexts(family, texts);
    return family;
}

/**
 * The families read one by one from their own piece of the text: false (and
 * `families` untouched) when the text is not one the pieces read, for the whole
 * document to decide.
 */
bool parseFamilyByFamily(const QByteArray &bytes, QList<RecipeFamily> &families)
{
    const std::optional<JsonArrayPieces> pieces = JsonArrayPieces::split(bytes, kRecipeFamilyFileLimits.maxJsonDepth);
    if (!pieces)
        return false;
    QList<RecipeFamily> loaded;
    loaded.reserve(pieces->size());
    SharedTexts texts;
    for (qsizetype i = 0; i < pieces->size(); ++i) {
        QJsonObject object;
        if (!pieces->object(i, &object))
            return false;
        loaded.append(familyFrom(object, texts));
    }
    families = std::move(loaded);
    return true;
}

} // namespace

OperationStatus parseRecipeFamiliesJson(const QByteArray &bytes, QList<RecipeFamily> &families)
{
    // The whole document only for a text the pieces decline: it holds a parse
    // tree of the whole file beside the families.
    if (parseFamilyByFamily(bytes, families))
        return OperationStatus::success();
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kRecipeFamilyFileLimits.maxJsonDepth, &document);
    if (!parsed)
        return RecipeFamilyFile::notAList(parsed.message);
    if (!document.isArray())
        return RecipeFamilyFile::notAList(RecipeFamilyFile::notAnArray());

    QList<RecipeFamily> loaded;
    const QJsonArray array = document.array();
    loaded.reserve(array.size());
    SharedTexts texts;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        // A list of numbers or lists is some other file's content: skipping its
        // entries would load it as an empty workspace and save that over it.
        if (!value.isObject())
            return RecipeFamilyFile::notAList(RecipeFamilyFile::notARecipe(i));
        loaded.append(familyFrom(value.toObject(), texts));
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
