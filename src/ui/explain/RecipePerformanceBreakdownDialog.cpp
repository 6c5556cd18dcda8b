/*
 * Shows in a modal text window how one recipe's score is made up, and in a second window the
 * breakdowns of two recipes with the change between them. For one recipe, the static entry point
 * copies the records into a dialog, and refresh turns those copies into text, again after "Show
 * all" or a language change. The comparison is built once as a single string and put into a plain
 * dialog. Both windows can carry a button that closes them and then runs the caller's callback.
 */
#include "ui/explain/RecipePerformanceBreakdownDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Text = RecipePerformanceBreakdown;

// Both windows take the button text from here, so they share one wording. It belongs to the
// ControlledIngredientImpact translation context, not to that of the breakdown.
QString impactButtonText()
{
    return QCoreApplication::translate("ControlledIngredientImpact", "Analyze ingredient impact…");
}

QPlainTextEdit *makeView(QWidget *parent)
{
    auto *view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return view;
}

QDialogButtonBox *makeCloseBox(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(RecipePerformanceBreakdown::tr("Close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    return buttons;
}

// Picks the score shown for one side of a comparison. The display score counts when its record is
// valid and the value is not negative, so 0.0 is a real score, while -1.0 falls back to the
// breakdown's finalScore.
double headline(const RecipePerformanceBreakdown &breakdown, const BreakdownDisplayScores &scores)
{
    return scores.breakdownValid && scores.qualityDisplay >= 0.0 ? scores.qualityDisplay : breakdown.finalScore;
}

} // namespace

RecipePerformanceBreakdownDialog::RecipePerformanceBreakdownDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("recipePerformanceBreakdownDialog"));
    setModal(true);
    resize(640, 560);

    auto *layout = new QVBoxLayout(this);
    m_view = makeView(this);
    layout->addWidget(m_view);

    // Both optional buttons share one row, so a window that shows both does
    // not stack two odd-width buttons.
    auto *row = new QHBoxLayout;
    m_showAllButton = new QPushButton(this);
    m_showAllButton->setObjectName(QStringLiteral("breakdownShowAllButton"));
    // Both buttons start hidden. refresh shows this one when there are more impacts than the
    // default limit, and showBreakdown shows the other when a callback was given.
    m_showAllButton->hide();
    row->addWidget(m_showAllButton);
    m_impactButton = new QPushButton(this);
    m_impactButton->setObjectName(QStringLiteral("breakdownImpactButton"));
    m_impactButton->hide();
    row->addWidget(m_impactButton);
    row->addStretch();
    layout->addLayout(row);

    m_buttons = makeCloseBox(this);
    layout->addWidget(m_buttons);

    connect(m_showAllButton, &QPushButton::clicked, this, [this] {
        m_showAll = !m_showAll;
        refresh();
    });
    connect(m_impactButton, &QPushButton::clicked, this, &RecipePerformanceBreakdownDialog::controlledAnalysisRequested);

    // Sets the labels that do not depend on the data. The text of the "Show all" button depends on
    // m_showAll, so refresh sets it.
    retranslateUi();
}

RecipePerformanceBreakdownDialog::~RecipePerformanceBreakdownDialog() = default;

void RecipePerformanceBreakdownDialog::refresh()
{
    if (!m_breakdown.valid) {
        m_view->setPlainText(
            RecipePerformanceBreakdown::tr("No Recipe Performance Breakdown is available for this recipe."));
        // Without this, a button left visible by an earlier valid breakdown would stay next to the
        // message.
        m_showAllButton->hide();
        return;
    }
    // A list exactly as long as the limit is already shown in full, so the button appears from one
    // entry more.
    m_showAllButton->setVisible(m_breakdown.ingredientImpacts.size() > Text::defaultImpactLimit());
    m_showAllButton->setText(m_showAll ? RecipePerformanceBreakdown::tr("Show fewer")
                                       : RecipePerformanceBreakdown::tr("Show all"));
    QString text = Text::reportText(m_breakdown, m_scores, m_showAll);
    // The change holds the two breakdowns' raw final scores; no display score
    // goes on either side, so both values stay on one scale.
    if (m_hasChange)
        text += Text::changeTable(m_change, nullptr, nullptr);
    m_view->setPlainText(text);
}

void RecipePerformanceBreakdownDialog::showBreakdown(QWidget *parent, const RecipePerformanceBreakdown &breakdown,
                                                     const std::optional<PerformanceBreakdownDelta> &change,
                                                     const std::function<void()> &onControlledAnalysis,
                                                     const std::optional<BreakdownDisplayScores> &scores)
{
    RecipePerformanceBreakdownDialog dialog(parent);
    dialog.m_breakdown = breakdown;
    if (scores)
        dialog.m_scores = *scores;
    // A missing or invalid change leaves m_hasChange false, and refresh then adds no table.
    if (change && change->valid) {
        dialog.m_change = *change;
        dialog.m_hasChange = true;
    }
    // Comes after the copies are filled, because refresh reads nothing but the members.
    dialog.refresh();
    if (onControlledAnalysis) {
        dialog.m_impactButton->show();
        connect(&dialog, &RecipePerformanceBreakdownDialog::controlledAnalysisRequested, &dialog,
                [&dialog, onControlledAnalysis] {
                    // accept hides the window and asks exec to end, but exec returns only once
                    // this handler is done. The callback therefore runs while the dialog object
                    // still exists, and showBreakdown returns after it.
                    dialog.accept();
                    onControlledAnalysis();
                });
    }
    dialog.exec();
}

