"""Spanish (usted): cebo, boilie, mix base, aglutinante, atracción, exudación (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Levadura autolizada: levadura entera descompuesta por sus propias enzimas; la fracción soluble y "
            "sabrosa junto con las paredes celulares, con alrededor de un 50 por ciento de proteína.",
        "primaryFunctions[0]": "Aporta una atracción de levadura intensa y sabrosa que funciona todo el año.",
        "primaryFunctions[1]": "Aumenta la proteína y las vitaminas del grupo B.",
        "mechanisms[0].summary":
            "Las células de levadura secas aportan proteína, vitaminas del grupo B y paredes celulares; la parte "
            "soluble y sabrosa exuda poco a poco, mientras que las paredes celulares permanecen en el cebo.",
        "practicalUses.summary":
            "Del 1 al 10 por ciento de la mezcla seca; tal como se suministra, alrededor de un 50 por ciento de "
            "proteína y un 1 por ciento de grasa.",
        "doughEffects.summary":
            "La parte soluble se disuelve en los huevos mientras las paredes celulares absorben líquido, de modo "
            "que la masa se afirma un poco al reposar.",
        "cookingEffects.summary": "Cambia poco durante la cocción.",
        "finishedBaitEffects.summary": "Cebos sabrosos, ricos en vitaminas del grupo B, con una exudación constante.",
        "limitations[0]": "De sabor intenso: por encima de un 10 por ciento aproximadamente domina el cebo.",
        "limitations[1]": "Parte de su nitrógeno es ácido nucleico, no proteína.",
        "comparisons[0].summary":
            "El extracto de levadura no tiene paredes celulares y es totalmente soluble; "
            "{{ingredient:autolysed_yeast}} las conserva y libera más despacio.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Levadura descompuesta por sus propias enzimas.",
        "whyUseIt": "• Atracción sabrosa de levadura\n• Aporta proteína y vitaminas del grupo B\n"
                    "• Use un 1–10 % de la mezcla seca",
        "inTheDough": "Se afirma un poco al reposar.",
        "duringCooking": "Cambia poco durante la cocción.",
        "finishedBait": "Cebos sabrosos con una exudación constante.",
        "watchOut": "• No se exceda con la dosis\n• No todo su nitrógeno es proteína",
        "comparedWith[0].text": "El extracto de levadura es totalmente soluble.",
    },
}
