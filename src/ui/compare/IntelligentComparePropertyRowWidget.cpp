#include "ui/compare/IntelligentComparePropertyRowWidget.h"

#include "ui/compare/IntelligentCompareTargetBar.h"
#include "ui/compare/IntelligentCompareText.h"
#include "ui/common/WrappedLabel.h"
#include "reference/ReferenceProfileTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QLabel *rowLabel(QWidget *parent, Qt::TextFormat format)
{
    auto *label = new WrappedLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setTextFormat(format);
    return label;
}

} // namespace

IntelligentComparePropertyRowWidget::IntelligentComparePropertyRowWidget(QWidget *parent) : QFrame(parent)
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
    // Recipe names come from imports: the values line is plain text.
    m_values = rowLabel(this, Qt::PlainText);
    m_values->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bar = new IntelligentCompareTargetBar(this);
    m_bar->setMinimumWidth(0);
    m_details = rowLabel(this, Qt::PlainText);
    auto *buttonBox = new QWidget(this);
    buttonBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_buttons = new QGridLayout(buttonBox);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(4);
    for (int column = 0; column < 3; ++column)
        m_buttons->setColumnStretch(column, 1);
    for (QWidget *w : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_classification),
                       static_cast<QWidget *>(m_values), static_cast<QWidget *>(m_bar),
                       static_cast<QWidget *>(m_details), buttonBox})
        layout->addWidget(w);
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
    m_title->setText(QStringLiteral("<b>%1</b>%2")
                         .arg(referencePropertyLabel(row.propertyId).toHtmlEscaped(),
                              importance.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" · %1").arg(IntelligentCompareText::tr("Importance: %1").arg(importance).toHtmlEscaped())));
    m_classification->setText(IntelligentCompare::classificationSentence(row.classification));

    const auto valueOf = [this](const IntelligentCompareRecipeValue &side) {
        return side.value ? QString::number(*side.value, 'g', 8) : IntelligentCompareText::tr("missing");
    };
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
    m_bar->setDescription(IntelligentCompare::barAccessibleText(row, geometry, recipeAName, recipeBName));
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

    setAccessibleName(row.propertyId);
    setAccessibleDescription(
        IntelligentCompare::rowTextParts(row, referencePropertyLabel(row.propertyId), recipeAName, recipeBName)
            .join(QStringLiteral("; ")));
    rebuildEvidenceButtons();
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

void IntelligentComparePropertyRowWidget::rebuildEvidenceButtons()
{
    while (QLayoutItem *item = m_buttons->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    struct Button
    {
        const char *text;
        const char *section;
        int row;
        int column;
    };
    static const Button buttons[] = {
        {QT_TR_NOOP("Explain A"), "recipe_a", 0, 0},
        {QT_TR_NOOP("Explain B"), "recipe_b", 0, 1},
        {QT_TR_NOOP("Contributions"), "contributions", 0, 2},
        {QT_TR_NOOP("Limiting factors"), "limiting_factors", 1, 0},
        {QT_TR_NOOP("Why this classification?"), "why", 1, 1},
    };
    QWidget *box = m_buttons->parentWidget();
    for (const Button &entry : buttons) {
        auto *button = new QPushButton(IntelligentCompareText::tr(entry.text), box);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        button->setAccessibleName(IntelligentCompareText::tr(entry.text) + QLatin1Char(' ') + m_propertyId);
        const QString section = QString::fromLatin1(entry.section);
        connect(button, &QPushButton::clicked, this, [this, section] { emit evidenceRequested(m_propertyId, section); });
        m_buttons->addWidget(button, entry.row, entry.column);
    }
}
