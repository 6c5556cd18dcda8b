"""Dutch: aas, boilie, basismix, bindmiddel, aantrekkingskracht, afgifte (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Geautolyseerde gist: hele gist die door zijn eigen enzymen is afgebroken; het oplosbare hartige deel "
            "samen met de celwanden, ongeveer 50 procent eiwit.",
        "primaryFunctions[0]": "Geeft een rijke, hartige gistaantrekking die het hele jaar werkt.",
        "primaryFunctions[1]": "Verhoogt het eiwit en de B-vitamines.",
        "mechanisms[0].summary":
            "Gedroogde gistcellen brengen eiwit, B-vitamines en celwanden mee; het hartige oplosbare deel komt "
            "geleidelijk vrij, terwijl de celwanden in het aas blijven.",
        "practicalUses.summary":
            "1 tot 10 procent van de droge mix; zoals geleverd ongeveer 50 procent eiwit en 1 procent vet.",
        "doughEffects.summary":
            "Het oplosbare deel lost op in de eieren terwijl de celwanden vocht opnemen, zodat het deeg bij het "
            "rusten iets steviger wordt.",
        "cookingEffects.summary": "Verandert weinig bij het koken.",
        "finishedBaitEffects.summary": "Hartig aas, rijk aan B-vitamines, met een gelijkmatige afgifte.",
        "limitations[0]": "Sterk van smaak: boven ongeveer 10 procent overheerst het de smaak van het aas.",
        "limitations[1]": "Een deel van de stikstof is nucleïnezuur, geen eiwit.",
        "comparisons[0].summary":
            "Gistextract is ontdaan van de celwanden en volledig oplosbaar; {{ingredient:autolysed_yeast}} "
            "behoudt ze en geeft langzamer af.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Gist die door zijn eigen enzymen is afgebroken.",
        "whyUseIt": "• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n"
                    "• Gebruik 1–10 % van de droge mix",
        "inTheDough": "Wordt bij het rusten iets steviger.",
        "duringCooking": "Verandert weinig bij het koken.",
        "finishedBait": "Hartig aas met een gelijkmatige afgifte.",
        "watchOut": "• Niet overdrijven\n• Niet alle stikstof is eiwit",
        "comparedWith[0].text": "Gistextract is volledig oplosbaar.",
    },
}
