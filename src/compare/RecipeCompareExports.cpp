/*
 * Writes a recipe comparison as CSV text, JSON bytes or an Excel workbook. The data for CSV and
 * workbook starts with the names, rows, costs and dry total of two versions; the display switches,
 * time stamp, metric results and character block are not filled there and must be set before
 * writing. Both formats obey the same switches for hiding unchanged rows and showing percentages,
 * and include the metric and character sections under the same conditions. The workbook is laid
 * out top to bottom with running row counters, so each section starts where the previous one
 * ended.
 */
#include "compare/RecipeCompareExports.h"

#include "analysis/metrics/MetricComparison.h"
#include "analysis/metrics/RecipeFigures.h"
#include "compare/RecipeComparisonEngine.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "compare/IntelligentCompare.h"
#include "core/CsvText.h"
#include "core/xlsx/XlsxWriter.h"
#include "inventory/VersionCost.h"

#include <cmath>

namespace {

// QString::number writes a point in every locale, so a decimal comma cannot split a CSV field.
// Negative decimals are treated as 0.
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', std::max(0, decimals));
}

// A prepared text wins over the number; the value is written only when the text is empty. The
// numeric branch needs no escaping because it contains no comma or quote.
QString metricCell(const QString &text, double value, int decimals)
{
    return text.isEmpty() ? fixed(value, decimals) : RecipeCompareExports::csvEscape(text);
}

// Both writers ask this one test, so a metric section appears in both formats or in neither. A
// result that was not computed is ignored whatever its state says.
bool hasMetricSection(const InsightDeltaResult &delta, bool computed)
{
    return computed && (delta.state == InsightDeltaState::VerySimilar || delta.state == InsightDeltaState::Compared);
}


} // namespace

QString RecipeCompareExports::csvEscape(const QString &text)
{
    // Names come from imports: a leading formula character must not make a spreadsheet evaluate them.
    return csvTextField(text, CsvQuoting::WhenNeeded);
}

