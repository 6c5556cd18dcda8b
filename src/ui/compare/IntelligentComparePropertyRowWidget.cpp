#include "ui/compare/IntelligentComparePropertyRowWidget.h"

#include "ui/compare/IntelligentCompareTargetBar.h"
#include "ui/compare/IntelligentCompareText.h"
#include "ui/common/WrappedLabel.h"
#include "reference/ReferenceProfileTexts.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace {

struct EvidenceButton
{
    const char *text;
    const char *section;
    int row;
    int column;
};

constexpr EvidenceButton evidenceButtonTable[] = {
    {QT_TRANSLATE_NOOP("IntelligentComparePropertyRowWidget", "Explain A"), "recipe_a", 0, 0},
    {QT_TRANSLATE_NOOP("IntelligentComparePropertyRowWidget", "Explain B"), "recipe_b", 0, 1},
    {QT_TRANSLATE_NOOP("IntelligentComparePropertyRowWidget", "Contributions"), "contributions", 0, 2},
    {QT_TRANSLATE_NOOP("IntelligentComparePropertyRowWidget", "Limiting factors"), "limiting_factors", 1, 0},
    {QT_TRANSLATE_NOOP("IntelligentComparePropertyRowWidget", "Why this classification?"), "why", 1, 1},
};

// The translations of these texts are filed under the row's own context, not the panel's shared one.
QString evidenceText(int index)
{
    return QCoreApplication::translate("IntelligentComparePropertyRowWidget", evidenceButtonTable[index].text);
}

QPushButton *evidenceButton(int index, QWidget *parent)
{
    auto *button = new QPushButton(evidenceText(index), parent);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setMinimumWidth(0);
    return button;
}

/**
 * One evidence button's cell of the grid. It answers for the button once the row made it
 * and for the hidden gauge before, as the grid would ask a button's own layout item, so
 * making the buttons moves nothing.
 */
class EvidenceCell : public QLayoutItem
{
public:
    explicit EvidenceCell(QPushButton *gauge) : m_gauge(gauge) {}

    void setButton(QPushButton *button)
    {
        m_button = button;
        if (m_rect.isValid())
            QWidgetItem(button).setGeometry(m_rect);
    }

    QSize sizeHint() const override { return measured([](const QWidgetItem &item) { return item.sizeHint(); }); }
    QSize minimumSize() const override { return measured([](const QWidgetItem &item) { return item.minimumSize(); }); }
    QSize maximumSize() const override { return measured([](const QWidgetItem &item) { return item.maximumSize(); }); }
    Qt::Orientations expandingDirections() const override
    {
        return measured([](const QWidgetItem &item) { return item.expandingDirections(); });
    }
    QSizePolicy::ControlTypes controlTypes() const override
    {
        return measured([](const QWidgetItem &item) { return item.controlTypes(); });
    }
    bool hasHeightForWidth() const override
    {
        return measured([](const QWidgetItem &item) { return item.hasHeightForWidth(); });
    }
    int heightForWidth(int width) const override
    {
        return measured([width](const QWidgetItem &item) { return item.heightForWidth(width); });
    }
    bool isEmpty() const override { return !m_button && !m_gauge; }
    void setGeometry(const QRect &rect) override
    {
        m_rect = rect;
        if (m_button)
            QWidgetItem(m_button).setGeometry(rect);
    }
    QRect geometry() const override { return m_button ? QWidgetItem(m_button).geometry() : m_rect; }

private:
    template <typename Measure>
    std::invoke_result_t<Measure, const QWidgetItem &> measured(Measure measure) const
    {
        QWidget *widget = m_button ? static_cast<QWidget *>(m_button) : m_gauge.data();
        // A gauge that is gone (its panel is being torn down) leaves an empty cell.
        if (!widget)
            return {};
        return measure(QWidgetItem(widget));
    }

    QPointer<QPushButton> m_gauge;
    QPointer<QPushButton> m_button;
    QRect m_rect;
};

QLabel *rowLabel(QWidget *parent, Qt::TextFormat format)
{
    auto *label = new WrappedLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setTextFormat(format);
    return label;
}

} // namespace

