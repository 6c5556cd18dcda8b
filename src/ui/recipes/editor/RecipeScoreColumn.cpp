/*
 * Builds a vertical block of score and confidence widgets once, then refills the same widgets from
 * a display state or puts them into an empty look. The constructor leaves the titles blank:
 * retranslate writes the fixed texts and tool tips, and showState then replaces the quality texts
 * with those of the recipe's bait type. After a language change retranslate therefore has to be
 * followed by showState, or a hookbait keeps the feeding-bait wording. Nothing is calculated here
 * beyond rounding and visibility; scores, labels and confidence arrive ready in the state.
 */
#include "ui/recipes/editor/RecipeScoreColumn.h"

#include "analysis/metrics/MetricStatus.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/BaitType.h"
#include "ui/common/MetricStatusIndicator.h"
#include "ui/PlainToolTip.h"
#include "workbench/recipes/display/RecipeDisplayState.h"
#include "ui/common/WrappedLabel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace {

const char *const kSmallNoteStyle = "font-size:10px;";

// Sets the font in the label's own style sheet and leaves the colour out of it; the "role"
// property is there for a style rule to match. A sheet passed in replaces the default whole, so it
// has to repeat the font size if it wants one.
void makeSmallNote(QLabel *label, const char *styleSheet = kSmallNoteStyle)
{
    label->setStyleSheet(QString::fromLatin1(styleSheet));
    label->setProperty("role", QStringLiteral("muted"));
}

} // namespace

// The block's texts keep the translation context of the tab they were written in.

RecipeScoreColumn::RecipeScoreColumn(QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);

    // The widgets are created without a parent; adding them to the layouts below makes them
    // children of this column, which then deletes them.
    m_qualityTitle = new WrappedLabel;
    m_qualityTitle->setStyleSheet(QStringLiteral("font-weight:600;"));
    m_qualityTitle->setWordWrap(true);
    m_qualityTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_qualityIndicator = new MetricStatusIndicator;
    m_qualityIndicator->setObjectName(QStringLiteral("recipeQualityIndicator"));
    m_qualityIndicator->setLayoutVariant(0);
    m_qualityIndicator->setDensity(0);
    m_qualityIndicator->setReserveTitleRow(false);
    // The headline can name a weak binding and structure beside the band, longer in some languages.
    m_qualityIndicator->setStatusWordWrap(true);
    m_qualityBar = new QProgressBar;
    m_qualityBar->setObjectName(QStringLiteral("recipeQualityScoreBar"));
    m_qualityBar->setRange(0, 100);
    m_qualityBar->setTextVisible(false);
    m_qualityBar->setFixedHeight(10);
    m_qualityBar->hide();
    m_qualityValue = new QLabel(QStringLiteral("-"));
    m_qualityValue->setObjectName(QStringLiteral("recipeQualityScoreValueLabel"));
    m_qualityValue->setStyleSheet(QStringLiteral("font-size:11px; color: palette(text);"));
    // An explicit hide survives the parent being shown, so this label and the others hidden here
    // stay out of sight until a later call shows them.
    m_qualityValue->hide();
    m_qualityDescriptor = new WrappedLabel;
    m_qualityDescriptor->setObjectName(QStringLiteral("recipeQualityDescriptorLabel"));
    makeSmallNote(m_qualityDescriptor);
    m_qualityDescriptor->setWordWrap(true);

    // Where the score is read: a high score over a dough too dry to roll read as a contradiction
    // when the workability stood only in the recipe information further down.
    m_doughNote = new QLabel;
    m_doughNote->setObjectName(QStringLiteral("recipeScoreDoughLabel"));
    makeSmallNote(m_doughNote);
    m_doughNote->hide();

    m_confidenceTitle = new WrappedLabel;
    makeSmallNote(m_confidenceTitle, "font-weight:500; font-size:10px;");
    m_confidenceTitle->setWordWrap(true);
    m_confidenceTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_confidenceIndicator = new MetricStatusIndicator;
    m_confidenceIndicator->setLayoutVariant(0);
    m_confidenceIndicator->setDensity(1);
    m_confidenceIndicator->setReserveTitleRow(false);
    m_confidenceLabel = new QLabel;
    m_confidenceLabel->setObjectName(QStringLiteral("recipeConfidenceLabel"));
    makeSmallNote(m_confidenceLabel);
    m_confidenceLabel->hide();
    m_waterInsteadOfEggsNote = new WrappedLabel;
    m_waterInsteadOfEggsNote->setObjectName(QStringLiteral("recipeWaterInsteadOfEggsNoteLabel"));
    makeSmallNote(m_waterInsteadOfEggsNote);
    m_waterInsteadOfEggsNote->setWordWrap(true);
    m_waterInsteadOfEggsNote->hide();

    // The dough's workability on the title's line, right of it: read with the score, and the
    // recipe table below keeps its rows on a 768-pixel screen.
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the title all the width the dough note does not ask for, so a long
    // title wraps while the note keeps its size at the right edge.
    titleRow->addWidget(m_qualityTitle, 1);
    titleRow->addWidget(m_doughNote, 0, Qt::AlignRight | Qt::AlignVCenter);
    box->addLayout(titleRow);
    box->addWidget(m_qualityIndicator);
    box->addWidget(m_qualityBar);
    box->addWidget(m_qualityValue);
    box->addWidget(m_qualityDescriptor);
    box->addSpacing(4);
    box->addWidget(m_confidenceTitle);
    box->addWidget(m_confidenceIndicator);
    box->addWidget(m_confidenceLabel);
    box->addWidget(m_waterInsteadOfEggsNote);
    // A stretch rather than a top alignment keeps the column's lines at the top: an aligned box
    // measures its height at its preferred width, not at the width it has, and a sentence
    // that wraps at the width it has was squeezed and cut.
    box->addStretch(1);
}

