/*
 * Builds the settings page, passes each edit on to be stored and tells the window through signals
 * what changed. buildUi creates the controls with their current values before connectControls
 * attaches the handlers, so the first filling writes nothing back. Most edits go through
 * changeSetting to the workbench and are announced only when it accepts them; the ingredient-name
 * and welcome choices are read from the platform settings and leave as platformSettingsChanged.
 * Backup, support and catalog actions are only requested by signal, while the data folder is
 * opened here. retranslateUi sets the texts, at the end of building and on each language change.
 */
#include "ui/settings/SettingsTab.h"

#include "core/AppSettings.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "support/WelcomeSettings.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/theme/UiScale.h"
#include "ui/PlainMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

#include <utility>
#include <QVBoxLayout>

namespace {

const QSize kIconSize(20, 20);
// Dynamic property that holds an icon label's resource path. updateIconColors redraws the labels
// that carry it and skips the others, so an icon label without it keeps its old colour after a
// theme change.
const char *const kIconPathProperty = "iconPath";

// Opens the store anew on each call, so a read sees what others have written meanwhile. QSettings
// cannot be copied; returning it works because the object is constructed directly in the caller.
QSettings platformSettings()
{
    return QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
}

// The colour is baked into the pixmap when the label is made, so it does not follow a later
// palette change. The path property is not set here: a caller that wants recolouring through
// updateIconColors sets it.
QLabel *makeIconLabel(const QString &path, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(tintedIcon(path, QApplication::palette().color(QPalette::WindowText), kIconSize).pixmap(kIconSize));
    label->setFixedSize(kIconSize);
    return label;
}

/** The left part of a row: its icon and a word-wrapped label handed back through `textLabel`. */
QWidget *makeSettingsLabel(const QString &iconPath, const QString &text, QLabel **textLabel)
{
    // Has no parent yet; it gets one when makeSettingsRow adds it to the row's layout.
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiScale::spacing());
    QLabel *icon = makeIconLabel(iconPath, container);
    icon->setProperty(kIconPathProperty, iconPath);
    layout->addWidget(icon, 0);
    // A wrapped QLabel lays its text out again for every height a layout pass asks.
    auto *label = new WrappedLabel(text, container);
    label->setWordWrap(true);
    label->setProperty("role", QStringLiteral("form-label"));
    layout->addWidget(label, 1);
    // One width for every row, so the controls line up whatever a translation's length.
    container->setFixedWidth(UiScale::settingsLabelMaxWidth());
    container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (textLabel)
        *textLabel = label;
    return container;
}

// Puts a label box and its control in one row, with a stretch at the end that takes the spare
// width. A `maxWidth` of 0 or less means the standard field width, 220 caps the control at 220,
// and QWIDGETSIZE_MAX lifts the cap. The layout reparents both widgets to the row, so the parent a
// control was created with is only temporary.
QWidget *makeSettingsRow(QWidget *parent, QWidget *labelWidget, QWidget *control, int maxWidth)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(UiScale::contentMargin());
    layout->addWidget(labelWidget, 0, Qt::AlignVCenter);
    layout->addWidget(control, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    control->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    control->setMinimumWidth(180);
    control->setMaximumWidth(maxWidth > 0 ? maxWidth : UiScale::settingsFieldWidth());
    return row;
}

/** The stored choice, read as the welcome dialog reads it. */
bool isWelcomeDisabled()
{
    return WelcomeSettings::doNotShowAgain(platformSettings());
}

// Selects the item whose data equals `data`, case included, or the row `fallback` when there is
// none: a stored theme "Dark" does not match "dark" and selects row 1 by the fallback. During
// building no handler is connected yet, so the fallback is shown but not stored.
void selectByData(QComboBox *combo, const QString &data, int fallback)
{
    const int index = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : fallback);
}

} // namespace

// `settings` must not be null, since buildUi reads from it at once, and it must stay alive as long
// as the controls can be used, because every change handler goes through the same pointer.
SettingsTab::SettingsTab(SettingsWorkbench *settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    buildUi();
    connectControls();
}

SettingsTab::~SettingsTab() = default;

