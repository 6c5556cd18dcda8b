/*
 * Tests how a reference profile chosen, suggested or updated for a recipe turns into an action,
 * and how the workbench carries such a selection. The data-driven tests call the three action
 * functions with a stored selection and a small library, then check the action's kind and the
 * fields that matter for that kind. The last two tests drive an InsightsWorkbench with stubbed
 * analysis: one counts signals and refreshes, the other reads the panel input for recipes in
 * different selection states. Selections are compared with the library through fingerprints, so
 * the helpers below decide which of them count as current or stale.
 */
#include "workbench/insights/profiles/InsightsReferenceProfileActions.h"

#include "core/ReferenceProfile.h"
#include "reference/ReferenceProfileSet.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QSignalSpy>
#include "support/InsightsWorkbenchOverSession.h"

#include <QtTest>

namespace {

// Profiles made here differ only in id, protein minimum and archived flag. The version is always
// 1, so a changed library profile is imitated by a different minimum, not by a higher version.
ReferenceProfile profile(const QString &id, double proteinMin, bool archived = false)
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = id;
    p.version = 1;
    p.archived = archived;
    ReferenceTargetProperty protein;
    protein.propertyId = QStringLiteral("protein");
    protein.min = proteinMin;
    p.targetProperties = {protein};
    return p;
}

/** The library as the view sees it: "popup" has moved on to protein 24 since recipes stored 20. */
ReferenceProfileSet librarySet()
{
    // The set is rebuilt on each call with equal content, so fingerprints taken from separate
    // calls can be compared. "campaign" is the only archived entry and serves the blocked cases.
    ReferenceProfileSet set;
    set.setProfiles({profile(QStringLiteral("balanced"), 10), profile(QStringLiteral("popup"), 24),
                     profile(QStringLiteral("wafter"), 15), profile(QStringLiteral("campaign"), 30, true)});
    return set;
}

/** A stored selection of `id`; "current" stores the library's fingerprint, "stale" an older one, "" none. */
ReferenceProfileSelection selectionOf(const QString &id, const QString &stored)
{
    ReferenceProfileSelection s;
    // With no id the default selection is returned and `stored` is not looked at.
    if (id.isEmpty())
        return s;
    const ReferenceProfileSet set = librarySet();
    // The lookup result is dereferenced unchecked, so `id` must be one of the four library ids. A
    // test that needs an unknown id has to change it afterwards.
    s = makeReferenceProfileSelection(*set.findProfile(id), ReferenceSelectionSource::UserSelected);
    // Only the fingerprint is replaced; the id and the rest of the selection stay as copied. For
    // "popup" the library holds protein 24 while this fingerprint comes from a profile with
    // protein 1, so the two differ.
    if (stored == QLatin1String("stale"))
        s.selectedProfileFingerprint = referenceProfileFingerprint(profile(id, 1));
    return s;
}

// Only the id is filled in, and the order of `ids` is kept.
QList<ReferenceProfileSuggestion> suggestionsFor(const QStringList &ids)
{
    QList<ReferenceProfileSuggestion> list;
    for (const QString &id : ids) {
        ReferenceProfileSuggestion suggestion;
        suggestion.profileId = id;
        list.append(suggestion);
    }
    return list;
}

// The single 1000 g line is the same in every recipe, so recipes differ only by name and bait
// type.
Recipe makeRecipe(const QString &name, const QString &type)
{
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = baitTypeFromText(type);
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
    return recipe;
}

} // namespace

// Registers the enum with Qt's meta-type system, so that it can be a column type in addColumn()
// and be read back by QFETCH. It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(InsightsReferenceActionKind)

class TestInsightsReferenceProfileActions : public QObject
{
    Q_OBJECT

private slots:
    void pickedProfile_data();
    void pickedProfile();
    void acceptedSuggestion_data();
    void acceptedSuggestion();
    void acknowledgeUpdate_data();
    void acknowledgeUpdate();
    void applyAnnouncesOnceAndRefreshes();
    void panelInputFollowsTheSelection();
};

