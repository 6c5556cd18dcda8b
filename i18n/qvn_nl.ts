<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="88"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="33"/>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="90"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="36"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="27"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="51"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="92"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="39"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="94"/>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="181"/>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="127"/>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="264"/>
        <source>Fresh eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="154"/>
        <source>Dough Cohesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="156"/>
        <source>Thermal Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="158"/>
        <source>Elasticity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="167"/>
        <source>Hydrolysed / soluble peptide material increases the soluble-mobile fraction and therefore raises release potential.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="170"/>
        <source>Betaine is highly water-soluble, so its inclusion increases the recipe&apos;s soluble/mobile fraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="173"/>
        <source>Yeast extracts contribute soluble food signals and mobile material that raise release potential.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="176"/>
        <source>This ingredient increases Fat &amp; Oil Load and can weaken structural retention at higher inclusion levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="193"/>
        <source>Concentrated heat-set protein strengthens the cooked protein network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="195"/>
        <source>Gluten proteins contribute cohesive support that also aids heat-set structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="198"/>
        <source>Cereal protein and starch solids provide some heat-set structural support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="199"/>
        <source>Its functional profile contributes heat-set structural support during cooking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="203"/>
        <source>Wheat gluten forms an elastic protein network that helps the uncooked dough hold together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="206"/>
        <source>The flour contributes cohesive cereal solids that help the uncooked dough hold together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="207"/>
        <source>It contributes cohesive solids that support dough integrity before cooking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="211"/>
        <source>Gluten provides elastic extensibility in the dough network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="212"/>
        <source>Its functional profile provides limited elastic support compared with dedicated gluten binders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="215"/>
        <source>%1 contributes through %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="235"/>
        <source>Provides strong dough-cohesion and heat-set support, with additional elastic support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="236"/>
        <source>Provides strong dough-cohesion and heat-set support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="238"/>
        <source>Cereal proteins and starches support heat setting and uncooked dough cohesion. Elastic support is limited compared with dedicated gluten binders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="240"/>
        <source>Cereal proteins and starches support heat setting and uncooked dough cohesion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="242"/>
        <source>Concentrated heat-set protein strengthens the cooked protein network and supports dough cohesion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="245"/>
        <source>Wheat gluten forms an elastic protein network with cohesive and heat-set support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="248"/>
        <source>dough cohesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="250"/>
        <source>heat-set support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="252"/>
        <source>elastic support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="254"/>
        <source>Provides %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="255"/>
        <source>Contributes structural support at the current inclusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="267"/>
        <source>Whole Egg Powder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="347"/>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="454"/>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="456"/>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="356"/>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="449"/>
        <source>Mechanisms:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="376"/>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="141"/>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="147"/>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="158"/>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="172"/>
        <source>Near-neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="389"/>
        <source>EFFECT: Binding influence (mechanism attribution — not exact Binding Score points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="391"/>
        <source>WHY: Near-neutral means a tiny Binding influence at the current inclusion — not that the ingredient is useless or nutritionally empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="394"/>
        <source>Combined structural support across several mechanisms results in a strong overall Binding influence. Exact Binding Score points are not assigned to this ingredient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="397"/>
        <source>Overall strength combines Dough Cohesion, Thermal Set and Elasticity axis magnitudes for this ingredient (presentation aggregation — not exact Binding Score points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="402"/>
        <source>INCLUSION: Current recipe inclusion is %1. Strength labels scale with dose as well as mechanism.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="408"/>
        <source>EFFECT: Hardness influence from heat-set / cohesion mechanisms (not exact Hardness points).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="411"/>
        <source>EFFECT: Structure — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="412"/>
        <source>Strong support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="413"/>
        <source>Moderate support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="414"/>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="415"/>
        <source>WHY: This ingredient supports Structure through Binding / Hardness mechanisms (heat-set protein and dough cohesion where applicable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="418"/>
        <source>Strong structural support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="420"/>
        <source>Moderate structural support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="422"/>
        <source>Structural support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="446"/>
        <source>MECHANISM: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="446"/>
        <source>WHY: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="458"/>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="218"/>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="233"/>
        <source>%1 — %2
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="465"/>
        <source>CONTEXT: The final Structure score also includes recipe-level limiting factors (partial Binding/Hardness weighting, density, absorption, and Solubility openness). This ingredient&apos;s support is not an exact allocation of Structure points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="470"/>
        <source>CONTEXT: The recipe already has strong structural support, so additional gains are partly reduced by saturation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="52"/>
        <source>Aggregate influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="76"/>
        <source>This ingredient contributes to the recipe&apos;s total liquid load. Liquid weakening of Binding is calculated at recipe level and is not uniquely assigned to this individual liquid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="81"/>
        <source>This ingredient contributes to the recipe&apos;s total liquid load. The current model calculates structural / Hardness weakening at recipe level and does not uniquely assign the resulting Hardness reduction to this individual liquid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="87"/>
        <source>Liquid load can open or weaken the finished matrix at recipe level (aggregate effect).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="97"/>
        <source>Raises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="99"/>
        <source>EFFECT: Leakage — raises

WHY: %1

CONTEXT: Direction means increases Leakage, not that higher Leakage is desirable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="102"/>
        <source>EFFECT: Solubility — raises

WHY: %1

ATTRIBUTION: This indicates direction of influence, not whether higher Solubility is better for the current bait objective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="113"/>
        <source>Oil can adjust Leakage via recipe-level retention / oil terms. The model does not uniquely assign that delta to this ingredient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="143"/>
        <source>EFFECT: Digestibility — %1

WHY: %2

ATTRIBUTION: Relative Digestibility Index contribution (not % digested).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="160"/>
        <source>Strong increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="161"/>
        <source>Moderate increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="162"/>
        <source>Weak increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="164"/>
        <source>EFFECT: Fat &amp; Oil Load — %1

WHY: %2

CONTEXT: This cell reflects nutrition fat grams attributed to this line. Oil Load band decisions use the separate Oil Load intensity signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="174"/>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="221"/>
        <source>No direct attribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="175"/>
        <source>This looks like an oil/fat ingredient, but the nutrition fat ledger did not allocate measurable fat grams for this line in the current recipe snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="198"/>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="199"/>
        <source>Structure — Heat-set / cohesion mechanisms support the Structure stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="205"/>
        <source>Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="206"/>
        <source>Nutrition — Its protein/nutritional profile contributes to the Nutrition stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="211"/>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="241"/>
        <source>Fat &amp; Oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="212"/>
        <source>Fat &amp; Oil — Its intrinsic lipid content contributes to the Fat &amp; Oil stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="216"/>
        <source>Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="217"/>
        <source>Attraction — Soluble/mobile food signals contribute to the Attraction stage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="222"/>
        <source>This ingredient can influence Recipe Quality stages, but QVN cannot safely allocate exact Recipe Quality points to it. Stage totals remain recipe-level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/IngredientEffectExplanation.cpp" line="230"/>
        <source>EFFECT: Recipe Quality stage influence

%1

ATTRIBUTION: Exact Recipe Quality stage totals are not divided across individual ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="56"/>
        <source>%1 ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="56"/>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="135"/>
        <source>Strong downward influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="137"/>
        <source>Moderate downward influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="139"/>
        <source>Weak downward influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="146"/>
        <source>Raises Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="147"/>
        <source>Slightly raises Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="152"/>
        <source>Strong upward influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="154"/>
        <source>Moderate upward influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="156"/>
        <source>Weak upward influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="163"/>
        <source>Strong contributor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="165"/>
        <source>Moderate contributor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="167"/>
        <source>Weak contributor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="174"/>
        <source>Near-neutral contributor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="184"/>
        <source>weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="186"/>
        <source>moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="188"/>
        <source>strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="190"/>
        <source>Weak positive adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="190"/>
        <source>%1 positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="192"/>
        <source>%1 negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="245"/>
        <source>No relevant effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="252"/>
        <source>No relevant effect on this selected property under the current analysis. This is property-scoped — the ingredient may still contribute nutrition, attraction, digestibility, or other roles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="53"/>
        <source>Hydrolysed marine/plankton protein and peptide material contributes strongly to the relative Digestibility Index at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="57"/>
        <source>Hydrolysed marine protein/peptide material is more readily available than intact protein and contributes strongly at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="61"/>
        <source>Its protein/nutritional profile provides a moderate digestible contribution at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="63"/>
        <source>High-quality marine protein with strong digestibility support at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="65"/>
        <source>Provides a moderately digestible protein contribution at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="67"/>
        <source>Concentrated protein ingredient with strong digestibility support at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="69"/>
        <source>Provides a small plant/cereal protein contribution at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="70"/>
        <source>Provides a digestible protein/nutritional contribution at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="78"/>
        <source>Added oil contributes directly to Fat &amp; Oil Load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="80"/>
        <source>High intrinsic fat content increases nutritional Fat &amp; Oil Load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="82"/>
        <source>This birdfood contains a meaningful intrinsic lipid fraction at the current inclusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="84"/>
        <source>This marine meal contains a meaningful intrinsic lipid fraction at the current inclusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="86"/>
        <source>This soy / soya ingredient contributes intrinsic lipid at the current inclusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="88"/>
        <source>Intrinsic ingredient fat contributes to Fat &amp; Oil Load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="92"/>
        <source>About %1 g fat from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="102"/>
        <source>Hydrolysed marine/plankton peptides increase the soluble and mobile fraction and therefore raise washout / release potential at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="104"/>
        <source>Hydrolysed marine/plankton peptides increase the soluble and mobile fraction of the mix at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="108"/>
        <source>Predigested fish protein supplies soluble peptides that increase release potential at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="111"/>
        <source>Hydrolysed marine protein and peptides increase the soluble/mobile fraction and release potential at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="115"/>
        <source>Soluble yeast compounds contribute mobile food signals and release-active material at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="118"/>
        <source>Hydrolysed / soluble peptide material increases the soluble-mobile fraction and release potential at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="122"/>
        <source>Betaine is highly water-soluble, so its inclusion increases the recipe&apos;s soluble/mobile fraction at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="125"/>
        <source>Soluble/mobile material increases washout and release potential at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="126"/>
        <source>This ingredient increases the recipe&apos;s soluble/mobile fraction at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="229"/>
        <source>Digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="243"/>
        <source>Increases Fat &amp; Oil Load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="248"/>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/PropertyEffectRules.cpp" line="249"/>
        <source>Increases soluble/mobile material and release potential. Direction means raises Leakage, not that Leakage is desirable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="30"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="64"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="96"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="30"/>
        <source>Lift support cannot be determined from current metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="31"/>
        <source>Relative Wafter buoyancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="31"/>
        <source>Relative buoyancy support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="33"/>
        <source>Lift support may be insufficient for the intended hookbait type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="34"/>
        <source>Low buoyancy tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="34"/>
        <source>Weak lift support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="36"/>
        <source>Moderate relative lift support is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="37"/>
        <source>Moderate buoyancy tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="37"/>
        <source>Moderate lift support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="39"/>
        <source>Strong relative lift support is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="40"/>
        <source>High buoyancy tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="40"/>
        <source>Strong lift support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="42"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="52"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="25"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="49"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="53"/>
        <source>Low confidence · limited physics metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="56"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="39"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="57"/>
        <source>Medium confidence · mixed explicit and estimated evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="60"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="29"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="53"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="61"/>
        <source>High confidence · mostly explicit physics metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="65"/>
        <source>Physics confidence reflects metadata support, not recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="73"/>
        <source>Explicit lift-support ingredient detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="75"/>
        <source>Prediction relies mainly on estimated physics metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="77"/>
        <source>Physics evidence is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="78"/>
        <source>Physics evidence available from accepted metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="84"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="95"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="117"/>
        <source>Informational prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="88"/>
        <source>Below target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="90"/>
        <source>Within target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="93"/>
        <source>Above target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="103"/>
        <source>Hookbait Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="103"/>
        <source>Type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="104"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="106"/>
        <source>Current buoyancy %1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="107"/>
        <source>Lift class: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="108"/>
        <source>Physics confidence: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="110"/>
        <source>Target compatibility: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="111"/>
        <source>Target source: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="113"/>
        <source>Target range %1 to %2 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="117"/>
        <source>No calibrated target overlay is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="119"/>
        <source>Prediction is qualitative. Hook weight and bait diameter are not modelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="23"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="47"/>
        <source>Very Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="30"/>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="54"/>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="35"/>
        <source>Very Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="37"/>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="41"/>
        <source>Firm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="43"/>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="44"/>
        <source>Very Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="79"/>
        <source>Unresolved ingredient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="80"/>
        <source>%1 ingredient(s) representing %2% of the mix are not fully resolved to catalog data. Related analysis may rely on defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="84"/>
        <source>Link custom rows to catalog ingredients or complete their data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="90"/>
        <source>Neutral intelligence defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="91"/>
        <source>%1 ingredient(s) representing %2% of the mix use neutral functional defaults. Structure and digestibility explanations are therefore less certain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="95"/>
        <source>Ensure ingredients exist in the intelligence database or catalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="100"/>
        <source>Missing amino profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="101"/>
        <source>Little or no usable amino-profile coverage is available for protein-contributing ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="103"/>
        <source>Add amino profiles for major protein ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="105"/>
        <source>Partial amino coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="106"/>
        <source>Amino data coverage is %1%. Limiting-amino conclusions are provisional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="108"/>
        <source>Improve amino profiles for the largest protein sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="112"/>
        <source>Low-confidence amino source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="113"/>
        <source>Amino sources rely heavily on estimates or bucket fallbacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="114"/>
        <source>Prefer measured or referenced amino data for key proteins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="118"/>
        <source>Missing macro fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="119"/>
        <source>Some ingredients lack protein, fat, or fiber values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="120"/>
        <source>Complete macro fields for major dry ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="125"/>
        <source>Missing buoyancy data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="126"/>
        <source>Little explicit buoyancy-factor data is available for this hookbait. Lift analysis may use estimates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="128"/>
        <source>Set explicit buoyancy factors on lift-relevant ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="131"/>
        <source>Estimated buoyancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="132"/>
        <source>Only part of the mix has explicit buoyancy factors; remaining lift behaviour may be estimated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="134"/>
        <source>Add explicit buoyancy factors where hookbait lift matters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="138"/>
        <source>Missing density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="139"/>
        <source>Density is unavailable for a substantial share of the mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="140"/>
        <source>Add density values for major dry ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="146"/>
        <source>Duplicate ingredient identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="147"/>
        <source>The same ingredient identity appears more than once. Evidence counts are de-duplicated; mass remains additive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="149"/>
        <source>Merge duplicate rows if they were not intentional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="152"/>
        <source>Missing usage purpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="153"/>
        <source>No boilie usage purpose is set. Context advice may be less specific.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="154"/>
        <source>Set Feeding boilie, Hookbait, or Hard hookbait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="157"/>
        <source>Water-only hydration metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="158"/>
        <source>This recipe uses water instead of eggs for hydration. This affects preparation interpretation but is not a performance score factor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="160"/>
        <source>Confirm water-only hydration is intentional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="164"/>
        <source>Reference Profile unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="165"/>
        <source>A reference profile is selected but unavailable. This is advisory and does not change headline performance scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="167"/>
        <source>Clear or re-select a valid reference profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="182"/>
        <source>Full catalog recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="183"/>
        <source>100% of positive recipe mass resolves to catalog ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="186"/>
        <source>Complete macro coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="187"/>
        <source>Protein, fat, and fiber fields are available across nearly all mass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="190"/>
        <source>High amino-profile coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="191"/>
        <source>Amino coverage and source confidence are strong for this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="194"/>
        <source>Referenced amino sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="195"/>
        <source>Major protein amino data includes source references.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="198"/>
        <source>Explicit buoyancy coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="199"/>
        <source>Most of the mix carries explicit buoyancy factors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="202"/>
        <source>No neutral intelligence fallbacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="203"/>
        <source>All positive-mass ingredients have intelligence entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="206"/>
        <source>Strong Functional Systems evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="207"/>
        <source>Functional Systems overall evidence confidence is high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="212"/>
        <source>Complete preparation metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="213"/>
        <source>Bait type and preparation context fields are populated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AminoLimitingModel</name>
    <message>
        <location filename="../src/analysis/amino/AminoGroupBreakdown.cpp" line="51"/>
        <source>Intact protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoGroupBreakdown.cpp" line="53"/>
        <source>Hydrolysate estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoGroupBreakdown.cpp" line="55"/>
        <source>Free amino compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoGroupBreakdown.cpp" line="59"/>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="374"/>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="513"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="127"/>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="506"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="129"/>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="508"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="130"/>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="510"/>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="55"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="376"/>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="23"/>
        <source>insufficient amino data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="377"/>
        <source>No dry-mix protein mass found for this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="378"/>
        <source>Insufficient protein data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="430"/>
        <source>Estimated from dry-mix protein and heuristic amino profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="487"/>
        <source>Low confidence: this amino analysis is mostly estimated from ingredient classes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="489"/>
        <source>Some ingredients do not contain enough amino data and are excluded or estimated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="495"/>
        <source>No major limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="497"/>
        <source>Strong limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="499"/>
        <source>Moderate limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="500"/>
        <source>Mild limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/AminoLimitingModel.cpp" line="512"/>
        <source>Very Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="15"/>
        <source>catalog measured data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="17"/>
        <source>literature estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="19"/>
        <source>approximate ingredient profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="21"/>
        <source>bucket fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="75"/>
        <source>Ingredient-class fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/AminoSourceSummary.cpp" line="77"/>
        <source>Approximate profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="41"/>
        <source>hydrolysate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="43"/>
        <source>free amino compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="45"/>
        <source>soluble peptide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="57"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="59"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="60"/>
        <source>Very Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/amino/FreeAminoSignal.cpp" line="410"/>
        <source>Low free-amino / peptide signal detected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppDataPaths</name>
    <message>
        <location filename="../src/platform/AppDataPaths.cpp" line="289"/>
        <source>The Quorvane folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/AppDataPaths.cpp" line="306"/>
        <source>A managed subfolder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFileWriter</name>
    <message>
        <location filename="../src/platform/AtomicFileWriter.cpp" line="28"/>
        <source>Failed to write the complete file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/AtomicFileWriter.cpp" line="44"/>
        <source>Failed to finalize the file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchHistoryFile</name>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="190"/>
        <source>Batch history recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="191"/>
        <source>Batch history was corrupted.
Latest backup restored.

The damaged file was kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="193"/>
        <source>Batch history not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="194"/>
        <source>Batch history was corrupted and none of its backups could be read.
The damaged file was moved to &quot;%1&quot;.

The history starts empty; its batches are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="197"/>
        <source>Batch history was corrupted and no backup was found.
The damaged file was moved to &quot;%1&quot;.

The history starts empty; its batches are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="200"/>
        <source>Batch history is damaged and could not be set aside.
It will not be saved until the file is repaired or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="226"/>
        <source>The batch history file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/BatchHistoryFile.cpp" line="258"/>
        <source>Could not open the batch history file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoiliePerformanceEngine</name>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="16"/>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="16"/>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="25"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="16"/>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="17"/>
        <source>High leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="17"/>
        <source>Balanced leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="17"/>
        <source>Low leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="19"/>
        <source>Very hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="20"/>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="21"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="22"/>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="24"/>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="24"/>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="24"/>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="25"/>
        <source>Very stable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CarpAttractionDisplay</name>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="253"/>
        <source>Exceptional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="255"/>
        <source>Very Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="257"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="259"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="261"/>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogAssembly</name>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="69"/>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="70"/>
        <source>Ingredients could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="76"/>
        <source>Data recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="77"/>
        <source>Ingredients file was corrupted.
Latest backup has been restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="79"/>
        <source>Ingredients file damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="80"/>
        <source>The ingredients file was damaged and none of its backups could be read.

It was moved to:
%1

The built-in catalog is used from now on. Ingredients you added or edited are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="84"/>
        <source>The ingredients file was damaged and had no backup.

It was moved to:
%1

The built-in catalog is used from now on. Ingredients you added or edited are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="88"/>
        <source>Ingredients could not be loaded, and the damaged file could not be moved aside.

The built-in catalog is used in this session and the file will not be overwritten. Make its folder writable, then restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="95"/>
        <source>Ingredient preferences recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="96"/>
        <source>The ingredient preferences file (favourites, hidden and owned marks, usage) was damaged.
Its latest backup has been restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="99"/>
        <source>Ingredient preferences damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="100"/>
        <source>The ingredient preferences file was damaged and none of its backups could be read.

It was moved to:
%1

Favourites, hidden and owned marks start empty; the kept file holds the old ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="104"/>
        <source>The ingredient preferences file was damaged and had no backup.

It was moved to:
%1

Favourites, hidden and owned marks start empty; the kept file holds the old ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="108"/>
        <source>The ingredient preferences file is damaged and could not be moved aside.
Favourites, hidden and owned marks start empty in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="227"/>
        <source>Ingredient load failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/CatalogAssembly.cpp" line="228"/>
        <source>CSV could not be loaded:

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassifiedCatalogCsv</name>
    <message>
        <location filename="../src/catalog/ClassifiedCatalogCsv.cpp" line="113"/>
        <source>Cannot read the ingredient table %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/ClassifiedCatalogCsv.cpp" line="236"/>
        <source>The ingredient table %1 has no usable row.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextHelpButton</name>
    <message>
        <location filename="../src/ui/common/ContextHelpButton.cpp" line="73"/>
        <location filename="../src/ui/common/ContextHelpButton.cpp" line="100"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ContextHelpButton.cpp" line="140"/>
        <source>This action is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ContextHelpButton.cpp" line="155"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecisionEvidence</name>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="84"/>
        <source>Eligible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="86"/>
        <source>Eligible with partial evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="88"/>
        <source>Historical result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="92"/>
        <source>Not evaluable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="99"/>
        <source>Recommendation supported by complete data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="103"/>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="160"/>
        <source>Historical evidence coverage is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="107"/>
        <source>This recommendation could not be evaluated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="114"/>
        <source>%1 (based on partial ingredient data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="116"/>
        <source>%1 could not be evaluated because required ingredient data is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="118"/>
        <source>This historical limiting-factor result has no recorded coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="127"/>
        <source>Required data is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="132"/>
        <source>Missing data was not treated as zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="137"/>
        <source>Recommendation based on partial data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="146"/>
        <source>%1 of %2 required properties were available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="151"/>
        <source>Recommendation based on %1% recipe-weight coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/EvidenceTexts.cpp" line="162"/>
        <source>This conclusion uses a conversion fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimizer/ObjectiveEvidence.cpp" line="38"/>
        <source>Evaluated objectives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimizer/ObjectiveEvidence.cpp" line="40"/>
        <source>Some objectives could not be evaluated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/optimizer/ObjectiveEvidence.cpp" line="43"/>
        <source>Unevaluated objectives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoughHardnessPredictor</name>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="34"/>
        <source>Very Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="34"/>
        <source>Very Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="35"/>
        <source>Soft boilie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="36"/>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="36"/>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="37"/>
        <source>Medium soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="38"/>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="39"/>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="40"/>
        <source>Firm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="41"/>
        <source>Harder to roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="41"/>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="42"/>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="43"/>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="48"/>
        <source>Difficult rolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="44"/>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="47"/>
        <source>Very Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/DoughHardnessPredictor.cpp" line="49"/>
        <source>Rock hard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EggVolumeModel</name>
    <message>
        <location filename="../src/analysis/insights/EggRecommendation.cpp" line="107"/>
        <source>Too much egg powder (structure too hard / rubbery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/EggRecommendation.cpp" line="129"/>
        <source>Popup mixes normally use water instead of eggs. Suggested liquid: ~%1 ml water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/EggRecommendation.cpp" line="149"/>
        <source>Boilie recommendation: structural baseline (~7 eggs) with small hydration adjustment and dry-mix load (binder/cereal, protein, birdfood, fiber); light binding/oil trim → %1 eggs (~%2 ml liquid phase).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/EggRecommendation.cpp" line="152"/>
        <source>Recommended eggs: %1 (~%2 ml liquid phase)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FishingPerformanceEngine</name>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="43"/>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="43"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="43"/>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="47"/>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="51"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="43"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="45"/>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="45"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="45"/>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="47"/>
        <source>Very Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="47"/>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="47"/>
        <source>Short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="49"/>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="49"/>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="49"/>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="49"/>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="51"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PerformanceEngines.cpp" line="51"/>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionalSystem</name>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="18"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="68"/>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="19"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="70"/>
        <source>Binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="20"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="72"/>
        <source>Matrix openness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="21"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="74"/>
        <source>Leakage &amp; release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="22"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="76"/>
        <source>Solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="23"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="78"/>
        <source>Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="24"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="80"/>
        <source>Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="25"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="82"/>
        <source>Digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="26"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="84"/>
        <source>Liquid phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="27"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="86"/>
        <source>Rolling and workability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="28"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="88"/>
        <source>Preservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="29"/>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="90"/>
        <source>Buoyancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="34"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="34"/>
        <source>Adequate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="35"/>
        <source>Developing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="35"/>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="56"/>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="36"/>
        <source>Imbalanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="36"/>
        <source>Conflicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="37"/>
        <source>Not evaluable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="37"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="42"/>
        <source>Well expressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="43"/>
        <source>Partially restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="44"/>
        <source>Strongly restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="45"/>
        <source>Supported by other systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="46"/>
        <source>Unknown expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="50"/>
        <source>Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="50"/>
        <source>Restricts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="51"/>
        <source>Balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="51"/>
        <source>Competes with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="52"/>
        <source>Depends on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="52"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="55"/>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="55"/>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="56"/>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystem.cpp" line="57"/>
        <source>Legacy unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="69"/>
        <source>How firm and coherent the boiled bait is: the starch, protein and fibre skeleton that keeps its shape in water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="71"/>
        <source>How well heat-set proteins, gluten, starch and gums hold the particles together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="73"/>
        <source>How open and porous the bait is, which lets water in and attractors out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="75"/>
        <source>How attractors leave the bait over time once it lies in the water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="77"/>
        <source>The share of the mix that dissolves and carries taste into the water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="79"/>
        <source>The taste and smell signal that draws carp to the bait and makes them feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="81"/>
        <source>The food value of the finished bait: protein, fat and their balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="83"/>
        <source>How easily carp can digest the bait, from the protein sources, cooking and fat load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="85"/>
        <source>The oils, syrups and extracts in the mix and how they sit in the dough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="87"/>
        <source>How the paste handles: whether it rolls smoothly without cracking or sticking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="89"/>
        <source>How long the bait keeps: water activity, acidity, preservatives and antioxidants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="91"/>
        <source>Whether the bait sinks, hovers or floats, from trapped air and light or dense materials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="92"/>
        <source>Strong binding in a closed matrix holds back part of the release of soluble attractors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="93"/>
        <source>Derived from the binding and porosity scores; release in water was not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="94"/>
        <source>Strong binding in a very dense matrix keeps most soluble attractors locked in the bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="95"/>
        <source>Binders documented as working against each other are combined, so the binding system is in conflict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="96"/>
        <source>Based on documented ingredient relationships, not on a measured texture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="97"/>
        <source>The attraction is strong, but restricted release means less of it reaches the water early on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="98"/>
        <source>Release over time is estimated from the recipe, not measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="99"/>
        <source>An open matrix lets water in and carries the attractors out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="100"/>
        <source>Documented ingredient pairings in the soluble part of the mix reinforce the attraction signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="101"/>
        <source>Ingredient pairings are documented knowledge, not a measured response of fish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="102"/>
        <source>A very firm structure slows the release of the attractors it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="103"/>
        <source>The effect of firmness on release is an estimate from bait practice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="104"/>
        <source>The liquid part of the mix carries dissolved attractors and supports solubility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="105"/>
        <source>A firm structure keeps trapped air and light materials in place, which holds the buoyancy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="106"/>
        <source>A high oil load coats the particles and slows digestion of the bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="107"/>
        <source>The oil effect on digestion is estimated from the oil score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="108"/>
        <source>Protein or fat data cover only part of the finished bait; nutrition is judged on the ingredients that have data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="109"/>
        <source>Preservation is shown as limited because shelf-life data are not part of this analysis yet; this is a gap in the data, not a fault of the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="110"/>
        <source>Water activity, pH and preservative effect are not measured for this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionalSystemAnalyzer</name>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="263"/>
        <source>Nutrition evidence is partial: related nutrition signals are present, but finished protein and fat coverage together are still required before this functional system can be fully evaluated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="266"/>
        <source>Nutrition cannot be evaluated yet because finished protein and fat coverage evidence is unavailable for this functional system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="269"/>
        <source>The %1 system is not evaluable because required evidence is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="274"/>
        <source>%1 is %2 and comes through clearly in the finished bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="276"/>
        <source>%1 is %2, but other parts of the mix hold some of it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="278"/>
        <source>%1 is %2, yet the rest of the mix keeps it from showing in the water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="280"/>
        <source>%1 is %2 and is carried by other parts of the mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="282"/>
        <source>%1 is %2 in this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="491"/>
        <source>%1 may restrict %2 expression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="495"/>
        <source>Expression of %1 may be restricted by other systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="498"/>
        <source>Strongest evaluated systems: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="500"/>
        <source>Insufficient evidence to describe a dominant system trade-off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="514"/>
        <source>The recipe shows strength in %1, while %2 may be expression-limited by other systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="518"/>
        <source>The recipe shows strength in %1 with no major cross-system expression restrictions detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="522"/>
        <source>Functional system evidence is incomplete; absence of evidence is not treated as system failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="570"/>
        <source>System is not applicable for the current bait type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="571"/>
        <source>The %1 system is not applicable for this bait type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="588"/>
        <source>No evaluable evidence for system %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="610"/>
        <source>Confidence unavailable because relevant analytical evidence is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="612"/>
        <source>Confidence is reduced because supporting relationship evidence is experimental.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="614"/>
        <source>Confidence is low because evidence coverage is limited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="616"/>
        <source>Confidence is moderate because evidence coverage is partial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="618"/>
        <source>Confidence is supported by active ingredient interaction evidence in Attraction or Solubility domains.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="621"/>
        <source>Confidence is high because analytical coverage for this system is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="623"/>
        <source>Confidence is moderate based on available analytical evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="671"/>
        <source>Coverage: %1 complete, %2 partial, %3 limited systems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="673"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="673"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="673"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="674"/>
        <source>Very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/FunctionalSystemAnalyzer.cpp" line="675"/>
        <source>Overall functional-system confidence is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoalProfile</name>
    <message>
        <location filename="../src/analysis/metrics/GoalObjective.cpp" line="97"/>
        <source>Recipe Quality (Balanced goal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalObjective.cpp" line="99"/>
        <source>Performance (Balanced goal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalObjective.cpp" line="102"/>
        <source>Profile-specific goal result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="181"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="183"/>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="185"/>
        <source>Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="187"/>
        <source>Digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="189"/>
        <source>Structural Robustness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="191"/>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="193"/>
        <source>Legacy: Freezer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="195"/>
        <source>Legacy: High Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="197"/>
        <source>Legacy: Shelf stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="198"/>
        <source>Unsupported goal (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="205"/>
        <source>No specialized goal. Optimizer skips performance optimization unless Preservation is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="207"/>
        <source>Balanced Goal Profile intent. Boilie optimization ranks primarily by Recipe Quality; popup/wafter use performance. This is not a Goal Score of zero, and it is separate from the Balanced Hookbait Target Profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="211"/>
        <source>Prioritizes solubility and leakage during optimization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="213"/>
        <source>Prioritizes digestibility during optimization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="215"/>
        <source>Prioritizes Binding and Hardness while limiting excessive Solubility. Does not directly optimize the Structure score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="218"/>
        <source>Prioritizes hardness during optimization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="228"/>
        <source>Balanced uses Recipe Quality for boilies and performance for pop-ups and wafters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="230"/>
        <source>Attraction prioritizes Solubility and Leakage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="232"/>
        <source>Digestibility prioritizes Digestibility and Solubility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="234"/>
        <source>Structural Robustness prioritizes Binding and Hardness while preferring lower Solubility. It does not optimize the analytical Structure score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="237"/>
        <source>Hardness prioritizes Hardness and Binding while preferring lower Leakage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="243"/>
        <source>Goal Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="248"/>
        <source>This goal tells QVN what to prioritize during optimization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="253"/>
        <source>Choose what this recipe version is intended to optimize for. This does not change Recipe Quality analysis. Goal Profile is separate from Hookbait Target Profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="259"/>
        <source>Goal Profile is a continuous optimization objective. It guides ranking and Goal result presentation; it is not a pass/fail certification checklist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="265"/>
        <source>Goal Profile does not use Hookbait Target mandatory Retention requirements. Those belong only to Hookbait Target Profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="271"/>
        <source>Historical — read-only goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="276"/>
        <source>Legacy Goal Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="281"/>
        <source>Unsupported Goal Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="286"/>
        <source>Compare Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="291"/>
        <source>Better for this goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="296"/>
        <source>Goal difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="301"/>
        <source>Goal result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/GoalProfile.cpp" line="306"/>
        <source>This value is specific to the selected Goal Profile. It does not replace Recipe Quality.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpContent</name>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="15"/>
        <source>%1 — help topic</source>
        <extracomment>Accessible description of a help button; %1 is the topic title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="32"/>
        <source>About the Egg System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="33"/>
        <source>The application sorts the egg content of a recipe into Fresh Eggs, Whole Egg Powder (WEP) or Mixed, based on what the recipe contains.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="35"/>
        <source>Fresh eggs, whole egg powder and mixed are separate, explicit sources; the application never guesses between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="37"/>
        <source>Albumin is a structural ingredient and is never counted as whole egg powder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="38"/>
        <source>Switching the egg source changes how hydration and structure are summarised, not the formula itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="40"/>
        <source>This panel explains the classification; it does not change any calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="44"/>
        <source>About Recipe Diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="45"/>
        <source>A compact overview of the key recipe metrics: protein, structure, binding, solubility, leakage, hardness, digestibility and energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="47"/>
        <source>Each metric reflects the recipe exactly as it is built.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="48"/>
        <source>The diagnosis is analytical guidance, not a guarantee of fishing performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="49"/>
        <source>The detailed diagnostics give the full breakdown of every metric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="50"/>
        <source>The diagnosis summarises the existing analysis and does not predict catch results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="53"/>
        <source>View Detailed Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="58"/>
        <source>About Data Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="59"/>
        <source>Shows how complete and reliable the ingredient data behind this recipe is. It is not a measure of recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="61"/>
        <source>Confidence rests on the completeness and reliability of the ingredient data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="62"/>
        <source>A recipe can be well built at moderate confidence; the two are independent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="63"/>
        <source>Unknown values are treated as unknown, never as zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="64"/>
        <source>Low confidence means less certain data, not a poor recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="68"/>
        <source>About Critical Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="69"/>
        <source>Important issues found by the existing diagnostics that deserve attention before production.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="71"/>
        <source>Nothing extra is calculated for this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="72"/>
        <source>The points are informational and are never corrected automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="73"/>
        <source>You decide whether and how to change the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="74"/>
        <source>This list never modifies the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="78"/>
        <source>About Suggested Improvements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="79"/>
        <source>Advisory changes generated from the existing analysis of the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="80"/>
        <source>Suggestions are advice only; Improve never applies a change by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="81"/>
        <source>You choose whether to act on a suggestion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="82"/>
        <source>Locked recipe versions cannot be altered by suggestions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="83"/>
        <source>Applying an improvement always needs an explicit action from you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="87"/>
        <source>About Batch Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="88"/>
        <source>Previews the ingredient and liquid quantities for a target batch size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="89"/>
        <source>Changing the target weight only updates the preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="90"/>
        <source>Commit Batch on the Batches tab records the batch in the Production Log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="91"/>
        <source>The preview follows the selected recipe version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="92"/>
        <source>The preview commits nothing; only Commit Batch records history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="96"/>
        <source>About Hookbait Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="97"/>
        <source>Summarises the recipe&apos;s Physics Confidence: how much of the input data behind the hookbait behaviour is known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="99"/>
        <source>Evidence is grouped as Explicit, Estimated or Missing, never as Verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="100"/>
        <source>Explicit means the value was provided directly; Estimated means it was inferred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="101"/>
        <source>The summary is qualitative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="102"/>
        <source>Physics Confidence describes data completeness only, not fishing performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="106"/>
        <source>About Hookbait Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="107"/>
        <source>A relative, qualitative summary of the expected behaviour of the bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="108"/>
        <source>Values are relative comparisons, not measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="109"/>
        <source>The forces of hook weight and hook diameter are not modelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="110"/>
        <source>Water testing is the best way to confirm the real behaviour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="111"/>
        <source>Treat this as a starting indicator and always confirm it by water testing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="115"/>
        <source>About this score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="116"/>
        <source>The live score measures how well the current composition meets the application&apos;s technical performance criteria. It does not rate single ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="118"/>
        <source>A lower score does not mean a poor ingredient; the formula as a whole may have left the target ranges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="120"/>
        <source>Removing an ingredient can raise the score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="121"/>
        <source>A change of the dry total changes the proportions of the remaining ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="122"/>
        <source>Current formulation means the recipe as it is now; no completion percentage is invented without an explicit target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="124"/>
        <source>An optimization goal guides the ranking of the advisor and the optimizer but does not change the headline technical score of Boilie Recipe Quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="126"/>
        <source>This explanation is presentation only and recalculates nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="130"/>
        <source>About Data Health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="131"/>
        <source>Check Data Health inspects your local data files for problems such as missing or damaged entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="133"/>
        <source>Warnings do not mean the data is unusable; many are informational.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="134"/>
        <source>Not every issue is repaired automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="135"/>
        <source>Create a backup before running a restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="136"/>
        <source>Some issues need a manual review or help from support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="140"/>
        <source>About Recipe Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="141"/>
        <source>The interpreted identity of a formulation: its base food direction, sensory accents and functional context. It is not a measure of recipe quality and not a catch prediction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="144"/>
        <source>Base Identity covers food and mix foundations such as fishmeal, crustacean or dairy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="146"/>
        <source>Sensory Direction covers flavour and signal evidence such as sweet, spicy or marine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="148"/>
        <source>Functional Context covers technical roles such as a technical neutral base or hookbait materials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="150"/>
        <source>Character Clarity, Complexity and Character Confidence are separate from quality and from Data Confidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="152"/>
        <source>A Technical Neutral Base is a stable technical framework without a final food or sensory direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="154"/>
        <source>Unknown means the character evidence is incomplete, not that the recipe is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="156"/>
        <source>Some yeast and processing classifications remain uncertain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="157"/>
        <source>The character is observational and changes no scores, warnings or recipes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="158"/>
        <source>View Character Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="163"/>
        <source>About Character Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="164"/>
        <source>Shows how the character differs between two derived snapshots, described as drift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="166"/>
        <source>Drift is banded as Preserved, Slightly Shifted, Meaningfully Changed or Fundamentally Changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="168"/>
        <source>The Base, Sensory and Functional lanes are compared independently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="169"/>
        <source>Version comparison uses the previous canonical version of the same recipe family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="171"/>
        <source>The left/right comparison of the compare view uses the selected recipes and versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="173"/>
        <source>Low confidence limits certainty but does not invent Unknown availability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="174"/>
        <source>No overall winner or improvement claim is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="175"/>
        <source>Drift is observational and changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="179"/>
        <source>About Character-Aware Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="180"/>
        <source>Character-aware ranking uses the detected character as soft context when explaining and ordering otherwise valid optimizer or advisor candidates, without changing technical scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="183"/>
        <source>Technical constraints, eligibility and minimum-improvement rules stay primary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="184"/>
        <source>Character-preserving does not mean technically better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="185"/>
        <source>A Meaningful or Fundamental change is descriptive, not a fault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="186"/>
        <source>A Technical Neutral Base is not forced to stay neutral.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="187"/>
        <source>Low Character Confidence limits the influence on the ranking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="188"/>
        <source>Applying an optimization stays an explicit decision of yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="189"/>
        <source>Prefer character-preserving suggestions reorders only within a small technical-equivalence band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/HelpContent.cpp" line="191"/>
        <source>Character impact never excludes a valid candidate and never changes the recipe by itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HookbaitComparePresentationBuilder</name>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="31"/>
        <source>Boilie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="32"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="61"/>
        <source>%1: Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="64"/>
        <source>%1 type %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="64"/>
        <source>%1 lift %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="66"/>
        <source>%1 buoyancy %2 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="67"/>
        <source>%1 physics confidence %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="69"/>
        <source>%1 target %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="89"/>
        <source>Popup and Wafter targets describe different intended behavior, so their target statuses are shown separately rather than ranked against each other. Current values, confidence and evidence remain available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="93"/>
        <source>Target compatibility is shown per recipe where an accepted target exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitComparePresentation.cpp" line="96"/>
        <source>Hookbait comparison</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HookbaitPerformancePresentationBuilder</name>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="178"/>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="178"/>
        <source>Wafter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="178"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="184"/>
        <source>Relative buoyancy tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="184"/>
        <source>Predicted lift support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="212"/>
        <source>Buoyancy tendency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="214"/>
        <source>Buoyancy tendency is shown as informational magnitude only. No active authoritative target is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="226"/>
        <source>Qualitative prediction only. Exact floating force is not calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="228"/>
        <source>Hook weight is not modelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="230"/>
        <source>Bait diameter is not included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="232"/>
        <source>Limited ingredient physics data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="234"/>
        <source>Most ingredient physics are estimated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="236"/>
        <source>No calibrated target is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="238"/>
        <source>Qualitative prediction only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="246"/>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="249"/>
        <source>Qualitative prediction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitPerformancePresentation.cpp" line="248"/>
        <source>hook and diameter are not modelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HookbaitTargetBandWidget</name>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="97"/>
        <source>Physics balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="98"/>
        <source>Soluble release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="99"/>
        <source>Structural breakdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="100"/>
        <source>Structural retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="101"/>
        <source>Release quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="102"/>
        <source>Evidence confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="103"/>
        <source>Popup lift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="104"/>
        <source>Popup stability</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientAmino</name>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="58"/>
        <source>Complete protein amino profile available. Used for estimated limiting-amino analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="62"/>
        <source>Hydrolysate estimate. Used cautiously in limiting-amino analysis and separately in Free Amino Attraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="66"/>
        <source>Free amino compound. Not used as complete protein profile; contributes to Free Amino Attraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="70"/>
        <source>No amino profile available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="76"/>
        <location filename="../src/catalog/IngredientAmino.cpp" line="208"/>
        <source>Unknown source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="77"/>
        <location filename="../src/catalog/IngredientAmino.cpp" line="242"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="82"/>
        <source>%1, %2 confidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="198"/>
        <source>Literature estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="200"/>
        <source>Manufacturer specification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="202"/>
        <source>Measured / lab data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="204"/>
        <source>User-entered profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="237"/>
        <source>Intact protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="239"/>
        <source>Hydrolysate estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="241"/>
        <source>Free amino compound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="260"/>
        <source>Free AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="262"/>
        <source>Hydro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/catalog/IngredientAmino.cpp" line="264"/>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientFunctionalKnowledgePlainPresenter</name>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="20"/>
        <source>What is it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="21"/>
        <source>Why use it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="22"/>
        <source>In the dough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="23"/>
        <source>During cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="24"/>
        <source>Finished bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="25"/>
        <source>Watch out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="63"/>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="68"/>
        <source>Compared with %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientFunctionalKnowledgePresenter</name>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePlainPresenter.cpp" line="59"/>
        <source>Comparisons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="85"/>
        <source>Short definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="97"/>
        <source>Primary Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="107"/>
        <source>How It Works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="109"/>
        <source>Practical Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="110"/>
        <source>Dough Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="111"/>
        <source>During Cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="112"/>
        <source>Finished Bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="129"/>
        <source>Limitations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="147"/>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/functional/IngredientFunctionalKnowledgePresenter.cpp" line="148"/>
        <source>Compared with %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientRelationship</name>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="25"/>
        <source>Complementary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="26"/>
        <source>Synergistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="27"/>
        <source>Supportive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="28"/>
        <source>Dependent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="29"/>
        <source>Redundant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="30"/>
        <source>Competitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="31"/>
        <source>Antagonistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="32"/>
        <source>Conditional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="33"/>
        <source>Structural balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="34"/>
        <source>Attraction balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="35"/>
        <source>Digestive support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="36"/>
        <source>Solubility support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="37"/>
        <source>Binding support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="38"/>
        <source>Leakage support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="39"/>
        <source>Preservation support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="40"/>
        <source>Rolling support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="41"/>
        <source>Buoyancy support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="42"/>
        <source>Nutritional balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="50"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="51"/>
        <source>Partially active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="52"/>
        <source>Condition not met</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="53"/>
        <source>Insufficient evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="54"/>
        <source>Not evaluable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="55"/>
        <source>Suppressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/IngredientRelationship.cpp" line="56"/>
        <source>Experimental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="11"/>
        <source>Betaine with free amino acids forms the kind of stimulant mixture found in natural food, which carp react to more strongly than to either alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="12"/>
        <source>Fishmeal carries much of its attraction in bound protein; added betaine gives a quick soluble signal while the meal works slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="13"/>
        <source>A cream flavour matches the taste of the milk proteins, so flavour and food signal agree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="14"/>
        <source>DMPT and betaine are related feeding stimulants; used together at low doses they give a quick, soluble signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="15"/>
        <source>A seed oil matches the seed and biscuit profile of birdfood bases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="16"/>
        <source>An intense sweetener already gives the sweet note; bulk sugar on top adds little attraction but softens the bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="17"/>
        <source>Krill adds the glycine-, betaine- and nucleotide-rich taste of crustaceans to the broader signal of a fishmeal base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="18"/>
        <source>Liver and yeast extract both carry savoury free amino acids and nucleotides and deepen each other&apos;s taste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="19"/>
        <source>Inosinate and glutamate strengthen each other&apos;s savoury taste; whether carp respond as marine fish do is not established.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="20"/>
        <source>L-proline and L-alanine are among the amino acids carp taste most keenly; together they cover more taste receptors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="21"/>
        <source>Robin Red&apos;s peppers and yeast extract give the savoury, spicy profile that birdfood baits are known for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="22"/>
        <source>A little salt rounds off the savoury taste of marine meals; kept under about 2 percent of the mix it does not make the bait harsh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="23"/>
        <source>A little sugar lifts the natural sweetness of tiger nut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="24"/>
        <source>Calcium from calcium propionate gels sodium alginate on contact, so the paste forms lumps and rolls unevenly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="25"/>
        <source>Dissolve alginate first and add calcium salts late, or leave one of them out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="26"/>
        <source>Much citric acid brings caseinate close to its isoelectric point, where it curdles; the paste turns grainy and binds less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="27"/>
        <source>Egg proteins set into a gel when the baits are boiled or steamed and lock the semolina particles into a firm, even skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="28"/>
        <source>Keep an egg source in semolina-based mixes that are boiled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="29"/>
        <source>A large gluten share on top of egg albumen closes the bait: it turns rubbery and its soluble attractors leak out only slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="30"/>
        <source>Use one strong binder and let the flours do the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="31"/>
        <source>Wheat gluten forms a stretchy network through the flour, so the paste rolls without cracking and the boiled bait is tougher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="32"/>
        <source>Guar and xanthan thicken water together more than either alone, which holds liquids in the paste and slows their run-off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="33"/>
        <source>Transglutaminase only firms the paste when it finds lysine- and glutamine-rich proteins such as caseins to cross-link; with them it sets the paste before it is boiled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="34"/>
        <source>Give transglutaminase time to work before boiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="35"/>
        <source>Whey and egg proteins both set on heating and together give a tougher, more elastic skin than either alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="36"/>
        <source>Egg white holds cork or microspheres in a thin rigid shell, so a pop-up keeps its lift after boiling or baking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="37"/>
        <source>In a wafter a lift material and a dense ballast are balanced against each other so the bait sinks slowly and settles lightly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="38"/>
        <source>Enzyme-treated marine meals supply small peptides that are taken up quickly, beside the slower fishmeal protein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="39"/>
        <source>Lecithin disperses the oil through the wet mix, so it seeps out evenly instead of pooling or sealing the surface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="40"/>
        <source>A heavy oil load coats the particles and slows water uptake, so soluble attractors leak out more slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="41"/>
        <source>Keep oils below about 5 percent of the mix in cold water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="42"/>
        <source>Glycerol and propylene glycol both bind water; using both adds little beyond the larger of the two doses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="43"/>
        <source>PVA dissolves in water-based liquids such as syrups and extracts; only oils are safe with PVA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="44"/>
        <source>Keep PVA away from water-based liquids.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="45"/>
        <source>Soya supplies the lysine that maize lacks, so the two proteins complement each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="46"/>
        <source>Milk proteins are rich in lysine, the amino acid that wheat and other cereals lack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="47"/>
        <source>Fishmeal covers the methionine that soya lacks, and soya stretches the fishmeal&apos;s protein at lower cost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="48"/>
        <source>Calcium carbonate and shell powders neutralise acid and raise the pH, which leaves sorbate and benzoate with little effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="49"/>
        <source>Leave carbonates out of shelf-life baits or acidify more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="50"/>
        <source>Benzoate together with ascorbic acid can form traces of benzene, helped by heat and metal ions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="51"/>
        <source>Prefer sorbate when vitamin C is in the mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="52"/>
        <source>Marine oils go rancid quickly; tocopherols or rosemary extract slow their oxidation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="53"/>
        <source>Iron and copper in mineral premixes speed up the oxidation of marine oils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="54"/>
        <source>Add an antioxidant or keep the premix apart from the oils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="55"/>
        <source>Rosemary extract and tocopherols together hold back oil oxidation better than either alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="56"/>
        <source>Salt and a humectant both lower the water that microbes can use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="57"/>
        <source>A humectant lowers the available water while sorbate holds back moulds and yeasts; together they keep a bait far longer than either alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="58"/>
        <source>Sorbate and benzoate work as the free acid, which needs a slightly acid mix; an acidulant such as citric acid or CSL lets them act.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="59"/>
        <source>Ascorbic acid regenerates spent tocopherol, so the pair protects oils longer than tocopherol alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="60"/>
        <source>Biscuit-based birdfoods soak up egg and give a smooth, crack-free paste that rolls easily.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="61"/>
        <source>Pre-cooked semolina takes up water without heat and makes a raw semolina paste smoother and less crumbly to roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="62"/>
        <source>CSL and molasses dissolve quickly and together leave a sweet and savoury soluble trail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="63"/>
        <source>A fish hydrolysate adds soluble peptides and free amino acids that leave the bait early, while the fishmeal releases slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="64"/>
        <source>Casein gives body and a firm bite while whey stays more soluble and opens the crumb; together they balance hardness and release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="65"/>
        <source>Oily nut flours soften the boiled bait; a starch share such as semolina or maize keeps the structure firm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="66"/>
        <source>Much molasses raises the temperature at which the starch gelatinises, so a short boil leaves a softer skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="67"/>
        <source>Boil a little longer when the mix is rich in sugar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientSynergy</name>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="111"/>
        <source>Betaine strengthens the sweet-savoury taste of shrimp and crab meals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="112"/>
        <source>Betaine gives a fishmeal base a quick soluble signal while the meal works slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="113"/>
        <source>Betaine with free amino acids makes the kind of stimulant mixture carp react to most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="114"/>
        <source>Betaine and marine hydrolysates both dissolve quickly and make a strong early signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="115"/>
        <source>Betaine adds to the betaine and glycine that krill already carries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="116"/>
        <source>Betaine rounds off the savoury taste of liver products.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="117"/>
        <source>Betaine and mussel extracts carry the same natural stimulants and reinforce each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="118"/>
        <source>Betaine gives squid products a stronger soluble signal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="119"/>
        <source>Betaine and yeast extract give a savoury soluble signal that suits any base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="120"/>
        <source>Birdfoods soak up egg and roll into a smooth, crack-free paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="121"/>
        <source>Bloodworm extract and free amino acids together mimic natural food.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="122"/>
        <source>Egg holds cork or microspheres in a rigid shell so pop-ups keep their lift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="123"/>
        <source>Transglutaminase cross-links casein and firms the paste before boiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="124"/>
        <source>Casein gives body and whey solubility; together they balance hardness and release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="125"/>
        <source>Acids and carbonates neutralise each other and release gas, so neither does its job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="126"/>
        <source>Calcium propionate gels sodium alginate on contact and the paste forms lumps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="127"/>
        <source>Benzoate with ascorbic acid can form traces of benzene; prefer sorbate when vitamin C is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="128"/>
        <source>Much citric acid curdles caseinate and makes the paste grainy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="129"/>
        <source>Iron and copper in mineral premixes speed up the rancidity of marine oils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="130"/>
        <source>Carbonates and shell powders raise the pH and leave sorbate or benzoate with little effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="131"/>
        <source>PVA dissolves in water-based liquids; only oils are safe with PVA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="132"/>
        <source>A cream flavour matches the taste of milk proteins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="133"/>
        <source>Sugar carries cream flavours and makes them taste fuller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="134"/>
        <source>CSL and molasses dissolve quickly and leave a sweet and savoury trail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="135"/>
        <source>DMPT and betaine are related feeding stimulants and work well together at low doses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="136"/>
        <source>Free amino acids and nucleotides together make the savoury signal of natural prey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="137"/>
        <source>Fruit flavours need a sweetener to taste like fruit rather than solvent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="138"/>
        <source>Garlic sharpens the savoury taste of liver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="139"/>
        <source>Glycine and alanine are both strong, sweet-tasting stimulants for carp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="140"/>
        <source>Guar and xanthan thicken liquids together more than either alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="141"/>
        <source>Hemp oil matches the seed profile of birdfood bases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="142"/>
        <source>Hemp oil and hemp seed meal give one consistent seed profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="143"/>
        <source>A marine hydrolysate adds soluble peptides that leave the bait before the fishmeal does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="144"/>
        <source>Krill adds a crustacean taste to the broader signal of fishmeal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="145"/>
        <source>Liver and yeast extract deepen each other&apos;s savoury taste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="146"/>
        <source>Egg binds maize flours, which hold little together on their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="147"/>
        <source>Soya supplies the lysine that maize lacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="148"/>
        <source>An emulsifier disperses the oil through the mix so it leaks out evenly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="149"/>
        <source>A marine oil matches the fishmeal&apos;s profile and carries fat-soluble attractors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="150"/>
        <source>Glutamate and nucleotides strengthen each other&apos;s savoury taste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="151"/>
        <source>Mussel and krill together give a rich shellfish profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="152"/>
        <source>Maize flour gives oily nut flours the structure they lack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="153"/>
        <source>Nut flours and milk proteins make a creamy, nutty food profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="154"/>
        <source>A pop-up base mix with an added lift material floats more reliably.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="155"/>
        <source>A predigested marine meal adds quickly absorbed peptides beside the slower fishmeal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="156"/>
        <source>An acidulant keeps the mix acid enough for sorbate or benzoate to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="157"/>
        <source>A humectant lowers the free water while the preservative holds back moulds: together they keep the bait far longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="158"/>
        <source>L-proline and L-alanine are among the amino acids carp taste most keenly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="159"/>
        <source>Robin Red&apos;s peppers pair with other pungent spices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="160"/>
        <source>Robin Red and yeast extract give the classic savoury, spicy birdfood profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="161"/>
        <source>Rosemary extract slows the oxidation of marine oils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="162"/>
        <source>Rosemary extract and tocopherols protect oils better together than alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="163"/>
        <source>A little salt rounds off the savoury taste of fishmeal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="164"/>
        <source>Salt and a humectant both lower the water that microbes can use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="165"/>
        <source>Salt and sugar balance each other in sweet baits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="166"/>
        <source>Scopex and milk proteins give the classic creamy butterscotch profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="167"/>
        <source>Egg albumen sets around the semolina when the baits are boiled and gives a firm, even skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="168"/>
        <source>Egg white powder sets semolina into a hard, clean skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="169"/>
        <source>Maize flour opens up a semolina base and makes it less dense.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="170"/>
        <source>Pre-cooked semolina smooths a raw semolina paste and makes it easier to roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="171"/>
        <source>Semolina and full-fat soya are the classic half-and-half base: soya adds protein and fat, semolina structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="172"/>
        <source>Gluten gives semolina a stretchy network that rolls without cracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="173"/>
        <source>Whole egg powder binds semolina on boiling and adds fat that keeps the bait from drying out hard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="174"/>
        <source>Fishmeal covers the methionine that soya lacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="175"/>
        <source>A little sugar lifts the natural sweetness of tiger nut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="176"/>
        <source>Ascorbic acid regenerates tocopherol, so together they protect oils longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="177"/>
        <source>Tocopherols slow the oxidation of marine oils.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="178"/>
        <source>Vanilla rounds off a milk protein base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="179"/>
        <source>Whey and egg proteins both set on heating and toughen the skin together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/knowledge/KnowledgeFileTexts.cpp" line="180"/>
        <source>Yeast adds B vitamins and nucleotides to a fishmeal base.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IngredientUserMetaStore</name>
    <message>
        <location filename="../src/catalog/IngredientUserMetaStore.cpp" line="78"/>
        <source>The ingredient preferences file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InventoryFile</name>
    <message>
        <location filename="../src/storage/InventoryFile.cpp" line="149"/>
        <source>The inventory file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/ui/MainWindow.cpp" line="80"/>
        <source>Could not save ingredient preferences.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ui/MainWindow.cpp" line="83"/>
        <source>Could not save %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ui/MainWindow.cpp" line="99"/>
        <source>Quorvane v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ui/MainWindow.cpp" line="102"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagedExportDialog</name>
    <message>
        <location filename="../src/ui/common/ManagedExportDialog.cpp" line="74"/>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedExportDialog.cpp" line="75"/>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedExportDialog.cpp" line="76"/>
        <source>Files are saved only inside the Quorvane folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedExportDialog.cpp" line="77"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedExportDialog.cpp" line="124"/>
        <source>The destination path is outside the managed folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagedFileDialogs</name>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="28"/>
        <source>The export folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="48"/>
        <source>Export completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="49"/>
        <source>Saved to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="50"/>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="60"/>
        <source>The folder could not be opened automatically.

Path:
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="93"/>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="103"/>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="110"/>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="111"/>
        <source>The selected file could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="112"/>
        <source>Existing data was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="113"/>
        <source>Verify that the file is a supported format and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ManagedFileDialogs.cpp" line="118"/>
        <source>Managed file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/OverwritePrompt.cpp" line="10"/>
        <source>File Already Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/OverwritePrompt.cpp" line="11"/>
        <source>A file with this name already exists:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/OverwritePrompt.cpp" line="12"/>
        <source>Replace it, save with a new name, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/OverwritePrompt.cpp" line="13"/>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/OverwritePrompt.cpp" line="14"/>
        <source>Save with new name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagedFileService</name>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="48"/>
        <source>Export folder is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="53"/>
        <source>The file name must not contain path separators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="55"/>
        <source>The file name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="59"/>
        <source>The export folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="63"/>
        <source>The destination path is outside the managed folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="101"/>
        <source>Temporary export file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="116"/>
        <source>Could not save the export file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="137"/>
        <source>The selected file does not exist or is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="139"/>
        <source>The selected file is not readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="150"/>
        <source>The selected file type is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="155"/>
        <source>The Quorvane import folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="168"/>
        <source>The managed import destination is outside the Imports folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="174"/>
        <source>The selected file could not be copied into the Quorvane Imports folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="179"/>
        <source>The managed import copy is not readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="201"/>
        <source>The folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/ManagedFileService.cpp" line="208"/>
        <source>The folder could not be opened automatically.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricComparison</name>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="39"/>
        <source>Better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="41"/>
        <source>Worse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="43"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="230"/>
        <source>Equivalent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="45"/>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="47"/>
        <source>Low confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="49"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="248"/>
        <source>Insufficient data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="51"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="53"/>
        <source>Informational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="61"/>
        <source>Higher value preferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="63"/>
        <source>Lower value preferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="65"/>
        <source>Closer to target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="67"/>
        <source>Entered target range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="69"/>
        <source>Left target range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="71"/>
        <source>Same target distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="73"/>
        <source>Higher data confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="75"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="235"/>
        <source>Lower cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="77"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="239"/>
        <source>Higher cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="79"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="273"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="302"/>
        <source>Different recipe types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="81"/>
        <source>Different target profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="83"/>
        <source>Missing value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="85"/>
        <source>Unsupported policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="87"/>
        <source>Informational metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="143"/>
        <source>One or both values are missing; comparison is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="146"/>
        <source>Both values are missing for this metric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="160"/>
        <source>Values are equivalent within display precision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="178"/>
        <source>%1 difference is shown without a quality judgment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="205"/>
        <source>Predicted attraction scores are equivalent (%1 / %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="208"/>
        <source>Higher predicted attraction score (%1 → %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="211"/>
        <source>Lower predicted attraction score (%1 → %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="232"/>
        <source>Cost per kilogram is equivalent. This is an economic difference, not a better-recipe judgment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="236"/>
        <source>Recipe B costs less per kilogram. This does not mean it is the better recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="240"/>
        <source>Recipe B costs more per kilogram. This does not mean it is a worse recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="249"/>
        <source>Cost comparison requires complete cost data for both recipes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="274"/>
        <source>Selected display scores represent different constructs across recipe types and are not directly comparable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="288"/>
        <source>Recipe B has a higher selected display score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="289"/>
        <source>Recipe B has a lower selected display score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="298"/>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="315"/>
        <source>Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="299"/>
        <source>The recipes use different bait types, so leakage quality targets are not directly comparable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="316"/>
        <source>Leakage is informational for this recipe type because no approved target is active. Higher leakage is not treated as better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="331"/>
        <source>Target metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="331"/>
        <source>Invalid target point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="354"/>
        <source>Recipe B left the target range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="359"/>
        <source>Recipe B entered the target range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="370"/>
        <source>Same distance to the target point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="373"/>
        <source>Recipe B is closer to the target point (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricComparison.cpp" line="376"/>
        <source>Recipe B is farther from the target point (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricEvidence</name>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="53"/>
        <source>Data Confidence is recipe-wide catalog coverage and evidence quality — not fishing success, and not the same as metric confidence or amino estimate confidence. Metric confidence describes evidence quality for one analytical result only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="180"/>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="203"/>
        <source>Evidence supporting this estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="182"/>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="205"/>
        <source>Why confidence is not High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="183"/>
        <source>Missing evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="184"/>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="206"/>
        <source>How to improve evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="197"/>
        <source>Strongest available evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricEvidence.cpp" line="200"/>
        <source>Limiting evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/PhysicalEvidence.cpp" line="309"/>
        <source>density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/PhysicalEvidence.cpp" line="316"/>
        <source>buoyancy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricExplanation</name>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="31"/>
        <source>Egg albumin strengthens the heat-set protein network during cooking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="33"/>
        <source>Wheat gluten contributes mainly through dough cohesion and elasticity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="35"/>
        <source>Blood plasma supports heat setting and finished structural retention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="38"/>
        <source>Whole Egg Powder contributes as a whole-egg functional system, including moderate cohesion and heat-set support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="41"/>
        <source>Casein proteins support dough cohesion more than heat-set gel strength.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="44"/>
        <source>Whey-family proteins contribute through cohesion and heat-set support during cooking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="47"/>
        <source>Cereal starch and protein solids support dough cohesion and heat-set behaviour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="50"/>
        <source>Plant protein provides secondary structural support — useful, but not a primary heat-set binder in this model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="53"/>
        <source>Plant protein with binder tags provides secondary cohesion and limited heat-set support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="56"/>
        <source>This intact protein is not modelled as a structural binder for Binding, so it does not produce a meaningful Binding contribution here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="60"/>
        <source>No structural Binding mechanism is evidenced for this ingredient in the current model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="63"/>
        <source>Fresh eggs provide structural cohesion and heat-set support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="65"/>
        <source>Pre-cooked cereal / birdfood solids provide limited cohesion and heat-set support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="68"/>
        <location filename="../src/analysis/explanations/BindingMechanismAttribution.cpp" line="71"/>
        <source>Binder-tagged solids contribute structural support through the binder fallback path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="23"/>
        <source>Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="23"/>
        <source>Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="25"/>
        <source>Binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="25"/>
        <source>Binding Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="27"/>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="27"/>
        <source>Hardness Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="29"/>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="29"/>
        <source>Structure Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="31"/>
        <source>Solubility &amp; Release Potential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="32"/>
        <source>Solubility Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="33"/>
        <source>Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="33"/>
        <source>Leakage Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="35"/>
        <source>Digestibility Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="36"/>
        <source>Digestibility Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="37"/>
        <source>Fat &amp; Oil Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="38"/>
        <source>Fat &amp; Oil Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="39"/>
        <source>Recipe Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/explanations/MetricExplanationVocabulary.cpp" line="39"/>
        <source>RQ Effect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricStatus</name>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="12"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="243"/>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="14"/>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="16"/>
        <source>Acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="18"/>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="20"/>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="22"/>
        <source>Informational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="24"/>
        <source>Low confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="26"/>
        <source>Insufficient data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="28"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="32"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="250"/>
        <source>Current range: 0.90 to 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="252"/>
        <source>Current range: 0.75 to below 0.90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="254"/>
        <source>Current range: 0.55 to below 0.75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="256"/>
        <source>Current range: 0.30 to below 0.55</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="258"/>
        <source>Current range: 0.00 to below 0.30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="260"/>
        <source>Current range: not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatus.cpp" line="262"/>
        <source>Current range: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="113"/>
        <source>Target metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="191"/>
        <source>Hookbait target profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="193"/>
        <source>%1: %2
Status: %3
%4
Recipe type: %5
Target source: %6
Role: %7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="22"/>
        <source>Not applicable — add ingredients to calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="28"/>
        <source>Current range: 90 to 100 (Elite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="30"/>
        <source>Current range: 75 to below 90 (Very Good)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="32"/>
        <source>Current range: 60 to below 75 (Good)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="34"/>
        <source>Current range: 40 to below 60 (Average)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="35"/>
        <source>Current range: 0 to below 40 (Problematic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="41"/>
        <source>Current range: greater than 70 (Elite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="43"/>
        <source>Current range: greater than 65 to 70 (Very Good)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="45"/>
        <source>Current range: greater than 58 to 65 (Good)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="47"/>
        <source>Current range: greater than 48 to 58 (Average)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="48"/>
        <source>Current range: 0 to 48 (Problematic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="55"/>
        <source>Current range: 90 to 100 (Exceptional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="57"/>
        <source>Current range: 75 to 90 (Very Strong)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="59"/>
        <source>Current range: 60 to 75 (Strong)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="61"/>
        <source>Current range: 40 to 60 (Moderate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="63"/>
        <source>Current range: 0 to 40 (Weak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="88"/>
        <source>Unsupported metric identifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="98"/>
        <source>Use evaluateWarningSeverity for warning severity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="109"/>
        <source>No approved Phase 2B quality policy for this metric.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="135"/>
        <source>Score unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="167"/>
        <source>%1: %2 / 100
Band: %3
%4
Score bands: below 40 Problematic · 40–59 Average · 60–74 Good · 75–89 Very Good · 90–100 Elite
Analytical Quality Index: %5
%6
Scores near 100 represent the upper practical formulation range evaluated by QVN, not a guarantee of fishing performance.
Popup and Wafter recipes use Performance Score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="174"/>
        <source>%1: %2
Band: %3
%4
%5
Popup and Wafter recipes use Performance Score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="187"/>
        <source>Amino confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="187"/>
        <source>Data Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="192"/>
        <source>Confidence is not applicable for this recipe context. This describes data reliability, not recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="199"/>
        <source>Insufficient data to estimate confidence. This describes data reliability, not recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="206"/>
        <source>%1: %2%
Band: %3
%4
Scale bands: 0.00–&lt;0.30 Low · 0.30–&lt;0.55 Limited · 0.55–&lt;0.75 Moderate · 0.75–&lt;0.90 High · 0.90–1.00 Very High
Confidence describes data reliability, not recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="219"/>
        <source>Amino data coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="223"/>
        <source>Amino coverage unavailable. Insufficient data — not a Critical recipe fault.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="229"/>
        <source>Amino data coverage: %1%
Band: %2
%3
Coverage describes profile completeness, not bait quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="239"/>
        <source>Warning severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="247"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="251"/>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="255"/>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="274"/>
        <source>Carp Attraction Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="285"/>
        <source>Carp Attraction Score unavailable. This is an estimated fishing-attraction composite, not Recipe Quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="304"/>
        <source>Carp Attraction Score: %1 / 100
Rating: %2
%3
Scale bands: ≤40 Weak · ≤60 Moderate · ≤75 Strong · ≤90 Very Strong · &gt;90 Exceptional
Estimated relative attraction potential based on the current recipe model. Not a guaranteed catch rate, not a percentage chance of attracting carp, and not Recipe Quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="319"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="323"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="331"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="339"/>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="324"/>
        <source>Hardness is shown as informational magnitude only. No active authoritative target is available. Magnitude adjectives are not quality ratings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="330"/>
        <source>Insufficient data to evaluate hardness against the target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="402"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="473"/>
        <source>Below target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="405"/>
        <source>Far below target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="408"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="478"/>
        <source>Above target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="411"/>
        <source>Far above target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="414"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="483"/>
        <source>Within target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="419"/>
        <source>Target point: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="421"/>
        <source>Target range: %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="422"/>
        <source>Reference profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="423"/>
        <source>Hardness: %1
Status: %2
%3
Target source: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="426"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="493"/>
        <source>
Magnitude: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="436"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="440"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="448"/>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="453"/>
        <source>Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="441"/>
        <source>Leakage is shown as informational magnitude for this recipe type. No approved target-quality policy applies. Higher leakage is not treated as better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="447"/>
        <source>Leakage data is unavailable for this contribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="468"/>
        <source>Wafter balanced-release target (ScorePresentation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/MetricStatusEvaluators.cpp" line="487"/>
        <source>Wafter Leakage: %1
Status: %2
Target point: %3
Recommended range: %4 – %5
Recipe type: Wafter
Target source: %6
%7</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricStatusIndicator</name>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="317"/>
        <source>%1 / 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="321"/>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="345"/>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="349"/>
        <source>Metric status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="346"/>
        <source>No status available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="353"/>
        <source>unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="359"/>
        <source>%1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="361"/>
        <source>%1 out of 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="366"/>
        <source>%1, %2, rating %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="367"/>
        <source>%1, %2, status %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="372"/>
        <source>%1. Current value is in the %2 confidence band. The visual scale contains Low, Limited, Moderate, High, and Very High bands. Confidence describes data reliability, not recipe quality. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="379"/>
        <source>%1. The marker is in the %2 attraction range. The scale includes Weak, Moderate, Strong, Very Strong, and Exceptional. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="384"/>
        <source>%1. Current value is in the %2 recipe-rating range. The visual scale contains Critical, Weak, Acceptable, Good, and Excellent bands. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="393"/>
        <source>Target range %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="397"/>
        <source>Target point %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="398"/>
        <source>%1. Current value %2. Position %3. %4. %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="404"/>
        <source>%1. Current value %2. Status %3. The marker shows magnitude on a shared multicolor profile scale, not a quality pass/fail verdict. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/MetricStatusIndicator.cpp" line="408"/>
        <source>%1. Current value %2. Status %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoistureModel</name>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="137"/>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="153"/>
        <source>Supplier spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="139"/>
        <source>Manufacturer spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="141"/>
        <source>Class estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="143"/>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="153"/>
        <source>Fallback 70/30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="145"/>
        <source>Flavour fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="147"/>
        <source>Oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="149"/>
        <source>Humectant / solvent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/LiquidComposition.cpp" line="151"/>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/MoistureModel.cpp" line="152"/>
        <source>Hydration % is based on total liquid added. Finished moisture uses liquid composition data where available, e.g. Calanus contributes 53% water / 47% dry matter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="27"/>
        <source>this bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="37"/>
        <source>Too dry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="39"/>
        <source>Firm / plasticized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="39"/>
        <source>Firm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="41"/>
        <source>Workable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="43"/>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="45"/>
        <source>Wet / sticky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="56"/>
        <source>Dry-side hydration, but humectants may improve rolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="57"/>
        <source>too dry for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="60"/>
        <source>Firm but plasticized dough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="61"/>
        <source>dry / firm for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="63"/>
        <source>workable for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="65"/>
        <source>soft for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/Workability.cpp" line="67"/>
        <source>wet / sticky for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewIngredientCategoryCheck</name>
    <message>
        <location filename="../src/catalog/NewIngredientCategoryCheck.cpp" line="63"/>
        <source>No category selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizerDecisionExplanation</name>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="84"/>
        <source>Add %1 g of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="87"/>
        <source>Reduce %1 by %2 g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="127"/>
        <source>Preferred %1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="139"/>
        <source>Preferred: 60 g/kg dry matter or higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="141"/>
        <source>Typical target: up to 95%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="143"/>
        <source>Interpret alongside preservation support and drying profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="155"/>
        <source>Current inclusion of %1 contributes to the issue above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="240"/>
        <source>Amino coverage is strong, but supporting structural or catalog evidence for the proposed substitute is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="242"/>
        <source>Some required ingredient properties are only partially covered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="249"/>
        <source>Direction is supported by analysis, but an exact simulation was not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="253"/>
        <source>Whole-recipe simulation and relevant ingredient recognition support this prediction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="256"/>
        <source>Simulation is available; supporting ingredient metadata coverage is moderate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="267"/>
        <source>Apply Optimization candidate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="268"/>
        <source>Optimizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="275"/>
        <source>No optimizer candidate is available to explain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="303"/>
        <source>Predicted values compare the current recipe with the optimizer candidate using the same analysis pipeline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="317"/>
        <source>Apply the optimizer candidate recipe changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="335"/>
        <source>Selected as the optimizer candidate that best advances the active profile objective under current constraints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="340"/>
        <source>Candidate was produced by the optimizer and re-analysed as a whole recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="372"/>
        <source>Structure / Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="373"/>
        <source>Release / Lipid balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="374"/>
        <source>Recipe improvement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="381"/>
        <source>Authoritative recipe analysis was not available for this explanation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="422"/>
        <source>Its amino/protein or functional profile is predicted to improve the limiting evidence while producing acceptable secondary effects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="424"/>
        <source>Its profile is predicted to address the limiting evidence while keeping secondary effects acceptable compared with the other options considered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="437"/>
        <source>This suggestion is advisory. An exact whole-recipe simulation was not available for this action type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="458"/>
        <source>Predicted values come from a whole-recipe simulation of the proposed change. They are not per-ingredient score points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="462"/>
        <source>Formulation note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/advisor/DecisionExplanationBuilders.cpp" line="608"/>
        <source>Egg Albumin is considered here for stronger heat-set structure. It is not treated as a nutritional equivalent to Casein or Calcium Caseinate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="122"/>
        <source>Moves closer to the preferred range or objective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="124"/>
        <source>Moves farther from the preferred range or objective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="130"/>
        <source>Slightly faster release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="130"/>
        <source>Slightly slower release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="132"/>
        <source>Slightly higher solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="132"/>
        <source>Slightly lower solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="134"/>
        <source>Higher fat &amp; oil load — interpret against the objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="135"/>
        <source>Lower fat &amp; oil load — interpret against the objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="137"/>
        <source>Matrix openness change — interpret against the objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="138"/>
        <source>Interpret against the current objective and preferred range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationComparison.cpp" line="196"/>
        <source>Simulation aborted because the source recipe changed unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationReport.cpp" line="68"/>
        <source>Current %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/DecisionExplanationReport.cpp" line="122"/>
        <source>Not selected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="76"/>
        <source>Reduce %1 by %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="77"/>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="84"/>
        <source>Add %1 %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="95"/>
        <source>Binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="97"/>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="99"/>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="101"/>
        <source>Solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="103"/>
        <source>Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="105"/>
        <source>Digestibility Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="107"/>
        <source>Fat &amp; Oil Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="109"/>
        <source>Recipe Quality Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="111"/>
        <source>Carp Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="113"/>
        <source>Finished residual moisture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="115"/>
        <source>Finished yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="117"/>
        <source>Predicted drying loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="119"/>
        <source>Matrix Openness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="130"/>
        <source>%1
%2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="134"/>
        <source>No meaningful change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="136"/>
        <source>Predicted change: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="179"/>
        <source>Fast Release Trade-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="181"/>
        <source>Structural Durability Trade-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="183"/>
        <source>Oil / Cold-Water Trade-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="185"/>
        <source>Nutrition Trade-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="187"/>
        <source>Recipe Quality Trade-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/decisions/OptimizerDecisionExplanation.cpp" line="188"/>
        <source>Formulation Trade-off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersistenceManager</name>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="56"/>
        <source>Recipes recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="57"/>
        <source>Recipe autosave was corrupted.
Latest backup restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="59"/>
        <source>Recipes not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="60"/>
        <source>Recipe autosave was corrupted and no usable backup was found.
The damaged file was moved to:
%1

My Recipes starts empty; your recipes are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="63"/>
        <source>Recipe autosave was corrupted and no backup was found.
The damaged file was moved to:
%1

My Recipes starts empty; your recipes are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="66"/>
        <source>Recipe autosave is damaged and could not be set aside.
Autosave of My Recipes is paused so the file is not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="73"/>
        <source>Recipe Lab recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="74"/>
        <source>Recipe Lab autosave was corrupted.
Latest backup restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="76"/>
        <source>Recipe Lab not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="77"/>
        <source>Recipe Lab autosave was corrupted and no usable backup was found.
The damaged file was moved to:
%1

The Recipe Lab starts empty; its recipes are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="80"/>
        <source>Recipe Lab autosave was corrupted and no backup was found.
The damaged file was moved to:
%1

The Recipe Lab starts empty; its recipes are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="83"/>
        <source>Recipe Lab autosave is damaged and could not be set aside.
Autosave of the Recipe Lab is paused so the file is not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="90"/>
        <source>Inventory recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="91"/>
        <source>The inventory file was damaged.
Its latest backup has been restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="93"/>
        <source>Inventory not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="94"/>
        <source>The inventory file was damaged and none of its backups could be read.
It was moved to:
%1

The inventory starts empty; your stock is in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="97"/>
        <source>The inventory file was damaged and had no backup.
It was moved to:
%1

The inventory starts empty; your stock is in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="100"/>
        <source>The inventory file is damaged and could not be moved aside.
The inventory is not saved in this session so the file is not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="107"/>
        <source>Inventory lots recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="108"/>
        <source>The inventory lot file was damaged.
Its latest backup has been restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="110"/>
        <source>Inventory lots not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="111"/>
        <source>The inventory lot file was damaged and none of its backups could be read.
It was moved to:
%1

Lots and the stock ledger start empty; the old ones are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="114"/>
        <source>The inventory lot file was damaged and had no backup.
It was moved to:
%1

Lots and the stock ledger start empty; the old ones are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="117"/>
        <source>The inventory lot file is damaged and could not be moved aside.
Lots are not saved in this session so the file is not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="124"/>
        <source>Supplier prices recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="125"/>
        <source>The supplier price file was damaged.
Its latest backup has been restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="127"/>
        <source>Supplier prices not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="128"/>
        <source>The supplier price file was damaged and none of its backups could be read.
It was moved to:
%1

The price history starts empty; the old one is in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="131"/>
        <source>The supplier price file was damaged and had no backup.
It was moved to:
%1

The price history starts empty; the old one is in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="134"/>
        <source>The supplier price file is damaged and could not be moved aside.
Prices are not saved in this session so the file is not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="325"/>
        <source>The production log is damaged and was not overwritten. Repair or remove the file, then restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="409"/>
        <source>The settings file is damaged and was not overwritten. Repair or remove the file, then restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="458"/>
        <source>The inventory file is damaged and was not overwritten. Repair or remove the file, then restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="501"/>
        <source>The inventory lot file is damaged and was not overwritten. Repair or remove the file, then restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="546"/>
        <source>The supplier price file is damaged and was not overwritten. Repair or remove the file, then restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/PersistenceManager.cpp" line="662"/>
        <source>Autosave is paused because the damaged file could not be set aside.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductionLogFile</name>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="196"/>
        <source>Production log recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="197"/>
        <source>Production log was corrupted.
Latest backup restored.

The damaged file was kept as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="199"/>
        <source>Production log not recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="200"/>
        <source>Production log was corrupted and none of its backups could be read.
The damaged file was moved to &quot;%1&quot;.

The log starts empty; its records are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="203"/>
        <source>Production log was corrupted and no backup was found.
The damaged file was moved to &quot;%1&quot;.

The log starts empty; its records are in the kept file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="206"/>
        <source>Production log is damaged and could not be set aside.
It will not be saved until the file is repaired or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="279"/>
        <source>The production log file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/ProductionLogFile.cpp" line="303"/>
        <source>Could not open the production log: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyContribution</name>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="36"/>
        <source>Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="45"/>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="47"/>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="49"/>
        <source>Oil / fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="51"/>
        <source>Amino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="53"/>
        <source>Liquid contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="61"/>
        <source>Exact decomposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="63"/>
        <source>Partial decomposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="65"/>
        <source>Influence only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="67"/>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="150"/>
        <source>Incomplete data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="154"/>
        <source>%1 of %2 ingredients provide %3 data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="157"/>
        <source>%1 data is unavailable for %2 ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="162"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="169"/>
        <source>Residual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="184"/>
        <source>Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="185"/>
        <source>Top contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyContributionPresentation.cpp" line="191"/>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyMetricSemantics</name>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="114"/>
        <source>Normal Food Boilie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="116"/>
        <source>Durable Hookbait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="118"/>
        <source>Fast Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="184"/>
        <source>Below preferred range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="184"/>
        <source>%1: Below preferred range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="186"/>
        <source>Within preferred range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="186"/>
        <source>%1: Within preferred range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="188"/>
        <source>Above preferred range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="188"/>
        <source>%1: Above preferred range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="190"/>
        <source>Target depends on bait objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="192"/>
        <source>Preferred range not yet calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="212"/>
        <source>Above preferred range — already strong for this target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="213"/>
        <source>Above preferred range for %1 — already strong for this target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="221"/>
        <source>Preferred range for %1: %2–%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="230"/>
        <source>Indicates bait firmness after setting. Higher values mean harder bait, not necessarily better performance. Hardness is not the same as Binding; thermal-set and matrix behaviour are assessed separately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="235"/>
        <source>Indicates matrix cohesion. Higher values mean a more strongly bound bait, not automatically better. Very High Binding does not automatically mean maximum Structure or maximum Hardness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="239"/>
        <source>Indicates structural closure of the bait matrix. Higher values mean a stronger / more closed structure, not a quality grade or school score. Structure blends Binding, Hardness, density, water absorption and matrix closure — it is not a direct sum of binder strength labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="244"/>
        <source>Indicates soluble / release potential. Higher values mean greater release potential. Preferred level depends on bait objective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="248"/>
        <source>Indicates predicted escape of mobile material through the bait matrix. Higher values mean faster or greater release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="252"/>
        <source>Fat &amp; Oil Load measures formulation-level lipid pressure from the dry mix (intrinsic oils/fats in meals and powders, plus any added oils). It is a different ledger from nutrition Fat % on the Dry Mix or Finished Bait cards. Intensity recommendations use Oil Load, not nutrition Fat % alone. Higher values mean greater lipid pressure, not automatically better performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="258"/>
        <source>Relative digestibility index — not a measured digestion percentage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="265"/>
        <source>Target depends on bait objective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="268"/>
        <source>Preferred range not yet calibrated for this bait type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="272"/>
        <source>Above the preferred range means stronger than the current bait target — not automatically a defect. Intensity and preferred range are separate concepts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/PropertyMetricSemantics.cpp" line="279"/>
        <source>Suitability is separate from the measured intensity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="13"/>
        <source>Record this batch in Production Log using the current scaled quantities and existing inventory rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="15"/>
        <source>Locks this version to prevent further editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="16"/>
        <source>Unlocks the recipe to allow editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="17"/>
        <source>Creates a new immutable version of this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="18"/>
        <source>Adjusts liquid balance relative to dry ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="19"/>
        <source>Defines the number of eggs used per kilogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="20"/>
        <source>Adds additional water to adjust hydration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="21"/>
        <source>Shows the scaling ratio relative to the base recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="22"/>
        <source>Switches between cost per gram and per kilogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="23"/>
        <source>Defines the minimum stock level warning threshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="24"/>
        <source>Exports a production-ready sheet for this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="25"/>
        <source>Indicates ingredients contributing most to total cost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="26"/>
        <source>Protein level of the dry mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="27"/>
        <source>Liquid-to-dry ratio affecting dough consistency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="28"/>
        <source>This version is approved for production use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/ActionAvailability.cpp" line="29"/>
        <source>Displays buoyancy behavior based on liquid load.

Popup:
  Higher level = stronger lift

Wafter:
  Center level = neutral balance

Liquid load combines:
• liquid ingredients
• egg liquid
• extra water</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeCharacter</name>
    <message numerus="yes">
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="51"/>
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="59"/>
        <source>Clarity describes how distinctly one recipe identity stands out. It is not a quality score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="64"/>
        <source>Complexity describes how many meaningful character directions are present. A complex recipe is not automatically worse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="69"/>
        <source>Character Confidence reflects mapped ingredient evidence and metadata coverage. It is separate from Data Confidence, Physics Confidence and Recipe Quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="371"/>
        <source>Base evidence coverage: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="373"/>
        <source>Sensory evidence coverage: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterDescription.cpp" line="375"/>
        <source>Functional evidence coverage: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="22"/>
        <source>Marine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="23"/>
        <source>Fishmeal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="24"/>
        <source>Crustacean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="25"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="385"/>
        <source>Mollusc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="26"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="387"/>
        <source>Liver / meat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="27"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="399"/>
        <source>Insect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="28"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="391"/>
        <source>Dairy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="29"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="389"/>
        <source>Birdfood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="30"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="397"/>
        <source>Cereal / seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="31"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="395"/>
        <source>Plant protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="32"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="393"/>
        <source>Yeast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="33"/>
        <source>Egg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="34"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="53"/>
        <source>Technical hookbait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="35"/>
        <source>Neutral base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="36"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="50"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="160"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="226"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="287"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="37"/>
        <source>Savoury / umami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="38"/>
        <source>Sweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="39"/>
        <source>Creamy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="40"/>
        <source>Fruity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="41"/>
        <source>Spicy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="42"/>
        <source>Nutty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="43"/>
        <source>Marine signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="44"/>
        <source>Shellfish signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="45"/>
        <source>Squid signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="46"/>
        <source>Liver signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="47"/>
        <source>Yeast signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="48"/>
        <source>Oily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="49"/>
        <source>Neutral sensory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="51"/>
        <source>Salty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="52"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="362"/>
        <source>Technical neutral base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="54"/>
        <source>Structural base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="55"/>
        <source>Natural-food base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="56"/>
        <source>High signal, low food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="57"/>
        <source>Hydrolysate-rich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="58"/>
        <source>Dense nutritive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="59"/>
        <source>Open-release oriented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="69"/>
        <source>Some ingredients lack character metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="70"/>
        <source>One or more ingredients could not be resolved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="72"/>
        <source>A custom ingredient could not be mapped to a character family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="74"/>
        <source>Sensory evidence lacks typical or maximum use ranges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="76"/>
        <source>Dry and liquid amounts are not fully comparable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="78"/>
        <source>Processing classification is pending a later data review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="80"/>
        <source>Yeast processing classification is uncertain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="82"/>
        <source>Hydrolysate classification is uncertain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="83"/>
        <source>Lane evidence coverage is low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="84"/>
        <source>Leading character families are similarly prominent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="86"/>
        <source>A technical base is present without a final food or sensory direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="88"/>
        <source>Legacy ingredient resolution is limited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="90"/>
        <source>Ingredient-character evidence is incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="91"/>
        <source>The recipe has no measurable ingredient mass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="97"/>
        <source>Recipe Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="98"/>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="99"/>
        <source>Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="100"/>
        <source>Hide details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="101"/>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="102"/>
        <source>View Character Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="103"/>
        <source>View Character Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="104"/>
        <source>Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="105"/>
        <source>Previous Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="106"/>
        <source>Character Change from Previous Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="107"/>
        <source>Recipe Character Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="108"/>
        <source>Left recipe character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="109"/>
        <source>Right recipe character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="110"/>
        <source>Largest Character Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="111"/>
        <source>Recipe character is unchanged between these selections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="112"/>
        <source>Functional context may differ by bait type and does not imply a food-character difference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="113"/>
        <source>Character evidence details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="114"/>
        <source>Other mapped contributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="115"/>
        <source>Base Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="116"/>
        <source>Sensory Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="117"/>
        <source>Functional Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="118"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="198"/>
        <source>Supporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="119"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="200"/>
        <source>Accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="120"/>
        <source>Character Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="121"/>
        <source>Character Clarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="122"/>
        <source>Character Complexity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="123"/>
        <source>Character Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="124"/>
        <source>Evidence and Limitations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="125"/>
        <source>Primary character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="126"/>
        <source>Character drift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="127"/>
        <source>Select a recipe to view its character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="128"/>
        <source>Add ingredients to establish recipe character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="129"/>
        <source>Updating recipe character…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="130"/>
        <source>Recipe character will appear when ingredient metadata is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="131"/>
        <source>Recipe character cannot yet be determined reliably from the available ingredient metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="132"/>
        <source>Character values reflect the ingredient catalog and taxonomy available when this report was generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="133"/>
        <source>Recipe Character is a derived current-state analysis generated at export time. It is not Recipe Quality and does not predict catch results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="140"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="142"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="144"/>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="146"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="174"/>
        <source>Insufficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="154"/>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="156"/>
        <source>Layered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="158"/>
        <source>Complex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="168"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="170"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="172"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="182"/>
        <source>Detailed profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="184"/>
        <source>Catalog match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="186"/>
        <source>Estimated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="188"/>
        <source>Limited evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="196"/>
        <source>Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="212"/>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="213"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="220"/>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="222"/>
        <source>Sensory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="224"/>
        <source>Functional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="234"/>
        <source>Comparable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="236"/>
        <source>Partially Comparable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="238"/>
        <source>Not Comparable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="240"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="256"/>
        <source>Comparison Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="248"/>
        <source>Character Preserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="250"/>
        <source>Slightly Shifted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="252"/>
        <source>Meaningfully Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="254"/>
        <source>Fundamentally Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="264"/>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="266"/>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="268"/>
        <source>Increased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="270"/>
        <source>Decreased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="272"/>
        <source>Became Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="274"/>
        <source>No Longer Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="276"/>
        <source>Role strengthened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="278"/>
        <source>Role reduced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="280"/>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="297"/>
        <source>Since previous version: Character preserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="299"/>
        <source>Since previous version: Slightly shifted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="301"/>
        <source>Since previous version: Meaningfully changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="303"/>
        <source>Since previous version: Fundamentally changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="305"/>
        <source>Previous-version comparison unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="312"/>
        <source>%1 changed the %2 contribution (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="320"/>
        <source>From exact ingredient classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="322"/>
        <source>From ingredient intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="324"/>
        <source>From a controlled fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="326"/>
        <source>From ingredient catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="338"/>
        <source>Additional character evidence limitations apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="345"/>
        <source>This recipe currently forms a technical base. A final food or sensory direction has not yet been clearly established.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="349"/>
        <source>Several character directions are similarly prominent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="364"/>
        <source>Mixed recipe character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="367"/>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="406"/>
        <source>Recipe character unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="375"/>
        <source>Spicy birdfood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="377"/>
        <source>Sweet creamy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="381"/>
        <source>Marine fishmeal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/character/RecipeCharacterTexts.cpp" line="383"/>
        <source>Crustacean and shellfish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeConfidence</name>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="69"/>
        <source>No positive-mass ingredients to evaluate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="73"/>
        <source>Empty recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="74"/>
        <source>This recipe has no positive ingredient amounts, so analysis confidence cannot be assessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="76"/>
        <source>Add ingredients with positive amounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="94"/>
        <source>Nutrition Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="96"/>
        <source>Macro-data availability across the recipe mass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="105"/>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="114"/>
        <source>Amino Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="106"/>
        <source>Amino confidence is not part of the overall hookbait confidence model for this bait type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="108"/>
        <source>Not applicable to overall confidence for this bait type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="115"/>
        <source>Protein-mass amino profile coverage and source confidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="136"/>
        <source>Physical Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="138"/>
        <source>Explicit buoyancy, density, and physical-property coverage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="156"/>
        <source>Recipe Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="158"/>
        <source>Preparation and recipe context completeness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="166"/>
        <source>Analysis is based on strong ingredient and nutrition coverage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="168"/>
        <source>Analysis is usable, with some data gaps or estimated values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="170"/>
        <source>Analysis relies on partial evidence; review data gaps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="174"/>
        <source>Supporting data is sparse; treat conclusions as provisional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="284"/>
        <source>Ingredient Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="285"/>
        <source>Share of recipe mass resolved to catalog ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="286"/>
        <source>Unresolved or custom rows reduce recognition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="294"/>
        <source>Functional Evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidence.cpp" line="297"/>
        <source>Intelligence coverage and functional-systems evidence quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceLevels.cpp" line="25"/>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceLevels.cpp" line="27"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceLevels.cpp" line="29"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceLevels.cpp" line="31"/>
        <source>Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceLevels.cpp" line="33"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceLevels.cpp" line="37"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/RecipeConfidenceRules.cpp" line="265"/>
        <source>Recipe Confidence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeEggSourceWidget</name>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="67"/>
        <source>Fresh egg mode is selected, but no fresh eggs are entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="68"/>
        <source>Whole egg powder is also present. Select Mixed or remove the replacement ingredient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="70"/>
        <source>Fresh eggs are also entered. Select Mixed or set fresh eggs to zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="72"/>
        <source>Whole egg powder mode is selected, but no whole-egg replacement ingredient is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="74"/>
        <source>Mixed mode requires fresh eggs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="75"/>
        <source>Mixed mode requires a whole-egg replacement ingredient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="76"/>
        <source>Egg sources are present although None is selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeExchangeFile</name>
    <message>
        <location filename="../src/storage/RecipeExchangeFile.cpp" line="109"/>
        <source>Invalid export path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeFile.cpp" line="117"/>
        <source>Could not write export file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeExchangeImport</name>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="173"/>
        <source>Selected file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="175"/>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="182"/>
        <source>Recipe file is too large to import (more than 10 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="178"/>
        <source>Could not open recipe file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="186"/>
        <source>Invalid or corrupted recipe file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="191"/>
        <source>Missing required field: formatVersion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="194"/>
        <source>File created with newer version — attempting compatibility import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="199"/>
        <source>Missing required object: recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="204"/>
        <source>Missing required field: recipe.name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="206"/>
        <source>Missing required field: recipe.ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="240"/>
        <source>Recipe contains no importable ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeExchangeImport.cpp" line="246"/>
        <source>%1 ingredient(s) could not be matched confidently and were preserved as imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeFamilyFile</name>
    <message>
        <location filename="../src/storage/RecipeFamilyFile.cpp" line="20"/>
        <source>The recipe file is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeFamilyFile.cpp" line="25"/>
        <source>The recipe file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/RecipeFamilyFile.cpp" line="28"/>
        <source>it does not hold a list of recipes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeInsights</name>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="65"/>
        <source>Initial water contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="68"/>
        <source>Slow initial leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="69"/>
        <source>Controlled attraction release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="70"/>
        <source>Gradual surface softening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="71"/>
        <source>Long soak phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="72"/>
        <source>Durable structure likely remains intact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="75"/>
        <source>Initial leakage phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="76"/>
        <source>Active attraction release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="77"/>
        <source>Surface softening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="78"/>
        <source>Extended soak phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="79"/>
        <source>Bait may remain mostly intact depending on structure and water conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="83"/>
        <source>Rapid leakage begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="84"/>
        <source>Strong attraction release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="85"/>
        <source>Significant softening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="86"/>
        <source>Advanced softening / partial breakdown risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="87"/>
        <source>May lose structure depending on conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="97"/>
        <source>0 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="99"/>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="101"/>
        <source>2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="103"/>
        <source>6 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="105"/>
        <source>12 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="107"/>
        <source>24 h+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="112"/>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="113"/>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="121"/>
        <source>Recommended eggs: 0 (covered by egg powder, eq ~%1 eggs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="125"/>
        <source>Albumin supports structure but does not provide a complete whole-egg replacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="128"/>
        <source>Recommended eggs: %1 (~%2 ml liquid phase)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="135"/>
        <source>The recipe contains whole egg powder. Actual extra water is below the settings-based rolling recommendation. The recommendation is advisory and has not been added automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="139"/>
        <source>Current water exceeds the recommendation. The excess is physical actual water and has not been reduced automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="143"/>
        <source>Fresh eggs and whole egg powder contribute separately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="172"/>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="174"/>
        <source>Timeline estimates attraction release and softening, not guaranteed physical disintegration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="176"/>
        <source>Dough texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="177"/>
        <source>Rolling behaviour: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BehaviourTimeline.cpp" line="178"/>
        <source>Boilie firmness after boiling: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="17"/>
        <source>Low cohesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="18"/>
        <source>Moderate cohesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="19"/>
        <source>Good cohesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="20"/>
        <source>Very high cohesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="21"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="13"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="42"/>
        <location filename="../src/analysis/insights/PorosityEstimate.cpp" line="85"/>
        <location filename="../src/analysis/insights/RecipeAggregates.cpp" line="355"/>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="22"/>
        <location filename="../src/analysis/insights/RecipeAggregates.cpp" line="357"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="23"/>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="26"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="24"/>
        <source>Strong but too closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="25"/>
        <source>Strong and suitably open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="27"/>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="28"/>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="62"/>
        <source>Binding &amp; matrix: Dough %1 · Heat set %2 · Finished matrix %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="68"/>
        <source>Primary dough cohesion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="72"/>
        <source>Primary heat-set support: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="75"/>
        <source>Structural interpretation confidence is limited by incomplete functional metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="78"/>
        <source>Low dough cohesion may make the mix crumbly before cooking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BindingMatrixDescription.cpp" line="81"/>
        <source>The finished matrix may be overly closed, which can restrict release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BoilieQualityScore.cpp" line="247"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="49"/>
        <source>Elite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BoilieQualityScore.cpp" line="249"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="51"/>
        <source>Very Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BoilieQualityScore.cpp" line="251"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="53"/>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BoilieQualityScore.cpp" line="253"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="55"/>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/BoilieQualityScore.cpp" line="254"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="56"/>
        <source>Problematic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionCore.cpp" line="296"/>
        <source>Scoring calibrated for bait style: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="84"/>
        <source>Attraction release is fast. Signals may leak quickly in water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="87"/>
        <source>Attraction release is slow. Signal release may take longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="90"/>
        <source>Boilie structure may be very hard. Signal release may take longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="93"/>
        <source>Low leakage profile detected. Attraction release may be slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="96"/>
        <source>Very high leakage — soluble signals may release quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="98"/>
        <source>Mix may be difficult to roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="100"/>
        <source>Mix may swell significantly during cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="102"/>
        <source>Protein base of the mix is strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="105"/>
        <source>Structural binder base is weak. Consider semolina or wheat gluten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="137"/>
        <source>Soluble trigger level is low. Yeast extract or hydrolysates may improve attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="145"/>
        <source>Oil content of the mix is relatively high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="147"/>
        <source>Fishmeal based mixes often benefit from hydrolysates such as liver powder or yeast extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="151"/>
        <source>Milk protein mixes often require structural binders such as semolina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="153"/>
        <source>Birdfood mixes perform well with soluble triggers like yeast extract or liver powder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="156"/>
        <source>Energy level is low. Small additions of salmon oil or fish oil may improve caloric value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="160"/>
        <source>Digestibility is low. Consider milk proteins, CPSP or enzymatic fishmeal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="164"/>
        <source>Mix is binder-heavy. Consider increasing soluble ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="166"/>
        <source>Binding strength is very low. Mix may crumble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="169"/>
        <source>Solubility is low. Attraction leakage may be limited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="172"/>
        <source>Very high solubility may reduce structural durability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="174"/>
        <source>Oil level is low. Energy density may be limited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="177"/>
        <source>High oil intensity may reduce cold water attraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="181"/>
        <source>Reduce strong binders by approximately %1% to improve leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="185"/>
        <source>Increase soluble ingredients by approximately %1% (yeast extract, liver powder, hydrolysates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="190"/>
        <source>Energy density is low. Consider adding %1% fish oil or salmon oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="195"/>
        <source>High binding combined with low solubility may reduce bait leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="198"/>
        <source>High oil intensity with low solubility may suppress attraction release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="201"/>
        <source>Very strong binding ingredients may harden the bait excessively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="204"/>
        <source>Low digestibility combined with heavy binders may reduce feeding response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="241"/>
        <source>Marine + Yeast synergy detected (enhanced amino attraction)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="244"/>
        <source>Marine + Hydrolysate synergy detected (feeding trigger boost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="246"/>
        <source>Milk protein synergy improves digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="248"/>
        <source>Birdfood + Oil synergy improves leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="250"/>
        <source>Yeast + Extract synergy improves soluble attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="311"/>
        <source>Egg albumin combined with fishmeal may produce overly hard boilies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="314"/>
        <source>High oil ingredients with starch binders may reduce leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="317"/>
        <source>Birdfood combined with strong binders may reduce mix openness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="321"/>
        <source>Semolina + egg albumin strongly improves binding strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="327"/>
        <source>Fishmeal + GLM creates strong feeding trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="329"/>
        <source>Birdfood with solubles increases leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="363"/>
        <source>Marine Amino Complex detected (fishmeal + krill + hydrolysates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="368"/>
        <source>Soluble Amino Trigger Complex detected (yeast + hydrolysates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="373"/>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="385"/>
        <source>Digestibility Complex detected (marine proteins + milk proteins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="377"/>
        <source>Soluble Trigger Complex detected (yeast + hydrolysate + liver)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="381"/>
        <source>Energy Leakage Complex detected (birdfood + oil + soluble ingredients)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="391"/>
        <source>Fishmeal works well with yeast extract to boost soluble attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="393"/>
        <source>Fishmeal mixes often benefit from hydrolysates such as liver powder or fish hydrolysate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="397"/>
        <source>Birdfood mixes benefit from soluble triggers such as yeast extract or liver powder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="406"/>
        <source>Recipe shows strong cold water attraction profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="409"/>
        <source>High oil or dense ingredients may reduce cold water performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="413"/>
        <source>Low binding may cause crumbly boilies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="415"/>
        <source>Very strong binding may reduce leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="417"/>
        <source>Very soluble mix may break down too quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="419"/>
        <source>High oil content may reduce cold water attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="421"/>
        <source>Low digestibility may reduce feeding response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="423"/>
        <source>Mix lacks strong binder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="424"/>
        <source>Suggested binders: egg albumin, wheat gluten, blood plasma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="427"/>
        <source>Consider soluble ingredients to improve leakage (e.g. liver powder, yeast, hydrolysates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="431"/>
        <source>Digestibility could improve with milk proteins or enzymatic fishmeal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="481"/>
        <source>Soluble trigger density is very low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="483"/>
        <source>Soluble trigger level is modest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="485"/>
        <source>Protein density may be too low for long-term foodbait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="487"/>
        <source>Binder density is high and may restrict leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="489"/>
        <source>Structural binder base may be insufficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="499"/>
        <source>Energy density is low which may limit feeding duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="501"/>
        <source>High oil intensity may reduce cold water attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="503"/>
        <source>Digestibility may be too low for optimal feeding response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="505"/>
        <source>Marine bait lacks soluble amino triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="507"/>
        <source>Weak point detected: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="514"/>
        <source>Protein sources dominate the mix. Adding birdfood or semolina may improve texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="518"/>
        <source>Mix may lack structural base. Consider semolina or wheat gluten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="521"/>
        <source>Energy density could improve with fish oil or salmon oil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="542"/>
        <source>%1 contributes a large share of recipe cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="553"/>
        <source>GLM powder is expensive. Consider squid powder, liver powder or krill hydrolysate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="556"/>
        <source>Cost optimization available: fishmeal is a premium cost driver. Partial replacement with CPSP or poultry protein may reduce cost, but could change nutrition and attraction performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="562"/>
        <source>%1 is a major cost driver. Review its inclusion rate or compare functionally suitable alternatives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="567"/>
        <source>General formulation idea: krill meal is sometimes partially replaced with shrimp meal or squid meal — simulate before adopting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="570"/>
        <source>Cost optimization available: liver powder is a premium cost driver. Partial replacement with yeast extract or hydrolysates may reduce cost, but could change the attraction profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="575"/>
        <source>Squid powder is premium. Partial replacement with fish hydrolysate may reduce cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="578"/>
        <source>CPSP is expensive. Poultry protein or LT fishmeal may provide similar nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="581"/>
        <source>Hydrolysates can sometimes be replaced with yeast extract to reduce cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="597"/>
        <source>Consider reducing %1 by ~%2 g to soften mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="602"/>
        <source>Increasing %1 by ~%2 g may improve leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="692"/>
        <source>Shelf life may be limited due to high water activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/CompositionWarnings.cpp" line="694"/>
        <source>Recipe shows good shelf life stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/DoughStructureEvaluation.cpp" line="137"/>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="204"/>
        <source>Fresh eggs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="130"/>
        <source>High finished yield keeps most wet-dough mass in the finished bait (moisture-retention factor — not the same as added free water).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="135"/>
        <source>Low predicted drying loss — little mass leaves during air drying (separate from finished yield and residual moisture).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="143"/>
        <source>High egg content → may cause overly dense or rubbery bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="151"/>
        <source>High water ratio with high yield → structure may be too weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="179"/>
        <source>Finished bait moisture is too high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="182"/>
        <source>Finished bait moisture is too low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="187"/>
        <source>Finished-bait yield factor is low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="191"/>
        <source>Finished-bait protein is low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="202"/>
        <source>Extra water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="223"/>
        <source>Recipe water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/FinishedBaitStage.cpp" line="240"/>
        <source>Air-dried profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="481"/>
        <source>%1 exceeds optimal functional range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="484"/>
        <source>%1 exceeds safe functional limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="489"/>
        <source>%1 may be underused (optimal %2–%3 g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="565"/>
        <source>%1 supports binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="568"/>
        <source>%1 contributes to solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="571"/>
        <source>%1 supports digestible protein content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/IngredientEvaluation.cpp" line="573"/>
        <source>%1 adds oil contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="11"/>
        <location filename="../src/analysis/insights/PorosityEstimate.cpp" line="83"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="15"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="28"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="41"/>
        <location filename="../src/analysis/insights/PorosityEstimate.cpp" line="87"/>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="17"/>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="39"/>
        <location filename="../src/analysis/insights/PorosityEstimate.cpp" line="89"/>
        <location filename="../src/analysis/insights/RecipeAggregates.cpp" line="359"/>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="18"/>
        <location filename="../src/analysis/insights/PorosityEstimate.cpp" line="90"/>
        <location filename="../src/analysis/insights/RecipeAggregates.cpp" line="361"/>
        <source>Very High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="24"/>
        <source>Very Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="26"/>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="30"/>
        <source>Firm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="32"/>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="33"/>
        <source>Very Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="62"/>
        <source>Seasonal performance: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="63"/>
        <source>Water type suitability: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightLabels.cpp" line="67"/>
        <source>Feeding strategy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/InsightTextSections.cpp" line="126"/>
        <source>%1 drives %2% of recipe functional influence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="224"/>
        <source>Lift strength: high — strong floating tendency from mix physics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="226"/>
        <source>Lift strength: moderate — typical popup-style lift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="229"/>
        <source>Lift strength: low — consider more buoyant / low-density components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="235"/>
        <source>Buoyancy stability (~%1 h soak preview): strong — retains most lift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="238"/>
        <source>Buoyancy stability (~%1 h soak preview): moderate — expect noticeable lift loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="242"/>
        <source>Buoyancy stability (~%1 h soak preview): limited — lift may fade quickly in water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="248"/>
        <source>Leakage curve: slow — attractors release gradually (longer signal tail)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="251"/>
        <source>Leakage curve: balanced — steady washout for active fishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupBuoyancyModel.cpp" line="254"/>
        <source>Leakage curve: aggressive — fast washout; monitor hookbait durability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupScorer.cpp" line="162"/>
        <source>Critically Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupScorer.cpp" line="162"/>
        <source>Weak Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupScorer.cpp" line="163"/>
        <source>Balanced Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupScorer.cpp" line="163"/>
        <source>Strong Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/PopupScorer.cpp" line="164"/>
        <source>Ultra Lift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="26"/>
        <source>Good all-season bait (spring / autumn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="30"/>
        <source>Excellent cold water bait (winter / early spring)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="32"/>
        <source>Better suited to warm water conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="36"/>
        <source>Nutritional foodbait designed for campaign fishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="38"/>
        <source>Instant attraction bait with strong leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="40"/>
        <source>Active birdfood bait with strong particle leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="42"/>
        <source>Balanced bait profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="45"/>
        <source>Highly effective in natural lakes and pressured waters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="47"/>
        <source>Best suited to warmer commercial fisheries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="49"/>
        <source>Versatile bait suitable for most waters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="56"/>
        <source>Attraction release is fast. Bait may leak signals quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="58"/>
        <source>Attraction release is moderate. Release profile looks balanced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="60"/>
        <source>Attraction release is slow. Durable structure may hold signals longer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="63"/>
        <source>Slow attraction release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="68"/>
        <source>Very fast amino diffusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="70"/>
        <source>Balanced attraction diffusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="76"/>
        <source>Controlled sustained attraction release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="85"/>
        <source>High energy bait suited for warm water feeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="87"/>
        <source>Moderate energy foodbait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="89"/>
        <source>Low oil bait with light nutritional load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="90"/>
        <source>Release profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="91"/>
        <source>Attraction diffusion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="92"/>
        <source>Energy profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="97"/>
        <source>Marine proteins dominate the nutritional base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="99"/>
        <source>Milk proteins dominate the nutritional base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="101"/>
        <source>Mixed protein sources dominate the nutritional base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="103"/>
        <source>Protein density is moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="106"/>
        <source>Very high soluble trigger density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="108"/>
        <source>Moderate soluble trigger density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="110"/>
        <source>Low soluble trigger density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="113"/>
        <source>Strong structural binder base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="115"/>
        <source>Balanced structural base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="117"/>
        <source>Light structural base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="123"/>
        <source>High energy density bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="126"/>
        <source>Low energy density bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="129"/>
        <source>Moderate energy density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="137"/>
        <source>Protein base: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="138"/>
        <source>Soluble trigger density: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="139"/>
        <source>Structural base: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="140"/>
        <source>Energy density: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="150"/>
        <source>Detected bait style: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="154"/>
        <source>Protein density is high. Suitable for nutritional bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="157"/>
        <source>Protein density is low. Nutritional value may be limited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="162"/>
        <source>Soluble trigger level is low. Consider yeast extract, liver powder or hydrolysates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/ProfileTexts.cpp" line="166"/>
        <source>Binder dominance detected. Mix may become overly hard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/RecipeAggregates.cpp" line="353"/>
        <source>Very Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/StyleFit.cpp" line="92"/>
        <source>Non-fishmeal profile detected. Marine proteins could add amino complexity, but are optional for this bait style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/StyleFit.cpp" line="94"/>
        <source>Protein mix contains little fishmeal. Marine proteins can improve amino complexity in fishmeal-style baits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/StyleFit.cpp" line="129"/>
        <source>Milk protein mixes usually require structural binders such as semolina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/StyleFit.cpp" line="156"/>
        <source>Nut based mixes may benefit from milk proteins to improve digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="72"/>
        <source>This recipe is marked as a feeding boilie, but digestibility appears low. Feeding baits usually benefit from digestible proteins, cereals and soluble food signals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="82"/>
        <source>This recipe is marked as a feeding boilie, but the food-value profile looks weak. Consider improving nutritional value rather than relying only on signal ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="88"/>
        <source>This recipe is marked as a feeding boilie, but structure/binding may be weak for production use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="94"/>
        <source>This recipe is marked as a hookbait, but attraction/signal strength appears low. Hookbaits usually benefit from stronger soluble signals, flavours, attractors or visual support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="100"/>
        <source>This recipe is marked as a hookbait, but structure or hardness may be weak. Hookbaits usually need enough durability to stay intact on the rig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="105"/>
        <source>This recipe is marked as a hookbait and may release signal quickly, but the structure looks weak. Consider balancing leakage with binder or hardening support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="112"/>
        <source>This recipe is marked as a hard hookbait, but hardness/durability appears low. Consider stronger binders or hardening ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="117"/>
        <source>This recipe is marked as a hard hookbait, but leakage/solubility appears high. Hard hookbaits usually need controlled release and longer durability.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/UsagePurposeWarnings.cpp" line="122"/>
        <source>This recipe is marked as a hard hookbait, but structure/binding may be weak for long rig exposure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="123"/>
        <source>Neutral buoyancy signal: strong — density and lift are well matched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="126"/>
        <source>Neutral buoyancy signal: moderate — near critical balance band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="129"/>
        <source>Neutral buoyancy signal: weak — mix may skew bottom-heavy or too buoyant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="136"/>
        <source>Balance stability (~%1 h soak preview): indeterminate at current physics data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="142"/>
        <source>Balance stability (~%1 h soak preview): stable — neutral trim holds well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="146"/>
        <source>Balance stability (~%1 h soak preview): shifting — expect some drift in trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="150"/>
        <source>Balance stability (~%1 h soak preview): poor — balance may collapse when wet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="157"/>
        <source>Leakage curve: conservative — slower soluble trail (wafter-friendly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="160"/>
        <source>Leakage curve: balanced — steady attraction without instant blow-out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/insights/WafterScorer.cpp" line="163"/>
        <source>Leakage curve: high — fast washout; may upset delicate wafter balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeMath</name>
    <message>
        <location filename="../src/analysis/eggs/EggPreparationSummary.cpp" line="67"/>
        <source>Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggPreparationSummary.cpp" line="68"/>
        <source>Frozen snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggPreparationSummary.cpp" line="69"/>
        <source>Exact recipe version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggPreparationSummary.cpp" line="70"/>
        <source>Reconstructed from ingredient lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggPreparationSummary.cpp" line="71"/>
        <source>Not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="37"/>
        <source>Egg source mode is None, but egg sources are present in the recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="41"/>
        <source>Egg source mode is Fresh eggs, but eggsPerKg is zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="43"/>
        <source>Egg source mode is Fresh eggs, but a whole-egg replacement ingredient is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="48"/>
        <source>Egg source mode is Whole egg powder, but fresh eggs are present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="50"/>
        <source>Egg source mode is Whole egg powder, but no WEP/Compound ingredient is present.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="55"/>
        <source>Egg source mode is Mixed, but both fresh eggs and a whole-egg replacement are required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/eggs/EggSourceEditorState.cpp" line="60"/>
        <source>eggsPerKg is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="229"/>
        <source>Despite normal hydration %, the mix behaves tighter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="236"/>
        <source>Feels dry due to high absorption ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="238"/>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="244"/>
        <source>Oil reduces effective hydration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="240"/>
        <source>Rolling workability is below the interpreted range for this mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="242"/>
        <source>Rolling workability is above the interpreted range for this mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="247"/>
        <source>Workable rolling hydration with humectant plasticizer support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="249"/>
        <source>Balanced for high absorption mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="251"/>
        <source>Rolling hydration is balanced for this absorption level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="253"/>
        <source>Oil slightly reduces effective hydration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="258"/>
        <source>Added water offsets dry ingredients.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="264"/>
        <source>Structural liquids carry part of the aqueous phase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="266"/>
        <source>Water-dominant mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/water/HydrationModel.cpp" line="272"/>
        <source>Hydration is balanced for this absorption level.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeOptimizer</name>
    <message>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="41"/>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="47"/>
        <source>reduces free water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="43"/>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="48"/>
        <source>supports preservation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="45"/>
        <source>prevents spoilage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="57"/>
        <source>Reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="59"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/preservation/ShelfChangeTexts.cpp" line="61"/>
        <source>%1 %2 g %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipePerformance</name>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="22"/>
        <source>Major recipe presence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="24"/>
        <source>Meaningful inclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="26"/>
        <source>Supporting inclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="28"/>
        <source>Trace inclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="70"/>
        <source>Nutritional profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="72"/>
        <source>Structure and binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="74"/>
        <source>Attraction and solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="76"/>
        <source>Energy and fat load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="78"/>
        <source>Blend balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="80"/>
        <source>Digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="87"/>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="89"/>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="91"/>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="92"/>
        <source>Watch area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="100"/>
        <source>Supports overall recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="102"/>
        <source>May limit overall recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="103"/>
        <source>Neutral influence on overall recipe quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="113"/>
        <source>Quality band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="115"/>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="118"/>
        <source>Carp Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="119"/>
        <source>Bait type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="120"/>
        <source>Confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="121"/>
        <source>This breakdown uses public QVN metrics. It is not the internal performance index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="125"/>
        <source>Public profile metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="126"/>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="127"/>
        <source>Digestibility index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="129"/>
        <source>Solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="132"/>
        <source>Leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="152"/>
        <source>Profile strengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="154"/>
        <source>Profile watch areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="162"/>
        <source>Saturation (informational)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="172"/>
        <source>Ingredient impact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="183"/>
        <source>Showing the %1 largest contributors of %2. Use Show all for the full list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="204"/>
        <source>Recipe Quality change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="207"/>
        <source>Baseline source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="208"/>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="210"/>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="211"/>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="227"/>
        <source>Profile areas affected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="242"/>
        <source>Protein level is above the preferred balance for this optimization objective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="244"/>
        <source>Structure or binding is limiting overall balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="246"/>
        <source>Fat and oil load is limiting preferred balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/presentation/recipetexts/BreakdownReport.cpp" line="247"/>
        <source>%1 is limiting overall balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="22"/>
        <source>High formula share — associated with primary structural or nutritional presence (informational; not exact score causality).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="25"/>
        <source>Moderate share — supportive presence in the blend (informational).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="26"/>
        <source>Minor share — fine-tuning presence (informational).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="28"/>
        <source>Very small share — further increases often yield little (informational interpretation; not controlled diminishing-returns evidence).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="69"/>
        <source>Protein share appears elevated (at or above 55%). This is an observational note only; score unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="72"/>
        <source>Binder share appears elevated (at or above 18%). Structure may dominate the blend (informational; score unchanged).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="75"/>
        <source>Hydrolysate / soluble attraction share appears elevated (at or above 12%). Informational; score unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="78"/>
        <source>Oil share appears elevated (at or above 10%). Cold-water leakage may slow (informational; score unchanged).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="81"/>
        <source>Milk protein share appears elevated (at or above 25%). Informational; score unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="84"/>
        <source>Oil saturation signal appears high (oilScore at or above 0.75). Informational; score unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="86"/>
        <source>Soluble attraction profile appears elevated (solubility and leakage above preferred explanatory ranges). Informational; score unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="104"/>
        <source>Referenced in a formulation warning (informational; not exact score causality).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/results/RecipePerformanceBreakdown.cpp" line="156"/>
        <source>Category contribution change between recipes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeQualityDisplay</name>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="203"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="216"/>
        <source>Elite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="205"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="218"/>
        <source>Very Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="207"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="220"/>
        <source>Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="209"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="222"/>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="210"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="223"/>
        <source>Problematic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeScoreContext</name>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeScoreContext.cpp" line="106"/>
        <source>attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeScoreContext.cpp" line="106"/>
        <source>structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeScoreContext.cpp" line="107"/>
        <source>digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeScoreContext.cpp" line="107"/>
        <source>hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeScoreContext.cpp" line="108"/>
        <source>solubility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeStyle</name>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="17"/>
        <source>Popup Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="18"/>
        <source>Wafter Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="19"/>
        <source>Modern Marine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="20"/>
        <source>Marine Fishmeal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="21"/>
        <source>Milk Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="22"/>
        <source>Birdfood Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="23"/>
        <source>High Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="24"/>
        <source>High Protein Foodbait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="25"/>
        <source>Nut / Seed Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="26"/>
        <source>Soluble Stick Mix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/catalogprep/RecipeStyle.cpp" line="27"/>
        <source>Balanced Commercial</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeWarningEngine</name>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="47"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="53"/>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="54"/>
        <source>critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="56"/>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="61"/>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="57"/>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="62"/>
        <source>warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="64"/>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="65"/>
        <source>notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="66"/>
        <source>No urgent issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeDiagnosticFinding.cpp" line="67"/>
        <source>No warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="65"/>
        <source>Broken ingredient lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="66"/>
        <source>This recipe contains one or more ingredient lines that no longer match the ingredient catalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="68"/>
        <source>Review the recipe ingredients and replace or remove broken lines before production.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="69"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="76"/>
        <source>Inventory data may be outdated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="78"/>
        <source>Inventory costs or quantities may have changed since this recipe was last accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="80"/>
        <source>Review inventory costs and quantities, then click Accept Inventory Changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="81"/>
        <source>Inventory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="87"/>
        <source>Recipe version is editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="88"/>
        <source>This recipe version is still editable and may change before production.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="89"/>
        <source>Lock and approve this recipe version only when the formulation is final.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="90"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="95"/>
        <source>Cost calculation is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="96"/>
        <source>Some ingredients may be missing inventory cost data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="97"/>
        <source>Check inventory costs for all ingredients used in this recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="98"/>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="106"/>
        <source>Insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="106"/>
        <source>Recipe warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="108"/>
        <source>Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="108"/>
        <source>Ingredient conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="110"/>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="110"/>
        <source>Mix balance warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="112"/>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="112"/>
        <source>Ratio warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="114"/>
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="114"/>
        <source>Usage note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="115"/>
        <source>Review this note and adjust the recipe only if it conflicts with your goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="162"/>
        <source>Finished bait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="172"/>
        <source>Finished yield: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="176"/>
        <source>Typical target: up to 95% finished yield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="181"/>
        <source>This signal reflects how much wet-dough mass remains after drying — a moisture-retention factor, not added free water.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="185"/>
        <source>Moisture sources (not Extra Water): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="187"/>
        <source>Retention factors: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="194"/>
        <source>Predicted drying loss: %1 g/kg dry matter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="197"/>
        <source>Residual moisture after drying is estimated at %1% (separate metric).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="202"/>
        <source>Preferred: 60 g/kg dry matter or higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="223"/>
        <source>Finished bait warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="225"/>
        <source>Finished bait note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="237"/>
        <source>Amino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="241"/>
        <source>Amino profile coverage is limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="242"/>
        <source>Only part of the recipe protein mass has usable amino profile data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="243"/>
        <source>Consider adding more complete protein sources or improving amino coverage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="248"/>
        <source>Amino contributor detail is limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="249"/>
        <source>Detailed limiting-amino contributor breakdown is not available for this mix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="250"/>
        <source>Review amino insights with caution until more profile data is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="257"/>
        <source>Amino profile confidence is limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="258"/>
        <source>Amino profile confidence: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="259"/>
        <source>Review amino insights as estimates rather than exact measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="267"/>
        <source>Amino intelligence note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/diagnosis/RecipeWarningEngine.cpp" line="268"/>
        <source>Review this warning before production.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <location filename="../src/platform/SaveFailure.cpp" line="64"/>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/SaveFailure.cpp" line="66"/>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/SaveFailure.cpp" line="69"/>
        <source>The data folder %1 could not be created: %2.
Make the place above it a folder you can write to, then restart the application. Until then nothing is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/SaveFailure.cpp" line="78"/>
        <source>The data folder %1 is read-only, so %2 could not be saved.
Allow writing to the folder; your next change is then saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/SaveFailure.cpp" line="87"/>
        <source>%1 is read-only and could not be saved.
Allow writing to the file; your next change is then saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/SaveFailure.cpp" line="94"/>
        <source>%1 could not be saved: %2.
Check that the disk is not full and the data folder can be written to; your next change is then saved again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScorePresentation</name>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="80"/>
        <source>Wafter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="82"/>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/hookbait/HookbaitTargetBand.cpp" line="84"/>
        <source>Boilie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="77"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="84"/>
        <source>Recipe Quality Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="78"/>
        <source>Calibrated 0–100 formulation score for a feeding bait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="80"/>
        <source>Recipe Quality Score is a calibrated 0–100 assessment of the overall formulation based on nutrition, structure, attraction, fat/oil balance, formulation balance and shelf characteristics. Scores near 100 represent the upper practical range of formulations evaluated by QVN, not a guarantee of fishing performance. Higher is not always better for every fishing situation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="85"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="93"/>
        <source>Nutrition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="85"/>
        <source>Attraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="85"/>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="92"/>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="85"/>
        <source>Fat &amp; Oil Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="85"/>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="88"/>
        <source>Hookbait Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="89"/>
        <source>Buoyancy, balanced leakage and structural performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="90"/>
        <source>Overall hookbait performance based on neutral buoyancy, balanced leakage and structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="91"/>
        <source>Hookbait Performance Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="92"/>
        <source>Neutral buoyancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="92"/>
        <source>Balanced leakage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="93"/>
        <source>Protein quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="93"/>
        <source>Digestibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="93"/>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="96"/>
        <source>Popup Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="97"/>
        <source>Buoyancy, stability and controlled leakage for pop-up hookbaits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="98"/>
        <source>Overall popup performance based on buoyancy, stability, leakage control and solubility weighting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="100"/>
        <source>Popup Performance Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="101"/>
        <source>Buoyancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="101"/>
        <source>Stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="101"/>
        <source>Leakage control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="101"/>
        <source>Solubility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="137"/>
        <source>These recipes are evaluated using different performance models.
Compare their analytical metrics rather than their overall scores.
The analytical values remain valid, but the headline scores measure different objectives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="144"/>
        <source>Comparison mode: Cross-type comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="149"/>
        <source>Reference Profiles are advisory comparisons.
They do not modify Recipe Quality or Hookbait Performance unless an explicit comparison mode is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="156"/>
        <source>This score evaluates hookbait behaviour. Nutritional quality is analysed separately and is not included in Hookbait Performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="162"/>
        <source>This recipe uses water instead of eggs for hydration.
This affects preparation and dough behaviour, but is not directly included in the %1 score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="183"/>
        <source>Leakage is below the preferred balanced-release range for a wafter. Increasing balanced release may improve Hookbait Performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="186"/>
        <source>Balanced leakage contribution sits near the preferred balanced-release range for a wafter. This Hookbait Performance term is not the same metric as Soluble Release Potential %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="190"/>
        <source>Very high leakage exceeds the preferred balanced-release range. It may improve attraction, but it does not increase Hookbait Performance. This is not Soluble Release Potential %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="192"/>
        <source>Leakage is above the preferred balanced-release range for a wafter. High leakage improves attraction but scores less as balanced release. This Hookbait Performance term is not Soluble Release Potential %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/metrics/ScorePresentation.cpp" line="196"/>
        <source>Leakage data is unavailable for this contribution.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="55"/>
        <source>Settings recovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="56"/>
        <source>The settings file was damaged.
Its latest backup has been restored.

The damaged file was kept as:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="58"/>
        <source>Settings reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="59"/>
        <source>The settings file was damaged and none of its backups could be read.

It was moved to:
%1

The default settings are used from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="61"/>
        <source>The settings file was damaged and had no backup.

It was moved to:
%1

The default settings are used from now on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="63"/>
        <source>The settings file is damaged and could not be moved aside.
The default settings are used and will not be saved in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/storage/SettingsFile.cpp" line="100"/>
        <source>The settings file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShelfLifeEstimator</name>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="290"/>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="291"/>
        <source>Shelf stable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="293"/>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="294"/>
        <source>High spoilage risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="296"/>
        <source>Weeks–Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="297"/>
        <source>Moderate stability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="320"/>
        <source>%1–%2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="322"/>
        <source>%1–%2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="324"/>
        <source>12+ months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/analysis/reanalysis/ShelfLifeEstimator.cpp" line="325"/>
        <source>%1–%2 months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../src/app/ui/SplashScreen.cpp" line="273"/>
        <source>Formulation &amp; Production Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ui/SplashScreen.cpp" line="274"/>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ui/Startup.cpp" line="41"/>
        <source>Finalizing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="65"/>
        <source>Preparing interface…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="66"/>
        <source>Creating tabs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="67"/>
        <source>Loading settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="68"/>
        <location filename="../src/session/AppSession.cpp" line="69"/>
        <source>Creating feature tabs…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="70"/>
        <source>Loading inventory…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="71"/>
        <source>Loading recipes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="72"/>
        <source>Loading production log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="73"/>
        <source>Finalizing UI…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/AppSession.cpp" line="74"/>
        <source>Starting application…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="21"/>
        <source>Marine Protein Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="22"/>
        <source>Milk Protein Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="23"/>
        <source>Plant Protein Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="24"/>
        <source>Highly Soluble Liquids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="25"/>
        <source>Natural Attractors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="26"/>
        <source>Structural Binders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="27"/>
        <source>Energy Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="28"/>
        <source>Cold-Water Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="29"/>
        <source>Flavour Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="30"/>
        <source>Hookbait Structure Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="31"/>
        <source>Cereal Carriers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/core/Vocabulary.cpp" line="32"/>
        <source>Birdfood Sources</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
