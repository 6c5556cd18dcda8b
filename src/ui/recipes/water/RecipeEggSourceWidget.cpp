/*
 * Shows and edits where a recipe's eggs come from: fresh eggs, whole egg powder, or both, with
 * water advice, mismatch hints and a details section. The display is drawn from one stored
 * evaluation: setEvaluation() saves it and refreshDisplay() rewrites the texts, visibility and
 * enabled states from it. User input leaves only as signals, so a change takes full effect when
 * the owner sends a new evaluation back. m_updating marks the time in which code writes the
 * controls, and relayout() keeps the minimum height in step with the wrapped texts.
 */
#include "ui/recipes/water/RecipeEggSourceWidget.h"

#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/FullTextPushButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"
#include "core/DisplayNumber.h"
#include "core/RecipeLineType.h"
#include "ui/common/WrappedLabel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Amounts up to this limit count as absent, so floating-point residue does not make a row appear.
constexpr double kPresent = 1e-9;

QString oneDecimal(double value)
{
    return displayNumber(value, 1);
}

QString noDecimals(double value)
{
    return displayNumber(value, 0);
}

/**
 * `text` with every number kept on one line with its unit: the space after a
 * number becomes a no-break space and a slash inside a unit gets a word
 * joiner, so a narrow column never shows "0.0 ml/" above "kg".
 */
QString keepUnitsWhole(const QString &text)
{
    // Matches spaces only between a digit and a letter or slash, so line breaks and spaces between
    // words stay as they are. In "3.0 /kg" the space is replaced too.
    static const QRegularExpression numberSpace(QStringLiteral("(\\d) +(?=[\\p{L}/])"));
    // The slash must stand between two letters: "ml/kg" gets the joiner, "1/2" does not. The
    // lookarounds leave the letters out of the match, so only the slash is replaced.
    static const QRegularExpression unitSlash(QStringLiteral("(?<=\\p{L})/(?=\\p{L})"));
    QString glued = text;
    glued.replace(numberSpace, QStringLiteral("\\1") + QChar(0x00A0));
    glued.replace(unitSlash, QStringLiteral("/") + QChar(0x2060));
    return glued;
}