void RecipeCompareExports::appendInsightDeltaCsv(QString &csv, const InsightDeltaResult &delta, bool computed)
{
    if (!hasMetricSection(delta, computed))
        return;
    // The leading line break leaves an empty line after the previous block, whose last row already
    // ended with one.
    csv += QStringLiteral("\nMetric,Recipe A,Recipe B,B-A Delta,Result,Reason,Unit\n");
    for (const InsightDeltaRow &row : delta.rows) {
        // The order must follow the header above. Each field is escaped on its own, before the
        // join, so the separating commas stay bare.
        const QStringList fields{csvEscape(row.label),
                                 metricCell(row.textA, row.valueA, row.decimals),
                                 metricCell(row.textB, row.valueB, row.decimals),
                                 metricCell(row.textDelta, row.difference, row.decimals),
                                 csvEscape(MetricComparison::outcomeLabelOf(row.comparison)),
                                 csvEscape(MetricComparison::reasonLabelOf(row.comparison)),
                                 csvEscape(row.unitCode)};
        csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
}

void RecipeCompareExports::appendCharacterComparisonCsv(QString &csv, const RecipeCharacterCompareBlock &block,
                                                        bool available)
{
    // Either flag switched off leaves the text untouched, without even a title line.
    if (!available || !block.available)
        return;
    csv += QLatin1Char('\n') + csvEscape(block.title) + QLatin1Char('\n');
    csv += QStringLiteral("Field,Left,Right,Note\n");
    for (const CharacterCompareRow &row : block.rows) {
        csv += QStringList{csvEscape(row.label), csvEscape(row.left), csvEscape(row.right), csvEscape(row.note)}.join(
                   QLatin1Char(','))
               + QLatin1Char('\n');
    }
    // The two trailing commas pad label and text to the four columns of the header, so these lines
    // keep the shape of the table.
    const auto labelLine = [&csv](const QString &label, const QString &text) {
        csv += csvEscape(label) + QLatin1Char(',') + csvEscape(text) + QStringLiteral(",,\n");
    };
    for (const QString &change : block.notes)
        labelLine(QStringLiteral("Character change"), change);
    for (const QString &limitation : block.issues)
        labelLine(QStringLiteral("Limitation"), limitation);
    // An empty disclaimer or catalog note gets no line, so no label stands without text.
    if (!block.disclaimer.isEmpty())
        labelLine(QStringLiteral("Note"), block.disclaimer);
    if (!block.catalogNote.isEmpty())
        labelLine(QStringLiteral("Generated at export"), block.catalogNote);
}

RecipeCompareExportData RecipeCompareExports::versionsData(const RecipeVersionSnapshot &a,
                                                           const RecipeVersionSnapshot &b,
                                                           const QList<InventoryIngredientRow> &inventoryRows,
                                                           const AppSettings &settings,
                                                           const QList<Ingredient> *catalog, const DisplayLanguage &language)
{
    // Only the fields assigned below are filled; the others keep their defaults until the caller
    // sets them.
    RecipeCompareExportData data;
    data.recipeAName = a.name;
    data.recipeAVersion = a.versionLabel;
    data.recipeBName = b.name;
    data.recipeBVersion = b.versionLabel;
    // Rebuilt from the two versions as the table's rows are, so the export agrees with them whatever
    // the table filters: one row per ingredient, named in the comparison's language.
    data.rows = comparisonRowsOf(a, b, catalog, language);
    // Each version's one cost, as the comparison and the recipes tab show it.
    const VersionCost costA = versionCost(a, inventoryRows, settings.eggCostPerUnit);
    // Both sides are costed with the same inventory rows and egg price setting, so these inputs
    // cannot add a difference of their own.
    const VersionCost costB = versionCost(b, inventoryRows, settings.eggCostPerUnit);
    data.costA = costA.totalCost;
    data.costB = costB.totalCost;
    // These texts are meant for reading and follow the application's default locale, while the
    // costs stay plain numbers for the writer to format.
    data.costPricesA = versionCostPricesText(costA, QLocale());
    data.costPricesB = versionCostPricesText(costB, QLocale());
    // The same totals the comparison view shows, so the sheet's total agrees with the screen.
    data.dryGramsDelta = totalsAtOneKg(a, b, settings).dryGramsDelta;
    return data;
}

// The column titles are fixed English text, so the CSV has the same header in every interface
// language. Header and rows both test showPercent; changing one without the other would shift the
// columns. A row of 200 g in A and 225 g in B reads "Maize,200.0,225.0,25.0,12.5" with
// percentages.
QString RecipeCompareExports::csvText(const RecipeCompareExportData &data)
{
    QString csv = data.showPercent ? QStringLiteral("Ingredient,Recipe A,Recipe B,Delta,Delta %\n")
                                   : QStringLiteral("Ingredient,Recipe A,Recipe B,Delta\n");
    for (const CompareIngredientRow &row : data.rows) {
        if (data.hideIdentical && row.unchanged)
            continue;
        // A missing ingredient leaves its cell empty, which keeps it apart from one that is
        // present at 0.0.
        csv += csvEscape(row.shownName()) + QLatin1Char(',') + (row.presentInA ? fixed(row.amountA, 1) : QString())
               + QLatin1Char(',') + (row.presentInB ? fixed(row.amountB, 1) : QString()) + QLatin1Char(',')
               + fixed(row.delta, 1);
        if (data.showPercent)
            csv += QLatin1Char(',') + fixed(row.deltaPercent, 1);
        csv += QLatin1Char('\n');
    }
    // Both calls decide for themselves whether they add anything, so they can be made
    // unconditionally.
    appendInsightDeltaCsv(csv, data.insightDelta, data.insightDeltaComputed);
    appendCharacterComparisonCsv(csv, data.character, data.characterAvailable);
    return csv;
}

QByteArray RecipeCompareExports::intelligentCompareJsonBytes(const IntelligentCompareReport &report)
{
    return IntelligentCompare::reportToJson(report).toUtf8() + '\n';
}

// Hours and minutes are joined with "-" because Windows does not allow ":" in file names. All
// three values are filled in one pass, so a "%2" within a recipe name stays as it is.
QString RecipeCompareExports::workbookBaseName(const QString &recipeA, const QString &recipeB, const QDateTime &when)
{
    return QStringLiteral("recipe_comparison_%1_vs_%2_%3")
        .arg(recipeA, recipeB, when.toString(QStringLiteral("yyyy-MM-dd_HH-mm")));
}

// Rows and columns are numbered from 1. Rows 1 to 4 hold title and subtitles, row 5 stays empty,
// row 6 is the header and the ingredients start at row 7. Everything below is placed relative to
// the last row written.
OperationStatus RecipeCompareExports::writeWorkbook(const QString &path, const RecipeCompareExportData &data)
{
    XlsxWriter writer(path);
    writer.addSheet(tr("Comparison"));
    using Id = XlsxWriter::FormatId;
    constexpr Id none = XlsxWriter::kNoFormat;
    XlsxFormat titleSpec;
    titleSpec.bold = true;
    titleSpec.fontSize = 18;
    const Id title = writer.addFormat(titleSpec);
    XlsxFormat subtitleSpec;
    subtitleSpec.fontColor = 0x5A5A5A;
    subtitleSpec.fontSize = 10;
    const Id subtitle = writer.addFormat(subtitleSpec);
    XlsxFormat headerSpec;
    headerSpec.bold = true;
    headerSpec.fontColor = 0xFFFFFF;
    headerSpec.fillColor = 0x2D3E50;
    headerSpec.horizontalAlign = XlsxFormat::HorizontalAlign::Center;
    headerSpec.verticalAlign = XlsxFormat::VerticalAlign::Center;
    headerSpec.thinBorder = true;
    const Id header = writer.addFormat(headerSpec);
    // Every call registers a new format with the writer, so each combination is created once here
    // and its id is reused for all cells.
    const auto cellLike = [&](bool stripe, const char *numberFormat) {
        XlsxFormat spec;
        spec.thinBorder = true;
        spec.verticalAlign = XlsxFormat::VerticalAlign::Center;
        if (stripe)
            spec.fillColor = 0xF5F7FA;
        if (numberFormat)
            spec.numberFormat = QString::fromUtf8(numberFormat);
        return writer.addFormat(spec);
    };
    const Id cell = cellLike(false, nullptr);
    const Id stripe = cellLike(true, nullptr);
    const Id number = cellLike(false, "#,##0.0");
    const Id stripeNumber = cellLike(true, "#,##0.0");
    // The percent sign is quoted to make it plain text. The values are percentages already, and a
    // bare % would have the spreadsheet multiply them by 100: 12.5 would show as 1250.0%.
    const Id percent = cellLike(false, "0.0\"%\"");
    const Id stripePercent = cellLike(true, "0.0\"%\"");
    const Id money = cellLike(false, "#,##0.00");
    XlsxFormat sectionSpec;
    sectionSpec.bold = true;
    const Id section = writer.addFormat(sectionSpec);

    const auto text = [&writer](int row, int column, const QString &value, Id format) {
        writer.writeText(row, column, value, format);
    };
    const auto num = [&writer](int row, int column, double value, Id format) {
        writer.writeNumber(row, column, value, format);
    };
    const auto merged = [&writer](int row, int lastColumn, const QString &value, Id format) {
        writer.mergeText(row, 1, row, lastColumn, value, format);
    };

    merged(1, 6, tr("Recipe Comparison Report"), title);
    merged(2, 6, tr("Generated: %1").arg(data.generatedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
           subtitle);
    merged(3, 6,
           QStringLiteral("A: %1 (v%2)   vs   B: %3 (v%4)")
               .arg(data.recipeAName, data.recipeAVersion, data.recipeBName, data.recipeBVersion),
           subtitle);
    merged(4, 6,
           tr("Normalized to 1 kg. %1")
               .arg(data.showPercent ? tr("Includes % change.") : tr("Absolute change only.")),
           subtitle);
    writer.setRowHeight(6, 22);
    // The fifth title depends on showPercent and must agree with what the row loop writes in
    // column 5.
    const QStringList headers{tr("Ingredient"), tr("A (g/kg)"), tr("B (g/kg)"),
                              tr("Δ (g/kg)"), data.showPercent ? tr("Δ %") : tr("Status")};
    for (int i = 0; i < headers.size(); ++i)
        text(6, i + 1, headers.at(i), header);

    // Counted over all rows before any are skipped, so the summary does not depend on
    // hideIdentical.
    int added = 0;
    int removed = 0;
    for (const CompareIngredientRow &row : data.rows) {
        if (row.isAdded())
            ++added;
        else if (row.isRemoved())
            ++removed;
    }
    int r = 7;
    for (const CompareIngredientRow &row : data.rows) {
        if (data.hideIdentical && row.unchanged)
            continue;
        // Striping follows the output row, not the position in the data, so it keeps alternating
        // when rows are hidden. Row 7 gives 1 % 2 = 1 and is striped, row 8 is not.
        const bool striped = (r - 6) % 2 == 1;
        const Id base = striped ? stripe : cell;
        const Id numberFormat = striped ? stripeNumber : number;
        const Id percentFormat = striped ? stripePercent : percent;
        const bool both = row.presentInA && row.presentInB;
        text(r, 1, row.shownName(), base);
        // A dash marks an ingredient the recipe does not contain, as opposed to a stored amount of
        // 0.
        if (row.presentInA)
            num(r, 2, row.amountA, numberFormat);
        else
            text(r, 2, QStringLiteral("-"), base);
        if (row.presentInB)
            num(r, 3, row.amountB, numberFormat);
        else
            text(r, 3, QStringLiteral("-"), base);
        // Rounding noise such as -0.00003 is stored as a plain 0, so no cell carries a tiny signed
        // value.
        const double delta = std::abs(row.delta) < 0.0001 ? 0.0 : row.delta;
        num(r, 4, delta, both && std::abs(row.delta) > 0.0001 ? base : numberFormat);
        if (data.showPercent) {
            // With nothing in A there is no base for a percentage, so a dash is written. Rows
            // found in one recipe only say "added" or "removed" instead.
            if (both && std::abs(row.amountA) <= 1e-12)
                text(r, 5, QStringLiteral("-"), base);
            else if (both)
                num(r, 5, std::abs(row.deltaPercent) < 0.0001 ? 0.0 : row.deltaPercent, percentFormat);
            else
                text(r, 5, row.isRemoved() ? tr("removed") : tr("added"), base);
        } else {
            // One-sided rows are named before the unchanged flag is looked at, so "same" and
            // "changed" are left for rows that are neither added nor removed.
            text(r, 5,
                 row.isRemoved()  ? tr("removed")
                 : row.isAdded()  ? tr("added")
                 : row.unchanged ? tr("same")
                                  : tr("changed"),
                 base);
        }
        ++r;
    }
    // The first free row after the table. With three rows written it is 10: row 10 stays empty,
    // "Summary" stands in row 11 and its figures fill rows 12 to 17.
    const int e = r;
    writer.mergeText(e + 1, 1, e + 1, 3, tr("Summary"), section);
    text(e + 2, 1, tr("Added ingredients"), none);
    num(e + 2, 2, added, none);
    text(e + 3, 1, tr("Removed ingredients"), none);
    num(e + 3, 2, removed, none);
    text(e + 4, 1, tr("Total Δ dry (g/kg)"), none);
    num(e + 4, 2, data.dryGramsDelta, number);
    text(e + 5, 1, tr("Cost A / kg"), none);
    num(e + 5, 2, data.costA, money);
    text(e + 5, 3, data.costPricesA, none);
    text(e + 6, 1, tr("Cost B / kg"), none);
    num(e + 6, 2, data.costB, money);
    text(e + 6, 3, data.costPricesB, none);
    text(e + 7, 1, tr("Δ Cost / kg"), none);
    // B minus A, so a positive figure means that B costs more per kg.
    num(e + 7, 2, data.costB - data.costA, money);
    writer.setColumnWidth(1, 1, 36);
    writer.setColumnWidth(2, 5, 12);

    // Leaves one empty row below the cost difference. If the metric section is skipped, the
    // character section starts here instead.
    int next = e + 9;
    if (hasMetricSection(data.insightDelta, data.insightDeltaComputed)) {
        merged(next, 6, tr("Performance comparison"), section);
        const QStringList metricHeaders{tr("Metric"), tr("A"),      tr("B"),
                                        tr("Δ (B−A)"), tr("Result"), tr("Reason")};
        for (int i = 0; i < metricHeaders.size(); ++i)
            text(next + 1, i + 1, metricHeaders.at(i), header);
        int m = next + 2;
        for (const InsightDeltaRow &row : data.insightDelta.rows) {
            // A metric whose unit is "text" has no number behind it, so its cell stays empty when
            // the text is empty; other metrics fall back to their value.
            const bool textUnit = row.unitCode == QLatin1String("text");
            const auto value = [&](int column, const QString &shown, double amount) {
                if (!shown.isEmpty() || textUnit)
                    text(m, column, shown, cell);
                else
                    num(m, column, amount, number);
            };
            text(m, 1, row.label, cell);
            value(2, row.textA, row.valueA);
            value(3, row.textB, row.valueB);
            value(4, row.textDelta, row.difference);
            text(m, 5, MetricComparison::outcomeLabelOf(row.comparison), cell);
            text(m, 6, MetricComparison::reasonLabelOf(row.comparison), cell);
            ++m;
        }
        // The row counter stands just past the last metric, and one more keeps an empty row before
        // the next section.
        next = m + 1;
    }
    if (data.characterAvailable && data.character.available) {
        const RecipeCharacterCompareBlock &block = data.character;
        merged(next, 4, block.title, section);
        const QStringList characterHeaders{tr("Field"), tr("Left"), tr("Right"),
                                           tr("Note")};
        for (int i = 0; i < characterHeaders.size(); ++i)
            text(next + 1, i + 1, characterHeaders.at(i), header);
        int c = next + 2;
        for (const CharacterCompareRow &row : block.rows) {
            text(c, 1, row.label, cell);
            text(c, 2, row.left, cell);
            text(c, 3, row.right, cell);
            text(c, 4, row.note, cell);
            ++c;
        }
        // Captures the row counter by reference and advances it, so notes, limitations and closing
        // remarks follow the table without gaps, however many there are.
        const auto pair = [&](const QString &label, const QString &value) {
            text(c, 1, label, cell);
            text(c, 2, value, cell);
            ++c;
        };
        for (const QString &change : block.notes)
            pair(tr("Character change"), change);
        for (const QString &limitation : block.issues)
            pair(tr("Limitation"), limitation);
        if (!block.disclaimer.isEmpty())
            pair(tr("Note"), block.disclaimer);
        if (!block.catalogNote.isEmpty())
            pair(tr("Generated at export"), block.catalogNote);
    }

    // The outcome of the whole export is taken from this one status.
    const OperationStatus saved = writer.save();
    // Codes that begin with "workbook_" are folded into one code with a translated message. Any
    // other failure, and success, is passed on unchanged so the caller sees its own code and text.
    if (!saved.ok && saved.code.startsWith(QLatin1String("workbook_")))
        return OperationStatus::failure(QStringLiteral("workbook_save_failed"), tr("Excel export failed."));
    return saved;
}
