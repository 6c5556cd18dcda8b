/*
 * Tests the category registry from JSON text to its use on an ingredient: parsing and validation,
 * lookup of typed names, display and filter lists, and the step that writes resolved ids into an
 * Ingredient. The lookups go through one shared registry instance, which the first slot puts on
 * its built-in data. Tests that load a file or set the used ids change that instance, so they put
 * it back before they end; QtTest runs the slots in the order of their declaration. The parse
 * tests fill a local data object and leave the instance alone.
 */
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/CategoryFields.h"
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "platform/InstallDataPath.h"
#include "support/FixtureFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// Lets the enum travel through a QtTest data column as a QVariant. It has to stand outside any
// namespace and before the first use of the type in addColumn.
Q_DECLARE_METATYPE(CategoryResolutionKind)

namespace {

/** A minimal valid registry file with every mandatory entry, as JSON. */
QJsonObject validRegistryJson()
{
    QJsonObject root;
    root["schemaVersion"] = 1;
    root["registryVersion"] = "2.0.0";
    root["physicalStates"] = QJsonArray{QJsonObject{{"id", "DRY"}, {"displayKey", "Dry"}},
                                        QJsonObject{{"id", "LIQUID"}, {"displayKey", "Liquid"}}};
    QJsonArray primaries;
    // Leaving out one of these ids makes the file invalid, as the "no entries" row shows with one
    // error for each of them. That row repeats the list in the same order, so both have to change
    // together.
    for (const char *id : {"MARINE", "MILK", "ANIMAL", "PLANT_PROTEIN", "CEREAL", "BIRDFOOD", "FIBRE", "BINDER",
                           "LIQUID_FOOD", "OIL", "FLAVOUR", "ADDITIVE", "HOOKBAIT_TECH"}) {
        // Only the fields needed for a valid entry are given; storageKey and aliases are left out,
        // so tests can add them or check the default. The allowed state must be one of the
        // physicalStates above.
        primaries.append(QJsonObject{{"id", id}, {"displayKey", QString::fromLatin1(id) + " name"},
                                     {"allowedStates", QJsonArray{"DRY"}}});
    }
    root["primaryCategories"] = primaries;
    root["secondaryCategories"] = QJsonArray{};
    root["tags"] = QJsonArray{};
    return root;
}

QByteArray toBytes(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// Builds a registry that differs from the valid one only in its first primary category, MARINE. A
// patched key replaces the old value whole: allowedStates with "GAS" no longer contains "DRY".
QJsonObject withPrimaryPatch(const QJsonObject &patch)
{
    QJsonObject root = validRegistryJson();
    QJsonArray primaries = root["primaryCategories"].toArray();
    QJsonObject first = primaries[0].toObject();
    for (auto it = patch.begin(); it != patch.end(); ++it)
        first[it.key()] = it.value();
    // QJsonArray and QJsonObject are values, so the changed copy must be stored back at each
    // level; without this and the next line the patch would be lost.
    primaries[0] = first;
    root["primaryCategories"] = primaries;
    return root;
}

} // namespace

class TestQvnCategoryRegistry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtInPassesValidation();
    void normalizeRegistryKey_data();
    void normalizeRegistryKey();
    void resolveCategory_data();
    void resolveCategory();
    void resolveSecondary_data();
    void resolveSecondary();
    void resolveTag_data();
    void resolveTag();
    void displayNames();
    void searchTerms();
    void filterTags();
    void filterSecondaryUsesUsedSet();
    void replacementChains();
    void parseErrors_data();
    void parseErrors();
    void parseAcceptsDefaultsAndTrims();
    void loadFromFileAndFallback();
    void applyCategoryFields();

private:
    // Stands in for the install's data folder while the test object lives.
    TestSupport::TemporaryDataFolder m_dir{TestSupport::TemporaryDataFolder::UseAsInstallData};
};

void TestQvnCategoryRegistry::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A path without a file makes the load return false and leaves the built-in data in place. The
    // lookup tests below expect the ids and names of that data.
    QVERIFY(!QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("missing.json")));
    QVERIFY(QvnCategoryRegistry::instance().isUsingFallback());
}