// Lays out the setting rows on the left and the data-safety card on the right. Check boxes and
// buttons are created without text; they get it from retranslateUi near the end, once the controls
// on both sides exist.
void SettingsTab::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);

    auto *header = new QHBoxLayout;
    // This icon carries no path property, so updateIconColors redraws it separately through the
    // member.
    m_headerIconLabel = makeIconLabel(QStringLiteral(":/icons/settings.svg"), this);
    header->addWidget(m_headerIconLabel);
    header->addSpacing(6);
    m_titleLabel = new QLabel(tr("Application Settings"), this);
    m_titleLabel->setProperty("role", QStringLiteral("section-title"));
    header->addWidget(m_titleLabel);
    header->addStretch();
    layout->addLayout(header, 0);

    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, UiScale::contentMargin(), 0);
    columns->setSpacing(0);
    layout->addLayout(columns, 1);

    auto *left = new QWidget(this);
    left->setMaximumWidth(900);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(10);
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    leftLayout->addLayout(rows);
    leftLayout->addStretch();

    const AppSettings &s = m_settings->settings();
    // Zero makes makeSettingsRow use the standard field width.
    const int field = 0;
    // A check box carries its own text: capped at the field width it clips in longer languages.
    const int kWholeText = QWIDGETSIZE_MAX;

    // Each item's data is the value that gets stored, and its text is only for display.
    // retranslateUi renames these items by index, so the order here and the order there must
    // agree.
    m_themeCombo = new QComboBox(left);
    m_themeCombo->addItem(tr("Light"), QStringLiteral("light"));
    m_themeCombo->addItem(tr("Dark"), QStringLiteral("dark"));
    m_themeCombo->addItem(tr("QVN Gold"), QStringLiteral("qvn_gold"));
    selectByData(m_themeCombo, s.theme, 1);
    rows->addWidget(makeSettingsRow(left, makeSettingsLabel(QStringLiteral(":/icons/theme.svg"), tr("Theme"), &m_themeLabel),
                                    m_themeCombo, field));

    m_languageCombo = new QComboBox(left);
    // QT_TR_NOOP only marks the names for the translation tools; tr(name) in the loop does the
    // lookup. The code beside each name is what onLanguageChanged stores. retranslateUi does not
    // touch these items, so they keep the wording they get here.
    const std::pair<const char *, const char *> languages[] = {
        {QT_TR_NOOP("English"), "en"},   {QT_TR_NOOP("Deutsch"), "de"},  {QT_TR_NOOP("Slovenščina"), "sl"},
        {QT_TR_NOOP("Italiano"), "it"},  {QT_TR_NOOP("Hrvatski"), "hr"}, {QT_TR_NOOP("Français"), "fr"},
        {QT_TR_NOOP("Español"), "es"},   {QT_TR_NOOP("Polski"), "pl"},   {QT_TR_NOOP("Nederlands"), "nl"},
    };
    for (const auto &[name, code] : languages)
        m_languageCombo->addItem(tr(name), QString::fromLatin1(code));
    selectByData(m_languageCombo, s.language, 0);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/language.svg"), tr("Language"), &m_languageLabel),
        m_languageCombo, field));

    m_currencyCombo = new QComboBox(left);
    // These items carry no data: the text itself is the stored value, which is why the lookup
    // below uses findText and the handler listens to currentTextChanged. An unknown stored
    // currency selects the first item, EUR.
    m_currencyCombo->addItems({QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("GBP"),
                               QStringLiteral("PLN"), QStringLiteral("HUF")});
    const int currencyIndex = m_currencyCombo->findText(s.currency, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_currencyCombo->setCurrentIndex(currencyIndex >= 0 ? currencyIndex : 0);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/currency.svg"), tr("Currency"), &m_currencyLabel),
        m_currencyCombo, field));

    m_unitCombo = new QComboBox(left);
    m_unitCombo->addItem(tr("Metric"), QStringLiteral("metric"));
    m_unitCombo->addItem(tr("Imperial"), QStringLiteral("imperial"));
    selectByData(m_unitCombo, s.unitMode, 0);
    rows->addWidget(makeSettingsRow(left, makeSettingsLabel(QStringLiteral(":/icons/units.svg"), tr("Units"), &m_unitLabel),
                                    m_unitCombo, field));

    m_forceEnglishCheck = new QCheckBox(left);
    // Read from the platform settings, not from the workbench like its neighbours. The key must
    // stay the same as the one onForceEnglishToggled sends out.
    m_forceEnglishCheck->setChecked(
        platformSettings().value(QStringLiteral("ingredients.forceEnglish"), false).toBool());
    rows->addWidget(makeSettingsRow(
        left,
        makeSettingsLabel(QStringLiteral(":/icons/language.svg"), tr("Ingredient names"), &m_ingredientNamesLabel),
        m_forceEnglishCheck, kWholeText));

    m_restoreCatalogButton = new QPushButton(left);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/recipe.svg"), tr("Ingredient Catalog"), &m_catalogLabel),
        m_restoreCatalogButton, kWholeText));

    m_tooltipsCheck = new QCheckBox(left);
    m_tooltipsCheck->setChecked(s.tooltipsEnabled);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/tooltip.svg"), tr("Tooltips"), &m_tooltipsLabel),
        m_tooltipsCheck, kWholeText));

    m_showcaseCheck = new QCheckBox(left);
    m_showcaseCheck->setChecked(s.showPrebuiltRecipes);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/recipe.svg"), tr("Prebuilt recipes"), &m_prebuiltLabel),
        m_showcaseCheck, kWholeText));

    m_supplierPriceAutoCheck = new QCheckBox(left);
    m_supplierPriceAutoCheck->setChecked(s.automaticallyUpdateSupplierPricesAtStartup);
    rows->addWidget(makeSettingsRow(
        left,
        makeSettingsLabel(QStringLiteral(":/icons/currency.svg"), tr("Price Intelligence"), &m_priceIntelligenceLabel),
        m_supplierPriceAutoCheck, kWholeText));

    m_updateCheckCheck = new QCheckBox(left);
    m_updateCheckCheck->setChecked(s.automaticallyCheckForUpdates);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/info.svg"), tr("Application updates"), &m_updatesLabel),
        m_updateCheckCheck, kWholeText));

    // Two controls share this row, so they sit in a box that makeSettingsRow treats as a single
    // control; its width limits apply to the box, not to the check box or the button.
    auto *welcome = new QWidget(left);
    auto *welcomeLayout = new QHBoxLayout(welcome);
    welcomeLayout->setContentsMargins(0, 0, 0, 0);
    welcomeLayout->setSpacing(12);
    m_welcomeStartupCheck = new QCheckBox(welcome);
    // The stored flag says "do not show" while the box says "show", hence the negation here and in
    // refreshWelcomeCheckbox.
    m_welcomeStartupCheck->setChecked(!isWelcomeDisabled());
    m_welcomeButton = new QPushButton(welcome);
    welcomeLayout->addWidget(m_welcomeStartupCheck, 0, Qt::AlignVCenter);
    welcomeLayout->addWidget(m_welcomeButton, 0, Qt::AlignVCenter);
    welcomeLayout->addStretch(1);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/info.svg"), tr("Welcome"), &m_welcomeLabel), welcome,
        kWholeText));

    m_precisionSpin = new QSpinBox(left);
    m_precisionSpin->setRange(0, kSettingsPrecisionMaximum);
    m_precisionSpin->setSingleStep(1);
    m_precisionSpin->setValue(s.precision);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/decimals.svg"), tr("Decimals"), &m_decimalsLabel),
        m_precisionSpin, 220));

    m_eggCostSpin = new QDoubleSpinBox(left);
    m_eggCostSpin->setDecimals(2);
    // The range is set before the value, and setValue clamps to it: a stored 7.5 would appear as
    // 5.00. As no handler is connected yet, the clamped number is not written back.
    m_eggCostSpin->setRange(0.0, 5.0);
    m_eggCostSpin->setSingleStep(1.0);
    m_eggCostSpin->setValue(s.eggCostPerUnit);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/egg.svg"), tr("Egg cost"), &m_eggCostLabel), m_eggCostSpin,
        220));

    m_eggLiquidSpin = new QDoubleSpinBox(left);
    m_eggLiquidSpin->setDecimals(1);
    m_eggLiquidSpin->setRange(20.0, 80.0);
    m_eggLiquidSpin->setSingleStep(1.0);
    m_eggLiquidSpin->setValue(s.eggLiquidMl);
    rows->addWidget(makeSettingsRow(
        left,
        makeSettingsLabel(QStringLiteral(":/icons/egg-liquid.svg"), tr("Egg liquid (ml per egg – default 55)"),
                          &m_eggLiquidLabel),
        m_eggLiquidSpin, 220));

    m_operatorEdit = new QLineEdit(left);
    m_operatorEdit->setText(s.operatorName);
    rows->addWidget(makeSettingsRow(
        left, makeSettingsLabel(QStringLiteral(":/icons/user.svg"), tr("Operator"), &m_operatorLabel), m_operatorEdit,
        field));

    // Needs both the precision field and the operator field, so it cannot run before the last row
    // has been created.
    matchFieldHeights();
    // A typed number is taken over when committed, not at every keystroke.
    m_precisionSpin->setKeyboardTracking(false);
    m_eggCostSpin->setKeyboardTracking(false);
    m_eggLiquidSpin->setKeyboardTracking(false);

    auto *right = new QWidget(this);
    right->setMinimumWidth(UiScale::settingsCardMinWidth());
    right->setMaximumWidth(UiScale::settingsCardMaxWidth());
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(10);
    rightLayout->addWidget(buildDataSafetyCard(), 0, Qt::AlignTop);
    rightLayout->addStretch();

    columns->addWidget(left, 0, Qt::AlignTop);
    // The only part with a stretch factor, so spare width goes between the columns and keeps the
    // card at the right edge.
    columns->addStretch(1);
    columns->addWidget(right, 0, Qt::AlignTop);

    // Has to follow buildDataSafetyCard, because it also sets the texts and tips of the card's
    // labels and buttons.
    retranslateUi();
    // The row label keeps its longer first wording until the language changes.
    m_eggLiquidLabel->setText(tr("Egg liquid (ml per egg – default 55)"));
}

