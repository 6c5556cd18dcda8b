#include "ui/recipes/picker/StockIngredientDialog.h"

#include "ui/common/TypedNumberSpinBox.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

StockIngredientDialog::StockIngredientDialog(const QList<StockChoice> &choices, QWidget *parent)
    : QDialog(parent), m_choices(choices)
{
    setObjectName(QStringLiteral("stockIngredientDialog"));
    auto *layout = new QVBoxLayout(this);
    m_prompt = new QLabel(this);
    m_prompt->setWordWrap(true);
    layout->addWidget(m_prompt);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("stockIngredientList"));
    for (const StockChoice &choice : std::as_const(m_choices))
        m_list->addItem(choice.name);
    m_list->setCurrentRow(m_choices.isEmpty() ? -1 : 0);
    m_list->installEventFilter(this);
    m_prompt->setBuddy(m_list);
    layout->addWidget(m_list, 1);

    auto *form = new QFormLayout;
    m_quantityLabel = new QLabel(this);
    m_quantity = new TypedNumberSpinBox(this);
    m_quantity->setObjectName(QStringLiteral("stockQuantityBox"));
    // A tonne in grams is more than anyone keeps; the box refuses what goes over with its reason.
    m_quantity->setRange(0.0, 1000000.0);
    m_quantity->setDecimals(1);
    m_quantityLabel->setBuddy(m_quantity);
    form->addRow(m_quantityLabel, m_quantity);
    layout->addLayout(form);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        // The box reads what was typed only when its edit ends: an Enter in it ends it first.
        m_quantity->interpretText();
        if (m_quantity->value() > 0.0 && !chosenId().isEmpty())
            accept();
        else
            m_quantity->setFocus(Qt::OtherFocusReason);
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &StockIngredientDialog::showChosenUnit);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { m_quantity->setFocus(Qt::OtherFocusReason); });
    retranslateUi();
    m_list->setFocus(Qt::OtherFocusReason);
}

QString StockIngredientDialog::chosenId() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_choices.size() ? m_choices.at(row).id : QString();
}

double StockIngredientDialog::quantity() const
{
    return m_quantity->value();
}

bool StockIngredientDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the list picks the highlighted ingredient and asks for its quantity: it does not
    // accept the dialog with a quantity the user has not typed yet.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_list->currentRow() >= 0) {
            m_quantity->setFocus(Qt::TabFocusReason);
            m_quantity->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StockIngredientDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void StockIngredientDialog::retranslateUi()
{
    setWindowTitle(tr("Add to Inventory"));
    m_prompt->setText(tr("Which ingredient do you want to put in stock?"));
    // A list reads no buddy label: without its own name a reader said nothing of it.
    m_list->setAccessibleName(tr("Ingredients"));
    if (QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok))
        ok->setText(tr("Add to Inventory"));
    showChosenUnit();
}

void StockIngredientDialog::showChosenUnit()
{
    const int row = m_list->currentRow();
    const QString unit = row >= 0 && row < m_choices.size() ? m_choices.at(row).unit : QString();
    m_quantityLabel->setText(unit.isEmpty() ? tr("Quantity:") : tr("Quantity (%1):").arg(unit));
    m_quantity->setSuffix(unit.isEmpty() ? QString() : QStringLiteral(" ") + unit);
}
