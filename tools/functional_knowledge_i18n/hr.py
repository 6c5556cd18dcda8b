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

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': 'Koncentrat proteina sirutke s oko 80 posto proteina; topljiv, sladak i vrlo probavljiv. U isporučenom stanju oko 80 posto proteina i 6 posto masti.',
    'primaryFunctions[0]': 'Dodaje topljivi, vrlo probavljivi mliječni protein slatke mliječne note.',
    'primaryFunctions[1]': 'Zgrušava se zagrijavanjem i pomaže vezati i učvrstiti mamac.',
    'primaryFunctions[2]': 'Otpušta blagi mliječni signal.',
    'mechanisms[0].summary': 'Proteini sirutke, ponajprije beta-laktoglobulin, otapaju se u tijestu i iznad oko 70 Celzijevih stupnjeva razmotavaju se i spajaju u toplinom zgrušan gel koji učvršćuje mamac.',
    'mechanisms[1].summary': 'Topljivi proteini i preostala laktoza otapaju se i difundiraju iz mamca.',
    'practicalUses.summary': '3 do 20 posto suhe smjese kao topljivi, kremasti mliječni protein koji malo veže i dobro se otpušta; uravnotežuje tvrdoću kazeina ili velikog udjela riblje mljevene mase.',
    'doughEffects.summary': 'Protein sirutke otapa se u jajima i tijesto isprva čini ljepljivim; učvršćuje se kako brašna upijaju tekućinu, pa pustite tijesto da odstoji prije dodavanja suhe smjese.',
    'cookingEffects.summary': 'Zgrušava se s jajima tijekom kuhanja; mamac se učvrsti, ali ostaje manje gumast nego s kazeinom.',
    'finishedBaitEffects.summary': 'Probavljivi mamci s blagim, ujednačenim mliječnim otpuštanjem.',
    'limitations[0]': 'Privlačnost je blaga; to je kvalitetan protein, a ne snažan atraktor.',
    'limitations[1]': 'Privlači vlagu: čuvajte ga dobro zatvorenog.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} ostaje netopljiv i daje tvrdoću; protein sirutke otapa se, otpušta i mekše se zgrušava.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Dekstroza (glukoza monohidrat): jednostavni šećer, otprilike tri četvrtine slatkoće saharoze, koji se brzo otapa.',
    'primaryFunctions[0]': 'Zaslađuje mamac i dodaje brzo topljivo otpuštanje.',
    'primaryFunctions[1]': 'Omekšava teksturu i pomaže posmeđivanju kore.',
    'mechanisms[0].summary': 'Šećer se otapa u tekućini tijesta, veže vodu i omekšava mrežu proteina i škroba, što mamac čini mekšim, a u vodi se lako otpušta.',
    'mechanisms[1].summary': 'Kao reducirajući šećer tijekom kuhanja reagira s proteinom (Maillardova reakcija) i tamni koru.',
    'practicalUses.summary': '1 do 8 posto suhe smjese kao čisto, brzo topljivo sladilo koje hrani i notu kvasca u mamcu.',
    'doughEffects.summary': 'Dekstroza se otapa u jajima i čini tijesto blago ljepljivim; u malim udjelima ostalo se malo mijenja.',
    'cookingEffects.summary': 'Djelomično prelazi u vodu; blago posmeđuje koru.',
    'finishedBaitEffects.summary': 'Slatko, topljivo otpuštanje; mamci su malo mekši.',
    'limitations[0]': 'Privlači vlagu: mamci s puno dekstroze mogu se pri skladištenju ulijepiti.',
    'limitations[1]': 'Hrani kvasce i plijesni u vlažnim mamcima bez konzervansa.',
    'comparisons[0].summary': 'Saharoza je slađa i ne sudjeluje u posmeđivanju dok se ne razgradi; {{ingredient:dextrose}} lakše posmeđuje.',
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Jetra u prahu: osušena, mljevena goveđa i svinjska jetra s oko 65 posto proteina i 12 posto masti.',
    'primaryFunctions[0]': 'Daje bogatu, pikantnu, krvavocrvenu privlačnost.',
    'primaryFunctions[1]': 'Povećava udio proteina.',
    'mechanisms[0].summary': 'Jetra je bogata slobodnim aminokiselinama, nukleotidima i željezom, koji daju njezino pikantno, krvavocrveno otpuštanje.',
    'practicalUses.summary': '2 do 10 posto suhe smjese u mamcima od riblje mljevene mase i mesa, za pikantan okus bogat željezom koji se ujednačeno otpušta.',
    'doughEffects.summary': 'Tamni tijesto; mast ga čini blago masnim.',
    'cookingEffects.summary': 'Malo se učvrsti kad se topljivi proteini zgrušaju.',
    'finishedBaitEffects.summary': 'Tamni, pikantni mamci mesnatog mirisa.',
    'limitations[0]': 'Mast oksidira: čuvajte je na hladnom i zatvorenu.',
    'limitations[1]': 'Snažna: previše prevladava u mamcu.',
    'comparisons[0].summary': 'Hidrolizirani oblik otapa se i otpušta mnogo brže; {{ingredient:liver_powder}} otpušta sporo.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Djelomično odmašćeno brašno od prženog kikirikija; oko 45 posto proteina i 15 posto masti.',
    'primaryFunctions[0]': 'Dodaje protein i slatko-pikantan okus prženog oraha.',
    'primaryFunctions[1]': 'Donosi umjerenu količinu ulja od kikirikija.',
    'mechanisms[0].summary': 'Djelomično odmašćivanje koncentrira protein; prženje daje aromu prženog oraha iz reakcija posmeđivanja.',
    'practicalUses.summary': '5 do 20 posto suhe smjese u baznim mixevima od orašastih plodova.',
    'doughEffects.summary': 'Upija tekućinu i daje glatko tijesto; umjereno veže.',
    'cookingEffects.summary': 'Učvrsti se s jajima; aroma prženja ostaje.',
    'finishedBaitEffects.summary': 'Umjereno čvrsti mamci s otpuštanjem okusa prženog oraha.',
    'limitations[0]': 'Kikiriki može nositi plijesni s aflatoksinima: kupujte prehrambenu kvalitetu.',
    'limitations[1]': 'Ulje užegne: čuvajte ga na hladnom.',
    'comparisons[0].summary': '{{ingredient:peanut_hydrolysate}} odmah otpušta orašasti okus; brašno gradi mamac i sporo se otpušta.',
}

