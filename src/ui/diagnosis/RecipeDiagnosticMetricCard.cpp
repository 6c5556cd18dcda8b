/*
 * Shows one diagnosis metric as an icon beside a column of title and headline, optional detail,
 * status bar, evidence line and interpretation. `setValuePresentation` and
 * `setProteinPresentation` translate their row type into texts and a bar status, and both end in
 * `setContent`, which fills the labels and hides the empty ones. The rest keeps the geometry
 * right: resizes of the card, the bar host and the labels lead to a new bar width or new label
 * heights. Colours are written into style sheets and the icon pixmap, so a theme change has to
 * rebuild them.
 */
#include "RecipeDiagnosticMetricCard.h"

#include "presentation/diagnosis/DiagnosisCardText.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/explain/MetricEvidenceCompactAffordance.h"
#include "ui/common/WrappedLabel.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using ContextualHelp::adjustWrappedLabelHeight;

namespace {

struct DiagnosisText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

constexpr int kIconSize = 18;
constexpr int kMaxIndicatorWidth = 260;
constexpr int kMinIndicatorWidth = 120;

/** Unchanged labels are left alone so a refresh does not lay them out again. */
void setLabelTextIfChanged(QLabel *label, const QString &text)
{
    if (text.isEmpty()) {
        if (!label->text().isEmpty())
            label->clear();
        return;
    }
    if (label->text() != text)
        label->setText(text);
}

void setBold(QLabel *label)
{
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
}

} // namespace

// Limits the bar to 120 to 260 pixels: 80 becomes 120, 200 stays 200 and 400 becomes 260. Zero or
// less means the width is not known yet and yields the maximum, not the minimum.
int diagnosticIndicatorWidth(int width)
{
    if (width <= 0)
        return kMaxIndicatorWidth;
    return std::clamp(width, kMinIndicatorWidth, kMaxIndicatorWidth);
}

