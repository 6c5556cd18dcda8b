/*
 * Checks one split CSV row by column position, collecting a message for each problem instead of
 * stopping at the first.
 */
#include "CatalogRowValidation.h"

#include "core/NumberReader.h"


bool parseCatalogNumber(const QString &cell, double *value)
{
    return readCFormNumber(cell, value);
}

CatalogRowValidation validateCatalogCsvRow(const QStringList &fields, int row)
{
    CatalogRowValidation result;
    const auto fail = [&](const QString &message) {
        result.ok = false;
        result.errors << QStringLiteral("Row %1: %2").arg(row).arg(message);
    };
    // A short row reads as if its missing cells were empty, so lacking optional columns is
    // accepted while lacking id or name is not.
    const auto field = [&](int index) { return index < fields.size() ? fields.at(index) : QString(); };

    if (field(0).trimmed().isEmpty())
        fail(QStringLiteral("Missing ID"));
    if (field(1).trimmed().isEmpty())
        fail(QStringLiteral("Missing name"));

    // Positions count from 0, in the messages too. An empty cell is allowed here.
    for (int column : {5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19}) {
        const QString cell = field(column).trimmed();
        if (!cell.isEmpty() && !parseCatalogNumber(cell, nullptr))
            fail(QStringLiteral("Invalid number at column %1").arg(column));
    }

    double usageMin = 0.0;
    double usageMax = 0.0;
    // Compared only when both cells parse; equal bounds pass, while 5 and 3 fail.
    if (parseCatalogNumber(field(12), &usageMin) && parseCatalogNumber(field(13), &usageMax) && usageMin > usageMax)
        fail(QStringLiteral("usage_min > usage_max"));

    static const struct
    {
        int column;
        const char *name;
    } ratings[] = {{14, "digestibility"}, {15, "solubility"}, {16, "binding"},
                   {17, "attraction"},    {18, "gluten"},     {19, "oil_content"}};
    for (const auto &rating : ratings) {
        double v = 0.0;
        // Both ends are allowed: 1.0 passes and 1.2 fails. Text that does not parse was already
        // reported above.
        if (parseCatalogNumber(field(rating.column), &v) && (v < 0.0 || v > 1.0))
            fail(QStringLiteral("%1 outside 0–1 range").arg(QLatin1String(rating.name)));
    }
    return result;
}
