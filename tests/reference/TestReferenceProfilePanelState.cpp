/*
 * Checks the last step before display: how finished panel content, a selection and suggestions
 * become texts, buttons, sections, bar geometry and the detail text of one property. The input is
 * put together by hand with easily predicted strings, so no evaluation runs and a test can combine
 * rows and lists freely. shownInput() gives a panel with a profile, and tests then alter the part
 * they are about before building the state. A built state is a separate value, so each change to
 * the input needs a new build.
 */
#include "reference/ReferenceProfilePanelState.h"

#include "reference/ReferenceProfileSet.h"

#include <QtTest>

namespace {

// Every text contains the row's id, for example "Ao0" as the actual and "To0" as the target of row
// o0, so a test can tell which row and which field a string came from. A linked contribution takes
// the row's own id. The positions form a plain bar with the marker in the middle of the band.
ReferenceProfilePanelRow row(const QString &id, int displayStatus, bool contribution = false)
{
    ReferenceProfilePanelRow r;
    r.propertyId = id;
    r.label = QStringLiteral("Label ") + id;
    r.statusText = QStringLiteral("Status ") + id;
    r.actualText = QStringLiteral("A") + id;
    r.targetText = QStringLiteral("T") + id;
    r.deltaText = QStringLiteral("n/a");
    r.displayStatus = displayStatus;
    r.contributionLinked = contribution;
    r.contributionPropertyId = contribution ? id : QString();
    r.bandStart = 0.25;
    r.bandEnd = 0.75;
    r.actualPosition = 0.5;
    return r;
}

/** A shown profile with `strengths`, `outside` and `missing` rows named s0.., o0.., m0... */
ReferenceProfilePanelInput shownInput(int strengths, int outside, int missing)
{
    // Rows are added as strengths, then outside, then missing, and index-based tests depend on it.
    // With no strengths, row 0 is o0; with one strength and one outside row, o0 is at index 1.
    ReferenceProfilePanelInput input;
    input.selection.profileId = QStringLiteral("balanced");
    input.selection.status = ReferenceSelectionStatus::Active;
    // Assigning an empty profile makes the optional hold a value, which stands for a profile that
    // was found. Its fields can stay at their defaults because the name and the coverage come from
    // the content.
    input.profile = ReferenceProfile();
    input.content.displayName = QStringLiteral("Balanced");
    input.content.statusTitle = QStringLiteral("Selected profile");
    // This text is fixed and does not follow the three counts, so a summary that repeats it shows
    // that the state copies the coverage and does not count again.
    input.content.coverageText = QStringLiteral("Coverage: 3 of 4 targets comparable");
    for (int i = 0; i < strengths; ++i) {
        input.content.rows << row(QStringLiteral("s%1").arg(i), 0);
        input.content.strengthPropertyIds << QStringLiteral("s%1").arg(i);
    }
    for (int i = 0; i < outside; ++i) {
        // Display status 3 is a far low value and 5 in the loop below is missing data, while the
        // strengths use 0, within target. The id lists are filled in step with the rows, since the
        // sections are built from those lists.
        input.content.rows << row(QStringLiteral("o%1").arg(i), 3);
        input.content.outsideTargetPropertyIds << QStringLiteral("o%1").arg(i);
    }
    for (int i = 0; i < missing; ++i) {
        input.content.rows << row(QStringLiteral("m%1").arg(i), 5);
        input.content.dataNeededPropertyIds << QStringLiteral("m%1").arg(i);
    }
    return input;
}

// Keeps the order of the section, so a comparison checks sorting as well as content.
QStringList rowIds(const ReferenceProfilePanelSection &section)
{
    QStringList ids;
    for (const ReferenceProfilePanelSectionRow &r : section.rows)
        ids << r.propertyId;
    return ids;
}

// Fills in nothing but the id. A readable name has to come from the profile set, or else the id
// itself is shown.
ReferenceProfileSuggestion suggestion(const QString &id)
{
    ReferenceProfileSuggestion s;
    s.profileId = id;
    return s;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot with the same name, which Qt Test runs
// once per row.
class TestReferenceProfilePanelState : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
    void sectionLimits_data();
    void sectionLimits();
    void rowInBothSectionsAndButtons();
    void suggestionNamesProfileOrId_data();
    void suggestionNamesProfileOrId();
    void archivedProfileAddsNote();
    void barGeometryFollowsStatus_data();
    void barGeometryFollowsStatus();
    void detailText();
    void detailTextOutOfRange();
};

// Enumerators are stored as int, so the table needs no extra type registration and a failed
// comparison prints plain numbers. The rows cover the three modes and what the buttons do in each.
void TestReferenceProfilePanelState::states_data()
{
    QTest::addColumn<QString>("profileId");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<bool>("withSnapshot");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<bool>("clearEnabled");
    QTest::addColumn<bool>("reviewVisible");

    const int none = int(ReferenceSelectionStatus::None);
    const int active = int(ReferenceSelectionStatus::Active);
    const int missing = int(ReferenceSelectionStatus::MissingProfile);
    const int updated = int(ReferenceSelectionStatus::ProfileUpdated);
    const int legacy = int(ReferenceSelectionStatus::Legacy);
    const int noSel = int(ReferenceProfilePanelMode::NoSelection);
    const int shown = int(ReferenceProfilePanelMode::ProfileShown);
    const int unavailable = int(ReferenceProfilePanelMode::ProfileUnavailable);

    QTest::addRow("nothing selected") << "" << none << false << false << noSel << "No reference profile selected"
                                      << "Choose profile" << false << false;
    QTest::addRow("active profile") << "balanced" << active << true << false << shown << "Balanced"
                                    << "Change profile" << true << false;
    // An updated profile and a legacy selection are shown just like an active one, but these two
    // also offer the review button.
    QTest::addRow("updated profile") << "balanced" << updated << true << false << shown << "Balanced"
                                     << "Change profile" << true << true;
    QTest::addRow("legacy selection") << "balanced" << legacy << true << false << shown << "Balanced"
                                      << "Change profile" << true << true;
    // A profile is present here, yet the panel is unavailable, so the missing status outweighs the
    // profile. The stored snapshot changes the name from "Selected profile unavailable" to "Source
    // profile unavailable".
    QTest::addRow("missing with snapshot") << "gone" << missing << true << true << unavailable
                                           << "Source profile unavailable" << "Choose replacement" << true << false;
    QTest::addRow("missing without snapshot") << "gone" << missing << false << false << unavailable
                                              << "Selected profile unavailable" << "Choose replacement" << true
                                              << false;
    // An empty id alone does not mean that nothing is selected. With a status other than None the
    // panel reports an unavailable profile and keeps the clear button enabled, so the user can get
    // rid of the selection.
    QTest::addRow("empty id but a status") << "" << active << false << false << unavailable
                                           << "Selected profile unavailable" << "Choose replacement" << true << false;
}

void TestReferenceProfilePanelState::states()
{
    QFETCH(QString, profileId);
    QFETCH(int, status);
    QFETCH(bool, withProfile);
    QFETCH(bool, withSnapshot);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, choose);
    QFETCH(bool, clearEnabled);
    QFETCH(bool, reviewVisible);

