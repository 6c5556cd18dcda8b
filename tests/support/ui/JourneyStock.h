#pragma once

// What the journeys over stock, batches and their records share: finding an
// ingredient and its inventory row, a lot as the lot form returns it, the
// menu action and the newest export a user would pick, a dashboard card.

#include "app/ui/MainWindow.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryItem.h"
#include "core/xlsx/XlsxReader.h"
#include "inventory/InventoryRecords.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/ui/JourneyWindow.h"
#include "ui/inventory/InventoryLotManagerDialog.h"
#include "ui/inventory/InventoryTab.h"
#include "ui/production/BatchesTab.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QTest>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <optional>

namespace JourneyStock {

/** The catalog index of the ingredient with id `id` (any case), or -1. */
inline int catalogIndexOf(const AppSession &session, const QString &id)
{
    const IngredientCatalog &catalog = session.catalog();
    for (int i = 0; i < catalog.size(); ++i) {
        if (catalog.at(i).id.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

/** What `recipe` takes of the ingredient `id` per kg of dry mix, summed over its lines. */
inline double gramsPerKgOf(const Recipe &recipe, const QString &id)
{
    double grams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.ingredientId == id)
            grams += line.gramsPerKg;
    }
    return grams;
}

/** The inventory row of the catalog index, or -1. */
inline int rowOf(const AppSession &session, int catalogIndex)
{
    const QList<InventoryItem> &items = session.inventoryItems();
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).ingredientIndex == catalogIndex)
            return row;
    }
    return -1;
}

inline const InventoryItem *itemOf(const AppSession &session, int catalogIndex)
{
    const int row = rowOf(session, catalogIndex);
    return row >= 0 ? &session.inventoryItems().at(row) : nullptr;
}

/** A lot as the lot entry form returns it: received today, priced per g, expiring in `expiresInDays`. */
inline InventoryLot receivedLot(InventoryLotManagerDialog *dialog, double grams, double costPerGram,
                                const QString &number, const QString &supplier, int expiresInDays)
{
    InventoryLot lot = dialog->newLotTemplate();
    lot.initialQuantity = grams;
    lot.remainingQuantity = grams;
    lot.hasUnitCost = true;
    lot.unitCost = costPerGram;
    lot.supplierLotNumber = number;
    lot.supplierName = supplier;
    lot.hasExpiryDate = true;
    lot.expiryDate = QDate::currentDate().addDays(expiresInDays);
    return lot;
}

