/*
 * Pins the stored JSON form of a recipe version, in both directions: what RecipeVersion::fromJson
 * makes of complete, sparse, mistyped or older input, and what toJson writes or leaves out. Most
 * tests parse a small JSON text with parseObject, read a version from it and compare members;
 * others build a version in code, write it and read it back. The egg source gets the most
 * attention, because its stored word, its flags and the recipe's contents together decide the
 * result. The tests share no state, so each can run alone.
 */
#include "core/RecipeVersion.h"
#include "storage/RecipeVersionJson.h"
#include "support/Builders.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using TestSupport::recipeLine;

// The data tables hold these enums as column values, which Qt Test passes through the meta-type
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(EggSourceMode)
Q_DECLARE_METATYPE(MassAccountingMode)

namespace {

// Ends the whole run on malformed JSON. Otherwise a typing mistake in a fixture would give an
// empty object, which fromJson reads as plain defaults, and a row that expects defaults would pass
// for the wrong reason. A text whose top level is an array still gives an empty object without
// stopping.
QJsonObject parseObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", qPrintable(error.errorString()));
    return document.object();
}

// A version with distinctive values in its members, so that one lost on the way through JSON shows
// up as a difference. A new stored member should get a value here and a check in
// roundTripKeepsStoredMembers.
RecipeVersion fullVersion()
{
    RecipeVersion version;
    // The blanks around this id, the usage purpose and the goal profile id are intended: the round
    // trip expects them to be trimmed.
    version.versionId = QStringLiteral("  6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e ");
    version.versionNumber = 4;
    version.createdAt = QDateTime(QDate(2025, 3, 1), QTime(14, 25, 30), Qt::UTC);
    version.versionNote = QStringLiteral("Imported from file");
    version.isActive = true;
    version.isLocked = true;
    version.lockedAt = QDateTime(QDate(2025, 3, 2), QTime(8, 0, 0), Qt::UTC);
    version.name = QStringLiteral("Fish & Krill");
    version.notes = QStringLiteral("Roll at 20 mm\nBoil 2 min");
    version.usagePurpose = QStringLiteral(" Hookbait ");
    version.goalProfileId = QStringLiteral(" winter_attraction ");
    // Made by the selection's own JSON reader, so the record starts out in the form that reading
    // gives it.
    version.referenceProfileSelection = readReferenceProfileSelectionJson(
        parseObject(R"({"profileId":"pro_fish","status":"active","metadata":{"futureKey":[1,2]}})"));
    version.eggsPerKg = 8;
    version.mlPerEgg = 52.5;
    version.extraWaterMlPerKg = 35;
    // Agrees with the contents, which have both eggs (8 per kg) and a whole egg powder line.
    version.eggSourceMode = EggSourceMode::Mixed;
    version.eggSourceExplicitlySelected = true;
    version.eggSourceReviewRequired = true;
    version.eggSourceModeSet = true;
    version.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
    version.items = {recipeLine("Fish Meal LT94", 400, "dry", "fish_meal_lt94", 12),
                     recipeLine("Whole Egg Powder", 25, "dry", "whole_egg_powder", 40),
                     recipeLine("Salmon Oil", 30.5, "liquid", "salmon_oil", 7)};
    version.inventoryFingerprint = QStringLiteral("fp-1234");
    version.lastCalculatedAtUtc = QStringLiteral("2025-03-01T14:30:00Z");
    // Semolina has no line in the items above: cost lines are stored as they stand and are not
    // matched against the recipe.
    version.costLines = {{12, 0.0115, QStringLiteral("Fish Meal LT94")}, {3, 0.0024, QStringLiteral("Semolina")}};
    version.pricedEggCostPerUnit = 0.3;
    version.analyticalCoverage.hasCoverage = true;
    // The 0.75 is the value that the round trip looks for in coverage01.
    version.analyticalCoverage.protein = {CoverageState::Partial, 0.75, 3, 4, false, true};
    return version;
}

