/*
 * Reads a recipe exchange file into an import result, refusing a broken structure but importing
 * doubtful amounts with a warning. Size, nesting depth and required fields are checked first; then
 * the texts of the whole file decide how its written numbers are read. Each line is matched
 * against the stock and, failing that, the catalog, and is kept even when nothing matches. Both
 * passes over the lines share one set of amount notes, one list of unmatched labels and one
 * catalog index. Identities are resolved before repeated lines are merged, and the merge runs
 * before the warning about limited amounts is worded, because it can add to those notes.
 */
#include "RecipeExchangeImport.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientKeyIndex.h"
#include "core/DisplayNumber.h"
#include "core/RecipeLineType.h"
#include "analysis/catalogprep/IngredientResolution.h"
#include "platform/JsonFields.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "storage/RecipeVersionJson.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Supplies the translation context for the free functions of the import, separate from that of the
// export. The class name is part of the lookup, so it must stay the same for existing translations
// to be found.
class RecipeExchangeImport
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExchangeImport)
};

/** A string as it is, a number rounded without decimals, anything else empty. */
QString importedText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    // Lets an id or name stored as a bare number survive: 42 gives "42". The 'f' format keeps a
    // large number such as 1e10 from being written with an exponent.
    if (v.isDouble())
        return QString::number(std::round(v.toDouble()), 'f', 0);
    return QString();
}

// Gives a version of at least 1 whatever the file holds: the text " 3 " gives 3, while "v2", a
// text too large for an int, a missing field and -4 all give 1.
int importedVersion(const QJsonValue &v)
{
    int version = 1;
    if (v.isDouble()) {
        version = JsonFields::wholeNumber(v, version);
    } else if (v.isString()) {
        bool ok = false;
        const int parsed = v.toString().trimmed().toInt(&ok, 10);
        if (ok)
            version = parsed;
    }
    return version < 1 ? 1 : version;
}

// Trimmed and lower-cased just as the imported id is, so that the two can be compared with plain
// equality.
QString stockKey(const InventoryIngredientRow &row)
{
    return ingredientLookupKey(row).trimmed().toLower();
}

// The stock row overrides what the file says about name and type: a line the file calls dry
// becomes liquid when the row's form says so. The amount is left alone, so it may be set before
// this call.
void fillFromStock(RecipeLine &line, const InventoryIngredientRow &row, const QString &id)
{
    line.ingredientIndex = row.ingredientIndex;
    line.ingredientId = id;
    line.name = row.name;
    line.type = recipeLineTypeOfForm(row.form);
}

/** A hand-picked profile without a selection time came with the file: mark it as imported. */
ReferenceProfileSelection importedSelection(const QJsonObject &object)
{
    ReferenceProfileSelection selection = readReferenceProfileSelectionJson(object);
    // All three conditions must hold. A selection that has a time, or that was made in another
    // way, keeps the source it was stored with.
    if (!selection.profileId.isEmpty() && selection.source == ReferenceSelectionSource::UserSelected
        && selection.selectedUtc.isEmpty())
        selection.source = ReferenceSelectionSource::Imported;
    return selection;
}

/** `value` limited to low..high as the editor's spin boxes limit it; non-finite gives 0. */
double withinEditorRange(double value, double low, double high)
{
    // NaN would pass through std::clamp unchanged and infinity would become the upper limit; both
    // are turned into 0 before that can happen.
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp(value, low, high);
}

// Shortens a value for use in a warning, so that a very long text in the file cannot swell the
// message. The callers pass it values that could not be read as an amount, so a JSON number or
// null does not reach the last line.
QString shownValue(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().left(40);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.isArray() ? QStringLiteral("[…]") : QStringLiteral("{…}");
}

