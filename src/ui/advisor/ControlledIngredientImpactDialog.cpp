/*
 * Lets the user try a controlled ingredient change on a recipe, compares the scores before and
 * after, and offers to apply, copy or export the outcome. execForRecipe() opens m_session on the
 * recipe and blocks until the dialog closes. The controls become a request in
 * requestFromControls(), m_session runs it, and renderResults() prints what the session's context
 * then holds. A new mode, source or amount clears the context's cache and has the Apply button
 * judged again. Applying only emits applyRequested() with the new recipe; storing it is left to
 * the receiver.
 */
#include "ControlledIngredientImpactDialog.h"

#include "advisor/ControlledImpactReport.h"
#include "advisor/ControlledImpactTexts.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "platform/AppDataPaths.h"
#include "platform/ManagedFileService.h"
#include "ui/common/files/ManagedFileDialogs.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/PlainMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>


using namespace ControlledIngredientImpact;

namespace {

/** Item role of a combo entry's plain ingredient name. */
constexpr int kNameRole = Qt::UserRole + 1;

// Adds the plus that QString::number() leaves out; a negative value brings its own minus. With one
// decimal, 2 gives "+2.0", -0.5 gives "-0.5" and 0 gives "0.0". The small threshold keeps a
// rounding residue such as 1e-12 from getting a plus.
QString signedDecimal(double value, int decimals)
{
    return (value > 1e-9 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', decimals);
}

/** Restores the application cursor on every path out of a run, exceptions included. */
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, so each set needs exactly one restore. A copy would restore a
    // second time and take away a cursor that someone else had set.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

// buildUi() has to come first, because both update calls use the widgets it makes. No recipe is
// open at this point; setupForRecipe() repeats the updates once there is one. Reports go through
// ManagedFileService unless setReportWriter() puts another function in its place.
ControlledIngredientImpactDialog::ControlledIngredientImpactDialog(QWidget *parent)
    : QDialog(parent)
    , m_reportWriter([](const QString &path, const QByteArray &bytes) {
        return ManagedFileService::writeFileAtomically(path, bytes);
    })
{
    buildUi();
    updateModeControls();
    updateApplyState();
}

ControlledIngredientImpactDialog::~ControlledIngredientImpactDialog() = default;

void ControlledIngredientImpactDialog::buildUi()
{
    setMinimumSize(820, 560);
    resize(980, 640);
    setModal(true);

    auto *main = new QVBoxLayout(this);

    m_staleNotice = new QLabel(this);
    m_staleNotice->setWordWrap(true);
    m_staleNotice->hide();
    // One colour serves twice: opaque for the text, and at alpha 48 of 255 (about 19 %) for the
    // background. The background is written as HexArgb because HexRgb would drop the alpha.
    QColor tint = StyleManager::cautionColor();
    const QString text = tint.name(QColor::HexRgb);
    tint.setAlpha(48);
    m_staleNotice->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; padding: 6px; }")
                                     .arg(text, tint.name(QColor::HexArgb)));
    main->addWidget(m_staleNotice);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    main->addWidget(splitter, 1);

    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_modeCombo = new QComboBox(left);
    m_modeCombo->setObjectName(QStringLiteral("impactModeCombo"));
    m_sourceCombo = new QComboBox(left);
    m_sourceCombo->setObjectName(QStringLiteral("impactSourceCombo"));
    m_replacementCombo = new QComboBox(left);
    m_replacementCombo->setObjectName(QStringLiteral("impactReplacementCombo"));
    // Sizes the box for 14 characters instead of its longest entry, so a long ingredient name
    // cannot widen the form. The replacement box is treated the same way.
    m_sourceCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_sourceCombo->setMinimumContentsLength(14);
    m_replacementCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_replacementCombo->setMinimumContentsLength(14);
    m_currentAmountLabel = new QLabel(QStringLiteral("—"), left);
    m_currentAmountLabel->setObjectName(QStringLiteral("impactCurrentAmount"));
    m_proposedAmountSpin = new QDoubleSpinBox(left);
    m_proposedAmountSpin->setDecimals(2);
    m_proposedAmountSpin->setRange(0.0, 1000.0);
    m_preserveAmountCheck = new QCheckBox(left);
    m_normalizationNote = new QLabel(left);
    m_normalizationNote->setWordWrap(true);
    m_normalizationNote->setProperty("role", QStringLiteral("muted"));
    // The positions are shared knowledge: retranslateUi() writes its texts in this order, and
    // updateModeControls() hides label 2 together with the replacement box. A new row has to be
    // added in all of these places.
    for (int i = 0; i < 6; ++i)
        m_formLabels.append(new QLabel(left));
    form->addRow(m_formLabels.at(0), m_modeCombo);
    form->addRow(m_formLabels.at(1), m_sourceCombo);
    form->addRow(m_formLabels.at(2), m_replacementCombo);
    form->addRow(m_formLabels.at(3), m_currentAmountLabel);
    form->addRow(m_formLabels.at(4), m_proposedAmountSpin);
    form->addRow(QString(), m_preserveAmountCheck);
    form->addRow(m_formLabels.at(5), m_normalizationNote);
    leftLayout->addLayout(form);
    auto *runRow = new QHBoxLayout;
    m_runButton = new QPushButton(left);
    m_runButton->setDefault(true);
    m_refreshBaselineButton = new QPushButton(left);
    m_refreshBaselineButton->hide();
    runRow->addWidget(m_runButton);
    runRow->addWidget(m_refreshBaselineButton);
    runRow->addStretch(1);
    leftLayout->addLayout(runRow);
    leftLayout->addStretch(1);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_resultsView = new QPlainTextEdit(right);
    m_resultsView->setReadOnly(true);
    rightLayout->addWidget(m_resultsView, 1);
    m_advancedCheck = new QCheckBox(right);
    rightLayout->addWidget(m_advancedCheck);
    m_incrementsTable = new QTableWidget(0, 5, right);
    // Every column fits its contents (a stretched last column cut the class name in
    // Notes); a narrow pane scrolls instead.
    m_incrementsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_incrementsTable->setTextElideMode(Qt::ElideNone);
    // The height does not follow the layout; renderResults() sets it to fit the rows.
    m_incrementsTable->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_incrementsTable->verticalHeader()->hide();
    m_incrementsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_incrementsTable->hide();
    rightLayout->addWidget(m_incrementsTable);

