#pragma once

#include "reference/EffectiveReferenceProfile.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct ReferenceProfileSet;

/**
 * Chooses one reference profile, or asks to clear the choice: suggested profiles
 * first, then all others, with a search, a category filter and a preview. Changes
 * nothing itself. Accepted with `clearRequested`: remove the choice; accepted
 * otherwise: `selectedProfileId` holds the chosen id; rejected: no change.
 */
class ReferenceProfilePickerDialog : public QDialog
{
    Q_OBJECT

public:
    /** `profiles` is not owned and may be null (then the list stays empty). */
    ReferenceProfilePickerDialog(const ReferenceProfileSet *profiles, const QList<ReferenceProfileSuggestion> &suggestions,
                                 const QString &currentProfileId, QWidget *parent = nullptr);

    QString selectedProfileId() const { return m_chosenProfileId; }
    bool clearRequested() const { return m_clearRequested; }

private:
    void rebuildList();
    void updatePreview();
    void acceptCurrent();
    QString currentEntryId() const;

    const ReferenceProfileSet *m_profiles = nullptr;
    QList<ReferenceProfileSuggestion> m_suggestions;
    QString m_currentProfileId;
    QString m_chosenProfileId;
    bool m_clearRequested = false;

    QLineEdit *m_search = nullptr;
    QComboBox *m_category = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_preview = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_clearButton = nullptr;
};