void TestQvnCategoryRegistry::builtInPassesValidation()
{
    CategoryRegistryData data = QvnCategoryRegistry::buildEmbeddedFallback();
    QStringList errors;
    // Both steps write to the same list, so the failure text can show problems from either one.
    QvnCategoryRegistry::rebuildIndexes(data, errors);
    QVERIFY2(QvnCategoryRegistry::validate(data, errors), qPrintable(errors.join('\n')));
    // These counts, and the tag list in filterTags, must be updated when a built-in entry is added
    // or removed.
    QCOMPARE(data.primaryCategories.size(), 13);
    QCOMPARE(data.secondaryCategories.size(), 9);
    QCOMPARE(data.tags.size(), 10);
}

// Rows for the key that makes typed names comparable: ends trimmed, letters lowered, and each
// inner run of ASCII white space turned into one plain space. For example "a \t \n b" becomes "a
// b".
void TestQvnCategoryRegistry::normalizeRegistryKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");

    QTest::addRow("already a key") << "marine protein" << "marine protein";
    QTest::addRow("upper case and ends trimmed") << "  Marine Protein\t" << "marine protein";
    QTest::addRow("a run of spaces") << "marine   protein" << "marine protein";
    QTest::addRow("tab, new line and carriage return") << "corn\tsteep\r\nliquor" << "corn steep liquor";
    QTest::addRow("vertical tab and form feed") << "a\vb\fc" << "a b c";
    QTest::addRow("one tab alone") << "hookbait\ttech" << "hookbait tech";
    QTest::addRow("mixed run") << "a \t \n b" << "a b";
    QTest::addRow("several runs") << "a  b\t\tc d" << "a b c d";
    // Only ASCII white space folds inside a key; the ends lose every kind.
    QTest::addRow("no-break space kept inside") << QString::fromUtf8("a\u00a0b") << QString::fromUtf8("a\u00a0b");
    // The em space is not part of a run, and the plain space after it is a run of one, so the text
    // stays the same.
    QTest::addRow("em space kept inside") << QString::fromUtf8("a\u2003 b") << QString::fromUtf8("a\u2003 b");
    QTest::addRow("no-break space trimmed at the ends") << QString::fromUtf8("\u00a0Krill\u2003") << "krill";
    QTest::addRow("non-ASCII letters lowered") << QString::fromUtf8("MEHL  Ö") << QString::fromUtf8("mehl ö");
    // The control character is not trimmed, which also keeps the blanks beside it, as they are no
    // longer at the ends. In the literal, the blank after the escape is needed: directly followed
    // by "a", the compiler would read one longer hex number.
    QTest::addRow("unit separator is no white space") << "\x1f a \x1f" << "\x1f a \x1f";
    QTest::addRow("upper case inside a folded run") << "Corn  STEEP\tLiquor " << "corn steep liquor";
    QTest::addRow("non-ASCII text with runs") << QString::fromUtf8(" Süß \t Molke ") << QString::fromUtf8("süß molke");
    QTest::addRow("only white space") << " \t\n " << "";
    QTest::addRow("empty") << "" << "";
}

void TestQvnCategoryRegistry::normalizeRegistryKey()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(QvnCategoryRegistry::normalizeRegistryKey(text), key);
}

// Exact means that the text matched an id, in any letter case; Alias covers storage keys, display
// names and older names. Text that matches nothing is Unresolved, while blank text has its own
// kind, Empty.
void TestQvnCategoryRegistry::resolveCategory_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::addColumn<CategoryResolutionKind>("kind");
    QTest::addColumn<QString>("message");

    QTest::addRow("id upper") << "MARINE" << "MARINE" << CategoryResolutionKind::Exact << "";
    QTest::addRow("id lower with blanks") << "  marine " << "MARINE" << CategoryResolutionKind::Exact << "";
    QTest::addRow("storage key") << "Marine Protein" << "MARINE" << CategoryResolutionKind::Alias << "";
    QTest::addRow("storage key double blank") << "marine  protein" << "MARINE" << CategoryResolutionKind::Alias << "";
    // Three blanks fold to one, giving "hookbait tech", which is known as an alias. The underscore
    // in the next row is not white space and does not fold, so that text matches the id itself and
    // is Exact.
    QTest::addRow("hookbait tech three blanks") << "Hookbait   Tech" << "HOOKBAIT_TECH" << CategoryResolutionKind::Alias << "";
    QTest::addRow("hookbait_tech lower") << "hookbait_tech" << "HOOKBAIT_TECH" << CategoryResolutionKind::Exact << "";
    // Several older names may lead to one category: Nut and Seeds both end at PLANT_PROTEIN.
    QTest::addRow("legacy Nut") << "Nut" << "PLANT_PROTEIN" << CategoryResolutionKind::Alias << "";
    QTest::addRow("legacy Seeds") << "Seeds" << "PLANT_PROTEIN" << CategoryResolutionKind::Alias << "";
    QTest::addRow("binders display") << "Binders & Structure" << "BINDER" << CategoryResolutionKind::Alias << "";
    // Krill exists as a secondary category only, and the primary lookup does not search there. The
    // message quotes the text it was given.
    QTest::addRow("krill is not primary") << "Krill" << "" << CategoryResolutionKind::Unresolved
                                          << "Unresolved custom category 'Krill'";
    QTest::addRow("empty") << "" << "" << CategoryResolutionKind::Empty << "Empty category string";
    QTest::addRow("blanks") << "   " << "" << CategoryResolutionKind::Empty << "Empty category string";
}

