#pragma once

#include "compare/IntelligentCompare.h"

#include <QFrame>

class IntelligentCompareTargetBar;
class QGridLayout;
class QLabel;
class QPushButton;

/**
 * One compared property of the intelligent panel: title with importance, the
 * classification sentence, both values with their coverage and the
 * difference (one line, or three below 520 px), the A/B bar, target and data
 * notes, and five evidence buttons. Recipe names are shown as plain text.
 *
 * A comparison lists dozens of rows and most are never scrolled to, so a row
 * makes its buttons only when it is first painted, takes the keyboard focus or
 * is asked for them, or at once while an assistive technology is active. Until
 * then the panel's hidden gauges (makeEvidenceGauges) measure the room they
 * will take, so the row is laid out the same either way.
 */
class IntelligentComparePropertyRowWidget : public QFrame
{
    Q_OBJECT

public:
    /**
     * `gauges` (not owned, kept by the caller while the row lives): the five buttons of
     * makeEvidenceGauges; without them the row makes its own buttons at once.
     */
    explicit IntelligentComparePropertyRowWidget(QWidget *parent = nullptr,
                                                 const QList<QPushButton *> *gauges = nullptr);

    /** Fills the row; called again, it shows the new property as a row made for it would. */
    void setRow(const IntelligentComparePropertyComparison &row, const QString &recipeAName,
                const QString &recipeBName, bool hasSharedProfile, bool compact);

    bool isCompact() const { return m_compact; }
    QString valueText() const;
    IntelligentCompareTargetBar *bar() const { return m_bar; }
    /** The five evidence buttons in their order ("Explain A" first), made now if they were not yet. */
    QList<QPushButton *> evidenceButtons();
    /** Whether the row has made its evidence buttons. */
    bool hasEvidenceButtons() const { return !m_evidenceButtons.isEmpty(); }

    /**
     * Five hidden buttons under `parent` (owned by it), one per evidence button, that
     * measure the rows' buttons before they exist; they must share the rows' style, so
     * `parent` is the widget the rows are placed in.
     */
    static QList<QPushButton *> makeEvidenceGauges(QWidget *parent);
    /** Gives the gauges the texts of the current language. */
    static void retranslateEvidenceGauges(const QList<QPushButton *> &gauges);

    /** "Coverage N% · Complete", "Coverage N% · Partial" or "Coverage unavailable". */
    static QString sideCoverageText(const IntelligentCompareRecipeValue &side);
    /** "+0" for 0 and above, the bare number below, 8 significant digits; "—" without a delta. */
    static QString deltaText(const std::optional<double> &delta);

signals:
    void evidenceRequested(const QString &propertyId, const QString &sectionId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateValueLine(bool compact);
    void makeEvidenceButtons();
    void focusArrived(Qt::FocusReason reason);

    QString m_propertyId;
    QString m_recipeAName;
    QString m_recipeBName;
    bool m_hasSharedProfile = false;
    bool m_compact = false;
    QLabel *m_title = nullptr;
    QLabel *m_classification = nullptr;
    QLabel *m_values = nullptr;
    Qt::TextInteractionFlags m_plainValueFlags;
    IntelligentCompareTargetBar *m_bar = nullptr;
    QLabel *m_details = nullptr;
    QGridLayout *m_buttons = nullptr;
    QList<QPushButton *> m_evidenceButtons;
};
