/*
 * Checks the support package dialog through its widgets: the consent boxes are found by object
 * name, the export button by its text. The mapping test runs once per data row with a new dialog,
 * ticks a single box and compares all five consent fields, so a box wired to the wrong field or to
 * two fields fails.
 */
#include "ui/help/SupportPackageDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

/* The consent dialog: each box gives its own category, and nothing is ticked unasked. */
class TestSupportPackageDialog : public QObject
{
    Q_OBJECT
private slots:
    void boxesMapToCategories_data();
    void boxesMapToCategories();
    void exportAccepts();
};

void TestSupportPackageDialog::boxesMapToCategories_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("flag");
    // The number is the position of the field in the list that flags() builds in
    // boxesMapToCategories(), so both orders have to change together.
    QTest::newRow("recipes") << "consentRecipes" << 0;
    QTest::newRow("inventory") << "consentInventory" << 1;
    QTest::newRow("batches") << "consentBatchesAndProductionLog" << 2;
    QTest::newRow("catalog") << "consentCustomIngredientCatalog" << 3;
    QTest::newRow("settings") << "consentSettings" << 4;
}

void TestSupportPackageDialog::boxesMapToCategories()
{
    QFETCH(QString, box);
    QFETCH(int, flag);
    SupportPackageDialog dialog(nullptr);
    // Asks the dialog again on each call, which lets the same lambda serve before and after the
    // tick.
    const auto flags = [&dialog] {
        const SupportPackageConsent consent = dialog.selectedCategories();
        return QList<bool>{consent.recipes, consent.inventory, consent.batchesAndProductionLog,
                           consent.customIngredientCatalog, consent.settings};
    };
    QCOMPARE(flags(), QList<bool>(5, false));
    auto *check = dialog.findChild<QCheckBox *>(box);
    QVERIFY(check);
    check->setChecked(true);
    QList<bool> expected(5, false);
    // For the batches row, flag 2 gives {false, false, true, false, false}.
    expected[flag] = true;
    QCOMPARE(flags(), expected);
}

void TestSupportPackageDialog::exportAccepts()
{
    SupportPackageDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export Support Package"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *exportButton = nullptr;
    for (QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons()) {
        if (button->text() == QLatin1String("Export"))
            exportButton = qobject_cast<QPushButton *>(button);
    }
    QVERIFY(exportButton);
    exportButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    bool namesAlwaysIncluded = false;
    // The result is accumulated over the labels, so one exact match is enough and its place in the
    // dialog does not matter.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        namesAlwaysIncluded |= label->text() == QLatin1String(
                                   "Always included: app version, system info, data health report, manifest");
    QVERIFY(namesAlwaysIncluded);
}

QTEST_MAIN(TestSupportPackageDialog)
#include "TestSupportPackageDialog.moc"
