/*
 * Drives the guided builder through its real widgets, found by object name: startGuided first,
 * then next for each page, then create.
 */
#include "support/ui/GuidedBuilderSteps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace GuidedBuilderSteps {

void startGuided(QWidget *dialog, int type, const QString &name)
{
    dialog->findChild<QRadioButton *>(QStringLiteral("guidedModeRadio"))->click();
    auto *typeBox = dialog->findChild<QComboBox *>(QStringLiteral("guidedTypeCombo"));
    // The type is looked up in the items' data, so the order of the list does not matter.
    typeBox->setCurrentIndex(typeBox->findData(type));
    auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("guidedNameEdit"));
    // Typed keys would otherwise be added to the proposed name.
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
}

QWidget *next(QWidget *dialog)
{
    dialog->findChild<QPushButton *>(QStringLiteral("guidedNextButton"))->click();
    // Queued work has to run before the current page is read.
    QCoreApplication::processEvents();
    return dialog->findChild<QStackedWidget *>(QStringLiteral("guidedPages"))->currentWidget();
}

bool create(QDialog *dialog)
{
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("guidedCreateButton"));
    // Read before the click, which may itself hide or disable the button.
    const bool created = button->isVisible() && button->isEnabled();
    if (created)
        button->click();
    else
        dialog->reject();
    return created;
}

} // namespace GuidedBuilderSteps