// One stored field of a read version, as text, so one table can cover every kind.
QString readField(const RecipeVersion &version, const QString &field)
{
    // value(0) gives a default line when the version has none. The table below is built in full
    // for each call, also when a field of the version itself is asked for, so the line must exist
    // in some form.
    const RecipeLine line = version.items.value(0);
    const QHash<QString, QString> values{
        {"versionNumber", QString::number(version.versionNumber)},
        {"versionId", version.versionId},
        {"createdAt", version.createdAt.toString(Qt::ISODate)},
        {"versionNote", version.versionNote},
        {"isActive", version.isActive ? "true" : "false"},
        {"isLocked", version.isLocked ? "true" : "false"},
        {"name", version.name},
        {"goalProfileId", version.goalProfileId},
        {"mlPerEgg", QString::number(version.mlPerEgg)},
        {"inventoryFingerprint", version.inventoryFingerprint},
        {"items", QString::number(version.items.size())},
        {"eggSourceExplicitlySelected", version.eggSourceExplicitlySelected ? "true" : "false"},
        {"massAccountingMode", massAccountingModeWord(version.massAccountingMode)},
        {"line.ingredientIndex", QString::number(line.ingredientIndex)},
        {"line.name", line.name},
        {"line.gramsPerKg", QString::number(line.gramsPerKg)},
        {"line.ingredientId", line.ingredientId},
    };
    // Without this check a misspelt field name would give an empty text, and the many rows that
    // expect "" would pass without testing anything.
    if (!values.contains(field))
        qFatal("unknown field %s", qPrintable(field));
    return values.value(field);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table for the slot with the same name, which then runs once per
// row.
class TestRecipeVersionJson : public QObject
{
    Q_OBJECT
private slots:
    void eggSourceWords_data();
    void eggSourceWords();
    void massAccountingWords_data();
    void massAccountingWords();
    void emptyObjectReadsDefaults();
    void roundTripKeepsStoredMembers();
    void optionalKeysOmitted();
    void eggSourceFromStoredWord_data();
    void eggSourceFromStoredWord();
    void usagePurposeNormalised_data();
    void usagePurposeNormalised();
    void lineDefaults();
    void outOfRangeEggSourceWritesNone();
    void eggSourceNeverSetWrittenAsItsContents_data();
    void eggSourceNeverSetWrittenAsItsContents();
    void mistypedValuesFallBack();
    void eachFieldToleratesWrongTypes_data();
    void eachFieldToleratesWrongTypes();
    void costLinesThatAreNoPriceAreDropped_data();
    void costLinesThatAreNoPriceAreDropped();
    void referenceSelectionThroughItsRecord_data();
    void referenceSelectionThroughItsRecord();
};

// Both the camel case and the snake case spelling are accepted, whatever the case of the letters
// and with blanks around them.
void TestRecipeVersionJson::eggSourceWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<EggSourceMode>("mode");

    QTest::addRow("none") << "none" << true << EggSourceMode::None;
    QTest::addRow("camel fresh") << "freshEggs" << true << EggSourceMode::FreshEggs;
    QTest::addRow("snake fresh upper") << "FRESH_EGGS" << true << EggSourceMode::FreshEggs;
    QTest::addRow("powder with blanks") << "  wholeEggPowder " << true
                                        << EggSourceMode::WholeEggPowder;
    QTest::addRow("snake powder") << "whole_egg_powder" << true << EggSourceMode::WholeEggPowder;
    QTest::addRow("mixed capitalised") << "Mixed" << true << EggSourceMode::Mixed;
    // Part of a word is not enough. The mode in this row is only a filler, since the test does not
    // compare it for an unrecognised word.
    QTest::addRow("short word") << "powder" << false << EggSourceMode::None;
    // An empty text is not the same as "none": the word "none" is recognised and can be a stored
    // choice, while an empty text says nothing about the source.
    QTest::addRow("empty") << "" << false << EggSourceMode::None;
}

void TestRecipeVersionJson::eggSourceWords()
{
    QFETCH(QString, text);
    QFETCH(bool, recognised);
    QFETCH(EggSourceMode, mode);
    const EggSourceModeParse parsed = parseEggSourceMode(text);
    QCOMPARE(parsed.recognised, recognised);
    // The mode of an unrecognised word is left open on purpose; callers have to look at recognised
    // first.
    if (recognised)
        QCOMPARE(parsed.mode, mode);
}

// This parser has no recognised flag. A word it does not know simply gives LegacyUnified, so a
// caller cannot tell "unified" from a stored "legacy_unified".
void TestRecipeVersionJson::massAccountingWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MassAccountingMode>("mode");
    QTest::addRow("snake") << "base_plus_egg_system" << MassAccountingMode::BasePlusEggSystem;
    QTest::addRow("camel other case with blanks")
        << "  BASEPLUSeggSystem " << MassAccountingMode::BasePlusEggSystem;
    QTest::addRow("legacy") << "legacy_unified" << MassAccountingMode::LegacyUnified;
    QTest::addRow("unknown") << "unified" << MassAccountingMode::LegacyUnified;
}

