/*
 * Builds the frame, header and column that both hook-bait cards start from, and colours those
 * parts from the current theme. `buildShell` comes first: it creates the parts and returns their
 * pointers in a `Shell`, which the card keeps and hands back to `addRows` and `applyShellTheme`.
 * The object names set while building are read again when theming, because the style sheets select
 * the frame and the badge by name.
 */
#include "ui/recipes/hookbait/HookbaitCardParts.h"

#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/hookbait/HookbaitSetupTexts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace HookbaitCardParts {

QLabel *wrappedLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setMinimumSize(0, 0);
    // Ignored drops the text's own width from the layout's sums, so a long text wraps at the width
    // the card has instead of widening it.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void makeBold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    font.setWeight(QFont::Bold);
    label->setFont(font);
}

QString colorRule(const QColor &color)
{
    // `QColor::name()` gives "#rrggbb" without alpha, so a translucent colour comes out opaque.
    return QStringLiteral("color: %1;").arg(color.name());
}

Shell buildShell(QWidget *owner, const ShellOptions &options)
{
    owner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    owner->setMinimumWidth(0);
    owner->setFocusPolicy(Qt::NoFocus);

    // Passing `owner` installs the layout on it, so `owner` must not have a layout yet.
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, options.topMargin, 0, 0);
    outer->setSpacing(0);

    Shell shell;
    shell.card = new QFrame(owner);
    shell.card->setObjectName(options.cardName);
    shell.card->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(shell.card);

    shell.rows = new QVBoxLayout(shell.card);
    shell.rows->setContentsMargins(options.cardMargin, options.cardMargin, options.cardMargin, options.cardMargin);
    shell.rows->setSpacing(UiScale::spacing());

    // Has no parent until `addLayout` below hands it to the card's column.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(options.headerSpacing);
    shell.title = wrappedLabel(shell.card);
    makeBold(shell.title);
    shell.help = new ContextHelpButton(shell.card);
    shell.help->setTopic(HelpContent::topic(options.helpTopic));
    shell.typeBadge = new QLabel(shell.card);
    shell.typeBadge->setObjectName(options.badgeName);
    shell.typeBadge->setAlignment(Qt::AlignCenter);
    shell.typeBadge->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    shell.typeBadge->setFocusPolicy(Qt::NoFocus);
    // Stretch 1 gives the title the spare width; the help button and badge keep to their own size
    // at the right.
    header->addWidget(shell.title, 1);
    header->addWidget(shell.help);
    header->addWidget(shell.typeBadge);
    shell.rows->addLayout(header);
    return shell;
}

void addRows(const Shell &shell, std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        shell.rows->addWidget(widget);
}

void applyShellTheme(const Shell &shell, std::initializer_list<QLabel *> textLabels, QLabel *note,
                     QLabel *limitations)
{
    // The "#name" selector keeps the border on the frame alone. A rule without it would also reach
    // the labels inside, since style sheets apply to child widgets.
    shell.card->setStyleSheet(QStringLiteral("#%1 {  border: 1px solid %2;  border-radius: 4px;  "
                                             "background: transparent;}")
                                  .arg(shell.card->objectName(), StyleManager::borderColor().name()));
    const QString text = colorRule(StyleManager::textColor());
    shell.title->setStyleSheet(text);
    for (QLabel *label : textLabels)
        label->setStyleSheet(text);
    // `setStyleSheet` replaces the whole sheet, so colour and size have to stand in one string.
    note->setStyleSheet(QStringLiteral("color: %1; font-size: 11px;").arg(StyleManager::textColor().name()));
    limitations->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(StyleManager::primaryColor().name()));
    // The badge's text colour is worked out from the same primary colour that fills it, so the two
    // must change together.
    shell.typeBadge->setStyleSheet(QStringLiteral("#%1 {  color: %2;  background: %3;  border-radius: 3px;  "
                                                  "padding: 1px 6px;  font-weight: 600;}")
                                       .arg(shell.typeBadge->objectName(),
                                            HookbaitSetupTexts::readableTextOn(StyleManager::primaryColor()).name(),
                                            StyleManager::primaryColor().name()));
}

} // namespace HookbaitCardParts
