/*
 * Pins the English wording that the RecipeCharacter functions return for codes, lanes, tags and
 * whole profiles, and checks that the wording passes through Qt's translator at the time of the
 * call. Most tests come in pairs: a _data slot fills a table, and the slot of the same name runs
 * once per row, fetches the columns and compares one call. The tables write many codes as plain
 * integers, so a renumbered code shows up as a wrong text. The headline and situation tests build
 * their profiles with headed(), and the translation test swaps the translator for one block and
 * then puts the English texts back.
 */
#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "analysis/character/RecipeCharacterTexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

namespace Lane = CharacterLane;

/** Shouts every text of the character context, so a test sees which words went through a translation. */
class ShoutingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no text for the source, so the lookup goes
    // on and ends at the source text itself. Texts of other contexts therefore stay as written.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "RecipeCharacter") != 0)
            return QString();
        // Markers such as %1 hold no letters, so they survive the upper-casing and can still be
        // filled in afterwards.
        return QString::fromUtf8(sourceText).toUpper();
    }
    // The base class answers true as long as no translation file is loaded, and Qt takes that for
    // a translator with nothing to offer.
    bool isEmpty() const override { return false; }
};

/** Installs the shouting translator for one scope. */
struct Shouting
{
    // Qt keeps only a pointer to an installed translator, so the object has to live as long as the
    // installation. Holding it as a member ties both to the same scope.
    ShoutingTranslator translator;
    Shouting() { QCoreApplication::installTranslator(&translator); }
    // The destructor body runs before the members are destroyed, so Qt lets go of the pointer
    // while the translator still exists.
    ~Shouting() { QCoreApplication::removeTranslator(&translator); }
};

using LabelFunction = std::function<QString(int)>;

// Builds a profile with an availability and up to two primary lanes. A negative lane means none:
// the lane and its flag then keep the profile's defaults. Zero has to count as a lane, because
// code 0 is Marine.
RecipeCharacterProfile headed(int availability, int baseLane, int sensoryLane)
{
    RecipeCharacterProfile p;
    p.availability = availability;
    if (baseLane >= 0) {
        p.primary.baseLane = baseLane;
        p.primary.hasBaseLane = true;
    }
    if (sensoryLane >= 0) {
        p.primary.sensoryLane = sensoryLane;
        p.primary.hasSensoryLane = true;
    }
    return p;
}

} // namespace

// QTest keeps column values as meta types, so the function type must be declared before addColumn
// and QFETCH can use it. The macro specialises a Qt template and therefore has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(LabelFunction)

class TestRecipeCharacterTexts : public QObject
{
    Q_OBJECT

private slots:
    void otherRow_data();
    void otherRow();
    void emptyTexts();
    void versionChangeText_data();
    void versionChangeText();
    void translatedAtEachCall();
    void ingredientChangeText();
    void laneLabels();
    void provenanceLabel_data();
    void provenanceLabel();
    void issueText_data();
    void issueText();
    void headline_data();
    void headline();
    void situation_data();
    void situation();
};

void TestRecipeCharacterTexts::otherRow_data()
{
    QTest::addColumn<LabelFunction>("label");
    // The first code after the last valid one. For the role it is 4, so the codes 0 to 3 are valid
    // and otherRow() tries -1, 4 and 3.
    QTest::addColumn<int>("pastEnd");
    QTest::addColumn<QString>("other");

    using namespace RecipeCharacter;
    // The conversion to LabelFunction is needed because << checks the type of the value against
    // the type of the column, and a bare function pointer would not match.
    QTest::addRow("clarity") << LabelFunction(clarityLabel) << 3 << QStringLiteral("Insufficient");
    QTest::addRow("complexity") << LabelFunction(complexityLabel) << 3 << QStringLiteral("Unknown");
    QTest::addRow("confidence") << LabelFunction(confidenceLabel) << 3 << QStringLiteral("Insufficient");
    QTest::addRow("evidence level") << LabelFunction(evidenceLevelLabel) << 3 << QStringLiteral("Limited evidence");
    // A role outside the range shows nothing at all, while the other functions here answer with a
    // word.
    QTest::addRow("role") << LabelFunction(roleLabel) << 4 << QString();
    QTest::addRow("tier") << LabelFunction(tierLabel) << 5 << QStringLiteral("General");
    QTest::addRow("group") << LabelFunction(groupLabel) << 3 << QStringLiteral("Unknown");
    QTest::addRow("comparison state") << LabelFunction(comparisonStateLabel) << 3
                                      << QStringLiteral("Comparison Unknown");
    QTest::addRow("change magnitude") << LabelFunction(changeMagnitudeLabel) << 4
                                      << QStringLiteral("Comparison Unknown");
    QTest::addRow("change kind") << LabelFunction(changeKindLabel) << 9 << QStringLiteral("Unchanged");
    // The same count as the list in laneLabels(): its last entry has index 37. A new lane needs a
    // change in both places.
    QTest::addRow("lane") << LabelFunction(laneLabel) << 38 << QStringLiteral("Unknown");
}