void TestQvnCategoryRegistry::resolveCategory()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    QFETCH(CategoryResolutionKind, kind);
    QFETCH(QString, message);
    const CategoryResolution r = QvnCategoryRegistry::instance().resolveCategory(text);
    QCOMPARE(r.id, id);
    QCOMPARE(r.kind, kind);
    QCOMPARE(r.message, message);
    // Empty text is not flagged as unresolved, although it has no id either.
    QCOMPARE(r.unresolved, kind == CategoryResolutionKind::Unresolved);
    // The alias is reported as typed, only trimmed and not folded: "marine  protein" keeps both
    // inner blanks and its lower case.
    QCOMPARE(r.matchedAlias, kind == CategoryResolutionKind::Alias ? text.trimmed() : QString());
}

void TestQvnCategoryRegistry::resolveSecondary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");

    QTest::addRow("krill with parent") << "Krill" << "MARINE" << "KRILL" << "";
    // An empty parent means no restriction. With a parent given, the entry must belong to it:
    // Krill sits under MARINE, so asking under MILK yields no id and a mismatch message instead of
    // the unresolved one.
    QTest::addRow("krill without parent") << "Krill" << "" << "KRILL" << "";
    QTest::addRow("krill wrong parent") << "Krill" << "MILK" << "" << "Secondary 'Krill' parent mismatch";
    QTest::addRow("corn steep liquor") << "corn steep liquor" << "LIQUID_FOOD" << "CSL" << "";
    QTest::addRow("unknown") << "Squid" << "" << "" << "Unresolved secondary 'Squid'";
    QTest::addRow("empty") << "" << "" << "" << "Empty secondary category";
}

void TestQvnCategoryRegistry::resolveSecondary()
{
    QFETCH(QString, text);
    QFETCH(QString, parent);
    QFETCH(QString, id);
    QFETCH(QString, message);
    const CategoryResolution r = QvnCategoryRegistry::instance().resolveSecondaryCategory(text, parent);
    QCOMPARE(r.id, id);
    QCOMPARE(r.message, message);
}

void TestQvnCategoryRegistry::resolveTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("id");
    QTest::addRow("alias predigested") << "predigested" << "HYDROLYSED";
    QTest::addRow("alias sweetener is a tag too") << "sweetener" << "SWEET";
    QTest::addRow("popup") << "popup" << "BUOYANT";
    QTest::addRow("id") << "cold_water" << "COLD_WATER";
    // An unknown tag gives an empty id and no message, unlike an unknown category. The caller has
    // to look at the id to notice the miss.
    QTest::addRow("unknown") << "spicy" << "";
}

void TestQvnCategoryRegistry::resolveTag()
{
    QFETCH(QString, text);
    QFETCH(QString, id);
    const CategoryResolution r = QvnCategoryRegistry::instance().resolveTag(text);
    QCOMPARE(r.id, id);
    QVERIFY(r.message.isEmpty());
}

