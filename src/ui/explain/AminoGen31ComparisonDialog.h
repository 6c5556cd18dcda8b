#pragma once

#include "analysis/results/AminoLimitingResult.h"
#include "analysis/amino/gen31/AminoGen31DisplayDiagnostic.h"

#include <QDialog>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
struct Recipe;

/**
 * The current limiting-amino result, which the scores use, beside the
 * experimental relative-balance diagnostic, which nothing else uses: why the
 * two may differ, and the diagnostic's methodology and group details behind a
 * "Show details" toggle. Read-only. GUI thread only.
 */
class AminoGen31ComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AminoGen31ComparisonDialog(QWidget *parent = nullptr);
    ~AminoGen31ComparisonDialog() override;

    /** Copies the recipe's name and both results, then fills the window. */
    void setComparison(const Recipe &recipe, const AminoLimitingResult &current,
                       const AminoGen31::DisplayDiagnostic &diagnostic);

    /** Fills the subtitle and the four section bodies from the copies. */
    void refreshContent();

    /**
     * The opening size for a primary screen with `available` pixels: 55 % of
     * the width within 480..720 and 70 % of the height within 420..640;
     * 720 × 640 for an invalid size (no screen).
     */
    static QSize initialSizeFor(const QSize &available);

    /** Shows the comparison modally on `parent`; returns when the dialog is closed. */
    static void showComparison(QWidget *parent, const Recipe &recipe, const AminoLimitingResult &current,
                               const AminoGen31::DisplayDiagnostic &diagnostic);

public slots:
    /** Shows the advanced details while `expanded` and relabels the toggle. */
    void onDetailsToggled(bool expanded);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Section
    {
        QFrame *frame = nullptr;
        QLabel *heading = nullptr;
        QLabel *body = nullptr;
    };

    Section makeSection(const QString &objectName);
    void retranslateUi();

    QString m_recipeName;
    AminoLimitingResult m_current;
    AminoGen31::DisplayDiagnostic m_diagnostic;

    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_disclaimer = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    Section m_production;
    Section m_experimental;
    Section m_difference;
    Section m_details;
    QToolButton *m_detailsToggle = nullptr;
    QPushButton *m_closeButton = nullptr;
};
