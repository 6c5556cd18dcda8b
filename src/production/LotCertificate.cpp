/*
 * Lays out a lot certificate as a list of positioned texts and one line, and collects the raw
 * material lots it can print. Nothing is drawn here; the elements carry what a painter needs. The
 * lot lines built from a production record are meant for the content's lot list, and their number
 * moves the signature block down.
 */
#include "production/LotCertificate.h"

#include "core/production/ProductionRecord.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LotCertificate)
};

LotCertificateElement textAt(const QString &text, int pointSize, bool bold, int x, int y)
{
    LotCertificateElement element;
    element.text = text;
    element.pointSize = pointSize;
    element.bold = bold;
    element.position = QPoint(x, y);
    return element;
}

} // namespace

QList<LotCertificateElement> lotCertificateElements(const LotCertificateContent &content)
{
    QList<LotCertificateElement> elements;
    elements.append(textAt(Text::tr("Quorvane"), 20, true, 200, 300));
    elements.append(textAt(Text::tr("LOT: %1").arg(content.lot), 28, true, 200, 450));
    elements.append(textAt(Text::tr("Recipe: %1").arg(content.recipe), 14, false, 200, 650));
    elements.append(textAt(Text::tr("Version: %1").arg(content.version), 14, false, 200, 750));
    elements.append(textAt(Text::tr("Batch weight: %1 kg").arg(content.batchKg), 14, false, 200, 850));
    elements.append(textAt(Text::tr("Produced at: %1").arg(content.producedAt), 14, false, 200, 950));
    elements.append(textAt(Text::tr("Operator: %1").arg(content.operatorName), 14, false, 200, 1050));
    // Tracks the last line written, starting at the operator line. Two lot lines put the heading
    // at 1200 and the lots at 1300 and 1400, so the rule falls at 1600 and its caption at 1680;
    // without lots they are at 1250 and 1330.
    int y = 1050;
    if (!content.rawMaterialLots.isEmpty()) {
        // 100 dots a line at 14 pt, as the detail lines above.
        y += 150;
        elements.append(textAt(Text::tr("Raw material lots"), 14, true, 200, y));
        for (const QString &line : content.rawMaterialLots) {
            y += 100;
            elements.append(textAt(line, 12, false, 200, y));
        }
    }
    LotCertificateElement rule;
    rule.kind = LotCertificateElement::Kind::Line;
    rule.position = QPoint(200, y + 200);
    rule.lineEnd = QPoint(1000, y + 200);
    elements.append(rule);
    elements.append(textAt(Text::tr("Authorized Signature"), 14, false, 200, y + 280));
    return elements;
}

QStringList rawMaterialLotLines(const ProductionRecord &record)
{
    QStringList lines;
    for (const ProductionRecordItem &item : record.frozen.items) {
        // Items without lots are skipped, so a run that drew on none gives an empty list and the
        // certificate omits the heading.
        if (item.lotsUsed.isEmpty())
            continue;
        lines << Text::tr("%1: %2").arg(item.name, item.lotsUsed.join(QStringLiteral(", ")));
    }
    return lines;
}

QString lotCertificateBaseName(const QString &lot)
{
    return QStringLiteral("Lot_%1_Certificate").arg(lot);
}
