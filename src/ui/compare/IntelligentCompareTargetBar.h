#pragma once

#include "compare/IntelligentCompare.h"

#include <QWidget>

/**
 * The painted A/B bar of one compared property: the track, the target range
 * and preferred mark (in target mode), both recipe markers (shifted apart
 * when they overlap), off-scale chevrons and a small legend. It paints the
 * geometry it is given and computes nothing.
 */
class IntelligentCompareTargetBar : public QWidget
{
    Q_OBJECT

public:
    explicit IntelligentCompareTargetBar(QWidget *parent = nullptr);

    void setBarGeometry(const IntelligentCompareBarGeometry &geometry);
    /** Without target mode the range and the preferred mark are not drawn. */
    void setTargetMode(bool targetMode);
    /**
     * `text` is also the accessible description and the tool tip; the name says
     * which property (`propertyLabel`) the bar draws, as every row has one.
     */
    void setDescription(const QString &propertyLabel, const QString &text);

    const IntelligentCompareBarGeometry &barGeometry() const { return m_geometry; }
    bool targetMode() const { return m_targetMode; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IntelligentCompareBarGeometry m_geometry;
    bool m_targetMode = true;
    QString m_description;
};
