/*
 * Builds the input files of a catalog load from C++ values: a CSV table with one line per CsvRow
 * and a JSON file of score records. A test takes a row with its defaults, changes the fields it
 * cares about and passes the list to writeCsv, which puts the header first and asks each row for
 * its line. The header and line() agree by cell position alone, so a column added to one must be
 * added to the other at the same place.
 */
#pragma once

#include "support/FixtureFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

/** Small classified-catalog tables and intelligence files written by catalog tests. */
namespace CatalogFixtures {

inline const QString kCsvHeader = QStringLiteral(
    "id,name,category,state,unit,protein,fat,fiber,cost_per_unit,density,note,functional_tags,usage_min_pct,"
    "usage_max_pct,digestibility,solubility,binding,attraction,gluten,oil_content,seasonal_performance,description,"
    "Dry Egg Powder Percent,lysine,methionine,cysteine,threonine,tryptophan,arginine,leucine,isoleucine,valine,"
    "phenylalanine,tyrosine,histidine,amino_profile_source,amino_profile_confidence,amino_profile_kind,"
    "amino_source_reference,amino_source_note,amino_source_basis,profile_completeness,product_specific,"
    "source_document,source_document_revision,nutrition_source");

/** One built-in row; every field has a plausible default. */
struct CsvRow
{
    QString id;
    QString name;
    QString category = QStringLiteral("Marine Protein");
    QString state = QStringLiteral("dry");
    QString protein = QStringLiteral("65");
    QString density = QStringLiteral("0.6");
    QString note;
    QString tags = QStringLiteral("protein");
    QString digestibility = QStringLiteral("0.8");
    QString solubility = QStringLiteral("0.2");
    QString binding = QStringLiteral("0.4");
    QString attraction = QStringLiteral("0.7");
    QString oilContent = QStringLiteral("0.09");
    QString description = QStringLiteral("desc");
    /** Lysine first; empty cells are unknown values. */
    QStringList amino = QStringList(12, QString());
    QString aminoSource;
    QString aminoConfidence;

    // The 23 cells up to the egg powder column, 12 amino cells and the source and confidence make
    // 37; the loop adds nine empty ones to match the header's 46 columns. Values are joined
    // unquoted, so none may hold a comma, a quote or a line break.
    QString line() const
    {
        QStringList cells{id,          name,     category, state,  QStringLiteral("g"), protein,
                          QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("2.5"), density, note, tags,
                          QStringLiteral("5"), QStringLiteral("30"), digestibility, solubility, binding, attraction,
                          QStringLiteral("0"), oilContent, QString(), description, QString()};
        cells += amino;
        cells << aminoSource << aminoConfidence;
        while (cells.size() < 46)
            cells << QString();
        return cells.join(QLatin1Char(','));
    }

    /** Fills the first `count` amino values. */
    CsvRow &withAmino(int count, double value = 5.0, const QString &source = QStringLiteral("literature_estimate"),
                      const QString &confidence = QStringLiteral("0.6"))
    {
        // Values rise by one per cell: withAmino(3) writes 5, 6 and 7 for lysine, methionine and
        // cysteine and leaves the other nine as they were. `count` may be at most 12, the size of
        // the list.
        for (int i = 0; i < count; ++i)
            amino[i] = QString::number(value + i);
        aminoSource = source;
        aminoConfidence = confidence;
        return *this;
    }
};

inline CsvRow row(const QString &id, const QString &name)
{
    CsvRow r;
    r.id = id;
    r.name = name;
    return r;
}

using TestSupport::readFile;
using TestSupport::writeFile;
inline bool writeBytes(const QString &path, const QByteArray &bytes) { return writeFile(path, bytes); }
inline QByteArray readBytes(const QString &path) { return readFile(path); }

inline bool writeCsv(const QString &path, const QList<CsvRow> &rows)
{
    // An empty list of rows still gives a file with the header line.
    QStringList lines{kCsvHeader};
    for (const CsvRow &r : rows)
        lines << r.line();
    return writeBytes(path, lines.join(QLatin1Char('\n')).toUtf8() + '\n');
}

/** An intelligence record with the given scores (density given explicitly). */
inline QJsonObject intelligence(double binding, double solubility, double digestibility, double attraction,
                                double density, const QString &category = QString())
{
    QJsonObject o{{"binding", binding},         {"solubility", solubility}, {"digestibility", digestibility},
                  {"attraction", attraction},   {"gluten", 0.0},            {"oilContent", 0.1},
                  {"density", density}};
    // The key is left out rather than written empty, so a record without a category differs from
    // one with a blank category.
    if (!category.isEmpty())
        o.insert(QStringLiteral("category"), category);
    return o;
}

inline bool writeIntelligence(const QString &path, const QJsonObject &records)
{
    return writeBytes(path, QJsonDocument(records).toJson());
}

} // namespace CatalogFixtures
