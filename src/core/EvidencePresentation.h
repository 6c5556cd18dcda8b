#pragma once

#include <QString>
#include <QStringList>

/** The texts that show one coverage or evidence record. All translated. */
struct EvidencePresentation
{
    /** Short headline. */
    QString label;
    /** A coverage percentage ("67%") or an eligibility label; may be empty. */
    QString valueText;
    /** One explanatory sentence; may be empty. */
    QString detail;
    /** The sentence for assistive technology. */
    QString accessibleText;
    /** Further lines, in order. */
    QStringList notes;
};
