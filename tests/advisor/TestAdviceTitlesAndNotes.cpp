// Fine-tune titles for strong recipes and the interaction and system notes
// appended to the reasons of attraction, binding and oil items.
#include "advisor/AdviceTitlesAndNotes.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

/** A German interface: the advisor titles and notes render translated. */
class GermanAdvice : public QTranslator
{
public:
    // Returning a null string makes Qt fall back to the source text, so titles not listed here
    // stay English. The context check keeps the translations away from texts of other classes.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "RecipeImprovementAdvisor") != 0)
            return QString();
        if (qstrcmp(sourceText, "Improve soluble attraction") == 0)
            return QStringLiteral("Lösliche Lockwirkung verbessern");
        if (qstrcmp(sourceText, "Fine-tune soluble attraction") == 0)
            return QStringLiteral("Lösliche Lockwirkung feinjustieren");
        if (qstrcmp(sourceText, "Reduce oil load") == 0)
            return QStringLiteral("Ölbelastung senken");
        if (qstrcmp(sourceText, "Fine-tune oil load") == 0)
            return QStringLiteral("Ölbelastung feinjustieren");
        // Only the first 28 characters are compared, which is exactly the length of the literal.
        // That is enough to tell this note from the other system note, which goes on with "soluble
        // attraction" after the same opening.
        if (qstrncmp(sourceText, "System note: leakage/release", 28) == 0)
            return QStringLiteral("Systemhinweis: Freisetzung eingeschränkt.");
        return QString();
    }
    // A translator without a loaded file reports itself as empty. This one translates in code, so
    // it has to say that it does hold translations.
    bool isEmpty() const override { return false; }
};

// The short default reason gives the notes something to be appended to, and makes an untouched
// item easy to recognize.
RecipeImprovementItem titled(const QString &title, const QString &reason = QStringLiteral("Reason."))
{
    RecipeImprovementItem item;
    item.title = title;
    item.reason = reason;
    return item;
}

// The arguments are the properties the interaction notes depend on in these tests; the other
// fields keep their defaults.
DetectedInteraction interaction(RelationshipActivationState state, QStringList domains, RelationshipType type,
                                RelationshipPolarity polarity, bool experimental = false)
{
    DetectedInteraction d;
    d.activationState = state;
    d.affectedDomains = domains;
    d.relationshipType = type;
    d.polarity = polarity;
    d.experimental = experimental;
    return d;
}

// State and expression are separate arguments because a system can be strong and still be held
// back in its effect, which is the case the system notes deal with.
FunctionalSystemResult system(const QString &id, FunctionalSystemState state, FunctionalExpressionState expression)
{
    FunctionalSystemResult r;
    r.systemId = id;
    r.state = state;
    r.expressionState = expression;
    return r;
}

// The notes are written out in full here instead of being taken from the advisor, so a changed
// wording fails the tests. It also has to be changed in any translation keyed by the English text.
const QString kAttractionNote = QStringLiteral(
    "Interaction note: this recipe already shows active soluble-attraction ingredient relationships. Adding more "
    "soluble hydrolysate may be redundant for attraction balance — verify need before increasing.");
const QString kBinderNote = QStringLiteral(
    "Interaction note: a dense binder relationship is already active. Increasing albumin further may strengthen "
    "binder support at the expense of release — consider trade-offs.");
const QString kConflictNote = QStringLiteral(
    "Interaction note: a conflict/redundancy relationship is active among structural ingredients. Review binder "
    "balance before adding more.");
const QString kOilNote = QStringLiteral(
    "Interaction note: oil-related dispersion/emulsification support is weak or unevaluable for this recipe. "
    "Increasing oil may need matching emulsifying support.");
// The two system notes are alternatives. This one applies when attraction is already strong or
// adequate, the next one when it is not, and both need a restricted release.
const QString kStrongButRestricted = QStringLiteral(
    "System note: soluble attraction appears already strong, but release may be restricted. Improving matrix "
    "openness or reducing binder density may help expression more than adding another attractor.");
const QString kRestricted = QStringLiteral(
    "System note: leakage/release expression appears restricted by the binding or structure system. Address "
    "expression before increasing soluble load.");

