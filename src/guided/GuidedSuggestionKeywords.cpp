#include "guided/GuidedSuggestionKeywords.h"

#include "guided/GuidedTexts.h"

#include <QList>
#include <QSet>

namespace {

struct Row
{
    const char *label;
    const char *keywords; // '|'-separated; "@P" stands for the preservation keywords
};

QStringList expand(const char *keywords)
{
    QStringList out;
    if (!*keywords)
        return out;
    for (const QString &word : QString::fromUtf8(keywords).split(QLatin1Char('|'))) {
        if (word == QLatin1String("@P"))
            out += guidedPreservationKeywords();
        else
            out << word;
    }
    return out;
}

QStringList lookup(const QString &text, std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        if (text == GuidedText::tr(row.label))
            return expand(row.keywords);
    }
    return {};
}

} // namespace

const QStringList &guidedPreservationKeywords()
{
    static const QStringList words = QStringLiteral(
        "salt|sea salt|sodium chloride|potassium sorbate|sorbate|preservative|liquid preservative|citric acid|"
        "acidifier|vinegar|acetic|propylene glycol|pg|glycerin|glycerine|glycerol|humectant|antioxidant|tocopherol|"
        "tocopherols|mixed tocopherols|low water|water activity").split(QLatin1Char('|'));
    return words;
}

QStringList labGuidedStrategySuggestions(const QString &primary, const QString &secondary, const QString &budget,
                                         int recipeType)
{
    QStringList working;
    working += lookup(primary,
                      {{QT_TRANSLATE_NOOP("RecipesTab", "Balanced"), "fishmeal|birdfood|cereal|binder|semolina|wheat"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Food bait"),
                        "fishmeal|milk protein|cereal|birdfood|casein|digestible|binder"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Low-cost formulation"),
                        "semolina|maize|soya|wheat|cereal|breadcrumb"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Popup balanced"),
                        "popup|airball|cork|semolina|milk|egg albumin|flavour"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "High buoyancy"), "airball|cork|popup|lightweight|buoyancy"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Washed-out / visual"),
                        "popup|flavour|colour|visual|attractor"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Wafter balanced"),
                        "wafter|cork|semolina|milk protein|egg albumin|density"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Neutral buoyancy"), "wafter|cork|density|neutral|binder"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Winter bait"),
                        "hydrolysate|yeast|liver|soluble|betaine|milk|low oil"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Spring / autumn bait"),
                        "fishmeal|birdfood|yeast|krill|liver|cereal"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Summer bait"), "fishmeal|krill|birdfood|liver|oil|yeast|glm"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "High attraction"),
                        "hydrolysate|yeast extract|liver|krill|glm|betaine|amino|soluble"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Digestibility focused"),
                        "predigested|hydrolysate|milk protein|whey|yeast|fish protein|casein"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Shelf stable"), "@P"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Pop-up"),
                        "airball|cork|popup|egg albumin|whey|casein|flavour|soluble"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Wafter"),
                        "wafter|cork|semolina|milk protein|egg albumin|binder|flavour"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Hard hookbait"),
                        "egg albumin|casein|binder|wheat gluten|hardener|semolina|cork"}});
    working += lookup(secondary,
                      {{QT_TRANSLATE_NOOP("RecipesTab", "Low leakage"), "binder|casein|wheat gluten|low leakage"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "High leakage"), "soluble|hydrolysate|fishmeal|betaine"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Nuisance fish resistance"), "binder|hardener|egg albumin"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Crayfish / crab resistance"),
                        "hardener|egg albumin|casein|cork"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Fast leakage"), "soluble|hydrolysate|betaine|amino"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Slow leakage"), "binder|casein|milk protein"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Flavour / sweetener"), "flavour|sweetener|attractor"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Cold water"), "soluble|hydrolysate|yeast|low oil"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Warm water"), "fishmeal|birdfood|oil|krill"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Instant action"), "hydrolysate|amino|betaine|soluble"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Long session"), "fishmeal|cereal|birdfood|milk protein"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "High pressure water"), "natural|subtle|fishmeal|birdfood"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Nuisance fish resistant"), "binder|hardener|egg albumin"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Crayfish / crab resistant"), "hardener|egg albumin|casein|cork"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Low cost"), "semolina|maize|soya|wheat|cereal"},
                       {QT_TRANSLATE_NOOP("RecipesTab", "Premium / competition"),
                        "krill|glm|liver|hydrolysate|yeast extract"}});
    if (recipeType == 0)
        working += expand("fishmeal|birdfood|binder|cereal");
    else if (recipeType == 1)
        working += expand("wafter|cork|density|egg albumin|semolina");
    else if (recipeType == 2)
        working += expand("airball|cork|popup|lightweight|egg albumin");
    working += lookup(budget, {{QT_TRANSLATE_NOOP("RecipesTab", "Economy"), "semolina|maize|soya|wheat|cereal"},
                               {QT_TRANSLATE_NOOP("RecipesTab", "Premium"), "krill|glm|liver|hydrolysate|premium"}});
    QStringList result;
    QSet<QString> seen;
    for (const QString &keyword : std::as_const(working)) {
        const QString trimmed = keyword.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString key = trimmed.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result << trimmed;
    }
    return result;
}

