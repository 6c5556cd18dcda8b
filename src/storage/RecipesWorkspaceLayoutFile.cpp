/*
 * Reads, checks and writes the JSON document that holds the two panel splits of the recipes tab.
 * Loading narrows step by step: file size, JSON depth, root object, schema, then each profile on
 * its own, so one bad profile does not cost the other. Saving is stricter: both profiles must
 * validate before any byte is written. Reader and writer share the key names, the ratio check and
 * the width limit, so a change to one of these has to suit both directions.
 */
#include "storage/RecipesWorkspaceLayoutFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/InputLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cmath>

namespace {

// Limit for both the parser and the validator, so that a width accepted for saving is also
// accepted at the next load.
constexpr int kMaxLayoutWidth = 100000;
// A layout document is two levels deep; anything much deeper is not ours.
constexpr int kMaxLayoutJsonDepth = 16;

// The parser requires all seven keys and the writer emits all seven. A key added to the parser's
// list makes existing files without it fail with "missing_keys".
const QLatin1String kNavigationRatio("navigationRatio");
const QLatin1String kEditorRatio("editorRatio");
const QLatin1String kAnalysisRatio("analysisRatio");
const QLatin1String kNavigationWidth("lastExpandedNavigationWidth");
const QLatin1String kAnalysisWidth("lastExpandedAnalysisWidth");
const QLatin1String kNavigationPinned("navigationUserPinnedClosed");
const QLatin1String kAnalysisPinned("analysisUserPinnedClosed");

// Gives the free functions here a `tr` with a translation context of their own; renaming the
// context would detach existing translations.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipesWorkspaceLayoutFile)
};

