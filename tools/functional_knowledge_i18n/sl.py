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

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfam K: intenzivno sladilo v obliki kalijeve soli, približno 200-krat slajše od sladkorja, zelo dobro topno in obstojno pri segrevanju.",
    "primaryFunctions[0]": "Vabo močno osladi (približno 200-krat bolj kot sladkor), ne da bi dodal maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,05 do 0,3 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Drobne količine natančno stehtajte; že malo preveč se opazi.",
    "comparisons[0].summary": "Sukraloza je približno trikrat močnejša in čistejšega okusa; {{ingredient:acesulfame_k}} prej postane grenak.",
}

PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfam K: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (približno 200-krat bolj kot sladkor)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,05–0,3 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Natančno ga stehtajte",
    "comparedWith[0].text": "Sukraloza je močnejša in čistejšega okusa.",
}

TECHNICAL["acid_casein"] = {
    "identity.shortDefinition": "Mlečna beljakovina, s kislino oborjena iz posnetega mleka, nato oprana in posušena; približno 85 do 90 odstotkov beljakovin, skoraj brez maščob in laktoze.",
    "primaryFunctions[0]": "Poveča vsebnost beljakovin v osnovni mešanici, doda pa zelo malo maščob.",
    "primaryFunctions[1]": "Kuhani vabi doda telo in čvrstost.",
    "primaryFunctions[2]": "V mešanicah mlečnih beljakovin služi kot nevtralna beljakovina za maso, ki počasi razpada.",
    "mechanisms[0].summary": "V kisli obliki se kazein pri pH testa za vabe ne raztopi; veže le tako, da se njegovi nabrekli delci stisnejo v gosto maso, ne kot lepilo.",
    "mechanisms[1].summary": "Delci vpijejo vodo iz jajc in nabreknejo; tesno stisnjeni in ujeti v strjeno jajce dajo gosto, čvrsto vabo. Sam kazein se pri segrevanju ne strdi tako kot beljak.",
    "practicalUses.summary": "Uporablja se pri približno 5 do 30 odstotkih suhe mešanice v osnovah iz mlečnih beljakovin, navadno ob topnem kazeinatu ali sirotki, ki prineseta privlačnost, ki mu manjka. Fine kakovosti se laže mešajo in valjajo kot grobe.",
    "doughEffects.summary": "Tekočino vpija počasi: testo z veliko kislega kazeina se sprva zdi suho in se med počivanjem utrdi, zato tekočino ocenite po nekaj minutah počitka.",
    "cookingEffects.summary": "Med kuhanjem se jajce strdi okoli delcev kazeina in da čvrsto, gumijasto skorjo; dolgo kuhanje naredi vabo opazno trše.",
    "finishedBaitEffects.summary": "Trde, obstojne vabe, ki se upirajo nadležnim ribam in počasi razpadajo; sam v vodo sprosti malo okusa.",
    "limitations[0]": "Visoki deleži dajo zelo trde vabe, ki počasi razpadajo.",
    "limitations[1]": "Sam je brez okusa: ne prinese lastne privlačnosti.",
    "limitations[2]": "Kakovosti se razlikujejo po zrnatosti in vsebnosti beljakovin; odloča tehnični list dobavitelja.",
    "comparisons[0].summary": "Natrijev kazeinat je nevtralizirana, v vodi topna oblika kazeina: je lepljiv, veže in se izloča, {{ingredient:acid_casein}} pa ostane netopen in čvrst.",
    "comparisons[0].note": "Zamenjava enega z drugim spremeni vezavo in trdoto, ne le beljakovin.",
    "comparisons[1].summary": "Osnove iz mlečnih beljakovin se razlikujejo predvsem po tem, koliko beljakovin se raztopi: kazeinati se raztopijo in vežejo, acid_casein in rennet_casein pa ostaneta netopna in dajeta čvrstost.",
}

PLAIN["acid_casein"] = {
    "whatIsIt": "Mlečna beljakovina v prahu, narejena s strjevanjem posnetega mleka s kislino. Skoraj same beljakovine, skoraj brez maščob.",
    "whyUseIt": "• Poveča beljakovine osnovne mešanice\n• Vabe naredi čvrstejše in obstojnejše\n• Nevtralna masa za mešanice mlečnih beljakovin",
    "inTheDough": "Tekočino vpija počasi. Pustite testo nekaj minut počivati, preden dodate več tekočine.",
    "duringCooking": "Jajce okoli njega se med kuhanjem strdi čvrsto in gumijasto. Dlje ko kuhate, trša je vaba.",
    "finishedBait": "Trde, obstojne vabe, ki jih male ribe težko načnejo. Same oddajajo malo okusa.",
    "watchOut": "• Preveč da kamnito trde vabe\n• Dodajte atraktante: sam ima malo okusa",
    "comparedWith[0].text": "Natrijev kazeinat se raztopi in zlepi testo; kisli kazein ostane zrnat in ga utrdi.",
}

TECHNICAL["agar_agar"] = {
    "identity.shortDefinition": "Agar: sredstvo za želiranje iz morskih alg, ki tvori čvrste gele, ki obdržijo obliko v topli vodi.",
    "primaryFunctions[0]": "Že v zelo majhnem odmerku močno veže in zgosti.",
    "primaryFunctions[1]": "Drži skupaj mehke paste in mokra testa.",
    "primaryFunctions[2]": "Ko se vaba po kuhanju ohladi, se čvrsto strdi.",
    "mechanisms[0].summary": "Agar se raztopi šele blizu vrelišča, ob ohlajanju na približno 35 do 40 stopinj Celzija se strdi v čvrst gel in se znova stali šele nad približno 85 stopinjami, zato strjenost prenese toplo vodo.",
    "practicalUses.summary": "Uporablja se pri 0,3 do 2 odstotkih suhe mešanice, razporejen po suhih praških, preden dodate tekočino.",
    "doughEffects.summary": "V hladnem testu agar naredi malo; raztopi se šele blizu vrelišča in se strdi, ko se vaba ohlaja, zato se njegova čvrstost pokaže po kuhanju.",
    "cookingEffects.summary": "Ko se vaba po kuhanju ohladi, se čvrsto strdi.",
    "finishedBaitEffects.summary": "Vabe, ki dobro obdržijo obliko, z nekoliko počasnejšim sproščanjem.",
    "limitations[0]": "Malo je dovolj: prevelik odmerek naredi testo sluzasto in vabo gumijasto.",
    "limitations[1]": "Če pride v stik s tekočino, preden je razporejen po suhi mešanici, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:gelatin}} se ob ohlajanju prav tako strdi v gel, a se stali blizu telesne temperature; agarjev gel ostane čvrst v topli vodi.",
}

PLAIN["agar_agar"] = {
    "whatIsIt": "Sredstvo za želiranje iz rdečih morskih alg.",
    "whyUseIt": "• Močno veže že v drobnih količinah\n• Drži skupaj mehke paste\n• Ko se vaba ohladi, se čvrsto strdi",
    "inTheDough": "V surovem testu naredi malo; strdi se, ko se vaba ohlaja.",
    "duringCooking": "Ko se vaba ohladi, se čvrsto strdi.",
    "finishedBait": "Vabe, ki obdržijo obliko; sproščanje je nekoliko počasnejše.",
    "watchOut": "• Ščepec je dovolj: preveč postane sluzasto\n• Grudice, če najprej pride v stik s tekočino",
    "comparedWith[0].text": "Želatina se v topli vodi stali; agar ostane čvrst.",
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Airball prah: ultralahke ekspandirane polimerne kroglice, zmlete v prah, za močan vzgon.",
    "primaryFunctions[0]": "Vabe za trnek naredi plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Daje vzgon z ekspandiranimi polimernimi kroglicami.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Ekspandirane kroglice so večinoma zrak v tankih polimernih stenah in skoraj ne vpijajo vode.",
    "practicalUses.summary": "2 do 10 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Votli delci ne vpijajo tekočine ter naredijo pasto lahko in suho; gnetite nežno, saj močno gnetenje nekatere zdrobi.",
    "cookingEffects.summary": "Običajno kuhanje nanj ne vpliva.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Vrsta polimera in njegove toplotne meje so odvisne od izdelka.",
    "limitations[1]": "Inerten: brez hranilne vrednosti in brez privlačnosti; uporabljajte ga le za vabe za trnek.",
    "comparisons[0].summary": "Pluta je naravna in počasi vpija vodo; {{ingredient:airball_powder}} da močnejši vzgon in ostane suh.",
}

PLAIN["airball_powder"] = {
    "whatIsIt": "Zelo lahek prah iz ekspandirane plastike.",
    "whyUseIt": "• Vabe za trnek naredi plovne\n• Vzgon iz ekspandiranih polimernih kroglic\n• Uporabite 2–10 % suhe mešanice",
    "inTheDough": "Lahko in suho; gnetite nežno, da se delci ne zdrobijo.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Izdelki se razlikujejo\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Pluta je naravna, a šibkejša.",
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-alanin: ena sama prosta aminokislina kot čist kristaliničen prah; zelo dobro topen, približno 165 g/l; sladkastega okusa.",
    "primaryFunctions[0]": "Deluje kot eden najmočnejših aminokislinskih spodbujevalcev hranjenja za krape.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; v sladkih in ribjih vabah pogosto skupaj z drugimi aminokislinami, kot sta glicin in {{ingredient:l_proline}}.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek ne koristi in lahko naredi okus vabe pust.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Glicin je cenejši in prav tako sladek; {{ingredient:alanine}} navadno velja za močnejši spodbujevalec.",
}

PLAIN["alanine"] = {
    "whatIsIt": "L-alanin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Deluje kot eden najmočnejših aminokislinskih spodbujevalcev hranjenja za krape\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Več ni bolje\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Glicin je cenejši; alanin je navadno močnejši spodbujevalec.",
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Proste aminokisline in betaini, izločeni iz morskih alg.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda morsko-zelen profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} je izvleček celega kelpa z minerali; aminokislinski izvleček je zgoščen na aminokisline in betaine.",
}

PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Proste aminokisline in betaini, izločeni iz morskih alg.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Morsko-zelen profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Tekoči kelp je širši izvleček.",
}

TECHNICAL["almond_flavour"] = {
    "identity.shortDefinition": "Aroma mandljev: koncentrat mandljeve arome v slogu marcipana.",
    "primaryFunctions[0]": "Vabi da topel, obstojen oreškast vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Oreškaste in pražene note izvirajo večinoma iz pirazinov in sorodnih spojin, ki nastanejo pri praženju; pri segrevanju so dokaj obstojne.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema s češnjo in smetano.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Lešnik je pražen; {{ingredient:almond_flavour}} je sladek marcipan (benzaldehid).",
}

PLAIN["almond_flavour"] = {
    "whatIsIt": "Marcipanova aroma mandljev kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da topel, obstojen oreškast vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Nota marcipana je močna",
    "comparedWith[0].text": "Lešnik je pražen.",
}

TECHNICAL["almond_flour"] = {
    "identity.shortDefinition": "Drobno mleti blanširani mandlji; sladki, bogati in mastni. V dobavljeni obliki približno 21 odstotkov beljakovin in 50 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladek mandljev okus in oreškovo olje, ki se počasi izločata.",
    "primaryFunctions[1]": "Prinese energijo ter bogato, mehko teksturo.",
    "primaryFunctions[2]": "Ustreza osnovam iz oreščkov in sladkim osnovam.",
    "mechanisms[0].summary": "Približno 50 odstotkov oreškovega olja, ujetega v mletih jedrcih; toplota in kuhanje sprostita del olja, ki v vodo nosi v maščobah topne arome.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice.",
    "doughEffects.summary": "Testo naredi bogato, mehko in rahlo mastno; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim mandljevim izločanjem.",
    "limitations[0]": "Sčasoma postane žarka: kupujte svežo, hranite na hladnem in zaprto.",
    "limitations[1]": "Visoki deleži dajo mastne, mehke vabe.",
    "limitations[2]": "Draga v primerjavi z mokami iz semen.",
    "comparisons[0].summary": "{{ingredient:almond_meal}} je mleta z lupinicami in bolj groba.",
}

PLAIN["almond_flour"] = {
    "whatIsIt": "Drobno mleti blanširani mandlji. Približno 50 odstotkov maščob.",
    "whyUseIt": "• Sladek mandljev okus in oreškovo olje\n• Energija in bogata tekstura\n• Ustreza vabam iz oreščkov in sladkim vabam",
    "inTheDough": "Testo naredi bogato in nekoliko mastno; veže šibko.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe s sladkim mandljevim izločanjem.",
    "watchOut": "• Postane žarka: hranite jo na hladnem in zaprto\n• Preveč da mastne vabe\n• Draga",
    "comparedWith[0].text": "Grobo mleti mandlji so bolj grobi, z lupinicami.",
}

TECHNICAL["almond_meal"] = {
    "identity.shortDefinition": "Mleti celi mandlji z lupinicami; grobi in mastni. V dobavljeni obliki približno 21 odstotkov beljakovin in 50 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladek mandljev okus in oreškovo olje, ki se počasi izločata.",
    "primaryFunctions[1]": "Prinese energijo ter bogato, mehko teksturo.",
    "primaryFunctions[2]": "Ustreza osnovam iz oreščkov in sladkim osnovam.",
    "mechanisms[0].summary": "Približno 50 odstotkov oreškovega olja, ujetega v mletih jedrcih; toplota in kuhanje sprostita del olja, ki v vodo nosi v maščobah topne arome.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice.",
    "doughEffects.summary": "Testo naredi bogato, mehko in rahlo mastno; veže šibko, grobi delci pa odprejo teksturo.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim mandljevim izločanjem.",
    "limitations[0]": "Sčasoma postanejo žarki: kupujte sveže, hranite na hladnem in zaprto.",
    "limitations[1]": "Visoki deleži dajo mastne, mehke vabe.",
    "limitations[2]": "Dragi v primerjavi z mokami iz semen.",
    "comparisons[0].summary": "{{ingredient:almond_flour}} je iz blanširanih mandljev in bolj fina ter da bolj gladko testo.",
}

PLAIN["almond_meal"] = {
    "whatIsIt": "Mleti celi mandlji z lupinicami. Približno 50 odstotkov maščob.",
    "whyUseIt": "• Sladek mandljev okus in oreškovo olje\n• Energija in bogata tekstura\n• Ustrezajo vabam iz oreščkov in sladkim vabam",
    "inTheDough": "Testo naredijo bogato in nekoliko mastno; vežejo šibko.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe s sladkim mandljevim izločanjem.",
    "watchOut": "• Postanejo žarki: hranite jih na hladnem in zaprte\n• Preveč da mastne vabe\n• Dragi",
    "comparedWith[0].text": "Mandljeva moka je bolj fina in gladka.",
}

TECHNICAL["amino_liquid_compounds"] = {
    "identity.shortDefinition": "Tekoči kompleks prostih aminokislin, vitaminov in sladkorjev; natančen recept se razlikuje od izdelka do izdelka.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda splošen aminokislinski profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice, vmešano v jajca ali kot glug; pri spodnji meji zaokroži okus vabe, pri zgornji postane glavni atraktant.",
    "doughEffects.summary": "Odmerjen v mililitrih izgine v jajcih; sladkorji naredijo testo malenkost bolj lepljivo, vode za valjanje pa ni treba spreminjati.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} je znan blagovni kompleks te vrste.",
}

PLAIN["amino_liquid_compounds"] = {
    "whatIsIt": "Tekoči kompleks prostih aminokislin, vitaminov in sladkorjev.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Splošen aminokislinski profil",
    "inTheDough": "Nekaj ml v jajcih; testo ostane enako.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Minamino je znan blagovni kompleks te vrste.",
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Topni peptidi in proste aminokisline v tekoči obliki; v dobavljeni obliki približno 15 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro izloča peptide in proste aminokisline.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje, glug in pasto.",
    "mechanisms[0].summary": "Raztopljeni peptidi in proste aminokisline difundirajo iz vabe in delujejo kot spodbujevalci okusa.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Vabe s hitrim izločanjem, ki v nekaj urah oslabi.",
    "limitations[0]": "Izvor in sestava nista navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Preveč zmehča testo.",
    "comparisons[0].summary": "{{ingredient:fish_protein_hydrolysate}} je navedenega ribjega izvora; izvor te tekočine ni naveden.",
}

PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Tekoči peptidi in proste aminokisline.",
    "whyUseIt": "• Hitro izločanje peptidov in aminokislin\n• Za namakanje, glug in pasto",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Izvor ni naveden: odmerjajte po deklaraciji\n• Preveč zmehča testo",
    "comparedWith[0].text": "Hidrolizat ribjih beljakovin ima naveden ribji izvor.",
}

TECHNICAL["aminol_powder"] = {
    "identity.shortDefinition": "Aminol v prahu: blagovni ojačevalec okusa v prahu iz prostih aminokislin in vitaminov.",
    "primaryFunctions[0]": "Doda mešanico prostih aminokislin in vitaminov.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne snovi okusa se raztopijo in hitro izločijo iz vabe; glavne učinkovine so proste aminokisline.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recept določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in suhega.",
    "comparisons[0].summary": "Posamezne aminokisline, kot je {{ingredient:glycine}}, so znane količine; {{ingredient:aminol_powder}} je pripravljena mešanica.",
}

PLAIN["aminol_powder"] = {
    "whatIsIt": "Blagovni prašek iz aminokislin in vitaminov.",
    "whyUseIt": "• Doda mešanico prostih aminokislin in vitaminov.\n• Okus hitro izloča\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Večinoma prenese kuhanje.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Proizvajalčev recept: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Posamezna aminokislina je znana količina.",
}

TECHNICAL["anchovy_meal"] = {
    "identity.shortDefinition": "S paro sušena ribja moka iz celih sardonov, vrste, iz katere je večina južnoameriške krmne moke. V dobavljeni obliki približno 65 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (65 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 65 odstotkov beljakovin in 9 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} je večinoma moka iz sardonov, prodajana po izvoru; obe se obnašata podobno, kakovost dobavitelja pa je pomembnejša od imena.",
}

PLAIN["anchovy_meal"] = {
    "whatIsIt": "Ribja moka iz celih sardonov. Približno 65 odstotkov beljakovin in 9 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Perujska ribja moka je navadno prav tako iz sardonov; izbirajte po kakovosti in svežini.",
}

TECHNICAL["anchovy_oil"] = {
    "identity.shortDefinition": "Olje sardonov: surovo olje sardonov; ostro in bogato z omega-3.",
    "primaryFunctions[0]": "Doda oster ribji vonj in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Surovo olje se hitreje pokvari.",
    "comparisons[0].summary": "Rafinirano ribje olje je blažje; surovo {{ingredient:anchovy_oil}} je ostrejše.",
}

PLAIN["anchovy_oil"] = {
    "whatIsIt": "Surovo olje sardonov.",
    "whyUseIt": "• Doda oster ribji vonj\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Surovo: hitreje se pokvari",
    "comparedWith[0].text": "Ribje olje je blažje.",
}

TECHNICAL["aniseed_flavour"] = {
    "identity.shortDefinition": "Aroma janeža: koncentrat arome janeža z močno noto sladkega korena.",
    "primaryFunctions[0]": "Vabi da toplo, obstojno noto začimb.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Note začimb izvirajo iz spojin eteričnih olj, kot sta anetol in evgenol, ter iz kapsaicinoidnih ali piperinskih izvlečkov, ki so topni v olju in obstojni.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Klasika v sladkih in začinjenih vabah.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Mleti zvezdasti janež je cela začimba; {{ingredient:aniseed_flavour}} je zgoščena tekočina.",
}

PLAIN["aniseed_flavour"] = {
    "whatIsIt": "Aroma janeža, podobna sladkemu korenu, kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da toplo, obstojno noto začimb\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Zelo močna: uporabite malo",
    "comparedWith[0].text": "Zvezdasti janež je cela začimba.",
}

TECHNICAL["antarctic_krill_meal"] = {
    "identity.shortDefinition": "Moka iz celega antarktičnega krila (Euphausia superba), vrhunska kakovost krila. V dobavljeni obliki približno 60 odstotkov beljakovin in 14 odstotkov maščob.",
    "primaryFunctions[0]": "Doda močno, naravno privlačnost rakov, bogato s prostimi aminokislinami.",
    "primaryFunctions[1]": "Prinese morske beljakovine (60 odstotkov) in olje, bogato z omega-3 maščobnimi kislinami.",
    "primaryFunctions[2]": "Z naravnim astaksantinom obarva vabe od rožnate do oranžne.",
    "mechanisms[0].summary": "Kril vsebuje nenavadno veliko prostih aminokislin, kot so glicin, alanin in prolin, skupaj z betainom in nukleotidi, ki se izločajo iz vabe in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 60 odstotkov beljakovin in 14 odstotkov olja, v veliki meri kot fosfolipidi, poleg tega hitin iz oklepa in rdeči karotenoid astaksantin.",
    "mechanisms[2].summary": "Njegovo večkrat nenasičeno olje zlahka oksidira, ko je embalaža odprta; astaksantin to upočasni le deloma.",
    "practicalUses.summary": "Uporablja se pri 2 do 20 odstotkih suhe mešanice za okrepitev osnov z ribjo moko in morskimi sadeži; pogosto skupaj z drugimi morskimi mokami, ne kot edina beljakovina.",
    "doughEffects.summary": "Fina, rahlo vlaknata moka, ki vpije zmerno količino tekočine in veže le zmerno; pasto obarva rožnato in močno diši.",
    "cookingEffects.summary": "Barva in večina vonja preneseta kuhanje; del topnih aminokislin preide v vodo.",
    "finishedBaitEffects.summary": "Rožnate do oranžne vabe, ki dajejo močan signal rakov v topli in hladni vodi.",
    "limitations[0]": "Olje po odprtju hitro postane žarko: kupujte majhne količine in jih hranite zaprte na hladnem.",
    "limitations[1]": "Oklep, bogat s fluoridom, in hitin omejujeta smiselno količino; je beljakovina, bogata z atraktanti, ne osnova za maso.",
    "limitations[2]": "Draga v primerjavi z ribjo moko.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} je splošna moka iz celega krila z nekoliko manj beljakovin in olja; antarktična kakovost je natančneje opredeljen vrhunski izdelek.",
}

PLAIN["antarctic_krill_meal"] = {
    "whatIsIt": "Moka iz celega antarktičnega krila, bogata s prostimi aminokislinami in rožnatim astaksantinom. Približno 60 odstotkov beljakovin in 14 odstotkov maščob.",
    "whyUseIt": "• Močna naravna privlačnost rakov\n• Morske beljakovine in omega-3 olje\n• Naravna rožnata barva",
    "inTheDough": "Vpije zmerno količino tekočine in veže le malo. Testo obarva rožnato.",
    "duringCooking": "Barva in vonj preneseta kuhanje; nekaj okusa preide v vodo.",
    "finishedBait": "Rožnate vabe z močno privlačnostjo rakov, v topli in hladni vodi.",
    "watchOut": "• Po odprtju hitro postane žarka\n• Beljakovina atraktant, ne osnova za maso\n• Dražja od ribje moke",
    "comparedWith[0].text": "Moka iz krila je splošna kakovost; ta je bogatejša in natančneje opredeljena.",
}

TECHNICAL["apple_flavour"] = {
    "identity.shortDefinition": "Aroma jabolka: koncentrat arome svežega zelenega jabolka.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Lahka in sveža; ustreza poletnim vabam.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Hruškovi bonboni so slajši in bolj estrski; {{ingredient:apple_flavour}} je bolj svež in zelen.",
}

PLAIN["apple_flavour"] = {
    "whatIsIt": "Aroma svežega zelenega jabolka kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Hruška je slajša.",
}

TECHNICAL["arrowroot"] = {
    "identity.shortDefinition": "Fin škrob marante; sijajna, elastična vezava pri nizki temperaturi.",
    "primaryFunctions[0]": "Veže vabo, ko med kuhanjem želatinizira.",
    "primaryFunctions[1]": "Da gladko, tesno skorjo.",
    "mechanisms[0].summary": "Škrob marante želatinizira pri nižji temperaturi kot žitni škrobi in da sijajen, mehkejši gel.",
    "practicalUses.summary": "Uporablja se pri 2 do 10 odstotkih suhe mešanice kot vezivo.",
    "doughEffects.summary": "Na otip je svilnat; veže že zgodaj med kuhanjem.",
    "cookingEffects.summary": "Med kuhanjem nabrekne in želatinizira, nato se strdi, ko se vaba ohladi.",
    "finishedBaitEffects.summary": "Vabe z gladko skorjo, ki dobro držijo skupaj.",
    "limitations[0]": "Veže šele kuhan: drobljivemu surovemu testu ne pomaga.",
    "limitations[1]": "Preveč da steklasto skorjo, ki počasi sprošča.",
    "comparisons[0].summary": "{{ingredient:corn_flour}} potrebuje več toplote ter se strdi čvrsteje in bolj motno; maranta se strdi prej in mehkeje.",
}

PLAIN["arrowroot"] = {
    "whatIsIt": "Fin škrob marante.",
    "whyUseIt": "• Veže, ko je kuhan\n• Gladka, tesna skorja",
    "inTheDough": "Na otip je svilnat; veže že zgodaj med kuhanjem.",
    "duringCooking": "Med kuhanjem nabrekne in se strdi, ko se ohladi.",
    "finishedBait": "Vabe z gladko skorjo, ki držijo skupaj.",
    "watchOut": "• Veže šele kuhan\n• Preveč da trdo skorjo",
    "comparedWith[0].text": "Koruzni škrob se strdi čvrsteje; maranta prej in mehkeje.",
}

TECHNICAL["ascorbic_acid"] = {
    "identity.shortDefinition": "Askorbinska kislina (vitamin C, E300): v vodi topen vitamin, ki je tudi antioksidant in blaga kislina.",
    "primaryFunctions[0]": "V vodnem delu vabe ščiti arome in barvila pred oksidacijo.",
    "primaryFunctions[1]": "Prinese vitamin C in rahlo zniža pH.",
    "mechanisms[0].summary": "Sama zlahka oksidira, pri tem v vodni fazi veže kisik in radikale ter obnavlja tokoferole na površini maščob.",
    "practicalUses.summary": "0,1 do 0,5 odstotka suhe mešanice, raztopljeno v tekočinah; v vabah z veliko ribjega olja pogosto skupaj z antioksidanti, kot so {{ingredient:mixed_tocopherols}}.",
    "doughEffects.summary": "Zlahka se raztopi; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Med kuhanjem jo toplota in zrak deloma uničita, zato njena vitaminska vrednost pade.",
    "finishedBaitEffects.summary": "Nekoliko boljša obstojnost barve in arome med shranjevanjem.",
    "limitations[0]": "Velik del se izgubi med kuhanjem in shranjevanjem.",
    "limitations[1]": "V kislih tekočinah je ne kombinirajte z natrijevim benzoatom.",
    "comparisons[0].summary": "Tokoferoli ščitijo olje; {{ingredient:ascorbic_acid}} deluje v vodni fazi, in drug drugega podpirata.",
    "comparisons[1].summary": "Fosfatna oblika je obstojna pri segrevanju in boljša, kadar mora vitamin C prestati kuhanje.",
}

PLAIN["ascorbic_acid"] = {
    "whatIsIt": "Vitamin C v prahu: vitamin, antioksidant in blaga kislina.",
    "whyUseIt": "• Pomaga ohranjati arome sveže\n• Doda vitamin C\n• Uporabite 0,1–0,5 % suhe mešanice",
    "inTheDough": "Raztopi se in testa ne spremeni.",
    "duringCooking": "Velik del se med kuhanjem razgradi.",
    "finishedBait": "Barve in arome zdržijo nekoliko dlje.",
    "watchOut": "• Izgubi se pri kuhanju in shranjevanju\n• V tekočinah je ne mešajte z natrijevim benzoatom",
    "comparedWith[0].text": "Tokoferoli ščitijo olje; vitamin C ščiti vodni del.",
    "comparedWith[1].text": "Vitamin C fosfat bolje prenese kuhanje.",
}

TECHNICAL["aspartic_acid"] = {
    "identity.shortDefinition": "L-asparaginska kislina: ena sama prosta aminokislina kot čist kristaliničen prah; slabo topna, približno 5 g/l; kisla.",
    "primaryFunctions[0]": "Doda kislo noto in šibek okusni dražljaj.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Slabo se raztaplja, zato se je iz vabe izloči malo; deluje predvsem kot hranilo.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; predvsem za uravnoteženje profila, ne za privlačnost.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojna med običajnim kuhanjem; malo je lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Večinoma ostane v vabi in se sprosti šele, ko vaba razpada.",
    "limitations[0]": "Šibek spodbujevalec in kisla: ni glavni atraktant.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Glutaminska kislina je njena pikantna dvojčica; obe se v kisli obliki slabo raztapljata.",
}

PLAIN["aspartic_acid"] = {
    "whatIsIt": "L-asparaginska kislina: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda kislo noto in šibek okusni dražljaj\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Ostane v vabi; skoraj nič se je ne izloči.",
    "watchOut": "• Šibek atraktant\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Glutaminska kislina je pikantna; obe se slabo raztapljata.",
}

TECHNICAL["astaxanthin"] = {
    "identity.shortDefinition": "Astaksantin (10-odstotna krmna kakovost): rdeči karotenoidni pigment lososa, krila in kozic.",
    "primaryFunctions[0]": "Obarva vabe rdeče rožnato.",
    "primaryFunctions[1]": "Vabe laže ločite med seboj in so bolje vidne.",
    "mechanisms[0].summary": "V maščobah topen karotenoid, ki se raztopi v oljni fazi in jo obarva rdeče; je tudi antioksidant.",
    "practicalUses.summary": "0,01 do 0,1 odstotka suhe mešanice; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Obarva testo; za enakomeren odtenek ga najprej zmešajte s tekočinami.",
    "cookingEffects.summary": "Karotenoidi so pri kratkem kuhanju dokaj obstojni.",
    "finishedBaitEffects.summary": "Obarvane vabe; pri teh odmerkih brez hranilne vrednosti in brez okusa.",
    "limitations[0]": "Drag; odtenek na svetlobi in zraku zbledi.",
    "limitations[1]": "Le barva: z okusom ne doda privlačnosti.",
    "comparisons[0].summary": "Kantaksantin je bolj oranžen; {{ingredient:astaxanthin}} je bolj rdeč in tudi antioksidant.",
}

PLAIN["astaxanthin"] = {
    "whatIsIt": "Rdeč pigment, barva lososa in krila.",
    "whyUseIt": "• Obarva vabe rdeče rožnato.\n• Vabe ločite med seboj\n• Uporabite 0,01–0,1 % suhe mešanice",
    "inTheDough": "Obarva testo; za enakomeren odtenek ga najprej vmešajte v jajca.",
    "duringCooking": "Med kuhanjem ohrani večino barve.",
    "finishedBait": "Obarvane vabe.",
    "watchOut": "• Na svetlobi in zraku zbledi\n• Le barva, brez okusa",
    "comparedWith[0].text": "Kantaksantin je bolj oranžen.",
}

TECHNICAL["balsa_wood_powder"] = {
    "identity.shortDefinition": "Balsa v prahu: mleta balsa, zelo lahek naraven material za vzgon.",
    "primaryFunctions[0]": "Vabe za trnek naredi plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Daje vzgon z balsovim lesom.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Balsa ima tankostenske celice, polne zraka; je zelo lahka, a bolj odprta od plute, zato voda vdre hitreje.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Vpije nekaj tekočine; testo postane bolj suho.",
    "cookingEffects.summary": "Med kuhanjem vpije nekaj vode; kuhajte na kratko.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Vodo vpija hitreje kot pluta: vzgon prej pojenja.",
    "limitations[1]": "Inertna: brez hranilne vrednosti in brez privlačnosti; uporabljajte jo le za vabe za trnek.",
    "comparisons[0].summary": "Pluta se bolje upira vodi; {{ingredient:balsa_wood_powder}} ob namočenju prej izgubi vzgon.",
}

PLAIN["balsa_wood_powder"] = {
    "whatIsIt": "Mlet balsov les.",
    "whyUseIt": "• Vabe za trnek naredi plovne\n• Vzgon iz balsovega lesa\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Pasta postane lažja in nekoliko bolj suha; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Vzgon izgubi hitreje kot pluta\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Pluta dlje ohrani vzgon.",
}

TECHNICAL["banana_flavour"] = {
    "identity.shortDefinition": "Aroma banane: koncentrat arome zrele banane; kremasta in sladka.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema s smetano in tofijem.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Tutti frutti je nota mešanega sadja; {{ingredient:banana_flavour}} je ena sama, kremasta nota.",
}

PLAIN["banana_flavour"] = {
    "whatIsIt": "Aroma zrele banane kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Tutti frutti je mešanica sadja.",
}

TECHNICAL["barley_malt_syrup"] = {
    "identity.shortDefinition": "Sirup ječmenega slada: izvleček sladnega ječmena z nekaj topnih beljakovin; sladno sladek.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Doda sladno aromo in malo topnih beljakovin.",
    "mechanisms[0].summary": "Maltoza in glukoza se raztopita in vežeta vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje in glugih.",
    "doughEffects.summary": "Gost in lepljiv: testo naredi bolj lepljivo in gladko. Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:malt_extract}} je v bistvu isti izdelek.",
}

PLAIN["barley_malt_syrup"] = {
    "whatIsIt": "Sirup iz izvlečka ječmenega slada; sladno sladek.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Doda sladno aromo in malo topnih beljakovin",
    "inTheDough": "Testo naredi bolj lepljivo in gladko. Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Sladni izvleček je isto.",
}

TECHNICAL["beef_liver_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček govejih jeter; pikanten, topen in krvavo rdeč. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda bogat, pikanten okus, podoben krvi, ki se močno izloča.",
    "primaryFunctions[1]": "Okrepi pikantne, mesne vabe in vabe z ribjo moko.",
    "primaryFunctions[2]": "Vabe obarva temno rdeče rjavo.",
    "mechanisms[0].summary": "Vodna ekstrakcija prenese topne snovi jeter - proste aminokisline, nukleotide, peptide in hemska barvila.",
    "mechanisms[1].summary": "Nukleotidi, kot je inozin monofosfat, in proste aminokisline so za ribe močni spodbujevalci okusa.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; za močnejše izločanje del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Temne vabe z močnim pikantnim izločanjem.",
    "limitations[0]": "Po odprtju se hitro pokvari: hranite ga na hladnem in zaprtega.",
    "limitations[1]": "Močan: prevelik odmerek prevlada v vabi.",
    "limitations[2]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:tuna_liver_extract_liquid}} prinese morsko noto in malo olja.",
}

PLAIN["beef_liver_extract"] = {
    "whatIsIt": "Tekoči izvleček govejih jeter.",
    "whyUseIt": "• Bogat, pikanten okus, podoben krvi\n• Okrepi mesne vabe in vabe z ribjo moko\n• Temno rdeče rjava barva",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Temne vabe z močnim pikantnim izločanjem.",
    "watchOut": "• Hranite ga na hladnem in zaprtega\n• Močan: ne pretiravajte\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Izvleček jeter tune je morski.",
}

TECHNICAL["belachan_shrimp_paste"] = {
    "identity.shortDefinition": "Belachan: fermentirana malezijska pasta iz kozic, stisnjena v bloke in posušena; ostra in pikantna. V dobavljeni obliki približno 30 odstotkov beljakovin; soljena.",
    "primaryFunctions[0]": "Že v zelo majhnem deležu doda ostro, pikantno noto fermentiranih kozic.",
    "primaryFunctions[1]": "Okrepi profile okusa rakov in začimb.",
    "mechanisms[0].summary": "Soljene kozice fermentirajo več tednov; njihovi lastni encimi in mikrobi razgradijo beljakovine v proste aminokisline, zlasti glutamat, in tvorijo močno dišeče amine.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 0,5 do 3 odstotkih suhe mešanice; pred mešanjem jo zdrobite in razporedite v jajcih ali tekočinah, sicer pusti grudice.",
    "doughEffects.summary": "Razporedi se v tekočini in pri tako majhnih količinah testo komaj spremeni.",
    "cookingEffects.summary": "Vonj se med kuhanjem nekoliko omili, a ostane močan.",
    "finishedBaitEffects.summary": "Vabe z ostrim, pikantnim izločanjem.",
    "limitations[0]": "Zelo slana in ostra: prevelik odmerek naredi vabo neprijetno ostro.",
    "limitations[1]": "Grudice pustijo močna mesta, če je prej ne razporedite.",
    "comparisons[0].summary": "{{ingredient:fermented_shrimp_paste}} je mehkejša in nekoliko manj zgoščena; belachan je bolj suha, močnejša oblika v blokih.",
}

PLAIN["belachan_shrimp_paste"] = {
    "whatIsIt": "Fermentirana malezijska pasta iz kozic, ostra in pikantna.",
    "whyUseIt": "• Ostra, pikantna nota kozic\n• Okrepi vabe z morskimi sadeži in začinjene vabe",
    "inTheDough": "Najprej jo vmešajte v jajca; v majhnih količinah testa ne spremeni.",
    "duringCooking": "Vonj se nekoliko omili, a ostane močan.",
    "finishedBait": "Ostro, pikantno izločanje.",
    "watchOut": "• Zelo slana in močna: uporabite malo\n• Pred mešanjem razdrobite grudice",
    "comparedWith[0].text": "Fermentirana pasta iz kozic je mehkejša in nekoliko blažja.",
}

TECHNICAL["beta_alanine"] = {
    "identity.shortDefinition": "Beta-alanin (3-aminopropanojska kislina): ena sama prosta aminokislina kot čist kristaliničen prah; zelo dobro topen, približno 500 g/l; sladek.",
    "primaryFunctions[0]": "Doda zmeren sladek okusni dražljaj.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; skupaj z drugimi sladkimi aminokislinami.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Zmeren spodbujevalec; L-alanina ne nadomesti.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-alanin je močnejši spodbujevalec; {{ingredient:beta_alanine}} je soroden, a drugačen molekul.",
}

PLAIN["beta_alanine"] = {
    "whatIsIt": "Beta-alanin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda zmeren sladek okusni dražljaj\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Ni isto kot L-alanin\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "L-alanin je navadno močnejši.",
}

TECHNICAL["beta_carotene_colour"] = {
    "identity.shortDefinition": "Barvilo beta-karoten (10 odstotkov, dispergirno): oranžen karotenoidni pigment.",
    "primaryFunctions[0]": "Obarva vabe oranžno do rumeno.",
    "primaryFunctions[1]": "Vabe laže ločite med seboj in so bolje vidne.",
    "mechanisms[0].summary": "Dispergirna oblika karotenoida, ki se razporedi po vodni fazi in jo obarva oranžno.",
    "practicalUses.summary": "0,02 do 0,2 odstotka suhe mešanice; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Obarva testo; za enakomeren odtenek ga najprej zmešajte s tekočinami.",
    "cookingEffects.summary": "Karotenoidi so pri kratkem kuhanju dokaj obstojni.",
    "finishedBaitEffects.summary": "Obarvane vabe; pri teh odmerkih brez hranilne vrednosti in brez okusa.",
    "limitations[0]": "Na svetlobi in zraku zbledi.",
    "limitations[1]": "Le barva: z okusom ne doda privlačnosti.",
    "comparisons[0].summary": "Kantaksantin da bolj rdečkasto oranžno; {{ingredient:beta_carotene_colour}} bolj rumenkasto.",
}

PLAIN["beta_carotene_colour"] = {
    "whatIsIt": "Oranžen pigment.",
    "whyUseIt": "• Obarva vabe oranžno do rumeno.\n• Vabe ločite med seboj\n• Uporabite 0,02–0,2 % suhe mešanice",
    "inTheDough": "Obarva testo; za enakomeren odtenek ga najprej vmešajte v jajca.",
    "duringCooking": "Med kuhanjem ohrani večino barve.",
    "finishedBait": "Obarvane vabe.",
    "watchOut": "• Na svetlobi in zraku zbledi\n• Le barva, brez okusa",
    "comparedWith[0].text": "Kantaksantin je bolj rdeč.",
}

TECHNICAL["beta_stim"] = {
    "identity.shortDefinition": "Beta stim: blagovna mešanica spodbujevalcev okusa na osnovi betaina; natančna sestava je odvisna od izdelka.",
    "primaryFunctions[0]": "Spodbuja hranjenje z betainom in spremljajočimi spodbujevalci.",
    "primaryFunctions[1]": "Doda okus, ki se hitro izloča, tudi v hladni vodi.",
    "mechanisms[0].summary": "Betain (trimetilglicin) je zelo dobro topen in za mnoge ribe dobro dokumentiran spodbujevalec hranjenja; hitro se izloča iz vabe in deluje tudi v hladni vodi.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po teži.",
    "doughEffects.summary": "Raztopi se; testo lahko nekoliko zmehča.",
    "cookingEffects.summary": "Obstojen med kuhanjem.",
    "finishedBaitEffects.summary": "Hitro izločanje okusa.",
    "limitations[0]": "Sestavo določi proizvajalec in se lahko spremeni.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega.",
    "comparisons[0].summary": "Navaden betain je ena znana učinkovina; {{ingredient:beta_stim}} je mešanica, katere sestavine določi proizvajalec.",
}

PLAIN["beta_stim"] = {
    "whatIsIt": "Blagovna mešanica spodbujevalcev hranjenja na osnovi betaina.",
    "whyUseIt": "• Spodbujevalec hranjenja na osnovi betaina\n• Hitro se izloča, tudi pozimi\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testo se lahko nekoliko zmehča.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Okus se hitro izloča.",
    "watchOut": "• Recept je proizvajalčev\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Navaden betain je znana posamezna sestavina.",
}

TECHNICAL["betaine_hcl"] = {
    "identity.shortDefinition": "Betain hidroklorid: kisla solna oblika betaina.",
    "primaryFunctions[0]": "Spodbuja hranjenje kot betain.",
    "primaryFunctions[1]": "Rahlo zniža pH vabe.",
    "mechanisms[0].summary": "Betain (trimetilglicin) je zelo dobro topen in za mnoge ribe dobro dokumentiran spodbujevalec hranjenja; hitro se izloča iz vabe in deluje tudi v hladni vodi.",
    "mechanisms[1].summary": "Ob raztapljanju sprosti klorovodikovo kislino, zato vabo okisa, kar lahko pomaga konzervansom na osnovi šibkih kislin.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zlahka se raztopi; močno kislo testo se strdi nekoliko manj čvrsto.",
    "cookingEffects.summary": "Obstojen med kuhanjem.",
    "finishedBaitEffects.summary": "Hitro izločanje okusa z ostrejšo noto kot pri navadnem betainu.",
    "limitations[0]": "Kisel: pri visokih odmerkih lahko oslabi vezavo z jajci.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega.",
    "comparisons[0].summary": "Navaden betain je nevtralen; {{ingredient:betaine_hcl}} prinese tudi kislino in da na gram nekoliko manj betaina.",
}

PLAIN["betaine_hcl"] = {
    "whatIsIt": "Kisla oblika betaina.",
    "whyUseIt": "• Spodbujevalec hranjenja\n• Vabo naredi rahlo kislo\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; zelo kislo testo se strdi nekoliko mehkeje.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Okus, ki se hitro izloča, z ostrejšim priokusom.",
    "watchOut": "• Preveč zmehča vabe, vezane z jajci\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Navaden betain ni kisel in je na gram nekoliko močnejši.",
}

TECHNICAL["birdfood_egg_biscuit"] = {
    "identity.shortDefinition": "Jajčni biskvitni prepečenec za kanarčke in mehkokljune ptice; rumen, sladek in zelo prebavljiv. V dobavljeni obliki približno 18 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite ga dobro zaprtega.",
    "comparisons[0].summary": "{{ingredient:egg_biscuit}} je ista vrsta zdrobljenega prepečenca z nekoliko manj beljakovin.",
}

PLAIN["birdfood_egg_biscuit"] = {
    "whatIsIt": "Rumen jajčni biskvitni prepečenec za kanarčke in mehkokljune ptice. Približno 18 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Jajčni biskvit je iste vrste z nekoliko manj beljakovin.",
}

TECHNICAL["birdfood_mixes"] = {
    "identity.shortDefinition": "Splošna mešanica mehke hrane za ptice iz prepečenca, semen in medu; sestava se razlikuje od izdelka do izdelka. V dobavljeni obliki približno 15 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:coarse_birdfood}} ima večje koščke semen in prepečenca.",
}

PLAIN["birdfood_mixes"] = {
    "whatIsIt": "Splošna mešanica mehke hrane za ptice. Približno 15 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Groba hrana za ptice ima večje koščke.",
}

TECHNICAL["birdfood_red"] = {
    "identity.shortDefinition": "Rdeča prepečenčna hrana za ptice s papriko; pikantno sladka in barvita. V dobavljeni obliki približno 16 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Obarva vabe rdeče in doda pikantno-sladko noto.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo. Paprika ali kapsikum dajeta rdečo barvo in pekočnost.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim, pikantnim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:robin_red}} je najbolj znana blagovna rdeča hrana za ptice, bolj pekoča in bogatejša s kapsikumom.",
}

PLAIN["birdfood_red"] = {
    "whatIsIt": "Rdeča prepečenčna hrana za ptice s papriko. Približno 16 odstotkov beljakovin.",
    "whyUseIt": "• Rdeča barva in pikantna sladkost\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo, z rdečim, pikantnim izločanjem.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Robin Red je bolj pekoč.",
}

TECHNICAL["biscuit_meal"] = {
    "identity.shortDefinition": "Mleti sladki piškoti; sladek nosilec z okusom masla. V dobavljeni obliki približno 9 odstotkov beljakovin in 12 odstotkov maščob.",
    "primaryFunctions[0]": "Zrahlja mešanico in pomaga vabi hitro razpasti.",
    "primaryFunctions[1]": "Doda sladko noto pečenega.",
    "primaryFunctions[2]": "Vpija tekoče atraktante.",
    "mechanisms[0].summary": "Škrob je bil želatiniziran pri peki, zato drobtina takoj vpije vodo in nabrekne brez kuhanja; pečena struktura je odprta in zlahka razpade.",
    "practicalUses.summary": "Uporablja se pri 5 do 30 odstotkih suhe mešanice v hitro razpadajočih vabah, pastah in mešanicah v slogu krmilne mešanice.",
    "doughEffects.summary": "Hitro vpija tekočino ter testo naredi mehko in lahko; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem doda malo čvrstosti; vaba ostane mehka do srednje čvrsta.",
    "finishedBaitEffects.summary": "Lahke vabe, ki vpijajo vodo in hitro razpadejo.",
    "limitations[0]": "Hitro razpade: ni za dolge izlete ali nadležne ribe.",
    "limitations[1]": "Šibka vezava; veliki deleži naredijo vabe drobljive.",
    "limitations[2]": "Sladka in mastna: se postara.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} je manj sladek in manj masten; moka iz piškotov doda note sladkorja in masla.",
}

PLAIN["biscuit_meal"] = {
    "whatIsIt": "Mleti sladki piškoti.",
    "whyUseIt": "• Pomaga vabam hitro razpasti\n• Sladka nota pečenega\n• Vpija tekočine",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in lahko.",
    "duringCooking": "Med kuhanjem se malo strdi.",
    "finishedBait": "Lahke vabe, ki hitro razpadejo.",
    "watchOut": "• Hitro razpade\n• Preveč naredi vabe drobljive\n• Se postara",
    "comparedWith[0].text": "Krušne drobtine so bolj preproste.",
}

TECHNICAL["black_pepper_flavour"] = {
    "identity.shortDefinition": "Aroma črnega popra: koncentrat arome črnega popra.",
    "primaryFunctions[0]": "Vabi da toplo, obstojno noto začimb.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Note začimb izvirajo iz spojin eteričnih olj, kot sta anetol in evgenol, ter iz kapsaicinoidnih ali piperinskih izvlečkov, ki so topni v olju in obstojni.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z začimbami in osnovami s hrano za ptice.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Oleorezin prinese pravo pekočnost popra; {{ingredient:black_pepper_flavour}} predvsem vonj.",
}

PLAIN["black_pepper_flavour"] = {
    "whatIsIt": "Aroma črnega popra kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da toplo, obstojno noto začimb\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Note začimb so obstojne",
    "comparedWith[0].text": "Oleorezin je bolj pekoč.",
}

TECHNICAL["black_pepper_oleoresin"] = {
    "identity.shortDefinition": "Oleorezin črnega popra: zgoščen izvleček črnega popra, bogat s piperinom, približno 60 odstotkov oljnih snovi.",
    "primaryFunctions[0]": "Doda pekočnost in vonj popra.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Piperin in olja popra so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,02 do 0,2 odstotka suhe mešanice (0,2 do 2 ml na kg).",
    "doughEffects.summary": "Vmešajte ga v jajca ali olje; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s pekočnostjo in vonjem popra, ki zdržita.",
    "limitations[0]": "Šteje se kot maščoba (približno 60 odstotkov).",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Aroma črnega popra je lažji koncentrat arome; {{ingredient:black_pepper_oleoresin}} je pravi izvleček z močno pekočnostjo.",
}

PLAIN["black_pepper_oleoresin"] = {
    "whatIsIt": "Zgoščen izvleček črnega popra.",
    "whyUseIt": "• Doda pekočnost in vonj popra\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 ml na kg suhe mešanice",
    "inTheDough": "Vmešajte ga v jajca ali olje.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s pekočnostjo in vonjem popra.",
    "watchOut": "• Zelo močan\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Aroma popra je blažja.",
}

TECHNICAL["black_soldier_fly_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizat črne vojaške muhe: hidrolizirane beljakovine ličink v prahu s približno 60 odstotki beljakovin in 6 odstotki maščob; topen in pikanten.",
    "primaryFunctions[0]": "Doda topne beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Hidroliza razreže beljakovine žuželk v topne peptide in proste aminokisline, ki se raztopijo in hitro izločajo.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 60 odstotkov beljakovin in 6 odstotkov maščob.",
    "doughEffects.summary": "Raztopi se in testo naredi lepljivo.",
    "cookingEffects.summary": "Ničesar ne strdi; del preide v vodo.",
    "finishedBaitEffects.summary": "Pikantne vabe s hitrim izločanjem.",
    "limitations[0]": "Ne doda vezave.",
    "limitations[1]": "Hranite ga na hladnem in zaprtega: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Moka sprošča počasi; {{ingredient:black_soldier_fly_hydrolysate}} se izloča hitro.",
}

PLAIN["black_soldier_fly_hydrolysate"] = {
    "whatIsIt": "Topne beljakovine iz ličink črne vojaške muhe.",
    "whyUseIt": "• Topne beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Raztopi se in testo naredi lepljivo.",
    "duringCooking": "Nekaj se ga med kuhanjem izpere.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Ne veže\n• Hranite ga na hladnem in zaprtega",
    "comparedWith[0].text": "Moka se izloča počasi.",
}

TECHNICAL["black_soldier_fly_meal"] = {
    "identity.shortDefinition": "Moka iz črne vojaške muhe: delno razmaščena moka iz ličink Hermetia illucens, približno 50 odstotkov beljakovin in 15 odstotkov maščob.",
    "primaryFunctions[0]": "Doda pikantne beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Moka iz žuželk so beljakovine, maščobe in nekaj hitina iz povrhnjice; je netopna in deluje kot pikantna beljakovina za maso.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 50 odstotkov beljakovin in 15 odstotkov maščob.",
    "doughEffects.summary": "Zmerno vpija tekočino; maščoba jo naredi rahlo mastno.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Pikantne vabe srednje čvrstosti.",
    "limitations[0]": "Hitin pri visokih odmerkih zniža prebavljivost.",
    "limitations[1]": "Hranite jo na hladnem in zaprto: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Ribja moka je bogatejša z morskimi aminokislinami in olji; {{ingredient:black_soldier_fly_meal}} da zemeljsko, nemorsko beljakovino.",
}

PLAIN["black_soldier_fly_meal"] = {
    "whatIsIt": "Mlete, delno razmaščene ličinke črne vojaške muhe.",
    "whyUseIt": "• Pikantne beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Vpija tekočino; drugega se malo spremeni.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Hitin: ne pretiravajte\n• Hranite jo na hladnem in zaprto",
    "comparedWith[0].text": "Ribja moka je morska; ta je zemeljska.",
}

TECHNICAL["blackcurrant_flavour"] = {
    "identity.shortDefinition": "Aroma črnega ribeza: koncentrat trpke arome črnega ribeza.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza temnim, sladkim vabam in ostrim sadnim mešanicam.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Borovnica je mehkejša in slajša; {{ingredient:blackcurrant_flavour}} je trpka in globoka.",
}

PLAIN["blackcurrant_flavour"] = {
    "whatIsIt": "Trpka aroma črnega ribeza kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Borovnica je mehkejša in slajša.",
}

TECHNICAL["blood_meal"] = {
    "identity.shortDefinition": "Razpršilno sušena krvna moka: temna živalska beljakovina, bogata z železom, s približno 88 odstotki beljakovin in 1 odstotkom maščob.",
    "primaryFunctions[0]": "Že pri majhnih deležih močno dvigne beljakovine.",
    "primaryFunctions[1]": "Vabo potemni in doda pikantno, krvavo noto.",
    "mechanisms[0].summary": "Njene beljakovine so večinoma hemoglobin in serumske beljakovine, ki so se pri sušenju strdile s toploto, zato se slabo raztapljajo in delujejo kot gosto beljakovinsko polnilo.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice; navadno pri spodnji meji kot ojačevalec barve in beljakovin.",
    "doughEffects.summary": "Slabo topna; tekočino vpija počasi in testo potemni.",
    "cookingEffects.summary": "Malo se spremeni: njene beljakovine so že denaturirane, zato k strjevanju doda malo.",
    "finishedBaitEffects.summary": "Temne, čvrste vabe s pikantnim vonjem; sama se izloča malo.",
    "limitations[0]": "Revna z izolevcinom: ne sme biti glavna beljakovina.",
    "limitations[1]": "Hranite jo na suhem: vpija vlago in se pokvari.",
    "comparisons[0].summary": "Hemoglobin v prahu je delež rdečih krvničk, bolj rdeč in bolj topen; {{ingredient:blood_meal}} je temnejša in se slabo raztaplja.",
}

PLAIN["blood_meal"] = {
    "whatIsIt": "Posušena kri: zelo bogata z beljakovinami in temne barve.",
    "whyUseIt": "• Veliko beljakovin v majhni količini\n• Vabo potemni\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Tekočino vpija počasi in testo obarva temno.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Temne, čvrste vabe s pikantnim vonjem.",
    "watchOut": "• Naj ne bo glavna beljakovina\n• Hranite jo na suhem",
    "comparedWith[0].text": "Hemoglobin v prahu je bolj rdeč in se bolje raztaplja.",
}

TECHNICAL["blood_plasma_powder"] = {
    "identity.shortDefinition": "Razpršilno sušena svinjska ali goveja krvna plazma; približno 78 odstotkov beljakovin, topna in se strdi pri segrevanju.",
    "primaryFunctions[0]": "Močno veže in se med kuhanjem čvrsto strdi.",
    "primaryFunctions[1]": "Doda topne, zelo prebavljive živalske beljakovine.",
    "primaryFunctions[2]": "Prinese blago pikantno noto.",
    "mechanisms[0].summary": "Albumin in globulini plazme se raztopijo v testu in se pri segrevanju strdijo v čvrst gel, podobno kot beljak.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, popolnoma navlažena pred valjanjem.",
    "doughEffects.summary": "Raztopi se ter testo naredi gladko in povezano.",
    "cookingEffects.summary": "Med kuhanjem se čvrsto strdi.",
    "finishedBaitEffects.summary": "Čvrste vabe z blagim pikantnim izločanjem.",
    "limitations[0]": "Pred valjanjem jo popolnoma navlažite, sicer pusti suha mesta.",
    "limitations[1]": "Preveč naredi vabe gumijaste.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} se strdi nekoliko trše in je bolj razširjen; plazma doda pikantno noto in je cenejša.",
}

PLAIN["blood_plasma_powder"] = {
    "whatIsIt": "Posušena krvna plazma, približno 78 odstotkov beljakovin.",
    "whyUseIt": "• Močno veže in se med kuhanjem strdi\n• Prebavljive živalske beljakovine\n• Blaga pikantna nota",
    "inTheDough": "Raztopi se in testo naredi gladko.",
    "duringCooking": "Med kuhanjem se čvrsto strdi.",
    "finishedBait": "Čvrste vabe z blagim pikantnim izločanjem.",
    "watchOut": "• Najprej naj se popolnoma navlaži\n• Preveč da gumijaste vabe",
    "comparedWith[0].text": "Jajčni albumin se strdi nekoliko trše; plazma je bolj pikantna.",
}

TECHNICAL["bloodworm_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Tekoči encimski hidrolizat ličink trzač.",
    "primaryFunctions[0]": "Doda okus ličink trzač, naravne hrane krapov in drugih vrst.",
    "primaryFunctions[1]": "V tekočinah za namakanje in pasti se hitro izloča.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v topne peptide in proste aminokisline.",
    "mechanisms[1].summary": "Okus ličink trzač ribe poznajo iz lastne vode.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim izločanjem okusa naravne hrane.",
    "limitations[0]": "Malo izdelkov navaja sestavo; njegova moč je negotova.",
    "limitations[1]": "Po odprtju ga hranite na hladnem in zaprtega.",
    "comparisons[0].summary": "{{ingredient:liquid_bloodworm_extract}} je lažji izvleček.",
}

PLAIN["bloodworm_hydrolysate_liquid"] = {
    "whatIsIt": "Tekoči hidrolizat ličink trzač.",
    "whyUseIt": "• Okus ličink trzač, naravne hrane\n• Hitro se izloča",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere.",
    "finishedBait": "Hitro izločanje okusa naravne hrane.",
    "watchOut": "• Moč je negotova: upoštevajte deklaracijo\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Izvleček je lažji.",
}

TECHNICAL["blue_whiting_meal"] = {
    "identity.shortDefinition": "Ribja moka iz sinjega mola, puste bele ribe severnega Atlantika; blag vonj in malo olja. V dobavljeni obliki približno 70 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (70 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Doda morske beljakovine z malo olja, za vabe, ki se dobro hranijo in v hladni vodi čisto sproščajo.",
    "mechanisms[0].summary": "Približno 70 odstotkov beljakovin in 6 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe. Z malo olja se dobro hranijo in v hladni vodi enakomerno sproščajo.",
    "limitations[0]": "Puste moke vsebujejo več kostnega pepela, ki vabe naredi gostejše, ne da bi dodal privlačnost.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} je prav tako pusta in blaga, a ima navadno manj beljakovin in več kostnega pepela; moka iz sinjega mola je narejena iz celih rib, ne iz ostankov filetiranja.",
}

PLAIN["blue_whiting_meal"] = {
    "whatIsIt": "Ribja moka iz sinjega mola, puste bele ribe. Približno 70 odstotkov beljakovin in 6 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Beljakovine z malo olja, dobre v hladni vodi",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus. Ostanejo sveže in v hladni vodi dobro sproščajo.",
    "watchOut": "• Veliko kosti, zato privlačnost dodajte drugje\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Moka iz bele ribe je podobna, a ima več kosti; moka iz sinjega mola ima več beljakovin.",
}

TECHNICAL["blueberry_flavour"] = {
    "identity.shortDefinition": "Aroma borovnice: koncentrat sladke arome borovnice.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza sladkim in kremastim osnovam.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Črni ribez je bolj trpek; {{ingredient:blueberry_flavour}} je mehkejša in slajša.",
}

PLAIN["blueberry_flavour"] = {
    "whatIsIt": "Sladka aroma borovnice kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Črni ribez je bolj trpek.",
}

TECHNICAL["brazil_nut_meal"] = {
    "identity.shortDefinition": "Mleti brazilski oreščki; zelo mastni ter bogati z metioninom in selenom. V dobavljeni obliki približno 14 odstotkov beljakovin in 66 odstotkov maščob.",
    "primaryFunctions[0]": "Doda kremast okus oreščkov in oreškovo olje, ki se počasi izločata.",
    "primaryFunctions[1]": "Prinese energijo ter bogato, mehko teksturo.",
    "primaryFunctions[2]": "Ustreza osnovam iz oreščkov in sladkim osnovam.",
    "mechanisms[0].summary": "Približno 66 odstotkov oreškovega olja, ujetega v mletih jedrcih; toplota in kuhanje sprostita del olja, ki v vodo nosi v maščobah topne arome.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice.",
    "doughEffects.summary": "Testo naredi bogato, mehko in rahlo mastno; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe s kremastim izločanjem okusa oreščkov.",
    "limitations[0]": "Sčasoma postane žarka: kupujte svežo, hranite na hladnem in zaprto.",
    "limitations[1]": "Visoki deleži dajo mastne, mehke vabe.",
    "limitations[2]": "Draga v primerjavi z mokami iz semen.",
    "comparisons[0].summary": "{{ingredient:walnut_meal}} ima podobno maščob; brazilski orešek je bolj kremast in ima več metionina.",
}

PLAIN["brazil_nut_meal"] = {
    "whatIsIt": "Mleti brazilski oreščki; zelo mastni. Približno 66 odstotkov maščob.",
    "whyUseIt": "• Kremast okus oreščkov in oreškovo olje\n• Energija in bogata tekstura\n• Ustreza vabam iz oreščkov in sladkim vabam",
    "inTheDough": "Testo naredi bogato in nekoliko mastno; veže šibko.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe s kremastim izločanjem okusa oreščkov.",
    "watchOut": "• Postane žarka: hranite jo na hladnem in zaprto\n• Preveč da mastne vabe\n• Draga",
    "comparedWith[0].text": "Oreh je podoben; brazilski orešek je bolj kremast.",
}

TECHNICAL["brewers_yeast"] = {
    "identity.shortDefinition": "Pivski kvas: posušen, neaktiven kvas iz varjenja piva; približno 45 odstotkov beljakovin in bogat z vitamini B.",
    "primaryFunctions[0]": "Doda rahlo grenko, pikantno privlačnost kvasa, ki deluje vse leto.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin in vitaminov B.",
    "mechanisms[0].summary": "Posušene kvasne celice prinašajo beljakovine, vitamine B in celične stene; pikantni topni del se postopno izloča, celične stene pa ostanejo v vabi.",
    "practicalUses.summary": "1 do 10 odstotkov suhe mešanice; v dobavljeni obliki približno 45 odstotkov beljakovin in 2 odstotka maščob.",
    "doughEffects.summary": "Zmerno vpija tekočino; prave vezave ni.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Pikantne vabe, bogate z vitamini B, z enakomernim izločanjem.",
    "limitations[0]": "Izrazitega okusa: nad približno 10 odstotki prevlada v vabi.",
    "limitations[1]": "Del njegovega dušika je nukleinska kislina, ne beljakovine.",
    "comparisons[0].summary": "Kvasni izvleček je topni delež in se izloča veliko hitreje; {{ingredient:brewers_yeast}} sprošča počasi.",
}

PLAIN["brewers_yeast"] = {
    "whatIsIt": "Posušen kvas iz varjenja piva.",
    "whyUseIt": "• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n• Uporabite 1–10 % suhe mešanice",
    "inTheDough": "Vpije nekaj tekočine.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z enakomernim izločanjem.",
    "watchOut": "• Ne pretiravajte\n• Ves njegov dušik ni beljakovina",
    "comparedWith[0].text": "Kvasni izvleček se izloča veliko hitreje.",
}

TECHNICAL["brewers_yeast_excell"] = {
    "identity.shortDefinition": "Pivski kvas Excell: vrhunski pivski kvas z odstranjeno grenkobo, lahke, fine kakovosti, približno 48 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda blago, pikantno privlačnost kvasa, ki deluje vse leto.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin in vitaminov B.",
    "mechanisms[0].summary": "Posušene kvasne celice prinašajo beljakovine, vitamine B in celične stene; pikantni topni del se postopno izloča, celične stene pa ostanejo v vabi.",
    "practicalUses.summary": "1 do 10 odstotkov suhe mešanice; v dobavljeni obliki približno 48 odstotkov beljakovin in 2 odstotka maščob.",
    "doughEffects.summary": "Zmerno vpija tekočino; prave vezave ni.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Pikantne vabe, bogate z vitamini B, z enakomernim izločanjem.",
    "limitations[0]": "Izrazitega okusa: nad približno 10 odstotki prevlada v vabi.",
    "limitations[1]": "Del njegovega dušika je nukleinska kislina, ne beljakovine.",
    "comparisons[0].summary": "Navaden pivski kvas je bolj grenak; {{ingredient:brewers_yeast_excell}} je blažji in bolj fin.",
}

PLAIN["brewers_yeast_excell"] = {
    "whatIsIt": "Fin pivski kvas z odstranjeno grenkobo.",
    "whyUseIt": "• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n• Uporabite 1–10 % suhe mešanice",
    "inTheDough": "Vpije nekaj tekočine.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z enakomernim izločanjem.",
    "watchOut": "• Ne pretiravajte\n• Ves njegov dušik ni beljakovina",
    "comparedWith[0].text": "Navaden pivski kvas je bolj grenak.",
}

TECHNICAL["buckwheat_flour"] = {
    "identity.shortDefinition": "Ajdova moka brez glutena z zemeljsko, oreškasto noto. V dobavljeni obliki približno 12,5 odstotka beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Nosi druge sestavine kot poceni osnova za maso.",
    "primaryFunctions[1]": "Omogoči, da se testo zlahka in čisto vali.",
    "primaryFunctions[2]": "Zmerno veže, ko se škrob med kuhanjem strdi.",
    "mechanisms[0].summary": "Škrobna zrnca med kuhanjem nabreknejo in želatinizirajo ter utrdijo skorjo in notranjost, ko se vaba ohladi.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot nosilec; ostanite pod približno polovico mešanice, saj doda malo hranilne vrednosti ali privlačnosti.",
    "doughEffects.summary": "Ajdova moka zlahka vpija tekočino in da krhko, temno testo, ki se čisto vali, sama pa veže malo.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; kratko kuhanje pusti sredino mehko.",
    "finishedBaitEffects.summary": "Čvrste vabe fine teksture, ki enakomerno razpadajo in nosijo dodane atraktante.",
    "limitations[0]": "Revna z beljakovinami in privlačnostjo: nosilec, ne signal hrane.",
    "limitations[1]": "Veliki deleži dajo težke, goste vabe, ki počasi razpadajo.",
    "comparisons[0].summary": "{{ingredient:rice_flour}} je blažja in bolj fina; ajda doda zemeljski, oreškast okus in več beljakovin.",
}

PLAIN["buckwheat_flour"] = {
    "whatIsIt": "Ajdova moka brez glutena z zemeljsko, oreškasto noto.",
    "whyUseIt": "• Poceni masa, ki nosi vse drugo\n• Zlahka se vali\n• Zmerno veže, ko je kuhana",
    "inTheDough": "Temno in krhko; sama veže malo.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo; kuhajte dovolj dolgo, sicer ostane sredina mehka.",
    "finishedBait": "Čvrste vabe fine teksture, ki nosijo vaše arome.",
    "watchOut": "• Nosilec, ne atraktant\n• Preveč da težke vabe",
    "comparedWith[0].text": "Riževa moka je blažja; ajda je bolj oreškasta.",
}

TECHNICAL["butyric_acid"] = {
    "identity.shortDefinition": "Maslena kislina (butanojska kislina): kratkoverižna maščobna kislina z ostrim vonjem po žarkem maslu in siru, ki se uporablja kot tekoči atraktant v drobnih odmerkih.",
    "primaryFunctions[0]": "Doda močno noto sira in žarkega masla, ki jo krapolovci uporabljajo kot atraktant.",
    "primaryFunctions[1]": "Poudari mlečne in sirne arome.",
    "mechanisms[0].summary": "Je hkrati topna v vodi in hlapna, zato se iz vabe širi v vodo in že v zelo nizkih koncentracijah nosi močan vonj.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,02 do 0,2 odstotka suhe mešanice (0,2 do 2 ml na kg), pogosto z aromami sira ali smetane.",
    "doughEffects.summary": "Raztopi se v mokrih sestavinah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem se je nekaj izgubi s paro.",
    "finishedBaitEffects.summary": "Oster vonj po siru, ki se enakomerno izloča.",
    "limitations[0]": "V koncentrirani obliki jedka in zelo težko se spere s kože in oblačil: delajte z rokavicami.",
    "limitations[1]": "Prevelik odmerek ribe odganja, namesto da bi jih privabljal.",
    "comparisons[0].summary": "Sirni spodbujevalec v prahu da bolj zaokrožen mlečni okus; {{ingredient:butyric_acid}} da ostro, prodorno zgornjo noto.",
}

PLAIN["butyric_acid"] = {
    "whatIsIt": "Kislina z močnim vonjem po siru in žarkem maslu.",
    "whyUseIt": "• Klasičen sirni atraktant\n• Okrepi mlečne arome\n• Uporabite 0,2–2 ml na kg suhe mešanice",
    "inTheDough": "Zmeša se s tekočinami; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi.",
    "finishedBait": "Vabe oddajajo močan vonj po siru.",
    "watchOut": "• Nosite rokavice: vonj se prime vsega\n• Nekaj kapljic je dovolj",
    "comparedWith[0].text": "Sirni spodbujevalci v prahu imajo bolj zaokrožen okus; maslena kislina je ostri vonj.",
}

TECHNICAL["calcium_carbonate"] = {
    "identity.shortDefinition": "Kalcijev karbonat: mleti apnenec; vir kalcija in inertno, gosto polnilo.",
    "primaryFunctions[0]": "Doda kalcij in gosto polnilo.",
    "primaryFunctions[1]": "Zaokroži hranilno vrednost mešanic za dolgotrajno krmljenje.",
    "mechanisms[0].summary": "Pri pH vabe je netopen in deluje kot fino, gosto polnilo; v kisli vabi nevtralizira del kisline in sprosti ogljikov dioksid.",
    "practicalUses.summary": "0,5 do 5 odstotkov suhe mešanice.",
    "doughEffects.summary": "Testo rahlo osuši in doda težo.",
    "cookingEffects.summary": "Kuhanje na minerale ne vpliva.",
    "finishedBaitEffects.summary": "Pri teh odmerkih ni opazne spremembe teksture ali okusa.",
    "limitations[0]": "Nevtralizira kisline, kar oslabi kisle konzervanse.",
    "limitations[1]": "Ne prinese lastne privlačnosti.",
    "comparisons[0].summary": "Dikalcijev fosfat doda tudi fosfor; {{ingredient:calcium_carbonate}} doda le kalcij in nevtralizira kislino.",
}

PLAIN["calcium_carbonate"] = {
    "whatIsIt": "Mleti apnenec: vir kalcija in gosto polnilo.",
    "whyUseIt": "• Doda kalcij in gosto polnilo.\n• Zaokroži hranilno vrednost dolgotrajnih vab\n• Uporabite 0,5–5 % suhe mešanice",
    "inTheDough": "Testo naredi nekoliko bolj suho in težje.",
    "duringCooking": "Kuhanje ga ne spremeni.",
    "finishedBait": "Okus in tekstura se ne spremenita.",
    "watchOut": "• Izniči kisle konzervanse\n• Brez lastne privlačnosti",
    "comparedWith[0].text": "Dikalcijev fosfat doda tudi fosfor.",
}

TECHNICAL["calcium_caseinate"] = {
    "identity.shortDefinition": "Kalcijev kazeinat: kazein, nevtraliziran s kalcijevim hidroksidom in posušen; v vodi se razprši in se strdi čvrsteje kot natrijev kazeinat. V dobavljeni obliki približno 90 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Močno veže testo in utrdi skorjo kuhanih vab.",
    "primaryFunctions[1]": "Emulgira olja in tekoče atraktante v testo.",
    "primaryFunctions[2]": "Doda topne mlečne beljakovine, ki izločajo kremasto noto.",
    "mechanisms[0].summary": "Nevtralizacija kazeina s kalcijem ga naredi topnega v vodi; raztopljen v jajcih tvori lepljivo, gosto fazo, ki zlepi delce in se ob segrevanju z jajcem čvrsto strdi.",
    "mechanisms[1].summary": "Beljakovine kazeinata se naselijo na meje med oljem in vodo ter ločujejo oljne kapljice, zato se olja enakomerno vmešajo, namesto da bi se izcejala.",
    "practicalUses.summary": "Uporablja se pri 3 do 20 odstotkih suhe mešanice kot vezivo in emulgator v mešanicah mlečnih beljakovin in ribje moke.",
    "doughEffects.summary": "Hitro se raztopi ter testo naredi lepljivo in elastično; malo je dovolj, preveč pa da lepljivo testo, ki se težko vali.",
    "cookingEffects.summary": "Z jajcem se čvrsto strdi in da gladko, žilavo skorjo.",
    "finishedBaitEffects.summary": "Čvrste vabe z gladko skorjo, ki enakomerno sproščajo kremasto mlečno noto.",
    "limitations[0]": "Preveč naredi testo lepljivo in vabe gumijaste.",
    "limitations[1]": "Če ga tekočini dodate naenkrat, nastanejo grudice; najprej ga vmešajte v suhe praške.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} se raztopi popolneje in je bolj lepljiv; kalcijev kazeinat da čvrstejše, manj lepljivo testo.",
}

PLAIN["calcium_caseinate"] = {
    "whatIsIt": "Kazein, ki ga kalcij naredi razpršljivega; strdi se čvrsteje kot natrijev kazeinat. Približno 90 odstotkov beljakovin.",
    "whyUseIt": "• Močno veže testo\n• Vmeša olja v testo\n• Doda kremasto mlečno izločanje",
    "inTheDough": "Hitro se raztopi ter testo naredi lepljivo in raztegljivo. Malo je dovolj.",
    "duringCooking": "Z jajcem se čvrsto strdi in da gladko, žilavo skorjo.",
    "finishedBait": "Čvrste vabe z gladko skorjo in enakomernim kremastim izločanjem.",
    "watchOut": "• Preveč naredi testo lepljivo\n• Najprej ga zmešajte s suhimi praški, da ne nastanejo grudice",
    "comparedWith[0].text": "Natrijev kazeinat je bolj lepljiv; kalcijev je čvrstejši.",
}

TECHNICAL["calcium_propionate"] = {
    "identity.shortDefinition": "Kalcijev propionat (E282): kalcijeva sol propionske kisline, standardni zaviralec plesni v pekovskih izdelkih.",
    "primaryFunctions[0]": "Zavira plesni v obstojnih vabah.",
    "primaryFunctions[1]": "V delujočem odmerku doda malo okusa.",
    "mechanisms[0].summary": "Nedisociirana propionska kislina (pKa približno 4,9) zavira plesni; najbolj učinkovita je pod pH približno 5,5, na kvasovke pa skoraj ne vpliva.",
    "practicalUses.summary": "0,1 do 0,3 odstotka suhe mešanice, primešano praškom; uporablja se v obstojnih vabah z vlažilcem in nekoliko znižanim pH.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Obstojen pri segrevanju; prenese kuhanje.",
    "finishedBaitEffects.summary": "Zakasni vidno plesen na shranjenih vabah.",
    "limitations[0]": "Šibek proti kvasovkam, zato v sladkih, vlažnih vabah še vedno lahko pride do fermentacije.",
    "limitations[1]": "V nevtralni vabi izgubi učinek.",
    "comparisons[0].summary": "Kalijev sorbat zavira tudi kvasovke in deluje pri nekoliko višjem pH; {{ingredient:calcium_propionate}} je predvsem zaviralec plesni.",
}

PLAIN["calcium_propionate"] = {
    "whatIsIt": "Zaviralec plesni, ki se uporablja v kruhu.",
    "whyUseIt": "• Zakasni plesen na shranjenih vabah\n• Skoraj brez okusa\n• Uporabite 0,1–0,3 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Shranjene vabe dlje ostanejo brez plesni.",
    "watchOut": "• Proti kvasovkam naredi malo\n• Najbolje deluje v rahlo kislih vabah",
    "comparedWith[0].text": "Kalijev sorbat zavira tudi kvasovke; propionat je predvsem proti plesni.",
}

TECHNICAL["canthaxanthin"] = {
    "identity.shortDefinition": "Kantaksantin (10-odstotna krmna kakovost): oranžno rdeč karotenoidni pigment.",
    "primaryFunctions[0]": "Obarva vabe oranžno rdeče.",
    "primaryFunctions[1]": "Vabe laže ločite med seboj in so bolje vidne.",
    "mechanisms[0].summary": "V maščobah topen karotenoid, ki obarva oljno fazo.",
    "practicalUses.summary": "0,01 do 0,1 odstotka suhe mešanice; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Obarva testo; za enakomeren odtenek ga najprej zmešajte s tekočinami.",
    "cookingEffects.summary": "Karotenoidi so pri kratkem kuhanju dokaj obstojni.",
    "finishedBaitEffects.summary": "Obarvane vabe; pri teh odmerkih brez hranilne vrednosti in brez okusa.",
    "limitations[0]": "Na svetlobi in zraku zbledi.",
    "limitations[1]": "Le barva: z okusom ne doda privlačnosti.",
    "comparisons[0].summary": "Astaksantin je bolj rdeč; {{ingredient:canthaxanthin}} je bolj oranžen.",
}

PLAIN["canthaxanthin"] = {
    "whatIsIt": "Oranžno rdeč pigment.",
    "whyUseIt": "• Obarva vabe oranžno rdeče.\n• Vabe ločite med seboj\n• Uporabite 0,01–0,1 % suhe mešanice",
    "inTheDough": "Obarva testo; za enakomeren odtenek ga najprej vmešajte v jajca.",
    "duringCooking": "Med kuhanjem ohrani večino barve.",
    "finishedBait": "Obarvane vabe.",
    "watchOut": "• Na svetlobi in zraku zbledi\n• Le barva, brez okusa",
    "comparedWith[0].text": "Astaksantin je bolj rdeč.",
}

TECHNICAL["capelin_meal"] = {
    "identity.shortDefinition": "Ribja moka iz kapelana islandskega in norveškega ribolova, navadno sušena pri nizki temperaturi; bogata z beljakovinami z zmerno količino olja. V dobavljeni obliki približno 68 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (68 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 68 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "mechanisms[2].summary": "Sušenje pri nizki temperaturi omeji toplotne poškodbe in oksidacijo beljakovin, zato je večji del prebavljiv kot pri standardnih kakovostih, sušenih s paro.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} je bližnja sorodnica s podobno količino olja; moka iz kapelana se večinoma prodaja kot nizkotemperaturna kakovost in je nekoliko blažja.",
}

PLAIN["capelin_meal"] = {
    "whatIsIt": "Islandska in norveška ribja moka iz kapelana. Približno 68 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Moka iz slanika je podobna; moka iz kapelana je navadno nežneje sušena.",
}

TECHNICAL["capsicum_oleoresin"] = {
    "identity.shortDefinition": "Oleorezin pekoče paprike: zgoščen izvleček pekoče paprike, oster in rdeč, približno 90 odstotkov oljnih snovi.",
    "primaryFunctions[0]": "Doda močno pekočnost in rdečo barvo.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Kapsaicin in rdeča barvila so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,02 do 0,2 odstotka suhe mešanice (0,2 do 2 ml na kg).",
    "doughEffects.summary": "Vmešajte ga v jajca ali olje; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe z močno pekočnostjo in rdečo barvo, ki zdržita.",
    "limitations[0]": "Draži kožo in oči: nosite rokavice.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Mleti čili je blažji in doda maso; {{ingredient:capsicum_oleoresin}} je zelo zgoščen.",
}

PLAIN["capsicum_oleoresin"] = {
    "whatIsIt": "Zgoščen izvleček pekoče paprike.",
    "whyUseIt": "• Doda močno pekočnost in rdečo barvo\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 ml na kg suhe mešanice",
    "inTheDough": "Vmešajte ga v jajca ali olje.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe z močno pekočnostjo in rdečo barvo.",
    "watchOut": "• Nosite rokavice\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Mleti čili je blažji.",
}

TECHNICAL["caramel_flavour"] = {
    "identity.shortDefinition": "Aroma karamele: koncentrat bogate arome karamele.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z aromami smetane in oreščkov.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Tofi je bolj maslen; {{ingredient:caramel_flavour}} bolj spominja na zažgan sladkor.",
}

PLAIN["caramel_flavour"] = {
    "whatIsIt": "Bogata aroma karamele kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku ima lahko okus po zažganem",
    "comparedWith[0].text": "Tofi je bolj maslen.",
}

TECHNICAL["cardamom_powder"] = {
    "identity.shortDefinition": "Mleti kardamom: sladka aromatična začimba.",
    "primaryFunctions[0]": "Doda sladko, aromatično noto začimb.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Njegove aromatične in pekoče spojine so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s sladko, aromatično noto začimb, ki zdrži.",
    "limitations[0]": "Njegova aroma po mletju hitro pojenja.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Zvezdasti janež ima okus po sladkem korenu; {{ingredient:cardamom_powder}} je bolj cvetličen.",
}

PLAIN["cardamom_powder"] = {
    "whatIsIt": "Mleti kardamom.",
    "whyUseIt": "• Doda sladko, aromatično noto začimb\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s sladko, aromatično noto začimb.",
    "watchOut": "• Po odprtju vonj pojenja\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Zvezdasti janež ima okus po sladkem korenu.",
}

TECHNICAL["carrageenan"] = {
    "identity.shortDefinition": "Karagenan: hidrokoloid iz rdečih morskih alg, ki zgosti in se ob ohlajanju strdi v gel.",
    "primaryFunctions[0]": "Že v zelo majhnem odmerku močno veže in zgosti.",
    "primaryFunctions[1]": "Drži skupaj mehke paste in mokra testa.",
    "primaryFunctions[2]": "Ko se vaba po kuhanju ohladi, se strdi v gel.",
    "mechanisms[0].summary": "Karagenan se raztopi v vročem, ob ohlajanju pa njegovi obliki kapa in jota s kalijevimi in kalcijevimi ioni tvorita gel; oblika lambda le zgosti.",
    "practicalUses.summary": "Uporablja se pri 0,2 do 1,5 odstotka suhe mešanice, razporejen po suhih praških, preden dodate tekočino.",
    "doughEffects.summary": "Karagenan hladno testo nekoliko zgosti in se strdi v gel, ko se kuhana vaba ohlaja, čvrsteje tam, kjer so mlečne beljakovine.",
    "cookingEffects.summary": "Ko se vaba po kuhanju ohladi, se strdi v gel.",
    "finishedBaitEffects.summary": "Vabe, ki dobro obdržijo obliko, z nekoliko počasnejšim sproščanjem.",
    "limitations[0]": "Malo je dovolj: prevelik odmerek naredi testo sluzasto in vabo gumijasto.",
    "limitations[1]": "Če pride v stik s tekočino, preden je razporejen po suhi mešanici, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:agar_agar}} da čvrstejši, bolj krhek gel; karagenan da mehkejši in bolj elastičen gel.",
}

PLAIN["carrageenan"] = {
    "whatIsIt": "Gumi iz rdečih morskih alg, ki zgosti in se ob ohlajanju strdi v gel.",
    "whyUseIt": "• Močno veže že v drobnih količinah\n• Drži skupaj mehke paste\n• Ko se vaba ohladi, se strdi v gel",
    "inTheDough": "Surovo testo nekoliko zgosti in se strdi, ko se vaba ohlaja.",
    "duringCooking": "Ko se vaba ohladi, se strdi v gel.",
    "finishedBait": "Vabe, ki obdržijo obliko; sproščanje je nekoliko počasnejše.",
    "watchOut": "• Ščepec je dovolj: preveč postane sluzasto\n• Grudice, če najprej pride v stik s tekočino",
    "comparedWith[0].text": "Agar se strdi čvrsteje; karagenan mehkeje in bolj elastično.",
}

TECHNICAL["casein"] = {
    "identity.shortDefinition": "Mlečnokislinski kazein: mlečna beljakovina, oborjena iz posnetega mleka s kisanjem, oprana in posušena; klasična mlečna beljakovina za utrjevanje mešanic za vabe. V dobavljeni obliki približno 88 odstotkov beljakovin in 1,2 odstotka maščob.",
    "primaryFunctions[0]": "Kot gosta osnova iz mlečnih beljakovin gradi čvrste, obstojne vabe.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin (88 odstotkov) skoraj brez maščob ali laktoze.",
    "primaryFunctions[2]": "Ko se navlaži, veže in drži testo z malo moke.",
    "mechanisms[0].summary": "Kazein v s kislino oborjeni obliki se pri pH testa za vabe ne raztopi; njegovi delci vpijajo vodo iz jajc in počasi nabrekajo.",
    "mechanisms[1].summary": "Navlaženi delci kazeina nabreknejo in se stisnejo v gosto, gumijasto maso; kazein je obstojen pri segrevanju in se med kuhanjem ne strdi, jajce, ki se strdi okoli njega, pa da eno najčvrstejših struktur pri izdelavi vab.",
    "practicalUses.summary": "Uporablja se pri 5 do 30 odstotkih suhe mešanice v mešanicah mlečnih beljakovin in trdih vab za trnek, navadno uravnotežen s topnim kazeinatom, sirotko ali hidrolizatom, ki prinese privlačnost.",
    "doughEffects.summary": "Tekočino vpija počasi: testo se sprva zdi suho in se med počivanjem strdi, zato ga pustite nekaj minut počivati, preden popravite tekočino.",
    "cookingEffects.summary": "Med kuhanjem se jajce strdi okoli nabreklega kazeina in da žilavo, gumijasto skorjo; dolgo kuhanje vabo opazno utrdi.",
    "finishedBaitEffects.summary": "Trde, dolgo obstojne vabe, ki se upirajo nadležnim ribam in počasi razpadajo, same pa malo izločajo.",
    "limitations[0]": "Visoki deleži dajo zelo trde, gumijaste vabe, ki počasi razpadajo.",
    "limitations[1]": "Sam je brez okusa: prinese malo privlačnosti in malo izloča.",
    "limitations[2]": "Kakovosti se razlikujejo po zrnatosti in beljakovinah; fine kakovosti se laže mešajo in valjajo.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} je nevtralizirana, v vodi topna oblika: se raztopi, izloča in emulgira, kazein pa ostane netopen in gradi trdoto.",
}

PLAIN["casein"] = {
    "whatIsIt": "Mlečnokislinski kazein, klasična mlečna beljakovina za utrjevanje. Približno 88 odstotkov beljakovin, skoraj brez maščob.",
    "whyUseIt": "• Vabe naredi čvrste in obstojne\n• Veliko beljakovin, skoraj brez maščob\n• Veže, ko je navlažen",
    "inTheDough": "Tekočino vpija počasi. Pustite testo počivati, preden dodate več tekočine.",
    "duringCooking": "Jajce okoli njega se med kuhanjem strdi žilavo in gumijasto. Dlje ko kuhate, trša je vaba.",
    "finishedBait": "Trde, obstojne vabe, s katerimi imajo male ribe težave; same imajo malo okusa.",
    "watchOut": "• Preveč da kamnito trde vabe\n• Dodajte atraktante: sam ima malo okusa\n• Fine kakovosti se laže valjajo",
    "comparedWith[0].text": "Natrijev kazeinat se raztopi in izloča; kazein ostane zrnat in vabe utrdi.",
}

TECHNICAL["casein_hydrolysate"] = {
    "identity.shortDefinition": "Encimsko hidroliziran kazein; topni peptidi in proste aminokisline. V dobavljeni obliki približno 80 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sprošča topne mlečne peptide in aminokisline, za privlačnost v hladni vodi.",
    "primaryFunctions[1]": "Zmehča čvrste mešanice mlečnih beljakovin in pospeši njihovo razpadanje.",
    "mechanisms[0].summary": "Encimi razrežejo mlečne beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; ne vežejo in se ne strdijo več.",
    "mechanisms[1].summary": "Proste aminokisline in majhni peptidi so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporablja se pri 1 do 10 odstotkih suhe mešanice, pogosto za uravnoteženje mešanic z veliko kazeina.",
    "doughEffects.summary": "Raztopi se in zmehča testo; vezave ne doda.",
    "cookingEffects.summary": "Ne strdi se; del med kuhanjem preide v vodo.",
    "finishedBaitEffects.summary": "Vabe, ki izločajo hiter mlečno-pikanten signal in prej razpadejo.",
    "limitations[0]": "Pri visokem deležu grenak.",
    "limitations[1]": "Preveč pusti vabe mehke in kratkotrajne.",
    "limitations[2]": "Vleče vlago: hranite ga zaprtega.",
    "comparisons[0].summary": "{{ingredient:casein}} gradi trdoto in malo izloča; hidrolizat naredi ravno nasprotno.",
}

PLAIN["casein_hydrolysate"] = {
    "whatIsIt": "Kazein, ki so ga razgradili encimi. Približno 80 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro mlečno izločanje, tudi v hladni vodi\n• Zmehča trde mešanice mlečnih beljakovin",
    "inTheDough": "Raztopi se in zmehča testo; ne veže.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro izločanje in hitrejše razpadanje.",
    "watchOut": "• Grenak, če ga uporabite veliko\n• Preveč da mehke vabe\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Kazein vabe utrdi; hidrolizat poskrbi za izločanje.",
}

TECHNICAL["caseinate_blend"] = {
    "identity.shortDefinition": "Mešanica natrijevega in kalcijevega kazeinata, ki uravnoteži topnost in strjevanje. V dobavljeni obliki približno 88 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Močno veže testo in utrdi skorjo kuhanih vab.",
    "primaryFunctions[1]": "Emulgira olja in tekoče atraktante v testo.",
    "primaryFunctions[2]": "Doda topne mlečne beljakovine, ki izločajo kremasto noto.",
    "mechanisms[0].summary": "Nevtralizacija kazeina z natrijem in kalcijem ga naredi topnega v vodi; raztopljen v jajcih tvori lepljivo, gosto fazo, ki zlepi delce in se ob segrevanju z jajcem čvrsto strdi.",
    "mechanisms[1].summary": "Beljakovine kazeinata se naselijo na meje med oljem in vodo ter ločujejo oljne kapljice, zato se olja enakomerno vmešajo, namesto da bi se izcejala.",
    "practicalUses.summary": "Uporablja se pri 3 do 20 odstotkih suhe mešanice kot vezivo in emulgator v mešanicah mlečnih beljakovin in ribje moke.",
    "doughEffects.summary": "Hitro se raztopi ter testo naredi lepljivo in elastično; malo je dovolj, preveč pa da lepljivo testo, ki se težko vali.",
    "cookingEffects.summary": "Z jajcem se čvrsto strdi in da gladko, žilavo skorjo.",
    "finishedBaitEffects.summary": "Čvrste vabe z gladko skorjo, ki enakomerno sproščajo kremasto mlečno noto.",
    "limitations[0]": "Preveč naredi testo lepljivo in vabe gumijaste.",
    "limitations[1]": "Če jo tekočini dodate naenkrat, nastanejo grudice; najprej jo vmešajte v suhe praške.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} sam je bolj lepljiv in bolj topen; mešanica se strdi nekoliko čvrsteje.",
}

PLAIN["caseinate_blend"] = {
    "whatIsIt": "Mešanica natrijevega in kalcijevega kazeinata. Približno 88 odstotkov beljakovin.",
    "whyUseIt": "• Močno veže testo\n• Vmeša olja v testo\n• Doda kremasto mlečno izločanje",
    "inTheDough": "Hitro se raztopi ter testo naredi lepljivo in raztegljivo. Malo je dovolj.",
    "duringCooking": "Z jajcem se čvrsto strdi in da gladko, žilavo skorjo.",
    "finishedBait": "Čvrste vabe z gladko skorjo in enakomernim kremastim izločanjem.",
    "watchOut": "• Preveč naredi testo lepljivo\n• Najprej jo zmešajte s suhimi praški, da ne nastanejo grudice",
    "comparedWith[0].text": "Sam natrijev kazeinat je bolj lepljiv.",
}

TECHNICAL["cellulose_powder"] = {
    "identity.shortDefinition": "Prečiščena celuloza v prahu: približno 95 odstotkov netopnih vlaknin, inertno sredstvo za povečanje mase.",
    "primaryFunctions[0]": "Odpre teksturo gostih past in vab.",
    "primaryFunctions[1]": "Doda maso brez hranilne vrednosti.",
    "mechanisms[0].summary": "Netopna celulozna vlakna vpijajo vodo v svoje pore in ločujejo delce, kar da odprto, manj kompaktno strukturo.",
    "practicalUses.summary": "1 do 5 odstotkov suhe mešanice.",
    "doughEffects.summary": "Vpije nekaj tekočine ter testo naredi bolj suho in krhko.",
    "cookingEffects.summary": "Kuhanje je ne spremeni.",
    "finishedBaitEffects.summary": "Bolj odprta vaba, ki vpija vodo in nekoliko hitreje razpade.",
    "limitations[0]": "Brez hranilne vrednosti in brez vezave.",
    "limitations[1]": "Preveč naredi testo drobljivo.",
    "comparisons[0].summary": "Pšenični otrobi prav tako prinesejo vlaknine, a dodajo škrob in beljakovine; {{ingredient:cellulose_powder}} je čista inertna vlaknina.",
}

PLAIN["cellulose_powder"] = {
    "whatIsIt": "Čiste rastlinske vlaknine v prahu brez hranilne vrednosti.",
    "whyUseIt": "• Odpre goste vabe\n• Doda maso\n• Uporabite 1–5 % suhe mešanice",
    "inTheDough": "Vpije nekaj tekočine; testo postane bolj suho.",
    "duringCooking": "Kuhanje je ne spremeni.",
    "finishedBait": "Bolj odprta vaba, ki nekoliko hitreje razpade.",
    "watchOut": "• Ne doda hranilne vrednosti\n• Preveč naredi testo drobljivo",
    "comparedWith[0].text": "Pšenični otrobi prinesejo tudi nekaj hrane; celuloza je le vlaknina.",
}

TECHNICAL["cherry_flavour"] = {
    "identity.shortDefinition": "Aroma češnje: koncentrat sladke arome češnje s priokusom mandlja.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z aromami mandljev in smetane.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Aroma mandljev je sama nota marcipana; {{ingredient:cherry_flavour}} doda sadje.",
}

PLAIN["cherry_flavour"] = {
    "whatIsIt": "Sladka aroma češnje s kančkom mandlja kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Mandelj je sama nota marcipana.",
}

TECHNICAL["chickpea_flour"] = {
    "identity.shortDefinition": "Čičerikina moka, mleta iz posušene čičerike; sladko-fižolasta in kuhana veže. V dobavljeni obliki približno 22 odstotkov beljakovin, 6 odstotkov maščob in 2,5 odstotka vlaknin.",
    "primaryFunctions[0]": "Osnovni mešanici doda poceni rastlinske beljakovine (22 odstotkov) in telo.",
    "primaryFunctions[1]": "S škrobom in beljakovinami pomaga vezati kuhano vabo.",
    "primaryFunctions[2]": "Da sladko, oreškasto-fižolasto noto.",
    "mechanisms[0].summary": "Škrob stročnic med kuhanjem nabrekne in želatinizira, globulinske beljakovine pa se strdijo z jajcem; skupaj dajo zmerno vezavo.",
    "mechanisms[1].summary": "Beljakovine stročnic so bogate z lizinom, a revne z metioninom, zato žitne in živalske beljakovine dopolnjujejo, ne nadomeščajo.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice kot cenejša beljakovina in polnilo, v paru z živalskimi beljakovinami za uravnoteženje aminokislin.",
    "doughEffects.summary": "Zlahka vpija tekočino in da gladko, nekoliko težko testo.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; surove fižolaste note izginejo.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe z blagim, sladko-fižolastim okusom.",
    "limitations[0]": "Revna z metioninom: sama ni popolna beljakovina.",
    "limitations[1]": "Veliki deleži dajo goste, težke vabe.",
    "limitations[2]": "Surova moka stročnic vsebuje zaviralce encimov; kuhanje vabe jih zmanjša.",
    "comparisons[0].summary": "{{ingredient:pea_flour}} ima podobno beljakovin, a je bolj pusta in bolj škrobnata; čičerikina moka ima več maščob in slajši okus.",
}

PLAIN["chickpea_flour"] = {
    "whatIsIt": "Moka, mleta iz čičerike. Približno 22 odstotkov beljakovin.",
    "whyUseIt": "• Poceni rastlinske beljakovine in telo\n• Pomaga kuhani vabi držati\n• Da sladko, oreškasto-fižolasto noto",
    "inTheDough": "Zlahka vpija tekočino; testo je gladko in nekoliko težko.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo.",
    "finishedBait": "Zmerno čvrste vabe z blagim, sladko-fižolastim okusom.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Preveč da težke vabe\n• Da je prebavljiva, jo je treba kuhati",
    "comparedWith[0].text": "Grahova moka je bolj pusta; čičerika je slajša.",
}

TECHNICAL["chilean_fishmeal"] = {
    "identity.shortDefinition": "Čilska ribja moka iz sardonov in šurov, navadno vrhunska kakovost, sušena s paro. V dobavljeni obliki približno 66 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (66 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 66 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} je narejena večinoma samo iz sardonov; obe se obnašata podobno, svežina in kakovost pa sta pomembnejši od izvora.",
}

PLAIN["chilean_fishmeal"] = {
    "whatIsIt": "Ribja moka iz čilskih sardonov in šurov. Približno 66 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Perujska ribja moka se obnaša enako; izbirajte po svežini in kakovosti.",
}

TECHNICAL["chili_powder"] = {
    "identity.shortDefinition": "Mleti čili: mleta pekoča paprika, približno 13 odstotkov beljakovin in 14 odstotkov maščob; pekočnost in rdeča barva.",
    "primaryFunctions[0]": "Doda pekočnost in rdečo barvo.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Kapsaicin in aromatične spojine so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s pekočnostjo in rdečo barvo, ki zdržita.",
    "limitations[0]": "Pekočnost se od serije do serije razlikuje.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Oleorezin pekoče paprike je zgoščen izvleček; {{ingredient:chili_powder}} doda tudi barvo in maso.",
}

PLAIN["chili_powder"] = {
    "whatIsIt": "Mleta pekoča paprika.",
    "whyUseIt": "• Doda pekočnost in rdečo barvo\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s pekočnostjo in rdečo barvo.",
    "watchOut": "• Pekočnost se razlikuje\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Oleorezin je veliko močnejši.",
}

TECHNICAL["chilli_flavour"] = {
    "identity.shortDefinition": "Aroma čilija: koncentrat pekoče arome čilija.",
    "primaryFunctions[0]": "Vabi da toplo, obstojno noto začimb.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Note začimb izvirajo iz spojin eteričnih olj, kot sta anetol in evgenol, ter iz kapsaicinoidnih ali piperinskih izvlečkov, ki so topni v olju in obstojni.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z začimbami in osnovami s hrano za ptice.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Oleorezin pekoče paprike je bolj pekoč in bolj rdeč; {{ingredient:chilli_flavour}} je različica v obliki arome.",
}

PLAIN["chilli_flavour"] = {
    "whatIsIt": "Pekoča aroma čilija kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da toplo, obstojno noto začimb\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Note začimb so obstojne",
    "comparedWith[0].text": "Oleorezin je bolj pekoč.",
}

TECHNICAL["chlorella_powder"] = {
    "identity.shortDefinition": "Posušena klorela, zelena mikroalga; beljakovina, bogata z vitamini. V dobavljeni obliki približno 58 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Obarva vabe temno zeleno.",
    "primaryFunctions[1]": "Že v majhnem deležu doda prebavljive beljakovine, barvila in vitamine.",
    "primaryFunctions[2]": "Da fino, morsko-zeleno noto.",
    "mechanisms[0].summary": "Celice nosijo beljakovine, klorofil in karotenoide v trdi celični steni, ki jih sprošča počasi.",
    "practicalUses.summary": "Uporablja se pri 1 do 5 odstotkih suhe mešanice za barvo in zeleno noto.",
    "doughEffects.summary": "Testo močno obarva; pri teh odmerkih teksturo komaj spremeni.",
    "cookingEffects.summary": "Zelena barva med kuhanjem nekoliko potemni.",
    "finishedBaitEffects.summary": "Temno zelene vabe z rahlim morsko-zelenim izločanjem.",
    "limitations[0]": "Višji odmerki naredijo vabo grenko.",
    "limitations[1]": "Močna barva: malo je dovolj.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} nima trde celične stene in je bolj prebavljiva; klorela je bolj zelena in manj modra.",
}

PLAIN["chlorella_powder"] = {
    "whatIsIt": "Posušena alga klorela. Približno 58 odstotkov beljakovin.",
    "whyUseIt": "• Temno zelena barva\n• Beljakovine, barvila in vitamini\n• Fina zeleno-morska nota",
    "inTheDough": "Testo močno obarva; drugega se malo spremeni.",
    "duringCooking": "Zelena barva nekoliko potemni.",
    "finishedBait": "Temno zelene vabe z rahlim izločanjem.",
    "watchOut": "• Preveč naredi vabo grenko\n• Malo je dovolj",
    "comparedWith[0].text": "Spirulina je laže prebavljiva.",
}

TECHNICAL["chocolate_flavour"] = {
    "identity.shortDefinition": "Aroma čokolade: koncentrat arome čokolade.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z aromami oreščkov in smetane.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Karamela je slajša; {{ingredient:chocolate_flavour}} je globlja in rahlo grenka.",
}

PLAIN["chocolate_flavour"] = {
    "whatIsIt": "Aroma čokolade kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku je lahko grenka",
    "comparedWith[0].text": "Karamela je slajša.",
}

TECHNICAL["cinnamon_powder"] = {
    "identity.shortDefinition": "Mleti cimet: mleto cimetovo lubje; sladka, topla začimba.",
    "primaryFunctions[0]": "Doda sladko, toplo noto začimb.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Cinamaldehid in druge aromatične spojine so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s sladko, toplo noto začimb, ki zdrži.",
    "limitations[0]": "Njegove vlaknine vpijejo malo tekočine.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Muškatni orešček je toplejši in mastnejši; {{ingredient:cinnamon_powder}} je slajši.",
}

PLAIN["cinnamon_powder"] = {
    "whatIsIt": "Mleti cimet.",
    "whyUseIt": "• Doda sladko, toplo noto začimb\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s sladko, toplo noto začimb.",
    "watchOut": "• Vpije malo tekočine\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Muškatni orešček je toplejši.",
}

TECHNICAL["citric_acid"] = {
    "identity.shortDefinition": "Citronska kislina (E330): kristalinična sadna kislina, ki se zlahka raztopi in ima ostro kisel okus.",
    "primaryFunctions[0]": "Zniža pH vabe, da konzervansi na osnovi šibkih kislin bolje delujejo.",
    "primaryFunctions[1]": "Poostri sadne arome.",
    "mechanisms[0].summary": "Kot triprotonska kislina (vrednosti pKa približno 3,1, 4,8 in 6,4) zniža pH tekoče faze, kar sorbat in benzoat premakne v njuno delujočo nedisociirano obliko.",
    "mechanisms[1].summary": "Veže kovinske ione, kot sta železo in baker, ki pospešujejo žarkost maščob.",
    "practicalUses.summary": "0,1 do 0,5 odstotka suhe mešanice, raztopljeno v tekočinah; pogosta v sadnih vabah in sistemih za obstojnost.",
    "doughEffects.summary": "Popolnoma se raztopi; močno kislo testo je lahko na otip nekoliko mehkejše, ker jajčne beljakovine pri nizkem pH vežejo slabše.",
    "cookingEffects.summary": "Obstojna pri segrevanju; prenese kuhanje.",
    "finishedBaitEffects.summary": "Svežejši, ostrejši okus sadnih vab in konzervansi, ki bolje delujejo.",
    "limitations[0]": "Preveč naredi vabo ostro in kislo.",
    "limitations[1]": "Nizek pH oslabi strjenost vab, vezanih z jajci.",
    "comparisons[0].summary": "Askorbinska kislina je šibkejša kislina in predvsem antioksidant; {{ingredient:citric_acid}} je boljša izbira za znižanje pH.",
}

PLAIN["citric_acid"] = {
    "whatIsIt": "Kislina iz limon v prahu.",
    "whyUseIt": "• Konzervansi bolje delujejo\n• Poostri sadne arome\n• Uporabite 0,1–0,5 % suhe mešanice",
    "inTheDough": "Popolnoma se raztopi. Zelo kislo testo je lahko nekoliko mehkejše.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sadne vabe imajo svežejši okus.",
    "watchOut": "• Preveč ima oster okus\n• Zelo kisle vabe se strdijo nekoliko manj čvrsto",
    "comparedWith[0].text": "Vitamin C je kot kislina šibkejši in predvsem ščiti maščobe; za kislo vabo uporabite citronsko kislino.",
}

TECHNICAL["clove_powder"] = {
    "identity.shortDefinition": "Mleti klinčki: mleti nageljnove žbice, bogati z evgenolom; močna, topla začimba.",
    "primaryFunctions[0]": "Doda močno, toplo noto klinčkov.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Evgenol in druge aromatične spojine so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmešajo se s praški; pri teh odmerkih ne vplivajo na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe z močno, toplo noto klinčkov, ki zdrži.",
    "limitations[0]": "Evgenol je lokalni anestetik (olje klinčkov se uporablja za omamljanje rib): ostanite pri majhnih odmerkih.",
    "limitations[1]": "Močni: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Cimet je slajši in blažji; {{ingredient:clove_powder}} so veliko močnejši in rahlo omrtvičijo.",
}

PLAIN["clove_powder"] = {
    "whatIsIt": "Mleti klinčki.",
    "whyUseIt": "• Doda močno, toplo noto klinčkov\n• Močni že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremenijo.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe z močno, toplo noto klinčkov.",
    "watchOut": "• Zelo močni: uporabite malo\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Cimet je blažji.",
}

TECHNICAL["cmc_binder"] = {
    "identity.shortDefinition": "Karboksimetilceluloza (CMC): celulozni gumi, ki zgosti vodo in drži skupaj mehke paste.",
    "primaryFunctions[0]": "Že v zelo majhnem odmerku močno veže in zgosti.",
    "primaryFunctions[1]": "Drži skupaj mehke paste in mokra testa.",
    "primaryFunctions[2]": "Med kuhanjem ostane viskozna, ne da bi se strdila v gel.",
    "mechanisms[0].summary": "Nabite celulozne verige se raztopijo v hladni vodi in dajo viskozno, lepljivo raztopino, ki obda in zlepi delce; gela ne tvori.",
    "practicalUses.summary": "Uporablja se pri 0,2 do 2 odstotkih suhe mešanice, razporejena po suhih praških, preden dodate tekočino.",
    "doughEffects.summary": "CMC v hladni vodi takoj nabrekne ter testo naredi gladko in pastozno; če pride v stik z jajci pred suho mešanico, nastanejo grudice.",
    "cookingEffects.summary": "Med kuhanjem ostane viskozna, ne da bi se strdila v gel.",
    "finishedBaitEffects.summary": "Vabe, ki dobro obdržijo obliko, z nekoliko počasnejšim sproščanjem.",
    "limitations[0]": "Malo je dovolj: prevelik odmerek naredi testo sluzasto in vabo gumijasto.",
    "limitations[1]": "Če pride v stik s tekočino, preden je razporejena po suhi mešanici, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:guar_gum}} zgosti podobno; CMC da bolj prozoren, bolj spolzek film.",
}

PLAIN["cmc_binder"] = {
    "whatIsIt": "Celulozni gumi (CMC), ki zgosti vodo.",
    "whyUseIt": "• Močno veže že v drobnih količinah\n• Drži skupaj mehke paste\n• Med kuhanjem ostane lepljiv",
    "inTheDough": "Takoj nabrekne v gladko pasto; dodajte ga s suho mešanico.",
    "duringCooking": "Med kuhanjem ostane lepljiv.",
    "finishedBait": "Vabe, ki obdržijo obliko; sproščanje je nekoliko počasnejše.",
    "watchOut": "• Ščepec je dovolj: preveč postane sluzasto\n• Grudice, če najprej pride v stik s tekočino",
    "comparedWith[0].text": "Guar gumi zgosti skoraj enako.",
}

TECHNICAL["coarse_birdfood"] = {
    "identity.shortDefinition": "Groba mehka hrana za ptice s koščki semen in prepečenca; sestava se razlikuje od izdelka do izdelka. V dobavljeni obliki približno 15 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} je bolj fina in se laže vali.",
}

PLAIN["coarse_birdfood"] = {
    "whatIsIt": "Groba mehka hrana za ptice s koščki semen in prepečenca. Približno 15 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Splošna mešanica je bolj fina.",
}

TECHNICAL["coarse_bread_crumb"] = {
    "identity.shortDefinition": "Grobe pražene krušne drobtine; odprejo teksturo. V dobavljeni obliki približno 11 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Zrahljajo mešanico in pomagajo vabi hitro razpasti.",
    "primaryFunctions[1]": "Služijo kot poceni, lahek nosilec.",
    "primaryFunctions[2]": "Vpijajo tekoče atraktante.",
    "mechanisms[0].summary": "Škrob je bil želatiniziran pri peki, zato drobtina takoj vpije vodo in nabrekne brez kuhanja; pečena struktura je odprta in zlahka razpade.",
    "practicalUses.summary": "Uporabljajo se pri 5 do 30 odstotkih suhe mešanice v hitro razpadajočih vabah, pastah in mešanicah v slogu krmilne mešanice.",
    "doughEffects.summary": "Hitro vpijajo tekočino ter testo naredijo mehko in lahko; vežejo šibko.",
    "cookingEffects.summary": "Med kuhanjem dodajo malo čvrstosti; vaba ostane mehka do srednje čvrsta.",
    "finishedBaitEffects.summary": "Lahke vabe, ki vpijajo vodo in hitro razpadejo.",
    "limitations[0]": "Hitro razpadejo: niso za dolge izlete ali nadležne ribe.",
    "limitations[1]": "Šibka vezava; veliki deleži naredijo vabe drobljive.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} so bolj fine in bolje držijo skupaj.",
}

PLAIN["coarse_bread_crumb"] = {
    "whatIsIt": "Grobe pražene krušne drobtine.",
    "whyUseIt": "• Pomagajo vabam hitro razpasti\n• Poceni, lahek nosilec\n• Vpijajo tekočine",
    "inTheDough": "Hitro vpijajo tekočino; testo je mehko in lahko.",
    "duringCooking": "Med kuhanjem se malo strdijo.",
    "finishedBait": "Lahke vabe, ki hitro razpadejo.",
    "watchOut": "• Hitro razpadejo\n• Preveč naredi vabe drobljive",
    "comparedWith[0].text": "Fine krušne drobtine bolje držijo.",
}

TECHNICAL["coconut_flavour"] = {
    "identity.shortDefinition": "Aroma kokosa: koncentrat kremaste arome kokosa.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z ananasom in smetano.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Kokosovo olje doda maščobo in blago noto kokosa; {{ingredient:coconut_flavour}} močan vonj brez maščobe.",
}

PLAIN["coconut_flavour"] = {
    "whatIsIt": "Kremasta aroma kokosa kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Lahko je presladka",
    "comparedWith[0].text": "Kokosovo olje doda maščobo; ta doda le vonj.",
}

TECHNICAL["coconut_flour"] = {
    "identity.shortDefinition": "Razmaščen, drobno mlet kokos; približno 18 odstotkov beljakovin, 12 odstotkov maščob in 14 odstotkov vlaknin.",
    "primaryFunctions[0]": "Močno vpija tekočino.",
    "primaryFunctions[1]": "Doda blago sladko noto kokosa in vlaknine.",
    "mechanisms[0].summary": "Kokosove vlaknine vpijejo večkratnik svoje teže tekočine ter testo osušijo in utrdijo.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice.",
    "doughEffects.summary": "Zelo žejna: testo se hitro strdi; tekočino dodajajte postopoma.",
    "cookingEffects.summary": "Ostane vpojna; vaba se zmerno utrdi.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe z blagim izločanjem kokosa.",
    "limitations[0]": "Vpije veliko tekočine; prilagodite jajca.",
    "limitations[1]": "Veže šibko.",
    "comparisons[0].summary": "{{ingredient:grated_dry_coconut_flakes}} ohrani maščobo in doda žvečljivost; moka je pusta in vpojna.",
}

PLAIN["coconut_flour"] = {
    "whatIsIt": "Razmaščen, drobno mlet kokos.",
    "whyUseIt": "• Močno vpija tekočino\n• Blaga nota kokosa in vlaknine",
    "inTheDough": "Zelo žejna: tekočino dodajajte po malem.",
    "duringCooking": "Zmerno se utrdi.",
    "finishedBait": "Precej čvrste vabe z blagim izločanjem kokosa.",
    "watchOut": "• Prilagodite tekočino\n• Veže šibko",
    "comparedWith[0].text": "Nastrgan kokos ohrani maščobo in doda žvečljivost.",
}

TECHNICAL["coconut_oil"] = {
    "identity.shortDefinition": "Kokosovo olje: sladko dišeča maščoba, bogata z lavrinsko kislino, ki se pod približno 24 stopinjami Celzija strdi.",
    "primaryFunctions[0]": "Doda sladko noto kokosa in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Njegove nasičene maščobe se v topli vodi stalijo, v hladni pa strdijo in zaklenejo olje v vabi.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca. Najprej ga stalite; samo za poletje.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Nekoliko mehkejše vabe, ki izločajo rahel oljni madež.",
    "limitations[0]": "V hladni vodi se strdi: samo za poletje.",
    "limitations[1]": "Pred mešanjem ga stalite, sicer nastanejo grudice.",
    "limitations[2]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje vabe.",
    "comparisons[0].summary": "Sončnično olje v hladni vodi ostane tekoče; {{ingredient:coconut_oil}} se strdi in se izloča le v topli vodi.",
}

PLAIN["coconut_oil"] = {
    "whatIsIt": "Kokosova maščoba, na hladnem trda.",
    "whyUseIt": "• Doda sladko noto kokosa\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Nekoliko mehkejše vabe z rahlim izločanjem olja.",
    "watchOut": "• Pod približno 24 °C trdo: samo poleti\n• Pred mešanjem ga stalite",
    "comparedWith[0].text": "Sončnično olje na hladnem ostane tekoče.",
}

TECHNICAL["cod_liver_oil"] = {
    "identity.shortDefinition": "Olje iz trskinih jeter: olje iz jeter trske, bogato z vitaminoma A in D ter z močno morsko noto.",
    "primaryFunctions[0]": "Doda močan morski vonj, vitamina A in D ter energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Bogato z vitaminoma A in D: ostanite pri običajnih odmerkih.",
    "comparisons[0].summary": "Rafinirano olje trske je dezodorirano in blažje; {{ingredient:cod_liver_oil}} ohrani močan vonj.",
}

PLAIN["cod_liver_oil"] = {
    "whatIsIt": "Olje iz jeter trske.",
    "whyUseIt": "• Doda močan morski vonj ter vitamina A in D\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Močni vitamini: ne presezite odmerka",
    "comparedWith[0].text": "Rafinirano olje trske ima blažji vonj.",
}

TECHNICAL["condensed_milk"] = {
    "identity.shortDefinition": "Sladkano kondenzirano mleko: zgoščeno mleko z dodanim sladkorjem; približno 8 odstotkov beljakovin in 8 odstotkov maščob, kremasto in zelo sladko.",
    "primaryFunctions[0]": "Doda kremast, sladek mlečni okus.",
    "primaryFunctions[1]": "Testu doda lepljivost in vlago.",
    "mechanisms[0].summary": "Njegov sladkor veže vodo in ohranja vabo voljno.",
    "mechanisms[1].summary": "Mlečne beljakovine in sladkorji pri segrevanju porjavijo in dajo karamelno noto.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Gosto in lepljivo: testo naredi gladko in lepljivo. Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Rahlo porjavi; vaba se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke, kremaste, voljne vabe.",
    "limitations[0]": "Preveč da lepljive, mehke vabe.",
    "limitations[1]": "Po odprtju se pokvari: uporabite ga svežega.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} doda mleko v suhi obliki; kondenzirano mleko prinese mleko, sladkor in vlago skupaj.",
}

PLAIN["condensed_milk"] = {
    "whatIsIt": "Sladkano kondenzirano mleko: kremasto in zelo sladko.",
    "whyUseIt": "• Kremast, sladek mlečni okus\n• Lepljivost in vlaga",
    "inTheDough": "Gosto in lepljivo; testo naredi gladko. Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Malo porjavi; vaba se strdi mehkeje.",
    "finishedBait": "Sladke, kremaste, voljne vabe.",
    "watchOut": "• Preveč da lepljive vabe\n• Po odprtju ga porabite svežega",
    "comparedWith[0].text": "Mleko v prahu je suho; kondenzirano mleko prinese tudi sladkor in vlago.",
}

TECHNICAL["condensed_milk_flavour"] = {
    "identity.shortDefinition": "Aroma kondenziranega mleka: koncentrat sladke arome kondenziranega mleka.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam iz mlečnih beljakovin.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Pravo kondenzirano mleko prinese sladkor in mlečno suho snov; {{ingredient:condensed_milk_flavour}} le vonj.",
}

PLAIN["condensed_milk_flavour"] = {
    "whatIsIt": "Sladka aroma kondenziranega mleka kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Lahko je presladka",
    "comparedWith[0].text": "Pravo kondenzirano mleko je hrana; to je le aroma.",
}

TECHNICAL["cork_balls_paste_wrap"] = {
    "identity.shortDefinition": "Plutaste kroglice za oblaganje s pasto: vnaprej oblikovane plutaste kroglice (približno 0,25 g/ml), ki jih obložite s pasto za natančno uravnotežene vabe.",
    "primaryFunctions[0]": "Vabe za trnek naredi plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Daje vzgon s plutastim jedrom.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Trdno plutasto jedro da stalen, predvidljiv vzgon, ki ga plast paste okoli njega uravnoteži.",
    "practicalUses.summary": "5 do 30 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Ne vmeša se: pasto ovijte okoli kroglice.",
    "cookingEffects.summary": "Prenesejo kuhanje; plast paste se strdi okoli njih.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Plast paste mora biti enakomerna, sicer vaba leži postrani.",
    "limitations[1]": "Inertne: brez hranilne vrednosti in brez privlačnosti; uporabljajte jih le za vabe za trnek.",
    "comparisons[0].summary": "Plutast prah razporedi vzgon po pasti; {{ingredient:cork_balls_paste_wrap}} ga zgostijo v sredini, kar olajša uravnoteženje.",
}

PLAIN["cork_balls_paste_wrap"] = {
    "whatIsIt": "Majhne plutaste kroglice za oblaganje s pasto.",
    "whyUseIt": "• Vabe za trnek naredijo plovne\n• Vzgon iz plutastega jedra\n• Uporabite 5–30 % suhe mešanice",
    "inTheDough": "Pasta postane lažja in nekoliko bolj suha; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Pasto nanesite enakomerno\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Plutast prah razporedi vzgon po pasti.",
}

TECHNICAL["cork_dust"] = {
    "identity.shortDefinition": "Plutast prah: fin plutast prah (približno 0,18 g/ml v rahlem stanju), naraven material za vzgon, ki se vvalja v pasto za vabe za trnek.",
    "primaryFunctions[0]": "Vabe za trnek naredi plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Daje vzgon z naravno pluto.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Pluta je lubje iz zaprtih, z zrakom napolnjenih celic z voščenimi stenami, zato ostane lahka in vodo vpija le počasi.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Fin plutast prah skoraj ne vpija tekočine in olajša pasto; testo postane bolj suho in drobljivo, zato tekočino dodajajte počasi in se za vezavo zanesite na jajčni albumin ali kazeinat.",
    "cookingEffects.summary": "Prenese kuhanje; kratko kuhanje ohrani največ vzgona, ker pasta okoli njega vpije manj vode.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Počasi vpija vodo: pop-up vabe v nekaj dneh v vodi izgubijo vzgon.",
    "limitations[1]": "Inerten: brez hranilne vrednosti in brez privlačnosti; uporabljajte ga le za vabe za trnek.",
    "comparisons[0].summary": "Plutast granulat je bolj grob in da bolj hrapavo površino; {{ingredient:cork_dust}} se gladko vali.",
}

PLAIN["cork_dust"] = {
    "whatIsIt": "Fin plutast prah.",
    "whyUseIt": "• Vabe za trnek naredi plovne\n• Vzgon iz naravne plute\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Pasto naredi lahko in nekoliko drobljivo; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• V vodi počasi izgublja vzgon\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Granulat je bolj grob.",
}

TECHNICAL["cork_granules"] = {
    "identity.shortDefinition": "Plutast granulat: majhna plutasta zrnca (približno 0,22 g/ml v rahlem stanju); naraven vzgon z grobo teksturo.",
    "primaryFunctions[0]": "Vabe za trnek naredi plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Daje vzgon z grobo pluto.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Zaprte, z zrakom napolnjene plutaste celice ohranjajo zrnca lahka.",
    "practicalUses.summary": "3 do 20 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Groba zrnca ostanejo v pasti kot vidne drobtinice; dobro dvigujejo, a odprejo površino, zato jih vvaljajte v pasto, ki čvrsto veže.",
    "cookingEffects.summary": "Prenese kuhanje.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Groba zrnca lahko prebodejo skorjo in spustijo vodo noter.",
    "limitations[1]": "Inerten: brez hranilne vrednosti in brez privlačnosti; uporabljajte ga le za vabe za trnek.",
    "comparisons[0].summary": "Plutast prah se vali bolj gladko; {{ingredient:cork_granules}} pusti grobo, luknjičavo površino.",
}

PLAIN["cork_granules"] = {
    "whatIsIt": "Majhna plutasta zrnca.",
    "whyUseIt": "• Vabe za trnek naredi plovne\n• Vzgon iz grobe plute\n• Uporabite 3–20 % suhe mešanice",
    "inTheDough": "Grobe drobtinice, ki dobro dvigujejo, a odprejo površino.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Grob: lahko oslabi skorjo\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Plutast prah se vali bolj gladko.",
}

TECHNICAL["cork_microgranules"] = {
    "identity.shortDefinition": "Plutast mikrogranulat: zelo fina plutasta zrnca velikosti 0,2 do 0,5 mm (približno 0,20 g/ml v rahlem stanju) za gladko plovno pasto.",
    "primaryFunctions[0]": "Vabe za trnek naredi plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Daje vzgon s fino pluto.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Zaprte, z zrakom napolnjene plutaste celice ohranjajo zrnca lahka.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Med prahom in granulatom: mikrogranulat se enakomerno vmeša, dobro dviguje in pusti bolj gladko skorjo kot grob granulat.",
    "cookingEffects.summary": "Prenese kuhanje; kratko kuhanje ohrani največ vzgona.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "V nekaj dneh počasi vpije vodo.",
    "limitations[1]": "Inerten: brez hranilne vrednosti in brez privlačnosti; uporabljajte ga le za vabe za trnek.",
    "comparisons[0].summary": "Plutast prah je še bolj fin; {{ingredient:cork_microgranules}} da nekoliko več teksture.",
}

PLAIN["cork_microgranules"] = {
    "whatIsIt": "Zelo fina plutasta zrnca.",
    "whyUseIt": "• Vabe za trnek naredi plovne\n• Vzgon iz fine plute\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Enakomerno se vmeša in pusti gladko skorjo.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• V vodi počasi izgublja vzgon\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Plutast prah je bolj fin.",
}

TECHNICAL["corn_flour"] = {
    "identity.shortDefinition": "Koruzni škrob: rafiniran koruzni škrob, skoraj brez beljakovin in maščob.",
    "primaryFunctions[0]": "Močno veže, ko med kuhanjem želatinizira.",
    "primaryFunctions[1]": "Zategne skorjo in utrdi vabo, ko se ohlaja.",
    "primaryFunctions[2]": "Že v majhnih odmerkih zgosti glug in pasto.",
    "mechanisms[0].summary": "Zrnca koruznega škroba nabreknejo in želatinizirajo pri približno 62 do 72 stopinjah Celzija, ob ohlajanju pa se amiloza strdi v čvrst gel, ki drži vabo skupaj.",
    "practicalUses.summary": "Uporablja se pri 2 do 10 odstotkih suhe mešanice kot vezivo.",
    "doughEffects.summary": "V surovem testu se obnaša kot fin, suh prah in veže malo, dokler ni kuhan.",
    "cookingEffects.summary": "Med kuhanjem želatinizira in se čvrsto strdi, ko se vaba ohlaja.",
    "finishedBaitEffects.summary": "Čvrste vabe s tesno skorjo.",
    "limitations[0]": "Do segrevanja ne naredi ničesar: drobljivega surovega testa ne more rešiti.",
    "limitations[1]": "Preveč da trdo, steklasto skorjo, ki počasi sprošča.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} bolj nabrekne in da bolj gladko, bolj elastično strjenost; koruzni škrob se strdi čvrsteje in bolj motno.",
}

PLAIN["corn_flour"] = {
    "whatIsIt": "Čisti koruzni škrob.",
    "whyUseIt": "• Močno veže, ko je kuhan\n• Zategne skorjo\n• Zgosti glug",
    "inTheDough": "V surovem testu je kot suh prah; veže šele, ko je kuhan.",
    "duringCooking": "Med kuhanjem nabrekne in se čvrsto strdi, ko se ohladi.",
    "finishedBait": "Čvrste vabe s tesno skorjo.",
    "watchOut": "• Drobljivega surovega testa ne popravi\n• Preveč da trdo skorjo",
    "comparedWith[0].text": "Krompirjev škrob da bolj gladko, bolj elastično strjenost; koruzni škrob se strdi čvrsteje.",
}

TECHNICAL["corn_gluten"] = {
    "identity.shortDefinition": "Koruzni gluten: beljakovinski delež, ki ostane pri mokrem mletju koruze, približno 60 odstotkov beljakovin; rumen in bogat s ksantofili.",
    "primaryFunctions[0]": "Poceni doda zgoščene rastlinske beljakovine.",
    "primaryFunctions[1]": "Obarva vabe rumeno.",
    "primaryFunctions[2]": "Gradi čvrstost brez lepljivosti.",
    "mechanisms[0].summary": "Večinoma zein, netopna koruzna beljakovina z zelo malo lizina in triptofana, z rumenimi ksantofilnimi barvili.",
    "mechanisms[1].summary": "Zein odbija vodo, zato moka vpije malo tekočine in veže šibko.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice kot poceni beljakovina in rumena barva.",
    "doughEffects.summary": "Vpije malo tekočine; da suho, krhko testo.",
    "cookingEffects.summary": "Med kuhanjem ostane v čvrstih delcih.",
    "finishedBaitEffects.summary": "Čvrste rumene vabe z malo izločanja.",
    "limitations[0]": "Zelo malo lizina: nikoli glavna beljakovina.",
    "limitations[1]": "Veže šibko; potrebuje veziva.",
    "limitations[2]": "Malo lastne privlačnosti.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} ima veliko boljše razmerje aminokislin in dobro veže; koruzni gluten je cenejši, ima malo lizina in veže šibko.",
}

PLAIN["corn_gluten"] = {
    "whatIsIt": "Moka iz koruznih beljakovin, približno 60 odstotkov beljakovin, živo rumena.",
    "whyUseIt": "• Poceni rastlinske beljakovine\n• Rumena barva\n• Čvrstost brez lepljivosti",
    "inTheDough": "Vpije malo tekočine; testo je suho in krhko.",
    "duringCooking": "Med kuhanjem ostane v čvrstih koščkih.",
    "finishedBait": "Čvrste rumene vabe, ki malo izločajo.",
    "watchOut": "• Slabo razmerje beljakovin\n• Potrebuje veziva\n• Malo privlačnosti",
    "comparedWith[0].text": "Sojin izolat je boljša beljakovina in veže; koruzni gluten je cenejši in rumen.",
}

TECHNICAL["corn_steep_liquor_liquid"] = {
    "identity.shortDefinition": "Tekoča koruzna namakalna voda s približno 50 odstotki suhe snovi; kiselkasta, topna in fermentirana. V dobavljeni obliki približno 22 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda kiselkast, fermentiran okus, bogat s topnimi aminokislinami in peptidi.",
    "primaryFunctions[1]": "Močno se izloča, tudi v hladni vodi.",
    "primaryFunctions[2]": "Vabo rahlo okisa.",
    "mechanisms[0].summary": "Pri namakanju koruze v topli vodi z žveplovim dioksidom mlečnokislinske bakterije fermentirajo topne snovi; tekočina je kisla in bogata s prostimi aminokislinami, peptidi, mlečno kislino in minerali.",
    "mechanisms[1].summary": "Njene proste aminokisline in mlečna kislina se raztopijo in takoj izločajo.",
    "practicalUses.summary": "Dodaja se 5 do 80 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; kiselkastost se omili.",
    "finishedBaitEffects.summary": "Vabe z močnim, kiselkastim izločanjem.",
    "limitations[0]": "Kisla in močna: preveč da kislo, ostro vabo.",
    "limitations[1]": "Gosta in spremenljiva: dobro pretresite in preverite suho snov.",
    "comparisons[0].summary": "{{ingredient:csl}} je isti izdelek pod kratkim imenom.",
}

PLAIN["corn_steep_liquor_liquid"] = {
    "whatIsIt": "Tekoča koruzna namakalna voda s približno 50 odstotki suhe snovi.",
    "whyUseIt": "• Kiselkast fermentiran okus z aminokislinami\n• Močno izločanje, tudi v hladni vodi\n• Vabo rahlo okisa",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; kiselkastost se omili.",
    "finishedBait": "Vabe z močnim, kiselkastim izločanjem.",
    "watchOut": "• Preveč naredi vabe kisle\n• Dobro pretresite: se useda",
    "comparedWith[0].text": "CSL je isto.",
}

TECHNICAL["corn_steep_liquor_powder"] = {
    "identity.shortDefinition": "Koruzna namakalna voda v prahu: posušena koruzna namakalna voda, fermentirana voda za namakanje pri mletju koruze; kiselkasta in bogata s topnim dušikom, približno 45 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda kiselkasto, fermentirano, topno izločanje.",
    "primaryFunctions[1]": "Dobro deluje v hladni vodi.",
    "mechanisms[0].summary": "Mlečnokislinska fermentacija med namakanjem sprosti peptide, aminokisline in organske kisline, ki se raztopijo in hitro izločajo.",
    "practicalUses.summary": "1 do 5 odstotkov suhe mešanice.",
    "doughEffects.summary": "Raztopi se ter testo naredi rahlo lepljivo in kislo.",
    "cookingEffects.summary": "Del preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Kiselkasto, hitro izločanje.",
    "limitations[0]": "Higroskopna: hranite jo zaprto.",
    "limitations[1]": "Njena kislost pri visokih odmerkih rahlo oslabi strjevanje jajc.",
    "comparisons[0].summary": "Tekoči CSL prinese iste topne snovi z vodo; {{ingredient:corn_steep_liquor_powder}} ohrani mešanico suho.",
}

PLAIN["corn_steep_liquor_powder"] = {
    "whatIsIt": "Posušena koruzna namakalna voda: kiselkaste, fermentirane topne snovi koruze.",
    "whyUseIt": "• Kiselkasto, hitro izločanje\n• Dobra v hladni vodi\n• Uporabite 1–5 % suhe mešanice",
    "inTheDough": "Testo naredi nekoliko lepljivo in kislo.",
    "duringCooking": "Nekaj se je med kuhanjem izpere.",
    "finishedBait": "Kiselkasto, hitro izločanje.",
    "watchOut": "• Hranite jo zaprto\n• Preveč zmehča strjenost",
    "comparedWith[0].text": "Tekoči CSL je isto z vodo.",
}

TECHNICAL["cornmeal_coarse"] = {
    "identity.shortDefinition": "Grobo mleta rumena koruza; da odprto, drobljivo teksturo, ki razpada. V dobavljeni obliki približno 8,5 odstotka beljakovin in 3,6 odstotka maščob.",
    "primaryFunctions[0]": "Doda sladek koruzni okus in živo rumeno barvo.",
    "primaryFunctions[1]": "Odpre teksturo, da vaba vpija vodo in razpada.",
    "primaryFunctions[2]": "Služi kot poceni, znan nosilec za vabe v slogu partiklov.",
    "mechanisms[0].summary": "Koruzni škrob pri običajnem kuhanju želatinizira le na površini grobih delcev, zato delci ostanejo ločeni, vezava pa je šibka do zmerna.",
    "mechanisms[1].summary": "Koruza vsebuje rumene karotenoide, njene beljakovine pa imajo malo lizina in triptofana.",
    "practicalUses.summary": "Uporablja se pri 3 do 40 odstotkih suhe mešanice v sladkih osnovah in osnovah v slogu partiklov.",
    "doughEffects.summary": "Grobi delci vpijajo tekočino počasi in dajo drobljivo testo; pred valjanjem ga pustite počivati.",
    "cookingEffects.summary": "Delci se na površini zmehčajo in ostanejo ločeni; vaba se zmerno utrdi.",
    "finishedBaitEffects.summary": "Odprte, drobljive vabe, ki razpadejo in hitro sproščajo atraktante.",
    "limitations[0]": "Šibka vezava: grobe kakovosti potrebujejo jajca in veziva, da držijo.",
    "limitations[1]": "Malo lizina: nosilec, ne vir beljakovin.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} je bolj fin in bolje drži skupaj.",
}

PLAIN["cornmeal_coarse"] = {
    "whatIsIt": "Grobo mleta rumena koruza.",
    "whyUseIt": "• Sladek koruzni okus in rumena barva\n• Odpre teksturo\n• Poceni, znan nosilec",
    "inTheDough": "Tekočino vpija počasi in je drobljiva; pustite jo počivati.",
    "duringCooking": "Delci se zunaj zmehčajo in ostanejo ločeni.",
    "finishedBait": "Odprte vabe, ki hitro razpadejo.",
    "watchOut": "• Potrebuje jajca in veziva, da drži\n• Slabe beljakovine",
    "comparedWith[0].text": "Koruzni šrot je bolj fin.",
}

TECHNICAL["crab_egg_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček rakovičjih jajčec, bogat s prostimi aminokislinami in karotenoidi. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus rakovice, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Ekstrakcija prenese topne snovi jajčec - proste aminokisline, nukleotide in karotenoidno barvo.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} je širši izvleček kozic in rakovic; izvleček jajčec je bolj specifičen in slabše dokumentiran.",
}

PLAIN["crab_egg_extract"] = {
    "whatIsIt": "Tekoči izvleček rakovičjih jajčec.",
    "whyUseIt": "• Hiter okus rakovice v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček rakov je širša, bolj znana izbira.",
}

TECHNICAL["crab_flavour"] = {
    "identity.shortDefinition": "Aroma rakovice: koncentrat arome rakovice.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam z morskimi sadeži.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Kozica je bolj slana; {{ingredient:crab_flavour}} je slajša.",
}

PLAIN["crab_flavour"] = {
    "whatIsIt": "Aroma rakovice kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan morski vonj",
    "comparedWith[0].text": "Kozica je bolj slana.",
}

TECHNICAL["crab_meal"] = {
    "identity.shortDefinition": "Posušene, mlete rakovice z oklepom; bogate s hitinom in kalcijem ter grobe teksture. V dobavljeni obliki približno 32 odstotkov beljakovin, 3 odstotke maščob in 14 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (32 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njena tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} ima več beljakovin in manj oklepa; moka iz rakovic je najbolj groba moka rakov z največ pepela.",
}

PLAIN["crab_meal"] = {
    "whatIsIt": "Posušene, mlete rakovice z oklepom: grobe ter bogate s hitinom in kalcijem. Približno 32 odstotkov beljakovin, z veliko oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Moka iz kozic ima več beljakovin; moka iz rakovic ima največ oklepa.",
}

TECHNICAL["crayfish_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Tekoči hidrolizat potočnega raka; atraktant rakov za namakanje in pasto. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus potočnega raka, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate}} je morski dvojnik; potočni rak je sladkovodni rak.",
}

PLAIN["crayfish_hydrolysate_liquid"] = {
    "whatIsIt": "Tekoči hidrolizat potočnega raka.",
    "whyUseIt": "• Hiter okus potočnega raka v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Hidrolizat kozic je morski dvojnik.",
}

TECHNICAL["crayfish_meal"] = {
    "identity.shortDefinition": "Posušeni, mleti potočni raki z oklepom; atraktant rakov z naravnimi karotenoidi. V dobavljeni obliki približno 40 odstotkov beljakovin, 6 odstotkov maščob in 12 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (40 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njena tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} ima nekoliko več beljakovin in manj oklepa; moka iz potočnega raka je bolj groba in ima več pepela.",
}

PLAIN["crayfish_meal"] = {
    "whatIsIt": "Posušeni, mleti potočni raki z oklepom. Približno 40 odstotkov beljakovin, z veliko oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Moka iz kozic ima nekoliko več beljakovin in manj oklepa.",
}

TECHNICAL["cream_flavour"] = {
    "identity.shortDefinition": "Aroma smetane: koncentrat sladke arome smetane z gladko mlečno noto.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema s skoraj vsakim sadjem.",
    "doughEffects.summary": "Nekaj mililitrov gre v jajca in testo ostane, kakršno je bilo; kremasta nota se ujema z mlečnimi beljakovinami in sirotko v isti mešanici.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Sladka smetana je slajša; {{ingredient:cream_flavour}} je bolj gladka.",
}

PLAIN["cream_flavour"] = {
    "whatIsIt": "Sladka aroma smetane kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Nekaj ml v jajcih; testo se vali kot prej.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku je lahko presladka",
    "comparedWith[0].text": "Sladka smetana je slajša.",
}

TECHNICAL["cream_flavours"] = {
    "identity.shortDefinition": "Arome smetane (mešanica v prahu): mešanica arome smetane v prahu na nosilcu iz maltodekstrina.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Nosilec se raztopi v tekočini testa in sprosti aromo, ki se nato izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, primešano praškom; aroma je na nosilcu iz maltodekstrina.",
    "doughEffects.summary": "Zmeša se s praški in se raztopi, ko dodate tekočino; ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Tekoči koncentrat gre v jajca; {{ingredient:cream_flavours}} gre v suho mešanico.",
}

PLAIN["cream_flavours"] = {
    "whatIsIt": "Aroma smetane v prahu.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Zmešajte jo s praški; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Lahko je presladka",
    "comparedWith[0].text": "Tekoča aroma gre v jajca.",
}

TECHNICAL["crustacean_extract_concentrate"] = {
    "identity.shortDefinition": "Zgoščen, v vodi topen izvleček kozic in rakovic za dipe in pasto. V dobavljeni obliki približno 20 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus rakov, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} je šibkejša različica, pripravljena za uporabo.",
}

PLAIN["crustacean_extract_concentrate"] = {
    "whatIsIt": "Zgoščen topen izvleček kozic in rakovic.",
    "whyUseIt": "• Hiter okus rakov v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Tekoči izvleček rakov je šibkejši.",
}

TECHNICAL["csl"] = {
    "identity.shortDefinition": "Koruzna namakalna voda (CSL): kisla, fermentirana voda od namakanja koruze pri mokrem mletju, bogata s topnimi beljakovinami in aminokislinami. V dobavljeni obliki približno 22 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda kiselkast, fermentiran okus, bogat s topnimi aminokislinami in peptidi.",
    "primaryFunctions[1]": "Močno se izloča, tudi v hladni vodi.",
    "primaryFunctions[2]": "Vabo rahlo okisa.",
    "mechanisms[0].summary": "Pri namakanju koruze v topli vodi z žveplovim dioksidom mlečnokislinske bakterije fermentirajo topne snovi; tekočina je kisla in bogata s prostimi aminokislinami, peptidi, mlečno kislino in minerali.",
    "mechanisms[1].summary": "Njene proste aminokisline in mlečna kislina se raztopijo in takoj izločajo.",
    "practicalUses.summary": "Dodaja se 5 do 80 ml na kg suhe mešanice sladkim vabam, vabam s hrano za ptice in partiklom kot kisel, fermentiran atraktant, šteto med mokre sestavine; uporablja se tudi za namakanje partiklov.",
    "doughEffects.summary": "Gosta, kisla in rjava: koruzna namakalna voda naredi testo lepljivo in temnejše, in ker je približno polovica vode, nadomesti del jajc ali vode.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; kiselkastost se omili.",
    "finishedBaitEffects.summary": "Vabe z močnim, kiselkastim izločanjem.",
    "limitations[0]": "Kisla in močna: preveč da kislo, ostro vabo.",
    "limitations[1]": "Gosta in spremenljiva: dobro pretresite in preverite suho snov.",
    "comparisons[0].summary": "{{ingredient:corn_steep_liquor_liquid}} je isti izdelek pod polnim imenom, prodajan s približno 50 odstotki suhe snovi.",
}

PLAIN["csl"] = {
    "whatIsIt": "Koruzna namakalna voda: fermentirana voda od namakanja koruze.",
    "whyUseIt": "• Kiselkast fermentiran okus z aminokislinami\n• Močno izločanje, tudi v hladni vodi\n• Vabo rahlo okisa",
    "inTheDough": "Gosta in kisla: testo postane lepljivo in temno; uporabite malo manj jajc.",
    "duringCooking": "Velik del se izpere; kiselkastost se omili.",
    "finishedBait": "Vabe z močnim, kiselkastim izločanjem.",
    "watchOut": "• Preveč naredi vabe kisle\n• Dobro pretresite: se useda",
    "comparedWith[0].text": "Koruzna namakalna voda je isto.",
}

TECHNICAL["custard_flavour"] = {
    "identity.shortDefinition": "Aroma vaniljevega pudinga: koncentrat arome vaniljeve kreme.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam z veliko jajc in mleka.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Vanilija je ena sama nota; {{ingredient:custard_flavour}} doda jajčno, kremasto polnost.",
}

PLAIN["custard_flavour"] = {
    "whatIsIt": "Aroma vaniljevega pudinga kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Lahko je presladka",
    "comparedWith[0].text": "Vanilija je preprostejša.",
}

TECHNICAL["dairy_creamer"] = {
    "identity.shortDefinition": "Razpršilno sušena mešanica smetane in glukoznega sirupa; mastna in kremasta. V dobavljeni obliki približno 5 odstotkov beljakovin in 30 odstotkov maščob.",
    "primaryFunctions[0]": "Doda kremast, z laktozo sladek okus, ki se dobro izloča.",
    "primaryFunctions[1]": "Prinese mlečno maščobo, ki zmehča vabo in nosi arome smetane.",
    "primaryFunctions[2]": "Med kuhanjem nekoliko porjavi in karamelizira ter doda noto kuhanega mleka.",
    "mechanisms[0].summary": "Predvsem laktoza s 5 odstotki mlečnih beljakovin in 30 odstotki mlečne maščobe; laktoza in sirotkine beljakovine se raztopijo in izločajo.",
    "mechanisms[1].summary": "Laktoza pri segrevanju reagira z mlečnimi beljakovinami in da rjavo barvo ter karamelne note.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v sladkih, kremastih in sadnih vabah.",
    "doughEffects.summary": "Deloma se raztopi ter testo naredi mehkejše in bolj gladko; veže kvečjemu zmerno.",
    "cookingEffects.summary": "Nekoliko porjavi in zmehča strjevanje; dolgo kuhanje potemni vabo.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim, kremastim izločanjem. Maščoba da gladko, bogato teksturo.",
    "limitations[0]": "Laktoza vleče vlago, maščoba pa sčasoma postara: hranite jo dobro zaprto in uporabite svežo.",
    "limitations[1]": "Visoki deleži zmehčajo vabo in skrajšajo njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} ima veliko več beljakovin; smetana v prahu je večinoma maščoba in sladkor ter predvsem nosi arome smetane.",
}

PLAIN["dairy_creamer"] = {
    "whatIsIt": "Razpršilno sušena smetana in glukoza; mastna in kremasta. Približno 5 odstotkov beljakovin in 30 odstotkov maščob.",
    "whyUseIt": "• Kremast, sladek okus, ki se dobro izloča\n• Mlečna maščoba za bogato teksturo\n• Nota kuhanega mleka",
    "inTheDough": "Testo naredi mehkejše in bolj gladko.",
    "duringCooking": "Nekoliko porjavi in zmehča strjevanje.",
    "finishedBait": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "watchOut": "• Hranite jo zaprto in svežo\n• Preveč da mehke vabe",
    "comparedWith[0].text": "Mleko v prahu ima več beljakovin; smetana v prahu je večinoma maščoba in sladkor.",
}

TECHNICAL["danish_fishmeal"] = {
    "identity.shortDefinition": "Danska nizkotemperaturna ribja moka iz peščenk in papalin; vrhunska, zelo prebavljiva kakovost. V dobavljeni obliki približno 71 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (71 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 71 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "mechanisms[2].summary": "Sušenje pri nizki temperaturi omeji toplotne poškodbe in oksidacijo beljakovin, zato je večji del prebavljiv kot pri standardnih kakovostih, sušenih s paro.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:scandinavian_fishmeal}} je ista vrsta nizkotemperaturne severnomorske moke, narejena iz slanika in sinjega mola namesto iz peščenk in papalin.",
}

PLAIN["danish_fishmeal"] = {
    "whatIsIt": "Danska nizkotemperaturna ribja moka iz peščenk in papalin. Približno 71 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Skandinavska ribja moka je ista vrsta nežno sušene moke iz drugih vrst rib.",
}

TECHNICAL["defatted_soya_flour"] = {
    "identity.shortDefinition": "S topilom ekstrahirana, razmaščena sojina moka s približno 50 odstotki beljakovin. V dobavljeni obliki približno 50 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Prinese rastlinske beljakovine (50 odstotkov) z najboljšim razmerjem aminokislin med običajnimi stročnicami.",
    "primaryFunctions[1]": "Doda sladko, fižolasto ozadje okusa in telo.",
    "primaryFunctions[2]": "Zmerno veže in dobro vpija vodo.",
    "mechanisms[0].summary": "Sojine beljakovine so bogate z lizinom, a imajo omejeno količino metionina; večina olja je odstranjena.",
    "mechanisms[1].summary": "Surova soja vsebuje zaviralce tripsina in zelen, fižolast okus; kuhanje vabe zmanjša zaviralce in fižolast okus.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v osnovah z ribjo moko, hrano za ptice in oreščki kot cenejša beljakovina.",
    "doughEffects.summary": "Vpije precej tekočine in da gladko testo.",
    "cookingEffects.summary": "Med kuhanjem se utrdi z jajcem.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe s sladkim, oreškasto-fižolastim izločanjem.",
    "limitations[0]": "Revna z metioninom: kombinirajte jo z živalskimi beljakovinami.",
    "limitations[1]": "Nepražena moka ima zelen, fižolast okus, dokler ni kuhana.",
    "limitations[2]": "Veliki deleži dajo goste, težke vabe.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} ohrani olje, zato ima manj beljakovin in več energije; razmaščena moka je bolj pusta in se dlje ohrani.",
}

PLAIN["defatted_soya_flour"] = {
    "whatIsIt": "Sojina moka z odstranjenim oljem. Približno 50 odstotkov beljakovin in 1,5 odstotka maščob.",
    "whyUseIt": "• Ugodna rastlinska beljakovina\n• Sladka, fižolasta nota\n• Zmerno veže",
    "inTheDough": "Vpije precej tekočine; testo je gladko.",
    "duringCooking": "Utrdi se z jajcem.",
    "finishedBait": "Zmerno čvrste vabe s sladkim, oreškastim izločanjem.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Surova moka ima fižolast okus, dokler ni kuhana\n• Veliki deleži dajo goste vabe",
    "comparedWith[0].text": "Polnomastna soja ohrani olje; razmaščena je bolj pusta.",
}

TECHNICAL["dense_hookbait_weighting_agent"] = {
    "identity.shortDefinition": "Obtežilo za vabe za trnek: inerten mineralni prah (približno 1,4 g/ml v rahlem stanju), s katerim vabe za trnek potonejo in ostanejo na dnu.",
    "primaryFunctions[0]": "Vabe za trnek potopi in jih drži na dnu.",
    "primaryFunctions[1]": "Uravnoteži vzgon sestavin za pop-up vabe.",
    "mechanisms[0].summary": "Gost, netopen mineral dvigne gostoto vabe nad gostoto vode.",
    "practicalUses.summary": "1 do 10 odstotkov suhe mešanice.",
    "doughEffects.summary": "Doda težo in testo rahlo osuši; ne veže.",
    "cookingEffects.summary": "Kuhanje nanj ne vpliva.",
    "finishedBaitEffects.summary": "Težje vabe za trnek, ki hitreje potonejo in trdno ležijo na dnu.",
    "limitations[0]": "Sestava je odvisna od izdelka.",
    "limitations[1]": "Brez hranilne vrednosti; uporabljajte ga le za vabe za trnek in v majhnih odmerkih.",
    "comparisons[0].summary": "Lupine školjk v prahu dodajo tudi kalcij in zrnatost; {{ingredient:dense_hookbait_weighting_agent}} je gostejše.",
}

PLAIN["dense_hookbait_weighting_agent"] = {
    "whatIsIt": "Težek mineralni prah za vabe za trnek.",
    "whyUseIt": "• Vabe za trnek potopi\n• Uravnoteži pop-up vabe\n• Uporabite 1–10 % suhe mešanice",
    "inTheDough": "Testo naredi težje in nekoliko bolj suho.",
    "duringCooking": "Kuhanje ga ne spremeni.",
    "finishedBait": "Težje vabe, ki potonejo in ostanejo na mestu.",
    "watchOut": "• Izdelki se razlikujejo\n• Brez hranilne vrednosti",
    "comparedWith[0].text": "Lupine školjk v prahu so lažje in zrnate.",
}

TECHNICAL["dicalcium_phosphate"] = {
    "identity.shortDefinition": "Dikalcijev fosfat: krmni fosfat, ki prinaša kalcij in fosfor.",
    "primaryFunctions[0]": "Doda kalcij in fosfor.",
    "primaryFunctions[1]": "Zaokroži hranilno vrednost mešanic za dolgotrajno krmljenje.",
    "mechanisms[0].summary": "Slabo topen kalcijev fosfat, ki prinaša oba minerala.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Kuhanje na minerale ne vpliva.",
    "finishedBaitEffects.summary": "Pri teh odmerkih ni opazne spremembe teksture ali okusa.",
    "limitations[0]": "Mešanice z veliko ribje moke že vsebujejo dovolj obeh mineralov.",
    "limitations[1]": "Ne prinese lastne privlačnosti.",
    "comparisons[0].summary": "Kalcijev karbonat doda le kalcij; {{ingredient:dicalcium_phosphate}} doda tudi fosfor.",
}

PLAIN["dicalcium_phosphate"] = {
    "whatIsIt": "Krmni mineral s kalcijem in fosforjem.",
    "whyUseIt": "• Doda kalcij in fosfor.\n• Zaokroži hranilno vrednost dolgotrajnih vab\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Kuhanje ga ne spremeni.",
    "finishedBait": "Okus in tekstura se ne spremenita.",
    "watchOut": "• Mešanice z ribjo moko ga redko potrebujejo\n• Brez lastne privlačnosti",
    "comparedWith[0].text": "Kalcijev karbonat da le kalcij.",
}

TECHNICAL["disodium_guanylate_e627"] = {
    "identity.shortDefinition": "Dinatrijev gvanilat (E627): natrijeva sol gvanozin monofosfata, močan ojačevalec okusa umami.",
    "primaryFunctions[0]": "Skupaj s prostimi aminokislinami okrepi pikanten okus (umami).",
    "primaryFunctions[1]": "Doda pikanten signal, ki se hitro izloča.",
    "mechanisms[0].summary": "Nukleotidi, kot sta IMP in GMP, dajejo okus umami in močno ojačajo okus glutamata in drugih prostih aminokislin; več vrst rib se na IMP odziva kot na spodbujevalec hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice, skupaj z aminokislinami ali pikantno osnovo.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Pri temperaturi vrenja je obstojen, dokler traja kuhanje.",
    "finishedBaitEffects.summary": "Pikanten okus, ki se hitro izloča.",
    "limitations[0]": "Najbolje deluje z glutamatom ali aminokislinami; sam ima malo učinka.",
    "limitations[1]": "Drag; majhni odmerki zadoščajo.",
    "comparisons[0].summary": "Inozinat je blažji nukleotid, značilen za ribe; {{ingredient:disodium_guanylate_e627}} je močnejši.",
}

PLAIN["disodium_guanylate_e627"] = {
    "whatIsIt": "Močan ojačevalec okusa umami (E627).",
    "whyUseIt": "• Okrepi pikanten okus\n• Deluje z aminokislinami\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Pikanten okus, ki se hitro izloča.",
    "watchOut": "• Za pravi učinek potrebuje aminokisline ali MSG\n• Malo je dovolj",
    "comparedWith[0].text": "Inozinat je blažji in značilen za ribe.",
}

TECHNICAL["disodium_inosinate_e631"] = {
    "identity.shortDefinition": "Dinatrijev inozinat (E631): natrijeva sol inozin monofosfata, ojačevalec okusa umami.",
    "primaryFunctions[0]": "Skupaj s prostimi aminokislinami okrepi pikanten okus (umami).",
    "primaryFunctions[1]": "Doda pikanten signal, ki se hitro izloča.",
    "mechanisms[0].summary": "Nukleotidi, kot sta IMP in GMP, dajejo okus umami in močno ojačajo okus glutamata in drugih prostih aminokislin; več vrst rib se na IMP odziva kot na spodbujevalec hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice, skupaj z aminokislinami ali pikantno osnovo.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Pri temperaturi vrenja je obstojen, dokler traja kuhanje.",
    "finishedBaitEffects.summary": "Pikanten okus, ki se hitro izloča.",
    "limitations[0]": "Najbolje deluje z glutamatom ali aminokislinami; sam ima malo učinka.",
    "limitations[1]": "Drag; majhni odmerki zadoščajo.",
    "comparisons[0].summary": "Gvanilat je na gram močnejši; oba se navadno prodajata skupaj kot {{ingredient:nucleotides}}.",
}

PLAIN["disodium_inosinate_e631"] = {
    "whatIsIt": "Ojačevalec okusa umami (E631).",
    "whyUseIt": "• Okrepi pikanten okus\n• Deluje z aminokislinami\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Pikanten okus, ki se hitro izloča.",
    "watchOut": "• Za pravi učinek potrebuje aminokisline ali MSG\n• Malo je dovolj",
    "comparedWith[0].text": "Gvanilat je močnejši; pogosto se uporabljata skupaj.",
}

TECHNICAL["dmpt"] = {
    "identity.shortDefinition": "DMPT (dimetilpropiotetin): žveplova spojina iz morskih alg, ki se prodaja kot zelo dobro topen spodbujevalec hranjenja v prahu.",
    "primaryFunctions[0]": "Že pri nizkih odmerkih deluje kot močan spodbujevalec hranjenja.",
    "primaryFunctions[1]": "Doda morsko, žveplasto noto.",
    "mechanisms[0].summary": "Tako kot betain je metilirana, zelo dobro topna spojina; poskusi v akvakulturi poročajo o močnejšem odzivu pri hranjenju pri več vrstah rib, dokazi za krape v vabah pa so večinoma praktični.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Obstojen med kuhanjem.",
    "finishedBaitEffects.summary": "Okusni signal z morskim vonjem, ki se hitro izloča.",
    "limitations[0]": "Dokazi za krape izvirajo večinoma iz prakse; trditve jemljite previdno.",
    "limitations[1]": "Pri prevelikem odmerku močan vonj.",
    "comparisons[0].summary": "Betain je dobro raziskana klasika; {{ingredient:dmpt}} se uporablja v nižjih odmerkih in močneje diši.",
}

PLAIN["dmpt"] = {
    "whatIsIt": "Žveplov spodbujevalec hranjenja iz morskih alg.",
    "whyUseIt": "• Močan spodbujevalec hranjenja že v majhnih odmerkih\n• Doda morsko noto\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Morski okus, ki se hitro izloča.",
    "watchOut": "• Dokazi za krape so večinoma izkušnje ribičev\n• Pri prevelikem odmerku močno diši",
    "comparedWith[0].text": "Betain je bolje raziskana izbira.",
}

TECHNICAL["dried_bread_powder"] = {
    "identity.shortDefinition": "Drobno mlet posušen kruh; lahek nosilec, ki hitro razpade. V dobavljeni obliki približno 12 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Zrahlja mešanico in pomaga vabi hitro razpasti.",
    "primaryFunctions[1]": "Služi kot poceni, lahek nosilec.",
    "primaryFunctions[2]": "Vpija tekoče atraktante.",
    "mechanisms[0].summary": "Škrob je bil želatiniziran pri peki, zato drobtina takoj vpije vodo in nabrekne brez kuhanja; pečena struktura je odprta in zlahka razpade.",
    "practicalUses.summary": "Uporablja se pri 5 do 30 odstotkih suhe mešanice v hitro razpadajočih vabah, pastah in mešanicah v slogu krmilne mešanice.",
    "doughEffects.summary": "Hitro vpija tekočino ter testo naredi mehko in lahko; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem doda malo čvrstosti; vaba ostane mehka do srednje čvrsta.",
    "finishedBaitEffects.summary": "Lahke vabe, ki vpijajo vodo in hitro razpadejo.",
    "limitations[0]": "Hitro razpade: ni za dolge izlete ali nadležne ribe.",
    "limitations[1]": "Šibka vezava; veliki deleži naredijo vabe drobljive.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} so pražene; posušen kruh v prahu je svetlejši in blažji.",
}

PLAIN["dried_bread_powder"] = {
    "whatIsIt": "Drobno mlet posušen kruh.",
    "whyUseIt": "• Pomaga vabam hitro razpasti\n• Poceni, lahek nosilec\n• Vpija tekočine",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in lahko.",
    "duringCooking": "Med kuhanjem se malo strdi.",
    "finishedBait": "Lahke vabe, ki hitro razpadejo.",
    "watchOut": "• Hitro razpade\n• Preveč naredi vabe drobljive",
    "comparedWith[0].text": "Fine krušne drobtine so pražene.",
}

TECHNICAL["egg_albumin"] = {
    "identity.shortDefinition": "Posušen beljak: skoraj čiste jajčne beljakovine, predvsem ovalbumin, ki se prodajajo kot fin prah.",
    "primaryFunctions[0]": "Veže testo in ga pri segrevanju čvrsto strdi.",
    "primaryFunctions[1]": "Utrdi vabe in njihovo skorjo.",
    "primaryFunctions[2]": "Pomaga zadržati zrak v lahkih testih za pop-up vabe.",
    "mechanisms[0].summary": "Beljakovine beljaka se pri segrevanju na približno 60 do 80 stopinj Celzija razvijejo in povežejo ter tvorijo čvrst gel, ki zaklene mešanico.",
    "practicalUses.summary": "Uporablja se pri približno 3 do 15 odstotkih suhe mešanice za utrditev vab za trnek ali drobljive osnove; malo je dovolj.",
    "doughEffects.summary": "Raztopi se v tekočini ter testo naredi rahlo lepljivo in bolj povezano.",
    "cookingEffects.summary": "Med kuhanjem se hitro strdi in da trdo, gumijasto skorjo; daljše kuhanje vabo še bolj utrdi.",
    "finishedBaitEffects.summary": "Trde, dolgo obstojne vabe, ki se upirajo rakom in malim ribam, za ceno počasnejšega razpadanja.",
    "limitations[0]": "Preveč naredi vabe gumijaste in počasne pri sproščanju privlačnosti.",
    "comparisons[0].summary": "Albumin se strdi s toploto in močno veže že v majhnih odmerkih, {{ingredient:acid_casein}} pa doda čvrstost kot netopna beljakovina za maso.",
}

PLAIN["egg_albumin"] = {
    "whatIsIt": "Posušen beljak: skoraj čiste jajčne beljakovine.",
    "whyUseIt": "• Veže testo\n• Utrdi vabo in njeno skorjo\n• Pomaga testom za pop-up vabe zadržati zrak",
    "inTheDough": "Raztopi se v tekočini in testo naredi nekoliko lepljivo.",
    "duringCooking": "Med kuhanjem se hitro strdi v trdo, gumijasto skorjo.",
    "finishedBait": "Trde, dolgo obstojne vabe, ki jih raki in male ribe pustijo pri miru.",
    "watchOut": "• Preveč naredi vabe gumijaste in počasne pri oddajanju privlačnosti",
    "comparedWith[0].text": "Albumin že v majhnih odmerkih lepi in se strdi s toploto; kisli kazein doda čvrsto maso.",
}

TECHNICAL["egg_biscuit"] = {
    "identity.shortDefinition": "Zdrobljen jajčni prepečenec; sladka, rumena hrana za kondicijo ptic. V dobavljeni obliki približno 14 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite ga dobro zaprtega.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} je iste vrste z nekoliko več beljakovin.",
}

PLAIN["egg_biscuit"] = {
    "whatIsIt": "Zdrobljen sladek jajčni prepečenec. Približno 14 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Jajčni biskvit za ptice je iste vrste, nekoliko bogatejši.",
}

TECHNICAL["egg_compound"] = {
    "identity.shortDefinition": "Posušena cela jajca, obogatena z beljakom za večjo moč strjevanja; približno 55 odstotkov beljakovin in 30 odstotkov maščob.",
    "primaryFunctions[0]": "Veže in strdi vabo čvrsteje kot sama cela jajca.",
    "primaryFunctions[1]": "Emulgira olja ter doda jajčno maščobo in beljakovine.",
    "mechanisms[0].summary": "Dodani beljak poveča delež beljakovin, ki se strdijo s toploto, zato je gel, ki nastane med kuhanjem, čvrstejši kot s samimi celimi jajci.",
    "mechanisms[1].summary": "Rumenjakov del zadrži olja v testu.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice, navlažena v jajcih pred valjanjem.",
    "doughEffects.summary": "Testo naredi gladko in povezano.",
    "cookingEffects.summary": "Med kuhanjem se čvrsto strdi.",
    "finishedBaitEffects.summary": "Čvrste vabe z gladko skorjo.",
    "limitations[0]": "Pred valjanjem jo popolnoma navlažite.",
    "limitations[1]": "Maščoba se postara: hranite jo zaprto.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} ima več maščob in se strdi manj čvrsto; mešanica se strdi trše.",
}

PLAIN["egg_compound"] = {
    "whatIsIt": "Posušena cela jajca z dodanim beljakom.",
    "whyUseIt": "• Strdi se čvrsteje kot cela jajca\n• Vmeša olja, doda beljakovine",
    "inTheDough": "Najprej jo vmešajte v jajca; testo postane gladko.",
    "duringCooking": "Čvrsto se strdi.",
    "finishedBait": "Čvrste vabe z gladko skorjo.",
    "watchOut": "• Naj se popolnoma navlaži\n• Hranite jo zaprto",
    "comparedWith[0].text": "Cela jajca v prahu so bolj mastna in se strdijo manj čvrsto.",
}

TECHNICAL["egg_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizat jajčnih beljakovin: encimsko hidroliziran beljak s približno 80 odstotki beljakovin, ki se prodaja kot topni peptidi.",
    "primaryFunctions[0]": "Doda topne jajčne peptide, ki se hitro izločajo.",
    "primaryFunctions[1]": "Poveča beljakovine, ne da bi utrdil vabo.",
    "mechanisms[0].summary": "Encimi razrežejo jajčne beljakovine v kratke peptide, ki se raztopijo in se s toploto ne strdijo več, zato se izloča, a ne veže.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice.",
    "doughEffects.summary": "Raztopi se in testo naredi rahlo lepljivo.",
    "cookingEffects.summary": "Ničesar ne strdi: za razliko od beljaka vabe ne utrdi.",
    "finishedBaitEffects.summary": "Hitro izločanje peptidov; vaba je mehkejša kot z beljakom.",
    "limitations[0]": "Ne veže: v mešanici ohranite dovolj beljakovin, ki se strdijo.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega.",
    "comparisons[0].summary": "Jajčni albumin se med kuhanjem trdo strdi; {{ingredient:egg_protein_hydrolysate}} se namesto tega izloča.",
}

PLAIN["egg_protein_hydrolysate"] = {
    "whatIsIt": "Beljak, razgrajen na topne delce.",
    "whyUseIt": "• Jajčni peptidi, ki se hitro izločajo\n• Beljakovine brez dodatne trdote\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Raztopi se in testo naredi nekoliko lepljivo.",
    "duringCooking": "Med kuhanjem se ne strdi.",
    "finishedBait": "Mehkejše vabe z močnim izločanjem.",
    "watchOut": "• Ne veže\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Jajčni albumin se trdo strdi; ta se izloča.",
}

TECHNICAL["egg_white_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen kokošji beljak; približno 80 odstotkov beljakovin, zlahka se raztopi.",
    "primaryFunctions[0]": "Zelo močno veže in med kuhanjem vabo trdo strdi.",
    "primaryFunctions[1]": "Utrdi vabe za trnek in njihovo skorjo.",
    "primaryFunctions[2]": "Zadrži zrak v lahkih testih za pop-up vabe.",
    "mechanisms[0].summary": "Ovalbumin in druge beljakovine beljaka se pri segrevanju na približno 62 do 80 stopinj Celzija razvijejo in povežejo v čvrst gel.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice za utrditev vab ali drobljive osnove.",
    "doughEffects.summary": "Hitro se raztopi ter testo naredi lepljivo in povezano.",
    "cookingEffects.summary": "Med kuhanjem se hitro in trdo strdi.",
    "finishedBaitEffects.summary": "Trde, obstojne vabe, ki se upirajo nadležnim ribam.",
    "limitations[0]": "Preveč naredi vabe gumijaste in počasne pri sproščanju.",
    "limitations[1]": "Močno vezivo: pri prilagajanju delajte majhne korake.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} je ista beljakovina beljaka; razpršilno sušen prah se raztopi laže kot nekatere zrnate kakovosti albumina.",
}

PLAIN["egg_white_powder"] = {
    "whatIsIt": "Posušen beljak, približno 80 odstotkov beljakovin.",
    "whyUseIt": "• Zelo močno veže\n• Utrdi vabe in skorjo\n• Pomaga testom za pop-up vabe zadržati zrak",
    "inTheDough": "Hitro se raztopi; testo postane lepljivo in drži skupaj.",
    "duringCooking": "Hitro in trdo se strdi.",
    "finishedBait": "Trde, obstojne vabe.",
    "watchOut": "• Preveč da gumijaste vabe\n• Prilagajajte v majhnih korakih",
    "comparedWith[0].text": "Jajčni albumin je ista beljakovina; prah se laže raztopi.",
}

TECHNICAL["egg_yolk_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen rumenjak; približno 33 odstotkov beljakovin in 58 odstotkov maščob, naravno emulgira.",
    "primaryFunctions[0]": "Emulgira olja v testo.",
    "primaryFunctions[1]": "Vabo obarva rumeno in jo obogati z maščobo.",
    "primaryFunctions[2]": "Strdi se le šibko.",
    "mechanisms[0].summary": "Fosfolipidi rumenjaka (lecitin) in lipoproteini držijo oljne kapljice razpršene v vodi testa.",
    "mechanisms[1].summary": "Beljakovine rumenjaka se pri segrevanju strdijo, a visok delež maščob ohranja gel mehak.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v oljnatih in kremastih vabah.",
    "doughEffects.summary": "Testo naredi bogato, voljno in rahlo mastno.",
    "cookingEffects.summary": "Med kuhanjem se mehko strdi.",
    "finishedBaitEffects.summary": "Mehke, bogate rumene vabe.",
    "limitations[0]": "Šibko strjevanje: kombinirajte ga z vezivom.",
    "limitations[1]": "Bogat z maščobo: se postara, hranite ga zaprtega in na hladnem.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} veže veliko bolje; rumenjak v prahu se uporablja za emulgiranje in bogatost.",
}

PLAIN["egg_yolk_powder"] = {
    "whatIsIt": "Posušen rumenjak: približno 58 odstotkov maščob.",
    "whyUseIt": "• Vmeša olja v testo\n• Rumena barva in bogatost\n• Le rahla strjenost",
    "inTheDough": "Testo naredi bogato, voljno in nekoliko mastno.",
    "duringCooking": "Mehko se strdi.",
    "finishedBait": "Mehke, bogate rumene vabe.",
    "watchOut": "• Kombinirajte ga z vezivom\n• Se postara: hranite ga zaprtega",
    "comparedWith[0].text": "Cela jajca v prahu vežejo veliko bolje.",
}

TECHNICAL["eggfood_birdfood_coarse"] = {
    "identity.shortDefinition": "Groba, drobljiva jajčna hrana za ptice v kletkah: med, jajca in prepečenec. V dobavljeni obliki približno 16 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_fine}} je bolj fina in se vali bolj gladko.",
}

PLAIN["eggfood_birdfood_coarse"] = {
    "whatIsIt": "Groba, drobljiva jajčna hrana za ptice v kletkah. Približno 16 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Fina kakovost se vali bolj gladko.",
}

TECHNICAL["eggfood_birdfood_fine"] = {
    "identity.shortDefinition": "Fina vlažna jajčna hrana za ptice v kletkah: med, jajca in prepečenec. V dobavljeni obliki približno 17 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_coarse}} je drobljiva, bolj groba kakovost in da bolj odprto vabo.",
}

PLAIN["eggfood_birdfood_fine"] = {
    "whatIsIt": "Fina vlažna jajčna hrana za ptice v kletkah. Približno 17 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Groba kakovost je bolj odprta.",
}

TECHNICAL["electrolyte_mineral_blend"] = {
    "identity.shortDefinition": "Mineralna mešanica elektrolitov: topni natrijev, kalijev in magnezijev klorid.",
    "primaryFunctions[0]": "Doda topne minerale in slano izločanje.",
    "primaryFunctions[1]": "Zaokroži hranilno vrednost mešanic za dolgotrajno krmljenje.",
    "mechanisms[0].summary": "Soli se raztopijo, hitro izločajo in nekoliko znižajo aktivnost vode.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Kuhanje na minerale ne vpliva.",
    "finishedBaitEffects.summary": "Pri teh odmerkih ni opazne spremembe teksture ali okusa.",
    "limitations[0]": "Šteje se v skupno sol vabe.",
    "limitations[1]": "Ne prinese lastne privlačnosti.",
    "comparisons[0].summary": "Morska sol je predvsem natrijev klorid; {{ingredient:electrolyte_mineral_blend}} doda več kalija in magnezija.",
}

PLAIN["electrolyte_mineral_blend"] = {
    "whatIsIt": "Topne mineralne soli.",
    "whyUseIt": "• Doda topne minerale in slano izločanje.\n• Zaokroži hranilno vrednost dolgotrajnih vab\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Kuhanje je ne spremeni.",
    "finishedBait": "Okus in tekstura se ne spremenita.",
    "watchOut": "• Doda sol\n• Brez lastne privlačnosti",
    "comparedWith[0].text": "Morska sol je večinoma navadna sol.",
}

TECHNICAL["enzyme_protein_ppd"] = {
    "identity.shortDefinition": "Blagovna morska beljakovina v prahu, predprebavljena z encimi (PPD), za hitro sproščanje aminokislin. V dobavljeni obliki približno 75 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Encimska predprebava pusti velik del beljakovin kot topne peptide in proste aminokisline; koliko, pove tehnični list proizvajalca.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino in testo naredi opazno mehkejše in bolj lepljivo kot enaka količina ribje moke; veže šibko.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} je primerljiva blagovna predprebavljena ribja beljakovina z nekoliko več beljakovin; obe se uporabljata enako.",
}

PLAIN["enzyme_protein_ppd"] = {
    "whatIsIt": "Blagovna morska beljakovina v prahu, predprebavljena z encimi (PPD). Približno 75 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi mehkejše in bolj lepljivo kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "CPSP 90 je primerljiv izdelek.",
}

TECHNICAL["enzyme_treated_fishmeal"] = {
    "identity.shortDefinition": "Ribja moka, obdelana s proteazami, ki odprejo beljakovine; hitreje se izloča in prebavi. V dobavljeni obliki približno 70 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Obdelava s proteazami razgradi del beljakovin v peptide; topnost ostane zmerna, zato se večina moke še vedno obnaša kot ribja moka.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino in testo naredi nekoliko mehkejše kot enaka količina ribje moke; veže le zmerno.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:hydrolysed_fishmeal}} je bolj razgrajena in bolj topna; z encimi obdelana moka ostane bližje navadni ribji moki.",
}

PLAIN["enzyme_treated_fishmeal"] = {
    "whatIsIt": "Ribja moka, obdelana z encimi, ki odprejo beljakovine. Približno 70 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi nekoliko mehkejše kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Hidrolizirana ribja moka je bolj topna.",
}

TECHNICAL["enzyme_treated_liver"] = {
    "identity.shortDefinition": "Jetra, obdelana z encimi: jetra v prahu, obdelana s proteazami; približno 65 odstotkov beljakovin in 10 odstotkov maščob, bolj topna od navadnih jeter.",
    "primaryFunctions[0]": "Doda pikantno privlačnost jeter s hitrejšim sproščanjem kot navadna jetra.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin.",
    "mechanisms[0].summary": "Delna obdelava s proteazami sprosti peptide in aminokisline, zato se raztopi več kot pri navadnih jetrih, del pa se še vedno strdi.",
    "practicalUses.summary": "2 do 10 odstotkov suhe mešanice.",
    "doughEffects.summary": "Deloma se raztopijo; testo postane nekoliko lepljivo.",
    "cookingEffects.summary": "Del se strdi; nekaj se izpere.",
    "finishedBaitEffects.summary": "Pikantne vabe, ki izločajo hitreje kot z navadnimi jetri.",
    "limitations[0]": "Maščoba oksidira: hranite na hladnem in zaprto.",
    "limitations[1]": "Moč obdelave se med izdelki razlikuje.",
    "comparisons[0].summary": "Navadna jetra v prahu sproščajo počasi; {{ingredient:enzyme_treated_liver}} so med njimi in popolnim hidrolizatom.",
}

PLAIN["enzyme_treated_liver"] = {
    "whatIsIt": "Jetra v prahu, ki so jih encimi deloma razgradili.",
    "whyUseIt": "• Pikantna privlačnost jeter\n• Izločajo se hitreje kot navadna jetra\n• Uporabite 2–10 % suhe mešanice",
    "inTheDough": "Nekoliko lepljivo.",
    "duringCooking": "Deloma se strdijo, deloma izperejo.",
    "finishedBait": "Pikantne vabe s hitrejšim izločanjem.",
    "watchOut": "• Hranite na hladnem in zaprto\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Navadna jetra v prahu se izločajo počasneje.",
}

TECHNICAL["ethanol_feed_grade"] = {
    "identity.shortDefinition": "Etanol živilske ali krmne kakovosti, hlapno topilo (približno 0,79 g/ml), ki raztaplja in nosi koncentrate arom.",
    "primaryFunctions[0]": "Raztaplja spojine arom, ki se ne mešajo z vodo.",
    "primaryFunctions[1]": "Aromo enakomerno razporedi po mokrih sestavinah, preden dodate praške.",
    "mechanisms[0].summary": "Etanol raztaplja polarne in nepolarne molekule arom in se meša z vodo, zato v olju topno aromo prenese v vodni del testa.",
    "mechanisms[1].summary": "Vre pri približno 78 stopinjah Celzija, zato ga večina med kuhanjem ali sušenjem zapusti vabo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,2 do 1 odstotku suhe mešanice (2 do 10 ml na kg), navadno kot nosilec arome in ne sam.",
    "doughEffects.summary": "Tekočino rahlo redči in razprši arome; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem večinoma izhlapi in s seboj odnese del najbolj hlapne arome.",
    "finishedBaitEffects.summary": "V kuhani in na zraku posušeni vabi ostane malo etanola.",
    "limitations[0]": "Vnetljiv: hranite ga stran od odprtega ognja in vročih plošč.",
    "limitations[1]": "Pri prevelikem odmerku v nekuhani pasti močno diši po alkoholu.",
    "comparisons[0].summary": "Propilen glikol je nosilec, ki ostane v vabi; {{ingredient:ethanol_feed_grade}} izhlapi in pusti aromo.",
}

PLAIN["ethanol_feed_grade"] = {
    "whatIsIt": "Čisti alkohol živilske kakovosti za raztapljanje arom.",
    "whyUseIt": "• Raztopi arome, ki se ne mešajo z vodo\n• Enakomerno razporedi aromo\n• Uporabite 2–10 ml na kg suhe mešanice",
    "inTheDough": "Pomaga, da se aroma enakomerno vmeša; vezave ne spremeni.",
    "duringCooking": "Večinoma izhlapi in pusti aromo.",
    "finishedBait": "V kuhani vabi skoraj ne ostane alkohola.",
    "watchOut": "• Vnetljiv\n• Preveč v pastah diši po alkoholu",
    "comparedWith[0].text": "Propilen glikol ostane v vabi; etanol izhlapi.",
}

TECHNICAL["ethyl_maltol"] = {
    "identity.shortDefinition": "Etil maltol: kristalinična aromatična spojina z močnim vonjem po sladkorni peni in karameli, ki se uporablja kot ojačevalec sladkih arom.",
    "primaryFunctions[0]": "Doda in zaokroži sladko aromo karamele in bonbonov.",
    "primaryFunctions[1]": "Že v zelo nizkih odmerkih okrepi sadne in smetanove arome.",
    "mechanisms[0].summary": "Je močna aromatična spojina, ki jo ljudje zaznavamo kot sladko; okrepi sladke arome, ne da bi dodala sladkor.",
    "practicalUses.summary": "0,02 do 0,2 odstotka suhe mešanice, raztopljeno v tekočinah.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Dokaj obstojen pri segrevanju; nekaj arome se izgubi s paro.",
    "finishedBaitEffects.summary": "Sladka aroma, podobna bonbonom.",
    "limitations[0]": "Prevelik odmerek da presladko noto po zažganem sladkorju.",
    "limitations[1]": "V hladni vodi se raztaplja le zmerno; raztopite ga v topli tekočini ali aromi.",
    "comparisons[0].summary": "Sukraloza doda sladek okus; {{ingredient:ethyl_maltol}} doda sladek vonj.",
}

PLAIN["ethyl_maltol"] = {
    "whatIsIt": "Ojačevalec arome, ki sladko diši po sladkorni peni.",
    "whyUseIt": "• Doda sladek vonj po karameli\n• Okrepi sadne in smetanove arome\n• Uporabite 0,02–0,2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi.",
    "finishedBait": "Sladek vonj, podoben bonbonom.",
    "watchOut": "• Preveč diši zažgano in presladko\n• Raztopite ga v topli tekočini",
    "comparedWith[0].text": "Sukraloza osladi okus; etil maltol osladi vonj.",
}

TECHNICAL["extruded_full_fat_soy_meal"] = {
    "identity.shortDefinition": "Ekstrudirana polnomastna sojina moka; kuhana pod tlakom, prebavljiva in mastna. V dobavljeni obliki približno 36 odstotkov beljakovin in 19 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese rastlinske beljakovine (36 odstotkov) z najboljšim razmerjem aminokislin med običajnimi stročnicami.",
    "primaryFunctions[1]": "Doda sojino olje za energijo in bogat, sladko-oreškast okus.",
    "primaryFunctions[2]": "Zmerno veže in dobro vpija vodo.",
    "mechanisms[0].summary": "Sojine beljakovine so bogate z lizinom, a imajo omejeno količino metionina; olje ostane v moki.",
    "mechanisms[1].summary": "Surova soja vsebuje zaviralce tripsina in zelen, fižolast okus; toplotna obdelava z ekstrudiranjem onesposobi večino zaviralcev in osladi okus.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v osnovah z ribjo moko, hrano za ptice in oreščki kot cenejša beljakovina.",
    "doughEffects.summary": "Vpije precej tekočine in da gladko testo, ki je na otip bogato in rahlo oljnato.",
    "cookingEffects.summary": "Med kuhanjem se utrdi z jajcem.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe s sladkim, oreškasto-fižolastim izločanjem in malo olja.",
    "limitations[0]": "Revna z metioninom: kombinirajte jo z živalskimi beljakovinami.",
    "limitations[1]": "Olje se sčasoma postara: hranite jo na hladnem.",
    "limitations[2]": "Veliki deleži dajo goste, težke vabe.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} je bolj fina moka enake sestave; ekstrudirana moka je bolj groba in temeljiteje kuhana.",
}

PLAIN["extruded_full_fat_soy_meal"] = {
    "whatIsIt": "Ekstrudirana polnomastna soja: kuhana in prebavljiva. Približno 36 odstotkov beljakovin in 19 odstotkov maščob.",
    "whyUseIt": "• Ugodna rastlinska beljakovina\n• Sojino olje in bogat oreškast okus\n• Zmerno veže",
    "inTheDough": "Vpije precej tekočine; testo je gladko in nekoliko oljnato.",
    "duringCooking": "Utrdi se z jajcem.",
    "finishedBait": "Zmerno čvrste vabe s sladkim, oreškastim izločanjem.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Hranite na hladnem: olje se postara\n• Veliki deleži dajo goste vabe",
    "comparedWith[0].text": "Polnomastna sojina moka je bolj fina.",
}

TECHNICAL["fenugreek"] = {
    "identity.shortDefinition": "Celo seme sabljastega triplata z aromo javorja in karija. V dobavljeni obliki približno 23 odstotkov beljakovin in 10 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda močno aromo javorja in karija, ki se dobro izloča.",
    "primaryFunctions[1]": "Vabam s hrano za ptice in začimbami da začinjen, pikanten značaj.",
    "mechanisms[0].summary": "Njegova aroma izvira predvsem iz sotolona, ki že v drobnih koncentracijah diši po javorju in kariju ter se raztaplja v vodi.",
    "mechanisms[1].summary": "Semenska ovojnica vsebuje galaktomananski gumi, ki v vodi nabrekne.",
    "practicalUses.summary": "Uporablja se pri 1 do 10 odstotkih suhe mešanice; celo seme najprej namočite ali skuhajte.",
    "doughEffects.summary": "Celo seme ostane v delcih; ko ga namočite, nabrekne in se zmehča.",
    "cookingEffects.summary": "Med kuhanjem se aroma okrepi.",
    "finishedBaitEffects.summary": "Vabe z močnim, začinjeno sladkim izločanjem.",
    "limitations[0]": "Močna aroma: prevelik odmerek prevlada nad vsem drugim.",
    "limitations[1]": "Pri visokih odmerkih rahlo grenko.",
    "comparisons[0].summary": "{{ingredient:fenugreek_powder}} sprosti aromo hitreje in se enakomerno vmeša; celo seme se izloča počasneje in doda delce.",
}

PLAIN["fenugreek"] = {
    "whatIsIt": "Celo seme sabljastega triplata z aromo javorja in karija.",
    "whyUseIt": "• Močan vonj po javorju in kariju, ki se dobro izloča\n• Začinjen, pikanten značaj",
    "inTheDough": "Celo seme najprej namočite; zmehča se in nabrekne.",
    "duringCooking": "Med kuhanjem se vonj okrepi.",
    "finishedBait": "Vabe z močnim, začinjeno sladkim izločanjem.",
    "watchOut": "• Malo je dovolj\n• V velikih količinah grenko",
    "comparedWith[0].text": "Prah se izloča hitreje in se enakomerno vmeša.",
}

TECHNICAL["fenugreek_powder"] = {
    "identity.shortDefinition": "Mleto seme sabljastega triplata; močna aroma javorja in karija. V dobavljeni obliki približno 23 odstotkov beljakovin in 10 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda močno aromo javorja in karija, ki se dobro izloča.",
    "primaryFunctions[1]": "Vabam s hrano za ptice in začimbami da začinjen, pikanten značaj.",
    "mechanisms[0].summary": "Njegova aroma izvira predvsem iz sotolona, ki že v drobnih koncentracijah diši po javorju in kariju ter se raztaplja v vodi.",
    "mechanisms[1].summary": "Semenska ovojnica vsebuje galaktomananski gumi, ki v vodi nabrekne.",
    "practicalUses.summary": "Uporablja se pri 1 do 5 odstotkih suhe mešanice; malo je dovolj.",
    "doughEffects.summary": "Vpije nekaj tekočine in rahlo zgosti; pri nizkih odmerkih ima malo učinka.",
    "cookingEffects.summary": "Med kuhanjem se aroma okrepi.",
    "finishedBaitEffects.summary": "Vabe z močnim, začinjeno sladkim izločanjem.",
    "limitations[0]": "Močna aroma: prevelik odmerek prevlada nad vsem drugim.",
    "limitations[1]": "Pri visokih odmerkih rahlo grenak.",
    "comparisons[0].summary": "Celo seme {{ingredient:fenugreek}} se izloča počasneje in doda delce.",
}

PLAIN["fenugreek_powder"] = {
    "whatIsIt": "Mleto seme sabljastega triplata z močno aromo javorja in karija.",
    "whyUseIt": "• Močan vonj po javorju in kariju, ki se dobro izloča\n• Začinjen, pikanten značaj",
    "inTheDough": "V majhnih odmerkih testo malo spremeni.",
    "duringCooking": "Med kuhanjem se vonj okrepi.",
    "finishedBait": "Vabe z močnim, začinjeno sladkim izločanjem.",
    "watchOut": "• Malo je dovolj\n• V velikih količinah grenak",
    "comparedWith[0].text": "Celo seme se izloča počasneje.",
}

TECHNICAL["fermented_fish_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček fermentirane ribe; oster, pikanten in zelo dobro topen. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen pikanten ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Fermentacija razgradi ribje beljakovine v proste aminokisline ter tvori močno dišeče amine in kisline, vse raztopljeno.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:fish_sauce_powder}} je posušen, soljen dvojnik za suho mešanico.",
}

PLAIN["fermented_fish_extract"] = {
    "whatIsIt": "Oster tekoči izvleček fermentirane ribe.",
    "whyUseIt": "• Hiter pikanten ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Ribja omaka v prahu je suhi dvojnik.",
}

TECHNICAL["fermented_fish_powder"] = {
    "identity.shortDefinition": "Posušena fermentirana riba z deloma predprebavljenimi beljakovinami in zelo močno aromo. V dobavljeni obliki približno 60 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Fermentacija razgradi del beljakovin v proste aminokisline ter da močno dišeče amine in kisline.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino in testo naredi nekoliko mehkejše kot enaka količina ribje moke; veže šibko.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:fermented_fishmeal}} je blažja fermentirana moka; prah močneje diši in je bolj topen.",
}

PLAIN["fermented_fish_powder"] = {
    "whatIsIt": "Posušena fermentirana riba z zelo močno aromo. Približno 60 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi nekoliko mehkejše kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Fermentirana ribja moka je blažja.",
}

TECHNICAL["fermented_fishmeal"] = {
    "identity.shortDefinition": "Ribja moka, fermentirana z mlečnokislinskimi bakterijami; kiselkasta, z deloma predprebavljenimi beljakovinami. V dobavljeni obliki približno 65 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Mlečnokislinske bakterije znižajo pH, njihovi encimi pa deloma razgradijo beljakovine, kar da proste aminokisline ter kiselkasto, kislo noto.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino in testo naredi nekoliko mehkejše kot enaka količina ribje moke; veže le zmerno.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "Standardna {{ingredient:fishmeal}} je nevtralnega okusa in se izloča počasi; fermentirana moka je kiselkasta in se izloča hitreje.",
}

PLAIN["fermented_fishmeal"] = {
    "whatIsIt": "Ribja moka, fermentirana z mlečnokislinskimi bakterijami. Približno 65 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi nekoliko mehkejše kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Navadna ribja moka je blažja in počasnejša; ta je kiselkasta in hitrejša.",
}

TECHNICAL["fermented_grain_liquid"] = {
    "identity.shortDefinition": "Tekočina iz fermentiranih žit; kisla, kvasnata in topna.",
    "primaryFunctions[0]": "Doda kisel, kvasnat fermentiran okus.",
    "primaryFunctions[1]": "Hitro se izloča iz vabe.",
    "mechanisms[0].summary": "Kvasovke in mlečnokislinske bakterije fermentirajo sladkorje žit v kisline, alkohole in aromatične spojine ter sprostijo nekaj aminokislin.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s kislim, kvasnatim, fermentiranim izločanjem.",
    "limitations[0]": "Pogosto slana: preveč naredi vabe ostre.",
    "limitations[1]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:csl}} je koruzna namakalna voda, bogatejša z beljakovinami; žitna tekočina je lažja in bolj kvasnata.",
}

PLAIN["fermented_grain_liquid"] = {
    "whatIsIt": "Tekočina iz fermentiranih žit; kisla in kvasnata.",
    "whyUseIt": "• Kisel, kvasnat fermentiran okus\n• Hitro se izloča",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Vabe s kislim, kvasnatim, fermentiranim izločanjem.",
    "watchOut": "• Pogosto slana: uporabite malo\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "CSL je bogatejši z beljakovinami.",
}

TECHNICAL["fermented_shrimp_paste"] = {
    "identity.shortDefinition": "Fermentirane, soljene mlete kozice v obliki paste; zelo ostre. V dobavljeni obliki približno 25 odstotkov beljakovin; soljena.",
    "primaryFunctions[0]": "Že v zelo majhnem deležu doda ostro, pikantno noto fermentiranih kozic.",
    "primaryFunctions[1]": "Okrepi profile okusa rakov in začimb.",
    "mechanisms[0].summary": "Soljene kozice fermentirajo več tednov; njihovi lastni encimi in mikrobi razgradijo beljakovine v proste aminokisline, zlasti glutamat, in tvorijo močno dišeče amine.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 0,5 do 3 odstotkih suhe mešanice; pred mešanjem jo zdrobite in razporedite v jajcih ali tekočinah, sicer pusti grudice.",
    "doughEffects.summary": "Razporedi se v tekočini in pri tako majhnih količinah testo komaj spremeni.",
    "cookingEffects.summary": "Vonj se med kuhanjem nekoliko omili, a ostane močan.",
    "finishedBaitEffects.summary": "Vabe z ostrim, pikantnim izločanjem.",
    "limitations[0]": "Zelo slana in ostra: prevelik odmerek naredi vabo neprijetno ostro.",
    "limitations[1]": "Grudice pustijo močna mesta, če je prej ne razporedite.",
    "comparisons[0].summary": "{{ingredient:belachan_shrimp_paste}} je posušena oblika v blokih z več beljakovinami in močnejšim vonjem.",
}

PLAIN["fermented_shrimp_paste"] = {
    "whatIsIt": "Fermentirane mlete kozice v obliki paste.",
    "whyUseIt": "• Ostra, pikantna nota kozic\n• Okrepi vabe z morskimi sadeži in začinjene vabe",
    "inTheDough": "Najprej jo vmešajte v jajca; v majhnih količinah testa ne spremeni.",
    "duringCooking": "Vonj se nekoliko omili, a ostane močan.",
    "finishedBait": "Ostro, pikantno izločanje.",
    "watchOut": "• Zelo slana in močna: uporabite malo\n• Pred mešanjem razdrobite grudice",
    "comparedWith[0].text": "Belachan je bolj suha, močnejša oblika v blokih.",
}

TECHNICAL["fermented_soy_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček fermentirane soje; globoka pikantna nota umami.",
    "primaryFunctions[0]": "Doda pikanten, fermentiran okus umami.",
    "primaryFunctions[1]": "Hitro se izloča iz vabe.",
    "mechanisms[0].summary": "Plesni in bakterije razgradijo sojine beljakovine v proste aminokisline, predvsem glutamat, ki dajejo okus umami.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s pikantnim, fermentiranim izločanjem umami.",
    "limitations[0]": "Pogosto slan: preveč naredi vabe ostre.",
    "limitations[1]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:koji_fermented_grain_extract}} doda fermentiran riž za slajšo noto.",
}

PLAIN["fermented_soy_extract"] = {
    "whatIsIt": "Tekoči izvleček fermentirane soje; globok umami.",
    "whyUseIt": "• Pikanten, fermentiran okus umami\n• Hitro se izloča",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Vabe s pikantnim, fermentiranim izločanjem umami.",
    "watchOut": "• Pogosto slan: uporabite malo\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Izvleček koji je slajši.",
}

TECHNICAL["fermented_soybean_powder"] = {
    "identity.shortDefinition": "Sojina moka, fermentirana z bakterijami; deloma predprebavljena in kiselkasta. V dobavljeni obliki približno 48 odstotkov beljakovin.",
    "primaryFunctions[0]": "Prinese rastlinske beljakovine, ki so laže prebavljive od navadne sojine moke.",
    "primaryFunctions[1]": "Doda kiselkasto, pikantno fermentirano noto, ki se hitreje izloča.",
    "mechanisms[0].summary": "Bakterijska fermentacija razgradi del beljakovin v peptide in proste aminokisline ter razgradi velik del zaviralcev tripsina in neprebavljivih sladkorjev surove soje.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v pikantnih osnovah in osnovah z ribjo moko.",
    "doughEffects.summary": "Vpija tekočino in da nekoliko mehkejše testo kot navadna sojina moka.",
    "cookingEffects.summary": "Utrdi se z jajcem; kiselkasta nota se med kuhanjem omili.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe s pikantnim, kiselkastim izločanjem.",
    "limitations[0]": "Revna z metioninom kot vsa soja.",
    "limitations[1]": "Fermentiran vonj v sladkih vabah ni vsakomur všeč.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} je navadna pražena soja; fermentirana moka je bolj prebavljiva, bolj topna in bolj pikantna.",
}

PLAIN["fermented_soybean_powder"] = {
    "whatIsIt": "Fermentirana sojina moka: kiselkasta in laže prebavljiva. Približno 48 odstotkov beljakovin.",
    "whyUseIt": "• Laže prebavljiva od navadne soje\n• Kiselkasto, pikantno izločanje",
    "inTheDough": "Da nekoliko mehkejše testo kot sojina moka.",
    "duringCooking": "Utrdi se z jajcem; kiselkastost se omili.",
    "finishedBait": "Čvrste vabe s pikantnim, kiselkastim izločanjem.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Bolj ustreza pikantnim kot sladkim vabam",
    "comparedWith[0].text": "Sojina moka je navadna; ta je bolj prebavljiva in pikantna.",
}

TECHNICAL["fine_bread_meal"] = {
    "identity.shortDefinition": "Fine pražene krušne drobtine; hitro razpadajoč nosilec za mešanice v slogu krmilne mešanice. V dobavljeni obliki približno 11 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Zrahljajo mešanico in pomagajo vabi hitro razpasti.",
    "primaryFunctions[1]": "Služijo kot poceni, lahek nosilec.",
    "primaryFunctions[2]": "Vpijajo tekoče atraktante.",
    "mechanisms[0].summary": "Škrob je bil želatiniziran pri peki, zato drobtina takoj vpije vodo in nabrekne brez kuhanja; pečena struktura je odprta in zlahka razpade.",
    "practicalUses.summary": "Uporabljajo se pri 5 do 30 odstotkih suhe mešanice v hitro razpadajočih vabah, pastah in mešanicah v slogu krmilne mešanice.",
    "doughEffects.summary": "Hitro vpijajo tekočino ter testo naredijo mehko in lahko; vežejo šibko.",
    "cookingEffects.summary": "Med kuhanjem dodajo malo čvrstosti; vaba ostane mehka do srednje čvrsta.",
    "finishedBaitEffects.summary": "Lahke vabe, ki vpijajo vodo in hitro razpadejo.",
    "limitations[0]": "Hitro razpadejo: niso za dolge izlete ali nadležne ribe.",
    "limitations[1]": "Šibka vezava; veliki deleži naredijo vabe drobljive.",
    "comparisons[0].summary": "{{ingredient:coarse_bread_crumb}} bolj odprejo teksturo in vežejo manj.",
}

PLAIN["fine_bread_meal"] = {
    "whatIsIt": "Fine pražene krušne drobtine.",
    "whyUseIt": "• Pomagajo vabam hitro razpasti\n• Poceni, lahek nosilec\n• Vpijajo tekočine",
    "inTheDough": "Hitro vpijajo tekočino; testo je mehko in lahko.",
    "duringCooking": "Med kuhanjem se malo strdijo.",
    "finishedBait": "Lahke vabe, ki hitro razpadejo.",
    "watchOut": "• Hitro razpadejo\n• Preveč naredi vabe drobljive",
    "comparedWith[0].text": "Grobe drobtine so bolj odprte.",
}

TECHNICAL["fine_calcium_carbonate"] = {
    "identity.shortDefinition": "Fini kalcijev karbonat: mikroniziran kalcijev karbonat; gosto belo mineralno polnilo.",
    "primaryFunctions[0]": "Vabe za trnek potopi in jih drži na dnu.",
    "primaryFunctions[1]": "Uravnoteži vzgon sestavin za pop-up vabe.",
    "mechanisms[0].summary": "Mikroniziran kalcijev karbonat je gost in pri pH vabe netopen; v kisli vabi nevtralizira kislino.",
    "practicalUses.summary": "1 do 10 odstotkov suhe mešanice.",
    "doughEffects.summary": "Doda težo in testo rahlo osuši; ne veže.",
    "cookingEffects.summary": "Kuhanje nanj ne vpliva.",
    "finishedBaitEffects.summary": "Težje vabe za trnek, ki hitreje potonejo in trdno ležijo na dnu.",
    "limitations[0]": "Nevtralizira kisline, kar oslabi kisle konzervanse.",
    "limitations[1]": "Brez hranilne vrednosti; uporabljajte ga le za vabe za trnek in v majhnih odmerkih.",
    "comparisons[0].summary": "Lupine školjk v prahu so bolj grobe; {{ingredient:fine_calcium_carbonate}} je gladek in pasto pobeli.",
}

PLAIN["fine_calcium_carbonate"] = {
    "whatIsIt": "Fin, bel mineralni prah.",
    "whyUseIt": "• Vabe za trnek potopi\n• Uravnoteži pop-up vabe\n• Uporabite 1–10 % suhe mešanice",
    "inTheDough": "Testo naredi težje in nekoliko bolj suho.",
    "duringCooking": "Kuhanje ga ne spremeni.",
    "finishedBait": "Težje vabe, ki potonejo in ostanejo na mestu.",
    "watchOut": "• Izniči kisle konzervanse\n• Brez hranilne vrednosti",
    "comparedWith[0].text": "Lupine školjk v prahu so zrnate.",
}

TECHNICAL["fish_amino_compound"] = {
    "identity.shortDefinition": "Proste aminokisline ribjega izvora v tekoči obliki.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda ribji profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} nosi poleg aminokislin tudi peptide in se odmerja višje; kompleks je bolj zgoščen na proste aminokisline.",
}

PLAIN["fish_amino_compound"] = {
    "whatIsIt": "Proste aminokisline ribjega izvora v tekoči obliki.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Ribji profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Ribji hidrolizat nosi tudi peptide.",
}

TECHNICAL["fish_hydrolysate"] = {
    "identity.shortDefinition": "S kislino stabiliziran tekoči hidrolizat celih rib, klasičen dodatek za namakanje in paste. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} je posušena oblika, ki se odmerja s suho mešanico in je na gram veliko močnejša.",
}

PLAIN["fish_hydrolysate"] = {
    "whatIsIt": "Klasičen tekoči hidrolizat celih rib, ohranjen s kislino.",
    "whyUseIt": "• Hiter ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Prah gre v suho mešanico in je na gram močnejši.",
}

TECHNICAL["fish_hydrolysate_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen encimski hidrolizat ribjih beljakovin; zelo dobro topni peptidi. V dobavljeni obliki približno 80 odstotkov beljakovin in 4 odstotke maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan ribji okus, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} je tekoča oblika in šteje kot del mokrih sestavin; prah je bolj zgoščen in se odmerja s suho mešanico.",
}

PLAIN["fish_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušene ribje beljakovine, ki so jih razgradili encimi. Približno 80 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan ribji okus v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Tekoči hidrolizat gre k mokrim sestavinam; prah je na gram močnejši.",
}

TECHNICAL["fish_oil"] = {
    "identity.shortDefinition": "Ribje olje: rafinirano olje sardonov in sardel, bogato z omega-3 maščobnima kislinama EPA in DHA.",
    "primaryFunctions[0]": "Doda splošen ribji vonj in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "Dodaja se 5 do 50 ml na kg suhe mešanice, vmešano v jajca, kot energijsko in nosilno olje morskih vab; v hladni vodi ostanite pri spodnji meji, ko se ribe manj hranijo in oljnata vaba počasneje izloča.",
    "doughEffects.summary": "Pri približno odstotku mešanice obda delce, naredi testo bolj gladko in rahlo spolzko ter mu omogoči, da vzame nekoliko manj jajc; veliko več in pasta se pri valjanju maže in poka.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Rafiniranje odstrani del vonja.",
    "comparisons[0].summary": "Olje lososa ima slajši vonj; {{ingredient:fish_oil}} je splošno, ugodno morsko olje.",
}

PLAIN["fish_oil"] = {
    "whatIsIt": "Rafinirano olje majhnih rib, kot sta sardon in sardela.",
    "whyUseIt": "• Doda splošen ribji vonj\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Gladko in nekoliko spolzko; veliko več in testo se maže.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Rafinirano: blažji vonj",
    "comparedWith[0].text": "Olje lososa ima slajši vonj.",
}

TECHNICAL["fish_protein_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči encimski hidrolizat ribjih beljakovin; topni peptidi, ki se hitro izločajo. V dobavljeni obliki približno 16 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice z jajci v morskih vabah, šteto kot mokra sestavina, ali nerazredčen kot tekočina za namakanje, ki vabi za trnek da hitro ribje izločanje.",
    "doughEffects.summary": "Redka, slana tekočina, ki gre k jajcem; pri običajnem odmerku testo opazno zrahlja, zato prihranite malo jajca, njeni peptidi pa pasto pustijo rahlo lepljivo.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} je narejen iz celih rib in ima nekoliko manj beljakovin; oba se uporabljata enako.",
}

PLAIN["fish_protein_hydrolysate"] = {
    "whatIsIt": "Tekoče ribje beljakovine, ki so jih razgradili encimi.",
    "whyUseIt": "• Hiter ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Redek in slan: dodajte ga jajcem in prihranite malo jajca.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Ribji hidrolizat je različica iz celih rib, nekoliko šibkejša.",
}

TECHNICAL["fish_sauce_powder"] = {
    "identity.shortDefinition": "Posušena fermentirana ribja omaka; izrazito pikantna in močno začinjena. V dobavljeni obliki približno 25 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda takojšen pikanten ribji okus, ki se raztaplja iz vabe.",
    "primaryFunctions[1]": "Že v majhnem deležu okrepi osnove z morskimi sadeži in ribami.",
    "mechanisms[0].summary": "Kuhanje izvleče majhne topne snovi mesa - proste aminokisline, nukleotide, betain in soli - brez veliko nerazgrajenih beljakovin, zato se skoraj vse raztopi.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 0,5 do 2 odstotkih suhe mešanice ali raztopljena v tekočinah za namakanje in pasto.",
    "doughEffects.summary": "Raztopi se ter testo naredi nekoliko mehkejše in bolj lepljivo; skoraj nič ne veže.",
    "cookingEffects.summary": "Ne strdi se; del preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem okusa, ki oslabi, ko se izvleček izpere.",
    "limitations[0]": "Vleče vlago: hranite jo zaprto in suho.",
    "limitations[1]": "Zelo slana in močno začinjena; preveč naredi vabe ostre.",
    "comparisons[0].summary": "{{ingredient:fermented_fish_extract}} je tekoči dvojnik in šteje kot del mokrih sestavin.",
}

PLAIN["fish_sauce_powder"] = {
    "whatIsIt": "Posušena fermentirana ribja omaka: izrazito pikantna in slana.",
    "whyUseIt": "• Takojšen pikanten ribji okus\n• Okrepi vabe z morskimi sadeži in ribami",
    "inTheDough": "Raztopi se in testo naredi nekoliko mehkejše.",
    "duringCooking": "Ne strdi se; nekaj se je izpere.",
    "finishedBait": "Hitro, močno izločanje okusa, ki oslabi.",
    "watchOut": "• Hranite jo zaprto in suho\n• Zelo slana: uporabite malo",
    "comparedWith[0].text": "Tekoči ribji izvleček je mokri dvojnik.",
}

TECHNICAL["fish_solubles_liquid"] = {
    "identity.shortDefinition": "Kondenzirani ribji topni deli s približno 50 odstotki suhe snovi; gosti, ostri in zelo dobro topni. V dobavljeni obliki približno 30 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinesejo topen ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomestijo del tekočine v testu in hkrati dodajo privlačnost.",
    "mechanisms[0].summary": "Vodna faza, iztisnjena iz kuhanih rib pri izdelavi moke, zgoščena; vsebuje peptide, proste aminokisline, amine in nukleotide.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodajajo se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčeni ali razredčeni kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Štejejo kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvarijo: hranite jih na hladnem in zaprte ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} so isti material v posušeni obliki, odmerjen s suho mešanico.",
}

PLAIN["fish_solubles_liquid"] = {
    "whatIsIt": "Kondenzirani ribji topni deli: gosti, ostri in zelo dobro topni.",
    "whyUseIt": "• Hiter ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine dodajo privlačnost",
    "inTheDough": "Štejejo kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj jih po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite jih na hladnem in zaprte; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Ribji topni deli v prahu so isto, posušeno.",
}

TECHNICAL["fish_solubles_powder"] = {
    "identity.shortDefinition": "Posušeni kondenzirani ribji topni deli: topni peptidi, amini in proste aminokisline. V dobavljeni obliki približno 65 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Sprostijo hiter, močan ribji okus, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinesejo beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Povečajo privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Topni deli so vodna faza, iztisnjena iz kuhanih rib pri izdelavi moke, zgoščena in posušena: peptidi, proste aminokisline, amini in nukleotidi, ki se takoj raztopijo in hitro zapustijo vabo.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporabljajo se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljeni v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopijo se v jajcih in tekočini ter testo naredijo mehkejše in bolj lepljivo; vežejo zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vlečejo vlago iz zraka: hranite jih zaprte in suhe, sicer se strdijo v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_liquid}} so isti material pred sušenjem in štejejo kot del mokrih sestavin.",
}

PLAIN["fish_solubles_powder"] = {
    "whatIsIt": "Posušeni kondenzirani ribji topni deli. Približno 65 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan ribji okus v vodi\n• Lahko prebavljivi\n• Delujejo v hladni vodi",
    "inTheDough": "Raztopijo se ter testo naredijo mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdijo se in nekaj se jih med kuhanjem izpere. Kratko kuhanje jih ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite jih zaprte: vlečejo vlago\n• V velikih količinah so lahko grenki",
    "comparedWith[0].text": "Tekoči ribji topni deli so isto, neposušeno.",
}

TECHNICAL["fish_stim"] = {
    "identity.shortDefinition": "Fish stim: spodbujevalec okusa v prahu ribjega izvora.",
    "primaryFunctions[0]": "Doda ribji, pikanten okusni signal.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne snovi okusa se raztopijo in hitro izločijo iz vabe; peptidi in aminokisline ribjega izvora nosijo morski signal.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recept določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in suhega.",
    "comparisons[0].summary": "Squid stim da slajšo noto lignja; {{ingredient:fish_stim}} splošno ribjo.",
}

PLAIN["fish_stim"] = {
    "whatIsIt": "Ribji ojačevalec okusa v prahu.",
    "whyUseIt": "• Doda ribji, pikanten okusni signal.\n• Okus hitro izloča\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Večinoma prenese kuhanje.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Proizvajalčev recept: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Squid stim je slajši.",
}

TECHNICAL["fishmeal"] = {
    "identity.shortDefinition": "Ribja moka splošne kakovosti: cele ribe in ribji ostanki mešanih vrst, kuhani, stisnjeni, posušeni in zmleti. V dobavljeni obliki približno 64 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (64 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 64 odstotkov beljakovin in 9 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} je sušena pri nizki temperaturi in se prodaja po razredu prebavljivosti; splošna ribja moka je cenejša vsakdanja kakovost in se od serije do serije bolj razlikuje.",
}

PLAIN["fishmeal"] = {
    "whatIsIt": "Splošna ribja moka mešanih vrst, vsakdanja morska osnova. Približno 64 odstotkov beljakovin in 9 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "LT94 je nežno sušena, bolj prebavljiva vrhunska kakovost; ta je cenejša vsakdanja moka.",
}

TECHNICAL["fluoro_dye_blend"] = {
    "identity.shortDefinition": "Mešanica fluo barvil: mešanica živih fluorescentnih barvil živilske kakovosti.",
    "primaryFunctions[0]": "Da žive, dobro vidne barve.",
    "primaryFunctions[1]": "Vabe laže ločite med seboj in so bolje vidne.",
    "mechanisms[0].summary": "Fluorescentna barvila vpijajo svetlobo in jo oddajajo svetlejšo, zato vabe v vodi izstopajo.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Obarva testo; za enakomeren odtenek jo najprej zmešajte s tekočinami.",
    "cookingEffects.summary": "Večina fluorescentnih barvil prenese kratko kuhanje; dolgo kuhanje jih zamolkne.",
    "finishedBaitEffects.summary": "Obarvane vabe; pri teh odmerkih brez hranilne vrednosti in brez okusa.",
    "limitations[0]": "Odtenki zbledijo pri dolgem kuhanju in na soncu.",
    "limitations[1]": "Le barva: z okusom ne doda privlačnosti.",
    "comparisons[0].summary": "Fluo barvila za vabe za trnek so različica v enem odtenku; {{ingredient:fluoro_dye_blend}} je pripravljena mešanica.",
}

PLAIN["fluoro_dye_blend"] = {
    "whatIsIt": "Živa fluorescentna barvila.",
    "whyUseIt": "• Da žive, dobro vidne barve.\n• Vabe ločite med seboj\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Obarva testo; za enakomeren odtenek jo najprej vmešajte v jajca.",
    "duringCooking": "Med kuhanjem ohrani večino barve.",
    "finishedBait": "Obarvane vabe.",
    "watchOut": "• Zbledi na soncu in pri dolgem kuhanju\n• Le barva, brez okusa",
    "comparedWith[0].text": "Fluo barvila so posamezni odtenki.",
}

TECHNICAL["fluoro_dyes"] = {
    "identity.shortDefinition": "Fluo barvila: živa fluorescentna barvila za dobro vidne vabe za trnek.",
    "primaryFunctions[0]": "Vabam za trnek da živo fluorescentno barvo.",
    "primaryFunctions[1]": "Vaba za trnek izstopa med krmljenimi vabami.",
    "mechanisms[0].summary": "Fluorescentna barvila vpijajo svetlobo in jo oddajajo pri daljši valovni dolžini, zato na dnevni svetlobi močno žarijo.",
    "practicalUses.summary": "0,05 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Za enakomerno razporeditev jih zmešajte s praški; ne vplivajo na vezavo.",
    "cookingEffects.summary": "Dolgo kuhanje nekatera barvila zamolkne.",
    "finishedBaitEffects.summary": "Vabe za trnek z živo fluorescentno barvo.",
    "limitations[0]": "Na soncu zbledijo.",
    "limitations[1]": "Le za videz: brez hranilne vrednosti in brez okusa.",
    "comparisons[0].summary": "Mešanica je na voljo v pripravljenem odtenku; {{ingredient:fluoro_dyes}} so posamezni odtenki za lastno mešanje.",
}

PLAIN["fluoro_dyes"] = {
    "whatIsIt": "Živa fluorescentna barvila.",
    "whyUseIt": "• Živa fluorescentna barva\n• Vabe za trnek izstopajo\n• Uporabite 0,05–1 % suhe mešanice",
    "inTheDough": "Zmešajte jih s praški.",
    "duringCooking": "Dolgo kuhanje barvo zamolkne.",
    "finishedBait": "Vabe za trnek z živo fluorescentno barvo.",
    "watchOut": "• Na soncu zbledijo\n• Le videz: brez hranilne vrednosti",
    "comparedWith[0].text": "Mešanica je že zmešana.",
}

TECHNICAL["food_grade_microballoons"] = {
    "identity.shortDefinition": "Živilski mikrobaloni: votli mikrobaloni živilske kakovosti (približno 0,14 g/ml) za plovne vabe za trnek.",
    "primaryFunctions[0]": "Vabe za trnek naredijo plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Dajejo vzgon z votlimi kroglicami živilske kakovosti.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Tanke lupine ujamejo plin in znižajo gostoto vabe.",
    "practicalUses.summary": "2 do 8 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Lahki in prašni; pasta postane lažja.",
    "cookingEffects.summary": "Običajno kuhanje nanje ne vpliva.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Preveč oslabi pasto.",
    "limitations[1]": "Inertni: brez hranilne vrednosti in brez privlačnosti; uporabljajte jih le za vabe za trnek.",
    "comparisons[0].summary": "Fenolni mikrobaloni so temnejši in niso živilske kakovosti; {{ingredient:food_grade_microballoons}} so narejeni za stik z živili.",
}

PLAIN["food_grade_microballoons"] = {
    "whatIsIt": "Drobni votli baloni živilske kakovosti.",
    "whyUseIt": "• Vabe za trnek naredijo plovne\n• Vzgon iz votlih kroglic živilske kakovosti\n• Uporabite 2–8 % suhe mešanice",
    "inTheDough": "Pasta postane lažja in nekoliko bolj suha; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Preveč oslabi pasto\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Fenolni baloni niso živilske kakovosti.",
}

TECHNICAL["fosforppc_amino_syrup"] = {
    "identity.shortDefinition": "FosforPPC: blagovni sladek aminokislinski sirup, obogaten s fosforjem.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda sladek aminokislinski profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} je primerljiv blagovni sladek aminokislinski sirup brez poudarka na fosforju.",
}

PLAIN["fosforppc_amino_syrup"] = {
    "whatIsIt": "Blagovni sladek aminokislinski sirup, obogaten s fosforjem.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Sladek aminokislinski profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Minamino je primerljiv blagovni sirup.",
}

TECHNICAL["fructose"] = {
    "identity.shortDefinition": "Fruktoza (sadni sladkor): enostaven sladkor, slajši od saharoze in zelo dobro topen.",
    "primaryFunctions[0]": "Na gram močno osladi.",
    "primaryFunctions[1]": "Doda topno izločanje in mehkobo.",
    "mechanisms[0].summary": "Sladkor se raztopi v tekočini testa, veže vodo in naredi mrežo beljakovin in škroba prožnejšo, kar vabo zmehča, v vodi pa se zlahka izloča.",
    "mechanisms[1].summary": "Je reducirajoči sladkor in pri segrevanju zlahka porjavi z beljakovinami.",
    "practicalUses.summary": "1 do 8 odstotkov suhe mešanice; za enako sladkost je potrebno manj kot saharoze.",
    "doughEffects.summary": "Takoj se raztopi in zmehča testo; močno higroskopna.",
    "cookingEffects.summary": "Deloma preide v vodo in porjavi skorjo.",
    "finishedBaitEffects.summary": "Sladke, mehke vabe s hitrim izločanjem.",
    "limitations[0]": "Zelo higroskopna: vabe lahko postanejo lepljive.",
    "limitations[1]": "V vlažnih vabah hrani mikrobe.",
    "comparisons[0].summary": "Saharoza je manj sladka in manj higroskopna; {{ingredient:fructose}} da več sladkosti, a vleče več vlage.",
}

PLAIN["fructose"] = {
    "whatIsIt": "Sadni sladkor, slajši od navadnega sladkorja.",
    "whyUseIt": "• Močna sladkost\n• Topno izločanje\n• Uporabite 1–8 % suhe mešanice",
    "inTheDough": "Takoj se raztopi; testo postane mehkejše.",
    "duringCooking": "Nekaj se je izpere; skorja porjavi.",
    "finishedBait": "Sladke, mehke vabe.",
    "watchOut": "• Vleče vlago: vabe se lahko lepijo\n• V vlažnih vabah hrani plesen",
    "comparedWith[0].text": "Navaden sladkor je manj sladek in vleče manj vlage.",
}

TECHNICAL["gammarus_powder"] = {
    "identity.shortDefinition": "Posušen, mlet gamarus (sladkovodna postranica), naravna hrana krapov. V dobavljeni obliki približno 45 odstotkov beljakovin, 6 odstotkov maščob in 8 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (45 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "mechanisms[2].summary": "Sladkovodne postranice so naravna hrana krapov in ploščičev, zato je njihov okus znan signal hrane.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} izvira iz morskih kozic; gamarus je sladkovodna hrana, ki jo ribe srečajo v lastni vodi.",
}

PLAIN["gammarus_powder"] = {
    "whatIsIt": "Posušene, mlete sladkovodne postranice (gamarus), naravna hrana krapov. Približno 45 odstotkov beljakovin, z veliko oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Moka iz kozic je morska; gamarus je hrana, ki jo ribe najdejo v lastni vodi.",
}

TECHNICAL["garlic_flavour"] = {
    "identity.shortDefinition": "Aroma česna: koncentrat arome česna.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Močna nota za zimske in rečne vabe.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Česen v prahu je prava začimba s telesom; {{ingredient:garlic_flavour}} je močnejši, čistejši vonj.",
}

PLAIN["garlic_flavour"] = {
    "whatIsIt": "Aroma česna kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Vonj se dolgo drži",
    "comparedWith[0].text": "Česen v prahu je prava začimba.",
}

TECHNICAL["garlic_powder"] = {
    "identity.shortDefinition": "Česen v prahu: posušen česen, približno 17 odstotkov beljakovin; oster in pikanten.",
    "primaryFunctions[0]": "Doda ostro, pikantno noto česna.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Žveplove spojine, ki nastanejo iz aliina, so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe z ostro, pikantno noto česna, ki zdrži.",
    "limitations[0]": "Vonj se dolgo drži rok in opreme.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Aroma česna je tekoči koncentrat; {{ingredient:garlic_powder}} doda tudi telo.",
}

PLAIN["garlic_powder"] = {
    "whatIsIt": "Posušen česen v prahu.",
    "whyUseIt": "• Doda ostro, pikantno noto česna\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe z ostro, pikantno noto česna.",
    "watchOut": "• Vonj se dolgo drži\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Aroma česna je tekočina.",
}

TECHNICAL["gelatin"] = {
    "identity.shortDefinition": "Želatina: posušena beljakovina iz kolagena, približno 87 odstotkov beljakovin; ob ohlajanju se strdi v gel.",
    "primaryFunctions[0]": "Veže mehke paste, ko se ob ohlajanju strdi v gel.",
    "primaryFunctions[1]": "Zadrži tekoče atraktante v vabi.",
    "mechanisms[0].summary": "Želatina se raztopi v topli vodi in se strdi v gel, ko se ohlaja proti sobni temperaturi; gel se znova stali pri približno 30 do 35 stopinjah Celzija, zato se med kuhanjem ne strdi.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, najprej namočena v hladni vodi.",
    "doughEffects.summary": "Namočena in raztopljena pasto zgosti, ko se ohlaja.",
    "cookingEffects.summary": "Med kuhanjem se ne strdi; v gel se strdi šele, ko se vaba ohlaja.",
    "finishedBaitEffects.summary": "Mehko strjene vabe in paste; gel v topli vodi oslabi.",
    "limitations[0]": "Strdi se ob ohlajanju, ne ob kuhanju.",
    "limitations[1]": "Gel se v topli vodi zmehča.",
    "limitations[2]": "Če je najprej ne namočite, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:agar_agar}} se prav tako strdi ob ohlajanju, a ostane strjen v topli vodi.",
}

PLAIN["gelatin"] = {
    "whatIsIt": "Želatina v prahu, približno 87 odstotkov beljakovin.",
    "whyUseIt": "• Veže mehke paste, ko se ohlajajo\n• Zadrži tekoče atraktante",
    "inTheDough": "Najprej jo namočite v hladni vodi; pasto zgosti, ko se ohlaja.",
    "duringCooking": "Med kuhanjem se ne strdi, šele ko se vaba ohlaja.",
    "finishedBait": "Mehko strjene vabe; v topli vodi mehkejše.",
    "watchOut": "• Strdi se ob ohlajanju, ne ob kuhanju\n• V topli vodi se zmehča\n• Najprej jo namočite, sicer nastanejo grudice",
    "comparedWith[0].text": "Agar ostane strjen v topli vodi.",
}

TECHNICAL["glass_bubbles_microspheres"] = {
    "identity.shortDefinition": "Steklene mikrosfere: votle steklene mikrokroglice (približno 0,15 g/ml); zelo lahke in odporne na tlak.",
    "primaryFunctions[0]": "Vabe za trnek naredijo plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Dajejo vzgon z votlimi steklenimi kroglicami.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Tanke steklene lupine ujamejo plin in se upirajo drobljenju pri gnetenju in valjanju.",
    "practicalUses.summary": "2 do 10 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Sipke; pasta postane lažja, ne da bi postala gobasta.",
    "cookingEffects.summary": "Kuhanje nanje ne vpliva.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Vdihan prah draži: ne vdihujte ga.",
    "limitations[1]": "Ni živilski material.",
    "limitations[2]": "Inertne: brez hranilne vrednosti in brez privlačnosti; uporabljajte jih le za vabe za trnek.",
    "comparisons[0].summary": "Plastične mikrosfere dajo več vzgona na gram; {{ingredient:glass_bubbles_microspheres}} bolje prenesejo tlak in toploto.",
}

PLAIN["glass_bubbles_microspheres"] = {
    "whatIsIt": "Drobne votle steklene kroglice.",
    "whyUseIt": "• Vabe za trnek naredijo plovne\n• Vzgon iz votlih steklenih kroglic\n• Uporabite 2–10 % suhe mešanice",
    "inTheDough": "Pasta postane lažja in nekoliko bolj suha; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Ne vdihujte prahu\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Plastične kroglice dajo več vzgona na gram.",
}

TECHNICAL["glm_powder"] = {
    "identity.shortDefinition": "Liofiliziran prah novozelandske zelenoustne klapavice (Perna canaliculus); močan atraktant morskih sadežev. V dobavljeni obliki približno 55 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Že pri nizkem deležu doda močno privlačnost morskih sadežev.",
    "primaryFunctions[1]": "Prinese prebavljive morske beljakovine (55 odstotkov).",
    "primaryFunctions[2]": "Dopolni ribje moke in kril v osnovah v slogu morskih sadežev.",
    "mechanisms[0].summary": "Meso mehkužcev je bogato s prostimi aminokislinami, zlasti glicinom, alaninom, tavrinom in glutaminsko kislino, ter z betainom; te se raztapljajo iz vabe in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 55 odstotkov beljakovin in 10 odstotkov lipidov, med njimi omega-3 maščobne kisline, po katerih je klapavica znana.",
    "practicalUses.summary": "Uporablja se pri 0,5 do 5 odstotkih suhe mešanice; nekaj odstotkov zadošča, da osnova dobi jasno noto morskih sadežev.",
    "doughEffects.summary": "Liofiliziran prah se tehta po gramih in izgine v testu, ne da bi spremenil valjanje.",
    "cookingEffects.summary": "Vonj in okus dobro preneseta kuhanje; del topnega deleža preide v vodo.",
    "finishedBaitEffects.summary": "Vabe z izrazitim izločanjem morskih sadežev, ki dopolnjuje osnove z ribjo moko in mlečnimi beljakovinami.",
    "limitations[0]": "Drag: njegova vrednost je atraktant pri nizkem deležu, ne beljakovina za maso.",
    "limitations[1]": "Maščoba po odprtju oksidira; hranite ga zaprtega in na hladnem.",
    "limitations[2]": "Moč je odvisna od surovine in sušenja; presodite po vonju in podatkih dobavitelja.",
    "comparisons[0].summary": "{{ingredient:green_lipped_mussel_meal}} je posušeno meso z drobci lupine, z nekoliko manj beljakovin; liofiliziran prah ohrani več občutljivih okusnih spojin.",
}

PLAIN["glm_powder"] = {
    "whatIsIt": "Liofilizirana novozelandska zelenoustna klapavica. Približno 55 odstotkov beljakovin.",
    "whyUseIt": "• Močna privlačnost morskih sadežev v majhnih odmerkih\n• Prebavljive morske beljakovine\n• Se ujema z ribjimi mokami in krilom",
    "inTheDough": "Odmerek za ščepec; testo se vali kot prej.",
    "duringCooking": "Vonj in okus preneseta kuhanje; nekaj se izloči v vodo.",
    "finishedBait": "Vabe z jasnim okusom morskih sadežev v vodi.",
    "watchOut": "• Drag: uporabite ga kot atraktant, ne za maso\n• Hranite ga zaprtega in na hladnem\n• Moč se med serijami razlikuje",
    "comparedWith[0].text": "Moka iz zelenoustne klapavice je cenejša posušena različica; prah ohrani več okusa.",
}

TECHNICAL["glow_pigment"] = {
    "identity.shortDefinition": "Svetleči pigment: fotoluminiscenčni pigment, ki sveti po izpostavitvi svetlobi.",
    "primaryFunctions[0]": "Vabam za trnek da naknadni sij pri slabi svetlobi.",
    "primaryFunctions[1]": "Vaba za trnek izstopa med krmljenimi vabami.",
    "mechanisms[0].summary": "Shranjuje energijo svetlobe in jo počasi oddaja kot sij; je gost (približno 1,3 g/ml).",
    "practicalUses.summary": "0,5 do 3 odstotke suhe mešanice.",
    "doughEffects.summary": "Za enakomerno razporeditev ga zmešajte s praški; ne vpliva na vezavo.",
    "cookingEffects.summary": "Običajno kuhanje nanj ne vpliva.",
    "finishedBaitEffects.summary": "Vabe za trnek z naknadnim sijem pri slabi svetlobi.",
    "limitations[0]": "Gost: zmanjša vzgon pop-up vab.",
    "limitations[1]": "Le za videz: brez hranilne vrednosti in brez okusa.",
    "comparisons[0].summary": "UV prah odbija svetlobo, ki pade nanj; {{ingredient:glow_pigment}} sveti še, ko svetlobe ni več.",
}

PLAIN["glow_pigment"] = {
    "whatIsIt": "Pigment, ki sveti v temi.",
    "whyUseIt": "• Naknadni sij pri slabi svetlobi\n• Vabe za trnek izstopajo\n• Uporabite 0,5–3 % suhe mešanice",
    "inTheDough": "Zmešajte ga s praški.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Vabe za trnek z naknadnim sijem pri slabi svetlobi.",
    "watchOut": "• Težak: oslabi vzgon pop-up vab\n• Le videz: brez hranilne vrednosti",
    "comparedWith[0].text": "UV prah svetlobo le odbija.",
}

TECHNICAL["glucose_syrup"] = {
    "identity.shortDefinition": "Glukozni sirup: bister, gost sirup iz glukoze, maltoze in daljših sladkorjev iz škroba.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Z zadrževanjem vlage ohranja vabe voljne.",
    "mechanisms[0].summary": "Glukoza in maltoza se raztopita in vežeta vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje in glugih.",
    "doughEffects.summary": "Gost in lepljiv: testo naredi bolj lepljivo in gladko. Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:invert_sugar}} je slajši in redkejši; glukozni sirup je bolj lepljiv in manj sladek.",
}

PLAIN["glucose_syrup"] = {
    "whatIsIt": "Bister glukozni sirup; sladek in lepljiv.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Vabe ohranja voljne",
    "inTheDough": "Testo naredi bolj lepljivo in gladko. Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Invertni sladkor je slajši in redkejši.",
}

TECHNICAL["glutamic_acid"] = {
    "identity.shortDefinition": "L-glutaminska kislina: ena sama prosta aminokislina kot čist kristaliničen prah; v kisli obliki slabo topna, približno 9 g/l; aminokislina okusa umami.",
    "primaryFunctions[0]": "Kjer se raztopi, doda pikanten okus (umami).",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Slabo se raztaplja, zato se je iz vabe izloči malo; deluje predvsem kot hranilo.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; kadar naj se umami hitro izloča, raje uporabite {{ingredient:msg}}.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojna med običajnim kuhanjem; malo je lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Večinoma ostane v vabi in se sprosti šele, ko vaba razpada.",
    "limitations[0]": "Kisla oblika se malo izloča; vabo rahlo okisa.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "MSG je natrijeva sol in se skoraj popolnoma raztopi; {{ingredient:glutamic_acid}} ostane večinoma neraztopljena.",
}

PLAIN["glutamic_acid"] = {
    "whatIsIt": "L-glutaminska kislina: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Kjer se raztopi, doda pikanten okus (umami)\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Ostane v vabi; skoraj nič se je ne izloči.",
    "watchOut": "• Malo se izloča: MSG je oblika, ki se izloča\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "MSG se zlahka raztopi; kisla oblika se skoraj ne izloča.",
}

TECHNICAL["glycerin"] = {
    "identity.shortDefinition": "Rastlinski glicerin (glicerol, E422): bistra, sladka, sirupasta tekočina z gostoto približno 1,26 g/ml, ki močno veže vodo in se z njo meša v vsakem razmerju.",
    "primaryFunctions[0]": "Obstojne vabe in vabe za trnek ohranja voljne, ker zadržuje vodo v vabi.",
    "primaryFunctions[1]": "Zniža aktivnost vode v vabi, kar kot del sistema konzerviranja upočasni plesni in kvasovke.",
    "primaryFunctions[2]": "Doda blago sladkost in nosi v vodi topne arome.",
    "mechanisms[0].summary": "Njegove tri hidroksilne skupine vežejo vodo z vodikovimi vezmi, zato je za mikrobe prosto manj vode v vabi in je manj izhlapi; vaba ostane mehka, namesto da bi se trdo posušila.",
    "mechanisms[1].summary": "Med verigami beljakovin in škroba deluje kot mehčalo in ohranja mrežo strjenega jajca in škroba po kuhanju prožno.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 2 do 8 odstotkih suhe mešanice (20 do 80 ml na kg); obstojne vabe so pri zgornji meji, navadno ob zaviralcu plesni, kot je {{ingredient:potassium_sorbate}}. Vmešajte ga v jajca, preden dodate praške.",
    "doughEffects.summary": "Testo naredi mehkejše in rahlo spolzko, zato potrebuje nekoliko več suhe mešanice, da doseže gostoto za valjanje; sam ne veže.",
    "cookingEffects.summary": "Pri temperaturi vrenja ne izhlapi in se ne razgradi, zato skoraj ves ostane v vabi; pri dolgem kuhanju ga malo preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe ostanejo voljne ter se upirajo izsušitvi in pokanju; sam pa plesni v vlažni vabi ne ustavi.",
    "limitations[0]": "Sam ni konzervans: obstojna vaba še vedno potrebuje zaviralec plesni ter zaprto, suho shranjevanje.",
    "limitations[1]": "Preveč naredi testo lepljivo, končno vabo pa gumijasto in sladkega okusa.",
    "limitations[2]": "Gost (približno 1,26 g/ml): velike količine otežijo plovnost pop-up vabe.",
    "comparisons[0].summary": "Oba znižata aktivnost vode v podobni meri; {{ingredient:glycerin}} je slajši in težji ter ohranja vabo mehkejšo, propylene_glycol pa je redkejši, boljše topilo za oljne arome in sam po sebi rahlo protimikroben.",
    "comparisons[0].note": "Veliko receptov za obstojne vabe uporablja oba skupaj.",
    "comparisons[1].summary": "Raztopina sorbitola je pri enakem odmerku blažji vlažilec, ker vsebuje približno 30 odstotkov vode; glicerin je čista učinkovina.",
}

PLAIN["glycerin"] = {
    "whatIsIt": "Sladka, gosta tekočina (glicerin), ki zadržuje vodo.",
    "whyUseIt": "• Vabe ohranja mehke in voljne\n• Z vezavo vode pomaga obstojnim vabam pred plesnijo\n• Doda rahlo sladkost\n• Uporabite 20–80 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in nekoliko spolzko. Če postane premehko, dodajte malo več suhe mešanice.",
    "duringCooking": "Med kuhanjem ostane v vabi; skoraj nič se ga ne izgubi.",
    "finishedBait": "Vabe ostanejo mehke ter ne pokajo in se ne sušijo tako hitro.",
    "watchOut": "• Sam ne ustavi plesni: obstojnim vabam dodajte konzervans\n• Preveč naredi vabe lepljive in gumijaste\n• Je težek, zato ga v pop-up vabah uporabljajte zmerno",
    "comparedWith[0].text": "Propilen glikol je redkejši in bolje raztaplja oljne arome; glicerin je slajši in ohranja vabe mehkejše.",
    "comparedWith[1].text": "Raztopina sorbitola deluje enako, a šibkeje, ker je deloma voda.",
}

TECHNICAL["glycerol_monostearate_gms"] = {
    "identity.shortDefinition": "Glicerol monostearat (GMS, vrsta E471): voskast emulgator v prahu iz glicerola in stearinske kisline, približno 95 odstotkov maščobi podobnih snovi.",
    "primaryFunctions[0]": "Stabilizira maščobo v pasti, da se ne izceja.",
    "primaryFunctions[1]": "V vabah z veliko škroba da finejšo, mehkejšo sredico.",
    "mechanisms[0].summary": "Njegove molekule monogliceridov se naselijo na meje med maščobo in vodo ter držijo maščobne kapljice razpršene.",
    "mechanisms[1].summary": "Monogliceridi tvorijo komplekse z amilozo, kar upočasni retrogradacijo škroba in dlje ohranja sredico mehko.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice; najbolje deluje, če ga najprej stalite v toplem olju.",
    "doughEffects.summary": "Maščoba ostane v testu, ki se vali manj mastno.",
    "cookingEffects.summary": "Stali se pri približno 60 stopinjah Celzija in ostane v vabi.",
    "finishedBaitEffects.summary": "Nekoliko mehkejše vabe, ki se počasneje postarajo.",
    "limitations[0]": "Šteje se kot maščoba (približno 95 odstotkov).",
    "limitations[1]": "V hladnih tekočinah se ne razprši; stalite ga z oljem.",
    "comparisons[0].summary": "Oba sta emulgatorja E471; {{ingredient:glycerol_monostearate_gms}} je čistejša oblika monoglicerida.",
    "comparisons[1].summary": "Lecitin je naraven fosfolipidni emulgator; GMS bolj vpliva na mehkobo škroba.",
}

PLAIN["glycerol_monostearate_gms"] = {
    "whatIsIt": "Voskast emulgator v prahu, ki se uporablja tudi v kruhu in sladoledu.",
    "whyUseIt": "• Zadrži maščobo v pasti\n• Škrobne vabe ohranja mehkejše\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Zadrži maščobo in testo je manj mastno.",
    "duringCooking": "Ostane v vabi.",
    "finishedBait": "Mehkejše vabe, ki se počasneje postarajo.",
    "watchOut": "• Šteje se kot maščoba\n• Najprej ga stalite v toplem olju",
    "comparedWith[0].text": "Emulgator E471 (mono-/diacil) je mešana oblika istega emulgatorja.",
    "comparedWith[1].text": "Lecitin razporedi olje; GMS ohranja škrobne vabe mehke.",
}

TECHNICAL["glycine"] = {
    "identity.shortDefinition": "Glicin: ena sama prosta aminokislina kot čist kristaliničen prah; zelo dobro topen, približno 250 g/l; sladek.",
    "primaryFunctions[0]": "Deluje kot močan, poceni sladek spodbujevalec hranjenja.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; pogosta osnova aminokislinskih mešanic.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek ne prinese dodatnega učinka.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-alanin pogosto velja za močnejšega; {{ingredient:glycine}} je cenejši in se enako zlahka raztopi.",
}

PLAIN["glycine"] = {
    "whatIsIt": "Glicin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Deluje kot močan, poceni sladek spodbujevalec hranjenja\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Več ni bolje\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Alanin je pogosto močnejši; glicin je cenejši.",
}

TECHNICAL["goat_milk_powder"] = {
    "identity.shortDefinition": "Razpršilno sušeno polnomastno kozje mleko z značilno kiselkasto mlečno noto. V dobavljeni obliki približno 25 odstotkov beljakovin in 26 odstotkov maščob.",
    "primaryFunctions[0]": "Doda kremast, z laktozo sladek okus, ki se dobro izloča.",
    "primaryFunctions[1]": "Prinese mlečno maščobo, ki zmehča vabo in nosi arome smetane.",
    "primaryFunctions[2]": "Med kuhanjem nekoliko porjavi in karamelizira ter doda noto kuhanega mleka.",
    "mechanisms[0].summary": "Predvsem laktoza s 25 odstotki mlečnih beljakovin in 26 odstotki mlečne maščobe; laktoza in sirotkine beljakovine se raztopijo in izločajo.",
    "mechanisms[1].summary": "Laktoza pri segrevanju reagira z mlečnimi beljakovinami in da rjavo barvo ter karamelne note.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v sladkih, kremastih in sadnih vabah.",
    "doughEffects.summary": "Deloma se raztopi ter testo naredi mehkejše in bolj gladko; veže kvečjemu zmerno.",
    "cookingEffects.summary": "Nekoliko porjavi in zmehča strjevanje; dolgo kuhanje potemni vabo.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim, kremastim izločanjem. Maščoba da gladko, bogato teksturo.",
    "limitations[0]": "Laktoza vleče vlago, maščoba pa sčasoma postara: hranite ga dobro zaprtega in uporabite svežega.",
    "limitations[1]": "Visoki deleži zmehčajo vabo in skrajšajo njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} iz kravjega mleka je blažje; kozje mleko doda bolj kiselkasto noto pri enaki količini maščob.",
}

PLAIN["goat_milk_powder"] = {
    "whatIsIt": "Razpršilno sušeno polnomastno kozje mleko s kiselkasto noto. Približno 25 odstotkov beljakovin in 26 odstotkov maščob.",
    "whyUseIt": "• Kremast, sladek okus, ki se dobro izloča\n• Mlečna maščoba za bogato teksturo\n• Nota kuhanega mleka",
    "inTheDough": "Testo naredi mehkejše in bolj gladko.",
    "duringCooking": "Nekoliko porjavi in zmehča strjevanje.",
    "finishedBait": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "watchOut": "• Hranite ga zaprtega in svežega\n• Preveč da mehke vabe",
    "comparedWith[0].text": "Kravje mleko v prahu je blažje.",
}

TECHNICAL["grape_flavour"] = {
    "identity.shortDefinition": "Aroma grozdja: koncentrat sladke arome črnega grozdja.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza sladkim vabam.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Sliva je temnejša; {{ingredient:grape_flavour}} je živahnejša in slajša.",
}

PLAIN["grape_flavour"] = {
    "whatIsIt": "Sladka aroma grozdja kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Sliva je temnejša.",
}

TECHNICAL["grated_dry_coconut_flakes"] = {
    "identity.shortDefinition": "Nastrgan kokos: posušeno nastrgano kokosovo meso; sladko, mastno in žvečljivo. V dobavljeni obliki približno 7 odstotkov beljakovin in 62 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladek okus kokosa in oreškovo olje, ki se počasi izločata.",
    "primaryFunctions[1]": "Prinese energijo ter bogato, mehko teksturo.",
    "primaryFunctions[2]": "Ustreza osnovam iz oreščkov in sladkim osnovam.",
    "mechanisms[0].summary": "Približno 62 odstotkov oreškovega olja, ujetega v mletih jedrcih; toplota in kuhanje sprostita del olja, ki v vodo nosi v maščobah topne arome.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice.",
    "doughEffects.summary": "Testo naredi bogato, mehko in rahlo mastno; veže šibko, grobi delci pa odprejo teksturo.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim izločanjem kokosa.",
    "limitations[0]": "Sčasoma postane žarek: kupujte svežega, hranite na hladnem in zaprtega.",
    "limitations[1]": "Visoki deleži dajo mastne, mehke vabe.",
    "limitations[2]": "Drag v primerjavi z mokami iz semen.",
    "comparisons[0].summary": "{{ingredient:coconut_flour}} je razmaščena in vpojna; nastrgan kokos ohrani maščobo in doda žvečljivost.",
}

PLAIN["grated_dry_coconut_flakes"] = {
    "whatIsIt": "Posušeno, nastrgano kokosovo meso. Približno 62 odstotkov maščob.",
    "whyUseIt": "• Sladek okus kokosa in oreškovo olje\n• Energija in bogata tekstura\n• Ustreza vabam iz oreščkov in sladkim vabam",
    "inTheDough": "Testo naredi bogato in nekoliko mastno; veže šibko.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe s sladkim izločanjem kokosa.",
    "watchOut": "• Postane žarek: hranite ga na hladnem in zaprtega\n• Preveč da mastne vabe\n• Drag",
    "comparedWith[0].text": "Kokosova moka je razmaščena; kosmiči ohranijo maščobo.",
}

TECHNICAL["green_lipped_mussel_extract_liquid"] = {
    "identity.shortDefinition": "Vodni izvleček zelenoustne klapavice za namakanje, dipe in pasto. V dobavljeni obliki približno 8 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus zelenoustne klapavice, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} je cela liofilizirana klapavica, počasnejša in bolj hranljiva; izvleček da okus takoj.",
}

PLAIN["green_lipped_mussel_extract_liquid"] = {
    "whatIsIt": "Tekoči izvleček zelenoustne klapavice.",
    "whyUseIt": "• Hiter okus zelenoustne klapavice v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "GLM v prahu je cela klapavica; počasnejši.",
}

TECHNICAL["green_lipped_mussel_meal"] = {
    "identity.shortDefinition": "Posušeno, mleto meso zelenoustne klapavice z drobci lupine. V dobavljeni obliki približno 50 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Že pri nizkem deležu doda močno privlačnost morskih sadežev.",
    "primaryFunctions[1]": "Prinese prebavljive morske beljakovine (50 odstotkov).",
    "primaryFunctions[2]": "Dopolni ribje moke in kril v osnovah v slogu morskih sadežev.",
    "mechanisms[0].summary": "Meso mehkužcev je bogato s prostimi aminokislinami, zlasti glicinom, alaninom, tavrinom in glutaminsko kislino, ter z betainom; te se raztapljajo iz vabe in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 50 odstotkov beljakovin in 9 odstotkov lipidov, med njimi omega-3 maščobne kisline, po katerih je klapavica znana.",
    "practicalUses.summary": "Uporablja se pri 0,5 do 8 odstotkih suhe mešanice; nekaj odstotkov zadošča, da osnova dobi jasno noto morskih sadežev.",
    "doughEffects.summary": "Moka in drobci lupine vpijejo malo tekočine in dodajo nekaj zrnatosti; pri odstotku ali dveh mešanice se testo vali kot prej.",
    "cookingEffects.summary": "Vonj in okus dobro preneseta kuhanje; del topnega deleža preide v vodo.",
    "finishedBaitEffects.summary": "Vabe z izrazitim izločanjem morskih sadežev, ki dopolnjuje osnove z ribjo moko in mlečnimi beljakovinami.",
    "limitations[0]": "Draga: njena vrednost je atraktant pri nizkem deležu, ne beljakovina za maso.",
    "limitations[1]": "Maščoba po odprtju oksidira; hranite jo zaprto in na hladnem.",
    "limitations[2]": "Moč je odvisna od surovine in sušenja; presodite po vonju in podatkih dobavitelja.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} je liofiliziran in čistejši, z več beljakovinami in močnejšim okusom; moka je cenejša in dopušča nekoliko višji delež.",
}

PLAIN["green_lipped_mussel_meal"] = {
    "whatIsIt": "Posušeno, mleto meso zelenoustne klapavice z drobci lupine. Približno 50 odstotkov beljakovin.",
    "whyUseIt": "• Močna privlačnost morskih sadežev v majhnih odmerkih\n• Prebavljive morske beljakovine\n• Se ujema z ribjimi mokami in krilom",
    "inTheDough": "Doda malo zrnatosti; pri majhnem deležu se testo vali kot prej.",
    "duringCooking": "Vonj in okus preneseta kuhanje; nekaj se izloči v vodo.",
    "finishedBait": "Vabe z jasnim okusom morskih sadežev v vodi.",
    "watchOut": "• Draga: uporabite jo kot atraktant, ne za maso\n• Hranite jo zaprto in na hladnem\n• Moč se med serijami razlikuje",
    "comparedWith[0].text": "GLM v prahu je čistejši in močnejši; moka je cenejša.",
}

TECHNICAL["ground_tiger_nuts"] = {
    "identity.shortDefinition": "Grobo mleti celi tigrovi oreščki; sladki, hrustljavi in vlaknati. V dobavljeni obliki približno 24 odstotkov maščob in 8 odstotkov vlaknin; naravno sladki.",
    "primaryFunctions[0]": "Dodajo sladek, oreškast okus, ki ga krapi radi jemljejo.",
    "primaryFunctions[1]": "Vpijajo tekočine in arome.",
    "primaryFunctions[2]": "Dodajo teksturo in energijo.",
    "mechanisms[0].summary": "Tigrovi oreščki so gomolji, bogati s sladkorji, škrobom, vlakninami in oljem, zelo podobnim olivnemu; sladkorji se raztapljajo in izločajo, medtem ko delci vpijajo vodo.",
    "practicalUses.summary": "Uporabljajo se pri 5 do 20 odstotkih suhe mešanice, neposredno v mešanico: delci se zmehčajo v testu in med kuhanjem.",
    "doughEffects.summary": "Grobi in odprti; delci vpijajo tekočino počasi, zato pustite testo počivati, preden je dodate več.",
    "cookingEffects.summary": "Delci se med kuhanjem zmehčajo; sladek okus pride do izraza.",
    "finishedBaitEffects.summary": "Sladke, rahlo hrustljave vabe s sladkornim izločanjem.",
    "limitations[0]": "Delci tudi po mešanju še vpijajo tekočino: testo ocenite šele, ko odstoji.",
    "limitations[1]": "Šibko vežejo: potrebujejo jajca ali veziva.",
    "limitations[2]": "Olje se sčasoma postara.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} je fina in se gladko zmeša; mleti oreščki dodajo hrustljavost.",
}

PLAIN["ground_tiger_nuts"] = {
    "whatIsIt": "Grobo mleti celi tigrovi oreščki.",
    "whyUseIt": "• Sladek oreškast okus, ki ga krapi obožujejo\n• Vpijajo tekočine in arome\n• Tekstura in energija",
    "inTheDough": "Grobi in odprti; pustite testo počivati, preden dodate tekočino.",
    "duringCooking": "Med kuhanjem se zmehčajo; sladkost pride do izraza.",
    "finishedBait": "Sladke vabe s sladkornim izločanjem.",
    "watchOut": "• Pustite testo počivati, preden dodate tekočino\n• Potrebujejo jajca ali veziva\n• Uporabite sveže",
    "comparedWith[0].text": "Moka je fina; mleti oreščki dodajo hrustljavost.",
}

TECHNICAL["guanosine_monophosphate_gmp"] = {
    "identity.shortDefinition": "Gvanozin monofosfat (GMP): močan nukleotid okusa umami, značilen za gobe in kvas.",
    "primaryFunctions[0]": "Skupaj s prostimi aminokislinami okrepi pikanten okus (umami).",
    "primaryFunctions[1]": "Doda pikanten signal, ki se hitro izloča.",
    "mechanisms[0].summary": "Nukleotidi, kot sta IMP in GMP, dajejo okus umami in močno ojačajo okus glutamata in drugih prostih aminokislin; več vrst rib se na IMP odziva kot na spodbujevalec hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice, skupaj z aminokislinami ali pikantno osnovo.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Pri temperaturi vrenja je obstojen, dokler traja kuhanje.",
    "finishedBaitEffects.summary": "Pikanten okus, ki se hitro izloča.",
    "limitations[0]": "Najbolje deluje z glutamatom ali aminokislinami; sam ima malo učinka.",
    "limitations[1]": "Drag; majhni odmerki zadoščajo.",
    "comparisons[0].summary": "IMP je nukleotid, značilen za ribe; {{ingredient:guanosine_monophosphate_gmp}} je močnejši.",
}

PLAIN["guanosine_monophosphate_gmp"] = {
    "whatIsIt": "Močan pikanten nukleotid.",
    "whyUseIt": "• Okrepi pikanten okus\n• Deluje z aminokislinami\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Pikanten okus, ki se hitro izloča.",
    "watchOut": "• Za pravi učinek potrebuje aminokisline ali MSG\n• Malo je dovolj",
    "comparedWith[0].text": "IMP je blažji in značilen za ribe.",
}

TECHNICAL["guar_gum"] = {
    "identity.shortDefinition": "Guar gumi: galaktomanan iz semen guara, ki zgosti in veže že pri zelo nizkem deležu.",
    "primaryFunctions[0]": "Že v zelo majhnem odmerku močno veže in zgosti.",
    "primaryFunctions[1]": "Drži skupaj mehke paste in mokra testa.",
    "primaryFunctions[2]": "Med kuhanjem ostane viskozen, ne da bi se strdil v gel.",
    "mechanisms[0].summary": "Dolge galaktomananske verige se raztopijo v hladni vodi in močno povečajo njeno viskoznost; guar sam ne tvori gela, s ksantanom pa zgosti bolj.",
    "practicalUses.summary": "Uporablja se pri 0,2 do 2 odstotkih suhe mešanice, razporejen po suhih praških, preden dodate tekočino.",
    "doughEffects.summary": "Guar v nekaj minutah zgosti hladno tekočino ter testo naredi spolzko in elastično; najprej ga vmešajte v suhe praške, sicer nastanejo grudice.",
    "cookingEffects.summary": "Med kuhanjem ostane viskozen, ne da bi se strdil v gel.",
    "finishedBaitEffects.summary": "Vabe, ki dobro obdržijo obliko, z nekoliko počasnejšim sproščanjem.",
    "limitations[0]": "Malo je dovolj: prevelik odmerek naredi testo sluzasto in vabo gumijasto.",
    "limitations[1]": "Če pride v stik s tekočino, preden je razporejen po suhi mešanici, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:xanthan_gum}} je bolj obstojen na toploto in kislino; skupaj zgostita bolj kot vsak posebej.",
}

PLAIN["guar_gum"] = {
    "whatIsIt": "Gumi iz semen, ki zgosti že v zelo majhnih odmerkih.",
    "whyUseIt": "• Močno veže že v drobnih količinah\n• Drži skupaj mehke paste\n• Med kuhanjem ostane gost",
    "inTheDough": "Hitro zgosti hladno tekočino in testo naredi spolzko; vmešajte ga suhega.",
    "duringCooking": "Med kuhanjem ostane gost.",
    "finishedBait": "Vabe, ki obdržijo obliko; sproščanje je nekoliko počasnejše.",
    "watchOut": "• Ščepec je dovolj: preveč postane sluzasto\n• Grudice, če najprej pride v stik s tekočino",
    "comparedWith[0].text": "Ksantan je bolj obstojen; skupaj zgostita bolj.",
}

TECHNICAL["haemoglobin_powder"] = {
    "identity.shortDefinition": "Hemoglobin v prahu: razpršilno sušene rdeče krvničke, temno rdeča, z železom bogata beljakovina s približno 90 odstotki beljakovin.",
    "primaryFunctions[0]": "Poveča beljakovine in vabo obarva rdeče.",
    "primaryFunctions[1]": "Doda krvavo rdeče, pikantno izločanje.",
    "mechanisms[0].summary": "Nežno razpršilno sušen hemoglobin ohrani del topnosti, zato obarva vodo okoli vabe in izloča pikanten signal.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice.",
    "doughEffects.summary": "Deloma se raztopi in testo obarva temno rdeče.",
    "cookingEffects.summary": "Topni del se med kuhanjem strdi in vabo rahlo utrdi.",
    "finishedBaitEffects.summary": "Rdeče vabe s pikantnim izločanjem.",
    "limitations[0]": "Neuravnotežene aminokisline: kombinirajte ga z drugimi beljakovinami.",
    "limitations[1]": "Vpija vlago; hranite ga zaprtega.",
    "comparisons[0].summary": "Krvna moka je temnejša in manj topna; {{ingredient:haemoglobin_powder}} je bolj rdeč in se bolj izloča.",
}

PLAIN["haemoglobin_powder"] = {
    "whatIsIt": "Posušene rdeče krvničke: zelo bogate z beljakovinami in živo rdeče.",
    "whyUseIt": "• Veliko beljakovin\n• Vabe obarva rdeče\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Testo obarva temno rdeče.",
    "duringCooking": "Vabo nekoliko utrdi.",
    "finishedBait": "Rdeče vabe s pikantnim izločanjem.",
    "watchOut": "• Zmešajte ga z drugimi beljakovinami\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Krvna moka je temnejša in se manj raztaplja.",
}

TECHNICAL["haiths_gtp_spice"] = {
    "identity.shortDefinition": "Haiths GTP začimba: topla, poprasta mleta mešanica začimb, narejena za vabe.",
    "primaryFunctions[0]": "Doda topel, poprast okus.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Njene aromatične in pekoče spojine so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s toplim, poprastim okusom, ki zdrži.",
    "limitations[0]": "Recept je proizvajalčev.",
    "limitations[1]": "Močna: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Oleorezin črnega popra je en sam zgoščen izvleček; {{ingredient:haiths_gtp_spice}} je mleta mešanica.",
}

PLAIN["haiths_gtp_spice"] = {
    "whatIsIt": "Poprasta mešanica začimb za vabe.",
    "whyUseIt": "• Doda topel, poprast okus\n• Močna že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s toplim, poprastim okusom.",
    "watchOut": "• Blagovna mešanica\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Oleorezin je ena sama zgoščena začimba.",
}

TECHNICAL["haiths_ready_mix"] = {
    "identity.shortDefinition": "Haiths Ready Mix: blagovna mešanica mehke hrane za ptice iz prepečenca, mok iz semen in začimb. V dobavljeni obliki približno 18 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} je splošna vrsta; ta je stalen recept enega proizvajalca.",
}

PLAIN["haiths_ready_mix"] = {
    "whatIsIt": "Blagovna pripravljena mešanica mehke hrane za ptice. Približno 18 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Splošna mešanica hrane za ptice je iste vrste.",
}

TECHNICAL["haiths_super_red"] = {
    "identity.shortDefinition": "Haiths Super Red: blagovna intenzivno rdeča barvna hrana s kapsikumom; začinjena in temno rdeča. V dobavljeni obliki približno 14 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Vabe obarva temno rdeče in izloča začinjen rdeč oblak.",
    "primaryFunctions[1]": "Doda topel, začinjen okus.",
    "primaryFunctions[2]": "Služi kot aromatični delež vab s hrano za ptice in ribjo moko.",
    "mechanisms[0].summary": "Kapsikum (paprika) in začimbe na osnovi prepečenca ali keksa; rdeči karotenoidi in pekoče spojine dajejo barvo in pekočnost.",
    "mechanisms[1].summary": "Fini rdeči delci in topna barva prehajajo v vodo in dajo viden oblak, najmočnejši v topli vodi.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice.",
    "doughEffects.summary": "Vpija tekočino in testo močno obarva; veže šibko.",
    "cookingEffects.summary": "Barva in začimbe preneseta kuhanje.",
    "finishedBaitEffects.summary": "Rdeče vabe z začinjenim izločanjem, ki ustrezajo topli vodi.",
    "limitations[0]": "Recept je proizvajalčev in se lahko spremeni.",
    "limitations[1]": "Veže šibko; veliki deleži zmehčajo vabo.",
    "limitations[2]": "Obarva roke in opremo.",
    "comparisons[0].summary": "{{ingredient:robin_red}} je klasična, bolj začinjena hrana za kondicijo; Super Red je predvsem za barvo.",
}

PLAIN["haiths_super_red"] = {
    "whatIsIt": "Blagovna intenzivno rdeča barvna hrana s kapsikumom.",
    "whyUseIt": "• Temno rdeča barva in začinjen oblak\n• Topel, začinjen okus\n• Aromatični delež mešanice",
    "inTheDough": "Testo močno obarva; veže šibko.",
    "duringCooking": "Barva in začimbe preneseta kuhanje.",
    "finishedBait": "Rdeče, začinjene vabe, ki ustrezajo topli vodi.",
    "watchOut": "• Recept določi proizvajalec\n• Preveč zmehča vabo\n• Obarva roke",
    "comparedWith[0].text": "Robin Red je klasika; Super Red je bolj za barvo.",
}

TECHNICAL["halibut_oil"] = {
    "identity.shortDefinition": "Olje morskega lista: olje iz jeter morskega lista, zelo bogato z vitaminoma A in D.",
    "primaryFunctions[0]": "Doda morski vonj, vitamina A in D ter energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Zelo bogato z vitaminoma A in D: ne predozirajte.",
    "comparisons[0].summary": "Olje iz trskinih jeter je pogostejše olje iz jeter; {{ingredient:halibut_oil}} je še bogatejše z vitamini.",
}

PLAIN["halibut_oil"] = {
    "whatIsIt": "Olje iz jeter morskega lista.",
    "whyUseIt": "• Doda morski vonj ter vitamina A in D\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Zelo močni vitamini: ne presezite odmerka",
    "comparedWith[0].text": "Olje iz trskinih jeter ima manj vitaminov.",
}

TECHNICAL["hazelnut_flavour"] = {
    "identity.shortDefinition": "Aroma lešnika: koncentrat arome praženega lešnika.",
    "primaryFunctions[0]": "Vabi da topel, obstojen oreškast vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Oreškaste in pražene note izvirajo večinoma iz pirazinov in sorodnih spojin, ki nastanejo pri praženju; pri segrevanju so dokaj obstojne.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema s čokolado in smetano.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Arašid je bolj pražen in pikanten; {{ingredient:hazelnut_flavour}} je slajša.",
}

PLAIN["hazelnut_flavour"] = {
    "whatIsIt": "Aroma praženega lešnika kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da topel, obstojen oreškast vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku ima lahko okus po zažganem",
    "comparedWith[0].text": "Arašid je bolj pikanten.",
}

TECHNICAL["hazelnut_meal"] = {
    "identity.shortDefinition": "Mleti praženi lešniki; sladka, pražena oreškova moka. V dobavljeni obliki približno 15 odstotkov beljakovin in 60 odstotkov maščob.",
    "primaryFunctions[0]": "Doda pražen lešnikov okus in oreškovo olje, ki se počasi izločata.",
    "primaryFunctions[1]": "Prinese energijo ter bogato, mehko teksturo.",
    "primaryFunctions[2]": "Ustreza osnovam iz oreščkov in sladkim osnovam.",
    "mechanisms[0].summary": "Približno 60 odstotkov oreškovega olja, ujetega v mletih jedrcih; toplota in kuhanje sprostita del olja, ki v vodo nosi v maščobah topne arome.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice.",
    "doughEffects.summary": "Testo naredi bogato, mehko in rahlo mastno; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe s praženim lešnikovim izločanjem.",
    "limitations[0]": "Sčasoma postane žarka: kupujte svežo, hranite na hladnem in zaprto.",
    "limitations[1]": "Visoki deleži dajo mastne, mehke vabe.",
    "limitations[2]": "Draga v primerjavi z mokami iz semen.",
    "comparisons[0].summary": "{{ingredient:walnut_meal}} je bolj oljnata in rahlo grenka; lešnik je slajši.",
}

PLAIN["hazelnut_meal"] = {
    "whatIsIt": "Mleti praženi lešniki. Približno 60 odstotkov maščob.",
    "whyUseIt": "• Pražen lešnikov okus in oreškovo olje\n• Energija in bogata tekstura\n• Ustreza vabam iz oreščkov in sladkim vabam",
    "inTheDough": "Testo naredi bogato in nekoliko mastno; veže šibko.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe s praženim lešnikovim izločanjem.",
    "watchOut": "• Postane žarka: hranite jo na hladnem in zaprto\n• Preveč da mastne vabe\n• Draga",
    "comparedWith[0].text": "Oreh je bolj oljnat in nekoliko grenak.",
}

TECHNICAL["hemp_flavour"] = {
    "identity.shortDefinition": "Aroma konoplje: koncentrat oreškaste arome konopljinih semen.",
    "primaryFunctions[0]": "Vabi da topel, obstojen oreškast vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Oreškaste in pražene note izvirajo večinoma iz pirazinov in sorodnih spojin, ki nastanejo pri praženju; pri segrevanju so dokaj obstojne.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza vabam na osnovi semen.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Konopljino olje doda maščobo in blažjo noto; {{ingredient:hemp_flavour}} močnejši vonj brez maščobe.",
}

PLAIN["hemp_flavour"] = {
    "whatIsIt": "Oreškasta aroma konopljinih semen kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da topel, obstojen oreškast vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku diši po travi",
    "comparedWith[0].text": "Konopljino olje doda maščobo.",
}

TECHNICAL["hemp_meal_partially_defatted"] = {
    "identity.shortDefinition": "Delno razmaščena moka iz konopljinih semen; več beljakovin in manj maščob kot celo seme. V dobavljeni obliki približno 33 odstotkov beljakovin, 9 odstotkov maščob in 26 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda oreškasto, zeleno ozadje in rastlinske beljakovine (33 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo ter oreškastim, zelenim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "comparisons[0].summary": "{{ingredient:hemp_protein}} je presejane do veliko več beljakovin in manj vlaknin.",
}

PLAIN["hemp_meal_partially_defatted"] = {
    "whatIsIt": "Delno razmaščena moka iz konopljinih semen. Približno 33 odstotkov beljakovin.",
    "whyUseIt": "• Oreškasto, zeleno ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe z oreškastim, zelenim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem",
    "comparedWith[0].text": "Konopljine beljakovine imajo veliko več beljakovin.",
}

TECHNICAL["hemp_oil"] = {
    "identity.shortDefinition": "Konopljino olje: hladno stiskano olje konopljinih semen; zeleno, oreškasto in bogato z omega-3 (alfa-linolensko kislino).",
    "primaryFunctions[0]": "Doda zeleno, oreškasto noto in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Njegove večkrat nenasičene maščobe v hladni vodi ostanejo tekoče in nosijo oreškast vonj iz vabe.",
    "practicalUses.summary": "Dodaja se 5 do 50 ml na kg suhe mešanice vabam iz semen, partiklom in vabam s hrano za ptice, kjer se ujema oreškasta nota; hranite ga zaprtega in na hladnem, saj omega-3 olja hitro postanejo žarka.",
    "doughEffects.summary": "Svetlo zeleno olje, ki se zlahka vmeša v jajca; pri nekaj mililitrih na kilogram testo zgladi brez mastnosti in mu da rahel zelen odtenek.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Nekoliko mehkejše vabe, ki izločajo rahel oljni madež.",
    "limitations[0]": "Hitro oksidira: hranite ga zaprtega in na hladnem.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje vabe.",
    "comparisons[0].summary": "Aroma konoplje da močnejši vonj brez maščobe; {{ingredient:hemp_oil}} doda pravo olje.",
}

PLAIN["hemp_oil"] = {
    "whatIsIt": "Hladno stiskano olje konopljinih semen.",
    "whyUseIt": "• Doda zeleno, oreškasto noto\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Zgladi testo in ga rahlo obarva zeleno.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Nekoliko mehkejše vabe z rahlim izločanjem olja.",
    "watchOut": "• Hitro postane žarko: hranite ga na hladnem\n• Pozimi ga uporabite manj",
    "comparedWith[0].text": "Aroma konoplje diši močneje, a ne doda maščobe.",
}

TECHNICAL["hemp_protein"] = {
    "identity.shortDefinition": "Konopljine beljakovine v prahu iz stisnjenih konopljinih semen; zelene in zemeljske. V dobavljeni obliki približno 50 odstotkov beljakovin, 10 odstotkov maščob in 18 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda rastlinske beljakovine, bogate z argininom.",
    "primaryFunctions[1]": "Da oreškasto, zemeljsko noto in zeleno rjavo barvo.",
    "primaryFunctions[2]": "Z vlakninami odpre teksturo.",
    "mechanisms[0].summary": "Semenske beljakovine, bogate z edestinom in z visoko vsebnostjo arginina, ter vlaknine luščin in preostalo konopljino olje, bogato z večkrat nenasičenimi maščobnimi kislinami.",
    "practicalUses.summary": "Uporabljajo se pri 5 do 25 odstotkih suhe mešanice v osnovah iz semen in oreščkov.",
    "doughEffects.summary": "Vlaknine vpijajo tekočino; testo je nekoliko grobo in krhko.",
    "cookingEffects.summary": "Utrdijo se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo in oreškastim izločanjem.",
    "limitations[0]": "Preostalo olje se postara; hranite jih na hladnem.",
    "limitations[1]": "Vežejo šibko; potrebujejo veziva.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} je pogača z manj beljakovinami in več vlakninami; beljakovine v prahu so bolj zgoščene.",
}

PLAIN["hemp_protein"] = {
    "whatIsIt": "Beljakovine konopljinih semen v prahu, približno 50 odstotkov beljakovin.",
    "whyUseIt": "• Rastlinske beljakovine, bogate z argininom\n• Oreškasta, zemeljska nota\n• Odprejo teksturo",
    "inTheDough": "Vpijajo tekočino; testo je na otip nekoliko grobo.",
    "duringCooking": "Utrdijo se z jajcem in ostanejo odprte.",
    "finishedBait": "Odprte vabe z oreškastim izločanjem.",
    "watchOut": "• Hranite jih na hladnem\n• Potrebujejo veziva",
    "comparedWith[0].text": "Konopljina pogača ima manj beljakovin in več vlaknin.",
}

TECHNICAL["hemp_seed_meal"] = {
    "identity.shortDefinition": "Stiskana pogača konopljinih semen; oreškasta in zelena, z veliko arginina. V dobavljeni obliki približno 31 odstotkov beljakovin, 10 odstotkov maščob in 27 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda oreškasto, zeleno ozadje in rastlinske beljakovine (31 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "mechanisms[1].summary": "Konopljine beljakovine so bogate z argininom, preostalo olje pa ima veliko večkrat nenasičenih maščobnih kislin.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo ter oreškastim, zelenim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "comparisons[0].summary": "{{ingredient:hemp_meal_partially_defatted}} je skoraj ista pogača; kakovosti se nekoliko razlikujejo po olju in beljakovinah.",
}

PLAIN["hemp_seed_meal"] = {
    "whatIsIt": "Stiskana pogača konopljinih semen; oreškasta in zelena. Približno 31 odstotkov beljakovin.",
    "whyUseIt": "• Oreškasto, zeleno ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe z oreškastim, zelenim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem",
    "comparedWith[0].text": "Delno razmaščena moka je skoraj enaka.",
}

TECHNICAL["herring_meal"] = {
    "identity.shortDefinition": "Ribja moka iz severnoatlantskega slanika, mastne pelaške ribe, ki da moko z veliko beljakovinami in bogatim vonjem. V dobavljeni obliki približno 70 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (70 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 70 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} izvira iz pustih belih rib: blažja, z manj olja in več kostnega pepela, moka iz slanika pa je bogatejša in močneje diši.",
}

PLAIN["herring_meal"] = {
    "whatIsIt": "Ribja moka iz severnoatlantskega slanika. Približno 70 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Moka iz bele ribe je blažja in bolj pusta; moka iz slanika močneje diši in ima več olja.",
}

TECHNICAL["herring_oil"] = {
    "identity.shortDefinition": "Olje slanika: olje iz slanika; bogat morski vonj z zmerno količino omega-3.",
    "primaryFunctions[0]": "Doda bogat morski vonj in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Za ribje olje zmerna količina omega-3.",
    "comparisons[0].summary": "Olje sardel je močnejše in bogatejše z omega-3; {{ingredient:herring_oil}} je blažje.",
}

PLAIN["herring_oil"] = {
    "whatIsIt": "Olje iz slanika.",
    "whyUseIt": "• Doda bogat morski vonj\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Blažje od olja sardel",
    "comparedWith[0].text": "Olje sardel je močnejše.",
}

TECHNICAL["high_buoyancy_pop_up_base"] = {
    "identity.shortDefinition": "Pop-up osnova z visokim vzgonom: popolna lahka osnova za močno plovne vabe za trnek.",
    "primaryFunctions[0]": "Da popolno osnovo za močno plovne pop-up vabe za trnek.",
    "primaryFunctions[1]": "Pri kratkem kuhanju se z jajcem čvrsto strdi.",
    "mechanisms[0].summary": "Lahka polnila in strjeno jajce zadržijo zrak v sredici nizke gostote, ki po kuhanju plava.",
    "mechanisms[1].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "practicalUses.summary": "30 do 100 odstotkov suhe mešanice; dodajte jajca in aromo ter kuhajte na kratko, da ohranite vzgon.",
    "doughEffects.summary": "Zelo lahka pasta; jajca dodajajte počasi.",
    "cookingEffects.summary": "Kuhajte le na kratko: daljše kuhanje spusti vodo noter in vzame vzgon.",
    "finishedBaitEffects.summary": "Močno plovne vabe za trnek; držijo tudi manjše obtežitve.",
    "limitations[0]": "Dolgo kuhanje vzame vzgon.",
    "limitations[1]": "V dobavljeni obliki približno 35 odstotkov beljakovin in 6 odstotkov maščob; sestava je proizvajalčeva.",
    "comparisons[0].summary": "Navadna pop-up mešanica plava manj močno; {{ingredient:high_buoyancy_pop_up_base}} je lažja.",
}

PLAIN["high_buoyancy_pop_up_base"] = {
    "whatIsIt": "Pripravljena osnova za močno plovne vabe za trnek.",
    "whyUseIt": "• Pripravljena osnova za močno plovne pop-up vabe za trnek\n• Pri kratkem kuhanju se čvrsto strdi\n• Uporabite 30–100 % suhe mešanice",
    "inTheDough": "Tekočino dodajajte počasi; pasta se med počivanjem utrdi.",
    "duringCooking": "Kuhajte na kratko, da ohranite vzgon.",
    "finishedBait": "Močno plovne vabe za trnek.",
    "watchOut": "• Kuhajte na kratko\n• Proizvajalčev recept: preverite deklaracijo",
    "comparedWith[0].text": "Navadna mešanica plava manj.",
}

TECHNICAL["hollow_plastic_microspheres"] = {
    "identity.shortDefinition": "Votle plastične mikrosfere: ekspandirane votle termoplastične mikrokroglice (približno 0,03 do 0,08 g/ml); izjemen vzgon pri nizkem odmerku.",
    "primaryFunctions[0]": "Vabe za trnek naredijo plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Dajejo vzgon z votlimi termoplastičnimi kroglicami.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Vsaka kroglica je tanka plastična lupina okoli plina; nekaj odstotkov močno zniža gostoto vabe.",
    "practicalUses.summary": "1 do 6 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Zelo lahke in prašne; mešajte nežno. Pasta postane lahka in gobasta.",
    "cookingEffects.summary": "Toplota lahko zmehča termoplastične lupine: kuhajte na kratko in preverite proizvajalčevo temperaturno mejo.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Preveč naredi pasto gobasto in šibko.",
    "limitations[1]": "Inertne: brez hranilne vrednosti in brez privlačnosti; uporabljajte jih le za vabe za trnek.",
    "comparisons[0].summary": "Steklene mikrosfere so težje, a se upirajo tlaku; {{ingredient:hollow_plastic_microspheres}} dajo več vzgona na gram.",
}

PLAIN["hollow_plastic_microspheres"] = {
    "whatIsIt": "Drobne votle plastične kroglice.",
    "whyUseIt": "• Vabe za trnek naredijo plovne\n• Vzgon iz votlih termoplastičnih kroglic\n• Uporabite 1–6 % suhe mešanice",
    "inTheDough": "Pasta postane lažja in nekoliko bolj suha; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Preveč oslabi pasto\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Steklene kroglice so težje, a trpežnejše.",
}

TECHNICAL["honey"] = {
    "identity.shortDefinition": "Med: predvsem fruktoza in glukoza z aromatičnimi spojinami; sladek, aromatičen in zelo dobro topen.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Doda cvetlično aromo medu.",
    "mechanisms[0].summary": "Fruktoza in glukoza se raztopita in vežeta vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje in glugih.",
    "doughEffects.summary": "Gost in lepljiv: testo naredi bolj lepljivo in gladko. Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:maple_syrup}} je redkejši s karamelno noto; med je gostejši in cvetličen.",
}

PLAIN["honey"] = {
    "whatIsIt": "Naravni čebelji med; sladek in aromatičen.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Doda cvetlično aromo medu",
    "inTheDough": "Testo naredi bolj lepljivo in gladko. Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Javorjev sirup je redkejši in podoben karameli.",
}

TECHNICAL["hookbait_preservative_liquids"] = {
    "identity.shortDefinition": "Konzervirna tekočina, ki se prodaja za vabe za trnek, shranjene v kozarcih, navadno na osnovi glikola z zaviralcem plesni; sestava je odvisna od izdelka.",
    "primaryFunctions[0]": "Vabe za trnek v kozarcu ohranja mehke in brez plesni.",
    "primaryFunctions[1]": "Lahko se uporablja kot tekočina za namakanje, ki nosi tudi aromo.",
    "mechanisms[0].summary": "Vabe, namočene ali shranjene v njej, vpijejo glikol, ki zniža njihovo aktivnost vode, kislina in konzervans, ki ju nosi, pa zadržujeta plesni in kvasovke.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,5 do 3 odstotkih suhe mešanice (5 do 30 ml na kg), ali pa z njo prelijete končane vabe za trnek v kozarcu.",
    "doughEffects.summary": "Pasto rahlo zmehča.",
    "cookingEffects.summary": "Obstojna med kuhanjem.",
    "finishedBaitEffects.summary": "Vabe za trnek v kozarcu dolgo ostanejo mehke in brez plesni.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka; upoštevajte deklaracijo.",
    "limitations[1]": "Vabe, ki so v njej dolgo, postanejo mehkejše in slajšega okusa.",
    "comparisons[0].summary": "{{ingredient:liquid_bait_preservative}} je narejen za cele proizvodne serije boilijev; {{ingredient:hookbait_preservative_liquids}} je namenjena nekaj vabam za trnek v kozarcu.",
}

PLAIN["hookbait_preservative_liquids"] = {
    "whatIsIt": "Konzervirna tekočina za vabe za trnek v kozarcih.",
    "whyUseIt": "• Vabe za trnek v kozarcu ohranja mehke in brez plesni\n• Služi tudi za namakanje\n• Uporabite 5–30 ml na kg suhe mešanice",
    "inTheDough": "Pasto naredi nekoliko mehkejšo.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Vabe za trnek se v kozarcu dolgo ohranijo.",
    "watchOut": "• Izdelki se razlikujejo: upoštevajte deklaracijo\n• Dolgo shranjevanje vabe zmehča",
    "comparedWith[0].text": "Tekoči konzervans za vabe je za cele proizvodne serije; ta je za nekaj vab za trnek.",
}

TECHNICAL["hookbait_resin_system"] = {
    "identity.shortDefinition": "Smola za vabe za trnek: dvokomponentni utrjevalec, varen za živila, ki vabe za trnek okrepi proti nadležnim ribam.",
    "primaryFunctions[0]": "Vabe za trnek močno utrdi.",
    "primaryFunctions[1]": "Vabe za trnek dolgo ostanejo cele v vodi.",
    "mechanisms[0].summary": "Komponenti po mešanju reagirata in se utrdita v trdo mrežo skozi pasto, neodvisno od strjevanja jajc.",
    "practicalUses.summary": "1 do 5 odstotkov suhe mešanice; komponenti zmešajte tik pred valjanjem in pustite vabe utrditi, kot piše na deklaraciji.",
    "doughEffects.summary": "Po mešanju je obdelovalna le omejen čas; pasta se med utrjevanjem strdi.",
    "cookingEffects.summary": "Upoštevajte navodila proizvajalca; utrjevanje morda ne potrebuje kuhanja.",
    "finishedBaitEffects.summary": "Zelo trde, dolgo obstojne vabe za trnek.",
    "limitations[0]": "Brez hranilne vrednosti; le za vabe za trnek.",
    "limitations[1]": "Čas obdelave je kratek; natančno upoštevajte deklaracijo.",
    "comparisons[0].summary": "PVA vlakna naredijo vabo žilavo, ne pa trdo; {{ingredient:hookbait_resin_system}} naredi vabo trdo.",
}

PLAIN["hookbait_resin_system"] = {
    "whatIsIt": "Dvokomponentni utrjevalec za vabe za trnek.",
    "whyUseIt": "• Zelo trde vabe za trnek\n• Dolgo zdržijo v vodi\n• Uporabite 1–5 % suhe mešanice",
    "inTheDough": "Komponenti zmešajte tik pred valjanjem: pasta se kmalu strdi.",
    "duringCooking": "Upoštevajte navodila proizvajalca.",
    "finishedBait": "Zelo trde, dolgo obstojne vabe za trnek.",
    "watchOut": "• Brez hranilne vrednosti\n• Kratek čas obdelave",
    "comparedWith[0].text": "Vlakna naredijo vabe žilave, ne trde.",
}

TECHNICAL["hydrolysed_fishmeal"] = {
    "identity.shortDefinition": "Ribja moka, deloma hidrolizirana z encimi za hitrejše sproščanje in lažjo prebavo. V dobavljeni obliki približno 72 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Encimi so del beljakovin razgradili v peptide in proste aminokisline, ki se raztopijo in izločajo, ostalo pa ostane v obliki običajnih delcev ribje moke.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino in testo naredi nekoliko mehkejše kot enaka količina ribje moke; veže šibko.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "Standardna {{ingredient:fishmeal}} se izloča počasi in gradi več telesa; hidrolizirana moka se izloča hitreje in zmehča testo.",
}

PLAIN["hydrolysed_fishmeal"] = {
    "whatIsIt": "Ribja moka, ki so jo encimi deloma razgradili. Približno 72 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi nekoliko mehkejše kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Navadna ribja moka se izloča počasi; ta se izloča hitreje.",
}

TECHNICAL["hydrolysed_liver_liquid"] = {
    "identity.shortDefinition": "Encimsko hidrolizirana jetra v tekoči obliki; pikantni peptidi, ki se hitro izločajo. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda bogat, pikanten okus, podoben krvi, ki se močno izloča.",
    "primaryFunctions[1]": "Okrepi pikantne, mesne vabe in vabe z ribjo moko.",
    "primaryFunctions[2]": "Vabe obarva temno rdeče rjavo.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine jeter v topne peptide in proste aminokisline.",
    "mechanisms[1].summary": "Nukleotidi, kot je inozin monofosfat, in proste aminokisline so za ribe močni spodbujevalci okusa.",
    "practicalUses.summary": "Dodajajo se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Štejejo kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; za močnejše izločanje del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Temne vabe z močnim pikantnim izločanjem.",
    "limitations[0]": "Po odprtju se hitro pokvarijo: hranite jih na hladnem in zaprte.",
    "limitations[1]": "Močna: prevelik odmerek prevlada v vabi.",
    "limitations[2]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} je vodni izvleček z manj peptidi.",
}

PLAIN["hydrolysed_liver_liquid"] = {
    "whatIsIt": "Jetra, ki so jih razgradili encimi, v tekoči obliki.",
    "whyUseIt": "• Bogat, pikanten okus, podoben krvi\n• Okrepi mesne vabe in vabe z ribjo moko\n• Temno rdeče rjava barva",
    "inTheDough": "Štejejo kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; nekaj jih dodajte po kuhanju.",
    "finishedBait": "Temne vabe z močnim pikantnim izločanjem.",
    "watchOut": "• Hranite jih na hladnem in zaprte\n• Močna: ne pretiravajte\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Izvleček jeter ima manj peptidov.",
}

TECHNICAL["hydrolysed_liver_powder"] = {
    "identity.shortDefinition": "Hidrolizirana jetra v prahu: jetra, ki so jih encimi razgradili v topne peptide; približno 68 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Doda pikanten signal jeter, ki se hitro izloča.",
    "primaryFunctions[1]": "Dobro delujejo v hladni vodi.",
    "mechanisms[0].summary": "Encimska hidroliza spremeni beljakovine jeter v topne peptide in proste aminokisline, ki se hitro izločajo.",
    "practicalUses.summary": "2 do 10 odstotkov suhe mešanice.",
    "doughEffects.summary": "Raztopijo se in testo naredijo lepljivo.",
    "cookingEffects.summary": "K strjevanju dodajo malo; del preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Močno pikantno izločanje, najhitrejše takoj po metu.",
    "limitations[0]": "Higroskopna: hranite jih zaprta.",
    "limitations[1]": "Ne vežejo; vabo lahko zmehčajo.",
    "comparisons[0].summary": "Navadna jetra v prahu sproščajo počasi; {{ingredient:hydrolysed_liver_powder}} se izločajo hitro.",
}

PLAIN["hydrolysed_liver_powder"] = {
    "whatIsIt": "Jetra, razgrajena na topne delce.",
    "whyUseIt": "• Okus jeter, ki se hitro izloča\n• Dobra v hladni vodi\n• Uporabite 2–10 % suhe mešanice",
    "inTheDough": "Raztopijo se in testo naredijo lepljivo.",
    "duringCooking": "Nekaj se jih med kuhanjem izpere.",
    "finishedBait": "Močno pikantno izločanje.",
    "watchOut": "• Hranite jih zaprta\n• Vabo lahko zmehčajo",
    "comparedWith[0].text": "Navadna jetra v prahu se izločajo počasi.",
}

TECHNICAL["hydrolysed_milk_protein"] = {
    "identity.shortDefinition": "Encimsko hidrolizirane mlečne beljakovine; peptidi, ki se hitro raztopijo. V dobavljeni obliki približno 78 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sproščajo topne mlečne peptide in aminokisline, za privlačnost v hladni vodi.",
    "primaryFunctions[1]": "Zmehčajo čvrste mešanice mlečnih beljakovin in pospešijo njihovo razpadanje.",
    "mechanisms[0].summary": "Encimi razrežejo mlečne beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; ne vežejo in se ne strdijo več.",
    "mechanisms[1].summary": "Proste aminokisline in majhni peptidi so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporabljajo se pri 1 do 10 odstotkih suhe mešanice, pogosto za uravnoteženje mešanic z veliko kazeina.",
    "doughEffects.summary": "Raztopijo se in zmehčajo testo; vezave ne dodajo.",
    "cookingEffects.summary": "Ne strdijo se; del med kuhanjem preide v vodo.",
    "finishedBaitEffects.summary": "Vabe, ki izločajo hiter mlečno-pikanten signal in prej razpadejo.",
    "limitations[0]": "Pri visokem deležu grenke.",
    "limitations[1]": "Preveč pusti vabe mehke in kratkotrajne.",
    "limitations[2]": "Vlečejo vlago: hranite jih zaprte.",
    "comparisons[0].summary": "{{ingredient:casein_hydrolysate}} izvira samo iz kazeina in je nekoliko bolj pikanten; oba se uporabljata enako.",
}

PLAIN["hydrolysed_milk_protein"] = {
    "whatIsIt": "Mlečne beljakovine, ki so jih razgradili encimi. Približno 78 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro mlečno izločanje, tudi v hladni vodi\n• Zmehčajo trde mešanice mlečnih beljakovin",
    "inTheDough": "Raztopijo se in zmehčajo testo; ne vežejo.",
    "duringCooking": "Ne strdijo se; nekaj se jih izpere.",
    "finishedBait": "Hitro izločanje in hitrejše razpadanje.",
    "watchOut": "• Grenke, če jih uporabite veliko\n• Preveč da mehke vabe\n• Hranite jih zaprte",
    "comparedWith[0].text": "Hidrolizat kazeina je zelo podoben.",
}

TECHNICAL["hydrolyzed_fish_protein"] = {
    "identity.shortDefinition": "Razpršilno sušen topen hidrolizat ribjih beljakovin s približno 85 odstotki beljakovin. V dobavljeni obliki približno 85 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Sprostijo hiter, močan ribji okus, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinesejo beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Povečajo privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporabljajo se pri 2 do 15 odstotkih suhe mešanice kot suh topen ojačevalec ob celi ribji moki, ki je ne nadomestijo: prinesejo izločanje in okus, moka pa telo.",
    "doughEffects.summary": "Prah se raztopi takoj, ko pride v stik z jajci, in pusti testo lepljivo in mehko; vezave ne doda, zato nekaj odstotkov potrebuje ob sebi čvrsto osnovo iz zdroba in moke.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vlečejo vlago iz zraka: hranite jih zaprte in suhe, sicer se strdijo v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:marine_protein_concentrate}} je prečiščen, a ne hidroliziran: bolje veže in se počasneje izloča; hidrolizirane beljakovine se raztopijo in izločijo takoj.",
}

PLAIN["hydrolyzed_fish_protein"] = {
    "whatIsIt": "Razpršilno sušene topne ribje beljakovine. Približno 85 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan ribji okus v vodi\n• Lahko prebavljive\n• Delujejo v hladni vodi",
    "inTheDough": "Raztopijo se v jajcih in testo naredijo lepljivo; ne vežejo.",
    "duringCooking": "Ne strdijo se in nekaj se jih med kuhanjem izpere. Kratko kuhanje jih ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite jih zaprte: vlečejo vlago\n• V velikih količinah so lahko grenke",
    "comparedWith[0].text": "Koncentrat veže in se izloča počasi; te se raztopijo in izločijo takoj.",
}

TECHNICAL["inosine_monophosphate_imp"] = {
    "identity.shortDefinition": "Inozin monofosfat (IMP): nukleotid okusa umami, ki nastane v ribjem mesu po smrti.",
    "primaryFunctions[0]": "Skupaj s prostimi aminokislinami okrepi pikanten okus (umami).",
    "primaryFunctions[1]": "Doda pikanten signal, ki se hitro izloča.",
    "mechanisms[0].summary": "Nukleotidi, kot sta IMP in GMP, dajejo okus umami in močno ojačajo okus glutamata in drugih prostih aminokislin; več vrst rib se na IMP odziva kot na spodbujevalec hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice, skupaj z aminokislinami ali pikantno osnovo.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Pri temperaturi vrenja je obstojen, dokler traja kuhanje.",
    "finishedBaitEffects.summary": "Pikanten okus, ki se hitro izloča.",
    "limitations[0]": "Najbolje deluje z glutamatom ali aminokislinami; sam ima malo učinka.",
    "limitations[1]": "Drag; majhni odmerki zadoščajo.",
    "comparisons[0].summary": "GMP je na gram močnejši; {{ingredient:inosine_monophosphate_imp}} je tisti, ki ga naravno najdemo v ribah.",
}

PLAIN["inosine_monophosphate_imp"] = {
    "whatIsIt": "Pikanten nukleotid ribjega mesa.",
    "whyUseIt": "• Okrepi pikanten okus\n• Deluje z aminokislinami\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Pikanten okus, ki se hitro izloča.",
    "watchOut": "• Za pravi učinek potrebuje aminokisline ali MSG\n• Malo je dovolj",
    "comparedWith[0].text": "GMP je močnejši; IMP je ribji.",
}

TECHNICAL["insect_birdfood"] = {
    "identity.shortDefinition": "Hrana za mehkokljune ptice na osnovi posušenih žuželk namesto prepečenca; približno 25 odstotkov beljakovin in 12 odstotkov maščob, pikantna. Sestava se razlikuje od izdelka do izdelka.",
    "primaryFunctions[0]": "Doda pikantne beljakovine in maščobe žuželk.",
    "primaryFunctions[1]": "Da naraven signal hrane, drugačen od sladke prepečenčne hrane.",
    "mechanisms[0].summary": "Posušene žuželke, kot so mokarji ali ličinke muh, na osnovi prepečenca ali semen; beljakovine in maščobe žuželk s hitinom iz zunanjega ogrodja.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice in pikantnih vabah.",
    "doughEffects.summary": "Vpija tekočino; testo je nekoliko grobo in veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; pikanten vonj se širi.",
    "finishedBaitEffects.summary": "Srednje čvrste vabe s pikantnim izločanjem.",
    "limitations[0]": "Izdelki se močno razlikujejo; odloča deklaracija.",
    "limitations[1]": "Maščoba žuželk se postara: hranite jo zaprto.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} je sladek prepečenec; hrana z žuželkami je pikantna in bogatejša z beljakovinami.",
}

PLAIN["insect_birdfood"] = {
    "whatIsIt": "Hrana za ptice s posušenimi žuželkami, približno 25 odstotkov beljakovin.",
    "whyUseIt": "• Pikantne beljakovine in maščobe žuželk\n• Naraven signal hrane",
    "inTheDough": "Vpija tekočino; testo je nekoliko grobo.",
    "duringCooking": "Utrdi se z jajcem.",
    "finishedBait": "Srednje čvrste vabe s pikantnim izločanjem.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Hranite jo zaprto",
    "comparedWith[0].text": "Jajčni biskvit je sladek; ta je pikantna in bogatejša z beljakovinami.",
}

TECHNICAL["insect_meal"] = {
    "identity.shortDefinition": "Moka iz žuželk: razmaščena moka iz ličink žuželk s približno 55 odstotki beljakovin in 12 odstotki maščob.",
    "primaryFunctions[0]": "Doda pikantne beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Moka iz žuželk so beljakovine, maščobe in nekaj hitina iz povrhnjice; je netopna in deluje kot pikantna beljakovina za maso.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 55 odstotkov beljakovin in 12 odstotkov maščob.",
    "doughEffects.summary": "Zmerno vpija tekočino.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Pikantne, srednje čvrste vabe.",
    "limitations[0]": "Vrsta in predelava se med izdelki razlikujeta.",
    "limitations[1]": "Hranite jo na hladnem in zaprto: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Moka iz mokarjev je veliko bolj mastna; {{ingredient:insect_meal}} je bolj pusta.",
}

PLAIN["insect_meal"] = {
    "whatIsIt": "Mlete, razmaščene ličinke žuželk.",
    "whyUseIt": "• Pikantne beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Vpija tekočino; drugega se malo spremeni.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Izdelki se razlikujejo\n• Hranite jo na hladnem in zaprto",
    "comparedWith[0].text": "Moka iz mokarjev je bolj mastna.",
}

TECHNICAL["insect_meals"] = {
    "identity.shortDefinition": "Mešane moke iz žuželk: mešanica mok iz posušenih ličink muh, mokarjev in čričkov, približno 52 odstotkov beljakovin in 18 odstotkov maščob.",
    "primaryFunctions[0]": "Doda mešane beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Moka iz žuželk so beljakovine, maščobe in nekaj hitina iz povrhnjice; je netopna in deluje kot pikantna beljakovina za maso.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 52 odstotkov beljakovin in 18 odstotkov maščob.",
    "doughEffects.summary": "Zmerno vpijajo tekočino; rahlo mastne.",
    "cookingEffects.summary": "Med kuhanjem se malo spremenijo.",
    "finishedBaitEffects.summary": "Pikantne, srednje čvrste vabe.",
    "limitations[0]": "Razmerje v mešanici se razlikuje.",
    "limitations[1]": "Hranite jih na hladnem in zaprte: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Moka iz ene vrste žuželk je bolj stalna; {{ingredient:insect_meals}} se razlikujejo glede na mešanico.",
}

PLAIN["insect_meals"] = {
    "whatIsIt": "Mešanica več mok iz žuželk.",
    "whyUseIt": "• Mešane beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Vpijajo tekočino; drugega se malo spremeni.",
    "duringCooking": "Med kuhanjem se malo spremenijo.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Mešanice se razlikujejo\n• Hranite jih na hladnem in zaprte",
    "comparedWith[0].text": "Moka iz ene vrste žuželk je bolj stalna.",
}

TECHNICAL["insect_oil"] = {
    "identity.shortDefinition": "Olje žuželk: olje, stisnjeno iz ličink črne vojaške muhe; živalska maščoba, bogata z lavrinsko kislino, ki je na hladnem čvrsta.",
    "primaryFunctions[0]": "Doda zemeljsko noto žuželk in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Ker je bogato z lavrinsko kislino, je v hladni vodi čvrsto in se sprošča le v topli.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca. Najprej ga segrejte; samo za toplo vodo.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Nekoliko mehkejše vabe, ki izločajo rahel oljni madež.",
    "limitations[0]": "V hladni vodi čvrsto: samo za toplo vodo.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje vabe.",
    "comparisons[0].summary": "Obe sta bogati z lavrinsko kislino in na hladnem čvrsti; {{ingredient:insect_oil}} prinese noto žuželk namesto kokosa.",
}

PLAIN["insect_oil"] = {
    "whatIsIt": "Olje iz ličink črne vojaške muhe.",
    "whyUseIt": "• Doda zemeljsko noto žuželk\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Nekoliko mehkejše vabe z rahlim izločanjem olja.",
    "watchOut": "• Na hladnem čvrsto: samo za toplo vodo\n• Pred mešanjem ga stalite",
    "comparedWith[0].text": "Kokosovo olje je podobno, a diši po kokosu.",
}

TECHNICAL["insect_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat beljakovin žuželk: razmaščene beljakovine žuželk s približno 65 odstotki beljakovin in 8 odstotki maščob.",
    "primaryFunctions[0]": "Doda zgoščene beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Moka iz žuželk so beljakovine, maščobe in nekaj hitina iz povrhnjice; je netopna in deluje kot pikantna beljakovina za maso.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 65 odstotkov beljakovin in 8 odstotkov maščob.",
    "doughEffects.summary": "Dobro vpija tekočino; testo se med počivanjem utrdi.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Čvrste, pikantne vabe.",
    "limitations[0]": "Dražji od navadne moke iz žuželk.",
    "limitations[1]": "Hranite ga na hladnem in zaprtega: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Moka iz žuželk ima več maščob in hitina; {{ingredient:insect_protein_concentrate}} več beljakovin.",
}

PLAIN["insect_protein_concentrate"] = {
    "whatIsIt": "Zgoščene, razmaščene beljakovine žuželk.",
    "whyUseIt": "• Zgoščene beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Vpija tekočino; drugega se malo spremeni.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Dražji\n• Hranite ga na hladnem in zaprtega",
    "comparedWith[0].text": "Moka iz žuželk ima več maščob.",
}

TECHNICAL["insect_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizat beljakovin žuželk: encimsko hidrolizirane beljakovine žuželk v prahu s približno 65 odstotki beljakovin in 5 odstotki maščob.",
    "primaryFunctions[0]": "Doda topne beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Hidroliza razreže beljakovine žuželk v topne peptide in proste aminokisline, ki se raztopijo in hitro izločajo.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 65 odstotkov beljakovin in 5 odstotkov maščob.",
    "doughEffects.summary": "Raztopi se in testo naredi lepljivo.",
    "cookingEffects.summary": "Ničesar ne strdi; del preide v vodo.",
    "finishedBaitEffects.summary": "Pikantne vabe s hitrim izločanjem.",
    "limitations[0]": "Ne doda vezave.",
    "limitations[1]": "Hranite ga na hladnem in zaprtega: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Koncentrat ostane v vabi; {{ingredient:insect_protein_hydrolysate}} se izloča.",
}

PLAIN["insect_protein_hydrolysate"] = {
    "whatIsIt": "Topne beljakovine žuželk.",
    "whyUseIt": "• Topne beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Raztopi se in testo naredi lepljivo.",
    "duringCooking": "Nekaj se ga med kuhanjem izpere.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Ne veže\n• Hranite ga na hladnem in zaprtega",
    "comparedWith[0].text": "Koncentrat ostane v vabi.",
}

TECHNICAL["invert_sugar"] = {
    "identity.shortDefinition": "Sirup invertnega sladkorja: saharoza, razcepljena na glukozo in fruktozo; zelo sladek in ostane tekoč.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Z zadrževanjem vlage ohranja vabe voljne.",
    "mechanisms[0].summary": "Glukoza in fruktoza se raztopita in vežeta vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice sladkim vabam za čisto, močno sladkost, ki ostane tekoča; štejte ga kot mokro sestavino.",
    "doughEffects.summary": "Redek in zelo sladek testo zrahlja in naredi lepljivo; štejte ga med tekočine in pričakujte nekoliko mehkejšo strjenost.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} je bolj lepljiv in manj sladek.",
}

PLAIN["invert_sugar"] = {
    "whatIsIt": "Sirup invertirane saharoze; zelo sladek in ostane tekoč.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Vabe ohranja voljne",
    "inTheDough": "Redek in sladek: testo zrahlja; štejte ga kot tekočino.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Glukozni sirup je bolj lepljiv.",
}

TECHNICAL["kelp_extract_liquid"] = {
    "identity.shortDefinition": "Zgoščen tekoči izvleček kelpa.",
    "primaryFunctions[0]": "Doda minerale, betaine in lahko morsko noto.",
    "primaryFunctions[1]": "Dopolni morske in pikantne vabe.",
    "mechanisms[0].summary": "Izvleček kelpa nosi morske minerale in jod, topne sladkorje, kot je manitol, in betaine, ki se raztopijo in izločajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe z lahkim morskim, mineralnim izločanjem.",
    "limitations[0]": "Slan in mineralen: preveč naredi vabe ostre.",
    "limitations[1]": "Njegova privlačnost je blaga; uporabite ga kot podporno noto.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} je redkejša oblika, pripravljena za uporabo.",
}

PLAIN["kelp_extract_liquid"] = {
    "whatIsIt": "Zgoščen tekoči izvleček kelpa.",
    "whyUseIt": "• Minerali, betaini in lahka morska nota\n• Se ujema z morskimi in pikantnimi vabami",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Lahko morsko, mineralno izločanje.",
    "watchOut": "• Slan: uporabite malo\n• Blag: podporna nota",
    "comparedWith[0].text": "Tekoči kelp je redkejši.",
}

TECHNICAL["kelp_granules"] = {
    "identity.shortDefinition": "Kelp v zrncih: granuliran posušen kelp, ki minerale sprošča počasi.",
    "primaryFunctions[0]": "Doda elemente v sledovih in zeleno morsko noto.",
    "primaryFunctions[1]": "Da zrnato teksturo in nekaj telesa.",
    "mechanisms[0].summary": "Kelp vsebuje alginate in elemente v sledovih, kot je jod; alginat z vodo nabrekne in da nekaj telesa, minerali in slane morske note pa se počasi izločajo.",
    "practicalUses.summary": "0,5 do 3 odstotke suhe mešanice.",
    "doughEffects.summary": "Vpija tekočino in nabrekne; testo se nekoliko utrdi.",
    "cookingEffects.summary": "Alginat zadrži vodo; drugega se malo spremeni.",
    "finishedBaitEffects.summary": "Morska, mineralna nota, ki se počasi izloča.",
    "limitations[0]": "Zelo veliko joda: držite se odmerka.",
    "limitations[1]": "Slan; štejte ga skupaj z drugimi solmi.",
    "comparisons[0].summary": "Kelp v prahu sprošča hitro; {{ingredient:kelp_granules}} sprošča počasi.",
}

PLAIN["kelp_granules"] = {
    "whatIsIt": "Granuliran posušen kelp.",
    "whyUseIt": "• Elementi v sledovih in morska nota\n• Zrnata tekstura\n• Uporabite 0,5–3 % suhe mešanice",
    "inTheDough": "Vpija tekočino; testo se nekoliko utrdi.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Počasno morsko, mineralno izločanje.",
    "watchOut": "• Zelo veliko joda\n• Slan",
    "comparedWith[0].text": "Kelp v prahu sprošča hitreje.",
}

TECHNICAL["kelp_meal"] = {
    "identity.shortDefinition": "Moka iz kelpa: posušen mlet kelp (Ascophyllum), bogat z jodom in elementi v sledovih.",
    "primaryFunctions[0]": "Doda elemente v sledovih in zeleno morsko noto.",
    "primaryFunctions[1]": "Da srednje grobo teksturo in nekaj telesa.",
    "mechanisms[0].summary": "Kelp vsebuje alginate in elemente v sledovih, kot je jod; alginat z vodo nabrekne in da nekaj telesa, minerali in slane morske note pa se počasi izločajo.",
    "practicalUses.summary": "0,5 do 5 odstotkov suhe mešanice.",
    "doughEffects.summary": "Vpija tekočino in nabrekne; testo se nekoliko utrdi.",
    "cookingEffects.summary": "Alginat zadrži vodo; drugega se malo spremeni.",
    "finishedBaitEffects.summary": "Morska, mineralna nota, ki se počasi izloča.",
    "limitations[0]": "Zelo veliko joda: držite se odmerka.",
    "limitations[1]": "Slana; štejte jo skupaj z drugimi solmi.",
    "comparisons[0].summary": "Kelp v prahu je bolj fin in se razporedi bolj enakomerno; {{ingredient:kelp_meal}} je bolj groba.",
}

PLAIN["kelp_meal"] = {
    "whatIsIt": "Posušena, mleta alga kelp.",
    "whyUseIt": "• Elementi v sledovih in morska nota\n• Srednje groba tekstura\n• Uporabite 0,5–5 % suhe mešanice",
    "inTheDough": "Vpija tekočino; testo se nekoliko utrdi.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Počasno morsko, mineralno izločanje.",
    "watchOut": "• Zelo veliko joda\n• Slana",
    "comparedWith[0].text": "Kelp v prahu je bolj fin.",
}

TECHNICAL["kelp_powder"] = {
    "identity.shortDefinition": "Kelp v prahu: drobno mlet kelp; z minerali bogat morsko zelen prah.",
    "primaryFunctions[0]": "Doda elemente v sledovih in zeleno morsko noto.",
    "primaryFunctions[1]": "Da fino teksturo in nekaj telesa.",
    "mechanisms[0].summary": "Kelp vsebuje alginate in elemente v sledovih, kot je jod; alginat z vodo nabrekne in da nekaj telesa, minerali in slane morske note pa se počasi izločajo.",
    "practicalUses.summary": "0,5 do 3 odstotke suhe mešanice.",
    "doughEffects.summary": "Vpija tekočino in nabrekne; testo se nekoliko utrdi.",
    "cookingEffects.summary": "Alginat zadrži vodo; drugega se malo spremeni.",
    "finishedBaitEffects.summary": "Morska, mineralna nota, ki se počasi izloča.",
    "limitations[0]": "Zelo veliko joda: držite se odmerka.",
    "limitations[1]": "Slan; štejte ga skupaj z drugimi solmi.",
    "comparisons[0].summary": "Moka iz kelpa je bolj groba; {{ingredient:kelp_powder}} se enakomerno vmeša in hitreje izloča.",
}

PLAIN["kelp_powder"] = {
    "whatIsIt": "Drobno mlet kelp.",
    "whyUseIt": "• Elementi v sledovih in morska nota\n• Fina tekstura\n• Uporabite 0,5–3 % suhe mešanice",
    "inTheDough": "Vpija tekočino; testo se nekoliko utrdi.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Počasno morsko, mineralno izločanje.",
    "watchOut": "• Zelo veliko joda\n• Slan",
    "comparedWith[0].text": "Moka iz kelpa je bolj groba.",
}

TECHNICAL["kelp_seaweed_meal"] = {
    "identity.shortDefinition": "Moka iz alge kelp (groba): grobo mleta posušena alga kelp.",
    "primaryFunctions[0]": "Doda elemente v sledovih in zeleno morsko noto.",
    "primaryFunctions[1]": "Da grobo teksturo in nekaj telesa.",
    "mechanisms[0].summary": "Kelp vsebuje alginate in elemente v sledovih, kot je jod; alginat z vodo nabrekne in da nekaj telesa, minerali in slane morske note pa se počasi izločajo.",
    "practicalUses.summary": "0,5 do 3 odstotke suhe mešanice.",
    "doughEffects.summary": "Vpija tekočino in nabrekne; testo se nekoliko utrdi.",
    "cookingEffects.summary": "Alginat zadrži vodo; drugega se malo spremeni.",
    "finishedBaitEffects.summary": "Morska, mineralna nota, ki se počasi izloča.",
    "limitations[0]": "Zelo veliko joda: držite se odmerka.",
    "limitations[1]": "Slana; štejte jo skupaj z drugimi solmi.",
    "comparisons[0].summary": "Kelp v prahu je fin; {{ingredient:kelp_seaweed_meal}} da vidne grobe lističe.",
}

PLAIN["kelp_seaweed_meal"] = {
    "whatIsIt": "Grobo mlet posušen kelp.",
    "whyUseIt": "• Elementi v sledovih in morska nota\n• Groba tekstura\n• Uporabite 0,5–3 % suhe mešanice",
    "inTheDough": "Vpija tekočino; testo se nekoliko utrdi.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Počasno morsko, mineralno izločanje.",
    "watchOut": "• Zelo veliko joda\n• Slana",
    "comparedWith[0].text": "Kelp v prahu je fin.",
}

TECHNICAL["keramine_hd"] = {
    "identity.shortDefinition": "Keramine HD: blagovni atraktant v prahu z visoko gostoto aminokislin in peptidov, s približno 20 odstotki beljakovin.",
    "primaryFunctions[0]": "Doda zgoščene aminokisline in peptide.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne snovi okusa se raztopijo in hitro izločijo iz vabe; peptidi in proste aminokisline dajo pikanten signal.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recept določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in suhega.",
    "comparisons[0].summary": "Oba sta blagovna aminokislinska praška; {{ingredient:keramine_hd}} je bogatejši s peptidi in bolj pikanten.",
}

PLAIN["keramine_hd"] = {
    "whatIsIt": "Blagovni pikanten prašek iz aminokislin in peptidov.",
    "whyUseIt": "• Doda zgoščene aminokisline in peptide.\n• Okus hitro izloča\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Večinoma prenese kuhanje.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Proizvajalčev recept: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Aminol je še en blagovni aminokislinski prašek.",
}

TECHNICAL["koji_fermented_grain_extract"] = {
    "identity.shortDefinition": "Izvleček riža in soje, fermentiranih s kojijem; pikanten in bogat z umami.",
    "primaryFunctions[0]": "Doda pikanten, fermentiran okus umami.",
    "primaryFunctions[1]": "Hitro se izloča iz vabe.",
    "mechanisms[0].summary": "Encimi plesni koji razgradijo škrob v sladkorje in beljakovine v proste aminokisline, kar da sladke note in note umami.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s pikantnim, fermentiranim izločanjem umami.",
    "limitations[0]": "Pogosto slan: preveč naredi vabe ostre.",
    "limitations[1]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:fermented_soy_extract}} je samo iz soje in bolj pikanten.",
}

PLAIN["koji_fermented_grain_extract"] = {
    "whatIsIt": "Izvleček riža in soje, fermentiranih s kojijem; pikanten.",
    "whyUseIt": "• Pikanten, fermentiran okus umami\n• Hitro se izloča",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Vabe s pikantnim, fermentiranim izločanjem umami.",
    "watchOut": "• Pogosto slan: uporabite malo\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Sojin izvleček je bolj pikanten.",
}

TECHNICAL["kola_nut_powder"] = {
    "identity.shortDefinition": "Kola orešek v prahu: mlet kola orešek; grenak in bogat s kofeinom.",
    "primaryFunctions[0]": "Doda grenko noto.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Kofein, teobromin in aromatične spojine so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe z grenko noto, ki zdrži.",
    "limitations[0]": "Trditve o spodbujevalnem učinku na ribe niso dokazane.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Cimet je sladek in aromatičen; {{ingredient:kola_nut_powder}} je grenak.",
}

PLAIN["kola_nut_powder"] = {
    "whatIsIt": "Mlet kola orešek.",
    "whyUseIt": "• Doda grenko noto\n• Močan že v majhnih količinah\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe z grenko noto.",
    "watchOut": "• Učinek na ribe ni dokazan\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Cimet je sladek.",
}

TECHNICAL["krill_flavour"] = {
    "identity.shortDefinition": "Aroma krila: koncentrat arome krila.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam z ribjo moko in krilom.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Moka iz krila prinese prave beljakovine in atraktante; {{ingredient:krill_flavour}} le vonj.",
}

PLAIN["krill_flavour"] = {
    "whatIsIt": "Aroma krila kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan morski vonj",
    "comparedWith[0].text": "Moka iz krila je hrana; to je le aroma.",
}

TECHNICAL["krill_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči encimski hidrolizat antarktičnega krila; topen atraktant za namakanje in pasto. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus krila, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice kot del tekočine za valjanje vab s krilom in morskih vab, kjer doda topen okus krila, ki ga moka sprošča le počasi; tudi za namakanje vab za trnek.",
    "doughEffects.summary": "Rožnata, slana tekočina, ki šteje kot del vode za valjanje; pasto nekoliko zmehča, zato zadnjo vodo dodajajte počasi, ko je hidrolizat že v testu.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate_powder}} je posušena oblika za suho mešanico.",
}

PLAIN["krill_hydrolysate"] = {
    "whatIsIt": "Tekoči hidrolizat krila.",
    "whyUseIt": "• Hiter okus krila v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot del vode: zadnjo vodo dodajajte počasi.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Različica v prahu gre v suho mešanico.",
}

TECHNICAL["krill_hydrolysate_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen encimski hidrolizat antarktičnega krila; topen rožnat atraktant. V dobavljeni obliki približno 70 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan okus krila, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} je cela moka: počasnejša, bolj oljnata in del telesa vabe; hidrolizat okus krila izloči takoj.",
}

PLAIN["krill_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušen kril, ki so ga razgradili encimi; topen rožnat atraktant. Približno 70 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan okus krila v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Moka iz krila gradi vabo in se izloča počasi; hidrolizat se izloči takoj.",
}

TECHNICAL["krill_oil"] = {
    "identity.shortDefinition": "Olje krila: olje, pridobljeno iz antarktičnega krila; omega-3 vezane na fosfolipide, rdeče obarvano z astaksantinom.",
    "primaryFunctions[0]": "Doda vonj rakov, rdečo barvo in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "Dodaja se 5 do 50 ml na kg suhe mešanice, navadno pri spodnji meji in ob cenejšem ribjem olju, zaradi note krila in astaksantina, ki jo prinese.",
    "doughEffects.summary": "Uporablja se po nekaj mililitrov, testo obarva oranžno rdeče in komaj spremeni valjanje; predrago je, da bi bilo glavno olje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Drago za olje za vabe.",
    "comparisons[0].summary": "Ribje olje nosi omega-3 kot trigliceride; {{ingredient:krill_oil}} kot fosfolipide, ki se v vodi laže razpršijo, poleg tega še astaksantin.",
}

PLAIN["krill_oil"] = {
    "whatIsIt": "Olje iz antarktičnega krila.",
    "whyUseIt": "• Doda vonj rakov in rdečo barvo\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Nekaj ml testo obarva rdeče; vali se kot prej.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Zelo drago",
    "comparedWith[0].text": "Ribje olje je cenejše; olje krila se v vodi laže razprši.",
}

TECHNICAL["l_arginine"] = {
    "identity.shortDefinition": "L-arginin: ena sama prosta aminokislina kot čist kristaliničen prah; dobro topen, približno 150 g/l; rahlo grenak in bazičen.",
    "primaryFunctions[0]": "Deluje kot eden boljših spodbujevalcev okusa za krape.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; pogosto v paru s sladkimi aminokislinami.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Njegova bazična reakcija rahlo zviša pH, kar oslabi kisle konzervanse.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-lizin se uporablja predvsem za zapolnitev prehranske vrzeli; {{ingredient:l_arginine}} se izbira bolj zaradi okusa.",
}

PLAIN["l_arginine"] = {
    "whatIsIt": "L-arginin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Deluje kot eden boljših spodbujevalcev okusa za krape\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Lahko oslabi kisle konzervanse\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Lizin je predvsem za hranilno vrednost; arginin bolj za okus.",
}

TECHNICAL["l_asparagine"] = {
    "identity.shortDefinition": "L-asparagin: ena sama prosta aminokislina kot čist kristaliničen prah; slabo topen, približno 25 g/l; blagega okusa.",
    "primaryFunctions[0]": "Doda blago hranilo s šibkim učinkom na okus.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Je le slabo topen, zato se izloča počasi: kar se raztopi, doseže vodo okoli vabe, kjer ga krapi okušajo z ustnicami in brki, ostalo pa ostane v vabi.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; predvsem za hranilno vrednost.",
    "doughEffects.summary": "V testu ostane večinoma neraztopljen kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Počasi se izloča prvi dan namakanja; del ostane, dokler vaba ne razpade.",
    "limitations[0]": "Šibek učinek na okus: ni atraktant.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Asparaginska kislina je njegova kisla sorodnica; {{ingredient:l_asparagine}} je blažji in nekoliko bolj topen.",
}

PLAIN["l_asparagine"] = {
    "whatIsIt": "L-asparagin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda blago hranilo s šibkim učinkom na okus\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Prvi dan se počasi izloča.",
    "watchOut": "• Šibek atraktant\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Asparaginska kislina je kisla; asparagin je blažji.",
}

TECHNICAL["l_cysteine"] = {
    "identity.shortDefinition": "L-cistein (kot hidroklorid): ena sama prosta aminokislina kot čist kristaliničen prah; zlahka topen; diši žveplasto.",
    "primaryFunctions[0]": "Doda žveplast, mesni okus, na katerega se krapi odzivajo.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; zaradi vonja odmerjajte nizko.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Njegov hidroklorid je kisel, na zraku pa oksidira v cistin.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-cistin je netopna, oksidirana oblika, ki se ne izloča; {{ingredient:l_cysteine}} se raztopi in diši.",
}

PLAIN["l_cysteine"] = {
    "whatIsIt": "L-cistein: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda žveplast, mesni okus, na katerega se krapi odzivajo\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Pri prevelikem odmerku močan vonj po žveplu\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Cistin je netopna oblika; cistein se izloča.",
}

TECHNICAL["l_cystine"] = {
    "identity.shortDefinition": "L-cistin: ena sama prosta aminokislina kot čist kristaliničen prah; praktično netopen, približno 0,1 g/l; skoraj brez okusa.",
    "primaryFunctions[0]": "Doda žveplovo aminokislino za hranilno vrednost brez okusa.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Slabo se raztaplja, zato se ga iz vabe izloči malo; deluje predvsem kot hranilo.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; nič se ne izloča.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Večinoma ostane v vabi in se sprosti šele, ko vaba razpada.",
    "limitations[0]": "Brez izločanja in brez privlačnosti.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-cistein se raztopi in da žveplasto noto; {{ingredient:l_cystine}} ostane v vabi.",
}

PLAIN["l_cystine"] = {
    "whatIsIt": "L-cistin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda žveplovo aminokislino za hranilno vrednost brez okusa\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Ostane v vabi; skoraj nič se ga ne izloči.",
    "watchOut": "• Brez učinka na privlačnost\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Cistein se raztopi in diši; cistin ne naredi ničesar od tega.",
}

TECHNICAL["l_glutamine"] = {
    "identity.shortDefinition": "L-glutamin: ena sama prosta aminokislina kot čist kristaliničen prah; zmerno topen, približno 40 g/l; rahlo pikanten.",
    "primaryFunctions[0]": "Doda rahlo pikanten okus in hranilno vrednost.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; upoštevajte, da se v kuhani, shranjeni vabi počasi spreminja v glutamat.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "V shranjenih, vlažnih vabah ni obstojen.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Glutaminska kislina je kisla oblika; {{ingredient:l_glutamine}} je bolj topen in se s toploto in časom deloma spremeni v glutamat.",
}

PLAIN["l_glutamine"] = {
    "whatIsIt": "L-glutamin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda rahlo pikanten okus in hranilno vrednost\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• V shranjenih vabah se spreminja\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Glutamin se sčasoma deloma spremeni v glutamat.",
}

TECHNICAL["l_histidine"] = {
    "identity.shortDefinition": "L-histidin: ena sama prosta aminokislina kot čist kristaliničen prah; zmerno topen, približno 45 g/l; daje pikantno noto tune in drugih rib s temnim mesom.",
    "primaryFunctions[0]": "Doda pikantno, ribjo noto rib s temnim mesom.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; ustreza ribjim vabam in vabam s tuno.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Sam je zmeren spodbujevalec.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Tavrin je sulfonska kislina, ki jo mnoge ribe močno zaznajo; {{ingredient:l_histidine}} da noto temnih rib.",
}

PLAIN["l_histidine"] = {
    "whatIsIt": "L-histidin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda pikantno, ribjo noto rib s temnim mesom\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Sam je zmeren atraktant\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Tavrin je drug spodbujevalec; histidin ima okus po temnih ribah.",
}

TECHNICAL["l_isoleucine"] = {
    "identity.shortDefinition": "L-izolevcin: ena sama prosta aminokislina kot čist kristaliničen prah; slabo topen, približno 40 g/l; grenak.",
    "primaryFunctions[0]": "Zapolni vrzel razvejanih aminokislin; šibek spodbujevalec.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Je le slabo topen, zato se izloča počasi: kar se raztopi, doseže vodo okoli vabe, kjer ga krapi okušajo z ustnicami in brki, ostalo pa ostane v vabi.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; zaradi grenkobe odmerjajte nizko.",
    "doughEffects.summary": "V testu ostane večinoma neraztopljen kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Počasi se izloča prvi dan namakanja; del ostane, dokler vaba ne razpade.",
    "limitations[0]": "Grenak: šibek spodbujevalec.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-valin je bolj topen in grenko-sladek; {{ingredient:l_isoleucine}} je bolj grenak.",
}

PLAIN["l_isoleucine"] = {
    "whatIsIt": "L-izolevcin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Zapolni vrzel razvejanih aminokislin; šibek spodbujevalec\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Prvi dan se počasi izloča.",
    "watchOut": "• Grenak: odmerjajte nizko\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Valin je manj grenak.",
}

TECHNICAL["l_leucine"] = {
    "identity.shortDefinition": "L-levcin: ena sama prosta aminokislina kot čist kristaliničen prah; slabo topen, približno 24 g/l; grenak.",
    "primaryFunctions[0]": "Zapolni vrzel razvejanih aminokislin; šibek spodbujevalec za krape.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Je le slabo topen, zato se izloča počasi: kar se raztopi, doseže vodo okoli vabe, kjer ga krapi okušajo z ustnicami in brki, ostalo pa ostane v vabi.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; predvsem za hranilno vrednost.",
    "doughEffects.summary": "V testu ostane večinoma neraztopljen kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Počasi se izloča prvi dan namakanja; del ostane, dokler vaba ne razpade.",
    "limitations[0]": "Grenak in šibek kot atraktant.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Oba sta grenki razvejani aminokislini; {{ingredient:l_leucine}} je manj topen.",
}

PLAIN["l_leucine"] = {
    "whatIsIt": "L-levcin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Zapolni vrzel razvejanih aminokislin; šibek spodbujevalec za krape\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Prvi dan se počasi izloča.",
    "watchOut": "• Grenak: predvsem za hranilno vrednost\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Oba sta grenka; levcin se manj raztaplja.",
}

TECHNICAL["l_lysine"] = {
    "identity.shortDefinition": "L-lizin (kot hidroklorid): ena sama prosta aminokislina kot čist kristaliničen prah; zelo dobro topen; rahlo grenak.",
    "primaryFunctions[0]": "Popravi pomanjkanje lizina v mešanicah s pšenico in koruzo.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; uporablja se, kjer prevladujejo žitne moke.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Doda malo privlačnosti.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-metionin popravi pomanjkanje žveplovih aminokislin v rastlinskih mokah; {{ingredient:l_lysine}} popravi pomanjkanje lizina v žitih.",
}

PLAIN["l_lysine"] = {
    "whatIsIt": "L-lizin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Popravi pomanjkanje lizina v mešanicah s pšenico in koruzo\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Predvsem za hranilno vrednost\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Metionin zapolni drugo vrzel.",
}

TECHNICAL["l_methionine"] = {
    "identity.shortDefinition": "L-metionin: ena sama prosta aminokislina kot čist kristaliničen prah; zmerno topen, približno 55 g/l; ima žveplasto noto.",
    "primaryFunctions[0]": "Popravi pomanjkanje metionina v mešanicah na osnovi rastlinskih mok.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; koristen s sojinimi in grahovimi beljakovinami.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Pri višjih odmerkih vonj po žveplu.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-lizin zapolni vrzel žit; {{ingredient:l_methionine}} zapolni vrzel mok iz stročnic.",
}

PLAIN["l_methionine"] = {
    "whatIsIt": "L-metionin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Popravi pomanjkanje metionina v mešanicah na osnovi rastlinskih mok\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Pri prevelikem odmerku vonj po žveplu\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Lizin zapolni drugo vrzel.",
}

TECHNICAL["l_ornithine"] = {
    "identity.shortDefinition": "L-ornitin (kot hidroklorid): ena sama prosta aminokislina kot čist kristaliničen prah; zelo dobro topen; blagega okusa.",
    "primaryFunctions[0]": "Doda topno aminokislino z malo znanega učinka na krape.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; bolj poskusen kot preizkušen.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Malo dokazov za privlačni učinek.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-arginin je bolj znan spodbujevalec; {{ingredient:l_ornithine}} mu je soroden, a pri krapih slabo raziskan.",
}

PLAIN["l_ornithine"] = {
    "whatIsIt": "L-ornitin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda topno aminokislino z malo znanega učinka na krape\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Malo dokazov, da privablja\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Arginin je bolj znana izbira.",
}

TECHNICAL["l_phenylalanine"] = {
    "identity.shortDefinition": "L-fenilalanin: ena sama prosta aminokislina kot čist kristaliničen prah; slabo topen, približno 28 g/l; grenak.",
    "primaryFunctions[0]": "Zapolni vrzel aromatskih aminokislin; šibek spodbujevalec.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Je le slabo topen, zato se izloča počasi: kar se raztopi, doseže vodo okoli vabe, kjer ga krapi okušajo z ustnicami in brki, ostalo pa ostane v vabi.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; predvsem za hranilno vrednost.",
    "doughEffects.summary": "V testu ostane večinoma neraztopljen kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Počasi se izloča prvi dan namakanja; del ostane, dokler vaba ne razpade.",
    "limitations[0]": "Grenak; šibek kot atraktant.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-tirozin je praktično netopen; {{ingredient:l_phenylalanine}} se nekoliko raztopi in je njegov predhodnik.",
}

PLAIN["l_phenylalanine"] = {
    "whatIsIt": "L-fenilalanin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Zapolni vrzel aromatskih aminokislin; šibek spodbujevalec\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Prvi dan se počasi izloča.",
    "watchOut": "• Grenak: predvsem za hranilno vrednost\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Tirozin se skoraj ne raztopi.",
}

TECHNICAL["l_proline"] = {
    "identity.shortDefinition": "L-prolin: ena sama prosta aminokislina kot čist kristaliničen prah; izjemno dobro topen; sladek.",
    "primaryFunctions[0]": "Deluje kot eden najmočnejših aminokislinskih spodbujevalcev za krape.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; priljubljen v sladkih in ribjih aminokislinskih mešanicah.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Drag: uporabite ga, kjer je izločanje najpomembnejše.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Oba sta sladka, močna spodbujevalca; {{ingredient:l_proline}} se raztopi še laže.",
}

PLAIN["l_proline"] = {
    "whatIsIt": "L-prolin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Deluje kot eden najmočnejših aminokislinskih spodbujevalcev za krape\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Drag na kg\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Oba sta močna in sladka.",
}

TECHNICAL["l_serine"] = {
    "identity.shortDefinition": "L-serin: ena sama prosta aminokislina kot čist kristaliničen prah; zelo dobro topen, približno 250 g/l; sladek.",
    "primaryFunctions[0]": "Doda zmeren sladek okusni dražljaj.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; skupaj z glicinom in alaninom.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Le zmeren spodbujevalec.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "Glicin je cenejši in podobnega učinka; {{ingredient:l_serine}} mešanici doda raznolikost.",
}

PLAIN["l_serine"] = {
    "whatIsIt": "L-serin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda zmeren sladek okusni dražljaj\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Zmeren atraktant\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Glicin je cenejši in podoben.",
}

TECHNICAL["l_threonine"] = {
    "identity.shortDefinition": "L-treonin: ena sama prosta aminokislina kot čist kristaliničen prah; topen, približno 90 g/l; rahlo sladek.",
    "primaryFunctions[0]": "Doda zmeren okusni dražljaj in zapolni prehransko vrzel.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; koristen v mešanicah z veliko žit.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Zmeren spodbujevalec.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-serin je slajši; {{ingredient:l_threonine}} se izbira enako zaradi hranilne vrednosti kot zaradi okusa.",
}

PLAIN["l_threonine"] = {
    "whatIsIt": "L-treonin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda zmeren okusni dražljaj in zapolni prehransko vrzel\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Zmeren atraktant\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Serin je slajši.",
}

TECHNICAL["l_tryptophan"] = {
    "identity.shortDefinition": "L-triptofan: ena sama prosta aminokislina kot čist kristaliničen prah; slabo topen, približno 11 g/l; grenak.",
    "primaryFunctions[0]": "Zapolni pomanjkanje triptofana za hranilno vrednost.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Slabo se raztaplja, zato se ga iz vabe izloči malo; deluje predvsem kot hranilo.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; uporabite ga za hranilno vrednost, ne za privlačnost.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Večinoma ostane v vabi in se sprosti šele, ko vaba razpada.",
    "limitations[0]": "Grenak in šibek kot atraktant.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-lizin je navadno prva vrzel žitnih mešanic; {{ingredient:l_tryptophan}} je pomemben v mešanicah na osnovi koruze.",
}

PLAIN["l_tryptophan"] = {
    "whatIsIt": "L-triptofan: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Zapolni pomanjkanje triptofana za hranilno vrednost\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Ostane v vabi; skoraj nič se ga ne izloči.",
    "watchOut": "• Grenak: le za hranilno vrednost\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Lizin je navadno prva vrzel.",
}

TECHNICAL["l_tyrosine"] = {
    "identity.shortDefinition": "L-tirozin: ena sama prosta aminokislina kot čist kristaliničen prah; praktično netopen, približno 0,5 g/l; skoraj brez okusa.",
    "primaryFunctions[0]": "Doda aromatsko aminokislino le za hranilno vrednost.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Slabo se raztaplja, zato se ga iz vabe izloči malo; deluje predvsem kot hranilo.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; nič se ne izloča.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Večinoma ostane v vabi in se sprosti šele, ko vaba razpada.",
    "limitations[0]": "Brez izločanja in brez privlačnosti.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-fenilalanin se nekoliko raztopi; {{ingredient:l_tyrosine}} praktično nič.",
}

PLAIN["l_tyrosine"] = {
    "whatIsIt": "L-tirozin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda aromatsko aminokislino le za hranilno vrednost\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Ostane v vabi; skoraj nič se ga ne izloči.",
    "watchOut": "• Brez učinka na privlačnost\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Fenilalanin se nekoliko raztopi; tirozin sploh ne.",
}

TECHNICAL["l_valine"] = {
    "identity.shortDefinition": "L-valin: ena sama prosta aminokislina kot čist kristaliničen prah; topen, približno 88 g/l; grenko-sladek.",
    "primaryFunctions[0]": "Doda zmeren grenko-sladek dražljaj.",
    "primaryFunctions[1]": "Dopolni aminokislinski profil vabe.",
    "mechanisms[0].summary": "Zlahka se raztopi, zato se iz vabe izloča v okoliško vodo, kjer ga krapi okušajo z ustnicami in brki.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice; najbolj topna med razvejanimi aminokislinami.",
    "doughEffects.summary": "Raztopi se v jajcu ali se razporedi kot fin prah; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med običajnim kuhanjem; malo ga lahko porjavi s sladkorji (Maillardova reakcija).",
    "finishedBaitEffects.summary": "V prvih urah namakanja se izloča s topnim delom.",
    "limitations[0]": "Pri višjih odmerkih grenka nota.",
    "limitations[1]": "V katalogu se ne šteje med beljakovine: proste aminokisline so vpisane ločeno od beljakovin za maso.",
    "comparisons[0].summary": "L-levcin se raztopi veliko slabše in je bolj grenak; {{ingredient:l_valine}} se bolje izloča.",
}

PLAIN["l_valine"] = {
    "whatIsIt": "L-valin: ena sama čista aminokislina v prahu.",
    "whyUseIt": "• Doda zmeren grenko-sladek dražljaj\n• Zaokroži aminokisline mešanice\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Iz vabe se izloča v prvih urah.",
    "watchOut": "• Pri prevelikem odmerku grenak\n• Ne šteje se med beljakovine",
    "comparedWith[0].text": "Levcin se manj raztaplja in je bolj grenak.",
}

TECHNICAL["lactalbumin"] = {
    "identity.shortDefinition": "Laktalbumin: s toploto oborjene sirotkine beljakovine, netopne in čvrsto strjujoče. V dobavljeni obliki približno 80 odstotkov beljakovin in 2 odstotka maščob.",
    "primaryFunctions[0]": "Doda zelo hranljive mlečne beljakovine s čvrsto, odprto teksturo.",
    "primaryFunctions[1]": "Gradi telo, ne da bi bila vaba tako gumijasta kot s kazeinom.",
    "primaryFunctions[2]": "Vpija tekočino in utrdi kuhano vabo.",
    "mechanisms[0].summary": "Sirotkine beljakovine, strjene s toploto, niso več topne: v testu so kot mehki, vpojni delci z odličnim razmerjem aminokislin.",
    "mechanisms[1].summary": "Delci vpijajo tekočino, skupaj pa jih držijo jajce in morebitni kazeinat, kar da čvrsto, a odprto strukturo.",
    "practicalUses.summary": "Uporablja se pri 3 do 20 odstotkih suhe mešanice v osnovah iz mlečnih beljakovin, pogosto s kazeinati ali sirotko za vezavo in izločanje.",
    "doughEffects.summary": "Netopen laktalbumin vpija tekočino, ne da bi se raztopil, in da na otip suho, odprto testo, ki se čisto vali; ker je že strjen s toploto, doda čvrsto maso, ne vezave.",
    "cookingEffects.summary": "Med kuhanjem se utrdi z jajcem, ne da bi postal tako žilav kot kazein.",
    "finishedBaitEffects.summary": "Čvrste vabe z odprto teksturo, ki same sproščajo malo, druge atraktante pa spustijo ven.",
    "limitations[0]": "Sam sprošča malo privlačnosti.",
    "limitations[1]": "Dražji od kazeina.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} je ista beljakovina, ki je ostala topna: izloča se in se pri segrevanju strdi; laktalbumin je že strjen, zato ostane netopen in se malo izloča.",
}

PLAIN["lactalbumin"] = {
    "whatIsIt": "S toploto strjene sirotkine beljakovine: netopne, čvrsto strjujoče in zelo hranljive. Približno 80 odstotkov beljakovin.",
    "whyUseIt": "• Zelo hranljive mlečne beljakovine\n• Telo brez gumijavosti\n• Utrdi kuhano vabo",
    "inTheDough": "Odprto in na otip suho; čisto se vali.",
    "duringCooking": "Utrdi se z jajcem, a ostane manj žilav kot kazein.",
    "finishedBait": "Čvrste, odprte vabe, ki spustijo druge arome ven.",
    "watchOut": "• Malo lastnega okusa\n• Dražji od kazeina",
    "comparedWith[0].text": "Beljakovine sirotke se raztopijo in izločajo; laktalbumin je že strjen in ostane na mestu.",
}

TECHNICAL["lactolam_85_15"] = {
    "identity.shortDefinition": "Lactolam 85/15: blagovna mešanica mlečnih beljakovin iz 85 delov laktalbumina in 15 delov kazeinata. V dobavljeni obliki približno 84 odstotkov beljakovin in 2 odstotka maščob.",
    "primaryFunctions[0]": "Doda zelo hranljive mlečne beljakovine s čvrsto, odprto teksturo.",
    "primaryFunctions[1]": "Gradi telo, ne da bi bila vaba tako gumijasta kot s kazeinom.",
    "primaryFunctions[2]": "V kuhani vabi dobro veže.",
    "mechanisms[0].summary": "Sirotkine beljakovine, strjene s toploto, niso več topne: v testu so kot mehki, vpojni delci z odličnim razmerjem aminokislin.",
    "mechanisms[1].summary": "Delež kazeinata se raztopi in poveže netopne delce laktalbumina, ki se nato strdijo z jajcem.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v osnovah iz mlečnih beljakovin, pogosto s kazeinati ali sirotko za vezavo in izločanje.",
    "doughEffects.summary": "Zlahka vpija tekočino in da mehko, obdelovalno testo, ki se čisto vali.",
    "cookingEffects.summary": "Med kuhanjem se utrdi z jajcem, ne da bi postal tako žilav kot kazein.",
    "finishedBaitEffects.summary": "Čvrste vabe z odprto teksturo, ki same sproščajo malo, druge atraktante pa spustijo ven.",
    "limitations[0]": "Sam sprošča malo privlačnosti.",
    "limitations[1]": "Dražji od kazeina.",
    "comparisons[0].summary": "Navadnemu {{ingredient:lactalbumin}} manjka delež kazeinata, zato veže manj; mešanica sama bolje drži skupaj.",
}

PLAIN["lactolam_85_15"] = {
    "whatIsIt": "Mešanica mlečnih beljakovin iz laktalbumina in kazeinata v razmerju 85 proti 15. Približno 84 odstotkov beljakovin.",
    "whyUseIt": "• Zelo hranljive mlečne beljakovine\n• Telo brez gumijavosti\n• Utrdi kuhano vabo",
    "inTheDough": "Zlahka vpija tekočino in se čisto vali.",
    "duringCooking": "Utrdi se z jajcem, a ostane manj žilav kot kazein.",
    "finishedBait": "Čvrste, odprte vabe, ki spustijo druge arome ven.",
    "watchOut": "• Malo lastnega okusa\n• Dražji od kazeina",
    "comparedWith[0].text": "Navaden laktalbumin veže manj.",
}

TECHNICAL["lactose"] = {
    "identity.shortDefinition": "Laktoza (mlečni sladkor): blago sladek sladkor, ki se počasi raztaplja.",
    "primaryFunctions[0]": "Doda blago sladkost in mlečni značaj.",
    "primaryFunctions[1]": "Deluje kot fino, počasi topno polnilo.",
    "mechanisms[0].summary": "Laktoza je v hladni vodi veliko manj topna kot saharoza, zato se raztaplja počasi in postopno izloča.",
    "mechanisms[1].summary": "Kot reducirajoči sladkor pri segrevanju porjavi z beljakovinami.",
    "practicalUses.summary": "1 do 8 odstotkov suhe mešanice; pogosta v mešanicah mlečnih beljakovin.",
    "doughEffects.summary": "Na otip prašnata; tekočino vpija počasi.",
    "cookingEffects.summary": "Skorjo rahlo porjavi.",
    "finishedBaitEffects.summary": "Nežno sladko mlečno izločanje.",
    "limitations[0]": "Le blago sladka.",
    "limitations[1]": "V vlažnih vabah hrani mikrobe.",
    "comparisons[0].summary": "Saharoza je veliko slajša in bolj topna; {{ingredient:lactose}} je blag, počasen sladkor.",
    "comparisons[1].summary": "Lactose stim je aromatiziran spodbujevalec na osnovi laktoze.",
}

PLAIN["lactose"] = {
    "whatIsIt": "Mlečni sladkor: blago sladek in se počasi raztaplja.",
    "whyUseIt": "• Nežna mlečna sladkost\n• Fino polnilo\n• Uporabite 1–8 % suhe mešanice",
    "inTheDough": "Prašnata; tekočino vpija počasi.",
    "duringCooking": "Skorjo malo porjavi.",
    "finishedBait": "Nežno, počasno sladko izločanje.",
    "watchOut": "• Le blago sladka\n• V vlažnih vabah hrani plesen",
    "comparedWith[0].text": "Navaden sladkor je veliko slajši.",
    "comparedWith[1].text": "Lactose stim je aromatizirana različica.",
}

TECHNICAL["lactose_stim"] = {
    "identity.shortDefinition": "Lactose stim: sladek spodbujevalec okusa na osnovi laktoze.",
    "primaryFunctions[0]": "Doda sladek, mlečen okus.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne snovi okusa se raztopijo in hitro izločijo iz vabe; laktoza in dodane sladke snovi nosijo mlečni signal.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recept določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in suhega.",
    "comparisons[0].summary": "Navadna laktoza je le blago sladka; {{ingredient:lactose_stim}} je aromatiziran in osladen.",
}

PLAIN["lactose_stim"] = {
    "whatIsIt": "Sladek, mlečen prašek za okus.",
    "whyUseIt": "• Doda sladek, mlečen okus.\n• Okus hitro izloča\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Večinoma prenese kuhanje.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Proizvajalčev recept: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Navadna laktoza je blažja.",
}

TECHNICAL["lecithin_powder"] = {
    "identity.shortDefinition": "Razoljen lecitin v prahu: približno 95 odstotkov fosfolipidov in sorodnih maščobi podobnih snovi, naraven emulgator.",
    "primaryFunctions[0]": "Enakomerno razporedi olja in oljne arome po testu.",
    "primaryFunctions[1]": "Pomaga, da se olja iz vabe izločajo v drobnih kapljicah namesto v madežih.",
    "mechanisms[0].summary": "Fosfolipidi imajo vodoljubno glavo in maščobni rep; naselijo se na meji med oljem in vodo ter ohranjajo oljne kapljice razpršene, namesto da bi se zbirale.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice, primešan praškom ali vnaprej razpršen v olju.",
    "doughEffects.summary": "Olja se vpijejo bolj enakomerno in testo je manj mastno.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen.",
    "finishedBaitEffects.summary": "Olje in oljne arome se v vodi sproščajo bolj enakomerno.",
    "limitations[0]": "V analizi se šteje kot maščoba (približno 95 odstotkov).",
    "limitations[1]": "Nad približno 1 odstotkom lahko zmehča vabo in ima grenak okus.",
    "comparisons[0].summary": "Tekoči lecitin še vsebuje sojino olje; razoljen {{ingredient:lecithin_powder}} je laže odmerjati v suho mešanico.",
}

PLAIN["lecithin_powder"] = {
    "whatIsIt": "Suh emulgator iz lecitina, maščobnega dela soje.",
    "whyUseIt": "• Enakomerno razporedi olja po testu\n• Pomaga, da se olja izločajo v drobnih kapljicah\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Testo bolj enakomerno sprejme olje in je manj mastno.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Olja in arome prihajajo iz vabe bolj enakomerno.",
    "watchOut": "• Šteje se kot maščoba\n• Preveč zmehča vabo in ima grenak okus",
    "comparedWith[0].text": "Tekoči lecitin še ima svoje olje; prah se laže vmeša v suhe sestavine.",
}

TECHNICAL["lemon_flavour"] = {
    "identity.shortDefinition": "Aroma limone: koncentrat ostre arome limone.",
    "primaryFunctions[0]": "Vabi da oster, svež citrusni vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Citrusne note izvirajo večinoma iz terpenov, kot sta limonen in citral, ki so hlapni in ljubijo olje ter sčasoma oksidirajo.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Še ostrejša s kislino, kot je {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Limeta je bolj sveža in zelena; {{ingredient:lemon_flavour}} je ostrejša.",
}

PLAIN["lemon_flavour"] = {
    "whatIsIt": "Ostra aroma limone kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da oster, svež citrusni vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Citrusna olja se po odprtju postarajo",
    "comparedWith[0].text": "Limeta je bolj sveža.",
}

TECHNICAL["lime_flavour"] = {
    "identity.shortDefinition": "Aroma limete: koncentrat sveže, pikantne arome limete.",
    "primaryFunctions[0]": "Vabi da oster, svež citrusni vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Citrusne note izvirajo večinoma iz terpenov, kot sta limonen in citral, ki so hlapni in ljubijo olje ter sčasoma oksidirajo.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Sveža in ostra.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Limona je ostrejša; {{ingredient:lime_flavour}} je bolj zelena.",
}

PLAIN["lime_flavour"] = {
    "whatIsIt": "Sveža aroma limete kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da oster, svež citrusni vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Citrusna olja se po odprtju postarajo",
    "comparedWith[0].text": "Limona je ostrejša.",
}

TECHNICAL["linseed_meal"] = {
    "identity.shortDefinition": "Stiskana lanena pogača; njena sluz veže vodo in da spolzkost. V dobavljeni obliki približno 33 odstotkov beljakovin, 9 odstotkov maščob in 9 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda blago oreškasto ozadje in rastlinske beljakovine (33 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "mechanisms[1].summary": "Sluz semenske ovojnice v vodi nabrekne ter testu da spolzkost in nekaj povezanosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo in blagim oreškastim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "limitations[2]": "Surovo laneno seme vsebuje cianogene spojine: kuhanje in toplotna obdelava jih zmanjšata.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ima več vlaknin in nima sluzi; lanena pogača naredi testo spolzko in zadržuje vodo.",
}

PLAIN["linseed_meal"] = {
    "whatIsIt": "Stiskana lanena pogača. Približno 33 odstotkov beljakovin.",
    "whyUseIt": "• Blago oreškasto ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe z blagim oreškastim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem\n• Surovo laneno seme je treba kuhati",
    "comparedWith[0].text": "Konopljina pogača nima spolzke sluzi.",
}

TECHNICAL["liquid_bait_preservative"] = {
    "identity.shortDefinition": "Pripravljena tekoča mešanica konzervansov za obstojne vabe, navadno glikoli kot vlažilci s sorbatom in kislino; natančna sestava je odvisna od izdelka.",
    "primaryFunctions[0]": "V eni odmerjeni tekočini prinese vlažilec, zaviralec plesni in kisalo.",
    "primaryFunctions[1]": "Poenostavi izdelavo obstojnih vab.",
    "mechanisms[0].summary": "Združuje več ovir: glikoli znižajo aktivnost vode, kislina zniža pH in tako aktivira konzervans na osnovi šibke kisline, ki ga nosi.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,5 do 2 odstotkih suhe mešanice (5 do 20 ml na kg) ali po deklaraciji; ne dodajajte drugega konzervansa, ne da bi preverili deklaracijo.",
    "doughEffects.summary": "Zaradi vsebnosti glikola testo rahlo zmehča.",
    "cookingEffects.summary": "Obstojen med kuhanjem.",
    "finishedBaitEffects.summary": "Zaprte vabe zdržijo mesece, če sta odmerek in shranjevanje prava.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka; odloča odmerek z deklaracije.",
    "limitations[1]": "Ne nadomesti premalo kuhanih ali mokro shranjenih vab.",
    "comparisons[0].summary": "Kalijev sorbat je ena sama učinkovina; {{ingredient:liquid_bait_preservative}} prinese več ovir hkrati, a njegovo sestavo določi proizvajalec.",
}

PLAIN["liquid_bait_preservative"] = {
    "whatIsIt": "Pripravljen tekoči konzervans za obstojne vabe.",
    "whyUseIt": "• Konzerviranje vse v enem\n• Enostavno odmerjanje\n• Uporabite 5–20 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi nekoliko mehkejše.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Zaprte vabe zdržijo mesece.",
    "watchOut": "• Upoštevajte deklaracijo: izdelki se razlikujejo\n• Vabe vseeno hranite suhe in zaprte",
    "comparedWith[0].text": "Kalijev sorbat je ena sestavina; ta tekočina jih združuje več.",
}

TECHNICAL["liquid_betaine"] = {
    "identity.shortDefinition": "Tekoči betain: betain, raztopljen v vodi, za namakanje, glug in paste.",
    "primaryFunctions[0]": "Doda betain tekočinam za namakanje in pastam brez suhega praška.",
    "primaryFunctions[1]": "Kot glug okrepi vabe za trnek in partikle.",
    "mechanisms[0].summary": "Betain (trimetilglicin) je zelo dobro topen in za mnoge ribe dobro dokumentiran spodbujevalec hranjenja; hitro se izloča iz vabe in deluje tudi v hladni vodi.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,5 do 3 odstotkih suhe mešanice (5 do 30 ml na kg), ali kot tekočina za namakanje.",
    "doughEffects.summary": "Doda vodo; ustrezno zmanjšajte druge tekočine.",
    "cookingEffects.summary": "Obstojen; kot namakanje po kuhanju ostane blizu površine vabe.",
    "finishedBaitEffects.summary": "Močno, hitro sproščanje okusa, zlasti iz namočenih vab za trnek.",
    "limitations[0]": "Njegova voda se šteje v tekočino testa.",
    "limitations[1]": "Moč je odvisna od koncentracije izdelka.",
    "comparisons[0].summary": "Prah je bolj zgoščen; {{ingredient:liquid_betaine}} je priročnejši za namakanje.",
}

PLAIN["liquid_betaine"] = {
    "whatIsIt": "Betain, raztopljen v vodi.",
    "whyUseIt": "• Preprost betain za namakanje in paste\n• Okrepi vabe za trnek\n• Uporabite 5–30 ml na kg suhe mešanice",
    "inTheDough": "Doda vodo: uporabite malo manj druge tekočine.",
    "duringCooking": "Prenese kuhanje; kot namakanje ostane na površini.",
    "finishedBait": "Hitro, močno sproščanje okusa.",
    "watchOut": "• Testu doda vodo\n• Izdelki se razlikujejo po moči",
    "comparedWith[0].text": "Prah je na gram močnejši.",
}

TECHNICAL["liquid_bloodworm_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček ličink trzač (chironomid).",
    "primaryFunctions[0]": "Doda okus ličink trzač, naravne hrane krapov in drugih vrst.",
    "primaryFunctions[1]": "V tekočinah za namakanje in pasti se hitro izloča.",
    "mechanisms[0].summary": "Ekstrakcija prenese topne snovi okusa - proste aminokisline, nukleotide in soli.",
    "mechanisms[1].summary": "Okus ličink trzač ribe poznajo iz lastne vode.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim izločanjem okusa naravne hrane.",
    "limitations[0]": "Malo izdelkov navaja sestavo; njegova moč je negotova.",
    "limitations[1]": "Po odprtju ga hranite na hladnem in zaprtega.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} nosi več prebavljenih beljakovin.",
}

PLAIN["liquid_bloodworm_extract"] = {
    "whatIsIt": "Tekoči izvleček ličink trzač.",
    "whyUseIt": "• Okus ličink trzač, naravne hrane\n• Hitro se izloča",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere.",
    "finishedBait": "Hitro izločanje okusa naravne hrane.",
    "watchOut": "• Moč je negotova: upoštevajte deklaracijo\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Hidrolizat nosi več beljakovin.",
}

TECHNICAL["liquid_crustacean_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček kozic in rakovic. V dobavljeni obliki približno 8 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus rakov, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:crustacean_extract_concentrate}} je močnejši koncentrat.",
}

PLAIN["liquid_crustacean_extract"] = {
    "whatIsIt": "Tekoči izvleček kozic in rakovic.",
    "whyUseIt": "• Hiter okus rakov v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Koncentrat je močnejši.",
}

TECHNICAL["liquid_fish_protein_concentrate"] = {
    "identity.shortDefinition": "Zgoščen tekoči hidrolizat ribjih beljakovin s približno 20 odstotki beljakovin. V dobavljeni obliki približno 20 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} je manj zgoščen, zato ga za enak učinek potrebujete več.",
}

PLAIN["liquid_fish_protein_concentrate"] = {
    "whatIsIt": "Zgoščen tekoči hidrolizat ribjih beljakovin.",
    "whyUseIt": "• Hiter ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Ribji hidrolizat je šibkejši, zato ga potrebujete več.",
}

TECHNICAL["liquid_kelp"] = {
    "identity.shortDefinition": "Tekoči izvleček kelpa: minerali, betaini in morska nota.",
    "primaryFunctions[0]": "Doda minerale, betaine in lahko morsko noto.",
    "primaryFunctions[1]": "Dopolni morske in pikantne vabe.",
    "mechanisms[0].summary": "Izvleček kelpa nosi morske minerale in jod, topne sladkorje, kot je manitol, in betaine, ki se raztopijo in izločajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe z lahkim morskim, mineralnim izločanjem.",
    "limitations[0]": "Slan in mineralen: preveč naredi vabe ostre.",
    "limitations[1]": "Njegova privlačnost je blaga; uporabite ga kot podporno noto.",
    "comparisons[0].summary": "{{ingredient:kelp_extract_liquid}} je bolj zgoščen.",
}

PLAIN["liquid_kelp"] = {
    "whatIsIt": "Tekoči izvleček morske alge kelp.",
    "whyUseIt": "• Minerali, betaini in lahka morska nota\n• Se ujema z morskimi in pikantnimi vabami",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Lahko morsko, mineralno izločanje.",
    "watchOut": "• Slan: uporabite malo\n• Blag: podporna nota",
    "comparedWith[0].text": "Izvleček kelpa je močnejši.",
}

TECHNICAL["liquid_lecithin"] = {
    "identity.shortDefinition": "Tekoči sojin lecitin: fosfolipidi, še raztopljeni v sojinem olju, približno 98 odstotkov maščobi podobnih snovi in gost kot med.",
    "primaryFunctions[0]": "Emulgira olja v testo in v izločanje boilija.",
    "primaryFunctions[1]": "Nosi v olju topne arome.",
    "mechanisms[0].summary": "Fosfolipidi imajo vodoljubno glavo in maščobni rep; naselijo se na meji med oljem in vodo ter ohranjajo oljne kapljice razpršene, namesto da bi se zbirale.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,5 do 2 odstotkih suhe mešanice (5 do 20 ml na kg); vmešajte ga v jajca ali v olje za vabo.",
    "doughEffects.summary": "Testo naredi bolj gladko in voljno ter enakomerno razporedi olje.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen.",
    "finishedBaitEffects.summary": "Enakomerno, drobno izločanje olja; uporablja se tudi v glugih, da olja ostanejo razpršena.",
    "limitations[0]": "Doda maščobo: štejte ga skupaj z olji.",
    "limitations[1]": "Na hladnem zelo gost in lepljiv za odmerjanje; nežno ga segrejte.",
    "comparisons[0].summary": "Prah je razoljen in se odmerja v suho mešanico; {{ingredient:liquid_lecithin}} svoje nosilno olje doda k maščobi vabe.",
}

PLAIN["liquid_lecithin"] = {
    "whatIsIt": "Tekoč sojin lecitin, emulgator, ki je še v svojem olju.",
    "whyUseIt": "• Enakomerno vmeša olja v vabe in glug\n• Nosi oljne arome\n• Uporabite 5–20 ml na kg suhe mešanice",
    "inTheDough": "Bolj gladko, voljno testo z enakomerno razporejenim oljem.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Enakomerno, drobno izločanje olja.",
    "watchOut": "• Doda maščobo\n• Na hladnem gost: malo ga segrejte",
    "comparedWith[0].text": "Prah nima olja in se vmeša v suhe sestavine.",
}

TECHNICAL["liquid_liver"] = {
    "identity.shortDefinition": "Tekoči atraktant iz jeter; pikanten, krvavo rdeč in zelo dobro topen. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda bogat, pikanten okus, podoben krvi, ki se močno izloča.",
    "primaryFunctions[1]": "Okrepi pikantne, mesne vabe in vabe z ribjo moko.",
    "primaryFunctions[2]": "Vabe obarva temno rdeče rjavo.",
    "mechanisms[0].summary": "Vodna ekstrakcija prenese topne snovi jeter - proste aminokisline, nukleotide, peptide in hemska barvila.",
    "mechanisms[1].summary": "Nukleotidi, kot je inozin monofosfat, in proste aminokisline so za ribe močni spodbujevalci okusa.",
    "practicalUses.summary": "Dodajajo se 5 do 60 ml na kg suhe mešanice vabam z ribjo moko in mesnim vabam kot del mokrih sestavin ali nerazredčena kot glug; že majhen delež da pikantno, krvavo rdeče izločanje.",
    "doughEffects.summary": "Redka in krvavo rdeča: testo obarva temno rjavo in v celoti šteje kot tekočina, zato nadomesti del jajc ali vode, namesto da bi se dodala.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; za močnejše izločanje del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Temne vabe z močnim pikantnim izločanjem.",
    "limitations[0]": "Po odprtju se hitro pokvarijo: hranite jih na hladnem in zaprte.",
    "limitations[1]": "Močna: prevelik odmerek prevlada v vabi.",
    "limitations[2]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} je zgoščen vodni izvleček z navedeno vsebnostjo beljakovin.",
}

PLAIN["liquid_liver"] = {
    "whatIsIt": "Tekoči atraktant iz jeter; pikanten in krvavo rdeč.",
    "whyUseIt": "• Bogat, pikanten okus, podoben krvi\n• Okrepi mesne vabe in vabe z ribjo moko\n• Temno rdeče rjava barva",
    "inTheDough": "Redka in rdeča: testo obarva in nadomesti del jajc.",
    "duringCooking": "Velik del se izpere; nekaj jih dodajte po kuhanju.",
    "finishedBait": "Temne vabe z močnim pikantnim izločanjem.",
    "watchOut": "• Hranite jih na hladnem in zaprte\n• Močna: ne pretiravajte\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Tekoči izvleček jeter je bolj zgoščen.",
}

TECHNICAL["liquid_liver_extract"] = {
    "identity.shortDefinition": "Zgoščen vodni izvleček jeter. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda bogat, pikanten okus, podoben krvi, ki se močno izloča.",
    "primaryFunctions[1]": "Okrepi pikantne, mesne vabe in vabe z ribjo moko.",
    "primaryFunctions[2]": "Vabe obarva temno rdeče rjavo.",
    "mechanisms[0].summary": "Vodna ekstrakcija prenese topne snovi jeter - proste aminokisline, nukleotide, peptide in hemska barvila.",
    "mechanisms[1].summary": "Nukleotidi, kot je inozin monofosfat, in proste aminokisline so za ribe močni spodbujevalci okusa.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; za močnejše izločanje del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Temne vabe z močnim pikantnim izločanjem.",
    "limitations[0]": "Po odprtju se hitro pokvari: hranite ga na hladnem in zaprtega.",
    "limitations[1]": "Močan: prevelik odmerek prevlada v vabi.",
    "limitations[2]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:liver_extract_liquid}} je gostejši in bolj zgoščen.",
}

PLAIN["liquid_liver_extract"] = {
    "whatIsIt": "Zgoščen vodni izvleček jeter.",
    "whyUseIt": "• Bogat, pikanten okus, podoben krvi\n• Okrepi mesne vabe in vabe z ribjo moko\n• Temno rdeče rjava barva",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Temne vabe z močnim pikantnim izločanjem.",
    "watchOut": "• Hranite ga na hladnem in zaprtega\n• Močan: ne pretiravajte\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Koncentrat izvlečka jeter je gostejši.",
}

TECHNICAL["liquid_mussel_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček od kuhanja klapavic; naraven okus morskih sadežev. V dobavljeni obliki približno 6 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus klapavic, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate}} nosi več prebavljenih beljakovin; izvleček je lažji.",
}

PLAIN["liquid_mussel_extract"] = {
    "whatIsIt": "Tekoči izvleček od kuhanja klapavic.",
    "whyUseIt": "• Hiter okus klapavic v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Hidrolizat klapavic nosi več beljakovin.",
}

TECHNICAL["liquid_oyster_extract"] = {
    "identity.shortDefinition": "Izvleček od kuhanja ostrig; sladka nota morskih sadežev. V dobavljeni obliki približno 6 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen sladek okus morskih sadežev, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:oyster_hydrolysate}} nosi več prebavljenih beljakovin.",
}

PLAIN["liquid_oyster_extract"] = {
    "whatIsIt": "Tekoči izvleček od kuhanja ostrig s sladko noto morskih sadežev.",
    "whyUseIt": "• Hiter sladek okus morskih sadežev v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Hidrolizat ostrig nosi več beljakovin.",
}

TECHNICAL["liquid_predigested_fish"] = {
    "identity.shortDefinition": "Predprebavljene cele ribe v tekoči obliki; peptidi, ki se hitro izločajo. V dobavljeni obliki približno 14 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčena ali razredčena kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite jo na hladnem in zaprto ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:predigested_fish_liquid}} je zelo podoben izdelek; moč pove deklaracija.",
}

PLAIN["liquid_predigested_fish"] = {
    "whatIsIt": "Cele ribe, predprebavljene v tekočino.",
    "whyUseIt": "• Hiter ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj je po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite jo na hladnem in zaprto; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Tekočina predprebavljene ribe je skoraj enaka.",
}

TECHNICAL["liquid_squid_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček lignja; sladko-pikanten topen atraktant. V dobavljeni obliki približno 8 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus lignja, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:squid_hydrolysate}} nosi več prebavljenih beljakovin.",
}

PLAIN["liquid_squid_extract"] = {
    "whatIsIt": "Tekoči izvleček lignja, sladek in pikanten.",
    "whyUseIt": "• Hiter okus lignja v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Hidrolizat lignja nosi več beljakovin.",
}

TECHNICAL["liquid_superstim"] = {
    "identity.shortDefinition": "Tekoči Superstim: blagovna tekoča mešanica spodbujevalcev okusa in sladil za namakanje in pasto.",
    "primaryFunctions[0]": "Hitro izloča spodbujevalce okusa in sladkost.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek in pasto.",
    "mechanisms[0].summary": "Raztopljeni spodbujevalci okusa in sladila takoj difundirajo iz vabe; natančne spojine so proizvajalčeve.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Vabe s hitrim sladkim izločanjem.",
    "limitations[0]": "Recept je proizvajalčev in ni naveden.",
    "limitations[1]": "Prevelik odmerek da oster okus.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} temelji na aminokislinah; Superstim na spodbujevalcih in sladilih.",
}

PLAIN["liquid_superstim"] = {
    "whatIsIt": "Blagovna tekoča mešanica spodbujevalcev okusa in sladil.",
    "whyUseIt": "• Hitro sladko, spodbujevalno izločanje\n• Za namakanje in pasto",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro sladko izločanje.",
    "watchOut": "• Recept ni naveden: odmerjajte po deklaraciji\n• Preveč ima oster okus",
    "comparedWith[0].text": "Minamino temelji na aminokislinah.",
}

TECHNICAL["liquid_sweet_fruit_amino"] = {
    "identity.shortDefinition": "Sladek, sadni kompleks prostih aminokislin.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda sladek, sadni profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:summer_amino_compound}} je brez arome in uravnotežen za toplo vodo.",
}

PLAIN["liquid_sweet_fruit_amino"] = {
    "whatIsIt": "Sladek, sadni kompleks prostih aminokislin.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Sladek, sadni profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Poletni kompleks je brez arome.",
}

TECHNICAL["liquid_yeast"] = {
    "identity.shortDefinition": "Tekoča suspenzija kvasa; pikanten atraktant z vitamini B. V dobavljeni obliki približno 8 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda pikanten okus kvasa umami, bogat z nukleotidi.",
    "primaryFunctions[1]": "Prinese vitamine B.",
    "primaryFunctions[2]": "Močno se izloča.",
    "mechanisms[0].summary": "Kvas je bogat z nukleotidi, kot sta inozin in gvanozin monofosfat, ter z glutamatom, ki dajejo pikanten okus in spodbujajo hranjenje. V suspenziji velik del ostane v celicah in se sprošča počasneje.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del topnega deleža se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s pikantnim, kvasnatim izločanjem.",
    "limitations[0]": "Po odprtju lahko fermentira: hranite ga na hladnem in zaprtega.",
    "limitations[1]": "Močan pikanten okus: prevelik odmerek prevlada.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast_extract}} ima odprte celice in je bolj topen; suspenzija se izloča počasneje.",
}

PLAIN["liquid_yeast"] = {
    "whatIsIt": "Tekoča suspenzija kvasa; pikantna.",
    "whyUseIt": "• Pikanten okus kvasa\n• Vitamini B\n• Močno izločanje",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Vabe s pikantnim, kvasnatim izločanjem.",
    "watchOut": "• Hranite ga na hladnem in zaprtega\n• Ne pretiravajte",
    "comparedWith[0].text": "Kvasni izvleček je bolj topen.",
}

TECHNICAL["liquid_yeast_extract"] = {
    "identity.shortDefinition": "Tekoči kvasni izvleček: raztopljena vsebina razbitih kvasnih celic; pikanten, topen in bogat z nukleotidi. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda pikanten okus kvasa umami, bogat z nukleotidi.",
    "primaryFunctions[1]": "Prinese vitamine B.",
    "primaryFunctions[2]": "Močno se izloča.",
    "mechanisms[0].summary": "Kvas je bogat z nukleotidi, kot sta inozin in gvanozin monofosfat, ter z glutamatom, ki dajejo pikanten okus in spodbujajo hranjenje. V izvlečku je vsebina celic že sproščena in raztopljena.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del topnega deleža se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s pikantnim, kvasnatim izločanjem.",
    "limitations[0]": "Po odprtju lahko fermentira: hranite ga na hladnem in zaprtega.",
    "limitations[1]": "Močan pikanten okus: prevelik odmerek prevlada.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast}} je suspenzija celih celic, ki se izloča počasneje.",
}

PLAIN["liquid_yeast_extract"] = {
    "whatIsIt": "Tekoči kvasni izvleček; pikanten in topen.",
    "whyUseIt": "• Pikanten okus kvasa\n• Vitamini B\n• Močno izločanje",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere.",
    "finishedBait": "Vabe s pikantnim, kvasnatim izločanjem.",
    "watchOut": "• Hranite ga na hladnem in zaprtega\n• Ne pretiravajte",
    "comparedWith[0].text": "Tekoči kvas se izloča počasneje.",
}

TECHNICAL["liver_extract_liquid"] = {
    "identity.shortDefinition": "Gost koncentrat izvlečka jeter za pasto in namakanje. V dobavljeni obliki približno 15 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda bogat, pikanten okus, podoben krvi, ki se močno izloča.",
    "primaryFunctions[1]": "Okrepi pikantne, mesne vabe in vabe z ribjo moko.",
    "primaryFunctions[2]": "Vabe obarva temno rdeče rjavo.",
    "mechanisms[0].summary": "Vodna ekstrakcija prenese topne snovi jeter - proste aminokisline, nukleotide, peptide in hemska barvila.",
    "mechanisms[1].summary": "Nukleotidi, kot je inozin monofosfat, in proste aminokisline so za ribe močni spodbujevalci okusa.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; za močnejše izločanje del dodajte po kuhanju.",
    "finishedBaitEffects.summary": "Temne vabe z močnim pikantnim izločanjem.",
    "limitations[0]": "Po odprtju se hitro pokvari: hranite ga na hladnem in zaprtega.",
    "limitations[1]": "Močan: prevelik odmerek prevlada v vabi.",
    "limitations[2]": "Sestava se med izdelki razlikuje.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} je redkejši in nekoliko šibkejši.",
}

PLAIN["liver_extract_liquid"] = {
    "whatIsIt": "Gost koncentrat izvlečka jeter.",
    "whyUseIt": "• Bogat, pikanten okus, podoben krvi\n• Okrepi mesne vabe in vabe z ribjo moko\n• Temno rdeče rjava barva",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Temne vabe z močnim pikantnim izločanjem.",
    "watchOut": "• Hranite ga na hladnem in zaprtega\n• Močan: ne pretiravajte\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Tekoči izvleček jeter je redkejši.",
}

TECHNICAL["liver_flavour"] = {
    "identity.shortDefinition": "Aroma jeter: koncentrat mesne, pikantne arome jeter.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z dodatki, kot je {{ingredient:liver_powder}}.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Jetra v prahu prinesejo prave beljakovine in atraktante; {{ingredient:liver_flavour}} le vonj.",
}

PLAIN["liver_flavour"] = {
    "whatIsIt": "Mesna aroma jeter kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan mesni vonj",
    "comparedWith[0].text": "Jetra v prahu so hrana; to je le aroma.",
}

TECHNICAL["liver_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizat jeter v prahu: razpršilno sušen, zelo dobro topen hidrolizat jeter s približno 70 odstotki beljakovin in 6 odstotki maščob.",
    "primaryFunctions[0]": "Doda intenzivno, hitro pikantno izločanje.",
    "primaryFunctions[1]": "Okrepi vabe za hladno vodo.",
    "mechanisms[0].summary": "Hidrolizirane beljakovine jeter se skoraj popolnoma raztopijo in hitro izločajo.",
    "practicalUses.summary": "2 do 10 odstotkov suhe mešanice.",
    "doughEffects.summary": "Raztopi se in testo naredi lepljivo.",
    "cookingEffects.summary": "Med kuhanjem se deloma izpere.",
    "finishedBaitEffects.summary": "Intenzivno pikantno izločanje.",
    "limitations[0]": "Higroskopen: hranite ga zaprtega.",
    "limitations[1]": "Ne doda vezave.",
    "comparisons[0].summary": "Zelo podoben izdelek; {{ingredient:liver_hydrolysate_powder}} ima navedenih nekoliko več beljakovin in manj maščob.",
}

PLAIN["liver_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušen, topen hidrolizat jeter.",
    "whyUseIt": "• Intenzivno pikantno izločanje\n• Dober v hladni vodi\n• Uporabite 2–10 % suhe mešanice",
    "inTheDough": "Testo naredi lepljivo.",
    "duringCooking": "Nekaj se ga med kuhanjem izpere.",
    "finishedBait": "Intenzivno pikantno izločanje.",
    "watchOut": "• Hranite ga zaprtega\n• Ne veže",
    "comparedWith[0].text": "Hidrolizirana jetra v prahu so zelo podobna.",
}

TECHNICAL["low_temperature_fishmeal"] = {
    "identity.shortDefinition": "Ribja moka, sušena pri nizki temperaturi, da beljakovine ostanejo zelo prebavljive. V dobavljeni obliki približno 70 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (70 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 70 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "mechanisms[2].summary": "Sušenje pri nizki temperaturi omeji toplotne poškodbe in oksidacijo beljakovin, zato je večji del prebavljiv kot pri standardnih kakovostih, sušenih s paro.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} je ena poimenovana nizkotemperaturna kakovost z navedeno prebavljivostjo; ta je ista vrsta moke brez tega posebnega razvrščanja.",
}

PLAIN["low_temperature_fishmeal"] = {
    "whatIsIt": "Ribja moka, sušena pri nizki temperaturi, da ostanejo beljakovine prebavljive. Približno 70 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "LT94 je ena poimenovana kakovost iste vrste nežno sušene moke.",
}

TECHNICAL["lupin_flour"] = {
    "identity.shortDefinition": "Moka iz sladke lupine; bogata z beljakovinami in vlakninami, z malo škroba. V dobavljeni obliki približno 38 odstotkov beljakovin, 6 odstotkov maščob in 13 odstotkov vlaknin.",
    "primaryFunctions[0]": "Osnovni mešanici doda poceni rastlinske beljakovine (38 odstotkov) in telo.",
    "primaryFunctions[1]": "S škrobom in beljakovinami pomaga vezati kuhano vabo.",
    "primaryFunctions[2]": "Doda beljakovine in vlaknine z malo škroba.",
    "mechanisms[0].summary": "Škrob stročnic med kuhanjem nabrekne in želatinizira, globulinske beljakovine pa se strdijo z jajcem; skupaj dajo zmerno vezavo.",
    "mechanisms[1].summary": "Beljakovine stročnic so bogate z lizinom, a revne z metioninom, zato žitne in živalske beljakovine dopolnjujejo, ne nadomeščajo.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice kot cenejša beljakovina in polnilo, v paru z živalskimi beljakovinami za uravnoteženje aminokislin.",
    "doughEffects.summary": "Zlahka vpija tekočino in da gladko, nekoliko težko testo.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; surove fižolaste note izginejo.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe z blagim, sladko-fižolastim okusom.",
    "limitations[0]": "Revna z metioninom: sama ni popolna beljakovina.",
    "limitations[1]": "Veliki deleži dajo goste, težke vabe.",
    "limitations[2]": "Surova moka stročnic vsebuje zaviralce encimov; kuhanje vabe jih zmanjša.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} ima več beljakovin; lupinina moka ima več vlaknin, skoraj nič škroba in blažji okus.",
}

PLAIN["lupin_flour"] = {
    "whatIsIt": "Moka iz semen sladke lupine: bogata z beljakovinami in z malo škroba. Približno 38 odstotkov beljakovin.",
    "whyUseIt": "• Poceni rastlinske beljakovine in telo\n• Pomaga kuhani vabi držati\n• Doda beljakovine in vlaknine z malo škroba",
    "inTheDough": "Zlahka vpija tekočino; testo je gladko in nekoliko težko.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo.",
    "finishedBait": "Zmerno čvrste vabe z blagim, sladko-fižolastim okusom.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Preveč da težke vabe\n• Da je prebavljiva, jo je treba kuhati",
    "comparedWith[0].text": "Sojina moka ima več beljakovin; lupina je blažja in bolj vlaknata.",
}

TECHNICAL["mackerel_meal"] = {
    "identity.shortDefinition": "Ribja moka iz skuše, mastne pelaške ribe; bogata z maščobo in ostra. V dobavljeni obliki približno 65 odstotkov beljakovin in 12 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (65 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Prinese ribje olje (12 odstotkov), ki doda energijo in oljno sled, ki se počasi širi.",
    "mechanisms[0].summary": "Približno 65 odstotkov beljakovin in 12 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo. Ribje olje naredi pasto na otip mehko in nekoliko mastno.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe. Olje v topli vodi naredi madež, v hladni pa upočasni sproščanje.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "limitations[3]": "Oljnate moke v hladni vodi sproščajo počasneje; pozimi jih uporabite manj.",
    "comparisons[0].summary": "{{ingredient:salmon_meal}} ima podobno olja, a blažji, slajši vonj; moka iz skuše je ostrejša od obeh.",
}

PLAIN["mackerel_meal"] = {
    "whatIsIt": "Ribja moka iz skuše. Približno 65 odstotkov beljakovin in 12 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Ribje olje za energijo in oljno sled",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva. Na otip je mehka in nekoliko mastna.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus. V topli vodi pusti oljni madež.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži\n• V hladni vodi uporabite manj",
    "comparedWith[0].text": "Moka iz lososa je enako oljnata, a blažja; moka iz skuše je ostrejša.",
}

TECHNICAL["maize_grits"] = {
    "identity.shortDefinition": "Grob razkaljen koruzni zdrob; hrustljav in se počasi zmehča. V dobavljeni obliki približno 8 odstotkov beljakovin in 1 odstotek maščob.",
    "primaryFunctions[0]": "Doda sladek koruzni okus in živo rumeno barvo.",
    "primaryFunctions[1]": "Odpre teksturo, da vaba vpija vodo in razpada.",
    "primaryFunctions[2]": "Da hrustljavo teksturo.",
    "mechanisms[0].summary": "Koruzni škrob pri običajnem kuhanju želatinizira le na površini grobih delcev, zato delci ostanejo ločeni, vezava pa je šibka do zmerna.",
    "mechanisms[1].summary": "Koruza vsebuje rumene karotenoide, njene beljakovine pa imajo malo lizina in triptofana.",
    "practicalUses.summary": "Uporablja se pri 3 do 40 odstotkih suhe mešanice v sladkih osnovah in osnovah v slogu partiklov.",
    "doughEffects.summary": "Grobi delci vpijajo tekočino počasi in dajo drobljivo testo; pred valjanjem ga pustite počivati.",
    "cookingEffects.summary": "Delci se na površini zmehčajo in ostanejo ločeni; vaba se zmerno utrdi.",
    "finishedBaitEffects.summary": "Odprte, drobljive vabe, ki razpadejo in hitro sproščajo atraktante.",
    "limitations[0]": "Šibka vezava: grobe kakovosti potrebujejo jajca in veziva, da držijo.",
    "limitations[1]": "Malo lizina: nosilec, ne vir beljakovin.",
    "comparisons[0].summary": "{{ingredient:cornmeal_coarse}} je iz celega zrna in nekoliko bolj fina; zdrob je razkaljen, trši in bolj hrustljav.",
}

PLAIN["maize_grits"] = {
    "whatIsIt": "Grobi razkaljeni koruzni delci; hrustljavi.",
    "whyUseIt": "• Sladek koruzni okus in rumena barva\n• Odpre teksturo\n• Da hrustljavo teksturo",
    "inTheDough": "Tekočino vpija počasi in je drobljiv; pustite ga počivati.",
    "duringCooking": "Delci se zunaj zmehčajo in ostanejo ločeni.",
    "finishedBait": "Odprte vabe, ki hitro razpadejo.",
    "watchOut": "• Potrebuje jajca in veziva, da drži\n• Slabe beljakovine",
    "comparedWith[0].text": "Groba koruzna polenta je mehkejša.",
}

TECHNICAL["maize_meal"] = {
    "identity.shortDefinition": "Mleta cela koruza; živo rumen, sladek nosilec z rahlo odprto teksturo. V dobavljeni obliki približno 8,5 odstotka beljakovin in 3,8 odstotka maščob.",
    "primaryFunctions[0]": "Doda sladek koruzni okus in živo rumeno barvo.",
    "primaryFunctions[1]": "Odpre teksturo, da vaba vpija vodo in razpada.",
    "primaryFunctions[2]": "Služi kot poceni, znan nosilec za vabe v slogu partiklov.",
    "mechanisms[0].summary": "Koruzni škrob pri običajnem kuhanju želatinizira le na površini grobih delcev, zato delci ostanejo ločeni, vezava pa je šibka do zmerna.",
    "mechanisms[1].summary": "Koruza vsebuje rumene karotenoide, njene beljakovine pa imajo malo lizina in triptofana.",
    "practicalUses.summary": "Uporablja se pri 3 do 40 odstotkih suhe mešanice: majhen delež poživi in osladi mešanico z ribjo moko ali hrano za ptice, velik pa da odprto, drobljivo osnovo vabe v slogu partiklov.",
    "doughEffects.summary": "Grob šrot počasi vpija jajca ter ohranja testo odprto in rahlo zrnato, zato se vaba enakomerno prekuha; nima glutena in doda telo, ne raztegljivosti.",
    "cookingEffects.summary": "Delci se na površini zmehčajo in ostanejo ločeni; vaba se zmerno utrdi.",
    "finishedBaitEffects.summary": "Odprte, drobljive vabe, ki razpadejo in hitro sproščajo atraktante.",
    "limitations[0]": "Šibka vezava: grobe kakovosti potrebujejo jajca in veziva, da držijo.",
    "limitations[1]": "Malo lizina: nosilec, ne vir beljakovin.",
    "comparisons[0].summary": "{{ingredient:maize_flour}} je bolj drobno mleta in se vali bolj gladko.",
}

PLAIN["maize_meal"] = {
    "whatIsIt": "Mleta cela koruza: rumena in sladka.",
    "whyUseIt": "• Sladek koruzni okus in rumena barva\n• Odpre teksturo\n• Poceni, znan nosilec",
    "inTheDough": "Testo ohranja odprto in nekoliko zrnato; doda telo, ne raztegljivosti.",
    "duringCooking": "Delci se zunaj zmehčajo in ostanejo ločeni.",
    "finishedBait": "Odprte vabe, ki hitro razpadejo.",
    "watchOut": "• Potrebuje jajca in veziva, da drži\n• Slabe beljakovine",
    "comparedWith[0].text": "Koruzna moka je bolj fina in gladka.",
}

TECHNICAL["malt_extract"] = {
    "identity.shortDefinition": "Sladni izvleček: zgoščen izvleček sladnega ječmena, bogat z maltozo; sladen in sladek.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Doda sladno aromo in malo topnih beljakovin.",
    "mechanisms[0].summary": "Maltoza in glukoza se raztopita in vežeta vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje in glugih.",
    "doughEffects.summary": "Gost in lepljiv: testo naredi bolj lepljivo in gladko. Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:barley_malt_syrup}} je v bistvu isti izdelek; moč in barvo pove deklaracija.",
}

PLAIN["malt_extract"] = {
    "whatIsIt": "Tekoči sladni izvleček; sladen in sladek.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Doda sladno aromo in malo topnih beljakovin",
    "inTheDough": "Testo naredi bolj lepljivo in gladko. Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Sirup ječmenega slada je v bistvu isto.",
}

TECHNICAL["maltodextrin"] = {
    "identity.shortDefinition": "Maltodekstrin: razpršilno sušen, deloma razgrajen škrob; komaj sladek in se hitro raztopi.",
    "primaryFunctions[0]": "Nosi arome v prahu in tekočine.",
    "primaryFunctions[1]": "Doda topno maso, ki se raztopi iz vabe.",
    "mechanisms[0].summary": "Njegove kratke glukozne verige se hitro raztopijo, zato zgodaj zapusti vabo in jo odpre.",
    "practicalUses.summary": "1 do 8 odstotkov suhe mešanice; tudi običajen nosilec arom v prahu.",
    "doughEffects.summary": "Raztopi se v tekočini in testo naredi rahlo lepljivo.",
    "cookingEffects.summary": "Nekaj se ga raztopi v vreli vodi.",
    "finishedBaitEffects.summary": "Nekoliko hitrejše razpadanje in izločanje.",
    "limitations[0]": "Malo okusa in razen energije malo hranilne vrednosti.",
    "limitations[1]": "Visoki odmerki naredijo testo lepljivo.",
    "comparisons[0].summary": "Dekstroza je sladka in en sam sladkor; {{ingredient:maltodextrin}} je komaj sladek in predvsem nosilec.",
}

PLAIN["maltodextrin"] = {
    "whatIsIt": "Komaj sladek škrob v prahu, ki se hitro raztopi.",
    "whyUseIt": "• Nosi arome v prahu\n• Pomaga vabam razpasti\n• Uporabite 1–8 % suhe mešanice",
    "inTheDough": "Raztopi se in testo naredi nekoliko lepljivo.",
    "duringCooking": "Nekaj se ga raztopi v vreli vodi.",
    "finishedBait": "Vabe razpadejo in izločajo nekoliko hitreje.",
    "watchOut": "• Malo lastnega okusa\n• Preveč naredi testo lepljivo",
    "comparedWith[0].text": "Dekstroza je sladka; maltodekstrin je komaj sladek.",
}

TECHNICAL["mango_flavour"] = {
    "identity.shortDefinition": "Aroma manga: koncentrat tropske arome manga.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z ananasom in smetano.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Ananas je bolj kiselkast; {{ingredient:mango_flavour}} je bolj zaokrožena in slajša.",
}

PLAIN["mango_flavour"] = {
    "whatIsIt": "Tropska aroma manga kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Ananas je bolj kiselkast.",
}

TECHNICAL["maple_syrup"] = {
    "identity.shortDefinition": "Javorjev sirup: zgoščen javorjev sok, predvsem saharoza; karamelno sladek in aromatičen.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Doda aromo karamele in javorja.",
    "mechanisms[0].summary": "Saharoza se raztopi in veže vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje in glugih.",
    "doughEffects.summary": "Gost in lepljiv: testo naredi bolj lepljivo in gladko. Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:honey}} je gostejši in cvetličen; javorjev sirup je redkejši z noto karamele in javorja.",
}

PLAIN["maple_syrup"] = {
    "whatIsIt": "Javorjev sirup; karamelno sladek in aromatičen.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Doda aromo karamele in javorja",
    "inTheDough": "Testo naredi bolj lepljivo in gladko. Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Med je gostejši in cvetličen.",
}

TECHNICAL["marine_amino_blend"] = {
    "identity.shortDefinition": "Mešanica morskih prostih aminokislin in betaina.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda morski profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} nima dodanega betaina.",
}

PLAIN["marine_amino_blend"] = {
    "whatIsIt": "Mešanica morskih prostih aminokislin z betainom.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Morski profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj je dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Morski aminokompleks nima dodanega betaina.",
}

TECHNICAL["marine_amino_compound"] = {
    "identity.shortDefinition": "Proste aminokisline iz morskih hidrolizatov v tekoči obliki.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda morski profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:marine_amino_blend}} isti vrsti osnove doda betain.",
}

PLAIN["marine_amino_compound"] = {
    "whatIsIt": "Proste aminokisline iz morskih hidrolizatov v tekoči obliki.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Morski profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Morska aminomešanica doda betain.",
}

TECHNICAL["marine_blend_oil"] = {
    "identity.shortDefinition": "Mešanica morskih olj: mešanica ribjih olj in olja krila za vsestranski morski profil.",
    "primaryFunctions[0]": "Doda vsestranski morski vonj in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi je uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite jo zaprto, na hladnem in v temi ter jo porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Razmerje v mešanici je odvisno od izdelka.",
    "comparisons[0].summary": "Ribje olje je en sam vir; {{ingredient:marine_blend_oil}} doda kril.",
}

PLAIN["marine_blend_oil"] = {
    "whatIsIt": "Mešanica ribjih olj in olja krila.",
    "whyUseIt": "• Doda vsestranski morski vonj\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo je odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite jo zaprto, na hladnem in v temi\n• V hladni vodi je uporabite manj\n• Mešanice se razlikujejo",
    "comparedWith[0].text": "Ribje olje je en sam vir.",
}

TECHNICAL["marine_peptide_powder"] = {
    "identity.shortDefinition": "Prah ribjih peptidov z nizko molekulsko maso iz encimske hidrolize. V dobavljeni obliki približno 85 odstotkov beljakovin in 2 odstotka maščob.",
    "primaryFunctions[0]": "Sprostijo hiter, močan ribji okus, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinesejo beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Povečajo privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporabljajo se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljeni v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopijo se v jajcih in tekočini ter testo naredijo mehkejše in bolj lepljivo; vežejo zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vlečejo vlago iz zraka: hranite jih zaprte in suhe, sicer se strdijo v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} je manj razgrajen; prah peptidov ima manjše peptide, se hitreje raztopi in je lahko bolj grenak.",
}

PLAIN["marine_peptide_powder"] = {
    "whatIsIt": "Majhni ribji peptidi iz encimske razgradnje. Približno 85 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan ribji okus v vodi\n• Lahko prebavljivi\n• Delujejo v hladni vodi",
    "inTheDough": "Raztopijo se ter testo naredijo mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdijo se in nekaj se jih med kuhanjem izpere. Kratko kuhanje jih ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite jih zaprte: vlečejo vlago\n• V velikih količinah so lahko grenki",
    "comparedWith[0].text": "Hidrolizirane ribje beljakovine so manj razgrajene; peptidi se izločajo hitreje, a so lahko grenki.",
}

TECHNICAL["marine_phytoplankton_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček morskih mikroalg; zelena morska nota.",
    "primaryFunctions[0]": "V vabo prinese topen zelen morski okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Ekstrakcija prenese topne snovi alg - aminokisline, sladkorje in soli - ter barvo.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:phytoplankton_powder}} so cele posušene alge, predvsem za barvo; izvleček se uporablja zaradi topnega okusa.",
}

PLAIN["marine_phytoplankton_extract"] = {
    "whatIsIt": "Tekoči izvleček morskih alg z zeleno morsko noto.",
    "whyUseIt": "• Hiter zelen morski okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Fitoplankton v prahu so cele posušene alge.",
}

TECHNICAL["marine_protein_concentrate"] = {
    "identity.shortDefinition": "Prečiščen koncentrat ribjih beljakovin s približno 82 odstotki beljakovin in malo maščob ali pepela; ni hidroliziran.",
    "primaryFunctions[0]": "Poveča morske beljakovine mešanice z malo olja in pepela.",
    "primaryFunctions[1]": "Veže bolje kot ribja moka ali hidrolizati.",
    "primaryFunctions[2]": "Izloča zmeren ribji okus.",
    "mechanisms[0].summary": "Kosti in večina olja so odstranjeni, ostanejo nerazgrajene ribje beljakovine; del je topen, večina ne.",
    "mechanisms[1].summary": "Nerazgrajene beljakovine vpijajo vodo in se strdijo z jajcem, zato vezavo okrepijo, namesto da bi jo oslabile.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice za okrepitev morske mešanice, ne da bi jo zmehčal.",
    "doughEffects.summary": "Vpija tekočino in da gladko, povezano testo.",
    "cookingEffects.summary": "Strdi se z jajcem in utrdi vabo.",
    "finishedBaitEffects.summary": "Čvrste vabe čistega vonja z zmernim, enakomernim morskim izločanjem.",
    "limitations[0]": "Drag glede na svojo privlačnost, ki je zmerna.",
    "limitations[1]": "Ni atraktant s hitrim sproščanjem; po želji dodajte topnega.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} se raztopi in izloči takoj, a zmehča vabo; koncentrat veže in se izloča počasi.",
}

PLAIN["marine_protein_concentrate"] = {
    "whatIsIt": "Prečiščene ribje beljakovine, približno 82 odstotkov beljakovin, nerazgrajene.",
    "whyUseIt": "• Morske beljakovine z malo olja in kosti\n• Veže bolje kot ribja moka\n• Zmeren ribji okus",
    "inTheDough": "Vpija tekočino in da gladko testo, ki drži skupaj.",
    "duringCooking": "Strdi se z jajcem in utrdi vabo.",
    "finishedBait": "Čvrste vabe z enakomernim, zmernim ribjim izločanjem.",
    "watchOut": "• Drag glede na privlačnost\n• Če želite, dodajte atraktant s hitrim izločanjem",
    "comparedWith[0].text": "Hidrolizirane ribje beljakovine se izločijo takoj, a zmehčajo vabo; ta veže in se izloča počasi.",
}

TECHNICAL["mealworm_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči encimski hidrolizat ličink mokarja.",
    "primaryFunctions[0]": "Doda okus ličink žuželk, naravne hrane krapov in drugih vrst.",
    "primaryFunctions[1]": "V tekočinah za namakanje in pasti se hitro izloča.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v topne peptide in proste aminokisline.",
    "mechanisms[1].summary": "Okus ličink žuželk ribe poznajo iz lastne vode.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin ali v tekočinah za namakanje.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim izločanjem okusa naravne hrane.",
    "limitations[0]": "Malo izdelkov navaja sestavo; njegova moč je negotova.",
    "limitations[1]": "Po odprtju ga hranite na hladnem in zaprtega.",
    "comparisons[0].summary": "{{ingredient:worm_hydrolysate}} nosi okus deževnika, pogostejše hrane krapov.",
}

PLAIN["mealworm_hydrolysate"] = {
    "whatIsIt": "Tekoči hidrolizat ličink mokarja.",
    "whyUseIt": "• Okus ličink žuželk, naravne hrane\n• Hitro se izloča",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se izpere.",
    "finishedBait": "Hitro izločanje okusa naravne hrane.",
    "watchOut": "• Moč je negotova: upoštevajte deklaracijo\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Hidrolizat deževnikov ima okus po deževniku.",
}

TECHNICAL["mealworm_meal"] = {
    "identity.shortDefinition": "Moka iz mokarjev: posušene mlete ličinke rumenega mokarja s približno 52 odstotki beljakovin in 28 odstotki maščob.",
    "primaryFunctions[0]": "Doda mastne beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Moka iz žuželk so beljakovine, maščobe in nekaj hitina iz povrhnjice; je netopna in deluje kot pikantna beljakovina za maso.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 52 odstotkov beljakovin in 28 odstotkov maščob.",
    "doughEffects.summary": "Mastna; vpije manj tekočine kot bolj puste moke.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Bogate, pikantne vabe mehke teksture.",
    "limitations[0]": "Veliko maščob: pazite na skupno olje v vabi.",
    "limitations[1]": "Hranite jo na hladnem in zaprto: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Razmaščena moka iz žuželk je bolj pusta; {{ingredient:mealworm_meal}} prinese veliko več maščob.",
}

PLAIN["mealworm_meal"] = {
    "whatIsIt": "Mleti posušeni mokarji.",
    "whyUseIt": "• Mastne beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Vpija tekočino; drugega se malo spremeni.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Je zelo mastna\n• Hranite jo na hladnem in zaprto",
    "comparedWith[0].text": "Moka iz žuželk je bolj pusta.",
}

TECHNICAL["meat_and_bone_meal"] = {
    "identity.shortDefinition": "Mesno-kostna moka: predelano meso in kosti s približno 50 odstotki beljakovin in 10 odstotki maščob, z veliko pepela in kalcija.",
    "primaryFunctions[0]": "Doda pikantne beljakovine in minerale.",
    "primaryFunctions[1]": "Doda gostoto.",
    "mechanisms[0].summary": "Velik delež so kostni minerali, ki dodajo težo in kalcij, ne pa vezave.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice.",
    "doughEffects.summary": "Zrnata; tekočino vpija počasi.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Goste, pikantne vabe.",
    "limitations[0]": "Veliko pepela zniža prebavljive beljakovine.",
    "limitations[1]": "Uporaba in promet sta v nekaterih državah omejena; preverite lokalne predpise.",
    "comparisons[0].summary": "Perutninska moka je bogatejša z beljakovinami in ima manj pepela; {{ingredient:meat_and_bone_meal}} prinese več mineralov.",
}

PLAIN["meat_and_bone_meal"] = {
    "whatIsIt": "Predelana mesno-kostna moka.",
    "whyUseIt": "• Pikantne beljakovine z minerali\n• Doda težo\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Na otip zrnata.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Goste, pikantne vabe.",
    "watchOut": "• Veliko kosti, manj pravih beljakovin\n• V nekaterih državah omejena",
    "comparedWith[0].text": "Perutninska moka ima več beljakovin in manj kosti.",
}

TECHNICAL["meat_flavour"] = {
    "identity.shortDefinition": "Aroma mesa: koncentrat mesne arome.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza mesnim in kvasnim osnovam.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Jetra so bogatejša in bolj krvava; {{ingredient:meat_flavour}} je splošna mesna nota.",
}

PLAIN["meat_flavour"] = {
    "whatIsIt": "Mesna aroma kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan mesni vonj",
    "comparedWith[0].text": "Jetra so bogatejša.",
}

TECHNICAL["melon_flavour"] = {
    "identity.shortDefinition": "Aroma melone: koncentrat sveže arome medene melone.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Lahka in sveža.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Lubenica je bolj zelena in vodena; {{ingredient:melon_flavour}} je slajša.",
}

PLAIN["melon_flavour"] = {
    "whatIsIt": "Sveža aroma melone kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Lubenica je bolj sveža.",
}

TECHNICAL["menhaden_meal"] = {
    "identity.shortDefinition": "Ameriška ribja moka iz menhadna, mastne ribe, podobne slaniku; bogata z maščobo in močnega vonja. V dobavljeni obliki približno 62 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (62 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 62 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} ima več beljakovin in čistejši vonj; moka iz menhadna je cenejša, bolj oljnatega okusa in ostrejša.",
}

PLAIN["menhaden_meal"] = {
    "whatIsIt": "Ameriška ribja moka iz menhadna. Približno 62 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Moka iz slanika ima več beljakovin; moka iz menhadna je cenejša in močneje diši.",
}

TECHNICAL["micellar_casein"] = {
    "identity.shortDefinition": "Micelarni kazein: nativne kazeinske micele, ločene iz posnetega mleka s filtracijo, ne s kislino ali sirilom. V dobavljeni obliki približno 85 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Kot gosta osnova iz mlečnih beljakovin gradi čvrste, obstojne vabe.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin (85 odstotkov) skoraj brez maščob ali laktoze.",
    "primaryFunctions[2]": "Ko se navlaži, veže in drži testo z malo moke.",
    "mechanisms[0].summary": "Nativne micele se v vodi počasi razpršijo, namesto da bi ostale trda zrnca, zato se beljakovine postopno navlažijo in zgostijo testo.",
    "mechanisms[1].summary": "Navlaženi delci kazeina nabreknejo in se stisnejo v gosto, gumijasto maso; kazein je obstojen pri segrevanju in se med kuhanjem ne strdi, jajce, ki se strdi okoli njega, pa da eno najčvrstejših struktur pri izdelavi vab.",
    "practicalUses.summary": "Uporablja se pri 5 do 30 odstotkih suhe mešanice v mešanicah mlečnih beljakovin in trdih vab za trnek, navadno uravnotežen s topnim kazeinatom, sirotko ali hidrolizatom, ki prinese privlačnost.",
    "doughEffects.summary": "Tekočino vpija počasi: testo se sprva zdi suho in se med počivanjem strdi, zato ga pustite nekaj minut počivati, preden popravite tekočino.",
    "cookingEffects.summary": "Med kuhanjem se jajce strdi okoli nabreklega kazeina in da žilavo, gumijasto skorjo; dolgo kuhanje vabo opazno utrdi.",
    "finishedBaitEffects.summary": "Trde, dolgo obstojne vabe, ki se upirajo nadležnim ribam in počasi razpadajo, same pa malo izločajo.",
    "limitations[0]": "Visoki deleži dajo zelo trde, gumijaste vabe, ki počasi razpadajo.",
    "limitations[1]": "Sam je brez okusa: prinese malo privlačnosti in malo izloča.",
    "limitations[2]": "Kakovosti se razlikujejo po zrnatosti in beljakovinah; fine kakovosti se laže mešajo in valjajo.",
    "comparisons[0].summary": "S kislino oborjen {{ingredient:casein}} ostane zrnat in utrdi bolj; micelarni kazein se bolj razprši in da bolj gladko, nekoliko mehkejšo strjenost.",
}

PLAIN["micellar_casein"] = {
    "whatIsIt": "Nativni micelarni kazein, filtriran iz mleka; blag in se počasi raztaplja. Približno 85 odstotkov beljakovin, skoraj brez maščob.",
    "whyUseIt": "• Vabe naredi čvrste in obstojne\n• Veliko beljakovin, skoraj brez maščob\n• Veže, ko je navlažen",
    "inTheDough": "Tekočino vpija počasi. Pustite testo počivati, preden dodate več tekočine.",
    "duringCooking": "Jajce okoli njega se med kuhanjem strdi žilavo in gumijasto. Dlje ko kuhate, trša je vaba.",
    "finishedBait": "Trde, obstojne vabe, s katerimi imajo male ribe težave; same imajo malo okusa.",
    "watchOut": "• Preveč da kamnito trde vabe\n• Dodajte atraktante: sam ima malo okusa\n• Fine kakovosti se laže valjajo",
    "comparedWith[0].text": "Navaden kazein je bolj zrnat in se strdi trše.",
}

TECHNICAL["micro_glitter"] = {
    "identity.shortDefinition": "Mikro bleščice: fini užitni kosmiči bleščic za lesk.",
    "primaryFunctions[0]": "Vabam za trnek da lesk.",
    "primaryFunctions[1]": "Vaba za trnek izstopa med krmljenimi vabami.",
    "mechanisms[0].summary": "Ploščati kosmiči odbijajo svetlobo kot majhna ogledala, ko se vaba obrača.",
    "practicalUses.summary": "0,05 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Za enakomerno razporeditev jih zmešajte s praški; ne vplivajo na vezavo.",
    "cookingEffects.summary": "Običajno kuhanje nanje ne vpliva.",
    "finishedBaitEffects.summary": "Vabe za trnek z leskom.",
    "limitations[0]": "Uporabljajte le užitne bleščice.",
    "limitations[1]": "Le za videz: brez hranilne vrednosti in brez okusa.",
    "comparisons[0].summary": "Biserna sljuda da enakomeren sijaj; {{ingredient:micro_glitter}} posamezne iskrice.",
}

PLAIN["micro_glitter"] = {
    "whatIsIt": "Fine užitne bleščice.",
    "whyUseIt": "• Lesk\n• Vabe za trnek izstopajo\n• Uporabite 0,05–1 % suhe mešanice",
    "inTheDough": "Zmešajte jih s praški.",
    "duringCooking": "Prenesejo kuhanje.",
    "finishedBait": "Vabe za trnek z leskom.",
    "watchOut": "• Le užitne bleščice\n• Le videz: brez hranilne vrednosti",
    "comparedWith[0].text": "Sljuda da enakomeren sijaj.",
}

TECHNICAL["micronized_maize"] = {
    "identity.shortDefinition": "Mikronizirana koruza: z infrardečo toploto kuhana koruza v kosmičih, katere škrob je že želatiniziran, za hitrejšo prebavo. V dobavljeni obliki približno 8,5 odstotka beljakovin in 3,8 odstotka maščob.",
    "primaryFunctions[0]": "Doda sladek koruzni okus in živo rumeno barvo.",
    "primaryFunctions[1]": "Odpre teksturo, da vaba vpija vodo in razpada.",
    "primaryFunctions[2]": "Predkuhan škrob se hitreje prebavi in nekoliko bolj veže.",
    "mechanisms[0].summary": "Koruzni škrob pri običajnem kuhanju želatinizira le na površini grobih delcev, zato delci ostanejo ločeni, vezava pa je šibka do zmerna.",
    "mechanisms[1].summary": "Koruza vsebuje rumene karotenoide, njene beljakovine pa imajo malo lizina in triptofana.",
    "practicalUses.summary": "Uporablja se pri 3 do 40 odstotkih suhe mešanice v sladkih osnovah in osnovah v slogu partiklov.",
    "doughEffects.summary": "Grobi delci vpijajo tekočino počasi in dajo drobljivo testo; pred valjanjem ga pustite počivati.",
    "cookingEffects.summary": "Delci se na površini zmehčajo in ostanejo ločeni; vaba se zmerno utrdi.",
    "finishedBaitEffects.summary": "Odprte, drobljive vabe, ki razpadejo in hitro sproščajo atraktante.",
    "limitations[0]": "Šibka vezava: grobe kakovosti potrebujejo jajca in veziva, da držijo.",
    "limitations[1]": "Malo lizina: nosilec, ne vir beljakovin.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} je surov; mikronizirana koruza je predkuhana, nekoliko bolj veže in je laže prebavljiva.",
}

PLAIN["micronized_maize"] = {
    "whatIsIt": "Koruza v kosmičih, kuhana z infrardečo toploto.",
    "whyUseIt": "• Sladek koruzni okus in rumena barva\n• Odpre teksturo\n• Predkuhan škrob se hitreje prebavi in nekoliko bolj veže",
    "inTheDough": "Tekočino vpija počasi in je drobljiva; pustite jo počivati.",
    "duringCooking": "Delci se zunaj zmehčajo in ostanejo ločeni.",
    "finishedBait": "Odprte vabe, ki hitro razpadejo.",
    "watchOut": "• Potrebuje jajca in veziva, da drži\n• Slabe beljakovine",
    "comparedWith[0].text": "Surov koruzni šrot veže manj in se počasneje prebavi.",
}

TECHNICAL["milk_b"] = {
    "identity.shortDefinition": "Milk B: blagovni sladek mlečni atraktant v prahu za kremaste in sadne vabe. V dobavljeni obliki približno 20 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Doda kremast, z laktozo sladek okus, ki se dobro izloča.",
    "primaryFunctions[1]": "Prinese mlečno maščobo, ki zmehča vabo in nosi arome smetane.",
    "primaryFunctions[2]": "Med kuhanjem nekoliko porjavi in karamelizira ter doda noto kuhanega mleka.",
    "mechanisms[0].summary": "Predvsem laktoza z 20 odstotki mlečnih beljakovin in 10 odstotki mlečne maščobe; laktoza in sirotkine beljakovine se raztopijo in izločajo.",
    "mechanisms[1].summary": "Laktoza pri segrevanju reagira z mlečnimi beljakovinami in da rjavo barvo ter karamelne note.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v sladkih, kremastih in sadnih vabah.",
    "doughEffects.summary": "Deloma se raztopi ter testo naredi mehkejše in bolj gladko; veže kvečjemu zmerno.",
    "cookingEffects.summary": "Nekoliko porjavi in zmehča strjevanje; dolgo kuhanje potemni vabo.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim, kremastim izločanjem. Maščoba da gladko, bogato teksturo.",
    "limitations[0]": "Laktoza vleče vlago, maščoba pa sčasoma postara: hranite ga dobro zaprtega in uporabite svežega.",
    "limitations[1]": "Visoki deleži zmehčajo vabo in skrajšajo njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} je navadno posušeno mleko; to je osladena, aromatizirana mešanica atraktantov, katere recept določi proizvajalec.",
}

PLAIN["milk_b"] = {
    "whatIsIt": "Blagovni sladek mlečni atraktant v prahu. Približno 20 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Kremast, sladek okus, ki se dobro izloča\n• Mlečna maščoba za bogato teksturo\n• Nota kuhanega mleka",
    "inTheDough": "Testo naredi mehkejše in bolj gladko.",
    "duringCooking": "Nekoliko porjavi in zmehča strjevanje.",
    "finishedBait": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "watchOut": "• Hranite ga zaprtega in svežega\n• Preveč da mehke vabe",
    "comparedWith[0].text": "Mleko v prahu je navadno; to je osladena mešanica.",
}

TECHNICAL["milk_flavour"] = {
    "identity.shortDefinition": "Aroma mleka: koncentrat arome svežega mleka.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam iz mlečnih beljakovin.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Aroma smetane je bogatejša; {{ingredient:milk_flavour}} je lažja.",
}

PLAIN["milk_flavour"] = {
    "whatIsIt": "Aroma svežega mleka kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Lahka nota: zlahka jo prekrijejo druge",
    "comparedWith[0].text": "Smetana je bogatejša.",
}

TECHNICAL["milk_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat mlečnih beljakovin (MPC85): ultrafiltrirane beljakovine posnetega mleka, kazein in sirotka v razmerju kot v mleku. V dobavljeni obliki približno 85 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Kot kazein in sirotka skupaj čvrsto veže in gradi telo.",
    "primaryFunctions[1]": "Doda kakovostne mlečne beljakovine (85 odstotkov) s kremasto noto.",
    "mechanisms[0].summary": "Kazeinske micele vpijajo vodo in zgostijo testo, sirotkine beljakovine pa se pri segrevanju strdijo; skupaj čvrsto vežejo.",
    "mechanisms[1].summary": "Kazein in sirotka sta v naravnem mlečnem razmerju približno štiri proti ena.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice kot osnova iz mlečnih beljakovin: doda beljakovine in kremasto noto ter vabo utrdi bolj kot sirotka.",
    "doughEffects.summary": "Koncentrat počasi vpija jajca in utrdi testo med počivanjem; tekočino ocenite po nekaj minutah.",
    "cookingEffects.summary": "Z jajcem se čvrsto strdi, brez izjemne žilavosti sirilnega kazeina.",
    "finishedBaitEffects.summary": "Čvrste vabe z blagim kremastim izločanjem.",
    "limitations[0]": "Blage privlačnosti.",
    "limitations[1]": "Vpije veliko tekočine; pustite testo počivati, preden ga popravite.",
    "comparisons[0].summary": "Sam {{ingredient:casein}} se strdi trše in manj izloča; koncentrat doda topni delež sirotke.",
}

PLAIN["milk_protein_concentrate"] = {
    "whatIsIt": "Mlečne beljakovine, filtrirane iz posnetega mleka (MPC85). Približno 85 odstotkov beljakovin.",
    "whyUseIt": "• Čvrsto veže\n• Kakovostne mlečne beljakovine s kremasto noto",
    "inTheDough": "Med počivanjem se utrdi; tekočino ocenite po nekaj minutah.",
    "duringCooking": "Z jajcem se čvrsto strdi, ne kamnito trdo.",
    "finishedBait": "Čvrste vabe z blagim kremastim izločanjem.",
    "watchOut": "• Blag okus\n• Žejen: pustite testo počivati, preden dodate tekočino",
    "comparedWith[0].text": "Sam kazein je trši; koncentrat ima tudi sirotko.",
}

TECHNICAL["milk_protein_isolate"] = {
    "identity.shortDefinition": "Izolat mlečnih beljakovin s približno 89 odstotki beljakovin, kazein in sirotka skupaj. V dobavljeni obliki približno 89 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Kot kazein in sirotka skupaj čvrsto veže in gradi telo.",
    "primaryFunctions[1]": "Doda kakovostne mlečne beljakovine (89 odstotkov) s kremasto noto.",
    "mechanisms[0].summary": "Kazeinske micele vpijajo vodo in zgostijo testo, sirotkine beljakovine pa se pri segrevanju strdijo; skupaj čvrsto vežejo.",
    "mechanisms[1].summary": "Kazein in sirotka sta v naravnem mlečnem razmerju približno štiri proti ena.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice kot vsestranska mlečna beljakovina.",
    "doughEffects.summary": "Enakomerno se navlaži in da gladko, povezano testo.",
    "cookingEffects.summary": "Z jajcem se čvrsto strdi, brez izjemne žilavosti sirilnega kazeina.",
    "finishedBaitEffects.summary": "Čvrste vabe z blagim kremastim izločanjem.",
    "limitations[0]": "Blage privlačnosti.",
    "limitations[1]": "Vpije veliko tekočine; pustite testo počivati, preden ga popravite.",
    "comparisons[0].summary": "{{ingredient:milk_protein_concentrate}} je nekoliko manj čist in cenejši; v testu se obnašata enako.",
}

PLAIN["milk_protein_isolate"] = {
    "whatIsIt": "Izolat mlečnih beljakovin: kazein in sirotka skupaj. Približno 89 odstotkov beljakovin.",
    "whyUseIt": "• Čvrsto veže\n• Kakovostne mlečne beljakovine s kremasto noto",
    "inTheDough": "Enakomerno vpija tekočino in da gladko testo.",
    "duringCooking": "Z jajcem se čvrsto strdi, ne kamnito trdo.",
    "finishedBait": "Čvrste vabe z blagim kremastim izločanjem.",
    "watchOut": "• Blag okus\n• Žejen: pustite testo počivati, preden dodate tekočino",
    "comparedWith[0].text": "Koncentrat se obnaša enako in je cenejši.",
}

TECHNICAL["minamino_syrup"] = {
    "identity.shortDefinition": "Minamino: blagovni sladek aminokislinski sirup z vitamini; klasičen dodatek za namakanje in pasto.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda sladek aminokislinski profil okusa.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:amino_liquid_compounds}} je splošna vrsta.",
}

PLAIN["minamino_syrup"] = {
    "whatIsIt": "Blagovni sladek aminokislinski sirup z vitamini.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Sladek aminokislinski profil",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Splošni aminokompleksi so iste vrste.",
}

TECHNICAL["mineral_premix_aquaculture"] = {
    "identity.shortDefinition": "Mineralna predmešanica (akvakultura): predmešanica elementov v sledovih, pripravljena za ribjo krmo.",
    "primaryFunctions[0]": "Prinese minerale, za katere je uravnotežena ribja krma.",
    "primaryFunctions[1]": "Zaokroži hranilno vrednost mešanic za dolgotrajno krmljenje.",
    "mechanisms[0].summary": "Pripravljena po potrebah gojenih rib po mineralih.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Kuhanje na minerale ne vpliva.",
    "finishedBaitEffects.summary": "Pri teh odmerkih ni opazne spremembe teksture ali okusa.",
    "limitations[0]": "Držite se odmerka z deklaracije.",
    "limitations[1]": "Ne prinese lastne privlačnosti.",
    "comparisons[0].summary": "Kombinirana predmešanica prinese tudi vitamine; {{ingredient:mineral_premix_aquaculture}} prinese le minerale.",
}

PLAIN["mineral_premix_aquaculture"] = {
    "whatIsIt": "Mineralna predmešanica za ribjo krmo.",
    "whyUseIt": "• Prinese minerale, za katere je uravnotežena ribja krma.\n• Zaokroži hranilno vrednost dolgotrajnih vab\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Kuhanje je ne spremeni.",
    "finishedBait": "Okus in tekstura se ne spremenita.",
    "watchOut": "• Držite se odmerka z deklaracije\n• Brez lastne privlačnosti",
    "comparedWith[0].text": "Kombinirana predmešanica ima tudi vitamine.",
}

TECHNICAL["mixed_tocopherols"] = {
    "identity.shortDefinition": "Mešani tokoferoli (naravni vitamin E, E306): oljnat koncentrat antioksidanta s približno 70 odstotki tokoferolov v rastlinskem olju.",
    "primaryFunctions[0]": "Upočasni žarkost ribjih olj in oljnatih mok v vabi.",
    "primaryFunctions[1]": "Podaljša obstojnost mastnih vab in olj.",
    "mechanisms[0].summary": "Tokoferoli oddajo atom vodika maščobnim radikalom in ustavijo verižno reakcijo oksidacije, zaradi katere nenasičena olja postanejo žarka.",
    "practicalUses.summary": "Štejejo se med mokre sestavine, pri 0,02 do 0,2 odstotka suhe mešanice (0,2 do 2 ml na kg), najbolje vmešani v olje, preden pride v stik z drugimi sestavinami.",
    "doughEffects.summary": "Pri teh odmerkih ne vplivajo na delo s testom.",
    "cookingEffects.summary": "Pri temperaturi vrenja dokaj obstojni.",
    "finishedBaitEffects.summary": "Oljnate vabe med shranjevanjem dlje ohranijo svež vonj.",
    "limitations[0]": "Žarkost upočasnijo, ne morejo pa je odpraviti; začnite s svežim oljem.",
    "limitations[1]": "Visoki odmerki lahko v nekaterih oljih delujejo prooksidativno.",
    "comparisons[0].summary": "Izvleček rožmarina deluje s sorodnim lovljenjem radikalov in oba se pogosto kombinirata; {{ingredient:mixed_tocopherols}} ne dodajo zeliščne note.",
}

PLAIN["mixed_tocopherols"] = {
    "whatIsIt": "Naravni vitamin E v olju; ščiti maščobe pred žarkostjo.",
    "whyUseIt": "• Ribja olja dlje ohrani sveža\n• Podaljša obstojnost oljnatih vab\n• Uporabite 0,2–2 ml na kg suhe mešanice",
    "inTheDough": "Testa ne spremenijo.",
    "duringCooking": "Prenesejo kuhanje.",
    "finishedBait": "Oljnate vabe dlje dišijo sveže.",
    "watchOut": "• Olja, ki je že žarko, ne rešijo\n• Več ni vedno bolje",
    "comparedWith[0].text": "Izvleček rožmarina opravi podobno delo in oba dobro delujeta skupaj.",
}

TECHNICAL["molasses"] = {
    "identity.shortDefinition": "Trstna melasa: temen sirup, ki ostane po kristalizaciji sladkorja; sladka, z grenkim priokusom in bogata z minerali, predvsem s kalijem.",
    "primaryFunctions[0]": "Osladi vabo in izloča sladkorni signal.",
    "primaryFunctions[1]": "Doda lepljivost, ki pomaga testu držati skupaj.",
    "primaryFunctions[2]": "Doda temno barvo in minerale.",
    "mechanisms[0].summary": "Saharoza in invertni sladkorji se raztopijo in vežejo vodo, zato sirup ohranja vabo vlažno in vleče vlago iz zraka.",
    "mechanisms[1].summary": "Raztopljeni sladkorji zvišajo temperaturo, pri kateri škrob želatinizira, zato se sladka testa med kuhanjem strdijo nekoliko kasneje in mehkeje.",
    "practicalUses.summary": "Dodaja se 10 do 80 ml na kg suhe mešanice sladkim vabam, vabam s hrano za ptice in partiklom, šteto kot tekočina; da tudi lepljiv premaz za krmilno mešanico in pelete.",
    "doughEffects.summary": "Gosta in temna: melasa testo obarva rjavo, ga naredi lepljivega in šteje kot tekočina, zato prihranite nekaj jajc; preveč pusti pasto, ki se ne vali čisto.",
    "cookingEffects.summary": "Del sladkorja preide v vodo; površina rahlo porjavi, vaba pa se strdi nekoliko mehkeje.",
    "finishedBaitEffects.summary": "Sladke vabe, ki ostanejo voljne in enakomerno izločajo sladkorje.",
    "limitations[0]": "Preveč da lepljive, mehke vabe, ki se slabo strdijo.",
    "limitations[1]": "Vleče vlago: sladke vabe lahko splesnijo, če niso posušene ali konzervirane.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} je čist in nevtralen; melasa doda barvo, minerale in močnejši, bolj zemeljski okus.",
}

PLAIN["molasses"] = {
    "whatIsIt": "Temna trstna melasa; sladka in bogata z minerali.",
    "whyUseIt": "• Sladkost in sladkorno izločanje\n• Lepljivost, ki pomaga testu držati\n• Doda temno barvo in minerale",
    "inTheDough": "Gosta in temna: lepljivo, rjavo testo; prihranite nekaj jajc.",
    "duringCooking": "Nekaj sladkorja se izpere; vaba malo porjavi in se strdi mehkeje.",
    "finishedBait": "Sladke, voljne vabe z enakomernim sladkornim izločanjem.",
    "watchOut": "• Preveč da lepljive, mehke vabe\n• Sladke vabe lahko splesnijo",
    "comparedWith[0].text": "Glukozni sirup je nevtralen; melasa je temnejša in močnejša.",
}

TECHNICAL["molasses_powder"] = {
    "identity.shortDefinition": "Melasa v prahu: posušena trstna melasa na nosilcu; sladka, temna, topna in bogata z minerali, približno 4 odstotke beljakovin.",
    "primaryFunctions[0]": "Doda temno, sladko-pikantno izločanje.",
    "primaryFunctions[1]": "Prinese minerale in barvo.",
    "mechanisms[0].summary": "Njeni sladkorji, minerali in barvne spojine se hitro raztopijo in izločijo iz vabe.",
    "practicalUses.summary": "1 do 8 odstotkov suhe mešanice.",
    "doughEffects.summary": "Raztopi se in testo potemni; vleče vlago.",
    "cookingEffects.summary": "Deloma preide v vodo; skorjo potemni.",
    "finishedBaitEffects.summary": "Temno, sladko izločanje.",
    "limitations[0]": "Zelo higroskopna: hranite jo zaprto, sicer se strdi v kepe.",
    "limitations[1]": "V vlažnih vabah hrani mikrobe.",
    "comparisons[0].summary": "Tekoča melasa prinese enak okus z vodo; {{ingredient:molasses_powder}} ohrani mešanico suho.",
}

PLAIN["molasses_powder"] = {
    "whatIsIt": "Posušena melasa: temna, sladka in bogata z minerali.",
    "whyUseIt": "• Temno, sladko izločanje\n• Doda minerale in barvo\n• Uporabite 1–8 % suhe mešanice",
    "inTheDough": "Testo potemni in vleče vlago.",
    "duringCooking": "Nekaj se je izpere; skorja potemni.",
    "finishedBait": "Temno, sladko izločanje.",
    "watchOut": "• Hranite jo zaprto, sicer se strdi v kepe\n• V vlažnih vabah hrani plesen",
    "comparedWith[0].text": "Tekoča melasa ima enak okus, a doda vodo.",
}

TECHNICAL["mollusc_extract_concentrate"] = {
    "identity.shortDefinition": "Zgoščen izvleček od kuhanja klapavic in školjk. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus mehkužcev, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} je šibkejši in samo iz klapavic.",
}

PLAIN["mollusc_extract_concentrate"] = {
    "whatIsIt": "Zgoščen izvleček od kuhanja klapavic in školjk.",
    "whyUseIt": "• Hiter okus mehkužcev v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček klapavic je šibkejši in samo iz klapavic.",
}

TECHNICAL["mono_diglycerides_emulsifier"] = {
    "identity.shortDefinition": "Mono- in digliceridi maščobnih kislin (E471): emulgator v prahu na osnovi maščob, približno 95 odstotkov maščobi podobnih snovi.",
    "primaryFunctions[0]": "Razporedi maščobe in oljne arome po pasti.",
    "primaryFunctions[1]": "V vabah z veliko škroba zmehča sredico in upočasni staranje.",
    "mechanisms[0].summary": "Delni gliceridi se usmerijo na meje med maščobo in vodo ter ohranjajo maščobo drobno razpršeno.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice, staljeno v oljni fazi.",
    "doughEffects.summary": "Maščoba se zadrži bolj enakomerno; testo se vali manj mastno.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen.",
    "finishedBaitEffects.summary": "Bolj enakomerno sproščanje olja in nekoliko mehkejša tekstura.",
    "limitations[0]": "Šteje se kot maščoba (približno 95 odstotkov).",
    "limitations[1]": "V vabah z malo maščob ima malo učinka.",
    "comparisons[0].summary": "GMS je čistejši monogliceride; mešani {{ingredient:mono_diglycerides_emulsifier}} je na gram nekoliko šibkejši.",
}

PLAIN["mono_diglycerides_emulsifier"] = {
    "whatIsIt": "Pogost živilski emulgator (E471) iz maščob.",
    "whyUseIt": "• Enakomerno razporedi maščobo po pasti\n• Škrobne vabe ohranja mehkejše\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Maščobo zadrži enakomerno.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Bolj enakomerno sproščanje olja.",
    "watchOut": "• Šteje se kot maščoba\n• V vabah z malo maščob nima smisla",
    "comparedWith[0].text": "GMS je čistejša, nekoliko močnejša oblika.",
}

TECHNICAL["msg"] = {
    "identity.shortDefinition": "MSG (mononatrijev glutamat): natrijeva sol glutaminske kisline, zelo dobro topen ojačevalec okusa umami.",
    "primaryFunctions[0]": "Doda pikanten okus (umami), ki se hitro izloča.",
    "primaryFunctions[1]": "Okrepi druge aminokisline in nukleotide.",
    "mechanisms[0].summary": "Prosti glutamat daje okus umami; njegov učinek pomnožijo nukleotidi, kot sta IMP in GMP.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Takoj se raztopi; ne vpliva na vezavo.",
    "cookingEffects.summary": "Obstojen med kuhanjem.",
    "finishedBaitEffects.summary": "Hitro pikantno izločanje.",
    "limitations[0]": "Doda natrij; pazite na skupno sol.",
    "limitations[1]": "Sam je za krape zmeren spodbujevalec.",
    "comparisons[0].summary": "Glutaminska kislina je slabo topna kisla oblika; {{ingredient:msg}} se raztopi in popolnoma izloči.",
    "comparisons[1].summary": "Nukleotidi ojačajo MSG; najbolje ju je uporabljati skupaj.",
}

PLAIN["msg"] = {
    "whatIsIt": "Klasičen pikanten ojačevalec okusa.",
    "whyUseIt": "• Pikanten okus, ki se hitro izloča\n• Okrepi aminokisline\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Takoj se raztopi.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Hitro pikantno izločanje.",
    "watchOut": "• Doda sol\n• Najboljši z nukleotidi ali aminokislinami",
    "comparedWith[0].text": "Glutaminska kislina se skoraj ne raztopi; MSG se popolnoma izloči.",
    "comparedWith[1].text": "Nukleotidi pomnožijo učinek MSG.",
}

TECHNICAL["multi_vitamin_compound"] = {
    "identity.shortDefinition": "Multivitaminski kompleks: tekoči multivitaminski koncentrat za vabe.",
    "primaryFunctions[0]": "Prinese vitamine v tekoči obliki.",
    "primaryFunctions[1]": "Zaokroži hranilno vrednost mešanic za dolgotrajno krmljenje.",
    "mechanisms[0].summary": "Raztopljeni vitamini se enakomerno razporedijo po mokrih sestavinah.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,2 do 1 odstotku suhe mešanice (2 do 10 ml na kg).",
    "doughEffects.summary": "Zmeša se z jajci; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Toplotno občutljivi vitamini med kuhanjem izgubijo del delovanja; drugi niso prizadeti.",
    "finishedBaitEffects.summary": "Pri teh odmerkih ni opazne spremembe teksture ali okusa.",
    "limitations[0]": "Vitamini v tekočini se po odprtju hitreje razgradijo.",
    "limitations[1]": "Ne prinese lastne privlačnosti.",
    "comparisons[0].summary": "Suha predmešanica se dlje ohrani; {{ingredient:multi_vitamin_compound}} se vmeša v jajca.",
}

PLAIN["multi_vitamin_compound"] = {
    "whatIsIt": "Tekoči vitaminski koncentrat.",
    "whyUseIt": "• Prinese vitamine v tekoči obliki.\n• Zaokroži hranilno vrednost dolgotrajnih vab\n• Uporabite 2–10 ml na kg suhe mešanice",
    "inTheDough": "Zmeša se z jajci.",
    "duringCooking": "Nekaj vitaminov se med kuhanjem izgubi.",
    "finishedBait": "Okus in tekstura se ne spremenita.",
    "watchOut": "• Po odprtju ga porabite\n• Brez lastne privlačnosti",
    "comparedWith[0].text": "Suha predmešanica se dlje ohrani.",
}

TECHNICAL["mussel_extract_sd"] = {
    "identity.shortDefinition": "Razpršilno sušen izvleček od kuhanja klapavic; izvleček od kuhanja, ne hidrolizat. V dobavljeni obliki približno 45 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda takojšen okus klapavic, ki se raztaplja iz vabe.",
    "primaryFunctions[1]": "Že v majhnem deležu okrepi osnove z morskimi sadeži in ribami.",
    "mechanisms[0].summary": "Kuhanje izvleče majhne topne snovi mesa - proste aminokisline, nukleotide, betain in soli - brez veliko nerazgrajenih beljakovin, zato se skoraj vse raztopi.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice ali raztopljen v tekočinah za namakanje in pasto.",
    "doughEffects.summary": "Raztopi se ter testo naredi nekoliko mehkejše in bolj lepljivo; skoraj nič ne veže.",
    "cookingEffects.summary": "Ne strdi se; del preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem okusa, ki oslabi, ko se izvleček izpere.",
    "limitations[0]": "Vleče vlago: hranite ga zaprtega in suhega.",
    "limitations[1]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} je z encimi prebavljeno meso z več beljakovinami; izvleček je posušena tekočina od kuhanja.",
}

PLAIN["mussel_extract_sd"] = {
    "whatIsIt": "Razpršilno sušen izvleček od kuhanja klapavic.",
    "whyUseIt": "• Takojšen okus klapavic\n• Okrepi vabe z morskimi sadeži in ribami",
    "inTheDough": "Raztopi se in testo naredi nekoliko mehkejše.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro, močno izločanje okusa, ki oslabi.",
    "watchOut": "• Hranite ga zaprtega in suhega\n• Preveč zmehča vabo",
    "comparedWith[0].text": "Hidrolizat ima več beljakovin.",
}

TECHNICAL["mussel_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči encimski hidrolizat klapavic; topen atraktant morskih sadežev. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus klapavic, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} je izvleček od kuhanja z manj peptidi; hidrolizat nosi več prebavljenih beljakovin.",
}

PLAIN["mussel_hydrolysate"] = {
    "whatIsIt": "Tekoči hidrolizat klapavic.",
    "whyUseIt": "• Hiter okus klapavic v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček klapavic je tekočina od kuhanja z manj peptidi.",
}

TECHNICAL["mussel_hydrolysate_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen encimski hidrolizat klapavic; topen atraktant morskih sadežev. V dobavljeni obliki približno 60 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan okus klapavic, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} okus sprošča počasi iz netopnih delcev mesa; hidrolizat se raztopi takoj.",
}

PLAIN["mussel_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušene klapavice, ki so jih razgradili encimi. Približno 60 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan okus klapavic v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Moka iz klapavic se izloča počasi; hidrolizat takoj.",
}

TECHNICAL["mussel_meal"] = {
    "identity.shortDefinition": "Posušeno, mleto meso užitne klapavice; naravna beljakovina morskih sadežev. V dobavljeni obliki približno 55 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Že pri nizkem deležu doda močno privlačnost morskih sadežev.",
    "primaryFunctions[1]": "Prinese prebavljive morske beljakovine (55 odstotkov).",
    "primaryFunctions[2]": "Dopolni ribje moke in kril v osnovah v slogu morskih sadežev.",
    "mechanisms[0].summary": "Meso mehkužcev je bogato s prostimi aminokislinami, zlasti glicinom, alaninom, tavrinom in glutaminsko kislino, ter z betainom; te se raztapljajo iz vabe in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 55 odstotkov beljakovin in 9 odstotkov lipidov, z malo drobcev lupine, ki dodajo minerale.",
    "practicalUses.summary": "Uporablja se pri 2 do 12 odstotkih suhe mešanice; nekaj odstotkov zadošča, da osnova dobi jasno noto morskih sadežev.",
    "doughEffects.summary": "Pri teh deležih testo malo spremeni: vpije nekaj tekočine in veže šibko.",
    "cookingEffects.summary": "Vonj in okus dobro preneseta kuhanje; del topnega deleža preide v vodo.",
    "finishedBaitEffects.summary": "Vabe z izrazitim izločanjem morskih sadežev, ki dopolnjuje osnove z ribjo moko in mlečnimi beljakovinami.",
    "limitations[0]": "Draga: njena vrednost je atraktant pri nizkem deležu, ne beljakovina za maso.",
    "limitations[1]": "Maščoba po odprtju oksidira; hranite jo zaprto in na hladnem.",
    "limitations[2]": "Moč je odvisna od surovine in sušenja; presodite po vonju in podatkih dobavitelja.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} iz zelenoustne klapavice je močnejši in dražji; moka iz užitne klapavice je vsakdanja moka morskih sadežev z blažjim okusom.",
}

PLAIN["mussel_meal"] = {
    "whatIsIt": "Posušeno, mleto meso užitne klapavice. Približno 55 odstotkov beljakovin.",
    "whyUseIt": "• Močna privlačnost morskih sadežev v majhnih odmerkih\n• Prebavljive morske beljakovine\n• Se ujema z ribjimi mokami in krilom",
    "inTheDough": "V običajnem majhnem deležu testo komaj spremeni.",
    "duringCooking": "Vonj in okus preneseta kuhanje; nekaj se izloči v vodo.",
    "finishedBait": "Vabe z jasnim okusom morskih sadežev v vodi.",
    "watchOut": "• Draga: uporabite jo kot atraktant, ne za maso\n• Hranite jo zaprto in na hladnem\n• Moč se med serijami razlikuje",
    "comparedWith[0].text": "GLM v prahu je močnejši in dražji; moka iz klapavic je vsakdanja izbira.",
}

TECHNICAL["mussel_powder_vilsund"] = {
    "identity.shortDefinition": "Posušeno meso danske užitne klapavice v prahu enega proizvajalca (Vilsund); naravna beljakovina morskih sadežev. V dobavljeni obliki približno 58 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Že pri nizkem deležu doda močno privlačnost morskih sadežev.",
    "primaryFunctions[1]": "Prinese prebavljive morske beljakovine (58 odstotkov).",
    "primaryFunctions[2]": "Dopolni ribje moke in kril v osnovah v slogu morskih sadežev.",
    "mechanisms[0].summary": "Meso mehkužcev je bogato s prostimi aminokislinami, zlasti glicinom, alaninom, tavrinom in glutaminsko kislino, ter z betainom; te se raztapljajo iz vabe in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 58 odstotkov beljakovin in 10 odstotkov lipidov, z malo drobcev lupine, ki dodajo minerale.",
    "practicalUses.summary": "Uporablja se pri 1 do 8 odstotkih suhe mešanice; nekaj odstotkov zadošča, da osnova dobi jasno noto morskih sadežev.",
    "doughEffects.summary": "Pri teh deležih testo malo spremeni: vpije nekaj tekočine in veže šibko.",
    "cookingEffects.summary": "Vonj in okus dobro preneseta kuhanje; del topnega deleža preide v vodo.",
    "finishedBaitEffects.summary": "Vabe z izrazitim izločanjem morskih sadežev, ki dopolnjuje osnove z ribjo moko in mlečnimi beljakovinami.",
    "limitations[0]": "Drage: njihova vrednost je atraktant pri nizkem deležu, ne beljakovina za maso.",
    "limitations[1]": "Maščoba po odprtju oksidira; hranite jih zaprte in na hladnem.",
    "limitations[2]": "Moč je odvisna od surovine in sušenja; presodite po vonju in podatkih dobavitelja.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} je splošni izdelek; ta prah je natančno opredeljena kakovost enega proizvajalca, fina in stalna, velja pa proizvajalčev tehnični list.",
}

PLAIN["mussel_powder_vilsund"] = {
    "whatIsIt": "Posušeno meso danske užitne klapavice v prahu enega proizvajalca. Približno 58 odstotkov beljakovin.",
    "whyUseIt": "• Močna privlačnost morskih sadežev v majhnih odmerkih\n• Prebavljive morske beljakovine\n• Se ujema z ribjimi mokami in krilom",
    "inTheDough": "V običajnem majhnem deležu testo komaj spremenijo.",
    "duringCooking": "Vonj in okus preneseta kuhanje; nekaj se izloči v vodo.",
    "finishedBait": "Vabe z jasnim okusom morskih sadežev v vodi.",
    "watchOut": "• Drage: uporabite jih kot atraktant, ne za maso\n• Hranite jih zaprte in na hladnem\n• Moč se med serijami razlikuje",
    "comparedWith[0].text": "Moka iz klapavic je splošni izdelek; to je stalna kakovost enega proizvajalca.",
}

TECHNICAL["natural_dye_blend"] = {
    "identity.shortDefinition": "Mešanica naravnih barvil: mešanica naravnih živilskih barvil za lastne odtenke.",
    "primaryFunctions[0]": "Da pripravljen poseben odtenek.",
    "primaryFunctions[1]": "Vabe laže ločite med seboj in so bolje vidne.",
    "mechanisms[0].summary": "Rastlinska barvila obarvajo testo; mešanica določi odtenek.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Obarva testo; za enakomeren odtenek jo najprej zmešajte s tekočinami.",
    "cookingEffects.summary": "Obstojnost pri segrevanju je odvisna od barvil v mešanici.",
    "finishedBaitEffects.summary": "Obarvane vabe; pri teh odmerkih brez hranilne vrednosti in brez okusa.",
    "limitations[0]": "Odtenek in obstojnost pri segrevanju sta odvisna od mešanice.",
    "limitations[1]": "Le barva: z okusom ne doda privlačnosti.",
    "comparisons[0].summary": "S posameznimi naravnimi barvili lahko zmešate odtenek sami; {{ingredient:natural_dye_blend}} je že zmešana.",
}

PLAIN["natural_dye_blend"] = {
    "whatIsIt": "Mešanica naravnih živilskih barvil.",
    "whyUseIt": "• Da pripravljen poseben odtenek.\n• Vabe ločite med seboj\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Obarva testo; za enakomeren odtenek jo najprej vmešajte v jajca.",
    "duringCooking": "Med kuhanjem ohrani večino barve.",
    "finishedBait": "Obarvane vabe.",
    "watchOut": "• Mešanice se razlikujejo\n• Le barva, brez okusa",
    "comparedWith[0].text": "S posameznimi barvili zmešate svoj odtenek.",
}

TECHNICAL["natural_dyes"] = {
    "identity.shortDefinition": "Naravna barvila: živilska barvila iz rastlin, kot so rdeča iz rdeče pese, rumeni kurkumin in modra iz spiruline.",
    "primaryFunctions[0]": "Obarva vabe z naravnimi živilskimi barvili.",
    "primaryFunctions[1]": "Vabe laže ločite med seboj in so bolje vidne.",
    "mechanisms[0].summary": "V vodi ali maščobah topna rastlinska barvila obarvajo ustrezno fazo testa.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Obarvajo testo; za enakomeren odtenek jih najprej zmešajte s tekočinami.",
    "cookingEffects.summary": "Nekatera rastlinska barvila, kot je rdeča iz rdeče pese, pri segrevanju izgubijo del barve.",
    "finishedBaitEffects.summary": "Obarvane vabe; pri teh odmerkih brez hranilne vrednosti in brez okusa.",
    "limitations[0]": "Nekatera naravna barvila, kot je rdeča iz rdeče pese, med kuhanjem zbledijo.",
    "limitations[1]": "Le barva: z okusom ne dodajo privlačnosti.",
    "comparisons[0].summary": "Fluo barvila so veliko svetlejša; {{ingredient:natural_dyes}} dajo mehkejše, naravne odtenke.",
}

PLAIN["natural_dyes"] = {
    "whatIsIt": "Rastlinska živilska barvila.",
    "whyUseIt": "• Obarva vabe z naravnimi živilskimi barvili.\n• Vabe ločite med seboj\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Obarvajo testo; za enakomeren odtenek jih najprej vmešajte v jajca.",
    "duringCooking": "Med kuhanjem ohranijo večino barve.",
    "finishedBait": "Obarvane vabe.",
    "watchOut": "• Nekateri odtenki med kuhanjem zbledijo\n• Le barva, brez okusa",
    "comparedWith[0].text": "Fluo barvila so veliko svetlejša.",
}

TECHNICAL["nectarblend"] = {
    "identity.shortDefinition": "Nectarblend: blagovna mehka hrana z medom in sladkorjem za ptice, ki se hranijo z nektarjem; zelo sladka in zelo dobro topna. V dobavljeni obliki približno 9 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladkost, barvo ter mehko, prebavljivo osnovo.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} je manj sladek in bolj prepečenec; Nectarblend se hitro raztopi in izloča sladkor.",
}

PLAIN["nectarblend"] = {
    "whatIsIt": "Blagovna mehka hrana, sladka kot med, za ptice, ki se hranijo z nektarjem. Približno 9 odstotkov beljakovin.",
    "whyUseIt": "• Sladkost, barva in mehka osnova\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Jajčni biskvit je manj sladek.",
}

TECHNICAL["neutral_buoyancy_base"] = {
    "identity.shortDefinition": "Osnova z nevtralnim vzgonom: popolna osnova za počasi tonoče, uravnotežene vabe za trnek (wafterje).",
    "primaryFunctions[0]": "Da popolno osnovo za uravnotežene, počasi tonoče vabe za trnek.",
    "primaryFunctions[1]": "Pri kratkem kuhanju se z jajcem čvrsto strdi.",
    "mechanisms[0].summary": "Z jajcem strjena beljakovinska sredica je naravnana na gostoto blizu gostote vode, zato vabe tonejo počasi.",
    "practicalUses.summary": "30 do 100 odstotkov suhe mešanice; dodajte le jajca in aromo.",
    "doughEffects.summary": "Vali se v gladko pasto; pustite jo počivati, preden popravite tekočino.",
    "cookingEffects.summary": "Običajno kuhanje jo strdi; ravnotežje preverite po kuhanju.",
    "finishedBaitEffects.summary": "Počasi tonoče vabe za trnek, ki se nežno usedejo na montažo.",
    "limitations[0]": "Ravnotežje se spreminja s trnkom in kuhanjem; preizkusite vsako proizvodno serijo.",
    "limitations[1]": "V dobavljeni obliki približno 45 odstotkov beljakovin in 6 odstotkov maščob; sestava je proizvajalčeva.",
    "comparisons[0].summary": "Osnova z visokim vzgonom plava; {{ingredient:neutral_buoyancy_base}} počasi tone.",
}

PLAIN["neutral_buoyancy_base"] = {
    "whatIsIt": "Pripravljena osnova za počasi tonoče uravnotežene vabe za trnek.",
    "whyUseIt": "• Pripravljena osnova za uravnotežene, počasi tonoče vabe za trnek\n• Pri kratkem kuhanju se čvrsto strdi\n• Uporabite 30–100 % suhe mešanice",
    "inTheDough": "Tekočino dodajajte počasi; pasta se med počivanjem utrdi.",
    "duringCooking": "Kuhajte na kratko, da ohranite vzgon.",
    "finishedBait": "Počasi tonoče vabe za trnek, ki se nežno usedejo na montažo.",
    "watchOut": "• Ravnotežje preizkusite na svojem trnku\n• Proizvajalčev recept: preverite deklaracijo",
    "comparedWith[0].text": "Osnova z visokim vzgonom plava.",
}

TECHNICAL["nhdc_sweetener"] = {
    "identity.shortDefinition": "NHDC (neohesperidin dihidrohalkon): intenzivno sladilo iz citrusov, ki prekrije tudi grenkobo.",
    "primaryFunctions[0]": "Vabo močno osladi (približno 1000-krat bolj kot sladkor ali več), ne da bi dodal maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,01 do 0,05 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Sladkost se pojavi počasi in traja, z noto sladkega korena in mentola.",
    "comparisons[0].summary": "Tavmatin prav tako okrepi okus; {{ingredient:nhdc_sweetener}} je cenjen, ker prekrije grenkobo, na primer začimb ali aminokislin.",
}

PLAIN["nhdc_sweetener"] = {
    "whatIsIt": "NHDC (neohesperidin dihidrohalkon): zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (približno 1000-krat bolj kot sladkor ali več)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,01–0,05 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Pookus, ki traja",
    "comparedWith[0].text": "NHDC najbolje prikrije grenke okuse.",
}

TECHNICAL["nucleotides"] = {
    "identity.shortDefinition": "Nukleotidi: mešanica 5'-ribonukleotidov IMP in GMP, ojačevalec okusa umami.",
    "primaryFunctions[0]": "Skupaj s prostimi aminokislinami okrepijo pikanten okus (umami).",
    "primaryFunctions[1]": "Dodajo pikanten signal, ki se hitro izloča.",
    "mechanisms[0].summary": "Nukleotidi, kot sta IMP in GMP, dajejo okus umami in močno ojačajo okus glutamata in drugih prostih aminokislin; več vrst rib se na IMP odziva kot na spodbujevalec hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice, skupaj z aminokislinami ali pikantno osnovo.",
    "doughEffects.summary": "Ne vplivajo na delo s testom.",
    "cookingEffects.summary": "Pri temperaturi vrenja so obstojni, dokler traja kuhanje.",
    "finishedBaitEffects.summary": "Pikanten okus, ki se hitro izloča.",
    "limitations[0]": "Najbolje delujejo z glutamatom ali aminokislinami; sami imajo malo učinka.",
    "limitations[1]": "Dragi; majhni odmerki zadoščajo.",
    "comparisons[0].summary": "MSG prinese glutamat; {{ingredient:nucleotides}} pomnožijo njegov učinek.",
}

PLAIN["nucleotides"] = {
    "whatIsIt": "Mešanica dveh pikantnih nukleotidov.",
    "whyUseIt": "• Okrepijo pikanten okus\n• Delujejo z aminokislinami\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testa ne spremenijo.",
    "duringCooking": "Prenesejo kuhanje.",
    "finishedBait": "Pikanten okus, ki se hitro izloča.",
    "watchOut": "• Za pravi učinek potrebujejo aminokisline ali MSG\n• Malo je dovolj",
    "comparedWith[0].text": "MSG da pikanten okus; nukleotidi ga ojačajo.",
}

TECHNICAL["nutmeg_powder"] = {
    "identity.shortDefinition": "Mleti muškatni orešček: topla, sladka začimba s približno 36 odstotki maščob.",
    "primaryFunctions[0]": "Doda toplo, sladko noto začimb.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Njegove aromatične in pekoče spojine so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s toplo, sladko noto začimb, ki zdrži.",
    "limitations[0]": "Vsebuje miristicin: ostanite pri odmerkih za začimbe.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Cimet je slajši in manj masten; {{ingredient:nutmeg_powder}} je bogatejši in bolj aromatičen.",
}

PLAIN["nutmeg_powder"] = {
    "whatIsIt": "Mleti muškatni orešček.",
    "whyUseIt": "• Doda toplo, sladko noto začimb\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s toplo, sladko noto začimb.",
    "watchOut": "• Ostanite pri majhnih odmerkih\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Cimet je slajši.",
}

TECHNICAL["oat_flour"] = {
    "identity.shortDefinition": "Drobno mlet oves; mehak, rahlo sladek nosilec z nekaj maščobe. V dobavljeni obliki približno 13 odstotkov beljakovin in 7 odstotkov maščob.",
    "primaryFunctions[0]": "Nosi druge sestavine kot poceni osnova za maso.",
    "primaryFunctions[1]": "Omogoči, da se testo zlahka in čisto vali.",
    "primaryFunctions[2]": "Doda ovseno maščobo ter mehko, sladko noto.",
    "mechanisms[0].summary": "Škrobna zrnca med kuhanjem nabreknejo in želatinizirajo ter utrdijo skorjo in notranjost, ko se vaba ohladi.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot nosilec; ostanite pod približno polovico mešanice, saj doda malo hranilne vrednosti ali privlačnosti.",
    "doughEffects.summary": "Ovsena moka vpija tekočino ter testo naredi mehko in rahlo lepljivo; njeni gumiji dajo nekaj povezanosti, a nič raztegljivosti.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; kratko kuhanje pusti sredino mehko.",
    "finishedBaitEffects.summary": "Čvrste vabe fine teksture, ki enakomerno razpadajo in nosijo dodane atraktante.",
    "limitations[0]": "Revna z beljakovinami in privlačnostjo: nosilec, ne signal hrane.",
    "limitations[1]": "Veliki deleži dajo težke, goste vabe, ki počasi razpadajo.",
    "comparisons[0].summary": "{{ingredient:oatmeal}} je bolj grob in odpre teksturo; ovsena moka je gladka.",
}

PLAIN["oat_flour"] = {
    "whatIsIt": "Drobno mlet oves; mehak in rahlo sladek.",
    "whyUseIt": "• Poceni masa, ki nosi vse drugo\n• Zlahka se vali\n• Doda ovseno maščobo ter mehko, sladko noto",
    "inTheDough": "Mehko in rahlo lepljivo; nekaj povezanosti, brez raztegljivosti.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo; kuhajte dovolj dolgo, sicer ostane sredina mehka.",
    "finishedBait": "Čvrste vabe fine teksture, ki nosijo vaše arome.",
    "watchOut": "• Nosilec, ne atraktant\n• Preveč da težke vabe",
    "comparedWith[0].text": "Grobo mleti oves je bolj grob; ovsena moka je gladka.",
}

TECHNICAL["oatmeal"] = {
    "identity.shortDefinition": "Grobo valjan in mlet oves; v dobavljeni obliki približno 13 odstotkov beljakovin in 7 odstotkov maščob.",
    "primaryFunctions[0]": "Odpre teksturo in vpija vlago.",
    "primaryFunctions[1]": "Doda ovseno maščobo, topne vlaknine in sladko žitno noto.",
    "primaryFunctions[2]": "Nosi tekoče atraktante.",
    "mechanisms[0].summary": "Ovseni beta-glukan vpije vodo in postane sluzast, grobi kosmiči pa ohranjajo strukturo odprto.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot nosilec z odprto teksturo.",
    "doughEffects.summary": "Vpija tekočino in da grobo, rahlo lepljivo testo.",
    "cookingEffects.summary": "Med kuhanjem se zmehča; vaba ostane odprta.",
    "finishedBaitEffects.summary": "Odprte vabe, ki enakomerno razpadajo in sproščajo atraktante.",
    "limitations[0]": "Šibka vezava.",
    "limitations[1]": "Ovsena maščoba se postara: uporabite ga svežega.",
    "comparisons[0].summary": "{{ingredient:oat_flour}} je fina in gladka; grobo mleti oves je grob in vabo odpre.",
}

PLAIN["oatmeal"] = {
    "whatIsIt": "Grobo mleti oves.",
    "whyUseIt": "• Odpre teksturo\n• Ovsena maščoba in sladka žitna nota\n• Nosi tekoče atraktante",
    "inTheDough": "Vpija tekočino; testo je grobo in nekoliko lepljivo.",
    "duringCooking": "Med kuhanjem se zmehča; vaba ostane odprta.",
    "finishedBait": "Odprte vabe, ki enakomerno sproščajo aromo.",
    "watchOut": "• Veže šibko\n• Se postara: uporabite ga svežega",
    "comparedWith[0].text": "Ovsena moka je fina in gladka; grobo mleti oves je grob.",
}

TECHNICAL["octopus_meal"] = {
    "identity.shortDefinition": "Posušena, mleta hobotnica; beljakovina glavonožcev, zelo podobna lignju. V dobavljeni obliki približno 70 odstotkov beljakovin in 5 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese zelo veliko zelo prebavljivih morskih beljakovin (70 odstotkov) z malo olja.",
    "primaryFunctions[1]": "Da sladek, pikanten morski okus, ki se dobro ujema z mokami iz morskih sadežev in rib.",
    "primaryFunctions[2]": "Služi kot čista morska osnova z malo pepela ob ribji moki ali namesto nje.",
    "mechanisms[0].summary": "Mišičje lignja in hobotnice nima skoraj nič kosti, zato ima moka približno 70 odstotkov beljakovin, le 5 odstotkov maščob in malo pepela.",
    "mechanisms[1].summary": "Mišičje je bogato s prostim glicinom, tavrinom, prolinom in betainom, ki dajejo sladko noto in ob raztapljanju spodbujajo hranjenje.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah z ribjo moko in morskimi sadeži ter v testih za vabe za trnek.",
    "doughEffects.summary": "Dobro vpija tekočino in zmerno veže ter da bolj gladko, bolj povezano testo kot ribja moka.",
    "cookingEffects.summary": "Strdi se z jajcem in se dobro utrdi; sladek morski vonj se ohrani med kuhanjem.",
    "finishedBaitEffects.summary": "Čvrste vabe s čistim sladko-pikantnim morskim izločanjem in malo olja, zato se dobro hranijo in delujejo v hladni vodi.",
    "limitations[0]": "Dražja od ribje moke.",
    "limitations[1]": "Malo olja, zato prinese malo energije ali oljne sledi mastnih ribjih mok.",
    "limitations[2]": "Kakovost je odvisna od surovine; nekatere kakovosti vsebujejo drobovje in dišijo veliko močneje.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} je najbližja sorodnica; moka iz hobotnice je podobna po beljakovinah in okusu, nekoliko manj sladka.",
}

PLAIN["octopus_meal"] = {
    "whatIsIt": "Posušena, mleta hobotnica. Približno 70 odstotkov beljakovin, malo maščob.",
    "whyUseIt": "• Zelo veliko lahko prebavljivih beljakovin\n• Sladko-pikanten morski okus\n• Čista morska osnova z malo kosti",
    "inTheDough": "Dobro vpija tekočino in drži skupaj bolje kot ribja moka.",
    "duringCooking": "Z jajcem se čvrsto strdi; morski vonj pride do izraza.",
    "finishedBait": "Čvrste morske vabe čistega vonja, ki se dobro hranijo in ustrezajo hladni vodi.",
    "watchOut": "• Dražja od ribje moke\n• Malo olja, zato malo oljne sledi\n• Kakovosti se razlikujejo po moči",
    "comparedWith[0].text": "Moka iz lignjev je zelo podobna in nekoliko slajša.",
}

TECHNICAL["octopus_powder"] = {
    "identity.shortDefinition": "Drobno mleto meso hobotnice za gladke paste in vabe za trnek. V dobavljeni obliki približno 72 odstotkov beljakovin in 5 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese zelo veliko zelo prebavljivih morskih beljakovin (72 odstotkov) z malo olja.",
    "primaryFunctions[1]": "Da sladek, pikanten morski okus, ki se dobro ujema z mokami iz morskih sadežev in rib.",
    "primaryFunctions[2]": "Pastam doda vezavo in gladkost bolje kot koščene ribje moke.",
    "mechanisms[0].summary": "Mišičje lignja in hobotnice nima skoraj nič kosti, zato ima moka približno 72 odstotkov beljakovin, le 5 odstotkov maščob in malo pepela.",
    "mechanisms[1].summary": "Mišičje je bogato s prostim glicinom, tavrinom, prolinom in betainom, ki dajejo sladko noto in ob raztapljanju spodbujajo hranjenje.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah z ribjo moko in morskimi sadeži ter v testih za vabe za trnek.",
    "doughEffects.summary": "Dobro vpija tekočino in zmerno veže ter da bolj gladko, bolj povezano testo kot ribja moka, zlasti v drobno mleti obliki.",
    "cookingEffects.summary": "Strdi se z jajcem in se dobro utrdi; sladek morski vonj se ohrani med kuhanjem.",
    "finishedBaitEffects.summary": "Čvrste vabe s čistim sladko-pikantnim morskim izločanjem in malo olja, zato se dobro hranijo in delujejo v hladni vodi.",
    "limitations[0]": "Dražja od ribje moke.",
    "limitations[1]": "Malo olja, zato prinese malo energije ali oljne sledi mastnih ribjih mok.",
    "limitations[2]": "Kakovost je odvisna od surovine; nekatere kakovosti vsebujejo drobovje in dišijo veliko močneje.",
    "comparisons[0].summary": "{{ingredient:octopus_meal}} je bolj groba moka; prah se bolj gladko vmeša v paste.",
}

PLAIN["octopus_powder"] = {
    "whatIsIt": "Drobno mleto meso hobotnice. Približno 72 odstotkov beljakovin, malo maščob.",
    "whyUseIt": "• Zelo veliko lahko prebavljivih beljakovin\n• Sladko-pikanten morski okus\n• Bolj gladko testo kot z ribjo moko",
    "inTheDough": "Dobro vpija tekočino in drži skupaj bolje kot ribja moka.",
    "duringCooking": "Z jajcem se čvrsto strdi; morski vonj pride do izraza.",
    "finishedBait": "Čvrste morske vabe čistega vonja, ki se dobro hranijo in ustrezajo hladni vodi.",
    "watchOut": "• Dražja od ribje moke\n• Malo olja, zato malo oljne sledi\n• Kakovosti se razlikujejo po moči",
    "comparedWith[0].text": "Moka iz hobotnice je bolj groba; prah je bolj gladek.",
}

TECHNICAL["olive_oil"] = {
    "identity.shortDefinition": "Oljčno olje: sadna nosilna maščoba, predvsem oleinska kislina.",
    "primaryFunctions[0]": "Doda sadno noto in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Ker je večinoma enkrat nenasičeno, se bolje upira žarkosti kot olja iz semen in v hladni vodi ostane tekoče.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Nekoliko mehkejše vabe, ki izločajo rahel oljni madež.",
    "limitations[0]": "Blizu ledišča se skali in zgosti.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje vabe.",
    "comparisons[0].summary": "Sončnično olje je nevtralno; {{ingredient:olive_oil}} ima sadno noto in se bolje ohrani.",
}

PLAIN["olive_oil"] = {
    "whatIsIt": "Oljčno olje.",
    "whyUseIt": "• Doda sadno noto\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Nekoliko mehkejše vabe z rahlim izločanjem olja.",
    "watchOut": "• V zelo hladni vodi se zgosti\n• Malo lastne privlačnosti",
    "comparedWith[0].text": "Sončnično olje je nevtralno.",
}

TECHNICAL["orange_flavour"] = {
    "identity.shortDefinition": "Aroma pomaranče: koncentrat sladke arome pomaranče.",
    "primaryFunctions[0]": "Vabi da oster, svež citrusni vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Citrusne note izvirajo večinoma iz terpenov, kot sta limonen in citral, ki so hlapni in ljubijo olje ter sčasoma oksidirajo.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema s smetano in sladilom.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Limona je ostrejša; {{ingredient:orange_flavour}} je slajša.",
}

PLAIN["orange_flavour"] = {
    "whatIsIt": "Sladka aroma pomaranče kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da oster, svež citrusni vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Citrusna olja se po odprtju postarajo",
    "comparedWith[0].text": "Limona je ostrejša.",
}

TECHNICAL["oyster_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči hidrolizat ostrig; sladek atraktant morskih sadežev. V dobavljeni obliki približno 8 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen sladek okus morskih sadežev, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_oyster_extract}} je tekočina od kuhanja z manj peptidi.",
}

PLAIN["oyster_hydrolysate"] = {
    "whatIsIt": "Tekoči hidrolizat ostrig s sladko noto morskih sadežev.",
    "whyUseIt": "• Hiter sladek okus morskih sadežev v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček ostrig je lažja tekočina od kuhanja.",
}

TECHNICAL["oyster_hydrolysate_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen hidrolizat ostrig; topen, sladek atraktant morskih sadežev. V dobavljeni obliki približno 55 odstotkov beljakovin in 5 odstotkov maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan sladek okus morskih sadežev, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} je ostrejši in nekoliko bogatejši z beljakovinami; hidrolizat ostrig je slajši.",
}

PLAIN["oyster_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušene ostrige, ki so jih razgradili encimi; sladek in topen. Približno 55 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan sladek okus morskih sadežev v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Hidrolizat klapavic je ostrejšega okusa; ostrige so slajše.",
}

TECHNICAL["oyster_meal"] = {
    "identity.shortDefinition": "Posušeno, mleto meso ostrig; beljakovina morskih sadežev, bogata s cinkom, s sladko noto. V dobavljeni obliki približno 45 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Že pri nizkem deležu doda močno privlačnost morskih sadežev.",
    "primaryFunctions[1]": "Prinese prebavljive morske beljakovine (45 odstotkov).",
    "primaryFunctions[2]": "Dopolni ribje moke in kril v osnovah v slogu morskih sadežev.",
    "mechanisms[0].summary": "Meso mehkužcev je bogato s prostimi aminokislinami, zlasti glicinom, alaninom, tavrinom in glutaminsko kislino, ter z betainom; te se raztapljajo iz vabe in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 45 odstotkov beljakovin in 8 odstotkov lipidov, z malo drobcev lupine, ki dodajo minerale.",
    "practicalUses.summary": "Uporablja se pri 2 do 10 odstotkih suhe mešanice; nekaj odstotkov zadošča, da osnova dobi jasno noto morskih sadežev.",
    "doughEffects.summary": "Pri teh deležih testo malo spremeni: vpije nekaj tekočine in veže šibko.",
    "cookingEffects.summary": "Vonj in okus dobro preneseta kuhanje; del topnega deleža preide v vodo.",
    "finishedBaitEffects.summary": "Vabe z izrazitim izločanjem morskih sadežev, ki dopolnjuje osnove z ribjo moko in mlečnimi beljakovinami.",
    "limitations[0]": "Draga: njena vrednost je atraktant pri nizkem deležu, ne beljakovina za maso.",
    "limitations[1]": "Maščoba po odprtju oksidira; hranite jo zaprto in na hladnem.",
    "limitations[2]": "Moč je odvisna od surovine in sušenja; presodite po vonju in podatkih dobavitelja.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} ima več beljakovin in ostrejši okus morskih sadežev; moka iz ostrig je slajša in blažja.",
}

PLAIN["oyster_meal"] = {
    "whatIsIt": "Posušeno, mleto meso ostrig. Približno 45 odstotkov beljakovin.",
    "whyUseIt": "• Močna privlačnost morskih sadežev v majhnih odmerkih\n• Prebavljive morske beljakovine\n• Se ujema z ribjimi mokami in krilom",
    "inTheDough": "V običajnem majhnem deležu testo komaj spremeni.",
    "duringCooking": "Vonj in okus preneseta kuhanje; nekaj se izloči v vodo.",
    "finishedBait": "Vabe z jasnim okusom morskih sadežev v vodi.",
    "watchOut": "• Draga: uporabite jo kot atraktant, ne za maso\n• Hranite jo zaprto in na hladnem\n• Moč se med serijami razlikuje",
    "comparedWith[0].text": "Moka iz klapavic ima več beljakovin in ostrejši okus; ostrige so slajše.",
}

TECHNICAL["paprika"] = {
    "identity.shortDefinition": "Paprika v lističih: posušeni lističi sladke paprike, približno 14 odstotkov beljakovin in 13 odstotkov maščob; blaga in rdeča.",
    "primaryFunctions[0]": "Doda blag, sladek okus paprike in rdeče pike.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Njene aromatične in pekoče spojine so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe z blagim, sladkim okusom paprike in rdečimi pikami, ki zdrži.",
    "limitations[0]": "Lističi lahko oslabijo tanko skorjo.",
    "limitations[1]": "Močna: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Mleta paprika obarva celo vabo; {{ingredient:paprika}} da vidne rdeče pike.",
}

PLAIN["paprika"] = {
    "whatIsIt": "Posušeni lističi sladke paprike.",
    "whyUseIt": "• Doda blag, sladek okus paprike in rdeče pike\n• Močna že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe z blagim, sladkim okusom paprike in rdečimi pikami.",
    "watchOut": "• Veliki lističi oslabijo tanko skorjo\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Mleta paprika obarva celo vabo.",
}

TECHNICAL["paprika_oleoresin"] = {
    "identity.shortDefinition": "Oleorezin paprike: zgoščen izvleček paprike z intenzivno rdečo barvo, približno 90 odstotkov oljnih snovi.",
    "primaryFunctions[0]": "Doda temno rdečo barvo in blag okus paprike.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Rdeči karotenoidi in aromatične spojine so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,05 do 0,3 odstotka suhe mešanice (0,5 do 3 ml na kg).",
    "doughEffects.summary": "Vmešajte ga v jajca ali olje; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s temno rdečo barvo in blagim okusom paprike, ki zdržita.",
    "limitations[0]": "Šteje se kot maščoba (približno 90 odstotkov).",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Mleta paprika doda maso; {{ingredient:paprika_oleoresin}} močno obarva že v drobnih odmerkih.",
}

PLAIN["paprika_oleoresin"] = {
    "whatIsIt": "Zgoščen izvleček paprike.",
    "whyUseIt": "• Doda temno rdečo barvo in blag okus paprike\n• Močan že v majhnih količinah\n• Uporabite 0,5–3 ml na kg suhe mešanice",
    "inTheDough": "Vmešajte ga v jajca ali olje.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s temno rdečo barvo in blagim okusom paprike.",
    "watchOut": "• Močno obarva\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Mleta paprika je šibkejša.",
}

TECHNICAL["paprika_powder"] = {
    "identity.shortDefinition": "Mleta sladka paprika: približno 14 odstotkov beljakovin in 13 odstotkov maščob; rdeča barva in topel okus.",
    "primaryFunctions[0]": "Doda topel okus in rdečo barvo.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Njene aromatične in pekoče spojine so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s toplim okusom in rdečo barvo, ki zdržita.",
    "limitations[0]": "Barva na svetlobi zbledi.",
    "limitations[1]": "Močna: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Mleti čili je pekoč; {{ingredient:paprika_powder}} je blaga in sladka.",
}

PLAIN["paprika_powder"] = {
    "whatIsIt": "Mleta sladka paprika.",
    "whyUseIt": "• Doda topel okus in rdečo barvo\n• Močna že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s toplim okusom in rdečo barvo.",
    "watchOut": "• Barva na svetlobi zbledi\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Čili je pekoč; paprika je blaga.",
}

TECHNICAL["pdfm_100_fish_protein"] = {
    "identity.shortDefinition": "Blagovne predprebavljene beljakovine ribje moke (PDFM 100); topne morske beljakovine, ki se hitro izločajo. V dobavljeni obliki približno 80 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Združujejo beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "So laže prebavljive od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepijo privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Encimska predprebava pusti velik del beljakovin kot topne peptide in proste aminokisline; koliko, pove tehnični list proizvajalca.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporabljajo se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpijajo tekočino in testo naredijo opazno mehkejše in bolj lepljivo kot enaka količina ribje moke; vežejo šibko.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vlečejo vlago in vsebujejo ribje olje: hranite jih zaprte, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} je splošni izdelek iste vrste.",
}

PLAIN["pdfm_100_fish_protein"] = {
    "whatIsIt": "Blagovne predprebavljene beljakovine ribje moke (PDFM 100). Približno 80 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljive od navadne ribje moke\n• V majhnih količinah okrepijo vabe z ribjo moko",
    "inTheDough": "Testo naredijo mehkejše in bolj lepljivo kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpadejo nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jih zaprte, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Splošna predprebavljena ribja moka deluje enako.",
}

TECHNICAL["pea_flour"] = {
    "identity.shortDefinition": "Moka iz celega rumenega graha; škrobnata rastlinska beljakovina. V dobavljeni obliki približno 22 odstotkov beljakovin, 1,5 odstotka maščob in 6 odstotkov vlaknin.",
    "primaryFunctions[0]": "Osnovni mešanici doda poceni rastlinske beljakovine (22 odstotkov) in telo.",
    "primaryFunctions[1]": "S škrobom in beljakovinami pomaga vezati kuhano vabo.",
    "primaryFunctions[2]": "Doda škrob za čvrstejšo strjenost.",
    "mechanisms[0].summary": "Škrob stročnic med kuhanjem nabrekne in želatinizira, globulinske beljakovine pa se strdijo z jajcem; skupaj dajo zmerno vezavo.",
    "mechanisms[1].summary": "Beljakovine stročnic so bogate z lizinom, a revne z metioninom, zato žitne in živalske beljakovine dopolnjujejo, ne nadomeščajo.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice kot cenejša beljakovina in polnilo, v paru z živalskimi beljakovinami za uravnoteženje aminokislin.",
    "doughEffects.summary": "Zlahka vpija tekočino in da gladko, nekoliko težko testo.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; surove fižolaste note izginejo.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe z blagim, sladko-fižolastim okusom.",
    "limitations[0]": "Revna z metioninom: sama ni popolna beljakovina.",
    "limitations[1]": "Veliki deleži dajo goste, težke vabe.",
    "limitations[2]": "Surova moka stročnic vsebuje zaviralce encimov; kuhanje vabe jih zmanjša.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} so beljakovine, izločene iz graha, skoraj štirikrat bolj zgoščene; grahova moka je večinoma škrob.",
}

PLAIN["pea_flour"] = {
    "whatIsIt": "Mlet cel rumen grah. Približno 22 odstotkov beljakovin.",
    "whyUseIt": "• Poceni rastlinske beljakovine in telo\n• Pomaga kuhani vabi držati\n• Doda škrob za čvrstejšo strjenost",
    "inTheDough": "Zlahka vpija tekočino; testo je gladko in nekoliko težko.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo.",
    "finishedBait": "Zmerno čvrste vabe z blagim, sladko-fižolastim okusom.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Preveč da težke vabe\n• Da je prebavljiva, jo je treba kuhati",
    "comparedWith[0].text": "Grahove beljakovine so veliko bolj zgoščene.",
}

TECHNICAL["pea_protein"] = {
    "identity.shortDefinition": "Koncentrat grahovih beljakovin s približno 80 odstotki beljakovin. V dobavljeni obliki približno 80 odstotkov beljakovin in 5 odstotkov maščob.",
    "primaryFunctions[0]": "Poveča beljakovine (80 odstotkov) z malo škroba ali maščob.",
    "primaryFunctions[1]": "Veže vodo in doda zmerno vezavo.",
    "primaryFunctions[2]": "Ponudi cenejšo alternativo mlečnim beljakovinam z nevtralnim okusom.",
    "mechanisms[0].summary": "Prečiščene grahove beljakovine vpijejo večkratnik svoje teže vode in nabreknejo ter zgostijo testo.",
    "mechanisms[1].summary": "Pri segrevanju se grahovi globulini razvijejo in strdijo z jajcem ter utrdijo vabo.",
    "practicalUses.summary": "Uporabljajo se pri 3 do 15 odstotkih suhe mešanice za dvig beljakovin v osnovah s hrano za ptice, oreščki in žiti.",
    "doughEffects.summary": "Žejne: dodajte malo več tekočine, sicer postane testo trdo in drobljivo.",
    "cookingEffects.summary": "Strdijo se z jajcem in utrdijo vabo.",
    "finishedBaitEffects.summary": "Čvrste vabe z nevtralnim, rahlo zemeljskim okusom in malo lastnega izločanja.",
    "limitations[0]": "Nevtralne: prinesejo malo lastne privlačnosti.",
    "limitations[1]": "Vpijejo veliko tekočine; prilagodite jajca ali tekočine.",
    "limitations[2]": "Revne z metioninom; kombinirajte jih z živalskimi beljakovinami.",
    "comparisons[0].summary": "{{ingredient:pea_protein_isolate}} je čistejši in nekoliko bolj topen; koncentrat je cenejši.",
}

PLAIN["pea_protein"] = {
    "whatIsIt": "Koncentrat grahovih beljakovin. Približno 80 odstotkov beljakovin.",
    "whyUseIt": "• Veliko beljakovin, malo škroba ali maščob\n• Veže vodo in testo\n• Cenejše od mlečnih beljakovin",
    "inTheDough": "Žejne: dodajte malo več tekočine, sicer postane testo trdo.",
    "duringCooking": "Strdijo se z jajcem in utrdijo vabo.",
    "finishedBait": "Čvrste vabe z nevtralnim, zemeljskim okusom.",
    "watchOut": "• Malo okusa\n• Prilagodite tekočino\n• Malo metionina",
    "comparedWith[0].text": "Izolat je čistejši; koncentrat cenejši.",
}

TECHNICAL["pea_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirane grahove beljakovine; topni rastlinski peptidi. V dobavljeni obliki približno 78 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sprošča topne grahove peptide in proste aminokisline iz vabe.",
    "primaryFunctions[1]": "Okrepi pikanten okus brez živalskih beljakovin.",
    "mechanisms[0].summary": "Encimi razrežejo beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; hidrolizirane beljakovine ne vežejo več.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glutaminska kislina, alanin in glicin, so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporablja se pri 1 do 8 odstotkih suhe mešanice kot topen atraktant.",
    "doughEffects.summary": "Raztopi se in testo rahlo zmehča; ne veže.",
    "cookingEffects.summary": "Ne strdi se; del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim pikantnim izločanjem, ki v nekaj urah oslabi.",
    "limitations[0]": "Preveč zmehča vabo.",
    "limitations[1]": "Vleče vlago: hranite ga zaprtega.",
    "limitations[2]": "Pri visokem deležu grenke note.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} je podoben in bolj pikanten.",
}

PLAIN["pea_protein_hydrolysate"] = {
    "whatIsIt": "Grahove beljakovine, ki so jih razgradili encimi. Približno 78 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro pikantno grahovo izločanje\n• Okrepitev okusa brez živalskih beljakovin",
    "inTheDough": "Raztopi se in testo nekoliko zmehča.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro pikantno izločanje, ki oslabi.",
    "watchOut": "• Preveč zmehča vabo\n• Hranite ga zaprtega\n• V velikih količinah grenak",
    "comparedWith[0].text": "Hidrolizat sojinih beljakovin je podoben in bolj pikanten.",
}

TECHNICAL["pea_protein_isolate"] = {
    "identity.shortDefinition": "Izolat grahovih beljakovin s približno 85 odstotki beljakovin. V dobavljeni obliki približno 85 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Poveča beljakovine (85 odstotkov) z malo škroba ali maščob.",
    "primaryFunctions[1]": "Veže vodo in doda zmerno vezavo.",
    "primaryFunctions[2]": "Ponudi cenejšo alternativo mlečnim beljakovinam z nevtralnim okusom.",
    "mechanisms[0].summary": "Prečiščene grahove beljakovine vpijejo večkratnik svoje teže vode in nabreknejo ter zgostijo testo.",
    "mechanisms[1].summary": "Pri segrevanju se grahovi globulini razvijejo in strdijo z jajcem ter utrdijo vabo.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice za dvig beljakovin v osnovah s hrano za ptice, oreščki in žiti.",
    "doughEffects.summary": "Žejen: dodajte malo več tekočine, sicer postane testo trdo in drobljivo.",
    "cookingEffects.summary": "Strdi se z jajcem in utrdi vabo.",
    "finishedBaitEffects.summary": "Čvrste vabe z nevtralnim, rahlo zemeljskim okusom in malo lastnega izločanja.",
    "limitations[0]": "Nevtralen: prinese malo lastne privlačnosti.",
    "limitations[1]": "Vpije veliko tekočine; prilagodite jajca ali tekočine.",
    "limitations[2]": "Reven z metioninom; kombinirajte ga z živalskimi beljakovinami.",
    "comparisons[0].summary": "{{ingredient:yellow_pea_protein_isolate}} je ista vrsta izdelka; oba se obnašata podobno.",
}

PLAIN["pea_protein_isolate"] = {
    "whatIsIt": "Izolat grahovih beljakovin. Približno 85 odstotkov beljakovin.",
    "whyUseIt": "• Veliko beljakovin, malo škroba ali maščob\n• Veže vodo in testo\n• Cenejši od mlečnih beljakovin",
    "inTheDough": "Žejen: dodajte malo več tekočine, sicer postane testo trdo.",
    "duringCooking": "Strdi se z jajcem in utrdi vabo.",
    "finishedBait": "Čvrste vabe z nevtralnim, zemeljskim okusom.",
    "watchOut": "• Malo okusa\n• Prilagodite tekočino\n• Malo metionina",
    "comparedWith[0].text": "Izolat beljakovin rumenega graha se obnaša enako.",
}

TECHNICAL["peach_flavour"] = {
    "identity.shortDefinition": "Aroma breskve: koncentrat sočne arome breskve.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z aromami smetane.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Mango je bolj tropski; {{ingredient:peach_flavour}} je mehkejša in bolj kremasta.",
}

PLAIN["peach_flavour"] = {
    "whatIsIt": "Sočna aroma breskve kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Mango je bolj tropski.",
}

TECHNICAL["peanut_flavour"] = {
    "identity.shortDefinition": "Aroma arašidov: koncentrat arome praženih arašidov.",
    "primaryFunctions[0]": "Vabi da topel, obstojen oreškast vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Oreškaste in pražene note izvirajo večinoma iz pirazinov in sorodnih spojin, ki nastanejo pri praženju; pri segrevanju so dokaj obstojne.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam iz oreščkov in semen.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Arašidova moka prinese prave beljakovine in maščobe oreščkov; {{ingredient:peanut_flavour}} le vonj.",
}

PLAIN["peanut_flavour"] = {
    "whatIsIt": "Aroma praženih arašidov kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da topel, obstojen oreškast vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Lahko ima okus po zažganem",
    "comparedWith[0].text": "Arašidova moka je hrana; to je le aroma.",
}

TECHNICAL["peanut_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirane arašidove beljakovine; topni, sladko-oreškasti peptidi. V dobavljeni obliki približno 70 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sprošča topne oreškaste peptide in proste aminokisline iz vabe.",
    "primaryFunctions[1]": "Okrepi pikanten okus brez živalskih beljakovin.",
    "mechanisms[0].summary": "Encimi razrežejo beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; hidrolizirane beljakovine ne vežejo več.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glutaminska kislina, alanin in glicin, so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporablja se pri 1 do 8 odstotkih suhe mešanice kot topen atraktant.",
    "doughEffects.summary": "Raztopi se in testo rahlo zmehča; ne veže.",
    "cookingEffects.summary": "Ne strdi se; del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim pikantnim izločanjem, ki v nekaj urah oslabi.",
    "limitations[0]": "Preveč zmehča vabo.",
    "limitations[1]": "Vleče vlago: hranite ga zaprtega.",
    "limitations[2]": "Pri visokem deležu grenke note.",
    "comparisons[0].summary": "{{ingredient:peanut_flour}} gradi telo in se izloča počasi; hidrolizat oreškast okus izloči takoj.",
}

PLAIN["peanut_hydrolysate"] = {
    "whatIsIt": "Arašidove beljakovine, ki so jih razgradili encimi; sladko-oreškaste. Približno 70 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro pikantno oreškasto izločanje\n• Okrepitev okusa brez živalskih beljakovin",
    "inTheDough": "Raztopi se in testo nekoliko zmehča.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro pikantno izločanje, ki oslabi.",
    "watchOut": "• Preveč zmehča vabo\n• Hranite ga zaprtega\n• V velikih količinah grenak",
    "comparedWith[0].text": "Arašidova moka se izloča počasi; ta takoj.",
}

TECHNICAL["pear_flavour"] = {
    "identity.shortDefinition": "Aroma hruške: koncentrat arome hruškovih bonbonov; sladka in estrska.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Močna, estrska nota; odmerjajte previdno.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Jabolko je bolj zeleno; {{ingredient:pear_flavour}} je slajša, z ostrino hruškovih bonbonov, podobno topilu.",
}

PLAIN["pear_flavour"] = {
    "whatIsIt": "Sladka aroma hruškovih bonbonov kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku močan estrski vonj",
    "comparedWith[0].text": "Jabolko je bolj sveže.",
}

TECHNICAL["pearl_mica_powder"] = {
    "identity.shortDefinition": "Biserna sljuda v prahu: biserni pigment iz sljude za lesketajoč videz.",
    "primaryFunctions[0]": "Vabam za trnek da biserni lesk.",
    "primaryFunctions[1]": "Vaba za trnek izstopa med krmljenimi vabami.",
    "mechanisms[0].summary": "Tanke ploščice sljude, prevlečene s kovinskimi oksidi, odbijajo svetlobo v plasteh in dajo biserni sijaj.",
    "practicalUses.summary": "0,05 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Za enakomerno razporeditev jo zmešajte s praški; ne vpliva na vezavo.",
    "cookingEffects.summary": "Običajno kuhanje nanjo ne vpliva.",
    "finishedBaitEffects.summary": "Vabe za trnek z bisernim leskom.",
    "limitations[0]": "Nekoliko gosta: pop-up vabe imajo malo manj vzgona.",
    "limitations[1]": "Le za videz: brez hranilne vrednosti in brez okusa.",
    "comparisons[0].summary": "Bleščice dajo posamezne iskrice; {{ingredient:pearl_mica_powder}} enakomeren sijaj.",
}

PLAIN["pearl_mica_powder"] = {
    "whatIsIt": "Lesketajoč prah iz sljude.",
    "whyUseIt": "• Biserni lesk\n• Vabe za trnek izstopajo\n• Uporabite 0,05–1 % suhe mešanice",
    "inTheDough": "Zmešajte jo s praški.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Vabe za trnek z bisernim leskom.",
    "watchOut": "• Nekoliko težka\n• Le videz: brez hranilne vrednosti",
    "comparedWith[0].text": "Bleščice se iskrijo v točkah.",
}

TECHNICAL["pectin"] = {
    "identity.shortDefinition": "Pektin: sadni pektin, ki se s sladkorjem in kislino strdi v gel.",
    "primaryFunctions[0]": "Že v zelo majhnem odmerku močno veže in zgosti.",
    "primaryFunctions[1]": "Drži skupaj mehke paste in mokra testa.",
    "primaryFunctions[2]": "Zgosti; v gel se strdi le v sladkih, kislih mešanicah.",
    "mechanisms[0].summary": "Visokometoksilni pektin se strdi v gel le z veliko sladkorja pri nizkem pH; nizkometoksilni pektin se strdi s kalcijem. V nevtralnem testu za vabe predvsem zgosti.",
    "practicalUses.summary": "Uporablja se pri 0,3 do 2 odstotkih suhe mešanice, razporejen po suhih praških, preden dodate tekočino.",
    "doughEffects.summary": "V navadnem testu pektin le zgosti; v gel se strdi, kjer sta prisotna sladkor in kislina ali kalcij, kot v sladkih sadnih pastah.",
    "cookingEffects.summary": "Zgosti; v gel se strdi le v sladkih, kislih mešanicah.",
    "finishedBaitEffects.summary": "Vabe, ki dobro obdržijo obliko, z nekoliko počasnejšim sproščanjem.",
    "limitations[0]": "Malo je dovolj: prevelik odmerek naredi testo sluzasto in vabo gumijasto.",
    "limitations[1]": "Če pride v stik s tekočino, preden je razporejen po suhi mešanici, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:sodium_alginate}} se s kalcijem zanesljivo strdi v gel pri vsakem pH; pektin potrebuje sladkor in kislino ali kalcij.",
}

PLAIN["pectin"] = {
    "whatIsIt": "Sadni pektin, ki se s sladkorjem in kislino strdi v gel.",
    "whyUseIt": "• Močno veže že v drobnih količinah\n• Drži skupaj mehke paste\n• Zgosti; v gel se strdi le v sladkih, kislih mešanicah",
    "inTheDough": "Navadno testo le zgosti; s sladkorjem in kislino se strdi v gel.",
    "duringCooking": "Zgosti; v gel se strdi le v sladkih, kislih mešanicah.",
    "finishedBait": "Vabe, ki obdržijo obliko; sproščanje je nekoliko počasnejše.",
    "watchOut": "• Ščepec je dovolj: preveč postane sluzasto\n• Grudice, če najprej pride v stik s tekočino",
    "comparedWith[0].text": "Alginat se strdi v gel bolj zanesljivo.",
}

TECHNICAL["peruvian_fishmeal"] = {
    "identity.shortDefinition": "S paro sušena ribja moka iz perujskih sardonov, standardna 65-odstotna krmna kakovost, s katero se trguje po vsem svetu. V dobavljeni obliki približno 65 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (65 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 65 odstotkov beljakovin in 9 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:chilean_fishmeal}} je narejena iz sardonov in šurov in se navadno prodaja kot vrhunska kakovost; obe sta standardni s paro sušeni moki podobne moči.",
}

PLAIN["peruvian_fishmeal"] = {
    "whatIsIt": "Standardna s paro sušena ribja moka iz perujskih sardonov. Približno 65 odstotkov beljakovin in 9 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Čilska ribja moka je zelo podobna; obe sta standardni s paro sušeni moki.",
}

TECHNICAL["phenolic_microballoons"] = {
    "identity.shortDefinition": "Fenolni mikrobaloni: votli mikrobaloni iz fenolne smole (približno 0,12 g/ml); lahko, temno obarvano polnilo za vzgon.",
    "primaryFunctions[0]": "Vabe za trnek naredijo plovne ali počasi tonoče.",
    "primaryFunctions[1]": "Dajejo vzgon z votlimi fenolnimi kroglicami.",
    "mechanisms[0].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "mechanisms[1].summary": "Tanke lupine iz smole ujamejo plin; temna barva obarva svetle paste.",
    "practicalUses.summary": "2 do 8 odstotkov suhe mešanice. Gostota v katalogu je spodnja meja: dejanski material je lažji, zato vzgon ocenite s poskusno vabo v kozarcu vode.",
    "doughEffects.summary": "Lahki in prašni; pasto obarvajo rjavo.",
    "cookingEffects.summary": "Kuhanje nanje ne vpliva.",
    "finishedBaitEffects.summary": "Plovne ali počasi tonoče vabe za trnek; material ne doda hranilne vrednosti ali privlačnosti.",
    "limitations[0]": "Industrijsko polnilo, ne živilski material.",
    "limitations[1]": "Inertni: brez hranilne vrednosti in brez privlačnosti; uporabljajte jih le za vabe za trnek.",
    "comparisons[0].summary": "Živilski mikrobaloni so narejeni za stik z živili; {{ingredient:phenolic_microballoons}} so industrijsko polnilo.",
}

PLAIN["phenolic_microballoons"] = {
    "whatIsIt": "Drobni votli baloni iz smole.",
    "whyUseIt": "• Vabe za trnek naredijo plovne\n• Vzgon iz votlih fenolnih kroglic\n• Uporabite 2–8 % suhe mešanice",
    "inTheDough": "Pasta postane lažja in nekoliko bolj suha; tekočino dodajajte počasi.",
    "duringCooking": "Kuhajte na kratko, da ohranite čim več vzgona.",
    "finishedBait": "Plovne ali počasi tonoče vabe za trnek. Eno preizkusite v kozarcu vode.",
    "watchOut": "• Industrijski material, ni živilske kakovosti\n• Brez hranilne vrednosti: le za vabe za trnek",
    "comparedWith[0].text": "Živilski mikrobaloni so narejeni za živila.",
}

TECHNICAL["phosphorus_calcium_blend"] = {
    "identity.shortDefinition": "Mešanica fosforja in kalcija: mešanica kalcijevih fosfatov za mineralno ravnovesje.",
    "primaryFunctions[0]": "Uravnoteži kalcij in fosfor.",
    "primaryFunctions[1]": "Zaokroži hranilno vrednost mešanic za dolgotrajno krmljenje.",
    "mechanisms[0].summary": "Kalcijevi fosfati prinesejo oba minerala v slabo topni obliki.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Kuhanje na minerale ne vpliva.",
    "finishedBaitEffects.summary": "Pri teh odmerkih ni opazne spremembe teksture ali okusa.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka.",
    "limitations[1]": "Ne prinese lastne privlačnosti.",
    "comparisons[0].summary": "Dikalcijev fosfat je ena sama, določena sol; {{ingredient:phosphorus_calcium_blend}} je mešanica, katere razmerje je odvisno od izdelka.",
}

PLAIN["phosphorus_calcium_blend"] = {
    "whatIsIt": "Mineralna mešanica kalcija in fosforja.",
    "whyUseIt": "• Uravnoteži kalcij in fosfor.\n• Zaokroži hranilno vrednost dolgotrajnih vab\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Kuhanje je ne spremeni.",
    "finishedBait": "Okus in tekstura se ne spremenita.",
    "watchOut": "• Izdelki se razlikujejo\n• Brez lastne privlačnosti",
    "comparedWith[0].text": "Dikalcijev fosfat je ena sama določena sol.",
}

TECHNICAL["phytoplankton_powder"] = {
    "identity.shortDefinition": "Posušene morske mikroalge vrste Nannochloropsis; v dobavljeni obliki približno 42 odstotkov beljakovin in 16 odstotkov maščob, temno zelene.",
    "primaryFunctions[0]": "Obarva vabe temno zeleno.",
    "primaryFunctions[1]": "Že v zelo nizkih odmerkih doda fino morsko noto in olje alg, bogato z omega-3.",
    "mechanisms[0].summary": "Celice nosijo beljakovine, klorofil, karotenoide in olje, bogato z omega-3 maščobno kislino EPA; njihove trde stene vsebino sproščajo počasi.",
    "practicalUses.summary": "Uporablja se pri 0,2 do 2 odstotkih suhe mešanice; pod 2 odstotkoma je dovolj za barvo in morsko noto.",
    "doughEffects.summary": "Pri teh odmerkih testo spremeni le barvo.",
    "cookingEffects.summary": "Zelena barva med kuhanjem nekoliko potemni.",
    "finishedBaitEffects.summary": "Temno zelene vabe z rahlo morsko noto.",
    "limitations[0]": "Višji odmerki naredijo vabo grenko.",
    "limitations[1]": "Drag; njegov učinek na privlačnost poleg barve je slabo dokumentiran.",
    "limitations[2]": "Olje alg oksidira; hranite ga zaprtega in na hladnem.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} je sladkovodna cianobakterija z več beljakovinami in manj olja, ki se uporablja za enak barvni učinek; fitoplankton prinese več morskega olja.",
}

PLAIN["phytoplankton_powder"] = {
    "whatIsIt": "Posušene morske alge: temno zelen prah z beljakovinami in omega-3 oljem.",
    "whyUseIt": "• Temno zelena barva\n• Fina morska nota",
    "inTheDough": "V majhnih odmerkih testo le obarva.",
    "duringCooking": "Zelena barva nekoliko potemni.",
    "finishedBait": "Temno zelene vabe z rahlim vonjem po morju.",
    "watchOut": "• Več kot 2 odstotka naredi vabo grenko\n• Privlačnost poleg barve ni dobro dokazana\n• Hranite ga zaprtega in na hladnem",
    "comparedWith[0].text": "Spirulina da enako barvo z več beljakovinami; fitoplankton ima več morskega olja.",
}

TECHNICAL["pineapple_flavour"] = {
    "identity.shortDefinition": "Aroma ananasa: koncentrat kiselkaste arome ananasa.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Klasika s sladilom in kančkom kisline, kot je {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Mango je bolj zaokrožen; {{ingredient:pineapple_flavour}} je bolj kiselkasta.",
}

PLAIN["pineapple_flavour"] = {
    "whatIsIt": "Kiselkasta aroma ananasa kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Mango je bolj zaokrožen.",
}

TECHNICAL["plankton_hydro_calanus_liquid"] = {
    "identity.shortDefinition": "Tekoči hidrolizat ceponožca Calanus finmarchicus, naraven atraktant iz zooplanktona. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus zooplanktona, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate}} je bolje dokumentiran hidrolizat rakov; Calanus da podoben okus zooplanktona z več olja.",
}

PLAIN["plankton_hydro_calanus_liquid"] = {
    "whatIsIt": "Tekoči hidrolizat ceponožca Calanus, drobnega morskega raka.",
    "whyUseIt": "• Hiter okus zooplanktona v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Hidrolizat krila je podoben in bolj znan.",
}

TECHNICAL["plum_flavour"] = {
    "identity.shortDefinition": "Aroma slive: koncentrat arome temne slive.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza temnim, sladkim vabam.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Grozdje je živahnejše in slajše; {{ingredient:plum_flavour}} je temnejša in bolj zaokrožena.",
}

PLAIN["plum_flavour"] = {
    "whatIsIt": "Aroma temne slive kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Grozdje je živahnejše.",
}

TECHNICAL["polysorbate_20_emulsifier"] = {
    "identity.shortDefinition": "Polisorbat 20 (E432): v vodi topen tekoči emulgator, ki razprši koncentrate arom v vodi.",
    "primaryFunctions[0]": "Razprši oljne arome in eterična olja v tekočinah na vodni osnovi in tekočinah za namakanje.",
    "primaryFunctions[1]": "Pomaga, da se aroma iz vabe širi kot oblak v vodo.",
    "mechanisms[0].summary": "Njegova velika vodoljubna glava in kratek lavrinski rep ga naredita močno hidrofilen emulgator, ki obda majhne oljne kapljice in jih zadrži v vodi.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,05 do 0,5 odstotka suhe mešanice (0,5 do 5 ml na kg); zmešajte ga z aromo, preden dodate vodo.",
    "doughEffects.summary": "Ne vpliva na vezavo; aroma se enakomerno razporedi.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen.",
    "finishedBaitEffects.summary": "Bolj moten, hitrejši izpust arome v vodo.",
    "limitations[0]": "Prevelik odmerek da milnat okus in penjenje.",
    "limitations[1]": "Arome se hitreje izločajo, zato jih vaba prej izgubi.",
    "comparisons[0].summary": "Polisorbat 80 ustreza težjim oljem; {{ingredient:polysorbate_20_emulsifier}} ustreza lahkim aromatičnim in eteričnim oljem.",
}

PLAIN["polysorbate_20_emulsifier"] = {
    "whatIsIt": "Tekoči emulgator, ki omogoči, da se oljne arome zmešajo z vodo.",
    "whyUseIt": "• Raztopi oljne arome v vodi in tekočinah za namakanje\n• Aroma se iz vabe širi kot oblak\n• Uporabite 0,5–5 ml na kg suhe mešanice",
    "inTheDough": "Ne vpliva na testo; aroma se enakomerno razporedi.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Aroma se iz vabe hitreje širi kot oblak.",
    "watchOut": "• Preveč ima milnat okus\n• Aroma prej pojenja",
    "comparedWith[0].text": "Polisorbat 80 ustreza težjim oljem; 20 lahkim aromatičnim oljem.",
}

TECHNICAL["polysorbate_80_emulsifier"] = {
    "identity.shortDefinition": "Polisorbat 80 (E433): v vodi topen tekoči emulgator, ki razprši maščobe in arome v vodi.",
    "primaryFunctions[0]": "Razprši ribja olja in arome v glugih in tekočinah na vodni osnovi.",
    "primaryFunctions[1]": "Oljne madeže spremeni v droben oblak okoli vabe.",
    "mechanisms[0].summary": "Njegov rep iz oleinske kisline se zasidra v oljnih kapljicah, polioksietilenska glava pa jih drži v vodi, kar da obstojno emulzijo olja v vodi.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,05 do 0,5 odstotka suhe mešanice (0,5 do 5 ml na kg); vmešajte ga v olje, preden olje pride v stik z vodo.",
    "doughEffects.summary": "Ne vpliva na vezavo; olja se enakomerno razpršijo.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen.",
    "finishedBaitEffects.summary": "Olja se sproščajo kot mlečen oblak namesto madeža na površini.",
    "limitations[0]": "Prevelik odmerek da milnat okus.",
    "limitations[1]": "Pospeši izgubo olja iz vabe.",
    "comparisons[0].summary": "Tekoči lecitin je naraven, nežnejši emulgator; {{ingredient:polysorbate_80_emulsifier}} olje v vodi razprši veliko močneje.",
}

PLAIN["polysorbate_80_emulsifier"] = {
    "whatIsIt": "Tekoči emulgator, ki vmeša olja v vodo.",
    "whyUseIt": "• Vmeša ribja olja v glug na vodni osnovi\n• Olje se širi kot oblak, namesto da bi plavalo\n• Uporabite 0,5–5 ml na kg suhe mešanice",
    "inTheDough": "Ne vpliva na testo.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Olje zapušča vabo kot mlečen oblak.",
    "watchOut": "• Preveč ima milnat okus\n• Olje prej zapusti vabo",
    "comparedWith[0].text": "Lecitin je nežnejši; polisorbat 80 olje v vodo vmeša veliko močneje.",
}

TECHNICAL["poppy_seed_meal"] = {
    "identity.shortDefinition": "Mleto celo makovo seme; mastno, z blagim oreškastim okusom. V dobavljeni obliki približno 18 odstotkov beljakovin in 42 odstotkov maščob.",
    "primaryFunctions[0]": "Doda olje semen, energijo ter sladek, oreškast okus.",
    "primaryFunctions[1]": "Zmehča vabo in nosi v olju topne arome.",
    "mechanisms[0].summary": "Mleto celo seme, ne pogača: približno 42 odstotkov olja ostane v njem in se sprosti, ko se celice semena razbijejo.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz oreščkov in semen.",
    "doughEffects.summary": "Testo naredi bogato, mehko in nekoliko oljnato; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe z oreškastim, oljnatim izločanjem.",
    "limitations[0]": "Olje sčasoma postane žarko: kupujte svežega, hranite na hladnem.",
    "limitations[1]": "Preveč da mehke, mastne vabe.",
    "comparisons[0].summary": "{{ingredient:sesame_seed_meal}} je pogača z veliko manj olja in več beljakovinami.",
}

PLAIN["poppy_seed_meal"] = {
    "whatIsIt": "Mleto makovo seme; mastno in blago. Približno 42 odstotkov maščob.",
    "whyUseIt": "• Olje semen in oreškast okus\n• Mehkejša vaba, nosi arome",
    "inTheDough": "Testo naredi bogato in nekoliko oljnato.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe z oreškastim izločanjem.",
    "watchOut": "• Postane žarek: hranite ga na hladnem\n• Preveč da mastne vabe",
    "comparedWith[0].text": "Sezamova pogača ima manj olja in več beljakovin.",
}

TECHNICAL["popup_plain_base_mix"] = {
    "identity.shortDefinition": "Pop-up osnovna mešanica, nevtralna: popolna osnova za vabe za trnek iz kazeinov, jajčnega albumina in finih mok, brez jajc.",
    "primaryFunctions[0]": "Da popolno osnovo za pop-up vabe za trnek.",
    "primaryFunctions[1]": "Pri kratkem kuhanju se z jajcem čvrsto strdi.",
    "mechanisms[0].summary": "Jajčni albumin in dodana jajca se s toploto strdijo okoli finih kazeinov in mok ter ujamejo zrak v lahko, čvrsto sredico.",
    "mechanisms[1].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "practicalUses.summary": "30 do 100 odstotkov suhe mešanice: cela pop-up vaba ali približno tretjina wafterja, razredčena z mešanico za potopne vabe; dodajte le jajca in aromo.",
    "doughEffects.summary": "Z jajci se vali v gladko, lahko pasto; pustite jo nekaj minut počivati, preden ocenite tekočino.",
    "cookingEffects.summary": "Kratko kuhanje ali kuhanje na pari strdi skorjo, notranjost pa ostane lahka.",
    "finishedBaitEffects.summary": "Lahke, čvrste vabe za trnek, ki plavajo; vzgon je odvisen od kuhanja.",
    "limitations[0]": "Dolgo kuhanje zmanjša vzgon.",
    "limitations[1]": "V dobavljeni obliki približno 40 odstotkov beljakovin in 5 odstotkov maščob; sestava je proizvajalčeva.",
    "comparisons[0].summary": "Različica z jajci že vsebuje 20 odstotkov jajc v prahu in potrebuje le vodo; {{ingredient:popup_plain_base_mix}} potrebuje sveža jajca.",
}

PLAIN["popup_plain_base_mix"] = {
    "whatIsIt": "Pripravljena pop-up osnovna mešanica; jajca dodate sami.",
    "whyUseIt": "• Pripravljena osnova za pop-up vabe za trnek\n• Pri kratkem kuhanju se čvrsto strdi\n• Uporabite 30–100 % suhe mešanice",
    "inTheDough": "Tekočino dodajajte počasi; pasta se med počivanjem utrdi.",
    "duringCooking": "Kuhajte na kratko, da ohranite vzgon.",
    "finishedBait": "Lahke, čvrste vabe za trnek, ki plavajo.",
    "watchOut": "• Dolgo kuhanje zmanjša vzgon\n• Proizvajalčev recept: preverite deklaracijo",
    "comparedWith[0].text": "Različica z jajci potrebuje le vodo.",
}

TECHNICAL["popup_plain_base_mix_whole_egg_powder"] = {
    "identity.shortDefinition": "Pop-up osnovna mešanica, nevtralna, s celimi jajci v prahu: popolna pop-up osnova, ki že vsebuje 20 odstotkov celih jajc v prahu.",
    "primaryFunctions[0]": "Da popolno osnovo za pop-up vabe za trnek.",
    "primaryFunctions[1]": "Pri kratkem kuhanju se z jajcem čvrsto strdi.",
    "mechanisms[0].summary": "Vsebovana cela jajca v prahu in albumin se s toploto strdijo in ujamejo zrak v lahko, čvrsto sredico.",
    "mechanisms[1].summary": "Vaba za trnek plava, ko njena skupna gostota pade pod gostoto vode (1 g/ml); vsak gram zelo lahkega materiala nadomesti težjo pasto z ujetim zrakom in zniža gostoto cele vabe.",
    "practicalUses.summary": "30 do 100 odstotkov suhe mešanice: cela pop-up vaba ali približno tretjina wafterja, razredčena z mešanico za potopne vabe; dodajte le vodo in aromo.",
    "doughEffects.summary": "Zmešajte z vodo; jajca v prahu se navlažijo in pasta se med počivanjem utrdi.",
    "cookingEffects.summary": "Kratko kuhanje strdi skorjo; jajčna maščoba ohranja notranjost mehkejšo.",
    "finishedBaitEffects.summary": "Lahke, čvrste vabe za trnek; nekoliko bogatejše kot z nevtralno mešanico.",
    "limitations[0]": "Zaradi jajčne maščobe je nekoliko manj plovna.",
    "limitations[1]": "V dobavljeni obliki približno 42 odstotkov beljakovin in 12 odstotkov maščob; sestava je proizvajalčeva.",
    "comparisons[0].summary": "Nevtralna mešanica potrebuje sveža jajca; {{ingredient:popup_plain_base_mix_whole_egg_powder}} le vodo.",
}

PLAIN["popup_plain_base_mix_whole_egg_powder"] = {
    "whatIsIt": "Pripravljena pop-up osnova, ki že vsebuje jajca.",
    "whyUseIt": "• Pripravljena osnova za pop-up vabe za trnek\n• Pri kratkem kuhanju se čvrsto strdi\n• Uporabite 30–100 % suhe mešanice",
    "inTheDough": "Tekočino dodajajte počasi; pasta se med počivanjem utrdi.",
    "duringCooking": "Kuhajte na kratko, da ohranite vzgon.",
    "finishedBait": "Lahke, čvrste vabe za trnek.",
    "watchOut": "• Nekoliko manj vzgona kot nevtralna mešanica\n• Proizvajalčev recept: preverite deklaracijo",
    "comparedWith[0].text": "Nevtralna mešanica potrebuje sveža jajca.",
}

TECHNICAL["potato_flour"] = {
    "identity.shortDefinition": "Krompirjeva moka: posušen, kuhan in mlet krompir; skoraj sam škrob, že želatiniziran.",
    "primaryFunctions[0]": "Močno veže vodo in da mehko, gladko pasto.",
    "primaryFunctions[1]": "Nosi mešanico kot osnova za maso.",
    "mechanisms[0].summary": "Škrob je bil želatiniziran, ko je bil krompir kuhan, zato moka vpija vodo že hladna in takoj zgosti.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot gladek nosilec in vezivo.",
    "doughEffects.summary": "Hitro vpije veliko tekočine in da mehko, gladko testo.",
    "cookingEffects.summary": "Med kuhanjem se še bolj strdi in da gladko skorjo.",
    "finishedBaitEffects.summary": "Gladke, zmerno čvrste vabe.",
    "limitations[0]": "Zelo žejna: prilagodite tekočino.",
    "limitations[1]": "Malo beljakovin: nosilec in vezivo, ne hrana.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} je surov, rafiniran škrob, ki veže šele kuhan; krompirjeva moka je predkuhana in veže že v surovem testu.",
}

PLAIN["potato_flour"] = {
    "whatIsIt": "Posušen kuhan krompir, zmlet: skoraj sam škrob.",
    "whyUseIt": "• Veže vodo in da gladko pasto\n• Nosilec za maso",
    "inTheDough": "Hitro vpije veliko tekočine; testo je mehko in gladko.",
    "duringCooking": "Še bolj se strdi in da gladko skorjo.",
    "finishedBait": "Gladke, precej čvrste vabe.",
    "watchOut": "• Zelo žejna: prilagodite tekočino\n• Malo beljakovin",
    "comparedWith[0].text": "Krompirjev škrob veže šele kuhan; krompirjeva moka veže takoj.",
}

TECHNICAL["potato_protein"] = {
    "identity.shortDefinition": "Koncentrat krompirjevih beljakovin, dobro uravnotežen po esencialnih aminokislinah. V dobavljeni obliki približno 78 odstotkov beljakovin in 2 odstotka maščob.",
    "primaryFunctions[0]": "Poveča beljakovine (78 odstotkov) z malo škroba ali maščob.",
    "primaryFunctions[1]": "Veže vodo in dobro veže testo.",
    "primaryFunctions[2]": "Ponudi cenejšo alternativo mlečnim beljakovinam z nevtralnim okusom.",
    "mechanisms[0].summary": "Prečiščene krompirjeve beljakovine vpijejo večkratnik svoje teže vode in nabreknejo ter zgostijo testo.",
    "mechanisms[1].summary": "Pri segrevanju se krompirjevi globulini razvijejo in strdijo z jajcem ter utrdijo vabo.",
    "practicalUses.summary": "Uporabljajo se pri 3 do 15 odstotkih suhe mešanice za dvig beljakovin v osnovah s hrano za ptice, oreščki in žiti.",
    "doughEffects.summary": "Žejne: dodajte malo več tekočine, sicer postane testo trdo in drobljivo.",
    "cookingEffects.summary": "Strdijo se z jajcem in utrdijo vabo.",
    "finishedBaitEffects.summary": "Čvrste vabe z nevtralnim, rahlo zemeljskim okusom in malo lastnega izločanja.",
    "limitations[0]": "Nevtralne: prinesejo malo lastne privlačnosti.",
    "limitations[1]": "Vpijejo veliko tekočine; prilagodite jajca ali tekočine.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} so cenejše, a z omejeno količino metionina; krompirjeve beljakovine imajo boljše razmerje aminokislin in vežejo čvrsteje.",
}

PLAIN["potato_protein"] = {
    "whatIsIt": "Koncentrat krompirjevih beljakovin z dobro uravnoteženim profilom aminokislin. Približno 78 odstotkov beljakovin.",
    "whyUseIt": "• Veliko beljakovin, malo škroba ali maščob\n• Veže vodo in testo\n• Cenejše od mlečnih beljakovin",
    "inTheDough": "Žejne: dodajte malo več tekočine, sicer postane testo trdo.",
    "duringCooking": "Strdijo se z jajcem in utrdijo vabo.",
    "finishedBait": "Čvrste vabe z nevtralnim, zemeljskim okusom.",
    "watchOut": "• Malo okusa\n• Prilagodite tekočino",
    "comparedWith[0].text": "Grahove beljakovine so cenejše; krompirjeve so bolje uravnotežene in bolj vežejo.",
}

TECHNICAL["potato_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirane krompirjeve beljakovine; topni peptidi z uravnoteženim spektrom aminokislin. V dobavljeni obliki približno 75 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sprošča topne krompirjeve peptide in proste aminokisline iz vabe.",
    "primaryFunctions[1]": "Okrepi pikanten okus brez živalskih beljakovin.",
    "mechanisms[0].summary": "Encimi razrežejo beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; hidrolizirane beljakovine ne vežejo več.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glutaminska kislina, alanin in glicin, so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporablja se pri 1 do 8 odstotkih suhe mešanice kot topen atraktant.",
    "doughEffects.summary": "Raztopi se in testo rahlo zmehča; ne veže.",
    "cookingEffects.summary": "Ne strdi se; del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim pikantnim izločanjem, ki v nekaj urah oslabi.",
    "limitations[0]": "Preveč zmehča vabo.",
    "limitations[1]": "Vleče vlago: hranite ga zaprtega.",
    "limitations[2]": "Pri visokem deležu grenke note.",
    "comparisons[0].summary": "{{ingredient:pea_protein_hydrolysate}} je podoben; krompirjevi peptidi imajo boljše razmerje aminokislin.",
}

PLAIN["potato_protein_hydrolysate"] = {
    "whatIsIt": "Krompirjeve beljakovine, ki so jih razgradili encimi. Približno 75 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro pikantno krompirjevo izločanje\n• Okrepitev okusa brez živalskih beljakovin",
    "inTheDough": "Raztopi se in testo nekoliko zmehča.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro pikantno izločanje, ki oslabi.",
    "watchOut": "• Preveč zmehča vabo\n• Hranite ga zaprtega\n• V velikih količinah grenak",
    "comparedWith[0].text": "Grahov hidrolizat je podoben, manj uravnotežen.",
}

TECHNICAL["potato_starch"] = {
    "identity.shortDefinition": "Nativni krompirjev škrob; med kuhanjem močno nabrekne za gladko, tesno skorjo.",
    "primaryFunctions[0]": "Veže vabo, ko med kuhanjem želatinizira.",
    "primaryFunctions[1]": "Da gladko, tesno skorjo.",
    "mechanisms[0].summary": "Krompirjev škrob ima velika zrnca, ki močno nabreknejo in želatinizirajo pri približno 60 do 65 stopinjah Celzija ter dajo viskozno, elastično pasto.",
    "practicalUses.summary": "Uporablja se pri 2 do 10 odstotkih suhe mešanice kot vezivo.",
    "doughEffects.summary": "V surovem testu je na otip svilnat in suh; veže šele, ko je kuhan.",
    "cookingEffects.summary": "Med kuhanjem nabrekne in želatinizira, nato se strdi, ko se vaba ohladi.",
    "finishedBaitEffects.summary": "Vabe z gladko skorjo, ki dobro držijo skupaj.",
    "limitations[0]": "Veže šele kuhan: drobljivemu surovemu testu ne pomaga.",
    "limitations[1]": "Preveč da steklasto skorjo, ki počasi sprošča.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} da podobno prozorno, elastično strjenost; krompirjev škrob bolj nabrekne in bolj veže.",
}

PLAIN["potato_starch"] = {
    "whatIsIt": "Nativni krompirjev škrob.",
    "whyUseIt": "• Veže, ko je kuhan\n• Gladka, tesna skorja",
    "inTheDough": "V surovem testu je na otip svilnat in suh; veže šele, ko je kuhan.",
    "duringCooking": "Med kuhanjem nabrekne in se strdi, ko se ohladi.",
    "finishedBait": "Vabe z gladko skorjo, ki držijo skupaj.",
    "watchOut": "• Veže šele kuhan\n• Preveč da trdo skorjo",
    "comparedWith[0].text": "Tapiokin škrob je podoben, nekoliko šibkejši.",
}

TECHNICAL["poultry_meal"] = {
    "identity.shortDefinition": "Perutninska moka: predelana moka iz perutninskih stranskih proizvodov s približno 65 odstotki beljakovin in 12 odstotki maščob.",
    "primaryFunctions[0]": "Po zmerni ceni doda pikantne živalske beljakovine.",
    "primaryFunctions[1]": "V nemorskih vabah nadomesti del ribje moke.",
    "mechanisms[0].summary": "Predelava beljakovine skuha in posuši, zato so netopne in delujejo kot pikantna beljakovina za maso.",
    "practicalUses.summary": "2 do 15 odstotkov suhe mešanice.",
    "doughEffects.summary": "Zmerno vpija tekočino; njena maščoba naredi testo rahlo mastno.",
    "cookingEffects.summary": "Malo se spremeni; njene beljakovine so že kuhane.",
    "finishedBaitEffects.summary": "Pikantne vabe srednje trdote.",
    "limitations[0]": "Kakovost je odvisna od surovine in predelave.",
    "limitations[1]": "Njena maščoba lahko postane žarka; hranite jo na hladnem in zaprto.",
    "comparisons[0].summary": "Mesno-kostna moka ima manj beljakovin in veliko več pepela; {{ingredient:poultry_meal}} je bogatejša beljakovina.",
}

PLAIN["poultry_meal"] = {
    "whatIsIt": "Posušena, predelana perutninska moka.",
    "whyUseIt": "• Pikantne živalske beljakovine\n• Beljakovina, ki ni ribja\n• Uporabite 2–15 % suhe mešanice",
    "inTheDough": "Testo postane nekoliko mastno.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne, srednje čvrste vabe.",
    "watchOut": "• Kakovost se razlikuje\n• Hranite jo na hladnem in zaprto",
    "comparedWith[0].text": "Mesno-kostna moka ima manj beljakovin in več kosti.",
}

TECHNICAL["prawn_meal"] = {
    "identity.shortDefinition": "Posušeni, mleti škampi z oklepom; sladek okus rakov. V dobavljeni obliki približno 48 odstotkov beljakovin, 6 odstotkov maščob in 8 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (48 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njena tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} so drobneje mlete, z manj oklepa in več beljakovinami; moka iz škampov je bolj groba in cenejša.",
}

PLAIN["prawn_meal"] = {
    "whatIsIt": "Posušeni, mleti škampi z oklepom. Približno 48 odstotkov beljakovin, z veliko oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Kozice v prahu so bolj fine in imajo več beljakovin; moka iz škampov je bolj groba.",
}

TECHNICAL["pre_cooked_semolina"] = {
    "identity.shortDefinition": "Na pari kuhan in posušen zdrob iz trde pšenice; približno 12 odstotkov beljakovin. Njegov škrob je deloma že želatiniziran.",
    "primaryFunctions[0]": "Surovo testo veže prej kot navaden zdrob.",
    "primaryFunctions[1]": "Da telo in čvrsto skorjo.",
    "mechanisms[0].summary": "Kuhanje na pari je želatiniziralo del škroba, zato delci vpijajo vodo in vežejo že v surovem testu; kuhanje strjevanje dokonča.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot strukturni nosilec.",
    "doughEffects.summary": "Tekočino vpija hitreje kot surov zdrob in testo prej drži skupaj.",
    "cookingEffects.summary": "Hitro se strdi; zadošča krajše kuhanje.",
    "finishedBaitEffects.summary": "Čvrste vabe z gladko skorjo.",
    "limitations[0]": "Vsebuje gluten.",
    "limitations[1]": "Strukturni nosilec, ne atraktant.",
    "comparisons[0].summary": "{{ingredient:semolina}} je surov in grob, veže kasneje in se med kuhanjem bolj strdi; predkuhana kakovost veže prej in bolj.",
}

PLAIN["pre_cooked_semolina"] = {
    "whatIsIt": "Zdrob, kuhan na pari in posušen.",
    "whyUseIt": "• Surovo testo veže prej\n• Telo in čvrsta skorja",
    "inTheDough": "Tekočino vpija hitreje kot surov zdrob in prej drži skupaj.",
    "duringCooking": "Hitro se strdi; krajše kuhanje zadošča.",
    "finishedBait": "Čvrste vabe z gladko skorjo.",
    "watchOut": "• Vsebuje gluten\n• Ni atraktant",
    "comparedWith[0].text": "Surov zdrob veže kasneje in se med kuhanjem bolj strdi.",
}

TECHNICAL["pre_digested_fishmeal"] = {
    "identity.shortDefinition": "Encimsko predprebavljen koncentrat ribjih beljakovin iz topnih peptidov in prostih aminokislin. V dobavljeni obliki približno 82 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Encimska predprebava pusti večino beljakovin kot topne peptide in proste aminokisline, ki se hitro raztopijo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino in testo naredi opazno mehkejše in bolj lepljivo kot enaka količina ribje moke; veže šibko.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} je najbolj znan blagovni izdelek te vrste z navedeno topnostjo; oba se uporabljata enako.",
}

PLAIN["pre_digested_fishmeal"] = {
    "whatIsIt": "Ribje beljakovine, ki so jih encimi predprebavili. Približno 82 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi mehkejše in bolj lepljivo kot navadna ribja moka.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "CPSP 90 je blagovni izdelek iste vrste, ki se uporablja enako.",
}

TECHNICAL["predigested_fish_liquid"] = {
    "identity.shortDefinition": "Tekoče ribje beljakovine, predprebavljene z encimi; topni peptidi, ki se hitro izločajo. V dobavljeni obliki približno 14 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen ribji okus, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčena ali razredčena kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite jo na hladnem in zaprto ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_predigested_fish}} je zelo podoben izdelek iz celih rib.",
}

PLAIN["predigested_fish_liquid"] = {
    "whatIsIt": "Tekoče ribje beljakovine, ki so jih encimi predprebavili.",
    "whyUseIt": "• Hiter ribji okus v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj je po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite jo na hladnem in zaprto; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Tekoča predprebavljena riba je skoraj enaka.",
}

TECHNICAL["predigested_marine_meal"] = {
    "identity.shortDefinition": "Blagovni topen koncentrat ribjih beljakovin (CPSP 90), predprebavljen z encimi, tako da je večina beljakovin topna. V dobavljeni obliki približno 82 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Encimska predprebava pusti večino beljakovin kot topne peptide in proste aminokisline; proizvajalec navede topni delež.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice, namesto dela ribje moke, kjer naj vaba hitro izloča beljakovine; nad približno desetino mešanice se testo zmehča in vaba hitro razpade.",
    "doughEffects.summary": "Del praška se raztopi v jajcih, zato testo kmalu po mešanju postane mehko in lepljivo ter se med počivanjem še mehča; valjajte ga takoj in v mehki mešanici ohranite njen delež zmeren.",
    "cookingEffects.summary": "Netopni del se strdi z jajcem kot ribja moka; topni del se ne strdi in del ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus in ohranijo počasnejše izločanje iz deleža moke; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in vsebuje ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako daleč so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} je splošna oblika iste zamisli; ta izdelek ima navedeno topnost, zato se obnaša bolj predvidljivo.",
}

PLAIN["predigested_marine_meal"] = {
    "whatIsIt": "Blagovni koncentrat ribjih beljakovin, predprebavljen z encimi (CPSP 90). Približno 82 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in hitro izločajoči se del\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Ko se raztaplja, se zmehča in postane lepljiva: valjajte kmalu po mešanju.",
    "duringCooking": "Del moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Zgodaj močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Splošna predprebavljena ribja moka je ista zamisel, manj natančno opredeljena.",
}

TECHNICAL["propylene_glycol"] = {
    "identity.shortDefinition": "Propilen glikol (propan-1,2-diol, E1520): bistra, skoraj brez vonja tekočina z gostoto približno 1,04 g/ml, ki se uporablja kot vlažilec ter topilo in nosilec arom.",
    "primaryFunctions[0]": "Z zadrževanjem vode ohranja obstojne vabe mehke.",
    "primaryFunctions[1]": "Raztaplja in nosi koncentrate arom, tudi oljnate.",
    "primaryFunctions[2]": "Sistemu konzerviranja doda blag protimikrobni učinek.",
    "mechanisms[0].summary": "Kot majhen diol veže vodo in zniža aktivnost vode v vabi, kar upočasni mikrobe in sušenje.",
    "mechanisms[1].summary": "Meša se z vodo in raztaplja številne nepolarne molekule arom, zato se aroma, ki jo nosi, enakomerno razporedi po tekoči fazi testa.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 2 do 10 odstotkih suhe mešanice (20 do 100 ml na kg) v obstojnih vabah, navadno skupaj s konzervansom, kot je {{ingredient:potassium_sorbate}}; večina komercialnih arom za vabe ga že uporablja kot nosilec.",
    "doughEffects.summary": "Testo redči in mehča ter pomaga, da se tekoče arome enakomerno vmešajo; vezave ne prinese.",
    "cookingEffects.summary": "Njegovo vrelišče je precej višje od vode, zato ga večina med običajnim kuhanjem ostane v vabi; nekaj ga preide v vodo.",
    "finishedBaitEffects.summary": "Mehke, rahlo vlažne vabe, ki se počasi sušijo; pri visokih odmerkih ima rahlo grenko-sladek okus.",
    "limitations[0]": "Sam ne zadošča za konzerviranje vlažne vabe; kombinirajte ga z zaviralcem plesni in zaprtim shranjevanjem.",
    "limitations[1]": "Visoki odmerki dajo grenko noto ter moker, masten občutek.",
    "limitations[2]": "Dovoljene uporabe in meje se med predpisi za živila in krmo razlikujejo; upoštevajte deklaracijo izdelka.",
    "comparisons[0].summary": "{{ingredient:propylene_glycol}} je redkejši, boljše topilo za arome in rahlo protimikroben; glicerin je slajši in ohranja vabo mehkejšo.",
}

PLAIN["propylene_glycol"] = {
    "whatIsIt": "Redka, bistra tekočina, ki ohranja vabe vlažne in nosi arome.",
    "whyUseIt": "• Obstojne vabe ohranja mehke\n• Enakomerno razporedi tekoče arome\n• Malo pomaga proti plesni\n• Uporabite 20–100 ml na kg suhe mešanice",
    "inTheDough": "Zmehča testo in pomaga, da se arome vmešajo. Ne veže.",
    "duringCooking": "Med kuhanjem večinoma ostane v vabi.",
    "finishedBait": "Mehke vabe, ki se počasi sušijo.",
    "watchOut": "• Sam ni konzervans\n• Preveč ima grenak okus in je na otip masten\n• Upoštevajte odmerek z deklaracije",
    "comparedWith[0].text": "Glicerin je slajši in mehkejši; propilen glikol je redkejši in bolje nosi arome.",
}

TECHNICAL["psyllium_husk_powder"] = {
    "identity.shortDefinition": "Mlete psilijeve luščine: sluzasta vlaknina, ki nabrekne in veže vodo.",
    "primaryFunctions[0]": "Veže vodo v sluzast gel, ki drži testo skupaj.",
    "primaryFunctions[1]": "Doda topne vlaknine.",
    "mechanisms[0].summary": "Sluz luščin, arabinoksilan, vpije večkratnik svoje teže vode in nabrekne v lepljiv gel.",
    "practicalUses.summary": "Uporablja se pri 0,5 do 3 odstotkih suhe mešanice, z dodatno vodo in počitkom pred valjanjem.",
    "doughEffects.summary": "Nabreka več minut ter testo naredi lepljivo in povezano.",
    "cookingEffects.summary": "Gel med kuhanjem zdrži.",
    "finishedBaitEffects.summary": "Povezane vabe, ki zadržujejo vodo.",
    "limitations[0]": "Potrebuje dodatno vodo in čas, da nabrekne.",
    "limitations[1]": "Preveč naredi testo sluzasto.",
    "comparisons[0].summary": "{{ingredient:guar_gum}} deluje pri manjših odmerkih in hitreje; psilij nabreka počasi in potrebuje več vode.",
}

PLAIN["psyllium_husk_powder"] = {
    "whatIsIt": "Mlete luščine semen psilija, vlaknina, ki nabrekne.",
    "whyUseIt": "• Veže vodo v lepljiv gel\n• Topne vlaknine",
    "inTheDough": "Nekaj minut nabreka in testo naredi lepljivo. Dodajte malo več vode in pustite počivati.",
    "duringCooking": "Gel med kuhanjem zdrži.",
    "finishedBait": "Vabe, ki držijo skupaj in ohranijo vlago.",
    "watchOut": "• Potrebuje dodatno vodo in počitek\n• Preveč postane sluzasto",
    "comparedWith[0].text": "Guar gumi deluje hitreje pri manjših odmerkih.",
}

TECHNICAL["ptx"] = {
    "identity.shortDefinition": "PTX: blagovna začinjena krepilna hrana za ptice s toplo aromatično noto; v dobavljeni obliki približno 14 odstotkov beljakovin in 7 odstotkov maščob.",
    "primaryFunctions[0]": "Doda toplo, začinjeno-aromatično noto.",
    "primaryFunctions[1]": "Služi kot aromatični delež vab s hrano za ptice in ribjo moko.",
    "mechanisms[0].summary": "Začimbe na osnovi prepečenca in semen sproščajo v vodo aromatične, rahlo pekoče spojine; mešanica začimb je proizvajalčeva.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice, navadno pri spodnji meji kot aromatični delež.",
    "doughEffects.summary": "Vpija tekočino in veže šibko; pri nizkih deležih testo malo spremeni.",
    "cookingEffects.summary": "Aroma prenese kuhanje.",
    "finishedBaitEffects.summary": "Vabe s toplim, začinjenim izločanjem.",
    "limitations[0]": "Recept je proizvajalčev in se lahko spremeni.",
    "limitations[1]": "Veliki deleži zmehčajo vabo in prekrijejo druge arome.",
    "comparisons[0].summary": "{{ingredient:robin_red}} temelji na kapsikumu ter da rdečo barvo in pekočnost; PTX je bolj aromatičen kot pekoč in se uporablja zaradi note začimb.",
}

PLAIN["ptx"] = {
    "whatIsIt": "Blagovna začinjena krepilna hrana za ptice.",
    "whyUseIt": "• Topla, začinjeno-aromatična nota\n• Aromatični delež mešanice",
    "inTheDough": "Veže šibko; pri nizkih deležih testo malo spremeni.",
    "duringCooking": "Aroma prenese kuhanje.",
    "finishedBait": "Vabe s toplim, začinjenim izločanjem.",
    "watchOut": "• Recept določi proizvajalec\n• Preveč prekrije druge arome",
    "comparedWith[0].text": "Robin Red je rdeč in pekoč; PTX je bolj aromatičen.",
}

TECHNICAL["pumpkin_seed_flour"] = {
    "identity.shortDefinition": "Drobno mleta razmaščena beljakovinska moka iz bučnih semen. V dobavljeni obliki približno 60 odstotkov beljakovin, 8 odstotkov maščob in 5 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda zeleno, oreškasto ozadje in rastlinske beljakovine (60 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo ter zelenim, oreškastim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_meal}} je bolj groba pogača z več olja.",
}

PLAIN["pumpkin_seed_flour"] = {
    "whatIsIt": "Drobno mleta razmaščena beljakovinska moka iz bučnih semen. Približno 60 odstotkov beljakovin.",
    "whyUseIt": "• Zeleno, oreškasto ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe z zelenim, oreškastim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem",
    "comparedWith[0].text": "Bučna pogača je bolj groba in bolj oljnata.",
}

TECHNICAL["pumpkin_seed_meal"] = {
    "identity.shortDefinition": "Stiskana pogača bučnih semen; zelena, oreškasta in bogata z beljakovinami. V dobavljeni obliki približno 55 odstotkov beljakovin, 10 odstotkov maščob in 5 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda zeleno, oreškasto ozadje in rastlinske beljakovine (55 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo ter zelenim, oreškastim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_flour}} je drobneje mleta in ima več beljakovin.",
}

PLAIN["pumpkin_seed_meal"] = {
    "whatIsIt": "Stiskana pogača bučnih semen; zelena in oreškasta. Približno 55 odstotkov beljakovin.",
    "whyUseIt": "• Zeleno, oreškasto ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe z zelenim, oreškastim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem",
    "comparedWith[0].text": "Moka iz bučnih semen je bolj fina in ima več beljakovin.",
}

TECHNICAL["pure_piperine"] = {
    "identity.shortDefinition": "Čisti piperin (95 odstotkov): izolirana pekoča spojina črnega popra.",
    "primaryFunctions[0]": "Doda pekočnost popra.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Piperin in morebitne sledi aromatičnih spojin popra so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,005 do 0,05 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s pekočnostjo popra, ki zdrži.",
    "limitations[0]": "Izjemno močan: tehtajte drobne količine.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Oleorezin črnega popra nosi tudi vonj popra; {{ingredient:pure_piperine}} je le pekočnost.",
}

PLAIN["pure_piperine"] = {
    "whatIsIt": "Pekoči del črnega popra, prečiščen.",
    "whyUseIt": "• Doda pekočnost popra\n• Močan že v majhnih količinah\n• Uporabite 0,005–0,05 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s pekočnostjo popra.",
    "watchOut": "• Tehtajte drobne količine\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Oleorezin diši tudi po popru.",
}

TECHNICAL["pva_fibers"] = {
    "identity.shortDefinition": "PVA vlakna: kratka, zelo trdna vlakna iz polivinil alkohola, ki ojačajo pasto za vabe za trnek.",
    "primaryFunctions[0]": "Naredi skorjo in telo vab za trnek žilavejša.",
    "primaryFunctions[1]": "Pomaga pasti držati skupaj okoli trnka.",
    "mechanisms[0].summary": "Vlakna, razporejena po pasti, premostijo razpoke in prenašajo obremenitev čeznje, zato se vaba upira kljuvanju in metanju; zelo trdne kakovosti se v hladni vodi skoraj ne raztopijo.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice; ščepec enakomerno razporedite po pasti.",
    "doughEffects.summary": "Pasto naredijo bolj povezano in rahlo vlaknato; če jih dodate naenkrat, se sprimejo v kepe.",
    "cookingEffects.summary": "Vlakna ostanejo cela; vaba med kuhanjem bolje obdrži obliko.",
    "finishedBaitEffects.summary": "Žilavejše vabe za trnek, ki dlje zdržijo nadležne ribe.",
    "limitations[0]": "Brez hranilne vrednosti.",
    "limitations[1]": "Če niso dobro razporejena, se sprimejo v kepe.",
    "comparisons[0].summary": "Smola utrdi celo vabo; {{ingredient:pva_fibers}} jo ojačajo, ne da bi jo naredila trdo.",
}

PLAIN["pva_fibers"] = {
    "whatIsIt": "Kratka, plastiki podobna vlakna, ki ojačajo vabe za trnek.",
    "whyUseIt": "• Žilavejša skorja vab za trnek\n• Pasta drži na trnku\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Pasta bolje drži skupaj. Dodajajte po ščepec.",
    "duringCooking": "Vlakna ostanejo cela.",
    "finishedBait": "Žilavejše vabe za trnek, ki zdržijo male ribe.",
    "watchOut": "• Brez hranilne vrednosti\n• Dobro jih razporedite, sicer se sprimejo",
    "comparedWith[0].text": "Smola naredi vabe trde; vlakna jih naredijo žilave.",
}

TECHNICAL["rapeseed_meal"] = {
    "identity.shortDefinition": "Stiskana ogrščična pogača; bogata z beljakovinami, z rahlo grenko noto. V dobavljeni obliki približno 35 odstotkov beljakovin, 3 odstotke maščob in 12 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda rahlo grenko, zemeljsko ozadje in rastlinske beljakovine (35 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo ter rahlo grenkim, zemeljskim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "limitations[2]": "Zaradi glukozinolatov rahlo grenka: naj bo manjši delež.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} so blažje in bolj vlaknate; ogrščična pogača ima več beljakovin, a grenko noto.",
}

PLAIN["rapeseed_meal"] = {
    "whatIsIt": "Stiskana ogrščična pogača; rahlo grenka. Približno 35 odstotkov beljakovin.",
    "whyUseIt": "• Rahlo grenko, zemeljsko ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe z rahlo grenkim, zemeljskim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem\n• Rahlo grenka: uporabite malo",
    "comparedWith[0].text": "Sončnične tropine so blažje.",
}

TECHNICAL["raspberry_flavour"] = {
    "identity.shortDefinition": "Aroma maline: koncentrat sladke arome maline.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Deluje s smetano in sladkimi osnovami.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Jagoda bolj spominja na marmelado; {{ingredient:raspberry_flavour}} je bolj trpka in bolj parfumska.",
}

PLAIN["raspberry_flavour"] = {
    "whatIsIt": "Sladka aroma maline kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Jagoda bolj spominja na marmelado.",
}

TECHNICAL["red_biscuit_meal"] = {
    "identity.shortDefinition": "Sladke rdeče obarvane piškotne drobtine s papriko. V dobavljeni obliki približno 12 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Obarva vabe rdeče in doda pikantno-sladko noto.",
    "primaryFunctions[1]": "Zlahka razpade in pomaga vabi sproščati snovi.",
    "primaryFunctions[2]": "Dobro nosi arome in olja.",
    "mechanisms[0].summary": "Pečen prepečenec in keks z jajci, medom ali sladkorjem, moko iz semen in vitamini: predkuhan škrob, ki takoj vpije tekočino, s topnimi sladkorji, ki se izločajo. Paprika ali kapsikum dajeta rdečo barvo in pekočnost.",
    "mechanisms[1].summary": "Škrob je bil želatiniziran pri peki, zato hrana v testu nabrekne, med kuhanjem pa ne zgradi veliko dodatne čvrstosti.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v vabah s hrano za ptice, ob zdrobu ali moki za strukturo in mlečnih ali morskih beljakovinah za hranilno vrednost.",
    "doughEffects.summary": "Hitro vpija tekočino in da mehko testo, ki se zlahka vali; veže šibko.",
    "cookingEffects.summary": "Doda malo čvrstosti; vaba se utrdi predvsem zaradi jajc.",
    "finishedBaitEffects.summary": "Mehke do srednje čvrste vabe, ki zlahka razpadejo, s sladkim, pikantnim izločanjem okusa po kruhu.",
    "limitations[0]": "Sestava se razlikuje od izdelka do izdelka: odloča deklaracija.",
    "limitations[1]": "Veliki deleži dajo mehke vabe, ki hitro razpadejo.",
    "limitations[2]": "Sladkorji in maščobe se postarajo; hranite jo dobro zaprto.",
    "comparisons[0].summary": "{{ingredient:yellow_biscuit_meal}} je navadna rumena različica.",
}

PLAIN["red_biscuit_meal"] = {
    "whatIsIt": "Sladke rdeče piškotne drobtine s papriko. Približno 12 odstotkov beljakovin.",
    "whyUseIt": "• Rdeča barva in pikantna sladkost\n• Pomaga vabi razpasti\n• Nosi arome in olja",
    "inTheDough": "Hitro vpija tekočino; testo je mehko in se zlahka vali.",
    "duringCooking": "Doda malo čvrstosti; delo opravijo jajca.",
    "finishedBait": "Mehkejše vabe, ki zlahka razpadejo, z rdečim, pikantnim izločanjem.",
    "watchOut": "• Izdelki se razlikujejo: preberite deklaracijo\n• Preveč da mehke vabe\n• Hranite jo zaprto",
    "comparedWith[0].text": "Moka iz rumenih piškotov je navadna različica.",
}

TECHNICAL["refined_cod_oil"] = {
    "identity.shortDefinition": "Rafinirano olje trske: dezodorirano olje iz trskinih jeter z blažjim vonjem kot surovo olje.",
    "primaryFunctions[0]": "Doda blag morski vonj in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Dezodoriranje odstrani velik del vonja.",
    "comparisons[0].summary": "Surovo olje iz trskinih jeter diši veliko močneje; {{ingredient:refined_cod_oil}} je blažje.",
}

PLAIN["refined_cod_oil"] = {
    "whatIsIt": "Prečiščeno olje iz trskinih jeter.",
    "whyUseIt": "• Doda blag morski vonj\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Blažji vonj",
    "comparedWith[0].text": "Surovo olje iz trskinih jeter je močnejše.",
}

TECHNICAL["refined_krill_oil"] = {
    "identity.shortDefinition": "Rafinirano olje krila: rafinirano olje krila z blažjim vonjem in temno rdečo barvo.",
    "primaryFunctions[0]": "Doda blag vonj rakov, rdečo barvo in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Rafiniranje odstrani del vonja.",
    "comparisons[0].summary": "Surovo olje krila diši močneje; {{ingredient:refined_krill_oil}} je blažje.",
}

PLAIN["refined_krill_oil"] = {
    "whatIsIt": "Prečiščeno olje krila.",
    "whyUseIt": "• Doda blag vonj rakov in rdečo barvo\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Blažji vonj",
    "comparedWith[0].text": "Surovo olje krila je močnejše.",
}

TECHNICAL["rennet_casein"] = {
    "identity.shortDefinition": "Sirilni kazein: mlečna beljakovina, strjena s sirilom, oprana in posušena; bogat s kalcijem in najbolj žilav kazein. V dobavljeni obliki približno 86 odstotkov beljakovin in 1 odstotek maščob.",
    "primaryFunctions[0]": "Kot gosta osnova iz mlečnih beljakovin gradi čvrste, obstojne vabe.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin (86 odstotkov) skoraj brez maščob ali laktoze.",
    "primaryFunctions[2]": "Ko se navlaži, veže in drži testo z malo moke.",
    "mechanisms[0].summary": "Strjevanje s sirilom ohrani kalcij v kazeinu, zato delci ostanejo netopni in vodo vpijajo počasi.",
    "mechanisms[1].summary": "Navlaženi delci kazeina nabreknejo in se stisnejo v gosto, gumijasto maso; kazein je obstojen pri segrevanju in se med kuhanjem ne strdi, jajce, ki se strdi okoli njega, pa da eno najčvrstejših struktur pri izdelavi vab.",
    "practicalUses.summary": "Uporablja se pri 5 do 30 odstotkih suhe mešanice v mešanicah mlečnih beljakovin in trdih vab za trnek, navadno uravnotežen s topnim kazeinatom, sirotko ali hidrolizatom, ki prinese privlačnost.",
    "doughEffects.summary": "Tekočino vpija počasi: testo se sprva zdi suho in se med počivanjem strdi, zato ga pustite nekaj minut počivati, preden popravite tekočino.",
    "cookingEffects.summary": "Med kuhanjem se jajce strdi okoli nabreklega kazeina in da žilavo, gumijasto skorjo; dolgo kuhanje vabo opazno utrdi.",
    "finishedBaitEffects.summary": "Trde, dolgo obstojne vabe, ki se upirajo nadležnim ribam in počasi razpadajo, same pa malo izločajo.",
    "limitations[0]": "Visoki deleži dajo zelo trde, gumijaste vabe, ki počasi razpadajo.",
    "limitations[1]": "Sam je brez okusa: prinese malo privlačnosti in malo izloča.",
    "limitations[2]": "Kakovosti se razlikujejo po zrnatosti in beljakovinah; fine kakovosti se laže mešajo in valjajo.",
    "comparisons[0].summary": "Kisli ali mlečnokislinski {{ingredient:casein}} prav tako utrdi vabe; sirilni kazein zadrži več kalcija in da najbolj žilave, najbolj gumijaste vabe od obeh.",
}

PLAIN["rennet_casein"] = {
    "whatIsIt": "Kazein, strjen s sirilom; najbolj žilav kazein. Približno 86 odstotkov beljakovin, skoraj brez maščob.",
    "whyUseIt": "• Vabe naredi čvrste in obstojne\n• Veliko beljakovin, skoraj brez maščob\n• Veže, ko je navlažen",
    "inTheDough": "Tekočino vpija počasi. Pustite testo počivati, preden dodate več tekočine.",
    "duringCooking": "Jajce okoli njega se med kuhanjem strdi žilavo in gumijasto. Dlje ko kuhate, trša je vaba.",
    "finishedBait": "Trde, obstojne vabe, s katerimi imajo male ribe težave; same imajo malo okusa.",
    "watchOut": "• Preveč da kamnito trde vabe\n• Dodajte atraktante: sam ima malo okusa\n• Fine kakovosti se laže valjajo",
    "comparedWith[0].text": "Navaden kazein je nekoliko manj žilav.",
}

TECHNICAL["rice_flour"] = {
    "identity.shortDefinition": "Fina bela riževa moka; gladek nosilec brez glutena, ki se čisto vali. V dobavljeni obliki približno 7 odstotkov beljakovin in 1,4 odstotka maščob.",
    "primaryFunctions[0]": "Nosi druge sestavine kot poceni osnova za maso.",
    "primaryFunctions[1]": "Omogoči, da se testo zlahka in čisto vali.",
    "primaryFunctions[2]": "Zmerno veže, ko se škrob med kuhanjem strdi.",
    "mechanisms[0].summary": "Škrobna zrnca med kuhanjem nabreknejo in želatinizirajo ter utrdijo skorjo in notranjost, ko se vaba ohladi.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot nosilec; ostanite pod približno polovico mešanice, saj doda malo hranilne vrednosti ali privlačnosti.",
    "doughEffects.summary": "Fina riževa moka zlahka vpija tekočino in se čisto vali; nima glutena, zato da gladko, krhko pasto, ki jo skupaj drži beljak.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; kratko kuhanje pusti sredino mehko.",
    "finishedBaitEffects.summary": "Čvrste vabe fine teksture, ki enakomerno razpadajo in nosijo dodane atraktante.",
    "limitations[0]": "Revna z beljakovinami in privlačnostjo: nosilec, ne signal hrane.",
    "limitations[1]": "Veliki deleži dajo težke, goste vabe, ki počasi razpadajo.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} doda raztegljivost glutena; riževa moka je brez glutena, bolj gladka in da nekoliko tršo strjenost.",
}

PLAIN["rice_flour"] = {
    "whatIsIt": "Fina bela riževa moka; brez glutena.",
    "whyUseIt": "• Poceni masa, ki nosi vse drugo\n• Zlahka se vali\n• Zmerno veže, ko je kuhana",
    "inTheDough": "Gladka in krhka; skupaj jo drži jajce.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo; kuhajte dovolj dolgo, sicer ostane sredina mehka.",
    "finishedBait": "Čvrste vabe fine teksture, ki nosijo vaše arome.",
    "watchOut": "• Nosilec, ne atraktant\n• Preveč da težke vabe",
    "comparedWith[0].text": "Pšenična moka je bolj raztegljiva; riževa moka je brez glutena.",
}

TECHNICAL["rice_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirane riževe beljakovine; blagi topni peptidi. V dobavljeni obliki približno 75 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sprošča blage topne riževe peptide in proste aminokisline iz vabe.",
    "primaryFunctions[1]": "Okrepi pikanten okus brez živalskih beljakovin.",
    "mechanisms[0].summary": "Encimi razrežejo beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; hidrolizirane beljakovine ne vežejo več.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glutaminska kislina, alanin in glicin, so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporablja se pri 1 do 8 odstotkih suhe mešanice kot topen atraktant.",
    "doughEffects.summary": "Raztopi se in testo rahlo zmehča; ne veže.",
    "cookingEffects.summary": "Ne strdi se; del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim pikantnim izločanjem, ki v nekaj urah oslabi.",
    "limitations[0]": "Preveč zmehča vabo.",
    "limitations[1]": "Vleče vlago: hranite ga zaprtega.",
    "limitations[2]": "Pri visokem deležu grenke note.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} je bolj pikanten; riževi peptidi so blažji.",
}

PLAIN["rice_protein_hydrolysate"] = {
    "whatIsIt": "Riževe beljakovine, ki so jih razgradili encimi; blage. Približno 75 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro, blago pikantno riževo izločanje\n• Okrepitev okusa brez živalskih beljakovin",
    "inTheDough": "Raztopi se in testo nekoliko zmehča.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro pikantno izločanje, ki oslabi.",
    "watchOut": "• Preveč zmehča vabo\n• Hranite ga zaprtega\n• V velikih količinah grenak",
    "comparedWith[0].text": "Sojin hidrolizat je bolj pikanten.",
}

TECHNICAL["river_crab_meal"] = {
    "identity.shortDefinition": "Moka iz sladkovodnih rakovic z oklepom; beljakovine rakov in minerali oklepa. V dobavljeni obliki približno 35 odstotkov beljakovin, 4 odstotke maščob in 12 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (35 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njena tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:crab_meal}} iz morskih rakovic je zelo podobna in ima nekoliko več oklepa; obe sta moki za teksturo in okus v manjšem deležu.",
}

PLAIN["river_crab_meal"] = {
    "whatIsIt": "Moka iz sladkovodnih rakovic z oklepom. Približno 35 odstotkov beljakovin, z veliko oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Moka iz morskih rakovic je zelo podobna in ima nekoliko več oklepa.",
}

TECHNICAL["rna_yeast_extract"] = {
    "identity.shortDefinition": "RNA kvasni izvleček: kvasni izvleček, obogaten z ribonukleinsko kislino in nukleotidi, približno 55 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda pikantno privlačnost kvasa, bogato z umami, ki deluje vse leto.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin in vitaminov B.",
    "mechanisms[0].summary": "Kvasni izvleček je topna notranjost kvasnih celic: peptidi, proste aminokisline (zlasti glutamat) in nukleotidi, ki se skoraj popolnoma raztopijo in dajo močno, pikantno izločanje.",
    "practicalUses.summary": "1 do 5 odstotkov suhe mešanice; v dobavljeni obliki približno 55 odstotkov beljakovin in 0,5 odstotka maščob.",
    "doughEffects.summary": "Raztopi se in testo naredi lepljivo.",
    "cookingEffects.summary": "Del preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Močno pikantno izločanje, najhitrejše takoj po metu.",
    "limitations[0]": "Higroskopen: hranite ga dobro zaprtega, sicer se spremeni v trdo kepo.",
    "limitations[1]": "Del njegovega dušika je nukleinska kislina, ne beljakovine.",
    "comparisons[0].summary": "Kvasni nukleotidi so zgoščen nukleotidni del; {{ingredient:rna_yeast_extract}} prinese tudi peptide in aminokisline.",
}

PLAIN["rna_yeast_extract"] = {
    "whatIsIt": "Kvasni izvleček z dodatnimi nukleotidi.",
    "whyUseIt": "• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n• Uporabite 1–5 % suhe mešanice",
    "inTheDough": "Raztopi se; testo postane lepljivo.",
    "duringCooking": "Nekaj se ga med kuhanjem izpere.",
    "finishedBait": "Močno pikantno izločanje.",
    "watchOut": "• Hranite ga zaprtega: se strdi v kepe\n• Ves njegov dušik ni beljakovina",
    "comparedWith[0].text": "Kvasni nukleotidi so bolj zgoščeni.",
}

TECHNICAL["robin_red"] = {
    "identity.shortDefinition": "Robin Red: blagovna začinjena rdeča hrana za kondicijo ptic na osnovi kapsikuma; klasičen atraktant za toplo vodo. V dobavljeni obliki približno 12 odstotkov beljakovin in 8 odstotkov maščob.",
    "primaryFunctions[0]": "Vabe obarva temno rdeče in izloča začinjen rdeč oblak.",
    "primaryFunctions[1]": "Doda topel, začinjen okus.",
    "primaryFunctions[2]": "Služi kot aromatični delež vab s hrano za ptice in ribjo moko.",
    "mechanisms[0].summary": "Kapsikum (paprika) in začimbe na osnovi prepečenca ali keksa; rdeči karotenoidi in pekoče spojine dajejo barvo in pekočnost.",
    "mechanisms[1].summary": "Fini rdeči delci in topna barva prehajajo v vodo in dajo viden oblak, najmočnejši v topli vodi.",
    "practicalUses.summary": "Uporablja se pri 1 do 10 odstotkih suhe mešanice.",
    "doughEffects.summary": "Majhen delež finega rdečega prahu obarva celo testo; vpije malo jajc in se zlahka vali.",
    "cookingEffects.summary": "Barva in začimbe preneseta kuhanje.",
    "finishedBaitEffects.summary": "Rdeče vabe z začinjenim izločanjem, ki ustrezajo topli vodi.",
    "limitations[0]": "Recept je proizvajalčev in se lahko spremeni.",
    "limitations[1]": "Veže šibko; veliki deleži zmehčajo vabo.",
    "limitations[2]": "Obarva roke in opremo.",
    "comparisons[0].summary": "{{ingredient:haiths_super_red}} je bolj intenzivna rdeča barvna hrana iste vrste istega proizvajalca.",
}

PLAIN["robin_red"] = {
    "whatIsIt": "Blagovna začinjena rdeča hrana za ptice na osnovi kapsikuma.",
    "whyUseIt": "• Temno rdeča barva in začinjen oblak\n• Topel, začinjen okus\n• Aromatični delež mešanice",
    "inTheDough": "Malo obarva celo testo rdeče; zlahka se vali.",
    "duringCooking": "Barva in začimbe preneseta kuhanje.",
    "finishedBait": "Rdeče, začinjene vabe, ki ustrezajo topli vodi.",
    "watchOut": "• Recept določi proizvajalec\n• Preveč zmehča vabo\n• Obarva roke",
    "comparedWith[0].text": "Super Red je bolj intenzivno rdeč.",
}

TECHNICAL["robin_red_liquid"] = {
    "identity.shortDefinition": "Tekoči začinjen rdeč atraktant v slogu rdeče hrane za ptice; recept je proizvajalčev.",
    "primaryFunctions[0]": "Vabe obarva rdeče in izloča začinjen rdeč oblak.",
    "primaryFunctions[1]": "V tekočinah za namakanje in pasti doda topel, začinjen okus.",
    "mechanisms[0].summary": "Barvila in pekoče spojine kapsikuma, razpršene v tekočini, prehajajo iz vabe kot rdeč oblak.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice kot del mokrih sestavin.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Barva in začimbe preneseta kuhanje; nekaj se ju izpere.",
    "finishedBaitEffects.summary": "Rdeče vabe z začinjenim izločanjem.",
    "limitations[0]": "Recept določi proizvajalec.",
    "limitations[1]": "Obarva roke in opremo.",
    "comparisons[0].summary": "{{ingredient:robin_red}} je suha hrana za ptice; tekočina da njeno barvo in začimbe brez prepečenca.",
}

PLAIN["robin_red_liquid"] = {
    "whatIsIt": "Tekoči začinjen rdeč atraktant.",
    "whyUseIt": "• Rdeča barva in začinjen oblak\n• Topel začinjen okus",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Barva in začimbe preneseta kuhanje.",
    "finishedBait": "Rdeče vabe z začinjenim izločanjem.",
    "watchOut": "• Recept določi proizvajalec\n• Obarva roke",
    "comparedWith[0].text": "Robin Red je suha različica s prepečencem.",
}

TECHNICAL["rock_salt"] = {
    "identity.shortDefinition": "Groba kamena sol iz rudnika: skoraj čisti natrijev klorid v velikih kristalih.",
    "primaryFunctions[0]": "Začini vabo.",
    "primaryFunctions[1]": "Rahlo zniža aktivnost vode.",
    "mechanisms[0].summary": "Raztopljeni natrijev klorid zniža aktivnost vode in okrepi slan okus; pri 0,5 do 2 odstotkih suhe mešanice je njegov učinek na mikrobe majhen v primerjavi z vlažilci in konzervansi.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice; kristale najprej raztopite v jajcih, da ne pustijo zrnatih žepkov.",
    "doughEffects.summary": "Grobi kristali se raztapljajo počasi; neraztopljena zrna lahko pustijo slana mesta.",
    "cookingEffects.summary": "Ostane v vabi; nekaj je preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Slan okus, ki se v vodi hitro izloča.",
    "limitations[0]": "Ostanite pod 2 odstotkoma mešanice.",
    "limitations[1]": "Veliki kristali se v suhi mešanici neenakomerno porazdelijo.",
    "comparisons[0].summary": "Prah se raztopi takoj; grobo {{ingredient:rock_salt}} najprej raztopite v tekočini.",
}

PLAIN["rock_salt"] = {
    "whatIsIt": "Grobi kristali soli iz solnih rudnikov.",
    "whyUseIt": "• Začini vabo\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Najprej jo raztopite v jajcih, sicer pusti slana mesta.",
    "duringCooking": "Večinoma ostane v vabi.",
    "finishedBait": "Slan okus, ki se hitro izloča.",
    "watchOut": "• Ostanite pod 2 %\n• Veliki kristali se neenakomerno vmešajo",
    "comparedWith[0].text": "Oblika v prahu se raztopi takoj.",
}

TECHNICAL["rock_salt_powder"] = {
    "identity.shortDefinition": "Drobno mleta kamena sol: skoraj čisti natrijev klorid, ki se hitro raztopi.",
    "primaryFunctions[0]": "Vabo enakomerno začini.",
    "primaryFunctions[1]": "Rahlo zniža aktivnost vode.",
    "mechanisms[0].summary": "Raztopljeni natrijev klorid zniža aktivnost vode in okrepi slan okus; pri 0,5 do 2 odstotkih suhe mešanice je njegov učinek na mikrobe majhen v primerjavi z vlažilci in konzervansi.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, primešano neposredno praškom.",
    "doughEffects.summary": "Enakomerno se razporedi in takoj raztopi; pri teh odmerkih malo vpliva na delo s testom.",
    "cookingEffects.summary": "Ostane v vabi; nekaj je preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Enakomeren, slan okus, ki se hitro izloča.",
    "limitations[0]": "Ostanite pod 2 odstotkoma mešanice.",
    "limitations[1]": "Fina sol se v vlažnem shranjevanju strdi v kepe.",
    "comparisons[0].summary": "Morska sol prinese nekaj več mineralov; {{ingredient:rock_salt_powder}} je navadna oblika, ki se hitro raztopi.",
}

PLAIN["rock_salt_powder"] = {
    "whatIsIt": "Drobno mleta kamena sol.",
    "whyUseIt": "• Vabo enakomerno začini\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Enakomerno se vmeša in takoj raztopi.",
    "duringCooking": "Večinoma ostane v vabi.",
    "finishedBait": "Enakomeren, slan okus.",
    "watchOut": "• Ostanite pod 2 %\n• Hranite jo na suhem, sicer se strdi v kepe",
    "comparedWith[0].text": "Morska sol ima nekaj dodatnih mineralov; ta je navadna sol.",
}

TECHNICAL["rosemary_extract"] = {
    "identity.shortDefinition": "Izvleček rožmarina: koncentrat antioksidantov karnozolne kisline in karnozola v tekočem oljnem nosilcu.",
    "primaryFunctions[0]": "Ščiti olja in mastne moke pred žarkostjo.",
    "primaryFunctions[1]": "V vabah z veliko olja dopolnjuje tokoferole.",
    "mechanisms[0].summary": "Njegovi fenolni diterpeni lovijo proste radikale, ki poganjajo oksidacijo maščob, in vežejo kovinske ione.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,05 do 0,3 odstotka suhe mešanice (0,5 do 3 ml na kg), vmešan v olje.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Obstojen pri segrevanju; koristen za vabe, ki se kuhajo ali pečejo.",
    "finishedBaitEffects.summary": "Olja dlje ostanejo sveža; pri visokih odmerkih rahla zeliščna nota.",
    "limitations[0]": "Prevelik odmerek doda zeliščen, grenak okus.",
    "limitations[1]": "Moč je odvisna od vsebnosti karnozolne kisline v izdelku.",
    "comparisons[0].summary": "Tokoferoli so izbira nevtralnega okusa; {{ingredient:rosemary_extract}} je zelo obstojen pri segrevanju, a lahko doda zeliščno noto.",
}

PLAIN["rosemary_extract"] = {
    "whatIsIt": "Koncentrat rožmarina, ki ščiti maščobe.",
    "whyUseIt": "• Upočasni žarkost olja\n• Dobro deluje z vitaminom E\n• Uporabite 0,5–3 ml na kg suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Dobro prenese toploto.",
    "finishedBait": "Olja dlje ostanejo sveža.",
    "watchOut": "• Preveč ima zeliščen okus\n• Izdelki se razlikujejo po moči",
    "comparedWith[0].text": "Vitamin E je nevtralnega okusa; rožmarin lahko doda zeliščno noto.",
}

TECHNICAL["rye_flour"] = {
    "identity.shortDefinition": "Srednja ržena moka; lepljiva, gosta in rahlo kisla. V dobavljeni obliki približno 9 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Nosi druge sestavine kot poceni osnova za maso.",
    "primaryFunctions[1]": "Omogoči, da se testo zlahka in čisto vali.",
    "primaryFunctions[2]": "Naredi lepljivo testo: njeni pentozanski gumiji zadržujejo vodo.",
    "mechanisms[0].summary": "Škrobna zrnca med kuhanjem nabreknejo in želatinizirajo ter utrdijo skorjo in notranjost, ko se vaba ohladi.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot nosilec; ostanite pod približno polovico mešanice, saj doda malo hranilne vrednosti ali privlačnosti.",
    "doughEffects.summary": "Ržena moka vpije veliko tekočine in da gosto, rahlo lepljivo testo; tvori malo glutena.",
    "cookingEffects.summary": "Škrob se med kuhanjem strdi in utrdi vabo; kratko kuhanje pusti sredino mehko.",
    "finishedBaitEffects.summary": "Čvrste vabe fine teksture, ki enakomerno razpadajo in nosijo dodane atraktante.",
    "limitations[0]": "Revna z beljakovinami in privlačnostjo: nosilec, ne signal hrane.",
    "limitations[1]": "Veliki deleži dajo težke, goste vabe, ki počasi razpadajo.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} tvori več glutena in se vali bolj čisto; ržena moka je zaradi pentozanov bolj lepljiva in da gostejšo vabo.",
}

PLAIN["rye_flour"] = {
    "whatIsIt": "Srednja ržena moka: lepljiva, gosta in rahlo kisla.",
    "whyUseIt": "• Poceni masa, ki nosi vse drugo\n• Zlahka se vali\n• Naredi lepljivo testo: njeni pentozanski gumiji zadržujejo vodo",
    "inTheDough": "Gosta in rahlo lepljiva; vpije veliko tekočine.",
    "duringCooking": "Med kuhanjem se strdi in utrdi vabo; kuhajte dovolj dolgo, sicer ostane sredina mehka.",
    "finishedBait": "Čvrste vabe fine teksture, ki nosijo vaše arome.",
    "watchOut": "• Nosilec, ne atraktant\n• Preveč da težke vabe",
    "comparedWith[0].text": "Pšenična moka se vali bolj čisto; ržena je bolj lepljiva.",
}

TECHNICAL["saccharin_blend"] = {
    "identity.shortDefinition": "Mešanica saharina: saharin, razredčen z dekstrozo, da je majhne količine sladkosti laže odmerjati.",
    "primaryFunctions[0]": "Vabo močno osladi (saharin v dekstrozi), ne da bi dodala maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Njena moč je odvisna od razredčitve izdelka.",
    "comparisons[0].summary": "Čisti natrijev saharin je na gram večkrat močnejši; {{ingredient:saccharin_blend}} zamenja moč za lažje tehtanje.",
}

PLAIN["saccharin_blend"] = {
    "whatIsIt": "Mešanica saharina: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (saharin v dekstrozi)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Izdelki se razlikujejo po moči",
    "comparedWith[0].text": "Čisti saharin je na gram veliko močnejši.",
}

TECHNICAL["saccharin_sodium"] = {
    "identity.shortDefinition": "Natrijev saharin: intenzivno sladilo, približno 400-krat slajše od sladkorja, zelo dobro topno in obstojno.",
    "primaryFunctions[0]": "Vabo močno osladi (približno 400-krat bolj kot sladkor), ne da bi dodal maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,05 do 0,3 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Pri višjih odmerkih opazen kovinski pookus.",
    "comparisons[0].summary": "Mešanica je saharin, razredčen z dekstrozo za lažje odmerjanje; {{ingredient:saccharin_sodium}} je čisto sladilo.",
}

PLAIN["saccharin_sodium"] = {
    "whatIsIt": "Natrijev saharin: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (približno 400-krat bolj kot sladkor)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,05–0,3 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Pri prevelikem odmerku kovinski pookus",
    "comparedWith[0].text": "Mešanica je razredčena in jo je laže odmerjati.",
}

TECHNICAL["salmon_flavour"] = {
    "identity.shortDefinition": "Aroma lososa: koncentrat arome lososa.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z dodatki, kot je {{ingredient:salmon_oil}}.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Olje lososa doda maščobo in pravo oljnato noto; {{ingredient:salmon_flavour}} močnejši vonj brez maščobe.",
}

PLAIN["salmon_flavour"] = {
    "whatIsIt": "Aroma lososa kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan ribji vonj",
    "comparedWith[0].text": "Olje lososa doda maščobo.",
}

TECHNICAL["salmon_hydro_extract"] = {
    "identity.shortDefinition": "Tekoči beljakovinski hidrolizat lososa z bogato aromo lososa. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus lososa, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} iz mešanih rib je nevtralna izbira; različica iz lososa ima bogatejši, bolj oljnat vonj.",
}

PLAIN["salmon_hydro_extract"] = {
    "whatIsIt": "Tekoči beljakovinski hidrolizat lososa z bogatim vonjem po lososu.",
    "whyUseIt": "• Hiter okus lososa v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Ribji hidrolizat je bolj nevtralen; losos diši bogateje.",
}

TECHNICAL["salmon_meal"] = {
    "identity.shortDefinition": "Ribja moka iz ostankov predelave lososa; mastna, rožnato obarvana in močno aromatična. V dobavljeni obliki približno 65 odstotkov beljakovin in 12 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (65 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Prinese ribje olje (12 odstotkov), ki doda energijo in oljno sled, ki se počasi širi.",
    "mechanisms[0].summary": "Približno 65 odstotkov beljakovin in 12 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo. Ribje olje naredi pasto na otip mehko in nekoliko mastno.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe. Olje v topli vodi naredi madež, v hladni pa upočasni sproščanje.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "limitations[3]": "Oljnate moke v hladni vodi sproščajo počasneje; pozimi jih uporabite manj.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} je iz celih rib ter ima več beljakovin in malo manj olja; moka iz lososa iz ostankov je mastnejša, bolj rožnata in se bolj spreminja s surovino.",
}

PLAIN["salmon_meal"] = {
    "whatIsIt": "Ribja moka iz ostankov lososa. Približno 65 odstotkov beljakovin in 12 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Ribje olje za energijo in oljno sled",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva. Na otip je mehka in nekoliko mastna.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus. V topli vodi pusti oljni madež.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži\n• V hladni vodi uporabite manj",
    "comparedWith[0].text": "Moka iz slanika ima več beljakovin in manj olja; moka iz lososa je mastnejša in bolj rožnata.",
}

TECHNICAL["salmon_oil"] = {
    "identity.shortDefinition": "Olje lososa: olje, stisnjeno iz lososa; sladka, bogata ribja aroma.",
    "primaryFunctions[0]": "Doda sladko, bogato ribjo aromo in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Olje iz gojenih in divjih rib se razlikuje po vonju.",
    "comparisons[0].summary": "Navadno ribje olje je ostrejše; {{ingredient:salmon_oil}} je slajše in bolj zaokroženo.",
}

PLAIN["salmon_oil"] = {
    "whatIsIt": "Olje iz lososa.",
    "whyUseIt": "• Doda sladko, bogato ribjo aromo\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Viri se razlikujejo",
    "comparedWith[0].text": "Ribje olje je ostrejše.",
}

TECHNICAL["sardine_anchovy_meal"] = {
    "identity.shortDefinition": "Mešana ribja moka iz sardel in sardonov; ostra standardna kakovost. V dobavljeni obliki približno 65 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (65 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 65 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:sardine_meal}} in {{ingredient:anchovy_meal}} sta njena dva dela; mešanica je med njima in izravna razlike med serijami.",
}

PLAIN["sardine_anchovy_meal"] = {
    "whatIsIt": "Mešana moka iz sardel in sardonov. Približno 65 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Je med moko iz sardel in moko iz sardonov.",
}

TECHNICAL["sardine_meal"] = {
    "identity.shortDefinition": "Ribja moka iz atlantske ali pacifiške sardele; ostra in precej oljnata. V dobavljeni obliki približno 64 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (64 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 64 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:anchovy_meal}} je zelo podobna: obe sta oljnati moki iz pelaških rib; moka iz sardel je navadno za odtenek bolj oljnata in ostrejša.",
}

PLAIN["sardine_meal"] = {
    "whatIsIt": "Ribja moka iz sardel. Približno 64 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "Moka iz sardonov je zelo podobna; moka iz sardel je za odtenek bolj oljnata in močneje diši.",
}

TECHNICAL["sardine_oil"] = {
    "identity.shortDefinition": "Olje sardel: olje iz sardel z močno, ostro morsko aromo.",
    "primaryFunctions[0]": "Doda močno, ostro morsko aromo in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Zelo močan vonj.",
    "comparisons[0].summary": "Olje slanika je blažje; {{ingredient:sardine_oil}} je močnejše.",
}

PLAIN["sardine_oil"] = {
    "whatIsIt": "Olje iz sardel.",
    "whyUseIt": "• Doda močno, ostro morsko aromo\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Zelo močan vonj",
    "comparedWith[0].text": "Olje slanika je blažje.",
}

TECHNICAL["savoury_palatant_powder"] = {
    "identity.shortDefinition": "Pikanten prašek za okusnost: izboljševalec okusnosti iz hidroliziranih beljakovin in kvasa, približno 30 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda pikanten, mesni okus.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne okusne snovi se raztopijo in hitro izločajo iz vabe; peptidi, proste aminokisline in kvasni nukleotidi dodajo pikantno globino.",
    "practicalUses.summary": "0,5 do 3 odstotke suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem ostane večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recepturo določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in na suhem.",
    "comparisons[0].summary": "Kvasni izvleček je samostojna pikantna osnova; {{ingredient:savoury_palatant_powder}} ga združuje z beljakovinskimi hidrolizati.",
}

PLAIN["savoury_palatant_powder"] = {
    "whatIsIt": "Pikanten prašek za okus.",
    "whyUseIt": "• Doda pikanten, mesni okus\n• Hitro izloča okus\n• Uporabite 0,5–3 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Kuhanje večinoma prenese.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Receptura proizvajalca: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Kvasni izvleček je preprosta pikantna osnova.",
}

TECHNICAL["scandinavian_fishmeal"] = {
    "identity.shortDefinition": "Ribja moka iz severnomorskega slanika in sinjega mola, sušena pri nizki temperaturi. V dobavljeni obliki približno 70 odstotkov beljakovin in 10 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (70 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Kot fina, večinoma netopna moka testu doda telo.",
    "mechanisms[0].summary": "Približno 70 odstotkov beljakovin in 10 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "mechanisms[2].summary": "Sušenje pri nizki temperaturi omeji toplotne poškodbe in oksidacijo beljakovin, zato je večji del prebavljiv kot pri standardnih kakovostih, sušenih s paro.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} je poimenovana norveška kakovost z navedeno prebavljivostjo; skandinavska ribja moka je iz iste družine mok, sušenih pri nizki temperaturi, a brez te razvrstitve.",
}

PLAIN["scandinavian_fishmeal"] = {
    "whatIsIt": "Ribja moka iz severnomorskega slanika in sinjega mola, sušena pri nizki temperaturi. Približno 70 odstotkov beljakovin in 10 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Telo za testo",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži",
    "comparedWith[0].text": "LT94 je poimenovana kakovost iste, nežno sušene vrste.",
}

TECHNICAL["scopex_flavour"] = {
    "identity.shortDefinition": "Aroma Scopex: koncentrat arome za vabe z okusom masleno-karamelne smetane, ena najbolj uporabljanih arom za krape.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Klasika s smetano in sladilom.",
    "doughEffects.summary": "Njena masleno-karamelna aroma je v glikolni ali alkoholni osnovi; nekaj mililitrov na kilogram izgine v jajcih in testa ne spremeni, vonj pa takoj napolni delovno mizo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Scopex v prahu gre v suho mešanico; {{ingredient:scopex_flavour}} v jajca.",
}

PLAIN["scopex_flavour"] = {
    "whatIsIt": "Aroma za vabe z okusom masleno-karamelne smetane kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Nekaj ml v jajcih; testo ostane enako, vonj je močan.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Recepture se med proizvajalci razlikujejo",
    "comparedWith[0].text": "Prašek gre v suho mešanico.",
}

TECHNICAL["scopex_powder"] = {
    "identity.shortDefinition": "Scopex v prahu: aroma Scopex z okusom masleno-karamelne smetane v prahu na nosilcu.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Nosilec se raztopi v tekočini testa in sprosti aromo, ki se nato izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, primešano praškom; aroma je na nosilcu iz maltodekstrina.",
    "doughEffects.summary": "Zmeša se s praški in se raztopi, ko dodate tekočino; ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Tekoča aroma gre v jajca; {{ingredient:scopex_powder}} v suho mešanico.",
}

PLAIN["scopex_powder"] = {
    "whatIsIt": "Aroma Scopex v prahu.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Zmešajte ga s praški; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Recepture se med proizvajalci razlikujejo",
    "comparedWith[0].text": "Tekoča aroma gre v jajca.",
}

TECHNICAL["scopex_squid_flavour"] = {
    "identity.shortDefinition": "Scopex aroma z lignjem: Scopex, pomešan z lignjem; sladko-slan koncentrat.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza tako osnovam z ribjo moko kot osnovam z mlečnimi beljakovinami.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Sam Scopex je čisto sladko-kremast; {{ingredient:scopex_squid_flavour}} doda pikantno noto lignja.",
}

PLAIN["scopex_squid_flavour"] = {
    "whatIsIt": "Scopex, pomešan z lignjem, kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Recepture se med proizvajalci razlikujejo",
    "comparedWith[0].text": "Navadni Scopex je le sladek.",
}

TECHNICAL["scottish_salmon_oil"] = {
    "identity.shortDefinition": "Olje škotskega lososa: olje škotskega gojenega lososa; sveža, čista aroma lososa.",
    "primaryFunctions[0]": "Doda svežo, čisto aromo lososa in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Vrhunski vir: cena je višja.",
    "comparisons[0].summary": "Ista vrsta olja; {{ingredient:scottish_salmon_oil}} označuje vrhunski vir s čistejšim vonjem.",
}

PLAIN["scottish_salmon_oil"] = {
    "whatIsIt": "Olje iz škotskega lososa.",
    "whyUseIt": "• Doda svežo, čisto aromo lososa\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Stane več",
    "comparedWith[0].text": "Navadno olje lososa je ista vrsta.",
}

TECHNICAL["seaweed_meal"] = {
    "identity.shortDefinition": "Moka iz morskih alg: posušena moka iz mešanih morskih alg.",
    "primaryFunctions[0]": "Doda elemente v sledovih in zeleno morsko noto.",
    "primaryFunctions[1]": "Da srednje grobo teksturo in nekaj telesa.",
    "mechanisms[0].summary": "Kelp vsebuje alginate in elemente v sledovih, kot je jod; alginat z vodo nabrekne in da nekaj telesa, minerali in slane morske note pa se počasi izločajo.",
    "practicalUses.summary": "0,5 do 3 odstotke suhe mešanice.",
    "doughEffects.summary": "Vpija tekočino in nabrekne; testo se nekoliko utrdi.",
    "cookingEffects.summary": "Alginat zadrži vodo; drugega se malo spremeni.",
    "finishedBaitEffects.summary": "Morska, mineralna nota, ki se počasi izloča.",
    "limitations[0]": "Zelo veliko joda: držite se odmerka.",
    "limitations[1]": "Slana; štejte jo skupaj z drugimi solmi.",
    "comparisons[0].summary": "Moka iz kelpa je ena sama, določena vrsta; {{ingredient:seaweed_meal}} se spreminja z mešanico alg.",
}

PLAIN["seaweed_meal"] = {
    "whatIsIt": "Posušene, mešane morske alge.",
    "whyUseIt": "• Elementi v sledovih in morska nota\n• Srednje groba tekstura\n• Uporabite 0,5–3 % suhe mešanice",
    "inTheDough": "Vpija tekočino; testo se nekoliko utrdi.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Počasno morsko, mineralno izločanje.",
    "watchOut": "• Zelo veliko joda\n• Slana",
    "comparedWith[0].text": "Moka iz kelpa je ena sama, določena alga.",
}

TECHNICAL["sesame_seed_meal"] = {
    "identity.shortDefinition": "Stiskana sezamova pogača; pražena, oreškasta in bogata z metioninom. V dobavljeni obliki približno 40 odstotkov beljakovin, 10 odstotkov maščob in 6 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda praženo, oreškasto ozadje in rastlinske beljakovine (40 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpije zmerno količino tekočine in da nekoliko grobo testo; veže šibko.",
    "cookingEffects.summary": "Utrdi se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo in praženim, oreškastim izločanjem.",
    "limitations[0]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jo na hladnem in suhem.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ima več vlaknin; sezamova pogača nosi več metionina, ki dopolnjuje beljakovine stročnic.",
}

PLAIN["sesame_seed_meal"] = {
    "whatIsIt": "Stiskana sezamova pogača; pražena in oreškasta. Približno 40 odstotkov beljakovin.",
    "whyUseIt": "• Praženo, oreškasto ozadje in rastlinske beljakovine\n• Odpre teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpije nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdi se z jajcem in ostane odprta.",
    "finishedBait": "Odprte vabe s praženim, oreškastim izločanjem.",
    "watchOut": "• Potrebuje jajca ali veziva\n• Hranite jo na hladnem in suhem",
    "comparedWith[0].text": "Konopljina pogača ima več vlaknin; sezam dopolnjuje sojo.",
}

TECHNICAL["shell_powder"] = {
    "identity.shortDefinition": "Lupine školjk v prahu: mlete morske lupine, večinoma kalcijev karbonat; gost in zrnat.",
    "primaryFunctions[0]": "Vabe za trnek potopi in jih drži na dnu.",
    "primaryFunctions[1]": "Uravnoteži vzgon sestavin za pop-up vabe.",
    "mechanisms[0].summary": "Mlete lupine so gost kalcijev karbonat, ki doda težo in zrnato teksturo.",
    "practicalUses.summary": "1 do 10 odstotkov suhe mešanice.",
    "doughEffects.summary": "Doda težo in testo rahlo osuši; ne veže.",
    "cookingEffects.summary": "Kuhanje nanj ne vpliva.",
    "finishedBaitEffects.summary": "Težje vabe za trnek, ki hitreje potonejo in trdno ležijo na dnu.",
    "limitations[0]": "Nevtralizira kisline, kar oslabi kisle konzervanse.",
    "limitations[1]": "Brez hranilne vrednosti; uporabljajte ga le za vabe za trnek in v majhnih odmerkih.",
    "comparisons[0].summary": "Fini kalcijev karbonat je gladek; {{ingredient:shell_powder}} je zrnat.",
}

PLAIN["shell_powder"] = {
    "whatIsIt": "Mlete morske lupine.",
    "whyUseIt": "• Vabe za trnek potopi\n• Uravnoteži pop-up vabe\n• Uporabite 1–10 % suhe mešanice",
    "inTheDough": "Testo naredi težje in nekoliko bolj suho.",
    "duringCooking": "Kuhanje ga ne spremeni.",
    "finishedBait": "Težje vabe, ki potonejo in ostanejo na mestu.",
    "watchOut": "• Zrnata tekstura\n• Brez hranilne vrednosti",
    "comparedWith[0].text": "Fini kalcijev karbonat je bolj gladek.",
}

TECHNICAL["shellfish_amino_compound"] = {
    "identity.shortDefinition": "Proste aminokisline iz školjk, z glicinom in alaninom.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda sladek profil okusa morskih sadežev.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice ali v tekočinah za namakanje po odmerku z deklaracije.",
    "doughEffects.summary": "Majhna količina redke tekočine; pri teh odmerkih testo komaj spremeni.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:fish_amino_compound}} je bolj pikanten; profil školjk je zaradi glicina in alanina slajši.",
}

PLAIN["shellfish_amino_compound"] = {
    "whatIsIt": "Proste aminokisline iz školjk z glicinom in alaninom.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Sladek profil morskih sadežev",
    "inTheDough": "V običajnem majhnem odmerku testo komaj spremeni.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Ribji kompleks je bolj pikanten.",
}

TECHNICAL["shellfish_extract_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen kuhalni izvleček klapavic in kozic; kuhalni izvleček, ne hidrolizat. V dobavljeni obliki približno 50 odstotkov beljakovin.",
    "primaryFunctions[0]": "Doda takojšen okus morskih sadežev, ki se raztaplja iz vabe.",
    "primaryFunctions[1]": "Že v majhnem deležu okrepi osnove z morskimi sadeži in ribami.",
    "mechanisms[0].summary": "Kuhanje izvleče majhne topne snovi mesa - proste aminokisline, nukleotide, betain in soli - brez veliko nerazgrajenih beljakovin, zato se skoraj vse raztopi.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice ali raztopljen v tekočinah za namakanje in pasto.",
    "doughEffects.summary": "Raztopi se ter testo naredi nekoliko mehkejše in bolj lepljivo; skoraj nič ne veže.",
    "cookingEffects.summary": "Ne strdi se; del preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem okusa, ki oslabi, ko se izvleček izpere.",
    "limitations[0]": "Vleče vlago: hranite ga zaprtega in suhega.",
    "limitations[1]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} nastane z encimsko razgradnjo in nosi več peptidov; kuhalni izvleček nosi večinoma majhne okusne snovi.",
}

PLAIN["shellfish_extract_powder"] = {
    "whatIsIt": "Razpršilno sušen kuhalni izvleček klapavic in kozic.",
    "whyUseIt": "• Takojšen okus morskih sadežev\n• Okrepi vabe z morskimi sadeži in ribami",
    "inTheDough": "Raztopi se in testo naredi nekoliko mehkejše.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro, močno izločanje okusa, ki oslabi.",
    "watchOut": "• Hranite ga zaprtega in suhega\n• Preveč zmehča vabo",
    "comparedWith[0].text": "Hidrolizat nosi več peptidov; izvleček večinoma okusne snovi.",
}

TECHNICAL["shellfish_oil_blend"] = {
    "identity.shortDefinition": "Mešanica olj z morskimi sadeži: ribje olje, pomešano z aromami izvlečkov rakov in klapavic.",
    "primaryFunctions[0]": "Doda aromo morskih sadežev in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Mešanica je odvisna od izdelka.",
    "comparisons[0].summary": "Olje krila je olje enega samega raka; {{ingredient:shellfish_oil_blend}} je ribje olje z dodanimi notami morskih sadežev.",
}

PLAIN["shellfish_oil_blend"] = {
    "whatIsIt": "Ribje olje z aromami morskih sadežev.",
    "whyUseIt": "• Doda aromo morskih sadežev\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Mešanice se razlikujejo",
    "comparedWith[0].text": "Olje krila je olje enega samega raka.",
}

TECHNICAL["shore_crab_extract_7419"] = {
    "identity.shortDefinition": "Tekoči izvleček obrežne rakovice (Carcinus maenas), šifra izdelka 7419. V dobavljeni obliki približno 8 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus rakovice, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} je splošni izvleček kozic in rakovic; ta je natančno opredeljen izdelek enega proizvajalca.",
}

PLAIN["shore_crab_extract_7419"] = {
    "whatIsIt": "Tekoči izvleček obrežne rakovice znanega proizvajalca (izdelek 7419).",
    "whyUseIt": "• Hiter okus rakovice v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček rakov je splošna možnost.",
}

TECHNICAL["shrimp_flavour"] = {
    "identity.shortDefinition": "Aroma kozic: koncentrat arome kozic.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam z ribjo moko in morskimi sadeži.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Rakovica je slajša; {{ingredient:shrimp_flavour}} je bolj slana.",
}

PLAIN["shrimp_flavour"] = {
    "whatIsIt": "Aroma kozic kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan morski vonj",
    "comparedWith[0].text": "Rakovica je slajša.",
}

TECHNICAL["shrimp_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči beljakovinski hidrolizat kozic za namakanje, pomakanje in pasto. V dobavljeni obliki približno 10 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus kozic, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} je posušena oblika za suho mešanico.",
}

PLAIN["shrimp_hydrolysate"] = {
    "whatIsIt": "Tekoči hidrolizat kozic.",
    "whyUseIt": "• Hiter okus kozic v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Različica v prahu gre v suho mešanico.",
}

TECHNICAL["shrimp_hydrolysate_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen beljakovinski hidrolizat kozic; topen atraktant rakov. V dobavljeni obliki približno 60 odstotkov beljakovin in 4 odstotke maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan okus rakov, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} doda oklep, teksturo in počasno izločanje; hidrolizat doda le topni okus, in to hitro.",
}

PLAIN["shrimp_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušene beljakovine kozic, ki so jih razgradili encimi. Približno 60 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan okus rakov v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Moka iz kozic doda teksturo in počasno izločanje; ta da le hiter okus.",
}

TECHNICAL["shrimp_meal"] = {
    "identity.shortDefinition": "Posušene, mlete glave in oklepi kozic; atraktant rakov z naravno barvo. V dobavljeni obliki približno 45 odstotkov beljakovin, 5 odstotkov maščob in 9 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (45 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njena tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} je iz celih kozic, fino mletih, z več beljakovinami in manj oklepa kot moka iz glav in oklepov.",
}

PLAIN["shrimp_meal"] = {
    "whatIsIt": "Posušene, mlete glave in oklepi kozic. Približno 45 odstotkov beljakovin, z veliko oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Kozice v prahu imajo več mesa in manj oklepa ter se bolj gladko vmešajo.",
}

TECHNICAL["shrimp_powder"] = {
    "identity.shortDefinition": "Fino mlete posušene cele kozice, z manj oklepa kot moka iz kozic. V dobavljeni obliki približno 55 odstotkov beljakovin, 5 odstotkov maščob in 6 odstotkov vlaknin, večinoma hitina.",
    "primaryFunctions[0]": "Doda naraven okus in vonj rakov, ki ju krapi poznajo iz svoje hrane.",
    "primaryFunctions[1]": "Vabam da bolj grobo, hrustljavo teksturo in naravno rdeče rjavo barvo.",
    "primaryFunctions[2]": "Prinese zmerno količino beljakovin (55 odstotkov).",
    "mechanisms[0].summary": "Oklep je hitin, vezan s kalcijevim karbonatom, zato je velik del moke pepel in vlaknine, ne beljakovine; mesni del nosi beljakovine in karotenoidno barvo.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glicin, alanin in tavrin, se z betainom in nukleotidi počasi raztapljajo iz delcev mesa in oklepa.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice v osnovah z morskimi sadeži in ribjo moko ali v pastah in mešanicah za PVA nogavice, kjer je njena tekstura dobrodošla.",
    "doughEffects.summary": "Delci oklepa vpijejo malo tekočine in ne vežejo, zato je testo na otip grobo in krhko; fine kakovosti se valjajo laže kot grobe.",
    "cookingEffects.summary": "Oklep se med kuhanjem ne spremeni; barva rahlo potemni, vonj rakov pa se okrepi.",
    "finishedBaitEffects.summary": "Hrustljave, pikčaste vabe z naravnim izločanjem rakov; zaradi oklepa jih male ribe težje načnejo in se počasneje prebavijo.",
    "limitations[0]": "Veliko pepela in hitina zniža prebavljive beljakovine; naj bo manjši delež mešanice.",
    "limitations[1]": "Grobi delci lahko otežijo valjanje in razpočijo skorjo.",
    "limitations[2]": "Kakovost je odvisna od deleža oklepa in svežine ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} iz glav in oklepov je bolj groba, ima več kostnih delcev in je cenejša; prah se bolj gladko vmeša v paste in testa za vabe za trnek.",
}

PLAIN["shrimp_powder"] = {
    "whatIsIt": "Fino mlete posušene kozice z manj oklepa kot moka iz kozic. Približno 55 odstotkov beljakovin, z nekaj oklepa.",
    "whyUseIt": "• Naraven okus in vonj morskih sadežev\n• Hrustljava tekstura in naravna barva\n• Nekaj beljakovin",
    "inTheDough": "Vpije malo tekočine in ne veže, zato je testo na otip grobo. Fine kakovosti se bolje valjajo.",
    "duringCooking": "Oklep ostane, kakršen je; barva potemni, vonj pa se okrepi.",
    "finishedBait": "Hrustljave, pikčaste vabe, ki izločajo okus morskih sadežev.",
    "watchOut": "• Veliko oklepa: naj bo majhen delež\n• Grobi koščki lahko razpočijo vabo\n• Kakovost je odvisna od deleža oklepa",
    "comparedWith[0].text": "Moka iz kozic je bolj groba in cenejša; prah se bolj gladko vmeša.",
}

TECHNICAL["silkworm_pupae_meal"] = {
    "identity.shortDefinition": "Moka iz bub sviloprejke: razmaščene bube sviloprejke s približno 70 odstotki beljakovin in 4 odstotki maščob; ostra in pikantna.",
    "primaryFunctions[0]": "Doda ostre beljakovine žuželk s pikantno, zemeljsko noto.",
    "primaryFunctions[1]": "Ponudi naraven signal hrane nevretenčarjev.",
    "mechanisms[0].summary": "Moka iz žuželk so beljakovine, maščobe in nekaj hitina iz povrhnjice; je netopna in deluje kot pikantna beljakovina za maso.",
    "practicalUses.summary": "3 do 15 odstotkov suhe mešanice; v dobavljeni obliki približno 70 odstotkov beljakovin in 4 odstotke maščob.",
    "doughEffects.summary": "Dobro vpija tekočino.",
    "cookingEffects.summary": "Med kuhanjem se malo spremeni.",
    "finishedBaitEffects.summary": "Pikantne vabe z močnim, ostrim vonjem.",
    "limitations[0]": "Zelo močan vonj.",
    "limitations[1]": "Hranite jo na hladnem in zaprto: maščoba in zemeljski vonj se sčasoma spremenita.",
    "comparisons[0].summary": "Moka iz črne vojaške muhe je blažja in mastnejša; {{ingredient:silkworm_pupae_meal}} je bolj pusta in ostrejša.",
}

PLAIN["silkworm_pupae_meal"] = {
    "whatIsIt": "Mlete, razmaščene bube sviloprejke.",
    "whyUseIt": "• Ostre beljakovine žuželk\n• Naraven signal hrane\n• Uporabite 3–15 % suhe mešanice",
    "inTheDough": "Vpija tekočino; drugega se malo spremeni.",
    "duringCooking": "Med kuhanjem se malo spremeni.",
    "finishedBait": "Pikantne vabe z zemeljsko noto.",
    "watchOut": "• Močan vonj\n• Hranite jo na hladnem in zaprto",
    "comparedWith[0].text": "Moka iz črne vojaške muhe je blažja.",
}

TECHNICAL["skimmed_milk_powder"] = {
    "identity.shortDefinition": "Razpršilno sušeno posneto mleko; z laktozo sladko, s 35 odstotki beljakovin in skoraj brez maščob. V dobavljeni obliki približno 35 odstotkov beljakovin in 1 odstotek maščob.",
    "primaryFunctions[0]": "Doda kremast, z laktozo sladek okus, ki se dobro izloča.",
    "primaryFunctions[1]": "Doda topne mlečne suhe snovi z malo maščobe.",
    "primaryFunctions[2]": "Med kuhanjem nekoliko porjavi in karamelizira ter doda noto kuhanega mleka.",
    "mechanisms[0].summary": "Predvsem laktoza s 35 odstotki mlečnih beljakovin in 1 odstotkom mlečne maščobe; laktoza in sirotkine beljakovine se raztopijo in izločajo.",
    "mechanisms[1].summary": "Laktoza pri segrevanju reagira z mlečnimi beljakovinami in da rjavo barvo ter karamelne note.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v sladkih, kremastih in sadnih vabah.",
    "doughEffects.summary": "Delno se raztopi ter testo naredi mehkejše in bolj gladko; veže kvečjemu zmerno.",
    "cookingEffects.summary": "Nekoliko porjavi in zmehča strjevanje; dolgo kuhanje potemni vabo.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "limitations[0]": "Laktoza vleče vlago: hranite ga zaprtega.",
    "limitations[1]": "Visoki deleži zmehčajo vabo in skrajšajo njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} nosi mlečno maščobo in je bolj kremasto; posneto mleko v prahu zdrži dlje in veže nekoliko bolje.",
}

PLAIN["skimmed_milk_powder"] = {
    "whatIsIt": "Razpršilno sušeno posneto mleko; sladko, skoraj brez maščob. Približno 35 odstotkov beljakovin in 1 odstotek maščob.",
    "whyUseIt": "• Kremast, sladek okus, ki se dobro izloča\n• Mlečne suhe snovi z malo maščobe\n• Nota kuhanega mleka",
    "inTheDough": "Testo naredi mehkejše in bolj gladko.",
    "duringCooking": "Nekoliko porjavi in zmehča strjevanje.",
    "finishedBait": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "watchOut": "• Hranite ga zaprtega: vleče vlago\n• Preveč da mehke vabe",
    "comparedWith[0].text": "Polnomastno mleko v prahu je bolj kremasto; posneto zdrži dlje.",
}

TECHNICAL["smoked_baconstim"] = {
    "identity.shortDefinition": "Smoked Baconstim: spodbujevalec okusa v prahu znane blagovne znamke z okusom prekajene slanine.",
    "primaryFunctions[0]": "Doda dimljen, mesni okus.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne okusne snovi se raztopijo in hitro izločajo iz vabe; dimne in mesne aromatične snovi se izločajo s topnim nosilcem.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem ostane večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recepturo določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in na suhem.",
    "comparisons[0].summary": "Aroma mesa je tekoči koncentrat; {{ingredient:smoked_baconstim}} je prašek z dimljeno noto.",
}

PLAIN["smoked_baconstim"] = {
    "whatIsIt": "Prašek z okusom prekajene slanine.",
    "whyUseIt": "• Doda dimljen, mesni okus\n• Hitro izloča okus\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Kuhanje večinoma prenese.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Receptura proizvajalca: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Aroma mesa je tekoča; ta je dimljen prašek.",
}

TECHNICAL["sodium_alginate"] = {
    "identity.shortDefinition": "Natrijev alginat: gumi iz rjavih morskih alg, ki zgosti in s kalcijem tvori čvrste gele.",
    "primaryFunctions[0]": "Že v zelo majhnem odmerku močno veže in zgosti.",
    "primaryFunctions[1]": "Drži skupaj mehke paste in mokra testa.",
    "primaryFunctions[2]": "Gel, strjen s kalcijem, se med kuhanjem ne stali.",
    "mechanisms[0].summary": "Alginat se raztopi v hladni vodi in se takoj strdi v gel, kjer pride v stik s kalcijevimi ioni; gel se pri segrevanju ne stali.",
    "practicalUses.summary": "Uporablja se pri 0,2 do 1,5 odstotka suhe mešanice, razporejen po suhih praških, preden dodate tekočino.",
    "doughEffects.summary": "Alginat hladno testo zgosti in se strdi v čvrst gel povsod, kjer pride v stik s kalcijem, na primer iz lupin školjk v prahu ali kalcijeve soli, ne pa s toploto.",
    "cookingEffects.summary": "Gel, strjen s kalcijem, se med kuhanjem ne stali.",
    "finishedBaitEffects.summary": "Vabe, ki dobro obdržijo obliko, z nekoliko počasnejšim sproščanjem.",
    "limitations[0]": "Malo je dovolj: prevelik odmerek naredi testo sluzasto in vabo gumijasto.",
    "limitations[1]": "Če pride v stik s tekočino, preden je razporejen po suhi mešanici, nastanejo grudice.",
    "comparisons[0].summary": "{{ingredient:carrageenan}} se strdi v gel šele po segrevanju in ohlajanju; alginat se strdi hladen s kalcijem in ostane strjen tudi vroč.",
}

PLAIN["sodium_alginate"] = {
    "whatIsIt": "Gumi iz rjavih morskih alg, ki se s kalcijem strdi v gel.",
    "whyUseIt": "• Močno veže že v drobnih količinah\n• Drži skupaj mehke paste\n• Njegov kalcijev gel zdrži kuhanje",
    "inTheDough": "Testo zgosti; strdi se le tam, kjer pride v stik s kalcijem.",
    "duringCooking": "Njegov kalcijev gel zdrži kuhanje.",
    "finishedBait": "Vabe, ki obdržijo obliko; sproščanje je nekoliko počasnejše.",
    "watchOut": "• Ščepec je dovolj: preveč postane sluzasto\n• Grudice, če najprej pride v stik s tekočino",
    "comparedWith[0].text": "Karagenan za gel potrebuje toploto; alginat se strdi hladen s kalcijem.",
}

TECHNICAL["sodium_benzoate"] = {
    "identity.shortDefinition": "Natrijev benzoat (E211): natrijeva sol benzojske kisline, konzervans, ki deluje v kislih izdelkih.",
    "primaryFunctions[0]": "Zavira kvasovke, plesni in nekatere bakterije v nakisanih obstojnih vabah.",
    "primaryFunctions[1]": "Ščiti kisle tekočine in tekočine za namakanje.",
    "mechanisms[0].summary": "Le nedisociirana benzojska kislina (pKa približno 4,2) vstopi v mikrobne celice in jih moti, zato je konzervans učinkovit pod približno pH 4,5, v nevtralni vabi pa skoraj nedejaven.",
    "practicalUses.summary": "0,1 do 0,3 odstotka suhe mešanice, le tam, kjer je vaba ali tekočina za namakanje nakisana, na primer s kislino, kot je {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Zlahka se raztopi; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Med kuhanjem je toplotno obstojen.",
    "finishedBaitEffects.summary": "Nakisane vabe in tekočine za namakanje dlje kljubujejo kvasnemu vrenju in plesni.",
    "limitations[0]": "V običajni vabi na osnovi jajc, katere pH je blizu nevtralnega, ima malo učinka.",
    "limitations[1]": "V kombinaciji z askorbinsko kislino lahko v kislih tekočinah nastanejo sledovi benzena; tej kombinaciji se izogibajte.",
    "limitations[2]": "Pri prevelikem odmerku ima oster okus.",
    "comparisons[0].summary": "Kalijev sorbat deluje še v rahlo kisli vabi do približno pH 6; {{ingredient:sodium_benzoate}} potrebuje izrazito kislo vabo.",
}

PLAIN["sodium_benzoate"] = {
    "whatIsIt": "Živilski konzervans, ki deluje le v kislih izdelkih.",
    "whyUseIt": "• Ustavi kvasovke in plesen v kislih vabah in tekočinah za namakanje\n• Uporabite 0,1–0,3 % suhe mešanice",
    "inTheDough": "Raztopi se in testa ne spremeni.",
    "duringCooking": "Kuhanje prenese.",
    "finishedBait": "Kisle vabe in tekočine za namakanje zdržijo dlje.",
    "watchOut": "• V običajni, nekisli vabi naredi malo\n• V tekočinah ga ne kombinirajte z vitaminom C\n• Pri prevelikem odmerku ima oster okus",
    "comparedWith[0].text": "Kalijev sorbat deluje tudi v manj kislih vabah.",
}

TECHNICAL["sodium_caseinate"] = {
    "identity.shortDefinition": "Natrijev kazeinat: kazein, nevtraliziran z natrijevim hidroksidom in posušen; raztopi se v vodi in emulgira maščobe. V dobavljeni obliki približno 90 odstotkov beljakovin in 1,5 odstotka maščob.",
    "primaryFunctions[0]": "Močno veže testo in utrdi skorjo kuhanih vab.",
    "primaryFunctions[1]": "Emulgira olja in tekoče atraktante v testo.",
    "primaryFunctions[2]": "Doda topne mlečne beljakovine, ki izločajo kremasto noto.",
    "mechanisms[0].summary": "Nevtralizacija kazeina z natrijem ga naredi topnega v vodi; raztopljen v jajcih tvori lepljivo, gosto fazo, ki zlepi delce in se ob segrevanju z jajcem čvrsto strdi.",
    "mechanisms[1].summary": "Beljakovine kazeinata se naselijo na meje med oljem in vodo ter ločujejo oljne kapljice, zato se olja enakomerno vmešajo, namesto da bi se izcejala.",
    "practicalUses.summary": "Uporablja se pri 3 do 20 odstotkih suhe mešanice kot vezivo in emulgator v mešanicah mlečnih beljakovin in ribje moke.",
    "doughEffects.summary": "Hitro se raztopi ter testo naredi lepljivo in elastično; malo je dovolj, preveč pa da lepljivo testo, ki se težko vali.",
    "cookingEffects.summary": "Z jajcem se čvrsto strdi in da gladko, žilavo skorjo.",
    "finishedBaitEffects.summary": "Čvrste vabe z gladko skorjo, ki enakomerno sproščajo kremasto mlečno noto.",
    "limitations[0]": "Preveč naredi testo lepljivo in vabe gumijaste.",
    "limitations[1]": "Če ga tekočini dodate naenkrat, nastanejo grudice; najprej ga vmešajte v suhe praške.",
    "comparisons[0].summary": "{{ingredient:calcium_caseinate}} se razprši, namesto da bi se raztopil, in se strdi čvrsteje; natrijev kazeinat je od obeh bolj topen, bolj lepljiv in boljši emulgator.",
}

PLAIN["sodium_caseinate"] = {
    "whatIsIt": "Kazein, ki ga natrij naredi topnega; veže in emulgira. Približno 90 odstotkov beljakovin.",
    "whyUseIt": "• Močno veže testo\n• Vmeša olja v testo\n• Doda kremasto mlečno izločanje",
    "inTheDough": "Hitro se raztopi ter testo naredi lepljivo in raztegljivo. Malo je dovolj.",
    "duringCooking": "Z jajcem se čvrsto strdi in da gladko, žilavo skorjo.",
    "finishedBait": "Čvrste vabe z gladko skorjo in enakomernim kremastim izločanjem.",
    "watchOut": "• Preveč naredi testo lepljivo\n• Najprej ga zmešajte s suhimi praški, da ne nastanejo grudice",
    "comparedWith[0].text": "Kalcijev kazeinat se strdi čvrsteje; natrijev je bolj lepljiv in bolje vmeša olje.",
}

TECHNICAL["soluble_fishmeal"] = {
    "identity.shortDefinition": "Ribja moka, obogatena s kondenziranimi ribjimi topnimi deli; topna in se hitro izloča. V dobavljeni obliki približno 70 odstotkov beljakovin in 9 odstotkov maščob.",
    "primaryFunctions[0]": "Združuje beljakovine ribje moke s topnim deležem, ki se hitro izloča iz vabe.",
    "primaryFunctions[1]": "Je laže prebavljiva od standardne ribje moke, ker je del beljakovin že razgrajen.",
    "primaryFunctions[2]": "Že v majhnem deležu okrepi privlačnost osnov z ribjo moko.",
    "mechanisms[0].summary": "Topni deli so vodna faza, iztisnjena iz kuhanih rib, bogata s peptidi, prostimi aminokislinami in nukleotidi; vrnjeni v moko naredijo velik delež moke topen.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice namesto dela standardne ribje moke, kjer želite hitrejše, močnejše izločanje, zlasti v hladni vodi.",
    "doughEffects.summary": "Vpija tekočino ter testo naredi opazno mehkejše in bolj lepljivo kot enaka količina ribje moke; veže le zmerno.",
    "cookingEffects.summary": "Netopni del se z jajcem strdi kot ribja moka; topni del se ne strdi in nekaj ga preide v vrelo vodo.",
    "finishedBaitEffects.summary": "Vabe, ki zgodaj izločajo močan ribji okus, delež moke pa ohranja počasnejše izločanje; razpadejo nekoliko hitreje kot vabe z navadno ribjo moko.",
    "limitations[0]": "Preveč zmehča vabo in skrajša njeno obstojnost v vodi.",
    "limitations[1]": "Vleče vlago in nosi ribje olje: hranite jo zaprto, na hladnem in suhem.",
    "limitations[2]": "Izdelki s podobnimi imeni se razlikujejo po tem, kako močno so beljakovine razgrajene; odloča podatek dobavitelja o topnosti.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} so samo topni deli, brez deleža moke; so bolj topni in dajo manj telesa.",
}

PLAIN["soluble_fishmeal"] = {
    "whatIsIt": "Ribja moka, obogatena s posušenimi ribjimi topnimi deli. Približno 70 odstotkov beljakovin.",
    "whyUseIt": "• Beljakovine ribje moke in del, ki se hitro izloča\n• Laže prebavljiva od navadne ribje moke\n• V majhnih količinah okrepi vabe z ribjo moko",
    "inTheDough": "Testo naredi mehkejše in bolj lepljivo kot navadna ribja moka.",
    "duringCooking": "Delež moke se strdi z jajcem; topni del se deloma izpere.",
    "finishedBait": "Najprej močno ribje izločanje, nato počasnejše; razpade nekoliko hitreje.",
    "watchOut": "• Preveč da mehke vabe\n• Hranite jo zaprto, na hladnem in suhem\n• Izdelki se razlikujejo: preverite deklaracijo",
    "comparedWith[0].text": "Ribji topni deli v prahu so samo topni del.",
}

TECHNICAL["soluble_marine_protein"] = {
    "identity.shortDefinition": "V vodi topen delež ribjih beljakovin, ki se raztopi in hitro izloča, tudi v hladni vodi. V dobavljeni obliki približno 78 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan ribji okus, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} deluje enako; oba sta topni ribji beljakovini, razlikujeta pa ju velikost peptidov in podatek o beljakovinah, ki ju navede dobavitelj.",
}

PLAIN["soluble_marine_protein"] = {
    "whatIsIt": "V vodi topen del ribjih beljakovin, posušen. Približno 78 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan ribji okus v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Ribji hidrolizat v prahu deluje enako.",
}

TECHNICAL["soluble_yeast_extract"] = {
    "identity.shortDefinition": "Topen kvasni izvleček: popolnoma topen kvasni izvleček v prahu s približno 62 odstotki beljakovin.",
    "primaryFunctions[0]": "Doda močno, pikantno privlačnost kvasa, ki deluje vse leto.",
    "primaryFunctions[1]": "Poveča vsebnost beljakovin in vitaminov B.",
    "mechanisms[0].summary": "Kvasni izvleček je topna notranjost kvasnih celic: peptidi, proste aminokisline (zlasti glutamat) in nukleotidi, ki se skoraj popolnoma raztopijo in dajo močno, pikantno izločanje.",
    "practicalUses.summary": "1 do 5 odstotkov suhe mešanice; v dobavljeni obliki približno 62 odstotkov beljakovin in 0,3 odstotka maščob.",
    "doughEffects.summary": "Raztopi se in testo naredi rahlo lepljivo.",
    "cookingEffects.summary": "Del preide v vodo za kuhanje.",
    "finishedBaitEffects.summary": "Močno, pikantno izločanje, najhitrejše takoj po metu.",
    "limitations[0]": "Higroskopen: hranite ga dobro zaprtega, sicer se spremeni v trdo kepo.",
    "limitations[1]": "Del njegovega dušika je nukleinska kislina, ne beljakovine.",
    "comparisons[0].summary": "Praktično isti izdelek; {{ingredient:soluble_yeast_extract}} je naveden kot popolnoma topen.",
}

PLAIN["soluble_yeast_extract"] = {
    "whatIsIt": "Popolnoma topen kvasni izvleček.",
    "whyUseIt": "• Pikantna privlačnost kvasa\n• Doda beljakovine in vitamine B\n• Uporabite 1–5 % suhe mešanice",
    "inTheDough": "Raztopi se; testo postane rahlo lepljivo.",
    "duringCooking": "Del se med kuhanjem izpere.",
    "finishedBait": "Močno, pikantno izločanje.",
    "watchOut": "• Hranite ga zaprtega: se strdi v kepe\n• Ves njegov dušik ni beljakovina",
    "comparedWith[0].text": "Kvasni izvleček v prahu je skoraj enak.",
}

TECHNICAL["sorbitol"] = {
    "identity.shortDefinition": "Raztopina sorbitola: približno 70 odstotkov sorbitola (sladkornega alkohola) v vodi; blago sladka, gosta, približno 1,29 g/ml.",
    "primaryFunctions[0]": "Kot vlažilec ohranja vabe mehke in vlažne.",
    "primaryFunctions[1]": "Doda blago, čisto sladkost brez porjavenja.",
    "mechanisms[0].summary": "Številne hidroksilne skupine sorbitola vežejo vodo in znižajo aktivnost vode, raztopina pa že vsebuje približno 30 odstotkov vode, zato na gram naredi manj kot čisti glicerin.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 1 do 5 odstotkih suhe mešanice (10 do 50 ml na kg); uporablja se v mehkih pastah za vabe za trnek in kot partner glicerinu ali propilen glikolu.",
    "doughEffects.summary": "Testo zmehča in ga naredi rahlo lepljivega; predvidite malo več suhe mešanice.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen; kot sladkorni alkohol ne karamelizira in ne porjavi skorje.",
    "finishedBaitEffects.summary": "Vabe ostanejo voljne, z rahlo sladkostjo.",
    "limitations[0]": "Voda, ki jo nosi, se prišteje skupni tekočini testa.",
    "limitations[1]": "Aktivnost vode zniža šibkeje kot glicerin: sam ni konzervans.",
    "comparisons[0].summary": "Glicerin je na gram močnejši vlažilec; {{ingredient:sorbitol}} zadrži manj vode in ima mehkejšo sladkost.",
}

PLAIN["sorbitol"] = {
    "whatIsIt": "Sladek sirup sorbitola, sladkornega alkohola, v vodi.",
    "whyUseIt": "• Vabe ohranja mehke\n• Doda blago sladkost\n• Uporabite 10–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in nekoliko lepljivo.",
    "duringCooking": "Med kuhanjem je obstojen in vabe ne porjavi.",
    "finishedBait": "Mehke, rahlo sladke vabe.",
    "watchOut": "• Testu doda vodo\n• Šibkejši od glicerina in ni konzervans",
    "comparedWith[0].text": "Glicerin naredi isto, a na gram močneje.",
}

TECHNICAL["soy_lecithin_powder"] = {
    "identity.shortDefinition": "Razoljena zrnca sojinega lecitina: približno 95 odstotkov fosfolipidov iz sojinih zrn, naraven emulgator.",
    "primaryFunctions[0]": "Emulgira olja in arome v testu.",
    "primaryFunctions[1]": "Izboljša razprševanje olja v vodi okoli vabe.",
    "mechanisms[0].summary": "Fosfolipidi imajo vodoljubno glavo in maščobni rep; naselijo se na meji med oljem in vodo ter ohranjajo oljne kapljice razpršene, namesto da bi se zbirale.",
    "practicalUses.summary": "0,2 do 1 odstotek suhe mešanice; zrnca se najlaže raztopijo, če jih najprej vmešate v jajca ali toplo olje.",
    "doughEffects.summary": "Enakomerno razporedi olje; testo je na otip bolj gladko.",
    "cookingEffects.summary": "Pri temperaturi vrenja obstojen.",
    "finishedBaitEffects.summary": "Oljni atraktanti se sproščajo v tankem, enakomernem toku.",
    "limitations[0]": "Šteje se kot maščoba (približno 95 odstotkov).",
    "limitations[1]": "Zrnca, vmešana suha, lahko pustijo pikice; najprej jih raztopite.",
    "comparisons[0].summary": "Ista vrsta izdelka; {{ingredient:soy_lecithin_powder}} kot vir navaja sojo in je v zrncih, ki se raztapljajo počasneje kot fin prah.",
}

PLAIN["soy_lecithin_powder"] = {
    "whatIsIt": "Razoljena zrnca sojinega lecitina, naraven emulgator.",
    "whyUseIt": "• Enakomerno razporedi olja in arome\n• Pomaga, da olje izteka iz vabe\n• Uporabite 0,2–1 % suhe mešanice",
    "inTheDough": "Olje se enakomerno vmeša in testo je na otip bolj gladko.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Olja prihajajo iz vabe v tankem, enakomernem toku.",
    "watchOut": "• Šteje se kot maščoba\n• Zrnca najprej raztopite",
    "comparedWith[0].text": "Ista vrsta izdelka kot lecitin v prahu, le v zrncih.",
}

TECHNICAL["soy_protein_concentrate"] = {
    "identity.shortDefinition": "Z alkoholom oprani koncentrat sojinih beljakovin s 65 odstotki beljakovin. V dobavljeni obliki približno 65 odstotkov beljakovin in 1 odstotek maščob.",
    "primaryFunctions[0]": "Poveča beljakovine (65 odstotkov) z malo škroba ali maščob.",
    "primaryFunctions[1]": "Veže vodo in doda zmerno vezavo.",
    "primaryFunctions[2]": "Ponudi cenejšo alternativo mlečnim beljakovinam z nevtralnim okusom.",
    "mechanisms[0].summary": "Prečiščene sojine beljakovine vpijejo večkratnik svoje teže vode in nabreknejo ter zgostijo testo.",
    "mechanisms[1].summary": "Pri segrevanju se sojini globulini razvijejo in strdijo z jajcem ter utrdijo vabo.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice za dvig beljakovin v osnovah s hrano za ptice, oreščki in žiti.",
    "doughEffects.summary": "Žejen: dodajte malo več tekočine, sicer postane testo trdo in drobljivo.",
    "cookingEffects.summary": "Strdi se z jajcem in utrdi vabo.",
    "finishedBaitEffects.summary": "Čvrste vabe z nevtralnim, rahlo zemeljskim okusom in malo lastnega izločanja.",
    "limitations[0]": "Nevtralen: prinese malo lastne privlačnosti.",
    "limitations[1]": "Vpije veliko tekočine; prilagodite jajca ali tekočine.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} je čistejši in močneje veže.",
}

PLAIN["soy_protein_concentrate"] = {
    "whatIsIt": "Z alkoholom oprani koncentrat sojinih beljakovin. Približno 65 odstotkov beljakovin.",
    "whyUseIt": "• Veliko beljakovin, malo škroba ali maščob\n• Veže vodo in testo\n• Cenejši od mlečnih beljakovin",
    "inTheDough": "Žejen: dodajte malo več tekočine, sicer postane testo trdo.",
    "duringCooking": "Strdi se z jajcem in utrdi vabo.",
    "finishedBait": "Čvrste vabe z nevtralnim, zemeljskim okusom.",
    "watchOut": "• Malo okusa\n• Prilagodite tekočino",
    "comparedWith[0].text": "Sojin izolat je čistejši in bolj veže.",
}

TECHNICAL["soy_protein_hydrolysate"] = {
    "identity.shortDefinition": "Encimsko hidrolizirane sojine beljakovine; topni pikantni peptidi. V dobavljeni obliki približno 80 odstotkov beljakovin.",
    "primaryFunctions[0]": "Hitro sprošča topne sojine peptide in proste aminokisline iz vabe.",
    "primaryFunctions[1]": "Okrepi pikanten okus brez živalskih beljakovin.",
    "mechanisms[0].summary": "Encimi razrežejo beljakovine v peptide in proste aminokisline, ki se takoj raztopijo in z difuzijo zapustijo vabo; hidrolizirane beljakovine ne vežejo več.",
    "mechanisms[1].summary": "Proste aminokisline, kot so glutaminska kislina, alanin in glicin, so za krape spodbujevalci okusa.",
    "practicalUses.summary": "Uporablja se pri 1 do 8 odstotkih suhe mešanice kot topen atraktant.",
    "doughEffects.summary": "Raztopi se in testo rahlo zmehča; ne veže.",
    "cookingEffects.summary": "Ne strdi se; del se med kuhanjem izpere.",
    "finishedBaitEffects.summary": "Vabe s hitrim pikantnim izločanjem, ki v nekaj urah oslabi.",
    "limitations[0]": "Preveč zmehča vabo.",
    "limitations[1]": "Vleče vlago: hranite ga zaprtega.",
    "limitations[2]": "Pri visokem deležu grenke note.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} veže in se strdi; hidrolizat se le izloča.",
}

PLAIN["soy_protein_hydrolysate"] = {
    "whatIsIt": "Sojine beljakovine, ki so jih razgradili encimi. Približno 80 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hitro pikantno sojino izločanje\n• Okrepitev okusa brez živalskih beljakovin",
    "inTheDough": "Raztopi se in testo nekoliko zmehča.",
    "duringCooking": "Ne strdi se; nekaj se ga izpere.",
    "finishedBait": "Hitro pikantno izločanje, ki oslabi.",
    "watchOut": "• Preveč zmehča vabo\n• Hranite ga zaprtega\n• V velikih količinah grenak",
    "comparedWith[0].text": "Sojin izolat veže; ta se le izloča.",
}

TECHNICAL["soya_flour"] = {
    "identity.shortDefinition": "Pražena sojina moka z nekaj preostale maščobe; sladko-fižolasta rastlinska beljakovina. V dobavljeni obliki približno 46 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese rastlinske beljakovine (46 odstotkov) z najboljšim razmerjem aminokislin med običajnimi stročnicami.",
    "primaryFunctions[1]": "Doda sladko, fižolasto ozadje okusa in telo.",
    "primaryFunctions[2]": "Zmerno veže in dobro vpija vodo.",
    "mechanisms[0].summary": "Sojine beljakovine so bogate z lizinom, a imajo omejeno količino metionina; večina olja je odstranjena.",
    "mechanisms[1].summary": "Surova soja vsebuje zaviralce tripsina in zelen, fižolast okus; toplotna obdelava s praženjem onesposobi večino zaviralcev in osladi okus.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v osnovah z ribjo moko, hrano za ptice in oreščki kot cenejša beljakovina.",
    "doughEffects.summary": "Vpije precej tekočine in da gladko testo.",
    "cookingEffects.summary": "Med kuhanjem se utrdi z jajcem.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe s sladkim, oreškasto-fižolastim izločanjem.",
    "limitations[0]": "Revna z metioninom: kombinirajte jo z živalskimi beljakovinami.",
    "limitations[1]": "Nepražena moka ima zelen, fižolast okus, dokler ni kuhana.",
    "limitations[2]": "Veliki deleži dajo goste, težke vabe.",
    "comparisons[0].summary": "{{ingredient:defatted_soya_flour}} ima več beljakovin in skoraj nič maščob.",
}

PLAIN["soya_flour"] = {
    "whatIsIt": "Pražena sojina moka; sladko-fižolasta, z nekaj maščobe. Približno 46 odstotkov beljakovin in 6 odstotkov maščob.",
    "whyUseIt": "• Ugodna rastlinska beljakovina\n• Sladka, fižolasta nota\n• Zmerno veže",
    "inTheDough": "Vpije precej tekočine; testo je gladko.",
    "duringCooking": "Utrdi se z jajcem.",
    "finishedBait": "Zmerno čvrste vabe s sladkim, oreškastim izločanjem.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Surova moka ima fižolast okus, dokler ni kuhana\n• Veliki deleži dajo goste vabe",
    "comparedWith[0].text": "Razmaščena sojina moka ima več beljakovin in nič maščob.",
}

TECHNICAL["soya_isolate"] = {
    "identity.shortDefinition": "Izolat sojinih beljakovin s približno 90 odstotki beljakovin; nevtralnega okusa in veže vodo. V dobavljeni obliki približno 90 odstotkov beljakovin in 1 odstotek maščob.",
    "primaryFunctions[0]": "Poveča beljakovine (90 odstotkov) z malo škroba ali maščob.",
    "primaryFunctions[1]": "Veže vodo in dobro veže testo.",
    "primaryFunctions[2]": "Ponudi cenejšo alternativo mlečnim beljakovinam z nevtralnim okusom.",
    "mechanisms[0].summary": "Prečiščene sojine beljakovine vpijejo večkratnik svoje teže vode in nabreknejo ter zgostijo testo.",
    "mechanisms[1].summary": "Pri segrevanju se sojini globulini razvijejo in strdijo z jajcem ter utrdijo vabo.",
    "practicalUses.summary": "Uporablja se pri 3 do 15 odstotkih suhe mešanice za dvig beljakovin v osnovah s hrano za ptice, oreščki in žiti.",
    "doughEffects.summary": "Žejen: dodajte malo več tekočine, sicer postane testo trdo in drobljivo.",
    "cookingEffects.summary": "Strdi se z jajcem in utrdi vabo.",
    "finishedBaitEffects.summary": "Čvrste vabe z nevtralnim, rahlo zemeljskim okusom in malo lastnega izločanja.",
    "limitations[0]": "Nevtralen: prinese malo lastne privlačnosti.",
    "limitations[1]": "Vpije veliko tekočine; prilagodite jajca ali tekočine.",
    "comparisons[0].summary": "{{ingredient:soy_protein_concentrate}} vsebuje manj beljakovin in več vlaknin ter manj veže; izolat je čistejši in se bolje strdi v gel.",
}

PLAIN["soya_isolate"] = {
    "whatIsIt": "Izolat sojinih beljakovin; nevtralnega okusa in veže vodo. Približno 90 odstotkov beljakovin.",
    "whyUseIt": "• Veliko beljakovin, malo škroba ali maščob\n• Veže vodo in testo\n• Cenejši od mlečnih beljakovin",
    "inTheDough": "Žejen: dodajte malo več tekočine, sicer postane testo trdo.",
    "duringCooking": "Strdi se z jajcem in utrdi vabo.",
    "finishedBait": "Čvrste vabe z nevtralnim, zemeljskim okusom.",
    "watchOut": "• Malo okusa\n• Prilagodite tekočino",
    "comparedWith[0].text": "Koncentrat je manj čist in manj veže.",
}

TECHNICAL["spanish_pepper_rrr"] = {
    "identity.shortDefinition": "Španska paprika RRR (Haiths): mleta španska rdeča paprika najrdečejšega barvnega razreda, približno 14 odstotkov beljakovin in 12 odstotkov maščob.",
    "primaryFunctions[0]": "Doda sladek okus in temno rdečo barvo.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Njene aromatične in pekoče spojine so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s sladkim okusom in temno rdečo barvo, ki zdrži.",
    "limitations[0]": "Kakovost blagovne znamke; serije se razlikujejo.",
    "limitations[1]": "Močna: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Navadna mleta paprika je bledejša; {{ingredient:spanish_pepper_rrr}} je izbran temno rdeč razred.",
}

PLAIN["spanish_pepper_rrr"] = {
    "whatIsIt": "Temno rdeča mleta paprika za vabe.",
    "whyUseIt": "• Doda sladek okus in temno rdečo barvo\n• Močna že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s sladkim okusom in temno rdečo barvo.",
    "watchOut": "• Izdelek blagovne znamke\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Navadna paprika je bledejša.",
}

TECHNICAL["spice_flavour"] = {
    "identity.shortDefinition": "Aroma začimb: koncentrat arome mešanice toplih začimb.",
    "primaryFunctions[0]": "Vabi da toplo, obstojno noto začimb.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Note začimb izvirajo iz spojin eteričnih olj, kot sta anetol in evgenol, ter iz kapsaicinoidnih ali piperinskih izvlečkov, ki so topni v olju in obstojni.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Se ujema z rdečimi osnovami s hrano za ptice.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Mleta mešanica začimb doda telo in barvo; {{ingredient:spice_flavour}} le aromo.",
}

PLAIN["spice_flavour"] = {
    "whatIsIt": "Aroma toplih začimb kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da toplo, obstojno noto začimb\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Note začimb so obstojne",
    "comparedWith[0].text": "Mlete začimbe dodajo telo in barvo.",
}

TECHNICAL["spirulina"] = {
    "identity.shortDefinition": "Posušeni lističi spiruline (Arthrospira); zelena in zelo prebavljiva. V dobavljeni obliki približno 60 odstotkov beljakovin in 7 odstotkov maščob.",
    "primaryFunctions[0]": "Obarva vabe temno zeleno.",
    "primaryFunctions[1]": "Že v majhnem deležu doda prebavljive beljakovine, barvila in vitamine.",
    "primaryFunctions[2]": "Da fino, morsko-zeleno noto.",
    "mechanisms[0].summary": "Celice nosijo beljakovine, klorofil in karotenoide; modrozelena spirulina nosi tudi modro barvilo fikocianin, ki prehaja v vodo.",
    "practicalUses.summary": "Uporablja se pri 1 do 5 odstotkih suhe mešanice za barvo in zeleno noto.",
    "doughEffects.summary": "Testo močno obarva; pri teh odmerkih teksturo komaj spremeni. Lističi se zmehčajo, ko vpijejo tekočino.",
    "cookingEffects.summary": "Zelena barva med kuhanjem nekoliko potemni.",
    "finishedBaitEffects.summary": "Temno zelene vabe z rahlim morsko-zelenim izločanjem.",
    "limitations[0]": "Višji odmerki naredijo vabo grenko.",
    "limitations[1]": "Močna barva: malo je dovolj.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} je ista alga, fino mleta; obarva bolj enakomerno.",
}

PLAIN["spirulina"] = {
    "whatIsIt": "Posušeni lističi alge spiruline. Približno 60 odstotkov beljakovin.",
    "whyUseIt": "• Temno zelena barva\n• Beljakovine, barvila in vitamini\n• Fina zeleno-morska nota",
    "inTheDough": "Testo močno obarva; drugega se malo spremeni.",
    "duringCooking": "Zelena barva nekoliko potemni.",
    "finishedBait": "Temno zelene vabe z rahlim izločanjem.",
    "watchOut": "• Preveč naredi vabo grenko\n• Malo je dovolj",
    "comparedWith[0].text": "Prah obarva bolj enakomerno.",
}

TECHNICAL["spirulina_powder"] = {
    "identity.shortDefinition": "Fin prah spiruline (Arthrospira); temno zelen z morsko noto. V dobavljeni obliki približno 60 odstotkov beljakovin in 7 odstotkov maščob.",
    "primaryFunctions[0]": "Obarva vabe temno zeleno.",
    "primaryFunctions[1]": "Že v majhnem deležu doda prebavljive beljakovine, barvila in vitamine.",
    "primaryFunctions[2]": "Da fino, morsko-zeleno noto.",
    "mechanisms[0].summary": "Celice nosijo beljakovine, klorofil in karotenoide; modrozelena spirulina nosi tudi modro barvilo fikocianin, ki prehaja v vodo.",
    "practicalUses.summary": "Uporablja se pri 1 do 5 odstotkih suhe mešanice za barvo in zeleno noto.",
    "doughEffects.summary": "Testo močno obarva; pri teh odmerkih teksturo komaj spremeni.",
    "cookingEffects.summary": "Zelena barva med kuhanjem nekoliko potemni.",
    "finishedBaitEffects.summary": "Temno zelene vabe z rahlim morsko-zelenim izločanjem.",
    "limitations[0]": "Višji odmerki naredijo vabo grenko.",
    "limitations[1]": "Močna barva: malo je dovolj.",
    "comparisons[0].summary": "{{ingredient:chlorella_powder}} je zelena alga s trše celično steno in podobnimi beljakovinami; spirulina je laže prebavljiva.",
}

PLAIN["spirulina_powder"] = {
    "whatIsIt": "Fin prah alge spiruline. Približno 60 odstotkov beljakovin.",
    "whyUseIt": "• Temno zelena barva\n• Beljakovine, barvila in vitamini\n• Fina zeleno-morska nota",
    "inTheDough": "Testo močno obarva; drugega se malo spremeni.",
    "duringCooking": "Zelena barva nekoliko potemni.",
    "finishedBait": "Temno zelene vabe z rahlim izločanjem.",
    "watchOut": "• Preveč naredi vabo grenko\n• Malo je dovolj",
    "comparedWith[0].text": "Klorela je podobna, a trša.",
}

TECHNICAL["sprat_meal"] = {
    "identity.shortDefinition": "Ribja moka iz baltske in severnomorske papaline, navadno sušena pri nizki temperaturi; bogata in aromatična. V dobavljeni obliki približno 68 odstotkov beljakovin in 11 odstotkov maščob.",
    "primaryFunctions[0]": "Osnovni mešanici da zgoščene živalske beljakovine (68 odstotkov) visoke hranilne vrednosti.",
    "primaryFunctions[1]": "Vabi da pikanten ribji okus in vonj, ki ju ribe hitro povežejo s hrano.",
    "primaryFunctions[2]": "Prinese ribje olje (11 odstotkov), ki doda energijo in oljno sled, ki se počasi širi.",
    "mechanisms[0].summary": "Približno 68 odstotkov beljakovin in 11 odstotkov ribjega olja, ostalo večinoma minerali iz kosti. Beljakovine so bile pri predelavi kuhane in posušene, zato so večinoma netopne ter gradijo maso in hranilnost, namesto da bi se raztopile.",
    "mechanisms[1].summary": "Proste aminokisline, nukleotidi, betain in majhni peptidi iz surove ribe se počasi izločajo iz vabe; prav mešanice takih snovi spodbujajo ribe k hranjenju.",
    "mechanisms[2].summary": "Sušenje pri nizki temperaturi omeji toplotne poškodbe in oksidacijo beljakovin, zato je večji del prebavljiv kot pri standardnih kakovostih, sušenih s paro.",
    "practicalUses.summary": "Uporablja se pri 5 do 40 odstotkih suhe mešanice kot morsko jedro osnove z ribjo moko, navadno ob mlečnih beljakovinah, hrani za ptice ali zdrobu, ki testu dajo strukturo in olajšajo valjanje.",
    "doughEffects.summary": "Fina moka, ki vpije zmerno količino tekočine in veže le zmerno, zato testo skupaj držijo jajca in veziva; visoki deleži dajo krhko, rahlo zrnato testo. Ribje olje naredi pasto na otip mehko in nekoliko mastno.",
    "cookingEffects.summary": "Sama se pri segrevanju komaj strdi: jajce se strdi okoli delcev. Med kuhanjem se sprosti močan vonj po ribi, del topnega deleža pa preide v vodo.",
    "finishedBaitEffects.summary": "Goste, čvrste vabe z dolgotrajnim, pikantnim morskim izločanjem, ki narašča med namakanjem vabe. Olje v topli vodi naredi madež, v hladni pa upočasni sproščanje.",
    "limitations[0]": "Ribje olje na zraku oksidira: hranite jo na hladnem in zaprto, blago z žarkim vonjem pa zavrzite.",
    "limitations[1]": "Serije se razlikujejo po svežini, beljakovinah in olju: odločata analiza dobavitelja in vonj, ne ime.",
    "limitations[2]": "Veže le zmerno; mešanice z veliko ribje moke potrebujejo jajca, mlečne beljakovine ali vezivo, da se valjajo in držijo.",
    "limitations[3]": "Oljnate moke v hladni vodi sproščajo počasneje; pozimi jih uporabite manj.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} izvira iz večjega sorodnika papaline in se obnaša zelo podobno; moka iz papaline se navadno prodaja kot kakovost, sušena pri nizki temperaturi, in je nekoliko bolj oljnata.",
}

PLAIN["sprat_meal"] = {
    "whatIsIt": "Baltska in severnomorska ribja moka iz papaline. Približno 68 odstotkov beljakovin in 11 odstotkov maščob.",
    "whyUseIt": "• Veliko kakovostnih beljakovin\n• Pikanten ribji vonj in okus\n• Ribje olje za energijo in oljno sled",
    "inTheDough": "Vpije precej tekočine in veže le zmerno; skupaj jo držijo jajca in veziva. Na otip je mehka in nekoliko mastna.",
    "duringCooking": "Sama se ne strdi veliko; jajce se strdi okoli nje. V loncu pričakujte močan vonj po ribi.",
    "finishedBait": "Čvrste vabe, ki dolgo izločajo ribji okus. V topli vodi pusti oljni madež.",
    "watchOut": "• Hranite na hladnem in zaprto: žarka moka pokvari vabe\n• Kakovost se razlikuje: preverite vonj in podatke dobavitelja\n• Potrebuje jajca ali veziva, da drži\n• V hladni vodi uporabite manj",
    "comparedWith[0].text": "Moka iz slanika se obnaša zelo podobno; moka iz papaline je navadno bolj nežno sušena.",
}

TECHNICAL["squid_flavour"] = {
    "identity.shortDefinition": "Aroma lignja: koncentrat sladko-slane arome lignja.",
    "primaryFunctions[0]": "Vabi da mesni ali morski vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Pikantne in morske note združujejo žveplove spojine, pirazine in aminom podobne note; več med njimi je zelo močnih že pri nizkih koncentracijah.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza osnovam z ribjo moko.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Squid Stim je spodbujevalec okusa v prahu; {{ingredient:squid_flavour}} da vonj.",
}

PLAIN["squid_flavour"] = {
    "whatIsIt": "Sladko-slana aroma lignja kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da mesni ali morski vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Močan morski vonj",
    "comparedWith[0].text": "Squid Stim deluje na okus; ta na vonj.",
}

TECHNICAL["squid_hydrolysate"] = {
    "identity.shortDefinition": "Tekoči beljakovinski hidrolizat lignja; sladko-slan topen atraktant. V dobavljeni obliki približno 12 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus lignja, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Encimi razgradijo beljakovine v peptide in proste aminokisline, ki so že raztopljeni, zato z difuzijo potujejo z vodo iz vabe.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 10 do 50 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} je kuhalni izvleček z manj peptidi in manj beljakovinami.",
}

PLAIN["squid_hydrolysate"] = {
    "whatIsIt": "Tekoči hidrolizat lignja, sladek in slan.",
    "whyUseIt": "• Hiter okus lignja v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček lignja je lažja kuhalna tekočina.",
}

TECHNICAL["squid_hydrolysate_powder"] = {
    "identity.shortDefinition": "Razpršilno sušen beljakovinski hidrolizat lignja; topen sladko-slan atraktant. V dobavljeni obliki približno 75 odstotkov beljakovin in 3 odstotke maščob.",
    "primaryFunctions[0]": "Sprosti hiter, močan sladko-slan okus lignja, ko se topni peptidi in proste aminokisline izločajo iz vabe.",
    "primaryFunctions[1]": "Prinese beljakovine, ki so že razgrajene in zato zelo lahko prebavljive.",
    "primaryFunctions[2]": "Poveča privlačnost v hladni vodi, kjer nerazgrajene beljakovine sprostijo malo.",
    "mechanisms[0].summary": "Encimi so beljakovine razrezali v majhne peptide in proste aminokisline, ki se takoj raztopijo v vodi, zato hitro zapustijo vabo in se širijo kot sled okusa.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Uporablja se pri 2 do 15 odstotkih suhe mešanice kot topni atraktantni del osnove ali raztopljen v tekočinah za glug in oblaganje s pasto.",
    "doughEffects.summary": "Raztopi se v jajcih in tekočini ter testo naredi mehkejše in bolj lepljivo; veže zelo malo, zato nekoliko zmanjšajte tekočino in ohranite dovolj strukturnih beljakovin.",
    "cookingEffects.summary": "Topni peptidi se med kuhanjem ne strdijo in del jih preide v vodo; kratko kuhanje ali kuhanje na pari jih ohrani več v vabi.",
    "finishedBaitEffects.summary": "Mehkejše vabe, ki prve ure hitro in močno izločajo, nato oslabijo; razpadejo prej kot vabe iz celih mok.",
    "limitations[0]": "Visoki deleži naredijo vabe mehke, lepljive in v vodi kratkotrajne.",
    "limitations[1]": "Vleče vlago iz zraka: hranite ga zaprtega in suhega, sicer se strdi v kepe.",
    "limitations[2]": "Močno hidrolizirane kakovosti so pri visokih odmerkih grenke; ostanite v razponu dobavitelja.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} gradi čvrsto vabo s počasnim izločanjem; hidrolizat se raztopi in izloči takoj.",
}

PLAIN["squid_hydrolysate_powder"] = {
    "whatIsIt": "Razpršilno sušene beljakovine lignja, ki so jih razgradili encimi. Približno 75 odstotkov beljakovin, že razgrajenih.",
    "whyUseIt": "• Hiter, močan sladko-slan okus lignja v vodi\n• Lahko prebavljiv\n• Deluje v hladni vodi",
    "inTheDough": "Raztopi se ter testo naredi mehkejše in bolj lepljivo. Uporabite malo manj tekočine.",
    "duringCooking": "Ne strdi se in nekaj se ga med kuhanjem izpere. Kratko kuhanje ga ohrani več.",
    "finishedBait": "Vabe, ki sprva hitro in močno izločajo in prej razpadejo.",
    "watchOut": "• Preveč da mehke, kratkotrajne vabe\n• Hranite ga zaprtega: vleče vlago\n• V velikih količinah je lahko grenak",
    "comparedWith[0].text": "Moka iz lignjev gradi vabo; hidrolizat se izloči takoj.",
}

TECHNICAL["squid_liver_powder"] = {
    "identity.shortDefinition": "Sušena moka iz drobovine lignja, predvsem jeter; intenziven, masten morski atraktant s približno 40 odstotki beljakovin in 20 odstotki maščob.",
    "primaryFunctions[0]": "Že v majhnem deležu doda intenzivno, oljnato morsko privlačnost.",
    "primaryFunctions[1]": "Prinese morsko olje, fosfolipide in holesterol, ki jih ribe in raki cenijo kot hrano.",
    "primaryFunctions[2]": "Okrepi vonj osnov z ribami in lignji.",
    "mechanisms[0].summary": "Drobovina vsebuje veliko prostih aminokislin, nukleotidov in betaina, ki se raztopijo in spodbujajo hranjenje.",
    "mechanisms[1].summary": "Približno 20 odstotkov maščobe, večinoma večkrat nenasičeno morsko olje in fosfolipidi, ter 40 odstotkov beljakovin.",
    "practicalUses.summary": "Uporablja se pri 2 do 10 odstotkih suhe mešanice kot atraktant v vabah z ribjo moko in lignji.",
    "doughEffects.summary": "Pasto naredi mehkejšo in rahlo mastno; veže šibko.",
    "cookingEffects.summary": "Olje in vonj prenesejo kuhanje; nekaj olja se iz vabe dvigne v vodo.",
    "finishedBaitEffects.summary": "Vabe s težkim, oljnatim morskim vonjem in močnim izločanjem, najboljše v toplejši vodi.",
    "limitations[0]": "Olje hitro oksidira: kupujte majhne količine, hranite na hladnem in zaprto.",
    "limitations[1]": "Preveč naredi vabe mastne, mehke in v hladni vodi počasne pri sproščanju.",
    "limitations[2]": "Drobovina lahko vsebuje težke kovine, kot je kadmij; naj bo le manjši delež.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} so puste mišične beljakovine; jetra v prahu so precej bolj oljnata in ostra ter se uporabljajo v veliko manjših količinah.",
}

PLAIN["squid_liver_powder"] = {
    "whatIsIt": "Posušena jetra in drobovina lignja: močnega vonja in oljnata (20 odstotkov maščob).",
    "whyUseIt": "• Intenzivna morska privlačnost v majhnih odmerkih\n• Bogato morsko olje\n• Okrepi vabe z ribami in lignji",
    "inTheDough": "Testo naredi mehkejše in nekoliko mastno.",
    "duringCooking": "Vonj in olje prenesejo kuhanje; nekaj olja se dvigne iz vabe.",
    "finishedBait": "Močan, oljnat morski vonj; najboljše v toplejši vodi.",
    "watchOut": "• Hitro postane žarka\n• Preveč naredi vabe mastne\n• Naj bo majhen delež",
    "comparedWith[0].text": "Moka iz lignjev je pusta beljakovina; jetra v prahu so bolj oljnata in veliko močnejša.",
}

TECHNICAL["squid_meal"] = {
    "identity.shortDefinition": "Posušeni, mleti lignji; sladka, pikantna beljakovina glavonožcev. V dobavljeni obliki približno 75 odstotkov beljakovin in 6 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese zelo veliko, zelo prebavljivih morskih beljakovin (75 odstotkov) z malo olja.",
    "primaryFunctions[1]": "Da sladek, pikanten morski okus, ki se dobro ujema z mokami iz morskih sadežev in rib.",
    "primaryFunctions[2]": "Služi kot čista morska osnova z malo pepela ob ribji moki ali namesto nje.",
    "mechanisms[0].summary": "Mišice lignjev in hobotnic skoraj nimajo kosti, zato ima moka približno 75 odstotkov beljakovin, le 6 odstotkov maščob in malo pepela.",
    "mechanisms[1].summary": "Mišice so bogate s prostim glicinom, tavrinom, prolinom in betainom, ki dajo sladko noto in ob raztapljanju spodbujajo hranjenje.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah z ribjo moko in morskimi sadeži ter v testih za vabe za trnek.",
    "doughEffects.summary": "Dobro vpija tekočino in zmerno veže, zato da bolj gladko, bolj povezano testo kot ribja moka.",
    "cookingEffects.summary": "Z jajcem se strdi in dobro utrdi; sladek morski vonj se ohrani skozi kuhanje.",
    "finishedBaitEffects.summary": "Čvrste vabe s čistim, sladko-pikantnim morskim izločanjem in malo olja, zato se dobro ohranijo in delujejo v hladni vodi.",
    "limitations[0]": "Stane več kot ribja moka.",
    "limitations[1]": "Ima malo olja, zato prinese malo energije ali oljne sledi mastnih ribjih mok.",
    "limitations[2]": "Kakovost je odvisna od surovine; nekatere kakovosti vsebujejo drobovino in dišijo veliko močneje.",
    "comparisons[0].summary": "{{ingredient:squid_powder}} je bolj fino mlet iz plašča in se bolj gladko vmeša; moka je bolj groba in lahko vsebuje več celotne živali.",
}

PLAIN["squid_meal"] = {
    "whatIsIt": "Posušeni, mleti lignji. Približno 75 odstotkov beljakovin, malo maščob.",
    "whyUseIt": "• Zelo veliko lahko prebavljivih beljakovin\n• Sladko-pikanten morski okus\n• Čista morska osnova z malo kosti",
    "inTheDough": "Dobro vpija tekočino in drži skupaj bolje kot ribja moka.",
    "duringCooking": "Z jajcem se čvrsto strdi; morski vonj pride do izraza.",
    "finishedBait": "Čvrste morske vabe s čistim vonjem, ki se dobro ohranijo in ustrezajo hladni vodi.",
    "watchOut": "• Dražja od ribje moke\n• Malo olja, zato malo oljne sledi\n• Kakovosti se razlikujejo po moči",
    "comparedWith[0].text": "Lignji v prahu so finejši in bolj gladki; moka je bolj groba.",
}

TECHNICAL["squid_oil"] = {
    "identity.shortDefinition": "Olje lignja: olje iz jeter lignja; sladko-slana morska aroma.",
    "primaryFunctions[0]": "Doda sladko-slano morsko aromo in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome in se izloča kot tanek oljni madež.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Morska olja so bogata z dolgoverižnimi omega-3 maščobnimi kislinami, ki v hladni vodi ostanejo tekoče; iz vabe se izločajo kot kapljice in tanek oljni madež, ki nosita ribji vonj olja.",
    "mechanisms[2].summary": "Številne dvojne vezi omega-3 maščobnih kislin zlahka reagirajo s kisikom, zato olje na zraku, svetlobi in toploti postane žarko; antioksidanti to upočasnijo, ne ustavijo pa.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca; v hladni vodi ga uporabite manj, ko se ribe manj hranijo in mastna vaba počasneje izloča.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega in težkega za valjanje.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Vabe izločajo olje in ribji vonj; so nekoliko mehkejše in lažje kot brez njega.",
    "limitations[0]": "Oksidira: hranite ga zaprtega, na hladnem in v temi ter ga porabite do roka.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje in izločanje vabe.",
    "limitations[2]": "Močan vonj.",
    "comparisons[0].summary": "Olje krila izvira iz rakov; {{ingredient:squid_oil}} je slajše in spominja na lignja.",
}

PLAIN["squid_oil"] = {
    "whatIsIt": "Olje iz jeter lignja.",
    "whyUseIt": "• Doda sladko-slano morsko aromo\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Vabe izločajo olje in ribji vonj.",
    "watchOut": "• Hranite ga zaprtega, na hladnem in v temi\n• V hladni vodi ga uporabite manj\n• Močan vonj",
    "comparedWith[0].text": "Olje krila je drugačno.",
}

TECHNICAL["squid_powder"] = {
    "identity.shortDefinition": "Fino mlet plašč lignja; gladko se vmeša v fine paste. V dobavljeni obliki približno 78 odstotkov beljakovin in 5 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese zelo veliko, zelo prebavljivih morskih beljakovin (78 odstotkov) z malo olja.",
    "primaryFunctions[1]": "Da sladek, pikanten morski okus, ki se dobro ujema z mokami iz morskih sadežev in rib.",
    "primaryFunctions[2]": "Pastam doda vezavo in gladkost bolje kot koščene ribje moke.",
    "mechanisms[0].summary": "Mišice lignjev in hobotnic skoraj nimajo kosti, zato ima moka približno 78 odstotkov beljakovin, le 5 odstotkov maščob in malo pepela.",
    "mechanisms[1].summary": "Mišice so bogate s prostim glicinom, tavrinom, prolinom in betainom, ki dajo sladko noto in ob raztapljanju spodbujajo hranjenje.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah z ribjo moko in morskimi sadeži ter v testih za vabe za trnek.",
    "doughEffects.summary": "Dobro vpija tekočino in zmerno veže, zato da bolj gladko, bolj povezano testo kot ribja moka, zlasti v fino mleti obliki.",
    "cookingEffects.summary": "Z jajcem se strdi in dobro utrdi; sladek morski vonj se ohrani skozi kuhanje.",
    "finishedBaitEffects.summary": "Čvrste vabe s čistim, sladko-pikantnim morskim izločanjem in malo olja, zato se dobro ohranijo in delujejo v hladni vodi.",
    "limitations[0]": "Stane več kot ribja moka.",
    "limitations[1]": "Ima malo olja, zato prinese malo energije ali oljne sledi mastnih ribjih mok.",
    "limitations[2]": "Kakovost je odvisna od surovine; nekatere kakovosti vsebujejo drobovino in dišijo veliko močneje.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} je bolj groba; prah da bolj gladke paste in testa za vabe za trnek.",
}

PLAIN["squid_powder"] = {
    "whatIsIt": "Fino mlet plašč lignja. Približno 78 odstotkov beljakovin, malo maščob.",
    "whyUseIt": "• Zelo veliko lahko prebavljivih beljakovin\n• Sladko-pikanten morski okus\n• Bolj gladko testo kot z ribjo moko",
    "inTheDough": "Dobro vpija tekočino in drži skupaj bolje kot ribja moka.",
    "duringCooking": "Z jajcem se čvrsto strdi; morski vonj pride do izraza.",
    "finishedBait": "Čvrste morske vabe s čistim vonjem, ki se dobro ohranijo in ustrezajo hladni vodi.",
    "watchOut": "• Dražji od ribje moke\n• Malo olja, zato malo oljne sledi\n• Kakovosti se razlikujejo po moči",
    "comparedWith[0].text": "Moka iz lignjev je bolj groba; prah je bolj gladek.",
}

TECHNICAL["squid_stim"] = {
    "identity.shortDefinition": "Squid Stim: spodbujevalec okusa v prahu iz lignja.",
    "primaryFunctions[0]": "Doda sladko-slan okus lignja.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne okusne snovi se raztopijo in hitro izločajo iz vabe; aminokisline in peptidi iz lignja nosijo sladek morski signal.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem ostane večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recepturo določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in na suhem.",
    "comparisons[0].summary": "Fish stim je bolj splošno ribji; {{ingredient:squid_stim}} je slajši.",
}

PLAIN["squid_stim"] = {
    "whatIsIt": "Ojačevalec okusa lignja v prahu.",
    "whyUseIt": "• Doda sladko-slan okus lignja\n• Hitro izloča okus\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Kuhanje večinoma prenese.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Receptura proizvajalca: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Fish stim je bolj ribji.",
}

TECHNICAL["squid_stim_extract"] = {
    "identity.shortDefinition": "Tekoči izvleček lignja z dodanimi spodbujevalci okusa; dodane snovi sledijo recepturi izdelka. V dobavljeni obliki približno 6 odstotkov beljakovin.",
    "primaryFunctions[0]": "V vabo prinese topen okus lignja, ki se hitro izloča.",
    "primaryFunctions[1]": "Za namakanje vab za trnek ter okrepitev past, mešanic za PVA nogavice in krmilnih mešanic.",
    "primaryFunctions[2]": "Nadomesti del tekočine v testu in hkrati doda privlačnost.",
    "mechanisms[0].summary": "Tekočina od kuhanja ali stiskanja nosi majhne topne snovi - proste aminokisline, nukleotide, betain in soli - z malo nerazgrajenih beljakovin.",
    "mechanisms[1].summary": "Okusni receptorji krapov se močno odzivajo na proste aminokisline, kot so alanin, glicin in prolin, ter na njihove mešanice z betainom in nukleotidi, kar ti topni deleži prinašajo.",
    "practicalUses.summary": "Dodaja se 5 do 60 ml na kg suhe mešanice, kot del mokrih sestavin, ali nerazredčen ali razredčen kot tekočina za namakanje vab za trnek.",
    "doughEffects.summary": "Šteje kot tekočina: ustrezno zmanjšajte jajca ali druge tekočine, sicer postane testo lepljivo in mehko.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere; če del dodate po kuhanju, kot namakanje ali glug, ostane več privlačnosti.",
    "finishedBaitEffects.summary": "Vabe s takojšnjim močnim izločanjem, ki v nekaj urah oslabi; namočene vabe ga nosijo največ.",
    "limitations[0]": "Preveč zmehča testo in lahko prepreči, da bi se vabe pravilno strdile.",
    "limitations[1]": "Po odprtju se lahko pokvari: hranite ga na hladnem in zaprtega ter pred uporabo pretresite.",
    "limitations[2]": "Moč se med izdelki razlikuje; upoštevajte deklaracijo.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} je navaden izvleček brez dodanih spodbujevalcev.",
}

PLAIN["squid_stim_extract"] = {
    "whatIsIt": "Tekoči izvleček lignja z dodanimi spodbujevalci okusa.",
    "whyUseIt": "• Hiter okus lignja v vodi\n• Za namakanje, glug in pasto\n• Kot del tekočine doda privlačnost",
    "inTheDough": "Šteje kot tekočina: uporabite manj jajc ali druge tekočine, sicer postane testo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere. Nekaj ga po kuhanju dodajte za namakanje.",
    "finishedBait": "Takoj močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Preveč prepreči strjevanje vabe\n• Hranite ga na hladnem in zaprtega; pred uporabo pretresite\n• Izdelki se razlikujejo: upoštevajte deklaracijo",
    "comparedWith[0].text": "Izvleček lignja je navadna različica.",
}

TECHNICAL["star_anise_powder"] = {
    "identity.shortDefinition": "Mleti zvezdasti janež: mleti zvezdasti janež; začimba s sladkostjo sladkega korena, bogata z anetolom.",
    "primaryFunctions[0]": "Doda sladko noto sladkega korena.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Anetol in druge aromatične spojine so večinoma topni v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "0,2 do 2 odstotka suhe mešanice.",
    "doughEffects.summary": "Zmeša se s praški; pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe s sladko noto sladkega korena, ki zdrži.",
    "limitations[0]": "Močna, obstojna nota.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Aroma janeža je tekoči koncentrat; {{ingredient:star_anise_powder}} je cela mleta začimba.",
}

PLAIN["star_anise_powder"] = {
    "whatIsIt": "Mleti zvezdasti janež.",
    "whyUseIt": "• Doda sladko noto sladkega korena\n• Močan že v majhnih količinah\n• Uporabite 0,2–2 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe s sladko noto sladkega korena.",
    "watchOut": "• Močan in obstojen\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Aroma janeža je tekoči koncentrat.",
}

TECHNICAL["stevia_butterscotch_sweetener"] = {
    "identity.shortDefinition": "Stevia sladilo butterscotch: tekoče sladilo iz stevie z okusom butterscotcha.",
    "primaryFunctions[0]": "Vabo močno osladi (stevia z okusom butterscotcha), ne da bi dodalo maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,1 do 0,5 odstotka suhe mešanice (1 do 5 ml na kg).",
    "doughEffects.summary": "Vmeša se v tekočine; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Moč in okus sta odvisna od izdelka.",
    "comparisons[0].summary": "Stevia v prahu je brez arome; {{ingredient:stevia_butterscotch_sweetener}} doda noto butterscotcha, ki ustreza kremastim vabam in vabam v slogu Scopexa.",
}

PLAIN["stevia_butterscotch_sweetener"] = {
    "whatIsIt": "Stevia sladilo butterscotch: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (stevia z okusom butterscotcha)\n• Zaokroži sadne in sladke okuse\n• Uporabite 1–5 ml na kg suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Stevia v prahu nima lastne arome.",
}

TECHNICAL["stevia_powder"] = {
    "identity.shortDefinition": "Stevia v prahu: steviol glikozidi iz listov stevie, rastlinsko intenzivno sladilo, približno 200- do 300-krat slajše od sladkorja.",
    "primaryFunctions[0]": "Vabo močno osladi (približno 200- do 300-krat bolj kot sladkor), ne da bi dodala maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,05 do 0,3 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Pri višjih odmerkih grenak pookus, podoben sladkemu korenu.",
    "comparisons[0].summary": "Tavmatin je sladka beljakovina, ki tudi poudari okus; {{ingredient:stevia_powder}} ima rahel pookus, podoben sladkemu korenu.",
}

PLAIN["stevia_powder"] = {
    "whatIsIt": "Stevia v prahu: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (približno 200- do 300-krat bolj kot sladkor)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,05–0,3 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Pookus, podoben sladkemu korenu",
    "comparedWith[0].text": "Tavmatin tudi poudari okus; stevia ima lahko rahel okus po sladkem korenu.",
}

TECHNICAL["strawberry_flavour"] = {
    "identity.shortDefinition": "Aroma jagode: koncentrat arome sladke jagode, ena klasičnih arom za vabe.",
    "primaryFunctions[0]": "Vabi da živahen sadni vonj, ki hitro pojenja.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sadne note temeljijo predvsem na estrih, aldehidih in laktonih; so med najbolj hlapnimi aromatičnimi spojinami, zato se hitro širijo in se deloma izgubijo s paro.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Dobro se ujema s smetano, sladilom in kančkom kisline, kot je {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Malina je bolj trpka in bolj parfumska; {{ingredient:strawberry_flavour}} je slajša in bolj spominja na marmelado.",
}

PLAIN["strawberry_flavour"] = {
    "whatIsIt": "Sladka aroma jagode kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da živahen sadni vonj, ki hitro pojenja\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sadne note najhitreje pojenjajo",
    "comparedWith[0].text": "Malina je bolj trpka.",
}

TECHNICAL["sucralose_feed_grade"] = {
    "identity.shortDefinition": "Sukraloza (krmna kakovost): kloriran sladkor, približno 600-krat slajši od sladkorja, obstojen pri segrevanju in čistega okusa.",
    "primaryFunctions[0]": "Vabo močno osladi (približno 600-krat bolj kot sladkor), ne da bi dodala maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,02 do 0,1 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Tako močna, da je nekaj gramov na proizvodno serijo dovolj; natančno tehtajte.",
    "comparisons[0].summary": "Acesulfam K je šibkejši in prej postane grenak; {{ingredient:sucralose_feed_grade}} ima čistejši okus.",
}

PLAIN["sucralose_feed_grade"] = {
    "whatIsIt": "Sukraloza (krmna kakovost): zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (približno 600-krat bolj kot sladkor)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,02–0,1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Nekaj gramov na proizvodno serijo je povsem dovolj",
    "comparedWith[0].text": "Acesulfam K je šibkejši in prej postane grenak.",
}

TECHNICAL["sucrose"] = {
    "identity.shortDefinition": "Sladkor (saharoza): navaden trsni ali pesni sladkor.",
    "primaryFunctions[0]": "Osladi vabo.",
    "primaryFunctions[1]": "Doda topno izločanje in zmehča teksturo.",
    "mechanisms[0].summary": "Sladkor se raztopi v tekočini testa, veže vodo in naredi mrežo beljakovin in škroba prožnejšo, kar vabo zmehča, v vodi pa se zlahka izloča.",
    "practicalUses.summary": "1 do 8 odstotkov suhe mešanice.",
    "doughEffects.summary": "Raztopi se v jajcih in zmehča testo; fin sladkor se raztopi hitreje.",
    "cookingEffects.summary": "Deloma preide v vodo; pri temperaturi vrenja malo porjavi.",
    "finishedBaitEffects.summary": "Sladke, nekoliko mehkejše vabe.",
    "limitations[0]": "V vlažnih, nekonzerviranih vabah hrani mikrobe.",
    "limitations[1]": "Visoki odmerki naredijo vabe mehke in lepljive.",
    "comparisons[0].summary": "Dekstroza je manj sladka in bolj porjavi; {{ingredient:sucrose}} je merilo sladkosti.",
    "comparisons[1].summary": "Melasa v prahu poleg sladkorja doda temen, mineralen okus.",
}

PLAIN["sucrose"] = {
    "whatIsIt": "Navaden sladkor.",
    "whyUseIt": "• Osladi vabo\n• V vodi se izloča\n• Uporabite 1–8 % suhe mešanice",
    "inTheDough": "Raztopi se in zmehča testo.",
    "duringCooking": "Nekaj se ga med kuhanjem izpere.",
    "finishedBait": "Sladke, nekoliko mehkejše vabe.",
    "watchOut": "• V vlažnih vabah hrani plesen\n• Preveč naredi vabe mehke in lepljive",
    "comparedWith[0].text": "Dekstroza je manj sladka in bolj porjavi.",
    "comparedWith[1].text": "Melasa v prahu doda temen, bogat okus.",
}

TECHNICAL["summer_amino_compound"] = {
    "identity.shortDefinition": "Kompleks prostih aminokislin, ki se prodaja kot uravnotežen za toplo vodo.",
    "primaryFunctions[0]": "Izloča proste aminokisline, ki spodbujajo hranjenje, tudi v hladni vodi.",
    "primaryFunctions[1]": "Okrepi tekočine za namakanje vab za trnek, glug in pasto.",
    "primaryFunctions[2]": "Doda splošen profil okusa aminokislin.",
    "mechanisms[0].summary": "Proste aminokisline, kot so alanin, glicin, prolin in glutaminska kislina, so za krape močni spodbujevalci okusa; raztopljene vabo zapustijo takoj.",
    "mechanisms[1].summary": "Ker so popolnoma topne majhne molekule, difundirajo iz vabe hitreje kot katera koli beljakovina.",
    "practicalUses.summary": "Dodaja se 2 do 30 ml na kg suhe mešanice v vabah za toplo vodo, šteto med mokre sestavine; njegovi sladkorji in aminokisline se najhitreje izločajo, ko je voda topla.",
    "doughEffects.summary": "Pri polnem odmerku je pravi del tekočine: enako količino odvzemite jajcem ali vodi in računajte, da bodo njegovi sladkorji testo naredili rahlo lepljivo.",
    "cookingEffects.summary": "Velik del se med kuhanjem izpere ali razgradi; če del dodate po kuhanju, ga ostane več.",
    "finishedBaitEffects.summary": "Vabe s hitrim, močnim izločanjem aminokislin, ki v nekaj urah oslabi.",
    "limitations[0]": "Sestava je proizvajalčeva in redko navedena; odmerjajte po deklaraciji.",
    "limitations[1]": "Prevelik odmerek da oster, nenaraven okus.",
    "limitations[2]": "Sladkani kompleksi lahko po odprtju fermentirajo; hranite jih na hladnem.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} je narejen iz morskih hidrolizatov in je bolj pikanten.",
}

PLAIN["summer_amino_compound"] = {
    "whatIsIt": "Kompleks prostih aminokislin za toplo vodo.",
    "whyUseIt": "• Hitro izločanje aminokislin, tudi v hladni vodi\n• Za namakanje, glug in pasto\n• Splošen profil aminokislin",
    "inTheDough": "Pri polnem odmerku šteje kot tekočina; testo postane rahlo lepljivo.",
    "duringCooking": "Velik del se med kuhanjem izpere; nekaj ga dodajte po kuhanju.",
    "finishedBait": "Hitro, močno izločanje, ki v nekaj urah oslabi.",
    "watchOut": "• Odmerjajte po deklaraciji\n• Preveč ima oster okus\n• Po odprtju hranite na hladnem",
    "comparedWith[0].text": "Morski kompleks je bolj pikanten.",
}

TECHNICAL["sunflower_kernel_meal"] = {
    "identity.shortDefinition": "Mleta oluščena sončnična semena; mastna, oreškasta in sladka. V dobavljeni obliki približno 24 odstotkov beljakovin in 50 odstotkov maščob.",
    "primaryFunctions[0]": "Doda olje semen, energijo ter sladek, oreškast okus.",
    "primaryFunctions[1]": "Zmehča vabo in nosi v olju topne arome.",
    "mechanisms[0].summary": "Mleto celo seme, ne pogača: približno 50 odstotkov olja ostane v njem in se sprosti, ko se celice semena razbijejo.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v osnovah iz oreščkov in semen.",
    "doughEffects.summary": "Testo naredi bogato, mehko in nekoliko oljnato; veže šibko.",
    "cookingEffects.summary": "Med kuhanjem izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBaitEffects.summary": "Mehkejše vabe z oreškastim, oljnatim izločanjem.",
    "limitations[0]": "Olje sčasoma postane žarko: kupujte svežo, hranite na hladnem.",
    "limitations[1]": "Preveč da mehke, mastne vabe.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} so razmaščene tropine z veliko luščin: puste in vlaknate.",
}

PLAIN["sunflower_kernel_meal"] = {
    "whatIsIt": "Mleta oluščena sončnična semena; mastna in sladka. Približno 50 odstotkov maščob.",
    "whyUseIt": "• Olje semen in oreškast okus\n• Mehkejša vaba, nosi arome",
    "inTheDough": "Testo naredi bogato in nekoliko oljnato.",
    "duringCooking": "Izstopi nekaj olja; vaba se strdi mehkeje.",
    "finishedBait": "Mehkejše vabe z oreškastim izločanjem.",
    "watchOut": "• Postane žarka: hranite jo na hladnem\n• Preveč da mastne vabe",
    "comparedWith[0].text": "Sončnične tropine so puste in vlaknate.",
}

TECHNICAL["sunflower_meal"] = {
    "identity.shortDefinition": "S topilom ekstrahirane sončnične tropine z luščinami; vlaknata, poceni rastlinska beljakovina. V dobavljeni obliki približno 32 odstotkov beljakovin, 2 odstotka maščob in 22 odstotkov vlaknin.",
    "primaryFunctions[0]": "Doda blago oreškasto ozadje in rastlinske beljakovine (32 odstotkov).",
    "primaryFunctions[1]": "Z vlakninami odpre teksturo.",
    "primaryFunctions[2]": "Prinese nekaj preostalega olja semen.",
    "mechanisms[0].summary": "Stiskanje odstrani večino olja, v grobi pogači pa ostanejo beljakovine, vlaknine luščin in nekaj olja; vlaknine vpijajo vodo, ne da bi vezale.",
    "practicalUses.summary": "Uporabljajo se pri 5 do 20 odstotkih suhe mešanice v osnovah iz semen, oreščkov in hrane za ptice.",
    "doughEffects.summary": "Vpijejo zmerno količino tekočine in dajo nekoliko grobo testo; vežejo šibko.",
    "cookingEffects.summary": "Utrdijo se z jajcem; vlaknine ohranjajo vabo odprto.",
    "finishedBaitEffects.summary": "Vabe z odprto teksturo in blagim oreškastim izločanjem.",
    "limitations[0]": "Šibko vežejo: potrebujejo jajca ali veziva.",
    "limitations[1]": "Preostalo olje se postara: hranite jih na hladnem in suhem.",
    "limitations[2]": "Veliko luščin: naj bodo manjši delež, sicer postane vaba vlaknata.",
    "comparisons[0].summary": "{{ingredient:sunflower_kernel_meal}} so mleta cela jedrca, polna olja; sončnične tropine so razmaščen stranski proizvod z veliko luščin.",
}

PLAIN["sunflower_meal"] = {
    "whatIsIt": "Sončnične tropine, ekstrahirane s topilom, z luščinami; vlaknate in poceni. Približno 32 odstotkov beljakovin.",
    "whyUseIt": "• Blago oreškasto ozadje in rastlinske beljakovine\n• Odprejo teksturo\n• Nekaj olja semen",
    "inTheDough": "Vpijejo nekaj tekočine; testo je nekoliko grobo in veže šibko.",
    "duringCooking": "Utrdijo se z jajcem in ostanejo odprte.",
    "finishedBait": "Odprte vabe z blagim oreškastim izločanjem.",
    "watchOut": "• Potrebujejo jajca ali veziva\n• Hranite jih na hladnem in suhem\n• Veliko luščin: naj bodo majhen delež",
    "comparedWith[0].text": "Moka iz oluščenih sončničnih semen je polna olja.",
}

TECHNICAL["sunflower_oil"] = {
    "identity.shortDefinition": "Sončnično olje: rafinirano sončnično olje, nevtralna nosilna maščoba, bogata z linolno kislino.",
    "primaryFunctions[0]": "Doda nevtralno maščobo in energijo kot čista maščoba.",
    "primaryFunctions[1]": "Nosi v olju topne arome.",
    "mechanisms[0].summary": "Olje obda delce praška in z vodo tekmuje za njihovo površino, zato testo vpije manj tekočine, je na otip mehkejše in bolj gladko, strjena vaba pa je nekoliko manj čvrsta.",
    "mechanisms[1].summary": "Nosi dodane arome brez močnega lastnega okusa in v hladni vodi ostane tekoče.",
    "practicalUses.summary": "5 do 50 ml na kg suhe mešanice (0,5 do 5 odstotkov), vmešano v jajca. Poleti ga uporabite več, pozimi manj.",
    "doughEffects.summary": "Testo postane mehkejše in bolj gladko ter potrebuje nekoliko manj tekočine; preveč ga naredi mastnega.",
    "cookingEffects.summary": "Olje ostane v vabi; malo ga priplava na površino vrele vode.",
    "finishedBaitEffects.summary": "Nekoliko mehkejše vabe, ki izločajo rahel oljni madež.",
    "limitations[0]": "Nevtralno: samo ne doda privlačnosti.",
    "limitations[1]": "Šteje se kot 100 odstotkov maščobe; visoki odmerki upočasnijo razpadanje vabe.",
    "comparisons[0].summary": "Oljčno olje je bolj sadno; {{ingredient:sunflower_oil}} je nevtralno.",
}

PLAIN["sunflower_oil"] = {
    "whatIsIt": "Navadno rafinirano sončnično olje.",
    "whyUseIt": "• Doda nevtralno maščobo\n• Nosi oljne arome\n• Uporabite 5–50 ml na kg suhe mešanice",
    "inTheDough": "Testo naredi mehkejše in bolj gladko. Preveč ga naredi mastnega.",
    "duringCooking": "Ostane v vabi; malo ga odplava.",
    "finishedBait": "Nekoliko mehkejše vabe z rahlim izločanjem olja.",
    "watchOut": "• Nima lastnega okusa\n• Pozimi ga uporabite manj",
    "comparedWith[0].text": "Oljčno olje ima bolj sadni okus.",
}

TECHNICAL["super_garlic_concentrate"] = {
    "identity.shortDefinition": "Super koncentrat česna: koncentriran tekoči izvleček česna.",
    "primaryFunctions[0]": "Doda močno noto česna.",
    "primaryFunctions[1]": "Že v majhnih količinah da vabi izrazit, močan značaj.",
    "mechanisms[0].summary": "Žveplove spojine česna so večinoma topne v olju; razporedijo se po maščobi vabe in se počasi izločajo v vodo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,1 do 0,5 odstotka suhe mešanice (1 do 5 ml na kg).",
    "doughEffects.summary": "Vmešajte ga v jajca ali olje; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Del hlapne arome se izgubi s paro; pekočnost ostane.",
    "finishedBaitEffects.summary": "Vabe z močno noto česna, ki zdrži.",
    "limitations[0]": "Moč je odvisna od izdelka.",
    "limitations[1]": "Močan: prevelik odmerek lahko ribe odvrne.",
    "comparisons[0].summary": "Česen v prahu je blažji in doda telo; {{ingredient:super_garlic_concentrate}} je veliko močnejši.",
}

PLAIN["super_garlic_concentrate"] = {
    "whatIsIt": "Koncentriran tekoči česen.",
    "whyUseIt": "• Doda močno noto česna\n• Močan že v majhnih količinah\n• Uporabite 1–5 ml na kg suhe mešanice",
    "inTheDough": "Vmešajte ga v jajca ali olje.",
    "duringCooking": "Med kuhanjem se nekaj vonja izgubi.",
    "finishedBait": "Vabe z močno noto česna.",
    "watchOut": "• Vonj se dolgo drži\n• Preveč lahko ribe odvrne",
    "comparedWith[0].text": "Česen v prahu je blažji.",
}

TECHNICAL["sweet_cream_flavour"] = {
    "identity.shortDefinition": "Aroma sladke smetane: koncentrat ekstra sladke arome smetane.",
    "primaryFunctions[0]": "Vabi da zaokrožen, obstojen sladek vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Sladke in kremaste note temeljijo na vanilinu, laktonih, diacetilu in karamelnih spojinah, ki so manj hlapne od sadnih estrov in bolje prenesejo kuhanje.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Slajša različica smetane.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Aroma smetane je bolj gladka in manj sladka.",
}

PLAIN["sweet_cream_flavour"] = {
    "whatIsIt": "Ekstra sladka aroma smetane kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da zaokrožen, obstojen sladek vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Pri prevelikem odmerku je lahko priskutna",
    "comparedWith[0].text": "Aroma smetane je manj sladka.",
}

TECHNICAL["sweet_whey_powder"] = {
    "identity.shortDefinition": "Posušena sladka sirotka iz sirarstva: večinoma laktoza z 12 odstotki beljakovin. V dobavljeni obliki približno 12 odstotkov beljakovin in 1 odstotek maščob.",
    "primaryFunctions[0]": "Doda kremast, z laktozo sladek okus, ki se dobro izloča.",
    "primaryFunctions[1]": "Doda topne mlečne suhe snovi z malo maščobe.",
    "primaryFunctions[2]": "Med kuhanjem nekoliko porjavi in karamelizira ter doda noto kuhanega mleka.",
    "mechanisms[0].summary": "Predvsem laktoza z 12 odstotki mlečnih beljakovin in 1 odstotkom mlečne maščobe; laktoza in sirotkine beljakovine se raztopijo in izločajo.",
    "mechanisms[1].summary": "Laktoza pri segrevanju reagira z mlečnimi beljakovinami in da rjavo barvo ter karamelne note.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice v sladkih, kremastih in sadnih vabah.",
    "doughEffects.summary": "Delno se raztopi ter testo naredi mehkejše in bolj gladko; veže kvečjemu zmerno.",
    "cookingEffects.summary": "Nekoliko porjavi in zmehča strjevanje; dolgo kuhanje potemni vabo.",
    "finishedBaitEffects.summary": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "limitations[0]": "Laktoza vleče vlago: hranite jo zaprto.",
    "limitations[1]": "Visoki deleži zmehčajo vabo in skrajšajo njeno obstojnost v vodi.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} so beljakovine, zgoščene iz sirotke; sladka sirotka v prahu je večinoma sladkor ter bolj sladi kot veže.",
}

PLAIN["sweet_whey_powder"] = {
    "whatIsIt": "Posušena sladka sirotka iz sirarstva; večinoma laktoza. Približno 12 odstotkov beljakovin in 1 odstotek maščob.",
    "whyUseIt": "• Kremast, sladek okus, ki se dobro izloča\n• Mlečne suhe snovi z malo maščobe\n• Nota kuhanega mleka",
    "inTheDough": "Testo naredi mehkejše in bolj gladko.",
    "duringCooking": "Nekoliko porjavi in zmehča strjevanje.",
    "finishedBait": "Mehkejše vabe s sladkim, kremastim izločanjem.",
    "watchOut": "• Hranite jo zaprto: vleče vlago\n• Preveč da mehke vabe",
    "comparedWith[0].text": "Beljakovine sirotke so večinoma beljakovine; ta je večinoma sladkor.",
}

TECHNICAL["swiss_cheesestim"] = {
    "identity.shortDefinition": "Swiss Cheesestim: spodbujevalec okusa v prahu znane blagovne znamke z okusom švicarskega sira.",
    "primaryFunctions[0]": "Doda bogat okus sira.",
    "primaryFunctions[1]": "Doda topen okus, ki se hitro izloča.",
    "mechanisms[0].summary": "Njegove topne okusne snovi se raztopijo in hitro izločajo iz vabe; mlečne aromatične snovi se izločajo s topnim nosilcem.",
    "practicalUses.summary": "0,5 do 2 odstotka suhe mešanice, odmerjeno po deklaraciji.",
    "doughEffects.summary": "Raztopi se v tekočinah; ne vpliva na vezavo.",
    "cookingEffects.summary": "Med kuhanjem ostane večinoma obstojen; del preide v vodo.",
    "finishedBaitEffects.summary": "Hitro sproščanje okusa v prvih urah.",
    "limitations[0]": "Recepturo določi proizvajalec; učinka in moči ni mogoče preveriti z deklaracije.",
    "limitations[1]": "Higroskopen; hranite ga zaprtega in na suhem.",
    "comparisons[0].summary": "Maslena kislina je ostra sirna vrhnja nota; {{ingredient:swiss_cheesestim}} da bolj zaokrožen okus sira.",
}

PLAIN["swiss_cheesestim"] = {
    "whatIsIt": "Prašek z okusom sira.",
    "whyUseIt": "• Doda bogat okus sira\n• Hitro izloča okus\n• Uporabite 0,5–2 % suhe mešanice",
    "inTheDough": "Raztopi se; testa ne spremeni.",
    "duringCooking": "Kuhanje večinoma prenese.",
    "finishedBait": "Hitro sproščanje okusa.",
    "watchOut": "• Receptura proizvajalca: moč se razlikuje\n• Hranite ga zaprtega",
    "comparedWith[0].text": "Maslena kislina je ostrejša.",
}

TECHNICAL["talin"] = {
    "identity.shortDefinition": "Talin (prah): ojačevalec sladkega okusa na osnovi tavmatina, na nosilcu.",
    "primaryFunctions[0]": "Vabo močno osladi (na osnovi tavmatina), ne da bi dodal maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,05 do 0,3 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Moč je odvisna od izdelka.",
    "comparisons[0].summary": "Tekoča oblika se bolj enakomerno odmeri v jajca; {{ingredient:talin}} ohrani mešanico suho.",
}

PLAIN["talin"] = {
    "whatIsIt": "Talin v prahu: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (na osnovi tavmatina)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,05–0,3 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Tekočino je laže enakomerno vmešati.",
}

TECHNICAL["talin_sweetener"] = {
    "identity.shortDefinition": "Talin sladilo (tekoče): tekoči koncentrat sladila na osnovi tavmatina.",
    "primaryFunctions[0]": "Vabo močno osladi (na osnovi tavmatina), ne da bi dodalo maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,1 do 0,5 odstotka suhe mešanice (1 do 5 ml na kg).",
    "doughEffects.summary": "Vmeša se v tekočine; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Moč je odvisna od izdelka.",
    "comparisons[0].summary": "Prah ohrani mešanico suho; {{ingredient:talin_sweetener}} se enakomerno razporedi po jajcih.",
}

PLAIN["talin_sweetener"] = {
    "whatIsIt": "Talin sladilo (tekoče): zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (na osnovi tavmatina)\n• Zaokroži sadne in sladke okuse\n• Uporabite 1–5 ml na kg suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Izdelki se razlikujejo",
    "comparedWith[0].text": "Prah ohrani mešanico suho.",
}

TECHNICAL["tapioca_flour"] = {
    "identity.shortDefinition": "Tapiokina moka: moka iz manioke, ki je skoraj čisti škrob, z lahko, elastično strjenostjo.",
    "primaryFunctions[0]": "Po kuhanju veže z lahko, elastično strjenostjo.",
    "primaryFunctions[1]": "Nosi mešanico kot nevtralna osnova brez glutena.",
    "mechanisms[0].summary": "Škrob manioke želatinizira pri dokaj nizki temperaturi in tvori bister, raztegljiv gel.",
    "practicalUses.summary": "Uporablja se pri 3 do 50 odstotkih suhe mešanice kot nosilec.",
    "doughEffects.summary": "Gladko se vali; surovo testo je rahlo spolzko.",
    "cookingEffects.summary": "Med kuhanjem se strdi elastično in rahlo prosojno.",
    "finishedBaitEffects.summary": "Prožne, zmerno čvrste vabe.",
    "limitations[0]": "Brez beljakovin: le nosilec.",
    "limitations[1]": "Veliki deleži dajo žilave, gumijaste vabe.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} je prečiščen škrob, ki se kot vezivo uporablja v manjšem odmerku; moka se uporablja za maso.",
}

PLAIN["tapioca_flour"] = {
    "whatIsIt": "Moka iz manioke, skoraj čisti škrob.",
    "whyUseIt": "• Po kuhanju lahka, prožna strjenost\n• Nevtralna masa brez glutena",
    "inTheDough": "Gladko se vali; na otip je nekoliko spolzka.",
    "duringCooking": "Med kuhanjem se strdi prožno.",
    "finishedBait": "Prožne, precej čvrste vabe.",
    "watchOut": "• Brez beljakovin\n• Preveč naredi vabe žilave",
    "comparedWith[0].text": "Tapiokin škrob je prečiščeno vezivo; moka je masa.",
}

TECHNICAL["tapioca_starch"] = {
    "identity.shortDefinition": "Škrob manioke; pri kuhanju bister, elastičen gel.",
    "primaryFunctions[0]": "Veže vabo, ko med kuhanjem želatinizira.",
    "primaryFunctions[1]": "Da gladko, tesno skorjo.",
    "mechanisms[0].summary": "Škrob manioke želatinizira pri dokaj nizki temperaturi in tvori bister, raztegljiv gel.",
    "practicalUses.summary": "Uporablja se pri 2 do 10 odstotkih suhe mešanice kot vezivo.",
    "doughEffects.summary": "V surovem testu je na otip gladek in rahlo spolzek.",
    "cookingEffects.summary": "Med kuhanjem nabrekne in želatinizira, nato se strdi, ko se vaba ohladi.",
    "finishedBaitEffects.summary": "Vabe z gladko skorjo, ki dobro držijo skupaj.",
    "limitations[0]": "Veže šele kuhan: drobljivemu surovemu testu ne pomaga.",
    "limitations[1]": "Preveč da steklasto skorjo, ki počasi sprošča.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} bolj nabrekne in veže nekoliko močneje.",
}

PLAIN["tapioca_starch"] = {
    "whatIsIt": "Prečiščen škrob manioke.",
    "whyUseIt": "• Veže, ko je kuhan\n• Gladka, tesna skorja",
    "inTheDough": "V surovem testu je na otip gladek in rahlo spolzek.",
    "duringCooking": "Med kuhanjem nabrekne in se strdi, ko se ohladi.",
    "finishedBait": "Vabe z gladko skorjo, ki držijo skupaj.",
    "watchOut": "• Veže šele kuhan\n• Preveč da trdo skorjo",
    "comparedWith[0].text": "Krompirjev škrob veže nekoliko bolj.",
}

TECHNICAL["taurine"] = {
    "identity.shortDefinition": "Tavrin: žveplo vsebujoča amino sulfonska kislina, ki jo mnoge ribe močno zaznajo; prost, topen prašek.",
    "primaryFunctions[0]": "Doda okusni dražljaj, ki ga ribe zaznajo že v nizkih količinah.",
    "primaryFunctions[1]": "Ustreza vabam z ribami in morskimi sadeži.",
    "mechanisms[0].summary": "Tavrina je veliko v mesu rib in morskih sadežev; raztopi se in izloča ter da morskemu podoben okusni signal.",
    "practicalUses.summary": "0,1 do 1 odstotek suhe mešanice.",
    "doughEffects.summary": "Ne vpliva na delo s testom.",
    "cookingEffects.summary": "Zelo toplotno obstojen.",
    "finishedBaitEffects.summary": "Enakomerno izločanje morskega okusnega signala.",
    "limitations[0]": "Odzivi se med vrstami razlikujejo; dokazi za krapa so mešani.",
    "limitations[1]": "Ne doda beljakovinske vrednosti.",
    "comparisons[0].summary": "Betain je širši, slajši spodbujevalec; {{ingredient:taurine}} da morsko noto.",
}

PLAIN["taurine"] = {
    "whatIsIt": "Žveplova amino spojina, ki jo najdemo v ribah in morskih sadežih.",
    "whyUseIt": "• Okusni signal morskega tipa\n• Ustreza vabam z ribami in morskimi sadeži\n• Uporabite 0,1–1 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Med kuhanjem je zelo obstojen.",
    "finishedBait": "Enakomerno izločanje morskega okusa.",
    "watchOut": "• Dokazi za krapa so mešani\n• Ne šteje se kot beljakovina",
    "comparedWith[0].text": "Betain je slajši in deluje širše.",
}

TECHNICAL["thaumatin"] = {
    "identity.shortDefinition": "Tavmatin: sladka beljakovina iz sadeža katemfe, eno najintenzivnejših znanih sladil, ki tudi poudari okus.",
    "primaryFunctions[0]": "Vabo močno osladi (več tisočkrat bolj kot sladkor), ne da bi dodal maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "0,005 do 0,05 odstotka suhe mešanice.",
    "doughEffects.summary": "Pri teh odmerkih ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Kot beljakovina lahko pri dolgem segrevanju izgubi sladkost.",
    "comparisons[0].summary": "Talin v prahu je izdelek na osnovi tavmatina na nosilcu; čisti {{ingredient:thaumatin}} je na gram veliko močnejši.",
}

PLAIN["thaumatin"] = {
    "whatIsIt": "Tavmatin: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (več tisočkrat bolj kot sladkor)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,005–0,05 % suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Dolgo kuhanje ga lahko oslabi",
    "comparedWith[0].text": "Talin je tavmatin na nosilcu, na gram šibkejši.",
}

TECHNICAL["thaumatin_liquid"] = {
    "identity.shortDefinition": "Tekoči tavmatin: tavmatin, raztopljen v tekočem nosilcu za lažje odmerjanje.",
    "primaryFunctions[0]": "Vabo močno osladi (tavmatin v raztopini), ne da bi dodal maso.",
    "primaryFunctions[1]": "Zaokroži sladke in sadne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila delujejo na receptorje za sladek okus že v drobnih koncentracijah, zato sladijo brez dodajanja mase; kako močno se krapi odzivajo na sladila za ljudi, ni gotovo.",
    "practicalUses.summary": "Šteje se med mokre sestavine, pri 0,05 do 0,3 odstotka suhe mešanice (0,5 do 3 ml na kg).",
    "doughEffects.summary": "Vmeša se v tekočine; ne vpliva na delo s testom.",
    "cookingEffects.summary": "Prenese običajno kuhanje.",
    "finishedBaitEffects.summary": "Sladek okus, ki se iz vabe izloča s topnim delom.",
    "limitations[0]": "Prevelik odmerek pusti grenak ali kovinski pookus.",
    "limitations[1]": "Moč je odvisna od koncentracije izdelka.",
    "comparisons[0].summary": "Prah je na gram močnejši; {{ingredient:thaumatin_liquid}} je laže enakomerno odmeriti.",
}

PLAIN["thaumatin_liquid"] = {
    "whatIsIt": "Tekoči tavmatin: zelo močno sladilo.",
    "whyUseIt": "• Močno osladi (tavmatin v raztopini)\n• Zaokroži sadne in sladke okuse\n• Uporabite 0,5–3 ml na kg suhe mešanice",
    "inTheDough": "Testa ne spremeni.",
    "duringCooking": "Prenese kuhanje.",
    "finishedBait": "Sladko izločanje iz vabe.",
    "watchOut": "• Preveč je grenko\n• Izdelki se razlikujejo po moči",
    "comparedWith[0].text": "Prah je močnejši, a težje odmerljiv.",
}

TECHNICAL["tiger_nut_flavour"] = {
    "identity.shortDefinition": "Aroma tigrovega oreščka: koncentrat sladke arome tigrovega oreščka.",
    "primaryFunctions[0]": "Vabi da topel, obstojen oreškast vonj.",
    "primaryFunctions[1]": "Vabo označi, da jo ribe lahko prepoznajo.",
    "mechanisms[0].summary": "Aroma je v nosilcu, navadno propilen glikolu ali etanolu, ki se zmeša z jajci in se iz vabe izloča s topnim delom.",
    "mechanisms[1].summary": "Oreškaste in pražene note izvirajo večinoma iz pirazinov in sorodnih spojin, ki nastanejo pri praženju; pri segrevanju so dokaj obstojne.",
    "practicalUses.summary": "2 do 6 ml na kg suhe mešanice (0,2 do 0,6 odstotka), primešano jajcem pred praški. Ustreza vabam iz partiklov in oreščkov.",
    "doughEffects.summary": "Zmeša se z jajci; pri teh odmerkih ne vpliva na vezavo.",
    "cookingEffects.summary": "Del najbolj hlapne arome odide s paro; kratko kuhanje ohrani več.",
    "finishedBaitEffects.summary": "Aroma se prve dni enakomerno izloča in s staranjem vabe pojenja.",
    "limitations[0]": "Moč in sestava se med proizvajalci razlikujeta; začnite nizko in upoštevajte deklaracijo.",
    "limitations[1]": "Prevelik odmerek da oster, kemičen vonj, ki lahko ribe odvrne.",
    "limitations[2]": "Aroma doda le vonj in okus: brez hranilne vrednosti.",
    "comparisons[0].summary": "Šrot iz tigrovih oreščkov prinese prave sladkorje in vlaknine; {{ingredient:tiger_nut_flavour}} le vonj.",
}

PLAIN["tiger_nut_flavour"] = {
    "whatIsIt": "Sladka aroma tigrovega oreščka kot tekoči koncentrat.",
    "whyUseIt": "• Vabi da topel, obstojen oreškast vonj\n• Ribe jo lahko prepoznajo\n• Uporabite 2–6 ml na kg suhe mešanice",
    "inTheDough": "Primešajte jo jajcem; testa ne spremeni.",
    "duringCooking": "Nekaj vonja izhlapi; kratko kuhanje ohrani več.",
    "finishedBait": "Najmočneje diši prve dni, nato pojenja.",
    "watchOut": "• Proizvajalci se razlikujejo: začnite nizko\n• Preveč ima oster vonj\n• Sladka in močna",
    "comparedWith[0].text": "Šrot iz tigrovih oreščkov je hrana; ta je le aroma.",
}

TECHNICAL["tiger_nut_meal"] = {
    "identity.shortDefinition": "Srednje mlet šrot iz tigrovih oreščkov; sladek, z odprto teksturo. V dobavljeni obliki približno 24 odstotkov maščob in 8 odstotkov vlaknin; naravno sladek.",
    "primaryFunctions[0]": "Doda sladek, oreškast okus, ki ga krapi radi jemljejo.",
    "primaryFunctions[1]": "Vpija tekočine in arome.",
    "primaryFunctions[2]": "Doda teksturo in energijo.",
    "mechanisms[0].summary": "Tigrovi oreščki so gomolji, bogati s sladkorji, škrobom, vlakninami in oljem, zelo podobnim olivnemu; sladkorji se raztapljajo in izločajo, medtem ko delci vpijajo vodo.",
    "practicalUses.summary": "Uporablja se pri 5 do 20 odstotkih suhe mešanice, neposredno v mešanico: delci se zmehčajo v testu in med kuhanjem.",
    "doughEffects.summary": "Grob in odprt; delci tekočino vpijajo počasi, zato pustite testo počivati, preden dodate več.",
    "cookingEffects.summary": "Delci se med kuhanjem zmehčajo; sladek okus pride do izraza.",
    "finishedBaitEffects.summary": "Sladke, rahlo hrustljave vabe s sladkornim izločanjem.",
    "limitations[0]": "Delci tudi po mešanju še vpijajo tekočino: testo ocenite šele, ko odstoji.",
    "limitations[1]": "Šibko veže: potrebuje jajca ali veziva.",
    "limitations[2]": "Olje sčasoma postane žarko.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} je bolj fina in bolj gladka.",
}

PLAIN["tiger_nut_meal"] = {
    "whatIsIt": "Srednje mlet šrot iz tigrovih oreščkov.",
    "whyUseIt": "• Sladek oreškast okus, ki ga krapi obožujejo\n• Vpija tekočine in arome\n• Tekstura in energija",
    "inTheDough": "Grob in odprt; pustite ga počivati, preden dodate tekočino.",
    "duringCooking": "Med kuhanjem se zmehča; sladkost pride do izraza.",
    "finishedBait": "Sladke vabe s sladkornim izločanjem.",
    "watchOut": "• Pustite testo počivati, preden dodate tekočino\n• Potrebuje jajca ali veziva\n• Uporabite svežega",
    "comparedWith[0].text": "Moka je bolj fina.",
}

TECHNICAL["titanium_dioxide"] = {
    "identity.shortDefinition": "Titanov dioksid: bel mineralni pigment za svetle, prekrivne vabe za trnek; od leta 2022 v EU ni več dovoljen v živilih (prej E171).",
    "primaryFunctions[0]": "Vabe za trnek naredi svetlo bele in prekrivne.",
    "primaryFunctions[1]": "Druge barve posvetli v pastelne odtenke.",
    "mechanisms[0].summary": "Njegovi fini delci zelo močno sipajo svetlobo in prekrijejo naravno barvo mešanice.",
    "practicalUses.summary": "0,05 do 0,5 odstotka suhe mešanice, le za vabe za trnek; odmerjajte, dokler ne dosežete želenega odtenka.",
    "doughEffects.summary": "Testo pobeli; za enakomerno barvo ga zmešajte s praški.",
    "cookingEffects.summary": "Kuhanje nanj ne vpliva.",
    "finishedBaitEffects.summary": "Svetlo bele, prekrivne vabe za trnek.",
    "limitations[0]": "Od leta 2022 v EU ni več odobren kot aditiv za živila, ker pomislekov glede genotoksičnosti ni bilo mogoče izključiti; pred uporabo preverite predpise.",
    "limitations[1]": "Inerten in netopen: brez hranilne vrednosti.",
    "comparisons[0].summary": "Biserna sljuda doda lesk; {{ingredient:titanium_dioxide}} da ploskovito, prekrivno belo.",
}

PLAIN["titanium_dioxide"] = {
    "whatIsIt": "Bel mineralni pigment.",
    "whyUseIt": "• Svetlo bele vabe za trnek\n• Posvetli druge barve\n• Uporabite 0,05–0,5 % suhe mešanice",
    "inTheDough": "Testo pobeli.",
    "duringCooking": "Kuhanje ga ne spremeni.",
    "finishedBait": "Svetlo bele, prekrivne vabe za trnek.",
    "watchOut": "• Od leta 2022 v EU prepovedan v živilih: preverite predpise\n• Brez hranilne vrednosti",
    "comparedWith[0].text": "Biserna sljuda se leskeče; titanov dioksid je ploskovito bel.",
}

TECHNICAL["toasted_maize_meal"] = {
    "identity.shortDefinition": "Pražen koruzni šrot z aromo piškotov in karamele. V dobavljeni obliki približno 8,5 odstotka beljakovin in 3,8 odstotka maščob.",
    "primaryFunctions[0]": "Doda sladek koruzni okus in živo rumeno barvo.",
    "primaryFunctions[1]": "Odpre teksturo, da vaba vpija vodo in razpada.",
    "primaryFunctions[2]": "Doda praženo, karamelizirano aromo.",
    "mechanisms[0].summary": "Koruzni škrob pri običajnem kuhanju želatinizira le na površini grobih delcev, zato delci ostanejo ločeni, vezava pa je šibka do zmerna.",
    "mechanisms[1].summary": "Koruza vsebuje rumene karotenoide, njene beljakovine pa imajo malo lizina in triptofana.",
    "practicalUses.summary": "Uporablja se pri 3 do 40 odstotkih suhe mešanice v sladkih osnovah in osnovah v slogu partiklov.",
    "doughEffects.summary": "Grobi delci počasi vpijajo tekočino in dajo drobljivo testo; pred valjanjem ga pustite počivati.",
    "cookingEffects.summary": "Delci se na površini zmehčajo in ostanejo ločeni; vaba se zmerno utrdi.",
    "finishedBaitEffects.summary": "Odprte, drobljive vabe, ki razpadejo in hitro sproščajo atraktante.",
    "limitations[0]": "Šibka vezava: grobe kakovosti potrebujejo jajca in veziva, da držijo.",
    "limitations[1]": "Malo lizina: nosilec, ne vir beljakovin.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} ni pražen in je blažji; praženje doda aromo karamele in nekaj privlačnosti.",
}

PLAIN["toasted_maize_meal"] = {
    "whatIsIt": "Pražen koruzni šrot z aromo piškotov.",
    "whyUseIt": "• Sladek koruzni okus in rumena barva\n• Odpre teksturo\n• Doda praženo, karamelizirano aromo",
    "inTheDough": "Tekočino vpija počasi in je na otip drobljiv; pustite ga počivati.",
    "duringCooking": "Delci se zunaj zmehčajo in ostanejo ločeni.",
    "finishedBait": "Odprte vabe, ki hitro razpadejo.",
    "watchOut": "• Potrebuje jajca in veziva, da drži\n• Slabe beljakovine",
    "comparedWith[0].text": "Navadna mleta koruza je blažja.",
}

TECHNICAL["toasted_soya_flour"] = {
    "identity.shortDefinition": "Pražena polnomastna sojina moka; oreškasta in sladka. V dobavljeni obliki približno 38 odstotkov beljakovin in 20 odstotkov maščob.",
    "primaryFunctions[0]": "Prinese rastlinske beljakovine (38 odstotkov) z najboljšim razmerjem aminokislin med običajnimi stročnicami.",
    "primaryFunctions[1]": "Doda sojino olje za energijo in bogat, sladko-oreškast okus.",
    "primaryFunctions[2]": "Zmerno veže in dobro vpija vodo.",
    "mechanisms[0].summary": "Sojine beljakovine so bogate z lizinom, a revne z metioninom; olje ostane v moki.",
    "mechanisms[1].summary": "Surova soja vsebuje zaviralce tripsina in zelen, fižolast okus; toplotna obdelava s praženjem onesposobi večino zaviralcev in osladi okus.",
    "practicalUses.summary": "Uporablja se pri 5 do 25 odstotkih suhe mešanice v osnovah z ribjo moko, hrano za ptice in oreščki kot cenejša beljakovina.",
    "doughEffects.summary": "Vpije precej tekočine in da gladko testo, ki je na otip bogato in rahlo oljnato.",
    "cookingEffects.summary": "Med kuhanjem se utrdi z jajcem.",
    "finishedBaitEffects.summary": "Zmerno čvrste vabe s sladkim, oreškasto-fižolastim izločanjem in malo olja.",
    "limitations[0]": "Revna z metioninom: kombinirajte jo z živalskimi beljakovinami.",
    "limitations[1]": "Olje se sčasoma postara: hranite jo na hladnem.",
    "limitations[2]": "Veliki deleži dajo goste, težke vabe.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} je toplotno obdelana, a manj pražena, zato blažja.",
}

PLAIN["toasted_soya_flour"] = {
    "whatIsIt": "Pražena polnomastna sojina moka; oreškasta in sladka. Približno 38 odstotkov beljakovin in 20 odstotkov maščob.",
    "whyUseIt": "• Ugodna rastlinska beljakovina\n• Sojino olje in bogat oreškast okus\n• Zmerno veže",
    "inTheDough": "Vpije precej tekočine; testo je gladko in rahlo oljnato.",
    "duringCooking": "Utrdi se z jajcem.",
    "finishedBait": "Zmerno čvrste vabe s sladkim, oreškastim izločanjem.",
    "watchOut": "• Kombinirajte jo z živalskimi beljakovinami\n• Hranite jo na hladnem: olje se postara\n• Veliki deleži dajo goste vabe",
    "comparedWith[0].text": "Navadna polnomastna soja je blažja.",
}
