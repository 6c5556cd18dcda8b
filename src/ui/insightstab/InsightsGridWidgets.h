/*
 * Two plain aggregates link the code that builds the insights card grid once with the refreshes
 * that later fill it, so a refresh reaches a widget by member and not by a search for its object
 * name. The first holds raw pointers that own nothing, so dropping the struct deletes no widget.
 * The second holds long texts that a details button reads through a pointer at the moment of the
 * click, which lets a refresh replace a string without touching the button or its connection.
 * InsightsTab keeps the widgets in `m_grid` and tests optional ones for null before connecting
 * them.
 */
#pragma once

#include <QList>
#include <QString>

// Forward declarations are enough here because the structs store pointers, and a QList of pointers
// does not need the complete type either. A source that calls a method on one of these widgets has
// to include that widget's own header.
class CurrentPageStackedWidget;
class HookbaitAnalysisV2Section;
class BoilieWafterCandidateSection;
class InsightScoreBar;
class MetricEvidenceCompactAffordance;
class MetricStatusIndicator;
class OptimizationProgressButton;
class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;
class QWidget;
class RecipeCharacterDetailsWidget;
class RecipeScoreContextWidget;

/**
 * Every widget of the insights card grid that the refresh fills, shows or
 * hides. Built once by `InsightsTab::buildInsightsGrid`; owned by their Qt
 * parents below the grid host. A pointer is null until the grid made it.
 */
struct InsightsGridWidgets
{
    // Frame of the grid
    QVBoxLayout *gridRootLayout = nullptr;
    // A QBoxLayout can change its direction while it is in use, so the same columns can stand side
    // by side or stacked without being reparented or rebuilt.
    QBoxLayout *columnsRow = nullptr;
    QWidget *mainColumn = nullptr;
    QWidget *sidebarColumn = nullptr;
    QBoxLayout *mainColumnsLayout = nullptr;
    QWidget *mainColumnsInner = nullptr;
    QBoxLayout *innerColumnsLayout = nullptr;
    QWidget *scoreColumn = nullptr;
    QWidget *compositionColumn = nullptr;
    QWidget *structureColumn = nullptr;
    QWidget *fullWidthSection = nullptr;
    QVBoxLayout *fullWidthLayout = nullptr;

    // Recipe Quality Score
    QFrame *qualityCard = nullptr;
    // The help panel of InsightsTab speaks of a Recipe Quality Index for boilies and of
    // Performance for popups and wafters, so a heading fixed at build time would not suit both.
    QLabel *qualityCardTitle = nullptr;
    QLabel *qualityScoreLabel = nullptr;
    QLabel *qualityBandLabel = nullptr;
    MetricStatusIndicator *qualityIndicator = nullptr;
    QLabel *popupClassLabel = nullptr;
    RecipeScoreContextWidget *scoreContextWidget = nullptr;
    QLabel *goalResultCaptionLabel = nullptr;
    QLabel *goalResultValueLabel = nullptr;
    QLabel *goalResultNoteLabel = nullptr;
    QProgressBar *qualityProgressBar = nullptr;
    QLabel *scoreDescriptionLabel = nullptr;
    QLabel *dataConfidenceTitleLabel = nullptr;
    MetricStatusIndicator *dataConfidenceIndicator = nullptr;
    QLabel *dataConfidenceValueLabel = nullptr;
    QLabel *dataConfidenceNoteLabel = nullptr;
    // Unlike `shelfLifeDetailsButton` and its like, this button has no string of the same name in
    // InsightsCardDetails.
    QPushButton *dataConfidenceDetailsButton = nullptr;
    // InsightsTab connects the click to its optimizer run once, in its constructor, after a null
    // check. A button made later than that would need its own connection.
    OptimizationProgressButton *optimizeButton = nullptr;