void TestQvnCategoryRegistry::displayNames()
{
    auto &registry = QvnCategoryRegistry::instance();
    // Empty and blank text are shown as an em dash, so a view has something to print.
    QCOMPARE(registry.primaryCategoryDisplayName(""), QString(QChar(0x2014)));
    QCOMPARE(registry.primaryCategoryDisplayName("  "), QString(QChar(0x2014)));
    QCOMPARE(registry.primaryCategoryDisplayName("Marine Protein"), QStringLiteral("Marine Ingredients"));
    // Text the registry does not know comes back unchanged, so a user's own category keeps its
    // name on display.
    QCOMPARE(registry.primaryCategoryDisplayName("My Own Stuff"), QStringLiteral("My Own Stuff"));
    QCOMPARE(registry.secondaryCategoryDisplayName("wpc"), QStringLiteral("Whey Protein Concentrate"));
    QCOMPARE(registry.tagDisplayName("hnv"), QStringLiteral("Premium"));
}

void TestQvnCategoryRegistry::searchTerms()
{
    auto &registry = QvnCategoryRegistry::instance();
    // The given text comes first, then the id, then the display name, and the comparison depends
    // on that order. Unknown text has no id or display name to add and yields only itself.
    QCOMPARE(registry.categorySearchTerms("Marine Protein"),
             (QStringList{"Marine Protein", "MARINE", "Marine Ingredients"}));
    QCOMPARE(registry.categorySearchTerms("Homemade"), QStringList{"Homemade"});
}

void TestQvnCategoryRegistry::filterTags()
{
    auto &registry = QvnCategoryRegistry::instance();
    // An empty used set means no restriction, not an empty result, so all ten built-in tags are
    // expected.
    registry.setUsedTagIds({});
    QStringList ids;
    for (const TagDef &t : registry.filterTags())
        ids << t.id;
    QCOMPARE(ids, (QStringList{"BUOYANT", "COLD_WATER", "FERMENTED", "HYDROLYSED", "NATURAL_ATTRACTOR", "PREMIUM",
                               "PRESERVATIVE", "SOLUBLE", "SWEET", "YEAST"}));
    registry.setUsedTagIds({"SWEET", "BUOYANT"});
    ids.clear();
    for (const TagDef &t : registry.filterTags())
        ids << t.id;
    // The result is alphabetical here although the set was given with SWEET first.
    QCOMPARE(ids, (QStringList{"BUOYANT", "SWEET"}));
    // The used set lives in the shared instance, so it is cleared before the next test.
    registry.setUsedTagIds({});
}

void TestQvnCategoryRegistry::filterSecondaryUsesUsedSet()
{
    auto &registry = QvnCategoryRegistry::instance();
    registry.setUsedSecondaryIds({"KRILL"});
    // With only KRILL in use, the plain call lists one of the two secondaries under MARINE.
    // Passing true lists the unused one as well.
    QCOMPARE(registry.filterSecondaryCategories("MARINE", false).size(), 1);
    QCOMPARE(registry.filterSecondaryCategories("MARINE", true).size(), 2);
    // As with the tags, an empty set lifts the restriction, so the plain call now returns both.
    registry.setUsedSecondaryIds({});
    QCOMPARE(registry.filterSecondaryCategories("MARINE", false).size(), 2);
}

