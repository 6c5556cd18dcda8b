/*
 * Checks how text typed as an amount becomes a number, and what that number then comes to on a
 * recipe line. One table feeds readRecipeAmountText() alone and compares its status and value. The
 * other sends the text through typedOutcome(), which reads it, hands the number to the editor's
 * amount rule beside a fixed 600 g dry line, and turns the result into a short phrase to compare.
 * The language is passed in with every row, so neither test touches the default locale. No state
 * is shared between rows: typedOutcome() builds a new version on each call.
 */
#include "models/RecipeAmountText.h"

#include "core/RecipeVersion.h"
#include "support/Builders.h"
#include "workbench/recipes/editor/RecipeAmountEntry.h"

#include <QLocale>
#include <QtTest>

// A status travels through the data table as a QVariant, so the enum has to be known to Qt's
// meta-type system for addColumn() and QFETCH.
Q_DECLARE_METATYPE(NumberReading::Status)

namespace {

/** What a typed amount came to in the editor: stored, or refused and why. */
QString typedOutcome(const QString &typed, const QLocale &language, RecipeLineType kind, bool percentMode)
{
    // Reading comes first and knows nothing of the recipe; limits and percents are applied further
    // down, to the number alone.
    const NumberReading read = readRecipeAmountText(typed, language);
    // Taken before the ok() check so that both candidates reach the outcome instead of a bare "no
    // number". arg() writes a double with up to six significant digits and a decimal point
    // whatever the language, so 99.999 comes out whole, while an expected value with seven digits
    // would appear rounded.
    if (read.status == NumberReading::Status::Ambiguous)
        return QStringLiteral("two ways: %1 or %2").arg(read.decimalReading).arg(read.groupedReading);
    if (!read.ok())
        return QStringLiteral("no number");
    // A dry line of 600 g/kg beside the line typed into: a dry percent is held to the room it leaves.
    RecipeVersion version;
    // The line typed into is index 1 and starts at 0 g. With 600 g taken by the dry line at index
    // 0, a dry percent has 1000 - 600 = 400 g left: 150 % asks for 1500 g and comes back as 400.
    version.items = {TestSupport::recipeLine(QStringLiteral("Fish Meal"), 600.0),
                     TestSupport::recipeLine(QStringLiteral("Typed"), 0.0, recipeLineTypeWord(kind))};
    // The call returns a result and the helper writes nothing back to the version, so "stored" in
    // an outcome means the amount that was accepted. The predicate answers false for both lines.
    const RecipeAmountEntry::Result entry = RecipeAmountEntry::gramsForTypedAmount(
        version, 1, read.value, percentMode, 1.0, [](const RecipeLine &) { return false; });
    if (entry.accepted)
        return QStringLiteral("stored %1").arg(entry.gramsPerKg);
    // There is no default label, so a compiler that warns of unhandled enumerators points here
    // when a refusal is added.
    switch (entry.refusal) {
    case RecipeAmountEntry::Refusal::Negative:
        return QStringLiteral("below zero");
    case RecipeAmountEntry::Refusal::AboveLineMaximum:
        return QStringLiteral("over %1 per kg").arg(entry.maximumPerKg);
    case RecipeAmountEntry::Refusal::NotFinite:
    case RecipeAmountEntry::Refusal::None:
        break;
    }
    // No data row expects this word, so a refusal of one of the two kinds above shows up as a
    // failed comparison.
    return QStringLiteral("refused");
}

} // namespace

class TestRecipeAmountText : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void typedIntoALine_data();
    void typedIntoALine();
};

