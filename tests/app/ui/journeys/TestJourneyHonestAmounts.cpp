#include "workbench/recipes/RecipeWorkbench.h"
#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "core/RecipeVersion.h"
#include "ui/recipes/RecipesTab.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

/** The number of a grams cell ("12.5 g"), written without digit groups. */
double shownAmount(const QTableView *table, int row)
{
    const QModelIndex item = table->model()->index(row, 1);
    bool ok = false;
    const double value = item.isValid() ? QLocale::c().toDouble(item.data().toString().section(QLatin1Char(' '), 0, 0), &ok) : 0.0;
    return ok ? value : qQNaN();
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

/**
 * What a bait maker types into an amount cell of a showcase recipe in an
 * English desktop: each text is stored as the number the cell then shows, or
 * refused with the reason on screen and nothing stored.
 */
class TestJourneyHonestAmounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typedAmount_data();
    void typedAmount();
    void whatWasAcceptedIsWhatIsSaved();

private:
    std::unique_ptr<JourneyWindow> m_journey;
    RecipesTab *m_tab = nullptr;
    QTableView *m_table = nullptr;
};

void TestJourneyHonestAmounts::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_journey = std::make_unique<JourneyWindow>();
    QVERIFY(m_journey->isValid());
    MainWindow *window = m_journey->start();
    QVERIFY(window);
    m_journey->openTab(MainWindow::RecipesTab);
    m_tab = window->recipesTab();
    m_table = m_tab->findChild<QTableView *>(QStringLiteral("recipeTable"));
    QVERIFY(m_table);
    QVERIFY2(JourneyWindow::waitFor([&] { return m_table->model()->rowCount() > 0; }), "no showcase recipe is shown");
    QVERIFY(m_tab->workbench()->selection().version());
    QCOMPARE(m_tab->workbench()->selection().version()->items.at(0).type, RecipeLineType::Dry);
}

void TestJourneyHonestAmounts::cleanupTestCase()
{
    m_journey.reset();
    QLocale::setDefault(QLocale::c());
}

void TestJourneyHonestAmounts::typedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("reason");

    QTest::addRow("-5 is below zero") << QStringLiteral("-5") << false << 0.0 << QStringLiteral("below zero");
    QTest::addRow("abc is no number") << QStringLiteral("abc") << false << 0.0 << QStringLiteral("not an amount");
    // In English the comma also groups thousands: both readings are offered and neither is stored.
    QTest::addRow("99,999 reads two ways") << QStringLiteral("99,999") << false << 0.0
                                           << QStringLiteral("99.999 or 99999");
    QTest::addRow("1,250 reads two ways") << QStringLiteral("1,250") << false << 0.0 << QStringLiteral("1.25 or 1250");
    // More than the kilogram of dry mix a line is counted against.
    QTest::addRow("99 999 is over the kilogram") << QStringLiteral("99 999") << false << 0.0
                                                 << QStringLiteral("at most 1000 g per kg");
    // A leading 0 is never a group of thousands, and the thousandth is kept: 0.13 in a 10 kg batch is 1.3 g.
    QTest::addRow("0,125 is an eighth of a gram") << QStringLiteral("0,125") << true << 0.125 << QString();
    // A comma before other than three digits can only be a decimal comma.
    QTest::addRow("12,5 is twelve and a half grams") << QStringLiteral("12,5") << true << 12.5 << QString();
}

void TestJourneyHonestAmounts::typedAmount()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, stored);
    QFETCH(QString, reason);

    const double before = m_tab->workbench()->selection().version()->items.at(0).gramsPerKg;
    QVERIFY(near(shownAmount(m_table, 0), before));
    QVERIFY(JourneyWindow::typeIntoCell(m_table, 0, 1, typed));

    const double expected = accepted ? stored : before;
    const double kept = m_tab->workbench()->selection().version()->items.at(0).gramsPerKg;
    QVERIFY2(near(kept, expected), qPrintable(QStringLiteral("stored %1, expected %2").arg(kept).arg(expected)));
    // Nothing is stored that the cell does not show.
    QVERIFY2(near(shownAmount(m_table, 0), kept),
             qPrintable(QStringLiteral("shown \"%1\", stored %2").arg(m_table->model()->index(0, 1).data().toString()).arg(kept)));

    if (!accepted) {
        const QStringList toasts = JourneyWindow::toastTexts();
        const bool said = std::any_of(toasts.cbegin(), toasts.cend(), [&](const QString &text) {
            return text.contains(typed) && text.contains(reason);
        });
        QVERIFY2(said, qPrintable(toasts.join(QStringLiteral(" | "))));
        QVERIFY2(m_table->model()->index(0, 1).data(Qt::ToolTipRole).toString().contains(typed), qPrintable(m_table->model()->index(0, 1).data(Qt::ToolTipRole).toString()));
        // The retry is typed over the refused text, on the same line.
        QCOMPARE(m_table->currentIndex().row(), 0);
        QPointer<QLineEdit> retry;
        for (QLineEdit *editor : m_table->viewport()->findChildren<QLineEdit *>()) {
            if (editor->isVisible())
                retry = editor;
        }
        QVERIFY2(retry, "no amount editor is open after the refusal");
        QCOMPARE(retry->text(), typed);
        QCOMPARE(retry->selectedText(), typed);
        QTest::keyClick(retry, Qt::Key_Escape);
        QVERIFY(JourneyWindow::waitFor([&] { return !retry || !retry->isVisible(); }));
        QVERIFY(near(m_tab->workbench()->selection().version()->items.at(0).gramsPerKg, before));
    }
}

void TestJourneyHonestAmounts::whatWasAcceptedIsWhatIsSaved()
{
    const QString name = m_tab->workbench()->selection().version()->name;
    const QString path = m_journey->dataFile(QStringLiteral("recipes_autosave.json"));
    const auto savedAmount = [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return qQNaN();
        for (const QJsonValue &family : QJsonDocument::fromJson(file.readAll()).array()) {
            for (const QJsonValue &version : family.toObject().value(QStringLiteral("versions")).toArray()) {
                const QJsonObject object = version.toObject();
                if (object.value(QStringLiteral("name")).toString() == name
                    && object.value(QStringLiteral("isActive")).toBool())
                    return object.value(QStringLiteral("items")).toArray().at(0).toObject().value(
                        QStringLiteral("gramsPerKg")).toDouble();
            }
        }
        return qQNaN();
    };
    QVERIFY2(JourneyWindow::waitFor([&] { return near(savedAmount(), 12.5); }),
             qPrintable(QStringLiteral("saved %1").arg(savedAmount())));
    QVERIFY2(m_journey->unanswered().isEmpty(), qPrintable(m_journey->unanswered().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyHonestAmounts)
#include "TestJourneyHonestAmounts.moc"
