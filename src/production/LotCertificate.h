#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

struct ProductionRecord;

/** The six texts of a lot certificate, as the production log table shows them. */
struct LotCertificateContent
{
    QString lot;
    QString recipe;
    QString version;
    QString batchKg;
    QString producedAt;
    QString operatorName;
    /** "<ingredient>: <lot>, <lot>" for each line that drew on lots (`rawMaterialLotLines`). */
    QStringList rawMaterialLots;
};

/** One element of the certificate page, in 1/300 inch from the paintable area's top-left corner. */
struct LotCertificateElement
{
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    QString text;
    int pointSize = 14;
    bool bold = false;
    QPoint position;   // text baseline start, or the line's start
    QPoint lineEnd;
};

/** The certificate's resolution in dots per inch; the element positions are in these dots. */
inline constexpr int LotCertificateDpi = 300;

/**
 * The raw-material lots of a production run, one line per ingredient that
 * drew on lots: "LT94 Fishmeal: F-7731, F-8102". What a producer's
 * traceability asks of the lot certificate and the production record.
 */
QStringList rawMaterialLotLines(const ProductionRecord &record);

/**
 * The heading, the lot, five detail lines, the raw-material lots under their
 * heading, the signature rule and its caption, in drawing order.
 */
QList<LotCertificateElement> lotCertificateElements(const LotCertificateContent &content);

/** "Lot_%1_Certificate" with the lot text as it is (empty lot → "Lot__Certificate"). */
QString lotCertificateBaseName(const QString &lot);
