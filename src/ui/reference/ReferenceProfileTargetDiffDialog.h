#pragma once

#include "reference/ProfileUpdateDialogContent.h"

#include <QDialog>

class QLabel;
class QTableWidget;

/**
 * Confirms, before the insights view acts, that a recipe's profile choice is
 * acknowledged after a profile update or reassigned to another profile, showing what
 * differs target by target. It changes nothing; the caller acts only when the dialog
 * was accepted and `decision` is Apply.
 */
class ReferenceProfileTargetDiffDialog : public QDialog
{
    Q_OBJECT

public:
    ReferenceProfileTargetDiffDialog(ProfileUpdateDialogMode mode, const ReferenceProfileSelection &selection,
                                     const ReferenceProfile &profile, const ProfileUpdateDiff &diff,
                                     const QString &ownerText, QWidget *parent = nullptr);
    ~ReferenceProfileTargetDiffDialog() override;

    ProfileUpdateDecision decision() const { return m_decision; }

private:
    void populateTable();

    ProfileUpdateDialogMode m_mode;
    ReferenceProfileSelection m_selection;
    ReferenceProfile m_profile;
    ProfileUpdateDiff m_diff;
    QString m_ownerText;
    ProfileUpdateDecision m_decision = ProfileUpdateDecision::Cancelled;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
};