    splitter->addWidget(left);
    splitter->addWidget(right);
    // Extra width goes to the results pane; the form keeps its size when the window grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Wide enough for "name [id]" entries without cutting the id.
    splitter->setSizes({360, 620});

    m_resultStatusLabel = new QLabel(this);
    m_resultStatusLabel->setObjectName(QStringLiteral("impactResultStatus"));
    m_resultStatusLabel->setWordWrap(true);
    // It names the recipe, which a shared file may have named in markup.
    m_resultStatusLabel->setTextFormat(Qt::PlainText);
    main->addWidget(m_resultStatusLabel);

    auto *buttons = new QHBoxLayout;
    m_applyButton = new QPushButton(this);
    m_copyButton = new QPushButton(this);
    m_exportJsonButton = new QPushButton(this);
    m_exportHtmlButton = new QPushButton(this);
    m_closeButton = new QPushButton(this);
    // Push buttons in a dialog are auto-default and take the Enter key while focused. Switching
    // that off for Close leaves Enter with the default button, which is Run.
    m_closeButton->setAutoDefault(false);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_copyButton);
    buttons->addWidget(m_exportJsonButton);
    buttons->addWidget(m_exportHtmlButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    main->addLayout(buttons);

    // Fills the mode list and sets the texts before any signal is connected, so no handler runs
    // while the window is being built.
    retranslateUi();

    connect(m_modeCombo, &QComboBox::currentIndexChanged, this, &ControlledIngredientImpactDialog::onModeChanged);
    connect(m_sourceCombo, &QComboBox::currentIndexChanged, this, [this] { onSourceIngredientChanged(); });
    // The printed result stays as it is; only the cache and the Apply button follow the new
    // amount. This also runs when onSourceIngredientChanged() sets the amount, not just when the
    // user types one.
    connect(m_proposedAmountSpin, &QDoubleSpinBox::valueChanged, this, [this] {
        m_session.context().clearCache();
        updateApplyState();
    });
    // Needs no new analysis: renderResults() rebuilds the whole text from the context, which adds
    // the diagnostics or leaves them out.
    connect(m_advancedCheck, &QCheckBox::toggled, this, [this] { renderResults(); });
    connect(m_runButton, &QPushButton::clicked, this, &ControlledIngredientImpactDialog::onRunAnalysis);
    connect(m_applyButton, &QPushButton::clicked, this, &ControlledIngredientImpactDialog::onApply);
    connect(m_copyButton, &QPushButton::clicked, this, &ControlledIngredientImpactDialog::onCopySummary);
    connect(m_exportJsonButton, &QPushButton::clicked, this, &ControlledIngredientImpactDialog::onExportJson);
    connect(m_exportHtmlButton, &QPushButton::clicked, this, &ControlledIngredientImpactDialog::onExportHtml);
    connect(m_refreshBaselineButton, &QPushButton::clicked, this, &ControlledIngredientImpactDialog::onRefreshBaseline);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ControlledIngredientImpactDialog::retranslateUi()
{
    setWindowTitle(tr("Analyze ingredient impact"));
    // clear() and addItem() change the current index. Without the blocker, a mere change of
    // language would reach onModeChanged() and throw the result away.
    const QSignalBlocker block(m_modeCombo);
    const int current = m_modeCombo->currentIndex();
    m_modeCombo->clear();
    // Each entry carries its mode as item data. currentMode() and selectByData() go by that value
    // and not by the row, so the text and the position of an entry are free to change.
    m_modeCombo->addItem(tr("Remove ingredient"), int(ControlledImpactMode::Remove));
    m_modeCombo->addItem(tr("Add ingredient"), int(ControlledImpactMode::Add));
    m_modeCombo->addItem(tr("Change quantity"), int(ControlledImpactMode::Quantity));
    m_modeCombo->addItem(tr("Replace ingredient"), int(ControlledImpactMode::Replace));
    m_modeCombo->addItem(tr("Diminishing returns"), int(ControlledImpactMode::DiminishingReturns));
    // The index is -1 on the first call, when the box was still empty, and the first entry is
    // taken then. Later calls put the user's row back.
    m_modeCombo->setCurrentIndex(current < 0 ? 0 : current);

    const QStringList rows{tr("Analysis mode"),     tr("Source ingredient"), tr("Replacement ingredient"),
                           tr("Current quantity"),  tr("Proposed quantity"), tr("Formula normalization")};
    for (int i = 0; i < rows.size(); ++i)
        m_formLabels.at(i)->setText(rows.at(i));
    m_modeCombo->setAccessibleName(rows.at(0));
    m_sourceCombo->setAccessibleName(rows.at(1));
    m_replacementCombo->setAccessibleName(rows.at(2));
    m_proposedAmountSpin->setAccessibleName(rows.at(4));
    m_proposedAmountSpin->setSuffix(tr(" g/kg"));
    m_preserveAmountCheck->setText(tr("Preserve original amount"));
    m_normalizationNote->setText(tr("Controlled tests renormalize formula shares through the existing analysis "
                                    "pipeline. Exact score stages stay distinct from informational observations."));
    m_runButton->setText(tr("Run analysis"));
    m_refreshBaselineButton->setText(tr("Refresh baseline"));
    m_resultsView->setAccessibleName(tr("Analysis results"));
    m_resultsView->setAccessibleDescription(tr("Before and after Recipe Performance scores and attribution"));
    m_resultsView->setPlaceholderText(tr("Run analysis to see results."));
    m_advancedCheck->setText(tr("Show advanced diagnostics"));
    m_advancedCheck->setAccessibleDescription(
        tr("Adds internal analysis identifiers and raw stage values for troubleshooting."));
    m_incrementsTable->setHorizontalHeaderLabels(
        {tr("Tested amount"), tr("Final score"), tr("Delta from baseline"), tr("Marginal change"), tr("Notes")});
    m_incrementsTable->setAccessibleName(tr("Diminishing returns"));
    m_applyButton->setText(tr("Apply to recipe"));
    m_copyButton->setText(tr("Copy summary"));
    m_exportJsonButton->setText(tr("Export report") + QStringLiteral(" (JSON)"));
    m_exportHtmlButton->setText(tr("Export report") + QStringLiteral(" (HTML)"));
    m_closeButton->setText(tr("Close"));
}

void ControlledIngredientImpactDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The summary and the notice are composed texts, so new widget captions alone would leave
        // them in the old language. Without a valid baseline there is nothing to compose.
        if (m_session.context().baseline.valid) {
            renderResults();
            updateStaleNotice();
        }
    }
    QDialog::changeEvent(event);
}

