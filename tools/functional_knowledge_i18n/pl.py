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