void TestRecipeVersionJson::massAccountingWords()
{
    QFETCH(QString, text);
    QFETCH(MassAccountingMode, mode);
    QCOMPARE(parseMassAccountingMode(text), mode);
    // The same word also goes through fromJson, so the version reader cannot drift away from the
    // parser.
    QJsonObject object{{"massAccountingMode", text}};
    QCOMPARE(RecipeVersion::fromJson(object).massAccountingMode, mode);
}

// States what a missing member means for the reader. Older files lack newer members, so a changed
// default here would change how such files are read.
void TestRecipeVersionJson::emptyObjectReadsDefaults()
{
    const RecipeVersion version = RecipeVersion::fromJson(QJsonObject());
    // The reader's default differs from that of a version made in code: a missing number reads as
    // 0, whereas a fresh RecipeVersion writes 1, as optionalKeysOmitted checks.
    QCOMPARE(version.versionNumber, 0);
    QVERIFY(version.versionId.isEmpty());
    QVERIFY(version.name.isEmpty());
    QVERIFY(version.createdAt.isNull());
    QVERIFY(version.lockedAt.isNull());
    QVERIFY(version.items.isEmpty());
    QCOMPARE(version.eggSourceMode, EggSourceMode::None);
    QVERIFY(!version.eggSourceExplicitlySelected);
    QVERIFY(!version.eggSourceReviewRequired);
    // Keeps "no source stored" apart from a stored None; the mode alone is None in both cases.
    QVERIFY(!version.eggSourceModeSet);
    QCOMPARE(version.massAccountingMode, MassAccountingMode::LegacyUnified);
    QVERIFY(!version.analyticalCoverage.hasCoverage);
    QVERIFY(version.referenceProfileSelection.isEmpty());
}

void TestRecipeVersionJson::roundTripKeepsStoredMembers()
{
    const RecipeVersion original = fullVersion();
    // Goes through real JSON text and not just the object in memory, so number formatting and text
    // escaping, such as the line break in the notes, are covered as well.
    const QByteArray bytes = QJsonDocument(original.toJson()).toJson();
    const RecipeVersion read = RecipeVersion::fromJson(QJsonDocument::fromJson(bytes).object());

    // The original still has its blanks, so it is trimmed here before comparing.
    QCOMPARE(read.versionId, original.versionId.trimmed());
    QCOMPARE(read.versionNumber, 4);
    QCOMPARE(read.createdAt, original.createdAt);
    QCOMPARE(read.versionNote, original.versionNote);
    QVERIFY(read.isActive);
    QVERIFY(read.isLocked);
    QCOMPARE(read.lockedAt, original.lockedAt);
    QCOMPARE(read.name, original.name);
    QCOMPARE(read.notes, original.notes);
    QCOMPARE(read.usagePurpose, QStringLiteral("Hookbait"));
    QCOMPARE(read.goalProfileId, QStringLiteral("winter_attraction"));
    QCOMPARE(read.referenceProfileSelection.profileId, QStringLiteral("pro_fish"));
    QCOMPARE(read.referenceProfileSelection.status, ReferenceSelectionStatus::Active);
    // Comparing the written records covers all that the writer puts out, beyond the two members
    // checked above.
    QCOMPARE(writeReferenceProfileSelectionJson(read.referenceProfileSelection),
             writeReferenceProfileSelectionJson(original.referenceProfileSelection));
    QCOMPARE(read.eggsPerKg, 8.0);
    QCOMPARE(read.mlPerEgg, 52.5);
    QCOMPARE(read.extraWaterMlPerKg, 35.0);
    QCOMPARE(read.eggSourceMode, EggSourceMode::Mixed);
    QVERIFY(read.eggSourceExplicitlySelected);
    QVERIFY(read.eggSourceReviewRequired);
    // fromJson works this out from the stored word "mixed", which it recognises.
    QVERIFY(read.eggSourceModeSet);
    QCOMPARE(read.massAccountingMode, MassAccountingMode::BasePlusEggSystem);
    QCOMPARE(read.inventoryFingerprint, original.inventoryFingerprint);
    QCOMPARE(read.lastCalculatedAtUtc, original.lastCalculatedAtUtc);
    // Must come before the loop: a mismatch ends the test here, before a missing line is indexed.
    QCOMPARE(read.items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.items[i].ingredientIndex, original.items[i].ingredientIndex);
        QCOMPARE(read.items[i].name, original.items[i].name);
        QCOMPARE(read.items[i].type, original.items[i].type);
        QCOMPARE(read.items[i].gramsPerKg, original.items[i].gramsPerKg);
        QCOMPARE(read.items[i].ingredientId, original.items[i].ingredientId);
    }
    // The prices the version was calculated at survive a restart, so a later change can be named.
    QCOMPARE(read.costLines.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(read.costLines[i].ingredientIndex, original.costLines[i].ingredientIndex);
        QCOMPARE(read.costLines[i].costPerUnit, original.costLines[i].costPerUnit);
        QCOMPARE(read.costLines[i].ingredientName, original.costLines[i].ingredientName);
    }
    // And the egg price, so a locked version keeps the cost it was made at, eggs included.
    QCOMPARE(read.pricedEggCostPerUnit, std::optional<double>(0.3));
    // A missing egg price reads as no value and not as 0, so a version that was never priced is
    // not mistaken for one with free eggs.
    QVERIFY(!RecipeVersion::fromJson(QJsonObject()).pricedEggCostPerUnit);
    QVERIFY(read.analyticalCoverage.hasCoverage);
    QCOMPARE(read.analyticalCoverage.protein.coverage01, 0.75);
    // Writing what was read gives the same object: the format is stable.
    QCOMPARE(read.toJson(), original.toJson());
}

