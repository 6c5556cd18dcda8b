#pragma once

#include <QString>

class QBoxLayout;
class QFrame;
class QLabel;
class QWidget;

/*
 * What every hook-bait card shares: emptying a row list, bullet labels, the
 * card frame settings and the number format. Hook-bait numbers always use a
 * point, whatever the interface language, so one section never mixes "45,6%"
 * and "45.6%".
 */

/** Takes every item out of `layout`, hiding and deleting its widget at once; null is ignored. */
void clearCardLayout(QBoxLayout *layout);

/**
 * Appends a rebuilt row and shows it at once when its card is on screen: a child
 * created under a visible card would otherwise only appear after the next event-loop
 * turn. Under a card off screen the row shows with the card.
 */
void addCardRow(QBoxLayout *layout, QWidget *row, int stretch = 0);

/** A word-wrapped "• %1" label, child of `parent`. */
QLabel *makeBulletLabel(QWidget *parent, const QString &text);

/** The bullet label in the muted note style. */
QLabel *makeMutedBulletLabel(QWidget *parent, const QString &text);

/** Object name "insightCard", property "card", Expanding × Preferred: the theme draws the frame. */
void applyInsightCardFrame(QFrame *frame);

/**
 * Object name "insightCardColumn" and a styled panel for a framed column inside
 * a card: the theme draws its border in the card border colour. The style's own
 * panel frame is shaded from the window colour and vanishes on dark cards.
 */
void applyInsightColumnFrame(QFrame *frame);

/** `value` with one decimal in the interface language's numbers; a value that rounds to zero never shows "-0.0". */
QString hookbaitOneDecimal(double value);

/** `value01` × 100 as hookbaitOneDecimal writes it, and "%". */
QString hookbaitPercent(double value01);

/**
 * Shows a card that has content, enabled and in the focus chain, or hides it,
 * disabled and out of the focus chain, so keyboard focus never lands on an
 * empty card.
 */
void setCardPresent(QWidget *card, bool present);

/** The style of card titles. */
inline constexpr const char *kHookbaitTitleStyle = "font-size:14px; font-weight:700;";
/**
 * Gives `label` the small muted note look. The colour comes from the theme's
 * "muted" role: palette(mid) is a border shade and nearly vanishes as text on
 * the light theme.
 */
void applyMutedNoteStyle(QLabel *label);