void TestRecipeCharacterTexts::otherRow()
{
    QFETCH(LabelFunction, label);
    QFETCH(int, pastEnd);
    QFETCH(QString, other);

    // One code below the range and one just above it, since a check of only one bound would let
    // the other through.
    QCOMPARE(label(-1), other);
    QCOMPARE(label(pastEnd), other);
    // The last listed code has a label of its own (the tier's "General" is both its own and the other row).
    if (QByteArray(QTest::currentDataTag()) != "tier")
        QVERIFY2(label(pastEnd - 1) != other, qPrintable(label(pastEnd - 1)));
}

void TestRecipeCharacterTexts::emptyTexts()
{
    // Role 0 is a valid code without a text. It reads the same as a role out of range, so an empty
    // label does not tell the two apart.
    QVERIFY(RecipeCharacter::roleLabel(0).isEmpty());
    // No code gives no sentence. A code that is merely unknown gets the general sentence instead,
    // as issueText_data() shows.
    QVERIFY(RecipeCharacter::issueText(QString()).isEmpty());
    QCOMPARE(RecipeCharacter::changeKindLabel(0), QStringLiteral("Unchanged"));
    // The ending is the single ellipsis character, not three dots.
    QCOMPARE(RecipeCharacter::updatingText(), QStringLiteral("Updating recipe character\u2026"));
}

void TestRecipeCharacterTexts::versionChangeText_data()
{
    QTest::addColumn<int>("magnitude");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("text");

    // Magnitude 0 appears here and in the next row, so the flag alone decides between no text and
    // "Character preserved".
    QTest::addRow("not available") << 0 << false << QString();
    QTest::addRow("preserved") << 0 << true << QStringLiteral("Since previous version: Character preserved");
    QTest::addRow("fundamentally") << 3 << true << QStringLiteral("Since previous version: Fundamentally changed");
    // 4 is the first magnitude past the end. The whole sentence changes here; the label
    // "Comparison Unknown" is not put after "Since previous version".
    QTest::addRow("unknown magnitude") << 4 << true << QStringLiteral("Previous-version comparison unavailable");
    QTest::addRow("negative magnitude") << -1 << true << QStringLiteral("Previous-version comparison unavailable");
}

void TestRecipeCharacterTexts::versionChangeText()
{
    QFETCH(int, magnitude);
    QFETCH(bool, available);
    QFETCH(QString, text);
    QCOMPARE(RecipeCharacter::versionChangeText(magnitude, available), text);
}

void TestRecipeCharacterTexts::translatedAtEachCall()
{
    // This call comes before the translator is installed. A function that kept its first result
    // would still answer "Dominant" inside the block below and fail there.
    QCOMPARE(RecipeCharacter::tierLabel(0), QStringLiteral("Dominant"));
    {
        Shouting shouting;
        QCOMPARE(RecipeCharacter::title(), QStringLiteral("RECIPE CHARACTER"));
        QCOMPARE(RecipeCharacter::laneLabel(Lane::LiverMeat), QStringLiteral("LIVER / MEAT"));
        QCOMPARE(RecipeCharacter::issueText(QStringLiteral("dominance_tie")),
                 QStringLiteral("LEADING CHARACTER FAMILIES ARE SIMILARLY PROMINENT."));
        // Tiers 0 to 2 share their words with roles 1 to 3, moved by one because role 0 is the one
        // without a text. Tier 0 and role 1 both give "DOMINANT".
        for (int tier = 0; tier < 3; ++tier)
            QCOMPARE(RecipeCharacter::tierLabel(tier), RecipeCharacter::roleLabel(tier + 1));
        QCOMPARE(RecipeCharacter::tierLabel(0), QStringLiteral("DOMINANT"));
        // The kind is lower-cased after its translation.
        QCOMPARE(RecipeCharacter::ingredientChangeText(QStringLiteral("Krill"), QStringLiteral("Crustacean"), 1),
                 QStringLiteral("Krill CHANGED A CONTRIBUTION: Crustacean (added)."));
    }
    // With the block left, the translator is gone and the English title is back, so the shouted
    // title was not kept either.
    QCOMPARE(RecipeCharacter::title(), QStringLiteral("Recipe Character"));
}