/** The action named `text` in the menu of `button`. */
inline QAction *menuAction(QPushButton *button, const QString &text)
{
    if (!button || !button->menu())
        return nullptr;
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

/** The newest file in `folder` with `suffix`, or empty. */
inline QString newestFile(const QString &folder, const QString &suffix)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.") + suffix}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

/** Waits for an export to land in `folder` and returns the newest file with `suffix` there, or empty. */
inline QString waitForExport(const QString &folder, const QString &suffix)
{
    QString path;
    JourneyWindow::waitFor([&] {
        path = newestFile(folder, suffix);
        return !path.isEmpty();
    });
    return path;
}

/** The cell `rowBelow` rows under the header `title` (first row) of a sheet, or an empty cell. */
inline XlsxCell cellUnder(const XlsxSheet &sheet, const QString &title, int rowBelow = 1)
{
    for (int column = sheet.firstColumn; column <= sheet.lastColumn; ++column) {
        if (sheet.cell(sheet.firstRow, column).text == title)
            return sheet.cell(sheet.firstRow + rowBelow, column);
    }
    return {};
}

/** The value of the overview card titled `title`. */
inline QString cardValue(QWidget *overview, const QString &title)
{
    for (QWidget *card : overview->findChildren<QWidget *>(QStringLiteral("kpiCard"))) {
        auto *name = card->findChild<QLabel *>(QStringLiteral("kpiTitle"));
        auto *value = card->findChild<QLabel *>(QStringLiteral("kpiValue"));
        if (name && value && name->text() == title)
            return value->text();
    }
    return {};
}

/** Every inventory item at `costPerUnit` a gram or millilitre, as a user who typed each price: no line is unpriced. */
inline void priceEveryItem(AppSession &session, double costPerUnit)
{
    QList<InventoryItem> priced = session.inventoryItems();
    for (InventoryItem &item : priced)
        item.costPerUnit = costPerUnit;
    session.setInventoryItems(priced);
}

/** The Batches tab's total cost box, the one the plan and a selected committed batch fill. */
inline QString totalCostBox(QWidget *batches)
{
    for (QLabel *label : batches->findChildren<QLabel *>()) {
        if (label->property("role").toString() == QLatin1String("total-cost"))
            return label->text();
    }
    return QStringLiteral("(no total cost box)");
}

/**
 * Exports every run of the production log as a workbook from the log tab, as a user does (the export
 * menu, its boxes answered), and returns the new file's path; empty when none was written.
 */
inline QString exportProductionLogWorkbook(JourneyWindow &journey, QWidget *logTab)
{
    QAction *excel = menuAction(logTab->findChild<QPushButton *>(QStringLiteral("productionLogExport")),
                                QStringLiteral("Export Excel (all)"));
    if (!excel)
        return {};
    QFile::remove(newestFile(AppDataPaths::exportsProductionDir(), QStringLiteral("xlsx")));
    journey.answer(QStringLiteral("Export"));
    journey.answer(QStringLiteral("OK"));
    excel->trigger();
    return waitForExport(AppDataPaths::exportsProductionDir(), QStringLiteral("xlsx"));
}

/**
 * The text of the label the production log's "Label" button shows for the
 * selected run (its dialog closed again); empty when none opened.
 */
inline QString shownLabelText(JourneyWindow &journey, QWidget *logTab)
{
    QString labelText;
    journey.handleNextDialog([&labelText](QWidget *box) {
        if (auto *text = box->findChild<QPlainTextEdit *>())
            labelText = text->toPlainText();
        if (QAbstractButton *close = JourneyWindow::button(box, QStringLiteral("Close")))
            close->click();
    });
    QTest::mouseClick(logTab->findChild<QPushButton *>(QStringLiteral("productionLogLabel")), Qt::LeftButton);
    JourneyWindow::waitFor([&labelText] { return !labelText.isEmpty(); });
    return labelText;
}

/**
 * A fresh start's stock made the user's own for `recipe`: the example stock
 * removed in one action, every line added with what `batchKg` needs and 500
 * more typed into its quantity, the line `lotIngredientId` instead received as
 * the lots `receive` creates in its Manage Lots dialog. False (with the step in
 * `failure`) when a step did not happen.
 */
inline bool stockForRecipe(JourneyWindow &journey, const Recipe &recipe, double batchKg, const QString &lotIngredientId,
                           const std::function<void(InventoryLotManagerDialog *)> &receive, QString *failure)
{
    AppSession *session = journey.session();
    journey.openTab(MainWindow::InventoryTab);
    InventoryTab *inventory = journey.window()->inventoryTab();
    journey.answer(QStringLiteral("Remove example stock"));
    QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("removeExampleStockButton")), Qt::LeftButton);
    if (!JourneyWindow::waitFor([session] { return session->inventoryItems().isEmpty(); })) {
        *failure = QStringLiteral("the example stock stayed");
        return false;
    }
    const int lotIndex = catalogIndexOf(*session, lotIngredientId);
    for (const RecipeLine &line : recipe.items) {
        const int index = catalogIndexOf(*session, line.ingredientId);
        if (index < 0) {
            *failure = QStringLiteral("no catalog row for ") + line.ingredientId;
            return false;
        }
        if (rowOf(*session, index) < 0)
            inventory->addIngredientRow(index);
        if (index == lotIndex)
            continue;
        if (!JourneyWindow::typeIntoCell(inventory->table(), rowOf(*session, index), int(InventoryColumn::Quantity),
                                         QString::number(std::ceil(batchKg * line.gramsPerKg) + 500.0))) {
            *failure = QStringLiteral("no quantity editor for ") + line.ingredientId;
            return false;
        }
    }
    inventory->table()->setCurrentCell(rowOf(*session, lotIndex), 0);
    bool received = false;
    journey.handleNextDialog([&](QWidget *dialog) {
        if (auto *lots = qobject_cast<InventoryLotManagerDialog *>(dialog)) {
            receive(lots);
            received = true;
        }
        dialog->close();
    });
    QTest::mouseClick(inventory->findChild<QPushButton *>(QStringLiteral("manageLotsButton")), Qt::LeftButton);
    if (!JourneyWindow::waitFor([&] { return received; })) {
        *failure = QStringLiteral("the lot manager did not open");
        return false;
    }
    return true;
}