// Builds the card with its icon, title, help button, text and five buttons, and returns it for
// buildUi to place. The title, text and buttons stay empty until retranslateUi runs.
QWidget *SettingsTab::buildDataSafetyCard()
{
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("dataSafetyCard"));
    card->setFrameShape(QFrame::NoFrame);
    card->setMinimumWidth(UiScale::settingsCardMinWidth());
    card->setMaximumWidth(UiScale::settingsCardMaxWidth());
    // A Maximum vertical policy keeps the card from growing beyond its size hint, however tall the
    // page is.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);

    auto *title = new QHBoxLayout;
    QLabel *icon = makeIconLabel(QStringLiteral(":/icons/info.svg"), card);
    icon->setProperty(kIconPathProperty, QStringLiteral(":/icons/info.svg"));
    title->addWidget(icon);
    title->addSpacing(6);
    m_dataSafetyTitleLabel = new QLabel(card);
    m_dataSafetyTitleLabel->setProperty("role", QStringLiteral("section-title"));
    title->addWidget(m_dataSafetyTitleLabel);
    auto *help = new ContextHelpButton(card);
    help->setTopic(HelpContent::topic(QStringLiteral("data_health")));
    title->addWidget(help);
    title->addStretch();
    layout->addLayout(title);

    m_dataSafetyTextLabel = new WrappedLabel(card);
    m_dataSafetyTextLabel->setWordWrap(true);
    m_dataSafetyTextLabel->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_dataSafetyTextLabel);

    m_createBackupButton = new QPushButton(card);
    m_restoreBackupButton = new QPushButton(card);
    m_checkDataHealthButton = new QPushButton(card);
    m_exportSupportPackageButton = new QPushButton(card);
    m_openFolderButton = new QPushButton(card);
    for (QPushButton *button : {m_createBackupButton, m_restoreBackupButton, m_checkDataHealthButton,
                                m_exportSupportPackageButton, m_openFolderButton}) {
        button->setMinimumHeight(UiScale::settingsRowMinHeight());
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    }
    auto *backupRow = new QHBoxLayout;
    backupRow->addWidget(m_createBackupButton);
    backupRow->addWidget(m_restoreBackupButton);
    backupRow->addStretch();
    layout->addLayout(backupRow);
    auto *supportRow = new QHBoxLayout;
    supportRow->addWidget(m_checkDataHealthButton);
    supportRow->addWidget(m_exportSupportPackageButton);
    supportRow->addStretch();
    layout->addLayout(supportRow);
    layout->addWidget(m_openFolderButton);
    return card;
}