IntelligentComparePropertyRowWidget::IntelligentComparePropertyRowWidget(QWidget *parent,
                                                                         const QList<QPushButton *> *gauges)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    m_title = rowLabel(this, Qt::RichText);
    m_classification = rowLabel(this, Qt::PlainText);
    // Recipe names come from imports: the values line is plain text. It is selectable once the
    // pointer reaches it (eventFilter): a selectable label keeps a text document, and it draws
    // the same without one.
    m_values = rowLabel(this, Qt::PlainText);
    m_plainValueFlags = m_values->textInteractionFlags();
    m_values->installEventFilter(this);
    m_bar = new IntelligentCompareTargetBar(this);
    m_bar->setMinimumWidth(0);
    m_bar->installEventFilter(this);
    m_details = rowLabel(this, Qt::PlainText);
    // A layout of the row's own rather than a box widget of its own: one widget less a row.
    m_buttons = new QGridLayout;
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(4);
    for (int column = 0; column < 3; ++column)
        m_buttons->setColumnStretch(column, 1);
    for (int i = 0; i < int(std::size(evidenceButtonTable)); ++i) {
        QPushButton *gauge = gauges && i < gauges->size() ? gauges->at(i) : nullptr;
        m_buttons->addItem(new EvidenceCell(gauge), evidenceButtonTable[i].row, evidenceButtonTable[i].column);
    }
    for (QWidget *w : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_classification),
                       static_cast<QWidget *>(m_values), static_cast<QWidget *>(m_bar),
                       static_cast<QWidget *>(m_details)})
        layout->addWidget(w);
    layout->addLayout(m_buttons);
    // A screen reader lists a row's buttons without painting it or moving the focus there.
    if (!gauges || QAccessible::isActive())
        makeEvidenceButtons();
}

QList<QPushButton *> IntelligentComparePropertyRowWidget::makeEvidenceGauges(QWidget *parent)
{
    QList<QPushButton *> gauges;
    for (int i = 0; i < int(std::size(evidenceButtonTable)); ++i) {
        QPushButton *gauge = evidenceButton(i, parent);
        gauge->setObjectName(QStringLiteral("intelligentCompareEvidenceGauge"));
        gauge->setFocusPolicy(Qt::NoFocus);
        // Measured while hidden: a hidden widget's layout item would otherwise count as empty.
        QSizePolicy policy = gauge->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        gauge->setSizePolicy(policy);
        gauge->hide();
        gauges << gauge;
    }
    return gauges;
}

void IntelligentComparePropertyRowWidget::retranslateEvidenceGauges(const QList<QPushButton *> &gauges)
{
    for (int i = 0; i < gauges.size() && i < int(std::size(evidenceButtonTable)); ++i) {
        const QString text = evidenceText(i);
        if (gauges.at(i)->text() != text)
            gauges.at(i)->setText(text);
    }
}

QList<QPushButton *> IntelligentComparePropertyRowWidget::evidenceButtons()
{
    makeEvidenceButtons();
    return m_evidenceButtons;
}

void IntelligentComparePropertyRowWidget::makeEvidenceButtons()
{
    if (!m_evidenceButtons.isEmpty())
        return;
    // The bar, when shown, takes the keyboard before the buttons.
    QWidget *previous = m_bar;
    for (int i = 0; i < int(std::size(evidenceButtonTable)); ++i) {
        QPushButton *button = evidenceButton(i, this);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(button->text() + QLatin1Char(' ') + referencePropertyLabel(m_propertyId));
        const QString section = QString::fromLatin1(evidenceButtonTable[i].section);
        connect(button, &QPushButton::clicked, this, [this, section] { emit evidenceRequested(m_propertyId, section); });
        static_cast<EvidenceCell *>(m_buttons->itemAt(i))->setButton(button);
        button->show();
        // Made after the rows below it: the keyboard still goes from the row through its buttons.
        setTabOrder(previous, button);
        previous = button;
        m_evidenceButtons << button;
    }
}