/** What a number of the file holds: a JSON number, or a text read by the file's convention. */
NumberReading readFileNumber(const QJsonValue &value, const NumberConvention &convention)
{
    NumberReading reading;
    if (value.isDouble()) {
        reading.status = NumberReading::Status::Ok;
        reading.value = value.toDouble();
        return reading;
    }
    // The reading goes back as it was constructed, without the NotANumber status that a value of
    // the wrong kind gets below. Absence and nonsense thus stay distinguishable.
    if (value.isUndefined() || value.isNull())
        return reading;
    if (!value.isString()) {
        reading.status = NumberReading::Status::NotANumber;
        return reading;
    }
    reading = readNumber(value.toString(), convention);
    // A text of blanks holds something, and it is no number.
    if (reading.status == NumberReading::Status::Empty)
        reading.status = NumberReading::Status::NotANumber;
    return reading;
}

/** `where` named with what its value held that was not read: its two readings, or that it is no amount. */
QString unreadValueText(const QString &where, const QJsonValue &value, const NumberReading &reading)
{
    // The texts are filled in by a single arg call, which replaces all places in one pass. With
    // chained calls, a "%3" inside the quoted file text would be taken for a placeholder.
    if (reading.status == NumberReading::Status::Ambiguous)
        return RecipeExchangeImport::tr("%1: “%2” reads two ways: %3 or %4")
            .arg(where, shownValue(value), plainDisplayNumber(reading.decimalReading),
                 plainDisplayNumber(reading.groupedReading));
    return RecipeExchangeImport::tr("%1: “%2” is no amount").arg(where, shownValue(value));
}

/**
 * The recipe number at `key` (0 when missing) within low..high, a text read by
 * `convention`. A value outside is limited and noted in `warnings`, and so is
 * one that is no number or reads two ways (0 is used); `keepZero` lets 0 stand
 * for "not set" below `low`.
 */
double importedRecipeNumber(const QJsonObject &recipe, const char *key, double low, double high, bool keepZero,
                            const NumberConvention &convention, QStringList &warnings)
{
    const QJsonValue field = recipe.value(QLatin1String(key));
    const NumberReading read = readFileNumber(field, convention);
    if (read.status == NumberReading::Status::Ambiguous || read.status == NumberReading::Status::NotANumber) {
        // Named, not read as 0 without a word: no eggs makes a recipe that uses water instead.
        warnings.append(RecipeExchangeImport::tr("%1; 0 was used, enter it in the editor.")
                            .arg(unreadValueText(QLatin1String(key), field, read)));
        return 0.0;
    }
    const double value = read.value;
    if (keepZero && value == 0.0)
        return 0.0;
    if (std::isfinite(value) && value >= low && value <= high)
        return value;
    // With keepZero and a range of 10 to 100, -5 gives 0, 4 gives 10 and 250 gives 100; without
    // keepZero, -5 gives 10. Writing the test as a negation also sends NaN to 0, since no
    // comparison with NaN is true.
    const double used = keepZero && !(value > 0.0) ? 0.0 : withinEditorRange(value, low, high);
    warnings.append(RecipeExchangeImport::tr("%1 of %2 is outside %3 to %4; %5 was used.")
                        .arg(QLatin1String(key))
                        .arg(value, 0, 'g', 6)
                        .arg(low, 0, 'g', 6)
                        .arg(high, 0, 'g', 6)
                        .arg(used, 0, 'g', 6));
    return used;
}

/** "grams" as a number, or a text read by the file's `convention`; 0 with a status that says why for anything else. */
NumberReading readGrams(const QJsonValue &value, const NumberConvention &convention)
{
    // Whatever value a failed reading carries is reset to 0. The range check in importRecipeLines
    // then finds nothing to limit, and the line is noted as unread without being noted as limited
    // too.
    NumberReading read = readFileNumber(value, convention);
    if (!read.ok())
        read.value = 0.0;
    return read;
}

// JSON numbers have a fixed notation and tell nothing about how the texts were written, so they
// are passed over. An entry that is no object converts to an empty one, has no "grams" and is
// skipped the same way.
void addTextNumbers(NumberColumnEvidence &evidence, const QJsonArray &lines)
{
    for (const QJsonValue &line : lines) {
        const QJsonValue grams = line.toObject().value(QLatin1String("grams"));
        if (grams.isString())
            evidence.add(grams.toString());
    }
}