// Qt Test pairs this with reads() by the _data suffix and runs that slot once per row. None of the
// rows is ambiguous, as one value column could not hold two readings; that case is covered in
// typedIntoALine_data().
void TestRecipeAmountText::reads_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<NumberReading::Status>("status");
    // Compared only when the reading is ok; the 0.0 in the other rows is a filler.
    QTest::addColumn<double>("value");
    using S = NumberReading::Status;

    const QString de = QStringLiteral("de_DE");
    const QString c = QStringLiteral("C");
    const QString fr = QStringLiteral("fr_FR");
    const QString en = QStringLiteral("en_US");

    QTest::addRow("de: grouped by a blank, comma decimal, unit") << de << "1 234,5 g" << S::Ok << 1234.5;
    // Written as an escape because a no-break space looks the same as a blank in the source.
    QTest::addRow("de: grouped by a no-break space") << de << QStringLiteral("1\u00A0234,5 g") << S::Ok << 1234.5;
    QTest::addRow("de: grouped by a narrow no-break space") << de << QStringLiteral("1\u202F234,5") << S::Ok << 1234.5;
    QTest::addRow("de: two groups") << de << "1 234 567,5 g" << S::Ok << 1234567.5;
    QTest::addRow("de: comma decimal with percent") << de << "12,5 %" << S::Ok << 12.5;
    QTest::addRow("de: point decimal") << de << "12.5%" << S::Ok << 12.5;
    QTest::addRow("de: grams per kilogram") << de << "100 g/kg" << S::Ok << 100.0;
    QTest::addRow("de: millilitres") << de << "40 ml" << S::Ok << 40.0;
    QTest::addRow("de: millilitres per kilogram") << de << "40 ml/kg" << S::Ok << 40.0;
    QTest::addRow("de: letters") << de << "viel" << S::NotANumber << 0.0;
    QTest::addRow("fr: narrow no-break grouping, comma decimal")
        << fr << QStringLiteral("2\u202F500,25 ml") << S::Ok << 2500.25;
    // Two or fewer digits after the comma cannot be a group of thousands, so even English, which
    // groups by comma, has one reading here. Three digits, as in "1,250", have two.
    QTest::addRow("en: a decimal comma is read as one") << en << "12,5" << S::Ok << 12.5;
    QTest::addRow("en: a decimal comma with a unit") << en << "0,75 g" << S::Ok << 0.75;
    QTest::addRow("C: two commas are no number") << c << "1,2,5" << S::NotANumber << 0.0;
    QTest::addRow("C: plain number") << c << "80" << S::Ok << 80.0;
    QTest::addRow("C: blanks around") << c << "  7 g  " << S::Ok << 7.0;
    QTest::addRow("C: unit glued, any case") << c << "40ML" << S::Ok << 40.0;
    QTest::addRow("C: grams glued") << c << "12.5G" << S::Ok << 12.5;
    QTest::addRow("C: several percent signs") << c << "12.5 % %" << S::Ok << 12.5;
    QTest::addRow("C: full-width percent") << c << QStringLiteral("12\uFF05") << S::Ok << 12.0;
    QTest::addRow("C: minus sign stays") << c << "-5" << S::Ok << -5.0;
    // So that the cell refuses it for being below zero, not for being no number.
    QTest::addRow("C: the typographic minus is a minus") << c << QStringLiteral("\u22125 g") << S::Ok << -5.0;
    // "12 5" was stored as 12: the second word is no unit, so the text is no amount.
    QTest::addRow("C: a short second group is no number") << c << "12 5" << S::NotANumber << 0.0;
    QTest::addRow("C: a long second group is no number") << c << "1 2345" << S::NotANumber << 0.0;
    // Empty is a status apart from NotANumber. Blanks and percent signs leave nothing behind and
    // count as empty, whereas a unit without digits, in the next row but one, is text that is no
    // number.
    QTest::addRow("C: empty") << c << QString() << S::Empty << 0.0;
    QTest::addRow("C: only blanks and percent") << c << "  % " << S::Empty << 0.0;
    QTest::addRow("C: unit alone") << c << "g" << S::NotANumber << 0.0;
    QTest::addRow("C: letters before the number") << c << "abc 12" << S::NotANumber << 0.0;
}

void TestRecipeAmountText::reads()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(NumberReading::Status, status);
    QFETCH(double, value);
    const NumberReading read = readRecipeAmountText(text, QLocale(locale));
    QCOMPARE(read.status, status);
    // The status is settled first, since a value means something only with an ok reading. The
    // tolerance is absolute, 1e-9, for small and large values alike.
    if (read.ok())
        QVERIFY2(qAbs(read.value - value) < 1e-9, qPrintable(QStringLiteral("%1 vs %2").arg(read.value).arg(value)));
}

