/*
 * Tests the lookups of an ingredient's technical record and plain-language texts, and the loading
 * and caching of translation overlays. initTestCase copies the fixtures into a temporary folder
 * and makes it the resource root; the tests then go mostly through the process-wide access object,
 * whose state carries over from one test to the next. That makes slot order part of the test: the
 * empty-id test must find unloaded stores, and the test that breaks the plain store must come
 * last. The text tests turn each result into one line and compare whole lists, so order, flags and
 * wording are checked together.
 */
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "catalog/IngredientNameLocalizer.h"

#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

IngredientFunctionalKnowledge &access()
{
    return IngredientFunctionalKnowledge::instance();
}

/** One resolved unit as a line, so a whole ingredient compares in one go. */
QString describe(const PlainKnowledgeUnitText &u)
{
    // The text goes in last because each arg() call fills the lowest-numbered marker left in the
    // string: a marker inside a text inserted earlier would be filled by a later call.
    return QStringLiteral("%1 available=%2 fallback=%3 stale=%4: %5")
        .arg(u.unitKey)
        .arg(int(u.available))
        .arg(int(u.usedFallback))
        .arg(int(u.stale))
        .arg(u.text);
}

// A comparison that names no other ingredient prints "-" as its id. The technical and plain flags
// tell whether the other ingredient has knowledge of its own; they say nothing about the
// ingredient asked for.
QString describe(const PlainKnowledgeComparisonText &c)
{
    return QStringLiteral("%1 available=%2 fallback=%3 stale=%4 technical=%5 plain=%6: %7")
        .arg(c.otherIngredientId.isEmpty() ? QStringLiteral("-") : c.otherIngredientId)
        .arg(int(c.available))
        .arg(int(c.usedFallback))
        .arg(int(c.stale))
        .arg(int(c.otherHasTechnical))
        .arg(int(c.otherHasPlain))
        .arg(c.text);
}

// An overlay with its header fields filled in and no records. The locale is inserted as given, so
// "IT" makes a document that differs from the requested "it" by case alone.
QByteArray plainOverlayDocument(const QByteArray &locale)
{
    return R"({"schemaVersion": 1, "schema": "qvn_ifk_plain_i18n_v1", "locale": ")" + locale
        + R"(", "sourceSchema": "qvn_ifk_plain_v1", "records": {}})";
}

} // namespace

class TestIngredientFunctionalKnowledge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Runs first: nothing is loaded yet.
    void emptyIdLoadsNothing();

    void normalizedLocale_data();
    void normalizedLocale();
    void ingredientQuestions_data();
    void ingredientQuestions();
    void deferredIngredients();

    void plainUnitTexts_data();
    void plainUnitTexts();
    void plainComparisons_data();
    void plainComparisons();

    void failedOverlayIsNotReloadedUntilAnotherCode();
    void heldOverlayOutlivesReplacement();
    void overlayFromDisk_data();
    void overlayFromDisk();

    // Runs last: it leaves the plain store failed.
    void missingPlainResource();

private:
    // Holds the resource root for the whole run; QTemporaryDir deletes the folder when the test
    // object is destroyed.
    QTemporaryDir m_root;
};

