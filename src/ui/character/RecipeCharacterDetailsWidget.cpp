/*
 * Turns a `RecipeCharacterDescription` into plain text labels on one card. The constructor creates
 * all labels and buttons once; afterwards only their texts and visibility change. `setDescription`
 * and `setCompact` store their value and call `rebuildRows`, which renders everything again from
 * `m_description`, `m_compact`, `m_showAll` and `m_expandAll`. The contribution text has its own
 * method, `contributionRows`, so that expanding or collapsing can renew it alone. A language
 * change sets the fixed captions again and then rebuilds the rest.
 */
#include "ui/character/RecipeCharacterDetailsWidget.h"

#include "analysis/character/RecipeCharacterTexts.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/theme/UiScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kHelpKey = QStringLiteral("recipe_character");
const QString kDash = QStringLiteral(" \u2014 ");
// Number of flat contribution rows shown until the user asks for all of them.
constexpr int kLimitedContributionRows = 8;
// Lanes of the `General` tier below this share (5%) are left out of the detailed contributions;
// other tiers have no such floor.
constexpr double kGeneralLaneFloor = 0.05;
// The line for the remaining contributions of a lane appears from this share (2%) upwards.
constexpr double kOtherShareFloor = 0.02;

// Rounds a fraction to a whole percentage: 0.125 gives "13%" and 0.004 gives "0%". NaN and
// infinity become "0%" before the cast, because converting them to an integer is undefined. The
// value is not clamped, so 1.2 gives "120%".
QString percent(double fraction)
{
    const qint64 whole = std::isfinite(fraction) ? qint64(std::round(fraction * 100.0)) : 0;
    return QString::number(whole) + QLatin1Char('%');
}

// Looks the id up in the names that came with the description. Without a name table, or without an
// entry in it, the id itself is shown, so a line is not left without a subject.
QString ingredientName(const CharacterIngredientNames &names, const QString &id)
{
    if (names) {
        const auto it = names->constFind(id);
        if (it != names->constEnd())
            return it.value();
    }
    return id;
}

QFont boldFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Bold);
    return font;
}

