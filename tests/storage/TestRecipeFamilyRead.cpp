/*
 * Compares readRecipeFamilyFromText with QJsonDocument followed by RecipeFamily::fromJson, first
 * on chosen texts and then on 4000 randomly damaged ones. The text reader may decline by returning
 * no value, except in rows marked mustRead, but it must not accept what the parser refuses or read
 * a family differently. Both results are turned into bytes by described() and compared there. A
 * new stored field therefore needs a value in everyFieldFamily(), and a part in described() if
 * toJson can leave it out, or a difference in it would go unseen.
 */
#include "storage/RecipeFamilyRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

/**
 * A workspace's families are read straight from their text where that reader
 * is sure of it, and from the parsed object elsewhere: both roads must give the
 * same family, or a start would read a recipe otherwise than the file says.
 */
class TestRecipeFamilyRead : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheParsedObjectReads_data();
    void readsAsTheParsedObjectReads();
    void damagedTextsReadAsTheParserReadsThem();
};

namespace {

/** A boilie family with every field a version stores, written as the program writes it. */
QByteArray everyFieldFamily()
{
    RecipeFamily family;
    // The quotes and the backslash have to be escaped in the JSON text, and the umlaut takes two
    // bytes in UTF-8, so the name cannot be copied from the text byte by byte.
    family.familyName = QStringLiteral("Winter \"Knöterich\" fish\\krill");
    family.familyId = QStringLiteral("2b1b3a0e-4c2a-4f57-9d0e-6d1f7b3c9a11");
    family.type = RecipeType::Boilie;
    // This agrees with the flag set in the loop, where the second version, index 1, is the active
    // one.
    family.activeVersionIndex = 1;
    for (int v = 0; v < 2; ++v) {
        RecipeVersion version;
        // The version's index becomes the last digit of the id. Fixed ids keep this text the same
        // in each run, which the random damage needs in order to be repeatable.
        version.versionId = QStringLiteral("8f0c1d2e-3a4b-4c5d-8e6f-70819a2b3c4%1").arg(v);
        version.versionNumber = v + 1;
        version.createdAt = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53), Qt::UTC);
        version.lockedAt = v == 0 ? QDateTime(QDate(2026, 4, 1), QTime(12, 0), Qt::UTC) : QDateTime();
        version.isLocked = v == 0;
        version.isActive = v == 1;
        // The line break and the tab are written as escapes, and the fish lies outside the range
        // of a single QChar, so it takes two of them in memory and four bytes in UTF-8.
        version.versionNote = QStringLiteral("line one\nline two\tand a tab 🐟");
        version.name = family.familyName;
        version.notes = QStringLiteral("Air dry 3 days € 0.5");
        version.usagePurpose = QStringLiteral("Hookbait");
        version.goalProfileId = QStringLiteral("winter_goal");
        version.referenceProfileSelection.profileId = QStringLiteral("tigernut_classic");
        version.referenceProfileSelection.status = ReferenceSelectionStatus::Legacy;
        version.referenceProfileSelection.selectedUtc = QStringLiteral("2026-03-14T09:26:53Z");
        version.eggsPerKg = 8.5;
        version.mlPerEgg = 50.0;
        // 0.1 has no exact binary form, so both roads must round it to the same double; a
        // difference in the last bit could show in the written text.
        version.extraWaterMlPerKg = 0.1;
        version.eggSourceMode = EggSourceMode::FreshEggs;
        version.eggSourceExplicitlySelected = true;
        version.eggSourceReviewRequired = v == 0;
        version.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
        version.inventoryFingerprint = QStringLiteral("ab12cd34");
        version.lastCalculatedAtUtc = QStringLiteral("2026-03-14T09:30:00Z");
        // The last line has index 0, no name, no id and no amount, so a line of nothing but empty
        // values is covered too.
        version.items = {RecipeLine{3, QStringLiteral("Krill meal"), RecipeLineType::Dry, 120.25,
                                    QStringLiteral("krill_meal")},
                         RecipeLine{17, QStringLiteral("Salmon oil"), RecipeLineType::Liquid, 1e-3,
                                    QStringLiteral("salmon_oil")},
                         RecipeLine{0, QString(), RecipeLineType::Dry, 0.0, QString()}};
        version.costLines = {RecipeCostLine{3, 4.75, QStringLiteral("Krill meal")},
                             RecipeCostLine{17, 0.0, QStringLiteral("Salmon oil")}};
        version.pricedEggCostPerUnit = 0.28;
        version.analyticalCoverage.hasCoverage = true;
        version.analyticalCoverage.proteinPct = 31.5;
        version.analyticalCoverage.hasPercentages = true;
        version.analyticalCoverage.basis = QStringLiteral("dry_mix");
        family.versions.append(version);
    }
    return QJsonDocument(family.toJson()).toJson(QJsonDocument::Indented);
}

