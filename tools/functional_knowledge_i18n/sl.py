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
