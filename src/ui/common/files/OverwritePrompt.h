#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

/** Answer to "a file with this name already exists". */
enum class OverwriteChoice { Cancel, Replace, SaveWithNewName };

/** The "File Already Exists" question of the export road; its texts belong to the export dialogs. */
class OverwritePrompt
{
    Q_DECLARE_TR_FUNCTIONS(ManagedFileDialogs)

public:
    /** Asks whether to replace `existingPath`, save under a new name, or cancel (modal). */
    static OverwriteChoice ask(QWidget *parent, const QString &existingPath);
};
