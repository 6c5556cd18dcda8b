#pragma once

#include "core/DisplayLanguage.h"
#include "core/RecipeFamily.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

/**
 * Browses the versions of one recipe family, shows what differs between the
 * selected version ("Old") and the current one ("New"), and records what the
 * user wants next. It changes no recipe data: it works on its own copy of the
 * family, reports Inspect at once through `inspectionChanged` and stays open;
 * Compare to Current, Compare Two…, Create New Version and Restore Version set their request flag
 * and accept, and the caller carries the request out after `exec` returns.
 * Texts in the context "RecipeVersionHistoryDialog". GUI thread.
 */
class RecipeVersionHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipeVersionHistoryDialog(QWidget *parent = nullptr);

    /**
     * Shows a copy of `family` with repaired ids and exactly one active
     * version (its first flagged one is the current version). The list selects
     * the version at `initialVersionIndex` (a position in `family.versions`),
     * or the newest version when no version has that index. Clears all requests.
     */
    void setFamily(const RecipeFamily &family, int initialVersionIndex);

    /** Whether Restore Version may be offered (false for built-in showcase recipes). */
    void setRestoreAllowed(bool allowed);

    /**
     * The language the ingredient table names its lines in, as the recipe table does (a
     * built-in ingredient by its translated name, a name of the user's own as typed); the
     * system's language until set. Shown again at once.
     */
    void setNameLanguage(const DisplayLanguage &language);

    /** Version index (position in the family's list) of the selected row; −1 without one. */
    int selectedVersionIndex() const;

    /** Restore Version was confirmed: restore `selectedVersionIndex`. */
    bool restoreRequested() const { return m_restoreRequested; }
    /** Create New Version was chosen: carry the current version on as a new one. */
    bool createVersionRequested() const { return m_createVersionRequested; }
    /** Compare `selectedVersionIndex` with the current version. */
    bool compareToCurrentRequested() const { return m_compareToCurrentRequested; }
    /** Compare `compareIndexA` with `compareIndexB`. */
    bool compareTwoRequested() const { return m_compareTwoRequested; }
    int compareIndexA() const { return m_compareIndexA; }
    int compareIndexB() const { return m_compareIndexB; }

signals:
    /** The user asked to inspect the version at `versionIndex` read-only in the editor. */
    void inspectionChanged(int versionIndex);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void retranslateUi();
    void rebuildVersionList(int preferredIndex);
    void refreshDetails();
    void updateButtons();
    int currentVersionIndex() const;
    bool isVersionIndex(int index) const;
    /** The version with the highest number below that of version `index`; -1 when it is the first. */
    int previousVersionIndex(int index) const;
    QString versionRowText(int index) const;
    /** The name the ingredient table shows for a line (`setNameLanguage`). */
    QString lineName(const QString &ingredientId, const QString &name) const;

    void onInspect();
    void onCompareToCurrent();
    void onCompareTwo();
    void onRestore();
    void onCreateVersion();

    RecipeFamily m_family;
    DisplayLanguage m_nameLanguage;
    bool m_hasFamily = false;
    int m_inspectedIndex = -1;
    bool m_restoreAllowed = true;
    bool m_restoreRequested = false;
    bool m_createVersionRequested = false;
    bool m_compareToCurrentRequested = false;
    bool m_compareTwoRequested = false;
    int m_compareIndexA = -1;
    int m_compareIndexB = -1;

    QLabel *m_titleLabel = nullptr;
    QListWidget *m_versionList = nullptr;
    QLabel *m_detailsLabel = nullptr;
    QCheckBox *m_showUnchanged = nullptr;
    QLabel *m_ingredientCaption = nullptr;
    QTableWidget *m_ingredientTable = nullptr;
    QLabel *m_fieldCaption = nullptr;
    QTableWidget *m_fieldTable = nullptr;
    QLabel *m_ingredientEmptyHint = nullptr;
    QLabel *m_fieldEmptyHint = nullptr;
    QPushButton *m_inspectButton = nullptr;
    QPushButton *m_compareCurrentButton = nullptr;
    QPushButton *m_compareTwoButton = nullptr;
    QPushButton *m_restoreButton = nullptr;
    QPushButton *m_createVersionButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
