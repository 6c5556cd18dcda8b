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
