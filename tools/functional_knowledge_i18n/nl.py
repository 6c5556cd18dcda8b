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

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Watervrije betaïne (trimethylglycine) uit suikerbieten: een zeer goed oplosbare, zoet-hartige eetprikkel.",
    "primaryFunctions[0]": "Prikkelt het azen als een van de bekendste aasadditieven.",
    "primaryFunctions[1]": "Geeft een zoet-hartige smaak die snel vrijkomt, ook in koud water.",
    "mechanisms[0].summary": "Betaïne (trimethylglycine) is zeer goed oplosbaar en voor veel vissoorten een goed beschreven eetprikkel; het komt snel uit het aas vrij en blijft in koud water werken.",
    "practicalUses.summary": "0,5 tot 2 procent van de droge mix, door de poeders gemengd of opgelost in de eieren.",
    "doughEffects.summary": "Lost op en trekt vocht aan; het deeg kan iets zachter worden.",
    "cookingEffects.summary": "Doorstaat het koken; een deel gaat over in het water.",
    "finishedBaitEffects.summary": "Snelle afgifte van smaak op de stek; het effect is het sterkst in de eerste uren.",
    "limitations[0]": "Hygroscopisch: goed afgesloten bewaren.",
    "limitations[1]": "Spoelt snel uit en blijft niet lang in het aas.",
    "comparisons[0].summary": "Betaïne-HCl is het zure zout en verlaagt de pH; {{ingredient:betaine}} is neutraal.",
    'comparisons[1].summary': "Vloeibare betaïne is dezelfde werkzame stof in water, voor dips en pasta's.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Zeezout uit ingedampt zeewater: vooral natriumchloride met kleine hoeveelheden magnesium-, calcium- en kaliumzouten.",
    "primaryFunctions[0]": "Kruidt het aas en rondt zoete en hartige smaken af.",
    "primaryFunctions[1]": "Brengt mineralen en verlaagt de wateractiviteit iets.",
    "mechanisms[0].summary": "Opgelost natriumchloride verlaagt de wateractiviteit en versterkt de zoute smaak; bij 0,5 tot 2 procent van de droge mix is het effect op microben klein vergeleken met vochtvasthouders en conserveermiddelen.",
    "practicalUses.summary": "0,5 tot 2 procent van de droge mix; onder 2 procent blijven.",
    "doughEffects.summary": "Lost op in de eieren; in deze doseringen verandert het de verwerking nauwelijks.",
    "cookingEffects.summary": "Blijft in het aas; een deel gaat over in het kookwater.",
    "finishedBaitEffects.summary": "Een gekruide smaak die snel vrijkomt in het water.",
    "limitations[0]": "Boven ongeveer 2 procent wordt het aas scherp en trekt het zout water uit de huid.",
    "limitations[1]": "In aasdoseringen geen conserveermiddel.",
    "comparisons[0].summary": "Steenzout is bijna zuiver natriumchloride; {{ingredient:sea_salt}} brengt iets meer van de andere zeemineralen mee.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Gistextractpoeder: het gesproeidroogde oplosbare deel van gist, ongeveer 60 procent eiwit.",
    "primaryFunctions[0]": "Geeft een sterke, hartige gistaantrekking die het hele jaar werkt.",
    "primaryFunctions[1]": "Verhoogt het eiwit en de B-vitamines.",
    "mechanisms[0].summary": "Gistextract is het oplosbare binnenste van gistcellen: peptiden, vrije aminozuren (vooral glutamaat) en nucleotiden, die bijna volledig oplossen en een sterke, hartige afgifte geven.",
    "practicalUses.summary": "1 tot 5 procent van de droge mix; zoals geleverd ongeveer 60 procent eiwit en 0,5 procent vet.",
    "doughEffects.summary": "Het poeder lost op in de eieren en maakt het deeg bruin en iets plakkerig; het geeft smaak, geen structuur.",
    "cookingEffects.summary": "Een deel gaat over in het kookwater.",
    "finishedBaitEffects.summary": "Sterke, hartige afgifte, het snelst direct na het inwerpen.",
    "limitations[0]": "Hygroscopisch: goed afgesloten bewaren, anders wordt het een harde klont.",
    "limitations[1]": "Een deel van de stikstof is nucleïnezuur, geen eiwit.",
    "comparisons[0].summary": "Biergist geeft langzaam af; {{ingredient:yeast_extract_powder}} lost bijna volledig op.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Tijgernotenmeel: fijngemalen knollen van Cyperus esculentus; zoet, nootachtig en vezelrijk. Zoals geleverd ongeveer 24 procent vet en 7 procent vezels; van nature zoet.",
    "primaryFunctions[0]": "Geeft een zoete, nootachtige smaak die karpers graag nemen.",
    "primaryFunctions[1]": "Zuigt vloeistoffen en smaakstoffen op.",
    "primaryFunctions[2]": "Geeft structuur en energie.",
    "mechanisms[0].summary": "Tijgernoten zijn knollen vol suikers, zetmeel, vezels en een olie die veel op olijfolie lijkt; de suikers lossen op en komen vrij terwijl de deeltjes water opnemen.",
    "practicalUses.summary": "5 tot 20 procent van de droge mix in noten-, vogelvoer- en partikelaas vanwege de zoete, nootachtige smaak; vezels en vet houden het aas open en zacht.",
    "doughEffects.summary": "Glad en absorberend; neemt vocht op en bindt zwak.",
    "cookingEffects.summary": "De deeltjes worden zacht bij het koken; de zoete smaak komt door.",
    "finishedBaitEffects.summary": "Zoet, licht knapperig aas met een suikerige afgifte.",
    "limitations[0]": "De deeltjes blijven na het mengen vocht opnemen: beoordeel het deeg pas als het heeft gestaan.",
    "limitations[1]": "Bindt zwak: heeft ei of bindmiddelen nodig.",
    "limitations[2]": "De olie wordt na verloop van tijd ranzig.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} is grof en knapperig; het meel mengt glad en geeft sneller af.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Een natuurlijke eetprikkel uit suikerbieten.",
    "whyUseIt": "• Een beproefde eetprikkel\n• Werkt goed in koud water\n• Gebruik 0,5–2 % van de droge mix",
    "inTheDough": "Lost op en kan het deeg iets zachter maken.",
    "duringCooking": "Doorstaat het koken; een deel spoelt uit.",
    "finishedBait": "De smaak komt snel vrij, het sterkst in de eerste uren.",
    "watchOut": "• Goed afsluiten: het trekt vocht aan\n• Spoelt snel uit",
    "comparedWith[0].text": "Betaïne-HCl is de zure vorm.",
    "comparedWith[1].text": "Vloeibare betaïne is hetzelfde in water.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Zout uit ingedampt zeewater, met wat natuurlijke mineralen.",
    "whyUseIt": "• Kruidt het aas\n• Rondt zoete en hartige smaken af\n• Gebruik 0,5–2 % van de droge mix",
    "inTheDough": "Lost op in de eieren; het deeg laat zich hetzelfde verwerken.",
    "duringCooking": "Blijft grotendeels in het aas.",
    "finishedBait": "Een gekruide smaak die snel vrijkomt.",
    "watchOut": "• Onder 2 % blijven\n• In deze doseringen conserveert het aas niet",
    "comparedWith[0].text": "Steenzout is bijna zuiver zout; zeezout heeft wat meer mineralen.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "Het oplosbare, hartige deel van gist als poeder.",
    "whyUseIt": "• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n• Gebruik 1–5 % van de droge mix",
    "inTheDough": "Maakt het deeg bruin en iets plakkerig; bindt niet.",
    "duringCooking": "Een deel spoelt uit bij het koken.",
    "finishedBait": "Sterke, hartige afgifte.",
    "watchOut": "• Goed afsluiten: het klontert\n• Niet alle stikstof is eiwit",
    "comparedWith[0].text": "Biergist geeft langzaam af.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Fijngemalen tijgernoten; zoet en vezelrijk.",
    "whyUseIt": "• Zoete, nootachtige smaak waar karpers dol op zijn\n• Zuigt vloeistoffen en smaakstoffen op\n• Structuur en energie",
    "inTheDough": "Glad en dorstig; bindt zwak.",
    "duringCooking": "Wordt zacht bij het koken; de zoetheid komt door.",
    "finishedBait": "Zoet aas met een suikerige afgifte.",
    "watchOut": "• Laat het deeg staan voordat u vocht toevoegt\n• Heeft ei of bindmiddelen nodig\n• Vers gebruiken",
    "comparedWith[0].text": "Gemalen tijgernoten zijn grover.",
}

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Wei-eiwitconcentraat met ongeveer 80 procent eiwit; oplosbaar, zoet en zeer goed verteerbaar. Zoals geleverd ongeveer 80 procent eiwit en 6 procent vet.',
    'primaryFunctions[0]': 'Geeft oplosbaar, zeer goed verteerbaar melkeiwit met een zoete zuiveltoon.',
    'primaryFunctions[1]': 'Stolt bij verhitting en helpt het aas te binden en steviger te maken.',
    'primaryFunctions[2]': 'Geeft een mild, melkachtig signaal af.',
    'mechanisms[0].summary': 'Wei-eiwitten, vooral bèta-lactoglobuline, lossen op in het deeg en ontvouwen zich boven ongeveer 70 graden Celsius tot een door hitte gestolde gel die het aas steviger maakt.',
    'mechanisms[1].summary': 'De oplosbare eiwitten en de resterende lactose lossen op en diffunderen uit het aas.',
    'practicalUses.summary': '3 tot 20 procent van de droge mix als oplosbaar, romig melkeiwit dat een beetje bindt en goed afgeeft; het compenseert de hardheid van caseïne of een groot aandeel vismeel.',
    'doughEffects.summary': 'Wei-eiwit lost op in de eieren en maakt het deeg eerst plakkerig; het wordt steviger naarmate de meelsoorten het vocht opnemen, dus laat het deeg rusten voordat u meer droge mix toevoegt.',
    'cookingEffects.summary': 'Stolt bij het koken met het ei; het aas wordt stevig maar blijft minder rubberachtig dan met caseïne.',
    'finishedBaitEffects.summary': 'Goed verteerbaar aas met een milde, gelijkmatige melkachtige afgifte.',
    'limitations[0]': 'De aantrekkingskracht is mild; het is eerder een kwaliteitseiwit dan een sterke lokstof.',
    'limitations[1]': 'Trekt vocht aan: goed afgesloten bewaren.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} blijft onoplosbaar en maakt hard; wei-eiwit lost op, geeft af en stolt zachter.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Dextrose (glucosemonohydraat): een enkelvoudige suiker, ongeveer driekwart zo zoet als sucrose, die snel oplost.',
    'primaryFunctions[0]': 'Zoet het aas en geeft een snel oplossende afgifte.',
    'primaryFunctions[1]': 'Maakt de structuur zachter en helpt de huid te kleuren.',
    'mechanisms[0].summary': 'De suiker lost op in het vocht van het deeg, bindt water en maakt het eiwit-zetmeelnetwerk soepel, waardoor het aas zachter wordt, en komt in het water gemakkelijk vrij.',
    'mechanisms[1].summary': 'Als reducerende suiker reageert het bij het koken met eiwit (maillardreactie) en kleurt het de huid donkerder.',
    'practicalUses.summary': '1 tot 8 procent van de droge mix als zuivere, snel oplossende zoetstof die ook de gisttoon van het aas voedt.',
    'doughEffects.summary': 'Dextrose lost op in de eieren en maakt het deeg iets kleverig; in kleine aandelen verandert het verder weinig.',
    'cookingEffects.summary': 'Gaat deels over in het water; kleurt de huid licht bruin.',
    'finishedBaitEffects.summary': 'Een zoete, oplosbare afgifte; het aas is iets zachter.',
    'limitations[0]': 'Trekt vocht aan: aas met veel dextrose kan bij bewaren plakkerig worden.',
    'limitations[1]': 'Voedt gisten en schimmels in vochtig, niet geconserveerd aas.',
    'comparisons[0].summary': 'Sucrose is zoeter en doet pas mee aan de bruining als het afbreekt; {{ingredient:dextrose}} kleurt gemakkelijker bruin.',
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Leverpoeder: gedroogde, gemalen runder- en varkenslever met ongeveer 65 procent eiwit en 12 procent vet.',
    'primaryFunctions[0]': 'Geeft een rijke, hartige, bloedrode aantrekking.',
    'primaryFunctions[1]': 'Verhoogt het eiwit.',
    'mechanisms[0].summary': 'Lever is rijk aan vrije aminozuren, nucleotiden en ijzer, die de hartige, bloedrode afgifte geven.',
    'practicalUses.summary': '2 tot 10 procent van de droge mix in vismeel- en vleesaas, voor een hartige, ijzerrijke smaak die gelijkmatig afgeeft.',
    'doughEffects.summary': 'Maakt het deeg donker; het vet maakt het iets vettig.',
    'cookingEffects.summary': 'Wordt iets steviger als de oplosbare eiwitten stollen.',
    'finishedBaitEffects.summary': 'Donker, hartig aas met een vlezige geur.',
    'limitations[0]': 'Het vet oxideert: koel en afgesloten bewaren.',
    'limitations[1]': 'Sterk: te veel overheerst het aas.',
    'comparisons[0].summary': 'De gehydrolyseerde vorm lost op en geeft veel sneller af; {{ingredient:liver_powder}} geeft langzaam af.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Gedeeltelijk ontvet, geroosterd pindameel; ongeveer 45 procent eiwit en 15 procent vet.',
    'primaryFunctions[0]': 'Geeft eiwit en een zoet-hartige smaak van geroosterde noten.',
    'primaryFunctions[1]': 'Brengt een matige hoeveelheid notenolie mee.',
    'mechanisms[0].summary': 'Gedeeltelijk ontvetten concentreert het eiwit; roosteren geeft het aroma van geroosterde noten uit bruiningsreacties.',
    'practicalUses.summary': '5 tot 20 procent van de droge mix in notenbases.',
    'doughEffects.summary': 'Neemt vocht op en geeft een glad deeg; bindt matig.',
    'cookingEffects.summary': 'Wordt stevig met het ei; het roosteraroma blijft.',
    'finishedBaitEffects.summary': 'Matig stevig aas met een afgifte van geroosterde noten.',
    'limitations[0]': "Pinda's kunnen aflatoxineschimmels dragen: koop voedselkwaliteit.",
    'limitations[1]': 'De olie wordt ranzig: koel bewaren.',
    'comparisons[0].summary': '{{ingredient:peanut_hydrolysate}} geeft de notensmaak meteen af; het meel bouwt het aas op en geeft langzaam af.',
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Wei-eiwitconcentraat; oplosbaar, zoet en zeer goed verteerbaar. Ongeveer 80 procent eiwit.',
    'whyUseIt': '• Oplosbaar, licht verteerbaar melkeiwit\n• Helpt het aas te binden en steviger te maken\n• Milde melkachtige afgifte',
    'inTheDough': 'Eerst plakkerig, na het rusten steviger.',
    'duringCooking': 'Stolt met het ei; stevig maar niet rubberachtig.',
    'finishedBait': 'Goed verteerbaar aas met een milde melkachtige afgifte.',
    'watchOut': '• Milde smaak: voeg andere lokstoffen toe\n• Goed afgesloten bewaren',
    'comparedWith[0].text': 'Zure caseïne maakt aas harder; wei lost op en geeft af.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Glucosesuiker als poeder.',
    'whyUseIt': '• Zoet en geeft snel af\n• Maakt het aas zachter\n• Gebruik 1–8 % van de droge mix',
    'inTheDough': 'Lost op in de eieren; het deeg wordt iets kleverig.',
    'duringCooking': 'Een deel spoelt uit; de huid wordt iets bruiner.',
    'finishedBait': 'Zoet, zachter aas.',
    'watchOut': '• Kan bewaard aas plakkerig maken\n• Voedt schimmel in vochtig aas',
    'comparedWith[0].text': 'Suiker (sucrose) is zoeter en kleurt minder bruin.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Gedroogde, gemalen lever.',
    'whyUseIt': '• Rijke, hartige aantrekking\n• Brengt eiwit\n• Gebruik 2–10 % van de droge mix',
    'inTheDough': 'Het deeg wordt donker en iets vettig.',
    'duringCooking': 'Wordt bij het koken iets steviger.',
    'finishedBait': 'Donker aas met een vlezige geur.',
    'watchOut': '• Koel en afgesloten bewaren\n• Sterk: niet overdrijven',
    'comparedWith[0].text': 'Gehydrolyseerde lever geeft veel sneller af.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Gedeeltelijk ontvet, geroosterd pindameel, ongeveer 45 procent eiwit.',
    'whyUseIt': '• Eiwit en een smaak van geroosterde noten\n• Wat notenolie',
    'inTheDough': 'Neemt vocht op; het deeg is glad.',
    'duringCooking': 'Wordt stevig met het ei; de roostergeur blijft.',
    'finishedBait': 'Vrij stevig aas met een afgifte van geroosterde noten.',
    'watchOut': '• Koop voedselkwaliteit: schimmelrisico\n• Koel bewaren',
    'comparedWith[0].text': 'Pindahydrolysaat geeft meteen af; het meel bouwt het aas op.',
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Grof maalsel van durumtarwe: vooral zetmeel met ongeveer 12 procent eiwit, waaronder glutenvormende eiwitten.',
    'primaryFunctions[0]': 'Geeft een basismix body en een grove, open structuur.',
    'primaryFunctions[1]': 'Brengt zetmeel dat tijdens het koken opstijft en het aas bij elkaar houdt.',
    'mechanisms[0].summary': 'Het zetmeel zwelt en verstijfselt als het aas wordt gekookt; dat zet de huid vast en maakt het binnenste steviger.',
    'mechanisms[1].summary': 'De tarwe-eiwitten vormen wat gluten als het deeg wordt bewerkt, wat rek en samenhang geeft.',
    'practicalUses.summary': 'Gebruikelijk op 10 tot 30 procent van vogelvoer- en broodachtige basismixen; de grove korrel voorkomt dat het deeg te dicht wordt.',
    'doughEffects.summary': 'De grove deeltjes nemen vocht langzaam op, dus vers deeg kan nat aanvoelen en na het rusten stijver worden.',
    'cookingEffects.summary': 'Verstijfseling van het zetmeel tijdens het koken maakt het aas stevig; te kort koken laat het midden zacht.',
    'finishedBaitEffects.summary': 'Gekookt aas is stevig, met een open kruim die water binnenlaat en lokstoffen gelijkmatig laat uittreden.',
    'limitations.summary': 'Bevat gluten en de eiwitkwaliteit is bescheiden: een structuurvuller, geen lokstof.',
    'comparisons[0].summary': 'Voorgekookte griesmeel heeft het zetmeel al verstijfseld, dus het bindt eerder in het deeg en stijft minder op bij het koken.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Gistextract (Brocacel): een gistextract gemaakt voor aas, ongeveer 58 procent eiwit.',
    'primaryFunctions[0]': 'Geeft een sterke, hartige gistaantrekking die het hele jaar werkt.',
    'primaryFunctions[1]': 'Verhoogt het eiwit en de B-vitamines.',
    'mechanisms[0].summary': 'Gistextract is het oplosbare binnenste van gistcellen: peptiden, vrije aminozuren (vooral glutamaat) en nucleotiden, die bijna volledig oplossen en een sterke, hartige afgifte geven.',
    'practicalUses.summary': '1 tot 5 procent van de droge mix; zoals geleverd ongeveer 58 procent eiwit en 1 procent vet.',
    'doughEffects.summary': 'Een licht, vrij stromend gistpoeder dat zonder klontjes verdeelt; het maakt het deeg iets donkerder en neemt wat vocht op.',
    'cookingEffects.summary': 'Een deel gaat over in het kookwater.',
    'finishedBaitEffects.summary': 'Sterke, hartige afgifte, het snelst direct na het inwerpen.',
    'limitations[0]': 'Hygroscopisch: goed afgesloten bewaren, anders wordt het een harde klont.',
    'limitations[1]': 'Een deel van de stikstof is nucleïnezuur, geen eiwit.',
    'comparisons[0].summary': 'Het gewone extract is hetzelfde soort product; {{ingredient:yeast_extract_brocacel}} is een merkkwaliteit.',
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Gesproeidroogd volle melkpoeder; romig, zoet en rijk aan melkvet. Zoals geleverd ongeveer 26 procent eiwit en 26 procent vet.',
    'primaryFunctions[0]': 'Geeft een romige, door lactose zoete smaak die goed afgeeft.',
    'primaryFunctions[1]': 'Brengt melkvet dat het aas zachter maakt en roomsmaken draagt.',
    'primaryFunctions[2]': 'Kleurt en karamelliseert iets bij het koken, met een toon van gekookte melk.',
    'mechanisms[0].summary': 'Vooral lactose met 26 procent melkeiwit en 26 procent melkvet; de lactose en de wei-eiwitten lossen op en geven af.',
    'mechanisms[1].summary': 'Lactose reageert bij verhitting met melkeiwit en geeft de bruine kleur en karamelachtige tonen.',
    'practicalUses.summary': '5 tot 20 procent van de droge mix in zoet, romig en fruitig aas, waar lactose en melkvet een romige smaak geven; het lost op en geeft af in plaats van structuur te bouwen.',
    'doughEffects.summary': 'Volle melkpoeder lost op in de eieren en maakt het deeg iets plakkerig en zoet; het melkvet houdt het glad.',
    'cookingEffects.summary': 'Kleurt iets bruin en maakt de binding zachter; lang koken maakt het aas donkerder.',
    'finishedBaitEffects.summary': 'Zachter aas met een zoete, romige afgifte. Het vet geeft een gladde, rijke structuur.',
    'limitations[0]': 'Lactose trekt vocht aan en het vet wordt na verloop van tijd oud: goed afgesloten bewaren en vers gebruiken.',
    'limitations[1]': 'Hoge aandelen maken het aas zachter en korten de tijd dat het in het water meegaat.',
    'comparisons[0].summary': '{{ingredient:skimmed_milk_powder}} heeft bijna geen vet en meer eiwit; volle melkpoeder is romiger en zachter in het aas.',
}

PLAIN["semolina"] = {
    'whatIsIt': 'Grof meel van durumtarwe, vooral zetmeel.',
    'whyUseIt': '• Geeft de mix body\n• Helpt het aas op te stijven bij het koken',
    'inTheDough': 'Neemt vocht langzaam op, dus het deeg wordt stijver bij het rusten.',
    'duringCooking': 'Het zetmeel stijft op bij het koken en maakt het aas stevig. Kook lang genoeg, anders blijft het midden zacht.',
    'finishedBait': 'Stevig aas met een open binnenkant die smaak gelijkmatig afgeeft.',
    'watchOut': '• Bevat gluten\n• Een vuller, geen lokstof',
    'comparedWith[0].text': 'Voorgekookte griesmeel bindt eerder in het deeg en wordt minder stevig bij het koken.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Een merkgistextract voor aas.',
    'whyUseIt': '• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n• Gebruik 1–5 % van de droge mix',
    'inTheDough': 'Mengt zonder klontjes en maakt het deeg iets donkerder.',
    'duringCooking': 'Een deel spoelt uit bij het koken.',
    'finishedBait': 'Sterke, hartige afgifte.',
    'watchOut': '• Goed afsluiten: het klontert\n• Niet alle stikstof is eiwit',
    'comparedWith[0].text': 'Gewoon gistextract is hetzelfde soort.',
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Gesproeidroogde volle melk; romig en zoet. Ongeveer 26 procent eiwit en 26 procent vet.',
    'whyUseIt': '• Romige, zoete smaak die goed afgeeft\n• Melkvet voor een rijke structuur\n• Een toon van gekookte melk',
    'inTheDough': 'Maakt het deeg iets plakkerig, glad en zoet.',
    'duringCooking': 'Kleurt iets bruin en maakt de binding zachter.',
    'finishedBait': 'Zachter aas met een zoete, romige afgifte.',
    'watchOut': '• Afgesloten en vers houden\n• Te veel geeft zacht aas',
    'comparedWith[0].text': 'Magere melkpoeder is magerder; volle melk is romiger.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO: een Belgisch merk geel eivoer met honing; zoet en zeer fijn. Zoals geleverd ongeveer 17 procent eiwit en 12 procent vet.',
    'primaryFunctions[0]': 'Geeft zoetheid, kleur en een zachte, verteerbare basis.',
    'primaryFunctions[1]': 'Valt gemakkelijk uiteen en helpt het aas af te geven.',
    'primaryFunctions[2]': 'Draagt smaakstoffen en oliën goed.',
    'practicalUses.summary': '5 tot 25 procent van de droge mix in vogelvoer- en gemengd aas als zachte, olieachtige beschuit met een toon van levertraan, naast griesmeel of meel voor de structuur en melk- of zee-eiwitten voor de voedingswaarde.',
    'doughEffects.summary': 'De fijne beschuit van een levertraan-zachtvoer neemt snel ei op en geeft een zacht, glad deeg dat makkelijk rolt maar zwak bindt, dus het heeft griesmeel of een bindmiddel ernaast nodig.',
    'finishedBaitEffects.summary': 'Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.',
    'comparisons[0].summary': '{{ingredient:eggfood_birdfood_fine}} is een gewoon eivoer van dezelfde soort; CLO is het fijne, honingzoete recept van één fabrikant.',
    'mechanisms[0].summary': 'Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.',
    'mechanisms[1].summary': 'Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.',
    'cookingEffects.summary': 'Geeft weinig binding; het aas wordt vooral door het ei stevig.',
    'limitations[0]': 'De samenstelling verschilt per product: het etiket beslist.',
    'limitations[1]': 'Grote aandelen geven zacht aas dat snel uiteenvalt.',
    'limitations[2]': 'Suikers en vetten worden oud; goed afgesloten bewaren.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Kleurvoer voor roodfactor-kanaries; rijk aan capsicum, pittig en dieprood. Zoals geleverd ongeveer 15 procent eiwit en 9 procent vet.',
    'primaryFunctions[0]': 'Kleurt aas rood en geeft een pittig-zoete toon.',
    'primaryFunctions[1]': 'Valt gemakkelijk uiteen en helpt het aas af te geven.',
    'primaryFunctions[2]': 'Draagt smaakstoffen en oliën goed.',
    'practicalUses.summary': '5 tot 25 procent van de droge mix in vogelvoer- en vismeelaas voor kleur en een pittige, zoete toon, naast griesmeel of meel die de structuur dragen.',
    'doughEffects.summary': 'Het roodfactor-zachtvoer neemt snel ei op en kleurt het deeg diep oranjerood; het rolt glad maar verkruimelt als het droog is, dus griesmeel en ei dragen de structuur.',
    'finishedBaitEffects.summary': 'Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige, pittige afgifte.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} is een beschuitvoer met minder capsicum.',
    'mechanisms[1].summary': 'Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.',
    'cookingEffects.summary': 'Geeft weinig binding; het aas wordt vooral door het ei stevig.',
    'limitations[0]': 'De samenstelling verschilt per product: het etiket beslist.',
    'limitations[1]': 'Grote aandelen geven zacht aas dat snel uiteenvalt.',
    'limitations[2]': 'Suikers en vetten worden oud; goed afgesloten bewaren.',
    'mechanisms[0].summary': 'Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven. Paprika of capsicum geeft de rode kleur en de pit.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Een Belgisch merk geel eivoer met honing. Ongeveer 17 procent eiwit.',
    'whyUseIt': '• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën',
    'inTheDough': 'Neemt snel ei op en rolt glad, maar bindt weinig.',
    'finishedBait': 'Zachter aas dat gemakkelijk uiteenvalt.',
    'comparedWith[0].text': 'Fijn eivoer is de gewone soort.',
    'duringCooking': 'Geeft weinig binding; het ei doet het werk.',
    'watchOut': '• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren',
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Kleurvoer voor roodfactor-kanaries. Ongeveer 15 procent eiwit.',
    'whyUseIt': '• Rode kleur en pittige zoetheid\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën',
    'inTheDough': 'Neemt ei op en kleurt het deeg oranjerood; bindt weinig.',
    'finishedBait': 'Zachter aas dat gemakkelijk uiteenvalt, met een rode, pittige afgifte.',
    'comparedWith[0].text': 'Rood vogelvoer heeft minder capsicum.',
    'duringCooking': 'Geeft weinig binding; het ei doet het werk.',
    'watchOut': '• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren',
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Noors vismeel gedroogd op lage temperatuur, ingedeeld op een eiwitverteerbaarheid van 94 procent; de premiumkwaliteit onder de aasvismelen. Zoals geleverd ongeveer 70 procent eiwit en 11 procent vet.',
    'primaryFunctions[0]': 'Levert een basismix geconcentreerd dierlijk eiwit (70 procent) met een hoge voedingswaarde.',
    'primaryFunctions[1]': 'Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.',
    'primaryFunctions[2]': 'Brengt visolie (11 procent) mee die energie geeft en een olieachtig, langzaam uitdijend spoor.',
    'mechanisms[0].summary': 'Ongeveer 70 procent eiwit en 11 procent visolie, de rest grotendeels botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt massa en voedingswaarde op in plaats van op te lossen.',
    'mechanisms[1].summary': 'Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.',
    'mechanisms[2].summary': 'Drogen op lage temperatuur beperkt hitteschade en oxidatie van het eiwit, dus is er meer van verteerbaar dan bij met stoom gedroogde standaardkwaliteiten.',
    'practicalUses.summary': '5 tot 40 procent van de droge mix als mariene kern van een premium voeraas; omdat het op lage temperatuur is gedroogd, houdt het meer vrije aminozuren dan een standaardmeel en past het bij lange campagnes waarin de vissen steeds voedingswaarde moeten blijven vinden.',
    'doughEffects.summary': 'Het fijne lagetemperatuurmeel neemt ei gelijkmatig op en geeft een stevig, licht olieachtig deeg dat schoon rolt; vanaf een kwart van de mix heeft het griesmeel en ei ernaast nodig om te houden.',
    'cookingEffects.summary': 'Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.',
    'finishedBaitEffects.summary': 'Dicht, stevig aas met een langdurige, hartige mariene afgifte die toeneemt naarmate het aas langer in het water ligt. De olie geeft in warm water een film maar remt de afgifte in koud water.',
    'limitations[0]': 'De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.',
    'limitations[1]': 'Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.',
    'limitations[2]': 'Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.',
    'limitations[3]': 'Olierijke melen geven in koud water langzamer af; gebruik er in de winter minder van.',
    'comparisons[0].summary': 'Standaard-{{ingredient:fishmeal}} wordt op hogere temperatuur met stoom gedroogd en is minder verteerbaar en wisselender; LT94 kost meer maar geeft een zuiverdere, beter verteerbare mariene basis.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Meel van hele krill, een zee-eiwit met vrije aminozuren en een natuurlijke roze kleur. Zoals geleverd ongeveer 58 procent eiwit en 12 procent vet.',
    'primaryFunctions[0]': 'Geeft een sterke, natuurlijke aantrekking van schaaldieren, rijk aan vrije aminozuren.',
    'primaryFunctions[1]': 'Levert zee-eiwit (58 procent) en olie die rijk is aan omega-3-vetzuren.',
    'primaryFunctions[2]': 'Kleurt aas roze tot oranje door zijn natuurlijke astaxanthine.',
    'mechanisms[0].summary': 'Krill bevat ongewoon veel vrije aminozuren zoals glycine, alanine en proline, samen met betaïne en nucleotiden, die uit het aas oplossen en het azen prikkelen.',
    'mechanisms[1].summary': 'Ongeveer 58 procent eiwit en 12 procent olie, grotendeels als fosfolipiden, plus chitine uit het pantser en het rode carotenoïde astaxanthine.',
    'mechanisms[2].summary': 'De meervoudig onverzadigde olie oxideert snel zodra de verpakking open is; astaxanthine remt dat maar gedeeltelijk.',
    'practicalUses.summary': '2 tot 20 procent van de droge mix; een paar procent geeft al een krillsignaal, grotere aandelen voegen astaxanthinekleur en voedingswaarde toe tegen de prijs van een krillmeel.',
    'doughEffects.summary': 'Het grove roze meel neemt vocht langzaam op: het deeg voelt eerst droog en wordt bij het rusten steviger, en de fijne pantserdeeltjes geven een licht korrelige, open structuur.',
    'cookingEffects.summary': 'De kleur en het grootste deel van de geur doorstaan het koken; een deel van de oplosbare aminozuren gaat in het water.',
    'finishedBaitEffects.summary': 'Roze tot oranje aas met een sterk schaaldiersignaal in warm en in koud water.',
    'limitations[0]': 'De olie wordt na het openen snel ranzig: koop kleine hoeveelheden en bewaar ze afgesloten en koel.',
    'limitations[1]': 'Het fluoriderijke pantser en de chitine beperken wat zinvol is; het is een eiwit vol lokstoffen, geen massabasis.',
    'limitations[2]': 'Duur vergeleken met vismeel.',
    'comparisons[0].summary': '{{ingredient:fishmeal}} geeft meer massa-eiwit voor het geld; krillmeel geeft bij een lager aandeel veel meer vrije aminozuren en kleur.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Premium Noors vismeel, gedroogd op lage temperatuur. Ongeveer 70 procent eiwit en 11 procent vet.',
    'whyUseIt': '• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Visolie voor energie en een olieachtig spoor',
    'inTheDough': 'Neemt ei gelijkmatig op en rolt schoon; heeft meel en ei nodig om te houden.',
    'duringCooking': 'Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.',
    'finishedBait': 'Stevig aas dat lang een vissmaak afgeeft. Laat in warm water een olieachtige film achter.',
    'watchOut': '• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit wisselt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om te houden\n• Gebruik minder in koud water',
    'comparedWith[0].text': 'Gewoon vismeel is goedkoper en wisselender; LT94 is zachter gedroogd en beter verteerbaar.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Meel van hele krill, met vrije aminozuren en een natuurlijke roze kleur. Ongeveer 58 procent eiwit en 12 procent vet.',
    'whyUseIt': '• Sterke natuurlijke schaaldieraantrekking\n• Zee-eiwit en omega-3-olie\n• Natuurlijke roze kleur',
    'inTheDough': 'Voelt eerst droog en wordt bij het rusten steviger; licht korrelig.',
    'duringCooking': 'Kleur en geur doorstaan het koken; wat smaak gaat in het water.',
    'finishedBait': 'Roze aas met een sterke schaaldieraantrekking, in warm en koud water.',
    'watchOut': '• Wordt na openen snel ranzig\n• Een lokstofeiwit, geen massabasis\n• Duurder dan vismeel',
    'comparedWith[0].text': 'Vismeel is het goedkopere massa-eiwit; krill geeft bij minder meer aantrekking en kleur.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': 'Kaliumsorbaat (E202): het in water oplosbare kaliumzout van sorbinezuur, een remmer van schimmels en gisten.',
    'primaryFunctions[0]': 'Remt schimmel- en gistgroei in houdbaar aas.',
    'primaryFunctions[1]': 'Werkt in een conserveringssysteem samen met vochtvasthouders en een licht zure pH.',
    'mechanisms[0].summary': 'Het niet-gedissocieerde sorbinezuur (pKa ongeveer 4,8) gaat door de membranen van schimmels en gisten en verstoort hun stofwisseling; hoe lager de pH, hoe meer ervan in die werkzame vorm is, en boven ongeveer pH 6,5 verliest het het grootste deel van zijn werking.',
    'practicalUses.summary': '0,1 tot 0,3 procent van de droge mix, opgelost in de eieren of vloeistoffen; samen met glycerine of propylene_glycol en wat {{ingredient:citric_acid}} om de pH te verlagen; het werkt het best onder ongeveer pH 6.',
    'doughEffects.summary': 'Lost gemakkelijk op en heeft in deze doseringen geen merkbaar effect op het deeg.',
    'cookingEffects.summary': 'Doorstaat normaal koken.',
    'finishedBaitEffects.summary': 'Vochtig aas dat afgesloten wordt bewaard, houdt het veel langer voordat er schimmel verschijnt; in neutraal aas is het effect zwak.',
    'limitations[0]': 'Heeft licht zuur aas nodig: in neutraal aas op eibasis gaat veel van de werking verloren.',
    'limitations[1]': 'Kan nat aas dat warm en open is bewaard niet redden; wateractiviteit en hygiëne blijven beslissend.',
    'limitations[2]': 'Boven de dosering op het etiket geeft het een bijsmaak zonder veel meer bescherming.',
    'comparisons[0].summary': 'Natriumbenzoaat heeft zuurder aas nodig (onder ongeveer pH 4,5) en werkt sterker tegen gisten; {{ingredient:potassium_sorbate}} werkt nog tot ongeveer pH 6 en sterker tegen schimmels.',
    'comparisons[1].summary': 'Calciumpropionaat is de schimmelremmer van de bakkerij; sorbaat houdt ook gisten tegen.',
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Hittebehandeld volvet sojameel; zoet, vetrijk plantaardig eiwit. Zoals geleverd ongeveer 37 procent eiwit en 20 procent vet.',
    'primaryFunctions[0]': 'Levert plantaardig eiwit (37 procent) met de beste aminozuurbalans van de gangbare peulvruchten.',
    'primaryFunctions[1]': 'Brengt sojaolie voor energie en een volle, zoet-nootachtige smaak.',
    'primaryFunctions[2]': 'Bindt matig en neemt goed water op.',
    'mechanisms[0].summary': 'Soja-eiwit is rijk aan lysine maar arm aan methionine; de olie blijft in het meel.',
    'mechanisms[1].summary': 'Rauwe soja bevat trypsineremmers en een groene, bonige smaak; de hittebehandeling bij de productie schakelt de meeste remmers uit en maakt de smaak zoeter.',
    'practicalUses.summary': '5 tot 25 procent van de droge mix, meestal naast evenveel griesmeel in de klassieke half-om-halfbasis: de soja brengt eiwit en vet, het griesmeel de structuur.',
    'doughEffects.summary': 'Het vet houdt het deeg glad en soepel; het neemt ei goed op en rolt goed, al maakt veel ervan de pasta bros en zacht.',
    'cookingEffects.summary': 'Wordt bij het koken stevig met het ei.',
    'finishedBaitEffects.summary': 'Matig stevig aas met een zoete, nootachtig-bonige afgifte en een beetje olie.',
    'limitations[0]': 'Arm aan methionine: combineer het met dierlijk eiwit.',
    'limitations[1]': 'De olie wordt na verloop van tijd oud: koel bewaren.',
    'limitations[2]': 'Grote aandelen geven dicht, zwaar aas.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} is verder geroosterd voor een nootachtigere smaak; verder zijn ze gelijk.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Fijngemalen hele maïs; een gladde, zoete drager. Zoals geleverd ongeveer 7 procent eiwit en 3 procent vet.',
    'primaryFunctions[0]': 'Draagt de andere ingrediënten als goedkope massabasis.',
    'primaryFunctions[1]': 'Laat het deeg makkelijk en schoon rollen.',
    'primaryFunctions[2]': 'Bindt matig zodra het zetmeel bij het koken opstijft.',
    'mechanisms[0].summary': 'De zetmeelkorrels zwellen en verstijfselen tijdens het koken; ze zetten de huid vast en maken het binnenste steviger terwijl het aas afkoelt.',
    'practicalUses.summary': '3 tot 40 procent van de droge mix als drager; onder ongeveer de helft van de mix houden, omdat het weinig voedingswaarde of aantrekking toevoegt.',
    'doughEffects.summary': 'Het fijne meel neemt ei goed op en maakt het deeg glad; zonder gluten geeft het body maar geen rek, dus leunt het op griesmeel of ei om te houden.',
    'cookingEffects.summary': 'Het zetmeel stijft op bij het koken en maakt het aas stevig; kort koken laat het midden zacht.',
    'finishedBaitEffects.summary': 'Stevig aas met een fijne structuur dat gelijkmatig uiteenvalt en toegevoegde lokstoffen draagt.',
    'limitations[0]': 'Arm aan eiwit en aantrekking: een drager, geen voedselsignaal.',
    'limitations[1]': 'Grote aandelen geven zwaar, dicht aas dat langzaam uiteenvalt.',
    'comparisons[0].summary': '{{ingredient:corn_flour}} is zuiver maïszetmeel en bindt veel sterker; maïsmeel is de hele korrel, milder in binding en zoeter.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Een gangbaar conserveermiddel voor levensmiddelen dat schimmel en gist tegenhoudt.',
    'whyUseIt': '• Helpt houdbaar aas schimmelvrij te blijven\n• Werkt met glycerine en wat zuur\n• Gebruik 0,1–0,3 % van de droge mix',
    'inTheDough': 'Lost op in de eieren en verandert het deeg niet.',
    'duringCooking': 'Doorstaat het koken.',
    'finishedBait': 'Afgesloten aas houdt het langer zonder schimmel.',
    'watchOut': '• Werkt het best als het aas licht zuur is\n• Geen oplossing voor aas dat nat en warm wordt bewaard\n• Meer dan op het etiket geeft alleen een bijsmaak',
    'comparedWith[0].text': 'Natriumbenzoaat heeft zuurder aas nodig en werkt beter tegen gist; sorbaat beter tegen schimmel.',
    'comparedWith[1].text': 'Calciumpropionaat remt vooral schimmel; sorbaat ook gist.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Hittebehandeld volvet sojameel. Ongeveer 37 procent eiwit en 20 procent vet.',
    'whyUseIt': '• Voordelig plantaardig eiwit\n• Sojaolie en een volle, nootachtige smaak\n• Bindt matig',
    'inTheDough': 'Houdt het deeg glad en soepel; te veel maakt het zacht.',
    'duringCooking': 'Wordt stevig met het ei.',
    'finishedBait': 'Matig stevig aas met een zoete, nootachtige afgifte.',
    'watchOut': '• Combineer het met dierlijk eiwit\n• Koel bewaren: de olie wordt oud\n• Grote aandelen geven dicht aas',
    'comparedWith[0].text': 'Geroosterd sojameel is geroosterd voor een nootachtigere smaak.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Fijngemalen hele maïs; glad en zoet.',
    'whyUseIt': '• Goedkope massa die al het andere draagt\n• Rolt makkelijk\n• Bindt matig zodra het gekookt is',
    'inTheDough': 'Maakt het deeg glad; heeft griesmeel of ei nodig om te houden.',
    'duringCooking': 'Stijft op bij het koken en maakt het aas stevig; kook lang genoeg, anders blijft het midden zacht.',
    'finishedBait': 'Stevig aas met een fijne structuur dat uw smaakstoffen draagt.',
    'watchOut': '• Een drager, geen lokstof\n• Te veel geeft zwaar aas',
    'comparedWith[0].text': 'Maïzena is zuiver zetmeel en bindt sterker.',
}

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfaam K: een intensieve zoetstof op basis van een kaliumzout, ongeveer 200 keer zoeter dan suiker, zeer goed oplosbaar en hittebestendig.",
    "primaryFunctions[0]": "Zoet het aas intensief (ongeveer 200 keer suiker) zonder volume toe te voegen.",
    "primaryFunctions[1]": "Rondt zoete en fruitige smaken af.",
    "mechanisms[0].summary": "Intensieve zoetstoffen werken al in piepkleine concentraties op de zoetreceptoren, zodat ze zoeten zonder volume toe te voegen; hoe sterk karpers op zoetstoffen voor mensen reageren, is onzeker.",
    "practicalUses.summary": "0,05 tot 0,3 procent van de droge mix.",
    "doughEffects.summary": "Geen effect op de verwerking in deze doseringen.",
    "cookingEffects.summary": "Doorstaat normaal koken.",
    "finishedBaitEffects.summary": "Een zoete smaak die met het oplosbare deel uit het aas komt.",
    "limitations[0]": "Overdoseren geeft een bittere of metalige nasmaak.",
    "limitations[1]": "Weeg piepkleine hoeveelheden nauwkeurig af; een beetje te veel valt al op.",
    "comparisons[0].summary": "Sucralose is ongeveer drie keer sterker en smaakt zuiverder; {{ingredient:acesulfame_k}} wordt eerder bitter.",
}
PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfaam K: een zeer sterke zoetstof.",
    "whyUseIt": "• Zoet sterk (ongeveer 200 keer suiker)\n• Rondt fruitige en zoete smaken af\n• Gebruik 0,05–0,3 % van de droge mix",
    "inTheDough": "Het deeg verandert niet.",
    "duringCooking": "Doorstaat het koken.",
    "finishedBait": "Zoete afgifte uit het aas.",
    "watchOut": "• Te veel smaakt bitter\n• Nauwkeurig afwegen",
    "comparedWith[0].text": "Sucralose is sterker en smaakt zuiverder.",
}

TECHNICAL["acid_casein"] = {
    "identity.shortDefinition": "Melkeiwit dat met zuur uit magere melk is neergeslagen en daarna gewassen en gedroogd; ongeveer 85 tot 90 procent eiwit met bijna geen vet of lactose.",
    "primaryFunctions[0]": "Verhoogt het eiwitgehalte van een basismix en voegt daarbij heel weinig vet toe.",
    "primaryFunctions[1]": "Geeft het gekookte aas body en stevigheid.",
    "primaryFunctions[2]": "Dient als neutraal, langzaam afbrekend bulkeiwit in melkeiwitmixen.",
    "mechanisms[0].summary": "In de zure vorm lost caseïne niet op bij de pH van aasdeeg; het bindt alleen doordat de gezwollen deeltjes zich tot een dichte massa opeenpakken, niet als lijm.",
    "mechanisms[1].summary": "De deeltjes nemen water uit de eieren op en zwellen; dicht opeengepakt en vastgehouden door het gestolde ei geven ze een dicht, stevig aas. Caseïne zelf stolt niet door hitte zoals eiwit van ei dat doet.",
    "practicalUses.summary": "Gebruikt op ongeveer 5 tot 30 procent van de droge mix in melkeiwitbases, meestal naast een oplosbaar caseïnaat of wei dat de ontbrekende aantrekking brengt. Fijne kwaliteiten mengen en rollen makkelijker dan grove.",
    "doughEffects.summary": "Neemt vloeistof langzaam op: een deeg rijk aan zuurcaseïne voelt eerst droog aan en wordt steviger als het staat, dus beoordeel de vloeistof na een paar minuten rust.",
    "cookingEffects.summary": "Het koken laat het ei rond de caseïnedeeltjes stollen en geeft een stevige, rubberachtige huid; lang koken maakt het aas duidelijk harder.",
    "finishedBaitEffects.summary": "Hard, duurzaam aas dat bestand is tegen witvis en langzaam afbreekt; op zichzelf geeft het weinig smaak af aan het water.",
    "limitations[0]": "Hoge doseringen maken het aas erg hard en traag afbrekend.",
    "limitations[1]": "Op zichzelf flauw: het brengt geen eigen aantrekking mee.",
    "limitations[2]": "Kwaliteiten verschillen in maaswijdte en eiwitgehalte; het productblad van de leverancier is bepalend.",
    "comparisons[0].summary": "Natriumcaseïnaat is de geneutraliseerde, in water oplosbare vorm van caseïne: het is plakkerig, bindt en geeft af, terwijl {{ingredient:acid_casein}} onoplosbaar en stevig blijft.",
    "comparisons[0].note": "Het ene door het andere vervangen verandert binding en hardheid, niet alleen het eiwit.",
    "comparisons[1].summary": "Melkeiwitbases verschillen vooral in hoeveel van het eiwit oplost: de caseïnaten lossen op en binden, terwijl acid_casein en rennet_casein onoplosbaar blijven en stevigheid geven.",
}
PLAIN["acid_casein"] = {
    "whatIsIt": "Een melkeiwitpoeder, gemaakt door magere melk met zuur te laten stremmen. Bijna helemaal eiwit, bijna geen vet.",
    "whyUseIt": "• Verhoogt het eiwit van een basismix\n• Maakt aas steviger en langer houdbaar in het water\n• Neutrale bulk voor melkeiwitmixen",
    "inTheDough": "Neemt vloeistof langzaam op. Laat het deeg een paar minuten rusten voordat u meer vloeistof toevoegt.",
    "duringCooking": "Het ei eromheen stolt bij het koken stevig en rubberachtig. Hoe langer u kookt, hoe harder het aas.",
    "finishedBait": "Hard, duurzaam aas waar kleine vis moeilijk doorheen komt. Op zichzelf geeft het weinig smaak af.",
    "watchOut": "• Te veel geeft keihard aas\n• Voeg lokstoffen toe: het heeft weinig eigen smaak",
    "comparedWith[0].text": "Natriumcaseïnaat lost op en plakt het deeg aan elkaar; zuurcaseïne blijft korrelig en maakt het stevig.",
}

TECHNICAL["agar_agar"] = {
    "identity.shortDefinition": "Agar: een geleermiddel uit zeewier dat stevige gels vormt die ook in warm water hun vorm houden.",
    "primaryFunctions[0]": "Bindt en verdikt sterk in een zeer kleine dosis.",
    "primaryFunctions[1]": "Houdt zachte pasta's en natte degen bij elkaar.",
    "primaryFunctions[2]": "Wordt stevig als het aas na het koken afkoelt.",
    "mechanisms[0].summary": "Agar lost pas bij bijna kookpunt op, vormt bij afkoelen tot ongeveer 35 tot 40 graden Celsius een stevige gel en smelt pas weer boven ongeveer 85 graden, zodat de gel warm water doorstaat.",
    "practicalUses.summary": "Gebruikt op 0,3 tot 2 procent van de droge mix, door de droge poeders verdeeld voordat er vloeistof bij komt.",
    "doughEffects.summary": "Agar doet weinig in het koude deeg; het lost pas bij bijna kookpunt op en wordt stevig als het aas afkoelt, dus de stevigheid blijkt pas na het koken.",
    "cookingEffects.summary": "Wordt stevig als het aas na het koken afkoelt.",
    "finishedBaitEffects.summary": "Aas dat zijn vorm goed houdt, met een iets tragere afgifte.",
    "limitations[0]": "Een beetje is al veel: overdoseren maakt het deeg slijmerig en het aas rubberachtig.",
    "limitations[1]": "Er ontstaan klontjes als het de vloeistof raakt voordat het door de droge mix is verdeeld.",
    "comparisons[0].summary": "{{ingredient:gelatin}} geleert ook bij afkoelen maar smelt rond lichaamstemperatuur; de agargel blijft stevig in warm water.",
}
PLAIN["agar_agar"] = {
    "whatIsIt": "Een geleermiddel uit rood zeewier.",
    "whyUseIt": "• Bindt sterk in piepkleine hoeveelheden\n• Houdt zachte pasta's bij elkaar\n• Wordt stevig als het aas afkoelt",
    "inTheDough": "Doet weinig in het rauwe deeg; het wordt stevig als het aas afkoelt.",
    "duringCooking": "Wordt stevig als het aas afkoelt.",
    "finishedBait": "Aas dat zijn vorm houdt; de afgifte is iets trager.",
    "watchOut": "• Een snufje is genoeg: te veel wordt slijmerig\n• Klontert als het eerst met vloeistof in aanraking komt",
    "comparedWith[0].text": "Gelatine smelt in warm water; agar blijft stevig.",
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Airball-poeder: ultralichte geëxpandeerde polymeerbolletjes, tot poeder gemalen voor sterke drijfkracht.",
    "primaryFunctions[0]": "Laat haakaas drijven of langzaam zinken.",
    "primaryFunctions[1]": "Geeft drijfkracht met geëxpandeerde polymeerbolletjes.",
    "mechanisms[0].summary": "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    "mechanisms[1].summary": "De geëxpandeerde bolletjes bestaan vooral uit lucht in dunne polymeerwanden en nemen bijna geen water op.",
    "practicalUses.summary": "2 tot 10 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    "doughEffects.summary": "De holle deeltjes nemen geen vloeistof op en maken de pasta licht en droog; kneed voorzichtig, want hard werken plet een deel ervan.",
    "cookingEffects.summary": "Normaal koken heeft er geen invloed op.",
    "finishedBaitEffects.summary": "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    "limitations[0]": "Het polymeer en de hittegrenzen hangen af van het product.",
    "limitations[1]": "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    "comparisons[0].summary": "Kurk is natuurlijk en neemt langzaam water op; {{ingredient:airball_powder}} geeft meer drijfkracht en blijft droog.",
}
PLAIN["airball_powder"] = {
    "whatIsIt": "Zeer licht geëxpandeerd kunststofpoeder.",
    "whyUseIt": "• Laat haakaas drijven\n• Drijfkracht uit geëxpandeerde polymeerbolletjes\n• Gebruik 2–10 % van de droge mix",
    "inTheDough": "Licht en droog; kneed voorzichtig zodat de deeltjes niet geplet worden.",
    "duringCooking": "Kort koken om de meeste drijfkracht te houden.",
    "finishedBait": "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    "watchOut": "• Producten verschillen\n• Geen voedingswaarde: alleen voor haakaas",
    "comparedWith[0].text": "Kurk is natuurlijk maar zwakker.",
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-alanine: één vrij aminozuur als zuiver kristallijn poeder; zeer goed oplosbaar, ongeveer 165 g/l; zoet van smaak.",
    "primaryFunctions[0]": "Werkt als een van de sterkste eetlustopwekkers onder de aminozuren voor karper.",
    "primaryFunctions[1]": "Vult het aminozuurprofiel van het aas aan.",
    "mechanisms[0].summary": "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    "practicalUses.summary": "0,1 tot 1 procent van de droge mix; vaak gecombineerd met glycine en {{ingredient:l_proline}} in zoet en visachtig aas.",
    "doughEffects.summary": "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    "cookingEffects.summary": "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    "finishedBaitEffects.summary": "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    "limitations[0]": "Overdoseren levert niets op en kan het aas flauw laten smaken.",
    "limitations[1]": "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    "comparisons[0].summary": "Glycine is goedkoper en ook zoet; {{ingredient:alanine}} geldt meestal als de sterkere prikkel.",
}
PLAIN["alanine"] = {
    "whatIsIt": "L-alanine: één zuiver aminozuur als poeder.",
    "whyUseIt": "• Werkt als een van de sterkste eetlustopwekkers onder de aminozuren voor karper\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    "inTheDough": "Het deeg verandert niet.",
    "duringCooking": "Doorstaat het koken.",
    "finishedBait": "Komt in de eerste uren uit het aas vrij.",
    "watchOut": "• Meer is niet beter\n• Telt niet als eiwit",
    "comparedWith[0].text": "Glycine is goedkoper; alanine is meestal de sterkere prikkel.",
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Vrije aminozuren en betaïnes, gewonnen uit zeewier.",
    "primaryFunctions[0]": "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    "primaryFunctions[1]": "Versterkt soaks voor haakaas, glugs en pasta.",
    "primaryFunctions[2]": "Voegt een mariene, groene smaak toe.",
    "mechanisms[0].summary": "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    "mechanisms[1].summary": "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    "practicalUses.summary": "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    "doughEffects.summary": "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    "cookingEffects.summary": "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    "finishedBaitEffects.summary": "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    "limitations[0]": "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    "limitations[1]": "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    "limitations[2]": "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} is het volledige kelpextract met mineralen; het aminoextract is geconcentreerd op aminozuren en betaïnes.",
}
PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Vrije aminozuren en betaïnes, gewonnen uit zeewier.",
    "whyUseIt": "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een mariene, groene smaak",
    "inTheDough": "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    "duringCooking": "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    "finishedBait": "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    "watchOut": "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    "comparedWith[0].text": "Vloeibare kelp is het bredere extract.",
}

TECHNICAL["almond_flavour"] = {
    "identity.shortDefinition": "Amandel-flavour: een amandel-flavourconcentraat in marsepeinstijl.",
    "primaryFunctions[0]": "Geeft het aas een warme, blijvende nootachtige geur.",
    "primaryFunctions[1]": "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    "mechanisms[0].summary": "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    "mechanisms[1].summary": "Noten- en roosternoten komen grotendeels van pyrazinen en verwante stoffen die bij het roosteren ontstaan; ze zijn vrij hittebestendig.",
    "practicalUses.summary": "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij kers en room.",
    "doughEffects.summary": "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    "cookingEffects.summary": "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    "finishedBaitEffects.summary": "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    "limitations[0]": "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    "limitations[1]": "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    "limitations[2]": "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    "comparisons[0].summary": "Hazelnoot is geroosterd; {{ingredient:almond_flavour}} is zoete marsepein (benzaldehyde).",
}
PLAIN["almond_flavour"] = {
    "whatIsIt": "Een marsepeinachtige amandel-flavour, als vloeibaar concentraat.",
    "whyUseIt": "• Geeft het aas een warme, blijvende nootachtige geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    "inTheDough": "Roer het door de eieren; het deeg verandert niet.",
    "duringCooking": "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    "finishedBait": "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    "watchOut": "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• De marsepeintoon is sterk",
    "comparedWith[0].text": "Hazelnoot is geroosterd.",
}

TECHNICAL["almond_flour"] = {
    "identity.shortDefinition": "Fijngemalen geblancheerde amandelen; zoet, rijk en vetrijk. Zoals geleverd ongeveer 21 procent eiwit en 50 procent vet.",
    "primaryFunctions[0]": "Voegt een zoete amandelsmaak en notenolie toe die langzaam vrijkomen.",
    "primaryFunctions[1]": "Brengt energie en een rijke, zachte textuur.",
    "primaryFunctions[2]": "Past bij noten- en zoete bases.",
    "mechanisms[0].summary": "Ongeveer 50 procent notenolie zit in de gemalen pitten; warmte en koken maken een deel ervan vrij, dat vetoplosbare smaak het water in draagt.",
    "practicalUses.summary": "Gebruikt op 5 tot 20 procent van de droge mix.",
    "doughEffects.summary": "Maakt het deeg rijk, zacht en iets vettig; het bindt zwak.",
    "cookingEffects.summary": "Er komt bij het koken wat olie uit; het aas wordt zachter.",
    "finishedBaitEffects.summary": "Zachter aas met een zoete amandelafgifte.",
    "limitations[0]": "Wordt na verloop van tijd ranzig: vers kopen, koel en afgesloten bewaren.",
    "limitations[1]": "Hoge doseringen geven vettig, zacht aas.",
    "limitations[2]": "Duur vergeleken met zadenmeel.",
    "comparisons[0].summary": "{{ingredient:almond_meal}} is met het vlies gemalen en grover.",
}
PLAIN["almond_flour"] = {
    "whatIsIt": "Fijngemalen geblancheerde amandelen. Ongeveer 50 procent vet.",
    "whyUseIt": "• Zoete amandelsmaak en notenolie\n• Energie en een rijke textuur\n• Past bij noten- en zoet aas",
    "inTheDough": "Maakt het deeg rijk en wat vettig; bindt zwak.",
    "duringCooking": "Er komt wat olie uit; het aas wordt zachter.",
    "finishedBait": "Zachter aas met een zoete amandelafgifte.",
    "watchOut": "• Wordt ranzig: koel en afgesloten bewaren\n• Te veel geeft vettig aas\n• Prijzig",
    "comparedWith[0].text": "Grof amandelmeel is grover, met vlies.",
}

TECHNICAL["almond_meal"] = {
    "identity.shortDefinition": "Gemalen hele amandelen met vlies; grof en vetrijk. Zoals geleverd ongeveer 21 procent eiwit en 50 procent vet.",
    "primaryFunctions[0]": "Voegt een zoete amandelsmaak en notenolie toe die langzaam vrijkomen.",
    "primaryFunctions[1]": "Brengt energie en een rijke, zachte textuur.",
    "primaryFunctions[2]": "Past bij noten- en zoete bases.",
    "mechanisms[0].summary": "Ongeveer 50 procent notenolie zit in de gemalen pitten; warmte en koken maken een deel ervan vrij, dat vetoplosbare smaak het water in draagt.",
    "practicalUses.summary": "Gebruikt op 5 tot 20 procent van de droge mix.",
    "doughEffects.summary": "Maakt het deeg rijk, zacht en iets vettig; het bindt zwak en de grove deeltjes maken de structuur opener.",
    "cookingEffects.summary": "Er komt bij het koken wat olie uit; het aas wordt zachter.",
    "finishedBaitEffects.summary": "Zachter aas met een zoete amandelafgifte.",
    "limitations[0]": "Wordt na verloop van tijd ranzig: vers kopen, koel en afgesloten bewaren.",
    "limitations[1]": "Hoge doseringen geven vettig, zacht aas.",
    "limitations[2]": "Duur vergeleken met zadenmeel.",
    "comparisons[0].summary": "{{ingredient:almond_flour}} is geblancheerd en fijner, en geeft een gladder deeg.",
}
PLAIN["almond_meal"] = {
    "whatIsIt": "Gemalen hele amandelen met vlies. Ongeveer 50 procent vet.",
    "whyUseIt": "• Zoete amandelsmaak en notenolie\n• Energie en een rijke textuur\n• Past bij noten- en zoet aas",
    "inTheDough": "Maakt het deeg rijk en wat vettig; bindt zwak.",
    "duringCooking": "Er komt wat olie uit; het aas wordt zachter.",
    "finishedBait": "Zachter aas met een zoete amandelafgifte.",
    "watchOut": "• Wordt ranzig: koel en afgesloten bewaren\n• Te veel geeft vettig aas\n• Prijzig",
    "comparedWith[0].text": "Amandelmeel is fijner en gladder.",
}

TECHNICAL["amino_liquid_compounds"] = {
    "identity.shortDefinition": "Vloeibare compound van vrije aminozuren, vitaminen en suikers; het precieze recept verschilt per product.",
    "primaryFunctions[0]": "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    "primaryFunctions[1]": "Versterkt soaks voor haakaas, glugs en pasta.",
    "primaryFunctions[2]": "Voegt een algemeen aminosmaakprofiel toe.",
    "mechanisms[0].summary": "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    "mechanisms[1].summary": "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    "practicalUses.summary": "Toegevoegd op 2 tot 30 ml per kg droge mix, door de eieren geklopt of als glug gebruikt; aan de lage kant rondt het de smaak van een aas af, aan de hoge kant wordt het een hoofdlokstof.",
    "doughEffects.summary": "Per milliliter gedoseerd verdwijnt het in de eieren; de suikers maken het deeg een tikje plakkeriger, maar het rolwater hoeft niet te veranderen.",
    "cookingEffects.summary": "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    "finishedBaitEffects.summary": "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    "limitations[0]": "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    "limitations[1]": "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    "limitations[2]": "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} is een bekende merkcompound van deze soort.",
}
PLAIN["amino_liquid_compounds"] = {
    "whatIsIt": "Een vloeibare compound van vrije aminozuren, vitaminen en suikers.",
    "whyUseIt": "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een algemeen aminoprofiel",
    "inTheDough": "Een paar ml in de eieren; het deeg blijft hetzelfde.",
    "duringCooking": "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    "finishedBait": "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    "watchOut": "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    "comparedWith[0].text": "Minamino is een bekende merkcompound van deze soort.",
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Oplosbare peptiden en vrije aminozuren in vloeibare vorm; zoals geleverd ongeveer 15 procent eiwit.",
    "primaryFunctions[0]": "Geeft snel peptiden en vrije aminozuren af.",
    "primaryFunctions[1]": "Versterkt soaks, glugs en pasta.",
    "mechanisms[0].summary": "Opgeloste peptiden en vrije aminozuren diffunderen uit het aas en werken als smaakprikkels.",
    "practicalUses.summary": "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    "doughEffects.summary": "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    "cookingEffects.summary": "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    "finishedBaitEffects.summary": "Aas met een snelle afgifte die in de loop van uren afneemt.",
    "limitations[0]": "Herkomst en samenstelling worden niet vermeld; doseer volgens het etiket.",
    "limitations[1]": "Te veel maakt het deeg zacht.",
    "comparisons[0].summary": "{{ingredient:fish_protein_hydrolysate}} heeft een vermelde visherkomst; de herkomst van deze vloeistof wordt niet vermeld.",
}
PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Vloeibare peptiden en vrije aminozuren.",
    "whyUseIt": "• Snelle afgifte van peptiden en aminozuren\n• Voor soaks, glugs en pasta",
    "inTheDough": "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    "duringCooking": "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    "finishedBait": "Een snelle afgifte die in de loop van uren afneemt.",
    "watchOut": "• Herkomst niet vermeld: doseer volgens het etiket\n• Te veel maakt het deeg zacht",
    "comparedWith[0].text": "Viseiwithydrolysaat heeft een vermelde visherkomst.",
}

TECHNICAL["aminol_powder"] = {
    "identity.shortDefinition": "Aminol-poeder: een eigen merk smaakversterker in poedervorm van vrije aminozuren en vitaminen.",
    "primaryFunctions[0]": "Voegt een mengsel van vrije aminozuren en vitaminen toe.",
    "primaryFunctions[1]": "Voegt snel vrijkomende oplosbare smaak toe.",
    "mechanisms[0].summary": "De oplosbare smaakstoffen lossen op en komen snel uit het aas vrij; vrije aminozuren zijn de belangrijkste werkzame stoffen.",
    "practicalUses.summary": "0,5 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    "doughEffects.summary": "Lost op in de vloeistoffen; geen effect op de binding.",
    "cookingEffects.summary": "Grotendeels stabiel bij het koken; een deel spoelt uit in het water.",
    "finishedBaitEffects.summary": "Een snelle smaakafgifte in de eerste uren.",
    "limitations[0]": "Het recept wordt door de fabrikant bepaald; werking en sterkte zijn niet aan het etiket te controleren.",
    "limitations[1]": "Hygroscopisch; afgesloten en droog bewaren.",
    "comparisons[0].summary": "Losse aminozuren zoals {{ingredient:glycine}} zijn bekende grootheden; {{ingredient:aminol_powder}} is een kant-en-klaar mengsel.",
}
PLAIN["aminol_powder"] = {
    "whatIsIt": "Een merkpoeder van aminozuren en vitaminen.",
    "whyUseIt": "• Voegt een mengsel van vrije aminozuren en vitaminen toe.\n• Geeft snel smaak af\n• Gebruik 0,5–2 % van de droge mix",
    "inTheDough": "Lost op; het deeg verandert niet.",
    "duringCooking": "Doorstaat het koken grotendeels.",
    "finishedBait": "Snelle smaakafgifte.",
    "watchOut": "• Het recept van de fabrikant: de sterkte verschilt\n• Afgesloten bewaren",
    "comparedWith[0].text": "Een los aminozuur is een bekende grootheid.",
}

TECHNICAL['anchovy_meal'] = {
    'identity.shortDefinition': "Stoomgedroogd vismeel van hele ansjovis, de soort achter het meeste Zuid-Amerikaanse voedervismeel. Zoals geleverd ongeveer 65 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (65 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 65 procent eiwit en 9 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:peruvian_fishmeal}} is meestal ansjovismeel dat naar herkomst wordt verkocht; de twee gedragen zich gelijk en de kwaliteit van de leverancier telt meer dan de naam.",
}

PLAIN['anchovy_meal'] = {
    'whatIsIt': "Vismeel van hele ansjovis. Ongeveer 65 procent eiwit en 9 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Peruaans vismeel is meestal ook ansjovismeel; kies op kwaliteit en versheid.",
}

TECHNICAL['anchovy_oil'] = {
    'identity.shortDefinition': "Ansjovisolie: ruwe ansjovisolie; penetrant en rijk aan omega-3.",
    'primaryFunctions[0]': "Voegt een penetrant visaroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Ruwe olie bederft sneller.",
    'comparisons[0].summary': "Geraffineerde visolie is milder; ruwe {{ingredient:anchovy_oil}} is penetranter.",
}

PLAIN['anchovy_oil'] = {
    'whatIsIt': "Ruwe olie uit ansjovis.",
    'whyUseIt': "• Voegt een penetrant visaroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Ruw: bederft sneller",
    'comparedWith[0].text': "Visolie is milder.",
}

TECHNICAL['aniseed_flavour'] = {
    'identity.shortDefinition': "Anijs-flavour: een anijs-flavourconcentraat met een sterke droptoon.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende kruidige toon.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Kruidige tonen komen van etherische-oliestoffen zoals anethol, eugenol en extracten van het capsaïcinoïde- of piperinetype, die in olie oplosbaar en blijvend zijn.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Een klassieker in zoet en kruidig aas.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Steranijspoeder is het hele kruid; {{ingredient:aniseed_flavour}} is een geconcentreerde vloeistof.",
}

PLAIN['aniseed_flavour'] = {
    'whatIsIt': "Een dropachtige anijs-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende kruidige toon\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Zeer sterk: gebruik weinig",
    'comparedWith[0].text': "Steranijs is het hele kruid.",
}

TECHNICAL['antarctic_krill_meal'] = {
    'identity.shortDefinition': "Meel van hele Antarctische krill (Euphausia superba), de topkwaliteit krill. Zoals geleverd ongeveer 60 procent eiwit en 14 procent vet.",
    'primaryFunctions[0]': "Geeft een sterke, natuurlijke aantrekking van schaaldieren, rijk aan vrije aminozuren.",
    'primaryFunctions[1]': "Brengt marien eiwit (60 procent) en olie rijk aan omega-3-vetzuren.",
    'primaryFunctions[2]': "Kleurt aas roze tot oranje door zijn natuurlijke astaxanthine.",
    'mechanisms[0].summary': "Krill bevat ongewoon veel vrije aminozuren zoals glycine, alanine en proline, samen met betaïne en nucleotiden, die uit het aas oplossen en het azen prikkelen.",
    'mechanisms[1].summary': "Ongeveer 60 procent eiwit en 14 procent olie, veel ervan als fosfolipiden, plus chitine uit het exoskelet en het rode carotenoïde astaxanthine.",
    'mechanisms[2].summary': "De meervoudig onverzadigde olie oxideert snel zodra de verpakking open is; astaxanthine remt dat maar gedeeltelijk.",
    'practicalUses.summary': "Gebruikt op 2 tot 20 procent van de droge mix om vismeel- en schaaldierbases te versterken; vaak gecombineerd met andere mariene meelsoorten in plaats van als enig eiwit.",
    'doughEffects.summary': "Een fijn, iets vezelig meel dat matig vloeistof opneemt en slechts matig bindt; het kleurt de pasta roze en ruikt sterk.",
    'cookingEffects.summary': "De kleur en het grootste deel van de geur doorstaan het koken; een deel van de oplosbare aminozuren gaat in het water.",
    'finishedBaitEffects.summary': "Roze tot oranje aas met een sterk schaaldiersignaal in warm en in koud water.",
    'limitations[0]': "De olie wordt na het openen snel ranzig: koop kleine hoeveelheden en bewaar ze afgesloten en koel.",
    'limitations[1]': "Het fluoriderijke pantser en de chitine beperken wat zinvol is; het is een eiwit vol lokstoffen, geen massabasis.",
    'limitations[2]': "Duur vergeleken met vismeel.",
    'comparisons[0].summary': "{{ingredient:krill_meal}} is het gewone meel van hele krill met iets minder eiwit en olie; de Antarctische kwaliteit is het beter gespecificeerde topproduct.",
}

PLAIN['antarctic_krill_meal'] = {
    'whatIsIt': "Meel van hele Antarctische krill, rijk aan vrije aminozuren en roze astaxanthine. Ongeveer 60 procent eiwit en 14 procent vet.",
    'whyUseIt': "• Sterke natuurlijke schaaldieraantrekking\n• Zee-eiwit en omega-3-olie\n• Natuurlijke roze kleur",
    'inTheDough': "Neemt een matige hoeveelheid vloeistof op en bindt maar weinig. Het kleurt het deeg roze.",
    'duringCooking': "Kleur en geur doorstaan het koken; wat smaak gaat in het water.",
    'finishedBait': "Roze aas met een sterke schaaldieraantrekking, in warm en koud water.",
    'watchOut': "• Wordt na openen snel ranzig\n• Een lokstofeiwit, geen massabasis\n• Duurder dan vismeel",
    'comparedWith[0].text': "Krillmeel is de gewone kwaliteit; dit is de rijkere, beter gespecificeerde.",
}

TECHNICAL['apple_flavour'] = {
    'identity.shortDefinition': "Appel-flavour: een flavourconcentraat van frisse groene appel.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Licht en fris; past bij zomeraas.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Peardrop is zoeter en esterachtiger; {{ingredient:apple_flavour}} is frisser en groener.",
}

PLAIN['apple_flavour'] = {
    'whatIsIt': "Een flavour van frisse groene appel, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Peer is zoeter.",
}

TECHNICAL['arrowroot'] = {
    'identity.shortDefinition': "Fijn pijlwortelzetmeel; glanzende, elastische binding bij lage temperatuur.",
    'primaryFunctions[0]': "Bindt het aas zodra het bij het koken verstijfselt.",
    'primaryFunctions[1]': "Geeft een gladde, strakke huid.",
    'mechanisms[0].summary': "Pijlwortelzetmeel verstijfselt bij een lagere temperatuur dan graanzetmeel en geeft een glanzende, zachtere gel.",
    'practicalUses.summary': "Gebruikt op 2 tot 10 procent van de droge mix als bindmiddel.",
    'doughEffects.summary': "Voelt zijdezacht aan; het begint al vroeg in het koken te binden.",
    'cookingEffects.summary': "Zwelt en verstijfselt bij het koken en wordt dan stevig als het aas afkoelt.",
    'finishedBaitEffects.summary': "Aas met een gladde huid dat goed bij elkaar blijft.",
    'limitations[0]': "Bindt pas als het gekookt is: het helpt niet bij een brokkelig rauw deeg.",
    'limitations[1]': "Te veel geeft een glazige huid die traag afgeeft.",
    'comparisons[0].summary': "{{ingredient:corn_flour}} heeft meer hitte nodig en wordt steviger en minder doorschijnend; pijlwortel wordt eerder en zachter stevig.",
}

PLAIN['arrowroot'] = {
    'whatIsIt': "Fijn pijlwortelzetmeel.",
    'whyUseIt': "• Bindt zodra het gekookt is\n• Gladde, strakke huid",
    'inTheDough': "Voelt zijdezacht aan; het begint al vroeg in het koken te binden.",
    'duringCooking': "Zwelt bij het koken en wordt stevig als het afkoelt.",
    'finishedBait': "Aas met een gladde huid dat bij elkaar blijft.",
    'watchOut': "• Bindt pas als het gekookt is\n• Te veel geeft een harde huid",
    'comparedWith[0].text': "Maïszetmeel wordt steviger; pijlwortel eerder en zachter.",
}

TECHNICAL['ascorbic_acid'] = {
    'identity.shortDefinition': "Ascorbinezuur (vitamine C, E300): een in water oplosbare vitamine die ook een antioxidant en een mild zuur is.",
    'primaryFunctions[0]': "Beschermt smaken en pigmenten tegen oxidatie in het waterige deel van het aas.",
    'primaryFunctions[1]': "Levert vitamine C en verlaagt de pH iets.",
    'mechanisms[0].summary': "Het wordt zelf makkelijk geoxideerd, vangt zuurstof en radicalen in de waterfase weg en regenereert tocoferolen aan het vetoppervlak.",
    'practicalUses.summary': "0,1 tot 0,5 procent van de droge mix, opgelost in de vloeistoffen; vaak gecombineerd met {{ingredient:mixed_tocopherols}} in aas dat rijk is aan visolie.",
    'doughEffects.summary': "Lost makkelijk op; geen effect op de verwerking.",
    'cookingEffects.summary': "Wordt bij het koken deels afgebroken door hitte en lucht, zodat de vitaminewaarde daalt.",
    'finishedBaitEffects.summary': "Iets betere kleur- en smaakstabiliteit tijdens het bewaren.",
    'limitations[0]': "Veel ervan gaat verloren bij het koken en bewaren.",
    'limitations[1]': "Niet combineren met natriumbenzoaat in zure vloeistoffen.",
    'comparisons[0].summary': "Tocoferolen beschermen de olie; {{ingredient:ascorbic_acid}} werkt in de waterfase, en de twee ondersteunen elkaar.",
    'comparisons[1].summary': "De fosfaatvorm is hittebestendig en beter om vitamine C door het koken heen te brengen.",
}

PLAIN['ascorbic_acid'] = {
    'whatIsIt': "Vitamine C-poeder: een vitamine, een antioxidant en een mild zuur.",
    'whyUseIt': "• Helpt smaken vers te houden\n• Voegt vitamine C toe\n• Gebruik 0,1–0,5 % van de droge mix",
    'inTheDough': "Lost op en verandert het deeg niet.",
    'duringCooking': "Veel ervan breekt af bij het koken.",
    'finishedBait': "Kleuren en smaken blijven iets langer goed.",
    'watchOut': "• Gaat verloren bij koken en bewaren\n• Niet in vloeistoffen mengen met natriumbenzoaat",
    'comparedWith[0].text': "Tocoferolen beschermen de olie; vitamine C beschermt het waterige deel.",
    'comparedWith[1].text': "Vitamine C-fosfaat doorstaat het koken beter.",
}

TECHNICAL['aspartic_acid'] = {
    'identity.shortDefinition': "L-asparaginezuur: één vrij aminozuur als zuiver kristallijn poeder; slecht oplosbaar, ongeveer 5 g/l; zuur.",
    'primaryFunctions[0]': "Voegt een zure toon en een zwakke smaakprikkel toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost slecht op, zodat er weinig uit het aas komt; het werkt vooral als voeding.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; vooral om het profiel in balans te brengen, niet voor de aantrekking.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Blijft grotendeels in het aas en komt pas vrij als het aas afbreekt.",
    'limitations[0]': "Zwakke prikkel en zuur: geen hoofdlokstof.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Glutaminezuur is zijn hartige tweelingbroer; beide lossen in hun zure vorm slecht op.",
}

PLAIN['aspartic_acid'] = {
    'whatIsIt': "L-asparaginezuur: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een zure toon en een zwakke smaakprikkel toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Blijft in het aas; er komt nauwelijks iets uit.",
    'watchOut': "• Een zwakke lokstof\n• Telt niet als eiwit",
    'comparedWith[0].text': "Glutaminezuur is hartig; beide lossen slecht op.",
}

TECHNICAL['astaxanthin'] = {
    'identity.shortDefinition': "Astaxanthine (10 procent voederkwaliteit): het rode carotenoïdpigment van zalm, krill en garnaal.",
    'primaryFunctions[0]': "Kleurt aas roodroze.",
    'primaryFunctions[1]': "Maakt aas makkelijker te onderscheiden en te zien.",
    'mechanisms[0].summary': "Een vetoplosbaar carotenoïde dat in de oliefase oplost en die rood kleurt; het is ook een antioxidant.",
    'practicalUses.summary': "0,01 tot 0,1 procent van de droge mix; doseer tot de gewenste tint is bereikt.",
    'doughEffects.summary': "Kleurt het deeg; meng het eerst met de vloeistoffen voor een gelijkmatige tint.",
    'cookingEffects.summary': "Carotenoïden zijn bij kort koken vrij hittebestendig.",
    'finishedBaitEffects.summary': "Gekleurd aas; geen voedingswaarde en geen smaak in deze doseringen.",
    'limitations[0]': "Duur; de tint vervaagt door licht en lucht.",
    'limitations[1]': "Alleen kleur: het voegt geen aantrekking door smaak toe.",
    'comparisons[0].summary': "Canthaxanthine is oranjer; {{ingredient:astaxanthin}} is roder en ook een antioxidant.",
}

PLAIN['astaxanthin'] = {
    'whatIsIt': "Een rood pigment, de kleur van zalm en krill.",
    'whyUseIt': "• Kleurt aas roodroze.\n• Maakt aas onderscheidbaar\n• Gebruik 0,01–0,1 % van de droge mix",
    'inTheDough': "Kleurt het deeg; meng het eerst door de eieren voor een gelijkmatige tint.",
    'duringCooking': "Houdt bij het koken het grootste deel van zijn kleur.",
    'finishedBait': "Gekleurd aas.",
    'watchOut': "• Vervaagt door licht en lucht\n• Alleen kleur, geen smaak",
    'comparedWith[0].text': "Canthaxanthine is oranjer.",
}

TECHNICAL['balsa_wood_powder'] = {
    'identity.shortDefinition': "Balsahoutmeel: gemalen balsa, een zeer licht natuurlijk drijfmateriaal.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met balsahout.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Balsa heeft dunwandige, met lucht gevulde cellen; het is zeer licht maar opener dan kurk, zodat water er sneller in dringt.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Neemt wat vloeistof op; het deeg wordt droger.",
    'cookingEffects.summary': "Neemt bij het koken wat water op; kook kort.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Neemt sneller water op dan kurk: de drijfkracht verdwijnt eerder.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Kurk is beter bestand tegen water; {{ingredient:balsa_wood_powder}} verliest nat eerder zijn drijfkracht.",
}

PLAIN['balsa_wood_powder'] = {
    'whatIsIt': "Gemalen balsahout.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit balsahout\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "De pasta wordt lichter en wat droger; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Verliest sneller drijfkracht dan kurk\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Kurk houdt zijn drijfkracht langer.",
}

TECHNICAL['banana_flavour'] = {
    'identity.shortDefinition': "Banaan-flavour: een flavourconcentraat van rijpe banaan; romig en zoet.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij room en toffee.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Tutti frutti is een gemengde fruittoon; {{ingredient:banana_flavour}} is een enkele, romige.",
}

PLAIN['banana_flavour'] = {
    'whatIsIt': "Een flavour van rijpe banaan, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Tutti frutti is een mengsel van vruchten.",
}

TECHNICAL['barley_malt_syrup'] = {
    'identity.shortDefinition': "Gerstemoutstroop: extract van gemoute gerst met wat oplosbaar eiwit; moutig-zoet.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Voegt een moutig aroma en een beetje oplosbaar eiwit toe.",
    'mechanisms[0].summary': "Maltose en glucose lossen op en binden water, zodat de stroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix als deel van de natte ingrediënten, of gebruikt in soaks en glugs.",
    'doughEffects.summary': "Stroperig en kleverig: het maakt het deeg plakkeriger en gladder. Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:malt_extract}} is in wezen hetzelfde product.",
}

PLAIN['barley_malt_syrup'] = {
    'whatIsIt': "Stroop van gerstemoutextract; moutig-zoet.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Voegt een moutig aroma en een beetje oplosbaar eiwit toe",
    'inTheDough': "Maakt het deeg plakkeriger en gladder. Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Moutextract is hetzelfde.",
}

TECHNICAL['beef_liver_extract'] = {
    'identity.shortDefinition': "Vloeibaar runderleverextract; hartig, oplosbaar en bloedrood. Zoals geleverd ongeveer 12 procent eiwit.",
    'primaryFunctions[0]': "Voegt een rijke, hartige, bloedachtige smaak toe die sterk afgeeft.",
    'primaryFunctions[1]': "Versterkt hartig, vlezig en vismeelaas.",
    'primaryFunctions[2]': "Kleurt aas donker roodbruin.",
    'mechanisms[0].summary': "Extractie met water haalt de oplosbare stoffen uit lever: vrije aminozuren, nucleotiden, peptiden en heempigmenten.",
    'mechanisms[1].summary': "Nucleotiden zoals inosinemonofosfaat en vrije aminozuren zijn sterke smaakprikkels voor vissen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe voor een sterkere afgifte.",
    'finishedBaitEffects.summary': "Donker aas met een sterke hartige afgifte.",
    'limitations[0]': "Bederft snel na openen: koel en gesloten bewaren.",
    'limitations[1]': "Sterk: overdoseren overheerst het aas.",
    'limitations[2]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:tuna_liver_extract_liquid}} brengt een mariene toon en een beetje olie mee.",
}

PLAIN['beef_liver_extract'] = {
    'whatIsIt': "Een vloeibaar runderleverextract.",
    'whyUseIt': "• Rijke, hartige, bloedachtige smaak\n• Versterkt vlezig en vismeelaas\n• Donker roodbruine kleur",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    'finishedBait': "Donker aas met een sterke hartige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Sterk: niet overdrijven\n• Producten verschillen",
    'comparedWith[0].text': "Tonijnleverextract is marien.",
}

TECHNICAL['belachan_shrimp_paste'] = {
    'identity.shortDefinition': "Belachan: gefermenteerde Maleisische garnalenpasta, tot blokken geperst en gedroogd; penetrant en hartig. Zoals geleverd ongeveer 30 procent eiwit; gezouten.",
    'primaryFunctions[0]': "Voegt in een heel klein aandeel een penetrante, hartige, gefermenteerde garnalentoon toe.",
    'primaryFunctions[1]': "Versterkt schaaldier- en kruidige smaakprofielen.",
    'mechanisms[0].summary': "Gezouten garnalen fermenteren wekenlang; hun eigen enzymen en microben breken het eiwit af tot vrije aminozuren, vooral glutamaat, en vormen sterk ruikende aminen.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 0,5 tot 3 procent van de droge mix; verkruimel en verdeel het in de eieren of vloeistoffen voor het mengen, anders blijven er klontjes.",
    'doughEffects.summary': "Verdeelt zich in de vloeistof en verandert het deeg in zulke kleine hoeveelheden nauwelijks.",
    'cookingEffects.summary': "De geur wordt bij het koken iets zachter maar blijft sterk.",
    'finishedBaitEffects.summary': "Aas met een penetrante hartige afgifte.",
    'limitations[0]': "Zeer zout en penetrant: overdoseren maakt het aas scherp.",
    'limitations[1]': "Klontjes geven plekken met een te sterke smaak, tenzij het eerst wordt verdeeld.",
    'comparisons[0].summary': "{{ingredient:fermented_shrimp_paste}} is zachter en iets minder geconcentreerd; belachan is de drogere, sterkere blokvorm.",
}

PLAIN['belachan_shrimp_paste'] = {
    'whatIsIt': "Gefermenteerde Maleisische garnalenpasta, penetrant en hartig.",
    'whyUseIt': "• Penetrante hartige garnalentoon\n• Versterkt schaaldier- en kruidig aas",
    'inTheDough': "Meng het eerst door de eieren; in kleine hoeveelheden verandert het deeg niet.",
    'duringCooking': "De geur wordt iets zachter maar blijft sterk.",
    'finishedBait': "Een penetrante hartige afgifte.",
    'watchOut': "• Zeer zout en sterk: gebruik weinig\n• Breek klontjes op voor het mengen",
    'comparedWith[0].text': "Gefermenteerde garnalenpasta is zachter en iets milder.",
}

TECHNICAL['beta_alanine'] = {
    'identity.shortDefinition': "Bèta-alanine (3-aminopropaanzuur): één vrij aminozuur als zuiver kristallijn poeder; zeer goed oplosbaar, ongeveer 500 g/l; zoet.",
    'primaryFunctions[0]': "Voegt een matige zoete smaakprikkel toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; gecombineerd met andere zoete aminozuren.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Een matige prikkel; het vervangt L-alanine niet.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-alanine is de sterkere prikkel; {{ingredient:beta_alanine}} is een verwant maar ander molecuul.",
}

PLAIN['beta_alanine'] = {
    'whatIsIt': "Bèta-alanine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een matige zoete smaakprikkel toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Niet hetzelfde als L-alanine\n• Telt niet als eiwit",
    'comparedWith[0].text': "L-alanine is meestal sterker.",
}

TECHNICAL['beta_carotene_colour'] = {
    'identity.shortDefinition': "Bètacaroteen-kleurstof (10 procent, dispergeerbaar): een oranje carotenoïdpigment.",
    'primaryFunctions[0]': "Kleurt aas oranje tot geel.",
    'primaryFunctions[1]': "Maakt aas makkelijker te onderscheiden en te zien.",
    'mechanisms[0].summary': "Een dispergeerbare carotenoïdformulering die zich door de waterfase verspreidt en die oranje kleurt.",
    'practicalUses.summary': "0,02 tot 0,2 procent van de droge mix; doseer tot de gewenste tint is bereikt.",
    'doughEffects.summary': "Kleurt het deeg; meng het eerst met de vloeistoffen voor een gelijkmatige tint.",
    'cookingEffects.summary': "Carotenoïden zijn bij kort koken vrij hittebestendig.",
    'finishedBaitEffects.summary': "Gekleurd aas; geen voedingswaarde en geen smaak in deze doseringen.",
    'limitations[0]': "Vervaagt door licht en lucht.",
    'limitations[1]': "Alleen kleur: het voegt geen aantrekking door smaak toe.",
    'comparisons[0].summary': "Canthaxanthine geeft een roder oranje; {{ingredient:beta_carotene_colour}} een geler oranje.",
}

PLAIN['beta_carotene_colour'] = {
    'whatIsIt': "Een oranje pigment.",
    'whyUseIt': "• Kleurt aas oranje tot geel.\n• Maakt aas onderscheidbaar\n• Gebruik 0,02–0,2 % van de droge mix",
    'inTheDough': "Kleurt het deeg; meng het eerst door de eieren voor een gelijkmatige tint.",
    'duringCooking': "Houdt bij het koken het grootste deel van zijn kleur.",
    'finishedBait': "Gekleurd aas.",
    'watchOut': "• Vervaagt door licht en lucht\n• Alleen kleur, geen smaak",
    'comparedWith[0].text': "Canthaxanthine is roder.",
}

TECHNICAL['beta_stim'] = {
    'identity.shortDefinition': "Beta Stim: een merkmengsel van smaakprikkels op basis van betaïne; de precieze samenstelling hangt af van het product.",
    'primaryFunctions[0]': "Prikkelt het azen met betaïne en aanvullende prikkels.",
    'primaryFunctions[1]': "Voegt snel vrijkomende smaak toe, ook in koud water.",
    'mechanisms[0].summary': "Betaïne (trimethylglycine) is zeer goed oplosbaar en voor veel vissoorten een goed beschreven eetprikkel; het komt snel uit het aas vrij en blijft in koud water werken.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, gedoseerd op gewicht.",
    'doughEffects.summary': "Lost op; kan het deeg iets zachter maken.",
    'cookingEffects.summary': "Stabiel bij het koken.",
    'finishedBaitEffects.summary': "Snelle smaakafgifte.",
    'limitations[0]': "De samenstelling wordt door de fabrikant bepaald en kan veranderen.",
    'limitations[1]': "Hygroscopisch; afgesloten bewaren.",
    'comparisons[0].summary': "Gewone betaïne is één bekende werkzame stof; {{ingredient:beta_stim}} is een mengsel waarvan de fabrikant de overige bestanddelen bepaalt.",
}

PLAIN['beta_stim'] = {
    'whatIsIt': "Een merkmengsel van eetprikkels op basis van betaïne.",
    'whyUseIt': "• Een eetprikkel op basis van betaïne\n• Geeft snel af, ook in de winter\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Lost op; het deeg kan iets zachter worden.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "De smaak komt snel vrij.",
    'watchOut': "• Het recept is van de fabrikant\n• Afgesloten bewaren",
    'comparedWith[0].text': "Gewone betaïne is het bekende losse ingrediënt.",
}

TECHNICAL['betaine_hcl'] = {
    'identity.shortDefinition': "Betaïnehydrochloride: de zure zoutvorm van betaïne.",
    'primaryFunctions[0]': "Prikkelt het azen zoals betaïne.",
    'primaryFunctions[1]': "Verlaagt de pH van het aas iets.",
    'mechanisms[0].summary': "Betaïne (trimethylglycine) is zeer goed oplosbaar en voor veel vissoorten een goed beschreven eetprikkel; het komt snel uit het aas vrij en blijft in koud water werken.",
    'mechanisms[1].summary': "Het geeft bij oplossen zoutzuur vrij en verzuurt zo het aas, wat zwakzure conserveermiddelen kan helpen.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Lost makkelijk op; een sterk zuur deeg wordt iets minder stevig.",
    'cookingEffects.summary': "Stabiel bij het koken.",
    'finishedBaitEffects.summary': "Snelle smaakafgifte met een scherpere toon dan gewone betaïne.",
    'limitations[0]': "Zuur: het kan bij hoge doseringen de eibinding verzwakken.",
    'limitations[1]': "Hygroscopisch; afgesloten bewaren.",
    'comparisons[0].summary': "Gewone betaïne is neutraal; {{ingredient:betaine_hcl}} brengt ook zuur mee en geeft per gram iets minder betaïne.",
}

PLAIN['betaine_hcl'] = {
    'whatIsIt': "De zure vorm van betaïne.",
    'whyUseIt': "• Een eetprikkel\n• Maakt het aas iets zuur\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Lost op; een erg zuur deeg wordt wat zachter.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Snel vrijkomende smaak met een scherper randje.",
    'watchOut': "• Te veel maakt aas met eibinding zachter\n• Afgesloten bewaren",
    'comparedWith[0].text': "Gewone betaïne is niet zuur en per gram iets sterker.",
}

TECHNICAL['birdfood_egg_biscuit'] = {
    'identity.shortDefinition': "Eibeschuit voor kanaries en zachtbekvogels; geel, zoet en zeer verteerbaar. Zoals geleverd ongeveer 18 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:egg_biscuit}} is dezelfde soort verkruimelde beschuit met iets minder eiwit.",
}

PLAIN['birdfood_egg_biscuit'] = {
    'whatIsIt': "Gele eibeschuit voor kanaries en zachtbekvogels. Ongeveer 18 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Eibeschuit is dezelfde soort met iets minder eiwit.",
}

TECHNICAL['birdfood_mixes'] = {
    'identity.shortDefinition': "Algemeen zacht vogelvoermengsel van beschuit, zaden en honing; de samenstelling verschilt per product. Zoals geleverd ongeveer 15 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:coarse_birdfood}} heeft grotere stukjes zaad en beschuit.",
}

PLAIN['birdfood_mixes'] = {
    'whatIsIt': "Een algemeen zacht vogelvoermengsel. Ongeveer 15 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Grof vogelvoer heeft grotere stukjes.",
}

TECHNICAL['birdfood_red'] = {
    'identity.shortDefinition': "Rood beschuitvogelvoer met paprika; pittig-zoet en kleurrijk. Zoals geleverd ongeveer 16 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Kleurt aas rood en geeft een pittig-zoete toon.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven. Paprika of capsicum geeft de rode kleur en de pit.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige, pittige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:robin_red}} is het bekendste rode merkvogelvoer, pittiger en rijker aan capsicum.",
}

PLAIN['birdfood_red'] = {
    'whatIsIt': "Rood beschuitvogelvoer met paprika. Ongeveer 16 procent eiwit.",
    'whyUseIt': "• Rode kleur en pittige zoetheid\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt, met een rode, pittige afgifte.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Robin Red is pittiger.",
}

TECHNICAL['biscuit_meal'] = {
    'identity.shortDefinition': "Gemalen zoete koekjes; een suikerige, boterachtige drager. Zoals geleverd ongeveer 9 procent eiwit en 12 procent vet.",
    'primaryFunctions[0]': "Maakt de mix lichter en helpt het aas snel af te breken.",
    'primaryFunctions[1]': "Voegt een zoete, gebakken toon toe.",
    'primaryFunctions[2]': "Zuigt vloeibare lokstoffen op.",
    'mechanisms[0].summary': "Het zetmeel is bij het bakken verstijfseld, dus de kruimel neemt meteen water op en zwelt zonder te hoeven koken; de gebakken structuur is open en valt makkelijk uiteen.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in snel afbrekend aas, pasta's en mixen in lokvoerstijl.",
    'doughEffects.summary': "Neemt snel vloeistof op en maakt het deeg zacht en licht; het bindt zwak.",
    'cookingEffects.summary': "Draagt bij het koken weinig bij aan de stevigheid; het aas blijft zacht tot middelhard.",
    'finishedBaitEffects.summary': "Licht aas dat water opzuigt en snel afbreekt.",
    'limitations[0]': "Breekt snel af: niet voor lange sessies of bij veel witvis.",
    'limitations[1]': "Zwakke binding; grote aandelen laten het aas brokkelen.",
    'limitations[2]': "Suikerrijk en vet: het wordt oud.",
    'comparisons[0].summary': "{{ingredient:fine_bread_meal}} is minder zoet en vet; koekjesmeel voegt suiker- en botertonen toe.",
}

PLAIN['biscuit_meal'] = {
    'whatIsIt': "Gemalen zoete koekjes.",
    'whyUseIt': "• Helpt aas snel af te breken\n• Een zoete, gebakken toon\n• Zuigt vloeistoffen op",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en licht.",
    'duringCooking': "Wordt bij het koken weinig steviger.",
    'finishedBait': "Licht aas dat snel afbreekt.",
    'watchOut': "• Breekt snel af\n• Te veel laat het aas brokkelen\n• Wordt oud",
    'comparedWith[0].text': "Paneermeel is neutraler.",
}

TECHNICAL['black_pepper_flavour'] = {
    'identity.shortDefinition': "Zwarte peper-flavour: een flavourconcentraat van zwarte peper.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende kruidige toon.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Kruidige tonen komen van etherische-oliestoffen zoals anethol, eugenol en extracten van het capsaïcinoïde- of piperinetype, die in olie oplosbaar en blijvend zijn.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij kruiden- en vogelvoerbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "De oleohars brengt echte peperhitte; {{ingredient:black_pepper_flavour}} vooral het aroma.",
}

PLAIN['black_pepper_flavour'] = {
    'whatIsIt': "Een zwarte peper-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende kruidige toon\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kruidige tonen zijn blijvend",
    'comparedWith[0].text': "De oleohars is heter.",
}

TECHNICAL['black_pepper_oleoresin'] = {
    'identity.shortDefinition': "Zwarte-peperoleohars: een geconcentreerd extract van zwarte peper, rijk aan piperine, met ongeveer 60 procent olieachtige stof.",
    'primaryFunctions[0]': "Voegt peperhitte en -aroma toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Piperine en de peperoliën zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,02 tot 0,2 procent van de droge mix (0,2 tot 2 ml per kg).",
    'doughEffects.summary': "Meng het door de eieren of de olie; geen effect op de verwerking.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met peperhitte en een aroma dat blijft.",
    'limitations[0]': "Telt als vet (ongeveer 60 procent).",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Zwarte peper-flavour is een lichter flavourconcentraat; {{ingredient:black_pepper_oleoresin}} is het echte extract met sterke hitte.",
}

PLAIN['black_pepper_oleoresin'] = {
    'whatIsIt': "Geconcentreerd extract van zwarte peper.",
    'whyUseIt': "• Voegt peperhitte en -aroma toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 ml per kg droge mix",
    'inTheDough': "Meng het door de eieren of de olie.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met peperhitte en -aroma.",
    'watchOut': "• Zeer sterk\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Peper-flavour is minder heet.",
}

TECHNICAL['black_soldier_fly_hydrolysate'] = {
    'identity.shortDefinition': "Hydrolysaat van de zwarte soldatenvlieg: gehydrolyseerd larveneiwitpoeder met ongeveer 60 procent eiwit en 6 procent vet; oplosbaar en hartig.",
    'primaryFunctions[0]': "Voegt oplosbaar insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Hydrolyse knipt het insecteneiwit in oplosbare peptiden en vrije aminozuren die oplossen en snel vrijkomen.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 60 procent eiwit en 6 procent vet.",
    'doughEffects.summary': "Lost op en maakt het deeg kleverig.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Hartig aas met een snelle afgifte.",
    'limitations[0]': "Voegt geen binding toe.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Het meel geeft langzaam af; {{ingredient:black_soldier_fly_hydrolysate}} geeft snel af.",
}

PLAIN['black_soldier_fly_hydrolysate'] = {
    'whatIsIt': "Oplosbaar eiwit uit larven van de zwarte soldatenvlieg.",
    'whyUseIt': "• Oplosbaar insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Lost op en maakt het deeg kleverig.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Het bindt niet\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Het meel geeft langzaam af.",
}

TECHNICAL['black_soldier_fly_meal'] = {
    'identity.shortDefinition': "Meel van de zwarte soldatenvlieg: gedeeltelijk ontvet larvenmeel van Hermetia illucens, ongeveer 50 procent eiwit en 15 procent vet.",
    'primaryFunctions[0]': "Voegt hartig insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Insectenmeel bestaat uit eiwit, vet en wat chitine uit de cuticula; het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 50 procent eiwit en 15 procent vet.",
    'doughEffects.summary': "Neemt matig vloeistof op; het vet maakt het iets vettig.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Hartig aas van middelmatige stevigheid.",
    'limitations[0]': "Chitine verlaagt de verteerbaarheid bij hoge doseringen.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Vismeel is rijker aan mariene aminozuren en oliën; {{ingredient:black_soldier_fly_meal}} geeft een aards, niet-marien eiwit.",
}

PLAIN['black_soldier_fly_meal'] = {
    'whatIsIt': "Gemalen, gedeeltelijk ontvette larven van de zwarte soldatenvlieg.",
    'whyUseIt': "• Hartig insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; verder verandert er weinig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Chitine: niet overdrijven\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Vismeel is marien; dit is aards.",
}

TECHNICAL['blackcurrant_flavour'] = {
    'identity.shortDefinition': "Zwarte bes-flavour: een flavourconcentraat van zurige zwarte bes.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij donker, zoet aas en scherpe fruitmixen.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Bosbes is zachter en zoeter; {{ingredient:blackcurrant_flavour}} is zurig en diep.",
}

PLAIN['blackcurrant_flavour'] = {
    'whatIsIt': "Een zurige zwarte bes-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Bosbes is zachter en zoeter.",
}

TECHNICAL['blood_meal'] = {
    'identity.shortDefinition': "Gesproeidroogd bloedmeel: een donker, ijzerrijk dierlijk eiwit met ongeveer 88 procent eiwit en 1 procent vet.",
    'primaryFunctions[0]': "Verhoogt het eiwit sterk bij kleine toevoegingen.",
    'primaryFunctions[1]': "Maakt het aas donkerder en voegt een hartige, bloederige toon toe.",
    'mechanisms[0].summary': "Het eiwit is vooral hemoglobine en serumeiwit dat bij het drogen door hitte is gestold, dus het lost slecht op en werkt als dichte eiwitvuller.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix; meestal aan de lage kant als kleur- en eiwitversterker.",
    'doughEffects.summary': "Slecht oplosbaar; het neemt langzaam vloeistof op en maakt het deeg donkerder.",
    'cookingEffects.summary': "Weinig verandering: de eiwitten zijn al gedenatureerd, dus het draagt weinig bij aan de stevigheid.",
    'finishedBaitEffects.summary': "Donker, stevig aas met een hartige geur; geeft op zichzelf weinig af.",
    'limitations[0]': "Arm aan isoleucine: het mag niet het hoofdeiwit zijn.",
    'limitations[1]': "Droog bewaren: het neemt vocht op en bederft.",
    'comparisons[0].summary': "Hemoglobinepoeder is de fractie van de rode bloedcellen, roder en beter oplosbaar; {{ingredient:blood_meal}} is donkerder en lost slecht op.",
}

PLAIN['blood_meal'] = {
    'whatIsIt': "Gedroogd bloed: zeer rijk aan eiwit en donker van kleur.",
    'whyUseIt': "• Veel eiwit in een kleine hoeveelheid\n• Maakt het aas donkerder\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Neemt langzaam vloeistof op en kleurt het deeg donker.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Donker, stevig aas met een hartige geur.",
    'watchOut': "• Niet als hoofdeiwit gebruiken\n• Droog bewaren",
    'comparedWith[0].text': "Hemoglobinepoeder is roder en lost beter op.",
}

TECHNICAL['blood_plasma_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd bloedplasma van varken of rund; ongeveer 78 procent eiwit, oplosbaar en stollend door hitte.",
    'primaryFunctions[0]': "Bindt sterk en wordt bij het koken stevig.",
    'primaryFunctions[1]': "Voegt oplosbaar, zeer verteerbaar dierlijk eiwit toe.",
    'primaryFunctions[2]': "Brengt een milde hartige toon mee.",
    'mechanisms[0].summary': "Plasma-albumine en globulinen lossen op in het deeg en stollen bij verhitting tot een stevige gel, net als eiwit van ei.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, volledig gehydrateerd voor het rollen.",
    'doughEffects.summary': "Lost op en maakt het deeg glad en samenhangend.",
    'cookingEffects.summary': "Wordt bij het koken stevig.",
    'finishedBaitEffects.summary': "Stevig aas met een milde hartige afgifte.",
    'limitations[0]': "Laat het volledig hydrateren voor het rollen, anders blijven er droge plekken.",
    'limitations[1]': "Te veel maakt het aas rubberachtig.",
    'comparisons[0].summary': "{{ingredient:egg_albumin}} wordt iets harder en wordt vaker gebruikt; plasma voegt een hartige toon toe en kost minder.",
}

PLAIN['blood_plasma_powder'] = {
    'whatIsIt': "Gedroogd bloedplasma, ongeveer 78 procent eiwit.",
    'whyUseIt': "• Bindt sterk en wordt stevig bij het koken\n• Verteerbaar dierlijk eiwit\n• Milde hartige toon",
    'inTheDough': "Lost op en maakt het deeg glad.",
    'duringCooking': "Wordt bij het koken stevig.",
    'finishedBait': "Stevig aas met een milde hartige afgifte.",
    'watchOut': "• Laat het eerst volledig intrekken\n• Te veel geeft rubberachtig aas",
    'comparedWith[0].text': "Eiwitpoeder (albumine) wordt iets harder; plasma is hartiger.",
}

TECHNICAL['bloodworm_hydrolysate_liquid'] = {
    'identity.shortDefinition': "Vloeibaar enzymatisch hydrolysaat van muggenlarven.",
    'primaryFunctions[0]': "Voegt de smaak van muggenlarven toe, een natuurlijk voedsel van karper en andere soorten.",
    'primaryFunctions[1]': "Geeft snel af in soaks en pasta.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot oplosbare peptiden en vrije aminozuren.",
    'mechanisms[1].summary': "De smaak van muggenlarven kennen de vissen uit hun eigen water.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een snelle afgifte van natuurlijk voedsel.",
    'limitations[0]': "Weinig producten vermelden hun samenstelling; de sterkte is onzeker.",
    'limitations[1]': "Na openen koel en gesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:liquid_bloodworm_extract}} is een lichter extract.",
}

PLAIN['bloodworm_hydrolysate_liquid'] = {
    'whatIsIt': "Een vloeibaar hydrolysaat van muggenlarven.",
    'whyUseIt': "• Smaak van muggenlarven, een natuurlijk voedsel\n• Geeft snel af",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit.",
    'finishedBait': "Een snelle afgifte van natuurlijk voedsel.",
    'watchOut': "• Sterkte onzeker: volg het etiket\n• Na openen koel bewaren",
    'comparedWith[0].text': "Het extract is lichter.",
}

TECHNICAL['blue_whiting_meal'] = {
    'identity.shortDefinition': "Vismeel van blauwe wijting, een magere witvis uit de Noord-Atlantische Oceaan; milde geur en weinig olie. Zoals geleverd ongeveer 70 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Levert een basismix geconcentreerd dierlijk eiwit (70 procent) met een hoge voedingswaarde.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Voegt marien eiwit met weinig olie toe, voor aas dat goed houdbaar is en in koud water zuiver afgeeft.",
    'mechanisms[0].summary': "Ongeveer 70 procent eiwit en 6 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt. Met weinig olie blijft het goed houdbaar en geeft het in koud water gelijkmatig af.",
    'limitations[0]': "Magere meelsoorten bevatten meer botas, wat het aas dichter maakt zonder aantrekking toe te voegen.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:white_fishmeal}} is ook mager en mild, maar meestal lager in eiwit en hoger in botas; blauwe-wijtingmeel wordt van hele vis gemaakt in plaats van fileerafval.",
}

PLAIN['blue_whiting_meal'] = {
    'whatIsIt': "Vismeel van blauwe wijting, een magere witvis. Ongeveer 70 procent eiwit en 6 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Eiwit met weinig olie, goed in koud water",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft. Blijft vers en geeft goed af in koud water.",
    'watchOut': "• Veel bot, dus haal de aantrekking ergens anders vandaan\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Witvismeel is vergelijkbaar maar botrijker; blauwe-wijtingmeel heeft meer eiwit.",
}

TECHNICAL['blueberry_flavour'] = {
    'identity.shortDefinition': "Bosbes-flavour: een flavourconcentraat van zoete bosbes.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij zoete en romige bases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Zwarte bes is zuriger; {{ingredient:blueberry_flavour}} is zachter en zoeter.",
}

PLAIN['blueberry_flavour'] = {
    'whatIsIt': "Een zoete bosbes-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Zwarte bes is zuriger.",
}

TECHNICAL['brazil_nut_meal'] = {
    'identity.shortDefinition': "Gemalen paranoten; zeer vetrijk en rijk aan methionine en selenium. Zoals geleverd ongeveer 14 procent eiwit en 66 procent vet.",
    'primaryFunctions[0]': "Voegt een romige notensmaak en notenolie toe die langzaam vrijkomen.",
    'primaryFunctions[1]': "Brengt energie en een rijke, zachte textuur.",
    'primaryFunctions[2]': "Past bij noten- en zoete bases.",
    'mechanisms[0].summary': "Ongeveer 66 procent notenolie zit in de gemalen pitten; warmte en koken maken een deel ervan vrij, dat vetoplosbare smaak het water in draagt.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix.",
    'doughEffects.summary': "Maakt het deeg rijk, zacht en iets vettig; het bindt zwak.",
    'cookingEffects.summary': "Er komt bij het koken wat olie uit; het aas wordt zachter.",
    'finishedBaitEffects.summary': "Zachter aas met een romige notenafgifte.",
    'limitations[0]': "Wordt na verloop van tijd ranzig: vers kopen, koel en afgesloten bewaren.",
    'limitations[1]': "Hoge doseringen geven vettig, zacht aas.",
    'limitations[2]': "Duur vergeleken met zadenmeel.",
    'comparisons[0].summary': "{{ingredient:walnut_meal}} is vergelijkbaar in vet; paranoot is romiger en bevat meer methionine.",
}

PLAIN['brazil_nut_meal'] = {
    'whatIsIt': "Gemalen paranoten; zeer vetrijk. Ongeveer 66 procent vet.",
    'whyUseIt': "• Romige notensmaak en notenolie\n• Energie en een rijke textuur\n• Past bij noten- en zoet aas",
    'inTheDough': "Maakt het deeg rijk en wat vettig; bindt zwak.",
    'duringCooking': "Er komt wat olie uit; het aas wordt zachter.",
    'finishedBait': "Zachter aas met een romige notenafgifte.",
    'watchOut': "• Wordt ranzig: koel en afgesloten bewaren\n• Te veel geeft vettig aas\n• Prijzig",
    'comparedWith[0].text': "Walnoot is vergelijkbaar; paranoot is romiger.",
}

TECHNICAL['brewers_yeast'] = {
    'identity.shortDefinition': "Biergist: gedroogde, inactieve gist uit het brouwen; ongeveer 45 procent eiwit en rijk aan B-vitamines.",
    'primaryFunctions[0]': "Voegt een licht bittere, hartige gistaantrekking toe die het hele jaar werkt.",
    'primaryFunctions[1]': "Verhoogt het eiwit en de B-vitamines.",
    'mechanisms[0].summary': "Gedroogde gistcellen brengen eiwit, B-vitamines en celwanden mee; het hartige oplosbare deel komt geleidelijk vrij, terwijl de celwanden in het aas blijven.",
    'practicalUses.summary': "1 tot 10 procent van de droge mix; zoals geleverd ongeveer 45 procent eiwit en 2 procent vet.",
    'doughEffects.summary': "Neemt matig vloeistof op; geen echte binding.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Hartig aas, rijk aan B-vitamines, met een gelijkmatige afgifte.",
    'limitations[0]': "Sterk van smaak: boven ongeveer 10 procent overheerst het de smaak van het aas.",
    'limitations[1]': "Een deel van de stikstof is nucleïnezuur, geen eiwit.",
    'comparisons[0].summary': "Gistextract is het oplosbare deel en geeft veel sneller af; {{ingredient:brewers_yeast}} geeft langzaam af.",
}

PLAIN['brewers_yeast'] = {
    'whatIsIt': "Gedroogde gist uit het brouwen.",
    'whyUseIt': "• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n• Gebruik 1–10 % van de droge mix",
    'inTheDough': "Neemt wat vloeistof op.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een gelijkmatige afgifte.",
    'watchOut': "• Niet overdrijven\n• Niet alle stikstof is eiwit",
    'comparedWith[0].text': "Gistextract geeft veel sneller af.",
}

TECHNICAL['brewers_yeast_excell'] = {
    'identity.shortDefinition': "Biergist Excell: een ontbitterde topkwaliteit biergist, licht en fijn, ongeveer 48 procent eiwit.",
    'primaryFunctions[0]': "Voegt een milde, hartige gistaantrekking toe die het hele jaar werkt.",
    'primaryFunctions[1]': "Verhoogt het eiwit en de B-vitamines.",
    'mechanisms[0].summary': "Gedroogde gistcellen brengen eiwit, B-vitamines en celwanden mee; het hartige oplosbare deel komt geleidelijk vrij, terwijl de celwanden in het aas blijven.",
    'practicalUses.summary': "1 tot 10 procent van de droge mix; zoals geleverd ongeveer 48 procent eiwit en 2 procent vet.",
    'doughEffects.summary': "Neemt matig vloeistof op; geen echte binding.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Hartig aas, rijk aan B-vitamines, met een gelijkmatige afgifte.",
    'limitations[0]': "Sterk van smaak: boven ongeveer 10 procent overheerst het de smaak van het aas.",
    'limitations[1]': "Een deel van de stikstof is nucleïnezuur, geen eiwit.",
    'comparisons[0].summary': "Gewone biergist is bitterder; {{ingredient:brewers_yeast_excell}} is milder en fijner.",
}

PLAIN['brewers_yeast_excell'] = {
    'whatIsIt': "Een fijne, ontbitterde biergist.",
    'whyUseIt': "• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n• Gebruik 1–10 % van de droge mix",
    'inTheDough': "Neemt wat vloeistof op.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een gelijkmatige afgifte.",
    'watchOut': "• Niet overdrijven\n• Niet alle stikstof is eiwit",
    'comparedWith[0].text': "Gewone biergist is bitterder.",
}

TECHNICAL['buckwheat_flour'] = {
    'identity.shortDefinition': "Glutenvrij boekweitmeel met een aardse, nootachtige toon. Zoals geleverd ongeveer 12,5 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Draagt de andere ingrediënten als goedkope massabasis.",
    'primaryFunctions[1]': "Laat het deeg makkelijk en schoon rollen.",
    'primaryFunctions[2]': "Bindt matig zodra het zetmeel bij het koken opstijft.",
    'mechanisms[0].summary': "De zetmeelkorrels zwellen en verstijfselen tijdens het koken; ze zetten de huid vast en maken het binnenste steviger terwijl het aas afkoelt.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als drager; onder ongeveer de helft van de mix gehouden, omdat het weinig voedingswaarde of aantrekking toevoegt.",
    'doughEffects.summary': "Boekweitmeel neemt makkelijk vloeistof op en geeft een kort, donker deeg dat schoon rolt maar op zichzelf weinig bindt.",
    'cookingEffects.summary': "Het zetmeel stijft op bij het koken en maakt het aas stevig; kort koken laat het midden zacht.",
    'finishedBaitEffects.summary': "Stevig aas met een fijne structuur dat gelijkmatig uiteenvalt en toegevoegde lokstoffen draagt.",
    'limitations[0]': "Arm aan eiwit en aantrekking: een drager, geen voedselsignaal.",
    'limitations[1]': "Grote aandelen geven zwaar, dicht aas dat langzaam uiteenvalt.",
    'comparisons[0].summary': "{{ingredient:rice_flour}} is milder en fijner; boekweit voegt een aardse, nootachtige smaak en meer eiwit toe.",
}

PLAIN['buckwheat_flour'] = {
    'whatIsIt': "Glutenvrij boekweitmeel met een aardse, nootachtige toon.",
    'whyUseIt': "• Goedkope massa die al het andere draagt\n• Rolt makkelijk\n• Bindt matig zodra het gekookt is",
    'inTheDough': "Donker en kort; het bindt op zichzelf weinig.",
    'duringCooking': "Stijft op bij het koken en maakt het aas stevig; kook lang genoeg, anders blijft het midden zacht.",
    'finishedBait': "Stevig aas met een fijne structuur dat uw smaakstoffen draagt.",
    'watchOut': "• Een drager, geen lokstof\n• Te veel geeft zwaar aas",
    'comparedWith[0].text': "Rijstmeel is milder; boekweit is nootachtiger.",
}

TECHNICAL['butyric_acid'] = {
    'identity.shortDefinition': "Boterzuur (butaanzuur): een kortketenig vetzuur met een penetrante geur van ranzige boter en kaas, in piepkleine doses gebruikt als vloeibare lokstof.",
    'primaryFunctions[0]': "Voegt een sterke kaasachtige toon van ranzige boter toe die karpervissers als lokstof gebruiken.",
    'primaryFunctions[1]': "Versterkt zuivel- en kaassmaken.",
    'mechanisms[0].summary': "Het is zowel in water oplosbaar als vluchtig, zodat het zich vanuit het aas in het water verspreidt en al bij zeer lage concentraties sterk ruikt.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,02 tot 0,2 procent van de droge mix (0,2 tot 2 ml per kg), vaak met kaas- of roomflavours.",
    'doughEffects.summary': "Lost op in de natte ingrediënten; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel gaat bij het koken verloren met de stoom.",
    'finishedBaitEffects.summary': "Een penetrante kaasgeur die gelijkmatig vrijkomt.",
    'limitations[0]': "Geconcentreerd bijtend en erg moeilijk van huid en kleding te wassen: met handschoenen hanteren.",
    'limitations[1]': "Overdoseren stoot af in plaats van aan te trekken.",
    'comparisons[0].summary': "Een kaasstimulatorpoeder geeft een rondere zuivelsmaak; {{ingredient:butyric_acid}} geeft de scherpe, penetrante topnoot.",
}

PLAIN['butyric_acid'] = {
    'whatIsIt': "Een sterk ruikend zuur met een geur van kaas en ranzige boter.",
    'whyUseIt': "• Een klassieke kaasachtige lokstof\n• Versterkt zuivelsmaken\n• Gebruik 0,2–2 ml per kg droge mix",
    'inTheDough': "Mengt met de vloeistoffen; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg.",
    'finishedBait': "Het aas verspreidt een sterke kaasgeur.",
    'watchOut': "• Draag handschoenen: de geur blijft overal aan hangen\n• Een paar druppels zijn al veel",
    'comparedWith[0].text': "Kaasstimulatorpoeders smaken ronder; boterzuur is de scherpe geur.",
}

TECHNICAL['calcium_carbonate'] = {
    'identity.shortDefinition': "Calciumcarbonaat: gemalen kalksteen; een calciumbron en inerte, zware vulstof.",
    'primaryFunctions[0]': "Voegt calcium en zware vulstof toe.",
    'primaryFunctions[1]': "Rondt de voedingswaarde van mixen voor langdurig voeren af.",
    'mechanisms[0].summary': "Het is onoplosbaar bij de pH van aas en werkt als fijne, zware vulstof; in zuur aas neutraliseert het een deel van het zuur en komt er koolzuurgas vrij.",
    'practicalUses.summary': "0,5 tot 5 procent van de droge mix.",
    'doughEffects.summary': "Maakt het deeg iets droger en voegt gewicht toe.",
    'cookingEffects.summary': "Mineralen veranderen niet bij het koken.",
    'finishedBaitEffects.summary': "Geen merkbare verandering in textuur of smaak in deze doseringen.",
    'limitations[0]': "Het neutraliseert zuren, wat zure conserveermiddelen verzwakt.",
    'limitations[1]': "Brengt geen eigen aantrekking mee.",
    'comparisons[0].summary': "Dicalciumfosfaat voegt ook fosfor toe; {{ingredient:calcium_carbonate}} voegt alleen calcium toe en neutraliseert zuur.",
}

PLAIN['calcium_carbonate'] = {
    'whatIsIt': "Gemalen kalksteen: een calciumbron en zware vulstof.",
    'whyUseIt': "• Voegt calcium en zware vulstof toe.\n• Rondt de voeding af in aas voor langdurig voeren\n• Gebruik 0,5–5 % van de droge mix",
    'inTheDough': "Maakt het deeg wat droger en zwaarder.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Geen verandering in smaak of textuur.",
    'watchOut': "• Het heft zure conserveermiddelen op\n• Geen eigen aantrekking",
    'comparedWith[0].text': "Dicalciumfosfaat voegt ook fosfor toe.",
}

TECHNICAL['calcium_caseinate'] = {
    'identity.shortDefinition': "Calciumcaseïnaat: met calciumhydroxide geneutraliseerde en gedroogde caseïne; verdeelt zich in water en wordt steviger dan natriumcaseïnaat. Zoals geleverd ongeveer 90 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Bindt het deeg sterk en verstevigt de huid van gekookt aas.",
    'primaryFunctions[1]': "Emulgeert oliën en vloeibare lokstoffen in het deeg.",
    'primaryFunctions[2]': "Voegt oplosbaar melkeiwit toe dat een romige toon afgeeft.",
    'mechanisms[0].summary': "Door caseïne met calcium te neutraliseren wordt het in water oplosbaar; opgelost in de eieren vormt het een plakkerige, stroperige fase die de deeltjes aan elkaar lijmt en stevig wordt als het met het ei wordt verhit.",
    'mechanisms[1].summary': "Caseïnaateiwitten zetten zich op de grensvlakken van olie en water en houden oliedruppels uit elkaar, zodat oliën gelijkmatig mengen in plaats van eruit te zweten.",
    'practicalUses.summary': "Gebruikt op 3 tot 20 procent van de droge mix als bindmiddel en emulgator in melkeiwit- en vismeelmixen.",
    'doughEffects.summary': "Lost snel op en maakt het deeg plakkerig en elastisch; een beetje is al veel, en te veel geeft een lijmerig deeg dat moeilijk rolt.",
    'cookingEffects.summary': "Wordt met het ei stevig en geeft een gladde, taaie huid.",
    'finishedBaitEffects.summary': "Stevig aas met een gladde huid dat gelijkmatig een romige melktoon afgeeft.",
    'limitations[0]': "Te veel maakt het deeg lijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het in één keer aan de vloeistof wordt toegevoegd; meng het eerst door de droge poeders.",
    'comparisons[0].summary': "{{ingredient:sodium_caseinate}} lost vollediger op en is plakkeriger; calciumcaseïnaat geeft een steviger, minder lijmerig deeg.",
}

PLAIN['calcium_caseinate'] = {
    'whatIsIt': "Met calcium dispergeerbaar gemaakte caseïne; wordt steviger dan natriumcaseïnaat. Ongeveer 90 procent eiwit.",
    'whyUseIt': "• Bindt het deeg sterk\n• Mengt oliën door het deeg\n• Voegt een romige melkafgifte toe",
    'inTheDough': "Lost snel op en maakt het deeg plakkerig en rekbaar. Een beetje is al veel.",
    'duringCooking': "Wordt met het ei stevig en geeft een gladde, taaie huid.",
    'finishedBait': "Stevig aas met een gladde huid en een gelijkmatige romige afgifte.",
    'watchOut': "• Te veel maakt het deeg lijmerig\n• Meng het eerst met de droge poeders om klontjes te voorkomen",
    'comparedWith[0].text': "Natriumcaseïnaat is plakkeriger; calcium is steviger.",
}

TECHNICAL['calcium_propionate'] = {
    'identity.shortDefinition': "Calciumpropionaat (E282): het calciumzout van propionzuur, de standaard schimmelremmer in bakkerijproducten.",
    'primaryFunctions[0]': "Remt schimmels in houdbaar aas.",
    'primaryFunctions[1]': "Voegt in de werkzame dosis weinig smaak toe.",
    'mechanisms[0].summary': "Niet-gedissocieerd propionzuur (pKa ongeveer 4,9) remt schimmels; het werkt het best onder ongeveer pH 5,5 en heeft weinig effect op gisten.",
    'practicalUses.summary': "0,1 tot 0,3 procent van de droge mix, met de poeders gemengd; gebruikt in houdbaar aas met een vochtvasthouder en een iets verlaagde pH.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Hittebestendig; doorstaat het koken.",
    'finishedBaitEffects.summary': "Stelt zichtbare schimmel op bewaard aas uit.",
    'limitations[0]': "Zwak tegen gisten, dus in zoet, vochtig aas kan nog gisting optreden.",
    'limitations[1]': "Verliest zijn werking in neutraal aas.",
    'comparisons[0].summary': "Kaliumsorbaat onderdrukt ook gisten en werkt bij een iets hogere pH; {{ingredient:calcium_propionate}} is vooral een schimmelremmer.",
}

PLAIN['calcium_propionate'] = {
    'whatIsIt': "De schimmelremmer die in brood wordt gebruikt.",
    'whyUseIt': "• Stelt schimmel op bewaard aas uit\n• Nauwelijks smaak\n• Gebruik 0,1–0,3 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Bewaard aas blijft langer schimmelvrij.",
    'watchOut': "• Doet weinig tegen gist\n• Werkt het best in licht zuur aas",
    'comparedWith[0].text': "Kaliumsorbaat houdt ook gist tegen; propionaat is vooral voor schimmel.",
}

TECHNICAL['canthaxanthin'] = {
    'identity.shortDefinition': "Canthaxanthine (10 procent voederkwaliteit): een oranjerood carotenoïdpigment.",
    'primaryFunctions[0]': "Kleurt aas oranjerood.",
    'primaryFunctions[1]': "Maakt aas makkelijker te onderscheiden en te zien.",
    'mechanisms[0].summary': "Een vetoplosbaar carotenoïde dat de oliefase kleurt.",
    'practicalUses.summary': "0,01 tot 0,1 procent van de droge mix; doseer tot de gewenste tint is bereikt.",
    'doughEffects.summary': "Kleurt het deeg; meng het eerst met de vloeistoffen voor een gelijkmatige tint.",
    'cookingEffects.summary': "Carotenoïden zijn bij kort koken vrij hittebestendig.",
    'finishedBaitEffects.summary': "Gekleurd aas; geen voedingswaarde en geen smaak in deze doseringen.",
    'limitations[0]': "Vervaagt door licht en lucht.",
    'limitations[1]': "Alleen kleur: het voegt geen aantrekking door smaak toe.",
    'comparisons[0].summary': "Astaxanthine is roder; {{ingredient:canthaxanthin}} is oranjer.",
}

PLAIN['canthaxanthin'] = {
    'whatIsIt': "Een oranjerood pigment.",
    'whyUseIt': "• Kleurt aas oranjerood.\n• Maakt aas onderscheidbaar\n• Gebruik 0,01–0,1 % van de droge mix",
    'inTheDough': "Kleurt het deeg; meng het eerst door de eieren voor een gelijkmatige tint.",
    'duringCooking': "Houdt bij het koken het grootste deel van zijn kleur.",
    'finishedBait': "Gekleurd aas.",
    'watchOut': "• Vervaagt door licht en lucht\n• Alleen kleur, geen smaak",
    'comparedWith[0].text': "Astaxanthine is roder.",
}

TECHNICAL['capelin_meal'] = {
    'identity.shortDefinition': "Vismeel van lodde uit de IJslandse en Noorse visserij, meestal op lage temperatuur gedroogd; rijk aan eiwit met matig veel olie. Zoals geleverd ongeveer 68 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (68 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 68 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'mechanisms[2].summary': "Drogen op lage temperatuur beperkt hitteschade en oxidatie van het eiwit, dus is er meer van verteerbaar dan bij met stoom gedroogde standaardkwaliteiten.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:herring_meal}} is een naaste verwant met een vergelijkbaar oliegehalte; loddemeel wordt meestal als lagetemperatuurkwaliteit verkocht en is iets milder.",
}

PLAIN['capelin_meal'] = {
    'whatIsIt': "IJslands en Noors vismeel van lodde. Ongeveer 68 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Haringmeel komt dichtbij; loddemeel is meestal de zachter gedroogde kwaliteit.",
}

TECHNICAL['capsicum_oleoresin'] = {
    'identity.shortDefinition': "Capsicum-oleohars: een geconcentreerd extract van hete peper, scherp en rood, met ongeveer 90 procent olieachtige stof.",
    'primaryFunctions[0]': "Voegt sterke hitte en een rode kleur toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Capsaïcine en de rode pigmenten zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,02 tot 0,2 procent van de droge mix (0,2 tot 2 ml per kg).",
    'doughEffects.summary': "Meng het door de eieren of de olie; geen effect op de verwerking.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met sterke hitte en een rode kleur die blijft.",
    'limitations[0]': "Irriteert huid en ogen: draag handschoenen.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Chilipoeder is milder en voegt bulk toe; {{ingredient:capsicum_oleoresin}} is zeer geconcentreerd.",
}

PLAIN['capsicum_oleoresin'] = {
    'whatIsIt': "Geconcentreerd extract van hete peper.",
    'whyUseIt': "• Voegt sterke hitte en een rode kleur toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 ml per kg droge mix",
    'inTheDough': "Meng het door de eieren of de olie.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met sterke hitte en een rode kleur.",
    'watchOut': "• Draag handschoenen\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Chilipoeder is minder heet.",
}

TECHNICAL['caramel_flavour'] = {
    'identity.shortDefinition': "Karamel-flavour: een rijk karamel-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij room- en notenflavours.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Toffee is boteriger; {{ingredient:caramel_flavour}} lijkt meer op gebrande suiker.",
}

PLAIN['caramel_flavour'] = {
    'whatIsIt': "Een rijke karamel-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan bij overdosering aangebrand smaken",
    'comparedWith[0].text': "Toffee is boteriger.",
}

TECHNICAL['cardamom_powder'] = {
    'identity.shortDefinition': "Kardemompoeder: gemalen kardemom; een zoet aromatisch kruid.",
    'primaryFunctions[0]': "Voegt een zoete, aromatische kruidige toon toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De aromatische en scherpe stoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een zoete, aromatische kruidige toon die blijft.",
    'limitations[0]': "Het aroma vervaagt snel zodra het gemalen is.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Steranijs smaakt naar drop; {{ingredient:cardamom_powder}} is bloemiger.",
}

PLAIN['cardamom_powder'] = {
    'whatIsIt': "Gemalen kardemom.",
    'whyUseIt': "• Voegt een zoete, aromatische kruidige toon toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een zoete, aromatische kruidige toon.",
    'watchOut': "• Het aroma vervaagt na openen\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Steranijs smaakt naar drop.",
}

TECHNICAL['carrageenan'] = {
    'identity.shortDefinition': "Carrageen: een hydrocolloïde uit rood zeewier die verdikt en bij afkoelen geleert.",
    'primaryFunctions[0]': "Bindt en verdikt sterk in een zeer kleine dosis.",
    'primaryFunctions[1]': "Houdt zachte pasta's en natte degen bij elkaar.",
    'primaryFunctions[2]': "Geleert als het aas na het koken afkoelt.",
    'mechanisms[0].summary': "Carrageen lost warm op en bij afkoelen geleren de kappa- en iotavormen met kalium- en calciumionen; de lambdavorm verdikt alleen.",
    'practicalUses.summary': "Gebruikt op 0,2 tot 1,5 procent van de droge mix, door de droge poeders verdeeld voordat er vloeistof bij komt.",
    'doughEffects.summary': "Carrageen verdikt het koude deeg een beetje en geleert als het gekookte aas afkoelt, steviger waar melkeiwitten aanwezig zijn.",
    'cookingEffects.summary': "Geleert als het aas na het koken afkoelt.",
    'finishedBaitEffects.summary': "Aas dat zijn vorm goed houdt, met een iets tragere afgifte.",
    'limitations[0]': "Een beetje is al veel: overdoseren maakt het deeg slijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het de vloeistof raakt voordat het door de droge mix is verdeeld.",
    'comparisons[0].summary': "{{ingredient:agar_agar}} geeft een steviger, brosser gel; carrageen geleert zachter en elastischer.",
}

PLAIN['carrageenan'] = {
    'whatIsIt': "Een gom uit rood zeewier die verdikt en bij afkoelen geleert.",
    'whyUseIt': "• Bindt sterk in piepkleine hoeveelheden\n• Houdt zachte pasta's bij elkaar\n• Geleert als het aas afkoelt",
    'inTheDough': "Verdikt rauw een beetje en geleert als het aas afkoelt.",
    'duringCooking': "Geleert als het aas afkoelt.",
    'finishedBait': "Aas dat zijn vorm houdt; de afgifte is iets trager.",
    'watchOut': "• Een snufje is genoeg: te veel wordt slijmerig\n• Klontert als het eerst met vloeistof in aanraking komt",
    'comparedWith[0].text': "Agar wordt steviger; carrageen zachter en elastischer.",
}

TECHNICAL['casein'] = {
    'identity.shortDefinition': "Melkzuurcaseïne: melkeiwit dat door verzuren uit magere melk is neergeslagen, gewassen en gedroogd; het klassieke verstevigende melkeiwit van aasmixen. Zoals geleverd ongeveer 88 procent eiwit en 1,2 procent vet.",
    'primaryFunctions[0]': "Bouwt als dichte melkeiwitbasis stevig, duurzaam aas.",
    'primaryFunctions[1]': "Verhoogt het eiwitgehalte (88 procent) met bijna geen vet of lactose.",
    'primaryFunctions[2]': "Bindt zodra het gehydrateerd is en houdt een deeg met weinig meel bij elkaar.",
    'mechanisms[0].summary': "Caseïne in de met zuur neergeslagen vorm lost niet op bij de pH van aasdeeg; de deeltjes nemen water uit de eieren op en zwellen langzaam.",
    'mechanisms[1].summary': "Gehydrateerde caseïnedeeltjes zwellen en pakken zich op tot een dichte, rubberachtige massa; caseïne is hittebestendig en stolt niet bij het koken, maar het ei dat eromheen stolt geeft een van de stevigste structuren in het aasmaken.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in melkeiwitmixen en mixen voor hard haakaas, meestal in balans gebracht met een oplosbaar caseïnaat, wei of een hydrolysaat dat de aantrekking brengt.",
    'doughEffects.summary': "Neemt vloeistof langzaam op: het deeg voelt eerst droog aan en wordt stijver als het staat, dus laat het een paar minuten rusten voordat u de vloeistof bijstelt.",
    'cookingEffects.summary': "Het koken laat het ei rond de gezwollen caseïne stollen en geeft een taaie, rubberachtige huid; lang koken maakt het aas duidelijk harder.",
    'finishedBaitEffects.summary': "Hard, lang meegaand aas dat bestand is tegen witvis en langzaam afbreekt, met weinig eigen afgifte.",
    'limitations[0]': "Hoge doseringen maken het aas erg hard, rubberachtig en traag afbrekend.",
    'limitations[1]': "Op zichzelf flauw: het brengt weinig aantrekking mee en geeft weinig af.",
    'limitations[2]': "Kwaliteiten verschillen in maaswijdte en eiwit; fijne kwaliteiten mengen en rollen makkelijker.",
    'comparisons[0].summary': "{{ingredient:sodium_caseinate}} is de geneutraliseerde, in water oplosbare vorm: het lost op, geeft af en emulgeert, terwijl caseïne onoplosbaar blijft en hardheid opbouwt.",
}

PLAIN['casein'] = {
    'whatIsIt': "Melkzuurcaseïne, het klassieke verstevigende melkeiwit. Ongeveer 88 procent eiwit, bijna geen vet.",
    'whyUseIt': "• Maakt aas stevig en lang meegaand\n• Veel eiwit, bijna geen vet\n• Bindt zodra het nat is",
    'inTheDough': "Neemt vloeistof langzaam op. Laat het deeg rusten voordat u meer vloeistof toevoegt.",
    'duringCooking': "Het ei eromheen stolt bij het koken taai en rubberachtig. Hoe langer u kookt, hoe harder het wordt.",
    'finishedBait': "Hard, duurzaam aas waar kleine vis moeite mee heeft; weinig eigen smaak.",
    'watchOut': "• Te veel geeft keihard aas\n• Voeg lokstoffen toe: het smaakt naar weinig\n• Fijne kwaliteiten rollen makkelijker",
    'comparedWith[0].text': "Natriumcaseïnaat lost op en geeft af; caseïne blijft korrelig en maakt aas hard.",
}

TECHNICAL['casein_hydrolysate'] = {
    'identity.shortDefinition': "Enzymatisch gehydrolyseerde caseïne; oplosbare peptiden en vrije aminozuren. Zoals geleverd ongeveer 80 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare melkpeptiden en aminozuren af, voor aantrekking in koud water.",
    'primaryFunctions[1]': "Maakt stevige melkeiwitmixen zachter en versnelt hun afbraak.",
    'mechanisms[0].summary': "Enzymen knippen het melkeiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; ze binden en stollen niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren en kleine peptiden zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 10 procent van de droge mix, vaak om caseïnerijke mixen in balans te brengen.",
    'doughEffects.summary': "Lost op en maakt het deeg zachter; het voegt geen binding toe.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit in het water.",
    'finishedBaitEffects.summary': "Aas dat snel een melkachtig-hartig signaal afgeeft en eerder afbreekt.",
    'limitations[0]': "Bitter bij een hoge toevoeging.",
    'limitations[1]': "Te veel laat het aas zacht en kort houdbaar in het water.",
    'limitations[2]': "Trekt vocht aan: goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:casein}} bouwt hardheid op en geeft weinig af; het hydrolysaat doet het omgekeerde.",
}

PLAIN['casein_hydrolysate'] = {
    'whatIsIt': "Door enzymen afgebroken caseïne. Ongeveer 80 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle melkachtige afgifte, ook in koud water\n• Maakt harde melkeiwitmixen zachter",
    'inTheDough': "Lost op en maakt het deeg zachter; het bindt niet.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle afgifte en een snellere afbraak.",
    'watchOut': "• Bitter als u er veel van gebruikt\n• Te veel geeft zacht aas\n• Afgesloten bewaren",
    'comparedWith[0].text': "Caseïne maakt aas hard; het hydrolysaat laat het afgeven.",
}

TECHNICAL['caseinate_blend'] = {
    'identity.shortDefinition': "Mengsel van natrium- en calciumcaseïnaat, dat oplosbaarheid en stevigheid in balans brengt. Zoals geleverd ongeveer 88 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Bindt het deeg sterk en verstevigt de huid van gekookt aas.",
    'primaryFunctions[1]': "Emulgeert oliën en vloeibare lokstoffen in het deeg.",
    'primaryFunctions[2]': "Voegt oplosbaar melkeiwit toe dat een romige toon afgeeft.",
    'mechanisms[0].summary': "Door caseïne met natrium en calcium te neutraliseren wordt het in water oplosbaar; opgelost in de eieren vormt het een plakkerige, stroperige fase die de deeltjes aan elkaar lijmt en stevig wordt als het met het ei wordt verhit.",
    'mechanisms[1].summary': "Caseïnaateiwitten zetten zich op de grensvlakken van olie en water en houden oliedruppels uit elkaar, zodat oliën gelijkmatig mengen in plaats van eruit te zweten.",
    'practicalUses.summary': "Gebruikt op 3 tot 20 procent van de droge mix als bindmiddel en emulgator in melkeiwit- en vismeelmixen.",
    'doughEffects.summary': "Lost snel op en maakt het deeg plakkerig en elastisch; een beetje is al veel, en te veel geeft een lijmerig deeg dat moeilijk rolt.",
    'cookingEffects.summary': "Wordt met het ei stevig en geeft een gladde, taaie huid.",
    'finishedBaitEffects.summary': "Stevig aas met een gladde huid dat gelijkmatig een romige melktoon afgeeft.",
    'limitations[0]': "Te veel maakt het deeg lijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het in één keer aan de vloeistof wordt toegevoegd; meng het eerst door de droge poeders.",
    'comparisons[0].summary': "{{ingredient:sodium_caseinate}} alleen is plakkeriger en beter oplosbaar; het mengsel wordt iets steviger.",
}

PLAIN['caseinate_blend'] = {
    'whatIsIt': "Een mengsel van natrium- en calciumcaseïnaat. Ongeveer 88 procent eiwit.",
    'whyUseIt': "• Bindt het deeg sterk\n• Mengt oliën door het deeg\n• Voegt een romige melkafgifte toe",
    'inTheDough': "Lost snel op en maakt het deeg plakkerig en rekbaar. Een beetje is al veel.",
    'duringCooking': "Wordt met het ei stevig en geeft een gladde, taaie huid.",
    'finishedBait': "Stevig aas met een gladde huid en een gelijkmatige romige afgifte.",
    'watchOut': "• Te veel maakt het deeg lijmerig\n• Meng het eerst met de droge poeders om klontjes te voorkomen",
    'comparedWith[0].text': "Natriumcaseïnaat alleen is plakkeriger.",
}

TECHNICAL['cellulose_powder'] = {
    'identity.shortDefinition': "Gezuiverd cellulosepoeder: ongeveer 95 procent onoplosbare vezels, een inerte vulstof.",
    'primaryFunctions[0]': "Maakt de structuur van dichte pasta's en aas opener.",
    'primaryFunctions[1]': "Voegt bulk toe zonder voedingswaarde.",
    'mechanisms[0].summary': "Onoplosbare cellulosevezels nemen water op in hun poriën en houden deeltjes uit elkaar, wat een open, minder compacte structuur geeft.",
    'practicalUses.summary': "1 tot 5 procent van de droge mix.",
    'doughEffects.summary': "Neemt wat vloeistof op en maakt het deeg droger en korter.",
    'cookingEffects.summary': "Verandert niet bij het koken.",
    'finishedBaitEffects.summary': "Een opener aas dat water opneemt en iets sneller afbreekt.",
    'limitations[0]': "Geen voedingswaarde en geen binding.",
    'limitations[1]': "Te veel maakt het deeg brokkelig.",
    'comparisons[0].summary': "Tarwezemelen brengen ook vezels, maar voegen zetmeel en eiwit toe; {{ingredient:cellulose_powder}} is zuivere inerte vezel.",
}

PLAIN['cellulose_powder'] = {
    'whatIsIt': "Zuiver plantaardig vezelpoeder zonder voedingswaarde.",
    'whyUseIt': "• Maakt dicht aas opener\n• Voegt bulk toe\n• Gebruik 1–5 % van de droge mix",
    'inTheDough': "Neemt wat vloeistof op; het deeg wordt droger.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Een opener aas dat iets sneller afbreekt.",
    'watchOut': "• Voegt geen voedingswaarde toe\n• Te veel laat het deeg brokkelen",
    'comparedWith[0].text': "Tarwezemelen brengen ook wat voeding; cellulose is alleen vezel.",
}

TECHNICAL['cherry_flavour'] = {
    'identity.shortDefinition': "Kers-flavour: een flavourconcentraat van zoete kers met een amandelrandje.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij amandel- en roomflavours.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Amandel-flavour is alleen de marsepeintoon; {{ingredient:cherry_flavour}} voegt het fruit toe.",
}

PLAIN['cherry_flavour'] = {
    'whatIsIt': "Een zoete kers-flavour met een vleugje amandel, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Amandel is alleen de marsepeintoon.",
}

TECHNICAL['chickpea_flour'] = {
    'identity.shortDefinition': "Kikkererwtenmeel (gram), gemalen van gedroogde kikkererwten; zoet-boonachtig en bindend na het koken. Zoals geleverd ongeveer 22 procent eiwit, 6 procent vet en 2,5 procent vezels.",
    'primaryFunctions[0]': "Voegt goedkoop plantaardig eiwit (22 procent) en body toe aan een basismix.",
    'primaryFunctions[1]': "Helpt het gekookte aas te binden via zijn zetmeel en eiwit.",
    'primaryFunctions[2]': "Geeft een zoete, nootachtig-boonachtige toon.",
    'mechanisms[0].summary': "Peulvruchtenzetmeel zwelt en verstijfselt bij het koken, en de globuline-eiwitten stollen met het ei; samen geven ze een matige binding.",
    'mechanisms[1].summary': "Peulvruchteneiwit is rijk aan lysine maar arm aan methionine, dus het vult graan- en dierlijke eiwitten aan in plaats van ze te vervangen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix als goedkoper eiwit en vulstof, samen met dierlijk eiwit om de aminozuren in balans te brengen.",
    'doughEffects.summary': "Neemt makkelijk vloeistof op en geeft een glad, iets zwaar deeg.",
    'cookingEffects.summary': "Het zetmeel wordt bij het koken stevig en verstevigt het aas; rauwe boontonen koken weg.",
    'finishedBaitEffects.summary': "Matig stevig aas met een milde, zoet-boonachtige smaak.",
    'limitations[0]': "Arm aan methionine: op zichzelf geen volledig eiwit.",
    'limitations[1]': "Grote aandelen geven dicht, zwaar aas.",
    'limitations[2]': "Rauw peulvruchtenmeel bevat enzymremmers; koken van het aas vermindert ze.",
    'comparisons[0].summary': "{{ingredient:pea_flour}} is vergelijkbaar in eiwit maar magerder en zetmeelrijker; kikkererwtenmeel bevat meer vet en smaakt zoeter.",
}

PLAIN['chickpea_flour'] = {
    'whatIsIt': "Gram-meel, gemalen van kikkererwten. Ongeveer 22 procent eiwit.",
    'whyUseIt': "• Goedkoop plantaardig eiwit en body\n• Helpt het gekookte aas bij elkaar te houden\n• Geeft een zoete, nootachtig-boonachtige toon",
    'inTheDough': "Neemt makkelijk vloeistof op; het deeg voelt glad en wat zwaar aan.",
    'duringCooking': "Wordt bij het koken stevig en verstevigt het aas.",
    'finishedBait': "Matig stevig aas met een milde, zoet-boonachtige smaak.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Te veel geeft zwaar aas\n• Moet gekookt worden om verteerbaar te zijn",
    'comparedWith[0].text': "Erwtenmeel is magerder; kikkererwt is zoeter.",
}

TECHNICAL['chilean_fishmeal'] = {
    'identity.shortDefinition': "Chileens vismeel van ansjovis en horsmakreel, meestal een stoomgedroogde topkwaliteit. Zoals geleverd ongeveer 66 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (66 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 66 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:peruvian_fishmeal}} wordt vooral van alleen ansjovis gemaakt; de twee gedragen zich gelijk, en versheid en kwaliteit tellen meer dan de herkomst.",
}

PLAIN['chilean_fishmeal'] = {
    'whatIsIt': "Vismeel van Chileense ansjovis en horsmakreel. Ongeveer 66 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Peruaans vismeel gedraagt zich hetzelfde; kies op versheid en kwaliteit.",
}

TECHNICAL['chili_powder'] = {
    'identity.shortDefinition': "Chilipoeder: gemalen hete chilipeper, ongeveer 13 procent eiwit en 14 procent vet; hitte en rode kleur.",
    'primaryFunctions[0]': "Voegt hitte en een rode kleur toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Capsaïcine en de aromastoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met hitte en een rode kleur die blijft.",
    'limitations[0]': "De hitte verschilt per partij.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Capsicum-oleohars is het geconcentreerde extract; {{ingredient:chili_powder}} voegt ook kleur en bulk toe.",
}

PLAIN['chili_powder'] = {
    'whatIsIt': "Gemalen hete chilipeper.",
    'whyUseIt': "• Voegt hitte en een rode kleur toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met hitte en een rode kleur.",
    'watchOut': "• De hitte verschilt\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "De oleohars is veel sterker.",
}

TECHNICAL['chilli_flavour'] = {
    'identity.shortDefinition': "Chili-flavour: een flavourconcentraat van hete chilipeper.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende kruidige toon.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Kruidige tonen komen van etherische-oliestoffen zoals anethol, eugenol en extracten van het capsaïcinoïde- of piperinetype, die in olie oplosbaar en blijvend zijn.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij kruiden- en vogelvoerbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Capsicum-oleohars is heter en roder; {{ingredient:chilli_flavour}} is de flavourvariant.",
}

PLAIN['chilli_flavour'] = {
    'whatIsIt': "Een hete chili-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende kruidige toon\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kruidige tonen zijn blijvend",
    'comparedWith[0].text': "De oleohars is heter.",
}

TECHNICAL['chlorella_powder'] = {
    'identity.shortDefinition': "Gedroogde chlorella, een groene microalg; vitaminerijk eiwit. Zoals geleverd ongeveer 58 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Kleurt aas diepgroen.",
    'primaryFunctions[1]': "Voegt in een klein aandeel verteerbaar eiwit, pigmenten en vitaminen toe.",
    'primaryFunctions[2]': "Geeft een fijne, marien-groene toon.",
    'mechanisms[0].summary': "De cellen bevatten eiwit, chlorofyl en carotenoïden binnen een taaie celwand die ze langzaam vrijgeeft.",
    'practicalUses.summary': "Gebruikt op 1 tot 5 procent van de droge mix voor kleur en een groene toon.",
    'doughEffects.summary': "Kleurt het deeg sterk; in deze doseringen verandert de textuur nauwelijks.",
    'cookingEffects.summary': "Het groen wordt bij het koken iets donkerder.",
    'finishedBaitEffects.summary': "Donkergroen aas met een lichte marien-groene afgifte.",
    'limitations[0]': "Hogere doseringen maken het aas bitter.",
    'limitations[1]': "Sterke kleur: een beetje is al veel.",
    'comparisons[0].summary': "{{ingredient:spirulina_powder}} heeft geen taaie celwand en is beter verteerbaar; chlorella is groener en minder blauw.",
}

PLAIN['chlorella_powder'] = {
    'whatIsIt': "Gedroogde chlorella-algen. Ongeveer 58 procent eiwit.",
    'whyUseIt': "• Diepgroene kleur\n• Eiwit, pigmenten en vitaminen\n• Een fijne groen-mariene toon",
    'inTheDough': "Kleurt het deeg sterk; verder verandert er weinig.",
    'duringCooking': "Het groen wordt iets donkerder.",
    'finishedBait': "Donkergroen aas met een lichte afgifte.",
    'watchOut': "• Te veel maakt het aas bitter\n• Een beetje is al veel",
    'comparedWith[0].text': "Spirulina is makkelijker verteerbaar.",
}

TECHNICAL['chocolate_flavour'] = {
    'identity.shortDefinition': "Chocolade-flavour: een chocolade-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij noten- en roomflavours.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Karamel is zoeter; {{ingredient:chocolate_flavour}} is dieper en licht bitter.",
}

PLAIN['chocolate_flavour'] = {
    'whatIsIt': "Een chocolade-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan bij overdosering bitter smaken",
    'comparedWith[0].text': "Karamel is zoeter.",
}

TECHNICAL['cinnamon_powder'] = {
    'identity.shortDefinition': "Kaneelpoeder: gemalen kaneelschors; een zoet, warm kruid.",
    'primaryFunctions[0]': "Voegt een zoete, warme kruidige toon toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Kaneelaldehyde en de andere aromastoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een zoete, warme kruidige toon die blijft.",
    'limitations[0]': "De vezels nemen een beetje vloeistof op.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Nootmuskaat is warmer en vetter; {{ingredient:cinnamon_powder}} is zoeter.",
}

PLAIN['cinnamon_powder'] = {
    'whatIsIt': "Gemalen kaneel.",
    'whyUseIt': "• Voegt een zoete, warme kruidige toon toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een zoete, warme kruidige toon.",
    'watchOut': "• Neemt een beetje vloeistof op\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Nootmuskaat is warmer.",
}

TECHNICAL['citric_acid'] = {
    'identity.shortDefinition': "Citroenzuur (E330): een kristallijn vruchtenzuur dat makkelijk oplost en scherp zuur smaakt.",
    'primaryFunctions[0]': "Verlaagt de pH van het aas, zodat zwakzure conserveermiddelen beter werken.",
    'primaryFunctions[1]': "Maakt fruitige smaken scherper.",
    'mechanisms[0].summary': "Als driebasisch zuur (pKa-waarden ongeveer 3,1, 4,8 en 6,4) verlaagt het de pH van de vloeistoffase, wat sorbaat en benzoaat naar hun werkzame niet-gedissocieerde vorm verschuift.",
    'mechanisms[1].summary': "Het bindt metaalionen zoals ijzer en koper die het ranzig worden van vet versnellen.",
    'practicalUses.summary': "0,1 tot 0,5 procent van de droge mix, opgelost in de vloeistoffen; gebruikelijk in fruitaas en houdbaarheidssystemen.",
    'doughEffects.summary': "Lost volledig op; een sterk zuur deeg kan iets zachter aanvoelen, omdat ei-eiwitten bij een lage pH minder binden.",
    'cookingEffects.summary': "Hittebestendig; doorstaat het koken.",
    'finishedBaitEffects.summary': "Een frissere, scherpere smaak in fruitaas en beter werkende conserveermiddelen.",
    'limitations[0]': "Te veel maakt het aas scherp en zuur.",
    'limitations[1]': "Een lage pH verzwakt de stevigheid van aas met eibinding.",
    'comparisons[0].summary': "Ascorbinezuur is een zwakker zuur en vooral een antioxidant; {{ingredient:citric_acid}} is de betere keuze om de pH te verlagen.",
}

PLAIN['citric_acid'] = {
    'whatIsIt': "Het zure zuur van citroenen, als poeder.",
    'whyUseIt': "• Laat conserveermiddelen beter werken\n• Maakt fruitsmaken scherper\n• Gebruik 0,1–0,5 % van de droge mix",
    'inTheDough': "Lost volledig op. Een erg zuur deeg kan wat zachter zijn.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Fruitaas smaakt frisser.",
    'watchOut': "• Te veel smaakt scherp\n• Erg zuur aas wordt iets minder stevig",
    'comparedWith[0].text': "Vitamine C is als zuur zwakker en beschermt vooral vetten; gebruik citroenzuur om een aas zuur te maken.",
}

TECHNICAL['clove_powder'] = {
    'identity.shortDefinition': "Kruidnagelpoeder: gemalen kruidnagel, rijk aan eugenol; een sterk, warm kruid.",
    'primaryFunctions[0]': "Voegt een sterke, warme kruidnageltoon toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Eugenol en de andere aromastoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een sterke, warme kruidnageltoon die blijft.",
    'limitations[0]': "Eugenol is een plaatselijk verdovingsmiddel (kruidnagelolie wordt gebruikt om vissen te verdoven): houd het bij kleine doses.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Kaneel is zoeter en milder; {{ingredient:clove_powder}} is veel sterker en licht verdovend.",
}

PLAIN['clove_powder'] = {
    'whatIsIt': "Gemalen kruidnagel.",
    'whyUseIt': "• Voegt een sterke, warme kruidnageltoon toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een sterke, warme kruidnageltoon.",
    'watchOut': "• Zeer sterk: gebruik weinig\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Kaneel is zachter van smaak.",
}

TECHNICAL['cmc_binder'] = {
    'identity.shortDefinition': "Carboxymethylcellulose (CMC): een cellulosegom die water verdikt en zachte pasta's bij elkaar houdt.",
    'primaryFunctions[0]': "Bindt en verdikt sterk in een zeer kleine dosis.",
    'primaryFunctions[1]': "Houdt zachte pasta's en natte degen bij elkaar.",
    'primaryFunctions[2]': "Blijft tijdens het koken stroperig zonder te geleren.",
    'mechanisms[0].summary': "De geladen celluloseketens lossen op in koud water en geven een stroperige, kleverige oplossing die de deeltjes omhult en aan elkaar lijmt; het geleert niet.",
    'practicalUses.summary': "Gebruikt op 0,2 tot 2 procent van de droge mix, door de droge poeders verdeeld voordat er vloeistof bij komt.",
    'doughEffects.summary': "CMC zwelt in koud water meteen op en maakt het deeg glad en pasteus; het klontert als het de eieren raakt vóór de droge mix.",
    'cookingEffects.summary': "Blijft tijdens het koken stroperig zonder te geleren.",
    'finishedBaitEffects.summary': "Aas dat zijn vorm goed houdt, met een iets tragere afgifte.",
    'limitations[0]': "Een beetje is al veel: overdoseren maakt het deeg slijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het de vloeistof raakt voordat het door de droge mix is verdeeld.",
    'comparisons[0].summary': "{{ingredient:guar_gum}} verdikt op dezelfde manier; CMC geeft een helderder, gladder laagje.",
}

PLAIN['cmc_binder'] = {
    'whatIsIt': "Cellulosegom (CMC) die water verdikt.",
    'whyUseIt': "• Bindt sterk in piepkleine hoeveelheden\n• Houdt zachte pasta's bij elkaar\n• Blijft kleverig tijdens het koken",
    'inTheDough': "Zwelt meteen op tot een gladde pasta; voeg het met de droge mix toe.",
    'duringCooking': "Blijft kleverig tijdens het koken.",
    'finishedBait': "Aas dat zijn vorm houdt; de afgifte is iets trager.",
    'watchOut': "• Een snufje is genoeg: te veel wordt slijmerig\n• Klontert als het eerst met vloeistof in aanraking komt",
    'comparedWith[0].text': "Guargom verdikt vrijwel hetzelfde.",
}

TECHNICAL['coarse_birdfood'] = {
    'identity.shortDefinition': "Grof zacht vogelvoer met stukjes zaad en beschuit; de samenstelling verschilt per product. Zoals geleverd ongeveer 15 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:birdfood_mixes}} is fijner en rolt makkelijker.",
}

PLAIN['coarse_birdfood'] = {
    'whatIsIt': "Een grof zacht vogelvoer met stukjes zaad en beschuit. Ongeveer 15 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Het algemene mengsel is fijner.",
}

TECHNICAL['coarse_bread_crumb'] = {
    'identity.shortDefinition': "Grof geroosterd paneermeel; maakt de structuur opener. Zoals geleverd ongeveer 11 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Maakt de mix lichter en helpt het aas snel af te breken.",
    'primaryFunctions[1]': "Dient als goedkope, lichte drager.",
    'primaryFunctions[2]': "Zuigt vloeibare lokstoffen op.",
    'mechanisms[0].summary': "Het zetmeel is bij het bakken verstijfseld, dus de kruimel neemt meteen water op en zwelt zonder te hoeven koken; de gebakken structuur is open en valt makkelijk uiteen.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in snel afbrekend aas, pasta's en mixen in lokvoerstijl.",
    'doughEffects.summary': "Neemt snel vloeistof op en maakt het deeg zacht en licht; het bindt zwak.",
    'cookingEffects.summary': "Draagt bij het koken weinig bij aan de stevigheid; het aas blijft zacht tot middelhard.",
    'finishedBaitEffects.summary': "Licht aas dat water opzuigt en snel afbreekt.",
    'limitations[0]': "Breekt snel af: niet voor lange sessies of bij veel witvis.",
    'limitations[1]': "Zwakke binding; grote aandelen laten het aas brokkelen.",
    'comparisons[0].summary': "{{ingredient:fine_bread_meal}} is fijner en blijft beter bij elkaar.",
}

PLAIN['coarse_bread_crumb'] = {
    'whatIsIt': "Grof geroosterd paneermeel.",
    'whyUseIt': "• Helpt aas snel af te breken\n• Goedkope, lichte drager\n• Zuigt vloeistoffen op",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en licht.",
    'duringCooking': "Wordt bij het koken weinig steviger.",
    'finishedBait': "Licht aas dat snel afbreekt.",
    'watchOut': "• Breekt snel af\n• Te veel laat het aas brokkelen",
    'comparedWith[0].text': "Fijn paneermeel houdt beter.",
}

TECHNICAL['coconut_flavour'] = {
    'identity.shortDefinition': "Kokos-flavour: een romig kokos-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij ananas en room.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Kokosolie voegt vet en een milde kokostoon toe; {{ingredient:coconut_flavour}} een sterke geur zonder vet.",
}

PLAIN['coconut_flavour'] = {
    'whatIsIt': "Een romige kokos-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan mierzoet smaken",
    'comparedWith[0].text': "Kokosolie voegt vet toe; dit voegt alleen geur toe.",
}

TECHNICAL['coconut_flour'] = {
    'identity.shortDefinition': "Ontvette, fijngemalen kokos; ongeveer 18 procent eiwit, 12 procent vet en 14 procent vezels.",
    'primaryFunctions[0]': "Zuigt sterk vloeistof op.",
    'primaryFunctions[1]': "Voegt een milde zoete kokostoon en vezels toe.",
    'mechanisms[0].summary': "Kokosvezel neemt meerdere keren zijn gewicht aan vloeistof op, wat het deeg droger en steviger maakt.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix.",
    'doughEffects.summary': "Zeer dorstig: het deeg wordt snel stijf; voeg de vloeistof geleidelijk toe.",
    'cookingEffects.summary': "Blijft absorberend; het aas wordt matig stevig.",
    'finishedBaitEffects.summary': "Matig stevig aas met een milde kokosafgifte.",
    'limitations[0]': "Zuigt veel vloeistof op; pas de eieren aan.",
    'limitations[1]': "Bindt zwak.",
    'comparisons[0].summary': "{{ingredient:grated_dry_coconut_flakes}} behoudt zijn vet en geeft beet; het meel is mager en absorberend.",
}

PLAIN['coconut_flour'] = {
    'whatIsIt': "Ontvette, fijngemalen kokos.",
    'whyUseIt': "• Zuigt sterk vloeistof op\n• Milde kokostoon en vezels",
    'inTheDough': "Zeer dorstig: voeg de vloeistof beetje bij beetje toe.",
    'duringCooking': "Wordt matig stevig.",
    'finishedBait': "Vrij stevig aas met een milde kokosafgifte.",
    'watchOut': "• Pas de vloeistof aan\n• Bindt zwak",
    'comparedWith[0].text': "Kokosrasp behoudt zijn vet en geeft beet.",
}

TECHNICAL['coconut_oil'] = {
    'identity.shortDefinition': "Kokosolie: een zoet ruikend vet, rijk aan laurinezuur, dat onder ongeveer 24 graden Celsius vast wordt.",
    'primaryFunctions[0]': "Voegt een zoete kokostoon en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "De verzadigde vetten smelten in warm water maar worden vast in koud water, waardoor de olie in het aas opgesloten blijft.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt. Eerst smelten; alleen voor de zomer.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Iets zachter aas dat een lichte olievlek afgeeft.",
    'limitations[0]': "Wordt vast in koud water: alleen voor de zomer.",
    'limitations[1]': "Smelt het voor het mengen, anders vormt het klontjes.",
    'limitations[2]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak van het aas.",
    'comparisons[0].summary': "Zonnebloemolie blijft vloeibaar in koud water; {{ingredient:coconut_oil}} wordt vast en geeft alleen af als het warm is.",
}

PLAIN['coconut_oil'] = {
    'whatIsIt': "Kokosvet, vast als het koel is.",
    'whyUseIt': "• Voegt een zoete kokostoon toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Iets zachter aas met een lichte olie-afgifte.",
    'watchOut': "• Vast onder ongeveer 24 °C: alleen voor de zomer\n• Smelt het voor het mengen",
    'comparedWith[0].text': "Zonnebloemolie blijft vloeibaar als het koud is.",
}

TECHNICAL['cod_liver_oil'] = {
    'identity.shortDefinition': "Levertraan: olie uit kabeljauwlevers, rijk aan vitamine A en D en met een sterke mariene toon.",
    'primaryFunctions[0]': "Voegt een sterk marien aroma, vitamine A en D en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Rijk aan vitamine A en D: houd het bij normale doseringen.",
    'comparisons[0].summary': "Geraffineerde kabeljauwolie is ontgeurd en milder; {{ingredient:cod_liver_oil}} behoudt de sterke geur.",
}

PLAIN['cod_liver_oil'] = {
    'whatIsIt': "Olie uit kabeljauwlevers.",
    'whyUseIt': "• Voegt een sterk marien aroma en vitamine A en D toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Sterke vitaminen: blijf binnen de dosering",
    'comparedWith[0].text': "Geraffineerde kabeljauwolie ruikt milder.",
}

TECHNICAL['condensed_milk'] = {
    'identity.shortDefinition': "Gezoete gecondenseerde melk: melk ingedikt met toegevoegde suiker; ongeveer 8 procent eiwit en 8 procent vet, romig en zeer zoet.",
    'primaryFunctions[0]': "Voegt een romige, zoete melksmaak toe.",
    'primaryFunctions[1]': "Voegt kleefkracht en vocht toe aan het deeg.",
    'mechanisms[0].summary': "De suiker bindt water en houdt het aas soepel.",
    'mechanisms[1].summary': "Melkeiwit en suikers kleuren bij verhitting bruin, wat een karameltoon geeft.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix als deel van de natte ingrediënten.",
    'doughEffects.summary': "Dik en plakkerig: het maakt het deeg glad en kleverig. Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Kleurt iets bruin; het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet, romig, soepel aas.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas.",
    'limitations[1]': "Bederft na openen: vers gebruiken.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} voegt de melk droog toe; gecondenseerde melk brengt melk, suiker en vocht samen.",
}

PLAIN['condensed_milk'] = {
    'whatIsIt': "Gezoete gecondenseerde melk: romig en zeer zoet.",
    'whyUseIt': "• Romige, zoete melksmaak\n• Kleefkracht en vocht",
    'inTheDough': "Dik en plakkerig; maakt het deeg glad. Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Kleurt wat bruin; het aas wordt zachter.",
    'finishedBait': "Zoet, romig, soepel aas.",
    'watchOut': "• Te veel geeft plakkerig aas\n• Na openen vers gebruiken",
    'comparedWith[0].text': "Melkpoeder is droog; gecondenseerde melk brengt ook suiker en vocht.",
}

TECHNICAL['condensed_milk_flavour'] = {
    'identity.shortDefinition': "Gecondenseerde-melk-flavour: een flavourconcentraat van zoete gecondenseerde melk.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij melkeiwitbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Echte gecondenseerde melk brengt suiker en melkbestanddelen; {{ingredient:condensed_milk_flavour}} alleen de geur.",
}

PLAIN['condensed_milk_flavour'] = {
    'whatIsIt': "Een zoete flavour van gecondenseerde melk, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan mierzoet smaken",
    'comparedWith[0].text': "Echte gecondenseerde melk is voedsel; dit is alleen flavour.",
}

TECHNICAL['cork_balls_paste_wrap'] = {
    'identity.shortDefinition': "Kurkballetjes om in pasta te wikkelen: voorgevormde kurkballetjes (ongeveer 0,25 g/ml) die in pasta worden gewikkeld voor kritisch uitgebalanceerd aas.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met een kurkkern.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Een massieve kurkkern geeft een vaste, voorspelbare drijfkracht die de pastalaag eromheen in balans brengt.",
    'practicalUses.summary': "5 tot 30 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Wordt niet doorgemengd: wikkel de pasta om het balletje.",
    'cookingEffects.summary': "Doorstaat het koken; de pastalaag wordt eromheen stevig.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "De pastalaag moet gelijkmatig zijn, anders hangt het aas scheef.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Kurkpoeder verdeelt de drijfkracht door de pasta; {{ingredient:cork_balls_paste_wrap}} concentreren die in het midden, wat uitbalanceren makkelijker maakt.",
}

PLAIN['cork_balls_paste_wrap'] = {
    'whatIsIt': "Kleine kurkballetjes om in pasta te wikkelen.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit een kurkkern\n• Gebruik 5–30 % van de droge mix",
    'inTheDough': "De pasta wordt lichter en wat droger; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Wikkel de pasta gelijkmatig\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Kurkpoeder verdeelt de drijfkracht door de pasta.",
}

TECHNICAL['cork_dust'] = {
    'identity.shortDefinition': "Kurkpoeder: fijn gemalen kurk (los ongeveer 0,18 g/ml), een natuurlijk drijfmateriaal dat in pasta voor haakaas wordt gerold.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met natuurlijke kurk.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Kurk is schors van gesloten, met lucht gevulde cellen met wasachtige wanden, zodat het licht blijft en maar langzaam water opneemt.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Fijn kurkpoeder neemt bijna geen vloeistof op en maakt de pasta lichter; het deeg wordt droger en brosser, dus voeg de vloeistof langzaam toe en vertrouw op eiwitpoeder (albumine) of caseïnaat om het bij elkaar te houden.",
    'cookingEffects.summary': "Doorstaat het koken; kort koken houdt de meeste drijfkracht, omdat de pasta eromheen dan minder water opneemt.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Neemt langzaam water op: pop-ups verliezen in de loop van dagen in het water drijfkracht.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Kurkkorrels zijn grover en geven een ruwer oppervlak; {{ingredient:cork_dust}} rolt glad.",
}

PLAIN['cork_dust'] = {
    'whatIsIt': "Fijn kurkpoeder.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit natuurlijke kurk\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Maakt de pasta licht en wat bros; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Verliest langzaam drijfkracht in het water\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Korrels zijn grover.",
}

TECHNICAL['cork_granules'] = {
    'identity.shortDefinition': "Kurkkorrels: kleine kurkkorrels (los ongeveer 0,22 g/ml); natuurlijke drijfkracht met een grove textuur.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met grove kurk.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Gesloten, met lucht gevulde kurkcellen houden de korrels licht.",
    'practicalUses.summary': "3 tot 20 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "De grove korrels zitten als zichtbare kruimels in de pasta; ze geven goede drijfkracht maar maken het oppervlak open, dus rol ze in een pasta die stevig bindt.",
    'cookingEffects.summary': "Doorstaat het koken.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Grove korrels kunnen door de huid steken en water binnenlaten.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Kurkpoeder rolt gladder; {{ingredient:cork_granules}} laten een grof, pokdalig oppervlak achter.",
}

PLAIN['cork_granules'] = {
    'whatIsIt': "Kleine kurkkorrels.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit grove kurk\n• Gebruik 3–20 % van de droge mix",
    'inTheDough': "Grove kruimels die goed drijven maar het oppervlak openen.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Grof: kan de huid verzwakken\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Kurkpoeder rolt gladder.",
}

TECHNICAL['cork_microgranules'] = {
    'identity.shortDefinition': "Kurkmicrokorrels: zeer fijne kurkkorrels van 0,2 tot 0,5 mm (los ongeveer 0,20 g/ml) voor een gladde drijvende pasta.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met fijne kurk.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Gesloten, met lucht gevulde kurkcellen houden de korrels licht.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Tussen poeder en korrels in: de microkorrels mengen gelijkmatig, drijven goed en laten een gladdere huid achter dan grove korrels.",
    'cookingEffects.summary': "Doorstaat het koken; kort koken houdt de meeste drijfkracht.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Neemt in de loop van dagen langzaam water op.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Kurkpoeder is nog fijner; {{ingredient:cork_microgranules}} geven iets meer textuur.",
}

PLAIN['cork_microgranules'] = {
    'whatIsIt': "Zeer fijne kurkkorrels.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit fijne kurk\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Mengen gelijkmatig en laten een gladde huid achter.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Verliest langzaam drijfkracht in het water\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Kurkpoeder is fijner.",
}

TECHNICAL['corn_flour'] = {
    'identity.shortDefinition': "Maïszetmeel: geraffineerd maïszetmeel, vrijwel vrij van eiwit en vet.",
    'primaryFunctions[0]': "Bindt sterk zodra het bij het koken verstijfseld is.",
    'primaryFunctions[1]': "Maakt de huid strakker en het aas steviger als het afkoelt.",
    'primaryFunctions[2]': "Verdikt glugs en pasta in kleine doseringen.",
    'mechanisms[0].summary': "Maïszetmeelkorrels zwellen en verstijfselen bij ongeveer 62 tot 72 graden Celsius, en bij afkoelen wordt de amylose een stevige gel die het aas bij elkaar houdt.",
    'practicalUses.summary': "Gebruikt op 2 tot 10 procent van de droge mix als bindmiddel.",
    'doughEffects.summary': "In het rauwe deeg gedraagt het zich als een fijn, droog poeder en bindt het weinig tot het gekookt is.",
    'cookingEffects.summary': "Verstijfselt bij het koken en wordt stevig als het aas afkoelt.",
    'finishedBaitEffects.summary': "Stevig aas met een strakke huid.",
    'limitations[0]': "Doet niets tot het verhit wordt: het kan een brokkelig rauw deeg niet redden.",
    'limitations[1]': "Te veel geeft een harde, glazige huid die traag afgeeft.",
    'comparisons[0].summary': "{{ingredient:potato_starch}} zwelt meer en wordt gladder en elastischer stevig; maïszetmeel wordt steviger en ondoorzichtig.",
}

PLAIN['corn_flour'] = {
    'whatIsIt': "Zuiver maïszetmeel.",
    'whyUseIt': "• Bindt sterk zodra het gekookt is\n• Maakt de huid strakker\n• Verdikt glugs",
    'inTheDough': "Voelt in het rauwe deeg als een droog poeder; het bindt pas als het gekookt is.",
    'duringCooking': "Zwelt bij het koken en wordt stevig als het afkoelt.",
    'finishedBait': "Stevig aas met een strakke huid.",
    'watchOut': "• Redt geen brokkelig rauw deeg\n• Te veel geeft een harde huid",
    'comparedWith[0].text': "Aardappelzetmeel wordt gladder en elastischer; maïszetmeel wordt steviger.",
}

TECHNICAL['corn_gluten'] = {
    'identity.shortDefinition': "Maïsglutenmeel: de eiwitfractie die overblijft bij het natmalen van maïs, ongeveer 60 procent eiwit; geel en rijk aan xanthofyllen.",
    'primaryFunctions[0]': "Voegt goedkoop geconcentreerd plantaardig eiwit toe.",
    'primaryFunctions[1]': "Kleurt aas geel.",
    'primaryFunctions[2]': "Geeft stevigheid zonder plakkerigheid.",
    'mechanisms[0].summary': "Vooral zeïne, een onoplosbaar maïseiwit met zeer weinig lysine en tryptofaan, met gele xanthofylpigmenten.",
    'mechanisms[1].summary': "Zeïne stoot water af, zodat het meel weinig vloeistof opneemt en zwak bindt.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix als goedkoop eiwit en gele kleur.",
    'doughEffects.summary': "Neemt weinig vloeistof op; geeft een droog, kort deeg.",
    'cookingEffects.summary': "Blijft tijdens het koken als stevige deeltjes.",
    'finishedBaitEffects.summary': "Stevig geel aas met weinig afgifte.",
    'limitations[0]': "Zeer arm aan lysine: nooit een hoofdeiwit.",
    'limitations[1]': "Bindt zwak; heeft bindmiddelen nodig.",
    'limitations[2]': "Weinig eigen aantrekking.",
    'comparisons[0].summary': "{{ingredient:soya_isolate}} heeft een veel betere aminozuurbalans en bindt goed; maïsgluten is goedkoper, arm aan lysine en bindt zwak.",
}

PLAIN['corn_gluten'] = {
    'whatIsIt': "Maïseiwitmeel, ongeveer 60 procent eiwit, felgeel.",
    'whyUseIt': "• Goedkoop plantaardig eiwit\n• Gele kleur\n• Stevigheid zonder plakkerigheid",
    'inTheDough': "Neemt weinig vloeistof op; het deeg voelt droog en kort aan.",
    'duringCooking': "Blijft tijdens het koken als stevige stukjes.",
    'finishedBait': "Stevig geel aas dat weinig afgeeft.",
    'watchOut': "• Slechte eiwitbalans\n• Heeft bindmiddelen nodig\n• Weinig aantrekking",
    'comparedWith[0].text': "Soja-isolaat is beter eiwit en bindt; maïsgluten is goedkoper en geel.",
}

TECHNICAL['corn_steep_liquor_liquid'] = {
    'identity.shortDefinition': "Vloeibaar maïsweekwater (CSL) met ongeveer 50 procent droge stof; pittig-zuur, oplosbaar en gefermenteerd. Zoals geleverd ongeveer 22 procent eiwit.",
    'primaryFunctions[0]': "Voegt een pittig-zure, gefermenteerde smaak toe, rijk aan oplosbare aminozuren en peptiden.",
    'primaryFunctions[1]': "Geeft sterk af, ook in koud water.",
    'primaryFunctions[2]': "Verzuurt het aas iets.",
    'mechanisms[0].summary': "Bij het weken van maïs in warm, gesulfiteerd water fermenteren melkzuurbacteriën de oplosbare stoffen; het weekwater is zuur en rijk aan vrije aminozuren, peptiden, melkzuur en mineralen.",
    'mechanisms[1].summary': "De vrije aminozuren en het melkzuur lossen op en komen meteen vrij.",
    'practicalUses.summary': "Toegevoegd op 5 tot 80 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; het zure randje wordt zachter.",
    'finishedBaitEffects.summary': "Aas met een sterke, pittig-zure afgifte.",
    'limitations[0]': "Zuur en sterk: te veel geeft een zuur, scherp aas.",
    'limitations[1]': "Dik en wisselend: goed schudden en de droge stof controleren.",
    'comparisons[0].summary': "{{ingredient:csl}} is hetzelfde product onder zijn korte naam.",
}

PLAIN['corn_steep_liquor_liquid'] = {
    'whatIsIt': "Vloeibaar maïsweekwater met ongeveer 50 procent droge stof.",
    'whyUseIt': "• Pittig-zure gefermenteerde smaak met aminozuren\n• Sterke afgifte, ook in koud water\n• Verzuurt het aas iets",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit; het zure randje wordt zachter.",
    'finishedBait': "Aas met een sterke, pittig-zure afgifte.",
    'watchOut': "• Te veel maakt het aas zuur\n• Goed schudden: het zakt uit",
    'comparedWith[0].text': "CSL is hetzelfde.",
}

TECHNICAL['corn_steep_liquor_powder'] = {
    'identity.shortDefinition': "Maïsweekwaterpoeder: gedroogd maïsweekwater, het gefermenteerde weekwater van het malen van maïs; pittig-zuur en rijk aan oplosbare stikstof, ongeveer 45 procent eiwit.",
    'primaryFunctions[0]': "Voegt een pittig-zure, gefermenteerde, oplosbare afgifte toe.",
    'primaryFunctions[1]': "Werkt goed in koud water.",
    'mechanisms[0].summary': "Melkzuurfermentatie tijdens het weken maakt peptiden, aminozuren en organische zuren vrij die oplossen en snel vrijkomen.",
    'practicalUses.summary': "1 tot 5 procent van de droge mix.",
    'doughEffects.summary': "Lost op en maakt het deeg iets kleverig en zuur.",
    'cookingEffects.summary': "Een deel gaat over in het kookwater.",
    'finishedBaitEffects.summary': "Pittig-zure, snelle afgifte.",
    'limitations[0]': "Hygroscopisch: goed afgesloten bewaren.",
    'limitations[1]': "De zuurgraad verzwakt bij hoge doseringen het stollen van het ei iets.",
    'comparisons[0].summary': "Vloeibare CSL brengt dezelfde oplosbare stoffen met water; {{ingredient:corn_steep_liquor_powder}} houdt de mix droog.",
}

PLAIN['corn_steep_liquor_powder'] = {
    'whatIsIt': "Gedroogd maïsweekwater: pittig-zure, gefermenteerde oplosbare maïsstoffen.",
    'whyUseIt': "• Pittig-zure, snelle afgifte\n• Goed in koud water\n• Gebruik 1–5 % van de droge mix",
    'inTheDough': "Maakt het deeg wat kleverig en zuur.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Pittig-zure, snelle afgifte.",
    'watchOut': "• Afgesloten bewaren\n• Te veel maakt het aas minder stevig",
    'comparedWith[0].text': "Vloeibare CSL is hetzelfde met water.",
}

TECHNICAL['cornmeal_coarse'] = {
    'identity.shortDefinition': "Grofgemalen gele maïs; geeft een open, brokkelige structuur die afbreekt. Zoals geleverd ongeveer 8,5 procent eiwit en 3,6 procent vet.",
    'primaryFunctions[0]': "Voegt een zoete maïssmaak en een felgele kleur toe.",
    'primaryFunctions[1]': "Maakt de structuur opener, zodat het aas water opneemt en afbreekt.",
    'primaryFunctions[2]': "Dient als goedkope, vertrouwde drager voor aas in partikelstijl.",
    'mechanisms[0].summary': "Het maïszetmeel verstijfselt bij normaal koken alleen aan het oppervlak van de grove deeltjes, zodat de deeltjes herkenbaar blijven en de binding zwak tot matig is.",
    'mechanisms[1].summary': "Maïs bevat gele carotenoïden en het eiwit is arm aan lysine en tryptofaan.",
    'practicalUses.summary': "Gebruikt op 3 tot 40 procent van de droge mix in zoete bases en bases in partikelstijl.",
    'doughEffects.summary': "Grove deeltjes nemen langzaam vloeistof op en geven een brokkelig deeg; laat het staan voor het rollen.",
    'cookingEffects.summary': "De deeltjes worden aan het oppervlak zacht en blijven herkenbaar; het aas wordt matig stevig.",
    'finishedBaitEffects.summary': "Open, brokkelig aas dat afbreekt en snel lokstoffen afgeeft.",
    'limitations[0]': "Zwakke binding: grove kwaliteiten hebben ei en bindmiddelen nodig om bij elkaar te blijven.",
    'limitations[1]': "Arm aan lysine: een drager, geen eiwitbron.",
    'comparisons[0].summary': "{{ingredient:maize_meal}} is fijner en blijft beter bij elkaar.",
}

PLAIN['cornmeal_coarse'] = {
    'whatIsIt': "Grofgemalen gele maïs.",
    'whyUseIt': "• Zoete maïssmaak en gele kleur\n• Maakt de structuur opener\n• Goedkope, vertrouwde drager",
    'inTheDough': "Neemt langzaam vloeistof op en voelt brokkelig aan; laat het staan.",
    'duringCooking': "De deeltjes worden aan de buitenkant zacht en blijven herkenbaar.",
    'finishedBait': "Open aas dat snel afbreekt.",
    'watchOut': "• Heeft ei en bindmiddelen nodig om bij elkaar te blijven\n• Slecht eiwit",
    'comparedWith[0].text': "Maïsmeel is fijner.",
}

TECHNICAL['crab_egg_extract'] = {
    'identity.shortDefinition': "Vloeibaar extract van krabbenkuit, rijk aan vrije aminozuren en carotenoïden. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare krabsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Extractie haalt de oplosbare stoffen uit de kuit: vrije aminozuren, nucleotiden en carotenoïde kleurstof.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_crustacean_extract}} is het bredere garnalen- en krabextract; het kuitextract is specifieker en minder goed gedocumenteerd.",
}

PLAIN['crab_egg_extract'] = {
    'whatIsIt': "Een vloeibaar extract van krabbenkuit.",
    'whyUseIt': "• Snelle krabsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vloeibaar schaaldierextract is de bredere, bekendere keuze.",
}

TECHNICAL['crab_flavour'] = {
    'identity.shortDefinition': "Krab-flavour: een krab-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij schaaldierbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Garnaal is zilter; {{ingredient:crab_flavour}} zoeter.",
}

PLAIN['crab_flavour'] = {
    'whatIsIt': "Een krab-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke zeegeur",
    'comparedWith[0].text': "Garnaal is zilter.",
}

TECHNICAL['crab_meal'] = {
    'identity.shortDefinition': "Gedroogde, gemalen krab met schaal; rijk aan chitine en calcium en grof van textuur. Zoals geleverd ongeveer 32 procent eiwit, 3 procent vet en 14 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (32 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} bevat meer eiwit en minder schaal; krabmeel is het grofste en asrijkste van de schaaldiermeelsoorten.",
}

PLAIN['crab_meal'] = {
    'whatIsIt': "Gedroogde, gemalen krab met schaal: grof en rijk aan chitine en calcium. Ongeveer 32 procent eiwit, met veel schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Garnalenmeel heeft meer eiwit; krabmeel bevat de meeste schaal.",
}

TECHNICAL['crayfish_hydrolysate_liquid'] = {
    'identity.shortDefinition': "Vloeibaar rivierkreefthydrolysaat; een schaaldierlokstof voor soaks en pasta. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare rivierkreeftsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:shrimp_hydrolysate}} is de mariene tegenhanger; rivierkreeft is een zoetwaterschaaldier.",
}

PLAIN['crayfish_hydrolysate_liquid'] = {
    'whatIsIt': "Een vloeibaar rivierkreefthydrolysaat.",
    'whyUseIt': "• Snelle rivierkreeftsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Garnalenhydrolysaat is de mariene tegenhanger.",
}

TECHNICAL['crayfish_meal'] = {
    'identity.shortDefinition': "Gedroogde, gemalen rivierkreeft inclusief schaal; een schaaldierlokstof met natuurlijke carotenoïden. Zoals geleverd ongeveer 40 procent eiwit, 6 procent vet en 12 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (40 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} is iets rijker aan eiwit en bevat minder schaal; rivierkreeftmeel is grover en asrijker.",
}

PLAIN['crayfish_meal'] = {
    'whatIsIt': "Gedroogde, gemalen rivierkreeft inclusief schaal. Ongeveer 40 procent eiwit, met veel schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Garnalenmeel heeft iets meer eiwit en minder schaal.",
}

TECHNICAL['cream_flavour'] = {
    'identity.shortDefinition': "Room-flavour: een zoet room-flavourconcentraat met een zachte zuiveltoon.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij bijna elk fruit.",
    'doughEffects.summary': "De paar milliliter gaan in de eieren en laten het deeg zoals het was; de romige toon past bij melkeiwitten en wei in dezelfde mix.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Zoete room is zoeter; {{ingredient:cream_flavour}} is zachter.",
}

PLAIN['cream_flavour'] = {
    'whatIsIt': "Een zoete room-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Een paar ml in de eieren; het deeg rolt als voorheen.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan bij overdosering mierzoet smaken",
    'comparedWith[0].text': "Zoete room is zoeter.",
}

TECHNICAL['cream_flavours'] = {
    'identity.shortDefinition': "Room-flavours (poedermengsel): een room-flavourmengsel in poedervorm op een drager van maltodextrine.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "De drager lost op in de vloeistof van het deeg en geeft het aroma vrij, dat daarna met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, met de poeders gemengd; het aroma zit op een drager van maltodextrine.",
    'doughEffects.summary': "Mengt door de poeders en lost op als de vloeistof wordt toegevoegd; geen effect op de binding.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Het vloeibare concentraat gaat in de eieren; {{ingredient:cream_flavours}} gaan in de droge mix.",
}

PLAIN['cream_flavours'] = {
    'whatIsIt': "Een room-flavour in poedervorm.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Meng het met de poeders; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan mierzoet smaken",
    'comparedWith[0].text': "De vloeistof gaat in de eieren.",
}

TECHNICAL['crustacean_extract_concentrate'] = {
    'identity.shortDefinition': "Geconcentreerd in water oplosbaar extract van garnaal en krab voor dips en pasta. Zoals geleverd ongeveer 20 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare schaaldiersmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_crustacean_extract}} is de zwakkere, gebruiksklare variant.",
}

PLAIN['crustacean_extract_concentrate'] = {
    'whatIsIt': "Een geconcentreerd oplosbaar extract van garnaal en krab.",
    'whyUseIt': "• Snelle schaaldiersmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Het vloeibare schaaldierextract is zwakker.",
}

TECHNICAL['csl'] = {
    'identity.shortDefinition': "Maïsweekwater (CSL): zuur, gefermenteerd water van het weken van maïs bij het natmalen, rijk aan oplosbare eiwitten en aminozuren. Zoals geleverd ongeveer 22 procent eiwit.",
    'primaryFunctions[0]': "Voegt een pittig-zure, gefermenteerde smaak toe, rijk aan oplosbare aminozuren en peptiden.",
    'primaryFunctions[1]': "Geeft sterk af, ook in koud water.",
    'primaryFunctions[2]': "Verzuurt het aas iets.",
    'mechanisms[0].summary': "Bij het weken van maïs in warm, gesulfiteerd water fermenteren melkzuurbacteriën de oplosbare stoffen; het weekwater is zuur en rijk aan vrije aminozuren, peptiden, melkzuur en mineralen.",
    'mechanisms[1].summary': "De vrije aminozuren en het melkzuur lossen op en komen meteen vrij.",
    'practicalUses.summary': "Toegevoegd op 5 tot 80 ml per kg droge mix aan zoet, vogelvoer- en partikelaas als zure, gefermenteerde lokstof, geteld bij de natte ingrediënten; ook gebruikt om partikels in te weken.",
    'doughEffects.summary': "Dik, zuur en bruin: maïsweekwater maakt het deeg kleverig en donkerder, en omdat het voor ongeveer de helft water is, vervangt het een deel van het ei of water.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; het zure randje wordt zachter.",
    'finishedBaitEffects.summary': "Aas met een sterke, pittig-zure afgifte.",
    'limitations[0]': "Zuur en sterk: te veel geeft een zuur, scherp aas.",
    'limitations[1]': "Dik en wisselend: goed schudden en de droge stof controleren.",
    'comparisons[0].summary': "{{ingredient:corn_steep_liquor_liquid}} is hetzelfde product onder zijn volledige naam, verkocht met ongeveer 50 procent droge stof.",
}

PLAIN['csl'] = {
    'whatIsIt': "Maïsweekwater: gefermenteerd weekwater van maïs.",
    'whyUseIt': "• Pittig-zure gefermenteerde smaak met aminozuren\n• Sterke afgifte, ook in koud water\n• Verzuurt het aas iets",
    'inTheDough': "Dik en zuur: het deeg wordt kleverig en donker; gebruik iets minder ei.",
    'duringCooking': "Veel ervan spoelt uit; het zure randje wordt zachter.",
    'finishedBait': "Aas met een sterke, pittig-zure afgifte.",
    'watchOut': "• Te veel maakt het aas zuur\n• Goed schudden: het zakt uit",
    'comparedWith[0].text': "Maïsweekwater is hetzelfde.",
}

TECHNICAL['custard_flavour'] = {
    'identity.shortDefinition': "Custard-flavour: een flavourconcentraat van vanillevla.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij bases rijk aan ei en melk.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Vanille is één toon; {{ingredient:custard_flavour}} voegt een eierige, romige body toe.",
}

PLAIN['custard_flavour'] = {
    'whatIsIt': "Een custard-flavour van vanillevla, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan mierzoet smaken",
    'comparedWith[0].text': "Vanille is eenvoudiger.",
}

TECHNICAL['dairy_creamer'] = {
    'identity.shortDefinition': "Gesproeidroogd mengsel van room en glucosestroop; vetrijk en romig. Zoals geleverd ongeveer 5 procent eiwit en 30 procent vet.",
    'primaryFunctions[0]': "Geeft een romige, door lactose zoete smaak die goed afgeeft.",
    'primaryFunctions[1]': "Brengt melkvet dat het aas zachter maakt en roomsmaken draagt.",
    'primaryFunctions[2]': "Kleurt en karamelliseert iets bij het koken, met een toon van gekookte melk.",
    'mechanisms[0].summary': "Vooral lactose met 5 procent melkeiwit en 30 procent melkvet; de lactose en de wei-eiwitten lossen op en komen vrij.",
    'mechanisms[1].summary': "Lactose reageert bij verhitting met melkeiwit en geeft de bruine kleur en karamelachtige tonen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zoet, romig en fruitig aas.",
    'doughEffects.summary': "Lost deels op en maakt het deeg zachter en gladder; het bindt hooguit matig.",
    'cookingEffects.summary': "Kleurt iets bruin en maakt de binding zachter; lang koken maakt het aas donkerder.",
    'finishedBaitEffects.summary': "Zachter aas met een zoete, romige afgifte. Het vet geeft een gladde, rijke structuur.",
    'limitations[0]': "Lactose trekt vocht aan en het vet wordt na verloop van tijd oud: goed afgesloten bewaren en vers gebruiken.",
    'limitations[1]': "Hoge aandelen maken het aas zachter en korten de tijd dat het in het water meegaat.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} heeft veel meer eiwit; de creamer is vooral vet en suiker en draagt vooral roomflavours.",
}

PLAIN['dairy_creamer'] = {
    'whatIsIt': "Gesproeidroogde room en glucose; vetrijk en romig. Ongeveer 5 procent eiwit en 30 procent vet.",
    'whyUseIt': "• Romige, zoete smaak die goed afgeeft\n• Melkvet voor een rijke structuur\n• Een toon van gekookte melk",
    'inTheDough': "Maakt het deeg zachter en gladder.",
    'duringCooking': "Kleurt iets bruin en maakt de binding zachter.",
    'finishedBait': "Zachter aas met een zoete, romige afgifte.",
    'watchOut': "• Afgesloten en vers houden\n• Te veel geeft zacht aas",
    'comparedWith[0].text': "Melkpoeder heeft meer eiwit; creamer is vooral vet en suiker.",
}

TECHNICAL['danish_fishmeal'] = {
    'identity.shortDefinition': "Deens lagetemperatuurvismeel van zandspiering en sprot; een hoogwaardige, zeer verteerbare kwaliteit. Zoals geleverd ongeveer 71 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (71 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 71 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'mechanisms[2].summary': "Drogen op lage temperatuur beperkt hitteschade en oxidatie van het eiwit, dus is er meer van verteerbaar dan bij met stoom gedroogde standaardkwaliteiten.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:scandinavian_fishmeal}} is dezelfde soort Noordzeemeel op lage temperatuur, gemaakt van haring en blauwe wijting in plaats van zandspiering en sprot.",
}

PLAIN['danish_fishmeal'] = {
    'whatIsIt': "Deens lagetemperatuurvismeel van zandspiering en sprot. Ongeveer 71 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Scandinavisch vismeel is dezelfde soort zacht gedroogd meel van andere vissoorten.",
}

TECHNICAL['defatted_soya_flour'] = {
    'identity.shortDefinition': "Met oplosmiddel ontvet sojameel van ongeveer 50 procent eiwit. Zoals geleverd ongeveer 50 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Levert plantaardig eiwit (50 procent) met de beste aminozuurbalans van de gangbare peulvruchten.",
    'primaryFunctions[1]': "Voegt een zoete, boonachtige achtergrondtoon en body toe.",
    'primaryFunctions[2]': "Bindt matig en neemt goed water op.",
    'mechanisms[0].summary': "Soja-eiwit is rijk aan lysine maar beperkt in methionine; het grootste deel van de olie is verwijderd.",
    'mechanisms[1].summary': "Rauwe soja bevat trypsineremmers en een groene, boonachtige smaak; het koken van het aas vermindert de remmers en de boonsmaak.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vismeel-, vogelvoer- en notenbases als goedkoper eiwit.",
    'doughEffects.summary': "Neemt flink wat vloeistof op en geeft een glad deeg.",
    'cookingEffects.summary': "Wordt bij het koken stevig met het ei.",
    'finishedBaitEffects.summary': "Matig stevig aas met een zoete, nootachtig-boonachtige afgifte.",
    'limitations[0]': "Arm aan methionine: combineer het met dierlijk eiwit.",
    'limitations[1]': "Ongeroosterd meel smaakt groen en boonachtig tot het gekookt is.",
    'limitations[2]': "Grote aandelen geven dicht, zwaar aas.",
    'comparisons[0].summary': "{{ingredient:soya_flour_full_fat}} behoudt de olie, dus het heeft minder eiwit en meer energie; ontvet meel is magerder en blijft langer goed.",
}

PLAIN['defatted_soya_flour'] = {
    'whatIsIt': "Sojameel waaruit de olie is gehaald. Ongeveer 50 procent eiwit en 1,5 procent vet.",
    'whyUseIt': "• Voordelig plantaardig eiwit\n• Een zoete, boonachtige toon\n• Bindt matig",
    'inTheDough': "Neemt flink wat vloeistof op; het deeg is glad.",
    'duringCooking': "Wordt stevig met het ei.",
    'finishedBait': "Matig stevig aas met een zoete, nootachtige afgifte.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Rauw meel smaakt boonachtig tot het gekookt is\n• Grote aandelen geven dicht aas",
    'comparedWith[0].text': "Volvet sojameel behoudt de olie; ontvet is magerder.",
}

TECHNICAL['dense_hookbait_weighting_agent'] = {
    'identity.shortDefinition': "Verzwaringsmiddel voor zwaar haakaas: een inert mineraal poeder (los ongeveer 1,4 g/ml) dat haakaas laat zinken en op de bodem houdt.",
    'primaryFunctions[0]': "Laat haakaas zinken en op de bodem blijven.",
    'primaryFunctions[1]': "Brengt de drijfkracht van pop-upingrediënten in balans.",
    'mechanisms[0].summary': "Een zwaar, onoplosbaar mineraal verhoogt de dichtheid van het aas tot boven die van water.",
    'practicalUses.summary': "1 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Voegt gewicht toe en maakt het deeg iets droger; het bindt niet.",
    'cookingEffects.summary': "Koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Zwaarder haakaas dat sneller zinkt en stevig op de bodem ligt.",
    'limitations[0]': "De samenstelling hangt af van het product.",
    'limitations[1]': "Geen voedingswaarde; houd het bij haakaas en kleine doseringen.",
    'comparisons[0].summary': "Schelpenpoeder voegt ook calcium en gruis toe; {{ingredient:dense_hookbait_weighting_agent}} is zwaarder.",
}

PLAIN['dense_hookbait_weighting_agent'] = {
    'whatIsIt': "Een zwaar mineraal poeder voor haakaas.",
    'whyUseIt': "• Laat haakaas zinken\n• Brengt pop-upaas in balans\n• Gebruik 1–10 % van de droge mix",
    'inTheDough': "Maakt het deeg zwaarder en wat droger.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Zwaarder aas dat zinkt en blijft liggen.",
    'watchOut': "• Producten verschillen\n• Geen voedingswaarde",
    'comparedWith[0].text': "Schelpenpoeder is lichter en korrelig.",
}

TECHNICAL['dicalcium_phosphate'] = {
    'identity.shortDefinition': "Dicalciumfosfaat: een voederfosfaat dat calcium en fosfor levert.",
    'primaryFunctions[0]': "Voegt calcium en fosfor toe.",
    'primaryFunctions[1]': "Rondt de voedingswaarde van mixen voor langdurig voeren af.",
    'mechanisms[0].summary': "Een slecht oplosbaar calciumfosfaat dat beide mineralen levert.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Mineralen veranderen niet bij het koken.",
    'finishedBaitEffects.summary': "Geen merkbare verandering in textuur of smaak in deze doseringen.",
    'limitations[0]': "Vismeelrijke mixen bevatten al genoeg van beide mineralen.",
    'limitations[1]': "Brengt geen eigen aantrekking mee.",
    'comparisons[0].summary': "Calciumcarbonaat voegt alleen calcium toe; {{ingredient:dicalcium_phosphate}} voegt ook fosfor toe.",
}

PLAIN['dicalcium_phosphate'] = {
    'whatIsIt': "Een voedermineraal met calcium en fosfor.",
    'whyUseIt': "• Voegt calcium en fosfor toe.\n• Rondt de voeding af in aas voor langdurig voeren\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Geen verandering in smaak of textuur.",
    'watchOut': "• Vismeelmixen hebben het zelden nodig\n• Geen eigen aantrekking",
    'comparedWith[0].text': "Calciumcarbonaat geeft alleen calcium.",
}

TECHNICAL['disodium_guanylate_e627'] = {
    'identity.shortDefinition': "Dinatriumguanylaat (E627): het natriumzout van guanosinemonofosfaat, een sterke umami-smaakversterker.",
    'primaryFunctions[0]': "Versterkt samen met vrije aminozuren de hartige smaak (umami).",
    'primaryFunctions[1]': "Voegt een snel vrijkomend hartig signaal toe.",
    'mechanisms[0].summary': "Nucleotiden zoals IMP en GMP geven umamismaak en versterken de smaak van glutamaat en andere vrije aminozuren sterk; verscheidene vissoorten reageren op IMP als eetprikkel.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix, samen met aminozuren of een hartige basis.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur zolang het koken duurt.",
    'finishedBaitEffects.summary': "Een hartige smaak die snel vrijkomt.",
    'limitations[0]': "Werkt het best met glutamaat of aminozuren; alleen weinig effect.",
    'limitations[1]': "Duur; kleine doseringen zijn genoeg.",
    'comparisons[0].summary': "Inosinaat is de mildere, voor vis typische nucleotide; {{ingredient:disodium_guanylate_e627}} is sterker.",
}

PLAIN['disodium_guanylate_e627'] = {
    'whatIsIt': "Een sterke umamiversterker (E627).",
    'whyUseIt': "• Versterkt de hartige smaak\n• Werkt met aminozuren\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Hartige smaak die snel vrijkomt.",
    'watchOut': "• Heeft aminozuren of MSG nodig om tot zijn recht te komen\n• Een beetje is genoeg",
    'comparedWith[0].text': "Inosinaat is milder en typisch voor vis.",
}

TECHNICAL['disodium_inosinate_e631'] = {
    'identity.shortDefinition': "Dinatriuminosinaat (E631): het natriumzout van inosinemonofosfaat, een umami-smaakversterker.",
    'primaryFunctions[0]': "Versterkt samen met vrije aminozuren de hartige smaak (umami).",
    'primaryFunctions[1]': "Voegt een snel vrijkomend hartig signaal toe.",
    'mechanisms[0].summary': "Nucleotiden zoals IMP en GMP geven umamismaak en versterken de smaak van glutamaat en andere vrije aminozuren sterk; verscheidene vissoorten reageren op IMP als eetprikkel.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix, samen met aminozuren of een hartige basis.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur zolang het koken duurt.",
    'finishedBaitEffects.summary': "Een hartige smaak die snel vrijkomt.",
    'limitations[0]': "Werkt het best met glutamaat of aminozuren; alleen weinig effect.",
    'limitations[1]': "Duur; kleine doseringen zijn genoeg.",
    'comparisons[0].summary': "Guanylaat is per gram sterker; de twee worden meestal samen verkocht als {{ingredient:nucleotides}}.",
}

PLAIN['disodium_inosinate_e631'] = {
    'whatIsIt': "Een umamiversterker (E631).",
    'whyUseIt': "• Versterkt de hartige smaak\n• Werkt met aminozuren\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Hartige smaak die snel vrijkomt.",
    'watchOut': "• Heeft aminozuren of MSG nodig om tot zijn recht te komen\n• Een beetje is genoeg",
    'comparedWith[0].text': "Guanylaat is sterker; ze worden vaak samen gebruikt.",
}

TECHNICAL['dmpt'] = {
    'identity.shortDefinition': "DMPT (dimethylpropiothetine): een zwavelverbinding uit zeealgen, verkocht als zeer goed oplosbaar eetprikkelpoeder.",
    'primaryFunctions[0]': "Werkt in lage doseringen als sterke eetprikkel.",
    'primaryFunctions[1]': "Voegt een mariene, zwavelige toon toe.",
    'mechanisms[0].summary': "Net als betaïne is het een gemethyleerde, zeer goed oplosbare stof; proeven in de aquacultuur melden sterkere eetreacties bij verscheidene vissoorten, al berust het bewijs voor karper in aas vooral op de praktijk.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Stabiel bij het koken.",
    'finishedBaitEffects.summary': "Snel vrijkomend smaaksignaal met een zeegeur.",
    'limitations[0]': "Het bewijs voor karper komt vooral uit de praktijk; wees voorzichtig met claims.",
    'limitations[1]': "Een sterke geur bij overdosering.",
    'comparisons[0].summary': "Betaïne is de goed onderzochte klassieker; {{ingredient:dmpt}} wordt in lagere doseringen gebruikt en ruikt sterker.",
}

PLAIN['dmpt'] = {
    'whatIsIt': "Een zwavelhoudende eetprikkel uit zeealgen.",
    'whyUseIt': "• Een sterke eetprikkel in kleine doseringen\n• Voegt een mariene toon toe\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Snel vrijkomende mariene smaak.",
    'watchOut': "• Het bewijs voor karper is vooral ervaring van vissers\n• Ruikt sterk bij overdosering",
    'comparedWith[0].text': "Betaïne is de beter onderzochte keuze.",
}

TECHNICAL['dried_bread_powder'] = {
    'identity.shortDefinition': "Fijngemalen gedroogd brood; een lichte drager die snel afbreekt. Zoals geleverd ongeveer 12 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Maakt de mix lichter en helpt het aas snel af te breken.",
    'primaryFunctions[1]': "Dient als goedkope, lichte drager.",
    'primaryFunctions[2]': "Zuigt vloeibare lokstoffen op.",
    'mechanisms[0].summary': "Het zetmeel is bij het bakken verstijfseld, dus de kruimel neemt meteen water op en zwelt zonder te hoeven koken; de gebakken structuur is open en valt makkelijk uiteen.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in snel afbrekend aas, pasta's en mixen in lokvoerstijl.",
    'doughEffects.summary': "Neemt snel vloeistof op en maakt het deeg zacht en licht; het bindt zwak.",
    'cookingEffects.summary': "Draagt bij het koken weinig bij aan de stevigheid; het aas blijft zacht tot middelhard.",
    'finishedBaitEffects.summary': "Licht aas dat water opzuigt en snel afbreekt.",
    'limitations[0]': "Breekt snel af: niet voor lange sessies of bij veel witvis.",
    'limitations[1]': "Zwakke binding; grote aandelen laten het aas brokkelen.",
    'comparisons[0].summary': "{{ingredient:fine_bread_meal}} is geroosterd; het gedroogde broodpoeder is bleker en milder.",
}

PLAIN['dried_bread_powder'] = {
    'whatIsIt': "Fijngemalen gedroogd brood.",
    'whyUseIt': "• Helpt aas snel af te breken\n• Goedkope, lichte drager\n• Zuigt vloeistoffen op",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en licht.",
    'duringCooking': "Wordt bij het koken weinig steviger.",
    'finishedBait': "Licht aas dat snel afbreekt.",
    'watchOut': "• Breekt snel af\n• Te veel laat het aas brokkelen",
    'comparedWith[0].text': "Fijn paneermeel is geroosterd.",
}

TECHNICAL['egg_albumin'] = {
    'identity.shortDefinition': "Gedroogd eiwit van ei: bijna zuiver ei-eiwit, vooral ovalbumine, verkocht als fijn poeder.",
    'primaryFunctions[0]': "Bindt het deeg en maakt het bij verhitting stevig.",
    'primaryFunctions[1]': "Maakt aas en de huid ervan harder.",
    'primaryFunctions[2]': "Helpt lucht vast te houden in lichte pop-updeeg.",
    'mechanisms[0].summary': "De eiwitten van eiwit ontvouwen zich en verbinden zich met elkaar bij verhitting tot ongeveer 60 tot 80 graden Celsius, en vormen zo een stevige gel die de mix bij elkaar houdt.",
    'practicalUses.summary': "Gebruikt op ongeveer 3 tot 15 procent van de droge mix om haakaas harder te maken of een brokkelige basis te verstevigen; een beetje is al veel.",
    'doughEffects.summary': "Lost op in de vloeistof en maakt het deeg iets kleverig en samenhangender.",
    'cookingEffects.summary': "Stolt snel bij het koken en geeft een harde, rubberachtige huid; langer koken maakt het aas nog harder.",
    'finishedBaitEffects.summary': "Hard, lang meegaand aas dat bestand is tegen rivierkreeft en kleine vis, ten koste van een tragere afbraak.",
    'limitations[0]': "Te veel maakt het aas rubberachtig en traag in het afgeven van aantrekking.",
    'comparisons[0].summary': "Albumine stolt door hitte en bindt sterk in kleine doseringen, terwijl {{ingredient:acid_casein}} stevigheid geeft als onoplosbaar bulkeiwit.",
}

PLAIN['egg_albumin'] = {
    'whatIsIt': "Gedroogd eiwit van ei: bijna zuiver ei-eiwit.",
    'whyUseIt': "• Bindt het deeg\n• Maakt het aas en de huid harder\n• Helpt pop-updeeg lucht vast te houden",
    'inTheDough': "Lost op in de vloeistof en maakt het deeg een beetje kleverig.",
    'duringCooking': "Stolt bij het koken snel tot een harde, rubberachtige huid.",
    'finishedBait': "Hard, lang meegaand aas waar rivierkreeft en kleine vis vanaf blijven.",
    'watchOut': "• Te veel maakt aas rubberachtig en traag in het afgeven van aantrekking",
    'comparedWith[0].text': "Albumine lijmt en stolt met hitte in kleine doseringen; zuurcaseïne voegt stevige bulk toe.",
}

TECHNICAL['egg_biscuit'] = {
    'identity.shortDefinition': "Verkruimelde eibeschuit; een zoet, geel opfokvoer voor vogels. Zoals geleverd ongeveer 14 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:birdfood_egg_biscuit}} is dezelfde soort met iets meer eiwit.",
}

PLAIN['egg_biscuit'] = {
    'whatIsIt': "Verkruimelde zoete eibeschuit. Ongeveer 14 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Eibeschuit-vogelvoer is dezelfde soort, iets rijker.",
}

TECHNICAL['egg_compound'] = {
    'identity.shortDefinition': "Gedroogd heel ei, verrijkt met eiwit voor extra stollingskracht; ongeveer 55 procent eiwit en 30 procent vet.",
    'primaryFunctions[0]': "Bindt het aas en maakt het steviger dan heel ei alleen.",
    'primaryFunctions[1]': "Emulgeert oliën en voegt eivet en eiwit toe.",
    'mechanisms[0].summary': "Het toegevoegde eiwit verhoogt het aandeel eiwit dat door hitte stolt, zodat de gel die bij het koken ontstaat steviger is dan met heel ei alleen.",
    'mechanisms[1].summary': "Het dooiergedeelte houdt oliën in het deeg vast.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix, gehydrateerd in de eieren voor het rollen.",
    'doughEffects.summary': "Maakt het deeg glad en samenhangend.",
    'cookingEffects.summary': "Wordt bij het koken stevig.",
    'finishedBaitEffects.summary': "Stevig aas met een gladde huid.",
    'limitations[0]': "Laat het volledig hydrateren voor het rollen.",
    'limitations[1]': "Het vet wordt oud: afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:whole_egg_powder}} heeft meer vet en wordt minder stevig; de compound wordt harder.",
}

PLAIN['egg_compound'] = {
    'whatIsIt': "Gedroogd heel ei met extra eiwit.",
    'whyUseIt': "• Wordt steviger dan heel ei\n• Mengt oliën, voegt eiwit toe",
    'inTheDough': "Roer het eerst door de eieren; het deeg wordt glad.",
    'duringCooking': "Wordt stevig.",
    'finishedBait': "Stevig aas met een gladde huid.",
    'watchOut': "• Laat het volledig intrekken\n• Afgesloten bewaren",
    'comparedWith[0].text': "Heel-eipoeder is vetter en wordt minder stevig.",
}

TECHNICAL['egg_protein_hydrolysate'] = {
    'identity.shortDefinition': "Ei-eiwithydrolysaat: enzymatisch gehydrolyseerd eiwit van ei met ongeveer 80 procent eiwit, verkocht als oplosbare peptiden.",
    'primaryFunctions[0]': "Voegt oplosbare eipeptiden toe die snel vrijkomen.",
    'primaryFunctions[1]': "Verhoogt het eiwit zonder het aas steviger te maken.",
    'mechanisms[0].summary': "De enzymen knippen de ei-eiwitten in korte peptiden die oplossen en niet meer door hitte stollen, dus het geeft af maar bindt niet.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix.",
    'doughEffects.summary': "Lost op en maakt het deeg iets plakkerig.",
    'cookingEffects.summary': "Wordt niet stevig: anders dan eiwit van ei verstevigt het het aas niet.",
    'finishedBaitEffects.summary': "Snelle peptideafgifte; het aas is zachter dan met eiwit van ei.",
    'limitations[0]': "Bindt niet: houd genoeg stollend eiwit in de mix.",
    'limitations[1]': "Hygroscopisch; afgesloten bewaren.",
    'comparisons[0].summary': "Eiwitpoeder (albumine) stolt hard bij het koken; {{ingredient:egg_protein_hydrolysate}} geeft in plaats daarvan af.",
}

PLAIN['egg_protein_hydrolysate'] = {
    'whatIsIt': "Eiwit van ei, afgebroken tot oplosbare stukjes.",
    'whyUseIt': "• Snel vrijkomende eipeptiden\n• Eiwit zonder extra hardheid\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Lost op en maakt het deeg wat plakkerig.",
    'duringCooking': "Wordt bij het koken niet stevig.",
    'finishedBait': "Zachter aas dat goed afgeeft.",
    'watchOut': "• Het bindt niet\n• Afgesloten bewaren",
    'comparedWith[0].text': "Eiwitpoeder (albumine) stolt hard; dit geeft af.",
}

TECHNICAL['egg_white_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd kippeneiwit; ongeveer 80 procent eiwit, lost makkelijk op.",
    'primaryFunctions[0]': "Bindt zeer sterk en maakt het aas bij het koken hard.",
    'primaryFunctions[1]': "Maakt haakaas en de huid ervan harder.",
    'primaryFunctions[2]': "Houdt lucht vast in lichte pop-updeeg.",
    'mechanisms[0].summary': "Ovalbumine en de andere eiwitten van eiwit ontvouwen zich en verbinden zich tot een stevige gel bij verhitting tot ongeveer 62 tot 80 graden Celsius.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix om aas harder te maken of een brokkelige basis te verstevigen.",
    'doughEffects.summary': "Lost snel op en maakt het deeg kleverig en samenhangend.",
    'cookingEffects.summary': "Stolt bij het koken snel en hard.",
    'finishedBaitEffects.summary': "Hard, duurzaam aas dat bestand is tegen witvis.",
    'limitations[0]': "Te veel maakt het aas rubberachtig en traag in het afgeven.",
    'limitations[1]': "Sterk bindmiddel: stel in kleine stapjes bij.",
    'comparisons[0].summary': "{{ingredient:egg_albumin}} is hetzelfde eiwit van ei; gesproeidroogd poeder lost makkelijker op dan sommige korrelige albuminekwaliteiten.",
}

PLAIN['egg_white_powder'] = {
    'whatIsIt': "Gedroogd eiwit van ei, ongeveer 80 procent eiwit.",
    'whyUseIt': "• Bindt zeer sterk\n• Maakt aas en huid harder\n• Helpt pop-updeeg lucht vast te houden",
    'inTheDough': "Lost snel op; het deeg wordt kleverig en blijft bij elkaar.",
    'duringCooking': "Stolt snel en hard.",
    'finishedBait': "Hard, duurzaam aas.",
    'watchOut': "• Te veel geeft rubberachtig aas\n• Stel in kleine stapjes bij",
    'comparedWith[0].text': "Eiwitpoeder (albumine) is hetzelfde eiwit; het poeder lost makkelijker op.",
}

TECHNICAL['egg_yolk_powder'] = {
    'identity.shortDefinition': "Gesproeidroogde eidooier; ongeveer 33 procent eiwit en 58 procent vet, van nature emulgerend.",
    'primaryFunctions[0]': "Emulgeert oliën in het deeg.",
    'primaryFunctions[1]': "Kleurt het aas geel en verrijkt het met vet.",
    'primaryFunctions[2]': "Wordt maar zwak stevig.",
    'mechanisms[0].summary': "Fosfolipiden uit de dooier (lecithine) en lipoproteïnen houden oliedruppels verdeeld in het water van het deeg.",
    'mechanisms[1].summary': "Dooiereiwitten stollen bij verhitting, maar het hoge vetaandeel houdt de gel zacht.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in olierijk en romig aas.",
    'doughEffects.summary': "Maakt het deeg rijk, soepel en iets vettig.",
    'cookingEffects.summary': "Wordt bij het koken zacht stevig.",
    'finishedBaitEffects.summary': "Zacht, rijk geel aas.",
    'limitations[0]': "Zwakke stolling: combineer het met een bindmiddel.",
    'limitations[1]': "Vetrijk: het wordt oud, afgesloten en koel bewaren.",
    'comparisons[0].summary': "{{ingredient:whole_egg_powder}} bindt veel beter; dooierpoeder wordt gebruikt om te emulgeren en voor rijkdom.",
}

PLAIN['egg_yolk_powder'] = {
    'whatIsIt': "Gedroogde eidooier: ongeveer 58 procent vet.",
    'whyUseIt': "• Mengt oliën door het deeg\n• Gele kleur en rijkdom\n• Wordt maar licht stevig",
    'inTheDough': "Maakt het deeg rijk, soepel en een beetje vettig.",
    'duringCooking': "Wordt zacht stevig.",
    'finishedBait': "Zacht, rijk geel aas.",
    'watchOut': "• Combineer het met een bindmiddel\n• Wordt oud: afgesloten bewaren",
    'comparedWith[0].text': "Heel-eipoeder bindt veel beter.",
}

TECHNICAL['eggfood_birdfood_coarse'] = {
    'identity.shortDefinition': "Grof, kruimelig eivoer voor kooivogels: honing, ei en beschuit. Zoals geleverd ongeveer 16 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:eggfood_birdfood_fine}} is fijner en rolt gladder.",
}

PLAIN['eggfood_birdfood_coarse'] = {
    'whatIsIt': "Grof kruimelig eivoer voor kooivogels. Ongeveer 16 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "De fijne kwaliteit rolt gladder.",
}

TECHNICAL['eggfood_birdfood_fine'] = {
    'identity.shortDefinition': "Fijn vochtig eivoer voor kooivogels: honing, ei en beschuit. Zoals geleverd ongeveer 17 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:eggfood_birdfood_coarse}} is de kruimelige, grovere kwaliteit en geeft een opener aas.",
}

PLAIN['eggfood_birdfood_fine'] = {
    'whatIsIt': "Fijn vochtig eivoer voor kooivogels. Ongeveer 17 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "De grove kwaliteit is opener.",
}

TECHNICAL['electrolyte_mineral_blend'] = {
    'identity.shortDefinition': "Elektrolyten-mineralenmengsel: oplosbare chloriden van natrium, kalium en magnesium.",
    'primaryFunctions[0]': "Voegt oplosbare mineralen en een zoute afgifte toe.",
    'primaryFunctions[1]': "Rondt de voedingswaarde van mixen voor langdurig voeren af.",
    'mechanisms[0].summary': "De zouten lossen op, komen snel vrij en verlagen de wateractiviteit iets.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Mineralen veranderen niet bij het koken.",
    'finishedBaitEffects.summary': "Geen merkbare verandering in textuur of smaak in deze doseringen.",
    'limitations[0]': "Telt mee in het totale zoutgehalte van het aas.",
    'limitations[1]': "Brengt geen eigen aantrekking mee.",
    'comparisons[0].summary': "Zeezout is vooral natriumchloride; {{ingredient:electrolyte_mineral_blend}} voegt meer kalium en magnesium toe.",
}

PLAIN['electrolyte_mineral_blend'] = {
    'whatIsIt': "Oplosbare minerale zouten.",
    'whyUseIt': "• Voegt oplosbare mineralen en een zoute afgifte toe.\n• Rondt de voeding af in aas voor langdurig voeren\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Geen verandering in smaak of textuur.",
    'watchOut': "• Het voegt zout toe\n• Geen eigen aantrekking",
    'comparedWith[0].text': "Zeezout is vooral gewoon zout.",
}

TECHNICAL['enzyme_protein_ppd'] = {
    'identity.shortDefinition': "Merkpoeder van enzymatisch voorverteerd marien eiwit (PPD) voor een snelle afgifte van aminozuren. Zoals geleverd ongeveer 75 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Enzymatische voorvertering laat veel van het eiwit als oplosbare peptiden en vrije aminozuren achter; het productblad van de producent zegt hoe ver.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg merkbaar zachter en plakkeriger dan dezelfde hoeveelheid vismeel; het bindt zwak.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:predigested_marine_meal}} is een vergelijkbaar voorverteerd merkviseiwit met iets meer eiwit; beide worden op dezelfde manier gebruikt.",
}

PLAIN['enzyme_protein_ppd'] = {
    'whatIsIt': "Een merkpoeder van enzymatisch voorverteerd marien eiwit (PPD). Ongeveer 75 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg zachter en plakkeriger dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "CPSP 90 is een vergelijkbaar product.",
}

TECHNICAL['enzyme_treated_fishmeal'] = {
    'identity.shortDefinition': "Met proteasen behandeld vismeel om het eiwit te ontsluiten; sneller in afgifte en vertering. Zoals geleverd ongeveer 70 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Behandeling met proteasen breekt een deel van het eiwit af tot peptiden; de oplosbaarheid blijft matig, zodat het meeste meel zich nog als vismeel gedraagt.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg iets zachter dan dezelfde hoeveelheid vismeel; het bindt slechts matig.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:hydrolysed_fishmeal}} is verder afgebroken en beter oplosbaar; enzymbehandeld meel blijft dichter bij gewoon vismeel.",
}

PLAIN['enzyme_treated_fishmeal'] = {
    'whatIsIt': "Met enzymen behandeld vismeel om het eiwit te ontsluiten. Ongeveer 70 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg iets zachter dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Gehydrolyseerd vismeel is beter oplosbaar.",
}

TECHNICAL['enzyme_treated_liver'] = {
    'identity.shortDefinition': "Enzymbehandelde lever: met proteasen behandeld leverpoeder; ongeveer 65 procent eiwit en 10 procent vet, beter oplosbaar dan gewone lever.",
    'primaryFunctions[0]': "Voegt hartige leveraantrekking toe met een snellere afgifte dan gewone lever.",
    'primaryFunctions[1]': "Verhoogt het eiwit.",
    'mechanisms[0].summary': "Gedeeltelijke behandeling met proteasen maakt peptiden en aminozuren vrij, zodat er meer van oplost dan van gewone lever, terwijl een deel nog stolt.",
    'practicalUses.summary': "2 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Lost deels op; het deeg wordt iets kleverig.",
    'cookingEffects.summary': "Een deel stolt; een deel spoelt uit.",
    'finishedBaitEffects.summary': "Hartig aas dat sneller afgeeft dan met gewone lever.",
    'limitations[0]': "Het vet oxideert: koel en afgesloten bewaren.",
    'limitations[1]': "De sterkte van de behandeling verschilt per product.",
    'comparisons[0].summary': "Gewoon leverpoeder geeft langzaam af; {{ingredient:enzyme_treated_liver}} zit tussen dat en een volledig hydrolysaat in.",
}

PLAIN['enzyme_treated_liver'] = {
    'whatIsIt': "Leverpoeder, deels afgebroken door enzymen.",
    'whyUseIt': "• Hartige leveraantrekking\n• Geeft sneller af dan gewone lever\n• Gebruik 2–10 % van de droge mix",
    'inTheDough': "Een beetje kleverig.",
    'duringCooking': "Stolt deels, spoelt deels uit.",
    'finishedBait': "Hartig aas met een snellere afgifte.",
    'watchOut': "• Koel en afgesloten bewaren\n• Producten verschillen",
    'comparedWith[0].text': "Gewoon leverpoeder geeft langzamer af.",
}

TECHNICAL['ethanol_feed_grade'] = {
    'identity.shortDefinition': "Ethanol van levensmiddelen- of voederkwaliteit, een vluchtig oplosmiddel (ongeveer 0,79 g/ml) om flavourconcentraten op te lossen en te dragen.",
    'primaryFunctions[0]': "Lost smaakstoffen op die zich niet met water mengen.",
    'primaryFunctions[1]': "Verdeelt een flavour gelijkmatig door de natte ingrediënten voordat de poeders erbij gaan.",
    'mechanisms[0].summary': "Ethanol lost zowel polaire als apolaire aromamoleculen op en mengt met water, zodat het in olie oplosbare smaak in het waterige deel van het deeg brengt.",
    'mechanisms[1].summary': "Het kookt bij ongeveer 78 graden Celsius, dus het meeste verlaat het aas tijdens het koken of drogen.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,2 tot 1 procent van de droge mix (2 tot 10 ml per kg), meestal als drager van een flavour en niet op zichzelf.",
    'doughEffects.summary': "Maakt de vloeistof iets dunner en verdeelt smaken; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Verdampt grotendeels bij het koken en neemt een deel van het meest vluchtige aroma mee.",
    'finishedBaitEffects.summary': "In gekookt en aan de lucht gedroogd aas blijft weinig ethanol achter.",
    'limitations[0]': "Brandbaar: uit de buurt van open vuur en kookplaten houden.",
    'limitations[1]': "Een sterke alcoholgeur bij overdosering in ongekookte pasta.",
    'comparisons[0].summary': "Propyleenglycol is een drager die in het aas blijft; {{ingredient:ethanol_feed_grade}} verdampt en laat de flavour achter.",
}

PLAIN['ethanol_feed_grade'] = {
    'whatIsIt': "Zuivere alcohol van drinkkwaliteit, gebruikt om flavours op te lossen.",
    'whyUseIt': "• Lost smaken op die niet met water mengen\n• Verdeelt de smaak gelijkmatig\n• Gebruik 2–10 ml per kg droge mix",
    'inTheDough': "Helpt de smaak gelijkmatig te mengen; het verandert de binding niet.",
    'duringCooking': "Kookt grotendeels weg en laat de smaak achter.",
    'finishedBait': "In gekookt aas blijft nauwelijks alcohol over.",
    'watchOut': "• Brandbaar\n• Te veel ruikt naar alcohol in pasta-aas",
    'comparedWith[0].text': "Propyleenglycol blijft in het aas; ethanol kookt weg.",
}

TECHNICAL['ethyl_maltol'] = {
    'identity.shortDefinition': "Ethylmaltol: een kristallijne aromastof met een sterke geur van suikerspin en karamel, gebruikt als zoete smaakversterker.",
    'primaryFunctions[0]': "Voegt een zoet aroma van karamel en snoep toe en rondt het af.",
    'primaryFunctions[1]': "Versterkt fruit- en roomflavours in zeer lage doseringen.",
    'mechanisms[0].summary': "Het is een krachtige aromastof die mensen als zoet waarnemen; het versterkt zoete smaken zonder suiker toe te voegen.",
    'practicalUses.summary': "0,02 tot 0,2 procent van de droge mix, opgelost in de vloeistoffen.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Vrij hittebestendig; een deel van het aroma gaat met de stoom verloren.",
    'finishedBaitEffects.summary': "Een zoet, snoepachtig aroma.",
    'limitations[0]': "Overdoseren geeft een mierzoete toon van aangebrande suiker.",
    'limitations[1]': "Lost in koud water maar matig op; los het op in warme vloeistof dan wel in de flavour.",
    'comparisons[0].summary': "Sucralose voegt zoete smaak toe; {{ingredient:ethyl_maltol}} voegt zoete geur toe.",
}

PLAIN['ethyl_maltol'] = {
    'whatIsIt': "Een zoete smaakversterker die naar suikerspin ruikt.",
    'whyUseIt': "• Voegt een zoete karamelgeur toe\n• Versterkt fruit- en roomflavours\n• Gebruik 0,02–0,2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg.",
    'finishedBait': "Een zoete, snoepachtige geur.",
    'watchOut': "• Te veel ruikt aangebrand en mierzoet\n• Los het op in warme vloeistof",
    'comparedWith[0].text': "Sucralose maakt de smaak zoet; ethylmaltol maakt de geur zoet.",
}

TECHNICAL['extruded_full_fat_soy_meal'] = {
    'identity.shortDefinition': "Geëxtrudeerd volvet sojaschroot; onder druk gekookt, verteerbaar en vetrijk. Zoals geleverd ongeveer 36 procent eiwit en 19 procent vet.",
    'primaryFunctions[0]': "Levert plantaardig eiwit (36 procent) met de beste aminozuurbalans van de gangbare peulvruchten.",
    'primaryFunctions[1]': "Brengt sojaolie voor energie en een volle, zoet-nootachtige smaak.",
    'primaryFunctions[2]': "Bindt matig en neemt goed water op.",
    'mechanisms[0].summary': "Soja-eiwit is rijk aan lysine maar arm aan methionine; de olie blijft in het meel.",
    'mechanisms[1].summary': "Rauwe soja bevat trypsineremmers en een groene, boonachtige smaak; hittebehandeling door extrusie maakt de meeste remmers onwerkzaam en maakt de smaak zoeter.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vismeel-, vogelvoer- en notenbases als goedkoper eiwit.",
    'doughEffects.summary': "Neemt flink wat vloeistof op en geeft een glad deeg dat rijk en iets olieachtig aanvoelt.",
    'cookingEffects.summary': "Wordt bij het koken stevig met het ei.",
    'finishedBaitEffects.summary': "Matig stevig aas met een zoete, nootachtig-bonige afgifte en een beetje olie.",
    'limitations[0]': "Arm aan methionine: combineer het met dierlijk eiwit.",
    'limitations[1]': "De olie wordt na verloop van tijd oud: koel bewaren.",
    'limitations[2]': "Grote aandelen geven dicht, zwaar aas.",
    'comparisons[0].summary': "{{ingredient:soya_flour_full_fat}} is een fijner meel met dezelfde samenstelling; het geëxtrudeerde schroot is grover en grondiger gekookt.",
}

PLAIN['extruded_full_fat_soy_meal'] = {
    'whatIsIt': "Geëxtrudeerd volvet sojaschroot: gekookt en verteerbaar. Ongeveer 36 procent eiwit en 19 procent vet.",
    'whyUseIt': "• Voordelig plantaardig eiwit\n• Sojaolie en een volle, nootachtige smaak\n• Bindt matig",
    'inTheDough': "Neemt flink wat vloeistof op; het deeg is glad en een beetje olieachtig.",
    'duringCooking': "Wordt stevig met het ei.",
    'finishedBait': "Matig stevig aas met een zoete, nootachtige afgifte.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Koel bewaren: de olie wordt oud\n• Grote aandelen geven dicht aas",
    'comparedWith[0].text': "Volvet sojameel is fijner.",
}

TECHNICAL['fenugreek'] = {
    'identity.shortDefinition': "Heel fenegriekzaad met een aroma van ahornsiroop en kerrie. Zoals geleverd ongeveer 23 procent eiwit en 10 procent vezels.",
    'primaryFunctions[0]': "Voegt een sterk aroma van ahornsiroop en kerrie toe dat goed afgeeft.",
    'primaryFunctions[1]': "Geeft vogelvoer- en kruidenaas een pittig, hartig karakter.",
    'mechanisms[0].summary': "Het aroma komt vooral van sotolon, dat al in piepkleine concentraties naar ahorn en kerrie ruikt en in water oplost.",
    'mechanisms[1].summary': "De zaadhuid bevat galactomannangom, die in water zwelt.",
    'practicalUses.summary': "Gebruikt op 1 tot 10 procent van de droge mix; week of kook heel zaad eerst.",
    'doughEffects.summary': "Heel zaad blijft als deeltjes; het zwelt en wordt zacht als het geweekt wordt.",
    'cookingEffects.summary': "Het aroma wordt bij het koken sterker.",
    'finishedBaitEffects.summary': "Aas met een sterke, kruidig-zoete afgifte.",
    'limitations[0]': "Sterk aroma: overdoseren overheerst al het andere.",
    'limitations[1]': "Licht bitter bij hoge doseringen.",
    'comparisons[0].summary': "{{ingredient:fenugreek_powder}} geeft zijn aroma sneller af en mengt gelijkmatig; heel zaad geeft langzamer af en voegt deeltjes toe.",
}

PLAIN['fenugreek'] = {
    'whatIsIt': "Heel fenegriekzaad met een aroma van ahornsiroop en kerrie.",
    'whyUseIt': "• Sterke geur van ahornsiroop en kerrie die goed afgeeft\n• Pittig, hartig karakter",
    'inTheDough': "Week het hele zaad eerst; het wordt zacht en zwelt.",
    'duringCooking': "De geur wordt bij het koken sterker.",
    'finishedBait': "Aas met een sterke kruidig-zoete afgifte.",
    'watchOut': "• Een beetje is al veel\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Het poeder geeft sneller af en mengt gelijkmatig.",
}

TECHNICAL['fenugreek_powder'] = {
    'identity.shortDefinition': "Gemalen fenegriekzaad; sterk aroma van ahornsiroop en kerrie. Zoals geleverd ongeveer 23 procent eiwit en 10 procent vezels.",
    'primaryFunctions[0]': "Voegt een sterk aroma van ahornsiroop en kerrie toe dat goed afgeeft.",
    'primaryFunctions[1]': "Geeft vogelvoer- en kruidenaas een pittig, hartig karakter.",
    'mechanisms[0].summary': "Het aroma komt vooral van sotolon, dat al in piepkleine concentraties naar ahorn en kerrie ruikt en in water oplost.",
    'mechanisms[1].summary': "De zaadhuid bevat galactomannangom, die in water zwelt.",
    'practicalUses.summary': "Gebruikt op 1 tot 5 procent van de droge mix; een beetje is al veel.",
    'doughEffects.summary': "Neemt wat vloeistof op en verdikt iets; weinig effect in lage doseringen.",
    'cookingEffects.summary': "Het aroma wordt bij het koken sterker.",
    'finishedBaitEffects.summary': "Aas met een sterke, kruidig-zoete afgifte.",
    'limitations[0]': "Sterk aroma: overdoseren overheerst al het andere.",
    'limitations[1]': "Licht bitter bij hoge doseringen.",
    'comparisons[0].summary': "Heel {{ingredient:fenugreek}} geeft langzamer af en voegt deeltjes toe.",
}

PLAIN['fenugreek_powder'] = {
    'whatIsIt': "Gemalen fenegriekzaad met een sterk aroma van ahornsiroop en kerrie.",
    'whyUseIt': "• Sterke geur van ahornsiroop en kerrie die goed afgeeft\n• Pittig, hartig karakter",
    'inTheDough': "Weinig effect op het deeg in kleine doseringen.",
    'duringCooking': "De geur wordt bij het koken sterker.",
    'finishedBait': "Aas met een sterke kruidig-zoete afgifte.",
    'watchOut': "• Een beetje is al veel\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Heel zaad geeft langzamer af.",
}

TECHNICAL['fermented_fish_extract'] = {
    'identity.shortDefinition': "Vloeibaar gefermenteerd visextract; penetrant, hartig en zeer goed oplosbaar. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare hartige vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Fermentatie breekt het viseiwit af tot vrije aminozuren en vormt sterk ruikende aminen en zuren, allemaal opgelost.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:fish_sauce_powder}} is de gedroogde, gezouten tegenhanger voor de droge mix.",
}

PLAIN['fermented_fish_extract'] = {
    'whatIsIt': "Een penetrant vloeibaar gefermenteerd visextract.",
    'whyUseIt': "• Snelle hartige vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vissauspoeder is de droge tegenhanger.",
}

TECHNICAL['fermented_fish_powder'] = {
    'identity.shortDefinition': "Gedroogde gefermenteerde vis met deels voorverteerd eiwit en een zeer sterk aroma. Zoals geleverd ongeveer 60 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Fermentatie breekt een deel van het eiwit af tot vrije aminozuren en geeft sterk ruikende aminen en zuren.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg iets zachter dan dezelfde hoeveelheid vismeel; het bindt zwak.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:fermented_fishmeal}} is een milder gefermenteerd meel; het poeder ruikt sterker en is beter oplosbaar.",
}

PLAIN['fermented_fish_powder'] = {
    'whatIsIt': "Gedroogde gefermenteerde vis met een zeer sterk aroma. Ongeveer 60 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg iets zachter dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Gefermenteerd vismeel is milder.",
}

TECHNICAL['fermented_fishmeal'] = {
    'identity.shortDefinition': "Met melkzuurbacteriën gefermenteerd vismeel; pittig-zuur, met deels voorverteerd eiwit. Zoals geleverd ongeveer 65 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Melkzuurbacteriën verlagen de pH en hun enzymen breken het eiwit deels af, wat vrije aminozuren en een pittig-zure toon geeft.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg iets zachter dan dezelfde hoeveelheid vismeel; het bindt slechts matig.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "Gewoon {{ingredient:fishmeal}} is neutraal van smaak en geeft langzaam af; het gefermenteerde meel is pittig-zuur en geeft sneller af.",
}

PLAIN['fermented_fishmeal'] = {
    'whatIsIt': "Met melkzuurbacteriën gefermenteerd vismeel. Ongeveer 65 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg iets zachter dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Gewoon vismeel is milder en trager; dit is pittig-zuur en sneller.",
}

TECHNICAL['fermented_grain_liquid'] = {
    'identity.shortDefinition': "Vloeistof van gefermenteerde granen; zuur, gistig en oplosbaar.",
    'primaryFunctions[0]': "Voegt een zure, gistige, gefermenteerde smaak toe.",
    'primaryFunctions[1]': "Komt snel uit het aas vrij.",
    'mechanisms[0].summary': "Gisten en melkzuurbacteriën fermenteren de graansuikers tot zuren, alcoholen en aromastoffen en maken wat aminozuren vrij.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een zure, gistige, gefermenteerde afgifte.",
    'limitations[0]': "Vaak zout: te veel maakt het aas scherp.",
    'limitations[1]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:csl}} is een maïsweekwater dat rijker is aan eiwit; de graanvloeistof is lichter en gistiger.",
}

PLAIN['fermented_grain_liquid'] = {
    'whatIsIt': "Vloeistof van gefermenteerde granen; zuur en gistig.",
    'whyUseIt': "• Zure, gistige gefermenteerde smaak\n• Geeft snel af",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Aas met een zure, gistige, gefermenteerde afgifte.",
    'watchOut': "• Vaak zout: gebruik weinig\n• Producten verschillen",
    'comparedWith[0].text': "CSL is rijker aan eiwit.",
}

TECHNICAL['fermented_shrimp_paste'] = {
    'identity.shortDefinition': "Gefermenteerde, gezouten gemalen garnalen in pastavorm; zeer penetrant. Zoals geleverd ongeveer 25 procent eiwit; gezouten.",
    'primaryFunctions[0]': "Voegt in een heel klein aandeel een penetrante, hartige, gefermenteerde garnalentoon toe.",
    'primaryFunctions[1]': "Versterkt schaaldier- en kruidige smaakprofielen.",
    'mechanisms[0].summary': "Gezouten garnalen fermenteren wekenlang; hun eigen enzymen en microben breken het eiwit af tot vrije aminozuren, vooral glutamaat, en vormen sterk ruikende aminen.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 0,5 tot 3 procent van de droge mix; verkruimel en verdeel het in de eieren of vloeistoffen voor het mengen, anders blijven er klontjes.",
    'doughEffects.summary': "Verdeelt zich in de vloeistof en verandert het deeg in zulke kleine hoeveelheden nauwelijks.",
    'cookingEffects.summary': "De geur wordt bij het koken iets zachter maar blijft sterk.",
    'finishedBaitEffects.summary': "Aas met een penetrante hartige afgifte.",
    'limitations[0]': "Zeer zout en penetrant: overdoseren maakt het aas scherp.",
    'limitations[1]': "Klontjes geven plekken met een te sterke smaak, tenzij het eerst wordt verdeeld.",
    'comparisons[0].summary': "{{ingredient:belachan_shrimp_paste}} is de gedroogde blokvorm met meer eiwit en een sterkere geur.",
}

PLAIN['fermented_shrimp_paste'] = {
    'whatIsIt': "Gefermenteerde gemalen garnalen in pastavorm.",
    'whyUseIt': "• Penetrante hartige garnalentoon\n• Versterkt schaaldier- en kruidig aas",
    'inTheDough': "Meng het eerst door de eieren; in kleine hoeveelheden verandert het deeg niet.",
    'duringCooking': "De geur wordt iets zachter maar blijft sterk.",
    'finishedBait': "Een penetrante hartige afgifte.",
    'watchOut': "• Zeer zout en sterk: gebruik weinig\n• Breek klontjes op voor het mengen",
    'comparedWith[0].text': "Belachan is de drogere, sterkere blokvorm.",
}

TECHNICAL['fermented_soy_extract'] = {
    'identity.shortDefinition': "Vloeibaar extract van gefermenteerde sojabonen; een diepe hartige umamitoon.",
    'primaryFunctions[0]': "Voegt een hartige, gefermenteerde umamismaak toe.",
    'primaryFunctions[1]': "Komt snel uit het aas vrij.",
    'mechanisms[0].summary': "Schimmels en bacteriën breken soja-eiwit af tot vrije aminozuren, vooral glutamaat, die de umamismaak geven.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een hartige, gefermenteerde umami-afgifte.",
    'limitations[0]': "Vaak zout: te veel maakt het aas scherp.",
    'limitations[1]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:koji_fermented_grain_extract}} voegt gefermenteerde rijst toe voor een zoetere toon.",
}

PLAIN['fermented_soy_extract'] = {
    'whatIsIt': "Een vloeibaar extract van gefermenteerde sojabonen; diepe umami.",
    'whyUseIt': "• Hartige, gefermenteerde umamismaak\n• Geeft snel af",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Aas met een hartige, gefermenteerde umami-afgifte.",
    'watchOut': "• Vaak zout: gebruik weinig\n• Producten verschillen",
    'comparedWith[0].text': "Het koji-extract is zoeter.",
}

TECHNICAL['fermented_soybean_powder'] = {
    'identity.shortDefinition': "Met bacteriën gefermenteerd sojaschroot; deels voorverteerd en pittig-zuur. Zoals geleverd ongeveer 48 procent eiwit.",
    'primaryFunctions[0]': "Levert plantaardig eiwit dat makkelijker verteerbaar is dan gewoon sojaschroot.",
    'primaryFunctions[1]': "Voegt een pittig-zure, hartige gefermenteerde toon toe die sneller afgeeft.",
    'mechanisms[0].summary': "Bacteriële fermentatie breekt een deel van het eiwit af tot peptiden en vrije aminozuren en breekt een groot deel van de trypsineremmers en onverteerbare suikers van rauwe soja af.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in hartige en vismeelbases.",
    'doughEffects.summary': "Neemt vloeistof op en geeft een iets zachter deeg dan gewoon sojameel.",
    'cookingEffects.summary': "Wordt met het ei stevig; de pittig-zure toon wordt bij het koken zachter.",
    'finishedBaitEffects.summary': "Matig stevig aas met een hartige, pittig-zure afgifte.",
    'limitations[0]': "Arm aan methionine, zoals alle soja.",
    'limitations[1]': "De gefermenteerde geur valt in zoet aas niet bij iedereen in de smaak.",
    'comparisons[0].summary': "{{ingredient:soya_flour}} is gewone geroosterde soja; het gefermenteerde schroot is beter verteerbaar, beter oplosbaar en hartiger.",
}

PLAIN['fermented_soybean_powder'] = {
    'whatIsIt': "Gefermenteerd sojaschroot: pittig-zuur en makkelijker verteerbaar. Ongeveer 48 procent eiwit.",
    'whyUseIt': "• Makkelijker verteerbaar dan gewone soja\n• Hartige, pittig-zure afgifte",
    'inTheDough': "Geeft een iets zachter deeg dan sojameel.",
    'duringCooking': "Wordt met het ei stevig; het zure randje wordt zachter.",
    'finishedBait': "Stevig aas met een hartige, pittig-zure afgifte.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Past beter bij hartig dan bij zoet aas",
    'comparedWith[0].text': "Sojameel is gewoon; dit is beter verteerbaar en hartiger.",
}

TECHNICAL['fine_bread_meal'] = {
    'identity.shortDefinition': "Fijn geroosterd paneermeel; een snel afbrekende drager voor mixen in lokvoerstijl. Zoals geleverd ongeveer 11 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Maakt de mix lichter en helpt het aas snel af te breken.",
    'primaryFunctions[1]': "Dient als goedkope, lichte drager.",
    'primaryFunctions[2]': "Zuigt vloeibare lokstoffen op.",
    'mechanisms[0].summary': "Het zetmeel is bij het bakken verstijfseld, dus de kruimel neemt meteen water op en zwelt zonder te hoeven koken; de gebakken structuur is open en valt makkelijk uiteen.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in snel afbrekend aas, pasta's en mixen in lokvoerstijl.",
    'doughEffects.summary': "Neemt snel vloeistof op en maakt het deeg zacht en licht; het bindt zwak.",
    'cookingEffects.summary': "Draagt bij het koken weinig bij aan de stevigheid; het aas blijft zacht tot middelhard.",
    'finishedBaitEffects.summary': "Licht aas dat water opzuigt en snel afbreekt.",
    'limitations[0]': "Breekt snel af: niet voor lange sessies of bij veel witvis.",
    'limitations[1]': "Zwakke binding; grote aandelen laten het aas brokkelen.",
    'comparisons[0].summary': "{{ingredient:coarse_bread_crumb}} maakt de structuur opener en bindt minder.",
}

PLAIN['fine_bread_meal'] = {
    'whatIsIt': "Fijn geroosterd paneermeel.",
    'whyUseIt': "• Helpt aas snel af te breken\n• Goedkope, lichte drager\n• Zuigt vloeistoffen op",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en licht.",
    'duringCooking': "Wordt bij het koken weinig steviger.",
    'finishedBait': "Licht aas dat snel afbreekt.",
    'watchOut': "• Breekt snel af\n• Te veel laat het aas brokkelen",
    'comparedWith[0].text': "Grof paneermeel is opener.",
}

TECHNICAL['fine_calcium_carbonate'] = {
    'identity.shortDefinition': "Fijn calciumcarbonaat: gemicroniseerd calciumcarbonaat; een zware witte minerale vulstof.",
    'primaryFunctions[0]': "Laat haakaas zinken en op de bodem blijven.",
    'primaryFunctions[1]': "Brengt de drijfkracht van pop-upingrediënten in balans.",
    'mechanisms[0].summary': "Gemicroniseerd calciumcarbonaat is zwaar en onoplosbaar bij de pH van aas; in zuur aas neutraliseert het zuur.",
    'practicalUses.summary': "1 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Voegt gewicht toe en maakt het deeg iets droger; het bindt niet.",
    'cookingEffects.summary': "Koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Zwaarder haakaas dat sneller zinkt en stevig op de bodem ligt.",
    'limitations[0]': "Het neutraliseert zuren, wat zure conserveermiddelen verzwakt.",
    'limitations[1]': "Geen voedingswaarde; houd het bij haakaas en kleine doseringen.",
    'comparisons[0].summary': "Schelpenpoeder is grover; {{ingredient:fine_calcium_carbonate}} is glad en maakt de pasta witter.",
}

PLAIN['fine_calcium_carbonate'] = {
    'whatIsIt': "Een fijn, wit mineraal poeder.",
    'whyUseIt': "• Laat haakaas zinken\n• Brengt pop-upaas in balans\n• Gebruik 1–10 % van de droge mix",
    'inTheDough': "Maakt het deeg zwaarder en wat droger.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Zwaarder aas dat zinkt en blijft liggen.",
    'watchOut': "• Heft zure conserveermiddelen op\n• Geen voedingswaarde",
    'comparedWith[0].text': "Schelpenpoeder is korrelig.",
}

TECHNICAL['fish_amino_compound'] = {
    'identity.shortDefinition': "Vrije aminozuren van visherkomst in vloeibare vorm.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een vissmaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} bevat naast aminozuren ook peptiden en wordt hoger gedoseerd; de compound is meer geconcentreerd in vrije aminozuren.",
}

PLAIN['fish_amino_compound'] = {
    'whatIsIt': "Vrije aminozuren van visherkomst in vloeibare vorm.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een visprofiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "Vishydrolysaat bevat ook peptiden.",
}

TECHNICAL['fish_hydrolysate'] = {
    'identity.shortDefinition': "Met zuur gestabiliseerd vloeibaar hydrolysaat van hele vis, een klassiek toevoegsel voor soaks en pasta. Zoals geleverd ongeveer 12 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate_powder}} is de gedroogde vorm, gedoseerd met de droge mix en per gram veel sterker.",
}

PLAIN['fish_hydrolysate'] = {
    'whatIsIt': "Een klassiek vloeibaar hydrolysaat van hele vis, met zuur houdbaar gemaakt.",
    'whyUseIt': "• Snelle vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Het poeder gaat in de droge mix en is per gram sterker.",
}

TECHNICAL['fish_hydrolysate_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd enzymatisch hydrolysaat van viseiwit; zeer goed oplosbare peptiden. Zoals geleverd ongeveer 80 procent eiwit en 4 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke vissmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} is de vloeibare vorm en telt als deel van de natte ingrediënten; het poeder is geconcentreerder en wordt met de droge mix gedoseerd.",
}

PLAIN['fish_hydrolysate_powder'] = {
    'whatIsIt': "Gesproeidroogd viseiwit, afgebroken door enzymen. Ongeveer 80 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke vissmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Het vloeibare hydrolysaat gaat bij de natte ingrediënten; het poeder is per gram sterker.",
}

TECHNICAL['fish_oil'] = {
    'identity.shortDefinition': "Visolie: geraffineerde olie van ansjovis en sardine, rijk aan de omega-3-vetzuren EPA en DHA.",
    'primaryFunctions[0]': "Voegt een algemeen visaroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 50 ml per kg droge mix, door de eieren geklopt, als energie- en draagolie van marien aas; blijf aan de lage kant in koud water, wanneer vissen minder eten en een olierijk aas langzamer afgeeft.",
    'doughEffects.summary': "Bij ongeveer een procent van de mix omhult het de deeltjes, maakt het het deeg gladder en iets glibberig en is er wat minder ei nodig; veel meer en de pasta smeert en scheurt bij het rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Raffineren verwijdert een deel van de geur.",
    'comparisons[0].summary': "Zalmolie ruikt zoeter; {{ingredient:fish_oil}} is de algemene, voordelige mariene olie.",
}

PLAIN['fish_oil'] = {
    'whatIsIt': "Geraffineerde olie van kleine vissen zoals ansjovis en sardine.",
    'whyUseIt': "• Voegt een algemeen visaroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Glad en wat glibberig; veel meer en het deeg smeert.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Geraffineerd: mildere geur",
    'comparedWith[0].text': "Zalmolie ruikt zoeter.",
}

TECHNICAL['fish_protein_hydrolysate'] = {
    'identity.shortDefinition': "Vloeibaar enzymatisch viseiwithydrolysaat; oplosbare peptiden die snel vrijkomen. Zoals geleverd ongeveer 16 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix met de eieren in marien aas, geteld als nat ingrediënt, of puur gebruikt als soak die een haakaas een snelle vissige afgifte geeft.",
    'doughEffects.summary': "Een dunne, zoute vloeistof die met de eieren meegaat; in de gebruikelijke dosis maakt het het deeg merkbaar losser, dus houd wat ei achter, en de peptiden laten de pasta iets kleverig.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} wordt van hele vis gemaakt en heeft iets minder eiwit; de twee worden op dezelfde manier gebruikt.",
}

PLAIN['fish_protein_hydrolysate'] = {
    'whatIsIt': "Een vloeibaar viseiwit, afgebroken door enzymen.",
    'whyUseIt': "• Snelle vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Dun en zout: voeg het aan de eieren toe en houd wat ei achter.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vishydrolysaat is de variant van hele vis, iets zwakker.",
}

TECHNICAL['fish_sauce_powder'] = {
    'identity.shortDefinition': "Gedroogde gefermenteerde vissaus; intens hartig en sterk gekruid. Zoals geleverd ongeveer 25 procent eiwit.",
    'primaryFunctions[0]': "Voegt een directe hartige vissmaak toe die uit het aas oplost.",
    'primaryFunctions[1]': "Versterkt in een klein aandeel schaaldier- en visbases.",
    'mechanisms[0].summary': "Koken haalt de kleine oplosbare stoffen uit het vlees (vrije aminozuren, nucleotiden, betaïne en zouten) zonder veel intact eiwit, zodat bijna alles oplost.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 0,5 tot 2 procent van de droge mix, of opgelost in de vloeistoffen voor soaks en pasta.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter en plakkeriger; bindt nauwelijks.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke smaakafgifte die afneemt naarmate het extract uitspoelt.",
    'limitations[0]': "Trekt vocht aan: afgesloten en droog bewaren.",
    'limitations[1]': "Zeer zout en sterk gekruid; te veel maakt het aas scherp.",
    'comparisons[0].summary': "{{ingredient:fermented_fish_extract}} is de vloeibare tegenhanger en telt als deel van de natte ingrediënten.",
}

PLAIN['fish_sauce_powder'] = {
    'whatIsIt': "Gedroogde gefermenteerde vissaus: intens hartig en zout.",
    'whyUseIt': "• Directe hartige vissmaak\n• Versterkt schaaldier- en visaas",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle, sterke smaakafgifte die afneemt.",
    'watchOut': "• Afgesloten en droog bewaren\n• Zeer zout: gebruik weinig",
    'comparedWith[0].text': "Het vloeibare visextract is de natte tegenhanger.",
}

TECHNICAL['fish_solubles_liquid'] = {
    'identity.shortDefinition': "Ingedikte vissolubles met ongeveer 50 procent droge stof; dik, penetrant en zeer goed oplosbaar. Zoals geleverd ongeveer 30 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "De waterfase die bij het maken van vismeel uit gekookte vis wordt geperst, ingedikt; ze bevat peptiden, vrije aminozuren, aminen en nucleotiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:fish_solubles_powder}} is hetzelfde materiaal gedroogd, gedoseerd met de droge mix.",
}

PLAIN['fish_solubles_liquid'] = {
    'whatIsIt': "Ingedikte vissolubles: dik, penetrant en zeer goed oplosbaar.",
    'whyUseIt': "• Snelle vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vissolubles-poeder is hetzelfde, maar gedroogd.",
}

TECHNICAL['fish_solubles_powder'] = {
    'identity.shortDefinition': "Gedroogde ingedikte vissolubles: oplosbare peptiden, aminen en vrije aminozuren. Zoals geleverd ongeveer 65 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke vissmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "De solubles zijn de waterfase die bij het maken van vismeel uit de gekookte vis wordt geperst, ingedikt en gedroogd: peptiden, vrije aminozuren, aminen en nucleotiden die meteen oplossen en het aas snel verlaten.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:fish_solubles_liquid}} is hetzelfde materiaal voor het drogen en telt als deel van de natte ingrediënten.",
}

PLAIN['fish_solubles_powder'] = {
    'whatIsIt': "Gedroogde ingedikte vissolubles. Ongeveer 65 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke vissmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Vloeibare vissolubles zijn hetzelfde, maar ongedroogd.",
}

TECHNICAL['fish_stim'] = {
    'identity.shortDefinition': "Fish Stim: een smaakprikkel in poedervorm van visherkomst.",
    'primaryFunctions[0]': "Voegt een vissig, hartig smaaksignaal toe.",
    'primaryFunctions[1]': "Voegt snel vrijkomende oplosbare smaak toe.",
    'mechanisms[0].summary': "De oplosbare smaakstoffen lossen op en komen snel uit het aas vrij; peptiden en aminozuren van visherkomst dragen een marien signaal.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Lost op in de vloeistoffen; geen effect op de binding.",
    'cookingEffects.summary': "Grotendeels stabiel bij het koken; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Een snelle smaakafgifte in de eerste uren.",
    'limitations[0]': "Het recept wordt door de fabrikant bepaald; werking en sterkte zijn niet aan het etiket te controleren.",
    'limitations[1]': "Hygroscopisch; afgesloten en droog bewaren.",
    'comparisons[0].summary': "Squid Stim geeft een zoetere inktvistoon; {{ingredient:fish_stim}} een algemene vissige.",
}

PLAIN['fish_stim'] = {
    'whatIsIt': "Een poeder dat de vissmaak versterkt.",
    'whyUseIt': "• Voegt een vissig, hartig smaaksignaal toe.\n• Geeft snel smaak af\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Lost op; het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken grotendeels.",
    'finishedBait': "Snelle smaakafgifte.",
    'watchOut': "• Het recept van de fabrikant: de sterkte verschilt\n• Afgesloten bewaren",
    'comparedWith[0].text': "Squid Stim is zoeter.",
}

TECHNICAL['fishmeal'] = {
    'identity.shortDefinition': "Vismeel van gewone kwaliteit: hele vis en visresten van gemengde soorten, gekookt, geperst, gedroogd en gemalen. Zoals geleverd ongeveer 64 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (64 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 64 procent eiwit en 9 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:lt94_fishmeal}} wordt op lage temperatuur gedroogd en op verteerbaarheid verkocht; gewoon vismeel is de goedkopere alledaagse kwaliteit en verschilt meer van partij tot partij.",
}

PLAIN['fishmeal'] = {
    'whatIsIt': "Gewoon vismeel van gemengde soorten, de alledaagse mariene basis. Ongeveer 64 procent eiwit en 9 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "LT94 is een zacht gedroogde, beter verteerbare topkwaliteit; dit is het goedkopere alledaagse meel.",
}

TECHNICAL['fluoro_dye_blend'] = {
    'identity.shortDefinition': "Fluo-kleurstofmengsel: een mengsel van felle fluorescerende kleurstoffen van levensmiddelenkwaliteit.",
    'primaryFunctions[0]': "Geeft levendige, goed zichtbare kleuren.",
    'primaryFunctions[1]': "Maakt aas makkelijker te onderscheiden en te zien.",
    'mechanisms[0].summary': "Fluorescerende kleurstoffen nemen licht op en zenden het feller weer uit, zodat aas opvalt in het water.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix; doseer tot de gewenste tint is bereikt.",
    'doughEffects.summary': "Kleurt het deeg; meng het eerst met de vloeistoffen voor een gelijkmatige tint.",
    'cookingEffects.summary': "De meeste fluorescerende kleurstoffen doorstaan kort koken; lang koken maakt ze doffer.",
    'finishedBaitEffects.summary': "Gekleurd aas; geen voedingswaarde en geen smaak in deze doseringen.",
    'limitations[0]': "Tinten vervagen door lang koken en zonlicht.",
    'limitations[1]': "Alleen kleur: het voegt geen aantrekking door smaak toe.",
    'comparisons[0].summary': "Fluo-kleurstoffen voor haakaas zijn de variant in één tint; {{ingredient:fluoro_dye_blend}} is een kant-en-klaar mengsel.",
}

PLAIN['fluoro_dye_blend'] = {
    'whatIsIt': "Felle fluorescerende kleurstoffen.",
    'whyUseIt': "• Geeft levendige, goed zichtbare kleuren.\n• Maakt aas onderscheidbaar\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Kleurt het deeg; meng het eerst door de eieren voor een gelijkmatige tint.",
    'duringCooking': "Houdt bij het koken het grootste deel van zijn kleur.",
    'finishedBait': "Gekleurd aas.",
    'watchOut': "• Vervaagt door zon en lang koken\n• Alleen kleur, geen smaak",
    'comparedWith[0].text': "Fluo-kleurstoffen zijn losse tinten.",
}

TECHNICAL['fluoro_dyes'] = {
    'identity.shortDefinition': "Fluo-kleurstoffen: felle fluorescerende kleurstoffen voor goed zichtbaar haakaas.",
    'primaryFunctions[0]': "Geeft haakaas een levendige fluorescerende kleur.",
    'primaryFunctions[1]': "Laat haakaas opvallen tussen het losse voer.",
    'mechanisms[0].summary': "Fluorescerende kleurstoffen nemen licht op en zenden het met een langere golflengte weer uit, zodat ze bij daglicht fel oplichten.",
    'practicalUses.summary': "0,05 tot 1 procent van de droge mix.",
    'doughEffects.summary': "Meng het met de poeders voor een gelijkmatige verdeling; geen effect op de binding.",
    'cookingEffects.summary': "Lang koken maakt sommige kleurstoffen doffer.",
    'finishedBaitEffects.summary': "Haakaas met een levendige fluorescerende kleur.",
    'limitations[0]': "Vervaagt in zonlicht.",
    'limitations[1]': "Alleen visueel: geen voedingswaarde en geen smaak.",
    'comparisons[0].summary': "Het mengsel heeft een kant-en-klare tint; {{ingredient:fluoro_dyes}} zijn losse tinten om zelf te mengen.",
}

PLAIN['fluoro_dyes'] = {
    'whatIsIt': "Felle fluorescerende kleurstoffen.",
    'whyUseIt': "• Levendige fluorescerende kleur\n• Haakaas valt op\n• Gebruik 0,05–1 % van de droge mix",
    'inTheDough': "Meng het met de poeders.",
    'duringCooking': "Lang koken maakt de kleur doffer.",
    'finishedBait': "Haakaas met een levendige fluorescerende kleur.",
    'watchOut': "• Vervaagt in zonlicht\n• Alleen voor het oog: geen voedingswaarde",
    'comparedWith[0].text': "Het mengsel is kant-en-klaar gemengd.",
}

TECHNICAL['food_grade_microballoons'] = {
    'identity.shortDefinition': "Microballoons van levensmiddelenkwaliteit: holle microbolletjes van levensmiddelenkwaliteit (ongeveer 0,14 g/ml) voor drijvend haakaas.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met holle bolletjes van levensmiddelenkwaliteit.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Dunne wandjes sluiten gas in en verlagen de dichtheid van het aas.",
    'practicalUses.summary': "2 tot 8 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Licht en stoffig; de pasta wordt lichter.",
    'cookingEffects.summary': "Normaal koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Te veel maakt de pasta zwak.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Fenolhars-microballoons zijn donkerder en niet van levensmiddelenkwaliteit; {{ingredient:food_grade_microballoons}} zijn gemaakt voor contact met voedsel.",
}

PLAIN['food_grade_microballoons'] = {
    'whatIsIt': "Piepkleine holle balletjes van levensmiddelenkwaliteit.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit holle bolletjes van levensmiddelenkwaliteit\n• Gebruik 2–8 % van de droge mix",
    'inTheDough': "De pasta wordt lichter en wat droger; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Te veel verzwakt de pasta\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Fenolhars-balloons zijn niet van levensmiddelenkwaliteit.",
}

TECHNICAL['fosforppc_amino_syrup'] = {
    'identity.shortDefinition': "FosforPPC: een merksiroop van zoete aminozuren, verrijkt met fosfor.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een zoet aminosmaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:minamino_syrup}} is een vergelijkbare zoete merkaminosiroop zonder de nadruk op fosfor.",
}

PLAIN['fosforppc_amino_syrup'] = {
    'whatIsIt': "Een merksiroop van zoete aminozuren, verrijkt met fosfor.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een zoet aminoprofiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "Minamino is een vergelijkbare merksiroop.",
}

TECHNICAL['fructose'] = {
    'identity.shortDefinition': "Fructose (vruchtensuiker): een enkelvoudige suiker, zoeter dan sucrose en zeer goed oplosbaar.",
    'primaryFunctions[0]': "Zoet per gram sterk.",
    'primaryFunctions[1]': "Voegt oplosbare afgifte en zachtheid toe.",
    'mechanisms[0].summary': "De suiker lost op in het vocht van het deeg, bindt water en maakt het eiwit-zetmeelnetwerk soepel, waardoor het aas zachter wordt, en komt in het water gemakkelijk vrij.",
    'mechanisms[1].summary': "Het is een reducerende suiker en kleurt bij verhitting makkelijk bruin met eiwit.",
    'practicalUses.summary': "1 tot 8 procent van de droge mix; voor dezelfde zoetheid is er minder nodig dan van sucrose.",
    'doughEffects.summary': "Lost meteen op en maakt het deeg zachter; sterk hygroscopisch.",
    'cookingEffects.summary': "Spoelt deels uit in het water en kleurt de huid bruin.",
    'finishedBaitEffects.summary': "Zoet, zacht aas met een snelle afgifte.",
    'limitations[0]': "Zeer hygroscopisch: het aas kan kleverig worden.",
    'limitations[1]': "Voedt microben in vochtig aas.",
    'comparisons[0].summary': "Sucrose is minder zoet en minder hygroscopisch; {{ingredient:fructose}} geeft meer zoetheid maar trekt meer vocht aan.",
}

PLAIN['fructose'] = {
    'whatIsIt': "Vruchtensuiker, zoeter dan gewone suiker.",
    'whyUseIt': "• Sterke zoetheid\n• Oplosbare afgifte\n• Gebruik 1–8 % van de droge mix",
    'inTheDough': "Lost meteen op; het deeg wordt zachter.",
    'duringCooking': "Een deel spoelt uit; de huid kleurt bruin.",
    'finishedBait': "Zoet, zacht aas.",
    'watchOut': "• Trekt vocht aan: het aas kan kleverig worden\n• Voedt schimmel in vochtig aas",
    'comparedWith[0].text': "Gewone suiker is minder zoet en trekt minder vocht aan.",
}

TECHNICAL['gammarus_powder'] = {
    'identity.shortDefinition': "Gedroogde, gemalen gammarus (vlokreeft), een natuurlijk voedsel van karper. Zoals geleverd ongeveer 45 procent eiwit, 6 procent vet en 8 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (45 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'mechanisms[2].summary': "Vlokreeftjes zijn een natuurlijk voedsel van karper en brasem, dus hun smaak is een vertrouwd voedselsignaal.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} komt van zeegarnalen; gammarus is een zoetwatervoedsel dat de vissen in hun eigen water tegenkomen.",
}

PLAIN['gammarus_powder'] = {
    'whatIsIt': "Gedroogde, gemalen vlokreeft (gammarus), een natuurlijk karpervoedsel. Ongeveer 45 procent eiwit, met veel schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Garnalenmeel is marien; gammarus is voedsel dat de vissen in hun eigen water vinden.",
}

TECHNICAL['garlic_flavour'] = {
    'identity.shortDefinition': "Knoflook-flavour: een knoflook-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Een sterke toon voor winter- en rivieraas.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Knoflookpoeder is het echte kruid met body; {{ingredient:garlic_flavour}} is een sterkere, zuiverdere geur.",
}

PLAIN['garlic_flavour'] = {
    'whatIsIt': "Een knoflook-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• De geur blijft hangen",
    'comparedWith[0].text': "Knoflookpoeder is het echte kruid.",
}

TECHNICAL['garlic_powder'] = {
    'identity.shortDefinition': "Knoflookpoeder: gedroogde knoflook, ongeveer 17 procent eiwit; penetrant en hartig.",
    'primaryFunctions[0]': "Voegt een penetrante, hartige knoflooktoon toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Zwavelverbindingen die uit alliïne ontstaan zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een penetrante, hartige knoflooktoon die blijft.",
    'limitations[0]': "De geur blijft aan handen en spullen hangen.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Knoflook-flavour is een vloeibaar concentraat; {{ingredient:garlic_powder}} voegt ook body toe.",
}

PLAIN['garlic_powder'] = {
    'whatIsIt': "Gedroogde knoflook in poedervorm.",
    'whyUseIt': "• Voegt een penetrante, hartige knoflooktoon toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een penetrante, hartige knoflooktoon.",
    'watchOut': "• De geur blijft hangen\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Knoflook-flavour is een vloeistof.",
}

TECHNICAL['gelatin'] = {
    'identity.shortDefinition': "Gelatine: gedroogd eiwit uit collageen, ongeveer 87 procent eiwit; geleert bij afkoelen.",
    'primaryFunctions[0]': "Bindt zachte pasta's door te geleren als ze afkoelen.",
    'primaryFunctions[1]': "Houdt vloeibare lokstoffen in het aas vast.",
    'mechanisms[0].summary': "Gelatine lost op in warm water en geleert bij afkoelen naar kamertemperatuur; de gel smelt weer bij ongeveer 30 tot 35 graden Celsius, dus het wordt niet stevig bij het koken.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, eerst in koud water geweekt.",
    'doughEffects.summary': "Geweekt en opgelost verdikt het de pasta als die afkoelt.",
    'cookingEffects.summary': "Het wordt niet stevig bij het koken; het geleert pas als het aas afkoelt.",
    'finishedBaitEffects.summary': "Zacht gebonden aas en pasta's; de gel verzwakt in warm water.",
    'limitations[0]': "Wordt stevig bij afkoelen, niet bij koken.",
    'limitations[1]': "De gel wordt zacht in warm water.",
    'limitations[2]': "Klontert als het niet eerst geweekt wordt.",
    'comparisons[0].summary': "{{ingredient:agar_agar}} geleert ook bij afkoelen maar blijft stevig in warm water.",
}

PLAIN['gelatin'] = {
    'whatIsIt': "Gelatinepoeder, ongeveer 87 procent eiwit.",
    'whyUseIt': "• Bindt zachte pasta's als ze afkoelen\n• Houdt vloeibare lokstoffen vast",
    'inTheDough': "Week het eerst in koud water; het verdikt de pasta als die afkoelt.",
    'duringCooking': "Het wordt niet stevig bij het koken, pas als het aas afkoelt.",
    'finishedBait': "Zacht gebonden aas; zachter in warm water.",
    'watchOut': "• Wordt stevig bij afkoelen, niet bij koken\n• Wordt zacht in warm water\n• Eerst weken, anders klontert het",
    'comparedWith[0].text': "Agar blijft stevig in warm water.",
}

TECHNICAL['glass_bubbles_microspheres'] = {
    'identity.shortDefinition': "Glasbolletjes-microsferen: holle glazen microbolletjes (ongeveer 0,15 g/ml); zeer licht en drukbestendig.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met holle glazen bolletjes.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Dunne glazen wandjes sluiten gas in en zijn bestand tegen pletten tijdens kneden en rollen.",
    'practicalUses.summary': "2 tot 10 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Vrij stromend; de pasta wordt lichter zonder sponzig te worden.",
    'cookingEffects.summary': "Koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Ingeademd stof irriteert: adem het niet in.",
    'limitations[1]': "Geen voedingsmateriaal.",
    'limitations[2]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Kunststof microbolletjes geven per gram meer drijfkracht; {{ingredient:glass_bubbles_microspheres}} zijn beter bestand tegen druk en hitte.",
}

PLAIN['glass_bubbles_microspheres'] = {
    'whatIsIt': "Piepkleine holle glazen bolletjes.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit holle glazen bolletjes\n• Gebruik 2–10 % van de droge mix",
    'inTheDough': "De pasta wordt lichter en wat droger; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Adem het stof niet in\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Kunststof bolletjes geven per gram meer drijfkracht.",
}

TECHNICAL['glm_powder'] = {
    'identity.shortDefinition': "Gevriesdroogd poeder van de Nieuw-Zeelandse groenlipmossel (Perna canaliculus); een krachtige schaaldierlokstof. Zoals geleverd ongeveer 55 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Voegt in een lage toevoeging een sterke schelpdieraantrekking toe.",
    'primaryFunctions[1]': "Levert verteerbaar marien eiwit (55 procent).",
    'primaryFunctions[2]': "Vult vismeel en krill aan in bases in schelpdierstijl.",
    'mechanisms[0].summary': "Weekdiervlees is rijk aan vrije aminozuren, vooral glycine, alanine, taurine en glutaminezuur, en aan betaïne; die lossen uit het aas op en prikkelen het azen.",
    'mechanisms[1].summary': "Ongeveer 55 procent eiwit en 10 procent vet, inclusief de omega-3-vetzuren waar de mossel om bekendstaat.",
    'practicalUses.summary': "Gebruikt op 0,5 tot 5 procent van de droge mix; een paar procent is genoeg om een basis een duidelijke schelpdiertoon te geven.",
    'doughEffects.summary': "Het gevriesdroogde poeder wordt per gram afgewogen en verdwijnt in het deeg zonder te veranderen hoe het rolt.",
    'cookingEffects.summary': "Geur en smaak doorstaan het koken goed; een deel van het oplosbare deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Aas met een duidelijke schelpdierafgifte die vismeel- en melkeiwitbases aanvult.",
    'limitations[0]': "Duur: de waarde ligt in de lokwerking bij een lage toevoeging, niet als bulkeiwit.",
    'limitations[1]': "Het vet oxideert na openen; afgesloten en koel bewaren.",
    'limitations[2]': "De sterkte verschilt met de grondstof en het drogen; beoordeel op geur en de gegevens van de leverancier.",
    'comparisons[0].summary': "{{ingredient:green_lipped_mussel_meal}} is het gedroogde vlees met fijne schelpdeeltjes, iets lager in eiwit; het gevriesdroogde poeder behoudt meer van de fijne smaakstoffen.",
}

PLAIN['glm_powder'] = {
    'whatIsIt': "Gevriesdroogde Nieuw-Zeelandse groenlipmossel. Ongeveer 55 procent eiwit.",
    'whyUseIt': "• Sterke schelpdieraantrekking in kleine doses\n• Verteerbaar marien eiwit\n• Past goed bij vis- en krillmeel",
    'inTheDough': "Een snufje als dosis; het deeg rolt als voorheen.",
    'duringCooking': "Geur en smaak doorstaan het koken; een deel komt vrij in het water.",
    'finishedBait': "Aas met een duidelijke schelpdiersmaak in het water.",
    'watchOut': "• Prijzig: gebruik het als lokstof, niet als bulk\n• Afgesloten en koel bewaren\n• De sterkte verschilt per partij",
    'comparedWith[0].text': "Groenlipmosselmeel is de goedkopere gedroogde variant; het poeder behoudt meer smaak.",
}

TECHNICAL['glow_pigment'] = {
    'identity.shortDefinition': "Glow-pigment: een fotoluminescent pigment dat na blootstelling aan licht nagloeit.",
    'primaryFunctions[0]': "Geeft haakaas een nagloed bij weinig licht.",
    'primaryFunctions[1]': "Laat haakaas opvallen tussen het losse voer.",
    'mechanisms[0].summary': "Het slaat energie uit licht op en geeft die langzaam af als gloed; het is zwaar (ongeveer 1,3 g/ml).",
    'practicalUses.summary': "0,5 tot 3 procent van de droge mix.",
    'doughEffects.summary': "Meng het met de poeders voor een gelijkmatige verdeling; geen effect op de binding.",
    'cookingEffects.summary': "Normaal koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Haakaas met een nagloed bij weinig licht.",
    'limitations[0]': "Zwaar: het vermindert de drijfkracht van pop-ups.",
    'limitations[1]': "Alleen visueel: geen voedingswaarde en geen smaak.",
    'comparisons[0].summary': "UV-poeder weerkaatst het licht dat erop valt; {{ingredient:glow_pigment}} gloeit na als het licht weg is.",
}

PLAIN['glow_pigment'] = {
    'whatIsIt': "Een pigment dat in het donker oplicht.",
    'whyUseIt': "• Een nagloed bij weinig licht\n• Haakaas valt op\n• Gebruik 0,5–3 % van de droge mix",
    'inTheDough': "Meng het met de poeders.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Haakaas met een nagloed bij weinig licht.",
    'watchOut': "• Zwaar: verzwakt de drijfkracht van pop-ups\n• Alleen voor het oog: geen voedingswaarde",
    'comparedWith[0].text': "UV-poeder weerkaatst alleen licht.",
}

TECHNICAL['glucose_syrup'] = {
    'identity.shortDefinition': "Glucosestroop: een heldere, stroperige stroop van glucose, maltose en langere suikers uit zetmeel.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Houdt aas soepel door vocht vast te houden.",
    'mechanisms[0].summary': "Glucose en maltose lossen op en binden water, zodat de stroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix als deel van de natte ingrediënten, of gebruikt in soaks en glugs.",
    'doughEffects.summary': "Stroperig en kleverig: het maakt het deeg plakkeriger en gladder. Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:invert_sugar}} is zoeter en dunner; glucosestroop is kleveriger en minder zoet.",
}

PLAIN['glucose_syrup'] = {
    'whatIsIt': "Heldere glucosestroop; zoet en kleverig.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Houdt aas soepel",
    'inTheDough': "Maakt het deeg plakkeriger en gladder. Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Invertsuikerstroop is zoeter en dunner.",
}

TECHNICAL['glutamic_acid'] = {
    'identity.shortDefinition': "L-glutaminezuur: één vrij aminozuur als zuiver kristallijn poeder; in de zure vorm slecht oplosbaar, ongeveer 9 g/l; het umami-aminozuur.",
    'primaryFunctions[0]': "Voegt hartige smaak (umami) toe waar het oplost.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost slecht op, zodat er weinig uit het aas komt; het werkt vooral als voeding.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; gebruik in plaats daarvan {{ingredient:msg}} als de umami snel moet vrijkomen.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Blijft grotendeels in het aas en komt pas vrij als het aas afbreekt.",
    'limitations[0]': "De zure vorm geeft weinig af; het verzuurt het aas iets.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "MSG is het natriumzout en lost bijna volledig op; {{ingredient:glutamic_acid}} blijft grotendeels onopgelost.",
}

PLAIN['glutamic_acid'] = {
    'whatIsIt': "L-glutaminezuur: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt hartige smaak (umami) toe waar het oplost\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Blijft in het aas; er komt nauwelijks iets uit.",
    'watchOut': "• Geeft weinig af: MSG is de vorm die afgeeft\n• Telt niet als eiwit",
    'comparedWith[0].text': "MSG lost makkelijk op; de zure vorm geeft nauwelijks af.",
}

TECHNICAL['glycerin'] = {
    'identity.shortDefinition': "Plantaardige glycerine (glycerol, E422): een heldere, zoete, stroperige vloeistof van ongeveer 1,26 g/ml die water sterk vasthoudt en er in elke verhouding mee mengt.",
    'primaryFunctions[0]': "Houdt houdbaar aas en haakaas soepel door water in het aas vast te houden.",
    'primaryFunctions[1]': "Verlaagt de wateractiviteit van een aas, wat schimmel en gist als onderdeel van een conserveringssysteem vertraagt.",
    'primaryFunctions[2]': "Voegt een milde zoetheid toe en draagt in water oplosbare smaken.",
    'mechanisms[0].summary': "De drie hydroxylgroepen binden water via waterstofbruggen, zodat minder van het water in het aas vrij is voor microben en er minder van verdampt; het aas blijft zacht in plaats van hard op te drogen.",
    'mechanisms[1].summary': "Tussen eiwit- en zetmeelketens werkt het als weekmaker en houdt het het gestolde ei- en zetmeelnetwerk na het koken buigzaam.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 2 tot 8 procent van de droge mix (20 tot 80 ml per kg); houdbaar aas zit aan de bovenkant, meestal naast een schimmelremmer zoals {{ingredient:potassium_sorbate}}. Meng het door de eieren voordat de poeders erbij gaan.",
    'doughEffects.summary': "Maakt het deeg zachter en iets glibberig, zodat er wat meer droge mix nodig is om de rolconsistentie te bereiken; op zichzelf bindt het niet.",
    'cookingEffects.summary': "Verdampt niet en breekt niet af bij kooktemperatuur, dus bijna alles blijft in het aas; bij lang koken spoelt er een beetje uit in het kookwater.",
    'finishedBaitEffects.summary': "Het aas blijft buigzaam en droogt en scheurt minder snel; op zichzelf houdt het schimmel in vochtig aas niet tegen.",
    'limitations[0]': "Op zichzelf geen conserveermiddel: houdbaar aas heeft nog steeds een schimmelremmer en een afgesloten, droge bewaring nodig.",
    'limitations[1]': "Te veel maakt het deeg plakkerig en het afgewerkte aas rubberachtig en zoetig.",
    'limitations[2]': "Zwaar (ongeveer 1,26 g/ml): grote hoeveelheden maken het moeilijker om een pop-up te laten drijven.",
    'comparisons[0].summary': "Beide verlagen de wateractiviteit in vergelijkbare mate; {{ingredient:glycerin}} is zoeter en zwaarder en houdt het aas zachter, terwijl propylene_glycol dunner is, beter oplost voor olieachtige flavours en zelf licht antimicrobieel werkt.",
    'comparisons[0].note': "Veel recepten voor houdbaar aas gebruiken de twee samen.",
    'comparisons[1].summary': "Sorbitoloplossing is in dezelfde dosis een mildere vochtvasthouder, omdat ze ongeveer 30 procent water bevat; glycerine is zuivere werkzame stof.",
}

PLAIN['glycerin'] = {
    'whatIsIt': "Een zoete, dikke vloeistof (glycerine) die water vasthoudt.",
    'whyUseIt': "• Houdt aas zacht en soepel\n• Helpt houdbaar aas tegen schimmel door water te binden\n• Voegt een lichte zoetheid toe\n• Gebruik 20–80 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en een beetje glibberig. Voeg een tikje meer droge mix toe als het te zacht wordt.",
    'duringCooking': "Blijft tijdens het koken in het aas; er gaat bijna niets verloren.",
    'finishedBait': "Het aas blijft zacht en scheurt of droogt minder snel.",
    'watchOut': "• Het houdt schimmel niet alleen tegen: voeg een conserveermiddel toe voor houdbaar aas\n• Te veel maakt aas plakkerig en rubberachtig\n• Het is zwaar, dus wees zuinig in pop-ups",
    'comparedWith[0].text': "Propyleenglycol is dunner en lost olieachtige smaken beter op; glycerine is zoeter en houdt aas zachter.",
    'comparedWith[1].text': "Sorbitoloplossing werkt op dezelfde manier maar zwakker, omdat ze deels water is.",
}

TECHNICAL['glycerol_monostearate_gms'] = {
    'identity.shortDefinition': "Glycerolmonostearaat (GMS, type E471): een wasachtige emulgator in poedervorm van glycerol en stearinezuur, met ongeveer 95 procent vetachtige stof.",
    'primaryFunctions[0]': "Stabiliseert het vet in de pasta, zodat het er niet uit zweet.",
    'primaryFunctions[1]': "Geeft een fijnere, zachtere kruim in zetmeelrijk aas.",
    'mechanisms[0].summary': "De monoglyceridemoleculen zetten zich op de grensvlakken van vet en water en houden vetdruppels verdeeld.",
    'mechanisms[1].summary': "Monoglyceriden vormen complexen met amylose, wat de retrogradatie van zetmeel vertraagt en de kruim langer zacht houdt.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix; werkt het best als het eerst in de warme olie is gesmolten.",
    'doughEffects.summary': "Het vet wordt in het deeg vastgehouden en het rolt minder vettig.",
    'cookingEffects.summary': "Smelt bij ongeveer 60 graden Celsius en blijft in het aas.",
    'finishedBaitEffects.summary': "Iets zachter aas dat minder snel oud wordt.",
    'limitations[0]': "Telt als vet (ongeveer 95 procent).",
    'limitations[1]': "Verdeelt zich niet in koude vloeistoffen; smelt het met de olie.",
    'comparisons[0].summary': "Beide zijn E471-emulgatoren; {{ingredient:glycerol_monostearate_gms}} is de zuiverdere monoglyceridevorm.",
    'comparisons[1].summary': "Lecithine is een natuurlijke fosfolipide-emulgator; GMS werkt meer op de zachtheid van zetmeel.",
}

PLAIN['glycerol_monostearate_gms'] = {
    'whatIsIt': "Een wasachtig emulgatorpoeder, ook gebruikt in brood en ijs.",
    'whyUseIt': "• Houdt vet in de pasta vast\n• Houdt zetmeelrijk aas zachter\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Houdt het vet vast en het deeg voelt minder vettig aan.",
    'duringCooking': "Blijft in het aas.",
    'finishedBait': "Zachter aas dat langzamer oud wordt.",
    'watchOut': "• Telt als vet\n• Smelt het eerst in warme olie",
    'comparedWith[0].text': "E471 mono/di-acyl is de gemengde vorm van dezelfde emulgator.",
    'comparedWith[1].text': "Lecithine verdeelt olie; GMS houdt zetmeelrijk aas zacht.",
}

TECHNICAL['glycine'] = {
    'identity.shortDefinition': "Glycine: één vrij aminozuur als zuiver kristallijn poeder; zeer goed oplosbaar, ongeveer 250 g/l; zoet.",
    'primaryFunctions[0]': "Werkt als sterke, goedkope zoete eetprikkel.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; een gangbare basis van aminozuurmengsels.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Overdoseren geeft geen extra effect.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-alanine geldt vaak als sterker; {{ingredient:glycine}} is goedkoper en lost even makkelijk op.",
}

PLAIN['glycine'] = {
    'whatIsIt': "Glycine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Werkt als sterke, goedkope zoete eetprikkel\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Meer is niet beter\n• Telt niet als eiwit",
    'comparedWith[0].text': "Alanine is vaak sterker; glycine is goedkoper.",
}

TECHNICAL['goat_milk_powder'] = {
    'identity.shortDefinition': "Gesproeidroogde volle geitenmelk met een kenmerkende pittige zuiveltoon. Zoals geleverd ongeveer 25 procent eiwit en 26 procent vet.",
    'primaryFunctions[0]': "Geeft een romige, door lactose zoete smaak die goed afgeeft.",
    'primaryFunctions[1]': "Brengt melkvet dat het aas zachter maakt en roomsmaken draagt.",
    'primaryFunctions[2]': "Kleurt en karamelliseert iets bij het koken, met een toon van gekookte melk.",
    'mechanisms[0].summary': "Vooral lactose met 25 procent melkeiwit en 26 procent melkvet; de lactose en de wei-eiwitten lossen op en komen vrij.",
    'mechanisms[1].summary': "Lactose reageert bij verhitting met melkeiwit en geeft de bruine kleur en karamelachtige tonen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zoet, romig en fruitig aas.",
    'doughEffects.summary': "Lost deels op en maakt het deeg zachter en gladder; het bindt hooguit matig.",
    'cookingEffects.summary': "Kleurt iets bruin en maakt de binding zachter; lang koken maakt het aas donkerder.",
    'finishedBaitEffects.summary': "Zachter aas met een zoete, romige afgifte. Het vet geeft een gladde, rijke structuur.",
    'limitations[0]': "Lactose trekt vocht aan en het vet wordt na verloop van tijd oud: goed afgesloten bewaren en vers gebruiken.",
    'limitations[1]': "Hoge aandelen maken het aas zachter en korten de tijd dat het in het water meegaat.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} van koemelk is milder; geitenmelk voegt bij hetzelfde vetgehalte een pittiger toon toe.",
}

PLAIN['goat_milk_powder'] = {
    'whatIsIt': "Gesproeidroogde volle geitenmelk met een pittige toon. Ongeveer 25 procent eiwit en 26 procent vet.",
    'whyUseIt': "• Romige, zoete smaak die goed afgeeft\n• Melkvet voor een rijke structuur\n• Een toon van gekookte melk",
    'inTheDough': "Maakt het deeg zachter en gladder.",
    'duringCooking': "Kleurt iets bruin en maakt de binding zachter.",
    'finishedBait': "Zachter aas met een zoete, romige afgifte.",
    'watchOut': "• Afgesloten en vers houden\n• Te veel geeft zacht aas",
    'comparedWith[0].text': "Koemelkpoeder is milder.",
}

TECHNICAL['grape_flavour'] = {
    'identity.shortDefinition': "Druif-flavour: een flavourconcentraat van zoete blauwe druif.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij zoet aas.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Pruim is donkerder; {{ingredient:grape_flavour}} is helderder en zoeter.",
}

PLAIN['grape_flavour'] = {
    'whatIsIt': "Een zoete druiven-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Pruim is donkerder.",
}

TECHNICAL['grated_dry_coconut_flakes'] = {
    'identity.shortDefinition': "Kokosrasp: gedroogd geraspt kokosvlees; zoet, vetrijk en taai. Zoals geleverd ongeveer 7 procent eiwit en 62 procent vet.",
    'primaryFunctions[0]': "Voegt een zoete kokossmaak en notenolie toe die langzaam vrijkomen.",
    'primaryFunctions[1]': "Brengt energie en een rijke, zachte textuur.",
    'primaryFunctions[2]': "Past bij noten- en zoete bases.",
    'mechanisms[0].summary': "Ongeveer 62 procent notenolie zit in de gemalen pitten; warmte en koken maken een deel ervan vrij, dat vetoplosbare smaak het water in draagt.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix.",
    'doughEffects.summary': "Maakt het deeg rijk, zacht en iets vettig; het bindt zwak en de grove deeltjes maken de structuur opener.",
    'cookingEffects.summary': "Er komt bij het koken wat olie uit; het aas wordt zachter.",
    'finishedBaitEffects.summary': "Zachter aas met een zoete kokosafgifte.",
    'limitations[0]': "Wordt na verloop van tijd ranzig: vers kopen, koel en afgesloten bewaren.",
    'limitations[1]': "Hoge doseringen geven vettig, zacht aas.",
    'limitations[2]': "Duur vergeleken met zadenmeel.",
    'comparisons[0].summary': "{{ingredient:coconut_flour}} is ontvet en absorberend; kokosrasp behoudt zijn vet en geeft beet.",
}

PLAIN['grated_dry_coconut_flakes'] = {
    'whatIsIt': "Gedroogd, geraspt kokosvlees. Ongeveer 62 procent vet.",
    'whyUseIt': "• Zoete kokossmaak en notenolie\n• Energie en een rijke textuur\n• Past bij noten- en zoet aas",
    'inTheDough': "Maakt het deeg rijk en wat vettig; bindt zwak.",
    'duringCooking': "Er komt wat olie uit; het aas wordt zachter.",
    'finishedBait': "Zachter aas met een zoete kokosafgifte.",
    'watchOut': "• Wordt ranzig: koel en afgesloten bewaren\n• Te veel geeft vettig aas\n• Prijzig",
    'comparedWith[0].text': "Kokosmeel is ontvet; de rasp behoudt zijn vet.",
}

TECHNICAL['green_lipped_mussel_extract_liquid'] = {
    'identity.shortDefinition': "Waterig extract van groenlipmossel voor soaks, dips en pasta. Zoals geleverd ongeveer 8 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare smaak van groenlipmossel in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:glm_powder}} is de hele gevriesdroogde mossel, trager en voedzamer; het extract geeft de smaak meteen.",
}

PLAIN['green_lipped_mussel_extract_liquid'] = {
    'whatIsIt': "Een vloeibaar extract van groenlipmossel.",
    'whyUseIt': "• Snelle smaak van groenlipmossel in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "GLM-poeder is de hele mossel; trager.",
}

TECHNICAL['green_lipped_mussel_meal'] = {
    'identity.shortDefinition': "Gedroogd, gemalen vlees van groenlipmossel met fijne schelpdeeltjes. Zoals geleverd ongeveer 50 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Voegt in een lage toevoeging een sterke schelpdieraantrekking toe.",
    'primaryFunctions[1]': "Levert verteerbaar marien eiwit (50 procent).",
    'primaryFunctions[2]': "Vult vismeel en krill aan in bases in schelpdierstijl.",
    'mechanisms[0].summary': "Weekdiervlees is rijk aan vrije aminozuren, vooral glycine, alanine, taurine en glutaminezuur, en aan betaïne; die lossen uit het aas op en prikkelen het azen.",
    'mechanisms[1].summary': "Ongeveer 50 procent eiwit en 9 procent vet, inclusief de omega-3-vetzuren waar de mossel om bekendstaat.",
    'practicalUses.summary': "Gebruikt op 0,5 tot 8 procent van de droge mix; een paar procent is genoeg om een basis een duidelijke schelpdiertoon te geven.",
    'doughEffects.summary': "Het meel en de fijne schelpdeeltjes nemen een beetje vloeistof op en voegen wat gruis toe; bij een procent of twee van de mix rolt het deeg als voorheen.",
    'cookingEffects.summary': "Geur en smaak doorstaan het koken goed; een deel van het oplosbare deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Aas met een duidelijke schelpdierafgifte die vismeel- en melkeiwitbases aanvult.",
    'limitations[0]': "Duur: de waarde ligt in de lokwerking bij een lage toevoeging, niet als bulkeiwit.",
    'limitations[1]': "Het vet oxideert na openen; afgesloten en koel bewaren.",
    'limitations[2]': "De sterkte verschilt met de grondstof en het drogen; beoordeel op geur en de gegevens van de leverancier.",
    'comparisons[0].summary': "{{ingredient:glm_powder}} is gevriesdroogd en zuiverder, met meer eiwit en een sterkere smaak; het meel is goedkoper en laat een iets hogere toevoeging toe.",
}

PLAIN['green_lipped_mussel_meal'] = {
    'whatIsIt': "Gedroogd, gemalen vlees van groenlipmossel met fijne schelpdeeltjes. Ongeveer 50 procent eiwit.",
    'whyUseIt': "• Sterke schelpdieraantrekking in kleine doses\n• Verteerbaar marien eiwit\n• Past goed bij vis- en krillmeel",
    'inTheDough': "Voegt een beetje gruis toe; bij een klein aandeel rolt het deeg als voorheen.",
    'duringCooking': "Geur en smaak doorstaan het koken; een deel komt vrij in het water.",
    'finishedBait': "Aas met een duidelijke schelpdiersmaak in het water.",
    'watchOut': "• Prijzig: gebruik het als lokstof, niet als bulk\n• Afgesloten en koel bewaren\n• De sterkte verschilt per partij",
    'comparedWith[0].text': "GLM-poeder is zuiverder en sterker; het meel is goedkoper.",
}

TECHNICAL['ground_tiger_nuts'] = {
    'identity.shortDefinition': "Grofgemalen hele tijgernoten; zoet, knapperig en vezelrijk. Zoals geleverd ongeveer 24 procent vet en 8 procent vezels; van nature zoet.",
    'primaryFunctions[0]': "Geeft een zoete, nootachtige smaak die karpers graag nemen.",
    'primaryFunctions[1]': "Zuigt vloeistoffen en smaakstoffen op.",
    'primaryFunctions[2]': "Geeft structuur en energie.",
    'mechanisms[0].summary': "Tijgernoten zijn knollen vol suikers, zetmeel, vezels en een olie die veel op olijfolie lijkt; de suikers lossen op en komen vrij terwijl de deeltjes water opnemen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix, direct in de mix: de deeltjes worden zacht in het deeg en bij het koken.",
    'doughEffects.summary': "Grof en open; de deeltjes nemen langzaam vloeistof op, dus laat het deeg staan voordat u meer toevoegt.",
    'cookingEffects.summary': "De deeltjes worden zacht bij het koken; de zoete smaak komt door.",
    'finishedBaitEffects.summary': "Zoet, licht knapperig aas met een suikerige afgifte.",
    'limitations[0]': "De deeltjes blijven na het mengen vocht opnemen: beoordeel het deeg pas als het heeft gestaan.",
    'limitations[1]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[2]': "De olie wordt na verloop van tijd ranzig.",
    'comparisons[0].summary': "{{ingredient:tiger_nut_flour}} is fijn en mengt glad; de gemalen noten voegen knapperigheid toe.",
}

PLAIN['ground_tiger_nuts'] = {
    'whatIsIt': "Grofgemalen hele tijgernoten.",
    'whyUseIt': "• Zoete, nootachtige smaak waar karpers dol op zijn\n• Zuigt vloeistoffen en smaakstoffen op\n• Structuur en energie",
    'inTheDough': "Grof en open; laat het staan voordat u vloeistof toevoegt.",
    'duringCooking': "Wordt zacht bij het koken; de zoetheid komt door.",
    'finishedBait': "Zoet aas met een suikerige afgifte.",
    'watchOut': "• Laat het deeg staan voordat u vocht toevoegt\n• Heeft ei of bindmiddelen nodig\n• Vers gebruiken",
    'comparedWith[0].text': "Het meel is fijn; gemalen noten geven knapperigheid.",
}

TECHNICAL['guanosine_monophosphate_gmp'] = {
    'identity.shortDefinition': "Guanosinemonofosfaat (GMP): een sterke umami-nucleotide, typisch voor paddenstoelen en gist.",
    'primaryFunctions[0]': "Versterkt samen met vrije aminozuren de hartige smaak (umami).",
    'primaryFunctions[1]': "Voegt een snel vrijkomend hartig signaal toe.",
    'mechanisms[0].summary': "Nucleotiden zoals IMP en GMP geven umamismaak en versterken de smaak van glutamaat en andere vrije aminozuren sterk; verscheidene vissoorten reageren op IMP als eetprikkel.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix, samen met aminozuren of een hartige basis.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur zolang het koken duurt.",
    'finishedBaitEffects.summary': "Een hartige smaak die snel vrijkomt.",
    'limitations[0]': "Werkt het best met glutamaat of aminozuren; alleen weinig effect.",
    'limitations[1]': "Duur; kleine doseringen zijn genoeg.",
    'comparisons[0].summary': "IMP is de voor vis typische nucleotide; {{ingredient:guanosine_monophosphate_gmp}} is sterker.",
}

PLAIN['guanosine_monophosphate_gmp'] = {
    'whatIsIt': "Een sterke hartige nucleotide.",
    'whyUseIt': "• Versterkt de hartige smaak\n• Werkt met aminozuren\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Hartige smaak die snel vrijkomt.",
    'watchOut': "• Heeft aminozuren of MSG nodig om tot zijn recht te komen\n• Een beetje is genoeg",
    'comparedWith[0].text': "IMP is milder en typisch voor vis.",
}

TECHNICAL['guar_gum'] = {
    'identity.shortDefinition': "Guargom: een galactomannan uit guarzaad dat in zeer lage toevoeging verdikt en bindt.",
    'primaryFunctions[0]': "Bindt en verdikt sterk in een zeer kleine dosis.",
    'primaryFunctions[1]': "Houdt zachte pasta's en natte degen bij elkaar.",
    'primaryFunctions[2]': "Blijft tijdens het koken stroperig zonder te geleren.",
    'mechanisms[0].summary': "De lange galactomannanketens lossen op in koud water en verhogen de viscositeit sterk; guar geleert op zichzelf niet, maar verdikt meer samen met xanthaan.",
    'practicalUses.summary': "Gebruikt op 0,2 tot 2 procent van de droge mix, door de droge poeders verdeeld voordat er vloeistof bij komt.",
    'doughEffects.summary': "Guar verdikt koude vloeistof binnen enkele minuten en maakt het deeg glibberig en elastisch; roer het eerst door de droge poeders, anders vormt het klontjes.",
    'cookingEffects.summary': "Blijft tijdens het koken stroperig zonder te geleren.",
    'finishedBaitEffects.summary': "Aas dat zijn vorm goed houdt, met een iets tragere afgifte.",
    'limitations[0]': "Een beetje is al veel: overdoseren maakt het deeg slijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het de vloeistof raakt voordat het door de droge mix is verdeeld.",
    'comparisons[0].summary': "{{ingredient:xanthan_gum}} is stabieler tegen hitte en zuur; samen verdikken de twee meer dan elk afzonderlijk.",
}

PLAIN['guar_gum'] = {
    'whatIsIt': "Een zaadgom die in zeer lage doseringen verdikt.",
    'whyUseIt': "• Bindt sterk in piepkleine hoeveelheden\n• Houdt zachte pasta's bij elkaar\n• Blijft dik tijdens het koken",
    'inTheDough': "Verdikt koude vloeistof snel en maakt het deeg glibberig; meng het droog erdoor.",
    'duringCooking': "Blijft dik tijdens het koken.",
    'finishedBait': "Aas dat zijn vorm houdt; de afgifte is iets trager.",
    'watchOut': "• Een snufje is genoeg: te veel wordt slijmerig\n• Klontert als het eerst met vloeistof in aanraking komt",
    'comparedWith[0].text': "Xanthaan is stabieler; samen verdikken ze meer.",
}

TECHNICAL['haemoglobin_powder'] = {
    'identity.shortDefinition': "Hemoglobinepoeder: gesproeidroogde rode bloedcellen, een dieprood, ijzerrijk eiwit met ongeveer 90 procent eiwit.",
    'primaryFunctions[0]': "Verhoogt het eiwit en kleurt het aas rood.",
    'primaryFunctions[1]': "Voegt een bloedrode, hartige afgifte toe.",
    'mechanisms[0].summary': "Zacht gesproeidroogd hemoglobine behoudt een deel van zijn oplosbaarheid, zodat het het water rond het aas kleurt en een hartig signaal afgeeft.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix.",
    'doughEffects.summary': "Lost deels op en kleurt het deeg dieprood.",
    'cookingEffects.summary': "Het oplosbare deel stolt bij het koken en maakt het aas iets steviger.",
    'finishedBaitEffects.summary': "Rood aas met een hartige afgifte.",
    'limitations[0]': "Onevenwichtige aminozuren: combineer met andere eiwitten.",
    'limitations[1]': "Neemt vocht op; afgesloten bewaren.",
    'comparisons[0].summary': "Bloedmeel is donkerder en minder oplosbaar; {{ingredient:haemoglobin_powder}} is roder en geeft meer af.",
}

PLAIN['haemoglobin_powder'] = {
    'whatIsIt': "Gedroogde rode bloedcellen: zeer rijk aan eiwit en felrood.",
    'whyUseIt': "• Veel eiwit\n• Kleurt aas rood\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Kleurt het deeg dieprood.",
    'duringCooking': "Maakt het aas een beetje steviger.",
    'finishedBait': "Rood aas met een hartige afgifte.",
    'watchOut': "• Meng het met andere eiwitten\n• Afgesloten bewaren",
    'comparedWith[0].text': "Bloedmeel is donkerder en lost minder op.",
}

TECHNICAL['haiths_gtp_spice'] = {
    'identity.shortDefinition': "Haiths GTP Spice: een warm, peperig gemalen kruidenmengsel, gemaakt voor aas.",
    'primaryFunctions[0]': "Voegt een warme, peperige smaak toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De aromatische en scherpe stoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een warme, peperige smaak die blijft.",
    'limitations[0]': "Het recept is van de fabrikant.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Zwarte-peperoleohars is één geconcentreerd extract; {{ingredient:haiths_gtp_spice}} is een gemalen mengsel.",
}

PLAIN['haiths_gtp_spice'] = {
    'whatIsIt': "Een peperig kruidenmengsel voor aas.",
    'whyUseIt': "• Voegt een warme, peperige smaak toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een warme, peperige smaak.",
    'watchOut': "• Een merkmengsel\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "De oleohars is één geconcentreerd kruid.",
}

TECHNICAL['haiths_ready_mix'] = {
    'identity.shortDefinition': "Haiths Ready Mix: een zacht merkvogelvoermengsel van beschuit, zadenmeel en kruiden. Zoals geleverd ongeveer 18 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:birdfood_mixes}} is de algemene soort; dit is het vaste recept van één fabrikant.",
}

PLAIN['haiths_ready_mix'] = {
    'whatIsIt': "Een kant-en-klaar zacht merkvogelvoermengsel. Ongeveer 18 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Het algemene vogelvoermengsel is dezelfde soort.",
}

TECHNICAL['haiths_super_red'] = {
    'identity.shortDefinition': "Haiths Super Red: een merkkleurvoer in intens rood met capsicum; pittig en dieprood. Zoals geleverd ongeveer 14 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Kleurt aas dieprood en geeft een pittige rode wolk af.",
    'primaryFunctions[1]': "Voegt een warme, pittige smaak toe.",
    'primaryFunctions[2]': "Dient als smaakgevend aandeel in vogelvoer- en vismeelaas.",
    'mechanisms[0].summary': "Capsicum (paprika) en kruiden op een basis van beschuit of koek; de rode carotenoïden en scherpe stoffen geven kleur en hitte.",
    'mechanisms[1].summary': "De fijne rode deeltjes en de oplosbare kleurstof spoelen uit in het water en geven een zichtbare wolk, het sterkst in warm water.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix.",
    'doughEffects.summary': "Neemt vloeistof op en kleurt het deeg sterk; bindt zwak.",
    'cookingEffects.summary': "Kleur en kruiden doorstaan het koken.",
    'finishedBaitEffects.summary': "Rood aas met een pittige afgifte die bij warm water past.",
    'limitations[0]': "Het recept is van de fabrikant en kan veranderen.",
    'limitations[1]': "Bindt zwak; grote aandelen maken het aas zachter.",
    'limitations[2]': "Geeft vlekken op handen en spullen.",
    'comparisons[0].summary': "{{ingredient:robin_red}} is het klassieke, pittigere opfokvoer; Super Red draait vooral om kleur.",
}

PLAIN['haiths_super_red'] = {
    'whatIsIt': "Een merkkleurvoer in intens rood met capsicum.",
    'whyUseIt': "• Dieprode kleur en een pittige wolk\n• Warme, pittige smaak\n• Een smaakgevend aandeel van de mix",
    'inTheDough': "Kleurt het deeg sterk; bindt zwak.",
    'duringCooking': "Kleur en kruiden doorstaan het koken.",
    'finishedBait': "Rood, pittig aas dat bij warm water past.",
    'watchOut': "• De fabrikant bepaalt het recept\n• Te veel maakt het aas zachter\n• Geeft vlekken op de handen",
    'comparedWith[0].text': "Robin Red is de klassieker; Super Red draait meer om kleur.",
}

TECHNICAL['halibut_oil'] = {
    'identity.shortDefinition': "Heilbotolie: olie uit heilbotlever, zeer rijk aan vitamine A en D.",
    'primaryFunctions[0]': "Voegt een marien aroma, vitamine A en D en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Zeer rijk aan vitamine A en D: niet overdoseren.",
    'comparisons[0].summary': "Levertraan is de gangbaardere leverolie; {{ingredient:halibut_oil}} is nog rijker aan vitaminen.",
}

PLAIN['halibut_oil'] = {
    'whatIsIt': "Olie uit heilbotlevers.",
    'whyUseIt': "• Voegt een marien aroma en vitamine A en D toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Zeer sterke vitaminen: blijf binnen de dosering",
    'comparedWith[0].text': "Levertraan bevat minder vitaminen.",
}

TECHNICAL['hazelnut_flavour'] = {
    'identity.shortDefinition': "Hazelnoot-flavour: een flavourconcentraat van geroosterde hazelnoot.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende nootachtige geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Noten- en roosternoten komen grotendeels van pyrazinen en verwante stoffen die bij het roosteren ontstaan; ze zijn vrij hittebestendig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij chocolade en room.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Pinda is meer geroosterd en hartiger; {{ingredient:hazelnut_flavour}} is zoeter.",
}

PLAIN['hazelnut_flavour'] = {
    'whatIsIt': "Een geroosterde hazelnoot-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende nootachtige geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan bij overdosering aangebrand smaken",
    'comparedWith[0].text': "Pinda is hartiger.",
}

TECHNICAL['hazelnut_meal'] = {
    'identity.shortDefinition': "Gemalen geroosterde hazelnoten; zoet, geroosterd notenmeel. Zoals geleverd ongeveer 15 procent eiwit en 60 procent vet.",
    'primaryFunctions[0]': "Voegt een geroosterde hazelnootsmaak en notenolie toe die langzaam vrijkomen.",
    'primaryFunctions[1]': "Brengt energie en een rijke, zachte textuur.",
    'primaryFunctions[2]': "Past bij noten- en zoete bases.",
    'mechanisms[0].summary': "Ongeveer 60 procent notenolie zit in de gemalen pitten; warmte en koken maken een deel ervan vrij, dat vetoplosbare smaak het water in draagt.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix.",
    'doughEffects.summary': "Maakt het deeg rijk, zacht en iets vettig; het bindt zwak.",
    'cookingEffects.summary': "Er komt bij het koken wat olie uit; het aas wordt zachter.",
    'finishedBaitEffects.summary': "Zachter aas met een geroosterde hazelnootafgifte.",
    'limitations[0]': "Wordt na verloop van tijd ranzig: vers kopen, koel en afgesloten bewaren.",
    'limitations[1]': "Hoge doseringen geven vettig, zacht aas.",
    'limitations[2]': "Duur vergeleken met zadenmeel.",
    'comparisons[0].summary': "{{ingredient:walnut_meal}} is oliehoudender en licht bitter; hazelnoot is zoeter.",
}

PLAIN['hazelnut_meal'] = {
    'whatIsIt': "Gemalen geroosterde hazelnoten. Ongeveer 60 procent vet.",
    'whyUseIt': "• Geroosterde hazelnootsmaak en notenolie\n• Energie en een rijke textuur\n• Past bij noten- en zoet aas",
    'inTheDough': "Maakt het deeg rijk en wat vettig; bindt zwak.",
    'duringCooking': "Er komt wat olie uit; het aas wordt zachter.",
    'finishedBait': "Zachter aas met een geroosterde hazelnootafgifte.",
    'watchOut': "• Wordt ranzig: koel en afgesloten bewaren\n• Te veel geeft vettig aas\n• Prijzig",
    'comparedWith[0].text': "Walnoot is oliehoudender en wat bitter.",
}

TECHNICAL['hemp_flavour'] = {
    'identity.shortDefinition': "Hennep-flavour: een nootachtig flavourconcentraat van hennepzaad.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende nootachtige geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Noten- en roosternoten komen grotendeels van pyrazinen en verwante stoffen die bij het roosteren ontstaan; ze zijn vrij hittebestendig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij aas op basis van zaden.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Hennepolie voegt vet en een mildere toon toe; {{ingredient:hemp_flavour}} een sterkere geur zonder vet.",
}

PLAIN['hemp_flavour'] = {
    'whatIsIt': "Een nootachtige hennepzaad-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende nootachtige geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Grasachtig bij overdosering",
    'comparedWith[0].text': "Hennepolie voegt vet toe.",
}

TECHNICAL['hemp_meal_partially_defatted'] = {
    'identity.shortDefinition': "Deels ontvet hennepzaadmeel; meer eiwit en minder vet dan het hele zaad. Zoals geleverd ongeveer 33 procent eiwit, 9 procent vet en 26 procent vezels.",
    'primaryFunctions[0]': "Voegt een nootachtige, groene achtergrond en plantaardig eiwit (33 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een nootachtige, groene afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'comparisons[0].summary': "{{ingredient:hemp_protein}} is gezeefd tot veel meer eiwit en minder vezels.",
}

PLAIN['hemp_meal_partially_defatted'] = {
    'whatIsIt': "Deels ontvet hennepzaadmeel. Ongeveer 33 procent eiwit.",
    'whyUseIt': "• Een nootachtige, groene achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een nootachtige, groene afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren",
    'comparedWith[0].text': "Hennepeiwit is veel rijker aan eiwit.",
}

TECHNICAL['hemp_oil'] = {
    'identity.shortDefinition': "Hennepolie: koudgeperste hennepzaadolie; groen, nootachtig en rijk aan omega-3 (alfa-linoleenzuur).",
    'primaryFunctions[0]': "Voegt een groene, nootachtige toon en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "De meervoudig onverzadigde vetten blijven vloeibaar in koud water en dragen het nootachtige aroma uit het aas.",
    'practicalUses.summary': "Toegevoegd op 5 tot 50 ml per kg droge mix aan zaden-, partikel- en vogelvoeraas, waar de nootachtige toon past; afgesloten en koel bewaren, want de omega-3-oliën worden snel ranzig.",
    'doughEffects.summary': "Een lichtgroene olie die makkelijk door de eieren mengt; bij een paar milliliter per kilo maakt ze het deeg gladder zonder vettigheid en geeft ze het een vage groene tint.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Iets zachter aas dat een lichte olievlek afgeeft.",
    'limitations[0]': "Oxideert snel: afgesloten en koel bewaren.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak van het aas.",
    'comparisons[0].summary': "Hennep-flavour geeft een sterkere geur zonder vet; {{ingredient:hemp_oil}} voegt echte olie toe.",
}

PLAIN['hemp_oil'] = {
    'whatIsIt': "Koudgeperste hennepzaadolie.",
    'whyUseIt': "• Voegt een groene, nootachtige toon toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg gladder en kleurt het vaag groen.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Iets zachter aas met een lichte olie-afgifte.",
    'watchOut': "• Wordt snel ranzig: koel bewaren\n• Minder gebruiken in de winter",
    'comparedWith[0].text': "Hennep-flavour ruikt sterker maar voegt geen vet toe.",
}

TECHNICAL['hemp_protein'] = {
    'identity.shortDefinition': "Hennepeiwitpoeder uit geperst hennepzaad; groen en aards. Zoals geleverd ongeveer 50 procent eiwit, 10 procent vet en 18 procent vezels.",
    'primaryFunctions[0]': "Voegt plantaardig eiwit toe dat rijk is aan arginine.",
    'primaryFunctions[1]': "Geeft een nootachtige, aardse toon en een groenbruine kleur.",
    'primaryFunctions[2]': "Maakt de structuur opener met zijn vezels.",
    'mechanisms[0].summary': "Zaadeiwit rijk aan edestine met een hoog argininegehalte, plus vezels uit de zaadhuid en resterende hennepolie rijk aan meervoudig onverzadigde vetzuren.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in zaden- en notenbases.",
    'doughEffects.summary': "De vezels nemen vloeistof op; het deeg is iets grof en kort.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een nootachtige afgifte.",
    'limitations[0]': "De resterende olie wordt oud; koel bewaren.",
    'limitations[1]': "Bindt zwak; heeft bindmiddelen nodig.",
    'comparisons[0].summary': "{{ingredient:hemp_seed_meal}} is de perskoek met minder eiwit en meer vezels; het eiwitpoeder is geconcentreerder.",
}

PLAIN['hemp_protein'] = {
    'whatIsIt': "Hennepzaad-eiwitpoeder, ongeveer 50 procent eiwit.",
    'whyUseIt': "• Plantaardig eiwit rijk aan arginine\n• Nootachtige, aardse toon\n• Maakt de structuur opener",
    'inTheDough': "Neemt vloeistof op; het deeg voelt wat grof aan.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een nootachtige afgifte.",
    'watchOut': "• Koel bewaren\n• Heeft bindmiddelen nodig",
    'comparedWith[0].text': "Hennepzaadmeel heeft minder eiwit en meer vezels.",
}

TECHNICAL['hemp_seed_meal'] = {
    'identity.shortDefinition': "Hennepzaadkoek uit de expeller; nootachtig en groen, met veel arginine. Zoals geleverd ongeveer 31 procent eiwit, 10 procent vet en 27 procent vezels.",
    'primaryFunctions[0]': "Voegt een nootachtige, groene achtergrond en plantaardig eiwit (31 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'mechanisms[1].summary': "Hennepeiwit is rijk aan arginine, en de resterende olie bevat veel meervoudig onverzadigde vetzuren.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een nootachtige, groene afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'comparisons[0].summary': "{{ingredient:hemp_meal_partially_defatted}} is vrijwel dezelfde koek; kwaliteiten verschillen iets in olie en eiwit.",
}

PLAIN['hemp_seed_meal'] = {
    'whatIsIt': "Geperste hennepzaadkoek; nootachtig en groen. Ongeveer 31 procent eiwit.",
    'whyUseIt': "• Een nootachtige, groene achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een nootachtige, groene afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren",
    'comparedWith[0].text': "Het deels ontvette meel is vrijwel hetzelfde.",
}

TECHNICAL['herring_meal'] = {
    'identity.shortDefinition': "Vismeel van Noord-Atlantische haring, een vette pelagische vis, wat een eiwitrijk meel met een rijke geur geeft. Zoals geleverd ongeveer 70 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Levert een basismix geconcentreerd dierlijk eiwit (70 procent) met een hoge voedingswaarde.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 70 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:white_fishmeal}} komt van magere witvis: milder, lager in olie en hoger in botas, terwijl haringmeel rijker is en sterker ruikt.",
}

PLAIN['herring_meal'] = {
    'whatIsIt': "Vismeel van Noord-Atlantische haring. Ongeveer 70 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Witvismeel is milder en magerder; haringmeel ruikt sterker en bevat meer olie.",
}

TECHNICAL['herring_oil'] = {
    'identity.shortDefinition': "Haringolie: olie van haring; een rijk marien aroma met matig veel omega-3.",
    'primaryFunctions[0]': "Voegt een rijk marien aroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Voor een visolie matig veel omega-3.",
    'comparisons[0].summary': "Sardineolie is sterker en rijker aan omega-3; {{ingredient:herring_oil}} is milder.",
}

PLAIN['herring_oil'] = {
    'whatIsIt': "Olie van haring.",
    'whyUseIt': "• Voegt een rijk marien aroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Milder dan sardine",
    'comparedWith[0].text': "Sardineolie is sterker.",
}

TECHNICAL['high_buoyancy_pop_up_base'] = {
    'identity.shortDefinition': "Sterk drijvende pop-upbasis: een complete lichte basis voor sterk drijvend haakaas.",
    'primaryFunctions[0]': "Biedt een complete basis voor sterk drijvend pop-uphaakaas.",
    'primaryFunctions[1]': "Wordt met ei stevig bij kort koken.",
    'mechanisms[0].summary': "Lichte vulstoffen en het gestolde ei houden lucht vast in een kruim met lage dichtheid die na het koken drijft.",
    'mechanisms[1].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'practicalUses.summary': "30 tot 100 procent van de droge mix; voeg eieren en flavour toe en kook kort om de drijfkracht te behouden.",
    'doughEffects.summary': "Zeer lichte pasta; voeg de eieren langzaam toe.",
    'cookingEffects.summary': "Kook maar kort: langer koken laat water binnen en kost drijfkracht.",
    'finishedBaitEffects.summary': "Sterk drijvend haakaas; het houdt kleine gewichtjes omhoog.",
    'limitations[0]': "Lang koken kost drijfkracht.",
    'limitations[1]': "Zoals geleverd ongeveer 35 procent eiwit en 6 procent vet; de samenstelling is die van de fabrikant.",
    'comparisons[0].summary': "De gewone pop-upmix drijft minder sterk; {{ingredient:high_buoyancy_pop_up_base}} is lichter.",
}

PLAIN['high_buoyancy_pop_up_base'] = {
    'whatIsIt': "Een kant-en-klare basis voor sterk drijvend haakaas.",
    'whyUseIt': "• Een kant-en-klare basis voor sterk drijvend pop-uphaakaas\n• Wordt stevig bij kort koken\n• Gebruik 30–100 % van de droge mix",
    'inTheDough': "Voeg de vloeistof langzaam toe; de pasta wordt steviger als ze rust.",
    'duringCooking': "Kook kort om de drijfkracht te behouden.",
    'finishedBait': "Sterk drijvend haakaas.",
    'watchOut': "• Kort koken\n• Het recept van de fabrikant: controleer het etiket",
    'comparedWith[0].text': "De gewone mix drijft minder.",
}

TECHNICAL['hollow_plastic_microspheres'] = {
    'identity.shortDefinition': "Holle kunststof microsferen: geëxpandeerde holle thermoplastische microbolletjes (ongeveer 0,03 tot 0,08 g/ml); extreme drijfkracht bij een lage dosis.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met holle thermoplastische bolletjes.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Elk bolletje is een dun kunststof omhulsel rond gas; een paar procent verlaagt de dichtheid van het aas sterk.",
    'practicalUses.summary': "1 tot 6 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Zeer licht en stoffig; voorzichtig mengen. De pasta wordt licht en sponzig.",
    'cookingEffects.summary': "Hitte kan thermoplastische omhulsels zacht maken: kook kort en controleer de temperatuurgrens van de fabrikant.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Te veel maakt de pasta sponzig en zwak.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Glasbolletjes zijn zwaarder maar drukbestendig; {{ingredient:hollow_plastic_microspheres}} geven per gram meer drijfkracht.",
}

PLAIN['hollow_plastic_microspheres'] = {
    'whatIsIt': "Piepkleine holle kunststof bolletjes.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit holle thermoplastische bolletjes\n• Gebruik 1–6 % van de droge mix",
    'inTheDough': "De pasta wordt lichter en wat droger; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Te veel maakt de pasta zwak\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Glasbolletjes zijn zwaarder maar sterker.",
}

TECHNICAL['honey'] = {
    'identity.shortDefinition': "Honing: vooral fructose en glucose met aromastoffen; zoet, aromatisch en zeer goed oplosbaar.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Voegt een bloemig honingaroma toe.",
    'mechanisms[0].summary': "Fructose en glucose lossen op en binden water, zodat de stroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix als deel van de natte ingrediënten, of gebruikt in soaks en glugs.",
    'doughEffects.summary': "Stroperig en kleverig: het maakt het deeg plakkeriger en gladder. Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:maple_syrup}} is dunner met een karameltoon; honing is dikker en bloemig.",
}

PLAIN['honey'] = {
    'whatIsIt': "Natuurlijke bijenhoning; zoet en aromatisch.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Voegt een bloemig honingaroma toe",
    'inTheDough': "Maakt het deeg plakkeriger en gladder. Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Ahornsiroop is dunner en karamelachtig.",
}

TECHNICAL['hookbait_preservative_liquids'] = {
    'identity.shortDefinition': "Een conserverende vloeistof die wordt verkocht voor haakaas dat in potjes wordt bewaard, meestal op basis van glycol met een schimmelremmer; de samenstelling hangt af van het product.",
    'primaryFunctions[0]': "Houdt haakaas in potjes zacht en vrij van schimmel.",
    'primaryFunctions[1]': "Kan worden gebruikt als soak die ook smaak draagt.",
    'mechanisms[0].summary': "Aas dat erin wordt geweekt of bewaard neemt glycol op, wat de wateractiviteit verlaagt, terwijl het zuur en het conserveermiddel erin schimmels en gisten tegenhouden.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,5 tot 3 procent van de droge mix (5 tot 30 ml per kg), of gebruikt om afgewerkt haakaas in een potje onder te zetten.",
    'doughEffects.summary': "Maakt de pasta iets zachter.",
    'cookingEffects.summary': "Stabiel bij het koken.",
    'finishedBaitEffects.summary': "Haakaas in potjes blijft lang zacht en schimmelvrij.",
    'limitations[0]': "De samenstelling verschilt per product; volg het etiket.",
    'limitations[1]': "Aas dat er lang in ligt wordt zachter en zoetiger.",
    'comparisons[0].summary': "Het {{ingredient:liquid_bait_preservative}} is gemaakt voor hele batches boilies; {{ingredient:hookbait_preservative_liquids}} is bedoeld voor een paar haakaasjes in een potje.",
}

PLAIN['hookbait_preservative_liquids'] = {
    'whatIsIt': "Een conserverende vloeistof voor haakaas in potjes.",
    'whyUseIt': "• Houdt haakaas in potjes zacht en schimmelvrij\n• Dient ook als soak\n• Gebruik 5–30 ml per kg droge mix",
    'inTheDough': "Maakt pasta een beetje zachter.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Haakaas blijft lang goed in het potje.",
    'watchOut': "• Producten verschillen: volg het etiket\n• Lang bewaren maakt aas zacht",
    'comparedWith[0].text': "Het vloeibare aasconserveermiddel is voor hele batches; dit is voor een paar haakaasjes.",
}

TECHNICAL['hookbait_resin_system'] = {
    'identity.shortDefinition': "Harssysteem voor haakaas: een tweecomponenten voedselveilige verharder die haakaas versterkt tegen witvis.",
    'primaryFunctions[0]': "Maakt haakaas sterk harder.",
    'primaryFunctions[1]': "Houdt haakaas lange tijd heel in het water.",
    'mechanisms[0].summary': "De twee componenten reageren na het mengen en harden uit tot een hard netwerk door de pasta, los van de stolling van het ei.",
    'practicalUses.summary': "1 tot 5 procent van de droge mix; meng de twee componenten vlak voor het rollen en laat het aas uitharden zoals het etiket aangeeft.",
    'doughEffects.summary': "Na het mengen maar beperkte tijd verwerkbaar; de pasta wordt stijver naarmate ze uithardt.",
    'cookingEffects.summary': "Volg de instructies van de fabrikant; het uitharden heeft mogelijk geen koken nodig.",
    'finishedBaitEffects.summary': "Zeer hard, lang meegaand haakaas.",
    'limitations[0]': "Geen voedingswaarde; alleen voor haakaas.",
    'limitations[1]': "De verwerkingstijd is kort; volg het etiket precies.",
    'comparisons[0].summary': "PVA-vezels maken taai zonder te verharden; {{ingredient:hookbait_resin_system}} maakt het aas hard.",
}

PLAIN['hookbait_resin_system'] = {
    'whatIsIt': "Een tweecomponentenverharder voor haakaas.",
    'whyUseIt': "• Zeer hard haakaas\n• Gaat lang mee in het water\n• Gebruik 1–5 % van de droge mix",
    'inTheDough': "Meng de twee componenten vlak voor het rollen: de pasta wordt snel stijf.",
    'duringCooking': "Volg de instructies van de fabrikant.",
    'finishedBait': "Zeer hard, lang meegaand haakaas.",
    'watchOut': "• Geen voedingswaarde\n• Korte verwerkingstijd",
    'comparedWith[0].text': "Vezels maken aas taai, niet hard.",
}

TECHNICAL['hydrolysed_fishmeal'] = {
    'identity.shortDefinition': "Vismeel dat deels door enzymen is gehydrolyseerd voor een snellere afgifte en makkelijkere vertering. Zoals geleverd ongeveer 72 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Enzymen hebben een deel van het eiwit afgebroken tot peptiden en vrije aminozuren, die oplossen en vrijkomen, terwijl de rest als gewone vismeeldeeltjes blijft.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg iets zachter dan dezelfde hoeveelheid vismeel; het bindt zwak.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "Gewoon {{ingredient:fishmeal}} geeft langzaam af en bouwt meer body op; het gehydrolyseerde meel geeft sneller af en maakt het deeg zachter.",
}

PLAIN['hydrolysed_fishmeal'] = {
    'whatIsIt': "Vismeel, deels afgebroken door enzymen. Ongeveer 72 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg iets zachter dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Gewoon vismeel geeft langzaam af; dit geeft sneller af.",
}

TECHNICAL['hydrolysed_liver_liquid'] = {
    'identity.shortDefinition': "Enzymatisch gehydrolyseerde lever in vloeibare vorm; snel vrijkomende hartige peptiden. Zoals geleverd ongeveer 12 procent eiwit.",
    'primaryFunctions[0]': "Voegt een rijke, hartige, bloedachtige smaak toe die sterk afgeeft.",
    'primaryFunctions[1]': "Versterkt hartig, vlezig en vismeelaas.",
    'primaryFunctions[2]': "Kleurt aas donker roodbruin.",
    'mechanisms[0].summary': "Enzymen breken het levereiwit af tot oplosbare peptiden en vrije aminozuren.",
    'mechanisms[1].summary': "Nucleotiden zoals inosinemonofosfaat en vrije aminozuren zijn sterke smaakprikkels voor vissen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe voor een sterkere afgifte.",
    'finishedBaitEffects.summary': "Donker aas met een sterke hartige afgifte.",
    'limitations[0]': "Bederft snel na openen: koel en gesloten bewaren.",
    'limitations[1]': "Sterk: overdoseren overheerst het aas.",
    'limitations[2]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:liquid_liver_extract}} is een waterextract met minder peptiden.",
}

PLAIN['hydrolysed_liver_liquid'] = {
    'whatIsIt': "Lever, afgebroken door enzymen, in vloeibare vorm.",
    'whyUseIt': "• Rijke, hartige, bloedachtige smaak\n• Versterkt vlezig en vismeelaas\n• Donker roodbruine kleur",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    'finishedBait': "Donker aas met een sterke hartige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Sterk: niet overdrijven\n• Producten verschillen",
    'comparedWith[0].text': "Leverextract heeft minder peptiden.",
}

TECHNICAL['hydrolysed_liver_powder'] = {
    'identity.shortDefinition': "Gehydrolyseerd leverpoeder: lever die met enzymen is afgebroken tot oplosbare peptiden; ongeveer 68 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Voegt een snel vrijkomend, hartig leversignaal toe.",
    'primaryFunctions[1]': "Werkt goed in koud water.",
    'mechanisms[0].summary': "Enzymatische hydrolyse zet de levereiwitten om in oplosbare peptiden en vrije aminozuren, die snel vrijkomen.",
    'practicalUses.summary': "2 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Lost op en maakt het deeg kleverig.",
    'cookingEffects.summary': "Draagt weinig bij aan de stevigheid; een deel spoelt uit in het kookwater.",
    'finishedBaitEffects.summary': "Sterke, hartige afgifte, het snelst direct na het inwerpen.",
    'limitations[0]': "Hygroscopisch: goed afgesloten bewaren.",
    'limitations[1]': "Bindt niet; het kan het aas zachter maken.",
    'comparisons[0].summary': "Gewoon leverpoeder geeft langzaam af; {{ingredient:hydrolysed_liver_powder}} geeft snel af.",
}

PLAIN['hydrolysed_liver_powder'] = {
    'whatIsIt': "Lever, afgebroken tot oplosbare stukjes.",
    'whyUseIt': "• Snel vrijkomende leversmaak\n• Goed in koud water\n• Gebruik 2–10 % van de droge mix",
    'inTheDough': "Lost op en maakt het deeg kleverig.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Sterke, hartige afgifte.",
    'watchOut': "• Afgesloten bewaren\n• Kan het aas zachter maken",
    'comparedWith[0].text': "Gewoon leverpoeder geeft langzaam af.",
}

TECHNICAL['hydrolysed_milk_protein'] = {
    'identity.shortDefinition': "Enzymatisch gehydrolyseerd melkeiwit; snel oplossende peptiden. Zoals geleverd ongeveer 78 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare melkpeptiden en aminozuren af, voor aantrekking in koud water.",
    'primaryFunctions[1]': "Maakt stevige melkeiwitmixen zachter en versnelt hun afbraak.",
    'mechanisms[0].summary': "Enzymen knippen het melkeiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; ze binden en stollen niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren en kleine peptiden zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 10 procent van de droge mix, vaak om caseïnerijke mixen in balans te brengen.",
    'doughEffects.summary': "Lost op en maakt het deeg zachter; het voegt geen binding toe.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit in het water.",
    'finishedBaitEffects.summary': "Aas dat snel een melkachtig-hartig signaal afgeeft en eerder afbreekt.",
    'limitations[0]': "Bitter bij een hoge toevoeging.",
    'limitations[1]': "Te veel laat het aas zacht en kort houdbaar in het water.",
    'limitations[2]': "Trekt vocht aan: goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:casein_hydrolysate}} komt van alleen caseïne en is iets hartiger; de twee worden op dezelfde manier gebruikt.",
}

PLAIN['hydrolysed_milk_protein'] = {
    'whatIsIt': "Melkeiwit, afgebroken door enzymen. Ongeveer 78 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle melkachtige afgifte, ook in koud water\n• Maakt harde melkeiwitmixen zachter",
    'inTheDough': "Lost op en maakt het deeg zachter; het bindt niet.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle afgifte en een snellere afbraak.",
    'watchOut': "• Bitter als u er veel van gebruikt\n• Te veel geeft zacht aas\n• Afgesloten bewaren",
    'comparedWith[0].text': "Caseïnehydrolysaat is zeer vergelijkbaar.",
}

TECHNICAL['hydrolyzed_fish_protein'] = {
    'identity.shortDefinition': "Gesproeidroogd oplosbaar viseiwithydrolysaat van ongeveer 85 procent eiwit. Zoals geleverd ongeveer 85 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke vissmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als droge oplosbare versterker naast heel vismeel, dat het niet vervangt: het brengt afgifte en smaak, het meel brengt body.",
    'doughEffects.summary': "Het poeder lost op zodra het de eieren raakt en laat het deeg kleverig en zacht; het voegt geen binding toe, dus een paar procent ervan heeft een stevige basis van griesmeel en meel ernaast nodig.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:marine_protein_concentrate}} is geraffineerd maar niet gehydrolyseerd: het bindt beter en geeft langzamer af; het gehydrolyseerde eiwit lost meteen op en geeft meteen af.",
}

PLAIN['hydrolyzed_fish_protein'] = {
    'whatIsIt': "Gesproeidroogd oplosbaar viseiwit. Ongeveer 85 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke vissmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op in de eieren en maakt het deeg kleverig; het bindt niet.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Het concentraat bindt en geeft langzaam af; dit lost meteen op en geeft meteen af.",
}

TECHNICAL['inosine_monophosphate_imp'] = {
    'identity.shortDefinition': "Inosinemonofosfaat (IMP): de umami-nucleotide die na de dood in visvlees ontstaat.",
    'primaryFunctions[0]': "Versterkt samen met vrije aminozuren de hartige smaak (umami).",
    'primaryFunctions[1]': "Voegt een snel vrijkomend hartig signaal toe.",
    'mechanisms[0].summary': "Nucleotiden zoals IMP en GMP geven umamismaak en versterken de smaak van glutamaat en andere vrije aminozuren sterk; verscheidene vissoorten reageren op IMP als eetprikkel.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix, samen met aminozuren of een hartige basis.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur zolang het koken duurt.",
    'finishedBaitEffects.summary': "Een hartige smaak die snel vrijkomt.",
    'limitations[0]': "Werkt het best met glutamaat of aminozuren; alleen weinig effect.",
    'limitations[1]': "Duur; kleine doseringen zijn genoeg.",
    'comparisons[0].summary': "GMP is per gram sterker; {{ingredient:inosine_monophosphate_imp}} is de nucleotide die van nature in vis zit.",
}

PLAIN['inosine_monophosphate_imp'] = {
    'whatIsIt': "De hartige nucleotide van visvlees.",
    'whyUseIt': "• Versterkt de hartige smaak\n• Werkt met aminozuren\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Hartige smaak die snel vrijkomt.",
    'watchOut': "• Heeft aminozuren of MSG nodig om tot zijn recht te komen\n• Een beetje is genoeg",
    'comparedWith[0].text': "GMP is sterker; IMP is die van vis.",
}

TECHNICAL['insect_birdfood'] = {
    'identity.shortDefinition': "Zachtbekvoer op basis van gedroogde insecten in plaats van beschuit; ongeveer 25 procent eiwit en 12 procent vet, hartig. De samenstelling verschilt per product.",
    'primaryFunctions[0]': "Voegt hartig insecteneiwit en vet toe.",
    'primaryFunctions[1]': "Geeft een natuurlijk voedselsignaal dat verschilt van zoet beschuitvoer.",
    'mechanisms[0].summary': "Gedroogde insecten zoals meelwormen of vliegenlarven met een basis van beschuit of zaden; insecteneiwit en vet met chitine uit het exoskelet.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoer- en hartig aas.",
    'doughEffects.summary': "Neemt vloeistof op; het deeg is iets grof en bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de hartige geur draagt ver.",
    'finishedBaitEffects.summary': "Middelhard aas met een hartige afgifte.",
    'limitations[0]': "Producten verschillen sterk; het etiket is bepalend.",
    'limitations[1]': "Het insectenvet wordt oud: afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:birdfood_egg_biscuit}} is zoete beschuit; het insectenvoer is hartig en rijker aan eiwit.",
}

PLAIN['insect_birdfood'] = {
    'whatIsIt': "Vogelvoer met gedroogde insecten, ongeveer 25 procent eiwit.",
    'whyUseIt': "• Hartig insecteneiwit en vet\n• Een natuurlijk voedselsignaal",
    'inTheDough': "Neemt vloeistof op; het deeg is wat grof.",
    'duringCooking': "Wordt stevig met het ei.",
    'finishedBait': "Middelhard aas met een hartige afgifte.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Afgesloten bewaren",
    'comparedWith[0].text': "Eibeschuit is zoet; dit is hartig en rijker aan eiwit.",
}

TECHNICAL['insect_meal'] = {
    'identity.shortDefinition': "Insectenmeel: ontvet meel van insectenlarven met ongeveer 55 procent eiwit en 12 procent vet.",
    'primaryFunctions[0]': "Voegt hartig insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Insectenmeel bestaat uit eiwit, vet en wat chitine uit de cuticula; het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 55 procent eiwit en 12 procent vet.",
    'doughEffects.summary': "Neemt matig vloeistof op.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Hartig, middelmatig stevig aas.",
    'limitations[0]': "Soort en verwerking verschillen per product.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Meelwormmeel is veel vetter; {{ingredient:insect_meal}} is magerder.",
}

PLAIN['insect_meal'] = {
    'whatIsIt': "Gemalen, ontvette insectenlarven.",
    'whyUseIt': "• Hartig insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; verder verandert er weinig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Producten verschillen\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Meelwormmeel is vetter.",
}

TECHNICAL['insect_meals'] = {
    'identity.shortDefinition': "Gemengde insectenmeelsoorten: een mengsel van gedroogd meel van vliegenlarven, meelwormen en krekels, ongeveer 52 procent eiwit en 18 procent vet.",
    'primaryFunctions[0]': "Voegt gemengd insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Insectenmeel bestaat uit eiwit, vet en wat chitine uit de cuticula; het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 52 procent eiwit en 18 procent vet.",
    'doughEffects.summary': "Neemt matig vloeistof op; iets vettig.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Hartig, middelmatig stevig aas.",
    'limitations[0]': "De mengverhouding verschilt.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Insectenmeel uit één bron is constanter; {{ingredient:insect_meals}} verschilt met het mengsel.",
}

PLAIN['insect_meals'] = {
    'whatIsIt': "Een mengsel van verschillende insectenmeelsoorten.",
    'whyUseIt': "• Gemengd insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; verder verandert er weinig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Mengsels verschillen\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Eén soort insectenmeel is constanter.",
}

TECHNICAL['insect_oil'] = {
    'identity.shortDefinition': "Insectenolie: olie geperst uit larven van de zwarte soldatenvlieg; een dierlijk vet rijk aan laurinezuur dat koud stevig is.",
    'primaryFunctions[0]': "Voegt een aardse insectentoon en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Rijk aan laurinezuur is het stevig in koud water en geeft het alleen af als het warm is.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt. Eerst verwarmen; alleen voor warm water.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Iets zachter aas dat een lichte olievlek afgeeft.",
    'limitations[0]': "Stevig in koud water: alleen voor warm water.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak van het aas.",
    'comparisons[0].summary': "Beide zijn rijk aan laurinezuur en koud stevig; {{ingredient:insect_oil}} brengt een insectentoon in plaats van kokos.",
}

PLAIN['insect_oil'] = {
    'whatIsIt': "Olie uit larven van de zwarte soldatenvlieg.",
    'whyUseIt': "• Voegt een aardse insectentoon toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Iets zachter aas met een lichte olie-afgifte.",
    'watchOut': "• Stevig als het koud is: alleen voor warm water\n• Smelt het voor het mengen",
    'comparedWith[0].text': "Kokosolie is vergelijkbaar maar ruikt naar kokos.",
}

TECHNICAL['insect_protein_concentrate'] = {
    'identity.shortDefinition': "Insecteneiwitconcentraat: ontvet insecteneiwit met ongeveer 65 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Voegt geconcentreerd insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Insectenmeel bestaat uit eiwit, vet en wat chitine uit de cuticula; het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 65 procent eiwit en 8 procent vet.",
    'doughEffects.summary': "Neemt goed vloeistof op; het deeg wordt steviger als het rust.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Stevig, hartig aas.",
    'limitations[0]': "Duurder dan gewoon insectenmeel.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Insectenmeel bevat meer vet en chitine; {{ingredient:insect_protein_concentrate}} meer eiwit.",
}

PLAIN['insect_protein_concentrate'] = {
    'whatIsIt': "Geconcentreerd, ontvet insecteneiwit.",
    'whyUseIt': "• Geconcentreerd insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; verder verandert er weinig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Kost meer\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Insectenmeel heeft meer vet.",
}

TECHNICAL['insect_protein_hydrolysate'] = {
    'identity.shortDefinition': "Insecteneiwithydrolysaat: enzymatisch gehydrolyseerd insecteneiwitpoeder met ongeveer 65 procent eiwit en 5 procent vet.",
    'primaryFunctions[0]': "Voegt oplosbaar insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Hydrolyse knipt het insecteneiwit in oplosbare peptiden en vrije aminozuren die oplossen en snel vrijkomen.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 65 procent eiwit en 5 procent vet.",
    'doughEffects.summary': "Lost op en maakt het deeg kleverig.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Hartig aas met een snelle afgifte.",
    'limitations[0]': "Voegt geen binding toe.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Het concentraat blijft in het aas; {{ingredient:insect_protein_hydrolysate}} komt eruit vrij.",
}

PLAIN['insect_protein_hydrolysate'] = {
    'whatIsIt': "Oplosbaar insecteneiwit.",
    'whyUseIt': "• Oplosbaar insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Lost op en maakt het deeg kleverig.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Het bindt niet\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Het concentraat blijft in het aas.",
}

TECHNICAL['invert_sugar'] = {
    'identity.shortDefinition': "Invertsuikerstroop: sucrose gesplitst in glucose en fructose; zeer zoet en blijft vloeibaar.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Houdt aas soepel door vocht vast te houden.",
    'mechanisms[0].summary': "Glucose en fructose lossen op en binden water, zodat de stroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix aan zoet aas voor een zuivere, sterke zoetheid die vloeibaar blijft; tel het als nat ingrediënt.",
    'doughEffects.summary': "Dun en zeer zoet maakt het het deeg losser en kleverig; tel het bij de vloeistoffen en reken op een iets zachter aas.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:glucose_syrup}} is kleveriger en minder zoet.",
}

PLAIN['invert_sugar'] = {
    'whatIsIt': "Geïnverteerde suikerstroop; zeer zoet en blijft vloeibaar.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Houdt aas soepel",
    'inTheDough': "Dun en zoet: het maakt het deeg losser; tel het als vloeistof.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Glucosestroop is kleveriger.",
}

TECHNICAL['kelp_extract_liquid'] = {
    'identity.shortDefinition': "Geconcentreerd vloeibaar kelpextract.",
    'primaryFunctions[0]': "Voegt mineralen, betaïnes en een lichte mariene toon toe.",
    'primaryFunctions[1]': "Vult marien en hartig aas aan.",
    'mechanisms[0].summary': "Kelpextract bevat zeemineralen en jodium, oplosbare suikers zoals mannitol, en betaïnes, die oplossen en vrijkomen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een lichte mariene, minerale afgifte.",
    'limitations[0]': "Zout en mineraal: te veel maakt het aas scherp.",
    'limitations[1]': "De aantrekking is mild; gebruik het als ondersteunende toon.",
    'comparisons[0].summary': "{{ingredient:liquid_kelp}} is de dunnere, gebruiksklare vorm.",
}

PLAIN['kelp_extract_liquid'] = {
    'whatIsIt': "Geconcentreerd vloeibaar kelpextract.",
    'whyUseIt': "• Mineralen, betaïnes en een lichte zeetoon\n• Past bij marien en hartig aas",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Een lichte mariene, minerale afgifte.",
    'watchOut': "• Zout: gebruik weinig\n• Mild: een ondersteunende toon",
    'comparedWith[0].text': "Vloeibare kelp is dunner.",
}

TECHNICAL['kelp_granules'] = {
    'identity.shortDefinition': "Kelpkorrels: gegranuleerde gedroogde kelp die zijn mineralen langzaam afgeeft.",
    'primaryFunctions[0]': "Voegt sporenelementen en een groene mariene toon toe.",
    'primaryFunctions[1]': "Geeft een korrelige textuur en wat body.",
    'mechanisms[0].summary': "Kelp bevat alginaten en sporenelementen zoals jodium; het alginaat zwelt met water en geeft wat body, terwijl de mineralen en zoute zeetonen langzaam vrijkomen.",
    'practicalUses.summary': "0,5 tot 3 procent van de droge mix.",
    'doughEffects.summary': "Neemt vloeistof op en zwelt; het deeg wordt iets steviger.",
    'cookingEffects.summary': "Het alginaat houdt water vast; verder verandert er weinig.",
    'finishedBaitEffects.summary': "Een mariene, minerale toon die langzaam vrijkomt.",
    'limitations[0]': "Zeer rijk aan jodium: houd u aan de dosering.",
    'limitations[1]': "Zout; tel het mee bij de andere zouten.",
    'comparisons[0].summary': "Kelppoeder geeft snel af; {{ingredient:kelp_granules}} geven langzaam af.",
}

PLAIN['kelp_granules'] = {
    'whatIsIt': "Gegranuleerde gedroogde kelp.",
    'whyUseIt': "• Sporenelementen en een mariene toon\n• Een korrelige textuur\n• Gebruik 0,5–3 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; het deeg wordt iets steviger.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Een langzame mariene, minerale afgifte.",
    'watchOut': "• Zeer rijk aan jodium\n• Zout",
    'comparedWith[0].text': "Kelppoeder geeft sneller af.",
}

TECHNICAL['kelp_meal'] = {
    'identity.shortDefinition': "Kelpmeel: gedroogde gemalen kelp (Ascophyllum), rijk aan jodium en sporenelementen.",
    'primaryFunctions[0]': "Voegt sporenelementen en een groene mariene toon toe.",
    'primaryFunctions[1]': "Geeft een middelgrove textuur en wat body.",
    'mechanisms[0].summary': "Kelp bevat alginaten en sporenelementen zoals jodium; het alginaat zwelt met water en geeft wat body, terwijl de mineralen en zoute zeetonen langzaam vrijkomen.",
    'practicalUses.summary': "0,5 tot 5 procent van de droge mix.",
    'doughEffects.summary': "Neemt vloeistof op en zwelt; het deeg wordt iets steviger.",
    'cookingEffects.summary': "Het alginaat houdt water vast; verder verandert er weinig.",
    'finishedBaitEffects.summary': "Een mariene, minerale toon die langzaam vrijkomt.",
    'limitations[0]': "Zeer rijk aan jodium: houd u aan de dosering.",
    'limitations[1]': "Zout; tel het mee bij de andere zouten.",
    'comparisons[0].summary': "Kelppoeder is fijner en verdeelt zich gelijkmatiger; {{ingredient:kelp_meal}} is grover.",
}

PLAIN['kelp_meal'] = {
    'whatIsIt': "Gedroogd, gemalen kelpzeewier.",
    'whyUseIt': "• Sporenelementen en een mariene toon\n• Een middelgrove textuur\n• Gebruik 0,5–5 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; het deeg wordt iets steviger.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Een langzame mariene, minerale afgifte.",
    'watchOut': "• Zeer rijk aan jodium\n• Zout",
    'comparedWith[0].text': "Kelppoeder is fijner.",
}

TECHNICAL['kelp_powder'] = {
    'identity.shortDefinition': "Kelppoeder: fijngemalen kelp; een mineraalrijk, marien groen poeder.",
    'primaryFunctions[0]': "Voegt sporenelementen en een groene mariene toon toe.",
    'primaryFunctions[1]': "Geeft een fijne textuur en wat body.",
    'mechanisms[0].summary': "Kelp bevat alginaten en sporenelementen zoals jodium; het alginaat zwelt met water en geeft wat body, terwijl de mineralen en zoute zeetonen langzaam vrijkomen.",
    'practicalUses.summary': "0,5 tot 3 procent van de droge mix.",
    'doughEffects.summary': "Neemt vloeistof op en zwelt; het deeg wordt iets steviger.",
    'cookingEffects.summary': "Het alginaat houdt water vast; verder verandert er weinig.",
    'finishedBaitEffects.summary': "Een mariene, minerale toon die langzaam vrijkomt.",
    'limitations[0]': "Zeer rijk aan jodium: houd u aan de dosering.",
    'limitations[1]': "Zout; tel het mee bij de andere zouten.",
    'comparisons[0].summary': "Kelpmeel is grover; {{ingredient:kelp_powder}} mengt gelijkmatig en geeft sneller af.",
}

PLAIN['kelp_powder'] = {
    'whatIsIt': "Fijngemalen kelp.",
    'whyUseIt': "• Sporenelementen en een mariene toon\n• Een fijne textuur\n• Gebruik 0,5–3 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; het deeg wordt iets steviger.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Een langzame mariene, minerale afgifte.",
    'watchOut': "• Zeer rijk aan jodium\n• Zout",
    'comparedWith[0].text': "Kelpmeel is grover.",
}

TECHNICAL['kelp_seaweed_meal'] = {
    'identity.shortDefinition': "Kelpzeewiermeel (grof): grofgemalen gedroogd kelpzeewier.",
    'primaryFunctions[0]': "Voegt sporenelementen en een groene mariene toon toe.",
    'primaryFunctions[1]': "Geeft een grove textuur en wat body.",
    'mechanisms[0].summary': "Kelp bevat alginaten en sporenelementen zoals jodium; het alginaat zwelt met water en geeft wat body, terwijl de mineralen en zoute zeetonen langzaam vrijkomen.",
    'practicalUses.summary': "0,5 tot 3 procent van de droge mix.",
    'doughEffects.summary': "Neemt vloeistof op en zwelt; het deeg wordt iets steviger.",
    'cookingEffects.summary': "Het alginaat houdt water vast; verder verandert er weinig.",
    'finishedBaitEffects.summary': "Een mariene, minerale toon die langzaam vrijkomt.",
    'limitations[0]': "Zeer rijk aan jodium: houd u aan de dosering.",
    'limitations[1]': "Zout; tel het mee bij de andere zouten.",
    'comparisons[0].summary': "Kelppoeder is fijn; {{ingredient:kelp_seaweed_meal}} geeft zichtbare grove spikkels.",
}

PLAIN['kelp_seaweed_meal'] = {
    'whatIsIt': "Grofgemalen gedroogde kelp.",
    'whyUseIt': "• Sporenelementen en een mariene toon\n• Een grove textuur\n• Gebruik 0,5–3 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; het deeg wordt iets steviger.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Een langzame mariene, minerale afgifte.",
    'watchOut': "• Zeer rijk aan jodium\n• Zout",
    'comparedWith[0].text': "Kelppoeder is fijn.",
}

TECHNICAL['keramine_hd'] = {
    'identity.shortDefinition': "Keramine HD: een eigen merk lokstofpoeder van aminozuren en peptiden met hoge dichtheid en ongeveer 20 procent eiwit.",
    'primaryFunctions[0]': "Voegt geconcentreerde aminozuren en peptiden toe.",
    'primaryFunctions[1]': "Voegt snel vrijkomende oplosbare smaak toe.",
    'mechanisms[0].summary': "De oplosbare smaakstoffen lossen op en komen snel uit het aas vrij; peptiden en vrije aminozuren geven een hartig signaal.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Lost op in de vloeistoffen; geen effect op de binding.",
    'cookingEffects.summary': "Grotendeels stabiel bij het koken; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Een snelle smaakafgifte in de eerste uren.",
    'limitations[0]': "Het recept wordt door de fabrikant bepaald; werking en sterkte zijn niet aan het etiket te controleren.",
    'limitations[1]': "Hygroscopisch; afgesloten en droog bewaren.",
    'comparisons[0].summary': "Beide zijn merkpoeders met aminozuren; {{ingredient:keramine_hd}} is het peptiderijkere, hartigere.",
}

PLAIN['keramine_hd'] = {
    'whatIsIt': "Een hartig merkpoeder van aminozuren en peptiden.",
    'whyUseIt': "• Voegt geconcentreerde aminozuren en peptiden toe.\n• Geeft snel smaak af\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Lost op; het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken grotendeels.",
    'finishedBait': "Snelle smaakafgifte.",
    'watchOut': "• Het recept van de fabrikant: de sterkte verschilt\n• Afgesloten bewaren",
    'comparedWith[0].text': "Aminol is een ander merkaminopoeder.",
}

TECHNICAL['koji_fermented_grain_extract'] = {
    'identity.shortDefinition': "Met koji gefermenteerd extract van rijst en soja; hartig en rijk aan umami.",
    'primaryFunctions[0]': "Voegt een hartige, gefermenteerde umamismaak toe.",
    'primaryFunctions[1]': "Komt snel uit het aas vrij.",
    'mechanisms[0].summary': "De enzymen van de kojischimmel breken zetmeel af tot suikers en eiwit tot vrije aminozuren, wat zoete en umamitonen geeft.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een hartige, gefermenteerde umami-afgifte.",
    'limitations[0]': "Vaak zout: te veel maakt het aas scherp.",
    'limitations[1]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:fermented_soy_extract}} is alleen soja en hartiger.",
}

PLAIN['koji_fermented_grain_extract'] = {
    'whatIsIt': "Een met koji gefermenteerd extract van rijst en soja; hartig.",
    'whyUseIt': "• Hartige, gefermenteerde umamismaak\n• Geeft snel af",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Aas met een hartige, gefermenteerde umami-afgifte.",
    'watchOut': "• Vaak zout: gebruik weinig\n• Producten verschillen",
    'comparedWith[0].text': "Het soja-extract is hartiger.",
}

TECHNICAL['kola_nut_powder'] = {
    'identity.shortDefinition': "Kolanotenpoeder: gemalen kolanoot; bitter en rijk aan cafeïne.",
    'primaryFunctions[0]': "Voegt een bittere toon toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Cafeïne, theobromine en de aromastoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een bittere toon die blijft.",
    'limitations[0]': "Beweringen over een stimulerend effect op vissen zijn onbewezen.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Kaneel is zoet en aromatisch; {{ingredient:kola_nut_powder}} is bitter.",
}

PLAIN['kola_nut_powder'] = {
    'whatIsIt': "Gemalen kolanoot.",
    'whyUseIt': "• Voegt een bittere toon toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een bittere toon.",
    'watchOut': "• Effect op vissen onbewezen\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Kaneel is zoet.",
}

TECHNICAL['krill_flavour'] = {
    'identity.shortDefinition': "Krill-flavour: een krill-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij vismeel- en krillbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Krillmeel brengt echt eiwit en lokstoffen; {{ingredient:krill_flavour}} alleen de geur.",
}

PLAIN['krill_flavour'] = {
    'whatIsIt': "Een krill-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke zeegeur",
    'comparedWith[0].text': "Krillmeel is voedsel; dit is alleen flavour.",
}

TECHNICAL['krill_hydrolysate'] = {
    'identity.shortDefinition': "Vloeibaar enzymatisch hydrolysaat van Antarctische krill; een oplosbare lokstof voor soaks en pasta. Zoals geleverd ongeveer 12 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare krillsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix als deel van de rolvloeistof van krill- en marien aas, waar het de oplosbare krillsmaak toevoegt die het meel maar langzaam afgeeft; ook een soak voor haakaas.",
    'doughEffects.summary': "Een roze, zoute vloeistof die meetelt als deel van het rolwater; het maakt de pasta een beetje zachter, dus voeg het laatste water langzaam toe als het erin zit.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:krill_hydrolysate_powder}} is de gedroogde vorm voor de droge mix.",
}

PLAIN['krill_hydrolysate'] = {
    'whatIsIt': "Een vloeibaar krillhydrolysaat.",
    'whyUseIt': "• Snelle krillsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als deel van het water: voeg het laatste water langzaam toe.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "De poedervariant gaat in de droge mix.",
}

TECHNICAL['krill_hydrolysate_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd enzymatisch hydrolysaat van Antarctische krill; een oplosbare roze lokstof. Zoals geleverd ongeveer 70 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke krillsmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:krill_meal}} is het hele meel: trager, vetter en deel van de body van het aas; het hydrolysaat geeft de krillsmaak meteen af.",
}

PLAIN['krill_hydrolysate_powder'] = {
    'whatIsIt': "Gesproeidroogde krill, afgebroken door enzymen; een oplosbare roze lokstof. Ongeveer 70 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke krillsmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Krillmeel bouwt het aas op en geeft langzaam af; het hydrolysaat geeft meteen af.",
}

TECHNICAL['krill_oil'] = {
    'identity.shortDefinition': "Krillolie: olie gewonnen uit Antarctische krill; omega-3 gebonden aan fosfolipiden, rood gekleurd door astaxanthine.",
    'primaryFunctions[0]': "Voegt een schaaldieraroma, rode kleur en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 50 ml per kg droge mix, meestal aan de lage kant en naast een goedkopere visolie, voor de krill- en astaxanthinetoon die het meebrengt.",
    'doughEffects.summary': "Per paar milliliter gebruikt kleurt het het deeg oranjerood en verandert het nauwelijks hoe het rolt; het is te duur om als hoofdolie te dienen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Duur voor een aasolie.",
    'comparisons[0].summary': "Visolie bevat zijn omega-3 als triglyceriden; {{ingredient:krill_oil}} als fosfolipiden, die zich makkelijker in water verdelen, plus astaxanthine.",
}

PLAIN['krill_oil'] = {
    'whatIsIt': "Olie uit Antarctische krill.",
    'whyUseIt': "• Voegt een schaaldieraroma en rode kleur toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Een paar ml kleuren het deeg rood; het rolt als voorheen.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Kost veel",
    'comparedWith[0].text': "Visolie is goedkoper; krillolie verdeelt zich makkelijker in water.",
}

TECHNICAL['l_arginine'] = {
    'identity.shortDefinition': "L-arginine: één vrij aminozuur als zuiver kristallijn poeder; goed oplosbaar, ongeveer 150 g/l; licht bitter en basisch.",
    'primaryFunctions[0]': "Werkt als een van de betere smaakprikkels voor karper.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; vaak gecombineerd met zoete aminozuren.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "De basische reactie verhoogt de pH iets, wat zure conserveermiddelen verzwakt.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-lysine wordt vooral gebruikt om een voedingstekort aan te vullen; {{ingredient:l_arginine}} wordt meer om de smaak gekozen.",
}

PLAIN['l_arginine'] = {
    'whatIsIt': "L-arginine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Werkt als een van de betere smaakprikkels voor karper\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Kan zure conserveermiddelen verzwakken\n• Telt niet als eiwit",
    'comparedWith[0].text': "Lysine is vooral voor de voeding; arginine meer voor de smaak.",
}

TECHNICAL['l_asparagine'] = {
    'identity.shortDefinition': "L-asparagine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 25 g/l; mild van smaak.",
    'primaryFunctions[0]': "Voegt een milde voedingsstof toe met een zwak smaakeffect.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het is maar matig oplosbaar en geeft dus langzaam af: wat oplost bereikt het water rond het aas, waar karpers het proeven met hun lippen en baarddraden, en de rest blijft in het aas.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; vooral voor de voeding.",
    'doughEffects.summary': "Blijft grotendeels onopgelost als fijn poeder in het deeg; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt in de loop van de eerste dag in het water langzaam vrij; een deel blijft tot het aas afbreekt.",
    'limitations[0]': "Zwak smaakeffect: geen lokstof.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Asparaginezuur is zijn zure verwant; {{ingredient:l_asparagine}} is milder en iets beter oplosbaar.",
}

PLAIN['l_asparagine'] = {
    'whatIsIt': "L-asparagine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een milde voedingsstof toe met een zwak smaakeffect\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de loop van de eerste dag langzaam vrij.",
    'watchOut': "• Zwakke lokstof\n• Telt niet als eiwit",
    'comparedWith[0].text': "Asparaginezuur is zuur; asparagine is milder.",
}

TECHNICAL['l_cysteine'] = {
    'identity.shortDefinition': "L-cysteïne (als hydrochloride): één vrij aminozuur als zuiver kristallijn poeder; goed oplosbaar; het ruikt zwavelig.",
    'primaryFunctions[0]': "Voegt een zwavelige, vlezige smaak toe waar karpers op reageren.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; laag doseren vanwege de geur.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Het hydrochloride is zuur en oxideert aan de lucht tot cystine.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-cystine is de onoplosbare, geoxideerde vorm die niets afgeeft; {{ingredient:l_cysteine}} lost op en ruikt.",
}

PLAIN['l_cysteine'] = {
    'whatIsIt': "L-cysteïne: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een zwavelige, vlezige smaak toe waar karpers op reageren\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Sterke zwavelgeur bij overdosering\n• Telt niet als eiwit",
    'comparedWith[0].text': "Cystine is de onoplosbare vorm; cysteïne geeft af.",
}

TECHNICAL['l_cystine'] = {
    'identity.shortDefinition': "L-cystine: één vrij aminozuur als zuiver kristallijn poeder; praktisch onoplosbaar, ongeveer 0,1 g/l; bijna smaakloos.",
    'primaryFunctions[0]': "Voegt zwavelhoudend aminozuur toe voor de voeding, zonder smaak.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost slecht op, zodat er weinig uit het aas komt; het werkt vooral als voeding.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; het geeft niets af.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Blijft grotendeels in het aas en komt pas vrij als het aas afbreekt.",
    'limitations[0]': "Geen afgifte en geen aantrekking.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-cysteïne lost op en geeft de zwaveltoon; {{ingredient:l_cystine}} blijft in het aas.",
}

PLAIN['l_cystine'] = {
    'whatIsIt': "L-cystine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt zwavelhoudend aminozuur toe voor de voeding, zonder smaak\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Blijft in het aas; er komt nauwelijks iets uit.",
    'watchOut': "• Geen lokeffect\n• Telt niet als eiwit",
    'comparedWith[0].text': "Cysteïne lost op en ruikt; cystine doet geen van beide.",
}

TECHNICAL['l_glutamine'] = {
    'identity.shortDefinition': "L-glutamine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 40 g/l; licht hartig.",
    'primaryFunctions[0]': "Voegt een lichte hartige smaak en voeding toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; let erop dat het in gekookt, bewaard aas langzaam in glutamaat overgaat.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Niet stabiel in bewaard, vochtig aas.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Glutaminezuur is de zure vorm; {{ingredient:l_glutamine}} is beter oplosbaar en gaat met hitte en tijd deels over in glutamaat.",
}

PLAIN['l_glutamine'] = {
    'whatIsIt': "L-glutamine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een lichte hartige smaak en voeding toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Verandert in bewaard aas\n• Telt niet als eiwit",
    'comparedWith[0].text': "Glutamine gaat met de tijd deels over in glutamaat.",
}

TECHNICAL['l_histidine'] = {
    'identity.shortDefinition': "L-histidine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 45 g/l; geeft de hartige toon van tonijn en andere vis met donker vlees.",
    'primaryFunctions[0]': "Voegt de hartige, vissige toon van vis met donker vlees toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; past bij vis- en tonijnaas.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Op zichzelf een matige prikkel.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Taurine is een sulfonzuur dat veel vissen sterk waarnemen; {{ingredient:l_histidine}} geeft de toon van donkere vis.",
}

PLAIN['l_histidine'] = {
    'whatIsIt': "L-histidine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt de hartige, vissige toon van vis met donker vlees toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Alleen een matige lokstof\n• Telt niet als eiwit",
    'comparedWith[0].text': "Taurine is een andere prikkel; histidine smaakt naar donkere vis.",
}

TECHNICAL['l_isoleucine'] = {
    'identity.shortDefinition': "L-isoleucine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 40 g/l; bitter.",
    'primaryFunctions[0]': "Vult een tekort aan vertakte aminozuren aan; een zwakke prikkel.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het is maar matig oplosbaar en geeft dus langzaam af: wat oplost bereikt het water rond het aas, waar karpers het proeven met hun lippen en baarddraden, en de rest blijft in het aas.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; laag doseren vanwege de bitterheid.",
    'doughEffects.summary': "Blijft grotendeels onopgelost als fijn poeder in het deeg; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt in de loop van de eerste dag in het water langzaam vrij; een deel blijft tot het aas afbreekt.",
    'limitations[0]': "Bitter: een zwakke prikkel.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-valine is beter oplosbaar en bitterzoet; {{ingredient:l_isoleucine}} is bitterder.",
}

PLAIN['l_isoleucine'] = {
    'whatIsIt': "L-isoleucine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Vult een tekort aan vertakte aminozuren aan; een zwakke prikkel\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de loop van de eerste dag langzaam vrij.",
    'watchOut': "• Bitter: laag doseren\n• Telt niet als eiwit",
    'comparedWith[0].text': "Valine is minder bitter.",
}

TECHNICAL['l_leucine'] = {
    'identity.shortDefinition': "L-leucine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 24 g/l; bitter.",
    'primaryFunctions[0]': "Vult een tekort aan vertakte aminozuren aan; een zwakke prikkel voor karper.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het is maar matig oplosbaar en geeft dus langzaam af: wat oplost bereikt het water rond het aas, waar karpers het proeven met hun lippen en baarddraden, en de rest blijft in het aas.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; vooral voor de voeding.",
    'doughEffects.summary': "Blijft grotendeels onopgelost als fijn poeder in het deeg; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt in de loop van de eerste dag in het water langzaam vrij; een deel blijft tot het aas afbreekt.",
    'limitations[0]': "Bitter en zwak als lokstof.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Beide zijn bittere vertakte aminozuren; {{ingredient:l_leucine}} is het minst oplosbaar.",
}

PLAIN['l_leucine'] = {
    'whatIsIt': "L-leucine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Vult een tekort aan vertakte aminozuren aan; een zwakke prikkel voor karper\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de loop van de eerste dag langzaam vrij.",
    'watchOut': "• Bitter: vooral voor de voeding\n• Telt niet als eiwit",
    'comparedWith[0].text': "Beide zijn bitter; leucine lost minder op.",
}

TECHNICAL['l_lysine'] = {
    'identity.shortDefinition': "L-lysine (als hydrochloride): één vrij aminozuur als zuiver kristallijn poeder; zeer goed oplosbaar; licht bitter.",
    'primaryFunctions[0]': "Vult het lysinetekort van tarwe- en maïsmixen aan.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; gebruikt waar graanmeel overheerst.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Voegt weinig aantrekking toe.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-methionine vult het tekort aan zwavelhoudende aminozuren van plantaardig meel aan; {{ingredient:l_lysine}} vult het lysinetekort van granen aan.",
}

PLAIN['l_lysine'] = {
    'whatIsIt': "L-lysine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Vult het lysinetekort van tarwe- en maïsmixen aan\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Vooral voor de voeding\n• Telt niet als eiwit",
    'comparedWith[0].text': "Methionine vult een ander tekort aan.",
}

TECHNICAL['l_methionine'] = {
    'identity.shortDefinition': "L-methionine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 55 g/l; het heeft een zwaveltoon.",
    'primaryFunctions[0]': "Vult het methioninetekort aan van mixen op basis van plantaardig meel.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; nuttig bij soja- en erwteneiwit.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Een zwavelgeur bij hogere doseringen.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-lysine vult het tekort van granen aan; {{ingredient:l_methionine}} vult het tekort van peulvruchtenmeel aan.",
}

PLAIN['l_methionine'] = {
    'whatIsIt': "L-methionine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Vult het methioninetekort aan van mixen op basis van plantaardig meel\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Zwavelgeur bij overdosering\n• Telt niet als eiwit",
    'comparedWith[0].text': "Lysine vult een ander tekort aan.",
}

TECHNICAL['l_ornithine'] = {
    'identity.shortDefinition': "L-ornithine (als hydrochloride): één vrij aminozuur als zuiver kristallijn poeder; zeer goed oplosbaar; mild van smaak.",
    'primaryFunctions[0]': "Voegt een oplosbaar aminozuur toe met weinig bekend effect op karper.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; eerder experimenteel dan bewezen.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Weinig bewijs voor een lokeffect.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-arginine is de bekendere prikkel; {{ingredient:l_ornithine}} is eraan verwant maar bij karper weinig onderzocht.",
}

PLAIN['l_ornithine'] = {
    'whatIsIt': "L-ornithine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een oplosbaar aminozuur toe met weinig bekend effect op karper\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Weinig bewijs dat het aantrekt\n• Telt niet als eiwit",
    'comparedWith[0].text': "Arginine is de bekendere keuze.",
}

TECHNICAL['l_phenylalanine'] = {
    'identity.shortDefinition': "L-fenylalanine: één vrij aminozuur als zuiver kristallijn poeder; matig oplosbaar, ongeveer 28 g/l; bitter.",
    'primaryFunctions[0]': "Vult een tekort aan aromatische aminozuren aan; een zwakke prikkel.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het is maar matig oplosbaar en geeft dus langzaam af: wat oplost bereikt het water rond het aas, waar karpers het proeven met hun lippen en baarddraden, en de rest blijft in het aas.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; vooral voor de voeding.",
    'doughEffects.summary': "Blijft grotendeels onopgelost als fijn poeder in het deeg; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt in de loop van de eerste dag in het water langzaam vrij; een deel blijft tot het aas afbreekt.",
    'limitations[0]': "Bitter; zwak als lokstof.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-tyrosine is praktisch onoplosbaar; {{ingredient:l_phenylalanine}} lost een beetje op en is de voorloper ervan.",
}

PLAIN['l_phenylalanine'] = {
    'whatIsIt': "L-fenylalanine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Vult een tekort aan aromatische aminozuren aan; een zwakke prikkel\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de loop van de eerste dag langzaam vrij.",
    'watchOut': "• Bitter: vooral voor de voeding\n• Telt niet als eiwit",
    'comparedWith[0].text': "Tyrosine lost nauwelijks op.",
}

TECHNICAL['l_proline'] = {
    'identity.shortDefinition': "L-proline: één vrij aminozuur als zuiver kristallijn poeder; uiterst goed oplosbaar; zoet.",
    'primaryFunctions[0]': "Werkt als een van de sterkste aminozuurprikkels voor karper.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; een favoriet in zoete en vissige aminomengsels.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Duur: gebruik het waar de afgifte het meest telt.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Beide zijn zoete, sterke prikkels; {{ingredient:l_proline}} lost nog makkelijker op.",
}

PLAIN['l_proline'] = {
    'whatIsIt': "L-proline: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Werkt als een van de sterkste aminozuurprikkels voor karper\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Duur per kg\n• Telt niet als eiwit",
    'comparedWith[0].text': "Beide zijn sterk en zoet.",
}

TECHNICAL['l_serine'] = {
    'identity.shortDefinition': "L-serine: één vrij aminozuur als zuiver kristallijn poeder; zeer goed oplosbaar, ongeveer 250 g/l; zoet.",
    'primaryFunctions[0]': "Voegt een matige zoete smaakprikkel toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; gecombineerd met glycine en alanine.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Slechts een matige prikkel.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "Glycine is goedkoper en heeft een vergelijkbaar effect; {{ingredient:l_serine}} brengt variatie in een mengsel.",
}

PLAIN['l_serine'] = {
    'whatIsIt': "L-serine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een matige zoete smaakprikkel toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Een matige lokstof\n• Telt niet als eiwit",
    'comparedWith[0].text': "Glycine is goedkoper en vergelijkbaar.",
}

TECHNICAL['l_threonine'] = {
    'identity.shortDefinition': "L-threonine: één vrij aminozuur als zuiver kristallijn poeder; oplosbaar, ongeveer 90 g/l; licht zoet.",
    'primaryFunctions[0]': "Voegt een matige smaakprikkel toe en vult een voedingstekort aan.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; nuttig in mixen met veel granen.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Een matige prikkel.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-serine is zoeter; {{ingredient:l_threonine}} wordt evenzeer om de voeding als om de smaak gekozen.",
}

PLAIN['l_threonine'] = {
    'whatIsIt': "L-threonine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een matige smaakprikkel toe en vult een voedingstekort aan\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Een matige lokstof\n• Telt niet als eiwit",
    'comparedWith[0].text': "Serine is zoeter.",
}

TECHNICAL['l_tryptophan'] = {
    'identity.shortDefinition': "L-tryptofaan: één vrij aminozuur als zuiver kristallijn poeder; slecht oplosbaar, ongeveer 11 g/l; bitter.",
    'primaryFunctions[0]': "Vult een tryptofaantekort aan voor de voeding.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost slecht op, zodat er weinig uit het aas komt; het werkt vooral als voeding.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; gebruik het voor de voeding, niet voor aantrekking.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Blijft grotendeels in het aas en komt pas vrij als het aas afbreekt.",
    'limitations[0]': "Bitter en zwak als lokstof.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-lysine is het gebruikelijke eerste tekort van graanmixen; {{ingredient:l_tryptophan}} is van belang in mixen op basis van maïs.",
}

PLAIN['l_tryptophan'] = {
    'whatIsIt': "L-tryptofaan: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Vult een tryptofaantekort aan voor de voeding\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Blijft in het aas; er komt nauwelijks iets uit.",
    'watchOut': "• Bitter: alleen voor de voeding\n• Telt niet als eiwit",
    'comparedWith[0].text': "Lysine is meestal het eerste tekort.",
}

TECHNICAL['l_tyrosine'] = {
    'identity.shortDefinition': "L-tyrosine: één vrij aminozuur als zuiver kristallijn poeder; praktisch onoplosbaar, ongeveer 0,5 g/l; bijna smaakloos.",
    'primaryFunctions[0]': "Voegt alleen voor de voeding een aromatisch aminozuur toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost slecht op, zodat er weinig uit het aas komt; het werkt vooral als voeding.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; het geeft niets af.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Blijft grotendeels in het aas en komt pas vrij als het aas afbreekt.",
    'limitations[0]': "Geen afgifte en geen aantrekking.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-fenylalanine lost een beetje op; {{ingredient:l_tyrosine}} praktisch helemaal niet.",
}

PLAIN['l_tyrosine'] = {
    'whatIsIt': "L-tyrosine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt alleen voor de voeding een aromatisch aminozuur toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Blijft in het aas; er komt nauwelijks iets uit.",
    'watchOut': "• Geen lokeffect\n• Telt niet als eiwit",
    'comparedWith[0].text': "Fenylalanine lost een beetje op; tyrosine helemaal niet.",
}

TECHNICAL['l_valine'] = {
    'identity.shortDefinition': "L-valine: één vrij aminozuur als zuiver kristallijn poeder; oplosbaar, ongeveer 88 g/l; bitterzoet.",
    'primaryFunctions[0]': "Voegt een matige bitterzoete prikkel toe.",
    'primaryFunctions[1]': "Vult het aminozuurprofiel van het aas aan.",
    'mechanisms[0].summary': "Het lost makkelijk op en komt dus uit het aas in het omringende water, waar karpers het proeven met hun lippen en baarddraden.",
    'practicalUses.summary': "0,1 tot 1 procent van de droge mix; het best oplosbare van de vertakte aminozuren.",
    'doughEffects.summary': "Lost op in het ei of wordt als fijn poeder meegedragen; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Stabiel bij normaal koken; een beetje kan met suikers bruin kleuren (maillardreactie).",
    'finishedBaitEffects.summary': "Komt met het oplosbare deel vrij in de eerste uren in het water.",
    'limitations[0]': "Bittere toon bij hogere doseringen.",
    'limitations[1]': "Telt in de catalogus niet als eiwit: vrije aminozuren worden apart van het bulkeiwit ingevoerd.",
    'comparisons[0].summary': "L-leucine lost veel minder op en smaakt bitterder; {{ingredient:l_valine}} geeft beter af.",
}

PLAIN['l_valine'] = {
    'whatIsIt': "L-valine: één zuiver aminozuur als poeder.",
    'whyUseIt': "• Voegt een matige bitterzoete prikkel toe\n• Rondt de aminozuren van de mix af\n• Gebruik 0,1–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Komt in de eerste uren uit het aas vrij.",
    'watchOut': "• Bitter bij overdosering\n• Telt niet als eiwit",
    'comparedWith[0].text': "Leucine lost minder op en is bitterder.",
}

TECHNICAL['lactalbumin'] = {
    'identity.shortDefinition': "Lactalbumine: door hitte neergeslagen wei-eiwit, onoplosbaar en stevig stollend. Zoals geleverd ongeveer 80 procent eiwit en 2 procent vet.",
    'primaryFunctions[0]': "Voegt zeer voedzaam melkeiwit toe met een stevige, open textuur.",
    'primaryFunctions[1]': "Bouwt body op zonder het aas zo rubberachtig te maken als caseïne.",
    'primaryFunctions[2]': "Neemt vloeistof op en verstevigt het gekookte aas.",
    'mechanisms[0].summary': "Wei-eiwit dat door hitte is gestold, is niet meer oplosbaar: het zit in het deeg als zachte, absorberende deeltjes met een uitstekende aminozuurbalans.",
    'mechanisms[1].summary': "De deeltjes nemen vloeistof op en worden vastgehouden door het ei en eventueel aanwezig caseïnaat, wat een stevige maar open structuur geeft.",
    'practicalUses.summary': "Gebruikt op 3 tot 20 procent van de droge mix in melkeiwitbases, vaak met caseïnaten of wei voor binding en afgifte.",
    'doughEffects.summary': "Onoplosbare lactalbumine neemt vloeistof op zonder op te lossen en geeft een droog aanvoelend, open deeg dat schoon rolt; omdat het al door hitte gestold is, voegt het stevige bulk toe in plaats van binding.",
    'cookingEffects.summary': "Wordt bij het koken met het ei stevig zonder zo taai te worden als caseïne.",
    'finishedBaitEffects.summary': "Stevig aas met een open textuur dat zelf weinig afgeeft maar andere lokstoffen naar buiten laat.",
    'limitations[0]': "Geeft zelf weinig aantrekking af.",
    'limitations[1]': "Duurder dan caseïne.",
    'comparisons[0].summary': "{{ingredient:whey_protein}} is hetzelfde eiwit, maar oplosbaar gebleven: het geeft af en stolt bij verhitting; lactalbumine is al gestold, dus het blijft onoplosbaar en geeft weinig af.",
}

PLAIN['lactalbumin'] = {
    'whatIsIt': "Door hitte gestold wei-eiwit: onoplosbaar, stevig stollend en zeer voedzaam. Ongeveer 80 procent eiwit.",
    'whyUseIt': "• Zeer voedzaam melkeiwit\n• Body zonder rubberachtigheid\n• Verstevigt het gekookte aas",
    'inTheDough': "Open en droog aanvoelend; het rolt schoon.",
    'duringCooking': "Wordt met het ei stevig maar blijft minder taai dan caseïne.",
    'finishedBait': "Stevig, open aas dat andere smaken naar buiten laat.",
    'watchOut': "• Weinig eigen smaak\n• Kost meer dan caseïne",
    'comparedWith[0].text': "Wei-eiwit lost op en geeft af; lactalbumine is al gestold en blijft zitten.",
}

TECHNICAL['lactolam_85_15'] = {
    'identity.shortDefinition': "Lactolam 85/15: een merkmengsel van melkeiwit met 85 delen lactalbumine op 15 delen caseïnaat. Zoals geleverd ongeveer 84 procent eiwit en 2 procent vet.",
    'primaryFunctions[0]': "Voegt zeer voedzaam melkeiwit toe met een stevige, open textuur.",
    'primaryFunctions[1]': "Bouwt body op zonder het aas zo rubberachtig te maken als caseïne.",
    'primaryFunctions[2]': "Bindt goed in het gekookte aas.",
    'mechanisms[0].summary': "Wei-eiwit dat door hitte is gestold, is niet meer oplosbaar: het zit in het deeg als zachte, absorberende deeltjes met een uitstekende aminozuurbalans.",
    'mechanisms[1].summary': "Het caseïnaatdeel lost op en bindt de onoplosbare lactalbuminedeeltjes, die daarna met het ei stollen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in melkeiwitbases, vaak met caseïnaten of wei voor binding en afgifte.",
    'doughEffects.summary': "Neemt makkelijk vloeistof op en geeft een zacht, goed verwerkbaar deeg dat schoon rolt.",
    'cookingEffects.summary': "Wordt bij het koken met het ei stevig zonder zo taai te worden als caseïne.",
    'finishedBaitEffects.summary': "Stevig aas met een open textuur dat zelf weinig afgeeft maar andere lokstoffen naar buiten laat.",
    'limitations[0]': "Geeft zelf weinig aantrekking af.",
    'limitations[1]': "Duurder dan caseïne.",
    'comparisons[0].summary': "Gewone {{ingredient:lactalbumin}} mist het caseïnaatdeel en bindt dus minder; het mengsel blijft op zichzelf beter bij elkaar.",
}

PLAIN['lactolam_85_15'] = {
    'whatIsIt': "Een melkeiwitmengsel van lactalbumine en caseïnaat, 85 op 15. Ongeveer 84 procent eiwit.",
    'whyUseIt': "• Zeer voedzaam melkeiwit\n• Body zonder rubberachtigheid\n• Verstevigt het gekookte aas",
    'inTheDough': "Neemt makkelijk vloeistof op en rolt schoon.",
    'duringCooking': "Wordt met het ei stevig maar blijft minder taai dan caseïne.",
    'finishedBait': "Stevig, open aas dat andere smaken naar buiten laat.",
    'watchOut': "• Weinig eigen smaak\n• Kost meer dan caseïne",
    'comparedWith[0].text': "Gewone lactalbumine bindt minder.",
}

TECHNICAL['lactose'] = {
    'identity.shortDefinition': "Lactose (melksuiker): een licht zoete suiker die langzaam oplost.",
    'primaryFunctions[0]': "Voegt milde zoetheid en een zuivelkarakter toe.",
    'primaryFunctions[1]': "Werkt als fijne, langzaam oplossende vulstof.",
    'mechanisms[0].summary': "Lactose is in koud water veel minder oplosbaar dan sucrose, dus het lost langzaam op en geeft geleidelijk af.",
    'mechanisms[1].summary': "Als reducerende suiker kleurt het bij verhitting bruin met eiwit.",
    'practicalUses.summary': "1 tot 8 procent van de droge mix; gangbaar in melkeiwitmixen.",
    'doughEffects.summary': "Voelt poederig aan; het neemt langzaam vloeistof op.",
    'cookingEffects.summary': "Kleurt de huid iets bruin.",
    'finishedBaitEffects.summary': "Een zachte, zoete zuivelafgifte.",
    'limitations[0]': "Maar licht zoet.",
    'limitations[1]': "Voedt microben in vochtig aas.",
    'comparisons[0].summary': "Sucrose is veel zoeter en beter oplosbaar; {{ingredient:lactose}} is een milde, trage suiker.",
    'comparisons[1].summary': "Lactose Stim is een gearomatiseerde prikkel op basis van lactose.",
}

PLAIN['lactose'] = {
    'whatIsIt': "Melksuiker: licht zoet en langzaam oplossend.",
    'whyUseIt': "• Een zachte zuivelzoetheid\n• Een fijne vulstof\n• Gebruik 1–8 % van de droge mix",
    'inTheDough': "Poederig; neemt langzaam vloeistof op.",
    'duringCooking': "Kleurt de huid een beetje bruin.",
    'finishedBait': "Een zachte, trage zoete afgifte.",
    'watchOut': "• Maar licht zoet\n• Voedt schimmel in vochtig aas",
    'comparedWith[0].text': "Gewone suiker is veel zoeter.",
    'comparedWith[1].text': "Lactose Stim is een gearomatiseerde variant.",
}

TECHNICAL['lactose_stim'] = {
    'identity.shortDefinition': "Lactose Stim: een zoete smaakprikkel op basis van lactose.",
    'primaryFunctions[0]': "Voegt een zoete, melkachtige smaak toe.",
    'primaryFunctions[1]': "Voegt snel vrijkomende oplosbare smaak toe.",
    'mechanisms[0].summary': "De oplosbare smaakstoffen lossen op en komen snel uit het aas vrij; lactose en toegevoegde zoete stoffen dragen een zuivelsignaal.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Lost op in de vloeistoffen; geen effect op de binding.",
    'cookingEffects.summary': "Grotendeels stabiel bij het koken; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Een snelle smaakafgifte in de eerste uren.",
    'limitations[0]': "Het recept wordt door de fabrikant bepaald; werking en sterkte zijn niet aan het etiket te controleren.",
    'limitations[1]': "Hygroscopisch; afgesloten en droog bewaren.",
    'comparisons[0].summary': "Gewone lactose is maar licht zoet; {{ingredient:lactose_stim}} is gearomatiseerd en gezoet.",
}

PLAIN['lactose_stim'] = {
    'whatIsIt': "Een zoet, melkachtig smaakpoeder.",
    'whyUseIt': "• Voegt een zoete, melkachtige smaak toe.\n• Geeft snel smaak af\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Lost op; het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken grotendeels.",
    'finishedBait': "Snelle smaakafgifte.",
    'watchOut': "• Het recept van de fabrikant: de sterkte verschilt\n• Afgesloten bewaren",
    'comparedWith[0].text': "Gewone lactose is milder.",
}

TECHNICAL['lecithin_powder'] = {
    'identity.shortDefinition': "Ontolied lecithinepoeder: ongeveer 95 procent fosfolipiden en verwante vetachtige stoffen, een natuurlijke emulgator.",
    'primaryFunctions[0]': "Verdeelt oliën en olieachtige flavours gelijkmatig door het deeg.",
    'primaryFunctions[1]': "Helpt oliën in fijne druppeltjes uit het aas te laten komen in plaats van als olievlekken.",
    'mechanisms[0].summary': "Fosfolipiden hebben een waterminnende kop en vetminnende staarten; ze zitten op het grensvlak van olie en water en houden oliedruppels verdeeld in plaats van dat ze samenvloeien.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix, door de poeders gemengd of vooraf in de olie verdeeld.",
    'doughEffects.summary': "Oliën worden gelijkmatiger opgenomen en het deeg voelt minder vettig aan.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Olie en olieachtige smaken komen in het water gelijkmatiger vrij.",
    'limitations[0]': "Telt in de analyse als vet (ongeveer 95 procent).",
    'limitations[1]': "Boven ongeveer 1 procent kan het het aas zachter maken en bitter smaken.",
    'comparisons[0].summary': "Vloeibare lecithine bevat nog de sojaolie; het ontoliede {{ingredient:lecithin_powder}} is makkelijker in een droge mix te doseren.",
}

PLAIN['lecithin_powder'] = {
    'whatIsIt': "Een droge emulgator gemaakt van lecithine, het vetachtige deel van soja.",
    'whyUseIt': "• Verdeelt oliën gelijkmatig door het deeg\n• Helpt oliën in fijne druppeltjes vrij te komen\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Het deeg neemt olie gelijkmatiger op en voelt minder vettig aan.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Oliën en smaken komen gelijkmatiger uit het aas.",
    'watchOut': "• Telt als vet\n• Te veel maakt het aas zachter en smaakt bitter",
    'comparedWith[0].text': "Vloeibare lecithine bevat nog olie; het poeder is makkelijker door droge ingrediënten te mengen.",
}

TECHNICAL['lemon_flavour'] = {
    'identity.shortDefinition': "Citroen-flavour: een scherp citroen-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een scherpe, frisse citrusgeur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Citrustonen komen vooral van terpenen zoals limoneen en citral, die vluchtig en vetminnend zijn en na verloop van tijd oxideren.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Nog scherper met {{ingredient:citric_acid}}.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Limoen is frisser en groener; {{ingredient:lemon_flavour}} is scherper.",
}

PLAIN['lemon_flavour'] = {
    'whatIsIt': "Een scherpe citroen-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een scherpe, frisse citrusgeur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Citrusoliën worden na openen oud",
    'comparedWith[0].text': "Limoen is frisser.",
}

TECHNICAL['lime_flavour'] = {
    'identity.shortDefinition': "Limoen-flavour: een fris limoen-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een scherpe, frisse citrusgeur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Citrustonen komen vooral van terpenen zoals limoneen en citral, die vluchtig en vetminnend zijn en na verloop van tijd oxideren.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Fris en scherp.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Citroen is scherper; {{ingredient:lime_flavour}} is groener.",
}

PLAIN['lime_flavour'] = {
    'whatIsIt': "Een frisse limoen-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een scherpe, frisse citrusgeur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Citrusoliën worden na openen oud",
    'comparedWith[0].text': "Citroen is scherper.",
}

TECHNICAL['linseed_meal'] = {
    'identity.shortDefinition': "Lijnzaadkoek uit de expeller; het slijm uit de zaadhuid bindt water en maakt glad. Zoals geleverd ongeveer 33 procent eiwit, 9 procent vet en 9 procent vezels.",
    'primaryFunctions[0]': "Voegt een milde nootachtige achtergrond en plantaardig eiwit (33 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'mechanisms[1].summary': "Het slijm uit de zaadhuid zwelt in water en maakt het deeg glad en iets samenhangender.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een milde nootachtige afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'limitations[2]': "Rauw lijnzaad bevat cyanogene stoffen: koken en hittebehandeling verminderen ze.",
    'comparisons[0].summary': "{{ingredient:hemp_seed_meal}} heeft meer vezels en geen slijm; lijnzaadmeel maakt het deeg glibberig en houdt water vast.",
}

PLAIN['linseed_meal'] = {
    'whatIsIt': "Geperste lijnzaadkoek. Ongeveer 33 procent eiwit.",
    'whyUseIt': "• Een milde nootachtige achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een milde nootachtige afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren\n• Rauw lijnzaad moet gekookt worden",
    'comparedWith[0].text': "Hennepmeel heeft geen glibberig slijm.",
}

TECHNICAL['liquid_bait_preservative'] = {
    'identity.shortDefinition': "Een kant-en-klaar vloeibaar conserveringsmengsel voor houdbaar aas, meestal vochtvasthoudende glycolen met sorbaat en een zuur; de precieze samenstelling hangt af van het product.",
    'primaryFunctions[0]': "Levert vochtvasthouder, schimmelremmer en zuurmaker in één afgemeten vloeistof.",
    'primaryFunctions[1]': "Maakt het maken van houdbaar aas eenvoudiger.",
    'mechanisms[0].summary': "Het combineert meerdere drempels: de glycolen verlagen de wateractiviteit, het zuur verlaagt de pH en activeert zo het zwakzure conserveermiddel dat het bevat.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,5 tot 2 procent van de droge mix (5 tot 20 ml per kg), of volgens het etiket; voeg geen ander conserveermiddel toe zonder het etiket te controleren.",
    'doughEffects.summary': "Maakt het deeg iets zachter door het glycolgehalte.",
    'cookingEffects.summary': "Stabiel bij het koken.",
    'finishedBaitEffects.summary': "Afgesloten aas blijft maanden goed als dosering en bewaring kloppen.",
    'limitations[0]': "De samenstelling verschilt per product; de dosering op het etiket is bepalend.",
    'limitations[1]': "Maakt te kort gekookt of nat bewaard aas niet goed.",
    'comparisons[0].summary': "Kaliumsorbaat is één losse werkzame stof; het {{ingredient:liquid_bait_preservative}} brengt meerdere drempels in één, maar de samenstelling wordt door de fabrikant bepaald.",
}

PLAIN['liquid_bait_preservative'] = {
    'whatIsIt': "Een kant-en-klaar gemengd vloeibaar conserveermiddel voor houdbaar aas.",
    'whyUseIt': "• Conservering in één\n• Makkelijk te doseren\n• Gebruik 5–20 ml per kg droge mix",
    'inTheDough': "Maakt het deeg een beetje zachter.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Afgesloten aas blijft maanden goed.",
    'watchOut': "• Volg het etiket: producten verschillen\n• Bewaar het aas toch droog en afgesloten",
    'comparedWith[0].text': "Kaliumsorbaat is één ingrediënt; deze vloeistof combineert er meerdere.",
}

TECHNICAL['liquid_betaine'] = {
    'identity.shortDefinition': "Vloeibare betaïne: betaïne opgelost in water, voor soaks, glugs en pasta's.",
    'primaryFunctions[0]': "Voegt betaïne toe aan soaks en pasta's zonder droog poeder.",
    'primaryFunctions[1]': "Versterkt haakaas en partikels als glug.",
    'mechanisms[0].summary': "Betaïne (trimethylglycine) is zeer goed oplosbaar en voor veel vissoorten een goed beschreven eetprikkel; het komt snel uit het aas vrij en blijft in koud water werken.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,5 tot 3 procent van de droge mix (5 tot 30 ml per kg), of gebruikt als soak.",
    'doughEffects.summary': "Voegt water toe; verminder de andere vloeistoffen navenant.",
    'cookingEffects.summary': "Stabiel; als soak na het koken blijft het dicht bij het oppervlak van het aas.",
    'finishedBaitEffects.summary': "Een sterke, snelle smaakafgifte, vooral uit ingeweekt haakaas.",
    'limitations[0]': "Het water telt mee bij de vloeistof van het deeg.",
    'limitations[1]': "De sterkte hangt af van de concentratie van het product.",
    'comparisons[0].summary': "Het poeder is geconcentreerder; {{ingredient:liquid_betaine}} is handiger voor soaks.",
}

PLAIN['liquid_betaine'] = {
    'whatIsIt': "Betaïne opgelost in water.",
    'whyUseIt': "• Makkelijke betaïne voor soaks en pasta's\n• Versterkt haakaas\n• Gebruik 5–30 ml per kg droge mix",
    'inTheDough': "Voegt water toe: gebruik iets minder andere vloeistof.",
    'duringCooking': "Doorstaat het koken; als soak blijft het aan het oppervlak.",
    'finishedBait': "Snelle, sterke smaakafgifte.",
    'watchOut': "• Voegt water toe aan het deeg\n• Producten verschillen in sterkte",
    'comparedWith[0].text': "Het poeder is per gram sterker.",
}

TECHNICAL['liquid_bloodworm_extract'] = {
    'identity.shortDefinition': "Vloeibaar extract van dansmuglarven (muggenlarven).",
    'primaryFunctions[0]': "Voegt de smaak van muggenlarven toe, een natuurlijk voedsel van karper en andere soorten.",
    'primaryFunctions[1]': "Geeft snel af in soaks en pasta.",
    'mechanisms[0].summary': "Extractie haalt de oplosbare smaakstoffen eruit: vrije aminozuren, nucleotiden en zouten.",
    'mechanisms[1].summary': "De smaak van muggenlarven kennen de vissen uit hun eigen water.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een snelle afgifte van natuurlijk voedsel.",
    'limitations[0]': "Weinig producten vermelden hun samenstelling; de sterkte is onzeker.",
    'limitations[1]': "Na openen koel en gesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:bloodworm_hydrolysate_liquid}} bevat meer verteerd eiwit.",
}

PLAIN['liquid_bloodworm_extract'] = {
    'whatIsIt': "Een vloeibaar extract van muggenlarven.",
    'whyUseIt': "• Smaak van muggenlarven, een natuurlijk voedsel\n• Geeft snel af",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit.",
    'finishedBait': "Een snelle afgifte van natuurlijk voedsel.",
    'watchOut': "• Sterkte onzeker: volg het etiket\n• Na openen koel bewaren",
    'comparedWith[0].text': "Het hydrolysaat bevat meer eiwit.",
}

TECHNICAL['liquid_crustacean_extract'] = {
    'identity.shortDefinition': "Vloeibaar extract van garnaal en krab. Zoals geleverd ongeveer 8 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare schaaldiersmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:crustacean_extract_concentrate}} is het sterkere concentraat.",
}

PLAIN['liquid_crustacean_extract'] = {
    'whatIsIt': "Een vloeibaar extract van garnaal en krab.",
    'whyUseIt': "• Snelle schaaldiersmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Het concentraat is sterker.",
}

TECHNICAL['liquid_fish_protein_concentrate'] = {
    'identity.shortDefinition': "Geconcentreerd vloeibaar viseiwithydrolysaat met ongeveer 20 procent eiwit. Zoals geleverd ongeveer 20 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} is minder geconcentreerd, dus er is meer van nodig voor hetzelfde effect.",
}

PLAIN['liquid_fish_protein_concentrate'] = {
    'whatIsIt': "Een geconcentreerd vloeibaar viseiwithydrolysaat.",
    'whyUseIt': "• Snelle vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vishydrolysaat is zwakker, dus u hebt er meer van nodig.",
}

TECHNICAL['liquid_kelp'] = {
    'identity.shortDefinition': "Vloeibaar kelpextract: mineralen, betaïnes en een mariene toon.",
    'primaryFunctions[0]': "Voegt mineralen, betaïnes en een lichte mariene toon toe.",
    'primaryFunctions[1]': "Vult marien en hartig aas aan.",
    'mechanisms[0].summary': "Kelpextract bevat zeemineralen en jodium, oplosbare suikers zoals mannitol, en betaïnes, die oplossen en vrijkomen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een lichte mariene, minerale afgifte.",
    'limitations[0]': "Zout en mineraal: te veel maakt het aas scherp.",
    'limitations[1]': "De aantrekking is mild; gebruik het als ondersteunende toon.",
    'comparisons[0].summary': "{{ingredient:kelp_extract_liquid}} is geconcentreerder.",
}

PLAIN['liquid_kelp'] = {
    'whatIsIt': "Vloeibaar zeewierextract (kelp).",
    'whyUseIt': "• Mineralen, betaïnes en een lichte zeetoon\n• Past bij marien en hartig aas",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Een lichte mariene, minerale afgifte.",
    'watchOut': "• Zout: gebruik weinig\n• Mild: een ondersteunende toon",
    'comparedWith[0].text': "Het kelpextract is sterker.",
}

TECHNICAL['liquid_lecithin'] = {
    'identity.shortDefinition': "Vloeibare sojalecithine: fosfolipiden die nog in sojaolie zijn opgelost, ongeveer 98 procent vetachtige stof en dik als honing.",
    'primaryFunctions[0]': "Emulgeert oliën in het deeg en in de afgifte van de boilie.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken.",
    'mechanisms[0].summary': "Fosfolipiden hebben een waterminnende kop en vetminnende staarten; ze zitten op het grensvlak van olie en water en houden oliedruppels verdeeld in plaats van dat ze samenvloeien.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,5 tot 2 procent van de droge mix (5 tot 20 ml per kg); klop het door de eieren of roer het door de aasolie.",
    'doughEffects.summary': "Maakt het deeg gladder en soepeler en verdeelt de olie gelijkmatig.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Een gelijkmatige, fijne olie-afgifte; ook gebruikt in glugs om oliën in suspensie te houden.",
    'limitations[0]': "Voegt vet toe: tel het bij de oliën.",
    'limitations[1]': "Zeer stroperig en plakkerig om af te meten als het koud is; verwarm het voorzichtig.",
    'comparisons[0].summary': "Het poeder is ontolied en laat zich in een droge mix doseren; {{ingredient:liquid_lecithin}} voegt zijn dragerolie toe aan het vet van het aas.",
}

PLAIN['liquid_lecithin'] = {
    'whatIsIt': "Vloeibare sojalecithine, een emulgator die nog in zijn olie zit.",
    'whyUseIt': "• Mengt oliën gelijkmatig door aas en glugs\n• Draagt olieachtige smaken\n• Gebruik 5–20 ml per kg droge mix",
    'inTheDough': "Gladder, soepeler deeg met gelijkmatig verdeelde olie.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Een gelijkmatige, fijne olie-afgifte.",
    'watchOut': "• Het voegt vet toe\n• Dik als het koud is: verwarm het een beetje",
    'comparedWith[0].text': "Het poeder bevat geen olie en mengt door droge ingrediënten.",
}

TECHNICAL['liquid_liver'] = {
    'identity.shortDefinition': "Vloeibare leverlokstof; hartig, bloedrood en zeer goed oplosbaar. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Voegt een rijke, hartige, bloedachtige smaak toe die sterk afgeeft.",
    'primaryFunctions[1]': "Versterkt hartig, vlezig en vismeelaas.",
    'primaryFunctions[2]': "Kleurt aas donker roodbruin.",
    'mechanisms[0].summary': "Extractie met water haalt de oplosbare stoffen uit lever: vrije aminozuren, nucleotiden, peptiden en heempigmenten.",
    'mechanisms[1].summary': "Nucleotiden zoals inosinemonofosfaat en vrije aminozuren zijn sterke smaakprikkels voor vissen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix aan vismeel- en vleesaas als deel van de natte ingrediënten, of puur als glug; een klein aandeel geeft al een hartige, bloedrode afgifte.",
    'doughEffects.summary': "Dun en bloedrood: het kleurt het deeg diepbruin en telt volledig als vloeistof, dus het neemt de plaats in van wat ei of water in plaats van erbij te komen.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe voor een sterkere afgifte.",
    'finishedBaitEffects.summary': "Donker aas met een sterke hartige afgifte.",
    'limitations[0]': "Bederft snel na openen: koel en gesloten bewaren.",
    'limitations[1]': "Sterk: overdoseren overheerst het aas.",
    'limitations[2]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:liquid_liver_extract}} is een geconcentreerd waterextract met een vermeld eiwitgehalte.",
}

PLAIN['liquid_liver'] = {
    'whatIsIt': "Een vloeibare leverlokstof; hartig en bloedrood.",
    'whyUseIt': "• Rijke, hartige, bloedachtige smaak\n• Versterkt vlezig en vismeelaas\n• Donker roodbruine kleur",
    'inTheDough': "Dun en rood: het kleurt het deeg en vervangt wat ei.",
    'duringCooking': "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    'finishedBait': "Donker aas met een sterke hartige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Sterk: niet overdrijven\n• Producten verschillen",
    'comparedWith[0].text': "Vloeibaar leverextract is geconcentreerder.",
}

TECHNICAL['liquid_liver_extract'] = {
    'identity.shortDefinition': "Geconcentreerd waterextract van lever. Zoals geleverd ongeveer 12 procent eiwit.",
    'primaryFunctions[0]': "Voegt een rijke, hartige, bloedachtige smaak toe die sterk afgeeft.",
    'primaryFunctions[1]': "Versterkt hartig, vlezig en vismeelaas.",
    'primaryFunctions[2]': "Kleurt aas donker roodbruin.",
    'mechanisms[0].summary': "Extractie met water haalt de oplosbare stoffen uit lever: vrije aminozuren, nucleotiden, peptiden en heempigmenten.",
    'mechanisms[1].summary': "Nucleotiden zoals inosinemonofosfaat en vrije aminozuren zijn sterke smaakprikkels voor vissen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe voor een sterkere afgifte.",
    'finishedBaitEffects.summary': "Donker aas met een sterke hartige afgifte.",
    'limitations[0]': "Bederft snel na openen: koel en gesloten bewaren.",
    'limitations[1]': "Sterk: overdoseren overheerst het aas.",
    'limitations[2]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:liver_extract_liquid}} is dikker en geconcentreerder.",
}

PLAIN['liquid_liver_extract'] = {
    'whatIsIt': "Een geconcentreerd waterextract van lever.",
    'whyUseIt': "• Rijke, hartige, bloedachtige smaak\n• Versterkt vlezig en vismeelaas\n• Donker roodbruine kleur",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    'finishedBait': "Donker aas met een sterke hartige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Sterk: niet overdrijven\n• Producten verschillen",
    'comparedWith[0].text': "Het leverextractconcentraat is dikker.",
}

TECHNICAL['liquid_mussel_extract'] = {
    'identity.shortDefinition': "Vloeibaar kookextract van mosselen; natuurlijke schelpdiersmaak. Zoals geleverd ongeveer 6 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare mosselsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:mussel_hydrolysate}} bevat meer verteerd eiwit; het extract is lichter.",
}

PLAIN['liquid_mussel_extract'] = {
    'whatIsIt': "Een vloeibaar kookextract van mosselen.",
    'whyUseIt': "• Snelle mosselsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Mosselhydrolysaat bevat meer eiwit.",
}

TECHNICAL['liquid_oyster_extract'] = {
    'identity.shortDefinition': "Kookextract van oesters; een zoete schelpdiertoon. Zoals geleverd ongeveer 6 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare zoete schelpdiersmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:oyster_hydrolysate}} bevat meer verteerd eiwit.",
}

PLAIN['liquid_oyster_extract'] = {
    'whatIsIt': "Een vloeibaar kookextract van oesters met een zoete schelpdiertoon.",
    'whyUseIt': "• Snelle zoete schelpdiersmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Oesterhydrolysaat bevat meer eiwit.",
}

TECHNICAL['liquid_predigested_fish'] = {
    'identity.shortDefinition': "Voorverteerde hele vis in vloeibare vorm; snel vrijkomende peptiden. Zoals geleverd ongeveer 14 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:predigested_fish_liquid}} is een zeer vergelijkbaar product; het etiket bepaalt de sterkte.",
}

PLAIN['liquid_predigested_fish'] = {
    'whatIsIt': "Hele vis, voorverteerd tot een vloeistof.",
    'whyUseIt': "• Snelle vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Voorverteerde visvloeistof is bijna hetzelfde.",
}

TECHNICAL['liquid_squid_extract'] = {
    'identity.shortDefinition': "Vloeibaar inktvisextract; een zoet-hartige oplosbare lokstof. Zoals geleverd ongeveer 8 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare inktvissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:squid_hydrolysate}} bevat meer verteerd eiwit.",
}

PLAIN['liquid_squid_extract'] = {
    'whatIsIt': "Een vloeibaar inktvisextract, zoet en hartig.",
    'whyUseIt': "• Snelle inktvissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Inktvishydrolysaat bevat meer eiwit.",
}

TECHNICAL['liquid_superstim'] = {
    'identity.shortDefinition': "Liquid Superstim: een vloeibaar merkmengsel van smaakprikkels en zoetstoffen voor soaks en pasta.",
    'primaryFunctions[0]': "Geeft snel smaakprikkels en zoetheid af.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas en pasta.",
    'mechanisms[0].summary': "Opgeloste smaakprikkels en zoetstoffen diffunderen meteen uit het aas; de precieze stoffen zijn die van de fabrikant.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBaitEffects.summary': "Aas met een snelle zoete afgifte.",
    'limitations[0]': "Het recept is van de fabrikant en wordt niet vermeld.",
    'limitations[1]': "Overdoseren geeft een scherpe smaak.",
    'comparisons[0].summary': "{{ingredient:minamino_syrup}} is gebouwd op aminozuren; Superstim op prikkels en zoetstoffen.",
}

PLAIN['liquid_superstim'] = {
    'whatIsIt': "Een vloeibaar merkmengsel van smaakprikkels en zoetstoffen.",
    'whyUseIt': "• Snelle zoete, prikkelende afgifte\n• Voor soaks en pasta",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle zoete afgifte.",
    'watchOut': "• Recept niet vermeld: doseer volgens het etiket\n• Te veel smaakt scherp",
    'comparedWith[0].text': "Minamino is gebouwd op aminozuren.",
}

TECHNICAL['liquid_sweet_fruit_amino'] = {
    'identity.shortDefinition': "Zoete, fruitige compound van vrije aminozuren.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een zoet, fruitig smaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:summer_amino_compound}} is ongearomatiseerd en afgestemd op warm water.",
}

PLAIN['liquid_sweet_fruit_amino'] = {
    'whatIsIt': "Een zoete, fruitige compound van vrije aminozuren.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een zoet, fruitig profiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "De zomercompound is ongearomatiseerd.",
}

TECHNICAL['liquid_yeast'] = {
    'identity.shortDefinition': "Vloeibare gistsuspensie; een hartige lokstof met B-vitamines. Zoals geleverd ongeveer 8 procent eiwit.",
    'primaryFunctions[0]': "Voegt een hartige umami-gistsmaak toe, rijk aan nucleotiden.",
    'primaryFunctions[1]': "Levert B-vitamines.",
    'primaryFunctions[2]': "Geeft sterk af.",
    'mechanisms[0].summary': "Gist is rijk aan nucleotiden zoals inosine- en guanosinemonofosfaat en aan glutamaat, die de hartige smaak geven en het azen prikkelen. In de suspensie blijft veel ervan in de cellen en komt het langzamer vrij.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel van het oplosbare deel spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een hartige, gistige afgifte.",
    'limitations[0]': "Kan na openen gaan gisten: koel en gesloten bewaren.",
    'limitations[1]': "Sterke hartige smaak: overdoseren overheerst.",
    'comparisons[0].summary': "{{ingredient:liquid_yeast_extract}} heeft geopende cellen en is beter oplosbaar; de suspensie geeft langzamer af.",
}

PLAIN['liquid_yeast'] = {
    'whatIsIt': "Een vloeibare gistsuspensie; hartig.",
    'whyUseIt': "• Hartige gistsmaak\n• B-vitamines\n• Sterke afgifte",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Aas met een hartige, gistige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Niet overdrijven",
    'comparedWith[0].text': "Gistextract is beter oplosbaar.",
}

TECHNICAL['liquid_yeast_extract'] = {
    'identity.shortDefinition': "Vloeibaar gistextract: de opgeloste inhoud van opengebroken gistcellen; hartig, oplosbaar en rijk aan nucleotiden. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Voegt een hartige umami-gistsmaak toe, rijk aan nucleotiden.",
    'primaryFunctions[1]': "Levert B-vitamines.",
    'primaryFunctions[2]': "Geeft sterk af.",
    'mechanisms[0].summary': "Gist is rijk aan nucleotiden zoals inosine- en guanosinemonofosfaat en aan glutamaat, die de hartige smaak geven en het azen prikkelen. In het extract is de celinhoud al vrijgekomen en opgelost.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel van het oplosbare deel spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een hartige, gistige afgifte.",
    'limitations[0]': "Kan na openen gaan gisten: koel en gesloten bewaren.",
    'limitations[1]': "Sterke hartige smaak: overdoseren overheerst.",
    'comparisons[0].summary': "{{ingredient:liquid_yeast}} is de suspensie van hele cellen, trager in afgifte.",
}

PLAIN['liquid_yeast_extract'] = {
    'whatIsIt': "Een vloeibaar gistextract; hartig en oplosbaar.",
    'whyUseIt': "• Hartige gistsmaak\n• B-vitamines\n• Sterke afgifte",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken.",
    'finishedBait': "Aas met een hartige, gistige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Niet overdrijven",
    'comparedWith[0].text': "Vloeibare gist geeft langzamer af.",
}

TECHNICAL['liver_extract_liquid'] = {
    'identity.shortDefinition': "Dik leverextractconcentraat voor pasta en soaks. Zoals geleverd ongeveer 15 procent eiwit.",
    'primaryFunctions[0]': "Voegt een rijke, hartige, bloedachtige smaak toe die sterk afgeeft.",
    'primaryFunctions[1]': "Versterkt hartig, vlezig en vismeelaas.",
    'primaryFunctions[2]': "Kleurt aas donker roodbruin.",
    'mechanisms[0].summary': "Extractie met water haalt de oplosbare stoffen uit lever: vrije aminozuren, nucleotiden, peptiden en heempigmenten.",
    'mechanisms[1].summary': "Nucleotiden zoals inosinemonofosfaat en vrije aminozuren zijn sterke smaakprikkels voor vissen.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe voor een sterkere afgifte.",
    'finishedBaitEffects.summary': "Donker aas met een sterke hartige afgifte.",
    'limitations[0]': "Bederft snel na openen: koel en gesloten bewaren.",
    'limitations[1]': "Sterk: overdoseren overheerst het aas.",
    'limitations[2]': "De samenstelling verschilt per product.",
    'comparisons[0].summary': "{{ingredient:liquid_liver_extract}} is dunner en iets zwakker.",
}

PLAIN['liver_extract_liquid'] = {
    'whatIsIt': "Een dik leverextractconcentraat.",
    'whyUseIt': "• Rijke, hartige, bloedachtige smaak\n• Versterkt vlezig en vismeelaas\n• Donker roodbruine kleur",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit; voeg een deel na het koken toe.",
    'finishedBait': "Donker aas met een sterke hartige afgifte.",
    'watchOut': "• Koel en gesloten bewaren\n• Sterk: niet overdrijven\n• Producten verschillen",
    'comparedWith[0].text': "Vloeibaar leverextract is dunner.",
}

TECHNICAL['liver_flavour'] = {
    'identity.shortDefinition': "Lever-flavour: een vlezig, hartig lever-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij {{ingredient:liver_powder}}.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Leverpoeder brengt echt eiwit en lokstoffen; {{ingredient:liver_flavour}} alleen de geur.",
}

PLAIN['liver_flavour'] = {
    'whatIsIt': "Een vlezige lever-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke vlezige geur",
    'comparedWith[0].text': "Leverpoeder is voedsel; dit is alleen flavour.",
}

TECHNICAL['liver_hydrolysate_powder'] = {
    'identity.shortDefinition': "Leverhydrolysaatpoeder: een gesproeidroogd, zeer goed oplosbaar leverhydrolysaat met ongeveer 70 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Voegt een intense, snelle hartige afgifte toe.",
    'primaryFunctions[1]': "Versterkt aas voor koud water.",
    'mechanisms[0].summary': "De gehydrolyseerde levereiwitten lossen bijna volledig op en komen snel vrij.",
    'practicalUses.summary': "2 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Lost op en maakt het deeg kleverig.",
    'cookingEffects.summary': "Spoelt bij het koken deels uit.",
    'finishedBaitEffects.summary': "Intense hartige afgifte.",
    'limitations[0]': "Hygroscopisch: goed afgesloten bewaren.",
    'limitations[1]': "Voegt geen binding toe.",
    'comparisons[0].summary': "Een zeer vergelijkbaar product; {{ingredient:liver_hydrolysate_powder}} staat iets hoger in eiwit en lager in vet vermeld.",
}

PLAIN['liver_hydrolysate_powder'] = {
    'whatIsIt': "Gesproeidroogd, oplosbaar leverhydrolysaat.",
    'whyUseIt': "• Intense hartige afgifte\n• Goed in koud water\n• Gebruik 2–10 % van de droge mix",
    'inTheDough': "Maakt het deeg kleverig.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Intense hartige afgifte.",
    'watchOut': "• Afgesloten bewaren\n• Het bindt niet",
    'comparedWith[0].text': "Gehydrolyseerd leverpoeder is zeer vergelijkbaar.",
}

TECHNICAL['low_temperature_fishmeal'] = {
    'identity.shortDefinition': "Vismeel dat op lage temperatuur is gedroogd, zodat het eiwit zeer goed verteerbaar blijft. Zoals geleverd ongeveer 70 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Levert een basismix geconcentreerd dierlijk eiwit (70 procent) met een hoge voedingswaarde.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 70 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'mechanisms[2].summary': "Drogen op lage temperatuur beperkt hitteschade en oxidatie van het eiwit, dus is er meer van verteerbaar dan bij met stoom gedroogde standaardkwaliteiten.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:lt94_fishmeal}} is één benoemde lagetemperatuurkwaliteit met een vermelde verteerbaarheid; dit is dezelfde soort meel zonder die specifieke indeling.",
}

PLAIN['low_temperature_fishmeal'] = {
    'whatIsIt': "Vismeel dat op lage temperatuur is gedroogd om het eiwit verteerbaar te houden. Ongeveer 70 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "LT94 is één benoemde kwaliteit van dezelfde soort zacht gedroogd meel.",
}

TECHNICAL['lupin_flour'] = {
    'identity.shortDefinition': "Zoet lupinemeel; eiwitrijk, vezelrijk en arm aan zetmeel. Zoals geleverd ongeveer 38 procent eiwit, 6 procent vet en 13 procent vezels.",
    'primaryFunctions[0]': "Voegt goedkoop plantaardig eiwit (38 procent) en body toe aan een basismix.",
    'primaryFunctions[1]': "Helpt het gekookte aas te binden via zijn zetmeel en eiwit.",
    'primaryFunctions[2]': "Voegt eiwit en vezels toe met weinig zetmeel.",
    'mechanisms[0].summary': "Peulvruchtenzetmeel zwelt en verstijfselt bij het koken, en de globuline-eiwitten stollen met het ei; samen geven ze een matige binding.",
    'mechanisms[1].summary': "Peulvruchteneiwit is rijk aan lysine maar arm aan methionine, dus het vult graan- en dierlijke eiwitten aan in plaats van ze te vervangen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix als goedkoper eiwit en vulstof, samen met dierlijk eiwit om de aminozuren in balans te brengen.",
    'doughEffects.summary': "Neemt makkelijk vloeistof op en geeft een glad, iets zwaar deeg.",
    'cookingEffects.summary': "Het zetmeel wordt bij het koken stevig en verstevigt het aas; rauwe boontonen koken weg.",
    'finishedBaitEffects.summary': "Matig stevig aas met een milde, zoet-boonachtige smaak.",
    'limitations[0]': "Arm aan methionine: op zichzelf geen volledig eiwit.",
    'limitations[1]': "Grote aandelen geven dicht, zwaar aas.",
    'limitations[2]': "Rauw peulvruchtenmeel bevat enzymremmers; koken van het aas vermindert ze.",
    'comparisons[0].summary': "{{ingredient:soya_flour}} heeft meer eiwit; lupinemeel heeft meer vezels, bijna geen zetmeel en een mildere smaak.",
}

PLAIN['lupin_flour'] = {
    'whatIsIt': "Meel van zoet lupinezaad: eiwitrijk en arm aan zetmeel. Ongeveer 38 procent eiwit.",
    'whyUseIt': "• Goedkoop plantaardig eiwit en body\n• Helpt het gekookte aas bij elkaar te houden\n• Voegt eiwit en vezels toe met weinig zetmeel",
    'inTheDough': "Neemt makkelijk vloeistof op; het deeg voelt glad en wat zwaar aan.",
    'duringCooking': "Wordt bij het koken stevig en verstevigt het aas.",
    'finishedBait': "Matig stevig aas met een milde, zoet-boonachtige smaak.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Te veel geeft zwaar aas\n• Moet gekookt worden om verteerbaar te zijn",
    'comparedWith[0].text': "Sojameel heeft meer eiwit; lupine is milder en vezeliger.",
}

TECHNICAL['mackerel_meal'] = {
    'identity.shortDefinition': "Vismeel van makreel, een vette pelagische vis; vetrijk en penetrant. Zoals geleverd ongeveer 65 procent eiwit en 12 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (65 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Brengt visolie (12 procent) die energie toevoegt en een olieachtig, langzaam uitwaaierend spoor.",
    'mechanisms[0].summary': "Ongeveer 65 procent eiwit en 12 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg. De visolie laat de pasta zacht en een beetje vettig aanvoelen.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een langdurige, hartige mariene afgifte die toeneemt naarmate het aas langer in het water ligt. De olie geeft in warm water een film maar remt de afgifte in koud water.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'limitations[3]': "Olierijke melen geven in koud water langzamer af; gebruik er in de winter minder van.",
    'comparisons[0].summary': "{{ingredient:salmon_meal}} heeft een vergelijkbaar oliegehalte maar een mildere, zoetere geur; makreelmeel is de penetrantste van de twee.",
}

PLAIN['mackerel_meal'] = {
    'whatIsIt': "Vismeel van makreel. Ongeveer 65 procent eiwit en 12 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Visolie voor energie en een olieachtig spoor",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar. Het voelt zacht en een beetje vettig aan.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissmaak afgeeft. Laat in warm water een olieachtige film achter.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit wisselt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om te houden\n• Gebruik minder in koud water",
    'comparedWith[0].text': "Zalmmeel is even vet maar milder; makreelmeel is penetranter.",
}

TECHNICAL['maize_grits'] = {
    'identity.shortDefinition': "Grove, van de kiem ontdane maïsgrutten; knapperig en langzaam zacht wordend. Zoals geleverd ongeveer 8 procent eiwit en 1 procent vet.",
    'primaryFunctions[0]': "Voegt een zoete maïssmaak en een felgele kleur toe.",
    'primaryFunctions[1]': "Maakt de structuur opener, zodat het aas water opneemt en afbreekt.",
    'primaryFunctions[2]': "Geeft een knapperige textuur.",
    'mechanisms[0].summary': "Het maïszetmeel verstijfselt bij normaal koken alleen aan het oppervlak van de grove deeltjes, zodat de deeltjes herkenbaar blijven en de binding zwak tot matig is.",
    'mechanisms[1].summary': "Maïs bevat gele carotenoïden en het eiwit is arm aan lysine en tryptofaan.",
    'practicalUses.summary': "Gebruikt op 3 tot 40 procent van de droge mix in zoete bases en bases in partikelstijl.",
    'doughEffects.summary': "Grove deeltjes nemen langzaam vloeistof op en geven een brokkelig deeg; laat het staan voor het rollen.",
    'cookingEffects.summary': "De deeltjes worden aan het oppervlak zacht en blijven herkenbaar; het aas wordt matig stevig.",
    'finishedBaitEffects.summary': "Open, brokkelig aas dat afbreekt en snel lokstoffen afgeeft.",
    'limitations[0]': "Zwakke binding: grove kwaliteiten hebben ei en bindmiddelen nodig om bij elkaar te blijven.",
    'limitations[1]': "Arm aan lysine: een drager, geen eiwitbron.",
    'comparisons[0].summary': "{{ingredient:cornmeal_coarse}} is volkoren en iets fijner; grutten zijn van de kiem ontdaan, harder en knapperiger.",
}

PLAIN['maize_grits'] = {
    'whatIsIt': "Grove maïsdeeltjes zonder kiem; knapperig.",
    'whyUseIt': "• Zoete maïssmaak en gele kleur\n• Maakt de structuur opener\n• Geeft een knapperige textuur",
    'inTheDough': "Neemt langzaam vloeistof op en voelt brokkelig aan; laat het staan.",
    'duringCooking': "De deeltjes worden aan de buitenkant zacht en blijven herkenbaar.",
    'finishedBait': "Open aas dat snel afbreekt.",
    'watchOut': "• Heeft ei en bindmiddelen nodig om bij elkaar te blijven\n• Slecht eiwit",
    'comparedWith[0].text': "Grof maïsmeel is zachter.",
}

TECHNICAL['maize_meal'] = {
    'identity.shortDefinition': "Gemalen hele maïs; felgele, zoete drager met een iets open textuur. Zoals geleverd ongeveer 8,5 procent eiwit en 3,8 procent vet.",
    'primaryFunctions[0]': "Voegt een zoete maïssmaak en een felgele kleur toe.",
    'primaryFunctions[1]': "Maakt de structuur opener, zodat het aas water opneemt en afbreekt.",
    'primaryFunctions[2]': "Dient als goedkope, vertrouwde drager voor aas in partikelstijl.",
    'mechanisms[0].summary': "Het maïszetmeel verstijfselt bij normaal koken alleen aan het oppervlak van de grove deeltjes, zodat de deeltjes herkenbaar blijven en de binding zwak tot matig is.",
    'mechanisms[1].summary': "Maïs bevat gele carotenoïden en het eiwit is arm aan lysine en tryptofaan.",
    'practicalUses.summary': "Gebruikt op 3 tot 40 procent van de droge mix: een klein aandeel maakt een vismeel- of vogelvoermix lichter van kleur en zoeter, een groot aandeel vormt de open, brokkelige basis van aas in partikelstijl.",
    'doughEffects.summary': "Het grove meel neemt het ei langzaam op en houdt het deeg open en een beetje korrelig, zodat het aas gelijkmatig doorkookt; het bevat geen gluten en voegt body toe, geen rek.",
    'cookingEffects.summary': "De deeltjes worden aan het oppervlak zacht en blijven herkenbaar; het aas wordt matig stevig.",
    'finishedBaitEffects.summary': "Open, brokkelig aas dat afbreekt en snel lokstoffen afgeeft.",
    'limitations[0]': "Zwakke binding: grove kwaliteiten hebben ei en bindmiddelen nodig om bij elkaar te blijven.",
    'limitations[1]': "Arm aan lysine: een drager, geen eiwitbron.",
    'comparisons[0].summary': "{{ingredient:maize_flour}} is fijner gemalen en rolt gladder.",
}

PLAIN['maize_meal'] = {
    'whatIsIt': "Gemalen hele maïs: geel en zoet.",
    'whyUseIt': "• Zoete maïssmaak en gele kleur\n• Maakt de structuur opener\n• Goedkope, vertrouwde drager",
    'inTheDough': "Houdt het deeg open en een beetje korrelig; het voegt body toe, geen rek.",
    'duringCooking': "De deeltjes worden aan de buitenkant zacht en blijven herkenbaar.",
    'finishedBait': "Open aas dat snel afbreekt.",
    'watchOut': "• Heeft ei en bindmiddelen nodig om bij elkaar te blijven\n• Slecht eiwit",
    'comparedWith[0].text': "Fijn maïsmeel is fijner en gladder.",
}

TECHNICAL['malt_extract'] = {
    'identity.shortDefinition': "Moutextract: geconcentreerd extract van gemoute gerst, rijk aan maltose; moutig en zoet.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Voegt een moutig aroma en een beetje oplosbaar eiwit toe.",
    'mechanisms[0].summary': "Maltose en glucose lossen op en binden water, zodat de stroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix als deel van de natte ingrediënten, of gebruikt in soaks en glugs.",
    'doughEffects.summary': "Stroperig en kleverig: het maakt het deeg plakkeriger en gladder. Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:barley_malt_syrup}} is in wezen hetzelfde product; het etiket bepaalt sterkte en kleur.",
}

PLAIN['malt_extract'] = {
    'whatIsIt': "Vloeibaar moutextract; moutig en zoet.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Voegt een moutig aroma en een beetje oplosbaar eiwit toe",
    'inTheDough': "Maakt het deeg plakkeriger en gladder. Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Gerstemoutstroop is in wezen hetzelfde.",
}

TECHNICAL['maltodextrin'] = {
    'identity.shortDefinition': "Maltodextrine: een gesproeidroogd, deels afgebroken zetmeel; nauwelijks zoet en snel oplossend.",
    'primaryFunctions[0]': "Draagt poedervormige flavours en vloeistoffen.",
    'primaryFunctions[1]': "Voegt oplosbare bulk toe die uit het aas oplost.",
    'mechanisms[0].summary': "De korte glucoseketens lossen snel op, zodat het vroeg uit het aas gaat en het opent.",
    'practicalUses.summary': "1 tot 8 procent van de droge mix; ook de gebruikelijke drager van poedervormige flavours.",
    'doughEffects.summary': "Lost op in de vloeistof en maakt het deeg iets plakkerig.",
    'cookingEffects.summary': "Een deel lost op in het kookwater.",
    'finishedBaitEffects.summary': "Iets snellere afbraak en afgifte.",
    'limitations[0]': "Weinig smaak en weinig voedingswaarde behalve energie.",
    'limitations[1]': "Hoge doseringen maken het deeg plakkerig.",
    'comparisons[0].summary': "Druivensuiker is zoet en een enkelvoudige suiker; {{ingredient:maltodextrin}} is nauwelijks zoet en vooral een drager.",
}

PLAIN['maltodextrin'] = {
    'whatIsIt': "Een nauwelijks zoet, snel oplossend zetmeelpoeder.",
    'whyUseIt': "• Draagt poedervormige flavours\n• Helpt aas af te breken\n• Gebruik 1–8 % van de droge mix",
    'inTheDough': "Lost op en maakt het deeg wat plakkerig.",
    'duringCooking': "Een deel lost op in het kookwater.",
    'finishedBait': "Het aas breekt wat sneller af en geeft wat sneller af.",
    'watchOut': "• Weinig eigen smaak\n• Te veel maakt het deeg plakkerig",
    'comparedWith[0].text': "Druivensuiker is zoet; maltodextrine nauwelijks.",
}

TECHNICAL['mango_flavour'] = {
    'identity.shortDefinition': "Mango-flavour: een tropisch mango-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij ananas en room.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Ananas is friszuurder; {{ingredient:mango_flavour}} is ronder en zoeter.",
}

PLAIN['mango_flavour'] = {
    'whatIsIt': "Een tropische mango-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Ananas is friszuurder.",
}

TECHNICAL['maple_syrup'] = {
    'identity.shortDefinition': "Ahornsiroop: ingedikt ahornsap, vooral sucrose; karamelzoet en aromatisch.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Voegt een aroma van karamel en ahorn toe.",
    'mechanisms[0].summary': "Sucrose lost op en bindt water, zodat de siroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix als deel van de natte ingrediënten, of gebruikt in soaks en glugs.",
    'doughEffects.summary': "Stroperig en kleverig: het maakt het deeg plakkeriger en gladder. Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:honey}} is dikker en bloemig; ahornsiroop is dunner met een toon van karamel en ahorn.",
}

PLAIN['maple_syrup'] = {
    'whatIsIt': "Ahornsiroop; karamelzoet en aromatisch.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Voegt een aroma van karamel en ahorn toe",
    'inTheDough': "Maakt het deeg plakkeriger en gladder. Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Honing is dikker en bloemig.",
}

TECHNICAL['marine_amino_blend'] = {
    'identity.shortDefinition': "Mengsel van mariene vrije aminozuren en betaïne.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een marien smaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:marine_amino_compound}} mist de toegevoegde betaïne.",
}

PLAIN['marine_amino_blend'] = {
    'whatIsIt': "Een mengsel van mariene vrije aminozuren met betaïne.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een marien profiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "De mariene compound heeft geen toegevoegde betaïne.",
}

TECHNICAL['marine_amino_compound'] = {
    'identity.shortDefinition': "Vrije aminozuren uit mariene hydrolysaten in vloeibare vorm.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een marien smaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:marine_amino_blend}} voegt betaïne toe aan dezelfde soort basis.",
}

PLAIN['marine_amino_compound'] = {
    'whatIsIt': "Vrije aminozuren uit mariene hydrolysaten in vloeibare vorm.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een marien profiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "Het mariene mengsel voegt betaïne toe.",
}

TECHNICAL['marine_blend_oil'] = {
    'identity.shortDefinition': "Mariene mengolie: een mengsel van vis- en krilloliën voor een veelzijdig marien profiel.",
    'primaryFunctions[0]': "Voegt een veelzijdig marien aroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "De mengverhouding hangt af van het product.",
    'comparisons[0].summary': "Visolie is één bron; {{ingredient:marine_blend_oil}} voegt krill toe.",
}

PLAIN['marine_blend_oil'] = {
    'whatIsIt': "Een mengsel van vis- en krilloliën.",
    'whyUseIt': "• Voegt een veelzijdig marien aroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Mengsels verschillen",
    'comparedWith[0].text': "Visolie is één enkele bron.",
}

TECHNICAL['marine_peptide_powder'] = {
    'identity.shortDefinition': "Poeder van vispeptiden met een laag molecuulgewicht uit enzymatische hydrolyse. Zoals geleverd ongeveer 85 procent eiwit en 2 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke vissmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:hydrolyzed_fish_protein}} is minder ver afgebroken; het peptidepoeder heeft kleinere peptiden, lost sneller op en kan bitterder smaken.",
}

PLAIN['marine_peptide_powder'] = {
    'whatIsIt': "Kleine vispeptiden uit enzymatische afbraak. Ongeveer 85 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke vissmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Gehydrolyseerd viseiwit is minder afgebroken; peptiden geven sneller af maar kunnen bitter smaken.",
}

TECHNICAL['marine_phytoplankton_extract'] = {
    'identity.shortDefinition': "Vloeibaar extract van mariene microalgen; een groene mariene toon.",
    'primaryFunctions[0]': "Brengt een oplosbare groene mariene smaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Extractie haalt de oplosbare algenstoffen eruit (aminozuren, suikers en zouten) en kleur.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:phytoplankton_powder}} is de hele gedroogde alg, vooral voor kleur; het extract wordt gebruikt om zijn oplosbare smaak.",
}

PLAIN['marine_phytoplankton_extract'] = {
    'whatIsIt': "Een vloeibaar extract van zeealgen met een groene mariene toon.",
    'whyUseIt': "• Snelle groene mariene smaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Fytoplanktonpoeder is de hele gedroogde alg.",
}

TECHNICAL['marine_protein_concentrate'] = {
    'identity.shortDefinition': "Geraffineerd viseiwitconcentraat met ongeveer 82 procent eiwit en weinig vet of as; niet gehydrolyseerd.",
    'primaryFunctions[0]': "Verhoogt het mariene eiwit van een mix met weinig olie en as.",
    'primaryFunctions[1]': "Bindt beter dan vismeel of hydrolysaten.",
    'primaryFunctions[2]': "Geeft een matige vissmaak af.",
    'mechanisms[0].summary': "Botten en het grootste deel van de olie zijn verwijderd, zodat intact viseiwit overblijft; een deel ervan is oplosbaar, het meeste niet.",
    'mechanisms[1].summary': "Het intacte eiwit neemt water op en stolt met het ei, zodat het de binding versterkt in plaats van verzwakt.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix om een mariene mix te versterken zonder hem zachter te maken.",
    'doughEffects.summary': "Neemt vloeistof op en geeft een glad, samenhangend deeg.",
    'cookingEffects.summary': "Stolt met het ei en verstevigt het aas.",
    'finishedBaitEffects.summary': "Stevig, schoon ruikend aas met een matige, gelijkmatige mariene afgifte.",
    'limitations[0]': "Duur voor zijn aantrekking, die matig is.",
    'limitations[1]': "Geen snel afgevende lokstof; voeg zo nodig een oplosbare toe.",
    'comparisons[0].summary': "{{ingredient:hydrolyzed_fish_protein}} lost meteen op en geeft meteen af maar maakt het aas zachter; het concentraat bindt en geeft langzaam af.",
}

PLAIN['marine_protein_concentrate'] = {
    'whatIsIt': "Geraffineerd viseiwit, ongeveer 82 procent eiwit, niet afgebroken.",
    'whyUseIt': "• Marien eiwit met weinig olie of bot\n• Bindt beter dan vismeel\n• Matige vissmaak",
    'inTheDough': "Neemt vloeistof op en geeft een glad deeg dat bij elkaar blijft.",
    'duringCooking': "Stolt met het ei en verstevigt het aas.",
    'finishedBait': "Stevig aas met een gelijkmatige, matige visafgifte.",
    'watchOut': "• Prijzig voor zijn aantrekking\n• Voeg een snel afgevende lokstof toe als u die wilt",
    'comparedWith[0].text': "Gehydrolyseerd viseiwit geeft meteen af maar maakt het aas zachter; dit bindt en geeft langzaam af.",
}

TECHNICAL['mealworm_hydrolysate'] = {
    'identity.shortDefinition': "Vloeibaar enzymatisch hydrolysaat van meelwormlarven.",
    'primaryFunctions[0]': "Voegt de smaak van insectenlarven toe, een natuurlijk voedsel van karper en andere soorten.",
    'primaryFunctions[1]': "Geeft snel af in soaks en pasta.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot oplosbare peptiden en vrije aminozuren.",
    'mechanisms[1].summary': "De smaak van insectenlarven kennen de vissen uit hun eigen water.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix als deel van de natte ingrediënten, of in soaks.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken.",
    'finishedBaitEffects.summary': "Aas met een snelle afgifte van natuurlijk voedsel.",
    'limitations[0]': "Weinig producten vermelden hun samenstelling; de sterkte is onzeker.",
    'limitations[1]': "Na openen koel en gesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:worm_hydrolysate}} draagt de smaak van regenworm, een gangbaarder karpervoedsel.",
}

PLAIN['mealworm_hydrolysate'] = {
    'whatIsIt': "Een vloeibaar hydrolysaat van meelwormlarven.",
    'whyUseIt': "• Smaak van insectenlarven, een natuurlijk voedsel\n• Geeft snel af",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit.",
    'finishedBait': "Een snelle afgifte van natuurlijk voedsel.",
    'watchOut': "• Sterkte onzeker: volg het etiket\n• Na openen koel bewaren",
    'comparedWith[0].text': "Wormhydrolysaat smaakt naar regenworm.",
}

TECHNICAL['mealworm_meal'] = {
    'identity.shortDefinition': "Meelwormmeel: gedroogde gemalen larven van de gele meelworm met ongeveer 52 procent eiwit en 28 procent vet.",
    'primaryFunctions[0]': "Voegt vetrijk insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Insectenmeel bestaat uit eiwit, vet en wat chitine uit de cuticula; het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 52 procent eiwit en 28 procent vet.",
    'doughEffects.summary': "Vettig; het neemt minder vloeistof op dan magerder meel.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Rijk, zacht hartig aas.",
    'limitations[0]': "Veel vet: let op de totale olie van het aas.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Ontvet insectenmeel is magerder; {{ingredient:mealworm_meal}} brengt veel meer vet mee.",
}

PLAIN['mealworm_meal'] = {
    'whatIsIt': "Gemalen gedroogde meelwormen.",
    'whyUseIt': "• Vetrijk insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; verder verandert er weinig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Het is erg vet\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Insectenmeel is magerder.",
}

TECHNICAL['meat_and_bone_meal'] = {
    'identity.shortDefinition': "Vlees-beendermeel: gesmolten vlees en bot met ongeveer 50 procent eiwit en 10 procent vet, rijk aan as en calcium.",
    'primaryFunctions[0]': "Voegt hartig eiwit en mineralen toe.",
    'primaryFunctions[1]': "Voegt dichtheid toe.",
    'mechanisms[0].summary': "Een groot deel is botmineraal, dat gewicht en calcium toevoegt maar geen binding.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix.",
    'doughEffects.summary': "Korrelig; neemt langzaam vloeistof op.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Dicht, hartig aas.",
    'limitations[0]': "Veel as verlaagt het verteerbare eiwit.",
    'limitations[1]': "Gebruik en handel zijn in sommige landen beperkt; controleer de plaatselijke regels.",
    'comparisons[0].summary': "Pluimveemeel is rijker aan eiwit en lager in as; {{ingredient:meat_and_bone_meal}} brengt meer mineraal mee.",
}

PLAIN['meat_and_bone_meal'] = {
    'whatIsIt': "Gesmolten vlees-beendermeel.",
    'whyUseIt': "• Hartig eiwit met mineralen\n• Voegt gewicht toe\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Voelt korrelig aan.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Dicht, hartig aas.",
    'watchOut': "• Veel bot, minder echt eiwit\n• In sommige landen beperkt",
    'comparedWith[0].text': "Pluimveemeel heeft meer eiwit en minder bot.",
}

TECHNICAL['meat_flavour'] = {
    'identity.shortDefinition': "Vlees-flavour: een vlezig flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij vlees- en gistbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Lever is rijker en bloederiger; {{ingredient:meat_flavour}} is een algemene vlezige toon.",
}

PLAIN['meat_flavour'] = {
    'whatIsIt': "Een vlezige flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke vlezige geur",
    'comparedWith[0].text': "Lever is rijker.",
}

TECHNICAL['melon_flavour'] = {
    'identity.shortDefinition': "Meloen-flavour: een flavourconcentraat van frisse honingmeloen.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Licht en fris.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Watermeloen is groener en wateriger; {{ingredient:melon_flavour}} is zoeter.",
}

PLAIN['melon_flavour'] = {
    'whatIsIt': "Een frisse meloen-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Watermeloen is frisser.",
}

TECHNICAL['menhaden_meal'] = {
    'identity.shortDefinition': "Amerikaans vismeel van menhaden, een vette haringachtige vis; vetrijk met een sterke geur. Zoals geleverd ongeveer 62 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (62 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 62 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:herring_meal}} heeft meer eiwit en een zuiverdere geur; menhadenmeel is goedkoper, vetter van smaak en penetranter.",
}

PLAIN['menhaden_meal'] = {
    'whatIsIt': "Amerikaans vismeel van menhaden. Ongeveer 62 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Haringmeel heeft meer eiwit; menhadenmeel is goedkoper en ruikt sterker.",
}

TECHNICAL['micellar_casein'] = {
    'identity.shortDefinition': "Micellaire caseïne: natieve caseïnemicellen, door filtratie uit magere melk gescheiden, niet met zuur of stremsel. Zoals geleverd ongeveer 85 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Bouwt als dichte melkeiwitbasis stevig, duurzaam aas.",
    'primaryFunctions[1]': "Verhoogt het eiwitgehalte (85 procent) met bijna geen vet of lactose.",
    'primaryFunctions[2]': "Bindt zodra het gehydrateerd is en houdt een deeg met weinig meel bij elkaar.",
    'mechanisms[0].summary': "De natieve micellen verdelen zich langzaam in water in plaats van als harde korrels te blijven, zodat het eiwit geleidelijk hydrateert en het deeg verdikt.",
    'mechanisms[1].summary': "Gehydrateerde caseïnedeeltjes zwellen en pakken zich op tot een dichte, rubberachtige massa; caseïne is hittebestendig en stolt niet bij het koken, maar het ei dat eromheen stolt geeft een van de stevigste structuren in het aasmaken.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in melkeiwitmixen en mixen voor hard haakaas, meestal in balans gebracht met een oplosbaar caseïnaat, wei of een hydrolysaat dat de aantrekking brengt.",
    'doughEffects.summary': "Neemt vloeistof langzaam op: het deeg voelt eerst droog aan en wordt stijver als het staat, dus laat het een paar minuten rusten voordat u de vloeistof bijstelt.",
    'cookingEffects.summary': "Het koken laat het ei rond de gezwollen caseïne stollen en geeft een taaie, rubberachtige huid; lang koken maakt het aas duidelijk harder.",
    'finishedBaitEffects.summary': "Hard, lang meegaand aas dat bestand is tegen witvis en langzaam afbreekt, met weinig eigen afgifte.",
    'limitations[0]': "Hoge doseringen maken het aas erg hard, rubberachtig en traag afbrekend.",
    'limitations[1]': "Op zichzelf flauw: het brengt weinig aantrekking mee en geeft weinig af.",
    'limitations[2]': "Kwaliteiten verschillen in maaswijdte en eiwit; fijne kwaliteiten mengen en rollen makkelijker.",
    'comparisons[0].summary': "Met zuur neergeslagen {{ingredient:casein}} blijft korrelig en wordt harder; micellaire caseïne verdeelt zich meer en wordt gladder en iets zachter stevig.",
}

PLAIN['micellar_casein'] = {
    'whatIsIt': "Natieve micellaire caseïne, uit melk gefilterd; mild en langzaam oplosbaar. Ongeveer 85 procent eiwit, bijna geen vet.",
    'whyUseIt': "• Maakt aas stevig en lang meegaand\n• Veel eiwit, bijna geen vet\n• Bindt zodra het nat is",
    'inTheDough': "Neemt vloeistof langzaam op. Laat het deeg rusten voordat u meer vloeistof toevoegt.",
    'duringCooking': "Het ei eromheen stolt bij het koken taai en rubberachtig. Hoe langer u kookt, hoe harder het wordt.",
    'finishedBait': "Hard, duurzaam aas waar kleine vis moeite mee heeft; weinig eigen smaak.",
    'watchOut': "• Te veel geeft keihard aas\n• Voeg lokstoffen toe: het smaakt naar weinig\n• Fijne kwaliteiten rollen makkelijker",
    'comparedWith[0].text': "Gewone caseïne is korreliger en wordt harder.",
}

TECHNICAL['micro_glitter'] = {
    'identity.shortDefinition': "Microglitter: fijne eetbare glittervlokjes voor schittering.",
    'primaryFunctions[0]': "Geeft haakaas schittering.",
    'primaryFunctions[1]': "Laat haakaas opvallen tussen het losse voer.",
    'mechanisms[0].summary': "Platte vlokjes weerkaatsen licht als kleine spiegeltjes terwijl het aas draait.",
    'practicalUses.summary': "0,05 tot 1 procent van de droge mix.",
    'doughEffects.summary': "Meng het met de poeders voor een gelijkmatige verdeling; geen effect op de binding.",
    'cookingEffects.summary': "Normaal koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Haakaas dat schittert.",
    'limitations[0]': "Gebruik alleen eetbare glitter.",
    'limitations[1]': "Alleen visueel: geen voedingswaarde en geen smaak.",
    'comparisons[0].summary': "Parelmoermica geeft een gelijkmatige glans; {{ingredient:micro_glitter}} geven losse schitteringen.",
}

PLAIN['micro_glitter'] = {
    'whatIsIt': "Fijne eetbare glitter.",
    'whyUseIt': "• Schittering\n• Haakaas valt op\n• Gebruik 0,05–1 % van de droge mix",
    'inTheDough': "Meng het met de poeders.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Haakaas dat schittert.",
    'watchOut': "• Alleen eetbare glitter\n• Alleen voor het oog: geen voedingswaarde",
    'comparedWith[0].text': "Mica geeft een gelijkmatige glans.",
}

TECHNICAL['micronized_maize'] = {
    'identity.shortDefinition': "Gemicroniseerde maïs: met infrarood gekookte maïsvlokken waarvan het zetmeel al verstijfseld is, voor een snellere vertering. Zoals geleverd ongeveer 8,5 procent eiwit en 3,8 procent vet.",
    'primaryFunctions[0]': "Voegt een zoete maïssmaak en een felgele kleur toe.",
    'primaryFunctions[1]': "Maakt de structuur opener, zodat het aas water opneemt en afbreekt.",
    'primaryFunctions[2]': "Voorgekookt zetmeel wordt sneller verteerd en bindt iets meer.",
    'mechanisms[0].summary': "Het maïszetmeel verstijfselt bij normaal koken alleen aan het oppervlak van de grove deeltjes, zodat de deeltjes herkenbaar blijven en de binding zwak tot matig is.",
    'mechanisms[1].summary': "Maïs bevat gele carotenoïden en het eiwit is arm aan lysine en tryptofaan.",
    'practicalUses.summary': "Gebruikt op 3 tot 40 procent van de droge mix in zoete bases en bases in partikelstijl.",
    'doughEffects.summary': "Grove deeltjes nemen langzaam vloeistof op en geven een brokkelig deeg; laat het staan voor het rollen.",
    'cookingEffects.summary': "De deeltjes worden aan het oppervlak zacht en blijven herkenbaar; het aas wordt matig stevig.",
    'finishedBaitEffects.summary': "Open, brokkelig aas dat afbreekt en snel lokstoffen afgeeft.",
    'limitations[0]': "Zwakke binding: grove kwaliteiten hebben ei en bindmiddelen nodig om bij elkaar te blijven.",
    'limitations[1]': "Arm aan lysine: een drager, geen eiwitbron.",
    'comparisons[0].summary': "{{ingredient:maize_meal}} is rauw; gemicroniseerde maïs is voorgekookt, bindt iets meer en is makkelijker verteerbaar.",
}

PLAIN['micronized_maize'] = {
    'whatIsIt': "Maïs die met infraroodhitte tot vlokken is gekookt.",
    'whyUseIt': "• Zoete maïssmaak en gele kleur\n• Maakt de structuur opener\n• Voorgekookt zetmeel wordt sneller verteerd en bindt iets meer",
    'inTheDough': "Neemt langzaam vloeistof op en voelt brokkelig aan; laat het staan.",
    'duringCooking': "De deeltjes worden aan de buitenkant zacht en blijven herkenbaar.",
    'finishedBait': "Open aas dat snel afbreekt.",
    'watchOut': "• Heeft ei en bindmiddelen nodig om bij elkaar te blijven\n• Slecht eiwit",
    'comparedWith[0].text': "Rauw maïsmeel bindt minder en wordt langzamer verteerd.",
}

TECHNICAL['milk_b'] = {
    'identity.shortDefinition': "Milk B: een zoet merklokstofpoeder op basis van melk voor romig en fruitig aas. Zoals geleverd ongeveer 20 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Geeft een romige, door lactose zoete smaak die goed afgeeft.",
    'primaryFunctions[1]': "Brengt melkvet dat het aas zachter maakt en roomsmaken draagt.",
    'primaryFunctions[2]': "Kleurt en karamelliseert iets bij het koken, met een toon van gekookte melk.",
    'mechanisms[0].summary': "Vooral lactose met 20 procent melkeiwit en 10 procent melkvet; de lactose en de wei-eiwitten lossen op en komen vrij.",
    'mechanisms[1].summary': "Lactose reageert bij verhitting met melkeiwit en geeft de bruine kleur en karamelachtige tonen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zoet, romig en fruitig aas.",
    'doughEffects.summary': "Lost deels op en maakt het deeg zachter en gladder; het bindt hooguit matig.",
    'cookingEffects.summary': "Kleurt iets bruin en maakt de binding zachter; lang koken maakt het aas donkerder.",
    'finishedBaitEffects.summary': "Zachter aas met een zoete, romige afgifte. Het vet geeft een gladde, rijke structuur.",
    'limitations[0]': "Lactose trekt vocht aan en het vet wordt na verloop van tijd oud: goed afgesloten bewaren en vers gebruiken.",
    'limitations[1]': "Hoge aandelen maken het aas zachter en korten de tijd dat het in het water meegaat.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} is gewone gedroogde melk; dit is een gezoet, gearomatiseerd lokstofmengsel waarvan de fabrikant het recept bepaalt.",
}

PLAIN['milk_b'] = {
    'whatIsIt': "Een zoet merklokstofpoeder op basis van melk. Ongeveer 20 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Romige, zoete smaak die goed afgeeft\n• Melkvet voor een rijke structuur\n• Een toon van gekookte melk",
    'inTheDough': "Maakt het deeg zachter en gladder.",
    'duringCooking': "Kleurt iets bruin en maakt de binding zachter.",
    'finishedBait': "Zachter aas met een zoete, romige afgifte.",
    'watchOut': "• Afgesloten en vers houden\n• Te veel geeft zacht aas",
    'comparedWith[0].text': "Melkpoeder is gewoon; dit is een gezoet mengsel.",
}

TECHNICAL['milk_flavour'] = {
    'identity.shortDefinition': "Melk-flavour: een flavourconcentraat van verse melk.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij melkeiwitbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Room-flavour is rijker; {{ingredient:milk_flavour}} is lichter.",
}

PLAIN['milk_flavour'] = {
    'whatIsIt': "Een flavour van verse melk, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Lichte toon: wordt makkelijk overstemd",
    'comparedWith[0].text': "Room is rijker.",
}

TECHNICAL['milk_protein_concentrate'] = {
    'identity.shortDefinition': "Melkeiwitconcentraat (MPC85): geultrafiltreerd eiwit uit magere melk, caseïne en wei in de verhouding van melk. Zoals geleverd ongeveer 85 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Bindt stevig en bouwt body op als caseïne en wei samen.",
    'primaryFunctions[1]': "Voegt hoogwaardig melkeiwit (85 procent) toe met een romige toon.",
    'mechanisms[0].summary': "De caseïnemicellen nemen water op en verdikken het deeg, en de wei-eiwitten stollen bij verhitting; samen binden ze stevig.",
    'mechanisms[1].summary': "Caseïne en wei staan in hun natuurlijke melkverhouding van ongeveer vier op één.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix als melkeiwitbasis: het voegt eiwit en een romige toon toe en verstevigt het aas meer dan wei.",
    'doughEffects.summary': "Het concentraat neemt het ei langzaam op en verstevigt het deeg als het rust; beoordeel de vloeistof na een paar minuten.",
    'cookingEffects.summary': "Wordt met het ei stevig zonder de extreme taaiheid van stremselcaseïne.",
    'finishedBaitEffects.summary': "Stevig aas met een milde romige afgifte.",
    'limitations[0]': "Mild in aantrekking.",
    'limitations[1]': "Neemt veel vloeistof op; laat het deeg rusten voordat u het bijstelt.",
    'comparisons[0].summary': "{{ingredient:casein}} alleen wordt harder en geeft minder af; het concentraat voegt het oplosbare weideel toe.",
}

PLAIN['milk_protein_concentrate'] = {
    'whatIsIt': "Melkeiwit, gefilterd uit magere melk (MPC85). Ongeveer 85 procent eiwit.",
    'whyUseIt': "• Bindt stevig\n• Kwaliteitsmelkeiwit met een romige toon",
    'inTheDough': "Wordt steviger als het rust; beoordeel de vloeistof na een paar minuten.",
    'duringCooking': "Wordt met het ei stevig, niet keihard.",
    'finishedBait': "Stevig aas met een milde romige afgifte.",
    'watchOut': "• Milde smaak\n• Dorstig: laat het deeg rusten voordat u vloeistof toevoegt",
    'comparedWith[0].text': "Caseïne alleen is harder; het concentraat bevat ook wei.",
}

TECHNICAL['milk_protein_isolate'] = {
    'identity.shortDefinition': "Melkeiwitisolaat met ongeveer 89 procent eiwit, caseïne en wei samen. Zoals geleverd ongeveer 89 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Bindt stevig en bouwt body op als caseïne en wei samen.",
    'primaryFunctions[1]': "Voegt hoogwaardig melkeiwit (89 procent) toe met een romige toon.",
    'mechanisms[0].summary': "De caseïnemicellen nemen water op en verdikken het deeg, en de wei-eiwitten stollen bij verhitting; samen binden ze stevig.",
    'mechanisms[1].summary': "Caseïne en wei staan in hun natuurlijke melkverhouding van ongeveer vier op één.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix als veelzijdig melkeiwit.",
    'doughEffects.summary': "Hydrateert gelijkmatig en geeft een glad, samenhangend deeg.",
    'cookingEffects.summary': "Wordt met het ei stevig zonder de extreme taaiheid van stremselcaseïne.",
    'finishedBaitEffects.summary': "Stevig aas met een milde romige afgifte.",
    'limitations[0]': "Mild in aantrekking.",
    'limitations[1]': "Neemt veel vloeistof op; laat het deeg rusten voordat u het bijstelt.",
    'comparisons[0].summary': "{{ingredient:milk_protein_concentrate}} is iets minder zuiver en goedkoper; ze gedragen zich in een deeg hetzelfde.",
}

PLAIN['milk_protein_isolate'] = {
    'whatIsIt': "Melkeiwitisolaat: caseïne en wei samen. Ongeveer 89 procent eiwit.",
    'whyUseIt': "• Bindt stevig\n• Kwaliteitsmelkeiwit met een romige toon",
    'inTheDough': "Neemt gelijkmatig vloeistof op en geeft een glad deeg.",
    'duringCooking': "Wordt met het ei stevig, niet keihard.",
    'finishedBait': "Stevig aas met een milde romige afgifte.",
    'watchOut': "• Milde smaak\n• Dorstig: laat het deeg rusten voordat u vloeistof toevoegt",
    'comparedWith[0].text': "Het concentraat gedraagt zich hetzelfde en kost minder.",
}

TECHNICAL['minamino_syrup'] = {
    'identity.shortDefinition': "Minamino: een zoete merksiroop van aminozuren met vitaminen; een klassiek toevoegsel voor soaks en pasta.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een zoet aminosmaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:amino_liquid_compounds}} is de algemene soort.",
}

PLAIN['minamino_syrup'] = {
    'whatIsIt': "Een zoete merksiroop van aminozuren met vitaminen.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een zoet aminoprofiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "Algemene aminocompounds zijn dezelfde soort.",
}

TECHNICAL['mineral_premix_aquaculture'] = {
    'identity.shortDefinition': "Mineralenpremix (aquacultuur): een premix van sporenelementen, samengesteld voor visvoer.",
    'primaryFunctions[0]': "Levert de mineralen waarop visvoer is afgestemd.",
    'primaryFunctions[1]': "Rondt de voedingswaarde van mixen voor langdurig voeren af.",
    'mechanisms[0].summary': "Samengesteld naar de mineralenbehoefte van gekweekte vis.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Mineralen veranderen niet bij het koken.",
    'finishedBaitEffects.summary': "Geen merkbare verandering in textuur of smaak in deze doseringen.",
    'limitations[0]': "Houd u aan de dosering op het etiket.",
    'limitations[1]': "Brengt geen eigen aantrekking mee.",
    'comparisons[0].summary': "De gecombineerde premix brengt ook vitaminen; {{ingredient:mineral_premix_aquaculture}} brengt alleen mineralen.",
}

PLAIN['mineral_premix_aquaculture'] = {
    'whatIsIt': "Een mineralenpremix gemaakt voor visvoer.",
    'whyUseIt': "• Levert de mineralen waarop visvoer is afgestemd.\n• Rondt de voeding af in aas voor langdurig voeren\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Geen verandering in smaak of textuur.",
    'watchOut': "• Houd u aan de dosering op het etiket\n• Geen eigen aantrekking",
    'comparedWith[0].text': "De gecombineerde premix bevat ook vitaminen.",
}

TECHNICAL['mixed_tocopherols'] = {
    'identity.shortDefinition': "Gemengde tocoferolen (natuurlijke vitamine E, E306): een olieachtig antioxidantconcentraat met ongeveer 70 procent tocoferolen in plantaardige olie.",
    'primaryFunctions[0]': "Vertraagt het ranzig worden van visoliën en olierijk meel in het aas.",
    'primaryFunctions[1]': "Verlengt de houdbaarheid van vetrijk aas en oliën.",
    'mechanisms[0].summary': "Tocoferolen staan een waterstofatoom af aan vetradicalen en stoppen de kettingreactie van oxidatie die onverzadigde oliën ranzig maakt.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,02 tot 0,2 procent van de droge mix (0,2 tot 2 ml per kg), het best door de olie geroerd voordat die met de andere ingrediënten in aanraking komt.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Redelijk hittebestendig bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Olierijk aas houdt bij het bewaren langer zijn frisse geur.",
    'limitations[0]': "Vertraagt het ranzig worden maar kan het niet terugdraaien; begin met verse olie.",
    'limitations[1]': "Hoge doseringen kunnen in sommige oliën juist oxidatie bevorderen.",
    'comparisons[0].summary': "Rozemarijnextract werkt via een verwant wegvangen van radicalen en de twee worden vaak gecombineerd; {{ingredient:mixed_tocopherols}} voegen geen kruidentoon toe.",
}

PLAIN['mixed_tocopherols'] = {
    'whatIsIt': "Natuurlijke vitamine E in olie; beschermt vetten tegen ranzig worden.",
    'whyUseIt': "• Houdt visoliën langer vers\n• Verlengt de houdbaarheid van olierijk aas\n• Gebruik 0,2–2 ml per kg droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Olierijk aas ruikt langer fris.",
    'watchOut': "• Kan olie die al ranzig is niet redden\n• Meer is niet altijd beter",
    'comparedWith[0].text': "Rozemarijnextract doet iets vergelijkbaars en de twee werken goed samen.",
}

TECHNICAL['molasses'] = {
    'identity.shortDefinition': "Rietmelasse: de donkere stroop die overblijft na het kristalliseren van suiker; zoet, met een bitter randje en rijk aan mineralen, vooral kalium.",
    'primaryFunctions[0]': "Zoet het aas en geeft een suikerig signaal af.",
    'primaryFunctions[1]': "Maakt het deeg kleverig, wat helpt het bij elkaar te houden.",
    'primaryFunctions[2]': "Voegt donkere kleur en mineralen toe.",
    'mechanisms[0].summary': "Sucrose en invertsuikers lossen op en binden water, zodat de stroop het aas vochtig houdt en vocht uit de lucht aantrekt.",
    'mechanisms[1].summary': "Opgeloste suikers verhogen de temperatuur waarbij zetmeel verstijfselt, zodat suikerrijk deeg bij het koken iets later en zachter stevig wordt.",
    'practicalUses.summary': "Toegevoegd op 10 tot 80 ml per kg droge mix aan zoet, vogelvoer- en partikelaas, geteld als vloeistof; het geeft ook een kleverige coating voor lokvoer en pellets.",
    'doughEffects.summary': "Dik en donker: melasse kleurt het deeg bruin, maakt het plakkerig en telt als vloeistof, dus houd wat ei achter; te veel geeft een pasta die niet schoon rolt.",
    'cookingEffects.summary': "Een deel van de suiker spoelt uit in het water; het oppervlak kleurt iets bruin en het aas wordt iets zachter.",
    'finishedBaitEffects.summary': "Zoet aas dat soepel blijft en gelijkmatig suikers afgeeft.",
    'limitations[0]': "Te veel geeft plakkerig, zacht aas dat slecht stevig wordt.",
    'limitations[1]': "Trekt vocht aan: suikerrijk aas kan gaan schimmelen als het niet gedroogd of geconserveerd wordt.",
    'comparisons[0].summary': "{{ingredient:glucose_syrup}} is zuiver en neutraal; melasse voegt kleur, mineralen en een sterkere, aardsere smaak toe.",
}

PLAIN['molasses'] = {
    'whatIsIt': "Donkere rietmelasse; zoet en rijk aan mineralen.",
    'whyUseIt': "• Zoetheid en een suikerige afgifte\n• Kleefkracht die het deeg bij elkaar helpt houden\n• Voegt donkere kleur en mineralen toe",
    'inTheDough': "Dik en donker: een plakkerig, bruin deeg; houd wat ei achter.",
    'duringCooking': "Een deel van de suiker spoelt uit; het aas kleurt wat bruin en wordt zachter.",
    'finishedBait': "Zoet, soepel aas met een gelijkmatige suikerige afgifte.",
    'watchOut': "• Te veel geeft plakkerig, zacht aas\n• Suikerrijk aas kan gaan schimmelen",
    'comparedWith[0].text': "Glucosestroop is neutraal; melasse is donkerder en sterker.",
}

TECHNICAL['molasses_powder'] = {
    'identity.shortDefinition': "Melassepoeder: gedroogde rietmelasse op een drager; zoet, donker, oplosbaar en rijk aan mineralen, ongeveer 4 procent eiwit.",
    'primaryFunctions[0]': "Voegt een donkere, zoet-hartige afgifte toe.",
    'primaryFunctions[1]': "Brengt mineralen en kleur.",
    'mechanisms[0].summary': "De suikers, mineralen en kleurstoffen lossen snel op en komen uit het aas vrij.",
    'practicalUses.summary': "1 tot 8 procent van de droge mix.",
    'doughEffects.summary': "Lost op en maakt het deeg donkerder; het trekt vocht aan.",
    'cookingEffects.summary': "Spoelt deels uit in het water; maakt de huid donkerder.",
    'finishedBaitEffects.summary': "Een donkere, zoete afgifte.",
    'limitations[0]': "Zeer hygroscopisch: afgesloten bewaren, anders klontert het.",
    'limitations[1]': "Voedt microben in vochtig aas.",
    'comparisons[0].summary': "Vloeibare melasse brengt dezelfde smaak met water; {{ingredient:molasses_powder}} houdt de mix droog.",
}

PLAIN['molasses_powder'] = {
    'whatIsIt': "Gedroogde melasse: donker, zoet en rijk aan mineralen.",
    'whyUseIt': "• Donkere, zoete afgifte\n• Voegt mineralen en kleur toe\n• Gebruik 1–8 % van de droge mix",
    'inTheDough': "Maakt het deeg donkerder en trekt vocht aan.",
    'duringCooking': "Een deel spoelt uit; de huid wordt donkerder.",
    'finishedBait': "Een donkere, zoete afgifte.",
    'watchOut': "• Afgesloten bewaren, anders klontert het\n• Voedt schimmel in vochtig aas",
    'comparedWith[0].text': "Vloeibare melasse smaakt hetzelfde maar voegt water toe.",
}

TECHNICAL['mollusc_extract_concentrate'] = {
    'identity.shortDefinition': "Geconcentreerd kookextract van mosselen en venusschelpen. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare weekdiersmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_mussel_extract}} is zwakker en alleen van mossel.",
}

PLAIN['mollusc_extract_concentrate'] = {
    'whatIsIt': "Een geconcentreerd kookextract van mosselen en venusschelpen.",
    'whyUseIt': "• Snelle weekdiersmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Mosselextract is zwakker en alleen van mossel.",
}

TECHNICAL['mono_diglycerides_emulsifier'] = {
    'identity.shortDefinition': "Mono- en diglyceriden van vetzuren (E471): een emulgatorpoeder op vetbasis, ongeveer 95 procent vetachtige stof.",
    'primaryFunctions[0]': "Verdeelt vetten en olieachtige flavours door de pasta.",
    'primaryFunctions[1]': "Maakt de kruim zachter en vertraagt het oud worden van zetmeelrijk aas.",
    'mechanisms[0].summary': "De partiële glyceriden richten zich op grensvlakken van vet en water en houden vet fijn verdeeld.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix, gesmolten in de oliefase.",
    'doughEffects.summary': "Het vet wordt gelijkmatiger vastgehouden; het deeg rolt minder vettig.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Gelijkmatiger olie-afgifte en een iets zachtere textuur.",
    'limitations[0]': "Telt als vet (ongeveer 95 procent).",
    'limitations[1]': "Weinig effect in vetarm aas.",
    'comparisons[0].summary': "GMS is het zuiverdere monoglyceride; de gemengde {{ingredient:mono_diglycerides_emulsifier}} zijn per gram iets zwakker.",
}

PLAIN['mono_diglycerides_emulsifier'] = {
    'whatIsIt': "Een gangbare voedingsemulgator (E471), gemaakt van vetten.",
    'whyUseIt': "• Verdeelt vet gelijkmatig door de pasta\n• Houdt zetmeelrijk aas zachter\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Houdt het vet gelijkmatig vast.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Gelijkmatiger olie-afgifte.",
    'watchOut': "• Telt als vet\n• Weinig zin in vetarm aas",
    'comparedWith[0].text': "GMS is de zuiverdere, iets sterkere vorm.",
}

TECHNICAL['msg'] = {
    'identity.shortDefinition': "MSG (mononatriumglutamaat): het natriumzout van glutaminezuur, een zeer goed oplosbare umami-smaakversterker.",
    'primaryFunctions[0]': "Voegt hartige smaak (umami) toe die snel vrijkomt.",
    'primaryFunctions[1]': "Versterkt andere aminozuren en nucleotiden.",
    'mechanisms[0].summary': "Vrij glutamaat geeft umamismaak; het effect wordt door nucleotiden zoals IMP en GMP vermenigvuldigd.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix.",
    'doughEffects.summary': "Lost meteen op; geen effect op de binding.",
    'cookingEffects.summary': "Stabiel bij het koken.",
    'finishedBaitEffects.summary': "Snelle hartige afgifte.",
    'limitations[0]': "Voegt natrium toe; houd het totale zout in de gaten.",
    'limitations[1]': "Alleen is het een matige prikkel voor karper.",
    'comparisons[0].summary': "Glutaminezuur is de slecht oplosbare zure vorm; {{ingredient:msg}} lost volledig op en geeft volledig af.",
    'comparisons[1].summary': "Nucleotiden versterken MSG; de twee worden het best samen gebruikt.",
}

PLAIN['msg'] = {
    'whatIsIt': "De klassieke hartige smaakversterker.",
    'whyUseIt': "• Hartige smaak die snel vrijkomt\n• Versterkt aminozuren\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Lost meteen op.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Snelle hartige afgifte.",
    'watchOut': "• Voegt zout toe\n• Het best met nucleotiden of aminozuren",
    'comparedWith[0].text': "Glutaminezuur lost nauwelijks op; MSG geeft volledig af.",
    'comparedWith[1].text': "Nucleotiden vermenigvuldigen het effect van MSG.",
}

TECHNICAL['multi_vitamin_compound'] = {
    'identity.shortDefinition': "Multivitaminecompound: een vloeibaar multivitamineconcentraat voor aas.",
    'primaryFunctions[0]': "Levert vitaminen in vloeibare vorm.",
    'primaryFunctions[1]': "Rondt de voedingswaarde van mixen voor langdurig voeren af.",
    'mechanisms[0].summary': "Opgeloste vitaminen verdelen zich gelijkmatig door de natte ingrediënten.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,2 tot 1 procent van de droge mix (2 tot 10 ml per kg).",
    'doughEffects.summary': "Mengt door de eieren; geen effect op de verwerking.",
    'cookingEffects.summary': "Hittegevoelige vitaminen verliezen bij het koken een deel van hun werking; de rest blijft onaangetast.",
    'finishedBaitEffects.summary': "Geen merkbare verandering in textuur of smaak in deze doseringen.",
    'limitations[0]': "Vitaminen in vloeistof gaan na openen sneller achteruit.",
    'limitations[1]': "Brengt geen eigen aantrekking mee.",
    'comparisons[0].summary': "De droge premix blijft langer goed; {{ingredient:multi_vitamin_compound}} mengt door de eieren.",
}

PLAIN['multi_vitamin_compound'] = {
    'whatIsIt': "Een vloeibaar vitamineconcentraat.",
    'whyUseIt': "• Levert vitaminen in vloeibare vorm.\n• Rondt de voeding af in aas voor langdurig voeren\n• Gebruik 2–10 ml per kg droge mix",
    'inTheDough': "Mengt met de eieren.",
    'duringCooking': "Een deel van de vitaminen gaat bij het koken verloren.",
    'finishedBait': "Geen verandering in smaak of textuur.",
    'watchOut': "• Na openen opmaken\n• Geen eigen aantrekking",
    'comparedWith[0].text': "De droge premix blijft langer goed.",
}

TECHNICAL['mussel_extract_sd'] = {
    'identity.shortDefinition': "Gesproeidroogd kookextract van mosselen; een kookextract, geen hydrolysaat. Zoals geleverd ongeveer 45 procent eiwit.",
    'primaryFunctions[0]': "Voegt een directe mosselsmaak toe die uit het aas oplost.",
    'primaryFunctions[1]': "Versterkt in een klein aandeel schaaldier- en visbases.",
    'mechanisms[0].summary': "Koken haalt de kleine oplosbare stoffen uit het vlees (vrije aminozuren, nucleotiden, betaïne en zouten) zonder veel intact eiwit, zodat bijna alles oplost.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, of opgelost in de vloeistoffen voor soaks en pasta.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter en plakkeriger; bindt nauwelijks.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke smaakafgifte die afneemt naarmate het extract uitspoelt.",
    'limitations[0]': "Trekt vocht aan: afgesloten en droog bewaren.",
    'limitations[1]': "Te veel maakt het aas zachter en verkort hoe lang het in het water meegaat.",
    'comparisons[0].summary': "{{ingredient:mussel_hydrolysate_powder}} is met enzymen verteerd vlees met meer eiwit; het extract is het gedroogde kookvocht.",
}

PLAIN['mussel_extract_sd'] = {
    'whatIsIt': "Een gesproeidroogd kookextract van mosselen.",
    'whyUseIt': "• Directe mosselsmaak\n• Versterkt schaaldier- en visaas",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle, sterke smaakafgifte die afneemt.",
    'watchOut': "• Afgesloten en droog bewaren\n• Te veel maakt het aas zachter",
    'comparedWith[0].text': "Het hydrolysaat heeft meer eiwit.",
}

TECHNICAL['mussel_hydrolysate'] = {
    'identity.shortDefinition': "Vloeibaar enzymatisch mosselhydrolysaat; een oplosbare schelpdierlokstof. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare mosselsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_mussel_extract}} is een kookextract met minder peptiden; het hydrolysaat bevat meer van het verteerde eiwit.",
}

PLAIN['mussel_hydrolysate'] = {
    'whatIsIt': "Een vloeibaar mosselhydrolysaat.",
    'whyUseIt': "• Snelle mosselsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Mosselextract is kookvocht met minder peptiden.",
}

TECHNICAL['mussel_hydrolysate_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd enzymatisch mosselhydrolysaat; een oplosbare schelpdierlokstof. Zoals geleverd ongeveer 60 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke mosselsmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:mussel_meal}} geeft zijn smaak langzaam af uit onoplosbare vleesdeeltjes; het hydrolysaat lost meteen op.",
}

PLAIN['mussel_hydrolysate_powder'] = {
    'whatIsIt': "Gesproeidroogde mossel, afgebroken door enzymen. Ongeveer 60 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke mosselsmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Mosselmeel geeft langzaam af; het hydrolysaat meteen.",
}

TECHNICAL['mussel_meal'] = {
    'identity.shortDefinition': "Gedroogd, gemalen vlees van de blauwe mossel; een natuurlijk schelpdiereiwit. Zoals geleverd ongeveer 55 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Voegt in een lage toevoeging een sterke schelpdieraantrekking toe.",
    'primaryFunctions[1]': "Levert verteerbaar marien eiwit (55 procent).",
    'primaryFunctions[2]': "Vult vismeel en krill aan in bases in schelpdierstijl.",
    'mechanisms[0].summary': "Weekdiervlees is rijk aan vrije aminozuren, vooral glycine, alanine, taurine en glutaminezuur, en aan betaïne; die lossen uit het aas op en prikkelen het azen.",
    'mechanisms[1].summary': "Ongeveer 55 procent eiwit en 9 procent vet, met wat fijne schelpdeeltjes die mineralen toevoegen.",
    'practicalUses.summary': "Gebruikt op 2 tot 12 procent van de droge mix; een paar procent is genoeg om een basis een duidelijke schelpdiertoon te geven.",
    'doughEffects.summary': "In deze hoeveelheden verandert het het deeg weinig: het neemt wat vloeistof op en bindt zwak.",
    'cookingEffects.summary': "Geur en smaak doorstaan het koken goed; een deel van het oplosbare deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Aas met een duidelijke schelpdierafgifte die vismeel- en melkeiwitbases aanvult.",
    'limitations[0]': "Duur: de waarde ligt in de lokwerking bij een lage toevoeging, niet als bulkeiwit.",
    'limitations[1]': "Het vet oxideert na openen; afgesloten en koel bewaren.",
    'limitations[2]': "De sterkte verschilt met de grondstof en het drogen; beoordeel op geur en de gegevens van de leverancier.",
    'comparisons[0].summary': "{{ingredient:glm_powder}} van groenlipmossel is sterker en duurder; blauwe-mosselmeel is het alledaagse schelpdiermeel met een mildere smaak.",
}

PLAIN['mussel_meal'] = {
    'whatIsIt': "Gedroogd, gemalen vlees van de blauwe mossel. Ongeveer 55 procent eiwit.",
    'whyUseIt': "• Sterke schelpdieraantrekking in kleine doses\n• Verteerbaar marien eiwit\n• Past goed bij vis- en krillmeel",
    'inTheDough': "Bij het gebruikelijke kleine aandeel verandert het deeg nauwelijks.",
    'duringCooking': "Geur en smaak doorstaan het koken; een deel komt vrij in het water.",
    'finishedBait': "Aas met een duidelijke schelpdiersmaak in het water.",
    'watchOut': "• Prijzig: gebruik het als lokstof, niet als bulk\n• Afgesloten en koel bewaren\n• De sterkte verschilt per partij",
    'comparedWith[0].text': "GLM-poeder is sterker en duurder; mosselmeel is de alledaagse keuze.",
}

TECHNICAL['mussel_powder_vilsund'] = {
    'identity.shortDefinition': "Gedroogd poeder van Deens blauwe-mosselvlees van één producent (Vilsund); een natuurlijk schelpdiereiwit. Zoals geleverd ongeveer 58 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Voegt in een lage toevoeging een sterke schelpdieraantrekking toe.",
    'primaryFunctions[1]': "Levert verteerbaar marien eiwit (58 procent).",
    'primaryFunctions[2]': "Vult vismeel en krill aan in bases in schelpdierstijl.",
    'mechanisms[0].summary': "Weekdiervlees is rijk aan vrije aminozuren, vooral glycine, alanine, taurine en glutaminezuur, en aan betaïne; die lossen uit het aas op en prikkelen het azen.",
    'mechanisms[1].summary': "Ongeveer 58 procent eiwit en 10 procent vet, met wat fijne schelpdeeltjes die mineralen toevoegen.",
    'practicalUses.summary': "Gebruikt op 1 tot 8 procent van de droge mix; een paar procent is genoeg om een basis een duidelijke schelpdiertoon te geven.",
    'doughEffects.summary': "In deze hoeveelheden verandert het het deeg weinig: het neemt wat vloeistof op en bindt zwak.",
    'cookingEffects.summary': "Geur en smaak doorstaan het koken goed; een deel van het oplosbare deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Aas met een duidelijke schelpdierafgifte die vismeel- en melkeiwitbases aanvult.",
    'limitations[0]': "Duur: de waarde ligt in de lokwerking bij een lage toevoeging, niet als bulkeiwit.",
    'limitations[1]': "Het vet oxideert na openen; afgesloten en koel bewaren.",
    'limitations[2]': "De sterkte verschilt met de grondstof en het drogen; beoordeel op geur en de gegevens van de leverancier.",
    'comparisons[0].summary': "{{ingredient:mussel_meal}} is het algemene product; dit poeder is de gespecificeerde kwaliteit van één producent, fijn en constant, en het productblad van de producent is van toepassing.",
}

PLAIN['mussel_powder_vilsund'] = {
    'whatIsIt': "Gedroogd poeder van Deens blauwe-mosselvlees van één producent. Ongeveer 58 procent eiwit.",
    'whyUseIt': "• Sterke schelpdieraantrekking in kleine doses\n• Verteerbaar marien eiwit\n• Past goed bij vis- en krillmeel",
    'inTheDough': "Bij het gebruikelijke kleine aandeel verandert het deeg nauwelijks.",
    'duringCooking': "Geur en smaak doorstaan het koken; een deel komt vrij in het water.",
    'finishedBait': "Aas met een duidelijke schelpdiersmaak in het water.",
    'watchOut': "• Prijzig: gebruik het als lokstof, niet als bulk\n• Afgesloten en koel bewaren\n• De sterkte verschilt per partij",
    'comparedWith[0].text': "Mosselmeel is het algemene product; dit is de constante kwaliteit van één producent.",
}

TECHNICAL['natural_dye_blend'] = {
    'identity.shortDefinition': "Natuurlijk kleurstofmengsel: een mengsel van natuurlijke voedingskleurstoffen voor eigen tinten.",
    'primaryFunctions[0]': "Geeft een kant-en-klare eigen tint.",
    'primaryFunctions[1]': "Maakt aas makkelijker te onderscheiden en te zien.",
    'mechanisms[0].summary': "Plantenpigmenten kleuren het deeg; het mengsel bepaalt de tint.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix; doseer tot de gewenste tint is bereikt.",
    'doughEffects.summary': "Kleurt het deeg; meng het eerst met de vloeistoffen voor een gelijkmatige tint.",
    'cookingEffects.summary': "De hittebestendigheid hangt af van de pigmenten in het mengsel.",
    'finishedBaitEffects.summary': "Gekleurd aas; geen voedingswaarde en geen smaak in deze doseringen.",
    'limitations[0]': "Tint en hittebestendigheid hangen af van het mengsel.",
    'limitations[1]': "Alleen kleur: het voegt geen aantrekking door smaak toe.",
    'comparisons[0].summary': "Losse natuurlijke kleurstoffen laten u zelf een tint mengen; het {{ingredient:natural_dye_blend}} komt kant-en-klaar gemengd.",
}

PLAIN['natural_dye_blend'] = {
    'whatIsIt': "Een mengsel van natuurlijke voedingskleurstoffen.",
    'whyUseIt': "• Geeft een kant-en-klare eigen tint.\n• Maakt aas onderscheidbaar\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Kleurt het deeg; meng het eerst door de eieren voor een gelijkmatige tint.",
    'duringCooking': "Houdt bij het koken het grootste deel van zijn kleur.",
    'finishedBait': "Gekleurd aas.",
    'watchOut': "• Mengsels verschillen\n• Alleen kleur, geen smaak",
    'comparedWith[0].text': "Met losse kleurstoffen mengt u uw eigen tint.",
}

TECHNICAL['natural_dyes'] = {
    'identity.shortDefinition': "Natuurlijke kleurstoffen: voedingskleurstoffen uit planten, zoals bietenrood, curcuminegeel en spirulinablauw.",
    'primaryFunctions[0]': "Kleurt aas met natuurlijke voedingskleurstoffen.",
    'primaryFunctions[1]': "Maakt aas makkelijker te onderscheiden en te zien.",
    'mechanisms[0].summary': "In water of vet oplosbare plantenpigmenten kleuren de bijbehorende fase van het deeg.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix; doseer tot de gewenste tint is bereikt.",
    'doughEffects.summary': "Kleurt het deeg; meng het eerst met de vloeistoffen voor een gelijkmatige tint.",
    'cookingEffects.summary': "Sommige plantenkleurstoffen, zoals bietenrood, verliezen door hitte een deel van hun kleur.",
    'finishedBaitEffects.summary': "Gekleurd aas; geen voedingswaarde en geen smaak in deze doseringen.",
    'limitations[0]': "Sommige natuurlijke kleuren, zoals bietenrood, vervagen bij het koken.",
    'limitations[1]': "Alleen kleur: het voegt geen aantrekking door smaak toe.",
    'comparisons[0].summary': "Fluo-kleurstoffen zijn veel feller; {{ingredient:natural_dyes}} geven zachtere, natuurlijke tinten.",
}

PLAIN['natural_dyes'] = {
    'whatIsIt': "Voedingskleurstoffen op plantenbasis.",
    'whyUseIt': "• Kleurt aas met natuurlijke voedingskleurstoffen.\n• Maakt aas onderscheidbaar\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Kleurt het deeg; meng het eerst door de eieren voor een gelijkmatige tint.",
    'duringCooking': "Houdt bij het koken het grootste deel van zijn kleur.",
    'finishedBait': "Gekleurd aas.",
    'watchOut': "• Sommige tinten vervagen bij het koken\n• Alleen kleur, geen smaak",
    'comparedWith[0].text': "Fluo-kleurstoffen zijn veel feller.",
}

TECHNICAL['nectarblend'] = {
    'identity.shortDefinition': "Nectarblend: een zacht merkvoer van honing en suiker voor nectaretende vogels; zeer zoet en zeer goed oplosbaar. Zoals geleverd ongeveer 9 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Geeft zoetheid, kleur en een zachte, verteerbare basis.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:birdfood_egg_biscuit}} is minder zoet en meer een beschuit; Nectarblend lost snel op en geeft suiker af.",
}

PLAIN['nectarblend'] = {
    'whatIsIt': "Een honingzoet zacht merkvoer voor nectaretende vogels. Ongeveer 9 procent eiwit.",
    'whyUseIt': "• Zoetheid, kleur en een zachte basis\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Eibeschuit is minder zoet.",
}

TECHNICAL['neutral_buoyancy_base'] = {
    'identity.shortDefinition': "Neutraal drijvende basis: een complete basis voor langzaam zinkend, uitgebalanceerd haakaas (wafters).",
    'primaryFunctions[0]': "Biedt een complete basis voor uitgebalanceerd, langzaam zinkend haakaas.",
    'primaryFunctions[1]': "Wordt met ei stevig bij kort koken.",
    'mechanisms[0].summary': "De met ei gestolde eiwitkruim is afgestemd op een dichtheid dicht bij die van water, zodat het aas langzaam zinkt.",
    'practicalUses.summary': "30 tot 100 procent van de droge mix; voeg alleen eieren en flavour toe.",
    'doughEffects.summary': "Rolt tot een gladde pasta; laat het rusten voordat u de vloeistof bijstelt.",
    'cookingEffects.summary': "Normaal koken maakt het stevig; de balans wordt na het koken gecontroleerd.",
    'finishedBaitEffects.summary': "Langzaam zinkend haakaas dat zacht over de montage neerdaalt.",
    'limitations[0]': "De balans verandert met de haak en het koken; test elke batch.",
    'limitations[1]': "Zoals geleverd ongeveer 45 procent eiwit en 6 procent vet; de samenstelling is die van de fabrikant.",
    'comparisons[0].summary': "De sterk drijvende basis drijft; {{ingredient:neutral_buoyancy_base}} zinkt langzaam.",
}

PLAIN['neutral_buoyancy_base'] = {
    'whatIsIt': "Een kant-en-klare basis voor langzaam zinkend uitgebalanceerd haakaas.",
    'whyUseIt': "• Een kant-en-klare basis voor uitgebalanceerd, langzaam zinkend haakaas\n• Wordt stevig bij kort koken\n• Gebruik 30–100 % van de droge mix",
    'inTheDough': "Voeg de vloeistof langzaam toe; de pasta wordt steviger als ze rust.",
    'duringCooking': "Kook kort om de drijfkracht te behouden.",
    'finishedBait': "Langzaam zinkend haakaas dat zacht over de montage neerdaalt.",
    'watchOut': "• Test de balans op uw haak\n• Het recept van de fabrikant: controleer het etiket",
    'comparedWith[0].text': "De sterk drijvende basis drijft.",
}

TECHNICAL['nhdc_sweetener'] = {
    'identity.shortDefinition': "NHDC (neohesperidine-dihydrochalcon): een intensieve zoetstof uit citrus die ook bitterheid maskeert.",
    'primaryFunctions[0]': "Zoet het aas intensief (ruwweg 1000 keer suiker of meer) zonder volume toe te voegen.",
    'primaryFunctions[1]': "Rondt zoete en fruitige smaken af.",
    'mechanisms[0].summary': "Intensieve zoetstoffen werken al in piepkleine concentraties op de zoetreceptoren, zodat ze zoeten zonder volume toe te voegen; hoe sterk karpers op zoetstoffen voor mensen reageren, is onzeker.",
    'practicalUses.summary': "0,01 tot 0,05 procent van de droge mix.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Doorstaat normaal koken.",
    'finishedBaitEffects.summary': "Een zoete smaak die met het oplosbare deel uit het aas komt.",
    'limitations[0]': "Overdoseren geeft een bittere of metalige nasmaak.",
    'limitations[1]': "Langzaam opkomende, lang nablijvende zoetheid met een toon van drop en menthol.",
    'comparisons[0].summary': "Thaumatine versterkt ook de smaak; {{ingredient:nhdc_sweetener}} wordt gewaardeerd om het maskeren van bitterheid, bijvoorbeeld van kruiden of aminozuren.",
}

PLAIN['nhdc_sweetener'] = {
    'whatIsIt': "NHDC (neohesperidine-dihydrochalcon): een zeer sterke zoetstof.",
    'whyUseIt': "• Zoet sterk (ruwweg 1000 keer suiker of meer)\n• Rondt fruitige en zoete smaken af\n• Gebruik 0,01–0,05 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Zoete afgifte uit het aas.",
    'watchOut': "• Te veel smaakt bitter\n• Lang nablijvende nasmaak",
    'comparedWith[0].text': "NHDC is het best in het verbergen van bittere smaken.",
}

TECHNICAL['nucleotides'] = {
    'identity.shortDefinition': "Nucleotiden: een mengsel van de 5'-ribonucleotiden IMP en GMP, een umamiversterker.",
    'primaryFunctions[0]': "Versterkt samen met vrije aminozuren de hartige smaak (umami).",
    'primaryFunctions[1]': "Voegt een snel vrijkomend hartig signaal toe.",
    'mechanisms[0].summary': "Nucleotiden zoals IMP en GMP geven umamismaak en versterken de smaak van glutamaat en andere vrije aminozuren sterk; verscheidene vissoorten reageren op IMP als eetprikkel.",
    'practicalUses.summary': "0,05 tot 0,5 procent van de droge mix, samen met aminozuren of een hartige basis.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur zolang het koken duurt.",
    'finishedBaitEffects.summary': "Een hartige smaak die snel vrijkomt.",
    'limitations[0]': "Werkt het best met glutamaat of aminozuren; alleen weinig effect.",
    'limitations[1]': "Duur; kleine doseringen zijn genoeg.",
    'comparisons[0].summary': "MSG levert glutamaat; {{ingredient:nucleotides}} vermenigvuldigen het effect ervan.",
}

PLAIN['nucleotides'] = {
    'whatIsIt': "Een mengsel van de twee hartige nucleotiden.",
    'whyUseIt': "• Versterkt de hartige smaak\n• Werkt met aminozuren\n• Gebruik 0,05–0,5 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Hartige smaak die snel vrijkomt.",
    'watchOut': "• Heeft aminozuren of MSG nodig om tot zijn recht te komen\n• Een beetje is genoeg",
    'comparedWith[0].text': "MSG geeft de hartige smaak; nucleotiden versterken die.",
}

TECHNICAL['nutmeg_powder'] = {
    'identity.shortDefinition': "Nootmuskaatpoeder: gemalen nootmuskaat; een warm, zoet kruid met ongeveer 36 procent vet.",
    'primaryFunctions[0]': "Voegt een warme, zoete kruidige toon toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De aromatische en scherpe stoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een warme, zoete kruidige toon die blijft.",
    'limitations[0]': "Bevat myristicine: houd het bij kruidendoseringen.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Kaneel is zoeter en magerder; {{ingredient:nutmeg_powder}} is rijker en aromatischer.",
}

PLAIN['nutmeg_powder'] = {
    'whatIsIt': "Gemalen nootmuskaat.",
    'whyUseIt': "• Voegt een warme, zoete kruidige toon toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een warme, zoete kruidige toon.",
    'watchOut': "• Houd het bij kleine doseringen\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Kaneel is zoeter.",
}

TECHNICAL['oat_flour'] = {
    'identity.shortDefinition': "Fijngemalen haver; een zachte, licht zoete drager met wat vet. Zoals geleverd ongeveer 13 procent eiwit en 7 procent vet.",
    'primaryFunctions[0]': "Draagt de andere ingrediënten als goedkope massabasis.",
    'primaryFunctions[1]': "Laat het deeg makkelijk en schoon rollen.",
    'primaryFunctions[2]': "Voegt havervet en een zachte, zoete toon toe.",
    'mechanisms[0].summary': "De zetmeelkorrels zwellen en verstijfselen tijdens het koken; ze zetten de huid vast en maken het binnenste steviger terwijl het aas afkoelt.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als drager; onder ongeveer de helft van de mix gehouden, omdat het weinig voedingswaarde of aantrekking toevoegt.",
    'doughEffects.summary': "Havermeel neemt vloeistof op en maakt het deeg zacht en licht plakkerig; de gommen geven wat samenhang maar geen rek.",
    'cookingEffects.summary': "Het zetmeel stijft op bij het koken en maakt het aas stevig; kort koken laat het midden zacht.",
    'finishedBaitEffects.summary': "Stevig aas met een fijne structuur dat gelijkmatig uiteenvalt en toegevoegde lokstoffen draagt.",
    'limitations[0]': "Arm aan eiwit en aantrekking: een drager, geen voedselsignaal.",
    'limitations[1]': "Grote aandelen geven zwaar, dicht aas dat langzaam uiteenvalt.",
    'comparisons[0].summary': "{{ingredient:oatmeal}} is grover en maakt de structuur opener; havermeel is glad.",
}

PLAIN['oat_flour'] = {
    'whatIsIt': "Fijngemalen haver; zacht en licht zoet.",
    'whyUseIt': "• Goedkope bulk die al het andere draagt\n• Rolt makkelijk\n• Voegt havervet en een zachte, zoete toon toe",
    'inTheDough': "Zacht en licht plakkerig; wat samenhang, geen rek.",
    'duringCooking': "Stijft op bij het koken en maakt het aas stevig; kook lang genoeg, anders blijft het midden zacht.",
    'finishedBait': "Stevig aas met een fijne structuur dat uw smaakstoffen draagt.",
    'watchOut': "• Een drager, geen lokstof\n• Te veel geeft zwaar aas",
    'comparedWith[0].text': "Grof havermeel is grover; havermeel is glad.",
}

TECHNICAL['oatmeal'] = {
    'identity.shortDefinition': "Grof geplette en gemalen haver; zoals geleverd ongeveer 13 procent eiwit en 7 procent vet.",
    'primaryFunctions[0]': "Maakt de structuur opener en neemt vocht op.",
    'primaryFunctions[1]': "Voegt havervet, oplosbare vezels en een zoete graantoon toe.",
    'primaryFunctions[2]': "Draagt vloeibare lokstoffen.",
    'mechanisms[0].summary': "Haver-bètaglucaan neemt water op en wordt slijmerig, terwijl de grove vlokken de structuur open houden.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als drager met een open textuur.",
    'doughEffects.summary': "Neemt vloeistof op en geeft een grof, licht plakkerig deeg.",
    'cookingEffects.summary': "Wordt bij het koken zacht; het aas blijft open.",
    'finishedBaitEffects.summary': "Open aas dat gelijkmatig afbreekt en lokstoffen afgeeft.",
    'limitations[0]': "Zwakke binding.",
    'limitations[1]': "Havervet wordt oud: vers houden.",
    'comparisons[0].summary': "{{ingredient:oat_flour}} is fijn en glad; grof havermeel is grof en maakt het aas opener.",
}

PLAIN['oatmeal'] = {
    'whatIsIt': "Grof gemalen haver.",
    'whyUseIt': "• Maakt de structuur opener\n• Havervet en een zoete graantoon\n• Draagt vloeibare lokstoffen",
    'inTheDough': "Neemt vloeistof op; het deeg is grof en een beetje plakkerig.",
    'duringCooking': "Wordt bij het koken zacht; het aas blijft open.",
    'finishedBait': "Open aas dat gelijkmatig smaak afgeeft.",
    'watchOut': "• Bindt zwak\n• Wordt oud: vers houden",
    'comparedWith[0].text': "Havermeel is fijn en glad; grof havermeel is grof.",
}

TECHNICAL['octopus_meal'] = {
    'identity.shortDefinition': "Gedroogde, gemalen octopus; een eiwit van koppotigen, sterk lijkend op inktvis. Zoals geleverd ongeveer 70 procent eiwit en 5 procent vet.",
    'primaryFunctions[0]': "Levert zeer veel, zeer goed verteerbaar marien eiwit (70 procent) met weinig olie.",
    'primaryFunctions[1]': "Geeft een zoete, hartige mariene smaak die goed past bij schaaldier- en vismeel.",
    'primaryFunctions[2]': "Dient als schone, asarme mariene basis naast of in plaats van vismeel.",
    'mechanisms[0].summary': "Spierweefsel van inktvis en octopus bevat bijna geen bot, dus het meel is ongeveer 70 procent eiwit met maar 5 procent vet en weinig as.",
    'mechanisms[1].summary': "Het spierweefsel is rijk aan vrij glycine, taurine, proline en betaïne, die de zoete toon geven en bij het oplossen het azen prikkelen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in vismeel- en schaaldierbases en in deeg voor haakaas.",
    'doughEffects.summary': "Neemt goed vloeistof op en bindt matig, wat een gladder, samenhangender deeg geeft dan vismeel.",
    'cookingEffects.summary': "Stolt met het ei en wordt goed stevig; de zoete zeegeur blijft tijdens het koken behouden.",
    'finishedBaitEffects.summary': "Stevig aas met een schone zoet-hartige mariene afgifte en weinig olie, dus het blijft goed houdbaar en werkt in koud water.",
    'limitations[0]': "Kost meer dan vismeel.",
    'limitations[1]': "Arm aan olie, dus het brengt weinig van de energie of het olieachtige spoor van vet vismeel.",
    'limitations[2]': "De kwaliteit hangt af van de grondstof; sommige kwaliteiten bevatten ingewanden en ruiken veel sterker.",
    'comparisons[0].summary': "{{ingredient:squid_meal}} is de naaste verwant; octopusmeel is vergelijkbaar in eiwit en smaak, iets minder zoet.",
}

PLAIN['octopus_meal'] = {
    'whatIsIt': "Gedroogde, gemalen octopus. Ongeveer 70 procent eiwit, weinig vet.",
    'whyUseIt': "• Zeer veel, makkelijk verteerbaar eiwit\n• Zoet-hartige mariene smaak\n• Schone mariene basis met weinig bot",
    'inTheDough': "Neemt goed vloeistof op en blijft beter bij elkaar dan vismeel.",
    'duringCooking': "Wordt met het ei stevig; de zeegeur komt erdoor.",
    'finishedBait': "Stevig, schoon ruikend marien aas dat goed houdbaar is en bij koud water past.",
    'watchOut': "• Duurder dan vismeel\n• Weinig olie, dus weinig olieachtig spoor\n• Kwaliteiten verschillen in sterkte",
    'comparedWith[0].text': "Inktvismeel is zeer vergelijkbaar en iets zoeter.",
}

TECHNICAL['octopus_powder'] = {
    'identity.shortDefinition': "Fijngemalen octopusvlees voor gladde pasta's en haakaas. Zoals geleverd ongeveer 72 procent eiwit en 5 procent vet.",
    'primaryFunctions[0]': "Levert zeer veel, zeer goed verteerbaar marien eiwit (72 procent) met weinig olie.",
    'primaryFunctions[1]': "Geeft een zoete, hartige mariene smaak die goed past bij schaaldier- en vismeel.",
    'primaryFunctions[2]': "Geeft pasta's meer binding en gladheid dan botrijk vismeel.",
    'mechanisms[0].summary': "Spierweefsel van inktvis en octopus bevat bijna geen bot, dus het meel is ongeveer 72 procent eiwit met maar 5 procent vet en weinig as.",
    'mechanisms[1].summary': "Het spierweefsel is rijk aan vrij glycine, taurine, proline en betaïne, die de zoete toon geven en bij het oplossen het azen prikkelen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in vismeel- en schaaldierbases en in deeg voor haakaas.",
    'doughEffects.summary': "Neemt goed vloeistof op en bindt matig, wat een gladder, samenhangender deeg geeft dan vismeel, vooral in de fijngemalen vorm.",
    'cookingEffects.summary': "Stolt met het ei en wordt goed stevig; de zoete zeegeur blijft tijdens het koken behouden.",
    'finishedBaitEffects.summary': "Stevig aas met een schone zoet-hartige mariene afgifte en weinig olie, dus het blijft goed houdbaar en werkt in koud water.",
    'limitations[0]': "Kost meer dan vismeel.",
    'limitations[1]': "Arm aan olie, dus het brengt weinig van de energie of het olieachtige spoor van vet vismeel.",
    'limitations[2]': "De kwaliteit hangt af van de grondstof; sommige kwaliteiten bevatten ingewanden en ruiken veel sterker.",
    'comparisons[0].summary': "{{ingredient:octopus_meal}} is het grovere meel; het poeder mengt gladder door pasta's.",
}

PLAIN['octopus_powder'] = {
    'whatIsIt': "Fijngemalen octopusvlees. Ongeveer 72 procent eiwit, weinig vet.",
    'whyUseIt': "• Zeer veel, makkelijk verteerbaar eiwit\n• Zoet-hartige mariene smaak\n• Gladder deeg dan met vismeel",
    'inTheDough': "Neemt goed vloeistof op en blijft beter bij elkaar dan vismeel.",
    'duringCooking': "Wordt met het ei stevig; de zeegeur komt erdoor.",
    'finishedBait': "Stevig, schoon ruikend marien aas dat goed houdbaar is en bij koud water past.",
    'watchOut': "• Duurder dan vismeel\n• Weinig olie, dus weinig olieachtig spoor\n• Kwaliteiten verschillen in sterkte",
    'comparedWith[0].text': "Octopusmeel is grover; het poeder is gladder.",
}

TECHNICAL['olive_oil'] = {
    'identity.shortDefinition': "Olijfolie: een fruitig dragervet, vooral oliezuur.",
    'primaryFunctions[0]': "Voegt een fruitige toon en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Grotendeels enkelvoudig onverzadigd is het beter bestand tegen ranzigheid dan zadenoliën en blijft het vloeibaar in koel water.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Iets zachter aas dat een lichte olievlek afgeeft.",
    'limitations[0]': "Wordt troebel en dik rond het vriespunt.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak van het aas.",
    'comparisons[0].summary': "Zonnebloemolie is neutraal; {{ingredient:olive_oil}} heeft een fruitige toon en blijft langer goed.",
}

PLAIN['olive_oil'] = {
    'whatIsIt': "Olijfolie.",
    'whyUseIt': "• Voegt een fruitige toon toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Iets zachter aas met een lichte olie-afgifte.",
    'watchOut': "• Wordt dik in zeer koud water\n• Weinig eigen aantrekking",
    'comparedWith[0].text': "Zonnebloemolie is neutraal.",
}

TECHNICAL['orange_flavour'] = {
    'identity.shortDefinition': "Sinaasappel-flavour: een flavourconcentraat van zoete sinaasappel.",
    'primaryFunctions[0]': "Geeft het aas een scherpe, frisse citrusgeur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Citrustonen komen vooral van terpenen zoals limoneen en citral, die vluchtig en vetminnend zijn en na verloop van tijd oxideren.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij room en een zoetstof.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Citroen is scherper; {{ingredient:orange_flavour}} is zoeter.",
}

PLAIN['orange_flavour'] = {
    'whatIsIt': "Een zoete sinaasappel-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een scherpe, frisse citrusgeur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Citrusoliën worden na openen oud",
    'comparedWith[0].text': "Citroen is scherper.",
}

TECHNICAL['oyster_hydrolysate'] = {
    'identity.shortDefinition': "Vloeibaar oesterhydrolysaat; een zoete schelpdierlokstof. Zoals geleverd ongeveer 8 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare zoete schelpdiersmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_oyster_extract}} is het kookvocht, lichter in peptiden.",
}

PLAIN['oyster_hydrolysate'] = {
    'whatIsIt': "Een vloeibaar oesterhydrolysaat met een zoete schelpdiertoon.",
    'whyUseIt': "• Snelle zoete schelpdiersmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Oesterextract is het lichtere kookvocht.",
}

TECHNICAL['oyster_hydrolysate_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd oesterhydrolysaat; een oplosbare, zoete schelpdierlokstof. Zoals geleverd ongeveer 55 procent eiwit en 5 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke zoete schelpdiersmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:mussel_hydrolysate_powder}} is scherper en iets rijker aan eiwit; het oesterhydrolysaat is zoeter.",
}

PLAIN['oyster_hydrolysate_powder'] = {
    'whatIsIt': "Gesproeidroogde oester, afgebroken door enzymen; zoet en oplosbaar. Ongeveer 55 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke zoete schelpdiersmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Mosselhydrolysaat smaakt scherper; oester is zoeter.",
}

TECHNICAL['oyster_meal'] = {
    'identity.shortDefinition': "Gedroogd, gemalen oestervlees; een zinkrijk schelpdiereiwit met een zoete toon. Zoals geleverd ongeveer 45 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Voegt in een lage toevoeging een sterke schelpdieraantrekking toe.",
    'primaryFunctions[1]': "Levert verteerbaar marien eiwit (45 procent).",
    'primaryFunctions[2]': "Vult vismeel en krill aan in bases in schelpdierstijl.",
    'mechanisms[0].summary': "Weekdiervlees is rijk aan vrije aminozuren, vooral glycine, alanine, taurine en glutaminezuur, en aan betaïne; die lossen uit het aas op en prikkelen het azen.",
    'mechanisms[1].summary': "Ongeveer 45 procent eiwit en 8 procent vet, met wat fijne schelpdeeltjes die mineralen toevoegen.",
    'practicalUses.summary': "Gebruikt op 2 tot 10 procent van de droge mix; een paar procent is genoeg om een basis een duidelijke schelpdiertoon te geven.",
    'doughEffects.summary': "In deze hoeveelheden verandert het het deeg weinig: het neemt wat vloeistof op en bindt zwak.",
    'cookingEffects.summary': "Geur en smaak doorstaan het koken goed; een deel van het oplosbare deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Aas met een duidelijke schelpdierafgifte die vismeel- en melkeiwitbases aanvult.",
    'limitations[0]': "Duur: de waarde ligt in de lokwerking bij een lage toevoeging, niet als bulkeiwit.",
    'limitations[1]': "Het vet oxideert na openen; afgesloten en koel bewaren.",
    'limitations[2]': "De sterkte verschilt met de grondstof en het drogen; beoordeel op geur en de gegevens van de leverancier.",
    'comparisons[0].summary': "{{ingredient:mussel_meal}} heeft meer eiwit en een scherpere schelpdiersmaak; oestermeel is zoeter en milder.",
}

PLAIN['oyster_meal'] = {
    'whatIsIt': "Gedroogd, gemalen oestervlees. Ongeveer 45 procent eiwit.",
    'whyUseIt': "• Sterke schelpdieraantrekking in kleine doses\n• Verteerbaar marien eiwit\n• Past goed bij vis- en krillmeel",
    'inTheDough': "Bij het gebruikelijke kleine aandeel verandert het deeg nauwelijks.",
    'duringCooking': "Geur en smaak doorstaan het koken; een deel komt vrij in het water.",
    'finishedBait': "Aas met een duidelijke schelpdiersmaak in het water.",
    'watchOut': "• Prijzig: gebruik het als lokstof, niet als bulk\n• Afgesloten en koel bewaren\n• De sterkte verschilt per partij",
    'comparedWith[0].text': "Mosselmeel heeft meer eiwit en een scherpere smaak; oester is zoeter.",
}

TECHNICAL['paprika'] = {
    'identity.shortDefinition': "Paprikavlokken: gedroogde vlokken zoete paprika, ongeveer 14 procent eiwit en 13 procent vet; mild en rood.",
    'primaryFunctions[0]': "Voegt een milde, zoete paprikasmaak en rode spikkels toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De aromatische en scherpe stoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een milde, zoete paprikasmaak en rode spikkels die blijven.",
    'limitations[0]': "Vlokken kunnen een dunne huid verzwakken.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Paprikapoeder kleurt het hele aas; {{ingredient:paprika}} geeft als vlokken zichtbare rode spikkels.",
}

PLAIN['paprika'] = {
    'whatIsIt': "Gedroogde vlokken zoete paprika.",
    'whyUseIt': "• Voegt een milde, zoete paprikasmaak en rode spikkels toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een milde, zoete paprikasmaak en rode spikkels.",
    'watchOut': "• Grote vlokken verzwakken een dunne huid\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Het poeder kleurt het hele aas.",
}

TECHNICAL['paprika_oleoresin'] = {
    'identity.shortDefinition': "Paprika-oleohars: een geconcentreerd paprika-extract met een intens rode kleur, ongeveer 90 procent olieachtige stof.",
    'primaryFunctions[0]': "Voegt een dieprode kleur en een milde paprikasmaak toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De rode carotenoïden en aromastoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,05 tot 0,3 procent van de droge mix (0,5 tot 3 ml per kg).",
    'doughEffects.summary': "Meng het door de eieren of de olie; geen effect op de verwerking.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een dieprode kleur en een milde paprikasmaak die blijven.",
    'limitations[0]': "Telt als vet (ongeveer 90 procent).",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Paprikapoeder voegt bulk toe; {{ingredient:paprika_oleoresin}} kleurt al sterk in piepkleine doseringen.",
}

PLAIN['paprika_oleoresin'] = {
    'whatIsIt': "Geconcentreerd paprika-extract.",
    'whyUseIt': "• Voegt een dieprode kleur en een milde paprikasmaak toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,5–3 ml per kg droge mix",
    'inTheDough': "Meng het door de eieren of de olie.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een dieprode kleur en een milde paprikasmaak.",
    'watchOut': "• Geeft sterke vlekken\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Het poeder is zwakker.",
}

TECHNICAL['paprika_powder'] = {
    'identity.shortDefinition': "Paprikapoeder: gemalen zoete paprika, ongeveer 14 procent eiwit en 13 procent vet; rode kleur en warme smaak.",
    'primaryFunctions[0]': "Voegt een warme smaak en een rode kleur toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De aromatische en scherpe stoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een warme smaak en een rode kleur die blijven.",
    'limitations[0]': "De kleur vervaagt door licht.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Chilipoeder is heet; {{ingredient:paprika_powder}} is mild en zoet.",
}

PLAIN['paprika_powder'] = {
    'whatIsIt': "Gemalen zoete paprika.",
    'whyUseIt': "• Voegt een warme smaak en een rode kleur toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een warme smaak en een rode kleur.",
    'watchOut': "• De kleur vervaagt door licht\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Chili is heet; paprika is mild.",
}

TECHNICAL['pdfm_100_fish_protein'] = {
    'identity.shortDefinition': "Voorverteerd merkvismeeleiwit (PDFM 100); oplosbaar, snel afgevend marien eiwit. Zoals geleverd ongeveer 80 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Enzymatische voorvertering laat veel van het eiwit als oplosbare peptiden en vrije aminozuren achter; het productblad van de producent zegt hoe ver.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg merkbaar zachter en plakkeriger dan dezelfde hoeveelheid vismeel; het bindt zwak.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:pre_digested_fishmeal}} is het algemene product van dezelfde soort.",
}

PLAIN['pdfm_100_fish_protein'] = {
    'whatIsIt': "Een voorverteerd merkvismeeleiwit (PDFM 100). Ongeveer 80 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg zachter en plakkeriger dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Het algemene voorverteerde vismeel werkt op dezelfde manier.",
}

TECHNICAL['pea_flour'] = {
    'identity.shortDefinition': "Meel van hele gele erwten; een zetmeelrijk plantaardig eiwit. Zoals geleverd ongeveer 22 procent eiwit, 1,5 procent vet en 6 procent vezels.",
    'primaryFunctions[0]': "Voegt goedkoop plantaardig eiwit (22 procent) en body toe aan een basismix.",
    'primaryFunctions[1]': "Helpt het gekookte aas te binden via zijn zetmeel en eiwit.",
    'primaryFunctions[2]': "Voegt zetmeel toe voor een steviger aas.",
    'mechanisms[0].summary': "Peulvruchtenzetmeel zwelt en verstijfselt bij het koken, en de globuline-eiwitten stollen met het ei; samen geven ze een matige binding.",
    'mechanisms[1].summary': "Peulvruchteneiwit is rijk aan lysine maar arm aan methionine, dus het vult graan- en dierlijke eiwitten aan in plaats van ze te vervangen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix als goedkoper eiwit en vulstof, samen met dierlijk eiwit om de aminozuren in balans te brengen.",
    'doughEffects.summary': "Neemt makkelijk vloeistof op en geeft een glad, iets zwaar deeg.",
    'cookingEffects.summary': "Het zetmeel wordt bij het koken stevig en verstevigt het aas; rauwe boontonen koken weg.",
    'finishedBaitEffects.summary': "Matig stevig aas met een milde, zoet-boonachtige smaak.",
    'limitations[0]': "Arm aan methionine: op zichzelf geen volledig eiwit.",
    'limitations[1]': "Grote aandelen geven dicht, zwaar aas.",
    'limitations[2]': "Rauw peulvruchtenmeel bevat enzymremmers; koken van het aas vermindert ze.",
    'comparisons[0].summary': "{{ingredient:pea_protein}} is het uit erwten gewonnen eiwit, bijna vier keer zo geconcentreerd; erwtenmeel is vooral zetmeel.",
}

PLAIN['pea_flour'] = {
    'whatIsIt': "Gemalen hele gele erwten. Ongeveer 22 procent eiwit.",
    'whyUseIt': "• Goedkoop plantaardig eiwit en body\n• Helpt het gekookte aas bij elkaar te houden\n• Voegt zetmeel toe voor een steviger aas",
    'inTheDough': "Neemt makkelijk vloeistof op; het deeg voelt glad en wat zwaar aan.",
    'duringCooking': "Wordt bij het koken stevig en verstevigt het aas.",
    'finishedBait': "Matig stevig aas met een milde, zoet-boonachtige smaak.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Te veel geeft zwaar aas\n• Moet gekookt worden om verteerbaar te zijn",
    'comparedWith[0].text': "Erwteneiwit is veel geconcentreerder.",
}

TECHNICAL['pea_protein'] = {
    'identity.shortDefinition': "Erwteneiwitconcentraat met ongeveer 80 procent eiwit. Zoals geleverd ongeveer 80 procent eiwit en 5 procent vet.",
    'primaryFunctions[0]': "Verhoogt het eiwit (80 procent) met weinig zetmeel of vet.",
    'primaryFunctions[1]': "Bindt water en voegt matige binding toe.",
    'primaryFunctions[2]': "Biedt een goedkoper, neutraal smakend alternatief voor melkeiwitten.",
    'mechanisms[0].summary': "Geraffineerd erwteneiwit neemt meerdere keren zijn gewicht aan water op en zwelt, wat het deeg verdikt.",
    'mechanisms[1].summary': "Bij verhitting ontvouwen de erwtenglobulinen zich en stollen ze met het ei, wat het aas verstevigt.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix om het eiwit in vogelvoer-, noten- en graanbases te verhogen.",
    'doughEffects.summary': "Dorstig: geef iets meer vloeistof, anders wordt het deeg stijf en brokkelig.",
    'cookingEffects.summary': "Stolt met het ei en verstevigt het aas.",
    'finishedBaitEffects.summary': "Stevig aas met een flauwe, licht aardse smaak en weinig eigen afgifte.",
    'limitations[0]': "Flauw: het brengt weinig eigen aantrekking mee.",
    'limitations[1]': "Neemt veel vloeistof op; pas de eieren of vloeistoffen aan.",
    'limitations[2]': "Arm aan methionine; combineer het met dierlijk eiwit.",
    'comparisons[0].summary': "{{ingredient:pea_protein_isolate}} is zuiverder en iets beter oplosbaar; het concentraat is goedkoper.",
}

PLAIN['pea_protein'] = {
    'whatIsIt': "Erwteneiwitconcentraat. Ongeveer 80 procent eiwit.",
    'whyUseIt': "• Veel eiwit, weinig zetmeel of vet\n• Bindt water en het deeg\n• Goedkoper dan melkeiwitten",
    'inTheDough': "Dorstig: voeg iets meer vloeistof toe, anders wordt het deeg stijf.",
    'duringCooking': "Stolt met het ei en verstevigt het aas.",
    'finishedBait': "Stevig aas met een flauwe, aardse smaak.",
    'watchOut': "• Smaakt naar weinig\n• Pas de vloeistof aan\n• Arm aan methionine",
    'comparedWith[0].text': "Het isolaat is zuiverder; het concentraat goedkoper.",
}

TECHNICAL['pea_protein_hydrolysate'] = {
    'identity.shortDefinition': "Gehydrolyseerd erwteneiwit; oplosbare plantaardige peptiden. Zoals geleverd ongeveer 78 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare erwtenpeptiden en vrije aminozuren uit het aas af.",
    'primaryFunctions[1]': "Geeft een hartige smaakimpuls zonder dierlijk eiwit.",
    'mechanisms[0].summary': "Enzymen knippen het eiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; het gehydrolyseerde eiwit bindt niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glutaminezuur, alanine en glycine zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 8 procent van de droge mix als oplosbare lokstof.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter; geen binding.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit.",
    'finishedBaitEffects.summary': "Aas met een snelle hartige afgifte die in de loop van uren afneemt.",
    'limitations[0]': "Te veel maakt het aas zachter.",
    'limitations[1]': "Trekt vocht aan: goed afgesloten bewaren.",
    'limitations[2]': "Bittere tonen bij een hoge toevoeging.",
    'comparisons[0].summary': "{{ingredient:soy_protein_hydrolysate}} is vergelijkbaar en hartiger.",
}

PLAIN['pea_protein_hydrolysate'] = {
    'whatIsIt': "Erwteneiwit, afgebroken door enzymen. Ongeveer 78 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle hartige erwtenafgifte\n• Smaakimpuls zonder dierlijk eiwit",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle hartige afgifte die afneemt.",
    'watchOut': "• Te veel maakt het aas zachter\n• Afgesloten bewaren\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Soja-eiwithydrolysaat is vergelijkbaar en hartiger.",
}

TECHNICAL['pea_protein_isolate'] = {
    'identity.shortDefinition': "Erwteneiwitisolaat met ongeveer 85 procent eiwit. Zoals geleverd ongeveer 85 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Verhoogt het eiwit (85 procent) met weinig zetmeel of vet.",
    'primaryFunctions[1]': "Bindt water en voegt matige binding toe.",
    'primaryFunctions[2]': "Biedt een goedkoper, neutraal smakend alternatief voor melkeiwitten.",
    'mechanisms[0].summary': "Geraffineerd erwteneiwit neemt meerdere keren zijn gewicht aan water op en zwelt, wat het deeg verdikt.",
    'mechanisms[1].summary': "Bij verhitting ontvouwen de erwtenglobulinen zich en stollen ze met het ei, wat het aas verstevigt.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix om het eiwit in vogelvoer-, noten- en graanbases te verhogen.",
    'doughEffects.summary': "Dorstig: geef iets meer vloeistof, anders wordt het deeg stijf en brokkelig.",
    'cookingEffects.summary': "Stolt met het ei en verstevigt het aas.",
    'finishedBaitEffects.summary': "Stevig aas met een flauwe, licht aardse smaak en weinig eigen afgifte.",
    'limitations[0]': "Flauw: het brengt weinig eigen aantrekking mee.",
    'limitations[1]': "Neemt veel vloeistof op; pas de eieren of vloeistoffen aan.",
    'limitations[2]': "Arm aan methionine; combineer het met dierlijk eiwit.",
    'comparisons[0].summary': "{{ingredient:yellow_pea_protein_isolate}} is dezelfde soort product; de twee gedragen zich gelijk.",
}

PLAIN['pea_protein_isolate'] = {
    'whatIsIt': "Erwteneiwitisolaat. Ongeveer 85 procent eiwit.",
    'whyUseIt': "• Veel eiwit, weinig zetmeel of vet\n• Bindt water en het deeg\n• Goedkoper dan melkeiwitten",
    'inTheDough': "Dorstig: voeg iets meer vloeistof toe, anders wordt het deeg stijf.",
    'duringCooking': "Stolt met het ei en verstevigt het aas.",
    'finishedBait': "Stevig aas met een flauwe, aardse smaak.",
    'watchOut': "• Smaakt naar weinig\n• Pas de vloeistof aan\n• Arm aan methionine",
    'comparedWith[0].text': "Geleerwten-eiwitisolaat gedraagt zich hetzelfde.",
}

TECHNICAL['peach_flavour'] = {
    'identity.shortDefinition': "Perzik-flavour: een flavourconcentraat van sappige perzik.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij roomflavours.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Mango is tropischer; {{ingredient:peach_flavour}} is zachter en romiger.",
}

PLAIN['peach_flavour'] = {
    'whatIsIt': "Een sappige perzik-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Mango is tropischer.",
}

TECHNICAL['peanut_flavour'] = {
    'identity.shortDefinition': "Pinda-flavour: een flavourconcentraat van geroosterde pinda.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende nootachtige geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Noten- en roosternoten komen grotendeels van pyrazinen en verwante stoffen die bij het roosteren ontstaan; ze zijn vrij hittebestendig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij noten- en zadenbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Pindameel brengt echt noteneiwit en vet; {{ingredient:peanut_flavour}} alleen de geur.",
}

PLAIN['peanut_flavour'] = {
    'whatIsIt': "Een geroosterde pinda-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende nootachtige geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kan aangebrand smaken",
    'comparedWith[0].text': "Pindameel is voedsel; dit is alleen flavour.",
}

TECHNICAL['peanut_hydrolysate'] = {
    'identity.shortDefinition': "Gehydrolyseerd pinda-eiwit; oplosbare, zoet-nootachtige peptiden. Zoals geleverd ongeveer 70 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare nootachtige peptiden en vrije aminozuren uit het aas af.",
    'primaryFunctions[1]': "Geeft een hartige smaakimpuls zonder dierlijk eiwit.",
    'mechanisms[0].summary': "Enzymen knippen het eiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; het gehydrolyseerde eiwit bindt niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glutaminezuur, alanine en glycine zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 8 procent van de droge mix als oplosbare lokstof.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter; geen binding.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit.",
    'finishedBaitEffects.summary': "Aas met een snelle hartige afgifte die in de loop van uren afneemt.",
    'limitations[0]': "Te veel maakt het aas zachter.",
    'limitations[1]': "Trekt vocht aan: goed afgesloten bewaren.",
    'limitations[2]': "Bittere tonen bij een hoge toevoeging.",
    'comparisons[0].summary': "{{ingredient:peanut_flour}} bouwt body op en geeft langzaam af; het hydrolysaat geeft de nootachtige smaak meteen af.",
}

PLAIN['peanut_hydrolysate'] = {
    'whatIsIt': "Pinda-eiwit, afgebroken door enzymen; zoet-nootachtig. Ongeveer 70 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle hartige, nootachtige afgifte\n• Smaakimpuls zonder dierlijk eiwit",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle hartige afgifte die afneemt.",
    'watchOut': "• Te veel maakt het aas zachter\n• Afgesloten bewaren\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Pindameel geeft langzaam af; dit meteen.",
}

TECHNICAL['pear_flavour'] = {
    'identity.shortDefinition': "Peer-flavour: een peardrop-flavourconcentraat; zoet en esterachtig.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Een sterke, esterachtige toon; voorzichtig doseren.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Appel is groener; {{ingredient:pear_flavour}} is zoeter met een peardroprandje dat aan oplosmiddel doet denken.",
}

PLAIN['pear_flavour'] = {
    'whatIsIt': "Een zoete peardrop-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke estergeur bij overdosering",
    'comparedWith[0].text': "Appel is frisser.",
}

TECHNICAL['pearl_mica_powder'] = {
    'identity.shortDefinition': "Parelmoer-micapoeder: een parelmoerachtig micapigment voor een glanzende afwerking.",
    'primaryFunctions[0]': "Geeft haakaas een parelmoerglans.",
    'primaryFunctions[1]': "Laat haakaas opvallen tussen het losse voer.",
    'mechanisms[0].summary': "Dunne micaplaatjes met een laagje metaaloxiden weerkaatsen licht in lagen en geven een parelmoerglans.",
    'practicalUses.summary': "0,05 tot 1 procent van de droge mix.",
    'doughEffects.summary': "Meng het met de poeders voor een gelijkmatige verdeling; geen effect op de binding.",
    'cookingEffects.summary': "Normaal koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Haakaas met een parelmoerglans.",
    'limitations[0]': "Iets zwaar: wat minder drijfkracht in pop-ups.",
    'limitations[1]': "Alleen visueel: geen voedingswaarde en geen smaak.",
    'comparisons[0].summary': "Glitter geeft losse schitteringen; {{ingredient:pearl_mica_powder}} een gelijkmatige glans.",
}

PLAIN['pearl_mica_powder'] = {
    'whatIsIt': "Een glanzend micapoeder.",
    'whyUseIt': "• Een parelmoerglans\n• Haakaas valt op\n• Gebruik 0,05–1 % van de droge mix",
    'inTheDough': "Meng het met de poeders.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Haakaas met een parelmoerglans.",
    'watchOut': "• Een beetje zwaar\n• Alleen voor het oog: geen voedingswaarde",
    'comparedWith[0].text': "Glitter schittert op losse plekken.",
}

TECHNICAL['pectin'] = {
    'identity.shortDefinition': "Pectine: fruitpectine die geleert met suiker en zuur.",
    'primaryFunctions[0]': "Bindt en verdikt sterk in een zeer kleine dosis.",
    'primaryFunctions[1]': "Houdt zachte pasta's en natte degen bij elkaar.",
    'primaryFunctions[2]': "Verdikt; het geleert alleen in suikerrijke, zure mengsels.",
    'mechanisms[0].summary': "Hoogveresterde pectine geleert alleen met veel suiker bij een lage pH; laagveresterde pectine geleert met calcium. In een neutraal aasdeeg verdikt het vooral.",
    'practicalUses.summary': "Gebruikt op 0,3 tot 2 procent van de droge mix, door de droge poeders verdeeld voordat er vloeistof bij komt.",
    'doughEffects.summary': "In een gewoon deeg verdikt pectine alleen; het geleert waar suiker en zuur of calcium aanwezig zijn, zoals in zoete fruitpasta's.",
    'cookingEffects.summary': "Verdikt; het geleert alleen in suikerrijke, zure mengsels.",
    'finishedBaitEffects.summary': "Aas dat zijn vorm goed houdt, met een iets tragere afgifte.",
    'limitations[0]': "Een beetje is al veel: overdoseren maakt het deeg slijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het de vloeistof raakt voordat het door de droge mix is verdeeld.",
    'comparisons[0].summary': "{{ingredient:sodium_alginate}} geleert betrouwbaar met calcium bij elke pH; pectine heeft suiker en zuur of calcium nodig.",
}

PLAIN['pectin'] = {
    'whatIsIt': "Fruitpectine die geleert met suiker en zuur.",
    'whyUseIt': "• Bindt sterk in piepkleine hoeveelheden\n• Houdt zachte pasta's bij elkaar\n• Verdikt; het geleert alleen in zoete, zure mengsels",
    'inTheDough': "Verdikt een gewoon deeg alleen; het geleert met suiker en zuur.",
    'duringCooking': "Verdikt; het geleert alleen in zoete, zure mengsels.",
    'finishedBait': "Aas dat zijn vorm houdt; de afgifte is iets trager.",
    'watchOut': "• Een snufje is genoeg: te veel wordt slijmerig\n• Klontert als het eerst met vloeistof in aanraking komt",
    'comparedWith[0].text': "Alginaat geleert betrouwbaarder.",
}

TECHNICAL['peruvian_fishmeal'] = {
    'identity.shortDefinition': "Stoomgedroogd vismeel van Peruaanse ansjovis, de standaard voederkwaliteit van 65 procent die wereldwijd wordt verhandeld. Zoals geleverd ongeveer 65 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (65 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 65 procent eiwit en 9 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:chilean_fishmeal}} wordt van ansjovis en horsmakreel gemaakt en meestal als topkwaliteit verkocht; beide zijn standaard stoomgedroogde meelsoorten van vergelijkbare sterkte.",
}

PLAIN['peruvian_fishmeal'] = {
    'whatIsIt': "Standaard stoomgedroogd vismeel van Peruaanse ansjovis. Ongeveer 65 procent eiwit en 9 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Chileens vismeel komt heel dichtbij; beide zijn standaard stoomgedroogde meelsoorten.",
}

TECHNICAL['phenolic_microballoons'] = {
    'identity.shortDefinition': "Fenolhars-microballoons: holle microbolletjes van fenolhars (ongeveer 0,12 g/ml); lichte, donkergekleurde drijfvulstof.",
    'primaryFunctions[0]': "Laat haakaas drijven of langzaam zinken.",
    'primaryFunctions[1]': "Geeft drijfkracht met holle fenolharsbolletjes.",
    'mechanisms[0].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'mechanisms[1].summary': "Dunne harswandjes sluiten gas in; de donkere kleur kleurt lichte pasta's.",
    'practicalUses.summary': "2 tot 8 procent van de droge mix. De dichtheid in de catalogus is een ondergrens: het echte materiaal is lichter, dus beoordeel de drijfkracht met een proefaas in een glas water.",
    'doughEffects.summary': "Licht en stoffig; kleurt de pasta bruin.",
    'cookingEffects.summary': "Koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Drijvend of langzaam zinkend haakaas; het materiaal voegt geen voedingswaarde of aantrekking toe.",
    'limitations[0]': "Een industriële vulstof, geen voedingsmateriaal.",
    'limitations[1]': "Inert: geen voedingswaarde en geen aantrekking; houd het bij haakaas.",
    'comparisons[0].summary': "Microballoons van levensmiddelenkwaliteit zijn gemaakt voor contact met voedsel; {{ingredient:phenolic_microballoons}} zijn een industriële vulstof.",
}

PLAIN['phenolic_microballoons'] = {
    'whatIsIt': "Piepkleine holle harsballetjes.",
    'whyUseIt': "• Laat haakaas drijven\n• Drijfkracht uit holle fenolharsbolletjes\n• Gebruik 2–8 % van de droge mix",
    'inTheDough': "De pasta wordt lichter en wat droger; voeg de vloeistof langzaam toe.",
    'duringCooking': "Kort koken om de meeste drijfkracht te houden.",
    'finishedBait': "Drijvend of langzaam zinkend haakaas. Test er een in een glas water.",
    'watchOut': "• Industrieel materiaal, geen levensmiddelenkwaliteit\n• Geen voedingswaarde: alleen voor haakaas",
    'comparedWith[0].text': "Microballoons van levensmiddelenkwaliteit zijn gemaakt voor voedsel.",
}

TECHNICAL['phosphorus_calcium_blend'] = {
    'identity.shortDefinition': "Fosfor-calciummengsel: een mengsel van calciumfosfaten voor de mineralenbalans.",
    'primaryFunctions[0]': "Brengt calcium en fosfor in balans.",
    'primaryFunctions[1]': "Rondt de voedingswaarde van mixen voor langdurig voeren af.",
    'mechanisms[0].summary': "Calciumfosfaten leveren beide mineralen in een slecht oplosbare vorm.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Mineralen veranderen niet bij het koken.",
    'finishedBaitEffects.summary': "Geen merkbare verandering in textuur of smaak in deze doseringen.",
    'limitations[0]': "De samenstelling verschilt per product.",
    'limitations[1]': "Brengt geen eigen aantrekking mee.",
    'comparisons[0].summary': "Dicalciumfosfaat is het enkele, gedefinieerde zout; {{ingredient:phosphorus_calcium_blend}} is een mengsel waarvan de verhouding van het product afhangt.",
}

PLAIN['phosphorus_calcium_blend'] = {
    'whatIsIt': "Een mineralenmengsel van calcium en fosfor.",
    'whyUseIt': "• Brengt calcium en fosfor in balans.\n• Rondt de voeding af in aas voor langdurig voeren\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Geen verandering in smaak of textuur.",
    'watchOut': "• Producten verschillen\n• Geen eigen aantrekking",
    'comparedWith[0].text': "Dicalciumfosfaat is het enkele gedefinieerde zout.",
}

TECHNICAL['phytoplankton_powder'] = {
    'identity.shortDefinition': "Gedroogde mariene microalgen van het type Nannochloropsis; zoals geleverd ongeveer 42 procent eiwit en 16 procent vet, diepgroen.",
    'primaryFunctions[0]': "Kleurt aas diepgroen.",
    'primaryFunctions[1]': "Voegt in zeer lage doseringen een fijne mariene toon en algenolie rijk aan omega-3 toe.",
    'mechanisms[0].summary': "De cellen bevatten eiwit, chlorofyl, carotenoïden en olie rijk aan het omega-3-vetzuur EPA; hun taaie wanden geven de inhoud langzaam vrij.",
    'practicalUses.summary': "Gebruikt op 0,2 tot 2 procent van de droge mix; onder 2 procent is genoeg voor kleur en een mariene toon.",
    'doughEffects.summary': "In deze doseringen verandert alleen de kleur van het deeg.",
    'cookingEffects.summary': "De groene kleur wordt bij het koken iets donkerder.",
    'finishedBaitEffects.summary': "Donkergroen aas met een lichte mariene toon.",
    'limitations[0]': "Hogere doseringen maken het aas bitter.",
    'limitations[1]': "Duur; het effect op de aantrekking naast de kleur is slecht gedocumenteerd.",
    'limitations[2]': "De algenolie oxideert; afgesloten en koel bewaren.",
    'comparisons[0].summary': "{{ingredient:spirulina_powder}} is een zoetwatercyanobacterie met meer eiwit en minder olie en wordt voor hetzelfde kleureffect gebruikt; fytoplankton brengt meer mariene olie.",
}

PLAIN['phytoplankton_powder'] = {
    'whatIsIt': "Gedroogde zeealgen: een diepgroen poeder met eiwit en omega-3-olie.",
    'whyUseIt': "• Diepgroene kleur\n• Een fijne mariene toon",
    'inTheDough': "In kleine doseringen kleurt het alleen het deeg.",
    'duringCooking': "Het groen wordt iets donkerder.",
    'finishedBait': "Donkergroen aas met een lichte zeegeur.",
    'watchOut': "• Meer dan 2 procent maakt het aas bitter\n• De aantrekking naast de kleur is niet goed bewezen\n• Afgesloten en koel bewaren",
    'comparedWith[0].text': "Spirulina geeft dezelfde kleur met meer eiwit; fytoplankton heeft meer mariene olie.",
}

TECHNICAL['pineapple_flavour'] = {
    'identity.shortDefinition': "Ananas-flavour: een friszuur ananas-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Een klassieker met een beetje {{ingredient:citric_acid}} en een zoetstof.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Mango is ronder; {{ingredient:pineapple_flavour}} is friszuurder.",
}

PLAIN['pineapple_flavour'] = {
    'whatIsIt': "Een friszure ananas-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Mango is ronder.",
}

TECHNICAL['plankton_hydro_calanus_liquid'] = {
    'identity.shortDefinition': "Vloeibaar hydrolysaat van het roeipootkreeftje Calanus finmarchicus, een natuurlijke zoöplanktonlokstof. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare zoöplanktonsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:krill_hydrolysate}} is het beter gedocumenteerde schaaldierhydrolysaat; Calanus geeft een vergelijkbare zoöplanktonsmaak met meer olie.",
}

PLAIN['plankton_hydro_calanus_liquid'] = {
    'whatIsIt': "Een vloeibaar hydrolysaat van Calanus, een piepklein roeipootkreeftje uit zee.",
    'whyUseIt': "• Snelle zoöplanktonsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Krillhydrolysaat is vergelijkbaar en bekender.",
}

TECHNICAL['plum_flavour'] = {
    'identity.shortDefinition': "Pruim-flavour: een flavourconcentraat van donkere pruim.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij donker, zoet aas.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Druif is helderder en zoeter; {{ingredient:plum_flavour}} is donkerder en ronder.",
}

PLAIN['plum_flavour'] = {
    'whatIsIt': "Een donkere pruimen-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Druif is helderder.",
}

TECHNICAL['polysorbate_20_emulsifier'] = {
    'identity.shortDefinition': "Polysorbaat 20 (E432): een in water oplosbare vloeibare emulgator die flavourconcentraten in water verdeelt.",
    'primaryFunctions[0]': "Verdeelt olieachtige flavours en etherische oliën in vloeistoffen en soaks op waterbasis.",
    'primaryFunctions[1]': "Helpt een flavour als wolk uit het aas het water in te gaan.",
    'mechanisms[0].summary': "Zijn grote waterminnende kop en korte laurinestaart maken het een sterk hydrofiele emulgator die kleine oliedruppels omhult en in water houdt.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,05 tot 0,5 procent van de droge mix (0,5 tot 5 ml per kg); meng het met de flavour voordat er water bij komt.",
    'doughEffects.summary': "Geen effect op de binding; de smaak verdeelt zich gelijkmatig.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Een troebeler, snellere afgifte van smaak in het water.",
    'limitations[0]': "Overdoseren geeft een zeepsmaak en schuim.",
    'limitations[1]': "Laat flavours sneller vrijkomen, zodat het aas ze eerder kwijt is.",
    'comparisons[0].summary': "Polysorbaat 80 past bij zwaardere oliën; {{ingredient:polysorbate_20_emulsifier}} past bij lichte flavouroliën en etherische oliën.",
}

PLAIN['polysorbate_20_emulsifier'] = {
    'whatIsIt': "Een vloeibare emulgator waardoor olieachtige smaken zich met water mengen.",
    'whyUseIt': "• Lost flavouroliën op in water en soaks\n• Laat smaak als wolk uit het aas komen\n• Gebruik 0,5–5 ml per kg droge mix",
    'inTheDough': "Geen effect op het deeg; de smaak verdeelt zich gelijkmatig.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "De smaak komt sneller als wolk uit het aas.",
    'watchOut': "• Te veel smaakt naar zeep\n• De smaak raakt sneller op",
    'comparedWith[0].text': "Polysorbaat 80 past bij zwaardere oliën; 20 bij lichte flavouroliën.",
}

TECHNICAL['polysorbate_80_emulsifier'] = {
    'identity.shortDefinition': "Polysorbaat 80 (E433): een in water oplosbare vloeibare emulgator die vetten en flavours in water verdeelt.",
    'primaryFunctions[0]': "Verdeelt visoliën en flavours in glugs en vloeistoffen op waterbasis.",
    'primaryFunctions[1]': "Maakt van olievlekken een fijne wolk rond het aas.",
    'mechanisms[0].summary': "Zijn oliezuurstaart verankert zich in oliedruppels terwijl zijn polyoxyethyleenkop ze in water houdt, wat een stabiele olie-in-wateremulsie geeft.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,05 tot 0,5 procent van de droge mix (0,5 tot 5 ml per kg); meng het door de olie voordat de olie met water in aanraking komt.",
    'doughEffects.summary': "Geen effect op de binding; oliën verdelen zich gelijkmatig.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Oliën komen vrij als een melkachtige wolk in plaats van een olievlek aan het oppervlak.",
    'limitations[0]': "Overdoseren geeft een zeepsmaak.",
    'limitations[1]': "Versnelt het verlies van olie uit het aas.",
    'comparisons[0].summary': "Vloeibare lecithine is een natuurlijke, mildere emulgator; {{ingredient:polysorbate_80_emulsifier}} verdeelt olie veel sterker in water.",
}

PLAIN['polysorbate_80_emulsifier'] = {
    'whatIsIt': "Een vloeibare emulgator die oliën door water mengt.",
    'whyUseIt': "• Mengt visoliën door glugs op waterbasis\n• Olie komt als wolk vrij in plaats van te drijven\n• Gebruik 0,5–5 ml per kg droge mix",
    'inTheDough': "Geen effect op het deeg.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Olie verlaat het aas als een melkachtige wolk.",
    'watchOut': "• Te veel smaakt naar zeep\n• Olie verlaat het aas eerder",
    'comparedWith[0].text': "Lecithine is milder; polysorbaat 80 mengt olie veel sterker door water.",
}

TECHNICAL['poppy_seed_meal'] = {
    'identity.shortDefinition': "Gemalen heel maanzaad; vetrijk met een milde nootachtige smaak. Zoals geleverd ongeveer 18 procent eiwit en 42 procent vet.",
    'primaryFunctions[0]': "Voegt zaadolie, energie en een zoete, nootachtige smaak toe.",
    'primaryFunctions[1]': "Maakt het aas zachter en draagt in olie oplosbare smaken.",
    'mechanisms[0].summary': "Gemalen heel zaad, geen perskoek: ongeveer 42 procent olie blijft erin en komt vrij naarmate de zaadcellen worden opengebroken.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in noten- en zadenbases.",
    'doughEffects.summary': "Maakt het deeg rijk, zacht en een beetje olieachtig; bindt zwak.",
    'cookingEffects.summary': "Er komt bij het koken wat olie uit; het aas wordt zachter.",
    'finishedBaitEffects.summary': "Zachter aas met een nootachtige, olieachtige afgifte.",
    'limitations[0]': "De olie wordt na verloop van tijd ranzig: vers kopen, koel bewaren.",
    'limitations[1]': "Te veel geeft zacht, vettig aas.",
    'comparisons[0].summary': "{{ingredient:sesame_seed_meal}} is een perskoek met veel minder olie en meer eiwit.",
}

PLAIN['poppy_seed_meal'] = {
    'whatIsIt': "Gemalen maanzaad; vetrijk en mild. Ongeveer 42 procent vet.",
    'whyUseIt': "• Zaadolie en een nootachtige smaak\n• Zachter aas, draagt smaken",
    'inTheDough': "Maakt het deeg rijk en een beetje olieachtig.",
    'duringCooking': "Er komt wat olie uit; het aas wordt zachter.",
    'finishedBait': "Zachter aas met een nootachtige afgifte.",
    'watchOut': "• Wordt ranzig: koel bewaren\n• Te veel geeft vettig aas",
    'comparedWith[0].text': "Sesamzaadmeel heeft minder olie en meer eiwit.",
}

TECHNICAL['popup_plain_base_mix'] = {
    'identity.shortDefinition': "Gewone pop-up basismix: een complete basis voor haakaas van caseïnes, eiwitpoeder en fijne meelsoorten, zonder ei.",
    'primaryFunctions[0]': "Biedt een complete basis voor pop-uphaakaas.",
    'primaryFunctions[1]': "Wordt met ei stevig bij kort koken.",
    'mechanisms[0].summary': "Eiwitpoeder en de toegevoegde eieren stollen door hitte rond de fijne caseïnes en meelsoorten en sluiten lucht in een lichte, stevige kruim in.",
    'mechanisms[1].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'practicalUses.summary': "30 tot 100 procent van de droge mix: het geheel van een pop-up, ongeveer een derde van een wafter aangelengd met bodemaasmix; voeg alleen eieren en flavour toe.",
    'doughEffects.summary': "Rolt met eieren tot een gladde, lichte pasta; laat het een paar minuten rusten voordat u de vloeistof beoordeelt.",
    'cookingEffects.summary': "Kort koken of stomen maakt de huid stevig en houdt de binnenkant licht.",
    'finishedBaitEffects.summary': "Licht, stevig haakaas dat opdrijft; de drijfkracht hangt af van het koken.",
    'limitations[0]': "Lang koken vermindert de drijfkracht.",
    'limitations[1]': "Zoals geleverd ongeveer 40 procent eiwit en 5 procent vet; de samenstelling is die van de fabrikant.",
    'comparisons[0].summary': "De variant met ei bevat al 20 procent eipoeder en heeft alleen water nodig; {{ingredient:popup_plain_base_mix}} heeft verse eieren nodig.",
}

PLAIN['popup_plain_base_mix'] = {
    'whatIsIt': "Een kant-en-klare pop-up basismix; u voegt de eieren toe.",
    'whyUseIt': "• Een kant-en-klare basis voor pop-uphaakaas\n• Wordt stevig bij kort koken\n• Gebruik 30–100 % van de droge mix",
    'inTheDough': "Voeg de vloeistof langzaam toe; de pasta wordt steviger als ze rust.",
    'duringCooking': "Kook kort om de drijfkracht te behouden.",
    'finishedBait': "Licht, stevig haakaas dat opdrijft.",
    'watchOut': "• Lang koken vermindert de drijfkracht\n• Het recept van de fabrikant: controleer het etiket",
    'comparedWith[0].text': "De variant met ei heeft alleen water nodig.",
}

TECHNICAL['popup_plain_base_mix_whole_egg_powder'] = {
    'identity.shortDefinition': "Gewone pop-up basismix met heel-eipoeder: een complete pop-upbasis waarin al 20 procent heel-eipoeder zit.",
    'primaryFunctions[0]': "Biedt een complete basis voor pop-uphaakaas.",
    'primaryFunctions[1]': "Wordt met ei stevig bij kort koken.",
    'mechanisms[0].summary': "Het meegeleverde heel-eipoeder en het eiwitpoeder stollen door hitte en sluiten lucht in een lichte, stevige kruim in.",
    'mechanisms[1].summary': "Een haakaas drijft als de totale dichtheid onder die van water (1 g/ml) zakt; elke gram van een zeer licht materiaal vervangt zwaardere pasta door ingesloten lucht en verlaagt de dichtheid van het hele aas.",
    'practicalUses.summary': "30 tot 100 procent van de droge mix: het geheel van een pop-up, ongeveer een derde van een wafter aangelengd met bodemaasmix; voeg alleen water en flavour toe.",
    'doughEffects.summary': "Meng met water; het eipoeder hydrateert en de pasta wordt steviger als ze rust.",
    'cookingEffects.summary': "Kort koken maakt de huid stevig; het eivet houdt de binnenkant zachter.",
    'finishedBaitEffects.summary': "Licht, stevig haakaas; iets rijker dan de gewone mix.",
    'limitations[0]': "Het eivet maakt het iets minder drijvend.",
    'limitations[1]': "Zoals geleverd ongeveer 42 procent eiwit en 12 procent vet; de samenstelling is die van de fabrikant.",
    'comparisons[0].summary': "De gewone mix heeft verse eieren nodig; {{ingredient:popup_plain_base_mix_whole_egg_powder}} alleen water.",
}

PLAIN['popup_plain_base_mix_whole_egg_powder'] = {
    'whatIsIt': "Een kant-en-klare pop-upbasis waar het ei al in zit.",
    'whyUseIt': "• Een kant-en-klare basis voor pop-uphaakaas\n• Wordt stevig bij kort koken\n• Gebruik 30–100 % van de droge mix",
    'inTheDough': "Voeg de vloeistof langzaam toe; de pasta wordt steviger als ze rust.",
    'duringCooking': "Kook kort om de drijfkracht te behouden.",
    'finishedBait': "Licht, stevig haakaas.",
    'watchOut': "• Iets minder drijfkracht dan de gewone mix\n• Het recept van de fabrikant: controleer het etiket",
    'comparedWith[0].text': "De gewone mix heeft verse eieren nodig.",
}

TECHNICAL['potato_flour'] = {
    'identity.shortDefinition': "Aardappelmeel: gedroogde, gekookte en gemalen aardappel; bijna helemaal zetmeel, al verstijfseld.",
    'primaryFunctions[0]': "Bindt water sterk en geeft een zachte, gladde pasta.",
    'primaryFunctions[1]': "Draagt de mix als bulkbasis.",
    'mechanisms[0].summary': "Het zetmeel is verstijfseld toen de aardappel werd gekookt, dus het meel neemt koud water op en verdikt meteen.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als gladde drager en bindmiddel.",
    'doughEffects.summary': "Neemt snel veel vloeistof op en geeft een zacht, glad deeg.",
    'cookingEffects.summary': "Wordt bij het koken verder stevig en geeft een gladde huid.",
    'finishedBaitEffects.summary': "Glad, matig stevig aas.",
    'limitations[0]': "Zeer dorstig: pas de vloeistof aan.",
    'limitations[1]': "Arm aan eiwit: een drager en bindmiddel, geen voedsel.",
    'comparisons[0].summary': "{{ingredient:potato_starch}} is rauw, geraffineerd zetmeel dat pas na het koken bindt; aardappelmeel is voorgekookt en bindt al in het rauwe deeg.",
}

PLAIN['potato_flour'] = {
    'whatIsIt': "Gedroogde gekookte aardappel, gemalen: bijna helemaal zetmeel.",
    'whyUseIt': "• Bindt water en geeft een gladde pasta\n• Bulkdrager",
    'inTheDough': "Neemt snel veel vloeistof op; het deeg is zacht en glad.",
    'duringCooking': "Wordt verder stevig en geeft een gladde huid.",
    'finishedBait': "Glad, vrij stevig aas.",
    'watchOut': "• Zeer dorstig: pas de vloeistof aan\n• Weinig eiwit",
    'comparedWith[0].text': "Aardappelzetmeel bindt pas na het koken; aardappelmeel bindt meteen.",
}

TECHNICAL['potato_protein'] = {
    'identity.shortDefinition': "Aardappeleiwitconcentraat, goed in balans qua essentiële aminozuren. Zoals geleverd ongeveer 78 procent eiwit en 2 procent vet.",
    'primaryFunctions[0]': "Verhoogt het eiwit (78 procent) met weinig zetmeel of vet.",
    'primaryFunctions[1]': "Bindt water en bindt het deeg goed.",
    'primaryFunctions[2]': "Biedt een goedkoper, neutraal smakend alternatief voor melkeiwitten.",
    'mechanisms[0].summary': "Geraffineerd aardappeleiwit neemt meerdere keren zijn gewicht aan water op en zwelt, wat het deeg verdikt.",
    'mechanisms[1].summary': "Bij verhitting ontvouwen de aardappelglobulinen zich en stollen ze met het ei, wat het aas verstevigt.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix om het eiwit in vogelvoer-, noten- en graanbases te verhogen.",
    'doughEffects.summary': "Dorstig: geef iets meer vloeistof, anders wordt het deeg stijf en brokkelig.",
    'cookingEffects.summary': "Stolt met het ei en verstevigt het aas.",
    'finishedBaitEffects.summary': "Stevig aas met een flauwe, licht aardse smaak en weinig eigen afgifte.",
    'limitations[0]': "Flauw: het brengt weinig eigen aantrekking mee.",
    'limitations[1]': "Neemt veel vloeistof op; pas de eieren of vloeistoffen aan.",
    'comparisons[0].summary': "{{ingredient:pea_protein}} is goedkoper maar beperkt in methionine; aardappeleiwit heeft de betere aminozuurbalans en bindt steviger.",
}

PLAIN['potato_protein'] = {
    'whatIsIt': "Aardappeleiwitconcentraat met een goed uitgebalanceerd aminozuurprofiel. Ongeveer 78 procent eiwit.",
    'whyUseIt': "• Veel eiwit, weinig zetmeel of vet\n• Bindt water en het deeg\n• Goedkoper dan melkeiwitten",
    'inTheDough': "Dorstig: voeg iets meer vloeistof toe, anders wordt het deeg stijf.",
    'duringCooking': "Stolt met het ei en verstevigt het aas.",
    'finishedBait': "Stevig aas met een flauwe, aardse smaak.",
    'watchOut': "• Smaakt naar weinig\n• Pas de vloeistof aan",
    'comparedWith[0].text': "Erwteneiwit is goedkoper; aardappeleiwit is beter uitgebalanceerd en bindt meer.",
}

TECHNICAL['potato_protein_hydrolysate'] = {
    'identity.shortDefinition': "Gehydrolyseerd aardappeleiwit; oplosbare peptiden met een uitgebalanceerd aminozuurspectrum. Zoals geleverd ongeveer 75 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare aardappelpeptiden en vrije aminozuren uit het aas af.",
    'primaryFunctions[1]': "Geeft een hartige smaakimpuls zonder dierlijk eiwit.",
    'mechanisms[0].summary': "Enzymen knippen het eiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; het gehydrolyseerde eiwit bindt niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glutaminezuur, alanine en glycine zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 8 procent van de droge mix als oplosbare lokstof.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter; geen binding.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit.",
    'finishedBaitEffects.summary': "Aas met een snelle hartige afgifte die in de loop van uren afneemt.",
    'limitations[0]': "Te veel maakt het aas zachter.",
    'limitations[1]': "Trekt vocht aan: goed afgesloten bewaren.",
    'limitations[2]': "Bittere tonen bij een hoge toevoeging.",
    'comparisons[0].summary': "{{ingredient:pea_protein_hydrolysate}} is vergelijkbaar; aardappelpeptiden hebben de betere aminozuurbalans.",
}

PLAIN['potato_protein_hydrolysate'] = {
    'whatIsIt': "Aardappeleiwit, afgebroken door enzymen. Ongeveer 75 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle hartige aardappelafgifte\n• Smaakimpuls zonder dierlijk eiwit",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle hartige afgifte die afneemt.",
    'watchOut': "• Te veel maakt het aas zachter\n• Afgesloten bewaren\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Erwtenhydrolysaat is vergelijkbaar, minder uitgebalanceerd.",
}

TECHNICAL['potato_starch'] = {
    'identity.shortDefinition': "Natief aardappelzetmeel; zwelt sterk bij het koken voor een gladde, strakke huid.",
    'primaryFunctions[0]': "Bindt het aas zodra het bij het koken verstijfselt.",
    'primaryFunctions[1]': "Geeft een gladde, strakke huid.",
    'mechanisms[0].summary': "Aardappelzetmeel heeft grote korrels die sterk zwellen en bij ongeveer 60 tot 65 graden Celsius verstijfselen, wat een stroperige, elastische pasta geeft.",
    'practicalUses.summary': "Gebruikt op 2 tot 10 procent van de droge mix als bindmiddel.",
    'doughEffects.summary': "Voelt in het rauwe deeg zijdezacht en droog aan; het bindt pas als het gekookt is.",
    'cookingEffects.summary': "Zwelt en verstijfselt bij het koken en wordt dan stevig als het aas afkoelt.",
    'finishedBaitEffects.summary': "Aas met een gladde huid dat goed bij elkaar blijft.",
    'limitations[0]': "Bindt pas als het gekookt is: het helpt niet bij een brokkelig rauw deeg.",
    'limitations[1]': "Te veel geeft een glazige huid die traag afgeeft.",
    'comparisons[0].summary': "{{ingredient:tapioca_starch}} geeft een vergelijkbare heldere, elastische stevigheid; aardappelzetmeel zwelt meer en bindt meer.",
}

PLAIN['potato_starch'] = {
    'whatIsIt': "Natief aardappelzetmeel.",
    'whyUseIt': "• Bindt zodra het gekookt is\n• Gladde, strakke huid",
    'inTheDough': "Voelt in het rauwe deeg zijdezacht en droog aan; het bindt pas als het gekookt is.",
    'duringCooking': "Zwelt bij het koken en wordt stevig als het afkoelt.",
    'finishedBait': "Aas met een gladde huid dat bij elkaar blijft.",
    'watchOut': "• Bindt pas als het gekookt is\n• Te veel geeft een harde huid",
    'comparedWith[0].text': "Tapiocazetmeel is vergelijkbaar, iets zwakker.",
}

TECHNICAL['poultry_meal'] = {
    'identity.shortDefinition': "Pluimveemeel: gesmolten meel van pluimveebijproducten met ongeveer 65 procent eiwit en 12 procent vet.",
    'primaryFunctions[0]': "Voegt tegen bescheiden kosten hartig dierlijk eiwit toe.",
    'primaryFunctions[1]': "Vervangt een deel van het vismeel in niet-marien aas.",
    'mechanisms[0].summary': "Het smelten kookt en droogt het eiwit, dus het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "2 tot 15 procent van de droge mix.",
    'doughEffects.summary': "Neemt matig vloeistof op; het vet maakt het deeg iets vettig.",
    'cookingEffects.summary': "Weinig verandering; het eiwit is al gekookt.",
    'finishedBaitEffects.summary': "Hartig aas van middelmatige hardheid.",
    'limitations[0]': "De kwaliteit hangt af van de grondstof en het smeltproces.",
    'limitations[1]': "Het vet kan ranzig worden; koel en afgesloten bewaren.",
    'comparisons[0].summary': "Vlees-beendermeel is lager in eiwit en veel hoger in as; {{ingredient:poultry_meal}} is het rijkere eiwit.",
}

PLAIN['poultry_meal'] = {
    'whatIsIt': "Gedroogd, gesmolten pluimveemeel.",
    'whyUseIt': "• Hartig dierlijk eiwit\n• Een eiwitkeuze zonder vis\n• Gebruik 2–15 % van de droge mix",
    'inTheDough': "Het deeg wordt een beetje vettig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig, middelmatig stevig aas.",
    'watchOut': "• De kwaliteit verschilt\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Vlees-beendermeel heeft minder eiwit en meer bot.",
}

TECHNICAL['prawn_meal'] = {
    'identity.shortDefinition': "Gedroogde, gemalen steurgarnalen inclusief schaal; zoete schaaldiersmaak. Zoals geleverd ongeveer 48 procent eiwit, 6 procent vet en 8 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (48 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:shrimp_powder}} is fijner gemalen met minder schaal en meer eiwit; steurgarnalenmeel is grover en goedkoper.",
}

PLAIN['prawn_meal'] = {
    'whatIsIt': "Gedroogde, gemalen steurgarnalen inclusief schaal. Ongeveer 48 procent eiwit, met veel schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Garnalenpoeder is fijner met meer eiwit; steurgarnalenmeel is grover.",
}

TECHNICAL['pre_cooked_semolina'] = {
    'identity.shortDefinition': "Gestoomd en gedroogd griesmeel van harde tarwe; ongeveer 12 procent eiwit. Het zetmeel is al deels verstijfseld.",
    'primaryFunctions[0]': "Bindt het rauwe deeg eerder dan gewoon griesmeel.",
    'primaryFunctions[1]': "Geeft body en een stevige huid.",
    'mechanisms[0].summary': "Stomen heeft een deel van het zetmeel verstijfseld, zodat de deeltjes water opnemen en al in het rauwe deeg binden; het koken maakt de stevigheid af.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als structuurgevende drager.",
    'doughEffects.summary': "Neemt sneller vloeistof op dan rauw griesmeel en houdt het deeg eerder bij elkaar.",
    'cookingEffects.summary': "Wordt snel stevig; korter koken volstaat.",
    'finishedBaitEffects.summary': "Stevig aas met een gladde huid.",
    'limitations[0]': "Bevat gluten.",
    'limitations[1]': "Een structuurgevende drager, geen lokstof.",
    'comparisons[0].summary': "{{ingredient:semolina}} is rauw en grof, bindt later en wordt bij het koken steviger; de voorgekookte kwaliteit bindt eerder en meer.",
}

PLAIN['pre_cooked_semolina'] = {
    'whatIsIt': "Griesmeel dat gestoomd en gedroogd is.",
    'whyUseIt': "• Bindt het rauwe deeg eerder\n• Body en een stevige huid",
    'inTheDough': "Neemt sneller vloeistof op dan rauw griesmeel en blijft eerder bij elkaar.",
    'duringCooking': "Wordt snel stevig; korter koken is genoeg.",
    'finishedBait': "Stevig aas met een gladde huid.",
    'watchOut': "• Bevat gluten\n• Geen lokstof",
    'comparedWith[0].text': "Rauw griesmeel bindt later en wordt bij het koken steviger.",
}

TECHNICAL['pre_digested_fishmeal'] = {
    'identity.shortDefinition': "Enzymatisch voorverteerd viseiwitconcentraat van oplosbare peptiden en vrije aminozuren. Zoals geleverd ongeveer 82 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Enzymatische voorvertering laat het meeste eiwit als oplosbare peptiden en vrije aminozuren achter, die snel uit het aas oplossen.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg merkbaar zachter en plakkeriger dan dezelfde hoeveelheid vismeel; het bindt zwak.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:predigested_marine_meal}} is het bekendste merkproduct van deze soort, met een vermelde oplosbaarheid; de twee worden op dezelfde manier gebruikt.",
}

PLAIN['pre_digested_fishmeal'] = {
    'whatIsIt': "Viseiwit, voorverteerd door enzymen. Ongeveer 82 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg zachter en plakkeriger dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "CPSP 90 is een merkproduct van dezelfde soort, op dezelfde manier gebruikt.",
}

TECHNICAL['predigested_fish_liquid'] = {
    'identity.shortDefinition': "Vloeibaar viseiwit, voorverteerd door enzymen; snel afgevende oplosbare peptiden. Zoals geleverd ongeveer 14 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare vissmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_predigested_fish}} is een zeer vergelijkbaar product van hele vis.",
}

PLAIN['predigested_fish_liquid'] = {
    'whatIsIt': "Vloeibaar viseiwit, voorverteerd door enzymen.",
    'whyUseIt': "• Snelle vissmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vloeibare voorverteerde vis is bijna hetzelfde.",
}

TECHNICAL['predigested_marine_meal'] = {
    'identity.shortDefinition': "Oplosbaar merkviseiwitconcentraat (CPSP 90), door enzymen voorverteerd zodat het meeste eiwit oplosbaar is. Zoals geleverd ongeveer 82 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "Enzymatische voorvertering laat het meeste eiwit als oplosbare peptiden en vrije aminozuren achter; de producent vermeldt het oplosbare aandeel.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van het vismeel waar het aas snel eiwit moet afgeven; boven ongeveer een tiende van de mix wordt het deeg zachter en breekt het aas snel af.",
    'doughEffects.summary': "Een deel van het poeder lost op in de eieren, zodat het deeg kort na het mengen zacht en kleverig wordt en tijdens het rusten zachter blijft worden; rol het snel en houd het aandeel in een zachte mix bescheiden.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:pre_digested_fishmeal}} is de algemene vorm van hetzelfde idee; dit product heeft een vermelde oplosbaarheid en gedraagt zich dus voorspelbaarder.",
}

PLAIN['predigested_marine_meal'] = {
    'whatIsIt': "Een door enzymen voorverteerd merkviseiwitconcentraat (CPSP 90). Ongeveer 82 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Wordt zachter en plakkerig als het oplost: rol snel na het mengen.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Het algemene voorverteerde vismeel is hetzelfde idee, minder nauwkeurig gespecificeerd.",
}

TECHNICAL['propylene_glycol'] = {
    'identity.shortDefinition': "Propyleenglycol (propaan-1,2-diol, E1520): een heldere, bijna geurloze vloeistof van ongeveer 1,04 g/ml, gebruikt als vochtvasthouder en als oplosmiddel en drager voor flavours.",
    'primaryFunctions[0]': "Houdt houdbaar aas zacht door water vast te houden.",
    'primaryFunctions[1]': "Lost flavourconcentraten op en draagt ze, ook olieachtige.",
    'primaryFunctions[2]': "Voegt een licht antimicrobieel effect toe aan een conserveringssysteem.",
    'mechanisms[0].summary': "Als klein diol bindt het water en verlaagt het de wateractiviteit van het aas, wat microben en uitdroging vertraagt.",
    'mechanisms[1].summary': "Het mengt met water en lost veel apolaire smaakmoleculen op, zodat een flavour die erin zit zich gelijkmatig door de vloeistoffase van het deeg verspreidt.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 2 tot 10 procent van de droge mix (20 tot 100 ml per kg) in houdbaar aas, meestal gecombineerd met {{ingredient:potassium_sorbate}}; de meeste commerciële aasflavours gebruiken het al als drager.",
    'doughEffects.summary': "Maakt het deeg dunner en zachter en helpt vloeibare flavours gelijkmatig te mengen; het brengt geen binding.",
    'cookingEffects.summary': "Het kookpunt ligt ver boven dat van water, dus het meeste blijft bij normaal koken in het aas; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Zacht, licht vochtig aas dat langzaam uitdroogt; bij hoge doseringen heeft het een lichte bitterzoete smaak.",
    'limitations[0]': "Op zichzelf niet genoeg om vochtig aas te conserveren; combineer het met een schimmelremmer en afgesloten bewaring.",
    'limitations[1]': "Hoge doseringen geven een bittere toon en een nat, vettig gevoel.",
    'limitations[2]': "Toegestane toepassingen en grenzen verschillen tussen de regels voor levensmiddelen en voeder; volg het etiket van het product.",
    'comparisons[0].summary': "{{ingredient:propylene_glycol}} is dunner, een beter oplosmiddel voor flavours en licht antimicrobieel; glycerine is zoeter en houdt het aas zachter.",
}

PLAIN['propylene_glycol'] = {
    'whatIsIt': "Een dunne, heldere vloeistof die aas vochtig houdt en smaken draagt.",
    'whyUseIt': "• Houdt houdbaar aas zacht\n• Verdeelt vloeibare smaken gelijkmatig\n• Helpt een beetje tegen schimmel\n• Gebruik 20–100 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en helpt smaken te mengen. Het bindt niet.",
    'duringCooking': "Blijft tijdens het koken grotendeels in het aas.",
    'finishedBait': "Zacht aas dat langzaam uitdroogt.",
    'watchOut': "• Op zichzelf geen conserveermiddel\n• Te veel smaakt bitter en voelt vettig\n• Volg de dosering op het etiket",
    'comparedWith[0].text': "Glycerine is zoeter en zachter; propyleenglycol is dunner en draagt smaken beter.",
}

TECHNICAL['psyllium_husk_powder'] = {
    'identity.shortDefinition': "Gemalen psylliumvlies: een slijmvezel die zwelt en water bindt.",
    'primaryFunctions[0]': "Bindt water tot een slijmerige gel die het deeg bij elkaar houdt.",
    'primaryFunctions[1]': "Voegt oplosbare vezels toe.",
    'mechanisms[0].summary': "Het slijm van het vlies, een arabinoxylaan, neemt vele malen zijn gewicht aan water op en zwelt tot een kleverige gel.",
    'practicalUses.summary': "Gebruikt op 0,5 tot 3 procent van de droge mix, met extra water en een rustpauze voor het rollen.",
    'doughEffects.summary': "Zwelt in enkele minuten en maakt het deeg kleverig en samenhangend.",
    'cookingEffects.summary': "De gel houdt stand tijdens het koken.",
    'finishedBaitEffects.summary': "Samenhangend aas dat water vasthoudt.",
    'limitations[0]': "Heeft extra water en tijd nodig om te zwellen.",
    'limitations[1]': "Te veel maakt het deeg slijmerig.",
    'comparisons[0].summary': "{{ingredient:guar_gum}} werkt in kleinere doseringen en sneller; psyllium zwelt langzaam en heeft meer water nodig.",
}

PLAIN['psyllium_husk_powder'] = {
    'whatIsIt': "Gemalen zaadvlies van psyllium, een zwellende vezel.",
    'whyUseIt': "• Bindt water tot een kleverige gel\n• Oplosbare vezels",
    'inTheDough': "Zwelt in een paar minuten en maakt het deeg kleverig. Voeg extra water toe en laat het rusten.",
    'duringCooking': "De gel houdt stand tijdens het koken.",
    'finishedBait': "Aas dat bij elkaar blijft en vocht vasthoudt.",
    'watchOut': "• Heeft extra water en rust nodig\n• Te veel wordt slijmerig",
    'comparedWith[0].text': "Guargom werkt sneller in kleinere doseringen.",
}

TECHNICAL['ptx'] = {
    'identity.shortDefinition': "PTX: een gekruid merkopfokvoer voor vogels met een warme aromatische toon; zoals geleverd ongeveer 14 procent eiwit en 7 procent vet.",
    'primaryFunctions[0]': "Voegt een warme, kruidig-aromatische toon toe.",
    'primaryFunctions[1]': "Dient als smaakgevend aandeel in vogelvoer- en vismeelaas.",
    'mechanisms[0].summary': "Kruiden op een basis van beschuit en zaden geven aromatische, licht scherpe stoffen af aan het water; het kruidenmengsel is dat van de fabrikant.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix, meestal aan de lage kant als smaakgevend aandeel.",
    'doughEffects.summary': "Neemt vloeistof op en bindt zwak; bij lage aandelen verandert het deeg weinig.",
    'cookingEffects.summary': "Het aroma doorstaat het koken.",
    'finishedBaitEffects.summary': "Aas met een warme, kruidige afgifte.",
    'limitations[0]': "Het recept is van de fabrikant en kan veranderen.",
    'limitations[1]': "Grote aandelen maken het aas zachter en overheersen andere smaken.",
    'comparisons[0].summary': "{{ingredient:robin_red}} is gebouwd op capsicum en geeft een rode kleur en hitte; PTX is meer aromatisch dan heet en wordt om zijn kruidentoon gebruikt.",
}

PLAIN['ptx'] = {
    'whatIsIt': "Een gekruid merkopfokvoer voor vogels.",
    'whyUseIt': "• Warme, kruidig-aromatische toon\n• Een smaakgevend aandeel van de mix",
    'inTheDough': "Bindt zwak; bij lage aandelen verandert het deeg weinig.",
    'duringCooking': "Het aroma doorstaat het koken.",
    'finishedBait': "Aas met een warme, kruidige afgifte.",
    'watchOut': "• De fabrikant bepaalt het recept\n• Te veel overheerst andere smaken",
    'comparedWith[0].text': "Robin Red is rood en heet; PTX is aromatischer.",
}

TECHNICAL['pumpkin_seed_flour'] = {
    'identity.shortDefinition': "Fijngemalen ontvet eiwitmeel van pompoenpitten. Zoals geleverd ongeveer 60 procent eiwit, 8 procent vet en 5 procent vezels.",
    'primaryFunctions[0]': "Voegt een groene, nootachtige achtergrond en plantaardig eiwit (60 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een groene, nootachtige afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'comparisons[0].summary': "{{ingredient:pumpkin_seed_meal}} is de grovere perskoek met meer olie.",
}

PLAIN['pumpkin_seed_flour'] = {
    'whatIsIt': "Fijngemalen ontvet eiwitmeel van pompoenpitten. Ongeveer 60 procent eiwit.",
    'whyUseIt': "• Een groene, nootachtige achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een groene, nootachtige afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren",
    'comparedWith[0].text': "Pompoenpittenschroot is grover en vetter.",
}

TECHNICAL['pumpkin_seed_meal'] = {
    'identity.shortDefinition': "Geperste pompoenpittenkoek; groen, nootachtig en eiwitrijk. Zoals geleverd ongeveer 55 procent eiwit, 10 procent vet en 5 procent vezels.",
    'primaryFunctions[0]': "Voegt een groene, nootachtige achtergrond en plantaardig eiwit (55 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een groene, nootachtige afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'comparisons[0].summary': "{{ingredient:pumpkin_seed_flour}} is fijner gemalen met meer eiwit.",
}

PLAIN['pumpkin_seed_meal'] = {
    'whatIsIt': "Geperste pompoenpittenkoek; groen en nootachtig. Ongeveer 55 procent eiwit.",
    'whyUseIt': "• Een groene, nootachtige achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een groene, nootachtige afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren",
    'comparedWith[0].text': "Pompoenpittenmeel is fijner met meer eiwit.",
}

TECHNICAL['pure_piperine'] = {
    'identity.shortDefinition': "Zuivere piperine (95 procent): de geïsoleerde scherpe stof van zwarte peper.",
    'primaryFunctions[0]': "Voegt peperhitte toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "Piperine en eventuele sporen van peperaromastoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,005 tot 0,05 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met peperhitte die blijft.",
    'limitations[0]': "Extreem sterk: weeg piepkleine hoeveelheden af.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Zwarte-peperoleohars bevat ook het peperaroma; {{ingredient:pure_piperine}} is alleen hitte.",
}

PLAIN['pure_piperine'] = {
    'whatIsIt': "Het hete bestanddeel van zwarte peper, gezuiverd.",
    'whyUseIt': "• Voegt peperhitte toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,005–0,05 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met peperhitte.",
    'watchOut': "• Weeg piepkleine hoeveelheden af\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "De oleohars ruikt ook naar peper.",
}

TECHNICAL['pva_fibers'] = {
    'identity.shortDefinition': "PVA-vezels: korte, zeer treksterke vezels van polyvinylalcohol die pasta voor haakaas versterken.",
    'primaryFunctions[0]': "Maakt de huid en het lichaam van haakaas taaier.",
    'primaryFunctions[1]': "Helpt pasta rond de haak bij elkaar te blijven.",
    'mechanisms[0].summary': "Vezels die door de pasta verdeeld zijn overbruggen scheurtjes en nemen de belasting over, zodat het aas bestand is tegen pikken en werpen; treksterke kwaliteiten lossen in koud water nauwelijks op.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix; verdeel een snufje gelijkmatig door de pasta.",
    'doughEffects.summary': "Maakt de pasta samenhangender en iets draderig; klontert als het in één keer wordt toegevoegd.",
    'cookingEffects.summary': "De vezels blijven heel; het aas houdt zijn vorm beter tijdens het koken.",
    'finishedBaitEffects.summary': "Taaier haakaas dat het langer uithoudt tegen witvis.",
    'limitations[0]': "Geen voedingswaarde.",
    'limitations[1]': "Klontert als het niet goed wordt verdeeld.",
    'comparisons[0].summary': "De hars maakt het hele aas hard; {{ingredient:pva_fibers}} versterken het zonder het hard te maken.",
}

PLAIN['pva_fibers'] = {
    'whatIsIt': "Korte, kunststofachtige vezels die haakaas versterken.",
    'whyUseIt': "• Taaiere huid van haakaas\n• Houdt pasta op de haak\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "De pasta blijft beter bij elkaar. Voeg per snufje toe.",
    'duringCooking': "De vezels blijven heel.",
    'finishedBait': "Taaier haakaas dat het uithoudt tegen kleine vis.",
    'watchOut': "• Geen voedingswaarde\n• Goed verdelen, anders klontert het",
    'comparedWith[0].text': "De hars maakt aas hard; vezels maken het taai.",
}

TECHNICAL['rapeseed_meal'] = {
    'identity.shortDefinition': "Koolzaadschroot uit de expeller; eiwitrijk met een licht bittere toon. Zoals geleverd ongeveer 35 procent eiwit, 3 procent vet en 12 procent vezels.",
    'primaryFunctions[0]': "Voegt een licht bittere, aardse achtergrond en plantaardig eiwit (35 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een licht bittere, aardse afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'limitations[2]': "Licht bitter door de glucosinolaten: houd het een klein aandeel.",
    'comparisons[0].summary': "{{ingredient:sunflower_meal}} is milder en vezeliger; koolzaadschroot heeft meer eiwit maar een bittere toon.",
}

PLAIN['rapeseed_meal'] = {
    'whatIsIt': "Geperst koolzaadschroot; licht bitter. Ongeveer 35 procent eiwit.",
    'whyUseIt': "• Een licht bittere, aardse achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een licht bittere, aardse afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren\n• Licht bitter: gebruik weinig",
    'comparedWith[0].text': "Zonnebloemschroot is milder.",
}

TECHNICAL['raspberry_flavour'] = {
    'identity.shortDefinition': "Framboos-flavour: een flavourconcentraat van zoete framboos.",
    'primaryFunctions[0]': "Geeft het aas een heldere fruitgeur die snel vervaagt.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Fruittonen zijn vooral opgebouwd uit esters, aldehyden en lactonen; dat zijn van de meest vluchtige aromastoffen, dus ze verspreiden zich snel en gaan deels verloren met de stoom.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Werkt met room en zoete bases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Aardbei is jamachtiger; {{ingredient:raspberry_flavour}} is zuriger en geparfumeerder.",
}

PLAIN['raspberry_flavour'] = {
    'whatIsIt': "Een zoete framboos-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een heldere fruitgeur die snel vervaagt\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Fruittonen vervagen het snelst",
    'comparedWith[0].text': "Aardbei is jamachtiger.",
}

TECHNICAL['red_biscuit_meal'] = {
    'identity.shortDefinition': "Zoete roodgekleurde koekkruim met paprika. Zoals geleverd ongeveer 12 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Kleurt aas rood en geeft een pittig-zoete toon.",
    'primaryFunctions[1]': "Valt gemakkelijk uiteen en helpt het aas af te geven.",
    'primaryFunctions[2]': "Draagt smaakstoffen en oliën goed.",
    'mechanisms[0].summary': "Gebakken beschuit en koek met ei, honing of suiker, zaadmeel en vitamines: voorgekookt zetmeel dat vocht meteen opneemt, met oplosbare suikers die afgeven. Paprika of capsicum geeft de rode kleur en de pit.",
    'mechanisms[1].summary': "Het zetmeel is bij het bakken al verstijfseld, dus het voer zwelt in het deeg zonder bij het koken veel extra binding op te bouwen.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vogelvoeraas, naast griesmeel of meel voor de structuur en melk- of mariene eiwitten voor de voedingswaarde.",
    'doughEffects.summary': "Neemt snel vloeistof op en geeft een zacht deeg dat makkelijk rolt; het bindt zwak.",
    'cookingEffects.summary': "Geeft weinig binding; het aas wordt vooral door het ei stevig.",
    'finishedBaitEffects.summary': "Zacht tot middelhard aas dat gemakkelijk uiteenvalt, met een zoete, broodachtige, pittige afgifte.",
    'limitations[0]': "De samenstelling verschilt per product: het etiket beslist.",
    'limitations[1]': "Grote aandelen geven zacht aas dat snel uiteenvalt.",
    'limitations[2]': "Suikers en vetten worden oud; goed afgesloten bewaren.",
    'comparisons[0].summary': "{{ingredient:yellow_biscuit_meal}} is de gewone gele variant.",
}

PLAIN['red_biscuit_meal'] = {
    'whatIsIt': "Zoete rode koekkruim met paprika. Ongeveer 12 procent eiwit.",
    'whyUseIt': "• Rode kleur en pittige zoetheid\n• Helpt het aas uiteen te vallen\n• Draagt smaakstoffen en oliën",
    'inTheDough': "Neemt snel vloeistof op; het deeg is zacht en rolt makkelijk.",
    'duringCooking': "Geeft weinig binding; het ei doet het werk.",
    'finishedBait': "Zachter aas dat gemakkelijk uiteenvalt, met een rode, pittige afgifte.",
    'watchOut': "• Producten verschillen: lees het etiket\n• Te veel geeft zacht aas\n• Goed afgesloten bewaren",
    'comparedWith[0].text': "Geel koekmeel is de gewone variant.",
}

TECHNICAL['refined_cod_oil'] = {
    'identity.shortDefinition': "Geraffineerde kabeljauwolie: ontgeurde levertraan met een mildere geur dan de ruwe olie.",
    'primaryFunctions[0]': "Voegt een mild marien aroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Ontgeuren verwijdert een groot deel van de geur.",
    'comparisons[0].summary': "Ruwe levertraan ruikt veel sterker; {{ingredient:refined_cod_oil}} is milder.",
}

PLAIN['refined_cod_oil'] = {
    'whatIsIt': "Gezuiverde levertraan.",
    'whyUseIt': "• Voegt een mild marien aroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Mildere geur",
    'comparedWith[0].text': "Ruwe levertraan is sterker.",
}

TECHNICAL['refined_krill_oil'] = {
    'identity.shortDefinition': "Geraffineerde krillolie: geraffineerde krillolie met een mildere geur en een dieprode kleur.",
    'primaryFunctions[0]': "Voegt een mild schaaldieraroma, rode kleur en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Raffineren verwijdert een deel van de geur.",
    'comparisons[0].summary': "Ruwe krillolie ruikt sterker; {{ingredient:refined_krill_oil}} is milder.",
}

PLAIN['refined_krill_oil'] = {
    'whatIsIt': "Gezuiverde krillolie.",
    'whyUseIt': "• Voegt een mild schaaldieraroma en rode kleur toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Mildere geur",
    'comparedWith[0].text': "Ruwe krillolie is sterker.",
}

TECHNICAL['rennet_casein'] = {
    'identity.shortDefinition': "Stremselcaseïne: met stremsel gestold melkeiwit, gewassen en gedroogd; calciumrijk en de taaiste caseïne. Zoals geleverd ongeveer 86 procent eiwit en 1 procent vet.",
    'primaryFunctions[0]': "Bouwt als dichte melkeiwitbasis stevig, duurzaam aas.",
    'primaryFunctions[1]': "Verhoogt het eiwitgehalte (86 procent) met bijna geen vet of lactose.",
    'primaryFunctions[2]': "Bindt zodra het gehydrateerd is en houdt een deeg met weinig meel bij elkaar.",
    'mechanisms[0].summary': "Stremmen met stremsel houdt het calcium in de caseïne, zodat de deeltjes onoplosbaar blijven en langzaam water opnemen.",
    'mechanisms[1].summary': "Gehydrateerde caseïnedeeltjes zwellen en pakken zich op tot een dichte, rubberachtige massa; caseïne is hittebestendig en stolt niet bij het koken, maar het ei dat eromheen stolt geeft een van de stevigste structuren in het aasmaken.",
    'practicalUses.summary': "Gebruikt op 5 tot 30 procent van de droge mix in melkeiwitmixen en mixen voor hard haakaas, meestal in balans gebracht met een oplosbaar caseïnaat, wei of een hydrolysaat dat de aantrekking brengt.",
    'doughEffects.summary': "Neemt vloeistof langzaam op: het deeg voelt eerst droog aan en wordt stijver als het staat, dus laat het een paar minuten rusten voordat u de vloeistof bijstelt.",
    'cookingEffects.summary': "Het koken laat het ei rond de gezwollen caseïne stollen en geeft een taaie, rubberachtige huid; lang koken maakt het aas duidelijk harder.",
    'finishedBaitEffects.summary': "Hard, lang meegaand aas dat bestand is tegen witvis en langzaam afbreekt, met weinig eigen afgifte.",
    'limitations[0]': "Hoge doseringen maken het aas erg hard, rubberachtig en traag afbrekend.",
    'limitations[1]': "Op zichzelf flauw: het brengt weinig aantrekking mee en geeft weinig af.",
    'limitations[2]': "Kwaliteiten verschillen in maaswijdte en eiwit; fijne kwaliteiten mengen en rollen makkelijker.",
    'comparisons[0].summary': "{{ingredient:casein}} in zure of melkzure vorm verstevigt aas ook; stremselcaseïne houdt meer calcium vast en geeft van de twee het taaiste, meest rubberachtige aas.",
}

PLAIN['rennet_casein'] = {
    'whatIsIt': "Met stremsel gestolde caseïne; de taaiste caseïne. Ongeveer 86 procent eiwit, bijna geen vet.",
    'whyUseIt': "• Maakt aas stevig en lang meegaand\n• Veel eiwit, bijna geen vet\n• Bindt zodra het nat is",
    'inTheDough': "Neemt vloeistof langzaam op. Laat het deeg rusten voordat u meer vloeistof toevoegt.",
    'duringCooking': "Het ei eromheen stolt bij het koken taai en rubberachtig. Hoe langer u kookt, hoe harder het wordt.",
    'finishedBait': "Hard, duurzaam aas waar kleine vis moeite mee heeft; weinig eigen smaak.",
    'watchOut': "• Te veel geeft keihard aas\n• Voeg lokstoffen toe: het smaakt naar weinig\n• Fijne kwaliteiten rollen makkelijker",
    'comparedWith[0].text': "Gewone caseïne is iets minder taai.",
}

TECHNICAL['rice_flour'] = {
    'identity.shortDefinition': "Fijn wit rijstmeel; een gladde, glutenvrije drager die schoon rolt. Zoals geleverd ongeveer 7 procent eiwit en 1,4 procent vet.",
    'primaryFunctions[0]': "Draagt de andere ingrediënten als goedkope massabasis.",
    'primaryFunctions[1]': "Laat het deeg makkelijk en schoon rollen.",
    'primaryFunctions[2]': "Bindt matig zodra het zetmeel bij het koken opstijft.",
    'mechanisms[0].summary': "De zetmeelkorrels zwellen en verstijfselen tijdens het koken; ze zetten de huid vast en maken het binnenste steviger terwijl het aas afkoelt.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als drager; onder ongeveer de helft van de mix gehouden, omdat het weinig voedingswaarde of aantrekking toevoegt.",
    'doughEffects.summary': "Fijn rijstmeel neemt makkelijk vloeistof op en rolt schoon; het bevat geen gluten en geeft dus een gladde, korte pasta die door eiwit van ei bij elkaar wordt gehouden.",
    'cookingEffects.summary': "Het zetmeel stijft op bij het koken en maakt het aas stevig; kort koken laat het midden zacht.",
    'finishedBaitEffects.summary': "Stevig aas met een fijne structuur dat gelijkmatig uiteenvalt en toegevoegde lokstoffen draagt.",
    'limitations[0]': "Arm aan eiwit en aantrekking: een drager, geen voedselsignaal.",
    'limitations[1]': "Grote aandelen geven zwaar, dicht aas dat langzaam uiteenvalt.",
    'comparisons[0].summary': "{{ingredient:wheat_flour}} voegt de rek van gluten toe; rijstmeel is glutenvrij, gladder en geeft een iets harder aas.",
}

PLAIN['rice_flour'] = {
    'whatIsIt': "Fijn wit rijstmeel; glutenvrij.",
    'whyUseIt': "• Goedkope massa die al het andere draagt\n• Rolt makkelijk\n• Bindt matig zodra het gekookt is",
    'inTheDough': "Glad en kort; ei houdt het bij elkaar.",
    'duringCooking': "Stijft op bij het koken en maakt het aas stevig; kook lang genoeg, anders blijft het midden zacht.",
    'finishedBait': "Stevig aas met een fijne structuur dat uw smaakstoffen draagt.",
    'watchOut': "• Een drager, geen lokstof\n• Te veel geeft zwaar aas",
    'comparedWith[0].text': "Tarwebloem is rekbaarder; rijstmeel is glutenvrij.",
}

TECHNICAL['rice_protein_hydrolysate'] = {
    'identity.shortDefinition': "Gehydrolyseerd rijsteiwit; milde oplosbare peptiden. Zoals geleverd ongeveer 75 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare milde rijstpeptiden en vrije aminozuren uit het aas af.",
    'primaryFunctions[1]': "Geeft een hartige smaakimpuls zonder dierlijk eiwit.",
    'mechanisms[0].summary': "Enzymen knippen het eiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; het gehydrolyseerde eiwit bindt niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glutaminezuur, alanine en glycine zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 8 procent van de droge mix als oplosbare lokstof.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter; geen binding.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit.",
    'finishedBaitEffects.summary': "Aas met een snelle hartige afgifte die in de loop van uren afneemt.",
    'limitations[0]': "Te veel maakt het aas zachter.",
    'limitations[1]': "Trekt vocht aan: goed afgesloten bewaren.",
    'limitations[2]': "Bittere tonen bij een hoge toevoeging.",
    'comparisons[0].summary': "{{ingredient:soy_protein_hydrolysate}} is hartiger; rijstpeptiden zijn milder.",
}

PLAIN['rice_protein_hydrolysate'] = {
    'whatIsIt': "Rijsteiwit, afgebroken door enzymen; mild. Ongeveer 75 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle hartige, milde rijstafgifte\n• Smaakimpuls zonder dierlijk eiwit",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle hartige afgifte die afneemt.",
    'watchOut': "• Te veel maakt het aas zachter\n• Afgesloten bewaren\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Soja-hydrolysaat is hartiger.",
}

TECHNICAL['river_crab_meal'] = {
    'identity.shortDefinition': "Meel van zoetwaterkrab met schaal; schaaldiereiwit en schaalmineralen. Zoals geleverd ongeveer 35 procent eiwit, 4 procent vet en 12 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (35 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:crab_meal}} van zeekrab is zeer vergelijkbaar en iets rijker aan schaal; beide zijn textuur- en smaakmeelsoorten voor een klein aandeel.",
}

PLAIN['river_crab_meal'] = {
    'whatIsIt': "Meel van zoetwaterkrab, met schaal. Ongeveer 35 procent eiwit, met veel schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Meel van zeekrab is zeer vergelijkbaar en bevat iets meer schaal.",
}

TECHNICAL['rna_yeast_extract'] = {
    'identity.shortDefinition': "RNA-gistextract: gistextract verrijkt met ribonucleïnezuur en nucleotiden, ongeveer 55 procent eiwit.",
    'primaryFunctions[0]': "Voegt een umamirijke, hartige gistaantrekking toe die het hele jaar werkt.",
    'primaryFunctions[1]': "Verhoogt het eiwit en de B-vitamines.",
    'mechanisms[0].summary': "Gistextract is het oplosbare binnenste van gistcellen: peptiden, vrije aminozuren (vooral glutamaat) en nucleotiden, die bijna volledig oplossen en een sterke, hartige afgifte geven.",
    'practicalUses.summary': "1 tot 5 procent van de droge mix; zoals geleverd ongeveer 55 procent eiwit en 0,5 procent vet.",
    'doughEffects.summary': "Lost op en maakt het deeg kleverig.",
    'cookingEffects.summary': "Een deel gaat over in het kookwater.",
    'finishedBaitEffects.summary': "Sterke, hartige afgifte, het snelst direct na het inwerpen.",
    'limitations[0]': "Hygroscopisch: goed afgesloten bewaren, anders wordt het een harde klont.",
    'limitations[1]': "Een deel van de stikstof is nucleïnezuur, geen eiwit.",
    'comparisons[0].summary': "Gistnucleotiden zijn het geconcentreerde nucleotidedeel; {{ingredient:rna_yeast_extract}} brengt ook peptiden en aminozuren mee.",
}

PLAIN['rna_yeast_extract'] = {
    'whatIsIt': "Gistextract met extra nucleotiden.",
    'whyUseIt': "• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n• Gebruik 1–5 % van de droge mix",
    'inTheDough': "Lost op; het deeg wordt kleverig.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Sterke, hartige afgifte.",
    'watchOut': "• Goed afsluiten: het klontert\n• Niet alle stikstof is eiwit",
    'comparedWith[0].text': "Gistnucleotiden zijn geconcentreerder.",
}

TECHNICAL['robin_red'] = {
    'identity.shortDefinition': "Robin Red: een gekruid rood merkopfokvoer voor vogels op basis van capsicum; een klassieke lokstof voor warm water. Zoals geleverd ongeveer 12 procent eiwit en 8 procent vet.",
    'primaryFunctions[0]': "Kleurt aas dieprood en geeft een pittige rode wolk af.",
    'primaryFunctions[1]': "Voegt een warme, pittige smaak toe.",
    'primaryFunctions[2]': "Dient als smaakgevend aandeel in vogelvoer- en vismeelaas.",
    'mechanisms[0].summary': "Capsicum (paprika) en kruiden op een basis van beschuit of koek; de rode carotenoïden en scherpe stoffen geven kleur en hitte.",
    'mechanisms[1].summary': "De fijne rode deeltjes en de oplosbare kleurstof spoelen uit in het water en geven een zichtbare wolk, het sterkst in warm water.",
    'practicalUses.summary': "Gebruikt op 1 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Een klein aandeel van het fijne rode poeder kleurt het hele deeg; het neemt een beetje ei op en rolt makkelijk.",
    'cookingEffects.summary': "Kleur en kruiden doorstaan het koken.",
    'finishedBaitEffects.summary': "Rood aas met een pittige afgifte die bij warm water past.",
    'limitations[0]': "Het recept is van de fabrikant en kan veranderen.",
    'limitations[1]': "Bindt zwak; grote aandelen maken het aas zachter.",
    'limitations[2]': "Geeft vlekken op handen en spullen.",
    'comparisons[0].summary': "{{ingredient:haiths_super_red}} is een intenser rood kleurvoer van hetzelfde type van dezelfde fabrikant.",
}

PLAIN['robin_red'] = {
    'whatIsIt': "Een gekruid rood merkvogelvoer op basis van capsicum.",
    'whyUseIt': "• Dieprode kleur en een pittige wolk\n• Warme, pittige smaak\n• Een smaakgevend aandeel van de mix",
    'inTheDough': "Een beetje kleurt het hele deeg rood; het rolt makkelijk.",
    'duringCooking': "Kleur en kruiden doorstaan het koken.",
    'finishedBait': "Rood, pittig aas dat bij warm water past.",
    'watchOut': "• De fabrikant bepaalt het recept\n• Te veel maakt het aas zachter\n• Geeft vlekken op de handen",
    'comparedWith[0].text': "Super Red is intenser rood.",
}

TECHNICAL['robin_red_liquid'] = {
    'identity.shortDefinition': "Vloeibare gekruide rode lokstof in de stijl van het rode vogelvoer; het recept is dat van de fabrikant.",
    'primaryFunctions[0]': "Kleurt aas rood en geeft een pittige rode wolk af.",
    'primaryFunctions[1]': "Voegt in soaks en pasta een warme, pittige smaak toe.",
    'mechanisms[0].summary': "Capsicumkleur en kruidige stoffen, verdeeld in vloeistof, spoelen als een rode wolk uit het aas.",
    'practicalUses.summary': "Toegevoegd op 5 tot 60 ml per kg droge mix, als deel van de natte ingrediënten.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Kleur en kruiden doorstaan het koken; een deel spoelt uit.",
    'finishedBaitEffects.summary': "Rood aas met een pittige afgifte.",
    'limitations[0]': "De fabrikant bepaalt het recept.",
    'limitations[1]': "Geeft vlekken op handen en spullen.",
    'comparisons[0].summary': "{{ingredient:robin_red}} is het droge vogelvoer; de vloeistof geeft de kleur en kruiden zonder de beschuit.",
}

PLAIN['robin_red_liquid'] = {
    'whatIsIt': "Een vloeibare gekruide rode lokstof.",
    'whyUseIt': "• Rode kleur en een pittige wolk\n• Warme pittige smaak",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Kleur en kruiden doorstaan het koken.",
    'finishedBait': "Rood aas met een pittige afgifte.",
    'watchOut': "• De fabrikant bepaalt het recept\n• Geeft vlekken op de handen",
    'comparedWith[0].text': "Robin Red is de droge variant met beschuit.",
}

TECHNICAL['rock_salt'] = {
    'identity.shortDefinition': "Grof gewonnen steenzout: bijna zuiver natriumchloride in grote kristallen.",
    'primaryFunctions[0]': "Kruidt het aas.",
    'primaryFunctions[1]': "Verlaagt de wateractiviteit iets.",
    'mechanisms[0].summary': "Opgelost natriumchloride verlaagt de wateractiviteit en versterkt de zoute smaak; bij 0,5 tot 2 procent van de droge mix is het effect op microben klein vergeleken met vochtvasthouders en conserveermiddelen.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix; los de kristallen eerst op in de eieren, zodat ze geen korrelige plekjes achterlaten.",
    'doughEffects.summary': "Grove kristallen lossen langzaam op; onopgeloste korrels kunnen zoute plekjes achterlaten.",
    'cookingEffects.summary': "Blijft in het aas; een deel gaat over in het kookwater.",
    'finishedBaitEffects.summary': "Een zoute smaak die in water snel vrijkomt.",
    'limitations[0]': "Blijf onder 2 procent van de mix.",
    'limitations[1]': "Grote kristallen mengen ongelijkmatig in een droge mix.",
    'comparisons[0].summary': "Het poeder lost meteen op; grof {{ingredient:rock_salt}} moet eerst in de vloeistof worden opgelost.",
}

PLAIN['rock_salt'] = {
    'whatIsIt': "Grove zoutkristallen uit zoutmijnen.",
    'whyUseIt': "• Kruidt het aas\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Los het eerst op in de eieren, anders laat het zoute plekjes achter.",
    'duringCooking': "Blijft grotendeels in het aas.",
    'finishedBait': "Een zoute smaak die snel vrijkomt.",
    'watchOut': "• Blijf onder 2 %\n• Grote kristallen mengen ongelijkmatig",
    'comparedWith[0].text': "De poedervorm lost meteen op.",
}

TECHNICAL['rock_salt_powder'] = {
    'identity.shortDefinition': "Fijngemalen steenzout: bijna zuiver natriumchloride dat snel oplost.",
    'primaryFunctions[0]': "Kruidt het aas gelijkmatig.",
    'primaryFunctions[1]': "Verlaagt de wateractiviteit iets.",
    'mechanisms[0].summary': "Opgelost natriumchloride verlaagt de wateractiviteit en versterkt de zoute smaak; bij 0,5 tot 2 procent van de droge mix is het effect op microben klein vergeleken met vochtvasthouders en conserveermiddelen.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, direct door de poeders gemengd.",
    'doughEffects.summary': "Verdeelt zich gelijkmatig en lost meteen op; weinig effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Blijft in het aas; een deel gaat over in het kookwater.",
    'finishedBaitEffects.summary': "Een gelijkmatige, zoute smaak die snel vrijkomt.",
    'limitations[0]': "Blijf onder 2 procent van de mix.",
    'limitations[1]': "Fijn zout klontert bij vochtige bewaring.",
    'comparisons[0].summary': "Zeezout brengt wat meer mineralen mee; {{ingredient:rock_salt_powder}} is de gewone, snel oplossende vorm.",
}

PLAIN['rock_salt_powder'] = {
    'whatIsIt': "Fijngemalen steenzout.",
    'whyUseIt': "• Kruidt het aas gelijkmatig\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Mengt gelijkmatig en lost meteen op.",
    'duringCooking': "Blijft grotendeels in het aas.",
    'finishedBait': "Een gelijkmatige, zoute smaak.",
    'watchOut': "• Blijf onder 2 %\n• Droog bewaren, anders klontert het",
    'comparedWith[0].text': "Zeezout heeft wat extra mineralen; dit is gewoon zout.",
}

TECHNICAL['rosemary_extract'] = {
    'identity.shortDefinition': "Rozemarijnextract: een antioxidantconcentraat van carnosinezuur en carnosol in een vloeibare oliedrager.",
    'primaryFunctions[0]': "Beschermt oliën en vetrijk meel tegen ranzigheid.",
    'primaryFunctions[1]': "Vult tocoferolen aan in olierijk aas.",
    'mechanisms[0].summary': "De fenolische diterpenen vangen de vrije radicalen weg die vetoxidatie aandrijven en binden metaalionen.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 0,05 tot 0,3 procent van de droge mix (0,5 tot 3 ml per kg), door de olie geroerd.",
    'doughEffects.summary': "Geen effect op de verwerking.",
    'cookingEffects.summary': "Hittebestendig; nuttig voor aas dat gekookt of gebakken wordt.",
    'finishedBaitEffects.summary': "Oliën blijven langer vers; bij hoge doseringen een lichte kruidentoon.",
    'limitations[0]': "Overdoseren voegt een kruidige, bittere smaak toe.",
    'limitations[1]': "De sterkte hangt af van het gehalte aan carnosinezuur van het product.",
    'comparisons[0].summary': "Tocoferolen zijn de keuze met een neutrale smaak; {{ingredient:rosemary_extract}} is zeer hittebestendig maar kan een kruidentoon toevoegen.",
}

PLAIN['rosemary_extract'] = {
    'whatIsIt': "Een rozemarijnconcentraat dat vetten beschermt.",
    'whyUseIt': "• Vertraagt het ranzig worden van olie\n• Werkt goed met vitamine E\n• Gebruik 0,5–3 ml per kg droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat hitte goed.",
    'finishedBait': "Oliën blijven langer vers.",
    'watchOut': "• Te veel smaakt kruidig\n• Producten verschillen in sterkte",
    'comparedWith[0].text': "Vitamine E is neutraal van smaak; rozemarijn kan een kruidentoon toevoegen.",
}

TECHNICAL['rye_flour'] = {
    'identity.shortDefinition': "Middelfijn roggemeel; kleverig, dicht en licht zuur. Zoals geleverd ongeveer 9 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Draagt de andere ingrediënten als goedkope massabasis.",
    'primaryFunctions[1]': "Laat het deeg makkelijk en schoon rollen.",
    'primaryFunctions[2]': "Geeft een kleverig deeg: de pentosangommen houden water vast.",
    'mechanisms[0].summary': "De zetmeelkorrels zwellen en verstijfselen tijdens het koken; ze zetten de huid vast en maken het binnenste steviger terwijl het aas afkoelt.",
    'practicalUses.summary': "Gebruikt op 3 tot 50 procent van de droge mix als drager; onder ongeveer de helft van de mix gehouden, omdat het weinig voedingswaarde of aantrekking toevoegt.",
    'doughEffects.summary': "Roggemeel neemt veel vloeistof op en geeft een dicht, licht kleverig deeg; het vormt weinig gluten.",
    'cookingEffects.summary': "Het zetmeel stijft op bij het koken en maakt het aas stevig; kort koken laat het midden zacht.",
    'finishedBaitEffects.summary': "Stevig aas met een fijne structuur dat gelijkmatig uiteenvalt en toegevoegde lokstoffen draagt.",
    'limitations[0]': "Arm aan eiwit en aantrekking: een drager, geen voedselsignaal.",
    'limitations[1]': "Grote aandelen geven zwaar, dicht aas dat langzaam uiteenvalt.",
    'comparisons[0].summary': "{{ingredient:wheat_flour}} vormt meer gluten en rolt schoner; roggemeel is kleveriger, door zijn pentosanen, en geeft een dichter aas.",
}

PLAIN['rye_flour'] = {
    'whatIsIt': "Middelfijn roggemeel: kleverig, dicht en licht zuur.",
    'whyUseIt': "• Goedkope bulk die al het andere draagt\n• Rolt makkelijk\n• Geeft een kleverig deeg: de pentosangommen houden water vast",
    'inTheDough': "Dicht en licht kleverig; neemt veel vloeistof op.",
    'duringCooking': "Stijft op bij het koken en maakt het aas stevig; kook lang genoeg, anders blijft het midden zacht.",
    'finishedBait': "Stevig aas met een fijne structuur dat uw smaakstoffen draagt.",
    'watchOut': "• Een drager, geen lokstof\n• Te veel geeft zwaar aas",
    'comparedWith[0].text': "Tarwebloem rolt schoner; rogge is kleveriger.",
}

TECHNICAL['saccharin_blend'] = {
    'identity.shortDefinition': "Sacharinemengsel: sacharine verdund met druivensuiker, zodat kleine hoeveelheden zoetheid makkelijker te doseren zijn.",
    'primaryFunctions[0]': "Zoet het aas intensief (sacharine in druivensuiker) zonder volume toe te voegen.",
    'primaryFunctions[1]': "Rondt zoete en fruitige smaken af.",
    'mechanisms[0].summary': "Intensieve zoetstoffen werken al in piepkleine concentraties op de zoetreceptoren, zodat ze zoeten zonder volume toe te voegen; hoe sterk karpers op zoetstoffen voor mensen reageren, is onzeker.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Doorstaat normaal koken.",
    'finishedBaitEffects.summary': "Een zoete smaak die met het oplosbare deel uit het aas komt.",
    'limitations[0]': "Overdoseren geeft een bittere of metalige nasmaak.",
    'limitations[1]': "De sterkte hangt af van de verdunning van het product.",
    'comparisons[0].summary': "Zuivere natriumsacharine is per gram meerdere keren sterker; het {{ingredient:saccharin_blend}} ruilt sterkte in voor makkelijker afwegen.",
}

PLAIN['saccharin_blend'] = {
    'whatIsIt': "Sacharinemengsel: een zeer sterke zoetstof.",
    'whyUseIt': "• Zoet sterk (sacharine in druivensuiker)\n• Rondt fruitige en zoete smaken af\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Zoete afgifte uit het aas.",
    'watchOut': "• Te veel smaakt bitter\n• Producten verschillen in sterkte",
    'comparedWith[0].text': "Zuivere sacharine is per gram veel sterker.",
}

TECHNICAL['saccharin_sodium'] = {
    'identity.shortDefinition': "Natriumsacharine: een intensieve zoetstof, ongeveer 400 keer zoeter dan suiker, zeer goed oplosbaar en stabiel.",
    'primaryFunctions[0]': "Zoet het aas intensief (ongeveer 400 keer suiker) zonder volume toe te voegen.",
    'primaryFunctions[1]': "Rondt zoete en fruitige smaken af.",
    'mechanisms[0].summary': "Intensieve zoetstoffen werken al in piepkleine concentraties op de zoetreceptoren, zodat ze zoeten zonder volume toe te voegen; hoe sterk karpers op zoetstoffen voor mensen reageren, is onzeker.",
    'practicalUses.summary': "0,05 tot 0,3 procent van de droge mix.",
    'doughEffects.summary': "Geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Doorstaat normaal koken.",
    'finishedBaitEffects.summary': "Een zoete smaak die met het oplosbare deel uit het aas komt.",
    'limitations[0]': "Overdoseren geeft een bittere of metalige nasmaak.",
    'limitations[1]': "Een merkbare metalige nasmaak bij hogere doseringen.",
    'comparisons[0].summary': "Het mengsel is sacharine verdund met druivensuiker om makkelijker te doseren; {{ingredient:saccharin_sodium}} is de zuivere zoetstof.",
}

PLAIN['saccharin_sodium'] = {
    'whatIsIt': "Natriumsacharine: een zeer sterke zoetstof.",
    'whyUseIt': "• Zoet sterk (ongeveer 400 keer suiker)\n• Rondt fruitige en zoete smaken af\n• Gebruik 0,05–0,3 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Zoete afgifte uit het aas.",
    'watchOut': "• Te veel smaakt bitter\n• Metalige nasmaak bij overdosering",
    'comparedWith[0].text': "Het mengsel is verdund en makkelijker te doseren.",
}

TECHNICAL['salmon_flavour'] = {
    'identity.shortDefinition': "Zalm-flavour: een zalm-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij {{ingredient:salmon_oil}}.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Zalmolie voegt vet en een echte olieachtige toon toe; {{ingredient:salmon_flavour}} een sterkere geur zonder vet.",
}

PLAIN['salmon_flavour'] = {
    'whatIsIt': "Een zalm-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke visgeur",
    'comparedWith[0].text': "Zalmolie voegt vet toe.",
}

TECHNICAL['salmon_hydro_extract'] = {
    'identity.shortDefinition': "Vloeibaar zalmeiwithydrolysaat met een rijk zalmaroma. Zoals geleverd ongeveer 12 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare zalmsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate}} van gemengde vis is de neutrale keuze; de zalmvariant heeft een rijkere, vettere geur.",
}

PLAIN['salmon_hydro_extract'] = {
    'whatIsIt': "Een vloeibaar zalmeiwithydrolysaat met een rijke zalmgeur.",
    'whyUseIt': "• Snelle zalmsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Vishydrolysaat is neutraler; zalm ruikt rijker.",
}

TECHNICAL['salmon_meal'] = {
    'identity.shortDefinition': "Vismeel van snijresten uit de zalmverwerking; vet, roze getint en sterk aromatisch. Zoals geleverd ongeveer 65 procent eiwit en 12 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (65 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Brengt visolie (12 procent) die energie toevoegt en een olieachtig, langzaam uitwaaierend spoor.",
    'mechanisms[0].summary': "Ongeveer 65 procent eiwit en 12 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg. De visolie laat de pasta zacht en een beetje vettig aanvoelen.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een langdurige, hartige mariene afgifte die toeneemt naarmate het aas langer in het water ligt. De olie geeft in warm water een film maar remt de afgifte in koud water.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'limitations[3]': "Olierijke melen geven in koud water langzamer af; gebruik er in de winter minder van.",
    'comparisons[0].summary': "{{ingredient:herring_meal}} wordt van hele vis gemaakt en bevat meer eiwit en iets minder olie; zalmmeel van snijresten is vetter, rozer en verschilt meer met de grondstof.",
}

PLAIN['salmon_meal'] = {
    'whatIsIt': "Vismeel van snijresten van zalm. Ongeveer 65 procent eiwit en 12 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Visolie voor energie en een olieachtig spoor",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar. Het voelt zacht en een beetje vettig aan.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissmaak afgeeft. Laat in warm water een olieachtige film achter.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit wisselt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om te houden\n• Gebruik minder in koud water",
    'comparedWith[0].text': "Haringmeel heeft meer eiwit en minder olie; zalmmeel is vetter en rozer.",
}

TECHNICAL['salmon_oil'] = {
    'identity.shortDefinition': "Zalmolie: uit zalm geperste olie; een zoet, rijk visaroma.",
    'primaryFunctions[0]': "Voegt een zoet, rijk visaroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Kweek- en wilde bronnen verschillen in geur.",
    'comparisons[0].summary': "Gewone visolie is scherper; {{ingredient:salmon_oil}} is zoeter en ronder.",
}

PLAIN['salmon_oil'] = {
    'whatIsIt': "Olie uit zalm.",
    'whyUseIt': "• Voegt een zoet, rijk visaroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Bronnen verschillen",
    'comparedWith[0].text': "Visolie is scherper.",
}

TECHNICAL['sardine_anchovy_meal'] = {
    'identity.shortDefinition': "Gemengd vismeel van sardine en ansjovis; een penetrante standaardkwaliteit. Zoals geleverd ongeveer 65 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (65 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 65 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:sardine_meal}} en {{ingredient:anchovy_meal}} zijn de twee delen; het mengsel zit ertussenin en vlakt verschillen tussen partijen af.",
}

PLAIN['sardine_anchovy_meal'] = {
    'whatIsIt': "Een gemengd meel van sardine en ansjovis. Ongeveer 65 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Het zit tussen sardinemeel en ansjovismeel in.",
}

TECHNICAL['sardine_meal'] = {
    'identity.shortDefinition': "Vismeel van Atlantische of Pacifische sardine (pelser); penetrant en vrij vet. Zoals geleverd ongeveer 64 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Brengt geconcentreerd dierlijk eiwit (64 procent) met een hoge voedingswaarde in een basismix.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 64 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:anchovy_meal}} is zeer vergelijkbaar: beide zijn vismeel van vette pelagische vis; sardinemeel is meestal een tikje vetter en penetranter.",
}

PLAIN['sardine_meal'] = {
    'whatIsIt': "Vismeel van sardine (pelser). Ongeveer 64 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "Ansjovismeel is zeer vergelijkbaar; sardinemeel is een tikje vetter en ruikt sterker.",
}

TECHNICAL['sardine_oil'] = {
    'identity.shortDefinition': "Sardineolie: olie van sardines met een sterk, penetrant marien aroma.",
    'primaryFunctions[0]': "Voegt een sterk, penetrant marien aroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Een zeer sterke geur.",
    'comparisons[0].summary': "Haringolie is milder; {{ingredient:sardine_oil}} is sterker.",
}

PLAIN['sardine_oil'] = {
    'whatIsIt': "Olie van sardines.",
    'whyUseIt': "• Voegt een sterk, penetrant marien aroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Zeer sterke geur",
    'comparedWith[0].text': "Haringolie is milder.",
}

TECHNICAL['savoury_palatant_powder'] = {
    'identity.shortDefinition': "Hartig smaakpoeder: een smakelijkheidsversterker van gehydrolyseerde eiwitten en gist, ongeveer 30 procent eiwit.",
    'primaryFunctions[0]': "Voegt een hartige, vlezige smaak toe.",
    'primaryFunctions[1]': "Voegt snel vrijkomende oplosbare smaak toe.",
    'mechanisms[0].summary': "De oplosbare smaakstoffen lossen op en komen snel uit het aas vrij; peptiden, vrije aminozuren en gistnucleotiden geven hartige diepte.",
    'practicalUses.summary': "0,5 tot 3 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Lost op in de vloeistoffen; geen effect op de binding.",
    'cookingEffects.summary': "Grotendeels stabiel bij het koken; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Een snelle smaakafgifte in de eerste uren.",
    'limitations[0]': "Het recept wordt door de fabrikant bepaald; werking en sterkte zijn niet aan het etiket te controleren.",
    'limitations[1]': "Hygroscopisch; afgesloten en droog bewaren.",
    'comparisons[0].summary': "Gistextract is de enkele hartige basis; {{ingredient:savoury_palatant_powder}} combineert het met eiwithydrolysaten.",
}

PLAIN['savoury_palatant_powder'] = {
    'whatIsIt': "Een hartig smaakpoeder.",
    'whyUseIt': "• Voegt een hartige, vlezige smaak toe.\n• Geeft snel smaak af\n• Gebruik 0,5–3 % van de droge mix",
    'inTheDough': "Lost op; het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken grotendeels.",
    'finishedBait': "Snelle smaakafgifte.",
    'watchOut': "• Het recept van de fabrikant: de sterkte verschilt\n• Afgesloten bewaren",
    'comparedWith[0].text': "Gistextract is de gewone hartige basis.",
}

TECHNICAL['scandinavian_fishmeal'] = {
    'identity.shortDefinition': "Vismeel van Noordzeeharing en blauwe wijting, op lage temperatuur gedroogd. Zoals geleverd ongeveer 70 procent eiwit en 10 procent vet.",
    'primaryFunctions[0]': "Levert een basismix geconcentreerd dierlijk eiwit (70 procent) met een hoge voedingswaarde.",
    'primaryFunctions[1]': "Geeft het aas een hartige vissmaak en -geur die vissen snel met voedsel leren verbinden.",
    'primaryFunctions[2]': "Geeft het deeg body als fijn, grotendeels onoplosbaar meel.",
    'mechanisms[0].summary': "Ongeveer 70 procent eiwit en 10 procent visolie, het grootste deel van de rest botmineralen. Het eiwit is bij de verwerking gekookt en gedroogd, dus grotendeels onoplosbaar; het bouwt bulk en voedingswaarde op in plaats van op te lossen.",
    'mechanisms[1].summary': "Vrije aminozuren, nucleotiden, betaïne en kleine peptiden uit de rauwe vis lossen langzaam uit het aas; mengsels van zulke stoffen zijn wat vissen tot azen prikkelt.",
    'mechanisms[2].summary': "Drogen op lage temperatuur beperkt hitteschade en oxidatie van het eiwit, dus is er meer van verteerbaar dan bij met stoom gedroogde standaardkwaliteiten.",
    'practicalUses.summary': "Gebruikt op 5 tot 40 procent van de droge mix als mariene kern van een vismeelbasis, meestal naast melkeiwitten, vogelvoer of griesmeel die het deeg structuur geven en makkelijker laten rollen.",
    'doughEffects.summary': "Een fijn meel dat een matige hoeveelheid vloeistof opneemt en slechts matig bindt, zodat eieren en bindmiddelen het deeg bij elkaar houden; hoge doseringen geven een kort, iets korrelig deeg.",
    'cookingEffects.summary': "Het stolt zelf nauwelijks: het ei stolt rond de deeltjes. Bij het koken komt een sterke visgeur vrij en gaat een deel van de oplosbare fractie in het water.",
    'finishedBaitEffects.summary': "Dicht, stevig aas met een blijvende hartige, mariene afgifte die toeneemt naarmate het aas in het water ligt.",
    'limitations[0]': "De visolie oxideert aan de lucht: koel en afgesloten bewaren en partijen die ranzig ruiken afkeuren.",
    'limitations[1]': "Partijen verschillen in versheid, eiwit en olie: de analyse van de leverancier en de geur beslissen, niet de naam.",
    'limitations[2]': "Het bindt maar matig; mixen met veel vismeel hebben ei, melkeiwit of een bindmiddel nodig om te rollen en te houden.",
    'comparisons[0].summary': "{{ingredient:lt94_fishmeal}} is een benoemde Noorse kwaliteit met een vermelde verteerbaarheid; Scandinavisch vismeel is dezelfde familie lagetemperatuurmeel zonder die indeling.",
}

PLAIN['scandinavian_fishmeal'] = {
    'whatIsIt': "Lagetemperatuurvismeel van Noordzeeharing en blauwe wijting. Ongeveer 70 procent eiwit en 10 procent vet.",
    'whyUseIt': "• Veel eiwit van goede kwaliteit\n• Hartige visgeur en -smaak\n• Body voor het deeg",
    'inTheDough': "Neemt flink wat vloeistof op en bindt slechts matig; eieren en bindmiddelen houden het bij elkaar.",
    'duringCooking': "Stolt zelf nauwelijks; het ei stolt eromheen. Reken op een sterke visgeur in de pan.",
    'finishedBait': "Stevig aas dat lang een vissige smaak afgeeft.",
    'watchOut': "• Koel en afgesloten bewaren: ranzig meel bederft het aas\n• De kwaliteit verschilt: controleer de geur en de cijfers van de leverancier\n• Heeft ei of bindmiddelen nodig om bij elkaar te blijven",
    'comparedWith[0].text': "LT94 is een benoemde kwaliteit van dezelfde zacht gedroogde soort.",
}

TECHNICAL['scopex_flavour'] = {
    'identity.shortDefinition': "Scopex-flavour: een aasflavourconcentraat van butterscotch en room, een van de meest gebruikte karperflavours.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Een klassieker met room en een zoetstof.",
    'doughEffects.summary': "Het butterscotcharoma zit in een basis van glycol of alcohol; de paar milliliter per kilo verdwijnen in de eieren en laten het deeg onveranderd, al vult de geur meteen de werkplek.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Scopex-poeder gaat in de droge mix; {{ingredient:scopex_flavour}} in de eieren.",
}

PLAIN['scopex_flavour'] = {
    'whatIsIt': "Een aasflavour van butterscotch en room, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Een paar ml in de eieren; het deeg blijft onveranderd, de geur is sterk.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Recepten verschillen per fabrikant",
    'comparedWith[0].text': "Het poeder gaat in de droge mix.",
}

TECHNICAL['scopex_powder'] = {
    'identity.shortDefinition': "Scopex-poeder: Scopex-flavour van butterscotch en room in poedervorm op een drager.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "De drager lost op in de vloeistof van het deeg en geeft het aroma vrij, dat daarna met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, met de poeders gemengd; het aroma zit op een drager van maltodextrine.",
    'doughEffects.summary': "Mengt door de poeders en lost op als de vloeistof wordt toegevoegd; geen effect op de binding.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "De vloeistof gaat in de eieren; {{ingredient:scopex_powder}} in de droge mix.",
}

PLAIN['scopex_powder'] = {
    'whatIsIt': "De Scopex-flavour in de vorm van een poeder.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Meng het met de poeders; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Recepten verschillen per fabrikant",
    'comparedWith[0].text': "De vloeistof gaat in de eieren.",
}

TECHNICAL['scopex_squid_flavour'] = {
    'identity.shortDefinition': "Scopex-inktvis-flavour: Scopex gemengd met inktvis; een zoet-hartig concentraat.",
    'primaryFunctions[0]': "Geeft het aas een ronde, blijvende zoete geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Zoete en romige tonen rusten op vanilline, lactonen, diacetyl en karamelstoffen, die minder vluchtig zijn dan fruitesters en het koken beter doorstaan.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past zowel bij vismeel- als bij melkeiwitbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Scopex alleen is puur zoet-romig; {{ingredient:scopex_squid_flavour}} voegt een hartige inktvistoon toe.",
}

PLAIN['scopex_squid_flavour'] = {
    'whatIsIt': "Scopex gemengd met inktvis, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een ronde, blijvende zoete geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Recepten verschillen per fabrikant",
    'comparedWith[0].text': "Gewone Scopex is alleen zoet.",
}

TECHNICAL['scottish_salmon_oil'] = {
    'identity.shortDefinition': "Schotse zalmolie: olie van Schotse kweekzalm; een fris, zuiver zalmaroma.",
    'primaryFunctions[0]': "Voegt een fris, zuiver zalmaroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Een hoogwaardige bron: de prijs is hoger.",
    'comparisons[0].summary': "Dezelfde soort olie; {{ingredient:scottish_salmon_oil}} noemt een hoogwaardige bron met een zuiverdere geur.",
}

PLAIN['scottish_salmon_oil'] = {
    'whatIsIt': "Olie van Schotse zalm.",
    'whyUseIt': "• Voegt een fris, zuiver zalmaroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Kost meer",
    'comparedWith[0].text': "Gewone zalmolie is dezelfde soort.",
}

TECHNICAL['seaweed_meal'] = {
    'identity.shortDefinition': "Zeewiermeel: gedroogd gemengd zeewiermeel.",
    'primaryFunctions[0]': "Voegt sporenelementen en een groene mariene toon toe.",
    'primaryFunctions[1]': "Geeft een middelgrove textuur en wat body.",
    'mechanisms[0].summary': "Kelp bevat alginaten en sporenelementen zoals jodium; het alginaat zwelt met water en geeft wat body, terwijl de mineralen en zoute zeetonen langzaam vrijkomen.",
    'practicalUses.summary': "0,5 tot 3 procent van de droge mix.",
    'doughEffects.summary': "Neemt vloeistof op en zwelt; het deeg wordt iets steviger.",
    'cookingEffects.summary': "Het alginaat houdt water vast; verder verandert er weinig.",
    'finishedBaitEffects.summary': "Een mariene, minerale toon die langzaam vrijkomt.",
    'limitations[0]': "Zeer rijk aan jodium: houd u aan de dosering.",
    'limitations[1]': "Zout; tel het mee bij de andere zouten.",
    'comparisons[0].summary': "Kelpmeel is één gedefinieerde soort; {{ingredient:seaweed_meal}} verschilt met de mix van zeewieren.",
}

PLAIN['seaweed_meal'] = {
    'whatIsIt': "Gedroogde, gemengde zeewieren.",
    'whyUseIt': "• Sporenelementen en een mariene toon\n• Een middelgrove textuur\n• Gebruik 0,5–3 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; het deeg wordt iets steviger.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Een langzame mariene, minerale afgifte.",
    'watchOut': "• Zeer rijk aan jodium\n• Zout",
    'comparedWith[0].text': "Kelpmeel is één gedefinieerd zeewier.",
}

TECHNICAL['sesame_seed_meal'] = {
    'identity.shortDefinition': "Sesamkoek uit de expeller; geroosterd, nootachtig en rijk aan methionine. Zoals geleverd ongeveer 40 procent eiwit, 10 procent vet en 6 procent vezels.",
    'primaryFunctions[0]': "Voegt een geroosterde nootachtige achtergrond en plantaardig eiwit (40 procent) toe.",
    'primaryFunctions[1]': "Maakt de structuur opener met zijn vezels.",
    'primaryFunctions[2]': "Brengt wat resterende zaadolie mee.",
    'mechanisms[0].summary': "Persen verwijdert het grootste deel van de olie en laat eiwit, vezels uit de zaadhuid en wat olie achter in een grove koek; de vezels nemen water op zonder te binden.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zaden-, noten- en vogelvoerbases.",
    'doughEffects.summary': "Neemt matig vloeistof op en geeft een iets grof deeg; het bindt zwak.",
    'cookingEffects.summary': "Wordt met het ei stevig; de vezels houden het aas open.",
    'finishedBaitEffects.summary': "Aas met een open structuur en een geroosterde nootachtige afgifte.",
    'limitations[0]': "Bindt zwak: heeft ei of bindmiddelen nodig.",
    'limitations[1]': "De resterende olie wordt oud: koel en droog bewaren.",
    'comparisons[0].summary': "{{ingredient:hemp_seed_meal}} is vezeliger; sesamzaadmeel bevat meer methionine, wat peulvruchteneiwit aanvult.",
}

PLAIN['sesame_seed_meal'] = {
    'whatIsIt': "Geperste sesamkoek; geroosterd en nootachtig. Ongeveer 40 procent eiwit.",
    'whyUseIt': "• Een geroosterde nootachtige achtergrond en plantaardig eiwit\n• Maakt de structuur opener\n• Wat zaadolie",
    'inTheDough': "Neemt wat vloeistof op; het deeg is wat grof en bindt zwak.",
    'duringCooking': "Wordt met het ei stevig en blijft open.",
    'finishedBait': "Open aas met een geroosterde nootachtige afgifte.",
    'watchOut': "• Heeft ei of bindmiddelen nodig\n• Koel en droog bewaren",
    'comparedWith[0].text': "Hennepmeel is vezeliger; sesam vult soja aan.",
}

TECHNICAL['shell_powder'] = {
    'identity.shortDefinition': "Schelpenpoeder: gemalen zeeschelpen, vooral calciumcarbonaat; zwaar en korrelig.",
    'primaryFunctions[0]': "Laat haakaas zinken en op de bodem blijven.",
    'primaryFunctions[1]': "Brengt de drijfkracht van pop-upingrediënten in balans.",
    'mechanisms[0].summary': "Gemalen schelp is zwaar calciumcarbonaat dat gewicht en een korrelige textuur toevoegt.",
    'practicalUses.summary': "1 tot 10 procent van de droge mix.",
    'doughEffects.summary': "Voegt gewicht toe en maakt het deeg iets droger; het bindt niet.",
    'cookingEffects.summary': "Koken heeft er geen invloed op.",
    'finishedBaitEffects.summary': "Zwaarder haakaas dat sneller zinkt en stevig op de bodem ligt.",
    'limitations[0]': "Het neutraliseert zuren, wat zure conserveermiddelen verzwakt.",
    'limitations[1]': "Geen voedingswaarde; houd het bij haakaas en kleine doseringen.",
    'comparisons[0].summary': "Fijn calciumcarbonaat is glad; {{ingredient:shell_powder}} is korrelig.",
}

PLAIN['shell_powder'] = {
    'whatIsIt': "Gemalen zeeschelpen.",
    'whyUseIt': "• Laat haakaas zinken\n• Brengt pop-upaas in balans\n• Gebruik 1–10 % van de droge mix",
    'inTheDough': "Maakt het deeg zwaarder en wat droger.",
    'duringCooking': "Verandert niet bij het koken.",
    'finishedBait': "Zwaarder aas dat zinkt en blijft liggen.",
    'watchOut': "• Korrelige textuur\n• Geen voedingswaarde",
    'comparedWith[0].text': "Fijn calciumcarbonaat is gladder.",
}

TECHNICAL['shellfish_amino_compound'] = {
    'identity.shortDefinition': "Vrije aminozuren van schelpdierherkomst, met glycine en alanine.",
    'primaryFunctions[0]': "Geeft vrije aminozuren af die het azen prikkelen, ook in koud water.",
    'primaryFunctions[1]': "Versterkt soaks voor haakaas, glugs en pasta.",
    'primaryFunctions[2]': "Voegt een zoet schelpdiersmaakprofiel toe.",
    'mechanisms[0].summary': "Vrije aminozuren zoals alanine, glycine, proline en glutaminezuur zijn krachtige smaakprikkels voor karper; opgelost verlaten ze het aas meteen.",
    'mechanisms[1].summary': "Als volledig oplosbare kleine moleculen diffunderen ze sneller uit het aas dan welk eiwit ook.",
    'practicalUses.summary': "Toegevoegd op 2 tot 30 ml per kg droge mix, of in soaks gebruikt volgens de dosering op het etiket.",
    'doughEffects.summary': "Een kleine hoeveelheid dunne vloeistof; het verandert het deeg in deze doseringen nauwelijks.",
    'cookingEffects.summary': "Veel ervan spoelt uit of breekt af bij het koken; een deel na het koken toevoegen houdt meer vast.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke amino-afgifte die in de loop van uren afneemt.",
    'limitations[0]': "De samenstelling is die van de fabrikant en wordt zelden vermeld; doseer volgens het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, onnatuurlijke smaak.",
    'limitations[2]': "Gezoete compounds kunnen na openen gaan gisten; koel bewaren.",
    'comparisons[0].summary': "{{ingredient:fish_amino_compound}} is hartiger; het schelpdierprofiel is zoeter door glycine en alanine.",
}

PLAIN['shellfish_amino_compound'] = {
    'whatIsIt': "Vrije aminozuren van schelpdierherkomst met glycine en alanine.",
    'whyUseIt': "• Snelle amino-afgifte, ook in koud water\n• Voor soaks, glugs en pasta\n• Een zoet schelpdierprofiel",
    'inTheDough': "In de gebruikelijke kleine dosis verandert het deeg nauwelijks.",
    'duringCooking': "Veel ervan spoelt uit bij het koken; voeg een deel na het koken toe.",
    'finishedBait': "Een snelle, sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Doseer volgens het etiket\n• Te veel smaakt scherp\n• Na openen koel bewaren",
    'comparedWith[0].text': "De viscompound is hartiger.",
}

TECHNICAL['shellfish_extract_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd kookextract van mosselen en garnalen; een kookextract, geen hydrolysaat. Zoals geleverd ongeveer 50 procent eiwit.",
    'primaryFunctions[0]': "Voegt een directe schelpdiersmaak toe die uit het aas oplost.",
    'primaryFunctions[1]': "Versterkt in een klein aandeel schaaldier- en visbases.",
    'mechanisms[0].summary': "Koken haalt de kleine oplosbare stoffen uit het vlees (vrije aminozuren, nucleotiden, betaïne en zouten) zonder veel intact eiwit, zodat bijna alles oplost.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, of opgelost in de vloeistoffen voor soaks en pasta.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter en plakkeriger; bindt nauwelijks.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas met een snelle, sterke smaakafgifte die afneemt naarmate het extract uitspoelt.",
    'limitations[0]': "Trekt vocht aan: afgesloten en droog bewaren.",
    'limitations[1]': "Te veel maakt het aas zachter en verkort hoe lang het in het water meegaat.",
    'comparisons[0].summary': "{{ingredient:shrimp_hydrolysate_powder}} wordt door enzymatische vertering gemaakt en bevat meer peptiden; het kookextract bevat vooral de kleine smaakstoffen.",
}

PLAIN['shellfish_extract_powder'] = {
    'whatIsIt': "Een gesproeidroogd kookextract van mosselen en garnalen.",
    'whyUseIt': "• Directe schelpdiersmaak\n• Versterkt schaaldier- en visaas",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle, sterke smaakafgifte die afneemt.",
    'watchOut': "• Afgesloten en droog bewaren\n• Te veel maakt het aas zachter",
    'comparedWith[0].text': "Het hydrolysaat bevat meer peptiden; het extract vooral smaakstoffen.",
}

TECHNICAL['shellfish_oil_blend'] = {
    'identity.shortDefinition': "Schelpdieroliemengsel: visolie gemengd met aroma's van schaaldier- en mosselextract.",
    'primaryFunctions[0]': "Voegt een schelpdieraroma en energie als zuiver vet toe.",
    'primaryFunctions[1]': "Draagt in olie oplosbare smaken en geeft af als een fijne olievlek.",
    'mechanisms[0].summary': "Olie omhult de poederdeeltjes en concurreert met water om hun oppervlak, zodat het deeg minder vloeistof opneemt, zachter en gladder aanvoelt en het gestolde aas iets minder stevig is.",
    'mechanisms[1].summary': "Mariene oliën zijn rijk aan langketenige omega-3-vetzuren die in koud water vloeibaar blijven; ze komen uit het aas vrij als druppeltjes en een fijne olievlek die het vissige aroma van de olie meedragen.",
    'mechanisms[2].summary': "De vele dubbele bindingen van omega-3-vetzuren reageren makkelijk met zuurstof, zodat de olie ranzig wordt door lucht, licht en warmte; antioxidanten vertragen dit maar houden het niet tegen.",
    'practicalUses.summary': "5 tot 50 ml per kg droge mix (0,5 tot 5 procent), door de eieren geklopt; gebruik minder in koud water, wanneer vissen minder eten en een vetrijk aas langzamer afgeeft.",
    'doughEffects.summary': "Het deeg wordt zachter en gladder en heeft iets minder vloeistof nodig; te veel maakt het vettig en moeilijk te rollen.",
    'cookingEffects.summary': "De olie blijft in het aas; een beetje stijgt naar het oppervlak van het kookwater.",
    'finishedBaitEffects.summary': "Het aas geeft olie en visaroma af; het is iets zachter en lichter dan zonder.",
    'limitations[0]': "Oxideert: afgesloten, koel en donker bewaren en binnen de houdbaarheidsdatum gebruiken.",
    'limitations[1]': "Telt als 100 procent vet; hoge doseringen vertragen de afbraak en de afgifte van het aas.",
    'limitations[2]': "Het mengsel hangt af van het product.",
    'comparisons[0].summary': "Krillolie is één schaaldierolie; {{ingredient:shellfish_oil_blend}} is visolie met toegevoegde schelpdiertonen.",
}

PLAIN['shellfish_oil_blend'] = {
    'whatIsIt': "Visolie met schelpdieraroma's.",
    'whyUseIt': "• Voegt een schelpdieraroma toe\n• Draagt olieachtige smaken\n• Gebruik 5–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en gladder. Te veel maakt het vettig.",
    'duringCooking': "Blijft in het aas; een beetje drijft weg.",
    'finishedBait': "Het aas geeft olie en een visgeur af.",
    'watchOut': "• Afgesloten, koel en donker bewaren\n• Minder gebruiken in koud water\n• Mengsels verschillen",
    'comparedWith[0].text': "Krillolie is één enkele schaaldierolie.",
}

TECHNICAL['shore_crab_extract_7419'] = {
    'identity.shortDefinition': "Vloeibaar extract van strandkrab (Carcinus maenas), productcode 7419. Zoals geleverd ongeveer 8 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare krabsmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Het kook- of persvocht draagt de kleine oplosbare stoffen mee (vrije aminozuren, nucleotiden, betaïne en zouten) met weinig intact eiwit.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:liquid_crustacean_extract}} is het algemene garnalen- en krabextract; dit is het gespecificeerde product van één producent.",
}

PLAIN['shore_crab_extract_7419'] = {
    'whatIsIt': "Een vloeibaar merkextract van strandkrab (product 7419).",
    'whyUseIt': "• Snelle krabsmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "Schaaldierextract is de algemene keuze.",
}

TECHNICAL['shrimp_flavour'] = {
    'identity.shortDefinition': "Garnalen-flavour: een garnalen-flavourconcentraat.",
    'primaryFunctions[0]': "Geeft het aas een vlezige of mariene geur.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Hartige en zeevruchtentonen combineren zwavelverbindingen, pyrazinen en amineachtige tonen; verscheidene daarvan zijn al in lage concentraties zeer krachtig.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij vismeel- en schaaldierbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Krab is zoeter; {{ingredient:shrimp_flavour}} is zilter.",
}

PLAIN['shrimp_flavour'] = {
    'whatIsIt': "Een garnalen-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een vlezige of mariene geur\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Sterke zeegeur",
    'comparedWith[0].text': "Krab is zoeter.",
}

TECHNICAL['shrimp_hydrolysate'] = {
    'identity.shortDefinition': "Vloeibaar garnaleneiwithydrolysaat voor soaks, dips en pasta. Zoals geleverd ongeveer 10 procent eiwit.",
    'primaryFunctions[0]': "Brengt een oplosbare garnalensmaak in het aas, waar die snel uit vrijkomt.",
    'primaryFunctions[1]': "Voor het inweken van haakaas en het versterken van pasta's, stickmixen en lokvoer.",
    'primaryFunctions[2]': "Vervangt een deel van de vloeistof in het deeg en voegt daarbij aantrekking toe.",
    'mechanisms[0].summary': "Enzymen breken het eiwit af tot peptiden en vrije aminozuren die al opgelost zijn, zodat ze met het water door diffusie uit het aas gaan.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Toegevoegd op 10 tot 50 ml per kg droge mix, geteld als deel van de natte ingrediënten, of puur of verdund gebruikt als soak voor haakaas.",
    'doughEffects.summary': "Telt als vloeistof: verminder de eieren of andere vloeistoffen navenant, anders wordt het deeg plakkerig en zacht.",
    'cookingEffects.summary': "Veel ervan spoelt uit bij het koken; een deel na het koken toevoegen, als soak of glug, houdt meer aantrekking vast.",
    'finishedBaitEffects.summary': "Aas met een directe sterke afgifte die in de loop van uren afneemt; ingeweekt aas draagt er het meest van.",
    'limitations[0]': "Te veel maakt het deeg zacht en kan verhinderen dat het aas goed stevig wordt.",
    'limitations[1]': "Na openen kan het bederven: koel en gesloten bewaren en voor gebruik schudden.",
    'limitations[2]': "De sterkte verschilt per product; volg het etiket.",
    'comparisons[0].summary': "{{ingredient:shrimp_hydrolysate_powder}} is de gedroogde vorm voor de droge mix.",
}

PLAIN['shrimp_hydrolysate'] = {
    'whatIsIt': "Een vloeibaar garnalenhydrolysaat.",
    'whyUseIt': "• Snelle garnalensmaak in het water\n• Voor soaks, glugs en pasta\n• Voegt als deel van de vloeistof aantrekking toe",
    'inTheDough': "Telt als vloeistof: gebruik minder ei of andere vloeistof, anders wordt het deeg plakkerig.",
    'duringCooking': "Veel ervan spoelt uit bij het koken. Voeg een deel na het koken toe als soak.",
    'finishedBait': "Meteen een sterke afgifte die in de loop van uren afneemt.",
    'watchOut': "• Te veel verhindert dat het aas stevig wordt\n• Koel en gesloten bewaren; voor gebruik schudden\n• Producten verschillen: volg het etiket",
    'comparedWith[0].text': "De poedervariant gaat in de droge mix.",
}

TECHNICAL['shrimp_hydrolysate_powder'] = {
    'identity.shortDefinition': "Gesproeidroogd garnaleneiwithydrolysaat; een oplosbare schaaldierlokstof. Zoals geleverd ongeveer 60 procent eiwit en 4 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke schaaldiersmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} voegt schaal, textuur en een langzame afgifte toe; het hydrolysaat voegt alleen de oplosbare smaak toe, en snel.",
}

PLAIN['shrimp_hydrolysate_powder'] = {
    'whatIsIt': "Gesproeidroogd garnaleneiwit, afgebroken door enzymen. Ongeveer 60 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke schaaldiersmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Garnalenmeel voegt textuur en een langzame afgifte toe; dit is alleen snelle smaak.",
}

TECHNICAL['shrimp_meal'] = {
    'identity.shortDefinition': "Gedroogde, gemalen garnalenkoppen en -schalen; een schaaldierlokstof met natuurlijke kleur. Zoals geleverd ongeveer 45 procent eiwit, 5 procent vet en 9 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (45 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:shrimp_powder}} wordt van hele garnalen fijngemalen, met meer eiwit en minder schaal dan het meel van koppen en schalen.",
}

PLAIN['shrimp_meal'] = {
    'whatIsIt': "Gedroogde, gemalen garnalenkoppen en -schalen. Ongeveer 45 procent eiwit, met veel schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Garnalenpoeder heeft meer vlees en minder schaal, en mengt gladder.",
}

TECHNICAL['shrimp_powder'] = {
    'identity.shortDefinition': "Fijngemalen gedroogde hele garnalen, met minder schaal dan garnalenmeel. Zoals geleverd ongeveer 55 procent eiwit, 5 procent vet en 6 procent vezels, vooral chitine.",
    'primaryFunctions[0]': "Voegt een natuurlijke schaaldiersmaak en -geur toe die karpers van hun voedsel kennen.",
    'primaryFunctions[1]': "Geeft aas een grovere, knapperiger textuur en een natuurlijke roodbruine kleur.",
    'primaryFunctions[2]': "Levert een matige hoeveelheid eiwit (55 procent).",
    'mechanisms[0].summary': "De schaal is chitine gebonden aan calciumcarbonaat, dus een groot deel van het meel is as en vezel in plaats van eiwit; het vleesdeel draagt het eiwit en de carotenoïde kleur.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glycine, alanine en taurine lossen met betaïne en nucleotiden langzaam op uit de vlees- en schaaldeeltjes.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix in schaaldier- en vismeelbases, of in pasta's en stickmixen waar de textuur welkom is.",
    'doughEffects.summary': "De schaaldeeltjes nemen weinig vloeistof op en binden niet, zodat het deeg grof en kort aanvoelt; fijne kwaliteiten rollen makkelijker dan grove.",
    'cookingEffects.summary': "De schaal verandert niet bij het koken; de kleur wordt iets donkerder en de schaaldiergeur sterker.",
    'finishedBaitEffects.summary': "Knapperig, gespikkeld aas met een natuurlijke schaaldierafgifte; de schaal maakt het voor kleine vis moeilijker te breken en trager verteerbaar.",
    'limitations[0]': "Veel as en chitine verlagen het verteerbare eiwit; houd het een klein aandeel van de mix.",
    'limitations[1]': "Grove deeltjes kunnen het rollen bemoeilijken en de huid doen scheuren.",
    'limitations[2]': "De kwaliteit hangt af van het aandeel schaal en de versheid van de vangst.",
    'comparisons[0].summary': "{{ingredient:shrimp_meal}} van koppen en schalen is grover, rijker aan schaal en goedkoper; het poeder mengt gladder door pasta's en deeg voor haakaas.",
}

PLAIN['shrimp_powder'] = {
    'whatIsIt': "Fijngemalen gedroogde garnalen met minder schaal dan garnalenmeel. Ongeveer 55 procent eiwit, met wat schaal.",
    'whyUseIt': "• Natuurlijke schaaldiersmaak en -geur\n• Knapperige textuur en natuurlijke kleur\n• Wat eiwit",
    'inTheDough': "Neemt weinig vloeistof op en bindt niet, zodat het deeg grof aanvoelt. Fijne kwaliteiten rollen beter.",
    'duringCooking': "De schaal blijft zoals hij is; de kleur wordt donkerder en de geur sterker.",
    'finishedBait': "Knapperig, gespikkeld aas dat een schaaldiersmaak afgeeft.",
    'watchOut': "• Veel schaal: houd het een klein aandeel\n• Grove stukjes kunnen het aas doen scheuren\n• De kwaliteit hangt af van hoeveel schaal erin zit",
    'comparedWith[0].text': "Garnalenmeel is grover en goedkoper; het poeder mengt gladder.",
}

TECHNICAL['silkworm_pupae_meal'] = {
    'identity.shortDefinition': "Zijderupspoppenmeel: ontvette zijderupspoppen met ongeveer 70 procent eiwit en 4 procent vet; penetrant en hartig.",
    'primaryFunctions[0]': "Voegt penetrant insecteneiwit toe met een hartige, aardse toon.",
    'primaryFunctions[1]': "Biedt een natuurlijk voedselsignaal van ongewervelden.",
    'mechanisms[0].summary': "Insectenmeel bestaat uit eiwit, vet en wat chitine uit de cuticula; het is onoplosbaar en werkt als hartig bulkeiwit.",
    'practicalUses.summary': "3 tot 15 procent van de droge mix; zoals geleverd ongeveer 70 procent eiwit en 4 procent vet.",
    'doughEffects.summary': "Neemt goed vloeistof op.",
    'cookingEffects.summary': "Verandert weinig bij het koken.",
    'finishedBaitEffects.summary': "Hartig aas met een sterke, penetrante geur.",
    'limitations[0]': "Een zeer sterke geur.",
    'limitations[1]': "Koel en afgesloten bewaren: het vet en de aardse geur veranderen met de tijd.",
    'comparisons[0].summary': "Meel van de zwarte soldatenvlieg is milder en vetter; {{ingredient:silkworm_pupae_meal}} is magerder en penetranter.",
}

PLAIN['silkworm_pupae_meal'] = {
    'whatIsIt': "Gemalen, ontvette zijderupspoppen.",
    'whyUseIt': "• Penetrant insecteneiwit\n• Een natuurlijk voedselsignaal\n• Gebruik 3–15 % van de droge mix",
    'inTheDough': "Neemt vloeistof op; verder verandert er weinig.",
    'duringCooking': "Verandert weinig bij het koken.",
    'finishedBait': "Hartig aas met een aardse toon.",
    'watchOut': "• Sterke geur\n• Koel en afgesloten bewaren",
    'comparedWith[0].text': "Meel van de zwarte soldatenvlieg is milder.",
}

TECHNICAL['skimmed_milk_powder'] = {
    'identity.shortDefinition': "Gesproeidroogde magere melk; lactosezoet met 35 procent eiwit en bijna geen vet. Zoals geleverd ongeveer 35 procent eiwit en 1 procent vet.",
    'primaryFunctions[0]': "Geeft een romige, door lactose zoete smaak die goed afgeeft.",
    'primaryFunctions[1]': "Voegt oplosbare melkbestanddelen met weinig vet toe.",
    'primaryFunctions[2]': "Kleurt en karamelliseert iets bij het koken, met een toon van gekookte melk.",
    'mechanisms[0].summary': "Vooral lactose met 35 procent melkeiwit en 1 procent melkvet; de lactose en de wei-eiwitten lossen op en komen vrij.",
    'mechanisms[1].summary': "Lactose reageert bij verhitting met melkeiwit en geeft de bruine kleur en karamelachtige tonen.",
    'practicalUses.summary': "Gebruikt op 5 tot 20 procent van de droge mix in zoet, romig en fruitig aas.",
    'doughEffects.summary': "Lost deels op en maakt het deeg zachter en gladder; het bindt hooguit matig.",
    'cookingEffects.summary': "Kleurt iets bruin en maakt de binding zachter; lang koken maakt het aas donkerder.",
    'finishedBaitEffects.summary': "Zachter aas met een zoete, romige afgifte.",
    'limitations[0]': "Lactose trekt vocht aan: afgesloten bewaren.",
    'limitations[1]': "Hoge aandelen maken het aas zachter en korten de tijd dat het in het water meegaat.",
    'comparisons[0].summary': "{{ingredient:milk_powder}} bevat melkvet en is romiger; mager melkpoeder blijft langer goed en bindt iets beter.",
}

PLAIN['skimmed_milk_powder'] = {
    'whatIsIt': "Gesproeidroogde magere melk; zoet met bijna geen vet. Ongeveer 35 procent eiwit en 1 procent vet.",
    'whyUseIt': "• Romige, zoete smaak die goed afgeeft\n• Melkbestanddelen met weinig vet\n• Een toon van gekookte melk",
    'inTheDough': "Maakt het deeg zachter en gladder.",
    'duringCooking': "Kleurt iets bruin en maakt de binding zachter.",
    'finishedBait': "Zachter aas met een zoete, romige afgifte.",
    'watchOut': "• Afgesloten bewaren: het trekt vocht aan\n• Te veel geeft zacht aas",
    'comparedWith[0].text': "Volle melkpoeder is romiger; mager blijft langer goed.",
}

TECHNICAL['smoked_baconstim'] = {
    'identity.shortDefinition': "Smoked Baconstim: een merksmaakprikkel in poedervorm met de smaak van gerookt spek.",
    'primaryFunctions[0]': "Voegt een rokerige, vlezige smaak toe.",
    'primaryFunctions[1]': "Voegt snel vrijkomende oplosbare smaak toe.",
    'mechanisms[0].summary': "De oplosbare smaakstoffen lossen op en komen snel uit het aas vrij; rook- en vleessmaakstoffen komen met de oplosbare drager vrij.",
    'practicalUses.summary': "0,5 tot 2 procent van de droge mix, gedoseerd volgens het etiket.",
    'doughEffects.summary': "Lost op in de vloeistoffen; geen effect op de binding.",
    'cookingEffects.summary': "Grotendeels stabiel bij het koken; een deel spoelt uit in het water.",
    'finishedBaitEffects.summary': "Een snelle smaakafgifte in de eerste uren.",
    'limitations[0]': "Het recept wordt door de fabrikant bepaald; werking en sterkte zijn niet aan het etiket te controleren.",
    'limitations[1]': "Hygroscopisch; afgesloten en droog bewaren.",
    'comparisons[0].summary': "Vlees-flavour is een vloeibaar concentraat; {{ingredient:smoked_baconstim}} is een poeder met een rokerig randje.",
}

PLAIN['smoked_baconstim'] = {
    'whatIsIt': "Een smaakpoeder van gerookt spek.",
    'whyUseIt': "• Voegt een rokerige, vlezige smaak toe.\n• Geeft snel smaak af\n• Gebruik 0,5–2 % van de droge mix",
    'inTheDough': "Lost op; het deeg verandert niet.",
    'duringCooking': "Doorstaat het koken grotendeels.",
    'finishedBait': "Snelle smaakafgifte.",
    'watchOut': "• Het recept van de fabrikant: de sterkte verschilt\n• Afgesloten bewaren",
    'comparedWith[0].text': "Vlees-flavour is vloeibaar; dit is een rokerig poeder.",
}

TECHNICAL['sodium_alginate'] = {
    'identity.shortDefinition': "Natriumalginaat: een gom uit bruin zeewier die verdikt en met calcium stevige gels vormt.",
    'primaryFunctions[0]': "Bindt en verdikt sterk in een zeer kleine dosis.",
    'primaryFunctions[1]': "Houdt zachte pasta's en natte degen bij elkaar.",
    'primaryFunctions[2]': "Een met calcium gestolde gel smelt niet bij het koken.",
    'mechanisms[0].summary': "Alginaat lost op in koud water en geleert meteen waar het calciumionen raakt; de gel smelt niet bij verhitting.",
    'practicalUses.summary': "Gebruikt op 0,2 tot 1,5 procent van de droge mix, door de droge poeders verdeeld voordat er vloeistof bij komt.",
    'doughEffects.summary': "Alginaat verdikt het koude deeg en wordt een stevige gel overal waar het calcium raakt, bijvoorbeeld uit schelpenpoeder of een calciumzout, maar niet door hitte.",
    'cookingEffects.summary': "Een met calcium gestolde gel smelt niet bij het koken.",
    'finishedBaitEffects.summary': "Aas dat zijn vorm goed houdt, met een iets tragere afgifte.",
    'limitations[0]': "Een beetje is al veel: overdoseren maakt het deeg slijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het de vloeistof raakt voordat het door de droge mix is verdeeld.",
    'comparisons[0].summary': "{{ingredient:carrageenan}} moet verhit en afgekoeld worden om te geleren; alginaat geleert koud met calcium en blijft stevig als het heet is.",
}

PLAIN['sodium_alginate'] = {
    'whatIsIt': "Een gom uit bruin zeewier die met calcium geleert.",
    'whyUseIt': "• Bindt sterk in piepkleine hoeveelheden\n• Houdt zachte pasta's bij elkaar\n• De calciumgel houdt stand tijdens het koken",
    'inTheDough': "Verdikt het deeg; het wordt alleen stevig waar het calcium raakt.",
    'duringCooking': "De calciumgel houdt stand tijdens het koken.",
    'finishedBait': "Aas dat zijn vorm houdt; de afgifte is iets trager.",
    'watchOut': "• Een snufje is genoeg: te veel wordt slijmerig\n• Klontert als het eerst met vloeistof in aanraking komt",
    'comparedWith[0].text': "Carrageen heeft hitte nodig om te geleren; alginaat geleert koud met calcium.",
}

TECHNICAL['sodium_benzoate'] = {
    'identity.shortDefinition': "Natriumbenzoaat (E211): het natriumzout van benzoëzuur, een conserveermiddel dat werkt in zure producten.",
    'primaryFunctions[0]': "Remt gisten, schimmels en sommige bacteriën in verzuurd houdbaar aas.",
    'primaryFunctions[1]': "Beschermt zure vloeistoffen en soaks.",
    'mechanisms[0].summary': "Alleen niet-gedissocieerd benzoëzuur (pKa ongeveer 4,2) dringt microbiële cellen binnen en verstoort ze, dus het conserveermiddel werkt onder ongeveer pH 4,5 en is in een neutraal aas bijna werkloos.",
    'practicalUses.summary': "0,1 tot 0,3 procent van de droge mix, alleen gebruikt waar het aas of de soak zuur gemaakt wordt, bijvoorbeeld met {{ingredient:citric_acid}}.",
    'doughEffects.summary': "Lost makkelijk op; geen effect op de verwerking.",
    'cookingEffects.summary': "Hittebestendig tijdens het koken.",
    'finishedBaitEffects.summary': "Verzuurd aas en verzuurde soaks zijn langer bestand tegen gisting en schimmel.",
    'limitations[0]': "Weinig effect in een normaal aas op basis van ei, waarvan de pH bijna neutraal is.",
    'limitations[1]': "In combinatie met ascorbinezuur kunnen in zure vloeistoffen sporen benzeen ontstaan; vermijd die combinatie.",
    'limitations[2]': "Smaakt scherp bij overdosering.",
    'comparisons[0].summary': "Kaliumsorbaat werkt nog in een licht zuur aas tot ongeveer pH 6; {{ingredient:sodium_benzoate}} heeft een duidelijk zuur aas nodig.",
}

PLAIN['sodium_benzoate'] = {
    'whatIsIt': "Een conserveermiddel voor levensmiddelen dat alleen in zure producten werkt.",
    'whyUseIt': "• Houdt gist en schimmel tegen in zuur aas en zure soaks\n• Gebruik 0,1–0,3 % van de droge mix",
    'inTheDough': "Lost op en verandert het deeg niet.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Zuur aas en zure soaks blijven langer goed.",
    'watchOut': "• Doet weinig in een normaal, niet-zuur aas\n• Niet combineren met vitamine C in vloeistoffen\n• Smaakt scherp bij overdosering",
    'comparedWith[0].text': "Kaliumsorbaat werkt ook in minder zuur aas.",
}

TECHNICAL['sodium_caseinate'] = {
    'identity.shortDefinition': "Natriumcaseïnaat: met natriumhydroxide geneutraliseerde en gedroogde caseïne; lost op in water en emulgeert vetten. Zoals geleverd ongeveer 90 procent eiwit en 1,5 procent vet.",
    'primaryFunctions[0]': "Bindt het deeg sterk en verstevigt de huid van gekookt aas.",
    'primaryFunctions[1]': "Emulgeert oliën en vloeibare lokstoffen in het deeg.",
    'primaryFunctions[2]': "Voegt oplosbaar melkeiwit toe dat een romige toon afgeeft.",
    'mechanisms[0].summary': "Door caseïne met natrium te neutraliseren wordt het in water oplosbaar; opgelost in de eieren vormt het een plakkerige, stroperige fase die de deeltjes aan elkaar lijmt en stevig wordt als het met het ei wordt verhit.",
    'mechanisms[1].summary': "Caseïnaateiwitten zetten zich op de grensvlakken van olie en water en houden oliedruppels uit elkaar, zodat oliën gelijkmatig mengen in plaats van eruit te zweten.",
    'practicalUses.summary': "Gebruikt op 3 tot 20 procent van de droge mix als bindmiddel en emulgator in melkeiwit- en vismeelmixen.",
    'doughEffects.summary': "Lost snel op en maakt het deeg plakkerig en elastisch; een beetje is al veel, en te veel geeft een lijmerig deeg dat moeilijk rolt.",
    'cookingEffects.summary': "Wordt met het ei stevig en geeft een gladde, taaie huid.",
    'finishedBaitEffects.summary': "Stevig aas met een gladde huid dat gelijkmatig een romige melktoon afgeeft.",
    'limitations[0]': "Te veel maakt het deeg lijmerig en het aas rubberachtig.",
    'limitations[1]': "Er ontstaan klontjes als het in één keer aan de vloeistof wordt toegevoegd; meng het eerst door de droge poeders.",
    'comparisons[0].summary': "{{ingredient:calcium_caseinate}} verdeelt zich in plaats van op te lossen en wordt steviger; natriumcaseïnaat is van de twee het best oplosbaar, het plakkerigst en de betere emulgator.",
}

PLAIN['sodium_caseinate'] = {
    'whatIsIt': "Met natrium oplosbaar gemaakte caseïne; bindt en emulgeert. Ongeveer 90 procent eiwit.",
    'whyUseIt': "• Bindt het deeg sterk\n• Mengt oliën door het deeg\n• Voegt een romige melkafgifte toe",
    'inTheDough': "Lost snel op en maakt het deeg plakkerig en rekbaar. Een beetje is al veel.",
    'duringCooking': "Wordt met het ei stevig en geeft een gladde, taaie huid.",
    'finishedBait': "Stevig aas met een gladde huid en een gelijkmatige romige afgifte.",
    'watchOut': "• Te veel maakt het deeg lijmerig\n• Meng het eerst met de droge poeders om klontjes te voorkomen",
    'comparedWith[0].text': "Calciumcaseïnaat wordt steviger; natriumcaseïnaat is plakkeriger en mengt olie beter.",
}

TECHNICAL['soluble_fishmeal'] = {
    'identity.shortDefinition': "Vismeel verrijkt met ingedikte vissolubles; oplosbaar en snel afgevend. Zoals geleverd ongeveer 70 procent eiwit en 9 procent vet.",
    'primaryFunctions[0]': "Combineert vismeeleiwit met een oplosbaar deel dat snel uit het aas vrijkomt.",
    'primaryFunctions[1]': "Is makkelijker verteerbaar dan gewoon vismeel, omdat een deel van het eiwit al is afgebroken.",
    'primaryFunctions[2]': "Versterkt in een klein aandeel de aantrekking van vismeelbases.",
    'mechanisms[0].summary': "De solubles zijn de waterfase die uit de gekookte vis wordt geperst, rijk aan peptiden, vrije aminozuren en nucleotiden; weer aan het meel toegevoegd maken ze een groot deel ervan oplosbaar.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix, ter vervanging van een deel van een gewoon vismeel waar een snellere, sterkere afgifte gewenst is, vooral in koud water.",
    'doughEffects.summary': "Neemt vloeistof op en maakt het deeg merkbaar zachter en plakkeriger dan dezelfde hoeveelheid vismeel; het bindt slechts matig.",
    'cookingEffects.summary': "Het onoplosbare deel stolt met het ei zoals vismeel; het oplosbare deel stolt niet en spoelt deels uit in het kookwater.",
    'finishedBaitEffects.summary': "Aas dat vroeg een sterke vissmaak afgeeft en een tragere afgifte uit het meeldeel houdt; het breekt wat sneller af dan aas met gewoon vismeel.",
    'limitations[0]': "Te veel maakt het aas zacht en verkort hoe lang het in het water meegaat.",
    'limitations[1]': "Trekt vocht aan en bevat visolie: afgesloten, koel en droog bewaren.",
    'limitations[2]': "Producten met vergelijkbare namen verschillen in hoe ver het eiwit is afgebroken; het oplosbaarheidscijfer van de leverancier is bepalend.",
    'comparisons[0].summary': "{{ingredient:fish_solubles_powder}} is alleen de solubles, zonder het meeldeel; het is beter oplosbaar en geeft minder body.",
}

PLAIN['soluble_fishmeal'] = {
    'whatIsIt': "Vismeel verrijkt met gedroogde vissolubles. Ongeveer 70 procent eiwit.",
    'whyUseIt': "• Vismeeleiwit plus een snel afgevend deel\n• Makkelijker verteerbaar dan gewoon vismeel\n• Versterkt vismeelaas in kleine hoeveelheden",
    'inTheDough': "Maakt het deeg zachter en plakkeriger dan gewoon vismeel.",
    'duringCooking': "Het meeldeel stolt met het ei; het oplosbare deel spoelt deels uit.",
    'finishedBait': "Eerst een sterke visafgifte, daarna een tragere; breekt wat sneller af.",
    'watchOut': "• Te veel geeft zacht aas\n• Afgesloten, koel en droog bewaren\n• Producten verschillen: controleer het etiket",
    'comparedWith[0].text': "Vissolubles-poeder is alleen het oplosbare deel.",
}

TECHNICAL['soluble_marine_protein'] = {
    'identity.shortDefinition': "In water oplosbare viseiwitfractie die snel oplost en afgeeft, ook in koud water. Zoals geleverd ongeveer 78 procent eiwit en 3 procent vet.",
    'primaryFunctions[0]': "Geeft een snelle, sterke vissmaak af doordat oplosbare peptiden en vrije aminozuren uit het aas komen.",
    'primaryFunctions[1]': "Levert eiwit dat al is afgebroken en dus zeer makkelijk verteerbaar is.",
    'primaryFunctions[2]': "Verhoogt de aantrekking in koud water, waar intacte eiwitten weinig afgeven.",
    'mechanisms[0].summary': "Enzymen hebben het eiwit in kleine peptiden en vrije aminozuren geknipt die meteen in water oplossen, zodat ze het aas snel verlaten en zich als smaakspoor verspreiden.",
    'mechanisms[1].summary': "De smaakreceptoren van karpers reageren sterk op vrije aminozuren zoals alanine, glycine en proline en op mengsels daarvan met betaïne en nucleotiden, en dat is precies wat deze oplosbare delen bevatten.",
    'practicalUses.summary': "Gebruikt op 2 tot 15 procent van de droge mix als het oplosbare lokstofdeel van een basis, of opgelost in de vloeistoffen voor glugs en pastawraps.",
    'doughEffects.summary': "Lost op in de eieren en vloeistof en maakt het deeg zachter en plakkeriger; het bindt heel weinig, dus verminder de vloeistof iets en houd de structuureiwitten op peil.",
    'cookingEffects.summary': "De oplosbare peptiden stollen niet bij het koken en een deel spoelt uit in het water; kort koken of stomen houdt meer in het aas.",
    'finishedBaitEffects.summary': "Zachter aas dat de eerste uren snel en sterk afgeeft en daarna afneemt; het breekt eerder af dan aas op basis van hele meelsoorten.",
    'limitations[0]': "Hoge doseringen maken het aas zacht, plakkerig en kort houdbaar in het water.",
    'limitations[1]': "Trekt vocht uit de lucht aan: afgesloten en droog bewaren, anders klontert het.",
    'limitations[2]': "Sterk gehydrolyseerde kwaliteiten smaken bitter bij hoge doseringen; blijf binnen het bereik van de leverancier.",
    'comparisons[0].summary': "{{ingredient:fish_hydrolysate_powder}} werkt op dezelfde manier; beide zijn oplosbare viseiwitten, en de peptidegrootte en het eiwitcijfer van de leverancier onderscheiden ze.",
}

PLAIN['soluble_marine_protein'] = {
    'whatIsIt': "Het in water oplosbare eiwitdeel van vis, gedroogd. Ongeveer 78 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle, sterke vissmaak in het water\n• Makkelijk verteerbaar\n• Werkt in koud water",
    'inTheDough': "Lost op en maakt het deeg zachter en plakkeriger. Gebruik iets minder vloeistof.",
    'duringCooking': "Het wordt niet stevig en een deel spoelt uit bij het koken. Kort koken houdt meer vast.",
    'finishedBait': "Aas dat eerst snel en sterk afgeeft en eerder afbreekt.",
    'watchOut': "• Te veel geeft zacht, kort houdbaar aas\n• Afgesloten bewaren: het trekt vocht aan\n• Kan in grote hoeveelheden bitter smaken",
    'comparedWith[0].text': "Vishydrolysaatpoeder werkt op dezelfde manier.",
}

TECHNICAL['soluble_yeast_extract'] = {
    'identity.shortDefinition': "Oplosbaar gistextract: een volledig oplosbaar gistextractpoeder met ongeveer 62 procent eiwit.",
    'primaryFunctions[0]': "Geeft een sterke, hartige gistaantrekking die het hele jaar werkt.",
    'primaryFunctions[1]': "Verhoogt het eiwit en de B-vitamines.",
    'mechanisms[0].summary': "Gistextract is het oplosbare binnenste van gistcellen: peptiden, vrije aminozuren (vooral glutamaat) en nucleotiden, die bijna volledig oplossen en een sterke, hartige afgifte geven.",
    'practicalUses.summary': "1 tot 5 procent van de droge mix; zoals geleverd ongeveer 62 procent eiwit en 0,3 procent vet.",
    'doughEffects.summary': "Lost op en maakt het deeg kleverig.",
    'cookingEffects.summary': "Een deel gaat over in het kookwater.",
    'finishedBaitEffects.summary': "Sterke, hartige afgifte, het snelst direct na het inwerpen.",
    'limitations[0]': "Hygroscopisch: goed afgesloten bewaren, anders wordt het een harde klont.",
    'limitations[1]': "Een deel van de stikstof is nucleïnezuur, geen eiwit.",
    'comparisons[0].summary': "Praktisch hetzelfde product; {{ingredient:soluble_yeast_extract}} staat vermeld als volledig oplosbaar.",
}

PLAIN['soluble_yeast_extract'] = {
    'whatIsIt': "Een volledig oplosbaar gistextract.",
    'whyUseIt': "• Hartige gistaantrekking\n• Brengt eiwit en B-vitamines\n• Gebruik 1–5 % van de droge mix",
    'inTheDough': "Lost op; het deeg wordt kleverig.",
    'duringCooking': "Een deel spoelt uit bij het koken.",
    'finishedBait': "Sterke, hartige afgifte.",
    'watchOut': "• Goed afsluiten: het klontert\n• Niet alle stikstof is eiwit",
    'comparedWith[0].text': "Gistextractpoeder is bijna hetzelfde.",
}

TECHNICAL['sorbitol'] = {
    'identity.shortDefinition': "Sorbitoloplossing: ongeveer 70 procent sorbitol (een suikeralcohol) in water; licht zoet, dik en ongeveer 1,29 g/ml.",
    'primaryFunctions[0]': "Houdt aas als vochtvasthouder zacht en vochtig.",
    'primaryFunctions[1]': "Voegt een milde, zuivere zoetheid toe zonder bruinkleuring.",
    'mechanisms[0].summary': "De vele hydroxylgroepen van sorbitol binden water en verlagen de wateractiviteit, maar de oplossing bevat al ongeveer 30 procent water, dus per gram doet ze minder dan zuivere glycerine.",
    'practicalUses.summary': "Geteld bij de natte ingrediënten, op 1 tot 5 procent van de droge mix (10 tot 50 ml per kg); gebruikt in zachte pasta's voor haakaas en als partner van glycerine of propyleenglycol.",
    'doughEffects.summary': "Maakt het deeg zachter en iets plakkerig; reken op wat extra droge mix.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur; als suikeralcohol karamelliseert het niet en kleurt het de huid niet bruin.",
    'finishedBaitEffects.summary': "Het aas blijft soepel met een lichte zoetheid.",
    'limitations[0]': "Het water dat het meebrengt telt op bij de totale vloeistof van het deeg.",
    'limitations[1]': "Verlaagt de wateractiviteit zwakker dan glycerine: op zichzelf geen conserveermiddel.",
    'comparisons[0].summary': "Glycerine is per gram de sterkere vochtvasthouder; {{ingredient:sorbitol}} houdt minder water vast en geeft een zachtere zoetheid.",
}

PLAIN['sorbitol'] = {
    'whatIsIt': "Een zoete siroop van sorbitol, een suikeralcohol, in water.",
    'whyUseIt': "• Houdt aas zacht\n• Voegt een milde zoetheid toe\n• Gebruik 10–50 ml per kg droge mix",
    'inTheDough': "Maakt het deeg zachter en wat plakkerig.",
    'duringCooking': "Stabiel bij het koken en kleurt het aas niet bruin.",
    'finishedBait': "Zacht, licht zoet aas.",
    'watchOut': "• Het voegt water toe aan uw deeg\n• Zwakker dan glycerine en geen conserveermiddel",
    'comparedWith[0].text': "Glycerine doet hetzelfde werk per gram sterker.",
}

TECHNICAL['soy_lecithin_powder'] = {
    'identity.shortDefinition': "Ontoliede sojalecithinekorrels: ongeveer 95 procent fosfolipiden uit sojabonen, een natuurlijke emulgator.",
    'primaryFunctions[0]': "Emulgeert oliën en flavours in het deeg.",
    'primaryFunctions[1]': "Verbetert de verdeling van olie in het water rond het aas.",
    'mechanisms[0].summary': "Fosfolipiden hebben een waterminnende kop en vetminnende staarten; ze zitten op het grensvlak van olie en water en houden oliedruppels verdeeld in plaats van dat ze samenvloeien.",
    'practicalUses.summary': "0,2 tot 1 procent van de droge mix; korrels lossen het makkelijkst eerst op in de eieren of warme olie.",
    'doughEffects.summary': "Verdeelt olie gelijkmatig; het deeg voelt gladder aan.",
    'cookingEffects.summary': "Stabiel bij kooktemperatuur.",
    'finishedBaitEffects.summary': "Olieachtige lokstoffen komen in een fijne, gelijkmatige stroom vrij.",
    'limitations[0]': "Telt als vet (ongeveer 95 procent).",
    'limitations[1]': "Droog gemengde korrels kunnen spikkels achterlaten; los ze eerst op.",
    'comparisons[0].summary': "Dezelfde soort product; {{ingredient:soy_lecithin_powder}} noemt soja als bron en komt als korrels die langzamer oplossen dan een fijn poeder.",
}

PLAIN['soy_lecithin_powder'] = {
    'whatIsIt': "Ontoliede sojalecithinekorrels, een natuurlijke emulgator.",
    'whyUseIt': "• Verdeelt oliën en smaken gelijkmatig\n• Helpt olie uit het aas te komen\n• Gebruik 0,2–1 % van de droge mix",
    'inTheDough': "Olie mengt gelijkmatig en het deeg voelt gladder aan.",
    'duringCooking': "Doorstaat het koken.",
    'finishedBait': "Oliën komen in een fijne, gelijkmatige stroom uit het aas.",
    'watchOut': "• Telt als vet\n• Los de korrels eerst op",
    'comparedWith[0].text': "Dezelfde soort product als lecithinepoeder, maar in korrels.",
}

TECHNICAL['soy_protein_concentrate'] = {
    'identity.shortDefinition': "Met alcohol gewassen soja-eiwitconcentraat met 65 procent eiwit. Zoals geleverd ongeveer 65 procent eiwit en 1 procent vet.",
    'primaryFunctions[0]': "Verhoogt het eiwit (65 procent) met weinig zetmeel of vet.",
    'primaryFunctions[1]': "Bindt water en voegt matige binding toe.",
    'primaryFunctions[2]': "Biedt een goedkoper, neutraal smakend alternatief voor melkeiwitten.",
    'mechanisms[0].summary': "Geraffineerd soja-eiwit neemt meerdere keren zijn gewicht aan water op en zwelt, wat het deeg verdikt.",
    'mechanisms[1].summary': "Bij verhitting ontvouwen de sojaglobulinen zich en stollen ze met het ei, wat het aas verstevigt.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix om het eiwit in vogelvoer-, noten- en graanbases te verhogen.",
    'doughEffects.summary': "Dorstig: geef iets meer vloeistof, anders wordt het deeg stijf en brokkelig.",
    'cookingEffects.summary': "Stolt met het ei en verstevigt het aas.",
    'finishedBaitEffects.summary': "Stevig aas met een flauwe, licht aardse smaak en weinig eigen afgifte.",
    'limitations[0]': "Flauw: het brengt weinig eigen aantrekking mee.",
    'limitations[1]': "Neemt veel vloeistof op; pas de eieren of vloeistoffen aan.",
    'comparisons[0].summary': "{{ingredient:soya_isolate}} is zuiverder en bindt sterker.",
}

PLAIN['soy_protein_concentrate'] = {
    'whatIsIt': "Met alcohol gewassen soja-eiwitconcentraat. Ongeveer 65 procent eiwit.",
    'whyUseIt': "• Veel eiwit, weinig zetmeel of vet\n• Bindt water en het deeg\n• Goedkoper dan melkeiwitten",
    'inTheDough': "Dorstig: voeg iets meer vloeistof toe, anders wordt het deeg stijf.",
    'duringCooking': "Stolt met het ei en verstevigt het aas.",
    'finishedBait': "Stevig aas met een flauwe, aardse smaak.",
    'watchOut': "• Smaakt naar weinig\n• Pas de vloeistof aan",
    'comparedWith[0].text': "Soja-isolaat is zuiverder en bindt meer.",
}

TECHNICAL['soy_protein_hydrolysate'] = {
    'identity.shortDefinition': "Enzymatisch gehydrolyseerd soja-eiwit; oplosbare hartige peptiden. Zoals geleverd ongeveer 80 procent eiwit.",
    'primaryFunctions[0]': "Geeft snel oplosbare sojapeptiden en vrije aminozuren uit het aas af.",
    'primaryFunctions[1]': "Geeft een hartige smaakimpuls zonder dierlijk eiwit.",
    'mechanisms[0].summary': "Enzymen knippen het eiwit in peptiden en vrije aminozuren die meteen oplossen en het aas door diffusie verlaten; het gehydrolyseerde eiwit bindt niet meer.",
    'mechanisms[1].summary': "Vrije aminozuren zoals glutaminezuur, alanine en glycine zijn smaakprikkels voor karper.",
    'practicalUses.summary': "Gebruikt op 1 tot 8 procent van de droge mix als oplosbare lokstof.",
    'doughEffects.summary': "Lost op en maakt het deeg iets zachter; geen binding.",
    'cookingEffects.summary': "Wordt niet stevig; een deel spoelt bij het koken uit.",
    'finishedBaitEffects.summary': "Aas met een snelle hartige afgifte die in de loop van uren afneemt.",
    'limitations[0]': "Te veel maakt het aas zachter.",
    'limitations[1]': "Trekt vocht aan: goed afgesloten bewaren.",
    'limitations[2]': "Bittere tonen bij een hoge toevoeging.",
    'comparisons[0].summary': "{{ingredient:soya_isolate}} bindt en wordt stevig; het hydrolysaat geeft alleen af.",
}

PLAIN['soy_protein_hydrolysate'] = {
    'whatIsIt': "Soja-eiwit, afgebroken door enzymen. Ongeveer 80 procent eiwit, al afgebroken.",
    'whyUseIt': "• Snelle hartige soja-afgifte\n• Smaakimpuls zonder dierlijk eiwit",
    'inTheDough': "Lost op en maakt het deeg een beetje zachter.",
    'duringCooking': "Wordt niet stevig; een deel spoelt uit.",
    'finishedBait': "Een snelle hartige afgifte die afneemt.",
    'watchOut': "• Te veel maakt het aas zachter\n• Afgesloten bewaren\n• Bitter in grote hoeveelheden",
    'comparedWith[0].text': "Soja-isolaat bindt; dit geeft alleen af.",
}

TECHNICAL['soya_flour'] = {
    'identity.shortDefinition': "Geroosterd sojameel met nog wat vet erin; een zoet-boonachtig plantaardig eiwit. Zoals geleverd ongeveer 46 procent eiwit en 6 procent vet.",
    'primaryFunctions[0]': "Levert plantaardig eiwit (46 procent) met de beste aminozuurbalans van de gangbare peulvruchten.",
    'primaryFunctions[1]': "Voegt een zoete, boonachtige achtergrondtoon en body toe.",
    'primaryFunctions[2]': "Bindt matig en neemt goed water op.",
    'mechanisms[0].summary': "Soja-eiwit is rijk aan lysine maar beperkt in methionine; het grootste deel van de olie is verwijderd.",
    'mechanisms[1].summary': "Rauwe soja bevat trypsineremmers en een groene, boonachtige smaak; hittebehandeling door roosteren maakt de meeste remmers onwerkzaam en maakt de smaak zoeter.",
    'practicalUses.summary': "Gebruikt op 5 tot 25 procent van de droge mix in vismeel-, vogelvoer- en notenbases als goedkoper eiwit.",
    'doughEffects.summary': "Neemt flink wat vloeistof op en geeft een glad deeg.",
    'cookingEffects.summary': "Wordt bij het koken stevig met het ei.",
    'finishedBaitEffects.summary': "Matig stevig aas met een zoete, nootachtig-boonachtige afgifte.",
    'limitations[0]': "Arm aan methionine: combineer het met dierlijk eiwit.",
    'limitations[1]': "Ongeroosterd meel smaakt groen en boonachtig tot het gekookt is.",
    'limitations[2]': "Grote aandelen geven dicht, zwaar aas.",
    'comparisons[0].summary': "{{ingredient:defatted_soya_flour}} heeft meer eiwit en bijna geen vet.",
}

PLAIN['soya_flour'] = {
    'whatIsIt': "Geroosterd sojameel; zoet-boonachtig met wat vet. Ongeveer 46 procent eiwit en 6 procent vet.",
    'whyUseIt': "• Voordelig plantaardig eiwit\n• Een zoete, boonachtige toon\n• Bindt matig",
    'inTheDough': "Neemt flink wat vloeistof op; het deeg is glad.",
    'duringCooking': "Wordt stevig met het ei.",
    'finishedBait': "Matig stevig aas met een zoete, nootachtige afgifte.",
    'watchOut': "• Combineer het met dierlijk eiwit\n• Rauw meel smaakt boonachtig tot het gekookt is\n• Grote aandelen geven dicht aas",
    'comparedWith[0].text': "Ontvet sojameel heeft meer eiwit en geen vet.",
}

TECHNICAL['soya_isolate'] = {
    'identity.shortDefinition': "Soja-eiwitisolaat met ongeveer 90 procent eiwit; flauw en waterbindend. Zoals geleverd ongeveer 90 procent eiwit en 1 procent vet.",
    'primaryFunctions[0]': "Verhoogt het eiwit (90 procent) met weinig zetmeel of vet.",
    'primaryFunctions[1]': "Bindt water en bindt het deeg goed.",
    'primaryFunctions[2]': "Biedt een goedkoper, neutraal smakend alternatief voor melkeiwitten.",
    'mechanisms[0].summary': "Geraffineerd soja-eiwit neemt meerdere keren zijn gewicht aan water op en zwelt, wat het deeg verdikt.",
    'mechanisms[1].summary': "Bij verhitting ontvouwen de sojaglobulinen zich en stollen ze met het ei, wat het aas verstevigt.",
    'practicalUses.summary': "Gebruikt op 3 tot 15 procent van de droge mix om het eiwit in vogelvoer-, noten- en graanbases te verhogen.",
    'doughEffects.summary': "Dorstig: geef iets meer vloeistof, anders wordt het deeg stijf en brokkelig.",
    'cookingEffects.summary': "Stolt met het ei en verstevigt het aas.",
    'finishedBaitEffects.summary': "Stevig aas met een flauwe, licht aardse smaak en weinig eigen afgifte.",
    'limitations[0]': "Flauw: het brengt weinig eigen aantrekking mee.",
    'limitations[1]': "Neemt veel vloeistof op; pas de eieren of vloeistoffen aan.",
    'comparisons[0].summary': "{{ingredient:soy_protein_concentrate}} bevat minder eiwit en meer vezels en bindt minder; het isolaat is zuiverder en geleert beter.",
}

PLAIN['soya_isolate'] = {
    'whatIsIt': "Soja-eiwitisolaat; flauw en waterbindend. Ongeveer 90 procent eiwit.",
    'whyUseIt': "• Veel eiwit, weinig zetmeel of vet\n• Bindt water en het deeg\n• Goedkoper dan melkeiwitten",
    'inTheDough': "Dorstig: voeg iets meer vloeistof toe, anders wordt het deeg stijf.",
    'duringCooking': "Stolt met het ei en verstevigt het aas.",
    'finishedBait': "Stevig aas met een flauwe, aardse smaak.",
    'watchOut': "• Smaakt naar weinig\n• Pas de vloeistof aan",
    'comparedWith[0].text': "Het concentraat is minder zuiver en bindt minder.",
}

TECHNICAL['spanish_pepper_rrr'] = {
    'identity.shortDefinition': "Spanish Pepper RRR (Haiths): gemalen Spaanse rode peper van de dieprode kleurkwaliteit, ongeveer 14 procent eiwit en 12 procent vet.",
    'primaryFunctions[0]': "Voegt een zoete smaak en een dieprode kleur toe.",
    'primaryFunctions[1]': "Geeft het aas in kleine hoeveelheden een duidelijk, sterk karakter.",
    'mechanisms[0].summary': "De aromatische en scherpe stoffen zijn grotendeels in olie oplosbaar; ze verspreiden zich door het vet van het aas en komen langzaam vrij in het water.",
    'practicalUses.summary': "0,2 tot 2 procent van de droge mix.",
    'doughEffects.summary': "Mengt door de poeders; geen effect op de verwerking in deze doseringen.",
    'cookingEffects.summary': "Een deel van het vluchtige aroma gaat verloren met de stoom; de scherpte blijft.",
    'finishedBaitEffects.summary': "Aas met een zoete smaak en een dieprode kleur die blijven.",
    'limitations[0]': "Een merkkwaliteit; partijen verschillen.",
    'limitations[1]': "Sterk: overdoseren kan vissen afschrikken.",
    'comparisons[0].summary': "Gewoon paprikapoeder is bleker; {{ingredient:spanish_pepper_rrr}} is een geselecteerde dieprode kwaliteit.",
}

PLAIN['spanish_pepper_rrr'] = {
    'whatIsIt': "Een dieprode gemalen peper voor aas.",
    'whyUseIt': "• Voegt een zoete smaak en een dieprode kleur toe\n• Sterk in kleine hoeveelheden\n• Gebruik 0,2–2 % van de droge mix",
    'inTheDough': "Het deeg verandert niet.",
    'duringCooking': "Een deel van het aroma gaat bij het koken verloren.",
    'finishedBait': "Aas met een zoete smaak en een dieprode kleur.",
    'watchOut': "• Een merkproduct\n• Te veel kan vissen afschrikken",
    'comparedWith[0].text': "Gewone paprika is bleker.",
}

TECHNICAL['spice_flavour'] = {
    'identity.shortDefinition': "Kruiden-flavour: een flavourconcentraat van gemengde warme kruiden.",
    'primaryFunctions[0]': "Geeft het aas een warme, blijvende kruidige toon.",
    'primaryFunctions[1]': "Geeft het aas een herkenbaar kenmerk, zodat vissen het leren herkennen.",
    'mechanisms[0].summary': "Het aroma zit in een drager, meestal propyleenglycol of ethanol, die zich met de eieren mengt en met het oplosbare deel uit het aas komt.",
    'mechanisms[1].summary': "Kruidige tonen komen van etherische-oliestoffen zoals anethol, eugenol en extracten van het capsaïcinoïde- of piperinetype, die in olie oplosbaar en blijvend zijn.",
    'practicalUses.summary': "2 tot 6 ml per kg droge mix (0,2 tot 0,6 procent), door de eieren geroerd vóór de poeders. Past bij rode vogelvoerbases.",
    'doughEffects.summary': "Mengt met de eieren; geen effect op de binding in deze doseringen.",
    'cookingEffects.summary': "Een deel van het meest vluchtige aroma verdwijnt met de stoom; kort koken houdt er meer van vast.",
    'finishedBaitEffects.summary': "De flavour komt de eerste dagen gelijkmatig vrij en vervaagt naarmate het aas ouder wordt.",
    'limitations[0]': "Sterkte en samenstelling verschillen per fabrikant; begin laag en volg het etiket.",
    'limitations[1]': "Overdoseren geeft een scherpe, chemische geur die vissen kan afschrikken.",
    'limitations[2]': "Een flavour voegt alleen geur en smaak toe: geen voedingswaarde.",
    'comparisons[0].summary': "Een gemalen kruidenmengsel voegt body en kleur toe; {{ingredient:spice_flavour}} alleen het aroma.",
}

PLAIN['spice_flavour'] = {
    'whatIsIt': "Een warme kruiden-flavour, als vloeibaar concentraat.",
    'whyUseIt': "• Geeft het aas een warme, blijvende kruidige toon\n• Vissen kunnen het leren herkennen\n• Gebruik 2–6 ml per kg droge mix",
    'inTheDough': "Roer het door de eieren; het deeg verandert niet.",
    'duringCooking': "Een deel van de geur kookt weg; kort koken houdt meer vast.",
    'finishedBait': "Ruikt het sterkst in de eerste dagen en vervaagt daarna.",
    'watchOut': "• Fabrikanten verschillen: begin laag\n• Te veel ruikt scherp\n• Kruidige tonen zijn blijvend",
    'comparedWith[0].text': "Gemalen kruiden voegen body en kleur toe.",
}

TECHNICAL['spirulina'] = {
    'identity.shortDefinition': "Gedroogde spirulinavlokken (Arthrospira); groen en zeer verteerbaar. Zoals geleverd ongeveer 60 procent eiwit en 7 procent vet.",
    'primaryFunctions[0]': "Kleurt aas diepgroen.",
    'primaryFunctions[1]': "Voegt in een klein aandeel verteerbaar eiwit, pigmenten en vitaminen toe.",
    'primaryFunctions[2]': "Geeft een fijne, marien-groene toon.",
    'mechanisms[0].summary': "De cellen bevatten eiwit, chlorofyl en carotenoïden; blauwgroene spirulina bevat ook het blauwe pigment fycocyanine, dat in het water uitspoelt.",
    'practicalUses.summary': "Gebruikt op 1 tot 5 procent van de droge mix voor kleur en een groene toon.",
    'doughEffects.summary': "Kleurt het deeg sterk; in deze doseringen verandert de textuur nauwelijks. Vlokken worden zacht als ze vloeistof opnemen.",
    'cookingEffects.summary': "Het groen wordt bij het koken iets donkerder.",
    'finishedBaitEffects.summary': "Donkergroen aas met een lichte marien-groene afgifte.",
    'limitations[0]': "Hogere doseringen maken het aas bitter.",
    'limitations[1]': "Sterke kleur: een beetje is al veel.",
    'comparisons[0].summary': "{{ingredient:spirulina_powder}} is dezelfde alg fijngemalen; het kleurt gelijkmatiger.",
}

PLAIN['spirulina'] = {
    'whatIsIt': "Gedroogde spirulina-algenvlokken. Ongeveer 60 procent eiwit.",
    'whyUseIt': "• Diepgroene kleur\n• Eiwit, pigmenten en vitaminen\n• Een fijne groen-mariene toon",
    'inTheDough': "Kleurt het deeg sterk; verder verandert er weinig.",
    'duringCooking': "Het groen wordt iets donkerder.",
    'finishedBait': "Donkergroen aas met een lichte afgifte.",
    'watchOut': "• Te veel maakt het aas bitter\n• Een beetje is al veel",
    'comparedWith[0].text': "Het poeder kleurt gelijkmatiger.",
}
