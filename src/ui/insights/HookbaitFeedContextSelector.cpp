/*
 * Offers a list of feeds for comparison, with a hint that shows while none is chosen and a button
 * that drops the choice. Entry 0 is a placeholder with an empty id, and the feeds follow from
 * index 1 with their session id as item data. Changes by the user reach onCurrentIndexChanged or
 * onRemoveClicked and are emitted, while the setters go through selectQuietly, which blocks the
 * combo's signals and updates the hint itself. The combo box is the sole store of the choice, so
 * selectedFeedSessionId reads it from there.
 */
#include "ui/insights/HookbaitFeedContextSelector.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

HookbaitFeedContextSelector::HookbaitFeedContextSelector(QWidget *parent) : QFrame(parent)
{
    applyInsightCardFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    m_title = new WrappedLabel(this);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QLatin1String(kHookbaitTitleStyle));
    layout->addWidget(m_title);
    m_hint = new WrappedLabel(this);
    m_hint->setWordWrap(true);
    layout->addWidget(m_hint);
    // The list offers every feeding boilie of the recipe lists, thousands in a long history:
    // sized by its items, it shaped each name for its hint and again for its minimum whenever
    // it was refilled. It takes the card's width; its open list is as wide as its longest name.
    auto *combo = new ContentsLengthComboBox(this);
    // Called through the concrete type, because m_combo is a plain QComboBox pointer and does not
    // offer this setting.
    combo->setSizedByContentsLength(true);
    combo->setMinimumContentsLength(24);
    m_combo = combo;
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_combo);
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("hookbaitRemoveComparison"));
    layout->addWidget(m_remove, 0, Qt::AlignLeft);

    connect(m_combo, &QComboBox::currentIndexChanged, this, &HookbaitFeedContextSelector::onCurrentIndexChanged);
    connect(m_remove, &QPushButton::clicked, this, &HookbaitFeedContextSelector::onRemoveClicked);
    retranslateUi();
    // The list stays empty until the insights view offers its feeds.
    selectQuietly(0);
}

HookbaitFeedContextSelector::~HookbaitFeedContextSelector() = default;

void HookbaitFeedContextSelector::setFeedOptions(const QList<FeedOption> &options)
{
    // Read before the list is cleared, since the choice lives only in the combo box.
    const QString remembered = selectedFeedSessionId();
    {
        // Clearing moves the current index to -1 and the first added item moves it to 0.
        // Unblocked, both steps would be reported as choices of the user.
        const QSignalBlocker blocker(m_combo);
        m_combo->clear();
        m_combo->addItem(tr("Select feeding Boilie..."), QString());
        for (const FeedOption &option : options)
            m_combo->addItem(option.label, option.feedSessionId);
    }
    // Feeds are matched by id and not by position: a feed that moves from index 3 to index 1 stays
    // chosen. One no longer offered falls back to the placeholder, and no signal tells the caller.
    int index = 0;
    if (!remembered.isEmpty() && m_combo->count() >= 2) {
        for (int i = 1; i < m_combo->count(); ++i) {
            if (m_combo->itemData(i).toString() == remembered) {
                index = i;
                break;
            }
        }
    }
    selectQuietly(index);
}

void HookbaitFeedContextSelector::resetSelection()
{
    selectQuietly(0);
}

// The options must be filled in first, as an id that is not yet in the list selects the
// placeholder and is not remembered for a later refill.
void HookbaitFeedContextSelector::setSelectedFeedSessionId(const QString &id)
{
    int index = 0;
    if (!id.isEmpty()) {
        for (int i = 1; i < m_combo->count(); ++i) {
            if (m_combo->itemData(i).toString() == id) {
                index = i;
                break;
            }
        }
    }
    selectQuietly(index);
}

// Hiding leaves the choice in place, so selectedFeedSessionId still returns it.
void HookbaitFeedContextSelector::setSelectorVisible(bool visible)
{
    setVisible(visible);
}

QString HookbaitFeedContextSelector::selectedFeedSessionId() const
{
    const int index = m_combo->currentIndex();
    // The test covers both the placeholder at 0 and the index -1 of an empty list.
    return index > 0 ? m_combo->itemData(index).toString() : QString();
}

void HookbaitFeedContextSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

void HookbaitFeedContextSelector::retranslateUi()
{
    const QString title = tr("Biological Signal Advantage");
    m_title->setText(title);
    setAccessibleName(title);
    setAccessibleDescription(tr("Select a feeding Boilie to compare biological signal against this hookbait."));
    m_hint->setText(tr("Select a feeding Boilie session to compare biological signal profiles. No feed is selected "
                       "by default."));
    m_remove->setText(tr("Remove comparison"));
    m_remove->setAccessibleName(tr("Remove comparison"));
    m_remove->setAccessibleDescription(
        tr("Clears the selected feeding Boilie and disables the signal advantage comparison."));
    // During construction the list is still empty and has no entry 0 to rename. Later only the
    // placeholder is translated here; the feed labels are the caller's texts and stay as given.
    if (m_combo->count() > 0) {
        const QSignalBlocker blocker(m_combo);
        m_combo->setItemText(0, tr("Select feeding Boilie..."));
    }
    m_combo->setAccessibleName(tr("Feeding Boilie selection"));
    m_combo->setAccessibleDescription(tr("Eligible feeding Boilie sessions for biological signal advantage comparison."));
}

// Reached only while the combo's signals are not blocked. Index 2 with the id "a" hides the hint
// and emits "a"; index 0 shows the hint and emits an empty id.
void HookbaitFeedContextSelector::onCurrentIndexChanged(int index)
{
    const QString id = index > 0 ? m_combo->itemData(index).toString() : QString();
    m_hint->setVisible(id.isEmpty());
    emit feedSelectionChanged(id);
}

void HookbaitFeedContextSelector::onRemoveClicked()
{
    {
        // Blocked so that one press gives one signal, removeComparisonRequested, without a
        // feedSelectionChanged before it. The index is reset first, so a receiver that asks for
        // the selected id already gets an empty one.
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(0);
    }
    m_hint->setVisible(true);
    emit removeComparisonRequested();
}

void HookbaitFeedContextSelector::selectQuietly(int index)
{
    {
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(index);
    }
    // The blocked signal would have updated the hint, so it is done here. It goes by the requested
    // index: on a list without entries the combo stays at -1, yet a request for 0 still shows the
    // hint.
    m_hint->setVisible(index == 0);
}
