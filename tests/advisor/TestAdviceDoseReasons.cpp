// The "Why this amount?" sentences of a dose-searched suggestion and the
// display labels of the Oil Load bands.
#include "advisor/AdviceDoseReasons.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// Knows three texts of a single context and nothing else, so a sentence built with it mixes German
// and English. That lets a test see which parts went through translation.
class GermanBands : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // The context is part of the lookup key: the same word requested from another class must
        // stay untranslated.
        if (qstrcmp(context, "RecipeImprovementAdvisor") != 0)
            return QString();
        if (qstrcmp(sourceText, "High") == 0)
            return QStringLiteral("Hoch");
        if (qstrcmp(sourceText, "Moderate") == 0)
            return QStringLiteral("Mittel");
        // The source text has to match the advisor's string character for character, placeholder
        // included. Rewording it there makes this lookup miss and the English sentence come back.
        if (qstrcmp(sourceText, "This change is about %1% of the dry mix.") == 0)
            return QStringLiteral("Etwa %1% der Trockenmischung.");
        // A null string tells Qt that there is no translation here, and it falls back to the
        // source text.
        return QString();
    }
    // A QTranslator with no loaded file counts as empty, and installTranslator reports failure for
    // an empty one; this one answers from code instead.
    bool isEmpty() const override { return false; }
};

// Marks the summary as present, so a test for the absent case has to clear that flag itself.
DoseSearchSummary summary(const QString &reasonCode, double dose, double shareOfDry, double shareOfSource)
{
    DoseSearchSummary s;
    s.present = true;
    s.reasonCode = reasonCode;
    s.actualDose = dose;
    s.doseShareOfDry = shareOfDry;
    s.doseShareOfSource = shareOfSource;
    return s;
}

// The fallback sentence, shared by the three rows whose code is neither the smallest clearing dose
// nor the single candidate.
const QString kRemainsHigh = QStringLiteral(
    "Oil Load improves but remains High. None of the available adjustments reaches the Moderate range, so QVN "
    "selected the smaller positive adjustment to limit the amount of recipe change.");

} // namespace

class TestAdviceDoseReasons : public QObject
{
    Q_OBJECT
private slots:
    void reasonSentences_data()
    {
        QTest::addColumn<QString>("reasonCode");
        QTest::addColumn<double>("dose");
        QTest::addColumn<double>("shareOfDry");
        QTest::addColumn<QString>("expected");
        // Only %1 is a placeholder; the percent sign behind it is printed. With "2.0" it reads
        // "about 2.0% of the dry mix". The 36.4 is fixed, as each row uses the same source share.
        const QString impact = QStringLiteral(" Recipe impact: This change is about %1% of the dry mix. This change "
                                              "removes about 36.4% of the current Hemp Seed Meal amount.");
        // The half case is deliberate: 12.5 must give 13 g, whereas rounding halves to the even
        // number would give 12.
        QTest::addRow("12.5 rounds up") << "BoundaryReachedSmallestClearingDose" << 12.5 << 2.0
                                        << " Why this amount? 13 g is the smallest available adjustment that reaches "
                                           "the target range."
                                               + impact.arg("2.0");
        // A share of 0.04 is still printed, as 0.0%, and does not make the impact sentence
        // disappear.
        QTest::addRow("12.4 rounds down") << "BoundaryReachedSmallestClearingDose" << 12.4 << 0.04
                                          << " Why this amount? 12 g is the smallest available adjustment that "
                                             "reaches the target range."
                                                 + impact.arg("0.0");
        QTest::addRow("single candidate") << "SingleValidPositiveCandidate" << 20.0 << 2.0
                                          << " Why this amount? Only one positive adjustment was available, so QVN "
                                             "used that amount."
                                                 + impact.arg("2.0");
        QTest::addRow("smaller adjustment") << "BoundaryUnreachableSmallerPositiveAdjustment" << 20.0 << 2.0
                                            << " Why this amount? " + kRemainsHigh + impact.arg("2.0");
        // The present flag decides whether anything is said, not the code: "None" with the flag
        // set gets the fallback sentence.
        QTest::addRow("None while present") << "None" << 20.0 << 2.0
                                            << " Why this amount? " + kRemainsHigh + impact.arg("2.0");
        QTest::addRow("codes are case-sensitive") << "singlevalidpositivecandidate" << 20.0 << 2.0
                                                  << " Why this amount? " + kRemainsHigh + impact.arg("2.0");
    }