RecipeDiagnosticMetricCard::RecipeDiagnosticMetricCard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipeDiagnosticMetricCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(0);

    m_iconHost = new QFrame(this);
    m_iconHost->setObjectName(QStringLiteral("recipeDiagnosticMetricIconHost"));
    m_iconHost->setFixedSize(30, 30);
    m_iconHost->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse events over the icon go to the card beneath it, so the card's own tool tip also
    // appears there.
    m_iconHost->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_iconHost->setFocusPolicy(Qt::NoFocus);
    auto *iconLayout = new QHBoxLayout(m_iconHost);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->setAlignment(Qt::AlignCenter);
    m_iconLabel = new QLabel(m_iconHost);
    m_iconLabel->setObjectName(QStringLiteral("recipeDiagnosticMetricIconGlyph"));
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    iconLayout->addWidget(m_iconLabel);
    applyIconHostStyle();

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("recipeDiagnosticMetricContent"));
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(2);
    contentLayout->setAlignment(Qt::AlignTop);

    m_titleLabel = new WrappedLabel(m_content);
    m_titleLabel->setObjectName(QStringLiteral("recipeDiagnosticMetricTitle"));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBold(m_titleLabel);

    m_primaryLabel = new WrappedLabel(m_content);
    m_primaryLabel->setObjectName(QStringLiteral("recipeDiagnosticMetricPrimary"));
    // Wraps in a narrow pane: "Not enough data · Informational" on one line would widen the
    // card past the pane, which then clips every card at both edges.
    m_primaryLabel->setWordWrap(true);
    m_primaryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_primaryLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setBold(m_primaryLabel);

    m_detailLabel = new WrappedLabel(m_content);
    m_detailLabel->setObjectName(QStringLiteral("recipeDiagnosticMetricDetail"));
    m_detailLabel->setWordWrap(true);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The detail line starts collapsed and takes no room until `setContent` receives a detail
    // text; value rows never supply one.
    m_detailLabel->setMaximumHeight(0);
    m_detailLabel->hide();

    m_barHost = new QWidget(m_content);
    m_barHost->setObjectName(QStringLiteral("recipeDiagnosticMetricBarHost"));
    m_barHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without an explicit minimum the bar's fixed width would become the
    // host's minimum, and a card that once was wide could never narrow again.
    m_barHost->setMinimumWidth(kMinIndicatorWidth);
    auto *barLayout = new QHBoxLayout(m_barHost);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    m_indicator = new MetricStatusIndicator(m_barHost);
    m_indicator->setObjectName(QStringLiteral("recipeDiagnosticMetricStatus"));
    m_indicator->setLayoutVariant(0);
    m_indicator->setDensity(1);
    m_indicator->setReserveTitleRow(false);
    m_indicator->setLabelsVisible(false);
    m_indicator->setToolTipEnabled(false);
    m_indicator->setProfileScale(false);
    m_indicator->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_indicator->setMinimumWidth(kMinIndicatorWidth);
    // These width limits only hold during construction. The first `syncIndicatorWidth` call below
    // replaces them with a fixed width, as its result never exceeds 260 and so always differs from
    // this maximum.
    m_indicator->setMaximumWidth(300);
    m_indicator->setMinimumHeight(16);
    m_indicator->setMaximumHeight(20);
    barLayout->addWidget(m_indicator, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The stretch takes up the space to the right of the bar once the host is wider than the bar's
    // maximum.
    barLayout->addStretch(1);

    m_evidenceAffordance = new MetricEvidenceCompactAffordance(m_content);

    m_interpretationLabel = new WrappedLabel(m_content);
    m_interpretationLabel->setObjectName(QStringLiteral("recipeDiagnosticMetricInterpretation"));
    m_interpretationLabel->setWordWrap(true);
    m_interpretationLabel->setTextFormat(Qt::PlainText);
    m_interpretationLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_interpretationLabel->setProperty("role", "muted-caption");

    const int s = UiScale::spacing();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(std::max(s - 2, 4), 0, std::max(s - 2, 4), 0);
    layout->setSpacing(std::max(s, 8));
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(m_iconHost, 0, Qt::AlignTop);
    layout->addWidget(m_content, 1);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(6);
    header->addWidget(m_titleLabel, 1, Qt::AlignLeft | Qt::AlignTop);
    header->addWidget(m_primaryLabel, 0, Qt::AlignRight | Qt::AlignTop);
    contentLayout->addLayout(header);
    contentLayout->addWidget(m_detailLabel);
    contentLayout->addWidget(m_barHost);
    contentLayout->addWidget(m_evidenceAffordance);
    contentLayout->addWidget(m_interpretationLabel);

    applyCardStyle();
    applyInterpretationStyle();
    // Gives the bar a first fixed width from the sizes known so far; the event filters installed
    // next correct it when the layout assigns real ones.
    syncIndicatorWidth();
    // The bar host gets its width from the layout after the card's own resize
    // (at first show it still has the default width), so follow it directly.
    m_barHost->installEventFilter(this);
    // Wrapped labels measured before their first layout keep a height made for
    // the default 100 px width; measure them again whenever they get a width.
    // The headline too: beside a long title it gets less than its one-line width and wraps
    // onto more lines than its hint holds.
    for (QLabel *label : {m_titleLabel, m_primaryLabel, m_detailLabel, m_interpretationLabel})
        label->installEventFilter(this);
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, &RecipeDiagnosticMetricCard::onThemeChanged);
}

void RecipeDiagnosticMetricCard::setIconPath(const QString &path)
{
    m_iconPath = path;
    refreshIcon();
}

// The tint is baked into the pixmap from the palette's current text colour, which is why this runs
// again after a theme change. An empty path clears the icon.
void RecipeDiagnosticMetricCard::refreshIcon()
{
    if (!m_iconLabel)
        return;
    if (m_iconPath.isEmpty() || !qApp) {
        m_iconLabel->clear();
        return;
    }
    const QIcon icon = tintedIcon(m_iconPath, QApplication::palette().color(QPalette::WindowText),
                                  QSize(kIconSize, kIconSize));
    m_iconLabel->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize), QIcon::Normal, QIcon::Off));
}