PLAIN["whey_protein"] = {
    'whatIsIt': 'Koncentrat proteina sirutke; topljiv, sladak i vrlo probavljiv. Oko 80 posto proteina.',
    'whyUseIt': '• Topljivi, lako probavljivi mliječni protein\n• Pomaže vezati i učvrstiti mamac\n• Blago mliječno otpuštanje',
    'inTheDough': 'Isprva ljepljivo, nakon odmaranja čvršće.',
    'duringCooking': 'Zgrušava se s jajima; čvrsto, ali ne gumasto.',
    'finishedBait': 'Probavljivi mamci s blagim mliječnim otpuštanjem.',
    'watchOut': '• Blag okus: dodajte druge atraktore\n• Čuvajte ga zatvorenog',
    'comparedWith[0].text': 'Kiseli kazein čini mamce tvrđima; sirutka se otapa i otpušta.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Glukozni šećer u prahu.',
    'whyUseIt': '• Zaslađuje i brzo se otpušta\n• Omekšava mamac\n• Koristite 1–8 % suhe smjese',
    'inTheDough': 'Otapa se u jajima; tijesto postaje blago ljepljivo.',
    'duringCooking': 'Dio se ispere; kora malo posmeđi.',
    'finishedBait': 'Slatki, mekši mamci.',
    'watchOut': '• Uskladišteni mamci mogu postati ljepljivi\n• Hrani plijesan u vlažnim mamcima',
    'comparedWith[0].text': 'Šećer (saharoza) je slađi i manje posmeđuje.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Osušena, mljevena jetra.',
    'whyUseIt': '• Bogata, pikantna privlačnost\n• Dodaje protein\n• Koristite 2–10 % suhe smjese',
    'inTheDough': 'Tijesto potamni i postane malo masno.',
    'duringCooking': 'Malo se učvrsti tijekom kuhanja.',
    'finishedBait': 'Tamni mamci mesnatog mirisa.',
    'watchOut': '• Čuvajte na hladnom i zatvoreno\n• Snažna: ne pretjerujte',
    'comparedWith[0].text': 'Hidrolizirana jetra otpušta se mnogo brže.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Djelomično odmašćeno brašno od prženog kikirikija, oko 45 posto proteina.',
    'whyUseIt': '• Protein i okus prženog oraha\n• Nešto ulja od kikirikija',
    'inTheDough': 'Upija tekućinu; tijesto je glatko.',
    'duringCooking': 'Učvrsti se s jajima; miris prženja ostaje.',
    'finishedBait': 'Prilično čvrsti mamci s otpuštanjem okusa prženog oraha.',
    'watchOut': '• Kupujte prehrambenu kvalitetu: rizik od plijesni\n• Čuvajte na hladnom',
    'comparedWith[0].text': 'Hidrolizat kikirikija otpušta odmah; brašno gradi mamac.',
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Krupica mljevena od durum pšenice: uglavnom škrob s oko 12 posto proteina, uključujući proteine koji tvore gluten.',
    'primaryFunctions[0]': 'Daje baznom mixu tijelo i grubu, otvorenu strukturu.',
    'primaryFunctions[1]': 'Dodaje škrob koji se tijekom kuhanja stvrdne i pomaže držati mamac na okupu.',
    'mechanisms[0].summary': 'Škrob bubri i želatinizira kad se mamac kuha, što učvrsti koru i unutrašnjost.',
    'mechanisms[1].summary': 'Pšenični proteini pri radu s tijestom tvore nešto glutena, koji daje rastezljivost i povezanost.',
    'practicalUses.summary': 'Uobičajeno 10 do 30 posto baznih mixeva od hrane za ptice i krušnog tipa; krupno zrno sprječava da tijesto postane pregusto.',
    'doughEffects.summary': 'Krupne čestice sporo upijaju tekućinu, pa se svježe tijesto može činiti vlažnim, a nakon odmaranja postaje čvršće.',
    'cookingEffects.summary': 'Želatinizacija škroba tijekom kuhanja učvršćuje mamac; prekratko kuhanje ostavlja sredinu mekom.',
    'finishedBaitEffects.summary': 'Kuhani mamci su čvrsti, s otvorenom sredinom koja propušta vodu unutra i atraktore van ujednačeno.',
    'limitations.summary': 'Sadrži gluten, a kakvoća proteina je skromna: strukturno punilo, ne atraktor.',
    'comparisons[0].summary': 'Prethodno kuhana krupica već ima želatinizirani škrob, pa u tijestu veže ranije, a tijekom kuhanja manje se stvrdne.',
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Ekstrakt kvasca (Brocacel): ekstrakt kvasca napravljen za mamce, oko 58 posto proteina.',
    'primaryFunctions[0]': 'Daje snažnu, pikantnu privlačnost kvasca koja djeluje cijele godine.',
    'primaryFunctions[1]': 'Povećava udio proteina i vitamina B.',
    'mechanisms[0].summary': 'Ekstrakt kvasca topljiva je unutrašnjost stanica kvasca: peptidi, slobodne aminokiseline (osobito glutamat) i nukleotidi, koji se gotovo potpuno otapaju i daju snažno, pikantno otpuštanje.',
    'practicalUses.summary': '1 do 5 posto suhe smjese; u isporučenom stanju oko 58 posto proteina i 1 posto masti.',
    'doughEffects.summary': 'Lagan, rastresit prah kvasca koji se raspoređuje bez grudica; malo potamni tijesto i upija nešto tekućine.',
    'cookingEffects.summary': 'Dio prelazi u vodu za kuhanje.',
    'finishedBaitEffects.summary': 'Snažno, pikantno otpuštanje, najbrže odmah nakon zabacivanja.',
    'limitations[0]': 'Higroskopan: čuvajte ga dobro zatvorenog ili će se pretvoriti u tvrdu grudu.',
    'limitations[1]': 'Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.',
    'comparisons[0].summary': 'Obični ekstrakt ista je vrsta proizvoda; {{ingredient:yeast_extract_brocacel}} je markirana kvaliteta.',
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Raspršivanjem osušeno punomasno mlijeko u prahu; kremasto, slatko i bogato mliječnom masti. U isporučenom stanju oko 26 posto proteina i 26 posto masti.',
    'primaryFunctions[0]': 'Daje kremast, laktozom zaslađen okus koji se dobro otpušta.',
    'primaryFunctions[1]': 'Donosi mliječnu mast koja omekšava mamac i nosi arome vrhnja.',
    'primaryFunctions[2]': 'Tijekom kuhanja malo posmeđi i karamelizira se, uz notu kuhanog mlijeka.',
    'mechanisms[0].summary': 'Uglavnom laktoza s 26 posto mliječnog proteina i 26 posto mliječne masti; laktoza i proteini sirutke otapaju se i otpuštaju.',
    'mechanisms[1].summary': 'Laktoza pri zagrijavanju reagira s mliječnim proteinom i daje smeđu boju i note nalik karameli.',
    'practicalUses.summary': '5 do 20 posto suhe smjese u slatkim, kremastim i voćnim mamcima, gdje laktoza i mliječna mast daju kremast okus; otapa se i otpušta, a ne gradi strukturu.',
    'doughEffects.summary': 'Punomasno mlijeko u prahu otapa se u jajima i ostavlja tijesto blago ljepljivim i slatkim; mliječna mast ga drži glatkim.',
    'cookingEffects.summary': 'Malo posmeđi i omekša stvrdnjavanje; dugo kuhanje tamni mamac.',
    'finishedBaitEffects.summary': 'Mekši mamci sa slatkim, kremastim otpuštanjem. Mast daje glatku, bogatu teksturu.',
    'limitations[0]': 'Laktoza privlači vlagu, a mast s vremenom ustajali: čuvajte ga dobro zatvorenog i koristite svježe.',
    'limitations[1]': 'Veliki udjeli omekšavaju mamac i skraćuju njegovo trajanje u vodi.',
    'comparisons[0].summary': '{{ingredient:skimmed_milk_powder}} gotovo nema masti i ima više proteina; punomasno mlijeko u prahu kremastije je i mekše u mamcu.',
}