/** The first `listed` entries, one per line, and how many more there are. */
QString firstEntries(const QStringList &entries, int listed = 12)
{
    QString text = entries.mid(0, listed).join(QLatin1Char('\n'));
    // With 15 entries and the default of 12, the text ends in a line saying that there are 3 more.
    // This keeps a warning readable when thousands of lines are affected.
    if (entries.size() > listed)
        text += QLatin1Char('\n') + RecipeExchangeImport::tr("… and %n more", nullptr, int(entries.size()) - listed);
    return text;
}

/**
 * One line per matched ingredient and type, amounts added, in the place of
 * its first line: a recipe names an ingredient once. Lines that matched
 * nothing stay as they came. A sum over the limit is limited and named in
 * `limited`. Returns the names of the merged ingredients.
 */
QStringList mergeRepeatedLines(QList<RecipeLine> &lines, QStringList &limited)
{
    // The stored number is a position in `merged`, not in `lines`; the two drift apart as soon as
    // one repeated line has been folded into an earlier one.
    QHash<QString, int> firstOf;
    QList<RecipeLine> merged;
    QStringList names;
    QSet<int> overLimit;
    for (const RecipeLine &line : std::as_const(lines)) {
        // Unmatched lines all share the index -1, so keying them by it would add up the amounts of
        // unrelated ingredients.
        if (line.ingredientIndex < 0) {
            merged.append(line);
            continue;
        }
        // The type is part of the key, so one ingredient used both dry and liquid stays two lines.
        // The bar keeps the numbers apart: without it, index 1 with type 12 and index 11 with type
        // 2 would both give "112".
        const QString key = QString::number(line.ingredientIndex) + QLatin1Char('|') + QString::number(int(line.type));
        const auto found = firstOf.constFind(key);
        if (found == firstOf.cend()) {
            firstOf.insert(key, int(merged.size()));
            merged.append(line);
            continue;
        }
        // This reference points into the list and stays valid because nothing is appended to
        // `merged` in the rest of this pass.
        RecipeLine &first = merged[found.value()];
        const double sum = first.gramsPerKg + line.gramsPerKg;
        first.gramsPerKg = withinEditorRange(sum, 0.0, kImportGramsPerKgMax);
        // A sum within the range comes back unchanged, so the exact comparison detects limiting.
        // The set keeps further repeats from naming the same line again.
        if (first.gramsPerKg != sum && !overLimit.contains(found.value())) {
            overLimit.insert(found.value());
            limited.append(RecipeExchangeImport::tr("%1: its repeated lines add up to %2, limited to %3")
                               .arg(first.name, plainDisplayNumber(sum), plainDisplayNumber(first.gramsPerKg)));
        }
        if (!names.contains(first.name))
            names.append(first.name);
    }
    if (!names.isEmpty())
        lines = merged;
    return names;
}

// Starts from a fresh result, so that no name, amount or line read before the failure reaches the
// caller. The success flag is set in one place only, at the very end of readRecipeImportFile.
RecipeImportResult failed(RecipeImportResult partial, const QString &message)
{
    // Only the warnings gathered so far survive a failure.
    RecipeImportResult result;
    result.compatibilityWarning = partial.compatibilityWarning;
    result.warnings = partial.warnings;
    result.errorMessage = message;
    return result;
}

} // namespace

// Finds the stock row by canonical name; the id takes part only in the refusals at the top. The
// line is written to on success alone, so after a false return the caller can go on to the catalog
// with the line as it was.
bool matchImportedIngredient(const QString &importedName, const QString &importedId,
                             const QList<InventoryIngredientRow> &stockRows, RecipeLine &line)
{
    const QString nameKey = canonicalIngredientKey(importedName);
    if (nameKey.isEmpty() && canonicalIngredientKey(importedId).isEmpty())
        return false;
    // Either text being a generic family name ends the search, even when the other one would have
    // led to a row.
    if (IngredientIdentity::isGenericFamilyName(importedName) || IngredientIdentity::isGenericFamilyName(importedId))
        return false;
    if (nameKey.isEmpty())
        return false;
    const InventoryIngredientRow *match = nullptr;
    // The loop goes on after a hit, because only a full pass shows that the name is unique.
    // Stopping at the first row would silently choose between two.
    for (const InventoryIngredientRow &row : stockRows) {
        if (canonicalIngredientKey(row.name) != nameKey)
            continue;
        if (match)
            return false; // two stocked ingredients share the name: no guess
        match = &row;
    }
    if (!match)
        return false;
    fillFromStock(line, *match, ingredientLookupKey(*match));
    return true;
}

