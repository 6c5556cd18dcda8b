/*
 * Holds the id index to the same answers as the plain scans over the catalog list. The catalog
 * contains ids that collide exactly, by case and by blanks, and each row's name tells which of
 * them a lookup returned. The first test compares folded and exact lookups both ways, and the
 * second resolves a custom ingredient's reference once through the list and once through the
 * index.
 */
#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientIdIndex.h"
#include "catalog/IngredientReferenceRules.h"
#include "core/Ingredient.h"

#include <QtTest>

namespace {

Ingredient row(const QString &id, const QString &name, bool userAdded = false)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.userAdded = userAdded;
    // Gives the catalog rows a secondary category that a custom ingredient can inherit through its
    // reference.
    i.secondaryCategoryId = QStringLiteral("KRILL");
    return i;
}

/** Rows whose ids collide exactly, by letter case and by blanks, in a known order. */
QList<Ingredient> catalog()
{
    // The order is part of the test: the folded spelling stands before the two exact ones, and the
    // padded row before the upper-case one. Moving a row changes the expected results.
    return {row(QStringLiteral("Krill_Meal"), QStringLiteral("first folded")),
            row(QStringLiteral("krill_meal"), QStringLiteral("first exact")),
            row(QStringLiteral("krill_meal"), QStringLiteral("second exact")),
            row(QStringLiteral(" fish_meal "), QStringLiteral("padded")),
            row(QStringLiteral("FISH_MEAL"), QStringLiteral("later folded")),
            row(QStringLiteral("mine"), QStringLiteral("custom"), true)};
}

QString nameOf(const Ingredient *found)
{
    // Turns a null result into text, so a miss can be compared in the same column as a hit.
    return found ? found->name : QStringLiteral("<none>");
}

} // namespace

class TestIngredientIdIndex : public QObject
{
    Q_OBJECT

private slots:
    void findsAsTheScanDoes_data();
    void findsAsTheScanDoes();
    void resolutionThroughTheIndex();
};

void TestIngredientIdIndex::findsAsTheScanDoes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("exact");

    // Rows 1 and 2 are spelled exactly so. The first of them wins, although row 0 matches earlier
    // once case is ignored.
    QTest::addRow("exact beats an earlier folded match") << "krill_meal" << "first exact" << "first exact";
    QTest::addRow("folded: first in catalog order") << "KRILL_MEAL" << "first folded" << "<none>";
    // The exact step uses the id as given, blanks included, and finds nothing. The folded step
    // then trims it and takes row 0, not the exact spelling in row 1.
    QTest::addRow("blanks around") << "  krill_meal " << "first folded" << "<none>";
    // Row 3 is " fish_meal " and equals the id only after trimming, so the exact lookup misses.
    // The folded one stops there, ahead of FISH_MEAL in row 4.
    QTest::addRow("padded row, plain id") << "fish_meal" << "padded" << "<none>";
    QTest::addRow("padded row, exact") << " fish_meal " << "padded" << "padded";
    QTest::addRow("custom rows are found") << "mine" << "custom" << "custom";
    QTest::addRow("blank") << "  " << "<none>" << "<none>";
    QTest::addRow("unknown") << "tiger_nut" << "<none>" << "<none>";
}

void TestIngredientIdIndex::findsAsTheScanDoes()
{
    QFETCH(QString, id);
    QFETCH(QString, found);
    QFETCH(QString, exact);

    const QList<Ingredient> cat = catalog();
    const IngredientIdIndex index(cat);
    QCOMPARE(nameOf(index.find(id)), found);
    QCOMPARE(nameOf(findIngredientById(&cat, id)), found);
    QCOMPARE(nameOf(index.findExact(id)), exact);
    QCOMPARE(nameOf(findIngredientByExactId(&cat, id)), exact);
    // An index built from no rows must answer null for whatever id is asked.
    QCOMPARE(IngredientIdIndex().find(id), nullptr);
}

void TestIngredientIdIndex::resolutionThroughTheIndex()
{
    const QList<Ingredient> cat = catalog();
    const IngredientIdIndex index(cat);
    Ingredient custom = row(QStringLiteral("my_mix"), QStringLiteral("My mix"), true);
    // With a category of its own cleared, the secondary category has to come from the reference.
    custom.secondaryCategoryId.clear();
    custom.hasReferenceAssignment = true;
    // No row is spelled this way, so the reference is found by the folded rule. The check on
    // sourceIngredientId below expects the row's own spelling, Krill_Meal, and not the one stored
    // here.
    custom.referenceAssignment.referenceIngredientId = QStringLiteral("KRILL_MEAL");
    custom.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    custom.referenceAssignment.policy = defaultInheritancePolicy();

    const EffectiveAnalyticalIdentity scanned = resolveEffectiveAnalyticalIdentity(custom, &cat);
    const EffectiveAnalyticalIdentity indexed = resolveEffectiveAnalyticalIdentity(custom, index);
    QCOMPARE(indexed.assignmentStatus, ReferenceAssignmentStatus::Active);
    QCOMPARE(indexed.secondaryCategory.sourceIngredientId, QStringLiteral("Krill_Meal"));
    // From here on the scanned result is the yardstick, so the two overloads cannot drift apart in
    // fingerprint, warnings or metadata.
    QCOMPARE(indexed.secondaryCategory.sourceIngredientId, scanned.secondaryCategory.sourceIngredientId);
    QCOMPARE(indexed.currentReferenceFingerprint, scanned.currentReferenceFingerprint);
    QCOMPARE(indexed.warnings, scanned.warnings);
    QCOMPARE(indexed.metadata, scanned.metadata);
}

QTEST_GUILESS_MAIN(TestIngredientIdIndex)
#include "TestIngredientIdIndex.moc"
