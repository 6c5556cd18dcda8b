#pragma once

#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;

/**
 * Why one recipe property has its value: a heading and one scrollable text of
 * titled sections (current result, main contributors, limits, other
 * influences, mechanisms, interpretation, attribution, confidence). Internal
 * vocabulary is kept out of the text. GUI thread only.
 */
class MetricExplanationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MetricExplanationDialog(QWidget *parent = nullptr);
    ~MetricExplanationDialog() override;

    /** Fills heading and body from `explanation`; keeps a copy for a language change. */
    void setExplanation(const MetricExplanationResult &explanation);

    /** "Why is Binding 62.5?", or the label alone without a value. */
    static QString headingText(const MetricExplanationResult &explanation);
    /** The sections joined with blank lines; empty when no section has content. */
    static QString bodyText(const MetricExplanationResult &explanation);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    MetricExplanationResult m_explanation;
    QLabel *m_heading = nullptr;
    QLabel *m_body = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