    void reasonSentences()
    {
        QFETCH(QString, reasonCode);
        QFETCH(double, dose);
        QFETCH(double, shareOfDry);
        QFETCH(QString, expected);
        // Starts empty while the expected text starts with a space, so the separator is added even
        // when nothing stands before it.
        QString text;
        // The share of 36.36 is rounded to one decimal and must appear as 36.4.
        RecipeImprovementAdvisor::appendDoseReason(summary(reasonCode, dose, shareOfDry, 36.36),
                                                   &text, QStringLiteral("Hemp Seed Meal"));
        QCOMPARE(text, expected);

        // A German interface reads the same shares with its decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QString german;
        RecipeImprovementAdvisor::appendDoseReason(summary(reasonCode, dose, shareOfDry, 36.36), &german,
                                                   QStringLiteral("Hemp Seed Meal"));
        // The default locale belongs to the whole process, so it is reset before the comparison: a
        // failing QCOMPARE returns at once and would leave German numbers to the rows that follow.
        QLocale::setDefault(QLocale::c());
        // Matches a point only between two digits, so "2.0" becomes "2,0" and the full stops that
        // end sentences stay.
        static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
        QCOMPARE(german, QString(expected).replace(decimalPoint, QStringLiteral("\\1,\\2")));
    }

    void nothingIsAppendedWithoutADose()
    {
        DoseSearchSummary absent = summary(QStringLiteral("BoundaryReachedSmallestClearingDose"), 20.0, 2.0, 36.0);
        // The code and the numbers are all usable, which leaves the cleared flag as the only
        // reason to append nothing.
        absent.present = false;
        QString text = QStringLiteral("Reason.");
        RecipeImprovementAdvisor::appendDoseReason(absent, &text, QStringLiteral("Hemp"));
        QCOMPARE(text, QStringLiteral("Reason."));
        // The summary is present here, so the null text pointer alone has to stop the call. There
        // is nothing to compare; returning is the check.
        RecipeImprovementAdvisor::appendDoseReason(summary(QString(), 20.0, 2.0, 36.0), nullptr,
                                                   QStringLiteral("Hemp"));
    }

    void translatedSentencesKeepTheirPlaceholders()
    {
        GermanBands translator;
        QCoreApplication::installTranslator(&translator);
        QString text = QStringLiteral("Reason.");
        // The number keeps its decimal point inside the German sentence, because words follow the
        // translator while numbers follow the default locale.
        RecipeImprovementAdvisor::appendDoseReason(summary(QStringLiteral("SingleValidPositiveCandidate"), 20.0, 2.5,
                                                           40.0),
                                                   &text, QStringLiteral("Hemp"));
        QCoreApplication::removeTranslator(&translator);
        // The spaces at both ends are part of the check: the translated sentence must stay
        // separated from its English neighbours.
        QVERIFY2(text.contains(QStringLiteral(" Etwa 2.5% der Trockenmischung. ")), qPrintable(text));
        QVERIFY2(text.startsWith(QStringLiteral("Reason. Why this amount?")), qPrintable(text));
    }

    // A label is first brought to its display word and then translated; one that matches nothing
    // is returned as it came.
    void bandLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("shown");
        QTest::addRow("Medium reads as Moderate") << "Medium" << false << "Moderate";
        QTest::addRow("Moderate") << "Moderate" << false << "Moderate";
        QTest::addRow("lower-case medium unchanged") << "medium" << false << "medium";
        QTest::addRow("Very High") << "Very High" << false << "Very High";
        QTest::addRow("Very Low") << "Very Low" << false << "Very Low";
        QTest::addRow("outside the vocabulary") << "Extreme" << false << "Extreme";
        QTest::addRow("German High") << "High" << true << "Hoch";
        // The translator has no entry for "Medium". "Mittel" can only come out if the label was
        // turned into "Moderate" before the lookup.
        QTest::addRow("German Medium") << "Medium" << true << "Mittel";
        QTest::addRow("German text is no key") << "Hoch" << true << "Hoch";
    }

    void bandLabels()
    {
        QFETCH(QString, label);
        QFETCH(bool, german);
        QFETCH(QString, shown);
        GermanBands translator;
        if (german)
            QCoreApplication::installTranslator(&translator);
        const QString actual = RecipeImprovementAdvisor::bandLabelText(label);
        // Rows without German never installed the translator; removing it then has no effect, so
        // no second branch is needed.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(actual, shown);
    }
};

QTEST_GUILESS_MAIN(TestAdviceDoseReasons)
#include "TestAdviceDoseReasons.moc"
