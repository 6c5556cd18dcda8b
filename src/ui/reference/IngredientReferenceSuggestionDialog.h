#pragma once

#include "core/Ingredient.h"
#include "reference/IngredientReferenceSuggestions.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

/**
 * Helps the user decide what a custom ingredient is analytically: shows its identity
 * mapping and reference assignment, runs the suggestion engine on it and offers the
 * identity and profile candidates as cards. Works on a copy of the ingredient; the
 * opener takes `workingIngredient` back when `exec()` was accepted or `hasChanges`.
 * "Change …" clears a choice so that others can be picked, but takes effect only
 * once a new one is confirmed: closing without one restores the previous choice.
 */
class IngredientReferenceSuggestionDialog : public QDialog
{
    Q_OBJECT

public:
    /** `catalog` is not owned and must outlive the dialog; it may be null. Names are shown in `language`. */
    IngredientReferenceSuggestionDialog(const Ingredient &ingredient, const QList<Ingredient> *catalog,
                                        const DisplayLanguage &language, QWidget *parent = nullptr);
    ~IngredientReferenceSuggestionDialog() override;

    const Ingredient &workingIngredient() const { return m_working; }
    bool hasChanges() const { return m_hasChanges; }
    const IngredientReferenceSuggestions &suggestions() const { return m_suggestions; }

    void confirmSelectedIdentity();
    void assignSelectedProfile();
    void clearIdentityWithConfirmation();
    void clearProfileWithConfirmation();
    void changeIdentityMapping();
    void changeReferenceProfile();

public slots:
    void reject() override;

private:
    void refreshSuggestions();
    void updateMappingStatus();
    void rebuildSuggestionCards();
    void updateActionButtons();
    QWidget *createSuggestionCard(const IngredientReferenceCandidate &candidate, QButtonGroup *group, int id,
                                  bool identitySection, QWidget *parent);
    bool ask(const QString &title, const QString &text);
    /** Keeps the choices as they were before the first pending change. */
    void rememberBeforeChange();

    Ingredient m_working;
    const QList<Ingredient> *m_catalog = nullptr;
    DisplayLanguage m_language;
    IngredientReferenceSuggestions m_suggestions;
    bool m_hasChanges = false;
    /** The working copy before an unconfirmed "Change …"; restored when the dialog closes without a choice. */
    std::optional<Ingredient> m_beforeChange;

    QLabel *m_nameLabel = nullptr;
    QLabel *m_mappingLabel = nullptr;
    QLabel *m_referenceLabel = nullptr;
    QLabel *m_confirmationLabel = nullptr;
    QLabel *m_availabilityLabel = nullptr;
    QWidget *m_identityContainer = nullptr;
    QVBoxLayout *m_identityLayout = nullptr;
    QWidget *m_profileContainer = nullptr;
    QVBoxLayout *m_profileLayout = nullptr;
    QButtonGroup *m_identityGroup = nullptr;
    QButtonGroup *m_profileGroup = nullptr;
    QPushButton *m_changeIdentityButton = nullptr;
    QPushButton *m_clearIdentityButton = nullptr;
    QPushButton *m_changeProfileButton = nullptr;
    QPushButton *m_clearProfileButton = nullptr;
    QPushButton *m_useIdentityButton = nullptr;
    QPushButton *m_assignProfileButton = nullptr;
    QPushButton *m_reviewLaterButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
