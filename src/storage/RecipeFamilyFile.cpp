#include "storage/RecipeFamilyFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/JsonArrayStream.h"
#include "platform/JsonRecordShape.h"
#include "platform/SharedTexts.h"
#include "storage/RecipeFamilyRead.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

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

constexpr JsonFieldShape kLineShape[] = {
    {"ingredientIndex", JsonFieldKind::Number}, {"name", JsonFieldKind::Text},
    {"type", JsonFieldKind::Text},              {"gramsPerKg", JsonFieldKind::Number},
    {"ingredientId", JsonFieldKind::Text},
};

constexpr JsonFieldShape kVersionShape[] = {
    {"versionNumber", JsonFieldKind::Number},   {"versionId", JsonFieldKind::Text},
    {"versionNote", JsonFieldKind::Text},       {"isActive", JsonFieldKind::Bool},
    {"isLocked", JsonFieldKind::Bool},          {"name", JsonFieldKind::Text},
    {"notes", JsonFieldKind::Text},             {"eggsPerKg", JsonFieldKind::Number},
    {"mlPerEgg", JsonFieldKind::Number},        {"extraWaterMlPerKg", JsonFieldKind::Number},
    {"items", JsonFieldKind::List, kLineShape}, {"costLines", JsonFieldKind::List},
};

/** A family as its object's reader reads it: its name, id and versions with their lines. */
constexpr JsonFieldShape kFamilyShape[] = {
    {"familyName", JsonFieldKind::Text},
    {.key = "familyId", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::Unique},
    {"activeVersionIndex", JsonFieldKind::Number},
    {"versions", JsonFieldKind::List, kVersionShape},
};

/**
 * The texts a workspace repeats line after line and version after version
 * (ingredient names and ids; a family's name, notes and goal in each of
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
            texts.share(line.ingredientId);
        }
    }
}

/** A family as read, its ids and active version made valid and its texts shared through `texts`. */
RecipeFamily settledFamily(RecipeFamily family, SharedTexts &texts)
{
    family.ensureValidIds();
    family.normalizeActiveVersion();
    shareRepeatedTexts(family, texts);
    return family;
}

RecipeFamily familyFrom(const QJsonObject &object, SharedTexts &texts)
{
    return settledFamily(RecipeFamily::fromJson(object), texts);
}

/**
 * A recipe family is written with its name and its versions: an object with
 * neither is a record of another store (a production log in this file's place).
 * Read as a nameless family, the workspace would save that over the file.
 */
bool isFamilyObject(const QJsonObject &object)
{
    return object.contains(QLatin1String("familyName")) || object.contains(QLatin1String("versions"));
}

/**
 * Each element of the stream made a family, its texts shared through `texts`:
 * read straight from its text, or, where that reader declines, from its parsed
 * object; empty when it is neither, or no family (the caller then declines the read).
 */
auto familyReader(SharedTexts &texts, QSet<QString> &ids)
{
    // A second family with one id declines too: the whole document's read names both.
    const auto firstWithId = [&ids](const QString &id) {
        if (id.isEmpty())
            return true;
        if (ids.contains(id))
            return false;
        ids.insert(id);
        return true;
    };
    return [&texts, firstWithId](QByteArrayView element) -> std::optional<RecipeFamily> {
        bool isFamily = false;
        if (std::optional<RecipeFamily> read = readRecipeFamilyFromText(element, &isFamily)) {
            if (!isFamily || !firstWithId(read->familyId))
                return std::nullopt;
            return settledFamily(std::move(*read), texts);
        }
        const std::optional<QJsonObject> object = parsedJsonElement(element);
        // A family of the wrong shape declines too: the whole document's read names it.
        if (!object || !isFamilyObject(*object) || !checkJsonRecord(*object, QString(), kFamilyShape)
            || !firstWithId(object->value(QLatin1String("familyId")).toString()))
            return std::nullopt;
        return familyFrom(*object, texts);
    };
}

/** `readEachJsonElementIn…` into `families` through a family reader. */
template<typename Stream>
bool readFamiliesInStream(Stream stream, QList<RecipeFamily> &families)
{
    SharedTexts texts;
    QSet<QString> ids;
    return stream(families, familyReader(texts, ids));
}

/** The whole document's read: the road of a text the stream declines, which says what is wrong with it. */
OperationStatus parseWholeDocument(const QByteArray &bytes, QList<RecipeFamily> &families)
{
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kRecipeFamilyFileLimits.maxJsonDepth, &document);
    // A key written twice is named as a record's field is.
    if (parsed.code == kRecordDamagedCode)
        return parsed;
    if (!parsed)
        return RecipeFamilyFile::notAList(parsed.message);
    if (!document.isArray())
        return RecipeFamilyFile::notAList(RecipeFamilyFile::notAnArray());

    QList<RecipeFamily> loaded;
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        // A list of numbers or lists is some other file's content: skipping its
        // entries would load it as an empty workspace and save that over it.
        if (!value.isObject() || !isFamilyObject(value.toObject()))
            return RecipeFamilyFile::notAList(RecipeFamilyFile::notARecipe(i));
    }
    // Read with defaults, a family of the wrong shape would be saved back changed;
    // two families with one id would be one recipe twice to the versions that name it.
    if (const OperationStatus shaped = checkJsonRecords(array, RecipeFamilyFile::tr("Recipe"), "familyName", kFamilyShape);
        !shaped)
        return shaped;
    loaded.reserve(array.size());
    SharedTexts texts;
    for (const QJsonValue &value : array)
        loaded.append(familyFrom(value.toObject(), texts));
    families = std::move(loaded);
    return OperationStatus::success();
}

} // namespace

OperationStatus parseRecipeFamiliesJson(const QByteArray &bytes, QList<RecipeFamily> &families)
{
    if (readFamiliesInStream(
            [&bytes](QList<RecipeFamily> &read, auto reader) {
                return readEachJsonElementInText(bytes, kRecipeFamilyFileLimits.maxJsonDepth,
                                                kRecipeFamilyFileLimits.maxBytes, read, reader);
            },
            families))
        return OperationStatus::success();
    return parseWholeDocument(bytes, families);
}

OperationStatus loadRecipeFamiliesJson(const QString &path, QList<RecipeFamily> &families)
{
    // Family by family from the file: its text is never held whole beside the families.
    if (readFamiliesInStream(
            [&path](QList<RecipeFamily> &read, auto reader) {
                return readEachJsonElementInFile(path, kRecipeFamilyFileLimits.maxJsonDepth,
                                                kRecipeFamilyFileLimits.maxBytes, read, reader);
            },
            families))
        return OperationStatus::success();
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kRecipeFamilyFileLimits.maxBytes, &bytes);
    if (read.code == QLatin1String("file_unreadable"))
        return RecipeFamilyFile::unreadable(path, read.message);
    if (!read)
        return read;
    return parseWholeDocument(bytes, families);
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