// The outcome column must match typedOutcome()'s phrases letter for letter, so a change of wording
// there has to be made here too.
void TestRecipeAmountText::typedIntoALine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("language");
    QTest::addColumn<RecipeLineType>("kind");
    // This flag, not a percent sign in the text, decides whether the number is taken as a percent:
    // the reader drops the sign, and "12.5%" reads as 12.5.
    QTest::addColumn<bool>("percentMode");
    QTest::addColumn<QString>("outcome");
    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const RecipeLineType dry = RecipeLineType::Dry;
    const RecipeLineType liquid = RecipeLineType::Liquid;
    const RecipeLineType flavour = RecipeLineType::Flavour;

    // A leading 0 is never a group of thousands: this was 125 g, and its thousandth is kept (it was 0.13).
    QTest::addRow("0,125 en dry") << "0,125" << en << dry << false << "stored 0.125";
    QTest::addRow("0.125 de dry") << "0.125" << de << dry << false << "stored 0.125";
    QTest::addRow("0,125 de liquid") << "0,125" << de << liquid << false << "stored 0.125";
    QTest::addRow("12,5 en dry") << "12,5" << en << dry << false << "stored 12.5";
    QTest::addRow("12.5 de dry") << "12.5" << de << dry << false << "stored 12.5";
    // Read by the interface language's decimal sign.
    QTest::addRow("1.250 en dry") << "1.250" << en << dry << false << "stored 1.25";
    QTest::addRow("1,250 de liquid") << "1,250" << de << liquid << false << "stored 1.25";
    // Its digit-group sign before three digits: both readings offered, nothing stored (this was 1,250 g).
    QTest::addRow("1,250 en dry") << "1,250" << en << dry << false << "two ways: 1.25 or 1250";
    QTest::addRow("1.500 de liquid") << "1.500" << de << liquid << false << "two ways: 1.5 or 1500";
    QTest::addRow("99,999 en dry") << "99,999" << en << dry << false << "two ways: 99.999 or 99999";
    // Both signs and blanks read as written; the line's kilogram then decides.
    QTest::addRow("1,000.0 en dry, at the limit") << "1,000.0" << en << dry << false << "stored 1000";
    // The limit itself is allowed and anything past it is not: 1000 was stored in the row above,
    // 1000.5 is refused here.
    QTest::addRow("1.000,5 de dry, over") << "1.000,5" << de << dry << false << "over 1000 per kg";
    QTest::addRow("99 999 en dry") << "99 999" << en << dry << false << "over 1000 per kg";
    QTest::addRow("99 999 de flavour") << "99 999" << de << flavour << false << "over 1000 per kg";
    QTest::addRow("1500 ml en liquid") << "1500 ml" << en << liquid << false << "over 1000 per kg";
    QTest::addRow("1500 de liquid") << "1500" << de << liquid << false << "over 1000 per kg";
    QTest::addRow("1000 ml de liquid") << "1000 ml" << de << liquid << false << "stored 1000";
    QTest::addRow("999,99 de dry") << "999,99" << de << dry << false << "stored 999.99";
    // A liquid's percent is of the kilogram of dry mix, the column's one base: 150 % is 1,500 ml per kg.
    QTest::addRow("150 %% en liquid") << "150 %" << en << liquid << true << "over 1000 per kg";
    // addRow() takes a printf-style format, so %% in the row's name prints one percent sign. The
    // typed text is plain data and has a single one. 90 % of the kilogram is 900, under the limit,
    // so it is stored as it is.
    QTest::addRow("90 %% de liquid") << "90 %" << de << liquid << true << "stored 900";
    // A dry line's percent is held to its room (40 %), never over the kilogram.
    QTest::addRow("150 %% en dry") << "150 %" << en << dry << true << "stored 400";
    QTest::addRow("-10 en dry") << "-10" << en << dry << false << "below zero";
    QTest::addRow("-10 de liquid") << "-10" << de << liquid << false << "below zero";
    QTest::addRow("abc en dry") << "abc" << en << dry << false << "no number";
    QTest::addRow("abc de liquid") << "abc" << de << liquid << false << "no number";
}

void TestRecipeAmountText::typedIntoALine()
{
    QFETCH(QString, typed);
    QFETCH(QString, language);
    QFETCH(RecipeLineType, kind);
    QFETCH(bool, percentMode);
    QFETCH(QString, outcome);
    QCOMPARE(typedOutcome(typed, QLocale(language), kind, percentMode), outcome);
}

// Runs under a QCoreApplication, without a display. The .moc include after it is needed because
// the Q_OBJECT class is defined in a source file; without it the class's meta-object is missing at
// link time.
QTEST_GUILESS_MAIN(TestRecipeAmountText)
#include "TestRecipeAmountText.moc"