/** What the file holds of a family, as its writer puts it, and what the writer leaves out but a read sets. */
QByteArray described(const RecipeFamily &family)
{
    QByteArray text = QJsonDocument(family.toJson()).toJson(QJsonDocument::Compact);
    text += " active=" + QByteArray::number(family.activeVersionIndex);
    for (const RecipeVersion &version : family.versions) {
        text += " set=" + QByteArray::number(version.eggSourceModeSet);
        // toJson drops a usage purpose that it does not know. Without this part, two reads that
        // differ only in a word such as "Bucket" would look the same.
        text += " purpose=" + version.usagePurpose.toUtf8();
        text += " goal=" + version.goalProfileId.toUtf8();
    }
    return text;
}

} // namespace

void TestRecipeFamilyRead::readsAsTheParsedObjectReads_data()
{
    QTest::addColumn<QByteArray>("text");
    // Texts of the program's own writing, and plain variations of them, the reader must take itself.
    QTest::addColumn<bool>("mustRead");

    QTest::addRow("every field") << everyFieldFamily() << true;
    // The type comes after the versions here, so the reader cannot count on knowing it while it
    // reads a version. The unknown keys hold nested lists and objects, which must be skipped as a
    // whole.
    QTest::addRow("keys out of order and unknown keys")
        << QByteArray(R"({"versions":[{"items":[{"type":"dry","name":"Hemp","gramsPerKg":50,"ingredientIndex":2,
            "future":{"a":[1,null,true]}}],"name":"V","versionNumber":3}],"extra":[{}],"familyName":"F",
            "type":"pop-up","activeVersionIndex":0})")
        << true;
    // Each missing key must get the same default on both roads, down to a recipe line without any
    // fields.
    QTest::addRow("every key missing") << QByteArray(R"({"versions":[{"items":[{}]}]})") << true;
    QTest::addRow("a name alone") << QByteArray(R"({"familyName":"Only a name"})") << true;
    QTest::addRow("a pop-up's usage purpose is cleared")
        << QByteArray(R"({"familyName":"P","type":"popup","versions":[{"usagePurpose":"Hookbait"}]})") << true;
    QTest::addRow("an unknown usage purpose and padded ids")
        << QByteArray(R"({"familyName":"B","familyId":"  x ","versions":[{"usagePurpose":"Bucket","versionId":" y ",
            "goalProfileId":"  g  "}]})")
        << true;
    QTest::addRow("active index past the versions")
        << QByteArray(R"({"familyName":"A","activeVersionIndex":5,"versions":[{},{}]})") << true;
    // fromJson takes a fraction as no index and gives 0, so a text reader that cut 1.5 down to 1
    // would differ here.
    QTest::addRow("active index as a fraction")
        << QByteArray(R"({"familyName":"A","activeVersionIndex":1.5,"versions":[{},{}]})") << true;
    // 3000000000 is above 2147483647, the largest value of a 32-bit int, so the number cannot
    // simply be converted; both roads must settle on the same replacement.
    QTest::addRow("a version number out of int range")
        << QByteArray(R"({"familyName":"A","versions":[{"versionNumber":3000000000}]})") << true;
    // No mode is stored, so it has to be worked out from the other fields, and eggSourceModeSet,
    // which described() adds, must agree as well.
    QTest::addRow("egg source inferred without a stored mode")
        << QByteArray(R"({"familyName":"E","versions":[{"eggsPerKg":6,"eggSourceExplicitlySelected":true,
            "items":[{"name":"Whole egg powder","type":"dry","gramsPerKg":40}]}]})")
        << true;
    QTest::addRow("an unknown egg source word")
        << QByteArray(R"({"familyName":"E","versions":[{"eggSourceMode":"duck","eggSourceReviewRequired":true,
            "massAccountingMode":" BasePlusEggSystem "}]})")
        << true;
    // Four of the five lines are odd: a negative cost, no cost, a negative index and the index
    // 4.5. Both roads must keep and drop the same ones.
    QTest::addRow("cost lines that cannot be prices")
        << QByteArray(R"({"familyName":"C","versions":[{"costLines":[{"costPerUnit":-1,"ingredientIndex":1},
            {"ingredientIndex":2},{"costPerUnit":2,"ingredientIndex":-3},{"costPerUnit":2.5,"ingredientIndex":4.5,
            "name":"Half"},{"costPerUnit":1,"ingredientIndex":6,"name":"Kept"}]}]})")
        << true;
    QTest::addRow("dates that are no dates")
        << QByteArray(R"({"familyName":"D","versions":[{"createdAt":"yesterday","lockedAt":""}]})") << true;
    QTest::addRow("an empty selection and coverage")
        << QByteArray(R"({"familyName":"S","versions":[{"referenceProfileSelection":{},"analyticalCoverage":{}}]})")
        << true;
    QTest::addRow("escapes in texts")
        << QByteArray(R"({"familyName":"Caf\u00e9 \"Bait\" \ud83d\udc1f","versions":[{"notes":"a\/b\\c\r\n"}]})")
        << true;

    // Left to the parser; only the agreement counts.
    QTest::addRow("a name as a number") << QByteArray(R"({"familyName":7,"versions":[]})") << false;
    QTest::addRow("versions as text") << QByteArray(R"({"familyName":"V","versions":"[{}]"})") << false;
    QTest::addRow("a line that is a number")
        << QByteArray(R"({"familyName":"L","versions":[{"items":[1,{"name":"x"}]}]})") << false;
    QTest::addRow("a cost line that is text")
        << QByteArray(R"({"familyName":"L","versions":[{"costLines":["x"]}]})") << false;
    QTest::addRow("a flag as a number") << QByteArray(R"({"familyName":"F","versions":[{"isLocked":1}]})") << false;
    QTest::addRow("an amount as text")
        << QByteArray(R"({"familyName":"G","versions":[{"items":[{"gramsPerKg":"0.4"}]}]})") << false;
    // QJsonDocument keeps the last value, "Second". A reader that took the first would give
    // another family, so declining such a text is accepted.
    QTest::addRow("a repeated key") << QByteArray(R"({"familyName":"First","familyName":"Second"})") << false;
    QTest::addRow("a repeated line key")
        << QByteArray(R"({"familyName":"R","versions":[{"items":[{"gramsPerKg":1,"gramsPerKg":2}]}]})") << false;
    QTest::addRow("an escaped key") << QByteArray(R"({"family\u004eame":"Escaped"})") << false;
    QTest::addRow("a null type") << QByteArray(R"({"familyName":"N","type":null})") << false;
    // Negative zero equals zero as a number, but described() compares written text, where a sign
    // kept on one road alone could show.
    QTest::addRow("a negative zero amount")
        << QByteArray(R"({"familyName":"Z","versions":[{"items":[{"gramsPerKg":-0.0}]}]})") << false;
}

