#pragma once

#include "reference/ReferenceProfilePanelState.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;
struct ReferenceProfileSet;

/**
 * The reference-profile panel of the insights view: which profile the selected recipe
 * is compared with, its strengths, areas outside the target and data needs with one
 * target bar per shown property, and the detail of one property on request. It
 * renders `buildReferenceProfilePanelState` and only asks through its signals; it
 * never changes a recipe, a selection or the library.
 */
class ReferenceProfilePanel : public QWidget
{
    Q_OBJECT

public:
    /** Makes a word-wrapped label in a parent; the caller may give one that keeps what it measured. */
    using WrappedLabelMaker = std::function<QLabel *(QWidget *parent)>;

    explicit ReferenceProfilePanel(QWidget *parent = nullptr);
    /** A panel whose wrapped texts are labels `makeWrappedLabel` makes (a plain word-wrapped QLabel when empty). */
    ReferenceProfilePanel(QWidget *parent, WrappedLabelMaker makeWrappedLabel);

    /** The set that names a suggested profile; not owned, may be null. Nothing is redrawn. */
    void setProfileSet(const ReferenceProfileSet *profiles);
    /** Stores the inputs of one refresh and redraws the panel from them. */
    void updateFromAnalysis(const ReferenceProfilePanelInput &input);
    /** Shows the detail of content row `rowIndex`; an index outside the rows does nothing. */
    void showPropertyDetails(int rowIndex);

    /** The state drawn last. */
    const ReferenceProfilePanelState &state() const { return m_state; }
    bool showAllProperties() const { return m_showAll; }
    /** The detail text shown, empty when none is. */
    QString detailText() const;

signals:
    void chooseProfileRequested();
    void clearProfileRequested();
    void manageLibraryRequested();
    void acknowledgeUpdateRequested();
    void acceptSuggestionRequested(const QString &profileId);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void rebuildSections();
    void clearSections();
    void retranslateUi();
    QLabel *wrappedLabel(QWidget *parent, Qt::TextFormat format = Qt::PlainText) const;

    WrappedLabelMaker m_makeWrappedLabel;

    const ReferenceProfileSet *m_profiles = nullptr;
    ReferenceProfilePanelInput m_input;
    ReferenceProfilePanelState m_state;
    bool m_showAll = false;
    bool m_updated = false;
    /** Property of the detail shown; empty when none is. */
    QString m_detailPropertyId;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QLabel *m_advisoryLabel = nullptr;
    QPushButton *m_chooseButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_libraryButton = nullptr;
    QPushButton *m_reviewUpdateButton = nullptr;
    QPushButton *m_useSuggestionButton = nullptr;
    QWidget *m_sectionContainer = nullptr;
    QVBoxLayout *m_sectionLayout = nullptr;
    QPushButton *m_showAllButton = nullptr;
    QLabel *m_detailLabel = nullptr;
};