void TestInsightsReferenceProfileActions::pickedProfile_data()
{
    QTest::addColumn<QString>("currentId");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("chosenId");
    QTest::addColumn<QStringList>("suggested");
    QTest::addColumn<InsightsReferenceActionKind>("kind");
    QTest::addColumn<QString>("selectedId");
    // Held as an int so that -1 can fill the rows in which no source is compared.
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("reason");

    using K = InsightsReferenceActionKind;
    // The picker records where a choice came from: an id that is among the suggestions is stored
    // as an accepted suggestion, and the next row shows any other id stored as the user's own
    // choice.
    QTest::newRow("none, a suggestion") << "" << "" << false << "popup" << QStringList{"popup"} << K::Apply
                                        << "popup" << int(ReferenceSelectionSource::SuggestedAccepted) << "";
    QTest::newRow("none, not suggested") << "" << "" << false << "balanced" << QStringList{"popup"} << K::Apply
                                         << "balanced" << int(ReferenceSelectionSource::UserSelected) << "";
    // Choosing the profile already in use does nothing while the fingerprints agree, even though
    // the id is also suggested.
    QTest::newRow("same, up to date") << "popup" << "current" << false << "popup" << QStringList{"popup"}
                                      << K::Nothing << "" << -1 << "";
    // The same id is chosen again, but the stored fingerprint no longer matches the library, so
    // the user is asked to acknowledge the update.
    QTest::newRow("same, library changed") << "popup" << "stale" << false << "popup" << QStringList{}
                                           << K::ConfirmAcknowledge << "popup" << -1 << "";
    // Replacing an existing profile needs confirmation and carries a reason code, whereas the
    // first two rows, with no profile to lose, apply at once.
    QTest::newRow("another profile") << "popup" << "current" << false << "wafter" << QStringList{}
                                     << K::ConfirmReassign << "wafter" << -1 << "user_picker";
    // An archived target is refused outright, before any confirmation is offered.
    QTest::newRow("archived replacement") << "popup" << "current" << false << "campaign" << QStringList{}
                                          << K::ReassignBlocked << "campaign" << -1 << "";
    // Clearing applies at once although a profile is set, and the result is a selection without an
    // id.
    QTest::newRow("clear profile") << "popup" << "current" << true << "" << QStringList{} << K::Apply << ""
                                   << int(ReferenceSelectionSource::UserSelected) << "";
    QTest::newRow("unknown id") << "" << "" << false << "gone" << QStringList{} << K::Nothing << "" << -1 << "";
}

void TestInsightsReferenceProfileActions::pickedProfile()
{
    QFETCH(QString, currentId);
    QFETCH(QString, stored);
    QFETCH(bool, clear);
    QFETCH(QString, chosenId);
    QFETCH(QStringList, suggested);
    QFETCH(InsightsReferenceActionKind, kind);
    QFETCH(QString, selectedId);
    QFETCH(int, source);
    QFETCH(QString, reason);

    const InsightsReferenceAction action = pickedReferenceAction(selectionOf(currentId, stored), clear, chosenId,
                                                                 suggestionsFor(suggested), librarySet());
    QCOMPARE(action.kind, kind);
    // The fields checked depend on the kind. Apply carries a full selection, the confirming and
    // blocked kinds carry only the target's id, and for Nothing neither is looked at.
    if (kind == InsightsReferenceActionKind::Apply) {
        QCOMPARE(action.selection.profileId, selectedId);
        if (selectedId.isEmpty()) {
            QVERIFY(!action.selection.hasSelection());
        } else {
            QCOMPARE(int(action.selection.source), source);
            // The applied selection must hold the fingerprint of the library profile as it is now;
            // otherwise it would count as outdated from the start.
            QCOMPARE(action.selection.selectedProfileFingerprint,
                     referenceProfileFingerprint(*librarySet().findProfile(selectedId)));
        }
    } else if (kind != InsightsReferenceActionKind::Nothing) {
        QCOMPARE(action.profileId, selectedId);
    }
    // Compared for every row, so kinds that need no reason must leave it empty.
    QCOMPARE(action.reason, reason);
    if (kind == InsightsReferenceActionKind::ReassignBlocked)
        QCOMPARE(action.message, QStringLiteral("Replacement profile is archived — restore it first"));
}

