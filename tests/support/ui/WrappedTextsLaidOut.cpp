/*
 * Notes how often each shown wrapped label has laid out its text, forces another layout pass and
 * reports the labels whose count moved.
 */
#include "support/ui/WrappedTextsLaidOut.h"

#include "ui/common/WrappedLabel.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace WrappedTexts {

QStringList laidOutAgain(QWidget *root)
{
    QStringList faults;
    QHash<const WrappedLabel *, int> laid;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (!label->wordWrap() || !label->isVisible() || label->text().isEmpty())
            continue;
        // A plain QLabel has no such count to compare, so showing one is a fault in itself.
        if (const auto *measured = qobject_cast<const WrappedLabel *>(label))
            laid.insert(measured, measured->textLayouts());
        else
            faults << QStringLiteral("a QLabel: \"%1\"").arg(label->text());
    }
    // Without this, a window with nothing to measure would pass.
    if (faults.isEmpty() && laid.isEmpty())
        return {QStringLiteral("no wrapped text is shown")};
    // activate() does nothing on a layout that still counts as valid, so all are invalidated
    // first.
    for (QLayout *layout : root->findChildren<QLayout *>())
        layout->invalidate();
    if (root->layout())
        root->layout()->activate();
    // Delivered here so that the counts read below include the work these requests cause.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (auto it = laid.cbegin(); it != laid.cend(); ++it) {
        if (it.key()->textLayouts() != it.value())
            faults << QStringLiteral("laid out %1 → %2 times: \"%3\"")
                          .arg(it.value())
                          .arg(it.key()->textLayouts())
                          .arg(it.key()->text());
    }
    return faults;
}

} // namespace WrappedTexts
