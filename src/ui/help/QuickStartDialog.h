#pragma once

#include "support/QuickStartGuide.h"

#include <QDialog>

class QScrollArea;

/**
 * The quick-start guide: an introduction, one card per step and a closing
 * note. A step's button asks the main window to open its area
 * (`stepActionRequested`); the dialog stays open.
 */
class QuickStartDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QuickStartDialog(QWidget *parent, const QuickStartGuide &guide = quickStartGuide());
    ~QuickStartDialog() override;

    /** Replaces the guide shown and rebuilds the cards. */
    void setGuide(const QuickStartGuide &guide);

signals:
    /** A step's button was clicked: `stepId` is the step's id. */
    void stepActionRequested(const QString &stepId);

private:
    /** Replaces the scroll area's content by one built from the guide; the old content is deleted. */
    void rebuildSteps();

    QuickStartGuide m_guide;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
};
