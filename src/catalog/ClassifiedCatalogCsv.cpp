/*
 * Turns a comma- or tab-separated ingredient table into a list of ingredients, row by row. The
 * text is decoded first; then each row is split, validated and checked for a repeated id before
 * its cells fill an ingredient. The first row only fixes where the columns read by name stand, so
 * it is handled before any data row. Accepted rows collect in a local list that replaces the
 * caller's list at the very end, after the used categories are published to the taxonomy
 * classifier. A problem in one row goes to the log and does not fail the import while another row
 * is accepted.
 */
#include "ClassifiedCatalogCsv.h"

#include "catalog/CategoryFields.h"
#include "catalog/CatalogRowValidation.h"
#include "catalog/IngredientAmino.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/IngredientFieldRules.h"
#include "core/CsvText.h"
#include "catalog/CatalogLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

#include <array>

namespace {

// Lends tr() to the free functions here; translations are looked up under the context name
// ClassifiedCatalogCsv.
struct ClassifiedCatalogCsvText
{
    Q_DECLARE_TR_FUNCTIONS(ClassifiedCatalogCsv)
};

/** The trimmed cells of one row into `fields`; false when the row is over the row limits. */
bool splitRow(QStringView line, QStringList *fields)
{
    // The separator is chosen per row: one tab anywhere makes the row tab-separated, and its
    // commas are then plain text.
    if (!line.contains(QLatin1Char('\t')))
        return splitCsvLineWithin(line, kClassifiedCatalogRowLimits, true, fields);
    fields->clear();
    // Empty parts are kept, so "a", tab, tab, "b" gives three cells and the columns read by
    // position do not shift.
    for (const QStringView part : line.tokenize(QChar(u'\t'))) {
        // Two more for the quotes that unquoting removes.
        if (fields->size() >= kClassifiedCatalogRowLimits.maxFields
            || part.size() > kClassifiedCatalogRowLimits.maxCellChars + 2) {
            // With a limit of 256 fields the 257th part ends up here; clearing keeps a refused row
            // from leaving half its cells behind.
            fields->clear();
            return false;
        }
        fields->append(unquoteCsvCell(part.toString()));
    }
    return true;
}

// An empty cell stays unset instead of becoming 0, so "not stated" and "zero" remain distinct.
// Text that is not a number also stays unset, and is reported only while debug output of
// lcCatalogMissing is on, although the message itself goes out under lcCatalog.
OptionalNumber catalogNumberOrUnset(const QString &id, const QString &cell, const char *field)
{
    OptionalNumber n;
    const QString trimmed = cell.trimmed();
    if (trimmed.isEmpty())
        return n;
    double v = 0.0;
    if (parseCatalogNumber(trimmed, &v)) {
        n.set(v);
    } else if (lcCatalogMissing().isDebugEnabled()) {
        qCWarning(lcCatalog).noquote()
            << QString::asprintf("QVN_CATALOG_MISSING_VALUE_DIAG id=%s field=%s raw=%s invalid", qPrintable(id), field,
                                 qPrintable(cell));
    }
    return n;
}

// Finds columns by normalised header name: trimmed, lower case, spaces removed, underscores kept.
// "Source Document" is therefore stored as "sourcedocument" and does not match "source_document".
// If a name occurs twice, the later column wins.
class HeaderMap
{
public:
    explicit HeaderMap(const QStringList &header)
    {
        for (int i = 0; i < header.size(); ++i) {
            const QString name = header.at(i).trimmed().toLower().remove(QLatin1Char(' '));
            if (!name.isEmpty())
                m_columns.insert(name, i);
        }
    }

