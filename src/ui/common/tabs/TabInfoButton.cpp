/*
 * Sets up tool buttons owned by the caller and leaves a null one alone. Styling and tinting are
 * separate calls, so a new colour needs just `setInfoIcon`.
 */
#include "TabInfoButton.h"

#include "ui/PlainToolTip.h"
#include "ui/common/theme/TintedIcon.h"

#include <QStyle>
#include <QToolButton>

void setInfoIcon(QToolButton *button, const QColor &colour)
{
    if (!button)
        return;
    button->setIcon(tintedIcon(QStringLiteral(":/icons/info.svg"), colour, QSize(16, 16)));
    button->setIconSize(QSize(16, 16));
}

void styleTabInfoButton(QToolButton *button, const QString &objectName,
                        const QString &accessibleName, const QString &toolTip)
{
    if (!button)
        return;
    button->setObjectName(objectName);
    button->setProperty("role", QStringLiteral("tab-info"));
    // Rules that select on a property are matched when the style polishes the widget, so a role
    // set afterwards needs this round to show.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->setText(QString());
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFixedSize(28, 28);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(plainToolTip(toolTip));
    button->setAccessibleName(accessibleName);
    // Without a name, the description falls back to the tooltip as passed in.
    button->setAccessibleDescription(accessibleName.isEmpty() ? toolTip : accessibleName);
}
