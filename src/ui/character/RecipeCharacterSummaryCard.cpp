/*
 * Fills a fixed set of labels and buttons from one stored description. The constructor builds all
 * widgets and connections once; after that only texts, tooltips, visibility and enabled states
 * change. refresh() is the one path from the stored description to the lines and the two link
 * buttons, and the constructor, setDescription and a language change all end in it. The title and
 * the help topic lie outside that path, so they are set in the constructor and again in
 * changeEvent. Clicks leave the card as signals; it opens nothing itself.
 */
#include "ui/character/RecipeCharacterSummaryCard.h"

#include "analysis/character/RecipeCharacterTexts.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/PlainToolTip.h"
#include "ui/common/theme/UiScale.h"
#include "ui/common/WrappedLabel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The constructor and changeEvent both look the topic up by this key, so the help stays on the
// same subject after a language change.
const QString kHelpKey = QStringLiteral("recipe_character");

// Ingredient and recipe names reach these lines from user data and imports,
// so they are never read as rich text.
QLabel *makeLine(QWidget *parent, const QString &objectName = QString())
{
    auto *label = new WrappedLabel(parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(0);
    // Ignored drops the label's own width hint, so a long ingredient name wraps within the card
    // instead of forcing it wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Makes a button that looks like a link. It gets no text here, because refresh() sets the text
// together with the enabled state.
QPushButton *makeLinkButton(QWidget *parent, const QString &objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Blank text hides the label, so the box layout closes up and leaves no gap. The text is trimmed
// only for this test: " " hides the line, while " a" is shown with its space.
void showLine(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.trimmed().isEmpty());
}

// Joins a level's title and value, for example "Clarity" and "High" to "Clarity: High". The title
// alone decides: without one the result is empty, and showLine then hides the line.
QString levelLine(const QString &title, const QString &label)
{
    return title.isEmpty() ? QString() : title + QStringLiteral(": ") + label;
}

void setHelpTip(QLabel *label, const QString &help)
{
    if (!help.isEmpty())
        label->setToolTip(plainToolTip(help));
}

} // namespace

RecipeCharacterSummaryCard::RecipeCharacterSummaryCard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recipesRecipeCharacterSummary"));
    // Minimum makes the size hint the least height, so a crowded layout cannot squeeze the card
    // below its lines, though it may stretch it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("recipeCharacterSummaryCard"));
    m_frame->setProperty("card", true);
    m_frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    outer->addWidget(m_frame);

    auto *box = new QVBoxLayout(m_frame);
    const int margin = UiScale::contentMargin();
    const int spacing = UiScale::spacing();
    box->setContentsMargins(margin, spacing, margin, spacing);
    // Lines sit closer together than the card's padding, but never under 4 pixels: a spacing of 12
    // gives 6, while a spacing of 6 gives 3 and is raised to 4.
    box->setSpacing(std::max(4, spacing / 2));

    auto *titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(m_frame);
    m_title->setObjectName(QStringLiteral("recipeCharacterSummaryTitle"));
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::Bold);
    m_title->setFont(titleFont);
    m_help = new ContextHelpButton(m_frame);
    m_help->setObjectName(QStringLiteral("recipeCharacterSummaryHelp"));
    m_help->setTopic(HelpContent::topic(kHelpKey));
    // setTopic names the button after its topic; the card's name is the one hosts and style sheets use.
    m_help->setObjectName(QStringLiteral("recipeCharacterSummaryHelp"));
    // The stretch of 1 gives the title all spare width and so keeps the help button at the right
    // edge.
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_help, 0, Qt::AlignRight | Qt::AlignVCenter);
    box->addLayout(titleRow);

    m_headline = makeLine(m_frame, QStringLiteral("recipeCharacterHeadline"));
    QFont headlineFont = m_headline->font();
    headlineFont.setPointSizeF(headlineFont.pointSizeF() + 1.0);
    headlineFont.setWeight(QFont::Bold);
    m_headline->setFont(headlineFont);
    m_explanation = makeLine(m_frame, QStringLiteral("recipeCharacterExplanation"));
    m_supporting = makeLine(m_frame);
    m_accent = makeLine(m_frame);
    m_functional = makeLine(m_frame);
    m_clarity = makeLine(m_frame);
    m_complexity = makeLine(m_frame);
    m_confidence = makeLine(m_frame);
    m_limitation = makeLine(m_frame, QStringLiteral("recipeCharacterLimitation"));
    m_versionChange = makeLine(m_frame, QStringLiteral("recipeCharacterVersionChangeLine"));
    // The order of this list is the order on the card from top to bottom. Hidden lines keep their
    // place in it, so a line that comes back appears where it belongs.
    for (QLabel *line : {m_headline, m_explanation, m_supporting, m_accent, m_functional, m_clarity, m_complexity,
                         m_confidence, m_limitation, m_versionChange})
        box->addWidget(line, 0);

    m_changeButton = makeLinkButton(m_frame, QStringLiteral("recipeCharacterViewChangeButton"));
    m_detailsButton = makeLinkButton(m_frame, QStringLiteral("recipeCharacterViewDetailsButton"));
    box->addWidget(m_changeButton, 0, Qt::AlignLeft);
    box->addWidget(m_detailsButton, 0, Qt::AlignLeft);

    // The clicks are wired signal to signal, so the owner decides what a change view or details
    // view is.
    connect(m_changeButton, &QPushButton::clicked, this, &RecipeCharacterSummaryCard::viewCharacterChangeRequested);
    connect(m_detailsButton, &QPushButton::clicked, this,
            &RecipeCharacterSummaryCard::viewCharacterDetailsRequested);
    connect(m_help, &ContextHelpButton::relatedActionClicked, this,
            &RecipeCharacterSummaryCard::helpRelatedActionRequested);

    m_title->setText(RecipeCharacter::title());
    // Until the owner hands in a description, the card shows a placeholder headline. It has to be
    // marked valid, since refresh() hides the whole card otherwise.
    m_description.valid = true;
    m_description.headline = RecipeCharacter::noRecipeText();
    refresh();
}