// Collects evidence from both line arrays and the recipe's own number fields, so that a clear text
// such as "12,5" in one place can help to read "1,250" in another. It must run before any of these
// numbers is read.
NumberConvention recipeFileNumberConvention(const QJsonObject &recipe)
{
    NumberColumnEvidence evidence;
    addTextNumbers(evidence, JsonFields::array(recipe, "ingredients"));
    addTextNumbers(evidence, JsonFields::array(recipe, "liquids"));
    // These are the fields that readRecipeImportFile reads through importedRecipeNumber; a number
    // field added there belongs in this list too, or its text will not count as evidence.
    for (const char *key : {"eggsPerKg", "mlPerEgg", "extraWaterMlPerKg"}) {
        const QJsonValue value = recipe.value(QLatin1String(key));
        if (value.isString())
            evidence.add(value.toString());
    }
    // A JSON file writes its numbers with the point; a text that could group digits is read by
    // another sign only where the file's texts show it.
    NumberConvention convention = evidence.convention(QLatin1Char('.'));
    convention.settled = evidence.settled();
    return convention;
}

// Appends to `lines` and adds to `unmatchedCount` without resetting either, so the dry and liquid
// arrays can be read by two calls into the same outputs. Each line tries the stock id, then a
// unique stock name, then the catalog, and the first hit wins. Entries that are no object, or have
// neither id nor name, are skipped; a line that matches nothing is still appended.
void importRecipeLines(const QJsonArray &array, RecipeLineType defaultType,
                       const QList<InventoryIngredientRow> &stockRows, const QList<Ingredient> *catalog,
                       QList<RecipeLine> &lines, int &unmatchedCount, QStringList *unmatchedLabels,
                       const IngredientKeyIndex *catalogIndex, RecipeImportAmounts *amounts)
{
    // Without shared amounts, the convention rests on the texts of this array alone, and the notes
    // on unread and limited amounts end with this call.
    RecipeImportAmounts own;
    if (!amounts) {
        own.convention = recipeFileNumberConvention(QJsonObject{{QStringLiteral("ingredients"), array}});
        amounts = &own;
    }
    // Built at the first line that is not in stock, then shared by every other:
    // building it per line costs a pass over the whole catalog each time.
    std::optional<IngredientKeyIndex> ownIndex;
    // The labels already listed, looked up per unmatched line: searching the list
    // itself makes a file of many unknown lines quadratic.
    std::optional<QSet<QString>> listedLabels;
    int position = 0;
    for (const QJsonValue &element : array) {
        ++position;
        if (!element.isObject())
            continue;
        const QJsonObject o = element.toObject();
        const QString importedId = importedText(o.value(QLatin1String("ingredientId"))).trimmed().toLower();
        const QString importedName = importedText(o.value(QLatin1String("ingredientName"))).trimmed();
        if (importedId.isEmpty() && importedName.isEmpty())
            continue;

        RecipeLine line;
        // Stands for "no match yet". A line that keeps this value is left alone by the merge of
        // repeated lines.
        line.ingredientIndex = -1;
        line.name = importedName;
        const QString word = JsonFields::text(o, "type");
        // The line's own type word outranks the array it sits in; the array's type is used only
        // when the word is blank or missing.
        line.type = word.trimmed().isEmpty() ? defaultType : recipeLineTypeFromWord(word);
        const QJsonValue gramsValue = o.value(QLatin1String("grams"));
        const NumberReading grams = readGrams(gramsValue, amounts->convention);
        // Worded only for a line that is named: a file of ten thousand sound lines translates nothing.
        const auto label = [&] {
            // Goes by the array being read rather than the line's type, since the position counts
            // within that array.
            const QString where = defaultType == RecipeLineType::Liquid
                                      ? RecipeExchangeImport::tr("liquid line %1 (%2)")
                                      : RecipeExchangeImport::tr("ingredient line %1 (%2)");
            return where.arg(position).arg(importedName.isEmpty() ? importedId : importedName);
        };
        if (grams.status == NumberReading::Status::Empty)
            amounts->unread.append(RecipeExchangeImport::tr("%1: no amount").arg(label()));
        else if (!grams.ok())
            amounts->unread.append(unreadValueText(label(), gramsValue, grams));
        line.gramsPerKg = withinEditorRange(grams.value, 0.0, kImportGramsPerKgMax);
        // An amount within the range is returned unchanged, so an exact comparison is enough here.
        // An amount of -5 becomes 0 and is noted.
        if (line.gramsPerKg != grams.value) {
            amounts->limited.append(RecipeExchangeImport::tr("%1: %2 was limited to %3")
                                        .arg(label(), plainDisplayNumber(grams.value),
                                             plainDisplayNumber(line.gramsPerKg)));
        }
        // The file's id stays on the line when nothing matches, so an unknown ingredient keeps the
        // identity it came with.
        line.ingredientId = importedId;

        bool matched = false;
        if (!importedId.isEmpty()) {
            for (const InventoryIngredientRow &row : stockRows) {
                const QString key = stockKey(row);
                if (!key.isEmpty() && key == importedId) {
                    fillFromStock(line, row, key);
                    matched = true;
                    break;
                }
            }
        }
        // The name is tried only after the id has failed, so an exact id wins even where the name
        // would lead to a different row.
        if (!matched)
            matched = matchImportedIngredient(importedName, importedId, stockRows, line);
        // The catalog comes last, so an ingredient that is in stock takes its name and type from
        // the stock row.
        if (!matched && catalog) {
            if (!catalogIndex) {
                if (!ownIndex)
                    ownIndex.emplace(*catalog);
                // Redirects this function's own copy of the pointer, so later lines go straight to
                // the index. It stays valid because `ownIndex` lives until the function returns.
                catalogIndex = &*ownIndex;
            }
            const IngredientResolution resolution =
                IngredientIdentity::resolve(importedId, importedName, line.type, *catalog,
                                            *catalogIndex);
            // A resolution without an id is not accepted, as it would replace the file's id with
            // nothing.
            if (resolution.resolved && !resolution.ingredientId.isEmpty()) {
                line.ingredientIndex = resolution.catalogIndex;
                // Unlike a stock match, a catalog match leaves the line's type as the file gave
                // it.
                line.ingredientId = resolution.ingredientId;
                if (!resolution.displayName.isEmpty())
                    line.name = resolution.displayName;
                matched = true;
            }
        }
        if (!matched) {
            // Every unmatched line is counted, while its label is listed once: two lines naming
            // the same unknown ingredient raise the count by 2 and add one label.
            ++unmatchedCount;
            const QString label = importedName.isEmpty() ? importedId : importedName;
            if (unmatchedLabels) {
                // Filled from the caller's list at first use, so a label already listed for the
                // dry lines is not repeated when the liquids are read.
                if (!listedLabels)
                    listedLabels.emplace(unmatchedLabels->cbegin(), unmatchedLabels->cend());
                if (!listedLabels->contains(label)) {
                    listedLabels->insert(label);
                    unmatchedLabels->append(label);
                }
            }
        }
        lines.append(line);
    }
}