void RecipeDiagnosticMetricCard::applyCardStyle()
{
    setStyleSheet(QStringLiteral("QWidget#recipeDiagnosticMetricCard {  border-bottom: 1px solid %1;}")
                      .arg(StyleManager::borderColor().name(QColor::HexRgb)));
}

void RecipeDiagnosticMetricCard::applyIconHostStyle()
{
    // The flag stops a nested call: setting a style sheet sends style change events at once, and a
    // handler that led back here would otherwise recurse.
    if (!m_iconHost || m_stylingIconHost)
        return;
    m_stylingIconHost = true;
    // A radius of 15 is half of the host's fixed 30 pixels, which makes the border a circle.
    // Changing the host size means changing this value too.
    m_iconHost->setStyleSheet(QStringLiteral("QFrame#recipeDiagnosticMetricIconHost {  border: 1.5px solid %1;  "
                                             "border-radius: %2px;  background: transparent;}")
                                  .arg(StyleManager::borderColor().name(QColor::HexRgb))
                                  .arg(15));
    m_stylingIconHost = false;
}

void RecipeDiagnosticMetricCard::applyInterpretationStyle()
{
    QColor colour = StyleManager::textColor();
    // The caption uses the theme's text colour at 78% opacity. The `HexArgb` form below is needed
    // to carry that alpha into the style sheet; `HexRgb` would drop it and give the full text
    // colour.
    colour.setAlphaF(0.78f);
    m_interpretationLabel->setStyleSheet(
        QStringLiteral("font-size:10px; color: %1;").arg(colour.name(QColor::HexArgb)));
}

// The style sheets hold colours as fixed text and the icon holds them as pixels, so none of them
// follows the theme unless it is built again here.
void RecipeDiagnosticMetricCard::onThemeChanged()
{
    applyCardStyle();
    applyIconHostStyle();
    refreshIcon();
    applyInterpretationStyle();
}

// Fits the bar to the smaller of the host's width and the column the card can offer. With a
// spacing of 8, a card 250 wide has 250 - 6 - 6 - 30 - 8 = 200 left for the column, so the bar
// becomes 200 even while the host still reports 300.
void RecipeDiagnosticMetricCard::syncIndicatorWidth()
{
    if (!m_indicator || !m_barHost)
        return;
    int available = m_barHost->width() > 0 ? m_barHost->width() : width();
    // The bar host never gets narrower than the bar it holds, so a card that
    // shrinks is measured by its own width less the icon column.
    if (width() > 0 && layout()) {
        const QMargins margins = layout()->contentsMargins();
        const int column = width() - margins.left() - margins.right() - m_iconHost->width() - layout()->spacing();
        // The column is kept at 1 or more because `diagnosticIndicatorWidth` reads zero or less as
        // unknown. A very narrow card thus gets the 120 pixel minimum instead of the 260 pixel
        // maximum.
        available = std::min(available, std::max(column, 1));
    }
    const int w = diagnosticIndicatorWidth(available);
    // The maximum is compared as well, since a bar that merely happens to have the right width is
    // not fixed to it yet. When both already match, nothing is set, which avoids another layout
    // round from within resize handling.
    if (w != m_indicator->width() || w != m_indicator->maximumWidth())
        m_indicator->setFixedWidth(w);
}

// Reacts to the widths the layout hands out after the card's own resize. The event is only
// observed: the base class result is returned, so the watched widget still receives it.
bool RecipeDiagnosticMetricCard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_barHost)
            syncIndicatorWidth();
        else if (auto *label = qobject_cast<QLabel *>(watched))
            adjustWrappedLabelHeight(label);
    }
    return QWidget::eventFilter(watched, event);
}