void TestIngredientFunctionalKnowledge::initTestCase()
{
    QVERIFY(m_root.isValid());
    // A copy, so a test can break an overlay and mend it again.
    const QDir source(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
    // The overlays go into a subfolder that a new temporary folder does not have, so writeFile has
    // to create it. Adding an Italian overlay here would upset overlayFromDisk, which counts on
    // its absence.
    for (const QString &rel : {QStringLiteral("ingredient_functional_knowledge.json"),
                               QStringLiteral("ingredient_functional_knowledge_plain.json"),
                               QStringLiteral("ifk_plain_i18n/ifk_plain_de.json"),
                               QStringLiteral("ifk_plain_i18n/ifk_plain_fr.json")})
        QVERIFY(writeFile(m_root.filePath(rel), readFile(source.filePath(rel))));
    FunctionalKnowledgeFiles::setResourceRoot(m_root.path());
}

void TestIngredientFunctionalKnowledge::init()
{
}

void TestIngredientFunctionalKnowledge::emptyIdLoadsNothing()
{
    QVERIFY(!access().hasTechnicalKnowledge(QString()));
    QVERIFY(!access().hasPlainKnowledge(QString()));
    QVERIFY(access().technicalRecord(QString()).isEmpty());
    QVERIFY(access().knowledgeStatus(QString()).isEmpty());
    QVERIFY(access().plainUnitTexts(QString(), QStringLiteral("de")).isEmpty());
    QVERIFY(access().plainComparisons(QString(), QStringLiteral("de")).isEmpty());
    // These two checks show that the six lookups above loaded nothing. They must stay ahead of
    // isAvailable(), which loads the stores.
    QVERIFY(!IngredientFunctionalKnowledgeStore::instance().isLoaded());
    QVERIFY(!IngredientFunctionalKnowledgePlainStore::instance().isLoaded());
    QVERIFY(access().isAvailable());
}

void TestIngredientFunctionalKnowledge::normalizedLocale_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("code");

    // Normalizing trims and lower-cases but does not reject an unsupported language: " DE "
    // becomes "de" and "PT" becomes "pt". Only a hint that is blank after trimming gives way to
    // the system's language.
    QTest::addRow("upper case with spaces") << QStringLiteral(" DE ") << QStringLiteral("de");
    // The tests run in the C locale: the system's language is English.
    QTest::addRow("blank takes the system's language") << QStringLiteral("  ") << QStringLiteral("en");
    QTest::addRow("empty") << QString() << QStringLiteral("en");
    QTest::addRow("unsupported code kept") << QStringLiteral("PT") << QStringLiteral("pt");
}

void TestIngredientFunctionalKnowledge::normalizedLocale()
{
    QFETCH(QString, hint);
    QFETCH(QString, code);
    QCOMPARE(IngredientFunctionalKnowledge::normalizedLocale(hint), code);
    QCOMPARE(IngredientFunctionalKnowledgeStore::defaultLocale(), QStringLiteral("en"));
}

void TestIngredientFunctionalKnowledge::ingredientQuestions_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("technical");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("status");

    QTest::addRow("both") << QStringLiteral("acid_casein") << true << true << QStringLiteral("CURATED_KNOWLEDGE");
    QTest::addRow("limited") << QStringLiteral("semolina") << true << true << QStringLiteral("LIMITED_KNOWLEDGE");
    // A stale text does not count as plain knowledge, yet the technical record and its status stay
    // available.
    QTest::addRow("plain text stale") << QStringLiteral("whey_protein") << true << false
                                      << QStringLiteral("LIMITED_KNOWLEDGE");
    // The two stores answer independently. This id has plain text but no technical record, so its
    // status is empty; egg_albumin below is the reverse case.
    QTest::addRow("plain only") << QStringLiteral("ghost_ingredient") << false << true << QString();
    QTest::addRow("technical only") << QStringLiteral("egg_albumin") << true << false
                                    << QStringLiteral("CURATED_KNOWLEDGE");
    // These lookups take the id exactly as given, so a caller holding raw recipe input has to trim
    // it first.
    QTest::addRow("id not trimmed") << QStringLiteral(" acid_casein") << false << false << QString();
    QTest::addRow("unknown") << QStringLiteral("zz_unknown") << false << false << QString();
}

void TestIngredientFunctionalKnowledge::ingredientQuestions()
{
    QFETCH(QString, id);
    QFETCH(bool, technical);
    QFETCH(bool, plain);
    QFETCH(QString, status);
    QCOMPARE(access().hasTechnicalKnowledge(id), technical);
    QCOMPARE(access().hasPlainKnowledge(id), plain);
    QCOMPARE(access().knowledgeStatus(id), status);
    // An empty record and a false hasTechnicalKnowledge() must go together, so callers may rely on
    // either one.
    QCOMPARE(access().technicalRecord(id).isEmpty(), !technical);
}