    /** The index of column `name`, or -1 when the table has none. */
    int column(const char *name) const { return m_columns.value(QLatin1String(name), -1); }

private:
    QHash<QString, int> m_columns;
};

/** The trimmed cell at `column`, or a null string when the column is absent from the table or the row. */
QString cellAt(const QStringList &row, int column)
{
    // A row may be shorter than the header, since only the first 22 cells are required; named
    // columns beyond its end read as empty.
    return column < 0 || column >= row.size() ? QString() : row.at(column).trimmed();
}

/**
 * Where the columns read by name stand, looked up once per table: each row asked the
 * header for some twenty names, the amino acids' spelled anew each time.
 */
struct NamedColumns
{
    // The egg powder column is accepted under two spellings, and the one without underscores wins
    // when both exist. A name absent from the header gives -1, which cellAt() turns into a null
    // string.
    explicit NamedColumns(const HeaderMap &header)
        : dryEggPowderPercent(header.column("dryeggpowderpercent") >= 0 ? header.column("dryeggpowderpercent")
                                                                        : header.column("dry_egg_powder_percent"))
        , aminoProfileSource(header.column("amino_profile_source"))
        , aminoProfileConfidence(header.column("amino_profile_confidence"))
        , aminoProfileKind(header.column("amino_profile_kind"))
        , aminoSourceReference(header.column("amino_source_reference"))
        , aminoSourceNote(header.column("amino_source_note"))
        , aminoSourceBasis(header.column("amino_source_basis"))
        , profileCompleteness(header.column("profile_completeness"))
        , productSpecific(header.column("product_specific"))
        , sourceDocument(header.column("source_document"))
        , sourceDocumentRevision(header.column("source_document_revision"))
        , nutritionSource(header.column("nutrition_source"))
    {
        // The header must spell each acid as aminoAcidKey() does, after normalisation. The
        // temporary byte array lives until column() returns, so the pointer passed to it stays
        // valid.
        for (int a = 0; a < kAminoAcidCount; ++a)
            amino[a] = header.column(aminoAcidKey(AminoAcid(a)).toLatin1().constData());
    }

    int dryEggPowderPercent;
    std::array<int, kAminoAcidCount> amino{};
    int aminoProfileSource;
    int aminoProfileConfidence;
    int aminoProfileKind;
    int aminoSourceReference;
    int aminoSourceNote;
    int aminoSourceBasis;
    int profileCompleteness;
    int productSpecific;
    int sourceDocument;
    int sourceDocumentRevision;
    int nutritionSource;
};

// Gives -1 for an absent, empty or non-integer cell and clamps the rest to 0–100: "120" becomes
// 100, "-5" becomes 0, and "12.5" becomes -1 because toInt() rejects fractions.
int dryEggPowderPercent(const NamedColumns &columns, const QStringList &row)
{
    const QString cell = cellAt(row, columns.dryEggPowderPercent);
    if (cell.isEmpty())
        return -1;
    bool ok = false;
    const int value = cell.toInt(&ok, 10);
    return ok ? qBound(0, value, 100) : -1;
}

} // namespace

QString unquoteCsvCell(const QString &cell)
{
    // Trimming happens before the quotes come off, so spaces inside them survive. The length test
    // keeps a lone quote character from counting as both the opening and the closing one.
    const QString t = cell.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) {
        QString inner = t.mid(1, t.size() - 2);
        inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return inner;
    }
    return t;
}