// A stored cost line counts only with a numeric price of at least 0 and an index that is not
// negative. Undefined in a row means that the member is left out of the line.
void TestRecipeVersionJson::costLinesThatAreNoPriceAreDropped_data()
{
    QTest::addColumn<QJsonValue>("cost");
    QTest::addColumn<QJsonValue>("index");
    QTest::addColumn<bool>("kept");

    QTest::addRow("a price") << QJsonValue(0.0115) << QJsonValue(12) << true;
    // Zero is a real price; it must not be treated as missing.
    QTest::addRow("free") << QJsonValue(0.0) << QJsonValue(12) << true;
    QTest::addRow("negative price") << QJsonValue(-0.5) << QJsonValue(12) << false;
    // Numbers given as text are not converted.
    QTest::addRow("price as text") << QJsonValue(QStringLiteral("0.0115")) << QJsonValue(12) << false;
    QTest::addRow("no price") << QJsonValue(QJsonValue::Undefined) << QJsonValue(12) << false;
    QTest::addRow("negative index") << QJsonValue(0.0115) << QJsonValue(-1) << false;
    // Stricter than for recipe lines: a recipe line without an index is kept and reads as 0, but a
    // price without one is dropped.
    QTest::addRow("no index") << QJsonValue(0.0115) << QJsonValue(QJsonValue::Undefined) << false;
}

void TestRecipeVersionJson::costLinesThatAreNoPriceAreDropped()
{
    QFETCH(QJsonValue, cost);
    QFETCH(QJsonValue, index);
    QFETCH(bool, kept);

    QJsonObject line{{"name", "Fish Meal LT94"}};
    // An undefined value stands for an absent key, so nothing is inserted for it.
    if (!cost.isUndefined())
        line.insert("costPerUnit", cost);
    if (!index.isUndefined())
        line.insert("ingredientIndex", index);
    // A good entry after the doubtful one shows that dropping a line does not end the reading of
    // the list.
    const QJsonObject good{{"ingredientIndex", 3}, {"costPerUnit", 0.0024}, {"name", "Semolina"}};
    const RecipeVersion read = RecipeVersion::fromJson(QJsonObject{{"costLines", QJsonArray{line, good}}});
    QCOMPARE(read.costLines.size(), kept ? 2 : 1);
    // Holds in both cases: the good line is second of two when the first is kept, and the only one
    // when it is dropped.
    QCOMPARE(read.costLines.last().ingredientIndex, 3);
    QCOMPARE(read.costLines.last().costPerUnit, 0.0024);
}

