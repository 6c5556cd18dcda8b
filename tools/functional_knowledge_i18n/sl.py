"""Slovenian: vaba, boili, osnovna mešanica, vezivo, privlačnost, izločanje (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Avtolizirani kvas: cel kvas, ki so ga razgradili lastni encimi; topni pikantni del skupaj s "
            "celičnimi stenami, približno 50 odstotkov beljakovin.",
        "primaryFunctions[0]": "Doda bogato, pikantno privlačnost kvasa, ki deluje vse leto.",
        "primaryFunctions[1]": "Poveča vsebnost beljakovin in vitaminov B.",
        "mechanisms[0].summary":
            "Posušene kvasne celice prinašajo beljakovine, vitamine B in celične stene; pikantni topni del se "
            "postopno izloča, celične stene pa ostanejo v vabi.",
        "practicalUses.summary":
            "1 do 10 odstotkov suhe mešanice; v dobavljeni obliki približno 50 odstotkov beljakovin in 1 odstotek "
            "maščob.",
        "doughEffects.summary":
            "Topni del se raztopi v jajcih, celične stene pa vpijajo tekočino, zato se testo med počivanjem "
            "nekoliko strdi.",
        "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
        "finishedBaitEffects.summary": "Pikantne vabe, bogate z vitamini B, z enakomernim izločanjem.",
        "limitations[0]": "Izrazitega okusa: nad približno 10 odstotki prevlada v vabi.",
        "limitations[1]": "Del njegovega dušika je nukleinska kislina, ne beljakovine.",
        "comparisons[0].summary":
            "Kvasni izvleček nima celičnih sten in je popolnoma topen; {{ingredient:autolysed_yeast}} jih ohrani "
            "in sprošča počasneje.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Kvas, ki so ga razgradili lastni encimi.",
        "whyUseIt": "• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n"
                    "• Uporabite 1–10 % suhe mešanice",
        "inTheDough": "Med počivanjem se nekoliko strdi.",
        "duringCooking": "Med kuhanjem se malo spremeni.",
        "finishedBait": "Pikantne vabe z enakomernim izločanjem.",
        "watchOut": "• Ne pretiravajte\n• Ves njegov dušik ni beljakovina",
        "comparedWith[0].text": "Kvasni izvleček je popolnoma topen.",
    },
}

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Brezvodni betain (trimetilglicin) iz sladkorne pese: zelo dobro topen, sladko-pikanten spodbujevalec hranjenja.",
    "primaryFunctions[0]": "Spodbuja hranjenje kot eden najbolj znanih dodatkov za vabe.",
    "primaryFunctions[1]": "Doda sladko-pikanten okus, ki se hitro izloča, tudi v hladni vodi.",
    "mechanisms[0].summary": "Betain (trimetilglicin) je zelo dobro topen in za mnoge ribe dobro dokumentiran spodbujevalec hranjenja; hitro se izloča iz vabe in deluje tudi v hladni vodi.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, primešan praškom ali raztopljen v jajcih.",
    "doughEffects.summary": "Raztopi se in privlači vlago; testo se lahko nekoliko zmehča.",
    "cookingEffects.summary": "Prenese kuhanje; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro izločanje okusa na mestu hranjenja; učinek je najmočnejši v prvih urah.",
    "limitations[0]": "Higroskopen: hranite ga dobro zaprtega.",
    "limitations[1]": "Hitro se izpere in ne ostane dolgo v vabi.",
    "comparisons[0].summary": "Betain HCl je kisla sol in zniža pH; {{ingredient:betaine}} je nevtralen.",
    "comparisons[1].summary": "Tekoči betain je ista učinkovina v vodi, za dipe in paste.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Morska sol iz izparjene morske vode: predvsem natrijev klorid z malo soli magnezija, kalcija in kalija.",
    "primaryFunctions[0]": "Začini vabo in zaokroži sladke in pikantne okuse.",
    "primaryFunctions[1]": "Doda minerale in nekoliko zniža aktivnost vode.",
    "mechanisms[0].summary": "Raztopljeni natrijev klorid zniža aktivnost vode in okrepi slan okus; pri 0,5 do 2 odstotkih suhe mešanice je njegov učinek na mikrobe majhen v primerjavi z vlažilci in konzervansi.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice; ostanite pod 2 odstotkoma.",
    "doughEffects.summary": "Raztopi se v jajcih; pri teh količinah skoraj ne spremeni dela s testom.",
    "cookingEffects.summary": "Ostane v vabi; del preide v vodo za kuhanje.",
    "finishedBaitEffects.summary": "Začinjen okus, ki se v vodi hitro izloča.",
    "limitations[0]": "Nad približno 2 odstotkoma postane vaba ostra, sol pa vleče vodo iz skorje.",
    "limitations[1]": "V količinah za vabe ni konzervans.",
    "comparisons[0].summary": "Kamena sol je skoraj čisti natrijev klorid; {{ingredient:sea_salt}} prinese nekaj več drugih morskih mineralov.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Kvasni izvleček v prahu: z razprševanjem posušen topni del kvasa, približno 60 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda močno, pikantno privlačnost kvasa, ki deluje vse leto.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin in vitaminov B.",
    "mechanisms[0].summary": "Kvasni izvleček je topna notranjost kvasnih celic: peptidi, proste aminokisline (zlasti glutamat) in nukleotidi, ki se skoraj popolnoma raztopijo in dajo močno, pikantno izločanje.",
    "practicalUses.summary": "1 do 5 odstotkov suhe mešanice; v dobavljeni obliki približno 60 odstotkov beljakovin in 0,5 odstotka maščob.",
    "doughEffects.summary": "Prašek se raztopi v jajcih ter testo obarva rjavo in ga naredi rahlo lepljivo; doda okus, ne strukture.",
    "cookingEffects.summary": "Del preide v vodo za kuhanje.",
    "finishedBaitEffects.summary": "Močno, pikantno izločanje, najhitrejše takoj po metu.",
    "limitations[0]": "Higroskopen: hranite ga dobro zaprtega, sicer se spremeni v trdo kepo.",
    "limitations[1]": "Del njegovega dušika je nukleinska kislina, ne beljakovine.",
    "comparisons[0].summary": "Pivski kvas sprošča počasi; {{ingredient:yeast_extract_powder}} se skoraj popolnoma raztopi.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Moka iz tigrovih oreščkov: drobno mleti gomolji rastline Cyperus esculentus; sladka, oreškasta in bogata z vlakninami. V dobavljeni obliki približno 24 odstotkov maščob in 7 odstotkov vlaknin; naravno sladka.",
    "primaryFunctions[0]": "Doda sladek, oreškast okus, ki ga krapi radi jemljejo.",
    "primaryFunctions[1]": "Vpija tekočine in arome.",
    "primaryFunctions[2]": "Doda teksturo in energijo.",
    "mechanisms[0].summary": "Tigrovi oreščki so gomolji, bogati s sladkorji, škrobom, vlakninami in oljem, zelo podobnim olivnemu; sladkorji se raztapljajo in izločajo, medtem ko delci vpijajo vodo.",
    "practicalUses.summary": "5 do 20 odstotkov suhe mešanice v vabah iz oreščkov, ptičje hrane in partiklov, zaradi sladkega, oreškastega okusa; vlaknine in maščoba ohranjajo vabo odprto in mehko.",
    "doughEffects.summary": "Gladka in vpojna; vpija tekočino in šibko veže.",
    "cookingEffects.summary": "Delci se med kuhanjem zmehčajo; sladek okus pride do izraza.",
    "finishedBaitEffects.summary": "Sladke, rahlo hrustljave vabe s sladkornim izločanjem.",
    "limitations[0]": "Delci tudi po mešanju še vpijajo tekočino: testo ocenite šele, ko odstoji.",
    "limitations[1]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[2]": "Olje sčasoma postane žarko.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} so grobi in hrustljavi; moka se gladko zmeša in hitreje izloča.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Naravni spodbujevalec hranjenja iz sladkorne pese.",
    "whyUseIt": "• Preizkušen spodbujevalec hranjenja\n• Dobro deluje v hladni vodi\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se in lahko nekoliko zmehča testo.",
    "duringCooking": "Prenese kuhanje; del se izpere.",
    "finishedBait": "Okus se hitro izloča, najmočneje v prvih urah.",
    "watchOut": "• Hranite ga zaprtega: vpija vlago\n• Hitro se izpere",
    "comparedWith[0].text": "Betain HCl je kisla oblika.",
    "comparedWith[1].text": "Tekoči betain je isto v vodi.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Sol iz izparjene morske vode, z nekaj naravnimi minerali.",
    "whyUseIt": "• Začini vabo\n• Zaokroži sladke in pikantne okuse\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se v jajcih; s testom se dela enako.",
    "duringCooking": "Večinoma ostane v vabi.",
    "finishedBait": "Začinjen okus, ki se hitro izloča.",
    "watchOut": "• Ostanite pod 2 %\n• Pri teh količinah vab ne konzervira",
    "comparedWith[0].text": "Kamena sol je skoraj čista sol; morska ima nekaj več mineralov.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "Topni, pikantni del kvasa v prahu.",
    "whyUseIt": "• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n• Uporabite 1–5 % suhe mešanice",
    "inTheDough": "Testo obarva rjavo in naredi malo lepljivo; ne veže.",
    "duringCooking": "Del se med kuhanjem izpere.",
    "finishedBait": "Močno, pikantno izločanje.",
    "watchOut": "• Hranite ga zaprtega: se strdi v kepe\n• Ves njegov dušik ni beljakovina",
    "comparedWith[0].text": "Pivski kvas sprošča počasi.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Drobno mleti tigrovi oreščki; sladki in bogati z vlakninami.",
    "whyUseIt": "• Sladek oreškast okus, ki ga krapi obožujejo\n• Vpija tekočine in arome\n• Tekstura in energija",
    "inTheDough": "Gladka in žejna; šibko veže.",
    "duringCooking": "Med kuhanjem se zmehča; sladkost pride do izraza.",
    "finishedBait": "Sladke vabe s sladkornim izločanjem.",
    "watchOut": "• Pustite testo počivati, preden dodate tekočino\n• Potrebuje jajca ali veziva\n• Uporabite svežo",
    "comparedWith[0].text": "Mleti tigrovi oreščki so bolj grobi.",
}

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Koncentrat sirotkinih beljakovin s približno 80 odstotki beljakovin; topen, sladek in zelo prebavljiv. V dobavljeni obliki približno 80 odstotkov beljakovin in 6 odstotkov maščob.',
    'primaryFunctions[0]': 'Doda topne, zelo prebavljive mlečne beljakovine s sladko mlečno noto.',
    'primaryFunctions[1]': 'Pri segrevanju se strdi ter pomaga vezati in utrditi vabo.',
    'primaryFunctions[2]': 'Izloča blag mlečni signal.',
    'mechanisms[0].summary': 'Sirotkine beljakovine, predvsem beta-laktoglobulin, se raztopijo v testu in se nad približno 70 stopinjami Celzija razvijejo ter povežejo v s toploto strjen gel, ki pomaga utrditi vabo.',
    'mechanisms[1].summary': 'Topne beljakovine in preostala laktoza se raztopijo in difundirajo iz vabe.',
    'practicalUses.summary': '3 do 20 odstotkov suhe mešanice kot topna, kremasta mlečna beljakovina, ki nekoliko veže in se dobro izloča; uravnoteži trdoto kazeina ali velikega deleža moke.',
    'doughEffects.summary': 'Sirotkina beljakovina se raztopi v jajcih in testo sprva naredi lepljivo; strdi se, ko moke vpijejo tekočino, zato pustite testo počivati, preden dodate več suhe mešanice.',
    'cookingEffects.summary': 'Med kuhanjem se strdi z jajcem; vaba se utrdi, a ostane manj gumijasta kot s kazeinom.',
    'finishedBaitEffects.summary': 'Prebavljive vabe z blagim, enakomernim mlečnim izločanjem.',
    'limitations[0]': 'Privlačnost je blaga; je bolj kakovostna beljakovina kot močan atraktant.',
    'limitations[1]': 'Vleče vlago: hranite jo dobro zaprto.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} ostane netopen in daje trdoto; sirotkina beljakovina se raztopi, izloča in se strdi mehkeje.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Dekstroza (glukoza monohidrat): enostaven sladkor, približno tri četrtine tako sladek kot saharoza, ki se hitro raztopi.',
    'primaryFunctions[0]': 'Osladi vabo in doda hitro topno izločanje.',
    'primaryFunctions[1]': 'Zmehča teksturo in pomaga porjaveti skorji.',
    'mechanisms[0].summary': 'Sladkor se raztopi v tekočini testa, veže vodo in naredi mrežo beljakovin in škroba prožnejšo, kar vabo zmehča, v vodi pa se zlahka izloča.',
    'mechanisms[1].summary': 'Kot reducirajoči sladkor med kuhanjem reagira z beljakovinami (Maillardova reakcija) in potemni skorjo.',
    'practicalUses.summary': '1 do 8 odstotkov suhe mešanice kot čisto, hitro topno sladilo, ki hrani tudi kvasno noto vabe.',
    'doughEffects.summary': 'Dekstroza se raztopi v jajcih in naredi testo rahlo lepljivo; v majhnem deležu drugače malo spremeni.',
    'cookingEffects.summary': 'Deloma preide v vodo; rahlo porjavi skorjo.',
    'finishedBaitEffects.summary': 'Sladko, topno izločanje; vabe so nekoliko mehkejše.',
    'limitations[0]': 'Vleče vlago: vabe z veliko dekstroze se lahko pri shranjevanju lepijo.',
    'limitations[1]': 'Hrani kvasovke in plesni v vlažnih, nekonzerviranih vabah.',
    'comparisons[0].summary': 'Saharoza je slajša in pri porjavenju ne sodeluje, dokler se ne razgradi; {{ingredient:dextrose}} porjavi laže.',
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Jetra v prahu: posušena, mleta goveja in svinjska jetra s približno 65 odstotki beljakovin in 12 odstotki maščob.',
    'primaryFunctions[0]': 'Doda bogato, pikantno, krvavo rdečo privlačnost.',
    'primaryFunctions[1]': 'Poveča vsebnost beljakovin.',
    'mechanisms[0].summary': 'Jetra so bogata s prostimi aminokislinami, nukleotidi in železom, ki dajejo njihovo pikantno, krvavo rdeče izločanje.',
    'practicalUses.summary': '2 do 10 odstotkov suhe mešanice v vabah z ribjo moko in mesnih vabah, za pikanten, z železom bogat okus, ki se enakomerno izloča.',
    'doughEffects.summary': 'Potemni testo; maščoba ga naredi rahlo mastnega.',
    'cookingEffects.summary': 'Nekoliko se utrdi, ko se topne beljakovine strdijo.',
    'finishedBaitEffects.summary': 'Temne, pikantne vabe z mesnim vonjem.',
    'limitations[0]': 'Maščoba oksidira: hranite na hladnem in zaprto.',
    'limitations[1]': 'Močna: preveč prevlada v vabi.',
    'comparisons[0].summary': 'Hidrolizirana oblika se raztopi in izloča veliko hitreje; {{ingredient:liver_powder}} sprošča počasi.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Delno razmaščena moka iz praženih arašidov; približno 45 odstotkov beljakovin in 15 odstotkov maščob.',
    'primaryFunctions[0]': 'Doda beljakovine in sladko-pikanten okus praženih oreščkov.',
    'primaryFunctions[1]': 'Prinese zmerno količino arašidovega olja.',
    'mechanisms[0].summary': 'Delno razmaščevanje zgosti beljakovine; praženje doda aromo praženih oreščkov iz reakcij porjavenja.',
    'practicalUses.summary': '5 do 20 odstotkov suhe mešanice v osnovah iz oreščkov.',
    'doughEffects.summary': 'Vpija tekočino in da gladko testo; zmerno veže.',
    'cookingEffects.summary': 'Utrdi se z jajcem; aroma praženja ostane.',
    'finishedBaitEffects.summary': 'Zmerno čvrste vabe z izločanjem okusa praženih oreščkov.',
    'limitations[0]': 'Arašidi lahko nosijo plesni z aflatoksini: kupujte živilsko kakovost.',
    'limitations[1]': 'Olje postane žarko: hranite na hladnem.',
    'comparisons[0].summary': '{{ingredient:peanut_hydrolysate}} okus oreščkov izloči takoj; moka gradi vabo in se izloča počasi.',
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Koncentrat sirotkinih beljakovin; topen, sladek in zelo prebavljiv. Približno 80 odstotkov beljakovin.',
    'whyUseIt': '• Topna, lahko prebavljiva mlečna beljakovina\n• Pomaga vezati in utrditi vabo\n• Blago mlečno izločanje',
    'inTheDough': 'Sprva lepljivo, po počivanju čvrstejše.',
    'duringCooking': 'Strdi se z jajcem; čvrsto, a ne gumijasto.',
    'finishedBait': 'Prebavljive vabe z blagim mlečnim izločanjem.',
    'watchOut': '• Blag okus: dodajte druge atraktante\n• Hranite jo zaprto',
    'comparedWith[0].text': 'Kisli kazein naredi vabe trše; sirotka se raztopi in izloča.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Glukozni sladkor v prahu.',
    'whyUseIt': '• Osladi in se hitro izloča\n• Zmehča vabo\n• Uporabite 1–8 % suhe mešanice',
    'inTheDough': 'Raztopi se v jajcih; testo postane rahlo lepljivo.',
    'duringCooking': 'Del se izpere; skorja malo porjavi.',
    'finishedBait': 'Sladke, mehkejše vabe.',
    'watchOut': '• Shranjene vabe se lahko lepijo\n• Hrani plesen v vlažnih vabah',
    'comparedWith[0].text': 'Sladkor (saharoza) je slajši in manj porjavi.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Posušena, mleta jetra.',
    'whyUseIt': '• Bogata, pikantna privlačnost\n• Doda beljakovine\n• Uporabite 2–10 % suhe mešanice',
    'inTheDough': 'Testo potemni in postane malo mastno.',
    'duringCooking': 'Med kuhanjem se malo utrdi.',
    'finishedBait': 'Temne vabe z mesnim vonjem.',
    'watchOut': '• Hranite na hladnem in zaprto\n• Močna: ne pretiravajte',
    'comparedWith[0].text': 'Hidrolizirana jetra se izločajo veliko hitreje.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Delno razmaščena moka iz praženih arašidov, približno 45 odstotkov beljakovin.',
    'whyUseIt': '• Beljakovine in okus praženih oreščkov\n• Nekaj arašidovega olja',
    'inTheDough': 'Vpija tekočino; testo je gladko.',
    'duringCooking': 'Utrdi se z jajcem; vonj praženja ostane.',
    'finishedBait': 'Precej čvrste vabe z izločanjem okusa praženih oreščkov.',
    'watchOut': '• Kupujte živilsko kakovost: nevarnost plesni\n• Hranite na hladnem',
    'comparedWith[0].text': 'Arašidov hidrolizat se izloči takoj; moka gradi vabo.',
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Groba zdrob iz trde pšenice: predvsem škrob s približno 12 odstotki beljakovin, med njimi beljakovine, ki tvorijo gluten.',
    'primaryFunctions[0]': 'Osnovni mešanici da telo in grobo, odprto strukturo.',
    'primaryFunctions[1]': 'Doda škrob, ki se med kuhanjem strdi in pomaga držati vabo skupaj.',
    'mechanisms[0].summary': 'Škrob nabreka in želatinizira, ko se vaba kuha, kar utrdi skorjo in notranjost.',
    'mechanisms[1].summary': 'Pšenične beljakovine pri gnetenju testa tvorijo nekaj glutena, ki doda raztegljivost in povezanost.',
    'practicalUses.summary': 'Običajno 10 do 30 odstotkov osnovnih mešanic s ptičjo hrano in krušnega tipa; grobo zrno prepreči, da bi testo postalo pregosto.',
    'doughEffects.summary': 'Grobi delci vpijajo tekočino počasi, zato se sveže testo lahko zdi mokro, po počivanju pa postane trše.',
    'cookingEffects.summary': 'Želatinizacija škroba med kuhanjem utrdi vabo; prekratko kuhanje pusti sredino mehko.',
    'finishedBaitEffects.summary': 'Kuhane vabe so čvrste, z odprto sredico, ki vodo spušča noter in atraktante enakomerno ven.',
    'limitations.summary': 'Vsebuje gluten, kakovost beljakovin pa je skromna: strukturno polnilo, ne atraktant.',
    'comparisons[0].summary': 'Predkuhan zdrob ima škrob že želatiniziran, zato v testu veže prej in se med kuhanjem manj strdi.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Kvasni izvleček (Brocacel): kvasni izvleček, narejen za vabe, približno 58 odstotkov beljakovin.',
    'primaryFunctions[0]': 'Doda močno, pikantno privlačnost kvasa, ki deluje vse leto.',
    'primaryFunctions[1]': 'Poveča vsebnost beljakovin in vitaminov B.',
    'mechanisms[0].summary': 'Kvasni izvleček je topna notranjost kvasnih celic: peptidi, proste aminokisline (zlasti glutamat) in nukleotidi, ki se skoraj popolnoma raztopijo in dajo močno, pikantno izločanje.',
    'practicalUses.summary': '1 do 5 odstotkov suhe mešanice; v dobavljeni obliki približno 58 odstotkov beljakovin in 1 odstotek maščob.',
    'doughEffects.summary': 'Lahek, sipek kvasni prašek, ki se razporedi brez grudic; testo nekoliko potemni in vpije malo tekočine.',
    'cookingEffects.summary': 'Del preide v vodo za kuhanje.',
    'finishedBaitEffects.summary': 'Močno, pikantno izločanje, najhitrejše takoj po metu.',
    'limitations[0]': 'Higroskopen: hranite ga dobro zaprtega, sicer se spremeni v trdo kepo.',
    'limitations[1]': 'Del njegovega dušika je nukleinska kislina, ne beljakovine.',
    'comparisons[0].summary': 'Navadni izvleček je ista vrsta izdelka; {{ingredient:yeast_extract_brocacel}} je blagovna znamka.',
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Z razprševanjem posušeno polnomastno mleko v prahu; kremasto, sladko in bogato z mlečno maščobo. V dobavljeni obliki približno 26 odstotkov beljakovin in 26 odstotkov maščob.',
    'primaryFunctions[0]': 'Doda kremast, z laktozo sladek okus, ki se dobro izloča.',
    'primaryFunctions[1]': 'Prinese mlečno maščobo, ki zmehča vabo in nosi arome smetane.',
    'primaryFunctions[2]': 'Med kuhanjem nekoliko porjavi in karamelizira ter doda noto kuhanega mleka.',
    'mechanisms[0].summary': 'Predvsem laktoza s 26 odstotki mlečnih beljakovin in 26 odstotki mlečne maščobe; laktoza in sirotkine beljakovine se raztopijo in izločajo.',
    'mechanisms[1].summary': 'Laktoza pri segrevanju reagira z mlečnimi beljakovinami in da rjavo barvo ter karamelne note.',
    'practicalUses.summary': '5 do 20 odstotkov suhe mešanice v sladkih, kremastih in sadnih vabah, kjer laktoza in mlečna maščoba dajeta kremast okus; raztopi se in izloča, namesto da bi gradilo strukturo.',
    'doughEffects.summary': 'Polnomastno mleko v prahu se raztopi v jajcih ter pusti testo rahlo lepljivo in sladko; mlečna maščoba ga ohranja gladkega.',
    'cookingEffects.summary': 'Nekoliko porjavi in zmehča strjevanje; dolgo kuhanje potemni vabo.',
    'finishedBaitEffects.summary': 'Mehkejše vabe s sladkim, kremastim izločanjem. Maščoba da gladko, bogato teksturo.',
    'limitations[0]': 'Laktoza vleče vlago, maščoba pa sčasoma postara: hranite ga dobro zaprtega in uporabite svežega.',
    'limitations[1]': 'Visoki deleži zmehčajo vabo in skrajšajo njeno obstojnost v vodi.',
    'comparisons[0].summary': '{{ingredient:skimmed_milk_powder}} skoraj nima maščob in ima več beljakovin; polnomastno mleko v prahu je bolj kremasto in mehkejše v vabi.',
}

PLAIN["semolina"] = {
    'whatIsIt': 'Grob zdrob iz trde pšenice, predvsem škrob.',
    'whyUseIt': '• Mešanici da telo\n• Pomaga vabi, da se med kuhanjem strdi',
    'inTheDough': 'Tekočino vpija počasi, zato se testo med počivanjem utrdi.',
    'duringCooking': 'Škrob se med kuhanjem strdi in utrdi vabo. Kuhajte dovolj dolgo, sicer ostane sredina mehka.',
    'finishedBait': 'Čvrste vabe z odprto notranjostjo, ki okus sprošča enakomerno.',
    'watchOut': '• Vsebuje gluten\n• Polnilo, ne atraktant',
    'comparedWith[0].text': 'Predkuhan zdrob veže v testu prej in se med kuhanjem manj utrdi.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Kvasni izvleček blagovne znamke za vabe.',
    'whyUseIt': '• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n• Uporabite 1–5 % suhe mešanice',
    'inTheDough': 'Zmeša se brez grudic in testo nekoliko potemni.',
    'duringCooking': 'Del se med kuhanjem izpere.',
    'finishedBait': 'Močno, pikantno izločanje.',
    'watchOut': '• Hranite ga zaprtega: se strdi v kepe\n• Ves njegov dušik ni beljakovina',
    'comparedWith[0].text': 'Navadni kvasni izvleček je iste vrste.',
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Z razprševanjem posušeno polnomastno mleko; kremasto in sladko. Približno 26 odstotkov beljakovin in 26 odstotkov maščob.',
    'whyUseIt': '• Kremast, sladek okus, ki se dobro izloča\n• Mlečna maščoba za bogato teksturo\n• Nota kuhanega mleka',
    'inTheDough': 'Testo naredi rahlo lepljivo, gladko in sladko.',
    'duringCooking': 'Nekoliko porjavi in zmehča strjevanje.',
    'finishedBait': 'Mehkejše vabe s sladkim, kremastim izločanjem.',
    'watchOut': '• Hranite zaprto in svežo\n• Preveč da mehke vabe',
    'comparedWith[0].text': 'Posneto mleko v prahu je bolj pusto; polnomastno je bolj kremasto.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO: belgijska blagovna znamka rumene jajčne hrane z medom; sladka in zelo fina. V dobavljeni obliki približno 17 odstotkov beljakovin in 12 odstotkov maščob.',
    'primaryFunctions[0]': 'Doda sladkost, barvo ter mehko, prebavljivo osnovo.',
    'primaryFunctions[1]': 'Zlahka razpade in pomaga vabi sproščati snovi.',
    'primaryFunctions[2]': 'Dobro nosi arome in olja.',
    'practicalUses.summary': '5 do 25 odstotkov suhe mešanice v vabah s ptičjo hrano in mešanih vabah kot mehak, oljnat prepečenec z noto ribjega olja, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.',
    'doughEffects.summary': 'Fini prepečenec mehke hrane z ribjim oljem hitro vpije jajca in da mehko, gladko testo, ki se zlahka vali, a šibko veže, zato potrebuje ob sebi zdrob ali vezivo.',
    'finishedBaitEffects.summary': 'Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.',
    'comparisons[0].summary': '{{ingredient:eggfood_birdfood_fine}} je navadna jajčna hrana iste vrste; CLO je fin, z medom sladek recept enega proizvajalca.',
    'mechanisms[0].summary': 'Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.',
    'mechanisms[1].summary': 'Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.',
    'cookingEffects.summary': 'Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.',
    'limitations[0]': 'Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.',
    'limitations[1]': 'Veliki deleži dajo mehke vabe, ki hitro razpadejo.',
    'limitations[2]': 'Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Barvna hrana za kanarčke rdečega faktorja; bogata s papriko, pikantna in temno rdeča. V dobavljeni obliki približno 15 odstotkov beljakovin in 9 odstotkov maščob.',
    'primaryFunctions[0]': 'Obarva vabe rdeče in doda pikantno-sladko noto.',
    'primaryFunctions[1]': 'Zlahka razpade in pomaga vabi sproščati snovi.',
    'primaryFunctions[2]': 'Dobro nosi arome in olja.',
    'practicalUses.summary': '5 do 25 odstotkov suhe mešanice v vabah s ptičjo hrano in ribjo moko, za barvo in pikantno, sladko noto, ob zdrobu ali moki, ki nosita strukturo.',
    'doughEffects.summary': 'Mehka hrana rdečega faktorja hitro vpije jajca in obarva testo temno oranžno rdeče; gladko se vali, a se ko se posuši drobi, zato strukturo nosita zdrob in jajca.',
    'finishedBaitEffects.summary': 'Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim, pikantnim izločanjem okusa po kruhu.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} je prepečenčna hrana z manj paprike.',
    'mechanisms[1].summary': 'Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.',
    'cookingEffects.summary': 'Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.',
    'limitations[0]': 'Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.',
    'limitations[1]': 'Veliki deleži dajo mehke vabe, ki hitro razpadejo.',
    'limitations[2]': 'Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.',
    'mechanisms[0].summary': 'Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo. Paprika ali kapsikum dajeta rdečo barvo in pekočnost.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Belgijska blagovna znamka rumene jajčne hrane z medom. Približno 17 odstotkov beljakovin.',
    'whyUseIt': '• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja',
    'inTheDough': 'Hitro vpije jajca in se gladko vali, a šibko veže.',
    'finishedBait': 'Mehkejše vabe, ki zlahka razpadejo.',
    'comparedWith[0].text': 'Fina jajčna hrana je navadna vrsta.',
    'duringCooking': 'Doda malo čvrstosti; delo opravijo jajca.',
    'watchOut': '• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto',
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Barvna hrana za kanarčke rdečega faktorja. Približno 15 odstotkov beljakovin.',
    'whyUseIt': '• Rdeča barva in pikantna sladkost\n• Pomaga vabi razpasti\n• Nosi arome in olja',
    'inTheDough': 'Vpije jajca in obarva testo oranžno rdeče; šibko veže.',
    'finishedBait': 'Mehkejše vabe, ki zlahka razpadejo, z rdečim, pikantnim izločanjem.',
    'comparedWith[0].text': 'Rdeča ptičja hrana ima manj paprike.',
    'duringCooking': 'Doda malo čvrstosti; delo opravijo jajca.',
    'watchOut': '• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto',
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Norveška ribja moka, sušena pri nizki temperaturi, razvrščena po prebavljivosti beljakovin 94 odstotkov; vrhunska kakovost ribjih mok za vabe. V dobavljeni obliki približno 70 odstotkov beljakovin in 11 odstotkov maščob.',
    'primaryFunctions[0]': 'Osnovni mešanici da zgoščene živalske beljakovine (70 odstotkov) visoke hranilne vrednosti.',
    'primaryFunctions[1]': 'Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.',
    'primaryFunctions[2]': 'Prinese ribje olje (11 odstotkov), ki doda energijo in oljno sled, ki se počasi širi.',
    'mechanisms[0].summary': 'Približno 70 odstotkov beljakovin in 11 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.',
    'mechanisms[1].summary': 'Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.',
    'mechanisms[2].summary': 'Sušenje pri nizki temperaturi omeji toplotne poškodbe in oksidacijo beljakovin, zato je večji del prebavljiv kot pri standardnih kakovostih, sušenih s paro.',
    'practicalUses.summary': '5 do 40 odstotkov suhe mešanice kot morsko jedro vrhunske hranilne vabe; sušena pri nizki temperaturi ohrani več prostih aminokislin kot standardna moka, zato ustreza dolgim kampanjam, v katerih morajo ribe ves čas najti hranilno vrednost.',
    'doughEffects.summary': 'Fina moka, sušena pri nizki temperaturi, enakomerno vpija jajca in da čvrsto, rahlo oljnato testo, ki se čisto vali; od četrtine mešanice naprej potrebuje ob sebi zdrob in jajca, da drži.',
    'cookingEffects.summary': 'Sama se komaj strdi: jajca se strdijo okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topne frakcije pa preide v vodo.',
    'finishedBaitEffects.summary': 'Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča, dlje ko je vaba v vodi. Olje v topli vodi naredi film, v hladni pa upočasni sproščanje.',
    'limitations[0]': 'Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.',
    'limitations[1]': 'Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.',
    'limitations[2]': 'Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.',
    'limitations[3]': 'Oljnate moke v hladni vodi sproščajo počasneje; pozimi jih uporabite manj.',
    'comparisons[0].summary': 'Standardna {{ingredient:fishmeal}} se suši s paro pri višji temperaturi ter je manj prebavljiva in bolj spremenljiva; LT94 je dražja, a da čistejšo, bolj prebavljivo morsko osnovo.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Moka iz celega krila, morska beljakovina s prostimi aminokislinami in naravno rožnato barvo. V dobavljeni obliki približno 58 odstotkov beljakovin in 12 odstotkov maščob.',
    'primaryFunctions[0]': 'Doda močno, naravno privlačnost rakov, bogato s prostimi aminokislinami.',
    'primaryFunctions[1]': 'Prinese morske beljakovine (58 odstotkov) in olje, bogato z omega-3 maščobnimi kislinami.',
    'primaryFunctions[2]': 'Z naravnim astaksantinom obarva vabe od rožnate do oranžne.',
    'mechanisms[0].summary': 'Kril vsebuje nenavadno veliko prostih aminokislin, kot so glicin, alanin in prolin, skupaj z betainom in nukleotidi, ki se izločajo iz vabe in spodbujajo hranjenje.',
    'mechanisms[1].summary': 'Približno 58 odstotkov beljakovin in 12 odstotkov olja, v veliki meri kot fosfolipidi, poleg tega hitin iz oklepa in rdeči karotenoid astaksantin.',
    'mechanisms[2].summary': 'Njegovo večkrat nenasičeno olje zlahka oksidira, ko je embalaža odprta; astaksantin to upočasni le deloma.',
    'practicalUses.summary': '2 do 20 odstotkov suhe mešanice; že nekaj odstotkov da signal krila, večji deleži pa dodajo barvo astaksantina in hranilno vrednost po ceni moke iz krila.',
    'doughEffects.summary': 'Groba rožnata moka vpija tekočino počasi: testo se sprva zdi suho in se med počivanjem utrdi, drobni delci oklepa pa dajo rahlo zrnato, odprto strukturo.',
    'cookingEffects.summary': 'Barva in večina vonja preneseta kuhanje; del topnih aminokislin preide v vodo.',
    'finishedBaitEffects.summary': 'Rožnate do oranžne vabe, ki dajejo močan signal rakov v topli in hladni vodi.',
    'limitations[0]': 'Olje po odprtju hitro postane žarko: kupujte majhne količine in jih hranite zaprte na hladnem.',
    'limitations[1]': 'Oklep, bogat s fluoridom, in hitin omejujeta smiselno količino; je beljakovina, bogata z atraktanti, ne osnova za maso.',
    'limitations[2]': 'Draga v primerjavi z ribjo moko.',
    'comparisons[0].summary': '{{ingredient:fishmeal}} da več beljakovin za maso za isti denar; moka iz krila pri manjšem deležu da veliko več prostih aminokislin in barve.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Vrhunska norveška ribja moka, sušena pri nizki temperaturi. Približno 70 odstotkov beljakovin in 11 odstotkov maščob.',
    'whyUseIt': '• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Ribje olje za energijo in oljno sled',
    'inTheDough': 'Enakomerno vpija jajca in se čisto vali; potrebuje moko in jajca, da drži.',
    'duringCooking': 'Sama se komaj strdi; jajca se strdijo okoli nje. V loncu pričakujte močan vonj po ribi.',
    'finishedBait': 'Čvrste vabe, ki dolgo izločajo ribji okus. V topli vodi pusti oljni film.',
    'watchOut': '• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži\n• V hladni vodi uporabite manj',
    'comparedWith[0].text': 'Navadna ribja moka je cenejša in bolj spremenljiva; LT94 je nežneje sušena in laže prebavljiva.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Moka iz celega krila, s prostimi aminokislinami in naravno rožnato barvo. Približno 58 odstotkov beljakovin in 12 odstotkov maščob.',
    'whyUseIt': '• Močna naravna privlačnost rakov\n• Morske beljakovine in omega-3 olje\n• Naravna rožnata barva',
    'inTheDough': 'Sprva se zdi suho in se med počivanjem utrdi; rahlo zrnato.',
    'duringCooking': 'Barva in vonj preneseta kuhanje; nekaj okusa preide v vodo.',
    'finishedBait': 'Rožnate vabe z močno privlačnostjo rakov, v topli in hladni vodi.',
    'watchOut': '• Po odprtju hitro postane žarka\n• Beljakovina atraktant, ne osnova za maso\n• Dražja od ribje moke',
    'comparedWith[0].text': 'Ribja moka je cenejša beljakovina za maso; kril pri manjšem deležu da več privlačnosti in barve.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': 'Kalijev sorbat (E202): v vodi topna kalijeva sol sorbinske kisline, zaviralec plesni in kvasovk.',
    'primaryFunctions[0]': 'Zavira rast plesni in kvasovk v obstojnih vabah.',
    'primaryFunctions[1]': 'Deluje v sistemu konzerviranja skupaj z vlažilci in rahlo kislim pH.',
    'mechanisms[0].summary': 'Nedisociirana sorbinska kislina (pKa približno 4,8) prehaja skozi membrane plesni in kvasovk ter moti njihovo presnovo; nižji kot je pH, več je je v tej delujoči obliki, nad pH približno 6,5 pa izgubi večino učinka.',
    'practicalUses.summary': '0,1 do 0,3 odstotka suhe mešanice, raztopljen v jajcih ali tekočinah; skupaj z glicerinom ali propylene_glycol in malo {{ingredient:citric_acid}} za znižanje pH; najbolje deluje pod pH približno 6.',
    'doughEffects.summary': 'Zlahka se raztopi in pri teh količinah nima opaznega učinka na testo.',
    'cookingEffects.summary': 'Prenese običajno kuhanje.',
    'finishedBaitEffects.summary': 'Vlažne vabe, shranjene zaprte, zdržijo veliko dlje, preden se pojavi plesen; v nevtralni vabi je učinek šibek.',
    'limitations[0]': 'Potrebuje rahlo kislo vabo: v nevtralni vabi na osnovi jajc se velik del učinka izgubi.',
    'limitations[1]': 'Ne more rešiti mokre vabe, shranjene na toplem in odprte; aktivnost vode in higiena še vedno odločata.',
    'limitations[2]': 'Nad odmerkom z deklaracije doda neprijeten okus brez veliko večje zaščite.',
    'comparisons[0].summary': 'Natrijev benzoat potrebuje bolj kislo vabo (pod pH približno 4,5) in je močnejši proti kvasovkam; {{ingredient:potassium_sorbate}} deluje še do pH približno 6 in je močnejši proti plesnim.',
    'comparisons[1].summary': 'Kalcijev propionat je pekovski zaviralec plesni; sorbat zadrži tudi kvasovke.',
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Toplotno obdelana polnomastna sojina moka; sladka, mastna rastlinska beljakovina. V dobavljeni obliki približno 37 odstotkov beljakovin in 20 odstotkov maščob.',
    'primaryFunctions[0]': 'Prinese rastlinske beljakovine (37 odstotkov) z najboljšim razmerjem aminokislin med običajnimi stročnicami.',
    'primaryFunctions[1]': 'Doda sojino olje za energijo in bogat, sladko-oreškast okus.',
    'primaryFunctions[2]': 'Zmerno veže in dobro vpija vodo.',
    'mechanisms[0].summary': 'Sojine beljakovine so bogate z lizinom, a revne z metioninom; olje ostane v moki.',
    'mechanisms[1].summary': 'Surova soja vsebuje zaviralce tripsina in zelen, fižolast okus; toplotna obdelava pri proizvodnji onesposobi večino zaviralcev in osladi okus.',
    'practicalUses.summary': '5 do 25 odstotkov suhe mešanice, največkrat ob enakem deležu zdroba v klasični osnovi pol-pol: soja prinese beljakovine in maščobo, zdrob strukturo.',
    'doughEffects.summary': 'Maščoba ohranja testo gladko in voljno; zlahka vpije jajca in se dobro vali, čeprav ga veliko naredi pasto krhko in mehko.',
    'cookingEffects.summary': 'Med kuhanjem se utrdi z jajci.',
    'finishedBaitEffects.summary': 'Zmerno čvrste vabe s sladkim, oreškasto-fižolastim izločanjem in malo olja.',
    'limitations[0]': 'Revna z metioninom: kombinirajte jo z živalskimi beljakovinami.',
    'limitations[1]': 'Olje se sčasoma postara: hranite jo na hladnem.',
    'limitations[2]': 'Veliki deleži dajo goste, težke vabe.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} je dlje pražena za bolj oreškast okus; sicer sta enaki.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Drobno mleta cela koruza; gladek, sladek nosilec. V dobavljeni obliki približno 7 odstotkov beljakovin in 3 odstotke maščob.',
    'primaryFunctions[0]': 'Nosi druge sestavine kot poceni osnova za maso.',
    'primaryFunctions[1]': 'Omogoči, da se testo zlahka in čisto vali.',
    'primaryFunctions[2]': 'Zmerno veže, ko se škrob med kuhanjem strdi.',
    'mechanisms[0].summary': 'Škrobna zrnca med kuhanjem nabreknejo in želatinizirajo ter utrdijo skorjo in notranjost, ko se vaba ohladi.',
    'practicalUses.summary': '3 do 40 odstotkov suhe mešanice kot nosilec; ostanite pod približno polovico mešanice, saj doda malo hranilne vrednosti ali privlačnosti.',
    'doughEffects.summary': 'Fina moka zlahka vpije jajca in zgladi testo; brez glutena da telo, ne pa raztegljivosti, zato se opira na zdrob ali jajca, da drži.',
    'cookingEffects.summary': 'Škrob se med kuhanjem strdi in utrdi vabo; kratko kuhanje pusti sredino mehko.',
    'finishedBaitEffects.summary': 'Čvrste vabe fine teksture, ki enakomerno razpadajo in nosijo dodane atraktante.',
    'limitations[0]': 'Revna z beljakovinami in privlačnostjo: nosilec, ne signal hrane.',
    'limitations[1]': 'Veliki deleži dajo težke, goste vabe, ki počasi razpadajo.',
    'comparisons[0].summary': '{{ingredient:corn_flour}} je čisti koruzni škrob in veže veliko močneje; koruzna moka je celo zrno, blažje veže in je slajša.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Pogost živilski konzervans, ki zavira plesen in kvasovke.',
    'whyUseIt': '• Pomaga obstojnim vabam ostati brez plesni\n• Deluje z glicerinom in malo kisline\n• Uporabite 0,1–0,3 % suhe mešanice',
    'inTheDough': 'Raztopi se v jajcih in ne spremeni testa.',
    'duringCooking': 'Prenese kuhanje.',
    'finishedBait': 'Zaprte vabe zdržijo dlje brez plesni.',
    'watchOut': '• Najbolje deluje, ko je vaba rahlo kisla\n• Ne reši vab, shranjenih mokrih in na toplem\n• Več od odmerka z deklaracije doda le neprijeten okus',
    'comparedWith[0].text': 'Natrijev benzoat potrebuje bolj kislo vabo in je boljši proti kvasovkam; sorbat proti plesni.',
    'comparedWith[1].text': 'Kalcijev propionat zavira predvsem plesen; sorbat tudi kvasovke.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Toplotno obdelana polnomastna sojina moka. Približno 37 odstotkov beljakovin in 20 odstotkov maščob.',
    'whyUseIt': '• Ugodna rastlinska beljakovina\n• Sojino olje in bogat oreškast okus\n• Zmerno veže',
    'inTheDough': 'Ohranja testo gladko in voljno; preveč ga zmehča.',
    'duringCooking': 'Utrdi se z jajci.',
    'finishedBait': 'Zmerno čvrste vabe s sladkim, oreškastim izločanjem.',
    'watchOut': '• Kombinirajte jo z živalskimi beljakovinami\n• Hranite na hladnem: olje se postara\n• Veliki deleži dajo goste vabe',
    'comparedWith[0].text': 'Pražena sojina moka je pražena za bolj oreškast okus.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Drobno mleta cela koruza; gladka in sladka.',
    'whyUseIt': '• Poceni masa, ki nosi vse drugo\n• Zlahka se vali\n• Zmerno veže, ko je kuhana',
    'inTheDough': 'Zgladi testo; potrebuje zdrob ali jajca, da drži.',
    'duringCooking': 'Med kuhanjem se strdi in utrdi vabo; kuhajte dovolj dolgo, sicer ostane sredina mehka.',
    'finishedBait': 'Čvrste vabe fine teksture, ki nosijo vaše arome.',
    'watchOut': '• Nosilec, ne atraktant\n• Preveč da težke vabe',
    'comparedWith[0].text': 'Koruzni škrob je čisti škrob in veže močneje.',
}
