#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReplacementRoles.h"

#include <QList>
#include <QString>

/*
 * The state of the builder's "Customize base recipe ingredients manually"
 * panel: the replaceable reference lines, the compatible candidates of the
 * chosen line, the labels and the status text, and the 1:1 replacement
 * records the user has made (at most one per line key). The dialog shows the
 * view as it is and forwards the user's choices; every record that goes away
 * is logged with its reason. Texts translated in the "GuidedText" context.
 */

struct GuidedReplacementBaseItem
{
    QString lineKey;
    int catalogIndex = -1;
    double amount = 0.0;
    int role = 0;
    QString text;
};

struct GuidedReplacementCandidateItem
{
    /** -1 for "Do not replace". */
    int catalogIndex = -1;
    int score = 0;
    QString reason;
    QString text;
};

/** What the panel shows. */
struct GuidedReplacementPanelView
{
    bool panelVisible = false;
    bool baseEnabled = false;
    QList<GuidedReplacementBaseItem> baseItems;
    int currentBase = -1;
    bool replaceEnabled = false;
    QList<GuidedReplacementCandidateItem> candidates;
    int currentCandidate = -1;
    QString amountText = QStringLiteral("-");
    QString roleText = QStringLiteral("-");
    QString status;
};

class GuidedReplacementPanel
{
public:
    GuidedReplacementPanel();

    /** The customize switch; turning it off drops every record ("customize_unchecked") and resets the panel. */
    void setCustomize(bool on);
    bool customize() const { return m_customize; }
    /** Lists the plan's replaceable lines; records of lines no longer listed are dropped. */
    void refresh(const QString &styleId, const GuidedReferencePlan &plan, int baitType, const GuidedCatalog &catalog);
    /** The user picked base line `row`: its candidates are listed and its record re-selected. */
    void selectBase(int row, const GuidedCatalog &catalog);
    /** The user picked candidate `row` of the current line: the record is made, replaced or removed. */
    void selectCandidate(int row, const GuidedCatalog &catalog);
    /** Drops every record, each logged with `reason`. */
    void clearRecords(const QString &reason);

    const GuidedReplacementPanelView &view() const { return m_view; }
    const QList<GuidedManualReplacementRecord> &records() const { return m_records; }
    /** The record of `lineKey`, or null. */
    const GuidedManualReplacementRecord *findRecord(const QString &lineKey) const;

private:
    void reset(const QString &status);
    void removeRecord(const QString &lineKey, const QString &reason);
    void logActive() const;
    bool findLine(const QString &lineKey, GuidedReferencePlanLine *line) const;
    void showCandidates(const GuidedCatalog &catalog);

    bool m_customize = false;
    QString m_styleId;
    int m_baitType = 0;
    GuidedReferencePlan m_plan;
    QList<GuidedManualReplacementRecord> m_records;
    GuidedReplacementPanelView m_view;
};

/** "Will replace: %1 → %2 at %3 g. This is a 1:1 base substitution, not an extra ingredient." */
QString guidedReplacementStatusText(const QString &from, const QString &to, double grams);