// Members that hold nothing worth storing must leave no key behind, while the dates and the mode
// words are written even when empty or default.
void TestRecipeVersionJson::optionalKeysOmitted()
{
    RecipeVersion version;
    version.versionId = QStringLiteral("   ");
    // Not an accepted label because of its lower case, so it is left out just like the blank texts
    // around it.
    version.usagePurpose = QStringLiteral("hookbait");
    version.goalProfileId = QStringLiteral("  ");
    const QJsonObject object = version.toJson();
    QVERIFY(!object.contains("versionId"));
    QVERIFY(!object.contains("usagePurpose"));
    QVERIFY(!object.contains("goalProfileId"));
    QVERIFY(!object.contains("referenceProfileSelection"));
    QVERIFY(!object.contains("analyticalCoverage"));
    // The reader needs no such key: it derives the flag from the stored egg source word.
    QVERIFY(!object.contains("eggSourceModeSet"));
    QVERIFY(!object.contains("totalCost"));
    QVERIFY(!object.contains("costLines"));
    QCOMPARE(object.value("lockedAt").toString(), QString());
    // toString() is empty for a missing key too; only isString() proves that the key is there,
    // holding an empty text.
    QVERIFY(object.value("lockedAt").isString());
    QCOMPARE(object.value("createdAt").toString(), QString());
    QCOMPARE(object.value("eggSourceMode").toString(), QStringLiteral("none"));
    QCOMPARE(object.value("massAccountingMode").toString(), QStringLiteral("legacy_unified"));
    QCOMPARE(object.value("versionNumber").toInt(), 1);
}

// Covers how the stored word, the chosen flag and the contents decide the source. A recognised
// word is taken as it stands, except a "none" that nobody chose beside eggs or egg powder. In the
// other cases the source is inferred from eggsPerKg and the dry lines, and both flags read as
// false.
void TestRecipeVersionJson::eggSourceFromStoredWord_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<EggSourceMode>("mode");
    QTest::addColumn<bool>("explicitlySelected");
    QTest::addColumn<bool>("modeSet");

    QTest::addRow("stored snake word in capitals")
        << QByteArray(R"({"eggSourceMode":"FRESH_EGGS","eggSourceExplicitlySelected":true})")
        << EggSourceMode::FreshEggs << true << true;
    // "powder" is not a known word, so it counts as missing: 4 eggs per kg give FreshEggs. The
    // stored flag is ignored, because there is no readable choice it could belong to.
    QTest::addRow("unknown word infers and ignores flags")
        << QByteArray(R"({"eggSourceMode":"powder","eggSourceExplicitlySelected":true,
                          "eggsPerKg":4})")
        << EggSourceMode::FreshEggs << false << false;
    // The name alone identifies the powder; the line has no ingredient id.
    QTest::addRow("missing word infers powder from a dry line")
        << QByteArray(R"({"items":[{"name":"Whole Egg Powder","type":"dry","gramsPerKg":25}]})")
        << EggSourceMode::WholeEggPowder << false << false;
    QTest::addRow("a capitalised dry kind infers powder too")
        << QByteArray(R"({"items":[{"name":"Whole Egg Powder","type":"Dry","gramsPerKg":25}]})")
        << EggSourceMode::WholeEggPowder << false << false;
    // The same line as above except for its kind: only a dry line counts as egg powder.
    QTest::addRow("a liquid line infers no powder")
        << QByteArray(R"({"items":[{"name":"Whole Egg Powder","type":"liquid","gramsPerKg":25}]})")
        << EggSourceMode::None << false << false;
    // Here the id alone is enough, without name or grams. Together with 3 eggs per kg it makes the
    // source mixed.
    QTest::addRow("eggs and compound infer mixed")
        << QByteArray(R"({"eggsPerKg":3,"items":[{"ingredientId":"egg_compound","type":"dry"}]})")
        << EggSourceMode::Mixed << false << false;
    // Older builds wrote "none" for a version whose source was never set; the program's own None is a choice.
    QTest::addRow("a none nobody chose beside eggs is read as never set")
        << QByteArray(R"({"eggSourceMode":"none","eggSourceExplicitlySelected":false,"eggsPerKg":3})")
        << EggSourceMode::FreshEggs << false << false;
    // A missing flag counts as not chosen, the same as a stored false.
    QTest::addRow("a none nobody chose beside egg powder is read as never set")
        << QByteArray(R"({"eggSourceMode":"none","items":[{"name":"Whole Egg Powder","type":"dry","gramsPerKg":25}]})")
        << EggSourceMode::WholeEggPowder << false << false;
    // Differs from the row with the unchosen none only in the flag, and that flag is what keeps
    // None beside 3 eggs.
    QTest::addRow("a chosen none stays none despite eggs")
        << QByteArray(R"({"eggSourceMode":"none","eggSourceExplicitlySelected":true,"eggsPerKg":3})")
        << EggSourceMode::None << true << true;
    // Nothing of egg contradicts the word, so it is taken as stored, although nobody marked it as
    // chosen.
    QTest::addRow("a none without eggs stays a stored none")
        << QByteArray(R"({"eggSourceMode":"none","eggsPerKg":0})") << EggSourceMode::None << false << true;
}