// The confidence title and the three confidence tool tips are written nowhere else in this class,
// so this has to run once before the block is first read, not only when the language changes.
void RecipeScoreColumn::retranslate()
{
    // The feeding-bait descriptor until the display refresh knows the bait type.
    const ScoreDescriptor descriptor = ScorePresentation::scoreDescriptor(BaitType::Boilie);
    m_qualityTitle->setText(RecipeScoreColumn::tr("Recipe Quality Score"));
    m_qualityIndicator->setToolTip(plainToolTip(descriptor.description));
    m_qualityBar->setToolTip(plainToolTip(descriptor.description));
    m_qualityDescriptor->setText(descriptor.description);
    const QString confidenceTip = RecipeScoreColumn::tr(
        "How complete and reliable the available ingredient and recipe data are. This "
                      "is not Recipe Quality.");
    m_confidenceTitle->setText(RecipeScoreColumn::tr("Data Confidence"));
    // The list's type is spelled out because the three pointers have different classes, from which
    // no common element type could be deduced.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{m_confidenceTitle, m_confidenceIndicator, m_confidenceLabel})
        widget->setToolTip(confidenceTip);
}

void RecipeScoreColumn::showState(const RecipeDisplayState &state)
{
    // A reference into the state, not a copy: it is used only during this call, and nothing of it
    // is kept afterwards.
    const RecipeDisplayData &shown = *state;
    const Recipe &copy = shown.recipe;
    const double score = shown.displayScore;
    // Whether there is a score depends on the composition, not on the number, so a recipe that
    // scores 0 still counts as scored.
    const bool hasScore = shown.hasComposition;
    const BaitType code = shown.baitKind;
    m_qualityIndicator->setScale(shown.qualityStatus);

    const ScoreDescriptor descriptor = ScorePresentation::scoreDescriptor(code);
    // Every type that is not a hookbait is treated as a boilie here, which decides both the
    // descriptor line and the water note.
    const bool boilie = !isHookbaitType(code);
    // Clamped before rounding, because a progress bar ignores values outside its range and would
    // keep the previous one: 104.2 becomes 100, 87.5 becomes 88 and -3 becomes 0.
    const int barRounded = int(std::lround(std::clamp(score, 0.0, 100.0)));
    m_qualityBar->hide();
    if (hasScore)
        m_qualityBar->setValue(barRounded);
    m_qualityBar->setToolTip(plainToolTip(descriptor.description));
    m_qualityTitle->setText(descriptor.title);
    // For a hookbait the label keeps its earlier text but is hidden, so the description is then
    // found in the tool tips alone.
    m_qualityDescriptor->setVisible(boilie);
    if (boilie)
        m_qualityDescriptor->setText(descriptor.description);
    // With a score the indicator carries the result, so a message left behind by showEmpty is
    // removed here; otherwise "No lab recipe selected" would stay under a scored recipe.
    if (hasScore) {
        m_qualityValue->clear();
        m_qualityValue->hide();
    } else {
        m_qualityValue->setText(
            RecipeScoreColumn::tr("Not applicable — add ingredients to calculate."));
    }
    // Both conditions are needed: without a composition there is no dough to judge, and an empty
    // label would leave a bare "Rolling dough: " beside the title.
    const bool dough = hasScore && !shown.hydrationLabel.isEmpty();
    m_doughNote->setVisible(dough);
    if (dough)
        m_doughNote->setText(QStringLiteral("%1: %2").arg(RecipeScoreColumn::tr("Rolling dough"),
                                                          shown.hydrationLabel));
    // The amounts are floating point, so "no eggs" and "some water" are tested against a tiny
    // tolerance instead of exact zero. 0 eggs with 50 ml of water per kg shows the note; 1 egg
    // with the same water does not, nor does 0 eggs with 0 ml.
    const bool waterNote = boilie && std::abs(copy.eggsPerKg) < 1e-9 && copy.extraWaterMlPerKg > 1e-9;
    m_waterInsteadOfEggsNote->setVisible(waterNote);
    if (waterNote)
        m_waterInsteadOfEggsNote->setText(ScorePresentation::waterInsteadOfEggsNote(code));
    const RecipeConfidence &confidence = shown.confidence;
    // Confidence has its own "not applicable" level, separate from a low value: the flag tells the
    // indicator that the number beside it does not count.
    const bool present = confidence.level != RecipeConfidenceLevel::NotApplicable;
    m_confidenceIndicator->setScale(MetricStatus::evaluateDataConfidence(1, confidence.overall, present));
    m_confidenceLabel->hide();
    // The second placeholder is followed by a literal percent sign, so a percent of 82 ends the
    // text in "82%".
    m_confidenceLabel->setText(RecipeScoreColumn::tr("Recipe Confidence: %1 — %2%")
                                   .arg(RecipeConfidence::levelLabel(confidence.level))
                                   .arg(confidence.percent));
}

void RecipeScoreColumn::showEmpty(bool lab)
{
    m_qualityBar->hide();
    m_doughNote->hide();
    // No recipe means no bait type either, so the feeding-bait type stands in, as it does in
    // retranslate.
    MetricStatus status = MetricStatus::evaluateQualityScore(std::nullopt, BaitType::Boilie, false, false);
    // The status is a local copy, and its wording has to be replaced before setScale hands it to
    // the indicator. Without the lab flag the evaluated wording is kept.
    if (lab) {
        status.explanation = RecipeScoreColumn::tr("No lab recipe selected");
        status.bandLabel = RecipeScoreColumn::tr("Not applicable");
    }
    m_qualityIndicator->setScale(status);
    m_confidenceIndicator->setScale(MetricStatus::evaluateDataConfidence(1, std::nullopt, false));
    // The one place that makes this label visible; showState hides it again as soon as a recipe
    // has a composition.
    m_qualityValue->setText(
        lab ? RecipeScoreColumn::tr("No lab recipe selected")
            : RecipeScoreColumn::tr("Not applicable — add ingredients to calculate."));
    m_qualityValue->show();
}
