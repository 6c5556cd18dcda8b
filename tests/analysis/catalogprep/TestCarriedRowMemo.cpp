/*
 * Checks that a value computed from catalog rows is carried over to later preparations of the
 * catalog exactly as long as that is allowed. The first test computes a value from row 0, makes
 * one edit, asks again and counts how often the compute callback ran, then repeats the request
 * from a second thread. The second test covers sameRowContent(), the field-by-field comparison of
 * two rows, with one changed field per table row.
 */
#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/catalogprep/RowContent.h"
#include "core/Ingredient.h"

#include <QtTest>

#include <memory>
#include <thread>

namespace {

/** What the memo remembers in these tests: the row it read and a value of that row. */
struct Probe
{
    // Points into the catalog's storage, so it is valid only as long as that storage; when the
    // catalog has been copied, a carried value must have this pointer moved.
    const Ingredient *row = nullptr;
    double binding = 0.0;
};

// Rows differ in id, name and binding only, so each edit below changes exactly one known thing.
Ingredient row(const char *id, double binding)
{
    Ingredient ingredient;
    ingredient.id = QString::fromLatin1(id);
    ingredient.name = ingredient.id;
    ingredient.category = QStringLiteral("Cereal");
    ingredient.binding.set(binding);
    return ingredient;
}

// The edits made between the two requests. They go through the data table as int and are cast back
// for the switch.
enum Edit {
    EditReadRow,
    EditOtherRow,
    EditOtherRowNewStorage,
    EditReadRowNewStorage,
    EditOtherRowUnknownReads,
    RenameOtherRow,
    OtherData,
    EditReadRowAndRevert,
};

// Each preparation needs a number that was not used before, or it could not be told from an
// earlier one; the static counter runs on across all table rows.
quint64 nextRevision()
{
    static quint64 revision = 4000;
    return ++revision;
}

} // namespace

class TestCarriedRowMemo : public QObject
{
    Q_OBJECT

private slots:
    // A value is served under a later preparation only while the rows it read
    // are unchanged; an edit of another row keeps it (moved to the catalog's
    // current storage), anything the memo can't vouch for computes it again.
    void servesOnlyWhatTheEditLeftUnchanged_data()
    {
        QTest::addColumn<int>("edit");
        // Counts every run of the callback, the first one included: 1 means the value was carried
        // over, 2 that it was computed again.
        QTest::addColumn<int>("computations");
        QTest::addRow("the row read, in place") << int(EditReadRow) << 2;
        QTest::addRow("another row, in place") << int(EditOtherRow) << 1;
        QTest::addRow("another row, catalog copied on write") << int(EditOtherRowNewStorage) << 1;
        QTest::addRow("the row read, catalog copied on write") << int(EditReadRowNewStorage) << 2;
        QTest::addRow("another row, value read unknown rows") << int(EditOtherRowUnknownReads) << 2;
        QTest::addRow("another row renamed") << int(RenameOtherRow) << 2;
        QTest::addRow("other shared data") << int(OtherData) << 2;
        // Three runs: the original, the edited row and the row edited back. The first value is not
        // brought back although the content equals it again.
        QTest::addRow("the row read, edited and edited back") << int(EditReadRowAndRevert) << 3;
    }
    void servesOnlyWhatTheEditLeftUnchanged()
    {
        QFETCH(int, edit);
        QFETCH(int, computations);
        CarriedRowMemo<QString, Probe> memo;
        // Two separate objects stand for the shared data. They are passed as pointers to const
        // void, so the memo can tell them apart by pointer but not look inside.
        const auto data = std::make_shared<const int>(1);
        const auto otherData = std::make_shared<const int>(2);
        const bool readsKnown = edit != EditOtherRowUnknownReads;
        int computed = 0;
        PreparedCatalog::Ptr prepared;
        // Prepares the catalog under a new revision and asks the memo. With newRevision false it
        // uses the preparation of the previous call again, which the thread check relies on.
        const auto get = [&](const IngredientCatalog &catalog, const std::shared_ptr<const void> &scope,
                             bool newRevision = true) {
            if (newRevision)
                prepared = PreparedCatalog::of(catalog, nextRevision());
            // The three callbacks compute the value, name the rows it read, and move its pointer
            // to new storage. The move keeps the row number: a pointer to row 0 of the old block
            // becomes a pointer to row 0 of the new one.
            return memo.get(
                *prepared, catalog, scope, QStringLiteral("line"),
                [&] {
                    ++computed;
                    return Probe{&catalog.at(0), catalog.at(0).binding.value};
                },
                [&](const Probe &) {
                    CatalogRowReads reads;
                    reads.rows.append(0);
                    // False says that the list of rows may be incomplete; then an edit of any row
                    // has to discard the value.
                    reads.known = readsKnown;
                    return reads;
                },
                [](Probe &probe, const Ingredient *from, const Ingredient *to) { probe.row = to + (probe.row - from); });
        };

        IngredientCatalog catalog{row("semolina", 0.3), row("fishmeal", 0.2), row("soya", 0.4)};
        // Makes sure the catalog shares its storage with no one, so that writes in the "in place"
        // cases do not move the rows.
        catalog.detach();
        QCOMPARE(get(catalog, data).binding, 0.3);
        QCOMPARE(computed, 1);

        const bool newStorage = edit == EditOtherRowNewStorage || edit == EditReadRowNewStorage;
        IngredientCatalog edited;
        // The copy shares storage until its first write, and that write gives it a block of its
        // own. This is how the "copied on write" cases get new addresses.
        if (newStorage)
            edited = catalog;
        IngredientCatalog &target = newStorage ? edited : catalog;
        // Read through constData() because a non-const access could itself trigger the copy.
        const Ingredient *storage = catalog.constData();
        std::shared_ptr<const void> scope = data;
        switch (Edit(edit)) {
        case EditReadRow:
        case EditReadRowNewStorage:
        case EditReadRowAndRevert:
            target[0].binding.set(0.9);
            break;
        case EditOtherRow:
        case EditOtherRowNewStorage:
        case EditOtherRowUnknownReads:
            target[1].binding.set(0.9);
            break;
        case RenameOtherRow:
            target[1].name = QStringLiteral("fishmeal 70");
            break;
        case OtherData:
            scope = otherData;
            break;
        }
        // Confirms the setup: storage moved in the two copy cases and nowhere else. Otherwise the
        // counts below would prove nothing.
        QCOMPARE(target.constData() != storage, newStorage);
        Probe served = get(target, scope);
        if (edit == EditReadRowAndRevert) {
            QCOMPARE(served.binding, 0.9);
            target[0].binding.set(0.3);
            served = get(target, scope);
        }
        QCOMPARE(computed, computations);
        // After another row was edited in a copied catalog, nothing is recomputed, yet the pointer
        // must lead into the new storage, not the old block.
        QCOMPARE(served.row, &target.at(0));
        QCOMPARE(served.binding, target.at(0).binding.value);

        // Another thread is served the same value without computing it.
        Probe elsewhere;
        // Joined before the checks, so "elsewhere" and "computed" are read only after the worker
        // has finished; neither has a lock.
        std::thread worker([&] { elsewhere = get(target, scope, false); });
        worker.join();
        QCOMPARE(computed, computations);
        QCOMPARE(elsewhere.row, &target.at(0));
        QCOMPARE(elsewhere.binding, target.at(0).binding.value);
    }

