#include "ui/PlainMessageBox.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr char kOwnMarkupProperty[] = "qvnOwnMarkup";

// Applies the plain format again whenever the box is about to be drawn: a text set
// after `usePlainText()` may have made a label that did not exist before.
class PlainLabelsFilter : public QObject
{
public:
    explicit PlainLabelsFilter(QMessageBox &box)
        : QObject(&box)
        , m_box(box)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_box
            && (event->type() == QEvent::ChildAdded || event->type() == QEvent::Show || event->type() == QEvent::Polish))
            showLabelsAsPlainText(m_box);
        return QObject::eventFilter(watched, event);
    }

private:
    QMessageBox &m_box;
};

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                    const QString &text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    usePlainText(box);
    // As Qt's own static functions answer: the button clicked, Cancel when the box
    // was closed without one.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

} // namespace

namespace PlainMessageBox {

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return showBox(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

} // namespace PlainMessageBox

void usePlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    showLabelsAsPlainText(box);
    new PlainLabelsFilter(box);
}

void useOwnMarkup(QMessageBox &box)
{
    box.setProperty(kOwnMarkupProperty, true);
}

bool usesOwnMarkup(const QMessageBox &box)
{
    return box.property(kOwnMarkupProperty).toBool();
}

void showLabelsAsPlainText(QMessageBox &box)
{
    // A shown box measures its labels anew for every format it is given, the same one too, and
    // this runs at each show (here and in the application's guard): a box plain already keeps it.
    if (box.textFormat() != Qt::PlainText)
        box.setTextFormat(Qt::PlainText);
    const QList<QLabel *> labels = box.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(label->textInteractionFlags()
                                       & ~(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
    }
}