void TestQvnCategoryRegistry::replacementChains()
{
    QJsonObject root = validRegistryJson();
    // OLD_A points to OLD_B and OLD_B back to OLD_A, so following the replacements never reaches
    // an entry that is current.
    root["secondaryCategories"] = QJsonArray{
        QJsonObject{{"id", "OLD_A"}, {"parentId", "MARINE"}, {"displayKey", "Old A"}, {"deprecated", true},
                    {"replacementId", "OLD_B"}},
        QJsonObject{{"id", "OLD_B"}, {"parentId", "MARINE"}, {"displayKey", "Old B"}, {"deprecated", true},
                    {"replacementId", "OLD_A"}},
    };
    CategoryRegistryData data;
    QStringList errors;
    QVERIFY(!QvnCategoryRegistry::parseJson(toBytes(root), data, errors));
    // The walk starts from each entry in turn, so one loop of two entries gives two errors, in
    // file order.
    QCOMPARE(errors, (QStringList{"Secondary replacement cycle at 'OLD_A'", "Secondary replacement cycle at 'OLD_B'"}));

    // Installed anyway through a file load is refused, so check the walk on a file that only replaces forward.
    root["secondaryCategories"] = QJsonArray{
        QJsonObject{{"id", "OLD"}, {"parentId", "MARINE"}, {"displayKey", "Old"}, {"deprecated", true},
                    {"replacementId", "NEW"}},
        QJsonObject{{"id", "NEW"}, {"parentId", "MARINE"}, {"displayKey", "New"}},
    };
    const QString path = m_dir.filePath("chain.json");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(toBytes(root));
    // Closing writes out the buffered bytes; the registry must not read the file before that.
    f.close();
    auto &registry = QvnCategoryRegistry::instance();
    QVERIFY(registry.ensureLoaded(path));
    // The argument is trimmed, then the replacement is followed: OLD leads to NEW. An entry
    // without a replacement returns its own id, and an unknown id returns an empty string.
    QCOMPARE(registry.effectiveSecondaryId(" OLD "), QStringLiteral("NEW"));
    QCOMPARE(registry.effectiveSecondaryId("NEW"), QStringLiteral("NEW"));
    QCOMPARE(registry.effectiveSecondaryId("NONE"), QString());
    // A deprecated entry can still be found by its id, but it is not offered for filtering.
    QVERIFY(!registry.secondaryCategoryById("OLD").filterSafe);
    // Deprecated entries register no aliases.
    QVERIFY(registry.resolveSecondaryCategory("Old", "").id.isEmpty());
    // Puts the built-in data back, so later tests do not meet OLD and NEW.
    QVERIFY(!registry.ensureLoaded(m_dir.filePath("missing.json")));
}

