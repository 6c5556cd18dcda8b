#include "platform/LineLimit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace {

// 200 characters say which name or event it was; the rest of a 1 MB line says nothing more.
constexpr qsizetype kCutLineStartCharacters = 200;

} // namespace

namespace LineLimit {

QByteArray bounded(const QByteArray &line, qsizetype limit)
{
    if (line.size() <= limit)
        return line;
    const bool newline = line.endsWith('\n');
    const QJsonObject note{{QStringLiteral("event"), QStringLiteral("line_cut")},
                           {QStringLiteral("bytes"), double(line.size())},
                           {QStringLiteral("start"), QString::fromUtf8(line.left(kCutLineStartCharacters * 4))
                                                         .left(kCutLineStartCharacters)}};
    QByteArray cut = QJsonDocument(note).toJson(QJsonDocument::Compact);
    if (newline)
        cut += '\n';
    return cut;
}

} // namespace LineLimit