// The save with the bare cause as the message; the status form names the file in front of it.
OperationStatus saveLayout(const QString &filePath, const RecipesWorkspaceLayout &layout)
{
    if (layout.schemaVersion != 1)
        return OperationStatus::failure(QStringLiteral("unsupported_schema"), Text::tr("unsupported schema"));
    // One bad profile blocks the save of both, because they share one document. The first failure
    // is returned, My Recipes before Recipe Lab.
    for (const RecipesWorkspaceProfile *profile : {&layout.myRecipes, &layout.recipeLab}) {
        if (OperationStatus valid = validateRecipesWorkspaceProfile(*profile); !valid)
            return valid;
    }

    QJsonObject profiles;
    profiles.insert(QLatin1String("MyRecipes"), recipesWorkspaceProfileToJson(layout.myRecipes));
    profiles.insert(QLatin1String("RecipeLab"), recipesWorkspaceProfileToJson(layout.recipeLab));
    QJsonObject root;
    root.insert(QLatin1String("schemaVersion"), 1);
    root.insert(QLatin1String("profiles"), profiles);
    return writeFileAtomically(filePath, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

bool finiteNumber(const QJsonValue &value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

// The result starts out with both valid flags true, so a failure of the whole file has to clear
// them here. The profiles are not touched: it is called before either one is read, while both
// still hold their defaults.
void markInvalid(RecipesWorkspaceLayoutLoadResult &result, int status, const QString &diagnostic)
{
    result.status = status;
    result.diagnostic = diagnostic;
    result.myRecipesValid = false;
    result.recipeLabValid = false;
}

} // namespace

bool layoutRatiosValid(double navigationRatio, double editorRatio, double analysisRatio)
{
    for (const double ratio : {navigationRatio, editorRatio, analysisRatio}) {
        // The finite check is needed for NaN, which would slip through both comparisons because
        // each of them is false for it.
        if (!std::isfinite(ratio) || ratio <= 0.0 || ratio > 0.9)
            return false;
    }
    // The tolerance absorbs rounding in stored shares. The defaults give 0.17 + 0.55 + 0.28 = 1.00
    // and pass; 0.3 three times passes the single checks but sums to 0.90 and fails.
    const double sum = navigationRatio + editorRatio + analysisRatio;
    return sum >= 0.95 && sum <= 1.05;
}

bool readLayoutWidthValue(const QJsonValue &json, int *value)
{
    if (!finiteNumber(json))
        return false;
    const double number = json.toDouble();
    // JSON numbers arrive as doubles, so wholeness is tested by hand: 320 passes, 320.5 does not.
    // Checking the range before the cast below keeps the value within what an int can hold.
    if (number != std::floor(number) || number < 0.0 || number > kMaxLayoutWidth)
        return false;
    if (value)
        *value = static_cast<int>(number);
    return true;
}

OperationStatus parseRecipesWorkspaceProfile(const QJsonObject &object, RecipesWorkspaceProfile *profile)
{
    // Reset before the first check, so every failure return leaves the caller with defaults and
    // not with values from an earlier read.
    if (profile)
        *profile = RecipesWorkspaceProfile();
    // Tests presence only. A key holding null counts as present and is turned down by the type
    // checks further down, under their own codes.
    for (const QLatin1String key : {kNavigationRatio, kEditorRatio, kAnalysisRatio, kNavigationWidth, kAnalysisWidth,
                                    kNavigationPinned, kAnalysisPinned}) {
        if (!object.contains(key))
            return OperationStatus::failure(QStringLiteral("missing_keys"), Text::tr("profile missing required keys"));
    }
    const QJsonValue navigation = object.value(kNavigationRatio);
    const QJsonValue editor = object.value(kEditorRatio);
    const QJsonValue analysis = object.value(kAnalysisRatio);
    if (!finiteNumber(navigation) || !finiteNumber(editor) || !finiteNumber(analysis)) {
        return OperationStatus::failure(QStringLiteral("ratios_not_numbers"),
                                        Text::tr("profile ratios must be finite numbers"));
    }
    if (!layoutRatiosValid(navigation.toDouble(), editor.toDouble(), analysis.toDouble())) {
        return OperationStatus::failure(QStringLiteral("ratios_out_of_range"),
                                        Text::tr("profile ratios invalid or sum out of range"));
    }
    // Widths go into locals first, because the pin check can still fail and `profile` must not be
    // left half filled.
    int navigationWidth = 0;
    int analysisWidth = 0;
    if (!readLayoutWidthValue(object.value(kNavigationWidth), &navigationWidth)
        || !readLayoutWidthValue(object.value(kAnalysisWidth), &analysisWidth)) {
        return OperationStatus::failure(QStringLiteral("widths_invalid"), Text::tr("profile expanded widths invalid"));
    }
    const QJsonValue navigationPinned = object.value(kNavigationPinned);
    const QJsonValue analysisPinned = object.value(kAnalysisPinned);
    if (!navigationPinned.isBool() || !analysisPinned.isBool()) {
        return OperationStatus::failure(QStringLiteral("pins_not_booleans"),
                                        Text::tr("profile pin fields must be booleans"));
    }
    // All checks have passed by now, so the fields are taken over together. With a null `profile`
    // the function serves as a pure check.
    if (profile) {
        profile->navigationRatio = navigation.toDouble();
        profile->editorRatio = editor.toDouble();
        profile->analysisRatio = analysis.toDouble();
        profile->lastExpandedNavigationWidth = navigationWidth;
        profile->lastExpandedAnalysisWidth = analysisWidth;
        profile->navigationUserPinnedClosed = navigationPinned.toBool();
        profile->analysisUserPinnedClosed = analysisPinned.toBool();
    }
    return OperationStatus::success();
}

RecipesWorkspaceLayoutLoadResult loadRecipesWorkspaceLayout(const QString &filePath)
{
    RecipesWorkspaceLayoutLoadResult result;
    // The status is left at its initial `RecipesWorkspaceLayoutMissing` and both valid flags stay
    // true: having no file is a normal start, not damage.
    if (filePath.isEmpty() || !QFileInfo::exists(filePath)) {
        result.diagnostic = QStringLiteral("missing");
        return result;
    }

    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(filePath, kRecipesWorkspaceLayoutMaxBytes, &bytes);
    if (!read.ok) {
        // Size is told apart from other read errors because an oversized file gets its own status,
        // which the layout state does not mark for rewriting.
        const bool tooLarge = read.code == QLatin1String("file_too_large");
        markInvalid(result, tooLarge ? RecipesWorkspaceLayoutTooLarge : RecipesWorkspaceLayoutInvalid,
                    tooLarge ? QStringLiteral("file too large") : QStringLiteral("unreadable"));
        // Only a failure to read the bytes is kept here. Later JSON or schema problems show in
        // `status` and `diagnostic` alone.
        result.read = read;
        return result;
    }
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kMaxLayoutJsonDepth, &document);
    if (!parsed.ok) {
        markInvalid(result, RecipesWorkspaceLayoutInvalid, parsed.message);
        return result;
    }
    if (!document.isObject()) {
        markInvalid(result, RecipesWorkspaceLayoutInvalid, QStringLiteral("root is not an object"));
        return result;
    }
    const QJsonObject root = document.object();

    if (!root.contains(QLatin1String("schemaVersion"))) {
        markInvalid(result, RecipesWorkspaceLayoutInvalid, QStringLiteral("missing schemaVersion"));
        return result;
    }
    const QJsonValue schema = root.value(QLatin1String("schemaVersion"));
    if (!schema.isDouble()) {
        markInvalid(result, RecipesWorkspaceLayoutInvalid, QStringLiteral("schemaVersion type"));
        return result;
    }
    const double schemaNumber = schema.toDouble();
    // The bound of 1e9 also keeps the cast to qint64 in the diagnostic below within range. A
    // version of 1.5 ends here as "not int", while 2 goes on and is reported as unsupported.
    if (!std::isfinite(schemaNumber) || schemaNumber != std::floor(schemaNumber)
        || std::abs(schemaNumber) > 1e9) {
        markInvalid(result, RecipesWorkspaceLayoutInvalid, QStringLiteral("schemaVersion not int"));
        return result;
    }
    // Stops before any profile is looked at, since their keys may mean something else under
    // another schema. From here on the result's default `schemaVersion` of 1 matches the file.
    if (schemaNumber != 1.0) {
        markInvalid(result, RecipesWorkspaceLayoutUnsupportedSchema,
                    QStringLiteral("unsupported schemaVersion %1").arg(static_cast<qint64>(schemaNumber)));
        return result;
    }

    const QJsonValue profiles = root.value(QLatin1String("profiles"));
    if (!profiles.isObject()) {
        markInvalid(result, RecipesWorkspaceLayoutInvalid, QStringLiteral("profiles missing"));
        return result;
    }
    const QJsonObject profileObject = profiles.toObject();
    // A missing key yields an undefined value, which is no object, so an absent profile counts as
    // invalid just like a damaged one. The parser's code is dropped; only the flag survives.
    const auto readProfile = [&profileObject](const QLatin1String key, RecipesWorkspaceProfile *profile) {
        const QJsonValue value = profileObject.value(key);
        return value.isObject() && parseRecipesWorkspaceProfile(value.toObject(), profile).ok;
    };
    result.myRecipesValid = readProfile(QLatin1String("MyRecipes"), &result.myRecipes);
    result.recipeLabValid = readProfile(QLatin1String("RecipeLab"), &result.recipeLab);
    // Keeps the rule that an invalid profile holds its defaults, whichever way the read failed,
    // without relying on the parser's own reset.
    if (!result.myRecipesValid)
        result.myRecipes = RecipesWorkspaceProfile();
    if (!result.recipeLabValid)
        result.recipeLab = RecipesWorkspaceProfile();

    // For example, a good "MyRecipes" next to a "RecipeLab" with an editor ratio of 0 gives the
    // partial status: the first keeps its stored split and the second gets defaults.
    if (result.myRecipesValid && result.recipeLabValid) {
        result.status = RecipesWorkspaceLayoutOk;
        result.diagnostic = QStringLiteral("ok");
    } else if (!result.myRecipesValid && !result.recipeLabValid) {
        result.status = RecipesWorkspaceLayoutInvalid;
        result.diagnostic = QStringLiteral("both profiles invalid");
    } else {
        result.status = RecipesWorkspaceLayoutPartialFallback;
        result.diagnostic = QStringLiteral("per-profile fallback");
    }
    return result;
}

// Does no checking itself; `saveLayout` validates first. Integer widths become plain JSON numbers,
// which the reader's whole-number test accepts again.
QJsonObject recipesWorkspaceProfileToJson(const RecipesWorkspaceProfile &profile)
{
    QJsonObject object;
    object.insert(kNavigationRatio, profile.navigationRatio);
    object.insert(kEditorRatio, profile.editorRatio);
    object.insert(kAnalysisRatio, profile.analysisRatio);
    object.insert(kNavigationWidth, profile.lastExpandedNavigationWidth);
    object.insert(kAnalysisWidth, profile.lastExpandedAnalysisWidth);
    object.insert(kNavigationPinned, profile.navigationUserPinnedClosed);
    object.insert(kAnalysisPinned, profile.analysisUserPinnedClosed);
    return object;
}

OperationStatus validateRecipesWorkspaceProfile(const RecipesWorkspaceProfile &profile)
{
    // The same ratio check as in the parser, so a saved split is not refused at the next load. The
    // code differs from the parser's "ratios_out_of_range", which tells a refused save from a bad
    // file.
    if (!layoutRatiosValid(profile.navigationRatio, profile.editorRatio, profile.analysisRatio))
        return OperationStatus::failure(QStringLiteral("invalid_ratios"), Text::tr("invalid ratios"));
    // A negative width cannot be written back as a readable file either.
    if (profile.lastExpandedNavigationWidth < 0 || profile.lastExpandedNavigationWidth > kMaxLayoutWidth
        || profile.lastExpandedAnalysisWidth < 0 || profile.lastExpandedAnalysisWidth > kMaxLayoutWidth) {
        return OperationStatus::failure(QStringLiteral("invalid_widths"), Text::tr("invalid expanded widths"));
    }
    return OperationStatus::success();
}

OperationStatus saveRecipesWorkspaceLayout(const QString &filePath, const RecipesWorkspaceLayout &layout)
{
    // The code passes through unchanged so callers can still branch on it; only the message gains
    // the file name.
    const OperationStatus saved = saveLayout(filePath, layout);
    if (saved)
        return saved;
    // Cause first: the save-failed log line of the layout state starts with it.
    return OperationStatus::failure(saved.code, Text::tr("%1 (recipes workspace layout file %2)")
                                                    .arg(saved.message, QDir::toNativeSeparators(filePath)));
}

