/*
 * Writes one recipe as a single-sheet xlsx workbook and returns how saving went. write registers
 * its cell formats first, then fills two areas side by side: ingredients and costs in columns 1 to
 * 5, summary and notes in G to J. Each area has its own row counter, so neither pushes the other
 * down. The summary is built apart from the drawing: summaryEntries returns a flat list of
 * headings, pairs and gaps, and write gives each entry one row.
 */
#include "production/ProductionSheetWorkbook.h"
#include "analysis/ResidualMoistureName.h"
#include "core/CurrencyFormat.h"
#include "production/BatchPlanning.h"
#include "core/xlsx/XlsxWriter.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionSheetWorkbook)
};

// Writes a dot and no thousands separators whatever the locale: 1234.56 becomes 1234.6. It serves
// texts; the ingredient table holds real numbers with a cell format.
QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// Only the flag brings the fallback text; a valid zero prints as 0.0%.
QString percentOrNotAvailable(bool valid, double value)
{
    return valid ? QStringLiteral("%1%").arg(oneDecimal(value)) : Text::tr("Not available");
}

QString textOrNotAvailable(const QString &text) { return text.trimmed().isEmpty() ? Text::tr("Not available") : text; }

ProductionSheetSummaryEntry line(const QString &text)
{
    return {ProductionSheetSummaryEntry::Kind::Line, text, QString()};
}

ProductionSheetSummaryEntry pair(const QString &label, const QString &value)
{
    return {ProductionSheetSummaryEntry::Kind::Pair, label, value};
}

ProductionSheetSummaryEntry empty()
{
    return {};
}


} // namespace

