/*
 * Checks the profile picker through its list, preview, search field and result, using a fixed set
 * of three profiles. The tests fill the constructor with suggestions and a current id, act on the
 * child widgets, then read result(), selectedProfileId() and clearRequested(). No test calls
 * exec(): a click on a button runs the accept path directly. The set is passed by address, so each
 * test declares it before the dialog and it outlives it.
 */
#include "ui/reference/ReferenceProfilePickerDialog.h"

#include "reference/ReferenceProfileSet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// The id "winter" and its name "Cold Water" share no text, so a search for "cold" that finds it
// must have matched the name.
ReferenceProfileSet sampleSet()
{
    QList<ReferenceProfile> profiles;
    for (const auto &[id, name] : {std::pair{"balanced", "Balanced"}, std::pair{"popup", "Pop-up"},
                                   std::pair{"winter", "Cold Water"}}) {
        ReferenceProfile p;
        p.profileId = QLatin1String(id);
        p.displayName = QLatin1String(name);
        p.profileCategory = QStringLiteral("boilie");
        profiles << p;
    }
    ReferenceProfileSet set;
    set.setProfiles(profiles);
    return set;
}

QList<ReferenceProfileSuggestion> suggest(const QString &id)
{
    ReferenceProfileSuggestion s;
    s.profileId = id;
    return {s};
}

// Section headings are list items too, so they appear in the result and count as rows.
QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Recognises the preview by its explicit RichText format, as a label left at the default has
// AutoText. The first such label wins, so another rich text label placed ahead of the preview
// would be returned instead.
QString previewText(const QDialog &dialog)
{
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->textFormat() == Qt::RichText)
            return label->text();
    }
    return QString();
}

} // namespace

class TestReferenceProfilePickerDialog : public QObject
{
    Q_OBJECT

private slots:
    void listsSuggestedFirstAndPreviewsCurrent();
    void clearProfile();
    void okWithoutPreviewStaysOpen();
    void searchHidingChoiceStillAccepts();
};

// "winter" is listed under the suggestions and not repeated under all profiles. That gives
// headings at rows 0 and 2, Cold Water at 1, Balanced at 3 and Pop-up at 4.
void TestReferenceProfilePickerDialog::listsSuggestedFirstAndPreviewsCurrent()
{
    const ReferenceProfileSet set = sampleSet();
    ReferenceProfilePickerDialog dialog(&set, suggest(QStringLiteral("winter")), QStringLiteral("popup"));
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(listTexts(list), (QStringList{"Suggested profiles", "Cold Water", "All profiles", "Balanced",
                                           "Pop-up (selected)"}));
    // Without item flags a heading can be neither selected nor enabled, so a user cannot pick it
    // as a profile.
    QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
    QCOMPARE(list->item(0)->font().weight(), QFont::Bold);
    // The current profile "popup" is preselected at its row in the list, past both headings.
    QCOMPARE(list->currentRow(), 4);
    QVERIFY(previewText(dialog).startsWith(QStringLiteral("<b>Pop-up</b>")));
    QCOMPARE(dialog.selectedProfileId(), QStringLiteral("popup"));

    list->setCurrentRow(1);
    QCOMPARE(dialog.selectedProfileId(), QStringLiteral("winter"));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // A new dialog's result is Rejected, so Accepted proves that the click went through.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.clearRequested());
    QCOMPARE(dialog.selectedProfileId(), QStringLiteral("winter"));
}

// Clearing also ends with Accepted, so the result alone does not tell it from a choice. A caller
// has to look at clearRequested() as well; the id is empty in that case.
void TestReferenceProfilePickerDialog::clearProfile()
{
    const ReferenceProfileSet set = sampleSet();
    ReferenceProfilePickerDialog dialog(&set, {}, QStringLiteral("popup"));
    QPushButton *clear = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Clear profile"))
            clear = button;
    }
    QVERIFY(clear);
    clear->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.clearRequested());
    QVERIFY(dialog.selectedProfileId().isEmpty());
}

void TestReferenceProfilePickerDialog::okWithoutPreviewStaysOpen()
{
    const ReferenceProfileSet set = sampleSet();
    ReferenceProfilePickerDialog dialog(&set, {}, QString());
    // Shown because the check below needs it: an OK that is refused leaves the result as it was,
    // and the dialog still being visible is the evidence.
    dialog.show();
    QCOMPARE(previewText(dialog), QStringLiteral("Select a profile to review its target properties."));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.selectedProfileId().isEmpty());
}

// The search filters the list without dropping the choice. Balanced disappears from the list and
// the preview, yet OK returns it, unlike in okWithoutPreviewStaysOpen(), where nothing was chosen
// to begin with.
void TestReferenceProfilePickerDialog::searchHidingChoiceStillAccepts()
{
    const ReferenceProfileSet set = sampleSet();
    ReferenceProfilePickerDialog dialog(&set, {}, QStringLiteral("balanced"));
    dialog.show();
    // The spaces and capitals check that the search trims its text and ignores case: "  COLD " has
    // to match "Cold Water".
    dialog.findChild<QLineEdit *>()->setText(QStringLiteral("  COLD "));
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(listTexts(list), (QStringList{"All profiles", "Cold Water"}));
    QCOMPARE(previewText(dialog), QStringLiteral("Select a profile to review its target properties."));
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedProfileId(), QStringLiteral("balanced"));
}

QTEST_MAIN(TestReferenceProfilePickerDialog)
#include "TestReferenceProfilePickerDialog.moc"
