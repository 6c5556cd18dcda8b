#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** One titled section of an ingredient's knowledge: a paragraph or a list. */
struct IngredientKnowledgeSection
{
    QString title;
    /** Each trimmed and non-empty; only a heading section has none. */
    QStringList items;
    /** Shown as bullets when there are two or more items. */
    bool isList = false;
};

/** The knowledge of one ingredient laid out as ordered sections, technical or plain. */
struct IngredientKnowledgePresentation
{
    bool hasContent = false;
    QString ingredientId;
    QList<IngredientKnowledgeSection> sections;

    /** Appends a list of the trimmed, non-blank texts; nothing when none remains. */
    void addListSection(const QString &title, const QStringList &texts);
    /** Appends a paragraph of the trimmed text; nothing when it is empty. */
    void addParagraphSection(const QString &title, const QString &text);
};
