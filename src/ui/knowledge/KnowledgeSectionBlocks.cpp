/*
 * Turns a list of knowledge sections into one frame each, holding a bold title and a label per
 * item, and appends the frames to the given layout.
 */
#include "ui/knowledge/KnowledgeSectionBlocks.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

// Adds to what the layout already holds, so a caller that wants a replacement must empty it first.
// A null layout makes the call do nothing.
void buildKnowledgeSectionBlocks(QVBoxLayout *layout, QWidget *parent, const QList<IngredientKnowledgeSection> &sections)
{
    if (!layout)
        return;
    for (const IngredientKnowledgeSection &section : sections) {
        auto *block = new QFrame(parent);
        block->setObjectName(QStringLiteral("ifkSectionBlock"));
        block->setFrameShape(QFrame::NoFrame);
        block->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The labels are children of the block, so deleting the block removes the whole section.
        auto *blockLayout = new QVBoxLayout(block);
        blockLayout->setContentsMargins(0, 0, 0, 8);
        blockLayout->setSpacing(6);

        auto *title = new QLabel(section.title, block);
        // QLabel otherwise guesses the format; fixed to plain text, markup characters appear as
        // written.
        title->setTextFormat(Qt::PlainText);
        QFont font = title->font();
        font.setWeight(QFont::Bold);
        title->setFont(font);
        title->setWordWrap(true);
        title->setProperty("role", QStringLiteral("nutrition-label"));
        blockLayout->addWidget(title);

        // Bullets need a list of at least two items: a list of one is shown as bare text, a list
        // of three gets three bullets. A section with no items still shows its title.
        const bool bullets = section.isList && section.items.size() >= 2;
        for (const QString &item : section.items) {
            auto *label = new QLabel(bullets ? QStringLiteral("\u2022 %1").arg(item) : item, block);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->setMinimumWidth(0);
            label->setProperty("role", QStringLiteral("nutrition-value"));
            blockLayout->addWidget(label);
        }
        layout->addWidget(block);
    }
}
