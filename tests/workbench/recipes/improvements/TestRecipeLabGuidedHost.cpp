/*
 * Creates recipes through the workbench's guided host and judges the outcome by what the session
 * then holds, not by the returned flag alone. The creation test runs from a table whose rows carry
 * a callable, so guided creation and free experiments meet the same assertions. The stock test
 * puts rows into the session, has the workbench read them, and then asks the host for its ids.
 * Both start from the fresh directory, session and workbench that init() sets up.
 */
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"

#include "core/inventory/InventoryIngredientRow.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/RecipeWorkbenchOverSession.h"
#include "support/SessionStock.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using LabCreation = std::function<bool(RecipeLabGuidedHost &, const QString &name)>;
// Test table columns pass their values through Qt's meta-type system, so the callable's type has
// to be known to it.
Q_DECLARE_METATYPE(LabCreation)

/**
 * The guided builder's recipes join the Recipe Lab through the workbench:
 * there and only there, as one active first version, told once the list holds
 * them; and the builder counts as stock only what the user holds.
 */
class TestRecipeLabGuidedHost : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A failure here keeps the test function from running, so the tests can dereference the
        // pointers unchecked.
        QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
    }

    void cleanup()
    {
        // The workbench works over the session, so it goes first; the directory goes last.
        m_workbench.reset();
        m_session.reset();
        m_dir.reset();
    }

    void createdRecipesJoinTheLab_data()
    {
        QTest::addColumn<LabCreation>("create");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("created");

        // Both callables pass type 2, which the test expects back as BaitType::Popup.
        const LabCreation guided = [](RecipeLabGuidedHost &host, const QString &name) {
            GuidedCreationRequest request;
            request.name = name;
            request.type = 2;
            return host.createGuidedLabRecipe(request);
        };
        const LabCreation free = [](RecipeLabGuidedHost &host, const QString &name) {
            return host.createFreeExperimentLabRecipe(name, 2, QString());
        };
        // The padding is part of the case: the stored family name must come back as "Night
        // pop-up". Three spaces or a null string count as no name.
        QTest::addRow("guided") << guided << QStringLiteral("  Night pop-up ") << true;
        QTest::addRow("free experiment") << free << QStringLiteral("  Night pop-up ") << true;
        QTest::addRow("guided without a name") << guided << QStringLiteral("   ") << false;
        QTest::addRow("free experiment without a name") << free << QString() << false;
    }

    void createdRecipesJoinTheLab()
    {
        QFETCH(LabCreation, create);
        QFETCH(QString, name);
        QFETCH(bool, created);

        RecipeLabGuidedHost &host = m_workbench->guidedHost();
        // What the tab finds when it is told: the new family already in the Lab's list.
        QList<int> labSizesWhenTold;
        // The lambda reads the list while the signal is being delivered, so it records the size at
        // that moment.
        connect(&host, &RecipeLabGuidedHost::labFamilyAdded, this,
                [&] { labSizesWhenTold.append(int(m_session->labRecipeFamilies().size())); });

        QCOMPARE(create(host, name), created);

        QCOMPARE(m_session->myRecipeFamilies().size(), 0);
        if (!created) {
            QVERIFY(m_session->labRecipeFamilies().isEmpty());
            QVERIFY(labSizesWhenTold.isEmpty());
            return;
        }
        // One entry of 1 proves two things: the signal came once, and the family was already
        // listed. A signal sent ahead of the insertion would give {0}, a repeated one a longer
        // list.
        QCOMPARE(labSizesWhenTold, QList<int>{1});
        const RecipeFamily family = m_session->labRecipeFamilies().constFirst();
        QCOMPARE(family.familyName, QStringLiteral("Night pop-up"));
        QCOMPARE(family.type, BaitType::Popup);
        QCOMPARE(family.versions.size(), 1);
        QVERIFY(family.versions.constFirst().isActive);
        QCOMPARE(family.versions.constFirst().versionNumber, 1);
    }

    void theBuilderSeesOnlyStockHeld()
    {
        // Semolina is in the inventory with quantity 0, so being listed is not enough to count as
        // held; half a unit of whey is.
        InventoryIngredientRow semolina = TestSupport::pricedStockRow(QStringLiteral("semolina"), 0.001);
        semolina.quantity = 0.0;
        InventoryIngredientRow whey = TestSupport::pricedStockRow(QStringLiteral("whey"), 0.003);
        whey.quantity = 0.5;
        TestSupport::stockSession(*m_session,
                                  {TestSupport::pricedStockRow(QStringLiteral("fishmeal"), 0.002), semolina, whey});
        m_workbench->readSessionInventory();

        const QSet<QString> expected{QStringLiteral("fishmeal"), QStringLiteral("whey")};
        QCOMPARE(m_workbench->guidedHost().guidedInStockIds(), expected);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

QTEST_GUILESS_MAIN(TestRecipeLabGuidedHost)
#include "TestRecipeLabGuidedHost.moc"