bool ControlledIngredientImpactDialog::execForRecipe(QWidget *parent, const Recipe &recipe,
                                                     const RecipeCompositionInsight &insight,
                                                     const QList<InventoryIngredientRow> &rows,
                                                     const InsightConfig &config, const IngredientCatalog *catalog,
                                                     int recipeIndex, const QString &preselectedIngredientId,
                                                     ControlledImpactMode mode, const ApplyCallback &callback)
{
    // Lives on the stack for the length of exec(), so no reference to the dialog may be kept after
    // this function returns.
    ControlledIngredientImpactDialog dialog(parent);
    dialog.setupForRecipe(recipe, insight, rows, config, catalog, recipeIndex, preselectedIngredientId, mode);
    if (callback) {
        // The connection ends with its context object: if the parent is destroyed, the callback is
        // no longer called. Without a parent the dialog itself takes that part. All of them live
        // in the GUI thread, so the callback has finished before exec() returns.
        QObject *contextObject = parent ? static_cast<QObject *>(parent) : static_cast<QObject *>(&dialog);
        connect(&dialog, &ControlledIngredientImpactDialog::applyRequested, contextObject, callback);
    }
    dialog.exec();
    // Tells about the analysis and not about applying: a user who ran one and then closed the
    // window without applying still yields true. An applied change is known only through the
    // callback.
    return dialog.analysisCompleted();
}

