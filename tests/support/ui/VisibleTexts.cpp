/*
 * Gathers the texts one widget kind at a time, so the list is ordered by kind and not by place on
 * the window. Each kind passes the same `shown` test first, label and cell texts lose their markup
 * through `plain`, and empty entries go at the end.
 */
#include "support/ui/VisibleTexts.h"

#include "ui/inventory/NumericDelegate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTextDocument>

#include <algorithm>

namespace VisibleTexts {

QString plain(const QString &text)
{
    // A text that doesn't look like markup must skip the document: setHtml() would fold its line
    // breaks and runs of spaces into single spaces.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QStringList visibleTexts(QWidget *root)
{
    QStringList texts;
    // `isVisibleTo(root)` alone also holds for a child of a window that was never shown, hence the
    // second test on the window.
    const auto shown = [root](QWidget *widget) { return widget->isVisibleTo(root) && widget->window()->isVisible(); };
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (shown(label))
            texts << plain(label->text());
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (shown(button))
            texts << button->text();
    }
    for (QGroupBox *box : root->findChildren<QGroupBox *>()) {
        if (shown(box))
            texts << box->title();
    }
    for (QTabBar *bar : root->findChildren<QTabBar *>()) {
        if (!shown(bar))
            continue;
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    }
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        if (shown(combo))
            texts << combo->currentText();
    }
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        if (!shown(view) || !view->model() || qobject_cast<QComboBox *>(view->parentWidget()))
            continue;
        const QAbstractItemModel *model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < std::min(model->rowCount(), 60); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                // A number cell paints its formatted text, not the bare value it sorts and edits by.
                const QModelIndex index = model->index(r, c);
                const QVariant painted = index.data(NumericDelegate::kDisplayTextRole);
                texts << kCellMark + plain((painted.isValid() ? painted : index.data()).toString());
            }
        }
    }
    texts.removeAll(QString());
    // An empty cell was added as the bare mark, which the pass for empty strings doesn't catch.
    texts.removeAll(kCellMark);
    return texts;
}

} // namespace VisibleTexts