// Attaches one handler per control. The handlers for workbench settings share a pattern: store
// through changeSetting, return when it refuses, and signal only after that, so no listener is
// told of a change that was not stored.
void SettingsTab::connectControls()
{
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, [this] {
        const QString theme = m_themeCombo->currentData().toString();
        // The data is empty when no row is current. An unchanged theme stops here too, so
        // themeChosen is sent only for a real change.
        if (theme.isEmpty() || theme == m_settings->settings().theme)
            return;
        if (!changeSetting(SettingKey::Theme, theme))
            return;
        emit themeChosen();
    });
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsTab::onLanguageChanged);
    connect(m_currencyCombo, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!changeSetting(SettingKey::Currency, text))
            return;
        emit settingsChanged();
    });
    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, [this] {
        const QString unit = m_unitCombo->currentData().toString();
        if (unit.isEmpty() || unit == m_settings->settings().unitMode)
            return;
        if (!changeSetting(SettingKey::UnitMode, unit))
            return;
        emit settingsChanged();
    });
    connect(m_forceEnglishCheck, &QCheckBox::toggled, this, &SettingsTab::onForceEnglishToggled);
    connect(m_restoreCatalogButton, &QPushButton::clicked, this, &SettingsTab::confirmRestoreDefaultCatalog);
    connect(m_tooltipsCheck, &QCheckBox::toggled, this, [this](bool checked) {
        if (!changeSetting(SettingKey::TooltipsEnabled, checked))
            return;
        // Runs before both signals, so listeners react after the new tooltip state has been handed
        // over.
        setTooltipsEnabled(checked);
        emit themeChanged();
        emit settingsChanged();
    });
    connect(m_showcaseCheck, &QCheckBox::toggled, this, [this](bool checked) {
        if (!changeSetting(SettingKey::ShowPrebuiltRecipes, checked))
            return;
        emit settingsChanged();
    });
    connect(m_supplierPriceAutoCheck, &QCheckBox::toggled, this, [this](bool checked) {
        if (!changeSetting(SettingKey::AutomaticallyUpdateSupplierPrices, checked))
            return;
        emit settingsChanged();
    });
    connect(m_updateCheckCheck, &QCheckBox::toggled, this, [this](bool checked) {
        if (!changeSetting(SettingKey::AutomaticallyCheckForUpdates, checked))
            return;
        emit settingsChanged();
    });
    connect(m_welcomeStartupCheck, &QCheckBox::toggled, this, &SettingsTab::onWelcomeStartupToggled);
    connect(m_welcomeButton, &QPushButton::clicked, this, &SettingsTab::requestShowWelcomeDialog);
    connect(m_precisionSpin, &QSpinBox::valueChanged, this, [this](int value) {
        if (!changeSetting(SettingKey::Precision, value))
            return;
        emit settingsChanged();
    });
    connect(m_eggCostSpin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!changeSetting(SettingKey::EggCostPerUnit, value))
            return;
        emit settingsChanged();
    });
    connect(m_eggLiquidSpin, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (!changeSetting(SettingKey::EggLiquidMl, value))
            return;
        emit settingsChanged();
    });
    // Unlike the number fields, this one reports every keystroke: typing "Lab" stores "L", "La"
    // and "Lab" in turn and emits settingsChanged after each accepted one.
    connect(m_operatorEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!changeSetting(SettingKey::OperatorName, text))
            return;
        emit settingsChanged();
    });
    // These four buttons are wired straight to signals of the tab, so the work is up to whoever is
    // connected; the folder button below is handled in this class.
    connect(m_createBackupButton, &QPushButton::clicked, this, &SettingsTab::createBackupRequested);
    connect(m_restoreBackupButton, &QPushButton::clicked, this, &SettingsTab::restoreBackupRequested);
    connect(m_checkDataHealthButton, &QPushButton::clicked, this, &SettingsTab::checkDataHealthRequested);
    connect(m_exportSupportPackageButton, &QPushButton::clicked, this, &SettingsTab::exportSupportPackageRequested);
    connect(m_openFolderButton, &QPushButton::clicked, this, &SettingsTab::openManagedFolder);
}

