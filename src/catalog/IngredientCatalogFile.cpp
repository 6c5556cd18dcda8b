/*
 * Loads the ingredient catalog from its JSON file and saves it back. Loading checks the document,
 * then the shape of the rows, then turns each row into an Ingredient and gives rows without an id
 * a free one; the caller's catalog is replaced only when all of that succeeded. Saving streams the
 * rows through a JSON writer in sorted key order and hands the finished bytes to an atomic file
 * write. Reader and writer mirror each other by key name, so a new field has to be added to both,
 * and to the shape table when it may be of one kind only.
 */
#include "IngredientCatalogFile.h"

#include "catalog/CategoryFields.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Clock.h"
#include "catalog/IngredientAmino.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/IngredientFieldRules.h"
#include "catalog/IngredientReferenceJson.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/ReferenceCodes.h"
#include "platform/JsonFields.h"
#include "platform/JsonRecordShape.h"
#include "platform/JsonTextWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a tr() with the translation context "IngredientCatalogFile"; it
// holds no data.
struct IngredientCatalogFileText
{
    Q_DECLARE_TR_FUNCTIONS(IngredientCatalogFile)
};

/**
 * The fields `readIngredient` reads as one kind only. Numbers are not named:
 * they read from a number or from a text holding one.
 */
constexpr JsonFieldShape kIngredientShape[] = {
    {"name", JsonFieldKind::Text},
    {.key = "id", .kind = JsonFieldKind::Text, .need = JsonFieldNeed::Unique},
    {"category", JsonFieldKind::Text},       {"tab", JsonFieldKind::Text},
    {"unit", JsonFieldKind::Text},           {"functionalTags", JsonFieldKind::Text},
    {"functionalRole", JsonFieldKind::Text}, {"seasonal", JsonFieldKind::Text},
    {"description", JsonFieldKind::Text},    {"notes", JsonFieldKind::Text},
    {"imagePath", JsonFieldKind::Text},      {"isHumectant", JsonFieldKind::Bool},
    {"isOil", JsonFieldKind::Bool},          {"userAdded", JsonFieldKind::Bool},
    {"userModified", JsonFieldKind::Bool},   {"aminoProfile", JsonFieldKind::Object},
};

/** Optional numbers: a JSON number, or a text that is a C-locale number; anything else is unset. */
OptionalNumber optionalOf(const QJsonObject &o, const char *key)
{
    OptionalNumber n;
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble()) {
        n.set(v.toDouble());
    } else if (v.isString()) {
        bool ok = false;
        // The C locale keeps the meaning of a stored text independent of the user's language
        // settings.
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        // The finite test is needed because texts such as "inf" and "nan" convert successfully.
        if (ok && std::isfinite(d))
            n.set(d);
    }
    return n;
}

/**
 * The writer stores "not applicable" as -1, so a negative value reads back as -1;
 * clamping it to 0 would turn every non-egg ingredient into a 0 % egg powder.
 */
int dryEggPowderPercentOf(const QJsonObject &o)
{
    const QJsonValue v = o.value(QLatin1String("dryEggPowderPercent"));
    // A missing key means "not applicable". A value of another kind, such as null, ends the same
    // way through the initial -1 below.
    if (v.isUndefined())
        return -1;
    int value = -1;
    if (v.isDouble()) {
        // Bounded before the conversion: a number beyond int has no defined int value.
        const double stored = v.toDouble();
        // The fraction is cut, not rounded: 45.9 gives 45, 140 gives 100 and -0.5 gives -1.
        value = stored < 0.0 ? -1 : int(std::min(stored, 100.0));
    } else if (v.isString()) {
        bool ok = false;
        // Only whole numbers are accepted as text: "45" is read, while "45.9" fails to parse and
        // leaves -1.
        const int parsed = v.toString().trimmed().toInt(&ok);
        if (ok)
            value = parsed;
    }
    // Bounds the text branch too: "250" becomes 100.
    return value < 0 ? -1 : qMin(value, 100);
}

