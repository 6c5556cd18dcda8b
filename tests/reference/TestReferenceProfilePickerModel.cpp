/*
 * Checks the entry list, the category list and the preview text behind a reference profile picker,
 * using Qt Test. Helpers build a set of four in-memory profiles and a suggestion list, and the
 * produced entries are reduced to short strings so that a whole list compares in one step. The
 * entry and value-text tests take their inputs from _data rows, while the others build what they
 * need inline. The class holds no state between tests, so no test depends on another having run.
 */
#include "reference/ReferenceProfilePickerModel.h"

#include "reference/ReferenceProfileSet.h"

#include <QtTest>

namespace {

// Fields not set here, such as version, source and targetProperties, keep their defaults; the
// preview tests fill them in afterwards.
ReferenceProfile profile(const QString &id, const QString &name, const QString &category,
                         const QString &description = QString())
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = name;
    p.profileCategory = category;
    p.description = description;
    return p;
}

// The expected lists rest on these exact values. Categories "boilie" and "Boilie" differ only in
// case, so filters and sorting can be told apart, and "hours" occurs only in the description of
// popup. The profiles are given out of id order (winter before wafter), yet the picker lists
// wafter first.
ReferenceProfileSet sampleSet()
{
    ReferenceProfileSet set;
    set.setProfiles({profile(QStringLiteral("balanced"), QStringLiteral("Balanced"), QStringLiteral("boilie")),
                     profile(QStringLiteral("popup"), QStringLiteral("Pop-up"), QStringLiteral("popup"),
                             QStringLiteral("Floats for hours")),
                     profile(QStringLiteral("winter"), QStringLiteral("Cold Water"), QStringLiteral("Boilie")),
                     profile(QStringLiteral("wafter"), QStringLiteral("Wafter"), QStringLiteral("wafter"))});
    return set;
}

// Only the id is filled in. List order matters, because the picker shows suggestions in the order
// given here.
QList<ReferenceProfileSuggestion> suggestions(const QStringList &ids)
{
    QList<ReferenceProfileSuggestion> list;
    for (const QString &id : ids) {
        ReferenceProfileSuggestion s;
        s.profileId = id;
        list << s;
    }
    return list;
}

/** Entries as "#Header" or "id". */
QStringList shape(const QList<ReferenceProfilePickerEntry> &entries)
{
    QStringList out;
    for (const ReferenceProfilePickerEntry &e : entries)
        out << (e.header ? QStringLiteral("#") + e.text : e.profileId);
    return out;
}

} // namespace

class TestReferenceProfilePickerModel : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void currentProfileMarked();
    void categoriesSortedCaseInsensitively();
    void previewLimitsTargets();
    void previewValueTexts_data();
    void previewValueTexts();
    void previewSourceAndEscaping();
};

// Each row gives the suggested ids, a category filter and a search text, then the expected shape.
// An empty category or search means no filtering.
void TestReferenceProfilePickerModel::entries_data()
{
    QTest::addColumn<QStringList>("suggested");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");

    // With no suggestions the "Suggested profiles" header is left out altogether, not shown above
    // an empty group.
    QTest::addRow("no suggestions") << QStringList() << QString() << QString()
                                    << QStringList{"#All profiles", "balanced", "popup", "wafter", "winter"};
    // Suggestions keep their own order (wafter before popup), while the rest follow in id order. A
    // suggested profile is taken out of the second group, so each id shows up once.
    QTest::addRow("suggested first, not repeated")
        << QStringList{"wafter", "popup"} << QString() << QString()
        << QStringList{"#Suggested profiles", "wafter", "popup", "#All profiles", "balanced", "winter"};
    // The header depends on the suggestion list being non-empty, not on a match: "gone" is in no
    // profile, yet the header stays with nothing under it.
    QTest::addRow("missing suggestion keeps the header")
        << QStringList{"gone"} << QString() << QString()
        << QStringList{"#Suggested profiles", "#All profiles", "balanced", "popup", "wafter", "winter"};
    // The search also filters the suggested group. "  COLD " becomes a match for "Cold Water"
    // only, so the suggested balanced drops out and its header stays.
    QTest::addRow("search trimmed and case-insensitive")
        << QStringList{"balanced"} << QString() << "  COLD "
        << QStringList{"#Suggested profiles", "#All profiles", "winter"};
    QTest::addRow("search finds the description") << QStringList() << QString() << "hours"
                                                  << QStringList{"#All profiles", "popup"};
    QTest::addRow("search finds the id") << QStringList() << QString() << "WINT"
                                         << QStringList{"#All profiles", "winter"};
    // Unlike the search, the category filter is case-sensitive: "boilie" finds balanced but not
    // winter, whose category is "Boilie".
    QTest::addRow("category exact") << QStringList() << "boilie" << QString()
                                    << QStringList{"#All profiles", "balanced"};
    QTest::addRow("category other case") << QStringList() << "Boilie" << QString()
                                         << QStringList{"#All profiles", "winter"};
}

void TestReferenceProfilePickerModel::entries()
{
    QFETCH(QStringList, suggested);
    QFETCH(QString, category);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);

    const ReferenceProfileSet set = sampleSet();
    QCOMPARE(shape(buildReferenceProfilePickerEntries(set, suggestions(suggested), QString(), category, search)),
             expected);
}