    ReferenceProfilePanelInput input = shownInput(2, 1, 1);
    input.selection.profileId = profileId;
    input.selection.status = ReferenceSelectionStatus(status);
    // Emptying the optional stands for a profile that was not found, while the content stays
    // filled. The unavailable rows thus also show that leftover content is not displayed.
    if (!withProfile)
        input.profile.reset();
    // A snapshot is recognised by a list under this metadata key; one entry with a property id is
    // enough.
    if (withSnapshot)
        input.selection.metadata.insert(QStringLiteral("targetSnapshot"),
                                        QVariantList{QVariantMap{{QStringLiteral("propertyId"), "protein"}}});

    // No profile set is needed here, because the input has no suggestions whose names would be
    // looked up.
    const ReferenceProfilePanelState state = buildReferenceProfilePanelState(input, nullptr, false);
    QCOMPARE(int(state.mode), mode);
    QCOMPARE(state.nameText, name);
    QCOMPARE(state.chooseButtonText, choose);
    QCOMPARE(state.clearEnabled, clearEnabled);
    QCOMPARE(state.reviewUpdateVisible, reviewVisible);
    // The show-all button, the three sections and the summary belong to the shown mode. In the
    // other modes there are no sections at all, not three empty ones.
    const bool shownMode = mode == int(ReferenceProfilePanelMode::ProfileShown);
    QCOMPARE(state.showAllVisible, shownMode);
    QCOMPARE(state.sections.size(), shownMode ? 3 : 0);
    QCOMPARE(state.summaryText.isEmpty(), !shownMode);
    // The counts come from shownInput(2, 1, 1): two strengths and one outside target. The one
    // missing row is not mentioned in the summary.
    if (shownMode)
        QCOMPARE(state.summaryText, QStringLiteral("Coverage: 3 of 4 targets comparable · 2 strengths · 1 outside target"));
    else
        QVERIFY(state.descriptionText.isEmpty());
}

