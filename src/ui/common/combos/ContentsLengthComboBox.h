#pragma once

#include <QComboBox>
#include <QFont>
#include <QFuture>
#include <QPointer>
#include <QStringList>

/**
 * A combo box that can be sized the way QComboBox::AdjustToMinimumContentsLengthWithIcon
 * sizes one (`minimumContentsLength` characters with room for an icon, whatever its
 * items say) without that policy. Setting a size-adjust policy makes QComboBox build
 * its popup at once, with about 100 kB of style data for a list the user may never
 * open; this box builds it on first use. Sized so, `setMinimumContentsLength` after
 * the box is shown must be followed by `updateGeometry`.
 */
class ContentsLengthComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ContentsLengthComboBox(QWidget *parent = nullptr);

    /** On: sized by `minimumContentsLength`, as that policy does. Off (the default): as QComboBox. */
    void setSizedByContentsLength(bool on);
    bool sizedByContentsLength() const { return m_sizedByContentsLength; }

    /**
     * With `maximumCharacters` above 0, the size hint (not the minimum) also holds the
     * widest item's text, up to that many average characters: a row with room shows
     * whole names, a short row still squeezes the box down to `minimumContentsLength`.
     * 0 (the default) is off. Only in effect while sized by contents length; follows the
     * items of the model the box has when this is first turned on.
     */
    void setWidestItemCharacters(int maximumCharacters);
    int widestItemCharacters() const { return m_widestItemCharacters; }

    /**
     * Takes the widest item's measure from `source` (not owned; null for none) while both hold
     * the same texts in the same font, instead of measuring every item again: two lists of the
     * same few thousand names measured each name twice. Measures its own items otherwise.
     */
    void setWidestItemMeasureSource(const ContentsLengthComboBox *source);

    /**
     * Measures the widest of `texts` in the box's present font on the pool, for the same texts
     * about to become its items (without icons): a list of a few thousand names is then shaped
     * beside the window's thread, not on it. The measure is taken when the box needs it (waited for
     * if it has not ended) if the items are those texts and the font is still the one measured in (a
     * box not yet polished may get another from the sheet); otherwise the box measures its items
     * itself, as without it.
     */
    void measureItemsAhead(const QStringList &texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /** Opens the list at least as wide as its widest item, so that no item is elided in it. */
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QSize contentsLengthSize() const;
    QSize widestItemSize() const;
    /** The widest item's text with its icon's room, in pixels, uncapped; kept until the items, style or font change. */
    int widestItemWidth() const;
    bool holdsTheItemsOf(const ContentsLengthComboBox *other) const;
    bool holdsTheTextsMeasuredAhead() const;
    QSize sizeForContentsWidth(int width) const;

    bool m_sizedByContentsLength = false;
    // Kept as QComboBox keeps its measure: a focus or hover rule must not move the
    // layout. Measured again when the style, the font or a measured input changes.
    mutable QSize m_size;
    mutable int m_sizeCharacters = -1;
    mutable QSize m_sizeIcon;
    mutable QString m_sizePlaceholder;
    int m_widestItemCharacters = 0;
    bool m_followsItems = false;
    // The widest item's measure, for the contents-length size it was taken beside; dropped
    // when the items, the style or the font change.
    mutable QSize m_widestSize;
    mutable QSize m_widestBeside;
    mutable int m_widestWidth = -1;
    QPointer<const ContentsLengthComboBox> m_widestSource;
    mutable QFuture<int> m_aheadWidest;
    mutable QStringList m_aheadTexts;
    QFont m_aheadFont;
};