// Negative, infinite and NaN values become 0, which the spin boxes can show.
double shownValue(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

/** Labels wrap and may be squeezed to any width; the panel sits in a narrow column. */
QLabel *wrappingLabel(QWidget *parent)
{
    auto *label = new WrappedLabel(parent);
    label->setWordWrap(true);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QPushButton *squeezableButton(QWidget *parent, const char *role)
{
    // Elides in a narrow pane instead of clipping the text on both sides.
    auto *button = new FullTextPushButton(parent);
    button->setProperty("role", QString::fromLatin1(role));
    button->setMinimumWidth(0);
    // With the Ignored policy the text's natural width has no say, so a long translation cannot
    // widen the column.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

void setRowVisible(QWidget *widget, bool visible)
{
    // isHidden() tells the widget's own flag, not whether it is on screen, so this also works
    // while the whole panel is hidden. Widgets already in the wanted state are skipped, which
    // spares needless layout work.
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
}

} // namespace

RecipeEggSourceWidget::RecipeEggSourceWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Comes first, because the steps after it use the widgets and m_layout. retranslateUi() also
    // fills the mode list and draws the display once from the initial evaluation.
    buildUi();
    connectSignals();
    retranslateUi();
    applyThemeStyles();
    // The style sheets hold fixed colour values and must be rebuilt for a new theme. With `this`
    // as context, the connection ends together with the widget.
    connect(StyleManager::instance(), &StyleManager::themeChanged, this, [this] { applyThemeStyles(); });
    relayout();
}

void RecipeEggSourceWidget::buildUi()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(std::max(4, UiScale::spacing()));

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(4);
    m_titleLabel = wrappingLabel(this);
    QFont titleFont = m_titleLabel->font();
    titleFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(titleFont);
    header->addWidget(m_titleLabel, 1);
    m_helpButton = new ContextHelpButton(this);
    m_helpButton->setTopic(HelpContent::topic(QStringLiteral("egg_system")));
    header->addWidget(m_helpButton, 0, Qt::AlignTop);
    m_layout->addLayout(header);

    m_sourceLabel = wrappingLabel(this);
    m_layout->addWidget(m_sourceLabel);

    auto *modeCombo = new ContentsLengthComboBox(this);
    modeCombo->setSizedByContentsLength(true);
    m_modeCombo = modeCombo;
    m_modeCombo->setMinimumContentsLength(4);
    m_modeCombo->setMinimumHeight(24);
    m_modeCombo->setMinimumWidth(0);
    m_modeCombo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_layout->addWidget(m_modeCombo);

    m_reviewBanner = new QFrame(this);
    // The selector in applyThemeStyles() uses this name; if the two differ, the banner loses its
    // border and text colour.
    m_reviewBanner->setObjectName(QStringLiteral("eggSourceReviewBanner"));
    m_reviewBanner->setFrameShape(QFrame::StyledPanel);
    auto *bannerLayout = new QVBoxLayout(m_reviewBanner);
    bannerLayout->setContentsMargins(8, 6, 8, 6);
    bannerLayout->setSpacing(4);
    m_reviewTitle = wrappingLabel(m_reviewBanner);
    QFont bannerTitleFont = m_reviewTitle->font();
    bannerTitleFont.setWeight(QFont::Bold);
    m_reviewTitle->setFont(bannerTitleFont);
    m_reviewBody = wrappingLabel(m_reviewBanner);
    bannerLayout->addWidget(m_reviewTitle);
    bannerLayout->addWidget(m_reviewBody);
    auto *bannerButtons = new QVBoxLayout;
    bannerButtons->setSpacing(2);
    m_confirmMixedButton = squeezableButton(m_reviewBanner, "secondary");
    m_reviewIngredientsButton = squeezableButton(m_reviewBanner, "secondary");
    bannerButtons->addWidget(m_confirmMixedButton);
    bannerButtons->addWidget(m_reviewIngredientsButton);
    bannerLayout->addLayout(bannerButtons);
    m_reviewBanner->hide();
    m_layout->addWidget(m_reviewBanner);

    m_issueLabel = wrappingLabel(this);
    m_issueLabel->hide();
    m_layout->addWidget(m_issueLabel);

    m_actionRow = new QWidget(this);
    m_actionRow->setMinimumWidth(0);
    m_actionRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *actionLayout = new QVBoxLayout(m_actionRow);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    actionLayout->setSpacing(2);
    // Iterates over the addresses of the members, so that each new button is stored in its own
    // member.
    for (QPushButton **button : {&m_changeToMixedButton, &m_changeToFreshButton, &m_changeToPowderButton,
                                 &m_setEggsToZeroButton, &m_focusIngredientsButton}) {
        *button = squeezableButton(m_actionRow, "secondary");
        (*button)->setProperty("compact", true);
        (*button)->hide();
        actionLayout->addWidget(*button);
    }
    // The row is hidden as well as its buttons, so that an empty row adds no spacing to the
    // column.
    m_actionRow->hide();
    m_layout->addWidget(m_actionRow);

    m_eggsLabel = wrappingLabel(this);
    m_layout->addWidget(m_eggsLabel);
    m_eggsSpin = new QDoubleSpinBox(this);
    // setValue() clamps to this range: an evaluation with 25 eggs shows as 20.
    m_eggsSpin->setRange(0.0, 20.0);
    m_eggsSpin->setDecimals(1);
    m_eggsSpin->setSingleStep(0.5);
    // Without this, typing "12" would report 1 before 12, and each report could bring a new
    // evaluation back in the middle of the input.
    m_eggsSpin->setKeyboardTracking(false);
    m_eggsSpin->setMinimumHeight(24);
    m_eggsSpin->setMinimumWidth(0);
    m_eggsSpin->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_layout->addWidget(m_eggsSpin);

    m_wepHeading = wrappingLabel(this);
    m_wepValueLabel = wrappingLabel(this);
    m_compoundLabel = wrappingLabel(this);
    m_albuminLabel = wrappingLabel(this);
    m_waterHeading = wrappingLabel(this);
    m_recommendedWaterLabel = wrappingLabel(this);
    m_currentWaterLabel = wrappingLabel(this);
    m_remainingWaterLabel = wrappingLabel(this);
    m_wepNoteLabel = wrappingLabel(this);
    m_wepNoteLabel->setProperty("role", QStringLiteral("muted-caption"));
    // Section headings stand out from the value lines below them.
    for (QLabel *heading : {m_wepHeading, m_waterHeading}) {
        QFont font = heading->font();
        font.setWeight(QFont::DemiBold);
        heading->setFont(font);
    }
    for (QLabel *label : {m_wepHeading, m_wepValueLabel, m_compoundLabel, m_albuminLabel, m_waterHeading,
                          m_recommendedWaterLabel, m_currentWaterLabel, m_remainingWaterLabel, m_wepNoteLabel})
        m_layout->addWidget(label);

    m_applyWaterButton = squeezableButton(this, "primary");
    m_applyWaterButton->setMinimumHeight(26);
    m_layout->addWidget(m_applyWaterButton);

    m_extraWaterLabel = wrappingLabel(this);
    m_layout->addWidget(m_extraWaterLabel);
    m_extraWaterSpin = new QDoubleSpinBox(this);
    m_extraWaterSpin->setRange(0.0, kRecipeLiquidMaxMlPerKg);
    // The box holds whole millilitres, so a value of 87.4 is rounded to 87 when it is set.
    m_extraWaterSpin->setDecimals(0);
    m_extraWaterSpin->setSuffix(QStringLiteral(" ml"));
    m_extraWaterSpin->setKeyboardTracking(false);
    m_extraWaterSpin->setMinimumHeight(24);
    m_extraWaterSpin->setMinimumWidth(0);
    m_extraWaterSpin->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_layout->addWidget(m_extraWaterSpin);

    m_detailsToggle = new QToolButton(this);
    m_detailsToggle->setCheckable(true);
    m_detailsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_detailsToggle->setArrowType(Qt::RightArrow);
    m_detailsToggle->setAutoRaise(true);
    m_detailsToggle->setMinimumWidth(0);
    m_detailsToggle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_layout->addWidget(m_detailsToggle);

    m_detailsPanel = new QWidget(this);
    auto *detailsLayout = new QVBoxLayout(m_detailsPanel);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    m_detailsLabel = wrappingLabel(m_detailsPanel);
    detailsLayout->addWidget(m_detailsLabel);
    m_detailsPanel->hide();
    m_layout->addWidget(m_detailsPanel);

    // Takes up spare height at the bottom, so the rows stay together at the top.
    m_layout->addStretch(1);
}

