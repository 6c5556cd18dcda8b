#pragma once

#include <QDialog>

class QLabel;
struct RecommendationMutationPlan;
struct RecipeSuggestedImprovementPresentation;

/**
 * The exact ingredient exchange of a suggestion, per kilogram of dry mix and
 * for the current recipe, before anything changes. The dialog only reports
 * the confirmation in `applyConfirmed`; texts in "GuidedRecipeImprovement".
 */
class GuidedImprovementPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GuidedImprovementPreviewDialog(QWidget *parent = nullptr);

    void setPreview(const RecipeSuggestedImprovementPresentation &presentation, const RecommendationMutationPlan &plan);
    /** "Apply Improvement" was pressed; false after every `setPreview`. */
    bool applyConfirmed() const { return m_applyConfirmed; }
    /** The text shown, for the recipes tab's log and tests. */
    QString bodyText() const;

private:
    QLabel *m_body = nullptr;
    bool m_applyConfirmed = false;
};

/** A gram amount: whole when within 1e-6 of a whole number, else one decimal. */
QString previewGramsText(double grams);
