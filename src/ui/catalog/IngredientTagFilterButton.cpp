/*
 * Shows a button whose menu holds checkable tags in groups, a choice between matching any or all
 * of them, and an entry that clears them. The selection lives in `m_selectedTags` and
 * `m_matchMode`; the menu's check marks only mirror it, so the menu can be thrown away and rebuilt
 * at will. Choices made in the menu update that state, then the button text, and then emit
 * `tagsChanged`. The setters and `retranslate` take the same steps without emitting.
 */
#include "IngredientTagFilterButton.h"

#include "catalog/IngredientFilterCriteria.h"
#include "catalog/QvnCategoryRegistry.h"
#include "ui/catalog/CategoryFilterCombos.h"

#include <QActionGroup>
#include <QEvent>
#include <QMap>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// A header is an action that cannot be chosen. It is neither checkable nor given data, so the
// loops over the menu's tags pass it by.
QAction *addHeader(QMenu *menu, const QString &text)
{
    QAction *header = menu->addAction(text);
    header->setEnabled(false);
    QFont font = header->font();
    font.setWeight(QFont::Bold);
    header->setFont(font);
    return header;
}

} // namespace

IngredientTagFilterButton::IngredientTagFilterButton(QWidget *parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(28);
    // Framed like the category combos beside it (theme sheets).
    setProperty("role", "filter-button");
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ingredientTagMenu"));
    // The group headers are disabled actions; the etched shadow the style draws
    // under disabled text blurs them on dark themes, so it is made invisible.
    QPalette palette = m_menu->palette();
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    m_menu->setPalette(palette);
    setMenu(m_menu);
    connect(this, &QToolButton::clicked, this, &IngredientTagFilterButton::openMenu);
    rebuildMenu();
    updateButtonText();
}

// Builds the menu from the registry and the stored selection; it changes neither the selection nor
// the button text.
void IngredientTagFilterButton::rebuildMenu()
{
    if (!m_menu)
        return;
    m_menu->clear();
    // `clear` deletes the actions the menu owns, so the old pointers must not be kept.
    m_anyAction = nullptr;
    m_allAction = nullptr;
    m_clearAction = nullptr;

    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    // The map sorts the groups by facet id, not by the translated heading. Within a group the tags
    // keep the registry's order.
    QMap<QString, QList<TagDef>> groups;
    for (const TagDef &tag : registry.filterTags())
        groups[tag.facet].append(tag);

    bool first = true;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!first)
            m_menu->addSeparator();
        first = false;
        addHeader(m_menu, tagGroupDisplayName(it.key()));
        for (const TagDef &tag : it.value()) {
            QString label = registry.tagDisplayName(tag.id);
            // Falls back from the display name to the display key and then to the id, so that a
            // tag without a translation still has a label.
            if (label.isEmpty())
                label = tag.displayKey.isEmpty() ? tag.id : tag.displayKey;
            QAction *action = m_menu->addAction(label);
            action->setCheckable(true);
            // Set before `toggled` is connected, so restoring a check mark does not count as a
            // user's change.
            action->setChecked(m_selectedTags.contains(tag.id));
            // The id is what `onTagActionToggled` reads back, and it also tells tag actions from
            // the two match mode actions, which are checkable but carry no data.
            action->setData(tag.id);
            connect(action, &QAction::toggled, this, &IngredientTagFilterButton::onTagActionToggled);
        }
    }
    if (!groups.isEmpty())
        m_menu->addSeparator();

    addHeader(m_menu, tr("Matching:"));
    auto *modes = new QActionGroup(m_menu);
    modes->setExclusive(true);
    m_anyAction = m_menu->addAction(tr("Any selected tag"));
    m_allAction = m_menu->addAction(tr("All selected tags"));
    for (QAction *action : {m_anyAction, m_allAction}) {
        action->setCheckable(true);
        modes->addAction(action);
    }
    m_anyAction->setChecked(m_matchMode == TagMatchMode::Any);
    m_allAction->setChecked(m_matchMode == TagMatchMode::All);
    // `triggered` fires when the user picks an action, not on `setChecked`, so `setMatchMode` can
    // move the mark without coming back here.
    connect(modes, &QActionGroup::triggered, this, &IngredientTagFilterButton::onMatchModeTriggered);

    m_menu->addSeparator();
    m_clearAction = m_menu->addAction(tr("Clear Tags"));
    connect(m_clearAction, &QAction::triggered, this, &IngredientTagFilterButton::clearAllTags);
}

