#pragma once

#include "reference/ReferenceTargetBar.h"

#include <QString>
#include <QWidget>

/**
 * A small painted strip for one target of a reference profile: the track, the target
 * range as a band, the preferred value as a tick, the recipe's value as a dot and an
 * arrowhead when that value lies beyond the shown scale. A geometry that is not
 * available, or says missing data or not comparable, shows a dashed line only. The
 * bar computes nothing: every position arrives as a fraction of the track width.
 */
class ReferenceTargetBar : public QWidget
{
    Q_OBJECT

public:
    explicit ReferenceTargetBar(QWidget *parent = nullptr);

    /** Replaces the geometry whole and repaints. */
    void setBarGeometry(const ReferenceTargetBarGeometry &geometry);
    /** The row's display status (0..6); kept for readers, the painting does not depend on it. */
    void setStatus(int status);
    /** Tooltip and accessible description; the accessible name stays "Target comparison". */
    void setDescription(const QString &text);

    const ReferenceTargetBarGeometry &barGeometry() const { return m_geometry; }
    int status() const { return m_status; }
    QString description() const { return m_description; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ReferenceTargetBarGeometry m_geometry;
    int m_status = 5;
    QString m_description;
};
