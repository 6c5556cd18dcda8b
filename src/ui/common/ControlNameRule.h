#pragma once

#include <QObject>

class QWidget;

/**
 * Gives every control a keyboard user can reach a name a screen reader reads,
 * where the control's own code set none. Installed once on the application by
 * the main window, it looks at each control that takes focus by Tab when the
 * control is first shown:
 * - a control with its own accessible name, or a label that names it as its
 *   buddy, keeps that;
 * - else the label laid out just before it (in a form: its row's label; in a
 *   row or grid: the label on its left, or above it in a grid) becomes its buddy,
 *   so the name follows the label's text in every language;
 * - else it is named after its placeholder text or tooltip, or, for a table,
 *   list or scrolled area, after the group box or tab page it sits in (in a
 *   dialog's body, after the dialog's title); that name is made again when the
 *   text it came from changes;
 * - a label that is a sentence (a status line, an explanation) names nothing:
 *   a control is named for what it is, not by what is said above it, and a
 *   prompt's "…" or a tooltip's full stop is no part of a name;
 * - a line edit's clear button, listed by a reader though no Tab reaches it, is
 *   "Clear <field>" after the field's name, in the language shown.
 */
class ControlNameRule : public QObject
{
    Q_OBJECT
public:
    explicit ControlNameRule(QObject *parent = nullptr);

    /** Names `widget` as the rule does on its first showing; nothing for a widget without Tab focus. */
    static void nameControl(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