QStringList labGuidedPurposeSuggestions(const QString &usagePurpose)
{
    const QString text = usagePurpose.trimmed();
    if (text.isEmpty())
        return {};
    return lookup(
        text,
        {{QT_TRANSLATE_NOOP("RecipesTab", "Feeding boilie"),
          "fishmeal|fish meal|lt94|cpsp|birdfood|bird food|eggfood|egg food|biscuit meal|cereal|flour|wheat|wheat flour|"
          "semolina|maize|maize meal|maize flour|soya|soya flour|soy flour|rice|rice flour|breadcrumb|biscuit|"
          "peanut flour|hemp meal|protein|milk protein|casein|acid casein|calcium caseinate|sodium caseinate|whey|"
          "whey protein|lactalbumin|egg albumin|binder|wheat gluten|yeast"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Hookbait"), "binder|egg albumin|casein|hardener|flavour|attractor"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Hard hookbait"), "egg albumin|casein|binder|wheat gluten|hardener|cork"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Pop-up hookbait"),
          "popup|pop-up|airball|cork|buoyancy|egg albumin|casein|flavour|sweetener"},
         {QT_TRANSLATE_NOOP("RecipesTab", "High-attraction pop-up"),
          "popup|airball|cork|hydrolysate|flavour|sweetener|betaine|amino|yeast extract"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Washed-out pop-up"),
          "popup|airball|cork|milk protein|casein|pale|washed|subtle"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Cold-water pop-up"),
          "popup|airball|cork|hydrolysate|yeast|betaine|low oil|soluble"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Long-session pop-up"),
          "popup|airball|cork|binder|casein|egg albumin|slow release"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Hard pop-up"), "popup|airball|cork|hardener|egg albumin|casein|binder"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Shelf-stable pop-up"), "popup|pop-up|airball|cork|@P"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Wafter hookbait"), "wafter|cork|density|egg albumin|semolina|binder"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Balanced wafter"),
          "wafter|cork|density|semolina|milk protein|binder|egg albumin"},
         {QT_TRANSLATE_NOOP("RecipesTab", "High-attraction wafter"),
          "wafter|cork|hydrolysate|yeast extract|liver|krill|betaine|flavour"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Cold-water wafter"), "wafter|cork|hydrolysate|yeast|betaine|soluble|low oil"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Long-session wafter"),
          "wafter|cork|fishmeal|birdfood|milk protein|binder|slow release"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Hard wafter"), "wafter|cork|hardener|egg albumin|casein|binder"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Shelf-stable wafter"), "wafter|cork|@P"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Instant attraction bait"),
          "hydrolysate|yeast extract|liver|krill|betaine|amino|soluble"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Long-session food bait"),
          "fishmeal|fish meal|lt94|cpsp|birdfood|bird food|biscuit meal|cereal|flour|wheat flour|maize meal|"
          "maize flour|soya flour|soy flour|breadcrumb|milk protein|casein|whey|yeast|digestible"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Prebaiting bait"),
          "cereal|flour|birdfood|bird food|biscuit meal|fishmeal|fish meal|bulk|maize|maize meal|maize flour|semolina|"
          "wheat|wheat flour|soya|soya flour|soy flour|soybean|full-fat soy|full fat soy|lupin|breadcrumb|cost"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Shelf-stable bait"), "@P"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Freezer bait"),
          "fishmeal|fish meal|lt94|cpsp|birdfood|bird food|milk protein|casein|whey|lactalbumin|egg albumin|semolina|"
          "maize meal|wheat flour|fresh|soluble"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Winter bait"), "hydrolysate|yeast|liver|betaine|soluble|low oil|milk protein"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Summer bait"), "fishmeal|krill|birdfood|liver|oil|yeast"},
         {QT_TRANSLATE_NOOP("RecipesTab", "Custom / experimental"), ""}});
}