// Measures the labels at the width they have now, so it belongs after a layout pass or a change of
// text.
void RecipeDiagnosticMetricCard::adjustWrappedLabels()
{
    for (QLabel *label : {m_titleLabel, m_primaryLabel, m_detailLabel, m_interpretationLabel})
        adjustWrappedLabelHeight(label);
}

// The order matters: the bar width is settled first, then the layout is activated so that the
// labels get their new widths, and only then are their heights measured. Measuring earlier would
// wrap the text at the old width.
void RecipeDiagnosticMetricCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    syncIndicatorWidth();
    if (layout())
        layout()->activate();
    adjustWrappedLabels();
    updateGeometry();
}

// The common end of both presentation methods. Empty headline, detail and interpretation texts
// hide their labels, so a reused card shows nothing left over from the previous row.
void RecipeDiagnosticMetricCard::setContent(const QString &title, const QString &primary, const QString &detail,
                                            const QString &interpretation, const QString &accessibleDescription,
                                            const QString &toolTip, const MetricStatus &status)
{
    setLabelTextIfChanged(m_titleLabel, title);
    m_primaryLabel->setText(primary);
    m_primaryLabel->setVisible(!primary.isEmpty());

    if (detail.trimmed().isEmpty()) {
        m_detailLabel->clear();
        m_detailLabel->setMaximumHeight(0);
        m_detailLabel->hide();
    } else {
        // Lifts the zero height limit from the collapsed state; without this the label would be
        // shown but stay invisible.
        m_detailLabel->setMaximumHeight(QWIDGETSIZE_MAX);
        m_detailLabel->setText(detail);
        m_detailLabel->setToolTip(plainToolTip(detail));
        m_detailLabel->show();
    }

    const QString shownInterpretation = interpretation.trimmed();
    if (shownInterpretation.isEmpty()) {
        m_interpretationLabel->clear();
        // Both height limits are reset, so that a minimum left from a longer text cannot survive
        // into the next one.
        m_interpretationLabel->setMaximumHeight(0);
        m_interpretationLabel->setMinimumHeight(0);
        m_interpretationLabel->hide();
    } else {
        m_interpretationLabel->setMaximumHeight(QWIDGETSIZE_MAX);
        m_interpretationLabel->show();
        // Falls back to the interpretation itself when the row has no tool tip; the title below
        // does the same with its own text.
        m_interpretationLabel->setToolTip(plainToolTip(toolTip.isEmpty() ? shownInterpretation : toolTip));
        setLabelTextIfChanged(m_interpretationLabel, interpretation);
    }

    m_indicator->show();
    syncIndicatorWidth();
    m_indicator->setScale(status);

    setAccessibleName(title);
    setAccessibleDescription(accessibleDescription);
    setToolTip(plainToolTip(toolTip));
    m_titleLabel->setToolTip(plainToolTip(toolTip.isEmpty() ? title : toolTip));
    m_primaryLabel->setToolTip(plainToolTip(toolTip));
    // New text does not necessarily resize a label, so the event filter cannot be relied on here
    // and the heights are measured directly.
    adjustWrappedLabels();
    updateGeometry();
}

void RecipeDiagnosticMetricCard::setValuePresentation(const RecipeDiagnosisMetricRow &row)
{
    MetricStatus status;
    // The row's own coloured segments are used only if it asks for them, is marked as having
    // target segments and actually brings bands.
    const bool ownSegments = row.indicatorMode == DiagnosisIndicatorMode::OwnSegments && row.usesTargetSegments
                             && !row.status.bands.isEmpty();
    // A row that asks for its own segments but cannot supply them falls back to the profile scale,
    // provided it has a value. For example, `OwnSegments` with empty bands and a value of any size
    // ends up here, while the same row without a value takes the last branch.
    const bool profile = row.indicatorMode == DiagnosisIndicatorMode::ProfileScale
                         || (row.indicatorMode == DiagnosisIndicatorMode::OwnSegments && !ownSegments && row.hasValue);
    if (ownSegments) {
        m_indicator->setProfileScale(false);
        status = row.status;
    } else if (profile) {
        m_indicator->setProfileScale(true);
        // A profile row may still lack a value; `hasValue` is passed along so that the status can
        // tell the two cases apart.
        status = informationalStatus(row.status, row.hasValue);
    } else {
        m_indicator->setProfileScale(false);
        status = informationalStatus(row.status, false);
    }

    const QString primary = DiagnosisCardText::headline(row);

    setContent(row.title, primary, QString(), row.interpretation, row.accessibleDescription, row.toolTip, status);
    // The evidence line receives the same headline as the card, so the two cannot disagree about
    // the figure.
    m_evidenceAffordance->setEvidence(row.evidence, row.title, primary);
}

