#pragma once

#include <QString>

class QDialog;
class QWidget;

/** The first moves of a user through the guided builder dialog, for the journeys that take it. */
namespace GuidedBuilderSteps {

/**
 * In the open builder `dialog`: guided mode, the bait type `type` (0 boilie,
 * 1 wafter, 2 pop-up) and `name` typed over the proposed name.
 */
void startGuided(QWidget *dialog, int type, const QString &name);

/** Clicks Next and delivers what it posts; the page shown afterwards. */
QWidget *next(QWidget *dialog);

/** Clicks Create when it is shown and enabled, else closes the dialog; whether the recipe was created. */
bool create(QDialog *dialog);

} // namespace GuidedBuilderSteps