void RecipeEggSourceWidget::connectSignals()
{
    // activated() comes from a choice by the user, not from setCurrentIndex(), and also when the
    // current entry is picked again.
    connect(m_modeCombo, &QComboBox::activated, this, [this](int index) {
        if (signalsSuppressed())
            return;
        // The mode is read from the item's data, not from its position, so entries can be
        // reordered without changing what is emitted.
        emit modeSelected(static_cast<EggSourceMode>(m_modeCombo->itemData(index).toInt()));
    });
    connect(m_eggsSpin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!signalsSuppressed())
            emit eggsPerKgEdited(value);
    });
    // Fires on Enter and on loss of focus even if the value did not change. One edit can therefore
    // report the same number twice, and the receiver has to cope with the repetition.
    connect(m_eggsSpin, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!signalsSuppressed())
            emit eggsPerKgEdited(m_eggsSpin->value());
    });
    connect(m_extraWaterSpin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!signalsSuppressed())
            emit extraWaterEdited(value);
    });
    connect(m_applyWaterButton, &QPushButton::clicked, this, [this] {
        if (!signalsSuppressed())
            emit applyRemainingWaterRequested();
    });
    connect(m_confirmMixedButton, &QPushButton::clicked, this, [this] {
        if (!signalsSuppressed())
            emit confirmMixedRequested();
    });
    // Resolving a mismatch is offered only while editing is allowed (the
    // buttons are hidden otherwise), so these need no extra guard.
    connect(m_changeToMixedButton, &QPushButton::clicked, this,
            [this] { emit changeModeRequested(EggSourceMode::Mixed); });
    connect(m_changeToFreshButton, &QPushButton::clicked, this,
            [this] { emit changeModeRequested(EggSourceMode::FreshEggs); });
    connect(m_changeToPowderButton, &QPushButton::clicked, this,
            [this] { emit changeModeRequested(EggSourceMode::WholeEggPowder); });
    connect(m_setEggsToZeroButton, &QPushButton::clicked, this, &RecipeEggSourceWidget::setFreshEggsToZeroRequested);
    connect(m_focusIngredientsButton, &QPushButton::clicked, this,
            &RecipeEggSourceWidget::focusEggIngredientsRequested);
    connect(m_reviewIngredientsButton, &QPushButton::clicked, this,
            &RecipeEggSourceWidget::focusEggIngredientsRequested);
    connect(m_detailsToggle, &QToolButton::toggled, this, [this](bool checked) {
        m_detailsPanel->setVisible(checked);
        m_detailsToggle->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
        // Opening or closing the details changes the height needed, and the minimum height is set
        // by hand in relayout().
        relayout();
    });
}