// Ingredient names come from user ingredients and imported recipes: plain text only.
QLabel *makeTitle(QWidget *parent, const QString &objectName = QString())
{
    auto *label = new QLabel(parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(boldFont(label));
    return label;
}

QLabel *makeBody(QWidget *parent, const QString &objectName = QString())
{
    auto *label = new WrappedLabel(parent);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    // The label may become as narrow as the card requires, while the vertical policy below keeps
    // it from being squeezed under the height its text asks for.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

QPushButton *makeFlatButton(QWidget *parent, const QString &objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// An empty text hides the title together with the body, so that no heading stands alone. This also
// shows both again when text returns, which is why `rebuildRows` must hide sections for compact
// mode after calling it.
void setSection(QLabel *title, QLabel *body, const QString &text)
{
    body->setText(text);
    title->setVisible(!text.isEmpty());
    body->setVisible(!text.isEmpty());
}

} // namespace

RecipeCharacterDetailsWidget::RecipeCharacterDetailsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("insightsRecipeCharacterDetails"));
    // The card itself can take the focus by Tab or click, which brings keyboard users to the
    // accessible name and description that `rebuildRows` sets on it.
    setFocusPolicy(Qt::StrongFocus);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("insightCard"));
    m_frame->setProperty("card", true);
    m_frame->setProperty("insightsCardId", QStringLiteral("recipeCharacterCard"));
    outer->addWidget(m_frame);

    auto *box = new QVBoxLayout(m_frame);
    const int margin = UiScale::contentMargin();
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(UiScale::spacing());

    auto *titleRow = new QHBoxLayout();
    m_title = makeTitle(m_frame);
    m_help = new ContextHelpButton(m_frame);
    m_help->setTopic(HelpContent::topic(kHelpKey));
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(m_help, 0, Qt::AlignRight);
    box->addLayout(titleRow);

    m_summary = makeBody(m_frame);
    box->addWidget(m_summary);
    m_viewDetailsButton = makeFlatButton(m_frame, QStringLiteral("insightsRecipeCharacterViewDetails"));
    m_viewDetailsButton->hide();
    box->addWidget(m_viewDetailsButton, 0, Qt::AlignLeft);

    m_baseTitle = makeTitle(m_frame);
    m_baseBody = makeBody(m_frame);
    m_sensoryTitle = makeTitle(m_frame);
    m_sensoryBody = makeBody(m_frame);
    m_functionalTitle = makeTitle(m_frame);
    m_functionalBody = makeBody(m_frame);
    m_contributionTitle = makeTitle(m_frame);
    m_contributionBody = makeBody(m_frame);
    // The order in this list is the order of the sections on the card, from top to bottom.
    for (QLabel *label : {m_baseTitle, m_baseBody, m_sensoryTitle, m_sensoryBody, m_functionalTitle,
                          m_functionalBody, m_contributionTitle, m_contributionBody})
        box->addWidget(label);

    auto *treeButtons = new QHBoxLayout();
    // The link-like buttons have no padding of their own; without a wider gap the captions run together.
    treeButtons->setSpacing(2 * UiScale::spacing());
    m_expandAllButton = makeFlatButton(m_frame, QStringLiteral("recipeCharacterExpandAllFamilies"));
    m_collapseAllButton = makeFlatButton(m_frame, QStringLiteral("recipeCharacterCollapseAllFamilies"));
    treeButtons->addWidget(m_expandAllButton, 0, Qt::AlignLeft);
    treeButtons->addWidget(m_collapseAllButton, 0, Qt::AlignLeft);
    treeButtons->addStretch(1);
    box->addLayout(treeButtons);
    m_showAllButton = makeFlatButton(m_frame, QStringLiteral("recipeCharacterShowAllContributions"));
    box->addWidget(m_showAllButton, 0, Qt::AlignLeft);

    m_coverageNotes = makeBody(m_frame);
    box->addWidget(m_coverageNotes);
    m_changeTitle = makeTitle(m_frame, QStringLiteral("insightsRecipeCharacterChangeTitle"));
    m_changeBody = makeBody(m_frame, QStringLiteral("insightsRecipeCharacterChangeBody"));
    m_evidenceTitle = makeTitle(m_frame);
    m_evidenceBody = makeBody(m_frame);
    for (QLabel *label : {m_changeTitle, m_changeBody, m_evidenceTitle, m_evidenceBody})
        box->addWidget(label);

    connect(m_viewDetailsButton, &QPushButton::clicked, this,
            &RecipeCharacterDetailsWidget::characterDetailsRequested);
    // `m_expandAll` affects nothing but the contribution text, so this button and the next renew
    // only that and leave the other labels alone.
    connect(m_expandAllButton, &QPushButton::clicked, this, [this] {
        m_expandAll = true;
        contributionRows();
    });
    connect(m_collapseAllButton, &QPushButton::clicked, this, [this] {
        m_expandAll = false;
        contributionRows();
    });
    // A full rebuild is needed here, because the button's own caption changes between "Show all"
    // and "Show less" and is set in `rebuildRows`.
    connect(m_showAllButton, &QPushButton::clicked, this, [this] {
        m_showAll = !m_showAll;
        rebuildRows();
    });

    // The captions come first, then a placeholder description whose headline says that there is no
    // recipe. The card thus has a text before the first `setDescription`.
    retranslateStaticTexts();
    m_description.valid = true;
    m_description.headline = RecipeCharacter::noRecipeText();
    rebuildRows();
}

RecipeCharacterDetailsWidget::~RecipeCharacterDetailsWidget() = default;