void ControlledIngredientImpactDialog::setupForRecipe(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                      const QList<InventoryIngredientRow> &rows,
                                                      const InsightConfig &config, const IngredientCatalog *catalog,
                                                      int recipeIndex, const QString &preselectedIngredientId,
                                                      ControlledImpactMode mode)
{
    m_recipeIndex = recipeIndex;
    // Comes before everything below, since the ingredient lists, the stale notice and the Apply
    // state are all read from the session.
    m_session.open(recipe, insight, rows, config, catalog);

    populateIngredientChoices();
    // The mode is set before the ingredient, because Add fills the source box with other entries
    // than the remaining modes. The preselected id is thus looked up in the list that stays; an id
    // that is not in it leaves the selection alone.
    selectByData(m_modeCombo, int(mode));
    if (!preselectedIngredientId.isEmpty())
        selectByData(m_sourceCombo, preselectedIngredientId);
    // Called even though onModeChanged() does the same: when the wanted mode is already selected,
    // the box emits no change and that handler never ran.
    updateModeControls();
    updateStaleNotice();
    updateApplyState();
    m_resultsView->clear();
    m_resultStatusLabel->clear();
    uiDiag(QStringLiteral("dialog_open"),
           QStringLiteral("fp=%1 mode=%2").arg(m_session.context().baseline.recipeIdentity.left(12), modeId(mode)));
}

void ControlledIngredientImpactDialog::setReportWriter(const ReportWriter &writer)
{
    // An empty function is ignored, so exportReport() can call the writer without checking it.
    if (writer)
        m_reportWriter = writer;
}

// When no entry carries the value, the selection stays. Moving to another entry emits
// currentIndexChanged and so runs the connected handlers; choosing the current entry again emits
// nothing.
void ControlledIngredientImpactDialog::selectByData(QComboBox *combo, const QVariant &data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

ControlledImpactMode ControlledIngredientImpactDialog::currentMode() const
{
    return static_cast<ControlledImpactMode>(m_modeCombo->currentData().toInt());
}

// Rebuilds both lists from the session. The source box gets the recipe's own lines in their order,
// the replacement box every ingredient known from the recipe, the inventory rows or the catalog.
// The earlier choices are read before the lists are cleared and looked up again by id afterwards,
// as the rows may have shifted.
void ControlledIngredientImpactDialog::populateIngredientChoices()
{
    const QVariant source = m_sourceCombo->currentData();
    const QVariant replacement = m_replacementCombo->currentData();
    {
        // Keeps onSourceIngredientChanged() from running on a half-filled list. The replacement
        // box needs no blocker, having no handler connected to it.
        const QSignalBlocker blockSource(m_sourceCombo);
        m_sourceCombo->clear();
        m_replacementCombo->clear();

        QStringList listed;
        for (const RecipeLine &line : m_session.context().baseline.recipe.items) {
            const QString id = line.ingredientId.trimmed();
            // Lines without an id cannot be analysed by id and are left out, and a repeated id is
            // listed once under its first line's name: lines a, b, a give the two entries a and b.
            if (id.isEmpty() || listed.contains(line.ingredientId))
                continue;
            listed.append(line.ingredientId);
            const QString name = line.name.isEmpty() ? line.ingredientId : line.name;
            m_sourceCombo->addItem(name, line.ingredientId);
            m_sourceCombo->setItemData(m_sourceCombo->count() - 1, name, kNameRole);
        }

        // A later pass overwrites an earlier one: rows, then the catalog, name an id best.
        QMap<QString, QString> names;
        for (const RecipeLine &line : m_session.context().baseline.recipe.items) {
            const QString id = line.ingredientId.trimmed();
            if (!id.isEmpty())
                names.insert(id, line.name.isEmpty() ? id : line.name);
        }
        for (const InventoryIngredientRow &row : m_session.rows()) {
            const QString key = ingredientLookupKey(row).trimmed();
            if (!key.isEmpty())
                names.insert(key, row.name.isEmpty() ? key : row.name);
        }
        // The catalog is optional; without one the names come from the recipe and the inventory
        // rows alone.
        if (m_session.catalog()) {
            for (const Ingredient &ingredient : *m_session.catalog()) {
                const QString id = ingredient.id.trimmed();
                if (!id.isEmpty())
                    names.insert(id, ingredient.name.isEmpty() ? id : ingredient.name);
            }
        }
        // QMap iterates in ascending key order, so the entries are sorted by id and not by the
        // name the user sees.
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            m_replacementCombo->addItem(it.value(), it.key());
            m_replacementCombo->setItemData(m_replacementCombo->count() - 1, it.value(), kNameRole);
        }
    }
    selectByData(m_replacementCombo, replacement);
    const int sourceIndex = m_sourceCombo->findData(source);
    // The source handler runs as for a user's choice, also when the old entry is gone.
    m_sourceCombo->setCurrentIndex(-1);
    // setCurrentIndex() emits only when the index changes, hence the detour over -1. If the old
    // entry is now in row 2, the index goes to -1 and then to 2; if it is gone, the first entry is
    // taken; an empty list stays at -1.
    m_sourceCombo->setCurrentIndex(sourceIndex >= 0 ? sourceIndex : (m_sourceCombo->count() > 0 ? 0 : -1));
}

