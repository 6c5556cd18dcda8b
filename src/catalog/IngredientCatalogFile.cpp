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

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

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
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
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
    if (v.isUndefined())
        return -1;
    int value = -1;
    if (v.isDouble()) {
        // Bounded before the conversion: a number beyond int has no defined int value.
        const double stored = v.toDouble();
        value = stored < 0.0 ? -1 : int(std::min(stored, 100.0));
    } else if (v.isString()) {
        bool ok = false;
        const int parsed = v.toString().trimmed().toInt(&ok);
        if (ok)
            value = parsed;
    }
    return value < 0 ? -1 : qMin(value, 100);
}

Ingredient readIngredient(const QJsonObject &o)
{
    Ingredient ing;
    ing.name = JsonFields::text(o, "name");
    ing.id = o.contains(QLatin1String("id")) ? JsonFields::text(o, "id") : ingredientIdFromName(ing.name);
    ing.category = JsonFields::text(o, "category");
    applyCategoryFields(QvnCategoryRegistry::instance(), ing);
    readIngredientFormWord(ing, JsonFields::text(o, "tab"));
    ing.unit = JsonFields::text(o, "unit");
    ing.protein = optionalOf(o, "protein");
    ing.fat = optionalOf(o, "fat");
    ing.fiber = optionalOf(o, "fiber");
    ing.density = optionalOf(o, "density");
    if (ing.density.isSet())
        ing.densityExplicit = true;
    ing.usageMin = optionalOf(o, "usageMin");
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
    ing.evaporationFactor = o.contains(QLatin1String("evaporationFactor"))
                                ? JsonFields::number(o, "evaporationFactor")
                                : 1.0;
    ing.dryEggPowderPercent = dryEggPowderPercentOf(o);
    ing.userAdded = JsonFields::boolean(o, "userAdded");
    ing.userModified = JsonFields::boolean(o, "userModified");

    const QJsonValue amino = o.value(QLatin1String("aminoProfile"));
    if (amino.isObject())
        readAminoProfileJson(amino.toObject(), ing.aminoProfile);
    ing.aminoProfileSource = JsonFields::text(o, "aminoProfileSource");
    ing.aminoProfileConfidence =
        o.contains(QLatin1String("aminoProfileConfidence"))
            ? qBound(0.0, JsonFields::number(o, "aminoProfileConfidence"), 1.0)
            : 0.0;
    ing.aminoProfileKind = aminoProfileKindFromWord(JsonFields::text(o, "aminoProfileKind"));
    const bool hasMeasuredKey = o.contains(QLatin1String("hasMeasuredAminoProfile"));
    const bool hasEstimatedKey = o.contains(QLatin1String("hasEstimatedAminoProfile"));
    ing.hasMeasuredAminoProfile = JsonFields::boolean(o, "hasMeasuredAminoProfile");
    ing.hasEstimatedAminoProfile = JsonFields::boolean(o, "hasEstimatedAminoProfile");
    ing.aminoSourceReference = JsonFields::text(o, "aminoSourceReference");
    ing.aminoSourceNote = JsonFields::text(o, "aminoSourceNote");
    ing.aminoSourceBasis = JsonFields::text(o, "aminoSourceBasis");
    ing.profileCompleteness = JsonFields::text(o, "profileCompleteness");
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
        if (ing.referenceAssignment.userIngredientId.isEmpty())
            ing.referenceAssignment.userIngredientId = ing.id;
        if (ing.referenceAssignment.status == qint32(ReferenceAssignmentStatus::None)
            && !ing.referenceAssignment.referenceIngredientId.isEmpty())
            ing.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
        ing.hasReferenceAssignment = !ing.referenceAssignment.referenceIngredientId.isEmpty();
    }
    const QJsonValue mapping = o.value(QLatin1String("identityMapping"));
    if (mapping.isObject()) {
        ing.identityMapping = readIdentityMappingJson(mapping.toObject().toVariantMap());
        ing.hasIdentityMapping = isValidIdentityMapping(ing.identityMapping);
        if (!ing.hasIdentityMapping)
            ing.identityMapping = IdentityMapping();
    }

    if (IngredientAmino::isUsableProfile(ing.aminoProfile)) {
        const AminoSourceType type = IngredientAmino::sourceTypeOf(ing);
        if (!hasMeasuredKey)
            ing.hasMeasuredAminoProfile = type == AminoSourceType::MeasuredLab;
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
 * Room for `count` more bytes at the end of `out`, to be written through the pointer and
 * cut back with `endAt`: appending byte by byte cost a call and a capacity check a byte.
 */
char *appendRoom(QByteArray &out, qsizetype count)
{
    const qsizetype at = out.size();
    if (out.capacity() < at + count)
        out.reserve(2 * (at + count));
    out.resize(at + count);
    return out.data() + at;
}

void endAt(QByteArray &out, const char *end)
{
    out.truncate(end - out.constData());
}

/**
 * A JSON text appended as `QJsonDocument::toJson(Compact)` writes the same text: `"` and
 * `\` escaped, the controls as \b \f \n \r \t or \u00xx, a UTF-16 unit that is no half of
 * a pair as \uxxxx, everything else in UTF-8.
 */
void appendJsonText(QByteArray &out, const QString &text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = p + text.size();
    // Six bytes a unit at most (\u00xx; a pair takes four for two).
    char *to = appendRoom(out, 6 * text.size() + 2);
    *to++ = '"';
    while (p < end) {
        const char16_t u = *p++;
        if (u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\') {
            *to++ = char(u);
        } else if (u < 0x80) {
            *to++ = '\\';
            switch (u) {
            case u'"': *to++ = '"'; break;
            case u'\\': *to++ = '\\'; break;
            case u'\b': *to++ = 'b'; break;
            case u'\f': *to++ = 'f'; break;
            case u'\n': *to++ = 'n'; break;
            case u'\r': *to++ = 'r'; break;
            case u'\t': *to++ = 't'; break;
            default:
                *to++ = 'u';
                *to++ = '0';
                *to++ = '0';
                *to++ = kHex[u >> 4];
                *to++ = kHex[u & 0xf];
            }
        } else if (u < 0x800) {
            *to++ = char(0xc0 | (u >> 6));
            *to++ = char(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            *to++ = char(0xe0 | (u >> 12));
            *to++ = char(0x80 | ((u >> 6) & 0x3f));
            *to++ = char(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
            const char32_t c = QChar::surrogateToUcs4(u, *p++);
            *to++ = char(0xf0 | (c >> 18));
            *to++ = char(0x80 | ((c >> 12) & 0x3f));
            *to++ = char(0x80 | ((c >> 6) & 0x3f));
            *to++ = char(0x80 | (c & 0x3f));
        } else {
            *to++ = '\\';
            *to++ = 'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                *to++ = kHex[(u >> shift) & 0xf];
        }
    }
    *to++ = '"';
    endAt(out, to);
}

/**
 * A number as the document writer writes a `QJsonValue` of it: a whole number within a
 * double's exact integers (2^53) as an integer, any other in its shortest form, one that is
 * not finite as null.
 */
void appendJsonNumber(QByteArray &out, double value)
{
    constexpr double kExactIntegers = 9007199254740992.0;
    if (!std::isfinite(value)) {
        out.append("null");
    } else if (value == std::trunc(value) && value <= kExactIntegers && value >= -kExactIntegers - 1) {
        // 2^53 has 16 digits, and a sign.
        char *to = appendRoom(out, 20);
        endAt(out, std::to_chars(to, to + 20, qint64(value)).ptr);
    } else {
        out.append(QByteArray::number(value, 'g', QLocale::FloatingPointShortest));
    }
}

/**
 * One JSON object written straight into the file's bytes in the form the document writer
 * gives it. The document keeps an object's members in the order of their keys, so they
 * are written in that order (ASCII keys, compared byte by byte). The catalog file of a
 * first start (500 rows) took about 13 ms of the writer thread built as a document and
 * serialised after.
 */
class CompactObjectWriter
{
public:
    explicit CompactObjectWriter(QByteArray &out) : m_out(out) { m_out.append('{'); }
    ~CompactObjectWriter() { m_out.append('}'); }
    CompactObjectWriter(const CompactObjectWriter &) = delete;
    CompactObjectWriter &operator=(const CompactObjectWriter &) = delete;

    void text(QLatin1StringView key, const QString &value)
    {
        writeKey(key);
        appendJsonText(m_out, value);
    }
    void textIfNotEmpty(QLatin1StringView key, const QString &value)
    {
        if (!value.isEmpty())
            text(key, value);
    }
    void number(QLatin1StringView key, double value)
    {
        writeKey(key);
        appendJsonNumber(m_out, value);
    }
    /** Optional numbers: only a set, finite one. */
    void optional(QLatin1StringView key, const OptionalNumber &n)
    {
        if (n.isSet() && std::isfinite(n.value))
            number(key, n.value);
    }
    void boolean(QLatin1StringView key, bool value)
    {
        writeKey(key);
        m_out.append(value ? "true" : "false");
    }
    /** A nested object, in the document writer's form. */
    void object(QLatin1StringView key, const QJsonObject &value)
    {
        writeKey(key);
        m_out.append(QJsonDocument(value).toJson(QJsonDocument::Compact));
    }
    /** Starts a member whose value the caller writes next. */
    void writeKey(QLatin1StringView key)
    {
        Q_ASSERT_X(m_last.isNull() || m_last < key, "CompactObjectWriter", "members out of the document's order");
        const bool first = m_last.isNull();
        m_last = key;
        char *to = appendRoom(m_out, key.size() + 4);
        if (!first)
            *to++ = ',';
        *to++ = '"';
        to = std::copy_n(key.data(), key.size(), to);
        *to++ = '"';
        *to++ = ':';
        endAt(m_out, to);
    }

private:
    QByteArray &m_out;
    QLatin1StringView m_last;
};

/** The amino acid keys in the document's order, each with its acid. */
const QList<std::pair<QByteArray, int>> &aminoKeysInOrder()
{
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
void writeAminoProfile(QByteArray &out, const AminoProfile &profile)
{
    CompactObjectWriter o(out);
    for (const auto &[key, acid] : aminoKeysInOrder()) {
        if (profile[acid] >= 0.0)
            o.number(QLatin1StringView(key), profile[acid]);
    }
}

/** A row, its members in the order of their keys. */
void writeIngredient(QByteArray &out, const Ingredient &ing)
{
    CompactObjectWriter o(out);
    if (IngredientAmino::isUsableProfile(ing.aminoProfile)) {
        o.writeKey(QLatin1StringView("aminoProfile"));
        writeAminoProfile(out, ing.aminoProfile);
    }
    if (ing.aminoProfileConfidence > 0.0)
        o.number(QLatin1StringView("aminoProfileConfidence"), ing.aminoProfileConfidence);
    if (ing.aminoProfileKind != AminoProfileKind::Unknown)
        o.text(QLatin1StringView("aminoProfileKind"), aminoProfileKindWord(ing.aminoProfileKind));
    o.textIfNotEmpty(QLatin1StringView("aminoProfileSource"), ing.aminoProfileSource);
    o.textIfNotEmpty(QLatin1StringView("aminoSourceBasis"), ing.aminoSourceBasis);
    o.textIfNotEmpty(QLatin1StringView("aminoSourceNote"), ing.aminoSourceNote);
    o.textIfNotEmpty(QLatin1StringView("aminoSourceReference"), ing.aminoSourceReference);
    o.optional(QLatin1StringView("attraction"), ing.attraction);
    // Kept so that scores the user set on a catalog row survive a restart.
    o.optional(QLatin1StringView("binding"), ing.binding);
    o.optional(QLatin1StringView("bindingRating"), ing.bindingRating);
    o.text(QLatin1StringView("category"), ing.category);
    o.optional(QLatin1StringView("density"), ing.density);
    o.text(QLatin1StringView("description"), ing.description);
    o.optional(QLatin1StringView("digestibility"), ing.digestibility);
    o.number(QLatin1StringView("dryEggPowderPercent"), clampedDryEggPowderPercent(ing.dryEggPowderPercent));
    o.number(QLatin1StringView("evaporationFactor"), ing.evaporationFactor);
    o.optional(QLatin1StringView("fat"), ing.fat);
    o.optional(QLatin1StringView("fiber"), ing.fiber);
    o.text(QLatin1StringView("functionalRole"), ing.functionalRole);
    o.text(QLatin1StringView("functionalTags"), ing.functionalTags);
    o.optional(QLatin1StringView("gluten"), ing.gluten);
    if (ing.hasEstimatedAminoProfile)
        o.boolean(QLatin1StringView("hasEstimatedAminoProfile"), true);
    if (ing.hasMeasuredAminoProfile)
        o.boolean(QLatin1StringView("hasMeasuredAminoProfile"), true);
    o.text(QLatin1StringView("id"), ing.id);
    if (ing.hasIdentityMapping && isValidIdentityMapping(ing.identityMapping))
        o.object(QLatin1StringView("identityMapping"),
                 QJsonObject::fromVariantMap(writeIdentityMappingJson(ing.identityMapping)));
    o.text(QLatin1StringView("imagePath"), ing.imagePath);
    o.boolean(QLatin1StringView("isHumectant"), ing.isHumectant);
    o.boolean(QLatin1StringView("isOil"), ing.isOil);
    o.text(QLatin1StringView("name"), ing.name);
    o.text(QLatin1StringView("notes"), ing.notes);
    o.textIfNotEmpty(QLatin1StringView("nutritionSource"), ing.nutritionSource);
    o.optional(QLatin1StringView("oilContent"), ing.oilContent);
    if (ing.productSpecificSet)
        o.boolean(QLatin1StringView("productSpecific"), ing.productSpecific);
    o.textIfNotEmpty(QLatin1StringView("profileCompleteness"), ing.profileCompleteness);
    o.optional(QLatin1StringView("protein"), ing.protein);
    if (ing.hasReferenceAssignment && ing.referenceAssignment.status != qint32(ReferenceAssignmentStatus::None)
        && !ing.referenceAssignment.referenceIngredientId.isEmpty()) {
        ReferenceAssignment copy = ing.referenceAssignment;
        copy.userIngredientId = ing.id;
        o.object(QLatin1StringView("referenceAssignment"), QJsonObject::fromVariantMap(writeReferenceAssignmentJson(copy)));
    }
    o.text(QLatin1StringView("seasonal"), ing.seasonal);
    o.optional(QLatin1StringView("solubility"), ing.solubility);
    o.textIfNotEmpty(QLatin1StringView("sourceDocument"), ing.sourceDocument);
    o.textIfNotEmpty(QLatin1StringView("sourceDocumentRevision"), ing.sourceDocumentRevision);
    o.text(QLatin1StringView("tab"), ingredientFormWord(ing));
    o.text(QLatin1StringView("unit"), ing.unit);
    o.optional(QLatin1StringView("usageMax"), ing.usageMax);
    o.optional(QLatin1StringView("usageMin"), ing.usageMin);
    o.boolean(QLatin1StringView("userAdded"), ing.userAdded);
    o.boolean(QLatin1StringView("userModified"), ing.userModified);
}

} // namespace

void readAminoProfileJson(const QJsonObject &object, AminoProfile &profile)
{
    for (int a = 0; a < kAminoAcidCount; ++a) {
        const QJsonValue v = object.value(aminoAcidKey(AminoAcid(a)));
        if (v.isDouble() && v.toDouble() >= 0.0)
            profile[a] = v.toDouble();
    }
}


OperationStatus loadIngredientCatalogJson(const QString &path, IngredientCatalog *ingredients,
                                          IngredientCatalogLoadReport *report)
{
    if (!ingredients)
        return OperationStatus::failure(QStringLiteral("no_target"), QStringLiteral("No catalog to fill."));
    QJsonDocument doc;
    const OperationStatus read = readJsonFileWithinLimits(path, kIngredientCatalogFileLimits, &doc);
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
    seen.schemaVersion = JsonFields::wholeNumber(version, 1);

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
    for (const QJsonValue &v : array) {
        if (const QJsonObject o = v.toObject(); o.contains(QLatin1String("id")))
            taken.insert(JsonFields::text(o, "id"));
    }
    for (const QJsonValue &v : array) {
        const QJsonObject o = v.toObject();
        if (o.contains(QLatin1String("userAdded")) || o.contains(QLatin1String("userModified")))
            seen.sawUserFlagKeys = true;
        Ingredient ingredient = readIngredient(o);
        if (!o.contains(QLatin1String("id"))) {
            const QString made = ingredient.id;
            for (int number = 2; taken.contains(ingredient.id); ++number)
                ingredient.id = QStringLiteral("%1_%2").arg(made).arg(number);
            taken.insert(ingredient.id);
        }
        loaded.append(std::move(ingredient));
    }
    *ingredients = loaded;
    if (report)
        *report = seen;
    return OperationStatus::success();
}

OperationStatus saveIngredientCatalogJson(const QString &path, const IngredientCatalog &ingredients,
                                          int rollingCopiesToKeep)
{
    // Written straight, as the document writer wrote it: {"ingredients":[…],"lastModified":…,"schemaVersion":3}.
    QByteArray bytes;
    // About 1.1 kB a row: one allocation for the whole file as a rule.
    bytes.reserve(1200 * (ingredients.size() + 1));
    bytes += "{\"ingredients\":[";
    for (qsizetype i = 0; i < ingredients.size(); ++i) {
        if (i > 0)
            bytes += ',';
        writeIngredient(bytes, ingredients.at(i));
    }
    bytes += "],\"lastModified\":";
    appendJsonText(bytes, Clock::instance().currentUtc().toString(Qt::ISODate));
    bytes += ",\"schemaVersion\":3}";
    return writeFileAtomically(path, bytes, rollingCopiesToKeep);
}