PLAIN["semolina"] = {
    'whatIsIt': 'Krupica od durum pšenice, uglavnom škrob.',
    'whyUseIt': '• Daje smjesi tijelo\n• Pomaže mamcu da se stvrdne tijekom kuhanja',
    'inTheDough': 'Sporo upija tekućinu, pa se tijesto odmaranjem učvrsti.',
    'duringCooking': 'Škrob se stvrdne tijekom kuhanja i učvrsti mamac. Kuhajte dovoljno dugo ili sredina ostaje meka.',
    'finishedBait': 'Čvrsti mamci s otvorenom sredinom koja ujednačeno otpušta okus.',
    'watchOut': '• Sadrži gluten\n• Punilo, ne atraktor',
    'comparedWith[0].text': 'Prethodno kuhana krupica veže ranije u tijestu i manje se stvrdne tijekom kuhanja.',
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Markirani ekstrakt kvasca za mamce.',
    'whyUseIt': '• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n• Koristite 1–5 % suhe smjese',
    'inTheDough': 'Umiješa se bez grudica i malo potamni tijesto.',
    'duringCooking': 'Dio se ispere tijekom kuhanja.',
    'finishedBait': 'Snažno, pikantno otpuštanje.',
    'watchOut': '• Držite ga zatvorenog: grudva se\n• Nije sav njegov dušik protein',
    'comparedWith[0].text': 'Obični ekstrakt kvasca ista je vrsta.',
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Raspršivanjem osušeno punomasno mlijeko; kremasto i slatko. Oko 26 posto proteina i 26 posto masti.',
    'whyUseIt': '• Kremast, slatki okus koji se dobro otpušta\n• Mliječna mast za bogatu teksturu\n• Nota kuhanog mlijeka',
    'inTheDough': 'Tijesto čini blago ljepljivim, glatkim i slatkim.',
    'duringCooking': 'Malo posmeđi i omekša stvrdnjavanje.',
    'finishedBait': 'Mekši mamci sa slatkim, kremastim otpuštanjem.',
    'watchOut': '• Čuvajte zatvoreno i svježe\n• Previše daje meke mamce',
    'comparedWith[0].text': 'Obrano mlijeko u prahu je mršavije; punomasno je kremastije.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': 'CLO: belgijska markirana žuta hrana s jajima i medom; slatka i vrlo fina. U isporučenom stanju oko 17 posto proteina i 12 posto masti.',
    'primaryFunctions[0]': 'Dodaje slatkoću, boju i meku, probavljivu osnovu.',
    'primaryFunctions[1]': 'Lako se raspada i pomaže mamcu otpuštati tvari.',
    'primaryFunctions[2]': 'Dobro nosi arome i ulja.',
    'practicalUses.summary': '5 do 25 posto suhe smjese u mamcima od hrane za ptice i mješovitim mamcima kao mekani, masni dvopek s notom ulja jetre bakalara, uz krupicu ili brašno za strukturu i mliječne ili morske proteine za hranjivu vrijednost.',
    'doughEffects.summary': 'Fini dvopek meke hrane s uljem jetre bakalara brzo upija jaja i daje meko, glatko tijesto koje se lako valja, ali slabo veže, pa uz njega treba krupica ili vezivo.',
    'finishedBaitEffects.summary': 'Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem okusa kruha.',
    'comparisons[0].summary': '{{ingredient:eggfood_birdfood_fine}} je obična hrana s jajima iste vrste; CLO je fini, medom zaslađeni recept jednog proizvođača.',
    'mechanisms[0].summary': 'Pečeni dvopek i keks s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, s topljivim šećerima koji se otpuštaju.',
    'mechanisms[1].summary': 'Škrob je želatiniziran pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.',
    'cookingEffects.summary': 'Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jaja.',
    'limitations[0]': 'Sastav se razlikuje od proizvoda do proizvoda: odlučuje deklaracija.',
    'limitations[1]': 'Veliki udjeli daju meke mamce koji se brzo raspadaju.',
    'limitations[2]': 'Šećeri i masti ustajale; čuvajte je dobro zatvorenu.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Hrana za boju za kanarince crvenog faktora; bogata paprikom, pikantna i tamnocrvena. U isporučenom stanju oko 15 posto proteina i 9 posto masti.',
    'primaryFunctions[0]': 'Boji mamce crveno i dodaje pikantno-slatku notu.',
    'primaryFunctions[1]': 'Lako se raspada i pomaže mamcu otpuštati tvari.',
    'primaryFunctions[2]': 'Dobro nosi arome i ulja.',
    'practicalUses.summary': '5 do 25 posto suhe smjese u mamcima od hrane za ptice i riblje mljevene mase, za boju i pikantnu, slatku notu, uz krupicu ili brašno koji nose strukturu.',
    'doughEffects.summary': 'Meka hrana crvenog faktora brzo upija jaja i boji tijesto tamno narančastocrveno; glatko se valja, ali se mrvi kad se osuši, pa strukturu nose krupica i jaja.',
    'finishedBaitEffects.summary': 'Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim, pikantnim otpuštanjem okusa kruha.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} je hrana od dvopeka s manje paprike.',
    'mechanisms[1].summary': 'Škrob je želatiniziran pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.',
    'cookingEffects.summary': 'Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jaja.',
    'limitations[0]': 'Sastav se razlikuje od proizvoda do proizvoda: odlučuje deklaracija.',
    'limitations[1]': 'Veliki udjeli daju meke mamce koji se brzo raspadaju.',
    'limitations[2]': 'Šećeri i masti ustajale; čuvajte je dobro zatvorenu.',
    'mechanisms[0].summary': 'Pečeni dvopek i keks s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, s topljivim šećerima koji se otpuštaju. Paprika ili kapsikum daju crvenu boju i ljutinu.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': 'Belgijska markirana žuta hrana s jajima i medom. Oko 17 posto proteina.',
    'whyUseIt': '• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspadne\n• Nosi arome i ulja',
    'inTheDough': 'Brzo upija jaja i glatko se valja, ali slabo veže.',
    'finishedBait': 'Mekši mamci koji se lako raspadaju.',
    'comparedWith[0].text': 'Fina hrana s jajima obična je vrsta.',
    'duringCooking': 'Malo pridonosi stvrdnjavanju; posao obave jaja.',
    'watchOut': '• Proizvodi se razlikuju: pročitajte deklaraciju\n• Previše daje meke mamce\n• Čuvajte je zatvorenu',
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Hrana za boju za kanarince crvenog faktora. Oko 15 posto proteina.',
    'whyUseIt': '• Crvena boja i pikantna slatkoća\n• Pomaže mamcu da se raspadne\n• Nosi arome i ulja',
    'inTheDough': 'Upija jaja i boji tijesto narančastocrveno; slabo veže.',
    'finishedBait': 'Mekši mamci koji se lako raspadaju, s crvenim, pikantnim otpuštanjem.',
    'comparedWith[0].text': 'Crvena hrana za ptice ima manje paprike.',
    'duringCooking': 'Malo pridonosi stvrdnjavanju; posao obave jaja.',
    'watchOut': '• Proizvodi se razlikuju: pročitajte deklaraciju\n• Previše daje meke mamce\n• Čuvajte je zatvorenu',
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': 'Norveško riblje brašno sušeno na niskoj temperaturi, razvrstano prema probavljivosti proteina od 94 posto; vrhunska kvaliteta ribljeg brašna za mamce. U isporučenom stanju oko 70 posto proteina i 11 posto masti.',
    'primaryFunctions[0]': 'Baznom mixu daje koncentrirani životinjski protein (70 posto) visoke hranjive vrijednosti.',
    'primaryFunctions[1]': 'Daje mamcu pikantan okus i miris ribe koje ribe brzo povežu s hranom.',
    'primaryFunctions[2]': 'Donosi riblje ulje (11 posto) koje dodaje energiju i uljni trag koji se polako širi.',
    'mechanisms[0].summary': 'Oko 70 posto proteina i 11 posto ribljeg ulja, a ostatak su uglavnom minerali iz kostiju. Protein je pri preradi kuhan i sušen, pa je uglavnom netopljiv i daje masu i hranjivost, a ne otapa se.',
    'mechanisms[1].summary': 'Slobodne aminokiseline, nukleotidi, betain i mali peptidi zaostali iz sirove ribe polako izlaze iz mamca; upravo smjese takvih tvari potiču ribe na hranjenje.',
    'mechanisms[2].summary': 'Sušenje na niskoj temperaturi ograničava toplinsko oštećenje i oksidaciju proteina, pa je veći dio probavljiv nego kod standardnih kvaliteta sušenih parom.',
    'practicalUses.summary': '5 do 40 posto suhe smjese kao morska jezgra vrhunskog hranidbenog mamca; sušeno na niskoj temperaturi zadržava više slobodnih aminokiselina od standardnog brašna, pa odgovara dugim kampanjama u kojima ribe stalno moraju nalaziti hranjivu vrijednost.',
    'doughEffects.summary': 'Fino brašno sušeno na niskoj temperaturi ujednačeno upija jaja i daje čvrsto, blago uljno tijesto koje se čisto valja; od četvrtine smjese naviše treba krupicu i jaja uz sebe da se drži.',
    'cookingEffects.summary': 'Samo se jedva stvrdne: jaja se zgrušaju oko čestica. Tijekom kuhanja osjeti se jak miris ribe, a dio topljive frakcije prelazi u vodu.',
    'finishedBaitEffects.summary': 'Gusti, čvrsti mamci s dugotrajnim, pikantnim morskim otpuštanjem koje raste što mamac dulje stoji u vodi. Ulje u toploj vodi stvara film, a u hladnoj usporava otpuštanje.',
    'limitations[0]': 'Riblje ulje oksidira na zraku: čuvajte ga na hladnom i zatvorenog, a robu užeglog mirisa odbacite.',
    'limitations[1]': 'Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.',
    'limitations[2]': 'Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaja, mliječni protein ili vezivo da se valjaju i drže.',
    'limitations[3]': 'Uljna brašna u hladnoj vodi sporije otpuštaju; zimi ih koristite manje.',
    'comparisons[0].summary': 'Standardno {{ingredient:fishmeal}} suši se parom na višoj temperaturi, manje je probavljivo i promjenjivije; LT94 je skuplje, ali daje čišću, probavljiviju morsku osnovu.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Brašno od cijelog krila, morski protein sa slobodnim aminokiselinama i prirodnom ružičastom bojom. U isporučenom stanju oko 58 posto proteina i 12 posto masti.',
    'primaryFunctions[0]': 'Daje snažnu, prirodnu privlačnost rakova, bogatu slobodnim aminokiselinama.',
    'primaryFunctions[1]': 'Donosi morski protein (58 posto) i ulje bogato omega-3 masnim kiselinama.',
    'primaryFunctions[2]': 'Svojim prirodnim astaksantinom boji mamce od ružičaste do narančaste.',
    'mechanisms[0].summary': 'Kril sadrži neobično mnogo slobodnih aminokiselina poput glicina, alanina i prolina, uz betain i nukleotide, koji izlaze iz mamca i potiču hranjenje.',
    'mechanisms[1].summary': 'Oko 58 posto proteina i 12 posto ulja, velikim dijelom u obliku fosfolipida, uz hitin iz oklopa i crveni karotenoid astaksantin.',
    'mechanisms[2].summary': 'Njegovo višestruko nezasićeno ulje lako oksidira čim se pakiranje otvori; astaksantin to usporava samo djelomično.',
    'practicalUses.summary': '2 do 20 posto suhe smjese; već nekoliko posto daje signal krila, a veći udjeli dodaju boju astaksantina i hranjivu vrijednost po cijeni brašna od krila.',
    'doughEffects.summary': 'Grubo ružičasto brašno sporo upija tekućinu: tijesto se isprva čini suhim i učvrsti se odmaranjem, a sitni dijelovi oklopa daju blago zrnatu, otvorenu strukturu.',
    'cookingEffects.summary': 'Boja i većina mirisa podnose kuhanje; dio topljivih aminokiselina prelazi u vodu.',
    'finishedBaitEffects.summary': 'Ružičasti do narančasti mamci sa snažnim signalom rakova u toploj i hladnoj vodi.',
    'limitations[0]': 'Ulje nakon otvaranja brzo užegne: kupujte male količine i čuvajte ih zatvorene na hladnom.',
    'limitations[1]': 'Oklop bogat fluoridom i hitin ograničavaju razumnu količinu; to je protein bogat atraktorima, a ne masovna osnova.',
    'limitations[2]': 'Skupo u usporedbi s ribljim brašnom.',
    'comparisons[0].summary': '{{ingredient:fishmeal}} daje više masovnog proteina za novac; brašno od krila pri manjem udjelu daje mnogo više slobodnih aminokiselina i boje.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': 'Vrhunsko norveško riblje brašno sušeno na niskoj temperaturi. Oko 70 posto proteina i 11 posto masti.',
    'whyUseIt': '• Puno kvalitetnog proteina\n• Pikantan miris i okus ribe\n• Riblje ulje za energiju i uljni trag',
    'inTheDough': 'Ujednačeno upija jaja i čisto se valja; treba brašno i jaja da se drži.',
    'duringCooking': 'Samo se jedva stvrdne; jaja se zgrušaju oko njega. U loncu očekujte jak miris ribe.',
    'finishedBait': 'Čvrsti mamci koji dugo otpuštaju okus ribe. U toploj vodi ostavlja uljni film.',
    'watchOut': '• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaja ili veziva da se drži\n• U hladnoj vodi koristite manje',
    'comparedWith[0].text': 'Obično riblje brašno jeftinije je i promjenjivije; LT94 je blaže sušeno i lakše probavljivo.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Brašno od cijelog krila, sa slobodnim aminokiselinama i prirodnom ružičastom bojom. Oko 58 posto proteina i 12 posto masti.',
    'whyUseIt': '• Snažna prirodna privlačnost rakova\n• Morski protein i omega-3 ulje\n• Prirodna ružičasta boja',
    'inTheDough': 'Isprva se čini suho i učvrsti se odmaranjem; blago zrnato.',
    'duringCooking': 'Boja i miris podnose kuhanje; nešto okusa prelazi u vodu.',
    'finishedBait': 'Ružičasti mamci snažne privlačnosti rakova, u toploj i hladnoj vodi.',
    'watchOut': '• Nakon otvaranja brzo užegne\n• Protein atraktor, ne masovna osnova\n• Skuplje od ribljeg brašna',
    'comparedWith[0].text': 'Riblje brašno jeftiniji je masovni protein; kril pri manjem udjelu daje više privlačnosti i boje.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': 'Kalijev sorbat (E202): u vodi topljiva kalijeva sol sorbinske kiseline, inhibitor plijesni i kvasaca.',
    'primaryFunctions[0]': 'Usporava rast plijesni i kvasaca u trajnim mamcima.',
    'primaryFunctions[1]': 'Djeluje u sustavu konzerviranja zajedno s humektantima i blago kiselim pH-om.',
    'mechanisms[0].summary': 'Nedisocirana sorbinska kiselina (pKa oko 4,8) prolazi kroz membrane plijesni i kvasaca i remeti njihov metabolizam; što je pH niži, to je više u tom djelatnom obliku, a iznad pH oko 6,5 gubi veći dio učinka.',
    'practicalUses.summary': '0,1 do 0,3 posto suhe smjese, otopljen u jajima ili tekućinama; uz glicerin ili propylene_glycol i malo {{ingredient:citric_acid}} za snižavanje pH-a; najbolje djeluje ispod pH oko 6.',
    'doughEffects.summary': 'Lako se otapa i u tim količinama nema primjetnog učinka na tijesto.',
    'cookingEffects.summary': 'Podnosi uobičajeno kuhanje.',
    'finishedBaitEffects.summary': 'Vlažni mamci čuvani zatvoreni traju mnogo dulje prije pojave plijesni; u neutralnom mamcu učinak je slab.',
    'limitations[0]': 'Treba blago kiseli mamac: u neutralnom mamcu na bazi jaja velik dio učinka se gubi.',
    'limitations[1]': 'Ne može spasiti mokar mamac čuvan na toplom i otvoren; aktivnost vode i higijena i dalje odlučuju.',
    'limitations[2]': 'Iznad doze s deklaracije dodaje neugodan okus bez mnogo veće zaštite.',
    'comparisons[0].summary': 'Natrijev benzoat treba kiseliji mamac (ispod pH oko 4,5) i jači je protiv kvasaca; {{ingredient:potassium_sorbate}} djeluje i do pH oko 6 i jači je protiv plijesni.',
    'comparisons[1].summary': 'Kalcijev propionat pekarski je inhibitor plijesni; sorbat zaustavlja i kvasce.',
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Toplinski obrađeno punomasno sojino brašno; slatki, masni biljni protein. U isporučenom stanju oko 37 posto proteina i 20 posto masti.',
    'primaryFunctions[0]': 'Donosi biljni protein (37 posto) s najboljim omjerom aminokiselina među uobičajenim mahunarkama.',
    'primaryFunctions[1]': 'Dodaje sojino ulje za energiju i bogat, slatko-orašast okus.',
    'primaryFunctions[2]': 'Umjereno veže i dobro upija vodu.',
    'mechanisms[0].summary': 'Sojin protein bogat je lizinom, ali siromašan metioninom; ulje ostaje u brašnu.',
    'mechanisms[1].summary': 'Sirova soja sadrži inhibitore tripsina i zelen, grahast okus; toplinska obrada u proizvodnji onesposobljava većinu inhibitora i zaslađuje okus.',
    'practicalUses.summary': '5 do 25 posto suhe smjese, najčešće uz jednak udio krupice u klasičnoj pola-pola osnovi: soja daje protein i mast, krupica strukturu.',
    'doughEffects.summary': 'Mast drži tijesto glatkim i podatnim; lako upija jaja i dobro se valja, ali veća količina čini pastu krhkom i mekom.',
    'cookingEffects.summary': 'Učvrsti se s jajima tijekom kuhanja.',
    'finishedBaitEffects.summary': 'Umjereno čvrsti mamci sa slatkim, orašasto-grahastim otpuštanjem i malo ulja.',
    'limitations[0]': 'Siromašno metioninom: kombinirajte ga sa životinjskim proteinom.',
    'limitations[1]': 'Ulje s vremenom ustajali: čuvajte ga na hladnom.',
    'limitations[2]': 'Veliki udjeli daju guste, teške mamce.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} je jače prženo za orašastiji okus; inače su ista.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Fino mljeveni cijeli kukuruz; gladak, sladak nosač. U isporučenom stanju oko 7 posto proteina i 3 posto masti.',
    'primaryFunctions[0]': 'Nosi ostale sastojke kao jeftina masovna osnova.',
    'primaryFunctions[1]': 'Omogućuje da se tijesto lako i čisto valja.',
    'primaryFunctions[2]': 'Umjereno veže kad se škrob stvrdne tijekom kuhanja.',
    'mechanisms[0].summary': 'Škrobna zrnca bubre i želatiniziraju tijekom kuhanja te učvršćuju koru i unutrašnjost dok se mamac hladi.',
    'practicalUses.summary': '3 do 40 posto suhe smjese kao nosač; držite ga ispod otprilike polovice smjese jer donosi malo hranjivosti i privlačnosti.',
    'doughEffects.summary': 'Fino brašno lako upija jaja i zaglađuje tijesto; bez glutena daje tijelo, ali ne i rastezljivost, pa se oslanja na krupicu ili jaja da se drži.',
    'cookingEffects.summary': 'Škrob se stvrdne tijekom kuhanja i učvrsti mamac; kratko kuhanje ostavlja sredinu mekom.',
    'finishedBaitEffects.summary': 'Čvrsti mamci fine teksture koji se ujednačeno raspadaju i nose dodane atraktore.',
    'limitations[0]': 'Siromašno proteinom i privlačnošću: nosač, ne signal hrane.',
    'limitations[1]': 'Veliki udjeli daju ljepljive, guste mamce koji se sporo raspadaju.',
    'comparisons[0].summary': '{{ingredient:corn_flour}} je čisti kukuruzni škrob i veže mnogo jače; kukuruzno brašno je cijelo zrno, blaže veže i slađe je.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Uobičajeni prehrambeni konzervans protiv plijesni i kvasaca.',
    'whyUseIt': '• Pomaže trajnim mamcima da ostanu bez plijesni\n• Djeluje s glicerinom i malo kiseline\n• Koristite 0,1–0,3 % suhe smjese',
    'inTheDough': 'Otapa se u jajima i ne mijenja tijesto.',
    'duringCooking': 'Podnosi kuhanje.',
    'finishedBait': 'Zatvoreni mamci dulje traju bez plijesni.',
    'watchOut': '• Najbolje djeluje kad je mamac blago kiseo\n• Ne pomaže mamcima čuvanim mokrima i na toplom\n• Više od doze s deklaracije dodaje samo neugodan okus',
    'comparedWith[0].text': 'Natrijev benzoat treba kiseliji mamac i bolji je protiv kvasaca; sorbat je bolji protiv plijesni.',
    'comparedWith[1].text': 'Kalcijev propionat uglavnom zaustavlja plijesan; sorbat i kvasce.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Toplinski obrađeno punomasno sojino brašno. Oko 37 posto proteina i 20 posto masti.',
    'whyUseIt': '• Povoljan biljni protein\n• Sojino ulje i bogat orašast okus\n• Umjereno veže',
    'inTheDough': 'Drži tijesto glatkim i podatnim; previše ga omekša.',
    'duringCooking': 'Učvrsti se s jajima.',
    'finishedBait': 'Umjereno čvrsti mamci sa slatkim, orašastim otpuštanjem.',
    'watchOut': '• Kombinirajte ga sa životinjskim proteinom\n• Čuvajte na hladnom: ulje ustajali\n• Veliki udjeli daju guste mamce',
    'comparedWith[0].text': 'Prženo sojino brašno prženo je za orašastiji okus.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Fino mljeveni cijeli kukuruz; gladak i sladak.',
    'whyUseIt': '• Jeftina masa koja nosi sve ostalo\n• Lako se valja\n• Umjereno veže kad se skuha',
    'inTheDough': 'Zaglađuje tijesto; treba krupicu ili jaja da se drži.',
    'duringCooking': 'Stvrdne se tijekom kuhanja i učvrsti mamac; kuhajte dovoljno dugo ili sredina ostaje meka.',
    'finishedBait': 'Čvrsti mamci fine teksture koji nose vaše arome.',
    'watchOut': '• Nosač, ne atraktor\n• Previše daje ljepljive mamce',
    'comparedWith[0].text': 'Kukuruzni škrob čisti je škrob i jače veže.',
}
