#pragma once

#include <QComboBox>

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QSize contentsLengthSize() const;

    bool m_sizedByContentsLength = false;
    // Kept as QComboBox keeps its measure: a focus or hover rule must not move the
    // layout. Measured again when the style, the font or a measured input changes.
    mutable QSize m_size;
    mutable int m_sizeCharacters = -1;
    mutable QSize m_sizeIcon;
    mutable QString m_sizePlaceholder;
};