// Each faulty registry row starts from the valid one and breaks one thing, so the expected list
// holds just the error for that change. An empty expected list marks input that fails as JSON,
// where only the start of the message is checked.
void TestQvnCategoryRegistry::parseErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    QJsonObject v2 = validRegistryJson();
    v2["schemaVersion"] = 2;
    QTest::addRow("schema 2") << toBytes(v2) << QStringList{"Unsupported schemaVersion 2 (supported 1)"};
    QJsonObject v0 = validRegistryJson();
    // A missing version is read as 0 and refused like any other unsupported number.
    v0.remove("schemaVersion");
    QTest::addRow("schema missing") << toBytes(v0) << QStringList{"Unsupported schemaVersion 0 (supported 1)"};

    QTest::addRow("unknown group")
        << toBytes(withPrimaryPatch({{"functionalGroupWeights", QJsonObject{{"starch", 1.0}}}}))
        << QStringList{"Primary 'MARINE' has unknown functional group 'starch'"};
    QTest::addRow("negative weight")
        << toBytes(withPrimaryPatch({{"functionalGroupWeights", QJsonObject{{"protein", -1.0}}}}))
        << QStringList{"Invalid weight for functional group 'protein'"};
    // The weight "1" is text and is not converted, so the message differs from the one for a
    // negative number.
    QTest::addRow("string weight")
        << toBytes(withPrimaryPatch({{"functionalGroupWeights", QJsonObject{{"protein", "1"}}}}))
        << QStringList{"Non-numeric weight for functional group 'protein'"};
    QTest::addRow("weights not object") << toBytes(withPrimaryPatch({{"functionalGroupWeights", 3}}))
                                        << QStringList{"functionalGroupWeights must be an object"};
    QTest::addRow("unknown state") << toBytes(withPrimaryPatch({{"allowedStates", QJsonArray{"GAS"}}}))
                                   << QStringList{"Primary 'MARINE' references unknown state 'GAS'"};

    // MARINE and MILK both claim "Fishy". A lookup could not tell which is meant, so the file is
    // refused and the message names the two owners in file order.
    QJsonObject ambiguous = validRegistryJson();
    QJsonArray primaries = ambiguous["primaryCategories"].toArray();
    QJsonObject a = primaries[0].toObject();
    a["aliases"] = QJsonArray{"Fishy"};
    QJsonObject b = primaries[1].toObject();
    b["aliases"] = QJsonArray{"Fishy"};
    primaries[0] = a;
    primaries[1] = b;
    ambiguous["primaryCategories"] = primaries;
    QTest::addRow("ambiguous alias") << toBytes(ambiguous)
                                     << QStringList{"Ambiguous primary alias 'Fishy' → 'MARINE' and 'MILK'"};

    // The smallest cycle, an entry that replaces itself, is reported once.
    QJsonObject selfCycle = validRegistryJson();
    selfCycle["secondaryCategories"] = QJsonArray{QJsonObject{
        {"id", "X"}, {"parentId", "MARINE"}, {"displayKey", "X"}, {"deprecated", true}, {"replacementId", "X"}}};
    QTest::addRow("self replacement") << toBytes(selfCycle) << QStringList{"Secondary replacement cycle at 'X'"};

    // Here the replacement id is well formed but no entry has it, which is a different error from
    // a cycle.
    QJsonObject missingReplacement = validRegistryJson();
    missingReplacement["secondaryCategories"] = QJsonArray{QJsonObject{
        {"id", "X"}, {"parentId", "MARINE"}, {"displayKey", "X"}, {"deprecated", true}, {"replacementId", "Y"}}};
    QTest::addRow("missing replacement") << toBytes(missingReplacement)
                                         << QStringList{"Secondary 'X' replacement 'Y' not found"};

    QJsonObject missingParent = validRegistryJson();
    missingParent["secondaryCategories"] =
        QJsonArray{QJsonObject{{"id", "X"}, {"parentId", "NOPE"}, {"displayKey", "X"}}};
    QTest::addRow("missing parent") << toBytes(missingParent) << QStringList{"Secondary 'X' has missing parent 'NOPE'"};

    QJsonObject tagString = validRegistryJson();
    tagString["tags"] = QJsonArray{"SWEET"};
    QTest::addRow("tag string") << toBytes(tagString) << QStringList{"tags entry is not an object"};

    QJsonObject duplicate = validRegistryJson();
    QJsonArray states = duplicate["physicalStates"].toArray();
    // The valid file already has DRY, so this second entry repeats the id; the different display
    // key does not make it distinct.
    states.append(QJsonObject{{"id", "DRY"}, {"displayKey", "Dry again"}});
    duplicate["physicalStates"] = states;
    QTest::addRow("duplicate state") << toBytes(duplicate) << QStringList{"Duplicate physical state id 'DRY'"};

    QJsonObject empty;
    empty["schemaVersion"] = 1;
    empty["registryVersion"] = "1";
    // Checking does not stop at the first problem: one message for the states comes first, then
    // one for each of the thirteen mandatory primaries, fourteen in all.
    QStringList emptyErrors{"Physical states DRY and LIQUID are mandatory"};
    for (const char *id : {"MARINE", "MILK", "ANIMAL", "PLANT_PROTEIN", "CEREAL", "BIRDFOOD", "FIBRE", "BINDER",
                           "LIQUID_FOOD", "OIL", "FLAVOUR", "ADDITIVE", "HOOKBAIT_TECH"})
        emptyErrors << QStringLiteral("Missing mandatory primary category '%1'").arg(QLatin1String(id));
    QTest::addRow("no entries") << toBytes(empty) << emptyErrors;

    QTest::addRow("not json") << QByteArray("{ nope") << QStringList{};
    // This is valid JSON, but the top level must be an object, so it is reported under the same
    // prefix as broken text.
    QTest::addRow("array top level") << QByteArray("[]") << QStringList{};
}

void TestQvnCategoryRegistry::parseErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    CategoryRegistryData data;
    // A marker to prove that a failed parse leaves the caller's data alone, even when the error is
    // found after the JSON itself has been read.
    data.registryVersion = "untouched";
    QStringList errors;
    QVERIFY(!QvnCategoryRegistry::parseJson(bytes, data, errors));
    QCOMPARE(data.registryVersion, QStringLiteral("untouched"));
    if (expected.isEmpty()) {
        QCOMPARE(errors.size(), 1);
        // The rest of the message is not compared, so the test does not depend on its wording.
        QVERIFY(errors.first().startsWith("JSON parse error: "));
    } else {
        QCOMPARE(errors, expected);
    }
}