void ControlledIngredientImpactDialog::updateModeControls()
{
    const ControlledImpactMode mode = currentMode();
    const bool replace = mode == ControlledImpactMode::Replace;
    // Add and Quantity always need an amount, and Replace needs one only while the original amount
    // is not kept. Remove and DiminishingReturns take none, so the field is disabled for them.
    const bool amount = mode == ControlledImpactMode::Add || mode == ControlledImpactMode::Quantity
                        || (replace && !m_preserveAmountCheck->isChecked());
    m_proposedAmountSpin->setEnabled(amount);
    m_preserveAmountCheck->setVisible(replace);
    m_preserveAmountCheck->setEnabled(replace);
    m_replacementCombo->setVisible(replace);
    m_replacementCombo->setEnabled(replace);
    // The caption is hidden along with its box, or it would stand alone in the form.
    m_formLabels.at(2)->setVisible(replace);

    if (mode == ControlledImpactMode::Add) {
        // Only what the recipe lacks: more of a present line is a quantity change.
        QStringList present;
        for (const RecipeLine &line : m_session.context().baseline.recipe.items)
            present.append(line.ingredientId.trimmed());
        const QVariant previous = m_sourceCombo->currentData();
        {
            const QSignalBlocker block(m_sourceCombo);
            m_sourceCombo->clear();
            // The replacement box, hidden in this mode, holds every known ingredient and serves as
            // the list to filter: with a, b and c known and a in the recipe, b and c are offered.
            // Its ids were trimmed when it was filled, which is why the ids in `present` are
            // trimmed too.
            for (int i = 0; i < m_replacementCombo->count(); ++i) {
                if (present.contains(m_replacementCombo->itemData(i).toString()))
                    continue;
                m_sourceCombo->addItem(m_replacementCombo->itemText(i), m_replacementCombo->itemData(i));
                m_sourceCombo->setItemData(m_sourceCombo->count() - 1, m_replacementCombo->itemData(i, kNameRole),
                                           kNameRole);
            }
        }
        const int index = m_sourceCombo->findData(previous);
        m_sourceCombo->setCurrentIndex(-1);
        // Same detour over -1 as in populateIngredientChoices(), so that the current amount is
        // read anew even if the row number is unchanged.
        m_sourceCombo->setCurrentIndex(index >= 0 ? index : (m_sourceCombo->count() > 0 ? 0 : -1));
        m_incrementsTable->hide();
        // The part below can put the recipe's own lines back into the source box, which must not
        // happen in Add mode.
        return;
    }
    int recipeLines = 0;
    for (const RecipeLine &line : m_session.context().baseline.recipe.items) {
        if (!line.ingredientId.trimmed().isEmpty())
            ++recipeLines;
    }
    if (recipeLines != m_sourceCombo->count())
        populateIngredientChoices();
    m_incrementsTable->setVisible(mode == ControlledImpactMode::DiminishingReturns && m_session.context().series.valid);
}

void ControlledIngredientImpactDialog::onSourceIngredientChanged()
{
    // The amount comes from the baseline, that is the recipe as it was when opened or last
    // refreshed.
    const double amount = m_session.baselineAmount(m_sourceCombo->currentData().toString());
    m_currentAmountLabel->setText(QString::number(amount, 'f', 2) + QStringLiteral(" g/kg"));
    // Only a quantity change starts from the present amount; the other modes keep what the user
    // entered. The spin box limits the value to 0 to 1000 and rounds it to two decimals, so 12.344
    // becomes 12.34.
    if (currentMode() == ControlledImpactMode::Quantity)
        m_proposedAmountSpin->setValue(amount);
    m_session.context().clearCache();
    updateApplyState();
}

