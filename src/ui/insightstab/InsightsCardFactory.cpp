/*
 * Builds the shared pieces of insight cards, such as frames with a header, labels, buttons, bars
 * and columns, so that sizes and style properties are set in one place. makeInsightCard stores the
 * plain title as a property of the frame; nameAfterCard and addHeaderHelpButton read it back to
 * give their buttons distinct accessible names, so the card has to exist before its buttons. At
 * the end stand a function that picks a column count from a width and a stacked widget that takes
 * its size from the current page.
 */
#include "ui/insightstab/InsightsCardFactory.h"

#include "ui/common/InsightScoreBar.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"
#include "ui/common/WrappedLabel.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/explain/InsightsCardDetailsDialog.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace InsightsCardFactory {

namespace {
// Written by makeInsightCard() and read wherever a button is named; a widget without this property
// yields an empty title, and its buttons get no name from it.
constexpr char kCardTitleProperty[] = "insightCardTitle";
}


// Returns the frame with the layouts and title label that callers go on filling. The header must
// keep its order of icon, title and stretch, because addHeaderHelpButton() counts on the stretch
// being last.
InsightCardParts makeInsightCard(QWidget *parent, const QString &title, const QString &iconPath)
{
    InsightCardParts parts;
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("insightCard"));
    frame->setProperty("card", true);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *body = new QVBoxLayout(frame);
    const int margin = UiScale::contentMargin();
    body->setContentsMargins(margin, margin, margin, margin);
    body->setSpacing(UiScale::spacing());
    body->setAlignment(Qt::AlignTop);

    auto *header = new QHBoxLayout();
    header->setSpacing(UiScale::spacing());
    auto *icon = new QLabel(frame);
    const QColor colour = QApplication::palette().color(QPalette::WindowText);
    icon->setPixmap(tintedIcon(iconPath, colour, QSize(20, 20)).pixmap(QSize(20, 20)));
    // The label shows rich text, so the title is escaped: "Fat & oil" appears literally instead of
    // being read as markup. The property set further down keeps the unescaped title for accessible
    // names.
    auto *titleLabel = new WrappedLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), frame);
    titleLabel->setStyleSheet(QStringLiteral("font-size:14px;"));
    titleLabel->setWordWrap(true);
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->addWidget(icon, 0, Qt::AlignTop);
    header->addWidget(titleLabel, 1, Qt::AlignTop);
    // The title takes the free width first, so it wraps only when the card is really narrow;
    // a help button inserted before this stretch ends up at the right edge.
    header->addStretch(0);
    body->addLayout(header);

    // Its details button is named after it.
    frame->setProperty(kCardTitleProperty, title);
    parts.headerLayout = header;
    parts.titleLabel = titleLabel;
    parts.bodyLayout = body;
    parts.frame = frame;
    return parts;
}

QLabel *makeBodyLabel(const QString &text, QWidget *parent)
{
    auto *label = new WrappedLabel(text, parent);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The button starts hidden, and the caller shows it once there is something to open. The parent
// should be the card frame itself, since the title is read from it and not from widgets further
// up.
QPushButton *makeDetailsButton(QWidget *parent, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setObjectName(QStringLiteral("insightsCardDetailsButton"));
    button->setProperty("role", QStringLiteral("secondary"));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    nameAfterCard(button, parent);
    return button;
}

void nameAfterCard(QPushButton *button, const QWidget *card)
{
    // Every card has a "View details" button: a screen reader says of which card.
    const QString title = card ? card->property(kCardTitleProperty).toString() : QString();
    // Trailing dots and ellipses are cut before the title is added: "View details…" on a card
    // titled "Protein" is announced as "View details: Protein". The visible text stays unchanged.
    // After a change of the button text this has to be called again.
    if (button && !title.isEmpty()) {
        QString text = button->text();
        while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026)))
            text.chop(1);
        button->setAccessibleName(QStringLiteral("%1: %2").arg(text, title));
    }
}

