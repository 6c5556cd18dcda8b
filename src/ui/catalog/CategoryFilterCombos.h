#pragma once

#include <QString>

class QComboBox;

/**
 * Refills `combo` with "all" (`allLabel`, data "") and the registry's primary
 * categories (label, id in the user role), keeping the selected id; the first
 * entry when it is gone. Emits no signal. Does nothing for a null combo.
 */
void populatePrimaryCategoryCombo(QComboBox *combo, const QString &allLabel);

/**
 * Refills `combo` with "all" and the active secondary categories of `primaryId`,
 * or of every primary category when it is blank. The selected id is kept (an id
 * the registry has replaced is found under its new id) unless `resetSelection`.
 * Emits no signal. Does nothing for a null combo.
 */
void populateSecondaryCategoryCombo(QComboBox *combo, const QString &allLabel, const QString &primaryId,
                                    bool resetSelection);

/** Label of a tag group key ("NUTRITION" → "Nutrition"); an unknown key unchanged. */
QString tagGroupDisplayName(const QString &groupKey);
