#pragma once

#include <QList>

// One English text of the shipped knowledge files with its translation context.
struct KnowledgeFileText
{
    const char *context = nullptr;
    const char *sourceText = nullptr;
};

// Every text the relationship, functional-system and synergy files show to users, in file order.
// The list exists so that lupdate extracts the texts; tests hold it equal to the files.
QList<KnowledgeFileText> knowledgeFileTexts();
