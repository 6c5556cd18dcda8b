#pragma once

#include <QString>

class QFont;

class QLabel;
class QToolButton;

/**
 * The round "?" help button of the diagnosis and insights views and two small
 * text helpers shared by their cards. GUI thread only.
 */
namespace ContextualHelp {

/**
 * Turns `button` into the round 24 × 24 "?" help button: object name
 * "qvnContextualHelpButton", tooltip and accessible description `body` (the
 * title when `body` is blank), accessible name `title`, and the style sheet of
 * the current theme. A null button or a blank title leaves the button exactly
 * as it was. Callers connect the click themselves.
 */
void setContextualHelpContent(QToolButton *button, const QString &title, const QString &body);

/** The worker behind `setContextualHelpContent`; same arguments and behaviour. */
void configureContextualHelpButton(QToolButton *button, const QString &title, const QString &body);

/**
 * The button's style sheet for the current theme; computed when a button is
 * set up, so a theme change reaches a button at its next set-up.
 */
QString contextualHelpButtonStyleSheet();

/** "Why this critical point?" (context "RecipeDiagnosis"). */
QString whyThisCriticalPointTitle();
/** "Why these results?" (context "InsightsTab"). */
QString whyTheseResultsTitle();
/** "Why this suggestion?" (context "RecipeDiagnosis"). */
QString whyThisSuggestionTitle();

/**
 * The first `count` sentences of `text`, trimmed and joined with one space.
 * Sentences end at ".", "!" or "?" followed by white space, so "3.5 mg" is
 * not split. A blank text or a count below 1 gives the trimmed text.
 */
QString firstSentences(const QString &text, int count);

/**
 * Gives a word-wrapped label the minimum height its text needs at its width
 * (the parent's inner width while the label is not laid out yet). A hidden or
 * blank label gets minimum height 0; a null or unwrapped label is left alone.
 */
void adjustWrappedLabelHeight(QLabel *label);

/**
 * The height in pixels of `text` word-wrapped at `width` in `font`, as
 * `QFontMetrics::boundingRect` lays it out; remembered per font, width and
 * text. GUI thread only.
 */
int wrappedTextHeight(const QFont &font, int width, const QString &text);

} // namespace ContextualHelp