void IntelligentComparePropertyRowWidget::paintEvent(QPaintEvent *event)
{
    // Made before the row's children are painted, the buttons show in this very frame.
    makeEvidenceButtons();
    QFrame::paintEvent(event);
}

void IntelligentComparePropertyRowWidget::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    focusArrived(event->reason());
}

bool IntelligentComparePropertyRowWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && event->type() == QEvent::FocusIn)
        focusArrived(static_cast<QFocusEvent *>(event)->reason());
    if (watched == m_values && event->type() == QEvent::Enter
        && !(m_values->textInteractionFlags() & Qt::TextSelectableByMouse))
        m_values->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return QFrame::eventFilter(watched, event);
}

void IntelligentComparePropertyRowWidget::focusArrived(Qt::FocusReason reason)
{
    const bool made = hasEvidenceButtons();
    makeEvidenceButtons();
    // Going back from the row below, the keyboard meets the row's last focusable widget before
    // its buttons were made; it belongs on the last button, as when they were always there.
    if (!made && reason == Qt::BacktabFocusReason)
        m_evidenceButtons.last()->setFocus(Qt::BacktabFocusReason);
}

void IntelligentComparePropertyRowWidget::changeEvent(QEvent *event)
{
    // The grid keeps what its cells measured; a new theme or font measures the gauges anew.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_buttons->invalidate();
    QFrame::changeEvent(event);
}

QString IntelligentComparePropertyRowWidget::sideCoverageText(const IntelligentCompareRecipeValue &side)
{
    if (side.availability != IntelligentCompareAvailability::Available)
        return IntelligentCompareText::tr("Coverage unavailable");
    const long percent = std::clamp<long>(std::lround(side.dataCoverage01 * 100.0), 0, 100);
    if (side.dataCoverage01 + 1e-9 >= 0.999999)
        return IntelligentCompareText::tr("Coverage %1% · Complete").arg(percent);
    if (side.dataCoverage01 > 0.0)
        return IntelligentCompareText::tr("Coverage %1% · Partial").arg(percent);
    return IntelligentCompareText::tr("Coverage unavailable");
}

QString IntelligentComparePropertyRowWidget::deltaText(const std::optional<double> &delta)
{
    if (!delta)
        return QStringLiteral("\u2014");
    return (*delta >= 0.0 ? QStringLiteral("+") : QString()) + QString::number(*delta + 0.0, 'g', 8);
}

