#pragma once

#include "core/RecipeFamily.h"

#include <QComboBox>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>

/** What journeys read back about recipes: a family by name, the score an optimization preview promises. */
namespace JourneyRecipes {

/** The family named `name` in `families`; null without one. */
inline const RecipeFamily *familyNamed(const QList<RecipeFamily> &families, const QString &name)
{
    for (const RecipeFamily &family : families) {
        if (family.familyName == name)
            return &family;
    }
    return nullptr;
}

/** The recipe list of the recipes tab: the table with one row per family; null while none shows. */
inline QTableWidget *recipeListOf(QWidget *recipes, qsizetype families)
{
    for (QTableWidget *table : recipes->findChildren<QTableWidget *>()) {
        if (table->isVisible() && table->columnCount() == 1 && table->rowCount() == families)
            return table;
    }
    return nullptr;
}

/** The "before → after" of the goal column's Recipe Quality Score line, as the preview words it; false without one. */
inline bool predictedQuality(const QString &goalText, double *before, double *after)
{
    static const QRegularExpression line(QStringLiteral("Recipe Quality Score\\n([0-9.]+) \\x{2192} ([0-9.]+)"));
    const QRegularExpressionMatch match = line.match(goalText);
    if (!match.hasMatch())
        return false;
    *before = match.captured(1).toDouble();
    *after = match.captured(2).toDouble();
    return true;
}

/**
 * Chooses the entry `text` of `box` from the keyboard, as a user picks a goal (the
 * tabs react to a choice, not to a set index); false when the box has no such entry.
 */
inline bool chooseByKeyboard(QComboBox *box, const QString &text)
{
    const int wanted = box->findText(text);
    if (wanted < 0)
        return false;
    box->setFocus();
    for (int step = 0; step < box->count() && box->currentIndex() != wanted; ++step)
        QTest::keyClick(box, box->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    return box->currentIndex() == wanted;
}

/** Chooses the first entry of `box` whose text contains `text`, from the keyboard; false without one. */
inline bool chooseContaining(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchContains);
    return index >= 0 && chooseByKeyboard(box, box->itemText(index));
}

/** The rows of the comparison's insight delta as the user reads them: each row's cells, tags taken off. */
inline QList<QStringList> compareDeltaRows(const QString &html)
{
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << QTextDocumentFragment::fromHtml(c.next().captured(1)).toPlainText().trimmed();
        rows << cells;
    }
    return rows;
}

} // namespace JourneyRecipes