    // Behaviour Profile / Bait Physics
    CurrentPageStackedWidget *behaviourPhysicsStack = nullptr;
    QFrame *behaviourProfileCard = nullptr;
    // The lists start empty, not null: a loop over one before the grid is built does nothing,
    // where a single pointer needs a check.
    QList<QLabel *> behaviourChipValueLabels;
    QList<QFrame *> behaviourChips;
    QLabel *attractionReleaseTitle = nullptr;
    QList<QLabel *> releaseTimelineLabels;
    QList<QProgressBar *> releaseTimelineBars;
    QFrame *baitPhysicsCard = nullptr;
    QWidget *baitPhysicsBody = nullptr;
    // Moving the slider redraws only the physics preview and asks the workbench for nothing. The
    // same preview is also redrawn after a recipe list change and after a display state.
    QSlider *soakHoursSlider = nullptr;
    QLabel *soakHoursLabel = nullptr;
    QLabel *liftLabel = nullptr;
    QLabel *densityLabel = nullptr;
    QLabel *balanceLabel = nullptr;
    QProgressBar *liftBar = nullptr;
    QProgressBar *densityBar = nullptr;
    QProgressBar *balanceBar = nullptr;
    MetricEvidenceCompactAffordance *liftEvidence = nullptr;
    MetricEvidenceCompactAffordance *densityEvidence = nullptr;

    // Score column text cards
    QFrame *finishedBaitCard = nullptr;
    QLabel *finishedBaitBody = nullptr;
    QFrame *shelfLifeCard = nullptr;
    QLabel *shelfLifeBody = nullptr;
    // Clicking shows the text of the matching member in InsightsCardDetails as it is at that
    // moment, so the string has to be set by the refresh, not handed to the button.
    QPushButton *shelfLifeDetailsButton = nullptr;
    QFrame *costDriversCard = nullptr;
    QLabel *costDriversBody = nullptr;
    QFrame *detectedBaitProfileCard = nullptr;
    QLabel *detectedBaitProfileContent = nullptr;
    QPushButton *detectedBaitProfileDetailsButton = nullptr;
    /** Where the reference-profile panel goes (its widget comes with the reference-profile dialogs). */
    QWidget *referenceProfilePanelHost = nullptr;
    QFrame *limitingFactorsCard = nullptr;
    QLabel *limitingFactorsContent = nullptr;
    QFrame *whyThisScoreCard = nullptr;
    QLabel *whyThisScoreContent = nullptr;
    QPushButton *whyThisScoreDetailsButton = nullptr;

    // Composition column
    QFrame *compositionCard = nullptr;
    QToolButton *compositionHelpButton = nullptr;
    InsightScoreBar *bindingBar = nullptr;
    // InsightsTab::eventFilter refits this label's height when its width changes.
    // `hardnessCaption` and `matrixInterpretationBody` get the same treatment, so replacing one of
    // the three widgets means updating that comparison or its text may be cut.
    QLabel *bindingCaption = nullptr;
    MetricStatusIndicator *bindingIndicator = nullptr;
    MetricEvidenceCompactAffordance *bindingEvidence = nullptr;
    InsightScoreBar *solubilityBar = nullptr;
    MetricStatusIndicator *solubilityIndicator = nullptr;
    MetricEvidenceCompactAffordance *solubilityEvidence = nullptr;
    // Some metrics have a host and others, such as binding and solubility, do not. Hiding a parent
    // in Qt hides what lies below it but leaves each child's own hidden flag alone, so an
    // indicator hidden by itself stays hidden when the host returns.
    QWidget *buoyancyHost = nullptr;
    InsightScoreBar *buoyancyBar = nullptr;
    MetricEvidenceCompactAffordance *buoyancyEvidence = nullptr;
    QWidget *digestibilityHost = nullptr;
    InsightScoreBar *digestibilityBar = nullptr;
    MetricStatusIndicator *digestibilityIndicator = nullptr;
    MetricEvidenceCompactAffordance *digestibilityEvidence = nullptr;
    InsightScoreBar *fatOilBar = nullptr;
    MetricStatusIndicator *fatOilIndicator = nullptr;
    MetricEvidenceCompactAffordance *fatOilEvidence = nullptr;

