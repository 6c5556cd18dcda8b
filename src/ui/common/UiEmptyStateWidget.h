#pragma once

#include "ui/common/UiEmptyStateContent.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

/**
 * Placeholder for an empty list or panel: a title, a description and up to two
 * compact buttons, side by side where both fit the width, else one above the
 * other. Styled through object names and the "role" property. A new widget
 * holds the default content and is hidden.
 */
class UiEmptyStateWidget : public QWidget
{
    Q_OBJECT

public:
    /** A hidden placeholder with the default content. */
    explicit UiEmptyStateWidget(QWidget *parent = nullptr);

    /**
     * Shows `content`: empty texts hide their label or button, and the widget
     * itself is shown when there is a title, a description or a visible primary
     * action, hidden otherwise.
     */
    void setContent(const UiEmptyStateContent &content);

    /** Applies the default content and hides the widget. */
    void clear();

signals:
    void primaryActionClicked();
    void secondaryActionClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    /** A new style sheet or font changes what the buttons need. */
    void changeEvent(QEvent *event) override;

private:
    /** Text heights and the buttons' direction for the current width. */
    void fitToWidth();

    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
    QPushButton *m_primary = nullptr;
    QPushButton *m_secondary = nullptr;
    QBoxLayout *m_buttons = nullptr;
};