// Without show all, the first two sections stop at four rows and the data-needed section at three.
// Six of each therefore become 4, 4 and 3, and with show all they stay at 6.
void TestReferenceProfilePanelState::sectionLimits_data()
{
    QTest::addColumn<int>("strengths");
    QTest::addColumn<int>("outside");
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<QList<int>>("shown");

    QTest::addRow("six of each, limited") << 6 << 6 << 6 << false << QList<int>{4, 4, 3};
    QTest::addRow("six of each, show all") << 6 << 6 << 6 << true << QList<int>{6, 6, 6};
    // Lists at or below the limit pass through whole: 2 and 1 are under four, and 3 is exactly the
    // limit of the last section.
    QTest::addRow("few rows, limited") << 2 << 1 << 3 << false << QList<int>{2, 1, 3};
    QTest::addRow("five data-needed rows") << 0 << 0 << 5 << false << QList<int>{0, 0, 3};
}

void TestReferenceProfilePanelState::sectionLimits()
{
    QFETCH(int, strengths);
    QFETCH(int, outside);
    QFETCH(int, missing);
    QFETCH(bool, showAll);
    QFETCH(QList<int>, shown);

    const ReferenceProfilePanelState state =
        buildReferenceProfilePanelState(shownInput(strengths, outside, missing), nullptr, showAll);
    // All three sections exist even when they have no rows, so the loop below can use fixed
    // positions: strengths, outside target, data needed.
    QCOMPARE(state.sections.size(), 3);
    QCOMPARE(state.showAllButtonText,
             showAll ? QStringLiteral("Show fewer properties") : QStringLiteral("Show all properties"));
    // The text for an empty section is set whether or not the section has rows, so it is checked
    // in every case.
    const QStringList empties{QStringLiteral("No matching strengths for comparable targets."),
                              QStringLiteral("No major deviations for comparable targets."),
                              QStringLiteral("No missing-data gaps for this profile.")};
    const QStringList prefixes{QStringLiteral("s"), QStringLiteral("o"), QStringLiteral("m")};
    for (int i = 0; i < 3; ++i) {
        const ReferenceProfilePanelSection &section = state.sections.at(i);
        QCOMPARE(section.rows.size(), shown.at(i));
        QCOMPARE(section.emptyText, empties.at(i));
        // Rows keep the content's order: the first ones are shown.
        for (int r = 0; r < section.rows.size(); ++r)
            QCOMPARE(section.rows.at(r).propertyId, prefixes.at(i) + QString::number(r));
        // Compact rows belong to the third section only. For an empty section both sides are true,
        // and the left side stops at isEmpty(), so first() is never called on an empty list.
        QCOMPARE(section.rows.isEmpty() || section.rows.first().compact, i == 2 || section.rows.isEmpty());
    }
}

