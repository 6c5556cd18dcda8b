/*
 * Supplies the pieces a findings panel is put together from: the frame with its title, help button
 * and empty list, wrapped text labels, and round icon badges. `buildPanelFrame` returns the layout
 * that findings are added to, `clearList` empties such a layout for a refill, and
 * `queueLabelHeights` corrects the label heights once the event loop runs again. The widgets
 * belong to the parents passed in, so the returned pointers are borrowed.
 */
#include "ui/diagnosis/FindingsPanelParts.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/common/WrappedLabel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>

#include <algorithm>

namespace {

// Gives the free functions below a `tr` that looks texts up in the RecipeDiagnosis context.
struct FindingsFrameText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

} // namespace

namespace FindingsPanelParts {

// Always one digit and a decimal point, whatever the locale: 2 gives "2.0" and 0.04 gives "0.0".
QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

// `texts` holds source texts, translated here. Both out pointers are written without a test and
// must not be null. The result is the inner list's layout, not the panel's own.
QVBoxLayout *buildPanelFrame(QWidget *panel, const PanelTexts &texts, QLabel **titleLabel, QWidget **list)
{
    panel->setObjectName(QLatin1String(texts.objectName));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    panel->setAccessibleName(FindingsFrameText::tr(texts.title));

    const int s = UiScale::spacing();
    // Margin and spacing follow the interface scale but stop at 4: a spacing of 12 gives 10 and 6,
    // one of 5 gives 4 and 4.
    const int m = std::max(s - 2, 4);
    const int spacing = s / 2 < 5 ? 4 : s / 2;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(m, m / 2, m, m / 2);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignTop);

    auto *title = new QLabel(FindingsFrameText::tr(texts.title), panel);
    title->setObjectName(QLatin1String(texts.titleObjectName));
    title->setToolTip(FindingsFrameText::tr(texts.tooltip));
    title->setAccessibleDescription(title->toolTip());
    QFont font = title->font();
    font.setWeight(QFont::Bold);
    title->setFont(font);

    auto *listWidget = new QWidget(panel);
    listWidget->setObjectName(QLatin1String(texts.listObjectName));
    listWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *listLayout = new QVBoxLayout(listWidget);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(spacing);
    listLayout->setAlignment(Qt::AlignTop);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    header->addWidget(title, 1);
    auto *help = new ContextHelpButton(panel);
    help->setTopic(HelpContent::topic(QLatin1String(texts.helpTopic)));
    header->addWidget(help, 0, Qt::AlignTop);

    layout->addLayout(header);
    layout->addWidget(listWidget);
    *titleLabel = title;
    *list = listWidget;
    return listLayout;
}

void clearList(QVBoxLayout *layout)
{
    // `takeAt` hands over the item, and deleting an item leaves its widget alive, so both are
    // released. The widget goes by `deleteLater`, since the call may come from one of its own
    // signals. Widgets inside a nested layout are not reached.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void queueLabelHeights(QWidget *panel, const QString &labelName)
{
    // Queued so that it runs after the current changes, and the labels are looked up only then.
    // With the panel as context, the call is dropped if the panel is destroyed first.
    QMetaObject::invokeMethod(
        panel,
        [panel, labelName] {
            for (QLabel *label : panel->findChildren<QLabel *>(labelName))
                ContextualHelp::adjustWrappedLabelHeight(label);
        },
        Qt::QueuedConnection);
}

QLabel *wrappedTextLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new WrappedLabel(parent);
    label->setObjectName(objectName);
    // Plain text shows any markup in a finding as typed instead of rendering it.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

QFrame *iconBadge(QWidget *parent, const char *objectName, QLabel **icon)
{
    auto *badge = new QFrame(parent);
    badge->setObjectName(QLatin1String(objectName));
    badge->setFixedSize(22, 22);
    auto *layout = new QHBoxLayout(badge);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(badge);
    label->setAlignment(Qt::AlignCenter);
    // Lets the mouse reach the badge beneath, which the label covers.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
    *icon = label;
    return badge;
}

void paintBadge(QFrame *badge, QLabel *icon, const char *objectName, const QString &iconPath, const QColor &colour)
{
    // A radius of 11 is half the badge's fixed 22 pixels, which makes the border a circle. The
    // rule matches by object name, so `objectName` must be the one given to `iconBadge`.
    const QString sheet = QStringLiteral("QFrame#%1 {  border: 1.5px solid %2;  border-radius: 11px;  background: "
                                         "transparent;}")
                              .arg(QLatin1String(objectName), colour.name());
    if (badge->styleSheet() == sheet)
        return;
    badge->setStyleSheet(sheet);
    icon->setPixmap(tintedIcon(iconPath, colour, QSize(12, 12)).pixmap(QSize(12, 12)));
}

} // namespace FindingsPanelParts
