#include "ui/help/SupportPackageDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SupportPackageDialog::SupportPackageDialog(QWidget *parent)
    : QDialog(parent)
{
    setMinimumWidth(520);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    m_warning = new QLabel(this);
    m_warning->setWordWrap(true);
    m_warning->setProperty("role", QStringLiteral("warning"));
    layout->addWidget(m_warning);
    m_alwaysIncluded = new QLabel(this);
    m_alwaysIncluded->setWordWrap(true);
    m_alwaysIncluded->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_alwaysIncluded);

    for (QCheckBox **box : {&m_recipes, &m_inventory, &m_batches, &m_catalog, &m_settings}) {
        *box = new QCheckBox(this);
        layout->addWidget(*box);
    }
    m_recipes->setObjectName(QStringLiteral("consentRecipes"));
    m_inventory->setObjectName(QStringLiteral("consentInventory"));
    m_batches->setObjectName(QStringLiteral("consentBatchesAndProductionLog"));
    m_catalog->setObjectName(QStringLiteral("consentCustomIngredientCatalog"));
    m_settings->setObjectName(QStringLiteral("consentSettings"));

    m_buttons = new QDialogButtonBox(this);
    m_exportButton = m_buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_exportButton->setProperty("role", QStringLiteral("primary"));
    m_buttons->addButton(QDialogButtonBox::Cancel);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);
    retranslate();
}

SupportPackageDialog::~SupportPackageDialog() = default;

SupportPackageConsent SupportPackageDialog::selectedCategories() const
{
    SupportPackageConsent consent;
    consent.recipes = m_recipes->isChecked();
    consent.inventory = m_inventory->isChecked();
    consent.batchesAndProductionLog = m_batches->isChecked();
    consent.customIngredientCatalog = m_catalog->isChecked();
    consent.settings = m_settings->isChecked();
    return consent;
}

void SupportPackageDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SupportPackageDialog::retranslate()
{
    setWindowTitle(tr("Export Support Package"));
    m_warning->setText(tr("Recipes, inventory, and production data may contain private formulas, costs, suppliers, and "
                          "production history. Include them only if you are comfortable sharing them with support."));
    m_alwaysIncluded->setText(tr("Always included: %1")
                                  .arg(QStringList{tr("app version"), tr("system info"), tr("data health report"),
                                                   tr("manifest")}
                                           .join(QStringLiteral(", "))));
    m_recipes->setText(tr("Include recipes (recipes_autosave.json, recipe_lab_autosave.json)"));
    m_inventory->setText(tr("Include inventory (inventory_autosave.csv)"));
    m_batches->setText(tr("Include batches and production log (batches.json, production_log.json)"));
    m_catalog->setText(tr("Include custom ingredient catalog (ingredients.json)"));
    m_settings->setText(tr("Include settings (settings.json)"));
    m_exportButton->setText(tr("Export"));
}
