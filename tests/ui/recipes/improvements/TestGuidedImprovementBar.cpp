// The applied-improvement banner: shown exactly while its record is active.
#include "ui/recipes/improvements/GuidedImprovementBar.h"

#include "advisor/GuidedImprovementUndo.h"
#include "ui/common/MarkingTranslator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands for a finished swap, built by hand: 25.0 g taken out of Fishmeal and put into Wheat
// Gluten. The active flag is what makes the bar appear, and the names and grams are what its
// status text is made from.
GuidedImprovementUndo appliedRecord()
{
    GuidedImprovementUndo record;
    record.active = true;
    // The text of the key does not matter, only that it differs from the key later passed to
    // dropIfStale().
    record.keyAfter = QStringLiteral("key-after");
    record.candidateName = QStringLiteral("Wheat Gluten");
    record.donorName = QStringLiteral("Fishmeal");
    record.candidateGrams = 25.0;
    record.donorGrams = 25.0;
    return record;
}

} // namespace

class TestGuidedImprovementBar : public QObject
{
    Q_OBJECT
private slots:
    void hiddenUntilAnImprovementIsApplied();
    void goneAfterTheRecipeChanges();
    void buttonsReportTheirRequests();
    void followsLanguageChange();
};

void TestGuidedImprovementBar::hiddenUntilAnImprovementIsApplied()
{
    QWidget host;
    // The host owns the bar and deletes it, so the bar is made with new and not freed here.
    auto *bar = new GuidedImprovementBar(&host);
    host.show();
    QCOMPARE(bar->objectName(), QStringLiteral("guidedImprovementBar"));
    // Showing a parent also shows its children unless they were hidden explicitly. Checking after
    // host.show() therefore proves that the bar hides itself.
    QVERIFY(bar->isHidden());
    auto *layout = qobject_cast<QHBoxLayout *>(bar->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(4, 4, 4, 4));
    QCOMPARE(layout->spacing(), 8);
    auto *label = bar->findChild<QLabel *>(QStringLiteral("guidedImprovementStatusLabel"));
    QVERIFY(label && label->wordWrap());
    QCOMPARE(bar->findChild<QPushButton *>(QStringLiteral("guidedImprovementKeepButton"))->text(),
             QStringLiteral("Keep Change"));
    QCOMPARE(bar->findChild<QPushButton *>(QStringLiteral("guidedImprovementUndoButton"))->text(),
             QStringLiteral("Undo"));

    bar->showRecord(appliedRecord());
    QVERIFY(bar->isVisible());
    // The minus is the character U+2212, not the ASCII hyphen, and grams keep one decimal, so 25.0
    // reads "25.0 g".
    QCOMPARE(label->text(),
             QStringLiteral("Improvement applied\n+25.0 g Wheat Gluten\n") + QChar(0x2212) + QStringLiteral("25.0 g Fishmeal"));
    QCOMPARE(bar->statusText(), label->text());
}

void TestGuidedImprovementBar::goneAfterTheRecipeChanges()
{
    QWidget host;
    auto *bar = new GuidedImprovementBar(&host);
    host.show();
    GuidedImprovementUndo record = appliedRecord();
    bar->showRecord(record);
    QVERIFY(bar->isVisible());

    // What the tab's banner update does after an amount was edited.
    record.dropIfStale(QStringLiteral("key-after-an-edit"));
    // The bar is handed the changed record again, because it is showRecord() that hides it and
    // empties the status.
    bar->showRecord(record);
    QVERIFY(bar->isHidden());
    QVERIFY(bar->statusText().isEmpty());
}

void TestGuidedImprovementBar::buttonsReportTheirRequests()
{
    GuidedImprovementBar bar;
    QSignalSpy keep(&bar, &GuidedImprovementBar::keepRequested);
    QSignalSpy undo(&bar, &GuidedImprovementBar::undoRequested);
    // click() also works on a button that is not on screen, so no record has to be shown first.
    bar.findChild<QPushButton *>(QStringLiteral("guidedImprovementUndoButton"))->click();
    QCOMPARE(undo.count(), 1);
    QCOMPARE(keep.count(), 0);
    bar.findChild<QPushButton *>(QStringLiteral("guidedImprovementKeepButton"))->click();
    QCOMPARE(keep.count(), 1);
    // Spy counts add up over the test, so undo still at 1 shows that Keep did not emit it as well.
    QCOMPARE(undo.count(), 1);
}

void TestGuidedImprovementBar::followsLanguageChange()
{
    GuidedImprovementBar bar;
    // The buttons are the bar's own words; the status is worded by the undo record.
    MarkingTranslator barTexts("GuidedImprovementBar");
    MarkingTranslator undoTexts("GuidedImprovementUndo");
    // The bar already exists with its English texts, so the buttons must be reworded in place.
    barTexts.install();
    undoTexts.install();
    QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("guidedImprovementKeepButton"))->text(),
             MarkingTranslator::marked(QStringLiteral("Keep Change")));
    QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("guidedImprovementUndoButton"))->text(),
             MarkingTranslator::marked(QStringLiteral("Undo")));
    bar.showRecord(appliedRecord());
    // Only the heading is compared, since the amount lines follow it.
    QVERIFY(bar.statusText().startsWith(MarkingTranslator::marked(QStringLiteral("Improvement applied"))));
}

QTEST_MAIN(TestGuidedImprovementBar)
#include "TestGuidedImprovementBar.moc"
