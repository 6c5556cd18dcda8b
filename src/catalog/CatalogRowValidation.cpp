#include "CatalogRowValidation.h"

#include <charconv>
#include <cmath>

namespace {

/**
 * The value of a plain decimal ("12", "0.35": digits, at most one point between digits)
 * through std::from_chars, which rounds as correctly as QString::toDouble does, so both
 * give the same double; false for any other text, which takes the full reader. A start
 * reads every number cell of the built-in table this way, some of them three times.
 */
bool parsePlainDecimal(QStringView text, double *value)
{
    constexpr qsizetype maxChars = 32;
    const qsizetype n = text.size();
    if (n == 0 || n > maxChars)
        return false;
    char buffer[maxChars];
    bool point = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'.') {
            if (point || i == 0 || i == n - 1)
                return false;
            point = true;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
        buffer[i] = char(c);
    }
    const std::from_chars_result r = std::from_chars(buffer, buffer + n, *value, std::chars_format::fixed);
    return r.ec == std::errc() && r.ptr == buffer + n;
}

} // namespace

bool parseCatalogNumber(const QString &cell, double *value)
{
    const QString trimmed = cell.trimmed();
    double v = 0.0;
    if (!parsePlainDecimal(trimmed, &v)) {
        bool ok = false;
        v = trimmed.toDouble(&ok);
        if (!ok)
            return false;
    }
    if (!std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

CatalogRowValidation validateCatalogCsvRow(const QStringList &fields, int row)
{
    CatalogRowValidation result;
    const auto fail = [&](const QString &message) {
        result.ok = false;
        result.errors << QStringLiteral("Row %1: %2").arg(row).arg(message);
    };
    const auto field = [&](int index) { return index < fields.size() ? fields.at(index) : QString(); };

    if (field(0).trimmed().isEmpty())
        fail(QStringLiteral("Missing ID"));
    if (field(1).trimmed().isEmpty())
        fail(QStringLiteral("Missing name"));

    for (int column : {5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19}) {
        const QString cell = field(column).trimmed();
        if (!cell.isEmpty() && !parseCatalogNumber(cell, nullptr))
            fail(QStringLiteral("Invalid number at column %1").arg(column));
    }

    double usageMin = 0.0;
    double usageMax = 0.0;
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
        if (parseCatalogNumber(field(rating.column), &v) && (v < 0.0 || v > 1.0))
            fail(QStringLiteral("%1 outside 0–1 range").arg(QLatin1String(rating.name)));
    }
    return result;
}
