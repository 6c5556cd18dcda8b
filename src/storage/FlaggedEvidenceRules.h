#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

// Apart from the production log's own header so that the owners of the sections
// can supply their rules without depending on the log that calls them.

/** What an owner's repair did to a section on load. */
struct EvidenceRepairReport
{
    bool repaired = false;
    QString code;
    QString message;
};

/** What the subsystem owning one flagged section supplies. */
struct FlaggedEvidenceRules
{
    /** Reconciles flag and payload on load; empty: both stay as read. */
    std::function<EvidenceRepairReport(bool &flag, QJsonObject &payload)> repair;
    /** Check before writing; empty: any non-empty object passes. */
    std::function<bool(const QJsonObject &payload)> isUsable;
    /** The number in the "load_ok" detail; empty: the detail is left empty. */
    std::function<int(const QJsonObject &payload)> count;
    /** The owner's diagnostic writer; empty: a debug line in the storage category. */
    std::function<void(const QString &event, const QString &detail)> diag;
    /** The form a usable payload is written in; empty: as held. */
    std::function<QJsonObject(const QJsonObject &payload)> stored;
};
