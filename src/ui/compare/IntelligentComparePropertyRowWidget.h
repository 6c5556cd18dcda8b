#pragma once

#include "compare/IntelligentCompare.h"

#include <QFrame>

class IntelligentCompareTargetBar;
class QGridLayout;
class QLabel;

/**
 * One compared property of the intelligent panel: title with importance, the
 * classification sentence, both values with their coverage and the
 * difference (one line, or three below 520 px), the A/B bar, target and data
 * notes, and five evidence buttons. Recipe names are shown as plain text.
 */
class IntelligentComparePropertyRowWidget : public QFrame
{
    Q_OBJECT

public:
    explicit IntelligentComparePropertyRowWidget(QWidget *parent = nullptr);

    void setRow(const IntelligentComparePropertyComparison &row, const QString &recipeAName,
                const QString &recipeBName, bool hasSharedProfile, bool compact);

    bool isCompact() const { return m_compact; }
    QString valueText() const;
    IntelligentCompareTargetBar *bar() const { return m_bar; }

    /** "Coverage N% · Complete", "Coverage N% · Partial" or "Coverage unavailable". */
    static QString sideCoverageText(const IntelligentCompareRecipeValue &side);
    /** "+0" for 0 and above, the bare number below, 8 significant digits; "—" without a delta. */
    static QString deltaText(const std::optional<double> &delta);

signals:
    void evidenceRequested(const QString &propertyId, const QString &sectionId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateValueLine(bool compact);
    void rebuildEvidenceButtons();

    QString m_propertyId;
    QString m_recipeAName;
    QString m_recipeBName;
    bool m_hasSharedProfile = false;
    bool m_compact = false;
    QLabel *m_title = nullptr;
    QLabel *m_classification = nullptr;
    QLabel *m_values = nullptr;
    IntelligentCompareTargetBar *m_bar = nullptr;
    QLabel *m_details = nullptr;
    QGridLayout *m_buttons = nullptr;
};