void TestInsightsReferenceProfileActions::acceptedSuggestion_data()
{
    QTest::addColumn<QString>("currentId");
    QTest::addColumn<QString>("suggestedId");
    QTest::addColumn<InsightsReferenceActionKind>("kind");
    QTest::addColumn<QString>("reason");

    using K = InsightsReferenceActionKind;
    QTest::newRow("no profile yet") << "" << "popup" << K::Apply << "";
    // Accepting a suggestion for the profile already in use still applies it, unlike the picker,
    // which answers the same choice with Nothing. The selection's source becomes the accepted
    // suggestion.
    QTest::newRow("same profile") << "popup" << "popup" << K::Apply << "";
    // The reason code tells this path apart from the picker, which gives "user_picker" for the
    // same kind of change.
    QTest::newRow("another profile") << "balanced" << "popup" << K::ConfirmReassign << "suggestion_accepted";
    QTest::newRow("archived") << "balanced" << "campaign" << K::ReassignBlocked << "";
    // The id is suggested but has no library entry, so there is nothing to copy and no action
    // follows, even with no profile set.
    QTest::newRow("not in the library") << "" << "cold_water" << K::Nothing << "";
}

void TestInsightsReferenceProfileActions::acceptedSuggestion()
{
    QFETCH(QString, currentId);
    QFETCH(QString, suggestedId);
    QFETCH(InsightsReferenceActionKind, kind);
    QFETCH(QString, reason);

    // The stored selection is always up to date here, so the outcome depends only on the two ids
    // and the archived flag. With an empty current id the "current" argument has no effect.
    const InsightsReferenceAction action =
        acceptSuggestedReferenceAction(selectionOf(currentId, QStringLiteral("current")), suggestedId, librarySet());
    QCOMPARE(action.kind, kind);
    QCOMPARE(action.reason, reason);
    if (kind == InsightsReferenceActionKind::Apply) {
        QCOMPARE(action.selection.profileId, suggestedId);
        QCOMPARE(action.selection.source, ReferenceSelectionSource::SuggestedAccepted);
        // Pins the text form of the source as well as the enum value.
        QCOMPARE(referenceSelectionSourceName(action.selection.source), QStringLiteral("suggested_accepted"));
    }
}

// The three rows cover a changed profile, an unchanged one and none at all. An unchanged profile
// is blocked with a message for the user, while a missing selection gives Nothing and no message.
void TestInsightsReferenceProfileActions::acknowledgeUpdate_data()
{
    QTest::addColumn<QString>("currentId");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<InsightsReferenceActionKind>("kind");
    QTest::addColumn<QString>("message");

    using K = InsightsReferenceActionKind;
    QTest::newRow("library changed") << "popup" << "stale" << K::ConfirmAcknowledge << "";
    QTest::newRow("already current") << "popup" << "current" << K::AcknowledgeBlocked
                                     << "The copied targets already match the library profile";
    QTest::newRow("no selection") << "" << "" << K::Nothing << "";
}

void TestInsightsReferenceProfileActions::acknowledgeUpdate()
{
    QFETCH(QString, currentId);
    QFETCH(QString, stored);
    QFETCH(InsightsReferenceActionKind, kind);
    QFETCH(QString, message);

    const InsightsReferenceAction action =
        acknowledgeReferenceUpdateAction(selectionOf(currentId, stored), librarySet());
    QCOMPARE(action.kind, kind);
    QCOMPARE(action.message, message);
}

// Covers one apply and one clear on the workbench. Applying must store the selection in the
// selected recipe only, emit one signal and refresh once.
void TestInsightsReferenceProfileActions::applyAnnouncesOnceAndRefreshes()
{
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    QList<InventoryIngredientRow> rows;
    // The analyzer and the advice builder return default results, so the test depends on the
    // workbench's own bookkeeping and not on real analysis.
    workbench.setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                  const RecipeCompositionInsight &, const InsightConfig &) {
        return RecipeImprovementAdvice();
    });
    workbench.setInventoryRows(&rows);
    workbench.setViewVisible(true);
    workbench.setRecipes({makeRecipe(QStringLiteral("A"), QStringLiteral("boilie")),
                          makeRecipe(QStringLiteral("B"), QStringLiteral("popup"))});
    // Index 1 is recipe B. Choosing a recipe other than the first shows that the signal and the
    // stored selection use the selected index and not simply 0.
    workbench.selectRecipe(1);
    // Taken after the setup, so refreshes caused by loading and selecting recipes are not counted.
    // If the setup caused 3, the check below expects 4.
    const int refreshes = workbench.refreshCount();

    // The spy is created after the setup too, so its size counts only changes made from here on.
    QSignalSpy changes(&workbench, &InsightsWorkbench::referenceProfileSelectionChanged);
    const ReferenceProfileSelection chosen = selectionOf(QStringLiteral("popup"), QStringLiteral("current"));
    workbench.applyReferenceProfileSelection(chosen);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toInt(), 1);
    QCOMPARE(changes.first().at(1).value<ReferenceProfileSelection>().profileId, QStringLiteral("popup"));
    QCOMPARE(workbench.recipes().at(1).referenceProfileSelection.profileId, QStringLiteral("popup"));
    // Recipe A must stay without a profile, since only the selected recipe may change.
    QCOMPARE(workbench.recipes().at(0).referenceProfileSelection.profileId, QString());
    QCOMPARE(workbench.refreshCount(), refreshes + 1);

    // Clearing through the panel announces an empty selection.
    workbench.clearReferenceProfile();
    // The spy keeps counting, so 2 means one signal for the apply and one more for the clear.
    QCOMPARE(changes.size(), 2);
    QVERIFY(!changes.last().at(1).value<ReferenceProfileSelection>().hasSelection());
}

