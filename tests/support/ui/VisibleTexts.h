#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/*
 * What a user reads on a window, for the journeys that check the words and
 * numbers an interface language shows.
 */
namespace VisibleTexts {

/** Opens each text `visibleTexts` read from a table cell, where a bare number is shown too. */
inline const QString kCellMark = QStringLiteral("\u0001");

/** `text` without its markup when it is rich text, else as it is. */
QString plain(const QString &text);

/**
 * What a user reads on `root` now: labels, buttons, group titles, tab names,
 * chosen entries, and the headers and first 60 rows of each visible view (each
 * cell's painted text, opened by `kCellMark`). Empty texts are left out.
 */
QStringList visibleTexts(QWidget *root);

} // namespace VisibleTexts