OperationStatus importClassifiedCatalogCsv(const QString &path, IngredientCatalog *ingredients,
                                           ClassifiedCatalogParseLog *log)
{
    if (!ingredients)
        return OperationStatus::failure(QStringLiteral("no_target"), QStringLiteral("No catalog to fill."));
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kClassifiedCatalogMaxBytes, &bytes);
    // Only this failure is reworded, to add the path; other read failures pass through with their
    // own code and message.
    if (read.code == QLatin1String("file_unreadable"))
        return OperationStatus::failure(QStringLiteral("file_unreadable"),
                                        ClassifiedCatalogCsvText::tr("Cannot read the ingredient table %1: %2")
                                            .arg(QDir::toNativeSeparators(path), read.message));
    if (!read)
        return read;
    QString text = QString::fromUtf8(bytes);
    // Releases the raw bytes so that they are not held next to the decoded text during parsing.
    bytes.clear();
    // A byte order mark left at the start would become part of the first header cell.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A text without any real line break but with a backslash followed by "n" is taken as rows
    // joined by escaped breaks. One real break is enough to leave such sequences alone as cell
    // content.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && text.contains(QLatin1String("\\n")))
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));

    ClassifiedCatalogParseLog localLog;
    // Messages are appended and a caller's log is not cleared. The failure reason below reads its
    // first error, so the log should be empty on entry.
    ClassifiedCatalogParseLog &messages = log ? *log : localLog;
    const bool debugAmino = lcCatalogAmino().isDebugEnabled();
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();

    IngredientCatalog parsed;
    QSet<QString> seenIds;
    // All columns stand at -1 until row 1 replaces them. If row 1 is over the row limits, this
    // stays in force and the named columns read as empty.
    NamedColumns columns{HeaderMap({})};
    int row = 0;
    QStringList fields;
    // The callback returns true to go on with the next row and false to end the reading; rows
    // accepted before that are kept.
    forEachCsvRow(text, [&](QStringView line, bool unterminated) {
        if (line.trimmed().isEmpty())
            return true;
        // Blank lines are not counted and the header is row 1, so data after a header and one
        // blank line is reported as row 2.
        ++row;
        if (unterminated) {
            messages.errors << QStringLiteral("Row %1: A quote is never closed; %2 line(s) from there on were not read")
                                   .arg(row)
                                   .arg(countNonBlankLines(line));
            return false;
        }
        // The extra one is the header: row 100001 is the last data row read, and row 100002 stops
        // the loop.
        if (row > kClassifiedCatalogMaxRows + 1) {
            messages.errors << QStringLiteral("The table has more than %1 rows; the rest was not read")
                                   .arg(kClassifiedCatalogMaxRows);
            return false;
        }
        if (!splitRow(line, &fields)) {
            messages.errors << QStringLiteral("Row %1: More than %2 columns or a cell longer than %3 characters")
                                   .arg(row)
                                   .arg(kClassifiedCatalogRowLimits.maxFields)
                                   .arg(kClassifiedCatalogRowLimits.maxCellChars);
            return true;
        }
        if (row == 1) {
            columns = NamedColumns(HeaderMap(fields));
            return true;
        }
        // Positions 0 to 21 are read with at() below, which needs them to exist; the validator
        // also expects at least 22 fields.
        if (fields.size() <= 21) {
            messages.errors << QStringLiteral("Row %1: Not enough columns").arg(row);
            return true;
        }
        const CatalogRowValidation check = validateCatalogCsvRow(fields, row);
        if (!check.ok) {
            messages.errors << check.errors;
            return true;
        }
        // Recorded before the duplicate check, so a row refused there still leaves its warnings.
        messages.warnings << check.warnings;

        // Ids are compared in lower case: "Egg" and "egg" are duplicates, and the first accepted
        // row wins.
        const QString id = fields.at(0).trimmed().toLower();
        if (seenIds.contains(id)) {
            messages.errors << QStringLiteral("Row %1: Duplicate ID '%2'").arg(row).arg(id);
            return true;
        }
        // Only rows that passed validation claim their id, so a refused row does not block a later
        // good one.
        seenIds.insert(id);

        Ingredient ing;
        ing.id = id;
        ing.name = fields.at(1).trimmed();
        ing.imagePath = QStringLiteral("images/ingredients/") + id + QStringLiteral(".png");
        ing.category = fields.at(2).trimmed();
        const QString state = fields.at(3).trimmed().toLower();
        ing.unit = fields.at(4).trimmed();
        ing.form = ingredientFormFor(ing.category, state);
        ing.protein = catalogNumberOrUnset(id, fields.at(5), "protein");
        ing.fat = catalogNumberOrUnset(id, fields.at(6), "fat");
        ing.fiber = catalogNumberOrUnset(id, fields.at(7), "fiber");
        // Position 8 is not read here, hence the jump from 7 to 9.
        ing.density = catalogNumberOrUnset(id, fields.at(9), "density");
        if (ing.density.isSet())
            ing.densityExplicit = true;
        ing.notes = fields.at(10).trimmed();
        ing.functionalTags = fields.at(11).trimmed();
        // Runs after name, category, form and functional tags are filled, because the registry and
        // the classifier receive the ingredient itself. Anything assigned further down is not yet
        // visible to them.
        applyCategoryFields(registry, ing);
        ing.usageMin = catalogNumberOrUnset(id, fields.at(12), "usage_min_pct");
        ing.usageMax = catalogNumberOrUnset(id, fields.at(13), "usage_max_pct");
        ing.digestibility = catalogNumberOrUnset(id, fields.at(14), "digestibility");
        ing.solubility = catalogNumberOrUnset(id, fields.at(15), "solubility");
        ing.binding = catalogNumberOrUnset(id, fields.at(16), "binding");
        // Kept equal to binding; the effective behaviour ratings read this copy as
        // "bindingStrength".
        ing.bindingRating = ing.binding;
        ing.attraction = catalogNumberOrUnset(id, fields.at(17), "attraction");
        ing.gluten = catalogNumberOrUnset(id, fields.at(18), "gluten");
        ing.oilContent = catalogNumberOrUnset(id, fields.at(19), "oil_content");
        ing.seasonal = fields.at(20).trimmed();
        ing.description = fields.at(21).trimmed();
        ing.dryEggPowderPercent = dryEggPowderPercent(columns, fields);

        // An empty, non-numeric or negative cell is skipped without a message and leaves that acid
        // at its default, while 0 is stored as a stated value.
        for (int a = 0; a < kAminoAcidCount; ++a) {
            const QString cell = cellAt(fields, columns.amino[a]);
            double v = 0.0;
            if (!cell.isEmpty() && parseCatalogNumber(cell, &v) && v >= 0.0)
                ing.setAminoValue(AminoAcid(a), v);
        }
        ing.aminoProfileSource = cellAt(fields, columns.aminoProfileSource);
        double confidence = 0.0;
        // An unreadable cell keeps the default confidence; a number outside the range is clamped,
        // so 1.5 becomes 1.0.
        if (parseCatalogNumber(cellAt(fields, columns.aminoProfileConfidence), &confidence))
            ing.aminoProfileConfidence = qBound(0.0, confidence, 1.0);
        const QString kind = cellAt(fields, columns.aminoProfileKind);
        if (!kind.isEmpty()) {
            bool known = false;
            // The returned kind is stored whether or not the word was recognised; `known` only
            // decides about the debug line.
            ing.aminoProfileKind = aminoProfileKindFromWord(kind, &known);
            if (debugAmino && !known) {
                qCDebug(lcCatalog).noquote().nospace() << "[AMINO_PROFILE_KIND] " << "id=" << id << " invalidKind=" << kind
                                             << " treatedAs=unknown";
            }
        }
        ing.aminoSourceReference = cellAt(fields, columns.aminoSourceReference);
        ing.aminoSourceNote = cellAt(fields, columns.aminoSourceNote);
        ing.aminoSourceBasis = cellAt(fields, columns.aminoSourceBasis);
        ing.profileCompleteness = cellAt(fields, columns.profileCompleteness);
        const QString productSpecific = cellAt(fields, columns.productSpecific).toLower();
        // The extra flag separates "no" from "not stated": an empty cell touches neither field,
        // while any word other than the three accepted ones stores false.
        if (!productSpecific.isEmpty()) {
            ing.productSpecificSet = true;
            ing.productSpecific = productSpecific == QLatin1String("1") || productSpecific == QLatin1String("true")
                                  || productSpecific == QLatin1String("yes");
        }
        ing.sourceDocument = cellAt(fields, columns.sourceDocument);
        ing.sourceDocumentRevision = cellAt(fields, columns.sourceDocumentRevision);
        ing.nutritionSource = cellAt(fields, columns.nutritionSource);

        // Comes after the profile, its source, kind and confidence, since the flags are derived
        // from the ingredient as filled so far.
        if (IngredientAmino::isUsableProfile(ing.aminoProfile)) {
            IngredientAmino::deriveProfileFlags(ing);
            if (debugAmino && !ing.aminoProfileSource.trimmed().isEmpty()
                && IngredientAmino::normalizeSourceKey(ing.aminoProfileSource).isEmpty()) {
                qCDebug(lcCatalog).noquote().nospace() << "[AMINO_SOURCE_UNKNOWN] "
                                             << "ingredient=" << (ing.name.isEmpty() ? ing.id : ing.name)
                                             << " rawSource=" << ('"' + ing.aminoProfileSource + '"');
            }
        }
        parsed.append(ing);
        return true;
    });

    // `row` includes refused rows, so 0 means no non-blank line at all. Row 1 with an error means
    // the header itself was refused, and that error is shown instead of the header-only text.
    if (parsed.isEmpty()) {
        QString reason;
        if (row == 0)
            reason = ClassifiedCatalogCsvText::tr("it is empty.");
        else if (row == 1 && messages.errors.isEmpty())
            reason = ClassifiedCatalogCsvText::tr("it has only a header row.");
        else
            reason = messages.errors.value(0, ClassifiedCatalogCsvText::tr("no row passed the checks."));
        return OperationStatus::failure(QStringLiteral("no_rows"),
                                        ClassifiedCatalogCsvText::tr("The ingredient table %1 has no usable row: %2")
                                            .arg(QDir::toNativeSeparators(path), reason));
    }
    // Reached only with at least one accepted row, so a failed import publishes nothing. The
    // assignment below replaces the caller's list and does not append to it.
    IngredientTaxonomyClassifier::instance().publishUsedCategories(parsed);
    *ingredients = parsed;
    return OperationStatus::success();
}
