"""Polish: przynęta, kulka, mix bazowy, spoiwo, przywabianie, wyciekanie (leakage) and uwalnianie (release)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Drożdże autolizowane: całe drożdże rozłożone przez własne enzymy; rozpuszczalna, wytrawna frakcja "
            "razem ze ściankami komórkowymi, około 50 procent białka.",
        "primaryFunctions[0]": "Dają bogate, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
        "primaryFunctions[1]": "Podnoszą zawartość białka i witamin z grupy B.",
        "mechanisms[0].summary":
            "Suszone komórki drożdży wnoszą białko, witaminy z grupy B i ścianki komórkowe; wytrawna część "
            "rozpuszczalna stopniowo wycieka, a ścianki komórkowe zostają w przynęcie.",
        "practicalUses.summary":
            "1 do 10 procent suchej mieszanki; w postaci handlowej około 50 procent białka i 1 procent tłuszczu.",
        "doughEffects.summary":
            "Część rozpuszczalna rozpuszcza się w jajach, a ścianki komórkowe chłoną płyn, więc ciasto podczas "
            "odpoczynku lekko tężeje.",
        "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
        "finishedBaitEffects.summary":
            "Wytrawne przynęty bogate w witaminy z grupy B, o równomiernym wyciekaniu.",
        "limitations[0]": "Intensywne w smaku: powyżej około 10 procent dominują w przynęcie.",
        "limitations[1]": "Część ich azotu to kwasy nukleinowe, a nie białko.",
        "comparisons[0].summary":
            "Ekstrakt drożdżowy nie ma ścianek komórkowych i jest w pełni rozpuszczalny; "
            "{{ingredient:autolysed_yeast}} je zachowują i uwalniają składniki wolniej.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Drożdże rozłożone przez własne enzymy.",
        "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodają białko i witaminy z grupy B\n"
                    "• Stosuj 1–10 % suchej mieszanki",
        "inTheDough": "Podczas odpoczynku ciasto lekko tężeje.",
        "duringCooking": "Podczas gotowania niewiele się zmieniają.",
        "finishedBait": "Wytrawne przynęty o równomiernym wyciekaniu.",
        "watchOut": "• Nie przesadzaj z ilością\n• Nie cały ich azot to białko",
        "comparedWith[0].text": "Ekstrakt drożdżowy jest w pełni rozpuszczalny.",
    },
}