// Turns the protein row into the same set of texts as the other cards, but with a detail line and
// a headline chosen by what data exists. Protein and amino coverage can both appear in the detail,
// each only when present.
void RecipeDiagnosticMetricCard::setProteinPresentation(const RecipeDiagnosisProteinRow &row)
{
    QStringList detail;
    if (row.hasProtein)
        detail << QStringLiteral("%1 %2").arg(DiagnosisText::tr("Protein (finished bait)"), row.proteinText);
    if (row.hasAminoCoverage)
        detail << QStringLiteral("%1 %2").arg(DiagnosisText::tr("Amino coverage"), row.aminoCoverageText);

    QStringList parts;
    // An evaluable evidence record shows its own confidence under the bar.
    if (row.hasConfidence && !row.evidence.evaluable)
        parts << QStringLiteral("%1: %2").arg(DiagnosisText::tr("Confidence"), row.confidenceText);
    if (row.hasLimiting)
        parts << QStringLiteral("%1: %2").arg(DiagnosisText::tr("Limiting"), row.limitingText);
    QString interpretation = parts.join(QStringLiteral(" · "));
    // Used only when neither confidence nor a limiting entry was added: the limited-confidence
    // notice comes first, else the row's status text.
    if (parts.isEmpty())
        interpretation = row.confidenceLimited ? DiagnosisText::tr("Analysis confidence limited") : row.statusText;

    // The headline is the figure: the finished bait's protein, else the amino coverage.
    QString primary;
    // Limited confidence takes precedence over the figures, so the headline then shows no number
    // even if a protein value exists; the detail line still lists it.
    if (row.confidenceLimited)
        primary = DiagnosisText::tr("Confidence limited");
    else if (row.hasProtein)
        primary = DiagnosisText::tr("%1 protein · finished bait").arg(row.proteinText);
    else
        primary = QStringLiteral("%1 %2").arg(DiagnosisText::tr("Amino coverage"), row.aminoCoverageText);

    MetricStatus status;
    if (row.indicatorMode == DiagnosisIndicatorMode::ProfileScale && (row.hasAminoCoverage || row.hasProtein)) {
        status = row.aminoStatus;
        // A missing marker is derived from the displayed coverage: "85%" loses its percent sign,
        // parses as 85 and gives 0.85. "120%" is held at 1.0, the right end of the bar. Text that
        // does not parse leaves the marker unset.
        if (!status.markerPosition && row.hasAminoCoverage) {
            QString number = row.aminoCoverageText;
            number.remove(QLatin1Char('%'));
            bool ok = false;
            const double coverage = number.trimmed().toDouble(&ok);
            if (ok)
                status.markerPosition = std::clamp(coverage / 100.0, 0.0, 1.0);
        }
        m_indicator->setProfileScale(true);
        status = informationalStatus(status, true);
    } else {
        // Without coverage or protein, or in another indicator mode, the bar gets an empty status,
        // so nothing from the previous row stays on it.
        m_indicator->setProfileScale(false);
        status = informationalStatus(MetricStatus{}, false);
    }

    setContent(row.title, primary, detail.join(QStringLiteral(" · ")), interpretation, row.accessibleDescription,
               row.toolTip, status);
    m_evidenceAffordance->setEvidence(row.evidence, row.title, primary);
}
