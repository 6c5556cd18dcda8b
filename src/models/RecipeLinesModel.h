#pragma once

#include "platform/OperationStatus.h"
#include "presentation/metricexplanations/MetricExplanationRecords.h"
#include "workbench/recipes/editor/RecipeAmountEntry.h"
#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

class RecipeWorkbench;
struct RecipeLine;

/**
 * Why an amount typed into a line's Amount cell was not stored, for the view
 * to say so (a toast and the refused cell's tip): the model reads and judges,
 * the widget words it. Nothing was stored for a refusal.
 */
struct RecipeAmountRefusal
{
    enum class Kind {
        /** The text is no number ("abc", "NaN"). */
        NotANumber,
        /** The text reads two ways ("1,250" in English): `decimalReading` or `groupedReading`. */
        Ambiguous,
        /** The number is below zero. */
        Negative,
        /** It comes to `typedPerKg`, above the `maximumPerKg` a line of its kind holds. */
        AboveLineMaximum,
        /** The workbench refused the figure (a locked version, a line gone): `status` says why. */
        EditRefused,
    };

    Kind kind = Kind::NotANumber;
    /** The line's row. */
    int row = -1;
    /** What was typed, trimmed. */
    QString typed;
    /** The refused line is a dry line (grams), not a liquid or flavour (millilitres). */
    bool dryLine = true;
    double decimalReading = 0.0;
    double groupedReading = 0.0;
    /** What the figure came to and what the line holds at most, per kilogram of dry mix. */
    double typedPerKg = 0.0;
    double maximumPerKg = 0.0;
    /** The editor's answer with `EditRefused`; its message is the reason (empty when it gave none). */
    OperationStatus status;
};

/**
 * The lines of the version the recipe workbench shows, as a table: name,
 * amount, usage range and the effect on the metric the effect column explains.
 *
 * The model keeps no copy of the lines: every `data()` reads the workbench's
 * shown version (`RecipeWorkbench::selection().version()`) and its display
 * inputs (catalog, inventory rows, language, batch scale). It keeps only what
 * a model must announce: the address of the version it shows and the key of
 * each row it has told its views about, so that a follow-up can say "one row
 * came", "one row went" or "another version" instead of resetting.
 *
 * An amount typed into the Amount cell (`setData`) is read by the one number
 * reader (`readRecipeAmountText`, the interface language's convention, units
 * such as "0.5 kg") and handed to `RecipeWorkbench::typeAmount`. A refusal
 * returns false and is told by `amountRefused`; nothing is stored.
 *
 * The refresh entries are `followShownVersion` (after any change of the shown
 * version or of the pick) and `showLineChanged` (one row's amount changed).
 * The workbench (not owned) outlives the model.
 */
class RecipeLinesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn = 0, AmountColumn = 1, UsageColumn = 2, EffectColumn = 3, ColumnCount = 4 };
    /**
     * Column 0 holds the line's trimmed ingredient id as the views were last told of it, so a
     * view finds the selected ingredient again after lines came or went.
     */
    static constexpr int IngredientKeyRole = Qt::UserRole + 1;
    /**
     * The effect column's short form of a cell, shown where its text does not fit whole
     * (`MetricExplanation::cellCompactText`); invalid for a cell without one.
     */
    static constexpr int CompactTextRole = Qt::UserRole + 2;

    explicit RecipeLinesModel(RecipeWorkbench *workbench, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /**
     * Types `value` (a text) into the Amount cell of `index`'s line: true when the workbench
     * stored it (the row's `dataChanged` follows), false for any other cell or role and for a
     * refusal, which `amountRefused` tells.
     */
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    /** The amount cells show percents of the kilogram of dry mix (true) or amounts of the batch. */
    void setPercentMode(bool percentMode);
    bool percentMode() const { return m_percentMode; }
    /**
     * The effect column's cells: `effects` per ingredient key, under the header `title`,
     * coloured for a table drawn on `base` (a dark base lightens the colours).
     */
    void setEffects(const IngredientEffectMap &effects, const QString &title, const QColor &base);
    /** The colour of a usage range whose line is far outside it (the theme's warning colour). */
    void setWarningColour(const QColor &colour);

    /**
     * The headers are written again (the interface language changed), the effect column's
     * under `effectTitle`.
     */
    void showTitles(const QString &effectTitle);
    /**
     * The refused amount of `row` is explained by `tip` (a plain text) in its cell's tool tip,
     * until the table's next change: the view words the refusal `amountRefused` told.
     */
    void showRefusalTip(int row, const QString &tip);

    /** The name column's text of `line`: its display name in the workbench's language. */
    QString nameText(const RecipeLine &line) const;
    /** The Amount cell's text of `line`: "12.5 g" of the batch, or "1.25 %" in percent mode. */
    QString amountText(const RecipeLine &line) const;

public slots:
    /**
     * Follows the workbench's shown version: another version (or none) resets the model;
     * one line more or less inserts or removes that row; otherwise every row's texts
     * are announced as changed (the batch weight, the catalog or the language moved).
     */
    void followShownVersion();
    /** The amount of line `row` changed (and nothing else of the version): its row is announced. */
    void showLineChanged(int row);

signals:
    /** An amount typed into a cell was refused; the cell still shows the stored amount. */
    void amountRefused(const RecipeAmountRefusal &refusal);
    /** A typed percent was held to `allowedPercent` so the Base Mix stays at 100 %; it was stored so. */
    void amountCapped(int row, double allowedPercent);

private:
    const RecipeLine *lineAt(int row) const;
    QVariant usageData(const RecipeLine &line, int role) const;
    QVariant effectData(const RecipeLine &line, int role) const;
    static QStringList keysOf(const RecipeVersion *version);

    RecipeWorkbench *m_workbench = nullptr;
    bool m_percentMode = false;
    /** The version the views were told about, and each of its rows' ingredient key. */
    RecipeVersionAddress m_shownAddress;
    QStringList m_rowKeys;
    /**
     * While one row's insertion (`m_movedBy` 1) or removal (-1) at `m_movedRow` is announced,
     * the views' rows from there on sit `m_movedBy` lines further in the changed version.
     */
    int m_movedRow = -1;
    int m_movedBy = 0;
    /** The row whose last typed amount was refused and the tip saying why; the row's next change drops it. */
    int m_refusedRow = -1;
    QString m_refusedTip;
    IngredientEffectMap m_effects;
    QString m_effectTitle;
    QColor m_effectBase;
    QColor m_warningColour;
};

Q_DECLARE_METATYPE(RecipeAmountRefusal)