void TestRecipeCharacterTexts::ingredientChangeText()
{
    QCOMPARE(RecipeCharacter::ingredientChangeText(QStringLiteral("Fishmeal"), RecipeCharacter::laneLabel(Lane::Marine), 3),
             QStringLiteral("Fishmeal changed a contribution: Marine (increased)."));
    // A marker inside the name is text, not a place to fill.
    QCOMPARE(RecipeCharacter::ingredientChangeText(QStringLiteral("Mix %2 %3"), QStringLiteral("Sweet"), 2),
             QStringLiteral("Mix %2 %3 changed a contribution: Sweet (removed)."));
}

void TestRecipeCharacterTexts::laneLabels()
{
    // The position in the list is the lane code. Some labels occur twice, such as "Unknown" at 14
    // and 28 and "Technical hookbait" at 12 and 31, so a label cannot be turned back into its
    // lane.
    const QStringList expected{
        "Marine", "Fishmeal", "Crustacean", "Mollusc", "Liver / meat", "Insect", "Dairy", "Birdfood",
        "Cereal / seed", "Plant protein", "Yeast", "Egg", "Technical hookbait", "Neutral base", "Unknown",
        "Savoury / umami", "Sweet", "Creamy", "Fruity", "Spicy", "Nutty", "Marine signal", "Shellfish signal",
        "Squid signal", "Liver signal", "Yeast signal", "Oily", "Neutral sensory", "Unknown", "Salty",
        "Technical neutral base", "Technical hookbait", "Structural base", "Natural-food base",
        "High signal, low food", "Hydrolysate-rich", "Dense nutritive", "Open-release oriented"};
    for (int lane = 0; lane < expected.size(); ++lane)
        QCOMPARE(RecipeCharacter::laneLabel(lane), expected[lane]);
}

void TestRecipeCharacterTexts::provenanceLabel_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("label");

    const QString exact = QStringLiteral("From exact ingredient classification");
    const QString catalog = QStringLiteral("From ingredient catalog");
    const QString intelligence = QStringLiteral("From ingredient intelligence");
    const QString fallback = QStringLiteral("From a controlled fallback");
    QTest::addRow("id rule") << QStringLiteral("id_rule:fishmeal") << exact;
    // Prefixes are matched with their exact case. The capitals make this an unlisted prefix, which
    // falls to the catalog label like "adapter_rule" below.
    QTest::addRow("id rule in capitals") << QStringLiteral("ID_RULE:fishmeal") << catalog;
    QTest::addRow("secondary") << QStringLiteral("secondary:KRILL") << catalog;
    QTest::addRow("primary") << QStringLiteral("primary:MARINE") << catalog;
    QTest::addRow("tag") << QStringLiteral("tag:FRUITY") << intelligence;
    QTest::addRow("intel") << QStringLiteral("intel:sweet") << intelligence;
    QTest::addRow("food group") << QStringLiteral("fg:cereal") << fallback;
    QTest::addRow("fallback") << QStringLiteral("fallback:unknown") << fallback;
    // An empty tag counts as a fallback, whereas a tag with an unlisted prefix counts as catalog.
    // The two must not be merged into one default.
    QTest::addRow("empty") << QString() << fallback;
    QTest::addRow("adapter rule") << QStringLiteral("adapter_rule:x") << catalog;
}

void TestRecipeCharacterTexts::provenanceLabel()
{
    QFETCH(QString, tag);
    QFETCH(QString, label);
    QCOMPARE(RecipeCharacter::provenanceLabel(tag), label);
}

void TestRecipeCharacterTexts::issueText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    const QString additional = QStringLiteral("Additional character evidence limitations apply.");
    QTest::addRow("dominance tie") << QStringLiteral("dominance_tie")
                                   << QStringLiteral("Leading character families are similarly prominent.");
    // Codes are compared whole, with no trimming and no change of case, so one trailing blank is
    // enough to end up at the general sentence.
    QTest::addRow("trailing blank") << QStringLiteral("dominance_tie ") << additional;
    QTest::addRow("capitals") << QStringLiteral("DOMINANCE_TIE") << additional;
    // A well-formed code may also lead to the general sentence; it is not a sign of a misspelled
    // code.
    QTest::addRow("cross bait type") << QStringLiteral("cross_bait_type_functional_context") << additional;
    QTest::addRow("lt94 processing") << QStringLiteral("processing_classification_pending_phase8")
        << QStringLiteral("LT94 fishmeal counts as fishmeal; its low-temperature processing is not weighed on its own.");
    QTest::addRow("empty mass") << QStringLiteral("empty_recipe_mass")
                                << QStringLiteral("The recipe has no measurable ingredient mass.");
    QTest::addRow("coverage") << QStringLiteral("insufficient_character_coverage")
                              << QStringLiteral("Ingredient-character evidence is incomplete.");
}

