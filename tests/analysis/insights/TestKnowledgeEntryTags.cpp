/*
 * Tests how a comma-separated tag text is split into two matching lists, one as written and one in
 * lower case. Every row goes through three calls (a first one, a repeat on the same thread and one
 * on a second thread), which must all give the same lists. Parts are trimmed and blank ones
 * dropped, while order, repeats and inner spaces are kept.
 */
#include "analysis/catalogprep/KnowledgeEntryTags.h"

#include <QtTest>

#include <thread>

using namespace RecipeInsightsService;

class TestKnowledgeEntryTags : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("asWritten");
        QTest::addColumn<QStringList>("lowerCase");
        QTest::addRow("plain") << "binder,oil" << QStringList{"binder", "oil"} << QStringList{"binder", "oil"};
        // A tab counts as space around a part just as blanks do.
        QTest::addRow("spaces around parts") << "  binder ,\toil  " << QStringList{"binder", "oil"}
                                             << QStringList{"binder", "oil"};
        // Leading, trailing and doubled commas leave no empty entries behind, and neither does a
        // part made of a space.
        QTest::addRow("empty and blank parts") << ",binder,, ,oil," << QStringList{"binder", "oil"}
                                               << QStringList{"binder", "oil"};
        QTest::addRow("capitals kept, and lowered") << "Binder,OIL,hydroLysate"
                                                    << QStringList{"Binder", "OIL", "hydroLysate"}
                                                    << QStringList{"binder", "oil", "hydrolysate"};
        QTest::addRow("spaces inside a tag stay") << "fish meal , Marine Protein"
                                                  << QStringList{"fish meal", "Marine Protein"}
                                                  << QStringList{"fish meal", "marine protein"};
        QTest::addRow("dashes stay") << "high-protein" << QStringList{"high-protein"} << QStringList{"high-protein"};
        QTest::addRow("order and repeats kept") << "oil,binder,oil" << QStringList{"oil", "binder", "oil"}
                                                << QStringList{"oil", "binder", "oil"};
        QTest::addRow("only a comma separates") << "binder; oil" << QStringList{"binder; oil"}
                                                << QStringList{"binder; oil"};
        // Empty text must give empty lists; a plain QString::split would return one empty part.
        QTest::addRow("empty text") << "" << QStringList{} << QStringList{};
        QTest::addRow("only separators and spaces") << " , ,, " << QStringList{} << QStringList{};
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, asWritten);
        QFETCH(QStringList, lowerCase);
        const KnowledgeEntryTags first = knowledgeEntryTags(text);
        QCOMPARE(first.asWritten, asWritten);
        QCOMPARE(first.lowerCase, lowerCase);
        // The second answer comes from the memo, on this thread and on another.
        const KnowledgeEntryTags again = knowledgeEntryTags(text);
        QCOMPARE(again.asWritten, asWritten);
        QCOMPARE(again.lowerCase, lowerCase);
        KnowledgeEntryTags elsewhere;
        // Joining at once means the other thread has finished writing before the comparisons read
        // the result, so no lock is needed. The checks stay on the test's own thread.
        std::thread([&] { elsewhere = knowledgeEntryTags(text); }).join();
        QCOMPARE(elsewhere.asWritten, asWritten);
        QCOMPARE(elsewhere.lowerCase, lowerCase);
    }
};

QTEST_GUILESS_MAIN(TestKnowledgeEntryTags)
#include "TestKnowledgeEntryTags.moc"
