#pragma once

#include <QFrame>
#include <QPointer>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

/**
 * Titled card with an icon, an optional summary, a scrolling content area and
 * an optional footer. In fit-to-content mode the card grows to its content
 * instead of scrolling. Styled by the theme as "insightCard"; spacings follow
 * the UI scale.
 */
class ScrollableInsightCard : public QFrame
{
    Q_OBJECT

public:
    explicit ScrollableInsightCard(QWidget *parent = nullptr);

    /** Shows `title` in bold. */
    void setTitle(const QString &title);
    /** Resource path of the card's icon, tinted in the window-text colour; empty hides it. */
    void setIconName(const QString &iconName);
    /** Sets the property "insightsCardId" and re-applies the card style. */
    void setCardId(const QString &id);
    /**
     * Hosts `widget` in the scroll area (the card takes it as a child). Widgets
     * hosted before are removed and un-parented, not deleted. Nothing for null.
     */
    void setContentWidget(QWidget *widget);
    /** Grows to fit the content instead of scrolling, or scrolls again. */
    void setFitToContent(bool fit);
    /** Scrolls both bars back to 0. */
    void scrollToTop();

    /** The inner scroll area. */
    QScrollArea *scrollArea() const { return m_scrollArea; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyCardStyle(bool repolish);
    void refreshIcon();
    void recomputeFit();

    bool m_styleGuard = false;
    bool m_fitGuard = false;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_headerLayout = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_headerNoteLabel = nullptr;
    QWidget *m_summaryWidget = nullptr;
    QVBoxLayout *m_summaryLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_contentWidget = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QWidget *m_footerWidget = nullptr;
    QVBoxLayout *m_footerLayout = nullptr;
    QPointer<QWidget> m_hostedWidget;
    QString m_iconName;
    bool m_fitToContent = false;
};
