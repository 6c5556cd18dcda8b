#include "ui/help/WelcomeDialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setProperty("role", QStringLiteral("section-title"));
    return label;
}

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

WelcomeDialog::WelcomeDialog(QWidget *parent, WelcomeStore store, int forceSwitch)
    : QDialog(parent)
    , m_store(std::move(store))
    , m_forceSwitch(forceSwitch)
    , m_acknowledged(WelcomeSettings::acknowledged(m_store))
{
    setWindowTitle(tr("Quorvane Welcome"));
    setModal(true);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const int width = std::clamp(available.width() - 80, 520, 760);
    const int height = std::clamp(available.height() - 80, 420, 620);
    resize(width, height);
    setMinimumSize(std::min(width, 560), 420);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(10);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(14);
    auto *logo = new QLabel(this);
    logo->setFixedSize(44, 44);
    logo->setAlignment(Qt::AlignCenter);
    const QPixmap image(QStringLiteral(":/resources/icons/qvnt_logo.png"));
    if (!image.isNull())
        logo->setPixmap(image.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    header->addWidget(logo, 0, Qt::AlignTop);
    QLabel *title = sectionTitle(tr("Welcome to Quorvane"), this);
    title->setObjectName(QStringLiteral("welcomeTitle"));
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->addWidget(title, 1, Qt::AlignVCenter);
    layout->addLayout(header);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *content = new QWidget(m_scroll);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 2, 4, 8);
    column->setSpacing(14);
    column->addWidget(wrapped(tr("Create, analyse, scale and manage boilie, Popup and Wafter recipes."), content));

    auto *getStarted = new QVBoxLayout;
    getStarted->setSpacing(3);
    getStarted->addWidget(sectionTitle(tr("Get Started"), content));
    for (const QString &step : {tr("1. Explore Ingredients"), tr("2. Add to My Inventory"), tr("3. Create or Test a Recipe"),
                                tr("4. Prepare a Batch"), tr("5. Review Production History")})
        getStarted->addWidget(wrapped(step, content));
    column->addLayout(getStarted);
    column->addWidget(buildChecklist(content));

    column->addWidget(sectionTitle(tr("Quick Actions"), content));
    column->addWidget(buildButtonRow(content,
                                     {{tr("Open My Recipes"), WelcomeAction::OpenMyRecipes},
                                      {tr("Try Recipe Lab"), WelcomeAction::TryRecipeLab},
                                      {tr("Open Guided Builder"), WelcomeAction::OpenGuidedBuilder}},
                                     false, true));
    column->addWidget(buildButtonRow(content,
                                     {{tr("Open Catalog"), WelcomeAction::OpenCatalog},
                                      {tr("Open My Inventory"), WelcomeAction::OpenInventory},
                                      {tr("View Quick Start"), WelcomeAction::ShowQuickStart}},
                                     true, false));
    column->addWidget(sectionTitle(tr("Help and Support"), content));
    column->addWidget(buildButtonRow(content,
                                     {{tr("Quick Start"), WelcomeAction::ShowQuickStart},
                                      {tr("Website"), WelcomeAction::OpenWebsite},
                                      {tr("Contact Support"), WelcomeAction::ContactSupport}},
                                     true, false));
    column->addStretch(1);
    m_scroll->setWidget(content);
    layout->addWidget(m_scroll, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->setContentsMargins(0, 4, 0, 0);
    m_showAtStartup = new QCheckBox(tr("Show this at startup"), this);
    m_showAtStartup->setObjectName(QStringLiteral("welcomeShowAtStartup"));
    {
        const QSignalBlocker blocker(m_showAtStartup);
        m_showAtStartup->setChecked(!WelcomeSettings::doNotShowAgain(m_store));
    }
    bottom->addWidget(m_showAtStartup, 0, Qt::AlignVCenter);
    bottom->addStretch(1);
    auto *close = new QPushButton(tr("Close"), this);
    close->setProperty("role", QStringLiteral("secondary"));
    connect(close, &QPushButton::clicked, this, [this] {
        m_action = WelcomeAction::None;
        accept();
    });
    bottom->addWidget(close, 0, Qt::AlignVCenter);
    layout->addLayout(bottom);

    refreshChecklist();
}

WelcomeDialog::~WelcomeDialog() = default;

QWidget *WelcomeDialog::buildChecklist(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("welcomeChecklist"));
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(sectionTitle(tr("Checklist"), widget));
    const QList<std::pair<QString, QString>> items{
        {tr("Added stock to My Inventory"), QString()},
        {tr("Created a recipe"), QString()},
        {tr("Prepared a production batch"), QString()},
        {tr("Explored the Ingredient Catalog"), QStringLiteral("explore_catalog")},
        {tr("Reviewed recipe diagnosis"), QStringLiteral("review_diagnosis")},
        {tr("Created a data backup"), WelcomeSettings::kCreateBackupKey},
    };
    for (const auto &[text, key] : items) {
        auto *box = new QCheckBox(text, widget);
        layout->addWidget(box);
        if (key.isEmpty()) {
            // Follows the user's data; ticking it by hand would say nothing.
            box->setEnabled(false);
        } else {
            // The list is kept here too: a store written on another thread may not show the last toggle yet.
            connect(box, &QCheckBox::toggled, this, [this, key = key](bool checked) {
                m_acknowledged = WelcomeSettings::withAcknowledgement(m_acknowledged, key, checked);
                WelcomeSettings::apply(m_store, {{WelcomeSettings::kChecklistAcknowledged, m_acknowledged}});
            });
        }
        m_checklist.append({box, key});
    }
    return widget;
}