QString RecipePerformanceBreakdownDialog::compareText(const RecipePerformanceBreakdown &a,
                                                      const RecipePerformanceBreakdown &b,
                                                      const BreakdownDisplayScores &scoresA,
                                                      const BreakdownDisplayScores &scoresB)
{
    const double headlineA = headline(a, scoresA);
    const double headlineB = headline(b, scoresB);
    // Builds a heading line with one decimal: a score of 72.36 for recipe A gives "Recipe A —
    // 72.4" and then the bait type in brackets.
    const auto title = [](const QString &label, double score, BaitType baitType) {
        return label + QStringLiteral(" — ") + QString::number(score, 'f', 1) + QStringLiteral(" (") + baitTypeLabel(baitType)
               + QLatin1Char(')');
    };
    QStringList lines;
    lines << title(RecipePerformanceBreakdown::tr("Recipe A"), headlineA, a.baitType)
          << Text::reportText(a, scoresA, false);
    lines << QString() << QStringLiteral("====================") << QString();
    lines << title(RecipePerformanceBreakdown::tr("Recipe B"), headlineB, b.baitType)
          << Text::reportText(b, scoresB, false);
    // With one side invalid there is nothing to compare, so the text ends after the two reports.
    if (a.valid && b.valid) {
        PerformanceBreakdownDelta change;
        change.valid = true;
        change.before = headlineA;
        change.after = headlineB;
        // The sign runs from A to B: 70.0 for A and 75.5 for B give +5.5, and swapping the recipes
        // gives -5.5.
        change.delta = headlineB - headlineA;
        // Unlike in refresh, the display scores of both sides are passed along, because before and
        // after hold the headline values here.
        lines << Text::changeTable(change, &scoresA, &scoresB);
        if (a.baitType != b.baitType) {
            lines << QString() << RecipePerformanceBreakdown::tr("Recipe-type difference");
            for (const QString &note : a.recipeTypeModifierNotes)
                lines << QStringLiteral("A: ") + note;
            for (const QString &note : b.recipeTypeModifierNotes)
                lines << QStringLiteral("B: ") + note;
        }
    }
    // Entries are joined by line feeds, so each empty string added above becomes a blank line.
    return lines.join(QLatin1Char('\n'));
}

void RecipePerformanceBreakdownDialog::showCompare(QWidget *parent, const RecipePerformanceBreakdown &a,
                                                   const RecipePerformanceBreakdown &b,
                                                   const std::function<void()> &onControlledAnalysis,
                                                   const std::optional<BreakdownDisplayScores> &scoresA,
                                                   const std::optional<BreakdownDisplayScores> &scoresB)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("recipePerformanceCompareDialog"));
    dialog.setWindowTitle(RecipePerformanceBreakdown::tr("Recipe Performance Compare"));
    dialog.setModal(true);
    dialog.resize(720, 600);
    auto *layout = new QVBoxLayout(&dialog);
    QPlainTextEdit *view = makeView(&dialog);
    // A missing score record becomes a default one, so compareText needs no case for absent
    // scores.
    view->setPlainText(compareText(a, b, scoresA.value_or(BreakdownDisplayScores()),
                                   scoresB.value_or(BreakdownDisplayScores())));
    layout->addWidget(view);
    if (onControlledAnalysis) {
        auto *impact = new QPushButton(impactButtonText(), &dialog);
        impact->setObjectName(QStringLiteral("breakdownImpactButton"));
        layout->addWidget(impact, 0, Qt::AlignLeft);
        // Same order as in showBreakdown: the window is closed first, then the callback runs
        // inside the click handler. Capturing the dialog by reference works because exec below has
        // not returned yet.
        connect(impact, &QPushButton::clicked, &dialog, [&dialog, onControlledAnalysis] {
            dialog.accept();
            onControlledAnalysis();
        });
    }
    layout->addWidget(makeCloseBox(&dialog));
    dialog.exec();
}

void RecipePerformanceBreakdownDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Needed besides retranslateUi, since the report text and the "Show all" label are
        // translated while refresh builds them.
        refresh();
    }
    QDialog::changeEvent(event);
}

void RecipePerformanceBreakdownDialog::retranslateUi()
{
    setWindowTitle(RecipePerformanceBreakdown::tr("Recipe Performance Breakdown"));
    m_impactButton->setText(impactButtonText());
    m_buttons->button(QDialogButtonBox::Close)->setText(RecipePerformanceBreakdown::tr("Close"));
}
