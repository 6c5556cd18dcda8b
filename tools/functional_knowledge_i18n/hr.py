"""Croatian: mamac, boili, bazni mix, vezivo, privlačnost, otpuštanje (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Autolizirani kvasac: cijeli kvasac razgrađen vlastitim enzimima; topljivi pikantni dio zajedno sa "
            "staničnim stijenkama, oko 50 posto proteina.",
        "primaryFunctions[0]": "Daje bogatu, pikantnu privlačnost kvasca koja djeluje cijele godine.",
        "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
        "mechanisms[0].summary":
            "Osušene stanice kvasca donose proteine, vitamine B i stanične stijenke; pikantni topljivi dio "
            "postupno se otpušta, dok stanične stijenke ostaju u mamcu.",
        "practicalUses.summary":
            "1 do 10 posto suhe smjese; u isporučenom stanju oko 50 posto proteina i 1 posto masti.",
        "doughEffects.summary":
            "Topljivi dio otapa se u jajima, a stanične stijenke upijaju tekućinu, pa se tijesto tijekom "
            "odmaranja malo učvrsti.",
        "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
        "finishedBaitEffects.summary": "Pikantni mamci bogati vitaminima B, s ujednačenim otpuštanjem.",
        "limitations[0]": "Izrazitog okusa: iznad otprilike 10 posto prevladava u mamcu.",
        "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
        "comparisons[0].summary":
            "Ekstrakt kvasca nema staničnih stijenki i potpuno je topljiv; {{ingredient:autolysed_yeast}} ih "
            "zadržava i otpušta sporije.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Kvasac razgrađen vlastitim enzimima.",
        "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n"
                    "• Koristite 1–10 % suhe smjese",
        "inTheDough": "Tijekom odmaranja malo se učvrsti.",
        "duringCooking": "Tijekom kuhanja malo se mijenja.",
        "finishedBait": "Pikantni mamci s ujednačenim otpuštanjem.",
        "watchOut": "• Ne pretjerujte s količinom\n• Nije sav njegov dušik protein",
        "comparedWith[0].text": "Ekstrakt kvasca potpuno je topljiv.",
    },
}

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Bezvodni betain (trimetilglicin) iz šećerne repe: vrlo topljiv, slatko-pikantan stimulator hranjenja.",
    "primaryFunctions[0]": "Potiče hranjenje kao jedan od najpoznatijih dodataka mamcima.",
    "primaryFunctions[1]": "Daje slatko-pikantan okus koji se brzo otpušta, i u hladnoj vodi.",
    "mechanisms[0].summary": "Betain (trimetilglicin) vrlo je topljiv i dobro dokumentiran stimulator hranjenja za mnoge ribe; brzo se otpušta iz mamca i djeluje i u hladnoj vodi.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, pomiješan s praškastim sastojcima ili otopljen u jajima.",
    "doughEffects.summary": "Otapa se i privlači vlagu; tijesto može malo omekšati.",
    "cookingEffects.summary": "Podnosi kuhanje; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa na hranilištu; učinak je najjači u prvim satima.",
    "limitations[0]": "Higroskopan: čuvajte ga dobro zatvorenog.",
    "limitations[1]": "Brzo se ispire; ne ostaje dugo u mamcu.",
    "comparisons[0].summary": "Betain HCl je kisela sol i snižava pH; {{ingredient:betaine}} je neutralan.",
    "comparisons[1].summary": "Tekući betain ista je djelatna tvar u vodi, za dipove i paste.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Morska sol dobivena isparavanjem: uglavnom natrijev klorid s malo soli magnezija, kalcija i kalija.",
    "primaryFunctions[0]": "Začinja mamac i zaokružuje slatke i pikantne okuse.",
    "primaryFunctions[1]": "Dodaje minerale i malo snižava aktivnost vode.",
    "mechanisms[0].summary": "Otopljeni natrijev klorid snižava aktivnost vode i pojačava slani okus; pri 0,5 do 2 posto suhe smjese njegov je učinak na mikrobe malen u usporedbi s humektantima i konzervansima.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese; ostanite ispod 2 posto.",
    "doughEffects.summary": "Otapa se u jajima; u tim količinama jedva mijenja rad s tijestom.",
    "cookingEffects.summary": "Ostaje u mamcu; dio prelazi u vodu za kuhanje.",
    "finishedBaitEffects.summary": "Začinjen okus koji se u vodi brzo otpušta.",
    "limitations[0]": "Iznad otprilike 2 posto mamac postaje opor, a sol izvlači vodu iz kore.",
    "limitations[1]": "U količinama za mamce nije konzervans.",
    "comparisons[0].summary": "Kamena sol gotovo je čisti natrijev klorid; {{ingredient:sea_salt}} nosi nešto više ostalih morskih minerala.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Ekstrakt kvasca u prahu: raspršivanjem osušen topljivi dio kvasca, oko 60 posto proteina.",
    "primaryFunctions[0]": "Daje snažnu, pikantnu privlačnost kvasca koja djeluje cijele godine.",
    "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
    "mechanisms[0].summary": "Ekstrakt kvasca topljiva je unutrašnjost stanica kvasca: peptidi, slobodne aminokiseline (osobito glutamat) i nukleotidi, koji se gotovo potpuno otapaju i daju snažno, pikantno otpuštanje.",
    "practicalUses.summary": "1 do 5 posto suhe smjese; u isporučenom stanju oko 60 posto proteina i 0,5 posto masti.",
    "doughEffects.summary": "Prah se otapa u jajima i boji tijesto smeđe te ga čini blago ljepljivim; daje okus, ne strukturu.",
    "cookingEffects.summary": "Dio prelazi u vodu za kuhanje.",
    "finishedBaitEffects.summary": "Snažno, pikantno otpuštanje, najbrže odmah nakon zabacivanja.",
    "limitations[0]": "Higroskopan: čuvajte ga dobro zatvorenog ili će se pretvoriti u tvrdu grudu.",
    "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
    "comparisons[0].summary": "Pivski kvasac otpušta sporo; {{ingredient:yeast_extract_powder}} se gotovo potpuno otapa.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Brašno od tigrova oraha: fino mljeveni gomolji biljke Cyperus esculentus; slatko, orašasto i bogato vlaknima. U isporučenom stanju oko 24 posto masti i 7 posto vlakana; prirodno slatko.",
    "primaryFunctions[0]": "Daje slatki, orašasti okus koji šarani rado uzimaju.",
    "primaryFunctions[1]": "Upija tekućine i arome.",
    "primaryFunctions[2]": "Daje teksturu i energiju.",
    "mechanisms[0].summary": "Tigrovi orasi gomolji su bogati šećerima, škrobom, vlaknima i uljem vrlo sličnim maslinovu; šećeri se otapaju i otpuštaju dok čestice upijaju vodu.",
    "practicalUses.summary": "5 do 20 posto suhe smjese u mamcima od orašastih plodova, hrane za ptice i partikla, zbog slatkog, orašastog okusa; vlakna i mast drže mamac otvorenim i mekim.",
    "doughEffects.summary": "Glatko i upijajuće; upija tekućinu i slabo veže.",
    "cookingEffects.summary": "Čestice omekšaju tijekom kuhanja; slatki okus dolazi do izražaja.",
    "finishedBaitEffects.summary": "Slatki, blago hrskavi mamci sa slatkastim otpuštanjem.",
    "limitations[0]": "Čestice i nakon miješanja nastavljaju upijati tekućinu: tijesto procijenite tek kad odstoji.",
    "limitations[1]": "Slabo veže: treba jaja ili veziva.",
    "limitations[2]": "Ulje s vremenom užegne.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} je grub i hrskav; brašno se glatko miješa i brže otpušta.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Prirodni poticatelj hranjenja iz šećerne repe.",
    "whyUseIt": "• Provjeren poticatelj hranjenja\n• Dobro djeluje u hladnoj vodi\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se i može malo omekšati tijesto.",
    "duringCooking": "Podnosi kuhanje; dio se ispere.",
    "finishedBait": "Okus se brzo otpušta, najjače u prvim satima.",
    "watchOut": "• Držite ga zatvorenog: upija vlagu\n• Brzo se ispire",
    "comparedWith[0].text": "Betain HCl je kiseli oblik.",
    "comparedWith[1].text": "Tekući betain isti je u vodi.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Sol iz isparene morske vode, s nešto prirodnih minerala.",
    "whyUseIt": "• Začinja mamac\n• Zaokružuje slatke i pikantne okuse\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se u jajima; s tijestom se radi jednako.",
    "duringCooking": "Uglavnom ostaje u mamcu.",
    "finishedBait": "Začinjen okus koji se brzo otpušta.",
    "watchOut": "• Ostanite ispod 2 %\n• U tim količinama ne konzervira mamce",
    "comparedWith[0].text": "Kamena sol gotovo je čista sol; morska ima nešto više minerala.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "Topljivi, pikantni dio kvasca u prahu.",
    "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n• Koristite 1–5 % suhe smjese",
    "inTheDough": "Boji tijesto smeđe i čini ga malo ljepljivim; ne veže.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Snažno, pikantno otpuštanje.",
    "watchOut": "• Držite ga zatvorenog: grudva se\n• Nije sav njegov dušik protein",
    "comparedWith[0].text": "Pivski kvasac otpušta sporo.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Fino mljeveni tigrovi orasi; slatki i bogati vlaknima.",
    "whyUseIt": "• Slatki orašasti okus koji šarani vole\n• Upija tekućine i arome\n• Tekstura i energija",
    "inTheDough": "Glatko i žedno; slabo veže.",
    "duringCooking": "Omekša tijekom kuhanja; slatkoća dolazi do izražaja.",
    "finishedBait": "Slatki mamci sa slatkastim otpuštanjem.",
    "watchOut": "• Pustite tijesto da odstoji prije dodavanja tekućine\n• Treba jaja ili veziva\n• Koristite svježe",
    "comparedWith[0].text": "Mljeveni tigrovi orasi su grublji.",
}
