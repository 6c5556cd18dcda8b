#include "analysis/metrics/RecipeFigures.h"

#include "analysis/catalogprep/PreservationWords.h"
#include "core/AppSettings.h"
#include "core/BatchRecipeSnapshot.h"
#include "core/InventoryIngredientRow.h"
#include "core/KeywordMatch.h"

#include <QCoreApplication>

namespace {

bool isDryItem(const RecipeLine &line)
{
    return line.type == RecipeLineType::Dry;
}

double nonDryGrams(const BatchRecipeSnapshot &snapshot)
{
    double grams = 0.0;
    for (const RecipeLine &line : snapshot.items) {
        if (!isDryItem(line))
            grams += line.gramsPerKg;
    }
    return grams;
}

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

RecipeCost RecipeMath::recipeCost(const BatchRecipeSnapshot &snapshot,
                                  const QList<InventoryIngredientRow> &inventoryRows, const AppSettings &settings)
{
    RecipeCost cost;
    for (const RecipeLine &line : snapshot.items) {
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        if (!row) {
            cost.complete = false;
            continue;
        }
        const double lineCost = row->costPerUnit * line.gramsPerKg;
        if (isDryItem(line))
            cost.dryCost += lineCost;
        else
            cost.liquidCost += lineCost;
    }
    if (settings.eggCostPerUnit > 0.0)
        cost.eggCost = settings.eggCostPerUnit * snapshot.eggsPerKg;
    cost.totalCost = cost.liquidCost + cost.dryCost + cost.eggCost;
    return cost;
}

int RecipeMath::dryingTimeHours(const BatchRecipeSnapshot &snapshot)
{
    if (snapshot.items.isEmpty())
        return 12;
    const double liquid = nonDryGrams(snapshot);
    if (liquid < 120.0)
        return 12;
    if (liquid < 250.0)
        return 24;
    if (liquid < 350.0)
        return 36;
    return 48;
}

QStringList RecipeMath::durabilityAdvice(const BatchRecipeSnapshot &snapshot)
{
    const double liquid = nonDryGrams(snapshot);
    // A line's kind is dry, liquid or flavour: none of them names an oil, so no
    // line adds to the oil these figures have always read from the kind.
    const double oil = 0.0;
    QStringList advice;
    if (liquid > 300.0)
        advice << QStringLiteral("Reduce liquids to improve durability.");
    if (oil < 20.0)
        advice << QStringLiteral("Add small amount of oil to improve rolling.");
    if (oil > 120.0)
        advice << QStringLiteral("High oil content may reduce leakage.");
    if (advice.isEmpty())
        advice << QStringLiteral("Recipe looks well balanced.");
    return advice;
}

ShelfLifeFactors RecipeMath::shelfLifeFactors(const BatchRecipeSnapshot &snapshot)
{
    double moisture = 0.0;
    double humectant = 0.0;
    double preservative = 0.0;
    double saltSugar = 0.0;
    for (const RecipeLine &line : snapshot.items) {
        const QString name = line.name.toLower();
        const double grams = line.gramsPerKg;
        if (line.type != RecipeLineType::Dry)
            moisture += grams;
        if (name.contains(QLatin1String("egg")))
            moisture += 0.6 * grams;
        // Word tests where a substring would misfire ("pg" inside other words, "unsalted").
        if (containsWord(name, u"pg") || mentionsPropyleneGlycol(name)
            || containsAny(name, {"glycer", "sorbitol"}))
            humectant += grams;
        if (isPotassiumSorbateIngredient(name) || containsAny(name, {"benzoate", "propionate"}))
            preservative += grams;
        if (isSaltIngredient(name) || containsAny(name, {"sodium", "sugar", "dextrose"}))
            saltSugar += grams;
    }

    ShelfLifeFactors result;
    if (preservative > 1.0 && humectant > 10.0 && moisture < 200.0) {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Low"));
        result.estimatedDays = 365;
    } else if (humectant > 40.0) {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Low"));
        result.estimatedDays = 30;
    } else if (moisture > 300.0) {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "High"));
        result.estimatedDays = 2;
        if (humectant > 10.0)
            result.factors << QStringLiteral("Humectants reduce water activity");
        if (preservative > 1.0)
            result.factors << QStringLiteral("Preservatives inhibit microbial growth");
        if (saltSugar > 5.0)
            result.factors << QStringLiteral("Salt/sugar lower water activity");
        result.factors << QStringLiteral("High free moisture increases spoilage risk")
                       << QStringLiteral("Excess moisture promotes mold");
    } else {
        result.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Medium"));
        result.estimatedDays = 5;
    }
    return result;
}

TextureGrade RecipeMath::softnessLabel(const BatchRecipeSnapshot &snapshot)
{
    // The kinds name no oil and no glycol (see durabilityAdvice): every line that is
    // not dry counts as water here.
    const double oil = 0.0;
    const double glycol = 0.0;
    double water = 0.0;
    for (const RecipeLine &line : snapshot.items) {
        if (line.type != RecipeLineType::Dry)
            water += line.gramsPerKg;
    }
    TextureGrade grade;
    if (glycol > 30.0)
        grade.softness = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Very soft"));
    else if (water > 200.0)
        grade.softness = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Soft"));
    else if (oil > 80.0)
        grade.softness = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Firm"));
    else
        grade.softness = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Balanced"));
    if (oil > 100.0)
        grade.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "High"));
    else if (water > 250.0)
        grade.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Low"));
    else
        grade.level = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Medium"));
    return grade;
}

QString RecipeMath::gradeText(const QString &word)
{
    return QCoreApplication::translate("RecipeGrade", word.toUtf8().constData());
}

SeasonalPerformance RecipeMath::seasonalPerformance(const BatchRecipeSnapshot &snapshot)
{
    // The kinds name no oil, alcohol or sugar (see durabilityAdvice), so the grades
    // rest on none of them.
    Q_UNUSED(snapshot)
    const double oil = 0.0;
    const double alcohol = 0.0;
    const double sweet = 0.0;
    SeasonalPerformance grades;
    if (alcohol > 10.0 || sweet > 50.0)
        grades.coldWater = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Excellent"));
    else if (oil < 50.0)
        grades.coldWater = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Good"));
    else
        grades.coldWater = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Moderate"));
    if (oil > 80.0)
        grades.summer = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Excellent"));
    else if (alcohol > 15.0)
        grades.summer = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Good"));
    else
        grades.summer = QString::fromLatin1(QT_TRANSLATE_NOOP("RecipeGrade", "Moderate"));
    return grades;
}
