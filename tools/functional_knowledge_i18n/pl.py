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

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Bezwodna betaina (trimetyloglicyna) z buraków cukrowych: bardzo dobrze rozpuszczalny, słodko-wytrawny stymulator żerowania.",
    "primaryFunctions[0]": "Pobudza żerowanie jako jeden z najbardziej znanych dodatków do przynęt.",
    "primaryFunctions[1]": "Daje słodko-wytrawny smak, który szybko wycieka, także w zimnej wodzie.",
    "mechanisms[0].summary": "Betaina (trimetyloglicyna) jest bardzo dobrze rozpuszczalna i jest dobrze udokumentowanym stymulatorem żerowania wielu ryb; szybko wycieka z przynęty i działa także w zimnej wodzie.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki, wymieszana z proszkami lub rozpuszczona w jajach.",
    "doughEffects.summary": "Rozpuszcza się i przyciąga wilgoć; ciasto może lekko zmięknąć.",
    "cookingEffects.summary": "Wytrzymuje gotowanie; część przechodzi do wody.",
    "finishedBaitEffects.summary": "Szybkie wyciekanie smaku w łowisku; efekt jest najsilniejszy w pierwszych godzinach.",
    "limitations[0]": "Higroskopijna: przechowuj szczelnie zamkniętą.",
    "limitations[1]": "Szybko się wypłukuje i nie zostaje długo w przynęcie.",
    "comparisons[0].summary": "Betaina HCl to kwaśna sól i obniża pH; {{ingredient:betaine}} jest obojętna.",
    "comparisons[1].summary": "Betaina płynna to ta sama substancja czynna w wodzie, do dipów i past.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Sól morska z odparowanej wody morskiej: głównie chlorek sodu z niewielką ilością soli magnezu, wapnia i potasu.",
    "primaryFunctions[0]": "Przyprawia przynętę i zaokrągla słodkie i wytrawne smaki.",
    "primaryFunctions[1]": "Dodaje minerałów i lekko obniża aktywność wody.",
    "mechanisms[0].summary": "Rozpuszczony chlorek sodu obniża aktywność wody i wzmacnia słony smak; przy 0,5 do 2 procent suchej mieszanki jego wpływ na drobnoustroje jest mały w porównaniu z humektantami i konserwantami.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki; nie przekraczaj 2 procent.",
    "doughEffects.summary": "Rozpuszcza się w jajach; w tych ilościach prawie nie zmienia pracy z ciastem.",
    "cookingEffects.summary": "Zostaje w przynęcie; część przechodzi do wody z gotowania.",
    "finishedBaitEffects.summary": "Przyprawiony smak, który szybko wycieka w wodzie.",
    "limitations[0]": "Powyżej około 2 procent przynęta staje się ostra, a sól wyciąga wodę ze skórki.",
    "limitations[1]": "W dawkach stosowanych w przynętach nie jest konserwantem.",
    "comparisons[0].summary": "Sól kamienna to niemal czysty chlorek sodu; {{ingredient:sea_salt}} wnosi nieco więcej pozostałych minerałów morskich.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Ekstrakt drożdżowy w proszku: suszona rozpyłowo rozpuszczalna frakcja drożdży, około 60 procent białka.",
    "primaryFunctions[0]": "Daje silne, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnosi zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Ekstrakt drożdżowy to rozpuszczalne wnętrze komórek drożdży: peptydy, wolne aminokwasy (zwłaszcza glutaminian) i nukleotydy, które rozpuszczają się niemal całkowicie i dają silne, wytrawne wyciekanie.",
    "practicalUses.summary": "1 do 5 procent suchej mieszanki; w postaci handlowej około 60 procent białka i 0,5 procent tłuszczu.",
    "doughEffects.summary": "Proszek rozpuszcza się w jajach i barwi ciasto na brązowo, czyniąc je lekko lepkim; daje smak, nie strukturę.",
    "cookingEffects.summary": "Część przechodzi do wody z gotowania.",
    "finishedBaitEffects.summary": "Silne, wytrawne wyciekanie, najszybsze zaraz po zarzuceniu.",
    "limitations[0]": "Higroskopijny: przechowuj szczelnie zamknięty, inaczej zmieni się w twardą bryłę.",
    "limitations[1]": "Część jego azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Drożdże browarnicze uwalniają składniki powoli; {{ingredient:yeast_extract_powder}} rozpuszcza się niemal całkowicie.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Mąka z orzecha tygrysiego: drobno zmielone bulwy cibory jadalnej (Cyperus esculentus); słodka, orzechowa i bogata w błonnik. W postaci handlowej około 24 procent tłuszczu i 7 procent błonnika; naturalnie słodka.",
    "primaryFunctions[0]": "Dodaje słodkiego, orzechowego smaku, który karpie chętnie biorą.",
    "primaryFunctions[1]": "Chłonie płyny i aromaty.",
    "primaryFunctions[2]": "Dodaje struktury i energii.",
    "mechanisms[0].summary": "Orzechy tygrysie to bulwy bogate w cukry, skrobię, błonnik i olej bardzo podobny do oliwy; cukry rozpuszczają się i wyciekają, gdy cząstki chłoną wodę.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w przynętach orzechowych, z pokarmem dla ptaków i z ziarnami, dla słodkiego, orzechowego smaku; błonnik i tłuszcz utrzymują przynętę otwartą i miękką.",
    "doughEffects.summary": "Gładka i chłonna; przyjmuje płyn i słabo wiąże.",
    "cookingEffects.summary": "Cząstki miękną podczas gotowania; słodki smak jest wyczuwalny.",
    "finishedBaitEffects.summary": "Słodkie, lekko chrupkie przynęty o cukrowym wyciekaniu.",
    "limitations[0]": "Cząstki chłoną płyn jeszcze po wymieszaniu: oceniaj ciasto dopiero, gdy odstoi.",
    "limitations[1]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[2]": "Olej z czasem jełczeje.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} jest gruby i chrupki; mąka miesza się gładko i szybciej wycieka.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Naturalny stymulator żerowania z buraków cukrowych.",
    "whyUseIt": "• Sprawdzony stymulator żerowania\n• Dobrze działa w zimnej wodzie\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i może lekko zmiękczyć ciasto.",
    "duringCooking": "Wytrzymuje gotowanie; część się wypłukuje.",
    "finishedBait": "Smak szybko wycieka, najsilniej w pierwszych godzinach.",
    "watchOut": "• Trzymaj szczelnie zamkniętą: chłonie wilgoć\n• Szybko się wypłukuje",
    "comparedWith[0].text": "Betaina HCl to kwaśna postać.",
    "comparedWith[1].text": "Betaina płynna to to samo w wodzie.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Sól z odparowanej wody morskiej, z odrobiną naturalnych minerałów.",
    "whyUseIt": "• Przyprawia przynętę\n• Zaokrągla słodkie i wytrawne smaki\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się w jajach; ciasto zachowuje się tak samo.",
    "duringCooking": "W większości zostaje w przynęcie.",
    "finishedBait": "Przyprawiony smak, który szybko wycieka.",
    "watchOut": "• Nie przekraczaj 2 %\n• W tych dawkach nie konserwuje przynęt",
    "comparedWith[0].text": "Sól kamienna to niemal czysta sól; morska ma nieco więcej minerałów.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "Rozpuszczalna, wytrawna część drożdży w proszku.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodaje białka i witamin z grupy B\n• Stosuj 1–5 % suchej mieszanki",
    "inTheDough": "Barwi ciasto na brązowo i lekko je klei; nie wiąże.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Silne, wytrawne wyciekanie.",
    "watchOut": "• Trzymaj szczelnie zamknięty: zbryla się\n• Nie cały jego azot to białko",
    "comparedWith[0].text": "Drożdże browarnicze uwalniają składniki powoli.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Drobno zmielone orzechy tygrysie; słodkie i bogate w błonnik.",
    "whyUseIt": "• Słodki, orzechowy smak, który karpie uwielbiają\n• Chłonie płyny i aromaty\n• Struktura i energia",
    "inTheDough": "Gładka i chłonna; słabo wiąże.",
    "duringCooking": "Mięknie podczas gotowania; słodycz jest wyczuwalna.",
    "finishedBait": "Słodkie przynęty o cukrowym wyciekaniu.",
    "watchOut": "• Odstaw ciasto, zanim dolejesz płynu\n• Potrzebuje jajek lub spoiw\n• Używaj świeżej",
    "comparedWith[0].text": "Mielone orzechy tygrysie są grubsze.",
}