void RecipeEggSourceWidget::retranslateUi()
{
    m_titleLabel->setText(tr("Egg system"));
    m_sourceLabel->setText(tr("Egg source"));
    m_reviewTitle->setText(tr("Egg source review needed"));
    m_confirmMixedButton->setText(tr("Confirm Mixed"));
    m_reviewIngredientsButton->setText(tr("Review ingredients"));
    m_changeToMixedButton->setText(tr("Change mode to Mixed"));
    m_changeToFreshButton->setText(tr("Change mode to Fresh eggs"));
    m_changeToPowderButton->setText(tr("Change mode to Whole egg powder"));
    m_setEggsToZeroButton->setText(tr("Set fresh eggs to zero"));
    m_focusIngredientsButton->setText(tr("Focus egg ingredients"));
    m_eggsLabel->setText(tr("Eggs per kg"));
    // A first name without the number; refreshDisplay() replaces it with one that includes the
    // current value.
    m_eggsSpin->setAccessibleName(tr("Fresh eggs, eggs per kilogram"));
    m_wepHeading->setText(tr("Whole egg powder per kg Base Mix"));
    m_waterHeading->setText(tr("Recommended reconstitution water"));
    m_extraWaterLabel->setText(tr("Extra water"));
    m_extraWaterSpin->setAccessibleName(tr("Extra water, millilitres per kilogram"));
    m_detailsToggle->setText(tr("Effective egg contribution"));
    applyNoteText();

    // Clearing and refilling the list moves the current index. The blocker keeps the combo silent
    // during that and, as it lives to the end of the function, during refreshDisplay() as well.
    const QSignalBlocker blocker(m_modeCombo);
    // Must be read before clear(). On the first call the list is empty and 0 stands in.
    const int current = m_modeCombo->currentIndex() >= 0 ? m_modeCombo->currentData().toInt() : 0;
    m_modeCombo->clear();
    m_modeCombo->addItem(tr("None"), int(EggSourceMode::None));
    m_modeCombo->addItem(tr("Fresh eggs"), int(EggSourceMode::FreshEggs));
    m_modeCombo->addItem(tr("Whole egg powder"), int(EggSourceMode::WholeEggPowder));
    m_modeCombo->addItem(tr("Mixed"), int(EggSourceMode::Mixed));
    const int index = m_modeCombo->findData(current);
    // Falls back to the first entry if the remembered mode is not in the list.
    m_modeCombo->setCurrentIndex(index >= 0 ? index : 0);

    // Renews the texts that contain numbers, which are composed there and not above, and selects
    // the mode of the stored evaluation.
    refreshDisplay();
}

// The compact layout shows a short line and moves the full wording into the tool tip. The other
// case clears the tip, so that it does not repeat the visible text after a switch.
void RecipeEggSourceWidget::applyNoteText()
{
    const QString longNote = tr("Workability recommendation for the WEP portion only. Not applied automatically. "
                                "Not a shelf-life guarantee.");
    if (m_density == Compact) {
        m_wepNoteLabel->setText(tr("WEP water advice only — not auto-applied."));
        m_wepNoteLabel->setToolTip(longNote);
    } else {
        m_wepNoteLabel->setText(longNote);
        m_wepNoteLabel->setToolTip(QString());
    }
}

