/*
 * Renders critical points as a list of cards and sets that panel above or beside the suggestions
 * panel according to the available width. A presentation enters through
 * applyCriticalPointsPresentation, which stops when the panel already shows it; otherwise
 * rebuildList derives a kind per point and showRows either refills the existing cards or makes new
 * ones. Creation decides which widgets a card has, and filling sets its texts, colours and click
 * handler, so a card needs both steps in that order. The remembered presentation, kinds and theme
 * decide how much work an update costs.
 */
#include "RecipeFindingsPanels.h"

#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"
#include "ui/diagnosis/FindingsPanelParts.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/common/WrappedLabel.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

using namespace FindingsPanelParts;

namespace {

// Gives the free functions below a tr() in the context "RecipeDiagnosis", since they have no class
// of their own to translate in.
struct DiagnosisText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

/**
 * Shows `items` in `layout` through `rows`, one per item of the matching entry
 * of `kinds` (which widgets it needs). Rows built for the same kinds in the
 * same theme are refilled in place by `fill`: an edit mostly changes the values
 * behind the same items, and rewriting rows costs far less than new ones.
 * Otherwise the list is emptied and a row made by `make` for each kind.
 * Returns false when there is nothing to show: the list is then empty.
 */
template<typename Row, typename Item, typename Make, typename Fill>
bool showRows(QVBoxLayout *layout, QList<Row> &rows, QList<int> &shownKinds, int &shownTheme, QList<int> kinds,
              int theme, const QList<Item> &items, Make make, Fill fill)
{
    // Reuse needs `items` and `kinds` to be the same length, as one index serves both. Empty kinds
    // never take this path, so an empty card left in the layout is cleared by the next call.
    if (!kinds.isEmpty() && kinds == shownKinds && theme == shownTheme) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            fill(rows[i], items.at(i));
        return true;
    }
    clearList(layout);
    rows.clear();
    // `kinds` is moved from here on; the loop below must read `shownKinds`.
    shownKinds = std::move(kinds);
    shownTheme = theme;
    rows.reserve(shownKinds.size());
    for (qsizetype i = 0; i < shownKinds.size(); ++i) {
        Row row = make(shownKinds.at(i));
        // Filling comes before the append, so the copy stored in `rows` also holds what `fill`
        // wrote into the row, such as its signal connection.
        fill(row, items.at(i));
        rows << row;
    }
    return !rows.isEmpty();
}

// Severity 0 is critical, 1 is a warning and any other number, negative ones included, is
// informational. The colour and the word below split the numbers the same way; a new level has to
// be added to all three.
QString severityProperty(int severity)
{
    switch (severity) {
    case 0:
        return QStringLiteral("critical");
    case 1:
        return QStringLiteral("warning");
    default:
        return QStringLiteral("info");
    }
}

QColor severityColour(int severity)
{
    switch (severity) {
    case 0:
        return StyleManager::criticalColor();
    case 1:
        return StyleManager::cautionColor();
    default:
        return StyleManager::primaryColor();
    }
}

// The spoken counterpart of the card colour, used in the accessible description so that severity
// does not depend on seeing the border.
QString severityWord(int severity)
{
    switch (severity) {
    case 0:
        return DiagnosisText::tr("Critical");
    case 1:
        return DiagnosisText::tr("Warning");
    default:
        return DiagnosisText::tr("Informational");
    }
}

// A ready-made target text wins over the numbers. Without one, the limits decide between an
// open-ended minimum and a range.
QString targetPart(const RecipeCriticalPointPresentation &item)
{
    if (!item.targetText.trimmed().isEmpty())
        return item.targetText;
    // A maximum of 1e8 or more counts as no upper limit, and so does a maximum of zero or less
    // beside a positive minimum. Minimum 12 with maximum 0 therefore reads as "12 or higher",
    // while 12 with 18 becomes a range.
    if (item.targetMax >= 1e8 || (item.targetMax <= 0.0 && item.targetMin > 0.0))
        return DiagnosisText::tr("Preferred: %1 or higher").arg(oneDecimal(item.targetMin));
    return DiagnosisText::tr("Relevant target / range: %1–%2").arg(oneDecimal(item.targetMin), oneDecimal(item.targetMax));
}