void IntelligentComparePropertyRowWidget::setRow(const IntelligentComparePropertyComparison &row,
                                                 const QString &recipeAName, const QString &recipeBName,
                                                 bool hasSharedProfile, bool compact)
{
    m_propertyId = row.propertyId;
    m_recipeAName = recipeAName;
    m_recipeBName = recipeBName;
    m_hasSharedProfile = hasSharedProfile;
    m_compact = compact;

    const QString importance = row.target ? referenceImportanceLabel(row.target->importance) : QString();
    // A title without an importance is the bold name alone: plain text in a bold face draws the
    // same and spares the label a text document.
    QFont titleFont = m_title->font();
    titleFont.setBold(importance.isEmpty());
    m_title->setFont(titleFont);
    m_title->setTextFormat(importance.isEmpty() ? Qt::PlainText : Qt::RichText);
    m_title->setText(importance.isEmpty()
                         ? referencePropertyLabel(row.propertyId)
                         : QStringLiteral("<b>%1</b> · %2")
                               .arg(referencePropertyLabel(row.propertyId).toHtmlEscaped(),
                                    IntelligentCompareText::tr("Importance: %1").arg(importance).toHtmlEscaped()));
    m_classification->setText(IntelligentCompare::classificationSentence(row.classification));

    const auto valueOf = [this](const IntelligentCompareRecipeValue &side) {
        return side.value ? QString::number(*side.value, 'g', 8) : IntelligentCompareText::tr("missing");
    };
    // The pointer made the values of the row's previous property selectable: a new property
    // starts without a selection, as a row made for it would.
    if (m_values->textInteractionFlags() != m_plainValueFlags)
        m_values->setTextInteractionFlags(m_plainValueFlags);
    m_values->setProperty("aVal", valueOf(row.recipeA));
    m_values->setProperty("bVal", valueOf(row.recipeB));
    m_values->setProperty("aCov", sideCoverageText(row.recipeA));
    m_values->setProperty("bCov", sideCoverageText(row.recipeB));
    m_values->setProperty("unit", row.recipeA.unitId.isEmpty() ? row.recipeB.unitId : row.recipeA.unitId);
    m_values->setProperty("delta", deltaText(row.difference.signedDelta));
    updateValueLine(compact);

    const bool anyValue = row.recipeA.value.has_value() || row.recipeB.value.has_value();
    const bool targetMode = hasSharedProfile && row.target && row.target->available;
    IntelligentCompareBarGeometry geometry;
    if (targetMode) {
        geometry = IntelligentCompare::targetBarGeometry(row);
    } else if (row.difference.comparable || anyValue) {
        geometry = IntelligentCompare::directBarGeometry(row);
    } else {
        geometry.available = true;
        geometry.notComparable = true;
        geometry.aMissing = true;
        geometry.bMissing = true;
    }
    m_bar->setTargetMode(targetMode);
    m_bar->setBarGeometry(geometry);
    m_bar->setDescription(referencePropertyLabel(row.propertyId),
                          IntelligentCompare::barAccessibleText(row, geometry, recipeAName, recipeBName));
    m_bar->setVisible(targetMode || row.difference.comparable || anyValue);

    QStringList details;
    if (targetMode) {
        if (row.target->min && row.target->max)
            details << IntelligentCompareText::tr("Target: %1–%2").arg(*row.target->min).arg(*row.target->max);
        else if (row.target->preferred)
            details << IntelligentCompareText::tr("Preferred: %1").arg(*row.target->preferred);
    }
    details << IntelligentCompareText::tr("Tolerance source: %1")
                   .arg(row.difference.tolerance.source.isEmpty() ? IntelligentCompareText::tr("none") : row.difference.tolerance.source);
    if (!row.difference.notComparableReasonId.isEmpty())
        details << IntelligentCompareText::tr("Data note: %1").arg(row.difference.notComparableReasonId);
    m_details->setText(details.join(QStringLiteral(" · ")));

    // Read by the property's shown name: its key ("rolling_hydration") is the program's word, not the user's.
    setAccessibleName(referencePropertyLabel(row.propertyId));
    setAccessibleDescription(
        IntelligentCompare::rowTextParts(row, referencePropertyLabel(row.propertyId), recipeAName, recipeBName)
            .join(QStringLiteral("; ")));
    // A row filled again may have made its buttons in another language.
    for (int i = 0; i < m_evidenceButtons.size(); ++i) {
        QPushButton *button = m_evidenceButtons.at(i);
        const QString text = evidenceText(i);
        if (button->text() != text)
            button->setText(text);
        button->setAccessibleName(text + QLatin1Char(' ') + referencePropertyLabel(m_propertyId));
    }
}

QString IntelligentComparePropertyRowWidget::valueText() const
{
    return m_values->text();
}

void IntelligentComparePropertyRowWidget::updateValueLine(bool compact)
{
    const QString unit = m_values->property("unit").toString();
    const QString unitPart = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    const QString pattern = compact ? QStringLiteral("A (%1): %2%3 · %4\nB (%5): %6%7 · %8\nΔ: %9")
                                    : QStringLiteral("A (%1): %2%3 · %4    B (%5): %6%7 · %8    Δ: %9");
    m_values->setText(pattern.arg(m_recipeAName, m_values->property("aVal").toString(), unitPart,
                                  m_values->property("aCov").toString(), m_recipeBName,
                                  m_values->property("bVal").toString(), unitPart,
                                  m_values->property("bCov").toString(), m_values->property("delta").toString()));
}

void IntelligentComparePropertyRowWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const bool compact = event->size().width() < 520;
    if (compact != m_compact) {
        m_compact = compact;
        updateValueLine(compact);
    }
}