void tagInsightsCard(QWidget *widget, const QString &cardId)
{
    if (!widget)
        return;
    widget->setObjectName(QStringLiteral("insightCard"));
    widget->setProperty("card", true);
    widget->setProperty("insightsCardId", cardId);
    // Selectors read these properties: a widget not polished yet is matched once, with them, when
    // it is first polished; only one already polished needs matching again.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        // A style sheet does not notice changed properties by itself; removing and applying the
        // style again makes it match its selectors anew.
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

QWidget *makeColumn(QWidget *parent, const QString &objectName)
{
    auto *column = new QWidget(parent);
    column->setObjectName(objectName);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiScale::sectionSpacing());
    // Keeps the cards together at the top when the column is taller than its content, instead of
    // spreading them over the height.
    layout->setAlignment(Qt::AlignTop);
    return column;
}

// Fades the text for active and inactive windows and leaves the disabled colour alone. The alpha
// is set to 0.78, not multiplied by it, so calling this twice does not fade the label further.
void setMutedPalette(QLabel *label)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QColor colour = palette.color(group, QPalette::WindowText);
        colour.setAlphaF(0.78f);
        palette.setColor(group, QPalette::WindowText, colour);
    }
    label->setPalette(palette);
}

QFont scoreFont(const QLabel *label)
{
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    // A font sized in pixels reports a point size of -1 and is left at its size. Otherwise it
    // grows by one point but not below 10: 12 becomes 13, and 8 becomes 10.
    if (font.pointSize() > 0)
        font.setPointSize(qMax(10, font.pointSize() + 1));
    return font;
}

QFont reducedFont(const QLabel *label, double points)
{
    QFont font = label->font();
    // The result stops at 8.5 points: 10 reduced by 1 gives 9, while 9 reduced by 1 gives 8.5.
    // Fonts sized in pixels keep their size.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(qMax(8.5, font.pointSizeF() - points));
    return font;
}

// Only the pointer to the details is captured, so a click shows the text as it is then and the
// caller may update it at will. The string must therefore outlive the connection, which ends when
// the button or the context is destroyed. The title and the html flag are copied and need a new
// call to change.
void connectCardDetails(QWidget *context, QPushButton *button, const QString &title, const QString *details,
                        bool html)
{
    if (!button || !details)
        return;
    // Without this, a repeated call would open one dialog per connection. It removes all handlers
    // of clicked on this button, so other ones must be connected afterwards.
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, context, [context, title, details, html] {
        if (details->trimmed().isEmpty())
            return;
        if (html)
            InsightsCardDetailsDialog::showHtml(context, title, *details);
        else
            InsightsCardDetailsDialog::showPlainText(context, title, *details);
    });
}

MetricStatusIndicator *makeHiddenIndicator(QWidget *parent)
{
    auto *indicator = new MetricStatusIndicator(parent);
    indicator->setLayoutVariant(0);
    indicator->setDensity(1);
    indicator->setReserveTitleRow(false);
    indicator->setLabelsVisible(false);
    indicator->setWide(true);
    indicator->hide();
    return indicator;
}

MetricStatusIndicator *makeTrackIndicator(QWidget *parent)
{
    auto *indicator = new MetricStatusIndicator(parent);
    indicator->setLayoutVariant(1);
    indicator->setDensity(0);
    indicator->setReserveTitleRow(false);
    indicator->setLabelsVisible(false);
    // The height is read once, after the settings above, and used as both minimum and maximum, so
    // the indicator can stretch only in width.
    const int height = indicator->layoutMetrics().barAreaHeight;
    indicator->setMinimumHeight(height);
    indicator->setMaximumHeight(height);
    indicator->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return indicator;
}

InsightScoreBar *makeBar(const QString &title, QWidget *parent, const QString &toolTip)
{
    auto *bar = new InsightScoreBar(title, 0.0, QString(), parent);
    if (!toolTip.isEmpty())
        bar->setToolTip(plainToolTip(toolTip));
    return bar;
}