// A row may be named in both lists and must then appear in both sections. Its button text depends
// on the section as well as on the row, so the same property can carry two different texts.
void TestReferenceProfilePanelState::rowInBothSectionsAndButtons()
{
    ReferenceProfilePanelInput input = shownInput(1, 1, 0);
    // Added last, as index 2, and entered in both lists by hand. It is the only row with a
    // contribution.
    input.content.rows << row(QStringLiteral("both"), 3, true);
    input.content.strengthPropertyIds << QStringLiteral("both");
    input.content.outsideTargetPropertyIds << QStringLiteral("both");
    // Index 1 is o0. It stays without a contribution, so the outside section holds one row of each
    // kind and both button texts can be compared there.
    input.content.rows[1].contributionLinked = false;

    const ReferenceProfilePanelState state = buildReferenceProfilePanelState(input, nullptr, false);
    QCOMPARE(rowIds(state.sections.at(0)), (QStringList{"s0", "both"}));
    QCOMPARE(rowIds(state.sections.at(1)), (QStringList{"o0", "both"}));
    // A contribution changes the button only in the outside section.
    QCOMPARE(state.sections.at(0).rows.at(1).buttonText, QStringLiteral("Details"));
    QCOMPARE(state.sections.at(1).rows.at(1).buttonText, QStringLiteral("What drives this value?"));
    QCOMPARE(state.sections.at(1).rows.at(0).buttonText, QStringLiteral("Details"));
    const ReferenceProfilePanelSectionRow &shown = state.sections.at(1).rows.at(0);
    // Headline and values are joined from the row's separate texts, the first with a dash and the
    // second with a middle dot. The bar gets the status text alone as its description.
    QCOMPARE(shown.headline, QStringLiteral("Label o0 — Status o0"));
    QCOMPARE(shown.valuesText, QStringLiteral("Actual Ao0 · Target To0"));
    QCOMPARE(shown.barDescription, QStringLiteral("Status o0"));
}

// The display name contains angle brackets and must come through unchanged here, while the detail
// text escapes them. A suggested id that is not in the set is shown as it is.
void TestReferenceProfilePanelState::suggestionNamesProfileOrId_data()
{
    QTest::addColumn<QString>("suggestedId");
    QTest::addColumn<QString>("description");

    QTest::addRow("profile in the set") << "popup" << "Suggested: Pop-up <fast>";
    QTest::addRow("profile not in the set") << "wafter" << "Suggested: wafter";
}

void TestReferenceProfilePanelState::suggestionNamesProfileOrId()
{
    QFETCH(QString, suggestedId);
    QFETCH(QString, description);

    ReferenceProfile popup;
    popup.profileId = QStringLiteral("popup");
    popup.displayName = QStringLiteral("Pop-up <fast>");
    ReferenceProfileSet set;
    set.setProfiles({popup});

    // A default input has no profile id and no status, which gives the mode without a selection,
    // the one in which this test expects a suggestion.
    ReferenceProfilePanelInput input;
    // Two suggestions are passed and only the first is used; the expected text and id never
    // mention balanced.
    input.suggestions = {suggestion(suggestedId), suggestion(QStringLiteral("balanced"))};
    const ReferenceProfilePanelState state = buildReferenceProfilePanelState(input, &set, false);
    QCOMPARE(state.mode, ReferenceProfilePanelMode::NoSelection);
    QCOMPARE(state.descriptionText, description);
    QVERIFY(state.useSuggestionVisible);
    QCOMPARE(state.suggestedProfileId, suggestedId);

    // Without suggestions the description, the button and the id must all be empty or hidden
    // together, so no button is left that points to nothing.
    input.suggestions.clear();
    const ReferenceProfilePanelState without = buildReferenceProfilePanelState(input, &set, false);
    QVERIFY(without.descriptionText.isEmpty());
    QVERIFY(!without.useSuggestionVisible);
    QVERIFY(without.suggestedProfileId.isEmpty());
}

void TestReferenceProfilePanelState::archivedProfileAddsNote()
{
    ReferenceProfilePanelInput input = shownInput(1, 0, 0);
    input.content.description = QStringLiteral("All-round");
    // Writing through the optional is allowed because shownInput() has put a profile in it. The
    // content's own notes stay empty, so the added text has to come from this flag, set after the
    // description on a line of its own.
    input.profile->archived = true;
    const ReferenceProfilePanelState state = buildReferenceProfilePanelState(input, nullptr, false);
    QCOMPARE(state.descriptionText,
             QStringLiteral("All-round\nThis profile is archived. Current analysis remains unchanged. Restore it or "
                            "choose another profile."));
}