// Copies every control whatever the mode is, so a Remove request can also carry a replacement id
// and an amount. The mode has to be looked at before those fields mean anything.
ControlledImpactRequest ControlledIngredientImpactDialog::requestFromControls() const
{
    ControlledImpactRequest request;
    request.mode = currentMode();
    request.ingredientId = m_sourceCombo->currentData().toString();
    // The plain names, not the "name [id]" entries: an applied new line is named by them.
    request.ingredientName = m_sourceCombo->currentData(kNameRole).toString();
    request.replacementIngredientId = m_replacementCombo->currentData().toString();
    request.replacementName = m_replacementCombo->currentData(kNameRole).toString();
    request.proposedAmountG = m_proposedAmountSpin->value();
    request.preserveOriginalAmount = m_preserveAmountCheck->isChecked();
    // Ascending amounts in grams, each twice the one before. The other modes leave the list at its
    // default.
    if (request.mode == ControlledImpactMode::DiminishingReturns)
        request.incrementsG = {2.5, 5.0, 10.0, 20.0};
    return request;
}

void ControlledIngredientImpactDialog::onModeChanged(int)
{
    // The old result answers a question of the former mode. It is dropped first because
    // updateModeControls(), renderResults() and updateApplyState() all read the context and would
    // otherwise work from it.
    m_session.context().resetResult();
    m_session.context().clearCache();
    updateModeControls();
    renderResults();
    updateApplyState();
}

void ControlledIngredientImpactDialog::onRunAnalysis()
{
    // Shows the user that the baseline is out of date but does not stop the run, which still
    // compares against that baseline.
    updateStaleNotice();
    const ControlledImpactRequest request = requestFromControls();
    // This check only decides whether the start is logged. A refusal is handled further down, from
    // the status the run returns.
    if (const ControlledImpactValidation validation = m_session.context().validateRequest(request); validation.ok)
        uiDiag(QStringLiteral("analysis_begin"), modeId(request.mode) + QLatin1Char('|') + request.ingredientId);
    ControlledImpactRun run;
    {
        // The inner block ends the wait cursor as soon as run() is done or throws, before any
        // result is drawn. That is why `run` is declared outside it.
        const WaitCursor cursor;
        run = m_session.run(request);
    }
    if (run.status == ControlledImpactRunStatus::Refused) {
        m_resultStatusLabel->setText(run.validation.message);
        // The old summary would read as the answer to the new request.
        m_resultsView->clear();
        renderResults();
        updateApplyState();
        uiDiag(QStringLiteral("error"), run.validation.code);
        return;
    }
    // A run without a cache key that did not come from the cache is logged as neither hit nor
    // miss.
    if (run.status == ControlledImpactRunStatus::FromCache)
        uiDiag(QStringLiteral("cache_hit"), run.cacheKey.left(24));
    else if (!run.cacheKey.isEmpty())
        uiDiag(QStringLiteral("cache_miss"), run.cacheKey.left(24));
    if (run.status == ControlledImpactRunStatus::Failed) {
        m_resultStatusLabel->setText(tr("Analysis failed."));
        m_resultsView->clear();
        uiDiag(QStringLiteral("exception"), QStringLiteral("error"));
    } else if (m_session.context().hasResult()) {
        // Later refused or failed runs do not take this back: one completed analysis is enough.
        m_analysisCompleted = true;
    }
    // The order matters: both calls write to the status label, and the reason why a change cannot
    // be applied has to replace the general line from renderResults().
    renderResults();
    updateApplyState();
    m_runButton->setFocus();
    // Reached after a failed run as well; the entry then shows whatever result the context holds.
    const ControlledImpactResult &r = m_session.context().result;
    uiDiag(QStringLiteral("analysis_end"), QStringLiteral("before=%1 after=%2 delta=%3 scope=%4")
                                               .arg(QString::number(r.qualityBefore, 'f', 1),
                                                    QString::number(r.qualityAfter, 'f', 1),
                                                    QString::number(r.qualityDelta, 'f', 1),
                                                    attributionScopeId(r.scope)));
}