// Builds one row and reports no errors itself; the loader has checked the row shapes beforehand.
// The order of steps matters in places: the category is set before the category fields are
// applied, the id before the reference assignment, and the amino source, confidence and measured
// flag before the flags are derived at the end.
Ingredient readIngredient(const QJsonObject &o)
{
    Ingredient ing;
    ing.name = JsonFields::text(o, "name");
    // An id made from the name may clash with another row; the loader resolves that after this
    // call, since one row cannot see the others.
    ing.id = o.contains(QLatin1String("id")) ? JsonFields::text(o, "id") : ingredientIdFromName(ing.name);
    ing.category = JsonFields::text(o, "category");
    // Gets the category through the row itself, so it has to follow the assignment above.
    applyCategoryFields(QvnCategoryRegistry::instance(), ing);
    readIngredientFormWord(ing, JsonFields::text(o, "tab"));
    ing.unit = JsonFields::text(o, "unit");
    ing.protein = optionalOf(o, "protein");
    ing.fat = optionalOf(o, "fat");
    ing.fiber = optionalOf(o, "fiber");
    ing.density = optionalOf(o, "density");
    // A density found in the file is marked as explicitly given, which sets it apart from one that
    // was not stated.
    if (ing.density.isSet())
        ing.densityExplicit = true;
    ing.usageMin = optionalOf(o, "usageMin");
    // With usageMin 2 and no usageMax key, the maximum is 2 as well. A usageMax key that is
    // present but unreadable leaves the maximum unset instead. The writer omits an unset maximum,
    // so such a row reads back with both limits equal.
    ing.usageMax = o.contains(QLatin1String("usageMax")) ? optionalOf(o, "usageMax") : ing.usageMin;
    ing.functionalTags = JsonFields::text(o, "functionalTags");
    ing.functionalRole = JsonFields::text(o, "functionalRole");
    ing.digestibility = optionalOf(o, "digestibility");
    ing.solubility = optionalOf(o, "solubility");
    ing.binding = optionalOf(o, "binding");
    ing.bindingRating = optionalOf(o, "bindingRating");
    ing.attraction = optionalOf(o, "attraction");
    ing.gluten = optionalOf(o, "gluten");
    ing.oilContent = optionalOf(o, "oilContent");
    ing.seasonal = JsonFields::text(o, "seasonal");
    ing.description = JsonFields::text(o, "description");
    ing.notes = JsonFields::text(o, "notes");
    ing.imagePath = JsonFields::text(o, "imagePath");
    ing.isHumectant = JsonFields::boolean(o, "isHumectant");
    ing.isOil = JsonFields::boolean(o, "isOil");
    // A missing key means the neutral factor 1.0.
    ing.evaporationFactor = o.contains(QLatin1String("evaporationFactor"))
                                ? JsonFields::number(o, "evaporationFactor")
                                : 1.0;
    ing.dryEggPowderPercent = dryEggPowderPercentOf(o);
    ing.userAdded = JsonFields::boolean(o, "userAdded");
    ing.userModified = JsonFields::boolean(o, "userModified");

    const QJsonValue amino = o.value(QLatin1String("aminoProfile"));
    // Amino acids the object does not name keep the values a new Ingredient starts with.
    if (amino.isObject())
        readAminoProfileJson(amino.toObject(), ing.aminoProfile);
    ing.aminoProfileSource = JsonFields::text(o, "aminoProfileSource");
    // The confidence is a fraction: a stored 65 is bounded to 1.0 and -0.2 to 0.0.
    ing.aminoProfileConfidence =
        o.contains(QLatin1String("aminoProfileConfidence"))
            ? qBound(0.0, JsonFields::number(o, "aminoProfileConfidence"), 1.0)
            : 0.0;
    ing.aminoProfileKind = aminoProfileKindFromWord(JsonFields::text(o, "aminoProfileKind"));
    // Whether the keys exist is remembered apart from their values, because a missing flag is
    // derived further down while a stored false has to be respected.
    const bool hasMeasuredKey = o.contains(QLatin1String("hasMeasuredAminoProfile"));
    const bool hasEstimatedKey = o.contains(QLatin1String("hasEstimatedAminoProfile"));
    ing.hasMeasuredAminoProfile = JsonFields::boolean(o, "hasMeasuredAminoProfile");
    ing.hasEstimatedAminoProfile = JsonFields::boolean(o, "hasEstimatedAminoProfile");
    ing.aminoSourceReference = JsonFields::text(o, "aminoSourceReference");
    ing.aminoSourceNote = JsonFields::text(o, "aminoSourceNote");
    ing.aminoSourceBasis = JsonFields::text(o, "aminoSourceBasis");
    ing.profileCompleteness = JsonFields::text(o, "profileCompleteness");
    // Three states are kept: not stated, true and false. Without the extra flag, "not stated"
    // would be saved as false.
    if (o.contains(QLatin1String("productSpecific"))) {
        ing.productSpecificSet = true;
        ing.productSpecific = JsonFields::boolean(o, "productSpecific");
    }
    ing.sourceDocument = JsonFields::text(o, "sourceDocument");
    ing.sourceDocumentRevision = JsonFields::text(o, "sourceDocumentRevision");
    ing.nutritionSource = JsonFields::text(o, "nutritionSource");

    const QJsonValue assignment = o.value(QLatin1String("referenceAssignment"));
    if (assignment.isObject()) {
        ing.referenceAssignment = readReferenceAssignmentJson(assignment.toObject().toVariantMap());
        // An assignment that does not name its row belongs to the row it was found in.
        if (ing.referenceAssignment.userIngredientId.isEmpty())
            ing.referenceAssignment.userIngredientId = ing.id;
        // A reference id with status None is read as an active assignment. The writer leaves out
        // assignments of status None, so this matters for files that name a reference without a
        // status.
        if (ing.referenceAssignment.status == qint32(ReferenceAssignmentStatus::None)
            && !ing.referenceAssignment.referenceIngredientId.isEmpty())
            ing.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
        // The reference id alone decides; an assignment object without one does not count as an
        // assignment.
        ing.hasReferenceAssignment = !ing.referenceAssignment.referenceIngredientId.isEmpty();
    }
    const QJsonValue mapping = o.value(QLatin1String("identityMapping"));
    if (mapping.isObject()) {
        ing.identityMapping = readIdentityMappingJson(mapping.toObject().toVariantMap());
        ing.hasIdentityMapping = isValidIdentityMapping(ing.identityMapping);
        // A mapping that fails validation is reset to the default, so no half-filled mapping stays
        // behind in the row.
        if (!ing.hasIdentityMapping)
            ing.identityMapping = IdentityMapping();
    }

    // Follows the same rule as IngredientAmino::deriveProfileFlags, except that flags stored in
    // the file are kept.
    if (IngredientAmino::isUsableProfile(ing.aminoProfile)) {
        // Reads the measured flag as stored, so a row with that flag and no recognised source text
        // is still MeasuredLab.
        const AminoSourceType type = IngredientAmino::sourceTypeOf(ing);
        if (!hasMeasuredKey)
            ing.hasMeasuredAminoProfile = type == AminoSourceType::MeasuredLab;
        // Comes after the measured flag because it depends on its final value. With source "lab"
        // and neither key, measured becomes true and estimated false; with source "literature" it
        // is the other way round.
        if (!hasEstimatedKey) {
            ing.hasEstimatedAminoProfile =
                !ing.hasMeasuredAminoProfile
                && (type == AminoSourceType::LiteratureEstimate || type == AminoSourceType::ManufacturerSpec
                    || type == AminoSourceType::UserEntered || ing.aminoProfileConfidence > 0.0);
        }
    }
    return ing;
}