// Only display status 5 sets the missing-data flag and only 6 the not-comparable flag. The other
// two rows, one good and one far above, set neither.
void TestReferenceProfilePanelState::barGeometryFollowsStatus_data()
{
    QTest::addColumn<int>("displayStatus");
    QTest::addColumn<bool>("missingData");
    QTest::addColumn<bool>("notComparable");

    QTest::addRow("within target") << 0 << false << false;
    QTest::addRow("far above") << 4 << false << false;
    QTest::addRow("missing data") << 5 << true << false;
    QTest::addRow("not comparable") << 6 << false << true;
}

void TestReferenceProfilePanelState::barGeometryFollowsStatus()
{
    QFETCH(int, displayStatus);
    QFETCH(bool, missingData);
    QFETCH(bool, notComparable);

    ReferenceProfilePanelRow r = row(QStringLiteral("protein"), displayStatus);
    // Moves the marker from the middle to the end of the scale and marks it as beyond it. Position
    // and flag are separate: 1.0 alone would not say whether the value still fits on the scale.
    r.actualPosition = 1.0;
    r.actualAboveScale = true;
    r.preferredPosition = 0.4;
    const ReferenceTargetBarGeometry g = referencePanelBarGeometry(r);
    // The bar counts as available in all four cases, even with missing data, because the row does
    // carry positions.
    QVERIFY(g.available);
    QCOMPARE(g.missingData, missingData);
    QCOMPARE(g.notComparable, notComparable);
    // The expected number is wrapped so that both sides have the same type. Two optionals are
    // compared exactly, without the tolerance QCOMPARE has for plain doubles, so the positions
    // must be passed on unchanged.
    QCOMPARE(g.bandStart, std::optional<double>(0.25));
    QCOMPARE(g.bandEnd, std::optional<double>(0.75));
    QCOMPARE(g.preferredPosition, std::optional<double>(0.4));
    QCOMPARE(g.actualPosition, std::optional<double>(1.0));
    QVERIFY(g.actualAboveScale);
    QVERIFY(!g.actualBelowScale);
}

