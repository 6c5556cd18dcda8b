#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

/** What a help topic's related-action button asks the host view to open. */
enum class HelpRelatedAction : int {
    None = 0,
    OpenDetailedDiagnostics = 1,
    OpenCharacterDetails = 2,
};

/** Texts of one context-help topic and its optional related action. */
struct HelpTopic
{
    QString key;
    /** Dialog title and title line; the help button's accessible name. */
    QString title;
    /** The button's tooltip and the dialog's first paragraph. */
    QString summary;
    QStringList bullets;
    /** Closing remark, shown muted. */
    QString note;
    QString relatedActionLabel;
    bool hasRelatedAction = false;
    HelpRelatedAction relatedAction = HelpRelatedAction::None;
    /** Whether the related action can be used now; hosts change it. */
    bool relatedActionAvailable = true;
    /** Why the related action cannot be used; shown as its tooltip. */
    QString unavailableReason;
    QString accessibleDescription;
};

Q_DECLARE_METATYPE(HelpRelatedAction)