// Tells advice that reports on the search for a remedy from advice that names one; the caller
// labels the two differently.
bool isStatusPhrase(const QString &status)
{
    // These are untranslated fragments looked up anywhere in the advice, ignoring case. Rewording
    // the advice where it is produced means changing them here too, or a status would be labelled
    // as a corrective action.
    static const char *const phrases[] = {"did not evaluate",
                                          "could not evaluate",
                                          "already contains recognized binder",
                                          "No suitable binder candidate was available",
                                          "No suitable ingredient could be removed safely",
                                          "Checking improvement options"};
    return std::any_of(std::begin(phrases), std::end(phrases), [&](const char *phrase) {
        return status.contains(QLatin1String(phrase), Qt::CaseInsensitive);
    });
}

} // namespace

// Joins the parts that have content, so an absent message, value or driver list leaves no blank
// paragraph. The title is put in unconditionally and comes first.
QString buildCriticalPointEvidenceBody(const RecipeCriticalPointPresentation &item)
{
    QStringList paragraphs{item.title};
    if (!item.message.isEmpty())
        paragraphs << item.message;
    // The detail is dropped when it equals the message apart from surrounding spaces, which would
    // otherwise print the same paragraph twice.
    const QString detail = item.detail.trimmed();
    if (!detail.isEmpty() && detail != item.message.trimmed())
        paragraphs << detail;
    // Value and target share one paragraph, split by a single line break, so they read as a pair.
    // A target without a current value gets its own paragraph.
    if (item.hasCurrentValue) {
        QString value = item.currentValueText.trimmed().isEmpty()
                            ? DiagnosisText::tr("Current value: %1").arg(oneDecimal(item.currentValue))
                            : item.currentValueText;
        if (item.hasTarget)
            value += QLatin1Char('\n') + targetPart(item);
        paragraphs << value;
    } else if (item.hasTarget) {
        paragraphs << targetPart(item);
    }
    if (!item.drivers.isEmpty())
        paragraphs << DiagnosisText::tr("Main drivers: %1").arg(item.drivers.join(QStringLiteral(", ")));
    const QString status = item.advice.trimmed();
    if (!status.isEmpty()) {
        paragraphs << (isStatusPhrase(status) ? DiagnosisText::tr("Recommendation status: %1").arg(status)
                                              : DiagnosisText::tr("Possible corrective action: %1").arg(status));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

RecipeCriticalPointsPanel::RecipeCriticalPointsPanel(QWidget *parent)
    : QWidget(parent)
{
    // QT_TRANSLATE_NOOP marks the literals for the translation tools but leaves them in the source
    // language at this point.
    static const PanelTexts texts{
        "recipeCriticalPointsPanel",
        QT_TRANSLATE_NOOP("RecipeDiagnosis", "Critical Points"),
        "recipeCriticalPointsTitle",
        QT_TRANSLATE_NOOP("RecipeDiagnosis",
                          "Important issues detected in the current recipe. Review them before production."),
        "recipeCriticalPointsList",
        "critical_points"};
    m_listLayout = buildPanelFrame(this, texts, &m_titleLabel, &m_list);
}

// Comparing the theme as well matters because card colours are written into style sheets: equal
// content in another theme still has to be rebuilt.
bool RecipeCriticalPointsPanel::shows(const RecipeCriticalPointsPresentation &presentation) const
{
    return m_shown && m_shownTheme == int(StyleManager::instance()->theme()) && *m_shown == presentation;
}

namespace {

// Bit flags, combined into one number per card. A point that opens a group and has a message gets
// 1 + 2 + 4 = 7; the next one in that group gets 6. Equal numbers mean the same set of widgets.
enum CardKind : int { CardHeading = 1, CardWhy = 2, CardConsequence = 4 };

// Decides whether a card gets its "?" button: there must be something to explain beyond the title.
bool isExplainable(const RecipeCriticalPointPresentation &item)
{
    return item.hasCurrentValue || item.hasTarget || !item.advice.trimmed().isEmpty() || !item.drivers.isEmpty()
           || !item.message.trimmed().isEmpty();
}

} // namespace

// Only the presence of texts and the change of group count here, not their wording. That lets an
// edit that changes values keep its kinds and so its widgets.
QList<int> RecipeCriticalPointsPanel::cardKinds(const RecipeCriticalPointsPresentation &presentation)
{
    QList<int> kinds;
    kinds.reserve(presentation.items.size());
    QString lastGroup;
    for (const RecipeCriticalPointPresentation &item : presentation.items) {
        int kind = 0;
        // A heading goes to the first point of a run with the same group. Points without a group
        // neither get one nor end the run: groups A, A, none, A, B give headings at the first A
        // and at B. Points of a group must be adjacent to share a heading.
        if (!item.groupTitle.isEmpty() && item.groupTitle != lastGroup) {
            kind |= CardHeading;
            lastGroup = item.groupTitle;
        }
        if (isExplainable(item))
            kind |= CardWhy;
        if (!item.message.isEmpty())
            kind |= CardConsequence;
        kinds << kind;
    }
    return kinds;
}

// Records the presentation for shows() and brings the list in line with it. This does the work
// unconditionally; the check for an unchanged presentation is in applyCriticalPointsPresentation.
void RecipeCriticalPointsPanel::rebuildList(const RecipeCriticalPointsPresentation &presentation)
{
    m_shown = presentation;
    const bool shown = showRows(
        m_listLayout, m_cards, m_cardKinds, m_shownTheme, cardKinds(presentation),
        int(StyleManager::instance()->theme()), presentation.items, [this](int kind) { return createPointCard(kind); },
        [this](PointCard &card, const RecipeCriticalPointPresentation &item) { fillPointCard(card, item); });
    // showRows has already emptied the list when it returns false, so the empty card stands alone
    // in it.
    if (!shown)
        m_listLayout->addWidget(createEmptyCard(presentation.emptyTitle, presentation.emptyText, presentation.allClear));
}

// Builds the widgets for one kind and appends them to the list, without any text from the point.
// Pointers for parts the kind lacks stay null, and fillPointCard tests for that.
RecipeCriticalPointsPanel::PointCard RecipeCriticalPointsPanel::createPointCard(int kind)
{
    PointCard out;
    if (kind & CardHeading) {
        auto *heading = new QLabel(m_list);
        heading->setObjectName(QStringLiteral("recipeCriticalPointGroup"));
        heading->setTextFormat(Qt::PlainText);
        QFont font = heading->font();
        font.setWeight(QFont::Bold);
        heading->setFont(font);
        // The heading is a sibling of the card, placed in the list before it, so it sits above the
        // card's border.
        m_listLayout->addWidget(heading);
        out.heading = heading;
    }
    auto *card = new QFrame(m_list);
    card->setObjectName(QStringLiteral("recipeCriticalPointItem"));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    out.badge = iconBadge(card, "recipeCriticalPointIcon", &out.badgeIcon);
    layout->addWidget(out.badge, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    layout->addLayout(column, 1);
    auto *firstRow = new QHBoxLayout;
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(4);
    column->addLayout(firstRow);

    auto *title = wrappedTextLabel(card, QStringLiteral("recipeCriticalPointTitle"));
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    firstRow->addWidget(title, 1, Qt::AlignTop);
    out.title = title;

    if (kind & CardWhy) {
        out.why = new QToolButton(card);
        firstRow->addWidget(out.why, 0, Qt::AlignRight | Qt::AlignTop);
    }

    if (kind & CardConsequence) {
        auto *consequence = wrappedTextLabel(card, QStringLiteral("recipeCriticalPointConsequence"));
        // Reserves two text lines and 2 pixels, matching the two sentences the line is cut to:
        // with a line spacing of 16 that is 34 pixels.
        consequence->setMinimumHeight(2 * consequence->fontMetrics().lineSpacing() + 2);
        column->addWidget(consequence);
        out.consequence = consequence;
    }
    m_listLayout->addWidget(card);
    out.card = card;
    return out;
}

// Runs for new cards and again for reused ones, so whatever depends on the point must be set here,
// including values that replace those of the previous point.
void RecipeCriticalPointsPanel::fillPointCard(PointCard &out, const RecipeCriticalPointPresentation &item)
{
    // The colour is read from the current theme and ends up in the sheet text, which is why the
    // sheet can differ even if the severity does not.
    const QColor colour = severityColour(item.severity);
    QFrame *card = out.card;
    const QString severity = severityProperty(item.severity);
    const QString sheet = QStringLiteral("QFrame#recipeCriticalPointItem {  border: 1px solid %1;  border-left: 3px "
                                         "solid %1;  border-radius: 6px;  background: transparent;}")
                              .arg(colour.name());
    // A new severity restyles the card, so it is polished again with its new property.
    const bool severityChanged = card->property("severity").toString() != severity;
    if (severityChanged)
        card->setProperty("severity", severity);
    // Setting a style sheet makes Qt restyle the card and its children, so an unchanged one is
    // skipped. The property is set first for the new styling to see it.
    if (severityChanged || card->styleSheet() != sheet)
        card->setStyleSheet(sheet);
    paintBadge(out.badge, out.badgeIcon, "recipeCriticalPointIcon", QStringLiteral(":/icons/kpi_warning.svg"), colour);

    if (out.heading) {
        out.heading->setText(item.groupTitle);
        out.heading->setAccessibleName(item.groupTitle);
    }
    // Upper case is for display; accessible names further down use the title as given.
    out.title->setText(item.title.toUpper());

    const QString body = buildCriticalPointEvidenceBody(item);
    if (QToolButton *why = out.why) {
        // The help content and the dialog opened by a click get the same body text.
        ContextualHelp::setContextualHelpContent(why, ContextualHelp::whyThisCriticalPointTitle(), body);
        // Every critical point has one: a screen reader says of which point.
        why->setAccessibleName(QStringLiteral("%1 %2").arg(ContextualHelp::whyThisCriticalPointTitle(), item.title));
        why->setProperty("evidenceBody", body);
        // A reused card still has the handler of its previous point. Without this, one click after
        // three fills would open three dialogs. On a new card the connection is empty and nothing
        // happens.
        disconnect(out.whyConnection);
        // Id and body are captured by value, so the handler stays valid after the presentation it
        // was filled from is gone. Listeners hear of the request before the dialog is built.
        out.whyConnection = connect(why, &QToolButton::clicked, this, [this, id = item.id, body] {
            emit whyRequested(id);
            auto *dialog = new QDialog(this);
            // The dialog is made anew for each click and deletes itself on closing; otherwise
            // closed ones would pile up as children of the panel until it is destroyed.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowTitle(ContextualHelp::whyThisCriticalPointTitle());
            dialog->setMinimumWidth(420);
            auto *dialogLayout = new QVBoxLayout(dialog);
            auto *scroll = new QScrollArea(dialog);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            auto *text = new QLabel(body, scroll);
            // Plain text keeps characters such as "<" in names or messages from being read as
            // markup.
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            scroll->setWidget(text);
            dialogLayout->addWidget(scroll, 1);
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
            connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
            dialogLayout->addWidget(buttons);
            dialog->resize(480, 360);
            // open() returns at once and makes the dialog modal to its window, unlike exec(),
            // which would run a nested event loop inside the click handler.
            dialog->open();
        });
    }

    if (QLabel *consequence = out.consequence) {
        // The card shows at most the opening of a long message; the tooltip carries all of it.
        consequence->setText(ContextualHelp::firstSentences(item.message, 2));
        consequence->setToolTip(plainToolTip(item.message));
    }

    // One arg() call with three values replaces the markers in a single pass, so a "%1" inside a
    // title or message is left as it is.
    QString description = QStringLiteral("%1. %2. %3").arg(severityWord(item.severity), item.title, item.message);
    if (!item.metricLabel.isEmpty())
        description += QStringLiteral(". ") + item.metricLabel;
    card->setAccessibleName(item.title);
    card->setAccessibleDescription(description);
    // A point without its own tooltip falls back to the text given to screen readers.
    card->setToolTip(plainToolTip(item.tooltip.isEmpty() ? description : item.tooltip));
    card->setProperty("criticalPointId", item.id);
    card->setProperty("evidenceBody", body);
}

// Creates the card shown in place of points but does not add it to the layout; rebuildList does.
// `allClear` picks the success colour and quality icon, and otherwise the card is a neutral
// notice.
QWidget *RecipeCriticalPointsPanel::createEmptyCard(const QString &title, const QString &text, bool allClear)
{
    auto *card = new QFrame(m_list);
    card->setObjectName(QStringLiteral("recipeCriticalPointEmpty"));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const QColor colour = allClear ? StyleManager::successColor() : StyleManager::primaryColor();
    card->setStyleSheet(QStringLiteral("QFrame#recipeCriticalPointEmpty {  border: 1px solid %1;  border-radius: 6px;  "
                                       "background: transparent;}")
                            .arg(colour.name()));
    auto *layout = new QHBoxLayout(card);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(8);
    auto *icon = new QLabel(card);
    icon->setFixedSize(22, 22);
    icon->setAlignment(Qt::AlignCenter);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString path = allClear ? QStringLiteral(":/icons/kpi_quality.svg") : QStringLiteral(":/icons/info.svg");
    icon->setPixmap(tintedIcon(path, colour, QSize(16, 16)).pixmap(QSize(16, 16)));
    layout->addWidget(icon, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    layout->addLayout(column, 1);
    auto *titleLabel = new WrappedLabel(title, card);
    titleLabel->setWordWrap(true);
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::Bold);
    titleLabel->setFont(bold);
    column->addWidget(titleLabel);
    // An empty text gets no label, so no spacing is left below the title.
    if (!text.isEmpty()) {
        auto *textLabel = new WrappedLabel(text, card);
        textLabel->setWordWrap(true);
        column->addWidget(textLabel);
    }
    card->setAccessibleName(title);
    card->setAccessibleDescription(text);
    return card;
}

void applyCriticalPointsPresentation(RecipeCriticalPointsPanel *panel,
                                     const RecipeCriticalPointsPresentation &presentation)
{
    // Most edits leave the findings as they were; new cards would only flicker and cost a frame.
    if (panel->shows(presentation))
        return;
    panel->rebuildList(presentation);
    panel->updateGeometry();
    // Wrapped heights depend on the final label width, so fitting them is queued after the cards
    // are in place rather than done at once.
    queueLabelHeights(panel, QStringLiteral("recipeCriticalPointConsequence"));
}

void showCriticalPointsNoRecipe(RecipeCriticalPointsPanel *panel)
{
    RecipeCriticalPointsPresentation presentation;
    // Having no recipe is not a good result, so the card must not take the all-clear look.
    presentation.allClear = false;
    presentation.emptyTitle = DiagnosisText::tr("No recipe selected");
    applyCriticalPointsPresentation(panel, presentation);
}

// Starts stacked, as the layout direction and the default of m_sideBySide agree; the first resize
// with a positive width makes the real decision.
RecipeAnalysisFindingsHost::RecipeAnalysisFindingsHost(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipeAnalysisFindingsHost"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(std::max(UiScale::spacing(), 6));
    m_layout->setAlignment(Qt::AlignTop);
    m_critical = new RecipeCriticalPointsPanel(this);
    m_suggestions = new RecipeSuggestedImprovementsPanel(this);
    m_layout->addWidget(m_critical, 0);
    m_layout->addWidget(m_suggestions, 0);
    // The host filters its own events, so its resizes arrive in eventFilter.
    installEventFilter(this);
}

RecipeAnalysisFindingsHost::~RecipeAnalysisFindingsHost() = default;

bool RecipeAnalysisFindingsHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Resize) {
        // The event is passed on after the layout choice, so normal resize handling still takes
        // place.
        const int width = static_cast<QResizeEvent *>(event)->size().width();
        if (width > 0)
            updateLayoutForWidth(width);
    }
    return QWidget::eventFilter(watched, event);
}

// Two thresholds leave a band in which the present arrangement stays. Shrinking from 600 to 540
// keeps the panels side by side, 519 stacks them, growing back to 540 leaves them stacked and 560
// sets them side by side again.
void RecipeAnalysisFindingsHost::updateLayoutForWidth(int width)
{
    if (width <= 0)
        return;
    constexpr int kSideBySideFrom = 560;
    constexpr int kStackBelow = 520;
    const bool narrow = width < kSideBySideFrom;
    // The first decision has no earlier arrangement to hold on to, so 560 alone decides: a first
    // width of 540 is stacked.
    if (!m_layoutDecided) {
        m_layoutDecided = true;
        if (narrow == !m_sideBySide) {
            if (m_sideBySide)
                arrange(true);
            return;
        }
        arrange(!narrow);
        return;
    }
    if (m_sideBySide)
        arrange(width >= kStackBelow);
    else if (!narrow)
        arrange(true);
}

void RecipeAnalysisFindingsHost::arrange(bool sideBySide)
{
    m_sideBySide = sideBySide;
    m_layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Stretch factors share out the width, about 450 and 550 of 1000 pixels. Stacked, they are 0,
    // so neither panel claims extra height over the other by a factor.
    m_layout->setStretchFactor(m_critical, sideBySide ? 45 : 0);
    m_layout->setStretchFactor(m_suggestions, sideBySide ? 55 : 0);
    if (sideBySide) {
        m_critical->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_suggestions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
}
