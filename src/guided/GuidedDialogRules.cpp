/*
 * Turns a bait type, a page number or a text from the dialog into the choice lists, names,
 * captions and button states the dialog shows. The choice lists are kept as untranslated source
 * strings in function-local statics; the option functions translate them on each call, so a change
 * of language shows at the next call. guidedChoiceSourceText goes the other way: it translates the
 * same lists again and compares until a shown text matches its source. No state passes from one
 * call to the next, but a text handed back for comparison has to be in the language that is active
 * at that moment.
 */
#include "guided/GuidedDialogRules.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Carries the translation context. Its tr() looks strings up under "GuidedText", so the context
// named in the QT_TRANSLATE_NOOP marks below has to be the same word; otherwise the lookup fails
// and the user sees the source text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

/** The choices of a list as the user reads them; the sources stay the lists' keys. */
QStringList translated(const QList<const char *> &texts)
{
    QStringList list;
    list.reserve(texts.size());
    // tr() gets a variable here, which the string extraction cannot read. That is why the literals
    // are marked with QT_TRANSLATE_NOOP where they are written; the mark itself leaves the string
    // unchanged.
    for (const char *text : texts)
        list.append(Text::tr(text));
    return list;
}

} // namespace

namespace {

// Returns a reference to a static list, which stays valid between calls; guidedChoiceSourceText
// depends on that when it keeps pointers to the lists. A type other than 1 and 2 gets the boilie
// list, so the result is never empty.
const QList<const char *> &usagePurposeSources(int baitType)
{
    static const QList<const char *> wafter{QT_TRANSLATE_NOOP("GuidedText", "Wafter hookbait"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Balanced wafter"),
                                            QT_TRANSLATE_NOOP("GuidedText", "High-attraction wafter"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Cold-water wafter"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Long-session wafter"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Hard wafter"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Shelf-stable wafter"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Custom / experimental")};
    static const QList<const char *> popup{QT_TRANSLATE_NOOP("GuidedText", "Pop-up hookbait"),
                                           QT_TRANSLATE_NOOP("GuidedText", "High-attraction pop-up"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Washed-out pop-up"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Cold-water pop-up"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Long-session pop-up"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Hard pop-up"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Shelf-stable pop-up"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Custom / experimental")};
    static const QList<const char *> boilie{QT_TRANSLATE_NOOP("GuidedText", "Feeding boilie"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Hookbait"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait")};
    switch (baitType) {
    case 1:
        return wafter;
    case 2:
        return popup;
    default:
        return boilie;
    }
}

} // namespace

QStringList guidedUsagePurposeOptions(int baitType)
{
    return translated(usagePurposeSources(baitType));
}

namespace {

// guidedDefaultRecipeNameForStrategy has a row for every string in these three lists. A renamed or
// added strategy needs its row there too, or its recipe name falls back to "New Lab Recipe".
const QList<const char *> &primaryStrategySources(int baitType)
{
    static const QList<const char *> wafter{QT_TRANSLATE_NOOP("GuidedText", "Wafter balanced"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Neutral buoyancy"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"),
                                            QT_TRANSLATE_NOOP("GuidedText", "High attraction")};
    static const QList<const char *> popup{QT_TRANSLATE_NOOP("GuidedText", "Popup balanced"),
                                           QT_TRANSLATE_NOOP("GuidedText", "High buoyancy"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"),
                                           QT_TRANSLATE_NOOP("GuidedText", "High attraction"),
                                           QT_TRANSLATE_NOOP("GuidedText", "Washed-out / visual")};
    static const QList<const char *> boilie{QT_TRANSLATE_NOOP("GuidedText", "Balanced"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Summer bait"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Winter bait"),
                                            QT_TRANSLATE_NOOP("GuidedText", "High attraction"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Digestibility focused"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Food bait"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation")};
    switch (baitType) {
    case 1:
        return wafter;
    case 2:
        return popup;
    default:
        return boilie;
    }
}

} // namespace

QStringList guidedPrimaryStrategyOptions(int baitType)
{
    return translated(primaryStrategySources(baitType));
}

namespace {

// Wafters and pop-ups share one list. Entries found in both lists, such as "None", are the same
// source string, so the reverse lookup gives the same answer whichever list it meets first.
const QList<const char *> &secondaryStrategySources(int baitType)
{
    static const QList<const char *> hookbait{QT_TRANSLATE_NOOP("GuidedText", "None"),
                                              QT_TRANSLATE_NOOP("GuidedText", "Fast leakage"),
                                              QT_TRANSLATE_NOOP("GuidedText", "Slow leakage"),
                                              QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance"),
                                              QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance"),
                                              QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")};
    static const QList<const char *> boilie{QT_TRANSLATE_NOOP("GuidedText", "None"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Instant action"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Long session"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Low leakage"),
                                            QT_TRANSLATE_NOOP("GuidedText", "High leakage"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance"),
                                            QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance")};
    return baitType == 1 || baitType == 2 ? hookbait : boilie;
}

// "Balanced" is also a boilie primary strategy. Both share one source and context, hence one
// translation, so guidedChoiceSourceText may find it in the strategy list and still return the
// right text for a budget.
const QList<const char *> &budgetSources()
{
    static const QList<const char *> budgets{
        QT_TRANSLATE_NOOP("GuidedText", "Not considered"), QT_TRANSLATE_NOOP("GuidedText", "Economy"),
        QT_TRANSLATE_NOOP("GuidedText", "Balanced"), QT_TRANSLATE_NOOP("GuidedText", "Premium")};
    return budgets;
}

} // namespace

QStringList guidedSecondaryStrategyOptions(int baitType)
{
    return translated(secondaryStrategySources(baitType));
}

QString guidedChoiceSourceText(const QString &shownText)
{
    const QString wanted = shownText.trimmed();
    const auto find = [&wanted](const QList<const char *> &sources) -> const char * {
        for (const char *text : sources) {
            // Compares with the translation of the moment, so a text stored under another
            // interface language is not recognised unless both languages spell it alike.
            if (Text::tr(text).compare(wanted, Qt::CaseInsensitive) == 0)
                return text;
        }
        return nullptr;
    };
    // The order decides only when two different sources translate to the same words: the first one
    // met wins. If "High leakage" and "Fast leakage" shared a translation, the boilie lists of
    // type 0 come first and "High leakage" would be returned.
    for (const int type : {0, 2, 1}) {
        for (const QList<const char *> *sources :
             {&primaryStrategySources(type), &usagePurposeSources(type), &secondaryStrategySources(type)}) {
            if (const char *text = find(*sources))
                return QString::fromUtf8(text);
        }
    }
    if (const char *text = find(budgetSources()))
        return QString::fromUtf8(text);
    // Free text such as " My own mix " ends here and comes back as "My own mix", so callers get a
    // usable text without checking for a match.
    return wanted;
}

// Runs the same search for both texts and falls back to the first item. With the items "Balanced"
// and "Economy", a remembered "economy" gives 1; a remembered "Premium" with the fallback
// "balanced" gives 0. Blanks around a text are not trimmed, so they prevent a match.
int guidedPickListIndex(const QStringList &items, const QString &remembered, const QString &fallback)
{
    if (items.isEmpty())
        return -1;
    const auto find = [&items](const QString &text) {
        // An empty text means nothing is remembered; without this test it would select an empty
        // item if the list held one.
        if (text.isEmpty())
            return -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).compare(text, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    };
    if (const int index = find(remembered); index >= 0)
        return index;
    if (const int index = find(fallback); index >= 0)
        return index;
    return 0;
}

// Looks the strategy up by its current translation. The comparison is exact in case and blanks,
// unlike the other lookups here, so it expects the text just as guidedPrimaryStrategyOptions
// returned it.
QString guidedDefaultRecipeNameForStrategy(const QString &primaryText)
{
    struct Row
    {
        const char *strategy;
        const char *name;
    };
    // One row serves each strategy whatever the bait type: "High attraction" gives "New High
    // Attraction Bait" for a wafter as well as for a boilie.
    static constexpr Row rows[] = {
        {QT_TRANSLATE_NOOP("GuidedText", "Balanced"), QT_TRANSLATE_NOOP("GuidedText", "New Lab Recipe")},
        {QT_TRANSLATE_NOOP("GuidedText", "Winter bait"), QT_TRANSLATE_NOOP("GuidedText", "New Winter Bait")},
        {QT_TRANSLATE_NOOP("GuidedText", "Summer bait"), QT_TRANSLATE_NOOP("GuidedText", "New Summer Bait")},
        {QT_TRANSLATE_NOOP("GuidedText", "High attraction"),
         QT_TRANSLATE_NOOP("GuidedText", "New High Attraction Bait")},
        {QT_TRANSLATE_NOOP("GuidedText", "Digestibility focused"),
         QT_TRANSLATE_NOOP("GuidedText", "New Digestibility Bait")},
        {QT_TRANSLATE_NOOP("GuidedText", "Food bait"), QT_TRANSLATE_NOOP("GuidedText", "New Food Bait")},
        {QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation"), QT_TRANSLATE_NOOP("GuidedText", "New Economy Bait")},
        {QT_TRANSLATE_NOOP("GuidedText", "Popup balanced"), QT_TRANSLATE_NOOP("GuidedText", "New Pop-up")},
        {QT_TRANSLATE_NOOP("GuidedText", "Wafter balanced"), QT_TRANSLATE_NOOP("GuidedText", "New Wafter")},
        {QT_TRANSLATE_NOOP("GuidedText", "High buoyancy"), QT_TRANSLATE_NOOP("GuidedText", "New High Buoyancy Pop-up")},
        {QT_TRANSLATE_NOOP("GuidedText", "Neutral buoyancy"), QT_TRANSLATE_NOOP("GuidedText", "New Neutral Wafter")},
        {QT_TRANSLATE_NOOP("GuidedText", "Washed-out / visual"), QT_TRANSLATE_NOOP("GuidedText", "New Visual Pop-up")},
        {QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"), QT_TRANSLATE_NOOP("GuidedText", "New Hard Hookbait")},
    };
    for (const Row &row : rows) {
        if (Text::tr(row.strategy) == primaryText)
            return Text::tr(row.name);
    }
    return Text::tr("New Lab Recipe");
}

int guidedDefaultEggSystemIndex(int baitType)
{
    return baitType == 0 ? 0 : 2;
}

QStringList guidedEggSystemOptions()
{
    // guidedDefaultEggSystemIndex returns the fixed positions 0 and 2 of this list, so reordering
    // it or inserting an entry means changing those numbers too.
    return translated({QT_TRANSLATE_NOOP("GuidedText", "Fresh eggs"),
                       QT_TRANSLATE_NOOP("GuidedText", "Whole egg powder + water"),
                       QT_TRANSLATE_NOOP("GuidedText", "Manual / no egg guidance")});
}

QStringList guidedBudgetOptions()
{
    return translated(budgetSources());
}

QString guidedStepCaption(int page)
{
    // Pages count from 0 and captions from 1, so page 2 reads "Step 3 of 4". The total is part of
    // each literal and guidedNavigationState has page 3 fixed as the last one; an added page
    // touches both.
    switch (page) {
    case 0:
        return Text::tr("Step 1 of 4 — Recipe Target");
    case 1:
        return Text::tr("Step 2 of 4 — Base Mix Categories");
    case 2:
        return Text::tr("Step 3 of 4 — Functional Layers");
    case 3:
        return Text::tr("Step 4 of 4 — Review & Create");
    default:
        return {};
    }
}

// Both branches assign every field, so the defaults of the struct never show through, and a new
// field has to be set in both.
GuidedNavigationState guidedNavigationState(int page, bool freeExperiment, const QString &nameText)
{
    GuidedNavigationState state;
    const bool named = !nameText.trimmed().isEmpty();
    // Free Experiment has no steps, so `page` plays no part in this branch.
    if (freeExperiment) {
        state.backVisible = false;
        state.backEnabled = false;
        state.nextVisible = false;
        state.nextEnabled = false;
        state.createGuidedVisible = false;
        state.createGuidedEnabled = false;
        state.createFreeVisible = true;
        state.createFreeEnabled = named;
        state.stepCaptionVisible = false;
        return state;
    }
    state.backVisible = true;
    state.backEnabled = page > 0;
    state.nextVisible = page < 3;
    state.nextEnabled = page < 3;
    state.createGuidedVisible = page == 3;
    // On the last page the button stays visible without a name and is only disabled: page 3 with
    // the name "  " shows a greyed create button.
    state.createGuidedEnabled = page == 3 && named;
    state.createFreeVisible = false;
    state.createFreeEnabled = false;
    state.stepCaptionVisible = true;
    return state;
}

QStringList guidedCollapsedExplanation(const QStringList &detailLines)
{
    // mid() copes with a shorter list, so three lines come back as three and an empty list stays
    // empty.
    return detailLines.mid(0, GuidedCollapsedExplanationLines);
}

bool guidedExplanationExpandable(const QStringList &detailLines)
{
    // Uses the same limit as the collapsed list: five lines hide nothing and give false, six hide
    // one and give true.
    return detailLines.size() > GuidedCollapsedExplanationLines;
}

QString guidedReferenceDryTotalWarning(double dryTotal)
{
    constexpr double Expected = 1000.0;
    constexpr double Tolerance = 15.0;
    // The band includes its ends, so 985 and 1015 give no warning. A NaN or infinite total is
    // tested first and gives none either, as there would be no number to print.
    if (!std::isfinite(dryTotal) || std::abs(dryTotal - Expected) <= Tolerance)
        return {};
    // Rounding affects only the text, not the decision: 1015.4 is outside the band and warns, yet
    // reads 1015 g/kg.
    return Text::tr("Reference warning: resolved dry total is %1 g/kg; expected 1000 g/kg.")
        .arg(QString::number(std::round(dryTotal), 'f', 0));
}

QString guidedBudgetNote(const QString &budget)
{
    const QString key = budget.trimmed();
    // The lambda takes the source text and translates it itself, so the literals passed to it need
    // the QT_TRANSLATE_NOOP mark to be extracted.
    const auto is = [&key](const char *text) { return key.compare(Text::tr(text), Qt::CaseInsensitive) == 0; };
    if (is(QT_TRANSLATE_NOOP("GuidedText", "Economy")) || is(QT_TRANSLATE_NOOP("GuidedText", "Premium")))
        return Text::tr("Budget is currently guidance for suggestions, not a true cost optimizer.");
    if (is(QT_TRANSLATE_NOOP("GuidedText", "Balanced")))
        return Text::tr("Balanced budget is neutral guidance.");
    return {};
}