void TestRecipeVersionJson::eggSourceFromStoredWord()
{
    QFETCH(QByteArray, json);
    QFETCH(EggSourceMode, mode);
    QFETCH(bool, explicitlySelected);
    QFETCH(bool, modeSet);
    const RecipeVersion version = RecipeVersion::fromJson(parseObject(json));
    QCOMPARE(version.eggSourceMode, mode);
    QCOMPARE(version.eggSourceExplicitlySelected, explicitlySelected);
    QCOMPARE(version.eggSourceModeSet, modeSet);
}

// A stored purpose is trimmed and then has to match a known label exactly, case included; other
// texts read as empty.
void TestRecipeVersionJson::usagePurposeNormalised_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::addRow("blanks trimmed") << "  Hookbait " << "Hookbait";
    QTest::addRow("lower case dropped") << "hookbait" << "";
    QTest::addRow("hard hookbait") << "Hard hookbait" << "Hard hookbait";
    QTest::addRow("unknown label") << "Pop-up" << "";
}

void TestRecipeVersionJson::usagePurposeNormalised()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    const RecipeVersion version = RecipeVersion::fromJson(QJsonObject{{"usagePurpose", stored}});
    QCOMPARE(version.usagePurpose, read);
    // A label that was dropped on reading is not written again, so saving such a version loses the
    // text.
    QCOMPARE(version.toJson().contains("usagePurpose"), !read.isEmpty());
}

// The 7 in the array is not an object, yet it still gives a line, with an empty name. Lines keep
// their count and positions, unlike cost lines, where an unusable entry is dropped.
void TestRecipeVersionJson::lineDefaults()
{
    const RecipeVersion version =
        RecipeVersion::fromJson(parseObject(R"({"items":[{"name":"Robin Red"}, 7]})"));
    QCOMPARE(version.items.size(), 2);
    // A stored line without an index reads as 0; the identity repair corrects it.
    QCOMPARE(version.items[0].ingredientIndex, 0);
    QCOMPARE(version.items[0].name, QStringLiteral("Robin Red"));
    QCOMPARE(version.items[0].gramsPerKg, 0.0);
    QVERIFY(version.items[1].name.isEmpty());
}

// A value outside the enum must still be written as a word that the reader knows.
void TestRecipeVersionJson::outOfRangeEggSourceWritesNone()
{
    RecipeVersion version;
    version.eggSourceMode = static_cast<EggSourceMode>(7);
    // Marks the mode as set, so that it is the mode and not the contents that the writer has to
    // put into words.
    version.eggSourceModeSet = true;
    const RecipeVersion read = RecipeVersion::fromJson(version.toJson());
    QCOMPARE(read.eggSourceMode, EggSourceMode::None);
    // The version has no eggs, so the written "none" reads back as a stored word and not as one
    // that was never set.
    QVERIFY(read.eggSourceModeSet);
}

// When no source was ever set, toJson derives the word from eggsPerKg and the dry line instead of
// writing the default None. Storing "none" there would contradict the contents.
void TestRecipeVersionJson::eggSourceNeverSetWrittenAsItsContents_data()
{
    QTest::addColumn<double>("eggsPerKg");
    QTest::addColumn<QString>("dryLine");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("written");

    // A version made in the program (a seeded showcase) holds the default mode until it is shown.
    QTest::addRow("six eggs, never set") << 6.0 << QString() << false << "freshEggs";
    QTest::addRow("egg powder line, never set") << 0.0 << "Whole Egg Powder" << false << "wholeEggPowder";
    // 3 eggs per kg and the compound line together give "mixed"; the compound is found by its
    // name, as the line gets no id.
    QTest::addRow("eggs and egg compound, never set") << 3.0 << "Egg Compound" << false << "mixed";
    // A dry line that is not an egg product does not count, so "none" is the derived word here and
    // not a choice.
    QTest::addRow("nothing of egg, never set") << 0.0 << "Semolina" << false << "none";
    // A chosen "none" is the user's word and stays, beside eggs too.
    QTest::addRow("six eggs, none chosen") << 6.0 << QString() << true << "none";
}