void TestIngredientFunctionalKnowledge::deferredIngredients()
{
    // Compared as an ordered list, so a changed order fails as well as a changed id.
    QCOMPARE(IngredientFunctionalKnowledgeStore::deferredIngredientIds(),
             (QStringList{QStringLiteral("eva_foam_dust"), QStringLiteral("seaweed_hydrolysate")}));
    for (const QString &id : IngredientFunctionalKnowledgeStore::deferredIngredientIds()) {
        QVERIFY(IngredientFunctionalKnowledge::isDeferredIngredient(id));
        QVERIFY(access().technicalRecord(id).isEmpty());
        QVERIFY(access().knowledgeStatus(id).isEmpty());
        QVERIFY(!access().hasPlainKnowledge(id));
    }
    // Matching is case-sensitive: the upper-case spelling of a deferred id is not deferred.
    QVERIFY(!IngredientFunctionalKnowledge::isDeferredIngredient(QStringLiteral("EVA_FOAM_DUST")));
    QVERIFY(!IngredientFunctionalKnowledge::isDeferredIngredient(QStringLiteral("acid_casein")));
}

void TestIngredientFunctionalKnowledge::plainUnitTexts_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("units");

    // Both units are unavailable and carry no text; the stale flag tells them apart. Neither
    // counts as a fallback, not even for "pt", because no English text is shown in their place.
    const QString stale = QStringLiteral("duringCooking available=0 fallback=0 stale=1: ");
    const QString blank = QStringLiteral("inTheDough available=0 fallback=0 stale=0: ");
    // The file lists watchOut first and carries a seventh key: order and keys come from the six.
    QTest::addRow("english") << QStringLiteral("en")
                             << QStringList{QStringLiteral("whatIsIt available=1 fallback=0 stale=0: A milk protein."),
                                            QStringLiteral("whyUseIt available=1 fallback=0 stale=0: • Protein\n• Firmness\n• Bulk"),
                                            blank, stale,
                                            QStringLiteral("finishedBait available=1 fallback=0 stale=0: Hard bait."),
                                            QStringLiteral("watchOut available=1 fallback=0 stale=0: • Hard at high levels\n•   \n•Bland")};
    // Fallback is decided unit by unit: whatIsIt has a current translation and shows German, while
    // whyUseIt, finishedBait and watchOut show the English text with fallback=1.
    QTest::addRow("german: current, stale, missing and empty translations")
        << QStringLiteral(" DE ")
        << QStringList{QStringLiteral("whatIsIt available=1 fallback=0 stale=0: Ein Milchprotein."),
                       QStringLiteral("whyUseIt available=1 fallback=1 stale=0: • Protein\n• Firmness\n• Bulk"),
                       blank, stale,
                       QStringLiteral("finishedBait available=1 fallback=1 stale=0: Hard bait."),
                       QStringLiteral("watchOut available=1 fallback=1 stale=0: • Hard at high levels\n•   \n•Bland")};
    // Without an overlay each available unit shows the same wording as the English row, but with
    // fallback=1. The flag thus records that the requested language was not met, not that the text
    // is English.
    QTest::addRow("unsupported code")
        << QStringLiteral("pt")
        << QStringList{QStringLiteral("whatIsIt available=1 fallback=1 stale=0: A milk protein."),
                       QStringLiteral("whyUseIt available=1 fallback=1 stale=0: • Protein\n• Firmness\n• Bulk"),
                       blank, stale,
                       QStringLiteral("finishedBait available=1 fallback=1 stale=0: Hard bait."),
                       QStringLiteral("watchOut available=1 fallback=1 stale=0: • Hard at high levels\n•   \n•Bland")};
}

void TestIngredientFunctionalKnowledge::plainUnitTexts()
{
    QFETCH(QString, hint);
    QFETCH(QStringList, units);
    QStringList actual;
    for (const PlainKnowledgeUnitText &u : access().plainUnitTexts(QStringLiteral("acid_casein"), hint))
        actual << describe(u);
    QCOMPARE(actual, units);
}