/**
 * A row's members as the catalog file holds them, in the order of their keys (the document
 * writer's order, byte by byte), into `writer` at the object's place.
 */
class IngredientRowWriter
{
public:
    // The object is open for exactly the lifetime of this instance. Nothing that belongs to the
    // enclosing array may be written to the same writer before the instance is destroyed.
    explicit IngredientRowWriter(JsonTextWriter &writer) : m_writer(writer) { m_writer.beginObject(); }
    ~IngredientRowWriter() { m_writer.endObject(); }
    // A copy would close the same object a second time in its destructor.
    IngredientRowWriter(const IngredientRowWriter &) = delete;
    IngredientRowWriter &operator=(const IngredientRowWriter &) = delete;

    // Taking the key as an array reference accepts string literals but not plain char pointers, so
    // the length is known at compile time. This class does not sort: the caller must write the
    // members in key order.
    template<size_t N>
    void text(const char (&key)[N], const QString &value)
    {
        m_writer.key(key);
        m_writer.string(value);
    }
    template<size_t N>
    void textIfNotEmpty(const char (&key)[N], const QString &value)
    {
        if (!value.isEmpty())
            text(key, value);
    }
    template<size_t N>
    void number(const char (&key)[N], double value)
    {
        m_writer.key(key);
        m_writer.number(value);
    }
    /** Optional numbers: only a set, finite one. */
    template<size_t N>
    void optional(const char (&key)[N], const OptionalNumber &n)
    {
        // An unset or non-finite value leaves no key. JSON has no notation for infinity or NaN.
        if (n.isSet() && std::isfinite(n.value))
            number(key, n.value);
    }
    template<size_t N>
    void boolean(const char (&key)[N], bool value)
    {
        m_writer.key(key);
        m_writer.boolean(value);
    }
    /** A nested object of a few rows (the reference assignment, the identity mapping), laid out by Qt's writer. */
    template<size_t N>
    void object(const char (&key)[N], const QJsonObject &value)
    {
        m_writer.key(key);
        // The nested object arrives as finished compact JSON and is inserted as it is.
        m_writer.json(QJsonDocument(value).toJson(QJsonDocument::Compact));
    }

private:
    JsonTextWriter &m_writer;
};

