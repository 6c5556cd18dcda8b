/*
 * Checks buildKnowledgeSectionBlocks(), which appends one frame per section to a layout, with the
 * title label first and one label per item below it. Besides the texts, the tests pin the object
 * name, the "role" values and the plain-text format, because other code finds and reads the blocks
 * through them. Further tests cover the order of several sections and an empty list.
 */
#include "ui/knowledge/KnowledgeSectionBlocks.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Needed to pass a section as a test data column; it must stand at global scope.
Q_DECLARE_METATYPE(IngredientKnowledgeSection)

class TestKnowledgeSectionBlocks : public QObject
{
    Q_OBJECT

private slots:
    void block_data();
    void block();
    void blocksFollowSectionOrder();
    void noSectionsAddNothing();
};

void TestKnowledgeSectionBlocks::block_data()
{
    QTest::addColumn<IngredientKnowledgeSection>("section");
    QTest::addColumn<QStringList>("itemTexts");

    const QString bullet = QStringLiteral("\u2022 ");
    QTest::addRow("list of two shows bullets")
        << IngredientKnowledgeSection{QStringLiteral("Why use it?"), {QStringLiteral("Binds"), QStringLiteral("Firms")}, true}
        << QStringList{bullet + QStringLiteral("Binds"), bullet + QStringLiteral("Firms")};
    QTest::addRow("list of one shows no bullet")
        << IngredientKnowledgeSection{QStringLiteral("Watch out"), {QStringLiteral("Hard")}, true}
        << QStringList{QStringLiteral("Hard")};
    QTest::addRow("paragraph never shows bullets")
        << IngredientKnowledgeSection{QStringLiteral("What is it?"), {QStringLiteral("A protein.")}, false}
        << QStringList{QStringLiteral("A protein.")};
    // A section without items still gets its block, holding the title alone.
    QTest::addRow("heading without items")
        << IngredientKnowledgeSection{QStringLiteral("Comparisons"), {}, false} << QStringList();
    // Knowledge texts are data: markup must show as written, never render.
    QTest::addRow("markup shown as text")
        << IngredientKnowledgeSection{QStringLiteral("<b>Title</b>"), {QStringLiteral("<i>x</i> & <a href=\"y\">z</a>")}, false}
        << QStringList{QStringLiteral("<i>x</i> & <a href=\"y\">z</a>")};
}

void TestKnowledgeSectionBlocks::block()
{
    QFETCH(IngredientKnowledgeSection, section);
    QFETCH(QStringList, itemTexts);

    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    buildKnowledgeSectionBlocks(layout, &parent, {section});
    QCOMPARE(layout->count(), 1);

    auto *frame = qobject_cast<QFrame *>(layout->itemAt(0)->widget());
    QVERIFY(frame);
    QCOMPARE(frame->objectName(), QStringLiteral("ifkSectionBlock"));
    QCOMPARE(frame->parentWidget(), &parent);
    QCOMPARE(frame->frameShape(), QFrame::NoFrame);
    QCOMPARE(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(frame->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // No stretch, so a block does not claim spare height in the caller's layout.
    QCOMPARE(layout->stretch(0), 0);
    auto *blockLayout = qobject_cast<QVBoxLayout *>(frame->layout());
    QVERIFY(blockLayout);
    // The bottom margin of 8 belongs to the block itself and keeps it apart from whatever follows.
    QCOMPARE(blockLayout->contentsMargins(), QMargins(0, 0, 0, 8));
    QCOMPARE(blockLayout->spacing(), 6);
    // One title plus the items: two items make three entries, a bare heading makes one.
    QCOMPARE(blockLayout->count(), 1 + itemTexts.size());

    auto *title = qobject_cast<QLabel *>(blockLayout->itemAt(0)->widget());
    QVERIFY(title);
    QCOMPARE(title->text(), section.title);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->font().weight(), QFont::Bold);
    QVERIFY(title->wordWrap());
    QCOMPARE(title->property("role").toString(), QStringLiteral("nutrition-label"));

    for (int i = 0; i < itemTexts.size(); ++i) {
        // Index 0 is the title, so item i sits at i + 1.
        auto *item = qobject_cast<QLabel *>(blockLayout->itemAt(i + 1)->widget());
        QVERIFY(item);
        QCOMPARE(item->text(), itemTexts.at(i));
        QCOMPARE(item->textFormat(), Qt::PlainText);
        QCOMPARE(item->property("role").toString(), QStringLiteral("nutrition-value"));
        QVERIFY(item->wordWrap());
        QCOMPARE(item->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(item->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        // With word wrap, no minimum width and an expanding policy, a long text wraps to the width
        // it gets.
        QCOMPARE(item->minimumWidth(), 0);
        QCOMPARE(item->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
}

void TestKnowledgeSectionBlocks::blocksFollowSectionOrder()
{
    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    // A widget already in the layout must stay in front: the function appends and does not clear,
    // so a caller that refills has to remove the old blocks first.
    auto *existing = new QLabel(QStringLiteral("before"), &parent);
    layout->addWidget(existing);
    buildKnowledgeSectionBlocks(layout, &parent,
                                {{QStringLiteral("One"), {QStringLiteral("a")}, false},
                                 {QStringLiteral("Two"), {QStringLiteral("b"), QStringLiteral("c")}, true}});
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), existing);
    // Goes from the outer layout to the block and on to the first entry of its own layout, which
    // is the title.
    const QStringList titles{qobject_cast<QLabel *>(layout->itemAt(1)->widget()->layout()->itemAt(0)->widget())->text(),
                             qobject_cast<QLabel *>(layout->itemAt(2)->widget()->layout()->itemAt(0)->widget())->text()};
    QCOMPARE(titles, (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
}

void TestKnowledgeSectionBlocks::noSectionsAddNothing()
{
    QWidget parent;
    auto *layout = new QVBoxLayout(&parent);
    buildKnowledgeSectionBlocks(layout, &parent, {});
    QCOMPARE(layout->count(), 0);
    // QLabel derives from QFrame, so this search would also find a stray label that was created
    // but not added to the layout.
    QVERIFY(parent.findChildren<QFrame *>().isEmpty());
}

QTEST_MAIN(TestKnowledgeSectionBlocks)
#include "TestKnowledgeSectionBlocks.moc"
