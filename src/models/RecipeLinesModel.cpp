#include "models/RecipeLinesModel.h"

#include "analysis/catalogprep/RowDisplayNames.h"
#include "core/DisplayNumber.h"
#include "core/Recipe.h"
#include "models/PlainToolTipText.h"
#include "models/RecipeAmountText.h"
#include "models/RecipeDisplaySupport.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/inventory/RecipeCalculationStamps.h"

#include <QLocale>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

/**
 * The effect colour on `base`. The colours are chosen for a light table; on a
 * dark one the dark green and red fall to a contrast of about 3:1, so they are
 * lightened there (same hue, at least 4.5:1 on the dark themes).
 */
QColor colourOn(const MetricExplanation::EffectRgb &rgb, const QColor &base)
{
    const QColor colour(rgb.red, rgb.green, rgb.blue);
    return base.isValid() && base.lightness() < 128 ? colour.lighter(150) : colour;
}

/**
 * The cell's tip, led by the shown text when the tip does not already hold it:
 * a narrow column elides that text, and the tip is where it reads whole.
 */
QString tipHoldingText(const QString &shown, const QString &tip)
{
    const bool rich = Qt::mightBeRichText(tip);
    const QString plain = rich ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    if (shown.isEmpty() || plain.contains(shown))
        return tip;
    if (rich)
        return QStringLiteral("<p><b>%1</b></p>").arg(shown.toHtmlEscaped()) + tip;
    return shown + QStringLiteral("\n\n") + tip;
}

} // namespace

RecipeLinesModel::RecipeLinesModel(RecipeWorkbench *workbench, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workbench(workbench)
{
    setObjectName(QStringLiteral("recipeLinesModel"));
    m_shownAddress = m_workbench->selection().versionAddress();
    m_rowKeys = keysOf(m_workbench->selection().version());
}

QStringList RecipeLinesModel::keysOf(const RecipeVersion *version)
{
    QStringList keys;
    if (!version)
        return keys;
    keys.reserve(version->items.size());
    for (const RecipeLine &line : version->items)
        keys.append(line.ingredientId.trimmed());
    return keys;
}

const RecipeLine *RecipeLinesModel::lineAt(int row) const
{
    const RecipeVersion *version = m_workbench->selection().version();
    // Rows the views were not told about yet are not read: they come with the next follow-up.
    if (!version || row < 0 || row >= m_rowKeys.size())
        return nullptr;
    // While a row's coming or going is being announced the version has already changed: the
    // views still count the rows as they were, so a row after it is read one line further on.
    int line = row;
    if (m_movedRow >= 0 && row >= m_movedRow) {
        if (m_movedBy < 0 && row == m_movedRow)
            return nullptr;
        line = row + m_movedBy;
    }
    if (line >= version->items.size())
        return nullptr;
    return &version->items.at(line);
}

int RecipeLinesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rowKeys.size());
}

int RecipeLinesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RecipeLinesModel::nameText(const RecipeLine &line) const
{
    // The one naming of a line, which the Insights cards use too.
    return RowDisplayNames::lineShownName(line, m_workbench->inventoryRows(), m_workbench->displayLanguage());
}

QString RecipeLinesModel::amountText(const RecipeLine &line) const
{
    if (m_percentMode) {
        const double value = RecipeAmountEntry::percentOfKilogram(line);
        return QLocale().toString(value, 'f', RecipeAmountEntry::amountDecimals(value)) + QStringLiteral(" %");
    }
    const double value = line.gramsPerKg * m_workbench->batchScaleFactor();
    // Flavours are poured like liquids, so only dry lines are weighed.
    return QStringLiteral("%1 %2").arg(displayNumber(value, RecipeAmountEntry::amountDecimals(value)),
                                       recipeLineUnit(line.type));
}

QVariant RecipeLinesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const RecipeLine *line = lineAt(index.row());
    if (!line)
        return {};
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            // A narrow column elides the name; its tip holds it whole, shown as written.
            const QString text = nameText(*line);
            return role == Qt::DisplayRole ? QVariant(text) : QVariant(plainToolTipText(text));
        }
        if (role == IngredientKeyRole)
            // The key the views were told of: a caller that reads the current row before a
            // follow-up finds the line it saw, even when lines went away since.
            return m_rowKeys.at(index.row());
        return {};
    case AmountColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return amountText(*line);
        // Numbers line up on their last digit: 5.0 g under 145.0 g.
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ToolTipRole && index.row() == m_refusedRow)
            return plainToolTipText(m_refusedTip);
        return {};
    case UsageColumn:
        return usageData(*line, role);
    case EffectColumn:
        return effectData(*line, role);
    default:
        return {};
    }
}

