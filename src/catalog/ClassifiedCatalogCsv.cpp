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

namespace {

struct ClassifiedCatalogCsvText
{
    Q_DECLARE_TR_FUNCTIONS(ClassifiedCatalogCsv)
};

/** The trimmed cells of one row into `fields`; false when the row is over the row limits. */
bool splitRow(QStringView line, QStringList *fields)
{
    if (!line.contains(QLatin1Char('\t')))
        return splitCsvLineWithin(line, kClassifiedCatalogRowLimits, true, fields);
    fields->clear();
    for (const QStringView part : line.tokenize(QChar(u'\t'))) {
        // Two more for the quotes that unquoting removes.
        if (fields->size() >= kClassifiedCatalogRowLimits.maxFields
            || part.size() > kClassifiedCatalogRowLimits.maxCellChars + 2) {
            fields->clear();
            return false;
        }
        fields->append(unquoteCsvCell(part.toString()));
    }
    return true;
}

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

    /** The trimmed cell of column `name`, or a null string when the column is absent from the row. */
    QString cell(const QStringList &row, const char *name) const
    {
        const auto it = m_columns.constFind(QLatin1String(name));
        if (it == m_columns.constEnd() || it.value() >= row.size())
            return QString();
        return row.at(it.value()).trimmed();
    }
    bool has(const char *name) const { return m_columns.contains(QLatin1String(name)); }

private:
    QHash<QString, int> m_columns;
};

int dryEggPowderPercent(const HeaderMap &header, const QStringList &row)
{
    const char *column = header.has("dryeggpowderpercent") ? "dryeggpowderpercent" : "dry_egg_powder_percent";
    const QString cell = header.cell(row, column);
    if (cell.isEmpty())
        return -1;
    bool ok = false;
    const int value = cell.toInt(&ok, 10);
    return ok ? qBound(0, value, 100) : -1;
}

} // namespace

QString unquoteCsvCell(const QString &cell)
{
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
    if (read.code == QLatin1String("file_unreadable"))
        return OperationStatus::failure(QStringLiteral("file_unreadable"),
                                        ClassifiedCatalogCsvText::tr("Cannot read the ingredient table %1: %2")
                                            .arg(QDir::toNativeSeparators(path), read.message));
    if (!read)
        return read;
    QString text = QString::fromUtf8(bytes);
    bytes.clear();
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && text.contains(QLatin1String("\\n")))
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));

    ClassifiedCatalogParseLog localLog;
    ClassifiedCatalogParseLog &messages = log ? *log : localLog;
    const bool debugAmino = lcCatalogAmino().isDebugEnabled();
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();

    IngredientCatalog parsed;
    QSet<QString> seenIds;
    HeaderMap header({});
    int row = 0;
    QStringList fields;
    forEachCsvRow(text, [&](QStringView line, bool unterminated) {
        if (line.trimmed().isEmpty())
            return true;
        ++row;
        if (unterminated) {
            messages.errors << QStringLiteral("Row %1: A quote is never closed; %2 line(s) from there on were not read")
                                   .arg(row)
                                   .arg(countNonBlankLines(line));
            return false;
        }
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
            header = HeaderMap(fields);
            return true;
        }
        if (fields.size() <= 21) {
            messages.errors << QStringLiteral("Row %1: Not enough columns").arg(row);
            return true;
        }
        const CatalogRowValidation check = validateCatalogCsvRow(fields, row);
        if (!check.ok) {
            messages.errors << check.errors;
            return true;
        }
        messages.warnings << check.warnings;

        const QString id = fields.at(0).trimmed().toLower();
        if (seenIds.contains(id)) {
            messages.errors << QStringLiteral("Row %1: Duplicate ID '%2'").arg(row).arg(id);
            return true;
        }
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
        ing.density = catalogNumberOrUnset(id, fields.at(9), "density");
        if (ing.density.isSet())
            ing.densityExplicit = true;
        ing.notes = fields.at(10).trimmed();
        ing.functionalTags = fields.at(11).trimmed();
        applyCategoryFields(registry, ing);
        ing.usageMin = catalogNumberOrUnset(id, fields.at(12), "usage_min_pct");
        ing.usageMax = catalogNumberOrUnset(id, fields.at(13), "usage_max_pct");
        ing.digestibility = catalogNumberOrUnset(id, fields.at(14), "digestibility");
        ing.solubility = catalogNumberOrUnset(id, fields.at(15), "solubility");
        ing.binding = catalogNumberOrUnset(id, fields.at(16), "binding");
        ing.bindingRating = ing.binding;
        ing.attraction = catalogNumberOrUnset(id, fields.at(17), "attraction");
        ing.gluten = catalogNumberOrUnset(id, fields.at(18), "gluten");
        ing.oilContent = catalogNumberOrUnset(id, fields.at(19), "oil_content");
        ing.seasonal = fields.at(20).trimmed();
        ing.description = fields.at(21).trimmed();
        ing.dryEggPowderPercent = dryEggPowderPercent(header, fields);

        for (int a = 0; a < kAminoAcidCount; ++a) {
            const AminoAcid acid = AminoAcid(a);
            const QString cell = header.cell(fields, aminoAcidKey(acid).toLatin1().constData());
            double v = 0.0;
            if (!cell.isEmpty() && parseCatalogNumber(cell, &v) && v >= 0.0)
                ing.setAminoValue(acid, v);
        }
        ing.aminoProfileSource = header.cell(fields, "amino_profile_source");
        double confidence = 0.0;
        if (parseCatalogNumber(header.cell(fields, "amino_profile_confidence"), &confidence))
            ing.aminoProfileConfidence = qBound(0.0, confidence, 1.0);
        const QString kind = header.cell(fields, "amino_profile_kind");
        if (!kind.isEmpty()) {
            bool known = false;
            ing.aminoProfileKind = aminoProfileKindFromWord(kind, &known);
            if (debugAmino && !known) {
                qCDebug(lcCatalog).noquote().nospace() << "[AMINO_PROFILE_KIND] " << "id=" << id << " invalidKind=" << kind
                                             << " treatedAs=unknown";
            }
        }
        ing.aminoSourceReference = header.cell(fields, "amino_source_reference");
        ing.aminoSourceNote = header.cell(fields, "amino_source_note");
        ing.aminoSourceBasis = header.cell(fields, "amino_source_basis");
        ing.profileCompleteness = header.cell(fields, "profile_completeness");
        const QString productSpecific = header.cell(fields, "product_specific").toLower();
        if (!productSpecific.isEmpty()) {
            ing.productSpecificSet = true;
            ing.productSpecific = productSpecific == QLatin1String("1") || productSpecific == QLatin1String("true")
                                  || productSpecific == QLatin1String("yes");
        }
        ing.sourceDocument = header.cell(fields, "source_document");
        ing.sourceDocumentRevision = header.cell(fields, "source_document_revision");
        ing.nutritionSource = header.cell(fields, "nutrition_source");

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
    IngredientTaxonomyClassifier::instance().publishUsedCategories(parsed);
    *ingredients = parsed;
    return OperationStatus::success();
}
