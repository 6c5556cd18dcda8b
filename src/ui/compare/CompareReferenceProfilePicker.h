#pragma once

#include <QWidget>

#include <optional>

struct ReferenceProfileSet;
class QComboBox;
class QLabel;
class QPushButton;

/**
 * The intelligent panel's shared-profile choice: a combo of every known
 * profile, a status line about the chosen one, and buttons for no profile,
 * Recipe A's, Recipe B's or another profile. It only reports the user's
 * wish; the report that comes back sets what it shows.
 */
class CompareReferenceProfilePicker : public QWidget
{
    Q_OBJECT

public:
    explicit CompareReferenceProfilePicker(QWidget *parent = nullptr);

    /** The profiles to offer (not owned; may be null). Keeps the current choice when it still exists. */
    void setProfileSet(const ReferenceProfileSet *profiles);
    /** Enables each use-recipe button exactly when that recipe has selected a profile. */
    void setRecipeProfileIds(const QString &recipeAProfileId, const QString &recipeBProfileId);
    /** Shows the profile the report used; emits nothing. */
    void setCurrentProfile(const std::optional<QString> &profileId);

    QComboBox *combo() const { return m_combo; }
    QString statusText() const;

signals:
    void sharedProfileChanged(const QString &profileId);
    void compareWithoutProfileRequested();
    void useRecipeAProfileRequested();
    void useRecipeBProfileRequested();
    void chooseAnotherProfileRequested();

private:
    void rebuildProfileList();
    void showStatusFor(const QString &profileId);

    const ReferenceProfileSet *m_profiles = nullptr;
    QComboBox *m_combo = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_without = nullptr;
    QPushButton *m_useA = nullptr;
    QPushButton *m_useB = nullptr;
    QPushButton *m_another = nullptr;
};