// Three recipes lead to three panel modes: a profile found in the library, an id the library
// lacks, and no selection at all.
void TestInsightsReferenceProfileActions::panelInputFollowsTheSelection()
{
    InsightsWorkbenchOverSession over;
    InsightsWorkbench &workbench = over.workbench;
    QList<InventoryIngredientRow> rows;
    workbench.setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                  const RecipeCompositionInsight &, const InsightConfig &) {
        return RecipeImprovementAdvice();
    });
    workbench.setInventoryRows(&rows);
    workbench.setReferenceProfiles(librarySet().profiles);
    workbench.setViewVisible(true);
    Recipe withProfile = makeRecipe(QStringLiteral("Pop (popup)"), QStringLiteral("popup"));
    withProfile.referenceProfileSelection = selectionOf(QStringLiteral("popup"), QStringLiteral("current"));
    Recipe gone = makeRecipe(QStringLiteral("Old"), QStringLiteral("boilie"));
    // The selection is first made from "balanced", because selectionOf() can only build from a
    // library profile. Its id is then changed to one the library lacks, which leaves a filled
    // selection that cannot be resolved.
    gone.referenceProfileSelection = selectionOf(QStringLiteral("balanced"), QStringLiteral("current"));
    gone.referenceProfileSelection.profileId = QStringLiteral("retired");
    workbench.setRecipes({withProfile, gone, makeRecipe(QStringLiteral("Plain"), QStringLiteral("boilie"))});

    // Nothing has been selected explicitly yet, so this also expects the first recipe to be the
    // current one after setRecipes().
    ReferenceProfilePanelInput input = workbench.referencePanelInput();
    QVERIFY(input.profile.has_value());
    QCOMPARE(input.profile->profileId, QStringLiteral("popup"));
    // The suggestions are filled even though the recipe already has a profile, and the first one
    // matches its bait type.
    QVERIFY(!input.suggestions.isEmpty());
    QCOMPARE(input.suggestions.first().profileId, QStringLiteral("popup"));
    QCOMPARE(buildReferenceProfilePanelState(input, &workbench.referenceProfiles(), false).mode,
             ReferenceProfilePanelMode::ProfileShown);

    workbench.selectRecipe(1);
    input = workbench.referencePanelInput();
    QVERIFY(!input.profile.has_value());
    // The selection keeps its id although no profile was found for it. That leftover id is what
    // separates this case from the last one, where the profile is empty as well.
    QCOMPARE(input.selection.profileId, QStringLiteral("retired"));
    QCOMPARE(buildReferenceProfilePanelState(input, &workbench.referenceProfiles(), false).mode,
             ReferenceProfilePanelMode::ProfileUnavailable);

    // "Plain" was never given a selection, so moving here from "Old" also shows that the previous
    // recipe's id does not linger in the input.
    workbench.selectRecipe(2);
    input = workbench.referencePanelInput();
    QVERIFY(!input.profile.has_value());
    QCOMPARE(buildReferenceProfilePanelState(input, &workbench.referenceProfiles(), false).mode,
             ReferenceProfilePanelMode::NoSelection);
}

// Starts the tests with a core application and no GUI, which is enough because no widget is
// created here.
QTEST_GUILESS_MAIN(TestInsightsReferenceProfileActions)
#include "TestInsightsReferenceProfileActions.moc"