/** The amino acid keys in the document's order, each with its acid. */
const QList<std::pair<QByteArray, int>> &aminoKeysInOrder()
{
    // Built once, on the first call, and shared by all rows afterwards. Sorting is needed because
    // the enum order of the amino acids need not be the byte order of their keys.
    static const QList<std::pair<QByteArray, int>> keys = [] {
        QList<std::pair<QByteArray, int>> sorted;
        for (int a = 0; a < kAminoAcidCount; ++a)
            sorted.append({aminoAcidKey(AminoAcid(a)).toLatin1(), a});
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return keys;
}

/** The "aminoProfile" object: every value of 0 or more under its key. */
void writeAminoProfile(JsonTextWriter &writer, const AminoProfile &profile)
{
    writer.beginObject();
    for (const auto &[key, acid] : aminoKeysInOrder()) {
        // Zero is written although it does not count as present; negative values are left out.
        // With five positive, one zero and six negative values the object holds six keys, and the
        // reader accepts the zero again.
        if (profile[acid] >= 0.0) {
            writer.key(key.constData(), key.size());
            writer.number(profile[acid]);
        }
    }
    writer.endObject();
}

/** A row, its members in the order of their keys. */
void writeIngredient(JsonTextWriter &writer, const Ingredient &ing)
{
    // This helper and the direct calls on the writer below share one JsonTextWriter, so both add
    // to the same open object. The object closes when the function returns.
    IngredientRowWriter o(writer);
    // Three or fewer present values are not stored as a profile, though the source, confidence and
    // kind below can still be written.
    if (IngredientAmino::isUsableProfile(ing.aminoProfile)) {
        writer.key("aminoProfile");
        writeAminoProfile(writer, ing.aminoProfile);
    }
    if (ing.aminoProfileConfidence > 0.0)
        o.number("aminoProfileConfidence", ing.aminoProfileConfidence);
    if (ing.aminoProfileKind != AminoProfileKind::Unknown)
        o.text("aminoProfileKind", aminoProfileKindWord(ing.aminoProfileKind));
    o.textIfNotEmpty("aminoProfileSource", ing.aminoProfileSource);
    o.textIfNotEmpty("aminoSourceBasis", ing.aminoSourceBasis);
    o.textIfNotEmpty("aminoSourceNote", ing.aminoSourceNote);
    o.textIfNotEmpty("aminoSourceReference", ing.aminoSourceReference);
    o.optional("attraction", ing.attraction);
    // Kept so that scores the user set on a catalog row survive a restart.
    o.optional("binding", ing.binding);
    o.optional("bindingRating", ing.bindingRating);
    o.text("category", ing.category);
    o.optional("density", ing.density);
    o.text("description", ing.description);
    o.optional("digestibility", ing.digestibility);
    o.number("dryEggPowderPercent", clampedDryEggPowderPercent(ing.dryEggPowderPercent));
    o.number("evaporationFactor", ing.evaporationFactor);
    o.optional("fat", ing.fat);
    o.optional("fiber", ing.fiber);
    o.text("functionalRole", ing.functionalRole);
    o.text("functionalTags", ing.functionalTags);
    o.optional("gluten", ing.gluten);
    // Only a true flag is written. A false one therefore looks missing on the next load and, for a
    // usable profile, is derived again from source and confidence.
    if (ing.hasEstimatedAminoProfile)
        o.boolean("hasEstimatedAminoProfile", true);
    if (ing.hasMeasuredAminoProfile)
        o.boolean("hasMeasuredAminoProfile", true);
    o.text("id", ing.id);
    // The validity is tested again because the mapping may have changed since the flag was set.
    if (ing.hasIdentityMapping && isValidIdentityMapping(ing.identityMapping))
        o.object("identityMapping",
                 QJsonObject::fromVariantMap(writeIdentityMappingJson(ing.identityMapping)));
    o.text("imagePath", ing.imagePath);
    o.boolean("isHumectant", ing.isHumectant);
    o.boolean("isOil", ing.isOil);
    o.text("name", ing.name);
    o.text("notes", ing.notes);
    o.textIfNotEmpty("nutritionSource", ing.nutritionSource);
    o.optional("oilContent", ing.oilContent);
    // Written even when false, since the presence of the key is what tells "stated" from "not
    // stated".
    if (ing.productSpecificSet)
        o.boolean("productSpecific", ing.productSpecific);
    o.textIfNotEmpty("profileCompleteness", ing.profileCompleteness);
    o.optional("protein", ing.protein);
    // All three conditions are needed: the reader turns status None with a reference id into an
    // active assignment, so writing such a row would revive the assignment on the next load.
    if (ing.hasReferenceAssignment && ing.referenceAssignment.status != qint32(ReferenceAssignmentStatus::None)
        && !ing.referenceAssignment.referenceIngredientId.isEmpty()) {
        ReferenceAssignment copy = ing.referenceAssignment;
        // The current id is put into a copy, so the stored assignment names the row it sits in
        // while the catalog in memory, passed as const, stays as it is.
        copy.userIngredientId = ing.id;
        o.object("referenceAssignment", QJsonObject::fromVariantMap(writeReferenceAssignmentJson(copy)));
    }
    o.text("seasonal", ing.seasonal);
    o.optional("solubility", ing.solubility);
    o.textIfNotEmpty("sourceDocument", ing.sourceDocument);
    o.textIfNotEmpty("sourceDocumentRevision", ing.sourceDocumentRevision);
    o.text("tab", ingredientFormWord(ing));
    o.text("unit", ing.unit);
    o.optional("usageMax", ing.usageMax);
    o.optional("usageMin", ing.usageMin);
    o.boolean("userAdded", ing.userAdded);
    o.boolean("userModified", ing.userModified);
}

} // namespace

