#include "core/ReferenceProfile.h"

#include "platform/DiagnosticSwitches.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

ReferenceTargetProperty target(const QString &id, std::optional<double> min = std::nullopt,
                               std::optional<double> max = std::nullopt)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.min = min;
    t.max = max;
    return t;
}

} // namespace

class TestReferenceProfile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void enumerationTexts_data();
    void enumerationTexts();
    void namesOfUnknownNumbers();
    void idRule_data();
    void idRule();
    void reservedAndSupportedIds_data();
    void reservedAndSupportedIds();
    void supportedListOrder();
    void newUserIdsObeyTheRule();
    void editability_data();
    void editability();
    void completeness_data();
    void completeness();
    void diagSwitchValues_data();
    void diagSwitchValues();
    void diagSwitchIsReadOnce();
};

void TestReferenceProfile::initTestCase()
{
    // The switch is read once per process, so it is set before the first line is asked for.
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "1");
    applyDiagnosticSwitches();
}

void TestReferenceProfile::enumerationTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::addRow("mode prefer_higher upper case with blanks") << "mode" << "  PREFER_HIGHER " << 1;
    QTest::addRow("mode prefer_near") << "mode" << "prefer_near" << 3;
    QTest::addRow("mode range") << "mode" << "range" << 0;
    QTest::addRow("mode empty") << "mode" << "" << 0;
    QTest::addRow("mode unknown word") << "mode" << "closest" << 0;
    QTest::addRow("importance critical upper case") << "importance" << "CRITICAL" << 3;
    QTest::addRow("importance low with blanks") << "importance" << " low " << 0;
    QTest::addRow("importance empty") << "importance" << "" << 1;
    QTest::addRow("importance unknown word") << "importance" << "vital" << 1;
    QTest::addRow("origin UserCreated") << "origin" << "UserCreated" << 1;
    QTest::addRow("origin Imported") << "origin" << "Imported" << 2;
    QTest::addRow("origin usercreated lower case") << "origin" << "usercreated" << 0;
    QTest::addRow("origin imported with leading blank") << "origin" << " Imported" << 0;
    QTest::addRow("origin imported lower case") << "origin" << "imported" << 0;
    QTest::addRow("provenance Legacy") << "provenance" << "Legacy" << 4;
    QTest::addRow("provenance legacy lower case") << "provenance" << "legacy" << 0;
    QTest::addRow("provenance DuplicatedProfile") << "provenance" << "DuplicatedProfile" << 3;
    QTest::addRow("provenance unknown") << "provenance" << "Copied" << 0;
}

void TestReferenceProfile::enumerationTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, value);

    if (kind == QLatin1String("mode")) {
        const auto mode = parseReferenceComparisonMode(text);
        QCOMPARE(int(mode), value);
        QCOMPARE(parseReferenceComparisonMode(referenceComparisonModeName(mode)), mode);
    } else if (kind == QLatin1String("importance")) {
        const auto importance = parseReferenceTargetImportance(text);
        QCOMPARE(int(importance), value);
        QCOMPARE(parseReferenceTargetImportance(referenceTargetImportanceName(importance)), importance);
    } else if (kind == QLatin1String("origin")) {
        const auto origin = parseReferenceProfileOrigin(text);
        QCOMPARE(int(origin), value);
        QCOMPARE(parseReferenceProfileOrigin(referenceProfileOriginName(origin)), origin);
    } else {
        const auto type = parseProvenanceSourceType(text);
        QCOMPARE(int(type), value);
        QCOMPARE(parseProvenanceSourceType(provenanceSourceTypeName(type)), type);
    }
}

