#pragma once

#include <QStringList>

class QWidget;

namespace WrappedTexts {

/**
 * Lays `root` out a second time at the sizes it has (every layout inside it invalidated, its
 * own activated, the posted requests delivered) and names each shown word-wrapped label with
 * a text that measured its text again for it: a plain QLabel, which lays its text out anew
 * for every height a layout pass asks (a selectable one its document, twice), or a
 * WrappedLabel that laid it out again at a width it had measured. `root` must be shown and
 * settled. Empty when no text was laid out again; a fault too when no wrapped text is shown.
 */
QStringList laidOutAgain(QWidget *root);

} // namespace WrappedTexts