QVariant RecipeLinesModel::usageData(const RecipeLine &line, int role) const
{
    // Numbers line up on their last digit.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole
        && role != Qt::AccessibleTextRole && role != Qt::AccessibleDescriptionRole)
        return {};
    // The catalog lookups of the shown lines are prepared once per reading, not once per cell.
    const auto catalogScope = m_workbench->catalogLookupScope();
    const InventoryIngredientRow *resolved = m_workbench->inventoryRowForLine(line);
    const QString text = RecipeDisplaySupport::usageRangeTextForLine(line, resolved, m_workbench->catalog());
    if (role == Qt::DisplayRole)
        return text;
    // An amount far outside the range is most likely a slip of a unit or a decimal place: its
    // range takes the warning colour, and the tip and a screen reader say why. The text keeps
    // its width, so the columns stay where they are while the user types.
    const bool far = RecipeDisplaySupport::lineFarOutsideUsageRange(line, resolved, m_workbench->catalog());
    if (!far)
        return role == Qt::ToolTipRole ? QVariant(plainToolTipText(text)) : QVariant();
    const QString why =
        tr("%1 is far outside this ingredient's usage range (%2 % of the dry mix).").arg(amountText(line), text);
    switch (role) {
    case Qt::ForegroundRole:
        return m_warningColour.isValid() ? QVariant(m_warningColour) : QVariant();
    case Qt::ToolTipRole:
        return plainToolTipText(why);
    case Qt::AccessibleTextRole:
        return QStringLiteral("\u26a0 ") + text;
    default:
        return why;
    }
}

void RecipeLinesModel::setWarningColour(const QColor &colour)
{
    if (colour == m_warningColour)
        return;
    m_warningColour = colour;
    if (!m_rowKeys.isEmpty())
        emit dataChanged(index(0, UsageColumn), index(int(m_rowKeys.size()) - 1, UsageColumn), {Qt::ForegroundRole});
}

QVariant RecipeLinesModel::effectData(const RecipeLine &line, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole && role != CompactTextRole)
        return {};
    const IngredientEffectCell cell = MetricExplanation::cellForLine(m_effects, line);
    if (role == CompactTextRole) {
        const QString compact = MetricExplanation::cellCompactText(cell);
        return compact.isEmpty() ? QVariant() : QVariant(compact);
    }
    const QString text = MetricExplanation::cellDisplayText(cell);
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::ForegroundRole)
        return colourOn(MetricExplanation::cellColour(cell), m_effectBase);
    // Written when a view asks for it: reading the rich tip back as plain text costs more than
    // the rest of the column, and almost no tip is ever shown.
    const QString tip = MetricExplanation::cellToolTip(cell);
    return tipHoldingText(text, tip.isEmpty() ? tr("No direct contribution to the selected metric can be "
                                                   "attributed to this ingredient from the current "
                                                   "analysis ledgers.")
                                              : tip);
}

QVariant RecipeLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Over right-aligned numbers.
    if (role == Qt::TextAlignmentRole && (section == AmountColumn || section == UsageColumn))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && section == EffectColumn)
        // A narrow table elides the title; its tool tip holds it.
        return plainToolTipText(m_effectTitle);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Ingredient");
    case AmountColumn:
        // The percent column's one base, named: every line is a percent of the kilogram of dry mix.
        return m_percentMode ? tr("Amount (% of 1 kg dry mix)") : tr("Amount");
    case UsageColumn:
        return tr("Usage %");
    case EffectColumn:
        return m_effectTitle;
    default:
        return {};
    }
}

Qt::ItemFlags RecipeLinesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    // The Amount cell stays editable on a read-only version: the view's edit triggers close it,
    // and an amount typed while the version was locked elsewhere is refused with its reason.
    if (index.column() == AmountColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool RecipeLinesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() != AmountColumn
        || !index.isValid() || index.model() != this)
        return false;
    const RecipeLine *line = lineAt(index.row());
    if (!line)
        return false;
    RecipeAmountRefusal refusal;
    refusal.row = index.row();
    refusal.typed = value.toString().trimmed();
    refusal.dryLine = line->type == RecipeLineType::Dry;
    const auto refuse = [&](RecipeAmountRefusal::Kind kind) {
        refusal.kind = kind;
        emit amountRefused(refusal);
        return false;
    };

    // The language the table writes its amounts in (`displayNumber`), so a shown amount typed back reads as itself.
    const NumberReading read = readRecipeAmountText(value.toString(), QLocale());
    if (read.status == NumberReading::Status::Ambiguous) {
        refusal.decimalReading = read.decimalReading;
        refusal.groupedReading = read.groupedReading;
        return refuse(RecipeAmountRefusal::Kind::Ambiguous);
    }
    if (!read.ok())
        return refuse(RecipeAmountRefusal::Kind::NotANumber);

    // The edit's stamps, batch totals and base-mix figure look every line up in the catalog.
    const auto catalogScope = m_workbench->catalogLookupScope();
    const TypedAmount amount = m_workbench->typeAmount(index.row(), read.value, m_percentMode);
    if (!amount.entry.accepted) {
        switch (amount.entry.refusal) {
        case RecipeAmountEntry::Refusal::Negative:
            return refuse(RecipeAmountRefusal::Kind::Negative);
        case RecipeAmountEntry::Refusal::NotFinite:
            return refuse(RecipeAmountRefusal::Kind::NotANumber);
        case RecipeAmountEntry::Refusal::AboveLineMaximum:
            refusal.typedPerKg = amount.entry.typedPerKg;
            refusal.maximumPerKg = amount.entry.maximumPerKg;
            return refuse(RecipeAmountRefusal::Kind::AboveLineMaximum);
        case RecipeAmountEntry::Refusal::None:
            break;
        }
        refusal.status = amount.status;
        return refuse(RecipeAmountRefusal::Kind::EditRefused);
    }
    if (!amount.stored()) {
        refusal.status = amount.status;
        return refuse(RecipeAmountRefusal::Kind::EditRefused);
    }
    if (amount.entry.capped)
        emit amountCapped(index.row(), amount.entry.allowedPercent);
    showLineChanged(index.row());
    return true;
}

