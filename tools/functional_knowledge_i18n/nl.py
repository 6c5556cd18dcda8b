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