// Draws from the context alone and never starts an analysis. setPlainText() replaces the whole
// text before the diagnostics are appended, so repeated calls do not pile up output.
void ControlledIngredientImpactDialog::renderResults()
{
    if (!m_session.context().hasResult()) {
        // The placeholder text shows "Run analysis to see results." while the view is empty.
        m_incrementsTable->hide();
        return;
    }
    m_resultsView->setPlainText(summaryText(m_session.context()));

    const DiminishingReturnsSeries &series = m_session.context().series;
    if (m_session.context().request.mode == ControlledImpactMode::DiminishingReturns && series.valid) {
        const int rows = int(series.incrementsG.size());
        m_incrementsTable->setRowCount(rows);
        // The lists of the series may be shorter than its amounts, and at() must not be called
        // beyond the end. A missing value reads as 0: with four amounts and three scores, the
        // fourth row shows "0.0".
        const auto at = [](const QList<double> &list, int i) { return i < list.size() ? list.at(i) : 0.0; };
        for (int i = 0; i < rows; ++i) {
            // The notes column is filled in the last row only, since the class describes the
            // series as a whole and not a single amount.
            const QStringList cells{
                QString::number(series.incrementsG.at(i), 'f', 2) + QStringLiteral(" g/kg"),
                QString::number(at(series.scoreAfter, i), 'f', 1),
                signedDecimal(at(series.gains, i), 1),
                signedDecimal(at(series.marginalGains, i), 1),
                i == rows - 1 ? diminishingClassId(m_session.context().diminishingClass) : QString(),
            };
            for (int c = 0; c < cells.size(); ++c) {
                auto *item = new QTableWidgetItem(cells.at(c));
                // The first four columns hold numbers and are right-aligned so that their digits
                // line up; the notes keep the default alignment.
                if (c < 4)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The table takes ownership of the item and deletes the one it replaces, so
                // drawing again needs no clean-up here.
                m_incrementsTable->setItem(i, c, item);
            }
        }
        // Exactly the rows: no empty band below the last one.
        m_incrementsTable->setFixedHeight(m_incrementsTable->horizontalHeader()->sizeHint().height()
                                          + m_incrementsTable->verticalHeader()->length()
                                          + m_incrementsTable->horizontalScrollBar()->sizeHint().height()
                                          + 2 * m_incrementsTable->frameWidth());
        m_incrementsTable->show();
    } else {
        m_incrementsTable->hide();
    }

    if (m_advancedCheck->isChecked()) {
        QStringList lines;
        // The empty strings become blank lines when the list is joined; the first one sets the
        // diagnostics apart from the summary above.
        lines << QString() << advancedDiagnosticsText(m_session.context()) << QString() << tr("Exact score attribution");
        for (const PerformanceContribution &row : std::as_const(m_session.context().result.attribution)) {
            const AttributionDisplayClass cls = attributionDisplayClass(row);
            // This heading promises exact score shares, so rows that are merely informational are
            // left out of it.
            if (cls == AttributionDisplayClass::Informational)
                continue;
            lines << QStringLiteral("%1  %2  [%3]")
                         .arg(RecipePerformanceBreakdown::stageName(row.category), signedDecimal(row.contribution, 1),
                              attributionDisplayClassText(cls));
        }
        lines << QString() << tr("Informational observation");
        const QString informational = attributionDisplayClassText(AttributionDisplayClass::Informational);
        for (const ScoreStageDelta &d : std::as_const(m_session.context().result.stageDeltas))
            lines << QStringLiteral("%1  %2 → %3 (%4)  [%5]")
                         .arg(d.propertyId, QString::number(d.before, 'f', 3), QString::number(d.after, 'f', 3),
                              signedDecimal(d.delta, 1), informational);
        for (const QString &entry : m_session.context().result.functionalSystemDeltas + m_session.context().result.aminoDeltas)
            lines << entry + QStringLiteral("  [") + informational + QLatin1Char(']');
        for (const QString &entry : std::as_const(m_session.context().result.referenceProfileDeltas)) {
            // These entries are plain texts, so their class is found by looking for the letters
            // "fit" in any case: "Profile fit" counts as derived, an entry without them as
            // informational. Rewording the entries can therefore change their label here.
            const bool fit = entry.contains(QLatin1String("fit"), Qt::CaseInsensitive);
            lines << entry + QStringLiteral("  [")
                         + (fit ? attributionDisplayClassText(AttributionDisplayClass::Derived) : informational)
                         + QLatin1Char(']');
        }
        m_resultsView->appendPlainText(lines.join(QLatin1Char('\n')));
    }
    m_resultStatusLabel->setText(tr("Compared with “%1” as it was when this window opened or was refreshed.")
                                     .arg(m_session.context().baseline.recipeName));
}

void ControlledIngredientImpactDialog::updateApplyState()
{
    // Judged against the session's source recipe and not only by the result, so a result alone
    // does not enable the button.
    const OperationStatus eligible = m_session.context().canApply(m_session.sourceRecipe());
    m_applyButton->setEnabled(eligible.ok);
    // Before the first result the disabled button speaks for itself; the reason is shown only when
    // there is a result the user might want to apply.
    if (!eligible && !eligible.message.isEmpty() && m_session.context().hasResult())
        m_resultStatusLabel->setText(eligible.message);
}

void ControlledIngredientImpactDialog::updateStaleNotice()
{
    // The notice and the refresh button appear and vanish together, as the button is the way to
    // clear the notice.
    const bool stale = m_session.context().baselineIsStale(m_session.sourceRecipe());
    m_staleNotice->setVisible(stale);
    m_refreshBaselineButton->setVisible(stale);
    if (stale) {
        m_staleNotice->setText(tr("The source recipe changed after this analysis was opened."));
        uiDiag(QStringLiteral("stale_baseline"));
    }
}