// Builds one row with every kind of related information and checks which parts reach the rich
// text. Decoys for other properties surround the matching entries, to show that they are chosen by
// property id and not by position.
void TestReferenceProfilePanelState::detailText()
{
    ReferenceProfilePanelInput input = shownInput(0, 1, 0);
    // With no strengths, row 0 is o0. The reference points into the input, so the changes below
    // alter the input directly; it stays valid as long as no rows are added or removed.
    ReferenceProfilePanelRow &r = input.content.rows[0];
    r.label = QStringLiteral("Protein <crude>");
    r.contributionLinked = true;
    // The contribution is looked up under protein, while findings and limiting factors are matched
    // by the row's own id, o0. The two ids differ on purpose in the data below.
    r.contributionPropertyId = QStringLiteral("protein");
    r.limitingFactorLinked = true;
    r.confidenceText = QStringLiteral("High confidence");
    r.coverageText = QStringLiteral("Coverage 1.00");

    PropertyContributionResult other;
    other.propertyId = QStringLiteral("cost");
    ContributionRow otherLine;
    otherLine.key = QStringLiteral("not_this_one");
    other.rows << otherLine;
    PropertyContributionResult protein;
    protein.propertyId = QStringLiteral("protein");
    for (int i = 0; i < 8; ++i) {
        ContributionRow line;
        line.key = QStringLiteral("key%1").arg(i);
        if (i != 1)
            line.attributes.insert(QStringLiteral("display_label"), QStringLiteral("Fishmeal %1").arg(i));
        protein.rows << line;
    }
    input.contributions = {other, protein};

    ExplanationFinding unrelated;
    unrelated.titleKey = QStringLiteral("Unrelated title");
    unrelated.parameters.insert(QStringLiteral("property_id"), QStringLiteral("fat"));
    ExplanationFinding first;
    first.titleKey = QStringLiteral("Reference profile property deviation");
    first.detailKey = QStringLiteral("A profile target property is outside the desired band.");
    first.parameters.insert(QStringLiteral("property_id"), QStringLiteral("o0"));
    // A copy of the first finding, so it matches o0 as well. Only its title differs, and that
    // title must not appear, because the first match is the one used.
    ExplanationFinding second = first;
    second.titleKey = QStringLiteral("Second match");
    input.findings = {unrelated, first, second};

    LimitingFactorFinding factor;
    factor.titleKey = QStringLiteral("Factor title");
    // With no detail text the title has to be the last thing in the output, without a trailing
    // line break; the endsWith check below depends on this.
    factor.detailKey = QString();
    factor.parameters.insert(QStringLiteral("property_id"), QStringLiteral("o0"));
    input.limitingFactors = {factor};

    const QString text = referenceProfilePropertyDetailText(input, 0);
    // Splitting at the line breaks makes lines.contains() compare whole lines, while
    // text.contains() further down accepts a match anywhere.
    const QStringList lines = text.split(QStringLiteral("<br/>"));
    QCOMPARE(lines.first(), QStringLiteral("<b>Protein &lt;crude&gt;</b>"));
    QVERIFY(lines.contains(QStringLiteral("Status: Status o0")));
    QVERIFY(lines.contains(QStringLiteral("Actual value: Ao0")));
    QVERIFY(lines.contains(QStringLiteral("Preferred / delta: n/a")));
    QVERIFY(lines.contains(QStringLiteral("High confidence")));
    QVERIFY(text.contains(QStringLiteral("Reference profile property deviation")));
    QVERIFY(text.contains(QStringLiteral("A profile target property is outside the desired band.")));
    QVERIFY(!text.contains(QStringLiteral("Second match")));
    QVERIFY(!text.contains(QStringLiteral("Unrelated title")));
    QVERIFY(!text.contains(QStringLiteral("not_this_one")));

    // Collects the bullet lines in order, so the comparison checks the limit of five, the order
    // and the fallback to key1 in one step.
    QStringList bullets;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("• ")))
            bullets << line;
    }
    QCOMPARE(bullets, (QStringList{"• Fishmeal 0", "• key1", "• Fishmeal 2", "• Fishmeal 3", "• Fishmeal 4"}));
    QVERIFY(lines.contains(QStringLiteral("Support: evidence only — not an automatic recommendation.")));
    QVERIFY(text.contains(QStringLiteral("<b>Related limiting factor</b><br/>Factor title")));
    QVERIFY(text.endsWith(QStringLiteral("Factor title")));

    // Without a matching decomposition only the heading of the drivers block shows.
    input.contributions = {other};
    // The row still says it has a contribution for protein, but the only result left is the one
    // for cost, so there is nothing to list.
    const QString noDrivers = referenceProfilePropertyDetailText(input, 0);
    QVERIFY(noDrivers.contains(QStringLiteral("<b>What drives this value?</b>")));
    QVERIFY(!noDrivers.contains(QStringLiteral("Support: evidence only")));
}

// With one row only index 0 is valid: -1 and 1, the row count, both give an empty text. An id that
// is not found gives -1, so the result of referencePanelRowIndex() can be passed on to the detail
// text without a check in between.
void TestReferenceProfilePanelState::detailTextOutOfRange()
{
    const ReferenceProfilePanelInput input = shownInput(1, 0, 0);
    QVERIFY(referenceProfilePropertyDetailText(input, -1).isEmpty());
    QVERIFY(referenceProfilePropertyDetailText(input, 1).isEmpty());
    QVERIFY(!referenceProfilePropertyDetailText(input, 0).isEmpty());
    QCOMPARE(referencePanelRowIndex(input.content, QStringLiteral("s0")), 0);
    QCOMPARE(referencePanelRowIndex(input.content, QStringLiteral("gone")), -1);
}

QTEST_GUILESS_MAIN(TestReferenceProfilePanelState)
#include "TestReferenceProfilePanelState.moc"