/**
 * The elite showcase's stock made the user's own for 2 kg (`stockForRecipe`), its
 * fish meal received as one lot of 3 kg at € 11.50 a kilogram from "Mill", once
 * the stock shows it. The fish meal's catalog row, or -1 with the step in `failure`.
 */
inline int stockEliteWithFishmealLot(JourneyWindow &journey, QString *failure)
{
    const QString fishmeal = QStringLiteral("lt94_fishmeal");
    if (!stockForRecipe(journey, showcaseEliteBalancedFishmeal(), 2.0, fishmeal,
                        [](InventoryLotManagerDialog *lots) {
                            lots->createLotFrom(receivedLot(lots, 3000, 0.0115, QStringLiteral("F-7731"),
                                                            QStringLiteral("Mill"), 150));
                        },
                        failure))
        return -1;
    AppSession *session = journey.session();
    const int index = catalogIndexOf(*session, fishmeal);
    if (!JourneyWindow::waitFor([&] { return itemOf(*session, index)->quantity > 2999.0; })) {
        *failure = QStringLiteral("the fish meal lot did not reach the stock");
        return -1;
    }
    return index;
}

/**
 * Plans `batchKg` of the recipe whose name contains `recipeName` on the
 * Batches tab as a user does: the recipe chosen, the size typed. The planned
 * version, or nothing (with the reason in `failure`).
 */
inline std::optional<RecipeVersionSnapshot> planBatch(JourneyWindow &journey, const QString &recipeName,
                                                      double batchKg, QString *failure)
{
    journey.openTab(MainWindow::BatchesTab);
    BatchesTab *batches = journey.window()->batchesTab();
    auto *recipeCombo = batches->findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    recipeCombo->setCurrentIndex(recipeCombo->findText(recipeName, Qt::MatchContains));
    if (recipeCombo->currentIndex() < 0) {
        *failure = QStringLiteral("no recipe ") + recipeName;
        return std::nullopt;
    }
    batches->findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"))->setValue(batchKg);
    QCoreApplication::processEvents();
    std::optional<RecipeVersionSnapshot> entry = batches->selectedRecipeEntry();
    if (!entry)
        *failure = QStringLiteral("no version planned");
    return entry;
}

/**
 * Commits the batch the Batches tab plans now as a user does, with a click on
 * Commit Batch: the confirmation, the lock question of an unlocked version and,
 * when `lotChoice` (the stock is in lots), the lot choice as suggested; then
 * the boxes the commit opens after it answered by the buttons `afterwards`, in
 * order. False (with what the boxes said in `failure`) when no batch was recorded.
 */
inline bool commitPlannedBatch(JourneyWindow &journey, bool lotChoice, QString *failure,
                               const QStringList &afterwards = {})
{
    AppSession *session = journey.session();
    BatchesTab *batches = journey.window()->batchesTab();
    const std::optional<RecipeVersionSnapshot> entry = batches->selectedRecipeEntry();
    if (!entry) {
        *failure = QStringLiteral("no version planned");
        return false;
    }
    const qsizetype before = session->batchHistory().size();
    journey.answer(QStringLiteral("Commit Batch"));
    if (!entry->isLocked)
        journey.answer(QStringLiteral("Yes"));
    if (lotChoice)
        journey.answer(QStringLiteral("OK"));
    for (const QString &button : afterwards)
        journey.answer(button);
    QTest::mouseClick(batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton")), Qt::LeftButton);
    const bool committed =
        JourneyWindow::waitFor([session, before] { return session->batchHistory().size() == before + 1; });
    if (!committed || !journey.unanswered().isEmpty()) {
        *failure = journey.unanswered().join(QStringLiteral(" | "));
        return false;
    }
    return true;
}

/**
 * Plans `batchKg` of the recipe whose name contains `recipeName` on the
 * Batches tab (`planBatch`) and commits it as `commitPlannedBatch` does, the
 * stock in lots.
 */
inline bool commitBatch(JourneyWindow &journey, const QString &recipeName, double batchKg, QString *failure)
{
    if (!planBatch(journey, recipeName, batchKg, failure))
        return false;
    return commitPlannedBatch(journey, true, failure);
}

} // namespace JourneyStock
