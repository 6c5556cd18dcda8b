#pragma once

#include "analysis/functional/IngredientKnowledgePresentation.h"

#include <QList>

class QVBoxLayout;
class QWidget;

/**
 * Appends one block per section to `layout`: a frame "ifkSectionBlock", children of
 * `parent`, holding a bold title label (role "nutrition-label") and one label per item
 * (role "nutrition-value"), items of a list of two or more shown as "• item". All
 * labels show plain text, so knowledge texts can never be read as markup.
 */
void buildKnowledgeSectionBlocks(QVBoxLayout *layout, QWidget *parent, const QList<IngredientKnowledgeSection> &sections);