void IngredientTagFilterButton::updateButtonText()
{
    const int n = int(m_selectedTags.size());
    if (n == 0) {
        setText(tr("Tags"));
        setToolTip(tr("Filter by ingredient tags"));
        return;
    }
    setText(tr("Tags (%1)").arg(n));
    const QString mode =
        m_matchMode != TagMatchMode::All ? tr("Match any selected tag") : tr("Match all selected tags");
    setToolTip(tr("%n tag(s) active", nullptr, n) + QLatin1Char('\n') + mode);
}

void IngredientTagFilterButton::openMenu()
{
    m_menu->popup(mapToGlobal(rect().bottomLeft()));
}

// Finds the tag through `sender()`, so it works only as a slot of a tag action; a direct call
// finds no id and returns.
void IngredientTagFilterButton::onTagActionToggled(bool checked)
{
    auto *action = qobject_cast<QAction *>(sender());
    const QString id = action ? action->data().toString() : QString();
    if (id.isEmpty())
        return;
    if (checked)
        m_selectedTags.insert(id);
    else
        m_selectedTags.remove(id);
    updateButtonText();
    emit tagsChanged();
}

// Picking the current mode again does nothing.
void IngredientTagFilterButton::onMatchModeTriggered(QAction *action)
{
    if (!action)
        return;
    const int mode = action == m_allAction ? TagMatchMode::All : TagMatchMode::Any;
    if (mode == m_matchMode)
        return;
    m_matchMode = mode;
    updateButtonText();
    // With no tags selected the new mode is stored but not announced. The next tag the user checks
    // emits, and listeners can read the mode then.
    if (!m_selectedTags.isEmpty())
        emit tagsChanged();
}

void IngredientTagFilterButton::clearAllTags()
{
    m_selectedTags.clear();
    for (QAction *action : m_menu->actions()) {
        if (action->isCheckable() && !action->data().toString().isEmpty()) {
            // Without the blocker each action would report its own change: clearing three tags
            // would emit `tagsChanged` three times before the one below.
            const QSignalBlocker blocker(action);
            action->setChecked(false);
        }
    }
    updateButtonText();
    emit tagsChanged();
}

// Replaces the selection and emits nothing. An id that has no action in the menu still stays in
// the set and is counted in the button text; a later rebuild checks its action if the registry
// then offers the tag.
void IngredientTagFilterButton::setSelectedTags(const QSet<QString> &tags)
{
    m_selectedTags = tags;
    for (QAction *action : m_menu->actions()) {
        const QString id = action->data().toString();
        if (action->isCheckable() && !id.isEmpty()) {
            const QSignalBlocker blocker(action);
            action->setChecked(m_selectedTags.contains(id));
        }
    }
    updateButtonText();
}

// Emits nothing, so the caller has to read the new mode itself.
void IngredientTagFilterButton::setMatchMode(int mode)
{
    m_matchMode = mode;
    if (m_anyAction && m_allAction) {
        m_anyAction->setChecked(mode == TagMatchMode::Any);
        m_allAction->setChecked(mode == TagMatchMode::All);
    }
    updateButtonText();
}

// The new actions get their check marks from the stored selection and mode, so both survive the
// rebuild.
void IngredientTagFilterButton::retranslate()
{
    rebuildMenu();
    updateButtonText();
}

void IngredientTagFilterButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolButton::changeEvent(event);
}