    QFrame *fishingPerformanceCard = nullptr;
    QLabel *carpAttractionHeading = nullptr;
    QLabel *carpAttractionScoreLabel = nullptr;
    QLabel *carpAttractionBandLabel = nullptr;
    MetricStatusIndicator *carpAttractionTrack = nullptr;
    QProgressBar *carpAttractionProgressBar = nullptr;
    InsightScoreBar *attractionStrengthBar = nullptr;
    InsightScoreBar *leakageSpeedBar = nullptr;
    InsightScoreBar *sessionLongevityBar = nullptr;
    InsightScoreBar *coldWaterSuitabilityBar = nullptr;
    InsightScoreBar *nutritionalSignalBar = nullptr;

    QFrame *ingredientContributionCard = nullptr;
    QLabel *ingredientContributionBody = nullptr;
    QPushButton *ingredientContributionDetailsButton = nullptr;
    QFrame *warningsCard = nullptr;
    QLabel *warningsBody = nullptr;
    QPushButton *warningsDetailsButton = nullptr;
    QFrame *recipeDnaCard = nullptr;
    QLabel *recipeDnaEmptyLabel = nullptr;
    QLabel *recipeDnaHeadline = nullptr;
    QList<InsightScoreBar *> recipeDnaBars;
    QVBoxLayout *recipeDnaLayout = nullptr;
    // InsightsTab scrolls to this widget and then activates or focuses it when a recipe's
    // character details are asked for from outside. Without it that request still selects the
    // recipe but stops there.
    RecipeCharacterDetailsWidget *characterDetailsWidget = nullptr;
    QFrame *attractionSystemCard = nullptr;
    QLabel *attractionSystemBody = nullptr;
    QPushButton *attractionSystemDetailsButton = nullptr;
    QFrame *conflictsCard = nullptr;
    QLabel *conflictsBody = nullptr;
    QFrame *interactionsCard = nullptr;
    QLabel *interactionsBody = nullptr;
    QPushButton *interactionsDetailsButton = nullptr;

    // Structure column
    QFrame *structureCard = nullptr;
    QToolButton *structureHelpButton = nullptr;
    QWidget *hardnessHost = nullptr;
    InsightScoreBar *hardnessBar = nullptr;
    QToolButton *hardnessHelpButton = nullptr;
    QLabel *hardnessCaption = nullptr;
    MetricStatusIndicator *hardnessIndicator = nullptr;
    MetricEvidenceCompactAffordance *hardnessEvidence = nullptr;
    QWidget *matrixOpennessHost = nullptr;
    InsightScoreBar *matrixOpennessBar = nullptr;
    MetricStatusIndicator *matrixOpennessIndicator = nullptr;
    QWidget *leakageHost = nullptr;
    InsightScoreBar *leakageBar = nullptr;
    MetricStatusIndicator *leakageIndicator = nullptr;
    MetricEvidenceCompactAffordance *leakageEvidence = nullptr;
    QWidget *stabilityHost = nullptr;
    InsightScoreBar *stabilityBar = nullptr;
    QFrame *matrixInterpretationCard = nullptr;
    QLabel *matrixInterpretationBody = nullptr;
    QPushButton *matrixInterpretationDetailsButton = nullptr;
    QFrame *nutritionalProfileCard = nullptr;
    QLabel *nutritionalProfileBody = nullptr;
    QPushButton *nutritionalProfileDetailsButton = nullptr;
    QFrame *behaviourInsightsCard = nullptr;
    QLabel *behaviourInsightsBody = nullptr;
    QPushButton *behaviourInsightsDetailsButton = nullptr;
    QFrame *structuralAnalysisCard = nullptr;
    QLabel *structuralAnalysisBody = nullptr;
    QPushButton *structuralAnalysisDetailsButton = nullptr;
    QFrame *functionalMixCard = nullptr;
    // Rows are spread over four lists, not kept as one list of row structs. An index means the
    // same row in each of them only while every row adds one entry to all four, in the same order.
    QList<QWidget *> functionalMixRows;
    QList<QLabel *> functionalMixNameLabels;
    QList<QProgressBar *> functionalMixBars;
    QList<QLabel *> functionalMixValueLabels;
    QVBoxLayout *functionalMixLayout = nullptr;
    QFrame *mixBalanceCard = nullptr;
    QLabel *mixBalanceBody = nullptr;
    QFrame *formulationBalanceCard = nullptr;
    QLabel *formulationBalanceBody = nullptr;
    QFrame *optimizationsCard = nullptr;
    QLabel *optimizationsBody = nullptr;
    QPushButton *optimizationsDetailsButton = nullptr;
    QFrame *functionalSystemsCard = nullptr;
    QLabel *functionalSystemsSummary = nullptr;
    QWidget *functionalSystemsGrid = nullptr;
    QGridLayout *functionalSystemsGridLayout = nullptr;
    QPushButton *functionalSystemsDetailsButton = nullptr;

