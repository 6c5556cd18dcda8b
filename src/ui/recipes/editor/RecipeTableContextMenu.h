#pragma once

#include "advisor/ControlledImpact.h"

#include <QObject>
#include <QPair>
#include <QPoint>
#include <QString>

#include <functional>

class QMenu;
class QTableView;
class QWidget;
struct RecipeVersion;

/**
 * The editor table's context menu of a line: its ingredient's knowledge,
 * then the three impact analyses. Only a line with an ingredient id offers it.
 * Object name "recipesTableContextMenu".
 */
class RecipeTableContextMenu : public QObject
{
    Q_OBJECT

public:
    /** Over `table` (not owned, the parent); `version` gives the version whose lines the rows show. */
    RecipeTableContextMenu(QTableView *table, std::function<const RecipeVersion *()> version);

    /**
     * The table row under `viewportPos` made current, and its line's trimmed
     * ingredient id; -1 / empty when the position is below the rows, there is
     * no version or the line is free text.
     */
    QPair<int, QString> target(const QPoint &viewportPos);
    /** The menu: knowledge, then the three impact analyses (owned by the caller). */
    static QMenu *build(QWidget *parent);
    /** Shows the menu of the line under `viewportPos` and announces what was chosen; nothing off a line. */
    void show(const QPoint &viewportPos);

signals:
    /** "Functional Knowledge" was chosen (the line is the table's current row). */
    void knowledgeChosen();
    /** An impact analysis of `ingredientId` was chosen. */
    void impactChosen(ControlledImpactMode mode, const QString &ingredientId);

private:
    QTableView *m_table = nullptr;
    std::function<const RecipeVersion *()> m_version;
};