// The one way by which this tab writes to the workbench. The value travels as a QVariant, so each
// caller passes the type its control delivers, such as int for Precision and double for
// EggLiquidMl. False means refused: the toast has been shown, and the caller must not announce a
// change.
bool SettingsTab::changeSetting(SettingKey key, const QVariant &value)
{
    const OperationStatus changed = m_settings->setSetting(key, value);
    // The controls' ranges keep a refusal rare; when one comes, the user hears why.
    if (!changed.ok)
        showToast(this, changed.message, ToastWidget::Warning);
    return changed.ok;
}

void SettingsTab::onLanguageChanged()
{
    const QString code = m_languageCombo->currentData().toString();
    // Choosing the language already stored neither writes it again nor asks for a restart.
    if (code == m_settings->settings().language)
        return;
    if (!changeSetting(SettingKey::Language, code))
        return;
    if (askLanguageRestart()) {
        // The first argument is the program itself, so it is dropped: a start as "app --x" passes
        // on only "--x". The check protects removeFirst, which must not be called on an empty
        // list.
        QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty())
            arguments.removeFirst();
        // The window saves the settings (the language with them) and closes as usual first.
        emit restartRequested(arguments);
        // On this path settingsChanged is not sent; restartRequested stands in for it. Choosing
        // "Later" falls through to the ordinary signal, with the language already stored.
        return;
    }
    emit settingsChanged();
}

