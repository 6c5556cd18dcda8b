#include "ui/common/LongTextBoxGuard.h"

#include "ui/PlainMessageBox.h"

#include <QEvent>
#include <QMessageBox>
#include <QStringList>

namespace {

// The head keeps what a name starts with, the tail its end (a file suffix, a number).
constexpr int kHeadCharacters = 100;
constexpr int kTailCharacters = 50;
constexpr char kGuardedProperty[] = "qvnLongTextGuarded";

// A translated sentence is often longer than a line: the box wraps it at its blanks. Only what it cannot
// wrap, or a text too long to read in a box at all, is shortened.
bool overLong(const QString &line)
{
    if (line.size() <= LongTextBoxGuard::kMaxLineCharacters)
        return false;
    if (line.size() > LongTextBoxGuard::kMaxWrappedLineCharacters)
        return true;
    int run = 0;
    for (const QChar c : line) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongTextBoxGuard::kMaxUnbrokenCharacters)
            return true;
    }
    return false;
}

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
        if (!overLong(line))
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
            // A box opened past the plain-text helpers still shows a name as written.
            if (!usesOwnMarkup(*box))
                showLabelsAsPlainText(*box);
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
