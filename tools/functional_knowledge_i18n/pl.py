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

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Koncentrat białka serwatkowego o zawartości około 80 procent białka; rozpuszczalny, słodki i bardzo strawny. W postaci handlowej około 80 procent białka i 6 procent tłuszczu.',
    'primaryFunctions[0]': 'Dodaje rozpuszczalnego, bardzo strawnego białka mleka o słodkiej, mlecznej nucie.',
    'primaryFunctions[1]': 'Ścina się pod wpływem ciepła i pomaga związać i utwardzić przynętę.',
    'primaryFunctions[2]': 'Oddaje łagodny, mleczny sygnał.',
    'mechanisms[0].summary': 'Białka serwatki, głównie beta-laktoglobulina, rozpuszczają się w cieście i powyżej około 70 stopni Celsjusza rozwijają się, łącząc w ścięty termicznie żel, który pomaga utwardzić przynętę.',
    'mechanisms[1].summary': 'Rozpuszczalne białka i pozostała laktoza rozpuszczają się i dyfundują z przynęty.',
    'practicalUses.summary': '3 do 20 procent suchej mieszanki jako rozpuszczalne, kremowe białko mleka, które trochę wiąże i dobrze wycieka; równoważy twardość kazeiny lub dużego udziału mączki.',
    'doughEffects.summary': 'Białko serwatkowe rozpuszcza się w jajach i początkowo czyni ciasto lepkim; tężeje, gdy mąki chłoną płyn, więc odstaw ciasto, zanim dodasz więcej suchej mieszanki.',
    'cookingEffects.summary': 'Ścina się z jajkiem podczas gotowania; przynęta twardnieje, ale jest mniej gumowata niż z kazeiną.',
    'finishedBaitEffects.summary': 'Strawne przynęty o łagodnym, równomiernym, mlecznym wyciekaniu.',
    'limitations[0]': 'Przywabianie jest łagodne; to raczej wartościowe białko niż silny atraktor.',
    'limitations[1]': 'Przyciąga wilgoć: przechowuj szczelnie zamknięte.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} pozostaje nierozpuszczalna i daje twardość; białko serwatkowe rozpuszcza się, wycieka i ścina się miękcej.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Dekstroza (glukoza jednowodna): cukier prosty, o około trzech czwartych słodyczy sacharozy, który szybko się rozpuszcza.',
    'primaryFunctions[0]': 'Słodzi przynętę i dodaje szybko rozpuszczalnego wyciekania.',
    'primaryFunctions[1]': 'Zmiękcza strukturę i pomaga zarumienić skórkę.',
    'mechanisms[0].summary': 'Cukier rozpuszcza się w płynie ciasta, wiąże wodę i uplastycznia sieć białkowo-skrobiową, co zmiękcza przynętę, a w wodzie łatwo wycieka.',
    'mechanisms[1].summary': 'Jako cukier redukujący reaguje podczas gotowania z białkiem (reakcja Maillarda) i przyciemnia skórkę.',
    'practicalUses.summary': '1 do 8 procent suchej mieszanki jako czysty, szybko rozpuszczalny słodzik, który wzmacnia też drożdżową nutę przynęty.',
    'doughEffects.summary': 'Dekstroza rozpuszcza się w jajach i czyni ciasto lekko lepkim; w małym udziale niewiele poza tym zmienia.',
    'cookingEffects.summary': 'Częściowo przechodzi do wody; lekko rumieni skórkę.',
    'finishedBaitEffects.summary': 'Słodkie, rozpuszczalne wyciekanie; przynęty są nieco miększe.',
    'limitations[0]': 'Przyciąga wilgoć: przynęty z dużą ilością dekstrozy mogą się kleić podczas przechowywania.',
    'limitations[1]': 'Karmi drożdże i pleśnie w wilgotnych przynętach bez konserwantów.',
    'comparisons[0].summary': 'Sacharoza jest słodsza i nie bierze udziału w brązowieniu, dopóki się nie rozłoży; {{ingredient:dextrose}} brązowieje łatwiej.',
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Wątroba w proszku: suszona, mielona wątroba wołowa i wieprzowa o zawartości około 65 procent białka i 12 procent tłuszczu.',
    'primaryFunctions[0]': 'Dodaje bogatego, wytrawnego, krwistoczerwonego przywabiania.',
    'primaryFunctions[1]': 'Podnosi zawartość białka.',
    'mechanisms[0].summary': 'Wątroba jest bogata w wolne aminokwasy, nukleotydy i żelazo, które dają jej wytrawne, krwistoczerwone wyciekanie.',
    'practicalUses.summary': '2 do 10 procent suchej mieszanki w przynętach z mączką rybną i mięsnych, dla wytrawnego, bogatego w żelazo smaku, który równomiernie wycieka.',
    'doughEffects.summary': 'Przyciemnia ciasto; jej tłuszcz czyni je lekko tłustym.',
    'cookingEffects.summary': 'Lekko tężeje, gdy ścinają się jej rozpuszczalne białka.',
    'finishedBaitEffects.summary': 'Ciemne, wytrawne przynęty o mięsnym zapachu.',
    'limitations[0]': 'Jej tłuszcz się utlenia: przechowuj w chłodzie i szczelnie zamkniętą.',
    'limitations[1]': 'Intensywna: za dużo dominuje w przynęcie.',
    'comparisons[0].summary': 'Postać hydrolizowana rozpuszcza się i wycieka znacznie szybciej; {{ingredient:liver_powder}} uwalnia składniki powoli.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Częściowo odtłuszczona mąka z prażonych orzeszków ziemnych; około 45 procent białka i 15 procent tłuszczu.',
    'primaryFunctions[0]': 'Dodaje białka i słodko-wytrawnego smaku prażonych orzechów.',
    'primaryFunctions[1]': 'Wnosi umiarkowaną ilość oleju orzechowego.',
    'mechanisms[0].summary': 'Częściowe odtłuszczenie zagęszcza białko; prażenie daje aromat prażonych orzechów z reakcji brązowienia.',
    'practicalUses.summary': '5 do 20 procent suchej mieszanki w bazach orzechowych.',
    'doughEffects.summary': 'Chłonie płyn i daje gładkie ciasto; wiąże umiarkowanie.',
    'cookingEffects.summary': 'Tężeje z jajkiem; aromat prażenia się utrzymuje.',
    'finishedBaitEffects.summary': 'Umiarkowanie twarde przynęty o wyciekaniu smaku prażonych orzechów.',
    'limitations[0]': 'Orzeszki ziemne mogą nieść pleśnie wytwarzające aflatoksyny: kupuj w jakości spożywczej.',
    'limitations[1]': 'Olej jełczeje: przechowuj w chłodzie.',
    'comparisons[0].summary': '{{ingredient:peanut_hydrolysate}} oddaje orzechowy smak od razu; mąka buduje przynętę i wycieka powoli.',
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Koncentrat białka serwatkowego; rozpuszczalny, słodki i bardzo strawny. Około 80 procent białka.',
    'whyUseIt': '• Rozpuszczalne, łatwo strawne białko mleka\n• Pomaga związać i utwardzić przynętę\n• Łagodne, mleczne wyciekanie',
    'inTheDough': 'Na początku lepkie, po odstaniu twardsze.',
    'duringCooking': 'Ścina się z jajkiem; twarde, ale nie gumowate.',
    'finishedBait': 'Strawne przynęty o łagodnym, mlecznym wyciekaniu.',
    'watchOut': '• Łagodny smak: dodaj inne atraktory\n• Przechowuj szczelnie zamknięte',
    'comparedWith[0].text': 'Kazeina kwasowa utwardza przynęty; serwatka się rozpuszcza i wycieka.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Cukier gronowy w proszku.',
    'whyUseIt': '• Słodzi i szybko wycieka\n• Zmiękcza przynętę\n• Stosuj 1–8 % suchej mieszanki',
    'inTheDough': 'Rozpuszcza się w jajach; ciasto staje się lekko lepkie.',
    'duringCooking': 'Część się wypłukuje; skórka lekko się rumieni.',
    'finishedBait': 'Słodkie, miększe przynęty.',
    'watchOut': '• Przechowywane przynęty mogą się kleić\n• Karmi pleśń w wilgotnych przynętach',
    'comparedWith[0].text': 'Cukier (sacharoza) jest słodszy i słabiej brązowieje.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Suszona, mielona wątroba.',
    'whyUseIt': '• Bogate, wytrawne przywabianie\n• Dodaje białka\n• Stosuj 2–10 % suchej mieszanki',
    'inTheDough': 'Ciasto ciemnieje i staje się lekko tłuste.',
    'duringCooking': 'Podczas gotowania lekko tężeje.',
    'finishedBait': 'Ciemne przynęty o mięsnym zapachu.',
    'watchOut': '• Przechowuj w chłodzie i zamkniętą\n• Intensywna: nie przesadzaj',
    'comparedWith[0].text': 'Wątroba hydrolizowana wycieka znacznie szybciej.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Częściowo odtłuszczona mąka z prażonych orzeszków ziemnych, około 45 procent białka.',
    'whyUseIt': '• Białko i smak prażonych orzechów\n• Trochę oleju orzechowego',
    'inTheDough': 'Chłonie płyn; ciasto jest gładkie.',
    'duringCooking': 'Tężeje z jajkiem; zapach prażenia się utrzymuje.',
    'finishedBait': 'Dość twarde przynęty o wyciekaniu smaku prażonych orzechów.',
    'watchOut': '• Kupuj w jakości spożywczej: ryzyko pleśni\n• Przechowuj w chłodzie',
    'comparedWith[0].text': 'Hydrolizat z orzeszków oddaje smak od razu; mąka buduje przynętę.',
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Gruba kasza manna z pszenicy durum: głównie skrobia z około 12 procent białka, w tym białek tworzących gluten.',
    'primaryFunctions[0]': 'Nadaje mixowi bazowemu objętość i grubą, otwartą strukturę.',
    'primaryFunctions[1]': 'Dodaje skrobi, która tężeje podczas gotowania i pomaga utrzymać przynętę w całości.',
    'mechanisms[0].summary': 'Skrobia pęcznieje i kleikuje podczas gotowania przynęty, co utrwala skórkę i utwardza wnętrze.',
    'mechanisms[1].summary': 'Białka pszenicy podczas wyrabiania ciasta tworzą trochę glutenu, który dodaje elastyczności i spójności.',
    'practicalUses.summary': 'Zwykle 10 do 30 procent mixów bazowych z pokarmem dla ptaków i typu chlebowego; grube ziarno nie pozwala, by ciasto stało się zbyt zbite.',
    'doughEffects.summary': 'Grube cząstki chłoną płyn powoli, więc świeże ciasto może wydawać się mokre, a po odstaniu tężeje.',
    'cookingEffects.summary': 'Kleikowanie skrobi podczas gotowania utwardza przynętę; zbyt krótkie gotowanie zostawia miękki środek.',
    'finishedBaitEffects.summary': 'Ugotowane przynęty są twarde, z otwartym miąższem, który wpuszcza wodę i równomiernie wypuszcza atraktory.',
    'limitations.summary': 'Zawiera gluten, a jakość białka jest skromna: to wypełniacz strukturalny, nie atraktor.',
    'comparisons[0].summary': 'Kasza manna prażona ma już skleikowaną skrobię, więc wiąże wcześniej w cieście i mniej tężeje podczas gotowania.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Ekstrakt drożdżowy (Brocacel): ekstrakt drożdżowy robiony z myślą o przynętach, około 58 procent białka.',
    'primaryFunctions[0]': 'Daje silne, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.',
    'primaryFunctions[1]': 'Podnosi zawartość białka i witamin z grupy B.',
    'mechanisms[0].summary': 'Ekstrakt drożdżowy to rozpuszczalne wnętrze komórek drożdży: peptydy, wolne aminokwasy (zwłaszcza glutaminian) i nukleotydy, które rozpuszczają się niemal całkowicie i dają silne, wytrawne wyciekanie.',
    'practicalUses.summary': '1 do 5 procent suchej mieszanki; w postaci handlowej około 58 procent białka i 1 procent tłuszczu.',
    'doughEffects.summary': 'Lekki, sypki proszek drożdżowy, który rozprowadza się bez grudek; lekko przyciemnia ciasto i chłonie trochę płynu.',
    'cookingEffects.summary': 'Część przechodzi do wody z gotowania.',
    'finishedBaitEffects.summary': 'Silne, wytrawne wyciekanie, najszybsze zaraz po zarzuceniu.',
    'limitations[0]': 'Higroskopijny: przechowuj szczelnie zamknięty, inaczej zmieni się w twardą bryłę.',
    'limitations[1]': 'Część jego azotu to kwasy nukleinowe, a nie białko.',
    'comparisons[0].summary': 'Zwykły ekstrakt to ten sam rodzaj produktu; {{ingredient:yeast_extract_brocacel}} to gatunek markowy.',
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Suszone rozpyłowo mleko pełne w proszku; kremowe, słodkie i bogate w tłuszcz mleczny. W postaci handlowej około 26 procent białka i 26 procent tłuszczu.',
    'primaryFunctions[0]': 'Dodaje kremowego, słodkiego od laktozy smaku, który dobrze wycieka.',
    'primaryFunctions[1]': 'Wnosi tłuszcz mleczny, który zmiękcza przynętę i niesie aromaty śmietankowe.',
    'primaryFunctions[2]': 'Podczas gotowania lekko się rumieni i karmelizuje, dając nutę gotowanego mleka.',
    'mechanisms[0].summary': 'Głównie laktoza z 26 procent białka mleka i 26 procent tłuszczu mlecznego; laktoza i białka serwatki rozpuszczają się i wyciekają.',
    'mechanisms[1].summary': 'Laktoza reaguje przy ogrzewaniu z białkiem mleka i daje brązowy kolor oraz nuty karmelu.',
    'practicalUses.summary': '5 do 20 procent suchej mieszanki w przynętach słodkich, kremowych i owocowych, gdzie laktoza i tłuszcz mleczny dają kremowy smak; rozpuszcza się i wycieka, zamiast budować strukturę.',
    'doughEffects.summary': 'Mleko pełne w proszku rozpuszcza się w jajach i zostawia ciasto lekko lepkim i słodkim; tłuszcz mleczny utrzymuje je gładkim.',
    'cookingEffects.summary': 'Lekko się rumieni i zmiękcza ścięcie; długie gotowanie przyciemnia przynętę.',
    'finishedBaitEffects.summary': 'Miększe przynęty o słodkim, kremowym wyciekaniu. Tłuszcz daje gładką, bogatą konsystencję.',
    'limitations[0]': 'Laktoza przyciąga wilgoć, a tłuszcz z czasem się starzeje: przechowuj szczelnie zamknięte i używaj świeżego.',
    'limitations[1]': 'Duży udział zmiękcza przynętę i skraca jej trwałość w wodzie.',
    'comparisons[0].summary': '{{ingredient:skimmed_milk_powder}} nie ma prawie tłuszczu, a ma więcej białka; mleko pełne w proszku jest bardziej kremowe i daje miększą przynętę.',
}

PLAIN["semolina"] = {
    'whatIsIt': 'Gruba kasza manna z pszenicy durum, głównie skrobia.',
    'whyUseIt': '• Nadaje mieszance objętość\n• Pomaga przynęcie stężeć podczas gotowania',
    'inTheDough': 'Powoli chłonie płyn, więc ciasto tężeje podczas odpoczynku.',
    'duringCooking': 'Skrobia tężeje podczas gotowania i utwardza przynętę. Gotuj dość długo, inaczej środek zostanie miękki.',
    'finishedBait': 'Twarde przynęty z otwartym wnętrzem, które równomiernie oddaje smak.',
    'watchOut': '• Zawiera gluten\n• Wypełniacz, nie atraktor',
    'comparedWith[0].text': 'Kasza manna prażona wiąże wcześniej w cieście i mniej twardnieje podczas gotowania.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Markowy ekstrakt drożdżowy do przynęt.',
    'whyUseIt': '• Wytrawne przywabianie drożdżowe\n• Dodaje białka i witamin z grupy B\n• Stosuj 1–5 % suchej mieszanki',
    'inTheDough': 'Miesza się bez grudek i lekko przyciemnia ciasto.',
    'duringCooking': 'Część wypłukuje się podczas gotowania.',
    'finishedBait': 'Silne, wytrawne wyciekanie.',
    'watchOut': '• Trzymaj szczelnie zamknięty: zbryla się\n• Nie cały jego azot to białko',
    'comparedWith[0].text': 'Zwykły ekstrakt drożdżowy to ten sam rodzaj.',
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Suszone rozpyłowo mleko pełne; kremowe i słodkie. Około 26 procent białka i 26 procent tłuszczu.',
    'whyUseIt': '• Kremowy, słodki smak, który dobrze wycieka\n• Tłuszcz mleczny dla bogatej konsystencji\n• Nuta gotowanego mleka',
    'inTheDough': 'Czyni ciasto lekko lepkim, gładkim i słodkim.',
    'duringCooking': 'Lekko się rumieni i zmiękcza ścięcie.',
    'finishedBait': 'Miększe przynęty o słodkim, kremowym wyciekaniu.',
    'watchOut': '• Przechowuj zamknięte i świeże\n• Za dużo daje miękkie przynęty',
    'comparedWith[0].text': 'Mleko odtłuszczone w proszku jest chudsze; pełne jest bardziej kremowe.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO: markowy belgijski żółty pokarm jajeczny z miodem; słodki i bardzo drobny. W postaci handlowej około 17 procent białka i 12 procent tłuszczu.',
    'primaryFunctions[0]': 'Dodaje słodyczy, koloru i miękkiej, strawnej bazy.',
    'primaryFunctions[1]': 'Łatwo się rozpada i pomaga przynęcie uwalniać składniki.',
    'primaryFunctions[2]': 'Dobrze niesie aromaty i oleje.',
    'practicalUses.summary': '5 do 25 procent suchej mieszanki w przynętach z pokarmem dla ptaków i mieszanych, jako miękki, oleisty suchar z nutą tranu, obok kaszy manny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.',
    'doughEffects.summary': 'Drobny suchar miękkiego pokarmu z tranem szybko chłonie jajko i daje miękkie, gładkie ciasto, które łatwo się kulkuje, ale słabo wiąże, więc potrzebuje obok kaszy manny lub spoiwa.',
    'finishedBaitEffects.summary': 'Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.',
    'comparisons[0].summary': '{{ingredient:eggfood_birdfood_fine}} to zwykły pokarm jajeczny tego samego rodzaju; CLO to drobna, słodka od miodu receptura jednego producenta.',
    'mechanisms[0].summary': 'Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.',
    'mechanisms[1].summary': 'Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.',
    'cookingEffects.summary': 'Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.',
    'limitations[0]': 'Skład różni się między produktami: decyduje etykieta.',
    'limitations[1]': 'Duży udział daje miękkie przynęty, które szybko się rozpadają.',
    'limitations[2]': 'Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Pokarm barwiący dla kanarków czerwonego czynnika; bogaty w paprykę, pikantny i głęboko czerwony. W postaci handlowej około 15 procent białka i 9 procent tłuszczu.',
    'primaryFunctions[0]': 'Barwi przynęty na czerwono i dodaje pikantno-słodkiej nuty.',
    'primaryFunctions[1]': 'Łatwo się rozpada i pomaga przynęcie uwalniać składniki.',
    'primaryFunctions[2]': 'Dobrze niesie aromaty i oleje.',
    'practicalUses.summary': '5 do 25 procent suchej mieszanki w przynętach z pokarmem dla ptaków i z mączką rybną, dla koloru i pikantnej, słodkiej nuty, obok kaszy manny lub mąki, które niosą strukturę.',
    'doughEffects.summary': 'Miękki pokarm czerwonego czynnika szybko chłonie jajko i barwi ciasto na głęboko pomarańczowoczerwono; gładko się kulkuje, ale kruszy się po wyschnięciu, więc strukturę niosą kasza manna i jajko.',
    'finishedBaitEffects.summary': 'Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym, pikantnym wyciekaniu.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} to pokarm sucharowy z mniejszą ilością papryki.',
    'mechanisms[1].summary': 'Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.',
    'cookingEffects.summary': 'Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.',
    'limitations[0]': 'Skład różni się między produktami: decyduje etykieta.',
    'limitations[1]': 'Duży udział daje miękkie przynęty, które szybko się rozpadają.',
    'limitations[2]': 'Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.',
    'mechanisms[0].summary': 'Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają. Papryka lub kapsaicyna dają czerwony kolor i ostrość.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Markowy belgijski żółty pokarm jajeczny z miodem. Około 17 procent białka.',
    'whyUseIt': '• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje',
    'inTheDough': 'Szybko chłonie jajko i gładko się kulkuje, ale słabo wiąże.',
    'finishedBait': 'Miększe przynęty, które łatwo się rozpadają.',
    'comparedWith[0].text': 'Drobny pokarm jajeczny to zwykły rodzaj.',
    'duringCooking': 'Daje niewiele ścięcia; pracę wykonuje jajko.',
    'watchOut': '• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty',
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Pokarm barwiący dla kanarków czerwonego czynnika. Około 15 procent białka.',
    'whyUseIt': '• Czerwony kolor i pikantna słodycz\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje',
    'inTheDough': 'Chłonie jajko i barwi ciasto na pomarańczowoczerwono; słabo wiąże.',
    'finishedBait': 'Miększe przynęty, które łatwo się rozpadają, o czerwonym, pikantnym wyciekaniu.',
    'comparedWith[0].text': 'Czerwony pokarm dla ptaków ma mniej papryki.',
    'duringCooking': 'Daje niewiele ścięcia; pracę wykonuje jajko.',
    'watchOut': '• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty',
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Norweska mączka rybna suszona w niskiej temperaturze, klasyfikowana na strawność białka 94 procent; najwyższa klasa mączek rybnych do przynęt. W postaci handlowej około 70 procent białka i 11 procent tłuszczu.',
    'primaryFunctions[0]': 'Dostarcza mixowi bazowemu skoncentrowanego białka zwierzęcego (70 procent) o wysokiej wartości odżywczej.',
    'primaryFunctions[1]': 'Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.',
    'primaryFunctions[2]': 'Wnosi olej rybny (11 procent), który dodaje energii i tworzy oleisty, powoli rozchodzący się ślad.',
    'mechanisms[0].summary': 'Około 70 procent białka i 11 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało w produkcji ugotowane i wysuszone, więc jest w dużej mierze nierozpuszczalne i buduje objętość i wartość odżywczą, zamiast się rozpuszczać.',
    'mechanisms[1].summary': 'Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.',
    'mechanisms[2].summary': 'Suszenie w niskiej temperaturze ogranicza uszkodzenia cieplne i utlenianie białka, dzięki czemu więcej go jest strawne niż w standardowych gatunkach suszonych parą.',
    'practicalUses.summary': '5 do 40 procent suchej mieszanki jako morski rdzeń kulki zanętowej klasy premium; suszona w niskiej temperaturze zachowuje więcej wolnych aminokwasów niż mączka standardowa, więc pasuje do długich kampanii, w których ryby mają wciąż znajdować wartość odżywczą.',
    'doughEffects.summary': 'Drobna mączka suszona w niskiej temperaturze równomiernie chłonie jajko i daje zwarte, lekko oleiste ciasto, które czysto się kulkuje; od jednej czwartej mieszanki w górę potrzebuje obok kaszy manny i jajek, by się trzymać.',
    'cookingEffects.summary': 'Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.',
    'finishedBaitEffects.summary': 'Zwarte, twarde przynęty o trwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie. Olej daje w ciepłej wodzie film, ale w zimnej spowalnia uwalnianie.',
    'limitations[0]': 'Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.',
    'limitations[1]': 'Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.',
    'limitations[2]': 'Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.',
    'limitations[3]': 'Oleiste mączki wolniej uwalniają składniki w zimnej wodzie; zimą stosuj ich mniej.',
    'comparisons[0].summary': 'Standardowa {{ingredient:fishmeal}} jest suszona parą w wyższej temperaturze, mniej strawna i bardziej zmienna; LT94 kosztuje więcej, ale daje czystszą, lepiej strawną bazę morską.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Mączka z całego kryla, białko morskie z wolnymi aminokwasami i naturalnym różowym kolorem. W postaci handlowej około 58 procent białka i 12 procent tłuszczu.',
    'primaryFunctions[0]': 'Dodaje silnego, naturalnego przywabiania skorupiaków, bogatego w wolne aminokwasy.',
    'primaryFunctions[1]': 'Dostarcza białka morskiego (58 procent) i oleju bogatego w kwasy tłuszczowe omega-3.',
    'primaryFunctions[2]': 'Dzięki naturalnej astaksantynie barwi przynęty od różu do pomarańczu.',
    'mechanisms[0].summary': 'Kryl zawiera niezwykle dużo wolnych aminokwasów, takich jak glicyna, alanina i prolina, a także betainę i nukleotydy, które wyciekają z przynęty i pobudzają żerowanie.',
    'mechanisms[1].summary': 'Około 58 procent białka i 12 procent oleju, w dużej części w postaci fosfolipidów, do tego chityna z pancerza i czerwony karotenoid astaksantyna.',
    'mechanisms[2].summary': 'Jej wielonienasycony olej łatwo się utlenia po otwarciu opakowania; astaksantyna hamuje to tylko częściowo.',
    'practicalUses.summary': '2 do 20 procent suchej mieszanki; już kilka procent daje sygnał kryla, a większe udziały dodają koloru astaksantyny i wartości odżywczej w cenie mączki z kryla.',
    'doughEffects.summary': 'Gruba różowa mączka chłonie płyn powoli: ciasto na początku wydaje się suche i tężeje podczas odpoczynku, a drobiny pancerza dają lekko ziarnistą, otwartą strukturę.',
    'cookingEffects.summary': 'Kolor i większość zapachu wytrzymują gotowanie; część rozpuszczalnych aminokwasów przechodzi do wody.',
    'finishedBaitEffects.summary': 'Różowe do pomarańczowych przynęty, które dają silny sygnał skorupiaka w ciepłej i zimnej wodzie.',
    'limitations[0]': 'Olej po otwarciu szybko jełczeje: kupuj małe ilości i przechowuj je zamknięte w chłodzie.',
    'limitations[1]': 'Bogaty we fluor pancerz i chityna ograniczają rozsądną ilość; to białko bogate w atraktory, a nie baza objętościowa.',
    'limitations[2]': 'Droga w porównaniu z mączką rybną.',
    'comparisons[0].summary': '{{ingredient:fishmeal}} daje więcej białka objętościowego za te pieniądze; mączka z kryla daje przy mniejszym udziale znacznie więcej wolnych aminokwasów i koloru.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Norweska mączka rybna klasy premium suszona w niskiej temperaturze. Około 70 procent białka i 11 procent tłuszczu.',
    'whyUseIt': '• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Olej rybny dla energii i oleistego śladu',
    'inTheDough': 'Równomiernie chłonie jajko i czysto się kulkuje; potrzebuje mąki i jajek, by się trzymać.',
    'duringCooking': 'Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.',
    'finishedBait': 'Twarde przynęty, z których długo wycieka rybny smak. W ciepłej wodzie zostawia oleisty film.',
    'watchOut': '• Przechowuj w chłodzie i zamkniętą: zjełczała mączka psuje przynęty\n• Jakość się różni: sprawdzaj zapach i dane dostawcy\n• Potrzebuje jajek lub spoiw, by się trzymać\n• W zimnej wodzie stosuj mniej',
    'comparedWith[0].text': 'Zwykła mączka rybna jest tańsza i bardziej zmienna; LT94 jest łagodniej suszona i łatwiej strawna.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Mączka z całego kryla, z wolnymi aminokwasami i naturalnym różowym kolorem. Około 58 procent białka i 12 procent tłuszczu.',
    'whyUseIt': '• Silne naturalne przywabianie skorupiaków\n• Białko morskie i olej omega-3\n• Naturalny różowy kolor',
    'inTheDough': 'Na początku wydaje się sucha i tężeje podczas odpoczynku; lekko ziarnista.',
    'duringCooking': 'Kolor i zapach wytrzymują gotowanie; trochę smaku przechodzi do wody.',
    'finishedBait': 'Różowe przynęty o silnym przyciąganiu skorupiaków, w ciepłej i zimnej wodzie.',
    'watchOut': '• Po otwarciu szybko jełczeje\n• Białko atraktor, nie baza objętościowa\n• Droższa od mączki rybnej',
    'comparedWith[0].text': 'Mączka rybna to tańsze białko objętościowe; kryl przy mniejszym udziale daje więcej przyciągania i koloru.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': 'Sorbinian potasu (E202): rozpuszczalna w wodzie sól potasowa kwasu sorbowego, inhibitor pleśni i drożdży.',
    'primaryFunctions[0]': 'Hamuje rozwój pleśni i drożdży w przynętach o długiej trwałości.',
    'primaryFunctions[1]': 'Działa w układzie konserwującym razem z humektantami i lekko kwaśnym pH.',
    'mechanisms[0].summary': 'Niezdysocjowany kwas sorbowy (pKa około 4,8) przenika przez błony pleśni i drożdży i zaburza ich metabolizm; im niższe pH, tym więcej go w tej czynnej postaci, a powyżej pH około 6,5 traci większość działania.',
    'practicalUses.summary': '0,1 do 0,3 procent suchej mieszanki, rozpuszczony w jajach lub płynach; razem z gliceryną lub propylene_glycol i odrobiną {{ingredient:citric_acid}}, by obniżyć pH; działa najlepiej poniżej pH około 6.',
    'doughEffects.summary': 'Łatwo się rozpuszcza i w tych dawkach nie ma zauważalnego wpływu na ciasto.',
    'cookingEffects.summary': 'Wytrzymuje zwykłe gotowanie.',
    'finishedBaitEffects.summary': 'Wilgotne przynęty przechowywane w zamknięciu trzymają się znacznie dłużej, zanim pojawi się pleśń; w obojętnej przynęcie efekt jest słaby.',
    'limitations[0]': 'Potrzebuje lekko kwaśnej przynęty: w obojętnej przynęcie na jajkach duża część działania przepada.',
    'limitations[1]': 'Nie uratuje mokrej przynęty przechowywanej w cieple i otwartej; nadal decydują aktywność wody i higiena.',
    'limitations[2]': 'Powyżej dawki z etykiety dodaje obcy posmak bez dużo lepszej ochrony.',
    'comparisons[0].summary': 'Benzoesan sodu potrzebuje bardziej kwaśnej przynęty (poniżej pH około 4,5) i silniej działa na drożdże; {{ingredient:potassium_sorbate}} działa jeszcze do pH około 6 i silniej na pleśnie.',
    'comparisons[1].summary': 'Propionian wapnia to piekarniczy inhibitor pleśni; sorbinian hamuje też drożdże.',
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Pełnotłusta mąka sojowa poddana obróbce cieplnej; słodkie, tłuste białko roślinne. W postaci handlowej około 37 procent białka i 20 procent tłuszczu.',
    'primaryFunctions[0]': 'Dostarcza białka roślinnego (37 procent) o najlepszym składzie aminokwasów wśród popularnych roślin strączkowych.',
    'primaryFunctions[1]': 'Dodaje oleju sojowego dla energii oraz pełnego, słodko-orzechowego smaku.',
    'primaryFunctions[2]': 'Wiąże umiarkowanie i dobrze chłonie wodę.',
    'mechanisms[0].summary': 'Białko soi jest bogate w lizynę, ale ubogie w metioninę; olej zostaje w mące.',
    'mechanisms[1].summary': 'Surowa soja zawiera inhibitory trypsyny i zielony, fasolowy posmak; obróbka cieplna przy produkcji unieczynnia większość inhibitorów i osładza smak.',
    'practicalUses.summary': '5 do 25 procent suchej mieszanki, najczęściej obok takiej samej ilości kaszy manny w klasycznej bazie pół na pół: soja daje białko i tłuszcz, kasza manna strukturę.',
    'doughEffects.summary': 'Jej tłuszcz utrzymuje ciasto gładkim i elastycznym; łatwo chłonie jajko i dobrze się kulkuje, choć jej duża ilość czyni masę kruchą i miękką.',
    'cookingEffects.summary': 'Tężeje z jajkiem podczas gotowania.',
    'finishedBaitEffects.summary': 'Umiarkowanie twarde przynęty o słodkim, orzechowo-fasolowym wyciekaniu i odrobinie oleju.',
    'limitations[0]': 'Uboga w metioninę: łącz ją z białkiem zwierzęcym.',
    'limitations[1]': 'Olej z czasem się starzeje: przechowuj w chłodzie.',
    'limitations[2]': 'Duży udział daje zbite, ciężkie przynęty.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} jest dłużej prażona dla bardziej orzechowego smaku; poza tym obie są takie same.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Drobno zmielona cała kukurydza; gładki, słodki nośnik. W postaci handlowej około 7 procent białka i 3 procent tłuszczu.',
    'primaryFunctions[0]': 'Niesie pozostałe składniki jako tania baza objętościowa.',
    'primaryFunctions[1]': 'Sprawia, że ciasto łatwo i czysto się kulkuje.',
    'primaryFunctions[2]': 'Wiąże umiarkowanie, gdy skrobia stężeje podczas gotowania.',
    'mechanisms[0].summary': 'Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.',
    'practicalUses.summary': '3 do 40 procent suchej mieszanki jako nośnik; poniżej mniej więcej połowy mieszanki, bo wnosi mało wartości odżywczej i przywabiania.',
    'doughEffects.summary': 'Drobna mąka łatwo chłonie jajko i wygładza ciasto; bez glutenu daje objętość, ale nie elastyczność, więc opiera się na kaszy mannie lub jajku, by się trzymać.',
    'cookingEffects.summary': 'Skrobia tężeje podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.',
    'finishedBaitEffects.summary': 'Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.',
    'limitations[0]': 'Uboga w białko i przywabianie: nośnik, nie sygnał pokarmowy.',
    'limitations[1]': 'Duży udział daje ciężkie, zbite przynęty, które powoli się rozpadają.',
    'comparisons[0].summary': '{{ingredient:corn_flour}} to czysta skrobia kukurydziana i wiąże znacznie silniej; mąka kukurydziana to całe ziarno, łagodniej wiąże i jest słodsza.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Popularny konserwant spożywczy, który hamuje pleśń i drożdże.',
    'whyUseIt': '• Pomaga przynętom o długiej trwałości nie pleśnieć\n• Działa z gliceryną i odrobiną kwasu\n• Stosuj 0,1–0,3 % suchej mieszanki',
    'inTheDough': 'Rozpuszcza się w jajach i nie zmienia ciasta.',
    'duringCooking': 'Wytrzymuje gotowanie.',
    'finishedBait': 'Zamknięte przynęty dłużej trzymają się bez pleśni.',
    'watchOut': '• Działa najlepiej, gdy przynęta jest lekko kwaśna\n• Nie pomoże przynętom przechowywanym mokro i w cieple\n• Więcej niż dawka z etykiety dodaje tylko posmak',
    'comparedWith[0].text': 'Benzoesan sodu potrzebuje kwaśniejszej przynęty i lepiej działa na drożdże; sorbinian na pleśń.',
    'comparedWith[1].text': 'Propionian wapnia hamuje głównie pleśń; sorbinian także drożdże.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Pełnotłusta mąka sojowa poddana obróbce cieplnej. Około 37 procent białka i 20 procent tłuszczu.',
    'whyUseIt': '• Korzystne cenowo białko roślinne\n• Olej sojowy i pełny, orzechowy smak\n• Wiąże umiarkowanie',
    'inTheDough': 'Utrzymuje ciasto gładkim i elastycznym; za dużo je zmiękcza.',
    'duringCooking': 'Tężeje z jajkiem.',
    'finishedBait': 'Umiarkowanie twarde przynęty o słodkim, orzechowym wyciekaniu.',
    'watchOut': '• Łącz z białkiem zwierzęcym\n• Przechowuj w chłodzie: olej się starzeje\n• Duży udział daje zbite przynęty',
    'comparedWith[0].text': 'Prażona mąka sojowa ma bardziej orzechowy smak.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Drobno zmielona cała kukurydza; gładka i słodka.',
    'whyUseIt': '• Tania masa, która niesie resztę\n• Łatwo się kulkuje\n• Wiąże umiarkowanie po ugotowaniu',
    'inTheDough': 'Wygładza ciasto; potrzebuje kaszy manny lub jajka, by się trzymać.',
    'duringCooking': 'Tężeje podczas gotowania i utwardza przynętę; gotuj dość długo, inaczej środek zostanie miękki.',
    'finishedBait': 'Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.',
    'watchOut': '• Nośnik, nie atraktor\n• Za dużo daje ciężkie przynęty',
    'comparedWith[0].text': 'Skrobia kukurydziana to czysta skrobia i wiąże silniej.',
}

TECHNICAL["acid_casein"] = {
    "identity.shortDefinition": "Białko mleka wytrącone kwasem z mleka odtłuszczonego, następnie przemyte i wysuszone; około 85 do 90 procent białka, prawie bez tłuszczu i laktozy.",
    "primaryFunctions[0]": "Podnosi zawartość białka w mixie bazowym, prawie nie dodając tłuszczu.",
    "primaryFunctions[1]": "Nadaje ugotowanej przynęcie masę i twardość.",
    "primaryFunctions[2]": "Służy jako neutralne, wolno rozpadające się białko objętościowe w mieszankach mlecznych.",
    "mechanisms[0].summary": "W postaci kwasowej kazeina nie rozpuszcza się przy pH ciasta na przynęty; wiąże tylko dzięki temu, że napęczniałe cząstki układają się w zwartą masę, a nie jak klej.",
    "mechanisms[1].summary": "Cząstki chłoną wodę z jaj i pęcznieją; ciasno ułożone i utrzymywane przez ścięte jajo dają zwartą, twardą przynętę. Sama kazeina nie ścina się pod wpływem ciepła tak jak białko jaja.",
    "practicalUses.summary": "Około 5 do 30 procent suchej mieszanki w mixach mlecznych, zwykle obok rozpuszczalnego kazeinianu lub serwatki, które dają brakujące jej przywabianie. Drobne gatunki łatwiej się mieszają i kulają niż grube.",
    "doughEffects.summary": "Wolno chłonie płyn: ciasto bogate w kazeinę kwasową jest na początku suche i twardnieje podczas odpoczynku, więc ilość płynu oceniaj po kilku minutach.",
    "cookingEffects.summary": "Gotowanie ścina jajo wokół cząstek kazeiny i daje twardą, gumowatą skórkę; długie gotowanie wyraźnie utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde, trwałe przynęty, odporne na drobnicę i wolno się rozpadające; sama uwalnia do wody niewiele smaku.",
    "limitations[0]": "Duże ilości dają bardzo twarde przynęty, które wolno się rozpadają.",
    "limitations[1]": "Sama w sobie mdła: nie daje własnego przywabiania.",
    "limitations[2]": "Gatunki różnią się uziarnieniem i zawartością białka; decyduje karta danych dostawcy.",
    "comparisons[0].summary": "Kazeinian sodu to zobojętniona, rozpuszczalna w wodzie postać kazeiny: jest kleisty, wiąże i wycieka, a {{ingredient:acid_casein}} pozostaje nierozpuszczalna i twarda.",
    "comparisons[0].note": "Zamiana jednej na drugą zmienia wiązanie i twardość, a nie tylko białko.",
    "comparisons[1].summary": "Mixy mleczne różnią się głównie tym, ile białka się rozpuszcza: kazeiniany rozpuszczają się i wiążą, a acid_casein i rennet_casein pozostają nierozpuszczalne i dają twardość.",
}

TECHNICAL["fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna standardowej jakości: całe ryby i odpady rybne różnych gatunków, gotowane, prasowane, suszone i mielone. Około 64 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (64 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Nadaje przynęcie wytrawny rybny smak i zapach, które ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 64 procent białka i 9 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i małe peptydy pozostałe z surowej ryby powoli przechodzą z przynęty do wody; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama prawie nie ścina się pod wpływem ciepła: to jajo ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a towar o zjełczałym zapachu odrzucaj.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jaj, białka mleka lub spoiwa, by dały się kulać i trzymały.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} suszy się w niskiej temperaturze i sprzedaje według klasy strawności; zwykła mączka rybna jest tańszym gatunkiem na co dzień i bardziej różni się między partiami.",
}

TECHNICAL["whole_egg_powder"] = {
    "identity.shortDefinition": "Suszone rozpyłowo całe jaja kurze; około 47 procent białka i 42 procent tłuszczu. Około 12,5 g proszku z wodą zastępuje jedno świeże jajo.",
    "primaryFunctions[0]": "Wiąże ciasto i ścina przynętę podczas gotowania.",
    "primaryFunctions[1]": "Dzięki lecytynie żółtka emulguje oleje w cieście.",
    "primaryFunctions[2]": "Dodaje dobrze strawnego białka i tłuszczu jaja.",
    "mechanisms[0].summary": "Białka zawarte w białku i żółtku jaja rozwijają się i łączą po podgrzaniu do około 62 do 80 stopni Celsjusza, tworząc twardy żel, który spaja mieszankę.",
    "mechanisms[1].summary": "Fosfolipidy i lipoproteiny żółtka utrzymują kropelki oleju w cieście, więc dodane oleje nie wypływają.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki, aby wzmocnić lub częściowo zastąpić świeże jaja; przed dodaniem suchych proszków rozrób w jajach lub wodzie.",
    "doughEffects.summary": "Rozpuszcza się w płynie i czyni ciasto gładkim i spójnym; tłuszcz jaja zachowuje jego elastyczność.",
    "cookingEffects.summary": "Podczas gotowania mocno się ścina, wiąże przynętę i tworzy jej skórkę.",
    "finishedBaitEffects.summary": "Twarde przynęty z gładką skórką; dzięki tłuszczowi żółtka mniej twarde niż z samym białkiem jaja.",
    "limitations[0]": "Nie w pełni nawodniony zostawia suche miejsca i słabo wiąże.",
    "limitations[1]": "Tłuszcz jaja po otwarciu starzeje się: przechowuj szczelnie zamknięty i w chłodzie.",
    "limitations[2]": "Duże ilości czynią przynęty zbitymi i gumowatymi.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} to samo białko jaja: ścina się twardziej i nie dodaje tłuszczu; całe jajo w proszku wiąże mniej twardo, ale emulguje i wzbogaca.",
    "comparisons[1].summary": "{{ingredient:egg_yolk_powder}} to głównie tłuszcz i słabo się ścina; całe jajo łączy ścinanie z emulgowaniem.",
}

TECHNICAL["wheat_flour"] = {
    "identity.shortDefinition": "Biała mąka pszenna; miękki, łatwy do kulania nośnik o umiarkowanej zawartości glutenu. Około 11 procent białka i 1,2 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Jako tania baza objętościowa niesie pozostałe składniki.",
    "primaryFunctions[1]": "Sprawia, że ciasto kula się łatwo i czysto.",
    "primaryFunctions[2]": "Wiąże umiarkowanie, gdy skrobia ścina się podczas gotowania.",
    "mechanisms[0].summary": "Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.",
    "mechanisms[1].summary": "Wyrabiane z płynem białka pszenicy tworzą trochę glutenu, który dodaje ciastu rozciągliwości i spójności.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki; mały udział porządkuje kruszącą się mieszankę, duży daje miękką, tanią bazę.",
    "doughEffects.summary": "Miękka biała mąka wygładza ciasto i dzięki glutenowi dodaje mu trochę rozciągliwości; mały udział porządkuje kruszącą się mieszankę, nie czyniąc jej gumowatą.",
    "cookingEffects.summary": "Skrobia ścina się podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.",
    "finishedBaitEffects.summary": "Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.",
    "limitations[0]": "Mało białka i przywabiania: nośnik, a nie sygnał pokarmowy.",
    "limitations[1]": "Duże udziały dają ciężkie, zbite przynęty, które wolno się rozpadają.",
    "limitations[2]": "Zawiera gluten, który czyni przynęty łykowatymi, gdy ciasto jest zbyt długo wyrabiane.",
    "comparisons[0].summary": "{{ingredient:wholemeal_flour}} zachowuje otręby i zarodek: jest grubsza, bardziej otwarta i nieco bogatsza w białko.",
}

TECHNICAL["rice_flour"] = {
    "identity.shortDefinition": "Drobna biała mąka ryżowa; gładki, bezglutenowy nośnik, który czysto się kula. Około 7 procent białka i 1,4 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Jako tania baza objętościowa niesie pozostałe składniki.",
    "primaryFunctions[1]": "Sprawia, że ciasto kula się łatwo i czysto.",
    "primaryFunctions[2]": "Wiąże umiarkowanie, gdy skrobia ścina się podczas gotowania.",
    "mechanisms[0].summary": "Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako nośnik; trzymaj poniżej około połowy mieszanki, bo wnosi mało wartości odżywczej i przywabiania.",
    "doughEffects.summary": "Drobna mąka ryżowa chętnie chłonie płyn i czysto się kula; nie ma glutenu, więc daje gładką, kruchą masę, którą spaja białko jaja.",
    "cookingEffects.summary": "Skrobia ścina się podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.",
    "finishedBaitEffects.summary": "Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.",
    "limitations[0]": "Mało białka i przywabiania: nośnik, a nie sygnał pokarmowy.",
    "limitations[1]": "Duże udziały dają ciężkie, zbite przynęty, które wolno się rozpadają.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} daje rozciągliwość glutenu; mąka ryżowa jest bezglutenowa, gładsza i ścina się nieco twardziej.",
}

TECHNICAL["soya_flour"] = {
    "identity.shortDefinition": "Prażona mąka sojowa z resztą tłuszczu; słodkawe, fasolowe białko roślinne. Około 46 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi białko roślinne (46 procent) o najlepszym profilu aminokwasów spośród popularnych roślin strączkowych.",
    "primaryFunctions[1]": "Dodaje słodkiej, fasolowej nuty w tle i masy.",
    "primaryFunctions[2]": "Wiąże umiarkowanie i dobrze chłonie wodę.",
    "mechanisms[0].summary": "Białko sojowe jest bogate w lizynę, ale ubogie w metioninę; większość oleju została usunięta.",
    "mechanisms[1].summary": "Surowa soja zawiera inhibitory trypsyny i ma zielony, fasolowy smak; obróbka cieplna przez prażenie unieczynnia większość inhibitorów i łagodzi smak.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w mixach rybnych, ptasich i orzechowych jako tańsze białko.",
    "doughEffects.summary": "Chłonie sporo płynu i daje gładkie ciasto.",
    "cookingEffects.summary": "Twardnieje razem z jajem podczas gotowania.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty o słodkim, orzechowo-fasolowym wyciekaniu.",
    "limitations[0]": "Mało metioniny: łącz z białkiem zwierzęcym.",
    "limitations[1]": "Nieprażona mąka smakuje zielono i fasolowo, dopóki nie zostanie ugotowana.",
    "limitations[2]": "Duże udziały dają zbite, ciężkie przynęty.",
    "comparisons[0].summary": "{{ingredient:defatted_soya_flour}} ma więcej białka i prawie nie ma tłuszczu.",
}

TECHNICAL["calcium_caseinate"] = {
    "identity.shortDefinition": "Kazeinian wapnia: kazeina zobojętniona wodorotlenkiem wapnia i wysuszona; rozprasza się w wodzie i ścina twardziej niż kazeinian sodu. Około 90 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Mocno wiąże ciasto i utwardza skórkę gotowanych przynęt.",
    "primaryFunctions[1]": "Emulguje oleje i płynne atraktory w cieście.",
    "primaryFunctions[2]": "Dodaje rozpuszczalnego białka mleka, z którego wycieka kremowa nuta.",
    "mechanisms[0].summary": "Zobojętnienie kazeiny wapniem czyni ją rozpuszczalną w wodzie; rozpuszczona w jajach tworzy kleistą, lepką fazę, która skleja cząstki i twardo się ścina po podgrzaniu razem z jajem.",
    "mechanisms[1].summary": "Białka kazeinianu osadzają się na granicy oleju i wody i trzymają kropelki oleju z dala od siebie, więc oleje rozprowadzają się równomiernie, zamiast wypływać.",
    "practicalUses.summary": "3 do 20 procent suchej mieszanki jako spoiwo i emulgator w mieszankach mlecznych i rybnych.",
    "doughEffects.summary": "Szybko się rozpuszcza i czyni ciasto kleistym i sprężystym; niewiele wystarcza na długo, a za dużo daje klejące ciasto, które trudno kulać.",
    "cookingEffects.summary": "Ścina się twardo razem z jajem i daje gładką, mocną skórkę.",
    "finishedBaitEffects.summary": "Twarde przynęty z gładką skórką, które równomiernie uwalniają kremową, mleczną nutę.",
    "limitations[0]": "Za dużo czyni ciasto klejącym, a przynęty gumowatymi.",
    "limitations[1]": "Dodany do płynu za jednym razem tworzy grudki; najpierw wymieszaj go z suchymi proszkami.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} rozpuszcza się pełniej i jest bardziej kleisty; kazeinian wapnia daje twardsze, mniej klejące ciasto.",
}

TECHNICAL["skimmed_milk_powder"] = {
    "identity.shortDefinition": "Suszone rozpyłowo mleko odtłuszczone; słodkie od laktozy, z 35 procentami białka i prawie bez tłuszczu. Około 35 procent białka i 1 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje kremowy, słodki od laktozy smak, który dobrze wycieka.",
    "primaryFunctions[1]": "Dodaje rozpuszczalnej suchej masy mleka przy niewielkiej ilości tłuszczu.",
    "primaryFunctions[2]": "Podczas gotowania lekko brązowieje i karmelizuje się, dodając nuty gotowanego mleka.",
    "mechanisms[0].summary": "Głównie laktoza z 35 procentami białka mleka i 1 procentem tłuszczu mlecznego; laktoza i białka serwatkowe rozpuszczają się i wyciekają.",
    "mechanisms[1].summary": "Po podgrzaniu laktoza reaguje z białkiem mleka i daje brązowy kolor oraz nuty podobne do karmelu.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w przynętach słodkich, kremowych i owocowych.",
    "doughEffects.summary": "Częściowo się rozpuszcza i czyni ciasto miększym i gładszym; wiąże co najwyżej umiarkowanie.",
    "cookingEffects.summary": "Lekko brązowieje i zmiękcza ścięcie; długie gotowanie przyciemnia przynętę.",
    "finishedBaitEffects.summary": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "limitations[0]": "Laktoza przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[1]": "Duże ilości zmiękczają przynętę i skracają czas, przez jaki wytrzymuje w wodzie.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} zawiera tłuszcz mleczny i jest bardziej kremowe; mleko odtłuszczone w proszku dłużej się przechowuje i nieco lepiej wiąże.",
}

TECHNICAL["robin_red"] = {
    "identity.shortDefinition": "Robin Red: markowy, przyprawiony czerwony pokarm kondycyjny dla ptaków na bazie papryki; klasyczny atraktor do ciepłej wody. Około 12 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Barwi przynęty na głęboką czerwień i wycieka z nich pikantna czerwona chmura.",
    "primaryFunctions[1]": "Dodaje ciepłego, pikantnego smaku.",
    "primaryFunctions[2]": "Służy jako smakowy dodatek do przynęt ptasich i rybnych.",
    "mechanisms[0].summary": "Papryka i przyprawy na bazie sucharów lub herbatników; czerwone karotenoidy i ostre związki dają kolor i pikantność.",
    "mechanisms[1].summary": "Drobne czerwone cząstki i rozpuszczalny barwnik przechodzą do wody i tworzą widoczną chmurę, najsilniejszą w ciepłej wodzie.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Mały udział drobnego czerwonego proszku barwi całe ciasto; chłonie trochę jaja i łatwo się kula.",
    "cookingEffects.summary": "Kolor i przyprawy przetrwają gotowanie.",
    "finishedBaitEffects.summary": "Czerwone przynęty o pikantnym wyciekaniu, pasujące do ciepłej wody.",
    "limitations[0]": "Receptura należy do producenta i może się zmienić.",
    "limitations[1]": "Słabo wiąże; duże udziały zmiękczają przynętę.",
    "limitations[2]": "Barwi ręce i sprzęt.",
    "comparisons[0].summary": "{{ingredient:haiths_super_red}} to intensywniej czerwony pokarm barwiący tego samego rodzaju od tego samego producenta.",
}

PLAIN["acid_casein"] = {
    "whatIsIt": "Białko mleka w proszku otrzymywane przez ścinanie mleka odtłuszczonego kwasem. Prawie samo białko, prawie bez tłuszczu.",
    "whyUseIt": "• Podnosi białko w mixie bazowym\n• Przynęty są twardsze i trwalsze\n• Neutralna masa do mieszanek mlecznych",
    "inTheDough": "Wolno chłonie płyn. Zanim dodasz więcej płynu, daj ciastu odpocząć kilka minut.",
    "duringCooking": "Jajo wokół niej ścina się podczas gotowania twardo i gumowato. Im dłużej gotujesz, tym twardsza przynęta.",
    "finishedBait": "Twarde, trwałe przynęty, z którymi drobnica ma kłopot. Same oddają niewiele smaku.",
    "watchOut": "• Za dużo daje kamienne przynęty\n• Dodaj atraktory: sama ma mało smaku",
    "comparedWith[0].text": "Kazeinian sodu rozpuszcza się i skleja ciasto; kazeina kwasowa pozostaje ziarnista i je utwardza.",
}

PLAIN["fishmeal"] = {
    "whatIsIt": "Zwykła mączka rybna z różnych gatunków, codzienna morska baza. Około 64 procent białka i 9 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama prawie się nie ścina; to jajo ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "LT94 to delikatnie suszony, lepiej strawny gatunek premium; ta jest tańszą mączką na co dzień.",
}

PLAIN["whole_egg_powder"] = {
    "whatIsIt": "Suszone całe jaja kurze, około 47 procent białka i 42 procent tłuszczu.",
    "whyUseIt": "• Wiąże ciasto i ścina przynętę\n• Wprowadza oleje do ciasta\n• Strawne białko i tłuszcz jaja",
    "inTheDough": "Najpierw wmieszaj do jaj lub wody; czyni ciasto gładkim i elastycznym.",
    "duringCooking": "Podczas gotowania mocno się ścina i tworzy skórkę.",
    "finishedBait": "Twarde przynęty z gładką skórką, mniej twarde niż z białkiem jaja.",
    "watchOut": "• Rozrób do końca, inaczej zostaną suche miejsca\n• Przechowuj szczelnie i w chłodzie\n• Za dużo daje gumowate przynęty",
    "comparedWith[0].text": "Albumina jaja ścina się twardziej i bez tłuszczu; całe jajo wiąże i wprowadza oleje.",
    "comparedWith[1].text": "Żółtko w proszku to głównie tłuszcz i słabo się ścina.",
}

PLAIN["wheat_flour"] = {
    "whatIsIt": "Biała mąka pszenna.",
    "whyUseIt": "• Tania masa, która niesie resztę składników\n• Łatwo się kula\n• Wiąże umiarkowanie po ugotowaniu",
    "inTheDough": "Wygładza ciasto i dodaje mu trochę rozciągliwości.",
    "duringCooking": "Ścina się podczas gotowania i utwardza przynętę; gotuj wystarczająco długo, inaczej środek zostanie miękki.",
    "finishedBait": "Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.",
    "watchOut": "• Nośnik, a nie atraktor\n• Za dużo daje ciężkie przynęty\n• Nie wyrabiaj ciasta zbyt długo",
    "comparedWith[0].text": "Mąka pełnoziarnista jest grubsza i bardziej otwarta.",
}

PLAIN["rice_flour"] = {
    "whatIsIt": "Drobna biała mąka ryżowa; bezglutenowa.",
    "whyUseIt": "• Tania masa, która niesie resztę składników\n• Łatwo się kula\n• Wiąże umiarkowanie po ugotowaniu",
    "inTheDough": "Gładka i krucha; spaja ją jajo.",
    "duringCooking": "Ścina się podczas gotowania i utwardza przynętę; gotuj wystarczająco długo, inaczej środek zostanie miękki.",
    "finishedBait": "Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.",
    "watchOut": "• Nośnik, a nie atraktor\n• Za dużo daje ciężkie przynęty",
    "comparedWith[0].text": "Mąka pszenna jest bardziej rozciągliwa; ryżowa jest bezglutenowa.",
}

PLAIN["soya_flour"] = {
    "whatIsIt": "Prażona mąka sojowa; słodkawo-fasolowa, z odrobiną tłuszczu. Około 46 procent białka i 6 procent tłuszczu.",
    "whyUseIt": "• Korzystne cenowo białko roślinne\n• Słodka, fasolowa nuta\n• Wiąże umiarkowanie",
    "inTheDough": "Chłonie sporo płynu; ciasto jest gładkie.",
    "duringCooking": "Twardnieje razem z jajem.",
    "finishedBait": "Umiarkowanie twarde przynęty o słodkim, orzechowym wyciekaniu.",
    "watchOut": "• Łącz z białkiem zwierzęcym\n• Surowa mąka smakuje fasolowo, dopóki się nie ugotuje\n• Duże udziały dają zbite przynęty",
    "comparedWith[0].text": "Odtłuszczona mąka sojowa ma więcej białka i nie ma tłuszczu.",
}

PLAIN["calcium_caseinate"] = {
    "whatIsIt": "Kazeina, którą wapń czyni rozpraszalną; ścina się twardziej niż kazeinian sodu. Około 90 procent białka.",
    "whyUseIt": "• Mocno wiąże ciasto\n• Wprowadza oleje do ciasta\n• Daje kremowe, mleczne wyciekanie",
    "inTheDough": "Szybko się rozpuszcza i czyni ciasto kleistym i rozciągliwym. Niewiele wystarcza na długo.",
    "duringCooking": "Ścina się twardo razem z jajem i daje gładką, mocną skórkę.",
    "finishedBait": "Twarde przynęty z gładką skórką i równomiernym kremowym wyciekaniem.",
    "watchOut": "• Za dużo daje klejące ciasto\n• Najpierw wymieszaj z suchymi proszkami, by uniknąć grudek",
    "comparedWith[0].text": "Kazeinian sodu bardziej klei; wapniowy jest twardszy.",
}

PLAIN["skimmed_milk_powder"] = {
    "whatIsIt": "Suszone rozpyłowo mleko odtłuszczone; słodkie, prawie bez tłuszczu. Około 35 procent białka i 1 procent tłuszczu.",
    "whyUseIt": "• Kremowy, słodki smak, który dobrze wycieka\n• Sucha masa mleka przy małej ilości tłuszczu\n• Nuta gotowanego mleka",
    "inTheDough": "Czyni ciasto miększym i gładszym.",
    "duringCooking": "Lekko brązowieje i zmiękcza ścięcie.",
    "finishedBait": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "watchOut": "• Przechowuj szczelnie: przyciąga wilgoć\n• Za dużo daje miękkie przynęty",
    "comparedWith[0].text": "Mleko pełne w proszku jest bardziej kremowe; odtłuszczone dłużej się przechowuje.",
}

PLAIN["robin_red"] = {
    "whatIsIt": "Markowy, przyprawiony czerwony pokarm dla ptaków na bazie papryki.",
    "whyUseIt": "• Głęboka czerwień i pikantna chmura\n• Ciepły, pikantny smak\n• Smakowy dodatek do mieszanki",
    "inTheDough": "Odrobina barwi całe ciasto na czerwono; łatwo się kula.",
    "duringCooking": "Kolor i przyprawy przetrwają gotowanie.",
    "finishedBait": "Czerwone, pikantne przynęty, pasujące do ciepłej wody.",
    "watchOut": "• Recepturę ustala producent\n• Za dużo zmiękcza przynętę\n• Barwi ręce",
    "comparedWith[0].text": "Super Red to intensywniejsza czerwień.",
}

TECHNICAL["fish_oil"] = {
    "identity.shortDefinition": "Olej rybny: rafinowany olej z sardeli i sardynki, bogaty w kwasy tłuszczowe omega-3 EPA i DHA.",
    "primaryFunctions[0]": "Dodaje ogólnego rybnego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki, rozbełtane w jajach, jako olej energetyczny i nośnik w przynętach morskich; w zimnej wodzie trzymaj się dolnej granicy, bo ryby mniej żerują, a oleista przynęta wolniej wycieka.",
    "doughEffects.summary": "Przy około jednym procencie mieszanki pokrywa cząstki, czyni ciasto gładszym i lekko śliskim i pozwala dać nieco mniej jaj; znacznie więcej, a masa maże się i pęka przy kulaniu.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Rafinacja usuwa część zapachu.",
    "comparisons[0].summary": "Olej z łososia pachnie słodziej; {{ingredient:fish_oil}} to ogólny, ekonomiczny olej morski.",
}

TECHNICAL["propylene_glycol"] = {
    "identity.shortDefinition": "Glikol propylenowy (propano-1,2-diol, E1520): przezroczysta, prawie bezwonna ciecz o gęstości około 1,04 g/ml, stosowana jako humektant oraz rozpuszczalnik i nośnik aromatów.",
    "primaryFunctions[0]": "Utrzymuje miękkość przynęt o długiej trwałości, wiążąc wodę.",
    "primaryFunctions[1]": "Rozpuszcza i niesie koncentraty aromatów, także oleiste.",
    "primaryFunctions[2]": "Dodaje do systemu konserwującego łagodne działanie przeciwdrobnoustrojowe.",
    "mechanisms[0].summary": "Jako mały diol wiąże wodę i obniża aktywność wody w przynęcie, co spowalnia drobnoustroje i wysychanie.",
    "mechanisms[1].summary": "Miesza się z wodą i rozpuszcza wiele niepolarnych cząsteczek aromatu, więc niesiony w nim aromat rozchodzi się równomiernie w fazie płynnej ciasta.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 2 do 10 procent suchej mieszanki (20 do 100 ml na kg) w przynętach o długiej trwałości, zwykle w parze z konserwantem ({{ingredient:potassium_sorbate}}); większość handlowych aromatów do przynęt już używa go jako nośnika.",
    "doughEffects.summary": "Rozrzedza i zmiękcza ciasto i pomaga równomiernie wmieszać płynne aromaty; nie wiąże.",
    "cookingEffects.summary": "Jego temperatura wrzenia jest znacznie wyższa niż wody, więc przy zwykłym gotowaniu większość zostaje w przynęcie; część przechodzi do wody.",
    "finishedBaitEffects.summary": "Miękkie, lekko wilgotne przynęty, które wolno wysychają; w dużych dawkach ma lekko gorzkawo-słodki smak.",
    "limitations[0]": "Sam nie wystarczy, by zakonserwować wilgotną przynętę; łącz go z inhibitorem pleśni i szczelnym przechowywaniem.",
    "limitations[1]": "Duże dawki dają gorzką nutę i mokre, tłuste odczucie.",
    "limitations[2]": "Dozwolone zastosowania i limity różnią się w przepisach o żywności i paszach; kieruj się etykietą produktu.",
    "comparisons[0].summary": "{{ingredient:propylene_glycol}} jest rzadszy, lepiej rozpuszcza aromaty i działa lekko przeciwdrobnoustrojowo; gliceryna jest słodsza i dłużej utrzymuje miękkość przynęty.",
}

TECHNICAL["csl"] = {
    "identity.shortDefinition": "Namok kukurydziany (CSL): kwaśna, fermentowana woda z moczenia kukurydzy w mokrym przemiale, bogata w rozpuszczalne białka i aminokwasy. Około 22 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje kwaskowy, fermentowany smak bogaty w rozpuszczalne aminokwasy i peptydy.",
    "primaryFunctions[1]": "Silnie wycieka, także w zimnej wodzie.",
    "primaryFunctions[2]": "Lekko zakwasza przynętę.",
    "mechanisms[0].summary": "Podczas moczenia kukurydzy w ciepłej, siarczynowanej wodzie bakterie mlekowe fermentują rozpuszczalne składniki; namok jest kwaśny i bogaty w wolne aminokwasy, peptydy, kwas mlekowy i minerały.",
    "mechanisms[1].summary": "Jego wolne aminokwasy i kwas mlekowy rozpuszczają się i od razu wyciekają.",
    "practicalUses.summary": "5 do 80 ml na kg suchej mieszanki w przynętach słodkich, ptasich i ziarnistych jako kwaśny, fermentowany atraktor, liczony ze składnikami mokrymi; używany też do zalewania ziaren.",
    "doughEffects.summary": "Gęsty, kwaśny i brązowy: namok kukurydziany czyni ciasto lepkim i ciemniejszym, a ponieważ w około połowie jest wodą, zastępuje część jaj lub wody.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; kwaskowość łagodnieje.",
    "finishedBaitEffects.summary": "Przynęty o silnym, kwaskowym wyciekaniu.",
    "limitations[0]": "Kwaśny i mocny: za dużo daje kwaśną, ostrą w smaku przynętę.",
    "limitations[1]": "Gęsty i zmienny: dobrze wstrząśnij i sprawdź suchą masę.",
    "comparisons[0].summary": "{{ingredient:corn_steep_liquor_liquid}} to ten sam produkt pod pełną nazwą, sprzedawany z około 50 procentami suchej masy.",
}

TECHNICAL["molasses"] = {
    "identity.shortDefinition": "Melasa trzcinowa: ciemny syrop pozostały po krystalizacji cukru; słodka, z gorzką nutą i bogata w minerały, przede wszystkim potas.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Dodaje ciemnego koloru i minerałów.",
    "mechanisms[0].summary": "Sacharoza i cukry inwertowane rozpuszczają się i wiążą wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki w przynętach słodkich, ptasich i ziarnistych, liczona jako płyn; daje też lepką powłokę na zanętę i pellet.",
    "doughEffects.summary": "Gęsta i ciemna: melasa barwi ciasto na brązowo, czyni je lepkim i liczy się jako płyn, więc odejmij trochę jaj; za dużo zostawia masę, która nie kula się czysto.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} jest czysty i neutralny; melasa dodaje koloru, minerałów i mocniejszego, ziemistego smaku.",
}

TECHNICAL["wholemeal_flour"] = {
    "identity.shortDefinition": "Mąka pszenna pełnoziarnista mielona na kamieniu; grubsza i bardziej otwarta niż biała mąka. Około 13 procent białka i 2,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Jako tania baza objętościowa niesie pozostałe składniki.",
    "primaryFunctions[1]": "Sprawia, że ciasto kula się łatwo i czysto.",
    "primaryFunctions[2]": "Wiąże umiarkowanie, gdy skrobia ścina się podczas gotowania.",
    "mechanisms[0].summary": "Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.",
    "mechanisms[1].summary": "Wyrabiane z płynem białka pszenicy tworzą trochę glutenu, który dodaje ciastu rozciągliwości i spójności.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako nośnik; trzymaj poniżej około połowy mieszanki, bo wnosi mało wartości odżywczej i przywabiania.",
    "doughEffects.summary": "Chętnie chłonie płyn i daje gładkie ciasto, które czysto się kula; gluten czyni je lekko sprężystym.",
    "cookingEffects.summary": "Skrobia ścina się podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.",
    "finishedBaitEffects.summary": "Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.",
    "limitations[0]": "Mało białka i przywabiania: nośnik, a nie sygnał pokarmowy.",
    "limitations[1]": "Duże udziały dają ciężkie, zbite przynęty, które wolno się rozpadają.",
    "limitations[2]": "Zawiera gluten, który czyni przynęty łykowatymi, gdy ciasto jest zbyt długo wyrabiane.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} jest drobniejsza i gładsza; pełnoziarnista daje bardziej otwartą przynętę, która szybciej się rozpada.",
}

TECHNICAL["egg_white_powder"] = {
    "identity.shortDefinition": "Suszone rozpyłowo białko jaja kurzego; około 80 procent białka, łatwo się rozpuszcza.",
    "primaryFunctions[0]": "Wiąże bardzo mocno i twardo ścina przynętę podczas gotowania.",
    "primaryFunctions[1]": "Utwardza przynęty haczykowe i ich skórkę.",
    "primaryFunctions[2]": "Zatrzymuje powietrze w lekkich ciastach na pop-upy.",
    "mechanisms[0].summary": "Owoalbumina i pozostałe białka jaja rozwijają się i łączą w twardy żel po podgrzaniu do około 62 do 80 stopni Celsjusza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki, aby utwardzić przynęty lub wzmocnić kruszącą się bazę.",
    "doughEffects.summary": "Szybko się rozpuszcza i czyni ciasto lepkim i spójnym.",
    "cookingEffects.summary": "Podczas gotowania ścina się szybko i twardo.",
    "finishedBaitEffects.summary": "Twarde, trwałe przynęty odporne na drobnicę.",
    "limitations[0]": "Za dużo czyni przynęty gumowatymi i spowalnia uwalnianie.",
    "limitations[1]": "Mocne spoiwo: zmieniaj dawkę małymi krokami.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} to to samo białko jaja; proszek suszony rozpyłowo rozpuszcza się łatwiej niż niektóre granulowane albuminy.",
}

TECHNICAL["brewers_yeast"] = {
    "identity.shortDefinition": "Drożdże piwowarskie: suszone, nieaktywne drożdże z browaru; około 45 procent białka, bogate w witaminy z grupy B.",
    "primaryFunctions[0]": "Dają lekko gorzkawe, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnoszą zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Suszone komórki drożdży wnoszą białko, witaminy z grupy B i ścianki komórkowe; wytrawna część rozpuszczalna stopniowo wycieka, a ścianki komórkowe zostają w przynęcie.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki; w postaci handlowej około 45 procent białka i 2 procent tłuszczu.",
    "doughEffects.summary": "Chłoną umiarkowanie płyn; właściwie nie wiążą.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Wytrawne przynęty bogate w witaminy z grupy B, o równomiernym wyciekaniu.",
    "limitations[0]": "Intensywne w smaku: powyżej około 10 procent dominują w przynęcie.",
    "limitations[1]": "Część ich azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Ekstrakt drożdżowy to frakcja rozpuszczalna i wycieka znacznie szybciej; {{ingredient:brewers_yeast}} uwalniają składniki powoli.",
}

TECHNICAL["hemp_seed_meal"] = {
    "identity.shortDefinition": "Makuch z nasion konopi z prasy; orzechowy i zielony w smaku, z dużą ilością argininy. Około 31 procent białka, 10 procent tłuszczu i 27 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje orzechowej, zielonej nuty w tle i białka roślinnego (31 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "mechanisms[1].summary": "Białko konopne jest bogate w argininę, a olej resztkowy zawiera dużo wielonienasyconych kwasów tłuszczowych.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i orzechowo-zielonym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jaj lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "comparisons[0].summary": "{{ingredient:hemp_meal_partially_defatted}} to w dużej mierze ten sam makuch; gatunki różnią się nieco olejem i białkiem.",
}

PLAIN["fish_oil"] = {
    "whatIsIt": "Rafinowany olej z małych ryb, takich jak sardela i sardynka.",
    "whyUseIt": "• Dodaje ogólnego rybnego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Gładkie i nieco śliskie; znacznie więcej, a ciasto się maże.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Rafinowany: łagodniejszy zapach",
    "comparedWith[0].text": "Olej z łososia pachnie słodziej.",
}

PLAIN["propylene_glycol"] = {
    "whatIsIt": "Rzadka, przezroczysta ciecz, która utrzymuje wilgotność przynęt i niesie aromaty.",
    "whyUseIt": "• Utrzymuje miękkość przynęt o długiej trwałości\n• Równomiernie rozprowadza płynne aromaty\n• Trochę pomaga przeciw pleśni\n• Stosuj 20–100 ml na kg suchej mieszanki",
    "inTheDough": "Zmiękcza ciasto i pomaga wmieszać aromaty. Nie wiąże.",
    "duringCooking": "Podczas gotowania w większości zostaje w przynęcie.",
    "finishedBait": "Miękkie przynęty, które wolno wysychają.",
    "watchOut": "• Sam nie konserwuje\n• Za dużo smakuje gorzko i jest tłuste w dotyku\n• Trzymaj się dawki z etykiety",
    "comparedWith[0].text": "Gliceryna jest słodsza i daje miększe przynęty; glikol propylenowy jest rzadszy i lepiej niesie aromaty.",
}

PLAIN["csl"] = {
    "whatIsIt": "Namok kukurydziany: fermentowana woda z moczenia kukurydzy.",
    "whyUseIt": "• Kwaskowy, fermentowany smak z aminokwasami\n• Silne wyciekanie, także w zimnej wodzie\n• Lekko zakwasza przynętę",
    "inTheDough": "Gęsty i kwaśny: ciasto robi się lepkie i ciemne; daj trochę mniej jaj.",
    "duringCooking": "Dużo się wypłukuje; kwaskowość łagodnieje.",
    "finishedBait": "Przynęty o silnym, kwaskowym wyciekaniu.",
    "watchOut": "• Za dużo zakwasza przynęty\n• Dobrze wstrząśnij: osiada na dnie",
    "comparedWith[0].text": "Namok kukurydziany to ten sam produkt.",
}

PLAIN["molasses"] = {
    "whatIsIt": "Ciemna melasa trzcinowa; słodka i bogata w minerały.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Dodaje ciemnego koloru i minerałów",
    "inTheDough": "Gęsta i ciemna: lepkie, brązowe ciasto; odejmij trochę jaj.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Syrop glukozowy jest neutralny; melasa jest ciemniejsza i mocniejsza.",
}

PLAIN["wholemeal_flour"] = {
    "whatIsIt": "Mąka pszenna pełnoziarnista mielona na kamieniu.",
    "whyUseIt": "• Tania masa, która niesie resztę składników\n• Łatwo się kula\n• Wiąże umiarkowanie po ugotowaniu",
    "inTheDough": "Chętnie chłonie płyn i czysto się kula; lekko sprężysta.",
    "duringCooking": "Ścina się podczas gotowania i utwardza przynętę; gotuj wystarczająco długo, inaczej środek zostanie miękki.",
    "finishedBait": "Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.",
    "watchOut": "• Nośnik, a nie atraktor\n• Za dużo daje ciężkie przynęty\n• Nie wyrabiaj ciasta zbyt długo",
    "comparedWith[0].text": "Biała mąka jest gładsza; pełnoziarnista szybciej się rozpada.",
}

PLAIN["egg_white_powder"] = {
    "whatIsIt": "Suszone białko jaja, około 80 procent białka.",
    "whyUseIt": "• Wiąże bardzo mocno\n• Utwardza przynęty i skórkę\n• Pomaga ciastu na pop-upy zatrzymać powietrze",
    "inTheDough": "Szybko się rozpuszcza; ciasto robi się lepkie i trzyma się razem.",
    "duringCooking": "Ścina się szybko i twardo.",
    "finishedBait": "Twarde, trwałe przynęty.",
    "watchOut": "• Za dużo daje gumowate przynęty\n• Zmieniaj dawkę małymi krokami",
    "comparedWith[0].text": "Albumina jaja to to samo białko; proszek łatwiej się rozpuszcza.",
}

PLAIN["brewers_yeast"] = {
    "whatIsIt": "Suszone drożdże z browaru.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodają białko i witaminy z grupy B\n• Stosuj 1–10 % suchej mieszanki",
    "inTheDough": "Chłoną trochę płynu.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o równomiernym wyciekaniu.",
    "watchOut": "• Nie przesadzaj z ilością\n• Nie cały ich azot to białko",
    "comparedWith[0].text": "Ekstrakt drożdżowy wycieka znacznie szybciej.",
}

PLAIN["hemp_seed_meal"] = {
    "whatIsIt": "Tłoczony makuch z nasion konopi; orzechowy i zielony w smaku. Około 31 procent białka.",
    "whyUseIt": "• Orzechowa, zielona nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o orzechowo-zielonym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu",
    "comparedWith[0].text": "Mączka częściowo odtłuszczona to w dużej mierze to samo.",
}

TECHNICAL["hydrolysed_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna częściowo zhydrolizowana enzymami, dla szybszego uwalniania i łatwiejszego trawienia. Około 72 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Enzymy rozłożyły część białka na peptydy i wolne aminokwasy, które rozpuszczają się i wyciekają, a reszta pozostaje zwykłymi cząstkami mączki rybnej.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto nieco miększym niż ta sama ilość mączki rybnej; słabo wiąże.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:fishmeal}} w zwykłej postaci wycieka powoli i daje więcej masy; mączka zhydrolizowana wycieka szybciej i zmiękcza ciasto.",
}

TECHNICAL["green_lipped_mussel_meal"] = {
    "identity.shortDefinition": "Suszone, mielone mięso małży zielonowargowej z drobinami muszli. Około 50 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje silne przywabianie małżowe już przy małym udziale.",
    "primaryFunctions[1]": "Wnosi strawne białko morskie (50 procent).",
    "primaryFunctions[2]": "Uzupełnia mączki rybne i kryl w mixach o charakterze małżowym.",
    "mechanisms[0].summary": "Mięso mięczaków jest bogate w wolne aminokwasy, zwłaszcza glicynę, alaninę, taurynę i kwas glutaminowy, oraz w betainę; rozpuszczają się one z przynęty i pobudzają żerowanie.",
    "mechanisms[1].summary": "Około 50 procent białka i 9 procent lipidów, w tym kwasy tłuszczowe omega-3, z których małż jest znany.",
    "practicalUses.summary": "0,5 do 8 procent suchej mieszanki; kilka procent wystarczy, by nadać bazie wyraźną nutę małży.",
    "doughEffects.summary": "Mączka i drobiny muszli chłoną trochę płynu i dodają nieco ziarnistości; przy jednym, dwóch procentach mieszanki ciasto kula się jak wcześniej.",
    "cookingEffects.summary": "Zapach i smak dobrze znoszą gotowanie; część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Przynęty o wyraźnym małżowym wyciekaniu, które uzupełnia mixy rybne i mleczne.",
    "limitations[0]": "Droga: jej wartość to atraktor przy małym udziale, a nie białko objętościowe.",
    "limitations[1]": "Tłuszcz po otwarciu się utlenia; przechowuj szczelnie i w chłodzie.",
    "limitations[2]": "Siła zależy od surowca i suszenia; oceniaj po zapachu i danych dostawcy.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} jest liofilizowany i czystszy, z większą ilością białka i mocniejszym smakiem; mączka jest tańsza i pozwala na nieco większy udział.",
}

TECHNICAL["maize_meal"] = {
    "identity.shortDefinition": "Mielona cała kukurydza; jaskrawożółty, słodki nośnik o lekko otwartej strukturze. Około 8,5 procent białka i 3,8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodkiego smaku kukurydzy i jaskrawożółtego koloru.",
    "primaryFunctions[1]": "Otwiera strukturę, by przynęta chłonęła wodę i się rozpadała.",
    "primaryFunctions[2]": "Służy jako tani, znany nośnik do przynęt typu particle.",
    "mechanisms[0].summary": "Przy zwykłym gotowaniu skrobia kukurydziana kleikuje tylko na powierzchni grubych cząstek, więc cząstki pozostają wyraźne, a wiązanie jest słabe do umiarkowanego.",
    "mechanisms[1].summary": "Kukurydza zawiera żółte karotenoidy, a jej białko jest ubogie w lizynę i tryptofan.",
    "practicalUses.summary": "3 do 40 procent suchej mieszanki: mały udział rozjaśnia i dosładza mieszankę rybną lub ptasią, duży daje otwartą, kruchą bazę przynęty typu particle.",
    "doughEffects.summary": "Gruba mączka wolno chłonie jajo i utrzymuje ciasto otwarte i lekko ziarniste, więc przynęta równo się gotuje; nie ma glutenu i dodaje masy, a nie rozciągliwości.",
    "cookingEffects.summary": "Cząstki miękną na powierzchni i pozostają wyraźne; przynęta twardnieje umiarkowanie.",
    "finishedBaitEffects.summary": "Otwarte, kruche przynęty, które szybko się rozpadają i szybko uwalniają atraktory.",
    "limitations[0]": "Słabe wiązanie: grube gatunki potrzebują jaj i spoiw, by się trzymały.",
    "limitations[1]": "Mało lizyny: nośnik, a nie źródło białka.",
    "comparisons[0].summary": "{{ingredient:maize_flour}} jest drobniej zmielona i gładziej się kula.",
}

TECHNICAL["liquid_liver"] = {
    "identity.shortDefinition": "Płynny atraktor z wątroby; wytrawny, krwistoczerwony i bardzo dobrze rozpuszczalny. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje pełny, wytrawny, krwisty smak, który silnie wycieka.",
    "primaryFunctions[1]": "Wzmacnia przynęty wytrawne, mięsne i rybne.",
    "primaryFunctions[2]": "Barwi przynęty na ciemny czerwonobrązowy kolor.",
    "mechanisms[0].summary": "Ekstrakcja wodą wynosi rozpuszczalne składniki wątroby: wolne aminokwasy, nukleotydy, peptydy i barwniki hemowe.",
    "mechanisms[1].summary": "Nukleotydy, takie jak monofosforan inozyny, oraz wolne aminokwasy to dla ryb silne bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki w przynętach rybnych i mięsnych jako część składników mokrych albo bez rozcieńczania jako glug; już mały udział daje wytrawne, krwistoczerwone wyciekanie.",
    "doughEffects.summary": "Rzadki i krwistoczerwony: barwi ciasto na głęboki brąz i w całości liczy się jako płyn, więc zastępuje część jaj lub wody, a nie dochodzi do nich.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dla silniejszego wyciekania dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "limitations[0]": "Po otwarciu szybko się psuje: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny: przedawkowany dominuje w przynęcie.",
    "limitations[2]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} to skoncentrowany ekstrakt wodny o podanej zawartości białka.",
}

TECHNICAL["invert_sugar"] = {
    "identity.shortDefinition": "Syrop cukru inwertowanego: sacharoza rozłożona na glukozę i fruktozę; bardzo słodki i pozostaje płynny.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Utrzymuje elastyczność przynęt, zatrzymując wilgoć.",
    "mechanisms[0].summary": "Glukoza i fruktoza rozpuszczają się i wiążą wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki w przynętach słodkich dla czystej, mocnej słodyczy, która pozostaje płynna; licz go jako składnik mokry.",
    "doughEffects.summary": "Rzadki i bardzo słodki, rozluźnia ciasto i czyni je lepkim; licz go z płynami i spodziewaj się nieco miększego ścięcia.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} jest bardziej lepki i mniej słodki.",
}

TECHNICAL["rock_salt"] = {
    "identity.shortDefinition": "Gruba sól kamienna z kopalni: niemal czysty chlorek sodu w dużych kryształach.",
    "primaryFunctions[0]": "Przyprawia przynętę.",
    "primaryFunctions[1]": "Lekko obniża aktywność wody.",
    "mechanisms[0].summary": "Rozpuszczony chlorek sodu obniża aktywność wody i wzmacnia słony smak; przy 0,5 do 2 procent suchej mieszanki jego wpływ na drobnoustroje jest mały w porównaniu z humektantami i konserwantami.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki; najpierw rozpuść kryształy w jajach, by nie zostawiły ziarnistych skupisk.",
    "doughEffects.summary": "Grube kryształy rozpuszczają się wolno; nierozpuszczone ziarna mogą zostawić słone miejsca.",
    "cookingEffects.summary": "Zostaje w przynęcie; część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Słony smak, który szybko wycieka w wodzie.",
    "limitations[0]": "Nie przekraczaj 2 procent mieszanki.",
    "limitations[1]": "Duże kryształy nierównomiernie rozkładają się w suchej mieszance.",
    "comparisons[0].summary": "Sól w proszku rozpuszcza się od razu; {{ingredient:rock_salt}} ma grube kryształy, więc najpierw rozpuść ją w płynie.",
}

TECHNICAL["potato_flour"] = {
    "identity.shortDefinition": "Mąka z gotowanych ziemniaków: suszone, ugotowane i zmielone ziemniaki; prawie sama skrobia, już skleikowana.",
    "primaryFunctions[0]": "Mocno wiąże wodę i daje miękką, gładką masę.",
    "primaryFunctions[1]": "Niesie mieszankę jako baza objętościowa.",
    "mechanisms[0].summary": "Skrobia skleikowała podczas gotowania ziemniaków, więc mąka chłonie wodę na zimno i od razu gęstnieje.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako gładki nośnik i spoiwo.",
    "doughEffects.summary": "Szybko chłonie dużo płynu i daje miękkie, gładkie ciasto.",
    "cookingEffects.summary": "Podczas gotowania ścina się dalej i daje gładką skórkę.",
    "finishedBaitEffects.summary": "Gładkie, umiarkowanie twarde przynęty.",
    "limitations[0]": "Bardzo chłonna: dostosuj ilość płynu.",
    "limitations[1]": "Mało białka: nośnik i spoiwo, a nie pokarm.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} to surowa, oczyszczona skrobia, która wiąże dopiero po ugotowaniu; mąka z gotowanych ziemniaków jest wstępnie ugotowana i wiąże już w surowym cieście.",
}

TECHNICAL["chili_powder"] = {
    "identity.shortDefinition": "Chili w proszku: mielone ostre papryczki chili, około 13 procent białka i 14 procent tłuszczu; ostrość i czerwony kolor.",
    "primaryFunctions[0]": "Dodaje ostrości i czerwonego koloru.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Kapsaicyna i związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty z ostrością i trwałym czerwonym kolorem.",
    "limitations[0]": "Ostrość różni się między partiami.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Oleożywica z papryki to skoncentrowany ekstrakt; {{ingredient:chili_powder}} dodaje również koloru i masy.",
}

PLAIN["hydrolysed_fishmeal"] = {
    "whatIsIt": "Mączka rybna częściowo rozłożona enzymami. Około 72 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto nieco miększym niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Zwykła mączka rybna wycieka powoli; ta szybciej.",
}

PLAIN["green_lipped_mussel_meal"] = {
    "whatIsIt": "Suszone, mielone mięso małży zielonowargowej z drobinami muszli. Około 50 procent białka.",
    "whyUseIt": "• Silne przywabianie małżowe w małych dawkach\n• Strawne białko morskie\n• Dobrze łączy się z mączkami rybnymi i krylowymi",
    "inTheDough": "Dodaje trochę ziarnistości; przy małym udziale ciasto kula się jak wcześniej.",
    "duringCooking": "Zapach i smak znoszą gotowanie; część wycieka do wody.",
    "finishedBait": "Przynęty o wyraźnym małżowym smaku w wodzie.",
    "watchOut": "• Droga: stosuj jako atraktor, nie jako masę\n• Przechowuj szczelnie i w chłodzie\n• Siła różni się między partiami",
    "comparedWith[0].text": "GLM w proszku jest czystszy i mocniejszy; mączka jest tańsza.",
}

PLAIN["maize_meal"] = {
    "whatIsIt": "Mielona cała kukurydza: żółta i słodka.",
    "whyUseIt": "• Słodki smak kukurydzy i żółty kolor\n• Otwiera strukturę\n• Tani, znany nośnik",
    "inTheDough": "Utrzymuje ciasto otwarte i lekko ziarniste; dodaje masy, a nie rozciągliwości.",
    "duringCooking": "Cząstki miękną z zewnątrz i pozostają wyraźne.",
    "finishedBait": "Otwarte przynęty, które szybko się rozpadają.",
    "watchOut": "• Potrzebuje jaj i spoiw, by się trzymała\n• Słabe białko",
    "comparedWith[0].text": "Mąka kukurydziana jest drobniejsza i gładsza.",
}

PLAIN["liquid_liver"] = {
    "whatIsIt": "Płynny atraktor z wątroby; wytrawny i krwistoczerwony.",
    "whyUseIt": "• Pełny, wytrawny, krwisty smak\n• Wzmacnia przynęty mięsne i rybne\n• Ciemny czerwonobrązowy kolor",
    "inTheDough": "Rzadki i czerwony: barwi ciasto i zastępuje część jaj.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Mocny: nie przesadzaj\n• Produkty się różnią",
    "comparedWith[0].text": "Płynny ekstrakt z wątroby jest bardziej skoncentrowany.",
}

PLAIN["invert_sugar"] = {
    "whatIsIt": "Syrop z inwertowanej sacharozy; bardzo słodki i pozostaje płynny.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Utrzymuje elastyczność przynęt",
    "inTheDough": "Rzadki i słodki: rozluźnia ciasto; licz go jako płyn.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Syrop glukozowy jest bardziej lepki.",
}

PLAIN["rock_salt"] = {
    "whatIsIt": "Grube kryształy soli z kopalni.",
    "whyUseIt": "• Przyprawia przynętę\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Najpierw rozpuść w jajach, inaczej zostaną słone miejsca.",
    "duringCooking": "W większości zostaje w przynęcie.",
    "finishedBait": "Słony smak, który szybko wycieka.",
    "watchOut": "• Nie przekraczaj 2 %\n• Duże kryształy mieszają się nierówno",
    "comparedWith[0].text": "Sól w proszku rozpuszcza się od razu.",
}

PLAIN["potato_flour"] = {
    "whatIsIt": "Suszone gotowane ziemniaki, zmielone: prawie sama skrobia.",
    "whyUseIt": "• Wiąże wodę i daje gładką masę\n• Nośnik objętościowy",
    "inTheDough": "Szybko chłonie dużo płynu; ciasto jest miękkie i gładkie.",
    "duringCooking": "Twardnieje dalej i daje gładką skórkę.",
    "finishedBait": "Gładkie, dość twarde przynęty.",
    "watchOut": "• Bardzo chłonna: dostosuj płyn\n• Mało białka",
    "comparedWith[0].text": "Skrobia ziemniaczana wiąże dopiero po ugotowaniu; mąka z gotowanych ziemniaków wiąże od razu.",
}

PLAIN["chili_powder"] = {
    "whatIsIt": "Mielone ostre papryczki chili.",
    "whyUseIt": "• Dodaje ostrości i czerwonego koloru\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty z ostrością i czerwonym kolorem.",
    "watchOut": "• Ostrość bywa różna\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Oleożywica jest znacznie mocniejsza.",
}

TECHNICAL["krill_oil"] = {
    "identity.shortDefinition": "Olej krylowy: olej pozyskiwany z kryla antarktycznego; omega-3 związane z fosfolipidami, zabarwiony na czerwono astaksantyną.",
    "primaryFunctions[0]": "Dodaje aromatu skorupiaków, czerwonego koloru i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki, zwykle przy dolnej granicy i obok tańszego oleju rybnego, dla nuty kryla i astaksantyny, którą wnosi.",
    "doughEffects.summary": "Dodawany po kilka mililitrów barwi ciasto na pomarańczowoczerwono i prawie nie zmienia kulania; jest zbyt drogi, by służyć jako główny olej.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Drogi jak na olej do przynęt.",
    "comparisons[0].summary": "Olej rybny zawiera omega-3 w postaci triglicerydów, {{ingredient:krill_oil}} w postaci fosfolipidów, które łatwiej rozpraszają się w wodzie, a do tego astaksantynę.",
}

TECHNICAL["hemp_oil"] = {
    "identity.shortDefinition": "Olej konopny: olej z nasion konopi tłoczony na zimno; zielony, orzechowy i bogaty w omega-3 (kwas alfa-linolenowy).",
    "primaryFunctions[0]": "Dodaje zielonej, orzechowej nuty i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Jego wielonienasycone tłuszcze pozostają płynne w zimnej wodzie i wynoszą z przynęty orzechowy aromat.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki w przynętach z nasion, ziarnistych i ptasich, do których pasuje jego orzechowa nuta; przechowuj szczelnie i w chłodzie, bo jego oleje omega-3 szybko jełczeją.",
    "doughEffects.summary": "Jasnozielony olej, który łatwo miesza się z jajami; przy kilku mililitrach na kilogram wygładza ciasto bez tłustości i nadaje mu lekko zielony odcień.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Nieco miększe przynęty, z których wycieka lekki film oleju.",
    "limitations[0]": "Szybko się utlenia: przechowuj szczelnie i w chłodzie.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty.",
    "comparisons[0].summary": "Aromat konopny daje silniejszy zapach bez tłuszczu; {{ingredient:hemp_oil}} dodaje prawdziwego oleju.",
}

TECHNICAL["coconut_oil"] = {
    "identity.shortDefinition": "Olej kokosowy: słodko pachnący tłuszcz bogaty w kwas laurynowy, który poniżej około 24 stopni Celsjusza krzepnie.",
    "primaryFunctions[0]": "Dodaje słodkiej nuty kokosa i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Jego nasycone tłuszcze topią się w ciepłej wodzie, ale w zimnej krzepną i zamykają olej w przynęcie.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach. Najpierw go roztop; tylko latem.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Nieco miększe przynęty, z których wycieka lekki film oleju.",
    "limitations[0]": "Krzepnie w zimnej wodzie: tylko latem.",
    "limitations[1]": "Roztop go przed mieszaniem, inaczej tworzy grudki.",
    "limitations[2]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty.",
    "comparisons[0].summary": "Olej słonecznikowy pozostaje płynny w zimnej wodzie; {{ingredient:coconut_oil}} krzepnie i wycieka tylko w cieple.",
}

TECHNICAL["antarctic_krill_meal"] = {
    "identity.shortDefinition": "Mączka z całego kryla antarktycznego (Euphausia superba), gatunek premium wśród mączek krylowych. Około 60 procent białka i 14 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje silne, naturalne przywabianie skorupiakowe, bogate w wolne aminokwasy.",
    "primaryFunctions[1]": "Wnosi białko morskie (60 procent) i olej bogaty w kwasy tłuszczowe omega-3.",
    "primaryFunctions[2]": "Dzięki naturalnej astaksantynie barwi przynęty na różowo do pomarańczowego.",
    "mechanisms[0].summary": "Kryl zawiera wyjątkowo dużo wolnych aminokwasów, takich jak glicyna, alanina i prolina, a także betainę i nukleotydy, które rozpuszczają się z przynęty i pobudzają żerowanie.",
    "mechanisms[1].summary": "Około 60 procent białka i 14 procent oleju, w dużej części w postaci fosfolipidów, do tego chityna z pancerzy i czerwony karotenoid astaksantyna.",
    "mechanisms[2].summary": "Jego wielonienasycony olej łatwo się utlenia po otwarciu opakowania; astaksantyna spowalnia to tylko częściowo.",
    "practicalUses.summary": "2 do 20 procent suchej mieszanki, aby wzmocnić mixy rybne i skorupiakowe; często łączona z innymi mączkami morskimi, a nie używana jako jedyne białko.",
    "doughEffects.summary": "Drobna, lekko włóknista mączka, która chłonie umiarkowanie płyn i wiąże tylko umiarkowanie; barwi masę na różowo i mocno pachnie.",
    "cookingEffects.summary": "Kolor i większość zapachu przetrwają gotowanie; część rozpuszczalnych aminokwasów przechodzi do wody.",
    "finishedBaitEffects.summary": "Różowe do pomarańczowych przynęty, które dają silny sygnał skorupiaków zarówno w ciepłej, jak i w zimnej wodzie.",
    "limitations[0]": "Olej po otwarciu szybko jełczeje: kupuj małe ilości i przechowuj szczelnie i w chłodzie.",
    "limitations[1]": "Bogate we fluor pancerze i chityna ograniczają rozsądną ilość; to białko bogate w atraktory, a nie baza objętościowa.",
    "limitations[2]": "Droga w porównaniu z mączką rybną.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} to ogólna mączka z całego kryla, z nieco mniejszą ilością białka i oleju; gatunek antarktyczny to lepiej określony produkt premium.",
}

TECHNICAL["milk_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat białek mleka (MPC85): białko mleka odtłuszczonego po ultrafiltracji, kazeina i serwatka w proporcjach mleka. Około 85 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Mocno wiąże i buduje masę jako kazeina i serwatka razem.",
    "primaryFunctions[1]": "Dodaje wysokiej jakości białka mleka (85 procent) z kremową nutą.",
    "mechanisms[0].summary": "Micele kazeiny chłoną wodę i zagęszczają ciasto, a białka serwatkowe ścinają się po podgrzaniu; razem mocno wiążą.",
    "mechanisms[1].summary": "Kazeina i serwatka występują w naturalnej dla mleka proporcji około cztery do jednego.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki jako baza mleczna: dodaje białka i kremowej nuty i utwardza przynętę bardziej niż serwatka.",
    "doughEffects.summary": "Koncentrat wolno chłonie jajo i podczas odpoczynku utwardza ciasto; ilość płynu oceniaj po kilku minutach.",
    "cookingEffects.summary": "Ścina się twardo z jajem, bez skrajnej łykowatości kazeiny podpuszczkowej.",
    "finishedBaitEffects.summary": "Twarde przynęty o łagodnym, kremowym wyciekaniu.",
    "limitations[0]": "Łagodny w przywabianiu.",
    "limitations[1]": "Chłonie dużo płynu; zanim je poprawisz, daj ciastu odpocząć.",
    "comparisons[0].summary": "{{ingredient:casein}} sama ścina się twardziej i mniej wycieka; koncentrat dodaje rozpuszczalną część serwatkową.",
}

TECHNICAL["kelp_meal"] = {
    "identity.shortDefinition": "Mączka z kelpu: suszone, mielone brunatnice (Ascophyllum), bogate w jod i pierwiastki śladowe.",
    "primaryFunctions[0]": "Dodaje pierwiastków śladowych i zielonej, morskiej nuty.",
    "primaryFunctions[1]": "Daje średnią strukturę i trochę masy.",
    "mechanisms[0].summary": "Kelp zawiera alginiany i pierwiastki śladowe, takie jak jod; alginian pęcznieje z wodą i daje trochę masy, a minerały i słone morskie nuty powoli wyciekają.",
    "practicalUses.summary": "0,5 do 5 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie płyn i pęcznieje; ciasto lekko twardnieje.",
    "cookingEffects.summary": "Alginian zatrzymuje wodę; poza tym niewiele się zmienia.",
    "finishedBaitEffects.summary": "Morska, mineralna nuta, która powoli wycieka.",
    "limitations[0]": "Bardzo dużo jodu: trzymaj się dawki.",
    "limitations[1]": "Słona; licz ją razem z pozostałymi solami.",
    "comparisons[0].summary": "Kelp w proszku jest drobniejszy i równiej się rozprowadza; {{ingredient:kelp_meal}} jest grubsza.",
}

TECHNICAL["black_soldier_fly_meal"] = {
    "identity.shortDefinition": "Mączka z muchy czarnej (Hermetia illucens): częściowo odtłuszczona mączka z larw, około 50 procent białka i 15 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje wytrawnego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Mączka owadzia to białko, tłuszcz i trochę chityny z oskórka; jest nierozpuszczalna i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 50 procent białka i 15 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn; tłuszcz czyni ją lekko tłustą.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmienia.",
    "finishedBaitEffects.summary": "Wytrawne przynęty o średniej twardości.",
    "limitations[0]": "Chityna przy dużych dawkach obniża strawność.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Mączka rybna jest bogatsza w morskie aminokwasy i oleje; {{ingredient:black_soldier_fly_meal}} daje ziemiste, niemorskie białko.",
}

TECHNICAL["insect_meal"] = {
    "identity.shortDefinition": "Mączka owadzia: odtłuszczona mączka z larw owadów, około 55 procent białka i 12 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje wytrawnego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Mączka owadzia to białko, tłuszcz i trochę chityny z oskórka; jest nierozpuszczalna i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 55 procent białka i 12 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmienia.",
    "finishedBaitEffects.summary": "Wytrawne przynęty o średniej twardości.",
    "limitations[0]": "Gatunek owada i obróbka różnią się między produktami.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Mączka z mącznika jest znacznie tłustsza; {{ingredient:insect_meal}} jest chudsza.",
}

PLAIN["krill_oil"] = {
    "whatIsIt": "Olej z kryla antarktycznego.",
    "whyUseIt": "• Dodaje aromatu skorupiaków i czerwonego koloru\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Kilka ml barwi ciasto na czerwono; kula się jak wcześniej.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Dużo kosztuje",
    "comparedWith[0].text": "Olej rybny jest tańszy; krylowy łatwiej rozchodzi się w wodzie.",
}

PLAIN["hemp_oil"] = {
    "whatIsIt": "Olej z nasion konopi tłoczony na zimno.",
    "whyUseIt": "• Dodaje zielonej, orzechowej nuty\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Wygładza ciasto i nadaje mu lekko zielony odcień.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Nieco miększe przynęty z lekkim wyciekaniem oleju.",
    "watchOut": "• Szybko jełczeje: przechowuj w chłodzie\n• Zimą dawaj mniej",
    "comparedWith[0].text": "Aromat konopny pachnie mocniej, ale nie dodaje tłuszczu.",
}

PLAIN["coconut_oil"] = {
    "whatIsIt": "Tłuszcz kokosowy, stały w chłodzie.",
    "whyUseIt": "• Dodaje słodkiej nuty kokosa\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Nieco miększe przynęty z lekkim wyciekaniem oleju.",
    "watchOut": "• Poniżej około 24 °C stały: tylko latem\n• Roztop go przed mieszaniem",
    "comparedWith[0].text": "Olej słonecznikowy pozostaje płynny w zimnie.",
}

PLAIN["antarctic_krill_meal"] = {
    "whatIsIt": "Mączka z całego kryla antarktycznego, bogata w wolne aminokwasy i różową astaksantynę. Około 60 procent białka i 14 procent tłuszczu.",
    "whyUseIt": "• Silne, naturalne przywabianie skorupiakowe\n• Białko morskie i olej omega-3\n• Naturalny różowy kolor",
    "inTheDough": "Chłonie umiarkowanie płyn i wiąże tylko trochę. Barwi ciasto na różowo.",
    "duringCooking": "Kolor i zapach przetrwają gotowanie; trochę smaku przechodzi do wody.",
    "finishedBait": "Różowe przynęty o silnym skorupiakowym przywabianiu, w ciepłej i zimnej wodzie.",
    "watchOut": "• Po otwarciu szybko jełczeje\n• Białko-atraktor, a nie baza objętościowa\n• Kosztuje więcej niż mączka rybna",
    "comparedWith[0].text": "Mączka krylowa to gatunek ogólny; ta jest bogatsza i lepiej określona.",
}

PLAIN["milk_protein_concentrate"] = {
    "whatIsIt": "Białko mleka odfiltrowane z mleka odtłuszczonego (MPC85). Około 85 procent białka.",
    "whyUseIt": "• Mocno wiąże\n• Dobre białko mleka z kremową nutą",
    "inTheDough": "Twardnieje podczas odpoczynku; ilość płynu oceniaj po kilku minutach.",
    "duringCooking": "Ścina się twardo z jajem, ale nie na kamień.",
    "finishedBait": "Twarde przynęty o łagodnym, kremowym wyciekaniu.",
    "watchOut": "• Łagodny smak\n• Chłonny: daj ciastu odpocząć, zanim dodasz płynu",
    "comparedWith[0].text": "Sama kazeina jest twardsza; koncentrat zawiera też serwatkę.",
}

PLAIN["kelp_meal"] = {
    "whatIsIt": "Suszone, mielone wodorosty (kelp).",
    "whyUseIt": "• Pierwiastki śladowe i morska nuta\n• Średnia struktura\n• Stosuj 0,5–5 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; ciasto lekko twardnieje.",
    "duringCooking": "Podczas gotowania niewiele się zmienia.",
    "finishedBait": "Powolne morskie, mineralne wyciekanie.",
    "watchOut": "• Bardzo dużo jodu\n• Słona",
    "comparedWith[0].text": "Kelp w proszku jest drobniejszy.",
}

PLAIN["black_soldier_fly_meal"] = {
    "whatIsIt": "Mielone, częściowo odtłuszczone larwy muchy czarnej.",
    "whyUseIt": "• Wytrawne białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; poza tym niewiele się zmienia.",
    "duringCooking": "Podczas gotowania niewiele się zmienia.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Chityna: nie przesadzaj\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka rybna jest morska; ta jest ziemista.",
}

PLAIN["insect_meal"] = {
    "whatIsIt": "Mielone, odtłuszczone larwy owadów.",
    "whyUseIt": "• Wytrawne białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; poza tym niewiele się zmienia.",
    "duringCooking": "Podczas gotowania niewiele się zmienia.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Produkty się różnią\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka z mącznika jest tłustsza.",
}

# The flavour concentrates share most of their English texts; so do their translations.
_FLAVOUR = {
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
}
_FRUIT_FLAVOUR = {
    **_FLAVOUR,
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
}
_FLAVOUR_PLAIN = {
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
}

TECHNICAL["scopex_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Aromat Scopex: koncentrat aromatu do przynęt o smaku butterscotch i śmietanki, jeden z najczęściej używanych aromatów karpiowych.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Klasyka ze śmietanką i słodzikiem.",
    "doughEffects.summary": "Jego aromat butterscotch jest zawarty w bazie glikolowej lub alkoholowej; kilka mililitrów na kilogram znika w jajach i nie zmienia ciasta, choć zapach od razu wypełnia cały stół.",
    "comparisons[0].summary": "Scopex w proszku dodaje się do suchej mieszanki, a {{ingredient:scopex_flavour}} do jaj.",
}

TECHNICAL["cream_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Aromat śmietankowy: koncentrat słodkiego aromatu śmietanki o łagodnej mlecznej nucie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do niemal każdego owocu.",
    "doughEffects.summary": "Kilka mililitrów trafia do jaj i zostawia ciasto bez zmian; kremowa nuta pasuje do białek mleka i serwatki w tej samej mieszance.",
    "comparisons[0].summary": "Słodka śmietanka jest słodsza; {{ingredient:cream_flavour}} jest łagodniejszy.",
}

TECHNICAL["vanilla_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Aromat waniliowy: koncentrat słodkiego, kremowego aromatu wanilii.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Zaokrągla aromaty owocowe i śmietankowe.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "comparisons[0].summary": "Wanilia w proszku jest sucha i dodaje się ją do mieszanki; {{ingredient:vanilla_flavour}} jest płynny.",
}

TECHNICAL["tutti_frutti_flavour"] = {
    **_FRUIT_FLAVOUR,
    "identity.shortDefinition": "Aromat tutti frutti: koncentrat świeżego, słodkiego aromatu mieszanki owoców.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Klasyczna, uniwersalna nuta owocowa.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "comparisons[0].summary": "Truskawka to jeden owoc; {{ingredient:tutti_frutti_flavour}} łączy kilka.",
}

TECHNICAL["predigested_marine_meal"] = {
    "identity.shortDefinition": "Markowy rozpuszczalny koncentrat białka rybnego (CPSP 90), wstępnie strawiony enzymami, tak że większość jego białka jest rozpuszczalna. Około 82 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawny niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Wstępne trawienie enzymatyczne zostawia większość białka w postaci rozpuszczalnych peptydów i wolnych aminokwasów; udział frakcji rozpuszczalnej podaje producent.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części mączki rybnej tam, gdzie przynęta ma szybko oddawać białko; powyżej około jednej dziesiątej mieszanki ciasto mięknie, a przynęta szybko się rozpada.",
    "doughEffects.summary": "Część proszku rozpuszcza się w jajach, więc ciasto wkrótce po wymieszaniu robi się miękkie i lepkie i mięknie dalej podczas odpoczynku; kulaj je od razu i w miękkiej mieszance trzymaj mały udział.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} to ogólna postać tego samego pomysłu; ten produkt ma określoną rozpuszczalność, więc zachowuje się bardziej przewidywalnie.",
}

TECHNICAL["glm_powder"] = {
    "identity.shortDefinition": "Liofilizowany proszek z nowozelandzkiej małży zielonowargowej (Perna canaliculus); silny atraktor małżowy. Około 55 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje silne przywabianie małżowe już przy małym udziale.",
    "primaryFunctions[1]": "Wnosi strawne białko morskie (55 procent).",
    "primaryFunctions[2]": "Uzupełnia mączki rybne i kryl w mixach o charakterze małżowym.",
    "mechanisms[0].summary": "Mięso mięczaków jest bogate w wolne aminokwasy, zwłaszcza glicynę, alaninę, taurynę i kwas glutaminowy, oraz w betainę; rozpuszczają się one z przynęty i pobudzają żerowanie.",
    "mechanisms[1].summary": "Około 55 procent białka i 10 procent lipidów, w tym kwasy tłuszczowe omega-3, z których małż jest znany.",
    "practicalUses.summary": "0,5 do 5 procent suchej mieszanki; kilka procent wystarczy, by nadać bazie wyraźną nutę małży.",
    "doughEffects.summary": "Liofilizowany proszek odważa się na gramy; znika w cieście i nie zmienia kulania.",
    "cookingEffects.summary": "Zapach i smak dobrze znoszą gotowanie; część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Przynęty o wyraźnym małżowym wyciekaniu, które uzupełnia mixy rybne i mleczne.",
    "limitations[0]": "Drogi: jego wartość to atraktor przy małym udziale, a nie białko objętościowe.",
    "limitations[1]": "Tłuszcz po otwarciu się utlenia; przechowuj szczelnie i w chłodzie.",
    "limitations[2]": "Siła zależy od surowca i suszenia; oceniaj po zapachu i danych dostawcy.",
    "comparisons[0].summary": "{{ingredient:green_lipped_mussel_meal}} to suszone mięso z drobinami muszli, z nieco mniejszą ilością białka; liofilizowany proszek zachowuje więcej delikatnych związków smakowych.",
}

TECHNICAL["silkworm_pupae_meal"] = {
    "identity.shortDefinition": "Mączka z poczwarek jedwabnika: odtłuszczone poczwarki jedwabnika, około 70 procent białka i 4 procent tłuszczu; ostra w zapachu i wytrawna.",
    "primaryFunctions[0]": "Dodaje ostro pachnącego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Mączka owadzia to białko, tłuszcz i trochę chityny z oskórka; jest nierozpuszczalna i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 70 procent białka i 4 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Dobrze chłonie płyn.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmienia.",
    "finishedBaitEffects.summary": "Wytrawne przynęty o silnym, ostrym zapachu.",
    "limitations[0]": "Bardzo silny zapach.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Mączka z muchy czarnej jest łagodniejsza i tłustsza; {{ingredient:silkworm_pupae_meal}} jest chudsza i ostrzejsza w zapachu.",
}

TECHNICAL["fish_hydrolysate_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo enzymatyczny hydrolizat białka rybnego; bardzo dobrze rozpuszczalne peptydy. Około 80 procent białka i 4 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny rybny smak, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} to postać płynna, liczona jako część składników mokrych; proszek jest bardziej skoncentrowany i dozuje się go z suchą mieszanką.",
}

PLAIN["scopex_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Aromat do przynęt o smaku butterscotch i śmietanki, w postaci płynnego koncentratu.",
    "inTheDough": "Kilka ml do jaj; ciasto bez zmian, zapach jest mocny.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Receptury różnią się między producentami",
    "comparedWith[0].text": "Proszek dodaje się do suchej mieszanki.",
}

PLAIN["cream_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Słodki aromat śmietankowy, w postaci płynnego koncentratu.",
    "inTheDough": "Kilka ml do jaj; ciasto kula się jak wcześniej.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany może być mdląco słodki",
    "comparedWith[0].text": "Słodka śmietanka jest słodsza.",
}

PLAIN["vanilla_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Słodki aromat waniliowy, w postaci płynnego koncentratu.",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Tania wanilina przedawkowana smakuje ostro",
    "comparedWith[0].text": "Proszek dodaje się do suchej mieszanki.",
}

PLAIN["tutti_frutti_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Słodki aromat mieszanki owoców, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Truskawka to pojedynczy owoc.",
}

PLAIN["predigested_marine_meal"] = {
    "whatIsIt": "Markowy koncentrat białka rybnego wstępnie strawiony enzymami (CPSP 90). Około 82 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawny niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Rozpuszczając się, mięknie i robi się lepki: kulaj zaraz po wymieszaniu.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Ogólna wstępnie strawiona mączka rybna to ten sam pomysł, mniej dokładnie określony.",
}

PLAIN["glm_powder"] = {
    "whatIsIt": "Liofilizowana nowozelandzka małż zielonowargowa. Około 55 procent białka.",
    "whyUseIt": "• Silne przywabianie małżowe w małych dawkach\n• Strawne białko morskie\n• Dobrze łączy się z mączkami rybnymi i krylowymi",
    "inTheDough": "Dawka jak szczypta; ciasto kula się jak wcześniej.",
    "duringCooking": "Zapach i smak znoszą gotowanie; część wycieka do wody.",
    "finishedBait": "Przynęty o wyraźnym małżowym smaku w wodzie.",
    "watchOut": "• Drogi: stosuj jako atraktor, nie jako masę\n• Przechowuj szczelnie i w chłodzie\n• Siła różni się między partiami",
    "comparedWith[0].text": "Mączka z małży zielonowargowej to tańsza suszona wersja; proszek zachowuje więcej smaku.",
}

PLAIN["silkworm_pupae_meal"] = {
    "whatIsIt": "Mielone, odtłuszczone poczwarki jedwabnika.",
    "whyUseIt": "• Ostro pachnące białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; poza tym niewiele się zmienia.",
    "duringCooking": "Podczas gotowania niewiele się zmienia.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Silny zapach\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka z muchy czarnej jest łagodniejsza.",
}

PLAIN["fish_hydrolysate_powder"] = {
    "whatIsIt": "Suszone rozpyłowo białko rybne rozłożone enzymami. Około 80 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny rybny smak w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Płynny hydrolizat dodaje się ze składnikami mokrymi; proszek jest mocniejszy na gram.",
}

TECHNICAL["fish_hydrolysate"] = {
    "identity.shortDefinition": "Płynny hydrolizat z całych ryb stabilizowany kwasem, klasyczny dodatek do zalew i past. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny rybny smak, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} to postać suszona, dozowana z suchą mieszanką i znacznie mocniejsza na gram.",
}

TECHNICAL["almond_flavour"] = {
    **_FLAVOUR,
    "identity.shortDefinition": "Aromat migdałowy: koncentrat aromatu migdałowego w stylu marcepanu.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepły, trwały orzechowy zapach.",
    "mechanisms[1].summary": "Nuty orzechowe i prażone pochodzą głównie z pirazyn i pokrewnych związków powstających przy prażeniu; są dość odporne na ciepło.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do wiśni i śmietanki.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "comparisons[0].summary": "Orzech laskowy jest prażony; {{ingredient:almond_flavour}} to słodki marcepan (benzaldehyd).",
}

TECHNICAL["popup_plain_base_mix_whole_egg_powder"] = {
    "identity.shortDefinition": "Mix bazowy pop-up naturalny z jajem w proszku: kompletna baza na pop-upy, w której jest już 20 procent całych jaj w proszku.",
    "primaryFunctions[0]": "Daje kompletną bazę na pływające przynęty haczykowe pop-up.",
    "primaryFunctions[1]": "Twardo ścina się z jajem przy krótkim gotowaniu.",
    "mechanisms[0].summary": "Zawarte w nim całe jaja w proszku i albumina ścinają się pod wpływem ciepła i zamykają powietrze w lekkim, zwartym miąższu.",
    "mechanisms[1].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "practicalUses.summary": "30 do 100 procent suchej mieszanki: cały pop-up albo około jednej trzeciej waftera rozcieńczonego mixem na kulki tonące; dodaj tylko wodę i aromat.",
    "doughEffects.summary": "Wymieszaj z wodą; jajo w proszku się nawadnia, a masa twardnieje podczas odpoczynku.",
    "cookingEffects.summary": "Krótkie gotowanie ścina skórkę; tłuszcz jaja zostawia miększe wnętrze.",
    "finishedBaitEffects.summary": "Lekkie, twarde przynęty haczykowe; nieco bogatsze niż z samego mixu.",
    "limitations[0]": "Tłuszcz jaja czyni go nieco mniej wypornym.",
    "limitations[1]": "Około 42 procent białka i 12 procent tłuszczu w postaci handlowej; skład ustala producent.",
    "comparisons[0].summary": "Sam mix potrzebuje świeżych jaj, a {{ingredient:popup_plain_base_mix_whole_egg_powder}} tylko wody.",
}

TECHNICAL["fluoro_dye_blend"] = {
    "identity.shortDefinition": "Mieszanka barwników fluo: mieszanka jaskrawych fluorescencyjnych barwników spożywczych.",
    "primaryFunctions[0]": "Daje żywe, dobrze widoczne kolory.",
    "primaryFunctions[1]": "Ułatwia rozróżnianie przynęt i ich dostrzeżenie.",
    "mechanisms[0].summary": "Barwniki fluorescencyjne pochłaniają światło i oddają je jaśniejsze, więc przynęty wyróżniają się w wodzie.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki; dozuj do uzyskania odcienia.",
    "doughEffects.summary": "Barwi ciasto; dla równego odcienia najpierw wymieszaj z płynami.",
    "cookingEffects.summary": "Większość barwników fluorescencyjnych znosi krótkie gotowanie; długie gotowanie je matowi.",
    "finishedBaitEffects.summary": "Barwne przynęty; w tych dawkach bez wartości odżywczej i bez smaku.",
    "limitations[0]": "Odcienie bledną przy długim gotowaniu i w słońcu.",
    "limitations[1]": "Tylko kolor: nie dodaje przywabiania przez smak.",
    "comparisons[0].summary": "Barwniki fluo do przynęt haczykowych to wersja jednokolorowa; {{ingredient:fluoro_dye_blend}} to gotowa mieszanka.",
}

TECHNICAL["super_garlic_concentrate"] = {
    "identity.shortDefinition": "Koncentrat czosnkowy super: skoncentrowany płynny ekstrakt z czosnku.",
    "primaryFunctions[0]": "Dodaje mocnej nuty czosnku.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Związki siarki z czosnku rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,1 do 0,5 procent suchej mieszanki (1 do 5 ml na kg).",
    "doughEffects.summary": "Wmieszaj go do jaj lub oleju; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o mocnej, trwałej nucie czosnku.",
    "limitations[0]": "Siła zależy od produktu.",
    "limitations[1]": "Mocny: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Czosnek w proszku jest łagodniejszy i dodaje masy; {{ingredient:super_garlic_concentrate}} jest znacznie mocniejszy.",
}

TECHNICAL["liquid_yeast"] = {
    "identity.shortDefinition": "Płynna zawiesina drożdży; wytrawny atraktor z witaminami z grupy B. Około 8 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje wytrawnego smaku drożdży umami, bogatego w nukleotydy.",
    "primaryFunctions[1]": "Wnosi witaminy z grupy B.",
    "primaryFunctions[2]": "Silnie wycieka.",
    "mechanisms[0].summary": "Drożdże są bogate w nukleotydy, takie jak monofosforan inozyny i guanozyny, oraz w glutaminian, które dają wytrawny smak i pobudzają żerowanie. W zawiesinie duża część pozostaje w komórkach i jest uwalniana wolniej.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo części rozpuszczalnej przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o wytrawnym, drożdżowym wyciekaniu.",
    "limitations[0]": "Po otwarciu może fermentować: przechowuj w chłodzie i zamkniętą.",
    "limitations[1]": "Mocny wytrawny smak: przedawkowana dominuje.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast_extract}} ma otwarte komórki i lepiej się rozpuszcza; zawiesina wycieka wolniej.",
}

TECHNICAL["talin_sweetener"] = {
    "identity.shortDefinition": "Słodzik Talin (płynny): płynny koncentrat słodzący na bazie taumatyny.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (na bazie taumatyny), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,1 do 0,5 procent suchej mieszanki (1 do 5 ml na kg).",
    "doughEffects.summary": "Wmieszany w płyny; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Siła zależy od produktu.",
    "comparisons[0].summary": "Proszek utrzymuje mieszankę suchą; {{ingredient:talin_sweetener}} równomiernie rozchodzi się w jajach.",
}

TECHNICAL["fish_sauce_powder"] = {
    "identity.shortDefinition": "Suszony fermentowany sos rybny; intensywnie wytrawny i mocno przyprawiony. Około 25 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje natychmiastowego wytrawnego rybnego smaku, który rozpuszcza się z przynęty.",
    "primaryFunctions[1]": "Już przy małym udziale wzmacnia mixy skorupiakowe i rybne.",
    "mechanisms[0].summary": "Gotowanie wydobywa małe rozpuszczalne składniki mięsa, czyli wolne aminokwasy, nukleotydy, betainę i sole, bez dużej ilości nienaruszonego białka, więc rozpuszcza się prawie w całości.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki albo rozpuszczony w płynach do zalew i past.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto nieco miększym i bardziej lepkim; prawie nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu smaku, które słabnie, gdy ekstrakt się wypłukuje.",
    "limitations[0]": "Przyciąga wilgoć: przechowuj szczelnie i sucho.",
    "limitations[1]": "Bardzo słony i mocno przyprawiony; za dużo czyni przynęty ostrymi w smaku.",
    "comparisons[0].summary": "{{ingredient:fermented_fish_extract}} to płynny odpowiednik, liczony jako część składników mokrych.",
}

PLAIN["fish_hydrolysate"] = {
    "whatIsIt": "Klasyczny płynny hydrolizat z całych ryb, utrwalony kwasem.",
    "whyUseIt": "• Szybki rybny smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Proszek dodaje się do suchej mieszanki i jest mocniejszy na gram.",
}

PLAIN["almond_flavour"] = {
    **_FLAVOUR_PLAIN,
    "whatIsIt": "Migdałowy aromat w stylu marcepanu, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepły, trwały orzechowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuta marcepanu jest mocna",
    "comparedWith[0].text": "Orzech laskowy jest prażony.",
}

PLAIN["popup_plain_base_mix_whole_egg_powder"] = {
    "whatIsIt": "Gotowa baza na pop-upy z jajem już w środku.",
    "whyUseIt": "• Gotowa baza na przynęty haczykowe pop-up\n• Twardo ścina się przy krótkim gotowaniu\n• Stosuj 30–100 % suchej mieszanki",
    "inTheDough": "Dodawaj płyn powoli; masa twardnieje podczas odpoczynku.",
    "duringCooking": "Gotuj krótko, by zachować wyporność.",
    "finishedBait": "Lekkie, twarde przynęty haczykowe.",
    "watchOut": "• Nieco mniejsza wyporność niż z samego mixu\n• Receptura producenta: sprawdź etykietę",
    "comparedWith[0].text": "Sam mix potrzebuje świeżych jaj.",
}

PLAIN["fluoro_dye_blend"] = {
    "whatIsIt": "Jaskrawe barwniki fluorescencyjne.",
    "whyUseIt": "• Daje żywe, dobrze widoczne kolory.\n• Pozwala rozróżnić przynęty\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Barwi ciasto; dla równego odcienia najpierw wmieszaj do jaj.",
    "duringCooking": "Podczas gotowania zachowuje większość koloru.",
    "finishedBait": "Barwne przynęty.",
    "watchOut": "• Blednie w słońcu i przy długim gotowaniu\n• Tylko kolor, bez smaku",
    "comparedWith[0].text": "Barwniki fluo to pojedyncze odcienie.",
}

PLAIN["super_garlic_concentrate"] = {
    "whatIsIt": "Skoncentrowany płynny czosnek.",
    "whyUseIt": "• Dodaje mocnej nuty czosnku\n• Mocny już w małych ilościach\n• Stosuj 1–5 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj lub oleju.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o mocnej nucie czosnku.",
    "watchOut": "• Zapach długo się utrzymuje\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Czosnek w proszku jest łagodniejszy.",
}

PLAIN["liquid_yeast"] = {
    "whatIsIt": "Płynna zawiesina drożdży; wytrawna.",
    "whyUseIt": "• Wytrawny smak drożdży\n• Witaminy z grupy B\n• Silne wyciekanie",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Przynęty o wytrawnym, drożdżowym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamkniętą\n• Nie przesadzaj z ilością",
    "comparedWith[0].text": "Ekstrakt drożdżowy lepiej się rozpuszcza.",
}

PLAIN["talin_sweetener"] = {
    "whatIsIt": "Słodzik Talin (płynny): bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (na bazie taumatyny)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 1–5 ml na kg suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Znosi gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Produkty się różnią",
    "comparedWith[0].text": "Proszek utrzymuje mieszankę suchą.",
}

PLAIN["fish_sauce_powder"] = {
    "whatIsIt": "Suszony fermentowany sos rybny: intensywnie wytrawny i słony.",
    "whyUseIt": "• Natychmiastowy wytrawny rybny smak\n• Wzmacnia przynęty skorupiakowe i rybne",
    "inTheDough": "Rozpuszcza się i czyni ciasto nieco miększym.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybkie, silne wyciekanie smaku, które słabnie.",
    "watchOut": "• Przechowuj szczelnie i sucho\n• Bardzo słony: daj niewiele",
    "comparedWith[0].text": "Płynny ekstrakt rybny to mokry odpowiednik.",
}

# Texts the English shares between the liquid hydrolysates, the soluble powders, the amino
# compounds, the liquid yeasts and the intense sweeteners.
_CARP_TASTE = "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne."
_LIQUID_HYDROLYSATE = {
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": _CARP_TASTE,
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
}
_LIQUID_HYDROLYSATE_PLAIN = {
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
}
_AMINO_COMPOUND = {
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje ogólnego aminokwasowego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
}
_AMINO_COMPOUND_PLAIN = {
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Ogólny profil aminokwasowy",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
}
_SOLUBLE_FISH_POWDER = {
    "primaryFunctions[0]": "Uwalnia szybki, silny rybny smak, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": _CARP_TASTE,
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
}
_YEAST_LIQUID = {
    "primaryFunctions[0]": "Dodaje wytrawnego smaku drożdży umami, bogatego w nukleotydy.",
    "primaryFunctions[1]": "Wnosi witaminy z grupy B.",
    "primaryFunctions[2]": "Silnie wycieka.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo części rozpuszczalnej przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o wytrawnym, drożdżowym wyciekaniu.",
    "limitations[0]": "Po otwarciu może fermentować: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny wytrawny smak: przedawkowany dominuje.",
}
_SWEETENER = {
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,1 do 0,5 procent suchej mieszanki (1 do 5 ml na kg).",
    "doughEffects.summary": "Wmieszany w płyny; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
}

TECHNICAL["hydrolyzed_fish_protein"] = {
    **_SOLUBLE_FISH_POWDER,
    "identity.shortDefinition": "Suszony rozpyłowo rozpuszczalny hydrolizat białka rybnego, około 85 procent białka. Około 85 procent białka i 3 procent tłuszczu w postaci handlowej.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako suchy rozpuszczalny booster obok całej mączki rybnej, której nie zastępuje: on daje wyciekanie i smak, mączka daje masę.",
    "doughEffects.summary": "Proszek rozpuszcza się, gdy tylko zetknie się z jajami, i zostawia ciasto lepkie i miękkie; nie wiąże, więc już kilka procent wymaga obok mocnej bazy z semoliny i mączki.",
    "comparisons[0].summary": "{{ingredient:marine_protein_concentrate}} jest oczyszczony, ale nie zhydrolizowany: lepiej wiąże i wolniej wycieka; białko zhydrolizowane rozpuszcza się i wycieka od razu.",
}

TECHNICAL["fish_protein_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE,
    "identity.shortDefinition": "Płynny enzymatyczny hydrolizat białka rybnego; rozpuszczalne peptydy, które szybko wyciekają. Około 16 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny rybny smak, który szybko z niej wycieka.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki razem z jajami w przynętach morskich, liczone jako składnik mokry, albo bez rozcieńczania jako zalewa, która daje przynęcie haczykowej szybkie rybne wyciekanie.",
    "doughEffects.summary": "Rzadki, słony płyn dodawany razem z jajami; w zwykłej dawce wyraźnie rozluźnia ciasto, więc odejmij trochę jaj, a jego peptydy czynią masę lekko lepką.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} powstaje z całych ryb i ma nieco mniej białka; obu używa się tak samo.",
}

TECHNICAL["krill_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE,
    "identity.shortDefinition": "Płynny enzymatyczny hydrolizat z kryla antarktycznego; rozpuszczalny atraktor do zalew i past. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak kryla, który szybko z niej wycieka.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki jako część płynu do zarabiania przynęt krylowych i morskich, gdzie daje rozpuszczalny smak kryla, który mączka uwalnia tylko powoli; także jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Różowy, słony płyn liczony jako część wody do zarabiania; lekko zmiękcza masę, więc ostatnią porcję wody dodawaj powoli, gdy już go wlejesz.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate_powder}} to postać suszona do suchej mieszanki.",
}

TECHNICAL["summer_amino_compound"] = {
    **_AMINO_COMPOUND,
    "identity.shortDefinition": "Compound wolnych aminokwasów sprzedawany jako zbilansowany do ciepłej wody.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki w przynętach do ciepłej wody, liczony ze składnikami mokrymi; jego cukry i aminokwasy wyciekają najszybciej, gdy woda jest ciepła.",
    "doughEffects.summary": "W pełnej dawce to prawdziwa część płynu: odejmij tyle samo z jaj lub wody i spodziewaj się, że cukry uczynią ciasto nieco lepkim.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} powstaje z hydrolizatów morskich i jest bardziej wytrawny.",
}

TECHNICAL["amino_liquid_compounds"] = {
    **_AMINO_COMPOUND,
    "identity.shortDefinition": "Płynny compound wolnych aminokwasów, witamin i cukrów; dokładna receptura zależy od produktu.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki, rozbełtany w jajach lub jako glug; przy dolnej granicy zaokrągla smak przynęty, przy górnej staje się głównym atraktorem.",
    "doughEffects.summary": "Dozowany na mililitry znika w jajach; cukry czynią ciasto odrobinę bardziej lepkim, ale woda do zarabiania nie wymaga zmiany.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} to znany markowy compound tego rodzaju.",
}

TECHNICAL["liquid_yeast_extract"] = {
    **_YEAST_LIQUID,
    "identity.shortDefinition": "Płynny ekstrakt drożdżowy: rozpuszczona zawartość rozbitych komórek drożdży; wytrawny, rozpuszczalny i bogaty w nukleotydy. Około 10 procent białka w postaci handlowej.",
    "mechanisms[0].summary": "Drożdże są bogate w nukleotydy, takie jak monofosforan inozyny i guanozyny, oraz w glutaminian, które dają wytrawny smak i pobudzają żerowanie. W ekstrakcie zawartość komórek jest już uwolniona i rozpuszczona.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast}} to zawiesina całych komórek, wolniej wyciekająca.",
}

TECHNICAL["nectarblend"] = {
    "identity.shortDefinition": "Nectarblend: markowy miękki pokarm z miodem i cukrem dla ptaków żywiących się nektarem; bardzo słodki i bardzo dobrze rozpuszczalny. Około 9 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie w uwalnianiu składników.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone suchary i herbatniki z jajem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia skleikowała podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowej twardości.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Dodaje mało twardości; przynęta twardnieje głównie dzięki jajom.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duże udziały dają miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} jest mniej słodki i bardziej przypomina suchar; Nectarblend szybko się rozpuszcza i wycieka z niego cukier.",
}

TECHNICAL["stevia_butterscotch_sweetener"] = {
    **_SWEETENER,
    "identity.shortDefinition": "Słodzik stewia butterscotch: płynny słodzik ze stewii o aromacie butterscotch.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (stewia z aromatem butterscotch), nie dodając masy.",
    "limitations[1]": "Siła i aromat zależą od produktu.",
    "comparisons[0].summary": "Stewia w proszku nie ma aromatu; {{ingredient:stevia_butterscotch_sweetener}} dodaje nuty butterscotch, która pasuje do przynęt kremowych i w stylu scopex.",
}

PLAIN["hydrolyzed_fish_protein"] = {
    "whatIsIt": "Suszone rozpyłowo rozpuszczalne białko rybne. Około 85 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny rybny smak w wodzie\n• Łatwo strawne\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się w jajach i czyni ciasto lepkim; nie wiąże.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Koncentrat wiąże i wycieka powoli; to białko rozpuszcza się i wycieka od razu.",
}

PLAIN["fish_protein_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE_PLAIN,
    "whatIsIt": "Płynne białko rybne rozłożone enzymami.",
    "whyUseIt": "• Szybki rybny smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Rzadki i słony: dodaj go do jaj i odejmij trochę jaj.",
    "comparedWith[0].text": "Hydrolizat rybny to wersja z całych ryb, nieco słabsza.",
}

PLAIN["krill_hydrolysate"] = {
    **_LIQUID_HYDROLYSATE_PLAIN,
    "whatIsIt": "Płynny hydrolizat z kryla.",
    "whyUseIt": "• Szybki smak kryla w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako część wody: ostatnią wodę dodawaj powoli.",
    "comparedWith[0].text": "Wersję w proszku dodaje się do suchej mieszanki.",
}

PLAIN["summer_amino_compound"] = {
    **_AMINO_COMPOUND_PLAIN,
    "whatIsIt": "Compound wolnych aminokwasów do ciepłej wody.",
    "inTheDough": "W pełnej dawce liczy się jako płyn; ciasto robi się nieco lepkie.",
    "comparedWith[0].text": "Compound morski jest bardziej wytrawny.",
}

PLAIN["amino_liquid_compounds"] = {
    **_AMINO_COMPOUND_PLAIN,
    "whatIsIt": "Płynny compound wolnych aminokwasów, witamin i cukrów.",
    "inTheDough": "Kilka ml do jaj; ciasto pozostaje takie samo.",
    "comparedWith[0].text": "Minamino to znany markowy compound tego rodzaju.",
}

PLAIN["liquid_yeast_extract"] = {
    "whatIsIt": "Płynny ekstrakt drożdżowy; wytrawny i rozpuszczalny.",
    "whyUseIt": "• Wytrawny smak drożdży\n• Witaminy z grupy B\n• Silne wyciekanie",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Przynęty o wytrawnym, drożdżowym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Nie przesadzaj z ilością",
    "comparedWith[0].text": "Płynne drożdże wyciekają wolniej.",
}

PLAIN["nectarblend"] = {
    "whatIsIt": "Markowy, słodki jak miód miękki pokarm dla ptaków żywiących się nektarem. Około 9 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Dodaje mało twardości; robotę wykonuje jajo.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie",
    "comparedWith[0].text": "Biszkopt jajeczny jest mniej słodki.",
}

PLAIN["stevia_butterscotch_sweetener"] = {
    "whatIsIt": "Słodzik stewia butterscotch: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (stewia z aromatem butterscotch)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 1–5 ml na kg suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Znosi gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Produkty się różnią",
    "comparedWith[0].text": "Stewia w proszku nie ma własnego aromatu.",
}

# Texts the English shares between the bait oils.
_OIL = {
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Nieco miększe przynęty, z których wycieka lekki film oleju.",
}
_OIL_PLAIN = {
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Nieco miększe przynęty z lekkim wyciekaniem oleju.",
}

TECHNICAL["rna_yeast_extract"] = {
    "identity.shortDefinition": "Ekstrakt drożdżowy RNA: ekstrakt drożdżowy wzbogacony w kwas rybonukleinowy i nukleotydy, około 55 procent białka.",
    "primaryFunctions[0]": "Daje bogate w umami, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnosi zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Ekstrakt drożdżowy to rozpuszczalne wnętrze komórek drożdży: peptydy, wolne aminokwasy (zwłaszcza glutaminian) i nukleotydy, które rozpuszczają się niemal całkowicie i dają silne, wytrawne wyciekanie.",
    "practicalUses.summary": "1 do 5 procent suchej mieszanki; w postaci handlowej około 55 procent białka i 0,5 procent tłuszczu.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Silne, wytrawne wyciekanie, najszybsze zaraz po zarzuceniu.",
    "limitations[0]": "Higroskopijny: przechowuj szczelnie zamknięty, inaczej zmieni się w twardą bryłę.",
    "limitations[1]": "Część jego azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Nukleotydy drożdżowe to skoncentrowana część nukleotydowa; {{ingredient:rna_yeast_extract}} wnosi także peptydy i aminokwasy.",
}

TECHNICAL["insect_oil"] = {
    **_OIL,
    "identity.shortDefinition": "Olej owadzi: olej tłoczony z larw muchy czarnej; bogaty w kwas laurynowy tłuszcz zwierzęcy, który w chłodzie jest stały.",
    "primaryFunctions[0]": "Dodaje ziemistej nuty owadziej i energii jako czysty tłuszcz.",
    "mechanisms[1].summary": "Bogaty w kwas laurynowy, w zimnej wodzie jest stały i uwalnia składniki dopiero w cieple.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach. Najpierw go ogrzej; tylko do ciepłej wody.",
    "limitations[0]": "Stały w zimnej wodzie: tylko do ciepłej wody.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty.",
    "comparisons[0].summary": "Oba są bogate w kwas laurynowy i stałe w chłodzie; {{ingredient:insect_oil}} zamiast kokosa wnosi nutę owadzią.",
}

TECHNICAL["sunflower_oil"] = {
    **_OIL,
    "identity.shortDefinition": "Olej słonecznikowy: rafinowany olej słonecznikowy, neutralny tłuszcz-nośnik bogaty w kwas linolowy.",
    "primaryFunctions[0]": "Dodaje neutralnego tłuszczu i energii jako czysty tłuszcz.",
    "mechanisms[1].summary": "Niesie dodane aromaty bez mocnego własnego smaku i pozostaje płynny w zimnej wodzie.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach. Latem więcej, zimą mniej.",
    "limitations[0]": "Neutralny: nie daje własnego przywabiania.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty.",
    "comparisons[0].summary": "Oliwa jest bardziej owocowa; {{ingredient:sunflower_oil}} jest neutralny.",
}

TECHNICAL["worm_hydrolysate"] = {
    "identity.shortDefinition": "Płynny hydrolizat z dżdżownic.",
    "primaryFunctions[0]": "Dodaje smaku dżdżownicy, naturalnego pokarmu karpia i innych gatunków.",
    "primaryFunctions[1]": "Szybko wycieka z zalew i past.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na rozpuszczalne peptydy i wolne aminokwasy.",
    "mechanisms[1].summary": "Smak dżdżownicy ryby znają z własnej wody.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o szybkim wyciekaniu naturalnego pokarmu.",
    "limitations[0]": "Niewiele produktów podaje skład; jego siła jest niepewna.",
    "limitations[1]": "Po otwarciu przechowuj w chłodzie i zamknięty.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} niesie smak larw ochotki.",
}

TECHNICAL["egg_albumin"] = {
    "identity.shortDefinition": "Suszone białko jaja: niemal czyste białko jaja, głównie owoalbumina, sprzedawane jako drobny proszek.",
    "primaryFunctions[0]": "Wiąże ciasto i twardo je ścina po podgrzaniu.",
    "primaryFunctions[1]": "Utwardza przynęty i ich skórkę.",
    "primaryFunctions[2]": "Pomaga lekkim ciastom na pop-upy zatrzymać powietrze.",
    "mechanisms[0].summary": "Białka jaja rozwijają się i łączą po podgrzaniu do około 60 do 80 stopni Celsjusza, tworząc twardy żel, który spaja mieszankę.",
    "practicalUses.summary": "Około 3 do 15 procent suchej mieszanki, aby utwardzić przynęty haczykowe lub wzmocnić kruszącą się bazę; niewiele wystarcza na długo.",
    "doughEffects.summary": "Rozpuszcza się w płynie i czyni ciasto lekko lepkim i bardziej spójnym.",
    "cookingEffects.summary": "Podczas gotowania szybko się ścina i daje twardą, gumowatą skórkę; dłuższe gotowanie dalej utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde, trwałe przynęty odporne na raki i drobnicę, kosztem wolniejszego rozpadu.",
    "limitations[0]": "Za dużo czyni przynęty gumowatymi i spowalnia uwalnianie przywabiania.",
    "comparisons[0].summary": "Albumina ścina się pod wpływem ciepła i mocno wiąże już w małych dawkach, a {{ingredient:acid_casein}} dodaje twardości jako nierozpuszczalne białko objętościowe.",
}

TECHNICAL["sodium_caseinate"] = {
    "identity.shortDefinition": "Kazeinian sodu: kazeina zobojętniona wodorotlenkiem sodu i wysuszona; rozpuszcza się w wodzie i emulguje tłuszcze. Około 90 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Mocno wiąże ciasto i utwardza skórkę gotowanych przynęt.",
    "primaryFunctions[1]": "Emulguje oleje i płynne atraktory w cieście.",
    "primaryFunctions[2]": "Dodaje rozpuszczalnego białka mleka, z którego wycieka kremowa nuta.",
    "mechanisms[0].summary": "Zobojętnienie kazeiny sodem czyni ją rozpuszczalną w wodzie; rozpuszczona w jajach tworzy kleistą, lepką fazę, która skleja cząstki i twardo się ścina po podgrzaniu razem z jajem.",
    "mechanisms[1].summary": "Białka kazeinianu osadzają się na granicy oleju i wody i trzymają kropelki oleju z dala od siebie, więc oleje rozprowadzają się równomiernie, zamiast wypływać.",
    "practicalUses.summary": "3 do 20 procent suchej mieszanki jako spoiwo i emulgator w mieszankach mlecznych i rybnych.",
    "doughEffects.summary": "Szybko się rozpuszcza i czyni ciasto kleistym i sprężystym; niewiele wystarcza na długo, a za dużo daje klejące ciasto, które trudno kulać.",
    "cookingEffects.summary": "Ścina się twardo razem z jajem i daje gładką, mocną skórkę.",
    "finishedBaitEffects.summary": "Twarde przynęty z gładką skórką, które równomiernie uwalniają kremową, mleczną nutę.",
    "limitations[0]": "Za dużo czyni ciasto klejącym, a przynęty gumowatymi.",
    "limitations[1]": "Dodany do płynu za jednym razem tworzy grudki; najpierw wymieszaj go z suchymi proszkami.",
    "comparisons[0].summary": "{{ingredient:calcium_caseinate}} raczej się rozprasza, niż rozpuszcza, i ścina się twardziej; kazeinian sodu jest z nich bardziej rozpuszczalny, kleisty i lepiej emulguje.",
}

TECHNICAL["casein"] = {
    "identity.shortDefinition": "Kazeina kwasowa mlekowa: białko mleka wytrącone z mleka odtłuszczonego przez zakwaszenie, przemyte i wysuszone; klasyczne utwardzające białko mleka w mieszankach na przynęty. Około 88 procent białka i 1,2 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Jako zwarta baza mleczna buduje twarde, trwałe przynęty.",
    "primaryFunctions[1]": "Podnosi zawartość białka (88 procent) prawie bez tłuszczu i laktozy.",
    "primaryFunctions[2]": "Po nawodnieniu wiąże i utrzymuje ciasto ubogie w mąkę lub mączkę.",
    "mechanisms[0].summary": "Kazeina wytrącona kwasem nie rozpuszcza się przy pH ciasta na przynęty; jej cząstki chłoną wodę z jaj i powoli pęcznieją.",
    "mechanisms[1].summary": "Nawodnione cząstki kazeiny pęcznieją i układają się w zwartą, gumowatą masę; kazeina jest odporna na ciepło i nie ścina się podczas gotowania, ale ścinające się wokół niej jajo daje jedną z najtwardszych struktur w robieniu przynęt.",
    "practicalUses.summary": "5 do 30 procent suchej mieszanki w mieszankach mlecznych i na twarde przynęty haczykowe, zwykle zrównoważona rozpuszczalnym kazeinianem, serwatką lub hydrolizatem, które dają przywabianie.",
    "doughEffects.summary": "Wolno chłonie płyn: ciasto jest na początku suche i sztywnieje podczas odpoczynku, więc zanim poprawisz ilość płynu, odczekaj kilka minut.",
    "cookingEffects.summary": "Gotowanie ścina jajo wokół napęczniałej kazeiny i daje mocną, gumowatą skórkę; długie gotowanie wyraźnie utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde, trwałe przynęty odporne na drobnicę, które wolno się rozpadają i same mało wyciekają.",
    "limitations[0]": "Duże ilości czynią przynęty bardzo twardymi, gumowatymi i wolno się rozpadającymi.",
    "limitations[1]": "Sama w sobie mdła: daje mało przywabiania i mało wycieka.",
    "limitations[2]": "Gatunki różnią się uziarnieniem i białkiem; drobne łatwiej się mieszają i kulają.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} to zobojętniona, rozpuszczalna w wodzie postać: rozpuszcza się, wycieka i emulguje, a kazeina pozostaje nierozpuszczalna i buduje twardość.",
}

TECHNICAL["egg_yolk_powder"] = {
    "identity.shortDefinition": "Suszone rozpyłowo żółtko jaja; około 33 procent białka i 58 procent tłuszczu, naturalnie emulgujące.",
    "primaryFunctions[0]": "Emulguje oleje w cieście.",
    "primaryFunctions[1]": "Barwi przynętę na żółto i wzbogaca ją tłuszczem.",
    "primaryFunctions[2]": "Ścina się tylko słabo.",
    "mechanisms[0].summary": "Fosfolipidy (lecytyna) i lipoproteiny żółtka utrzymują kropelki oleju rozproszone w wodzie ciasta.",
    "mechanisms[1].summary": "Białka żółtka ścinają się po podgrzaniu, ale duży udział tłuszczu utrzymuje miękki żel.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w przynętach oleistych i kremowych.",
    "doughEffects.summary": "Czyni ciasto bogatym, elastycznym i lekko tłustym.",
    "cookingEffects.summary": "Podczas gotowania ścina się miękko.",
    "finishedBaitEffects.summary": "Miękkie, bogate, żółte przynęty.",
    "limitations[0]": "Słabe ścinanie: łącz ze spoiwem.",
    "limitations[1]": "Bogate w tłuszcz: starzeje się, przechowuj szczelnie i w chłodzie.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} wiąże znacznie lepiej; żółtko w proszku stosuje się do emulgowania i wzbogacenia.",
}

PLAIN["rna_yeast_extract"] = {
    "whatIsIt": "Ekstrakt drożdżowy z dodatkiem nukleotydów.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodaje białka i witamin z grupy B\n• Stosuj 1–5 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się; ciasto robi się lepkie.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Silne, wytrawne wyciekanie.",
    "watchOut": "• Przechowuj szczelnie: zbryla się\n• Nie cały jego azot to białko",
    "comparedWith[0].text": "Nukleotydy drożdżowe są bardziej skoncentrowane.",
}

PLAIN["insect_oil"] = {
    **_OIL_PLAIN,
    "whatIsIt": "Olej z larw muchy czarnej.",
    "whyUseIt": "• Dodaje ziemistej nuty owadziej\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "watchOut": "• Stały w chłodzie: tylko do ciepłej wody\n• Roztop go przed mieszaniem",
    "comparedWith[0].text": "Olej kokosowy jest podobny, ale pachnie kokosem.",
}

PLAIN["sunflower_oil"] = {
    **_OIL_PLAIN,
    "whatIsIt": "Zwykły rafinowany olej słonecznikowy.",
    "whyUseIt": "• Dodaje neutralnego tłuszczu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "watchOut": "• Nie ma własnego smaku\n• Zimą dawaj mniej",
    "comparedWith[0].text": "Oliwa smakuje bardziej owocowo.",
}

PLAIN["worm_hydrolysate"] = {
    "whatIsIt": "Płynny hydrolizat z dżdżownic.",
    "whyUseIt": "• Smak dżdżownicy, naturalnego pokarmu\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje.",
    "finishedBait": "Szybkie wyciekanie naturalnego pokarmu.",
    "watchOut": "• Siła niepewna: kieruj się etykietą\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Hydrolizat z ochotki smakuje larwami ochotki.",
}

PLAIN["egg_albumin"] = {
    "whatIsIt": "Suszone białko jaja: niemal czyste białko jaja.",
    "whyUseIt": "• Wiąże ciasto\n• Utwardza przynętę i jej skórkę\n• Pomaga ciastu na pop-upy zatrzymać powietrze",
    "inTheDough": "Rozpuszcza się w płynie i czyni ciasto nieco lepkim.",
    "duringCooking": "Podczas gotowania szybko ścina się w twardą, gumowatą skórkę.",
    "finishedBait": "Twarde, trwałe przynęty, których raki i drobnica nie ruszają.",
    "watchOut": "• Za dużo czyni przynęty gumowatymi i wolno oddającymi przywabianie",
    "comparedWith[0].text": "Albumina klei i ścina się z ciepłem już w małych dawkach; kazeina kwasowa dodaje twardej masy.",
}

PLAIN["sodium_caseinate"] = {
    "whatIsIt": "Kazeina, którą sód czyni rozpuszczalną; wiąże i emulguje. Około 90 procent białka.",
    "whyUseIt": "• Mocno wiąże ciasto\n• Wprowadza oleje do ciasta\n• Daje kremowe, mleczne wyciekanie",
    "inTheDough": "Szybko się rozpuszcza i czyni ciasto kleistym i rozciągliwym. Niewiele wystarcza na długo.",
    "duringCooking": "Ścina się twardo razem z jajem i daje gładką, mocną skórkę.",
    "finishedBait": "Twarde przynęty z gładką skórką i równomiernym kremowym wyciekaniem.",
    "watchOut": "• Za dużo daje klejące ciasto\n• Najpierw wymieszaj z suchymi proszkami, by uniknąć grudek",
    "comparedWith[0].text": "Kazeinian wapnia ścina się twardziej; sodowy bardziej klei i lepiej wprowadza olej.",
}

PLAIN["casein"] = {
    "whatIsIt": "Kazeina kwasowa mlekowa, klasyczne utwardzające białko mleka. Około 88 procent białka, prawie bez tłuszczu.",
    "whyUseIt": "• Czyni przynęty twardymi i trwałymi\n• Dużo białka, prawie bez tłuszczu\n• Wiąże po zwilżeniu",
    "inTheDough": "Wolno chłonie płyn. Zanim dodasz więcej płynu, daj ciastu odpocząć.",
    "duringCooking": "Jajo wokół niej ścina się podczas gotowania mocno i gumowato. Im dłużej gotujesz, tym twardsza.",
    "finishedBait": "Twarde, trwałe przynęty, z którymi drobnica ma kłopot; mało własnego smaku.",
    "watchOut": "• Za dużo daje kamienne przynęty\n• Dodaj atraktory: sama mało czym smakuje\n• Drobne gatunki łatwiej się kulają",
    "comparedWith[0].text": "Kazeinian sodu rozpuszcza się i wycieka; kazeina pozostaje ziarnista i utwardza przynęty.",
}

PLAIN["egg_yolk_powder"] = {
    "whatIsIt": "Suszone żółtko jaja: około 58 procent tłuszczu.",
    "whyUseIt": "• Wprowadza oleje do ciasta\n• Żółty kolor i bogactwo\n• Tylko lekkie ścięcie",
    "inTheDough": "Czyni ciasto bogatym, elastycznym i nieco tłustym.",
    "duringCooking": "Ścina się miękko.",
    "finishedBait": "Miękkie, bogate, żółte przynęty.",
    "watchOut": "• Łącz ze spoiwem\n• Starzeje się: przechowuj szczelnie",
    "comparedWith[0].text": "Całe jajo w proszku wiąże znacznie lepiej.",
}

TECHNICAL["glucose_syrup"] = {
    "identity.shortDefinition": "Syrop glukozowy: przezroczysty, gęsty syrop z glukozy, maltozy i dłuższych cukrów otrzymywany ze skrobi.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Utrzymuje elastyczność przynęt, zatrzymując wilgoć.",
    "mechanisms[0].summary": "Glukoza i maltoza rozpuszczają się i wiążą wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach i glugach.",
    "doughEffects.summary": "Gęsty i lepki: czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:invert_sugar}} jest słodszy i rzadszy; syrop glukozowy jest bardziej lepki i mniej słodki.",
}

TECHNICAL["corn_steep_liquor_liquid"] = {
    "identity.shortDefinition": "Płynny namok kukurydziany o około 50 procentach suchej masy; kwaskowy, rozpuszczalny i fermentowany. Około 22 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje kwaskowy, fermentowany smak bogaty w rozpuszczalne aminokwasy i peptydy.",
    "primaryFunctions[1]": "Silnie wycieka, także w zimnej wodzie.",
    "primaryFunctions[2]": "Lekko zakwasza przynętę.",
    "mechanisms[0].summary": "Podczas moczenia kukurydzy w ciepłej, siarczynowanej wodzie bakterie mlekowe fermentują rozpuszczalne składniki; namok jest kwaśny i bogaty w wolne aminokwasy, peptydy, kwas mlekowy i minerały.",
    "mechanisms[1].summary": "Jego wolne aminokwasy i kwas mlekowy rozpuszczają się i od razu wyciekają.",
    "practicalUses.summary": "5 do 80 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; kwaskowość łagodnieje.",
    "finishedBaitEffects.summary": "Przynęty o silnym, kwaskowym wyciekaniu.",
    "limitations[0]": "Kwaśny i mocny: za dużo daje kwaśną, ostrą w smaku przynętę.",
    "limitations[1]": "Gęsty i zmienny: dobrze wstrząśnij i sprawdź suchą masę.",
    "comparisons[0].summary": "{{ingredient:csl}} to ten sam produkt pod krótką nazwą.",
}

TECHNICAL["marine_protein_concentrate"] = {
    "identity.shortDefinition": "Oczyszczony koncentrat białka rybnego, około 82 procent białka, z małą ilością tłuszczu i popiołu; niezhydrolizowany.",
    "primaryFunctions[0]": "Podnosi zawartość białka morskiego w mieszance przy małej ilości oleju i popiołu.",
    "primaryFunctions[1]": "Wiąże lepiej niż mączka rybna czy hydrolizaty.",
    "primaryFunctions[2]": "Wycieka z niego umiarkowany rybny smak.",
    "mechanisms[0].summary": "Ości i większość oleju są usunięte, zostaje nienaruszone białko rybne; część jest rozpuszczalna, większość nie.",
    "mechanisms[1].summary": "Nienaruszone białko chłonie wodę i ścina się z jajem, więc wzmacnia wiązanie, zamiast je osłabiać.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki, aby wzmocnić mieszankę morską, nie czyniąc jej miększą.",
    "doughEffects.summary": "Chłonie płyn i daje gładkie, spójne ciasto.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde, czysto pachnące przynęty o umiarkowanym, równomiernym morskim wyciekaniu.",
    "limitations[0]": "Drogi jak na swoje przywabianie, które jest umiarkowane.",
    "limitations[1]": "Nie jest atraktorem o szybkim uwalnianiu; w razie potrzeby dodaj rozpuszczalny.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} rozpuszcza się i wycieka od razu, ale zmiękcza przynętę; koncentrat wiąże i wycieka powoli.",
}

TECHNICAL["haiths_super_red"] = {
    "identity.shortDefinition": "Haiths Super Red: markowy, intensywnie czerwony pokarm barwiący z papryką; pikantny i ciemnoczerwony. Około 14 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Barwi przynęty na głęboką czerwień i wycieka z nich pikantna czerwona chmura.",
    "primaryFunctions[1]": "Dodaje ciepłego, pikantnego smaku.",
    "primaryFunctions[2]": "Służy jako smakowy dodatek do przynęt ptasich i rybnych.",
    "mechanisms[0].summary": "Papryka i przyprawy na bazie sucharów lub herbatników; czerwone karotenoidy i ostre związki dają kolor i pikantność.",
    "mechanisms[1].summary": "Drobne czerwone cząstki i rozpuszczalny barwnik przechodzą do wody i tworzą widoczną chmurę, najsilniejszą w ciepłej wodzie.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie płyn i mocno barwi ciasto; słabo wiąże.",
    "cookingEffects.summary": "Kolor i przyprawy przetrwają gotowanie.",
    "finishedBaitEffects.summary": "Czerwone przynęty o pikantnym wyciekaniu, pasujące do ciepłej wody.",
    "limitations[0]": "Receptura należy do producenta i może się zmienić.",
    "limitations[1]": "Słabo wiąże; duże udziały zmiękczają przynętę.",
    "limitations[2]": "Barwi ręce i sprzęt.",
    "comparisons[0].summary": "{{ingredient:robin_red}} to klasyczny, bardziej pikantny pokarm kondycyjny; w Super Red chodzi głównie o kolor.",
}

TECHNICAL["pre_digested_fishmeal"] = {
    "identity.shortDefinition": "Enzymatycznie wstępnie strawiony koncentrat białka rybnego z rozpuszczalnych peptydów i wolnych aminokwasów. Około 82 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawny niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Wstępne trawienie enzymatyczne zostawia większość białka w postaci rozpuszczalnych peptydów i wolnych aminokwasów, które szybko rozpuszczają się z przynęty.",
    "mechanisms[1].summary": _CARP_TASTE,
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto wyraźnie miększym i bardziej lepkim niż ta sama ilość mączki rybnej; słabo wiąże.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} to najbardziej znany markowy produkt tego rodzaju, o podanej rozpuszczalności; obu używa się tak samo.",
}

TECHNICAL["potato_starch"] = {
    "identity.shortDefinition": "Natywna skrobia ziemniaczana; podczas gotowania mocno pęcznieje i daje gładką, napiętą skórkę.",
    "primaryFunctions[0]": "Wiąże przynętę, gdy skleikuje podczas gotowania.",
    "primaryFunctions[1]": "Daje gładką, napiętą skórkę.",
    "mechanisms[0].summary": "Skrobia ziemniaczana ma duże ziarna, które mocno pęcznieją i kleikują w około 60 do 65 stopniach Celsjusza, dając gęstą, elastyczną masę.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki jako spoiwo.",
    "doughEffects.summary": "W surowym cieście jest jedwabista i sucha w dotyku; wiąże dopiero po ugotowaniu.",
    "cookingEffects.summary": "Podczas gotowania pęcznieje i kleikuje, a twardnieje, gdy przynęta stygnie.",
    "finishedBaitEffects.summary": "Przynęty z gładką skórką, które dobrze się trzymają.",
    "limitations[0]": "Wiąże dopiero po ugotowaniu: nie pomoże kruszącemu się surowemu ciastu.",
    "limitations[1]": "Za dużo daje szklistą skórkę, która wolno oddaje składniki.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} daje podobne przejrzyste, elastyczne ścięcie; skrobia ziemniaczana bardziej pęcznieje i mocniej wiąże.",
}

TECHNICAL["defatted_soya_flour"] = {
    "identity.shortDefinition": "Ekstrahowana, odtłuszczona mąka sojowa, około 50 procent białka. Około 50 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi białko roślinne (50 procent) o najlepszym profilu aminokwasów spośród popularnych roślin strączkowych.",
    "primaryFunctions[1]": "Dodaje słodkiej, fasolowej nuty w tle i masy.",
    "primaryFunctions[2]": "Wiąże umiarkowanie i dobrze chłonie wodę.",
    "mechanisms[0].summary": "Białko sojowe jest bogate w lizynę, ale ubogie w metioninę; większość oleju została usunięta.",
    "mechanisms[1].summary": "Surowa soja zawiera inhibitory trypsyny i ma zielony, fasolowy smak; gotowanie przynęty zmniejsza ilość inhibitorów i fasolowy smak.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w mixach rybnych, ptasich i orzechowych jako tańsze białko.",
    "doughEffects.summary": "Chłonie sporo płynu i daje gładkie ciasto.",
    "cookingEffects.summary": "Twardnieje razem z jajem podczas gotowania.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty o słodkim, orzechowo-fasolowym wyciekaniu.",
    "limitations[0]": "Mało metioniny: łącz z białkiem zwierzęcym.",
    "limitations[1]": "Nieprażona mąka smakuje zielono i fasolowo, dopóki nie zostanie ugotowana.",
    "limitations[2]": "Duże udziały dają zbite, ciężkie przynęty.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} zachowuje olej, więc ma mniej białka i więcej energii; mąka odtłuszczona jest chudsza i dłużej się przechowuje.",
}

TECHNICAL["ground_tiger_nuts"] = {
    "identity.shortDefinition": "Grubo mielone całe orzechy tygrysie; słodkie, chrupiące i włókniste. Około 24 procent tłuszczu i 8 procent włókna w postaci handlowej; naturalnie słodkie.",
    "primaryFunctions[0]": "Dodają słodkiego, orzechowego smaku, który karpie chętnie biorą.",
    "primaryFunctions[1]": "Chłoną płyny i aromaty.",
    "primaryFunctions[2]": "Dodają struktury i energii.",
    "mechanisms[0].summary": "Orzechy tygrysie to bulwy bogate w cukry, skrobię, włókno i olej podobny do oliwy; cukry rozpuszczają się i wyciekają, gdy cząstki chłoną wodę.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki, prosto do mieszanki: cząstki miękną w cieście i podczas gotowania.",
    "doughEffects.summary": "Grube i otwarte; cząstki wolno chłoną płyn, więc zanim dodasz więcej, odstaw ciasto.",
    "cookingEffects.summary": "Cząstki miękną podczas gotowania; słodki smak się przebija.",
    "finishedBaitEffects.summary": "Słodkie, lekko chrupiące przynęty o cukrowym wyciekaniu.",
    "limitations[0]": "Cząstki chłoną płyn także po wymieszaniu: oceniaj ciasto, gdy już postoi.",
    "limitations[1]": "Słabo wiążą: potrzebują jaj lub spoiw.",
    "limitations[2]": "Olej z czasem się starzeje.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} jest drobna i gładko się miesza; mielone orzechy dodają chrupkości.",
}

PLAIN["glucose_syrup"] = {
    "whatIsIt": "Przezroczysty syrop glukozowy; słodki i lepki.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Utrzymuje elastyczność przynęt",
    "inTheDough": "Czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Cukier inwertowany jest słodszy i rzadszy.",
}

PLAIN["corn_steep_liquor_liquid"] = {
    "whatIsIt": "Płynny namok kukurydziany o około 50 procentach suchej masy.",
    "whyUseIt": "• Kwaskowy, fermentowany smak z aminokwasami\n• Silne wyciekanie, także w zimnej wodzie\n• Lekko zakwasza przynętę",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; kwaskowość łagodnieje.",
    "finishedBait": "Przynęty o silnym, kwaskowym wyciekaniu.",
    "watchOut": "• Za dużo zakwasza przynęty\n• Dobrze wstrząśnij: osiada na dnie",
    "comparedWith[0].text": "CSL to ten sam produkt.",
}

PLAIN["marine_protein_concentrate"] = {
    "whatIsIt": "Oczyszczone białko rybne, około 82 procent białka, nierozłożone.",
    "whyUseIt": "• Białko morskie z małą ilością oleju i ości\n• Wiąże lepiej niż mączka rybna\n• Umiarkowany rybny smak",
    "inTheDough": "Chłonie płyn i daje gładkie ciasto, które się trzyma.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o równomiernym, umiarkowanym rybnym wyciekaniu.",
    "watchOut": "• Drogi jak na swoje przywabianie\n• Jeśli chcesz, dodaj szybko wyciekający atraktor",
    "comparedWith[0].text": "Zhydrolizowane białko rybne wycieka od razu, ale zmiękcza przynętę; ten koncentrat wiąże i wycieka powoli.",
}

PLAIN["haiths_super_red"] = {
    "whatIsIt": "Markowy, intensywnie czerwony pokarm barwiący z papryką.",
    "whyUseIt": "• Głęboka czerwień i pikantna chmura\n• Ciepły, pikantny smak\n• Smakowy dodatek do mieszanki",
    "inTheDough": "Mocno barwi ciasto; słabo wiąże.",
    "duringCooking": "Kolor i przyprawy przetrwają gotowanie.",
    "finishedBait": "Czerwone, pikantne przynęty, pasujące do ciepłej wody.",
    "watchOut": "• Recepturę ustala producent\n• Za dużo zmiękcza przynętę\n• Barwi ręce",
    "comparedWith[0].text": "Robin Red to klasyka; w Super Red chodzi bardziej o kolor.",
}

PLAIN["pre_digested_fishmeal"] = {
    "whatIsIt": "Białko rybne wstępnie strawione enzymami. Około 82 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawne niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto miększym i bardziej lepkim niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "CPSP 90 to markowy produkt tego samego rodzaju, używany tak samo.",
}

PLAIN["potato_starch"] = {
    "whatIsIt": "Natywna skrobia ziemniaczana.",
    "whyUseIt": "• Wiąże po ugotowaniu\n• Gładka, napięta skórka",
    "inTheDough": "W surowym cieście jest jedwabista i sucha w dotyku; wiąże dopiero po ugotowaniu.",
    "duringCooking": "Pęcznieje podczas gotowania i twardnieje, gdy stygnie.",
    "finishedBait": "Przynęty z gładką skórką, które się trzymają.",
    "watchOut": "• Wiąże dopiero po ugotowaniu\n• Za dużo daje twardą skórkę",
    "comparedWith[0].text": "Skrobia z tapioki jest podobna, nieco słabsza.",
}

PLAIN["defatted_soya_flour"] = {
    "whatIsIt": "Mąka sojowa, z której usunięto olej. Około 50 procent białka i 1,5 procent tłuszczu.",
    "whyUseIt": "• Korzystne cenowo białko roślinne\n• Słodka, fasolowa nuta\n• Wiąże umiarkowanie",
    "inTheDough": "Chłonie sporo płynu; ciasto jest gładkie.",
    "duringCooking": "Twardnieje razem z jajem.",
    "finishedBait": "Umiarkowanie twarde przynęty o słodkim, orzechowym wyciekaniu.",
    "watchOut": "• Łącz z białkiem zwierzęcym\n• Surowa mąka smakuje fasolowo, dopóki się nie ugotuje\n• Duże udziały dają zbite przynęty",
    "comparedWith[0].text": "Pełnotłusta soja zachowuje olej; odtłuszczona jest chudsza.",
}

PLAIN["ground_tiger_nuts"] = {
    "whatIsIt": "Grubo mielone całe orzechy tygrysie.",
    "whyUseIt": "• Słodki, orzechowy smak, który karpie uwielbiają\n• Chłoną płyny i aromaty\n• Struktura i energia",
    "inTheDough": "Grube i otwarte; zanim dodasz płynu, odstaw ciasto.",
    "duringCooking": "Miękną podczas gotowania; słodycz się przebija.",
    "finishedBait": "Słodkie przynęty o cukrowym wyciekaniu.",
    "watchOut": "• Zanim dodasz płynu, odstaw ciasto\n• Potrzebują jaj lub spoiw\n• Dbaj o świeżość",
    "comparedWith[0].text": "Mąka jest drobna; mielone orzechy dodają chrupkości.",
}

TECHNICAL["anchovy_meal"] = {
    "identity.shortDefinition": "Mączka rybna z całych sardeli suszona parą, z gatunku, z którego powstaje większość południowoamerykańskiej mączki paszowej. Około 65 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (65 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 65 procent białka i 9 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} to przeważnie mączka z sardeli sprzedawana pod nazwą pochodzenia; obie zachowują się tak samo, a gatunek dostawcy liczy się bardziej niż nazwa."
}

PLAIN["anchovy_meal"] = {
    "whatIsIt": "Mączka rybna z całych sardeli. Około 65 procent białka i 9 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Peruwiańska mączka rybna to zwykle także mączka z sardeli; wybieraj według gatunku i świeżości."
}

TECHNICAL["herring_meal"] = {
    "identity.shortDefinition": "Mączka rybna ze śledzia północnoatlantyckiego, tłustej ryby ławicowej; bogata w białko i o pełnym zapachu. Około 70 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dostarcza mixowi bazowemu skoncentrowanego białka zwierzęcego (70 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 70 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} pochodzi z chudych ryb białych: jest łagodniejsza, uboższa w olej i bogatsza w popiół kostny, a mączka śledziowa jest bogatsza i mocniej pachnie."
}

PLAIN["herring_meal"] = {
    "whatIsIt": "Mączka rybna ze śledzia północnoatlantyckiego. Około 70 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Mączka z ryb białych jest łagodniejsza i chudsza; śledziowa mocniej pachnie i ma więcej oleju."
}

TECHNICAL["salmon_meal"] = {
    "identity.shortDefinition": "Mączka rybna z odpadów przetwórstwa łososia; tłusta, różowawa i mocno aromatyczna. Około 65 procent białka i 12 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (65 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Wnosi olej rybny (12 procent), który dodaje energii i oleistego, powoli rozchodzącego się śladu.",
    "mechanisms[0].summary": "Około 65 procent białka i 12 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto. Olej rybny sprawia, że masa jest miękka i nieco tłusta.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o trwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie. Olej daje w ciepłej wodzie film, ale w zimnej spowalnia uwalnianie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "limitations[3]": "Oleiste mączki wolniej uwalniają składniki w zimnej wodzie; zimą stosuj ich mniej.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} powstaje z całych ryb i ma więcej białka i nieco mniej oleju; mączka z łososia z odpadów jest tłustsza, bardziej różowa i bardziej zależy od surowca."
}

PLAIN["salmon_meal"] = {
    "whatIsIt": "Mączka rybna z odpadów łososia. Około 65 procent białka i 12 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Olej rybny dla energii i oleistego śladu",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa. Jest miękka i nieco tłusta w dotyku.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak. W ciepłej wodzie zostawia oleisty film.",
    "watchOut": "• Przechowuj w chłodzie i zamkniętą: zjełczała mączka psuje przynęty\n• Jakość się różni: sprawdzaj zapach i dane dostawcy\n• Potrzebuje jajek lub spoiw, by się trzymać\n• W zimnej wodzie stosuj mniej",
    "comparedWith[0].text": "Mączka śledziowa ma więcej białka i mniej oleju; łososiowa jest tłustsza i bardziej różowa."
}

TECHNICAL["sardine_meal"] = {
    "identity.shortDefinition": "Mączka rybna z sardynki atlantyckiej lub pacyficznej (pilchard); ostra w zapachu i dość tłusta. Około 64 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (64 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 64 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:anchovy_meal}} jest bardzo podobna: obie to tłuste mączki z ryb ławicowych; sardynkowa jest zwykle odrobinę tłustsza i ostrzejsza w zapachu."
}

PLAIN["sardine_meal"] = {
    "whatIsIt": "Mączka rybna z sardynki (pilchard). Około 64 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Mączka z sardeli jest bardzo podobna; sardynkowa jest odrobinę tłustsza i mocniej pachnie."
}

TECHNICAL["tuna_meal"] = {
    "identity.shortDefinition": "Mączka rybna z produktów ubocznych konserw z tuńczyka, takich jak głowy, ości i ciemne mięso; ciemna, wytrawna i bogata w histydynę. Około 60 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (60 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 60 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:fishmeal}} z całych ryb ma zwykle więcej białka; mączka z tuńczyka z odpadów konserwowych jest ciemniejsza, bardziej oścista i bardziej wytrawna."
}

PLAIN["tuna_meal"] = {
    "whatIsIt": "Mączka rybna z odpadów konserw z tuńczyka. Około 60 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Zwykła mączka rybna ma więcej białka; tuńczykowa jest ciemniejsza, bardziej oścista i wytrawna."
}

TECHNICAL["white_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna z chudych ryb białych, takich jak dorsz i morszczuk, głównie z odpadów po filetowaniu; łagodny zapach, mało oleju i więcej popiołu kostnego niż w mączkach z ryb tłustych. Około 65 procent białka i 5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (65 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje białka morskiego z małą ilością oleju, do przynęt, które dobrze się przechowują i czysto uwalniają składniki w zimnej wodzie.",
    "mechanisms[0].summary": "Około 65 procent białka i 5 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie. Dzięki małej ilości oleju dobrze się przechowują i w zimnej wodzie równomiernie uwalniają składniki.",
    "limitations[0]": "Chude mączki zawierają więcej popiołu kostnego, który czyni przynęty cięższymi, nie dodając przywabiania.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} jest tłustsza i mocniej pachnie; mączka z ryb białych to łagodny, ubogi w olej wybór do przynęt, które mają długo się przechowywać lub łowić w zimnej wodzie."
}

PLAIN["white_fishmeal"] = {
    "whatIsIt": "Mączka rybna z chudych ryb białych, takich jak dorsz i morszczuk. Około 65 procent białka i 5 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Białko z małą ilością oleju, dobre w zimnej wodzie",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak. Długo zachowuje świeżość i dobrze uwalnia składniki w zimnej wodzie.",
    "watchOut": "• Dużo ości, więc przywabianie dodaj z innego składnika\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Mączka śledziowa jest tłustsza i mocniej pachnie; z ryb białych jest łagodna i dobrze się przechowuje."
}

TECHNICAL["low_temperature_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna suszona w niskiej temperaturze, dzięki czemu jej białko pozostaje bardzo dobrze strawne. Około 70 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dostarcza mixowi bazowemu skoncentrowanego białka zwierzęcego (70 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 70 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "mechanisms[2].summary": "Suszenie w niskiej temperaturze ogranicza uszkodzenia cieplne i utlenianie białka, dzięki czemu więcej go jest strawne niż w standardowych gatunkach suszonych parą.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} to jeden nazwany gatunek niskotemperaturowy o podanej strawności; ta mączka jest tego samego rodzaju, ale bez tej klasyfikacji."
}

PLAIN["low_temperature_fishmeal"] = {
    "whatIsIt": "Mączka rybna suszona w niskiej temperaturze, by jej białko pozostało strawne. Około 70 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "LT94 to jeden nazwany gatunek tej samej, delikatnie suszonej mączki."
}

TECHNICAL["peruvian_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna z sardeli peruwiańskiej suszona parą, standardowy gatunek paszowy 65 procent, sprzedawany na całym świecie. Około 65 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (65 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 65 procent białka i 9 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:chilean_fishmeal}} powstaje z sardeli i ostroboka i zwykle jest sprzedawana jako gatunek prime; obie to standardowe mączki suszone parą o podobnej sile."
}

PLAIN["peruvian_fishmeal"] = {
    "whatIsIt": "Standardowa mączka rybna z sardeli peruwiańskiej suszona parą. Około 65 procent białka i 9 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Chilijska mączka rybna jest bardzo zbliżona; obie to standardowe mączki suszone parą."
}

TECHNICAL["chilean_fishmeal"] = {
    "identity.shortDefinition": "Chilijska mączka rybna z sardeli i ostroboka, zwykle gatunek prime suszony parą. Około 66 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (66 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 66 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} powstaje głównie z samej sardeli; obie zachowują się tak samo, a świeżość i gatunek liczą się bardziej niż pochodzenie."
}

PLAIN["chilean_fishmeal"] = {
    "whatIsIt": "Mączka rybna z chilijskiej sardeli i ostroboka. Około 66 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Peruwiańska mączka rybna zachowuje się tak samo; wybieraj według świeżości i gatunku."
}

TECHNICAL["danish_fishmeal"] = {
    "identity.shortDefinition": "Duńska mączka rybna suszona w niskiej temperaturze z dobijaka i szprota; gatunek premium, bardzo dobrze strawny. Około 71 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (71 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 71 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "mechanisms[2].summary": "Suszenie w niskiej temperaturze ogranicza uszkodzenia cieplne i utlenianie białka, dzięki czemu więcej go jest strawne niż w standardowych gatunkach suszonych parą.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:scandinavian_fishmeal}} to ten sam rodzaj niskotemperaturowej mączki z Morza Północnego, ze śledzia i błękitka zamiast dobijaka i szprota."
}

PLAIN["danish_fishmeal"] = {
    "whatIsIt": "Duńska mączka rybna suszona w niskiej temperaturze z dobijaka i szprota. Około 71 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Skandynawska mączka rybna to ten sam rodzaj delikatnie suszonej mączki z innych gatunków."
}

TECHNICAL["scandinavian_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna ze śledzia i błękitka z Morza Północnego suszona w niskiej temperaturze. Około 70 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dostarcza mixowi bazowemu skoncentrowanego białka zwierzęcego (70 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 70 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "mechanisms[2].summary": "Suszenie w niskiej temperaturze ogranicza uszkodzenia cieplne i utlenianie białka, dzięki czemu więcej go jest strawne niż w standardowych gatunkach suszonych parą.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} to nazwany norweski gatunek o podanej strawności; skandynawska mączka rybna należy do tej samej rodziny mączek niskotemperaturowych, ale bez tej klasyfikacji."
}

PLAIN["scandinavian_fishmeal"] = {
    "whatIsIt": "Mączka rybna suszona w niskiej temperaturze ze śledzia i błękitka z Morza Północnego. Około 70 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "LT94 to nazwany gatunek tego samego, delikatnie suszonego rodzaju."
}

TECHNICAL["blue_whiting_meal"] = {
    "identity.shortDefinition": "Mączka rybna z błękitka, chudej ryby białej z północnego Atlantyku; łagodny zapach i mało oleju. Około 70 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dostarcza mixowi bazowemu skoncentrowanego białka zwierzęcego (70 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje białka morskiego z małą ilością oleju, do przynęt, które dobrze się przechowują i czysto uwalniają składniki w zimnej wodzie.",
    "mechanisms[0].summary": "Około 70 procent białka i 6 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie. Dzięki małej ilości oleju dobrze się przechowują i w zimnej wodzie równomiernie uwalniają składniki.",
    "limitations[0]": "Chude mączki zawierają więcej popiołu kostnego, który czyni przynęty cięższymi, nie dodając przywabiania.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} jest także chuda i łagodna, ale zwykle ma mniej białka i więcej popiołu kostnego; mączka z błękitka powstaje z całych ryb, a nie z odpadów po filetowaniu."
}

PLAIN["blue_whiting_meal"] = {
    "whatIsIt": "Mączka rybna z błękitka, chudej ryby białej. Około 70 procent białka i 6 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Białko z małą ilością oleju, dobre w zimnej wodzie",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak. Długo zachowuje świeżość i dobrze uwalnia składniki w zimnej wodzie.",
    "watchOut": "• Dużo ości, więc przywabianie dodaj z innego składnika\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Mączka z ryb białych jest podobna, ale bardziej oścista; z błękitka ma więcej białka."
}

TECHNICAL["capelin_meal"] = {
    "identity.shortDefinition": "Mączka rybna z gromadnika z połowów islandzkich i norweskich, zwykle suszona w niskiej temperaturze; bogata w białko przy umiarkowanej ilości oleju. Około 68 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (68 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 68 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "mechanisms[2].summary": "Suszenie w niskiej temperaturze ogranicza uszkodzenia cieplne i utlenianie białka, dzięki czemu więcej go jest strawne niż w standardowych gatunkach suszonych parą.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} to bliski krewny o podobnej ilości oleju; mączka z gromadnika jest zwykle sprzedawana jako gatunek niskotemperaturowy i jest nieco łagodniejsza."
}

PLAIN["capelin_meal"] = {
    "whatIsIt": "Islandzka i norweska mączka rybna z gromadnika. Około 68 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Mączka śledziowa jest zbliżona; z gromadnika to zwykle gatunek suszony delikatniej."
}

TECHNICAL["menhaden_meal"] = {
    "identity.shortDefinition": "Amerykańska mączka rybna z menhadena, tłustej ryby podobnej do śledzia; bogata w tłuszcz, o silnym zapachu. Około 62 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (62 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 62 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} ma więcej białka i czystszy zapach; mączka z menhadena jest tańsza, bardziej oleista w smaku i ostrzejsza w zapachu."
}

PLAIN["menhaden_meal"] = {
    "whatIsIt": "Amerykańska mączka rybna z menhadena. Około 62 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Mączka śledziowa ma więcej białka; z menhadena jest tańsza i mocniej pachnie."
}

TECHNICAL["sprat_meal"] = {
    "identity.shortDefinition": "Mączka rybna ze szprota bałtyckiego i z Morza Północnego, zwykle suszona w niskiej temperaturze; bogata i aromatyczna. Około 68 procent białka i 11 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (68 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Wnosi olej rybny (11 procent), który dodaje energii i tworzy oleisty, powoli rozchodzący się ślad.",
    "mechanisms[0].summary": "Około 68 procent białka i 11 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "mechanisms[2].summary": "Suszenie w niskiej temperaturze ogranicza uszkodzenia cieplne i utlenianie białka, dzięki czemu więcej go jest strawne niż w standardowych gatunkach suszonych parą.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto. Olej rybny sprawia, że masa jest miękka i nieco tłusta.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o trwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie. Olej daje w ciepłej wodzie film, ale w zimnej spowalnia uwalnianie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "limitations[3]": "Oleiste mączki wolniej uwalniają składniki w zimnej wodzie; zimą stosuj ich mniej.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} pochodzi od większego krewnego szprota i zachowuje się bardzo podobnie; mączka szprotowa jest zwykle sprzedawana jako gatunek niskotemperaturowy i jest nieco tłustsza."
}

PLAIN["sprat_meal"] = {
    "whatIsIt": "Mączka rybna ze szprota bałtyckiego i z Morza Północnego. Około 68 procent białka i 11 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Olej rybny dla energii i oleistego śladu",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa. Jest miękka i nieco tłusta w dotyku.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak. W ciepłej wodzie zostawia oleisty film.",
    "watchOut": "• Przechowuj w chłodzie i zamkniętą: zjełczała mączka psuje przynęty\n• Jakość się różni: sprawdzaj zapach i dane dostawcy\n• Potrzebuje jajek lub spoiw, by się trzymać\n• W zimnej wodzie stosuj mniej",
    "comparedWith[0].text": "Mączka śledziowa zachowuje się bardzo podobnie; szprotowa jest zwykle delikatniej suszona."
}

TECHNICAL["mackerel_meal"] = {
    "identity.shortDefinition": "Mączka rybna z makreli, tłustej ryby ławicowej; bogata w tłuszcz i ostra w zapachu. Około 65 procent białka i 12 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (65 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Wnosi olej rybny (12 procent), który dodaje energii i oleistego, powoli rozchodzącego się śladu.",
    "mechanisms[0].summary": "Około 65 procent białka i 12 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto. Olej rybny sprawia, że masa jest miękka i nieco tłusta.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o trwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie. Olej daje w ciepłej wodzie film, ale w zimnej spowalnia uwalnianie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "limitations[3]": "Oleiste mączki wolniej uwalniają składniki w zimnej wodzie; zimą stosuj ich mniej.",
    "comparisons[0].summary": "{{ingredient:salmon_meal}} ma podobną ilość oleju, ale łagodniejszy, słodszy zapach; mączka z makreli jest ostrzejsza z nich dwóch."
}

PLAIN["mackerel_meal"] = {
    "whatIsIt": "Mączka rybna z makreli. Około 65 procent białka i 12 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Olej rybny dla energii i oleistego śladu",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa. Jest miękka i nieco tłusta w dotyku.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak. W ciepłej wodzie zostawia oleisty film.",
    "watchOut": "• Przechowuj w chłodzie i zamkniętą: zjełczała mączka psuje przynęty\n• Jakość się różni: sprawdzaj zapach i dane dostawcy\n• Potrzebuje jajek lub spoiw, by się trzymać\n• W zimnej wodzie stosuj mniej",
    "comparedWith[0].text": "Mączka z łososia jest równie tłusta, ale łagodniejsza; z makreli pachnie ostrzej."
}

TECHNICAL["sardine_anchovy_meal"] = {
    "identity.shortDefinition": "Mieszana mączka rybna z sardynki i sardeli; standardowy gatunek o ostrym zapachu. Około 65 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do mixu bazowego skoncentrowane białko zwierzęce (65 procent) o wysokiej wartości odżywczej.",
    "primaryFunctions[1]": "Daje przynęcie wytrawny rybny smak i zapach, który ryby szybko kojarzą z pokarmem.",
    "primaryFunctions[2]": "Dodaje ciastu masy jako drobna, w większości nierozpuszczalna mączka.",
    "mechanisms[0].summary": "Około 65 procent białka i 10 procent oleju rybnego, reszta to głównie minerały z ości. Białko zostało ugotowane i wysuszone podczas produkcji, więc jest w dużej mierze nierozpuszczalne i buduje masę oraz wartość odżywczą, zamiast się rozpuszczać.",
    "mechanisms[1].summary": "Wolne aminokwasy, nukleotydy, betaina i drobne peptydy pozostałe z surowej ryby powoli wyciekają z przynęty; to mieszaniny takich związków pobudzają ryby do żerowania.",
    "practicalUses.summary": "5 do 40 procent suchej mieszanki jako morski rdzeń mixu rybnego, zwykle obok białek mleka, pokarmu dla ptaków lub semoliny, które nadają ciastu strukturę i ułatwiają kulanie.",
    "doughEffects.summary": "Drobna mączka, która chłonie umiarkowaną ilość płynu i wiąże tylko umiarkowanie, więc ciasto trzymają jaja i spoiwa; duże ilości dają kruche, lekko ziarniste ciasto.",
    "cookingEffects.summary": "Sama ścina się niewiele: jajko ścina się wokół cząstek. Podczas gotowania unosi się silny zapach ryby, a część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Zwarte, twarde przynęty o długotrwałym, wytrawnym morskim wyciekaniu, które narasta, im dłużej przynęta leży w wodzie.",
    "limitations[0]": "Olej rybny utlenia się na powietrzu: przechowuj w chłodzie i szczelnie zamkniętą, a partię o zjełczałym zapachu odrzuć.",
    "limitations[1]": "Partie różnią się świeżością, białkiem i olejem: decydują analiza dostawcy i zapach, a nie nazwa.",
    "limitations[2]": "Wiąże tylko umiarkowanie; mieszanki z dużą ilością mączki rybnej potrzebują jajek, białka mleka lub spoiwa, by się kulkować i trzymać.",
    "comparisons[0].summary": "{{ingredient:sardine_meal}} i {{ingredient:anchovy_meal}} to jej dwa składniki; mieszanka leży pomiędzy nimi i wyrównuje różnice między partiami."
}

PLAIN["sardine_anchovy_meal"] = {
    "whatIsIt": "Mieszana mączka z sardynki i sardeli. Około 65 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Dużo dobrego białka\n• Wytrawny rybny zapach i smak\n• Masa dla ciasta",
    "inTheDough": "Chłonie sporo płynu i wiąże tylko umiarkowanie; ciasto trzymają jaja i spoiwa.",
    "duringCooking": "Sama ścina się niewiele; jajko ścina się wokół niej. W garnku czuć silny zapach ryby.",
    "finishedBait": "Twarde przynęty, z których długo wycieka rybny smak.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie: zjełczała mączka psuje przynęty\n• Jakość bywa różna: sprawdź zapach i dane dostawcy\n• Potrzebuje jaj lub spoiw, by się trzymała",
    "comparedWith[0].text": "Leży pomiędzy mączką z sardynki a mączką z sardeli."
}

TECHNICAL["crayfish_meal"] = {
    "identity.shortDefinition": "Suszone, mielone raki razem z pancerzem; atraktor skorupiakowy z naturalnymi karotenoidami. Około 40 procent białka, 6 procent tłuszczu i 12 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (40 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} ma nieco więcej białka i mniej pancerzy; mączka z raków jest grubsza i bogatsza w popiół."
}

PLAIN["crayfish_meal"] = {
    "whatIsIt": "Suszone, mielone raki razem z pancerzem. Około 40 procent białka, z dużą ilością pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Mączka z krewetek ma nieco więcej białka i mniej pancerzy."
}

TECHNICAL["soluble_marine_protein"] = {
    "identity.shortDefinition": "Rozpuszczalna w wodzie frakcja białka rybnego, która szybko się rozpuszcza i wycieka, nawet w zimnej wodzie. Około 78 procent białka i 3 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny rybny smak, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} działa tak samo; oba to rozpuszczalne białka rybne, a różnią je wielkość peptydów i zawartość białka podane przez dostawcę."
}

PLAIN["soluble_marine_protein"] = {
    "whatIsIt": "Rozpuszczalna w wodzie część białka ryb, wysuszona. Około 78 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny rybny smak w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Hydrolizat rybny w proszku działa tak samo."
}

TECHNICAL["marine_peptide_powder"] = {
    "identity.shortDefinition": "Proszek niskocząsteczkowych peptydów rybnych z hydrolizy enzymatycznej. Około 85 procent białka i 2 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny rybny smak, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} jest rozłożone w mniejszym stopniu; proszek peptydowy ma mniejsze peptydy, szybciej się rozpuszcza i może smakować bardziej gorzko."
}

PLAIN["marine_peptide_powder"] = {
    "whatIsIt": "Małe peptydy rybne z rozkładu enzymatycznego. Około 85 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny rybny smak w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Zhydrolizowane białko rybne jest mniej rozłożone; peptydy szybciej wyciekają, ale mogą smakować gorzko."
}

TECHNICAL["liquid_fish_protein_concentrate"] = {
    "identity.shortDefinition": "Skoncentrowany płynny hydrolizat białka rybnego, około 20 procent białka. Około 20 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny rybny smak, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} jest mniej skoncentrowany, więc dla tego samego efektu trzeba go więcej."
}

PLAIN["liquid_fish_protein_concentrate"] = {
    "whatIsIt": "Skoncentrowany płynny hydrolizat białka rybnego.",
    "whyUseIt": "• Szybki rybny smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat rybny jest słabszy, więc potrzeba go więcej."
}

TECHNICAL["predigested_fish_liquid"] = {
    "identity.shortDefinition": "Płynne białko rybne wstępnie strawione enzymami; szybko wyciekające rozpuszczalne peptydy. Około 14 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny rybny smak, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_predigested_fish}} to bardzo podobny produkt z całych ryb."
}

PLAIN["predigested_fish_liquid"] = {
    "whatIsIt": "Płynne białko rybne wstępnie strawione enzymami.",
    "whyUseIt": "• Szybki rybny smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Płynna wstępnie strawiona ryba to prawie to samo."
}

TECHNICAL["tiger_nut_meal"] = {
    "identity.shortDefinition": "Średnio mielona mączka z orzechów tygrysich; słodka, o otwartej strukturze. Około 24 procent tłuszczu i 8 procent włókna w postaci handlowej; naturalnie słodka.",
    "primaryFunctions[0]": "Dodaje słodkiego, orzechowego smaku, który karpie chętnie biorą.",
    "primaryFunctions[1]": "Chłonie płyny i aromaty.",
    "primaryFunctions[2]": "Dodaje struktury i energii.",
    "mechanisms[0].summary": "Orzechy tygrysie to bulwy bogate w cukry, skrobię, błonnik i olej bardzo podobny do oliwy; cukry rozpuszczają się i wyciekają, gdy cząstki chłoną wodę.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki, prosto do mieszanki: cząstki miękną w cieście i podczas gotowania.",
    "doughEffects.summary": "Grube i otwarte; cząstki wolno chłoną płyn, więc zanim dodasz więcej, odstaw ciasto.",
    "cookingEffects.summary": "Cząstki miękną podczas gotowania; słodki smak jest wyczuwalny.",
    "finishedBaitEffects.summary": "Słodkie, lekko chrupkie przynęty o cukrowym wyciekaniu.",
    "limitations[0]": "Cząstki chłoną płyn jeszcze po wymieszaniu: oceniaj ciasto dopiero, gdy odstoi.",
    "limitations[1]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[2]": "Olej z czasem jełczeje.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} jest drobniejsza i gładsza."
}

PLAIN["tiger_nut_meal"] = {
    "whatIsIt": "Średnio mielona mączka z orzechów tygrysich.",
    "whyUseIt": "• Słodki, orzechowy smak, który karpie uwielbiają\n• Chłonie płyny i aromaty\n• Struktura i energia",
    "inTheDough": "Grube i otwarte; zanim dodasz płynu, odstaw ciasto.",
    "duringCooking": "Mięknie podczas gotowania; słodycz jest wyczuwalna.",
    "finishedBait": "Słodkie przynęty o cukrowym wyciekaniu.",
    "watchOut": "• Odstaw ciasto, zanim dolejesz płynu\n• Potrzebuje jajek lub spoiw\n• Używaj świeżej",
    "comparedWith[0].text": "Mąka jest drobniejsza."
}

TECHNICAL["birdfood_egg_biscuit"] = {
    "identity.shortDefinition": "Biszkopt jajeczny dla kanarków i ptaków owadożernych; żółty, słodki i bardzo dobrze strawny. Około 18 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:egg_biscuit}} to ten sam rodzaj pokruszonego sucharu z nieco mniejszą ilością białka."
}

PLAIN["birdfood_egg_biscuit"] = {
    "whatIsIt": "Żółty biszkopt jajeczny dla kanarków i ptaków owadożernych. Około 18 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Biszkopt jajeczny zwykły to ten sam rodzaj z nieco mniejszą ilością białka."
}

TECHNICAL["egg_biscuit"] = {
    "identity.shortDefinition": "Pokruszony suchar jajeczny; słodki, żółty pokarm kondycyjny dla ptaków. Około 14 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} to ten sam rodzaj z nieco większą ilością białka."
}

PLAIN["egg_biscuit"] = {
    "whatIsIt": "Pokruszony słodki suchar jajeczny. Około 14 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Biszkopt jajeczny dla ptaków to ten sam rodzaj, nieco bogatszy."
}

TECHNICAL["yellow_biscuit_meal"] = {
    "identity.shortDefinition": "Słodka żółta kruszonka biszkoptowa w stylu biszkoptu jajecznego. Około 12 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:red_biscuit_meal}} to czerwona wersja barwiona papryką."
}

PLAIN["yellow_biscuit_meal"] = {
    "whatIsIt": "Słodka żółta kruszonka biszkoptowa. Około 12 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Czerwona kruszonka to czerwona wersja."
}

TECHNICAL["red_biscuit_meal"] = {
    "identity.shortDefinition": "Słodka czerwona kruszonka biszkoptowa z papryką. Około 12 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Barwi przynęty na czerwono i dodaje pikantno-słodkiej nuty.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają. Papryka lub kapsaicyna dają czerwony kolor i ostrość.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym, pikantnym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:yellow_biscuit_meal}} to zwykła żółta wersja."
}

PLAIN["red_biscuit_meal"] = {
    "whatIsIt": "Słodka czerwona kruszonka biszkoptowa z papryką. Około 12 procent białka.",
    "whyUseIt": "• Czerwony kolor i pikantna słodycz\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają, o czerwonym, pikantnym wyciekaniu.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Żółta kruszonka to zwykła wersja."
}

TECHNICAL["eggfood_birdfood_fine"] = {
    "identity.shortDefinition": "Drobny, wilgotny pokarm jajeczny dla ptaków klatkowych: miód, jajo i suchar. Około 17 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_coarse}} to kruchy, grubszy gatunek, który daje bardziej otwartą przynętę."
}

PLAIN["eggfood_birdfood_fine"] = {
    "whatIsIt": "Drobny, wilgotny pokarm jajeczny dla ptaków klatkowych. Około 17 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Gruby gatunek jest bardziej otwarty."
}

TECHNICAL["eggfood_birdfood_coarse"] = {
    "identity.shortDefinition": "Gruby, kruchy pokarm jajeczny dla ptaków klatkowych: miód, jajo i suchar. Około 16 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_fine}} jest drobniejszy i gładziej się kula."
}

PLAIN["eggfood_birdfood_coarse"] = {
    "whatIsIt": "Gruby, kruchy pokarm jajeczny dla ptaków klatkowych. Około 16 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Drobny gatunek gładziej się kula."
}

TECHNICAL["birdfood_mixes"] = {
    "identity.shortDefinition": "Ogólna miękka mieszanka pokarmu dla ptaków z sucharów, nasion i miodu; skład różni się między produktami. Około 15 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:coarse_birdfood}} ma większe kawałki nasion i sucharów."
}

PLAIN["birdfood_mixes"] = {
    "whatIsIt": "Ogólna miękka mieszanka pokarmu dla ptaków. Około 15 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Gruby pokarm dla ptaków ma większe kawałki."
}

TECHNICAL["coarse_birdfood"] = {
    "identity.shortDefinition": "Gruby miękki pokarm dla ptaków z kawałkami nasion i sucharów; skład różni się między produktami. Około 15 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} jest drobniejsza i łatwiej się kula."
}

PLAIN["coarse_birdfood"] = {
    "whatIsIt": "Gruby miękki pokarm dla ptaków z kawałkami nasion i sucharów. Około 15 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Ogólna mieszanka jest drobniejsza."
}

TECHNICAL["haiths_ready_mix"] = {
    "identity.shortDefinition": "Haiths Ready Mix: markowa mieszanka miękkiego pokarmu dla ptaków z sucharów, mączek z nasion i przypraw. Około 18 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodyczy, koloru i miękkiej, strawnej bazy.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} to ogólny rodzaj; ten produkt ma stałą recepturę jednego producenta."
}

PLAIN["haiths_ready_mix"] = {
    "whatIsIt": "Markowa gotowa mieszanka miękkiego pokarmu dla ptaków. Około 18 procent białka.",
    "whyUseIt": "• Słodycz, kolor i miękka baza\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Ogólna mieszanka pokarmu dla ptaków to ten sam rodzaj."
}

TECHNICAL["birdfood_red"] = {
    "identity.shortDefinition": "Czerwony sucharowy pokarm dla ptaków z papryką; pikantno-słodki i barwny. Około 16 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Barwi przynęty na czerwono i dodaje pikantno-słodkiej nuty.",
    "primaryFunctions[1]": "Łatwo się rozpada i pomaga przynęcie uwalniać składniki.",
    "primaryFunctions[2]": "Dobrze niesie aromaty i oleje.",
    "mechanisms[0].summary": "Pieczone sucharki i herbatniki z jajkiem, miodem lub cukrem, mączkami z nasion i witaminami: wstępnie ugotowana skrobia, która od razu chłonie płyn, z rozpuszczalnymi cukrami, które wyciekają. Papryka lub kapsaicyna dają czerwony kolor i ostrość.",
    "mechanisms[1].summary": "Skrobia została skleikowana podczas pieczenia, więc pokarm pęcznieje w cieście, nie budując podczas gotowania dużo dodatkowego ścięcia.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich, obok semoliny lub mąki dla struktury i białek mleka lub morskich dla wartości odżywczej.",
    "doughEffects.summary": "Szybko pije płyn i daje miękkie, łatwe do kulania ciasto; słabo wiąże.",
    "cookingEffects.summary": "Daje niewiele ścięcia; przynęta twardnieje głównie dzięki jajku.",
    "finishedBaitEffects.summary": "Miękkie do średnio twardych przynęty, które łatwo się rozpadają, o słodkim, chlebowym, pikantnym wyciekaniu.",
    "limitations[0]": "Skład różni się między produktami: decyduje etykieta.",
    "limitations[1]": "Duży udział daje miękkie przynęty, które szybko się rozpadają.",
    "limitations[2]": "Cukry i tłuszcze się starzeją; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "{{ingredient:robin_red}} to najbardziej znany markowy czerwony pokarm dla ptaków, bardziej pikantny i bogatszy w paprykę."
}

PLAIN["birdfood_red"] = {
    "whatIsIt": "Czerwony sucharowy pokarm dla ptaków z papryką. Około 16 procent białka.",
    "whyUseIt": "• Czerwony kolor i pikantna słodycz\n• Pomaga przynęcie się rozpadać\n• Niesie aromaty i oleje",
    "inTheDough": "Szybko pije płyn; ciasto jest miękkie i łatwo się kula.",
    "duringCooking": "Daje niewiele ścięcia; pracę wykonuje jajko.",
    "finishedBait": "Miększe przynęty, które łatwo się rozpadają, o czerwonym, pikantnym wyciekaniu.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Robin Red jest bardziej pikantny."
}

TECHNICAL["liquid_liver_extract"] = {
    "identity.shortDefinition": "Skoncentrowany wodny ekstrakt z wątroby. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje pełny, wytrawny, krwisty smak, który silnie wycieka.",
    "primaryFunctions[1]": "Wzmacnia przynęty wytrawne, mięsne i rybne.",
    "primaryFunctions[2]": "Barwi przynęty na ciemny czerwonobrązowy kolor.",
    "mechanisms[0].summary": "Ekstrakcja wodą wynosi rozpuszczalne składniki wątroby: wolne aminokwasy, nukleotydy, peptydy i barwniki hemowe.",
    "mechanisms[1].summary": "Nukleotydy, takie jak monofosforan inozyny, oraz wolne aminokwasy to dla ryb silne bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dla silniejszego wyciekania dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "limitations[0]": "Po otwarciu szybko się psuje: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny: przedawkowany dominuje w przynęcie.",
    "limitations[2]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:liver_extract_liquid}} jest gęstszy i bardziej skoncentrowany."
}

PLAIN["liquid_liver_extract"] = {
    "whatIsIt": "Skoncentrowany wodny ekstrakt z wątroby.",
    "whyUseIt": "• Pełny, wytrawny, krwisty smak\n• Wzmacnia przynęty mięsne i rybne\n• Ciemny czerwonobrązowy kolor",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Mocny: nie przesadzaj\n• Produkty się różnią",
    "comparedWith[0].text": "Koncentrat ekstraktu z wątroby jest gęstszy."
}

TECHNICAL["liver_extract_liquid"] = {
    "identity.shortDefinition": "Gęsty koncentrat ekstraktu z wątroby do past i zalew. Około 15 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje pełny, wytrawny, krwisty smak, który silnie wycieka.",
    "primaryFunctions[1]": "Wzmacnia przynęty wytrawne, mięsne i rybne.",
    "primaryFunctions[2]": "Barwi przynęty na ciemny czerwonobrązowy kolor.",
    "mechanisms[0].summary": "Ekstrakcja wodą wynosi rozpuszczalne składniki wątroby: wolne aminokwasy, nukleotydy, peptydy i barwniki hemowe.",
    "mechanisms[1].summary": "Nukleotydy, takie jak monofosforan inozyny, oraz wolne aminokwasy to dla ryb silne bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dla silniejszego wyciekania dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "limitations[0]": "Po otwarciu szybko się psuje: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny: przedawkowany dominuje w przynęcie.",
    "limitations[2]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} jest rzadszy i nieco słabszy."
}

PLAIN["liver_extract_liquid"] = {
    "whatIsIt": "Gęsty koncentrat ekstraktu z wątroby.",
    "whyUseIt": "• Pełny, wytrawny, krwisty smak\n• Wzmacnia przynęty mięsne i rybne\n• Ciemny czerwonobrązowy kolor",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Mocny: nie przesadzaj\n• Produkty się różnią",
    "comparedWith[0].text": "Płynny ekstrakt z wątroby jest rzadszy."
}

TECHNICAL["tuna_liver_extract_liquid"] = {
    "identity.shortDefinition": "Płynny ekstrakt z wątroby tuńczyka; pełny, wytrawny atraktor morski. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje pełny, wytrawny, krwisty smak, który silnie wycieka.",
    "primaryFunctions[1]": "Wzmacnia przynęty wytrawne, mięsne i rybne.",
    "primaryFunctions[2]": "Barwi przynęty na ciemny czerwonobrązowy kolor.",
    "mechanisms[0].summary": "Ekstrakcja wodą wynosi rozpuszczalne składniki wątroby: wolne aminokwasy, nukleotydy, peptydy i barwniki hemowe.",
    "mechanisms[1].summary": "Nukleotydy, takie jak monofosforan inozyny, oraz wolne aminokwasy to dla ryb silne bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dla silniejszego wyciekania dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "limitations[0]": "Po otwarciu szybko się psuje: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny: przedawkowany dominuje w przynęcie.",
    "limitations[2]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:beef_liver_extract}} jest mięsny, a nie morski."
}

PLAIN["tuna_liver_extract_liquid"] = {
    "whatIsIt": "Płynny ekstrakt z wątroby tuńczyka.",
    "whyUseIt": "• Pełny, wytrawny, krwisty smak\n• Wzmacnia przynęty mięsne i rybne\n• Ciemny czerwonobrązowy kolor",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Mocny: nie przesadzaj\n• Produkty się różnią",
    "comparedWith[0].text": "Ekstrakt z wątroby wołowej jest mięsny, nie morski."
}

TECHNICAL["beef_liver_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z wątroby wołowej; wytrawny, rozpuszczalny i krwistoczerwony. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje pełny, wytrawny, krwisty smak, który silnie wycieka.",
    "primaryFunctions[1]": "Wzmacnia przynęty wytrawne, mięsne i rybne.",
    "primaryFunctions[2]": "Barwi przynęty na ciemny czerwonobrązowy kolor.",
    "mechanisms[0].summary": "Ekstrakcja wodą wynosi rozpuszczalne składniki wątroby: wolne aminokwasy, nukleotydy, peptydy i barwniki hemowe.",
    "mechanisms[1].summary": "Nukleotydy, takie jak monofosforan inozyny, oraz wolne aminokwasy to dla ryb silne bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dla silniejszego wyciekania dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "limitations[0]": "Po otwarciu szybko się psuje: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny: przedawkowany dominuje w przynęcie.",
    "limitations[2]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:tuna_liver_extract_liquid}} niesie morską nutę i trochę oleju."
}

PLAIN["beef_liver_extract"] = {
    "whatIsIt": "Płynny ekstrakt z wątroby wołowej.",
    "whyUseIt": "• Pełny, wytrawny, krwisty smak\n• Wzmacnia przynęty mięsne i rybne\n• Ciemny czerwonobrązowy kolor",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Mocny: nie przesadzaj\n• Produkty się różnią",
    "comparedWith[0].text": "Ekstrakt z wątroby tuńczyka jest morski."
}

TECHNICAL["prawn_meal"] = {
    "identity.shortDefinition": "Suszone, mielone krewetki razem z pancerzem; słodki smak skorupiaków. Około 48 procent białka, 6 procent tłuszczu i 8 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (48 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} jest drobniej zmielony, z mniejszą ilością pancerzy i większą białka; mączka z krewetek królewskich jest grubsza i tańsza."
}

PLAIN["prawn_meal"] = {
    "whatIsIt": "Suszone, mielone krewetki razem z pancerzem. Około 48 procent białka, z dużą ilością pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Krewetki w proszku są drobniejsze i mają więcej białka; ta mączka jest grubsza."
}

TECHNICAL["shrimp_meal"] = {
    "identity.shortDefinition": "Suszone, mielone głowy i pancerze krewetek; atraktor skorupiakowy o naturalnym kolorze. Około 45 procent białka, 5 procent tłuszczu i 9 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (45 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} powstaje z całych krewetek drobno zmielonych i ma więcej białka i mniej pancerzy niż mączka z głów i pancerzy."
}

PLAIN["shrimp_meal"] = {
    "whatIsIt": "Suszone, mielone głowy i pancerze krewetek. Około 45 procent białka, z dużą ilością pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Krewetki w proszku mają więcej mięsa i mniej pancerzy i gładziej się mieszają."
}

TECHNICAL["shrimp_powder"] = {
    "identity.shortDefinition": "Drobno zmielone suszone całe krewetki, z mniejszą ilością pancerzy niż mączka z krewetek. Około 55 procent białka, 5 procent tłuszczu i 6 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (55 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} z głów i pancerzy jest grubsza, z większą ilością pancerzy i tańsza; proszek gładziej miesza się z pastami i ciastem na przynęty haczykowe."
}

PLAIN["shrimp_powder"] = {
    "whatIsIt": "Drobno zmielone suszone krewetki z mniejszą ilością pancerzy niż mączka z krewetek. Około 55 procent białka, z odrobiną pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Mączka z krewetek jest grubsza i tańsza; proszek gładziej się miesza."
}

TECHNICAL["river_crab_meal"] = {
    "identity.shortDefinition": "Mączka z krabów słodkowodnych razem z pancerzem; białko skorupiaków i minerały z pancerzy. Około 35 procent białka, 4 procent tłuszczu i 12 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (35 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:crab_meal}} z krabów morskich jest bardzo podobna i ma nieco więcej pancerzy; obie to mączki strukturalne i smakowe na mały udział."
}

PLAIN["river_crab_meal"] = {
    "whatIsIt": "Mączka z krabów słodkowodnych, z pancerzem. Około 35 procent białka, z dużą ilością pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Mączka z krabów morskich jest bardzo podobna i ma nieco więcej pancerzy."
}

TECHNICAL["crab_meal"] = {
    "identity.shortDefinition": "Suszone, mielone kraby z pancerzem; bogate w chitynę i wapń, o grubej strukturze. Około 32 procent białka, 3 procent tłuszczu i 14 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (32 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} niesie więcej białka i mniej pancerzy; mączka z krabów jest najgrubsza i najbogatsza w popiół spośród mączek ze skorupiaków."
}

PLAIN["crab_meal"] = {
    "whatIsIt": "Suszone, mielone kraby z pancerzem: grube i bogate w chitynę i wapń. Około 32 procent białka, z dużą ilością pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Mączka z krewetek ma więcej białka; krabowa ma najwięcej pancerzy."
}

TECHNICAL["enzyme_protein_ppd"] = {
    "identity.shortDefinition": "Markowy proszek białka morskiego wstępnie strawiony enzymami (PPD), do szybkiego uwalniania aminokwasów. Około 75 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Wstępne trawienie enzymatyczne zostawia dużą część białka w postaci rozpuszczalnych peptydów i wolnych aminokwasów; jak dużą, podaje karta danych producenta.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto wyraźnie miększym i bardziej lepkim niż ta sama ilość mączki rybnej; słabo wiąże.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} to porównywalne markowe, wstępnie strawione białko rybne z nieco większą ilością białka; obu używa się tak samo."
}

PLAIN["enzyme_protein_ppd"] = {
    "whatIsIt": "Markowy proszek białka morskiego wstępnie strawiony enzymami (PPD). Około 75 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto miększym i bardziej lepkim niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "CPSP 90 to porównywalny produkt."
}

TECHNICAL["pdfm_100_fish_protein"] = {
    "identity.shortDefinition": "Markowe, wstępnie strawione białko z mączki rybnej (PDFM 100); rozpuszczalne, szybko wyciekające białko morskie. Około 80 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Wstępne trawienie enzymatyczne zostawia dużą część białka w postaci rozpuszczalnych peptydów i wolnych aminokwasów; jak dużą, podaje karta danych producenta.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto wyraźnie miększym i bardziej lepkim niż ta sama ilość mączki rybnej; słabo wiąże.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} to ogólny produkt tego samego rodzaju."
}

PLAIN["pdfm_100_fish_protein"] = {
    "whatIsIt": "Markowe, wstępnie strawione białko z mączki rybnej (PDFM 100). Około 80 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto miększym i bardziej lepkim niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Ogólna wstępnie strawiona mączka rybna działa tak samo."
}

TECHNICAL["fish_solubles_powder"] = {
    "identity.shortDefinition": "Suszone zagęszczone rozpuszczalne frakcje ryb (fish solubles): rozpuszczalne peptydy, aminy i wolne aminokwasy. Około 65 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny rybny smak, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Solubles to faza wodna wyciśnięta z gotowanych ryb przy produkcji mączki, zagęszczona i wysuszona: peptydy, wolne aminokwasy, aminy i nukleotydy, które od razu się rozpuszczają i szybko opuszczają przynętę.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_liquid}} to ten sam materiał przed suszeniem, liczony jako część składników mokrych."
}

PLAIN["fish_solubles_powder"] = {
    "whatIsIt": "Suszone zagęszczone fish solubles. Około 65 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny rybny smak w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Płynne fish solubles to to samo, niesuszone."
}

TECHNICAL["fermented_fish_powder"] = {
    "identity.shortDefinition": "Suszona fermentowana ryba z częściowo wstępnie strawionym białkiem i bardzo silnym aromatem. Około 60 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Fermentacja rozkłada część białka na wolne aminokwasy i tworzy silnie pachnące aminy i kwasy.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto nieco miększym niż ta sama ilość mączki rybnej; słabo wiąże.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:fermented_fishmeal}} to łagodniejsza mączka fermentowana; proszek mocniej pachnie i lepiej się rozpuszcza."
}

PLAIN["fermented_fish_powder"] = {
    "whatIsIt": "Suszona fermentowana ryba o bardzo silnym aromacie. Około 60 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto nieco miększym niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Fermentowana mączka rybna jest łagodniejsza."
}

TECHNICAL["gammarus_powder"] = {
    "identity.shortDefinition": "Suszone, mielone kiełże (gammarus), naturalny pokarm karpia. Około 45 procent białka, 6 procent tłuszczu i 8 procent włókna, głównie chityny, w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje naturalnego smaku i zapachu skorupiaków, które karpie znają ze swojego pokarmu.",
    "primaryFunctions[1]": "Nadaje przynętom grubszą, bardziej chrupiącą strukturę i naturalny czerwonobrązowy kolor.",
    "primaryFunctions[2]": "Wnosi umiarkowaną ilość białka (45 procent).",
    "mechanisms[0].summary": "Pancerz to chityna związana z węglanem wapnia, więc duża część mączki to popiół i włókno, a nie białko; część mięsna niesie białko i karotenoidowy kolor.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak glicyna, alanina i tauryna, razem z betainą i nukleotydami powoli rozpuszczają się z cząstek mięsa i pancerza.",
    "mechanisms[2].summary": "Kiełże to naturalny pokarm karpi i leszczy, więc ich smak jest znanym sygnałem pokarmowym.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki w mixach skorupiakowych i rybnych albo w pastach i stick mixach, gdzie jej struktura jest mile widziana.",
    "doughEffects.summary": "Cząstki pancerza chłoną mało płynu i nie wiążą, więc ciasto jest grube i kruche; drobne gatunki kulają się łatwiej niż grube.",
    "cookingEffects.summary": "Pancerz nie zmienia się podczas gotowania; kolor lekko ciemnieje, a zapach skorupiaków się wzmacnia.",
    "finishedBaitEffects.summary": "Chrupiące, nakrapiane przynęty o naturalnym skorupiakowym wyciekaniu; pancerz sprawia, że drobnica trudniej je rozbija i wolniej się trawią.",
    "limitations[0]": "Dużo popiołu i chityny obniża ilość strawnego białka; niech będzie małym udziałem mieszanki.",
    "limitations[1]": "Grube cząstki mogą utrudniać kulanie i rozrywać skórkę.",
    "limitations[2]": "Jakość zależy od udziału pancerzy i świeżości połowu.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} pochodzi z krewetek morskich; gammarus to pokarm słodkowodny, który ryby znają z własnej wody."
}

PLAIN["gammarus_powder"] = {
    "whatIsIt": "Suszone, mielone kiełże (gammarus), naturalny pokarm karpia. Około 45 procent białka, z dużą ilością pancerzy.",
    "whyUseIt": "• Naturalny smak i zapach skorupiaków\n• Chrupiąca struktura i naturalny kolor\n• Trochę białka",
    "inTheDough": "Chłonie mało płynu i nie wiąże, więc ciasto jest grube. Drobne gatunki lepiej się kulają.",
    "duringCooking": "Pancerz się nie zmienia; kolor ciemnieje, a zapach się wzmacnia.",
    "finishedBait": "Chrupiące, nakrapiane przynęty, z których wycieka smak skorupiaków.",
    "watchOut": "• Dużo pancerzy: niech to będzie mały udział\n• Grube kawałki mogą rozrywać przynętę\n• Jakość zależy od ilości pancerzy",
    "comparedWith[0].text": "Mączka z krewetek jest morska; gammarus to pokarm, który ryby znajdują we własnej wodzie."
}

TECHNICAL["shrimp_hydrolysate"] = {
    "identity.shortDefinition": "Płynny hydrolizat białka krewetek do zalew, dipów i past. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak krewetek, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} to postać suszona do suchej mieszanki."
}

PLAIN["shrimp_hydrolysate"] = {
    "whatIsIt": "Płynny hydrolizat z krewetek.",
    "whyUseIt": "• Szybki smak krewetek w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Wersję w proszku dodaje się do suchej mieszanki."
}

TECHNICAL["fish_solubles_liquid"] = {
    "identity.shortDefinition": "Zagęszczone fish solubles o około 50 procentach suchej masy; gęste, ostre w zapachu i bardzo dobrze rozpuszczalne. Około 30 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny rybny smak, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Faza wodna wyciśnięta z gotowanych ryb przy produkcji mączki, zagęszczona; zawiera peptydy, wolne aminokwasy, aminy i nukleotydy.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} to ten sam materiał wysuszony, dozowany z suchą mieszanką."
}

PLAIN["fish_solubles_liquid"] = {
    "whatIsIt": "Zagęszczone fish solubles: gęste, ostre w zapachu i bardzo dobrze rozpuszczalne.",
    "whyUseIt": "• Szybki rybny smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Fish solubles w proszku to to samo, wysuszone."
}

TECHNICAL["liquid_predigested_fish"] = {
    "identity.shortDefinition": "Wstępnie strawione całe ryby w postaci płynnej; szybko wyciekające peptydy. Około 14 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny rybny smak, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:predigested_fish_liquid}} to bardzo podobny produkt; o sile decyduje etykieta."
}

PLAIN["liquid_predigested_fish"] = {
    "whatIsIt": "Całe ryby wstępnie strawione do postaci płynnej.",
    "whyUseIt": "• Szybki rybny smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Płynne, wstępnie strawione białko rybne to prawie to samo."
}

TECHNICAL["caseinate_blend"] = {
    "identity.shortDefinition": "Mieszanka kazeinianu sodu i wapnia, równoważąca rozpuszczalność i ścinanie. Około 88 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Mocno wiąże ciasto i utwardza skórkę gotowanych przynęt.",
    "primaryFunctions[1]": "Emulguje oleje i płynne atraktory w cieście.",
    "primaryFunctions[2]": "Dodaje rozpuszczalnego białka mleka, z którego wycieka kremowa nuta.",
    "mechanisms[0].summary": "Zobojętnienie kazeiny sodem i wapniem czyni ją rozpuszczalną w wodzie; rozpuszczona w jajach tworzy kleistą, lepką fazę, która skleja cząstki i twardo się ścina po podgrzaniu razem z jajem.",
    "mechanisms[1].summary": "Białka kazeinianu osadzają się na granicy oleju i wody i trzymają kropelki oleju z dala od siebie, więc oleje rozprowadzają się równomiernie, zamiast wypływać.",
    "practicalUses.summary": "3 do 20 procent suchej mieszanki jako spoiwo i emulgator w mieszankach mlecznych i rybnych.",
    "doughEffects.summary": "Szybko się rozpuszcza i czyni ciasto kleistym i sprężystym; niewiele wystarcza na długo, a za dużo daje klejące ciasto, które trudno kulać.",
    "cookingEffects.summary": "Ścina się twardo razem z jajem i daje gładką, mocną skórkę.",
    "finishedBaitEffects.summary": "Twarde przynęty z gładką skórką, które równomiernie uwalniają kremową, mleczną nutę.",
    "limitations[0]": "Za dużo czyni ciasto klejącym, a przynęty gumowatymi.",
    "limitations[1]": "Dodany do płynu za jednym razem tworzy grudki; najpierw wymieszaj go z suchymi proszkami.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} sam jest bardziej kleisty i lepiej rozpuszczalny; mieszanka ścina się nieco twardziej."
}

PLAIN["caseinate_blend"] = {
    "whatIsIt": "Mieszanka kazeinianu sodu i wapnia. Około 88 procent białka.",
    "whyUseIt": "• Mocno wiąże ciasto\n• Wprowadza oleje do ciasta\n• Daje kremowe, mleczne wyciekanie",
    "inTheDough": "Szybko się rozpuszcza i czyni ciasto kleistym i rozciągliwym. Niewiele wystarcza na długo.",
    "duringCooking": "Ścina się twardo razem z jajem i daje gładką, mocną skórkę.",
    "finishedBait": "Twarde przynęty z gładką skórką i równomiernym kremowym wyciekaniem.",
    "watchOut": "• Za dużo daje klejące ciasto\n• Najpierw wymieszaj z suchymi proszkami, by uniknąć grudek",
    "comparedWith[0].text": "Sam kazeinian sodu bardziej klei."
}

TECHNICAL["goat_milk_powder"] = {
    "identity.shortDefinition": "Suszone rozpyłowo pełne mleko kozie o charakterystycznej, lekko kwaskowej nucie mlecznej. Około 25 procent białka i 26 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje kremowego, słodkiego od laktozy smaku, który dobrze wycieka.",
    "primaryFunctions[1]": "Wnosi tłuszcz mleczny, który zmiękcza przynętę i niesie aromaty śmietankowe.",
    "primaryFunctions[2]": "Podczas gotowania lekko się rumieni i karmelizuje, dając nutę gotowanego mleka.",
    "mechanisms[0].summary": "Głównie laktoza z 25 procentami białka mleka i 26 procentami tłuszczu mlecznego; laktoza i białka serwatkowe rozpuszczają się i wyciekają.",
    "mechanisms[1].summary": "Laktoza reaguje przy ogrzewaniu z białkiem mleka i daje brązowy kolor oraz nuty karmelu.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w przynętach słodkich, kremowych i owocowych.",
    "doughEffects.summary": "Częściowo się rozpuszcza i czyni ciasto miększym i gładszym; wiąże co najwyżej umiarkowanie.",
    "cookingEffects.summary": "Lekko się rumieni i zmiękcza ścięcie; długie gotowanie przyciemnia przynętę.",
    "finishedBaitEffects.summary": "Miększe przynęty o słodkim, kremowym wyciekaniu. Tłuszcz daje gładką, bogatą konsystencję.",
    "limitations[0]": "Laktoza przyciąga wilgoć, a tłuszcz z czasem się starzeje: przechowuj szczelnie zamknięte i używaj świeżego.",
    "limitations[1]": "Duży udział zmiękcza przynętę i skraca jej trwałość w wodzie.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} z mleka krowiego jest łagodniejsze; mleko kozie przy tej samej zawartości tłuszczu daje bardziej kwaskową nutę."
}

PLAIN["goat_milk_powder"] = {
    "whatIsIt": "Suszone rozpyłowo pełne mleko kozie z kwaskową nutą. Około 25 procent białka i 26 procent tłuszczu.",
    "whyUseIt": "• Kremowy, słodki smak, który dobrze wycieka\n• Tłuszcz mleczny dla bogatej konsystencji\n• Nuta gotowanego mleka",
    "inTheDough": "Czyni ciasto miększym i gładszym.",
    "duringCooking": "Lekko się rumieni i zmiękcza ścięcie.",
    "finishedBait": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "watchOut": "• Przechowuj zamknięte i świeże\n• Za dużo daje miękkie przynęty",
    "comparedWith[0].text": "Mleko krowie w proszku jest łagodniejsze."
}

TECHNICAL["sweet_whey_powder"] = {
    "identity.shortDefinition": "Suszona serwatka słodka z produkcji serów: głównie laktoza, z 12 procentami białka. Około 12 procent białka i 1 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje kremowego, słodkiego od laktozy smaku, który dobrze wycieka.",
    "primaryFunctions[1]": "Dodaje rozpuszczalnej suchej masy mleka przy niewielkiej ilości tłuszczu.",
    "primaryFunctions[2]": "Podczas gotowania lekko się rumieni i karmelizuje, dając nutę gotowanego mleka.",
    "mechanisms[0].summary": "Głównie laktoza z 12 procentami białka mleka i 1 procentami tłuszczu mlecznego; laktoza i białka serwatkowe rozpuszczają się i wyciekają.",
    "mechanisms[1].summary": "Laktoza reaguje przy ogrzewaniu z białkiem mleka i daje brązowy kolor oraz nuty karmelu.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w przynętach słodkich, kremowych i owocowych.",
    "doughEffects.summary": "Częściowo się rozpuszcza i czyni ciasto miększym i gładszym; wiąże co najwyżej umiarkowanie.",
    "cookingEffects.summary": "Lekko się rumieni i zmiękcza ścięcie; długie gotowanie przyciemnia przynętę.",
    "finishedBaitEffects.summary": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "limitations[0]": "Laktoza przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[1]": "Duży udział zmiękcza przynętę i skraca jej trwałość w wodzie.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} to białko zagęszczone z serwatki; serwatka słodka w proszku to głównie cukier i raczej słodzi, niż wiąże."
}

PLAIN["sweet_whey_powder"] = {
    "whatIsIt": "Suszona serwatka słodka z produkcji serów; głównie laktoza. Około 12 procent białka i 1 procent tłuszczu.",
    "whyUseIt": "• Kremowy, słodki smak, który dobrze wycieka\n• Sucha masa mleka przy małej ilości tłuszczu\n• Nuta gotowanego mleka",
    "inTheDough": "Czyni ciasto miększym i gładszym.",
    "duringCooking": "Lekko się rumieni i zmiękcza ścięcie.",
    "finishedBait": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "watchOut": "• Przechowuj szczelnie: przyciąga wilgoć\n• Za dużo daje miękkie przynęty",
    "comparedWith[0].text": "Białko serwatkowe to głównie białko; to głównie cukier."
}

TECHNICAL["dairy_creamer"] = {
    "identity.shortDefinition": "Suszona rozpyłowo mieszanka śmietanki i syropu glukozowego; bogata w tłuszcz i kremowa. Około 5 procent białka i 30 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje kremowego, słodkiego od laktozy smaku, który dobrze wycieka.",
    "primaryFunctions[1]": "Wnosi tłuszcz mleczny, który zmiękcza przynętę i niesie aromaty śmietankowe.",
    "primaryFunctions[2]": "Podczas gotowania lekko się rumieni i karmelizuje, dając nutę gotowanego mleka.",
    "mechanisms[0].summary": "Głównie laktoza z 5 procentami białka mleka i 30 procentami tłuszczu mlecznego; laktoza i białka serwatkowe rozpuszczają się i wyciekają.",
    "mechanisms[1].summary": "Laktoza reaguje przy ogrzewaniu z białkiem mleka i daje brązowy kolor oraz nuty karmelu.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w przynętach słodkich, kremowych i owocowych.",
    "doughEffects.summary": "Częściowo się rozpuszcza i czyni ciasto miększym i gładszym; wiąże co najwyżej umiarkowanie.",
    "cookingEffects.summary": "Lekko się rumieni i zmiękcza ścięcie; długie gotowanie przyciemnia przynętę.",
    "finishedBaitEffects.summary": "Miększe przynęty o słodkim, kremowym wyciekaniu. Tłuszcz daje gładką, bogatą konsystencję.",
    "limitations[0]": "Laktoza przyciąga wilgoć, a tłuszcz z czasem się starzeje: przechowuj szczelnie zamknięte i używaj świeżego.",
    "limitations[1]": "Duży udział zmiękcza przynętę i skraca jej trwałość w wodzie.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} ma znacznie więcej białka; śmietanka w proszku to głównie tłuszcz i cukier i niesie przede wszystkim aromaty śmietankowe."
}

PLAIN["dairy_creamer"] = {
    "whatIsIt": "Suszona rozpyłowo śmietanka z glukozą; bogata w tłuszcz i kremowa. Około 5 procent białka i 30 procent tłuszczu.",
    "whyUseIt": "• Kremowy, słodki smak, który dobrze wycieka\n• Tłuszcz mleczny dla bogatej konsystencji\n• Nuta gotowanego mleka",
    "inTheDough": "Czyni ciasto miększym i gładszym.",
    "duringCooking": "Lekko się rumieni i zmiękcza ścięcie.",
    "finishedBait": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "watchOut": "• Przechowuj zamknięte i świeże\n• Za dużo daje miękkie przynęty",
    "comparedWith[0].text": "Mleko w proszku ma więcej białka; śmietanka w proszku to głównie tłuszcz i cukier."
}

TECHNICAL["milk_b"] = {
    "identity.shortDefinition": "Milk B: markowy słodki mleczny atraktor w proszku do przynęt kremowych i owocowych. Około 20 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje kremowego, słodkiego od laktozy smaku, który dobrze wycieka.",
    "primaryFunctions[1]": "Wnosi tłuszcz mleczny, który zmiękcza przynętę i niesie aromaty śmietankowe.",
    "primaryFunctions[2]": "Podczas gotowania lekko się rumieni i karmelizuje, dając nutę gotowanego mleka.",
    "mechanisms[0].summary": "Głównie laktoza z 20 procentami białka mleka i 10 procentami tłuszczu mlecznego; laktoza i białka serwatkowe rozpuszczają się i wyciekają.",
    "mechanisms[1].summary": "Laktoza reaguje przy ogrzewaniu z białkiem mleka i daje brązowy kolor oraz nuty karmelu.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w przynętach słodkich, kremowych i owocowych.",
    "doughEffects.summary": "Częściowo się rozpuszcza i czyni ciasto miększym i gładszym; wiąże co najwyżej umiarkowanie.",
    "cookingEffects.summary": "Lekko się rumieni i zmiękcza ścięcie; długie gotowanie przyciemnia przynętę.",
    "finishedBaitEffects.summary": "Miększe przynęty o słodkim, kremowym wyciekaniu. Tłuszcz daje gładką, bogatą konsystencję.",
    "limitations[0]": "Laktoza przyciąga wilgoć, a tłuszcz z czasem się starzeje: przechowuj szczelnie zamknięte i używaj świeżego.",
    "limitations[1]": "Duży udział zmiękcza przynętę i skraca jej trwałość w wodzie.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} to zwykłe mleko w proszku; to słodzona, aromatyzowana mieszanka atraktorów, której recepturę ustala producent."
}

PLAIN["milk_b"] = {
    "whatIsIt": "Markowy słodki mleczny atraktor w proszku. Około 20 procent białka i 10 procent tłuszczu.",
    "whyUseIt": "• Kremowy, słodki smak, który dobrze wycieka\n• Tłuszcz mleczny dla bogatej konsystencji\n• Nuta gotowanego mleka",
    "inTheDough": "Czyni ciasto miększym i gładszym.",
    "duringCooking": "Lekko się rumieni i zmiękcza ścięcie.",
    "finishedBait": "Miększe przynęty o słodkim, kremowym wyciekaniu.",
    "watchOut": "• Przechowuj zamknięte i świeże\n• Za dużo daje miękkie przynęty",
    "comparedWith[0].text": "Mleko w proszku jest zwykłe; to słodzona mieszanka."
}

TECHNICAL["hemp_meal_partially_defatted"] = {
    "identity.shortDefinition": "Częściowo odtłuszczona mączka z nasion konopi; więcej białka i mniej tłuszczu niż całe nasiona. Około 33 procent białka, 9 procent tłuszczu i 26 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje orzechowej, zielonej nuty w tle i białka roślinnego (33 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i orzechowo-zielonym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "comparisons[0].summary": "{{ingredient:hemp_protein}} jest przesiane na znacznie więcej białka i mniej włókna."
}

PLAIN["hemp_meal_partially_defatted"] = {
    "whatIsIt": "Częściowo odtłuszczona mączka z nasion konopi. Około 33 procent białka.",
    "whyUseIt": "• Orzechowa, zielona nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o orzechowo-zielonym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu",
    "comparedWith[0].text": "Białko konopne jest znacznie bogatsze w białko."
}

TECHNICAL["hydrolysed_liver_liquid"] = {
    "identity.shortDefinition": "Enzymatycznie zhydrolizowana wątroba w postaci płynnej; szybko wyciekające wytrawne peptydy. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Daje pełny, wytrawny, krwisty smak, który silnie wycieka.",
    "primaryFunctions[1]": "Wzmacnia przynęty wytrawne, mięsne i rybne.",
    "primaryFunctions[2]": "Barwi przynęty na ciemny czerwonobrązowy kolor.",
    "mechanisms[0].summary": "Enzymy rozkładają białko wątroby na rozpuszczalne peptydy i wolne aminokwasy.",
    "mechanisms[1].summary": "Nukleotydy, takie jak monofosforan inozyny, oraz wolne aminokwasy to dla ryb silne bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dla silniejszego wyciekania dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "limitations[0]": "Po otwarciu szybko się psuje: przechowuj w chłodzie i zamknięty.",
    "limitations[1]": "Mocny: przedawkowany dominuje w przynęcie.",
    "limitations[2]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} to ekstrakt wodny z mniejszą ilością peptydów."
}

PLAIN["hydrolysed_liver_liquid"] = {
    "whatIsIt": "Wątroba rozłożona enzymami, w postaci płynnej.",
    "whyUseIt": "• Pełny, wytrawny, krwisty smak\n• Wzmacnia przynęty mięsne i rybne\n• Ciemny czerwonobrązowy kolor",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Ciemne przynęty o silnym, wytrawnym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i zamknięty\n• Mocny: nie przesadzaj\n• Produkty się różnią",
    "comparedWith[0].text": "Ekstrakt z wątroby ma mniej peptydów."
}

TECHNICAL["soluble_yeast_extract"] = {
    "identity.shortDefinition": "Rozpuszczalny ekstrakt drożdżowy: w pełni rozpuszczalny ekstrakt drożdżowy w proszku, około 62 procent białka.",
    "primaryFunctions[0]": "Daje silne, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnoszą zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Ekstrakt drożdżowy to rozpuszczalne wnętrze komórek drożdży: peptydy, wolne aminokwasy (zwłaszcza glutaminian) i nukleotydy, które rozpuszczają się niemal całkowicie i dają silne, wytrawne wyciekanie.",
    "practicalUses.summary": "1 do 5 procent suchej mieszanki; w postaci handlowej około 62 procent białka i 0,3 procent tłuszczu.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Część przechodzi do wody z gotowania.",
    "finishedBaitEffects.summary": "Silne, wytrawne wyciekanie, najszybsze zaraz po zarzuceniu.",
    "limitations[0]": "Higroskopijny: przechowuj szczelnie zamknięty, inaczej zmieni się w twardą bryłę.",
    "limitations[1]": "Część ich azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Praktycznie ten sam produkt; {{ingredient:soluble_yeast_extract}} figuruje jako w pełni rozpuszczalny."
}

PLAIN["soluble_yeast_extract"] = {
    "whatIsIt": "W pełni rozpuszczalny ekstrakt drożdżowy.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodaje białka i witamin z grupy B\n• Stosuj 1–5 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się; ciasto robi się lepkie.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Silne, wytrawne wyciekanie.",
    "watchOut": "• Trzymaj szczelnie zamknięty: zbryla się\n• Nie cały jego azot to białko",
    "comparedWith[0].text": "Ekstrakt drożdżowy w proszku to prawie to samo."
}

TECHNICAL["yeast_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizat drożdżowy: enzymatycznie zhydrolizowane całe drożdże; rozpuszczalne peptydy i nukleotydy, około 55 procent białka.",
    "primaryFunctions[0]": "Daje silne, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnoszą zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Ekstrakt drożdżowy to rozpuszczalne wnętrze komórek drożdży: peptydy, wolne aminokwasy (zwłaszcza glutaminian) i nukleotydy, które rozpuszczają się niemal całkowicie i dają silne, wytrawne wyciekanie.",
    "practicalUses.summary": "1 do 5 procent suchej mieszanki; w postaci handlowej około 55 procent białka i 1 procent tłuszczu.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Część przechodzi do wody z gotowania.",
    "finishedBaitEffects.summary": "Silne, wytrawne wyciekanie, najszybsze zaraz po zarzuceniu.",
    "limitations[0]": "Higroskopijny: przechowuj szczelnie zamknięty, inaczej zmieni się w twardą bryłę.",
    "limitations[1]": "Część ich azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Drożdże autolizowane rozkładają się własnymi enzymami i zachowują więcej ścianek komórkowych; {{ingredient:yeast_hydrolysate}} lepiej się rozpuszcza."
}

PLAIN["yeast_hydrolysate"] = {
    "whatIsIt": "Drożdże rozłożone dodanymi enzymami.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodaje białka i witamin z grupy B\n• Stosuj 1–5 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się; ciasto robi się lepkie.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Silne, wytrawne wyciekanie.",
    "watchOut": "• Trzymaj szczelnie zamknięty: zbryla się\n• Nie cały jego azot to białko",
    "comparedWith[0].text": "Drożdże autolizowane słabiej się rozpuszczają."
}

TECHNICAL["strawberry_flavour"] = {
    "identity.shortDefinition": "Aromat truskawkowy: koncentrat słodkiego aromatu truskawki, jeden z klasycznych aromatów do przynęt.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Dobrze łączy się ze śmietanką, słodzikiem i odrobiną kwasu ({{ingredient:citric_acid}}).",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Malina jest bardziej kwaskowa i perfumowana; {{ingredient:strawberry_flavour}} jest słodszy i bardziej dżemowy."
}

PLAIN["strawberry_flavour"] = {
    "whatIsIt": "Słodki aromat truskawkowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Malina jest bardziej kwaskowa."
}

TECHNICAL["raspberry_flavour"] = {
    "identity.shortDefinition": "Aromat malinowy: koncentrat słodkiego aromatu malin.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do śmietanki i słodkich baz.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Truskawka jest bardziej dżemowa; {{ingredient:raspberry_flavour}} jest bardziej kwaskowy i perfumowany."
}

PLAIN["raspberry_flavour"] = {
    "whatIsIt": "Słodki aromat malinowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Truskawka jest bardziej dżemowa."
}

TECHNICAL["blackcurrant_flavour"] = {
    "identity.shortDefinition": "Aromat czarnej porzeczki: koncentrat cierpkiego aromatu czarnej porzeczki.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do ciemnych, słodkich przynęt i wyrazistych mieszanek owocowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Borówka jest łagodniejsza i słodsza; {{ingredient:blackcurrant_flavour}} jest cierpki i głęboki."
}

PLAIN["blackcurrant_flavour"] = {
    "whatIsIt": "Cierpki aromat czarnej porzeczki, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Borówka jest łagodniejsza i słodsza."
}

TECHNICAL["blueberry_flavour"] = {
    "identity.shortDefinition": "Aromat borówkowy: koncentrat słodkiego aromatu borówki.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do słodkich i kremowych baz.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Czarna porzeczka jest bardziej cierpka; {{ingredient:blueberry_flavour}} jest łagodniejszy i słodszy."
}

PLAIN["blueberry_flavour"] = {
    "whatIsIt": "Słodki aromat borówkowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Czarna porzeczka jest bardziej cierpka."
}

TECHNICAL["cherry_flavour"] = {
    "identity.shortDefinition": "Aromat wiśniowy: koncentrat słodkiego aromatu wiśni z migdałową nutą.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do aromatów migdałowych i śmietankowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Aromat migdałowy to sama nuta marcepanu; {{ingredient:cherry_flavour}} dodaje owocu."
}

PLAIN["cherry_flavour"] = {
    "whatIsIt": "Słodki aromat wiśniowy z nutą migdała, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Migdał to sama nuta marcepanu."
}

TECHNICAL["plum_flavour"] = {
    "identity.shortDefinition": "Aromat śliwkowy: koncentrat ciemnego aromatu śliwki.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do ciemnych, słodkich przynęt.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Winogrono jest jaśniejsze i słodsze; {{ingredient:plum_flavour}} jest ciemniejszy i pełniejszy."
}

PLAIN["plum_flavour"] = {
    "whatIsIt": "Ciemny aromat śliwkowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Winogrono jest jaśniejsze."
}

TECHNICAL["grape_flavour"] = {
    "identity.shortDefinition": "Aromat winogronowy: koncentrat słodkiego aromatu ciemnych winogron.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do słodkich przynęt.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Śliwka jest ciemniejsza; {{ingredient:grape_flavour}} jest jaśniejszy i słodszy."
}

PLAIN["grape_flavour"] = {
    "whatIsIt": "Słodki aromat winogronowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Śliwka jest ciemniejsza."
}

TECHNICAL["apple_flavour"] = {
    "identity.shortDefinition": "Aromat jabłkowy: koncentrat świeżego aromatu zielonego jabłka.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Lekki i świeży; pasuje do przynęt na lato.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Gruszka (pear drop) jest słodsza i bardziej estrowa; {{ingredient:apple_flavour}} jest świeższy i bardziej zielony."
}

PLAIN["apple_flavour"] = {
    "whatIsIt": "Świeży aromat zielonego jabłka, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Gruszka jest słodsza."
}

TECHNICAL["peach_flavour"] = {
    "identity.shortDefinition": "Aromat brzoskwiniowy: koncentrat soczystego aromatu brzoskwini.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do aromatów śmietankowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Mango jest bardziej tropikalne; {{ingredient:peach_flavour}} jest łagodniejszy i bardziej kremowy."
}

PLAIN["peach_flavour"] = {
    "whatIsIt": "Soczysty aromat brzoskwiniowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Mango jest bardziej tropikalne."
}

TECHNICAL["mango_flavour"] = {
    "identity.shortDefinition": "Aromat mango: koncentrat tropikalnego aromatu mango.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do ananasa i śmietanki.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Ananas jest bardziej kwaskowy; {{ingredient:mango_flavour}} jest pełniejszy i słodszy."
}

PLAIN["mango_flavour"] = {
    "whatIsIt": "Tropikalny aromat mango, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Ananas jest bardziej kwaskowy."
}

TECHNICAL["pineapple_flavour"] = {
    "identity.shortDefinition": "Aromat ananasowy: koncentrat kwaskowego aromatu ananasa.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Klasyka z odrobiną kwasu ({{ingredient:citric_acid}}) i słodzikiem.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Mango jest pełniejsze; {{ingredient:pineapple_flavour}} jest bardziej kwaskowy."
}

PLAIN["pineapple_flavour"] = {
    "whatIsIt": "Kwaskowy aromat ananasowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Mango jest pełniejsze."
}

TECHNICAL["banana_flavour"] = {
    "identity.shortDefinition": "Aromat bananowy: koncentrat aromatu dojrzałego banana; kremowy i słodki.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do śmietanki i toffi.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Tutti frutti to nuta mieszanki owoców; {{ingredient:banana_flavour}} to pojedyncza, kremowa nuta."
}

PLAIN["banana_flavour"] = {
    "whatIsIt": "Aromat dojrzałego banana, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Tutti frutti to mieszanka owoców."
}

TECHNICAL["melon_flavour"] = {
    "identity.shortDefinition": "Aromat melonowy: koncentrat świeżego aromatu melona miodowego.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Lekki i świeży.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Arbuz jest bardziej zielony i wodnisty; {{ingredient:melon_flavour}} jest słodszy."
}

PLAIN["melon_flavour"] = {
    "whatIsIt": "Świeży aromat melonowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Arbuz jest świeższy."
}

TECHNICAL["watermelon_flavour"] = {
    "identity.shortDefinition": "Aromat arbuzowy: koncentrat świeżego aromatu arbuza.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Lekki i świeży; pasuje do przynęt na lato.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Melon jest słodszy; {{ingredient:watermelon_flavour}} jest bardziej zielony."
}

PLAIN["watermelon_flavour"] = {
    "whatIsIt": "Świeży aromat arbuzowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty owocowe słabną najszybciej",
    "comparedWith[0].text": "Melon jest słodszy."
}

TECHNICAL["sweet_cream_flavour"] = {
    "identity.shortDefinition": "Aromat słodkiej śmietanki: koncentrat bardzo słodkiego aromatu śmietanki.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Słodsza odmiana śmietanki.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Aromat śmietankowy jest łagodniejszy i mniej słodki."
}

PLAIN["sweet_cream_flavour"] = {
    "whatIsIt": "Bardzo słodki aromat śmietanki, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany może być mdląco słodki",
    "comparedWith[0].text": "Aromat śmietankowy jest mniej słodki."
}

TECHNICAL["scopex_squid_flavour"] = {
    "identity.shortDefinition": "Aromat Scopex z kałamarnicą: Scopex zmieszany z kałamarnicą; słodko-wytrawny koncentrat.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje zarówno do mixów rybnych, jak i mlecznych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Sam Scopex jest czysto słodko-kremowy; {{ingredient:scopex_squid_flavour}} dodaje wytrawnej nuty kałamarnicy."
}

PLAIN["scopex_squid_flavour"] = {
    "whatIsIt": "Scopex zmieszany z kałamarnicą, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Receptury różnią się między producentami",
    "comparedWith[0].text": "Sam Scopex jest tylko słodki."
}

TECHNICAL["krill_hydrolysate_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo enzymatyczny hydrolizat z kryla antarktycznego; rozpuszczalny różowy atraktor. Około 70 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny smak kryla, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} to cała mączka: wolniejsza, bardziej oleista i stanowiąca część masy przynęty; hydrolizat oddaje smak kryla od razu."
}

PLAIN["krill_hydrolysate_powder"] = {
    "whatIsIt": "Suszony rozpyłowo kryl rozłożony enzymami; rozpuszczalny różowy atraktor. Około 70 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny smak kryla w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Mączka krylowa buduje przynętę i wolno wycieka; hydrolizat wycieka od razu."
}

TECHNICAL["mussel_hydrolysate_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo enzymatyczny hydrolizat z małży; rozpuszczalny atraktor małżowy. Około 60 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny smak małży, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} uwalnia smak powoli z nierozpuszczalnych cząstek mięsa; hydrolizat rozpuszcza się od razu."
}

PLAIN["mussel_hydrolysate_powder"] = {
    "whatIsIt": "Suszone rozpyłowo małże rozłożone enzymami. Około 60 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny smak małży w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Mączka z małży wycieka powoli; hydrolizat od razu."
}

TECHNICAL["oyster_hydrolysate_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo hydrolizat z ostryg; rozpuszczalny, słodki atraktor z owoców morza. Około 55 procent białka i 5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny słodki smak owoców morza, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} jest ostrzejszy i nieco bogatszy w białko; hydrolizat z ostryg jest słodszy."
}

PLAIN["oyster_hydrolysate_powder"] = {
    "whatIsIt": "Suszone rozpyłowo ostrygi rozłożone enzymami; słodkie i rozpuszczalne. Około 55 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny słodki smak owoców morza w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Hydrolizat z małży smakuje ostrzej; z ostryg jest słodszy."
}

TECHNICAL["shrimp_hydrolysate_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo hydrolizat białka krewetek; rozpuszczalny atraktor skorupiakowy. Około 60 procent białka i 4 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny smak skorupiaków, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} dodaje pancerzy, struktury i powolnego wyciekania; hydrolizat dodaje tylko rozpuszczalny smak, i to szybko."
}

PLAIN["shrimp_hydrolysate_powder"] = {
    "whatIsIt": "Suszone rozpyłowo białko krewetek rozłożone enzymami. Około 60 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny smak skorupiaków w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Mączka z krewetek dodaje struktury i powolnego wyciekania; ten dodaje tylko szybki smak."
}

TECHNICAL["squid_hydrolysate_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo hydrolizat białka kałamarnicy; rozpuszczalny słodko-wytrawny atraktor. Około 75 procent białka i 3 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Uwalnia szybki, silny słodko-wytrawny smak kałamarnicy, gdy rozpuszczalne peptydy i wolne aminokwasy wyciekają z przynęty.",
    "primaryFunctions[1]": "Wnosi białko już rozłożone, a więc bardzo łatwo strawne.",
    "primaryFunctions[2]": "Podnosi przywabianie w zimnej wodzie, gdzie nienaruszone białka uwalniają niewiele.",
    "mechanisms[0].summary": "Enzymy pocięły białko na małe peptydy i wolne aminokwasy, które od razu rozpuszczają się w wodzie, więc szybko opuszczają przynętę i rozchodzą się jako smakowy ślad.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki jako rozpuszczalna część atraktorowa bazy albo rozpuszczony w płynach do glugów i otulin z pasty.",
    "doughEffects.summary": "Rozpuszcza się w jajach i płynie i czyni ciasto miększym i bardziej lepkim; wiąże bardzo słabo, więc nieco zmniejsz ilość płynu i utrzymaj udział białek strukturalnych.",
    "cookingEffects.summary": "Rozpuszczalne peptydy nie ścinają się podczas gotowania, a ich część przechodzi do wody; krótkie gotowanie lub gotowanie na parze zatrzymuje więcej w przynęcie.",
    "finishedBaitEffects.summary": "Miększe przynęty, z których przez pierwsze godziny szybko i silnie wycieka smak, a potem słabnie; rozpadają się wcześniej niż przynęty z całych mączek.",
    "limitations[0]": "Duże udziały czynią przynęty miękkimi, lepkimi i krótkotrwałymi w wodzie.",
    "limitations[1]": "Przyciąga wilgoć z powietrza: przechowuj szczelnie i sucho, inaczej się zbryla.",
    "limitations[2]": "Mocno zhydrolizowane gatunki w dużych dawkach smakują gorzko; trzymaj się zakresu dostawcy.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} buduje twarde przynęty o powolnym wyciekaniu; hydrolizat rozpuszcza się i wycieka od razu."
}

PLAIN["squid_hydrolysate_powder"] = {
    "whatIsIt": "Suszone rozpyłowo białko kałamarnicy rozłożone enzymami. Około 75 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, silny słodko-wytrawny smak kałamarnicy w wodzie\n• Łatwo strawny\n• Działa w zimnej wodzie",
    "inTheDough": "Rozpuszcza się i czyni ciasto miększym i bardziej lepkim. Daj trochę mniej płynu.",
    "duringCooking": "Nie ścina się, a część wypłukuje się podczas gotowania. Krótkie gotowanie zatrzymuje więcej.",
    "finishedBait": "Przynęty, z których na początku szybko i silnie wycieka smak i które wcześniej się rozpadają.",
    "watchOut": "• Za dużo daje miękkie, krótkotrwałe przynęty\n• Przechowuj szczelnie: przyciąga wilgoć\n• W dużych ilościach może smakować gorzko",
    "comparedWith[0].text": "Mączka z kałamarnicy buduje przynętę; hydrolizat wycieka od razu."
}

TECHNICAL["enzyme_treated_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna poddana działaniu proteaz, które otwierają białko; szybciej wycieka i łatwiej się trawi. Około 70 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Obróbka proteazami rozkłada część białka na peptydy; rozpuszczalność pozostaje umiarkowana, więc większość mączki nadal zachowuje się jak mączka rybna.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto nieco miększym niż ta sama ilość mączki rybnej; wiąże tylko umiarkowanie.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:hydrolysed_fishmeal}} jest rozłożona dalej i lepiej się rozpuszcza; mączka po obróbce enzymatycznej pozostaje bliżej zwykłej mączki rybnej."
}

PLAIN["enzyme_treated_fishmeal"] = {
    "whatIsIt": "Mączka rybna poddana działaniu enzymów, które otwierają białko. Około 70 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto nieco miększym niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Mączka zhydrolizowana lepiej się rozpuszcza."
}

TECHNICAL["soluble_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna wzbogacona zagęszczonymi fish solubles; rozpuszczalna i szybko wyciekająca. Około 70 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Solubles to faza wodna wyciśnięta z gotowanych ryb, bogata w peptydy, wolne aminokwasy i nukleotydy; dodane z powrotem do mączki czynią dużą jej część rozpuszczalną.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto wyraźnie miększym i bardziej lepkim niż ta sama ilość mączki rybnej; wiąże tylko umiarkowanie.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} to same solubles, bez części mączkowej; lepiej się rozpuszczają i dają mniej masy."
}

PLAIN["soluble_fishmeal"] = {
    "whatIsIt": "Mączka rybna wzbogacona suszonymi fish solubles. Około 70 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto miększym i bardziej lepkim niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Fish solubles w proszku to sama część rozpuszczalna."
}

TECHNICAL["fermented_fishmeal"] = {
    "identity.shortDefinition": "Mączka rybna fermentowana bakteriami mlekowymi; kwaskowa, z częściowo wstępnie strawionym białkiem. Około 65 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Łączy białko mączki rybnej z frakcją rozpuszczalną, która szybko wycieka z przynęty.",
    "primaryFunctions[1]": "Jest łatwiej strawna niż zwykła mączka rybna, bo część białka jest już rozłożona.",
    "primaryFunctions[2]": "Już przy małym udziale wzmacnia przywabianie mixów rybnych.",
    "mechanisms[0].summary": "Bakterie mlekowe obniżają pH, a ich enzymy częściowo rozkładają białko, dając wolne aminokwasy i kwaskową nutę.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki w miejsce części zwykłej mączki rybnej tam, gdzie potrzebne jest szybsze, silniejsze wyciekanie, zwłaszcza w zimnej wodzie.",
    "doughEffects.summary": "Chłonie płyn i czyni ciasto nieco miększym niż ta sama ilość mączki rybnej; wiąże tylko umiarkowanie.",
    "cookingEffects.summary": "Część nierozpuszczalna ścina się z jajem jak mączka rybna; część rozpuszczalna się nie ścina, a jej część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty, z których wcześnie wycieka silny rybny smak, a potem wolniej z części mączkowej; rozpadają się nieco szybciej niż przynęty z samej mączki rybnej.",
    "limitations[0]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "limitations[1]": "Przyciąga wilgoć i zawiera olej rybny: przechowuj szczelnie, w chłodzie i suchym miejscu.",
    "limitations[2]": "Produkty o podobnych nazwach różnią się stopniem rozłożenia białka; decyduje podana przez dostawcę rozpuszczalność.",
    "comparisons[0].summary": "{{ingredient:fishmeal}} w zwykłej postaci ma neutralny smak i wycieka powoli; mączka fermentowana jest kwaskowa i wycieka szybciej."
}

PLAIN["fermented_fishmeal"] = {
    "whatIsIt": "Mączka rybna fermentowana bakteriami mlekowymi. Około 65 procent białka.",
    "whyUseIt": "• Białko mączki rybnej plus szybko wyciekająca część\n• Łatwiej strawna niż zwykła mączka rybna\n• Wzmacnia przynęty rybne w małych ilościach",
    "inTheDough": "Czyni ciasto nieco miększym niż zwykła mączka rybna.",
    "duringCooking": "Część mączkowa ścina się z jajem; część rozpuszczalna częściowo się wypłukuje.",
    "finishedBait": "Najpierw silne rybne wyciekanie, potem wolniejsze; rozpada się nieco szybciej.",
    "watchOut": "• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie, w chłodzie i suchym miejscu\n• Produkty się różnią: sprawdź etykietę",
    "comparedWith[0].text": "Zwykła mączka rybna jest łagodniejsza i wolniejsza; ta jest kwaskowa i szybsza."
}

TECHNICAL["coconut_flavour"] = {
    "identity.shortDefinition": "Aromat kokosowy: koncentrat kremowego aromatu kokosa.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do ananasa i śmietanki.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Olej kokosowy dodaje tłuszczu i łagodnej nuty kokosa; {{ingredient:coconut_flavour}} daje mocny zapach bez tłuszczu."
}

PLAIN["coconut_flavour"] = {
    "whatIsIt": "Kremowy aromat kokosowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Może być mdląco słodki",
    "comparedWith[0].text": "Olej kokosowy dodaje tłuszczu; ten dodaje tylko zapachu."
}

TECHNICAL["mussel_hydrolysate"] = {
    "identity.shortDefinition": "Płynny enzymatyczny hydrolizat z małży; rozpuszczalny atraktor małżowy. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak małży, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} to wywar z mniejszą ilością peptydów; hydrolizat niesie więcej strawionego białka."
}

PLAIN["mussel_hydrolysate"] = {
    "whatIsIt": "Płynny hydrolizat z małży.",
    "whyUseIt": "• Szybki smak małży w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt z małży to wywar z mniejszą ilością peptydów."
}

TECHNICAL["oyster_hydrolysate"] = {
    "identity.shortDefinition": "Płynny hydrolizat z ostryg; słodki atraktor z owoców morza. Około 8 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny słodki smak owoców morza, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_oyster_extract}} to wywar, uboższy w peptydy."
}

PLAIN["oyster_hydrolysate"] = {
    "whatIsIt": "Płynny hydrolizat z ostryg o słodkiej nucie owoców morza.",
    "whyUseIt": "• Szybki słodki smak owoców morza w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt z ostryg to lżejszy wywar."
}

TECHNICAL["squid_hydrolysate"] = {
    "identity.shortDefinition": "Płynny hydrolizat białka kałamarnicy; słodko-wytrawny rozpuszczalny atraktor. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak kałamarnicy, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} to wywar z mniejszą ilością peptydów i białka."
}

PLAIN["squid_hydrolysate"] = {
    "whatIsIt": "Płynny hydrolizat z kałamarnicy, słodki i wytrawny.",
    "whyUseIt": "• Szybki smak kałamarnicy w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt z kałamarnicy to lżejszy wywar."
}

TECHNICAL["salmon_hydro_extract"] = {
    "identity.shortDefinition": "Płynny hydrolizat białka łososia o pełnym aromacie łososia. Około 12 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak łososia, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} z różnych ryb to wybór neutralny; wersja z łososia pachnie pełniej i bardziej oleiście."
}

PLAIN["salmon_hydro_extract"] = {
    "whatIsIt": "Płynny hydrolizat białka łososia o pełnym zapachu łososia.",
    "whyUseIt": "• Szybki smak łososia w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat rybny jest bardziej neutralny; łosoś pachnie pełniej."
}

TECHNICAL["plankton_hydro_calanus_liquid"] = {
    "identity.shortDefinition": "Płynny hydrolizat z widłonoga Calanus finmarchicus, naturalny atraktor zooplanktonowy. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak zooplanktonu, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate}} to lepiej opisany hydrolizat ze skorupiaków; Calanus daje podobny smak zooplanktonu z większą ilością oleju."
}

PLAIN["plankton_hydro_calanus_liquid"] = {
    "whatIsIt": "Płynny hydrolizat z Calanusa, maleńkiego morskiego widłonoga.",
    "whyUseIt": "• Szybki smak zooplanktonu w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat z kryla jest podobny i bardziej znany."
}

TECHNICAL["crayfish_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Płynny hydrolizat z raków; atraktor skorupiakowy do zalew i past. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak raków, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na peptydy i wolne aminokwasy, które są już rozpuszczone, więc razem z wodą dyfundują z przynęty.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate}} to morski odpowiednik; rak jest skorupiakiem słodkowodnym."
}

PLAIN["crayfish_hydrolysate_liquid"] = {
    "whatIsIt": "Płynny hydrolizat z raków.",
    "whyUseIt": "• Szybki smak raków w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat z krewetek to morski odpowiednik."
}

TECHNICAL["rennet_casein"] = {
    "identity.shortDefinition": "Kazeina podpuszczkowa: białko mleka ścięte podpuszczką, przemyte i wysuszone; bogata w wapń i najbardziej łykowata z kazein. Około 86 procent białka i 1 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Jako zwarta baza mleczna buduje twarde, trwałe przynęty.",
    "primaryFunctions[1]": "Podnosi zawartość białka (86 procent) prawie bez tłuszczu i laktozy.",
    "primaryFunctions[2]": "Po nawodnieniu wiąże i utrzymuje ciasto ubogie w mąkę lub mączkę.",
    "mechanisms[0].summary": "Ścinanie podpuszczką zostawia wapń w kazeinie, więc cząstki pozostają nierozpuszczalne i wolno chłoną wodę.",
    "mechanisms[1].summary": "Nawodnione cząstki kazeiny pęcznieją i układają się w zwartą, gumowatą masę; kazeina jest odporna na ciepło i nie ścina się podczas gotowania, ale ścinające się wokół niej jajo daje jedną z najtwardszych struktur w robieniu przynęt.",
    "practicalUses.summary": "5 do 30 procent suchej mieszanki w mieszankach mlecznych i na twarde przynęty haczykowe, zwykle zrównoważona rozpuszczalnym kazeinianem, serwatką lub hydrolizatem, które dają przywabianie.",
    "doughEffects.summary": "Wolno chłonie płyn: ciasto jest na początku suche i sztywnieje podczas odpoczynku, więc zanim poprawisz ilość płynu, odczekaj kilka minut.",
    "cookingEffects.summary": "Gotowanie ścina jajo wokół napęczniałej kazeiny i daje mocną, gumowatą skórkę; długie gotowanie wyraźnie utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde, trwałe przynęty odporne na drobnicę, które wolno się rozpadają i same mało wyciekają.",
    "limitations[0]": "Duże ilości czynią przynęty bardzo twardymi, gumowatymi i wolno się rozpadającymi.",
    "limitations[1]": "Sama w sobie mdła: daje mało przywabiania i mało wycieka.",
    "limitations[2]": "Gatunki różnią się uziarnieniem i białkiem; drobne łatwiej się mieszają i kulają.",
    "comparisons[0].summary": "{{ingredient:casein}} kwasowa lub mlekowa także utwardza przynęty; kazeina podpuszczkowa zawiera więcej wapnia i daje z nich dwóch najbardziej łykowate, gumowate przynęty."
}

PLAIN["rennet_casein"] = {
    "whatIsIt": "Kazeina ścięta podpuszczką; najbardziej łykowata z kazein. Około 86 procent białka, prawie bez tłuszczu.",
    "whyUseIt": "• Czyni przynęty twardymi i trwałymi\n• Dużo białka, prawie bez tłuszczu\n• Wiąże po zwilżeniu",
    "inTheDough": "Wolno chłonie płyn. Zanim dodasz więcej płynu, daj ciastu odpocząć.",
    "duringCooking": "Jajo wokół niej ścina się podczas gotowania mocno i gumowato. Im dłużej gotujesz, tym twardsza.",
    "finishedBait": "Twarde, trwałe przynęty, z którymi drobnica ma kłopot; mało własnego smaku.",
    "watchOut": "• Za dużo daje kamienne przynęty\n• Dodaj atraktory: sama mało czym smakuje\n• Drobne gatunki łatwiej się kulają",
    "comparedWith[0].text": "Zwykła kazeina jest nieco mniej łykowata."
}

TECHNICAL["micellar_casein"] = {
    "identity.shortDefinition": "Kazeina micelarna: natywne micele kazeiny oddzielone od mleka odtłuszczonego filtracją, a nie kwasem czy podpuszczką. Około 85 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Jako zwarta baza mleczna buduje twarde, trwałe przynęty.",
    "primaryFunctions[1]": "Podnosi zawartość białka (85 procent) prawie bez tłuszczu i laktozy.",
    "primaryFunctions[2]": "Po nawodnieniu wiąże i utrzymuje ciasto ubogie w mąkę lub mączkę.",
    "mechanisms[0].summary": "Natywne micele powoli rozpraszają się w wodzie, zamiast pozostawać twardymi ziarnami, więc białko stopniowo się nawadnia i zagęszcza ciasto.",
    "mechanisms[1].summary": "Nawodnione cząstki kazeiny pęcznieją i układają się w zwartą, gumowatą masę; kazeina jest odporna na ciepło i nie ścina się podczas gotowania, ale ścinające się wokół niej jajo daje jedną z najtwardszych struktur w robieniu przynęt.",
    "practicalUses.summary": "5 do 30 procent suchej mieszanki w mieszankach mlecznych i na twarde przynęty haczykowe, zwykle zrównoważona rozpuszczalnym kazeinianem, serwatką lub hydrolizatem, które dają przywabianie.",
    "doughEffects.summary": "Wolno chłonie płyn: ciasto jest na początku suche i sztywnieje podczas odpoczynku, więc zanim poprawisz ilość płynu, odczekaj kilka minut.",
    "cookingEffects.summary": "Gotowanie ścina jajo wokół napęczniałej kazeiny i daje mocną, gumowatą skórkę; długie gotowanie wyraźnie utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde, trwałe przynęty odporne na drobnicę, które wolno się rozpadają i same mało wyciekają.",
    "limitations[0]": "Duże ilości czynią przynęty bardzo twardymi, gumowatymi i wolno się rozpadającymi.",
    "limitations[1]": "Sama w sobie mdła: daje mało przywabiania i mało wycieka.",
    "limitations[2]": "Gatunki różnią się uziarnieniem i białkiem; drobne łatwiej się mieszają i kulają.",
    "comparisons[0].summary": "{{ingredient:casein}} wytrącona kwasem pozostaje ziarnista i twardziej utwardza; kazeina micelarna lepiej się rozprasza i daje gładsze, nieco miększe ścięcie."
}

PLAIN["micellar_casein"] = {
    "whatIsIt": "Natywna kazeina micelarna odfiltrowana z mleka; łagodna i powoli rozpuszczalna. Około 85 procent białka, prawie bez tłuszczu.",
    "whyUseIt": "• Czyni przynęty twardymi i trwałymi\n• Dużo białka, prawie bez tłuszczu\n• Wiąże po zwilżeniu",
    "inTheDough": "Wolno chłonie płyn. Zanim dodasz więcej płynu, daj ciastu odpocząć.",
    "duringCooking": "Jajo wokół niej ścina się podczas gotowania mocno i gumowato. Im dłużej gotujesz, tym twardsza.",
    "finishedBait": "Twarde, trwałe przynęty, z którymi drobnica ma kłopot; mało własnego smaku.",
    "watchOut": "• Za dużo daje kamienne przynęty\n• Dodaj atraktory: sama mało czym smakuje\n• Drobne gatunki łatwiej się kulają",
    "comparedWith[0].text": "Zwykła kazeina jest bardziej ziarnista i twardziej się ścina."
}

TECHNICAL["buckwheat_flour"] = {
    "identity.shortDefinition": "Bezglutenowa mąka gryczana o ziemistej, orzechowej nucie. Około 12,5 procent białka i 3 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Niesie pozostałe składniki jako tania baza objętościowa.",
    "primaryFunctions[1]": "Sprawia, że ciasto łatwo i czysto się kulkuje.",
    "primaryFunctions[2]": "Wiąże umiarkowanie, gdy skrobia stężeje podczas gotowania.",
    "mechanisms[0].summary": "Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako nośnik; trzymaj poniżej około połowy mieszanki, bo wnosi mało wartości odżywczej i przywabiania.",
    "doughEffects.summary": "Mąka gryczana chętnie chłonie płyn i daje kruche, ciemne ciasto, które czysto się kula, ale samo słabo wiąże.",
    "cookingEffects.summary": "Skrobia tężeje podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.",
    "finishedBaitEffects.summary": "Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.",
    "limitations[0]": "Uboga w białko i przywabianie: nośnik, nie sygnał pokarmowy.",
    "limitations[1]": "Duży udział daje ciężkie, zbite przynęty, które powoli się rozpadają.",
    "comparisons[0].summary": "{{ingredient:rice_flour}} jest łagodniejsza i drobniejsza; gryka dodaje ziemistego, orzechowego smaku i więcej białka."
}

PLAIN["buckwheat_flour"] = {
    "whatIsIt": "Bezglutenowa mąka gryczana o ziemistej, orzechowej nucie.",
    "whyUseIt": "• Tania masa, która niesie resztę\n• Łatwo się kulkuje\n• Wiąże umiarkowanie po ugotowaniu",
    "inTheDough": "Ciemne i kruche; samo słabo wiąże.",
    "duringCooking": "Tężeje podczas gotowania i utwardza przynętę; gotuj dość długo, inaczej środek zostanie miękki.",
    "finishedBait": "Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.",
    "watchOut": "• Nośnik, nie atraktor\n• Za dużo daje ciężkie przynęty",
    "comparedWith[0].text": "Mąka ryżowa jest łagodniejsza; gryczana bardziej orzechowa."
}

TECHNICAL["brewers_yeast_excell"] = {
    "identity.shortDefinition": "Drożdże piwowarskie Excell: odgoryczone drożdże piwowarskie premium, jasne i drobne, około 48 procent białka.",
    "primaryFunctions[0]": "Dają łagodne, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnoszą zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Suszone komórki drożdży wnoszą białko, witaminy z grupy B i ścianki komórkowe; wytrawna część rozpuszczalna stopniowo wycieka, a ścianki komórkowe zostają w przynęcie.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki; w postaci handlowej około 48 procent białka i 2 procent tłuszczu.",
    "doughEffects.summary": "Chłoną umiarkowanie płyn; właściwie nie wiążą.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Wytrawne przynęty bogate w witaminy z grupy B, o równomiernym wyciekaniu.",
    "limitations[0]": "Intensywne w smaku: powyżej około 10 procent dominują w przynęcie.",
    "limitations[1]": "Część ich azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Zwykłe drożdże piwowarskie są bardziej gorzkie; {{ingredient:brewers_yeast_excell}} są łagodniejsze i drobniejsze."
}

PLAIN["brewers_yeast_excell"] = {
    "whatIsIt": "Drobne, odgoryczone drożdże piwowarskie.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodają białko i witaminy z grupy B\n• Stosuj 1–10 % suchej mieszanki",
    "inTheDough": "Chłoną trochę płynu.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o równomiernym wyciekaniu.",
    "watchOut": "• Nie przesadzaj z ilością\n• Nie cały ich azot to białko",
    "comparedWith[0].text": "Zwykłe drożdże piwowarskie są bardziej gorzkie."
}

TECHNICAL["yeast_culture_brocacel"] = {
    "identity.shortDefinition": "Kultura drożdży (Brocacel): kultura żywych drożdży wysuszona na podłożu fermentacyjnym razem z wytworzonymi metabolitami; około 30 procent białka.",
    "primaryFunctions[0]": "Daje fermentowane, wytrawne przywabianie drożdżowe, skuteczne przez cały rok.",
    "primaryFunctions[1]": "Podnoszą zawartość białka i witamin z grupy B.",
    "mechanisms[0].summary": "Suszone komórki drożdży wnoszą białko, witaminy z grupy B i ścianki komórkowe; wytrawna część rozpuszczalna stopniowo wycieka, a ścianki komórkowe zostają w przynęcie.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki; w postaci handlowej około 30 procent białka i 3 procent tłuszczu.",
    "doughEffects.summary": "Chłoną umiarkowanie płyn; właściwie nie wiążą.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Wytrawne przynęty bogate w witaminy z grupy B, o równomiernym wyciekaniu.",
    "limitations[0]": "Intensywne w smaku: powyżej około 10 procent dominują w przynęcie.",
    "limitations[1]": "Część ich azotu to kwasy nukleinowe, a nie białko.",
    "comparisons[0].summary": "Drożdże piwowarskie to same drożdże; {{ingredient:yeast_culture_brocacel}} wnosi także podłoże fermentacyjne i metabolity."
}

PLAIN["yeast_culture_brocacel"] = {
    "whatIsIt": "Markowa suszona kultura drożdży razem z podłożem.",
    "whyUseIt": "• Wytrawne przywabianie drożdżowe\n• Dodają białko i witaminy z grupy B\n• Stosuj 1–10 % suchej mieszanki",
    "inTheDough": "Chłoną trochę płynu.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o równomiernym wyciekaniu.",
    "watchOut": "• Nie przesadzaj z ilością\n• Nie cały ich azot to białko",
    "comparedWith[0].text": "Drożdże piwowarskie to same drożdże."
}

TECHNICAL["seaweed_meal"] = {
    "identity.shortDefinition": "Mączka z wodorostów: suszona mączka z mieszanych wodorostów.",
    "primaryFunctions[0]": "Dodaje pierwiastków śladowych i zielonej, morskiej nuty.",
    "primaryFunctions[1]": "Daje średnią strukturę i trochę masy.",
    "mechanisms[0].summary": "Kelp zawiera alginiany i pierwiastki śladowe, takie jak jod; alginian pęcznieje z wodą i daje trochę masy, a minerały i słone morskie nuty powoli wyciekają.",
    "practicalUses.summary": "0,5 do 3 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie płyn i pęcznieje; ciasto lekko twardnieje.",
    "cookingEffects.summary": "Alginian zatrzymuje wodę; poza tym niewiele się zmienia.",
    "finishedBaitEffects.summary": "Morska, mineralna nuta, która powoli wycieka.",
    "limitations[0]": "Bardzo dużo jodu: trzymaj się dawki.",
    "limitations[1]": "Słona; licz ją razem z pozostałymi solami.",
    "comparisons[0].summary": "Mączka z kelpu to jeden określony gatunek; {{ingredient:seaweed_meal}} zależy od mieszanki wodorostów."
}

PLAIN["seaweed_meal"] = {
    "whatIsIt": "Suszone, mieszane wodorosty.",
    "whyUseIt": "• Pierwiastki śladowe i morska nuta\n• Średnia struktura\n• Stosuj 0,5–3 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; ciasto lekko twardnieje.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Powolne morskie, mineralne wyciekanie.",
    "watchOut": "• Bardzo dużo jodu\n• Słona",
    "comparedWith[0].text": "Mączka z kelpu to jeden określony wodorost."
}

TECHNICAL["pear_flavour"] = {
    "identity.shortDefinition": "Aromat gruszkowy: koncentrat aromatu w stylu landrynek gruszkowych; słodki i estrowy.",
    "primaryFunctions[0]": "Nadaje przynęcie świeży, szybko ulatujący owocowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty owocowe opierają się głównie na estrach, aldehydach i laktonach; należą do najbardziej lotnych związków aromatycznych, więc szybko się rozchodzą i częściowo ulatują z parą.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Mocna, estrowa nuta; dozuj ostrożnie.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Jabłko jest bardziej zielone; {{ingredient:pear_flavour}} jest słodszy, z rozpuszczalnikową nutą landrynek gruszkowych."
}

PLAIN["pear_flavour"] = {
    "whatIsIt": "Słodki aromat landrynek gruszkowych, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie świeży, szybko ulatujący owocowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany mocno pachnie estrami",
    "comparedWith[0].text": "Jabłko jest świeższe."
}

TECHNICAL["condensed_milk_flavour"] = {
    "identity.shortDefinition": "Aromat mleka skondensowanego: koncentrat słodkiego aromatu mleka skondensowanego.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów mlecznych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Prawdziwe mleko skondensowane wnosi cukier i suchą masę mleka; {{ingredient:condensed_milk_flavour}} tylko zapach."
}

PLAIN["condensed_milk_flavour"] = {
    "whatIsIt": "Słodki aromat mleka skondensowanego, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Może być mdląco słodki",
    "comparedWith[0].text": "Prawdziwe mleko skondensowane to pokarm; to jest tylko aromat."
}

TECHNICAL["milk_flavour"] = {
    "identity.shortDefinition": "Aromat mleczny: koncentrat aromatu świeżego mleka.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów mlecznych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Aromat śmietankowy jest pełniejszy; {{ingredient:milk_flavour}} jest lżejszy."
}

PLAIN["milk_flavour"] = {
    "whatIsIt": "Aromat świeżego mleka, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Lekka nuta: łatwo ją zagłuszyć",
    "comparedWith[0].text": "Śmietanka jest pełniejsza."
}

TECHNICAL["custard_flavour"] = {
    "identity.shortDefinition": "Aromat budyniowy: koncentrat aromatu budyniu waniliowego.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do baz bogatych w jaja i mleko.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Wanilia to jedna nuta; {{ingredient:custard_flavour}} dodaje jajecznej, kremowej pełni."
}

PLAIN["custard_flavour"] = {
    "whatIsIt": "Aromat budyniu waniliowego, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Może być mdląco słodki",
    "comparedWith[0].text": "Wanilia jest prostsza."
}

TECHNICAL["caramel_flavour"] = {
    "identity.shortDefinition": "Aromat karmelowy: koncentrat pełnego aromatu karmelu.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do aromatów śmietankowych i orzechowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Toffi jest bardziej maślane; {{ingredient:caramel_flavour}} ma więcej nuty palonego cukru."
}

PLAIN["caramel_flavour"] = {
    "whatIsIt": "Pełny aromat karmelowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany może smakować przypalonym",
    "comparedWith[0].text": "Toffi jest bardziej maślane."
}

TECHNICAL["toffee_flavour"] = {
    "identity.shortDefinition": "Aromat toffi: koncentrat maślanego aromatu toffi.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do aromatów śmietankowych i orzechowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Karmel ma więcej nuty palonego cukru; {{ingredient:toffee_flavour}} jest bardziej maślany."
}

PLAIN["toffee_flavour"] = {
    "whatIsIt": "Maślany aromat toffi, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Może być mdląco słodki",
    "comparedWith[0].text": "Karmel jest ciemniejszy."
}

TECHNICAL["liquid_oyster_extract"] = {
    "identity.shortDefinition": "Wywar z ostryg; słodka nuta owoców morza. Około 6 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny słodki smak owoców morza, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:oyster_hydrolysate}} niesie więcej strawionego białka."
}

PLAIN["liquid_oyster_extract"] = {
    "whatIsIt": "Płynny wywar z ostryg o słodkiej nucie owoców morza.",
    "whyUseIt": "• Szybki słodki smak owoców morza w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat z ostryg niesie więcej białka."
}

TECHNICAL["squid_stim_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z kałamarnicy z dodanymi stymulatorami smaku; dodatki zależą od receptury produktu. Około 6 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak kałamarnicy, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} to czysty ekstrakt bez dodanych stymulatorów."
}

PLAIN["squid_stim_extract"] = {
    "whatIsIt": "Płynny ekstrakt z kałamarnicy z dodanymi stymulatorami smaku.",
    "whyUseIt": "• Szybki smak kałamarnicy w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt z kałamarnicy to wersja czysta."
}

TECHNICAL["liquid_mussel_extract"] = {
    "identity.shortDefinition": "Płynny wywar z małży; naturalny smak małży. Około 6 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak małży, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate}} niesie więcej strawionego białka; ekstrakt jest lżejszy."
}

PLAIN["liquid_mussel_extract"] = {
    "whatIsIt": "Płynny wywar z małży.",
    "whyUseIt": "• Szybki smak małży w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat z małży niesie więcej białka."
}

TECHNICAL["liquid_squid_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z kałamarnicy; słodko-wytrawny rozpuszczalny atraktor. Około 8 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak kałamarnicy, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:squid_hydrolysate}} niesie więcej strawionego białka."
}

PLAIN["liquid_squid_extract"] = {
    "whatIsIt": "Płynny ekstrakt z kałamarnicy, słodki i wytrawny.",
    "whyUseIt": "• Szybki smak kałamarnicy w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Hydrolizat z kałamarnicy niesie więcej białka."
}

TECHNICAL["hazelnut_flavour"] = {
    "identity.shortDefinition": "Aromat orzecha laskowego: koncentrat aromatu prażonego orzecha laskowego.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepły, trwały orzechowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty orzechowe i prażone pochodzą głównie z pirazyn i pokrewnych związków powstających przy prażeniu; są dość odporne na ciepło.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do czekolady i śmietanki.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Orzech ziemny jest bardziej prażony i wytrawny; {{ingredient:hazelnut_flavour}} jest słodszy."
}

PLAIN["hazelnut_flavour"] = {
    "whatIsIt": "Aromat prażonego orzecha laskowego, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepły, trwały orzechowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany może smakować przypalonym",
    "comparedWith[0].text": "Orzech ziemny jest bardziej wytrawny."
}

TECHNICAL["kelp_powder"] = {
    "identity.shortDefinition": "Kelp w proszku: drobno zmielony kelp; bogaty w minerały zielony proszek morski.",
    "primaryFunctions[0]": "Dodaje pierwiastków śladowych i zielonej, morskiej nuty.",
    "primaryFunctions[1]": "Daje drobną strukturę i trochę masy.",
    "mechanisms[0].summary": "Kelp zawiera alginiany i pierwiastki śladowe, takie jak jod; alginian pęcznieje z wodą i daje trochę masy, a minerały i słone morskie nuty powoli wyciekają.",
    "practicalUses.summary": "0,5 do 3 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie płyn i pęcznieje; ciasto lekko twardnieje.",
    "cookingEffects.summary": "Alginian zatrzymuje wodę; poza tym niewiele się zmienia.",
    "finishedBaitEffects.summary": "Morska, mineralna nuta, która powoli wycieka.",
    "limitations[0]": "Bardzo dużo jodu: trzymaj się dawki.",
    "limitations[1]": "Słona; licz ją razem z pozostałymi solami.",
    "comparisons[0].summary": "Mączka z kelpu jest grubsza; {{ingredient:kelp_powder}} równo się rozprowadza i szybciej wycieka."
}

PLAIN["kelp_powder"] = {
    "whatIsIt": "Drobno zmielony kelp.",
    "whyUseIt": "• Pierwiastki śladowe i morska nuta\n• Drobna struktura\n• Stosuj 0,5–3 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; ciasto lekko twardnieje.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Powolne morskie, mineralne wyciekanie.",
    "watchOut": "• Bardzo dużo jodu\n• Słona",
    "comparedWith[0].text": "Mączka z kelpu jest grubsza."
}

TECHNICAL["kelp_seaweed_meal"] = {
    "identity.shortDefinition": "Mączka z kelpu (gruba): grubo mielony suszony kelp.",
    "primaryFunctions[0]": "Dodaje pierwiastków śladowych i zielonej, morskiej nuty.",
    "primaryFunctions[1]": "Daje grubą strukturę i trochę masy.",
    "mechanisms[0].summary": "Kelp zawiera alginiany i pierwiastki śladowe, takie jak jod; alginian pęcznieje z wodą i daje trochę masy, a minerały i słone morskie nuty powoli wyciekają.",
    "practicalUses.summary": "0,5 do 3 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie płyn i pęcznieje; ciasto lekko twardnieje.",
    "cookingEffects.summary": "Alginian zatrzymuje wodę; poza tym niewiele się zmienia.",
    "finishedBaitEffects.summary": "Morska, mineralna nuta, która powoli wycieka.",
    "limitations[0]": "Bardzo dużo jodu: trzymaj się dawki.",
    "limitations[1]": "Słona; licz ją razem z pozostałymi solami.",
    "comparisons[0].summary": "Kelp w proszku jest drobny; {{ingredient:kelp_seaweed_meal}} daje widoczne grube płatki."
}

PLAIN["kelp_seaweed_meal"] = {
    "whatIsIt": "Grubo mielony suszony kelp.",
    "whyUseIt": "• Pierwiastki śladowe i morska nuta\n• Gruba struktura\n• Stosuj 0,5–3 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; ciasto lekko twardnieje.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Powolne morskie, mineralne wyciekanie.",
    "watchOut": "• Bardzo dużo jodu\n• Słona",
    "comparedWith[0].text": "Kelp w proszku jest drobny."
}

TECHNICAL["kelp_granules"] = {
    "identity.shortDefinition": "Granulat z kelpu: granulowany suszony kelp, który powoli uwalnia minerały.",
    "primaryFunctions[0]": "Dodaje pierwiastków śladowych i zielonej, morskiej nuty.",
    "primaryFunctions[1]": "Daje ziarnistą strukturę i trochę masy.",
    "mechanisms[0].summary": "Kelp zawiera alginiany i pierwiastki śladowe, takie jak jod; alginian pęcznieje z wodą i daje trochę masy, a minerały i słone morskie nuty powoli wyciekają.",
    "practicalUses.summary": "0,5 do 3 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie płyn i pęcznieje; ciasto lekko twardnieje.",
    "cookingEffects.summary": "Alginian zatrzymuje wodę; poza tym niewiele się zmienia.",
    "finishedBaitEffects.summary": "Morska, mineralna nuta, która powoli wycieka.",
    "limitations[0]": "Bardzo dużo jodu: trzymaj się dawki.",
    "limitations[1]": "Słona; licz ją razem z pozostałymi solami.",
    "comparisons[0].summary": "Kelp w proszku uwalnia składniki szybko; {{ingredient:kelp_granules}} uwalnia je powoli."
}

PLAIN["kelp_granules"] = {
    "whatIsIt": "Granulowany suszony kelp.",
    "whyUseIt": "• Pierwiastki śladowe i morska nuta\n• Ziarnista struktura\n• Stosuj 0,5–3 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; ciasto lekko twardnieje.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Powolne morskie, mineralne wyciekanie.",
    "watchOut": "• Bardzo dużo jodu\n• Słona",
    "comparedWith[0].text": "Kelp w proszku szybciej uwalnia składniki."
}

TECHNICAL["chocolate_flavour"] = {
    "identity.shortDefinition": "Aromat czekoladowy: koncentrat aromatu czekolady.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do aromatów orzechowych i śmietankowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Karmel jest słodszy; {{ingredient:chocolate_flavour}} jest głębszy i lekko gorzki."
}

PLAIN["chocolate_flavour"] = {
    "whatIsIt": "Aromat czekoladowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany może smakować gorzko",
    "comparedWith[0].text": "Karmel jest słodszy."
}

TECHNICAL["peanut_flavour"] = {
    "identity.shortDefinition": "Aromat orzechowy (orzech ziemny): koncentrat aromatu prażonych orzeszków ziemnych.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepły, trwały orzechowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty orzechowe i prażone pochodzą głównie z pirazyn i pokrewnych związków powstających przy prażeniu; są dość odporne na ciepło.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów orzechowych i z nasion.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Mąka z orzeszków ziemnych wnosi prawdziwe białko i tłuszcz orzechów; {{ingredient:peanut_flavour}} tylko zapach."
}

PLAIN["peanut_flavour"] = {
    "whatIsIt": "Aromat prażonych orzeszków ziemnych, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepły, trwały orzechowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Może smakować przypalonym",
    "comparedWith[0].text": "Mąka z orzeszków to pokarm; to jest tylko aromat."
}

TECHNICAL["tiger_nut_flavour"] = {
    "identity.shortDefinition": "Aromat orzecha tygrysiego: koncentrat słodkiego aromatu orzecha tygrysiego.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepły, trwały orzechowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty orzechowe i prażone pochodzą głównie z pirazyn i pokrewnych związków powstających przy prażeniu; są dość odporne na ciepło.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do przynęt typu particle i orzechowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Mączka z orzechów tygrysich wnosi prawdziwe cukry i włókno; {{ingredient:tiger_nut_flavour}} tylko zapach."
}

PLAIN["tiger_nut_flavour"] = {
    "whatIsIt": "Słodki aromat orzecha tygrysiego, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepły, trwały orzechowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Słodki i mocny",
    "comparedWith[0].text": "Mączka z orzechów tygrysich to pokarm; to jest tylko aromat."
}

TECHNICAL["hemp_flavour"] = {
    "identity.shortDefinition": "Aromat konopny: koncentrat orzechowego aromatu nasion konopi.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepły, trwały orzechowy zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty orzechowe i prażone pochodzą głównie z pirazyn i pokrewnych związków powstających przy prażeniu; są dość odporne na ciepło.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do przynęt na bazie nasion.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Olej konopny dodaje tłuszczu i łagodniejszej nuty; {{ingredient:hemp_flavour}} mocniejszy zapach bez tłuszczu."
}

PLAIN["hemp_flavour"] = {
    "whatIsIt": "Orzechowy aromat nasion konopi, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepły, trwały orzechowy zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowany pachnie trawą",
    "comparedWith[0].text": "Olej konopny dodaje tłuszczu."
}

TECHNICAL["crustacean_extract_concentrate"] = {
    "identity.shortDefinition": "Skoncentrowany, rozpuszczalny w wodzie ekstrakt z krewetek i krabów do dipów i past. Około 20 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak skorupiaków, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} to słabsza wersja gotowa do użycia."
}

PLAIN["crustacean_extract_concentrate"] = {
    "whatIsIt": "Skoncentrowany rozpuszczalny ekstrakt z krewetek i krabów.",
    "whyUseIt": "• Szybki smak skorupiaków w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Płynny ekstrakt ze skorupiaków jest słabszy."
}

TECHNICAL["fermented_fish_extract"] = {
    "identity.shortDefinition": "Płynny fermentowany ekstrakt rybny; ostry w zapachu, wytrawny i bardzo dobrze rozpuszczalny. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny wytrawny smak ryby, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Fermentacja rozkłada białko rybne na wolne aminokwasy i tworzy silnie pachnące aminy i kwasy, wszystko w postaci rozpuszczonej.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:fish_sauce_powder}} to suszony, solony odpowiednik do suchej mieszanki."
}

PLAIN["fermented_fish_extract"] = {
    "whatIsIt": "Ostry w zapachu płynny fermentowany ekstrakt rybny.",
    "whyUseIt": "• Szybki wytrawny smak ryby w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Sos rybny w proszku to suchy odpowiednik."
}

TECHNICAL["green_lipped_mussel_extract_liquid"] = {
    "identity.shortDefinition": "Wodny ekstrakt z małży zielonowargowej do zalew, dipów i past. Około 8 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak małży zielonowargowej, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} to cała liofilizowana małż, wolniejsza i bardziej pożywna; ekstrakt daje smak od razu."
}

PLAIN["green_lipped_mussel_extract_liquid"] = {
    "whatIsIt": "Płynny ekstrakt z małży zielonowargowej.",
    "whyUseIt": "• Szybki smak małży zielonowargowej w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "GLM w proszku to cała małż; wolniejszy."
}

TECHNICAL["marine_phytoplankton_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z morskich mikroglonów; zielona, morska nuta.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny zielony, morski smak, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Ekstrakcja wynosi rozpuszczalne składniki glonów, czyli aminokwasy, cukry i sole, oraz barwnik.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:phytoplankton_powder}} to całe suszone glony, głównie dla koloru; ekstraktu używa się dla rozpuszczalnego smaku."
}

PLAIN["marine_phytoplankton_extract"] = {
    "whatIsIt": "Płynny ekstrakt z glonów morskich o zielonej, morskiej nucie.",
    "whyUseIt": "• Szybki zielony, morski smak w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Fitoplankton w proszku to całe suszone glony."
}

TECHNICAL["mollusc_extract_concentrate"] = {
    "identity.shortDefinition": "Skoncentrowany wywar z omułków i małży. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak mięczaków, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} jest słabszy i tylko z omułków."
}

PLAIN["mollusc_extract_concentrate"] = {
    "whatIsIt": "Skoncentrowany wywar z omułków i małży.",
    "whyUseIt": "• Szybki smak mięczaków w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt z małży jest słabszy i tylko z omułków."
}

TECHNICAL["liquid_crustacean_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z krewetek i krabów. Około 8 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak skorupiaków, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczone jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:crustacean_extract_concentrate}} to mocniejszy koncentrat."
}

PLAIN["liquid_crustacean_extract"] = {
    "whatIsIt": "Płynny ekstrakt z krewetek i krabów.",
    "whyUseIt": "• Szybki smak skorupiaków w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Koncentrat jest mocniejszy."
}

TECHNICAL["crab_egg_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z ikry krabów, bogaty w wolne aminokwasy i karotenoidy. Około 10 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak kraba, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Ekstrakcja wynosi rozpuszczalne składniki ikry: wolne aminokwasy, nukleotydy i karotenoidowy barwnik.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} to szerszy ekstrakt z krewetek i krabów; ekstrakt z ikry jest bardziej specyficzny i słabiej opisany."
}

PLAIN["crab_egg_extract"] = {
    "whatIsIt": "Płynny ekstrakt z ikry krabów.",
    "whyUseIt": "• Szybki smak kraba w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt ze skorupiaków to szerszy, bardziej znany wybór."
}

TECHNICAL["shore_crab_extract_7419"] = {
    "identity.shortDefinition": "Płynny ekstrakt z kraba zielonego (Carcinus maenas), kod produktu 7419. Około 8 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi do przynęty rozpuszczalny smak kraba, który szybko z niej wycieka.",
    "primaryFunctions[1]": "Do zalewania przynęt haczykowych i wzmacniania past, stick mixów i zanęty.",
    "primaryFunctions[2]": "Zastępuje część płynu w cieście, dodając przywabiania.",
    "mechanisms[0].summary": "Wywar z gotowania lub tłoczenia niesie małe rozpuszczalne składniki, czyli wolne aminokwasy, nukleotydy, betainę i sole, z niewielką ilością nienaruszonego białka.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "10 do 50 ml na kg suchej mieszanki, liczone jako część składników mokrych, albo bez rozcieńczania lub rozcieńczony jako zalewa do przynęt haczykowych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodanie części po ugotowaniu, jako zalewy lub glugu, zachowuje więcej przywabiania.",
    "finishedBaitEffects.summary": "Przynęty o natychmiastowym, silnym wyciekaniu, które słabnie w ciągu godzin; najwięcej niosą przynęty zalewane.",
    "limitations[0]": "Za dużo zmiękcza ciasto i może sprawić, że przynęty nie zetną się jak należy.",
    "limitations[1]": "Po otwarciu może się zepsuć: przechowuj w chłodzie i zamknięty, a przed użyciem wstrząśnij.",
    "limitations[2]": "Siła różni się między produktami; kieruj się etykietą.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} to ogólny ekstrakt z krewetek i krabów; to określony produkt jednego producenta."
}

PLAIN["shore_crab_extract_7419"] = {
    "whatIsIt": "Markowy płynny ekstrakt z kraba zielonego (produkt 7419).",
    "whyUseIt": "• Szybki smak kraba w wodzie\n• Do zalew, glugów i past\n• Dodaje przywabiania jako część płynu",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania. Dodaj część po ugotowaniu jako zalewę.",
    "finishedBait": "Silne wyciekanie od razu, które słabnie w ciągu godzin.",
    "watchOut": "• Za dużo sprawia, że przynęta się nie zetnie\n• Przechowuj w chłodzie i zamknięty; przed użyciem wstrząśnij\n• Produkty się różnią: kieruj się etykietą",
    "comparedWith[0].text": "Ekstrakt ze skorupiaków to wybór ogólny."
}

TECHNICAL["whey_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat białek serwatkowych po ultrafiltracji, 78 do 80 procent białka. Około 78 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje rozpuszczalnego, bardzo strawnego białka mleka o słodkiej, mlecznej nucie.",
    "primaryFunctions[1]": "Ścina się pod wpływem ciepła i pomaga związać i utwardzić przynętę.",
    "primaryFunctions[2]": "Oddaje łagodny, mleczny sygnał.",
    "mechanisms[0].summary": "Białka serwatki, głównie beta-laktoglobulina, rozpuszczają się w cieście i powyżej około 70 stopni Celsjusza rozwijają się, łącząc w ścięty termicznie żel, który pomaga utwardzić przynętę.",
    "mechanisms[1].summary": "Rozpuszczalne białka i pozostała laktoza rozpuszczają się i dyfundują z przynęty.",
    "practicalUses.summary": "3 do 20 procent suchej mieszanki w przynętach mlecznych i śmietankowych.",
    "doughEffects.summary": "Rozpuszcza się i przed gotowaniem czyni ciasto miększym i lekko lepkim.",
    "cookingEffects.summary": "Ścina się z jajkiem podczas gotowania; przynęta twardnieje, ale jest mniej gumowata niż z kazeiną.",
    "finishedBaitEffects.summary": "Strawne przynęty o łagodnym, równomiernym, mlecznym wyciekaniu.",
    "limitations[0]": "Przywabianie jest łagodne; to raczej wartościowe białko niż silny atraktor.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "comparisons[0].summary": "{{ingredient:whey_protein_isolate}} jest czystszy, z mniejszą ilością tłuszczu i laktozy; koncentrat jest tańszy i nieco słodszy."
}

PLAIN["whey_protein_concentrate"] = {
    "whatIsIt": "Koncentrat białek serwatkowych po ultrafiltracji (WPC80). Około 78 procent białka.",
    "whyUseIt": "• Rozpuszczalne, łatwo strawne białko mleka\n• Pomaga związać i utwardzić przynętę\n• Łagodne, mleczne wyciekanie",
    "inTheDough": "Rozpuszcza się i czyni ciasto nieco miększym i bardziej lepkim.",
    "duringCooking": "Ścina się z jajkiem; twarde, ale nie gumowate.",
    "finishedBait": "Strawne przynęty o łagodnym, mlecznym wyciekaniu.",
    "watchOut": "• Łagodny smak: dodaj inne atraktory\n• Przechowuj szczelnie zamknięte",
    "comparedWith[0].text": "Izolat jest czystszy; koncentrat jest tańszy."
}

TECHNICAL["whey_protein_isolate"] = {
    "identity.shortDefinition": "Izolat białek serwatkowych, około 90 procent białka, z małą ilością laktozy i tłuszczu. Około 90 procent białka i 1 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje rozpuszczalnego, bardzo strawnego białka mleka o słodkiej, mlecznej nucie.",
    "primaryFunctions[1]": "Ścina się pod wpływem ciepła i pomaga związać i utwardzić przynętę.",
    "primaryFunctions[2]": "Oddaje łagodny, mleczny sygnał.",
    "mechanisms[0].summary": "Białka serwatki, głównie beta-laktoglobulina, rozpuszczają się w cieście i powyżej około 70 stopni Celsjusza rozwijają się, łącząc w ścięty termicznie żel, który pomaga utwardzić przynętę.",
    "mechanisms[1].summary": "Rozpuszczalne białka i pozostała laktoza rozpuszczają się i dyfundują z przynęty.",
    "practicalUses.summary": "3 do 20 procent suchej mieszanki w przynętach mlecznych i śmietankowych.",
    "doughEffects.summary": "Rozpuszcza się i przed gotowaniem czyni ciasto miększym i lekko lepkim.",
    "cookingEffects.summary": "Ścina się z jajkiem podczas gotowania; przynęta twardnieje, ale jest mniej gumowata niż z kazeiną.",
    "finishedBaitEffects.summary": "Strawne przynęty o łagodnym, równomiernym, mlecznym wyciekaniu.",
    "limitations[0]": "Przywabianie jest łagodne; to raczej wartościowe białko niż silny atraktor.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "comparisons[0].summary": "{{ingredient:whey_protein_concentrate}} niesie więcej laktozy i tłuszczu i jest tańszy; izolat rozpuszcza się najczyściej."
}

PLAIN["whey_protein_isolate"] = {
    "whatIsIt": "Izolat białek serwatkowych z małą ilością laktozy i tłuszczu. Około 90 procent białka.",
    "whyUseIt": "• Rozpuszczalne, łatwo strawne białko mleka\n• Pomaga związać i utwardzić przynętę\n• Łagodne, mleczne wyciekanie",
    "inTheDough": "Rozpuszcza się i czyni ciasto nieco miększym i bardziej lepkim.",
    "duringCooking": "Ścina się z jajkiem; twarde, ale nie gumowate.",
    "finishedBait": "Strawne przynęty o łagodnym, mlecznym wyciekaniu.",
    "watchOut": "• Łagodny smak: dodaj inne atraktory\n• Przechowuj szczelnie zamknięte",
    "comparedWith[0].text": "Koncentrat jest tańszy i słodszy."
}

TECHNICAL["cornmeal_coarse"] = {
    "identity.shortDefinition": "Grubo mielona żółta kukurydza; daje otwartą, kruchą strukturę, która się rozpada. Około 8,5 procent białka i 3,6 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodkiego smaku kukurydzy i jaskrawożółtego koloru.",
    "primaryFunctions[1]": "Otwiera strukturę, by przynęta chłonęła wodę i się rozpadała.",
    "primaryFunctions[2]": "Służy jako tani, znany nośnik do przynęt typu particle.",
    "mechanisms[0].summary": "Przy zwykłym gotowaniu skrobia kukurydziana kleikuje tylko na powierzchni grubych cząstek, więc cząstki pozostają wyraźne, a wiązanie jest słabe do umiarkowanego.",
    "mechanisms[1].summary": "Kukurydza zawiera żółte karotenoidy, a jej białko jest ubogie w lizynę i tryptofan.",
    "practicalUses.summary": "3 do 40 procent suchej mieszanki w słodkich bazach i bazach typu particle.",
    "doughEffects.summary": "Grube cząstki wolno chłoną płyn i dają kruche ciasto; przed kulaniem odstaw je.",
    "cookingEffects.summary": "Cząstki miękną na powierzchni i pozostają wyraźne; przynęta twardnieje umiarkowanie.",
    "finishedBaitEffects.summary": "Otwarte, kruche przynęty, które szybko się rozpadają i szybko uwalniają atraktory.",
    "limitations[0]": "Słabe wiązanie: grube gatunki potrzebują jaj i spoiw, by się trzymały.",
    "limitations[1]": "Mało lizyny: nośnik, a nie źródło białka.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} jest drobniejsza i lepiej się trzyma."
}

PLAIN["cornmeal_coarse"] = {
    "whatIsIt": "Grubo mielona żółta kukurydza.",
    "whyUseIt": "• Słodki smak kukurydzy i żółty kolor\n• Otwiera strukturę\n• Tani, znany nośnik",
    "inTheDough": "Wolno chłonie płyn i jest krucha; odstaw ciasto.",
    "duringCooking": "Cząstki miękną z zewnątrz i pozostają wyraźne.",
    "finishedBait": "Otwarte przynęty, które szybko się rozpadają.",
    "watchOut": "• Potrzebuje jaj i spoiw, by się trzymała\n• Słabe białko",
    "comparedWith[0].text": "Mączka kukurydziana jest drobniejsza."
}

TECHNICAL["tapioca_starch"] = {
    "identity.shortDefinition": "Skrobia z manioku; podczas gotowania daje przejrzysty, elastyczny żel.",
    "primaryFunctions[0]": "Wiąże przynętę, gdy skleikuje podczas gotowania.",
    "primaryFunctions[1]": "Daje gładką, napiętą skórkę.",
    "mechanisms[0].summary": "Skrobia z manioku kleikuje w dość niskiej temperaturze i tworzy przejrzysty, rozciągliwy żel.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki jako spoiwo.",
    "doughEffects.summary": "W surowym cieście jest gładka i lekko śliska.",
    "cookingEffects.summary": "Podczas gotowania pęcznieje i kleikuje, a twardnieje, gdy przynęta stygnie.",
    "finishedBaitEffects.summary": "Przynęty z gładką skórką, które dobrze się trzymają.",
    "limitations[0]": "Wiąże dopiero po ugotowaniu: nie pomoże kruszącemu się surowemu ciastu.",
    "limitations[1]": "Za dużo daje szklistą skórkę, która wolno oddaje składniki.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} bardziej pęcznieje i nieco mocniej wiąże."
}

PLAIN["tapioca_starch"] = {
    "whatIsIt": "Oczyszczona skrobia z manioku.",
    "whyUseIt": "• Wiąże po ugotowaniu\n• Gładka, napięta skórka",
    "inTheDough": "W surowym cieście jest gładka i lekko śliska.",
    "duringCooking": "Pęcznieje podczas gotowania i twardnieje, gdy stygnie.",
    "finishedBait": "Przynęty z gładką skórką, które się trzymają.",
    "watchOut": "• Wiąże dopiero po ugotowaniu\n• Za dużo daje twardą skórkę",
    "comparedWith[0].text": "Skrobia ziemniaczana wiąże nieco mocniej."
}

TECHNICAL["toasted_maize_meal"] = {
    "identity.shortDefinition": "Prażona mielona kukurydza o herbatnikowym, karmelowym aromacie. Około 8,5 procent białka i 3,8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodkiego smaku kukurydzy i jaskrawożółtego koloru.",
    "primaryFunctions[1]": "Otwiera strukturę, by przynęta chłonęła wodę i się rozpadała.",
    "primaryFunctions[2]": "Dodaje prażonego, karmelowego aromatu.",
    "mechanisms[0].summary": "Przy zwykłym gotowaniu skrobia kukurydziana kleikuje tylko na powierzchni grubych cząstek, więc cząstki pozostają wyraźne, a wiązanie jest słabe do umiarkowanego.",
    "mechanisms[1].summary": "Kukurydza zawiera żółte karotenoidy, a jej białko jest ubogie w lizynę i tryptofan.",
    "practicalUses.summary": "3 do 40 procent suchej mieszanki w słodkich bazach i bazach typu particle.",
    "doughEffects.summary": "Grube cząstki wolno chłoną płyn i dają kruche ciasto; przed kulaniem odstaw je.",
    "cookingEffects.summary": "Cząstki miękną na powierzchni i pozostają wyraźne; przynęta twardnieje umiarkowanie.",
    "finishedBaitEffects.summary": "Otwarte, kruche przynęty, które szybko się rozpadają i szybko uwalniają atraktory.",
    "limitations[0]": "Słabe wiązanie: grube gatunki potrzebują jaj i spoiw, by się trzymały.",
    "limitations[1]": "Mało lizyny: nośnik, a nie źródło białka.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} jest nieprażona i łagodniejsza; prażenie dodaje aromatu karmelu i trochę przywabiania."
}

PLAIN["toasted_maize_meal"] = {
    "whatIsIt": "Prażona mielona kukurydza o herbatnikowym aromacie.",
    "whyUseIt": "• Słodki smak kukurydzy i żółty kolor\n• Otwiera strukturę\n• Dodaje prażonego, karmelowego aromatu",
    "inTheDough": "Wolno chłonie płyn i jest krucha; odstaw ciasto.",
    "duringCooking": "Cząstki miękną z zewnątrz i pozostają wyraźne.",
    "finishedBait": "Otwarte przynęty, które szybko się rozpadają.",
    "watchOut": "• Potrzebuje jaj i spoiw, by się trzymała\n• Słabe białko",
    "comparedWith[0].text": "Zwykła mielona kukurydza jest łagodniejsza."
}

TECHNICAL["micronized_maize"] = {
    "identity.shortDefinition": "Kukurydza mikronizowana: płatki kukurydzy gotowane podczerwienią, ze skrobią już skleikowaną, dla szybszego trawienia. Około 8,5 procent białka i 3,8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodkiego smaku kukurydzy i jaskrawożółtego koloru.",
    "primaryFunctions[1]": "Otwiera strukturę, by przynęta chłonęła wodę i się rozpadała.",
    "primaryFunctions[2]": "Wstępnie ugotowana skrobia szybciej się trawi i nieco mocniej wiąże.",
    "mechanisms[0].summary": "Przy zwykłym gotowaniu skrobia kukurydziana kleikuje tylko na powierzchni grubych cząstek, więc cząstki pozostają wyraźne, a wiązanie jest słabe do umiarkowanego.",
    "mechanisms[1].summary": "Kukurydza zawiera żółte karotenoidy, a jej białko jest ubogie w lizynę i tryptofan.",
    "practicalUses.summary": "3 do 40 procent suchej mieszanki w słodkich bazach i bazach typu particle.",
    "doughEffects.summary": "Grube cząstki wolno chłoną płyn i dają kruche ciasto; przed kulaniem odstaw je.",
    "cookingEffects.summary": "Cząstki miękną na powierzchni i pozostają wyraźne; przynęta twardnieje umiarkowanie.",
    "finishedBaitEffects.summary": "Otwarte, kruche przynęty, które szybko się rozpadają i szybko uwalniają atraktory.",
    "limitations[0]": "Słabe wiązanie: grube gatunki potrzebują jaj i spoiw, by się trzymały.",
    "limitations[1]": "Mało lizyny: nośnik, a nie źródło białka.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} jest surowa; kukurydza mikronizowana jest wstępnie ugotowana, nieco mocniej wiąże i łatwiej się trawi."
}

PLAIN["micronized_maize"] = {
    "whatIsIt": "Kukurydza płatkowana i gotowana ciepłem podczerwieni.",
    "whyUseIt": "• Słodki smak kukurydzy i żółty kolor\n• Otwiera strukturę\n• Wstępnie ugotowana skrobia szybciej się trawi i nieco mocniej wiąże",
    "inTheDough": "Wolno chłonie płyn i jest krucha; odstaw ciasto.",
    "duringCooking": "Cząstki miękną z zewnątrz i pozostają wyraźne.",
    "finishedBait": "Otwarte przynęty, które szybko się rozpadają.",
    "watchOut": "• Potrzebuje jaj i spoiw, by się trzymała\n• Słabe białko",
    "comparedWith[0].text": "Surowa mielona kukurydza słabiej wiąże i wolniej się trawi."
}

TECHNICAL["maize_grits"] = {
    "identity.shortDefinition": "Gruba odzarodkowana kaszka kukurydziana; chrupiąca i wolno mięknąca. Około 8 procent białka i 1 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje słodkiego smaku kukurydzy i jaskrawożółtego koloru.",
    "primaryFunctions[1]": "Otwiera strukturę, by przynęta chłonęła wodę i się rozpadała.",
    "primaryFunctions[2]": "Daje chrupiącą strukturę.",
    "mechanisms[0].summary": "Przy zwykłym gotowaniu skrobia kukurydziana kleikuje tylko na powierzchni grubych cząstek, więc cząstki pozostają wyraźne, a wiązanie jest słabe do umiarkowanego.",
    "mechanisms[1].summary": "Kukurydza zawiera żółte karotenoidy, a jej białko jest ubogie w lizynę i tryptofan.",
    "practicalUses.summary": "3 do 40 procent suchej mieszanki w słodkich bazach i bazach typu particle.",
    "doughEffects.summary": "Grube cząstki wolno chłoną płyn i dają kruche ciasto; przed kulaniem odstaw je.",
    "cookingEffects.summary": "Cząstki miękną na powierzchni i pozostają wyraźne; przynęta twardnieje umiarkowanie.",
    "finishedBaitEffects.summary": "Otwarte, kruche przynęty, które szybko się rozpadają i szybko uwalniają atraktory.",
    "limitations[0]": "Słabe wiązanie: grube gatunki potrzebują jaj i spoiw, by się trzymały.",
    "limitations[1]": "Mało lizyny: nośnik, a nie źródło białka.",
    "comparisons[0].summary": "{{ingredient:cornmeal_coarse}} jest pełnoziarnista i nieco drobniejsza; kaszka jest odzarodkowana, twardsza i bardziej chrupiąca."
}

PLAIN["maize_grits"] = {
    "whatIsIt": "Grube odzarodkowane kawałki kukurydzy; chrupiące.",
    "whyUseIt": "• Słodki smak kukurydzy i żółty kolor\n• Otwiera strukturę\n• Daje chrupiącą strukturę",
    "inTheDough": "Wolno chłonie płyn i jest krucha; odstaw ciasto.",
    "duringCooking": "Cząstki miękną z zewnątrz i pozostają wyraźne.",
    "finishedBait": "Otwarte przynęty, które szybko się rozpadają.",
    "watchOut": "• Potrzebuje jaj i spoiw, by się trzymała\n• Słabe białko",
    "comparedWith[0].text": "Gruba śruta kukurydziana jest miększa."
}

TECHNICAL["arrowroot"] = {
    "identity.shortDefinition": "Drobna skrobia z maranty (arrowroot); błyszczące, elastyczne wiązanie już w niskiej temperaturze.",
    "primaryFunctions[0]": "Wiąże przynętę, gdy skleikuje podczas gotowania.",
    "primaryFunctions[1]": "Daje gładką, napiętą skórkę.",
    "mechanisms[0].summary": "Skrobia z maranty kleikuje w niższej temperaturze niż skrobie zbożowe i daje błyszczący, miększy żel.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki jako spoiwo.",
    "doughEffects.summary": "Jest jedwabista w dotyku; zaczyna wiązać wcześnie podczas gotowania.",
    "cookingEffects.summary": "Podczas gotowania pęcznieje i kleikuje, a twardnieje, gdy przynęta stygnie.",
    "finishedBaitEffects.summary": "Przynęty z gładką skórką, które dobrze się trzymają.",
    "limitations[0]": "Wiąże dopiero po ugotowaniu: nie pomoże kruszącemu się surowemu ciastu.",
    "limitations[1]": "Za dużo daje szklistą skórkę, która wolno oddaje składniki.",
    "comparisons[0].summary": "{{ingredient:corn_flour}} potrzebuje więcej ciepła i ścina się twardziej i mniej przejrzyście; maranta ścina się wcześniej i miękcej."
}

PLAIN["arrowroot"] = {
    "whatIsIt": "Drobna skrobia z maranty.",
    "whyUseIt": "• Wiąże po ugotowaniu\n• Gładka, napięta skórka",
    "inTheDough": "Jest jedwabista w dotyku; zaczyna wiązać wcześnie podczas gotowania.",
    "duringCooking": "Pęcznieje podczas gotowania i twardnieje, gdy stygnie.",
    "finishedBait": "Przynęty z gładką skórką, które się trzymają.",
    "watchOut": "• Wiąże dopiero po ugotowaniu\n• Za dużo daje twardą skórkę",
    "comparedWith[0].text": "Skrobia kukurydziana ścina się twardziej; maranta wcześniej i miękcej."
}

TECHNICAL["honey"] = {
    "identity.shortDefinition": "Miód: głównie fruktoza i glukoza ze związkami aromatycznymi; słodki, aromatyczny i bardzo dobrze rozpuszczalny.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Dodaje kwiatowego aromatu miodu.",
    "mechanisms[0].summary": "Fruktoza i glukoza rozpuszczają się i wiążą wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach i glugach.",
    "doughEffects.summary": "Gęsty i lepki: czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:maple_syrup}} jest rzadszy, z nutą karmelu; miód jest gęstszy i kwiatowy."
}

PLAIN["honey"] = {
    "whatIsIt": "Naturalny miód pszczeli; słodki i aromatyczny.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Dodaje kwiatowego aromatu miodu",
    "inTheDough": "Czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Syrop klonowy jest rzadszy i karmelowy."
}

TECHNICAL["maple_syrup"] = {
    "identity.shortDefinition": "Syrop klonowy: zagęszczony sok klonowy, głównie sacharoza; karmelowo słodki i aromatyczny.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Dodaje karmelowo-klonowego aromatu.",
    "mechanisms[0].summary": "Sacharoza rozpuszcza się i wiąże wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach i glugach.",
    "doughEffects.summary": "Gęsty i lepki: czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:honey}} jest gęstszy i kwiatowy; syrop klonowy jest rzadszy, z karmelowo-klonową nutą."
}

PLAIN["maple_syrup"] = {
    "whatIsIt": "Syrop klonowy; karmelowo słodki i aromatyczny.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Dodaje karmelowo-klonowego aromatu",
    "inTheDough": "Czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Miód jest gęstszy i kwiatowy."
}

TECHNICAL["malt_extract"] = {
    "identity.shortDefinition": "Ekstrakt słodowy: zagęszczony ekstrakt ze słodu jęczmiennego, bogaty w maltozę; słodowy i słodki.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Dodaje słodowego aromatu i trochę rozpuszczalnego białka.",
    "mechanisms[0].summary": "Maltoza i glukoza rozpuszczają się i wiążą wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach i glugach.",
    "doughEffects.summary": "Gęsty i lepki: czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:barley_malt_syrup}} to w zasadzie ten sam produkt; o sile i kolorze decyduje etykieta."
}

PLAIN["malt_extract"] = {
    "whatIsIt": "Płynny ekstrakt słodowy; słodowy i słodki.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Dodaje słodowego aromatu i trochę rozpuszczalnego białka",
    "inTheDough": "Czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Syrop ze słodu jęczmiennego to w zasadzie to samo."
}

TECHNICAL["barley_malt_syrup"] = {
    "identity.shortDefinition": "Syrop ze słodu jęczmiennego: ekstrakt ze słodu jęczmiennego z odrobiną rozpuszczalnego białka; słodowo-słodki.",
    "primaryFunctions[0]": "Słodzi przynętę, a wycieka z niej cukrowy sygnał.",
    "primaryFunctions[1]": "Dodaje lepkości, która pomaga ciastu się trzymać.",
    "primaryFunctions[2]": "Dodaje słodowego aromatu i trochę rozpuszczalnego białka.",
    "mechanisms[0].summary": "Maltoza i glukoza rozpuszczają się i wiążą wodę, więc syrop utrzymuje wilgotność przynęty i przyciąga wilgoć z powietrza.",
    "mechanisms[1].summary": "Rozpuszczone cukry podnoszą temperaturę kleikowania skrobi, więc słodkie ciasta ścinają się podczas gotowania nieco później i miękcej.",
    "practicalUses.summary": "10 do 80 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach i glugach.",
    "doughEffects.summary": "Gęsty i lepki: czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Część cukru przechodzi do wody; powierzchnia lekko brązowieje, a ścięcie jest nieco miększe.",
    "finishedBaitEffects.summary": "Słodkie przynęty, które pozostają elastyczne i równomiernie wycieka z nich cukier.",
    "limitations[0]": "Za dużo daje lepkie, miękkie przynęty, które słabo się ścinają.",
    "limitations[1]": "Przyciąga wilgoć: słodkie przynęty mogą spleśnieć, jeśli nie zostaną wysuszone lub zakonserwowane.",
    "comparisons[0].summary": "{{ingredient:malt_extract}} to w zasadzie ten sam produkt."
}

PLAIN["barley_malt_syrup"] = {
    "whatIsIt": "Syrop z ekstraktu słodu jęczmiennego; słodowo-słodki.",
    "whyUseIt": "• Słodycz i cukrowe wyciekanie\n• Lepkość, która pomaga ciastu się trzymać\n• Dodaje słodowego aromatu i trochę rozpuszczalnego białka",
    "inTheDough": "Czyni ciasto bardziej lepkim i gładszym. Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Trochę cukru się wypłukuje; przynęta lekko brązowieje i ścina się miękcej.",
    "finishedBait": "Słodkie, elastyczne przynęty o równomiernym cukrowym wyciekaniu.",
    "watchOut": "• Za dużo daje lepkie, miękkie przynęty\n• Słodkie przynęty mogą spleśnieć",
    "comparedWith[0].text": "Ekstrakt słodowy to to samo."
}

TECHNICAL["mealworm_hydrolysate"] = {
    "identity.shortDefinition": "Płynny enzymatyczny hydrolizat z larw mącznika.",
    "primaryFunctions[0]": "Dodaje smaku larw owadów, naturalnego pokarmu karpia i innych gatunków.",
    "primaryFunctions[1]": "Szybko wycieka z zalew i past.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na rozpuszczalne peptydy i wolne aminokwasy.",
    "mechanisms[1].summary": "Smak larw owadów ryby znają z własnej wody.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o szybkim wyciekaniu naturalnego pokarmu.",
    "limitations[0]": "Niewiele produktów podaje skład; jego siła jest niepewna.",
    "limitations[1]": "Po otwarciu przechowuj w chłodzie i zamknięty.",
    "comparisons[0].summary": "{{ingredient:worm_hydrolysate}} niesie smak dżdżownicy, częstszego pokarmu karpia."
}

PLAIN["mealworm_hydrolysate"] = {
    "whatIsIt": "Płynny hydrolizat z larw mącznika.",
    "whyUseIt": "• Smak larw owadów, naturalnego pokarmu\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje.",
    "finishedBait": "Szybkie wyciekanie naturalnego pokarmu.",
    "watchOut": "• Siła niepewna: kieruj się etykietą\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Hydrolizat z dżdżownic smakuje dżdżownicą."
}

TECHNICAL["bloodworm_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Płynny enzymatyczny hydrolizat z ochotki.",
    "primaryFunctions[0]": "Dodaje smaku ochotki, naturalnego pokarmu karpia i innych gatunków.",
    "primaryFunctions[1]": "Szybko wycieka z zalew i past.",
    "mechanisms[0].summary": "Enzymy rozkładają białko na rozpuszczalne peptydy i wolne aminokwasy.",
    "mechanisms[1].summary": "Smak ochotki ryby znają z własnej wody.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o szybkim wyciekaniu naturalnego pokarmu.",
    "limitations[0]": "Niewiele produktów podaje skład; jego siła jest niepewna.",
    "limitations[1]": "Po otwarciu przechowuj w chłodzie i zamknięty.",
    "comparisons[0].summary": "{{ingredient:liquid_bloodworm_extract}} to lżejszy ekstrakt."
}

PLAIN["bloodworm_hydrolysate_liquid"] = {
    "whatIsIt": "Płynny hydrolizat z ochotki.",
    "whyUseIt": "• Smak ochotki, naturalnego pokarmu\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje.",
    "finishedBait": "Szybkie wyciekanie naturalnego pokarmu.",
    "watchOut": "• Siła niepewna: kieruj się etykietą\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Ekstrakt jest lżejszy."
}

TECHNICAL["talin"] = {
    "identity.shortDefinition": "Talin w proszku: wzmacniacz słodkiego smaku na bazie taumatyny, na nośniku.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (na bazie taumatyny), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,05 do 0,3 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Siła zależy od produktu.",
    "comparisons[0].summary": "Postać płynna równiej dozuje się do jaj; {{ingredient:talin}} utrzymuje mieszankę suchą."
}

PLAIN["talin"] = {
    "whatIsIt": "Talin w proszku: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (na bazie taumatyny)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,05–0,3 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Produkty się różnią",
    "comparedWith[0].text": "Postać płynną łatwiej równo wmieszać."
}

TECHNICAL["mussel_meal"] = {
    "identity.shortDefinition": "Suszone, mielone mięso omułka jadalnego; naturalne białko z małży. Około 55 procent białka i 9 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje silne przywabianie małżowe już przy małym udziale.",
    "primaryFunctions[1]": "Wnosi strawne białko morskie (55 procent).",
    "primaryFunctions[2]": "Uzupełnia mączki rybne i kryl w mixach o charakterze małżowym.",
    "mechanisms[0].summary": "Mięso mięczaków jest bogate w wolne aminokwasy, zwłaszcza glicynę, alaninę, taurynę i kwas glutaminowy, oraz w betainę; rozpuszczają się one z przynęty i pobudzają żerowanie.",
    "mechanisms[1].summary": "Około 55 procent białka i 9 procent lipidów, z odrobiną drobin muszli, które dodają minerałów.",
    "practicalUses.summary": "2 do 12 procent suchej mieszanki; kilka procent wystarczy, by nadać bazie wyraźną nutę małży.",
    "doughEffects.summary": "W tych ilościach niewiele zmienia w cieście: chłonie trochę płynu i słabo wiąże.",
    "cookingEffects.summary": "Zapach i smak dobrze znoszą gotowanie; część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Przynęty o wyraźnym małżowym wyciekaniu, które uzupełnia mixy rybne i mleczne.",
    "limitations[0]": "Droga: jej wartość to atraktor przy małym udziale, a nie białko objętościowe.",
    "limitations[1]": "Tłuszcz po otwarciu się utlenia; przechowuj szczelnie i w chłodzie.",
    "limitations[2]": "Siła zależy od surowca i suszenia; oceniaj po zapachu i danych dostawcy.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} z małży zielonowargowej jest mocniejszy i droższy; mączka z omułków to codzienna mączka z małży o łagodniejszym smaku."
}

PLAIN["mussel_meal"] = {
    "whatIsIt": "Suszone, mielone mięso omułka. Około 55 procent białka.",
    "whyUseIt": "• Silne przywabianie małżowe w małych dawkach\n• Strawne białko morskie\n• Dobrze łączy się z mączkami rybnymi i krylowymi",
    "inTheDough": "Przy zwykłym małym udziale prawie nie zmienia ciasta.",
    "duringCooking": "Zapach i smak znoszą gotowanie; część wycieka do wody.",
    "finishedBait": "Przynęty o wyraźnym małżowym smaku w wodzie.",
    "watchOut": "• Droga: stosuj jako atraktor, nie jako masę\n• Przechowuj szczelnie i w chłodzie\n• Siła różni się między partiami",
    "comparedWith[0].text": "GLM w proszku jest mocniejszy i droższy; mączka z małży to wybór na co dzień."
}

TECHNICAL["milk_protein_isolate"] = {
    "identity.shortDefinition": "Izolat białek mleka, około 89 procent białka, kazeina i serwatka razem. Około 89 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Mocno wiąże i buduje masę jako kazeina i serwatka razem.",
    "primaryFunctions[1]": "Dodaje wysokiej jakości białka mleka (89 procent) z kremową nutą.",
    "mechanisms[0].summary": "Micele kazeiny chłoną wodę i zagęszczają ciasto, a białka serwatkowe ścinają się po podgrzaniu; razem mocno wiążą.",
    "mechanisms[1].summary": "Kazeina i serwatka występują w naturalnej dla mleka proporcji około cztery do jednego.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki jako uniwersalne białko mleka.",
    "doughEffects.summary": "Równomiernie się nawadnia i daje gładkie, spójne ciasto.",
    "cookingEffects.summary": "Ścina się twardo z jajem, bez skrajnej łykowatości kazeiny podpuszczkowej.",
    "finishedBaitEffects.summary": "Twarde przynęty o łagodnym, kremowym wyciekaniu.",
    "limitations[0]": "Łagodny w przywabianiu.",
    "limitations[1]": "Chłonie dużo płynu; zanim je poprawisz, daj ciastu odpocząć.",
    "comparisons[0].summary": "{{ingredient:milk_protein_concentrate}} jest nieco mniej czysty i tańszy; w cieście zachowują się tak samo."
}

PLAIN["milk_protein_isolate"] = {
    "whatIsIt": "Izolat białek mleka: kazeina i serwatka razem. Około 89 procent białka.",
    "whyUseIt": "• Mocno wiąże\n• Dobre białko mleka z kremową nutą",
    "inTheDough": "Równomiernie chłonie płyn i daje gładkie ciasto.",
    "duringCooking": "Ścina się twardo z jajem, ale nie na kamień.",
    "finishedBait": "Twarde przynęty o łagodnym, kremowym wyciekaniu.",
    "watchOut": "• Łagodny smak\n• Chłonny: daj ciastu odpocząć, zanim dodasz płynu",
    "comparedWith[0].text": "Koncentrat zachowuje się tak samo i kosztuje mniej."
}

TECHNICAL["toasted_soya_flour"] = {
    "identity.shortDefinition": "Prażona pełnotłusta mąka sojowa; orzechowa i słodka. Około 38 procent białka i 20 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi białko roślinne (38 procent) o najlepszym profilu aminokwasów spośród popularnych roślin strączkowych.",
    "primaryFunctions[1]": "Dodaje oleju sojowego dla energii oraz pełnego, słodko-orzechowego smaku.",
    "primaryFunctions[2]": "Wiąże umiarkowanie i dobrze chłonie wodę.",
    "mechanisms[0].summary": "Białko soi jest bogate w lizynę, ale ubogie w metioninę; olej zostaje w mące.",
    "mechanisms[1].summary": "Surowa soja zawiera inhibitory trypsyny i ma zielony, fasolowy smak; obróbka cieplna przez prażenie unieczynnia większość inhibitorów i łagodzi smak.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w mixach rybnych, ptasich i orzechowych jako tańsze białko.",
    "doughEffects.summary": "Chłonie sporo płynu i daje gładkie ciasto, bogate i lekko oleiste w dotyku.",
    "cookingEffects.summary": "Tężeje z jajkiem podczas gotowania.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty o słodkim, orzechowo-fasolowym wyciekaniu i odrobinie oleju.",
    "limitations[0]": "Uboga w metioninę: łącz ją z białkiem zwierzęcym.",
    "limitations[1]": "Olej z czasem się starzeje: przechowuj w chłodzie.",
    "limitations[2]": "Duży udział daje zbite, ciężkie przynęty.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} jest poddana obróbce cieplnej, ale mniej prażona, więc łagodniejsza."
}

PLAIN["toasted_soya_flour"] = {
    "whatIsIt": "Prażona pełnotłusta mąka sojowa; orzechowa i słodka. Około 38 procent białka i 20 procent tłuszczu.",
    "whyUseIt": "• Korzystne cenowo białko roślinne\n• Olej sojowy i pełny, orzechowy smak\n• Wiąże umiarkowanie",
    "inTheDough": "Chłonie sporo płynu; ciasto jest gładkie i nieco oleiste.",
    "duringCooking": "Tężeje z jajkiem.",
    "finishedBait": "Umiarkowanie twarde przynęty o słodkim, orzechowym wyciekaniu.",
    "watchOut": "• Łącz z białkiem zwierzęcym\n• Przechowuj w chłodzie: olej się starzeje\n• Duży udział daje zbite przynęty",
    "comparedWith[0].text": "Zwykła pełnotłusta soja jest łagodniejsza."
}

TECHNICAL["extruded_full_fat_soy_meal"] = {
    "identity.shortDefinition": "Ekstrudowana pełnotłusta śruta sojowa; gotowana pod ciśnieniem, strawna i bogata w tłuszcz. Około 36 procent białka i 19 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Wnosi białko roślinne (36 procent) o najlepszym profilu aminokwasów spośród popularnych roślin strączkowych.",
    "primaryFunctions[1]": "Dodaje oleju sojowego dla energii oraz pełnego, słodko-orzechowego smaku.",
    "primaryFunctions[2]": "Wiąże umiarkowanie i dobrze chłonie wodę.",
    "mechanisms[0].summary": "Białko soi jest bogate w lizynę, ale ubogie w metioninę; olej zostaje w mące.",
    "mechanisms[1].summary": "Surowa soja zawiera inhibitory trypsyny i ma zielony, fasolowy smak; obróbka cieplna przez ekstruzję unieczynnia większość inhibitorów i łagodzi smak.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w mixach rybnych, ptasich i orzechowych jako tańsze białko.",
    "doughEffects.summary": "Chłonie sporo płynu i daje gładkie ciasto, bogate i lekko oleiste w dotyku.",
    "cookingEffects.summary": "Tężeje z jajkiem podczas gotowania.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty o słodkim, orzechowo-fasolowym wyciekaniu i odrobinie oleju.",
    "limitations[0]": "Uboga w metioninę: łącz ją z białkiem zwierzęcym.",
    "limitations[1]": "Olej z czasem się starzeje: przechowuj w chłodzie.",
    "limitations[2]": "Duży udział daje zbite, ciężkie przynęty.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} to drobniejsza mąka o tym samym składzie; śruta ekstrudowana jest grubsza i dokładniej ugotowana."
}

PLAIN["extruded_full_fat_soy_meal"] = {
    "whatIsIt": "Ekstrudowana pełnotłusta śruta sojowa: ugotowana i strawna. Około 36 procent białka i 19 procent tłuszczu.",
    "whyUseIt": "• Korzystne cenowo białko roślinne\n• Olej sojowy i pełny, orzechowy smak\n• Wiąże umiarkowanie",
    "inTheDough": "Chłonie sporo płynu; ciasto jest gładkie i nieco oleiste.",
    "duringCooking": "Tężeje z jajkiem.",
    "finishedBait": "Umiarkowanie twarde przynęty o słodkim, orzechowym wyciekaniu.",
    "watchOut": "• Łącz z białkiem zwierzęcym\n• Przechowuj w chłodzie: olej się starzeje\n• Duży udział daje zbite przynęty",
    "comparedWith[0].text": "Pełnotłusta mąka sojowa jest drobniejsza."
}

TECHNICAL["rye_flour"] = {
    "identity.shortDefinition": "Mąka żytnia średnia; lepka, zbita i lekko kwaskowa. Około 9 procent białka i 1,5 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Niesie pozostałe składniki jako tania baza objętościowa.",
    "primaryFunctions[1]": "Sprawia, że ciasto łatwo i czysto się kulkuje.",
    "primaryFunctions[2]": "Daje lepkie ciasto: jej pentozany (śluzy) zatrzymują wodę.",
    "mechanisms[0].summary": "Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako nośnik; trzymaj poniżej około połowy mieszanki, bo wnosi mało wartości odżywczej i przywabiania.",
    "doughEffects.summary": "Mąka żytnia chłonie dużo płynu i daje zbite, lekko lepkie ciasto; tworzy mało glutenu.",
    "cookingEffects.summary": "Skrobia tężeje podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.",
    "finishedBaitEffects.summary": "Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.",
    "limitations[0]": "Uboga w białko i przywabianie: nośnik, nie sygnał pokarmowy.",
    "limitations[1]": "Duży udział daje ciężkie, zbite przynęty, które powoli się rozpadają.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} tworzy więcej glutenu i czyściej się kula; mąka żytnia dzięki pentozanom jest bardziej lepka i daje bardziej zbitą przynętę."
}

PLAIN["rye_flour"] = {
    "whatIsIt": "Mąka żytnia średnia: lepka, zbita i lekko kwaskowa.",
    "whyUseIt": "• Tania masa, która niesie resztę składników\n• Łatwo się kula\n• Daje lepkie ciasto: jej pentozany zatrzymują wodę",
    "inTheDough": "Zbite i lekko lepkie; chłonie dużo płynu.",
    "duringCooking": "Tężeje podczas gotowania i utwardza przynętę; gotuj dość długo, inaczej środek zostanie miękki.",
    "finishedBait": "Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.",
    "watchOut": "• Nośnik, nie atraktor\n• Za dużo daje ciężkie przynęty",
    "comparedWith[0].text": "Mąka pszenna czyściej się kula; żytnia jest bardziej lepka."
}

TECHNICAL["oat_flour"] = {
    "identity.shortDefinition": "Drobno mielony owies; miękki, lekko słodki nośnik z odrobiną tłuszczu. Około 13 procent białka i 7 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Niesie pozostałe składniki jako tania baza objętościowa.",
    "primaryFunctions[1]": "Sprawia, że ciasto łatwo i czysto się kulkuje.",
    "primaryFunctions[2]": "Dodaje tłuszczu owsianego i miękkiej, słodkiej nuty.",
    "mechanisms[0].summary": "Ziarna skrobi pęcznieją i kleikują podczas gotowania, utrwalając skórkę i utwardzając wnętrze, gdy przynęta stygnie.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako nośnik; trzymaj poniżej około połowy mieszanki, bo wnosi mało wartości odżywczej i przywabiania.",
    "doughEffects.summary": "Mąka owsiana pije płyn i czyni ciasto miękkim i lekko lepkim; jej śluzy dają trochę spójności, ale bez rozciągliwości.",
    "cookingEffects.summary": "Skrobia tężeje podczas gotowania i utwardza przynętę; krótkie gotowanie zostawia miękki środek.",
    "finishedBaitEffects.summary": "Twarde przynęty o drobnej strukturze, które równomiernie się rozpadają i niosą dodane atraktory.",
    "limitations[0]": "Uboga w białko i przywabianie: nośnik, nie sygnał pokarmowy.",
    "limitations[1]": "Duży udział daje ciężkie, zbite przynęty, które powoli się rozpadają.",
    "comparisons[0].summary": "{{ingredient:oatmeal}} jest grubszy i otwiera strukturę; mąka owsiana jest gładka."
}

PLAIN["oat_flour"] = {
    "whatIsIt": "Drobno mielony owies; miękki i lekko słodki.",
    "whyUseIt": "• Tania masa, która niesie resztę składników\n• Łatwo się kula\n• Dodaje tłuszczu owsianego i miękkiej, słodkiej nuty",
    "inTheDough": "Miękkie i lekko lepkie; trochę spójności, bez rozciągliwości.",
    "duringCooking": "Tężeje podczas gotowania i utwardza przynętę; gotuj dość długo, inaczej środek zostanie miękki.",
    "finishedBait": "Twarde przynęty o drobnej strukturze, które niosą twoje aromaty.",
    "watchOut": "• Nośnik, nie atraktor\n• Za dużo daje ciężkie przynęty",
    "comparedWith[0].text": "Śruta owsiana jest grubsza; mąka owsiana jest gładka."
}

TECHNICAL["sesame_seed_meal"] = {
    "identity.shortDefinition": "Makuch sezamowy z prasy; prażony, orzechowy i bogaty w metioninę. Około 40 procent białka, 10 procent tłuszczu i 6 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje prażonej, orzechowej nuty w tle i białka roślinnego (40 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i prażono-orzechowym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} jest bardziej włóknisty; mączka sezamowa zawiera więcej metioniny, która uzupełnia białka roślin strączkowych."
}

PLAIN["sesame_seed_meal"] = {
    "whatIsIt": "Tłoczony makuch sezamowy; prażony i orzechowy. Około 40 procent białka.",
    "whyUseIt": "• Prażono-orzechowa nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o prażono-orzechowym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu",
    "comparedWith[0].text": "Mączka konopna jest bardziej włóknista; sezam uzupełnia soję."
}

TECHNICAL["pumpkin_seed_meal"] = {
    "identity.shortDefinition": "Tłoczony makuch z pestek dyni; zielony, orzechowy i bogaty w białko. Około 55 procent białka, 10 procent tłuszczu i 5 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje zielonej, orzechowej nuty w tle i białka roślinnego (55 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i zielono-orzechowym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_flour}} jest drobniej zmielona i ma więcej białka."
}

PLAIN["pumpkin_seed_meal"] = {
    "whatIsIt": "Tłoczony makuch z pestek dyni; zielony i orzechowy. Około 55 procent białka.",
    "whyUseIt": "• Zielona, orzechowa nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o zielono-orzechowym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu",
    "comparedWith[0].text": "Mąka z pestek dyni jest drobniejsza i ma więcej białka."
}

TECHNICAL["pumpkin_seed_flour"] = {
    "identity.shortDefinition": "Drobno mielona odtłuszczona mąka białkowa z pestek dyni. Około 60 procent białka, 8 procent tłuszczu i 5 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje zielonej, orzechowej nuty w tle i białka roślinnego (60 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i zielono-orzechowym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_meal}} to grubszy makuch z większą ilością oleju."
}

PLAIN["pumpkin_seed_flour"] = {
    "whatIsIt": "Drobno mielona odtłuszczona mąka białkowa z pestek dyni. Około 60 procent białka.",
    "whyUseIt": "• Zielona, orzechowa nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o zielono-orzechowym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu",
    "comparedWith[0].text": "Makuch z pestek dyni jest grubszy i bardziej oleisty."
}

TECHNICAL["liquid_bloodworm_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z larw ochotkowatych (ochotka).",
    "primaryFunctions[0]": "Dodaje smaku ochotki, naturalnego pokarmu karpia i innych gatunków.",
    "primaryFunctions[1]": "Szybko wycieka z zalew i past.",
    "mechanisms[0].summary": "Ekstrakcja wynosi rozpuszczalne związki smakowe: wolne aminokwasy, nukleotydy i sole.",
    "mechanisms[1].summary": "Smak ochotki ryby znają z własnej wody.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych albo w zalewach.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o szybkim wyciekaniu naturalnego pokarmu.",
    "limitations[0]": "Niewiele produktów podaje skład; jego siła jest niepewna.",
    "limitations[1]": "Po otwarciu przechowuj w chłodzie i zamknięty.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} niesie więcej strawionego białka."
}

PLAIN["liquid_bloodworm_extract"] = {
    "whatIsIt": "Płynny ekstrakt z ochotki (larw komarów).",
    "whyUseIt": "• Smak ochotki, naturalnego pokarmu\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje.",
    "finishedBait": "Szybkie wyciekanie naturalnego pokarmu.",
    "watchOut": "• Siła niepewna: kieruj się etykietą\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Hydrolizat niesie więcej białka."
}

TECHNICAL["oyster_meal"] = {
    "identity.shortDefinition": "Suszone, mielone mięso ostryg; bogate w cynk białko z owoców morza o słodkiej nucie. Około 45 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje silne przywabianie małżowe już przy małym udziale.",
    "primaryFunctions[1]": "Wnosi strawne białko morskie (45 procent).",
    "primaryFunctions[2]": "Uzupełnia mączki rybne i kryl w mixach o charakterze małżowym.",
    "mechanisms[0].summary": "Mięso mięczaków jest bogate w wolne aminokwasy, zwłaszcza glicynę, alaninę, taurynę i kwas glutaminowy, oraz w betainę; rozpuszczają się one z przynęty i pobudzają żerowanie.",
    "mechanisms[1].summary": "Około 45 procent białka i 8 procent lipidów, z odrobiną drobin muszli, które dodają minerałów.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki; kilka procent wystarczy, by nadać bazie wyraźną nutę małży.",
    "doughEffects.summary": "W tych ilościach niewiele zmienia w cieście: chłonie trochę płynu i słabo wiąże.",
    "cookingEffects.summary": "Zapach i smak dobrze znoszą gotowanie; część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Przynęty o wyraźnym małżowym wyciekaniu, które uzupełnia mixy rybne i mleczne.",
    "limitations[0]": "Droga: jej wartość to atraktor przy małym udziale, a nie białko objętościowe.",
    "limitations[1]": "Tłuszcz po otwarciu się utlenia; przechowuj szczelnie i w chłodzie.",
    "limitations[2]": "Siła zależy od surowca i suszenia; oceniaj po zapachu i danych dostawcy.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} ma więcej białka i ostrzejszy smak małży; mączka z ostryg jest słodsza i łagodniejsza."
}

PLAIN["oyster_meal"] = {
    "whatIsIt": "Suszone, mielone mięso ostryg. Około 45 procent białka.",
    "whyUseIt": "• Silne przywabianie małżowe w małych dawkach\n• Strawne białko morskie\n• Dobrze łączy się z mączkami rybnymi i krylowymi",
    "inTheDough": "Przy zwykłym małym udziale prawie nie zmienia ciasta.",
    "duringCooking": "Zapach i smak znoszą gotowanie; część wycieka do wody.",
    "finishedBait": "Przynęty o wyraźnym małżowym smaku w wodzie.",
    "watchOut": "• Droga: stosuj jako atraktor, nie jako masę\n• Przechowuj szczelnie i w chłodzie\n• Siła różni się między partiami",
    "comparedWith[0].text": "Mączka z małży ma więcej białka i ostrzejszy smak; ostryga jest słodsza."
}

TECHNICAL["mussel_powder_vilsund"] = {
    "identity.shortDefinition": "Suszony proszek z mięsa duńskich omułków jednego producenta (Vilsund); naturalne białko z małży. Około 58 procent białka i 10 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Daje silne przywabianie małżowe już przy małym udziale.",
    "primaryFunctions[1]": "Wnosi strawne białko morskie (58 procent).",
    "primaryFunctions[2]": "Uzupełnia mączki rybne i kryl w mixach o charakterze małżowym.",
    "mechanisms[0].summary": "Mięso mięczaków jest bogate w wolne aminokwasy, zwłaszcza glicynę, alaninę, taurynę i kwas glutaminowy, oraz w betainę; rozpuszczają się one z przynęty i pobudzają żerowanie.",
    "mechanisms[1].summary": "Około 58 procent białka i 10 procent lipidów, z odrobiną drobin muszli, które dodają minerałów.",
    "practicalUses.summary": "1 do 8 procent suchej mieszanki; kilka procent wystarczy, by nadać bazie wyraźną nutę małży.",
    "doughEffects.summary": "W tych ilościach niewiele zmienia w cieście: chłonie trochę płynu i słabo wiąże.",
    "cookingEffects.summary": "Zapach i smak dobrze znoszą gotowanie; część frakcji rozpuszczalnej przechodzi do wody.",
    "finishedBaitEffects.summary": "Przynęty o wyraźnym małżowym wyciekaniu, które uzupełnia mixy rybne i mleczne.",
    "limitations[0]": "Droga: jej wartość to atraktor przy małym udziale, a nie białko objętościowe.",
    "limitations[1]": "Tłuszcz po otwarciu się utlenia; przechowuj szczelnie i w chłodzie.",
    "limitations[2]": "Siła zależy od surowca i suszenia; oceniaj po zapachu i danych dostawcy.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} to produkt ogólny; ten proszek to określony gatunek jednego producenta, drobny i jednolity, a obowiązuje karta danych producenta."
}

PLAIN["mussel_powder_vilsund"] = {
    "whatIsIt": "Suszony proszek z mięsa duńskich omułków jednego producenta. Około 58 procent białka.",
    "whyUseIt": "• Silne przywabianie małżowe w małych dawkach\n• Strawne białko morskie\n• Dobrze łączy się z mączkami rybnymi i krylowymi",
    "inTheDough": "Przy zwykłym małym udziale prawie nie zmienia ciasta.",
    "duringCooking": "Zapach i smak znoszą gotowanie; część wycieka do wody.",
    "finishedBait": "Przynęty o wyraźnym małżowym smaku w wodzie.",
    "watchOut": "• Droga: stosuj jako atraktor, nie jako masę\n• Przechowuj szczelnie i w chłodzie\n• Siła różni się między partiami",
    "comparedWith[0].text": "Mączka z małży to produkt ogólny; to jednolity gatunek jednego producenta."
}

TECHNICAL["shellfish_extract_powder"] = {
    "identity.shortDefinition": "Suszony rozpyłowo wywar z małży i krewetek; wywar, a nie hydrolizat. Około 50 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje natychmiastowego smaku owoców morza, który rozpuszcza się z przynęty.",
    "primaryFunctions[1]": "Już przy małym udziale wzmacnia mixy skorupiakowe i rybne.",
    "mechanisms[0].summary": "Gotowanie wydobywa małe rozpuszczalne składniki mięsa, czyli wolne aminokwasy, nukleotydy, betainę i sole, bez dużej ilości nienaruszonego białka, więc rozpuszcza się prawie w całości.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki albo rozpuszczony w płynach do zalew i past.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto nieco miększym i bardziej lepkim; prawie nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu smaku, które słabnie, gdy ekstrakt się wypłukuje.",
    "limitations[0]": "Przyciąga wilgoć: przechowuj szczelnie i sucho.",
    "limitations[1]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} powstaje przez trawienie enzymatyczne i niesie więcej peptydów; wywar niesie głównie małe związki smakowe."
}

PLAIN["shellfish_extract_powder"] = {
    "whatIsIt": "Suszony rozpyłowo wywar z małży i krewetek.",
    "whyUseIt": "• Natychmiastowy smak owoców morza\n• Wzmacnia przynęty skorupiakowe i rybne",
    "inTheDough": "Rozpuszcza się i czyni ciasto nieco miększym.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybkie, silne wyciekanie smaku, które słabnie.",
    "watchOut": "• Przechowuj szczelnie i sucho\n• Za dużo zmiękcza przynętę",
    "comparedWith[0].text": "Hydrolizat niesie więcej peptydów; wywar głównie związki smakowe."
}

TECHNICAL["mussel_extract_sd"] = {
    "identity.shortDefinition": "Suszony rozpyłowo wywar z małży; wywar, a nie hydrolizat. Około 45 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje natychmiastowego smaku małży, który rozpuszcza się z przynęty.",
    "primaryFunctions[1]": "Już przy małym udziale wzmacnia mixy skorupiakowe i rybne.",
    "mechanisms[0].summary": "Gotowanie wydobywa małe rozpuszczalne składniki mięsa, czyli wolne aminokwasy, nukleotydy, betainę i sole, bez dużej ilości nienaruszonego białka, więc rozpuszcza się prawie w całości.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki albo rozpuszczony w płynach do zalew i past.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto nieco miększym i bardziej lepkim; prawie nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu smaku, które słabnie, gdy ekstrakt się wypłukuje.",
    "limitations[0]": "Przyciąga wilgoć: przechowuj szczelnie i sucho.",
    "limitations[1]": "Za dużo zmiękcza przynętę i skraca czas, przez jaki wytrzymuje w wodzie.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} to strawione enzymatycznie mięso z większą ilością białka; ekstrakt to wysuszony wywar."
}

PLAIN["mussel_extract_sd"] = {
    "whatIsIt": "Suszony rozpyłowo wywar z małży.",
    "whyUseIt": "• Natychmiastowy smak małży\n• Wzmacnia przynęty skorupiakowe i rybne",
    "inTheDough": "Rozpuszcza się i czyni ciasto nieco miększym.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybkie, silne wyciekanie smaku, które słabnie.",
    "watchOut": "• Przechowuj szczelnie i sucho\n• Za dużo zmiękcza przynętę",
    "comparedWith[0].text": "Hydrolizat ma więcej białka."
}

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfam K: intensywny słodzik w postaci soli potasowej, około 200 razy słodszy od cukru, bardzo dobrze rozpuszczalny i odporny na ciepło.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (około 200 razy mocniej niż cukier), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,05 do 0,3 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Odważaj maleńkie ilości dokładnie; już trochę za dużo jest wyczuwalne.",
    "comparisons[0].summary": "Sukraloza jest około trzy razy mocniejsza i ma czystszy smak; {{ingredient:acesulfame_k}} szybciej robi się gorzki."
}

PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfam K: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (około 200 razy mocniej niż cukier)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,05–0,3 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Odważaj go starannie",
    "comparedWith[0].text": "Sukraloza jest mocniejsza i ma czystszy smak."
}

TECHNICAL["saccharin_sodium"] = {
    "identity.shortDefinition": "Sacharyna sodowa: intensywny słodzik około 400 razy słodszy od cukru, bardzo dobrze rozpuszczalny i stabilny.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (około 400 razy mocniej niż cukier), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,05 do 0,3 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Przy wyższych dawkach wyraźny metaliczny posmak.",
    "comparisons[0].summary": "Mieszanka to sacharyna rozcieńczona dekstrozą dla łatwiejszego dozowania; {{ingredient:saccharin_sodium}} to czysty słodzik."
}

PLAIN["saccharin_sodium"] = {
    "whatIsIt": "Sacharyna sodowa: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (około 400 razy mocniej niż cukier)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,05–0,3 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Przedawkowana daje metaliczny posmak",
    "comparedWith[0].text": "Mieszanka jest rozcieńczona i łatwiej ją dozować."
}

TECHNICAL["stevia_powder"] = {
    "identity.shortDefinition": "Stewia w proszku: glikozydy stewiolowe z liści stewii, roślinny intensywny słodzik mniej więcej 200 do 300 razy słodszy od cukru.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (mniej więcej 200 do 300 razy mocniej niż cukier), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,05 do 0,3 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Przy wyższych dawkach lukrecjowy, gorzki posmak.",
    "comparisons[0].summary": "Taumatyna to słodkie białko, które także wzmacnia aromaty; {{ingredient:stevia_powder}} ma lekki lukrecjowy posmak."
}

PLAIN["stevia_powder"] = {
    "whatIsIt": "Stewia w proszku: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (mniej więcej 200 do 300 razy mocniej niż cukier)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,05–0,3 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Lukrecjowy posmak",
    "comparedWith[0].text": "Taumatyna wzmacnia też aromaty; stewia może lekko smakować lukrecją."
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Wolne aminokwasy i betainy wyekstrahowane z wodorostów.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje zielono-morskiego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} to cały ekstrakt z kelpu z minerałami; ekstrakt aminokwasowy jest skoncentrowany na aminokwasach i betainach."
}

PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Wolne aminokwasy i betainy wyekstrahowane z wodorostów.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Zielono-morski profil",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Płynny kelp to szerszy ekstrakt."
}

TECHNICAL["fosforppc_amino_syrup"] = {
    "identity.shortDefinition": "FosforPPC: markowy słodki syrop aminokwasowy wzbogacony fosforem.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje słodkiego aminokwasowego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} to porównywalny markowy słodki syrop aminokwasowy bez nacisku na fosfor."
}

PLAIN["fosforppc_amino_syrup"] = {
    "whatIsIt": "Markowy słodki syrop aminokwasowy wzbogacony fosforem.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Słodki profil aminokwasowy",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Minamino to porównywalny markowy syrop."
}

TECHNICAL["liquid_sweet_fruit_amino"] = {
    "identity.shortDefinition": "Słodki, owocowy compound wolnych aminokwasów.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje słodkiego, owocowego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:summer_amino_compound}} jest bez aromatu i zbilansowany do ciepłej wody."
}

PLAIN["liquid_sweet_fruit_amino"] = {
    "whatIsIt": "Słodki, owocowy compound wolnych aminokwasów.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Słodki, owocowy profil",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Compound letni jest bez aromatu."
}

TECHNICAL["minamino_syrup"] = {
    "identity.shortDefinition": "Minamino: markowy słodki syrop aminokwasowy z witaminami; klasyczny dodatek do zalew i past.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje słodkiego aminokwasowego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:amino_liquid_compounds}} to rodzaj ogólny."
}

PLAIN["minamino_syrup"] = {
    "whatIsIt": "Markowy słodki syrop aminokwasowy z witaminami.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Słodki profil aminokwasowy",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Ogólne compoundy aminokwasowe to ten sam rodzaj."
}

TECHNICAL["marine_amino_compound"] = {
    "identity.shortDefinition": "Wolne aminokwasy z hydrolizatów morskich w postaci płynnej.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje morskiego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:marine_amino_blend}} dodaje betainę do tej samej bazy."
}

PLAIN["marine_amino_compound"] = {
    "whatIsIt": "Wolne aminokwasy z hydrolizatów morskich w postaci płynnej.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Morski profil",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Mieszanka morska zawiera dodatkowo betainę."
}

TECHNICAL["marine_amino_blend"] = {
    "identity.shortDefinition": "Mieszanka morskich wolnych aminokwasów i betainy.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje morskiego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} nie ma dodanej betainy."
}

PLAIN["marine_amino_blend"] = {
    "whatIsIt": "Mieszanka morskich wolnych aminokwasów z betainą.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Morski profil",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Compound morski nie ma dodanej betainy."
}

TECHNICAL["fish_amino_compound"] = {
    "identity.shortDefinition": "Wolne aminokwasy pochodzenia rybnego w postaci płynnej.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje rybnego profilu smaku.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} niesie oprócz aminokwasów także peptydy i dozuje się go więcej; compound jest bardziej skoncentrowany na wolnych aminokwasach."
}

PLAIN["fish_amino_compound"] = {
    "whatIsIt": "Wolne aminokwasy pochodzenia rybnego w postaci płynnej.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Rybny profil",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Hydrolizat rybny niesie też peptydy."
}

TECHNICAL["shellfish_amino_compound"] = {
    "identity.shortDefinition": "Wolne aminokwasy pochodzenia z owoców morza, z glicyną i alaniną.",
    "primaryFunctions[0]": "Oddaje wolne aminokwasy, które pobudzają żerowanie, nawet w zimnej wodzie.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty do przynęt haczykowych.",
    "primaryFunctions[2]": "Dodaje słodkiego profilu smaku owoców morza.",
    "mechanisms[0].summary": "Wolne aminokwasy, takie jak alanina, glicyna, prolina i kwas glutaminowy, są dla karpia silnymi bodźcami smakowymi; rozpuszczone od razu opuszczają przynętę.",
    "mechanisms[1].summary": "Jako w pełni rozpuszczalne małe cząsteczki dyfundują z przynęty szybciej niż jakiekolwiek białko.",
    "practicalUses.summary": "2 do 30 ml na kg suchej mieszanki albo w zalewach według dawki z etykiety.",
    "doughEffects.summary": "Niewielka ilość rzadkiego płynu; w tych dawkach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Dużo z nich przechodzi do wody lub rozkłada się podczas gotowania; dodanie części po ugotowaniu zachowuje więcej.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, silnym wyciekaniu aminokwasów, które słabnie w ciągu godzin.",
    "limitations[0]": "Skład ustala producent i rzadko go podaje; dozuj według etykiety.",
    "limitations[1]": "Przedawkowanie daje ostry, nienaturalny smak.",
    "limitations[2]": "Słodzone compoundy mogą po otwarciu fermentować; przechowuj je w chłodzie.",
    "comparisons[0].summary": "{{ingredient:fish_amino_compound}} jest bardziej wytrawny; profil owoców morza jest słodszy dzięki glicynie i alaninie."
}

PLAIN["shellfish_amino_compound"] = {
    "whatIsIt": "Wolne aminokwasy z owoców morza z glicyną i alaniną.",
    "whyUseIt": "• Szybkie wyciekanie aminokwasów, także w zimnej wodzie\n• Do zalew, glugów i past\n• Słodki profil owoców morza",
    "inTheDough": "W zwykłej małej dawce prawie nie zmienia ciasta.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, silne wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Dozuj według etykiety\n• Za dużo smakuje ostro\n• Po otwarciu przechowuj w chłodzie",
    "comparedWith[0].text": "Compound rybny jest bardziej wytrawny."
}

TECHNICAL["saccharin_blend"] = {
    "identity.shortDefinition": "Mieszanka z sacharyną: sacharyna rozcieńczona dekstrozą, by łatwiej dozować małe ilości słodyczy.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (sacharyna w dekstrozie), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,2 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Jej siła zależy od rozcieńczenia produktu.",
    "comparisons[0].summary": "Czysta sacharyna sodowa jest na gram kilka razy mocniejsza; {{ingredient:saccharin_blend}} zamienia siłę na łatwiejsze odważanie."
}

PLAIN["saccharin_blend"] = {
    "whatIsIt": "Mieszanka z sacharyną: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (sacharyna w dekstrozie)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,2–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Produkty różnią się siłą",
    "comparedWith[0].text": "Czysta sacharyna jest na gram znacznie mocniejsza."
}

TECHNICAL["sucralose_feed_grade"] = {
    "identity.shortDefinition": "Sukraloza (paszowa): chlorowany cukier około 600 razy słodszy od cukru, odporny na ciepło, o czystym smaku.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (około 600 razy mocniej niż cukier), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,02 do 0,1 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Tak mocna, że kilka gramów na partię wystarcza; odważaj dokładnie.",
    "comparisons[0].summary": "Acesulfam K jest słabszy i szybciej robi się gorzki; {{ingredient:sucralose_feed_grade}} smakuje czyściej."
}

PLAIN["sucralose_feed_grade"] = {
    "whatIsIt": "Sukraloza (paszowa): bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (około 600 razy mocniej niż cukier)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,02–0,1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Kilka gramów na partię w zupełności wystarczy",
    "comparedWith[0].text": "Acesulfam K jest słabszy i szybciej robi się gorzki."
}

TECHNICAL["nhdc_sweetener"] = {
    "identity.shortDefinition": "NHDC (dihydrochalkon neohesperydyny): intensywny słodzik z cytrusów, który także maskuje gorycz.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (mniej więcej 1000 razy mocniej niż cukier lub więcej), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,01 do 0,05 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Późno pojawiająca się, długo utrzymująca się słodycz z nutą lukrecji i mentolu.",
    "comparisons[0].summary": "Taumatyna też wzmacnia aromaty; {{ingredient:nhdc_sweetener}} ceni się za maskowanie goryczy, na przykład przypraw lub aminokwasów."
}

PLAIN["nhdc_sweetener"] = {
    "whatIsIt": "NHDC (dihydrochalkon neohesperydyny): bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (mniej więcej 1000 razy mocniej niż cukier lub więcej)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,01–0,05 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Długo utrzymujący się posmak",
    "comparedWith[0].text": "NHDC najlepiej ukrywa gorzkie smaki."
}

TECHNICAL["thaumatin"] = {
    "identity.shortDefinition": "Taumatyna: słodkie białko z owocu katemfe, jeden z najsilniejszych znanych słodzików, który także wzmacnia aromaty.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (tysiące razy mocniej niż cukier), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "0,005 do 0,05 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Jako białko może tracić słodycz przy długim ogrzewaniu.",
    "comparisons[0].summary": "Talin w proszku to produkt na bazie taumatyny na nośniku; czysta {{ingredient:thaumatin}} jest na gram znacznie mocniejsza."
}

PLAIN["thaumatin"] = {
    "whatIsIt": "Taumatyna: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (tysiące razy mocniej niż cukier)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,005–0,05 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Długie gotowanie może ją osłabić",
    "comparedWith[0].text": "Talin to taumatyna na nośniku, słabsza na gram."
}

TECHNICAL["thaumatin_liquid"] = {
    "identity.shortDefinition": "Taumatyna płynna: taumatyna rozpuszczona w płynnym nośniku dla łatwego dozowania.",
    "primaryFunctions[0]": "Intensywnie słodzi przynętę (taumatyna w roztworze), nie dodając masy.",
    "primaryFunctions[1]": "Zaokrągla słodkie i owocowe aromaty.",
    "mechanisms[0].summary": "Intensywne słodziki działają na receptory słodkiego smaku w znikomych stężeniach, więc słodzą bez dodawania masy; nie wiadomo dokładnie, jak silnie karpie reagują na słodziki dla ludzi.",
    "practicalUses.summary": "Liczona razem ze składnikami mokrymi, 0,05 do 0,3 procent suchej mieszanki (0,5 do 3 ml na kg).",
    "doughEffects.summary": "Wmieszany w płyny; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie.",
    "finishedBaitEffects.summary": "Słodki smak, który wycieka z przynęty razem z frakcją rozpuszczalną.",
    "limitations[0]": "Przedawkowanie daje gorzki lub metaliczny posmak.",
    "limitations[1]": "Siła zależy od stężenia produktu.",
    "comparisons[0].summary": "Proszek jest na gram mocniejszy; {{ingredient:thaumatin_liquid}} łatwiej równo dozować."
}

PLAIN["thaumatin_liquid"] = {
    "whatIsIt": "Taumatyna płynna: bardzo mocny słodzik.",
    "whyUseIt": "• Mocno słodzi (taumatyna w roztworze)\n• Zaokrągla aromaty owocowe i słodkie\n• Stosuj 0,5–3 ml na kg suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Słodkie wyciekanie z przynęty.",
    "watchOut": "• Za dużo smakuje gorzko\n• Produkty różnią się siłą",
    "comparedWith[0].text": "Proszek jest mocniejszy, ale trudniej go dozować."
}

TECHNICAL["orange_flavour"] = {
    "identity.shortDefinition": "Aromat pomarańczowy: koncentrat słodkiego aromatu pomarańczy.",
    "primaryFunctions[0]": "Nadaje przynęcie wyrazisty, świeży zapach cytrusów.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty cytrusowe pochodzą głównie z terpenów, takich jak limonen i cytral, które są lotne, lubią tłuszcz i z czasem się utleniają.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do śmietanki i słodzika.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Cytryna jest ostrzejsza; {{ingredient:orange_flavour}} jest słodszy."
}

PLAIN["orange_flavour"] = {
    "whatIsIt": "Słodki aromat pomarańczowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie wyrazisty, świeży zapach cytrusów\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Olejki cytrusowe po otwarciu się starzeją",
    "comparedWith[0].text": "Cytryna jest ostrzejsza."
}

TECHNICAL["lemon_flavour"] = {
    "identity.shortDefinition": "Aromat cytrynowy: koncentrat wyrazistego aromatu cytryny.",
    "primaryFunctions[0]": "Nadaje przynęcie wyrazisty, świeży zapach cytrusów.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty cytrusowe pochodzą głównie z terpenów, takich jak limonen i cytral, które są lotne, lubią tłuszcz i z czasem się utleniają.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Jeszcze ostrzejszy z dodatkiem kwasu ({{ingredient:citric_acid}}).",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Limonka jest bardziej rześka i zielona; {{ingredient:lemon_flavour}} jest ostrzejszy."
}

PLAIN["lemon_flavour"] = {
    "whatIsIt": "Wyrazisty aromat cytrynowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie wyrazisty, świeży zapach cytrusów\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Olejki cytrusowe po otwarciu się starzeją",
    "comparedWith[0].text": "Limonka jest bardziej rześka."
}

TECHNICAL["lime_flavour"] = {
    "identity.shortDefinition": "Aromat limonkowy: koncentrat rześkiego aromatu limonki.",
    "primaryFunctions[0]": "Nadaje przynęcie wyrazisty, świeży zapach cytrusów.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty cytrusowe pochodzą głównie z terpenów, takich jak limonen i cytral, które są lotne, lubią tłuszcz i z czasem się utleniają.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Świeży i wyrazisty.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Cytryna jest ostrzejsza; {{ingredient:lime_flavour}} jest bardziej zielony."
}

PLAIN["lime_flavour"] = {
    "whatIsIt": "Rześki aromat limonkowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie wyrazisty, świeży zapach cytrusów\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Olejki cytrusowe po otwarciu się starzeją",
    "comparedWith[0].text": "Cytryna jest ostrzejsza."
}

TECHNICAL["cream_flavours"] = {
    "identity.shortDefinition": "Aromaty śmietankowe (mieszanka w proszku): sproszkowana mieszanka aromatów śmietankowych na nośniku z maltodekstryny.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Nośnik rozpuszcza się w płynie ciasta i uwalnia aromat, który potem wycieka razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki, wymieszane z proszkami; aromat jest osadzony na nośniku z maltodekstryny.",
    "doughEffects.summary": "Miesza się z proszkami i rozpuszcza, gdy dodaje się płyn; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Płynny koncentrat dodaje się do jaj; {{ingredient:cream_flavours}} dodaje się do suchej mieszanki."
}

PLAIN["cream_flavours"] = {
    "whatIsIt": "Aromat śmietankowy w proszku.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Może być mdląco słodki",
    "comparedWith[0].text": "Płyn dodaje się do jaj."
}

TECHNICAL["scopex_powder"] = {
    "identity.shortDefinition": "Scopex w proszku: sproszkowany aromat Scopex (butterscotch i śmietanka) na nośniku.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Nośnik rozpuszcza się w płynie ciasta i uwalnia aromat, który potem wycieka razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki, wymieszane z proszkami; aromat jest osadzony na nośniku z maltodekstryny.",
    "doughEffects.summary": "Miesza się z proszkami i rozpuszcza, gdy dodaje się płyn; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Płyn dodaje się do jaj, a {{ingredient:scopex_powder}} do suchej mieszanki."
}

PLAIN["scopex_powder"] = {
    "whatIsIt": "Aromat Scopex w proszku.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Receptury różnią się między producentami",
    "comparedWith[0].text": "Płyn dodaje się do jaj."
}

TECHNICAL["krill_flavour"] = {
    "identity.shortDefinition": "Aromat krylowy: koncentrat aromatu kryla.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów rybnych i krylowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Mączka krylowa wnosi prawdziwe białko i atraktory; {{ingredient:krill_flavour}} tylko zapach."
}

PLAIN["krill_flavour"] = {
    "whatIsIt": "Aromat krylowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny morski zapach",
    "comparedWith[0].text": "Mączka krylowa to pokarm; to jest tylko aromat."
}

TECHNICAL["squid_flavour"] = {
    "identity.shortDefinition": "Aromat kałamarnicy: koncentrat słodko-wytrawnego aromatu kałamarnicy.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów rybnych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Squid stim to stymulator smaku w proszku; {{ingredient:squid_flavour}} daje zapach."
}

PLAIN["squid_flavour"] = {
    "whatIsIt": "Słodko-wytrawny aromat kałamarnicy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny morski zapach",
    "comparedWith[0].text": "Squid stim działa na smak, ten aromat na zapach."
}

TECHNICAL["vanilla_powder"] = {
    "identity.shortDefinition": "Wanilia w proszku: sproszkowany aromat waniliowy, wanilina na nośniku.",
    "primaryFunctions[0]": "Nadaje przynęcie pełny, trwały słodki zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Nośnik rozpuszcza się w płynie ciasta i uwalnia aromat, który potem wycieka razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty słodkie i kremowe opierają się na wanilinie, laktonach, diacetylu i związkach karmelowych, które są mniej lotne niż estry owocowe i lepiej znoszą gotowanie.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki, wymieszane z proszkami; aromat jest osadzony na nośniku z maltodekstryny.",
    "doughEffects.summary": "Miesza się z proszkami i rozpuszcza, gdy dodaje się płyn; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Płynny koncentrat miesza się z jajami; {{ingredient:vanilla_powder}} nie zmienia ilości płynu."
}

PLAIN["vanilla_powder"] = {
    "whatIsIt": "Aromat waniliowy w proszku.",
    "whyUseIt": "• Nadaje przynęcie pełny, trwały słodki zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Przedawkowana jest ostra",
    "comparedWith[0].text": "Płyn dodaje się do jaj."
}

TECHNICAL["shrimp_flavour"] = {
    "identity.shortDefinition": "Aromat krewetkowy: koncentrat aromatu krewetek.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów rybnych i z owoców morza.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Krab jest słodszy; {{ingredient:shrimp_flavour}} jest bardziej słonawy, morski."
}

PLAIN["shrimp_flavour"] = {
    "whatIsIt": "Aromat krewetkowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny morski zapach",
    "comparedWith[0].text": "Krab jest słodszy."
}

TECHNICAL["crab_flavour"] = {
    "identity.shortDefinition": "Aromat krabowy: koncentrat aromatu kraba.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów z owoców morza.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Krewetka jest bardziej słonawa, morska; {{ingredient:crab_flavour}} słodszy."
}

PLAIN["crab_flavour"] = {
    "whatIsIt": "Aromat krabowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny morski zapach",
    "comparedWith[0].text": "Krewetka jest bardziej słonawa."
}

TECHNICAL["tuna_flavour"] = {
    "identity.shortDefinition": "Aromat tuńczykowy: koncentrat aromatu tuńczyka.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów rybnych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Łosoś jest pełniejszy i bardziej oleisty; {{ingredient:tuna_flavour}} jest bardziej mięsny."
}

PLAIN["tuna_flavour"] = {
    "whatIsIt": "Aromat tuńczykowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny rybny zapach",
    "comparedWith[0].text": "Łosoś jest bardziej oleisty."
}

TECHNICAL["salmon_flavour"] = {
    "identity.shortDefinition": "Aromat łososiowy: koncentrat aromatu łososia.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do oleju z łososia ({{ingredient:salmon_oil}}).",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Olej z łososia dodaje tłuszczu i prawdziwej oleistej nuty; {{ingredient:salmon_flavour}} mocniejszy zapach bez tłuszczu."
}

PLAIN["salmon_flavour"] = {
    "whatIsIt": "Aromat łososiowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny rybny zapach",
    "comparedWith[0].text": "Olej z łososia dodaje tłuszczu."
}

TECHNICAL["liver_flavour"] = {
    "identity.shortDefinition": "Aromat wątrobowy: koncentrat mięsnego, wytrawnego aromatu wątroby.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do wątroby w proszku ({{ingredient:liver_powder}}).",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Wątroba w proszku wnosi prawdziwe białko i atraktory; {{ingredient:liver_flavour}} tylko zapach."
}

PLAIN["liver_flavour"] = {
    "whatIsIt": "Mięsny aromat wątrobowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny mięsny zapach",
    "comparedWith[0].text": "Wątroba w proszku to pokarm; to jest tylko aromat."
}

TECHNICAL["meat_flavour"] = {
    "identity.shortDefinition": "Aromat mięsny: koncentrat mięsnego aromatu.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów mięsnych i drożdżowych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Wątroba jest pełniejsza i bardziej krwista; {{ingredient:meat_flavour}} to ogólna nuta mięsna."
}

PLAIN["meat_flavour"] = {
    "whatIsIt": "Aromat mięsny, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny mięsny zapach",
    "comparedWith[0].text": "Wątroba jest pełniejsza."
}

TECHNICAL["yeast_extract_flavour"] = {
    "identity.shortDefinition": "Aromat ekstraktu drożdżowego: koncentrat aromatu ekstraktu drożdżowego o głębokiej, wytrawnej nucie.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów wytrawnych i rybnych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Ekstrakt drożdżowy w proszku wnosi prawdziwe rozpuszczalne peptydy i nukleotydy; {{ingredient:yeast_extract_flavour}} tylko zapach."
}

PLAIN["yeast_extract_flavour"] = {
    "whatIsIt": "Wytrawny aromat drożdżowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Mocny wytrawny zapach",
    "comparedWith[0].text": "Proszek to pokarm; to jest tylko aromat."
}

TECHNICAL["garlic_flavour"] = {
    "identity.shortDefinition": "Aromat czosnkowy: koncentrat aromatu czosnku.",
    "primaryFunctions[0]": "Nadaje przynęcie mięsny lub morski zapach.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty wytrawne i owoców morza łączą związki siarki, pirazyny i nuty przypominające aminy; kilka z nich działa bardzo silnie już w małych stężeniach.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Mocna nuta do przynęt zimowych i rzecznych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Czosnek w proszku to prawdziwa przyprawa z masą; {{ingredient:garlic_flavour}} to mocniejszy, czystszy zapach."
}

PLAIN["garlic_flavour"] = {
    "whatIsIt": "Aromat czosnkowy, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie mięsny lub morski zapach\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Zapach długo się utrzymuje",
    "comparedWith[0].text": "Czosnek w proszku to prawdziwa przyprawa."
}

TECHNICAL["aniseed_flavour"] = {
    "identity.shortDefinition": "Aromat anyżowy: koncentrat aromatu anyżu z mocną nutą lukrecji.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepłą, trwałą nutę przyprawową.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty przyprawowe pochodzą ze związków olejków eterycznych, takich jak anetol i eugenol, oraz z ekstraktów typu kapsaicynoidów lub piperyny, które rozpuszczają się w tłuszczach i są trwałe.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Klasyka w przynętach słodkich i pikantnych.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Anyż gwiazdkowaty w proszku to cała przyprawa; {{ingredient:aniseed_flavour}} to skoncentrowany płyn."
}

PLAIN["aniseed_flavour"] = {
    "whatIsIt": "Aromat anyżowy o nucie lukrecji, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepłą, trwałą nutę przyprawową\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Bardzo mocny: dawaj niewiele",
    "comparedWith[0].text": "Anyż gwiazdkowaty to cała przyprawa."
}

TECHNICAL["black_pepper_flavour"] = {
    "identity.shortDefinition": "Aromat czarnego pieprzu: koncentrat aromatu czarnego pieprzu.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepłą, trwałą nutę przyprawową.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty przyprawowe pochodzą ze związków olejków eterycznych, takich jak anetol i eugenol, oraz z ekstraktów typu kapsaicynoidów lub piperyny, które rozpuszczają się w tłuszczach i są trwałe.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów przyprawowych i ptasich.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Oleożywica daje prawdziwą ostrość pieprzu; {{ingredient:black_pepper_flavour}} głównie aromat."
}

PLAIN["black_pepper_flavour"] = {
    "whatIsIt": "Aromat czarnego pieprzu, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepłą, trwałą nutę przyprawową\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty przyprawowe długo się utrzymują",
    "comparedWith[0].text": "Oleożywica jest ostrzejsza."
}

TECHNICAL["chilli_flavour"] = {
    "identity.shortDefinition": "Aromat chili: koncentrat ostrego aromatu chili.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepłą, trwałą nutę przyprawową.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty przyprawowe pochodzą ze związków olejków eterycznych, takich jak anetol i eugenol, oraz z ekstraktów typu kapsaicynoidów lub piperyny, które rozpuszczają się w tłuszczach i są trwałe.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do mixów przyprawowych i ptasich.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Oleożywica z papryki jest ostrzejsza i bardziej czerwona; {{ingredient:chilli_flavour}} to wersja aromatyczna."
}

PLAIN["chilli_flavour"] = {
    "whatIsIt": "Ostry aromat chili, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepłą, trwałą nutę przyprawową\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty przyprawowe długo się utrzymują",
    "comparedWith[0].text": "Oleożywica jest ostrzejsza."
}

TECHNICAL["spice_flavour"] = {
    "identity.shortDefinition": "Aromat korzenny: koncentrat mieszanki aromatów ciepłych przypraw.",
    "primaryFunctions[0]": "Nadaje przynęcie ciepłą, trwałą nutę przyprawową.",
    "primaryFunctions[1]": "Oznacza przynętę, tak że ryby mogą nauczyć się ją rozpoznawać.",
    "mechanisms[0].summary": "Aromat jest zawarty w nośniku, zwykle glikolu propylenowym lub etanolu, który miesza się z jajami i wycieka z przynęty razem z frakcją rozpuszczalną.",
    "mechanisms[1].summary": "Nuty przyprawowe pochodzą ze związków olejków eterycznych, takich jak anetol i eugenol, oraz z ekstraktów typu kapsaicynoidów lub piperyny, które rozpuszczają się w tłuszczach i są trwałe.",
    "practicalUses.summary": "2 do 6 ml na kg suchej mieszanki (0,2 do 0,6 procent), wmieszane w jaja przed proszkami. Pasuje do czerwonych mixów ptasich.",
    "doughEffects.summary": "Miesza się z jajami; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część najbardziej lotnego aromatu ulatuje z parą; krótkie gotowanie zachowuje go więcej.",
    "finishedBaitEffects.summary": "Aromat równomiernie wycieka przez pierwsze dni i słabnie, gdy przynęta się starzeje.",
    "limitations[0]": "Siła i skład różnią się między producentami; zaczynaj od małej dawki i kieruj się etykietą.",
    "limitations[1]": "Przedawkowanie daje ostry, chemiczny zapach, który może odstraszyć ryby.",
    "limitations[2]": "Aromat dodaje tylko zapachu i smaku: żadnej wartości odżywczej.",
    "comparisons[0].summary": "Mielona mieszanka przypraw dodaje masy i koloru; {{ingredient:spice_flavour}} tylko aromatu."
}

PLAIN["spice_flavour"] = {
    "whatIsIt": "Ciepły aromat korzenny, w postaci płynnego koncentratu.",
    "whyUseIt": "• Nadaje przynęcie ciepłą, trwałą nutę przyprawową\n• Ryby mogą nauczyć się go rozpoznawać\n• Stosuj 2–6 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje; krótkie gotowanie zachowuje więcej.",
    "finishedBait": "Pachnie najmocniej w pierwszych dniach, potem słabnie.",
    "watchOut": "• Producenci się różnią: zacznij od małej dawki\n• Za dużo pachnie ostro\n• Nuty przyprawowe długo się utrzymują",
    "comparedWith[0].text": "Mielone przyprawy dodają masy i koloru."
}

TECHNICAL["sardine_oil"] = {
    "identity.shortDefinition": "Olej z sardynek: olej z sardynek o mocnym, ostrym morskim aromacie.",
    "primaryFunctions[0]": "Dodaje mocnego, ostrego morskiego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Bardzo silny zapach.",
    "comparisons[0].summary": "Olej śledziowy jest łagodniejszy; {{ingredient:sardine_oil}} jest mocniejszy."
}

PLAIN["sardine_oil"] = {
    "whatIsIt": "Olej z sardynek.",
    "whyUseIt": "• Dodaje mocnego, ostrego morskiego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Bardzo mocny zapach",
    "comparedWith[0].text": "Olej śledziowy jest łagodniejszy."
}

TECHNICAL["refined_krill_oil"] = {
    "identity.shortDefinition": "Rafinowany olej krylowy: rafinowany olej z kryla o łagodniejszym zapachu i głęboko czerwonym kolorze.",
    "primaryFunctions[0]": "Dodaje łagodnego aromatu skorupiaków, czerwonego koloru i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Rafinacja usuwa część zapachu.",
    "comparisons[0].summary": "Surowy olej krylowy pachnie mocniej; {{ingredient:refined_krill_oil}} jest łagodniejszy."
}

PLAIN["refined_krill_oil"] = {
    "whatIsIt": "Oczyszczony olej krylowy.",
    "whyUseIt": "• Dodaje łagodnego aromatu skorupiaków i czerwonego koloru\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Łagodniejszy zapach",
    "comparedWith[0].text": "Surowy olej krylowy jest mocniejszy."
}

TECHNICAL["rapeseed_meal"] = {
    "identity.shortDefinition": "Makuch rzepakowy z prasy; bogaty w białko, z lekko gorzką nutą. Około 35 procent białka, 3 procent tłuszczu i 12 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje lekko gorzkiej, ziemistej nuty w tle i białka roślinnego (35 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i lekko gorzkim, ziemistym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "limitations[2]": "Lekko gorzki przez glukozynolany: niech będzie małym udziałem.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} jest łagodniejsza i bardziej włóknista; makuch rzepakowy ma więcej białka, ale gorzką nutę."
}

PLAIN["rapeseed_meal"] = {
    "whatIsIt": "Tłoczony makuch rzepakowy; lekko gorzki. Około 35 procent białka.",
    "whyUseIt": "• Lekko gorzka, ziemista nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o lekko gorzkim, ziemistym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu\n• Lekko gorzki: dawaj niewiele",
    "comparedWith[0].text": "Śruta słonecznikowa jest łagodniejsza."
}

TECHNICAL["sunflower_meal"] = {
    "identity.shortDefinition": "Ekstrahowana śruta słonecznikowa z łuskami; włókniste, tanie białko roślinne. Około 32 procent białka, 2 procent tłuszczu i 22 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje łagodnej, orzechowej nuty w tle i białka roślinnego (32 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i łagodnym, orzechowym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "limitations[2]": "Dużo łusek: niech będzie małym udziałem, inaczej przynęta zrobi się włóknista.",
    "comparisons[0].summary": "{{ingredient:sunflower_kernel_meal}} to mielone całe ziarna, pełne oleju; śruta słonecznikowa to odtłuszczony produkt uboczny z dużą ilością łusek."
}

PLAIN["sunflower_meal"] = {
    "whatIsIt": "Ekstrahowana śruta słonecznikowa z łuskami; włóknista i tania. Około 32 procent białka.",
    "whyUseIt": "• Łagodna, orzechowa nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o łagodnym, orzechowym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu\n• Dużo łusek: niech to będzie mały udział",
    "comparedWith[0].text": "Mączka z ziaren słonecznika jest pełna oleju."
}

TECHNICAL["insect_meals"] = {
    "identity.shortDefinition": "Mieszane mączki owadzie: mieszanka suszonych mączek z larw much, mącznika i świerszczy, około 52 procent białka i 18 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje mieszanego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Mączka owadzia to białko, tłuszcz i trochę chityny z oskórka; jest nierozpuszczalna i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 52 procent białka i 18 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn; lekko tłusta.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Wytrawne przynęty o średniej twardości.",
    "limitations[0]": "Proporcje mieszanki bywają różne.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Mączka owadzia z jednego źródła jest bardziej jednolita; {{ingredient:insect_meals}} zależą od mieszanki."
}

PLAIN["insect_meals"] = {
    "whatIsIt": "Mieszanka kilku mączek owadzich.",
    "whyUseIt": "• Mieszane białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; poza tym niewiele się zmienia.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Mieszanki się różnią\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Jedna mączka owadzia jest bardziej jednolita."
}

TECHNICAL["natural_dyes"] = {
    "identity.shortDefinition": "Barwniki naturalne: barwniki spożywcze z roślin, takie jak czerwień buraczana, żółta kurkumina i błękit spiruliny.",
    "primaryFunctions[0]": "Barwi przynęty naturalnymi barwnikami spożywczymi.",
    "primaryFunctions[1]": "Ułatwia rozróżnianie przynęt i ich dostrzeżenie.",
    "mechanisms[0].summary": "Rozpuszczalne w wodzie lub w tłuszczach pigmenty roślinne barwią odpowiednią fazę ciasta.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki; dozuj do uzyskania odcienia.",
    "doughEffects.summary": "Barwi ciasto; dla równego odcienia najpierw wymieszaj z płynami.",
    "cookingEffects.summary": "Niektóre barwniki roślinne, na przykład czerwień buraczana, tracą pod wpływem ciepła część koloru.",
    "finishedBaitEffects.summary": "Barwne przynęty; w tych dawkach bez wartości odżywczej i bez smaku.",
    "limitations[0]": "Niektóre naturalne barwniki, na przykład czerwień buraczana, bledną podczas gotowania.",
    "limitations[1]": "Tylko kolor: nie dodaje przywabiania przez smak.",
    "comparisons[0].summary": "Barwniki fluo są znacznie jaśniejsze; {{ingredient:natural_dyes}} dają łagodniejsze, naturalne odcienie."
}

PLAIN["natural_dyes"] = {
    "whatIsIt": "Roślinne barwniki spożywcze.",
    "whyUseIt": "• Barwi przynęty naturalnymi barwnikami spożywczymi.\n• Pozwala rozróżnić przynęty\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Barwi ciasto; dla równego odcienia najpierw wmieszaj do jaj.",
    "duringCooking": "Podczas gotowania zachowuje większość koloru.",
    "finishedBait": "Barwne przynęty.",
    "watchOut": "• Niektóre odcienie bledną podczas gotowania\n• Tylko kolor, bez smaku",
    "comparedWith[0].text": "Barwniki fluo są znacznie jaśniejsze."
}

TECHNICAL["natural_dye_blend"] = {
    "identity.shortDefinition": "Mieszanka barwników naturalnych: mieszanka naturalnych barwników spożywczych do własnych odcieni.",
    "primaryFunctions[0]": "Daje gotowy, własny odcień.",
    "primaryFunctions[1]": "Ułatwia rozróżnianie przynęt i ich dostrzeżenie.",
    "mechanisms[0].summary": "Pigmenty roślinne barwią ciasto; mieszanka ustala odcień.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki; dozuj do uzyskania odcienia.",
    "doughEffects.summary": "Barwi ciasto; dla równego odcienia najpierw wymieszaj z płynami.",
    "cookingEffects.summary": "Odporność na ciepło zależy od pigmentów w mieszance.",
    "finishedBaitEffects.summary": "Barwne przynęty; w tych dawkach bez wartości odżywczej i bez smaku.",
    "limitations[0]": "Odcień i odporność na ciepło zależą od mieszanki.",
    "limitations[1]": "Tylko kolor: nie dodaje przywabiania przez smak.",
    "comparisons[0].summary": "Pojedyncze barwniki naturalne pozwalają wymieszać odcień samemu; {{ingredient:natural_dye_blend}} jest gotowa."
}

PLAIN["natural_dye_blend"] = {
    "whatIsIt": "Mieszanka naturalnych barwników spożywczych.",
    "whyUseIt": "• Daje gotowy, własny odcień.\n• Pozwala rozróżnić przynęty\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Barwi ciasto; dla równego odcienia najpierw wmieszaj do jaj.",
    "duringCooking": "Podczas gotowania zachowuje większość koloru.",
    "finishedBait": "Barwne przynęty.",
    "watchOut": "• Mieszanki się różnią\n• Tylko kolor, bez smaku",
    "comparedWith[0].text": "Z pojedynczych barwników wymieszasz własny odcień."
}

TECHNICAL["garlic_powder"] = {
    "identity.shortDefinition": "Czosnek w proszku: suszony czosnek, około 17 procent białka; ostry i wytrawny.",
    "primaryFunctions[0]": "Dodaje ostrej, wytrawnej nuty czosnku.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Związki siarki powstające z alliny rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o ostrej, wytrawnej, trwałej nucie czosnku.",
    "limitations[0]": "Zapach długo zostaje na rękach i sprzęcie.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Aromat czosnkowy to płynny koncentrat; {{ingredient:garlic_powder}} dodaje także masy."
}

PLAIN["garlic_powder"] = {
    "whatIsIt": "Suszony, sproszkowany czosnek.",
    "whyUseIt": "• Dodaje ostrej, wytrawnej nuty czosnku\n• Mocny już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o ostrej, wytrawnej nucie czosnku.",
    "watchOut": "• Zapach długo się utrzymuje\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Aromat czosnkowy jest płynny."
}

TECHNICAL["cod_liver_oil"] = {
    "identity.shortDefinition": "Tran: olej z wątroby dorsza, bogaty w witaminy A i D, o mocnej morskiej nucie.",
    "primaryFunctions[0]": "Dodaje mocnego morskiego aromatu, witamin A i D oraz energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Bogaty w witaminy A i D: trzymaj się zwykłych dawek.",
    "comparisons[0].summary": "Tran rafinowany jest dezodoryzowany i łagodniejszy; {{ingredient:cod_liver_oil}} zachowuje mocny zapach."
}

PLAIN["cod_liver_oil"] = {
    "whatIsIt": "Olej z wątroby dorsza.",
    "whyUseIt": "• Dodaje mocnego morskiego aromatu i witamin A i D\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Dużo witamin: trzymaj się dawki",
    "comparedWith[0].text": "Tran rafinowany pachnie łagodniej."
}

TECHNICAL["refined_cod_oil"] = {
    "identity.shortDefinition": "Tran rafinowany: dezodoryzowany tran o łagodniejszym zapachu niż olej surowy.",
    "primaryFunctions[0]": "Dodaje łagodnego morskiego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Dezodoryzacja usuwa dużą część zapachu.",
    "comparisons[0].summary": "Surowy tran pachnie znacznie mocniej; {{ingredient:refined_cod_oil}} jest łagodniejszy."
}

PLAIN["refined_cod_oil"] = {
    "whatIsIt": "Oczyszczony tran.",
    "whyUseIt": "• Dodaje łagodnego morskiego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Łagodniejszy zapach",
    "comparedWith[0].text": "Surowy tran jest mocniejszy."
}

TECHNICAL["salmon_oil"] = {
    "identity.shortDefinition": "Olej z łososia: olej tłoczony z łososia; słodkawy, pełny rybny aromat.",
    "primaryFunctions[0]": "Dodaje słodkawego, pełnego rybnego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Łosoś hodowlany i dziki różnią się zapachem.",
    "comparisons[0].summary": "Zwykły olej rybny jest ostrzejszy; {{ingredient:salmon_oil}} jest słodszy i pełniejszy."
}

PLAIN["salmon_oil"] = {
    "whatIsIt": "Olej z łososia.",
    "whyUseIt": "• Dodaje słodkawego, pełnego rybnego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Źródła się różnią",
    "comparedWith[0].text": "Olej rybny jest ostrzejszy."
}

TECHNICAL["linseed_meal"] = {
    "identity.shortDefinition": "Makuch lniany z prasy; jego śluz wiąże wodę i czyni ciasto śliskim. Około 33 procent białka, 9 procent tłuszczu i 9 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje łagodnej, orzechowej nuty w tle i białka roślinnego (33 procent).",
    "primaryFunctions[1]": "Rozluźnia strukturę dzięki włóknu.",
    "primaryFunctions[2]": "Wnosi trochę resztkowego oleju z nasion.",
    "mechanisms[0].summary": "Tłoczenie usuwa większość oleju i zostawia białko, włókno łusek i trochę oleju w grubym makuchu; włókno chłonie wodę, nie wiążąc.",
    "mechanisms[1].summary": "Śluz z łupiny nasion pęcznieje w wodzie i czyni ciasto śliskim i nieco spójniejszym.",
    "practicalUses.summary": "5 do 20 procent suchej mieszanki w mixach z nasion, orzechów i pokarmu dla ptaków.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn i daje lekko grube ciasto; słabo wiąże.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i łagodnym, orzechowym wyciekaniu.",
    "limitations[0]": "Słabo wiąże: potrzebuje jajek lub spoiw.",
    "limitations[1]": "Olej resztkowy starzeje się: przechowuj w chłodzie i suchym miejscu.",
    "limitations[2]": "Surowy len zawiera związki cyjanogenne: gotowanie i obróbka cieplna je zmniejszają.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ma więcej włókna i nie ma śluzu; mączka lniana czyni ciasto śliskim i zatrzymuje wodę."
}

PLAIN["linseed_meal"] = {
    "whatIsIt": "Tłoczony makuch lniany. Około 33 procent białka.",
    "whyUseIt": "• Łagodna, orzechowa nuta i białko roślinne\n• Rozluźnia strukturę\n• Trochę oleju z nasion",
    "inTheDough": "Chłonie trochę płynu; ciasto jest nieco grube i słabo wiąże.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o łagodnym, orzechowym wyciekaniu.",
    "watchOut": "• Potrzebuje jaj lub spoiw\n• Przechowuj w chłodzie i suchym miejscu\n• Surowy len trzeba ugotować",
    "comparedWith[0].text": "Mączka konopna nie ma śliskiego śluzu."
}

TECHNICAL["scottish_salmon_oil"] = {
    "identity.shortDefinition": "Szkocki olej z łososia: olej z łososia hodowanego w Szkocji; świeży, czysty aromat łososia.",
    "primaryFunctions[0]": "Dodaje świeżego, czystego aromatu łososia i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Źródło premium: cena jest wyższa.",
    "comparisons[0].summary": "Ten sam rodzaj oleju; {{ingredient:scottish_salmon_oil}} wskazuje źródło premium o czystszym zapachu."
}

PLAIN["scottish_salmon_oil"] = {
    "whatIsIt": "Olej ze szkockiego łososia.",
    "whyUseIt": "• Dodaje świeżego, czystego aromatu łososia\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Kosztuje więcej",
    "comparedWith[0].text": "Zwykły olej z łososia to ten sam rodzaj."
}

TECHNICAL["anchovy_oil"] = {
    "identity.shortDefinition": "Olej z sardeli: surowy olej z sardeli; ostry w zapachu i bogaty w omega-3.",
    "primaryFunctions[0]": "Dodaje ostrego rybnego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Olej surowy szybciej się psuje.",
    "comparisons[0].summary": "Rafinowany olej rybny jest łagodniejszy; surowy {{ingredient:anchovy_oil}} jest ostrzejszy."
}

PLAIN["anchovy_oil"] = {
    "whatIsIt": "Surowy olej z sardeli.",
    "whyUseIt": "• Dodaje ostrego rybnego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Surowy: szybciej się psuje",
    "comparedWith[0].text": "Olej rybny jest łagodniejszy."
}

TECHNICAL["herring_oil"] = {
    "identity.shortDefinition": "Olej śledziowy: olej ze śledzi; pełny morski aromat z umiarkowaną ilością omega-3.",
    "primaryFunctions[0]": "Dodaje pełnego morskiego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Jak na olej rybny umiarkowana ilość omega-3.",
    "comparisons[0].summary": "Olej z sardynek jest mocniejszy i bogatszy w omega-3; {{ingredient:herring_oil}} jest łagodniejszy."
}

PLAIN["herring_oil"] = {
    "whatIsIt": "Olej ze śledzi.",
    "whyUseIt": "• Dodaje pełnego morskiego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Łagodniejszy niż z sardynek",
    "comparedWith[0].text": "Olej z sardynek jest mocniejszy."
}

TECHNICAL["halibut_oil"] = {
    "identity.shortDefinition": "Olej z halibuta: olej z wątroby halibuta, bardzo bogaty w witaminy A i D.",
    "primaryFunctions[0]": "Dodaje morskiego aromatu, witamin A i D i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Bardzo bogaty w witaminy A i D: nie przedawkuj.",
    "comparisons[0].summary": "Tran to częściej używany olej z wątroby; {{ingredient:halibut_oil}} jest jeszcze bogatszy w witaminy."
}

PLAIN["halibut_oil"] = {
    "whatIsIt": "Olej z wątroby halibuta.",
    "whyUseIt": "• Dodaje morskiego aromatu i witamin A i D\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Bardzo dużo witamin: trzymaj się dawki",
    "comparedWith[0].text": "Tran ma mniej witamin."
}

TECHNICAL["marine_blend_oil"] = {
    "identity.shortDefinition": "Mieszanka olejów morskich: mieszanka olejów rybnych i krylowych dla wszechstronnego morskiego profilu.",
    "primaryFunctions[0]": "Dodaje wszechstronnego morskiego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Proporcje mieszanki zależą od produktu.",
    "comparisons[0].summary": "Olej rybny to jedno źródło; {{ingredient:marine_blend_oil}} dodaje kryla."
}

PLAIN["marine_blend_oil"] = {
    "whatIsIt": "Mieszanka olejów rybnych i krylowych.",
    "whyUseIt": "• Dodaje wszechstronnego morskiego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Mieszanki się różnią",
    "comparedWith[0].text": "Olej rybny to jedno źródło."
}

TECHNICAL["shellfish_oil_blend"] = {
    "identity.shortDefinition": "Mieszanka olejowa z owocami morza: olej rybny zmieszany z aromatami ekstraktów ze skorupiaków i małży.",
    "primaryFunctions[0]": "Dodaje aromatu owoców morza i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Mieszanka zależy od produktu.",
    "comparisons[0].summary": "Olej krylowy to pojedynczy olej ze skorupiaków; {{ingredient:shellfish_oil_blend}} to olej rybny z dodanymi nutami owoców morza."
}

PLAIN["shellfish_oil_blend"] = {
    "whatIsIt": "Olej rybny z aromatami owoców morza.",
    "whyUseIt": "• Dodaje aromatu owoców morza\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Mieszanki się różnią",
    "comparedWith[0].text": "Olej krylowy to pojedynczy olej ze skorupiaków."
}

TECHNICAL["squid_oil"] = {
    "identity.shortDefinition": "Olej z kałamarnicy: olej z wątroby kałamarnicy; słodko-wytrawny morski aromat.",
    "primaryFunctions[0]": "Dodaje słodko-wytrawnego morskiego aromatu i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach i wycieka jako cienki film.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "Oleje morskie są bogate w długołańcuchowe kwasy tłuszczowe omega-3, które w zimnej wodzie pozostają płynne; wyciekają z przynęty jako kropelki i cienki film niosący rybny aromat oleju.",
    "mechanisms[2].summary": "Liczne wiązania podwójne kwasów omega-3 łatwo reagują z tlenem, więc olej jełczeje pod wpływem powietrza, światła i ciepła; przeciwutleniacze to spowalniają, ale nie zatrzymują.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach; w zimnej wodzie dawaj mniej, bo ryby mniej żerują, a bogata w tłuszcz przynęta wolniej wycieka.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym i trudnym do kulania.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Z przynęt wycieka olej i rybny aromat; są nieco miększe i lżejsze niż bez niego.",
    "limitations[0]": "Utlenia się: przechowuj szczelnie zamknięty, w chłodzie i ciemności i zużyj przed upływem daty.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty i wyciekanie z niej.",
    "limitations[2]": "Mocny zapach.",
    "comparisons[0].summary": "Olej krylowy pochodzi ze skorupiaków; {{ingredient:squid_oil}} jest słodszy i przypomina kałamarnicę."
}

PLAIN["squid_oil"] = {
    "whatIsIt": "Olej z wątroby kałamarnicy.",
    "whyUseIt": "• Dodaje słodko-wytrawnego morskiego aromatu\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Z przynęt wycieka olej i rybny zapach.",
    "watchOut": "• Przechowuj szczelnie, w chłodzie i ciemności\n• W zimnej wodzie dawaj mniej\n• Mocny zapach",
    "comparedWith[0].text": "Olej krylowy jest inny."
}

TECHNICAL["olive_oil"] = {
    "identity.shortDefinition": "Oliwa: owocowy tłuszcz-nośnik, głównie kwas oleinowy.",
    "primaryFunctions[0]": "Dodaje owocowej nuty i energii jako czysty tłuszcz.",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach.",
    "mechanisms[0].summary": "Olej pokrywa cząstki proszku i konkuruje z wodą o ich powierzchnię, więc ciasto chłonie mniej płynu, jest miększe i gładsze, a ścięta przynęta jest nieco mniej twarda.",
    "mechanisms[1].summary": "W większości jednonienasycona, wolniej jełczeje niż oleje z nasion i pozostaje płynna w chłodnej wodzie.",
    "practicalUses.summary": "5 do 50 ml na kg suchej mieszanki (0,5 do 5 procent), rozbełtane w jajach.",
    "doughEffects.summary": "Ciasto staje się miększe i gładsze i potrzebuje nieco mniej płynu; za dużo czyni je tłustym.",
    "cookingEffects.summary": "Olej zostaje w przynęcie; trochę wypływa na powierzchnię wrzącej wody.",
    "finishedBaitEffects.summary": "Nieco miększe przynęty, z których wycieka lekki film oleju.",
    "limitations[0]": "W pobliżu zera mętnieje i gęstnieje.",
    "limitations[1]": "Liczony jako 100 procent tłuszczu; duże dawki spowalniają rozpad przynęty.",
    "comparisons[0].summary": "Olej słonecznikowy jest neutralny; {{ingredient:olive_oil}} ma owocową nutę i lepiej się przechowuje."
}

PLAIN["olive_oil"] = {
    "whatIsIt": "Oliwa z oliwek.",
    "whyUseIt": "• Dodaje owocowej nuty\n• Niesie oleiste aromaty\n• Stosuj 5–50 ml na kg suchej mieszanki",
    "inTheDough": "Czyni ciasto miększym i gładszym. Za dużo czyni je tłustym.",
    "duringCooking": "Zostaje w przynęcie; trochę wypływa.",
    "finishedBait": "Nieco miększe przynęty z lekkim wyciekaniem oleju.",
    "watchOut": "• Gęstnieje w bardzo zimnej wodzie\n• Mało własnego przywabiania",
    "comparedWith[0].text": "Olej słonecznikowy jest neutralny."
}

TECHNICAL["insect_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat białka owadziego: odtłuszczone białko owadzie, około 65 procent białka i 8 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje skoncentrowanego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Mączka owadzia to białko, tłuszcz i trochę chityny z oskórka; jest nierozpuszczalna i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 65 procent białka i 8 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Dobrze chłonie płyn; ciasto twardnieje podczas odpoczynku.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Twarde, wytrawne przynęty.",
    "limitations[0]": "Droższy niż zwykła mączka owadzia.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Mączka owadzia ma więcej tłuszczu i chityny; {{ingredient:insect_protein_concentrate}} więcej białka."
}

PLAIN["insect_protein_concentrate"] = {
    "whatIsIt": "Skoncentrowane, odtłuszczone białko owadzie.",
    "whyUseIt": "• Skoncentrowane białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; poza tym niewiele się zmienia.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Kosztuje więcej\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka owadzia ma więcej tłuszczu."
}

TECHNICAL["mealworm_meal"] = {
    "identity.shortDefinition": "Mączka z mącznika: suszone, mielone larwy mącznika młynarka, około 52 procent białka i 28 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje bogatego w tłuszcz białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Mączka owadzia to białko, tłuszcz i trochę chityny z oskórka; jest nierozpuszczalna i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 52 procent białka i 28 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Tłusta; chłonie mniej płynu niż chude mączki.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Bogate, miękkie w strukturze, wytrawne przynęty.",
    "limitations[0]": "Dużo tłuszczu: pilnuj łącznej ilości oleju w przynęcie.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Odtłuszczona mączka owadzia jest chudsza; {{ingredient:mealworm_meal}} wnosi znacznie więcej tłuszczu."
}

PLAIN["mealworm_meal"] = {
    "whatIsIt": "Mielone suszone mączniki.",
    "whyUseIt": "• Bogate w tłuszcz białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Chłonie płyn; poza tym niewiele się zmienia.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Jest bardzo tłusta\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka owadzia jest chudsza."
}

TECHNICAL["astaxanthin"] = {
    "identity.shortDefinition": "Astaksantyna (10 procent, jakość paszowa): czerwony barwnik karotenoidowy łososia, kryla i krewetek.",
    "primaryFunctions[0]": "Barwi przynęty na czerwono-różowo.",
    "primaryFunctions[1]": "Ułatwia rozróżnianie przynęt i ich dostrzeżenie.",
    "mechanisms[0].summary": "Rozpuszczalny w tłuszczach karotenoid, który rozpuszcza się w fazie olejowej i barwi ją na czerwono; jest też przeciwutleniaczem.",
    "practicalUses.summary": "0,01 do 0,1 procent suchej mieszanki; dozuj do uzyskania odcienia.",
    "doughEffects.summary": "Barwi ciasto; dla równego odcienia najpierw wymieszaj z płynami.",
    "cookingEffects.summary": "Karotenoidy są dość odporne na ciepło przy krótkim gotowaniu.",
    "finishedBaitEffects.summary": "Barwne przynęty; w tych dawkach bez wartości odżywczej i bez smaku.",
    "limitations[0]": "Droga; odcień blednie pod wpływem światła i powietrza.",
    "limitations[1]": "Tylko kolor: nie dodaje przywabiania przez smak.",
    "comparisons[0].summary": "Kantaksantyna jest bardziej pomarańczowa; {{ingredient:astaxanthin}} jest bardziej czerwona i jest też przeciwutleniaczem."
}

PLAIN["astaxanthin"] = {
    "whatIsIt": "Czerwony barwnik, kolor łososia i kryla.",
    "whyUseIt": "• Barwi przynęty na czerwono-różowo.\n• Pozwala rozróżnić przynęty\n• Stosuj 0,01–0,1 % suchej mieszanki",
    "inTheDough": "Barwi ciasto; dla równego odcienia najpierw wmieszaj do jaj.",
    "duringCooking": "Podczas gotowania zachowuje większość koloru.",
    "finishedBait": "Barwne przynęty.",
    "watchOut": "• Blednie na świetle i powietrzu\n• Tylko kolor, bez smaku",
    "comparedWith[0].text": "Kantaksantyna jest bardziej pomarańczowa."
}

TECHNICAL["canthaxanthin"] = {
    "identity.shortDefinition": "Kantaksantyna (10 procent, jakość paszowa): pomarańczowoczerwony barwnik karotenoidowy.",
    "primaryFunctions[0]": "Barwi przynęty na pomarańczowoczerwono.",
    "primaryFunctions[1]": "Ułatwia rozróżnianie przynęt i ich dostrzeżenie.",
    "mechanisms[0].summary": "Rozpuszczalny w tłuszczach karotenoid, który barwi fazę olejową.",
    "practicalUses.summary": "0,01 do 0,1 procent suchej mieszanki; dozuj do uzyskania odcienia.",
    "doughEffects.summary": "Barwi ciasto; dla równego odcienia najpierw wymieszaj z płynami.",
    "cookingEffects.summary": "Karotenoidy są dość odporne na ciepło przy krótkim gotowaniu.",
    "finishedBaitEffects.summary": "Barwne przynęty; w tych dawkach bez wartości odżywczej i bez smaku.",
    "limitations[0]": "Blednie pod wpływem światła i powietrza.",
    "limitations[1]": "Tylko kolor: nie dodaje przywabiania przez smak.",
    "comparisons[0].summary": "Astaksantyna jest bardziej czerwona; {{ingredient:canthaxanthin}} jest bardziej pomarańczowa."
}

PLAIN["canthaxanthin"] = {
    "whatIsIt": "Pomarańczowoczerwony barwnik.",
    "whyUseIt": "• Barwi przynęty na pomarańczowoczerwono.\n• Pozwala rozróżnić przynęty\n• Stosuj 0,01–0,1 % suchej mieszanki",
    "inTheDough": "Barwi ciasto; dla równego odcienia najpierw wmieszaj do jaj.",
    "duringCooking": "Podczas gotowania zachowuje większość koloru.",
    "finishedBait": "Barwne przynęty.",
    "watchOut": "• Blednie na świetle i powietrzu\n• Tylko kolor, bez smaku",
    "comparedWith[0].text": "Astaksantyna jest bardziej czerwona."
}

TECHNICAL["beta_carotene_colour"] = {
    "identity.shortDefinition": "Barwnik beta-karoten (10 procent, dyspergowalny): pomarańczowy barwnik karotenoidowy.",
    "primaryFunctions[0]": "Barwi przynęty na pomarańczowo do żółtego.",
    "primaryFunctions[1]": "Ułatwia rozróżnianie przynęt i ich dostrzeżenie.",
    "mechanisms[0].summary": "Dyspergowalny preparat karotenoidowy, który rozchodzi się w fazie wodnej i barwi ją na pomarańczowo.",
    "practicalUses.summary": "0,02 do 0,2 procent suchej mieszanki; dozuj do uzyskania odcienia.",
    "doughEffects.summary": "Barwi ciasto; dla równego odcienia najpierw wymieszaj z płynami.",
    "cookingEffects.summary": "Karotenoidy są dość odporne na ciepło przy krótkim gotowaniu.",
    "finishedBaitEffects.summary": "Barwne przynęty; w tych dawkach bez wartości odżywczej i bez smaku.",
    "limitations[0]": "Blednie pod wpływem światła i powietrza.",
    "limitations[1]": "Tylko kolor: nie dodaje przywabiania przez smak.",
    "comparisons[0].summary": "Kantaksantyna daje bardziej czerwony pomarańcz; {{ingredient:beta_carotene_colour}} bardziej żółty."
}

PLAIN["beta_carotene_colour"] = {
    "whatIsIt": "Pomarańczowy barwnik.",
    "whyUseIt": "• Barwi przynęty na pomarańczowo do żółtego.\n• Pozwala rozróżnić przynęty\n• Stosuj 0,02–0,2 % suchej mieszanki",
    "inTheDough": "Barwi ciasto; dla równego odcienia najpierw wmieszaj do jaj.",
    "duringCooking": "Podczas gotowania zachowuje większość koloru.",
    "finishedBait": "Barwne przynęty.",
    "watchOut": "• Blednie na świetle i powietrzu\n• Tylko kolor, bez smaku",
    "comparedWith[0].text": "Kantaksantyna jest bardziej czerwona."
}

TECHNICAL["paprika"] = {
    "identity.shortDefinition": "Płatki papryki: suszone płatki papryki słodkiej, około 14 procent białka i 13 procent tłuszczu; łagodne i czerwone.",
    "primaryFunctions[0]": "Dodaje łagodnego, słodkiego smaku papryki i czerwonych drobin.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Jej związki aromatyczne i ostre rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o łagodnym, słodkim smaku papryki i z czerwonymi drobinami; efekt długo się utrzymuje.",
    "limitations[0]": "Płatki mogą osłabić cienką skórkę.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Papryka w proszku barwi całą przynętę; {{ingredient:paprika}} dają widoczne czerwone drobiny."
}

PLAIN["paprika"] = {
    "whatIsIt": "Suszone płatki papryki słodkiej.",
    "whyUseIt": "• Dodaje łagodnego, słodkiego smaku papryki i czerwonych drobin\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o łagodnym, słodkim smaku papryki i z czerwonymi drobinami.",
    "watchOut": "• Duże płatki osłabiają cienką skórkę\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Proszek barwi całą przynętę."
}

TECHNICAL["paprika_powder"] = {
    "identity.shortDefinition": "Papryka w proszku: mielona papryka słodka, około 14 procent białka i 13 procent tłuszczu; czerwony kolor i ciepły smak.",
    "primaryFunctions[0]": "Dodaje ciepłego smaku i czerwonego koloru.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Jej związki aromatyczne i ostre rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o ciepłym smaku i czerwonym kolorze; efekt długo się utrzymuje.",
    "limitations[0]": "Kolor blednie na świetle.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Chili w proszku jest ostre; {{ingredient:paprika_powder}} jest łagodna i słodka."
}

PLAIN["paprika_powder"] = {
    "whatIsIt": "Mielona papryka słodka.",
    "whyUseIt": "• Dodaje ciepłego smaku i czerwonego koloru\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o ciepłym smaku i czerwonym kolorze.",
    "watchOut": "• Kolor blednie na świetle\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Chili jest ostre; papryka łagodna."
}

TECHNICAL["spanish_pepper_rrr"] = {
    "identity.shortDefinition": "Pieprz hiszpański RRR (Haiths): mielona hiszpańska czerwona papryka najciemniejszej klasy barwy, około 14 procent białka i 12 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje słodkiego smaku i głęboko czerwonego koloru.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Jej związki aromatyczne i ostre rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o słodkim smaku i głęboko czerwonym kolorze; efekt długo się utrzymuje.",
    "limitations[0]": "Gatunek markowy; partie się różnią.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Zwykła papryka w proszku jest bledsza; {{ingredient:spanish_pepper_rrr}} to wyselekcjonowany, głęboko czerwony gatunek."
}

PLAIN["spanish_pepper_rrr"] = {
    "whatIsIt": "Głęboko czerwona mielona papryka do przynęt.",
    "whyUseIt": "• Dodaje słodkiego smaku i głęboko czerwonego koloru\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o słodkim smaku i głęboko czerwonym kolorze.",
    "watchOut": "• Produkt markowy\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Zwykła papryka jest bledsza."
}

TECHNICAL["haiths_gtp_spice"] = {
    "identity.shortDefinition": "Haiths GTP Spice: ciepła, pieprzna mielona mieszanka przypraw do przynęt.",
    "primaryFunctions[0]": "Dodaje ciepłego, pieprznego smaku.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Jej związki aromatyczne i ostre rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o ciepłym, pieprznym smaku; efekt długo się utrzymuje.",
    "limitations[0]": "Receptura należy do producenta.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Oleożywica z czarnego pieprzu to pojedynczy skoncentrowany ekstrakt; {{ingredient:haiths_gtp_spice}} to mielona mieszanka."
}

PLAIN["haiths_gtp_spice"] = {
    "whatIsIt": "Pieprzna mieszanka przypraw do przynęt.",
    "whyUseIt": "• Dodaje ciepłego, pieprznego smaku\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o ciepłym, pieprznym smaku.",
    "watchOut": "• Mieszanka markowa\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Oleożywica to jedna skoncentrowana przyprawa."
}

TECHNICAL["cinnamon_powder"] = {
    "identity.shortDefinition": "Cynamon w proszku: mielona kora cynamonu; słodka, ciepła przyprawa.",
    "primaryFunctions[0]": "Dodaje słodkiej, ciepłej nuty przyprawowej.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Aldehyd cynamonowy i pozostałe związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o słodkiej, ciepłej nucie przyprawowej; efekt długo się utrzymuje.",
    "limitations[0]": "Jego włókno chłonie trochę płynu.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Gałka muszkatołowa jest cieplejsza i tłustsza; {{ingredient:cinnamon_powder}} jest słodszy."
}

PLAIN["cinnamon_powder"] = {
    "whatIsIt": "Mielony cynamon.",
    "whyUseIt": "• Dodaje słodkiej, ciepłej nuty przyprawowej\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o słodkiej, ciepłej nucie przyprawowej.",
    "watchOut": "• Chłonie trochę płynu\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Gałka muszkatołowa jest cieplejsza."
}

TECHNICAL["clove_powder"] = {
    "identity.shortDefinition": "Goździki w proszku: mielone goździki, bogate w eugenol; mocna, ciepła przyprawa.",
    "primaryFunctions[0]": "Dodaje mocnej, ciepłej nuty goździków.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Eugenol i pozostałe związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o mocnej, ciepłej nucie goździków; efekt długo się utrzymuje.",
    "limitations[0]": "Eugenol działa miejscowo znieczulająco (olejkiem goździkowym usypia się ryby): trzymaj się małych dawek.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Cynamon jest słodszy i łagodniejszy; {{ingredient:clove_powder}} są znacznie mocniejsze i lekko znieczulają."
}

PLAIN["clove_powder"] = {
    "whatIsIt": "Mielone goździki.",
    "whyUseIt": "• Dodaje mocnej, ciepłej nuty goździków\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o mocnej, ciepłej nucie goździków.",
    "watchOut": "• Bardzo mocne: dawaj niewiele\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Cynamon jest łagodniejszy."
}

TECHNICAL["nutmeg_powder"] = {
    "identity.shortDefinition": "Gałka muszkatołowa w proszku: mielona gałka; ciepła, słodka przyprawa z około 36 procentami tłuszczu.",
    "primaryFunctions[0]": "Dodaje ciepłej, słodkiej nuty przyprawowej.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Jej związki aromatyczne i ostre rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o ciepłej, słodkiej nucie przyprawowej; efekt długo się utrzymuje.",
    "limitations[0]": "Zawiera mirystycynę: trzymaj się dawek przyprawowych.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Cynamon jest słodszy i chudszy; {{ingredient:nutmeg_powder}} jest bogatsza i bardziej aromatyczna."
}

PLAIN["nutmeg_powder"] = {
    "whatIsIt": "Mielona gałka muszkatołowa.",
    "whyUseIt": "• Dodaje ciepłej, słodkiej nuty przyprawowej\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o ciepłej, słodkiej nucie przyprawowej.",
    "watchOut": "• Trzymaj się małych dawek\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Cynamon jest słodszy."
}

TECHNICAL["cardamom_powder"] = {
    "identity.shortDefinition": "Kardamon w proszku: mielony kardamon; słodka, aromatyczna przyprawa.",
    "primaryFunctions[0]": "Dodaje słodkiej, aromatycznej nuty przyprawowej.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Jej związki aromatyczne i ostre rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o słodkiej, aromatycznej nucie przyprawowej; efekt długo się utrzymuje.",
    "limitations[0]": "Po zmieleniu jego aromat szybko ulatuje.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Anyż gwiazdkowaty smakuje lukrecją; {{ingredient:cardamom_powder}} jest bardziej kwiatowy."
}

PLAIN["cardamom_powder"] = {
    "whatIsIt": "Mielony kardamon.",
    "whyUseIt": "• Dodaje słodkiej, aromatycznej nuty przyprawowej\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o słodkiej, aromatycznej nucie przyprawowej.",
    "watchOut": "• Aromat ulatuje po otwarciu\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Anyż gwiazdkowaty smakuje lukrecją."
}

TECHNICAL["star_anise_powder"] = {
    "identity.shortDefinition": "Anyż gwiazdkowaty w proszku: mielony anyż gwiazdkowaty; lukrecjowo-słodka przyprawa bogata w anetol.",
    "primaryFunctions[0]": "Dodaje słodkiej nuty lukrecji.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Anetol i pozostałe związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o słodkiej nucie lukrecji; efekt długo się utrzymuje.",
    "limitations[0]": "Mocna, trwała nuta.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Aromat anyżowy to płynny koncentrat; {{ingredient:star_anise_powder}} to cała mielona przyprawa."
}

PLAIN["star_anise_powder"] = {
    "whatIsIt": "Mielony anyż gwiazdkowaty.",
    "whyUseIt": "• Dodaje słodkiej nuty lukrecji\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o słodkiej nucie lukrecji.",
    "watchOut": "• Mocny i trwały\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Aromat anyżowy to płynny koncentrat."
}

TECHNICAL["turmeric_powder"] = {
    "identity.shortDefinition": "Kurkuma w proszku: mielony korzeń kurkumy; jaskrawożółta, o ziemistym smaku.",
    "primaryFunctions[0]": "Dodaje ziemistego smaku i żółtego koloru.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Kurkumina i pozostałe związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o ziemistym smaku i żółtym kolorze; efekt długo się utrzymuje.",
    "limitations[0]": "Barwi ręce i narzędzia na żółto.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Granulat kurkumy jest grubszy; {{ingredient:turmeric_powder}} barwi równomiernie."
}

PLAIN["turmeric_powder"] = {
    "whatIsIt": "Mielona kurkuma.",
    "whyUseIt": "• Dodaje ziemistego smaku i żółtego koloru\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o ziemistym smaku i żółtym kolorze.",
    "watchOut": "• Barwi na żółto\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Granulat jest grubszy."
}

TECHNICAL["turmeric"] = {
    "identity.shortDefinition": "Granulat z korzenia kurkumy: suszony granulat z korzenia kurkumy; ziemisty i żółty.",
    "primaryFunctions[0]": "Dodaje ziemistego smaku i żółtych drobinek.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Kurkumina i pozostałe związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o ziemistym smaku i z żółtymi drobinkami; efekt długo się utrzymuje.",
    "limitations[0]": "Barwi ręce i narzędzia na żółto.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Proszek barwi całą przynętę; {{ingredient:turmeric}} daje drobinki."
}

PLAIN["turmeric"] = {
    "whatIsIt": "Suszony granulat kurkumy.",
    "whyUseIt": "• Dodaje ziemistego smaku i żółtych drobinek\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o ziemistym smaku i z żółtymi drobinkami.",
    "watchOut": "• Barwi na żółto\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Proszek barwi równomiernie."
}

TECHNICAL["kola_nut_powder"] = {
    "identity.shortDefinition": "Orzech kola w proszku: mielony orzech kola; gorzki i bogaty w kofeinę.",
    "primaryFunctions[0]": "Dodaje gorzkiej nuty.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Kofeina, teobromina i związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,2 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o gorzkiej nucie; efekt długo się utrzymuje.",
    "limitations[0]": "Twierdzenia o pobudzającym działaniu na ryby są nieudowodnione.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Cynamon jest słodki i aromatyczny; {{ingredient:kola_nut_powder}} jest gorzki."
}

PLAIN["kola_nut_powder"] = {
    "whatIsIt": "Mielony orzech kola.",
    "whyUseIt": "• Dodaje gorzkiej nuty\n• Mocne już w małych ilościach\n• Stosuj 0,2–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o gorzkiej nucie.",
    "watchOut": "• Działanie na ryby nieudowodnione\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Cynamon jest słodki."
}

TECHNICAL["pure_piperine"] = {
    "identity.shortDefinition": "Czysta piperyna (95 procent): wyizolowany ostry składnik czarnego pieprzu.",
    "primaryFunctions[0]": "Dodaje ostrości pieprzu.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Piperyna i ewentualne ślady związków aromatycznych pieprzu rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "0,005 do 0,05 procent suchej mieszanki.",
    "doughEffects.summary": "Miesza się z proszkami; w tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty z ostrością pieprzu; efekt długo się utrzymuje.",
    "limitations[0]": "Niezwykle mocna: odważaj maleńkie ilości.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Oleożywica z czarnego pieprzu niesie też aromat pieprzu; {{ingredient:pure_piperine}} to sama ostrość."
}

PLAIN["pure_piperine"] = {
    "whatIsIt": "Oczyszczony ostry składnik czarnego pieprzu.",
    "whyUseIt": "• Dodaje ostrości pieprzu\n• Mocne już w małych ilościach\n• Stosuj 0,005–0,05 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty z ostrością pieprzu.",
    "watchOut": "• Odważaj maleńkie ilości\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Oleożywica pachnie też pieprzem."
}

TECHNICAL["paprika_oleoresin"] = {
    "identity.shortDefinition": "Oleożywica paprykowa: skoncentrowany ekstrakt z papryki o intensywnie czerwonym kolorze, około 90 procent substancji oleistych.",
    "primaryFunctions[0]": "Dodaje głęboko czerwonego koloru i łagodnego smaku papryki.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Czerwone karotenoidy i związki aromatyczne rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "Liczona razem ze składnikami mokrymi, 0,05 do 0,3 procent suchej mieszanki (0,5 do 3 ml na kg).",
    "doughEffects.summary": "Wmieszaj go do jaj lub oleju; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o głęboko czerwonym kolorze i łagodnym smaku papryki; efekt długo się utrzymuje.",
    "limitations[0]": "Liczy się jako tłuszcz (około 90 procent).",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Papryka w proszku dodaje masy; {{ingredient:paprika_oleoresin}} mocno barwi już w maleńkich dawkach."
}

PLAIN["paprika_oleoresin"] = {
    "whatIsIt": "Skoncentrowany ekstrakt z papryki.",
    "whyUseIt": "• Dodaje głęboko czerwonego koloru i łagodnego smaku papryki\n• Mocne już w małych ilościach\n• Stosuj 0,5–3 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj lub oleju.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o głęboko czerwonym kolorze i łagodnym smaku papryki.",
    "watchOut": "• Mocno barwi\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Proszek jest słabszy."
}

TECHNICAL["fermented_soy_extract"] = {
    "identity.shortDefinition": "Płynny ekstrakt z fermentowanej soi; głęboka, wytrawna nuta umami.",
    "primaryFunctions[0]": "Dodaje wytrawnego, fermentowanego smaku umami.",
    "primaryFunctions[1]": "Szybko wycieka z przynęty.",
    "mechanisms[0].summary": "Pleśnie i bakterie rozkładają białko sojowe na wolne aminokwasy, przede wszystkim glutaminian, który daje smak umami.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o wytrawnym, fermentowanym wyciekaniu umami.",
    "limitations[0]": "Często słony: za dużo czyni przynęty ostrymi w smaku.",
    "limitations[1]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:koji_fermented_grain_extract}} dodaje fermentowanego ryżu dla słodszej nuty."
}

PLAIN["fermented_soy_extract"] = {
    "whatIsIt": "Płynny ekstrakt z fermentowanej soi; głębokie umami.",
    "whyUseIt": "• Wytrawny, fermentowany smak umami\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Przynęty o wytrawnym, fermentowanym wyciekaniu umami.",
    "watchOut": "• Często słony: daj niewiele\n• Produkty się różnią",
    "comparedWith[0].text": "Ekstrakt koji jest słodszy."
}

TECHNICAL["koji_fermented_grain_extract"] = {
    "identity.shortDefinition": "Ekstrakt z ryżu i soi fermentowanych koji; wytrawny i bogaty w umami.",
    "primaryFunctions[0]": "Dodaje wytrawnego, fermentowanego smaku umami.",
    "primaryFunctions[1]": "Szybko wycieka z przynęty.",
    "mechanisms[0].summary": "Enzymy pleśni koji rozkładają skrobię na cukry, a białko na wolne aminokwasy, dając nuty słodkie i umami.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o wytrawnym, fermentowanym wyciekaniu umami.",
    "limitations[0]": "Często słony: za dużo czyni przynęty ostrymi w smaku.",
    "limitations[1]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:fermented_soy_extract}} to sama soja i jest bardziej wytrawny."
}

PLAIN["koji_fermented_grain_extract"] = {
    "whatIsIt": "Ekstrakt z ryżu i soi fermentowanych koji; wytrawny.",
    "whyUseIt": "• Wytrawny, fermentowany smak umami\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Przynęty o wytrawnym, fermentowanym wyciekaniu umami.",
    "watchOut": "• Często słony: daj niewiele\n• Produkty się różnią",
    "comparedWith[0].text": "Ekstrakt sojowy jest bardziej wytrawny."
}

TECHNICAL["fermented_grain_liquid"] = {
    "identity.shortDefinition": "Płyn z fermentowanego zboża; kwaśny, drożdżowy i rozpuszczalny.",
    "primaryFunctions[0]": "Dodaje kwaśnego, drożdżowego, fermentowanego smaku.",
    "primaryFunctions[1]": "Szybko wycieka z przynęty.",
    "mechanisms[0].summary": "Drożdże i bakterie mlekowe fermentują cukry zbożowe do kwasów, alkoholi i związków aromatycznych i uwalniają trochę aminokwasów.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o kwaśnym, drożdżowym, fermentowanym wyciekaniu.",
    "limitations[0]": "Często słony: za dużo czyni przynęty ostrymi w smaku.",
    "limitations[1]": "Skład różni się między produktami.",
    "comparisons[0].summary": "{{ingredient:csl}} to bogatszy w białko namok kukurydziany; płyn zbożowy jest lżejszy i bardziej drożdżowy."
}

PLAIN["fermented_grain_liquid"] = {
    "whatIsIt": "Płyn z fermentowanego zboża; kwaśny i drożdżowy.",
    "whyUseIt": "• Kwaśny, drożdżowy, fermentowany smak\n• Szybko wycieka",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Przynęty o kwaśnym, drożdżowym, fermentowanym wyciekaniu.",
    "watchOut": "• Często słony: daj niewiele\n• Produkty się różnią",
    "comparedWith[0].text": "CSL jest bogatszy w białko."
}

TECHNICAL["hydrolysed_liver_powder"] = {
    "identity.shortDefinition": "Zhydrolizowana wątroba w proszku: wątroba rozłożona enzymami na rozpuszczalne peptydy; około 68 procent białka i 8 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje szybko wyciekającego, wytrawnego sygnału wątroby.",
    "primaryFunctions[1]": "Dobrze działa w zimnej wodzie.",
    "mechanisms[0].summary": "Hydroliza enzymatyczna zamienia białka wątroby w rozpuszczalne peptydy i wolne aminokwasy, które szybko wyciekają.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Dodaje mało twardości; część przechodzi do wrzącej wody.",
    "finishedBaitEffects.summary": "Silne, wytrawne wyciekanie, najszybsze zaraz po zarzuceniu.",
    "limitations[0]": "Higroskopijna: przechowuj szczelnie zamkniętą.",
    "limitations[1]": "Nie wiąże; może zmiękczyć przynętę.",
    "comparisons[0].summary": "Zwykła wątroba w proszku uwalnia składniki powoli; {{ingredient:hydrolysed_liver_powder}} szybko wycieka."
}

PLAIN["hydrolysed_liver_powder"] = {
    "whatIsIt": "Wątroba rozłożona na rozpuszczalne cząstki.",
    "whyUseIt": "• Szybko wyciekający smak wątroby\n• Dobra w zimnej wodzie\n• Stosuj 2–10 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i czyni ciasto lepkim.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Silne, wytrawne wyciekanie.",
    "watchOut": "• Przechowuj szczelnie\n• Może zmiękczyć przynętę",
    "comparedWith[0].text": "Zwykła wątroba w proszku wycieka powoli."
}

TECHNICAL["black_soldier_fly_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizat z muchy czarnej: zhydrolizowane białko z larw w proszku, około 60 procent białka i 6 procent tłuszczu; rozpuszczalny i wytrawny.",
    "primaryFunctions[0]": "Dodaje rozpuszczalnego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Hydroliza tnie białko owadzie na rozpuszczalne peptydy i wolne aminokwasy, które się rozpuszczają i szybko wyciekają.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 60 procent białka i 6 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Nic się nie ścina; część przechodzi do wody.",
    "finishedBaitEffects.summary": "Szybko wyciekające, wytrawne przynęty.",
    "limitations[0]": "Nie dodaje wiązania.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Mączka uwalnia składniki powoli; {{ingredient:black_soldier_fly_hydrolysate}} szybko wycieka."
}

PLAIN["black_soldier_fly_hydrolysate"] = {
    "whatIsIt": "Rozpuszczalne białko z larw muchy czarnej.",
    "whyUseIt": "• Rozpuszczalne białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i czyni ciasto lepkim.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Nie wiąże\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka wycieka powoli."
}

TECHNICAL["insect_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizat białka owadziego: enzymatycznie zhydrolizowane białko owadzie w proszku, około 65 procent białka i 5 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje rozpuszczalnego białka owadziego o pikantnej, ziemistej nucie.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy bezkręgowców.",
    "mechanisms[0].summary": "Hydroliza tnie białko owadzie na rozpuszczalne peptydy i wolne aminokwasy, które się rozpuszczają i szybko wyciekają.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki; około 65 procent białka i 5 procent tłuszczu w postaci handlowej.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Nic się nie ścina; część przechodzi do wody.",
    "finishedBaitEffects.summary": "Szybko wyciekające, wytrawne przynęty.",
    "limitations[0]": "Nie dodaje wiązania.",
    "limitations[1]": "Przechowuj w chłodzie i szczelnie: tłuszcz i ziemisty zapach zmieniają się z czasem.",
    "comparisons[0].summary": "Koncentrat zostaje w przynęcie; {{ingredient:insect_protein_hydrolysate}} wycieka."
}

PLAIN["insect_protein_hydrolysate"] = {
    "whatIsIt": "Rozpuszczalne białko owadzie.",
    "whyUseIt": "• Rozpuszczalne białko owadzie\n• Naturalny sygnał pokarmowy\n• Stosuj 3–15 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i czyni ciasto lepkim.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Wytrawne przynęty o ziemistej nucie.",
    "watchOut": "• Nie wiąże\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Koncentrat zostaje w przynęcie."
}

TECHNICAL["black_pepper_oleoresin"] = {
    "identity.shortDefinition": "Oleożywica z czarnego pieprzu: skoncentrowany ekstrakt z czarnego pieprzu bogaty w piperynę, około 60 procent substancji oleistych.",
    "primaryFunctions[0]": "Dodaje ostrości i aromatu pieprzu.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Piperyna i olejki pieprzowe rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "Liczona razem ze składnikami mokrymi, 0,02 do 0,2 procent suchej mieszanki (0,2 do 2 ml na kg).",
    "doughEffects.summary": "Wmieszaj go do jaj lub oleju; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty z ostrością i aromatem pieprzu; efekt długo się utrzymuje.",
    "limitations[0]": "Liczy się jako tłuszcz (około 60 procent).",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Aromat czarnego pieprzu to lżejszy koncentrat aromatu; {{ingredient:black_pepper_oleoresin}} to prawdziwy ekstrakt o mocnej ostrości."
}

PLAIN["black_pepper_oleoresin"] = {
    "whatIsIt": "Skoncentrowany ekstrakt z czarnego pieprzu.",
    "whyUseIt": "• Dodaje ostrości i aromatu pieprzu\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj lub oleju.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty z ostrością i aromatem pieprzu.",
    "watchOut": "• Bardzo mocna\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Aromat pieprzowy jest łagodniejszy."
}

TECHNICAL["capsicum_oleoresin"] = {
    "identity.shortDefinition": "Oleożywica z papryki ostrej: skoncentrowany ekstrakt z ostrej papryki, piekący i czerwony, około 90 procent substancji oleistych.",
    "primaryFunctions[0]": "Dodaje mocnej ostrości i czerwonego koloru.",
    "primaryFunctions[1]": "Już w małych ilościach nadaje przynęcie wyraźny, mocny charakter.",
    "mechanisms[0].summary": "Kapsaicyna i czerwone barwniki rozpuszczają się głównie w tłuszczach; rozchodzą się w tłuszczu przynęty i powoli przechodzą do wody.",
    "practicalUses.summary": "Liczona razem ze składnikami mokrymi, 0,02 do 0,2 procent suchej mieszanki (0,2 do 2 ml na kg).",
    "doughEffects.summary": "Wmieszaj go do jaj lub oleju; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Część lotnego aromatu ulatuje z parą; ostrość zostaje.",
    "finishedBaitEffects.summary": "Przynęty o mocnej ostrości i czerwonym kolorze; efekt długo się utrzymuje.",
    "limitations[0]": "Podrażnia skórę i oczy: używaj rękawic.",
    "limitations[1]": "Mocne: przedawkowanie może odstraszyć ryby.",
    "comparisons[0].summary": "Chili w proszku jest łagodniejsze i dodaje masy; {{ingredient:capsicum_oleoresin}} jest bardzo skoncentrowana."
}

PLAIN["capsicum_oleoresin"] = {
    "whatIsIt": "Skoncentrowany ekstrakt z ostrej papryki.",
    "whyUseIt": "• Dodaje mocnej ostrości i czerwonego koloru\n• Mocne już w małych ilościach\n• Stosuj 0,2–2 ml na kg suchej mieszanki",
    "inTheDough": "Wmieszaj do jaj lub oleju.",
    "duringCooking": "Podczas gotowania ulatuje trochę aromatu.",
    "finishedBait": "Przynęty o mocnej ostrości i czerwonym kolorze.",
    "watchOut": "• Używaj rękawic\n• Za dużo może odstraszyć ryby",
    "comparedWith[0].text": "Chili w proszku jest łagodniejsze."
}

TECHNICAL["liquid_kelp"] = {
    "identity.shortDefinition": "Płynny ekstrakt z kelpu: minerały, betainy i morska nuta.",
    "primaryFunctions[0]": "Dodaje minerałów, betain i lekkiej morskiej nuty.",
    "primaryFunctions[1]": "Uzupełnia przynęty morskie i wytrawne.",
    "mechanisms[0].summary": "Ekstrakt z kelpu niesie minerały morskie i jod, rozpuszczalne cukry, takie jak mannitol, oraz betainy, które się rozpuszczają i wyciekają.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o lekkim morskim, mineralnym wyciekaniu.",
    "limitations[0]": "Słony i mineralny: za dużo czyni przynęty ostrymi w smaku.",
    "limitations[1]": "Jego przywabianie jest łagodne; stosuj go jako nutę wspierającą.",
    "comparisons[0].summary": "{{ingredient:kelp_extract_liquid}} jest bardziej skoncentrowany."
}

PLAIN["liquid_kelp"] = {
    "whatIsIt": "Płynny ekstrakt z wodorostów (kelpu).",
    "whyUseIt": "• Minerały, betainy i lekka nuta morza\n• Pasuje do przynęt morskich i wytrawnych",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Lekkie morskie, mineralne wyciekanie.",
    "watchOut": "• Słony: daj niewiele\n• Łagodny: nuta wspierająca",
    "comparedWith[0].text": "Ekstrakt z kelpu jest mocniejszy."
}

TECHNICAL["kelp_extract_liquid"] = {
    "identity.shortDefinition": "Skoncentrowany płynny ekstrakt z kelpu.",
    "primaryFunctions[0]": "Dodaje minerałów, betain i lekkiej morskiej nuty.",
    "primaryFunctions[1]": "Uzupełnia przynęty morskie i wytrawne.",
    "mechanisms[0].summary": "Ekstrakt z kelpu niesie minerały morskie i jod, rozpuszczalne cukry, takie jak mannitol, oraz betainy, które się rozpuszczają i wyciekają.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty o lekkim morskim, mineralnym wyciekaniu.",
    "limitations[0]": "Słony i mineralny: za dużo czyni przynęty ostrymi w smaku.",
    "limitations[1]": "Jego przywabianie jest łagodne; stosuj go jako nutę wspierającą.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} to rzadsza postać gotowa do użycia."
}

PLAIN["kelp_extract_liquid"] = {
    "whatIsIt": "Skoncentrowany płynny ekstrakt z kelpu.",
    "whyUseIt": "• Minerały, betainy i lekka nuta morza\n• Pasuje do przynęt morskich i wytrawnych",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje podczas gotowania.",
    "finishedBait": "Lekkie morskie, mineralne wyciekanie.",
    "watchOut": "• Słony: daj niewiele\n• Łagodny: nuta wspierająca",
    "comparedWith[0].text": "Płynny kelp jest rzadszy."
}

TECHNICAL["robin_red_liquid"] = {
    "identity.shortDefinition": "Płynny, przyprawiony czerwony atraktor w stylu czerwonego pokarmu dla ptaków; recepturę ustala producent.",
    "primaryFunctions[0]": "Barwi przynęty na czerwono i wycieka z nich pikantna czerwona chmura.",
    "primaryFunctions[1]": "Dodaje ciepłego, pikantnego smaku w zalewach i pastach.",
    "mechanisms[0].summary": "Barwnik paprykowy i związki przyprawowe rozproszone w płynie przechodzą z przynęty do wody jako czerwona chmura.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Kolor i przyprawy przetrwają gotowanie; część przechodzi do wody.",
    "finishedBaitEffects.summary": "Czerwone przynęty o pikantnym wyciekaniu.",
    "limitations[0]": "Recepturę ustala producent.",
    "limitations[1]": "Barwi ręce i sprzęt.",
    "comparisons[0].summary": "{{ingredient:robin_red}} to suchy pokarm dla ptaków; płyn daje jego kolor i przyprawy bez sucharów."
}

PLAIN["robin_red_liquid"] = {
    "whatIsIt": "Płynny, przyprawiony czerwony atraktor.",
    "whyUseIt": "• Czerwony kolor i pikantna chmura\n• Ciepły, pikantny smak",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Kolor i przyprawy przetrwają gotowanie.",
    "finishedBait": "Czerwone przynęty o pikantnym wyciekaniu.",
    "watchOut": "• Recepturę ustala producent\n• Barwi ręce",
    "comparedWith[0].text": "Robin Red to sucha wersja z sucharami."
}

TECHNICAL["rock_salt_powder"] = {
    "identity.shortDefinition": "Drobno mielona sól kamienna: niemal czysty chlorek sodu, który szybko się rozpuszcza.",
    "primaryFunctions[0]": "Równomiernie przyprawia przynętę.",
    "primaryFunctions[1]": "Lekko obniża aktywność wody.",
    "mechanisms[0].summary": "Rozpuszczony chlorek sodu obniża aktywność wody i wzmacnia słony smak; przy 0,5 do 2 procent suchej mieszanki jego wpływ na drobnoustroje jest mały w porównaniu z humektantami i konserwantami.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki, wmieszane prosto do proszków.",
    "doughEffects.summary": "Równomiernie się rozprowadza i od razu rozpuszcza; w tych dawkach prawie nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Zostaje w przynęcie; część przechodzi do wody z gotowania.",
    "finishedBaitEffects.summary": "Równomierny, słony smak, który szybko wycieka.",
    "limitations[0]": "Nie przekraczaj 2 procent mieszanki.",
    "limitations[1]": "Drobna sól zbryla się w wilgotnym miejscu.",
    "comparisons[0].summary": "Sól morska wnosi nieco więcej minerałów; {{ingredient:rock_salt_powder}} to zwykła, szybko rozpuszczalna postać."
}

PLAIN["rock_salt_powder"] = {
    "whatIsIt": "Drobno mielona sól kamienna.",
    "whyUseIt": "• Równomiernie przyprawia przynętę\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Równo się wmieszuje i od razu rozpuszcza.",
    "duringCooking": "W większości zostaje w przynęcie.",
    "finishedBait": "Równomierny, słony smak.",
    "watchOut": "• Nie przekraczaj 2 %\n• Przechowuj sucho, inaczej się zbryli",
    "comparedWith[0].text": "Sól morska ma nieco więcej minerałów; to zwykła sól."
}

TECHNICAL["popup_plain_base_mix"] = {
    "identity.shortDefinition": "Mix bazowy pop-up naturalny: kompletna baza na przynęty haczykowe z kazein, albuminy jaja i drobnych mąk, bez jaj.",
    "primaryFunctions[0]": "Daje kompletną bazę na pływające przynęty haczykowe pop-up.",
    "primaryFunctions[1]": "Twardo ścina się z jajem przy krótkim gotowaniu.",
    "mechanisms[0].summary": "Albumina jaja i dodane jaja ścinają się pod wpływem ciepła wokół drobnych kazein i mąk, zamykając powietrze w lekkim, zwartym miąższu.",
    "mechanisms[1].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "practicalUses.summary": "30 do 100 procent suchej mieszanki: cały pop-up albo około jednej trzeciej waftera rozcieńczonego mixem na kulki tonące; dodaj tylko jaja i aromat.",
    "doughEffects.summary": "Z jajami daje gładką, lekką masę; zanim ocenisz ilość płynu, daj jej odpocząć kilka minut.",
    "cookingEffects.summary": "Krótkie gotowanie lub gotowanie na parze ścina skórkę, a wnętrze pozostaje lekkie.",
    "finishedBaitEffects.summary": "Lekkie, twarde przynęty haczykowe, które wypływają; wyporność zależy od gotowania.",
    "limitations[0]": "Długie gotowanie zmniejsza wyporność.",
    "limitations[1]": "Około 40 procent białka i 5 procent tłuszczu w postaci handlowej; skład ustala producent.",
    "comparisons[0].summary": "Wersja z jajem zawiera już 20 procent jaja w proszku i potrzebuje tylko wody; {{ingredient:popup_plain_base_mix}} potrzebuje świeżych jaj."
}

PLAIN["popup_plain_base_mix"] = {
    "whatIsIt": "Gotowy mix bazowy na pop-upy; jaja dodajesz sam.",
    "whyUseIt": "• Gotowa baza na przynęty haczykowe pop-up\n• Twardo ścina się przy krótkim gotowaniu\n• Stosuj 30–100 % suchej mieszanki",
    "inTheDough": "Dodawaj płyn powoli; masa twardnieje podczas odpoczynku.",
    "duringCooking": "Gotuj krótko, by zachować wyporność.",
    "finishedBait": "Lekkie, twarde przynęty haczykowe, które wypływają.",
    "watchOut": "• Długie gotowanie zmniejsza wyporność\n• Receptura producenta: sprawdź etykietę",
    "comparedWith[0].text": "Wersja z jajem potrzebuje tylko wody."
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Rozpuszczalne peptydy i wolne aminokwasy w postaci płynnej; około 15 procent białka w postaci handlowej.",
    "primaryFunctions[0]": "Szybko oddaje peptydy i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia zalewy, glugi i pasty.",
    "mechanisms[0].summary": "Rozpuszczone peptydy i wolne aminokwasy dyfundują z przynęty i działają jako bodźce smakowe.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Przynęty o szybkim wyciekaniu, które słabnie w ciągu godzin.",
    "limitations[0]": "Pochodzenie i skład nie są podane; dozuj według etykiety.",
    "limitations[1]": "Za dużo zmiękcza ciasto.",
    "comparisons[0].summary": "{{ingredient:fish_protein_hydrolysate}} ma podane rybne pochodzenie; pochodzenie tego płynu nie jest podane."
}

PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Płynne peptydy i wolne aminokwasy.",
    "whyUseIt": "• Szybkie wyciekanie peptydów i aminokwasów\n• Do zalew, glugów i past",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie wyciekanie, które słabnie w ciągu godzin.",
    "watchOut": "• Pochodzenie nieznane: dozuj według etykiety\n• Za dużo zmiękcza ciasto",
    "comparedWith[0].text": "Hydrolizat białka rybnego ma podane rybne pochodzenie."
}

TECHNICAL["liquid_superstim"] = {
    "identity.shortDefinition": "Liquid Superstim: markowa płynna mieszanka stymulatorów smaku i słodzików do zalew i past.",
    "primaryFunctions[0]": "Szybko oddaje stymulatory smaku i słodycz.",
    "primaryFunctions[1]": "Wzmacnia zalewy i pasty do przynęt haczykowych.",
    "mechanisms[0].summary": "Rozpuszczone stymulatory smaku i słodziki od razu dyfundują z przynęty; dokładne związki ustala producent.",
    "practicalUses.summary": "5 do 60 ml na kg suchej mieszanki jako część składników mokrych.",
    "doughEffects.summary": "Liczy się jako płyn: odpowiednio zmniejsz ilość jaj lub innych płynów, inaczej ciasto będzie lepkie i miękkie.",
    "cookingEffects.summary": "Dużo z niego przechodzi do wody podczas gotowania; dodaj część po ugotowaniu.",
    "finishedBaitEffects.summary": "Przynęty o szybkim, słodkim wyciekaniu.",
    "limitations[0]": "Receptura należy do producenta i nie jest podana.",
    "limitations[1]": "Przedawkowanie daje ostry smak.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} opiera się na aminokwasach, Superstim na stymulatorach i słodzikach."
}

PLAIN["liquid_superstim"] = {
    "whatIsIt": "Markowa płynna mieszanka stymulatorów smaku i słodzików.",
    "whyUseIt": "• Szybkie słodkie, pobudzające wyciekanie\n• Do zalew i past",
    "inTheDough": "Liczy się jako płyn: daj mniej jaj lub innego płynu, inaczej ciasto będzie lepkie.",
    "duringCooking": "Dużo się wypłukuje; dodaj część po ugotowaniu.",
    "finishedBait": "Szybkie, słodkie wyciekanie.",
    "watchOut": "• Receptura nieznana: dozuj według etykiety\n• Za dużo smakuje ostro",
    "comparedWith[0].text": "Minamino opiera się na aminokwasach."
}

TECHNICAL["calcium_propionate"] = {
    "identity.shortDefinition": "Propionian wapnia (E282): sól wapniowa kwasu propionowego, standardowy inhibitor pleśni w pieczywie.",
    "primaryFunctions[0]": "Hamuje pleśnie w przynętach o długiej trwałości.",
    "primaryFunctions[1]": "W dawce roboczej prawie nie wpływa na smak.",
    "mechanisms[0].summary": "Niezdysocjowany kwas propionowy (pKa około 4,9) hamuje pleśnie; działa najlepiej poniżej około pH 5,5 i słabo działa na drożdże.",
    "practicalUses.summary": "0,1 do 0,3 procent suchej mieszanki, wymieszane z proszkami; w przynętach o długiej trwałości z humektantem i lekko obniżonym pH.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Odporny na ciepło; znosi gotowanie.",
    "finishedBaitEffects.summary": "Opóźnia widoczną pleśń na przechowywanych przynętach.",
    "limitations[0]": "Słabo działa na drożdże, więc w słodkich, wilgotnych przynętach wciąż może dojść do fermentacji.",
    "limitations[1]": "W przynęcie o obojętnym pH traci działanie.",
    "comparisons[0].summary": "Sorbinian potasu hamuje też drożdże i działa przy nieco wyższym pH; {{ingredient:calcium_propionate}} to głównie inhibitor pleśni."
}

PLAIN["calcium_propionate"] = {
    "whatIsIt": "Środek przeciw pleśni stosowany w chlebie.",
    "whyUseIt": "• Opóźnia pleśń na przechowywanych przynętach\n• Prawie bez smaku\n• Stosuj 0,1–0,3 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Przechowywane przynęty dłużej są wolne od pleśni.",
    "watchOut": "• Słabo działa na drożdże\n• Najlepiej działa w lekko kwaśnych przynętach",
    "comparedWith[0].text": "Sorbinian potasu hamuje też drożdże; propionian głównie pleśń."
}

TECHNICAL["mixed_tocopherols"] = {
    "identity.shortDefinition": "Mieszane tokoferole (naturalna witamina E, E306): oleisty koncentrat przeciwutleniacza z około 70 procentami tokoferoli w oleju roślinnym.",
    "primaryFunctions[0]": "Spowalnia jełczenie olejów rybnych i oleistych mączek w przynęcie.",
    "primaryFunctions[1]": "Wydłuża trwałość przynęt i olejów bogatych w tłuszcz.",
    "mechanisms[0].summary": "Tokoferole oddają atom wodoru rodnikom tłuszczowym i przerywają łańcuchową reakcję utleniania, która sprawia, że nienasycone oleje jełczeją.",
    "practicalUses.summary": "Liczone razem ze składnikami mokrymi, 0,02 do 0,2 procent suchej mieszanki (0,2 do 2 ml na kg), najlepiej wmieszane w olej, zanim trafi do pozostałych składników.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia dość odporne na ciepło.",
    "finishedBaitEffects.summary": "Oleiste przynęty dłużej zachowują świeży zapach podczas przechowywania.",
    "limitations[0]": "Spowalniają jełczenie, ale go nie cofną; zaczynaj od świeżego oleju.",
    "limitations[1]": "Duże dawki mogą w niektórych olejach działać prooksydacyjnie.",
    "comparisons[0].summary": "Ekstrakt z rozmarynu działa przez pokrewne wychwytywanie rodników i często łączy się je ze sobą; {{ingredient:mixed_tocopherols}} nie dodają nuty ziołowej."
}

PLAIN["mixed_tocopherols"] = {
    "whatIsIt": "Naturalna witamina E w oleju; chroni tłuszcze przed jełczeniem.",
    "whyUseIt": "• Dłużej utrzymują świeżość olejów rybnych\n• Wydłużają trwałość oleistych przynęt\n• Stosuj 0,2–2 ml na kg suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Oleiste przynęty dłużej pachną świeżo.",
    "watchOut": "• Nie uratują już zjełczałego oleju\n• Więcej nie zawsze znaczy lepiej",
    "comparedWith[0].text": "Ekstrakt z rozmarynu robi podobną robotę i oba dobrze się uzupełniają."
}

TECHNICAL["phosphorus_calcium_blend"] = {
    "identity.shortDefinition": "Mieszanka fosforowo-wapniowa: mieszanka fosforanów wapnia dla równowagi mineralnej.",
    "primaryFunctions[0]": "Równoważy wapń i fosfor.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Fosforany wapnia dostarczają obu minerałów w słabo rozpuszczalnej postaci.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Skład różni się między produktami.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Fosforan diwapniowy to jedna, określona sól; {{ingredient:phosphorus_calcium_blend}} to mieszanka, której proporcje zależą od produktu."
}

PLAIN["phosphorus_calcium_blend"] = {
    "whatIsIt": "Mieszanka mineralna wapnia i fosforu.",
    "whyUseIt": "• Równoważy wapń i fosfor.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Produkty się różnią\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Fosforan diwapniowy to jedna określona sól."
}

TECHNICAL["liver_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hydrolizat z wątroby w proszku: suszony rozpyłowo, bardzo dobrze rozpuszczalny hydrolizat z wątroby, około 70 procent białka i 6 procent tłuszczu.",
    "primaryFunctions[0]": "Daje intensywne, szybkie, wytrawne wyciekanie.",
    "primaryFunctions[1]": "Wzmacnia przynęty do zimnej wody.",
    "mechanisms[0].summary": "Zhydrolizowane białka wątroby rozpuszczają się prawie całkowicie i szybko wyciekają.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lepkim.",
    "cookingEffects.summary": "Podczas gotowania częściowo przechodzi do wody.",
    "finishedBaitEffects.summary": "Intensywne, wytrawne wyciekanie.",
    "limitations[0]": "Higroskopijna: przechowuj szczelnie zamkniętą.",
    "limitations[1]": "Nie dodaje wiązania.",
    "comparisons[0].summary": "Bardzo podobny produkt; {{ingredient:liver_hydrolysate_powder}} figuruje z nieco większą ilością białka i mniejszą tłuszczu."
}

PLAIN["liver_hydrolysate_powder"] = {
    "whatIsIt": "Suszony rozpyłowo, rozpuszczalny hydrolizat z wątroby.",
    "whyUseIt": "• Intensywne, wytrawne wyciekanie\n• Dobry w zimnej wodzie\n• Stosuj 2–10 % suchej mieszanki",
    "inTheDough": "Czyni ciasto lepkim.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Intensywne, wytrawne wyciekanie.",
    "watchOut": "• Przechowuj szczelnie\n• Nie wiąże",
    "comparedWith[0].text": "Zhydrolizowana wątroba w proszku jest bardzo podobna."
}

TECHNICAL["corn_steep_liquor_powder"] = {
    "identity.shortDefinition": "Namok kukurydziany w proszku: suszony namok, fermentowana woda z moczenia kukurydzy w przemiale; kwaskowy i bogaty w rozpuszczalny azot, około 45 procent białka.",
    "primaryFunctions[0]": "Daje kwaskowe, fermentowane, rozpuszczalne wyciekanie.",
    "primaryFunctions[1]": "Dobrze działa w zimnej wodzie.",
    "mechanisms[0].summary": "Fermentacja mlekowa podczas moczenia uwalnia peptydy, aminokwasy i kwasy organiczne, które się rozpuszczają i szybko wyciekają.",
    "practicalUses.summary": "1 do 5 procent suchej mieszanki.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lekko lepkim i kwaśnym.",
    "cookingEffects.summary": "Część przechodzi do wody z gotowania.",
    "finishedBaitEffects.summary": "Kwaskowe, szybkie wyciekanie.",
    "limitations[0]": "Higroskopijna: przechowuj szczelnie zamkniętą.",
    "limitations[1]": "Jego kwasowość w dużych dawkach lekko osłabia ścinanie jaj.",
    "comparisons[0].summary": "Płynny CSL daje te same składniki rozpuszczalne z wodą; {{ingredient:corn_steep_liquor_powder}} utrzymuje mieszankę suchą."
}

PLAIN["corn_steep_liquor_powder"] = {
    "whatIsIt": "Suszony namok kukurydziany: kwaskowe, fermentowane składniki rozpuszczalne kukurydzy.",
    "whyUseIt": "• Kwaskowe, szybkie wyciekanie\n• Dobry w zimnej wodzie\n• Stosuj 1–5 % suchej mieszanki",
    "inTheDough": "Czyni ciasto nieco lepkim i kwaśnym.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Kwaskowe, szybkie wyciekanie.",
    "watchOut": "• Przechowuj szczelnie\n• Za dużo zmiękcza ścięcie",
    "comparedWith[0].text": "Płynny CSL to to samo z wodą."
}

TECHNICAL["dicalcium_phosphate"] = {
    "identity.shortDefinition": "Fosforan diwapniowy: fosforan paszowy dostarczający wapnia i fosforu.",
    "primaryFunctions[0]": "Dostarcza wapnia i fosforu.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Słabo rozpuszczalny fosforan wapnia, który dostarcza obu minerałów.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Mieszanki bogate w mączkę rybną zawierają już dużo obu minerałów.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Węglan wapnia dostarcza tylko wapnia; {{ingredient:dicalcium_phosphate}} dostarcza też fosforu."
}

PLAIN["dicalcium_phosphate"] = {
    "whatIsIt": "Minerał paszowy z wapniem i fosforem.",
    "whyUseIt": "• Dostarcza wapnia i fosforu.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Mixy rybne rzadko go potrzebują\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Węglan wapnia daje tylko wapń."
}

TECHNICAL["trace_mineral_blends"] = {
    "identity.shortDefinition": "Mieszanka pierwiastków śladowych: pierwiastki śladowe, takie jak cynk, żelazo, mangan, miedź, jod i selen.",
    "primaryFunctions[0]": "Dostarcza pierwiastków śladowych.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Dostarcza pierwiastków śladowych, których może brakować w mieszankach roślinnych.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki, dozowane według etykiety.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Przedawkowanie pierwiastków śladowych, takich jak miedź i selen, szkodzi; trzymaj się etykiety.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Oba dostarczają pierwiastków śladowych; premiks jest rozcieńczony na nośniku dla równego wymieszania."
}

PLAIN["trace_mineral_blends"] = {
    "whatIsIt": "Mieszanka pierwiastków śladowych.",
    "whyUseIt": "• Dostarcza pierwiastków śladowych.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Trzymaj się dawki z etykiety\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Premiks jest rozcieńczony na nośniku."
}

TECHNICAL["trace_mineral_premix"] = {
    "identity.shortDefinition": "Premiks pierwiastków śladowych: pierwiastki śladowe na nośniku dla równego dozowania.",
    "primaryFunctions[0]": "Równomiernie dostarcza pierwiastków śladowych.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Nośnik rozcieńcza pierwiastki śladowe, więc mała dawka równo rozchodzi się w mieszance.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki, dozowane według etykiety.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Trzymaj się dawki z etykiety.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Mieszanka jest bardziej skoncentrowana; {{ingredient:trace_mineral_premix}} łatwiej równo wymieszać."
}

PLAIN["trace_mineral_premix"] = {
    "whatIsIt": "Pierwiastki śladowe na nośniku.",
    "whyUseIt": "• Równomiernie dostarcza pierwiastków śladowych.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Trzymaj się dawki z etykiety\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Mieszanka jest mocniejsza na gram."
}

TECHNICAL["mineral_premix_aquaculture"] = {
    "identity.shortDefinition": "Premiks mineralny (akwakultura): premiks pierwiastków śladowych przygotowany do pasz dla ryb.",
    "primaryFunctions[0]": "Dostarcza minerałów, pod które zbilansowane są pasze dla ryb.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Dopasowany do potrzeb mineralnych ryb hodowlanych.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki, dozowane według etykiety.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Trzymaj się dawki z etykiety.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Premiks łączony wnosi też witaminy; {{ingredient:mineral_premix_aquaculture}} tylko minerały."
}

PLAIN["mineral_premix_aquaculture"] = {
    "whatIsIt": "Premiks mineralny do pasz dla ryb.",
    "whyUseIt": "• Dostarcza minerałów, pod które zbilansowane są pasze dla ryb.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Trzymaj się dawki z etykiety\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Premiks łączony ma też witaminy."
}

TECHNICAL["electrolyte_mineral_blend"] = {
    "identity.shortDefinition": "Mieszanka elektrolitów: rozpuszczalne chlorki sodu, potasu i magnezu.",
    "primaryFunctions[0]": "Dodaje rozpuszczalnych minerałów i słonego wyciekania.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Sole rozpuszczają się, szybko wyciekają i nieco obniżają aktywność wody.",
    "practicalUses.summary": "0,2 do 2 procent suchej mieszanki, dozowane według etykiety.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Wlicza się do całkowitej ilości soli w przynęcie.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Sól morska to głównie chlorek sodu; {{ingredient:electrolyte_mineral_blend}} dodaje więcej potasu i magnezu."
}

PLAIN["electrolyte_mineral_blend"] = {
    "whatIsIt": "Rozpuszczalne sole mineralne.",
    "whyUseIt": "• Dodaje rozpuszczalnych minerałów i słonego wyciekania.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,2–2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Dodaje soli\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Sól morska to głównie zwykła sól."
}

TECHNICAL["calcium_carbonate"] = {
    "identity.shortDefinition": "Węglan wapnia: mielony wapień; źródło wapnia i obojętny, ciężki wypełniacz.",
    "primaryFunctions[0]": "Dodaje wapnia i ciężkiego wypełniacza.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Przy pH przynęty jest nierozpuszczalny i działa jako drobny, ciężki wypełniacz; w kwaśnej przynęcie zobojętnia część kwasu i uwalnia dwutlenek węgla.",
    "practicalUses.summary": "0,5 do 5 procent suchej mieszanki.",
    "doughEffects.summary": "Lekko wysusza ciasto i dodaje mu wagi.",
    "cookingEffects.summary": "Gotowanie nie wpływa na minerały.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Zobojętnia kwasy, co osłabia kwaśne konserwanty.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Fosforan diwapniowy dodaje też fosforu; {{ingredient:calcium_carbonate}} dodaje tylko wapnia i zobojętnia kwas."
}

PLAIN["calcium_carbonate"] = {
    "whatIsIt": "Mielony wapień: źródło wapnia i ciężki wypełniacz.",
    "whyUseIt": "• Dodaje wapnia i ciężkiego wypełniacza.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,5–5 % suchej mieszanki",
    "inTheDough": "Czyni ciasto nieco suchszym i cięższym.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Znosi działanie kwaśnych konserwantów\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Fosforan diwapniowy dodaje też fosforu."
}

TECHNICAL["vitamin_premix_aquaculture"] = {
    "identity.shortDefinition": "Premiks witaminowy (akwakultura): premiks witaminowy przygotowany do pasz dla ryb.",
    "primaryFunctions[0]": "Dostarcza witamin przy długim nęceniu.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Dostarcza witamin w postaci stabilizowanej; witaminy wrażliwe na ciepło i tak tracą podczas gotowania część aktywności.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki, dozowane według etykiety.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Witaminy wrażliwe na ciepło tracą podczas gotowania część aktywności; reszta pozostaje nienaruszona.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Część witamin ginie podczas gotowania i przechowywania.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Płynny compound miesza się z jajami; {{ingredient:vitamin_premix_aquaculture}} to suchy premiks."
}

PLAIN["vitamin_premix_aquaculture"] = {
    "whatIsIt": "Premiks witaminowy do pasz dla ryb.",
    "whyUseIt": "• Dostarcza witamin przy długim nęceniu.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Część witamin ginie podczas gotowania.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Część witamin ginie podczas gotowania\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Postać płynną dodaje się z jajami."
}

TECHNICAL["vitamin_mineral_premix"] = {
    "identity.shortDefinition": "Premiks witaminowo-mineralny: witaminy i pierwiastki śladowe razem.",
    "primaryFunctions[0]": "Dostarcza witamin i pierwiastków śladowych naraz.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Łączy witaminy i pierwiastki śladowe na nośniku.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki, dozowane według etykiety.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Witaminy wrażliwe na ciepło tracą podczas gotowania część aktywności; reszta pozostaje nienaruszona.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Część witamin ginie podczas gotowania.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Premiks witaminowy nie zawiera minerałów; {{ingredient:vitamin_mineral_premix}} zawiera jedno i drugie."
}

PLAIN["vitamin_mineral_premix"] = {
    "whatIsIt": "Witaminy i minerały w jednym proszku.",
    "whyUseIt": "• Dostarcza witamin i pierwiastków śladowych naraz.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Część witamin ginie podczas gotowania.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Część witamin ginie podczas gotowania\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Premiks witaminowy nie ma minerałów."
}

TECHNICAL["vitamin_c_phosphate_35"] = {
    "identity.shortDefinition": "Fosforan witaminy C 35 procent: stabilizowana witamina C (fosforan askorbylu) z około 35 procentami substancji czynnej.",
    "primaryFunctions[0]": "Dostarcza witaminy C, która przetrwa obróbkę.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Ester fosforanowy chroni witaminę C przed ciepłem i utlenianiem, dopóki nie zostanie rozłożony w jelicie ryby.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "W tych dawkach nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Witaminy wrażliwe na ciepło tracą podczas gotowania część aktywności; reszta pozostaje nienaruszona.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "W przynęcie nie działa jako przeciwutleniacz: ester jest chroniony.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Kwas askorbinowy działa też jako przeciwutleniacz i kwas, ale ginie podczas gotowania; {{ingredient:vitamin_c_phosphate_35}} je przetrwa."
}

PLAIN["vitamin_c_phosphate_35"] = {
    "whatIsIt": "Odporna na ciepło witamina C w proszku.",
    "whyUseIt": "• Dostarcza witaminy C, która przetrwa obróbkę.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Część witamin ginie podczas gotowania.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Nie chroni tłuszczów przynęty\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Zwykła witamina C ginie podczas gotowania."
}

TECHNICAL["multi_vitamin_compound"] = {
    "identity.shortDefinition": "Compound multiwitaminowy: płynny koncentrat multiwitaminowy do przynęt.",
    "primaryFunctions[0]": "Dostarcza witamin w postaci płynnej.",
    "primaryFunctions[1]": "Uzupełnia wartość odżywczą mieszanek do długiego nęcenia.",
    "mechanisms[0].summary": "Rozpuszczone witaminy równo rozchodzą się w składnikach mokrych.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,2 do 1 procent suchej mieszanki (2 do 10 ml na kg).",
    "doughEffects.summary": "Miesza się z jajami; nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Witaminy wrażliwe na ciepło tracą podczas gotowania część aktywności; reszta pozostaje nienaruszona.",
    "finishedBaitEffects.summary": "W tych dawkach bez zauważalnej zmiany struktury czy smaku.",
    "limitations[0]": "Witaminy w płynie po otwarciu szybciej się rozkładają.",
    "limitations[1]": "Nie daje własnego przywabiania.",
    "comparisons[0].summary": "Suchy premiks dłużej się przechowuje; {{ingredient:multi_vitamin_compound}} miesza się z jajami."
}

PLAIN["multi_vitamin_compound"] = {
    "whatIsIt": "Płynny koncentrat witaminowy.",
    "whyUseIt": "• Dostarcza witamin w postaci płynnej.\n• Uzupełnia wartość odżywczą przynęt do długiego nęcenia\n• Stosuj 2–10 ml na kg suchej mieszanki",
    "inTheDough": "Miesza się z jajami.",
    "duringCooking": "Część witamin ginie podczas gotowania.",
    "finishedBait": "Bez zmiany smaku czy struktury.",
    "watchOut": "• Po otwarciu zużyj\n• Brak własnego przywabiania",
    "comparedWith[0].text": "Suchy premiks dłużej się przechowuje."
}

TECHNICAL["high_buoyancy_pop_up_base"] = {
    "identity.shortDefinition": "Baza pop-up o dużej wyporności: kompletna lekka baza na mocno wypływające przynęty haczykowe.",
    "primaryFunctions[0]": "Daje kompletną bazę na mocno wypływające przynęty haczykowe pop-up.",
    "primaryFunctions[1]": "Twardo ścina się z jajem przy krótkim gotowaniu.",
    "mechanisms[0].summary": "Lekkie wypełniacze i ścinające się jajo zatrzymują powietrze w miąższu o małej gęstości, który po ugotowaniu pływa.",
    "mechanisms[1].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "practicalUses.summary": "30 do 100 procent suchej mieszanki; dodaj jaja i aromat, gotuj krótko, by zachować wyporność.",
    "doughEffects.summary": "Bardzo lekka masa; jaja dodawaj powoli.",
    "cookingEffects.summary": "Gotuj tylko krótko: dłuższe gotowanie wpuszcza wodę i odbiera wyporność.",
    "finishedBaitEffects.summary": "Mocno wypływające przynęty haczykowe; utrzymują małe obciążenia.",
    "limitations[0]": "Długie gotowanie odbiera wyporność.",
    "limitations[1]": "Około 35 procent białka i 6 procent tłuszczu w postaci handlowej; skład ustala producent.",
    "comparisons[0].summary": "Zwykły mix pop-up wypływa słabiej; {{ingredient:high_buoyancy_pop_up_base}} jest lżejsza."
}

PLAIN["high_buoyancy_pop_up_base"] = {
    "whatIsIt": "Gotowa baza na mocno pływające przynęty haczykowe.",
    "whyUseIt": "• Gotowa baza na mocno wypływające przynęty haczykowe pop-up\n• Twardo ścina się przy krótkim gotowaniu\n• Stosuj 30–100 % suchej mieszanki",
    "inTheDough": "Dodawaj płyn powoli; masa twardnieje podczas odpoczynku.",
    "duringCooking": "Gotuj krótko, by zachować wyporność.",
    "finishedBait": "Mocno wypływające przynęty haczykowe.",
    "watchOut": "• Gotuj krótko\n• Receptura producenta: sprawdź etykietę",
    "comparedWith[0].text": "Zwykły mix wypływa słabiej."
}

TECHNICAL["neutral_buoyancy_base"] = {
    "identity.shortDefinition": "Baza o neutralnej wyporności: kompletna baza na wolno tonące, wyważone przynęty haczykowe (wafters).",
    "primaryFunctions[0]": "Daje kompletną bazę na wyważone, wolno tonące przynęty haczykowe.",
    "primaryFunctions[1]": "Twardo ścina się z jajem przy krótkim gotowaniu.",
    "mechanisms[0].summary": "Ścięty jajem białkowy miąższ jest dostrojony do gęstości bliskiej gęstości wody, więc przynęty wolno toną.",
    "practicalUses.summary": "30 do 100 procent suchej mieszanki; dodaj tylko jaja i aromat.",
    "doughEffects.summary": "Daje gładką masę; zanim poprawisz płyn, daj jej odpocząć.",
    "cookingEffects.summary": "Zwykłe gotowanie ją ścina; wyważenie sprawdza się po ugotowaniu.",
    "finishedBaitEffects.summary": "Wolno tonące przynęty haczykowe, które łagodnie układają się nad zestawem.",
    "limitations[0]": "Wyważenie zmienia się z haczykiem i gotowaniem; testuj każdą partię.",
    "limitations[1]": "Około 45 procent białka i 6 procent tłuszczu w postaci handlowej; skład ustala producent.",
    "comparisons[0].summary": "Baza o dużej wyporności pływa; {{ingredient:neutral_buoyancy_base}} wolno tonie."
}

PLAIN["neutral_buoyancy_base"] = {
    "whatIsIt": "Gotowa baza na wolno tonące, wyważone przynęty haczykowe.",
    "whyUseIt": "• Gotowa baza na wyważone, wolno tonące przynęty haczykowe\n• Twardo ścina się przy krótkim gotowaniu\n• Stosuj 30–100 % suchej mieszanki",
    "inTheDough": "Dodawaj płyn powoli; masa twardnieje podczas odpoczynku.",
    "duringCooking": "Gotuj krótko, by zachować wyporność.",
    "finishedBait": "Wolno tonące przynęty haczykowe, które łagodnie układają się nad zestawem..",
    "watchOut": "• Sprawdź wyważenie na swoim haczyku\n• Receptura producenta: sprawdź etykietę",
    "comparedWith[0].text": "Baza o dużej wyporności pływa."
}

TECHNICAL["hemp_protein"] = {
    "identity.shortDefinition": "Białko konopne w proszku z tłoczonych nasion konopi; zielone i ziemiste. Około 50 procent białka, 10 procent tłuszczu i 18 procent włókna w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje białka roślinnego bogatego w argininę.",
    "primaryFunctions[1]": "Daje orzechową, ziemistą nutę i zielonobrązowy kolor.",
    "primaryFunctions[2]": "Rozluźnia strukturę dzięki włóknu.",
    "mechanisms[0].summary": "Białko nasion bogate w edestynę, z dużą zawartością argininy, do tego włókno łusek i resztkowy olej konopny bogaty w wielonienasycone kwasy tłuszczowe.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w mixach z nasion i orzechów.",
    "doughEffects.summary": "Włókno chłonie płyn; ciasto jest lekko grube i kruche.",
    "cookingEffects.summary": "Twardnieje razem z jajem; włókno utrzymuje otwartą strukturę przynęty.",
    "finishedBaitEffects.summary": "Przynęty o otwartej strukturze i orzechowym wyciekaniu.",
    "limitations[0]": "Olej resztkowy się starzeje; przechowuj w chłodzie.",
    "limitations[1]": "Słabo wiąże; potrzebuje spoiw.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} to makuch z mniejszą ilością białka i większą włókna; białko w proszku jest bardziej skoncentrowane."
}

PLAIN["hemp_protein"] = {
    "whatIsIt": "Białko z nasion konopi w proszku, około 50 procent białka.",
    "whyUseIt": "• Białko roślinne bogate w argininę\n• Orzechowa, ziemista nuta\n• Otwiera strukturę",
    "inTheDough": "Chłonie płyn; ciasto jest nieco grube.",
    "duringCooking": "Twardnieje razem z jajem i pozostaje otwarte.",
    "finishedBait": "Otwarte przynęty o orzechowym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie\n• Potrzebuje spoiw",
    "comparedWith[0].text": "Mączka z nasion konopi ma mniej białka i więcej włókna."
}

TECHNICAL["ptx"] = {
    "identity.shortDefinition": "PTX: markowy, przyprawiony pokarm tonizujący dla ptaków o ciepłej, aromatycznej nucie; około 14 procent białka i 7 procent tłuszczu w postaci handlowej.",
    "primaryFunctions[0]": "Dodaje ciepłej, korzenno-aromatycznej nuty.",
    "primaryFunctions[1]": "Służy jako smakowy dodatek do przynęt ptasich i rybnych.",
    "mechanisms[0].summary": "Przyprawy na bazie sucharów i nasion uwalniają do wody aromatyczne, lekko ostre związki; mieszankę przypraw ustala producent.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki, zwykle przy dolnej granicy jako dodatek smakowy.",
    "doughEffects.summary": "Chłonie płyn i słabo wiąże; przy małych udziałach niewiele zmienia w cieście.",
    "cookingEffects.summary": "Aromat przetrwa gotowanie.",
    "finishedBaitEffects.summary": "Przynęty o ciepłym, korzennym wyciekaniu.",
    "limitations[0]": "Receptura należy do producenta i może się zmienić.",
    "limitations[1]": "Duże udziały zmiękczają przynętę i zagłuszają inne aromaty.",
    "comparisons[0].summary": "{{ingredient:robin_red}} opiera się na papryce i daje czerwony kolor i ostrość; PTX jest bardziej aromatyczny niż ostry i stosuje się go dla nuty przyprawowej."
}

PLAIN["ptx"] = {
    "whatIsIt": "Markowy, przyprawiony pokarm tonizujący dla ptaków.",
    "whyUseIt": "• Ciepła, korzenno-aromatyczna nuta\n• Smakowy dodatek do mieszanki",
    "inTheDough": "Słabo wiąże; przy małych udziałach niewiele zmienia w cieście.",
    "duringCooking": "Aromat przetrwa gotowanie.",
    "finishedBait": "Przynęty o ciepłym, korzennym wyciekaniu.",
    "watchOut": "• Recepturę ustala producent\n• Za dużo zagłusza inne aromaty",
    "comparedWith[0].text": "Robin Red jest czerwony i ostry; PTX bardziej aromatyczny."
}

TECHNICAL["liquid_lecithin"] = {
    "identity.shortDefinition": "Płynna lecytyna sojowa: fosfolipidy wciąż rozpuszczone w oleju sojowym, około 98 procent substancji tłuszczowych, gęsta jak miód.",
    "primaryFunctions[0]": "Emulguje oleje w cieście i w tym, co wycieka z kulki (wyciekanie).",
    "primaryFunctions[1]": "Niesie aromaty rozpuszczalne w tłuszczach.",
    "mechanisms[0].summary": "Fosfolipidy mają hydrofilową główkę i lipofilowe ogonki; osadzają się na granicy oleju i wody i utrzymują kropelki oleju rozproszone, zamiast pozwolić im się zbierać.",
    "practicalUses.summary": "Liczona razem ze składnikami mokrymi, 0,5 do 2 procent suchej mieszanki (5 do 20 ml na kg); rozbełtaj ją w jajach lub wmieszaj do oleju.",
    "doughEffects.summary": "Czyni ciasto gładszym i bardziej plastycznym i równo rozprowadza olej.",
    "cookingEffects.summary": "Stabilna w temperaturze wrzenia.",
    "finishedBaitEffects.summary": "Równomierne, delikatne wyciekanie oleju; używana też w glugach, by utrzymać oleje w zawiesinie.",
    "limitations[0]": "Dodaje tłuszczu: licz ją z olejami.",
    "limitations[1]": "Na zimno bardzo gęsta i lepka przy odmierzaniu; lekko ją ogrzej.",
    "comparisons[0].summary": "Proszek jest odolejony i dozuje się go do suchej mieszanki; {{ingredient:liquid_lecithin}} dodaje swój olej-nośnik do tłuszczu przynęty."
}

PLAIN["liquid_lecithin"] = {
    "whatIsIt": "Płynna lecytyna sojowa, emulgator wciąż w swoim oleju.",
    "whyUseIt": "• Równo rozprowadza oleje w przynętach i glugach\n• Niesie oleiste aromaty\n• Stosuj 5–20 ml na kg suchej mieszanki",
    "inTheDough": "Gładsze, bardziej plastyczne ciasto z równo rozprowadzonym olejem.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Równomierne, delikatne wyciekanie oleju.",
    "watchOut": "• Dodaje tłuszczu\n• Na zimno gęsta: lekko ją ogrzej",
    "comparedWith[0].text": "Proszek nie ma oleju i miesza się ze składnikami suchymi."
}

TECHNICAL["cellulose_powder"] = {
    "identity.shortDefinition": "Oczyszczona celuloza w proszku: około 95 procent nierozpuszczalnego włókna, obojętny wypełniacz.",
    "primaryFunctions[0]": "Otwiera strukturę zbitych past i przynęt.",
    "primaryFunctions[1]": "Dodaje masy bez wartości odżywczej.",
    "mechanisms[0].summary": "Nierozpuszczalne włókna celulozy wciągają wodę w pory i rozdzielają cząstki, dając otwartą, mniej zbitą strukturę.",
    "practicalUses.summary": "1 do 5 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie trochę płynu i czyni ciasto suchszym i bardziej kruchym.",
    "cookingEffects.summary": "Gotowanie jej nie zmienia.",
    "finishedBaitEffects.summary": "Bardziej otwarta przynęta, która chłonie wodę i nieco szybciej się rozpada.",
    "limitations[0]": "Bez wartości odżywczej i bez wiązania.",
    "limitations[1]": "Za dużo czyni ciasto kruszącym się.",
    "comparisons[0].summary": "Otręby pszenne także dają włókno, ale dodają skrobi i białka; {{ingredient:cellulose_powder}} to czyste, obojętne włókno."
}

PLAIN["cellulose_powder"] = {
    "whatIsIt": "Czyste włókno roślinne w proszku bez wartości odżywczej.",
    "whyUseIt": "• Otwiera zbite przynęty\n• Dodaje masy\n• Stosuj 1–5 % suchej mieszanki",
    "inTheDough": "Pije trochę płynu; ciasto robi się suchsze.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Bardziej otwarta przynęta, która nieco szybciej się rozpada.",
    "watchOut": "• Nie dodaje wartości odżywczej\n• Za dużo i ciasto się kruszy",
    "comparedWith[0].text": "Otręby pszenne dają też trochę pokarmu; celuloza to samo włókno."
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-alanina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; bardzo dobrze rozpuszczalna, około 165 g/l; o słodkim smaku.",
    "primaryFunctions[0]": "Działa jako jeden z najsilniejszych aminokwasowych stymulatorów żerowania karpia.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; często łączona z glicyną i proliną ({{ingredient:l_proline}}) w przynętach słodkich i rybnych.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Przedawkowanie nic nie daje, a przynęta może smakować płasko.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Glicyna jest tańsza i też słodka; {{ingredient:alanine}} zwykle uchodzi za silniejszy bodziec."
}

PLAIN["alanine"] = {
    "whatIsIt": "L-alanina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Działa jako jeden z najsilniejszych aminokwasowych stymulatorów żerowania karpia\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Więcej nie znaczy lepiej\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Glicyna jest tańsza; alanina zwykle jest silniejszym bodźcem."
}

TECHNICAL["aspartic_acid"] = {
    "identity.shortDefinition": "Kwas L-asparaginowy: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; słabo rozpuszczalny, około 5 g/l; kwaśny.",
    "primaryFunctions[0]": "Dodaje kwaśnej nuty i słabego bodźca smakowego.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Słabo się rozpuszcza, więc niewiele z niego wycieka z przynęty; działa głównie jako pokarm.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; raczej do wyrównania profilu niż dla przywabiania.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "W większości zostaje w przynęcie i jest uwalniany dopiero, gdy przynęta się rozpada.",
    "limitations[0]": "Słaby bodziec i kwaśny: nie jest głównym atraktorem.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Kwas glutaminowy to jego wytrawny bliźniak; oba słabo rozpuszczają się w postaci kwasowej."
}

PLAIN["aspartic_acid"] = {
    "whatIsIt": "Kwas L-asparaginowy: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje kwaśnej nuty i słabego bodźca smakowego\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Zostaje w przynęcie; prawie nic nie wycieka.",
    "watchOut": "• Słaby atraktor\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Kwas glutaminowy jest wytrawny; oba słabo się rozpuszczają."
}

TECHNICAL["beta_alanine"] = {
    "identity.shortDefinition": "Beta-alanina (kwas 3-aminopropanowy): pojedynczy wolny aminokwas jako czysty krystaliczny proszek; bardzo dobrze rozpuszczalna, około 500 g/l; słodka.",
    "primaryFunctions[0]": "Dodaje umiarkowanego słodkiego bodźca smakowego.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; łączona z innymi słodkimi aminokwasami.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Umiarkowany bodziec; nie zastępuje L-alaniny.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-alanina to silniejszy bodziec; {{ingredient:beta_alanine}} to pokrewna, ale inna cząsteczka."
}

PLAIN["beta_alanine"] = {
    "whatIsIt": "Beta-alanina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje umiarkowanego słodkiego bodźca smakowego\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• To nie to samo co L-alanina\n• Nie liczy się jako białko",
    "comparedWith[0].text": "L-alanina jest zwykle silniejsza."
}

TECHNICAL["glutamic_acid"] = {
    "identity.shortDefinition": "Kwas L-glutaminowy: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; w postaci kwasowej słabo rozpuszczalny, około 9 g/l; aminokwas umami.",
    "primaryFunctions[0]": "Tam, gdzie się rozpuszcza, dodaje wytrawnego smaku (umami).",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Słabo się rozpuszcza, więc niewiele z niego wycieka z przynęty; działa głównie jako pokarm.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; gdy umami ma szybko wyciekać, użyj zamiast niego glutaminianu ({{ingredient:msg}}).",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "W większości zostaje w przynęcie i jest uwalniany dopiero, gdy przynęta się rozpada.",
    "limitations[0]": "Postać kwasowa mało wycieka; lekko zakwasza przynętę.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "MSG to sól sodowa i rozpuszcza się prawie całkowicie; {{ingredient:glutamic_acid}} pozostaje w dużej mierze nierozpuszczony."
}

PLAIN["glutamic_acid"] = {
    "whatIsIt": "Kwas L-glutaminowy: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Tam, gdzie się rozpuszcza, dodaje wytrawnego smaku (umami)\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Zostaje w przynęcie; prawie nic nie wycieka.",
    "watchOut": "• Mało wycieka: MSG to postać, która wycieka\n• Nie liczy się jako białko",
    "comparedWith[0].text": "MSG łatwo się rozpuszcza; postać kwasowa prawie nie wycieka."
}

TECHNICAL["glycine"] = {
    "identity.shortDefinition": "Glicyna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; bardzo dobrze rozpuszczalna, około 250 g/l; słodka.",
    "primaryFunctions[0]": "Działa jako mocny, tani słodki stymulator żerowania.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; częsta baza mieszanek aminokwasów.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Przedawkowanie nie daje dodatkowego efektu.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-alanina często uchodzi za silniejszą; {{ingredient:glycine}} jest tańsza i równie łatwo się rozpuszcza."
}

PLAIN["glycine"] = {
    "whatIsIt": "Glicyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Działa jako mocny, tani słodki stymulator żerowania\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Więcej nie znaczy lepiej\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Alanina jest często silniejsza; glicyna tańsza."
}

TECHNICAL["l_arginine"] = {
    "identity.shortDefinition": "L-arginina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; dobrze rozpuszczalna, około 150 g/l; lekko gorzka i zasadowa.",
    "primaryFunctions[0]": "Działa jako jeden z lepszych bodźców smakowych dla karpia.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; często w parze ze słodkimi aminokwasami.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Jej zasadowy odczyn lekko podnosi pH, co osłabia kwaśne konserwanty.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-lizynę stosuje się głównie, by uzupełnić lukę pokarmową; {{ingredient:l_arginine}} wybiera się raczej dla smaku."
}

PLAIN["l_arginine"] = {
    "whatIsIt": "L-arginina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Działa jako jeden z lepszych bodźców smakowych dla karpia\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Może osłabiać kwaśne konserwanty\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Lizyna służy głównie wartości odżywczej; arginina raczej smakowi."
}

TECHNICAL["l_serine"] = {
    "identity.shortDefinition": "L-seryna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; bardzo dobrze rozpuszczalna, około 250 g/l; słodka.",
    "primaryFunctions[0]": "Dodaje umiarkowanego słodkiego bodźca smakowego.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; łączona z glicyną i alaniną.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Tylko umiarkowany bodziec.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Glicyna jest tańsza i działa podobnie; {{ingredient:l_serine}} urozmaica mieszankę."
}

PLAIN["l_serine"] = {
    "whatIsIt": "L-seryna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje umiarkowanego słodkiego bodźca smakowego\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Umiarkowany atraktor\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Glicyna jest tańsza i podobna."
}

TECHNICAL["l_cysteine"] = {
    "identity.shortDefinition": "L-cysteina (jako chlorowodorek): pojedynczy wolny aminokwas jako czysty krystaliczny proszek; dobrze rozpuszczalna; pachnie siarką.",
    "primaryFunctions[0]": "Dodaje siarkowego, mięsnego smaku, na który karpie reagują.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; dozuj nisko z powodu zapachu.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Jej chlorowodorek jest kwaśny, a na powietrzu utlenia się do cystyny.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-cystyna to nierozpuszczalna, utleniona postać, z której nic nie wycieka; {{ingredient:l_cysteine}} rozpuszcza się i pachnie."
}

PLAIN["l_cysteine"] = {
    "whatIsIt": "L-cysteina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje siarkowego, mięsnego smaku, na który karpie reagują\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Przedawkowana mocno pachnie siarką\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Cystyna to postać nierozpuszczalna; cysteina wycieka."
}

TECHNICAL["l_cystine"] = {
    "identity.shortDefinition": "L-cystyna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; praktycznie nierozpuszczalna, około 0,1 g/l; prawie bez smaku.",
    "primaryFunctions[0]": "Dodaje aminokwasu siarkowego dla wartości odżywczej, bez smaku.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Słabo się rozpuszcza, więc niewiele z niego wycieka z przynęty; działa głównie jako pokarm.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; nic z niej nie wycieka.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "W większości zostaje w przynęcie i jest uwalniany dopiero, gdy przynęta się rozpada.",
    "limitations[0]": "Brak wyciekania i przywabiania.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-cysteina rozpuszcza się i daje nutę siarki; {{ingredient:l_cystine}} zostaje w przynęcie."
}

PLAIN["l_cystine"] = {
    "whatIsIt": "L-cystyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje aminokwasu siarkowego dla wartości odżywczej, bez smaku\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Zostaje w przynęcie; prawie nic nie wycieka.",
    "watchOut": "• Brak działania przywabiającego\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Cysteina się rozpuszcza i pachnie; cystyna ani jedno, ani drugie."
}

TECHNICAL["l_glutamine"] = {
    "identity.shortDefinition": "L-glutamina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; umiarkowanie rozpuszczalna, około 40 g/l; lekko wytrawna.",
    "primaryFunctions[0]": "Dodaje lekko wytrawnego smaku i wartości odżywczej.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; pamiętaj, że w ugotowanej, przechowywanej przynęcie powoli zmienia się w glutaminian.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Niestabilna w przechowywanych, wilgotnych przynętach.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Kwas glutaminowy to postać kwasowa; {{ingredient:l_glutamine}} lepiej się rozpuszcza i z ciepłem i czasem częściowo zmienia się w glutaminian."
}

PLAIN["l_glutamine"] = {
    "whatIsIt": "L-glutamina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje lekko wytrawnego smaku i wartości odżywczej\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Zmienia się w przechowywanych przynętach\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Glutamina z czasem częściowo zmienia się w glutaminian."
}

TECHNICAL["l_histidine"] = {
    "identity.shortDefinition": "L-histydyna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; umiarkowanie rozpuszczalna, około 45 g/l; daje wytrawną nutę tuńczyka i innych ryb o ciemnym mięsie.",
    "primaryFunctions[0]": "Dodaje wytrawnej, rybnej nuty ryb o ciemnym mięsie.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; pasuje do przynęt rybnych i z tuńczykiem.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Sama w sobie tylko umiarkowany bodziec.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Tauryna to kwas sulfonowy, który wiele ryb silnie wyczuwa; {{ingredient:l_histidine}} daje nutę ciemnych ryb."
}

PLAIN["l_histidine"] = {
    "whatIsIt": "L-histydyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje wytrawnej, rybnej nuty ryb o ciemnym mięsie\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Sama jest umiarkowanym atraktorem\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Tauryna to inny bodziec; histydyna smakuje ciemną rybą."
}

TECHNICAL["l_lysine"] = {
    "identity.shortDefinition": "L-lizyna (jako chlorowodorek): pojedynczy wolny aminokwas jako czysty krystaliczny proszek; bardzo dobrze rozpuszczalna; lekko gorzka.",
    "primaryFunctions[0]": "Uzupełnia lukę lizynową mieszanek z pszenicą i kukurydzą.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; tam, gdzie przeważają mąki zbożowe.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Daje mało przywabiania.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-metionina uzupełnia lukę aminokwasów siarkowych mączek roślinnych; {{ingredient:l_lysine}} lukę lizynową zbóż."
}

PLAIN["l_lysine"] = {
    "whatIsIt": "L-lizyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Uzupełnia lukę lizynową mieszanek z pszenicą i kukurydzą\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Głównie dla wartości odżywczej\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Metionina uzupełnia inną lukę."
}

TECHNICAL["l_methionine"] = {
    "identity.shortDefinition": "L-metionina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; umiarkowanie rozpuszczalna, około 55 g/l; ma nutę siarki.",
    "primaryFunctions[0]": "Uzupełnia lukę metioninową mieszanek opartych na mączkach roślinnych.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; przydatna przy białkach sojowych i grochowych.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "W wyższych dawkach zapach siarki.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-lizyna uzupełnia lukę zbóż; {{ingredient:l_methionine}} lukę mączek z roślin strączkowych."
}

PLAIN["l_methionine"] = {
    "whatIsIt": "L-metionina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Uzupełnia lukę metioninową mieszanek opartych na mączkach roślinnych\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Przedawkowana pachnie siarką\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Lizyna uzupełnia inną lukę."
}

TECHNICAL["l_ornithine"] = {
    "identity.shortDefinition": "L-ornityna (jako chlorowodorek): pojedynczy wolny aminokwas jako czysty krystaliczny proszek; bardzo dobrze rozpuszczalna; łagodna w smaku.",
    "primaryFunctions[0]": "Dodaje rozpuszczalnego aminokwasu o słabo poznanym działaniu na karpie.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; raczej eksperyment niż rzecz sprawdzona.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Mało dowodów na przywabianie.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-arginina to lepiej znany bodziec; {{ingredient:l_ornithine}} jest z nią spokrewniona, ale u karpia słabo zbadana."
}

PLAIN["l_ornithine"] = {
    "whatIsIt": "L-ornityna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje rozpuszczalnego aminokwasu o słabo poznanym działaniu na karpie\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Mało dowodów, że przywabia\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Arginina to lepiej znany wybór."
}

TECHNICAL["l_proline"] = {
    "identity.shortDefinition": "L-prolina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; niezwykle dobrze rozpuszczalna; słodka.",
    "primaryFunctions[0]": "Działa jako jeden z najsilniejszych aminokwasowych bodźców dla karpia.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; ulubieniec słodkich i rybnych mieszanek aminokwasów.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Droga: stosuj tam, gdzie wyciekanie liczy się najbardziej.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Obie to słodkie, silne bodźce; {{ingredient:l_proline}} rozpuszcza się jeszcze łatwiej."
}

PLAIN["l_proline"] = {
    "whatIsIt": "L-prolina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Działa jako jeden z najsilniejszych aminokwasowych bodźców dla karpia\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Droga w przeliczeniu na kg\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Obie są silne i słodkie."
}

TECHNICAL["l_threonine"] = {
    "identity.shortDefinition": "L-treonina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; rozpuszczalna, około 90 g/l; lekko słodka.",
    "primaryFunctions[0]": "Dodaje umiarkowanego bodźca smakowego i uzupełnia lukę pokarmową.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; przydatna w mieszankach bogatych w zboża.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "Umiarkowany bodziec.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-seryna jest słodsza; {{ingredient:l_threonine}} wybiera się tak samo dla wartości odżywczej, jak dla smaku."
}

PLAIN["l_threonine"] = {
    "whatIsIt": "L-treonina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje umiarkowanego bodźca smakowego i uzupełnia lukę pokarmową\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Umiarkowany atraktor\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Seryna jest słodsza."
}

TECHNICAL["l_tryptophan"] = {
    "identity.shortDefinition": "L-tryptofan: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; słabo rozpuszczalny, około 11 g/l; gorzki.",
    "primaryFunctions[0]": "Uzupełnia lukę tryptofanową dla wartości odżywczej.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Słabo się rozpuszcza, więc niewiele z niego wycieka z przynęty; działa głównie jako pokarm.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; dla wartości odżywczej, nie dla przywabiania.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "W większości zostaje w przynęcie i jest uwalniany dopiero, gdy przynęta się rozpada.",
    "limitations[0]": "Gorzki i słaby jako atraktor.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-lizyna to zwykle pierwsza luka mieszanek zbożowych; {{ingredient:l_tryptophan}} liczy się w mieszankach na bazie kukurydzy."
}

PLAIN["l_tryptophan"] = {
    "whatIsIt": "L-tryptofan: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Uzupełnia lukę tryptofanową dla wartości odżywczej\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Zostaje w przynęcie; prawie nic nie wycieka.",
    "watchOut": "• Gorzki: tylko dla wartości odżywczej\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Lizyna to zwykle pierwsza luka."
}

TECHNICAL["l_tyrosine"] = {
    "identity.shortDefinition": "L-tyrozyna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; praktycznie nierozpuszczalna, około 0,5 g/l; prawie bez smaku.",
    "primaryFunctions[0]": "Dodaje aminokwasu aromatycznego, tylko dla wartości odżywczej.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Słabo się rozpuszcza, więc niewiele z niego wycieka z przynęty; działa głównie jako pokarm.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; nic z niej nie wycieka.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "W większości zostaje w przynęcie i jest uwalniany dopiero, gdy przynęta się rozpada.",
    "limitations[0]": "Brak wyciekania i przywabiania.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-fenyloalanina trochę się rozpuszcza; {{ingredient:l_tyrosine}} praktycznie wcale."
}

PLAIN["l_tyrosine"] = {
    "whatIsIt": "L-tyrozyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje aminokwasu aromatycznego, tylko dla wartości odżywczej\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Zostaje w przynęcie; prawie nic nie wycieka.",
    "watchOut": "• Brak działania przywabiającego\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Fenyloalanina trochę się rozpuszcza; tyrozyna wcale."
}

TECHNICAL["l_valine"] = {
    "identity.shortDefinition": "L-walina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; rozpuszczalna, około 88 g/l; gorzkosłodka.",
    "primaryFunctions[0]": "Dodaje umiarkowanego gorzkosłodkiego bodźca.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Łatwo się rozpuszcza, więc wycieka z przynęty do otaczającej wody, gdzie karpie wyczuwają ją wargami i wąsikami.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; najlepiej rozpuszczalny z aminokwasów rozgałęzionych.",
    "doughEffects.summary": "Rozpuszcza się w jajach lub jest niesiona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka razem z frakcją rozpuszczalną w pierwszych godzinach w wodzie.",
    "limitations[0]": "W wyższych dawkach gorzka nuta.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-leucyna rozpuszcza się znacznie gorzej i jest bardziej gorzka; {{ingredient:l_valine}} lepiej wycieka."
}

PLAIN["l_valine"] = {
    "whatIsIt": "L-walina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje umiarkowanego gorzkosłodkiego bodźca\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wycieka z przynęty w pierwszych godzinach.",
    "watchOut": "• Przedawkowana gorzka\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Leucyna gorzej się rozpuszcza i jest bardziej gorzka."
}

TECHNICAL["l_asparagine"] = {
    "identity.shortDefinition": "L-asparagina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; słabo rozpuszczalna, około 25 g/l; łagodna w smaku.",
    "primaryFunctions[0]": "Dodaje łagodnego składnika odżywczego o słabym działaniu smakowym.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Jest tylko słabo rozpuszczalna, więc wycieka powoli: to, co się rozpuści, trafia do wody wokół przynęty, gdzie karpie wyczuwają to wargami i wąsikami, a reszta zostaje w przynęcie.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; głównie dla wartości odżywczej.",
    "doughEffects.summary": "W cieście pozostaje w większości nierozpuszczona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka powoli przez pierwszy dzień w wodzie; część zostaje, aż przynęta się rozpadnie.",
    "limitations[0]": "Słabe działanie smakowe: to nie atraktor.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Kwas asparaginowy to jej kwaśny krewny; {{ingredient:l_asparagine}} jest łagodniejsza i nieco lepiej rozpuszczalna."
}

PLAIN["l_asparagine"] = {
    "whatIsIt": "L-asparagina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Dodaje łagodnego składnika odżywczego o słabym działaniu smakowym\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Powoli wycieka przez pierwszy dzień.",
    "watchOut": "• Słaby atraktor\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Kwas asparaginowy jest kwaśny; asparagina łagodniejsza."
}

TECHNICAL["l_isoleucine"] = {
    "identity.shortDefinition": "L-izoleucyna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; słabo rozpuszczalna, około 40 g/l; gorzka.",
    "primaryFunctions[0]": "Uzupełnia lukę aminokwasów rozgałęzionych; słaby bodziec.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Jest tylko słabo rozpuszczalna, więc wycieka powoli: to, co się rozpuści, trafia do wody wokół przynęty, gdzie karpie wyczuwają to wargami i wąsikami, a reszta zostaje w przynęcie.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; dozuj nisko z powodu goryczy.",
    "doughEffects.summary": "W cieście pozostaje w większości nierozpuszczona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka powoli przez pierwszy dzień w wodzie; część zostaje, aż przynęta się rozpadnie.",
    "limitations[0]": "Gorzka: słaby bodziec.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-walina lepiej się rozpuszcza i jest gorzkosłodka; {{ingredient:l_isoleucine}} jest bardziej gorzka."
}

PLAIN["l_isoleucine"] = {
    "whatIsIt": "L-izoleucyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Uzupełnia lukę aminokwasów rozgałęzionych; słaby bodziec\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Powoli wycieka przez pierwszy dzień.",
    "watchOut": "• Gorzka: dozuj nisko\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Walina jest mniej gorzka."
}

TECHNICAL["l_leucine"] = {
    "identity.shortDefinition": "L-leucyna: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; słabo rozpuszczalna, około 24 g/l; gorzka.",
    "primaryFunctions[0]": "Uzupełnia lukę aminokwasów rozgałęzionych; słaby bodziec dla karpia.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Jest tylko słabo rozpuszczalna, więc wycieka powoli: to, co się rozpuści, trafia do wody wokół przynęty, gdzie karpie wyczuwają to wargami i wąsikami, a reszta zostaje w przynęcie.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; głównie dla wartości odżywczej.",
    "doughEffects.summary": "W cieście pozostaje w większości nierozpuszczona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka powoli przez pierwszy dzień w wodzie; część zostaje, aż przynęta się rozpadnie.",
    "limitations[0]": "Gorzki i słaby jako atraktor.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "Obie to gorzkie aminokwasy rozgałęzione; {{ingredient:l_leucine}} słabiej się rozpuszcza."
}

PLAIN["l_leucine"] = {
    "whatIsIt": "L-leucyna: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Uzupełnia lukę aminokwasów rozgałęzionych; słaby bodziec dla karpia\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Powoli wycieka przez pierwszy dzień.",
    "watchOut": "• Gorzka: głównie dla wartości odżywczej\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Obie są gorzkie; leucyna gorzej się rozpuszcza."
}

TECHNICAL["l_phenylalanine"] = {
    "identity.shortDefinition": "L-fenyloalanina: pojedynczy wolny aminokwas jako czysty krystaliczny proszek; słabo rozpuszczalna, około 28 g/l; gorzka.",
    "primaryFunctions[0]": "Uzupełnia lukę aminokwasów aromatycznych; słaby bodziec.",
    "primaryFunctions[1]": "Uzupełnia profil aminokwasowy przynęty.",
    "mechanisms[0].summary": "Jest tylko słabo rozpuszczalna, więc wycieka powoli: to, co się rozpuści, trafia do wody wokół przynęty, gdzie karpie wyczuwają to wargami i wąsikami, a reszta zostaje w przynęcie.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki; głównie dla wartości odżywczej.",
    "doughEffects.summary": "W cieście pozostaje w większości nierozpuszczona jako drobny proszek; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi zwykłe gotowanie; odrobina może brązowieć z cukrami (reakcja Maillarda).",
    "finishedBaitEffects.summary": "Wycieka powoli przez pierwszy dzień w wodzie; część zostaje, aż przynęta się rozpadnie.",
    "limitations[0]": "Gorzka; słaba jako atraktor.",
    "limitations[1]": "W katalogu nie liczy się jako białko: wolne aminokwasy ujmuje się osobno od białka ogółem.",
    "comparisons[0].summary": "L-tyrozyna jest praktycznie nierozpuszczalna; {{ingredient:l_phenylalanine}} trochę się rozpuszcza i jest jej prekursorem."
}

PLAIN["l_phenylalanine"] = {
    "whatIsIt": "L-fenyloalanina: jeden czysty aminokwas w proszku.",
    "whyUseIt": "• Uzupełnia lukę aminokwasów aromatycznych; słaby bodziec\n• Uzupełnia aminokwasy mieszanki\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Powoli wycieka przez pierwszy dzień.",
    "watchOut": "• Gorzka: głównie dla wartości odżywczej\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Tyrozyna prawie się nie rozpuszcza."
}

TECHNICAL["lecithin_powder"] = {
    "identity.shortDefinition": "Odolejona lecytyna w proszku: około 95 procent fosfolipidów i pokrewnych substancji tłuszczowych, naturalny emulgator.",
    "primaryFunctions[0]": "Równomiernie rozprowadza oleje i oleiste aromaty w cieście.",
    "primaryFunctions[1]": "Pomaga olejom wyciekać z przynęty drobnymi kropelkami zamiast filmem.",
    "mechanisms[0].summary": "Fosfolipidy mają hydrofilową główkę i lipofilowe ogonki; osadzają się na granicy oleju i wody i utrzymują kropelki oleju rozproszone, zamiast pozwolić im się zbierać.",
    "practicalUses.summary": "0,2 do 1 procent suchej mieszanki, wmieszane w proszki lub wcześniej rozprowadzone w oleju.",
    "doughEffects.summary": "Oleje wchłaniają się równiej, a ciasto jest mniej tłuste w dotyku.",
    "cookingEffects.summary": "Stabilna w temperaturze wrzenia.",
    "finishedBaitEffects.summary": "Olej i oleiste aromaty równiej uwalniają się w wodzie.",
    "limitations[0]": "W analizie liczy się jako tłuszcz (około 95 procent).",
    "limitations[1]": "Powyżej około 1 procent może zmiękczać przynętę i smakować gorzko.",
    "comparisons[0].summary": "Płynna lecytyna zawiera jeszcze olej sojowy; odolejoną {{ingredient:lecithin_powder}} łatwiej dozować do suchej mieszanki."
}

PLAIN["lecithin_powder"] = {
    "whatIsIt": "Suchy emulgator z lecytyny, tłuszczowej części soi.",
    "whyUseIt": "• Równo rozprowadza oleje w cieście\n• Pomaga olejom wyciekać drobnymi kropelkami\n• Stosuj 0,2–1 % suchej mieszanki",
    "inTheDough": "Ciasto równiej przyjmuje olej i jest mniej tłuste.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Oleje i aromaty równiej uwalniają się z przynęty.",
    "watchOut": "• Liczy się jako tłuszcz\n• Za dużo zmiękcza przynętę i daje gorycz",
    "comparedWith[0].text": "Płynna lecytyna ma jeszcze olej; proszek łatwiej wmieszać w suche składniki."
}

TECHNICAL["soy_lecithin_powder"] = {
    "identity.shortDefinition": "Odolejona lecytyna sojowa w granulkach: około 95 procent fosfolipidów z soi, naturalny emulgator.",
    "primaryFunctions[0]": "Emulguje oleje i aromaty w cieście.",
    "primaryFunctions[1]": "Poprawia rozprowadzanie oleju w wodzie wokół przynęty.",
    "mechanisms[0].summary": "Fosfolipidy mają hydrofilową główkę i lipofilowe ogonki; osadzają się na granicy oleju i wody i utrzymują kropelki oleju rozproszone, zamiast pozwolić im się zbierać.",
    "practicalUses.summary": "0,2 do 1 procent suchej mieszanki; granulki najłatwiej najpierw rozpuścić w jajach lub ciepłym oleju.",
    "doughEffects.summary": "Równo rozprowadza olej; ciasto jest gładsze w dotyku.",
    "cookingEffects.summary": "Stabilna w temperaturze wrzenia.",
    "finishedBaitEffects.summary": "Oleiste atraktory uwalniają się drobnym, równym strumieniem.",
    "limitations[0]": "Liczy się jako tłuszcz (około 95 procent).",
    "limitations[1]": "Granulki wmieszane na sucho mogą zostawić drobiny; najpierw je rozpuść.",
    "comparisons[0].summary": "Ten sam rodzaj produktu; {{ingredient:soy_lecithin_powder}} wskazuje soję jako źródło i ma postać granulek, które rozpuszczają się wolniej niż drobny proszek."
}

PLAIN["soy_lecithin_powder"] = {
    "whatIsIt": "Odolejona lecytyna sojowa w granulkach, naturalny emulgator.",
    "whyUseIt": "• Równo rozprowadza oleje i aromaty\n• Pomaga olejowi wyciekać z przynęty\n• Stosuj 0,2–1 % suchej mieszanki",
    "inTheDough": "Olej równo się wmieszuje, a ciasto jest gładsze.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Oleje uwalniają się z przynęty drobnym, równym strumieniem.",
    "watchOut": "• Liczy się jako tłuszcz\n• Najpierw rozpuść granulki",
    "comparedWith[0].text": "Ten sam rodzaj produktu co lecytyna w proszku, ale w granulkach."
}

TECHNICAL["mono_diglycerides_emulsifier"] = {
    "identity.shortDefinition": "Mono- i diglicerydy kwasów tłuszczowych (E471): emulgator w proszku na bazie tłuszczu, około 95 procent substancji tłuszczowych.",
    "primaryFunctions[0]": "Rozprowadza tłuszcze i oleiste aromaty w masie.",
    "primaryFunctions[1]": "Zmiękcza miąższ i opóźnia czerstwienie przynęt bogatych w skrobię.",
    "mechanisms[0].summary": "Częściowe glicerydy ustawiają się na granicy tłuszczu i wody i utrzymują tłuszcz w drobnym rozproszeniu.",
    "practicalUses.summary": "0,2 do 1 procent suchej mieszanki, roztopione w fazie olejowej.",
    "doughEffects.summary": "Tłuszcz jest trzymany równiej; ciasto kula się mniej tłusto.",
    "cookingEffects.summary": "Stabilna w temperaturze wrzenia.",
    "finishedBaitEffects.summary": "Równiejsze uwalnianie oleju i nieco miększa struktura.",
    "limitations[0]": "Liczy się jako tłuszcz (około 95 procent).",
    "limitations[1]": "W chudych przynętach słabe działanie.",
    "comparisons[0].summary": "GMS to czystszy monoglicerydowy emulgator; mieszane {{ingredient:mono_diglycerides_emulsifier}} są na gram nieco słabsze."
}

PLAIN["mono_diglycerides_emulsifier"] = {
    "whatIsIt": "Popularny emulgator spożywczy (E471) z tłuszczów.",
    "whyUseIt": "• Równo rozprowadza tłuszcz w masie\n• Utrzymuje miękkość przynęt skrobiowych\n• Stosuj 0,2–1 % suchej mieszanki",
    "inTheDough": "Trzyma tłuszcz równomiernie.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Równiejsze uwalnianie oleju.",
    "watchOut": "• Liczy się jako tłuszcz\n• W chudych przynętach mało sensu",
    "comparedWith[0].text": "GMS to czystsza, nieco mocniejsza postać."
}

TECHNICAL["polysorbate_20_emulsifier"] = {
    "identity.shortDefinition": "Polisorbat 20 (E432): rozpuszczalny w wodzie płynny emulgator, który rozprasza koncentraty aromatów w wodzie.",
    "primaryFunctions[0]": "Rozprasza oleiste aromaty i olejki eteryczne w płynach na bazie wody i zalewach.",
    "primaryFunctions[1]": "Pomaga aromatowi wychodzić z przynęty chmurą do wody.",
    "mechanisms[0].summary": "Duża hydrofilowa główka i krótki ogonek laurynowy czynią z niego silnie hydrofilowy emulgator, który otula małe kropelki oleju i utrzymuje je w wodzie.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,05 do 0,5 procent suchej mieszanki (0,5 do 5 ml na kg); przed dodaniem wody wymieszaj go z aromatem.",
    "doughEffects.summary": "Nie wpływa na wiązanie; aromat rozprowadza się równomiernie.",
    "cookingEffects.summary": "Stabilna w temperaturze wrzenia.",
    "finishedBaitEffects.summary": "Bardziej mętne, szybsze uwalnianie aromatu do wody.",
    "limitations[0]": "Przedawkowanie daje mydlany smak i pienienie.",
    "limitations[1]": "Aromaty szybciej wyciekają, więc przynęta wcześniej je traci.",
    "comparisons[0].summary": "Polisorbat 80 pasuje do cięższych olejów; {{ingredient:polysorbate_20_emulsifier}} do lekkich olejków aromatycznych i eterycznych."
}

PLAIN["polysorbate_20_emulsifier"] = {
    "whatIsIt": "Płynny emulgator, dzięki któremu oleiste aromaty mieszają się z wodą.",
    "whyUseIt": "• Rozpuszcza olejki aromatyczne w wodzie i zalewach\n• Aromat wychodzi z przynęty chmurą\n• Stosuj 0,5–5 ml na kg suchej mieszanki",
    "inTheDough": "Nie wpływa na ciasto; aromat równo się rozprowadza.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Aromat szybciej wychodzi z przynęty chmurą.",
    "watchOut": "• Za dużo smakuje mydlanie\n• Aromat szybciej się kończy",
    "comparedWith[0].text": "Polisorbat 80 pasuje do cięższych olejów, 20 do lekkich olejków aromatycznych."
}

TECHNICAL["polysorbate_80_emulsifier"] = {
    "identity.shortDefinition": "Polisorbat 80 (E433): rozpuszczalny w wodzie płynny emulgator, który rozprasza tłuszcze i aromaty w wodzie.",
    "primaryFunctions[0]": "Rozprasza oleje rybne i aromaty w glugach i płynach na bazie wody.",
    "primaryFunctions[1]": "Zamienia film olejowy w delikatną chmurę wokół przynęty.",
    "mechanisms[0].summary": "Ogonek z kwasu oleinowego kotwiczy się w kropelkach oleju, a główka polioksyetylenowa utrzymuje je w wodzie, dając trwałą emulsję olej w wodzie.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,05 do 0,5 procent suchej mieszanki (0,5 do 5 ml na kg); wmieszaj go w olej, zanim olej zetknie się z wodą.",
    "doughEffects.summary": "Nie wpływa na wiązanie; oleje równo się rozprowadzają.",
    "cookingEffects.summary": "Stabilna w temperaturze wrzenia.",
    "finishedBaitEffects.summary": "Oleje uwalniają się jako mleczna chmura zamiast filmu na powierzchni.",
    "limitations[0]": "Przedawkowanie daje mydlany smak.",
    "limitations[1]": "Przyspiesza utratę oleju z przynęty.",
    "comparisons[0].summary": "Płynna lecytyna to naturalny, łagodniejszy emulgator; {{ingredient:polysorbate_80_emulsifier}} znacznie mocniej rozprasza olej w wodzie."
}

PLAIN["polysorbate_80_emulsifier"] = {
    "whatIsIt": "Płynny emulgator, który miesza oleje z wodą.",
    "whyUseIt": "• Miesza oleje rybne z glugami na bazie wody\n• Olej wychodzi chmurą zamiast wypływać\n• Stosuj 0,5–5 ml na kg suchej mieszanki",
    "inTheDough": "Nie wpływa na ciasto.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Olej opuszcza przynętę jako mleczna chmura.",
    "watchOut": "• Za dużo smakuje mydlanie\n• Olej szybciej opuszcza przynętę",
    "comparedWith[0].text": "Lecytyna jest łagodniejsza; polisorbat 80 znacznie mocniej miesza olej z wodą."
}

TECHNICAL["betaine_hcl"] = {
    "identity.shortDefinition": "Chlorowodorek betainy: kwaśna postać soli betainy.",
    "primaryFunctions[0]": "Pobudza żerowanie jak betaina.",
    "primaryFunctions[1]": "Lekko obniża pH przynęty.",
    "mechanisms[0].summary": "Betaina (trimetyloglicyna) jest bardzo dobrze rozpuszczalna i jest dobrze udokumentowanym stymulatorem żerowania wielu ryb; szybko wycieka z przynęty i działa także w zimnej wodzie.",
    "mechanisms[1].summary": "Po rozpuszczeniu uwalnia kwas solny, więc zakwasza przynętę, co może wspomóc konserwanty słabych kwasów.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki.",
    "doughEffects.summary": "Łatwo się rozpuszcza; mocno kwaśne ciasto ścina się nieco słabiej.",
    "cookingEffects.summary": "Znosi gotowanie.",
    "finishedBaitEffects.summary": "Szybkie wyciekanie smaku z ostrzejszą nutą niż przy zwykłej betainie.",
    "limitations[0]": "Kwaśny: w dużych dawkach może osłabić wiązanie jaj.",
    "limitations[1]": "Higroskopijny; przechowuj szczelnie.",
    "comparisons[0].summary": "Zwykła betaina jest obojętna; {{ingredient:betaine_hcl}} wnosi też kwas i daje na gram nieco mniej betainy."
}

PLAIN["betaine_hcl"] = {
    "whatIsIt": "Kwaśna postać betainy.",
    "whyUseIt": "• Stymulator żerowania\n• Lekko zakwasza przynętę\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się; bardzo kwaśne ciasto ścina się nieco miękcej.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Szybko wyciekający smak z ostrzejszą nutą.",
    "watchOut": "• Za dużo zmiękcza przynęty wiązane jajami\n• Przechowuj szczelnie",
    "comparedWith[0].text": "Zwykła betaina nie jest kwaśna i jest na gram nieco mocniejsza."
}

TECHNICAL["beta_stim"] = {
    "identity.shortDefinition": "Beta stim: markowa mieszanka stymulatorów smaku na bazie betainy; dokładny skład zależy od produktu.",
    "primaryFunctions[0]": "Pobudza żerowanie betainą i towarzyszącymi stymulatorami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego smaku, także w zimnej wodzie.",
    "mechanisms[0].summary": "Betaina (trimetyloglicyna) jest bardzo dobrze rozpuszczalna i jest dobrze udokumentowanym stymulatorem żerowania wielu ryb; szybko wycieka z przynęty i działa także w zimnej wodzie.",
    "practicalUses.summary": "0,5 do 2 procent suchej mieszanki, dozowane wagowo.",
    "doughEffects.summary": "Rozpuszcza się; może lekko zmiękczyć ciasto.",
    "cookingEffects.summary": "Znosi gotowanie.",
    "finishedBaitEffects.summary": "Szybkie wyciekanie smaku.",
    "limitations[0]": "Skład ustala producent i może go zmienić.",
    "limitations[1]": "Higroskopijny; przechowuj szczelnie.",
    "comparisons[0].summary": "Zwykła betaina to jeden znany składnik czynny; {{ingredient:beta_stim}} to mieszanka, której pozostałe składniki ustala producent."
}

PLAIN["beta_stim"] = {
    "whatIsIt": "Markowa mieszanka stymulatorów żerowania na bazie betainy.",
    "whyUseIt": "• Stymulator żerowania na bazie betainy\n• Szybko wycieka, także zimą\n• Stosuj 0,5–2 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się; ciasto może trochę zmięknąć.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Smak szybko wycieka.",
    "watchOut": "• Receptura należy do producenta\n• Przechowuj szczelnie",
    "comparedWith[0].text": "Zwykła betaina to znany pojedynczy składnik."
}

TECHNICAL["dmpt"] = {
    "identity.shortDefinition": "DMPT (dimetylopropiotetyna): związek siarki z glonów morskich, sprzedawany jako bardzo dobrze rozpuszczalny proszek stymulujący żerowanie.",
    "primaryFunctions[0]": "Już w małych dawkach działa jako silny stymulator żerowania.",
    "primaryFunctions[1]": "Dodaje morskiej, siarkowej nuty.",
    "mechanisms[0].summary": "Podobnie jak betaina to metylowany, bardzo dobrze rozpuszczalny związek; badania w akwakulturze wskazują na silniejsze reakcje żerowe kilku gatunków ryb, ale dowody dla karpia w przynętach pochodzą głównie z praktyki.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Znosi gotowanie.",
    "finishedBaitEffects.summary": "Szybko wyciekający sygnał smakowy o morskim zapachu.",
    "limitations[0]": "Dowody dla karpia pochodzą głównie z praktyki; do zapewnień podchodź ostrożnie.",
    "limitations[1]": "Przedawkowany mocno pachnie.",
    "comparisons[0].summary": "Betaina to dobrze zbadany klasyk; {{ingredient:dmpt}} dozuje się niżej i mocniej pachnie."
}

PLAIN["dmpt"] = {
    "whatIsIt": "Siarkowy stymulator żerowania z glonów morskich.",
    "whyUseIt": "• Silny stymulator żerowania w małych dawkach\n• Dodaje morskiej nuty\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Szybko wyciekający morski smak.",
    "watchOut": "• Dowody dla karpia to głównie doświadczenie wędkarzy\n• Przedawkowany mocno pachnie",
    "comparedWith[0].text": "Betaina to lepiej zbadany wybór."
}

TECHNICAL["liquid_bait_preservative"] = {
    "identity.shortDefinition": "Gotowa płynna mieszanka konserwująca do przynęt o długiej trwałości, zwykle glikole-humektanty z sorbinianem i kwasem; dokładny skład zależy od produktu.",
    "primaryFunctions[0]": "Daje humektant, inhibitor pleśni i zakwaszacz w jednym odmierzonym płynie.",
    "primaryFunctions[1]": "Ułatwia robienie przynęt o długiej trwałości.",
    "mechanisms[0].summary": "Łączy kilka barier: glikole obniżają aktywność wody, a kwas obniża pH i w ten sposób aktywuje zawarty w niej konserwant słabego kwasu.",
    "practicalUses.summary": "Liczona razem ze składnikami mokrymi, 0,5 do 2 procent suchej mieszanki (5 do 20 ml na kg) lub według etykiety; nie dodawaj innego konserwantu bez sprawdzenia etykiety.",
    "doughEffects.summary": "Przez zawartość glikolu lekko zmiękcza ciasto.",
    "cookingEffects.summary": "Znosi gotowanie.",
    "finishedBaitEffects.summary": "Przy właściwej dawce i przechowywaniu szczelnie zamknięte przynęty wytrzymują miesiącami.",
    "limitations[0]": "Skład różni się między produktami; decyduje dawka z etykiety.",
    "limitations[1]": "Nie nadrobi niedogotowanych ani wilgotno przechowywanych przynęt.",
    "comparisons[0].summary": "Sorbinian potasu to jeden składnik czynny; {{ingredient:liquid_bait_preservative}} łączy kilka barier, ale jej skład ustala producent."
}

PLAIN["liquid_bait_preservative"] = {
    "whatIsIt": "Gotowy płynny konserwant do przynęt o długiej trwałości.",
    "whyUseIt": "• Konserwacja w jednym\n• Łatwy do dozowania\n• Stosuj 5–20 ml na kg suchej mieszanki",
    "inTheDough": "Nieco zmiękcza ciasto.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Szczelnie zamknięte przynęty wytrzymują miesiącami.",
    "watchOut": "• Kieruj się etykietą: produkty się różnią\n• I tak przechowuj przynęty sucho i szczelnie",
    "comparedWith[0].text": "Sorbinian potasu to jeden składnik; ten płyn łączy kilka."
}

TECHNICAL["hookbait_preservative_liquids"] = {
    "identity.shortDefinition": "Płyn konserwujący do przynęt haczykowych przechowywanych w słoiku, zwykle na bazie glikolu z inhibitorem pleśni; skład zależy od produktu.",
    "primaryFunctions[0]": "Utrzymuje przynęty haczykowe w słoiku miękkie i wolne od pleśni.",
    "primaryFunctions[1]": "Może służyć jako zalewa, która niesie też aromat.",
    "mechanisms[0].summary": "Przynęty w nim moczone lub przechowywane chłoną glikol, który obniża aktywność wody, a zawarty w nim kwas i konserwant hamują pleśnie i drożdże.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,5 do 3 procent suchej mieszanki (5 do 30 ml na kg) albo do zalania gotowych przynęt haczykowych w słoiku.",
    "doughEffects.summary": "Lekko zmiękcza masę.",
    "cookingEffects.summary": "Znosi gotowanie.",
    "finishedBaitEffects.summary": "Przynęty haczykowe w słoiku długo pozostają miękkie i bez pleśni.",
    "limitations[0]": "Skład różni się między produktami; kieruj się etykietą.",
    "limitations[1]": "Przynęty długo w nim trzymane miękną i robią się słodsze w smaku.",
    "comparisons[0].summary": "{{ingredient:liquid_bait_preservative}} jest przeznaczony do całych partii kulek; {{ingredient:hookbait_preservative_liquids}} do kilku przynęt haczykowych w słoiku."
}

PLAIN["hookbait_preservative_liquids"] = {
    "whatIsIt": "Płyn konserwujący do przynęt haczykowych w słoiku.",
    "whyUseIt": "• Utrzymuje przynęty w słoiku miękkie i bez pleśni\n• Służy też jako zalewa\n• Stosuj 5–30 ml na kg suchej mieszanki",
    "inTheDough": "Nieco zmiękcza masę.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Przynęty haczykowe długo wytrzymują w słoiku.",
    "watchOut": "• Produkty się różnią: kieruj się etykietą\n• Długie przechowywanie zmiękcza przynęty",
    "comparedWith[0].text": "Płynny konserwant do przynęt jest do całych partii; ten do kilku przynęt haczykowych."
}

TECHNICAL["taurine"] = {
    "identity.shortDefinition": "Tauryna: zawierający siarkę kwas aminosulfonowy, który wiele ryb silnie wyczuwa; wolny, rozpuszczalny proszek.",
    "primaryFunctions[0]": "Dodaje bodźca smakowego, który ryby wyczuwają już w małych ilościach.",
    "primaryFunctions[1]": "Pasuje do przynęt rybnych i z owoców morza.",
    "mechanisms[0].summary": "Tauryny jest dużo w mięsie ryb i owoców morza; rozpuszcza się, wycieka i daje morski sygnał smakowy.",
    "practicalUses.summary": "0,1 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Bardzo odporna na ciepło.",
    "finishedBaitEffects.summary": "Równomierne wyciekanie morskiego sygnału smakowego.",
    "limitations[0]": "Reakcje różnią się między gatunkami; dowody dla karpia są niejednoznaczne.",
    "limitations[1]": "Nie dodaje wartości białkowej.",
    "comparisons[0].summary": "Betaina to szerszy, słodszy bodziec; {{ingredient:taurine}} daje morską nutę."
}

PLAIN["taurine"] = {
    "whatIsIt": "Siarkowy związek aminowy występujący w rybach i owocach morza.",
    "whyUseIt": "• Morski sygnał smakowy\n• Pasuje do przynęt rybnych i z owoców morza\n• Stosuj 0,1–1 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Bardzo stabilna podczas gotowania.",
    "finishedBait": "Równomierne morskie wyciekanie smaku.",
    "watchOut": "• Dowody dla karpia są niejednoznaczne\n• Nie liczy się jako białko",
    "comparedWith[0].text": "Betaina jest słodsza i działa szerzej."
}

TECHNICAL["disodium_inosinate_e631"] = {
    "identity.shortDefinition": "Inozynian disodowy (E631): sól sodowa monofosforanu inozyny, wzmacniacz smaku umami.",
    "primaryFunctions[0]": "Wzmacnia wytrawny smak (umami) razem z wolnymi aminokwasami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego, wytrawnego sygnału.",
    "mechanisms[0].summary": "Nukleotydy, takie jak IMP i GMP, dają smak umami i silnie wzmacniają smak glutaminianu i innych wolnych aminokwasów; kilka gatunków ryb reaguje na IMP jak na stymulator żerowania.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki, razem z aminokwasami lub wytrawną bazą.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia stabilny przez czas gotowania.",
    "finishedBaitEffects.summary": "Wytrawny smak, który szybko wycieka.",
    "limitations[0]": "Działa najlepiej z glutaminianem lub aminokwasami; sam słabo.",
    "limitations[1]": "Drogi; wystarczą małe dawki.",
    "comparisons[0].summary": "Guanylan jest na gram mocniejszy; oba sprzedaje się zwykle razem jako {{ingredient:nucleotides}}."
}

PLAIN["disodium_inosinate_e631"] = {
    "whatIsIt": "Wzmacniacz umami (E631).",
    "whyUseIt": "• Wzmacnia wytrawny smak\n• Działa z aminokwasami\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak, który szybko wycieka.",
    "watchOut": "• Potrzebuje aminokwasów lub MSG, by zadziałać\n• Wystarczy niewiele",
    "comparedWith[0].text": "Guanylan jest mocniejszy; często stosuje się je razem."
}

TECHNICAL["disodium_guanylate_e627"] = {
    "identity.shortDefinition": "Guanylan disodowy (E627): sól sodowa monofosforanu guanozyny, silny wzmacniacz smaku umami.",
    "primaryFunctions[0]": "Wzmacnia wytrawny smak (umami) razem z wolnymi aminokwasami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego, wytrawnego sygnału.",
    "mechanisms[0].summary": "Nukleotydy, takie jak IMP i GMP, dają smak umami i silnie wzmacniają smak glutaminianu i innych wolnych aminokwasów; kilka gatunków ryb reaguje na IMP jak na stymulator żerowania.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki, razem z aminokwasami lub wytrawną bazą.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia stabilny przez czas gotowania.",
    "finishedBaitEffects.summary": "Wytrawny smak, który szybko wycieka.",
    "limitations[0]": "Działa najlepiej z glutaminianem lub aminokwasami; sam słabo.",
    "limitations[1]": "Drogi; wystarczą małe dawki.",
    "comparisons[0].summary": "Inozynian to łagodniejszy, typowy dla ryb nukleotyd; {{ingredient:disodium_guanylate_e627}} jest mocniejszy."
}

PLAIN["disodium_guanylate_e627"] = {
    "whatIsIt": "Silny wzmacniacz umami (E627).",
    "whyUseIt": "• Wzmacnia wytrawny smak\n• Działa z aminokwasami\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak, który szybko wycieka.",
    "watchOut": "• Potrzebuje aminokwasów lub MSG, by zadziałać\n• Wystarczy niewiele",
    "comparedWith[0].text": "Inozynian jest łagodniejszy i typowy dla ryb."
}

TECHNICAL["inosine_monophosphate_imp"] = {
    "identity.shortDefinition": "Monofosforan inozyny (IMP): nukleotyd umami, który powstaje w mięsie ryb po śmierci.",
    "primaryFunctions[0]": "Wzmacnia wytrawny smak (umami) razem z wolnymi aminokwasami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego, wytrawnego sygnału.",
    "mechanisms[0].summary": "Nukleotydy, takie jak IMP i GMP, dają smak umami i silnie wzmacniają smak glutaminianu i innych wolnych aminokwasów; kilka gatunków ryb reaguje na IMP jak na stymulator żerowania.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki, razem z aminokwasami lub wytrawną bazą.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia stabilny przez czas gotowania.",
    "finishedBaitEffects.summary": "Wytrawny smak, który szybko wycieka.",
    "limitations[0]": "Działa najlepiej z glutaminianem lub aminokwasami; sam słabo.",
    "limitations[1]": "Drogi; wystarczą małe dawki.",
    "comparisons[0].summary": "GMP jest na gram mocniejszy; {{ingredient:inosine_monophosphate_imp}} występuje naturalnie w rybach."
}

PLAIN["inosine_monophosphate_imp"] = {
    "whatIsIt": "Wytrawny nukleotyd mięsa ryb.",
    "whyUseIt": "• Wzmacnia wytrawny smak\n• Działa z aminokwasami\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak, który szybko wycieka.",
    "watchOut": "• Potrzebuje aminokwasów lub MSG, by zadziałać\n• Wystarczy niewiele",
    "comparedWith[0].text": "GMP jest mocniejszy; IMP to ten z ryb."
}

TECHNICAL["guanosine_monophosphate_gmp"] = {
    "identity.shortDefinition": "Monofosforan guanozyny (GMP): silny nukleotyd umami, typowy dla grzybów i drożdży.",
    "primaryFunctions[0]": "Wzmacnia wytrawny smak (umami) razem z wolnymi aminokwasami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego, wytrawnego sygnału.",
    "mechanisms[0].summary": "Nukleotydy, takie jak IMP i GMP, dają smak umami i silnie wzmacniają smak glutaminianu i innych wolnych aminokwasów; kilka gatunków ryb reaguje na IMP jak na stymulator żerowania.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki, razem z aminokwasami lub wytrawną bazą.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia stabilny przez czas gotowania.",
    "finishedBaitEffects.summary": "Wytrawny smak, który szybko wycieka.",
    "limitations[0]": "Działa najlepiej z glutaminianem lub aminokwasami; sam słabo.",
    "limitations[1]": "Drogi; wystarczą małe dawki.",
    "comparisons[0].summary": "IMP to nukleotyd typowy dla ryb; {{ingredient:guanosine_monophosphate_gmp}} jest mocniejszy."
}

PLAIN["guanosine_monophosphate_gmp"] = {
    "whatIsIt": "Silny wytrawny nukleotyd.",
    "whyUseIt": "• Wzmacnia wytrawny smak\n• Działa z aminokwasami\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak, który szybko wycieka.",
    "watchOut": "• Potrzebuje aminokwasów lub MSG, by zadziałać\n• Wystarczy niewiele",
    "comparedWith[0].text": "IMP jest łagodniejszy i typowy dla ryb."
}

TECHNICAL["nucleotides"] = {
    "identity.shortDefinition": "Nukleotydy: mieszanka 5'-rybonukleotydów IMP i GMP, wzmacniacz umami.",
    "primaryFunctions[0]": "Wzmacnia wytrawny smak (umami) razem z wolnymi aminokwasami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego, wytrawnego sygnału.",
    "mechanisms[0].summary": "Nukleotydy, takie jak IMP i GMP, dają smak umami i silnie wzmacniają smak glutaminianu i innych wolnych aminokwasów; kilka gatunków ryb reaguje na IMP jak na stymulator żerowania.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki, razem z aminokwasami lub wytrawną bazą.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia stabilny przez czas gotowania.",
    "finishedBaitEffects.summary": "Wytrawny smak, który szybko wycieka.",
    "limitations[0]": "Działa najlepiej z glutaminianem lub aminokwasami; sam słabo.",
    "limitations[1]": "Drogi; wystarczą małe dawki.",
    "comparisons[0].summary": "MSG dostarcza glutaminianu; {{ingredient:nucleotides}} zwielokrotniają jego działanie."
}

PLAIN["nucleotides"] = {
    "whatIsIt": "Mieszanka dwóch wytrawnych nukleotydów.",
    "whyUseIt": "• Wzmacnia wytrawny smak\n• Działa z aminokwasami\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak, który szybko wycieka.",
    "watchOut": "• Potrzebuje aminokwasów lub MSG, by zadziałać\n• Wystarczy niewiele",
    "comparedWith[0].text": "MSG daje wytrawny smak; nukleotydy go wzmacniają."
}

TECHNICAL["yeast_nucleotides"] = {
    "identity.shortDefinition": "Nukleotydy drożdżowe: koncentrat nukleotydów z RNA drożdży.",
    "primaryFunctions[0]": "Wzmacnia wytrawny smak (umami) razem z wolnymi aminokwasami.",
    "primaryFunctions[1]": "Dodaje szybko wyciekającego, wytrawnego sygnału.",
    "mechanisms[0].summary": "Nukleotydy, takie jak IMP i GMP, dają smak umami i silnie wzmacniają smak glutaminianu i innych wolnych aminokwasów; kilka gatunków ryb reaguje na IMP jak na stymulator żerowania.",
    "practicalUses.summary": "0,05 do 0,5 procent suchej mieszanki, razem z aminokwasami lub wytrawną bazą.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "W temperaturze wrzenia stabilny przez czas gotowania.",
    "finishedBaitEffects.summary": "Wytrawny smak, który szybko wycieka.",
    "limitations[0]": "Działa najlepiej z glutaminianem lub aminokwasami; sam słabo.",
    "limitations[1]": "Drogi; wystarczą małe dawki.",
    "comparisons[0].summary": "Ekstrakt drożdżowy RNA wnosi też peptydy i aminokwasy; {{ingredient:yeast_nucleotides}} to skoncentrowana część nukleotydowa."
}

PLAIN["yeast_nucleotides"] = {
    "whatIsIt": "Wytrawne nukleotydy z drożdży.",
    "whyUseIt": "• Wzmacnia wytrawny smak\n• Działa z aminokwasami\n• Stosuj 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak, który szybko wycieka.",
    "watchOut": "• Potrzebuje aminokwasów lub MSG, by zadziałać\n• Wystarczy niewiele",
    "comparedWith[0].text": "Ekstrakt drożdżowy RNA jest mniej skoncentrowany, ale pełniejszy."
}

TECHNICAL["poultry_meal"] = {
    "identity.shortDefinition": "Mączka drobiowa: wytapiana mączka z produktów ubocznych drobiu, około 65 procent białka i 12 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje wytrawnego białka zwierzęcego przy umiarkowanym koszcie.",
    "primaryFunctions[1]": "W przynętach niemorskich zastępuje część mączki rybnej.",
    "mechanisms[0].summary": "Wytapianie gotuje i suszy białko, więc jest nierozpuszczalne i działa jako wytrawne białko objętościowe.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki.",
    "doughEffects.summary": "Chłonie umiarkowanie płyn; jej tłuszcz czyni ciasto lekko tłustym.",
    "cookingEffects.summary": "Niewiele się zmienia; jej białko jest już ugotowane.",
    "finishedBaitEffects.summary": "Wytrawne przynęty o średniej twardości.",
    "limitations[0]": "Jakość zależy od surowca i wytapiania.",
    "limitations[1]": "Jej tłuszcz może zjełczeć; przechowuj w chłodzie i szczelnie.",
    "comparisons[0].summary": "Mączka mięsno-kostna ma mniej białka i znacznie więcej popiołu; {{ingredient:poultry_meal}} to bogatsze białko."
}

PLAIN["poultry_meal"] = {
    "whatIsIt": "Suszona, wytapiana mączka drobiowa.",
    "whyUseIt": "• Wytrawne białko zwierzęce\n• Białko bez ryby\n• Stosuj 2–15 % suchej mieszanki",
    "inTheDough": "Ciasto robi się nieco tłuste.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Wytrawne przynęty o średniej twardości.",
    "watchOut": "• Jakość bywa różna\n• Przechowuj w chłodzie i szczelnie",
    "comparedWith[0].text": "Mączka mięsno-kostna ma mniej białka i więcej kości."
}

TECHNICAL["meat_and_bone_meal"] = {
    "identity.shortDefinition": "Mączka mięsno-kostna: wytapiane mięso i kości, około 50 procent białka i 10 procent tłuszczu, bogata w popiół i wapń.",
    "primaryFunctions[0]": "Dodaje wytrawnego białka i minerałów.",
    "primaryFunctions[1]": "Dodaje ciężaru.",
    "mechanisms[0].summary": "Duża część to minerał kostny, który dodaje wagi i wapnia, ale nie wiąże.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki.",
    "doughEffects.summary": "Ziarnista; wolno chłonie płyn.",
    "cookingEffects.summary": "Podczas gotowania niewiele się zmieniają.",
    "finishedBaitEffects.summary": "Zbite, wytrawne przynęty.",
    "limitations[0]": "Dużo popiołu obniża ilość strawnego białka.",
    "limitations[1]": "W niektórych krajach jej stosowanie i obrót są ograniczone; sprawdź miejscowe przepisy.",
    "comparisons[0].summary": "Mączka drobiowa ma więcej białka i mniej popiołu; {{ingredient:meat_and_bone_meal}} wnosi więcej minerałów."
}

PLAIN["meat_and_bone_meal"] = {
    "whatIsIt": "Wytapiana mączka mięsno-kostna.",
    "whyUseIt": "• Wytrawne białko z minerałami\n• Dodaje wagi\n• Stosuj 2–15 % suchej mieszanki",
    "inTheDough": "Jest ziarnista w dotyku.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Zbite, wytrawne przynęty.",
    "watchOut": "• Dużo kości, mniej prawdziwego białka\n• W niektórych krajach ograniczona",
    "comparedWith[0].text": "Mączka drobiowa ma więcej białka i mniej kości."
}

TECHNICAL["enzyme_treated_liver"] = {
    "identity.shortDefinition": "Wątroba po obróbce enzymatycznej: wątroba w proszku potraktowana proteazami; około 65 procent białka i 10 procent tłuszczu, lepiej rozpuszczalna niż zwykła wątroba.",
    "primaryFunctions[0]": "Dodaje wytrawnego przywabiania wątrobowego z szybszym uwalnianiem niż zwykła wątroba.",
    "primaryFunctions[1]": "Podnosi zawartość białka.",
    "mechanisms[0].summary": "Częściowa obróbka proteazami uwalnia peptydy i aminokwasy, więc rozpuszcza się jej więcej niż zwykłej wątroby, a część nadal się ścina.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Częściowo się rozpuszcza; ciasto robi się nieco lepkie.",
    "cookingEffects.summary": "Część się ścina; trochę przechodzi do wody.",
    "finishedBaitEffects.summary": "Wytrawne przynęty, z których wycieka szybciej niż przy zwykłej wątrobie.",
    "limitations[0]": "Tłuszcz się utlenia: przechowuj w chłodzie i szczelnie.",
    "limitations[1]": "Siła obróbki różni się między produktami.",
    "comparisons[0].summary": "Zwykła wątroba w proszku uwalnia składniki powoli; {{ingredient:enzyme_treated_liver}} plasuje się między nią a pełnym hydrolizatem."
}

PLAIN["enzyme_treated_liver"] = {
    "whatIsIt": "Wątroba w proszku częściowo rozłożona enzymami.",
    "whyUseIt": "• Wytrawne przywabianie wątrobowe\n• Wycieka szybciej niż zwykła wątroba\n• Stosuj 2–10 % suchej mieszanki",
    "inTheDough": "Nieco lepkie.",
    "duringCooking": "Częściowo się ścina, częściowo wypłukuje.",
    "finishedBait": "Wytrawne przynęty o szybszym wyciekaniu.",
    "watchOut": "• Przechowuj w chłodzie i szczelnie\n• Produkty się różnią",
    "comparedWith[0].text": "Zwykła wątroba w proszku wycieka wolniej."
}

TECHNICAL["shell_powder"] = {
    "identity.shortDefinition": "Proszek z muszli: mielone muszle morskie, głównie węglan wapnia; ciężki i ziarnisty.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe toną i leżą na dnie.",
    "primaryFunctions[1]": "Równoważy wyporność składników pop-up.",
    "mechanisms[0].summary": "Mielone muszle to ciężki węglan wapnia, który dodaje wagi i ziarnistej struktury.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Dodaje wagi i lekko wysusza ciasto; nie wiąże.",
    "cookingEffects.summary": "Gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Cięższe przynęty haczykowe, które szybciej toną i pewnie leżą na dnie.",
    "limitations[0]": "Zobojętnia kwasy, co osłabia kwaśne konserwanty.",
    "limitations[1]": "Brak wartości odżywczej; tylko do przynęt haczykowych i w małych dawkach.",
    "comparisons[0].summary": "Drobny węglan wapnia jest gładki; {{ingredient:shell_powder}} jest ziarnisty."
}

PLAIN["shell_powder"] = {
    "whatIsIt": "Mielone muszle morskie.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe toną\n• Równoważy przynęty pop-up\n• Stosuj 1–10 % suchej mieszanki",
    "inTheDough": "Czyni ciasto cięższym i nieco suchszym.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Cięższe przynęty, które toną i zostają na miejscu.",
    "watchOut": "• Ziarnista struktura\n• Brak wartości odżywczej",
    "comparedWith[0].text": "Drobny węglan wapnia jest gładszy."
}

TECHNICAL["fine_calcium_carbonate"] = {
    "identity.shortDefinition": "Drobny węglan wapnia: mikronizowany węglan wapnia; ciężki, biały wypełniacz mineralny.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe toną i leżą na dnie.",
    "primaryFunctions[1]": "Równoważy wyporność składników pop-up.",
    "mechanisms[0].summary": "Mikronizowany węglan wapnia jest ciężki i przy pH przynęty nierozpuszczalny; w kwaśnej przynęcie zobojętnia kwas.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Dodaje wagi i lekko wysusza ciasto; nie wiąże.",
    "cookingEffects.summary": "Gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Cięższe przynęty haczykowe, które szybciej toną i pewnie leżą na dnie.",
    "limitations[0]": "Zobojętnia kwasy, co osłabia kwaśne konserwanty.",
    "limitations[1]": "Brak wartości odżywczej; tylko do przynęt haczykowych i w małych dawkach.",
    "comparisons[0].summary": "Proszek z muszli jest grubszy; {{ingredient:fine_calcium_carbonate}} jest gładki i rozjaśnia masę."
}

PLAIN["fine_calcium_carbonate"] = {
    "whatIsIt": "Drobny, biały proszek mineralny.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe toną\n• Równoważy przynęty pop-up\n• Stosuj 1–10 % suchej mieszanki",
    "inTheDough": "Czyni ciasto cięższym i nieco suchszym.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Cięższe przynęty, które toną i zostają na miejscu.",
    "watchOut": "• Znosi działanie kwaśnych konserwantów\n• Brak wartości odżywczej",
    "comparedWith[0].text": "Proszek z muszli jest ziarnisty."
}

TECHNICAL["glow_pigment"] = {
    "identity.shortDefinition": "Pigment świecący: pigment fotoluminescencyjny, który świeci po naświetleniu.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe poświatują w słabym świetle.",
    "primaryFunctions[1]": "Wyróżnia przynęty haczykowe spośród zanęty.",
    "mechanisms[0].summary": "Magazynuje energię światła i powoli uwalnia ją jako poświatę; jest ciężki (około 1,3 g/ml).",
    "practicalUses.summary": "0,5 do 3 procent suchej mieszanki.",
    "doughEffects.summary": "Dla równego rozłożenia wymieszaj z proszkami; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Zwykłe gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Przynęty haczykowe z poświatą w słabym świetle.",
    "limitations[0]": "Ciężki: zmniejsza wyporność pop-upów.",
    "limitations[1]": "Tylko dla oka: bez wartości odżywczej i bez smaku.",
    "comparisons[0].summary": "Proszek UV odbija padające na niego światło; {{ingredient:glow_pigment}} świeci dalej, gdy światła już nie ma."
}

PLAIN["glow_pigment"] = {
    "whatIsIt": "Pigment świecący w ciemności.",
    "whyUseIt": "• Poświata w słabym świetle\n• Przynęty haczykowe się wyróżniają\n• Stosuj 0,5–3 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Przynęty haczykowe z poświatą w słabym świetle.",
    "watchOut": "• Ciężki: osłabia wyporność pop-upów\n• Tylko wygląd: brak wartości odżywczej",
    "comparedWith[0].text": "Proszek UV tylko odbija światło."
}

TECHNICAL["tapioca_flour"] = {
    "identity.shortDefinition": "Mąka z tapioki: mąka z manioku będąca niemal czystą skrobią, o lekkim, elastycznym ścięciu.",
    "primaryFunctions[0]": "Po ugotowaniu wiąże lekkim, elastycznym ścięciem.",
    "primaryFunctions[1]": "Niesie mieszankę jako neutralna, bezglutenowa baza.",
    "mechanisms[0].summary": "Skrobia z manioku kleikuje w dość niskiej temperaturze i tworzy przejrzysty, rozciągliwy żel.",
    "practicalUses.summary": "3 do 50 procent suchej mieszanki jako nośnik.",
    "doughEffects.summary": "Gładko się kula; surowe ciasto jest lekko śliskie.",
    "cookingEffects.summary": "Podczas gotowania ścina się elastycznie i lekko przejrzyście.",
    "finishedBaitEffects.summary": "Sprężyste, umiarkowanie twarde przynęty.",
    "limitations[0]": "Bez białka: tylko nośnik.",
    "limitations[1]": "Duże udziały dają gumowate, ciągnące się przynęty.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} to oczyszczona skrobia, stosowana w mniejszej dawce jako spoiwo; mąka służy jako masa."
}

PLAIN["tapioca_flour"] = {
    "whatIsIt": "Mąka z manioku, niemal czysta skrobia.",
    "whyUseIt": "• Lekkie, sprężyste ścięcie po ugotowaniu\n• Neutralna, bezglutenowa masa",
    "inTheDough": "Gładko się kula; jest nieco śliska.",
    "duringCooking": "Podczas gotowania ścina się sprężyście.",
    "finishedBait": "Sprężyste, dość twarde przynęty.",
    "watchOut": "• Bez białka\n• Za dużo daje ciągnące się przynęty",
    "comparedWith[0].text": "Skrobia z tapioki to oczyszczone spoiwo; mąka to masa."
}

TECHNICAL["wheat_germ_meal"] = {
    "identity.shortDefinition": "Mielone zarodki pszenne; około 26 procent białka i 9 procent tłuszczu, bogate w witaminę E.",
    "primaryFunctions[0]": "Dodają białka, witaminy E i słodkiego, orzechowego smaku.",
    "primaryFunctions[1]": "Wzbogacają mixy zbożowe i ptasie.",
    "mechanisms[0].summary": "Zarodek zawiera dobrze zbilansowane białko, wielonienasycony olej i witaminę E; olej i enzymy sprawiają, że szybko jełczeje.",
    "practicalUses.summary": "3 do 15 procent suchej mieszanki.",
    "doughEffects.summary": "Chłoną umiarkowanie płyn; ciasto jest lekko oleiste.",
    "cookingEffects.summary": "Z jajem twardnieją umiarkowanie.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty o słodkim, orzechowym wyciekaniu.",
    "limitations[0]": "Jełczeją w ciągu tygodni: przechowuj w chłodzie i zużywaj świeże.",
    "limitations[1]": "Słabo wiążą.",
    "comparisons[0].summary": "{{ingredient:wheat_bran}} to głównie włókno; zarodek to pożywna, oleista część ziarna."
}

PLAIN["wheat_germ_meal"] = {
    "whatIsIt": "Mielone zarodki pszenne: białko, olej i witamina E.",
    "whyUseIt": "• Białko, witamina E i orzechowy smak\n• Wzbogacają przynęty zbożowe i ptasie",
    "inTheDough": "Chłoną trochę płynu; ciasto jest nieco oleiste.",
    "duringCooking": "Z jajem twardnieją umiarkowanie.",
    "finishedBait": "Dość twarde przynęty o słodkim, orzechowym wyciekaniu.",
    "watchOut": "• Jełczeją w ciągu tygodni: przechowuj w chłodzie\n• Słabo wiążą",
    "comparedWith[0].text": "Otręby to głównie włókno; zarodek to pożywna część."
}

TECHNICAL["insect_birdfood"] = {
    "identity.shortDefinition": "Pokarm dla ptaków owadożernych oparty na suszonych owadach zamiast sucharów; około 25 procent białka i 12 procent tłuszczu, wytrawny. Skład różni się między produktami.",
    "primaryFunctions[0]": "Dodaje wytrawnego białka owadziego i tłuszczu.",
    "primaryFunctions[1]": "Daje naturalny sygnał pokarmowy, inny niż słodkie pokarmy sucharowe.",
    "mechanisms[0].summary": "Suszone owady, takie jak mącznik czy larwy much, na bazie sucharów lub nasion; białko i tłuszcz owadów z chityną z pancerzyków.",
    "practicalUses.summary": "5 do 25 procent suchej mieszanki w przynętach ptasich i wytrawnych.",
    "doughEffects.summary": "Chłonie płyn; ciasto jest lekko grube i słabo wiąże.",
    "cookingEffects.summary": "Twardnieje z jajem; wytrawny zapach się niesie.",
    "finishedBaitEffects.summary": "Średnio twarde przynęty o wytrawnym wyciekaniu.",
    "limitations[0]": "Produkty bardzo się różnią; decyduje etykieta.",
    "limitations[1]": "Tłuszcz owadów się starzeje: przechowuj szczelnie.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} to słodki suchar; pokarm owadzi jest wytrawny i bogatszy w białko."
}

PLAIN["insect_birdfood"] = {
    "whatIsIt": "Pokarm dla ptaków z suszonymi owadami, około 25 procent białka.",
    "whyUseIt": "• Wytrawne białko owadzie i tłuszcz\n• Naturalny sygnał pokarmowy",
    "inTheDough": "Chłonie płyn; ciasto jest nieco grube.",
    "duringCooking": "Tężeje z jajkiem.",
    "finishedBait": "Średnio twarde przynęty o wytrawnym wyciekaniu.",
    "watchOut": "• Produkty się różnią: czytaj etykietę\n• Przechowuj szczelnie",
    "comparedWith[0].text": "Biszkopt jajeczny jest słodki; ten jest wytrawny i bogatszy w białko."
}

TECHNICAL["citric_acid"] = {
    "identity.shortDefinition": "Kwas cytrynowy (E330): krystaliczny kwas owocowy, który łatwo się rozpuszcza i ma ostro kwaśny smak.",
    "primaryFunctions[0]": "Obniża pH przynęty, by konserwanty słabych kwasów lepiej działały.",
    "primaryFunctions[1]": "Wyostrza aromaty owocowe.",
    "mechanisms[0].summary": "Jako kwas trójprotonowy (wartości pKa około 3,1, 4,8 i 6,4) obniża pH fazy płynnej, co przesuwa sorbinian i benzoesan do ich czynnej, niezdysocjowanej postaci.",
    "mechanisms[1].summary": "Wiąże jony metali, takich jak żelazo i miedź, które przyspieszają jełczenie tłuszczu.",
    "practicalUses.summary": "0,1 do 0,5 procent suchej mieszanki, rozpuszczone w płynach; częsty w przynętach owocowych i systemach długiej trwałości.",
    "doughEffects.summary": "Rozpuszcza się całkowicie; mocno kwaśne ciasto może być nieco miększe, bo białka jaja przy niskim pH słabiej wiążą.",
    "cookingEffects.summary": "Odporny na ciepło; znosi gotowanie.",
    "finishedBaitEffects.summary": "Świeższy, ostrzejszy smak przynęt owocowych i skuteczniejsze konserwanty.",
    "limitations[0]": "Za dużo czyni przynętę ostrą w smaku i kwaśną.",
    "limitations[1]": "Niskie pH osłabia ścięcie przynęt wiązanych jajami.",
    "comparisons[0].summary": "Kwas askorbinowy jest słabszym kwasem i głównie przeciwutleniaczem; {{ingredient:citric_acid}} to lepszy wybór do obniżenia pH."
}

PLAIN["citric_acid"] = {
    "whatIsIt": "Kwaśny składnik cytryn, w proszku.",
    "whyUseIt": "• Konserwanty lepiej działają\n• Wyostrza aromaty owocowe\n• Stosuj 0,1–0,5 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się całkowicie. Bardzo kwaśne ciasto może być nieco miększe.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Przynęty owocowe smakują świeżej.",
    "watchOut": "• Za dużo smakuje ostro\n• Bardzo kwaśne przynęty ścinają się nieco słabiej",
    "comparedWith[0].text": "Witamina C jest słabszym kwasem i głównie chroni tłuszcze; by zakwasić przynętę, użyj kwasu cytrynowego."
}

TECHNICAL["rosemary_extract"] = {
    "identity.shortDefinition": "Ekstrakt z rozmarynu: koncentrat przeciwutleniacza z kwasu karnozowego i karnozolu w płynnym nośniku olejowym.",
    "primaryFunctions[0]": "Chroni oleje i tłuste mączki przed jełczeniem.",
    "primaryFunctions[1]": "Uzupełnia tokoferole w przynętach bogatych w olej.",
    "mechanisms[0].summary": "Jego fenolowe diterpeny wychwytują wolne rodniki napędzające utlenianie tłuszczu i wiążą jony metali.",
    "practicalUses.summary": "Liczony razem ze składnikami mokrymi, 0,05 do 0,3 procent suchej mieszanki (0,5 do 3 ml na kg), wmieszany w olej.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Odporny na ciepło; przydatny w przynętach gotowanych lub pieczonych.",
    "finishedBaitEffects.summary": "Oleje dłużej pozostają świeże; w dużych dawkach lekka nuta ziołowa.",
    "limitations[0]": "Przedawkowanie dodaje ziołowego, gorzkiego smaku.",
    "limitations[1]": "Siła zależy od zawartości kwasu karnozowego w produkcie.",
    "comparisons[0].summary": "Tokoferole to wybór o neutralnym smaku; {{ingredient:rosemary_extract}} jest bardzo odporny na ciepło, ale może dodać ziołowej nuty."
}

PLAIN["rosemary_extract"] = {
    "whatIsIt": "Koncentrat z rozmarynu, który chroni tłuszcze.",
    "whyUseIt": "• Spowalnia jełczenie oleju\n• Dobrze działa z witaminą E\n• Stosuj 0,5–3 ml na kg suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Dobrze znosi ciepło.",
    "finishedBait": "Oleje dłużej pozostają świeże.",
    "watchOut": "• Za dużo smakuje ziołowo\n• Produkty różnią się siłą",
    "comparedWith[0].text": "Witamina E ma neutralny smak; rozmaryn może dodać ziołowej nuty."
}

TECHNICAL["ethyl_maltol"] = {
    "identity.shortDefinition": "Etylomaltol: krystaliczny związek aromatyczny o mocnym zapachu waty cukrowej i karmelu, stosowany jako słodki wzmacniacz smaku.",
    "primaryFunctions[0]": "Dodaje i zaokrągla słodki aromat karmelowych cukierków.",
    "primaryFunctions[1]": "Wzmacnia aromaty owocowe i śmietankowe już w bardzo małych dawkach.",
    "mechanisms[0].summary": "To silny związek aromatyczny, który ludzie odbierają jako słodki; wzmacnia słodkie aromaty bez dodawania cukru.",
    "practicalUses.summary": "0,02 do 0,2 procent suchej mieszanki, rozpuszczone w płynach.",
    "doughEffects.summary": "Nie wpływa na pracę z ciastem.",
    "cookingEffects.summary": "Dość odporny na ciepło; część aromatu ulatuje z parą.",
    "finishedBaitEffects.summary": "Słodki, cukierkowy aromat.",
    "limitations[0]": "Przedawkowanie daje mdłą nutę przypalonego cukru.",
    "limitations[1]": "W zimnej wodzie rozpuszcza się tylko umiarkowanie; rozpuść go w ciepłym płynie lub w aromacie.",
    "comparisons[0].summary": "Sukraloza dodaje słodkiego smaku; {{ingredient:ethyl_maltol}} dodaje słodkiego zapachu."
}

PLAIN["ethyl_maltol"] = {
    "whatIsIt": "Słodki wzmacniacz smaku pachnący watą cukrową.",
    "whyUseIt": "• Dodaje słodkiego zapachu karmelu\n• Wzmacnia aromaty owocowe i śmietankowe\n• Stosuj 0,02–0,2 % suchej mieszanki",
    "inTheDough": "Nie zmienia ciasta.",
    "duringCooking": "Część zapachu ulatuje.",
    "finishedBait": "Słodki, cukierkowy zapach.",
    "watchOut": "• Za dużo pachnie przypalonym i mdło\n• Rozpuść go w ciepłym płynie",
    "comparedWith[0].text": "Sukraloza słodzi smak; etylomaltol słodzi zapach."
}

TECHNICAL["dense_hookbait_weighting_agent"] = {
    "identity.shortDefinition": "Obciążnik do przynęt haczykowych: obojętny proszek mineralny (luzem około 1,4 g/ml), dzięki któremu przynęty haczykowe toną i leżą na dnie.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe toną i leżą na dnie.",
    "primaryFunctions[1]": "Równoważy wyporność składników pop-up.",
    "mechanisms[0].summary": "Gęsty, nierozpuszczalny minerał podnosi gęstość przynęty powyżej gęstości wody.",
    "practicalUses.summary": "1 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Dodaje wagi i lekko wysusza ciasto; nie wiąże.",
    "cookingEffects.summary": "Gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Cięższe przynęty haczykowe, które szybciej toną i pewnie leżą na dnie.",
    "limitations[0]": "Skład zależy od produktu.",
    "limitations[1]": "Brak wartości odżywczej; tylko do przynęt haczykowych i w małych dawkach.",
    "comparisons[0].summary": "Mączka z muszli dodaje też wapnia i ziarnistości; {{ingredient:dense_hookbait_weighting_agent}} jest gęstszy."
}

PLAIN["dense_hookbait_weighting_agent"] = {
    "whatIsIt": "Ciężki proszek mineralny do przynęt haczykowych.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe toną\n• Równoważy przynęty pop-up\n• Stosuj 1–10 % suchej mieszanki",
    "inTheDough": "Czyni ciasto cięższym i nieco suchszym.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Cięższe przynęty, które toną i zostają na miejscu.",
    "watchOut": "• Produkty się różnią\n• Brak wartości odżywczej",
    "comparedWith[0].text": "Mączka z muszli jest lżejsza i ziarnista."
}

TECHNICAL["uv_reflective_powders"] = {
    "identity.shortDefinition": "Proszek odbijający UV: proszek pigmentowy, który odbija światło ultrafioletowe.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe jasno świecą w UV.",
    "primaryFunctions[1]": "Wyróżnia przynęty haczykowe spośród zanęty.",
    "mechanisms[0].summary": "Odbija światło ultrafioletowe, które widzi wiele ryb, ale nie człowiek.",
    "practicalUses.summary": "Od 0,05 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Dla równego rozłożenia wymieszaj z proszkami; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Zwykłe gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Przynęty haczykowe jasne w świetle UV.",
    "limitations[0]": "Korzyść zależy od przejrzystości wody i światła.",
    "limitations[1]": "Tylko dla oka: bez wartości odżywczej i bez smaku.",
    "comparisons[0].summary": "Pigment świecący świeci po naświetleniu; {{ingredient:uv_reflective_powders}} odbijają UV, dopóki jest światło."
}

PLAIN["uv_reflective_powders"] = {
    "whatIsIt": "Proszek, który świeci w świetle UV.",
    "whyUseIt": "• Jasny wygląd w UV\n• Przynęty haczykowe się wyróżniają\n• 0,05–1 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Przynęty haczykowe jasne w świetle UV.",
    "watchOut": "• Korzyść zależy od warunków\n• Tylko wygląd: brak wartości odżywczej",
    "comparedWith[0].text": "Pigment świecący świeci w ciemności."
}

TECHNICAL["pearl_mica_powder"] = {
    "identity.shortDefinition": "Perłowy proszek mikowy: perłowy pigment z miki na mieniące się wykończenie.",
    "primaryFunctions[0]": "Nadaje przynętom haczykowym perłowy połysk.",
    "primaryFunctions[1]": "Wyróżnia przynęty haczykowe spośród zanęty.",
    "mechanisms[0].summary": "Cienkie płytki miki pokryte tlenkami metali odbijają światło warstwami i dają perłowy połysk.",
    "practicalUses.summary": "Od 0,05 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Dla równego rozłożenia wymieszaj z proszkami; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Zwykłe gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Przynęty haczykowe z perłowym połyskiem.",
    "limitations[0]": "Nieco gęsty: pop-upy mają trochę mniejszą wyporność.",
    "limitations[1]": "Tylko dla oka: bez wartości odżywczej i bez smaku.",
    "comparisons[0].summary": "Brokat daje pojedyncze iskierki; {{ingredient:pearl_mica_powder}} równy połysk."
}

PLAIN["pearl_mica_powder"] = {
    "whatIsIt": "Mieniący się proszek z miki.",
    "whyUseIt": "• Perłowy połysk\n• Przynęty haczykowe się wyróżniają\n• 0,05–1 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Przynęty haczykowe z perłowym połyskiem.",
    "watchOut": "• Trochę ciężki\n• Tylko wygląd: brak wartości odżywczej",
    "comparedWith[0].text": "Brokat błyszczy punktowo."
}

TECHNICAL["micro_glitter"] = {
    "identity.shortDefinition": "Mikrobrokat: drobne, jadalne płatki brokatu dające iskrzenie.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe iskrzą.",
    "primaryFunctions[1]": "Wyróżnia przynęty haczykowe spośród zanęty.",
    "mechanisms[0].summary": "Płaskie płatki odbijają światło jak małe lusterka, gdy przynęta się obraca.",
    "practicalUses.summary": "Od 0,05 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Dla równego rozłożenia wymieszaj z proszkami; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Zwykłe gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Iskrzące przynęty haczykowe.",
    "limitations[0]": "Używać tylko jadalnego brokatu.",
    "limitations[1]": "Tylko dla oka: bez wartości odżywczej i bez smaku.",
    "comparisons[0].summary": "Perłowa mika daje równy połysk; {{ingredient:micro_glitter}} pojedyncze iskierki."
}

PLAIN["micro_glitter"] = {
    "whatIsIt": "Drobny, jadalny brokat.",
    "whyUseIt": "• Iskrzenie\n• Przynęty haczykowe się wyróżniają\n• 0,05–1 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Iskrzące przynęty haczykowe.",
    "watchOut": "• Tylko jadalny brokat\n• Tylko wygląd: brak wartości odżywczej",
    "comparedWith[0].text": "Mika daje równy połysk."
}

TECHNICAL["fluoro_dyes"] = {
    "identity.shortDefinition": "Barwniki fluo: jaskrawe barwniki fluorescencyjne do dobrze widocznych przynęt haczykowych.",
    "primaryFunctions[0]": "Nadaje przynętom haczykowym jaskrawy kolor fluo.",
    "primaryFunctions[1]": "Wyróżnia przynęty haczykowe spośród zanęty.",
    "mechanisms[0].summary": "Barwniki fluorescencyjne pochłaniają światło i oddają je o dłuższej fali, dlatego w świetle dziennym jaskrawo świecą.",
    "practicalUses.summary": "Od 0,05 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Dla równego rozłożenia wymieszaj z proszkami; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Długie gotowanie matowi niektóre barwniki.",
    "finishedBaitEffects.summary": "Przynęty haczykowe w jaskrawym kolorze fluo.",
    "limitations[0]": "Blednie w słońcu.",
    "limitations[1]": "Tylko dla oka: bez wartości odżywczej i bez smaku.",
    "comparisons[0].summary": "Mieszanka ma gotowy odcień; {{ingredient:fluoro_dyes}} to pojedyncze odcienie do samodzielnego mieszania."
}

PLAIN["fluoro_dyes"] = {
    "whatIsIt": "Jaskrawe barwniki fluorescencyjne.",
    "whyUseIt": "• Jaskrawy kolor fluo\n• Przynęty haczykowe się wyróżniają\n• 0,05–1 % suchej mieszanki",
    "inTheDough": "Wymieszaj z proszkami.",
    "duringCooking": "Długie gotowanie matowi kolor.",
    "finishedBait": "Przynęty haczykowe w jaskrawym kolorze fluo.",
    "watchOut": "• Blednie w słońcu\n• Tylko wygląd: brak wartości odżywczej",
    "comparedWith[0].text": "Mieszanka jest gotowa do użycia."
}

TECHNICAL["egg_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizat białka jaja: enzymatycznie rozłożone białko jaja o około 80 procent białka, sprzedawane jako rozpuszczalne peptydy.",
    "primaryFunctions[0]": "Dodaje rozpuszczalne peptydy jaja, które szybko wyciekają.",
    "primaryFunctions[1]": "Podnosi zawartość białka bez utwardzania przynęty.",
    "mechanisms[0].summary": "Enzymy tną białka jaja na krótkie peptydy, które się rozpuszczają i nie ścinają się już w cieple, więc wycieka, ale nie wiąże.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki.",
    "doughEffects.summary": "Rozpuszcza się i czyni ciasto lekko lepkim.",
    "cookingEffects.summary": "Nic nie ścina: w przeciwieństwie do białka jaja nie utwardza przynęty.",
    "finishedBaitEffects.summary": "Peptydy szybko wyciekają; przynęta jest bardziej miękka niż z białkiem jaja.",
    "limitations[0]": "Nie wiąże: zostaw w mieszance dość ścinającego się białka.",
    "limitations[1]": "Higroskopijny; przechowuj szczelnie.",
    "comparisons[0].summary": "Albumina jaja ścina się twardo w gotowaniu; {{ingredient:egg_protein_hydrolysate}} zamiast tego wycieka."
}

PLAIN["egg_protein_hydrolysate"] = {
    "whatIsIt": "Białko jaja rozłożone na rozpuszczalne kawałki.",
    "whyUseIt": "• Szybko wyciekające peptydy jaja\n• Białko bez dodatkowej twardości\n• 2–15 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i czyni ciasto trochę lepkim.",
    "duringCooking": "Nie ścina się w gotowaniu.",
    "finishedBait": "Mocno wyciekające, bardziej miękkie przynęty.",
    "watchOut": "• Nie wiąże\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Albumina jaja ścina się twardo; to wycieka."
}

TECHNICAL["titanium_dioxide"] = {
    "identity.shortDefinition": "Dwutlenek tytanu: biały pigment mineralny do jasnych, kryjących przynęt haczykowych; w UE od 2022 niedozwolony w żywności (dawniej E171).",
    "primaryFunctions[0]": "Czyni przynęty haczykowe jaskrawo białymi i kryjącymi.",
    "primaryFunctions[1]": "Rozjaśnia inne kolory do odcieni pastelowych.",
    "mechanisms[0].summary": "Jego drobne cząstki bardzo silnie rozpraszają światło i zakrywają naturalny kolor mieszanki.",
    "practicalUses.summary": "Od 0,05 do 0,5 procent suchej mieszanki, tylko do przynęt haczykowych; dozować do uzyskania odcienia.",
    "doughEffects.summary": "Wybiela ciasto; dla równego koloru wymieszaj go z proszkami.",
    "cookingEffects.summary": "Gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Jaskrawo białe, kryjące przynęty haczykowe.",
    "limitations[0]": "W UE od 2022 niedopuszczony jako dodatek do żywności, bo nie dało się wykluczyć obaw o genotoksyczność; przed użyciem sprawdź przepisy.",
    "limitations[1]": "Obojętny i nierozpuszczalny: brak wartości odżywczej.",
    "comparisons[0].summary": "Perłowa mika dodaje połysku; {{ingredient:titanium_dioxide}} daje płaską, kryjącą biel."
}

PLAIN["titanium_dioxide"] = {
    "whatIsIt": "Biały pigment mineralny.",
    "whyUseIt": "• Jaskrawo białe przynęty haczykowe\n• Rozjaśnia inne kolory\n• 0,05–0,5 % suchej mieszanki",
    "inTheDough": "Wybiela ciasto.",
    "duringCooking": "Gotowanie jej nie zmienia.",
    "finishedBait": "Jaskrawo białe, kryjące przynęty haczykowe.",
    "watchOut": "• W UE od 2022 zakazany w żywności: sprawdź przepisy\n• Brak wartości odżywczej",
    "comparedWith[0].text": "Perłowa mika się mieni; dwutlenek tytanu daje płaską biel."
}

TECHNICAL["coconut_flour"] = {
    "identity.shortDefinition": "Odtłuszczony, drobno zmielony miąższ kokosa; około 18 procent białka, 12 procent tłuszczu i 14 procent błonnika.",
    "primaryFunctions[0]": "Silnie chłonie płyn.",
    "primaryFunctions[1]": "Dodaje łagodnej, słodkiej nuty kokosa i błonnika.",
    "mechanisms[0].summary": "Włókno kokosa wchłania kilkakrotność swojej masy płynu, co wysusza i ujędrnia ciasto.",
    "practicalUses.summary": "Stosowana w ilości od 5 do 20 procent suchej mieszanki.",
    "doughEffects.summary": "Bardzo chłonna: ciasto szybko gęstnieje; dodawaj płyn stopniowo.",
    "cookingEffects.summary": "Pozostaje chłonna; przynęta twardnieje umiarkowanie.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty z łagodnym wyciekiem kokosa.",
    "limitations[0]": "Chłonie dużo płynu; dostosuj liczbę jaj.",
    "limitations[1]": "Słabo wiążą.",
    "comparisons[0].summary": "{{ingredient:grated_dry_coconut_flakes}} zachowują tłuszcz i dodają sprężystości; mąka jest chuda i chłonna."
}

PLAIN["coconut_flour"] = {
    "whatIsIt": "Odtłuszczony, drobno zmielony miąższ kokosa.",
    "whyUseIt": "• Silnie chłonie płyn\n• Łagodna nuta kokosa i błonnik",
    "inTheDough": "Bardzo chłonna: dodawaj płyn po trochu.",
    "duringCooking": "Twardnieje umiarkowanie.",
    "finishedBait": "Dość twarde przynęty z łagodnym wyciekiem kokosa.",
    "watchOut": "• Dostosuj ilość płynu\n• Wiąże słabo",
    "comparedWith[0].text": "Wiórki kokosowe zachowują tłuszcz i dodają sprężystości."
}

TECHNICAL["butyric_acid"] = {
    "identity.shortDefinition": "Kwas masłowy (kwas butanowy): krótkołańcuchowy kwas tłuszczowy o ostrym zapachu zjełczałego masła i sera, stosowany w maleńkich dawkach jako płynny atraktor.",
    "primaryFunctions[0]": "Dodaje mocnej nuty sera i zjełczałego masła, której karpiarze używają jako atraktora.",
    "primaryFunctions[1]": "Podbija smaki mleczne i serowe.",
    "mechanisms[0].summary": "Jest jednocześnie rozpuszczalny w wodzie i lotny, więc przechodzi z przynęty do wody i już w bardzo małym stężeniu niesie mocny zapach.",
    "practicalUses.summary": "Liczony z mokrymi składnikami, od 0,02 do 0,2 procent suchej mieszanki (od 0,2 do 2 ml na kg), często z aromatami serowymi lub śmietankowymi.",
    "doughEffects.summary": "Rozpuszcza się w mokrych składnikach; w tych dawkach nie wpływa na wiązanie.",
    "cookingEffects.summary": "Część ulatuje z parą podczas gotowania.",
    "finishedBaitEffects.summary": "Ostry serowy zapach, który równomiernie wycieka.",
    "limitations[0]": "W stężonej postaci żrący i bardzo trudny do zmycia ze skóry i ubrań: pracuj w rękawiczkach.",
    "limitations[1]": "Przedawkowany raczej odstrasza, niż wabi.",
    "comparisons[0].summary": "Serowy proszek stymulujący daje pełniejszy smak nabiału; {{ingredient:butyric_acid}} daje ostrą, przenikliwą nutę górną."
}

PLAIN["butyric_acid"] = {
    "whatIsIt": "Mocno pachnący kwas o zapachu sera i zjełczałego masła.",
    "whyUseIt": "• Klasyczny serowy atraktor\n• Wzmacnia smaki mleczne\n• 0,2–2 ml na kg suchej mieszanki",
    "inTheDough": "Miesza się z płynami; ciasto się nie zmienia.",
    "duringCooking": "Część zapachu ulatuje.",
    "finishedBait": "Przynęty mocno pachną serem.",
    "watchOut": "• Noś rękawiczki: zapach przywiera do wszystkiego\n• Kilka kropel wystarcza na długo",
    "comparedWith[0].text": "Serowe proszki stymulujące smakują pełniej; kwas masłowy to ostry zapach."
}

TECHNICAL["maltodextrin"] = {
    "identity.shortDefinition": "Maltodekstryna: suszona rozpyłowo, częściowo rozłożona skrobia; ledwie słodka i szybko się rozpuszcza.",
    "primaryFunctions[0]": "Jest nośnikiem aromatów w proszku i płynów.",
    "primaryFunctions[1]": "Dodaje rozpuszczalnej masy, która wypłukuje się z przynęty.",
    "mechanisms[0].summary": "Jej krótkie łańcuchy glukozy szybko się rozpuszczają, więc wcześnie opuszcza przynętę i ją otwiera.",
    "practicalUses.summary": "Od 1 do 8 procent suchej mieszanki; także zwykły nośnik aromatów w proszku.",
    "doughEffects.summary": "Rozpuszcza się w płynie i czyni ciasto lekko lepkim.",
    "cookingEffects.summary": "Część rozpuszcza się do wody, w której gotujesz.",
    "finishedBaitEffects.summary": "Przynęta nieco szybciej się rozpada i wycieka.",
    "limitations[0]": "Mało smaku i poza energią niewielka wartość odżywcza.",
    "limitations[1]": "Duże dawki czynią ciasto lepkim.",
    "comparisons[0].summary": "Dekstroza jest słodka i jest cukrem prostym; {{ingredient:maltodextrin}} jest ledwie słodka i służy głównie jako nośnik."
}

PLAIN["maltodextrin"] = {
    "whatIsIt": "Ledwie słodki, szybko rozpuszczalny proszek skrobiowy.",
    "whyUseIt": "• Nośnik aromatów w proszku\n• Pomaga przynętom się rozpadać\n• 1–8 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i czyni ciasto trochę lepkim.",
    "duringCooking": "Część rozpuszcza się w gotującej wodzie.",
    "finishedBait": "Przynęty rozpadają się i wyciekają nieco szybciej.",
    "watchOut": "• Mało własnego smaku\n• Za dużo czyni ciasto lepkim",
    "comparedWith[0].text": "Dekstroza jest słodka; maltodekstryna prawie wcale."
}

TECHNICAL["liquid_betaine"] = {
    "identity.shortDefinition": "Betaina w płynie: betaina rozpuszczona w wodzie, do zalew, glugów i past.",
    "primaryFunctions[0]": "Dodaje betainy do zalew i past bez suchego proszku.",
    "primaryFunctions[1]": "Wzmacnia przynęty haczykowe i ziarna jako glug.",
    "mechanisms[0].summary": "Betaina (trimetyloglicyna) jest bardzo dobrze rozpuszczalna i jest dobrze udokumentowanym stymulatorem żerowania wielu ryb; szybko wycieka z przynęty i działa także w zimnej wodzie.",
    "practicalUses.summary": "Liczona z mokrymi składnikami, od 0,5 do 3 procent suchej mieszanki (od 5 do 30 ml na kg), albo jako zalewa.",
    "doughEffects.summary": "Dodaje wody; odpowiednio zmniejsz inne płyny.",
    "cookingEffects.summary": "Stabilna; jako zalewa po gotowaniu zostaje przy powierzchni przynęty.",
    "finishedBaitEffects.summary": "Mocne, szybkie uwalnianie smaku, zwłaszcza z zalewanych przynęt haczykowych.",
    "limitations[0]": "Jej woda liczy się do płynu w cieście.",
    "limitations[1]": "Siła zależy od stężenia produktu.",
    "comparisons[0].summary": "Proszek jest bardziej stężony; {{ingredient:liquid_betaine}} jest wygodniejsza do zalew."
}

PLAIN["liquid_betaine"] = {
    "whatIsIt": "Betaina rozpuszczona w wodzie.",
    "whyUseIt": "• Wygodna betaina do zalew i past\n• Wzmacnia przynęty haczykowe\n• 5–30 ml na kg suchej mieszanki",
    "inTheDough": "Dodaje wody: użyj trochę mniej innego płynu.",
    "duringCooking": "Przetrwa gotowanie; jako zalewa zostaje na powierzchni.",
    "finishedBait": "Szybkie, mocne uwalnianie smaku.",
    "watchOut": "• Dodaje wody do ciasta\n• Produkty różnią się mocą",
    "comparedWith[0].text": "Proszek jest mocniejszy na gram."
}

TECHNICAL["msg"] = {
    "identity.shortDefinition": "MSG (glutaminian monosodowy): sól sodowa kwasu glutaminowego, bardzo dobrze rozpuszczalny wzmacniacz smaku umami.",
    "primaryFunctions[0]": "Dodaje wytrawnego smaku (umami), który szybko wycieka.",
    "primaryFunctions[1]": "Wzmacnia inne aminokwasy i nukleotydy.",
    "mechanisms[0].summary": "Wolny glutaminian daje smak umami; nukleotydy takie jak IMP i GMP zwielokrotniają jego działanie.",
    "practicalUses.summary": "0,2 do 1 procent suchej mieszanki.",
    "doughEffects.summary": "Rozpuszcza się od razu; nie wpływa na wiązanie.",
    "cookingEffects.summary": "Znosi gotowanie.",
    "finishedBaitEffects.summary": "Wytrawny smak szybko wycieka.",
    "limitations[0]": "Dodaje sodu; pilnuj łącznej ilości soli.",
    "limitations[1]": "Sam jest dla karpia umiarkowanym stymulatorem.",
    "comparisons[0].summary": "Kwas glutaminowy to słabo rozpuszczalna forma kwasowa; {{ingredient:msg}} rozpuszcza się i wycieka w całości.",
    "comparisons[1].summary": "Nukleotydy wzmacniają MSG; najlepiej stosować je razem."
}

PLAIN["msg"] = {
    "whatIsIt": "Klasyczny wzmacniacz wytrawnego smaku.",
    "whyUseIt": "• Wytrawny smak, który szybko wycieka\n• Wzmacnia aminokwasy\n• 0,2–1 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się od razu.",
    "duringCooking": "Wytrzymuje gotowanie.",
    "finishedBait": "Wytrawny smak szybko wycieka.",
    "watchOut": "• Dodaje soli\n• Najlepiej z nukleotydami lub aminokwasami",
    "comparedWith[0].text": "Kwas glutaminowy prawie się nie rozpuszcza; MSG wycieka w całości.",
    "comparedWith[1].text": "Nukleotydy zwielokrotniają działanie MSG."
}

TECHNICAL["blood_meal"] = {
    "identity.shortDefinition": "Mączka z krwi suszona rozpyłowo: ciemne, bogate w żelazo białko zwierzęce o około 88 procent białka i 1 procent tłuszczu.",
    "primaryFunctions[0]": "Już małym dodatkiem mocno podnosi zawartość białka.",
    "primaryFunctions[1]": "Przyciemnia przynętę i dodaje wytrawnej, krwistej nuty.",
    "mechanisms[0].summary": "Jej białko to głównie hemoglobina i białka surowicy, ścięte cieplnie przy suszeniu, więc słabo się rozpuszcza i działa jak gęsty wypełniacz białkowy.",
    "practicalUses.summary": "Od 2 do 15 procent suchej mieszanki; zwykle w dolnym zakresie jako wzmacniacz koloru i białka.",
    "doughEffects.summary": "Słabo rozpuszczalna; powoli chłonie płyn i przyciemnia ciasto.",
    "cookingEffects.summary": "Niewiele się zmienia: jej białka są już zdenaturowane, więc mało dodaje do ścięcia.",
    "finishedBaitEffects.summary": "Ciemne, twarde przynęty o wytrawnym zapachu; sama mało wycieka.",
    "limitations[0]": "Uboga w izoleucynę: nie powinna być głównym białkiem.",
    "limitations[1]": "Przechowuj w suchym miejscu: chłonie wilgoć i się psuje.",
    "comparisons[0].summary": "Proszek hemoglobinowy to frakcja krwinek czerwonych, bardziej czerwona i lepiej rozpuszczalna; {{ingredient:blood_meal}} jest ciemniejsza i słabo się rozpuszcza."
}

PLAIN["blood_meal"] = {
    "whatIsIt": "Suszona krew: bardzo dużo białka i ciemny kolor.",
    "whyUseIt": "• Dużo białka w małej ilości\n• Przyciemnia przynętę\n• 2–15 % suchej mieszanki",
    "inTheDough": "Powoli chłonie płyn i barwi ciasto na ciemno.",
    "duringCooking": "Podczas gotowania niewiele się zmieniają.",
    "finishedBait": "Ciemne, twarde przynęty o wytrawnym zapachu.",
    "watchOut": "• Nie rób z niej głównego białka\n• Trzymaj ją w suchym miejscu",
    "comparedWith[0].text": "Proszek hemoglobinowy jest bardziej czerwony i lepiej się rozpuszcza."
}

TECHNICAL["haemoglobin_powder"] = {
    "identity.shortDefinition": "Proszek hemoglobinowy: suszone rozpyłowo czerwone krwinki, ciemnoczerwone, bogate w żelazo białko o około 90 procent białka.",
    "primaryFunctions[0]": "Podnosi zawartość białka i barwi przynętę na czerwono.",
    "primaryFunctions[1]": "Z przynęty wycieka krwistoczerwony, wytrawny sygnał.",
    "mechanisms[0].summary": "Łagodnie suszona rozpyłowo hemoglobina zachowuje część rozpuszczalności, więc barwi wodę wokół przynęty i wysyła wytrawny sygnał.",
    "practicalUses.summary": "2 do 15 procent suchej mieszanki.",
    "doughEffects.summary": "Częściowo się rozpuszcza i barwi ciasto na ciemnoczerwono.",
    "cookingEffects.summary": "Rozpuszczalna część ścina się w gotowaniu i lekko utwardza przynętę.",
    "finishedBaitEffects.summary": "Czerwone przynęty, z których wycieka wytrawny smak.",
    "limitations[0]": "Niezrównoważone aminokwasy: łącz z innymi białkami.",
    "limitations[1]": "Chłonie wilgoć; przechowuj szczelnie zamknięty.",
    "comparisons[0].summary": "Mączka z krwi jest ciemniejsza i słabiej rozpuszczalna; {{ingredient:haemoglobin_powder}} jest bardziej czerwony i mocniej wycieka."
}

PLAIN["haemoglobin_powder"] = {
    "whatIsIt": "Suszone czerwone krwinki: bardzo dużo białka i jaskrawoczerwony kolor.",
    "whyUseIt": "• Dużo białka\n• Barwi przynęty na czerwono\n• 2–15 % suchej mieszanki",
    "inTheDough": "Barwi ciasto na ciemnoczerwono.",
    "duringCooking": "Lekko utwardza przynętę.",
    "finishedBait": "Czerwone przynęty, z których wycieka wytrawny smak.",
    "watchOut": "• Mieszaj z innymi białkami\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Mączka z krwi jest ciemniejsza i słabiej się rozpuszcza."
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Proszek airball: ultralekkie, spienione kulki polimerowe zmielone na proszek, dające silną wyporność.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki spienionym kulkom polimerowym.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Spienione kulki to głównie powietrze w cienkich ściankach polimeru; prawie nie chłoną wody.",
    "practicalUses.summary": "Od 2 do 10 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Puste w środku cząstki nie chłoną płynu i czynią pastę lekką i suchą; ugniataj delikatnie, bo mocne wyrabianie część z nich kruszy.",
    "cookingEffects.summary": "Zwykłe gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Polimer i jego granice temperatury zależą od produktu.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Korek jest naturalny i powoli nasiąka wodą; {{ingredient:airball_powder}} daje silniejszą wyporność i pozostaje suchy."
}

PLAIN["airball_powder"] = {
    "whatIsIt": "Bardzo lekki, spieniony proszek z tworzywa.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność ze spienionych kulek polimerowych\n• 2–10 % suchej mieszanki",
    "inTheDough": "Lekki i suchy; ugniataj delikatnie, żeby cząstki się nie pokruszyły.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Produkty się różnią\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Korek jest naturalny, ale słabszy."
}

TECHNICAL["glass_bubbles_microspheres"] = {
    "identity.shortDefinition": "Mikrosfery szklane: puste w środku mikrokulki ze szkła (około 0,15 g/ml); bardzo lekkie i odporne na nacisk.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki pustym szklanym kulkom.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Cienkie szklane ścianki zamykają gaz i nie kruszą się przy ugniataniu i kulaniu.",
    "practicalUses.summary": "Od 2 do 10 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Sypkie; pasta robi się lżejsza, ale nie gąbczasta.",
    "cookingEffects.summary": "Gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Wdychany pył podrażnia: nie wdychaj go.",
    "limitations[1]": "To nie jest materiał spożywczy.",
    "limitations[2]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Mikrosfery z tworzywa dają więcej wyporności na gram; {{ingredient:glass_bubbles_microspheres}} lepiej znoszą nacisk i ciepło."
}

PLAIN["glass_bubbles_microspheres"] = {
    "whatIsIt": "Maleńkie puste kulki ze szkła.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z pustych szklanych kulek\n• 2–10 % suchej mieszanki",
    "inTheDough": "Pasta robi się lżejsza i trochę suchsza; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Nie wdychaj pyłu\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Kulki z tworzywa dają więcej wyporności na gram."
}

TECHNICAL["phenolic_microballoons"] = {
    "identity.shortDefinition": "Mikrobalony fenolowe: puste mikrokulki z żywicy fenolowej (około 0,12 g/ml); lekki, ciemny wypełniacz dający wyporność.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki pustym kulkom fenolowym.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Cienkie ścianki z żywicy zamykają gaz; ciemny kolor barwi jasne pasty.",
    "practicalUses.summary": "Od 2 do 8 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Lekkie i pylące; barwią pastę na brązowo.",
    "cookingEffects.summary": "Gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Wypełniacz przemysłowy, nie materiał spożywczy.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Spożywcze mikrobalony są przeznaczone do kontaktu z żywnością; {{ingredient:phenolic_microballoons}} to wypełniacz przemysłowy."
}

PLAIN["phenolic_microballoons"] = {
    "whatIsIt": "Maleńkie puste baloniki z żywicy.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z pustych kulek fenolowych\n• 2–8 % suchej mieszanki",
    "inTheDough": "Pasta robi się lżejsza i trochę suchsza; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Materiał przemysłowy, nie spożywczy\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Spożywcze mikrobalony są zrobione do żywności."
}

TECHNICAL["food_grade_microballoons"] = {
    "identity.shortDefinition": "Spożywcze mikrobalony: puste mikrokulki o jakości spożywczej (około 0,14 g/ml) do pływających przynęt haczykowych.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki pustym kulkom o jakości spożywczej.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Cienkie ścianki zamykają gaz i obniżają gęstość przynęty.",
    "practicalUses.summary": "Od 2 do 8 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Lekkie i pylące; pasta robi się lżejsza.",
    "cookingEffects.summary": "Zwykłe gotowanie go nie zmienia.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Za dużo osłabia pastę.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Mikrobalony fenolowe są ciemniejsze i nie są spożywcze; {{ingredient:food_grade_microballoons}} są przeznaczone do kontaktu z żywnością."
}

PLAIN["food_grade_microballoons"] = {
    "whatIsIt": "Maleńkie puste baloniki o jakości spożywczej.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z pustych kulek spożywczych\n• 2–8 % suchej mieszanki",
    "inTheDough": "Pasta robi się lżejsza i trochę suchsza; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Za dużo osłabia pastę\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Baloniki fenolowe nie są spożywcze."
}

TECHNICAL["cork_dust"] = {
    "identity.shortDefinition": "Pył korkowy: drobny proszek z korka (luzem około 0,18 g/ml), naturalny materiał wypornościowy, który daje się wkulać w pastę na przynęty haczykowe.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki naturalnemu korkowi.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Korek to kora z zamkniętych, wypełnionych powietrzem komórek o woskowych ściankach, więc pozostaje lekki i tylko powoli nasiąka wodą.",
    "practicalUses.summary": "Od 2 do 15 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Drobny pył korkowy prawie nie chłonie płynu i czyni pastę lżejszą; ciasto robi się suchsze i bardziej kruche, więc dodawaj płyn powoli i oprzyj spójność na albuminie jaja lub kazeinianie.",
    "cookingEffects.summary": "Przetrwa gotowanie; krótkie gotowanie zachowuje najwięcej wyporności, bo otaczająca pasta chłonie wtedy mniej wody.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Powoli nasiąka wodą: pop-upy tracą wyporność po kilku dniach w wodzie.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Granulat korkowy jest grubszy i daje bardziej szorstką powierzchnię; {{ingredient:cork_dust}} kula się gładko."
}

PLAIN["cork_dust"] = {
    "whatIsIt": "Drobny proszek z korka.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z naturalnego korka\n• 2–15 % suchej mieszanki",
    "inTheDough": "Pasta jest lekka i trochę krucha; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Powoli traci wyporność w wodzie\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Granulat jest grubszy."
}

TECHNICAL["cork_microgranules"] = {
    "identity.shortDefinition": "Mikrogranulat korkowy: bardzo drobny granulat korkowy od 0,2 do 0,5 mm (luzem około 0,20 g/ml) do gładkiej, pływającej pasty.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki drobnemu korkowi.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Zamknięte, wypełnione powietrzem komórki korka utrzymują granulat lekkim.",
    "practicalUses.summary": "Od 2 do 15 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Coś pomiędzy pyłem a granulatem: mikrogranulat miesza się równo, dobrze unosi i daje gładszą skórkę niż gruby granulat.",
    "cookingEffects.summary": "Przetrwa gotowanie; krótkie gotowanie zachowuje najwięcej wyporności.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Przez kilka dni powoli nasiąka wodą.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Pył korkowy jest jeszcze drobniejszy; {{ingredient:cork_microgranules}} dają trochę więcej struktury."
}

PLAIN["cork_microgranules"] = {
    "whatIsIt": "Bardzo drobny granulat korkowy.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z drobnego korka\n• 2–15 % suchej mieszanki",
    "inTheDough": "Miesza się równo i zostawia gładką skórkę.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Powoli traci wyporność w wodzie\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Pył korkowy jest drobniejszy."
}

TECHNICAL["cork_granules"] = {
    "identity.shortDefinition": "Granulat korkowy: małe granulki korka (luzem około 0,22 g/ml); naturalna wyporność przy grubej strukturze.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki grubemu korkowi.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Zamknięte, wypełnione powietrzem komórki korka utrzymują granulat lekkim.",
    "practicalUses.summary": "Od 3 do 20 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Grube granulki tkwią w paście jako widoczne okruchy; dobrze unoszą, ale otwierają powierzchnię, więc wkulaj je w pastę, która mocno wiąże.",
    "cookingEffects.summary": "Przetrwa gotowanie.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Grube granulki mogą przebić skórkę i wpuścić wodę.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Pył korkowy kula się gładziej; {{ingredient:cork_granules}} zostawia szorstką, dziurkowaną powierzchnię."
}

PLAIN["cork_granules"] = {
    "whatIsIt": "Małe granulki korka.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z grubego korka\n• 3–20 % suchej mieszanki",
    "inTheDough": "Grube okruchy, które dobrze unoszą, ale otwierają powierzchnię.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Grube: mogą osłabić skórkę\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Pył korkowy kula się gładziej."
}

TECHNICAL["cork_balls_paste_wrap"] = {
    "identity.shortDefinition": "Kulki korkowe do oblepiania: gotowe kulki z korka (około 0,25 g/ml), oblepiane pastą na precyzyjnie wyważone przynęty.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki korkowemu rdzeniowi.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Lity korkowy rdzeń daje stałą, przewidywalną wyporność, którą równoważy warstwa pasty wokół niego.",
    "practicalUses.summary": "Od 5 do 30 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Nie dodaje się go do ciasta: oblep kulkę pastą.",
    "cookingEffects.summary": "Przetrwa gotowanie; warstwa pasty ścina się wokół niego.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Warstwa pasty musi być równa, inaczej przynęta ustawia się krzywo.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Pył korkowy rozkłada wyporność w całej paście; {{ingredient:cork_balls_paste_wrap}} skupiają ją w środku, co ułatwia wyważenie."
}

PLAIN["cork_balls_paste_wrap"] = {
    "whatIsIt": "Małe kulki korkowe do oblepienia pastą.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z korkowego rdzenia\n• 5–30 % suchej mieszanki",
    "inTheDough": "Pasta robi się lżejsza i trochę suchsza; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Oblepiaj pastą równo\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Pył korkowy rozkłada wyporność w całej paście."
}

TECHNICAL["balsa_wood_powder"] = {
    "identity.shortDefinition": "Mączka balsowa: zmielone drewno balsy, bardzo lekki naturalny materiał wypornościowy.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki drewnu balsy.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Balsa ma cienkościenne, wypełnione powietrzem komórki; jest bardzo lekka, ale bardziej otwarta niż korek, więc woda wnika szybciej.",
    "practicalUses.summary": "Od 2 do 15 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Chłonie trochę płynu; ciasto robi się suchsze.",
    "cookingEffects.summary": "W gotowaniu chłonie trochę wody; gotuj krótko.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Nasiąka wodą szybciej niż korek: wyporność słabnie wcześniej.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Korek lepiej opiera się wodzie; {{ingredient:balsa_wood_powder}} po zamoczeniu szybciej traci wyporność."
}

PLAIN["balsa_wood_powder"] = {
    "whatIsIt": "Zmielone drewno balsy.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z drewna balsy\n• 2–15 % suchej mieszanki",
    "inTheDough": "Pasta robi się lżejsza i trochę suchsza; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Traci wyporność szybciej niż korek\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Korek dłużej zachowuje wyporność."
}

TECHNICAL["hollow_plastic_microspheres"] = {
    "identity.shortDefinition": "Puste mikrosfery z tworzywa: spienione, puste w środku mikrokulki termoplastyczne (około 0,03 do 0,08 g/ml); ogromna wyporność przy małej dawce.",
    "primaryFunctions[0]": "Sprawia, że przynęty haczykowe pływają lub powoli toną.",
    "primaryFunctions[1]": "Daje wyporność dzięki pustym kulkom termoplastycznym.",
    "mechanisms[0].summary": "Przynęta haczykowa pływa, gdy jej średnia gęstość spada poniżej gęstości wody (1 g/ml); każdy gram bardzo lekkiego materiału zastępuje cięższą masę zamkniętym powietrzem i obniża gęstość całej przynęty.",
    "mechanisms[1].summary": "Każda kulka to cienka powłoka z tworzywa wokół gazu; kilka procent mocno obniża gęstość przynęty.",
    "practicalUses.summary": "Od 1 do 6 procent suchej mieszanki. Gęstość z katalogu to dolna granica: prawdziwy materiał jest lżejszy, więc oceń wyporność przynętą próbną w szklance wody.",
    "doughEffects.summary": "Bardzo lekkie i pylące; mieszaj delikatnie. Pasta robi się lekka i gąbczasta.",
    "cookingEffects.summary": "Ciepło może zmiękczyć termoplastyczne powłoki: gotuj krótko i sprawdź granicę temperatury podaną przez producenta.",
    "finishedBaitEffects.summary": "Pływające lub powoli tonące przynęty haczykowe; materiał nie dodaje ani wartości odżywczej, ani wabienia.",
    "limitations[0]": "Za dużo czyni pastę gąbczastą i słabą.",
    "limitations[1]": "Obojętny: bez wartości odżywczej i bez wabienia; tylko do przynęt haczykowych.",
    "comparisons[0].summary": "Mikrosfery szklane są cięższe, ale odporne na nacisk; {{ingredient:hollow_plastic_microspheres}} dają więcej wyporności na gram."
}

PLAIN["hollow_plastic_microspheres"] = {
    "whatIsIt": "Maleńkie puste kulki z tworzywa.",
    "whyUseIt": "• Sprawia, że przynęty haczykowe pływają\n• Wyporność z pustych kulek termoplastycznych\n• 1–6 % suchej mieszanki",
    "inTheDough": "Pasta robi się lżejsza i trochę suchsza; dodawaj płyn powoli.",
    "duringCooking": "Gotuj krótko, żeby zachować jak najwięcej wyporności.",
    "finishedBait": "Pływające lub powoli tonące przynęty haczykowe. Sprawdź jedną w szklance wody.",
    "watchOut": "• Za dużo osłabia pastę\n• Brak wartości odżywczej: tylko do przynęt haczykowych",
    "comparedWith[0].text": "Kulki szklane są cięższe, ale wytrzymalsze."
}

TECHNICAL["belachan_shrimp_paste"] = {
    "identity.shortDefinition": "Belachan: fermentowana malezyjska pasta krewetkowa, prasowana w bloki i suszona; ostra w zapachu i wytrawna. W postaci handlowej około 30 procent białka; solona.",
    "primaryFunctions[0]": "Już bardzo małym udziałem dodaje ostrej, wytrawnej nuty fermentowanych krewetek.",
    "primaryFunctions[1]": "Wzmacnia profile skorupiakowe i korzenne.",
    "mechanisms[0].summary": "Solone krewetki fermentują tygodniami; ich własne enzymy i drobnoustroje rozkładają białko na wolne aminokwasy, zwłaszcza glutaminian, i wytwarzają mocno pachnące aminy.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "Stosowana w ilości od 0,5 do 3 procent suchej mieszanki; przed mieszaniem pokrusz ją i rozprowadź w jajach lub płynach, inaczej zostaną grudki.",
    "doughEffects.summary": "Rozprowadza się w płynie i w tak małych ilościach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Zapach w gotowaniu trochę łagodnieje, ale pozostaje mocny.",
    "finishedBaitEffects.summary": "Przynęty z ostrym, wytrawnym wyciekiem.",
    "limitations[0]": "Bardzo słona i ostra: przedawkowana czyni przynętę szorstką w smaku.",
    "limitations[1]": "Grudki tworzą miejsca zbyt mocnego smaku, jeśli nie rozprowadzi się jej wcześniej.",
    "comparisons[0].summary": "{{ingredient:fermented_shrimp_paste}} jest miększa i nieco mniej stężona; belachan to suchsza, mocniejsza forma w bloku."
}

PLAIN["belachan_shrimp_paste"] = {
    "whatIsIt": "Fermentowana malezyjska pasta krewetkowa, ostra i wytrawna.",
    "whyUseIt": "• Ostra, wytrawna nuta krewetek\n• Wzmacnia przynęty skorupiakowe i korzenne",
    "inTheDough": "Najpierw wmieszaj ją w jajka; w małych ilościach nie zmienia ciasta.",
    "duringCooking": "Zapach trochę łagodnieje, ale pozostaje mocny.",
    "finishedBait": "Ostry, wytrawny wyciek.",
    "watchOut": "• Bardzo słona i mocna: używaj mało\n• Rozbij grudki przed mieszaniem",
    "comparedWith[0].text": "Fermentowana pasta krewetkowa jest miększa i nieco łagodniejsza."
}

TECHNICAL["fermented_shrimp_paste"] = {
    "identity.shortDefinition": "Fermentowane, solone, zmielone krewetki w postaci pasty; bardzo ostry zapach. W postaci handlowej około 25 procent białka; solona.",
    "primaryFunctions[0]": "Już bardzo małym udziałem dodaje ostrej, wytrawnej nuty fermentowanych krewetek.",
    "primaryFunctions[1]": "Wzmacnia profile skorupiakowe i korzenne.",
    "mechanisms[0].summary": "Solone krewetki fermentują tygodniami; ich własne enzymy i drobnoustroje rozkładają białko na wolne aminokwasy, zwłaszcza glutaminian, i wytwarzają mocno pachnące aminy.",
    "mechanisms[1].summary": "Receptory smaku karpia silnie reagują na wolne aminokwasy, takie jak alanina, glicyna i prolina, oraz na ich mieszaniny z betainą i nukleotydami, czyli właśnie na to, co niosą te frakcje rozpuszczalne.",
    "practicalUses.summary": "Stosowana w ilości od 0,5 do 3 procent suchej mieszanki; przed mieszaniem pokrusz ją i rozprowadź w jajach lub płynach, inaczej zostaną grudki.",
    "doughEffects.summary": "Rozprowadza się w płynie i w tak małych ilościach prawie nie zmienia ciasta.",
    "cookingEffects.summary": "Zapach w gotowaniu trochę łagodnieje, ale pozostaje mocny.",
    "finishedBaitEffects.summary": "Przynęty z ostrym, wytrawnym wyciekiem.",
    "limitations[0]": "Bardzo słona i ostra: przedawkowana czyni przynętę szorstką w smaku.",
    "limitations[1]": "Grudki tworzą miejsca zbyt mocnego smaku, jeśli nie rozprowadzi się jej wcześniej.",
    "comparisons[0].summary": "{{ingredient:belachan_shrimp_paste}} to suszona forma w bloku z większą ilością białka i mocniejszym zapachem."
}

PLAIN["fermented_shrimp_paste"] = {
    "whatIsIt": "Fermentowane zmielone krewetki w postaci pasty.",
    "whyUseIt": "• Ostra, wytrawna nuta krewetek\n• Wzmacnia przynęty skorupiakowe i korzenne",
    "inTheDough": "Najpierw wmieszaj ją w jajka; w małych ilościach nie zmienia ciasta.",
    "duringCooking": "Zapach trochę łagodnieje, ale pozostaje mocny.",
    "finishedBait": "Ostry, wytrawny wyciek.",
    "watchOut": "• Bardzo słona i mocna: używaj mało\n• Rozbij grudki przed mieszaniem",
    "comparedWith[0].text": "Belachan to suchsza, mocniejsza forma w bloku."
}

TECHNICAL["whey_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatycznie hydrolizowane białko serwatkowe; rozpuszczalne peptydy o lekkiej goryczce. W postaci handlowej około 80 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia rozpuszczalne peptydy mleczne i aminokwasy, co wabi w zimnej wodzie.",
    "primaryFunctions[1]": "Zmiękcza twarde mieszanki z białkami mleka i przyspiesza ich rozpad.",
    "mechanisms[0].summary": "Enzymy tną białko mleka na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; nie wiążą już ani się nie ścinają.",
    "mechanisms[1].summary": "Wolne aminokwasy i małe peptydy są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 10 procent suchej mieszanki, często dla zrównoważenia mieszanek bogatych w kazeinę.",
    "doughEffects.summary": "Rozpuszcza się i zmiękcza ciasto; nie dodaje wiązania.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty, z których szybko wycieka mleczno-wytrawny sygnał i które wcześniej się rozpadają.",
    "limitations[0]": "Gorzki przy dużym udziale.",
    "limitations[1]": "Za dużo daje miękkie, krótkotrwałe przynęty.",
    "limitations[2]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} nadal się ścina i wiąże; hydrolizat tylko wycieka."
}

PLAIN["whey_hydrolysate"] = {
    "whatIsIt": "Białko serwatkowe rozłożone przez enzymy. Około 80 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki mleczny wyciek, także w zimnej wodzie\n• Zmiękcza twarde mieszanki z białkami mleka",
    "inTheDough": "Rozpuszcza się i zmiękcza ciasto; nie wiąże.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki wyciek i szybszy rozpad.",
    "watchOut": "• Gorzki, jeśli dasz go dużo\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Białko serwatkowe nadal wiąże; hydrolizat tylko wycieka."
}

TECHNICAL["hydrolysed_milk_protein"] = {
    "identity.shortDefinition": "Enzymatycznie hydrolizowane białko mleka; szybko rozpuszczalne peptydy. W postaci handlowej około 78 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia rozpuszczalne peptydy mleczne i aminokwasy, co wabi w zimnej wodzie.",
    "primaryFunctions[1]": "Zmiękcza twarde mieszanki z białkami mleka i przyspiesza ich rozpad.",
    "mechanisms[0].summary": "Enzymy tną białko mleka na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; nie wiążą już ani się nie ścinają.",
    "mechanisms[1].summary": "Wolne aminokwasy i małe peptydy są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 10 procent suchej mieszanki, często dla zrównoważenia mieszanek bogatych w kazeinę.",
    "doughEffects.summary": "Rozpuszcza się i zmiękcza ciasto; nie dodaje wiązania.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty, z których szybko wycieka mleczno-wytrawny sygnał i które wcześniej się rozpadają.",
    "limitations[0]": "Gorzki przy dużym udziale.",
    "limitations[1]": "Za dużo daje miękkie, krótkotrwałe przynęty.",
    "limitations[2]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "comparisons[0].summary": "{{ingredient:casein_hydrolysate}} pochodzi wyłącznie z kazeiny i jest nieco bardziej wytrawny; oba stosuje się tak samo."
}

PLAIN["hydrolysed_milk_protein"] = {
    "whatIsIt": "Białko mleka rozłożone przez enzymy. Około 78 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki mleczny wyciek, także w zimnej wodzie\n• Zmiękcza twarde mieszanki z białkami mleka",
    "inTheDough": "Rozpuszcza się i zmiękcza ciasto; nie wiąże.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki wyciek i szybszy rozpad.",
    "watchOut": "• Gorzki, jeśli dasz go dużo\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Hydrolizat kazeiny jest bardzo podobny."
}

TECHNICAL["casein_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatycznie hydrolizowana kazeina; rozpuszczalne peptydy i wolne aminokwasy. W postaci handlowej około 80 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia rozpuszczalne peptydy mleczne i aminokwasy, co wabi w zimnej wodzie.",
    "primaryFunctions[1]": "Zmiękcza twarde mieszanki z białkami mleka i przyspiesza ich rozpad.",
    "mechanisms[0].summary": "Enzymy tną białko mleka na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; nie wiążą już ani się nie ścinają.",
    "mechanisms[1].summary": "Wolne aminokwasy i małe peptydy są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 10 procent suchej mieszanki, często dla zrównoważenia mieszanek bogatych w kazeinę.",
    "doughEffects.summary": "Rozpuszcza się i zmiękcza ciasto; nie dodaje wiązania.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się do wody podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty, z których szybko wycieka mleczno-wytrawny sygnał i które wcześniej się rozpadają.",
    "limitations[0]": "Gorzki przy dużym udziale.",
    "limitations[1]": "Za dużo daje miękkie, krótkotrwałe przynęty.",
    "limitations[2]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "comparisons[0].summary": "{{ingredient:casein}} buduje twardość i mało wycieka; hydrolizat działa odwrotnie."
}

PLAIN["casein_hydrolysate"] = {
    "whatIsIt": "Kazeina rozłożona przez enzymy. Około 80 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki mleczny wyciek, także w zimnej wodzie\n• Zmiękcza twarde mieszanki z białkami mleka",
    "inTheDough": "Rozpuszcza się i zmiękcza ciasto; nie wiąże.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki wyciek i szybszy rozpad.",
    "watchOut": "• Gorzki, jeśli dasz go dużo\n• Za dużo daje miękkie przynęty\n• Przechowuj szczelnie zamknięty",
    "comparedWith[0].text": "Kazeina czyni przynęty twardymi; hydrolizat sprawia, że wyciekają."
}

TECHNICAL["potato_protein"] = {
    "identity.shortDefinition": "Koncentrat białka ziemniaczanego o dobrze zrównoważonych aminokwasach egzogennych. W postaci handlowej około 78 procent białka i 2 procent tłuszczu.",
    "primaryFunctions[0]": "Podnosi zawartość białka (78 procent) przy małej ilości skrobi i tłuszczu.",
    "primaryFunctions[1]": "Wiąże wodę i dobrze wiąże ciasto.",
    "primaryFunctions[2]": "Tańsza, neutralna w smaku alternatywa dla białek mleka.",
    "mechanisms[0].summary": "Rafinowane białko ziemniaczane wchłania kilkakrotność swojej masy wody i pęcznieje, zagęszczając ciasto.",
    "mechanisms[1].summary": "Podczas ogrzewania globuliny ziemniaka rozwijają się i ścinają razem z jajem, utwardzając przynętę.",
    "practicalUses.summary": "Stosowane w ilości od 3 do 15 procent suchej mieszanki, by podnieść białko w bazach z karmy dla ptaków, orzechów i zbóż.",
    "doughEffects.summary": "Chłonne: przewidź trochę więcej płynu, inaczej ciasto będzie sztywne i kruche.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde przynęty o mdłym, lekko ziemistym smaku i małym własnym wycieku.",
    "limitations[0]": "Mdłe: samo prawie nie wabi.",
    "limitations[1]": "Chłonie dużo płynu; dostosuj jaja lub płyny.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} jest tańsze, ale ubogie w metioninę; białko ziemniaczane ma lepszy skład aminokwasów i wiąże mocniej."
}

PLAIN["potato_protein"] = {
    "whatIsIt": "Koncentrat białka ziemniaczanego o dobrze zrównoważonym składzie aminokwasów. Około 78 procent białka.",
    "whyUseIt": "• Dużo białka, mało skrobi i tłuszczu\n• Wiąże wodę i ciasto\n• Tańsze niż białka mleka",
    "inTheDough": "Chłonne: dodaj trochę więcej płynu, inaczej ciasto zesztywnieje.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o mdłym, ziemistym smaku.",
    "watchOut": "• Smakuje niewiele\n• Dostosuj ilość płynu",
    "comparedWith[0].text": "Białko grochowe jest tańsze; ziemniaczane jest lepiej zrównoważone i mocniej wiąże."
}

TECHNICAL["soya_isolate"] = {
    "identity.shortDefinition": "Izolat białka sojowego o około 90 procent białka; neutralny w smaku i wiążący wodę. W postaci handlowej około 90 procent białka i 1 procent tłuszczu.",
    "primaryFunctions[0]": "Podnosi zawartość białka (90 procent) przy małej ilości skrobi i tłuszczu.",
    "primaryFunctions[1]": "Wiąże wodę i dobrze wiąże ciasto.",
    "primaryFunctions[2]": "Tańsza, neutralna w smaku alternatywa dla białek mleka.",
    "mechanisms[0].summary": "Rafinowane białko sojowe wchłania kilkakrotność swojej masy wody i pęcznieje, zagęszczając ciasto.",
    "mechanisms[1].summary": "Podczas ogrzewania globuliny soi rozwijają się i ścinają razem z jajem, utwardzając przynętę.",
    "practicalUses.summary": "Stosowane w ilości od 3 do 15 procent suchej mieszanki, by podnieść białko w bazach z karmy dla ptaków, orzechów i zbóż.",
    "doughEffects.summary": "Chłonne: przewidź trochę więcej płynu, inaczej ciasto będzie sztywne i kruche.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde przynęty o mdłym, lekko ziemistym smaku i małym własnym wycieku.",
    "limitations[0]": "Mdłe: samo prawie nie wabi.",
    "limitations[1]": "Chłonie dużo płynu; dostosuj jaja lub płyny.",
    "comparisons[0].summary": "{{ingredient:soy_protein_concentrate}} ma mniej białka, więcej błonnika i słabiej wiąże; izolat jest czystszy i lepiej żeluje."
}

PLAIN["soya_isolate"] = {
    "whatIsIt": "Izolat białka sojowego; neutralny w smaku i wiążący wodę. Około 90 procent białka.",
    "whyUseIt": "• Dużo białka, mało skrobi i tłuszczu\n• Wiąże wodę i ciasto\n• Tańsze niż białka mleka",
    "inTheDough": "Chłonne: dodaj trochę więcej płynu, inaczej ciasto zesztywnieje.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o mdłym, ziemistym smaku.",
    "watchOut": "• Smakuje niewiele\n• Dostosuj ilość płynu",
    "comparedWith[0].text": "Koncentrat jest mniej czysty i słabiej wiąże."
}

TECHNICAL["soy_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat białka sojowego płukany alkoholem, o 65 procent białka. W postaci handlowej około 65 procent białka i 1 procent tłuszczu.",
    "primaryFunctions[0]": "Podnosi zawartość białka (65 procent) przy małej ilości skrobi i tłuszczu.",
    "primaryFunctions[1]": "Wiąże wodę i daje umiarkowane wiązanie.",
    "primaryFunctions[2]": "Tańsza, neutralna w smaku alternatywa dla białek mleka.",
    "mechanisms[0].summary": "Rafinowane białko sojowe wchłania kilkakrotność swojej masy wody i pęcznieje, zagęszczając ciasto.",
    "mechanisms[1].summary": "Podczas ogrzewania globuliny soi rozwijają się i ścinają razem z jajem, utwardzając przynętę.",
    "practicalUses.summary": "Stosowane w ilości od 3 do 15 procent suchej mieszanki, by podnieść białko w bazach z karmy dla ptaków, orzechów i zbóż.",
    "doughEffects.summary": "Chłonne: przewidź trochę więcej płynu, inaczej ciasto będzie sztywne i kruche.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde przynęty o mdłym, lekko ziemistym smaku i małym własnym wycieku.",
    "limitations[0]": "Mdłe: samo prawie nie wabi.",
    "limitations[1]": "Chłonie dużo płynu; dostosuj jaja lub płyny.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} jest czystszy i mocniej wiąże."
}

PLAIN["soy_protein_concentrate"] = {
    "whatIsIt": "Koncentrat białka sojowego płukany alkoholem. Około 65 procent białka.",
    "whyUseIt": "• Dużo białka, mało skrobi i tłuszczu\n• Wiąże wodę i ciasto\n• Tańsze niż białka mleka",
    "inTheDough": "Chłonne: dodaj trochę więcej płynu, inaczej ciasto zesztywnieje.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o mdłym, ziemistym smaku.",
    "watchOut": "• Smakuje niewiele\n• Dostosuj ilość płynu",
    "comparedWith[0].text": "Izolat sojowy jest czystszy i mocniej wiąże."
}

TECHNICAL["wheat_protein_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatycznie hydrolizowany gluten pszenny; rozpuszczalne, wytrawne peptydy bogate w glutaminę. W postaci handlowej około 80 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia z przynęty rozpuszczalne peptydy pszenne i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia wytrawny smak bez białka zwierzęcego.",
    "mechanisms[0].summary": "Enzymy tną białko na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; hydrolizowane białko już nie wiąże.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak kwas glutaminowy, alanina i glicyna, są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 8 procent suchej mieszanki jako rozpuszczalny atraktor.",
    "doughEffects.summary": "Rozpuszcza się i lekko zmiękcza ciasto; nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty z szybkim, wytrawnym wyciekiem, który słabnie w ciągu godzin.",
    "limitations[0]": "Za dużo zmiękcza przynętę.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[2]": "Gorzkie nuty przy dużym udziale.",
    "comparisons[0].summary": "{{ingredient:wheat_gluten}} to nienaruszone białko i najsilniejsze roślinne spoiwo; hydrolizat stracił całe wiązanie i tylko wycieka."
}

PLAIN["wheat_protein_hydrolysate"] = {
    "whatIsIt": "Gluten pszenny rozłożony przez enzymy. Około 80 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, wytrawny wyciek pszenicy\n• Wzmocnienie smaku bez białka zwierzęcego",
    "inTheDough": "Rozpuszcza się i trochę zmiękcza ciasto.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki, wytrawny wyciek, który słabnie.",
    "watchOut": "• Za dużo zmiękcza przynętę\n• Przechowuj szczelnie zamknięty\n• Gorzki w dużych ilościach",
    "comparedWith[0].text": "Gluten pszenny mocno wiąże; ten tylko wycieka."
}

TECHNICAL["peanut_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizowane białko arachidowe; rozpuszczalne, słodko-orzechowe peptydy. W postaci handlowej około 70 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia z przynęty rozpuszczalne orzechowe peptydy i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia wytrawny smak bez białka zwierzęcego.",
    "mechanisms[0].summary": "Enzymy tną białko na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; hydrolizowane białko już nie wiąże.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak kwas glutaminowy, alanina i glicyna, są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 8 procent suchej mieszanki jako rozpuszczalny atraktor.",
    "doughEffects.summary": "Rozpuszcza się i lekko zmiękcza ciasto; nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty z szybkim, wytrawnym wyciekiem, który słabnie w ciągu godzin.",
    "limitations[0]": "Za dużo zmiękcza przynętę.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[2]": "Gorzkie nuty przy dużym udziale.",
    "comparisons[0].summary": "{{ingredient:peanut_flour}} buduje strukturę i wycieka powoli; z hydrolizatu orzechowy smak wycieka od razu."
}

PLAIN["peanut_hydrolysate"] = {
    "whatIsIt": "Białko arachidowe rozłożone przez enzymy; słodko-orzechowe. Około 70 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, wytrawny wyciek orzechowy\n• Wzmocnienie smaku bez białka zwierzęcego",
    "inTheDough": "Rozpuszcza się i trochę zmiękcza ciasto.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki, wytrawny wyciek, który słabnie.",
    "watchOut": "• Za dużo zmiękcza przynętę\n• Przechowuj szczelnie zamknięty\n• Gorzki w dużych ilościach",
    "comparedWith[0].text": "Mąka arachidowa wycieka powoli; ten od razu."
}

TECHNICAL["soy_protein_hydrolysate"] = {
    "identity.shortDefinition": "Enzymatycznie hydrolizowane białko sojowe; rozpuszczalne, wytrawne peptydy. W postaci handlowej około 80 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia z przynęty rozpuszczalne peptydy sojowe i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia wytrawny smak bez białka zwierzęcego.",
    "mechanisms[0].summary": "Enzymy tną białko na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; hydrolizowane białko już nie wiąże.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak kwas glutaminowy, alanina i glicyna, są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 8 procent suchej mieszanki jako rozpuszczalny atraktor.",
    "doughEffects.summary": "Rozpuszcza się i lekko zmiękcza ciasto; nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty z szybkim, wytrawnym wyciekiem, który słabnie w ciągu godzin.",
    "limitations[0]": "Za dużo zmiękcza przynętę.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[2]": "Gorzkie nuty przy dużym udziale.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} wiąże i się ścina; hydrolizat tylko wycieka."
}

PLAIN["soy_protein_hydrolysate"] = {
    "whatIsIt": "Białko sojowe rozłożone przez enzymy. Około 80 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, wytrawny wyciek soi\n• Wzmocnienie smaku bez białka zwierzęcego",
    "inTheDough": "Rozpuszcza się i trochę zmiękcza ciasto.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki, wytrawny wyciek, który słabnie.",
    "watchOut": "• Za dużo zmiękcza przynętę\n• Przechowuj szczelnie zamknięty\n• Gorzki w dużych ilościach",
    "comparedWith[0].text": "Izolat sojowy wiąże; ten tylko wycieka."
}

TECHNICAL["pea_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizowane białko grochowe; rozpuszczalne peptydy roślinne. W postaci handlowej około 78 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia z przynęty rozpuszczalne peptydy grochowe i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia wytrawny smak bez białka zwierzęcego.",
    "mechanisms[0].summary": "Enzymy tną białko na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; hydrolizowane białko już nie wiąże.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak kwas glutaminowy, alanina i glicyna, są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 8 procent suchej mieszanki jako rozpuszczalny atraktor.",
    "doughEffects.summary": "Rozpuszcza się i lekko zmiękcza ciasto; nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty z szybkim, wytrawnym wyciekiem, który słabnie w ciągu godzin.",
    "limitations[0]": "Za dużo zmiękcza przynętę.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[2]": "Gorzkie nuty przy dużym udziale.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} jest podobny i bardziej wytrawny."
}

PLAIN["pea_protein_hydrolysate"] = {
    "whatIsIt": "Białko grochowe rozłożone przez enzymy. Około 78 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, wytrawny wyciek grochu\n• Wzmocnienie smaku bez białka zwierzęcego",
    "inTheDough": "Rozpuszcza się i trochę zmiękcza ciasto.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki, wytrawny wyciek, który słabnie.",
    "watchOut": "• Za dużo zmiękcza przynętę\n• Przechowuj szczelnie zamknięty\n• Gorzki w dużych ilościach",
    "comparedWith[0].text": "Hydrolizat białka sojowego jest podobny i bardziej wytrawny."
}

TECHNICAL["potato_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizowane białko ziemniaczane; rozpuszczalne peptydy o zrównoważonym spektrum aminokwasów. W postaci handlowej około 75 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia z przynęty rozpuszczalne peptydy ziemniaczane i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia wytrawny smak bez białka zwierzęcego.",
    "mechanisms[0].summary": "Enzymy tną białko na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; hydrolizowane białko już nie wiąże.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak kwas glutaminowy, alanina i glicyna, są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 8 procent suchej mieszanki jako rozpuszczalny atraktor.",
    "doughEffects.summary": "Rozpuszcza się i lekko zmiękcza ciasto; nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty z szybkim, wytrawnym wyciekiem, który słabnie w ciągu godzin.",
    "limitations[0]": "Za dużo zmiękcza przynętę.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[2]": "Gorzkie nuty przy dużym udziale.",
    "comparisons[0].summary": "{{ingredient:pea_protein_hydrolysate}} jest podobny; peptydy ziemniaczane mają lepiej zrównoważony skład aminokwasów."
}

PLAIN["potato_protein_hydrolysate"] = {
    "whatIsIt": "Białko ziemniaczane rozłożone przez enzymy. Około 75 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, wytrawny wyciek ziemniaczany\n• Wzmocnienie smaku bez białka zwierzęcego",
    "inTheDough": "Rozpuszcza się i trochę zmiękcza ciasto.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki, wytrawny wyciek, który słabnie.",
    "watchOut": "• Za dużo zmiękcza przynętę\n• Przechowuj szczelnie zamknięty\n• Gorzki w dużych ilościach",
    "comparedWith[0].text": "Hydrolizat grochowy jest podobny, ale mniej zrównoważony."
}

TECHNICAL["rice_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hydrolizowane białko ryżowe; łagodne rozpuszczalne peptydy. W postaci handlowej około 75 procent białka.",
    "primaryFunctions[0]": "Szybko uwalnia z przynęty łagodne rozpuszczalne peptydy ryżowe i wolne aminokwasy.",
    "primaryFunctions[1]": "Wzmacnia wytrawny smak bez białka zwierzęcego.",
    "mechanisms[0].summary": "Enzymy tną białko na peptydy i wolne aminokwasy, które od razu się rozpuszczają i opuszczają przynętę przez dyfuzję; hydrolizowane białko już nie wiąże.",
    "mechanisms[1].summary": "Wolne aminokwasy, takie jak kwas glutaminowy, alanina i glicyna, są dla karpia bodźcami smakowymi.",
    "practicalUses.summary": "Stosowany w ilości od 1 do 8 procent suchej mieszanki jako rozpuszczalny atraktor.",
    "doughEffects.summary": "Rozpuszcza się i lekko zmiękcza ciasto; nie wiąże.",
    "cookingEffects.summary": "Nie ścina się; część wypłukuje się podczas gotowania.",
    "finishedBaitEffects.summary": "Przynęty z szybkim, wytrawnym wyciekiem, który słabnie w ciągu godzin.",
    "limitations[0]": "Za dużo zmiękcza przynętę.",
    "limitations[1]": "Przyciąga wilgoć: przechowuj szczelnie zamknięte.",
    "limitations[2]": "Gorzkie nuty przy dużym udziale.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} jest bardziej wytrawny; peptydy ryżowe są łagodniejsze."
}

PLAIN["rice_protein_hydrolysate"] = {
    "whatIsIt": "Białko ryżowe rozłożone przez enzymy; łagodne. Około 75 procent białka, już rozłożonego.",
    "whyUseIt": "• Szybki, łagodnie wytrawny wyciek ryżu\n• Wzmocnienie smaku bez białka zwierzęcego",
    "inTheDough": "Rozpuszcza się i trochę zmiękcza ciasto.",
    "duringCooking": "Nie ścina się; część się wypłukuje.",
    "finishedBait": "Szybki, wytrawny wyciek, który słabnie.",
    "watchOut": "• Za dużo zmiękcza przynętę\n• Przechowuj szczelnie zamknięty\n• Gorzki w dużych ilościach",
    "comparedWith[0].text": "Hydrolizat sojowy jest bardziej wytrawny."
}

TECHNICAL["pea_protein"] = {
    "identity.shortDefinition": "Koncentrat białka grochowego o około 80 procent białka. W postaci handlowej około 80 procent białka i 5 procent tłuszczu.",
    "primaryFunctions[0]": "Podnosi zawartość białka (80 procent) przy małej ilości skrobi i tłuszczu.",
    "primaryFunctions[1]": "Wiąże wodę i daje umiarkowane wiązanie.",
    "primaryFunctions[2]": "Tańsza, neutralna w smaku alternatywa dla białek mleka.",
    "mechanisms[0].summary": "Rafinowane białko grochowe wchłania kilkakrotność swojej masy wody i pęcznieje, zagęszczając ciasto.",
    "mechanisms[1].summary": "Podczas ogrzewania globuliny grochu rozwijają się i ścinają razem z jajem, utwardzając przynętę.",
    "practicalUses.summary": "Stosowane w ilości od 3 do 15 procent suchej mieszanki, by podnieść białko w bazach z karmy dla ptaków, orzechów i zbóż.",
    "doughEffects.summary": "Chłonne: przewidź trochę więcej płynu, inaczej ciasto będzie sztywne i kruche.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde przynęty o mdłym, lekko ziemistym smaku i małym własnym wycieku.",
    "limitations[0]": "Mdłe: samo prawie nie wabi.",
    "limitations[1]": "Chłonie dużo płynu; dostosuj jaja lub płyny.",
    "limitations[2]": "Ubogie w metioninę; łącz z białkiem zwierzęcym.",
    "comparisons[0].summary": "{{ingredient:pea_protein_isolate}} jest czystszy i nieco lepiej rozpuszczalny; koncentrat jest tańszy."
}

PLAIN["pea_protein"] = {
    "whatIsIt": "Koncentrat białka grochowego. Około 80 procent białka.",
    "whyUseIt": "• Dużo białka, mało skrobi i tłuszczu\n• Wiąże wodę i ciasto\n• Tańsze niż białka mleka",
    "inTheDough": "Chłonne: dodaj trochę więcej płynu, inaczej ciasto zesztywnieje.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o mdłym, ziemistym smaku.",
    "watchOut": "• Smakuje niewiele\n• Dostosuj ilość płynu\n• Ubogie w metioninę",
    "comparedWith[0].text": "Izolat jest czystszy, koncentrat tańszy."
}

TECHNICAL["pea_protein_isolate"] = {
    "identity.shortDefinition": "Izolat białka grochowego o około 85 procent białka. W postaci handlowej około 85 procent białka i 3 procent tłuszczu.",
    "primaryFunctions[0]": "Podnosi zawartość białka (85 procent) przy małej ilości skrobi i tłuszczu.",
    "primaryFunctions[1]": "Wiąże wodę i daje umiarkowane wiązanie.",
    "primaryFunctions[2]": "Tańsza, neutralna w smaku alternatywa dla białek mleka.",
    "mechanisms[0].summary": "Rafinowane białko grochowe wchłania kilkakrotność swojej masy wody i pęcznieje, zagęszczając ciasto.",
    "mechanisms[1].summary": "Podczas ogrzewania globuliny grochu rozwijają się i ścinają razem z jajem, utwardzając przynętę.",
    "practicalUses.summary": "Stosowane w ilości od 3 do 15 procent suchej mieszanki, by podnieść białko w bazach z karmy dla ptaków, orzechów i zbóż.",
    "doughEffects.summary": "Chłonne: przewidź trochę więcej płynu, inaczej ciasto będzie sztywne i kruche.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde przynęty o mdłym, lekko ziemistym smaku i małym własnym wycieku.",
    "limitations[0]": "Mdłe: samo prawie nie wabi.",
    "limitations[1]": "Chłonie dużo płynu; dostosuj jaja lub płyny.",
    "limitations[2]": "Ubogie w metioninę; łącz z białkiem zwierzęcym.",
    "comparisons[0].summary": "{{ingredient:yellow_pea_protein_isolate}} to ten sam rodzaj produktu; oba zachowują się tak samo."
}

PLAIN["pea_protein_isolate"] = {
    "whatIsIt": "Izolat białka grochowego. Około 85 procent białka.",
    "whyUseIt": "• Dużo białka, mało skrobi i tłuszczu\n• Wiąże wodę i ciasto\n• Tańsze niż białka mleka",
    "inTheDough": "Chłonne: dodaj trochę więcej płynu, inaczej ciasto zesztywnieje.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o mdłym, ziemistym smaku.",
    "watchOut": "• Smakuje niewiele\n• Dostosuj ilość płynu\n• Ubogie w metioninę",
    "comparedWith[0].text": "Izolat białka z żółtego grochu zachowuje się tak samo."
}

TECHNICAL["yellow_pea_protein_isolate"] = {
    "identity.shortDefinition": "Izolat białka z żółtego grochu, około 84 procent białka. W postaci handlowej około 84 procent białka i 3 procent tłuszczu.",
    "primaryFunctions[0]": "Podnosi zawartość białka (84 procent) przy małej ilości skrobi i tłuszczu.",
    "primaryFunctions[1]": "Wiąże wodę i daje umiarkowane wiązanie.",
    "primaryFunctions[2]": "Tańsza, neutralna w smaku alternatywa dla białek mleka.",
    "mechanisms[0].summary": "Rafinowane białko grochowe wchłania kilkakrotność swojej masy wody i pęcznieje, zagęszczając ciasto.",
    "mechanisms[1].summary": "Podczas ogrzewania globuliny grochu rozwijają się i ścinają razem z jajem, utwardzając przynętę.",
    "practicalUses.summary": "Stosowane w ilości od 3 do 15 procent suchej mieszanki, by podnieść białko w bazach z karmy dla ptaków, orzechów i zbóż.",
    "doughEffects.summary": "Chłonne: przewidź trochę więcej płynu, inaczej ciasto będzie sztywne i kruche.",
    "cookingEffects.summary": "Ścina się z jajem i utwardza przynętę.",
    "finishedBaitEffects.summary": "Twarde przynęty o mdłym, lekko ziemistym smaku i małym własnym wycieku.",
    "limitations[0]": "Mdłe: samo prawie nie wabi.",
    "limitations[1]": "Chłonie dużo płynu; dostosuj jaja lub płyny.",
    "limitations[2]": "Ubogie w metioninę; łącz z białkiem zwierzęcym.",
    "comparisons[0].summary": "{{ingredient:pea_protein_isolate}} to ten sam rodzaj produktu."
}

PLAIN["yellow_pea_protein_isolate"] = {
    "whatIsIt": "Izolat białka z żółtego grochu. Około 84 procent białka.",
    "whyUseIt": "• Dużo białka, mało skrobi i tłuszczu\n• Wiąże wodę i ciasto\n• Tańsze niż białka mleka",
    "inTheDough": "Chłonne: dodaj trochę więcej płynu, inaczej ciasto zesztywnieje.",
    "duringCooking": "Ścina się z jajem i utwardza przynętę.",
    "finishedBait": "Twarde przynęty o mdłym, ziemistym smaku.",
    "watchOut": "• Smakuje niewiele\n• Dostosuj ilość płynu\n• Ubogie w metioninę",
    "comparedWith[0].text": "Izolat białka grochowego zachowuje się tak samo."
}

TECHNICAL["fermented_soybean_powder"] = {
    "identity.shortDefinition": "Śruta sojowa fermentowana bakteriami; częściowo wstępnie strawiona i kwaskowata. W postaci handlowej około 48 procent białka.",
    "primaryFunctions[0]": "Dostarcza białka roślinnego łatwiej strawnego niż zwykła śruta sojowa.",
    "primaryFunctions[1]": "Dodaje kwaskowato-wytrawnej nuty fermentacji, która szybciej wycieka.",
    "mechanisms[0].summary": "Fermentacja bakteryjna rozkłada część białka na peptydy i wolne aminokwasy oraz usuwa dużą część inhibitorów trypsyny i niestrawnych cukrów surowej soi.",
    "practicalUses.summary": "Stosowana w ilości od 5 do 25 procent suchej mieszanki w bazach wytrawnych i z mączką rybną.",
    "doughEffects.summary": "Chłonie płyn i daje nieco bardziej miękkie ciasto niż zwykła mąka sojowa.",
    "cookingEffects.summary": "Twardnieje z jajem; kwaskowata nuta łagodnieje w gotowaniu.",
    "finishedBaitEffects.summary": "Umiarkowanie twarde przynęty z wytrawnym, kwaskowatym wyciekiem.",
    "limitations[0]": "Jak każda soja uboga w metioninę.",
    "limitations[1]": "Zapach fermentacji nie każdemu pasuje do słodkich przynęt.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} to zwykła prażona soja; fermentowana śruta jest lepiej strawna, lepiej rozpuszczalna i bardziej wytrawna."
}

PLAIN["fermented_soybean_powder"] = {
    "whatIsIt": "Fermentowana śruta sojowa: kwaskowata i łatwiej strawna. Około 48 procent białka.",
    "whyUseIt": "• Łatwiej strawna niż zwykła soja\n• Kwaskowato-wytrawny wyciek",
    "inTheDough": "Daje nieco bardziej miękkie ciasto niż mąka sojowa.",
    "duringCooking": "Twardnieje z jajem; kwaskowatość łagodnieje.",
    "finishedBait": "Twarde przynęty z wytrawnym, kwaskowatym wyciekiem.",
    "watchOut": "• Łącz z białkiem zwierzęcym\n• Pasuje bardziej do wytrawnych niż słodkich przynęt",
    "comparedWith[0].text": "Mąka sojowa jest zwykła; ta jest lepiej strawna i bardziej wytrawna."
}

TECHNICAL["corn_flour"] = {
    "identity.shortDefinition": "Skrobia kukurydziana: rafinowana skrobia z kukurydzy, prawie bez białka i tłuszczu.",
    "primaryFunctions[0]": "Mocno wiąże, gdy skleikuje się w gotowaniu.",
    "primaryFunctions[1]": "Napina skórkę i utwardza przynętę podczas stygnięcia.",
    "primaryFunctions[2]": "Już w małych dawkach zagęszcza glugi i pastę.",
    "mechanisms[0].summary": "Ziarna skrobi kukurydzianej pęcznieją i kleikują w około 62 do 72 stopni Celsjusza, a przy stygnięciu amyloza tężeje w twardy żel, który trzyma przynętę w całości.",
    "practicalUses.summary": "2 do 10 procent suchej mieszanki jako spoiwo.",
    "doughEffects.summary": "W surowym cieście zachowuje się jak drobny, suchy proszek i prawie nie wiąże przed gotowaniem.",
    "cookingEffects.summary": "Kleikuje w gotowaniu i tężeje na twardo, gdy przynęta stygnie.",
    "finishedBaitEffects.summary": "Twarde przynęty z napiętą skórką.",
    "limitations[0]": "Nie działa przed ogrzaniem: nie uratuje kruchego surowego ciasta.",
    "limitations[1]": "Za dużo daje twardą, szklistą skórkę, która wolno uwalnia składniki.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} bardziej pęcznieje i daje gładszy, bardziej elastyczny żel; skrobia kukurydziana tężeje twardziej i nieprzejrzyście."
}

PLAIN["corn_flour"] = {
    "whatIsIt": "Czysta skrobia kukurydziana.",
    "whyUseIt": "• Mocno wiąże po ugotowaniu\n• Napina skórkę\n• Zagęszcza glugi",
    "inTheDough": "W surowym cieście jest jak suchy proszek; wiąże dopiero po ugotowaniu.",
    "duringCooking": "Pęcznieje w gotowaniu i tężeje przy stygnięciu.",
    "finishedBait": "Twarde przynęty z napiętą skórką.",
    "watchOut": "• Nie naprawi kruchego surowego ciasta\n• Za dużo daje twardą skórkę",
    "comparedWith[0].text": "Skrobia ziemniaczana daje gładszy, bardziej elastyczny żel; kukurydziana twardszy."
}

TECHNICAL["pre_cooked_semolina"] = {
    "identity.shortDefinition": "Parowana i suszona semolina z pszenicy durum; około 12 procent białka. Jej skrobia jest już częściowo skleikowana.",
    "primaryFunctions[0]": "Wiąże surowe ciasto wcześniej niż zwykła semolina.",
    "primaryFunctions[1]": "Daje strukturę i twardą skórkę.",
    "mechanisms[0].summary": "Parowanie skleikowało część skrobi, więc cząstki chłoną wodę i wiążą już w surowym cieście; gotowanie dopełnia ścinania.",
    "practicalUses.summary": "Stosowana w ilości od 3 do 50 procent suchej mieszanki jako nośnik struktury.",
    "doughEffects.summary": "Chłonie płyn szybciej niż surowa semolina i wcześniej trzyma ciasto w całości.",
    "cookingEffects.summary": "Szybko się ścina; wystarczy krótsze gotowanie.",
    "finishedBaitEffects.summary": "Twarde przynęty z gładką skórką.",
    "limitations[0]": "Zawiera gluten.",
    "limitations[1]": "Nośnik struktury, nie atraktor.",
    "comparisons[0].summary": "{{ingredient:semolina}} jest surowa i gruba, wiąże później i bardziej ścina się w gotowaniu; wersja parowana wiąże wcześniej i mocniej."
}

PLAIN["pre_cooked_semolina"] = {
    "whatIsIt": "Semolina, którą uparowano i wysuszono.",
    "whyUseIt": "• Wcześniej wiąże surowe ciasto\n• Struktura i twarda skórka",
    "inTheDough": "Chłonie płyn szybciej niż surowa semolina i wcześniej się trzyma.",
    "duringCooking": "Szybko się ścina; wystarczy krótsze gotowanie.",
    "finishedBait": "Twarde przynęty z gładką skórką.",
    "watchOut": "• Zawiera gluten\n• Nie jest atraktorem",
    "comparedWith[0].text": "Surowa semolina wiąże później i bardziej ścina się w gotowaniu."
}

TECHNICAL["wheat_bran"] = {
    "identity.shortDefinition": "Otręby pszenne: zewnętrzne warstwy ziarna pszenicy; około 10 procent błonnika, 15 procent białka.",
    "primaryFunctions[0]": "Rozluźnia strukturę i przyspiesza rozpad.",
    "primaryFunctions[1]": "Dodaje błonnika i pełnej, zbożowej nuty.",
    "mechanisms[0].summary": "Płatki otrąb to głównie nierozpuszczalne włókno ścian komórkowych; chłoną wodę, ale nie wiążą, więc rozluźniają strukturę ciasta.",
    "practicalUses.summary": "Stosowane w ilości od 2 do 10 procent suchej mieszanki.",
    "doughEffects.summary": "Czynią ciasto ziarnistym i kruchym; przy większym udziale może się kruszyć.",
    "cookingEffects.summary": "Bez zmian w gotowaniu; przynęta pozostaje otwarta.",
    "finishedBaitEffects.summary": "Otwarte przynęty, które szybciej się rozpadają.",
    "limitations[0]": "Dawkuj nisko, inaczej pasta się kruszy.",
    "limitations[1]": "Daje rybom niewiele wartości odżywczej.",
    "comparisons[0].summary": "{{ingredient:oatmeal}} też rozluźnia strukturę, ale lepiej wiąże i daje więcej energii."
}

PLAIN["wheat_bran"] = {
    "whatIsIt": "Łuskowata zewnętrzna okrywa ziarna pszenicy.",
    "whyUseIt": "• Rozluźniają strukturę\n• Dodają błonnika",
    "inTheDough": "Czynią ciasto ziarnistym; przy nadmiarze się kruszy.",
    "duringCooking": "W gotowaniu pozostają bez zmian.",
    "finishedBait": "Otwarte przynęty, które szybciej się rozpadają.",
    "watchOut": "• Dawkuj nisko\n• Mało wartości odżywczej",
    "comparedWith[0].text": "Mąka owsiana też rozluźnia przynętę, ale lepiej się trzyma."
}

TECHNICAL["egg_compound"] = {
    "identity.shortDefinition": "Suszone całe jajo wzbogacone białkiem jaja dla większej siły ścinania; około 55 procent białka i 30 procent tłuszczu.",
    "primaryFunctions[0]": "Wiąże przynętę i ścina ją mocniej niż samo całe jajo.",
    "primaryFunctions[1]": "Emulguje oleje i dodaje tłuszczu oraz białka jaja.",
    "mechanisms[0].summary": "Dodane białko jaja zwiększa udział białka ścinającego się w cieple, więc żel powstały w gotowaniu jest twardszy niż z samym całym jajem.",
    "mechanisms[1].summary": "Część żółtkowa zatrzymuje oleje w cieście.",
    "practicalUses.summary": "Stosowana w ilości od 3 do 15 procent suchej mieszanki, rozrobiona w jajach przed kulaniem.",
    "doughEffects.summary": "Czyni ciasto gładkim i spójnym.",
    "cookingEffects.summary": "W gotowaniu mocno się ścina.",
    "finishedBaitEffects.summary": "Twarde przynęty z gładką skórką.",
    "limitations[0]": "Przed kulaniem pozwól jej w pełni nasiąknąć.",
    "limitations[1]": "Tłuszcz się starzeje: przechowuj szczelnie zamkniętą.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} ma więcej tłuszczu i ścina się słabiej; mieszanka jajeczna ścina się twardziej."
}

PLAIN["egg_compound"] = {
    "whatIsIt": "Suszone całe jajo z dodatkiem białka jaja.",
    "whyUseIt": "• Ścina się mocniej niż całe jajo\n• Łączy oleje, dodaje białka",
    "inTheDough": "Najpierw wmieszaj ją w jajka; ciasto robi się gładkie.",
    "duringCooking": "Mocno się ścina.",
    "finishedBait": "Twarde przynęty z gładką skórką.",
    "watchOut": "• Pozwól jej w pełni nasiąknąć\n• Przechowuj szczelnie zamkniętą",
    "comparedWith[0].text": "Proszek z całych jaj jest tłustszy i ścina się słabiej."
}

TECHNICAL["psyllium_husk_powder"] = {
    "identity.shortDefinition": "Mielona łuska babki płesznik: śluzowy błonnik, który pęcznieje i wiąże wodę.",
    "primaryFunctions[0]": "Wiąże wodę w śliski żel, który trzyma ciasto w całości.",
    "primaryFunctions[1]": "Dodaje rozpuszczalnego błonnika.",
    "mechanisms[0].summary": "Śluz z łuski, arabinoksylan, wchłania wielokrotność swojej masy wody i pęcznieje w lepki żel.",
    "practicalUses.summary": "Stosowana w ilości od 0,5 do 3 procent suchej mieszanki, z dodatkową wodą i odpoczynkiem przed kulaniem.",
    "doughEffects.summary": "Pęcznieje przez kilka minut i czyni ciasto lepkim i spójnym.",
    "cookingEffects.summary": "Żel wytrzymuje gotowanie.",
    "finishedBaitEffects.summary": "Spójne przynęty, które trzymają wodę.",
    "limitations[0]": "Potrzebuje dodatkowej wody i czasu na napęcznienie.",
    "limitations[1]": "Za dużo czyni ciasto śluzowatym.",
    "comparisons[0].summary": "{{ingredient:guar_gum}} działa w mniejszych dawkach i szybciej; babka płesznik pęcznieje powoli i potrzebuje więcej wody."
}

PLAIN["psyllium_husk_powder"] = {
    "whatIsIt": "Mielona łuska nasion babki płesznik, pęczniejący błonnik.",
    "whyUseIt": "• Wiąże wodę w lepki żel\n• Rozpuszczalny błonnik",
    "inTheDough": "Pęcznieje przez kilka minut i czyni ciasto lepkim. Dodaj więcej wody i odstaw.",
    "duringCooking": "Żel wytrzymuje gotowanie.",
    "finishedBait": "Przynęty, które trzymają się w całości i zachowują wilgoć.",
    "watchOut": "• Potrzebuje więcej wody i odpoczynku\n• Za dużo robi się śluzowate",
    "comparedWith[0].text": "Guma guar działa szybciej w mniejszych dawkach."
}

TECHNICAL["poppy_seed_meal"] = {
    "identity.shortDefinition": "Mielony cały mak; bogaty w tłuszcz, o łagodnym orzechowym smaku. W postaci handlowej około 18 procent białka i 42 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje oleju z nasion, energii i słodkiego, orzechowego smaku.",
    "primaryFunctions[1]": "Zmiękcza przynętę i niesie aromaty rozpuszczalne w tłuszczu.",
    "mechanisms[0].summary": "Mielone całe nasiona, nie makuch: zostaje w nich około 42 procent oleju, który uwalnia się, gdy komórki nasion pękają.",
    "practicalUses.summary": "Stosowany w ilości od 5 do 20 procent suchej mieszanki w bazach orzechowych i z nasion.",
    "doughEffects.summary": "Czyni ciasto treściwym, miękkim i lekko oleistym; wiąże słabo.",
    "cookingEffects.summary": "W gotowaniu wychodzi trochę oleju; przynęta ścina się miękciej.",
    "finishedBaitEffects.summary": "Bardziej miękkie przynęty z orzechowo-oleistym wyciekiem.",
    "limitations[0]": "Olej z czasem jełczeje: kupuj świeży, trzymaj w chłodzie.",
    "limitations[1]": "Za dużo daje miękkie, tłuste przynęty.",
    "comparisons[0].summary": "{{ingredient:sesame_seed_meal}} to makuch z dużo mniejszą ilością oleju i większą ilością białka."
}

PLAIN["poppy_seed_meal"] = {
    "whatIsIt": "Mielony mak; bogaty w tłuszcz i łagodny. Około 42 procent tłuszczu.",
    "whyUseIt": "• Olej z nasion i orzechowy smak\n• Bardziej miękka przynęta, niesie aromaty",
    "inTheDough": "Czyni ciasto treściwym i lekko oleistym.",
    "duringCooking": "Wychodzi trochę oleju; przynęta ścina się miękciej.",
    "finishedBait": "Bardziej miękkie przynęty z orzechowym wyciekiem.",
    "watchOut": "• Jełczeje: trzymaj w chłodzie\n• Za dużo daje tłuste przynęty",
    "comparedWith[0].text": "Mączka sezamowa ma mniej oleju i więcej białka."
}

TECHNICAL["sunflower_kernel_meal"] = {
    "identity.shortDefinition": "Mielone łuskane ziarna słonecznika; bogate w tłuszcz, orzechowe i słodkie. W postaci handlowej około 24 procent białka i 50 procent tłuszczu.",
    "primaryFunctions[0]": "Dodaje oleju z nasion, energii i słodkiego, orzechowego smaku.",
    "primaryFunctions[1]": "Zmiękcza przynętę i niesie aromaty rozpuszczalne w tłuszczu.",
    "mechanisms[0].summary": "Mielone całe nasiona, nie makuch: zostaje w nich około 50 procent oleju, który uwalnia się, gdy komórki nasion pękają.",
    "practicalUses.summary": "Stosowany w ilości od 5 do 20 procent suchej mieszanki w bazach orzechowych i z nasion.",
    "doughEffects.summary": "Czyni ciasto treściwym, miękkim i lekko oleistym; wiąże słabo.",
    "cookingEffects.summary": "W gotowaniu wychodzi trochę oleju; przynęta ścina się miękciej.",
    "finishedBaitEffects.summary": "Bardziej miękkie przynęty z orzechowo-oleistym wyciekiem.",
    "limitations[0]": "Olej z czasem jełczeje: kupuj świeży, trzymaj w chłodzie.",
    "limitations[1]": "Za dużo daje miękkie, tłuste przynęty.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} to odtłuszczona śruta z dużą ilością łuski: chuda i włóknista."
}

PLAIN["sunflower_kernel_meal"] = {
    "whatIsIt": "Mielone łuskane ziarna słonecznika; bogate w tłuszcz i słodkie. Około 50 procent tłuszczu.",
    "whyUseIt": "• Olej z nasion i orzechowy smak\n• Bardziej miękka przynęta, niesie aromaty",
    "inTheDough": "Czyni ciasto treściwym i lekko oleistym.",
    "duringCooking": "Wychodzi trochę oleju; przynęta ścina się miękciej.",
    "finishedBait": "Bardziej miękkie przynęty z orzechowym wyciekiem.",
    "watchOut": "• Jełczeje: trzymaj w chłodzie\n• Za dużo daje tłuste przynęty",
    "comparedWith[0].text": "Śruta słonecznikowa jest chuda i włóknista."
}

TECHNICAL["fructose"] = {
    "identity.shortDefinition": "Fruktoza (cukier owocowy): cukier prosty, słodszy od sacharozy i bardzo dobrze rozpuszczalny.",
    "primaryFunctions[0]": "Mocno słodzi w przeliczeniu na gram.",
    "primaryFunctions[1]": "Dodaje rozpuszczalnego składnika, który wycieka, i miękkości.",
    "mechanisms[0].summary": "Cukier rozpuszcza się w płynie ciasta, wiąże wodę i uplastycznia sieć białkowo-skrobiową, co zmiękcza przynętę, a w wodzie łatwo wycieka.",
    "mechanisms[1].summary": "Jest cukrem redukującym i łatwo brązowieje z białkiem podczas ogrzewania.",
    "practicalUses.summary": "Od 1 do 8 procent suchej mieszanki; dla tej samej słodyczy potrzeba jej mniej niż sacharozy.",
    "doughEffects.summary": "Rozpuszcza się od razu i zmiękcza ciasto; silnie higroskopijna.",
    "cookingEffects.summary": "Częściowo wypłukuje się do wody i przyrumienia skórkę.",
    "finishedBaitEffects.summary": "Słodkie, miękkie przynęty, z których szybko wycieka słodycz.",
    "limitations[0]": "Bardzo higroskopijna: przynęty mogą się kleić.",
    "limitations[1]": "Karmi drobnoustroje w wilgotnych przynętach.",
    "comparisons[0].summary": "Sacharoza jest mniej słodka i mniej higroskopijna; {{ingredient:fructose}} daje więcej słodyczy, ale ściąga więcej wilgoci."
}

PLAIN["fructose"] = {
    "whatIsIt": "Cukier owocowy, słodszy od zwykłego cukru.",
    "whyUseIt": "• Mocna słodycz\n• Rozpuszczalna słodycz, która wycieka\n• 1–8 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się od razu; ciasto robi się miększe.",
    "duringCooking": "Część się wypłukuje; skórka się rumieni.",
    "finishedBait": "Słodkie, miękkie przynęty.",
    "watchOut": "• Ściąga wilgoć: przynęty mogą się kleić\n• Karmi pleśń w wilgotnych przynętach",
    "comparedWith[0].text": "Zwykły cukier jest mniej słodki i ściąga mniej wilgoci."
}

TECHNICAL["sucrose"] = {
    "identity.shortDefinition": "Sacharoza: zwykły cukier trzcinowy lub buraczany.",
    "primaryFunctions[0]": "Słodzi przynętę.",
    "primaryFunctions[1]": "Dodaje rozpuszczalnej słodyczy, która wycieka, i zmiękcza strukturę.",
    "mechanisms[0].summary": "Cukier rozpuszcza się w płynie ciasta, wiąże wodę i uplastycznia sieć białkowo-skrobiową, co zmiękcza przynętę, a w wodzie łatwo wycieka.",
    "practicalUses.summary": "Od 1 do 8 procent suchej mieszanki.",
    "doughEffects.summary": "Rozpuszcza się w jajach i zmiękcza ciasto; drobny cukier rozpuszcza się szybciej.",
    "cookingEffects.summary": "Częściowo wypłukuje się do wody; w temperaturze wrzenia mało brązowieje.",
    "finishedBaitEffects.summary": "Słodkie, nieco bardziej miękkie przynęty.",
    "limitations[0]": "Karmi drobnoustroje w wilgotnych, niekonserwowanych przynętach.",
    "limitations[1]": "Duże dawki czynią przynęty miękkimi i lepkimi.",
    "comparisons[0].summary": "Dekstroza jest mniej słodka i mocniej brązowieje; {{ingredient:sucrose}} to wzorzec słodyczy.",
    "comparisons[1].summary": "Melasa w proszku dodaje do cukru ciemny, mineralny smak."
}

PLAIN["sucrose"] = {
    "whatIsIt": "Zwykły cukier.",
    "whyUseIt": "• Słodzi przynętę\n• Wycieka w wodzie\n• 1–8 % suchej mieszanki",
    "inTheDough": "Rozpuszcza się i zmiękcza ciasto.",
    "duringCooking": "Część wypłukuje się podczas gotowania.",
    "finishedBait": "Słodkie, nieco bardziej miękkie przynęty.",
    "watchOut": "• Karmi pleśń w wilgotnych przynętach\n• Za dużo czyni przynęty miękkimi i lepkimi",
    "comparedWith[0].text": "Dekstroza jest mniej słodka i mocniej brązowieje.",
    "comparedWith[1].text": "Melasa w proszku dodaje ciemnego, pełnego smaku."
}