QLabel *makeSuitabilityCaption(QWidget *parent, const QString &objectName)
{
    auto *caption = new WrappedLabel(parent);
    caption->setObjectName(objectName);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    caption->setProperty("role", QStringLiteral("muted-caption"));
    QColor colour = StyleManager::textColor();
    colour.setAlphaF(0.78f);
    // The format with alpha is needed here, since the default colour name drops it and the caption
    // would appear at full strength.
    caption->setStyleSheet(QStringLiteral("font-size:10px; color: %1;").arg(colour.name(QColor::HexArgb)));
    caption->hide();
    return caption;
}

QToolButton *addHeaderHelpButton(const InsightCardParts &card, const QString &accessibleDescription)
{
    auto *button = new QToolButton(card.frame);
    ContextualHelp::setContextualHelpContent(button, ContextualHelp::whyTheseResultsTitle(),
                                             ContextualHelp::whyTheseResultsTitle());
    // Several cards carry one: a screen reader says of which card.
    if (const QString title = card.frame->property(kCardTitleProperty).toString(); !title.isEmpty())
        button->setAccessibleName(QStringLiteral("%1 %2").arg(ContextualHelp::whyTheseResultsTitle(), title));
    button->setAccessibleDescription(accessibleDescription);
    // Inserts before the last item, the stretch. With icon, title and stretch the count is 3 and
    // the button lands at index 2; a second button would follow to its right.
    card.headerLayout->insertWidget(card.headerLayout->count() - 1, button, 0, Qt::AlignRight | Qt::AlignVCenter);
    return button;
}

QProgressBar *makeThinBar(QWidget *parent, int minimumWidth)
{
    auto *bar = new QProgressBar(parent);
    // Callers give percentages: QProgressBar ignores a value outside this range and keeps the one
    // it had.
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(9);
    bar->setMaximumHeight(9);
    bar->setMinimumWidth(minimumWidth);
    bar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return bar;
}

QWidget *makeHost(QWidget *parent, int spacing)
{
    auto *host = new QWidget(parent);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    // A negative spacing means the style's default stays in force, while 0 really removes the
    // gaps.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return host;
}

} // namespace InsightsCardFactory

// Takes 48 pixels off the width and decides by the rest. A width of 167 leaves 119 and returns the
// default plan, 168 gives one column, 688 leaves 640 and gives two, and 1008 leaves 960 and gives
// three. Negative widths count as 0.
InsightsColumnPlan insightsColumnPlan(int widestWidth_px)
{
    InsightsColumnPlan plan;
    const int available = qMax(0, widestWidth_px - 48);
    if (available < 120)
        return plan;
    plan.applies = true;
    plan.columns = available >= 960 ? 3 : available >= 640 ? 2 : 1;
    if (plan.columns == 3) {
        // Three columns need at least 960, so a third is never under 320 and the limit decides:
        // the columns get 320 and the inner width is 640. With one or two columns both minimums
        // keep their defaults.
        plan.columnMinimumWidth = qMin(available / 3, 320);
        plan.innerMinimumWidth = 2 * plan.columnMinimumWidth;
    }
    return plan;
}

// A stacked widget normally asks for room for its largest page. Here only the current page counts,
// so a tall hidden page does not stretch the card; without pages the base class answers.
QSize CurrentPageStackedWidget::sizeHint() const
{
    if (QWidget *page = currentWidget())
        return page->sizeHint();
    return QFrame::sizeHint();
}

QSize CurrentPageStackedWidget::minimumSizeHint() const
{
    if (QWidget *page = currentWidget())
        return page->minimumSizeHint();
    return QWidget::minimumSizeHint();
}

// A parent layout asks for heightForWidth() only when this is true, so the page's answer must be
// passed on for wrapped text to get its full height. Without a page it is false.
bool CurrentPageStackedWidget::hasHeightForWidth() const
{
    QWidget *page = currentWidget();
    return page && page->hasHeightForWidth();
}

int CurrentPageStackedWidget::heightForWidth(int width) const
{
    QWidget *page = currentWidget();
    return page ? page->heightForWidth(width) : QStackedWidget::heightForWidth(width);
}