namespace ProductionSheetWorkbook {

// Estimates the lines from the character count alone, 85 to a line, so line breaks in the notes
// add no height. 500 characters give 5 lines and a height of 90; short notes stay at 60, and from
// 1105 characters on the height stops at 220.
int notesRowHeight(int notesLength)
{
    const int lines = std::max(3, std::max(0, notesLength) / 85);
    return std::min(220, std::max(60, 18 * lines));
}

QString notesText(const QString &notes) { return notes.trimmed().isEmpty() ? Text::tr("No notes.") : notes; }

QString moneyNumberFormat(const QString &currencyCode, int decimals)
{
    // The symbol text is whatever formatCurrencyAmount puts before the amount,
    // so the cells and the summary texts always agree.
    const QString sample = formatCurrencyAmount(0.0, currencyCode, 0);
    // The sample is a zero without decimals, so the amount is its last character and the rest is
    // the prefix. If the sample is "€ 0" and decimals is 2, the result is "€ "#,##0.00. This needs
    // the amount to stand last in what formatCurrencyAmount returns.
    QString prefix = sample.left(sample.size() - 1);
    prefix.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    QString number = QStringLiteral("#,##0");
    if (decimals > 0)
        number += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return prefix.isEmpty() ? number : QStringLiteral("\"%1\"%2").arg(prefix, number);
}

QString costText(const ProductionSheetWorkbookData &data, double amount)
{
    // No amount is shown while the cost is incomplete, because a partial sum would read as the
    // full cost.
    if (!data.costComplete)
        return Text::tr("Incomplete (a line has no inventory price)");
    return formatCurrencyAmount(amount, data.currencyCode, data.precision);
}

QList<ProductionSheetSummaryEntry> summaryEntries(const ProductionSheetWorkbookData &data)
{
    const ProductionSheetFigures &f = data.figures;
    const double scale = data.scaleFactor;
    const double cost = data.totalCostPerKg;
    const QString interpretation = textOrNotAvailable(f.hydrationVerdict);

    // Below zero means no value. Zero counts as a value and prints as 0.0%, so the test further
    // down has to include it.
    double residual = -1.0;
    if (f.residualMoisturePct >= 0.0)
        residual = f.residualMoisturePct;

    QList<ProductionSheetSummaryEntry> out;
    // The figures are per kg: rows for the batch multiply by scale, the dry mix and liquid rows do
    // not. Batch eggs keep two decimals, so 3.5 per kg at scale 2.5 gives 8.75.
    out << line(Text::tr("Recipe Summary")) << pair(Text::tr("Recipe type"), baitTypeWord(f.baitType))
        << pair(Text::tr("Dry mix total"), QStringLiteral("%1 g").arg(oneDecimal(f.dryTotalG)))
        << pair(Text::tr("Liquid ingredients"), QStringLiteral("%1 ml").arg(oneDecimal(f.liquidTotalMl)))
        << pair(Text::tr("Eggs per kg"), oneDecimal(f.eggsPerKg))
        << pair(Text::tr("Eggs total (batch)"), QString::number(f.eggsPerKg * scale, 'f', 2))
        << pair(Text::tr("Extra water ml/kg"), QStringLiteral("%1 ml").arg(oneDecimal(f.extraWaterMlPerKg)))
        << pair(Text::tr("Extra water total"), QStringLiteral("%1 ml").arg(oneDecimal(f.extraWaterMlPerKg * scale)))
        << pair(Text::tr("Wet dough mass"), QStringLiteral("%1 g").arg(oneDecimal(f.wetDoughMassG * scale)))
        << pair(Text::tr("Finished bait mass"), QStringLiteral("%1 g").arg(oneDecimal(f.finishedMassG * scale)))
        << pair(Text::tr("Yield %"), percentOrNotAvailable(f.yieldAvailable, f.yieldPercent))
        << pair(Text::tr("Rolling hydration %"), QStringLiteral("%1%").arg(oneDecimal(f.rollingHydrationPercent)))
        << pair(Text::tr("Hydration interpretation"), interpretation)
        << pair(Text::tr("Total cost per kg"), costText(data, cost))
        << pair(Text::tr("Batch cost"), costText(data, cost * scale))
        << pair(Text::tr("Unit note"), Text::tr("Liquid rows may be shown using recipe amount units.")) << empty();

    // Dry and finished values have separate flags, so one group can show figures while the other
    // reads Not available. The finished labels end in a space, which makes them different texts
    // and translation keys from the dry ones; trimming them would merge the two.
    out << line(Text::tr("Nutrition"))
        << pair(Text::tr("Dry Mix Nutrition"),
                Text::tr("Based only on the dry ingredients before eggs, water, and liquids."))
        << pair(Text::tr("Protein %"), percentOrNotAvailable(f.dryNutritionValid, f.dryProteinPct))
        << pair(Text::tr("Fat %"), percentOrNotAvailable(f.dryNutritionValid, f.dryFatPct))
        << pair(Text::tr("Fiber %"), percentOrNotAvailable(f.dryNutritionValid, f.dryFibrePct))
        << pair(Text::tr("Finished Bait Nutrition"), Text::tr("Estimated after eggs/liquids/drying/yield correction."))
        << pair(Text::tr("Protein % "), percentOrNotAvailable(f.finishedNutritionValid, f.finishedProteinPct))
        << pair(Text::tr("Fat % "), percentOrNotAvailable(f.finishedNutritionValid, f.finishedFatPct))
        << pair(Text::tr("Fiber % "), percentOrNotAvailable(f.finishedNutritionValid, f.finishedFibrePct)) << empty();

    out << line(Text::tr("Shelf Life"))
        << pair(Text::tr("Drying profile"), Text::tr("Air Dried (about %1 h)").arg(f.dryingHours))
        << pair(residualMoistureName(), percentOrNotAvailable(residual >= 0.0, residual))
        << pair(Text::tr("Estimated shelf life"), textOrNotAvailable(f.shelfLifeRange))
        << pair(Text::tr("Spoilage risk"), textOrNotAvailable(f.spoilageRisk))
        << pair(Text::tr("Shelf-stable score"), Text::tr("Not available")) << empty();

    out << line(Text::tr("Behaviour")) << pair(Text::tr("Breakdown speed"), textOrNotAvailable(f.breakdownSpeed))
        << pair(Text::tr("Leakage profile"), textOrNotAvailable(f.leakageProfile))
        << pair(Text::tr("Hardness"), textOrNotAvailable(f.hardness))
        << pair(Text::tr("Cold water suitability by oil, alcohol and sweetener"), textOrNotAvailable(f.coldWaterText))
        << pair(Text::tr("Summer stability"), textOrNotAvailable(f.summerText))
        << pair(Text::tr("Rolling behaviour"), interpretation) << empty();

    // These texts are passed on as they are, without the Not available fallback. No gap entry
    // stands between score and confidence, so the two blocks adjoin.
    out << line(f.scoreLabel) << pair(f.scoreLabel, f.scoreValueText) << pair(Text::tr("Band"), f.scoreBand);
    out << line(Text::tr("Data Confidence")) << pair(Text::tr("Band"), f.confidenceBand)
        << pair(Text::tr("Data Confidence"), QStringLiteral("%1%").arg(f.confidencePercent))
        << pair(Text::tr("Summary"), f.confidenceSummary) << pair(Text::tr("Methodology"), f.confidenceMethodology);
    // Five gaps give three rows, none gives no row. The template argument is needed because size()
    // returns qsizetype while 3 is an int, and std::min deduces a single type.
    for (int i = 0; i < std::min<qsizetype>(3, f.dataGaps.size()); ++i)
        out << pair(Text::tr("Data gap"), f.dataGaps.at(i));
    out << pair(Text::tr("Carp Attraction score"), oneDecimal(f.attractionScore))
        << pair(Text::tr("Bait style / DNA classification"), textOrNotAvailable(f.baitStyleText)) << empty();

    out << f.characterEntries;
    return out;
}

OperationStatus write(const QString &path, const ProductionSheetWorkbookData &data)
{
    XlsxWriter writer(path);
    writer.addSheet(QString());
    using Id = XlsxWriter::FormatId;
    const auto add = [&writer](const XlsxFormat &spec) { return writer.addFormat(spec); };
    XlsxFormat borderedSpec;
    borderedSpec.thinBorder = true;

    // One variable serves many formats, so a format depends on the assignments before its add
    // call. Where spec is not reset, settings carry over to the next format.
    XlsxFormat spec;
    spec.bold = true;
    spec.fontSize = 16;
    const Id title = add(spec);
    spec = {};
    spec.italic = true;
    spec.fontSize = 10;
    const Id subtitle = add(spec);
    spec = {};
    spec.bold = true;
    const Id label = add(spec);
    const Id totalLabel = add(spec);
    const Id plain = add({});

    auto headerLike = [&](bool left) {
        XlsxFormat format = borderedSpec;
        format.bold = true;
        format.fillColor = 0xE7EEF7;
        format.horizontalAlign = left ? XlsxFormat::HorizontalAlign::Left : XlsxFormat::HorizontalAlign::Center;
        return add(format);
    };
    const Id header = headerLike(false);
    const Id section = headerLike(true);
    const Id cell = add(borderedSpec);
    // There is no reset up to totalMoney: money keeps the border and replaces the number format,
    // and totalMoney adds bold to that. A format put in between would change the ones after it.
    spec = borderedSpec;
    spec.numberFormat = QStringLiteral("0.0");
    const Id amount = add(spec);
    spec.numberFormat = moneyNumberFormat(data.currencyCode, data.precision);
    const Id money = add(spec);
    spec.bold = true;
    const Id totalMoney = add(spec);
    spec = borderedSpec;
    spec.bold = true;
    const Id summaryLabel = add(spec);
    spec = borderedSpec;
    spec.wrapText = true;
    spec.verticalAlign = XlsxFormat::VerticalAlign::Top;
    const Id summaryValue = add(spec);
    // Notes keep the border, wrapping and top alignment of summaryValue and gain a fill.
    spec.fillColor = 0xF8FBFF;
    const Id notesFormat = add(spec);

    auto text = [&writer](int row, int column, const QString &value, Id format) {
        writer.writeText(row, column, value, format);
    };
    auto number = [&writer](int row, int column, double value, Id format) {
        writer.writeNumber(row, column, value, format);
    };
    auto merge = [&writer](int row, int firstColumn, int lastColumn, const QString &value, Id format) {
        writer.mergeText(row, firstColumn, row, lastColumn, value, format);
    };
    // Columns count from 1, so the letters G, H and J are 7, 8 and 10. Labels sit in G and values
    // span H to J.
    constexpr int G = 7, H = 8, J = 10;

    text(1, 1, data.versionName, title);
    text(2, 1,
         Text::tr("Version %1  •  %2")
             .arg(data.versionNumber)
             .arg(data.locked ? Text::tr("Production Approved") : Text::tr("Draft")),
         subtitle);
    text(4, 1, Text::tr("Generated:"), label);
    text(4, 2, data.generatedAt, plain);
    text(5, 1, Text::tr("Batch size (kg):"), label);
    number(5, 2, data.batchKg, plain);
    text(6, 1, Text::tr("Scale factor:"), label);
    number(6, 2, data.scaleFactor, plain);

    const QStringList headers{Text::tr("Ingredient"), Text::tr("Base (g)"), Text::tr("Scaled (g)"), Text::tr("%"),
                              Text::tr("Cost")};
    for (int c = 0; c < headers.size(); ++c)
        text(8, c + 1, headers.at(c), header);
    int row = 9;
    // Cells follow the header order. Only the third column uses the scale factor; the cost is for
    // one kg, so 250 g at a costPerUnit of 0.004 gives 1.00.
    for (const ProductionSheetWorkbookRow &ingredient : data.rows) {
        text(row, 1, ingredient.name, cell);
        number(row, 2, ingredient.gramsPerKg, amount);
        number(row, 3, ingredient.gramsPerKg * data.scaleFactor, amount);
        // The share of 1000 g in percent: 250 g per kg gives 25.0.
        number(row, 4, ingredient.gramsPerKg / 10.0, amount);
        // Stock without a price leaves the cost incomplete: its cell stays empty rather than read as free.
        if (ingredient.costPerUnit > 0.0)
            number(row, 5, ingredient.gramsPerKg * ingredient.costPerUnit, money);
        ++row;
    }
    // The eggs are no inventory line, but their cost is part of the total, so the column adds up.
    if (data.eggCostPerKg > 0.0) {
        text(row, 1, Text::tr("Eggs (%1 per kg)").arg(oneDecimal(data.figures.eggsPerKg)), cell);
        number(row, 5, data.eggCostPerKg, money);
        ++row;
    }
    if (!data.leftOutText.isEmpty()) {
        text(row, 1, data.leftOutText, plain);
        ++row;
    }
    const double cost = data.totalCostPerKg;
    // row is now the first free one, so a blank row stays above the totals. Three ingredients and
    // an eggs row take 9 to 12; then row is 13, the totals land on 14 and 15, the price text on 16
    // and the hydration on 17. row is not advanced here, so the hydration keeps its place when
    // there is no price text.
    text(row + 1, 4, Text::tr("Total Cost/kg:"), totalLabel);
    text(row + 2, 4, Text::tr("Batch Cost:"), totalLabel);
    if (data.costComplete) {
        number(row + 1, 5, cost, totalMoney);
        number(row + 2, 5, cost * data.scaleFactor, totalMoney);
    } else {
        text(row + 1, 5, Text::tr("Incomplete"), totalLabel);
        text(row + 2, 5, Text::tr("Incomplete"), totalLabel);
    }
    if (!data.costPricesText.isEmpty())
        text(row + 3, 5, data.costPricesText, plain);
    // The totals' hydration under the plan's one name for it: "Hydration %" beside the summary's
    // rolling hydration read as a second value of one figure.
    text(row + 4, 1, Text::tr("%1 %:").arg(BatchPlanning::liquidToDryMixName()), label);
    number(row + 4, 2, data.figures.hydrationPercent, amount);

    int summaryRow = 4;
    for (const ProductionSheetSummaryEntry &entry : summaryEntries(data)) {
        if (entry.kind == ProductionSheetSummaryEntry::Kind::Line) {
            merge(summaryRow, G, J, entry.label, section);
        } else if (entry.kind == ProductionSheetSummaryEntry::Kind::Pair) {
            text(summaryRow, G, entry.label, summaryLabel);
            merge(summaryRow, H, J, entry.value, summaryValue);
        }
        // Stands outside the branches: an entry that is neither Line nor Pair draws nothing but
        // still takes a row, which makes a gap.
        ++summaryRow;
    }
    // The loop ends on the first free row; this step leaves that row blank above the notes
    // heading.
    ++summaryRow;
    merge(summaryRow, G, J, Text::tr("Recipe Notes"), section);
    ++summaryRow;
    const QString notes = notesText(data.notes);
    merge(summaryRow, G, J, notes, notesFormat);
    // Spreadsheet programs do not fit a row to wrapped text in merged cells, so the height is set
    // here. It is computed from the text actually written, which for blank notes is the
    // placeholder.
    writer.setRowHeight(summaryRow, notesRowHeight(int(notes.size())));

    writer.setColumnWidth(1, 1, 28);
    writer.setColumnWidth(2, 3, 12);
    writer.setColumnWidth(4, 4, 8);
    writer.setColumnWidth(5, 5, 14);
    writer.setColumnWidth(G, J, 28);
    return writer.save();
}

} // namespace ProductionSheetWorkbook