// The mark goes on the profile whose id is passed as current, and it must also appear when that
// profile sits in the suggested group.
void TestReferenceProfilePickerModel::currentProfileMarked()
{
    const ReferenceProfileSet set = sampleSet();
    const QList<ReferenceProfilePickerEntry> entries =
        buildReferenceProfilePickerEntries(set, suggestions({"popup"}), QStringLiteral("popup"), QString(), QString());
    // Index 0 is the "Suggested profiles" header, so the suggested popup is at index 1.
    QCOMPARE(entries.at(1).text, QStringLiteral("Pop-up (selected)"));
    for (const ReferenceProfilePickerEntry &e : entries) {
        if (e.profileId != QLatin1String("popup"))
            QVERIFY2(!e.text.contains(QStringLiteral("(selected)")), qPrintable(e.text));
    }
}

// Both spellings of the category are kept as separate items, since the filter treats them as
// different. They sort next to each other with "Boilie" first, even though the profile with
// "boilie" comes earlier in the set.
void TestReferenceProfilePickerModel::categoriesSortedCaseInsensitively()
{
    QCOMPARE(referenceProfilePickerCategories(sampleSet()), (QStringList{"Boilie", "boilie", "popup", "wafter"}));
}

// Twelve targets go in and the first eight come out, prop0 to prop7, in the order they were added.
void TestReferenceProfilePickerModel::previewLimitsTargets()
{
    ReferenceProfile p = profile(QStringLiteral("many"), QStringLiteral("Many"), QStringLiteral("general"));
    for (int i = 0; i < 12; ++i) {
        ReferenceTargetProperty t;
        t.propertyId = QStringLiteral("prop%1").arg(i);
        t.preferred = i;
        p.targetProperties << t;
    }
    const QString preview = referenceProfilePickerPreview(p);
    // Counting the bullet with its blank counts target lines; the version line uses a different
    // dot character.
    QCOMPARE(preview.count(QStringLiteral("• ")), 8);
    QVERIFY(preview.contains(QStringLiteral("• prop7: 7")));
    QVERIFY(!preview.contains(QStringLiteral("prop8")));
}

// Each row expects one complete preview line, so extra text after the value fails the test as
// well.
void TestReferenceProfilePickerModel::previewValueTexts_data()
{
    QTest::addColumn<std::optional<double>>("min");
    QTest::addColumn<std::optional<double>>("max");
    QTest::addColumn<std::optional<double>>("preferred");
    QTest::addColumn<QString>("line");

    const std::optional<double> none;
    // Numbers lose trailing zeros: 20.0 is written as 20, while 12.5 keeps its decimal.
    QTest::addRow("range") << std::optional<double>(12.5) << std::optional<double>(20.0) << none
                           << "• protein: 12.5 – 20";
    QTest::addRow("range wins over preferred") << std::optional<double>(1.0) << std::optional<double>(2.0)
                                               << std::optional<double>(1.5) << "• protein: 1 – 2";
    // Six significant digits are kept, so 0.1234567 is rounded to 0.123457.
    QTest::addRow("preferred only") << none << none << std::optional<double>(0.1234567) << "• protein: 0.123457";
    // A range needs both ends. With a minimum alone and no preferred value, the line ends after
    // the colon and its blank.
    QTest::addRow("minimum only") << std::optional<double>(12.0) << none << none << "• protein: ";
}

void TestReferenceProfilePickerModel::previewValueTexts()
{
    QFETCH(std::optional<double>, min);
    QFETCH(std::optional<double>, max);
    QFETCH(std::optional<double>, preferred);
    QFETCH(QString, line);

    ReferenceProfile p = profile(QStringLiteral("one"), QStringLiteral("One"), QStringLiteral("general"));
    ReferenceTargetProperty t;
    t.propertyId = QStringLiteral("protein");
    t.min = min;
    t.max = max;
    t.preferred = preferred;
    p.targetProperties << t;
    // The preview is HTML with <br/> between lines; splitting there allows an exact match of one
    // line, and the failure message shows them all joined by bars.
    const QStringList lines = referenceProfilePickerPreview(p).split(QStringLiteral("<br/>"));
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('|'))));
}

// Pins the order of the first four lines: name, description, category, version with source. Name
// and description must be escaped, because the preview is rich text and a raw "<b>" in a name
// would change its formatting.
void TestReferenceProfilePickerModel::previewSourceAndEscaping()
{
    ReferenceProfile p = profile(QStringLiteral("mine"), QStringLiteral("Mine <b>bold</b>"), QStringLiteral("custom"),
                                 QStringLiteral("Fish & krill"));
    p.version = 3;
    QStringList lines = referenceProfilePickerPreview(p).split(QStringLiteral("<br/>"));
    QCOMPARE(lines.at(0), QStringLiteral("<b>Mine &lt;b&gt;bold&lt;/b&gt;</b>"));
    QCOMPARE(lines.at(1), QStringLiteral("Fish &amp; krill"));
    QCOMPARE(lines.at(2), QStringLiteral("Category: custom"));
    // An empty source is shown as "Built-in"; the second half of the test sets one and expects it
    // in the same place.
    QCOMPARE(lines.at(3), QStringLiteral("Version 3 · Built-in"));
    p.source = QStringLiteral("club notes");
    lines = referenceProfilePickerPreview(p).split(QStringLiteral("<br/>"));
    QCOMPARE(lines.at(3), QStringLiteral("Version 3 · club notes"));
}

// Supplies main() with a core application only, as no widgets are needed. The .moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestReferenceProfilePickerModel)
#include "TestReferenceProfilePickerModel.moc"