void TestQvnCategoryRegistry::parseAcceptsDefaultsAndTrims()
{
    // Group names are trimmed and lowered, so "Protein " is stored as "protein". Of the aliases, "
    // Sea Stuff " is trimmed, while the empty string and the number 3 are dropped without an
    // error.
    QJsonObject root = withPrimaryPatch({{"functionalGroupWeights", QJsonObject{{"Protein ", 0.5}}},
                                         {"aliases", QJsonArray{" Sea Stuff ", "", 3}}});
    // An unknown key at the top level is ignored and does not make the file invalid.
    root["extraKey"] = true;
    CategoryRegistryData data;
    QStringList errors;
    QVERIFY2(QvnCategoryRegistry::parseJson(toBytes(root), data, errors), qPrintable(errors.join('\n')));
    const PrimaryCategoryDef &marine = data.primaryCategories.first();
    // The JSON gives no storageKey, so the display key takes its place.
    QCOMPARE(marine.storageKey, marine.displayKey);
    QCOMPARE(marine.functionalGroupWeights.value("protein"), 0.5);
    QCOMPARE(marine.aliases, QStringList{"Sea Stuff"});
    QCOMPARE(data.registryVersion, QStringLiteral("2.0.0"));
}

void TestQvnCategoryRegistry::loadFromFileAndFallback()
{
    auto &registry = QvnCategoryRegistry::instance();
    const QString path = m_dir.filePath("registry.json");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(toBytes(validRegistryJson()));
    f.close();
    QVERIFY(registry.ensureLoaded(path));
    QVERIFY(registry.isLoadedExternal());
    QCOMPARE(registry.registryVersion(), QStringLiteral("2.0.0"));
    // A second call without a path does not read again.
    QVERIFY(QFile::remove(path));
    // The file is gone by now, so true and version 2.0.0 can only come from the data already in
    // memory.
    QVERIFY(registry.ensureLoaded());
    QCOMPARE(registry.registryVersion(), QStringLiteral("2.0.0"));

    // Opening for writing creates the removed file again under the same path, this time with
    // broken content.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{ broken");
    f.close();
    // A failed reload does not keep the earlier file's data: the version goes from 2.0.0 to the
    // built-in 1.0.0. This also leaves the instance on the built-in data for the next test.
    QVERIFY(!registry.ensureLoaded(path));
    QVERIFY(registry.isUsingFallback());
    QCOMPARE(registry.registryVersion(), QStringLiteral("1.0.0"));
}

// Checks what is written to an ingredient. The free function needs the leading :: in the calls
// below, because this slot has the same name and would hide it inside the class.
void TestQvnCategoryRegistry::applyCategoryFields()
{
    auto &registry = QvnCategoryRegistry::instance();
    IngredientTaxonomyClassifier::instance().resetForTests();
    // The classifier is a second shared instance. It is reset and then pointed at a file that does
    // not exist, so no rules loaded earlier can affect the results.
    QVERIFY(!IngredientTaxonomyClassifier::instance().ensureLoaded(m_dir.filePath("no_rules.json")));

    Ingredient binder;
    binder.category = "Binders & Structure";
    ::applyCategoryFields(registry, binder);
    QCOMPARE(binder.primaryCategoryId, QStringLiteral("BINDER"));
    // The id is filled in, but the category text stays as the user typed it.
    QCOMPARE(binder.category, QStringLiteral("Binders & Structure"));
    QVERIFY(!binder.categoryUnresolved);

    Ingredient custom;
    custom.category = "Secret Sauce";
    // An id left from before must not survive text that no longer resolves, so it is cleared and
    // the ingredient is marked as unresolved.
    custom.primaryCategoryId = "OLD";
    ::applyCategoryFields(registry, custom);
    QVERIFY(custom.primaryCategoryId.isEmpty());
    QVERIFY(custom.categoryUnresolved);

    Ingredient empty;
    // Starts as true to show that the mark is taken away: without a category text there is nothing
    // to resolve.
    empty.categoryUnresolved = true;
    ::applyCategoryFields(registry, empty);
    QVERIFY(!empty.categoryUnresolved);

    Ingredient krill;
    krill.category = "Marine Protein";
    // The word "krill" ends up as the secondary category and not as a tag, while "premium" becomes
    // a tag. This list is split at the bar and the next one at the comma; there "attractor" gives
    // NATURAL_ATTRACTOR and the unknown "nope" is dropped.
    krill.functionalTags = "krill|premium";
    krill.intelligenceTags = "attractor, nope";
    ::applyCategoryFields(registry, krill);
    QCOMPARE(krill.secondaryCategoryId, QStringLiteral("KRILL"));
    QCOMPARE(krill.tagIds, (QSet<QString>{"PREMIUM", "NATURAL_ATTRACTOR"}));
}

// Runs the tests with a core application and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestQvnCategoryRegistry)
#include "TestQvnCategoryRegistry.moc"
