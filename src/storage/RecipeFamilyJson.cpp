// File form of a recipe family: the element of the workspace files' top-level array.
#include "core/RecipeFamily.h"

#include "platform/JsonFields.h"
#include "storage/RecipeFamilyRead.h"
#include "storage/StorageLog.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

const QLatin1String kUsagePurpose("usagePurpose");

// Files keep the stored word; older files with another spelling of a kind
// ("pop-up", "Wafter") read as that kind, as the analysis reads the text.
RecipeType typeFromWord(const QJsonValue &value)
{
    return baitTypeFromText(value.toString());
}

} // namespace

// Each version writes itself first; the family then corrects usagePurpose, because whether a
// purpose is kept depends on the family's type. QJsonObject holds its keys sorted, which is the
// order the key tables of readRecipeFamilyFromText expect.
QJsonObject RecipeFamily::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("familyName"), familyName);
    const QString trimmedId = familyId.trimmed();
    // A blank id is left out, so it reads back as empty and ensureValidIds deals with it on load.
    if (!trimmedId.isEmpty())
        object.insert(QLatin1String("familyId"), trimmedId);
    object.insert(QLatin1String("type"), baitTypeWord(type));
    object.insert(QLatin1String("activeVersionIndex"), activeVersionIndex);

    QJsonArray versionArray;
    for (const RecipeVersion &version : versions) {
        QJsonObject versionObject = version.toJson();
        // Only the written object loses the purpose; the version in memory keeps it.
        if (type != RecipeType::Boilie) {
            if (versionObject.contains(kUsagePurpose)) {
                qCDebug(lcStorage).noquote()
                    << "[RECIPE_USAGE_PURPOSE_CLEARED_NON_BOILIE]" << "recipe=" + version.name
                    << "type=" + baitTypeWord(type)
                    << "oldUsagePurpose=" + JsonFields::text(versionObject, kUsagePurpose);
                versionObject.remove(kUsagePurpose);
            }
        } else {
            const QString purpose = storableUsagePurpose(version.usagePurpose);
            if (purpose.isEmpty()) {
                versionObject.remove(kUsagePurpose);
            } else {
                versionObject.insert(kUsagePurpose, purpose);
                qCDebug(lcStorage).noquote()
                    << "[RECIPE_USAGE_PURPOSE_SAVE]" << "recipe=" + version.name << "type=boilie"
                    << "usagePurpose=" + purpose << "source=recipe_family_json";
            }
        }
        versionArray.append(versionObject);
    }
    object.insert(QLatin1String("versions"), versionArray);
    return object;
}

// Takes the families that the text reader declines, so both readers must give the same family for
// the same content.
RecipeFamily RecipeFamily::fromJson(const QJsonObject &object)
{
    RecipeFamily family;
    family.familyName = JsonFields::text(object, "familyName");
    family.familyId = JsonFields::text(object, "familyId").trimmed();
    // A missing type gives an empty word here, as in the text reader.
    family.type = typeFromWord(object.value(QLatin1String("type")));
    family.activeVersionIndex = JsonFields::wholeNumber(object, "activeVersionIndex");

    const QJsonArray versionArray = JsonFields::array(object, "versions");
    family.versions.reserve(versionArray.size());
    // An element that is no object becomes a version read from an empty object, so later versions
    // keep the positions activeVersionIndex counts by.
    for (const QJsonValue &value : versionArray)
        family.versions.append(RecipeVersion::fromJson(value.toObject()));

    // Needs type, index and versions already set: index 5 with three versions becomes 0, while
    // without versions it stays 5.
    settleReadFamily(family);
    return family;
}