    // Every field takes part: a change anywhere in a row makes it another row.
    void rowContentComparesEveryField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addRow("binding") << 0;
        QTest::addRow("tag ids") << 1;
        QTest::addRow("functional tags") << 2;
        QTest::addRow("amino value") << 3;
        QTest::addRow("preservation block") << 4;
        QTest::addRow("reference assignment policy") << 5;
        QTest::addRow("identity mapping evidence") << 6;
        QTest::addRow("liquid composition") << 7;
        QTest::addRow("modified time") << 8;
        QTest::addRow("not a number stays changed") << 9;
    }
    void rowContentComparesEveryField()
    {
        QFETCH(int, field);
        const Ingredient before = row("semolina", 0.3);
        // A plain copy must compare equal, or the differences found below could come from the
        // comparison itself.
        QVERIFY(sameRowContent(before, Ingredient(before)));
        Ingredient after = before;
        switch (field) {
        case 0:
            after.binding.set(0.31);
            break;
        case 1:
            after.tagIds.insert(QStringLiteral("binder"));
            break;
        case 2:
            after.functionalTags = QStringLiteral("hydrolysate");
            break;
        case 3:
            after.setAminoValue(AminoAcid::Lysine, 4.5);
            break;
        case 4:
            after.preservation.activePct = 12.0;
            break;
        case 5:
            // Flipped rather than set, so the row differs whatever the default is.
            after.referenceAssignment.policy.useAminoProfile = !after.referenceAssignment.policy.useAminoProfile;
            break;
        case 6:
            after.identityMapping.evidenceIds << QStringLiteral("lab-1");
            break;
        case 7:
            after.liquidComposition.ph = 4.2;
            break;
        case 8:
            after.modifiedAt = QDateTime::fromSecsSinceEpoch(86400, Qt::UTC);
            break;
        case 9:
            // Not-a-number is unequal even to itself, so the row differs from its own copy. That
            // errs towards computing again. The case returns early because it needs no comparison
            // with "before".
            after.spareFactor1 = qQNaN();
            QVERIFY(!sameRowContent(after, Ingredient(after)));
            return;
        }
        // Asked in both directions, as the answer must not depend on which row comes first.
        QVERIFY(!sameRowContent(before, after));
        QVERIFY(!sameRowContent(after, before));
    }
};

QTEST_GUILESS_MAIN(TestCarriedRowMemo)
#include "TestCarriedRowMemo.moc"
