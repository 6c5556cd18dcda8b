/*
 * Runs against the knowledge compiled into the program, so no resource root is redirected here.
 * The stores are singletons, and the checks start from their loaded records. The technical store
 * must agree with its list of deferred ids, and the plain texts must not be stale against it.
 * After that, both overlays are loaded for each supported locale, and each translated unit in them
 * is looked up the way the program does it. A unit that falls back to English fails the test, even
 * though a user would merely see English text.
 */
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "analysis/functional/IngredientFunctionalKnowledgePresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

namespace {

/** The English text as the technical presenter looks it up: section summaries trimmed. */
QString englishAsLookedUp(const QJsonObject &record, const QString &path)
{
    // technicalTextAtPath returns the text with its edge spaces. They matter here, because
    // localizedText answers SourceChanged for English that differs by as little as a full stop.
    const QString text = IngredientFunctionalKnowledgePlainStore::technicalTextAtPath(record, path);
    // Matched as whole paths: "limitations.summary" is trimmed, while "limitations[0]" and
    // "mechanisms[0].summary" pass through as they are.
    static const QStringList trimmed{QStringLiteral("practicalUses.summary"), QStringLiteral("doughEffects.summary"),
                                     QStringLiteral("cookingEffects.summary"), QStringLiteral("finishedBaitEffects.summary"),
                                     QStringLiteral("limitations.summary")};
    return trimmed.contains(path) ? text.trimmed() : text;
}

} // namespace

// The compiled-in knowledge as shipped: it loads, its digests agree with what this program
// computes, and every language has both overlays.
class TestFunctionalKnowledgeResources : public QObject
{
    Q_OBJECT

private slots:
    void shippedStoresLoadWithCurrentPlainTexts();
    void everyLanguageHasBothOverlays_data();
    void everyLanguageHasBothOverlays();
    void shippedTranslationsAreCurrent();
};

void TestFunctionalKnowledgeResources::shippedStoresLoadWithCurrentPlainTexts()
{
    QVERIFY(IngredientFunctionalKnowledge::instance().isAvailable());
    IngredientFunctionalKnowledgeStore &technical = IngredientFunctionalKnowledgeStore::instance();
    QVERIFY(technical.recordCount() > 0);
    for (const QString &id : IngredientFunctionalKnowledgeStore::deferredIngredientIds())
        QVERIFY2(!technical.contains(id), qPrintable(id));

    IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();
    // Counts the ids that really were examined. Ids without plain text are skipped, so without the
    // check after the loop the test would pass with all three missing.
    int checked = 0;
    // Each seed ingredient with plain text: all six units current.
    for (const QString &id : {QStringLiteral("acid_casein"), QStringLiteral("semolina"), QStringLiteral("egg_albumin")}) {
        if (!plain.contains(id))
            continue;
        const QList<PlainKnowledgeUnitText> units = IngredientFunctionalKnowledge::instance().plainUnitTexts(id, QStringLiteral("en"));
        // Compared before the loop, since an empty list would let the loop succeed without looking
        // at anything.
        QCOMPARE(units.size(), 6);
        for (const PlainKnowledgeUnitText &u : units)
            QVERIFY2(u.available && !u.stale, qPrintable(id + QLatin1Char(' ') + u.unitKey));
        // Comparisons carry their own stale mark, apart from the six units.
        for (const PlainKnowledgeComparison &c : plain.record(id).comparedWith)
            QVERIFY2(!c.stale, qPrintable(id));
        QVERIFY(IngredientFunctionalKnowledgePresenter::presentForCatalog(id, kEnglishNames).hasContent);
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestFunctionalKnowledgeResources::everyLanguageHasBothOverlays_data()
{
    QTest::addColumn<QString>("code");
    // One row for each locale, so a failure names its language and the other languages still run.
    for (const QString &code : IngredientFunctionalKnowledgeStore::supportedLocales())
        QTest::addRow("%s", qPrintable(code)) << code;
}

void TestFunctionalKnowledgeResources::everyLanguageHasBothOverlays()
{
    QFETCH(QString, code);
    FunctionalKnowledgeOverlay technical;
    QVERIFY2(IngredientFunctionalKnowledgeStore::loadOverlayForLocale(technical, code), qPrintable(technical.error));
    // The loader takes a file by its name and accepts one that declares another locale. This
    // comparison is what catches a German file stored under the French name.
    QCOMPARE(technical.locale, code);
    FunctionalKnowledgeOverlay plain;
    QVERIFY2(IngredientFunctionalKnowledgePlainStore::loadOverlayForLocale(plain, code), qPrintable(plain.error));
    QCOMPARE(plain.locale, code);
}

void TestFunctionalKnowledgeResources::shippedTranslationsAreCurrent()
{
    // Every shipped unit must be taken: a digest this program computes differently from the
    // generator would silently show English instead.
    IngredientFunctionalKnowledgeStore &store = IngredientFunctionalKnowledgeStore::instance();
    // Asked for first, so that a failed load is reported here and not as a mismatch of some unit
    // against an empty record.
    QVERIFY(store.ensureLoaded());
    int units = 0;
    for (const QString &code : IngredientFunctionalKnowledgeStore::supportedLocales()) {
        FunctionalKnowledgeOverlay technical;
        QVERIFY(IngredientFunctionalKnowledgeStore::loadOverlayForLocale(technical, code));
        // The outer key is the ingredient id, the inner key the path of the English text, such as
        // "identity.shortDefinition".
        for (auto record = technical.units.cbegin(); record != technical.units.cend(); ++record) {
            const QJsonObject source = store.record(record.key());
            for (auto unit = record->cbegin(); unit != record->cend(); ++unit) {
                const auto result = IngredientFunctionalKnowledgeStore::localizedText(
                    technical, record.key(), unit.key(), englishAsLookedUp(source, unit.key()));
                QVERIFY2(result.status == FunctionalKnowledgeTextStatus::Translated,
                         qPrintable(code + QLatin1Char(' ') + record.key() + QLatin1Char(' ') + unit.key()));
                ++units;
            }
        }
        const auto plainOverlay = IngredientFunctionalKnowledge::instance().plainOverlay(code);
        QVERIFY(plainOverlay);
        for (auto record = plainOverlay->units.cbegin(); record != plainOverlay->units.cend(); ++record) {
            for (const PlainKnowledgeUnitText &u : IngredientFunctionalKnowledge::instance().plainUnitTexts(record.key(), code)) {
                // Units the overlay does not carry may fall back to English, so they are passed
                // over.
                if (record->contains(u.unitKey)) {
                    QVERIFY2(!u.usedFallback, qPrintable(code + QLatin1Char(' ') + record.key() + QLatin1Char(' ') + u.unitKey));
                    ++units;
                }
            }
            const QList<PlainKnowledgeComparisonText> comparisons =
                IngredientFunctionalKnowledge::instance().plainComparisons(record.key(), code);
            for (qsizetype i = 0; i < comparisons.size(); ++i) {
                // The overlay keys a comparison by its position, so entry 0 of the list belongs to
                // "comparedWith[0].text".
                if (record->contains(QStringLiteral("comparedWith[%1].text").arg(i))) {
                    QVERIFY2(!comparisons.at(i).usedFallback, qPrintable(record.key()));
                    ++units;
                }
            }
        }
    }
    // With empty overlays none of the loops above would check anything, and the test would pass.
    QVERIFY2(units > 0, "the shipped overlays carry no translation to check");
}

// The class is defined in this source file, so the moc output has to be included here as well.
QTEST_GUILESS_MAIN(TestFunctionalKnowledgeResources)
#include "TestFunctionalKnowledgeResources.moc"