RecipeCharacterSummaryCard::~RecipeCharacterSummaryCard() = default;

void RecipeCharacterSummaryCard::setDescription(const RecipeCharacterDescription &description)
{
    // refresh() reads only the member, so the copy has to be stored first.
    m_description = description;
    refresh();
}

void RecipeCharacterSummaryCard::refresh()
{
    const RecipeCharacterDescription &d = m_description;
    // Acts on the whole card. The lines below are filled even when it is hidden, so no text of an
    // earlier description stays behind in them.
    setVisible(d.valid);

    showLine(m_headline, d.headline);
    showLine(m_explanation, d.situation);
    showLine(m_supporting, d.supportingLine);
    showLine(m_accent, d.accentLine);
    showLine(m_functional, d.functionalLine);
    showLine(m_clarity, levelLine(d.clarityTitle, d.clarityLabel));
    showLine(m_complexity, levelLine(d.complexityTitle, d.complexityLabel));
    showLine(m_confidence, levelLine(d.confidenceTitle, d.confidenceLabel));
    showLine(m_limitation, d.primaryIssue);
    showLine(m_versionChange, d.versionChangeText);

    setHelpTip(m_clarity, d.clarityHelp);
    setHelpTip(m_complexity, d.complexityHelp);
    setHelpTip(m_confidence, d.confidenceHelp);

    // The description's wording wins; the general text steps in only when it is empty, so the
    // button never shows without a label.
    m_changeButton->setText(d.viewChangeText.isEmpty() ? RecipeCharacter::viewChangeText() : d.viewChangeText);
    // Needs both flags: a version change that exists but cannot be opened gives no button here.
    // The details button differs, as it stays visible while disabled.
    m_changeButton->setVisible(d.hasVersionChange && d.versionChangeAvailable);
    m_changeButton->setEnabled(d.versionChangeAvailable);

    m_detailsButton->setText(d.viewDetailsText.isEmpty() ? RecipeCharacter::viewDetailsText() : d.viewDetailsText);
    m_detailsButton->setEnabled(d.detailsAvailable);
    // Explains a disabled button with the status text. With a recipe but no details, the button is
    // shown greyed out with that reason; once details are available, an empty text replaces it.
    m_detailsButton->setToolTip(plainToolTip(d.detailsAvailable ? QString() : d.statusText));
    m_detailsButton->setVisible(d.hasRecipe);

    setAccessibleName(RecipeCharacter::title());
    setAccessibleDescription(d.accessibleSummary);
}

// Renews the texts the card fetches itself. The queued rename has the card as its context object,
// so Qt drops the call if the card is destroyed first.
void RecipeCharacterSummaryCard::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_title->setText(RecipeCharacter::title());
    m_help->setTopic(HelpContent::topic(kHelpKey));
    // The button renames itself after its topic when it gets the same event,
    // which reaches it after this one; the card's name is restored once it has.
    QMetaObject::invokeMethod(
        this, [this] { m_help->setObjectName(QStringLiteral("recipeCharacterSummaryHelp")); }, Qt::QueuedConnection);
    // Renews the accessible name and the fallback button labels. The lines repeat the stored
    // description, so they change language only when the owner hands in a new one.
    refresh();
}
