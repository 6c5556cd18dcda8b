/*
 * Sets up round help buttons, supplies their titles, shortens help texts to a few sentences and
 * sizes word-wrapped labels. Button set-up writes the texts and fixed geometry, applies a sheet
 * built from the StyleManager colours, and then ties the button to theme changes, so it may be
 * repeated on one button. Label sizing finds a usable width first and takes the height from a text
 * measurement that is cached between calls. That cache is the one piece of state shared between
 * calls here; the theme flag lives on each button.
 */
#include "ui/explain/ContextualHelp.h"

#include "ui/PlainToolTip.h"
#include "ui/common/theme/StyleManager.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

namespace {
// Gives the free functions below a tr() with the translation context "ContextualHelp", since they
// belong to no QObject class.
struct ContextualHelpText
{
    Q_DECLARE_TR_FUNCTIONS(ContextualHelp)
};
} // namespace

namespace ContextualHelp {

void setContextualHelpContent(QToolButton *button, const QString &title, const QString &body)
{
    configureContextualHelpButton(button, title, body);
}

void configureContextualHelpButton(QToolButton *button, const QString &title, const QString &body)
{
    if (!button || title.trimmed().isEmpty())
        return;
    const QString tooltip = body.trimmed().isEmpty() ? title : body;
    // The style sheet selects on this exact object name, so a rename here without one there leaves
    // the button unstyled.
    button->setObjectName(QStringLiteral("qvnContextualHelpButton"));
    button->setText(QStringLiteral("?"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setProperty("role", QStringLiteral("icon-button"));
    // The sheet's 12px corner radius is half of this size, which is what makes the button a
    // circle; change both together.
    button->setFixedSize(24, 24);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(plainToolTip(tooltip));
    button->setAccessibleName(title);
    button->setAccessibleDescription(tooltip);
    // Setting a sheet polishes the button again even when it is the same; cards set their buttons up on every refresh.
    if (const QString sheet = contextualHelpButtonStyleSheet(); button->styleSheet() != sheet)
        button->setStyleSheet(sheet);
    // The sheet carries the theme's colours; follow a theme switch (connected once per button).
    if (!button->property("qvnFollowsTheme").toBool()) {
        // The flag is kept on the button, so a second set-up adds no second connection. Passing
        // the button as the context object ends the connection when the button is destroyed, so
        // the lambda cannot run on a dead pointer.
        button->setProperty("qvnFollowsTheme", true);
        QObject::connect(StyleManager::instance(), &StyleManager::themeChanged, button,
                         [button] { button->setStyleSheet(contextualHelpButtonStyleSheet()); });
    }
    button->updateGeometry();
}

QString contextualHelpButtonStyleSheet()
{
    // The hover fill is the border colour at 18 % opacity. It has to be written as HexArgb below,
    // because HexRgb would drop the alpha and paint a solid disc.
    QColor hover = StyleManager::borderColor();
    hover.setAlphaF(0.18f);
    return QStringLiteral("QToolButton#qvnContextualHelpButton {  border: 1px solid %1;  border-radius: 12px;  "
                          "background: transparent;  color: %2;  font-size: 11px;  font-weight: 600;  padding: 0;}"
                          "QToolButton#qvnContextualHelpButton:hover {  background: %3;}"
                          "QToolButton#qvnContextualHelpButton:focus {  border: 1px solid %4;}")
        .arg(StyleManager::borderColor().name(QColor::HexRgb), StyleManager::textColor().name(QColor::HexRgb),
             hover.name(QColor::HexArgb), StyleManager::primaryColor().name(QColor::HexRgb));
}

QString whyThisCriticalPointTitle()
{
    // The context and the source text together form the lookup key, so changing either one loses
    // the existing translation and shows the English text.
    return QCoreApplication::translate("RecipeDiagnosis", "Why this critical point?");
}

QString whyTheseResultsTitle()
{
    return ContextualHelpText::tr("Why these results?");
}

QString whyThisSuggestionTitle()
{
    return QCoreApplication::translate("RecipeDiagnosis", "Why this suggestion?");
}

QString firstSentences(const QString &text, int count)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || count <= 0)
        return trimmed;
    // The lookbehind leaves the punctuation with its sentence and the split consumes only the
    // white space. With count 2, "Add 3.5 mg. Stir! Wait." gives "Add 3.5 mg. Stir!".
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList parts;
    for (const QString &part : trimmed.split(sentenceEnd, Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        if (!p.isEmpty())
            parts << p;
    }
    if (parts.isEmpty())
        parts << trimmed;
    return parts.mid(0, count).join(QLatin1Char(' '));
}

int wrappedTextHeight(const QFont &font, int width, const QString &text)
{
    // Laying a text out is the dearest part of a card refresh, and most cards show the same
    // texts at the same width again. Widgets only, so the GUI thread alone reads this.
    static QHash<QString, int> heights;
    // The separators keep neighbouring parts apart: without them, width 12 with text "0 g" and
    // width 120 with text " g" would share one key.
    QString key = font.key();
    key += QLatin1Char('\x1f') + QString::number(width) + QLatin1Char('\x1f') + text;
    if (const auto it = heights.constFind(key); it != heights.cend())
        return *it;
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000),
                                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    const int height = std::max(0, bounds.height());
    constexpr qsizetype kRemembered = 2048;
    // A full cache is emptied as a whole, which bounds its memory; later texts are simply measured
    // again.
    if (heights.size() >= kRemembered)
        heights.clear();
    heights.insert(key, height);
    return height;
}

void adjustWrappedLabelHeight(QLabel *label)
{
    if (!label || !label->wordWrap())
        return;
    // Resetting to 0 releases the height kept from an earlier, longer text, which would otherwise
    // leave a gap.
    if (label->isHidden() || label->text().trimmed().isEmpty()) {
        if (label->minimumHeight() != 0)
            label->setMinimumHeight(0);
        return;
    }
    int width = label->width();
    // Without a width of its own the label borrows its parent's, less the layout margins: a 300
    // pixel inner width with margins of 12 on both sides gives 276. If nothing is left, the old
    // minimum height stays until a later call.
    if (width < 1) {
        QWidget *parent = label->parentWidget();
        if (!parent)
            return;
        width = parent->contentsRect().width();
        if (width < 1)
            width = parent->width();
        if (const QLayout *layout = parent->layout()) {
            const QMargins margins = layout->contentsMargins();
            width -= margins.left() + margins.right();
        }
        if (width < 1)
            return;
    }
    const int height = wrappedTextHeight(label->font(), width, label->text());
    if (label->minimumHeight() != height)
        label->setMinimumHeight(height);
}

} // namespace ContextualHelp
