/*
 * Supplies the wording of the biological score card; the rest of the card's behaviour is
 * inherited. The base class is answered through two overrides: text() for the fixed wording and
 * keyText() for keys, which forwards to the static textForKey() and its table. Both translate when
 * called, so asking again after a language change gives the new language.
 */
#include "ui/insights/HookbaitBiologicalPerformanceCard.h"

namespace {

// Must match the context written in the table rows and the class name that tr() uses. With a
// different string the lookup finds no translation and the English source text is shown.
constexpr const char *kContext = "HookbaitBiologicalPerformanceCard";

// Two keys may share one text: "weak_release_availability" and "low_release_availability" both
// read "Weak release availability", and "flavour_dominated" and "flavour_only_signal" both read
// "Flavour-dominated profile". Different keys therefore do not guarantee different lines on the
// card; de-duplication by key alone would let such a pair through.
constexpr const char *kKeys[][2] = {
    {"title_biological_performance", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Biological Performance")},
    {"context_biological",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Biological context: soluble signal content and release availability.")},
    {"group_soluble_biological_signal",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Soluble biological signal")},
    {"group_natural_attraction", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Natural attraction")},
    {"group_nutritional_amino_quality",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Nutritional and amino quality")},
    {"group_release_availability", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Release availability")},
    {"disclaimer_not_catch_probability",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Biological score is not a catch probability.")},
    {"disclaimer_flavour_capped",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Flavour contribution is capped relative to food-based signals.")},
    {"disclaimer_release_without_content",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Release potential without biological content does not raise this score.")},
    {"disclaimer_content_without_release",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard",
                       "Biological content without release availability is limited in effect.")},
    {"strong_soluble_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong soluble biological signal")},
    {"strong_soluble_amino_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong soluble amino signal")},
    {"strong_hydrolysate_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong hydrolysate signal")},
    {"strong_natural_attraction", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong natural attraction")},
    {"strong_nutritional_quality", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong nutritional quality")},
    {"strong_amino_quality", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Strong amino quality")},
    {"meaningful_release_availability",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Meaningful release availability")},
    {"weak_soluble_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Weak soluble biological signal")},
    {"weak_release_availability", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Weak release availability")},
    {"low_release_availability", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Weak release availability")},
    {"low_natural_attractor_density",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Low natural attractor density")},
    {"flavour_dominated", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Flavour-dominated profile")},
    {"flavour_only_signal", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Flavour-dominated profile")},
    {"incomplete_amino_evidence", QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Incomplete amino evidence")},
    {"incomplete_nutrition_evidence",
     QT_TRANSLATE_NOOP("HookbaitBiologicalPerformanceCard", "Incomplete nutrition evidence")},
};

} // namespace

HookbaitBiologicalPerformanceCard::HookbaitBiologicalPerformanceCard(QWidget *parent)
    : HookbaitPerformanceCardBase(true, parent)
{
    // Called from this body and not from the base constructor, because virtual calls made while
    // the base is being constructed do not reach the text() and keyText() overrides of this class.
    initialise();
}

HookbaitBiologicalPerformanceCard::~HookbaitBiologicalPerformanceCard() = default;

QString HookbaitBiologicalPerformanceCard::textForKey(const QString &key)
{
    return hookbaitPerformanceKeyText(kContext, kKeys, key);
}

QString HookbaitBiologicalPerformanceCard::text(Text which) const
{
    switch (which) {
    case Text::DefaultTitle:
        return tr("Biological Performance");
    case Text::ScopeNote:
        // tr() reads the literal as UTF-8, so the dash needs the source to stay in that encoding.
        return tr("This score is Biological only — soluble signal, natural attraction, nutritional quality and "
                  "release availability. It is not a catch prediction.");
    case Text::AccessibleDescription:
        // Returned with its placeholders unfilled: the caller has to insert score, availability
        // and confidence in this order. A translation may move %1, %2 and %3 around but has to
        // keep all three.
        return tr("Biological performance score %1. Availability %2. Confidence %3.");
    case Text::AccessibleEmpty:
        return tr("Biological performance card (empty).");
    }
    // Reached only for a value outside the cases above, and gives a null string. Without a default
    // label the compiler can warn when a new enumerator has no case.
    return {};
}
