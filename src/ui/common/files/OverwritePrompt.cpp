/*
 * Puts the question in a message box, blocks until it is answered, and maps the clicked button to
 * an OverwriteChoice.
 */
#include "OverwritePrompt.h"
#include "ui/PlainMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

OverwriteChoice OverwritePrompt::ask(QWidget *parent, const QString &existingPath)
{
    QMessageBox box(parent);
    usePlainText(box);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("File Already Exists"));
    box.setText(tr("A file with this name already exists:\n%1").arg(existingPath));
    box.setInformativeText(tr("Replace it, save with a new name, or cancel?"));
    QPushButton *replace = box.addButton(tr("Replace"), QMessageBox::AcceptRole);
    QPushButton *rename = box.addButton(tr("Save with new name"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();

    // Known by pointer, as both buttons are custom ones. Escape and closing the box count as the
    // Cancel button, so they end in the last return.
    if (box.clickedButton() == replace)
        return OverwriteChoice::Replace;
    if (box.clickedButton() == rename)
        return OverwriteChoice::SaveWithNewName;
    return OverwriteChoice::Cancel;
}
