#include "ui/common/LongTextBoxGuard.h"

#include <QEvent>
#include <QMessageBox>
#include <QStringList>

namespace {

// The head keeps what a name starts with, the tail its end (a file suffix, a number).
constexpr int kHeadCharacters = 100;
constexpr int kTailCharacters = 50;
constexpr char kGuardedProperty[] = "qvnLongTextGuarded";

} // namespace

LongTextBoxGuard::LongTextBoxGuard(QObject *parent)
    : QObject(parent)
{
}

QString LongTextBoxGuard::elidedLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    bool changed = false;
    for (QString &line : lines) {
        if (line.size() <= kMaxLineCharacters)
            continue;
        line = line.left(kHeadCharacters) + QStringLiteral("…") + line.right(kTailCharacters);
        changed = true;
    }
    return changed ? lines.join(QLatin1Char('\n')) : text;
}

bool LongTextBoxGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box && !box->property(kGuardedProperty).toBool()) {
            box->setProperty(kGuardedProperty, true);
            const QString text = box->text();
            const QString shortened = elidedLines(text);
            const QString informative = box->informativeText();
            const QString shortInformative = elidedLines(informative);
            if (shortened != text || shortInformative != informative) {
                QStringList whole{text, informative, box->detailedText()};
                whole.removeAll(QString());
                box->setText(shortened);
                box->setInformativeText(shortInformative);
                box->setDetailedText(whole.join(QStringLiteral("\n\n")));
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
