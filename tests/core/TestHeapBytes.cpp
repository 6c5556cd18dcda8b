#include "core/HeapBytes.h"

#include "support/HeapInUse.h"

#include <QtTest>

#include <memory>
#include <optional>

namespace {

QString text(int length, char fill)
{
    return QString(length, QLatin1Char(fill));
}

/**
 * A value of each kind the analysis results hold, filled with a few kB of text
 * of its own; every text over 1 kB, as smaller freed blocks still count as
 * handed out (see `heapInUse`).
 */
struct Values
{
    QString plain = text(3000, 'a');
    QStringList list{text(1000, 'b'), text(1500, 'c'), text(700, 'd')};
    QList<std::pair<QString, double>> shares{{text(800, 'e'), 1.0}, {text(1200, 'f'), 2.0}};
    std::optional<QString> maybe = text(2000, 'g');
    QVariantMap map{{text(40, 'h'), text(1800, 'i')},
                    {text(40, 'j'), QStringList{text(900, 'k'), text(700, 'l')}},
                    {text(40, 'm'), QVariantMap{{text(40, 'n'), text(1300, 'o')}}}};
    QVariant variant = QVariant(QStringList{text(1100, 'p'), text(900, 'q')});
};

} // namespace

class TestHeapBytes : public QObject
{
    Q_OBJECT

private slots:
    void weighsWhatTheHeapGivesBack_data();
    void weighsWhatTheHeapGivesBack();
    void sharedDataWeighsNothing();
};

void TestHeapBytes::weighsWhatTheHeapGivesBack_data()
{
    QTest::addColumn<int>("part");
    const char *const names[] = {"text", "list of texts", "list of pairs", "optional text", "variant map",
                                 "variant holding a list"};
    for (int part = 0; part < int(std::size(names)); ++part)
        QTest::addRow("%s", names[part]) << part;
}

void TestHeapBytes::weighsWhatTheHeapGivesBack()
{
    // The weight against what the heap gives back when the value goes, each
    // value the only holder of its data.
    QFETCH(int, part);
    if (!TestSupport::heapInUseAvailable())
        QSKIP("malloc gives no count of the heap in use here");
    auto values = std::make_unique<Values>();
    qsizetype weight = 0;
    const double before = TestSupport::heapInUse();
    switch (part) {
    case 0:
        weight = HeapBytes::of(values->plain);
        values->plain = QString();
        break;
    case 1:
        weight = HeapBytes::of(values->list);
        values->list = QStringList();
        break;
    case 2:
        weight = HeapBytes::of(values->shares);
        values->shares.clear();
        values->shares.squeeze();
        break;
    case 3:
        weight = HeapBytes::of(values->maybe);
        values->maybe.reset();
        break;
    case 4:
        weight = HeapBytes::of(values->map);
        values->map = QVariantMap();
        break;
    case 5:
        weight = HeapBytes::of(values->variant);
        values->variant = QVariant();
        break;
    }
    const double freed = before - TestSupport::heapInUse();
    QVERIFY2(freed > 1000.0, qPrintable(QStringLiteral("only %1 bytes freed").arg(freed)));
    QVERIFY2(weight >= 0.9 * freed && weight <= 1.2 * freed,
             qPrintable(QStringLiteral("weighed %1 bytes, the heap gave back %2").arg(weight).arg(freed)));
}

void TestHeapBytes::sharedDataWeighsNothing()
{
    // What another holder keeps alive is not the value's to free.
    const QString held = text(3000, 'a');
    const QString copy = held;
    QCOMPARE(HeapBytes::of(copy), qsizetype(0));
    QCOMPARE(HeapBytes::of(QStringLiteral("a literal in the program image")), qsizetype(0));
    const QStringList list{text(1000, 'b')};
    const QStringList listCopy = list;
    QCOMPARE(HeapBytes::of(listCopy), qsizetype(0));
    // A list of its own still weighs its block when its texts are shared.
    const QStringList ownList{held};
    QVERIFY(HeapBytes::of(ownList) > 0);
    QVERIFY(HeapBytes::of(ownList) < HeapBytes::of(text(3000, 'a')));
}

QTEST_GUILESS_MAIN(TestHeapBytes)
#include "TestHeapBytes.moc"