void TestIngredientFunctionalKnowledge::plainComparisons_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("comparisons");

    const QString text = QStringLiteral("Caseinate dissolves; this stays firm.");
    // Ids and texts come through unchanged: two ids that differ only by case stay separate
    // entries, and the second keeps its two leading spaces and one trailing space.
    QTest::addRow("english")
        << QStringLiteral("en")
        << QStringList{QStringLiteral("sodium_caseinate available=1 fallback=0 stale=0 technical=0 plain=0: ") + text,
                       QStringLiteral("SODIUM_CASEINATE available=1 fallback=0 stale=0 technical=0 plain=0:   ") + text
                           + QStringLiteral(" "),
                       QStringLiteral("semolina available=1 fallback=0 stale=0 technical=1 plain=1: ") + text,
                       QStringLiteral("- available=1 fallback=0 stale=0 technical=0 plain=0: A general comparison."),
                       QStringLiteral("rennet_casein available=0 fallback=0 stale=1 technical=0 plain=0: "),
                       QStringLiteral("zzqx available=0 fallback=0 stale=0 technical=0 plain=0: ")};
    // Only sodium_caseinate has a German text here. The same English sentence under
    // SODIUM_CASEINATE and semolina falls back, so a translation belongs to one comparison and is
    // not found by its wording.
    QTest::addRow("german")
        << QStringLiteral("de")
        << QStringList{QStringLiteral("sodium_caseinate available=1 fallback=0 stale=0 technical=0 plain=0: "
                                      "Kaseinat löst sich; dies bleibt fest."),
                       QStringLiteral("SODIUM_CASEINATE available=1 fallback=1 stale=0 technical=0 plain=0:   ") + text
                           + QStringLiteral(" "),
                       QStringLiteral("semolina available=1 fallback=1 stale=0 technical=1 plain=1: ") + text,
                       QStringLiteral("- available=1 fallback=1 stale=0 technical=0 plain=0: A general comparison."),
                       QStringLiteral("rennet_casein available=0 fallback=0 stale=1 technical=0 plain=0: "),
                       QStringLiteral("zzqx available=0 fallback=0 stale=0 technical=0 plain=0: ")};
}

void TestIngredientFunctionalKnowledge::plainComparisons()
{
    QFETCH(QString, hint);
    QFETCH(QStringList, comparisons);
    QStringList actual;
    for (const PlainKnowledgeComparisonText &c : access().plainComparisons(QStringLiteral("acid_casein"), hint)) {
        QCOMPARE(c.ingredientId, QStringLiteral("acid_casein"));
        actual << describe(c);
    }
    QCOMPARE(actual, comparisons);
}

void TestIngredientFunctionalKnowledge::failedOverlayIsNotReloadedUntilAnotherCode()
{
    const QString dePath = m_root.filePath(QStringLiteral("ifk_plain_i18n/ifk_plain_de.json"));
    const QByteArray good = readFile(dePath);
    // Puts French in the cache first, so the German request below has to read the file and cannot
    // reuse an overlay left by an earlier test.
    QVERIFY(access().plainOverlay(QStringLiteral("fr")));

    // Well-formed JSON whose root is an array, so the file opens and parses but is no overlay.
    QVERIFY(writeFile(dePath, "[]"));
    QVERIFY(!access().plainOverlay(QStringLiteral("de")));
    QVERIFY(writeFile(dePath, good));
    QVERIFY2(!access().plainOverlay(QStringLiteral("de")), "the failed load is remembered for its code");
    // English and unsupported codes leave the cache alone.
    QVERIFY(!access().plainOverlay(QStringLiteral("en")));
    QVERIFY(!access().plainOverlay(QStringLiteral("pt")));
    // Normalizes to "de" and still meets the remembered failure, which shows that the "en" and
    // "pt" requests in between did not clear it.
    QVERIFY(!access().plainOverlay(QStringLiteral(" de ")));

    // Loading another supported code replaces the remembered failure, so the next German request
    // reads the mended file. Without this French request the German one would go on failing.
    QVERIFY(access().plainOverlay(QStringLiteral("fr")));
    const auto de = access().plainOverlay(QStringLiteral("de"));
    QVERIFY(de);
    QCOMPARE(de->locale, QStringLiteral("de"));
    QCOMPARE(access().plainUnitTexts(QStringLiteral("acid_casein"), QStringLiteral("de")).value(0).text,
             QStringLiteral("Ein Milchprotein."));
}

void TestIngredientFunctionalKnowledge::heldOverlayOutlivesReplacement()
{
    const auto fr = access().plainOverlay(QStringLiteral("fr"));
    QVERIFY(fr);
    // Loading German pushes French out of the cache. The handle taken above must keep its overlay
    // alive, so that a caller can finish reading while others switch languages.
    QVERIFY(access().plainOverlay(QStringLiteral("de")));
    QCOMPARE(fr->locale, QStringLiteral("fr"));
    QCOMPARE(fr->unit(QStringLiteral("acid_casein"), QStringLiteral("whatIsIt")).text,
             QStringLiteral("Une protéine de lait."));
}