// Overwrites only the entries for which the object holds a number of 0 or more. Missing keys,
// negative numbers and numbers stored as text leave the caller's value, so the profile should be
// in its initial state beforehand.
void readAminoProfileJson(const QJsonObject &object, AminoProfile &profile)
{
    for (int a = 0; a < kAminoAcidCount; ++a) {
        const QJsonValue v = object.value(aminoAcidKey(AminoAcid(a)));
        if (v.isDouble() && v.toDouble() >= 0.0)
            profile[a] = v.toDouble();
    }
}


// On any failure neither the catalog nor the report is touched. The report may be null, the
// catalog may not.
OperationStatus loadIngredientCatalogJson(const QString &path, IngredientCatalog *ingredients,
                                          IngredientCatalogLoadReport *report)
{
    if (!ingredients)
        return OperationStatus::failure(QStringLiteral("no_target"), QStringLiteral("No catalog to fill."));
    QJsonDocument doc;
    const OperationStatus read = readJsonFileWithinLimits(path, kIngredientCatalogFileLimits, &doc);
    // These failures keep their own code for the caller. Any other one goes on to the object test,
    // where a document that was left unfilled is refused as "not_json_object".
    if (read.code == QLatin1String("file_unreadable") || read.code == QLatin1String("file_too_large")
        || read.code == QLatin1String("json_too_deep") || read.code == kRecordDamagedCode)
        return read;
    if (!doc.isObject())
        return OperationStatus::failure(QStringLiteral("not_json_object"),
                                        QStringLiteral("The file does not hold a JSON object."));
    const QJsonObject root = doc.object();
    // The catalog is written with its list even when empty: an object without it
    // is another store's file, which read as no rows would be saved over.
    if (!root.value(QLatin1String("ingredients")).isArray())
        return OperationStatus::failure(QStringLiteral("no_ingredient_list"),
                                        QStringLiteral("The file holds no list of ingredients."));
    const QJsonValue version = root.value(QLatin1String("schemaVersion"));
    IngredientCatalogLoadReport seen;
    // The version is only passed on in the report; the rows are read the same way whatever it
    // says.
    seen.schemaVersion = JsonFields::wholeNumber(version, 1);

    // Rows collect in a local list, so an early return cannot leave the caller with half a
    // catalog.
    IngredientCatalog loaded;
    const QJsonArray array = JsonFields::array(root, "ingredients");
    // An ingredient that does not read as one is damage: read as a blank row, the
    // next save of the catalog would write it back so.
    if (const OperationStatus shaped =
            checkJsonRecords(array, IngredientCatalogFileText::tr("Ingredient"), "name", kIngredientShape);
        !shaped)
        return shaped;
    loaded.reserve(array.size());
    // A row without an id takes one made from its name, which another row may hold already (two
    // rows of one name, or a name whose id a written row has): kept so, the next save would write
    // one id twice, and the next start would refuse the file it wrote. The later row takes the
    // made id with the first free number after it.
    QSet<QString> taken;
    // Collects every written id before any id is made up. In a single pass, a row without an id
    // could take one that a later row holds in writing.
    for (const QJsonValue &v : array) {
        if (const QJsonObject o = v.toObject(); o.contains(QLatin1String("id")))
            taken.insert(JsonFields::text(o, "id"));
    }
    for (const QJsonValue &v : array) {
        const QJsonObject o = v.toObject();
        // The presence of a key counts, not its value: "userAdded": false sets this too. The
        // writer stores both keys for each row.
        if (o.contains(QLatin1String("userAdded")) || o.contains(QLatin1String("userModified")))
            seen.sawUserFlagKeys = true;
        Ingredient ingredient = readIngredient(o);
        // Written ids are left alone; only made ones may be renumbered.
        if (!o.contains(QLatin1String("id"))) {
            const QString made = ingredient.id;
            // Numbers are appended to the made id itself, not to the last attempt: with
            // "fish_meal" and "fish_meal_2" taken, the result is "fish_meal_3".
            for (int number = 2; taken.contains(ingredient.id); ++number)
                ingredient.id = QStringLiteral("%1_%2").arg(made).arg(number);
            // Registers the chosen id so that the next row without one cannot receive it again.
            taken.insert(ingredient.id);
        }
        loaded.append(std::move(ingredient));
    }
    *ingredients = loaded;
    // Filled only here, after success.
    if (report)
        *report = seen;
    return OperationStatus::success();
}