void RecipeLinesModel::setPercentMode(bool percentMode)
{
    if (m_percentMode == percentMode)
        return;
    m_percentMode = percentMode;
    emit headerDataChanged(Qt::Horizontal, AmountColumn, AmountColumn);
    if (!m_rowKeys.isEmpty())
        emit dataChanged(index(0, AmountColumn), index(int(m_rowKeys.size()) - 1, AmountColumn),
                         {Qt::DisplayRole, Qt::EditRole});
}

void RecipeLinesModel::setEffects(const IngredientEffectMap &effects, const QString &title, const QColor &base)
{
    const bool titleChanged = title != m_effectTitle;
    m_effects = effects;
    m_effectTitle = title;
    m_effectBase = base;
    if (titleChanged)
        emit headerDataChanged(Qt::Horizontal, EffectColumn, EffectColumn);
    if (!m_rowKeys.isEmpty())
        emit dataChanged(index(0, EffectColumn), index(int(m_rowKeys.size()) - 1, EffectColumn),
                         {Qt::DisplayRole, Qt::ToolTipRole, Qt::ForegroundRole});
}

void RecipeLinesModel::showTitles(const QString &effectTitle)
{
    m_effectTitle = effectTitle;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void RecipeLinesModel::showRefusalTip(int row, const QString &tip)
{
    if (row < 0 || row >= m_rowKeys.size())
        return;
    const int former = m_refusedRow;
    m_refusedRow = row;
    m_refusedTip = tip;
    if (former >= 0 && former != row && former < m_rowKeys.size())
        emit dataChanged(index(former, AmountColumn), index(former, AmountColumn), {Qt::ToolTipRole});
    emit dataChanged(index(row, AmountColumn), index(row, AmountColumn), {Qt::ToolTipRole});
}

void RecipeLinesModel::showLineChanged(int row)
{
    // A refusal's tip lasts until the table next changes, as a redrawn cell lost it.
    m_refusedRow = -1;
    m_refusedTip.clear();
    if (row < 0 || row >= m_rowKeys.size())
        return;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void RecipeLinesModel::followShownVersion()
{
    m_refusedRow = -1;
    m_refusedTip.clear();
    const RecipeVersionAddress address = m_workbench->selection().versionAddress();
    const QStringList keys = keysOf(m_workbench->selection().version());
    if (address != m_shownAddress) {
        beginResetModel();
        m_shownAddress = address;
        m_rowKeys = keys;
        endResetModel();
        return;
    }
    const qsizetype before = m_rowKeys.size();
    // The first row whose key differs: where a single added or removed line sits.
    qsizetype first = 0;
    while (first < before && first < keys.size() && m_rowKeys.at(first) == keys.at(first))
        ++first;
    if (keys.size() == before + 1 && m_rowKeys.mid(first) == keys.mid(first + 1)) {
        m_movedRow = int(first);
        m_movedBy = 1;
        beginInsertRows(QModelIndex(), int(first), int(first));
        m_movedRow = -1;
        m_rowKeys = keys;
        endInsertRows();
    } else if (keys.size() + 1 == before && m_rowKeys.mid(first + 1) == keys.mid(first)) {
        m_movedRow = int(first);
        m_movedBy = -1;
        beginRemoveRows(QModelIndex(), int(first), int(first));
        m_movedRow = -1;
        m_rowKeys = keys;
        endRemoveRows();
    } else if (keys.size() > before) {
        // Several lines came at once (an improvement, lines set whole): the rows past the old
        // end are new, and every row's texts follow below.
        beginInsertRows(QModelIndex(), int(before), int(keys.size()) - 1);
        m_rowKeys = keys;
        endInsertRows();
    } else if (keys.size() < before) {
        beginRemoveRows(QModelIndex(), int(keys.size()), int(before) - 1);
        m_rowKeys = keys;
        endRemoveRows();
    } else {
        // The same rows, some of them perhaps another ingredient now (a replacement).
        m_rowKeys = keys;
    }
    if (!m_rowKeys.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rowKeys.size()) - 1, ColumnCount - 1));
}