void RecipeEggSourceWidget::applyThemeStyles()
{
    m_issueLabel->setStyleSheet(QStringLiteral("color: %1;").arg(StyleManager::cautionColor().name()));
    // The ID selector confines the border to the banner; a bare rule would also put it around the
    // labels and buttons inside.
    m_reviewBanner->setStyleSheet(QStringLiteral("#eggSourceReviewBanner { border: 1px solid %1; border-radius: 4px; "
                                                 "background-color: transparent;}"
                                                 "#eggSourceReviewBanner QLabel { color: %2; }")
                                      .arg(StyleManager::primaryColor().name(), StyleManager::textColor().name()));
    m_modeCombo->setStyleSheet(StyleManager::comboBoxStyleSheet());
    m_eggsSpin->setStyleSheet(StyleManager::spinBoxStyleSheet());
    m_extraWaterSpin->setStyleSheet(StyleManager::spinBoxStyleSheet());
}

void RecipeEggSourceWidget::setEvaluation(const EggSourceEditorState &evaluation)
{
    // An evaluation that arrives while the display is being written is dropped, not queued. This
    // keeps a receiver that answers a signal at once from starting a nested refresh.
    if (m_updating)
        return;
    m_evaluation = evaluation;
    refreshDisplay();
}

void RecipeEggSourceWidget::setEditingLocked(bool locked)
{
    m_editingLocked = locked;
    updateEnablement();
}

void RecipeEggSourceWidget::setDensity(int density)
{
    if (density == m_density)
        return;
    m_density = density;
    // With a base spacing of 8 the compact layout uses 6 and the other one 8; with a base of 3 the
    // lower limits apply and give 2 and 4.
    m_layout->setSpacing(m_density == Compact ? std::max(2, UiScale::spacing() - 2) : std::max(4, UiScale::spacing()));
    // Closes the details through the toggle, so its handler hides the panel and turns the arrow.
    // Leaving the compact layout does not open them again.
    if (m_density == Compact)
        m_detailsToggle->setChecked(false);
    // The note's wording depends on the density, not only on the language.
    applyNoteText();
    relayout();
}

void RecipeEggSourceWidget::setEggsPerKgValue(double eggsPerKg)
{
    // The earlier state is restored instead of simply clearing the flag, so a call made during a
    // refresh does not end that refresh's protection.
    const bool wasUpdating = m_updating;
    m_updating = true;
    // Changes only the control. m_evaluation keeps its old number, and the next refreshDisplay()
    // writes that one back unless a new evaluation has come in.
    m_eggsSpin->setValue(shownValue(eggsPerKg));
    m_updating = wasUpdating;
}

void RecipeEggSourceWidget::setExtraWaterValue(double mlPerKg)
{
    const bool wasUpdating = m_updating;
    m_updating = true;
    m_extraWaterSpin->setValue(shownValue(mlPerKg));
    m_updating = wasUpdating;
}

double RecipeEggSourceWidget::eggsPerKg() const
{
    // As keyboard tracking is off, this is the last committed value, not text still being typed.
    return m_eggsSpin->value();
}

QSize RecipeEggSourceWidget::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QWidget::sizeHint();
}

// Reports no minimum width, so the column may become as narrow as it likes, but the layout's real
// minimum height.
QSize RecipeEggSourceWidget::minimumSizeHint() const
{
    if (!layout())
        return QSize(0, QWidget::minimumSizeHint().height());
    return QSize(0, layout()->totalMinimumSize().height());
}

void RecipeEggSourceWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the width decides how the labels wrap. Skipping pure height changes also stops the
    // resize that relayout() itself can cause from calling it again.
    if (event->size().width() != event->oldSize().width())
        relayout();
}

void RecipeEggSourceWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Draws the whole display from m_evaluation. m_updating is raised for the entire run and lowered
// on the last line, so an early return added in between would leave it raised and block later
// evaluations.
void RecipeEggSourceWidget::refreshDisplay()
{
    if (m_updating)
        return;
    m_updating = true;
    const EggSourceEditorState &state = m_evaluation;
    const EggSystemState &eggs = state.eggSystem;
    const EggSourceMode mode = state.effectiveMode;

    const int modeIndex = m_modeCombo->findData(int(mode));
    // A mode that is not in the list leaves the selection as it was.
    if (modeIndex >= 0)
        m_modeCombo->setCurrentIndex(modeIndex);
    // The comparison is false for NaN as well, so such a value shows as 0.
    m_eggsSpin->setValue(state.eggsPerKg > 0.0 ? state.eggsPerKg : 0.0);
    m_extraWaterSpin->setValue(state.extraWaterMlPerKg > 0.0 ? state.extraWaterMlPerKg : 0.0);

    const double wepGrams = eggs.wholeEggPowderG;
    const double compoundGrams = eggs.eggCompoundG;
    const double wepEquivalents = state.wholeEggPowderEquivalents;
    const double compoundEquivalents = state.eggCompoundEquivalents;
    const bool dryEggPresent = state.hasDryEgg;
    // Mixed belongs to both groups, so it shows the fresh egg rows and the powder rows.
    const bool freshMode = mode == EggSourceMode::FreshEggs || mode == EggSourceMode::Mixed;
    const bool powderMode = mode == EggSourceMode::WholeEggPowder || mode == EggSourceMode::Mixed;

    // Eggs that are present keep their row even if the mode does not expect them. With 3 eggs in
    // powder mode the user can still see the value and set it to zero.
    const bool showFresh = freshMode || state.eggsPerKg > kPresent;
    setRowVisible(m_eggsLabel, showFresh);
    setRowVisible(m_eggsSpin, showFresh);

    if (wepGrams > kPresent) {
        // The names are listed only from two powder lines on. The line break belongs to `names`,
        // so a single line leaves no empty row at the end.
        const QString names = state.wholeEggPowderLines.size() >= 2
                                  ? QStringLiteral("\n") + state.wholeEggPowderLines.join(QStringLiteral(", "))
                                  : QString();
        // The three values go in with one arg() call, so a "%1" inside an ingredient name is not
        // taken for a placeholder.
        m_wepValueLabel->setText(keepUnitsWhole(
            tr("%1 g/kg\n%2 egg equivalents%3").arg(oneDecimal(wepGrams), oneDecimal(wepEquivalents), names)));
        m_wepValueLabel->setAccessibleName(tr("Whole egg powder, %1 grams per kilogram, equivalent to %2 eggs")
                                               .arg(oneDecimal(wepGrams), oneDecimal(wepEquivalents)));
        setRowVisible(m_wepHeading, true);
        setRowVisible(m_wepValueLabel, true);
    } else if (powderMode || dryEggPresent) {
        // Said openly when the mode calls for powder or another dry egg product is present; in the
        // remaining case the heading and value are hidden.
        m_wepValueLabel->setText(tr("None present"));
        m_wepValueLabel->setAccessibleName(tr("Whole egg powder, none present"));
        setRowVisible(m_wepHeading, true);
        setRowVisible(m_wepValueLabel, true);
    } else {
        setRowVisible(m_wepHeading, false);
        setRowVisible(m_wepValueLabel, false);
    }

    if (compoundGrams > kPresent) {
        m_compoundLabel->setText(keepUnitsWhole(tr("Egg Compound: %1 g/kg\n%2 compound equivalent")
                                                    .arg(oneDecimal(compoundGrams), oneDecimal(compoundEquivalents))));
        setRowVisible(m_compoundLabel, true);
    } else {
        m_compoundLabel->clear();
        setRowVisible(m_compoundLabel, false);
    }
    if (eggs.albuminG > kPresent) {
        // Albumin is shown by weight only, without an egg equivalent as the powder and the
        // compound have.
        m_albuminLabel->setText(
            keepUnitsWhole(tr("Albumin: %1 g/kg\nStructural support only").arg(oneDecimal(eggs.albuminG))));
        setRowVisible(m_albuminLabel, true);
    } else {
        m_albuminLabel->clear();
        setRowVisible(m_albuminLabel, false);
    }

    m_recommendedWaterLabel->setText(
        keepUnitsWhole(tr("Recommended for WEP: %1 ml/kg").arg(oneDecimal(state.recommendedWaterMl))));
    m_recommendedWaterLabel->setAccessibleName(
        tr("Recommended reconstitution water, %1 millilitres per kilogram").arg(oneDecimal(state.recommendedWaterMl)));
    m_currentWaterLabel->setText(
        keepUnitsWhole(tr("Current extra water: %1 ml/kg").arg(noDecimals(state.extraWaterMlPerKg))));
    m_remainingWaterLabel->setText(
        keepUnitsWhole(tr("Remaining recommendation: %1 ml/kg").arg(oneDecimal(state.remainingWaterMl))));

    // The first condition that holds decides the wording, so a met recommendation comes before an
    // exceeded one. The last text is for a button that updateEnablement() leaves disabled, because
    // canApplyRemainingWater is false there.
    if (state.recommendationMet) {
        m_applyWaterButton->setText(tr("Recommendation met"));
    } else if (state.aboveRecommendation) {
        m_applyWaterButton->setText(tr("Manual extra water exceeds the recommendation by %1 ml/kg")
                                        .arg(noDecimals(state.excessWaterMl)));
    } else if (state.canApplyRemainingWater) {
        m_applyWaterButton->setText(tr("Add remaining %1 ml/kg").arg(noDecimals(state.remainingWaterMl)));
    } else {
        m_applyWaterButton->setText(tr("Apply remaining water"));
    }

    // The water rows and the apply button appear and disappear together. Without powder and
    // without a recommendation, extra water shows only in its own spin box and in the details.
    const bool showWater = state.recommendedWaterMl > kPresent || wepGrams > kPresent;
    for (QWidget *widget : {static_cast<QWidget *>(m_waterHeading), static_cast<QWidget *>(m_recommendedWaterLabel),
                            static_cast<QWidget *>(m_currentWaterLabel), static_cast<QWidget *>(m_remainingWaterLabel),
                            static_cast<QWidget *>(m_wepNoteLabel), static_cast<QWidget *>(m_applyWaterButton)})
        setRowVisible(widget, showWater);

    // All three conditions must hold: a review is due, the user has not picked a mode, and the
    // inferred mode is Mixed. Once a mode counts as explicitly selected, the banner disappears.
    const bool showBanner =
        state.needsReview && !state.explicitlySelected && state.inferredMode == EggSourceMode::Mixed;
    if (showBanner) {
        m_reviewBody->setText(keepUnitsWhole(tr("This legacy recipe contains both fresh eggs and a whole-egg replacement. QVN "
                                 "classified it as Mixed. Review the values and confirm the egg source.\n"
                                 "Fresh eggs: %1 /kg\nWEP: %2 g/kg\nEgg Compound: %3 g/kg\nExtra water: %4 ml/kg\n"
                                 "Inferred mode: Mixed")
                                  .arg(oneDecimal(state.eggsPerKg), oneDecimal(wepGrams), oneDecimal(compoundGrams),
                                       noDecimals(state.extraWaterMlPerKg))));
    }
    setRowVisible(m_reviewBanner, showBanner);

    QStringList messages;
    for (const EggSourceIssue issue : state.issues)
        messages << eggSourceIssueText(issue);
    if (!messages.isEmpty()) {
        m_issueLabel->setText(messages.join(QLatin1Char('\n')));
        // Joined with spaces for screen readers, where the visible text uses one line per issue.
        m_issueLabel->setAccessibleName(
            tr("Source does not match recipe contents. %1").arg(messages.join(QLatin1Char(' '))));
    }
    setRowVisible(m_issueLabel, !messages.isEmpty());

    const auto hasIssue = [&state](EggSourceIssue issue) { return state.issues.contains(issue); };
    const bool actionsAllowed = !m_editingLocked && !state.readOnly;
    // Switching to Mixed settles both conflicts between the mode and the contents: dry replacement
    // in fresh mode and fresh eggs in powder mode.
    const bool showToMixed = actionsAllowed
                             && (hasIssue(EggSourceIssue::FreshModeWithDryReplacement)
                                 || hasIssue(EggSourceIssue::PowderModeWithFreshEggs));
    // Fresh eggs in powder mode can be settled in two ways, so this button then appears next to
    // the one for Mixed.
    const bool showEggsToZero = actionsAllowed && hasIssue(EggSourceIssue::PowderModeWithFreshEggs);
    // Here a replacement ingredient is missing, which no change of value in this panel can supply,
    // so the user is led to the ingredients instead.
    const bool showFocus = actionsAllowed
                           && (hasIssue(EggSourceIssue::PowderModeWithoutReplacement)
                               || hasIssue(EggSourceIssue::MixedWithoutReplacement));
    setRowVisible(m_changeToMixedButton, showToMixed);
    setRowVisible(m_setEggsToZeroButton, showEggsToZero);
    setRowVisible(m_focusIngredientsButton, showFocus);
    setRowVisible(m_changeToFreshButton, false);
    setRowVisible(m_changeToPowderButton, false);
    // The container follows its buttons: it shows as soon as one of them does.
    setRowVisible(m_actionRow, showToMixed || showEggsToZero || showFocus);

    QString details = tr("Fresh eggs: %1 eggs\n%2 ml workable liquid\n%3 ml true water\n%4 g solids\n")
                          .arg(oneDecimal(eggs.freshEggCount), oneDecimal(eggs.workableLiquidMl),
                               oneDecimal(eggs.trueWaterMl), oneDecimal(eggs.totalEggSolidsG));
    details += tr("\nWhole egg powder:\n%1 g\n%2 egg equivalents\n%3 ml recommended water\n")
                   .arg(oneDecimal(wepGrams), oneDecimal(wepEquivalents), oneDecimal(state.recommendedWaterMl));
    // The compound block is left out when there is none, while the fresh egg and powder blocks are
    // listed even at zero.
    if (compoundGrams > kPresent)
        details += tr("\nEgg Compound: %1 g (%2 eq)\n").arg(oneDecimal(compoundGrams), oneDecimal(compoundEquivalents));
    details += tr("\nManual extra water: %1 ml/kg\nWorkability uses full fresh egg liquid.\nMoisture uses true egg "
                  "water.\nRecommended WEP water is advisory until applied.")
                   .arg(noDecimals(state.extraWaterMlPerKg));
    m_detailsLabel->setText(keepUnitsWhole(details));

    // Reads the value back from the spin box, so the spoken name matches what is shown after
    // clamping and rounding.
    m_eggsSpin->setAccessibleName(tr("Fresh eggs, %1 eggs per kilogram").arg(oneDecimal(m_eggsSpin->value())));

    updateEnablement();
    relayout();
    m_updating = false;
}