bool SettingsTab::askLanguageRestart()
{
    // A prompt set from outside replaces the message box entirely; it gets this tab as its
    // argument, and its true means restart now.
    if (m_languageRestartPrompt)
        return m_languageRestartPrompt(this);
    QMessageBox box(QMessageBox::Information, tr("Restart required"),
                    tr("The new language will be applied after you restart Quorvane."), QMessageBox::NoButton, this);
    usePlainText(box);
    box.setInformativeText(tr("Restart now?"));
    QPushButton *restart = box.addButton(tr("Restart Now"), QMessageBox::AcceptRole);
    box.addButton(tr("Later"), QMessageBox::RejectRole);
    box.exec();
    // Only the restart button counts as a yes. "Later" is the box's only reject button, so Escape
    // ends up there and the answer is false.
    return box.clickedButton() == restart;
}

void SettingsTab::onForceEnglishToggled(bool checked)
{
    // The choice is not written here: key and value go out for a listener to store. This signal
    // comes before the general one, so directly connected listeners have handled the new value by
    // the time settingsChanged arrives.
    emit platformSettingsChanged({{QStringLiteral("ingredients.forceEnglish"), checked}});
    emit settingsChanged();
}

void SettingsTab::onWelcomeStartupToggled(bool checked)
{
    // The newer key wins from now on; the legacy one goes.
    emit platformSettingsChanged(
        WelcomeSettings::choiceChanges(checked));
    emit settingsChanged();
}

// Reads the welcome choice again, since the welcome dialog can change it too. The blocker keeps
// setChecked from running onWelcomeStartupToggled, which would send the value just read out again
// as if the user had changed it.
void SettingsTab::refreshWelcomeCheckbox()
{
    const QSignalBlocker blocker(m_welcomeStartupCheck);
    m_welcomeStartupCheck->setChecked(!isWelcomeDisabled());
}

void SettingsTab::confirmRestoreDefaultCatalog()
{
    if (askRestoreCatalog())
        emit restoreDefaultIngredientCatalogRequested();
}

// Asks before the catalog is restored, through the prompt set from outside when there is one and
// otherwise through a message box. True is the only answer on which confirmRestoreDefaultCatalog
// emits its request.
bool SettingsTab::askRestoreCatalog()
{
    if (m_restoreCatalogPrompt)
        return m_restoreCatalogPrompt(this);
    QMessageBox box(QMessageBox::Warning, tr("Restore Default Ingredient Catalog"),
                    tr("Restore default ingredient catalog values?"), QMessageBox::NoButton, this);
    usePlainText(box);
    box.setInformativeText(tr("This will reload the ingredient catalog shipped with this app version. Your current "
                              "catalog will be backed up first. Custom ingredients will be kept."));
    QPushButton *restore = box.addButton(tr("Restore Defaults"), QMessageBox::AcceptRole);
    restore->setProperty("role", QStringLiteral("danger"));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Cancel is both the default and the escape button, so Enter right after opening, Escape and
    // closing the window all leave the catalog alone.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == restore;
}

void SettingsTab::openManagedFolder()
{
    // The folder tree is created first, so that there is something to open on a first use. A
    // failure ends the action here with a warning, using a general text when the status brings no
    // message of its own.
    const OperationStatus tree = AppDataPaths::ensureManagedFolderTree();
    if (!tree.ok) {
        PlainMessageBox::warning(this, tr("Open Folder"),
                             tree.message.isEmpty() ? tr("Could not create the Quorvane folder.") : tree.message);
        return;
    }
    const OperationStatus opened = ManagedFileService::openFolder(AppDataPaths::managedRoot());
    if (!opened.ok) {
        PlainMessageBox::warning(this, tr("Open Folder"),
                             opened.message.isEmpty() ? tr("Could not open the Quorvane folder.") : opened.message);
    }
}

// Hides the button only; the startup check box beside it stays visible and usable.
void SettingsTab::setWelcomeDialogAvailable(bool available)
{
    m_welcomeButton->setVisible(available);
}