// Assembles the whole file in memory before the path is touched, and returns the status of the
// file write. An empty catalog still gets its "ingredients" array, without which the loader would
// refuse the file.
OperationStatus saveIngredientCatalogJson(const QString &path, const IngredientCatalog &ingredients,
                                          int rollingCopiesToKeep)
{
    // Written straight, as the document writer wrote it: {"ingredients":[…],"lastModified":…,"schemaVersion":3}.
    // About 1.1 kB a row: one buffer for the whole file as a rule.
    JsonTextWriter writer(1200 * (ingredients.size() + 1), JsonTextWriter::Form::Compact);
    writer.beginObject();
    writer.key("ingredients");
    writer.beginArray();
    // Rows keep the order of the catalog; only the keys within a row are sorted.
    for (const Ingredient &ing : ingredients)
        writeIngredient(writer, ing);
    writer.endArray();
    writer.key("lastModified");
    // Because of this time stamp, two saves of an unchanged catalog can differ in their bytes.
    writer.string(Clock::instance().currentUtc().toString(Qt::ISODate));
    writer.key("schemaVersion");
    // Written as 3 whatever version the loaded file carried.
    writer.integer(3);
    writer.endObject();
    // The bytes are taken only after the root object is closed, as they would not be complete JSON
    // before.
    const QByteArray bytes = writer.take();
    return writeFileAtomically(path, bytes, rollingCopiesToKeep);
}