void TestRecipeVersionJson::eggSourceNeverSetWrittenAsItsContents()
{
    QFETCH(double, eggsPerKg);
    QFETCH(QString, dryLine);
    QFETCH(bool, chosen);
    QFETCH(QString, written);
    RecipeVersion version;
    version.eggsPerKg = eggsPerKg;
    // Both flags follow the one column: a source chosen by the user is set and explicitly
    // selected, one never set is neither.
    version.eggSourceModeSet = chosen;
    version.eggSourceExplicitlySelected = chosen;
    if (!dryLine.isEmpty())
        version.items.append(RecipeLine{-1, dryLine, RecipeLineType::Dry, 40.0, QString()});
    // For the chosen "none" beside 6 eggs the object must carry the selected flag too; without it
    // the read below would take the word as never set and infer fresh eggs.
    const QJsonObject object = version.toJson();
    QCOMPARE(object.value("eggSourceMode").toString(), written);
    // Read back, the written word is the source a reader of the version without it derives.
    QCOMPARE(eggSourceModeWord(RecipeVersion::fromJson(object).eggSourceMode), written);
}

// Puts several bad members into one object: each falls back by itself, and none makes the whole
// read fail.
void TestRecipeVersionJson::mistypedValuesFallBack()
{
    const RecipeVersion version = RecipeVersion::fromJson(parseObject(
        R"({"versionNumber":2.5,"isActive":"yes","createdAt":"yesterday","eggsPerKg":"3",
            "referenceProfileSelection":"pro_fish","analyticalCoverage":{}})"));
    // 2.5 is not cut down to 2; a number that is not whole counts as missing.
    QCOMPARE(version.versionNumber, 0);
    QVERIFY(!version.isActive);
    QVERIFY(version.createdAt.isNull());
    // The text "3" is not converted, so no eggs are read and no egg source can follow from it.
    QCOMPARE(version.eggsPerKg, 0.0);
    // A bare id text is not accepted in place of the selection record.
    QVERIFY(version.referenceProfileSelection.isEmpty());
    QVERIFY(!version.analyticalCoverage.hasCoverage);
}

// One table for many member types: the field column names an entry of readField, which turns the
// member into text, so expected values are texts such as "0", "false" or "".
void TestRecipeVersionJson::eachFieldToleratesWrongTypes_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // Every kind of field reads its stored value, and a value of the wrong type as missing.
    QTest::addRow("whole number") << QByteArray(R"({"versionNumber":3})") << "versionNumber" << "3";
    QTest::addRow("whole number given as text") << QByteArray(R"({"versionNumber":"3"})") << "versionNumber" << "0";
    // No rounding takes place: 3.5 gives neither 3 nor 4 but the default 0.
    QTest::addRow("whole number given a fraction") << QByteArray(R"({"versionNumber":3.5})") << "versionNumber"
                                                   << "0";
    QTest::addRow("text given a number") << QByteArray(R"({"versionNote":12})") << "versionNote" << "";
    QTest::addRow("text given an object") << QByteArray(R"({"name":{"de":"x"}})") << "name" << "";
    QTest::addRow("id text trimmed") << QByteArray(R"({"versionId":" v1 "})") << "versionId" << "v1";
    QTest::addRow("id given a number") << QByteArray(R"({"versionId":1})") << "versionId" << "";
    // A JSON null is treated like a missing member.
    QTest::addRow("goal given null") << QByteArray(R"({"goalProfileId":null})") << "goalProfileId" << "";
    QTest::addRow("date") << QByteArray(R"({"createdAt":"2025-03-01T14:25:30Z"})") << "createdAt"
                          << "2025-03-01T14:25:30Z";
    QTest::addRow("date given a number") << QByteArray(R"({"createdAt":20250301})") << "createdAt" << "";
    QTest::addRow("bool") << QByteArray(R"({"isLocked":true})") << "isLocked" << "true";
    // Only a real JSON boolean counts; 1 and the text "true" both read as false.
    QTest::addRow("bool given 1") << QByteArray(R"({"isLocked":1})") << "isLocked" << "false";
    QTest::addRow("bool given text") << QByteArray(R"({"isActive":"true"})") << "isActive" << "false";
    QTest::addRow("number") << QByteArray(R"({"mlPerEgg":52.5})") << "mlPerEgg" << "52.5";
    QTest::addRow("number given text") << QByteArray(R"({"mlPerEgg":"52.5"})") << "mlPerEgg" << "0";
    QTest::addRow("number given a bool") << QByteArray(R"({"mlPerEgg":true})") << "mlPerEgg" << "0";
    QTest::addRow("fingerprint given an array") << QByteArray(R"({"inventoryFingerprint":["fp"]})")
                                                << "inventoryFingerprint" << "";
    // A single line that is not wrapped in an array is not picked up as a list of one.
    QTest::addRow("items given an object") << QByteArray(R"({"items":{"name":"x"}})") << "items" << "0";
    QTest::addRow("items given text") << QByteArray(R"({"items":"x"})") << "items" << "0";
    // The stored mode is needed here: without a recognised word the flag would be ignored anyway,
    // and the row would say nothing about its type.
    QTest::addRow("egg flag given text beside a stored mode")
        << QByteArray(R"({"eggSourceMode":"mixed","eggSourceExplicitlySelected":"true"})")
        << "eggSourceExplicitlySelected" << "false";
    QTest::addRow("mass mode given a number") << QByteArray(R"({"massAccountingMode":1})") << "massAccountingMode"
                                              << "legacy_unified";
    QTest::addRow("line index") << QByteArray(R"({"items":[{"ingredientIndex":7}]})") << "line.ingredientIndex"
                                << "7";
    // The 0 is the default and not a parsed index, the same as for a line that has no index.
    QTest::addRow("line index given text") << QByteArray(R"({"items":[{"ingredientIndex":"7"}]})")
                                           << "line.ingredientIndex" << "0";
    QTest::addRow("line name given a number") << QByteArray(R"({"items":[{"name":5}]})") << "line.name" << "";
    QTest::addRow("line grams given text") << QByteArray(R"({"items":[{"gramsPerKg":"400"}]})")
                                           << "line.gramsPerKg" << "0";
    QTest::addRow("line grams") << QByteArray(R"({"items":[{"gramsPerKg":400.5}]})") << "line.gramsPerKg"
                                << "400.5";
    QTest::addRow("line id given a bool") << QByteArray(R"({"items":[{"ingredientId":false}]})")
                                          << "line.ingredientId" << "";
}

