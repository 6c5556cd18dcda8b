#pragma once

#include "core/EvidencePresentation.h"

#include <QString>
#include <QStringList>

/*
 * How both evidence badges put a presentation into words: the headline with
 * its value, and a tooltip of the detail and notes (each line once).
 */
namespace EvidenceBadgeText {

inline QString labelText(const EvidencePresentation &presentation)
{
    if (presentation.valueText.isEmpty())
        return presentation.label;
    // The value wraps as one piece ("Eligible with partial evidence"), never across lines.
    QString value = presentation.valueText;
    value.replace(QLatin1Char(' '), QChar(0x00A0));
    return presentation.label + QStringLiteral(" · ") + value;
}

inline QString toolTip(const EvidencePresentation &presentation)
{
    QStringList lines;
    if (!presentation.detail.isEmpty())
        lines << presentation.detail;
    for (const QString &note : presentation.notes) {
        // The notes repeat the headline; the badge already shows it.
        if (!note.isEmpty() && note != presentation.label && !lines.contains(note))
            lines << note;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace EvidenceBadgeText
