#pragma once

#include <QStackedWidget>
#include <QString>

class InsightScoreBar;
class MetricStatusIndicator;
class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

/** The parts of one insights card; all owned by `frame`. */
struct InsightCardParts
{
    /** Icon, title and a trailing stretch; a help button may go before the stretch. */
    QHBoxLayout *headerLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QVBoxLayout *bodyLayout = nullptr;
    QFrame *frame = nullptr;
};

/**
 * The building blocks of the insights view's cards, made in one style: a
 * card is a frame named "insightCard" with the property "card", which the
 * theme draws as a rounded panel. Texts are passed translated.
 */
namespace InsightsCardFactory {

/** A card with its icon (`iconPath`, tinted in the palette's text colour) and bold title. */
InsightCardParts makeInsightCard(QWidget *parent, const QString &title, const QString &iconPath);
/** A word-wrapped, left- and top-aligned body label. */
QLabel *makeBodyLabel(const QString &text, QWidget *parent);
/**
 * A flat "secondary" details button named "insightsCardDetailsButton", created hidden; inside a card
 * its accessible name says of which (`nameAfterCard`).
 */
QPushButton *makeDetailsButton(QWidget *parent, const QString &text);
/** Names `button` "its text: the title" after the card `card` made by `makeInsightCard`; nothing for another widget. */
void nameAfterCard(QPushButton *button, const QWidget *card);
/** Names a widget as an identified card ("insightCard", "card", "insightsCardId") and restyles it. */
void tagInsightsCard(QWidget *widget, const QString &cardId);
/** One column host: vertical layout, margins 0, section spacing, top-aligned. */
QWidget *makeColumn(QWidget *parent, const QString &objectName);
/** Draws the label's text at 78 % opacity in the active and inactive groups. */
void setMutedPalette(QLabel *label);
/** The label's font at weight 600, one point larger but at least 10. */
QFont scoreFont(const QLabel *label);
/** The label's font `points` smaller, but not below 8.5. */
QFont reducedFont(const QLabel *label, double points);
/** A metric indicator under a bar, created hidden; the refresh shows it when it has a status. */
MetricStatusIndicator *makeHiddenIndicator(QWidget *parent);
/** A wide track indicator fixed to the height of its own bar. */
MetricStatusIndicator *makeTrackIndicator(QWidget *parent);
/** A score bar at 0 titled `title`, with `toolTip` when one is given. */
InsightScoreBar *makeBar(const QString &title, QWidget *parent, const QString &toolTip = QString());
/** The muted suitability caption under a bar, created hidden; its colour is taken once, at build time. */
QLabel *makeSuitabilityCaption(QWidget *parent, const QString &objectName);
/** The "Why these results?" button inserted before the card header's trailing stretch. */
QToolButton *addHeaderHelpButton(const InsightCardParts &card, const QString &accessibleDescription);
/** A 9 px high bar from 0 to 100 without text, at least `minimumWidth` wide. */
QProgressBar *makeThinBar(QWidget *parent, int minimumWidth);
/** A widget with a vertical layout without margins; `spacing` below 0 keeps the style's spacing. */
QWidget *makeHost(QWidget *parent, int spacing = -1);
/**
 * Makes `button` open the card details dialog titled `title` with the text
 * `*details` read at click time (HTML when `html`); blank text opens nothing.
 * A second call replaces the first connection.
 */
void connectCardDetails(QWidget *context, QPushButton *button, const QString &title, const QString *details,
                        bool html);

} // namespace InsightsCardFactory

/** How the card grid is laid out for a width. */
struct InsightsColumnPlan
{
    /** False below 120 px of available width: the layout is left as it is. */
    bool applies = false;
    /** 1, 2 or 3 columns. */
    int columns = 1;
    /** Minimum width of each column in three-column mode (0 otherwise), and of the inner pair. */
    int columnMinimumWidth = 0;
    int innerMinimumWidth = 0;
};

/**
 * The plan for the widest width of the view `widestWidth_px`: 48 px are
 * margins; from 960 px available three columns of at least min(A / 3, 320),
 * from 640 px two, else one.
 */
InsightsColumnPlan insightsColumnPlan(int widestWidth_px);

/** A stacked widget sized by its visible page, so a column re-lays out when the page changes. */
class CurrentPageStackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /** The visible page's height for a width; the stacked layout would take the tallest page. */
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