using A = RelationshipActivationState;
using T = RelationshipType;
using P = RelationshipPolarity;

} // namespace

// The type must be known to Qt's meta-type system for lists of it to travel through a test column
// and QFETCH. The macro has to stand outside any namespace, hence its place after the closing
// brace.
Q_DECLARE_METATYPE(DetectedInteraction)

class TestAdviceTitlesAndNotes : public QObject
{
    Q_OBJECT
private slots:
    // A title is replaced only when it equals a known one as a whole, including case. The last
    // three rows show that anything else comes back unchanged, so an item with a title of its own
    // does not lose it.
    void fineTuneTitles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fineTuned");
        QTest::addRow("oil load") << "Reduce oil load" << "Fine-tune oil load";
        QTest::addRow("oil trade-off") << "Review oil load trade-off" << "Fine-tune oil load context";
        QTest::addRow("breakdown") << "Stabilize breakdown" << "Fine-tune breakdown stability";
        QTest::addRow("amino") << "Improve amino balance" << "Fine-tune amino balance";
        QTest::addRow("attraction") << "Improve soluble attraction" << "Fine-tune soluble attraction";
        QTest::addRow("binding") << "Improve Binding" << "Fine-tune Binding";
        QTest::addRow("digestibility") << "Improve digestibility" << "Fine-tune digestibility";
        QTest::addRow("nutrition") << "Strengthen nutritional profile" << "Fine-tune nutritional profile";
        QTest::addRow("energy") << "Increase energy signal" << "Fine-tune energy signal";
        QTest::addRow("hardness") << "Reduce Hardness" << "Fine-tune Hardness";
        QTest::addRow("shelf") << "Improve shelf stability support" << "Fine-tune shelf stability support";
        QTest::addRow("buoyancy") << "Balance buoyancy and leakage" << "Fine-tune buoyancy and leakage";
        QTest::addRow("extra text is not matched") << "Reduce oil load now" << "Reduce oil load now";
        QTest::addRow("case matters") << "improve binding" << "improve binding";
        QTest::addRow("unknown title") << "Fix broken ingredient lines" << "Fix broken ingredient lines";
    }

    void fineTuneTitles()
    {
        QFETCH(QString, title);
        QFETCH(QString, fineTuned);
        QCOMPARE(RecipeImprovementAdvisor::fineTuneTitle(title), fineTuned);
    }

    // Titles are recognized by their translated text, not by the English source. With German
    // installed, "Ölbelastung senken" is therefore replaced while the English "Reduce oil load"
    // comes back as it was.
    void germanTitlesAreComparedTranslated()
    {
        GermanAdvice translator;
        QCoreApplication::installTranslator(&translator);
        const QString fineTuned = RecipeImprovementAdvisor::fineTuneTitle(QStringLiteral("Ölbelastung senken"));
        const QString english = RecipeImprovementAdvisor::fineTuneTitle(QStringLiteral("Reduce oil load"));

        RecipeCompositionInsight insight;
        // There is no attraction system in this insight, so the restricted release alone selects
        // the note, and it is the one the translator above knows.
        insight.functionalSystems.systems = {system(QStringLiteral("LeakageRelease"), FunctionalSystemState::Adequate,
                                                    FunctionalExpressionState::StronglyRestricted)};
        RecipeImprovementAdvice advice;
        advice.items = {titled(QStringLiteral("Lösliche Lockwirkung feinjustieren"))};
        RecipeImprovementAdvisor::addSystemNotes(advice, insight);
        // The translator is removed before the comparisons because a failing QCOMPARE returns from
        // the function at once. Placed after them, the removal could be skipped.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(fineTuned, QStringLiteral("Ölbelastung feinjustieren"));
        QCOMPARE(english, QStringLiteral("Reduce oil load"));
        QCOMPARE(advice.items.first().reason, QStringLiteral("Reason. Systemhinweis: Freisetzung eingeschränkt."));
    }

    // The item title decides which notes can apply, and the detected relationships decide which of
    // them do. Relationships that are suppressed or experimental do not count. The candidate count
    // is varied to show that it has no say of its own.
    void interactionNotes_data()
    {
        QTest::addColumn<QList<DetectedInteraction>>("interactions");
        QTest::addColumn<int>("candidateCount");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("notes");
        QTest::addRow("active attraction relationship")
            << QList<DetectedInteraction>{interaction(A::Active, {"Attraction"}, T::Supportive, P::Positive)} << 0
            << "Improve soluble attraction" << QStringList{kAttractionNote};
        // The relationship names no domain here; its synergistic type is enough, and a partly
        // active state counts like an active one.
        QTest::addRow("synergy type counts for attraction")
            << QList<DetectedInteraction>{interaction(A::PartiallyActive, {}, T::Synergistic, P::Positive)} << 0
            << "Fine-tune soluble attraction" << QStringList{kAttractionNote};
        QTest::addRow("domains are exact texts")
            << QList<DetectedInteraction>{interaction(A::Active, {"attraction"}, T::Supportive, P::Positive)} << 0
            << "Improve soluble attraction" << QStringList{};
        QTest::addRow("suppressed changes nothing")
            << QList<DetectedInteraction>{interaction(A::Suppressed, {"Attraction"}, T::Supportive, P::Positive)} << 0
            << "Improve soluble attraction" << QStringList{};
        QTest::addRow("experimental changes nothing")
            << QList<DetectedInteraction>{interaction(A::Active, {"Binding"}, T::Supportive, P::Positive, true)} << 0
            << "Improve Binding" << QStringList{};
        // The first relationship brings the binder note through its domain, the second the
        // conflict note through its negative polarity, and they are appended in that order. The
        // second also touches attraction, but a binding title gets no attraction note for that.
        QTest::addRow("binder and conflict")
            << QList<DetectedInteraction>{interaction(A::Active, {"Structure"}, T::Supportive, P::Positive),
                                          interaction(A::Active, {"Attraction"}, T::Supportive, P::Negative)}
            << 0 << "Improve Binding" << QStringList{kBinderNote, kConflictNote};
        QTest::addRow("redundancy is a conflict on any domain")
            << QList<DetectedInteraction>{interaction(A::Active, {"Nutrition"}, T::Redundant, P::Neutral)} << 0
            << "Fine-tune Binding" << QStringList{kConflictNote};
        // This note works the other way round: it appears because a relationship of the liquid
        // phase was found but is not active.
        QTest::addRow("inactive liquid-phase relationship: weak oil support")
            << QList<DetectedInteraction>{interaction(A::ConditionNotMet, {"LiquidPhase"}, T::Supportive, P::Positive)}
            << 0 << "Reduce oil load" << QStringList{kOilNote};
        // One active positive relationship that supports oil is enough to withhold the note, even
        // beside another whose condition is not met.
        QTest::addRow("active positive oil support")
            << QList<DetectedInteraction>{interaction(A::ConditionNotMet, {"LiquidPhase"}, T::Supportive, P::Positive),
                                          interaction(A::Active, {}, T::LeakageSupport, P::Positive)}
            << 0 << "Increase energy signal" << QStringList{};
        // Three candidates were counted but none was detected in detail. Missing entries are not
        // read as weak support, so the note stays away.
        QTest::addRow("no relationship entries, no oil note")
            << QList<DetectedInteraction>{} << 3 << "Reduce oil load" << QStringList{};
        QTest::addRow("trade-off title gets no oil note")
            << QList<DetectedInteraction>{interaction(A::NotEvaluable, {"LiquidPhase"}, T::Supportive, P::Positive)}
            << 0 << "Review oil load trade-off" << QStringList{};
        // The same item can thus gain the note through its title alone: "Review oil load
        // trade-off" gets none, but the form that fine-tuning turns it into does.
        QTest::addRow("its fine-tuned form does")
            << QList<DetectedInteraction>{interaction(A::NotEvaluable, {"LiquidPhase"}, T::Supportive, P::Positive)}
            << 0 << "Fine-tune oil load context" << QStringList{kOilNote};
        // Unlike the fine-tuning of titles, which leaves "Reduce oil load now" alone, the oil note
        // does not need the exact title.
        QTest::addRow("a longer oil title still gets the note")
            << QList<DetectedInteraction>{interaction(A::NotEvaluable, {"LiquidPhase"}, T::Supportive, P::Positive)}
            << 0 << "Reduce oil load now" << QStringList{kOilNote};
    }

    void interactionNotes()
    {
        QFETCH(QList<DetectedInteraction>, interactions);
        QFETCH(int, candidateCount);
        QFETCH(QString, title);
        QFETCH(QStringList, notes);
        RecipeCompositionInsight insight;
        insight.interactionEvidence.detectedInteractions = interactions;
        insight.interactionEvidence.candidateRelationshipCount = candidateCount;
        RecipeImprovementAdvice advice;
        // The second item has a title that none of the notes is meant for. It shows that a note
        // goes to the matching item and not to the whole list.
        advice.items = {titled(title), titled(QStringLiteral("Improve digestibility"))};
        RecipeImprovementAdvisor::addInteractionNotes(advice, insight);
        // The second call must change nothing. Advice may pass through this step again, and a note
        // already in the reason must not be added twice.
        RecipeImprovementAdvisor::addInteractionNotes(advice, insight);
        QString expected = QStringLiteral("Reason.");
        for (const QString &note : notes)
            expected += QLatin1Char(' ') + note;
        QCOMPARE(advice.items.first().reason, expected);
        QCOMPARE(advice.items.last().reason, QStringLiteral("Reason."));
    }

    // The columns hold the enum values as numbers. For attraction 0 is strong, 1 adequate and 2
    // developing; for the release 0 is well expressed, 1 partially and 2 strongly restricted.
    // Reordering either enum would change what the rows test.
    void systemNotes_data()
    {
        QTest::addColumn<int>("attractionState");
        QTest::addColumn<int>("leakageExpression");
        QTest::addColumn<QString>("systemId");
        QTest::addColumn<QString>("note");
        QTest::addRow("strong and restricted") << 0 << 2 << "Attraction" << kStrongButRestricted;
        QTest::addRow("adequate and partially restricted") << 1 << 1 << "Attraction" << kStrongButRestricted;
        // Strong attraction alone gives no note; without a restricted release there is nothing to
        // warn about.
        QTest::addRow("strong, well expressed") << 0 << 0 << "Attraction" << "";
        QTest::addRow("developing and restricted") << 2 << 2 << "Attraction" << kRestricted;
        // The id differs only in case, so the system is not found and its strength is ignored. The
        // result is the note for a restricted release without strong attraction.
        QTest::addRow("ids are exact") << 0 << 2 << "attraction" << kRestricted;
    }

    void systemNotes()
    {
        QFETCH(int, attractionState);
        QFETCH(int, leakageExpression);
        QFETCH(QString, systemId);
        QFETCH(QString, note);
        RecipeCompositionInsight insight;
        // The release system is limited in every row while its expression varies, which shows that
        // the expression and not the state triggers the note.
        insight.functionalSystems.systems = {
            system(systemId, FunctionalSystemState(attractionState), FunctionalExpressionState::WellExpressed),
            system(QStringLiteral("LeakageRelease"), FunctionalSystemState::Limited,
                   FunctionalExpressionState(leakageExpression))};
        RecipeImprovementAdvice advice;
        // The first item starts without a reason, so the note must stand alone with no space in
        // front. The binding item has to keep its reason, because system notes are meant for
        // attraction items.
        advice.items = {titled(QStringLiteral("Improve soluble attraction"), QString()),
                        titled(QStringLiteral("Improve Binding"))};
        RecipeImprovementAdvisor::addSystemNotes(advice, insight);
        RecipeImprovementAdvisor::addSystemNotes(advice, insight);
        QCOMPARE(advice.items.first().reason, note);
        QCOMPARE(advice.items.last().reason, QStringLiteral("Reason."));

        // Without system results nothing happens.
        RecipeImprovementAdvice untouched;
        untouched.items = {titled(QStringLiteral("Improve soluble attraction"))};
        RecipeImprovementAdvisor::addSystemNotes(untouched, RecipeCompositionInsight());
        QCOMPARE(untouched.items.first().reason, QStringLiteral("Reason."));
    }
};

QTEST_GUILESS_MAIN(TestAdviceTitlesAndNotes)
#include "TestAdviceTitlesAndNotes.moc"
