#pragma once

#include <QString>

class QWidget;

/**
 * Announces `status` to assistive technology through `widget`: it becomes the
 * widget's accessible description and an alert (urgency 1) or name-changed
 * event (urgency 0) is sent. Empty texts and a repeat of the last announced text
 * (one memory for the whole process) are ignored.
 */
void announceAccessibleStatus(QWidget *widget, const QString &status, int urgency = 0);

/** Sets the accessible description of a non-null widget when `text` is not empty. */
void setAccessibleDescriptionIfAny(QWidget *widget, const QString &text);

/**
 * Sets the accessible name of a non-null widget to a non-empty `name` when the
 * widget has none yet, or always with `force`.
 */
void setAccessibleNameIfEmpty(QWidget *widget, const QString &name, bool force = false);