void TestReferenceProfile::namesOfUnknownNumbers()
{
    QCOMPARE(referenceTargetImportanceName(ReferenceTargetImportance(7)), QStringLiteral("medium"));
    QCOMPARE(referenceComparisonModeName(ReferenceComparisonMode(-1)), QStringLiteral("range"));
    QCOMPARE(referenceProfileOriginName(ReferenceProfileOrigin(3)), QStringLiteral("BuiltIn"));
    QCOMPARE(provenanceSourceTypeName(ReferenceProvenanceSourceType(9)), QStringLiteral("BuiltIn"));
    QCOMPARE(referenceTargetStatusName(ReferenceTargetStatus::NotComparable), QStringLiteral("not_comparable"));
    QCOMPARE(referenceTargetStatusName(ReferenceTargetStatus::Excellent), QStringLiteral("excellent"));
    QCOMPARE(referenceTargetStatusName(ReferenceTargetStatus::MissingData), QStringLiteral("missing_data"));
    QCOMPARE(referenceTargetStatusName(ReferenceTargetStatus(-1)), QStringLiteral("missing_data"));
    QCOMPARE(referenceTargetStatusName(ReferenceTargetStatus(12)), QStringLiteral("missing_data"));
}

void TestReferenceProfile::idRule_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");

    QTest::addRow("empty") << "" << false;
    QTest::addRow("starts with a digit") << "3fold" << false;
    QTest::addRow("upper-case letter") << "Protein" << false;
    QTest::addRow("inner blank") << "cold water" << false;
    QTest::addRow("leading blank") << " balanced" << false;
    QTest::addRow("starts with underscore") << "_x" << false;
    QTest::addRow("single letter") << "a" << true;
    QTest::addRow("digits and underscore") << "hybrid_gen31" << true;
    QTest::addRow("dots and hyphens") << "user.reference-profile.x" << true;
}

void TestReferenceProfile::idRule()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QCOMPARE(isValidReferenceProfileId(id), valid);
    ReferenceTargetProperty t;
    t.propertyId = id;
    QCOMPARE(t.hasValidPropertyId(), valid);
}

void TestReferenceProfile::reservedAndSupportedIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("reserved");
    QTest::addColumn<bool>("supported");

    QTest::addRow("balanced") << "balanced" << true << false;
    QTest::addRow("balanced with blanks") << "  balanced " << true << false;
    QTest::addRow("Balanced capitalised") << "Balanced" << false << false;
    QTest::addRow("hybrid_gen31") << "hybrid_gen31" << true << false;
    QTest::addRow("user id") << "my_profile" << false << false;
    QTest::addRow("protein") << "protein" << false << true;
    QTest::addRow("Protein capitalised") << "Protein" << false << false;
    QTest::addRow("protein with leading blank") << " protein" << false << false;
    QTest::addRow("shelf_life_days") << "shelf_life_days" << false << true;
}

void TestReferenceProfile::reservedAndSupportedIds()
{
    QFETCH(QString, id);
    QFETCH(bool, reserved);
    QFETCH(bool, supported);
    QCOMPARE(isReservedBuiltInProfileId(id), reserved);
    QCOMPARE(isSupportedReferencePropertyId(id), supported);
}

void TestReferenceProfile::supportedListOrder()
{
    const QStringList &ids = supportedReferencePropertyIds();
    QCOMPARE(ids.size(), 15);
    QCOMPARE(ids.constFirst(), QStringLiteral("protein"));
    QCOMPARE(ids.at(3), QStringLiteral("rolling_hydration"));
    QCOMPARE(ids.at(12), QStringLiteral("shelf_life_days"));
    QCOMPARE(ids.constLast(), QStringLiteral("attraction"));
    QCOMPARE(&supportedReferencePropertyIds(), &ids);
}