void SettingsTab::setDataSafetyAvailable(bool available)
{
    // The folder button is left out on purpose of this list and stays enabled, since
    // openManagedFolder does its work without a listener. The tips come after the loop because
    // they are chosen from the buttons' new enabled state.
    for (QPushButton *button :
         {m_createBackupButton, m_restoreBackupButton, m_checkDataHealthButton, m_exportSupportPackageButton})
        button->setEnabled(available);
    applyAvailabilityTips();
}

// Derives each tip from the button's current enabled state, so it must run again after every
// change of that state and after a language change. The four data buttons have no tip while
// enabled; the catalog button explains what it does.
void SettingsTab::applyAvailabilityTips()
{
    // A greyed button says why, so the card does not look broken.
    const QString reason = tr("Not available in this version of Quorvane.");
    for (QPushButton *button :
         {m_createBackupButton, m_restoreBackupButton, m_checkDataHealthButton, m_exportSupportPackageButton})
        setActionAvailability(button, button->isEnabled(), QString(), reason);
    setActionAvailability(m_restoreCatalogButton, m_restoreCatalogButton->isEnabled(),
                          tr("Restores the ingredient catalog shipped with this app version. Your current catalog is "
                             "backed up first. Custom ingredients are kept."),
                          reason);
}

void SettingsTab::setCatalogRestoreAvailable(bool available)
{
    m_restoreCatalogButton->setEnabled(available);
    applyAvailabilityTips();
}

// Takes over the function that answers the restart question. Passing an empty one brings the
// built-in message box back.
void SettingsTab::setLanguageRestartPrompt(Prompt prompt)
{
    m_languageRestartPrompt = std::move(prompt);
}

void SettingsTab::setRestoreCatalogPrompt(Prompt prompt)
{
    m_restoreCatalogPrompt = std::move(prompt);
}

// Renders the icons again from their resource paths in the new colour, because the existing
// pixmaps hold the old one. The search covers nested children, so row icons and the card's icon
// are found alike.
void SettingsTab::updateIconColors(const QColor &colour)
{
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        const QString path = label->property(kIconPathProperty).toString();
        // Ordinary text labels have no path property; without this skip their text would be
        // replaced by a pixmap.
        if (path.isEmpty())
            continue;
        label->setPixmap(tintedIcon(path, colour, kIconSize).pixmap(kIconSize));
        label->setFixedSize(kIconSize);
    }
    m_headerIconLabel->setPixmap(tintedIcon(QStringLiteral(":/icons/settings.svg"), colour, kIconSize).pixmap(kIconSize));
    m_headerIconLabel->setFixedSize(kIconSize);
}

void SettingsTab::matchFieldHeights()
{
    // The application's spin-box style sets the height of number fields (a
    // fixed smaller height would be overridden by it); the operator field
    // follows them so the four fields line up in every theme.
    m_precisionSpin->ensurePolished();
    // ensurePolished applies the style sheet to the spin box first, since before that the hint
    // could still be the unstyled height. Only a minimum is set: with a hint of 32 the operator
    // field is at least 32 high.
    m_operatorEdit->setMinimumHeight(m_precisionSpin->sizeHint().height());
}

// Renews the texts on a language change and measures the field heights again after a style change.
// The zero timer is bound to this tab, so the delayed call is dropped if the tab is destroyed
// first.
void SettingsTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The spin boxes take their new height only once the new sheet reaches them.
    if (event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, &SettingsTab::matchFieldHeights);
    QWidget::changeEvent(event);
}