    // Full-width section
    QFrame *optimizationRequirementsCard = nullptr;
    QLabel *optimizationRequirementsBody = nullptr;
    QLabel *optimizationRequirementsNote = nullptr;
    QFrame *suggestedImprovementsCard = nullptr;
    QLabel *suggestedImprovementsBody = nullptr;
    QFrame *limitingAminoCard = nullptr;
    QLabel *limitingAminoTopLabel = nullptr;
    QLabel *limitingAminoQualityLabel = nullptr;
    QList<QLabel *> limitingAminoNotes;
    QToolButton *limitingAminoDetailsToggle = nullptr;
    QLabel *limitingAminoDetailsCollapsed = nullptr;
    QLabel *limitingAminoDetailsExpanded = nullptr;
    QPushButton *aminoComparisonButton = nullptr;
    QFrame *freeAminoCard = nullptr;
    QLabel *freeAminoBody = nullptr;
    QList<QLabel *> freeAminoNotes;
    QFrame *improvementSuggestionsCard = nullptr;
    QLabel *improvementSuggestionsBody = nullptr;
    QLabel *improvementSuggestionsNote = nullptr;
    // Can stay null long after the rest of the grid exists: InsightsTab::applyDisplayState has it
    // made when a state first needs it, before the content is hidden for filling. Code that runs
    // outside that path has to check the pointer.
    HookbaitAnalysisV2Section *hookbaitSection = nullptr;
    // Its opt-in switch is wired straight to the workbench in the InsightsTab constructor, with no
    // slot of the tab in between.
    BoilieWafterCandidateSection *wafterCandidateSection = nullptr;
    QFrame *recipeExplanationCard = nullptr;
    QLabel *recipeExplanationBody = nullptr;
    QPushButton *recipeExplanationReportButton = nullptr;
    QFrame *performanceBreakdownCard = nullptr;
    QLabel *performanceBreakdownBody = nullptr;
    QPushButton *performanceBreakdownButton = nullptr;
    /** Opens the Recipe Quality explanation directly (no menu). */
    QToolButton *performanceBreakdownHelpButton = nullptr;
    /** "Analyze ingredient impact…" of the breakdown card. */
    QPushButton *analyzeImpactButton = nullptr;
    // Recipe Coach
    QFrame *coachCard = nullptr;
    QComboBox *coachFocusCombo = nullptr;
    QLabel *coachHintLabel = nullptr;
    QWidget *coachItemsHost = nullptr;
    QVBoxLayout *coachItemsLayout = nullptr;
    QPushButton *coachViewAllButton = nullptr;
    QWidget *coachMoreHost = nullptr;
    QVBoxLayout *coachMoreLayout = nullptr;
};

/** The details texts the card buttons read at click time; empty until a refresh sets them. */
struct InsightsCardDetails
{
    // A button connected through InsightsCardsFactory's `connectCardDetails` keeps the address of
    // its string, not a copy. The struct must therefore stay where it is for as long as the
    // buttons can be clicked, and a refresh must assign to the members. While a text is still
    // blank, a click opens nothing.
    QString shelfLife;
    QString detectedBaitProfile;
    QString whyThisScore;
    QString ingredientContribution;
    QString warnings;
    QString attractionSystem;
    QString interactions;
    QString matrixInterpretation;
    QString nutritionalProfile;
    QString behaviourInsights;
    QString structuralAnalysis;
    QString optimizations;
};