void TestRecipeCharacterTexts::issueText()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(RecipeCharacter::issueText(code), text);
}

void TestRecipeCharacterTexts::headline_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<int>("baseLane"); // -1: none
    QTest::addColumn<int>("sensoryLane"); // -1: none
    QTest::addColumn<QString>("headline");

    // The sensory lane changes the headline only for certain pairs. Dairy joins with sweet but
    // ignores spicy, birdfood joins with spicy, and fishmeal stays "Marine fishmeal" beside sweet.
    QTest::addRow("dairy with sweet") << 0 << int(Lane::DairyCream) << int(Lane::Sweet) << QStringLiteral("Sweet creamy");
    QTest::addRow("dairy alone") << 0 << int(Lane::DairyCream) << -1 << QStringLiteral("Dairy");
    QTest::addRow("dairy with spicy") << 0 << int(Lane::DairyCream) << int(Lane::Spicy) << QStringLiteral("Dairy");
    QTest::addRow("birdfood with spicy") << 0 << int(Lane::Birdfood) << int(Lane::Spicy)
                                         << QStringLiteral("Spicy birdfood");
    QTest::addRow("sensory only") << 0 << -1 << int(Lane::Spicy) << QStringLiteral("Spicy");
    QTest::addRow("fishmeal") << 0 << int(Lane::Fishmeal) << int(Lane::Sweet) << QStringLiteral("Marine fishmeal");
    // Headlines have words of their own for some lanes: the lane label is just "Crustacean".
    // Marine and egg below use the lane label unchanged.
    QTest::addRow("crustacean") << 0 << int(Lane::Crustacean) << -1 << QStringLiteral("Crustacean and shellfish");
    QTest::addRow("marine by its lane label") << 0 << int(Lane::Marine) << -1 << QStringLiteral("Marine");
    QTest::addRow("egg by its lane label") << 0 << int(Lane::Egg) << -1 << QStringLiteral("Egg");
    QTest::addRow("no lanes") << 0 << -1 << -1 << QStringLiteral("Recipe character unknown");
    // Any availability other than 0 in this table sets the headline by itself, even when lanes are
    // given, as here and in the next two rows.
    QTest::addRow("mixed whatever its lanes") << 2 << int(Lane::DairyCream) << int(Lane::Sweet)
                                              << QStringLiteral("Mixed recipe character");
    QTest::addRow("technical base") << 1 << int(Lane::Fishmeal) << -1 << QStringLiteral("Technical neutral base");
    QTest::addRow("unknown") << 3 << int(Lane::Fishmeal) << -1 << QStringLiteral("Recipe character unknown");
    QTest::addRow("unavailable") << 4 << -1 << -1 << QStringLiteral("Recipe character unknown");
}

void TestRecipeCharacterTexts::headline()
{
    QFETCH(int, availability);
    QFETCH(int, baseLane);
    QFETCH(int, sensoryLane);
    QFETCH(QString, headline);
    QCOMPARE(RecipeCharacter::headlineName(headed(availability, baseLane, sensoryLane)), headline);
}

void TestRecipeCharacterTexts::situation_data()
{
    QTest::addColumn<int>("availability");
    QTest::addColumn<QString>("text");

    // Taken from the function, not spelled out, so the rows prove that states 3 and 4 share this
    // text but do not pin its wording.
    const QString undetermined = RecipeCharacter::undeterminedText();
    QTest::addRow("available") << 0 << QString();
    QTest::addRow("technical base")
        << 1
        << QStringLiteral("This recipe currently forms a technical base. A final food or sensory direction has not yet "
                          "been clearly established.");
    QTest::addRow("mixed") << 2 << QStringLiteral("Several character directions are similarly prominent.");
    QTest::addRow("unknown") << 3 << undetermined;
    QTest::addRow("unavailable") << 4 << undetermined;
    // A code out of range is silent like the available state and does not get the undetermined
    // text.
    QTest::addRow("out of range") << 9 << QString();
}

void TestRecipeCharacterTexts::situation()
{
    QFETCH(int, availability);
    QFETCH(QString, text);
    // Both lanes are left out, since the expected texts depend on the availability alone.
    QCOMPARE(RecipeCharacter::situationText(headed(availability, -1, -1)), text);
}

// Creates the QCoreApplication that installTranslator() needs, without any GUI. The .moc file has
// to be included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecipeCharacterTexts)
#include "TestRecipeCharacterTexts.moc"