void SettingsTab::retranslateUi()
{
    // Items are renamed in place, so index and data stay and the currentIndexChanged handlers do
    // not run; clearing and refilling would trigger them. The count check guards the fixed
    // indexes: a fourth theme would need its own line and a new count here, or no theme name would
    // be renewed.
    if (m_themeCombo->count() == 3) {
        m_themeCombo->setItemText(0, tr("Light"));
        m_themeCombo->setItemText(1, tr("Dark"));
        m_themeCombo->setItemText(2, tr("QVN Gold"));
    }
    if (m_unitCombo->count() == 2) {
        m_unitCombo->setItemText(0, tr("Metric"));
        m_unitCombo->setItemText(1, tr("Imperial"));
    }
    // The labels come before the accessible names, which are copied from their texts; in the
    // reverse order the names would stay in the previous language.
    m_themeLabel->setText(tr("Theme"));
    m_currencyLabel->setText(tr("Currency"));
    m_unitLabel->setText(tr("Units"));
    m_languageLabel->setText(tr("Language"));
    // Each label sits beside its icon in a box of its own, so it is no buddy a screen reader finds: the lists are named.
    for (const auto &[combo, label] : {std::pair{m_themeCombo, m_themeLabel}, std::pair{m_currencyCombo, m_currencyLabel},
                                       std::pair{m_unitCombo, m_unitLabel}, std::pair{m_languageCombo, m_languageLabel}})
        combo->setAccessibleName(label->text());
    m_catalogLabel->setText(tr("Ingredient Catalog"));
    m_catalogLabel->setToolTip(tr("Manage ingredient catalog defaults and user-edited values."));
    m_ingredientNamesLabel->setText(tr("Ingredient names"));
    m_tooltipsLabel->setText(tr("Tooltips"));
    m_prebuiltLabel->setText(tr("Prebuilt recipes"));
    m_priceIntelligenceLabel->setText(tr("Price Intelligence"));
    m_updatesLabel->setText(tr("Application updates"));
    m_welcomeLabel->setText(tr("Welcome"));
    m_decimalsLabel->setText(tr("Decimals"));
    m_eggCostLabel->setText(tr("Egg cost"));
    // buildUi puts the longer wording back after the first run, but the accessible name is copied
    // from this shorter text, so the field is announced as "Egg liquid" from the start.
    m_eggLiquidLabel->setText(tr("Egg liquid"));
    m_operatorLabel->setText(tr("Operator"));
    // The row labels sit in a box with their icon, not beside the fields: a buddy would not name them.
    m_precisionSpin->setAccessibleName(m_decimalsLabel->text());
    m_eggCostSpin->setAccessibleName(m_eggCostLabel->text());
    m_eggLiquidSpin->setAccessibleName(m_eggLiquidLabel->text());
    m_operatorEdit->setAccessibleName(m_operatorLabel->text());

    m_restoreCatalogButton->setText(tr("Restore Default Ingredient Catalog"));
    m_forceEnglishCheck->setText(tr("Force ingredient names in English"));
    m_forceEnglishCheck->setToolTip(
        tr("Useful when sharing recipes internationally or using common bait industry terminology"));
    m_tooltipsCheck->setText(tr("Enable tooltips"));
    m_showcaseCheck->setText(tr("Show built-in showcase recipes"));
    m_showcaseCheck->setToolTip(tr("When off, built-in example recipes are hidden from the list. Your own recipes "
                                   "are not affected."));
    m_supplierPriceAutoCheck->setText(tr("Automatically update linked supplier prices at startup"));
    m_supplierPriceAutoCheck->setToolTip(tr("Checks linked suppliers after QVN starts. Price changes still require "
                                            "review before Inventory costs are updated."));
    m_updateCheckCheck->setText(tr("Automatically check for updates"));
    m_updateCheckCheck->setToolTip(tr("When enabled, QVN quietly checks for a newer release after startup. You can "
                                      "always check manually from About."));
    m_welcomeStartupCheck->setText(tr("Show Welcome screen on startup"));
    m_welcomeStartupCheck->setToolTip(
        tr("When enabled, the welcome screen is shown when the application starts. You can also change this from "
           "the welcome dialog's \"Show this at startup\" option."));
    // On a button a single "&" marks a shortcut letter, so it is doubled to show one. The card
    // title further down keeps a single "&", because a QLabel without a buddy shows it as it is.
    m_welcomeButton->setText(tr("Welcome && Quick Start"));
    m_welcomeButton->setToolTip(tr("Open the welcome screen without changing your startup preference. Quick Start "
                                   "is also reachable from there."));

    m_dataSafetyTitleLabel->setText(tr("Data Safety & Support"));
    m_dataSafetyTextLabel->setText(
        tr("Check your local QVN data files before creating backups or contacting support."));
    m_createBackupButton->setText(tr("Create Backup"));
    m_restoreBackupButton->setText(tr("Restore Backup"));
    m_checkDataHealthButton->setText(tr("Check Data Health"));
    m_exportSupportPackageButton->setText(tr("Export Support Package"));
    m_openFolderButton->setText(tr("Open Quorvane Folder"));
    m_titleLabel->setText(tr("Application Settings"));
    // The tips are translated texts as well, so they have to be set again with the rest.
    applyAvailabilityTips();
}
