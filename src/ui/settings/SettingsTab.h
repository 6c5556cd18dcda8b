#pragma once

#include "workbench/settings/SettingsWorkbench.h"

#include <QColor>
#include <QVariantMap>
#include <QWidget>

#include <functional>

struct AppSettings;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

/**
 * The "Settings" tab: edits the window's settings record in place, control by
 * control, and announces each change with `settingsChanged`; the window saves
 * and applies it. English ingredient names and the welcome at start live in the
 * platform settings store: the tab reads them there and hands changes on with
 * `platformSettingsChanged`. The tab writes no file. The data-safety card only
 * requests its actions; the window runs them.
 */
class SettingsTab : public QWidget
{
    Q_OBJECT
public:
    /** Asks the user a yes/no question over `parent`; true for yes. */
    using Prompt = std::function<bool(QWidget *parent)>;

    /** Shows and changes the settings through `settings` (not owned; it must outlive the tab). Emits nothing. */
    SettingsTab(SettingsWorkbench *settings, QWidget *parent = nullptr);
    ~SettingsTab() override;

    /** Re-tints every row and card icon and the header icon. */
    void updateIconColors(const QColor &colour);
    /** Shows the welcome preference as stored, without writing or emitting anything. */
    void refreshWelcomeCheckbox();

    /** Hides the "Welcome & Quick Start" button while there is no welcome dialog to open. */
    void setWelcomeDialogAvailable(bool available);
    /** Enables the backup, restore, health and support buttons only when something can run them. */
    void setDataSafetyAvailable(bool available);
    /** Enables "Restore Default Ingredient Catalog" only when something can run it. */
    void setCatalogRestoreAvailable(bool available);

    /** Replaces the "Restart required" question after a language change ("Restart Now" is true). */
    void setLanguageRestartPrompt(Prompt prompt);
    /** Replaces the question before the default catalog is restored ("Restore Defaults" is true). */
    void setRestoreCatalogPrompt(Prompt prompt);

signals:
    void settingsChanged();
    /**
     * Values of the platform settings store the user changed, by key; a null
     * value removes its key. Emitted before the matching `settingsChanged`.
     */
    void platformSettingsChanged(const QVariantMap &changes);
    /** The theme is to be applied again (the tooltips switch asks for it too). */
    void themeChanged();
    /**
     * The user picked another theme, now in the settings and not saved yet. It comes
     * instead of `themeChanged` and `settingsChanged`: a theme shows through the style
     * alone, so nothing the window lists needs to be filled again for it.
     */
    void themeChosen();
    void requestShowWelcomeDialog();
    void restoreDefaultIngredientCatalogRequested();
    void createBackupRequested();
    void restoreBackupRequested();
    void checkDataHealthRequested();
    void exportSupportPackageRequested();
    /**
     * The user chose to restart for a new language: the window closes as
     * usual and the program starts again with `arguments`.
     */
    void restartRequested(const QStringList &arguments);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    QWidget *buildDataSafetyCard();
    void connectControls();
    void retranslateUi();
    /** The tooltips of the action buttons: their purpose, or why they are greyed out. */
    void applyAvailabilityTips();
    void matchFieldHeights();
    void onLanguageChanged();
    void onForceEnglishToggled(bool checked);
    void onWelcomeStartupToggled(bool checked);
    void confirmRestoreDefaultCatalog();
    void openManagedFolder();
    bool askLanguageRestart();
    bool askRestoreCatalog();

    /** Hands one change to the workbench; a refusal is shown as a warning. Returns whether it was taken. */
    bool changeSetting(SettingKey key, const QVariant &value);

    SettingsWorkbench *m_settings = nullptr;
    QComboBox *m_themeCombo = nullptr;
    QComboBox *m_currencyCombo = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QComboBox *m_languageCombo = nullptr;
    QSpinBox *m_precisionSpin = nullptr;
    QDoubleSpinBox *m_eggCostSpin = nullptr;
    QLineEdit *m_operatorEdit = nullptr;
    QDoubleSpinBox *m_eggLiquidSpin = nullptr;
    QLabel *m_headerIconLabel = nullptr;
    QCheckBox *m_tooltipsCheck = nullptr;
    QCheckBox *m_forceEnglishCheck = nullptr;
    QCheckBox *m_showcaseCheck = nullptr;
    QCheckBox *m_supplierPriceAutoCheck = nullptr;
    QCheckBox *m_updateCheckCheck = nullptr;
    QLabel *m_updatesLabel = nullptr;
    QLabel *m_dataSafetyTitleLabel = nullptr;
    QLabel *m_dataSafetyTextLabel = nullptr;
    QPushButton *m_checkDataHealthButton = nullptr;
    QPushButton *m_createBackupButton = nullptr;
    QPushButton *m_restoreBackupButton = nullptr;
    QPushButton *m_exportSupportPackageButton = nullptr;
    QPushButton *m_openFolderButton = nullptr;
    QLabel *m_themeLabel = nullptr;
    QLabel *m_currencyLabel = nullptr;
    QLabel *m_unitLabel = nullptr;
    QLabel *m_languageLabel = nullptr;
    QLabel *m_tooltipsLabel = nullptr;
    QLabel *m_prebuiltLabel = nullptr;
    QLabel *m_priceIntelligenceLabel = nullptr;
    QLabel *m_ingredientNamesLabel = nullptr;
    QLabel *m_catalogLabel = nullptr;
    QPushButton *m_restoreCatalogButton = nullptr;
    QLabel *m_decimalsLabel = nullptr;
    QLabel *m_eggCostLabel = nullptr;
    QLabel *m_eggLiquidLabel = nullptr;
    QLabel *m_operatorLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QCheckBox *m_welcomeStartupCheck = nullptr;
    QPushButton *m_welcomeButton = nullptr;
    QLabel *m_welcomeLabel = nullptr;
    Prompt m_languageRestartPrompt;
    Prompt m_restoreCatalogPrompt;
};