void TestIngredientFunctionalKnowledge::overlayFromDisk_data()
{
    // An empty byte array means that no file is written in that place.
    QTest::addColumn<QByteArray>("besideExecutable");
    QTest::addColumn<QByteArray>("inWorkingFolder");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");

    QTest::addRow("valid file beside the executable") << plainOverlayDocument("it") << QByteArray() << true << QString();
    // If the file in the working folder were picked, its locale would be "hr" and the row would
    // fail.
    QTest::addRow("beside the executable wins over the working folder")
        << plainOverlayDocument("it") << plainOverlayDocument("hr") << true << QString();
    QTest::addRow("working folder is never read") << QByteArray() << plainOverlayDocument("it") << false
                                                  << QStringLiteral("open_failed:");
    // The locale inside the file is compared exactly; the trimming and lower-casing done for hints
    // does not apply to it.
    QTest::addRow("file on disk fails the metadata check") << plainOverlayDocument("IT") << QByteArray() << false
                                                           << QStringLiteral("invalid_metadata");
}

void TestIngredientFunctionalKnowledge::overlayFromDisk()
{
    QFETCH(QByteArray, besideExecutable);
    QFETCH(QByteArray, inWorkingFolder);
    QFETCH(bool, ok);
    QFETCH(QString, error);

    const QString relative = QStringLiteral("ifk_plain_i18n/ifk_plain_it.json");
    TestSupport::TemporaryDataFolder install(TestSupport::TemporaryDataFolder::UseAsInstallData);
    QTemporaryDir workingFolder;
    QVERIFY(install.isValid() && workingFolder.isValid());
    if (!besideExecutable.isEmpty())
        QVERIFY(writeFile(install.path() + QLatin1Char('/') + relative, besideExecutable));
    if (!inWorkingFolder.isEmpty())
        QVERIFY(writeFile(workingFolder.filePath(QStringLiteral("data/") + relative), inWorkingFolder));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workingFolder.path()));

    // The resource folder has no Italian overlay, so only the disk can supply one.
    FunctionalKnowledgeOverlay overlay;
    const bool loaded = IngredientFunctionalKnowledge::loadPlainOverlay(overlay, QStringLiteral("it")).ok;
    // Restored before the results are checked: a failed check returns at once and would leave
    // later tests running in a folder that QTemporaryDir is about to delete.
    QDir::setCurrent(previous);
    QCOMPARE(loaded, ok);
    // The expected error is a prefix, since more detail may follow "open_failed:". Rows that
    // expect success have an empty prefix, which matches whatever the error holds, so there the ok
    // flag and the locale decide.
    QVERIFY2(overlay.error.startsWith(error), qPrintable(overlay.error));
    if (ok)
        QCOMPARE(overlay.locale, QStringLiteral("it"));
}

// A failed load empties the plain store although it worked until now. Technical lookups keep
// answering, plain lookups return nothing, and isAvailable() turns false because it needs the
// plain store too.
void TestIngredientFunctionalKnowledge::missingPlainResource()
{
    IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();
    QVERIFY(!plain.load(m_root.filePath(QStringLiteral("absent.json"))));
    QVERIFY(!access().isAvailable());
    QVERIFY(access().hasTechnicalKnowledge(QStringLiteral("acid_casein")));
    QVERIFY(!access().hasPlainKnowledge(QStringLiteral("acid_casein")));
    QVERIFY(access().plainUnitTexts(QStringLiteral("acid_casein"), QStringLiteral("en")).isEmpty());
    QVERIFY(access().plainComparisons(QStringLiteral("acid_casein"), QStringLiteral("en")).isEmpty());
}

// Builds a separate program around a QCoreApplication, so the stores start out unloaded here and
// the broken plain store left by the last test reaches no other test class.
QTEST_GUILESS_MAIN(TestIngredientFunctionalKnowledge)
#include "TestIngredientFunctionalKnowledge.moc"