// Sets the captions that do not depend on the description. `m_showAllButton` is absent because its
// caption follows `m_showAll` and is set in `rebuildRows`.
void RecipeCharacterDetailsWidget::retranslateStaticTexts()
{
    m_title->setText(RecipeCharacter::title());
    m_baseTitle->setText(RecipeCharacter::baseIdentityTitle());
    m_sensoryTitle->setText(RecipeCharacter::sensoryDirectionTitle());
    m_functionalTitle->setText(RecipeCharacter::functionalContextTitle());
    m_contributionTitle->setText(RecipeCharacter::contributionTitle());
    m_changeTitle->setText(RecipeCharacter::versionChangeTitle());
    m_evidenceTitle->setText(RecipeCharacter::evidenceTitle());
    m_expandAllButton->setText(RecipeCharacter::expandAllText());
    m_collapseAllButton->setText(RecipeCharacter::collapseAllText());
    m_viewDetailsButton->setText(QCoreApplication::translate("RecipeCharacter", "View character details"));
}

void RecipeCharacterDetailsWidget::setDescription(const RecipeCharacterDescription &description)
{
    // The description is copied, so later rebuilds for a button, the compact mode or a language
    // change do not need the caller's object. `m_showAll` and `m_expandAll` keep their values, so
    // the user's choice carries over to the next recipe.
    m_description = description;
    rebuildRows();
}

// Switching in either direction needs a full rebuild: hiding is its last step, and when compact
// mode ends only the rebuild knows which sections have content to show.
void RecipeCharacterDetailsWidget::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    rebuildRows();
}