void RecipeEggSourceWidget::updateEnablement()
{
    const EggSourceEditorState &state = m_evaluation;
    // Input needs three things at once: no lock from outside, no read-only state and a valid
    // evaluation.
    const bool editable = !m_editingLocked && !state.readOnly && state.valid;
    const bool freshMode =
        state.effectiveMode == EggSourceMode::FreshEggs || state.effectiveMode == EggSourceMode::Mixed;
    for (QWidget *widget : {static_cast<QWidget *>(m_modeCombo), static_cast<QWidget *>(m_extraWaterSpin),
                            static_cast<QWidget *>(m_confirmMixedButton),
                            static_cast<QWidget *>(m_changeToMixedButton),
                            static_cast<QWidget *>(m_changeToFreshButton),
                            static_cast<QWidget *>(m_changeToPowderButton),
                            static_cast<QWidget *>(m_setEggsToZeroButton)})
        widget->setEnabled(editable);
    // The condition on mode and eggs matches the one that shows the row in refreshDisplay(), so a
    // leftover egg count in powder mode can be edited. Change both together.
    m_eggsSpin->setEnabled(editable && (freshMode || state.eggsPerKg > kPresent));
    m_applyWaterButton->setEnabled(editable && state.canApplyRemainingWater);
    m_eggsLabel->setEnabled(true);
    // These two buttons only ask to focus the ingredients and change nothing, so they stay usable
    // while editing is locked.
    m_reviewIngredientsButton->setEnabled(true);
    m_focusIngredientsButton->setEnabled(true);
}

// Sets the minimum height to what the wrapped texts need at the current width. It must run after
// each change to texts, visibility, spacing or width.
void RecipeEggSourceWidget::relayout()
{
    if (!m_layout)
        return;
    // Drops the layout's cached sizes, so the measurements below see the current texts.
    m_layout->invalidate();
    // Wrapped texts need more lines when the panel is narrow; the plain
    // minimum would squeeze them and clip their first and last lines.
    int height = m_layout->totalMinimumSize().height();
    // Before the widget has a width, only the plain minimum is available. If that minimum is 300
    // but the texts need 420 at the present width, 420 is used.
    if (width() > 0 && m_layout->hasHeightForWidth())
        height = std::max(height, m_layout->totalHeightForWidth(width()));
    // Set only on a real change, since each new minimum triggers another round of layout.
    if (minimumHeight() != height)
        setMinimumHeight(height);
    if (minimumWidth() != 0)
        setMinimumWidth(0);
    updateGeometry();
    // Tells the layout that holds the parent as well, because the parent's own size needs change
    // with this panel's height.
    if (parentWidget())
        parentWidget()->updateGeometry();
}