void ControlledIngredientImpactDialog::onApply()
{
    const QString title = tr("Apply to recipe");
    // The button shows the state of the last updateApplyState() call, so eligibility is asked
    // again at the moment of the click.
    if (const OperationStatus eligible = m_session.context().canApply(m_session.sourceRecipe()); !eligible) {
        PlainMessageBox::warning(this, title, eligible.message);
        uiDiag(QStringLiteral("apply_blocked"), eligible.message);
        return;
    }
    // Built from the request the context holds and not from the controls, so edits made in the
    // form since then are not picked up here. It is also built before the question is asked, so
    // the user never confirms a change that cannot be made.
    const ControlledImpactApplied applied = m_session.context().buildAppliedRecipe(m_session.context().request);
    if (!applied.recipe) {
        PlainMessageBox::warning(this, title, applied.status.message);
        return;
    }
    const std::optional<Recipe> &proposed = applied.recipe;
    const QMessageBox::StandardButton answer = PlainMessageBox::question(
        this, title, tr("Apply this controlled change to the recipe? The recipe will recalculate normally after apply."),
        QMessageBox::Yes | QMessageBox::No);
    // Anything but Yes cancels, including closing the box without a button, which PlainMessageBox
    // reports as Cancel. The dialog stays open with its result.
    if (answer != QMessageBox::Yes) {
        uiDiag(QStringLiteral("apply_cancelled"));
        return;
    }
    uiDiag(QStringLiteral("apply_ok"), QStringLiteral("index=%1").arg(m_recipeIndex));
    // Emitted before accept(), so a directly connected receiver has handled the recipe while the
    // dialog is still open.
    emit applyRequested(m_recipeIndex, *proposed);
    accept();
}

void ControlledIngredientImpactDialog::onCopySummary()
{
    // Takes the summary from the context, not the text on screen, so the advanced diagnostics are
    // not copied even when they are shown.
    QApplication::clipboard()->setText(summaryText(m_session.context()));
    m_resultStatusLabel->setText(tr("Summary copied."));
}

void ControlledIngredientImpactDialog::onExportJson()
{
    exportReport(true);
}

void ControlledIngredientImpactDialog::onExportHtml()
{
    exportReport(false);
}

// Serves both export buttons: true writes JSON, false HTML. Neither path runs an analysis; the
// report is made from the context as it stands.
void ControlledIngredientImpactDialog::exportReport(bool json)
{
    const QString title = tr("Export report");
    const QString format = json ? QStringLiteral("json") : QStringLiteral("html");
    const ManagedExportTarget target = ManagedFileDialogs::getExportFilePath(
        this, title, AppDataPaths::exportsReportsDir(), QStringLiteral("controlled_ingredient_impact"), format);
    // The user backed out of choosing a file, which is no failure and gets no message.
    if (!target.accepted)
        return;
    // Both branches give UTF-8. The report is complete in memory before the writer is called, so
    // the writer deals with bytes and a path only.
    const QByteArray bytes = json ? QJsonDocument(jsonReport(m_session.context(), false)).toJson(QJsonDocument::Indented)
                                  : htmlReport(m_session.context()).toUtf8();
    const OperationStatus written = m_reportWriter(target.path, bytes);
    if (written.ok) {
        uiDiag(QStringLiteral("export_ok"), format);
        m_resultStatusLabel->setText(title + (json ? QStringLiteral(": JSON") : QStringLiteral(": HTML")));
        ManagedFileDialogs::reportExportSuccess(this, title, target.path);
        return;
    }
    // The writer's own message comes first; the general text steps in only when it gave none.
    ManagedFileDialogs::reportExportFailure(this, title, target.path,
                                            written.message.isEmpty() ? tr("Could not write file.") : written.message);
    uiDiag(QStringLiteral("export_fail"), format);
}

void ControlledIngredientImpactDialog::onRefreshBaseline()
{
    // Has to come first, as every call below reads the new baseline.
    m_session.refreshBaseline();
    // Keeps the chosen ids where they still exist, and the source handler it sets off reads the
    // current amount from the new baseline.
    populateIngredientChoices();
    updateStaleNotice();
    updateApplyState();
    m_resultsView->clear();
    // Written last, because updateApplyState() may have put a text of its own into this label.
    m_resultStatusLabel->setText(tr("Now compared with “%1” as it is.").arg(m_session.context().baseline.recipeName));
    uiDiag(QStringLiteral("baseline_refresh"), m_session.context().baseline.recipeIdentity.left(12));
}