void TestRecipeVersionJson::eachFieldToleratesWrongTypes()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(readField(RecipeVersion::fromJson(parseObject(json)), field), expected);
}

// The selection is read and written by its own record, which fills gaps and tidies values, so the
// written object can differ from the stored one.
void TestRecipeVersionJson::referenceSelectionThroughItsRecord_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("written"); // empty: the key is not written

    // An id without a status becomes a legacy selection, and the missing source is filled in as
    // user_selected; both are then written out.
    QTest::addRow("id only is a legacy selection")
        << QByteArray(R"({"profileId":"balanced"})")
        << QByteArray(R"({"profileId":"balanced","status":"legacy","source":"user_selected"})");
    // The id is empty once trimmed and no status speaks for a selection, so nothing is kept.
    QTest::addRow("blank id without status is no selection") << QByteArray(R"({"profileId":"  "})") << QByteArray();
    // "Active" is recognised despite its capital and written back in lower case, while the source
    // and the time stay as they were.
    QTest::addRow("id trimmed, texts kept")
        << QByteArray(R"({"profileId":" river ","status":"Active","source":"imported","selectedUtc":"2025-03-01T09:30:00Z"})")
        << QByteArray(R"({"profileId":"river","status":"active","source":"imported","selectedUtc":"2025-03-01T09:30:00Z"})");
}

void TestRecipeVersionJson::referenceSelectionThroughItsRecord()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, written);
    QJsonObject object;
    object.insert(QStringLiteral("referenceProfileSelection"), parseObject(stored));
    const RecipeVersion version = RecipeVersion::fromJson(object);
    const QJsonObject again = version.toJson();
    // An empty expected text means that the key must be absent. Such a row ends here, since
    // parseObject would stop the run on an empty text.
    if (written.isEmpty()) {
        QVERIFY(!version.referenceProfileSelection.hasSelection());
        QVERIFY(!again.contains(QStringLiteral("referenceProfileSelection")));
        return;
    }
    QVERIFY(version.referenceProfileSelection.hasSelection());
    // Compared as JSON objects, so the order of the members in the table does not matter.
    QCOMPARE(again.value(QStringLiteral("referenceProfileSelection")).toObject(), parseObject(written));
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestRecipeVersionJson)
#include "TestRecipeVersionJson.moc"