QWidget *WelcomeDialog::buildButtonRow(QWidget *parent, const QList<std::pair<QString, WelcomeAction>> &buttons,
                                       bool compact, bool firstIsPrimary)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    bool first = true;
    for (const auto &[text, action] : buttons) {
        auto *button = new QPushButton(text, row);
        const bool primary = first && firstIsPrimary;
        button->setProperty("role", primary ? QStringLiteral("primary") : QStringLiteral("secondary"));
        if (compact)
            button->setProperty("compact", true);
        if (primary) {
            button->setDefault(true);
            button->setAutoDefault(true);
        }
        connect(button, &QPushButton::clicked, this, [this, action = action] {
            m_action = action;
            accept();
        });
        layout->addWidget(button);
        first = false;
    }
    layout->addStretch(1);
    return row;
}

void WelcomeDialog::setChecklistCounts(int recipes, int inventoryItems, int productionRecords)
{
    m_recipes = recipes;
    m_inventoryItems = inventoryItems;
    m_productionRecords = productionRecords;
    refreshChecklist();
}

void WelcomeDialog::refreshChecklist()
{
    const QStringList &acknowledged = m_acknowledged;
    const bool automatic[] = {m_inventoryItems > 0, m_recipes > 0, m_productionRecords > 0};
    for (qsizetype i = 0; i < m_checklist.size(); ++i) {
        const ChecklistItem &item = m_checklist.at(i);
        const QSignalBlocker blocker(item.box);
        item.box->setChecked(item.key.isEmpty() ? automatic[i] : acknowledged.contains(item.key));
    }
}

bool WelcomeDialog::isDoNotShowAgain(const WelcomeStore &store)
{
    return WelcomeSettings::doNotShowAgain(store);
}

void WelcomeDialog::setChecklistAcknowledged(const WelcomeStore &store, const QString &key, bool checked)
{
    const QStringList list = WelcomeSettings::withAcknowledgement(WelcomeSettings::acknowledged(store), key, checked);
    WelcomeSettings::apply(store, {{WelcomeSettings::kChecklistAcknowledged, list}});
}

void WelcomeDialog::persistChoices()
{
    // Forced open for a look: the user's own start-up choice stays as it was.
    if (m_forceSwitch != 0)
        return;
    WelcomeSettings::apply(m_store, WelcomeSettings::choiceChanges(m_showAtStartup && m_showAtStartup->isChecked()));
}

void WelcomeDialog::done(int result)
{
    persistChoices();
    QDialog::done(result);
}

void WelcomeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        m_scroll->verticalScrollBar()->setValue(0);
        m_scroll->ensureVisible(0, 0, 1, 1);
    });
}