RecipeImportResult readRecipeImportFile(const QString &path, const QList<InventoryIngredientRow> &stockRows,
                                        const QList<Ingredient> *catalog)
{
    RecipeImportResult r;
    const QFileInfo info(path);
    if (!info.exists())
        return failed(r, RecipeExchangeImport::tr("Selected file does not exist."));
    if (info.size() > kRecipeImportMaxBytes)
        return failed(r, RecipeExchangeImport::tr("Recipe file is too large to import (more than 10 MiB)."));
    QByteArray bytes;
    // The limit is applied again during the read, since the file may grow after its size was
    // checked above.
    const OperationStatus read = readFileWithinLimit(path, kRecipeImportMaxBytes, &bytes);
    if (read.code == QLatin1String("file_too_large"))
        return failed(r, RecipeExchangeImport::tr("Recipe file is too large to import (more than 10 MiB)."));
    if (!read)
        return failed(r, RecipeExchangeImport::tr("Could not open recipe file."));

    QJsonDocument doc;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kRecipeImportMaxJsonDepth, &doc);
    // Excessive nesting keeps the parser's own message; other parse errors, and a document whose
    // root is no object, share the general one below.
    if (parsed.code == QLatin1String("json_too_deep"))
        return failed(r, parsed.message);
    if (!parsed || !doc.isObject())
        return failed(r, RecipeExchangeImport::tr("Invalid or corrupted recipe file."));
    const QJsonObject root = doc.object();

    const QJsonValue formatVersion = root.value(QLatin1String("formatVersion"));
    if (!formatVersion.isString() || formatVersion.toString().isEmpty())
        return failed(r, RecipeExchangeImport::tr("The file does not say which recipe format it uses (its format version is missing)."));
    // A differing version does not stop the import. The warning is stored before the remaining
    // checks, so it also reaches the user when one of them fails.
    if (formatVersion.toString() != QLatin1String("1.0")) {
        r.compatibilityWarning =
            RecipeExchangeImport::tr("File created with newer version \u2014 attempting compatibility import.");
    }

    const QJsonValue recipeValue = root.value(QLatin1String("recipe"));
    if (!recipeValue.isObject())
        return failed(r, RecipeExchangeImport::tr("Missing required object: recipe."));
    const QJsonObject recipe = recipeValue.toObject();

    r.name = JsonFields::text(recipe, "name").trimmed();
    if (r.name.isEmpty())
        return failed(r, RecipeExchangeImport::tr("Missing required field: recipe.name."));
    // The array has to be present but may be empty, because the lines can also come from the
    // liquids alone. Whether there is any line at all is checked after both arrays have been read.
    if (!recipe.value(QLatin1String("ingredients")).isArray())
        return failed(r, RecipeExchangeImport::tr("Missing required field: recipe.ingredients."));

    const QJsonValue type = recipe.value(QLatin1String("type"));
    // A missing type, or one that is no text, counts as a boilie. An unknown word is passed on in
    // lower case without being judged here.
    r.type = (type.isString() ? type.toString() : QStringLiteral("boilie")).trimmed().toLower();
    r.version = importedVersion(recipe.value(QLatin1String("version")));
    RecipeImportAmounts amounts;
    // Settled once for the whole recipe and used for its own numbers and for both line arrays, so
    // the same text cannot be read in two ways within one file.
    amounts.convention = recipeFileNumberConvention(recipe);
    r.eggsPerKg =
        importedRecipeNumber(recipe, "eggsPerKg", 0.0, kImportEggsPerKgMax, false, amounts.convention, r.warnings);
    r.mlPerEgg = importedRecipeNumber(recipe, "mlPerEgg", kImportMlPerEggMin, kImportMlPerEggMax, true,
                                      amounts.convention, r.warnings);
    r.extraWaterMlPerKg = importedRecipeNumber(recipe, "extraWaterMlPerKg", 0.0, kImportExtraWaterMlPerKgMax, false,
                                               amounts.convention, r.warnings);

    const EggSourceModeParse mode = parseEggSourceMode(JsonFields::text(recipe, "eggSourceMode"));
    // With an unrecognised mode the two flags are ignored as well, and eggSourceModeSet is not
    // raised, so the caller can tell that the file gave no usable choice.
    if (mode.recognised) {
        r.eggSourceMode = mode.mode;
        r.eggSourceExplicitlySelected = JsonFields::boolean(recipe, "eggSourceExplicitlySelected");
        r.eggSourceReviewRequired = JsonFields::boolean(recipe, "eggSourceReviewRequired");
        r.eggSourceModeSet = true;
    }
    // Here the presence of the key is enough to raise the flag; an unknown word still counts as
    // set, with whatever mode the parser returns for it.
    if (recipe.contains(QLatin1String("massAccountingMode"))) {
        r.massAccountingModeSet = true;
        r.massAccountingMode = parseMassAccountingMode(JsonFields::text(recipe, "massAccountingMode"));
    }
    r.notes = JsonFields::text(recipe, "notes");
    r.usagePurpose = storableUsagePurpose(JsonFields::text(recipe, "usagePurpose"));
    r.referenceProfileSelection =
        importedSelection(JsonFields::object(recipe, "referenceProfileSelection"));

    int unmatched = 0;
    QStringList labels;
    // One key index for the whole import: the lines and the identity pass share it.
    std::optional<IngredientKeyIndex> index;
    // The index exists exactly when a catalog was given, which is what makes dereferencing it
    // further down valid.
    if (catalog)
        index.emplace(*catalog);
    const IngredientKeyIndex *indexPtr = index ? &*index : nullptr;
    importRecipeLines(JsonFields::array(recipe, "ingredients"), RecipeLineType::Dry, stockRows,
                      catalog, r.lines, unmatched, &labels, indexPtr, &amounts);
    // Liquids are optional: a missing entry, or one that is no array, is passed over without a
    // warning.
    if (recipe.value(QLatin1String("liquids")).isArray()) {
        importRecipeLines(JsonFields::array(recipe, "liquids"), RecipeLineType::Liquid, stockRows,
                          catalog, r.lines, unmatched, &labels, indexPtr, &amounts);
    }
    if (r.lines.isEmpty())
        return failed(r, RecipeExchangeImport::tr("Recipe contains no importable ingredients."));

    // Runs before the merge, which goes by ingredient index, so that any index changed here counts
    // when repeats are looked for.
    if (catalog)
        RecipeMath::resolveRecipeLineIdentities(r.lines, *catalog, *index, nullptr);
    if (!amounts.unread.isEmpty()) {
        r.warnings.append(RecipeExchangeImport::tr("%n line(s) have no readable amount and were imported at 0 g per "
                                                   "kg; enter their amounts in the editor:\n%1",
                                                   nullptr, int(amounts.unread.size()))
                              .arg(firstEntries(amounts.unread)));
    }
    // Has to come before the warning on limited amounts, since sums over the limit are added to
    // the same list. Lines imported at 0 g take part like any others.
    const QStringList merged = mergeRepeatedLines(r.lines, amounts.limited);
    if (!merged.isEmpty()) {
        r.warnings.append(RecipeExchangeImport::tr("Repeated lines of the same ingredient were merged into one line "
                                                   "each, their amounts added:\n%1")
                              .arg(firstEntries(merged)));
    }
    // The number itself is kept in the result; the warning only explains that the earlier versions
    // did not come along.
    if (r.version > 1) {
        r.warnings.append(RecipeExchangeImport::tr("The file holds version %1 without the versions it was made "
                                                   "from; it starts a new recipe of its own.")
                              .arg(r.version));
    }
    if (!amounts.limited.isEmpty()) {
        r.warnings.append(RecipeExchangeImport::tr("%n ingredient amount(s) outside 0 to %1 g per kg were limited:\n%2",
                                                   nullptr, int(amounts.limited.size()))
                              .arg(plainDisplayNumber(kImportGramsPerKgMax), firstEntries(amounts.limited)));
    }

    if (unmatched > 0) {
        r.warnings.append(RecipeExchangeImport::tr("%n ingredient(s) could not be matched confidently and were "
                                                   "preserved as imported.",
                                                   nullptr, unmatched));
        // Filled in only when something was unmatched. The list can be shorter than the number in
        // the warning, because repeated labels appear once.
        r.unmatchedIngredients = labels;
    }
    r.ok = true;
    return r;
}
