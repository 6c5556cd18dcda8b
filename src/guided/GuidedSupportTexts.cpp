#include "guided/GuidedSupportTexts.h"

#include "core/Ingredient.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipesTab)
};

struct StrategyRow
{
    const char *name;
    const char *description;
    QList<const char *> roles;
    QList<const char *> targets;
    QList<const char *> cautions;
};

const QList<StrategyRow> &strategyRows()
{
    static const QList<StrategyRow> rows{
        {QT_TRANSLATE_NOOP("RecipesTab", "No target"),
         QT_TRANSLATE_NOOP("RecipesTab", "Choose a primary strategy to see guidance."), {}, {}, {}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Winter bait"),
         QT_TRANSLATE_NOOP("RecipesTab", "Cold-water bait with fast activation and easy digestion."),
         {QT_TRANSLATE_NOOP("RecipesTab", "soluble protein"), QT_TRANSLATE_NOOP("RecipesTab", "digestible base"),
          QT_TRANSLATE_NOOP("RecipesTab", "low-oil attractor")},
         {QT_TRANSLATE_NOOP("RecipesTab", "low oil"), QT_TRANSLATE_NOOP("RecipesTab", "high digestibility"),
          QT_TRANSLATE_NOOP("RecipesTab", "good solubility")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid excessive oil"),
          QT_TRANSLATE_NOOP("RecipesTab", "avoid heavy fatty profile")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Spring / autumn bait"),
         QT_TRANSLATE_NOOP("RecipesTab", "Balanced seasonal bait for changing water temperatures."),
         {QT_TRANSLATE_NOOP("RecipesTab", "seasonal base"), QT_TRANSLATE_NOOP("RecipesTab", "moderate attractors"),
          QT_TRANSLATE_NOOP("RecipesTab", "binder balance")},
         {QT_TRANSLATE_NOOP("RecipesTab", "balanced seasonal base"), QT_TRANSLATE_NOOP("RecipesTab", "moderate leakage"),
          QT_TRANSLATE_NOOP("RecipesTab", "temperature tolerance")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid extreme seasonal bias"),
          QT_TRANSLATE_NOOP("RecipesTab", "watch temperature swings")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Summer bait"),
         QT_TRANSLATE_NOOP("RecipesTab", "Warmer-water bait with stronger food signal and sustained release."),
         {QT_TRANSLATE_NOOP("RecipesTab", "food base"), QT_TRANSLATE_NOOP("RecipesTab", "birdfood or cereal carrier"),
          QT_TRANSLATE_NOOP("RecipesTab", "marine attractor")},
         {QT_TRANSLATE_NOOP("RecipesTab", "stronger food signal"), QT_TRANSLATE_NOOP("RecipesTab", "controlled leakage"),
          QT_TRANSLATE_NOOP("RecipesTab", "durable structure")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid overloading solubles"),
          QT_TRANSLATE_NOOP("RecipesTab", "watch softness in warm water")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "High attraction"),
         QT_TRANSLATE_NOOP("RecipesTab", "Fast-response bait designed to create a strong attraction signal."),
         {QT_TRANSLATE_NOOP("RecipesTab", "hydrolysate"), QT_TRANSLATE_NOOP("RecipesTab", "yeast extract"),
          QT_TRANSLATE_NOOP("RecipesTab", "liver / krill / GLM style signals")},
         {QT_TRANSLATE_NOOP("RecipesTab", "soluble attractors"), QT_TRANSLATE_NOOP("RecipesTab", "amino signal"),
          QT_TRANSLATE_NOOP("RecipesTab", "fast leakage")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid too many strong attractors"),
          QT_TRANSLATE_NOOP("RecipesTab", "avoid unbalanced leakage")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Digestibility focused"),
         QT_TRANSLATE_NOOP("RecipesTab", "Food bait focused on easy digestion and long-term acceptance."),
         {QT_TRANSLATE_NOOP("RecipesTab", "predigested protein"), QT_TRANSLATE_NOOP("RecipesTab", "milk / yeast support"),
          QT_TRANSLATE_NOOP("RecipesTab", "low heavy filler")},
         {QT_TRANSLATE_NOOP("RecipesTab", "digestible proteins"), QT_TRANSLATE_NOOP("RecipesTab", "controlled fat"),
          QT_TRANSLATE_NOOP("RecipesTab", "low heavy fillers")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid stripping all food signal"),
          QT_TRANSLATE_NOOP("RecipesTab", "watch binding vs solubility")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Shelf stable"),
         QT_TRANSLATE_NOOP("RecipesTab",
                           "Recipe direction focused on preservation, controlled water activity, and stability."),
         {QT_TRANSLATE_NOOP("RecipesTab", "humectant"), QT_TRANSLATE_NOOP("RecipesTab", "salt"),
          QT_TRANSLATE_NOOP("RecipesTab", "preservative"),
          QT_TRANSLATE_NOOP("RecipesTab", "low-free-water liquid system")},
         {QT_TRANSLATE_NOOP("RecipesTab", "controlled free water"), QT_TRANSLATE_NOOP("RecipesTab", "preservative system"),
          QT_TRANSLATE_NOOP("RecipesTab", "stable moisture")},
         {QT_TRANSLATE_NOOP("RecipesTab", "recipe quality and shelf stability are separate"),
          QT_TRANSLATE_NOOP("RecipesTab", "control water phase, not just moisture")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Pop-up"),
         QT_TRANSLATE_NOOP("RecipesTab",
                           "Buoyant hookbait direction with lightweight structure and controlled leakage."),
         {QT_TRANSLATE_NOOP("RecipesTab", "pop-up base"),
          QT_TRANSLATE_NOOP("RecipesTab", "lightweight structural powder"),
          QT_TRANSLATE_NOOP("RecipesTab", "soluble attractor")},
         {QT_TRANSLATE_NOOP("RecipesTab", "buoyancy structure"), QT_TRANSLATE_NOOP("RecipesTab", "low density"),
          QT_TRANSLATE_NOOP("RecipesTab", "controlled leakage")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid making the mix too heavy"),
          QT_TRANSLATE_NOOP("RecipesTab", "protect buoyancy base percentage")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Wafter"),
         QT_TRANSLATE_NOOP("RecipesTab",
                           "Balanced buoyancy hookbait direction with reduced weight and stable structure."),
         {QT_TRANSLATE_NOOP("RecipesTab", "wafter base"), QT_TRANSLATE_NOOP("RecipesTab", "density balancing ingredient"),
          QT_TRANSLATE_NOOP("RecipesTab", "binder system")},
         {QT_TRANSLATE_NOOP("RecipesTab", "balanced buoyancy"), QT_TRANSLATE_NOOP("RecipesTab", "stable binders"),
          QT_TRANSLATE_NOOP("RecipesTab", "controlled density")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid drifting into full sinking bait"),
          QT_TRANSLATE_NOOP("RecipesTab", "balance density carefully")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Hard hookbait"),
         QT_TRANSLATE_NOOP("RecipesTab", "Durable hookbait direction designed for strength and resistance."),
         {QT_TRANSLATE_NOOP("RecipesTab", "binder"), QT_TRANSLATE_NOOP("RecipesTab", "hardening protein"),
          QT_TRANSLATE_NOOP("RecipesTab", "low-leakage structure")},
         {QT_TRANSLATE_NOOP("RecipesTab", "strong binders"), QT_TRANSLATE_NOOP("RecipesTab", "low breakdown"),
          QT_TRANSLATE_NOOP("RecipesTab", "nuisance resistance")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid making bait nutritionally dead"),
          QT_TRANSLATE_NOOP("RecipesTab", "hardness should not kill all leakage")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Custom / experimental"),
         QT_TRANSLATE_NOOP("RecipesTab", "Free-form guided target for testing a custom bait idea."), {}, {}, {}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Balanced"),
         QT_TRANSLATE_NOOP("RecipesTab", "Balanced food-base direction for general sessions."),
         {QT_TRANSLATE_NOOP("RecipesTab", "fishmeal or cereal base"),
          QT_TRANSLATE_NOOP("RecipesTab", "moderate soluble attractors"),
          QT_TRANSLATE_NOOP("RecipesTab", "binder / structure")},
         {QT_TRANSLATE_NOOP("RecipesTab", "stable base"), QT_TRANSLATE_NOOP("RecipesTab", "moderate attractors"),
          QT_TRANSLATE_NOOP("RecipesTab", "session durability")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid overloading extremes"),
          QT_TRANSLATE_NOOP("RecipesTab", "keep leakage predictable")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Food bait"), QT_TRANSLATE_NOOP("RecipesTab", "Nutrient-dense feeding bait direction."),
         {QT_TRANSLATE_NOOP("RecipesTab", "digestible proteins"), QT_TRANSLATE_NOOP("RecipesTab", "cereal carrier"),
          QT_TRANSLATE_NOOP("RecipesTab", "marine or milk signal")},
         {QT_TRANSLATE_NOOP("RecipesTab", "high digestibility"), QT_TRANSLATE_NOOP("RecipesTab", "food signal"),
          QT_TRANSLATE_NOOP("RecipesTab", "balanced protein")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid excessive oil in warm water"),
          QT_TRANSLATE_NOOP("RecipesTab", "watch total soluble load")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Low-cost formulation"),
         QT_TRANSLATE_NOOP("RecipesTab", "Economical formulation using staple carriers."),
         {QT_TRANSLATE_NOOP("RecipesTab", "staple flours"), QT_TRANSLATE_NOOP("RecipesTab", "economy carriers"),
          QT_TRANSLATE_NOOP("RecipesTab", "simple attractors")},
         {QT_TRANSLATE_NOOP("RecipesTab", "economical carriers"), QT_TRANSLATE_NOOP("RecipesTab", "simple attractors"),
          QT_TRANSLATE_NOOP("RecipesTab", "repeatable mix")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid sacrificing all nutrition for cost"),
          QT_TRANSLATE_NOOP("RecipesTab", "check binding strength")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Popup balanced"),
         QT_TRANSLATE_NOOP("RecipesTab", "Balanced buoyant hookbait with controlled leakage."),
         {QT_TRANSLATE_NOOP("RecipesTab", "pop-up base"), QT_TRANSLATE_NOOP("RecipesTab", "lightweight powder"),
          QT_TRANSLATE_NOOP("RecipesTab", "soluble attractor")},
         {QT_TRANSLATE_NOOP("RecipesTab", "buoyancy"), QT_TRANSLATE_NOOP("RecipesTab", "controlled leakage"),
          QT_TRANSLATE_NOOP("RecipesTab", "binder system")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid making the mix too heavy"),
          QT_TRANSLATE_NOOP("RecipesTab", "protect buoyancy base percentage")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "High buoyancy"), QT_TRANSLATE_NOOP("RecipesTab", "Maximum lift pop-up direction."),
         {QT_TRANSLATE_NOOP("RecipesTab", "cork / airball"), QT_TRANSLATE_NOOP("RecipesTab", "minimal dense meals"),
          QT_TRANSLATE_NOOP("RecipesTab", "binder shell")},
         {QT_TRANSLATE_NOOP("RecipesTab", "maximum lift"), QT_TRANSLATE_NOOP("RecipesTab", "low density"),
          QT_TRANSLATE_NOOP("RecipesTab", "air / cork structure")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid making the mix too heavy"),
          QT_TRANSLATE_NOOP("RecipesTab", "protect buoyancy base percentage")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Washed-out / visual"),
         QT_TRANSLATE_NOOP("RecipesTab", "Subtle visual and flavour contrast for cautious fish."),
         {QT_TRANSLATE_NOOP("RecipesTab", "colour / visual"), QT_TRANSLATE_NOOP("RecipesTab", "soft flavour"),
          QT_TRANSLATE_NOOP("RecipesTab", "low noise attractors")},
         {QT_TRANSLATE_NOOP("RecipesTab", "visual contrast"), QT_TRANSLATE_NOOP("RecipesTab", "soft flavour"),
          QT_TRANSLATE_NOOP("RecipesTab", "subtle leakage")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid invisible bait with zero signal"),
          QT_TRANSLATE_NOOP("RecipesTab", "balance subtle vs blank")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Wafter balanced"),
         QT_TRANSLATE_NOOP("RecipesTab", "Neutral-density hookbait with stable binder."),
         {QT_TRANSLATE_NOOP("RecipesTab", "wafter base"), QT_TRANSLATE_NOOP("RecipesTab", "density balancing"),
          QT_TRANSLATE_NOOP("RecipesTab", "binder system")},
         {QT_TRANSLATE_NOOP("RecipesTab", "neutral density"), QT_TRANSLATE_NOOP("RecipesTab", "stable binders"),
          QT_TRANSLATE_NOOP("RecipesTab", "repeatable shape")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid drifting into full sinking bait"),
          QT_TRANSLATE_NOOP("RecipesTab", "balance density carefully")}},
        {QT_TRANSLATE_NOOP("RecipesTab", "Neutral buoyancy"),
         QT_TRANSLATE_NOOP("RecipesTab", "Fine-tuned sinking-neutral wafter direction."),
         {QT_TRANSLATE_NOOP("RecipesTab", "wafter base"), QT_TRANSLATE_NOOP("RecipesTab", "density powder"),
          QT_TRANSLATE_NOOP("RecipesTab", "fine-tuned meal mix")},
         {QT_TRANSLATE_NOOP("RecipesTab", "density tuning"), QT_TRANSLATE_NOOP("RecipesTab", "binder balance"),
          QT_TRANSLATE_NOOP("RecipesTab", "slow breakdown")},
         {QT_TRANSLATE_NOOP("RecipesTab", "avoid drifting into full sinking bait"),
          QT_TRANSLATE_NOOP("RecipesTab", "balance density carefully")}},
    };
    return rows;
}

struct GoalRow
{
    const char *name;
    const char *role;
    const char *target;
};

const QList<GoalRow> &goalRows()
{
    static const QList<GoalRow> rows{
        {QT_TRANSLATE_NOOP("RecipesTab", "Cold water"), QT_TRANSLATE_NOOP("RecipesTab", "soluble digestible signal"),
         QT_TRANSLATE_NOOP("RecipesTab", "fast activation")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Warm water"), QT_TRANSLATE_NOOP("RecipesTab", "stable food base"),
         QT_TRANSLATE_NOOP("RecipesTab", "sustained leakage")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Instant action"), QT_TRANSLATE_NOOP("RecipesTab", "hydrolysate / soluble attractor"),
         QT_TRANSLATE_NOOP("RecipesTab", "early signal release")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Long session"), QT_TRANSLATE_NOOP("RecipesTab", "digestible base ingredients"),
         QT_TRANSLATE_NOOP("RecipesTab", "sustained food signal")},
        {QT_TRANSLATE_NOOP("RecipesTab", "High pressure water"),
         QT_TRANSLATE_NOOP("RecipesTab", "balanced subtle attractors"), QT_TRANSLATE_NOOP("RecipesTab", "natural profile")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Nuisance fish resistant"), QT_TRANSLATE_NOOP("RecipesTab", "harder structure"),
         QT_TRANSLATE_NOOP("RecipesTab", "controlled leakage")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Crayfish / crab resistant"), QT_TRANSLATE_NOOP("RecipesTab", "hard binder system"),
         QT_TRANSLATE_NOOP("RecipesTab", "stronger physical durability")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Low cost"), QT_TRANSLATE_NOOP("RecipesTab", "economical base ingredients"),
         QT_TRANSLATE_NOOP("RecipesTab", "cost-controlled ingredient choice")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Premium / competition"),
         QT_TRANSLATE_NOOP("RecipesTab", "premium attractor system"),
         QT_TRANSLATE_NOOP("RecipesTab", "high performance signal")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Low leakage"), QT_TRANSLATE_NOOP("RecipesTab", "binder / gluten structure"),
         QT_TRANSLATE_NOOP("RecipesTab", "tighter structure")},
        {QT_TRANSLATE_NOOP("RecipesTab", "High leakage"), QT_TRANSLATE_NOOP("RecipesTab", "soluble hydrolysate layer"),
         QT_TRANSLATE_NOOP("RecipesTab", "faster soluble signal")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Nuisance fish resistance"), QT_TRANSLATE_NOOP("RecipesTab", "harder structure"),
         QT_TRANSLATE_NOOP("RecipesTab", "harder physical structure")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Crayfish / crab resistance"),
         QT_TRANSLATE_NOOP("RecipesTab", "hard binder system"), QT_TRANSLATE_NOOP("RecipesTab", "stronger binder shell")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Fast leakage"), QT_TRANSLATE_NOOP("RecipesTab", "soluble attractor"),
         QT_TRANSLATE_NOOP("RecipesTab", "early soluble burst")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Slow leakage"), QT_TRANSLATE_NOOP("RecipesTab", "casein / milk binder"),
         QT_TRANSLATE_NOOP("RecipesTab", "controlled timed release")},
        {QT_TRANSLATE_NOOP("RecipesTab", "Flavour / sweetener"),
         QT_TRANSLATE_NOOP("RecipesTab", "flavour / sweetener accent"), QT_TRANSLATE_NOOP("RecipesTab", "palatability accent")},
    };
    return rows;
}

// The combo boxes show translated names, so rows are matched on their translations.
const StrategyRow *findStrategy(const QString &primary)
{
    for (const StrategyRow &row : strategyRows()) {
        if (Text::tr(row.name) == primary)
            return &row;
    }
    return nullptr;
}

const GoalRow *findGoal(const QString &secondary)
{
    for (const GoalRow &row : goalRows()) {
        if (Text::tr(row.name) == secondary)
            return &row;
    }
    return nullptr;
}

QStringList translated(const QList<const char *> &texts)
{
    QStringList out;
    for (const char *text : texts)
        out << Text::tr(text);
    return out;
}

QString paragraph(const char *label, const QString &text)
{
    return QStringLiteral("<p><b>") + Text::tr(label) + QStringLiteral("</b> ") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

} // namespace

namespace GuidedSupport {

QString labGuidedStrategyDescription(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? Text::tr(row->description) : QString();
}

QStringList labGuidedStrategyRoles(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? translated(row->roles) : QStringList();
}

QStringList labGuidedStrategyTargets(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? translated(row->targets) : QStringList();
}

QStringList labGuidedStrategyCautions(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? translated(row->cautions) : QStringList();
}

QStringList labGuidedSecondaryRoles(const QString &secondary)
{
    const GoalRow *row = findGoal(secondary);
    return row ? QStringList{Text::tr(row->role)} : QStringList();
}

QStringList labGuidedSecondaryTargets(const QString &secondary)
{
    const GoalRow *row = findGoal(secondary);
    return row ? QStringList{Text::tr(row->target)} : QStringList();
}

QString formatFreeExperimentSummary(const QString &primaryText, const QString &secondaryText,
                                    const QString &budgetText, bool guided)
{
    if (!guided) {
        return QStringLiteral("<p><b>") + Text::tr("Mode: Free Experiment") + QStringLiteral("</b></p><p>")
               + Text::tr("QVN will not guide this recipe toward a fixed target.") + QStringLiteral("</p><p>")
               + Text::tr("Use this mode when experimenting freely with catalog ingredients.") + QStringLiteral("</p>");
    }
    const QString primary = primaryText.isEmpty() ? Text::tr("No target") : primaryText;
    const QString secondary = secondaryText.isEmpty() ? Text::tr("None") : secondaryText;
    const QString budget = budgetText.isEmpty() ? Text::tr("Not considered") : budgetText;
    const QString heading = secondary == Text::tr("None") ? Text::tr("Target: %1").arg(primary)
                                                          : Text::tr("Target: %1 + %2").arg(primary, secondary);
    const QString focus = labGuidedStrategyDescription(primary);
    const QStringList targets = labGuidedStrategyTargets(primary) + labGuidedSecondaryTargets(secondary);
    const QStringList roles = labGuidedStrategyRoles(primary) + labGuidedSecondaryRoles(secondary);
    const QStringList watch = labGuidedStrategyCautions(primary);

    QString advice;
    if (budget == Text::tr("Not considered"))
        advice = Text::tr("Budget is not considered for this guidance.");
    else if (budget == Text::tr("Economy"))
        advice = Text::tr("Prioritise lower-cost base ingredients and avoid expensive attractors unless necessary.");
    else if (budget == Text::tr("Balanced"))
        advice = Text::tr("Balance performance with realistic ingredient cost.");
    else if (budget == Text::tr("Premium"))
        advice = Text::tr("Allow higher-cost ingredients where they provide a clear functional benefit.");

    QString html = QStringLiteral("<h3>") + heading.toHtmlEscaped() + QStringLiteral("</h3>");
    if (!focus.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("RecipesTab", "Design focus:"), focus);
    if (!targets.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("RecipesTab", "Targets:"), targets.join(QStringLiteral(", ")));
    if (!roles.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("RecipesTab", "Ingredient roles:"), roles.join(QStringLiteral(", ")));
    if (!watch.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("RecipesTab", "Watch:"), watch.join(QStringLiteral(", ")));
    if (!advice.isEmpty()) {
        html += QStringLiteral("<p><b>") + Text::tr("Budget:") + QStringLiteral("</b> ") + budget.toHtmlEscaped()
                + QStringLiteral(" — ") + advice.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

void appendDashedItems(QStringList &lines, const QStringList &items, const QString &fallback)
{
    if (items.isEmpty()) {
        lines << QStringLiteral("- ") + fallback;
        return;
    }
    for (const QString &item : items)
        lines << QStringLiteral("- ") + item;
}

void appendUniqueNonBlank(QStringList &list, const QString &text)
{
    if (text.trimmed().isEmpty() || list.contains(text))
        return;
    list << text;
}

QString recipeTypeKey(RecipeType type)
{
    return baitTypeWord(type);
}

double optionalNumberOrZero(const OptionalNumber &number)
{
    return number.has ? number.value : 0.0;
}

} // namespace GuidedSupport
