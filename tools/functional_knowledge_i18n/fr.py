"""French: appât, bouillette, mix de base, liant, attraction, diffusion (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Levure autolysée : levure entière dégradée par ses propres enzymes ; la fraction soluble et "
            "savoureuse avec les parois cellulaires, environ 50 pour cent de protéines.",
        "primaryFunctions[0]": "Apporte une attraction de levure riche et savoureuse, efficace toute l'année.",
        "primaryFunctions[1]": "Augmente les protéines et les vitamines B.",
        "mechanisms[0].summary":
            "Les cellules de levure séchées apportent protéines, vitamines B et parois cellulaires ; la partie "
            "soluble et savoureuse diffuse peu à peu tandis que les parois cellulaires restent dans l'appât.",
        "practicalUses.summary":
            "1 à 10 pour cent du mélange sec ; telle que livrée, environ 50 pour cent de protéines et 1 pour cent "
            "de matières grasses.",
        "doughEffects.summary":
            "La partie soluble se dissout dans les œufs tandis que les parois cellulaires absorbent le liquide : "
            "la pâte se raffermit un peu au repos.",
        "cookingEffects.summary": "Peu de changement à la cuisson.",
        "finishedBaitEffects.summary": "Appâts savoureux, riches en vitamines B, à diffusion régulière.",
        "limitations[0]": "Goût prononcé : au-delà d'environ 10 pour cent, elle domine l'appât.",
        "limitations[1]": "Une partie de son azote provient d'acides nucléiques, pas de protéines.",
        "comparisons[0].summary":
            "L'extrait de levure est débarrassé des parois cellulaires et entièrement soluble ; "
            "{{ingredient:autolysed_yeast}} les conserve et diffuse plus lentement.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Levure dégradée par ses propres enzymes.",
        "whyUseIt": "• Attraction savoureuse de levure\n• Apporte protéines et vitamines B\n"
                    "• 1–10 % du mélange sec",
        "inTheDough": "Se raffermit un peu au repos.",
        "duringCooking": "Change peu à la cuisson.",
        "finishedBait": "Appâts savoureux à diffusion régulière.",
        "watchOut": "• Ne pas en abuser\n• Tout son azote n'est pas de la protéine",
        "comparedWith[0].text": "L'extrait de levure est entièrement soluble.",
    },
}