void RecipeCharacterDetailsWidget::activate()
{
    // In compact mode the sections are hidden, so the owner is asked for the details through the
    // signal. In full mode they are already on the card and only the focus moves.
    if (m_compact) {
        setFocus(Qt::OtherFocusReason);
        emit characterDetailsRequested();
        return;
    }
    if (m_changeTitle)
        m_changeTitle->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void RecipeCharacterDetailsWidget::focusDetails()
{
    setFocus(Qt::OtherFocusReason);
}

// Writes one line per row. A row labelled "Nutty" with the role "main", a share of 0.42 and the
// caption "Share" becomes "Nutty (main) — Share 42%"; without a role the brackets are dropped. An
// empty list gives an empty text, by which the callers hide the section.
QString RecipeCharacterDetailsWidget::laneRowsText(const QList<CharacterLaneRow> &rows, const QString &caption)
{
    QStringList lines;
    for (const CharacterLaneRow &row : rows) {
        QString line = row.laneLabel;
        if (!row.roleLabel.isEmpty())
            line += QStringLiteral(" (") + row.roleLabel + QLatin1Char(')');
        lines << line + kDash + caption + QLatin1Char(' ') + percent(row.share);
    }
    return lines.join(QLatin1Char('\n'));
}

// Renders the whole card from the stored state. Each section first gets its text and the
// visibility it has in full mode; compact mode then hides them in one step near the end. A new
// section must also be added to that list, or it stays visible on the compact card.
void RecipeCharacterDetailsWidget::rebuildRows()
{
    const RecipeCharacterDescription &d = m_description;

    // The headline is always the first line, even when empty; each of the lines after it is added
    // only if it has text.
    QStringList summary{d.headline};
    for (const QString *line : {&d.situation, &d.supportingLine, &d.accentLine, &d.functionalLine}) {
        if (!line->isEmpty())
            summary << *line;
    }
    // The pairs point into `m_description`, which does not change during this method. A level is
    // left out when its title is empty; its label is not tested.
    const std::pair<const QString *, const QString *> levels[] = {{&d.clarityTitle, &d.clarityLabel},
                                                                  {&d.complexityTitle, &d.complexityLabel},
                                                                  {&d.confidenceTitle, &d.confidenceLabel}};
    for (const auto &[levelTitle, levelLabel] : levels) {
        if (!levelTitle->isEmpty())
            summary << *levelTitle + QStringLiteral(": ") + *levelLabel;
    }
    m_summary->setText(summary.join(QLatin1Char('\n')));

    const QString base =
        laneRowsText(d.baseRows, QCoreApplication::translate("RecipeCharacter", "Relative base contribution"));
    m_baseBody->setText(base);
    m_baseBody->setVisible(!base.isEmpty());
    // For a technical neutral base the heading is shown even without rows, so `setSection`, which
    // ties title and body together, cannot be used here.
    m_baseTitle->setVisible(!base.isEmpty() || d.availability == CharacterAvailability::TechnicalNeutralBase);

    setSection(m_sensoryTitle, m_sensoryBody,
               laneRowsText(d.sensoryRows, QCoreApplication::translate("RecipeCharacter", "Relative sensory evidence")));

    QStringList functional;
    if (!d.functionalLine.isEmpty())
        functional << d.functionalLine;
    // Adds only the lanes that the functional line does not already mention. With the line
    // "Contains fibre" and the lanes "Fibre" and "Protein", only "Protein" is added. The test
    // looks for the label anywhere in the line, also inside a longer word.
    for (const CharacterLaneRow &row : d.functionalRows) {
        if (!row.laneLabel.isEmpty() && !d.functionalLine.contains(row.laneLabel, Qt::CaseInsensitive))
            functional << row.laneLabel;
    }
    setSection(m_functionalTitle, m_functionalBody, functional.join(QLatin1Char('\n')));

    contributionRows();
    // A description comes with either grouped details or flat rows. Details bring the expand and
    // collapse buttons, flat rows bring "Show all", and the two kinds of button are never shown
    // together. Without details and rows the whole section is hidden.
    const bool contributions = d.hasDetails || !d.contributionRows.isEmpty();
    m_contributionTitle->setVisible(contributions);
    m_contributionBody->setVisible(contributions);
    m_expandAllButton->setVisible(d.hasDetails);
    m_collapseAllButton->setVisible(d.hasDetails);
    m_showAllButton->setVisible(!d.hasDetails && !d.contributionRows.isEmpty());
    m_showAllButton->setText(m_showAll ? QCoreApplication::translate("RecipeCharacter", "Show less")
                                       : QCoreApplication::translate("RecipeCharacter", "Show all"));

    QStringList coverage;
    for (const QString *line : {&d.baseCoverageText, &d.sensoryCoverageText, &d.functionalCoverageText}) {
        if (!line->isEmpty())
            coverage << *line;
    }
    m_coverageNotes->setText(coverage.join(QLatin1Char('\n')));
    m_coverageNotes->setVisible(!coverage.isEmpty());

    QStringList change;
    // Lines left in the description are ignored unless a comparison exists; the list then stays
    // empty.
    if (d.hasVersionComparison) {
        if (!d.previousVersionLabel.isEmpty())
            change << RecipeCharacter::previousVersionText() + QStringLiteral(": ") + d.previousVersionLabel;
        if (!d.currentVersionLabel.isEmpty())
            change << RecipeCharacter::currentVersionText() + QStringLiteral(": ") + d.currentVersionLabel;
        if (!d.versionComparisonSummary.isEmpty())
            change << d.versionComparisonSummary;
        change << d.laneChangeLines << d.ingredientChangeLines << d.comparisonNotes;
        // Several unknown issue codes share one sentence; the reader needs it once.
        change.removeDuplicates();
    }
    m_changeBody->setText(change.join(QLatin1Char('\n')));
    // The heading depends on the comparison alone, while the body also needs at least one line.
    m_changeTitle->setVisible(d.hasVersionComparison);
    m_changeBody->setVisible(d.hasVersionComparison && !change.isEmpty());

    setSection(m_evidenceTitle, m_evidenceBody, d.issues.join(QLatin1Char('\n')));

    m_viewDetailsButton->setVisible(m_compact);
    // Has to follow all the `setVisible` calls above, which would otherwise bring the sections
    // back. The title row, the summary and the "View character details" button remain.
    if (m_compact) {
        // The element type is spelled out because the list mixes labels and buttons, from which
        // the compiler cannot deduce a common pointer type.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 m_baseTitle, m_baseBody, m_sensoryTitle, m_sensoryBody, m_functionalTitle, m_functionalBody,
                 m_contributionTitle, m_contributionBody, m_expandAllButton, m_collapseAllButton, m_showAllButton,
                 m_coverageNotes, m_changeTitle, m_changeBody, m_evidenceTitle, m_evidenceBody})
            w->hide();
    }

    setAccessibleName(RecipeCharacter::title());
    setAccessibleDescription(d.accessibleSummary);
}