void TestReferenceProfile::newUserIdsObeyTheRule()
{
    const QRegularExpression form(QStringLiteral(
        "^user\\.reference-profile\\.[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString first = newUserReferenceProfileId();
    const QString second = newUserReferenceProfileId();
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(isValidReferenceProfileId(first));
    QVERIFY(first != second);
}

void TestReferenceProfile::editability_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("editable");

    QTest::addRow("user created") << 1 << "mine" << true;
    QTest::addRow("imported") << 2 << "mine" << true;
    QTest::addRow("built-in origin with a free id") << 0 << "mine" << false;
    QTest::addRow("user origin with a reserved id") << 1 << "popup" << false;
}

void TestReferenceProfile::editability()
{
    QFETCH(int, origin);
    QFETCH(QString, id);
    QFETCH(bool, editable);
    ReferenceProfile profile;
    QCOMPARE(profile.origin, ReferenceProfileOrigin::BuiltIn);
    profile.origin = ReferenceProfileOrigin(origin);
    profile.profileId = id;
    QCOMPARE(profile.isUserEditable(), editable);
}

void TestReferenceProfile::completeness_data()
{
    QTest::addColumn<QList<ReferenceTargetProperty>>("targets");
    QTest::addColumn<int>("defined");

    QTest::addRow("no targets") << QList<ReferenceTargetProperty>{} << 0;

    QList<ReferenceTargetProperty> all;
    const QStringList &ids = supportedReferencePropertyIds();
    for (int i = 0; i < ids.size(); ++i)
        all << (i < 3 ? target(ids.at(i)) : target(ids.at(i), 1.0));
    QTest::addRow("all fifteen, three unbounded") << all << 12;

    QTest::addRow("unsupported id does not count")
        << QList<ReferenceTargetProperty>{target("protein", 10.0), target("moisture", 1.0)} << 1;
    QTest::addRow("first of a repeated id decides, unbounded")
        << QList<ReferenceTargetProperty>{target("fat"), target("fat", 1.0)} << 0;
    QTest::addRow("first of a repeated id decides, bounded")
        << QList<ReferenceTargetProperty>{target("fat", std::nullopt, 9.0), target("fat")} << 1;
}

void TestReferenceProfile::completeness()
{
    QFETCH(QList<ReferenceTargetProperty>, targets);
    QFETCH(int, defined);
    ReferenceProfile profile;
    profile.targetProperties = targets;
    const ReferenceProfileCompleteness c = referenceProfileCompleteness(profile);
    QCOMPARE(c.totalCount, 15);
    QCOMPARE(c.definedCount, defined);
    QCOMPARE(c.missingCount, 15 - defined);
    QVERIFY(c.ratio01.has_value());
    QVN_COMPARE_NEAR(*c.ratio01, defined / 15.0, 1e-12);
}

void TestReferenceProfile::diagSwitchValues_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");

    QTest::addRow("zero") << QByteArray("0") << false;
    QTest::addRow("empty") << QByteArray() << false;
    QTest::addRow("a word") << QByteArray("yes") << false;
    QTest::addRow("one") << QByteArray("1") << true;
    QTest::addRow("two") << QByteArray("2") << true;
    QTest::addRow("hexadecimal") << QByteArray("0x10") << true;
    QTest::addRow("hexadecimal zero") << QByteArray("0x0") << false;
    QTest::addRow("octal") << QByteArray("010") << true;
    QTest::addRow("negative") << QByteArray("-1") << true;
}

void TestReferenceProfile::diagSwitchValues()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    QCOMPARE(referenceProfileDiagSwitchValueIsOn(value), on);
}

void TestReferenceProfile::diagSwitchIsReadOnce()
{
    {
        LogCapture log;
        referenceProfileDiag(QStringLiteral("write_user_store"), QStringLiteral("count=2"));
        QCOMPARE(log.linesContaining(QStringLiteral("[QVN_REFERENCE_PROFILE_DIAG]")),
                 QStringList{QStringLiteral("[QVN_REFERENCE_PROFILE_DIAG] write_user_store count=2")});
    }
    // Switching off later has no effect for the life of the process.
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "0");
    applyDiagnosticSwitches();
    LogCapture log;
    referenceProfileDiag(QStringLiteral("delete"), QStringLiteral("id=a"));
    QCOMPARE(log.linesContaining(QStringLiteral("[QVN_REFERENCE_PROFILE_DIAG]")).size(), 1);
}

QTEST_GUILESS_MAIN(TestReferenceProfile)
#include "TestReferenceProfile.moc"