void TestRecipeFamilyRead::readsAsTheParsedObjectReads()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, mustRead);

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // The row's text must itself be a valid JSON object; otherwise there would be no parsed family
    // to compare with, and a slip in a row is reported here.
    QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), qPrintable(error.errorString()));
    const RecipeFamily parsed = RecipeFamily::fromJson(document.object());

    bool isFamily = false;
    const std::optional<RecipeFamily> read = readRecipeFamilyFromText(text, &isFamily);
    if (mustRead)
        QVERIFY2(read.has_value(), "a text of the program's own writing was left to the parser");
    // For a row without mustRead, declining is a proper result: the parser's reading stands, and
    // there is nothing to compare.
    if (!read)
        return;
    // A family that was read must also be reported through the out parameter. Its value for a
    // declined text is not checked.
    QVERIFY(isFamily);
    QCOMPARE(described(*read), described(parsed));
}

void TestRecipeFamilyRead::damagedTextsReadAsTheParserReadsThem()
{
    // Every damage a byte can do to a family's text, at random places: the text
    // road may decline where the parser reads, but it never reads what the parser
    // refuses, and what both read is the same family.
    const QByteArray original = everyFieldFamily();
    // The bytes are JSON's own marks, parts of numbers and words, control characters, and bytes
    // that are not complete UTF-8 on their own.
    const QByteArray replacements("\"\\{}[],:0-+.eE9tfnu \n\x01\x7f\x80\xc3\xff");
    // The fixed seed gives the same damage in each run, so a failure can be repeated and the
    // counts at the end do not vary by chance.
    QRandomGenerator random(20270101);
    // A reader that declined nearly everything would pass each round without a comparison. The two
    // counts prevent that: of 4000 texts, at least 201 must be read by both and at least 2001
    // refused by the parser.
    int readByBoth = 0;
    int refusedByTheParser = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray text = original;
        // bounded(3) gives 0 to 2, so each text gets one to three damages.
        const int damages = 1 + int(random.bounded(3));
        for (int d = 0; d < damages; ++d) {
            // The position is drawn from the current size because earlier damage may have changed
            // the length. The upper bound is exclusive, so the index is valid, and three removals
            // take at most 12 bytes, so the text never runs empty.
            const qsizetype at = random.bounded(text.size());
            switch (random.bounded(3)) {
            case 0:
                text[at] = replacements.at(random.bounded(replacements.size()));
                break;
            case 1:
                // One to four bytes go; near the end, remove() just takes what is left.
                text.remove(at, 1 + random.bounded(4));
                break;
            default:
                text.insert(at, replacements.at(random.bounded(replacements.size())));
                break;
            }
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        const bool parserReads = error.error == QJsonParseError::NoError && document.isObject();
        bool isFamily = false;
        const std::optional<RecipeFamily> read = readRecipeFamilyFromText(text, &isFamily);
        if (!parserReads) {
            ++refusedByTheParser;
            // This is the strict direction: reading a text that the parser refuses would turn a
            // damaged file into a recipe. The message carries the whole text, so the case can be
            // added as a row of its own.
            QVERIFY2(!read, qPrintable("read a text the parser refuses (" + error.errorString() + "): " + text));
            continue;
        }
        // A text declined here but read by the parser is allowed and is not counted, so readByBoth
        // stands for real comparisons only.
        if (!read)
            continue;
        ++readByBoth;
        const RecipeFamily parsed = RecipeFamily::fromJson(document.object());
        QVERIFY2(described(*read) == described(parsed), qPrintable("read otherwise: " + text));
    }
    // Both kinds of damage came up often enough for the sweep to mean something.
    QVERIFY2(readByBoth > 200 && refusedByTheParser > 2000,
             qPrintable(QStringLiteral("%1 read by both, %2 refused").arg(readByBoth).arg(refusedByTheParser)));
}

QTEST_GUILESS_MAIN(TestRecipeFamilyRead)

#include "TestRecipeFamilyRead.moc"