// Writes the contribution text in one of two forms: an indented tree of groups, lanes and evidence
// when details exist, otherwise a flat list. It sets the text only; whether the section is visible
// is decided in `rebuildRows`.
void RecipeCharacterDetailsWidget::contributionRows()
{
    const RecipeCharacterDescription &d = m_description;
    QStringList lines;
    if (d.hasDetails) {
        lines << RecipeCharacter::evidenceDetailsTitle();
        // The marker is plain text at the end of each lane line and tells whether the evidence is
        // shown. It is the same for all lanes, since `m_expandAll` opens or closes them together.
        const QString marker = QStringLiteral(" [")
            + (m_expandAll ? RecipeCharacter::hideDetailsText() : RecipeCharacter::showDetailsText())
            + QLatin1Char(']');
        for (const CharacterGroupDetails &group : d.details.groups) {
            lines << RecipeCharacter::groupLabel(group.group);
            for (const CharacterLaneDetail &lane : group.lanes) {
                // Derived lanes are skipped whatever their share. Of the others, a `General` lane
                // at 0.04 is dropped, one at 0.05 stays, and a lane of another tier stays even at
                // 0.04.
                if (lane.derived
                    || (lane.share01 < kGeneralLaneFloor && lane.tier == CharacterContributionTier::General))
                    continue;
                lines << QStringLiteral("  ") + RecipeCharacter::laneLabel(lane.lane) + QStringLiteral(" (")
                        + RecipeCharacter::tierLabel(lane.tier) + QLatin1Char(')') + kDash + percent(lane.share01)
                        + marker;
                // Collapsed lanes end with their own line; the evidence and the remaining share
                // below belong to the expanded form.
                if (!m_expandAll)
                    continue;
                for (const CharacterEvidenceRow &row : lane.evidence) {
                    lines << QStringLiteral("    ") + ingredientName(d.ingredientNames, row.ingredientId) + kDash
                            + percent(row.contribution01) + kDash
                            + RecipeCharacter::evidenceLevelLabel(row.evidenceLevel) + kDash
                            + RecipeCharacter::provenanceLabel(row.provenance);
                }
                // The share is compared before it is rounded: 0.02 gets a line, but 0.019 gets
                // none, although `percent` would also show it as 2%.
                if (lane.otherShare01 >= kOtherShareFloor)
                    lines << QStringLiteral("    ") + RecipeCharacter::otherContributionsText() + kDash
                            + percent(lane.otherShare01);
            }
        }
    } else {
        // With 12 rows this gives 8, or 12 after "Show all"; with 5 rows it gives 5 either way.
        // The type is named because `std::min` needs both arguments alike and the limit is an
        // `int`.
        const qsizetype count = m_showAll
            ? d.contributionRows.size()
            : std::min<qsizetype>(d.contributionRows.size(), kLimitedContributionRows);
        for (qsizetype i = 0; i < count; ++i) {
            const CharacterContributionRow &row = d.contributionRows[i];
            QString line = row.ingredientName + kDash + row.groupLabel + QStringLiteral(" / ") + row.laneLabel + kDash
                + row.shareText + QStringLiteral(" (") + row.evidenceLabel + QLatin1Char(')');
            if (!row.issueText.isEmpty())
                line += kDash + row.issueText;
            lines << line;
        }
    }
    m_contributionBody->setText(lines.join(QLatin1Char('\n')));
}

// The base class handles every event first; only a language change needs more. The help topic is
// fetched again because it was set once in the constructor, and the rows are rebuilt because
// several of their captions are translated while they are put together.
void RecipeCharacterDetailsWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateStaticTexts();
    m_help->setTopic(HelpContent::topic(kHelpKey));
    rebuildRows();
}
