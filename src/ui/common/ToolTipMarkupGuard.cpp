#include "ui/common/ToolTipMarkupGuard.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

namespace {

/** Object name Qt gives the label that shows every tool tip. */
constexpr auto kTipLabelName = "qtooltip_label";

/** The tags the program's own tips are written with: text formatting only. */
const QSet<QString> &formattingTags()
{
    static const QSet<QString> tags{
        QStringLiteral("p"),     QStringLiteral("br"),    QStringLiteral("b"),    QStringLiteral("strong"),
        QStringLiteral("i"),     QStringLiteral("em"),    QStringLiteral("u"),    QStringLiteral("small"),
        QStringLiteral("big"),   QStringLiteral("nobr"),  QStringLiteral("code"), QStringLiteral("tt"),
        QStringLiteral("sub"),   QStringLiteral("sup"),   QStringLiteral("ul"),   QStringLiteral("ol"),
        QStringLiteral("li"),    QStringLiteral("h3"),    QStringLiteral("h4"),   QStringLiteral("span"),
        QStringLiteral("div"),   QStringLiteral("hr"),    QStringLiteral("table"), QStringLiteral("tr"),
        QStringLiteral("td"),    QStringLiteral("th"),    QStringLiteral("qt"),   QStringLiteral("html"),
        QStringLiteral("body"),  QStringLiteral("font"),
    };
    return tags;
}

} // namespace

ToolTipMarkupGuard::ToolTipMarkupGuard(QObject *parent)
    : QObject(parent)
{
}

bool ToolTipMarkupGuard::showsAsPlainText(const QString &tip)
{
    static const QRegularExpression tag(QStringLiteral(R"(<\s*/?\s*([A-Za-z][A-Za-z0-9]*)([^>]*)>?)"));
    // Attributes that fetch or point at something: a picture, a link, a style sheet's url().
    static const QRegularExpression reaching(
        QStringLiteral(R"(\b(src|href|background|srcset|url)\s*[=(])"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = tag.globalMatch(tip); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!formattingTags().contains(match.captured(1).toLower()))
            return true;
        if (reaching.match(match.captured(2)).hasMatch())
            return true;
    }
    return false;
}

bool ToolTipMarkupGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The tip label is made once and reused for every tip, its text set anew each time, with or
    // without a new Show; a paint follows every change, so the format is settled before it.
    if (event->type() != QEvent::Paint && event->type() != QEvent::Show)
        return false;
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || label->objectName() != QLatin1String(kTipLabelName))
        return false;
    const Qt::TextFormat wanted = showsAsPlainText(label->text()) ? Qt::PlainText : Qt::AutoText;
    if (label->textFormat() == wanted)
        return false;
    label->setTextFormat(wanted);
    label->resize(label->sizeHint());
    label->update();
    return event->type() == QEvent::Paint;
}
