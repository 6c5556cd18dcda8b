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

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfam K: intenzivno sladilo u obliku kalijeve soli, oko 200 puta slađe od šećera, vrlo topljivo i postojano pri zagrijavanju.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (oko 200 puta jače od šećera), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,05 do 0,3 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Sićušne količine važite točno; i malo previše se primijeti.",
    "comparisons[0].summary": "Sukraloza je oko tri puta jača i čišćeg okusa; {{ingredient:acesulfame_k}} prije postaje gorak.",
}
PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfam K: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (oko 200 puta jače od šećera)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,05–0,3 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Važite ga pažljivo",
    "comparedWith[0].text": "Sukraloza je jača i čišćeg okusa.",
}

TECHNICAL["acid_casein"] = {
    "identity.shortDefinition": "Mliječni protein istaložen kiselinom iz obranog mlijeka, zatim ispran i osušen; oko 85 do 90 posto proteina, gotovo bez masti i laktoze.",
    "primaryFunctions[0]": "Podiže udio proteina u baznom mixu, a dodaje vrlo malo masti.",
    "primaryFunctions[1]": "Daje kuhanom mamcu tijelo i čvrstoću.",
    "primaryFunctions[2]": "Služi kao neutralni protein za volumen koji se sporo raspada u smjesama od mliječnih proteina.",
    "mechanisms[0].summary": "U kiselom obliku kazein se pri pH tijesta za mamce ne otapa; veže samo tako što se njegove nabubrene čestice zbiju u gustu masu, a ne kao ljepilo.",
    "mechanisms[1].summary": "Čestice upijaju vodu iz jaja i bubre; gusto zbijene i držane stvrdnutim jajetom daju gust, čvrst mamac. Sam kazein ne stvrdne se toplinom kao bjelanjak.",
    "practicalUses.summary": "Koristi se u oko 5 do 30 posto suhe smjese u mliječnim bazama, obično uz topljivi kazeinat ili sirutku koji donose privlačnost koja mu nedostaje. Fine granulacije lakše se miješaju i valjaju od krupnih.",
    "doughEffects.summary": "Sporo upija tekućinu: tijesto bogato kiselim kazeinom isprva se čini suhim i učvrsti se dok odstoji, pa tekućinu procijenite nakon nekoliko minuta odmaranja.",
    "cookingEffects.summary": "Kuhanje stvrdne jaje oko čestica kazeina i daje čvrstu, gumastu koru; dugo kuhanje čini mamac znatno tvrđim.",
    "finishedBaitEffects.summary": "Tvrdi, izdržljivi mamci koji odolijevaju sitnoj ribi i sporo se raspadaju; sam po sebi otpušta malo okusa u vodu.",
    "limitations[0]": "Veliki udjeli čine mamce vrlo tvrdima i sporima u raspadanju.",
    "limitations[1]": "Sam po sebi bljutav: ne donosi vlastitu privlačnost.",
    "limitations[2]": "Kvalitete se razlikuju po granulaciji i udjelu proteina; odlučuje tehnički list dobavljača.",
    "comparisons[0].summary": "Natrijev kazeinat neutralizirani je, u vodi topljivi oblik kazeina: ljepljiv je, veže i otpušta se, dok {{ingredient:acid_casein}} ostaje netopljiv i čvrst.",
    "comparisons[0].note": "Zamjena jednog drugim mijenja vezanje i tvrdoću, ne samo protein.",
    "comparisons[1].summary": "Mliječne baze razlikuju se uglavnom po tome koliko se proteina otapa: kazeinati se otapaju i vežu, dok acid_casein i rennet_casein ostaju netopljivi i daju čvrstoću.",
}
PLAIN["acid_casein"] = {
    "whatIsIt": "Mliječni protein u prahu dobiven zgrušavanjem obranog mlijeka kiselinom. Gotovo sam protein, gotovo bez masti.",
    "whyUseIt": "• Podiže udio proteina u baznom mixu\n• Mamci su čvršći i dulje traju\n• Neutralni volumen za mliječne smjese",
    "inTheDough": "Sporo upija tekućinu. Pustite tijesto da odstoji nekoliko minuta prije nego što dodate još tekućine.",
    "duringCooking": "Jaje oko njega tijekom kuhanja postaje čvrsto i gumasto. Što dulje kuhate, mamac je tvrđi.",
    "finishedBait": "Tvrdi, izdržljivi mamci koje sitna riba teško razbija. Sami po sebi otpuštaju malo okusa.",
    "watchOut": "• Previše daje mamce tvrde kao kamen\n• Dodajte atraktore: sam ima malo okusa",
    "comparedWith[0].text": "Natrijev kazeinat se otapa i lijepi tijesto; kiseli kazein ostaje zrnat i čini ga čvrstim.",
}

TECHNICAL["agar_agar"] = {
    "identity.shortDefinition": "Agar: sredstvo za želiranje od morskih algi koje stvara čvrste gelove što drže oblik i u toploj vodi.",
    "primaryFunctions[0]": "Snažno veže i zgušnjava već u vrlo maloj količini.",
    "primaryFunctions[1]": "Drži na okupu meke paste i vlažna tijesta.",
    "primaryFunctions[2]": "Stvrdne se dok se mamac hladi nakon kuhanja.",
    "mechanisms[0].summary": "Agar se otapa tek blizu vrenja, hlađenjem na oko 35 do 40 Celzijevih stupnjeva stvara čvrst gel, a ponovno se topi tek iznad oko 85 stupnjeva, pa gel ostaje čvrst i u toploj vodi.",
    "practicalUses.summary": "Koristi se u 0,3 do 2 posto suhe smjese, raspoređen kroz suhe praškaste sastojke prije dodavanja ikakve tekućine.",
    "doughEffects.summary": "Agar u hladnom tijestu malo djeluje; otapa se tek blizu vrenja i stvrdne se dok se mamac hladi, pa se njegova čvrstoća pokaže nakon kuhanja.",
    "cookingEffects.summary": "Stvrdne se dok se mamac hladi nakon kuhanja.",
    "finishedBaitEffects.summary": "Mamci koji dobro drže oblik, uz malo sporije otpuštanje.",
    "limitations[0]": "Malo je dovoljno: predoziranje čini tijesto sluzavim, a mamac gumastim.",
    "limitations[1]": "Stvaraju se grudice ako dođe u dodir s tekućinom prije nego što se rasporedi u suhoj smjesi.",
    "comparisons[0].summary": "{{ingredient:gelatin}} također želira hlađenjem, ali se topi blizu tjelesne temperature; gel agara ostaje čvrst u toploj vodi.",
}
PLAIN["agar_agar"] = {
    "whatIsIt": "Sredstvo za želiranje od crvenih morskih algi.",
    "whyUseIt": "• Snažno veže u sićušnim količinama\n• Drži meke paste na okupu\n• Stvrdne se dok se mamac hladi",
    "inTheDough": "U sirovom tijestu malo djeluje; stvrdne se dok se mamac hladi.",
    "duringCooking": "Stvrdne se dok se mamac hladi.",
    "finishedBait": "Mamci koji drže oblik; otpuštanje je malo sporije.",
    "watchOut": "• Prstohvat je dovoljan: previše postaje sluzavo\n• Grudva se ako prvo dođe u dodir s tekućinom",
    "comparedWith[0].text": "Želatina se topi u toploj vodi; agar ostaje čvrst.",
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Airball prah: ultralagane ekspandirane polimerne kuglice samljevene u prah za snažan uzgon.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daje uzgon ekspandiranim polimernim kuglicama.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Ekspandirane kuglice uglavnom su zrak u tankim polimernim stijenkama i gotovo ne upijaju vodu.",
    "practicalUses.summary": "2 do 10 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Šuplje čestice ne upijaju tekućinu i čine pastu laganom i suhom; mijesite nježno, jer snažno gnječenje neke zdrobi.",
    "cookingEffects.summary": "Uobičajeno kuhanje ne utječe na njega.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Polimer i njegove temperaturne granice ovise o proizvodu.",
    "limitations[1]": "Inertan: bez hranjive vrijednosti i bez privlačnosti; koristite ga samo za mamce za udicu.",
    "comparisons[0].summary": "Pluto je prirodno i polako upija vodu; {{ingredient:airball_powder}} daje jači uzgon i ostaje suh.",
}
PLAIN["airball_powder"] = {
    "whatIsIt": "Vrlo lagana ekspandirana plastika u prahu.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz ekspandiranih polimernih kuglica\n• Koristite 2–10 % suhe smjese",
    "inTheDough": "Lagano i suho; mijesite nježno da se čestice ne zdrobe.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Proizvodi se razlikuju\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Pluto je prirodno, ali slabije.",
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-alanin: jedna slobodna aminokiselina kao čisti kristalni prah; vrlo topljiv, oko 165 g/l; slatkastog okusa.",
    "primaryFunctions[0]": "Djeluje kao jedan od najjačih aminokiselinskih stimulansa hranjenja za šarane.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; u slatkim i ribljim mamcima često ga prate glicin i {{ingredient:l_proline}}.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Predoziranje ne donosi korist i može učiniti okus mamca plošnim.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Glicin je jeftiniji i također sladak; {{ingredient:alanine}} se obično smatra jačim stimulansom.",
}
PLAIN["alanine"] = {
    "whatIsIt": "L-alanin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Djeluje kao jedan od najjačih aminokiselinskih stimulansa hranjenja za šarane\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Više nije bolje\n• Ne računa se kao protein",
    "comparedWith[0].text": "Glicin je jeftiniji; alanin je obično jači stimulans.",
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Slobodne aminokiseline i betaini izdvojeni iz morskih algi.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje morsko-zeleni profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} je cijeli ekstrakt kelpa s mineralima; aminokiselinski ekstrakt koncentriran je na aminokiseline i betaine.",
}
PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Slobodne aminokiseline i betaini izdvojeni iz morskih algi.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Morsko-zeleni profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Tekući kelp širi je ekstrakt.",
}

TECHNICAL["almond_flavour"] = {
    "identity.shortDefinition": "Aroma badema: koncentrat arome badema u stilu marcipana.",
    "primaryFunctions[0]": "Daje mamcu topao, postojan orašasti miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Orašaste note i note prženja uglavnom potječu od pirazina i srodnih spojeva nastalih prženjem; prilično su postojani pri zagrijavanju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s trešnjom i vrhnjem.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Lješnjak je prženog karaktera; {{ingredient:almond_flavour}} je slatki marcipan (benzaldehid).",
}
PLAIN["almond_flavour"] = {
    "whatIsIt": "Aroma badema s notom marcipana, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu topao, postojan orašasti miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Nota marcipana je jaka",
    "comparedWith[0].text": "Lješnjak je prženog karaktera.",
}

TECHNICAL["almond_flour"] = {
    "identity.shortDefinition": "Fino mljeveni blanširani bademi; slatko, bogato i masno. U isporučenom stanju oko 21 posto proteina i 50 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus badema i orašasto ulje koji se sporo otpuštaju.",
    "primaryFunctions[1]": "Donosi energiju i bogatu, meku teksturu.",
    "primaryFunctions[2]": "Pristaje orašastim i slatkim bazama.",
    "mechanisms[0].summary": "Oko 50 posto orašastog ulja zadržanog u mljevenim jezgrama; toplina i kuhanje oslobađaju dio njega, a ono nosi u mastima topljive arome u vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i blago masnim; slabo veže.",
    "cookingEffects.summary": "Tijekom kuhanja izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim otpuštanjem badema.",
    "limitations[0]": "S vremenom užegne: kupujte svježe, čuvajte na hladnom i zatvoreno.",
    "limitations[1]": "Veliki udjeli daju masne, meke mamce.",
    "limitations[2]": "Skupo u usporedbi sa sačmama od sjemenki.",
    "comparisons[0].summary": "{{ingredient:almond_meal}} mljeven je s kožicom i krupniji je.",
}
PLAIN["almond_flour"] = {
    "whatIsIt": "Fino mljeveni blanširani bademi. Oko 50 posto masti.",
    "whyUseIt": "• Slatki okus badema i orašasto ulje\n• Energija i bogata tekstura\n• Pristaje orašastim i slatkim mamcima",
    "inTheDough": "Tijesto čini bogatim i malo masnim; slabo veže.",
    "duringCooking": "Izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBait": "Mekši mamci sa slatkim otpuštanjem badema.",
    "watchOut": "• Užegne: čuvajte na hladnom i zatvoreno\n• Previše daje masne mamce\n• Skupo",
    "comparedWith[0].text": "Krupno mljeveni bademi su krupniji, s kožicom.",
}

TECHNICAL["almond_meal"] = {
    "identity.shortDefinition": "Mljeveni cijeli bademi s kožicom; krupno i masno. U isporučenom stanju oko 21 posto proteina i 50 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus badema i orašasto ulje koji se sporo otpuštaju.",
    "primaryFunctions[1]": "Donosi energiju i bogatu, meku teksturu.",
    "primaryFunctions[2]": "Pristaje orašastim i slatkim bazama.",
    "mechanisms[0].summary": "Oko 50 posto orašastog ulja zadržanog u mljevenim jezgrama; toplina i kuhanje oslobađaju dio njega, a ono nosi u mastima topljive arome u vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i blago masnim; slabo veže, a krupne čestice otvaraju strukturu.",
    "cookingEffects.summary": "Tijekom kuhanja izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim otpuštanjem badema.",
    "limitations[0]": "S vremenom užegne: kupujte svježe, čuvajte na hladnom i zatvoreno.",
    "limitations[1]": "Veliki udjeli daju masne, meke mamce.",
    "limitations[2]": "Skupo u usporedbi sa sačmama od sjemenki.",
    "comparisons[0].summary": "{{ingredient:almond_flour}} je blanširano i finije te daje glađe tijesto.",
}
PLAIN["almond_meal"] = {
    "whatIsIt": "Mljeveni cijeli bademi s kožicom. Oko 50 posto masti.",
    "whyUseIt": "• Slatki okus badema i orašasto ulje\n• Energija i bogata tekstura\n• Pristaje orašastim i slatkim mamcima",
    "inTheDough": "Tijesto čini bogatim i malo masnim; slabo veže.",
    "duringCooking": "Izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBait": "Mekši mamci sa slatkim otpuštanjem badema.",
    "watchOut": "• Užegne: čuvajte na hladnom i zatvoreno\n• Previše daje masne mamce\n• Skupo",
    "comparedWith[0].text": "Bademovo brašno je finije i glađe.",
}

TECHNICAL["amino_liquid_compounds"] = {
    "identity.shortDefinition": "Tekući kompleks slobodnih aminokiselina, vitamina i šećera; točan recept razlikuje se od proizvoda do proizvoda.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje opći aminokiselinski profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese, umućeno u jaja ili kao glug; pri donjoj granici zaokružuje okus mamca, pri gornjoj postaje glavni atraktor.",
    "doughEffects.summary": "Dozirano u mililitrima, nestane u jajima; šećeri čine tijesto malo ljepljivijim, ali vodu za valjanje ne treba mijenjati.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} poznati je markirani kompleks te vrste.",
}
PLAIN["amino_liquid_compounds"] = {
    "whatIsIt": "Tekući kompleks slobodnih aminokiselina, vitamina i šećera.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Opći aminokiselinski profil",
    "inTheDough": "Nekoliko ml u jajima; tijesto ostaje isto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Minamino je poznati markirani kompleks te vrste.",
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Topljivi peptidi i slobodne aminokiseline u tekućem obliku; u isporučenom stanju oko 15 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta peptide i slobodne aminokiseline.",
    "primaryFunctions[1]": "Pojačava namakanje, glugove i pastu.",
    "mechanisms[0].summary": "Otopljeni peptidi i slobodne aminokiseline difundiraju iz mamca i djeluju kao stimulansi okusa.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim otpuštanjem koje slabi tijekom sati.",
    "limitations[0]": "Podrijetlo i sastav nisu navedeni; dozirajte prema etiketi.",
    "limitations[1]": "Previše omekšava tijesto.",
    "comparisons[0].summary": "{{ingredient:fish_protein_hydrolysate}} ima navedeno riblje podrijetlo; podrijetlo ove tekućine nije navedeno.",
}
PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Tekući peptidi i slobodne aminokiseline.",
    "whyUseIt": "• Brzo otpuštanje peptida i aminokiselina\n• Za namakanje, glugove i pastu",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Podrijetlo nije navedeno: dozirajte prema etiketi\n• Previše omekšava tijesto",
    "comparedWith[0].text": "Hidrolizat ribljeg proteina ima navedeno riblje podrijetlo.",
}

TECHNICAL["aminol_powder"] = {
    "identity.shortDefinition": "Aminol prah: vlasnički poboljšivač okusa u prahu od slobodnih aminokiselina i vitamina.",
    "primaryFunctions[0]": "Dodaje mješavinu slobodnih aminokiselina i vitamina.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; glavne djelatne tvari su slobodne aminokiseline.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, dozirano prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom postojan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu ne možete provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Pojedinačne aminokiseline, na primjer {{ingredient:glycine}}, poznate su veličine; {{ingredient:aminol_powder}} je gotova mješavina.",
}
PLAIN["aminol_powder"] = {
    "whatIsIt": "Markirani prah od aminokiselina i vitamina.",
    "whyUseIt": "• Dodaje mješavinu slobodnih aminokiselina i vitamina.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnosi kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Pojedinačna aminokiselina poznata je veličina.",
}

TECHNICAL["anchovy_meal"] = {
    "identity.shortDefinition": "Parom sušeno riblje brašno od cijelih inćuna, vrste od koje potječe većina južnoameričkog ribljeg brašna stočne kvalitete. U isporučenom stanju oko 65 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (65 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 65 posto proteina i 9 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} je uglavnom brašno od inćuna koje se prodaje po podrijetlu; oba se ponašaju slično, a kvaliteta dobavljača važnija je od naziva.",
}
PLAIN["anchovy_meal"] = {
    "whatIsIt": "Riblje brašno od cijelih inćuna. Oko 65 posto proteina i 9 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Peruansko riblje brašno obično je također od inćuna; birajte po kvaliteti i svježini.",
}

TECHNICAL["anchovy_oil"] = {
    "identity.shortDefinition": "Ulje inćuna: sirovo ulje inćuna; oštro i bogato omega-3.",
    "primaryFunctions[0]": "Dodaje oštru riblju aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Sirovo ulje brže se kvari.",
    "comparisons[0].summary": "Rafinirano riblje ulje je blaže; sirovo {{ingredient:anchovy_oil}} je oštrije.",
}
PLAIN["anchovy_oil"] = {
    "whatIsIt": "Sirovo ulje od inćuna.",
    "whyUseIt": "• Dodaje oštru riblju aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Sirovo: brže se kvari",
    "comparedWith[0].text": "Riblje ulje je blaže.",
}

TECHNICAL["aniseed_flavour"] = {
    "identity.shortDefinition": "Aroma anisa: koncentrat arome anisa s izraženom notom sladića.",
    "primaryFunctions[0]": "Daje mamcu toplu, postojanu začinsku notu.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Začinske note potječu od spojeva eteričnih ulja kao što su anetol, eugenol te kapsaicinoidni ili piperinski ekstrakti, koji su topljivi u ulju i postojani.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Klasik u slatkim i začinskim mamcima.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Mljeveni zvjezdasti anis cijeli je začin; {{ingredient:aniseed_flavour}} je koncentrirana tekućina.",
}
PLAIN["aniseed_flavour"] = {
    "whatIsIt": "Aroma anisa nalik sladiću, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu toplu, postojanu začinsku notu\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Vrlo jaka: koristite malo",
    "comparedWith[0].text": "Zvjezdasti anis cijeli je začin.",
}

TECHNICAL["antarctic_krill_meal"] = {
    "identity.shortDefinition": "Brašno od cijelog antarktičkog krila (Euphausia superba), vrhunska kvaliteta krila. U isporučenom stanju oko 60 posto proteina i 14 posto masti.",
    "primaryFunctions[0]": "Dodaje snažnu, prirodnu privlačnost rakova bogatu slobodnim aminokiselinama.",
    "primaryFunctions[1]": "Daje morski protein (60 posto) i ulje bogato omega-3 masnim kiselinama.",
    "primaryFunctions[2]": "Prirodnim astaksantinom boji mamce ružičasto do narančasto.",
    "mechanisms[0].summary": "Kril sadrži neobično mnogo slobodnih aminokiselina poput glicina, alanina i prolina, zajedno s betainom i nukleotidima, koji se otapaju iz mamca i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 60 posto proteina i 14 posto ulja, velikim dijelom u obliku fosfolipida, uz hitin oklopa i crveni karotenoid astaksantin.",
    "mechanisms[2].summary": "Njegovo polinezasićeno ulje lako oksidira nakon otvaranja pakiranja; astaksantin to usporava samo djelomično.",
    "practicalUses.summary": "Koristi se u 2 do 20 posto suhe smjese za jačanje baza od ribljeg brašna i školjkaša; češće se kombinira s drugim morskim brašnima nego što se koristi kao jedini protein.",
    "doughEffects.summary": "Fino, blago vlaknasto brašno koje upija umjereno tekućine i veže samo umjereno; boji pastu ružičasto i jako miriše.",
    "cookingEffects.summary": "Boja i većina mirisa podnose kuhanje; dio topljivih aminokiselina prelazi u vodu.",
    "finishedBaitEffects.summary": "Ružičasti do narančasti mamci koji šalju snažan signal rakova i u toploj i u hladnoj vodi.",
    "limitations[0]": "Ulje nakon otvaranja brzo užegne: kupujte male količine i čuvajte ih zatvorene i na hladnom.",
    "limitations[1]": "Oklop bogat fluoridom i hitin ograničavaju razumnu količinu; to je protein bogat atraktorima, a ne osnova za volumen.",
    "limitations[2]": "Skupo u usporedbi s ribljim brašnom.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} je opće brašno od cijelog krila s malo manje proteina i ulja; antarktička kvaliteta bolje je specificiran vrhunski proizvod.",
}
PLAIN["antarctic_krill_meal"] = {
    "whatIsIt": "Brašno od cijelog antarktičkog krila, bogato slobodnim aminokiselinama i ružičastim astaksantinom. Oko 60 posto proteina i 14 posto masti.",
    "whyUseIt": "• Snažna prirodna privlačnost rakova\n• Morski protein i omega-3 ulje\n• Prirodna ružičasta boja",
    "inTheDough": "Upija umjerenu količinu tekućine i veže samo malo. Boji tijesto ružičasto.",
    "duringCooking": "Boja i miris podnose kuhanje; dio okusa prelazi u vodu.",
    "finishedBait": "Ružičasti mamci snažne privlačnosti rakova, u toploj i hladnoj vodi.",
    "watchOut": "• Nakon otvaranja brzo užegne\n• Protein kao atraktor, ne osnova za volumen\n• Skuplje od ribljeg brašna",
    "comparedWith[0].text": "Brašno od krila opća je kvaliteta; ovo je bogatije i bolje specificirano.",
}

TECHNICAL["apple_flavour"] = {
    "identity.shortDefinition": "Aroma jabuke: koncentrat arome svježe zelene jabuke.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Lagana i svježa; pristaje ljetnim mamcima.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Kruška (pear drop) slađa je i s više estera; {{ingredient:apple_flavour}} je svježija i zelenija.",
}
PLAIN["apple_flavour"] = {
    "whatIsIt": "Aroma svježe zelene jabuke, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Kruška je slađa.",
}

TECHNICAL["arrowroot"] = {
    "identity.shortDefinition": "Fini škrob aroruta; sjajno, elastično vezanje na niskoj temperaturi.",
    "primaryFunctions[0]": "Veže mamac nakon što želatinizira tijekom kuhanja.",
    "primaryFunctions[1]": "Daje glatku, zategnutu koru.",
    "mechanisms[0].summary": "Škrob aroruta želatinizira na nižoj temperaturi od škroba žitarica i daje sjajan, mekši gel.",
    "practicalUses.summary": "Koristi se u 2 do 10 posto suhe smjese kao vezivo.",
    "doughEffects.summary": "Na dodir je svilenkast; počinje vezati rano tijekom kuhanja.",
    "cookingEffects.summary": "Tijekom kuhanja bubri i želatinizira, a zatim se stvrdne dok se mamac hladi.",
    "finishedBaitEffects.summary": "Mamci glatke kore koji se dobro drže na okupu.",
    "limitations[0]": "Veže tek nakon kuhanja: ne pomaže mrvljivom sirovom tijestu.",
    "limitations[1]": "Previše daje staklastu koru koja sporo otpušta.",
    "comparisons[0].summary": "{{ingredient:corn_flour}} treba više topline i stvrdne se čvršće i neprozirnije; arorut se stvrdne ranije i mekše.",
}
PLAIN["arrowroot"] = {
    "whatIsIt": "Fini škrob aroruta.",
    "whyUseIt": "• Veže nakon kuhanja\n• Glatka, zategnuta kora",
    "inTheDough": "Na dodir je svilenkast; počinje vezati rano tijekom kuhanja.",
    "duringCooking": "Tijekom kuhanja bubri i stvrdne se dok se hladi.",
    "finishedBait": "Mamci glatke kore koji se drže na okupu.",
    "watchOut": "• Veže tek nakon kuhanja\n• Previše daje tvrdu koru",
    "comparedWith[0].text": "Kukuruzni škrob stvrdne se čvršće; arorut ranije i mekše.",
}

TECHNICAL["ascorbic_acid"] = {
    "identity.shortDefinition": "Askorbinska kiselina (vitamin C, E300): vitamin topljiv u vodi koji je ujedno antioksidans i blaga kiselina.",
    "primaryFunctions[0]": "Štiti arome i pigmente od oksidacije u vodenom dijelu mamca.",
    "primaryFunctions[1]": "Daje vitamin C i malo snižava pH.",
    "mechanisms[0].summary": "I sama lako oksidira, pa u vodenoj fazi hvata kisik i radikale te obnavlja tokoferole na površini masti.",
    "practicalUses.summary": "0,1 do 0,5 posto suhe smjese, otopljeno u tekućinama; u mamcima bogatim ribljim uljem često joj društvo čine {{ingredient:mixed_tocopherols}}.",
    "doughEffects.summary": "Lako se otapa; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Toplina i zrak tijekom kuhanja djelomično je razgrađuju, pa joj vitaminska vrijednost pada.",
    "finishedBaitEffects.summary": "Malo bolja postojanost boje i arome tijekom skladištenja.",
    "limitations[0]": "Velik dio gubi se tijekom kuhanja i skladištenja.",
    "limitations[1]": "Ne kombinirajte je s natrijevim benzoatom u kiselim tekućinama.",
    "comparisons[0].summary": "Tokoferoli štite ulje; {{ingredient:ascorbic_acid}} djeluje u vodenoj fazi, a jedno drugo podupiru.",
    "comparisons[1].summary": "Fosfatni oblik postojan je pri zagrijavanju i bolji za unos vitamina C kroz kuhanje.",
}
PLAIN["ascorbic_acid"] = {
    "whatIsIt": "Vitamin C u prahu: vitamin, antioksidans i blaga kiselina.",
    "whyUseIt": "• Pomaže da arome ostanu svježe\n• Dodaje vitamin C\n• Koristite 0,1–0,5 % suhe smjese",
    "inTheDough": "Otapa se i ne mijenja tijesto.",
    "duringCooking": "Velik dio razgradi se tijekom kuhanja.",
    "finishedBait": "Boje i arome traju malo dulje.",
    "watchOut": "• Gubi se kuhanjem i skladištenjem\n• Ne miješajte je s natrijevim benzoatom u tekućinama",
    "comparedWith[0].text": "Tokoferoli štite ulje; vitamin C štiti vodeni dio.",
    "comparedWith[1].text": "Vitamin C fosfat bolje podnosi kuhanje.",
}

TECHNICAL["aspartic_acid"] = {
    "identity.shortDefinition": "L-asparaginska kiselina: jedna slobodna aminokiselina kao čisti kristalni prah; slabo topljiva, oko 5 g/l; kisela.",
    "primaryFunctions[0]": "Dodaje kiselu notu i slab podražaj okusa.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo se otapa, pa se malo otpušta iz mamca; djeluje uglavnom kao hranjiva tvar.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; uglavnom za uravnoteženje profila, a ne za privlačnost.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojana tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Uglavnom ostaje u mamcu i oslobađa se tek kad se mamac raspada.",
    "limitations[0]": "Slab stimulans i kisela: nije glavni atraktor.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Glutaminska kiselina njezin je pikantni blizanac; obje se u kiselom obliku slabo otapaju.",
}
PLAIN["aspartic_acid"] = {
    "whatIsIt": "L-asparaginska kiselina: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje kiselu notu i slab podražaj okusa\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ostaje u mamcu; gotovo se ništa ne otpušta.",
    "watchOut": "• Slab atraktor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Glutaminska kiselina je pikantna; obje se slabo otapaju.",
}

TECHNICAL["astaxanthin"] = {
    "identity.shortDefinition": "Astaksantin (10 posto, stočna kvaliteta): crveni karotenoidni pigment lososa, krila i škampa.",
    "primaryFunctions[0]": "Boji mamce crveno-ružičasto.",
    "primaryFunctions[1]": "Mamce je lakše razlikovati i vidjeti.",
    "mechanisms[0].summary": "Karotenoid topljiv u mastima koji se otapa u uljnoj fazi i boji je crveno; ujedno je antioksidans.",
    "practicalUses.summary": "0,01 do 0,1 posto suhe smjese; dozirajte dok ne postignete željenu nijansu.",
    "doughEffects.summary": "Boji tijesto; za ujednačenu nijansu najprije ga pomiješajte s tekućinama.",
    "cookingEffects.summary": "Karotenoidi su pri kratkom kuhanju prilično postojani.",
    "finishedBaitEffects.summary": "Obojeni mamci; u tim količinama bez hranjive vrijednosti i bez okusa.",
    "limitations[0]": "Skup; nijansa blijedi na svjetlu i zraku.",
    "limitations[1]": "Samo boja: ne dodaje privlačnost okusom.",
    "comparisons[0].summary": "Kantaksantin je narančastiji; {{ingredient:astaxanthin}} je crveniji i ujedno antioksidans.",
}
PLAIN["astaxanthin"] = {
    "whatIsIt": "Crveni pigment, boja lososa i krila.",
    "whyUseIt": "• Boji mamce crveno-ružičasto.\n• Mamci se lakše razlikuju\n• Koristite 0,01–0,1 % suhe smjese",
    "inTheDough": "Boji tijesto; za ujednačenu nijansu najprije ga umiješajte u jaja.",
    "duringCooking": "Tijekom kuhanja zadrži većinu boje.",
    "finishedBait": "Obojeni mamci.",
    "watchOut": "• Blijedi na svjetlu i zraku\n• Samo boja, bez okusa",
    "comparedWith[0].text": "Kantaksantin je narančastiji.",
}

TECHNICAL["balsa_wood_powder"] = {
    "identity.shortDefinition": "Balsa prah: mljeveno drvo balse, vrlo lagan prirodni materijal za uzgon.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daje uzgon drvom balse.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Balsa ima tankostijene stanice ispunjene zrakom; vrlo je lagana, ali otvorenija od pluta, pa voda brže ulazi.",
    "practicalUses.summary": "2 do 15 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Upija nešto tekućine; tijesto postaje suše.",
    "cookingEffects.summary": "Tijekom kuhanja upije nešto vode; kuhajte kratko.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Upija vodu brže od pluta: uzgon prije slabi.",
    "limitations[1]": "Inertan: bez hranjive vrijednosti i bez privlačnosti; koristite ga samo za mamce za udicu.",
    "comparisons[0].summary": "Pluto bolje odolijeva vodi; {{ingredient:balsa_wood_powder}} kad se namoči prije gubi uzgon.",
}
PLAIN["balsa_wood_powder"] = {
    "whatIsIt": "Mljeveno drvo balse.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz drva balse\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Pasta postaje lakša i malo suša; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Gubi uzgon brže od pluta\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Pluto dulje zadržava uzgon.",
}

TECHNICAL["banana_flavour"] = {
    "identity.shortDefinition": "Aroma banane: koncentrat arome zrele banane; kremasta i slatka.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s vrhnjem i tofijem.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Tutti frutti nota je miješanog voća; {{ingredient:banana_flavour}} je jedna, kremasta nota.",
}
PLAIN["banana_flavour"] = {
    "whatIsIt": "Aroma zrele banane, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Tutti frutti je mješavina voća.",
}

TECHNICAL["barley_malt_syrup"] = {
    "identity.shortDefinition": "Sirup ječmenog slada: ekstrakt sladnog ječma s nešto topljivog proteina; sladno-sladak.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Dodaje sladnu aromu i malo topljivog proteina.",
    "mechanisms[0].summary": "Maltoza i glukoza otapaju se i vežu vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese kao dio tekućih sastojaka ili se koristi za namakanje i glugove.",
    "doughEffects.summary": "Gust i ljepljiv: tijesto čini ljepljivijim i glađim. Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:malt_extract}} je u biti isti proizvod.",
}
PLAIN["barley_malt_syrup"] = {
    "whatIsIt": "Sirup od ekstrakta ječmenog slada; sladno-sladak.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Dodaje sladnu aromu i malo topljivog proteina",
    "inTheDough": "Tijesto je ljepljivije i glađe. Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Ekstrakt slada je isto.",
}

TECHNICAL["beef_liver_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt goveđe jetre; pikantan, topljiv i krvavocrven. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Dodaje bogat, pikantan okus nalik krvi koji se snažno otpušta.",
    "primaryFunctions[1]": "Pojačava pikantne, mesne mamce i mamce od ribljeg brašna.",
    "primaryFunctions[2]": "Boji mamce tamno crveno-smeđe.",
    "mechanisms[0].summary": "Vodenom ekstrakcijom izdvajaju se topljivi spojevi jetre - slobodne aminokiseline, nukleotidi, peptidi i hemski pigmenti.",
    "mechanisms[1].summary": "Nukleotidi poput inozin monofosfata i slobodne aminokiseline snažni su stimulansi okusa za ribe.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; za jače otpuštanje dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "limitations[0]": "Nakon otvaranja brzo se kvari: čuvajte ga na hladnom i zatvorenog.",
    "limitations[1]": "Snažan: predoziranje prevladava u mamcu.",
    "limitations[2]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:tuna_liver_extract_liquid}} nosi morsku notu i malo ulja.",
}
PLAIN["beef_liver_extract"] = {
    "whatIsIt": "Tekući ekstrakt goveđe jetre.",
    "whyUseIt": "• Bogat, pikantan okus nalik krvi\n• Pojačava mesne mamce i mamce od ribljeg brašna\n• Tamna crveno-smeđa boja",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno\n• Snažan: ne pretjerujte\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Ekstrakt jetre tune je morski.",
}

TECHNICAL["belachan_shrimp_paste"] = {
    "identity.shortDefinition": "Belachan: fermentirana malezijska pasta od škampa, prešana u blokove i sušena; oštra i pikantna. U isporučenom stanju oko 30 posto proteina; soljena.",
    "primaryFunctions[0]": "Već u vrlo malom udjelu dodaje oštru, pikantnu notu fermentiranih škampa.",
    "primaryFunctions[1]": "Pojačava profile okusa rakova i začina.",
    "mechanisms[0].summary": "Soljeni škampi fermentiraju tjednima; njihovi vlastiti enzimi i mikrobi razgrađuju protein u slobodne aminokiseline, osobito glutamat, i stvaraju amine jakog mirisa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 0,5 do 3 posto suhe smjese; prije miješanja izmrvite je i raspršite u jajima ili tekućinama, inače ostavlja grudice.",
    "doughEffects.summary": "Raspršuje se u tekućini i u tako malim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Miris tijekom kuhanja malo omekša, ali ostaje jak.",
    "finishedBaitEffects.summary": "Mamci s oštrim pikantnim otpuštanjem.",
    "limitations[0]": "Vrlo slana i oštra: predoziranje čini mamac opornim.",
    "limitations[1]": "Grudice stvaraju mjesta jakog okusa ako se najprije ne rasprši.",
    "comparisons[0].summary": "{{ingredient:fermented_shrimp_paste}} je mekša i malo manje koncentrirana; belachan je suši, jači oblik u bloku.",
}
PLAIN["belachan_shrimp_paste"] = {
    "whatIsIt": "Fermentirana malezijska pasta od škampa, oštra i pikantna.",
    "whyUseIt": "• Oštra pikantna nota škampa\n• Pojačava mamce od plodova mora i začinske mamce",
    "inTheDough": "Najprije je umiješajte u jaja; u malim količinama ne mijenja tijesto.",
    "duringCooking": "Miris malo omekša, ali ostaje jak.",
    "finishedBait": "Oštro pikantno otpuštanje.",
    "watchOut": "• Vrlo slana i jaka: koristite malo\n• Prije miješanja razbijte grudice",
    "comparedWith[0].text": "Fermentirana pasta od škampa mekša je i malo blaža.",
}

TECHNICAL["beta_alanine"] = {
    "identity.shortDefinition": "Beta-alanin (3-aminopropanska kiselina): jedna slobodna aminokiselina kao čisti kristalni prah; vrlo topljiv, oko 500 g/l; sladak.",
    "primaryFunctions[0]": "Dodaje umjeren slatki podražaj okusa.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; u kombinaciji s drugim slatkim aminokiselinama.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Umjeren stimulans; ne zamjenjuje L-alanin.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-alanin je jači stimulans; {{ingredient:beta_alanine}} je srodna, ali drukčija molekula.",
}
PLAIN["beta_alanine"] = {
    "whatIsIt": "Beta-alanin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje umjeren slatki podražaj okusa\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Nije isto što i L-alanin\n• Ne računa se kao protein",
    "comparedWith[0].text": "L-alanin je obično jači.",
}

TECHNICAL["beta_carotene_colour"] = {
    "identity.shortDefinition": "Bojilo beta-karoten (10 posto, disperzibilno): narančasti karotenoidni pigment.",
    "primaryFunctions[0]": "Boji mamce narančasto do žuto.",
    "primaryFunctions[1]": "Mamce je lakše razlikovati i vidjeti.",
    "mechanisms[0].summary": "Disperzibilni pripravak karotenoida koji se raspoređuje kroz vodenu fazu i boji je narančasto.",
    "practicalUses.summary": "0,02 do 0,2 posto suhe smjese; dozirajte dok ne postignete željenu nijansu.",
    "doughEffects.summary": "Boji tijesto; za ujednačenu nijansu najprije ga pomiješajte s tekućinama.",
    "cookingEffects.summary": "Karotenoidi su pri kratkom kuhanju prilično postojani.",
    "finishedBaitEffects.summary": "Obojeni mamci; u tim količinama bez hranjive vrijednosti i bez okusa.",
    "limitations[0]": "Blijedi na svjetlu i zraku.",
    "limitations[1]": "Samo boja: ne dodaje privlačnost okusom.",
    "comparisons[0].summary": "Kantaksantin daje crvenkastiju narančastu; {{ingredient:beta_carotene_colour}} žućkastiju.",
}
PLAIN["beta_carotene_colour"] = {
    "whatIsIt": "Narančasti pigment.",
    "whyUseIt": "• Boji mamce narančasto do žuto.\n• Mamci se lakše razlikuju\n• Koristite 0,02–0,2 % suhe smjese",
    "inTheDough": "Boji tijesto; za ujednačenu nijansu najprije ga umiješajte u jaja.",
    "duringCooking": "Tijekom kuhanja zadrži većinu boje.",
    "finishedBait": "Obojeni mamci.",
    "watchOut": "• Blijedi na svjetlu i zraku\n• Samo boja, bez okusa",
    "comparedWith[0].text": "Kantaksantin je crveniji.",
}

TECHNICAL["beta_stim"] = {
    "identity.shortDefinition": "Beta Stim: markirana mješavina stimulansa okusa na bazi betaina; točan sastav ovisi o proizvodu.",
    "primaryFunctions[0]": "Potiče hranjenje betainom i pratećim stimulansima.",
    "primaryFunctions[1]": "Dodaje okus koji se brzo otpušta, i u hladnoj vodi.",
    "mechanisms[0].summary": "Betain (trimetilglicin) vrlo je topljiv i dobro dokumentiran stimulans hranjenja za mnoge ribe; brzo se otpušta iz mamca i djeluje i u hladnoj vodi.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, dozirano po težini.",
    "doughEffects.summary": "Otapa se; može malo omekšati tijesto.",
    "cookingEffects.summary": "Postojan tijekom kuhanja.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa.",
    "limitations[0]": "Sastav određuje proizvođač i može se promijeniti.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "Čisti betain jedna je poznata djelatna tvar; {{ingredient:beta_stim}} je mješavina čije sastojke određuje proizvođač.",
}
PLAIN["beta_stim"] = {
    "whatIsIt": "Markirana mješavina poticatelja hranjenja na bazi betaina.",
    "whyUseIt": "• Poticatelj hranjenja na bazi betaina\n• Brzo se otpušta, i zimi\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto može malo omekšati.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Okus se brzo otpušta.",
    "watchOut": "• Recept je proizvođačev\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Čisti betain poznati je pojedinačni sastojak.",
}

TECHNICAL["betaine_hcl"] = {
    "identity.shortDefinition": "Betain hidroklorid: kiseli oblik soli betaina.",
    "primaryFunctions[0]": "Potiče hranjenje kao betain.",
    "primaryFunctions[1]": "Malo snižava pH mamca.",
    "mechanisms[0].summary": "Betain (trimetilglicin) vrlo je topljiv i dobro dokumentiran stimulans hranjenja za mnoge ribe; brzo se otpušta iz mamca i djeluje i u hladnoj vodi.",
    "mechanisms[1].summary": "Kad se otopi, oslobađa klorovodičnu kiselinu, pa zakiseljuje mamac, što može pomoći konzervansima koji su slabe kiseline.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese.",
    "doughEffects.summary": "Lako se otapa; jako kiselo tijesto stvrdne se malo slabije.",
    "cookingEffects.summary": "Postojan tijekom kuhanja.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa s oštrijom notom nego kod čistog betaina.",
    "limitations[0]": "Kiseo: u velikim količinama može oslabiti vezanje jajima.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "Čisti betain je neutralan; {{ingredient:betaine_hcl}} nosi i kiselinu te daje malo manje betaina po gramu.",
}
PLAIN["betaine_hcl"] = {
    "whatIsIt": "Kiseli oblik betaina.",
    "whyUseIt": "• Poticatelj hranjenja\n• Mamac čini blago kiselim\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; vrlo kiselo tijesto stvrdne se malo mekše.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Okus koji se brzo otpušta, s oštrijim tonom.",
    "watchOut": "• Previše omekšava mamce vezane jajima\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Čisti betain nije kiseo i malo je jači po gramu.",
}

TECHNICAL["birdfood_egg_biscuit"] = {
    "identity.shortDefinition": "Jajčani biskvit (dvopek) za kanarince i ptice mekokljune; žut, sladak i vrlo probavljiv. U isporučenom stanju oko 18 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "{{ingredient:egg_biscuit}} ista je vrsta izmrvljenog dvopeka s malo manje proteina.",
}
PLAIN["birdfood_egg_biscuit"] = {
    "whatIsIt": "Žuti jajčani biskvit za kanarince i ptice mekokljune. Oko 18 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Jajčani biskvit ista je vrsta s malo manje proteina.",
}

TECHNICAL["birdfood_mixes"] = {
    "identity.shortDefinition": "Opća mješavina meke hrane za ptice od dvopeka, sjemenki i meda; sastav se razlikuje među proizvodima. U isporučenom stanju oko 15 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:coarse_birdfood}} ima veće komade sjemenki i dvopeka.",
}
PLAIN["birdfood_mixes"] = {
    "whatIsIt": "Opća mješavina meke hrane za ptice. Oko 15 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Krupna hrana za ptice ima veće komade.",
}

TECHNICAL["birdfood_red"] = {
    "identity.shortDefinition": "Crvena hrana za ptice od dvopeka s paprikom; ljuto-slatka i šarena. U isporučenom stanju oko 16 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Boji mamce crveno i dodaje ljuto-slatku notu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju. Paprika ili ljuta paprika daju crvenu boju i ljutinu.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim, ljutkastim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:robin_red}} najpoznatija je markirana crvena hrana za ptice, ljuća i bogatija ljutom paprikom.",
}
PLAIN["birdfood_red"] = {
    "whatIsIt": "Crvena hrana za ptice od dvopeka s paprikom. Oko 16 posto proteina.",
    "whyUseIt": "• Crvena boja i ljutkasta slatkoća\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju, s crvenim, ljutkastim otpuštanjem.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Robin Red je ljući.",
}

TECHNICAL["biscuit_meal"] = {
    "identity.shortDefinition": "Mljeveni slatki keks; slatki nosač s okusom maslaca. U isporučenom stanju oko 9 posto proteina i 12 posto masti.",
    "primaryFunctions[0]": "Olakšava smjesu i pomaže mamcu da se brzo raspada.",
    "primaryFunctions[1]": "Dodaje slatku notu pečenog.",
    "primaryFunctions[2]": "Upija tekuće atraktore.",
    "mechanisms[0].summary": "Škrob je želatinizirao pri pečenju, pa mrvice odmah upijaju vodu i bubre bez kuhanja; pečena struktura je otvorena i lako se raspada.",
    "practicalUses.summary": "Koristi se u 5 do 30 posto suhe smjese u mamcima koji se brzo raspadaju, pastama i smjesama nalik primami.",
    "doughEffects.summary": "Brzo upija tekućinu i čini tijesto mekim i laganim; slabo veže.",
    "cookingEffects.summary": "Tijekom kuhanja malo pridonosi stvrdnjavanju; mamac ostaje mek do srednje čvrst.",
    "finishedBaitEffects.summary": "Lagani mamci koji upijaju vodu i brzo se raspadaju.",
    "limitations[0]": "Brzo se raspada: nije za duge sesije ni za područja sa sitnom ribom.",
    "limitations[1]": "Slabo veže; veliki udjeli čine mamce mrvljivima.",
    "limitations[2]": "Sladak i mastan: ustajali se.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} manje je sladak i mastan; brašno od keksa dodaje note šećera i maslaca.",
}
PLAIN["biscuit_meal"] = {
    "whatIsIt": "Mljeveni slatki keks.",
    "whyUseIt": "• Pomaže mamcima da se brzo raspadaju\n• Slatka nota pečenog\n• Upija tekućine",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lagano.",
    "duringCooking": "Tijekom kuhanja malo se stvrdne.",
    "finishedBait": "Lagani mamci koji se brzo raspadaju.",
    "watchOut": "• Brzo se raspada\n• Previše čini mamce mrvljivima\n• Ustajali se",
    "comparedWith[0].text": "Krušne mrvice su jednostavnije.",
}

TECHNICAL["black_pepper_flavour"] = {
    "identity.shortDefinition": "Aroma crnog papra: koncentrat arome crnog papra.",
    "primaryFunctions[0]": "Daje mamcu toplu, postojanu začinsku notu.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Začinske note potječu od spojeva eteričnih ulja kao što su anetol, eugenol te kapsaicinoidni ili piperinski ekstrakti, koji su topljivi u ulju i postojani.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se sa začinskim bazama i bazama od hrane za ptice.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Oleorezin donosi pravu ljutinu papra; {{ingredient:black_pepper_flavour}} uglavnom miris.",
}
PLAIN["black_pepper_flavour"] = {
    "whatIsIt": "Aroma crnog papra, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu toplu, postojanu začinsku notu\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Začinske note su postojane",
    "comparedWith[0].text": "Oleorezin je ljući.",
}

TECHNICAL["black_pepper_oleoresin"] = {
    "identity.shortDefinition": "Oleorezin crnog papra: koncentrirani ekstrakt crnog papra bogat piperinom, oko 60 posto tvari nalik ulju.",
    "primaryFunctions[0]": "Dodaje ljutinu i aromu papra.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Piperin i ulja papra uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,02 do 0,2 posto suhe smjese (0,2 do 2 ml po kg).",
    "doughEffects.summary": "Umiješajte ga u jaja ili ulje; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; ljutina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom ljutinom i aromom papra.",
    "limitations[0]": "Računa se kao mast (oko 60 posto).",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Aroma crnog papra lakši je koncentrat arome; {{ingredient:black_pepper_oleoresin}} je pravi ekstrakt snažne ljutine.",
}
PLAIN["black_pepper_oleoresin"] = {
    "whatIsIt": "Koncentrirani ekstrakt crnog papra.",
    "whyUseIt": "• Dodaje ljutinu i aromu papra\n• Snažan u malim količinama\n• Koristite 0,2–2 ml po kg suhe smjese",
    "inTheDough": "Umiješajte ga u jaja ili ulje.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s ljutinom i aromom papra.",
    "watchOut": "• Vrlo jak\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Aroma papra je blaža.",
}

TECHNICAL["black_soldier_fly_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizat crne vojničke muhe: prah hidroliziranog proteina ličinki s oko 60 posto proteina i 6 posto masti; topljiv i pikantan.",
    "primaryFunctions[0]": "Dodaje topljivi protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Hidroliza cijepa protein kukaca na topljive peptide i slobodne aminokiseline koji se otapaju i brzo otpuštaju.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 60 posto proteina i 6 posto masti.",
    "doughEffects.summary": "Otapa se i čini tijesto ljepljivim.",
    "cookingEffects.summary": "Ništa ne stvrdnjava; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Pikantni mamci koji brzo otpuštaju.",
    "limitations[0]": "Ne dodaje vezanje.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Brašno otpušta sporo; {{ingredient:black_soldier_fly_hydrolysate}} se otpušta brzo.",
}
PLAIN["black_soldier_fly_hydrolysate"] = {
    "whatIsIt": "Topljivi protein iz ličinki crne vojničke muhe.",
    "whyUseIt": "• Topljivi protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Otapa se i čini tijesto ljepljivim.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Ne veže\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Brašno otpušta sporo.",
}

TECHNICAL["black_soldier_fly_meal"] = {
    "identity.shortDefinition": "Brašno od crne vojničke muhe: djelomično odmašćeno brašno od ličinki vrste Hermetia illucens, oko 50 posto proteina i 15 posto masti.",
    "primaryFunctions[0]": "Dodaje pikantan protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Brašno od kukaca sastoji se od proteina, masti i nešto hitina iz kutikule; netopljivo je i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 50 posto proteina i 15 posto masti.",
    "doughEffects.summary": "Umjereno upija tekućinu; mast ga čini blago masnim.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Pikantni mamci srednje čvrstoće.",
    "limitations[0]": "Hitin u velikim količinama smanjuje probavljivost.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Riblje brašno bogatije je morskim aminokiselinama i uljima; {{ingredient:black_soldier_fly_meal}} daje zemljani protein koji nije morskog podrijetla.",
}
PLAIN["black_soldier_fly_meal"] = {
    "whatIsIt": "Mljevene, djelomično odmašćene ličinke crne vojničke muhe.",
    "whyUseIt": "• Pikantan protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Upija tekućinu; ostalo se malo mijenja.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Hitin: ne pretjerujte\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Riblje brašno je morsko; ovo je zemljano.",
}

TECHNICAL["blackcurrant_flavour"] = {
    "identity.shortDefinition": "Aroma crnog ribiza: koncentrat trpke arome crnog ribiza.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje tamnim, slatkim mamcima i oštrim voćnim smjesama.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Borovnica je mekša i slađa; {{ingredient:blackcurrant_flavour}} je trpka i duboka.",
}
PLAIN["blackcurrant_flavour"] = {
    "whatIsIt": "Trpka aroma crnog ribiza, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Borovnica je mekša i slađa.",
}

TECHNICAL["blood_meal"] = {
    "identity.shortDefinition": "Krvno brašno sušeno raspršivanjem: tamni životinjski protein bogat željezom, s oko 88 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Već u malim udjelima znatno podiže udio proteina.",
    "primaryFunctions[1]": "Tamni mamac i dodaje pikantnu, krvavu notu.",
    "mechanisms[0].summary": "Njegov protein uglavnom su hemoglobin i proteini seruma koji su se pri sušenju toplinom denaturirali, pa se slabo otapa i djeluje kao gusto proteinsko punilo.",
    "practicalUses.summary": "2 do 15 posto suhe smjese; obično pri donjoj granici, kao pojačivač boje i proteina.",
    "doughEffects.summary": "Slabo topljivo; sporo upija tekućinu i tamni tijesto.",
    "cookingEffects.summary": "Malo se mijenja: proteini su mu već denaturirani, pa malo pridonosi stvrdnjavanju.",
    "finishedBaitEffects.summary": "Tamni, čvrsti mamci pikantnog mirisa; samo po sebi malo otpušta.",
    "limitations[0]": "Siromašno izoleucinom: ne bi smjelo biti glavni protein.",
    "limitations[1]": "Čuvajte ga na suhom: upija vlagu i kvari se.",
    "comparisons[0].summary": "Hemoglobin u prahu frakcija je crvenih krvnih stanica, crveniji i topljiviji; {{ingredient:blood_meal}} je tamnije i slabo se otapa.",
}
PLAIN["blood_meal"] = {
    "whatIsIt": "Osušena krv: vrlo bogata proteinom i tamne boje.",
    "whyUseIt": "• Puno proteina u maloj količini\n• Tamni mamac\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Sporo upija tekućinu i boji tijesto tamno.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Tamni, čvrsti mamci pikantnog mirisa.",
    "watchOut": "• Neka ne bude glavni protein\n• Čuvajte ga na suhom",
    "comparedWith[0].text": "Hemoglobin u prahu je crveniji i bolje se otapa.",
}

TECHNICAL["blood_plasma_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušena svinjska ili goveđa krvna plazma; oko 78 posto proteina, topljiva i stvrdne se toplinom.",
    "primaryFunctions[0]": "Snažno veže i čvrsto se stvrdne tijekom kuhanja.",
    "primaryFunctions[1]": "Dodaje topljivi, vrlo probavljivi životinjski protein.",
    "primaryFunctions[2]": "Nosi blagu pikantnu notu.",
    "mechanisms[0].summary": "Albumin i globulini plazme otapaju se u tijestu i zagrijavanjem stvaraju čvrst gel, slično kao bjelanjak.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, potpuno hidratizirana prije valjanja.",
    "doughEffects.summary": "Otapa se i čini tijesto glatkim i povezanim.",
    "cookingEffects.summary": "Tijekom kuhanja čvrsto se stvrdne.",
    "finishedBaitEffects.summary": "Čvrsti mamci s blagim pikantnim otpuštanjem.",
    "limitations[0]": "Prije valjanja potpuno je hidratizirajte, inače ostavlja suha mjesta.",
    "limitations[1]": "Previše čini mamce gumastima.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} stvrdne se malo tvrđe i šire se koristi; plazma dodaje pikantnu notu i jeftinija je.",
}
PLAIN["blood_plasma_powder"] = {
    "whatIsIt": "Osušena krvna plazma, oko 78 posto proteina.",
    "whyUseIt": "• Snažno veže i stvrdne se tijekom kuhanja\n• Probavljivi životinjski protein\n• Blaga pikantna nota",
    "inTheDough": "Otapa se i čini tijesto glatkim.",
    "duringCooking": "Tijekom kuhanja čvrsto se stvrdne.",
    "finishedBait": "Čvrsti mamci s blagim pikantnim otpuštanjem.",
    "watchOut": "• Najprije je pustite da se potpuno namoči\n• Previše daje gumaste mamce",
    "comparedWith[0].text": "Albumin jajeta stvrdne se malo tvrđe; plazma je pikantnija.",
}

TECHNICAL["bloodworm_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Tekući enzimski hidrolizat ličinki trzalaca (bloodworm).",
    "primaryFunctions[0]": "Dodaje okus ličinki trzalaca, prirodne hrane šarana i drugih vrsta.",
    "primaryFunctions[1]": "Brzo se otpušta iz namakanja i paste.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u topljive peptide i slobodne aminokiseline.",
    "mechanisms[1].summary": "Okus ličinki trzalaca ribe susreću u vlastitoj vodi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim otpuštanjem prirodne hrane.",
    "limitations[0]": "Malo proizvoda navodi sastav; jačina je nesigurna.",
    "limitations[1]": "Nakon otvaranja čuvajte ga na hladnom i zatvorenog.",
    "comparisons[0].summary": "{{ingredient:liquid_bloodworm_extract}} je lakši ekstrakt.",
}
PLAIN["bloodworm_hydrolysate_liquid"] = {
    "whatIsIt": "Tekući hidrolizat ličinki trzalaca.",
    "whyUseIt": "• Okus ličinki trzalaca, prirodne hrane\n• Brzo se otpušta",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere.",
    "finishedBait": "Brzo otpuštanje prirodne hrane.",
    "watchOut": "• Jačina nesigurna: slijedite etiketu\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Ekstrakt je lakši.",
}

TECHNICAL["blue_whiting_meal"] = {
    "identity.shortDefinition": "Riblje brašno od ugotice pučinke, posne bijele ribe sjevernog Atlantika; blagog mirisa i s malo ulja. U isporučenom stanju oko 70 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (70 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Dodaje morski protein s malo ulja, za mamce koji se dobro čuvaju i čisto otpuštaju u hladnoj vodi.",
    "mechanisms[0].summary": "Oko 70 posto proteina i 6 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi. S malo ulja dobro se čuvaju i ujednačeno otpuštaju u hladnoj vodi.",
    "limitations[0]": "Posna brašna nose više koštanog pepela, koji mamce čini gušćima, a ne dodaje privlačnost.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} također je posno i blago, ali obično ima manje proteina i više koštanog pepela; brašno od ugotice pučinke radi se od cijele ribe, a ne od ostataka filetiranja.",
}
PLAIN["blue_whiting_meal"] = {
    "whatIsIt": "Riblje brašno od ugotice pučinke, posne bijele ribe. Oko 70 posto proteina i 6 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Protein s malo ulja, dobar u hladnoj vodi",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus. Ostaju svježi i dobro otpuštaju u hladnoj vodi.",
    "watchOut": "• Puno kostiju, pa privlačnost dodajte drugim sastojcima\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Brašno od bijele ribe slično je, ali s više kostiju; brašno od ugotice ima više proteina.",
}

TECHNICAL["blueberry_flavour"] = {
    "identity.shortDefinition": "Aroma borovnice: koncentrat slatke arome borovnice.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje slatkim i kremastim bazama.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Crni ribiz je trpkiji; {{ingredient:blueberry_flavour}} je mekša i slađa.",
}
PLAIN["blueberry_flavour"] = {
    "whatIsIt": "Slatka aroma borovnice, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Crni ribiz je trpkiji.",
}

TECHNICAL["brazil_nut_meal"] = {
    "identity.shortDefinition": "Mljeveni brazilski orasi; vrlo masni i bogati metioninom i selenom. U isporučenom stanju oko 14 posto proteina i 66 posto masti.",
    "primaryFunctions[0]": "Dodaje kremast orašasti okus i orašasto ulje koji se sporo otpuštaju.",
    "primaryFunctions[1]": "Donosi energiju i bogatu, meku teksturu.",
    "primaryFunctions[2]": "Pristaje orašastim i slatkim bazama.",
    "mechanisms[0].summary": "Oko 66 posto orašastog ulja zadržanog u mljevenim jezgrama; toplina i kuhanje oslobađaju dio njega, a ono nosi u mastima topljive arome u vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i blago masnim; slabo veže.",
    "cookingEffects.summary": "Tijekom kuhanja izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBaitEffects.summary": "Mekši mamci s kremastim orašastim otpuštanjem.",
    "limitations[0]": "S vremenom užegne: kupujte svježe, čuvajte na hladnom i zatvoreno.",
    "limitations[1]": "Veliki udjeli daju masne, meke mamce.",
    "limitations[2]": "Skupo u usporedbi sa sačmama od sjemenki.",
    "comparisons[0].summary": "{{ingredient:walnut_meal}} ima sličan udio masti; brazilski orah je kremastiji i nosi više metionina.",
}
PLAIN["brazil_nut_meal"] = {
    "whatIsIt": "Mljeveni brazilski orasi; vrlo masni. Oko 66 posto masti.",
    "whyUseIt": "• Kremast orašasti okus i orašasto ulje\n• Energija i bogata tekstura\n• Pristaje orašastim i slatkim mamcima",
    "inTheDough": "Tijesto čini bogatim i malo masnim; slabo veže.",
    "duringCooking": "Izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBait": "Mekši mamci s kremastim orašastim otpuštanjem.",
    "watchOut": "• Užegne: čuvajte na hladnom i zatvoreno\n• Previše daje masne mamce\n• Skupo",
    "comparedWith[0].text": "Orah je sličan; brazilski orah je kremastiji.",
}

TECHNICAL["brewers_yeast"] = {
    "identity.shortDefinition": "Pivski kvasac: osušeni, neaktivni kvasac iz proizvodnje piva; oko 45 posto proteina i bogat vitaminima B.",
    "primaryFunctions[0]": "Daje blago gorku, pikantnu privlačnost kvasca koja djeluje cijele godine.",
    "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
    "mechanisms[0].summary": "Osušene stanice kvasca donose proteine, vitamine B i stanične stijenke; pikantni topljivi dio postupno se otpušta, dok stanične stijenke ostaju u mamcu.",
    "practicalUses.summary": "1 do 10 posto suhe smjese; u isporučenom stanju oko 45 posto proteina i 2 posto masti.",
    "doughEffects.summary": "Umjereno upija tekućinu; zapravo ne veže.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Pikantni mamci bogati vitaminima B, s ujednačenim otpuštanjem.",
    "limitations[0]": "Izrazitog okusa: iznad otprilike 10 posto prevladava u mamcu.",
    "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
    "comparisons[0].summary": "Ekstrakt kvasca topljivi je dio i otpušta se mnogo brže; {{ingredient:brewers_yeast}} otpušta sporo.",
}
PLAIN["brewers_yeast"] = {
    "whatIsIt": "Osušeni kvasac iz proizvodnje piva.",
    "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n• Koristite 1–10 % suhe smjese",
    "inTheDough": "Upija nešto tekućine.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni mamci s ujednačenim otpuštanjem.",
    "watchOut": "• Ne pretjerujte s količinom\n• Nije sav njegov dušik protein",
    "comparedWith[0].text": "Ekstrakt kvasca otpušta se mnogo brže.",
}

TECHNICAL["brewers_yeast_excell"] = {
    "identity.shortDefinition": "Pivski kvasac Excell: vrhunski pivski kvasac bez gorčine, lagane i fine granulacije, oko 48 posto proteina.",
    "primaryFunctions[0]": "Daje blagu, pikantnu privlačnost kvasca koja djeluje cijele godine.",
    "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
    "mechanisms[0].summary": "Osušene stanice kvasca donose proteine, vitamine B i stanične stijenke; pikantni topljivi dio postupno se otpušta, dok stanične stijenke ostaju u mamcu.",
    "practicalUses.summary": "1 do 10 posto suhe smjese; u isporučenom stanju oko 48 posto proteina i 2 posto masti.",
    "doughEffects.summary": "Umjereno upija tekućinu; zapravo ne veže.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Pikantni mamci bogati vitaminima B, s ujednačenim otpuštanjem.",
    "limitations[0]": "Izrazitog okusa: iznad otprilike 10 posto prevladava u mamcu.",
    "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
    "comparisons[0].summary": "Obični pivski kvasac gorči je; {{ingredient:brewers_yeast_excell}} je blaži i finiji.",
}
PLAIN["brewers_yeast_excell"] = {
    "whatIsIt": "Fini pivski kvasac bez gorčine.",
    "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n• Koristite 1–10 % suhe smjese",
    "inTheDough": "Upija nešto tekućine.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni mamci s ujednačenim otpuštanjem.",
    "watchOut": "• Ne pretjerujte s količinom\n• Nije sav njegov dušik protein",
    "comparedWith[0].text": "Obični pivski kvasac gorči je.",
}

TECHNICAL["buckwheat_flour"] = {
    "identity.shortDefinition": "Heljdino brašno bez glutena, zemljane, orašaste note. U isporučenom stanju oko 12,5 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Kao jeftina osnova za volumen nosi ostale sastojke.",
    "primaryFunctions[1]": "Tijesto se lako i čisto valja.",
    "primaryFunctions[2]": "Umjereno veže kad se škrob tijekom kuhanja stvrdne.",
    "mechanisms[0].summary": "Škrobna zrnca tijekom kuhanja bubre i želatiniziraju, stvrdnjavaju koru i učvršćuju unutrašnjost dok se mamac hladi.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao nosač; drži se ispod otprilike polovice smjese jer dodaje malo hranjivosti i privlačnosti.",
    "doughEffects.summary": "Heljdino brašno lako upija tekućinu i daje kratko, tamno tijesto koje se čisto valja, ali samo po sebi slabo veže.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; kratko kuhanje ostavlja sredinu mekom.",
    "finishedBaitEffects.summary": "Čvrsti mamci fine teksture koji se ujednačeno raspadaju i nose dodane atraktore.",
    "limitations[0]": "Siromašno proteinom i privlačnošću: nosač, a ne signal hrane.",
    "limitations[1]": "Veliki udjeli daju teške, guste mamce koji se sporo raspadaju.",
    "comparisons[0].summary": "{{ingredient:rice_flour}} je blaže i finije; heljda dodaje zemljani, orašasti okus i više proteina.",
}
PLAIN["buckwheat_flour"] = {
    "whatIsIt": "Heljdino brašno bez glutena, zemljane, orašaste note.",
    "whyUseIt": "• Jeftin volumen koji nosi sve ostalo\n• Lako valjanje\n• Umjereno veže nakon kuhanja",
    "inTheDough": "Tamno i kratko; samo po sebi slabo veže.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac; kuhajte dovoljno dugo ili sredina ostaje meka.",
    "finishedBait": "Čvrsti mamci fine teksture koji nose vaše arome.",
    "watchOut": "• Nosač, ne atraktor\n• Previše daje teške mamce",
    "comparedWith[0].text": "Rižino brašno je blaže; heljda je orašastija.",
}

TECHNICAL["butyric_acid"] = {
    "identity.shortDefinition": "Maslačna kiselina (butanska kiselina): kratkolančana masna kiselina oštrog mirisa na užeglo maslac i sir, koristi se kao tekući atraktor u sićušnim količinama.",
    "primaryFunctions[0]": "Dodaje snažnu notu sira i užeglog maslaca koju šaranaši koriste kao atraktor.",
    "primaryFunctions[1]": "Pojačava mliječne arome i arome sira.",
    "mechanisms[0].summary": "Topljiva je u vodi i hlapljiva, pa se iz mamca širi u vodu i već u vrlo malim koncentracijama nosi jak miris.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,02 do 0,2 posto suhe smjese (0,2 do 2 ml po kg), često uz arome sira ili vrhnja.",
    "doughEffects.summary": "Otapa se u tekućim sastojcima; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio se tijekom kuhanja gubi s parom.",
    "finishedBaitEffects.summary": "Oštar miris sira koji se ujednačeno otpušta.",
    "limitations[0]": "U koncentriranom obliku nagriza, a s kože i odjeće vrlo se teško ispere: radite s rukavicama.",
    "limitations[1]": "Predoziranje odbija umjesto da privlači.",
    "comparisons[0].summary": "Stimulans sira u prahu daje zaobljeniji mliječni okus; {{ingredient:butyric_acid}} daje oštru, prodornu gornju notu.",
}
PLAIN["butyric_acid"] = {
    "whatIsIt": "Kiselina jakog mirisa na sir i užeglo maslac.",
    "whyUseIt": "• Klasični atraktor s notom sira\n• Pojačava mliječne arome\n• Koristite 0,2–2 ml po kg suhe smjese",
    "inTheDough": "Umiješa se s tekućinama; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari.",
    "finishedBait": "Mamci šire jak miris sira.",
    "watchOut": "• Nosite rukavice: miris se lijepi za sve\n• Nekoliko kapi je dovoljno",
    "comparedWith[0].text": "Stimulansi sira u prahu zaobljenijeg su okusa; maslačna kiselina je oštar miris.",
}

TECHNICAL["calcium_carbonate"] = {
    "identity.shortDefinition": "Kalcijev karbonat: mljeveni vapnenac; izvor kalcija i inertno, gusto punilo.",
    "primaryFunctions[0]": "Dodaje kalcij i gusto punilo.",
    "primaryFunctions[1]": "Zaokružuje hranjivost smjesa za dugotrajno prihranjivanje.",
    "mechanisms[0].summary": "Pri pH mamca netopljiv je i djeluje kao fino, gusto punilo; u kiselom mamcu neutralizira dio kiseline i oslobađa ugljikov dioksid.",
    "practicalUses.summary": "0,5 do 5 posto suhe smjese.",
    "doughEffects.summary": "Malo isušuje tijesto i dodaje težinu.",
    "cookingEffects.summary": "Kuhanje ne utječe na minerale.",
    "finishedBaitEffects.summary": "U tim količinama nema primjetne promjene teksture ni okusa.",
    "limitations[0]": "Neutralizira kiseline, što slabi kisele konzervanse.",
    "limitations[1]": "Ne donosi vlastitu privlačnost.",
    "comparisons[0].summary": "Dikalcijev fosfat dodaje i fosfor; {{ingredient:calcium_carbonate}} dodaje samo kalcij i neutralizira kiselinu.",
}
PLAIN["calcium_carbonate"] = {
    "whatIsIt": "Mljeveni vapnenac: izvor kalcija i gusto punilo.",
    "whyUseIt": "• Dodaje kalcij i gusto punilo.\n• Zaokružuje hranjivost mamaca za dugotrajno prihranjivanje\n• Koristite 0,5–5 % suhe smjese",
    "inTheDough": "Tijesto je malo suše i teže.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Okus i tekstura se ne mijenjaju.",
    "watchOut": "• Poništava kisele konzervanse\n• Nema vlastitu privlačnost",
    "comparedWith[0].text": "Dikalcijev fosfat dodaje i fosfor.",
}

TECHNICAL["calcium_caseinate"] = {
    "identity.shortDefinition": "Kalcijev kazeinat: kazein neutraliziran kalcijevim hidroksidom i osušen; raspršuje se u vodi i stvrdne se čvršće od natrijeva kazeinata. U isporučenom stanju oko 90 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Snažno veže tijesto i učvršćuje koru kuhanih mamaca.",
    "primaryFunctions[1]": "Emulgira ulja i tekuće atraktore u tijesto.",
    "primaryFunctions[2]": "Dodaje topljivi mliječni protein koji otpušta kremastu notu.",
    "mechanisms[0].summary": "Neutralizacija kazeina kalcijem čini ga topljivim u vodi; otopljen u jajima stvara ljepljivu, gustu fazu koja lijepi čestice i čvrsto se stvrdne kad se zagrijava s jajima.",
    "mechanisms[1].summary": "Proteini kazeinata smještaju se na granicu ulja i vode i drže kapljice ulja razdvojenima, pa se ulja ujednačeno umiješaju umjesto da izlaze van.",
    "practicalUses.summary": "Koristi se u 3 do 20 posto suhe smjese kao vezivo i emulgator u mliječnim smjesama i smjesama od ribljeg brašna.",
    "doughEffects.summary": "Brzo se otapa i čini tijesto ljepljivim i elastičnim; malo je dovoljno, a previše daje tijesto poput ljepila koje se teško valja.",
    "cookingEffects.summary": "Čvrsto se stvrdne s jajima i daje glatku, žilavu koru.",
    "finishedBaitEffects.summary": "Čvrsti mamci glatke kore koji ujednačeno otpuštaju kremastu mliječnu notu.",
    "limitations[0]": "Previše čini tijesto poput ljepila, a mamce gumastima.",
    "limitations[1]": "Stvaraju se grudice ako se u tekućinu doda odjednom; najprije ga umiješajte u suhe praškaste sastojke.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} se potpunije otapa i ljepljiviji je; kalcijev kazeinat daje čvršće, manje ljepljivo tijesto.",
}
PLAIN["calcium_caseinate"] = {
    "whatIsIt": "Kazein koji se kalcijem raspršuje u vodi; stvrdne se čvršće od natrijeva kazeinata. Oko 90 posto proteina.",
    "whyUseIt": "• Snažno veže tijesto\n• Umiješa ulja u tijesto\n• Dodaje kremasto mliječno otpuštanje",
    "inTheDough": "Brzo se otapa i čini tijesto ljepljivim i rastezljivim. Malo je dovoljno.",
    "duringCooking": "Čvrsto se stvrdne s jajima i daje glatku, žilavu koru.",
    "finishedBait": "Čvrsti mamci glatke kore s ujednačenim kremastim otpuštanjem.",
    "watchOut": "• Previše čini tijesto poput ljepila\n• Najprije ga pomiješajte sa suhim praškastim sastojcima da izbjegnete grudice",
    "comparedWith[0].text": "Natrijev kazeinat je ljepljiviji; kalcijev je čvršći.",
}

TECHNICAL["calcium_propionate"] = {
    "identity.shortDefinition": "Kalcijev propionat (E282): kalcijeva sol propionske kiseline, standardni inhibitor plijesni u pekarskim proizvodima.",
    "primaryFunctions[0]": "Sprječava plijesni u trajnim mamcima.",
    "primaryFunctions[1]": "U djelotvornoj količini dodaje malo okusa.",
    "mechanisms[0].summary": "Nedisocirana propionska kiselina (pKa oko 4,9) sprječava plijesni; najdjelotvornija je ispod otprilike pH 5,5, a na kvasce malo djeluje.",
    "practicalUses.summary": "0,1 do 0,3 posto suhe smjese, pomiješano s praškastim sastojcima; koristi se u trajnim mamcima uz humektant i blago snižen pH.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan pri zagrijavanju; podnosi kuhanje.",
    "finishedBaitEffects.summary": "Odgađa vidljivu plijesan na uskladištenim mamcima.",
    "limitations[0]": "Slab protiv kvasaca, pa u slatkim, vlažnim mamcima i dalje može doći do fermentacije.",
    "limitations[1]": "U neutralnom mamcu gubi učinak.",
    "comparisons[0].summary": "Kalijev sorbat suzbija i kvasce i djeluje pri malo višem pH; {{ingredient:calcium_propionate}} je uglavnom inhibitor plijesni.",
}
PLAIN["calcium_propionate"] = {
    "whatIsIt": "Sredstvo protiv plijesni koje se koristi u kruhu.",
    "whyUseIt": "• Odgađa plijesan na uskladištenim mamcima\n• Gotovo bez okusa\n• Koristite 0,1–0,3 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Uskladišteni mamci dulje ostaju bez plijesni.",
    "watchOut": "• Malo djeluje protiv kvasca\n• Najbolje djeluje u blago kiselim mamcima",
    "comparedWith[0].text": "Kalijev sorbat zaustavlja i kvasac; propionat je uglavnom protiv plijesni.",
}

TECHNICAL["canthaxanthin"] = {
    "identity.shortDefinition": "Kantaksantin (10 posto, stočna kvaliteta): narančasto-crveni karotenoidni pigment.",
    "primaryFunctions[0]": "Boji mamce narančasto-crveno.",
    "primaryFunctions[1]": "Mamce je lakše razlikovati i vidjeti.",
    "mechanisms[0].summary": "Karotenoid topljiv u mastima koji boji uljnu fazu.",
    "practicalUses.summary": "0,01 do 0,1 posto suhe smjese; dozirajte dok ne postignete željenu nijansu.",
    "doughEffects.summary": "Boji tijesto; za ujednačenu nijansu najprije ga pomiješajte s tekućinama.",
    "cookingEffects.summary": "Karotenoidi su pri kratkom kuhanju prilično postojani.",
    "finishedBaitEffects.summary": "Obojeni mamci; u tim količinama bez hranjive vrijednosti i bez okusa.",
    "limitations[0]": "Blijedi na svjetlu i zraku.",
    "limitations[1]": "Samo boja: ne dodaje privlačnost okusom.",
    "comparisons[0].summary": "Astaksantin je crveniji; {{ingredient:canthaxanthin}} je narančastiji.",
}
PLAIN["canthaxanthin"] = {
    "whatIsIt": "Narančasto-crveni pigment.",
    "whyUseIt": "• Boji mamce narančasto-crveno.\n• Mamci se lakše razlikuju\n• Koristite 0,01–0,1 % suhe smjese",
    "inTheDough": "Boji tijesto; za ujednačenu nijansu najprije ga umiješajte u jaja.",
    "duringCooking": "Tijekom kuhanja zadrži većinu boje.",
    "finishedBait": "Obojeni mamci.",
    "watchOut": "• Blijedi na svjetlu i zraku\n• Samo boja, bez okusa",
    "comparedWith[0].text": "Astaksantin je crveniji.",
}

TECHNICAL["capelin_meal"] = {
    "identity.shortDefinition": "Riblje brašno od kapelina iz islandskog i norveškog ribolova, obično sušeno na niskoj temperaturi; bogato proteinom s umjerenim udjelom ulja. U isporučenom stanju oko 68 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (68 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 68 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "mechanisms[2].summary": "Sušenje na niskoj temperaturi ograničava toplinsko oštećenje i oksidaciju proteina, pa je probavljiviji nego kod standardnih kvaliteta sušenih parom.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} blizak je srodnik sa sličnim udjelom ulja; brašno od kapelina uglavnom se prodaje kao niskotemperaturna kvaliteta i malo je blaže.",
}
PLAIN["capelin_meal"] = {
    "whatIsIt": "Islandsko i norveško riblje brašno od kapelina. Oko 68 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Brašno od haringe je blisko; brašno od kapelina obično je blaže sušena kvaliteta.",
}

TECHNICAL["capsicum_oleoresin"] = {
    "identity.shortDefinition": "Oleorezin ljute paprike: koncentrirani ekstrakt ljute paprike, oštar i crven, oko 90 posto tvari nalik ulju.",
    "primaryFunctions[0]": "Dodaje snažnu ljutinu i crvenu boju.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Kapsaicin i crveni pigmenti uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,02 do 0,2 posto suhe smjese (0,2 do 2 ml po kg).",
    "doughEffects.summary": "Umiješajte ga u jaja ili ulje; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; ljutina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom snažnom ljutinom i crvenom bojom.",
    "limitations[0]": "Nadražuje kožu i oči: nosite rukavice.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Mljeveni čili blaži je i dodaje volumen; {{ingredient:capsicum_oleoresin}} je vrlo koncentriran.",
}
PLAIN["capsicum_oleoresin"] = {
    "whatIsIt": "Koncentrirani ekstrakt ljute paprike.",
    "whyUseIt": "• Dodaje snažnu ljutinu i crvenu boju\n• Snažan u malim količinama\n• Koristite 0,2–2 ml po kg suhe smjese",
    "inTheDough": "Umiješajte ga u jaja ili ulje.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci sa snažnom ljutinom i crvenom bojom.",
    "watchOut": "• Nosite rukavice\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Mljeveni čili je blaži.",
}

TECHNICAL["caramel_flavour"] = {
    "identity.shortDefinition": "Aroma karamele: koncentrat bogate arome karamele.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s aromama vrhnja i orašastih plodova.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Tofi je više na maslac; {{ingredient:caramel_flavour}} je više na zagoreni šećer.",
}
PLAIN["caramel_flavour"] = {
    "whatIsIt": "Bogata aroma karamele, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana može imati okus zagorenog",
    "comparedWith[0].text": "Tofi je više na maslac.",
}

TECHNICAL["cardamom_powder"] = {
    "identity.shortDefinition": "Mljeveni kardamom: slatki aromatični začin.",
    "primaryFunctions[0]": "Dodaje slatku, aromatičnu začinsku notu.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Njegovi aromatični i oštri spojevi uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom slatkom, aromatičnom začinskom notom.",
    "limitations[0]": "Kad je samljeven, aroma mu brzo slabi.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Zvjezdasti anis ima okus sladića; {{ingredient:cardamom_powder}} je cvjetniji.",
}
PLAIN["cardamom_powder"] = {
    "whatIsIt": "Mljeveni kardamom.",
    "whyUseIt": "• Dodaje slatku, aromatičnu začinsku notu\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci sa slatkom, aromatičnom začinskom notom.",
    "watchOut": "• Nakon otvaranja aroma slabi\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Zvjezdasti anis ima okus sladića.",
}

TECHNICAL["carrageenan"] = {
    "identity.shortDefinition": "Karagenan: hidrokoloid iz crvenih morskih algi koji zgušnjava i želira hlađenjem.",
    "primaryFunctions[0]": "Snažno veže i zgušnjava već u vrlo maloj količini.",
    "primaryFunctions[1]": "Drži na okupu meke paste i vlažna tijesta.",
    "primaryFunctions[2]": "Želira dok se mamac hladi nakon kuhanja.",
    "mechanisms[0].summary": "Karagenan se otapa u vrućem, a hlađenjem njegovi kappa i iota oblici želiraju s ionima kalija i kalcija; lambda oblik samo zgušnjava.",
    "practicalUses.summary": "Koristi se u 0,2 do 1,5 posto suhe smjese, raspoređen kroz suhe praškaste sastojke prije dodavanja ikakve tekućine.",
    "doughEffects.summary": "Karagenan u hladnom malo zgušnjava tijesto i želira dok se kuhani mamac hladi, čvršće ondje gdje ima mliječnih proteina.",
    "cookingEffects.summary": "Želira dok se mamac hladi nakon kuhanja.",
    "finishedBaitEffects.summary": "Mamci koji dobro drže oblik, uz malo sporije otpuštanje.",
    "limitations[0]": "Malo je dovoljno: predoziranje čini tijesto sluzavim, a mamac gumastim.",
    "limitations[1]": "Stvaraju se grudice ako dođe u dodir s tekućinom prije nego što se rasporedi u suhoj smjesi.",
    "comparisons[0].summary": "{{ingredient:agar_agar}} daje čvršći, krhkiji gel; karagenan želira mekše i elastičnije.",
}
PLAIN["carrageenan"] = {
    "whatIsIt": "Guma iz crvenih morskih algi koja zgušnjava i želira hlađenjem.",
    "whyUseIt": "• Snažno veže u sićušnim količinama\n• Drži meke paste na okupu\n• Želira dok se mamac hladi",
    "inTheDough": "U sirovom malo zgušnjava, a želira dok se mamac hladi.",
    "duringCooking": "Želira dok se mamac hladi.",
    "finishedBait": "Mamci koji drže oblik; otpuštanje je malo sporije.",
    "watchOut": "• Prstohvat je dovoljan: previše postaje sluzavo\n• Grudva se ako prvo dođe u dodir s tekućinom",
    "comparedWith[0].text": "Agar se stvrdne čvršće; karagenan mekše i elastičnije.",
}

TECHNICAL["casein"] = {
    "identity.shortDefinition": "Laktički kazein: mliječni protein istaložen iz obranog mlijeka kiseljenjem, ispran i osušen; klasični mliječni protein za učvršćivanje u smjesama za mamce. U isporučenom stanju oko 88 posto proteina i 1,2 posto masti.",
    "primaryFunctions[0]": "Kao gusta mliječna baza gradi čvrste, izdržljive mamce.",
    "primaryFunctions[1]": "Podiže udio proteina (88 posto) gotovo bez masti i laktoze.",
    "primaryFunctions[2]": "Kad se hidratizira, veže i drži tijesto s malo brašna.",
    "mechanisms[0].summary": "Kazein istaložen kiselinom ne otapa se pri pH tijesta za mamce; njegove čestice upijaju vodu iz jaja i polako bubre.",
    "mechanisms[1].summary": "Hidratizirane čestice kazeina bubre i zbijaju se u gustu, gumastu masu; kazein je postojan pri zagrijavanju i ne stvrdne se kuhanjem, ali jaje koje se stvrdne oko njega daje jednu od najčvršćih struktura u izradi mamaca.",
    "practicalUses.summary": "Koristi se u 5 do 30 posto suhe smjese u mliječnim smjesama i smjesama za tvrde mamce za udicu, obično uravnotežen topljivim kazeinatom, sirutkom ili hidrolizatom koji donose privlačnost.",
    "doughEffects.summary": "Sporo upija tekućinu: tijesto se isprva čini suhim i ukruti se dok odstoji, pa ga pustite da odstoji nekoliko minuta prije nego što prilagodite tekućinu.",
    "cookingEffects.summary": "Kuhanje stvrdne jaje oko nabubrenog kazeina i daje žilavu, gumastu koru; dugo kuhanje znatno stvrdne mamac.",
    "finishedBaitEffects.summary": "Tvrdi, dugotrajni mamci koji odolijevaju sitnoj ribi i sporo se raspadaju, uz malo vlastitog otpuštanja.",
    "limitations[0]": "Veliki udjeli čine mamce vrlo tvrdima, gumastima i sporima u raspadanju.",
    "limitations[1]": "Sam po sebi bljutav: donosi malo privlačnosti i malo otpušta.",
    "limitations[2]": "Kvalitete se razlikuju po granulaciji i proteinu; fine granulacije lakše se miješaju i valjaju.",
    "comparisons[0].summary": "{{ingredient:sodium_caseinate}} neutralizirani je, u vodi topljivi oblik: otapa se, otpušta i emulgira, dok kazein ostaje netopljiv i gradi tvrdoću.",
}
PLAIN["casein"] = {
    "whatIsIt": "Laktički kazein, klasični mliječni protein za učvršćivanje. Oko 88 posto proteina, gotovo bez masti.",
    "whyUseIt": "• Mamci su čvrsti i dugo traju\n• Puno proteina, gotovo bez masti\n• Veže kad se namoči",
    "inTheDough": "Sporo upija tekućinu. Pustite tijesto da odstoji prije nego što dodate još tekućine.",
    "duringCooking": "Jaje oko njega tijekom kuhanja postaje žilavo i gumasto. Što dulje kuhate, tvrđe je.",
    "finishedBait": "Tvrdi, izdržljivi mamci s kojima sitna riba teško izlazi na kraj; malo vlastitog okusa.",
    "watchOut": "• Previše daje mamce tvrde kao kamen\n• Dodajte atraktore: ima malo okusa\n• Fine granulacije lakše se valjaju",
    "comparedWith[0].text": "Natrijev kazeinat se otapa i otpušta; kazein ostaje zrnat i čini mamce tvrdima.",
}

TECHNICAL["casein_hydrolysate"] = {
    "identity.shortDefinition": "Enzimski hidrolizirani kazein; topljivi peptidi i slobodne aminokiseline. U isporučenom stanju oko 80 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive mliječne peptide i aminokiseline, za privlačnost u hladnoj vodi.",
    "primaryFunctions[1]": "Omekšava čvrste mliječne smjese i ubrzava njihovo raspadanje.",
    "mechanisms[0].summary": "Enzimi cijepaju mliječni protein na peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; više ne vežu niti se stvrdnjavaju.",
    "mechanisms[1].summary": "Slobodne aminokiseline i mali peptidi stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 10 posto suhe smjese, često za uravnoteženje smjesa bogatih kazeinom.",
    "doughEffects.summary": "Otapa se i omekšava tijesto; ne dodaje vezanje.",
    "cookingEffects.summary": "Ne stvrdne se; dio tijekom kuhanja prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci koji brzo otpuštaju mliječno-pikantan signal i ranije se raspadaju.",
    "limitations[0]": "U velikom udjelu gorak.",
    "limitations[1]": "Previše ostavlja mamce mekima i kratkog vijeka.",
    "limitations[2]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "comparisons[0].summary": "{{ingredient:casein}} gradi tvrdoću i malo otpušta; hidrolizat čini suprotno.",
}
PLAIN["casein_hydrolysate"] = {
    "whatIsIt": "Kazein razgrađen enzimima. Oko 80 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo mliječno otpuštanje, i u hladnoj vodi\n• Omekšava tvrde mliječne smjese",
    "inTheDough": "Otapa se i omekšava tijesto; ne veže.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo otpuštanje i brže raspadanje.",
    "watchOut": "• Gorak ako ga koristite puno\n• Previše daje meke mamce\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Kazein čini mamce tvrdima; hidrolizat ih tjera da otpuštaju.",
}

TECHNICAL["caseinate_blend"] = {
    "identity.shortDefinition": "Mješavina natrijeva i kalcijeva kazeinata, koja uravnotežuje topljivost i stvrdnjavanje. U isporučenom stanju oko 88 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Snažno veže tijesto i učvršćuje koru kuhanih mamaca.",
    "primaryFunctions[1]": "Emulgira ulja i tekuće atraktore u tijesto.",
    "primaryFunctions[2]": "Dodaje topljivi mliječni protein koji otpušta kremastu notu.",
    "mechanisms[0].summary": "Neutralizacija kazeina natrijem i kalcijem čini ga topljivim u vodi; otopljen u jajima stvara ljepljivu, gustu fazu koja lijepi čestice i čvrsto se stvrdne kad se zagrijava s jajima.",
    "mechanisms[1].summary": "Proteini kazeinata smještaju se na granicu ulja i vode i drže kapljice ulja razdvojenima, pa se ulja ujednačeno umiješaju umjesto da izlaze van.",
    "practicalUses.summary": "Koristi se u 3 do 20 posto suhe smjese kao vezivo i emulgator u mliječnim smjesama i smjesama od ribljeg brašna.",
    "doughEffects.summary": "Brzo se otapa i čini tijesto ljepljivim i elastičnim; malo je dovoljno, a previše daje tijesto poput ljepila koje se teško valja.",
    "cookingEffects.summary": "Čvrsto se stvrdne s jajima i daje glatku, žilavu koru.",
    "finishedBaitEffects.summary": "Čvrsti mamci glatke kore koji ujednačeno otpuštaju kremastu mliječnu notu.",
    "limitations[0]": "Previše čini tijesto poput ljepila, a mamce gumastima.",
    "limitations[1]": "Stvaraju se grudice ako se u tekućinu doda odjednom; najprije je umiješajte u suhe praškaste sastojke.",
    "comparisons[0].summary": "Sam {{ingredient:sodium_caseinate}} ljepljiviji je i topljiviji; mješavina se stvrdne malo čvršće.",
}
PLAIN["caseinate_blend"] = {
    "whatIsIt": "Mješavina natrijeva i kalcijeva kazeinata. Oko 88 posto proteina.",
    "whyUseIt": "• Snažno veže tijesto\n• Umiješa ulja u tijesto\n• Dodaje kremasto mliječno otpuštanje",
    "inTheDough": "Brzo se otapa i čini tijesto ljepljivim i rastezljivim. Malo je dovoljno.",
    "duringCooking": "Čvrsto se stvrdne s jajima i daje glatku, žilavu koru.",
    "finishedBait": "Čvrsti mamci glatke kore s ujednačenim kremastim otpuštanjem.",
    "watchOut": "• Previše čini tijesto poput ljepila\n• Najprije je pomiješajte sa suhim praškastim sastojcima da izbjegnete grudice",
    "comparedWith[0].text": "Sam natrijev kazeinat je ljepljiviji.",
}

TECHNICAL["cellulose_powder"] = {
    "identity.shortDefinition": "Pročišćena celuloza u prahu: oko 95 posto netopljivih vlakana, inertno sredstvo za volumen.",
    "primaryFunctions[0]": "Otvara teksturu gustih pasta i mamaca.",
    "primaryFunctions[1]": "Dodaje volumen bez hranjive vrijednosti.",
    "mechanisms[0].summary": "Netopljiva celulozna vlakna upijaju vodu u svoje pore i drže čestice razdvojenima, što daje otvoreniju, manje zbijenu strukturu.",
    "practicalUses.summary": "1 do 5 posto suhe smjese.",
    "doughEffects.summary": "Upija nešto tekućine i čini tijesto suhljim i kraćim.",
    "cookingEffects.summary": "Kuhanje je ne mijenja.",
    "finishedBaitEffects.summary": "Otvoreniji mamac koji upija vodu i raspada se malo brže.",
    "limitations[0]": "Bez hranjive vrijednosti i bez vezanja.",
    "limitations[1]": "Previše čini tijesto mrvljivim.",
    "comparisons[0].summary": "Pšenične mekinje također donose vlakna, ali dodaju škrob i protein; {{ingredient:cellulose_powder}} je čisto inertno vlakno.",
}
PLAIN["cellulose_powder"] = {
    "whatIsIt": "Čista biljna vlakna u prahu bez hranjive vrijednosti.",
    "whyUseIt": "• Otvara guste mamce\n• Dodaje volumen\n• Koristite 1–5 % suhe smjese",
    "inTheDough": "Upija nešto tekućine; tijesto postaje suše.",
    "duringCooking": "Kuhanje je ne mijenja.",
    "finishedBait": "Otvoreniji mamac koji se raspada malo brže.",
    "watchOut": "• Ne dodaje hranjivu vrijednost\n• Previše čini tijesto mrvljivim",
    "comparedWith[0].text": "Pšenične mekinje donose i nešto hrane; celuloza je samo vlakno.",
}

TECHNICAL["cherry_flavour"] = {
    "identity.shortDefinition": "Aroma trešnje: koncentrat slatke arome trešnje s primjesom badema.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s aromama badema i vrhnja.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Aroma badema sama je nota marcipana; {{ingredient:cherry_flavour}} dodaje voće.",
}
PLAIN["cherry_flavour"] = {
    "whatIsIt": "Slatka aroma trešnje s daškom badema, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Badem je sama nota marcipana.",
}

TECHNICAL["chickpea_flour"] = {
    "identity.shortDefinition": "Brašno od slanutka mljeveno od suhog slanutka; slatkasto, s notom mahunarki, i veže kad se skuha. U isporučenom stanju oko 22 posto proteina, 6 posto masti i 2,5 posto vlakana.",
    "primaryFunctions[0]": "Baznom mixu dodaje jeftin biljni protein (22 posto) i tijelo.",
    "primaryFunctions[1]": "Škrobom i proteinom pomaže vezati kuhani mamac.",
    "primaryFunctions[2]": "Daje slatkastu, orašastu notu mahunarki.",
    "mechanisms[0].summary": "Škrob mahunarki tijekom kuhanja bubri i želatinizira, a proteini globulini stvrdnu se s jajima; zajedno daju umjereno vezanje.",
    "mechanisms[1].summary": "Protein mahunarki bogat je lizinom, ali siromašan metioninom, pa nadopunjuje žitne i životinjske proteine, a ne zamjenjuje ih.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese kao jeftiniji protein i punilo, u paru sa životinjskim proteinom radi ravnoteže aminokiselina.",
    "doughEffects.summary": "Lako upija tekućinu i daje glatko, malo teško tijesto.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; sirove note mahunarki nestanu kuhanjem.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci blagog, slatkastog okusa mahunarki.",
    "limitations[0]": "Siromašno metioninom: samo po sebi nije potpun protein.",
    "limitations[1]": "Veliki udjeli daju guste, teške mamce.",
    "limitations[2]": "Sirovo brašno mahunarki nosi inhibitore enzima; kuhanje mamca smanjuje ih.",
    "comparisons[0].summary": "{{ingredient:pea_flour}} ima sličan udio proteina, ali je posnije i škrobnije; brašno od slanutka nosi više masti i slađeg je okusa.",
}
PLAIN["chickpea_flour"] = {
    "whatIsIt": "Brašno mljeveno od slanutka. Oko 22 posto proteina.",
    "whyUseIt": "• Jeftin biljni protein i tijelo\n• Pomaže kuhanom mamcu da se drži\n• Daje slatkastu, orašastu notu mahunarki",
    "inTheDough": "Lako upija tekućinu; tijesto je glatko i malo teško.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac.",
    "finishedBait": "Umjereno čvrsti mamci blagog, slatkastog okusa mahunarki.",
    "watchOut": "• Kombinirajte ga sa životinjskim proteinom\n• Previše daje teške mamce\n• Treba kuhanje da bude probavljivo",
    "comparedWith[0].text": "Brašno od graška je posnije; slanutak je slađi.",
}

TECHNICAL["chilean_fishmeal"] = {
    "identity.shortDefinition": "Čileansko riblje brašno od inćuna i šaruna, obično vrhunska kvaliteta sušena parom. U isporučenom stanju oko 66 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (66 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 66 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:peruvian_fishmeal}} se radi uglavnom samo od inćuna; oba se ponašaju slično, a svježina i kvaliteta važnije su od podrijetla.",
}
PLAIN["chilean_fishmeal"] = {
    "whatIsIt": "Riblje brašno od čileanskih inćuna i šaruna. Oko 66 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Peruansko riblje brašno ponaša se isto; birajte po svježini i kvaliteti.",
}

TECHNICAL["chili_powder"] = {
    "identity.shortDefinition": "Mljeveni čili: mljevena ljuta čili paprika, oko 13 posto proteina i 14 posto masti; ljutina i crvena boja.",
    "primaryFunctions[0]": "Dodaje ljutinu i crvenu boju.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Kapsaicin i spojevi arome uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; ljutina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom ljutinom i crvenom bojom.",
    "limitations[0]": "Ljutina se razlikuje od serije do serije.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Oleorezin ljute paprike koncentrirani je ekstrakt; {{ingredient:chili_powder}} dodaje i boju i volumen.",
}
PLAIN["chili_powder"] = {
    "whatIsIt": "Mljevena ljuta čili paprika.",
    "whyUseIt": "• Dodaje ljutinu i crvenu boju\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s ljutinom i crvenom bojom.",
    "watchOut": "• Ljutina varira\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Oleorezin je daleko jači.",
}

TECHNICAL["chilli_flavour"] = {
    "identity.shortDefinition": "Aroma čilija: koncentrat arome ljutog čilija.",
    "primaryFunctions[0]": "Daje mamcu toplu, postojanu začinsku notu.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Začinske note potječu od spojeva eteričnih ulja kao što su anetol, eugenol te kapsaicinoidni ili piperinski ekstrakti, koji su topljivi u ulju i postojani.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se sa začinskim bazama i bazama od hrane za ptice.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Oleorezin ljute paprike ljući je i crveniji; {{ingredient:chilli_flavour}} je inačica u obliku arome.",
}
PLAIN["chilli_flavour"] = {
    "whatIsIt": "Aroma ljutog čilija, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu toplu, postojanu začinsku notu\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Začinske note su postojane",
    "comparedWith[0].text": "Oleorezin je ljući.",
}

TECHNICAL["chlorella_powder"] = {
    "identity.shortDefinition": "Osušena klorela, zelena mikroalga; protein bogat vitaminima. U isporučenom stanju oko 58 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Boji mamce tamnozeleno.",
    "primaryFunctions[1]": "U malom udjelu dodaje probavljivi protein, pigmente i vitamine.",
    "primaryFunctions[2]": "Daje finu, morsko-zelenu notu.",
    "mechanisms[0].summary": "Stanice nose protein, klorofil i karotenoide unutar čvrste stanične stijenke koja ih sporo otpušta.",
    "practicalUses.summary": "Koristi se u 1 do 5 posto suhe smjese zbog boje i zelene note.",
    "doughEffects.summary": "Snažno boji tijesto; u tim količinama jedva mijenja teksturu.",
    "cookingEffects.summary": "Zelena boja tijekom kuhanja malo potamni.",
    "finishedBaitEffects.summary": "Tamnozeleni mamci sa slabim morsko-zelenim otpuštanjem.",
    "limitations[0]": "Veće količine čine mamac gorkim.",
    "limitations[1]": "Jaka boja: malo je dovoljno.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} nema čvrstu staničnu stijenku i probavljivija je; klorela je zelenija i manje plava.",
}
PLAIN["chlorella_powder"] = {
    "whatIsIt": "Osušena alga klorela. Oko 58 posto proteina.",
    "whyUseIt": "• Tamnozelena boja\n• Protein, pigmenti i vitamini\n• Fina zeleno-morska nota",
    "inTheDough": "Snažno boji tijesto; ostalo se malo mijenja.",
    "duringCooking": "Zelena boja malo potamni.",
    "finishedBait": "Tamnozeleni mamci sa slabim otpuštanjem.",
    "watchOut": "• Previše čini mamac gorkim\n• Malo je dovoljno",
    "comparedWith[0].text": "Spirulina se lakše probavlja.",
}

TECHNICAL["chocolate_flavour"] = {
    "identity.shortDefinition": "Aroma čokolade: koncentrat arome čokolade.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s aromama orašastih plodova i vrhnja.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Karamela je slađa; {{ingredient:chocolate_flavour}} je dublja i blago gorka.",
}
PLAIN["chocolate_flavour"] = {
    "whatIsIt": "Aroma čokolade, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana može biti gorka",
    "comparedWith[0].text": "Karamela je slađa.",
}

TECHNICAL["cinnamon_powder"] = {
    "identity.shortDefinition": "Mljeveni cimet: mljevena kora cimeta; sladak, topao začin.",
    "primaryFunctions[0]": "Dodaje slatku, toplu začinsku notu.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Cimetaldehid i ostali spojevi arome uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom slatkom, toplom začinskom notom.",
    "limitations[0]": "Njegova vlakna upijaju malo tekućine.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Muškatni oraščić topliji je i masniji; {{ingredient:cinnamon_powder}} je slađi.",
}
PLAIN["cinnamon_powder"] = {
    "whatIsIt": "Mljeveni cimet.",
    "whyUseIt": "• Dodaje slatku, toplu začinsku notu\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci sa slatkom, toplom začinskom notom.",
    "watchOut": "• Upija malo tekućine\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Muškatni oraščić je topliji.",
}

TECHNICAL["citric_acid"] = {
    "identity.shortDefinition": "Limunska kiselina (E330): kristalna voćna kiselina koja se lako otapa i oštro je kisela.",
    "primaryFunctions[0]": "Snižava pH mamca kako bi konzervansi koji su slabe kiseline bolje djelovali.",
    "primaryFunctions[1]": "Izoštrava voćne arome.",
    "mechanisms[0].summary": "Kao triprotonska kiselina (pKa vrijednosti oko 3,1, 4,8 i 6,4) snižava pH tekuće faze, čime sorbat i benzoat prelaze u svoj djelatni nedisocirani oblik.",
    "mechanisms[1].summary": "Veže metalne ione poput željeza i bakra koji ubrzavaju užeglost masti.",
    "practicalUses.summary": "0,1 do 0,5 posto suhe smjese, otopljeno u tekućinama; uobičajena u voćnim mamcima i sustavima za trajne mamce.",
    "doughEffects.summary": "Potpuno se otapa; jako kiselo tijesto može biti malo mekše jer proteini jajeta pri niskom pH slabije vežu.",
    "cookingEffects.summary": "Postojana pri zagrijavanju; podnosi kuhanje.",
    "finishedBaitEffects.summary": "Svježiji, oštriji okus voćnih mamaca i konzervansi koji bolje djeluju.",
    "limitations[0]": "Previše čini mamac opornim i kiselim.",
    "limitations[1]": "Nizak pH slabi stvrdnjavanje mamaca vezanih jajima.",
    "comparisons[0].summary": "Askorbinska kiselina slabija je kiselina i uglavnom antioksidans; {{ingredient:citric_acid}} je bolji izbor za snižavanje pH.",
}
PLAIN["citric_acid"] = {
    "whatIsIt": "Kiselina limuna, u prahu.",
    "whyUseIt": "• Konzervansi bolje djeluju\n• Izoštrava voćne arome\n• Koristite 0,1–0,5 % suhe smjese",
    "inTheDough": "Potpuno se otapa. Vrlo kiselo tijesto može biti malo mekše.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Voćni mamci imaju svježiji okus.",
    "watchOut": "• Previše daje opor okus\n• Vrlo kiseli mamci stvrdnu se malo slabije",
    "comparedWith[0].text": "Vitamin C je slabija kiselina i uglavnom štiti masti; za kiseljenje mamca koristite limunsku kiselinu.",
}

TECHNICAL["clove_powder"] = {
    "identity.shortDefinition": "Mljeveni klinčić: mljeveni klinčići, bogati eugenolom; snažan, topao začin.",
    "primaryFunctions[0]": "Dodaje snažnu, toplu notu klinčića.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Eugenol i ostali spojevi arome uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom snažnom, toplom notom klinčića.",
    "limitations[0]": "Eugenol je lokalni anestetik (ulje klinčića koristi se za omamljivanje riba): držite se malih količina.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Cimet je slađi i blaži; {{ingredient:clove_powder}} je mnogo jači i blago umrtvljuje.",
}
PLAIN["clove_powder"] = {
    "whatIsIt": "Mljeveni klinčići.",
    "whyUseIt": "• Dodaje snažnu, toplu notu klinčića\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci sa snažnom, toplom notom klinčića.",
    "watchOut": "• Vrlo jak: koristite malo\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Cimet je blaži.",
}

TECHNICAL["cmc_binder"] = {
    "identity.shortDefinition": "Karboksimetilceluloza (CMC): celulozna guma koja zgušnjava vodu i drži meke paste na okupu.",
    "primaryFunctions[0]": "Snažno veže i zgušnjava već u vrlo maloj količini.",
    "primaryFunctions[1]": "Drži na okupu meke paste i vlažna tijesta.",
    "primaryFunctions[2]": "Ostaje gusta tijekom kuhanja i ne želira.",
    "mechanisms[0].summary": "Nabijeni lanci celuloze otapaju se u hladnoj vodi i daju gustu, ljepljivu otopinu koja obavija i lijepi čestice; ne želira.",
    "practicalUses.summary": "Koristi se u 0,2 do 2 posto suhe smjese, raspoređena kroz suhe praškaste sastojke prije dodavanja ikakve tekućine.",
    "doughEffects.summary": "CMC odmah bubri u hladnoj vodi i čini tijesto glatkim i pastoznim; grudva se ako dođe u dodir s jajima prije suhe smjese.",
    "cookingEffects.summary": "Ostaje gusta tijekom kuhanja i ne želira.",
    "finishedBaitEffects.summary": "Mamci koji dobro drže oblik, uz malo sporije otpuštanje.",
    "limitations[0]": "Malo je dovoljno: predoziranje čini tijesto sluzavim, a mamac gumastim.",
    "limitations[1]": "Stvaraju se grudice ako dođe u dodir s tekućinom prije nego što se rasporedi u suhoj smjesi.",
    "comparisons[0].summary": "{{ingredient:guar_gum}} zgušnjava slično; CMC daje bistriji, skliskiji film.",
}
PLAIN["cmc_binder"] = {
    "whatIsIt": "Celulozna guma (CMC) koja zgušnjava vodu.",
    "whyUseIt": "• Snažno veže u sićušnim količinama\n• Drži meke paste na okupu\n• Ostaje ljepljiva tijekom kuhanja",
    "inTheDough": "Odmah nabubri u glatku pastu; dodajte je sa suhom smjesom.",
    "duringCooking": "Ostaje ljepljiva tijekom kuhanja.",
    "finishedBait": "Mamci koji drže oblik; otpuštanje je malo sporije.",
    "watchOut": "• Prstohvat je dovoljan: previše postaje sluzavo\n• Grudva se ako prvo dođe u dodir s tekućinom",
    "comparedWith[0].text": "Guar guma zgušnjava gotovo jednako.",
}

TECHNICAL["coarse_birdfood"] = {
    "identity.shortDefinition": "Krupna meka hrana za ptice s komadima sjemenki i dvopeka; sastav se razlikuje među proizvodima. U isporučenom stanju oko 15 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} je finija i lakše se valja.",
}
PLAIN["coarse_birdfood"] = {
    "whatIsIt": "Krupna meka hrana za ptice s komadima sjemenki i dvopeka. Oko 15 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Opća mješavina je finija.",
}

TECHNICAL["coarse_bread_crumb"] = {
    "identity.shortDefinition": "Krupne pržene krušne mrvice; otvaraju teksturu. U isporučenom stanju oko 11 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Olakšavaju smjesu i pomažu mamcu da se brzo raspada.",
    "primaryFunctions[1]": "Služe kao jeftin, lagan nosač.",
    "primaryFunctions[2]": "Upijaju tekuće atraktore.",
    "mechanisms[0].summary": "Škrob je želatinizirao pri pečenju, pa mrvice odmah upijaju vodu i bubre bez kuhanja; pečena struktura je otvorena i lako se raspada.",
    "practicalUses.summary": "Koriste se u 5 do 30 posto suhe smjese u mamcima koji se brzo raspadaju, pastama i smjesama nalik primami.",
    "doughEffects.summary": "Brzo upijaju tekućinu i čine tijesto mekim i laganim; slabo vežu.",
    "cookingEffects.summary": "Tijekom kuhanja malo pridonose stvrdnjavanju; mamac ostaje mek do srednje čvrst.",
    "finishedBaitEffects.summary": "Lagani mamci koji upijaju vodu i brzo se raspadaju.",
    "limitations[0]": "Brzo se raspadaju: nisu za duge sesije ni za područja sa sitnom ribom.",
    "limitations[1]": "Slabo vežu; veliki udjeli čine mamce mrvljivima.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} su finije i bolje se drže na okupu.",
}
PLAIN["coarse_bread_crumb"] = {
    "whatIsIt": "Krupne pržene krušne mrvice.",
    "whyUseIt": "• Pomažu mamcima da se brzo raspadaju\n• Jeftin, lagan nosač\n• Upijaju tekućine",
    "inTheDough": "Brzo upijaju tekućinu; tijesto je meko i lagano.",
    "duringCooking": "Tijekom kuhanja malo se stvrdnu.",
    "finishedBait": "Lagani mamci koji se brzo raspadaju.",
    "watchOut": "• Brzo se raspadaju\n• Previše čini mamce mrvljivima",
    "comparedWith[0].text": "Fine krušne mrvice bolje se drže.",
}

TECHNICAL["coconut_flavour"] = {
    "identity.shortDefinition": "Aroma kokosa: koncentrat kremaste arome kokosa.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s ananasom i vrhnjem.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Kokosovo ulje dodaje mast i blagu notu kokosa; {{ingredient:coconut_flavour}} snažan miris bez masti.",
}
PLAIN["coconut_flavour"] = {
    "whatIsIt": "Kremasta aroma kokosa, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Može biti preslatka",
    "comparedWith[0].text": "Kokosovo ulje dodaje mast; ovo dodaje samo miris.",
}

TECHNICAL["coconut_flour"] = {
    "identity.shortDefinition": "Odmašćeni, fino mljeveni kokos; oko 18 posto proteina, 12 posto masti i 14 posto vlakana.",
    "primaryFunctions[0]": "Snažno upija tekućinu.",
    "primaryFunctions[1]": "Dodaje blagu slatku notu kokosa i vlakna.",
    "mechanisms[0].summary": "Kokosova vlakna upijaju nekoliko puta više tekućine od vlastite težine, isušuju i učvršćuju tijesto.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese.",
    "doughEffects.summary": "Vrlo žedno: tijesto se brzo ukruti; tekućinu dodajte postupno.",
    "cookingEffects.summary": "Ostaje upijajuće; mamac se umjereno učvrsti.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci s blagim otpuštanjem kokosa.",
    "limitations[0]": "Upija puno tekućine; prilagodite jaja.",
    "limitations[1]": "Slabo veže.",
    "comparisons[0].summary": "{{ingredient:grated_dry_coconut_flakes}} zadržava mast i daje žvakavost; brašno je posno i upijajuće.",
}
PLAIN["coconut_flour"] = {
    "whatIsIt": "Odmašćeni, fino mljeveni kokos.",
    "whyUseIt": "• Snažno upija tekućinu\n• Blaga nota kokosa i vlakna",
    "inTheDough": "Vrlo žedno: tekućinu dodajte malo po malo.",
    "duringCooking": "Umjereno se učvrsti.",
    "finishedBait": "Prilično čvrsti mamci s blagim otpuštanjem kokosa.",
    "watchOut": "• Prilagodite tekućinu\n• Slabo veže",
    "comparedWith[0].text": "Ribani kokos zadržava mast i daje žvakavost.",
}

TECHNICAL["coconut_oil"] = {
    "identity.shortDefinition": "Kokosovo ulje: mast slatkog mirisa bogata laurinskom kiselinom koja se ispod oko 24 Celzijeva stupnja stvrdne.",
    "primaryFunctions[0]": "Dodaje slatku notu kokosa i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Njegove zasićene masti tope se u toploj vodi, ali se u hladnoj stvrdnu i zarobe ulje u mamcu.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja. Najprije ga otopite; samo za ljeto.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Malo mekši mamci koji otpuštaju lagan uljni film.",
    "limitations[0]": "U hladnoj vodi se stvrdne: samo za ljeto.",
    "limitations[1]": "Otopite ga prije miješanja, inače stvara grudice.",
    "limitations[2]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje mamca.",
    "comparisons[0].summary": "Suncokretovo ulje ostaje tekuće u hladnoj vodi; {{ingredient:coconut_oil}} se stvrdne i otpušta samo kad je toplo.",
}
PLAIN["coconut_oil"] = {
    "whatIsIt": "Kokosova mast, kruta kad je hladno.",
    "whyUseIt": "• Dodaje slatku notu kokosa\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Malo mekši mamci s laganim otpuštanjem ulja.",
    "watchOut": "• Kruto ispod oko 24 °C: samo ljeti\n• Otopite ga prije miješanja",
    "comparedWith[0].text": "Suncokretovo ulje ostaje tekuće na hladnom.",
}

TECHNICAL["cod_liver_oil"] = {
    "identity.shortDefinition": "Ulje jetre bakalara: ulje iz jetre bakalara, bogato vitaminima A i D, izražene morske note.",
    "primaryFunctions[0]": "Dodaje snažnu morsku aromu, vitamine A i D te energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Bogato vitaminima A i D: držite se uobičajenih količina.",
    "comparisons[0].summary": "Rafinirano ulje bakalara dezodorirano je i blaže; {{ingredient:cod_liver_oil}} zadržava jak miris.",
}
PLAIN["cod_liver_oil"] = {
    "whatIsIt": "Ulje iz jetre bakalara.",
    "whyUseIt": "• Dodaje snažnu morsku aromu i vitamine A i D\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Jaki vitamini: ne prelazite količinu",
    "comparedWith[0].text": "Rafinirano ulje bakalara blažeg je mirisa.",
}

TECHNICAL["condensed_milk"] = {
    "identity.shortDefinition": "Zaslađeno kondenzirano mlijeko: mlijeko ukuhano s dodanim šećerom; oko 8 posto proteina i 8 posto masti, kremasto i vrlo slatko.",
    "primaryFunctions[0]": "Dodaje kremast, slatki okus mlijeka.",
    "primaryFunctions[1]": "Tijestu dodaje ljepljivost i vlagu.",
    "mechanisms[0].summary": "Njegov šećer veže vodu i drži mamac gipkim.",
    "mechanisms[1].summary": "Mliječni protein i šećeri zagrijavanjem posmeđe i daju notu karamele.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Gusto i ljepljivo: tijesto čini glatkim i ljepljivim. Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Malo posmeđi; mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki, kremasti, gipki mamci.",
    "limitations[0]": "Previše daje ljepljive, meke mamce.",
    "limitations[1]": "Nakon otvaranja se kvari: koristite ga svježeg.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} dodaje mlijeko u suhom obliku; kondenzirano mlijeko donosi mlijeko, šećer i vlagu zajedno.",
}
PLAIN["condensed_milk"] = {
    "whatIsIt": "Zaslađeno kondenzirano mlijeko: kremasto i vrlo slatko.",
    "whyUseIt": "• Kremast, slatki okus mlijeka\n• Ljepljivost i vlaga",
    "inTheDough": "Gusto i ljepljivo; tijesto čini glatkim. Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Malo posmeđi; mamac se stvrdne mekše.",
    "finishedBait": "Slatki, kremasti, gipki mamci.",
    "watchOut": "• Previše daje ljepljive mamce\n• Nakon otvaranja koristite ga svježeg",
    "comparedWith[0].text": "Mlijeko u prahu je suho; kondenzirano mlijeko donosi i šećer i vlagu.",
}

TECHNICAL["condensed_milk_flavour"] = {
    "identity.shortDefinition": "Aroma kondenziranog mlijeka: koncentrat slatke arome kondenziranog mlijeka.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje mliječnim bazama.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Pravo kondenzirano mlijeko donosi šećer i suhu tvar mlijeka; {{ingredient:condensed_milk_flavour}} samo miris.",
}
PLAIN["condensed_milk_flavour"] = {
    "whatIsIt": "Slatka aroma kondenziranog mlijeka, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Može biti preslatka",
    "comparedWith[0].text": "Pravo kondenzirano mlijeko je hrana; ovo je samo aroma.",
}

TECHNICAL["cork_balls_paste_wrap"] = {
    "identity.shortDefinition": "Plutene kuglice za oblaganje: gotove kuglice od pluta (oko 0,25 g/ml) koje se oblažu pastom za precizno izbalansirane mamce.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daje uzgon plutenom jezgrom.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Puna plutena jezgra daje stalan, predvidljiv uzgon koji sloj paste oko nje uravnotežuje.",
    "practicalUses.summary": "5 do 30 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Ne umiješa se: pastu omotajte oko kuglice.",
    "cookingEffects.summary": "Podnosi kuhanje; sloj paste stvrdne se oko nje.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Sloj paste mora biti ujednačen, inače mamac stoji nakrivo.",
    "limitations[1]": "Inertan: bez hranjive vrijednosti i bez privlačnosti; koristite ga samo za mamce za udicu.",
    "comparisons[0].summary": "Plutena prašina raspoređuje uzgon kroz pastu; {{ingredient:cork_balls_paste_wrap}} ga koncentriraju u sredini, što olakšava balansiranje.",
}
PLAIN["cork_balls_paste_wrap"] = {
    "whatIsIt": "Male plutene kuglice za oblaganje pastom.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz plutene jezgre\n• Koristite 5–30 % suhe smjese",
    "inTheDough": "Pasta postaje lakša i malo suša; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Pastu omotajte ujednačeno\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Plutena prašina raspoređuje uzgon kroz pastu.",
}

TECHNICAL["cork_dust"] = {
    "identity.shortDefinition": "Plutena prašina: fini pluteni prah (oko 0,18 g/ml rastresito), prirodni materijal za uzgon koji se uvaljava u pastu za mamce za udicu.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daje uzgon prirodnim plutom.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Pluto je kora sastavljena od zatvorenih stanica ispunjenih zrakom, s voštanim stijenkama, pa ostaje lagano i vodu upija samo polako.",
    "practicalUses.summary": "2 do 15 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Fina plutena prašina gotovo ne upija tekućinu i olakšava pastu; tijesto postaje suše i mrvljivije, pa tekućinu dodajte polako, a za držanje se oslonite na albumin jajeta ili kazeinat.",
    "cookingEffects.summary": "Podnosi kuhanje; kratko kuhanje zadrži najviše uzgona jer pasta oko nje upije manje vode.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Polako upija vodu: pop-upi tijekom dana u vodi gube uzgon.",
    "limitations[1]": "Inertna: bez hranjive vrijednosti i bez privlačnosti; koristite je samo za mamce za udicu.",
    "comparisons[0].summary": "Pluteni granulat krupniji je i daje grublju površinu; {{ingredient:cork_dust}} se valja glatko.",
}
PLAIN["cork_dust"] = {
    "whatIsIt": "Fini pluteni prah.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz prirodnog pluta\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Pastu čini laganom i malo mrvljivom; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• U vodi polako gubi uzgon\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Granulat je krupniji.",
}

TECHNICAL["cork_granules"] = {
    "identity.shortDefinition": "Pluteni granulat: sitne granule pluta (oko 0,22 g/ml rastresito); prirodni uzgon uz grubu teksturu.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daje uzgon krupnim plutom.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Zatvorene plutene stanice ispunjene zrakom drže granule laganima.",
    "practicalUses.summary": "3 do 20 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Krupne granule ostaju u pasti kao vidljive mrvice; dobro podižu, ali otvaraju površinu, pa ih uvaljajte u pastu koja čvrsto veže.",
    "cookingEffects.summary": "Podnosi kuhanje.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Krupne granule mogu probiti koru i pustiti vodu unutra.",
    "limitations[1]": "Inertan: bez hranjive vrijednosti i bez privlačnosti; koristite ga samo za mamce za udicu.",
    "comparisons[0].summary": "Plutena prašina valja se glađe; {{ingredient:cork_granules}} ostavlja grubu, izbrazdanu površinu.",
}
PLAIN["cork_granules"] = {
    "whatIsIt": "Sitne granule pluta.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz krupnog pluta\n• Koristite 3–20 % suhe smjese",
    "inTheDough": "Krupne mrvice koje dobro podižu, ali otvaraju površinu.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Krupan: može oslabiti koru\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Plutena prašina valja se glađe.",
}

TECHNICAL["cork_microgranules"] = {
    "identity.shortDefinition": "Pluteni mikrogranulat: vrlo fine granule pluta od 0,2 do 0,5 mm (oko 0,20 g/ml rastresito) za glatku plutajuću pastu.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daje uzgon finim plutom.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Zatvorene plutene stanice ispunjene zrakom drže granule laganima.",
    "practicalUses.summary": "2 do 15 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Između prašine i granulata: mikrogranule se ujednačeno umiješaju, dobro podižu i ostavljaju glađu koru od krupnog granulata.",
    "cookingEffects.summary": "Podnosi kuhanje; kratko kuhanje zadrži najviše uzgona.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Tijekom nekoliko dana polako upija vodu.",
    "limitations[1]": "Inertan: bez hranjive vrijednosti i bez privlačnosti; koristite ga samo za mamce za udicu.",
    "comparisons[0].summary": "Plutena prašina još je finija; {{ingredient:cork_microgranules}} daje malo više teksture.",
}
PLAIN["cork_microgranules"] = {
    "whatIsIt": "Vrlo fine granule pluta.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz finog pluta\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Ujednačeno se umiješa i ostavlja glatku koru.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• U vodi polako gubi uzgon\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Plutena prašina je finija.",
}

TECHNICAL["corn_flour"] = {
    "identity.shortDefinition": "Kukuruzni škrob: rafinirani škrob kukuruza, gotovo bez proteina i masti.",
    "primaryFunctions[0]": "Snažno veže nakon što želatinizira tijekom kuhanja.",
    "primaryFunctions[1]": "Zateže koru i učvršćuje mamac dok se hladi.",
    "primaryFunctions[2]": "U malim količinama zgušnjava glugove i pastu.",
    "mechanisms[0].summary": "Zrnca kukuruznog škroba bubre i želatiniziraju na otprilike 62 do 72 Celzijeva stupnja, a hlađenjem amiloza stvara čvrst gel koji drži mamac na okupu.",
    "practicalUses.summary": "Koristi se u 2 do 10 posto suhe smjese kao vezivo.",
    "doughEffects.summary": "U sirovom tijestu ponaša se kao fini, suhi prah i malo veže dok se ne skuha.",
    "cookingEffects.summary": "Tijekom kuhanja želatinizira i čvrsto se stvrdne dok se mamac hladi.",
    "finishedBaitEffects.summary": "Čvrsti mamci zategnute kore.",
    "limitations[0]": "Ne djeluje dok se ne zagrije: ne može spasiti mrvljivo sirovo tijesto.",
    "limitations[1]": "Previše daje tvrdu, staklastu koru koja sporo otpušta.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} više bubri i daje glađe, elastičnije stvrdnjavanje; kukuruzni škrob stvrdne se čvršće i neprozirnije.",
}
PLAIN["corn_flour"] = {
    "whatIsIt": "Čisti kukuruzni škrob.",
    "whyUseIt": "• Snažno veže nakon kuhanja\n• Zateže koru\n• Zgušnjava glugove",
    "inTheDough": "U sirovom tijestu je poput suhog praha; veže tek nakon kuhanja.",
    "duringCooking": "Tijekom kuhanja bubri i čvrsto se stvrdne dok se hladi.",
    "finishedBait": "Čvrsti mamci zategnute kore.",
    "watchOut": "• Ne popravlja mrvljivo sirovo tijesto\n• Previše daje tvrdu koru",
    "comparedWith[0].text": "Krumpirov škrob stvrdne se glađe i elastičnije; kukuruzni čvršće.",
}

TECHNICAL["corn_gluten"] = {
    "identity.shortDefinition": "Kukuruzni gluten: proteinski dio preostao nakon mokrog mljevenja kukuruza, oko 60 posto proteina; žut i bogat ksantofilima.",
    "primaryFunctions[0]": "Jeftino dodaje koncentrirani biljni protein.",
    "primaryFunctions[1]": "Boji mamce žuto.",
    "primaryFunctions[2]": "Gradi čvrstoću bez ljepljivosti.",
    "mechanisms[0].summary": "Uglavnom zein, netopljivi kukuruzni protein vrlo siromašan lizinom i triptofanom, sa žutim ksantofilnim pigmentima.",
    "mechanisms[1].summary": "Zein odbija vodu, pa brašno upija malo tekućine i slabo veže.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese kao jeftin protein i žuta boja.",
    "doughEffects.summary": "Upija malo tekućine; daje suho, kratko tijesto.",
    "cookingEffects.summary": "Tijekom kuhanja ostaje u obliku čvrstih čestica.",
    "finishedBaitEffects.summary": "Čvrsti žuti mamci s malo otpuštanja.",
    "limitations[0]": "Vrlo siromašan lizinom: nikad glavni protein.",
    "limitations[1]": "Slabo veže; treba veziva.",
    "limitations[2]": "Malo vlastite privlačnosti.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} ima daleko bolji aminokiselinski sastav i dobro veže; kukuruzni gluten je jeftiniji, siromašan lizinom i slabo veže.",
}
PLAIN["corn_gluten"] = {
    "whatIsIt": "Kukuruzno proteinsko brašno, oko 60 posto proteina, jarko žuto.",
    "whyUseIt": "• Jeftin biljni protein\n• Žuta boja\n• Čvrstoća bez ljepljivosti",
    "inTheDough": "Upija malo tekućine; tijesto je suho i kratko.",
    "duringCooking": "Tijekom kuhanja ostaje u obliku čvrstih komadića.",
    "finishedBait": "Čvrsti žuti mamci koji malo otpuštaju.",
    "watchOut": "• Loš omjer aminokiselina\n• Treba veziva\n• Malo privlačnosti",
    "comparedWith[0].text": "Sojin izolat je bolji protein i veže; kukuruzni gluten je jeftiniji i žut.",
}

TECHNICAL["corn_steep_liquor_liquid"] = {
    "identity.shortDefinition": "Tekuća kukuruzna močevina s oko 50 posto suhe tvari; kiselkasta, topljiva i fermentirana. U isporučenom stanju oko 22 posto proteina.",
    "primaryFunctions[0]": "Dodaje kiselkast, fermentiran okus bogat topljivim aminokiselinama i peptidima.",
    "primaryFunctions[1]": "Snažno se otpušta, i u hladnoj vodi.",
    "primaryFunctions[2]": "Blago zakiseljuje mamac.",
    "mechanisms[0].summary": "Dok se kukuruz moči u toploj vodi sa sulfitima, mliječne bakterije fermentiraju topljivu tvar; močevina je kisela i bogata slobodnim aminokiselinama, peptidima, mliječnom kiselinom i mineralima.",
    "mechanisms[1].summary": "Njezine slobodne aminokiseline i mliječna kiselina odmah se otapaju i otpuštaju.",
    "practicalUses.summary": "Dodaje se 5 do 80 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; kiselkastost omekša.",
    "finishedBaitEffects.summary": "Mamci sa snažnim, kiselkastim otpuštanjem.",
    "limitations[0]": "Kisela i snažna: previše daje kiseo, opor mamac.",
    "limitations[1]": "Gusta i promjenjiva: dobro je protresite i provjerite suhu tvar.",
    "comparisons[0].summary": "{{ingredient:csl}} isti je proizvod pod kratkim nazivom.",
}
PLAIN["corn_steep_liquor_liquid"] = {
    "whatIsIt": "Tekuća kukuruzna močevina s oko 50 posto suhe tvari.",
    "whyUseIt": "• Kiselkast fermentiran okus s aminokiselinama\n• Snažno otpuštanje, i u hladnoj vodi\n• Blago zakiseljuje mamac",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; kiselkastost omekša.",
    "finishedBait": "Mamci sa snažnim, kiselkastim otpuštanjem.",
    "watchOut": "• Previše čini mamce kiselima\n• Dobro protresite: taloži se",
    "comparedWith[0].text": "CSL je isto.",
}

TECHNICAL["corn_steep_liquor_powder"] = {
    "identity.shortDefinition": "Kukuruzna močevina u prahu: osušena kukuruzna močevina, fermentirana voda od močenja pri mljevenju kukuruza; kiselkasta i bogata topljivim dušikom, oko 45 posto proteina.",
    "primaryFunctions[0]": "Dodaje kiselkasto, fermentirano, topljivo otpuštanje.",
    "primaryFunctions[1]": "Dobro djeluje u hladnoj vodi.",
    "mechanisms[0].summary": "Mliječno-kisela fermentacija tijekom močenja oslobađa peptide, aminokiseline i organske kiseline koji se otapaju i brzo otpuštaju.",
    "practicalUses.summary": "1 do 5 posto suhe smjese.",
    "doughEffects.summary": "Otapa se i čini tijesto blago ljepljivim i kiselim.",
    "cookingEffects.summary": "Dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Kiselkasto, brzo otpuštanje.",
    "limitations[0]": "Higroskopna: čuvajte je zatvorenu.",
    "limitations[1]": "Njezina kiselost u velikim količinama malo slabi stvrdnjavanje jaja.",
    "comparisons[0].summary": "Tekući CSL donosi iste topljive tvari s vodom; {{ingredient:corn_steep_liquor_powder}} drži smjesu suhom.",
}
PLAIN["corn_steep_liquor_powder"] = {
    "whatIsIt": "Osušena kukuruzna močevina: kiselkaste, fermentirane topljive tvari kukuruza.",
    "whyUseIt": "• Kiselkasto, brzo otpuštanje\n• Dobra u hladnoj vodi\n• Koristite 1–5 % suhe smjese",
    "inTheDough": "Tijesto je malo ljepljivo i kiselo.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Kiselkasto, brzo otpuštanje.",
    "watchOut": "• Čuvajte je zatvorenu\n• Previše slabi stvrdnjavanje",
    "comparedWith[0].text": "Tekući CSL isti je, ali s vodom.",
}

TECHNICAL["cornmeal_coarse"] = {
    "identity.shortDefinition": "Krupno mljeveni žuti kukuruz; daje otvorenu, mrvljivu teksturu koja se raspada. U isporučenom stanju oko 8,5 posto proteina i 3,6 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus kukuruza i jarko žutu boju.",
    "primaryFunctions[1]": "Otvara teksturu, pa mamac upija vodu i raspada se.",
    "primaryFunctions[2]": "Služi kao jeftin, poznat nosač za mamce u stilu partikla.",
    "mechanisms[0].summary": "Kukuruzni škrob pri uobičajenom kuhanju želatinizira samo na površini krupnih čestica, pa čestice ostaju odvojene, a vezanje je slabo do umjereno.",
    "mechanisms[1].summary": "Kukuruz nosi žute karotenoide, a njegov protein siromašan je lizinom i triptofanom.",
    "practicalUses.summary": "Koristi se u 3 do 40 posto suhe smjese u slatkim bazama i bazama u stilu partikla.",
    "doughEffects.summary": "Krupne čestice sporo upijaju tekućinu i daju mrvljivo tijesto; pustite ga da odstoji prije valjanja.",
    "cookingEffects.summary": "Čestice omekšaju na površini i ostaju odvojene; mamac se umjereno učvrsti.",
    "finishedBaitEffects.summary": "Otvoreni, mrvljivi mamci koji se raspadaju i brzo otpuštaju atraktore.",
    "limitations[0]": "Slabo veže: krupne granulacije trebaju jaja i veziva da se drže.",
    "limitations[1]": "Siromašan lizinom: nosač, a ne izvor proteina.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} je finija i bolje se drži na okupu.",
}
PLAIN["cornmeal_coarse"] = {
    "whatIsIt": "Krupno mljeveni žuti kukuruz.",
    "whyUseIt": "• Slatki okus kukuruza i žuta boja\n• Otvara teksturu\n• Jeftin, poznat nosač",
    "inTheDough": "Sporo upija tekućinu i mrvljiv je; pustite ga da odstoji.",
    "duringCooking": "Čestice omekšaju izvana i ostaju odvojene.",
    "finishedBait": "Otvoreni mamci koji se brzo raspadaju.",
    "watchOut": "• Treba jaja i veziva da se drži\n• Slab protein",
    "comparedWith[0].text": "Kukuruzna prekrupa je finija.",
}

TECHNICAL["crab_egg_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt rakovih jaja, bogat slobodnim aminokiselinama i karotenoidima. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus rakova koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Ekstrakcijom se izdvajaju topljivi spojevi jaja - slobodne aminokiseline, nukleotidi i karotenoidna boja.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} širi je ekstrakt škampa i rakovica; ekstrakt jaja specifičniji je i slabije dokumentiran.",
}
PLAIN["crab_egg_extract"] = {
    "whatIsIt": "Tekući ekstrakt rakovih jaja.",
    "whyUseIt": "• Brz okus rakova u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt rakova širi je i poznatiji izbor.",
}

TECHNICAL["crab_flavour"] = {
    "identity.shortDefinition": "Aroma rakovice: koncentrat arome rakovice.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u malim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje bazama od plodova mora.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Škamp je slaniji; {{ingredient:crab_flavour}} je slađa.",
}
PLAIN["crab_flavour"] = {
    "whatIsIt": "Aroma rakovice, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak morski miris",
    "comparedWith[0].text": "Škamp je slaniji.",
}

TECHNICAL["crab_meal"] = {
    "identity.shortDefinition": "Osušena, mljevena rakovica s oklopom; bogata hitinom i kalcijem, grube teksture. U isporučenom stanju oko 32 posto proteina, 3 posto masti i 14 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (32 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} nosi više proteina i manje oklopa; brašno od rakovica najgrublje je i najbogatije pepelom od brašna od rakova.",
}
PLAIN["crab_meal"] = {
    "whatIsIt": "Osušena, mljevena rakovica s oklopom: gruba i bogata hitinom i kalcijem. Oko 32 posto proteina, s mnogo oklopa.",
    "whyUseIt": "• Prirodan okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje isti; boja potamni, a miris se pojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o udjelu oklopa",
    "comparedWith[0].text": "Brašno od škampa ima više proteina; brašno od rakovica ima najviše oklopa.",
}

TECHNICAL["crayfish_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Tekući hidrolizat riječnog raka; atraktor od rakova za namakanje i pastu. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus riječnog raka koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate}} morski je pandan; riječni rak je slatkovodni rak.",
}
PLAIN["crayfish_hydrolysate_liquid"] = {
    "whatIsIt": "Tekući hidrolizat riječnog raka.",
    "whyUseIt": "• Brz okus riječnog raka u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Hidrolizat škampa morski je pandan.",
}

TECHNICAL["crayfish_meal"] = {
    "identity.shortDefinition": "Osušeni, mljeveni riječni rak zajedno s oklopom; atraktor od rakova s prirodnim karotenoidima. U isporučenom stanju oko 40 posto proteina, 6 posto masti i 12 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (40 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} ima malo više proteina i manje oklopa; brašno od riječnog raka grublje je i bogatije pepelom.",
}
PLAIN["crayfish_meal"] = {
    "whatIsIt": "Osušeni, mljeveni riječni rak zajedno s oklopom. Oko 40 posto proteina, s mnogo oklopa.",
    "whyUseIt": "• Prirodan okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje isti; boja potamni, a miris se pojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o udjelu oklopa",
    "comparedWith[0].text": "Brašno od škampa ima malo više proteina i manje oklopa.",
}

TECHNICAL["cream_flavour"] = {
    "identity.shortDefinition": "Aroma vrhnja: koncentrat slatke arome vrhnja s glatkom mliječnom notom.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s gotovo svakim voćem.",
    "doughEffects.summary": "Nekoliko mililitara ide u jaja i ostavlja tijesto kakvo je bilo; kremasta nota dobro se slaže s mliječnim proteinima i sirutkom u istoj smjesi.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Slatko vrhnje je slađe; {{ingredient:cream_flavour}} je glađa.",
}
PLAIN["cream_flavour"] = {
    "whatIsIt": "Slatka aroma vrhnja, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Nekoliko ml u jajima; tijesto se valja kao i prije.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana može biti preslatka",
    "comparedWith[0].text": "Slatko vrhnje je slađe.",
}

TECHNICAL["cream_flavours"] = {
    "identity.shortDefinition": "Aroma vrhnja u prahu (mješavina): mješavina arome vrhnja u prahu na nosaču od maltodekstrina.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Nosač se otapa u tekućini tijesta i oslobađa aromu, koja se zatim otpušta s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, pomiješano s praškastim sastojcima; aroma je na nosaču od maltodekstrina.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke i otapa kad se doda tekućina; ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Tekući koncentrat ide u jaja; {{ingredient:cream_flavours}} ide u suhu smjesu.",
}
PLAIN["cream_flavours"] = {
    "whatIsIt": "Aroma vrhnja u prahu.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Pomiješajte je s praškastim sastojcima; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Može biti preslatka",
    "comparedWith[0].text": "Tekuća aroma ide u jaja.",
}

TECHNICAL["crustacean_extract_concentrate"] = {
    "identity.shortDefinition": "Koncentrirani ekstrakt škampa i rakovica topljiv u vodi, za dipove i pastu. U isporučenom stanju oko 20 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus rakova koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} slabija je inačica spremna za upotrebu.",
}
PLAIN["crustacean_extract_concentrate"] = {
    "whatIsIt": "Koncentrirani topljivi ekstrakt škampa i rakovica.",
    "whyUseIt": "• Brz okus rakova u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Tekući ekstrakt rakova je slabiji.",
}

TECHNICAL["csl"] = {
    "identity.shortDefinition": "Kukuruzna močevina (CSL): kisela, fermentirana voda od močenja kukuruza pri mokrom mljevenju, bogata topljivim proteinima i aminokiselinama. U isporučenom stanju oko 22 posto proteina.",
    "primaryFunctions[0]": "Dodaje kiselkast, fermentiran okus bogat topljivim aminokiselinama i peptidima.",
    "primaryFunctions[1]": "Snažno se otpušta, i u hladnoj vodi.",
    "primaryFunctions[2]": "Blago zakiseljuje mamac.",
    "mechanisms[0].summary": "Dok se kukuruz moči u toploj vodi sa sulfitima, mliječne bakterije fermentiraju topljivu tvar; močevina je kisela i bogata slobodnim aminokiselinama, peptidima, mliječnom kiselinom i mineralima.",
    "mechanisms[1].summary": "Njezine slobodne aminokiseline i mliječna kiselina odmah se otapaju i otpuštaju.",
    "practicalUses.summary": "Dodaje se 5 do 80 ml po kg suhe smjese slatkim mamcima, mamcima od hrane za ptice i partiklu kao kiseo, fermentiran atraktor, računato s tekućim sastojcima; koristi se i za namakanje partikla.",
    "doughEffects.summary": "Gusta, kisela i smeđa: kukuruzna močevina čini tijesto ljepljivim i tamnijim, a budući da je otprilike pola vode, zamjenjuje dio jaja ili vode.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; kiselkastost omekša.",
    "finishedBaitEffects.summary": "Mamci sa snažnim, kiselkastim otpuštanjem.",
    "limitations[0]": "Kisela i snažna: previše daje kiseo, opor mamac.",
    "limitations[1]": "Gusta i promjenjiva: dobro je protresite i provjerite suhu tvar.",
    "comparisons[0].summary": "{{ingredient:corn_steep_liquor_liquid}} isti je proizvod pod punim nazivom, prodaje se s oko 50 posto suhe tvari.",
}
PLAIN["csl"] = {
    "whatIsIt": "Kukuruzna močevina: fermentirana voda od močenja kukuruza.",
    "whyUseIt": "• Kiselkast fermentiran okus s aminokiselinama\n• Snažno otpuštanje, i u hladnoj vodi\n• Blago zakiseljuje mamac",
    "inTheDough": "Gusta i kisela: tijesto postaje ljepljivo i tamno; koristite malo manje jaja.",
    "duringCooking": "Velik dio se ispere; kiselkastost omekša.",
    "finishedBait": "Mamci sa snažnim, kiselkastim otpuštanjem.",
    "watchOut": "• Previše čini mamce kiselima\n• Dobro protresite: taloži se",
    "comparedWith[0].text": "Kukuruzna močevina je isto.",
}

TECHNICAL["custard_flavour"] = {
    "identity.shortDefinition": "Aroma pudinga od vanilije: koncentrat arome vanilijeve kreme (custard).",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje bazama bogatim jajima i mlijekom.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Vanilija je jedna nota; {{ingredient:custard_flavour}} dodaje punoću jaja i vrhnja.",
}
PLAIN["custard_flavour"] = {
    "whatIsIt": "Aroma pudinga od vanilije, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Može biti preslatka",
    "comparedWith[0].text": "Vanilija je jednostavnija.",
}

TECHNICAL["dairy_creamer"] = {
    "identity.shortDefinition": "Raspršivanjem osušena mješavina vrhnja i glukoznog sirupa; masna i kremasta. U isporučenom stanju oko 5 posto proteina i 30 posto masti.",
    "primaryFunctions[0]": "Daje kremast, laktozom zaslađen okus koji se dobro otpušta.",
    "primaryFunctions[1]": "Donosi mliječnu mast koja omekšava mamac i nosi arome vrhnja.",
    "primaryFunctions[2]": "Tijekom kuhanja malo posmeđi i karamelizira se, uz notu kuhanog mlijeka.",
    "mechanisms[0].summary": "Uglavnom laktoza s 5 posto mliječnog proteina i 30 posto mliječne masti; laktoza i proteini sirutke otapaju se i otpuštaju.",
    "mechanisms[1].summary": "Laktoza pri zagrijavanju reagira s mliječnim proteinom i daje smeđu boju i note nalik karameli.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u slatkim, kremastim i voćnim mamcima.",
    "doughEffects.summary": "Djelomično se otapa i čini tijesto mekšim i glađim; veže u najboljem slučaju umjereno.",
    "cookingEffects.summary": "Malo posmeđi i omekša stvrdnjavanje; dugo kuhanje tamni mamac.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim, kremastim otpuštanjem. Mast daje glatku, bogatu teksturu.",
    "limitations[0]": "Laktoza privlači vlagu, a mast s vremenom ustajali: čuvajte ga zatvorenog i koristite svježeg.",
    "limitations[1]": "Veliki udjeli omekšavaju mamac i skraćuju njegovo trajanje u vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} ima daleko više proteina; zaslađivač je uglavnom mast i šećer i uglavnom nosi arome vrhnja.",
}
PLAIN["dairy_creamer"] = {
    "whatIsIt": "Raspršivanjem osušeno vrhnje i glukoza; masno i kremasto. Oko 5 posto proteina i 30 posto masti.",
    "whyUseIt": "• Kremast, slatki okus koji se dobro otpušta\n• Mliječna mast za bogatu teksturu\n• Nota kuhanog mlijeka",
    "inTheDough": "Tijesto je mekše i glađe.",
    "duringCooking": "Malo posmeđi i omekša stvrdnjavanje.",
    "finishedBait": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "watchOut": "• Čuvajte ga zatvorenog i svježeg\n• Previše daje meke mamce",
    "comparedWith[0].text": "Mlijeko u prahu ima više proteina; zaslađivač je uglavnom mast i šećer.",
}

TECHNICAL["danish_fishmeal"] = {
    "identity.shortDefinition": "Dansko niskotemperaturno riblje brašno od peščanki i papalina; vrhunska, vrlo probavljiva kvaliteta. U isporučenom stanju oko 71 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (71 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 71 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "mechanisms[2].summary": "Sušenje na niskoj temperaturi ograničava toplinsko oštećenje i oksidaciju proteina, pa je probavljiviji nego kod standardnih kvaliteta sušenih parom.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:scandinavian_fishmeal}} ista je vrsta niskotemperaturnog brašna iz Sjevernog mora, ali od haringe i ugotice pučinke umjesto peščanki i papalina.",
}
PLAIN["danish_fishmeal"] = {
    "whatIsIt": "Dansko niskotemperaturno riblje brašno od peščanki i papalina. Oko 71 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Skandinavsko riblje brašno ista je vrsta blago sušenog brašna od drugih vrsta riba.",
}

TECHNICAL["defatted_soya_flour"] = {
    "identity.shortDefinition": "Odmašćeno sojino brašno ekstrahirano otapalom, s oko 50 posto proteina. U isporučenom stanju oko 50 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Daje biljni protein (50 posto) s najboljim omjerom aminokiselina među uobičajenim mahunarkama.",
    "primaryFunctions[1]": "Dodaje slatkastu pozadinsku notu mahunarki i tijelo.",
    "primaryFunctions[2]": "Umjereno veže i dobro upija vodu.",
    "mechanisms[0].summary": "Sojin protein bogat je lizinom, ali ograničen metioninom; većina ulja je uklonjena.",
    "mechanisms[1].summary": "Sirova soja nosi inhibitore tripsina i zelen okus mahunarki; kuhanje mamca smanjuje inhibitore i taj okus.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u bazama od ribljeg brašna, hrane za ptice i orašastih plodova kao jeftiniji protein.",
    "doughEffects.summary": "Upija prilično tekućine i daje glatko tijesto.",
    "cookingEffects.summary": "Tijekom kuhanja učvrsti se s jajima.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci sa slatkastim, orašastim otpuštanjem mahunarki.",
    "limitations[0]": "Siromašno metioninom: kombinirajte ga sa životinjskim proteinom.",
    "limitations[1]": "Neprženo brašno ima zelen okus mahunarki dok se ne skuha.",
    "limitations[2]": "Veliki udjeli daju guste, teške mamce.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} zadržava ulje, pa ima manje proteina i više energije; odmašćeno brašno je posnije i dulje traje.",
}
PLAIN["defatted_soya_flour"] = {
    "whatIsIt": "Sojino brašno iz kojeg je izdvojeno ulje. Oko 50 posto proteina i 1,5 posto masti.",
    "whyUseIt": "• Isplativ biljni protein\n• Slatkasta nota mahunarki\n• Umjereno veže",
    "inTheDough": "Upija prilično tekućine; tijesto je glatko.",
    "duringCooking": "Učvrsti se s jajima.",
    "finishedBait": "Umjereno čvrsti mamci sa slatkastim, orašastim otpuštanjem.",
    "watchOut": "• Kombinirajte ga sa životinjskim proteinom\n• Sirovo brašno ima okus mahunarki dok se ne skuha\n• Veliki udjeli daju guste mamce",
    "comparedWith[0].text": "Punomasna soja zadržava ulje; odmašćena je posnija.",
}

TECHNICAL["dense_hookbait_weighting_agent"] = {
    "identity.shortDefinition": "Otežavač za mamce za udicu: inertni mineralni prah (oko 1,4 g/ml rastresito) zbog kojeg mamci za udicu tonu i drže se dna.",
    "primaryFunctions[0]": "Mamci za udicu tonu i drže se dna.",
    "primaryFunctions[1]": "Uravnotežuje uzgon pop-up sastojaka.",
    "mechanisms[0].summary": "Gust, netopljiv mineral podiže gustoću mamca iznad gustoće vode.",
    "practicalUses.summary": "1 do 10 posto suhe smjese.",
    "doughEffects.summary": "Dodaje težinu i malo isušuje tijesto; ne veže.",
    "cookingEffects.summary": "Kuhanje ne utječe na njega.",
    "finishedBaitEffects.summary": "Teži mamci za udicu koji brže tonu i čvrsto leže na dnu.",
    "limitations[0]": "Sastav ovisi o proizvodu.",
    "limitations[1]": "Bez hranjive vrijednosti; koristite ga samo za mamce za udicu i u malim količinama.",
    "comparisons[0].summary": "Ljušture školjaka u prahu dodaju i kalcij i zrnatost; {{ingredient:dense_hookbait_weighting_agent}} je gušći.",
}
PLAIN["dense_hookbait_weighting_agent"] = {
    "whatIsIt": "Težak mineralni prah za mamce za udicu.",
    "whyUseIt": "• Mamci za udicu tonu\n• Uravnotežuje pop-up mamce\n• Koristite 1–10 % suhe smjese",
    "inTheDough": "Tijesto je teže i malo suše.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Teži mamci koji tonu i ostaju na mjestu.",
    "watchOut": "• Proizvodi se razlikuju\n• Bez hranjive vrijednosti",
    "comparedWith[0].text": "Ljušture školjaka u prahu lakše su i zrnate.",
}

TECHNICAL["dicalcium_phosphate"] = {
    "identity.shortDefinition": "Dikalcijev fosfat: krmni fosfat koji daje kalcij i fosfor.",
    "primaryFunctions[0]": "Dodaje kalcij i fosfor.",
    "primaryFunctions[1]": "Zaokružuje hranjivost smjesa za dugotrajno prihranjivanje.",
    "mechanisms[0].summary": "Slabo topljiv kalcijev fosfat koji daje oba minerala.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Kuhanje ne utječe na minerale.",
    "finishedBaitEffects.summary": "U tim količinama nema primjetne promjene teksture ni okusa.",
    "limitations[0]": "Smjese bogate ribljim brašnom već nose dovoljno obaju minerala.",
    "limitations[1]": "Ne donosi vlastitu privlačnost.",
    "comparisons[0].summary": "Kalcijev karbonat dodaje samo kalcij; {{ingredient:dicalcium_phosphate}} dodaje i fosfor.",
}
PLAIN["dicalcium_phosphate"] = {
    "whatIsIt": "Krmni mineral s kalcijem i fosforom.",
    "whyUseIt": "• Dodaje kalcij i fosfor.\n• Zaokružuje hranjivost mamaca za dugotrajno prihranjivanje\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Okus i tekstura se ne mijenjaju.",
    "watchOut": "• Smjesama s ribljim brašnom rijetko treba\n• Nema vlastitu privlačnost",
    "comparedWith[0].text": "Kalcijev karbonat daje samo kalcij.",
}

TECHNICAL["disodium_guanylate_e627"] = {
    "identity.shortDefinition": "Dinatrijev gvanilat (E627): natrijeva sol gvanozin monofosfata, snažan pojačivač okusa umami.",
    "primaryFunctions[0]": "Zajedno sa slobodnim aminokiselinama pojačava pikantan okus (umami).",
    "primaryFunctions[1]": "Dodaje pikantan signal koji se brzo otpušta.",
    "mechanisms[0].summary": "Nukleotidi poput IMP-a i GMP-a daju okus umami i snažno pojačavaju okus glutamata i drugih slobodnih aminokiselina; nekoliko vrsta riba reagira na IMP kao na stimulans hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese, zajedno s aminokiselinama ili pikantnom bazom.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja koliko traje kuhanje.",
    "finishedBaitEffects.summary": "Pikantan okus koji se brzo otpušta.",
    "limitations[0]": "Najbolje djeluje s glutamatom ili aminokiselinama; sam malo djeluje.",
    "limitations[1]": "Skup; male količine su dovoljne.",
    "comparisons[0].summary": "Inozinat je blaži nukleotid tipičan za ribu; {{ingredient:disodium_guanylate_e627}} je jači.",
}
PLAIN["disodium_guanylate_e627"] = {
    "whatIsIt": "Snažan pojačivač okusa umami (E627).",
    "whyUseIt": "• Pojačava pikantan okus\n• Djeluje s aminokiselinama\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Pikantan okus koji se brzo otpušta.",
    "watchOut": "• Do izražaja dolazi tek s aminokiselinama ili MSG-om\n• Malo je dovoljno",
    "comparedWith[0].text": "Inozinat je blaži i tipičan za ribu.",
}

TECHNICAL["disodium_inosinate_e631"] = {
    "identity.shortDefinition": "Dinatrijev inozinat (E631): natrijeva sol inozin monofosfata, pojačivač okusa umami.",
    "primaryFunctions[0]": "Zajedno sa slobodnim aminokiselinama pojačava pikantan okus (umami).",
    "primaryFunctions[1]": "Dodaje pikantan signal koji se brzo otpušta.",
    "mechanisms[0].summary": "Nukleotidi poput IMP-a i GMP-a daju okus umami i snažno pojačavaju okus glutamata i drugih slobodnih aminokiselina; nekoliko vrsta riba reagira na IMP kao na stimulans hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese, zajedno s aminokiselinama ili pikantnom bazom.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja koliko traje kuhanje.",
    "finishedBaitEffects.summary": "Pikantan okus koji se brzo otpušta.",
    "limitations[0]": "Najbolje djeluje s glutamatom ili aminokiselinama; sam malo djeluje.",
    "limitations[1]": "Skup; male količine su dovoljne.",
    "comparisons[0].summary": "Gvanilat je jači po gramu; oba se obično prodaju zajedno kao {{ingredient:nucleotides}}.",
}
PLAIN["disodium_inosinate_e631"] = {
    "whatIsIt": "Pojačivač okusa umami (E631).",
    "whyUseIt": "• Pojačava pikantan okus\n• Djeluje s aminokiselinama\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Pikantan okus koji se brzo otpušta.",
    "watchOut": "• Do izražaja dolazi tek s aminokiselinama ili MSG-om\n• Malo je dovoljno",
    "comparedWith[0].text": "Gvanilat je jači; često se koriste zajedno.",
}

TECHNICAL["dmpt"] = {
    "identity.shortDefinition": "DMPT (dimetilpropiotetin): sumporni spoj iz morskih algi, prodaje se kao vrlo topljiv stimulans hranjenja u prahu.",
    "primaryFunctions[0]": "Djeluje kao snažan stimulans hranjenja već u malim količinama.",
    "primaryFunctions[1]": "Dodaje morsku, sumpornu notu.",
    "mechanisms[0].summary": "Kao i betain, metiliran je i vrlo topljiv spoj; pokusi u akvakulturi bilježe jači odziv hranjenja kod nekoliko vrsta riba, iako se dokazi za šarana u mamcima uglavnom temelje na praksi.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan tijekom kuhanja.",
    "finishedBaitEffects.summary": "Signal okusa koji se brzo otpušta i miriše na more.",
    "limitations[0]": "Dokazi za šarana uglavnom potječu iz prakse; tvrdnje uzimajte s oprezom.",
    "limitations[1]": "Predoziran jako miriše.",
    "comparisons[0].summary": "Betain je dobro istražen klasik; {{ingredient:dmpt}} se koristi u manjim količinama i jače miriše.",
}
PLAIN["dmpt"] = {
    "whatIsIt": "Sumporni poticatelj hranjenja iz morskih algi.",
    "whyUseIt": "• Snažan poticatelj hranjenja u malim količinama\n• Dodaje morsku notu\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Morski okus koji se brzo otpušta.",
    "watchOut": "• Dokaz za šarana uglavnom je iskustvo ribiča\n• Predoziran jako miriše",
    "comparedWith[0].text": "Betain je bolje istražen izbor.",
}

TECHNICAL["dried_bread_powder"] = {
    "identity.shortDefinition": "Fino mljeveni sušeni kruh; lagan nosač koji se brzo raspada. U isporučenom stanju oko 12 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Olakšava smjesu i pomaže mamcu da se brzo raspada.",
    "primaryFunctions[1]": "Služi kao jeftin, lagan nosač.",
    "primaryFunctions[2]": "Upija tekuće atraktore.",
    "mechanisms[0].summary": "Škrob je želatinizirao pri pečenju, pa mrvice odmah upijaju vodu i bubre bez kuhanja; pečena struktura je otvorena i lako se raspada.",
    "practicalUses.summary": "Koristi se u 5 do 30 posto suhe smjese u mamcima koji se brzo raspadaju, pastama i smjesama nalik primami.",
    "doughEffects.summary": "Brzo upija tekućinu i čini tijesto mekim i laganim; slabo veže.",
    "cookingEffects.summary": "Tijekom kuhanja malo pridonosi stvrdnjavanju; mamac ostaje mek do srednje čvrst.",
    "finishedBaitEffects.summary": "Lagani mamci koji upijaju vodu i brzo se raspadaju.",
    "limitations[0]": "Brzo se raspada: nije za duge sesije ni za područja sa sitnom ribom.",
    "limitations[1]": "Slabo veže; veliki udjeli čine mamce mrvljivima.",
    "comparisons[0].summary": "{{ingredient:fine_bread_meal}} su pržene; sušeni kruh u prahu svjetliji je i blaži.",
}
PLAIN["dried_bread_powder"] = {
    "whatIsIt": "Fino mljeveni sušeni kruh.",
    "whyUseIt": "• Pomaže mamcima da se brzo raspadaju\n• Jeftin, lagan nosač\n• Upija tekućine",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lagano.",
    "duringCooking": "Tijekom kuhanja malo se stvrdne.",
    "finishedBait": "Lagani mamci koji se brzo raspadaju.",
    "watchOut": "• Brzo se raspada\n• Previše čini mamce mrvljivima",
    "comparedWith[0].text": "Fine krušne mrvice su pržene.",
}

TECHNICAL["egg_albumin"] = {
    "identity.shortDefinition": "Osušeni bjelanjak: gotovo čisti protein jajeta, uglavnom ovalbumin, prodaje se kao fini prah.",
    "primaryFunctions[0]": "Veže tijesto i čvrsto ga stvrdne kad se zagrije.",
    "primaryFunctions[1]": "Stvrdnjava mamce i njihovu koru.",
    "primaryFunctions[2]": "Pomaže zadržati zrak u laganim tijestima za pop-upe.",
    "mechanisms[0].summary": "Proteini bjelanjka pri zagrijavanju na otprilike 60 do 80 Celzijevih stupnjeva razmotavaju se i povezuju te stvaraju čvrst gel koji drži smjesu na okupu.",
    "practicalUses.summary": "Koristi se u oko 3 do 15 posto suhe smjese za stvrdnjavanje mamaca za udicu ili učvršćivanje mrvljive baze; malo je dovoljno.",
    "doughEffects.summary": "Otapa se u tekućini i čini tijesto blago ljepljivim i povezanijim.",
    "cookingEffects.summary": "Tijekom kuhanja brzo se stvrdne i daje tvrdu, gumastu koru; dulje kuhanje dodatno stvrdne mamac.",
    "finishedBaitEffects.summary": "Tvrdi, dugotrajni mamci koji odolijevaju rakovima i sitnoj ribi, ali se sporije raspadaju.",
    "limitations[0]": "Previše čini mamce gumastima i sporima u otpuštanju privlačnosti.",
    "comparisons[0].summary": "Albumin se stvrdne toplinom i snažno veže već u malim količinama, dok {{ingredient:acid_casein}} dodaje čvrstoću kao netopljivi protein za volumen.",
}
PLAIN["egg_albumin"] = {
    "whatIsIt": "Osušeni bjelanjak: gotovo čisti protein jajeta.",
    "whyUseIt": "• Veže tijesto\n• Stvrdnjava mamac i njegovu koru\n• Pomaže tijestima za pop-upe da zadrže zrak",
    "inTheDough": "Otapa se u tekućini i čini tijesto malo ljepljivim.",
    "duringCooking": "Tijekom kuhanja brzo se stvrdne u tvrdu, gumastu koru.",
    "finishedBait": "Tvrdi, dugotrajni mamci koje rakovi i sitna riba ostavljaju na miru.",
    "watchOut": "• Previše čini mamce gumastima i sporima u otpuštanju privlačnosti",
    "comparedWith[0].text": "Albumin lijepi i stvrdne se toplinom već u malim količinama; kiseli kazein dodaje čvrst volumen.",
}

TECHNICAL["egg_biscuit"] = {
    "identity.shortDefinition": "Izmrvljeni jajčani dvopek; slatka, žuta hrana za kondicioniranje ptica. U isporučenom stanju oko 14 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} ista je vrsta s malo više proteina.",
}
PLAIN["egg_biscuit"] = {
    "whatIsIt": "Izmrvljeni slatki jajčani dvopek. Oko 14 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Jajčani biskvit za ptice ista je vrsta, malo bogatiji.",
}

TECHNICAL["egg_compound"] = {
    "identity.shortDefinition": "Osušeno cijelo jaje obogaćeno bjelanjkom za jače stvrdnjavanje; oko 55 posto proteina i 30 posto masti.",
    "primaryFunctions[0]": "Veže i stvrdne mamac čvršće nego samo cijelo jaje.",
    "primaryFunctions[1]": "Emulgira ulja i dodaje mast i protein jajeta.",
    "mechanisms[0].summary": "Dodani bjelanjak povećava udio proteina koji se stvrdnjava toplinom, pa je gel nastao tijekom kuhanja čvršći nego sa samim cijelim jajetom.",
    "mechanisms[1].summary": "Dio od žumanjka drži ulja u tijestu.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese, hidratiziran u jajima prije valjanja.",
    "doughEffects.summary": "Tijesto čini glatkim i povezanim.",
    "cookingEffects.summary": "Tijekom kuhanja čvrsto se stvrdne.",
    "finishedBaitEffects.summary": "Čvrsti mamci glatke kore.",
    "limitations[0]": "Prije valjanja potpuno ga hidratizirajte.",
    "limitations[1]": "Mast ustajali: čuvajte ga zatvorenog.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} ima više masti i slabije se stvrdne; kompaund se stvrdne tvrđe.",
}
PLAIN["egg_compound"] = {
    "whatIsIt": "Osušeno cijelo jaje s dodatnim bjelanjkom.",
    "whyUseIt": "• Stvrdne se čvršće od cijelog jajeta\n• Umiješa ulja, dodaje protein",
    "inTheDough": "Najprije ga umiješajte u jaja; tijesto postaje glatko.",
    "duringCooking": "Čvrsto se stvrdne.",
    "finishedBait": "Čvrsti mamci glatke kore.",
    "watchOut": "• Pustite ga da se potpuno namoči\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Cijelo jaje u prahu masnije je i slabije se stvrdne.",
}

TECHNICAL["egg_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizat proteina jajeta: enzimski hidrolizirani bjelanjak s oko 80 posto proteina, prodaje se kao topljivi peptidi.",
    "primaryFunctions[0]": "Dodaje topljive peptide jajeta koji se brzo otpuštaju.",
    "primaryFunctions[1]": "Podiže udio proteina bez učvršćivanja mamca.",
    "mechanisms[0].summary": "Enzimi cijepaju proteine jajeta na kratke peptide koji se otapaju i više se ne stvrdnjavaju toplinom, pa se otpušta, ali ne veže.",
    "practicalUses.summary": "2 do 15 posto suhe smjese.",
    "doughEffects.summary": "Otapa se i čini tijesto blago ljepljivim.",
    "cookingEffects.summary": "Ništa ne stvrdnjava: za razliku od bjelanjka ne učvršćuje mamac.",
    "finishedBaitEffects.summary": "Brzo otpuštanje peptida; mamac je mekši nego s bjelanjkom.",
    "limitations[0]": "Ne veže: u smjesi zadržite dovoljno proteina koji se stvrdnjava.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "Albumin jajeta tijekom kuhanja se tvrdo stvrdne; {{ingredient:egg_protein_hydrolysate}} se umjesto toga otpušta.",
}
PLAIN["egg_protein_hydrolysate"] = {
    "whatIsIt": "Bjelanjak razgrađen na topljive dijelove.",
    "whyUseIt": "• Peptidi jajeta koji se brzo otpuštaju\n• Protein bez dodatne tvrdoće\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Otapa se i čini tijesto malo ljepljivim.",
    "duringCooking": "Tijekom kuhanja se ne stvrdne.",
    "finishedBait": "Mekši mamci koji jače otpuštaju.",
    "watchOut": "• Ne veže\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Albumin jajeta tvrdo se stvrdne; ovo se otpušta.",
}

TECHNICAL["egg_white_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni bjelanjak kokošjeg jajeta; oko 80 posto proteina, lako se otapa.",
    "primaryFunctions[0]": "Vrlo snažno veže i tijekom kuhanja tvrdo stvrdne mamac.",
    "primaryFunctions[1]": "Stvrdnjava mamce za udicu i njihovu koru.",
    "primaryFunctions[2]": "Zadržava zrak u laganim tijestima za pop-upe.",
    "mechanisms[0].summary": "Ovalbumin i ostali proteini bjelanjka pri zagrijavanju na oko 62 do 80 Celzijevih stupnjeva razmotavaju se i povezuju u čvrst gel.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese za stvrdnjavanje mamaca ili učvršćivanje mrvljive baze.",
    "doughEffects.summary": "Brzo se otapa i čini tijesto ljepljivim i povezanim.",
    "cookingEffects.summary": "Tijekom kuhanja brzo se i tvrdo stvrdne.",
    "finishedBaitEffects.summary": "Tvrdi, izdržljivi mamci koji odolijevaju sitnoj ribi.",
    "limitations[0]": "Previše čini mamce gumastima i sporima u otpuštanju.",
    "limitations[1]": "Snažno vezivo: prilagođavajte u malim koracima.",
    "comparisons[0].summary": "{{ingredient:egg_albumin}} isti je protein bjelanjka; prah sušen raspršivanjem otapa se lakše od nekih granuliranih kvaliteta albumina.",
}
PLAIN["egg_white_powder"] = {
    "whatIsIt": "Osušeni bjelanjak, oko 80 posto proteina.",
    "whyUseIt": "• Vrlo snažno veže\n• Stvrdnjava mamce i koru\n• Pomaže tijestima za pop-upe da zadrže zrak",
    "inTheDough": "Brzo se otapa; tijesto postaje ljepljivo i drži se na okupu.",
    "duringCooking": "Brzo se i tvrdo stvrdne.",
    "finishedBait": "Tvrdi, izdržljivi mamci.",
    "watchOut": "• Previše daje gumaste mamce\n• Prilagođavajte u malim koracima",
    "comparedWith[0].text": "Albumin jajeta isti je protein; prah se lakše otapa.",
}

TECHNICAL["egg_yolk_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni žumanjak; oko 33 posto proteina i 58 posto masti, prirodni emulgator.",
    "primaryFunctions[0]": "Emulgira ulja u tijesto.",
    "primaryFunctions[1]": "Boji mamac žuto i obogaćuje ga mašću.",
    "primaryFunctions[2]": "Stvrdne se samo slabo.",
    "mechanisms[0].summary": "Fosfolipidi žumanjka (lecitin) i lipoproteini drže kapljice ulja raspršene u vodi tijesta.",
    "mechanisms[1].summary": "Proteini žumanjka stvrdnu se zagrijavanjem, ali zbog velikog udjela masti gel ostaje mek.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u uljnim i kremastim mamcima.",
    "doughEffects.summary": "Tijesto čini bogatim, gipkim i blago masnim.",
    "cookingEffects.summary": "Tijekom kuhanja se mekano stvrdne.",
    "finishedBaitEffects.summary": "Meki, bogati žuti mamci.",
    "limitations[0]": "Slabo se stvrdne: kombinirajte ga s vezivom.",
    "limitations[1]": "Bogat mašću: ustajali se, čuvajte ga zatvorenog i na hladnom.",
    "comparisons[0].summary": "{{ingredient:whole_egg_powder}} veže daleko bolje; žumanjak u prahu koristi se za emulgiranje i bogatstvo okusa.",
}
PLAIN["egg_yolk_powder"] = {
    "whatIsIt": "Osušeni žumanjak: oko 58 posto masti.",
    "whyUseIt": "• Umiješa ulja u tijesto\n• Žuta boja i bogatstvo\n• Samo blago stvrdnjavanje",
    "inTheDough": "Tijesto čini bogatim, gipkim i malo masnim.",
    "duringCooking": "Mekano se stvrdne.",
    "finishedBait": "Meki, bogati žuti mamci.",
    "watchOut": "• Kombinirajte ga s vezivom\n• Ustajali se: čuvajte ga zatvorenog",
    "comparedWith[0].text": "Cijelo jaje u prahu veže daleko bolje.",
}

TECHNICAL["eggfood_birdfood_coarse"] = {
    "identity.shortDefinition": "Krupna, mrvljiva jajčana hrana za ptice u kavezu: med, jaje i dvopek. U isporučenom stanju oko 16 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_fine}} je finija i glađe se valja.",
}
PLAIN["eggfood_birdfood_coarse"] = {
    "whatIsIt": "Krupna mrvljiva jajčana hrana za ptice u kavezu. Oko 16 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Fina granulacija valja se glađe.",
}

TECHNICAL["eggfood_birdfood_fine"] = {
    "identity.shortDefinition": "Fina vlažna jajčana hrana za ptice u kavezu: med, jaje i dvopek. U isporučenom stanju oko 17 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:eggfood_birdfood_coarse}} je mrvljiva, krupnija granulacija i daje otvoreniji mamac.",
}
PLAIN["eggfood_birdfood_fine"] = {
    "whatIsIt": "Fina vlažna jajčana hrana za ptice u kavezu. Oko 17 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Krupna granulacija je otvorenija.",
}

TECHNICAL["electrolyte_mineral_blend"] = {
    "identity.shortDefinition": "Mineralna mješavina elektrolita: topljivi kloridi natrija, kalija i magnezija.",
    "primaryFunctions[0]": "Dodaje topljive minerale i slano otpuštanje.",
    "primaryFunctions[1]": "Zaokružuje hranjivost smjesa za dugotrajno prihranjivanje.",
    "mechanisms[0].summary": "Soli se otapaju, brzo otpuštaju i malo snižavaju aktivnost vode.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese, dozirano prema etiketi.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Kuhanje ne utječe na minerale.",
    "finishedBaitEffects.summary": "U tim količinama nema primjetne promjene teksture ni okusa.",
    "limitations[0]": "Ulazi u ukupnu sol mamca.",
    "limitations[1]": "Ne donosi vlastitu privlačnost.",
    "comparisons[0].summary": "Morska sol uglavnom je natrijev klorid; {{ingredient:electrolyte_mineral_blend}} dodaje više kalija i magnezija.",
}
PLAIN["electrolyte_mineral_blend"] = {
    "whatIsIt": "Topljive mineralne soli.",
    "whyUseIt": "• Dodaje topljive minerale i slano otpuštanje.\n• Zaokružuje hranjivost mamaca za dugotrajno prihranjivanje\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Kuhanje je ne mijenja.",
    "finishedBait": "Okus i tekstura se ne mijenjaju.",
    "watchOut": "• Dodaje sol\n• Nema vlastitu privlačnost",
    "comparedWith[0].text": "Morska sol uglavnom je obična sol.",
}

TECHNICAL["enzyme_protein_ppd"] = {
    "identity.shortDefinition": "Markirani morski protein u prahu predprobavljen enzimima (PPD) za brzo oslobađanje aminokiselina. U isporučenom stanju oko 75 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljiv od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Enzimska predprobava ostavlja velik dio proteina kao topljive peptide i slobodne aminokiseline; koliko, navodi tehnički list proizvođača.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto osjetno mekšim i ljepljivijim od iste količine ribljeg brašna; slabo veže.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} usporediv je markirani predprobavljeni riblji protein s malo više proteina; oba se koriste na isti način.",
}
PLAIN["enzyme_protein_ppd"] = {
    "whatIsIt": "Markirani morski protein u prahu predprobavljen enzimima (PPD). Oko 75 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljiv od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je mekše i ljepljivije nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "CPSP 90 usporediv je proizvod.",
}

TECHNICAL["enzyme_treated_fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno obrađeno proteazama da se protein otvori; brže se otpušta i probavlja. U isporučenom stanju oko 70 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljivo od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Obrada proteazama razgrađuje dio proteina u peptide; topljivost ostaje umjerena, pa se većina brašna i dalje ponaša kao riblje brašno.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto malo mekšim od iste količine ribljeg brašna; veže samo umjereno.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:hydrolysed_fishmeal}} je dalje razgrađeno i topljivije; brašno obrađeno enzimima ostaje bliže običnom ribljem brašnu.",
}
PLAIN["enzyme_treated_fishmeal"] = {
    "whatIsIt": "Riblje brašno obrađeno enzimima da se protein otvori. Oko 70 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljivo od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je malo mekše nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Hidrolizirano riblje brašno je topljivije.",
}

TECHNICAL["enzyme_treated_liver"] = {
    "identity.shortDefinition": "Jetra obrađena enzimima: jetra u prahu obrađena proteazama; oko 65 posto proteina i 10 posto masti, topljivija od obične jetre.",
    "primaryFunctions[0]": "Dodaje pikantnu privlačnost jetre s bržim otpuštanjem nego obična jetra.",
    "primaryFunctions[1]": "Povećava udio proteina.",
    "mechanisms[0].summary": "Djelomična obrada proteazama oslobađa peptide i aminokiseline, pa se otapa više nego obična jetra, dok se dio i dalje stvrdnjava.",
    "practicalUses.summary": "2 do 10 posto suhe smjese.",
    "doughEffects.summary": "Djelomično se otapa; tijesto postaje malo ljepljivo.",
    "cookingEffects.summary": "Dio se stvrdne; dio se ispere.",
    "finishedBaitEffects.summary": "Pikantni mamci koji otpuštaju brže nego s običnom jetrom.",
    "limitations[0]": "Mast oksidira: čuvajte je na hladnom i zatvorenu.",
    "limitations[1]": "Jačina obrade razlikuje se među proizvodima.",
    "comparisons[0].summary": "Obična jetra u prahu otpušta sporo; {{ingredient:enzyme_treated_liver}} je između nje i potpunog hidrolizata.",
}
PLAIN["enzyme_treated_liver"] = {
    "whatIsIt": "Jetra u prahu djelomično razgrađena enzimima.",
    "whyUseIt": "• Pikantna privlačnost jetre\n• Otpušta brže od obične jetre\n• Koristite 2–10 % suhe smjese",
    "inTheDough": "Malo ljepljivo.",
    "duringCooking": "Dijelom se stvrdne, dijelom ispere.",
    "finishedBait": "Pikantni mamci s bržim otpuštanjem.",
    "watchOut": "• Čuvajte je na hladnom i zatvorenu\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Obična jetra u prahu otpušta sporije.",
}

TECHNICAL["ethanol_feed_grade"] = {
    "identity.shortDefinition": "Etanol prehrambene ili krmne kvalitete, hlapljivo otapalo (oko 0,79 g/ml) koje služi za otapanje i nošenje koncentrata aroma.",
    "primaryFunctions[0]": "Otapa spojeve arome koji se ne miješaju s vodom.",
    "primaryFunctions[1]": "Ujednačeno raspoređuje aromu kroz tekuće sastojke prije dodavanja praškastih.",
    "mechanisms[0].summary": "Etanol otapa i polarne i nepolarne molekule arome i miješa se s vodom, pa aromu topljivu u ulju unosi u vodeni dio tijesta.",
    "mechanisms[1].summary": "Vrije na oko 78 Celzijevih stupnjeva, pa većina napusti mamac tijekom kuhanja ili sušenja.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,2 do 1 posto suhe smjese (2 do 10 ml po kg), obično kao nosač arome, a ne samostalno.",
    "doughEffects.summary": "Malo razrjeđuje tekućinu i raspršuje arome; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Tijekom kuhanja uglavnom ispari i odnese dio najhlapljivije arome.",
    "finishedBaitEffects.summary": "U kuhanom i na zraku osušenom mamcu ostaje malo etanola.",
    "limitations[0]": "Zapaljiv: držite ga dalje od otvorenog plamena i vrućih ploča.",
    "limitations[1]": "Predoziran u nekuhanoj pasti jako miriše na alkohol.",
    "comparisons[0].summary": "Propilen glikol nosač je koji ostaje u mamcu; {{ingredient:ethanol_feed_grade}} ispari i ostavi aromu.",
}
PLAIN["ethanol_feed_grade"] = {
    "whatIsIt": "Čisti alkohol prehrambene kvalitete, za otapanje aroma.",
    "whyUseIt": "• Otapa arome koje se ne miješaju s vodom\n• Ujednačeno raspoređuje aromu\n• Koristite 2–10 ml po kg suhe smjese",
    "inTheDough": "Pomaže da se aroma ujednačeno umiješa; ne mijenja vezanje.",
    "duringCooking": "Uglavnom ispari, a aroma ostaje.",
    "finishedBait": "U kuhanom mamcu ostaje gotovo nimalo alkohola.",
    "watchOut": "• Zapaljiv\n• Previše u mamcima od paste miriše na alkohol",
    "comparedWith[0].text": "Propilen glikol ostaje u mamcu; etanol ispari.",
}

TECHNICAL["ethyl_maltol"] = {
    "identity.shortDefinition": "Etil maltol: kristalni spoj arome snažnog mirisa šećerne vune i karamele, koristi se kao pojačivač slatke arome.",
    "primaryFunctions[0]": "Dodaje i zaokružuje slatku aromu karamele i bombona.",
    "primaryFunctions[1]": "U vrlo malim količinama pojačava voćne arome i arome vrhnja.",
    "mechanisms[0].summary": "Snažan je spoj arome koji ljudi doživljavaju kao sladak; pojačava slatke arome bez dodavanja šećera.",
    "practicalUses.summary": "0,02 do 0,2 posto suhe smjese, otopljeno u tekućinama.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Prilično postojan pri zagrijavanju; dio arome gubi se s parom.",
    "finishedBaitEffects.summary": "Slatka aroma nalik bombonima.",
    "limitations[0]": "Predoziranje daje preslatku notu zagorenog šećera.",
    "limitations[1]": "U hladnoj vodi otapa se samo umjereno; otopite ga u toploj tekućini ili aromi.",
    "comparisons[0].summary": "Sukraloza dodaje slatki okus; {{ingredient:ethyl_maltol}} dodaje slatki miris.",
}
PLAIN["ethyl_maltol"] = {
    "whatIsIt": "Pojačivač arome slatkog mirisa šećerne vune.",
    "whyUseIt": "• Dodaje slatki miris karamele\n• Pojačava voćne arome i arome vrhnja\n• Koristite 0,02–0,2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari.",
    "finishedBait": "Slatki miris nalik bombonima.",
    "watchOut": "• Previše miriše zagoreno i preslatko\n• Otopite ga u toploj tekućini",
    "comparedWith[0].text": "Sukraloza zaslađuje okus; etil maltol zaslađuje miris.",
}

TECHNICAL["extruded_full_fat_soy_meal"] = {
    "identity.shortDefinition": "Ekstrudirana punomasna sojina sačma; kuhana pod tlakom, probavljiva i masna. U isporučenom stanju oko 36 posto proteina i 19 posto masti.",
    "primaryFunctions[0]": "Daje biljni protein (36 posto) s najboljim omjerom aminokiselina među uobičajenim mahunarkama.",
    "primaryFunctions[1]": "Dodaje sojino ulje za energiju i bogat, slatkasto-orašast okus.",
    "primaryFunctions[2]": "Umjereno veže i dobro upija vodu.",
    "mechanisms[0].summary": "Sojin protein bogat je lizinom, ali ograničen metioninom; ulje ostaje u brašnu.",
    "mechanisms[1].summary": "Sirova soja nosi inhibitore tripsina i zelen okus mahunarki; toplinska obrada ekstrudiranjem inaktivira većinu inhibitora i zaslađuje okus.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u bazama od ribljeg brašna, hrane za ptice i orašastih plodova kao jeftiniji protein.",
    "doughEffects.summary": "Upija prilično tekućine i daje glatko tijesto koje je bogato i blago uljasto.",
    "cookingEffects.summary": "Tijekom kuhanja učvrsti se s jajima.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci sa slatkastim, orašastim otpuštanjem mahunarki i malo ulja.",
    "limitations[0]": "Siromašna metioninom: kombinirajte je sa životinjskim proteinom.",
    "limitations[1]": "Ulje s vremenom ustajali: čuvajte je na hladnom.",
    "limitations[2]": "Veliki udjeli daju guste, teške mamce.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} je finije brašno istog sastava; ekstrudirana sačma krupnija je i temeljitije kuhana.",
}
PLAIN["extruded_full_fat_soy_meal"] = {
    "whatIsIt": "Ekstrudirana punomasna sojina sačma: kuhana i probavljiva. Oko 36 posto proteina i 19 posto masti.",
    "whyUseIt": "• Isplativ biljni protein\n• Sojino ulje i bogat orašast okus\n• Umjereno veže",
    "inTheDough": "Upija prilično tekućine; tijesto je glatko i malo uljasto.",
    "duringCooking": "Učvrsti se s jajima.",
    "finishedBait": "Umjereno čvrsti mamci sa slatkastim, orašastim otpuštanjem.",
    "watchOut": "• Kombinirajte je sa životinjskim proteinom\n• Čuvajte je na hladnom: ulje ustajali\n• Veliki udjeli daju guste mamce",
    "comparedWith[0].text": "Punomasno sojino brašno je finije.",
}

TECHNICAL["fenugreek"] = {
    "identity.shortDefinition": "Cijelo sjeme piskavice s aromom javora i karija. U isporučenom stanju oko 23 posto proteina i 10 posto vlakana.",
    "primaryFunctions[0]": "Dodaje snažnu aromu javora i karija koja se dobro otpušta.",
    "primaryFunctions[1]": "Daje začinski, pikantan karakter mamcima od hrane za ptice i začinskim mamcima.",
    "mechanisms[0].summary": "Aroma uglavnom potječe od sotolona, koji već u sićušnim koncentracijama miriše na javor i kari i otapa se u vodi.",
    "mechanisms[1].summary": "Ovojnica sjemena sadrži galaktomananu gumu, koja bubri u vodi.",
    "practicalUses.summary": "Koristi se u 1 do 10 posto suhe smjese; cijelo sjeme najprije namočite ili skuhajte.",
    "doughEffects.summary": "Cijelo sjeme ostaje u obliku čestica; namakanjem nabubri i omekša.",
    "cookingEffects.summary": "Aroma se tijekom kuhanja pojača.",
    "finishedBaitEffects.summary": "Mamci sa snažnim, začinsko-slatkim otpuštanjem.",
    "limitations[0]": "Snažna aroma: predoziranje nadjača sve ostalo.",
    "limitations[1]": "U velikim količinama blago gorko.",
    "comparisons[0].summary": "{{ingredient:fenugreek_powder}} brže oslobađa aromu i ujednačeno se umiješa; cijelo sjeme otpušta sporije i dodaje čestice.",
}
PLAIN["fenugreek"] = {
    "whatIsIt": "Cijelo sjeme piskavice s aromom javora i karija.",
    "whyUseIt": "• Snažan miris javora i karija koji se dobro otpušta\n• Začinski, pikantan karakter",
    "inTheDough": "Cijelo sjeme najprije namočite; omekša i nabubri.",
    "duringCooking": "Miris se tijekom kuhanja pojača.",
    "finishedBait": "Mamci sa snažnim začinsko-slatkim otpuštanjem.",
    "watchOut": "• Malo je dovoljno\n• Gorko u velikim količinama",
    "comparedWith[0].text": "Prah brže otpušta i ujednačeno se umiješa.",
}

TECHNICAL["fenugreek_powder"] = {
    "identity.shortDefinition": "Mljeveno sjeme piskavice; snažna aroma javora i karija. U isporučenom stanju oko 23 posto proteina i 10 posto vlakana.",
    "primaryFunctions[0]": "Dodaje snažnu aromu javora i karija koja se dobro otpušta.",
    "primaryFunctions[1]": "Daje začinski, pikantan karakter mamcima od hrane za ptice i začinskim mamcima.",
    "mechanisms[0].summary": "Aroma uglavnom potječe od sotolona, koji već u sićušnim koncentracijama miriše na javor i kari i otapa se u vodi.",
    "mechanisms[1].summary": "Ovojnica sjemena sadrži galaktomananu gumu, koja bubri u vodi.",
    "practicalUses.summary": "Koristi se u 1 do 5 posto suhe smjese; malo je dovoljno.",
    "doughEffects.summary": "Upija nešto tekućine i malo zgušnjava; u malim količinama malo djeluje.",
    "cookingEffects.summary": "Aroma se tijekom kuhanja pojača.",
    "finishedBaitEffects.summary": "Mamci sa snažnim, začinsko-slatkim otpuštanjem.",
    "limitations[0]": "Snažna aroma: predoziranje nadjača sve ostalo.",
    "limitations[1]": "U velikim količinama blago gorka.",
    "comparisons[0].summary": "Cijelo sjeme ({{ingredient:fenugreek}}) otpušta sporije i dodaje čestice.",
}
PLAIN["fenugreek_powder"] = {
    "whatIsIt": "Mljeveno sjeme piskavice snažne arome javora i karija.",
    "whyUseIt": "• Snažan miris javora i karija koji se dobro otpušta\n• Začinski, pikantan karakter",
    "inTheDough": "U malim količinama malo utječe na tijesto.",
    "duringCooking": "Miris se tijekom kuhanja pojača.",
    "finishedBait": "Mamci sa snažnim začinsko-slatkim otpuštanjem.",
    "watchOut": "• Malo je dovoljno\n• Gorka u velikim količinama",
    "comparedWith[0].text": "Cijelo sjeme otpušta sporije.",
}

TECHNICAL["fermented_fish_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt fermentirane ribe; oštar, pikantan i vrlo topljiv. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi pikantan riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Fermentacija razgrađuje riblji protein u slobodne aminokiseline i stvara amine i kiseline jakog mirisa, sve otopljeno.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:fish_sauce_powder}} osušeni je, soljeni pandan za suhu smjesu.",
}
PLAIN["fermented_fish_extract"] = {
    "whatIsIt": "Oštar tekući ekstrakt fermentirane ribe.",
    "whyUseIt": "• Brz pikantan riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Riblji umak u prahu suhi je pandan.",
}

TECHNICAL["fermented_fish_powder"] = {
    "identity.shortDefinition": "Osušena fermentirana riba s djelomično predprobavljenim proteinom i vrlo jakom aromom. U isporučenom stanju oko 60 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljiva od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Fermentacija razgrađuje dio proteina u slobodne aminokiseline i daje amine i kiseline jakog mirisa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto malo mekšim od iste količine ribljeg brašna; slabo veže.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte je zatvorenu, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:fermented_fishmeal}} blaže je fermentirano brašno; prah jače miriše i topljiviji je.",
}
PLAIN["fermented_fish_powder"] = {
    "whatIsIt": "Osušena fermentirana riba vrlo jake arome. Oko 60 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljiva od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je malo mekše nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte je zatvorenu, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Fermentirano riblje brašno je blaže.",
}

TECHNICAL["fermented_fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno fermentirano mliječnim bakterijama; kiselkasto, s djelomično predprobavljenim proteinom. U isporučenom stanju oko 65 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljivo od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Mliječne bakterije snižavaju pH, a njihovi enzimi djelomično razgrađuju protein, što daje slobodne aminokiseline i kiselkastu notu.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto malo mekšim od iste količine ribljeg brašna; veže samo umjereno.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "Standardno {{ingredient:fishmeal}} neutralnog je okusa i sporo otpušta; fermentirano brašno je kiselkasto i brže otpušta.",
}
PLAIN["fermented_fishmeal"] = {
    "whatIsIt": "Riblje brašno fermentirano mliječnim bakterijama. Oko 65 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljivo od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je malo mekše nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Obično riblje brašno blaže je i sporije; ovo je kiselkasto i brže.",
}

TECHNICAL["fermented_grain_liquid"] = {
    "identity.shortDefinition": "Tekućina od fermentiranih žitarica; kisela, s notom kvasca i topljiva.",
    "primaryFunctions[0]": "Dodaje kiseo, fermentiran okus kvasca.",
    "primaryFunctions[1]": "Brzo se otpušta iz mamca.",
    "mechanisms[0].summary": "Kvasci i mliječne bakterije fermentiraju šećere žitarica u kiseline, alkohole i spojeve arome te oslobađaju nešto aminokiselina.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s kiselim, fermentiranim otpuštanjem s notom kvasca.",
    "limitations[0]": "Često slana: previše čini mamce opornima.",
    "limitations[1]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:csl}} je kukuruzna močevina bogatija proteinom; tekućina od žitarica lakša je i s više note kvasca.",
}
PLAIN["fermented_grain_liquid"] = {
    "whatIsIt": "Tekućina od fermentiranih žitarica; kisela, s notom kvasca.",
    "whyUseIt": "• Kiseo, fermentiran okus kvasca\n• Brzo se otpušta",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Mamci s kiselim, fermentiranim otpuštanjem s notom kvasca.",
    "watchOut": "• Često slana: koristite malo\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "CSL je bogatiji proteinom.",
}

TECHNICAL["fermented_shrimp_paste"] = {
    "identity.shortDefinition": "Fermentirani, soljeni mljeveni škampi u obliku paste; vrlo oštra. U isporučenom stanju oko 25 posto proteina; soljena.",
    "primaryFunctions[0]": "Već u vrlo malom udjelu dodaje oštru, pikantnu notu fermentiranih škampa.",
    "primaryFunctions[1]": "Pojačava profile okusa rakova i začina.",
    "mechanisms[0].summary": "Soljeni škampi fermentiraju tjednima; njihovi vlastiti enzimi i mikrobi razgrađuju protein u slobodne aminokiseline, osobito glutamat, i stvaraju amine jakog mirisa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 0,5 do 3 posto suhe smjese; prije miješanja izmrvite je i raspršite u jajima ili tekućinama, inače ostavlja grudice.",
    "doughEffects.summary": "Raspršuje se u tekućini i u tako malim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Miris tijekom kuhanja malo omekša, ali ostaje jak.",
    "finishedBaitEffects.summary": "Mamci s oštrim pikantnim otpuštanjem.",
    "limitations[0]": "Vrlo slana i oštra: predoziranje čini mamac opornim.",
    "limitations[1]": "Grudice stvaraju mjesta jakog okusa ako se najprije ne rasprši.",
    "comparisons[0].summary": "{{ingredient:belachan_shrimp_paste}} je osušeni oblik u bloku s više proteina i jačim mirisom.",
}
PLAIN["fermented_shrimp_paste"] = {
    "whatIsIt": "Fermentirani mljeveni škampi u obliku paste.",
    "whyUseIt": "• Oštra pikantna nota škampa\n• Pojačava mamce od plodova mora i začinske mamce",
    "inTheDough": "Najprije je umiješajte u jaja; u malim količinama ne mijenja tijesto.",
    "duringCooking": "Miris malo omekša, ali ostaje jak.",
    "finishedBait": "Oštro pikantno otpuštanje.",
    "watchOut": "• Vrlo slana i jaka: koristite malo\n• Prije miješanja razbijte grudice",
    "comparedWith[0].text": "Belachan je suši, jači oblik u bloku.",
}

TECHNICAL["fermented_soy_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt fermentirane soje; duboka pikantna nota umami.",
    "primaryFunctions[0]": "Dodaje pikantan, fermentiran okus umami.",
    "primaryFunctions[1]": "Brzo se otpušta iz mamca.",
    "mechanisms[0].summary": "Plijesni i bakterije razgrađuju sojin protein u slobodne aminokiseline, ponajprije glutamat, koje daju okus umami.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s pikantnim, fermentiranim otpuštanjem umamija.",
    "limitations[0]": "Često slan: previše čini mamce opornima.",
    "limitations[1]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:koji_fermented_grain_extract}} dodaje fermentiranu rižu za slađu notu.",
}
PLAIN["fermented_soy_extract"] = {
    "whatIsIt": "Tekući ekstrakt fermentirane soje; dubok umami.",
    "whyUseIt": "• Pikantan, fermentiran okus umami\n• Brzo se otpušta",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Mamci s pikantnim, fermentiranim otpuštanjem umamija.",
    "watchOut": "• Često slan: koristite malo\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Ekstrakt s kojijem je slađi.",
}

TECHNICAL["fermented_soybean_powder"] = {
    "identity.shortDefinition": "Sojina sačma fermentirana bakterijama; djelomično predprobavljena i kiselkasta. U isporučenom stanju oko 48 posto proteina.",
    "primaryFunctions[0]": "Daje biljni protein koji je lakše probavljiv od obične sojine sačme.",
    "primaryFunctions[1]": "Dodaje kiselkastu, pikantnu fermentiranu notu koja se brže otpušta.",
    "mechanisms[0].summary": "Bakterijska fermentacija razgrađuje dio proteina u peptide i slobodne aminokiseline te razgrađuje velik dio inhibitora tripsina i neprobavljivih šećera sirove soje.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u pikantnim bazama i bazama od ribljeg brašna.",
    "doughEffects.summary": "Upija tekućinu i daje malo mekše tijesto od običnog sojina brašna.",
    "cookingEffects.summary": "Učvrsti se s jajima; kiselkasta nota tijekom kuhanja omekša.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci s pikantnim, kiselkastim otpuštanjem.",
    "limitations[0]": "Siromašna metioninom kao i sva soja.",
    "limitations[1]": "Fermentirani miris nije svačiji ukus u slatkim mamcima.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} je obična pržena soja; fermentirana sačma probavljivija je, topljivija i pikantnija.",
}
PLAIN["fermented_soybean_powder"] = {
    "whatIsIt": "Fermentirana sojina sačma: kiselkasta i lakše probavljiva. Oko 48 posto proteina.",
    "whyUseIt": "• Lakše probavljiva od obične soje\n• Kiselkasto, pikantno otpuštanje",
    "inTheDough": "Daje malo mekše tijesto od sojina brašna.",
    "duringCooking": "Učvrsti se s jajima; kiselkastost omekša.",
    "finishedBait": "Čvrsti mamci s pikantnim, kiselkastim otpuštanjem.",
    "watchOut": "• Kombinirajte je sa životinjskim proteinom\n• Više pristaje pikantnim nego slatkim mamcima",
    "comparedWith[0].text": "Sojino brašno je obično; ovo je probavljivije i pikantnije.",
}

TECHNICAL["fine_bread_meal"] = {
    "identity.shortDefinition": "Fine pržene krušne mrvice; nosač koji se brzo raspada, za smjese nalik primami. U isporučenom stanju oko 11 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Olakšavaju smjesu i pomažu mamcu da se brzo raspada.",
    "primaryFunctions[1]": "Služe kao jeftin, lagan nosač.",
    "primaryFunctions[2]": "Upijaju tekuće atraktore.",
    "mechanisms[0].summary": "Škrob je želatinizirao pri pečenju, pa mrvice odmah upijaju vodu i bubre bez kuhanja; pečena struktura je otvorena i lako se raspada.",
    "practicalUses.summary": "Koriste se u 5 do 30 posto suhe smjese u mamcima koji se brzo raspadaju, pastama i smjesama nalik primami.",
    "doughEffects.summary": "Brzo upijaju tekućinu i čine tijesto mekim i laganim; slabo vežu.",
    "cookingEffects.summary": "Tijekom kuhanja malo pridonose stvrdnjavanju; mamac ostaje mek do srednje čvrst.",
    "finishedBaitEffects.summary": "Lagani mamci koji upijaju vodu i brzo se raspadaju.",
    "limitations[0]": "Brzo se raspadaju: nisu za duge sesije ni za područja sa sitnom ribom.",
    "limitations[1]": "Slabo vežu; veliki udjeli čine mamce mrvljivima.",
    "comparisons[0].summary": "{{ingredient:coarse_bread_crumb}} više otvaraju teksturu i slabije vežu.",
}
PLAIN["fine_bread_meal"] = {
    "whatIsIt": "Fine pržene krušne mrvice.",
    "whyUseIt": "• Pomažu mamcima da se brzo raspadaju\n• Jeftin, lagan nosač\n• Upijaju tekućine",
    "inTheDough": "Brzo upijaju tekućinu; tijesto je meko i lagano.",
    "duringCooking": "Tijekom kuhanja malo se stvrdnu.",
    "finishedBait": "Lagani mamci koji se brzo raspadaju.",
    "watchOut": "• Brzo se raspadaju\n• Previše čini mamce mrvljivima",
    "comparedWith[0].text": "Krupne mrvice su otvorenije.",
}

TECHNICAL["fine_calcium_carbonate"] = {
    "identity.shortDefinition": "Fini kalcijev karbonat: mikronizirani kalcijev karbonat; gusto bijelo mineralno punilo.",
    "primaryFunctions[0]": "Mamci za udicu tonu i drže se dna.",
    "primaryFunctions[1]": "Uravnotežuje uzgon pop-up sastojaka.",
    "mechanisms[0].summary": "Mikronizirani kalcijev karbonat gust je i pri pH mamca netopljiv; u kiselom mamcu neutralizira kiselinu.",
    "practicalUses.summary": "1 do 10 posto suhe smjese.",
    "doughEffects.summary": "Dodaje težinu i malo isušuje tijesto; ne veže.",
    "cookingEffects.summary": "Kuhanje ne utječe na njega.",
    "finishedBaitEffects.summary": "Teži mamci za udicu koji brže tonu i čvrsto leže na dnu.",
    "limitations[0]": "Neutralizira kiseline, što slabi kisele konzervanse.",
    "limitations[1]": "Bez hranjive vrijednosti; koristite ga samo za mamce za udicu i u malim količinama.",
    "comparisons[0].summary": "Ljušture školjaka u prahu krupnije su; {{ingredient:fine_calcium_carbonate}} je gladak i izbjeljuje pastu.",
}
PLAIN["fine_calcium_carbonate"] = {
    "whatIsIt": "Fini bijeli mineralni prah.",
    "whyUseIt": "• Mamci za udicu tonu\n• Uravnotežuje pop-up mamce\n• Koristite 1–10 % suhe smjese",
    "inTheDough": "Tijesto je teže i malo suše.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Teži mamci koji tonu i ostaju na mjestu.",
    "watchOut": "• Poništava kisele konzervanse\n• Bez hranjive vrijednosti",
    "comparedWith[0].text": "Ljušture školjaka u prahu su zrnate.",
}

TECHNICAL["fish_amino_compound"] = {
    "identity.shortDefinition": "Slobodne aminokiseline ribljeg podrijetla u tekućem obliku.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje riblji profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} osim aminokiselina nosi i peptide i dozira se više; kompleks je koncentriraniji u slobodnim aminokiselinama.",
}
PLAIN["fish_amino_compound"] = {
    "whatIsIt": "Slobodne aminokiseline ribljeg podrijetla u tekućem obliku.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Riblji profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Riblji hidrolizat nosi i peptide.",
}

TECHNICAL["fish_hydrolysate"] = {
    "identity.shortDefinition": "Kiselinom stabiliziran tekući hidrolizat cijele ribe, klasičan dodatak za namakanje i paste. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} osušeni je oblik, dozira se sa suhom smjesom i mnogo je jači po gramu.",
}
PLAIN["fish_hydrolysate"] = {
    "whatIsIt": "Klasičan tekući hidrolizat cijele ribe, konzerviran kiselinom.",
    "whyUseIt": "• Brz riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Prah ide u suhu smjesu i jači je po gramu.",
}

TECHNICAL["fish_hydrolysate_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni enzimski hidrolizat ribljeg proteina; vrlo topljivi peptidi. U isporučenom stanju oko 80 posto proteina i 4 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan riblji okus dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} tekući je oblik i računa se kao dio tekućih sastojaka; prah je koncentriraniji i dozira se sa suhom smjesom.",
}
PLAIN["fish_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem osušeni riblji protein razgrađen enzimima. Oko 80 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan riblji okus u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ga zatvorenog: upija vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Tekući hidrolizat ide s tekućim sastojcima; prah je jači po gramu.",
}

TECHNICAL["fish_oil"] = {
    "identity.shortDefinition": "Riblje ulje: rafinirano ulje inćuna i srdele, bogato omega-3 masnim kiselinama EPA i DHA.",
    "primaryFunctions[0]": "Dodaje opću riblju aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "Dodaje se 5 do 50 ml po kg suhe smjese, umućeno u jaja, kao energetsko ulje i nosač arome u morskim mamcima; u hladnoj vodi držite se donje granice, jer se ribe tada manje hrane, a uljani mamac sporije otpušta.",
    "doughEffects.summary": "Pri otprilike jedan posto smjese obavija čestice, čini tijesto glađim i blago skliskim i omogućuje nešto manje jaja; mnogo više i pasta se razmazuje i puca pri valjanju.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Rafiniranje uklanja dio mirisa.",
    "comparisons[0].summary": "Ulje lososa slađeg je mirisa; {{ingredient:fish_oil}} je opće, ekonomično morsko ulje.",
}
PLAIN["fish_oil"] = {
    "whatIsIt": "Rafinirano ulje od sitne ribe poput inćuna i srdele.",
    "whyUseIt": "• Dodaje opću riblju aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Glatko i malo sklisko; mnogo više i tijesto se razmazuje.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Rafinirano: blažeg mirisa",
    "comparedWith[0].text": "Ulje lososa slađe miriše.",
}

TECHNICAL["fish_protein_hydrolysate"] = {
    "identity.shortDefinition": "Tekući enzimski hidrolizat ribljeg proteina; topljivi peptidi koji se brzo otpuštaju. U isporučenom stanju oko 16 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese s jajima u morskim mamcima, računato kao tekući sastojak, ili se koristi nerazrijeđen za namakanje koje mamcu za udicu daje brzo riblje otpuštanje.",
    "doughEffects.summary": "Rijetka, slana tekućina koja ide s jajima; u uobičajenoj količini osjetno razrjeđuje tijesto, pa zadržite malo jaja, a peptidi ostavljaju pastu blago ljepljivom.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} se radi od cijele ribe i ima malo manje proteina; oba se koriste na isti način.",
}
PLAIN["fish_protein_hydrolysate"] = {
    "whatIsIt": "Tekući riblji protein razgrađen enzimima.",
    "whyUseIt": "• Brz riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Rijedak i slan: dodajte ga u jaja i zadržite malo jaja.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Riblji hidrolizat inačica je od cijele ribe, malo slabija.",
}

TECHNICAL["fish_sauce_powder"] = {
    "identity.shortDefinition": "Osušeni fermentirani riblji umak; izrazito pikantan i jako začinjen. U isporučenom stanju oko 25 posto proteina.",
    "primaryFunctions[0]": "Dodaje trenutačan pikantan riblji okus koji se otapa iz mamca.",
    "primaryFunctions[1]": "U malom udjelu pojačava baze od plodova mora i ribe.",
    "mechanisms[0].summary": "Kuhanjem se izdvajaju mali topljivi spojevi mesa - slobodne aminokiseline, nukleotidi, betain i soli - bez mnogo neoštećenog proteina, pa se gotovo sve otapa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 0,5 do 2 posto suhe smjese ili otopljen u tekućinama za namakanje i pastu.",
    "doughEffects.summary": "Otapa se i čini tijesto malo mekšim i ljepljivijim; gotovo ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem okusa koje slabi kako se ekstrakt ispire.",
    "limitations[0]": "Privlači vlagu: čuvajte ga zatvorenog i na suhom.",
    "limitations[1]": "Vrlo slan i jako začinjen; previše čini mamce opornima.",
    "comparisons[0].summary": "{{ingredient:fermented_fish_extract}} tekući je pandan i računa se kao dio tekućih sastojaka.",
}
PLAIN["fish_sauce_powder"] = {
    "whatIsIt": "Osušeni fermentirani riblji umak: izrazito pikantan i slan.",
    "whyUseIt": "• Trenutačan pikantan riblji okus\n• Pojačava mamce od plodova mora i ribe",
    "inTheDough": "Otapa se i čini tijesto malo mekšim.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo, snažno otpuštanje okusa koje slabi.",
    "watchOut": "• Čuvajte ga zatvorenog i na suhom\n• Vrlo slan: koristite malo",
    "comparedWith[0].text": "Tekući riblji ekstrakt je mokri pandan.",
}

TECHNICAL["fish_solubles_liquid"] = {
    "identity.shortDefinition": "Koncentrirani riblji topljivci s oko 50 posto suhe tvari; gusti, oštri i vrlo topljivi. U isporučenom stanju oko 30 posto proteina.",
    "primaryFunctions[0]": "Unose u mamac topljivi riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuju dio tekućine u tijestu i pritom dodaju privlačnost.",
    "mechanisms[0].summary": "Vodena faza istisnuta iz kuhane ribe pri proizvodnji brašna, ukuhana; sadrži peptide, slobodne aminokiseline, amine i nukleotide.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaju se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koriste nerazrijeđeni ili razrijeđeni za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računaju se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja mogu se pokvariti: čuvajte ih na hladnom i zatvorene te ih protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} isti su materijal osušen, doziraju se sa suhom smjesom.",
}
PLAIN["fish_solubles_liquid"] = {
    "whatIsIt": "Koncentrirani riblji topljivci: gusti, oštri i vrlo topljivi.",
    "whyUseIt": "• Brz riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaju privlačnost kao dio tekućine",
    "inTheDough": "Računaju se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ih na hladnom i zatvorene; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Riblji topljivci u prahu isto su, ali osušeno.",
}

TECHNICAL["fish_solubles_powder"] = {
    "identity.shortDefinition": "Osušeni koncentrirani riblji topljivci: topljivi peptidi, amini i slobodne aminokiseline. U isporučenom stanju oko 65 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Oslobađaju brz, snažan riblji okus dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daju protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podižu privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Topljivci su vodena faza istisnuta iz kuhane ribe pri proizvodnji brašna, ukuhana i osušena: peptidi, slobodne aminokiseline, amini i nukleotidi koji se odmah otapaju i brzo napuštaju mamac.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koriste se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljeni u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapaju se u jajima i tekućini i čine tijesto mekšim i ljepljivijim; vrlo malo vežu, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlače vlagu iz zraka: čuvajte ih zatvorene i na suhom, inače se zgrudvaju.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_liquid}} isti su materijal prije sušenja i računaju se kao dio tekućih sastojaka.",
}
PLAIN["fish_solubles_powder"] = {
    "whatIsIt": "Osušeni koncentrirani riblji topljivci. Oko 65 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan riblji okus u vodi\n• Lako probavljivi\n• Djeluju u hladnoj vodi",
    "inTheDough": "Otapaju se i čine tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdnu se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ih zatvorene: upijaju vlagu\n• U velikim količinama mogu biti gorki",
    "comparedWith[0].text": "Tekući riblji topljivci isto su, ali neosušeno.",
}

TECHNICAL["fish_stim"] = {
    "identity.shortDefinition": "Fish Stim: stimulans okusa u prahu ribljeg podrijetla.",
    "primaryFunctions[0]": "Dodaje riblji, pikantan signal okusa.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; peptidi i aminokiseline ribljeg podrijetla nose morski signal.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, dozirano prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom postojan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu ne možete provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Squid Stim daje slađu notu lignje; {{ingredient:fish_stim}} opću riblju.",
}
PLAIN["fish_stim"] = {
    "whatIsIt": "Pojačivač ribljeg okusa u prahu.",
    "whyUseIt": "• Dodaje riblji, pikantan signal okusa.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnosi kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Squid Stim je slađi.",
}

TECHNICAL["fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno opće kvalitete: cijela riba i riblji ostaci miješanih vrsta, kuhani, prešani, sušeni i mljeveni. U isporučenom stanju oko 64 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (64 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 64 posto proteina i 9 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} suši se na niskoj temperaturi i prodaje po razredu probavljivosti; opće riblje brašno jeftinija je svakodnevna kvaliteta i više varira od serije do serije.",
}
PLAIN["fishmeal"] = {
    "whatIsIt": "Opće riblje brašno od miješanih vrsta, svakodnevna morska baza. Oko 64 posto proteina i 9 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "LT94 je blago sušena, probavljivija vrhunska kvaliteta; ovo je jeftinije svakodnevno brašno.",
}

TECHNICAL["fluoro_dye_blend"] = {
    "identity.shortDefinition": "Mješavina fluo bojila: mješavina jarkih fluorescentnih bojila prehrambene kvalitete.",
    "primaryFunctions[0]": "Daje žive, dobro vidljive boje.",
    "primaryFunctions[1]": "Mamce je lakše razlikovati i vidjeti.",
    "mechanisms[0].summary": "Fluorescentna bojila upijaju svjetlost i ponovno je isijavaju jače, pa se mamci ističu u vodi.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese; dozirajte dok ne postignete željenu nijansu.",
    "doughEffects.summary": "Boji tijesto; za ujednačenu nijansu najprije je pomiješajte s tekućinama.",
    "cookingEffects.summary": "Većina fluorescentnih bojila podnosi kratko kuhanje; dugo kuhanje ih zatamnjuje.",
    "finishedBaitEffects.summary": "Obojeni mamci; u tim količinama bez hranjive vrijednosti i bez okusa.",
    "limitations[0]": "Nijanse blijede pri dugom kuhanju i na suncu.",
    "limitations[1]": "Samo boja: ne dodaje privlačnost okusom.",
    "comparisons[0].summary": "Fluo bojila za mamce za udicu inačica su s jednom nijansom; {{ingredient:fluoro_dye_blend}} je gotova mješavina.",
}
PLAIN["fluoro_dye_blend"] = {
    "whatIsIt": "Jarka fluorescentna bojila.",
    "whyUseIt": "• Daje žive, dobro vidljive boje.\n• Mamci se lakše razlikuju\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Boji tijesto; za ujednačenu nijansu najprije je umiješajte u jaja.",
    "duringCooking": "Tijekom kuhanja zadrži većinu boje.",
    "finishedBait": "Obojeni mamci.",
    "watchOut": "• Blijedi na suncu i pri dugom kuhanju\n• Samo boja, bez okusa",
    "comparedWith[0].text": "Fluo bojila su pojedinačne nijanse.",
}

TECHNICAL["fluoro_dyes"] = {
    "identity.shortDefinition": "Fluo bojila: jarka fluorescentna bojila za dobro vidljive mamce za udicu.",
    "primaryFunctions[0]": "Daje mamcima za udicu živu fluorescentnu boju.",
    "primaryFunctions[1]": "Mamci za udicu ističu se među hranom za prihranu.",
    "mechanisms[0].summary": "Fluorescentna bojila upijaju svjetlost i ponovno je isijavaju na većoj valnoj duljini, pa na dnevnom svjetlu jarko svijetle.",
    "practicalUses.summary": "0,05 do 1 posto suhe smjese.",
    "doughEffects.summary": "Za ujednačeno raspoređivanje pomiješajte ih s praškastim sastojcima; ne utječu na vezanje.",
    "cookingEffects.summary": "Dugo kuhanje zatamni neka bojila.",
    "finishedBaitEffects.summary": "Mamci za udicu žive fluorescentne boje.",
    "limitations[0]": "Blijede na suncu.",
    "limitations[1]": "Samo vizualno: bez hranjive vrijednosti i bez okusa.",
    "comparisons[0].summary": "Mješavina dolazi u gotovoj nijansi; {{ingredient:fluoro_dyes}} su pojedinačne nijanse koje sami miješate.",
}
PLAIN["fluoro_dyes"] = {
    "whatIsIt": "Jarka fluorescentna bojila.",
    "whyUseIt": "• Živa fluorescentna boja\n• Mamci za udicu se ističu\n• Koristite 0,05–1 % suhe smjese",
    "inTheDough": "Pomiješajte ih s praškastim sastojcima.",
    "duringCooking": "Dugo kuhanje zatamni boju.",
    "finishedBait": "Mamci za udicu žive fluorescentne boje.",
    "watchOut": "• Blijede na suncu\n• Samo izgled: bez hranjive vrijednosti",
    "comparedWith[0].text": "Mješavina je gotova.",
}

TECHNICAL["food_grade_microballoons"] = {
    "identity.shortDefinition": "Prehrambeni mikrobaloni: šuplji mikrobaloni prehrambene kvalitete (oko 0,14 g/ml) za plutajuće mamce za udicu.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daju uzgon šupljim kuglicama prehrambene kvalitete.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Tanke ovojnice zarobljavaju plin i snižavaju gustoću mamca.",
    "practicalUses.summary": "2 do 8 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Lagani i prašnjavi; pasta postaje lakša.",
    "cookingEffects.summary": "Uobičajeno kuhanje ne utječe na njih.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Previše slabi pastu.",
    "limitations[1]": "Inertni: bez hranjive vrijednosti i bez privlačnosti; koristite ih samo za mamce za udicu.",
    "comparisons[0].summary": "Fenolni mikrobaloni tamniji su i nisu prehrambene kvalitete; {{ingredient:food_grade_microballoons}} napravljeni su za dodir s hranom.",
}
PLAIN["food_grade_microballoons"] = {
    "whatIsIt": "Sitni šuplji baloni prehrambene kvalitete.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz šupljih kuglica prehrambene kvalitete\n• Koristite 2–8 % suhe smjese",
    "inTheDough": "Pasta postaje lakša i malo suša; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Previše slabi pastu\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Fenolni baloni nisu prehrambene kvalitete.",
}

TECHNICAL["fosforppc_amino_syrup"] = {
    "identity.shortDefinition": "FosforPPC: markirani slatki aminokiselinski sirup obogaćen fosforom.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje slatki aminokiselinski profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} usporediv je markirani slatki aminokiselinski sirup bez naglaska na fosforu.",
}
PLAIN["fosforppc_amino_syrup"] = {
    "whatIsIt": "Markirani slatki aminokiselinski sirup obogaćen fosforom.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Slatki aminokiselinski profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Minamino je usporediv markirani sirup.",
}

TECHNICAL["fructose"] = {
    "identity.shortDefinition": "Fruktoza (voćni šećer): jednostavni šećer, slađi od saharoze i vrlo topljiv.",
    "primaryFunctions[0]": "Snažno zaslađuje po gramu.",
    "primaryFunctions[1]": "Dodaje topljivo otpuštanje i mekoću.",
    "mechanisms[0].summary": "Šećer se otapa u tekućini tijesta, veže vodu i omekšava mrežu proteina i škroba, što mamac čini mekšim, a u vodi se lako otpušta.",
    "mechanisms[1].summary": "Reducirajući je šećer i pri zagrijavanju lako posmeđi s proteinom.",
    "practicalUses.summary": "1 do 8 posto suhe smjese; za istu slatkoću treba manje nego saharoze.",
    "doughEffects.summary": "Odmah se otapa i omekšava tijesto; izrazito higroskopna.",
    "cookingEffects.summary": "Djelomično prelazi u vodu i posmeđuje koru.",
    "finishedBaitEffects.summary": "Slatki, meki mamci s brzim otpuštanjem.",
    "limitations[0]": "Vrlo higroskopna: mamci mogu postati ljepljivi.",
    "limitations[1]": "Hrani mikrobe u vlažnim mamcima.",
    "comparisons[0].summary": "Saharoza je manje slatka i manje higroskopna; {{ingredient:fructose}} daje više slatkoće, ali privlači više vlage.",
}
PLAIN["fructose"] = {
    "whatIsIt": "Voćni šećer, slađi od običnog šećera.",
    "whyUseIt": "• Jaka slatkoća\n• Topljivo otpuštanje\n• Koristite 1–8 % suhe smjese",
    "inTheDough": "Odmah se otapa; tijesto postaje mekše.",
    "duringCooking": "Dio se ispere; kora posmeđi.",
    "finishedBait": "Slatki, meki mamci.",
    "watchOut": "• Privlači vlagu: mamci mogu postati ljepljivi\n• Hrani plijesan u vlažnim mamcima",
    "comparedWith[0].text": "Obični šećer manje je sladak i privlači manje vlage.",
}

TECHNICAL["gammarus_powder"] = {
    "identity.shortDefinition": "Osušeni, mljeveni gamarus (slatkovodni rakušac), prirodna hrana šarana. U isporučenom stanju oko 45 posto proteina, 6 posto masti i 8 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (45 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "mechanisms[2].summary": "Slatkovodni rakušci prirodna su hrana šarana i deverike, pa je njihov okus poznat signal hrane.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} potječe od morskih škampa; gamarus je slatkovodna hrana koju ribe susreću u vlastitoj vodi.",
}
PLAIN["gammarus_powder"] = {
    "whatIsIt": "Osušeni, mljeveni slatkovodni rakušac (gamarus), prirodna hrana šarana. Oko 45 posto proteina, s mnogo oklopa.",
    "whyUseIt": "• Prirodan okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje isti; boja potamni, a miris se pojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o udjelu oklopa",
    "comparedWith[0].text": "Brašno od škampa je morsko; gamarus je hrana koju ribe nalaze u vlastitoj vodi.",
}

TECHNICAL["garlic_flavour"] = {
    "identity.shortDefinition": "Aroma češnjaka: koncentrat arome češnjaka.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u malim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Snažna nota za zimske i riječne mamce.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Češnjak u prahu pravi je začin s tijelom; {{ingredient:garlic_flavour}} je jači, čišći miris.",
}
PLAIN["garlic_flavour"] = {
    "whatIsIt": "Aroma češnjaka, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Miris se zadržava",
    "comparedWith[0].text": "Češnjak u prahu pravi je začin.",
}

TECHNICAL["garlic_powder"] = {
    "identity.shortDefinition": "Češnjak u prahu: osušeni češnjak, oko 17 posto proteina; oštar i pikantan.",
    "primaryFunctions[0]": "Dodaje oštru, pikantnu notu češnjaka.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Sumporni spojevi nastali iz aliina uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom oštrom, pikantnom notom češnjaka.",
    "limitations[0]": "Miris se zadržava na rukama i opremi.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Aroma češnjaka tekući je koncentrat; {{ingredient:garlic_powder}} dodaje i tijelo.",
}
PLAIN["garlic_powder"] = {
    "whatIsIt": "Osušeni češnjak u prahu.",
    "whyUseIt": "• Dodaje oštru, pikantnu notu češnjaka\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s oštrom, pikantnom notom češnjaka.",
    "watchOut": "• Miris se zadržava\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Aroma češnjaka je tekuća.",
}

TECHNICAL["gelatin"] = {
    "identity.shortDefinition": "Želatina: osušeni protein iz kolagena, oko 87 posto proteina; želira hlađenjem.",
    "primaryFunctions[0]": "Veže meke paste želirajući dok se hlade.",
    "primaryFunctions[1]": "Zadržava tekuće atraktore u mamcu.",
    "mechanisms[0].summary": "Želatina se otapa u toploj vodi i želira dok se hladi prema sobnoj temperaturi; gel se ponovno topi na oko 30 do 35 Celzijevih stupnjeva, pa se tijekom kuhanja ne stvrdne.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, najprije namočena u hladnoj vodi.",
    "doughEffects.summary": "Namočena i otopljena zgušnjava pastu dok se hladi.",
    "cookingEffects.summary": "Tijekom kuhanja se ne stvrdne; želira tek dok se mamac hladi.",
    "finishedBaitEffects.summary": "Mekano stvrdnuti mamci i paste; gel slabi u toploj vodi.",
    "limitations[0]": "Stvrdne se hlađenjem, a ne kuhanjem.",
    "limitations[1]": "Gel omekša u toploj vodi.",
    "limitations[2]": "Grudva se ako se najprije ne namoči.",
    "comparisons[0].summary": "{{ingredient:agar_agar}} također želira hlađenjem, ali ostaje čvrst u toploj vodi.",
}
PLAIN["gelatin"] = {
    "whatIsIt": "Želatina u prahu, oko 87 posto proteina.",
    "whyUseIt": "• Veže meke paste dok se hlade\n• Zadržava tekuće atraktore",
    "inTheDough": "Najprije je namočite u hladnoj vodi; zgušnjava pastu dok se hladi.",
    "duringCooking": "Tijekom kuhanja se ne stvrdne, nego tek dok se mamac hladi.",
    "finishedBait": "Mekano stvrdnuti mamci; mekši u toploj vodi.",
    "watchOut": "• Stvrdne se hlađenjem, ne kuhanjem\n• Omekša u toploj vodi\n• Najprije je namočite ili će se zgrudvati",
    "comparedWith[0].text": "Agar ostaje čvrst u toploj vodi.",
}

TECHNICAL["glass_bubbles_microspheres"] = {
    "identity.shortDefinition": "Staklene mikrosfere: šuplje staklene mikrokuglice (oko 0,15 g/ml); vrlo lagane i otporne na tlak.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daju uzgon šupljim staklenim kuglicama.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Tanke staklene ovojnice zarobljavaju plin i odolijevaju drobljenju pri gnječenju i valjanju.",
    "practicalUses.summary": "2 do 10 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Rastresite; pasta postaje lakša, a da ne postane spužvasta.",
    "cookingEffects.summary": "Kuhanje ne utječe na njih.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Udahnuta prašina nadražuje: izbjegavajte je udisati.",
    "limitations[1]": "Nije prehrambeni materijal.",
    "limitations[2]": "Inertne: bez hranjive vrijednosti i bez privlačnosti; koristite ih samo za mamce za udicu.",
    "comparisons[0].summary": "Plastične mikrosfere daju više uzgona po gramu; {{ingredient:glass_bubbles_microspheres}} bolje podnose tlak i toplinu.",
}
PLAIN["glass_bubbles_microspheres"] = {
    "whatIsIt": "Sitne šuplje staklene kuglice.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz šupljih staklenih kuglica\n• Koristite 2–10 % suhe smjese",
    "inTheDough": "Pasta postaje lakša i malo suša; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Ne udišite prašinu\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Plastične kuglice daju više uzgona po gramu.",
}

TECHNICAL["glm_powder"] = {
    "identity.shortDefinition": "Liofilizirani prah novozelandske zelenousne dagnje (Perna canaliculus); snažan atraktor od školjkaša. U isporučenom stanju oko 55 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Već u malom udjelu dodaje snažnu privlačnost školjkaša.",
    "primaryFunctions[1]": "Daje probavljivi morski protein (55 posto).",
    "primaryFunctions[2]": "Nadopunjuje riblja brašna i kril u bazama u stilu plodova mora.",
    "mechanisms[0].summary": "Meso mekušaca bogato je slobodnim aminokiselinama, osobito glicinom, alaninom, taurinom i glutaminskom kiselinom, te betainom; one se otapaju iz mamca i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 55 posto proteina i 10 posto lipida, među kojima su i omega-3 masne kiseline po kojima je dagnja poznata.",
    "practicalUses.summary": "Koristi se u 0,5 do 5 posto suhe smjese; nekoliko posto dovoljno je da baza dobije jasnu notu školjkaša.",
    "doughEffects.summary": "Liofilizirani prah važe se u gramima i nestane u tijestu, a da ne promijeni valjanje.",
    "cookingEffects.summary": "Miris i okus dobro podnose kuhanje; dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci s izraženim otpuštanjem školjkaša koje nadopunjuje baze od ribljeg brašna i mliječnih proteina.",
    "limitations[0]": "Skup: vrijedi kao atraktor u malom udjelu, a ne kao protein za volumen.",
    "limitations[1]": "Mast nakon otvaranja oksidira; čuvajte ga zatvorenog i na hladnom.",
    "limitations[2]": "Jačina ovisi o sirovini i sušenju; procijenite po mirisu i podacima dobavljača.",
    "comparisons[0].summary": "{{ingredient:green_lipped_mussel_meal}} je osušeno meso sa sitnim ostacima ljušture, s malo manje proteina; liofilizirani prah zadržava više osjetljivih spojeva okusa.",
}
PLAIN["glm_powder"] = {
    "whatIsIt": "Liofilizirana novozelandska zelenousna dagnja. Oko 55 posto proteina.",
    "whyUseIt": "• Snažna privlačnost školjkaša u malim količinama\n• Probavljivi morski protein\n• Dobro se slaže s ribljim brašnom i brašnom od krila",
    "inTheDough": "Količina od prstohvata; tijesto se valja kao i prije.",
    "duringCooking": "Miris i okus podnose kuhanje; dio prelazi u vodu.",
    "finishedBait": "Mamci s jasnim okusom školjkaša u vodi.",
    "watchOut": "• Skup: koristite ga kao atraktor, ne za volumen\n• Čuvajte ga zatvorenog i na hladnom\n• Jačina varira od serije do serije",
    "comparedWith[0].text": "Brašno od zelenousne dagnje jeftinija je osušena inačica; prah zadržava više okusa.",
}

TECHNICAL["glow_pigment"] = {
    "identity.shortDefinition": "Svjetleći pigment: fotoluminiscentni pigment koji svijetli nakon izlaganja svjetlu.",
    "primaryFunctions[0]": "Daje mamcima za udicu naknadni sjaj pri slabom svjetlu.",
    "primaryFunctions[1]": "Mamci za udicu ističu se među hranom za prihranu.",
    "mechanisms[0].summary": "Pohranjuje energiju svjetla i polako je otpušta kao sjaj; gust je (oko 1,3 g/ml).",
    "practicalUses.summary": "0,5 do 3 posto suhe smjese.",
    "doughEffects.summary": "Za ujednačeno raspoređivanje pomiješajte ga s praškastim sastojcima; ne utječe na vezanje.",
    "cookingEffects.summary": "Uobičajeno kuhanje ne utječe na njega.",
    "finishedBaitEffects.summary": "Mamci za udicu s naknadnim sjajem pri slabom svjetlu.",
    "limitations[0]": "Gust: smanjuje uzgon pop-upa.",
    "limitations[1]": "Samo vizualno: bez hranjive vrijednosti i bez okusa.",
    "comparisons[0].summary": "UV prah reflektira svjetlo koje pada na njega; {{ingredient:glow_pigment}} svijetli i kad svjetla više nema.",
}
PLAIN["glow_pigment"] = {
    "whatIsIt": "Pigment koji svijetli u mraku.",
    "whyUseIt": "• Naknadni sjaj pri slabom svjetlu\n• Mamci za udicu se ističu\n• Koristite 0,5–3 % suhe smjese",
    "inTheDough": "Pomiješajte ga s praškastim sastojcima.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Mamci za udicu s naknadnim sjajem pri slabom svjetlu.",
    "watchOut": "• Težak: slabi uzgon pop-upa\n• Samo izgled: bez hranjive vrijednosti",
    "comparedWith[0].text": "UV prah samo reflektira svjetlo.",
}

TECHNICAL["glucose_syrup"] = {
    "identity.shortDefinition": "Glukozni sirup: bistar, gust sirup glukoze, maltoze i duljih šećera dobiven iz škroba.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Drži mamce gipkima zadržavanjem vlage.",
    "mechanisms[0].summary": "Glukoza i maltoza otapaju se i vežu vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese kao dio tekućih sastojaka ili se koristi za namakanje i glugove.",
    "doughEffects.summary": "Gust i ljepljiv: tijesto čini ljepljivijim i glađim. Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:invert_sugar}} slađi je i rjeđi; glukozni sirup ljepljiviji je i manje sladak.",
}
PLAIN["glucose_syrup"] = {
    "whatIsIt": "Bistar glukozni sirup; sladak i ljepljiv.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Drži mamce gipkima",
    "inTheDough": "Tijesto je ljepljivije i glađe. Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Invertni šećer slađi je i rjeđi.",
}

TECHNICAL["glutamic_acid"] = {
    "identity.shortDefinition": "L-glutaminska kiselina: jedna slobodna aminokiselina kao čisti kristalni prah; u kiselom obliku slabo topljiva, oko 9 g/l; aminokiselina umamija.",
    "primaryFunctions[0]": "Ondje gdje se otopi dodaje pikantan okus (umami).",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo se otapa, pa se malo otpušta iz mamca; djeluje uglavnom kao hranjiva tvar.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; kad umami treba brzo otpuštati, umjesto nje koristite {{ingredient:msg}}.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojana tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Uglavnom ostaje u mamcu i oslobađa se tek kad se mamac raspada.",
    "limitations[0]": "Kiseli oblik malo otpušta; blago zakiseljuje mamac.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "MSG je natrijeva sol i otapa se gotovo potpuno; {{ingredient:glutamic_acid}} uglavnom ostaje neotopljena.",
}
PLAIN["glutamic_acid"] = {
    "whatIsIt": "L-glutaminska kiselina: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Ondje gdje se otopi dodaje pikantan okus (umami)\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ostaje u mamcu; gotovo se ništa ne otpušta.",
    "watchOut": "• Malo otpušta: MSG je oblik koji se otpušta\n• Ne računa se kao protein",
    "comparedWith[0].text": "MSG se lako otapa; kiseli oblik gotovo se ne otpušta.",
}

TECHNICAL["glycerin"] = {
    "identity.shortDefinition": "Biljni glicerin (glicerol, E422): bistra, slatka, sirupasta tekućina od oko 1,26 g/ml koja snažno veže vodu i miješa se s njom u bilo kojem omjeru.",
    "primaryFunctions[0]": "Drži trajne mamce i mamce za udicu gipkima zadržavanjem vode u mamcu.",
    "primaryFunctions[1]": "Snižava aktivnost vode u mamcu, što kao dio sustava konzerviranja usporava plijesni i kvasce.",
    "primaryFunctions[2]": "Dodaje blagu slatkoću i nosi arome topljive u vodi.",
    "mechanisms[0].summary": "Njegove tri hidroksilne skupine vežu vodu vodikovim vezama, pa je manje vode u mamcu slobodno za mikrobe i manje je isparava; mamac ostaje mek umjesto da se osuši i stvrdne.",
    "mechanisms[1].summary": "Smješten između lanaca proteina i škroba djeluje kao omekšivač i drži mrežu stvrdnutog jajeta i škroba savitljivom i nakon kuhanja.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 2 do 8 posto suhe smjese (20 do 80 ml po kg); trajni mamci su pri gornjoj granici, obično uz inhibitor plijesni kao što je {{ingredient:potassium_sorbate}}. Umiješajte ga u jaja prije praškastih sastojaka.",
    "doughEffects.summary": "Tijesto čini mekšim i blago skliskim, pa treba malo više suhe smjese da se postigne gustoća za valjanje; sam po sebi ne veže.",
    "cookingEffects.summary": "Pri temperaturi vrenja ne isparava niti se razgrađuje, pa gotovo sav ostaje u mamcu; pri dugom kuhanju malo prijeđe u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci ostaju savitljivi i odolijevaju isušivanju i pucanju; sam ne sprječava plijesan u vlažnom mamcu.",
    "limitations[0]": "Sam po sebi nije konzervans: trajnom mamcu i dalje trebaju inhibitor plijesni te zatvoreno, suho skladištenje.",
    "limitations[1]": "Previše čini tijesto ljepljivim, a gotov mamac gumastim i slatkastog okusa.",
    "limitations[2]": "Gust (oko 1,26 g/ml): velike količine otežavaju plutanje pop-upa.",
    "comparisons[0].summary": "Oba snižavaju aktivnost vode u sličnoj mjeri; {{ingredient:glycerin}} je slađi i teži i drži mamac mekšim, dok je propylene_glycol rjeđi, bolje otapalo za uljne arome i sam blago antimikrobni.",
    "comparisons[0].note": "Mnogi recepti za trajne mamce koriste oba zajedno.",
    "comparisons[1].summary": "Otopina sorbitola u istoj je količini blaži humektant jer nosi oko 30 posto vode; glicerin je čista djelatna tvar.",
}
PLAIN["glycerin"] = {
    "whatIsIt": "Slatka, gusta tekućina (glicerin) koja zadržava vodu.",
    "whyUseIt": "• Drži mamce mekima i gipkima\n• Vezanjem vode pomaže trajnim mamcima da odolijevaju plijesni\n• Dodaje laganu slatkoću\n• Koristite 20–80 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i malo sklisko. Ako postane premekano, dodajte još malo suhe smjese.",
    "duringCooking": "Tijekom kuhanja ostaje u mamcu; gotovo se ništa ne gubi.",
    "finishedBait": "Mamci ostaju mekani i ne pucaju niti se suše tako brzo.",
    "watchOut": "• Sam ne sprječava plijesan: trajnim mamcima dodajte konzervans\n• Previše čini mamce ljepljivima i gumastima\n• Težak je, pa budite umjereni u pop-upima",
    "comparedWith[0].text": "Propilen glikol je rjeđi i bolje otapa uljne arome; glicerin je slađi i drži mamce mekšima.",
    "comparedWith[1].text": "Otopina sorbitola djeluje jednako, ali slabije jer je dijelom voda.",
}

TECHNICAL["glycerol_monostearate_gms"] = {
    "identity.shortDefinition": "Glicerol monostearat (GMS, tip E471): voštani emulgator u prahu od glicerola i stearinske kiseline, oko 95 posto tvari nalik masti.",
    "primaryFunctions[0]": "Stabilizira mast u pasti da ne izlazi van.",
    "primaryFunctions[1]": "Daje finiju, mekšu sredinu mamcima bogatim škrobom.",
    "mechanisms[0].summary": "Njegove molekule monoglicerida smještaju se na granicu masti i vode i drže kapljice masti raspršenima.",
    "mechanisms[1].summary": "Monogliceridi stvaraju komplekse s amilozom, što usporava retrogradaciju škroba i dulje drži sredinu mekom.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese; najbolje djeluje kad se najprije otopi u toplom ulju.",
    "doughEffects.summary": "Mast se zadržava u tijestu, pa se valja s manje masnoće.",
    "cookingEffects.summary": "Topi se na oko 60 Celzijevih stupnjeva i ostaje u mamcu.",
    "finishedBaitEffects.summary": "Malo mekši mamci koji sporije ustajale.",
    "limitations[0]": "Računa se kao mast (oko 95 posto).",
    "limitations[1]": "Ne raspršuje se u hladnim tekućinama; otopite ga s uljem.",
    "comparisons[0].summary": "Oba su emulgatori E471; {{ingredient:glycerol_monostearate_gms}} je čišći oblik monoglicerida.",
    "comparisons[1].summary": "Lecitin je prirodni fosfolipidni emulgator; GMS više djeluje na mekoću škroba.",
}
PLAIN["glycerol_monostearate_gms"] = {
    "whatIsIt": "Voštani emulgator u prahu, koji se koristi i u kruhu i sladoledu.",
    "whyUseIt": "• Zadržava mast u pasti\n• Drži škrobne mamce mekšima\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Zadržava mast i tijesto je manje masno.",
    "duringCooking": "Ostaje u mamcu.",
    "finishedBait": "Mekši mamci koji sporije ustajale.",
    "watchOut": "• Računa se kao mast\n• Najprije ga otopite u toplom ulju",
    "comparedWith[0].text": "E471 mono-/diacil miješani je oblik istog emulgatora.",
    "comparedWith[1].text": "Lecitin raspoređuje ulje; GMS drži škrobne mamce mekima.",
}

TECHNICAL["glycine"] = {
    "identity.shortDefinition": "Glicin: jedna slobodna aminokiselina kao čisti kristalni prah; vrlo topljiv, oko 250 g/l; sladak.",
    "primaryFunctions[0]": "Djeluje kao snažan, jeftin slatki stimulans hranjenja.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; česta osnova aminokiselinskih mješavina.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Predoziranje ne donosi dodatni učinak.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-alanin se često smatra jačim; {{ingredient:glycine}} je jeftiniji i jednako se lako otapa.",
}
PLAIN["glycine"] = {
    "whatIsIt": "Glicin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Djeluje kao snažan, jeftin slatki stimulans hranjenja\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Više nije bolje\n• Ne računa se kao protein",
    "comparedWith[0].text": "Alanin je često jači; glicin je jeftiniji.",
}

TECHNICAL["goat_milk_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeno punomasno kozje mlijeko s izraženom kiselkastom mliječnom notom. U isporučenom stanju oko 25 posto proteina i 26 posto masti.",
    "primaryFunctions[0]": "Daje kremast, laktozom zaslađen okus koji se dobro otpušta.",
    "primaryFunctions[1]": "Donosi mliječnu mast koja omekšava mamac i nosi arome vrhnja.",
    "primaryFunctions[2]": "Tijekom kuhanja malo posmeđi i karamelizira se, uz notu kuhanog mlijeka.",
    "mechanisms[0].summary": "Uglavnom laktoza s 25 posto mliječnog proteina i 26 posto mliječne masti; laktoza i proteini sirutke otapaju se i otpuštaju.",
    "mechanisms[1].summary": "Laktoza pri zagrijavanju reagira s mliječnim proteinom i daje smeđu boju i note nalik karameli.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u slatkim, kremastim i voćnim mamcima.",
    "doughEffects.summary": "Djelomično se otapa i čini tijesto mekšim i glađim; veže u najboljem slučaju umjereno.",
    "cookingEffects.summary": "Malo posmeđi i omekša stvrdnjavanje; dugo kuhanje tamni mamac.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim, kremastim otpuštanjem. Mast daje glatku, bogatu teksturu.",
    "limitations[0]": "Laktoza privlači vlagu, a mast s vremenom ustajali: čuvajte ga zatvorenog i koristite svježeg.",
    "limitations[1]": "Veliki udjeli omekšavaju mamac i skraćuju njegovo trajanje u vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} od kravljeg mlijeka je blaže; kozje mlijeko dodaje kiselkastiju notu uz isti udio masti.",
}
PLAIN["goat_milk_powder"] = {
    "whatIsIt": "Raspršivanjem osušeno punomasno kozje mlijeko s kiselkastom notom. Oko 25 posto proteina i 26 posto masti.",
    "whyUseIt": "• Kremast, slatki okus koji se dobro otpušta\n• Mliječna mast za bogatu teksturu\n• Nota kuhanog mlijeka",
    "inTheDough": "Tijesto je mekše i glađe.",
    "duringCooking": "Malo posmeđi i omekša stvrdnjavanje.",
    "finishedBait": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "watchOut": "• Čuvajte ga zatvorenog i svježeg\n• Previše daje meke mamce",
    "comparedWith[0].text": "Kravlje mlijeko u prahu je blaže.",
}

TECHNICAL["grape_flavour"] = {
    "identity.shortDefinition": "Aroma grožđa: koncentrat slatke arome crnog grožđa.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje slatkim mamcima.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Šljiva je tamnija; {{ingredient:grape_flavour}} je svjetlija i slađa.",
}
PLAIN["grape_flavour"] = {
    "whatIsIt": "Slatka aroma grožđa, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Šljiva je tamnija.",
}

TECHNICAL["grated_dry_coconut_flakes"] = {
    "identity.shortDefinition": "Ribani kokos: osušeno ribano meso kokosa; slatko, masno i žvakavo. U isporučenom stanju oko 7 posto proteina i 62 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus kokosa i orašasto ulje koji se sporo otpuštaju.",
    "primaryFunctions[1]": "Donosi energiju i bogatu, meku teksturu.",
    "primaryFunctions[2]": "Pristaje orašastim i slatkim bazama.",
    "mechanisms[0].summary": "Oko 62 posto orašastog ulja zadržanog u mljevenim jezgrama; toplina i kuhanje oslobađaju dio njega, a ono nosi u mastima topljive arome u vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i blago masnim; slabo veže, a krupne čestice otvaraju strukturu.",
    "cookingEffects.summary": "Tijekom kuhanja izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim otpuštanjem kokosa.",
    "limitations[0]": "S vremenom užegne: kupujte svježe, čuvajte na hladnom i zatvoreno.",
    "limitations[1]": "Veliki udjeli daju masne, meke mamce.",
    "limitations[2]": "Skupo u usporedbi sa sačmama od sjemenki.",
    "comparisons[0].summary": "{{ingredient:coconut_flour}} je odmašćeno i upijajuće; ribani kokos zadržava mast i daje žvakavost.",
}
PLAIN["grated_dry_coconut_flakes"] = {
    "whatIsIt": "Osušeno, ribano meso kokosa. Oko 62 posto masti.",
    "whyUseIt": "• Slatki okus kokosa i orašasto ulje\n• Energija i bogata tekstura\n• Pristaje orašastim i slatkim mamcima",
    "inTheDough": "Tijesto čini bogatim i malo masnim; slabo veže.",
    "duringCooking": "Izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBait": "Mekši mamci sa slatkim otpuštanjem kokosa.",
    "watchOut": "• Užegne: čuvajte na hladnom i zatvoreno\n• Previše daje masne mamce\n• Skupo",
    "comparedWith[0].text": "Kokosovo brašno je odmašćeno; listići zadržavaju mast.",
}

TECHNICAL["green_lipped_mussel_extract_liquid"] = {
    "identity.shortDefinition": "Vodeni ekstrakt zelenousne dagnje za namakanje, dipove i pastu. U isporučenom stanju oko 8 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus zelenousne dagnje koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} je cijela liofilizirana dagnja, sporija i hranjivija; ekstrakt daje okus odmah.",
}
PLAIN["green_lipped_mussel_extract_liquid"] = {
    "whatIsIt": "Tekući ekstrakt zelenousne dagnje.",
    "whyUseIt": "• Brz okus zelenousne dagnje u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "GLM prah je cijela dagnja; sporiji je.",
}

TECHNICAL["green_lipped_mussel_meal"] = {
    "identity.shortDefinition": "Osušeno, mljeveno meso zelenousne dagnje sa sitnim ostacima ljušture. U isporučenom stanju oko 50 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Već u malom udjelu dodaje snažnu privlačnost školjkaša.",
    "primaryFunctions[1]": "Daje probavljivi morski protein (50 posto).",
    "primaryFunctions[2]": "Nadopunjuje riblja brašna i kril u bazama u stilu plodova mora.",
    "mechanisms[0].summary": "Meso mekušaca bogato je slobodnim aminokiselinama, osobito glicinom, alaninom, taurinom i glutaminskom kiselinom, te betainom; one se otapaju iz mamca i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 50 posto proteina i 9 posto lipida, među kojima su i omega-3 masne kiseline po kojima je dagnja poznata.",
    "practicalUses.summary": "Koristi se u 0,5 do 8 posto suhe smjese; nekoliko posto dovoljno je da baza dobije jasnu notu školjkaša.",
    "doughEffects.summary": "Brašno i sitni ostaci ljušture upijaju malo tekućine i dodaju malo zrnatosti; pri jedan do dva posto smjese tijesto se valja kao i prije.",
    "cookingEffects.summary": "Miris i okus dobro podnose kuhanje; dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci s izraženim otpuštanjem školjkaša koje nadopunjuje baze od ribljeg brašna i mliječnih proteina.",
    "limitations[0]": "Skupo: vrijedi kao atraktor u malom udjelu, a ne kao protein za volumen.",
    "limitations[1]": "Mast nakon otvaranja oksidira; čuvajte ga zatvorenog i na hladnom.",
    "limitations[2]": "Jačina ovisi o sirovini i sušenju; procijenite po mirisu i podacima dobavljača.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} je liofiliziran i čišći, s više proteina i jačim okusom; brašno je jeftinije i dopušta malo veći udio.",
}
PLAIN["green_lipped_mussel_meal"] = {
    "whatIsIt": "Osušeno, mljeveno meso zelenousne dagnje sa sitnim ostacima ljušture. Oko 50 posto proteina.",
    "whyUseIt": "• Snažna privlačnost školjkaša u malim količinama\n• Probavljivi morski protein\n• Dobro se slaže s ribljim brašnom i brašnom od krila",
    "inTheDough": "Dodaje malo zrnatosti; u malom udjelu tijesto se valja kao i prije.",
    "duringCooking": "Miris i okus podnose kuhanje; dio prelazi u vodu.",
    "finishedBait": "Mamci s jasnim okusom školjkaša u vodi.",
    "watchOut": "• Skupo: koristite ga kao atraktor, ne za volumen\n• Čuvajte ga zatvorenog i na hladnom\n• Jačina varira od serije do serije",
    "comparedWith[0].text": "GLM prah je čišći i jači; brašno je jeftinije.",
}

TECHNICAL["ground_tiger_nuts"] = {
    "identity.shortDefinition": "Krupno mljeveni cijeli tigrovi orasi; slatki, hrskavi i vlaknasti. U isporučenom stanju oko 24 posto masti i 8 posto vlakana; prirodno slatki.",
    "primaryFunctions[0]": "Dodaje slatki, orašasti okus koji šarani rado uzimaju.",
    "primaryFunctions[1]": "Upija tekućine i arome.",
    "primaryFunctions[2]": "Daje teksturu i energiju.",
    "mechanisms[0].summary": "Tigrovi orasi gomolji su bogati šećerima, škrobom, vlaknima i uljem vrlo sličnim maslinovu; šećeri se otapaju i otpuštaju dok čestice upijaju vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese, izravno u smjesu: čestice omekšaju u tijestu i tijekom kuhanja.",
    "doughEffects.summary": "Grubo i otvoreno; čestice sporo upijaju tekućinu, pa pustite tijesto da odstoji prije nego što dodate još.",
    "cookingEffects.summary": "Čestice omekšaju tijekom kuhanja; slatki okus dolazi do izražaja.",
    "finishedBaitEffects.summary": "Slatki, blago hrskavi mamci sa slatkastim otpuštanjem.",
    "limitations[0]": "Čestice i nakon miješanja nastavljaju upijati tekućinu: tijesto procijenite tek kad odstoji.",
    "limitations[1]": "Slabo veže: treba jaja ili veziva.",
    "limitations[2]": "Ulje s vremenom ustajali.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} je fino i glatko se miješa; mljeveni orasi dodaju hrskavost.",
}
PLAIN["ground_tiger_nuts"] = {
    "whatIsIt": "Krupno mljeveni cijeli tigrovi orasi.",
    "whyUseIt": "• Slatki orašasti okus koji šarani vole\n• Upija tekućine i arome\n• Tekstura i energija",
    "inTheDough": "Grubo i otvoreno; pustite ga da odstoji prije dodavanja tekućine.",
    "duringCooking": "Omekša tijekom kuhanja; slatkoća dolazi do izražaja.",
    "finishedBait": "Slatki mamci sa slatkastim otpuštanjem.",
    "watchOut": "• Pustite tijesto da odstoji prije dodavanja tekućine\n• Treba jaja ili veziva\n• Koristite svježe",
    "comparedWith[0].text": "Brašno je fino; mljeveni orasi dodaju hrskavost.",
}

TECHNICAL["guanosine_monophosphate_gmp"] = {
    "identity.shortDefinition": "Gvanozin monofosfat (GMP): snažan nukleotid umamija, tipičan za gljive i kvasac.",
    "primaryFunctions[0]": "Zajedno sa slobodnim aminokiselinama pojačava pikantan okus (umami).",
    "primaryFunctions[1]": "Dodaje pikantan signal koji se brzo otpušta.",
    "mechanisms[0].summary": "Nukleotidi poput IMP-a i GMP-a daju okus umami i snažno pojačavaju okus glutamata i drugih slobodnih aminokiselina; nekoliko vrsta riba reagira na IMP kao na stimulans hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese, zajedno s aminokiselinama ili pikantnom bazom.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja koliko traje kuhanje.",
    "finishedBaitEffects.summary": "Pikantan okus koji se brzo otpušta.",
    "limitations[0]": "Najbolje djeluje s glutamatom ili aminokiselinama; sam malo djeluje.",
    "limitations[1]": "Skup; male količine su dovoljne.",
    "comparisons[0].summary": "IMP je nukleotid tipičan za ribu; {{ingredient:guanosine_monophosphate_gmp}} je jači.",
}
PLAIN["guanosine_monophosphate_gmp"] = {
    "whatIsIt": "Snažan pikantan nukleotid.",
    "whyUseIt": "• Pojačava pikantan okus\n• Djeluje s aminokiselinama\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Pikantan okus koji se brzo otpušta.",
    "watchOut": "• Do izražaja dolazi tek s aminokiselinama ili MSG-om\n• Malo je dovoljno",
    "comparedWith[0].text": "IMP je blaži i tipičan za ribu.",
}

TECHNICAL["guar_gum"] = {
    "identity.shortDefinition": "Guar guma: galaktomanan iz sjemena guara koji zgušnjava i veže već u vrlo malom udjelu.",
    "primaryFunctions[0]": "Snažno veže i zgušnjava već u vrlo maloj količini.",
    "primaryFunctions[1]": "Drži na okupu meke paste i vlažna tijesta.",
    "primaryFunctions[2]": "Ostaje gusta tijekom kuhanja i ne želira.",
    "mechanisms[0].summary": "Dugi lanci galaktomanana otapaju se u hladnoj vodi i naglo joj povećavaju viskoznost; guar sam ne želira, ali s ksantanom jače zgušnjava.",
    "practicalUses.summary": "Koristi se u 0,2 do 2 posto suhe smjese, raspoređena kroz suhe praškaste sastojke prije dodavanja ikakve tekućine.",
    "doughEffects.summary": "Guar u nekoliko minuta zgusne hladnu tekućinu i čini tijesto skliskim i elastičnim; najprije ga umiješajte u suhe praškaste sastojke, inače stvara grudice.",
    "cookingEffects.summary": "Ostaje gusta tijekom kuhanja i ne želira.",
    "finishedBaitEffects.summary": "Mamci koji dobro drže oblik, uz malo sporije otpuštanje.",
    "limitations[0]": "Malo je dovoljno: predoziranje čini tijesto sluzavim, a mamac gumastim.",
    "limitations[1]": "Stvaraju se grudice ako dođe u dodir s tekućinom prije nego što se rasporedi u suhoj smjesi.",
    "comparisons[0].summary": "{{ingredient:xanthan_gum}} je postojanija na toplinu i kiselinu; zajedno zgušnjavaju više nego svaka zasebno.",
}
PLAIN["guar_gum"] = {
    "whatIsIt": "Guma iz sjemena koja zgušnjava u vrlo malim količinama.",
    "whyUseIt": "• Snažno veže u sićušnim količinama\n• Drži meke paste na okupu\n• Ostaje gusta tijekom kuhanja",
    "inTheDough": "Brzo zgušnjava hladnu tekućinu i čini tijesto skliskim; umiješajte je suhu.",
    "duringCooking": "Ostaje gusta tijekom kuhanja.",
    "finishedBait": "Mamci koji drže oblik; otpuštanje je malo sporije.",
    "watchOut": "• Prstohvat je dovoljan: previše postaje sluzavo\n• Grudva se ako prvo dođe u dodir s tekućinom",
    "comparedWith[0].text": "Ksantan je postojaniji; zajedno jače zgušnjavaju.",
}

TECHNICAL["haemoglobin_powder"] = {
    "identity.shortDefinition": "Hemoglobin u prahu: raspršivanjem osušene crvene krvne stanice, tamnocrveni protein bogat željezom s oko 90 posto proteina.",
    "primaryFunctions[0]": "Podiže udio proteina i boji mamac crveno.",
    "primaryFunctions[1]": "Dodaje krvavocrveno, pikantno otpuštanje.",
    "mechanisms[0].summary": "Nježno raspršivanjem osušen hemoglobin zadržava dio topljivosti, pa boji vodu oko mamca i otpušta pikantan signal.",
    "practicalUses.summary": "2 do 15 posto suhe smjese.",
    "doughEffects.summary": "Djelomično se otapa i boji tijesto tamnocrveno.",
    "cookingEffects.summary": "Topljivi dio tijekom kuhanja se stvrdne i malo učvrsti mamac.",
    "finishedBaitEffects.summary": "Crveni mamci s pikantnim otpuštanjem.",
    "limitations[0]": "Neuravnotežene aminokiseline: kombinirajte ga s drugim proteinima.",
    "limitations[1]": "Upija vlagu; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "Krvno brašno tamnije je i manje topljivo; {{ingredient:haemoglobin_powder}} je crveniji i više otpušta.",
}
PLAIN["haemoglobin_powder"] = {
    "whatIsIt": "Osušene crvene krvne stanice: vrlo bogate proteinom i jarko crvene.",
    "whyUseIt": "• Puno proteina\n• Boji mamce crveno\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Boji tijesto tamnocrveno.",
    "duringCooking": "Malo učvrsti mamac.",
    "finishedBait": "Crveni mamci s pikantnim otpuštanjem.",
    "watchOut": "• Kombinirajte ga s drugim proteinima\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Krvno brašno je tamnije i slabije se otapa.",
}

TECHNICAL["haiths_gtp_spice"] = {
    "identity.shortDefinition": "Haiths GTP začin: topla, paprena mješavina mljevenih začina napravljena za mamce.",
    "primaryFunctions[0]": "Dodaje topao, papren okus.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Njegovi aromatični i oštri spojevi uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanim toplim, paprenim okusom.",
    "limitations[0]": "Recept je proizvođačev.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Oleorezin crnog papra jedan je koncentrirani ekstrakt; {{ingredient:haiths_gtp_spice}} je mljevena mješavina.",
}
PLAIN["haiths_gtp_spice"] = {
    "whatIsIt": "Paprena mješavina začina za mamce.",
    "whyUseIt": "• Dodaje topao, papren okus\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s toplim, paprenim okusom.",
    "watchOut": "• Markirana mješavina\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Oleorezin je jedan koncentrirani začin.",
}

TECHNICAL["haiths_ready_mix"] = {
    "identity.shortDefinition": "Haiths Ready Mix: markirana mješavina meke hrane za ptice od dvopeka, brašna od sjemenki i začina. U isporučenom stanju oko 18 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:birdfood_mixes}} je opća vrsta; ovo je stalni recept jednog proizvođača.",
}
PLAIN["haiths_ready_mix"] = {
    "whatIsIt": "Markirana gotova mješavina meke hrane za ptice. Oko 18 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Opća mješavina hrane za ptice ista je vrsta.",
}

TECHNICAL["haiths_super_red"] = {
    "identity.shortDefinition": "Haiths Super Red: markirana hrana intenzivne crvene boje s paprikom; ljutkasta i tamnocrvena. U isporučenom stanju oko 14 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Boji mamce tamnocrveno i otpušta ljutkasti crveni oblak.",
    "primaryFunctions[1]": "Dodaje topao, ljutkast okus.",
    "primaryFunctions[2]": "Služi kao aromatični udio mamaca od hrane za ptice i ribljeg brašna.",
    "mechanisms[0].summary": "Paprika i začini na podlozi od dvopeka ili biskvita; crveni karotenoidi i ljuti spojevi daju boju i ljutinu.",
    "mechanisms[1].summary": "Fine crvene čestice i topljiva boja prelaze u vodu i stvaraju vidljiv oblak, najjači u toploj vodi.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese.",
    "doughEffects.summary": "Upija tekućinu i snažno boji tijesto; slabo veže.",
    "cookingEffects.summary": "Boja i začin podnose kuhanje.",
    "finishedBaitEffects.summary": "Crveni mamci s ljutkastim otpuštanjem koje pristaje toploj vodi.",
    "limitations[0]": "Recept je proizvođačev i može se promijeniti.",
    "limitations[1]": "Slabo veže; veliki udjeli omekšavaju mamac.",
    "limitations[2]": "Boji ruke i opremu.",
    "comparisons[0].summary": "{{ingredient:robin_red}} je klasična, ljuća hrana za kondicioniranje; Super Red je uglavnom za boju.",
}
PLAIN["haiths_super_red"] = {
    "whatIsIt": "Markirana hrana intenzivne crvene boje s paprikom.",
    "whyUseIt": "• Tamnocrvena boja i ljutkasti oblak\n• Topao, ljutkast okus\n• Aromatični udio smjese",
    "inTheDough": "Snažno boji tijesto; slabo veže.",
    "duringCooking": "Boja i začin podnose kuhanje.",
    "finishedBait": "Crveni, ljutkasti mamci koji pristaju toploj vodi.",
    "watchOut": "• Recept određuje proizvođač\n• Previše omekšava mamac\n• Boji ruke",
    "comparedWith[0].text": "Robin Red je klasik; Super Red je više za boju.",
}

TECHNICAL["halibut_oil"] = {
    "identity.shortDefinition": "Ulje velikog iverka: ulje iz jetre velikog iverka, vrlo bogato vitaminima A i D.",
    "primaryFunctions[0]": "Dodaje morsku aromu, vitamine A i D te energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Vrlo bogato vitaminima A i D: ne predozirajte.",
    "comparisons[0].summary": "Ulje jetre bakalara uobičajenije je ulje jetre; {{ingredient:halibut_oil}} je još bogatije vitaminima.",
}
PLAIN["halibut_oil"] = {
    "whatIsIt": "Ulje iz jetre velikog iverka.",
    "whyUseIt": "• Dodaje morsku aromu i vitamine A i D\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Vrlo jaki vitamini: ne prelazite količinu",
    "comparedWith[0].text": "Ulje jetre bakalara ima manje vitamina.",
}

TECHNICAL["hazelnut_flavour"] = {
    "identity.shortDefinition": "Aroma lješnjaka: koncentrat arome prženog lješnjaka.",
    "primaryFunctions[0]": "Daje mamcu topao, postojan orašasti miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Orašaste note i note prženja uglavnom potječu od pirazina i srodnih spojeva nastalih prženjem; prilično su postojani pri zagrijavanju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s čokoladom i vrhnjem.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Kikiriki je više prženog i pikantnog karaktera; {{ingredient:hazelnut_flavour}} je slađa.",
}
PLAIN["hazelnut_flavour"] = {
    "whatIsIt": "Aroma prženog lješnjaka, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu topao, postojan orašasti miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana može imati okus zagorenog",
    "comparedWith[0].text": "Kikiriki je pikantniji.",
}

TECHNICAL["hazelnut_meal"] = {
    "identity.shortDefinition": "Mljeveni prženi lješnjaci; slatko orašasto brašno s notom prženja. U isporučenom stanju oko 15 posto proteina i 60 posto masti.",
    "primaryFunctions[0]": "Dodaje okus prženog lješnjaka i orašasto ulje koji se sporo otpuštaju.",
    "primaryFunctions[1]": "Donosi energiju i bogatu, meku teksturu.",
    "primaryFunctions[2]": "Pristaje orašastim i slatkim bazama.",
    "mechanisms[0].summary": "Oko 60 posto orašastog ulja zadržanog u mljevenim jezgrama; toplina i kuhanje oslobađaju dio njega, a ono nosi u mastima topljive arome u vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i blago masnim; slabo veže.",
    "cookingEffects.summary": "Tijekom kuhanja izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBaitEffects.summary": "Mekši mamci s otpuštanjem prženog lješnjaka.",
    "limitations[0]": "S vremenom užegne: kupujte svježe, čuvajte na hladnom i zatvoreno.",
    "limitations[1]": "Veliki udjeli daju masne, meke mamce.",
    "limitations[2]": "Skupo u usporedbi sa sačmama od sjemenki.",
    "comparisons[0].summary": "{{ingredient:walnut_meal}} je uljastije i blago gorko; lješnjak je slađi.",
}
PLAIN["hazelnut_meal"] = {
    "whatIsIt": "Mljeveni prženi lješnjaci. Oko 60 posto masti.",
    "whyUseIt": "• Okus prženog lješnjaka i orašasto ulje\n• Energija i bogata tekstura\n• Pristaje orašastim i slatkim mamcima",
    "inTheDough": "Tijesto čini bogatim i malo masnim; slabo veže.",
    "duringCooking": "Izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBait": "Mekši mamci s otpuštanjem prženog lješnjaka.",
    "watchOut": "• Užegne: čuvajte na hladnom i zatvoreno\n• Previše daje masne mamce\n• Skupo",
    "comparedWith[0].text": "Orah je uljastiji i malo gorak.",
}

TECHNICAL["hemp_flavour"] = {
    "identity.shortDefinition": "Aroma konoplje: koncentrat orašaste arome sjemena konoplje.",
    "primaryFunctions[0]": "Daje mamcu topao, postojan orašasti miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Orašaste note i note prženja uglavnom potječu od pirazina i srodnih spojeva nastalih prženjem; prilično su postojani pri zagrijavanju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje mamcima na bazi sjemenki.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Konopljino ulje dodaje mast i blažu notu; {{ingredient:hemp_flavour}} jači miris bez masti.",
}
PLAIN["hemp_flavour"] = {
    "whatIsIt": "Orašasta aroma sjemena konoplje, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu topao, postojan orašasti miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana miriše na travu",
    "comparedWith[0].text": "Konopljino ulje dodaje mast.",
}

TECHNICAL["hemp_meal_partially_defatted"] = {
    "identity.shortDefinition": "Djelomično odmašćeno brašno od sjemena konoplje; više proteina i manje masti od cijelog sjemena. U isporučenom stanju oko 33 posto proteina, 9 posto masti i 26 posto vlakana.",
    "primaryFunctions[0]": "Dodaje orašastu, zelenu pozadinu i biljni protein (33 posto).",
    "primaryFunctions[1]": "Vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja sjemena.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i u gruboj pogači ostavlja protein, vlakna ljuske i nešto ulja; vlakna upijaju vodu, ali ne vežu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjereno tekućine i daje blago grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s orašastim, zelenim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaja ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali: čuvajte ga na hladnom i suhom.",
    "comparisons[0].summary": "{{ingredient:hemp_protein}} je prosijan do mnogo više proteina i manje vlakana.",
}
PLAIN["hemp_meal_partially_defatted"] = {
    "whatIsIt": "Djelomično odmašćeno brašno od sjemena konoplje. Oko 33 posto proteina.",
    "whyUseIt": "• Orašasta, zelena pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja sjemena",
    "inTheDough": "Upija nešto tekućine; tijesto je malo grubo i slabo veže.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci s orašastim, zelenim otpuštanjem.",
    "watchOut": "• Treba jaja ili veziva\n• Čuvajte ga na hladnom i suhom",
    "comparedWith[0].text": "Konopljin protein daleko je bogatiji proteinom.",
}

TECHNICAL["hemp_oil"] = {
    "identity.shortDefinition": "Konopljino ulje: hladno prešano ulje sjemena konoplje; zeleno, orašasto i bogato omega-3 (alfa-linolenska kiselina).",
    "primaryFunctions[0]": "Dodaje zelenu, orašastu notu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Njegove polinezasićene masti ostaju tekuće u hladnoj vodi i iznose njegovu orašastu aromu iz mamca.",
    "practicalUses.summary": "Dodaje se 5 do 50 ml po kg suhe smjese mamcima od sjemenki, partikla i hrane za ptice, gdje njegova orašasta nota pristaje; čuvajte ga zatvorenog i na hladnom, jer njegova omega-3 ulja brzo užegnu.",
    "doughEffects.summary": "Svijetlozeleno ulje koje se lako umiješa u jaja; s nekoliko mililitara po kilogramu zaglađuje tijesto bez masnoće i daje mu blagu zelenkastu nijansu.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Malo mekši mamci koji otpuštaju lagan uljni film.",
    "limitations[0]": "Brzo oksidira: čuvajte ga zatvorenog i na hladnom.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje mamca.",
    "comparisons[0].summary": "Aroma konoplje daje jači miris bez masti; {{ingredient:hemp_oil}} dodaje pravo ulje.",
}
PLAIN["hemp_oil"] = {
    "whatIsIt": "Hladno prešano ulje sjemena konoplje.",
    "whyUseIt": "• Dodaje zelenu, orašastu notu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Zaglađuje tijesto i daje mu blagu zelenkastu nijansu.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Malo mekši mamci s laganim otpuštanjem ulja.",
    "watchOut": "• Brzo užegne: čuvajte ga na hladnom\n• Zimi koristite manje",
    "comparedWith[0].text": "Aroma konoplje jače miriše, ali ne dodaje mast.",
}

TECHNICAL["hemp_protein"] = {
    "identity.shortDefinition": "Konopljin protein u prahu od prešanog sjemena konoplje; zelen i zemljan. U isporučenom stanju oko 50 posto proteina, 10 posto masti i 18 posto vlakana.",
    "primaryFunctions[0]": "Dodaje biljni protein bogat argininom.",
    "primaryFunctions[1]": "Daje orašastu, zemljanu notu i zeleno-smeđu boju.",
    "primaryFunctions[2]": "Vlaknima otvara teksturu.",
    "mechanisms[0].summary": "Protein sjemena bogat edestinom s visokim udjelom arginina, uz vlakna ljuske i zaostalo konopljino ulje bogato polinezasićenim masnim kiselinama.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u bazama od sjemenki i orašastih plodova.",
    "doughEffects.summary": "Vlakna upijaju tekućinu; tijesto je blago grubo i kratko.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s orašastim otpuštanjem.",
    "limitations[0]": "Zaostalo ulje ustajali; čuvajte ga na hladnom.",
    "limitations[1]": "Slabo veže; treba veziva.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} je pogača s manje proteina i više vlakana; protein u prahu je koncentriraniji.",
}
PLAIN["hemp_protein"] = {
    "whatIsIt": "Protein sjemena konoplje u prahu, oko 50 posto proteina.",
    "whyUseIt": "• Biljni protein bogat argininom\n• Orašasta, zemljana nota\n• Otvara teksturu",
    "inTheDough": "Upija tekućinu; tijesto je malo grubo.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoren.",
    "finishedBait": "Otvoreni mamci s orašastim otpuštanjem.",
    "watchOut": "• Čuvajte ga na hladnom\n• Treba veziva",
    "comparedWith[0].text": "Konopljina pogača ima manje proteina i više vlakana.",
}

TECHNICAL["hemp_seed_meal"] = {
    "identity.shortDefinition": "Konopljina pogača iz ekspelera; orašasta i zelena, s mnogo arginina. U isporučenom stanju oko 31 posto proteina, 10 posto masti i 27 posto vlakana.",
    "primaryFunctions[0]": "Dodaje orašastu, zelenu pozadinu i biljni protein (31 posto).",
    "primaryFunctions[1]": "Vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja sjemena.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i u gruboj pogači ostavlja protein, vlakna ljuske i nešto ulja; vlakna upijaju vodu, ali ne vežu.",
    "mechanisms[1].summary": "Konopljin protein bogat je argininom, a zaostalo ulje ima mnogo polinezasićenih masnih kiselina.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjereno tekućine i daje blago grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s orašastim, zelenim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaja ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali: čuvajte je na hladnom i suhom.",
    "comparisons[0].summary": "{{ingredient:hemp_meal_partially_defatted}} gotovo je ista pogača; kvalitete se malo razlikuju po ulju i proteinu.",
}
PLAIN["hemp_seed_meal"] = {
    "whatIsIt": "Prešana konopljina pogača; orašasta i zelena. Oko 31 posto proteina.",
    "whyUseIt": "• Orašasta, zelena pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja sjemena",
    "inTheDough": "Upija nešto tekućine; tijesto je malo grubo i slabo veže.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci s orašastim, zelenim otpuštanjem.",
    "watchOut": "• Treba jaja ili veziva\n• Čuvajte je na hladnom i suhom",
    "comparedWith[0].text": "Djelomično odmašćeno brašno gotovo je isto.",
}

TECHNICAL["herring_meal"] = {
    "identity.shortDefinition": "Riblje brašno od sjevernoatlantske haringe, masne pelagične ribe, koje daje brašno bogato proteinom i izraženog mirisa. U isporučenom stanju oko 70 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (70 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 70 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:white_fishmeal}} potječe od posne bijele ribe: blaže je, s manje ulja i više koštanog pepela, dok je brašno od haringe bogatije i jačeg mirisa.",
}
PLAIN["herring_meal"] = {
    "whatIsIt": "Riblje brašno od sjevernoatlantske haringe. Oko 70 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Brašno od bijele ribe blaže je i posnije; brašno od haringe jače miriše i nosi više ulja.",
}

TECHNICAL["herring_oil"] = {
    "identity.shortDefinition": "Ulje haringe: ulje od haringe; bogata morska aroma s umjerenim udjelom omega-3.",
    "primaryFunctions[0]": "Dodaje bogatu morsku aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Za riblje ulje umjeren udio omega-3.",
    "comparisons[0].summary": "Ulje srdele jače je i bogatije omega-3; {{ingredient:herring_oil}} je blaže.",
}
PLAIN["herring_oil"] = {
    "whatIsIt": "Ulje od haringe.",
    "whyUseIt": "• Dodaje bogatu morsku aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Blaže od ulja srdele",
    "comparedWith[0].text": "Ulje srdele je jače.",
}

TECHNICAL["high_buoyancy_pop_up_base"] = {
    "identity.shortDefinition": "Pop-up baza visokog uzgona: potpuna lagana baza za mamce za udicu snažnog uzgona.",
    "primaryFunctions[0]": "Daje potpunu bazu za pop-up mamce za udicu snažnog uzgona.",
    "primaryFunctions[1]": "S jajima se čvrsto stvrdne u kratkom kuhanju.",
    "mechanisms[0].summary": "Lagana punila i stvrdnuto jaje drže zrak u rahloj sredini niske gustoće koja nakon kuhanja pluta.",
    "mechanisms[1].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "practicalUses.summary": "30 do 100 posto suhe smjese; dodajte jaja i aromu te kratko kuhajte da zadržite uzgon.",
    "doughEffects.summary": "Vrlo lagana pasta; jaja dodajte polako.",
    "cookingEffects.summary": "Kuhajte samo kratko: dulje kuhanje pušta vodu unutra i smanjuje uzgon.",
    "finishedBaitEffects.summary": "Mamci za udicu snažnog uzgona; drže male utege.",
    "limitations[0]": "Dugo kuhanje smanjuje uzgon.",
    "limitations[1]": "U isporučenom stanju oko 35 posto proteina i 6 posto masti; sastav je proizvođačev.",
    "comparisons[0].summary": "Obični pop-up mix slabije pluta; {{ingredient:high_buoyancy_pop_up_base}} je lakša.",
}
PLAIN["high_buoyancy_pop_up_base"] = {
    "whatIsIt": "Gotova baza za mamce za udicu koji snažno plutaju.",
    "whyUseIt": "• Gotova baza za pop-up mamce za udicu snažnog uzgona\n• Čvrsto se stvrdne u kratkom kuhanju\n• Koristite 30–100 % suhe smjese",
    "inTheDough": "Tekućinu dodajte polako; pasta se učvrsti dok odstoji.",
    "duringCooking": "Kuhajte kratko da zadržite uzgon.",
    "finishedBait": "Mamci za udicu snažnog uzgona.",
    "watchOut": "• Kuhajte kratko\n• Proizvođačev recept: provjerite etiketu",
    "comparedWith[0].text": "Obična smjesa slabije pluta.",
}

TECHNICAL["hollow_plastic_microspheres"] = {
    "identity.shortDefinition": "Šuplje plastične mikrosfere: ekspandirane šuplje termoplastične mikrokuglice (oko 0,03 do 0,08 g/ml); izniman uzgon već u maloj količini.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daju uzgon šupljim termoplastičnim kuglicama.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Svaka kuglica tanka je plastična ovojnica oko plina; nekoliko posto naglo snižava gustoću mamca.",
    "practicalUses.summary": "1 do 6 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Vrlo lagane i prašnjave; miješajte nježno. Pasta postaje lagana i spužvasta.",
    "cookingEffects.summary": "Toplina može omekšati termoplastične ovojnice: kuhajte kratko i provjerite proizvođačevu temperaturnu granicu.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Previše čini pastu spužvastom i slabom.",
    "limitations[1]": "Inertne: bez hranjive vrijednosti i bez privlačnosti; koristite ih samo za mamce za udicu.",
    "comparisons[0].summary": "Staklene mikrosfere teže su, ali odolijevaju tlaku; {{ingredient:hollow_plastic_microspheres}} daju više uzgona po gramu.",
}
PLAIN["hollow_plastic_microspheres"] = {
    "whatIsIt": "Sitne šuplje plastične kuglice.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz šupljih termoplastičnih kuglica\n• Koristite 1–6 % suhe smjese",
    "inTheDough": "Pasta postaje lakša i malo suša; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Previše slabi pastu\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Staklene kuglice teže su, ali izdržljivije.",
}

TECHNICAL["honey"] = {
    "identity.shortDefinition": "Med: uglavnom fruktoza i glukoza sa spojevima arome; sladak, aromatičan i vrlo topljiv.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Dodaje cvjetnu aromu meda.",
    "mechanisms[0].summary": "Fruktoza i glukoza otapaju se i vežu vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese kao dio tekućih sastojaka ili se koristi za namakanje i glugove.",
    "doughEffects.summary": "Gust i ljepljiv: tijesto čini ljepljivijim i glađim. Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:maple_syrup}} je rjeđi, s notom karamele; med je gušći i cvjetan.",
}
PLAIN["honey"] = {
    "whatIsIt": "Prirodni pčelinji med; sladak i aromatičan.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Dodaje cvjetnu aromu meda",
    "inTheDough": "Tijesto je ljepljivije i glađe. Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Javorov sirup rjeđi je i nalik karameli.",
}

TECHNICAL["hookbait_preservative_liquids"] = {
    "identity.shortDefinition": "Tekućina za konzerviranje koja se prodaje za mamce za udicu čuvane u staklenkama, obično na bazi glikola s inhibitorom plijesni; sastav ovisi o proizvodu.",
    "primaryFunctions[0]": "Drži mamce za udicu u staklenci mekima i bez plijesni.",
    "primaryFunctions[1]": "Može se koristiti za namakanje koje nosi i aromu.",
    "mechanisms[0].summary": "Mamci namočeni ili čuvani u njoj upijaju glikol, koji im snižava aktivnost vode, dok kiselina i konzervans koje nosi zadržavaju plijesni i kvasce.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,5 do 3 posto suhe smjese (5 do 30 ml po kg), ili se njome prelijevaju gotovi mamci za udicu u staklenci.",
    "doughEffects.summary": "Malo omekšava pastu.",
    "cookingEffects.summary": "Postojana tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci za udicu u staklenci dugo ostaju meki i bez plijesni.",
    "limitations[0]": "Sastav se razlikuje od proizvoda do proizvoda; slijedite etiketu.",
    "limitations[1]": "Mamci koji u njoj dugo stoje postaju mekši i slađeg okusa.",
    "comparisons[0].summary": "{{ingredient:liquid_bait_preservative}} napravljen je za cijele serije boilija; {{ingredient:hookbait_preservative_liquids}} namijenjena je za nekoliko mamaca za udicu u staklenci.",
}
PLAIN["hookbait_preservative_liquids"] = {
    "whatIsIt": "Tekućina za konzerviranje mamaca za udicu u staklenkama.",
    "whyUseIt": "• Drži mamce za udicu u staklenci mekima i bez plijesni\n• Služi i za namakanje\n• Koristite 5–30 ml po kg suhe smjese",
    "inTheDough": "Pastu čini malo mekšom.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Mamci za udicu dugo traju u staklenci.",
    "watchOut": "• Proizvodi se razlikuju: slijedite etiketu\n• Dugim čuvanjem mamci omekšaju",
    "comparedWith[0].text": "Tekući konzervans za mamce za cijele je serije; ovo je za nekoliko mamaca za udicu.",
}

TECHNICAL["hookbait_resin_system"] = {
    "identity.shortDefinition": "Smola za mamce za udicu: dvokomponentni učvršćivač siguran za hranu koji ojačava mamce za udicu protiv sitne ribe.",
    "primaryFunctions[0]": "Snažno stvrdnjava mamce za udicu.",
    "primaryFunctions[1]": "Drži mamce za udicu cijelima dugo u vodi.",
    "mechanisms[0].summary": "Dvije komponente nakon miješanja reagiraju i otvrdnu u tvrdu mrežu kroz pastu, neovisno o stvrdnjavanju jajeta.",
    "practicalUses.summary": "1 do 5 posto suhe smjese; dvije komponente pomiješajte neposredno prije valjanja i pustite mamce da otvrdnu kako piše na etiketi.",
    "doughEffects.summary": "Nakon miješanja obradiva je samo ograničeno vrijeme; pasta se ukrućuje dok otvrdnjava.",
    "cookingEffects.summary": "Slijedite upute proizvođača; otvrdnjavanje možda ne treba kuhanje.",
    "finishedBaitEffects.summary": "Vrlo tvrdi, dugotrajni mamci za udicu.",
    "limitations[0]": "Bez hranjive vrijednosti; samo za mamce za udicu.",
    "limitations[1]": "Vrijeme obrade je kratko; točno slijedite etiketu.",
    "comparisons[0].summary": "PVA vlakna ojačavaju bez stvrdnjavanja; {{ingredient:hookbait_resin_system}} čini mamac tvrdim.",
}
PLAIN["hookbait_resin_system"] = {
    "whatIsIt": "Dvokomponentni učvršćivač za mamce za udicu.",
    "whyUseIt": "• Vrlo tvrdi mamci za udicu\n• Dugo traju u vodi\n• Koristite 1–5 % suhe smjese",
    "inTheDough": "Dvije komponente pomiješajte neposredno prije valjanja: pasta se brzo ukruti.",
    "duringCooking": "Slijedite upute proizvođača.",
    "finishedBait": "Vrlo tvrdi, dugotrajni mamci za udicu.",
    "watchOut": "• Bez hranjive vrijednosti\n• Kratko vrijeme obrade",
    "comparedWith[0].text": "Vlakna čine mamce žilavima, ne tvrdima.",
}

TECHNICAL["hydrolysed_fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno djelomično hidrolizirano enzimima za brže otpuštanje i lakšu probavu. U isporučenom stanju oko 72 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljivo od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Enzimi su dio proteina razgradili u peptide i slobodne aminokiseline, koji se otapaju i otpuštaju, dok ostatak ostaje u obliku običnih čestica ribljeg brašna.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto malo mekšim od iste količine ribljeg brašna; slabo veže.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "Standardno {{ingredient:fishmeal}} sporo otpušta i gradi više tijela; hidrolizirano brašno brže otpušta i omekšava tijesto.",
}
PLAIN["hydrolysed_fishmeal"] = {
    "whatIsIt": "Riblje brašno djelomično razgrađeno enzimima. Oko 72 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljivo od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je malo mekše nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Obično riblje brašno otpušta sporo; ovo otpušta brže.",
}

TECHNICAL["hydrolysed_liver_liquid"] = {
    "identity.shortDefinition": "Enzimski hidrolizirana jetra u tekućem obliku; pikantni peptidi koji se brzo otpuštaju. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Dodaje bogat, pikantan okus nalik krvi koji se snažno otpušta.",
    "primaryFunctions[1]": "Pojačava pikantne, mesne mamce i mamce od ribljeg brašna.",
    "primaryFunctions[2]": "Boji mamce tamno crveno-smeđe.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein jetre u topljive peptide i slobodne aminokiseline.",
    "mechanisms[1].summary": "Nukleotidi poput inozin monofosfata i slobodne aminokiseline snažni su stimulansi okusa za ribe.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; za jače otpuštanje dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "limitations[0]": "Nakon otvaranja brzo se kvari: čuvajte je na hladnom i zatvorenu.",
    "limitations[1]": "Snažna: predoziranje prevladava u mamcu.",
    "limitations[2]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} je vodeni ekstrakt s manje peptida.",
}
PLAIN["hydrolysed_liver_liquid"] = {
    "whatIsIt": "Jetra razgrađena enzimima, u tekućem obliku.",
    "whyUseIt": "• Bogat, pikantan okus nalik krvi\n• Pojačava mesne mamce i mamce od ribljeg brašna\n• Tamna crveno-smeđa boja",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno\n• Snažna: ne pretjerujte\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Ekstrakt jetre ima manje peptida.",
}

TECHNICAL["hydrolysed_liver_powder"] = {
    "identity.shortDefinition": "Hidrolizirana jetra u prahu: jetra razgrađena enzimima u topljive peptide; oko 68 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Dodaje pikantan signal jetre koji se brzo otpušta.",
    "primaryFunctions[1]": "Dobro djeluje u hladnoj vodi.",
    "mechanisms[0].summary": "Enzimska hidroliza pretvara proteine jetre u topljive peptide i slobodne aminokiseline, koji se brzo otpuštaju.",
    "practicalUses.summary": "2 do 10 posto suhe smjese.",
    "doughEffects.summary": "Otapa se i čini tijesto ljepljivim.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Snažno pikantno otpuštanje, najbrže odmah nakon zabacivanja.",
    "limitations[0]": "Higroskopna: čuvajte je zatvorenu.",
    "limitations[1]": "Ne veže; može omekšati mamac.",
    "comparisons[0].summary": "Obična jetra u prahu otpušta sporo; {{ingredient:hydrolysed_liver_powder}} se otpušta brzo.",
}
PLAIN["hydrolysed_liver_powder"] = {
    "whatIsIt": "Jetra razgrađena na topljive dijelove.",
    "whyUseIt": "• Okus jetre koji se brzo otpušta\n• Dobra u hladnoj vodi\n• Koristite 2–10 % suhe smjese",
    "inTheDough": "Otapa se i čini tijesto ljepljivim.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Snažno pikantno otpuštanje.",
    "watchOut": "• Čuvajte je zatvorenu\n• Može omekšati mamac",
    "comparedWith[0].text": "Obična jetra u prahu otpušta sporo.",
}

TECHNICAL["hydrolysed_milk_protein"] = {
    "identity.shortDefinition": "Enzimski hidrolizirani mliječni protein; peptidi koji se brzo otapaju. U isporučenom stanju oko 78 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive mliječne peptide i aminokiseline, za privlačnost u hladnoj vodi.",
    "primaryFunctions[1]": "Omekšava čvrste mliječne smjese i ubrzava njihovo raspadanje.",
    "mechanisms[0].summary": "Enzimi cijepaju mliječni protein na peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; više ne vežu niti se stvrdnjavaju.",
    "mechanisms[1].summary": "Slobodne aminokiseline i mali peptidi stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 10 posto suhe smjese, često za uravnoteženje smjesa bogatih kazeinom.",
    "doughEffects.summary": "Otapa se i omekšava tijesto; ne dodaje vezanje.",
    "cookingEffects.summary": "Ne stvrdne se; dio tijekom kuhanja prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci koji brzo otpuštaju mliječno-pikantan signal i ranije se raspadaju.",
    "limitations[0]": "U velikom udjelu gorak.",
    "limitations[1]": "Previše ostavlja mamce mekima i kratkog vijeka.",
    "limitations[2]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "comparisons[0].summary": "{{ingredient:casein_hydrolysate}} potječe samo od kazeina i malo je pikantniji; oba se koriste na isti način.",
}
PLAIN["hydrolysed_milk_protein"] = {
    "whatIsIt": "Mliječni protein razgrađen enzimima. Oko 78 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo mliječno otpuštanje, i u hladnoj vodi\n• Omekšava tvrde mliječne smjese",
    "inTheDough": "Otapa se i omekšava tijesto; ne veže.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo otpuštanje i brže raspadanje.",
    "watchOut": "• Gorak ako ga koristite puno\n• Previše daje meke mamce\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Hidrolizat kazeina vrlo je sličan.",
}

TECHNICAL["hydrolyzed_fish_protein"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni topljivi hidrolizat ribljeg proteina s oko 85 posto proteina. U isporučenom stanju oko 85 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan riblji okus dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao suhi topljivi pojačivač uz cijelo riblje brašno, koje ne zamjenjuje: on donosi otpuštanje i okus, a brašno tijelo.",
    "doughEffects.summary": "Prah se otapa čim dođe u dodir s jajima i ostavlja tijesto ljepljivim i mekim; ne dodaje vezanje, pa uz nekoliko posto njega treba čvrsta osnova od griza i brašna.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:marine_protein_concentrate}} je pročišćen, ali nije hidroliziran: bolje veže i sporije otpušta; hidrolizirani protein odmah se otapa i otpušta.",
}
PLAIN["hydrolyzed_fish_protein"] = {
    "whatIsIt": "Raspršivanjem osušeni topljivi riblji protein. Oko 85 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan riblji okus u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se u jajima i čini tijesto ljepljivim; ne veže.",
    "duringCooking": "Ne stvrdne se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ga zatvorenog: upija vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Koncentrat veže i sporo otpušta; ovaj se otapa i otpušta odmah.",
}

TECHNICAL["inosine_monophosphate_imp"] = {
    "identity.shortDefinition": "Inozin monofosfat (IMP): nukleotid umamija koji nastaje u ribljem mesu nakon uginuća.",
    "primaryFunctions[0]": "Zajedno sa slobodnim aminokiselinama pojačava pikantan okus (umami).",
    "primaryFunctions[1]": "Dodaje pikantan signal koji se brzo otpušta.",
    "mechanisms[0].summary": "Nukleotidi poput IMP-a i GMP-a daju okus umami i snažno pojačavaju okus glutamata i drugih slobodnih aminokiselina; nekoliko vrsta riba reagira na IMP kao na stimulans hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese, zajedno s aminokiselinama ili pikantnom bazom.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja koliko traje kuhanje.",
    "finishedBaitEffects.summary": "Pikantan okus koji se brzo otpušta.",
    "limitations[0]": "Najbolje djeluje s glutamatom ili aminokiselinama; sam malo djeluje.",
    "limitations[1]": "Skup; male količine su dovoljne.",
    "comparisons[0].summary": "GMP je jači po gramu; {{ingredient:inosine_monophosphate_imp}} je onaj koji se prirodno nalazi u ribi.",
}
PLAIN["inosine_monophosphate_imp"] = {
    "whatIsIt": "Pikantni nukleotid ribljeg mesa.",
    "whyUseIt": "• Pojačava pikantan okus\n• Djeluje s aminokiselinama\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Pikantan okus koji se brzo otpušta.",
    "watchOut": "• Do izražaja dolazi tek s aminokiselinama ili MSG-om\n• Malo je dovoljno",
    "comparedWith[0].text": "GMP je jači; IMP je riblji.",
}

TECHNICAL["insect_birdfood"] = {
    "identity.shortDefinition": "Hrana za ptice mekokljune građena na osušenim kukcima umjesto dvopeka; oko 25 posto proteina i 12 posto masti, pikantna. Sastav se razlikuje među proizvodima.",
    "primaryFunctions[0]": "Dodaje pikantan protein i mast kukaca.",
    "primaryFunctions[1]": "Daje prirodni signal hrane drukčiji od slatkih hrana od dvopeka.",
    "mechanisms[0].summary": "Osušeni kukci poput brašnara ili ličinki muha na podlozi od dvopeka ili sjemenki; protein i mast kukaca s hitinom iz egzoskeleta.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice i pikantnim mamcima.",
    "doughEffects.summary": "Upija tekućinu; tijesto je blago grubo i slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; pikantan miris se širi.",
    "finishedBaitEffects.summary": "Srednje čvrsti mamci s pikantnim otpuštanjem.",
    "limitations[0]": "Proizvodi se jako razlikuju; odlučuje etiketa.",
    "limitations[1]": "Mast kukaca ustajali: čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} je slatki dvopek; hrana s kukcima je pikantna i bogatija proteinom.",
}
PLAIN["insect_birdfood"] = {
    "whatIsIt": "Hrana za ptice s osušenim kukcima, oko 25 posto proteina.",
    "whyUseIt": "• Pikantan protein i mast kukaca\n• Prirodni signal hrane",
    "inTheDough": "Upija tekućinu; tijesto je malo grubo.",
    "duringCooking": "Učvrsti se s jajima.",
    "finishedBait": "Srednje čvrsti mamci s pikantnim otpuštanjem.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Jajčani biskvit je sladak; ovo je pikantno i bogatije proteinom.",
}

TECHNICAL["insect_meal"] = {
    "identity.shortDefinition": "Brašno od kukaca: odmašćeno brašno od ličinki kukaca s oko 55 posto proteina i 12 posto masti.",
    "primaryFunctions[0]": "Dodaje pikantan protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Brašno od kukaca sastoji se od proteina, masti i nešto hitina iz kutikule; netopljivo je i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 55 posto proteina i 12 posto masti.",
    "doughEffects.summary": "Umjereno upija tekućinu.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Pikantni, srednje čvrsti mamci.",
    "limitations[0]": "Vrsta i prerada razlikuju se među proizvodima.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Brašno od brašnara mnogo je masnije; {{ingredient:insect_meal}} je posnije.",
}
PLAIN["insect_meal"] = {
    "whatIsIt": "Mljevene, odmašćene ličinke kukaca.",
    "whyUseIt": "• Pikantan protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Upija tekućinu; ostalo se malo mijenja.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Proizvodi se razlikuju\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Brašno od brašnara je masnije.",
}

TECHNICAL["insect_meals"] = {
    "identity.shortDefinition": "Miješana brašna od kukaca: mješavina osušenih brašna od ličinki muha, brašnara i cvrčaka, oko 52 posto proteina i 18 posto masti.",
    "primaryFunctions[0]": "Dodaje miješani protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Brašno od kukaca sastoji se od proteina, masti i nešto hitina iz kutikule; netopljivo je i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 52 posto proteina i 18 posto masti.",
    "doughEffects.summary": "Umjereno upijaju tekućinu; blago masna.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenjaju.",
    "finishedBaitEffects.summary": "Pikantni, srednje čvrsti mamci.",
    "limitations[0]": "Omjer u mješavini varira.",
    "limitations[1]": "Čuvajte ih na hladnom i zatvorena: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Brašno od kukaca iz jednog izvora ujednačenije je; {{ingredient:insect_meals}} variraju s mješavinom.",
}
PLAIN["insect_meals"] = {
    "whatIsIt": "Mješavina nekoliko brašna od kukaca.",
    "whyUseIt": "• Miješani protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Upijaju tekućinu; ostalo se malo mijenja.",
    "duringCooking": "Tijekom kuhanja malo se mijenjaju.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Mješavine se razlikuju\n• Čuvajte ih na hladnom i zatvorena",
    "comparedWith[0].text": "Jedno brašno od kukaca ujednačenije je.",
}

TECHNICAL["insect_oil"] = {
    "identity.shortDefinition": "Ulje kukaca: ulje prešano iz ličinki crne vojničke muhe; životinjska mast bogata laurinskom kiselinom koja je na hladnom kruta.",
    "primaryFunctions[0]": "Dodaje zemljanu notu kukaca i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Bogato laurinskom kiselinom, u hladnoj je vodi kruto i otpušta se tek kad je toplo.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja. Najprije ga zagrijte; samo za toplu vodu.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Malo mekši mamci koji otpuštaju lagan uljni film.",
    "limitations[0]": "U hladnoj vodi je kruto: samo za toplu vodu.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje mamca.",
    "comparisons[0].summary": "Oba su bogata laurinskom kiselinom i kruta na hladnom; {{ingredient:insect_oil}} donosi notu kukaca umjesto kokosa.",
}
PLAIN["insect_oil"] = {
    "whatIsIt": "Ulje iz ličinki crne vojničke muhe.",
    "whyUseIt": "• Dodaje zemljanu notu kukaca\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Malo mekši mamci s laganim otpuštanjem ulja.",
    "watchOut": "• Kruto na hladnom: samo za toplu vodu\n• Otopite ga prije miješanja",
    "comparedWith[0].text": "Kokosovo ulje je slično, ali miriše na kokos.",
}

TECHNICAL["insect_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat proteina kukaca: odmašćeni protein kukaca s oko 65 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Dodaje koncentrirani protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Brašno od kukaca sastoji se od proteina, masti i nešto hitina iz kutikule; netopljivo je i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 65 posto proteina i 8 posto masti.",
    "doughEffects.summary": "Dobro upija tekućinu; tijesto se učvrsti dok odstoji.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Čvrsti, pikantni mamci.",
    "limitations[0]": "Skuplji od običnog brašna od kukaca.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Brašno od kukaca nosi više masti i hitina; {{ingredient:insect_protein_concentrate}} više proteina.",
}
PLAIN["insect_protein_concentrate"] = {
    "whatIsIt": "Koncentrirani, odmašćeni protein kukaca.",
    "whyUseIt": "• Koncentrirani protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Upija tekućinu; ostalo se malo mijenja.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Skuplji je\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Brašno od kukaca ima više masti.",
}

TECHNICAL["insect_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizat proteina kukaca: enzimski hidrolizirani protein kukaca u prahu s oko 65 posto proteina i 5 posto masti.",
    "primaryFunctions[0]": "Dodaje topljivi protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Hidroliza cijepa protein kukaca na topljive peptide i slobodne aminokiseline koji se otapaju i brzo otpuštaju.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 65 posto proteina i 5 posto masti.",
    "doughEffects.summary": "Otapa se i čini tijesto ljepljivim.",
    "cookingEffects.summary": "Ništa ne stvrdnjava; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Pikantni mamci koji brzo otpuštaju.",
    "limitations[0]": "Ne dodaje vezanje.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Koncentrat ostaje u mamcu; {{ingredient:insect_protein_hydrolysate}} se otpušta van.",
}
PLAIN["insect_protein_hydrolysate"] = {
    "whatIsIt": "Topljivi protein kukaca.",
    "whyUseIt": "• Topljivi protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Otapa se i čini tijesto ljepljivim.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Ne veže\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Koncentrat ostaje u mamcu.",
}

TECHNICAL["invert_sugar"] = {
    "identity.shortDefinition": "Sirup invertnog šećera: saharoza razgrađena na glukozu i fruktozu; vrlo sladak i ostaje tekuć.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Drži mamce gipkima zadržavanjem vlage.",
    "mechanisms[0].summary": "Glukoza i fruktoza otapaju se i vežu vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese slatkim mamcima za čistu, snažnu slatkoću koja ostaje tekuća; računajte ga kao tekući sastojak.",
    "doughEffects.summary": "Rijedak i vrlo sladak, razrjeđuje tijesto i čini ga ljepljivim; računajte ga s tekućinama i očekujte malo mekše stvrdnjavanje.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} ljepljiviji je i manje sladak.",
}
PLAIN["invert_sugar"] = {
    "whatIsIt": "Sirup invertirane saharoze; vrlo sladak i ostaje tekuć.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Drži mamce gipkima",
    "inTheDough": "Rijedak i sladak: razrjeđuje tijesto; računajte ga kao tekućinu.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Glukozni sirup je ljepljiviji.",
}

TECHNICAL["kelp_extract_liquid"] = {
    "identity.shortDefinition": "Koncentrirani tekući ekstrakt kelpa.",
    "primaryFunctions[0]": "Dodaje minerale, betaine i laganu morsku notu.",
    "primaryFunctions[1]": "Nadopunjuje morske i pikantne mamce.",
    "mechanisms[0].summary": "Ekstrakt kelpa nosi morske minerale i jod, topljive šećere poput manitola i betaine, koji se otapaju i otpuštaju.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s laganim morskim, mineralnim otpuštanjem.",
    "limitations[0]": "Slan i mineralan: previše čini mamce opornima.",
    "limitations[1]": "Privlačnost mu je blaga; koristite ga kao pomoćnu notu.",
    "comparisons[0].summary": "{{ingredient:liquid_kelp}} je rjeđi oblik spreman za upotrebu.",
}
PLAIN["kelp_extract_liquid"] = {
    "whatIsIt": "Koncentrirani tekući ekstrakt kelpa.",
    "whyUseIt": "• Minerali, betaini i lagana morska nota\n• Pristaje morskim i pikantnim mamcima",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Lagano morsko, mineralno otpuštanje.",
    "watchOut": "• Slan: koristite malo\n• Blag: pomoćna nota",
    "comparedWith[0].text": "Tekući kelp je rjeđi.",
}

TECHNICAL["kelp_granules"] = {
    "identity.shortDefinition": "Kelp granule: granulirani osušeni kelp koji polako otpušta minerale.",
    "primaryFunctions[0]": "Dodaje elemente u tragovima i zelenu morsku notu.",
    "primaryFunctions[1]": "Daje zrnatu teksturu i nešto tijela.",
    "mechanisms[0].summary": "Kelp nosi alginate i elemente u tragovima poput joda; alginat bubri s vodom i daje nešto tijela, dok se minerali i slane morske note sporo otpuštaju.",
    "practicalUses.summary": "0,5 do 3 posto suhe smjese.",
    "doughEffects.summary": "Upijaju tekućinu i bubre; tijesto se malo učvrsti.",
    "cookingEffects.summary": "Alginat zadržava vodu; ostalo se malo mijenja.",
    "finishedBaitEffects.summary": "Morska, mineralna nota koja se sporo otpušta.",
    "limitations[0]": "Vrlo bogate jodom: držite se količine.",
    "limitations[1]": "Slane; računajte ih s ostalim solima.",
    "comparisons[0].summary": "Kelp u prahu brzo otpušta; {{ingredient:kelp_granules}} otpuštaju sporo.",
}
PLAIN["kelp_granules"] = {
    "whatIsIt": "Granulirani osušeni kelp.",
    "whyUseIt": "• Elementi u tragovima i morska nota\n• Zrnata tekstura\n• Koristite 0,5–3 % suhe smjese",
    "inTheDough": "Upijaju tekućinu; tijesto se malo učvrsti.",
    "duringCooking": "Tijekom kuhanja malo se mijenjaju.",
    "finishedBait": "Sporo morsko, mineralno otpuštanje.",
    "watchOut": "• Vrlo bogate jodom\n• Slane",
    "comparedWith[0].text": "Kelp u prahu otpušta brže.",
}

TECHNICAL["kelp_meal"] = {
    "identity.shortDefinition": "Brašno od kelpa: osušeni mljeveni kelp (Ascophyllum), bogat jodom i elementima u tragovima.",
    "primaryFunctions[0]": "Dodaje elemente u tragovima i zelenu morsku notu.",
    "primaryFunctions[1]": "Daje srednju teksturu i nešto tijela.",
    "mechanisms[0].summary": "Kelp nosi alginate i elemente u tragovima poput joda; alginat bubri s vodom i daje nešto tijela, dok se minerali i slane morske note sporo otpuštaju.",
    "practicalUses.summary": "0,5 do 5 posto suhe smjese.",
    "doughEffects.summary": "Upija tekućinu i bubri; tijesto se malo učvrsti.",
    "cookingEffects.summary": "Alginat zadržava vodu; ostalo se malo mijenja.",
    "finishedBaitEffects.summary": "Morska, mineralna nota koja se sporo otpušta.",
    "limitations[0]": "Vrlo bogato jodom: držite se količine.",
    "limitations[1]": "Slano; računajte ga s ostalim solima.",
    "comparisons[0].summary": "Kelp u prahu finiji je i ujednačenije se raspoređuje; {{ingredient:kelp_meal}} je krupnije.",
}
PLAIN["kelp_meal"] = {
    "whatIsIt": "Osušena, mljevena alga kelp.",
    "whyUseIt": "• Elementi u tragovima i morska nota\n• Srednja tekstura\n• Koristite 0,5–5 % suhe smjese",
    "inTheDough": "Upija tekućinu; tijesto se malo učvrsti.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Sporo morsko, mineralno otpuštanje.",
    "watchOut": "• Vrlo bogato jodom\n• Slano",
    "comparedWith[0].text": "Kelp u prahu je finiji.",
}

TECHNICAL["kelp_powder"] = {
    "identity.shortDefinition": "Kelp u prahu: fino mljeveni kelp; zeleni morski prah bogat mineralima.",
    "primaryFunctions[0]": "Dodaje elemente u tragovima i zelenu morsku notu.",
    "primaryFunctions[1]": "Daje finu teksturu i nešto tijela.",
    "mechanisms[0].summary": "Kelp nosi alginate i elemente u tragovima poput joda; alginat bubri s vodom i daje nešto tijela, dok se minerali i slane morske note sporo otpuštaju.",
    "practicalUses.summary": "0,5 do 3 posto suhe smjese.",
    "doughEffects.summary": "Upija tekućinu i bubri; tijesto se malo učvrsti.",
    "cookingEffects.summary": "Alginat zadržava vodu; ostalo se malo mijenja.",
    "finishedBaitEffects.summary": "Morska, mineralna nota koja se sporo otpušta.",
    "limitations[0]": "Vrlo bogat jodom: držite se količine.",
    "limitations[1]": "Slan; računajte ga s ostalim solima.",
    "comparisons[0].summary": "Brašno od kelpa je krupnije; {{ingredient:kelp_powder}} se ujednačeno umiješa i brže otpušta.",
}
PLAIN["kelp_powder"] = {
    "whatIsIt": "Fino mljeveni kelp.",
    "whyUseIt": "• Elementi u tragovima i morska nota\n• Fina tekstura\n• Koristite 0,5–3 % suhe smjese",
    "inTheDough": "Upija tekućinu; tijesto se malo učvrsti.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Sporo morsko, mineralno otpuštanje.",
    "watchOut": "• Vrlo bogat jodom\n• Slan",
    "comparedWith[0].text": "Brašno od kelpa je krupnije.",
}

TECHNICAL["kelp_seaweed_meal"] = {
    "identity.shortDefinition": "Brašno od alge kelp (krupno): krupno mljevena osušena alga kelp.",
    "primaryFunctions[0]": "Dodaje elemente u tragovima i zelenu morsku notu.",
    "primaryFunctions[1]": "Daje grubu teksturu i nešto tijela.",
    "mechanisms[0].summary": "Kelp nosi alginate i elemente u tragovima poput joda; alginat bubri s vodom i daje nešto tijela, dok se minerali i slane morske note sporo otpuštaju.",
    "practicalUses.summary": "0,5 do 3 posto suhe smjese.",
    "doughEffects.summary": "Upija tekućinu i bubri; tijesto se malo učvrsti.",
    "cookingEffects.summary": "Alginat zadržava vodu; ostalo se malo mijenja.",
    "finishedBaitEffects.summary": "Morska, mineralna nota koja se sporo otpušta.",
    "limitations[0]": "Vrlo bogato jodom: držite se količine.",
    "limitations[1]": "Slano; računajte ga s ostalim solima.",
    "comparisons[0].summary": "Kelp u prahu je fin; {{ingredient:kelp_seaweed_meal}} daje vidljive krupne mrlje.",
}
PLAIN["kelp_seaweed_meal"] = {
    "whatIsIt": "Krupno mljeveni osušeni kelp.",
    "whyUseIt": "• Elementi u tragovima i morska nota\n• Gruba tekstura\n• Koristite 0,5–3 % suhe smjese",
    "inTheDough": "Upija tekućinu; tijesto se malo učvrsti.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Sporo morsko, mineralno otpuštanje.",
    "watchOut": "• Vrlo bogato jodom\n• Slano",
    "comparedWith[0].text": "Kelp u prahu je fin.",
}

TECHNICAL["keramine_hd"] = {
    "identity.shortDefinition": "Keramine HD: vlasnički atraktor u prahu visoke gustoće od aminokiselina i peptida, s oko 20 posto proteina.",
    "primaryFunctions[0]": "Dodaje koncentrirane aminokiseline i peptide.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; peptidi i slobodne aminokiseline daju pikantan signal.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, dozirano prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom postojan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu ne možete provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Oba su vlasnički aminokiselinski prahovi; {{ingredient:keramine_hd}} je onaj bogatiji peptidima i pikantniji.",
}
PLAIN["keramine_hd"] = {
    "whatIsIt": "Markirani, pikantni prah od aminokiselina i peptida.",
    "whyUseIt": "• Dodaje koncentrirane aminokiseline i peptide.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnosi kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Aminol je još jedan markirani aminokiselinski prah.",
}

TECHNICAL["koji_fermented_grain_extract"] = {
    "identity.shortDefinition": "Ekstrakt riže i soje fermentiranih kojijem; pikantan i bogat umamijem.",
    "primaryFunctions[0]": "Dodaje pikantan, fermentiran okus umami.",
    "primaryFunctions[1]": "Brzo se otpušta iz mamca.",
    "mechanisms[0].summary": "Enzimi plijesni kojija razgrađuju škrob u šećere i protein u slobodne aminokiseline, što daje slatke note i note umamija.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s pikantnim, fermentiranim otpuštanjem umamija.",
    "limitations[0]": "Često slan: previše čini mamce opornima.",
    "limitations[1]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:fermented_soy_extract}} je samo od soje i pikantniji je.",
}
PLAIN["koji_fermented_grain_extract"] = {
    "whatIsIt": "Ekstrakt riže i soje fermentiranih kojijem; pikantan.",
    "whyUseIt": "• Pikantan, fermentiran okus umami\n• Brzo se otpušta",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Mamci s pikantnim, fermentiranim otpuštanjem umamija.",
    "watchOut": "• Često slan: koristite malo\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Ekstrakt soje je pikantniji.",
}

TECHNICAL["kola_nut_powder"] = {
    "identity.shortDefinition": "Kola orah u prahu: mljeveni kola orah; gorak i bogat kofeinom.",
    "primaryFunctions[0]": "Dodaje gorku notu.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Kofein, teobromin i spojevi arome uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom gorkom notom.",
    "limitations[0]": "Tvrdnje o stimulirajućem učinku na ribe nisu dokazane.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Cimet je sladak i aromatičan; {{ingredient:kola_nut_powder}} je gorak.",
}
PLAIN["kola_nut_powder"] = {
    "whatIsIt": "Mljeveni kola orah.",
    "whyUseIt": "• Dodaje gorku notu\n• Snažan u malim količinama\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s gorkom notom.",
    "watchOut": "• Učinak na ribe nije dokazan\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Cimet je sladak.",
}

TECHNICAL["krill_flavour"] = {
    "identity.shortDefinition": "Aroma krila: koncentrat arome krila.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u malim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje bazama od ribljeg brašna i krila.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Brašno od krila donosi pravi protein i atraktore; {{ingredient:krill_flavour}} samo miris.",
}
PLAIN["krill_flavour"] = {
    "whatIsIt": "Aroma krila, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak morski miris",
    "comparedWith[0].text": "Brašno od krila je hrana; ovo je samo aroma.",
}

TECHNICAL["krill_hydrolysate"] = {
    "identity.shortDefinition": "Tekući enzimski hidrolizat antarktičkog krila; topljivi atraktor za namakanje i pastu. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus krila koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese kao dio tekućine za valjanje u mamcima od krila i morskim mamcima, gdje dodaje topljivi okus krila koji brašno otpušta tek polako; služi i za namakanje mamaca za udicu.",
    "doughEffects.summary": "Ružičasta, slana tekućina koja se računa kao dio vode za valjanje; malo omekšava pastu, pa posljednji dio vode dodajte polako kad je ona već unutra.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate_powder}} osušeni je oblik za suhu smjesu.",
}
PLAIN["krill_hydrolysate"] = {
    "whatIsIt": "Tekući hidrolizat krila.",
    "whyUseIt": "• Brz okus krila u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao dio vode: posljednji dio vode dodajte polako.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Inačica u prahu ide u suhu smjesu.",
}

TECHNICAL["krill_hydrolysate_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni enzimski hidrolizat antarktičkog krila; topljivi ružičasti atraktor. U isporučenom stanju oko 70 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan okus krila dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:krill_meal}} je cijelo brašno: sporije, uljastije i dio tijela mamca; hidrolizat odmah otpušta okus krila.",
}
PLAIN["krill_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem osušeni kril razgrađen enzimima; topljivi ružičasti atraktor. Oko 70 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan okus krila u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ga zatvorenog: upija vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Brašno od krila gradi mamac i sporo otpušta; hidrolizat otpušta odmah.",
}

TECHNICAL["krill_oil"] = {
    "identity.shortDefinition": "Ulje krila: ulje izdvojeno iz antarktičkog krila; omega-3 vezane za fosfolipide, obojeno crveno astaksantinom.",
    "primaryFunctions[0]": "Dodaje aromu rakova, crvenu boju i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "Dodaje se 5 do 50 ml po kg suhe smjese, obično pri donjoj granici i uz jeftinije riblje ulje, zbog note krila i astaksantina koju donosi.",
    "doughEffects.summary": "Dozirano u nekoliko mililitara, boji tijesto narančasto-crveno i gotovo ne mijenja valjanje; preskupo je da bi bilo glavno ulje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Skupo za ulje za mamce.",
    "comparisons[0].summary": "Riblje ulje nosi omega-3 kao trigliceride; {{ingredient:krill_oil}} kao fosfolipide, koji se lakše raspršuju u vodi, uz astaksantin.",
}
PLAIN["krill_oil"] = {
    "whatIsIt": "Ulje antarktičkog krila.",
    "whyUseIt": "• Dodaje aromu rakova i crvenu boju\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Nekoliko ml boji tijesto crveno; valja se kao i prije.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Skupo",
    "comparedWith[0].text": "Riblje ulje je jeftinije; ulje krila lakše se raspršuje u vodi.",
}

TECHNICAL["l_arginine"] = {
    "identity.shortDefinition": "L-arginin: jedna slobodna aminokiselina kao čisti kristalni prah; dobro topljiv, oko 150 g/l; blago gorak i lužnat.",
    "primaryFunctions[0]": "Djeluje kao jedan od boljih stimulansa okusa za šarane.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; često u paru sa slatkim aminokiselinama.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Njegova lužnata reakcija malo podiže pH, što slabi kisele konzervanse.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-lizin se koristi uglavnom za popunjavanje hranjivog nedostatka; {{ingredient:l_arginine}} se više bira zbog okusa.",
}
PLAIN["l_arginine"] = {
    "whatIsIt": "L-arginin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Djeluje kao jedan od boljih stimulansa okusa za šarane\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Može oslabiti kisele konzervanse\n• Ne računa se kao protein",
    "comparedWith[0].text": "Lizin je uglavnom za hranjivost; arginin više za okus.",
}

TECHNICAL["l_asparagine"] = {
    "identity.shortDefinition": "L-asparagin: jedna slobodna aminokiselina kao čisti kristalni prah; slabo topljiv, oko 25 g/l; blagog okusa.",
    "primaryFunctions[0]": "Dodaje blagu hranjivu tvar sa slabim učinkom na okus.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo je topljiv, pa se sporo otpušta: ono što se otopi dospijeva u vodu oko mamca, gdje ga šarani okuse usnama i brkovima, a ostatak ostaje u mamcu.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; uglavnom zbog hranjivosti.",
    "doughEffects.summary": "U tijestu uglavnom ostaje neotopljen kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Polako se otpušta tijekom prvog dana u vodi; dio ostaje dok se mamac ne raspadne.",
    "limitations[0]": "Slab učinak na okus: nije atraktor.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Asparaginska kiselina njegov je kiseli srodnik; {{ingredient:l_asparagine}} je blaži i malo topljiviji.",
}
PLAIN["l_asparagine"] = {
    "whatIsIt": "L-asparagin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje blagu hranjivu tvar sa slabim učinkom na okus\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Polako se otpušta tijekom prvog dana.",
    "watchOut": "• Slab atraktor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Asparaginska kiselina je kisela; asparagin je blaži.",
}

TECHNICAL["l_cysteine"] = {
    "identity.shortDefinition": "L-cistein (kao hidroklorid): jedna slobodna aminokiselina kao čisti kristalni prah; lako topljiv; miriše na sumpor.",
    "primaryFunctions[0]": "Dodaje sumporni, mesnat okus na koji šarani reagiraju.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; zbog mirisa dozirajte nisko.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Njegov hidroklorid je kiseo, a na zraku oksidira u cistin.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-cistin je netopljivi, oksidirani oblik koji ništa ne otpušta; {{ingredient:l_cysteine}} se otapa i miriše.",
}
PLAIN["l_cysteine"] = {
    "whatIsIt": "L-cistein: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje sumporni, mesnat okus na koji šarani reagiraju\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Predoziran jako miriše na sumpor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Cistin je netopljivi oblik; cistein se otpušta.",
}

TECHNICAL["l_cystine"] = {
    "identity.shortDefinition": "L-cistin: jedna slobodna aminokiselina kao čisti kristalni prah; praktički netopljiv, oko 0,1 g/l; gotovo bez okusa.",
    "primaryFunctions[0]": "Dodaje sumpornu aminokiselinu za hranjivost, bez okusa.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo se otapa, pa se malo otpušta iz mamca; djeluje uglavnom kao hranjiva tvar.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; ništa ne otpušta.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Uglavnom ostaje u mamcu i oslobađa se tek kad se mamac raspada.",
    "limitations[0]": "Bez otpuštanja i bez privlačnosti.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-cistein se otapa i daje sumpornu notu; {{ingredient:l_cystine}} ostaje u mamcu.",
}
PLAIN["l_cystine"] = {
    "whatIsIt": "L-cistin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje sumpornu aminokiselinu za hranjivost, bez okusa\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ostaje u mamcu; gotovo se ništa ne otpušta.",
    "watchOut": "• Nema privlačnog učinka\n• Ne računa se kao protein",
    "comparedWith[0].text": "Cistein se otapa i miriše; cistin ne čini ni jedno ni drugo.",
}

TECHNICAL["l_glutamine"] = {
    "identity.shortDefinition": "L-glutamin: jedna slobodna aminokiselina kao čisti kristalni prah; umjereno topljiv, oko 40 g/l; blago pikantan.",
    "primaryFunctions[0]": "Dodaje blag pikantan okus i hranjivost.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; imajte na umu da se u kuhanom, uskladištenom mamcu polako pretvara u glutamat.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Nije postojan u uskladištenim, vlažnim mamcima.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Glutaminska kiselina je kiseli oblik; {{ingredient:l_glutamine}} je topljiviji i toplinom i vremenom djelomično prelazi u glutamat.",
}
PLAIN["l_glutamine"] = {
    "whatIsIt": "L-glutamin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje blag pikantan okus i hranjivost\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Mijenja se u uskladištenim mamcima\n• Ne računa se kao protein",
    "comparedWith[0].text": "Glutamin se s vremenom djelomično pretvara u glutamat.",
}

TECHNICAL["l_histidine"] = {
    "identity.shortDefinition": "L-histidin: jedna slobodna aminokiselina kao čisti kristalni prah; umjereno topljiv, oko 45 g/l; daje pikantnu notu tune i drugih riba tamnog mesa.",
    "primaryFunctions[0]": "Dodaje pikantnu, riblju notu riba tamnog mesa.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; pristaje ribljim mamcima i mamcima s tunom.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Sam po sebi umjeren stimulans.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Taurin je sulfonska kiselina koju mnoge ribe snažno osjete; {{ingredient:l_histidine}} daje notu tamne ribe.",
}
PLAIN["l_histidine"] = {
    "whatIsIt": "L-histidin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje pikantnu, riblju notu riba tamnog mesa\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Sam je umjeren atraktor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Taurin je drukčiji stimulans; histidin ima okus tamne ribe.",
}

TECHNICAL["l_isoleucine"] = {
    "identity.shortDefinition": "L-izoleucin: jedna slobodna aminokiselina kao čisti kristalni prah; slabo topljiv, oko 40 g/l; gorak.",
    "primaryFunctions[0]": "Popunjava nedostatak aminokiselina razgranatog lanca; slab stimulans.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo je topljiv, pa se sporo otpušta: ono što se otopi dospijeva u vodu oko mamca, gdje ga šarani okuse usnama i brkovima, a ostatak ostaje u mamcu.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; zbog gorčine dozirajte nisko.",
    "doughEffects.summary": "U tijestu uglavnom ostaje neotopljen kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Polako se otpušta tijekom prvog dana u vodi; dio ostaje dok se mamac ne raspadne.",
    "limitations[0]": "Gorak: slab stimulans.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-valin topljiviji je i gorko-sladak; {{ingredient:l_isoleucine}} je gorči.",
}
PLAIN["l_isoleucine"] = {
    "whatIsIt": "L-izoleucin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Popunjava nedostatak aminokiselina razgranatog lanca; slab stimulans\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Polako se otpušta tijekom prvog dana.",
    "watchOut": "• Gorak: dozirajte nisko\n• Ne računa se kao protein",
    "comparedWith[0].text": "Valin je manje gorak.",
}

TECHNICAL["l_leucine"] = {
    "identity.shortDefinition": "L-leucin: jedna slobodna aminokiselina kao čisti kristalni prah; slabo topljiv, oko 24 g/l; gorak.",
    "primaryFunctions[0]": "Popunjava nedostatak aminokiselina razgranatog lanca; slab stimulans za šarane.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo je topljiv, pa se sporo otpušta: ono što se otopi dospijeva u vodu oko mamca, gdje ga šarani okuse usnama i brkovima, a ostatak ostaje u mamcu.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; uglavnom zbog hranjivosti.",
    "doughEffects.summary": "U tijestu uglavnom ostaje neotopljen kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Polako se otpušta tijekom prvog dana u vodi; dio ostaje dok se mamac ne raspadne.",
    "limitations[0]": "Gorak i slab kao atraktor.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Oba su gorke aminokiseline razgranatog lanca; {{ingredient:l_leucine}} je manje topljiv.",
}
PLAIN["l_leucine"] = {
    "whatIsIt": "L-leucin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Popunjava nedostatak aminokiselina razgranatog lanca; slab stimulans za šarane\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Polako se otpušta tijekom prvog dana.",
    "watchOut": "• Gorak: uglavnom za hranjivost\n• Ne računa se kao protein",
    "comparedWith[0].text": "Oba su gorka; leucin se slabije otapa.",
}

TECHNICAL["l_lysine"] = {
    "identity.shortDefinition": "L-lizin (kao hidroklorid): jedna slobodna aminokiselina kao čisti kristalni prah; vrlo topljiv; blago gorak.",
    "primaryFunctions[0]": "Ispravlja nedostatak lizina u smjesama od pšenice i kukuruza.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; koristi se gdje prevladavaju žitna brašna.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Dodaje malo privlačnosti.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-metionin ispravlja nedostatak sumpornih aminokiselina u biljnim brašnima; {{ingredient:l_lysine}} ispravlja nedostatak lizina u žitaricama.",
}
PLAIN["l_lysine"] = {
    "whatIsIt": "L-lizin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Ispravlja nedostatak lizina u smjesama od pšenice i kukuruza\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Uglavnom za hranjivost\n• Ne računa se kao protein",
    "comparedWith[0].text": "Metionin popunjava drugi nedostatak.",
}

TECHNICAL["l_methionine"] = {
    "identity.shortDefinition": "L-metionin: jedna slobodna aminokiselina kao čisti kristalni prah; umjereno topljiv, oko 55 g/l; ima sumpornu notu.",
    "primaryFunctions[0]": "Ispravlja nedostatak metionina u smjesama građenim na biljnim brašnima.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; koristan uz proteine soje i graška.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "U većim količinama miriše na sumpor.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-lizin popunjava nedostatak žitarica; {{ingredient:l_methionine}} popunjava nedostatak brašna od mahunarki.",
}
PLAIN["l_methionine"] = {
    "whatIsIt": "L-metionin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Ispravlja nedostatak metionina u smjesama građenim na biljnim brašnima\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Predoziran miriše na sumpor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Lizin popunjava drugi nedostatak.",
}

TECHNICAL["l_ornithine"] = {
    "identity.shortDefinition": "L-ornitin (kao hidroklorid): jedna slobodna aminokiselina kao čisti kristalni prah; vrlo topljiv; blagog okusa.",
    "primaryFunctions[0]": "Dodaje topljivu aminokiselinu čiji je učinak na šarane slabo poznat.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; više pokus nego dokazan sastojak.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Malo dokaza o privlačnom učinku.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-arginin je poznatiji stimulans; {{ingredient:l_ornithine}} mu je srodan, ali kod šarana slabo istražen.",
}
PLAIN["l_ornithine"] = {
    "whatIsIt": "L-ornitin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje topljivu aminokiselinu čiji je učinak na šarane slabo poznat\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Malo dokaza da privlači\n• Ne računa se kao protein",
    "comparedWith[0].text": "Arginin je poznatiji izbor.",
}

TECHNICAL["l_phenylalanine"] = {
    "identity.shortDefinition": "L-fenilalanin: jedna slobodna aminokiselina kao čisti kristalni prah; slabo topljiv, oko 28 g/l; gorak.",
    "primaryFunctions[0]": "Popunjava nedostatak aromatskih aminokiselina; slab stimulans.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo je topljiv, pa se sporo otpušta: ono što se otopi dospijeva u vodu oko mamca, gdje ga šarani okuse usnama i brkovima, a ostatak ostaje u mamcu.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; uglavnom zbog hranjivosti.",
    "doughEffects.summary": "U tijestu uglavnom ostaje neotopljen kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Polako se otpušta tijekom prvog dana u vodi; dio ostaje dok se mamac ne raspadne.",
    "limitations[0]": "Gorak; slab kao atraktor.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-tirozin je praktički netopljiv; {{ingredient:l_phenylalanine}} se malo otapa i njegov je prekursor.",
}
PLAIN["l_phenylalanine"] = {
    "whatIsIt": "L-fenilalanin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Popunjava nedostatak aromatskih aminokiselina; slab stimulans\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Polako se otpušta tijekom prvog dana.",
    "watchOut": "• Gorak: uglavnom za hranjivost\n• Ne računa se kao protein",
    "comparedWith[0].text": "Tirozin se gotovo ne otapa.",
}

TECHNICAL["l_proline"] = {
    "identity.shortDefinition": "L-prolin: jedna slobodna aminokiselina kao čisti kristalni prah; iznimno topljiv; sladak.",
    "primaryFunctions[0]": "Djeluje kao jedan od najjačih aminokiselinskih stimulansa za šarane.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; omiljen u slatkim i ribljim aminokiselinskim mješavinama.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Skup: koristite ga ondje gdje je otpuštanje najvažnije.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Oba su slatki, snažni stimulansi; {{ingredient:l_proline}} se otapa još lakše.",
}
PLAIN["l_proline"] = {
    "whatIsIt": "L-prolin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Djeluje kao jedan od najjačih aminokiselinskih stimulansa za šarane\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Skup po kilogramu\n• Ne računa se kao protein",
    "comparedWith[0].text": "Oba su snažna i slatka.",
}

TECHNICAL["l_serine"] = {
    "identity.shortDefinition": "L-serin: jedna slobodna aminokiselina kao čisti kristalni prah; vrlo topljiv, oko 250 g/l; sladak.",
    "primaryFunctions[0]": "Dodaje umjeren slatki podražaj okusa.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; u kombinaciji s glicinom i alaninom.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Samo umjeren stimulans.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "Glicin je jeftiniji i sličnog učinka; {{ingredient:l_serine}} unosi raznolikost u mješavinu.",
}
PLAIN["l_serine"] = {
    "whatIsIt": "L-serin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje umjeren slatki podražaj okusa\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Umjeren atraktor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Glicin je jeftiniji i sličan.",
}

TECHNICAL["l_threonine"] = {
    "identity.shortDefinition": "L-treonin: jedna slobodna aminokiselina kao čisti kristalni prah; topljiv, oko 90 g/l; blago sladak.",
    "primaryFunctions[0]": "Dodaje umjeren podražaj okusa i popunjava hranjivi nedostatak.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; koristan u smjesama s mnogo žitarica.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "Umjeren stimulans.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-serin je slađi; {{ingredient:l_threonine}} se bira jednako zbog hranjivosti kao i zbog okusa.",
}
PLAIN["l_threonine"] = {
    "whatIsIt": "L-treonin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje umjeren podražaj okusa i popunjava hranjivi nedostatak\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Umjeren atraktor\n• Ne računa se kao protein",
    "comparedWith[0].text": "Serin je slađi.",
}

TECHNICAL["l_tryptophan"] = {
    "identity.shortDefinition": "L-triptofan: jedna slobodna aminokiselina kao čisti kristalni prah; slabo topljiv, oko 11 g/l; gorak.",
    "primaryFunctions[0]": "Popunjava nedostatak triptofana radi hranjivosti.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo se otapa, pa se malo otpušta iz mamca; djeluje uglavnom kao hranjiva tvar.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; koristite ga za hranjivost, ne za privlačnost.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Uglavnom ostaje u mamcu i oslobađa se tek kad se mamac raspada.",
    "limitations[0]": "Gorak i slab kao atraktor.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-lizin je obično prvi nedostatak žitnih smjesa; {{ingredient:l_tryptophan}} je važan u smjesama na bazi kukuruza.",
}
PLAIN["l_tryptophan"] = {
    "whatIsIt": "L-triptofan: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Popunjava nedostatak triptofana radi hranjivosti\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ostaje u mamcu; gotovo se ništa ne otpušta.",
    "watchOut": "• Gorak: samo za hranjivost\n• Ne računa se kao protein",
    "comparedWith[0].text": "Lizin je obično prvi nedostatak.",
}

TECHNICAL["l_tyrosine"] = {
    "identity.shortDefinition": "L-tirozin: jedna slobodna aminokiselina kao čisti kristalni prah; praktički netopljiv, oko 0,5 g/l; gotovo bez okusa.",
    "primaryFunctions[0]": "Dodaje aromatsku aminokiselinu samo radi hranjivosti.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Slabo se otapa, pa se malo otpušta iz mamca; djeluje uglavnom kao hranjiva tvar.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; ništa ne otpušta.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Uglavnom ostaje u mamcu i oslobađa se tek kad se mamac raspada.",
    "limitations[0]": "Bez otpuštanja i bez privlačnosti.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-fenilalanin se malo otapa; {{ingredient:l_tyrosine}} praktički nimalo.",
}
PLAIN["l_tyrosine"] = {
    "whatIsIt": "L-tirozin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje aromatsku aminokiselinu samo radi hranjivosti\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ostaje u mamcu; gotovo se ništa ne otpušta.",
    "watchOut": "• Nema privlačnog učinka\n• Ne računa se kao protein",
    "comparedWith[0].text": "Fenilalanin se malo otapa; tirozin nimalo.",
}

TECHNICAL["l_valine"] = {
    "identity.shortDefinition": "L-valin: jedna slobodna aminokiselina kao čisti kristalni prah; topljiv, oko 88 g/l; gorko-sladak.",
    "primaryFunctions[0]": "Dodaje umjeren gorko-slatki podražaj.",
    "primaryFunctions[1]": "Upotpunjuje aminokiselinski profil mamca.",
    "mechanisms[0].summary": "Lako se otapa, pa se iz mamca otpušta u okolnu vodu, gdje ga šarani okuse usnama i brkovima.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese; najtopljivija od aminokiselina razgranatog lanca.",
    "doughEffects.summary": "Otapa se u jajima ili se raspoređuje kao fini prah; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom uobičajenog kuhanja; malo može posmeđiti sa šećerima (Maillardova reakcija).",
    "finishedBaitEffects.summary": "Otpušta se s topljivim dijelom u prvim satima u vodi.",
    "limitations[0]": "U većim količinama gorka nota.",
    "limitations[1]": "U katalogu se ne računa kao protein: slobodne aminokiseline unose se odvojeno od proteina.",
    "comparisons[0].summary": "L-leucin se mnogo slabije otapa i gorči je; {{ingredient:l_valine}} se bolje otpušta.",
}
PLAIN["l_valine"] = {
    "whatIsIt": "L-valin: jedna čista aminokiselina u prahu.",
    "whyUseIt": "• Dodaje umjeren gorko-slatki podražaj\n• Zaokružuje aminokiseline smjese\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Otpušta se iz mamca u prvim satima.",
    "watchOut": "• Predoziran je gorak\n• Ne računa se kao protein",
    "comparedWith[0].text": "Leucin se slabije otapa i gorči je.",
}

TECHNICAL["lactalbumin"] = {
    "identity.shortDefinition": "Laktalbumin: protein sirutke istaložen toplinom, netopljiv i čvrsto se stvrdnjava. U isporučenom stanju oko 80 posto proteina i 2 posto masti.",
    "primaryFunctions[0]": "Dodaje vrlo hranjiv mliječni protein čvrste, otvorene teksture.",
    "primaryFunctions[1]": "Gradi tijelo, a mamac ne čini gumastim kao kazein.",
    "primaryFunctions[2]": "Upija tekućinu i učvršćuje kuhani mamac.",
    "mechanisms[0].summary": "Protein sirutke zgrušan toplinom više nije topljiv: u tijestu ostaje kao meke, upijajuće čestice izvrsnog aminokiselinskog sastava.",
    "mechanisms[1].summary": "Čestice upijaju tekućinu i drže ih jaje i eventualni kazeinat, što daje čvrstu, ali otvorenu strukturu.",
    "practicalUses.summary": "Koristi se u 3 do 20 posto suhe smjese u mliječnim bazama, često s kazeinatima ili sirutkom za vezanje i otpuštanje.",
    "doughEffects.summary": "Netopljivi laktalbumin upija tekućinu bez otapanja i daje otvoreno tijesto koje se čini suhim i čisto se valja; budući da je već stvrdnut toplinom, dodaje čvrst volumen, a ne vezanje.",
    "cookingEffects.summary": "Tijekom kuhanja učvrsti se s jajima, a ne postaje žilav kao kazein.",
    "finishedBaitEffects.summary": "Čvrsti mamci otvorene teksture koji sami malo otpuštaju, ali propuštaju druge atraktore van.",
    "limitations[0]": "Sam otpušta malo privlačnosti.",
    "limitations[1]": "Skuplji od kazeina.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} isti je protein ostavljen topljivim: otpušta se i stvrdnjava zagrijavanjem; laktalbumin je već stvrdnut, pa ostaje netopljiv i malo otpušta.",
}
PLAIN["lactalbumin"] = {
    "whatIsIt": "Protein sirutke stvrdnut toplinom: netopljiv, čvrsto se stvrdnjava i vrlo je hranjiv. Oko 80 posto proteina.",
    "whyUseIt": "• Vrlo hranjiv mliječni protein\n• Tijelo bez gumastosti\n• Učvršćuje kuhani mamac",
    "inTheDough": "Otvoreno i naizgled suho; čisto se valja.",
    "duringCooking": "Učvrsti se s jajima, ali ostaje manje žilav od kazeina.",
    "finishedBait": "Čvrsti, otvoreni mamci koji propuštaju druge arome van.",
    "watchOut": "• Malo vlastitog okusa\n• Skuplji od kazeina",
    "comparedWith[0].text": "Protein sirutke otapa se i otpušta; laktalbumin je već stvrdnut i ostaje na mjestu.",
}

TECHNICAL["lactolam_85_15"] = {
    "identity.shortDefinition": "Lactolam 85/15: markirana mješavina mliječnih proteina od 85 dijelova laktalbumina i 15 dijelova kazeinata. U isporučenom stanju oko 84 posto proteina i 2 posto masti.",
    "primaryFunctions[0]": "Dodaje vrlo hranjiv mliječni protein čvrste, otvorene teksture.",
    "primaryFunctions[1]": "Gradi tijelo, a mamac ne čini gumastim kao kazein.",
    "primaryFunctions[2]": "Dobro veže kuhani mamac.",
    "mechanisms[0].summary": "Protein sirutke zgrušan toplinom više nije topljiv: u tijestu ostaje kao meke, upijajuće čestice izvrsnog aminokiselinskog sastava.",
    "mechanisms[1].summary": "Udio kazeinata otapa se i veže netopljive čestice laktalbumina, koje se zatim stvrdnu s jajima.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mliječnim bazama, često s kazeinatima ili sirutkom za vezanje i otpuštanje.",
    "doughEffects.summary": "Lako upija tekućinu i daje meko, podatno tijesto koje se čisto valja.",
    "cookingEffects.summary": "Tijekom kuhanja učvrsti se s jajima, a ne postaje žilav kao kazein.",
    "finishedBaitEffects.summary": "Čvrsti mamci otvorene teksture koji sami malo otpuštaju, ali propuštaju druge atraktore van.",
    "limitations[0]": "Sam otpušta malo privlačnosti.",
    "limitations[1]": "Skuplji od kazeina.",
    "comparisons[0].summary": "Čisti {{ingredient:lactalbumin}} nema udio kazeinata, pa slabije veže; mješavina se sama bolje drži na okupu.",
}
PLAIN["lactolam_85_15"] = {
    "whatIsIt": "Mješavina mliječnih proteina od laktalbumina i kazeinata, 85 prema 15. Oko 84 posto proteina.",
    "whyUseIt": "• Vrlo hranjiv mliječni protein\n• Tijelo bez gumastosti\n• Učvršćuje kuhani mamac",
    "inTheDough": "Lako upija tekućinu i čisto se valja.",
    "duringCooking": "Učvrsti se s jajima, ali ostaje manje žilav od kazeina.",
    "finishedBait": "Čvrsti, otvoreni mamci koji propuštaju druge arome van.",
    "watchOut": "• Malo vlastitog okusa\n• Skuplji od kazeina",
    "comparedWith[0].text": "Čisti laktalbumin slabije veže.",
}

TECHNICAL["lactose"] = {
    "identity.shortDefinition": "Laktoza (mliječni šećer): blago sladak šećer koji se sporo otapa.",
    "primaryFunctions[0]": "Dodaje blagu slatkoću i mliječni karakter.",
    "primaryFunctions[1]": "Djeluje kao fino punilo koje se sporo otapa.",
    "mechanisms[0].summary": "Laktoza je u hladnoj vodi daleko slabije topljiva od saharoze, pa se sporo otapa i postupno otpušta.",
    "mechanisms[1].summary": "Kao reducirajući šećer pri zagrijavanju posmeđi s proteinom.",
    "practicalUses.summary": "1 do 8 posto suhe smjese; česta u mliječnim smjesama.",
    "doughEffects.summary": "Na dodir je praškasta; sporo upija tekućinu.",
    "cookingEffects.summary": "Malo posmeđuje koru.",
    "finishedBaitEffects.summary": "Blago slatko mliječno otpuštanje.",
    "limitations[0]": "Samo je blago slatka.",
    "limitations[1]": "Hrani mikrobe u vlažnim mamcima.",
    "comparisons[0].summary": "Saharoza je mnogo slađa i topljivija; {{ingredient:lactose}} je blag, spor šećer.",
    "comparisons[1].summary": "Lactose Stim aromatizirani je stimulans na bazi laktoze.",
}
PLAIN["lactose"] = {
    "whatIsIt": "Mliječni šećer: blago sladak i sporo se otapa.",
    "whyUseIt": "• Blaga mliječna slatkoća\n• Fino punilo\n• Koristite 1–8 % suhe smjese",
    "inTheDough": "Praškasta; sporo upija tekućinu.",
    "duringCooking": "Malo posmeđuje koru.",
    "finishedBait": "Blago, sporo slatko otpuštanje.",
    "watchOut": "• Samo blago slatka\n• Hrani plijesan u vlažnim mamcima",
    "comparedWith[0].text": "Obični šećer mnogo je slađi.",
    "comparedWith[1].text": "Lactose Stim je aromatizirana inačica.",
}

TECHNICAL["lactose_stim"] = {
    "identity.shortDefinition": "Lactose Stim: slatki stimulans okusa na bazi laktoze.",
    "primaryFunctions[0]": "Dodaje slatki, mliječni okus.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; laktoza i dodani slatki spojevi nose mliječni signal.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, dozirano prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom postojan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu ne možete provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Čista laktoza samo je blago slatka; {{ingredient:lactose_stim}} je aromatiziran i zaslađen.",
}
PLAIN["lactose_stim"] = {
    "whatIsIt": "Slatki, mliječni prah za okus.",
    "whyUseIt": "• Dodaje slatki, mliječni okus.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnosi kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Čista laktoza je blaža.",
}

TECHNICAL["lecithin_powder"] = {
    "identity.shortDefinition": "Odmašćeni lecitin u prahu: oko 95 posto fosfolipida i srodnih tvari nalik masti, prirodni emulgator.",
    "primaryFunctions[0]": "Ujednačeno raspoređuje ulja i uljne arome kroz tijesto.",
    "primaryFunctions[1]": "Pomaže da se ulja iz mamca otpuštaju u finim kapljicama, a ne kao mrlje.",
    "mechanisms[0].summary": "Fosfolipidi imaju glavu koja voli vodu i repove koji vole mast; smještaju se na granicu ulja i vode i drže kapljice ulja raspršenima umjesto da se skupljaju.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese, umiješano u praškaste sastojke ili prethodno raspršeno u ulju.",
    "doughEffects.summary": "Ulja se ujednačenije upijaju, a tijesto je manje masno.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Ulje i uljne arome ujednačenije se otpuštaju u vodi.",
    "limitations[0]": "U analizi se računa kao mast (oko 95 posto).",
    "limitations[1]": "Iznad otprilike 1 posto može omekšati mamac i biti gorak.",
    "comparisons[0].summary": "Tekući lecitin još sadrži svoje sojino ulje; odmašćeni {{ingredient:lecithin_powder}} lakše se dozira u suhu smjesu.",
}
PLAIN["lecithin_powder"] = {
    "whatIsIt": "Suhi emulgator od lecitina, masnog dijela soje.",
    "whyUseIt": "• Ujednačeno raspoređuje ulja kroz tijesto\n• Pomaže da se ulja otpuštaju u finim kapljicama\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Tijesto ujednačenije upija ulje i manje je masno.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ulja i arome ujednačenije izlaze iz mamca.",
    "watchOut": "• Računa se kao mast\n• Previše omekšava mamac i gorak je",
    "comparedWith[0].text": "Tekući lecitin još ima svoje ulje; prah se lakše umiješa u suhe sastojke.",
}

TECHNICAL["lemon_flavour"] = {
    "identity.shortDefinition": "Aroma limuna: koncentrat oštre arome limuna.",
    "primaryFunctions[0]": "Daje mamcu oštar, svjež citrusni miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Citrusne note uglavnom potječu od terpena poput limonena i citrala, koji su hlapljivi, vole ulje i s vremenom oksidiraju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Dodatno je izoštrava {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Limeta je življa i zelenija; {{ingredient:lemon_flavour}} je oštrija.",
}
PLAIN["lemon_flavour"] = {
    "whatIsIt": "Oštra aroma limuna, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu oštar, svjež citrusni miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Citrusna ulja nakon otvaranja ustajale",
    "comparedWith[0].text": "Limeta je življa.",
}

TECHNICAL["lime_flavour"] = {
    "identity.shortDefinition": "Aroma limete: koncentrat žive arome limete.",
    "primaryFunctions[0]": "Daje mamcu oštar, svjež citrusni miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Citrusne note uglavnom potječu od terpena poput limonena i citrala, koji su hlapljivi, vole ulje i s vremenom oksidiraju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Svježa i oštra.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Limun je oštriji; {{ingredient:lime_flavour}} je zelenija.",
}
PLAIN["lime_flavour"] = {
    "whatIsIt": "Živa aroma limete, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu oštar, svjež citrusni miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Citrusna ulja nakon otvaranja ustajale",
    "comparedWith[0].text": "Limun je oštriji.",
}

TECHNICAL["linseed_meal"] = {
    "identity.shortDefinition": "Lanena pogača iz ekspelera; njezina sluz veže vodu i daje skliskost. U isporučenom stanju oko 33 posto proteina, 9 posto masti i 9 posto vlakana.",
    "primaryFunctions[0]": "Dodaje blagu orašastu pozadinu i biljni protein (33 posto).",
    "primaryFunctions[1]": "Vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja sjemena.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i u gruboj pogači ostavlja protein, vlakna ljuske i nešto ulja; vlakna upijaju vodu, ali ne vežu.",
    "mechanisms[1].summary": "Sluz iz ovojnice sjemena bubri u vodi i daje tijestu skliskost i nešto povezanosti.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjereno tekućine i daje blago grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s blagim orašastim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaja ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali: čuvajte je na hladnom i suhom.",
    "limitations[2]": "Sirovo laneno sjeme sadrži cijanogene spojeve: kuhanje i toplinska obrada smanjuju ih.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ima više vlakana i nema sluzi; lanena pogača čini tijesto skliskim i zadržava vodu.",
}
PLAIN["linseed_meal"] = {
    "whatIsIt": "Prešana lanena pogača. Oko 33 posto proteina.",
    "whyUseIt": "• Blaga orašasta pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja sjemena",
    "inTheDough": "Upija nešto tekućine; tijesto je malo grubo i slabo veže.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci s blagim orašastim otpuštanjem.",
    "watchOut": "• Treba jaja ili veziva\n• Čuvajte je na hladnom i suhom\n• Sirovo laneno sjeme treba kuhanje",
    "comparedWith[0].text": "Konopljina pogača nema sklisku sluz.",
}

TECHNICAL["liquid_bait_preservative"] = {
    "identity.shortDefinition": "Gotova tekuća mješavina konzervansa za trajne mamce, obično glikoli kao humektanti sa sorbatom i kiselinom; točan sastav ovisi o proizvodu.",
    "primaryFunctions[0]": "Daje humektant, inhibitor plijesni i zakiseljivač u jednoj odmjerenoj tekućini.",
    "primaryFunctions[1]": "Pojednostavnjuje izradu trajnih mamaca.",
    "mechanisms[0].summary": "Spaja nekoliko prepreka: glikoli snižavaju aktivnost vode, a kiselina snižava pH i tako aktivira konzervans slabe kiseline koji nosi.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,5 do 2 posto suhe smjese (5 do 20 ml po kg), ili prema etiketi; ne dodajte drugi konzervans a da ne provjerite etiketu.",
    "doughEffects.summary": "Zbog udjela glikola malo omekšava tijesto.",
    "cookingEffects.summary": "Postojan tijekom kuhanja.",
    "finishedBaitEffects.summary": "Zatvoreni mamci traju mjesecima kad su doza i skladištenje ispravni.",
    "limitations[0]": "Sastav se razlikuje od proizvoda do proizvoda; odlučuje doza s etikete.",
    "limitations[1]": "Ne nadoknađuje premalo kuhane ili vlažno čuvane mamce.",
    "comparisons[0].summary": "Kalijev sorbat jedna je djelatna tvar; {{ingredient:liquid_bait_preservative}} donosi nekoliko prepreka odjednom, ali sastav mu određuje proizvođač.",
}
PLAIN["liquid_bait_preservative"] = {
    "whatIsIt": "Gotov tekući konzervans za trajne mamce.",
    "whyUseIt": "• Konzerviranje sve u jednom\n• Lako se dozira\n• Koristite 5–20 ml po kg suhe smjese",
    "inTheDough": "Tijesto je malo mekše.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Zatvoreni mamci traju mjesecima.",
    "watchOut": "• Slijedite etiketu: proizvodi se razlikuju\n• Mamce svejedno čuvajte suhe i zatvorene",
    "comparedWith[0].text": "Kalijev sorbat jedan je sastojak; ova tekućina spaja nekoliko njih.",
}

TECHNICAL["liquid_betaine"] = {
    "identity.shortDefinition": "Tekući betain: betain otopljen u vodi, za namakanje, glugove i paste.",
    "primaryFunctions[0]": "Dodaje betain u namakanje i paste bez suhog praha.",
    "primaryFunctions[1]": "Kao glug pojačava mamce za udicu i partikl.",
    "mechanisms[0].summary": "Betain (trimetilglicin) vrlo je topljiv i dobro dokumentiran stimulans hranjenja za mnoge ribe; brzo se otpušta iz mamca i djeluje i u hladnoj vodi.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,5 do 3 posto suhe smjese (5 do 30 ml po kg), ili se koristi za namakanje.",
    "doughEffects.summary": "Dodaje vodu; u skladu s time smanjite druge tekućine.",
    "cookingEffects.summary": "Postojan; kao namakanje nakon kuhanja ostaje blizu površine mamca.",
    "finishedBaitEffects.summary": "Snažno, brzo otpuštanje okusa, osobito iz namočenih mamaca za udicu.",
    "limitations[0]": "Njegova voda ulazi u tekućinu tijesta.",
    "limitations[1]": "Jačina ovisi o koncentraciji proizvoda.",
    "comparisons[0].summary": "Prah je koncentriraniji; {{ingredient:liquid_betaine}} je praktičniji za namakanje.",
}
PLAIN["liquid_betaine"] = {
    "whatIsIt": "Betain otopljen u vodi.",
    "whyUseIt": "• Jednostavan betain za namakanje i paste\n• Pojačava mamce za udicu\n• Koristite 5–30 ml po kg suhe smjese",
    "inTheDough": "Dodaje vodu: koristite malo manje druge tekućine.",
    "duringCooking": "Podnosi kuhanje; pri namakanju ostaje na površini.",
    "finishedBait": "Brzo, snažno otpuštanje okusa.",
    "watchOut": "• Dodaje vodu u tijesto\n• Proizvodi se razlikuju po jačini",
    "comparedWith[0].text": "Prah je jači po gramu.",
}

TECHNICAL["liquid_bloodworm_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt ličinki trzalaca (bloodworm).",
    "primaryFunctions[0]": "Dodaje okus ličinki trzalaca, prirodne hrane šarana i drugih vrsta.",
    "primaryFunctions[1]": "Brzo se otpušta iz namakanja i paste.",
    "mechanisms[0].summary": "Ekstrakcijom se izdvajaju topljivi spojevi okusa - slobodne aminokiseline, nukleotidi i soli.",
    "mechanisms[1].summary": "Okus ličinki trzalaca ribe susreću u vlastitoj vodi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim otpuštanjem prirodne hrane.",
    "limitations[0]": "Malo proizvoda navodi sastav; jačina je nesigurna.",
    "limitations[1]": "Nakon otvaranja čuvajte ga na hladnom i zatvorenog.",
    "comparisons[0].summary": "{{ingredient:bloodworm_hydrolysate_liquid}} nosi više probavljenog proteina.",
}
PLAIN["liquid_bloodworm_extract"] = {
    "whatIsIt": "Tekući ekstrakt ličinki trzalaca (bloodworm).",
    "whyUseIt": "• Okus ličinki trzalaca, prirodne hrane\n• Brzo se otpušta",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere.",
    "finishedBait": "Brzo otpuštanje prirodne hrane.",
    "watchOut": "• Jačina nesigurna: slijedite etiketu\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Hidrolizat nosi više proteina.",
}

TECHNICAL["liquid_crustacean_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt škampa i rakovica. U isporučenom stanju oko 8 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus rakova koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:crustacean_extract_concentrate}} je jači koncentrat.",
}
PLAIN["liquid_crustacean_extract"] = {
    "whatIsIt": "Tekući ekstrakt škampa i rakovica.",
    "whyUseIt": "• Brz okus rakova u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Koncentrat je jači.",
}

TECHNICAL["liquid_fish_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrirani tekući hidrolizat ribljeg proteina s oko 20 posto proteina. U isporučenom stanju oko 20 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} je manje koncentriran, pa ga za isti učinak treba više.",
}
PLAIN["liquid_fish_protein_concentrate"] = {
    "whatIsIt": "Koncentrirani tekući hidrolizat ribljeg proteina.",
    "whyUseIt": "• Brz riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Riblji hidrolizat je slabiji, pa ga treba više.",
}

TECHNICAL["liquid_kelp"] = {
    "identity.shortDefinition": "Tekući ekstrakt kelpa: minerali, betaini i morska nota.",
    "primaryFunctions[0]": "Dodaje minerale, betaine i laganu morsku notu.",
    "primaryFunctions[1]": "Nadopunjuje morske i pikantne mamce.",
    "mechanisms[0].summary": "Ekstrakt kelpa nosi morske minerale i jod, topljive šećere poput manitola i betaine, koji se otapaju i otpuštaju.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s laganim morskim, mineralnim otpuštanjem.",
    "limitations[0]": "Slan i mineralan: previše čini mamce opornima.",
    "limitations[1]": "Privlačnost mu je blaga; koristite ga kao pomoćnu notu.",
    "comparisons[0].summary": "{{ingredient:kelp_extract_liquid}} je koncentriraniji.",
}
PLAIN["liquid_kelp"] = {
    "whatIsIt": "Tekući ekstrakt morske alge (kelpa).",
    "whyUseIt": "• Minerali, betaini i lagana morska nota\n• Pristaje morskim i pikantnim mamcima",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Lagano morsko, mineralno otpuštanje.",
    "watchOut": "• Slan: koristite malo\n• Blag: pomoćna nota",
    "comparedWith[0].text": "Ekstrakt kelpa je jači.",
}

TECHNICAL["liquid_lecithin"] = {
    "identity.shortDefinition": "Tekući sojin lecitin: fosfolipidi još otopljeni u sojinom ulju, oko 98 posto tvari nalik masti i gust poput meda.",
    "primaryFunctions[0]": "Emulgira ulja u tijesto i u otpuštanje boilija.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Fosfolipidi imaju glavu koja voli vodu i repove koji vole mast; smještaju se na granicu ulja i vode i drže kapljice ulja raspršenima umjesto da se skupljaju.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,5 do 2 posto suhe smjese (5 do 20 ml po kg); umutite ga u jaja ili umiješajte u ulje za mamce.",
    "doughEffects.summary": "Tijesto čini glađim i podatnijim i ujednačeno raspoređuje ulje.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Ujednačeno, fino otpuštanje ulja; koristi se i u glugovima da ulja ostanu raspršena.",
    "limitations[0]": "Dodaje mast: računajte ga s uljima.",
    "limitations[1]": "Na hladnom vrlo gust i ljepljiv za odmjeravanje; lagano ga zagrijte.",
    "comparisons[0].summary": "Prah je odmašćen i dozira se u suhu smjesu; {{ingredient:liquid_lecithin}} svojim nosivim uljem povećava udio masti u mamcu.",
}
PLAIN["liquid_lecithin"] = {
    "whatIsIt": "Tekući sojin lecitin, emulgator još u svom ulju.",
    "whyUseIt": "• Ujednačeno umiješa ulja u mamce i glugove\n• Nosi uljne arome\n• Koristite 5–20 ml po kg suhe smjese",
    "inTheDough": "Glađe, podatnije tijesto s ujednačeno raspoređenim uljem.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ujednačeno, fino otpuštanje ulja.",
    "watchOut": "• Dodaje mast\n• Gust na hladnom: malo ga zagrijte",
    "comparedWith[0].text": "Prah nema ulja i umiješa se u suhe sastojke.",
}

TECHNICAL["liquid_liver"] = {
    "identity.shortDefinition": "Tekući atraktor od jetre; pikantan, krvavocrven i vrlo topljiv. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Dodaje bogat, pikantan okus nalik krvi koji se snažno otpušta.",
    "primaryFunctions[1]": "Pojačava pikantne, mesne mamce i mamce od ribljeg brašna.",
    "primaryFunctions[2]": "Boji mamce tamno crveno-smeđe.",
    "mechanisms[0].summary": "Vodenom ekstrakcijom izdvajaju se topljivi spojevi jetre - slobodne aminokiseline, nukleotidi, peptidi i hemski pigmenti.",
    "mechanisms[1].summary": "Nukleotidi poput inozin monofosfata i slobodne aminokiseline snažni su stimulansi okusa za ribe.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese mamcima od ribljeg brašna i mesa kao dio tekućih sastojaka ili nerazrijeđena kao glug; već mali udio daje pikantno, krvavocrveno otpuštanje.",
    "doughEffects.summary": "Rijetka i krvavocrvena: boji tijesto tamnosmeđe i u potpunosti se računa kao tekućina, pa zamjenjuje dio jaja ili vode umjesto da im se doda.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; za jače otpuštanje dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "limitations[0]": "Nakon otvaranja brzo se kvari: čuvajte je na hladnom i zatvorenu.",
    "limitations[1]": "Snažna: predoziranje prevladava u mamcu.",
    "limitations[2]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} je koncentrirani vodeni ekstrakt s navedenim udjelom proteina.",
}
PLAIN["liquid_liver"] = {
    "whatIsIt": "Tekući atraktor od jetre; pikantan i krvavocrven.",
    "whyUseIt": "• Bogat, pikantan okus nalik krvi\n• Pojačava mesne mamce i mamce od ribljeg brašna\n• Tamna crveno-smeđa boja",
    "inTheDough": "Rijetka i crvena: boji tijesto i zamjenjuje dio jaja.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno\n• Snažna: ne pretjerujte\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Tekući ekstrakt jetre je koncentriraniji.",
}

TECHNICAL["liquid_liver_extract"] = {
    "identity.shortDefinition": "Koncentrirani vodeni ekstrakt jetre. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Dodaje bogat, pikantan okus nalik krvi koji se snažno otpušta.",
    "primaryFunctions[1]": "Pojačava pikantne, mesne mamce i mamce od ribljeg brašna.",
    "primaryFunctions[2]": "Boji mamce tamno crveno-smeđe.",
    "mechanisms[0].summary": "Vodenom ekstrakcijom izdvajaju se topljivi spojevi jetre - slobodne aminokiseline, nukleotidi, peptidi i hemski pigmenti.",
    "mechanisms[1].summary": "Nukleotidi poput inozin monofosfata i slobodne aminokiseline snažni su stimulansi okusa za ribe.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; za jače otpuštanje dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "limitations[0]": "Nakon otvaranja brzo se kvari: čuvajte ga na hladnom i zatvorenog.",
    "limitations[1]": "Snažan: predoziranje prevladava u mamcu.",
    "limitations[2]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:liver_extract_liquid}} je gušći i koncentriraniji.",
}
PLAIN["liquid_liver_extract"] = {
    "whatIsIt": "Koncentrirani vodeni ekstrakt jetre.",
    "whyUseIt": "• Bogat, pikantan okus nalik krvi\n• Pojačava mesne mamce i mamce od ribljeg brašna\n• Tamna crveno-smeđa boja",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno\n• Snažan: ne pretjerujte\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Koncentrat ekstrakta jetre je gušći.",
}

TECHNICAL["liquid_mussel_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt od kuhanja dagnji; prirodan okus školjkaša. U isporučenom stanju oko 6 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus dagnje koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate}} nosi više probavljenog proteina; ekstrakt je lakši.",
}
PLAIN["liquid_mussel_extract"] = {
    "whatIsIt": "Tekući ekstrakt od kuhanja dagnji.",
    "whyUseIt": "• Brz okus dagnje u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Hidrolizat dagnje nosi više proteina.",
}

TECHNICAL["liquid_oyster_extract"] = {
    "identity.shortDefinition": "Ekstrakt od kuhanja kamenica; slatka nota školjkaša. U isporučenom stanju oko 6 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi slatki okus školjkaša koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:oyster_hydrolysate}} nosi više probavljenog proteina.",
}
PLAIN["liquid_oyster_extract"] = {
    "whatIsIt": "Tekući ekstrakt od kuhanja kamenica sa slatkom notom školjkaša.",
    "whyUseIt": "• Brz slatki okus školjkaša u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Hidrolizat kamenice nosi više proteina.",
}

TECHNICAL["liquid_predigested_fish"] = {
    "identity.shortDefinition": "Predprobavljena cijela riba u tekućem obliku; peptidi koji se brzo otpuštaju. U isporučenom stanju oko 14 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđena ili razrijeđena za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte je na hladnom i zatvorenu te je protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:predigested_fish_liquid}} vrlo je sličan proizvod; jačinu određuje etiketa.",
}
PLAIN["liquid_predigested_fish"] = {
    "whatIsIt": "Cijela riba predprobavljena u tekućinu.",
    "whyUseIt": "• Brz riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte je na hladnom i zatvorenu; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Tekućina od predprobavljene ribe gotovo je ista.",
}

TECHNICAL["liquid_squid_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt lignje; slatko-pikantan topljivi atraktor. U isporučenom stanju oko 8 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus lignje koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:squid_hydrolysate}} nosi više probavljenog proteina.",
}
PLAIN["liquid_squid_extract"] = {
    "whatIsIt": "Tekući ekstrakt lignje, slatko-pikantan.",
    "whyUseIt": "• Brz okus lignje u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Hidrolizat lignje nosi više proteina.",
}

TECHNICAL["liquid_superstim"] = {
    "identity.shortDefinition": "Tekući Superstim: markirana tekuća mješavina stimulansa okusa i sladila za namakanje i pastu.",
    "primaryFunctions[0]": "Brzo otpušta stimulanse okusa i slatkoću.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu i pastu.",
    "mechanisms[0].summary": "Otopljeni stimulansi okusa i sladila odmah difundiraju iz mamca; točne spojeve određuje proizvođač.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim slatkim otpuštanjem.",
    "limitations[0]": "Recept je proizvođačev i nije naveden.",
    "limitations[1]": "Predoziranje daje opor okus.",
    "comparisons[0].summary": "{{ingredient:minamino_syrup}} građen je na aminokiselinama; Superstim na stimulansima i sladilima.",
}
PLAIN["liquid_superstim"] = {
    "whatIsIt": "Markirana tekuća mješavina stimulansa okusa i sladila.",
    "whyUseIt": "• Brzo slatko, poticajno otpuštanje\n• Za namakanje i pastu",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo slatko otpuštanje.",
    "watchOut": "• Recept nije naveden: dozirajte prema etiketi\n• Previše daje opor okus",
    "comparedWith[0].text": "Minamino je građen na aminokiselinama.",
}

TECHNICAL["liquid_sweet_fruit_amino"] = {
    "identity.shortDefinition": "Slatki, voćni kompleks slobodnih aminokiselina.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje slatki, voćni profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:summer_amino_compound}} je bez arome i uravnotežen za toplu vodu.",
}
PLAIN["liquid_sweet_fruit_amino"] = {
    "whatIsIt": "Slatki, voćni kompleks slobodnih aminokiselina.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Slatki, voćni profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Ljetni kompleks je bez arome.",
}

TECHNICAL["liquid_yeast"] = {
    "identity.shortDefinition": "Tekuća suspenzija kvasca; pikantan atraktor bogat vitaminima B. U isporučenom stanju oko 8 posto proteina.",
    "primaryFunctions[0]": "Dodaje pikantan okus kvasca s umamijem, bogat nukleotidima.",
    "primaryFunctions[1]": "Daje vitamine B.",
    "primaryFunctions[2]": "Snažno se otpušta.",
    "mechanisms[0].summary": "Kvasac je bogat nukleotidima poput inozin i gvanozin monofosfata te glutamatom, koji daju pikantan okus i potiču hranjenje. U suspenziji velik dio ostaje unutar stanica i oslobađa se sporije.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio topljivog dijela ispere se tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s pikantnim otpuštanjem kvasca.",
    "limitations[0]": "Nakon otvaranja može fermentirati: čuvajte ga na hladnom i zatvorenog.",
    "limitations[1]": "Snažan pikantan okus: predoziranje prevladava.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast_extract}} ima otvorene stanice i topljiviji je; suspenzija otpušta sporije.",
}
PLAIN["liquid_yeast"] = {
    "whatIsIt": "Tekuća suspenzija kvasca; pikantna.",
    "whyUseIt": "• Pikantan okus kvasca\n• Vitamini B\n• Snažno otpuštanje",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Mamci s pikantnim otpuštanjem kvasca.",
    "watchOut": "• Čuvajte ga na hladnom i zatvorenog\n• Ne pretjerujte s količinom",
    "comparedWith[0].text": "Ekstrakt kvasca je topljiviji.",
}

TECHNICAL["liquid_yeast_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt kvasca: otopljeni sadržaj razbijenih stanica kvasca; pikantan, topljiv i bogat nukleotidima. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Dodaje pikantan okus kvasca s umamijem, bogat nukleotidima.",
    "primaryFunctions[1]": "Daje vitamine B.",
    "primaryFunctions[2]": "Snažno se otpušta.",
    "mechanisms[0].summary": "Kvasac je bogat nukleotidima poput inozin i gvanozin monofosfata te glutamatom, koji daju pikantan okus i potiču hranjenje. U ekstraktu je sadržaj stanica već oslobođen i otopljen.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio topljivog dijela ispere se tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s pikantnim otpuštanjem kvasca.",
    "limitations[0]": "Nakon otvaranja može fermentirati: čuvajte ga na hladnom i zatvorenog.",
    "limitations[1]": "Snažan pikantan okus: predoziranje prevladava.",
    "comparisons[0].summary": "{{ingredient:liquid_yeast}} je suspenzija cijelih stanica, sporija u otpuštanju.",
}
PLAIN["liquid_yeast_extract"] = {
    "whatIsIt": "Tekući ekstrakt kvasca; pikantan i topljiv.",
    "whyUseIt": "• Pikantan okus kvasca\n• Vitamini B\n• Snažno otpuštanje",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja.",
    "finishedBait": "Mamci s pikantnim otpuštanjem kvasca.",
    "watchOut": "• Čuvajte ga na hladnom i zatvorenog\n• Ne pretjerujte s količinom",
    "comparedWith[0].text": "Tekući kvasac otpušta sporije.",
}

TECHNICAL["liver_extract_liquid"] = {
    "identity.shortDefinition": "Gusti koncentrat ekstrakta jetre za pastu i namakanje. U isporučenom stanju oko 15 posto proteina.",
    "primaryFunctions[0]": "Dodaje bogat, pikantan okus nalik krvi koji se snažno otpušta.",
    "primaryFunctions[1]": "Pojačava pikantne, mesne mamce i mamce od ribljeg brašna.",
    "primaryFunctions[2]": "Boji mamce tamno crveno-smeđe.",
    "mechanisms[0].summary": "Vodenom ekstrakcijom izdvajaju se topljivi spojevi jetre - slobodne aminokiseline, nukleotidi, peptidi i hemski pigmenti.",
    "mechanisms[1].summary": "Nukleotidi poput inozin monofosfata i slobodne aminokiseline snažni su stimulansi okusa za ribe.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; za jače otpuštanje dio dodajte nakon kuhanja.",
    "finishedBaitEffects.summary": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "limitations[0]": "Nakon otvaranja brzo se kvari: čuvajte ga na hladnom i zatvorenog.",
    "limitations[1]": "Snažan: predoziranje prevladava u mamcu.",
    "limitations[2]": "Sastav se razlikuje među proizvodima.",
    "comparisons[0].summary": "{{ingredient:liquid_liver_extract}} rjeđi je i malo slabiji.",
}
PLAIN["liver_extract_liquid"] = {
    "whatIsIt": "Gusti koncentrat ekstrakta jetre.",
    "whyUseIt": "• Bogat, pikantan okus nalik krvi\n• Pojačava mesne mamce i mamce od ribljeg brašna\n• Tamna crveno-smeđa boja",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere; dio dodajte nakon kuhanja.",
    "finishedBait": "Tamni mamci sa snažnim pikantnim otpuštanjem.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno\n• Snažan: ne pretjerujte\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Tekući ekstrakt jetre je rjeđi.",
}

TECHNICAL["liver_flavour"] = {
    "identity.shortDefinition": "Aroma jetre: koncentrat mesnate, pikantne arome jetre.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u malim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Prirodan joj je par {{ingredient:liver_powder}}.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Jetra u prahu donosi pravi protein i atraktore; {{ingredient:liver_flavour}} samo miris.",
}
PLAIN["liver_flavour"] = {
    "whatIsIt": "Mesnata aroma jetre, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak mesnat miris",
    "comparedWith[0].text": "Jetra u prahu je hrana; ovo je samo aroma.",
}

TECHNICAL["liver_hydrolysate_powder"] = {
    "identity.shortDefinition": "Hidrolizat jetre u prahu: raspršivanjem osušen, vrlo topljiv hidrolizat jetre s oko 70 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Dodaje intenzivno, brzo pikantno otpuštanje.",
    "primaryFunctions[1]": "Pojačava mamce za hladnu vodu.",
    "mechanisms[0].summary": "Hidrolizirani proteini jetre otapaju se gotovo potpuno i brzo otpuštaju.",
    "practicalUses.summary": "2 do 10 posto suhe smjese.",
    "doughEffects.summary": "Otapa se i čini tijesto ljepljivim.",
    "cookingEffects.summary": "Tijekom kuhanja djelomično se ispere.",
    "finishedBaitEffects.summary": "Intenzivno pikantno otpuštanje.",
    "limitations[0]": "Higroskopan: čuvajte ga zatvorenog.",
    "limitations[1]": "Ne dodaje vezanje.",
    "comparisons[0].summary": "Vrlo sličan proizvod; {{ingredient:liver_hydrolysate_powder}} ima navedeno malo više proteina i manje masti.",
}
PLAIN["liver_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem osušen, topljiv hidrolizat jetre.",
    "whyUseIt": "• Intenzivno pikantno otpuštanje\n• Dobar u hladnoj vodi\n• Koristite 2–10 % suhe smjese",
    "inTheDough": "Čini tijesto ljepljivim.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Intenzivno pikantno otpuštanje.",
    "watchOut": "• Čuvajte ga zatvorenog\n• Ne veže",
    "comparedWith[0].text": "Hidrolizirana jetra u prahu vrlo je slična.",
}

TECHNICAL["low_temperature_fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno sušeno na niskoj temperaturi tako da protein ostane vrlo probavljiv. U isporučenom stanju oko 70 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (70 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 70 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "mechanisms[2].summary": "Sušenje na niskoj temperaturi ograničava toplinsko oštećenje i oksidaciju proteina, pa je probavljiviji nego kod standardnih kvaliteta sušenih parom.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} jedna je imenovana niskotemperaturna kvaliteta s navedenom probavljivošću; ovo je ista vrsta brašna bez tog posebnog razvrstavanja.",
}
PLAIN["low_temperature_fishmeal"] = {
    "whatIsIt": "Riblje brašno sušeno na niskoj temperaturi da protein ostane probavljiv. Oko 70 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "LT94 je jedna imenovana kvaliteta iste vrste blago sušenog brašna.",
}

TECHNICAL["lupin_flour"] = {
    "identity.shortDefinition": "Brašno od slatke lupine; bogato proteinom i vlaknima, a siromašno škrobom. U isporučenom stanju oko 38 posto proteina, 6 posto masti i 13 posto vlakana.",
    "primaryFunctions[0]": "Baznom mixu dodaje jeftin biljni protein (38 posto) i tijelo.",
    "primaryFunctions[1]": "Škrobom i proteinom pomaže vezati kuhani mamac.",
    "primaryFunctions[2]": "Dodaje protein i vlakna uz malo škroba.",
    "mechanisms[0].summary": "Škrob mahunarki tijekom kuhanja bubri i želatinizira, a proteini globulini stvrdnu se s jajima; zajedno daju umjereno vezanje.",
    "mechanisms[1].summary": "Protein mahunarki bogat je lizinom, ali siromašan metioninom, pa nadopunjuje žitne i životinjske proteine, a ne zamjenjuje ih.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese kao jeftiniji protein i punilo, u paru sa životinjskim proteinom radi ravnoteže aminokiselina.",
    "doughEffects.summary": "Lako upija tekućinu i daje glatko, malo teško tijesto.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; sirove note mahunarki nestanu kuhanjem.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci blagog, slatkastog okusa mahunarki.",
    "limitations[0]": "Siromašno metioninom: samo po sebi nije potpun protein.",
    "limitations[1]": "Veliki udjeli daju guste, teške mamce.",
    "limitations[2]": "Sirovo brašno mahunarki nosi inhibitore enzima; kuhanje mamca smanjuje ih.",
    "comparisons[0].summary": "{{ingredient:soya_flour}} ima više proteina; brašno od lupine ima više vlakana, gotovo nimalo škroba i blaži okus.",
}
PLAIN["lupin_flour"] = {
    "whatIsIt": "Brašno od sjemena slatke lupine: bogato proteinom, a siromašno škrobom. Oko 38 posto proteina.",
    "whyUseIt": "• Jeftin biljni protein i tijelo\n• Pomaže kuhanom mamcu da se drži\n• Dodaje protein i vlakna uz malo škroba",
    "inTheDough": "Lako upija tekućinu; tijesto je glatko i malo teško.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac.",
    "finishedBait": "Umjereno čvrsti mamci blagog, slatkastog okusa mahunarki.",
    "watchOut": "• Kombinirajte ga sa životinjskim proteinom\n• Previše daje teške mamce\n• Treba kuhanje da bude probavljivo",
    "comparedWith[0].text": "Sojino brašno ima više proteina; lupina je blaža i vlaknastija.",
}

TECHNICAL["mackerel_meal"] = {
    "identity.shortDefinition": "Riblje brašno od skuše, masne pelagične ribe; bogato mašću i oštrog mirisa. U isporučenom stanju oko 65 posto proteina i 12 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (65 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Donosi riblje ulje (12 posto) koje dodaje energiju i uljni trag koji se polako širi.",
    "mechanisms[0].summary": "Oko 65 posto proteina i 12 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto. Riblje ulje čini pastu mekom i malo masnom.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi. Ulje u toploj vodi daje uljni film, a u hladnoj usporava otpuštanje.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "limitations[3]": "Masna brašna u hladnoj vodi sporije otpuštaju; zimi ih koristite manje.",
    "comparisons[0].summary": "{{ingredient:salmon_meal}} ima sličan udio ulja, ali blaži, slađi miris; brašno od skuše oštrije je od njih dvoje.",
}
PLAIN["mackerel_meal"] = {
    "whatIsIt": "Riblje brašno od skuše. Oko 65 posto proteina i 12 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Riblje ulje za energiju i uljni trag",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu. Meko je i malo masno.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus. U toploj vodi ostavlja uljni film.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu\n• U hladnoj vodi koristite manje",
    "comparedWith[0].text": "Brašno od lososa jednako je masno, ali blaže; brašno od skuše je oštrije.",
}

TECHNICAL["maize_grits"] = {
    "identity.shortDefinition": "Krupna degerminirana kukuruzna krupica; hrskava i sporo omekša. U isporučenom stanju oko 8 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus kukuruza i jarko žutu boju.",
    "primaryFunctions[1]": "Otvara teksturu, pa mamac upija vodu i raspada se.",
    "primaryFunctions[2]": "Daje hrskavu teksturu.",
    "mechanisms[0].summary": "Kukuruzni škrob pri uobičajenom kuhanju želatinizira samo na površini krupnih čestica, pa čestice ostaju odvojene, a vezanje je slabo do umjereno.",
    "mechanisms[1].summary": "Kukuruz nosi žute karotenoide, a njegov protein siromašan je lizinom i triptofanom.",
    "practicalUses.summary": "Koristi se u 3 do 40 posto suhe smjese u slatkim bazama i bazama u stilu partikla.",
    "doughEffects.summary": "Krupne čestice sporo upijaju tekućinu i daju mrvljivo tijesto; pustite ga da odstoji prije valjanja.",
    "cookingEffects.summary": "Čestice omekšaju na površini i ostaju odvojene; mamac se umjereno učvrsti.",
    "finishedBaitEffects.summary": "Otvoreni, mrvljivi mamci koji se raspadaju i brzo otpuštaju atraktore.",
    "limitations[0]": "Slabo veže: krupne granulacije trebaju jaja i veziva da se drže.",
    "limitations[1]": "Siromašna lizinom: nosač, a ne izvor proteina.",
    "comparisons[0].summary": "{{ingredient:cornmeal_coarse}} je od cijelog zrna i malo finija; krupica je degerminirana, tvrđa i hrskavija.",
}
PLAIN["maize_grits"] = {
    "whatIsIt": "Krupne degerminirane čestice kukuruza; hrskave.",
    "whyUseIt": "• Slatki okus kukuruza i žuta boja\n• Otvara teksturu\n• Daje hrskavu teksturu",
    "inTheDough": "Sporo upija tekućinu i mrvljiva je; pustite je da odstoji.",
    "duringCooking": "Čestice omekšaju izvana i ostaju odvojene.",
    "finishedBait": "Otvoreni mamci koji se brzo raspadaju.",
    "watchOut": "• Treba jaja i veziva da se drži\n• Slab protein",
    "comparedWith[0].text": "Krupna kukuruzna krupica je mekša.",
}

TECHNICAL["maize_meal"] = {
    "identity.shortDefinition": "Mljeveni cijeli kukuruz; jarko žut, sladak nosač blago otvorene teksture. U isporučenom stanju oko 8,5 posto proteina i 3,8 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus kukuruza i jarko žutu boju.",
    "primaryFunctions[1]": "Otvara teksturu, pa mamac upija vodu i raspada se.",
    "primaryFunctions[2]": "Služi kao jeftin, poznat nosač za mamce u stilu partikla.",
    "mechanisms[0].summary": "Kukuruzni škrob pri uobičajenom kuhanju želatinizira samo na površini krupnih čestica, pa čestice ostaju odvojene, a vezanje je slabo do umjereno.",
    "mechanisms[1].summary": "Kukuruz nosi žute karotenoide, a njegov protein siromašan je lizinom i triptofanom.",
    "practicalUses.summary": "Koristi se u 3 do 40 posto suhe smjese: mali udio osvježava i zaslađuje smjesu od ribljeg brašna ili hrane za ptice, a veliki čini otvorenu, mrvljivu bazu mamca u stilu partikla.",
    "doughEffects.summary": "Krupna prekrupa sporo upija jaja i drži tijesto otvorenim i malo zrnatim, pa se mamac ujednačeno prokuha; nema glutena i dodaje tijelo, a ne rastezljivost.",
    "cookingEffects.summary": "Čestice omekšaju na površini i ostaju odvojene; mamac se umjereno učvrsti.",
    "finishedBaitEffects.summary": "Otvoreni, mrvljivi mamci koji se raspadaju i brzo otpuštaju atraktore.",
    "limitations[0]": "Slabo veže: krupne granulacije trebaju jaja i veziva da se drže.",
    "limitations[1]": "Siromašna lizinom: nosač, a ne izvor proteina.",
    "comparisons[0].summary": "{{ingredient:maize_flour}} je finije mljeveno i glađe se valja.",
}
PLAIN["maize_meal"] = {
    "whatIsIt": "Mljeveni cijeli kukuruz: žut i sladak.",
    "whyUseIt": "• Slatki okus kukuruza i žuta boja\n• Otvara teksturu\n• Jeftin, poznat nosač",
    "inTheDough": "Drži tijesto otvorenim i malo zrnatim; dodaje tijelo, a ne rastezljivost.",
    "duringCooking": "Čestice omekšaju izvana i ostaju odvojene.",
    "finishedBait": "Otvoreni mamci koji se brzo raspadaju.",
    "watchOut": "• Treba jaja i veziva da se drži\n• Slab protein",
    "comparedWith[0].text": "Kukuruzno brašno je finije i glađe.",
}

TECHNICAL["malt_extract"] = {
    "identity.shortDefinition": "Ekstrakt slada: koncentrirani ekstrakt sladnog ječma, bogat maltozom; sladnog okusa i sladak.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Dodaje sladnu aromu i malo topljivog proteina.",
    "mechanisms[0].summary": "Maltoza i glukoza otapaju se i vežu vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese kao dio tekućih sastojaka ili se koristi za namakanje i glugove.",
    "doughEffects.summary": "Gust i ljepljiv: tijesto čini ljepljivijim i glađim. Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:barley_malt_syrup}} je u biti isti proizvod; jačinu i boju određuje etiketa.",
}
PLAIN["malt_extract"] = {
    "whatIsIt": "Tekući ekstrakt slada; sladnog okusa i sladak.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Dodaje sladnu aromu i malo topljivog proteina",
    "inTheDough": "Tijesto je ljepljivije i glađe. Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Sirup ječmenog slada u biti je isto.",
}

TECHNICAL["maltodextrin"] = {
    "identity.shortDefinition": "Maltodekstrin: raspršivanjem osušen, djelomično razgrađen škrob; jedva sladak i brzo se otapa.",
    "primaryFunctions[0]": "Nosi arome u prahu i tekućine.",
    "primaryFunctions[1]": "Dodaje topljivi volumen koji se otapa iz mamca.",
    "mechanisms[0].summary": "Njegovi kratki lanci glukoze brzo se otapaju, pa rano napušta mamac i otvara ga.",
    "practicalUses.summary": "1 do 8 posto suhe smjese; ujedno uobičajeni nosač aroma u prahu.",
    "doughEffects.summary": "Otapa se u tekućini i čini tijesto blago ljepljivim.",
    "cookingEffects.summary": "Dio se otapa u kipućoj vodi.",
    "finishedBaitEffects.summary": "Malo brže raspadanje i otpuštanje.",
    "limitations[0]": "Malo okusa i malo hranjive vrijednosti osim energije.",
    "limitations[1]": "Velike količine čine tijesto ljepljivim.",
    "comparisons[0].summary": "Dekstroza je slatka i jednostavni šećer; {{ingredient:maltodextrin}} je jedva sladak i uglavnom nosač.",
}
PLAIN["maltodextrin"] = {
    "whatIsIt": "Jedva sladak škrob u prahu koji se brzo otapa.",
    "whyUseIt": "• Nosi arome u prahu\n• Pomaže mamcima da se raspadaju\n• Koristite 1–8 % suhe smjese",
    "inTheDough": "Otapa se i čini tijesto malo ljepljivim.",
    "duringCooking": "Dio se otapa u kipućoj vodi.",
    "finishedBait": "Mamci se malo brže raspadaju i otpuštaju.",
    "watchOut": "• Malo vlastitog okusa\n• Previše čini tijesto ljepljivim",
    "comparedWith[0].text": "Dekstroza je slatka; maltodekstrin je jedva sladak.",
}

TECHNICAL["mango_flavour"] = {
    "identity.shortDefinition": "Aroma manga: koncentrat tropske arome manga.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s ananasom i vrhnjem.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Ananas je kiselkastiji; {{ingredient:mango_flavour}} je zaobljenija i slađa.",
}
PLAIN["mango_flavour"] = {
    "whatIsIt": "Tropska aroma manga, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Ananas je kiselkastiji.",
}

TECHNICAL["maple_syrup"] = {
    "identity.shortDefinition": "Javorov sirup: ukuhani javorov sok, uglavnom saharoza; sladak poput karamele i aromatičan.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Dodaje aromu karamele i javora.",
    "mechanisms[0].summary": "Saharoza se otapa i veže vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese kao dio tekućih sastojaka ili se koristi za namakanje i glugove.",
    "doughEffects.summary": "Gust i ljepljiv: tijesto čini ljepljivijim i glađim. Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:honey}} je gušći i cvjetan; javorov sirup je rjeđi, s notom karamele i javora.",
}
PLAIN["maple_syrup"] = {
    "whatIsIt": "Javorov sirup; sladak poput karamele i aromatičan.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Dodaje aromu karamele i javora",
    "inTheDough": "Tijesto je ljepljivije i glađe. Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Med je gušći i cvjetan.",
}

TECHNICAL["marine_amino_blend"] = {
    "identity.shortDefinition": "Mješavina morskih slobodnih aminokiselina i betaina.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje morski profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} nema dodanog betaina.",
}
PLAIN["marine_amino_blend"] = {
    "whatIsIt": "Mješavina morskih slobodnih aminokiselina s betainom.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Morski profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Morski kompleks nema dodanog betaina.",
}

TECHNICAL["marine_amino_compound"] = {
    "identity.shortDefinition": "Slobodne aminokiseline iz morskih hidrolizata u tekućem obliku.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje morski profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:marine_amino_blend}} istoj vrsti osnove dodaje betain.",
}
PLAIN["marine_amino_compound"] = {
    "whatIsIt": "Slobodne aminokiseline iz morskih hidrolizata u tekućem obliku.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Morski profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Morska mješavina dodaje betain.",
}

TECHNICAL["marine_blend_oil"] = {
    "identity.shortDefinition": "Mješavina morskih ulja: mješavina ribljih ulja i ulja krila za svestran morski profil.",
    "primaryFunctions[0]": "Dodaje svestranu morsku aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte je zatvorenu, na hladnom i u mraku te je iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Omjer u mješavini ovisi o proizvodu.",
    "comparisons[0].summary": "Riblje ulje je jedan izvor; {{ingredient:marine_blend_oil}} dodaje kril.",
}
PLAIN["marine_blend_oil"] = {
    "whatIsIt": "Mješavina ribljih ulja i ulja krila.",
    "whyUseIt": "• Dodaje svestranu morsku aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Mješavine se razlikuju",
    "comparedWith[0].text": "Riblje ulje je jedan izvor.",
}

TECHNICAL["marine_peptide_powder"] = {
    "identity.shortDefinition": "Riblji peptidi niske molekulske mase u prahu, dobiveni enzimskom hidrolizom. U isporučenom stanju oko 85 posto proteina i 2 posto masti.",
    "primaryFunctions[0]": "Oslobađaju brz, snažan riblji okus dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daju protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podižu privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koriste se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljeni u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapaju se u jajima i tekućini i čine tijesto mekšim i ljepljivijim; vrlo malo vežu, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlače vlagu iz zraka: čuvajte ih zatvorene i na suhom, inače se zgrudvaju.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} je manje razgrađen; peptidi u prahu imaju manje peptide, brže se otapaju i mogu biti gorči.",
}
PLAIN["marine_peptide_powder"] = {
    "whatIsIt": "Mali riblji peptidi dobiveni enzimskom razgradnjom. Oko 85 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan riblji okus u vodi\n• Lako probavljivi\n• Djeluju u hladnoj vodi",
    "inTheDough": "Otapaju se i čine tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdnu se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ih zatvorene: upijaju vlagu\n• U velikim količinama mogu biti gorki",
    "comparedWith[0].text": "Hidrolizirani riblji protein manje je razgrađen; peptidi se brže otpuštaju, ali mogu biti gorki.",
}

TECHNICAL["marine_phytoplankton_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt morskih mikroalgi; zelena morska nota.",
    "primaryFunctions[0]": "Unosi u mamac topljivi zeleni morski okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Ekstrakcijom se izdvajaju topljivi spojevi algi - aminokiseline, šećeri i soli - te boja.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:phytoplankton_powder}} su cijele osušene alge, uglavnom za boju; ekstrakt se koristi zbog topljivog okusa.",
}
PLAIN["marine_phytoplankton_extract"] = {
    "whatIsIt": "Tekući ekstrakt morskih algi sa zelenom morskom notom.",
    "whyUseIt": "• Brz zeleni morski okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Fitoplankton u prahu su cijele osušene alge.",
}

TECHNICAL["marine_protein_concentrate"] = {
    "identity.shortDefinition": "Pročišćeni koncentrat ribljeg proteina s oko 82 posto proteina i malo masti ili pepela; nije hidroliziran.",
    "primaryFunctions[0]": "Podiže udio morskog proteina u smjesi uz malo ulja i pepela.",
    "primaryFunctions[1]": "Veže bolje od ribljeg brašna ili hidrolizata.",
    "primaryFunctions[2]": "Otpušta umjeren riblji okus.",
    "mechanisms[0].summary": "Kosti i većina ulja uklonjeni su, pa ostaje neoštećen riblji protein; dio je topljiv, većina nije.",
    "mechanisms[1].summary": "Neoštećeni protein upija vodu i stvrdne se s jajima, pa pridonosi vezanju umjesto da ga slabi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese za jačanje morske smjese, a da ona ne postane mekša.",
    "doughEffects.summary": "Upija tekućinu i daje glatko, povezano tijesto.",
    "cookingEffects.summary": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBaitEffects.summary": "Čvrsti mamci čistog mirisa s umjerenim, ujednačenim morskim otpuštanjem.",
    "limitations[0]": "Skup s obzirom na privlačnost, koja je umjerena.",
    "limitations[1]": "Nije atraktor brzog otpuštanja; ako ga želite, dodajte topljivi.",
    "comparisons[0].summary": "{{ingredient:hydrolyzed_fish_protein}} se odmah otapa i otpušta, ali omekšava mamac; koncentrat veže i sporo otpušta.",
}
PLAIN["marine_protein_concentrate"] = {
    "whatIsIt": "Pročišćeni riblji protein, oko 82 posto proteina, nerazgrađen.",
    "whyUseIt": "• Morski protein s malo ulja i kostiju\n• Veže bolje od ribljeg brašna\n• Umjeren riblji okus",
    "inTheDough": "Upija tekućinu i daje glatko tijesto koje se drži na okupu.",
    "duringCooking": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBait": "Čvrsti mamci s ujednačenim, umjerenim ribljim otpuštanjem.",
    "watchOut": "• Skup s obzirom na privlačnost\n• Ako želite, dodajte atraktor koji se brzo otpušta",
    "comparedWith[0].text": "Hidrolizirani riblji protein otpušta odmah, ali omekšava mamac; ovaj veže i sporo otpušta.",
}

TECHNICAL["mealworm_hydrolysate"] = {
    "identity.shortDefinition": "Tekući enzimski hidrolizat ličinki brašnara.",
    "primaryFunctions[0]": "Dodaje okus ličinki kukaca, prirodne hrane šarana i drugih vrsta.",
    "primaryFunctions[1]": "Brzo se otpušta iz namakanja i paste.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u topljive peptide i slobodne aminokiseline.",
    "mechanisms[1].summary": "Okus ličinki kukaca ribe susreću u vlastitoj vodi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka ili za namakanje.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim otpuštanjem prirodne hrane.",
    "limitations[0]": "Malo proizvoda navodi sastav; jačina je nesigurna.",
    "limitations[1]": "Nakon otvaranja čuvajte ga na hladnom i zatvorenog.",
    "comparisons[0].summary": "{{ingredient:worm_hydrolysate}} nosi okus gujavice, češće hrane šarana.",
}
PLAIN["mealworm_hydrolysate"] = {
    "whatIsIt": "Tekući hidrolizat ličinki brašnara.",
    "whyUseIt": "• Okus ličinki kukaca, prirodne hrane\n• Brzo se otpušta",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere.",
    "finishedBait": "Brzo otpuštanje prirodne hrane.",
    "watchOut": "• Jačina nesigurna: slijedite etiketu\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Hidrolizat gujavica ima okus gujavice.",
}

TECHNICAL["mealworm_meal"] = {
    "identity.shortDefinition": "Brašno od brašnara: osušene mljevene ličinke žutog brašnara s oko 52 posto proteina i 28 posto masti.",
    "primaryFunctions[0]": "Dodaje masni protein kukaca s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Brašno od kukaca sastoji se od proteina, masti i nešto hitina iz kutikule; netopljivo je i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 52 posto proteina i 28 posto masti.",
    "doughEffects.summary": "Masno; upija manje tekućine od posnijih brašna.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Bogati, pikantni mamci meke teksture.",
    "limitations[0]": "Puno masti: pazite na ukupno ulje u mamcu.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Odmašćeno brašno od kukaca posnije je; {{ingredient:mealworm_meal}} donosi mnogo više masti.",
}
PLAIN["mealworm_meal"] = {
    "whatIsIt": "Mljeveni osušeni brašnari.",
    "whyUseIt": "• Masni protein kukaca\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Upija tekućinu; ostalo se malo mijenja.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Vrlo je masno\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Brašno od kukaca je posnije.",
}

TECHNICAL["meat_and_bone_meal"] = {
    "identity.shortDefinition": "Mesno-koštano brašno: topljeno meso i kosti s oko 50 posto proteina i 10 posto masti, bogato pepelom i kalcijem.",
    "primaryFunctions[0]": "Dodaje pikantan protein i minerale.",
    "primaryFunctions[1]": "Dodaje gustoću.",
    "mechanisms[0].summary": "Velik udio čine minerali kostiju, koji dodaju težinu i kalcij, ali ne vežu.",
    "practicalUses.summary": "2 do 15 posto suhe smjese.",
    "doughEffects.summary": "Zrnato; sporo upija tekućinu.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Gusti, pikantni mamci.",
    "limitations[0]": "Puno pepela smanjuje probavljivi protein.",
    "limitations[1]": "Upotreba i promet u nekim su zemljama ograničeni; provjerite lokalne propise.",
    "comparisons[0].summary": "Peradarsko brašno bogatije je proteinom i ima manje pepela; {{ingredient:meat_and_bone_meal}} donosi više minerala.",
}
PLAIN["meat_and_bone_meal"] = {
    "whatIsIt": "Topljeno mesno-koštano brašno.",
    "whyUseIt": "• Pikantan protein s mineralima\n• Dodaje težinu\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Zrnato je na dodir.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Gusti, pikantni mamci.",
    "watchOut": "• Puno kostiju, manje pravog proteina\n• U nekim je zemljama ograničeno",
    "comparedWith[0].text": "Peradarsko brašno ima više proteina i manje kostiju.",
}

TECHNICAL["meat_flavour"] = {
    "identity.shortDefinition": "Aroma mesa: koncentrat mesnate arome.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u malim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje mesnim bazama i bazama od kvasca.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Jetra je bogatija i krvavija; {{ingredient:meat_flavour}} je opća mesnata nota.",
}
PLAIN["meat_flavour"] = {
    "whatIsIt": "Mesnata aroma, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak mesnat miris",
    "comparedWith[0].text": "Jetra je bogatija.",
}

TECHNICAL["melon_flavour"] = {
    "identity.shortDefinition": "Aroma dinje: koncentrat arome svježe medene dinje.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Lagana i svježa.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Lubenica je zelenija i vodenija; {{ingredient:melon_flavour}} je slađa.",
}
PLAIN["melon_flavour"] = {
    "whatIsIt": "Aroma svježe dinje, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Lubenica je svježija.",
}

TECHNICAL["menhaden_meal"] = {
    "identity.shortDefinition": "Američko riblje brašno od menhadena, masne ribe nalik haringi; bogato mašću i jakog mirisa. U isporučenom stanju oko 62 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (62 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 62 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} ima više proteina i čišći miris; brašno od menhadena jeftinije je, uljastijeg okusa i oštrije.",
}
PLAIN["menhaden_meal"] = {
    "whatIsIt": "Američko riblje brašno od menhadena. Oko 62 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Brašno od haringe ima više proteina; brašno od menhadena jeftinije je i jače miriše.",
}

TECHNICAL["micellar_casein"] = {
    "identity.shortDefinition": "Micelarni kazein: prirodne micele kazeina izdvojene iz obranog mlijeka filtracijom, a ne kiselinom ili sirištem. U isporučenom stanju oko 85 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Kao gusta mliječna baza gradi čvrste, izdržljive mamce.",
    "primaryFunctions[1]": "Podiže udio proteina (85 posto) gotovo bez masti i laktoze.",
    "primaryFunctions[2]": "Kad se hidratizira, veže i drži tijesto s malo brašna.",
    "mechanisms[0].summary": "Prirodne micele polako se raspršuju u vodi umjesto da ostanu tvrda zrnca, pa se protein postupno hidratizira i zgušnjava tijesto.",
    "mechanisms[1].summary": "Hidratizirane čestice kazeina bubre i zbijaju se u gustu, gumastu masu; kazein je postojan pri zagrijavanju i ne stvrdne se kuhanjem, ali jaje koje se stvrdne oko njega daje jednu od najčvršćih struktura u izradi mamaca.",
    "practicalUses.summary": "Koristi se u 5 do 30 posto suhe smjese u mliječnim smjesama i smjesama za tvrde mamce za udicu, obično uravnotežen topljivim kazeinatom, sirutkom ili hidrolizatom koji donose privlačnost.",
    "doughEffects.summary": "Sporo upija tekućinu: tijesto se isprva čini suhim i ukruti se dok odstoji, pa ga pustite da odstoji nekoliko minuta prije nego što prilagodite tekućinu.",
    "cookingEffects.summary": "Kuhanje stvrdne jaje oko nabubrenog kazeina i daje žilavu, gumastu koru; dugo kuhanje znatno stvrdne mamac.",
    "finishedBaitEffects.summary": "Tvrdi, dugotrajni mamci koji odolijevaju sitnoj ribi i sporo se raspadaju, uz malo vlastitog otpuštanja.",
    "limitations[0]": "Veliki udjeli čine mamce vrlo tvrdima, gumastima i sporima u raspadanju.",
    "limitations[1]": "Sam po sebi bljutav: donosi malo privlačnosti i malo otpušta.",
    "limitations[2]": "Kvalitete se razlikuju po granulaciji i proteinu; fine granulacije lakše se miješaju i valjaju.",
    "comparisons[0].summary": "{{ingredient:casein}} istaložen kiselinom ostaje zrnat i tvrđe učvršćuje; micelarni kazein bolje se raspršuje i daje glađe, malo mekše stvrdnjavanje.",
}
PLAIN["micellar_casein"] = {
    "whatIsIt": "Prirodni micelarni kazein filtriran iz mlijeka; blag i sporo topljiv. Oko 85 posto proteina, gotovo bez masti.",
    "whyUseIt": "• Mamci su čvrsti i dugo traju\n• Puno proteina, gotovo bez masti\n• Veže kad se namoči",
    "inTheDough": "Sporo upija tekućinu. Pustite tijesto da odstoji prije nego što dodate još tekućine.",
    "duringCooking": "Jaje oko njega tijekom kuhanja postaje žilavo i gumasto. Što dulje kuhate, tvrđe je.",
    "finishedBait": "Tvrdi, izdržljivi mamci s kojima sitna riba teško izlazi na kraj; malo vlastitog okusa.",
    "watchOut": "• Previše daje mamce tvrde kao kamen\n• Dodajte atraktore: ima malo okusa\n• Fine granulacije lakše se valjaju",
    "comparedWith[0].text": "Obični kazein zrnatiji je i tvrđe se stvrdne.",
}

TECHNICAL["micro_glitter"] = {
    "identity.shortDefinition": "Mikro šljokice: fini jestivi listići šljokica za svjetlucanje.",
    "primaryFunctions[0]": "Daje mamcima za udicu svjetlucanje.",
    "primaryFunctions[1]": "Mamci za udicu ističu se među hranom za prihranu.",
    "mechanisms[0].summary": "Plosnati listići odbijaju svjetlost poput malih zrcala dok se mamac okreće.",
    "practicalUses.summary": "0,05 do 1 posto suhe smjese.",
    "doughEffects.summary": "Za ujednačeno raspoređivanje pomiješajte ih s praškastim sastojcima; ne utječu na vezanje.",
    "cookingEffects.summary": "Uobičajeno kuhanje ne utječe na njih.",
    "finishedBaitEffects.summary": "Mamci za udicu koji svjetlucaju.",
    "limitations[0]": "Koristite samo jestive šljokice.",
    "limitations[1]": "Samo vizualno: bez hranjive vrijednosti i bez okusa.",
    "comparisons[0].summary": "Biserni liskun daje ujednačen sjaj; {{ingredient:micro_glitter}} daju zasebne iskrice.",
}
PLAIN["micro_glitter"] = {
    "whatIsIt": "Fine jestive šljokice.",
    "whyUseIt": "• Svjetlucanje\n• Mamci za udicu se ističu\n• Koristite 0,05–1 % suhe smjese",
    "inTheDough": "Pomiješajte ih s praškastim sastojcima.",
    "duringCooking": "Podnose kuhanje.",
    "finishedBait": "Mamci za udicu koji svjetlucaju.",
    "watchOut": "• Samo jestive šljokice\n• Samo izgled: bez hranjive vrijednosti",
    "comparedWith[0].text": "Liskun daje ujednačen sjaj.",
}

TECHNICAL["micronized_maize"] = {
    "identity.shortDefinition": "Mikronizirani kukuruz: kukuruzne pahuljice kuhane infracrvenom toplinom čiji je škrob već želatiniziran, radi brže probave. U isporučenom stanju oko 8,5 posto proteina i 3,8 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus kukuruza i jarko žutu boju.",
    "primaryFunctions[1]": "Otvara teksturu, pa mamac upija vodu i raspada se.",
    "primaryFunctions[2]": "Prethodno kuhani škrob brže se probavlja i malo bolje veže.",
    "mechanisms[0].summary": "Kukuruzni škrob pri uobičajenom kuhanju želatinizira samo na površini krupnih čestica, pa čestice ostaju odvojene, a vezanje je slabo do umjereno.",
    "mechanisms[1].summary": "Kukuruz nosi žute karotenoide, a njegov protein siromašan je lizinom i triptofanom.",
    "practicalUses.summary": "Koristi se u 3 do 40 posto suhe smjese u slatkim bazama i bazama u stilu partikla.",
    "doughEffects.summary": "Krupne čestice sporo upijaju tekućinu i daju mrvljivo tijesto; pustite ga da odstoji prije valjanja.",
    "cookingEffects.summary": "Čestice omekšaju na površini i ostaju odvojene; mamac se umjereno učvrsti.",
    "finishedBaitEffects.summary": "Otvoreni, mrvljivi mamci koji se raspadaju i brzo otpuštaju atraktore.",
    "limitations[0]": "Slabo veže: krupne granulacije trebaju jaja i veziva da se drže.",
    "limitations[1]": "Siromašan lizinom: nosač, a ne izvor proteina.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} je sirova; mikronizirani kukuruz prethodno je kuhan, malo bolje veže i lakše se probavlja.",
}
PLAIN["micronized_maize"] = {
    "whatIsIt": "Kukuruz u pahuljicama kuhan infracrvenom toplinom.",
    "whyUseIt": "• Slatki okus kukuruza i žuta boja\n• Otvara teksturu\n• Prethodno kuhani škrob brže se probavlja i malo bolje veže",
    "inTheDough": "Sporo upija tekućinu i mrvljiv je; pustite ga da odstoji.",
    "duringCooking": "Čestice omekšaju izvana i ostaju odvojene.",
    "finishedBait": "Otvoreni mamci koji se brzo raspadaju.",
    "watchOut": "• Treba jaja i veziva da se drži\n• Slab protein",
    "comparedWith[0].text": "Sirova kukuruzna prekrupa slabije veže i sporije se probavlja.",
}

TECHNICAL["milk_b"] = {
    "identity.shortDefinition": "Milk B: markirani slatki mliječni atraktor u prahu za kremaste i voćne mamce. U isporučenom stanju oko 20 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Daje kremast, laktozom zaslađen okus koji se dobro otpušta.",
    "primaryFunctions[1]": "Donosi mliječnu mast koja omekšava mamac i nosi arome vrhnja.",
    "primaryFunctions[2]": "Tijekom kuhanja malo posmeđi i karamelizira se, uz notu kuhanog mlijeka.",
    "mechanisms[0].summary": "Uglavnom laktoza s 20 posto mliječnog proteina i 10 posto mliječne masti; laktoza i proteini sirutke otapaju se i otpuštaju.",
    "mechanisms[1].summary": "Laktoza pri zagrijavanju reagira s mliječnim proteinom i daje smeđu boju i note nalik karameli.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u slatkim, kremastim i voćnim mamcima.",
    "doughEffects.summary": "Djelomično se otapa i čini tijesto mekšim i glađim; veže u najboljem slučaju umjereno.",
    "cookingEffects.summary": "Malo posmeđi i omekša stvrdnjavanje; dugo kuhanje tamni mamac.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim, kremastim otpuštanjem. Mast daje glatku, bogatu teksturu.",
    "limitations[0]": "Laktoza privlači vlagu, a mast s vremenom ustajali: čuvajte ga zatvorenog i koristite svježeg.",
    "limitations[1]": "Veliki udjeli omekšavaju mamac i skraćuju njegovo trajanje u vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} je obično osušeno mlijeko; ovo je zaslađena, aromatizirana mješavina atraktora čiji recept određuje proizvođač.",
}
PLAIN["milk_b"] = {
    "whatIsIt": "Markirani slatki mliječni atraktor u prahu. Oko 20 posto proteina i 10 posto masti.",
    "whyUseIt": "• Kremast, slatki okus koji se dobro otpušta\n• Mliječna mast za bogatu teksturu\n• Nota kuhanog mlijeka",
    "inTheDough": "Tijesto je mekše i glađe.",
    "duringCooking": "Malo posmeđi i omekša stvrdnjavanje.",
    "finishedBait": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "watchOut": "• Čuvajte ga zatvorenog i svježeg\n• Previše daje meke mamce",
    "comparedWith[0].text": "Mlijeko u prahu je obično; ovo je zaslađena mješavina.",
}

TECHNICAL["milk_flavour"] = {
    "identity.shortDefinition": "Aroma mlijeka: koncentrat arome svježeg mlijeka.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan slatki miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje mliječnim bazama.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Aroma vrhnja je bogatija; {{ingredient:milk_flavour}} je lakša.",
}
PLAIN["milk_flavour"] = {
    "whatIsIt": "Aroma svježeg mlijeka, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan slatki miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Lagana nota: lako se prekrije",
    "comparedWith[0].text": "Vrhnje je bogatije.",
}

TECHNICAL["milk_protein_concentrate"] = {
    "identity.shortDefinition": "Koncentrat mliječnih proteina (MPC85): ultrafiltrirani protein obranog mlijeka, kazein i sirutka u omjeru kao u mlijeku. U isporučenom stanju oko 85 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Kao kazein i sirutka zajedno čvrsto veže i gradi tijelo.",
    "primaryFunctions[1]": "Dodaje kvalitetan mliječni protein (85 posto) s kremastom notom.",
    "mechanisms[0].summary": "Micele kazeina upijaju vodu i zgušnjavaju tijesto, a proteini sirutke stvrdnu se zagrijavanjem; zajedno čvrsto vežu.",
    "mechanisms[1].summary": "Kazein i sirutka su u prirodnom omjeru mlijeka od otprilike četiri prema jedan.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese kao mliječna baza: dodaje protein i kremastu notu i učvršćuje mamac više od sirutke.",
    "doughEffects.summary": "Koncentrat sporo upija jaja i učvršćuje tijesto dok odstoji; tekućinu procijenite nakon nekoliko minuta.",
    "cookingEffects.summary": "Čvrsto se stvrdne s jajima, bez krajnje žilavosti sirišnog kazeina.",
    "finishedBaitEffects.summary": "Čvrsti mamci s blagim kremastim otpuštanjem.",
    "limitations[0]": "Blage privlačnosti.",
    "limitations[1]": "Upija puno tekućine; pustite tijesto da odstoji prije nego što ga prilagodite.",
    "comparisons[0].summary": "Sam {{ingredient:casein}} stvrdne se tvrđe i manje otpušta; koncentrat dodaje topljivi dio sirutke.",
}
PLAIN["milk_protein_concentrate"] = {
    "whatIsIt": "Mliječni protein filtriran iz obranog mlijeka (MPC85). Oko 85 posto proteina.",
    "whyUseIt": "• Čvrsto veže\n• Kvalitetan mliječni protein s kremastom notom",
    "inTheDough": "Učvrsti se dok odstoji; tekućinu procijenite nakon nekoliko minuta.",
    "duringCooking": "Čvrsto se stvrdne s jajima, ali ne kao kamen.",
    "finishedBait": "Čvrsti mamci s blagim kremastim otpuštanjem.",
    "watchOut": "• Blag okus\n• Žedan: pustite tijesto da odstoji prije dodavanja tekućine",
    "comparedWith[0].text": "Sam kazein je tvrđi; koncentrat ima i sirutku.",
}

TECHNICAL["milk_protein_isolate"] = {
    "identity.shortDefinition": "Izolat mliječnih proteina s oko 89 posto proteina, kazein i sirutka zajedno. U isporučenom stanju oko 89 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Kao kazein i sirutka zajedno čvrsto veže i gradi tijelo.",
    "primaryFunctions[1]": "Dodaje kvalitetan mliječni protein (89 posto) s kremastom notom.",
    "mechanisms[0].summary": "Micele kazeina upijaju vodu i zgušnjavaju tijesto, a proteini sirutke stvrdnu se zagrijavanjem; zajedno čvrsto vežu.",
    "mechanisms[1].summary": "Kazein i sirutka su u prirodnom omjeru mlijeka od otprilike četiri prema jedan.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese kao svestrani mliječni protein.",
    "doughEffects.summary": "Ujednačeno se hidratizira i daje glatko, povezano tijesto.",
    "cookingEffects.summary": "Čvrsto se stvrdne s jajima, bez krajnje žilavosti sirišnog kazeina.",
    "finishedBaitEffects.summary": "Čvrsti mamci s blagim kremastim otpuštanjem.",
    "limitations[0]": "Blage privlačnosti.",
    "limitations[1]": "Upija puno tekućine; pustite tijesto da odstoji prije nego što ga prilagodite.",
    "comparisons[0].summary": "{{ingredient:milk_protein_concentrate}} malo je manje čist i jeftiniji; u tijestu se ponašaju isto.",
}
PLAIN["milk_protein_isolate"] = {
    "whatIsIt": "Izolat mliječnih proteina: kazein i sirutka zajedno. Oko 89 posto proteina.",
    "whyUseIt": "• Čvrsto veže\n• Kvalitetan mliječni protein s kremastom notom",
    "inTheDough": "Ujednačeno upija tekućinu i daje glatko tijesto.",
    "duringCooking": "Čvrsto se stvrdne s jajima, ali ne kao kamen.",
    "finishedBait": "Čvrsti mamci s blagim kremastim otpuštanjem.",
    "watchOut": "• Blag okus\n• Žedan: pustite tijesto da odstoji prije dodavanja tekućine",
    "comparedWith[0].text": "Koncentrat se ponaša isto i jeftiniji je.",
}

TECHNICAL["minamino_syrup"] = {
    "identity.shortDefinition": "Minamino: markirani slatki aminokiselinski sirup s vitaminima; klasičan dodatak za namakanje i paste.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje slatki aminokiselinski profil okusa.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:amino_liquid_compounds}} je opća vrsta.",
}
PLAIN["minamino_syrup"] = {
    "whatIsIt": "Markirani slatki aminokiselinski sirup s vitaminima.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Slatki aminokiselinski profil",
    "inTheDough": "U uobičajenoj maloj količini jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Opći aminokompleksi ista su vrsta.",
}

TECHNICAL["mineral_premix_aquaculture"] = {
    "identity.shortDefinition": "Mineralni predmiks (akvakultura): predmiks elemenata u tragovima sastavljen za riblju hranu.",
    "primaryFunctions[0]": "Daje minerale za koje je riblja hrana uravnotežena.",
    "primaryFunctions[1]": "Zaokružuje hranjivost smjesa za dugotrajno prihranjivanje.",
    "mechanisms[0].summary": "Sastavljen prema potrebama uzgajanih riba za mineralima.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese, dozirano prema etiketi.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Kuhanje ne utječe na minerale.",
    "finishedBaitEffects.summary": "U tim količinama nema primjetne promjene teksture ni okusa.",
    "limitations[0]": "Držite se doze s etikete.",
    "limitations[1]": "Ne donosi vlastitu privlačnost.",
    "comparisons[0].summary": "Kombinirani predmiks donosi i vitamine; {{ingredient:mineral_premix_aquaculture}} donosi samo minerale.",
}
PLAIN["mineral_premix_aquaculture"] = {
    "whatIsIt": "Mineralni predmiks napravljen za riblju hranu.",
    "whyUseIt": "• Daje minerale za koje je riblja hrana uravnotežena.\n• Zaokružuje hranjivost mamaca za dugotrajno prihranjivanje\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Okus i tekstura se ne mijenjaju.",
    "watchOut": "• Držite se doze s etikete\n• Nema vlastitu privlačnost",
    "comparedWith[0].text": "Kombinirani predmiks ima i vitamine.",
}

TECHNICAL["mixed_tocopherols"] = {
    "identity.shortDefinition": "Miješani tokoferoli (prirodni vitamin E, E306): uljasti koncentrat antioksidansa s oko 70 posto tokoferola u biljnom ulju.",
    "primaryFunctions[0]": "Usporavaju užeglost ribljih ulja i masnih brašna u mamcu.",
    "primaryFunctions[1]": "Produljuju trajnost mamaca i ulja bogatih mašću.",
    "mechanisms[0].summary": "Tokoferoli predaju atom vodika radikalima masti i zaustavljaju lančanu reakciju oksidacije zbog koje nezasićena ulja užegnu.",
    "practicalUses.summary": "Računaju se s tekućim sastojcima, 0,02 do 0,2 posto suhe smjese (0,2 do 2 ml po kg), najbolje umiješani u ulje prije nego što se ono spoji s ostalim sastojcima.",
    "doughEffects.summary": "U tim količinama ne utječu na rad s tijestom.",
    "cookingEffects.summary": "Razmjerno su postojani na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Uljani mamci tijekom skladištenja dulje zadržavaju svjež miris.",
    "limitations[0]": "Usporavaju užeglost, ali je ne mogu poništiti; počnite sa svježim uljem.",
    "limitations[1]": "Velike količine u nekim uljima mogu djelovati kao prooksidansi.",
    "comparisons[0].summary": "Ekstrakt ružmarina djeluje srodnim hvatanjem radikala i često se kombiniraju; {{ingredient:mixed_tocopherols}} ne dodaju biljnu notu.",
}
PLAIN["mixed_tocopherols"] = {
    "whatIsIt": "Prirodni vitamin E u ulju; štiti masti od užeglosti.",
    "whyUseIt": "• Riblja ulja dulje ostaju svježa\n• Produljuju trajnost uljanih mamaca\n• Koristite 0,2–2 ml po kg suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnose kuhanje.",
    "finishedBait": "Uljani mamci dulje mirišu svježe.",
    "watchOut": "• Ne mogu spasiti već užeglo ulje\n• Više nije uvijek bolje",
    "comparedWith[0].text": "Ekstrakt ružmarina radi sličan posao i dobro se slaže s njima.",
}

TECHNICAL["molasses"] = {
    "identity.shortDefinition": "Melasa šećerne trske: tamni sirup preostao nakon kristalizacije šećera; slatka, s gorkastim tonom i bogata mineralima, ponajprije kalijem.",
    "primaryFunctions[0]": "Zaslađuje mamac i otpušta šećerni signal.",
    "primaryFunctions[1]": "Dodaje ljepljivost koja pomaže tijestu da se drži na okupu.",
    "primaryFunctions[2]": "Dodaje tamnu boju i minerale.",
    "mechanisms[0].summary": "Saharoza i invertni šećeri otapaju se i vežu vodu, pa sirup drži mamac vlažnim i izvlači vlagu iz zraka.",
    "mechanisms[1].summary": "Otopljeni šećeri podižu temperaturu želatinizacije škroba, pa se slatka tijesta tijekom kuhanja stvrdnu malo kasnije i mekše.",
    "practicalUses.summary": "Dodaje se 10 do 80 ml po kg suhe smjese slatkim mamcima, mamcima od hrane za ptice i partiklu, računato kao tekućina; služi i kao ljepljiva obloga za primamu i pelete.",
    "doughEffects.summary": "Gusta i tamna: melasa boji tijesto smeđe, čini ga ljepljivim i računa se kao tekućina, pa zadržite dio jaja; previše ostavlja pastu koja se ne valja čisto.",
    "cookingEffects.summary": "Dio šećera prelazi u vodu; površina malo posmeđi, a mamac se stvrdne malo mekše.",
    "finishedBaitEffects.summary": "Slatki mamci koji ostaju gipki i ujednačeno otpuštaju šećere.",
    "limitations[0]": "Previše daje ljepljive, meke mamce koji se slabo stvrdnu.",
    "limitations[1]": "Privlači vlagu: slatki mamci mogu se uplijesniti ako se ne osuše ili ne konzerviraju.",
    "comparisons[0].summary": "{{ingredient:glucose_syrup}} je čist i neutralan; melasa dodaje boju, minerale i jači, zemljaniji okus.",
}
PLAIN["molasses"] = {
    "whatIsIt": "Tamna melasa šećerne trske; slatka i bogata mineralima.",
    "whyUseIt": "• Slatkoća i šećerno otpuštanje\n• Ljepljivost koja pomaže tijestu da se drži\n• Dodaje tamnu boju i minerale",
    "inTheDough": "Gusta i tamna: ljepljivo, smeđe tijesto; zadržite dio jaja.",
    "duringCooking": "Dio šećera se ispere; mamac malo posmeđi i stvrdne se mekše.",
    "finishedBait": "Slatki, gipki mamci s ujednačenim šećernim otpuštanjem.",
    "watchOut": "• Previše daje ljepljive, meke mamce\n• Slatki mamci mogu se uplijesniti",
    "comparedWith[0].text": "Glukozni sirup je neutralan; melasa je tamnija i jača.",
}

TECHNICAL["molasses_powder"] = {
    "identity.shortDefinition": "Melasa u prahu: osušena melasa šećerne trske na nosaču; slatka, tamna, topljiva i bogata mineralima, oko 4 posto proteina.",
    "primaryFunctions[0]": "Dodaje tamno, slatko-pikantno otpuštanje.",
    "primaryFunctions[1]": "Donosi minerale i boju.",
    "mechanisms[0].summary": "Njezini šećeri, minerali i spojevi boje brzo se otapaju i otpuštaju iz mamca.",
    "practicalUses.summary": "1 do 8 posto suhe smjese.",
    "doughEffects.summary": "Otapa se i tamni tijesto; privlači vlagu.",
    "cookingEffects.summary": "Djelomično prelazi u vodu; tamni koru.",
    "finishedBaitEffects.summary": "Tamno, slatko otpuštanje.",
    "limitations[0]": "Vrlo higroskopna: čuvajte je zatvorenu, inače se zgrudva.",
    "limitations[1]": "Hrani mikrobe u vlažnim mamcima.",
    "comparisons[0].summary": "Tekuća melasa donosi isti okus s vodom; {{ingredient:molasses_powder}} drži smjesu suhom.",
}
PLAIN["molasses_powder"] = {
    "whatIsIt": "Osušena melasa: tamna, slatka i bogata mineralima.",
    "whyUseIt": "• Tamno, slatko otpuštanje\n• Dodaje minerale i boju\n• Koristite 1–8 % suhe smjese",
    "inTheDough": "Tamni tijesto i privlači vlagu.",
    "duringCooking": "Dio se ispere; kora potamni.",
    "finishedBait": "Tamno, slatko otpuštanje.",
    "watchOut": "• Čuvajte je zatvorenu ili će se zgrudvati\n• Hrani plijesan u vlažnim mamcima",
    "comparedWith[0].text": "Tekuća melasa istog je okusa, ali dodaje vodu.",
}

TECHNICAL["mollusc_extract_concentrate"] = {
    "identity.shortDefinition": "Koncentrirani ekstrakt od kuhanja dagnji i školjki. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus mekušaca koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} je slabiji i samo od dagnje.",
}
PLAIN["mollusc_extract_concentrate"] = {
    "whatIsIt": "Koncentrirani ekstrakt od kuhanja dagnji i školjki.",
    "whyUseIt": "• Brz okus mekušaca u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt dagnje je slabiji i samo od dagnje.",
}

TECHNICAL["mono_diglycerides_emulsifier"] = {
    "identity.shortDefinition": "Mono- i digliceridi masnih kiselina (E471): emulgator u prahu na bazi masti, oko 95 posto tvari nalik masti.",
    "primaryFunctions[0]": "Raspoređuje masti i uljne arome kroz pastu.",
    "primaryFunctions[1]": "Omekšava sredinu i usporava ustajalost mamaca bogatih škrobom.",
    "mechanisms[0].summary": "Djelomični gliceridi usmjeravaju se na granici masti i vode i drže mast fino raspršenom.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese, otopljeno u uljnoj fazi.",
    "doughEffects.summary": "Mast se ujednačenije zadržava; tijesto se valja s manje masnoće.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Ujednačenije otpuštanje ulja i malo mekša tekstura.",
    "limitations[0]": "Računa se kao mast (oko 95 posto).",
    "limitations[1]": "U mamcima s malo masti malo djeluje.",
    "comparisons[0].summary": "GMS je čišći monoglicerid; miješani {{ingredient:mono_diglycerides_emulsifier}} malo je slabiji po gramu.",
}
PLAIN["mono_diglycerides_emulsifier"] = {
    "whatIsIt": "Uobičajen prehrambeni emulgator (E471) od masti.",
    "whyUseIt": "• Ujednačeno raspoređuje mast kroz pastu\n• Drži škrobne mamce mekšima\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Ujednačeno zadržava mast.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ujednačenije otpuštanje ulja.",
    "watchOut": "• Računa se kao mast\n• Nema smisla u mamcima s malo masti",
    "comparedWith[0].text": "GMS je čišći, malo jači oblik.",
}

TECHNICAL["msg"] = {
    "identity.shortDefinition": "MSG (mononatrijev glutamat): natrijeva sol glutaminske kiseline, vrlo topljiv pojačivač okusa umami.",
    "primaryFunctions[0]": "Dodaje pikantan okus (umami) koji se brzo otpušta.",
    "primaryFunctions[1]": "Pojačava druge aminokiseline i nukleotide.",
    "mechanisms[0].summary": "Slobodni glutamat daje okus umami; nukleotidi poput IMP-a i GMP-a višestruko mu pojačavaju učinak.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese.",
    "doughEffects.summary": "Odmah se otapa; ne utječe na vezanje.",
    "cookingEffects.summary": "Postojan tijekom kuhanja.",
    "finishedBaitEffects.summary": "Brzo pikantno otpuštanje.",
    "limitations[0]": "Dodaje natrij; pazite na ukupnu sol.",
    "limitations[1]": "Sam je za šarane umjeren stimulans.",
    "comparisons[0].summary": "Glutaminska kiselina slabo je topljivi kiseli oblik; {{ingredient:msg}} se potpuno otapa i otpušta.",
    "comparisons[1].summary": "Nukleotidi pojačavaju MSG; najbolje ih je koristiti zajedno.",
}
PLAIN["msg"] = {
    "whatIsIt": "Klasični pojačivač pikantnog okusa.",
    "whyUseIt": "• Pikantan okus koji se brzo otpušta\n• Pojačava aminokiseline\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Odmah se otapa.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Brzo pikantno otpuštanje.",
    "watchOut": "• Dodaje sol\n• Najbolji uz nukleotide ili aminokiseline",
    "comparedWith[0].text": "Glutaminska kiselina gotovo se ne otapa; MSG se potpuno otpušta.",
    "comparedWith[1].text": "Nukleotidi višestruko pojačavaju učinak MSG-a.",
}

TECHNICAL["multi_vitamin_compound"] = {
    "identity.shortDefinition": "Multivitaminski kompleks: tekući multivitaminski koncentrat za mamce.",
    "primaryFunctions[0]": "Daje vitamine u tekućem obliku.",
    "primaryFunctions[1]": "Zaokružuje hranjivost smjesa za dugotrajno prihranjivanje.",
    "mechanisms[0].summary": "Otopljeni vitamini ujednačeno se raspoređuju kroz tekuće sastojke.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,2 do 1 posto suhe smjese (2 do 10 ml po kg).",
    "doughEffects.summary": "Umiješa se u jaja; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Vitamini osjetljivi na toplinu tijekom kuhanja gube dio djelovanja; ostali ostaju nepromijenjeni.",
    "finishedBaitEffects.summary": "U tim količinama nema primjetne promjene teksture ni okusa.",
    "limitations[0]": "Vitamini u tekućini nakon otvaranja brže se razgrađuju.",
    "limitations[1]": "Ne donosi vlastitu privlačnost.",
    "comparisons[0].summary": "Suhi predmiks dulje traje; {{ingredient:multi_vitamin_compound}} se umiješa u jaja.",
}
PLAIN["multi_vitamin_compound"] = {
    "whatIsIt": "Tekući vitaminski koncentrat.",
    "whyUseIt": "• Daje vitamine u tekućem obliku.\n• Zaokružuje hranjivost mamaca za dugotrajno prihranjivanje\n• Koristite 2–10 ml po kg suhe smjese",
    "inTheDough": "Umiješa se s jajima.",
    "duringCooking": "Dio vitamina gubi se tijekom kuhanja.",
    "finishedBait": "Okus i tekstura se ne mijenjaju.",
    "watchOut": "• Nakon otvaranja iskoristite ga\n• Nema vlastitu privlačnost",
    "comparedWith[0].text": "Suhi predmiks dulje traje.",
}

TECHNICAL["mussel_extract_sd"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni ekstrakt od kuhanja dagnji; ekstrakt od kuhanja, a ne hidrolizat. U isporučenom stanju oko 45 posto proteina.",
    "primaryFunctions[0]": "Dodaje trenutačan okus dagnje koji se otapa iz mamca.",
    "primaryFunctions[1]": "U malom udjelu pojačava baze od plodova mora i ribe.",
    "mechanisms[0].summary": "Kuhanjem se izdvajaju mali topljivi spojevi mesa - slobodne aminokiseline, nukleotidi, betain i soli - bez mnogo neoštećenog proteina, pa se gotovo sve otapa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese ili otopljen u tekućinama za namakanje i pastu.",
    "doughEffects.summary": "Otapa se i čini tijesto malo mekšim i ljepljivijim; gotovo ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem okusa koje slabi kako se ekstrakt ispire.",
    "limitations[0]": "Privlači vlagu: čuvajte ga zatvorenog i na suhom.",
    "limitations[1]": "Previše omekšava mamac i skraćuje mu vijek u vodi.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} je meso probavljeno enzimima s više proteina; ekstrakt je osušena tekućina od kuhanja.",
}
PLAIN["mussel_extract_sd"] = {
    "whatIsIt": "Raspršivanjem osušeni ekstrakt od kuhanja dagnji.",
    "whyUseIt": "• Trenutačan okus dagnje\n• Pojačava mamce od plodova mora i ribe",
    "inTheDough": "Otapa se i čini tijesto malo mekšim.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo, snažno otpuštanje okusa koje slabi.",
    "watchOut": "• Čuvajte ga zatvorenog i na suhom\n• Previše omekšava mamac",
    "comparedWith[0].text": "Hidrolizat ima više proteina.",
}

TECHNICAL["mussel_hydrolysate"] = {
    "identity.shortDefinition": "Tekući enzimski hidrolizat dagnje; topljivi atraktor od školjkaša. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus dagnje koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_mussel_extract}} je ekstrakt od kuhanja s manje peptida; hidrolizat nosi više probavljenog proteina.",
}
PLAIN["mussel_hydrolysate"] = {
    "whatIsIt": "Tekući hidrolizat dagnje.",
    "whyUseIt": "• Brz okus dagnje u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt dagnje tekućina je od kuhanja s manje peptida.",
}

TECHNICAL["mussel_hydrolysate_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni enzimski hidrolizat dagnje; topljivi atraktor od školjkaša. U isporučenom stanju oko 60 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan okus dagnje dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} sporo otpušta okus iz netopljivih čestica mesa; hidrolizat se odmah otapa.",
}
PLAIN["mussel_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem osušena dagnja razgrađena enzimima. Oko 60 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan okus dagnje u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ga zatvorenog: upija vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Brašno od dagnji otpušta sporo; hidrolizat odmah.",
}

TECHNICAL["mussel_meal"] = {
    "identity.shortDefinition": "Osušeno, mljeveno meso dagnje; prirodni protein školjkaša. U isporučenom stanju oko 55 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Već u malom udjelu dodaje snažnu privlačnost školjkaša.",
    "primaryFunctions[1]": "Daje probavljivi morski protein (55 posto).",
    "primaryFunctions[2]": "Nadopunjuje riblja brašna i kril u bazama u stilu plodova mora.",
    "mechanisms[0].summary": "Meso mekušaca bogato je slobodnim aminokiselinama, osobito glicinom, alaninom, taurinom i glutaminskom kiselinom, te betainom; one se otapaju iz mamca i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 55 posto proteina i 9 posto lipida, uz malo sitnih ostataka ljušture koji dodaju minerale.",
    "practicalUses.summary": "Koristi se u 2 do 12 posto suhe smjese; nekoliko posto dovoljno je da baza dobije jasnu notu školjkaša.",
    "doughEffects.summary": "U tim količinama malo mijenja tijesto: upija nešto tekućine i slabo veže.",
    "cookingEffects.summary": "Miris i okus dobro podnose kuhanje; dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci s izraženim otpuštanjem školjkaša koje nadopunjuje baze od ribljeg brašna i mliječnih proteina.",
    "limitations[0]": "Skupo: vrijedi kao atraktor u malom udjelu, a ne kao protein za volumen.",
    "limitations[1]": "Mast nakon otvaranja oksidira; čuvajte ga zatvorenog i na hladnom.",
    "limitations[2]": "Jačina ovisi o sirovini i sušenju; procijenite po mirisu i podacima dobavljača.",
    "comparisons[0].summary": "{{ingredient:glm_powder}} od zelenousne dagnje jači je i skuplji; brašno od dagnji svakodnevno je brašno od školjkaša blažeg okusa.",
}
PLAIN["mussel_meal"] = {
    "whatIsIt": "Osušeno, mljeveno meso dagnje. Oko 55 posto proteina.",
    "whyUseIt": "• Snažna privlačnost školjkaša u malim količinama\n• Probavljivi morski protein\n• Dobro se slaže s ribljim brašnom i brašnom od krila",
    "inTheDough": "U uobičajenom malom udjelu gotovo ne mijenja tijesto.",
    "duringCooking": "Miris i okus podnose kuhanje; dio prelazi u vodu.",
    "finishedBait": "Mamci s jasnim okusom školjkaša u vodi.",
    "watchOut": "• Skupo: koristite ga kao atraktor, ne za volumen\n• Čuvajte ga zatvorenog i na hladnom\n• Jačina varira od serije do serije",
    "comparedWith[0].text": "GLM prah je jači i skuplji; brašno od dagnji svakodnevni je izbor.",
}

TECHNICAL["mussel_powder_vilsund"] = {
    "identity.shortDefinition": "Osušeno meso danske dagnje u prahu jednog proizvođača (Vilsund); prirodni protein školjkaša. U isporučenom stanju oko 58 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Već u malom udjelu dodaje snažnu privlačnost školjkaša.",
    "primaryFunctions[1]": "Daje probavljivi morski protein (58 posto).",
    "primaryFunctions[2]": "Nadopunjuje riblja brašna i kril u bazama u stilu plodova mora.",
    "mechanisms[0].summary": "Meso mekušaca bogato je slobodnim aminokiselinama, osobito glicinom, alaninom, taurinom i glutaminskom kiselinom, te betainom; one se otapaju iz mamca i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 58 posto proteina i 10 posto lipida, uz malo sitnih ostataka ljušture koji dodaju minerale.",
    "practicalUses.summary": "Koristi se u 1 do 8 posto suhe smjese; nekoliko posto dovoljno je da baza dobije jasnu notu školjkaša.",
    "doughEffects.summary": "U tim količinama malo mijenja tijesto: upija nešto tekućine i slabo veže.",
    "cookingEffects.summary": "Miris i okus dobro podnose kuhanje; dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci s izraženim otpuštanjem školjkaša koje nadopunjuje baze od ribljeg brašna i mliječnih proteina.",
    "limitations[0]": "Skupa: vrijedi kao atraktor u malom udjelu, a ne kao protein za volumen.",
    "limitations[1]": "Mast nakon otvaranja oksidira; čuvajte je zatvorenu i na hladnom.",
    "limitations[2]": "Jačina ovisi o sirovini i sušenju; procijenite po mirisu i podacima dobavljača.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} je opći proizvod; ovaj prah specificirana je kvaliteta jednog proizvođača, fina i ujednačena, a vrijedi proizvođačev tehnički list.",
}
PLAIN["mussel_powder_vilsund"] = {
    "whatIsIt": "Osušeno meso danske dagnje u prahu od jednog proizvođača. Oko 58 posto proteina.",
    "whyUseIt": "• Snažna privlačnost školjkaša u malim količinama\n• Probavljivi morski protein\n• Dobro se slaže s ribljim brašnom i brašnom od krila",
    "inTheDough": "U uobičajenom malom udjelu gotovo ne mijenja tijesto.",
    "duringCooking": "Miris i okus podnose kuhanje; dio prelazi u vodu.",
    "finishedBait": "Mamci s jasnim okusom školjkaša u vodi.",
    "watchOut": "• Skupa: koristite je kao atraktor, ne za volumen\n• Čuvajte je zatvorenu i na hladnom\n• Jačina varira od serije do serije",
    "comparedWith[0].text": "Brašno od dagnji opći je proizvod; ovo je ujednačena kvaliteta jednog proizvođača.",
}

TECHNICAL["natural_dye_blend"] = {
    "identity.shortDefinition": "Mješavina prirodnih bojila: mješavina prirodnih prehrambenih boja za vlastite nijanse.",
    "primaryFunctions[0]": "Daje gotovu posebnu nijansu.",
    "primaryFunctions[1]": "Mamce je lakše razlikovati i vidjeti.",
    "mechanisms[0].summary": "Biljni pigmenti boje tijesto; mješavina određuje nijansu.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese; dozirajte dok ne postignete željenu nijansu.",
    "doughEffects.summary": "Boji tijesto; za ujednačenu nijansu najprije je pomiješajte s tekućinama.",
    "cookingEffects.summary": "Postojanost pri zagrijavanju ovisi o pigmentima u mješavini.",
    "finishedBaitEffects.summary": "Obojeni mamci; u tim količinama bez hranjive vrijednosti i bez okusa.",
    "limitations[0]": "Nijansa i postojanost pri zagrijavanju ovise o mješavini.",
    "limitations[1]": "Samo boja: ne dodaje privlačnost okusom.",
    "comparisons[0].summary": "Pojedinačna prirodna bojila omogućuju da sami složite nijansu; {{ingredient:natural_dye_blend}} dolazi gotova.",
}
PLAIN["natural_dye_blend"] = {
    "whatIsIt": "Mješavina prirodnih prehrambenih boja.",
    "whyUseIt": "• Daje gotovu posebnu nijansu.\n• Mamci se lakše razlikuju\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Boji tijesto; za ujednačenu nijansu najprije je umiješajte u jaja.",
    "duringCooking": "Tijekom kuhanja zadrži većinu boje.",
    "finishedBait": "Obojeni mamci.",
    "watchOut": "• Mješavine se razlikuju\n• Samo boja, bez okusa",
    "comparedWith[0].text": "Pojedinačna bojila omogućuju da sami složite nijansu.",
}

TECHNICAL["natural_dyes"] = {
    "identity.shortDefinition": "Prirodna bojila: prehrambene boje iz biljaka, poput crvene iz cikle, žutog kurkumina i plave iz spiruline.",
    "primaryFunctions[0]": "Boji mamce prirodnim prehrambenim bojama.",
    "primaryFunctions[1]": "Mamce je lakše razlikovati i vidjeti.",
    "mechanisms[0].summary": "Biljni pigmenti topljivi u vodi ili mastima boje odgovarajuću fazu tijesta.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese; dozirajte dok ne postignete željenu nijansu.",
    "doughEffects.summary": "Boje tijesto; za ujednačenu nijansu najprije ih pomiješajte s tekućinama.",
    "cookingEffects.summary": "Neke biljne boje, poput crvene iz cikle, toplinom gube dio boje.",
    "finishedBaitEffects.summary": "Obojeni mamci; u tim količinama bez hranjive vrijednosti i bez okusa.",
    "limitations[0]": "Neke prirodne boje, poput crvene iz cikle, blijede tijekom kuhanja.",
    "limitations[1]": "Samo boja: ne dodaju privlačnost okusom.",
    "comparisons[0].summary": "Fluo bojila mnogo su jarkija; {{ingredient:natural_dyes}} daju mekše, prirodne nijanse.",
}
PLAIN["natural_dyes"] = {
    "whatIsIt": "Biljne prehrambene boje.",
    "whyUseIt": "• Boji mamce prirodnim prehrambenim bojama.\n• Mamci se lakše razlikuju\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Boje tijesto; za ujednačenu nijansu najprije ih umiješajte u jaja.",
    "duringCooking": "Tijekom kuhanja zadrže većinu boje.",
    "finishedBait": "Obojeni mamci.",
    "watchOut": "• Neke nijanse blijede tijekom kuhanja\n• Samo boja, bez okusa",
    "comparedWith[0].text": "Fluo bojila daleko su jarkija.",
}

TECHNICAL["nectarblend"] = {
    "identity.shortDefinition": "Nectarblend: markirana meka hrana od meda i šećera za ptice koje se hrane nektarom; vrlo slatka i vrlo topljiva. U isporučenom stanju oko 9 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Dodaje slatkoću, boju i meku, probavljivu osnovu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte je zatvorenu.",
    "comparisons[0].summary": "{{ingredient:birdfood_egg_biscuit}} manje je sladak i više je dvopek; Nectarblend se brzo otapa i otpušta šećer.",
}
PLAIN["nectarblend"] = {
    "whatIsIt": "Markirana meka hrana slatka poput meda za ptice koje se hrane nektarom. Oko 9 posto proteina.",
    "whyUseIt": "• Slatkoća, boja i meka osnova\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte je zatvorenu",
    "comparedWith[0].text": "Jajčani biskvit manje je sladak.",
}

TECHNICAL["neutral_buoyancy_base"] = {
    "identity.shortDefinition": "Baza neutralnog uzgona: potpuna baza za polako tonuće, izbalansirane mamce za udicu (wafteri).",
    "primaryFunctions[0]": "Daje potpunu bazu za izbalansirane, polako tonuće mamce za udicu.",
    "primaryFunctions[1]": "S jajima se čvrsto stvrdne u kratkom kuhanju.",
    "mechanisms[0].summary": "Proteinska sredina stvrdnuta jajetom podešena je na gustoću blizu gustoće vode, pa mamci polako tonu.",
    "practicalUses.summary": "30 do 100 posto suhe smjese; dodajte samo jaja i aromu.",
    "doughEffects.summary": "Valja se u glatku pastu; pustite je da odstoji prije nego što prilagodite tekućinu.",
    "cookingEffects.summary": "Uobičajeno kuhanje je stvrdne; ravnoteža se provjerava nakon kuhanja.",
    "finishedBaitEffects.summary": "Polako tonući mamci za udicu koji nježno sjednu preko montaže.",
    "limitations[0]": "Ravnoteža se mijenja s udicom i kuhanjem; testirajte svaku proizvodnu seriju.",
    "limitations[1]": "U isporučenom stanju oko 45 posto proteina i 6 posto masti; sastav je proizvođačev.",
    "comparisons[0].summary": "Baza visokog uzgona pluta; {{ingredient:neutral_buoyancy_base}} polako tone.",
}
PLAIN["neutral_buoyancy_base"] = {
    "whatIsIt": "Gotova baza za polako tonuće izbalansirane mamce za udicu.",
    "whyUseIt": "• Gotova baza za izbalansirane, polako tonuće mamce za udicu\n• Čvrsto se stvrdne u kratkom kuhanju\n• Koristite 30–100 % suhe smjese",
    "inTheDough": "Tekućinu dodajte polako; pasta se učvrsti dok odstoji.",
    "duringCooking": "Kuhajte kratko da zadržite uzgon.",
    "finishedBait": "Polako tonući mamci za udicu koji nježno sjednu preko montaže.",
    "watchOut": "• Testirajte ravnotežu na svojoj udici\n• Proizvođačev recept: provjerite etiketu",
    "comparedWith[0].text": "Baza visokog uzgona pluta.",
}

TECHNICAL["nhdc_sweetener"] = {
    "identity.shortDefinition": "NHDC (neohesperidin dihidrokalkon): intenzivno sladilo iz citrusa koje ujedno prikriva gorčinu.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (otprilike 1000 puta jače od šećera ili više), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,01 do 0,05 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Slatkoća sporo nastupa i dugo traje, uz notu sladića i mentola.",
    "comparisons[0].summary": "Taumatin također pojačava okus; {{ingredient:nhdc_sweetener}} se cijeni zbog prikrivanja gorčine, na primjer začina ili aminokiselina.",
}
PLAIN["nhdc_sweetener"] = {
    "whatIsIt": "NHDC (neohesperidin dihidrokalkon): vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (otprilike 1000 puta jače od šećera ili više)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,01–0,05 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Dugotrajan naknadni okus",
    "comparedWith[0].text": "NHDC najbolje prikriva gorke okuse.",
}

TECHNICAL["nucleotides"] = {
    "identity.shortDefinition": "Nukleotidi: mješavina 5'-ribonukleotida IMP i GMP, pojačivač okusa umami.",
    "primaryFunctions[0]": "Zajedno sa slobodnim aminokiselinama pojačavaju pikantan okus (umami).",
    "primaryFunctions[1]": "Dodaju pikantan signal koji se brzo otpušta.",
    "mechanisms[0].summary": "Nukleotidi poput IMP-a i GMP-a daju okus umami i snažno pojačavaju okus glutamata i drugih slobodnih aminokiselina; nekoliko vrsta riba reagira na IMP kao na stimulans hranjenja.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese, zajedno s aminokiselinama ili pikantnom bazom.",
    "doughEffects.summary": "Ne utječu na rad s tijestom.",
    "cookingEffects.summary": "Postojani na temperaturi vrenja koliko traje kuhanje.",
    "finishedBaitEffects.summary": "Pikantan okus koji se brzo otpušta.",
    "limitations[0]": "Najbolje djeluju s glutamatom ili aminokiselinama; sami malo djeluju.",
    "limitations[1]": "Skupi; male količine su dovoljne.",
    "comparisons[0].summary": "MSG daje glutamat; {{ingredient:nucleotides}} višestruko mu pojačavaju učinak.",
}
PLAIN["nucleotides"] = {
    "whatIsIt": "Mješavina dvaju pikantnih nukleotida.",
    "whyUseIt": "• Pojačavaju pikantan okus\n• Djeluju s aminokiselinama\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnose kuhanje.",
    "finishedBait": "Pikantan okus koji se brzo otpušta.",
    "watchOut": "• Do izražaja dolaze tek s aminokiselinama ili MSG-om\n• Malo je dovoljno",
    "comparedWith[0].text": "MSG daje pikantan okus; nukleotidi ga pojačavaju.",
}

TECHNICAL["nutmeg_powder"] = {
    "identity.shortDefinition": "Mljeveni muškatni oraščić: topao, sladak začin s oko 36 posto masti.",
    "primaryFunctions[0]": "Dodaje toplu, slatku začinsku notu.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Njegovi aromatični i oštri spojevi uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom toplom, slatkom začinskom notom.",
    "limitations[0]": "Sadrži miristicin: držite se količina kao za začin.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Cimet je slađi i posniji; {{ingredient:nutmeg_powder}} je bogatiji i aromatičniji.",
}
PLAIN["nutmeg_powder"] = {
    "whatIsIt": "Mljeveni muškatni oraščić.",
    "whyUseIt": "• Dodaje toplu, slatku začinsku notu\n• Snažan u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s toplom, slatkom začinskom notom.",
    "watchOut": "• Držite se malih količina\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Cimet je slađi.",
}

TECHNICAL["oat_flour"] = {
    "identity.shortDefinition": "Fino mljevena zob; mek, blago sladak nosač s nešto masti. U isporučenom stanju oko 13 posto proteina i 7 posto masti.",
    "primaryFunctions[0]": "Kao jeftina osnova za volumen nosi ostale sastojke.",
    "primaryFunctions[1]": "Tijesto se lako i čisto valja.",
    "primaryFunctions[2]": "Dodaje zobenu mast i meku, slatkastu notu.",
    "mechanisms[0].summary": "Škrobna zrnca tijekom kuhanja bubre i želatiniziraju, stvrdnjavaju koru i učvršćuju unutrašnjost dok se mamac hladi.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao nosač; drži se ispod otprilike polovice smjese jer dodaje malo hranjivosti i privlačnosti.",
    "doughEffects.summary": "Zobeno brašno upija tekućinu i čini tijesto mekim i blago ljepljivim; njegove gume daju malo povezanosti, ali ne i rastezljivost.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; kratko kuhanje ostavlja sredinu mekom.",
    "finishedBaitEffects.summary": "Čvrsti mamci fine teksture koji se ujednačeno raspadaju i nose dodane atraktore.",
    "limitations[0]": "Siromašno proteinom i privlačnošću: nosač, a ne signal hrane.",
    "limitations[1]": "Veliki udjeli daju teške, guste mamce koji se sporo raspadaju.",
    "comparisons[0].summary": "{{ingredient:oatmeal}} je krupnija i otvara teksturu; zobeno brašno je glatko.",
}
PLAIN["oat_flour"] = {
    "whatIsIt": "Fino mljevena zob; meka i blago slatka.",
    "whyUseIt": "• Jeftin volumen koji nosi sve ostalo\n• Lako valjanje\n• Dodaje zobenu mast i meku, slatkastu notu",
    "inTheDough": "Meko i blago ljepljivo; malo povezanosti, bez rastezljivosti.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac; kuhajte dovoljno dugo ili sredina ostaje meka.",
    "finishedBait": "Čvrsti mamci fine teksture koji nose vaše arome.",
    "watchOut": "• Nosač, ne atraktor\n• Previše daje teške mamce",
    "comparedWith[0].text": "Krupno mljevena zob je krupnija; zobeno brašno je glatko.",
}

TECHNICAL["oatmeal"] = {
    "identity.shortDefinition": "Krupno valjana i mljevena zob; u isporučenom stanju oko 13 posto proteina i 7 posto masti.",
    "primaryFunctions[0]": "Otvara teksturu i upija vlagu.",
    "primaryFunctions[1]": "Dodaje zobenu mast, topljiva vlakna i slatku žitnu notu.",
    "primaryFunctions[2]": "Nosi tekuće atraktore.",
    "mechanisms[0].summary": "Zobeni beta-glukan upija vodu i postaje sluzav, dok krupne pahuljice drže strukturu otvorenom.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao nosač otvorene teksture.",
    "doughEffects.summary": "Upija tekućinu i daje grubo, blago ljepljivo tijesto.",
    "cookingEffects.summary": "Tijekom kuhanja omekša; mamac ostaje otvoren.",
    "finishedBaitEffects.summary": "Otvoreni mamci koji se ujednačeno raspadaju i otpuštaju atraktore.",
    "limitations[0]": "Slabo veže.",
    "limitations[1]": "Zobena mast ustajali: koristite je svježu.",
    "comparisons[0].summary": "{{ingredient:oat_flour}} je fino i glatko; krupno mljevena zob je gruba i otvara mamac.",
}
PLAIN["oatmeal"] = {
    "whatIsIt": "Krupno mljevena zob.",
    "whyUseIt": "• Otvara teksturu\n• Zobena mast i slatka žitna nota\n• Nosi tekuće atraktore",
    "inTheDough": "Upija tekućinu; tijesto je grubo i malo ljepljivo.",
    "duringCooking": "Tijekom kuhanja omekša; mamac ostaje otvoren.",
    "finishedBait": "Otvoreni mamci koji ujednačeno otpuštaju okus.",
    "watchOut": "• Slabo veže\n• Ustajali se: koristite je svježu",
    "comparedWith[0].text": "Zobeno brašno je fino i glatko; krupno mljevena zob je gruba.",
}

TECHNICAL["octopus_meal"] = {
    "identity.shortDefinition": "Osušena, mljevena hobotnica; protein glavonožaca vrlo sličan lignji. U isporučenom stanju oko 70 posto proteina i 5 posto masti.",
    "primaryFunctions[0]": "Daje vrlo mnogo vrlo probavljivog morskog proteina (70 posto) uz malo ulja.",
    "primaryFunctions[1]": "Daje slatko-pikantan morski okus koji se dobro slaže s brašnima od školjkaša i ribe.",
    "primaryFunctions[2]": "Služi kao čista morska baza s malo pepela uz riblje brašno ili umjesto njega.",
    "mechanisms[0].summary": "Mišići lignje i hobotnice gotovo nemaju kostiju, pa brašno ima oko 70 posto proteina, samo 5 posto masti i malo pepela.",
    "mechanisms[1].summary": "Mišići su bogati slobodnim glicinom, taurinom, prolinom i betainom, koji daju slatku notu i potiču hranjenje dok se otapaju.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od ribljeg brašna i školjkaša te u tijestima za mamce za udicu.",
    "doughEffects.summary": "Dobro upija tekućinu i umjereno veže, pa daje glađe, povezanije tijesto od ribljeg brašna.",
    "cookingEffects.summary": "Stvrdne se s jajima i dobro učvrsti; slatki morski miris širi se tijekom kuhanja.",
    "finishedBaitEffects.summary": "Čvrsti mamci s čistim slatko-pikantnim morskim otpuštanjem i malo ulja, pa se dobro čuvaju i djeluju u hladnoj vodi.",
    "limitations[0]": "Skuplje od ribljeg brašna.",
    "limitations[1]": "Ima malo ulja, pa donosi malo energije i uljnog traga masnih ribljih brašna.",
    "limitations[2]": "Kvaliteta ovisi o sirovini; neke kvalitete sadrže utrobu i mnogo jače mirišu.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} najbliži je srodnik; brašno od hobotnice slično je po proteinu i okusu, malo manje slatko.",
}
PLAIN["octopus_meal"] = {
    "whatIsIt": "Osušena, mljevena hobotnica. Oko 70 posto proteina, malo masti.",
    "whyUseIt": "• Vrlo mnogo lako probavljivog proteina\n• Slatko-pikantan morski okus\n• Čista morska baza s malo kostiju",
    "inTheDough": "Dobro upija tekućinu i bolje se drži na okupu od ribljeg brašna.",
    "duringCooking": "Čvrsto se stvrdne s jajima; morski miris dolazi do izražaja.",
    "finishedBait": "Čvrsti morski mamci čistog mirisa koji se dobro čuvaju i pristaju hladnoj vodi.",
    "watchOut": "• Skuplje od ribljeg brašna\n• Malo ulja, pa malo uljnog traga\n• Kvalitete se razlikuju po jačini",
    "comparedWith[0].text": "Brašno od lignje vrlo je slično i malo slađe.",
}

TECHNICAL["octopus_powder"] = {
    "identity.shortDefinition": "Fino mljeveno meso hobotnice za glatke paste i mamce za udicu. U isporučenom stanju oko 72 posto proteina i 5 posto masti.",
    "primaryFunctions[0]": "Daje vrlo mnogo vrlo probavljivog morskog proteina (72 posto) uz malo ulja.",
    "primaryFunctions[1]": "Daje slatko-pikantan morski okus koji se dobro slaže s brašnima od školjkaša i ribe.",
    "primaryFunctions[2]": "Pastama daje vezanje i glatkoću bolje od koščatih ribljih brašna.",
    "mechanisms[0].summary": "Mišići lignje i hobotnice gotovo nemaju kostiju, pa brašno ima oko 72 posto proteina, samo 5 posto masti i malo pepela.",
    "mechanisms[1].summary": "Mišići su bogati slobodnim glicinom, taurinom, prolinom i betainom, koji daju slatku notu i potiču hranjenje dok se otapaju.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od ribljeg brašna i školjkaša te u tijestima za mamce za udicu.",
    "doughEffects.summary": "Dobro upija tekućinu i umjereno veže, pa daje glađe, povezanije tijesto od ribljeg brašna, osobito u fino mljevenom obliku.",
    "cookingEffects.summary": "Stvrdne se s jajima i dobro učvrsti; slatki morski miris širi se tijekom kuhanja.",
    "finishedBaitEffects.summary": "Čvrsti mamci s čistim slatko-pikantnim morskim otpuštanjem i malo ulja, pa se dobro čuvaju i djeluju u hladnoj vodi.",
    "limitations[0]": "Skuplja od ribljeg brašna.",
    "limitations[1]": "Ima malo ulja, pa donosi malo energije i uljnog traga masnih ribljih brašna.",
    "limitations[2]": "Kvaliteta ovisi o sirovini; neke kvalitete sadrže utrobu i mnogo jače mirišu.",
    "comparisons[0].summary": "{{ingredient:octopus_meal}} je krupnije brašno; prah se glađe umiješa u paste.",
}
PLAIN["octopus_powder"] = {
    "whatIsIt": "Fino mljeveno meso hobotnice. Oko 72 posto proteina, malo masti.",
    "whyUseIt": "• Vrlo mnogo lako probavljivog proteina\n• Slatko-pikantan morski okus\n• Glađe tijesto nego s ribljim brašnom",
    "inTheDough": "Dobro upija tekućinu i bolje se drži na okupu od ribljeg brašna.",
    "duringCooking": "Čvrsto se stvrdne s jajima; morski miris dolazi do izražaja.",
    "finishedBait": "Čvrsti morski mamci čistog mirisa koji se dobro čuvaju i pristaju hladnoj vodi.",
    "watchOut": "• Skuplja od ribljeg brašna\n• Malo ulja, pa malo uljnog traga\n• Kvalitete se razlikuju po jačini",
    "comparedWith[0].text": "Brašno od hobotnice je krupnije; prah je glađi.",
}

TECHNICAL["olive_oil"] = {
    "identity.shortDefinition": "Maslinovo ulje: voćna mast-nosač, uglavnom oleinska kiselina.",
    "primaryFunctions[0]": "Dodaje voćnu notu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Uglavnom je mononezasićeno, pa bolje od ulja sjemenki odolijeva užeglosti i ostaje tekuće u hladnijoj vodi.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Malo mekši mamci koji otpuštaju lagan uljni film.",
    "limitations[0]": "Blizu ledišta se zamuti i zgusne.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje mamca.",
    "comparisons[0].summary": "Suncokretovo ulje je neutralno; {{ingredient:olive_oil}} ima voćnu notu i bolje se čuva.",
}
PLAIN["olive_oil"] = {
    "whatIsIt": "Maslinovo ulje.",
    "whyUseIt": "• Dodaje voćnu notu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Malo mekši mamci s laganim otpuštanjem ulja.",
    "watchOut": "• U vrlo hladnoj vodi se zgusne\n• Malo vlastite privlačnosti",
    "comparedWith[0].text": "Suncokretovo ulje je neutralno.",
}

TECHNICAL["orange_flavour"] = {
    "identity.shortDefinition": "Aroma naranče: koncentrat slatke arome naranče.",
    "primaryFunctions[0]": "Daje mamcu oštar, svjež citrusni miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Citrusne note uglavnom potječu od terpena poput limonena i citrala, koji su hlapljivi, vole ulje i s vremenom oksidiraju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s vrhnjem i sladilom.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Limun je oštriji; {{ingredient:orange_flavour}} je slađa.",
}
PLAIN["orange_flavour"] = {
    "whatIsIt": "Slatka aroma naranče, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu oštar, svjež citrusni miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Citrusna ulja nakon otvaranja ustajale",
    "comparedWith[0].text": "Limun je oštriji.",
}

TECHNICAL["oyster_hydrolysate"] = {
    "identity.shortDefinition": "Tekući hidrolizat kamenice; slatki atraktor od školjkaša. U isporučenom stanju oko 8 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi slatki okus školjkaša koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_oyster_extract}} je tekućina od kuhanja, s manje peptida.",
}
PLAIN["oyster_hydrolysate"] = {
    "whatIsIt": "Tekući hidrolizat kamenice sa slatkom notom školjkaša.",
    "whyUseIt": "• Brz slatki okus školjkaša u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt kamenice lakša je tekućina od kuhanja.",
}

TECHNICAL["oyster_hydrolysate_powder"] = {
    "identity.shortDefinition": "Raspršivanjem osušeni hidrolizat kamenice; topljivi, slatki atraktor od školjkaša. U isporučenom stanju oko 55 posto proteina i 5 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan slatki okus školjkaša dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:mussel_hydrolysate_powder}} oštriji je i malo bogatiji proteinom; hidrolizat kamenice je slađi.",
}
PLAIN["oyster_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem osušena kamenica razgrađena enzimima; slatka i topljiva. Oko 55 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan slatki okus školjkaša u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere tijekom kuhanja. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno, a prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte ga zatvorenog: upija vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Hidrolizat dagnje oštrijeg je okusa; kamenica je slađa.",
}

TECHNICAL["oyster_meal"] = {
    "identity.shortDefinition": "Osušeno, mljeveno meso kamenice; protein školjkaša bogat cinkom, sa slatkom notom. U isporučenom stanju oko 45 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Već u malom udjelu dodaje snažnu privlačnost školjkaša.",
    "primaryFunctions[1]": "Daje probavljivi morski protein (45 posto).",
    "primaryFunctions[2]": "Nadopunjuje riblja brašna i kril u bazama u stilu plodova mora.",
    "mechanisms[0].summary": "Meso mekušaca bogato je slobodnim aminokiselinama, osobito glicinom, alaninom, taurinom i glutaminskom kiselinom, te betainom; one se otapaju iz mamca i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 45 posto proteina i 8 posto lipida, uz malo sitnih ostataka ljušture koji dodaju minerale.",
    "practicalUses.summary": "Koristi se u 2 do 10 posto suhe smjese; nekoliko posto dovoljno je da baza dobije jasnu notu školjkaša.",
    "doughEffects.summary": "U tim količinama malo mijenja tijesto: upija nešto tekućine i slabo veže.",
    "cookingEffects.summary": "Miris i okus dobro podnose kuhanje; dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Mamci s izraženim otpuštanjem školjkaša koje nadopunjuje baze od ribljeg brašna i mliječnih proteina.",
    "limitations[0]": "Skupo: vrijedi kao atraktor u malom udjelu, a ne kao protein za volumen.",
    "limitations[1]": "Mast nakon otvaranja oksidira; čuvajte ga zatvorenog i na hladnom.",
    "limitations[2]": "Jačina ovisi o sirovini i sušenju; procijenite po mirisu i podacima dobavljača.",
    "comparisons[0].summary": "{{ingredient:mussel_meal}} ima više proteina i oštriji okus školjkaša; brašno od kamenica slađe je i blaže.",
}
PLAIN["oyster_meal"] = {
    "whatIsIt": "Osušeno, mljeveno meso kamenice. Oko 45 posto proteina.",
    "whyUseIt": "• Snažna privlačnost školjkaša u malim količinama\n• Probavljivi morski protein\n• Dobro se slaže s ribljim brašnom i brašnom od krila",
    "inTheDough": "U uobičajenom malom udjelu gotovo ne mijenja tijesto.",
    "duringCooking": "Miris i okus podnose kuhanje; dio prelazi u vodu.",
    "finishedBait": "Mamci s jasnim okusom školjkaša u vodi.",
    "watchOut": "• Skupo: koristite ga kao atraktor, ne za volumen\n• Čuvajte ga zatvorenog i na hladnom\n• Jačina varira od serije do serije",
    "comparedWith[0].text": "Brašno od dagnji ima više proteina i oštriji okus; kamenica je slađa.",
}

TECHNICAL["paprika"] = {
    "identity.shortDefinition": "Paprika u listićima: osušeni listići slatke paprike, oko 14 posto proteina i 13 posto masti; blaga i crvena.",
    "primaryFunctions[0]": "Dodaje blag, slatkast okus paprike i crvene mrljice.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Njezini aromatični i oštri spojevi uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanim blagim, slatkastim okusom paprike i crvenim mrljicama.",
    "limitations[0]": "Listići mogu oslabiti tanku koru.",
    "limitations[1]": "Snažna: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Mljevena paprika boji cijeli mamac; listići ({{ingredient:paprika}}) daju vidljive crvene mrljice.",
}
PLAIN["paprika"] = {
    "whatIsIt": "Osušeni listići slatke paprike.",
    "whyUseIt": "• Dodaje blag, slatkast okus paprike i crvene mrljice\n• Snažna u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s blagim, slatkastim okusom paprike i crvenim mrljicama.",
    "watchOut": "• Veliki listići slabe tanku koru\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Mljevena paprika boji cijeli mamac.",
}

TECHNICAL["paprika_oleoresin"] = {
    "identity.shortDefinition": "Oleorezin paprike: koncentrirani ekstrakt paprike intenzivne crvene boje, oko 90 posto tvari nalik ulju.",
    "primaryFunctions[0]": "Dodaje tamnocrvenu boju i blag okus paprike.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Crveni karotenoidi i spojevi arome uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,05 do 0,3 posto suhe smjese (0,5 do 3 ml po kg).",
    "doughEffects.summary": "Umiješajte ga u jaja ili ulje; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom tamnocrvenom bojom i blagim okusom paprike.",
    "limitations[0]": "Računa se kao mast (oko 90 posto).",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Mljevena paprika dodaje volumen; {{ingredient:paprika_oleoresin}} snažno boji već u sićušnim količinama.",
}
PLAIN["paprika_oleoresin"] = {
    "whatIsIt": "Koncentrirani ekstrakt paprike.",
    "whyUseIt": "• Dodaje tamnocrvenu boju i blag okus paprike\n• Snažan u malim količinama\n• Koristite 0,5–3 ml po kg suhe smjese",
    "inTheDough": "Umiješajte ga u jaja ili ulje.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s tamnocrvenom bojom i blagim okusom paprike.",
    "watchOut": "• Jako boji\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Mljevena paprika je slabija.",
}

TECHNICAL["paprika_powder"] = {
    "identity.shortDefinition": "Mljevena slatka paprika: oko 14 posto proteina i 13 posto masti; crvena boja i topao okus.",
    "primaryFunctions[0]": "Dodaje topao okus i crvenu boju.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Njezini aromatični i oštri spojevi uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanim toplim okusom i crvenom bojom.",
    "limitations[0]": "Boja blijedi na svjetlu.",
    "limitations[1]": "Snažna: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Mljeveni čili je ljut; {{ingredient:paprika_powder}} je blaga i slatka.",
}
PLAIN["paprika_powder"] = {
    "whatIsIt": "Mljevena slatka paprika.",
    "whyUseIt": "• Dodaje topao okus i crvenu boju\n• Snažna u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s toplim okusom i crvenom bojom.",
    "watchOut": "• Boja blijedi na svjetlu\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Čili je ljut; paprika je blaga.",
}

TECHNICAL["pdfm_100_fish_protein"] = {
    "identity.shortDefinition": "Markirani predprobavljeni protein ribljeg brašna (PDFM 100); topljivi morski protein koji se brzo otpušta. U isporučenom stanju oko 80 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljiv od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Enzimska predprobava ostavlja velik dio proteina kao topljive peptide i slobodne aminokiseline; koliko, navodi tehnički list proizvođača.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto osjetno mekšim i ljepljivijim od iste količine ribljeg brašna; slabo veže.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} opći je proizvod iste vrste.",
}
PLAIN["pdfm_100_fish_protein"] = {
    "whatIsIt": "Markirani predprobavljeni protein ribljeg brašna (PDFM 100). Oko 80 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljiv od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je mekše i ljepljivije nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Opće predprobavljeno riblje brašno djeluje jednako.",
}

TECHNICAL["pea_flour"] = {
    "identity.shortDefinition": "Brašno od cijelog žutog graška; škrobni biljni protein. U isporučenom stanju oko 22 posto proteina, 1,5 posto masti i 6 posto vlakana.",
    "primaryFunctions[0]": "Baznom mixu dodaje jeftin biljni protein (22 posto) i tijelo.",
    "primaryFunctions[1]": "Škrobom i proteinom pomaže vezati kuhani mamac.",
    "primaryFunctions[2]": "Dodaje škrob za čvršće stvrdnjavanje.",
    "mechanisms[0].summary": "Škrob mahunarki tijekom kuhanja bubri i želatinizira, a proteini globulini stvrdnu se s jajima; zajedno daju umjereno vezanje.",
    "mechanisms[1].summary": "Protein mahunarki bogat je lizinom, ali siromašan metioninom, pa nadopunjuje žitne i životinjske proteine, a ne zamjenjuje ih.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese kao jeftiniji protein i punilo, u paru sa životinjskim proteinom radi ravnoteže aminokiselina.",
    "doughEffects.summary": "Lako upija tekućinu i daje glatko, malo teško tijesto.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; sirove note mahunarki nestanu kuhanjem.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci blagog, slatkastog okusa mahunarki.",
    "limitations[0]": "Siromašno metioninom: samo po sebi nije potpun protein.",
    "limitations[1]": "Veliki udjeli daju guste, teške mamce.",
    "limitations[2]": "Sirovo brašno mahunarki nosi inhibitore enzima; kuhanje mamca smanjuje ih.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} je protein izdvojen iz graška, gotovo četiri puta koncentriraniji; brašno od graška uglavnom je škrob.",
}
PLAIN["pea_flour"] = {
    "whatIsIt": "Mljeveni cijeli žuti grašak. Oko 22 posto proteina.",
    "whyUseIt": "• Jeftin biljni protein i tijelo\n• Pomaže kuhanom mamcu da se drži\n• Dodaje škrob za čvršće stvrdnjavanje",
    "inTheDough": "Lako upija tekućinu; tijesto je glatko i malo teško.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac.",
    "finishedBait": "Umjereno čvrsti mamci blagog, slatkastog okusa mahunarki.",
    "watchOut": "• Kombinirajte ga sa životinjskim proteinom\n• Previše daje teške mamce\n• Treba kuhanje da bude probavljivo",
    "comparedWith[0].text": "Protein graška daleko je koncentriraniji.",
}

TECHNICAL["pea_protein"] = {
    "identity.shortDefinition": "Koncentrat proteina graška s oko 80 posto proteina. U isporučenom stanju oko 80 posto proteina i 5 posto masti.",
    "primaryFunctions[0]": "Podiže udio proteina (80 posto) uz malo škroba i masti.",
    "primaryFunctions[1]": "Veže vodu i umjereno veže tijesto.",
    "primaryFunctions[2]": "Nudi jeftiniju zamjenu mliječnim proteinima neutralnog okusa.",
    "mechanisms[0].summary": "Pročišćeni protein graška upija nekoliko puta više vode od svoje težine i bubri, pa zgušnjava tijesto.",
    "mechanisms[1].summary": "Zagrijavanjem se globulini graška razmotaju i stvrdnu s jajima, pa učvršćuju mamac.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese za podizanje proteina u bazama od hrane za ptice, orašastih plodova i žitarica.",
    "doughEffects.summary": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto i mrvljivo.",
    "cookingEffects.summary": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBaitEffects.summary": "Čvrsti mamci bljutavog, blago zemljanog okusa, s malo vlastitog otpuštanja.",
    "limitations[0]": "Bljutav: donosi malo vlastite privlačnosti.",
    "limitations[1]": "Upija puno tekućine; prilagodite jaja ili tekućine.",
    "limitations[2]": "Siromašan metioninom; kombinirajte ga sa životinjskim proteinom.",
    "comparisons[0].summary": "{{ingredient:pea_protein_isolate}} je čišći i malo topljiviji; koncentrat je jeftiniji.",
}
PLAIN["pea_protein"] = {
    "whatIsIt": "Koncentrat proteina graška. Oko 80 posto proteina.",
    "whyUseIt": "• Puno proteina, malo škroba i masti\n• Veže vodu i tijesto\n• Jeftiniji od mliječnih proteina",
    "inTheDough": "Žedan: dodajte malo više tekućine, inače se tijesto ukruti.",
    "duringCooking": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBait": "Čvrsti mamci bljutavog, zemljanog okusa.",
    "watchOut": "• Ima malo okusa\n• Prilagodite tekućinu\n• Siromašan metioninom",
    "comparedWith[0].text": "Izolat je čišći; koncentrat jeftiniji.",
}

TECHNICAL["pea_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirani protein graška; topljivi biljni peptidi. U isporučenom stanju oko 78 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive peptide graška i slobodne aminokiseline iz mamca.",
    "primaryFunctions[1]": "Dodaje pikantan pojačivač okusa bez životinjskog proteina.",
    "mechanisms[0].summary": "Enzimi cijepaju protein na peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; hidrolizirani protein više ne veže.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glutaminske kiseline, alanina i glicina stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 8 posto suhe smjese kao topljivi atraktor.",
    "doughEffects.summary": "Otapa se i malo omekšava tijesto; ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim pikantnim otpuštanjem koje slabi tijekom sati.",
    "limitations[0]": "Previše omekšava mamac.",
    "limitations[1]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "limitations[2]": "U velikom udjelu gorke note.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} je sličan i pikantniji.",
}
PLAIN["pea_protein_hydrolysate"] = {
    "whatIsIt": "Protein graška razgrađen enzimima. Oko 78 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo pikantno otpuštanje graška\n• Pojačivač okusa bez životinjskog proteina",
    "inTheDough": "Otapa se i malo omekšava tijesto.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo pikantno otpuštanje koje slabi.",
    "watchOut": "• Previše omekšava mamac\n• Čuvajte ga zatvorenog\n• Gorak u velikim količinama",
    "comparedWith[0].text": "Hidrolizat sojina proteina sličan je i pikantniji.",
}

TECHNICAL["pea_protein_isolate"] = {
    "identity.shortDefinition": "Izolat proteina graška s oko 85 posto proteina. U isporučenom stanju oko 85 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Podiže udio proteina (85 posto) uz malo škroba i masti.",
    "primaryFunctions[1]": "Veže vodu i umjereno veže tijesto.",
    "primaryFunctions[2]": "Nudi jeftiniju zamjenu mliječnim proteinima neutralnog okusa.",
    "mechanisms[0].summary": "Pročišćeni protein graška upija nekoliko puta više vode od svoje težine i bubri, pa zgušnjava tijesto.",
    "mechanisms[1].summary": "Zagrijavanjem se globulini graška razmotaju i stvrdnu s jajima, pa učvršćuju mamac.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese za podizanje proteina u bazama od hrane za ptice, orašastih plodova i žitarica.",
    "doughEffects.summary": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto i mrvljivo.",
    "cookingEffects.summary": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBaitEffects.summary": "Čvrsti mamci bljutavog, blago zemljanog okusa, s malo vlastitog otpuštanja.",
    "limitations[0]": "Bljutav: donosi malo vlastite privlačnosti.",
    "limitations[1]": "Upija puno tekućine; prilagodite jaja ili tekućine.",
    "limitations[2]": "Siromašan metioninom; kombinirajte ga sa životinjskim proteinom.",
    "comparisons[0].summary": "{{ingredient:yellow_pea_protein_isolate}} ista je vrsta proizvoda; oba se ponašaju slično.",
}
PLAIN["pea_protein_isolate"] = {
    "whatIsIt": "Izolat proteina graška. Oko 85 posto proteina.",
    "whyUseIt": "• Puno proteina, malo škroba i masti\n• Veže vodu i tijesto\n• Jeftiniji od mliječnih proteina",
    "inTheDough": "Žedan: dodajte malo više tekućine, inače se tijesto ukruti.",
    "duringCooking": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBait": "Čvrsti mamci bljutavog, zemljanog okusa.",
    "watchOut": "• Ima malo okusa\n• Prilagodite tekućinu\n• Siromašan metioninom",
    "comparedWith[0].text": "Izolat proteina žutog graška ponaša se isto.",
}

TECHNICAL["peach_flavour"] = {
    "identity.shortDefinition": "Aroma breskve: koncentrat sočne arome breskve.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slaže se s aromama vrhnja.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Mango je tropskiji; {{ingredient:peach_flavour}} je mekša i kremastija.",
}
PLAIN["peach_flavour"] = {
    "whatIsIt": "Sočna aroma breskve, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Mango je tropskiji.",
}

TECHNICAL["peanut_flavour"] = {
    "identity.shortDefinition": "Aroma kikirikija: koncentrat arome prženog kikirikija.",
    "primaryFunctions[0]": "Daje mamcu topao, postojan orašasti miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Orašaste note i note prženja uglavnom potječu od pirazina i srodnih spojeva nastalih prženjem; prilično su postojani pri zagrijavanju.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje bazama od orašastih plodova i sjemenki.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Brašno od kikirikija donosi pravi orašasti protein i mast; {{ingredient:peanut_flavour}} samo miris.",
}
PLAIN["peanut_flavour"] = {
    "whatIsIt": "Aroma prženog kikirikija, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu topao, postojan orašasti miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Može imati okus zagorenog",
    "comparedWith[0].text": "Brašno od kikirikija je hrana; ovo je samo aroma.",
}

TECHNICAL["peanut_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirani protein kikirikija; topljivi, slatkasto-orašasti peptidi. U isporučenom stanju oko 70 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive orašaste peptide i slobodne aminokiseline iz mamca.",
    "primaryFunctions[1]": "Dodaje pikantan pojačivač okusa bez životinjskog proteina.",
    "mechanisms[0].summary": "Enzimi cijepaju protein na peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; hidrolizirani protein više ne veže.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glutaminske kiseline, alanina i glicina stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 8 posto suhe smjese kao topljivi atraktor.",
    "doughEffects.summary": "Otapa se i malo omekšava tijesto; ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim pikantnim otpuštanjem koje slabi tijekom sati.",
    "limitations[0]": "Previše omekšava mamac.",
    "limitations[1]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "limitations[2]": "U velikom udjelu gorke note.",
    "comparisons[0].summary": "{{ingredient:peanut_flour}} gradi tijelo i sporo otpušta; hidrolizat odmah otpušta orašasti okus.",
}
PLAIN["peanut_hydrolysate"] = {
    "whatIsIt": "Protein kikirikija razgrađen enzimima; slatkasto-orašast. Oko 70 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo pikantno orašasto otpuštanje\n• Pojačivač okusa bez životinjskog proteina",
    "inTheDough": "Otapa se i malo omekšava tijesto.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo pikantno otpuštanje koje slabi.",
    "watchOut": "• Previše omekšava mamac\n• Čuvajte ga zatvorenog\n• Gorak u velikim količinama",
    "comparedWith[0].text": "Brašno od kikirikija otpušta sporo; ovo odmah.",
}

TECHNICAL["pear_flavour"] = {
    "identity.shortDefinition": "Aroma kruške: koncentrat arome kruškinih bombona (pear drop); slatka i s izraženim esterima.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Snažna nota estera; dozirajte pažljivo.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Jabuka je zelenija; {{ingredient:pear_flavour}} je slađa, s oštrim tonom kruškinih bombona nalik otapalu.",
}
PLAIN["pear_flavour"] = {
    "whatIsIt": "Slatka aroma kruškinih bombona, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana jako miriše na estere",
    "comparedWith[0].text": "Jabuka je svježija.",
}

TECHNICAL["pearl_mica_powder"] = {
    "identity.shortDefinition": "Biserni liskun u prahu: sedefasti pigment od liskuna za svjetlucavu završnicu.",
    "primaryFunctions[0]": "Daje mamcima za udicu biserni sjaj.",
    "primaryFunctions[1]": "Mamci za udicu ističu se među hranom za prihranu.",
    "mechanisms[0].summary": "Tanke pločice liskuna obložene metalnim oksidima odbijaju svjetlost u slojevima i daju sedefasti sjaj.",
    "practicalUses.summary": "0,05 do 1 posto suhe smjese.",
    "doughEffects.summary": "Za ujednačeno raspoređivanje pomiješajte ga s praškastim sastojcima; ne utječe na vezanje.",
    "cookingEffects.summary": "Uobičajeno kuhanje ne utječe na njega.",
    "finishedBaitEffects.summary": "Mamci za udicu bisernog sjaja.",
    "limitations[0]": "Blago gust: nešto manje uzgona u pop-upima.",
    "limitations[1]": "Samo vizualno: bez hranjive vrijednosti i bez okusa.",
    "comparisons[0].summary": "Šljokice daju zasebne iskrice; {{ingredient:pearl_mica_powder}} ujednačen sjaj.",
}
PLAIN["pearl_mica_powder"] = {
    "whatIsIt": "Svjetlucavi liskun u prahu.",
    "whyUseIt": "• Biserni sjaj\n• Mamci za udicu se ističu\n• Koristite 0,05–1 % suhe smjese",
    "inTheDough": "Pomiješajte ga s praškastim sastojcima.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Mamci za udicu bisernog sjaja.",
    "watchOut": "• Malo je težak\n• Samo izgled: bez hranjive vrijednosti",
    "comparedWith[0].text": "Šljokice svjetlucaju u točkicama.",
}

TECHNICAL["pectin"] = {
    "identity.shortDefinition": "Pektin: voćni pektin koji želira sa šećerom i kiselinom.",
    "primaryFunctions[0]": "Snažno veže i zgušnjava već u vrlo maloj količini.",
    "primaryFunctions[1]": "Drži na okupu meke paste i vlažna tijesta.",
    "primaryFunctions[2]": "Zgušnjava; želira samo u slatkim, kiselim smjesama.",
    "mechanisms[0].summary": "Visokoesterificirani pektin želira samo s mnogo šećera pri niskom pH; niskoesterificirani pektin želira s kalcijem. U neutralnom tijestu za mamce uglavnom zgušnjava.",
    "practicalUses.summary": "Koristi se u 0,3 do 2 posto suhe smjese, raspoređen kroz suhe praškaste sastojke prije dodavanja ikakve tekućine.",
    "doughEffects.summary": "U običnom tijestu pektin samo zgušnjava; želira ondje gdje ima šećera i kiseline ili kalcija, kao u slatkim voćnim pastama.",
    "cookingEffects.summary": "Zgušnjava; želira samo u slatkim, kiselim smjesama.",
    "finishedBaitEffects.summary": "Mamci koji dobro drže oblik, uz malo sporije otpuštanje.",
    "limitations[0]": "Malo je dovoljno: predoziranje čini tijesto sluzavim, a mamac gumastim.",
    "limitations[1]": "Stvaraju se grudice ako dođe u dodir s tekućinom prije nego što se rasporedi u suhoj smjesi.",
    "comparisons[0].summary": "{{ingredient:sodium_alginate}} pouzdano želira s kalcijem pri svakom pH; pektinu trebaju šećer i kiselina ili kalcij.",
}
PLAIN["pectin"] = {
    "whatIsIt": "Voćni pektin koji želira sa šećerom i kiselinom.",
    "whyUseIt": "• Snažno veže u sićušnim količinama\n• Drži meke paste na okupu\n• Zgušnjava; želira samo u slatkim, kiselim smjesama",
    "inTheDough": "Obično tijesto samo zgušnjava; želira sa šećerom i kiselinom.",
    "duringCooking": "Zgušnjava; želira samo u slatkim, kiselim smjesama.",
    "finishedBait": "Mamci koji drže oblik; otpuštanje je malo sporije.",
    "watchOut": "• Prstohvat je dovoljan: previše postaje sluzavo\n• Grudva se ako prvo dođe u dodir s tekućinom",
    "comparedWith[0].text": "Alginat pouzdanije želira.",
}

TECHNICAL["peruvian_fishmeal"] = {
    "identity.shortDefinition": "Parom sušeno riblje brašno od peruanskih inćuna, standardna krmna kvaliteta od 65 posto kojom se trguje diljem svijeta. U isporučenom stanju oko 65 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (65 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 65 posto proteina i 9 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:chilean_fishmeal}} se radi od inćuna i šaruna i obično se prodaje kao vrhunska kvaliteta; oba su standardna brašna sušena parom slične jačine.",
}
PLAIN["peruvian_fishmeal"] = {
    "whatIsIt": "Standardno parom sušeno riblje brašno od peruanskih inćuna. Oko 65 posto proteina i 9 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Čileansko riblje brašno vrlo je blisko; oba su standardna brašna sušena parom.",
}

TECHNICAL["phenolic_microballoons"] = {
    "identity.shortDefinition": "Fenolni mikrobaloni: šuplji mikrobaloni od fenolne smole (oko 0,12 g/ml); lagano, tamno punilo za uzgon.",
    "primaryFunctions[0]": "Mamci za udicu plutaju ili polako tonu.",
    "primaryFunctions[1]": "Daju uzgon šupljim fenolnim kuglicama.",
    "mechanisms[0].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "mechanisms[1].summary": "Tanke ovojnice od smole zarobljavaju plin; tamna boja zatamnjuje svijetle paste.",
    "practicalUses.summary": "2 do 8 posto suhe smjese. Gustoća u katalogu donja je granica: stvarni materijal je lakši, pa uzgon procijenite probnim mamcem u čaši vode.",
    "doughEffects.summary": "Lagani i prašnjavi; boje pastu smeđe.",
    "cookingEffects.summary": "Kuhanje ne utječe na njih.",
    "finishedBaitEffects.summary": "Plutajući ili polako tonući mamci za udicu; materijal ne dodaje hranjivu vrijednost ni privlačnost.",
    "limitations[0]": "Industrijsko punilo, a ne prehrambeni materijal.",
    "limitations[1]": "Inertni: bez hranjive vrijednosti i bez privlačnosti; koristite ih samo za mamce za udicu.",
    "comparisons[0].summary": "Prehrambeni mikrobaloni napravljeni su za dodir s hranom; {{ingredient:phenolic_microballoons}} su industrijsko punilo.",
}
PLAIN["phenolic_microballoons"] = {
    "whatIsIt": "Sitni šuplji baloni od smole.",
    "whyUseIt": "• Mamci za udicu plutaju\n• Uzgon iz šupljih fenolnih kuglica\n• Koristite 2–8 % suhe smjese",
    "inTheDough": "Pasta postaje lakša i malo suša; tekućinu dodajte polako.",
    "duringCooking": "Kuhajte kratko da zadržite najviše uzgona.",
    "finishedBait": "Plutajući ili polako tonući mamci za udicu. Isprobajte jedan u čaši vode.",
    "watchOut": "• Industrijski materijal, nije prehrambene kvalitete\n• Bez hranjive vrijednosti: samo za mamce za udicu",
    "comparedWith[0].text": "Prehrambeni mikrobaloni napravljeni su za hranu.",
}

TECHNICAL["phosphorus_calcium_blend"] = {
    "identity.shortDefinition": "Mješavina fosfora i kalcija: mješavina kalcijevih fosfata za ravnotežu minerala.",
    "primaryFunctions[0]": "Uravnotežuje kalcij i fosfor.",
    "primaryFunctions[1]": "Zaokružuje hranjivost smjesa za dugotrajno prihranjivanje.",
    "mechanisms[0].summary": "Kalcijevi fosfati daju oba minerala u slabo topljivom obliku.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Kuhanje ne utječe na minerale.",
    "finishedBaitEffects.summary": "U tim količinama nema primjetne promjene teksture ni okusa.",
    "limitations[0]": "Sastav se razlikuje od proizvoda do proizvoda.",
    "limitations[1]": "Ne donosi vlastitu privlačnost.",
    "comparisons[0].summary": "Dikalcijev fosfat jedna je, određena sol; {{ingredient:phosphorus_calcium_blend}} je mješavina čiji omjer ovisi o proizvodu.",
}
PLAIN["phosphorus_calcium_blend"] = {
    "whatIsIt": "Mineralna mješavina kalcija i fosfora.",
    "whyUseIt": "• Uravnotežuje kalcij i fosfor.\n• Zaokružuje hranjivost mamaca za dugotrajno prihranjivanje\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Kuhanje je ne mijenja.",
    "finishedBait": "Okus i tekstura se ne mijenjaju.",
    "watchOut": "• Proizvodi se razlikuju\n• Nema vlastitu privlačnost",
    "comparedWith[0].text": "Dikalcijev fosfat jedna je određena sol.",
}

TECHNICAL["phytoplankton_powder"] = {
    "identity.shortDefinition": "Osušene morske mikroalge tipa Nannochloropsis; u isporučenom stanju oko 42 posto proteina i 16 posto masti, tamnozelene.",
    "primaryFunctions[0]": "Boji mamce tamnozeleno.",
    "primaryFunctions[1]": "Već u vrlo malim količinama dodaje finu morsku notu i ulje algi bogato omega-3.",
    "mechanisms[0].summary": "Stanice nose protein, klorofil, karotenoide i ulje bogato omega-3 masnom kiselinom EPA; njihove čvrste stijenke sporo otpuštaju sadržaj.",
    "practicalUses.summary": "Koristi se u 0,2 do 2 posto suhe smjese; ispod 2 posto dovoljno je za boju i morsku notu.",
    "doughEffects.summary": "U tim količinama tijesto samo mijenja boju.",
    "cookingEffects.summary": "Zelena boja tijekom kuhanja malo potamni.",
    "finishedBaitEffects.summary": "Tamnozeleni mamci sa slabom morskom notom.",
    "limitations[0]": "Veće količine čine mamac gorkim.",
    "limitations[1]": "Skup; njegov učinak na privlačnost osim boje slabo je dokumentiran.",
    "limitations[2]": "Ulje algi oksidira; čuvajte ga zatvorenog i na hladnom.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} je slatkovodna cijanobakterija s više proteina i manje ulja i koristi se za isti učinak boje; fitoplankton donosi više morskog ulja.",
}
PLAIN["phytoplankton_powder"] = {
    "whatIsIt": "Osušene morske alge: tamnozeleni prah s proteinom i omega-3 uljem.",
    "whyUseIt": "• Tamnozelena boja\n• Fina morska nota",
    "inTheDough": "U malim količinama samo boji tijesto.",
    "duringCooking": "Zelena boja malo potamni.",
    "finishedBait": "Tamnozeleni mamci sa slabim mirisom mora.",
    "watchOut": "• Više od 2 posto čini mamac gorkim\n• Njegova privlačnost osim boje nije dobro dokazana\n• Čuvajte ga zatvorenog i na hladnom",
    "comparedWith[0].text": "Spirulina daje istu boju s više proteina; fitoplankton ima više morskog ulja.",
}

TECHNICAL["pineapple_flavour"] = {
    "identity.shortDefinition": "Aroma ananasa: koncentrat kiselkaste arome ananasa.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Klasična kombinacija: uz nju idu {{ingredient:citric_acid}} u maloj količini i sladilo.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Mango je zaobljeniji; {{ingredient:pineapple_flavour}} je kiselkastija.",
}
PLAIN["pineapple_flavour"] = {
    "whatIsIt": "Kiselkasta aroma ananasa, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Mango je zaobljeniji.",
}

TECHNICAL["plankton_hydro_calanus_liquid"] = {
    "identity.shortDefinition": "Tekući hidrolizat veslonošca Calanus finmarchicus, prirodni atraktor od zooplanktona. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus zooplanktona koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:krill_hydrolysate}} bolje je dokumentiran hidrolizat rakova; Calanus daje sličan okus zooplanktona s više ulja.",
}
PLAIN["plankton_hydro_calanus_liquid"] = {
    "whatIsIt": "Tekući hidrolizat Calanusa, sićušnog morskog veslonošca.",
    "whyUseIt": "• Brz okus zooplanktona u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte ga na hladnom i zatvorenog; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Hidrolizat krila sličan je i poznatiji.",
}

TECHNICAL["plum_flavour"] = {
    "identity.shortDefinition": "Aroma šljive: koncentrat arome tamne šljive.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Pristaje tamnim, slatkim mamcima.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Grožđe je svjetlije i slađe; {{ingredient:plum_flavour}} je tamnija i zaobljenija.",
}
PLAIN["plum_flavour"] = {
    "whatIsIt": "Aroma tamne šljive, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Grožđe je svjetlije.",
}

TECHNICAL["polysorbate_20_emulsifier"] = {
    "identity.shortDefinition": "Polisorbat 20 (E432): tekući emulgator topljiv u vodi koji raspršuje koncentrate aroma u vodi.",
    "primaryFunctions[0]": "Raspršuje uljne arome i eterična ulja u tekućinama na bazi vode i namakanju.",
    "primaryFunctions[1]": "Pomaže da se aroma iz mamca širi u vodu kao oblak.",
    "mechanisms[0].summary": "Velika glava koja voli vodu i kratki laurinski rep čine ga izrazito hidrofilnim emulgatorom koji obavija male kapljice ulja i drži ih u vodi.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,05 do 0,5 posto suhe smjese (0,5 do 5 ml po kg); pomiješajte ga s aromom prije dodavanja vode.",
    "doughEffects.summary": "Ne utječe na vezanje; aroma se ujednačeno raspoređuje.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Mutnije, brže otpuštanje arome u vodu.",
    "limitations[0]": "Predoziranje daje okus sapuna i pjenjenje.",
    "limitations[1]": "Arome se brže otpuštaju, pa ih mamac prije izgubi.",
    "comparisons[0].summary": "Polisorbat 80 pristaje težim uljima; {{ingredient:polysorbate_20_emulsifier}} pristaje laganim uljnim aromama i eteričnim uljima.",
}
PLAIN["polysorbate_20_emulsifier"] = {
    "whatIsIt": "Tekući emulgator koji omogućuje da se uljne arome pomiješaju s vodom.",
    "whyUseIt": "• Otapa uljne arome u vodi i namakanju\n• Aroma se iz mamca širi kao oblak\n• Koristite 0,5–5 ml po kg suhe smjese",
    "inTheDough": "Ne utječe na tijesto; aroma se ujednačeno raspoređuje.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Aroma se iz mamca brže širi kao oblak.",
    "watchOut": "• Previše ima okus sapuna\n• Aroma se prije potroši",
    "comparedWith[0].text": "Polisorbat 80 pristaje težim uljima; 20 laganim uljnim aromama.",
}

TECHNICAL["polysorbate_80_emulsifier"] = {
    "identity.shortDefinition": "Polisorbat 80 (E433): tekući emulgator topljiv u vodi koji raspršuje masti i arome u vodi.",
    "primaryFunctions[0]": "Raspršuje riblja ulja i arome u glugovima i tekućinama na bazi vode.",
    "primaryFunctions[1]": "Uljne mrlje pretvara u fini oblak oko mamca.",
    "mechanisms[0].summary": "Rep od oleinske kiseline usidri se u kapljicama ulja, a polioksietilenska glava drži ih u vodi, što daje postojanu emulziju ulja u vodi.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,05 do 0,5 posto suhe smjese (0,5 do 5 ml po kg); umiješajte ga u ulje prije nego što ulje dođe u dodir s vodom.",
    "doughEffects.summary": "Ne utječe na vezanje; ulja se ujednačeno raspršuju.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Ulja se otpuštaju kao mliječni oblak umjesto uljnog filma na površini.",
    "limitations[0]": "Predoziranje daje okus sapuna.",
    "limitations[1]": "Ubrzava gubitak ulja iz mamca.",
    "comparisons[0].summary": "Tekući lecitin prirodni je, blaži emulgator; {{ingredient:polysorbate_80_emulsifier}} mnogo snažnije raspršuje ulje u vodi.",
}
PLAIN["polysorbate_80_emulsifier"] = {
    "whatIsIt": "Tekući emulgator koji umiješa ulja u vodu.",
    "whyUseIt": "• Umiješa riblja ulja u glugove na bazi vode\n• Ulje se širi kao oblak umjesto da pluta\n• Koristite 0,5–5 ml po kg suhe smjese",
    "inTheDough": "Ne utječe na tijesto.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Ulje izlazi iz mamca kao mliječni oblak.",
    "watchOut": "• Previše ima okus sapuna\n• Ulje prije izlazi iz mamca",
    "comparedWith[0].text": "Lecitin je blaži; polisorbat 80 mnogo snažnije umiješa ulje u vodu.",
}

TECHNICAL["poppy_seed_meal"] = {
    "identity.shortDefinition": "Mljeveno cijelo sjeme maka; bogato mašću, blagog orašastog okusa. U isporučenom stanju oko 18 posto proteina i 42 posto masti.",
    "primaryFunctions[0]": "Dodaje ulje sjemena, energiju i slatkast, orašasti okus.",
    "primaryFunctions[1]": "Omekšava mamac i nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Mljeveno cijelo sjeme, a ne pogača: u njemu ostaje oko 42 posto ulja, koje se oslobađa kad se stanice sjemena razbiju.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od orašastih plodova i sjemenki.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i malo uljastim; slabo veže.",
    "cookingEffects.summary": "Tijekom kuhanja izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBaitEffects.summary": "Mekši mamci s orašastim, uljnim otpuštanjem.",
    "limitations[0]": "Ulje s vremenom užegne: kupujte svježe, čuvajte na hladnom.",
    "limitations[1]": "Previše daje meke, masne mamce.",
    "comparisons[0].summary": "{{ingredient:sesame_seed_meal}} je pogača s mnogo manje ulja i više proteina.",
}
PLAIN["poppy_seed_meal"] = {
    "whatIsIt": "Mljeveno sjeme maka; masno i blago. Oko 42 posto masti.",
    "whyUseIt": "• Ulje sjemena i orašasti okus\n• Mekši mamac, nosi arome",
    "inTheDough": "Tijesto čini bogatim i malo uljastim.",
    "duringCooking": "Izađe nešto ulja; mamac se stvrdne mekši.",
    "finishedBait": "Mekši mamci s orašastim otpuštanjem.",
    "watchOut": "• Užegne: čuvajte ga na hladnom\n• Previše daje masne mamce",
    "comparedWith[0].text": "Sezamova pogača ima manje ulja i više proteina.",
}

TECHNICAL["popup_plain_base_mix"] = {
    "identity.shortDefinition": "Pop-up bazni mix neutralni: potpuna baza za mamce za udicu od kazeina, bjelanjka i finih brašna, bez jaja.",
    "primaryFunctions[0]": "Daje potpunu bazu za pop-up mamce za udicu.",
    "primaryFunctions[1]": "S jajima se čvrsto stvrdne u kratkom kuhanju.",
    "mechanisms[0].summary": "Bjelanjak i dodana jaja toplinom se stvrdnu oko finih kazeina i brašna te zarobe zrak u laganoj, čvrstoj sredini.",
    "mechanisms[1].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "practicalUses.summary": "30 do 100 posto suhe smjese: cijeli pop-up ili otprilike trećina wafter mamca razrijeđenog mixom za mamce za dno; dodajte samo jaja i aromu.",
    "doughEffects.summary": "S jajima se valja u glatku, laganu pastu; pustite je da odstoji nekoliko minuta prije nego što procijenite tekućinu.",
    "cookingEffects.summary": "Kratko kuhanje ili kuhanje na pari stvrdne koru, a unutrašnjost ostaje lagana.",
    "finishedBaitEffects.summary": "Lagani, čvrsti mamci za udicu koji izranjaju; uzgon ovisi o kuhanju.",
    "limitations[0]": "Dugo kuhanje smanjuje uzgon.",
    "limitations[1]": "U isporučenom stanju oko 40 posto proteina i 5 posto masti; sastav je proizvođačev.",
    "comparisons[0].summary": "Inačica s jajetom već sadrži 20 posto jajeta u prahu i treba samo vodu; {{ingredient:popup_plain_base_mix}} treba svježa jaja.",
}
PLAIN["popup_plain_base_mix"] = {
    "whatIsIt": "Gotov pop-up bazni mix; jaja dodajete sami.",
    "whyUseIt": "• Gotova baza za pop-up mamce za udicu\n• Čvrsto se stvrdne u kratkom kuhanju\n• Koristite 30–100 % suhe smjese",
    "inTheDough": "Tekućinu dodajte polako; pasta se učvrsti dok odstoji.",
    "duringCooking": "Kuhajte kratko da zadržite uzgon.",
    "finishedBait": "Lagani, čvrsti mamci za udicu koji izranjaju.",
    "watchOut": "• Dugo kuhanje smanjuje uzgon\n• Proizvođačev recept: provjerite etiketu",
    "comparedWith[0].text": "Inačica s jajetom treba samo vodu.",
}

TECHNICAL["popup_plain_base_mix_whole_egg_powder"] = {
    "identity.shortDefinition": "Pop-up bazni mix neutralni s cijelim jajetom u prahu: potpuna pop-up baza koja već sadrži 20 posto cijelog jajeta u prahu.",
    "primaryFunctions[0]": "Daje potpunu bazu za pop-up mamce za udicu.",
    "primaryFunctions[1]": "S jajima se čvrsto stvrdne u kratkom kuhanju.",
    "mechanisms[0].summary": "Sadržano cijelo jaje u prahu i bjelanjak toplinom se stvrdnu i zarobe zrak u laganoj, čvrstoj sredini.",
    "mechanisms[1].summary": "Mamac za udicu pluta kad njegova ukupna gustoća padne ispod gustoće vode (1 g/ml); svaki gram vrlo laganog materijala zamjenjuje težu pastu zarobljenim zrakom i snižava gustoću cijelog mamca.",
    "practicalUses.summary": "30 do 100 posto suhe smjese: cijeli pop-up ili otprilike trećina wafter mamca razrijeđenog mixom za mamce za dno; dodajte samo vodu i aromu.",
    "doughEffects.summary": "Pomiješajte s vodom; jaje u prahu se hidratizira, a pasta se učvrsti dok odstoji.",
    "cookingEffects.summary": "Kratko kuhanje stvrdne koru; mast jajeta drži unutrašnjost mekšom.",
    "finishedBaitEffects.summary": "Lagani, čvrsti mamci za udicu; malo bogatiji od onih od neutralnog mixa.",
    "limitations[0]": "Mast jajeta čini ga malo slabijeg uzgona.",
    "limitations[1]": "U isporučenom stanju oko 42 posto proteina i 12 posto masti; sastav je proizvođačev.",
    "comparisons[0].summary": "Neutralnom mixu trebaju svježa jaja; {{ingredient:popup_plain_base_mix_whole_egg_powder}} samo voda.",
}
PLAIN["popup_plain_base_mix_whole_egg_powder"] = {
    "whatIsIt": "Gotova pop-up baza koja već sadrži jaje.",
    "whyUseIt": "• Gotova baza za pop-up mamce za udicu\n• Čvrsto se stvrdne u kratkom kuhanju\n• Koristite 30–100 % suhe smjese",
    "inTheDough": "Tekućinu dodajte polako; pasta se učvrsti dok odstoji.",
    "duringCooking": "Kuhajte kratko da zadržite uzgon.",
    "finishedBait": "Lagani, čvrsti mamci za udicu.",
    "watchOut": "• Malo slabiji uzgon od neutralnog mixa\n• Proizvođačev recept: provjerite etiketu",
    "comparedWith[0].text": "Neutralnom mixu trebaju svježa jaja.",
}

TECHNICAL["potato_flour"] = {
    "identity.shortDefinition": "Krumpirovo brašno: osušen, kuhan i mljeven krumpir; gotovo sam škrob, već želatiniziran.",
    "primaryFunctions[0]": "Snažno veže vodu i daje meku, glatku pastu.",
    "primaryFunctions[1]": "Nosi smjesu kao osnova za volumen.",
    "mechanisms[0].summary": "Škrob je želatinizirao kad je krumpir kuhan, pa brašno upija vodu hladno i odmah zgušnjava.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao gladak nosač i vezivo.",
    "doughEffects.summary": "Brzo upija puno tekućine i daje meko, glatko tijesto.",
    "cookingEffects.summary": "Tijekom kuhanja dodatno se stvrdne i daje glatku koru.",
    "finishedBaitEffects.summary": "Glatki, umjereno čvrsti mamci.",
    "limitations[0]": "Vrlo žedno: prilagodite tekućinu.",
    "limitations[1]": "Siromašno proteinom: nosač i vezivo, a ne hrana.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} je sirovi, rafinirani škrob koji veže tek nakon kuhanja; krumpirovo brašno prethodno je kuhano i veže već u sirovom tijestu.",
}
PLAIN["potato_flour"] = {
    "whatIsIt": "Osušen kuhani krumpir, samljeven: gotovo sam škrob.",
    "whyUseIt": "• Veže vodu i daje glatku pastu\n• Nosač za volumen",
    "inTheDough": "Brzo upija puno tekućine; tijesto je meko i glatko.",
    "duringCooking": "Dodatno se učvrsti i daje glatku koru.",
    "finishedBait": "Glatki, prilično čvrsti mamci.",
    "watchOut": "• Vrlo žedno: prilagodite tekućinu\n• Malo proteina",
    "comparedWith[0].text": "Krumpirov škrob veže tek nakon kuhanja; krumpirovo brašno veže odmah.",
}

TECHNICAL["potato_protein"] = {
    "identity.shortDefinition": "Koncentrat krumpirova proteina, dobro uravnoteženih esencijalnih aminokiselina. U isporučenom stanju oko 78 posto proteina i 2 posto masti.",
    "primaryFunctions[0]": "Podiže udio proteina (78 posto) uz malo škroba i masti.",
    "primaryFunctions[1]": "Veže vodu i dobro veže tijesto.",
    "primaryFunctions[2]": "Nudi jeftiniju zamjenu mliječnim proteinima neutralnog okusa.",
    "mechanisms[0].summary": "Pročišćeni krumpirov protein upija nekoliko puta više vode od svoje težine i bubri, pa zgušnjava tijesto.",
    "mechanisms[1].summary": "Zagrijavanjem se globulini krumpira razmotaju i stvrdnu s jajima, pa učvršćuju mamac.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese za podizanje proteina u bazama od hrane za ptice, orašastih plodova i žitarica.",
    "doughEffects.summary": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto i mrvljivo.",
    "cookingEffects.summary": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBaitEffects.summary": "Čvrsti mamci bljutavog, blago zemljanog okusa, s malo vlastitog otpuštanja.",
    "limitations[0]": "Bljutav: donosi malo vlastite privlačnosti.",
    "limitations[1]": "Upija puno tekućine; prilagodite jaja ili tekućine.",
    "comparisons[0].summary": "{{ingredient:pea_protein}} je jeftiniji, ali ograničen metioninom; krumpirov protein ima bolji omjer aminokiselina i čvršće veže.",
}
PLAIN["potato_protein"] = {
    "whatIsIt": "Koncentrat krumpirova proteina s dobro uravnoteženim aminokiselinama. Oko 78 posto proteina.",
    "whyUseIt": "• Puno proteina, malo škroba i masti\n• Veže vodu i tijesto\n• Jeftiniji od mliječnih proteina",
    "inTheDough": "Žedan: dodajte malo više tekućine, inače se tijesto ukruti.",
    "duringCooking": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBait": "Čvrsti mamci bljutavog, zemljanog okusa.",
    "watchOut": "• Ima malo okusa\n• Prilagodite tekućinu",
    "comparedWith[0].text": "Protein graška je jeftiniji; krumpirov protein bolje je uravnotežen i jače veže.",
}

TECHNICAL["potato_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirani krumpirov protein; topljivi peptidi uravnoteženog aminokiselinskog spektra. U isporučenom stanju oko 75 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive peptide krumpira i slobodne aminokiseline iz mamca.",
    "primaryFunctions[1]": "Dodaje pikantan pojačivač okusa bez životinjskog proteina.",
    "mechanisms[0].summary": "Enzimi cijepaju protein na peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; hidrolizirani protein više ne veže.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glutaminske kiseline, alanina i glicina stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 8 posto suhe smjese kao topljivi atraktor.",
    "doughEffects.summary": "Otapa se i malo omekšava tijesto; ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim pikantnim otpuštanjem koje slabi tijekom sati.",
    "limitations[0]": "Previše omekšava mamac.",
    "limitations[1]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "limitations[2]": "U velikom udjelu gorke note.",
    "comparisons[0].summary": "{{ingredient:pea_protein_hydrolysate}} je sličan; peptidi krumpira imaju bolji omjer aminokiselina.",
}
PLAIN["potato_protein_hydrolysate"] = {
    "whatIsIt": "Krumpirov protein razgrađen enzimima. Oko 75 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo pikantno otpuštanje krumpira\n• Pojačivač okusa bez životinjskog proteina",
    "inTheDough": "Otapa se i malo omekšava tijesto.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo pikantno otpuštanje koje slabi.",
    "watchOut": "• Previše omekšava mamac\n• Čuvajte ga zatvorenog\n• Gorak u velikim količinama",
    "comparedWith[0].text": "Hidrolizat graška je sličan, ali manje uravnotežen.",
}

TECHNICAL["potato_starch"] = {
    "identity.shortDefinition": "Prirodni krumpirov škrob; kuhanjem snažno bubri i daje glatku, zategnutu koru.",
    "primaryFunctions[0]": "Veže mamac nakon što želatinizira tijekom kuhanja.",
    "primaryFunctions[1]": "Daje glatku, zategnutu koru.",
    "mechanisms[0].summary": "Krumpirov škrob ima velika zrnca koja snažno bubre i želatiniziraju na oko 60 do 65 Celzijevih stupnjeva, dajući gustu, elastičnu pastu.",
    "practicalUses.summary": "Koristi se u 2 do 10 posto suhe smjese kao vezivo.",
    "doughEffects.summary": "U sirovom tijestu svilenkast je i suh; veže tek nakon kuhanja.",
    "cookingEffects.summary": "Tijekom kuhanja bubri i želatinizira, a zatim se stvrdne dok se mamac hladi.",
    "finishedBaitEffects.summary": "Mamci glatke kore koji se dobro drže na okupu.",
    "limitations[0]": "Veže tek nakon kuhanja: ne pomaže mrvljivom sirovom tijestu.",
    "limitations[1]": "Previše daje staklastu koru koja sporo otpušta.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} daje slično bistro, elastično stvrdnjavanje; krumpirov škrob više bubri i jače veže.",
}
PLAIN["potato_starch"] = {
    "whatIsIt": "Prirodni krumpirov škrob.",
    "whyUseIt": "• Veže nakon kuhanja\n• Glatka, zategnuta kora",
    "inTheDough": "U sirovom tijestu svilenkast je i suh; veže tek nakon kuhanja.",
    "duringCooking": "Tijekom kuhanja bubri i stvrdne se dok se hladi.",
    "finishedBait": "Mamci glatke kore koji se drže na okupu.",
    "watchOut": "• Veže tek nakon kuhanja\n• Previše daje tvrdu koru",
    "comparedWith[0].text": "Škrob tapioke sličan je, malo slabiji.",
}

TECHNICAL["poultry_meal"] = {
    "identity.shortDefinition": "Peradarsko brašno: brašno od topljenih nusproizvoda peradi s oko 65 posto proteina i 12 posto masti.",
    "primaryFunctions[0]": "Uz skromnu cijenu dodaje pikantan životinjski protein.",
    "primaryFunctions[1]": "Zamjenjuje dio ribljeg brašna u mamcima koji nisu morski.",
    "mechanisms[0].summary": "Topljenje kuha i suši protein, pa je netopljiv i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "2 do 15 posto suhe smjese.",
    "doughEffects.summary": "Umjereno upija tekućinu; mast čini tijesto blago masnim.",
    "cookingEffects.summary": "Malo se mijenja; protein mu je već kuhan.",
    "finishedBaitEffects.summary": "Pikantni mamci srednje tvrdoće.",
    "limitations[0]": "Kvaliteta ovisi o sirovini i topljenju.",
    "limitations[1]": "Mast mu može užegnuti; čuvajte ga na hladnom i zatvorenog.",
    "comparisons[0].summary": "Mesno-koštano brašno ima manje proteina i mnogo više pepela; {{ingredient:poultry_meal}} je bogatiji protein.",
}
PLAIN["poultry_meal"] = {
    "whatIsIt": "Osušeno peradarsko brašno od topljenih nusproizvoda.",
    "whyUseIt": "• Pikantan životinjski protein\n• Protein koji nije riblji\n• Koristite 2–15 % suhe smjese",
    "inTheDough": "Tijesto postaje malo masno.",
    "duringCooking": "Tijekom kuhanja malo se mijenja.",
    "finishedBait": "Pikantni, srednje čvrsti mamci.",
    "watchOut": "• Kvaliteta varira\n• Čuvajte ga na hladnom i zatvorenog",
    "comparedWith[0].text": "Mesno-koštano brašno ima manje proteina i više kostiju.",
}

TECHNICAL["prawn_meal"] = {
    "identity.shortDefinition": "Osušene, mljevene kozice zajedno s oklopom; slatkast okus rakova. U isporučenom stanju oko 48 posto proteina, 6 posto masti i 8 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (48 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} finije je mljeven, s manje oklopa i više proteina; brašno od kozica krupnije je i jeftinije.",
}
PLAIN["prawn_meal"] = {
    "whatIsIt": "Osušene, mljevene kozice zajedno s oklopom. Oko 48 posto proteina, s mnogo oklopa.",
    "whyUseIt": "• Prirodan okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje isti; boja potamni, a miris se pojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o udjelu oklopa",
    "comparedWith[0].text": "Škampi u prahu finiji su i s više proteina; brašno od kozica je krupnije.",
}

TECHNICAL["pre_cooked_semolina"] = {
    "identity.shortDefinition": "Griz od tvrde pšenice kuhan na pari i osušen; oko 12 posto proteina. Škrob mu je već djelomično želatiniziran.",
    "primaryFunctions[0]": "Veže sirovo tijesto ranije od običnog griza.",
    "primaryFunctions[1]": "Daje tijelo i čvrstu koru.",
    "mechanisms[0].summary": "Kuhanje na pari želatiniziralo je dio škroba, pa čestice upijaju vodu i vežu već u sirovom tijestu; kuhanje dovršava stvrdnjavanje.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao strukturni nosač.",
    "doughEffects.summary": "Upija tekućinu brže od sirovog griza i ranije drži tijesto na okupu.",
    "cookingEffects.summary": "Brzo se stvrdne; dovoljno je kraće kuhanje.",
    "finishedBaitEffects.summary": "Čvrsti mamci glatke kore.",
    "limitations[0]": "Sadrži gluten.",
    "limitations[1]": "Strukturni nosač, a ne atraktor.",
    "comparisons[0].summary": "{{ingredient:semolina}} je sirov i krupan, veže kasnije i više se stvrdne tijekom kuhanja; predkuhana kvaliteta veže ranije i jače.",
}
PLAIN["pre_cooked_semolina"] = {
    "whatIsIt": "Griz kuhan na pari i osušen.",
    "whyUseIt": "• Ranije veže sirovo tijesto\n• Tijelo i čvrsta kora",
    "inTheDough": "Upija tekućinu brže od sirovog griza i ranije se drži na okupu.",
    "duringCooking": "Brzo se stvrdne; dovoljno je kraće kuhanje.",
    "finishedBait": "Čvrsti mamci glatke kore.",
    "watchOut": "• Sadrži gluten\n• Nije atraktor",
    "comparedWith[0].text": "Sirovi griz veže kasnije i više se stvrdne tijekom kuhanja.",
}

TECHNICAL["pre_digested_fishmeal"] = {
    "identity.shortDefinition": "Enzimski predprobavljeni koncentrat ribljeg proteina od topljivih peptida i slobodnih aminokiselina. U isporučenom stanju oko 82 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljivo od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Enzimska predprobava ostavlja većinu proteina kao topljive peptide i slobodne aminokiseline, koji se brzo otapaju iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže i jače otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto osjetno mekšim i ljepljivijim od iste količine ribljeg brašna; slabo veže.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:predigested_marine_meal}} najpoznatiji je markirani proizvod te vrste, s navedenom topljivošću; oba se koriste na isti način.",
}
PLAIN["pre_digested_fishmeal"] = {
    "whatIsIt": "Riblji protein predprobavljen enzimima. Oko 82 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljivo od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je mekše i ljepljivije nego s običnim ribljim brašnom.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "CPSP 90 markirani je proizvod iste vrste, koristi se na isti način.",
}

TECHNICAL["predigested_fish_liquid"] = {
    "identity.shortDefinition": "Tekući riblji protein predprobavljen enzimima; topljivi peptidi koji se brzo otpuštaju. U isporučenom stanju oko 14 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi riblji okus koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđena ili razrijeđena za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte je na hladnom i zatvorenu te je protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_predigested_fish}} vrlo je sličan proizvod od cijele ribe.",
}
PLAIN["predigested_fish_liquid"] = {
    "whatIsIt": "Tekući riblji protein predprobavljen enzimima.",
    "whyUseIt": "• Brz riblji okus u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere tijekom kuhanja. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava stvrdnjavanje mamca\n• Čuvajte je na hladnom i zatvorenu; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Tekuća predprobavljena riba gotovo je ista.",
}

TECHNICAL["predigested_marine_meal"] = {
    "identity.shortDefinition": "Markirani topljivi koncentrat ribljeg proteina (CPSP 90), predprobavljen enzimima tako da je većina proteina topljiva. U isporučenom stanju oko 82 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljiv od standardnog ribljeg brašna jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "U malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Enzimska predprobava ostavlja većinu proteina kao topljive peptide i slobodne aminokiseline; proizvođač navodi topljivi udio.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese umjesto dijela ribljeg brašna kad mamac treba brzo otpuštati protein; iznad otprilike desetine smjese tijesto omekša, a mamac se brzo raspada.",
    "doughEffects.summary": "Dio praha otapa se u jajima, pa tijesto ubrzo nakon miješanja postaje meko i ljepljivo i dalje omekšava dok stoji; valjajte ga odmah, a u mekoj smjesi držite mu udio umjerenim.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajima kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus, a iz dijela brašna zadržavaju sporije otpuštanje; raspadaju se nešto brže od mamaca s običnim ribljim brašnom.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegovo trajanje u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:pre_digested_fishmeal}} opći je oblik iste zamisli; ovaj proizvod ima navedenu topljivost, pa se ponaša predvidljivije.",
}
PLAIN["predigested_marine_meal"] = {
    "whatIsIt": "Markirani koncentrat ribljeg proteina predprobavljen enzimima (CPSP 90). Oko 82 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna i dio koji se brzo otpušta\n• Lakše probavljiv od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Dok se otapa, omekšava i postaje ljepljivo: valjajte ubrzo nakon miješanja.",
    "duringCooking": "Dio od brašna stvrdne se s jajima; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte ga zatvorenog, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Opće predprobavljeno riblje brašno ista je zamisao, manje strogo specificirana.",
}

TECHNICAL["propylene_glycol"] = {
    "identity.shortDefinition": "Propilen glikol (propan-1,2-diol, E1520): bistra, gotovo bezmirisna tekućina od oko 1,04 g/ml koja služi kao humektant te kao otapalo i nosač aroma.",
    "primaryFunctions[0]": "Drži trajne mamce mekima zadržavanjem vode.",
    "primaryFunctions[1]": "Otapa i nosi koncentrate aroma, uključujući uljne.",
    "primaryFunctions[2]": "Sustavu konzerviranja dodaje blag antimikrobni učinak.",
    "mechanisms[0].summary": "Kao mali diol veže vodu i snižava aktivnost vode u mamcu, što usporava mikrobe i isušivanje.",
    "mechanisms[1].summary": "Miješa se s vodom i otapa mnoge nepolarne molekule arome, pa se aroma nošena u njemu ujednačeno raspoređuje kroz tekuću fazu tijesta.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 2 do 10 posto suhe smjese (20 do 100 ml po kg) u trajnim mamcima, a obično mu je partner {{ingredient:potassium_sorbate}}; većina komercijalnih aroma za mamce već ga koristi kao nosač.",
    "doughEffects.summary": "Razrjeđuje i omekšava tijesto i pomaže da se tekuće arome ujednačeno umiješaju; ne veže.",
    "cookingEffects.summary": "Vrelište mu je daleko iznad vrelišta vode, pa tijekom uobičajenog kuhanja većina ostaje u mamcu; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Meki, blago vlažni mamci koji se sporo suše; u velikim količinama ima blag gorko-sladak okus.",
    "limitations[0]": "Sam nije dovoljan za konzerviranje vlažnog mamca; kombinirajte ga s inhibitorom plijesni i zatvorenim skladištenjem.",
    "limitations[1]": "Velike količine daju gorku notu i vlažan, mastan osjećaj.",
    "limitations[2]": "Dopuštene primjene i granice razlikuju se u propisima za hranu i krmu; slijedite etiketu proizvoda.",
    "comparisons[0].summary": "{{ingredient:propylene_glycol}} je rjeđi, bolje otapalo za arome i blago antimikroban; glicerin je slađi i drži mamac mekšim.",
}
PLAIN["propylene_glycol"] = {
    "whatIsIt": "Rijetka, bistra tekućina koja drži mamce vlažnima i nosi arome.",
    "whyUseIt": "• Drži trajne mamce mekima\n• Ujednačeno raspoređuje tekuće arome\n• Malo pomaže protiv plijesni\n• Koristite 20–100 ml po kg suhe smjese",
    "inTheDough": "Omekšava tijesto i pomaže da se arome umiješaju. Ne veže.",
    "duringCooking": "Tijekom kuhanja uglavnom ostaje u mamcu.",
    "finishedBait": "Meki mamci koji se sporo suše.",
    "watchOut": "• Sam nije konzervans\n• Previše daje gorak okus i mastan osjećaj\n• Držite se doze s etikete",
    "comparedWith[0].text": "Glicerin je slađi i mekši; propilen glikol je rjeđi i bolje nosi arome.",
}

TECHNICAL["psyllium_husk_powder"] = {
    "identity.shortDefinition": "Mljevene psilijeve ljuskice: sluzavo vlakno koje bubri i veže vodu.",
    "primaryFunctions[0]": "Veže vodu u sluzavi gel koji drži tijesto na okupu.",
    "primaryFunctions[1]": "Dodaje topljiva vlakna.",
    "mechanisms[0].summary": "Sluz ljuskice, arabinoksilan, upija mnogo puta više vode od svoje težine i bubri u ljepljiv gel.",
    "practicalUses.summary": "Koristi se u 0,5 do 3 posto suhe smjese, uz dodatnu vodu i odmaranje prije valjanja.",
    "doughEffects.summary": "Bubri nekoliko minuta i čini tijesto ljepljivim i povezanim.",
    "cookingEffects.summary": "Gel se održi tijekom kuhanja.",
    "finishedBaitEffects.summary": "Povezani mamci koji zadržavaju vodu.",
    "limitations[0]": "Treba dodatnu vodu i vrijeme da nabubri.",
    "limitations[1]": "Previše čini tijesto sluzavim.",
    "comparisons[0].summary": "{{ingredient:guar_gum}} djeluje u manjim količinama i brže; psilij bubri polako i treba više vode.",
}
PLAIN["psyllium_husk_powder"] = {
    "whatIsIt": "Mljevene ljuskice sjemena psilija, vlakno koje bubri.",
    "whyUseIt": "• Veže vodu u ljepljiv gel\n• Topljiva vlakna",
    "inTheDough": "Bubri nekoliko minuta i čini tijesto ljepljivim. Dodajte još vode i pustite ga da odstoji.",
    "duringCooking": "Gel se održi tijekom kuhanja.",
    "finishedBait": "Mamci koji se drže na okupu i zadržavaju vlagu.",
    "watchOut": "• Treba dodatnu vodu i odmaranje\n• Previše postaje sluzavo",
    "comparedWith[0].text": "Guar guma djeluje brže u manjim količinama.",
}

TECHNICAL["ptx"] = {
    "identity.shortDefinition": "PTX: markirana začinjena tonik hrana za kondicioniranje ptica s toplom aromatičnom notom; u isporučenom stanju oko 14 posto proteina i 7 posto masti.",
    "primaryFunctions[0]": "Dodaje toplu, začinsko-aromatičnu notu.",
    "primaryFunctions[1]": "Služi kao aromatični udio mamaca od hrane za ptice i ribljeg brašna.",
    "mechanisms[0].summary": "Začini na podlozi od dvopeka i sjemenki otpuštaju u vodu aromatične, blago oštre spojeve; mješavinu začina određuje proizvođač.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese, obično pri donjoj granici kao aromatični udio.",
    "doughEffects.summary": "Upija tekućinu i slabo veže; u malim udjelima malo mijenja tijesto.",
    "cookingEffects.summary": "Aroma podnosi kuhanje.",
    "finishedBaitEffects.summary": "Mamci s toplim, začinskim otpuštanjem.",
    "limitations[0]": "Recept je proizvođačev i može se promijeniti.",
    "limitations[1]": "Veliki udjeli omekšavaju mamac i nadjačavaju druge arome.",
    "comparisons[0].summary": "{{ingredient:robin_red}} je građen na ljutoj paprici i daje crvenu boju i ljutinu; PTX je više aromatičan nego ljut i koristi se zbog začinske note.",
}
PLAIN["ptx"] = {
    "whatIsIt": "Markirana začinjena tonik hrana za ptice.",
    "whyUseIt": "• Topla, začinsko-aromatična nota\n• Aromatični udio smjese",
    "inTheDough": "Slabo veže; u malim udjelima malo mijenja tijesto.",
    "duringCooking": "Aroma podnosi kuhanje.",
    "finishedBait": "Mamci s toplim, začinskim otpuštanjem.",
    "watchOut": "• Recept određuje proizvođač\n• Previše nadjačava druge arome",
    "comparedWith[0].text": "Robin Red je crven i ljut; PTX je aromatičniji.",
}

TECHNICAL["pumpkin_seed_flour"] = {
    "identity.shortDefinition": "Fino mljeveno odmašćeno proteinsko brašno od bučinih sjemenki. U isporučenom stanju oko 60 posto proteina, 8 posto masti i 5 posto vlakana.",
    "primaryFunctions[0]": "Dodaje zelenu, orašastu pozadinu i biljni protein (60 posto).",
    "primaryFunctions[1]": "Vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja sjemena.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i u gruboj pogači ostavlja protein, vlakna ljuske i nešto ulja; vlakna upijaju vodu, ali ne vežu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjereno tekućine i daje blago grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture sa zelenim, orašastim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaja ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali: čuvajte ga na hladnom i suhom.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_meal}} je krupnija pogača s više ulja.",
}
PLAIN["pumpkin_seed_flour"] = {
    "whatIsIt": "Fino mljeveno odmašćeno proteinsko brašno od bučinih sjemenki. Oko 60 posto proteina.",
    "whyUseIt": "• Zelena, orašasta pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja sjemena",
    "inTheDough": "Upija nešto tekućine; tijesto je malo grubo i slabo veže.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci sa zelenim, orašastim otpuštanjem.",
    "watchOut": "• Treba jaja ili veziva\n• Čuvajte ga na hladnom i suhom",
    "comparedWith[0].text": "Bučina pogača krupnija je i uljastija.",
}

TECHNICAL["pumpkin_seed_meal"] = {
    "identity.shortDefinition": "Prešana pogača od bučinih sjemenki; zelena, orašasta i bogata proteinom. U isporučenom stanju oko 55 posto proteina, 10 posto masti i 5 posto vlakana.",
    "primaryFunctions[0]": "Dodaje zelenu, orašastu pozadinu i biljni protein (55 posto).",
    "primaryFunctions[1]": "Vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja sjemena.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i u gruboj pogači ostavlja protein, vlakna ljuske i nešto ulja; vlakna upijaju vodu, ali ne vežu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjereno tekućine i daje blago grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture sa zelenim, orašastim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaja ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali: čuvajte je na hladnom i suhom.",
    "comparisons[0].summary": "{{ingredient:pumpkin_seed_flour}} je finije mljeveno, s više proteina.",
}
PLAIN["pumpkin_seed_meal"] = {
    "whatIsIt": "Prešana pogača od bučinih sjemenki; zelena i orašasta. Oko 55 posto proteina.",
    "whyUseIt": "• Zelena, orašasta pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja sjemena",
    "inTheDough": "Upija nešto tekućine; tijesto je malo grubo i slabo veže.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci sa zelenim, orašastim otpuštanjem.",
    "watchOut": "• Treba jaja ili veziva\n• Čuvajte je na hladnom i suhom",
    "comparedWith[0].text": "Brašno od bučinih sjemenki finije je i s više proteina.",
}

TECHNICAL["pure_piperine"] = {
    "identity.shortDefinition": "Čisti piperin (95 posto): izdvojeni ljuti spoj crnog papra.",
    "primaryFunctions[0]": "Dodaje ljutinu papra.",
    "primaryFunctions[1]": "U malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Piperin i eventualni tragovi spojeva arome papra uglavnom su topljivi u ulju; raspoređuju se kroz mast mamca i polako otpuštaju u vodu.",
    "practicalUses.summary": "0,005 do 0,05 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom ljutinom papra.",
    "limitations[0]": "Iznimno jak: važite sićušne količine.",
    "limitations[1]": "Snažan: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Oleorezin crnog papra nosi i aromu papra; {{ingredient:pure_piperine}} je samo ljutina.",
}
PLAIN["pure_piperine"] = {
    "whatIsIt": "Ljuti dio crnog papra, pročišćen.",
    "whyUseIt": "• Dodaje ljutinu papra\n• Snažan u malim količinama\n• Koristite 0,005–0,05 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se tijekom kuhanja.",
    "finishedBait": "Mamci s ljutinom papra.",
    "watchOut": "• Važite sićušne količine\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Oleorezin miriše i na papar.",
}

TECHNICAL["pva_fibers"] = {
    "identity.shortDefinition": "PVA vlakna: kratka vlakna od polivinil alkohola visoke čvrstoće koja ojačavaju pastu za mamce za udicu.",
    "primaryFunctions[0]": "Ojačava koru i tijelo mamaca za udicu.",
    "primaryFunctions[1]": "Pomaže pasti da se drži oko udice.",
    "mechanisms[0].summary": "Vlakna raspoređena kroz pastu premošćuju pukotine i preuzimaju opterećenje, pa mamac odolijeva kljucanju i zabacivanju; kvalitete visoke čvrstoće gotovo se ne otapaju u hladnoj vodi.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese; prstohvat ujednačeno rasporedite kroz pastu.",
    "doughEffects.summary": "Pastu čine povezanijom i malo vlaknastom; grudvaju se ako se dodaju odjednom.",
    "cookingEffects.summary": "Vlakna ostaju cijela; mamac tijekom kuhanja bolje drži oblik.",
    "finishedBaitEffects.summary": "Žilaviji mamci za udicu koji dulje odolijevaju sitnoj ribi.",
    "limitations[0]": "Bez hranjive vrijednosti.",
    "limitations[1]": "Grudvaju se ako nisu dobro raspoređena.",
    "comparisons[0].summary": "Smola stvrdnjava cijeli mamac; {{ingredient:pva_fibers}} ga ojačavaju, a ne čine ga tvrdim.",
}
PLAIN["pva_fibers"] = {
    "whatIsIt": "Kratka vlakna nalik plastici koja ojačavaju mamce za udicu.",
    "whyUseIt": "• Žilavija kora mamca za udicu\n• Drže pastu na udici\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Pasta se bolje drži na okupu. Dodajte po prstohvat.",
    "duringCooking": "Vlakna ostaju cijela.",
    "finishedBait": "Žilaviji mamci za udicu koji dulje odolijevaju sitnoj ribi.",
    "watchOut": "• Bez hranjive vrijednosti\n• Dobro ih rasporedite ili će se zgrudvati",
    "comparedWith[0].text": "Smola čini mamce tvrdima; vlakna ih čine žilavima.",
}

TECHNICAL["rapeseed_meal"] = {
    "identity.shortDefinition": "Repičina sačma iz ekspelera; bogata proteinom, blago gorke note. U isporučenom stanju oko 35 posto proteina, 3 posto masti i 12 posto vlakana.",
    "primaryFunctions[0]": "Dodaje blago gorku, zemljanu pozadinu i biljni protein (35 posto).",
    "primaryFunctions[1]": "Vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja sjemena.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i u gruboj pogači ostavlja protein, vlakna ljuske i nešto ulja; vlakna upijaju vodu, ali ne vežu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjereno tekućine i daje blago grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Učvrsti se s jajima; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s blago gorkim, zemljanim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaja ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali: čuvajte je na hladnom i suhom.",
    "limitations[2]": "Blago gorka zbog glukozinolata: neka bude manji udio.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} je blaža i vlaknastija; repičina sačma ima više proteina, ali gorku notu.",
}
PLAIN["rapeseed_meal"] = {
    "whatIsIt": "Prešana repičina sačma; blago gorka. Oko 35 posto proteina.",
    "whyUseIt": "• Blago gorka, zemljana pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja sjemena",
    "inTheDough": "Upija nešto tekućine; tijesto je malo grubo i slabo veže.",
    "duringCooking": "Učvrsti se s jajima i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci s blago gorkim, zemljanim otpuštanjem.",
    "watchOut": "• Treba jaja ili veziva\n• Čuvajte je na hladnom i suhom\n• Blago gorka: koristite malo",
    "comparedWith[0].text": "Suncokretova sačma je blaža.",
}

TECHNICAL["raspberry_flavour"] = {
    "identity.shortDefinition": "Aroma maline: koncentrat slatke arome maline.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Dobro ide uz vrhnje i slatke baze.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Jagoda je više na džem; {{ingredient:raspberry_flavour}} je trpkija i mirisnija.",
}
PLAIN["raspberry_flavour"] = {
    "whatIsIt": "Slatka aroma maline, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Jagoda je više na džem.",
}

TECHNICAL["red_biscuit_meal"] = {
    "identity.shortDefinition": "Slatke crveno obojene mrvice keksa s paprikom. U isporučenom stanju oko 12 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Boji mamce crveno i dodaje ljuto-slatku notu.",
    "primaryFunctions[1]": "Lako se raspada i pomaže mamcu otpuštati tvari.",
    "primaryFunctions[2]": "Dobro nosi arome i ulja.",
    "mechanisms[0].summary": "Pečeni dvopek i biskvit s jajima, medom ili šećerom, brašnima od sjemenki i vitaminima: prethodno kuhani škrob koji odmah upija tekućinu, uz topljive šećere koji se otpuštaju. Paprika ili ljuta paprika daju crvenu boju i ljutinu.",
    "mechanisms[1].summary": "Škrob je želatinizirao pri pečenju, pa hrana u tijestu bubri, a tijekom kuhanja ne gradi mnogo dodatne čvrstoće.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u mamcima od hrane za ptice, uz griz ili brašno za strukturu te mliječne ili morske proteine za hranjivu vrijednost.",
    "doughEffects.summary": "Brzo upija tekućinu i daje meko tijesto koje se lako valja; slabo veže.",
    "cookingEffects.summary": "Malo pridonosi stvrdnjavanju; mamac se učvrsti uglavnom zbog jajeta.",
    "finishedBaitEffects.summary": "Meki do srednje čvrsti mamci koji se lako raspadaju, sa slatkim, ljutkastim otpuštanjem nalik kruhu.",
    "limitations[0]": "Sastav se razlikuje među proizvodima: odlučuje etiketa.",
    "limitations[1]": "Veliki udjeli daju meke mamce koji se brzo raspadaju.",
    "limitations[2]": "Šećeri i masti ustajale; čuvajte ga zatvorenog.",
    "comparisons[0].summary": "{{ingredient:yellow_biscuit_meal}} je obična žuta inačica.",
}
PLAIN["red_biscuit_meal"] = {
    "whatIsIt": "Slatke crvene mrvice keksa s paprikom. Oko 12 posto proteina.",
    "whyUseIt": "• Crvena boja i ljutkasta slatkoća\n• Pomaže mamcu da se raspada\n• Nosi arome i ulja",
    "inTheDough": "Brzo upija tekućinu; tijesto je meko i lako se valja.",
    "duringCooking": "Malo pridonosi stvrdnjavanju; posao obavlja jaje.",
    "finishedBait": "Mekši mamci koji se lako raspadaju, s crvenim, ljutkastim otpuštanjem.",
    "watchOut": "• Proizvodi se razlikuju: pročitajte etiketu\n• Previše daje meke mamce\n• Čuvajte ga zatvorenog",
    "comparedWith[0].text": "Brašno od žutog keksa obična je inačica.",
}

TECHNICAL["refined_cod_oil"] = {
    "identity.shortDefinition": "Rafinirano ulje bakalara: dezodorirano ulje jetre bakalara blažeg mirisa od sirovog ulja.",
    "primaryFunctions[0]": "Dodaje blagu morsku aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Dezodoriranje uklanja velik dio mirisa.",
    "comparisons[0].summary": "Sirovo ulje jetre bakalara miriše mnogo jače; {{ingredient:refined_cod_oil}} je blaže.",
}
PLAIN["refined_cod_oil"] = {
    "whatIsIt": "Pročišćeno ulje jetre bakalara.",
    "whyUseIt": "• Dodaje blagu morsku aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Blažeg mirisa",
    "comparedWith[0].text": "Sirovo ulje jetre bakalara je jače.",
}

TECHNICAL["refined_krill_oil"] = {
    "identity.shortDefinition": "Rafinirano ulje krila: rafinirano ulje krila blažeg mirisa i tamnocrvene boje.",
    "primaryFunctions[0]": "Dodaje blagu aromu rakova, crvenu boju i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Rafiniranje uklanja dio mirisa.",
    "comparisons[0].summary": "Sirovo ulje krila jače miriše; {{ingredient:refined_krill_oil}} je blaže.",
}
PLAIN["refined_krill_oil"] = {
    "whatIsIt": "Pročišćeno ulje krila.",
    "whyUseIt": "• Dodaje blagu aromu rakova i crvenu boju\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Blažeg mirisa",
    "comparedWith[0].text": "Sirovo ulje krila je jače.",
}

TECHNICAL["rennet_casein"] = {
    "identity.shortDefinition": "Sirišni kazein: mliječni protein zgrušan sirištem, ispran i osušen; bogat kalcijem i najžilaviji kazein. U isporučenom stanju oko 86 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Kao gusta mliječna baza gradi čvrste, izdržljive mamce.",
    "primaryFunctions[1]": "Podiže udio proteina (86 posto) gotovo bez masti i laktoze.",
    "primaryFunctions[2]": "Kad se hidratizira, veže i drži tijesto s malo brašna.",
    "mechanisms[0].summary": "Zgrušavanje sirištem zadržava kalcij u kazeinu, pa čestice ostaju netopljive i sporo upijaju vodu.",
    "mechanisms[1].summary": "Hidratizirane čestice kazeina bubre i zbijaju se u gustu, gumastu masu; kazein je postojan pri zagrijavanju i ne stvrdne se kuhanjem, ali jaje koje se stvrdne oko njega daje jednu od najčvršćih struktura u izradi mamaca.",
    "practicalUses.summary": "Koristi se u 5 do 30 posto suhe smjese u mliječnim smjesama i smjesama za tvrde mamce za udicu, obično uravnotežen topljivim kazeinatom, sirutkom ili hidrolizatom koji donose privlačnost.",
    "doughEffects.summary": "Sporo upija tekućinu: tijesto se isprva čini suhim i ukruti se dok odstoji, pa ga pustite da odstoji nekoliko minuta prije nego što prilagodite tekućinu.",
    "cookingEffects.summary": "Kuhanje stvrdne jaje oko nabubrenog kazeina i daje žilavu, gumastu koru; dugo kuhanje znatno stvrdne mamac.",
    "finishedBaitEffects.summary": "Tvrdi, dugotrajni mamci koji odolijevaju sitnoj ribi i sporo se raspadaju, uz malo vlastitog otpuštanja.",
    "limitations[0]": "Veliki udjeli čine mamce vrlo tvrdima, gumastima i sporima u raspadanju.",
    "limitations[1]": "Sam po sebi bljutav: donosi malo privlačnosti i malo otpušta.",
    "limitations[2]": "Kvalitete se razlikuju po granulaciji i proteinu; fine granulacije lakše se miješaju i valjaju.",
    "comparisons[0].summary": "Kiseli ili laktički {{ingredient:casein}} također učvršćuje mamce; sirišni kazein zadržava više kalcija i daje najžilavije, najgumastije mamce od njih dvaju.",
}
PLAIN["rennet_casein"] = {
    "whatIsIt": "Kazein zgrušan sirištem; najžilaviji kazein. Oko 86 posto proteina, gotovo bez masti.",
    "whyUseIt": "• Mamci su čvrsti i dugo traju\n• Puno proteina, gotovo bez masti\n• Veže kad se namoči",
    "inTheDough": "Sporo upija tekućinu. Pustite tijesto da odstoji prije nego što dodate još tekućine.",
    "duringCooking": "Jaje oko njega tijekom kuhanja postaje žilavo i gumasto. Što dulje kuhate, tvrđe je.",
    "finishedBait": "Tvrdi, izdržljivi mamci s kojima sitna riba teško izlazi na kraj; malo vlastitog okusa.",
    "watchOut": "• Previše daje mamce tvrde kao kamen\n• Dodajte atraktore: ima malo okusa\n• Fine granulacije lakše se valjaju",
    "comparedWith[0].text": "Obični kazein malo je manje žilav.",
}

TECHNICAL["rice_flour"] = {
    "identity.shortDefinition": "Fino bijelo rižino brašno; gladak nosač bez glutena koji se čisto valja. U isporučenom stanju oko 7 posto proteina i 1,4 posto masti.",
    "primaryFunctions[0]": "Kao jeftina osnova za volumen nosi ostale sastojke.",
    "primaryFunctions[1]": "Tijesto se lako i čisto valja.",
    "primaryFunctions[2]": "Umjereno veže kad se škrob tijekom kuhanja stvrdne.",
    "mechanisms[0].summary": "Škrobna zrnca tijekom kuhanja bubre i želatiniziraju, stvrdnjavaju koru i učvršćuju unutrašnjost dok se mamac hladi.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao nosač; drži se ispod otprilike polovice smjese jer dodaje malo hranjivosti i privlačnosti.",
    "doughEffects.summary": "Fino rižino brašno lako upija tekućinu i čisto se valja; nema glutena, pa daje glatku, kratku pastu koju drži bjelanjak.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; kratko kuhanje ostavlja sredinu mekom.",
    "finishedBaitEffects.summary": "Čvrsti mamci fine teksture koji se ujednačeno raspadaju i nose dodane atraktore.",
    "limitations[0]": "Siromašno proteinom i privlačnošću: nosač, a ne signal hrane.",
    "limitations[1]": "Veliki udjeli daju teške, guste mamce koji se sporo raspadaju.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} dodaje rastezljivost glutena; rižino brašno je bez glutena, glađe i daje malo tvrđe stvrdnjavanje.",
}
PLAIN["rice_flour"] = {
    "whatIsIt": "Fino bijelo rižino brašno; bez glutena.",
    "whyUseIt": "• Jeftin volumen koji nosi sve ostalo\n• Lako valjanje\n• Umjereno veže nakon kuhanja",
    "inTheDough": "Glatko i kratko; jaje ga drži na okupu.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac; kuhajte dovoljno dugo ili sredina ostaje meka.",
    "finishedBait": "Čvrsti mamci fine teksture koji nose vaše arome.",
    "watchOut": "• Nosač, ne atraktor\n• Previše daje teške mamce",
    "comparedWith[0].text": "Pšenično brašno je rastezljivije; rižino je bez glutena.",
}

TECHNICAL["rice_protein_hydrolysate"] = {
    "identity.shortDefinition": "Hidrolizirani rižin protein; blagi topljivi peptidi. U isporučenom stanju oko 75 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive blage peptide riže i slobodne aminokiseline iz mamca.",
    "primaryFunctions[1]": "Dodaje pikantan pojačivač okusa bez životinjskog proteina.",
    "mechanisms[0].summary": "Enzimi cijepaju protein na peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; hidrolizirani protein više ne veže.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glutaminske kiseline, alanina i glicina stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 8 posto suhe smjese kao topljivi atraktor.",
    "doughEffects.summary": "Otapa se i malo omekšava tijesto; ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim pikantnim otpuštanjem koje slabi tijekom sati.",
    "limitations[0]": "Previše omekšava mamac.",
    "limitations[1]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "limitations[2]": "U velikom udjelu gorke note.",
    "comparisons[0].summary": "{{ingredient:soy_protein_hydrolysate}} je pikantniji; peptidi riže su blaži.",
}
PLAIN["rice_protein_hydrolysate"] = {
    "whatIsIt": "Rižin protein razgrađen enzimima; blag. Oko 75 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo blago pikantno otpuštanje riže\n• Pojačivač okusa bez životinjskog proteina",
    "inTheDough": "Otapa se i malo omekšava tijesto.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo pikantno otpuštanje koje slabi.",
    "watchOut": "• Previše omekšava mamac\n• Čuvajte ga zatvorenog\n• Gorak u velikim količinama",
    "comparedWith[0].text": "Hidrolizat soje je pikantniji.",
}

TECHNICAL["river_crab_meal"] = {
    "identity.shortDefinition": "Brašno od slatkovodnih rakovica s oklopom; protein rakova i minerali oklopa. U isporučenom stanju oko 35 posto proteina, 4 posto masti i 12 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (35 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:crab_meal}} od morskih rakovica vrlo je slično i s malo više oklopa; oba su brašna za teksturu i okus u malom udjelu.",
}
PLAIN["river_crab_meal"] = {
    "whatIsIt": "Brašno od slatkovodnih rakovica, s oklopom. Oko 35 posto proteina, s mnogo oklopa.",
    "whyUseIt": "• Prirodan okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje isti; boja potamni, a miris se pojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o udjelu oklopa",
    "comparedWith[0].text": "Brašno od morskih rakovica vrlo je slično, s malo više oklopa.",
}

TECHNICAL["rna_yeast_extract"] = {
    "identity.shortDefinition": "RNA ekstrakt kvasca: ekstrakt kvasca obogaćen ribonukleinskom kiselinom i nukleotidima, oko 55 posto proteina.",
    "primaryFunctions[0]": "Daje pikantnu privlačnost kvasca bogatu umamijem koja djeluje cijele godine.",
    "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
    "mechanisms[0].summary": "Ekstrakt kvasca topljiva je unutrašnjost stanica kvasca: peptidi, slobodne aminokiseline (osobito glutamat) i nukleotidi, koji se gotovo potpuno otapaju i daju snažno, pikantno otpuštanje.",
    "practicalUses.summary": "1 do 5 posto suhe smjese; u isporučenom stanju oko 55 posto proteina i 0,5 posto masti.",
    "doughEffects.summary": "Otapa se i čini tijesto ljepljivim.",
    "cookingEffects.summary": "Dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Snažno pikantno otpuštanje, najbrže odmah nakon zabacivanja.",
    "limitations[0]": "Higroskopan: čuvajte ga zatvorenog ili će se pretvoriti u tvrdu grudu.",
    "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
    "comparisons[0].summary": "Nukleotidi kvasca koncentrirani su nukleotidni dio; {{ingredient:rna_yeast_extract}} donosi i peptide i aminokiseline.",
}
PLAIN["rna_yeast_extract"] = {
    "whatIsIt": "Ekstrakt kvasca s dodatnim nukleotidima.",
    "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje proteine i vitamine B\n• Koristite 1–5 % suhe smjese",
    "inTheDough": "Otapa se; tijesto postaje ljepljivo.",
    "duringCooking": "Dio se ispere tijekom kuhanja.",
    "finishedBait": "Snažno pikantno otpuštanje.",
    "watchOut": "• Držite ga zatvorenog: grudva se\n• Nije sav njegov dušik protein",
    "comparedWith[0].text": "Nukleotidi kvasca koncentriraniji su.",
}

TECHNICAL["robin_red"] = {
    "identity.shortDefinition": "Robin Red: markirana začinjena crvena hrana za kondicioniranje ptica na bazi ljute paprike; klasičan atraktor za toplu vodu. U isporučenom stanju oko 12 posto proteina i 8 posto masti.",
    "primaryFunctions[0]": "Boji mamce tamnocrveno i otpušta ljutkasti crveni oblak.",
    "primaryFunctions[1]": "Dodaje topao, ljutkast okus.",
    "primaryFunctions[2]": "Služi kao aromatični udio mamaca od hrane za ptice i ribljeg brašna.",
    "mechanisms[0].summary": "Paprika i začini na podlozi od dvopeka ili biskvita; crveni karotenoidi i ljuti spojevi daju boju i ljutinu.",
    "mechanisms[1].summary": "Fine crvene čestice i topljiva boja prelaze u vodu i stvaraju vidljiv oblak, najjači u toploj vodi.",
    "practicalUses.summary": "Koristi se u 1 do 10 posto suhe smjese.",
    "doughEffects.summary": "Mali udio finog crvenog praha oboji cijelo tijesto; upija malo jaja i lako se valja.",
    "cookingEffects.summary": "Boja i začin podnose kuhanje.",
    "finishedBaitEffects.summary": "Crveni mamci s ljutkastim otpuštanjem koje pristaje toploj vodi.",
    "limitations[0]": "Recept je proizvođačev i može se promijeniti.",
    "limitations[1]": "Slabo veže; veliki udjeli omekšavaju mamac.",
    "limitations[2]": "Boji ruke i opremu.",
    "comparisons[0].summary": "{{ingredient:haiths_super_red}} intenzivnija je crvena hrana za boju istog tipa i istog proizvođača.",
}
PLAIN["robin_red"] = {
    "whatIsIt": "Markirana začinjena crvena hrana za ptice na bazi ljute paprike.",
    "whyUseIt": "• Tamnocrvena boja i ljutkasti oblak\n• Topao, ljutkast okus\n• Aromatični udio smjese",
    "inTheDough": "Malo oboji cijelo tijesto crveno; lako se valja.",
    "duringCooking": "Boja i začin podnose kuhanje.",
    "finishedBait": "Crveni, ljutkasti mamci koji pristaju toploj vodi.",
    "watchOut": "• Recept određuje proizvođač\n• Previše omekšava mamac\n• Boji ruke",
    "comparedWith[0].text": "Super Red je intenzivnije crven.",
}

TECHNICAL["robin_red_liquid"] = {
    "identity.shortDefinition": "Tekući začinjeni crveni atraktor u stilu crvene hrane za ptice; recept je proizvođačev.",
    "primaryFunctions[0]": "Boji mamce crveno i otpušta ljutkasti crveni oblak.",
    "primaryFunctions[1]": "Dodaje topao, ljutkast okus u namakanju i pasti.",
    "mechanisms[0].summary": "Boja ljute paprike i ljuti spojevi raspršeni u tekućini izlaze iz mamca kao crveni oblak.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese kao dio tekućih sastojaka.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Boja i začin podnose kuhanje; dio se ispere.",
    "finishedBaitEffects.summary": "Crveni mamci s ljutkastim otpuštanjem.",
    "limitations[0]": "Recept određuje proizvođač.",
    "limitations[1]": "Boji ruke i opremu.",
    "comparisons[0].summary": "{{ingredient:robin_red}} je suha hrana za ptice; tekućina daje njegovu boju i začin bez dvopeka.",
}
PLAIN["robin_red_liquid"] = {
    "whatIsIt": "Tekući začinjeni crveni atraktor.",
    "whyUseIt": "• Crvena boja i ljutkasti oblak\n• Topao ljutkast okus",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Boja i začin podnose kuhanje.",
    "finishedBait": "Crveni mamci s ljutkastim otpuštanjem.",
    "watchOut": "• Recept određuje proizvođač\n• Boji ruke",
    "comparedWith[0].text": "Robin Red suha je inačica s dvopekom.",
}

TECHNICAL["rock_salt"] = {
    "identity.shortDefinition": "Krupna kamena sol iz rudnika: gotovo čisti natrijev klorid u velikim kristalima.",
    "primaryFunctions[0]": "Začinja mamac.",
    "primaryFunctions[1]": "Malo snižava aktivnost vode.",
    "mechanisms[0].summary": "Otopljeni natrijev klorid snižava aktivnost vode i pojačava slani okus; pri 0,5 do 2 posto suhe smjese njegov je učinak na mikrobe malen u usporedbi s humektantima i konzervansima.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese; kristale najprije otopite u jajima da ne ostave zrnate džepove.",
    "doughEffects.summary": "Krupni kristali sporo se otapaju; neotopljena zrnca mogu ostaviti slana mjesta.",
    "cookingEffects.summary": "Ostaje u mamcu; dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Slan okus koji se u vodi brzo otpušta.",
    "limitations[0]": "Ostanite ispod 2 posto smjese.",
    "limitations[1]": "Veliki kristali neujednačeno se miješaju u suhoj smjesi.",
    "comparisons[0].summary": "Prah se odmah otapa; {{ingredient:rock_salt}} je krupna i treba se najprije otopiti u tekućini.",
}
PLAIN["rock_salt"] = {
    "whatIsIt": "Krupni kristali soli iz rudnika soli.",
    "whyUseIt": "• Začinja mamac\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Najprije je otopite u jajima, inače ostavlja slana mjesta.",
    "duringCooking": "Uglavnom ostaje u mamcu.",
    "finishedBait": "Slan okus koji se brzo otpušta.",
    "watchOut": "• Ostanite ispod 2 %\n• Veliki kristali neujednačeno se miješaju",
    "comparedWith[0].text": "Sol u prahu odmah se otapa.",
}

TECHNICAL["rock_salt_powder"] = {
    "identity.shortDefinition": "Fino mljevena kamena sol: gotovo čisti natrijev klorid koji se brzo otapa.",
    "primaryFunctions[0]": "Ujednačeno začinja mamac.",
    "primaryFunctions[1]": "Malo snižava aktivnost vode.",
    "mechanisms[0].summary": "Otopljeni natrijev klorid snižava aktivnost vode i pojačava slani okus; pri 0,5 do 2 posto suhe smjese njegov je učinak na mikrobe malen u usporedbi s humektantima i konzervansima.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, umiješano izravno u praškaste sastojke.",
    "doughEffects.summary": "Ujednačeno se raspoređuje i odmah otapa; u tim količinama malo utječe na rad s tijestom.",
    "cookingEffects.summary": "Ostaje u mamcu; dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Ujednačen, slan okus koji se brzo otpušta.",
    "limitations[0]": "Ostanite ispod 2 posto smjese.",
    "limitations[1]": "Fina sol zgrudva se u vlažnom skladištu.",
    "comparisons[0].summary": "Morska sol nosi nešto više minerala; {{ingredient:rock_salt_powder}} je obični oblik koji se brzo otapa.",
}
PLAIN["rock_salt_powder"] = {
    "whatIsIt": "Fino mljevena kamena sol.",
    "whyUseIt": "• Ujednačeno začinja mamac\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Ujednačeno se umiješa i odmah otapa.",
    "duringCooking": "Uglavnom ostaje u mamcu.",
    "finishedBait": "Ujednačen, slan okus.",
    "watchOut": "• Ostanite ispod 2 %\n• Čuvajte je na suhom ili će se zgrudvati",
    "comparedWith[0].text": "Morska sol ima nešto više minerala; ovo je obična sol.",
}

TECHNICAL["rosemary_extract"] = {
    "identity.shortDefinition": "Ekstrakt ružmarina: koncentrat antioksidansa karnozinske kiseline i karnozola u tekućem uljnom nosaču.",
    "primaryFunctions[0]": "Štiti ulja i masna brašna od užeglosti.",
    "primaryFunctions[1]": "Nadopunjuje tokoferole u mamcima bogatim uljem.",
    "mechanisms[0].summary": "Njegovi fenolni diterpeni hvataju slobodne radikale koji pokreću oksidaciju masti i vežu metalne ione.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,05 do 0,3 posto suhe smjese (0,5 do 3 ml po kg), umiješano u ulje.",
    "doughEffects.summary": "Ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Postojan pri zagrijavanju; koristan za mamce koji se kuhaju ili peku.",
    "finishedBaitEffects.summary": "Ulja dulje ostaju svježa; u velikim količinama blaga biljna nota.",
    "limitations[0]": "Predoziranje dodaje biljni, gorak okus.",
    "limitations[1]": "Jačina ovisi o udjelu karnozinske kiseline u proizvodu.",
    "comparisons[0].summary": "Tokoferoli su izbor neutralnog okusa; {{ingredient:rosemary_extract}} je vrlo postojan pri zagrijavanju, ali može dodati biljnu notu.",
}
PLAIN["rosemary_extract"] = {
    "whatIsIt": "Koncentrat ružmarina koji štiti masti.",
    "whyUseIt": "• Usporava užeglost ulja\n• Dobro djeluje s vitaminom E\n• Koristite 0,5–3 ml po kg suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dobro podnosi toplinu.",
    "finishedBait": "Ulja dulje ostaju svježa.",
    "watchOut": "• Previše ima biljni okus\n• Proizvodi se razlikuju po jačini",
    "comparedWith[0].text": "Vitamin E neutralnog je okusa; ružmarin može dodati biljnu notu.",
}

TECHNICAL["rye_flour"] = {
    "identity.shortDefinition": "Polubijelo raženo brašno; ljepljivo, gusto i blago kiselkasto. U isporučenom stanju oko 9 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Kao jeftina osnova za volumen nosi ostale sastojke.",
    "primaryFunctions[1]": "Tijesto se lako i čisto valja.",
    "primaryFunctions[2]": "Daje ljepljivo tijesto: njegove pentozanske gume zadržavaju vodu.",
    "mechanisms[0].summary": "Škrobna zrnca tijekom kuhanja bubre i želatiniziraju, stvrdnjavaju koru i učvršćuju unutrašnjost dok se mamac hladi.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao nosač; drži se ispod otprilike polovice smjese jer dodaje malo hranjivosti i privlačnosti.",
    "doughEffects.summary": "Raženo brašno upija mnogo tekućine i daje gusto, blago ljepljivo tijesto; stvara malo glutena.",
    "cookingEffects.summary": "Škrob se tijekom kuhanja stvrdne i učvrsti mamac; kratko kuhanje ostavlja sredinu mekom.",
    "finishedBaitEffects.summary": "Čvrsti mamci fine teksture koji se ujednačeno raspadaju i nose dodane atraktore.",
    "limitations[0]": "Siromašno proteinom i privlačnošću: nosač, a ne signal hrane.",
    "limitations[1]": "Veliki udjeli daju teške, guste mamce koji se sporo raspadaju.",
    "comparisons[0].summary": "{{ingredient:wheat_flour}} stvara više glutena i čišće se valja; raženo brašno ljepljivije je zbog pentozana i daje gušći mamac.",
}
PLAIN["rye_flour"] = {
    "whatIsIt": "Polubijelo raženo brašno: ljepljivo, gusto i blago kiselkasto.",
    "whyUseIt": "• Jeftin volumen koji nosi sve ostalo\n• Lako valjanje\n• Daje ljepljivo tijesto: njegove pentozanske gume zadržavaju vodu",
    "inTheDough": "Gusto i blago ljepljivo; upija mnogo tekućine.",
    "duringCooking": "Tijekom kuhanja se stvrdne i učvrsti mamac; kuhajte dovoljno dugo ili sredina ostaje meka.",
    "finishedBait": "Čvrsti mamci fine teksture koji nose vaše arome.",
    "watchOut": "• Nosač, ne atraktor\n• Previše daje teške mamce",
    "comparedWith[0].text": "Pšenično brašno čišće se valja; raženo je ljepljivije.",
}

TECHNICAL["saccharin_blend"] = {
    "identity.shortDefinition": "Mješavina saharina: saharin razrijeđen dekstrozom kako bi se male količine slatkoće lakše dozirale.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (saharin u dekstrozi), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Jačina ovisi o razrjeđenju proizvoda.",
    "comparisons[0].summary": "Čisti natrijev saharin nekoliko je puta jači po gramu; {{ingredient:saccharin_blend}} mijenja jačinu za lakše vaganje.",
}
PLAIN["saccharin_blend"] = {
    "whatIsIt": "Mješavina saharina: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (saharin u dekstrozi)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Proizvodi se razlikuju po jačini",
    "comparedWith[0].text": "Čisti saharin mnogo je jači po gramu.",
}

TECHNICAL["saccharin_sodium"] = {
    "identity.shortDefinition": "Natrijev saharin: intenzivno sladilo oko 400 puta slađe od šećera, vrlo topljivo i postojano.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (oko 400 puta jače od šećera), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,05 do 0,3 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "U većim količinama primjetan metalan naknadni okus.",
    "comparisons[0].summary": "Mješavina je saharin razrijeđen dekstrozom radi lakšeg doziranja; {{ingredient:saccharin_sodium}} je čisto sladilo.",
}
PLAIN["saccharin_sodium"] = {
    "whatIsIt": "Natrijev saharin: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (oko 400 puta jače od šećera)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,05–0,3 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Predoziran ostavlja metalan naknadni okus",
    "comparedWith[0].text": "Mješavina je razrijeđena i lakše se dozira.",
}

TECHNICAL["salmon_flavour"] = {
    "identity.shortDefinition": "Aroma lososa: koncentrat arome lososa.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u niskim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Prirodan par: {{ingredient:salmon_oil}}.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Ulje lososa dodaje mast i pravu uljnu notu; {{ingredient:salmon_flavour}} daje jači miris bez masti.",
}
PLAIN["salmon_flavour"] = {
    "whatIsIt": "Aroma lososa, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak riblji miris",
    "comparedWith[0].text": "Ulje lososa dodaje mast.",
}

TECHNICAL["salmon_hydro_extract"] = {
    "identity.shortDefinition": "Tekući hidrolizat proteina lososa bogate arome lososa. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus lososa koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate}} od miješane ribe neutralan je izbor; inačica od lososa ima bogatiji, uljastiji miris.",
}
PLAIN["salmon_hydro_extract"] = {
    "whatIsIt": "Tekući hidrolizat proteina lososa bogatog mirisa lososa.",
    "whyUseIt": "• Brz okus lososa u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere pri kuhanju. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava da se mamac stvrdne\n• Čuvajte na hladnom i zatvoreno; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Riblji hidrolizat je neutralniji; losos miriše bogatije.",
}

TECHNICAL["salmon_meal"] = {
    "identity.shortDefinition": "Riblje brašno od obrezaka iz prerade lososa; masno, ružičasto i vrlo aromatično. U isporučenom stanju oko 65 posto proteina i 12 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (65 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Donosi riblje ulje (12 posto) koje dodaje energiju i uljni trag koji se polako širi.",
    "mechanisms[0].summary": "Oko 65 posto proteina i 12 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto. Zbog ribljeg ulja pasta je meka i pomalo masna na dodir.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi. Ulje u toploj vodi stvara uljni film, ali u hladnoj vodi usporava otpuštanje.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "limitations[3]": "Masna brašna u hladnoj vodi sporije otpuštaju; zimi ih koristite manje.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} se radi od cijele ribe i nosi više proteina i nešto manje ulja; brašno od lososa iz obrezaka masnije je, ružičastije i više ovisi o sirovini.",
}
PLAIN["salmon_meal"] = {
    "whatIsIt": "Riblje brašno od obrezaka lososa. Oko 65 posto proteina i 12 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Riblje ulje za energiju i uljni trag",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu. Na dodir je meko i pomalo masno.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus. U toploj vodi ostavljaju uljni film.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu\n• U hladnoj vodi koristite manje",
    "comparedWith[0].text": "Brašno od haringe ima više proteina i manje ulja; brašno od lososa masnije je i ružičastije.",
}

TECHNICAL["salmon_oil"] = {
    "identity.shortDefinition": "Ulje lososa: ulje prešano iz lososa; slatkasta, bogata riblja aroma.",
    "primaryFunctions[0]": "Dodaje slatkastu, bogatu riblju aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Ulje iz uzgoja i ulje divljeg lososa razlikuju se po mirisu.",
    "comparisons[0].summary": "Obično riblje ulje oštrije je; {{ingredient:salmon_oil}} je slađe i zaobljenije.",
}
PLAIN["salmon_oil"] = {
    "whatIsIt": "Ulje od lososa.",
    "whyUseIt": "• Dodaje slatkastu, bogatu riblju aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Izvori se razlikuju",
    "comparedWith[0].text": "Riblje ulje je oštrije.",
}

TECHNICAL["sardine_anchovy_meal"] = {
    "identity.shortDefinition": "Miješano riblje brašno od srdele i inćuna; oštra standardna kvaliteta. U isporučenom stanju oko 65 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (65 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 65 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:sardine_meal}} i {{ingredient:anchovy_meal}} njegova su dva dijela; mješavina je između njih i ujednačuje razlike među serijama.",
}
PLAIN["sardine_anchovy_meal"] = {
    "whatIsIt": "Miješano brašno od srdele i inćuna. Oko 65 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Nalazi se između brašna od srdele i brašna od inćuna.",
}

TECHNICAL["sardine_meal"] = {
    "identity.shortDefinition": "Riblje brašno od atlantske ili pacifičke srdele; oštro i prilično masno. U isporučenom stanju oko 64 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (64 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 64 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:anchovy_meal}} vrlo je slično: oba su masna brašna od pelagične ribe; brašno od srdele obično je malo masnije i oštrijeg mirisa.",
}
PLAIN["sardine_meal"] = {
    "whatIsIt": "Riblje brašno od srdele. Oko 64 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "Brašno od inćuna vrlo je slično; brašno od srdele malo je masnije i jače miriše.",
}

TECHNICAL["sardine_oil"] = {
    "identity.shortDefinition": "Ulje srdele: ulje od srdele jake, oštre morske arome.",
    "primaryFunctions[0]": "Dodaje jaku, oštru morsku aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Vrlo jak miris.",
    "comparisons[0].summary": "Ulje haringe blaže je; {{ingredient:sardine_oil}} je jače.",
}
PLAIN["sardine_oil"] = {
    "whatIsIt": "Ulje od srdele.",
    "whyUseIt": "• Dodaje jaku, oštru morsku aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Vrlo jak miris",
    "comparedWith[0].text": "Ulje haringe je blaže.",
}

TECHNICAL["savoury_palatant_powder"] = {
    "identity.shortDefinition": "Slani poboljšivač okusa u prahu: poboljšivač okusnosti od hidroliziranih proteina i kvasca, s oko 30 posto proteina.",
    "primaryFunctions[0]": "Dodaje slan, mesnat okus.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; peptidi, slobodne aminokiseline i nukleotidi kvasca dodaju slanu dubinu.",
    "practicalUses.summary": "0,5 do 3 posto suhe smjese, doziranje prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom stabilan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu nije moguće provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Ekstrakt kvasca jednostavna je slana osnova; {{ingredient:savoury_palatant_powder}} kombinira je s hidrolizatima proteina.",
}
PLAIN["savoury_palatant_powder"] = {
    "whatIsIt": "Slani prah za okus.",
    "whyUseIt": "• Dodaje slan, mesnat okus.\n• Brzo otpušta okus\n• Koristite 0,5–3 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnese kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte zatvoreno",
    "comparedWith[0].text": "Ekstrakt kvasca je jednostavna slana osnova.",
}

TECHNICAL["scandinavian_fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno od sjevernomorske haringe i ugotice pučinke sušeno na niskoj temperaturi. U isporučenom stanju oko 70 posto proteina i 10 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (70 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Daje tijestu tijelo kao fino, uglavnom netopljivo brašno.",
    "mechanisms[0].summary": "Oko 70 posto proteina i 10 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "mechanisms[2].summary": "Sušenje na niskoj temperaturi ograničava toplinsko oštećenje i oksidaciju proteina, pa je probavljiviji nego u standardnim kvalitetama sušenima parom.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "comparisons[0].summary": "{{ingredient:lt94_fishmeal}} je imenovana norveška kvaliteta s navedenom probavljivošću; skandinavsko riblje brašno pripada istoj skupini niskotemperaturnih brašna, ali bez te oznake kvalitete.",
}
PLAIN["scandinavian_fishmeal"] = {
    "whatIsIt": "Niskotemperaturno riblje brašno od sjevernomorske haringe i ugotice pučinke. Oko 70 posto proteina i 10 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Tijelo za tijesto",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu",
    "comparedWith[0].text": "LT94 je imenovana kvaliteta iste, blago sušene vrste.",
}

TECHNICAL["scopex_flavour"] = {
    "identity.shortDefinition": "Scopex aroma: koncentrat arome za mamce butterscotch s vrhnjem, jedna od najčešće korištenih šaranskih aroma.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan sladak miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Klasika uz vrhnje i sladilo.",
    "doughEffects.summary": "Njezina aroma butterscotcha nalazi se u bazi od glikola ili alkohola; nekoliko mililitara po kilogramu nestane u jajima i ne mijenja tijesto, iako miris odmah ispuni radni stol.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Scopex u prahu ide u suhu smjesu; {{ingredient:scopex_flavour}} ide u jaja.",
}
PLAIN["scopex_flavour"] = {
    "whatIsIt": "Aroma za mamce butterscotch s vrhnjem, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan sladak miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Nekoliko ml u jajima; tijesto se ne mijenja, a miris je jak.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Recepti se razlikuju među proizvođačima",
    "comparedWith[0].text": "Prah ide u suhu smjesu.",
}

TECHNICAL["scopex_powder"] = {
    "identity.shortDefinition": "Scopex u prahu: Scopex aroma butterscotch s vrhnjem u prahu, na nosaču.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan sladak miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Nosač se otapa u tekućini tijesta i oslobađa aromu, koja se zatim otpušta s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, pomiješano s praškastim sastojcima; aroma je na nosaču od maltodekstrina.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke i otapa kad se doda tekućina; ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Tekuća aroma ide u jaja; {{ingredient:scopex_powder}} ide u suhu smjesu.",
}
PLAIN["scopex_powder"] = {
    "whatIsIt": "Scopex aroma u prahu.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan sladak miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Pomiješajte ga s praškastim sastojcima; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Recepti se razlikuju među proizvođačima",
    "comparedWith[0].text": "Tekuća aroma ide u jaja.",
}

TECHNICAL["scopex_squid_flavour"] = {
    "identity.shortDefinition": "Scopex aroma s lignjom: Scopex pomiješan s lignjom; slatko-slani koncentrat.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan sladak miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Odgovara i bazama od ribljeg brašna i bazama od mliječnih proteina.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Sam Scopex čisto je slatko-kremast; {{ingredient:scopex_squid_flavour}} dodaje slanu notu lignje.",
}
PLAIN["scopex_squid_flavour"] = {
    "whatIsIt": "Scopex pomiješan s lignjom, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan sladak miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Recepti se razlikuju među proizvođačima",
    "comparedWith[0].text": "Obični Scopex samo je sladak.",
}

TECHNICAL["scottish_salmon_oil"] = {
    "identity.shortDefinition": "Ulje škotskog lososa: ulje od škotskog uzgojenog lososa; svježa, čista aroma lososa.",
    "primaryFunctions[0]": "Dodaje svježu, čistu aromu lososa i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Vrhunski izvor: cijena je viša.",
    "comparisons[0].summary": "Ista vrsta ulja; {{ingredient:scottish_salmon_oil}} označava vrhunski izvor čišćeg mirisa.",
}
PLAIN["scottish_salmon_oil"] = {
    "whatIsIt": "Ulje od škotskog lososa.",
    "whyUseIt": "• Dodaje svježu, čistu aromu lososa\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Skuplje je",
    "comparedWith[0].text": "Obično ulje lososa iste je vrste.",
}

TECHNICAL["seaweed_meal"] = {
    "identity.shortDefinition": "Brašno od morskih algi: sušeno brašno od miješanih morskih algi.",
    "primaryFunctions[0]": "Dodaje elemente u tragovima i zelenu morsku notu.",
    "primaryFunctions[1]": "Daje srednju teksturu i nešto tijela.",
    "mechanisms[0].summary": "Kelp nosi alginate i elemente u tragovima poput joda; alginat bubri s vodom i daje nešto tijela, a minerali i slane morske note otpuštaju se polako.",
    "practicalUses.summary": "0,5 do 3 posto suhe smjese.",
    "doughEffects.summary": "Upija tekućinu i bubri; tijesto se malo učvrsti.",
    "cookingEffects.summary": "Alginat zadržava vodu; ostalo se malo mijenja.",
    "finishedBaitEffects.summary": "Morska, mineralna nota koja se polako otpušta.",
    "limitations[0]": "Vrlo bogato jodom: držite se doze.",
    "limitations[1]": "Slano; uračunajte ga s ostalim solima.",
    "comparisons[0].summary": "Brašno od kelpa jedna je, određena vrsta; {{ingredient:seaweed_meal}} varira ovisno o mješavini algi.",
}
PLAIN["seaweed_meal"] = {
    "whatIsIt": "Sušene, miješane morske alge.",
    "whyUseIt": "• Elementi u tragovima i morska nota\n• Srednja tekstura\n• Koristite 0,5–3 % suhe smjese",
    "inTheDough": "Upija tekućinu; tijesto se malo učvrsti.",
    "duringCooking": "Pri kuhanju se malo mijenja.",
    "finishedBait": "Polagano morsko, mineralno otpuštanje.",
    "watchOut": "• Vrlo bogato jodom\n• Slano",
    "comparedWith[0].text": "Brašno od kelpa jedna je određena alga.",
}

TECHNICAL["sesame_seed_meal"] = {
    "identity.shortDefinition": "Sezamova pogača iz prešanja; pržena, orašasta i bogata metioninom. U isporučenom stanju oko 40 posto proteina, 10 posto masti i 6 posto vlakana.",
    "primaryFunctions[0]": "Dodaje prženu orašastu pozadinu i biljni protein (40 posto).",
    "primaryFunctions[1]": "Svojim vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja iz sjemenki.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i ostavlja protein, vlakna ljuske i nešto ulja u gruboj pogači; vlakna upijaju vodu, ali ne vežu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjerenu količinu tekućine i daje pomalo grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Stvrdne se s jajem; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s prženim orašastim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaje ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali se: čuvajte na hladnom i suhom.",
    "comparisons[0].summary": "{{ingredient:hemp_seed_meal}} ima više vlakana; sezamova pogača nosi više metionina, koji nadopunjuje proteine mahunarki.",
}
PLAIN["sesame_seed_meal"] = {
    "whatIsIt": "Prešana sezamova pogača; pržena i orašasta. Oko 40 posto proteina.",
    "whyUseIt": "• Pržena orašasta pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja iz sjemenki",
    "inTheDough": "Upija nešto tekućine; tijesto je pomalo grubo i slabo veže.",
    "duringCooking": "Stvrdne se s jajem i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci s prženim orašastim otpuštanjem.",
    "watchOut": "• Treba jaje ili veziva\n• Čuvajte na hladnom i suhom",
    "comparedWith[0].text": "Konopljina pogača ima više vlakana; sezam nadopunjuje soju.",
}

TECHNICAL["shell_powder"] = {
    "identity.shortDefinition": "Ljušture školjaka u prahu: mljevene morske ljušture, uglavnom kalcijev karbonat; gusto i zrnato.",
    "primaryFunctions[0]": "Mamci za udicu tonu i drže se dna.",
    "primaryFunctions[1]": "Uravnotežuje uzgon pop-up sastojaka.",
    "mechanisms[0].summary": "Mljevene ljušture gusti su kalcijev karbonat koji dodaje težinu i zrnatu teksturu.",
    "practicalUses.summary": "1 do 10 posto suhe smjese.",
    "doughEffects.summary": "Dodaje težinu i malo isušuje tijesto; ne veže.",
    "cookingEffects.summary": "Kuhanje na njega ne utječe.",
    "finishedBaitEffects.summary": "Teži mamci za udicu koji brže tonu i čvrsto leže na dnu.",
    "limitations[0]": "Neutralizira kiseline, što slabi kisele konzervanse.",
    "limitations[1]": "Bez hranjive vrijednosti; ograničite ga na mamce za udicu i male doze.",
    "comparisons[0].summary": "Fini kalcijev karbonat je gladak; {{ingredient:shell_powder}} imaju zrnatu teksturu.",
}
PLAIN["shell_powder"] = {
    "whatIsIt": "Mljevene morske ljušture.",
    "whyUseIt": "• Mamci za udicu tonu\n• Uravnotežuje pop-up mamce\n• Koristite 1–10 % suhe smjese",
    "inTheDough": "Tijesto postaje teže i malo suše.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Teži mamci koji tonu i ostaju na mjestu.",
    "watchOut": "• Zrnata tekstura\n• Bez hranjive vrijednosti",
    "comparedWith[0].text": "Fini kalcijev karbonat je glađi.",
}

TECHNICAL["shellfish_amino_compound"] = {
    "identity.shortDefinition": "Slobodne aminokiseline iz školjaka i rakova, s glicinom i alaninom.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje sladak profil okusa plodova mora.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese ili se koristi za namakanje u količini s etikete.",
    "doughEffects.summary": "Mala količina rijetke tekućine; u tim količinama jedva mijenja tijesto.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:fish_amino_compound}} je pikantniji; profil plodova mora slađi je zbog glicina i alanina.",
}
PLAIN["shellfish_amino_compound"] = {
    "whatIsIt": "Slobodne aminokiseline iz školjaka i rakova, s glicinom i alaninom.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Sladak profil plodova mora",
    "inTheDough": "U uobičajenoj maloj dozi jedva mijenja tijesto.",
    "duringCooking": "Velik dio se ispere pri kuhanju; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Riblji kompleks je pikantniji.",
}

TECHNICAL["shellfish_extract_powder"] = {
    "identity.shortDefinition": "Raspršivanjem sušen ekstrakt od kuhanja dagnji i škampa; ekstrakt od kuhanja, a ne hidrolizat. U isporučenom stanju oko 50 posto proteina.",
    "primaryFunctions[0]": "Dodaje trenutačan okus plodova mora koji se otapa iz mamca.",
    "primaryFunctions[1]": "Već u malom udjelu pojačava baze od plodova mora i ribe.",
    "mechanisms[0].summary": "Kuhanje izvlači male topljive spojeve iz mesa - slobodne aminokiseline, nukleotide, betain i soli - bez mnogo neoštećenog proteina, pa se gotovo sve otapa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese ili otopljen u tekućinama za namakanje i pastu.",
    "doughEffects.summary": "Otapa se i čini tijesto malo mekšim i ljepljivijim; gotovo uopće ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem okusa koje slabi kako se ekstrakt ispire.",
    "limitations[0]": "Privlači vlagu: čuvajte ga zatvorenog i na suhom.",
    "limitations[1]": "Previše omekšava mamac i skraćuje njegov vijek u vodi.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} nastaje enzimskom razgradnjom i nosi više peptida; ekstrakt od kuhanja nosi uglavnom male spojeve okusa.",
}
PLAIN["shellfish_extract_powder"] = {
    "whatIsIt": "Raspršivanjem sušen ekstrakt od kuhanja dagnji i škampa.",
    "whyUseIt": "• Trenutačan okus plodova mora\n• Pojačava mamce od plodova mora i ribe",
    "inTheDough": "Otapa se i čini tijesto malo mekšim.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo, snažno otpuštanje okusa koje slabi.",
    "watchOut": "• Čuvajte zatvoreno i na suhom\n• Previše omekšava mamac",
    "comparedWith[0].text": "Hidrolizat nosi više peptida; ekstrakt uglavnom spojeve okusa.",
}

TECHNICAL["shellfish_oil_blend"] = {
    "identity.shortDefinition": "Mješavina ulja s plodovima mora: riblje ulje pomiješano s aromama ekstrakata rakova i dagnji.",
    "primaryFunctions[0]": "Dodaje aromu plodova mora i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Mješavina ovisi o proizvodu.",
    "comparisons[0].summary": "Ulje krila jedno je ulje rakova; {{ingredient:shellfish_oil_blend}} je riblje ulje s dodanim notama plodova mora.",
}
PLAIN["shellfish_oil_blend"] = {
    "whatIsIt": "Riblje ulje s aromama plodova mora.",
    "whyUseIt": "• Dodaje aromu plodova mora\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Mješavine se razlikuju",
    "comparedWith[0].text": "Ulje krila jedno je ulje rakova.",
}

TECHNICAL["shore_crab_extract_7419"] = {
    "identity.shortDefinition": "Tekući ekstrakt obalne rakovice (Carcinus maenas), šifra proizvoda 7419. U isporučenom stanju oko 8 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus rakovice koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_crustacean_extract}} je opći ekstrakt škampa i rakovica; ovo je točno određen proizvod jednog proizvođača.",
}
PLAIN["shore_crab_extract_7419"] = {
    "whatIsIt": "Tekući ekstrakt obalne rakovice pod robnom markom (proizvod 7419).",
    "whyUseIt": "• Brz okus rakovice u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere pri kuhanju. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava da se mamac stvrdne\n• Čuvajte na hladnom i zatvoreno; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt rakova opća je inačica.",
}

TECHNICAL["shrimp_flavour"] = {
    "identity.shortDefinition": "Aroma škampa: koncentrat arome škampa.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u niskim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Odgovara bazama od ribljeg brašna i plodova mora.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Rakovica je slađa; {{ingredient:shrimp_flavour}} je slanija, s više mora.",
}
PLAIN["shrimp_flavour"] = {
    "whatIsIt": "Aroma škampa, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak morski miris",
    "comparedWith[0].text": "Rakovica je slađa.",
}

TECHNICAL["shrimp_hydrolysate"] = {
    "identity.shortDefinition": "Tekući hidrolizat proteina škampa za namakanje, dipove i pastu. U isporučenom stanju oko 10 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus škampa koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:shrimp_hydrolysate_powder}} je osušeni oblik za suhu smjesu.",
}
PLAIN["shrimp_hydrolysate"] = {
    "whatIsIt": "Tekući hidrolizat škampa.",
    "whyUseIt": "• Brz okus škampa u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere pri kuhanju. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava da se mamac stvrdne\n• Čuvajte na hladnom i zatvoreno; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Inačica u prahu ide u suhu smjesu.",
}

TECHNICAL["shrimp_hydrolysate_powder"] = {
    "identity.shortDefinition": "Raspršivanjem sušen hidrolizat proteina škampa; topljivi atraktor rakova. U isporučenom stanju oko 60 posto proteina i 4 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan okus rakova dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein razrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} dodaje oklop, teksturu i sporo otpuštanje; hidrolizat dodaje samo topljivi okus, i to brzo.",
}
PLAIN["shrimp_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem sušen protein škampa razgrađen enzimima. Oko 60 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan okus rakova u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere pri kuhanju. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno i prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte zatvoreno: privlači vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Brašno od škampa dodaje teksturu i sporo otpuštanje; ovo je samo brz okus.",
}

TECHNICAL["shrimp_meal"] = {
    "identity.shortDefinition": "Sušene, mljevene glave i oklopi škampa; atraktor rakova prirodne boje. U isporučenom stanju oko 45 posto proteina, 5 posto masti i 9 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (45 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_powder}} su fino samljeveni cijeli škampi, s više proteina i manje oklopa nego brašno od glava i oklopa.",
}
PLAIN["shrimp_meal"] = {
    "whatIsIt": "Sušene, mljevene glave i oklopi škampa. Oko 45 posto proteina, s puno oklopa.",
    "whyUseIt": "• Prirodni okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje kakav jest; boja potamni, a miris ojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o tome koliko je oklopa u njemu",
    "comparedWith[0].text": "Škampi u prahu imaju više mesa i manje oklopa te se glađe miješaju.",
}

TECHNICAL["shrimp_powder"] = {
    "identity.shortDefinition": "Fino mljeveni sušeni cijeli škampi, s manje oklopa od brašna od škampa. U isporučenom stanju oko 55 posto proteina, 5 posto masti i 6 posto vlakana, uglavnom hitina.",
    "primaryFunctions[0]": "Dodaje prirodni okus i miris rakova koje šarani prepoznaju iz svoje hrane.",
    "primaryFunctions[1]": "Daje mamcima grublju, hrskaviju teksturu i prirodnu crveno-smeđu boju.",
    "primaryFunctions[2]": "Daje umjerenu količinu proteina (55 posto).",
    "mechanisms[0].summary": "Oklop je hitin vezan s kalcijevim karbonatom, pa je velik dio brašna pepeo i vlakno, a ne protein; mesni dio nosi protein i karotenoidnu boju.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glicina, alanina i taurina, uz betain i nukleotide, polako se otapaju iz čestica mesa i oklopa.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese u bazama od plodova mora i ribljeg brašna ili u pastama i stick mixevima gdje je njegova tekstura dobrodošla.",
    "doughEffects.summary": "Čestice oklopa upijaju malo tekućine i ne vežu, pa je tijesto grubo i kratko; fine granulacije lakše se valjaju od krupnih.",
    "cookingEffects.summary": "Oklop se tijekom kuhanja ne mijenja; boja malo potamni, a miris rakova pojača se.",
    "finishedBaitEffects.summary": "Hrskavi, pjegavi mamci s prirodnim otpuštanjem rakova; oklop ih čini težima za razbijanje sitnoj ribi i sporijima za probavu.",
    "limitations[0]": "Puno pepela i hitina smanjuje probavljivi protein; neka bude manji udio smjese.",
    "limitations[1]": "Krupne čestice mogu otežati valjanje i rascijepiti koru.",
    "limitations[2]": "Kvaliteta ovisi o udjelu oklopa i svježini ulova.",
    "comparisons[0].summary": "{{ingredient:shrimp_meal}} od glava i oklopa grublje je, s više oklopa i jeftinije; prah se glađe umiješa u paste i tijesta za mamce za udicu.",
}
PLAIN["shrimp_powder"] = {
    "whatIsIt": "Fino mljeveni sušeni škampi s manje oklopa od brašna od škampa. Oko 55 posto proteina, s nešto oklopa.",
    "whyUseIt": "• Prirodni okus i miris plodova mora\n• Hrskava tekstura i prirodna boja\n• Nešto proteina",
    "inTheDough": "Upija malo tekućine i ne veže, pa je tijesto grubo. Fine granulacije bolje se valjaju.",
    "duringCooking": "Oklop ostaje kakav jest; boja potamni, a miris ojača.",
    "finishedBait": "Hrskavi, pjegavi mamci koji otpuštaju okus plodova mora.",
    "watchOut": "• Puno oklopa: neka bude mali udio\n• Krupni komadići mogu rascijepiti mamac\n• Kvaliteta ovisi o tome koliko je oklopa u njemu",
    "comparedWith[0].text": "Brašno od škampa grublje je i jeftinije; prah se glađe miješa.",
}

TECHNICAL["silkworm_pupae_meal"] = {
    "identity.shortDefinition": "Brašno od kukuljica dudova svilca: odmašćene kukuljice dudova svilca s oko 70 posto proteina i 4 posto masti; oštrog mirisa i pikantno.",
    "primaryFunctions[0]": "Dodaje protein kukaca oštrog mirisa s pikantnom, zemljanom notom.",
    "primaryFunctions[1]": "Daje prirodni signal hrane beskralježnjaka.",
    "mechanisms[0].summary": "Brašno od kukaca sastoji se od proteina, masti i nešto hitina iz kutikule; netopljivo je i djeluje kao pikantan protein za volumen.",
    "practicalUses.summary": "3 do 15 posto suhe smjese; u isporučenom stanju oko 70 posto proteina i 4 posto masti.",
    "doughEffects.summary": "Dobro upija tekućinu.",
    "cookingEffects.summary": "Tijekom kuhanja malo se mijenja.",
    "finishedBaitEffects.summary": "Pikantni mamci jakog, oštrog mirisa.",
    "limitations[0]": "Vrlo jak miris.",
    "limitations[1]": "Čuvajte na hladnom i zatvoreno: mast i zemljani miris s vremenom se mijenjaju.",
    "comparisons[0].summary": "Brašno od crne vojničke muhe blaže je i masnije; {{ingredient:silkworm_pupae_meal}} je posnije i oštrijeg mirisa.",
}
PLAIN["silkworm_pupae_meal"] = {
    "whatIsIt": "Mljevene, odmašćene kukuljice dudova svilca.",
    "whyUseIt": "• Protein kukaca oštrog mirisa\n• Prirodni signal hrane\n• Koristite 3–15 % suhe smjese",
    "inTheDough": "Upija tekućinu; ostalo se malo mijenja.",
    "duringCooking": "Pri kuhanju se malo mijenja.",
    "finishedBait": "Pikantni mamci sa zemljanom notom.",
    "watchOut": "• Jak miris\n• Čuvajte na hladnom i zatvoreno",
    "comparedWith[0].text": "Brašno od crne vojničke muhe je blaže.",
}

TECHNICAL["skimmed_milk_powder"] = {
    "identity.shortDefinition": "Raspršivanjem sušeno obrano mlijeko; slatko od laktoze, s 35 posto proteina i gotovo bez masti. U isporučenom stanju oko 35 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Dodaje kremast okus, sladak od laktoze, koji se dobro otpušta.",
    "primaryFunctions[1]": "Dodaje topljivu suhu tvar mlijeka s malo masti.",
    "primaryFunctions[2]": "Tijekom kuhanja malo posmeđi i karamelizira, pa dodaje notu kuhanog mlijeka.",
    "mechanisms[0].summary": "Uglavnom laktoza s 35 posto mliječnog proteina i 1 posto mliječne masti; laktoza i proteini sirutke otapaju se i otpuštaju.",
    "mechanisms[1].summary": "Laktoza pri zagrijavanju reagira s mliječnim proteinom i daje smeđu boju i note nalik karameli.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u slatkim, kremastim i voćnim mamcima.",
    "doughEffects.summary": "Djelomično se otapa i čini tijesto mekšim i glađim; veže u najboljem slučaju umjereno.",
    "cookingEffects.summary": "Malo posmeđi i omekšava stvrdnjavanje; dugo kuhanje zatamnjuje mamac.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "limitations[0]": "Laktoza privlači vlagu: čuvajte ga zatvorenog.",
    "limitations[1]": "Veliki udjeli omekšavaju mamac i skraćuju njegov vijek u vodi.",
    "comparisons[0].summary": "{{ingredient:milk_powder}} nosi mliječnu mast i kremastije je; obrano mlijeko u prahu dulje traje i malo bolje veže.",
}
PLAIN["skimmed_milk_powder"] = {
    "whatIsIt": "Raspršivanjem sušeno obrano mlijeko; slatko i gotovo bez masti. Oko 35 posto proteina i 1 posto masti.",
    "whyUseIt": "• Kremast, sladak okus koji se dobro otpušta\n• Suha tvar mlijeka s malo masti\n• Nota kuhanog mlijeka",
    "inTheDough": "Tijesto je mekše i glađe.",
    "duringCooking": "Malo posmeđi i omekšava stvrdnjavanje.",
    "finishedBait": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "watchOut": "• Čuvajte zatvoreno: privlači vlagu\n• Previše daje meke mamce",
    "comparedWith[0].text": "Punomasno mlijeko u prahu kremastije je; obrano dulje traje.",
}

TECHNICAL["smoked_baconstim"] = {
    "identity.shortDefinition": "Smoked Baconstim: stimulans okusa u prahu s okusom dimljene slanine, pod robnom markom.",
    "primaryFunctions[0]": "Dodaje dimljen, mesnat okus.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; spojevi okusa dima i mesa otpuštaju se s topljivim nosačem.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, doziranje prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom stabilan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu nije moguće provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Mesna aroma tekući je koncentrat; {{ingredient:smoked_baconstim}} je prah s dimljenom notom.",
}
PLAIN["smoked_baconstim"] = {
    "whatIsIt": "Prah s okusom dimljene slanine.",
    "whyUseIt": "• Dodaje dimljen, mesnat okus.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnese kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte zatvoreno",
    "comparedWith[0].text": "Mesna aroma je tekuća; ovo je dimljeni prah.",
}

TECHNICAL["sodium_alginate"] = {
    "identity.shortDefinition": "Natrijev alginat: guma smeđih algi koja zgušnjava i s kalcijem stvara čvrste gelove.",
    "primaryFunctions[0]": "Snažno veže i zgušnjava već u vrlo maloj količini.",
    "primaryFunctions[1]": "Drži na okupu meke paste i vlažna tijesta.",
    "primaryFunctions[2]": "Gel stvrdnut kalcijem ne topi se tijekom kuhanja.",
    "mechanisms[0].summary": "Alginat se otapa u hladnoj vodi i odmah želira ondje gdje naiđe na ione kalcija; gel se zagrijavanjem ne topi.",
    "practicalUses.summary": "Koristi se u 0,2 do 1,5 posto suhe smjese, raspoređen kroz suhe praškaste sastojke prije dodavanja ikakve tekućine.",
    "doughEffects.summary": "Alginat u hladnom zgušnjava tijesto i stvara čvrst gel svuda gdje naiđe na kalcij, primjerice iz ljuštura školjaka u prahu ili kalcijeve soli, ali ne toplinom.",
    "cookingEffects.summary": "Gel stvrdnut kalcijem ne topi se tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci koji dobro drže oblik, uz malo sporije otpuštanje.",
    "limitations[0]": "Malo je dovoljno: predoziranje čini tijesto sluzavim, a mamac gumastim.",
    "limitations[1]": "Stvaraju se grudice ako dođe u dodir s tekućinom prije nego što se rasporedi u suhoj smjesi.",
    "comparisons[0].summary": "{{ingredient:carrageenan}} treba zagrijavanje i hlađenje da želira; alginat želira hladan uz kalcij i ostaje stvrdnut i kad je vruć.",
}
PLAIN["sodium_alginate"] = {
    "whatIsIt": "Guma smeđih algi koja želira s kalcijem.",
    "whyUseIt": "• Snažno veže u sićušnim količinama\n• Drži meke paste na okupu\n• Njegov kalcijev gel izdrži kuhanje",
    "inTheDough": "Zgušnjava tijesto; stvrdne se samo ondje gdje naiđe na kalcij.",
    "duringCooking": "Njegov kalcijev gel izdrži kuhanje.",
    "finishedBait": "Mamci koji drže oblik; otpuštanje je malo sporije.",
    "watchOut": "• Prstohvat je dovoljan: previše postaje sluzavo\n• Grudice ako prvo dođe u dodir s tekućinom",
    "comparedWith[0].text": "Karagenanu treba toplina da želira; alginat se stvrdne hladan uz kalcij.",
}

TECHNICAL["sodium_benzoate"] = {
    "identity.shortDefinition": "Natrijev benzoat (E211): natrijeva sol benzojeve kiseline, konzervans koji djeluje u kiselim proizvodima.",
    "primaryFunctions[0]": "Suzbija kvasce, plijesni i neke bakterije u zakiseljenim trajnim mamcima.",
    "primaryFunctions[1]": "Štiti kisele tekućine i tekućine za namakanje.",
    "mechanisms[0].summary": "Samo nedisocirana benzojeva kiselina (pKa oko 4,2) ulazi u stanice mikroba i remeti ih, pa je konzervans djelotvoran ispod pH oko 4,5, a u neutralnom mamcu gotovo neaktivan.",
    "practicalUses.summary": "0,1 do 0,3 posto suhe smjese, samo ondje gdje je mamac ili tekućina za namakanje zakiseljena, primjerice tako da se doda {{ingredient:citric_acid}}.",
    "doughEffects.summary": "Lako se otapa; ne utječe na rukovanje.",
    "cookingEffects.summary": "Toplinski stabilan tijekom kuhanja.",
    "finishedBaitEffects.summary": "Zakiseljeni mamci i tekućine za namakanje dulje odolijevaju fermentaciji kvasaca i plijesni.",
    "limitations[0]": "Malo djeluje u običnom mamcu na bazi jaja, čiji je pH blizu neutralnog.",
    "limitations[1]": "U kombinaciji s askorbinskom kiselinom u kiselim tekućinama mogu nastati tragovi benzena; izbjegavajte taj spoj.",
    "limitations[2]": "Predoziran ima opor okus.",
    "comparisons[0].summary": "Kalijev sorbat djeluje i u blago kiselom mamcu do pH oko 6; {{ingredient:sodium_benzoate}} treba izrazito kiseo mamac.",
}
PLAIN["sodium_benzoate"] = {
    "whatIsIt": "Prehrambeni konzervans koji djeluje samo u kiselim proizvodima.",
    "whyUseIt": "• Zaustavlja kvasce i plijesan u kiselim mamcima i tekućinama za namakanje\n• Koristite 0,1–0,3 % suhe smjese",
    "inTheDough": "Otapa se i ne mijenja tijesto.",
    "duringCooking": "Podnese kuhanje.",
    "finishedBait": "Kiseli mamci i tekućine za namakanje dulje traju.",
    "watchOut": "• Malo djeluje u običnom, nekiselom mamcu\n• Ne kombinirajte ga s vitaminom C u tekućinama\n• Predoziran ima opor okus",
    "comparedWith[0].text": "Kalijev sorbat djeluje i u manje kiselim mamcima.",
}

TECHNICAL["sodium_caseinate"] = {
    "identity.shortDefinition": "Natrijev kazeinat: kazein neutraliziran natrijevim hidroksidom i osušen; otapa se u vodi i emulgira masti. U isporučenom stanju oko 90 posto proteina i 1,5 posto masti.",
    "primaryFunctions[0]": "Snažno veže tijesto i učvršćuje koru kuhanih mamaca.",
    "primaryFunctions[1]": "Emulgira ulja i tekuće atraktore u tijesto.",
    "primaryFunctions[2]": "Dodaje topljivi mliječni protein koji otpušta kremastu notu.",
    "mechanisms[0].summary": "Neutralizacija kazeina natrijem čini ga topljivim u vodi; otopljen u jajima stvara ljepljivu, gustu fazu koja lijepi čestice i čvrsto se stvrdne kad se zagrijava s jajima.",
    "mechanisms[1].summary": "Proteini kazeinata smještaju se na granicu ulja i vode i drže kapljice ulja razdvojenima, pa se ulja ujednačeno umiješaju umjesto da izlaze van.",
    "practicalUses.summary": "Koristi se u 3 do 20 posto suhe smjese kao vezivo i emulgator u mliječnim smjesama i smjesama od ribljeg brašna.",
    "doughEffects.summary": "Brzo se otapa i čini tijesto ljepljivim i elastičnim; malo je dovoljno, a previše daje tijesto poput ljepila koje se teško valja.",
    "cookingEffects.summary": "Čvrsto se stvrdne s jajima i daje glatku, žilavu koru.",
    "finishedBaitEffects.summary": "Čvrsti mamci glatke kore koji ujednačeno otpuštaju kremastu mliječnu notu.",
    "limitations[0]": "Previše čini tijesto poput ljepila, a mamce gumastima.",
    "limitations[1]": "Stvaraju se grudice ako se u tekućinu doda odjednom; najprije ga umiješajte u suhe praškaste sastojke.",
    "comparisons[0].summary": "{{ingredient:calcium_caseinate}} se raspršuje umjesto da se otapa i stvrdne se čvršće; natrijev kazeinat od njih je dvaju topljiviji, ljepljiviji i bolji emulgator.",
}
PLAIN["sodium_caseinate"] = {
    "whatIsIt": "Kazein koji je natrijem postao topljiv; veže i emulgira. Oko 90 posto proteina.",
    "whyUseIt": "• Snažno veže tijesto\n• Umiješa ulja u tijesto\n• Dodaje kremasto mliječno otpuštanje",
    "inTheDough": "Brzo se otapa i čini tijesto ljepljivim i rastezljivim. Malo je dovoljno.",
    "duringCooking": "Čvrsto se stvrdne s jajima i daje glatku, žilavu koru.",
    "finishedBait": "Čvrsti mamci glatke kore s ujednačenim kremastim otpuštanjem.",
    "watchOut": "• Previše čini tijesto poput ljepila\n• Najprije ga umiješajte u suhe praškaste sastojke da izbjegnete grudice",
    "comparedWith[0].text": "Kalcijev kazeinat stvrdne se čvršće; natrijev kazeinat ljepljiviji je i bolje umiješa ulje.",
}

TECHNICAL["soluble_fishmeal"] = {
    "identity.shortDefinition": "Riblje brašno obogaćeno koncentriranim ribljim topljivcima; topljivo i brzo otpušta. U isporučenom stanju oko 70 posto proteina i 9 posto masti.",
    "primaryFunctions[0]": "Spaja protein ribljeg brašna s topljivim dijelom koji se brzo otpušta iz mamca.",
    "primaryFunctions[1]": "Lakše je probavljivo od standardnog ribljeg brašna, jer je dio proteina već razgrađen.",
    "primaryFunctions[2]": "Već u malom udjelu pojačava privlačnost baza od ribljeg brašna.",
    "mechanisms[0].summary": "Topljivci su vodena faza istisnuta iz kuhane ribe, bogata peptidima, slobodnim aminokiselinama i nukleotidima; vraćeni u brašno čine velik dio njega topljivim.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese, umjesto dijela standardnog ribljeg brašna kad se želi brže, snažnije otpuštanje, osobito u hladnoj vodi.",
    "doughEffects.summary": "Upija tekućinu i čini tijesto osjetno mekšim i ljepljivijim od iste količine ribljeg brašna; veže samo umjereno.",
    "cookingEffects.summary": "Netopljivi dio stvrdne se s jajem kao riblje brašno; topljivi dio se ne stvrdne i dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Mamci koji rano otpuštaju snažan riblji okus i zadržavaju sporije otpuštanje iz dijela brašna; raspadaju se nešto brže od mamaca od običnog ribljeg brašna.",
    "limitations[0]": "Previše omekšava mamac i skraćuje njegov vijek u vodi.",
    "limitations[1]": "Privlači vlagu i nosi riblje ulje: čuvajte ga zatvorenog, na hladnom i suhom.",
    "limitations[2]": "Proizvodi sličnih naziva razlikuju se po tome koliko je protein razgrađen; odlučuje podatak dobavljača o topljivosti.",
    "comparisons[0].summary": "{{ingredient:fish_solubles_powder}} su sami topljivci, bez dijela brašna; topljiviji su i daju manje tijela.",
}
PLAIN["soluble_fishmeal"] = {
    "whatIsIt": "Riblje brašno obogaćeno osušenim ribljim topljivcima. Oko 70 posto proteina.",
    "whyUseIt": "• Protein ribljeg brašna plus dio koji se brzo otpušta\n• Lakše probavljivo od običnog ribljeg brašna\n• U malim količinama pojačava mamce od ribljeg brašna",
    "inTheDough": "Tijesto je mekše i ljepljivije nego s običnim ribljim brašnom.",
    "duringCooking": "Dio brašna stvrdne se s jajem; topljivi dio djelomično se ispere.",
    "finishedBait": "Rano snažno riblje otpuštanje, zatim sporije; raspada se malo brže.",
    "watchOut": "• Previše daje meke mamce\n• Čuvajte zatvoreno, na hladnom i suhom\n• Proizvodi se razlikuju: provjerite etiketu",
    "comparedWith[0].text": "Riblji topljivci u prahu samo su topljivi dio.",
}

TECHNICAL["soluble_marine_protein"] = {
    "identity.shortDefinition": "Vodotopljiva frakcija ribljeg proteina koja se otapa i brzo otpušta, i u hladnoj vodi. U isporučenom stanju oko 78 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan riblji okus dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:fish_hydrolysate_powder}} djeluje na isti način; oba su topljivi riblji proteini, a razlikuju ih veličina peptida i udio proteina koje navodi dobavljač.",
}
PLAIN["soluble_marine_protein"] = {
    "whatIsIt": "Vodotopljivi dio ribljeg proteina, osušen. Oko 78 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan riblji okus u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere pri kuhanju. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno i prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte zatvoreno: privlači vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Riblji hidrolizat u prahu djeluje na isti način.",
}

TECHNICAL["soluble_yeast_extract"] = {
    "identity.shortDefinition": "Topljivi ekstrakt kvasca: potpuno topljivi ekstrakt kvasca u prahu s oko 62 posto proteina.",
    "primaryFunctions[0]": "Daje snažnu, pikantnu privlačnost kvasca koja djeluje cijele godine.",
    "primaryFunctions[1]": "Povećava udio proteina i vitamina B.",
    "mechanisms[0].summary": "Ekstrakt kvasca topljiva je unutrašnjost stanica kvasca: peptidi, slobodne aminokiseline (osobito glutamat) i nukleotidi, koji se gotovo potpuno otapaju i daju snažno, pikantno otpuštanje.",
    "practicalUses.summary": "1 do 5 posto suhe smjese; u isporučenom stanju oko 62 posto proteina i 0,3 posto masti.",
    "doughEffects.summary": "Otapa se i čini tijesto ljepljivim.",
    "cookingEffects.summary": "Dio prelazi u kipuću vodu.",
    "finishedBaitEffects.summary": "Snažno, pikantno otpuštanje, najbrže odmah nakon zabacivanja.",
    "limitations[0]": "Higroskopan: čuvajte ga zatvorenog ili će se pretvoriti u tvrdu grudu.",
    "limitations[1]": "Dio njegova dušika potječe iz nukleinskih kiselina, a ne iz proteina.",
    "comparisons[0].summary": "Praktički isti proizvod; {{ingredient:soluble_yeast_extract}} naveden je kao potpuno topljiv.",
}
PLAIN["soluble_yeast_extract"] = {
    "whatIsIt": "Potpuno topljivi ekstrakt kvasca.",
    "whyUseIt": "• Pikantna privlačnost kvasca\n• Dodaje protein i vitamine B\n• Koristite 1–5 % suhe smjese",
    "inTheDough": "Otapa se; tijesto postaje ljepljivo.",
    "duringCooking": "Dio se ispere pri kuhanju.",
    "finishedBait": "Snažno, pikantno otpuštanje.",
    "watchOut": "• Čuvajte zatvoreno: zgrudva se\n• Nije sav njegov dušik iz proteina",
    "comparedWith[0].text": "Ekstrakt kvasca u prahu gotovo je isti.",
}

TECHNICAL["sorbitol"] = {
    "identity.shortDefinition": "Otopina sorbitola: oko 70 posto sorbitola (šećernog alkohola) u vodi; blago slatka, gusta, oko 1,29 g/ml.",
    "primaryFunctions[0]": "Kao humektant drži mamce mekima i vlažnima.",
    "primaryFunctions[1]": "Dodaje blagu, čistu slatkoću bez posmeđivanja.",
    "mechanisms[0].summary": "Brojne hidroksilne skupine sorbitola vežu vodu i snižavaju aktivnost vode, ali otopina već nosi oko 30 posto vode, pa po gramu djeluje slabije od čistog glicerina.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 1 do 5 posto suhe smjese (10 do 50 ml po kg); koristi se u mekim pastama za mamce za udicu i kao dopuna glicerinu ili propilen glikolu.",
    "doughEffects.summary": "Omekšava tijesto i čini ga blago ljepljivim; predvidite malo više suhe smjese.",
    "cookingEffects.summary": "Stabilan na temperaturi vrenja; kao šećerni alkohol ne karamelizira i ne posmeđuje koru.",
    "finishedBaitEffects.summary": "Mamci ostaju gipki, uz laganu slatkoću.",
    "limitations[0]": "Voda koju nosi pribraja se ukupnoj tekućini tijesta.",
    "limitations[1]": "Slabije snižava aktivnost vode od glicerina: sam nije konzervans.",
    "comparisons[0].summary": "Glicerin je po gramu jači humektant; {{ingredient:sorbitol}} slabije zadržava vodu i daje blažu slatkoću.",
}
PLAIN["sorbitol"] = {
    "whatIsIt": "Sladak sirup sorbitola, šećernog alkohola, u vodi.",
    "whyUseIt": "• Drži mamce mekima\n• Dodaje blagu slatkoću\n• Koristite 10–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i malo ljepljivo.",
    "duringCooking": "Stabilan pri kuhanju i ne posmeđuje mamac.",
    "finishedBait": "Meki, blago slatki mamci.",
    "watchOut": "• Dodaje vodu u tijesto\n• Slabiji od glicerina i nije konzervans",
    "comparedWith[0].text": "Glicerin po gramu isti posao radi jače.",
}

TECHNICAL["soy_lecithin_powder"] = {
    "identity.shortDefinition": "Granule odmašćenog sojina lecitina: oko 95 posto fosfolipida iz soje, prirodni emulgator.",
    "primaryFunctions[0]": "Emulgira ulja i arome u tijestu.",
    "primaryFunctions[1]": "Poboljšava raspršivanje ulja u vodi oko mamca.",
    "mechanisms[0].summary": "Fosfolipidi imaju glavu koja voli vodu i repove koji vole mast; smještaju se na granicu ulja i vode i drže kapljice ulja raspršenima umjesto da se skupljaju.",
    "practicalUses.summary": "0,2 do 1 posto suhe smjese; granule se najlakše otapaju ako ih najprije otopite u jajima ili toplom ulju.",
    "doughEffects.summary": "Ujednačeno raspoređuje ulje; tijesto je na dodir glađe.",
    "cookingEffects.summary": "Postojan na temperaturi vrenja.",
    "finishedBaitEffects.summary": "Uljni atraktori otpuštaju se u finom, ujednačenom mlazu.",
    "limitations[0]": "Računa se kao mast (oko 95 posto).",
    "limitations[1]": "Granule umiješane na suho mogu ostaviti točkice; najprije ih otopite.",
    "comparisons[0].summary": "Ista vrsta proizvoda; {{ingredient:soy_lecithin_powder}} navodi soju kao izvor i dolazi u granulama koje se otapaju sporije od finog praha.",
}
PLAIN["soy_lecithin_powder"] = {
    "whatIsIt": "Granule odmašćenog sojina lecitina, prirodni emulgator.",
    "whyUseIt": "• Ujednačeno raspoređuje ulja i arome\n• Pomaže da ulje izlazi iz mamca\n• Koristite 0,2–1 % suhe smjese",
    "inTheDough": "Ulje se ujednačeno umiješa, a tijesto je glađe.",
    "duringCooking": "Podnese kuhanje.",
    "finishedBait": "Ulja izlaze iz mamca u finom, ujednačenom mlazu.",
    "watchOut": "• Računa se kao mast\n• Granule najprije otopite",
    "comparedWith[0].text": "Ista vrsta proizvoda kao lecitin u prahu, ali u granulama.",
}

TECHNICAL["soy_protein_concentrate"] = {
    "identity.shortDefinition": "Alkoholom ispran koncentrat sojina proteina sa 65 posto proteina. U isporučenom stanju oko 65 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Podiže udio proteina (65 posto) uz malo škroba i masti.",
    "primaryFunctions[1]": "Veže vodu i umjereno veže tijesto.",
    "primaryFunctions[2]": "Nudi jeftiniju zamjenu mliječnim proteinima neutralnog okusa.",
    "mechanisms[0].summary": "Pročišćeni sojin protein upija nekoliko puta više vode od svoje težine i bubri, pa zgušnjava tijesto.",
    "mechanisms[1].summary": "Zagrijavanjem se sojini globulini razmotaju i stvrdnu s jajima, pa učvršćuju mamac.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese za podizanje proteina u bazama od hrane za ptice, orašastih plodova i žitarica.",
    "doughEffects.summary": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto i mrvljivo.",
    "cookingEffects.summary": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBaitEffects.summary": "Čvrsti mamci bljutavog, blago zemljanog okusa, s malo vlastitog otpuštanja.",
    "limitations[0]": "Bljutav: sam donosi malo privlačnosti.",
    "limitations[1]": "Upija puno tekućine; prilagodite jaja ili tekućine.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} je čišći i jače veže.",
}
PLAIN["soy_protein_concentrate"] = {
    "whatIsIt": "Alkoholom ispran koncentrat sojina proteina. Oko 65 posto proteina.",
    "whyUseIt": "• Puno proteina, malo škroba i masti\n• Veže vodu i tijesto\n• Jeftiniji od mliječnih proteina",
    "inTheDough": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto.",
    "duringCooking": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBait": "Čvrsti mamci bljutavog, zemljanog okusa.",
    "watchOut": "• Ima malo okusa\n• Prilagodite tekućinu",
    "comparedWith[0].text": "Sojin izolat je čišći i jače veže.",
}

TECHNICAL["soy_protein_hydrolysate"] = {
    "identity.shortDefinition": "Enzimski hidrolizirani sojin protein; topljivi pikantni peptidi. U isporučenom stanju oko 80 posto proteina.",
    "primaryFunctions[0]": "Brzo otpušta topljive sojine peptide i slobodne aminokiseline iz mamca.",
    "primaryFunctions[1]": "Pojačava pikantan okus bez životinjskog proteina.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji se odmah otapaju i difuzijom napuštaju mamac; hidrolizirani protein više ne veže.",
    "mechanisms[1].summary": "Slobodne aminokiseline poput glutaminske kiseline, alanina i glicina stimulansi su okusa za šarane.",
    "practicalUses.summary": "Koristi se u 1 do 8 posto suhe smjese kao topljivi atraktor.",
    "doughEffects.summary": "Otapa se i malo omekšava tijesto; ne veže.",
    "cookingEffects.summary": "Ne stvrdne se; dio se ispere tijekom kuhanja.",
    "finishedBaitEffects.summary": "Mamci s brzim pikantnim otpuštanjem koje slabi tijekom sati.",
    "limitations[0]": "Previše omekšava mamac.",
    "limitations[1]": "Privlači vlagu: čuvajte ga zatvorenog.",
    "limitations[2]": "Gorke note pri velikom udjelu.",
    "comparisons[0].summary": "{{ingredient:soya_isolate}} veže i stvrdne se; hidrolizat samo otpušta.",
}
PLAIN["soy_protein_hydrolysate"] = {
    "whatIsIt": "Sojin protein razgrađen enzimima. Oko 80 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brzo pikantno otpuštanje soje\n• Pojačava okus bez životinjskog proteina",
    "inTheDough": "Otapa se i malo omekšava tijesto.",
    "duringCooking": "Ne stvrdne se; dio se ispere.",
    "finishedBait": "Brzo pikantno otpuštanje koje slabi.",
    "watchOut": "• Previše omekšava mamac\n• Čuvajte zatvoreno\n• U velikim količinama gorak",
    "comparedWith[0].text": "Sojin izolat veže; ovo samo otpušta.",
}

TECHNICAL["soya_flour"] = {
    "identity.shortDefinition": "Prženo sojino brašno s nešto zaostale masti; slatkasto-mahunarski biljni protein. U isporučenom stanju oko 46 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Daje biljni protein (46 posto) s najboljim omjerom aminokiselina među uobičajenim mahunarkama.",
    "primaryFunctions[1]": "Dodaje slatkastu notu mahunarki u pozadini i tijelo.",
    "primaryFunctions[2]": "Umjereno veže i dobro upija vodu.",
    "mechanisms[0].summary": "Sojin protein bogat je lizinom, ali siromašan metioninom; većina ulja je uklonjena.",
    "mechanisms[1].summary": "Sirova soja sadrži inhibitore tripsina i zelen okus mahunarki; toplinska obrada prženjem inaktivira većinu inhibitora i zaslađuje okus.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u bazama od ribljeg brašna, hrane za ptice i orašastih plodova kao jeftiniji protein.",
    "doughEffects.summary": "Upija prilično tekućine i daje glatko tijesto.",
    "cookingEffects.summary": "Tijekom kuhanja učvrsti se s jajem.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci sa slatkastim otpuštanjem orašastih plodova i mahunarki.",
    "limitations[0]": "Siromašno metioninom: kombinirajte ga sa životinjskim proteinom.",
    "limitations[1]": "Nepreženo brašno ima zelen okus mahunarki dok se ne skuha.",
    "limitations[2]": "Veliki udjeli daju guste, teške mamce.",
    "comparisons[0].summary": "{{ingredient:defatted_soya_flour}} ima više proteina i gotovo nimalo masti.",
}
PLAIN["soya_flour"] = {
    "whatIsIt": "Prženo sojino brašno; slatkasto, s okusom mahunarki i nešto masti. Oko 46 posto proteina i 6 posto masti.",
    "whyUseIt": "• Povoljan biljni protein\n• Slatkasta nota mahunarki\n• Umjereno veže",
    "inTheDough": "Upija prilično tekućine; tijesto je glatko.",
    "duringCooking": "Učvrsti se s jajem.",
    "finishedBait": "Umjereno čvrsti mamci sa slatkastim, orašastim otpuštanjem.",
    "watchOut": "• Kombinirajte ga sa životinjskim proteinom\n• Sirovo brašno ima okus mahunarki dok se ne skuha\n• Veliki udjeli daju guste mamce",
    "comparedWith[0].text": "Odmašćeno sojino brašno ima više proteina i nema masti.",
}

TECHNICAL["soya_isolate"] = {
    "identity.shortDefinition": "Izolat sojina proteina s oko 90 posto proteina; neutralan i veže vodu. U isporučenom stanju oko 90 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Podiže udio proteina (90 posto) uz malo škroba i masti.",
    "primaryFunctions[1]": "Veže vodu i dobro veže tijesto.",
    "primaryFunctions[2]": "Nudi jeftiniju zamjenu mliječnim proteinima neutralnog okusa.",
    "mechanisms[0].summary": "Pročišćeni sojin protein upija nekoliko puta više vode od svoje težine i bubri, pa zgušnjava tijesto.",
    "mechanisms[1].summary": "Zagrijavanjem se sojini globulini razmotaju i stvrdnu s jajima, pa učvršćuju mamac.",
    "practicalUses.summary": "Koristi se u 3 do 15 posto suhe smjese za podizanje proteina u bazama od hrane za ptice, orašastih plodova i žitarica.",
    "doughEffects.summary": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto i mrvljivo.",
    "cookingEffects.summary": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBaitEffects.summary": "Čvrsti mamci bljutavog, blago zemljanog okusa, s malo vlastitog otpuštanja.",
    "limitations[0]": "Bljutav: sam donosi malo privlačnosti.",
    "limitations[1]": "Upija puno tekućine; prilagodite jaja ili tekućine.",
    "comparisons[0].summary": "{{ingredient:soy_protein_concentrate}} ima manje proteina i više vlakana te slabije veže; izolat je čišći i bolje želira.",
}
PLAIN["soya_isolate"] = {
    "whatIsIt": "Izolat sojina proteina; neutralan i veže vodu. Oko 90 posto proteina.",
    "whyUseIt": "• Puno proteina, malo škroba i masti\n• Veže vodu i tijesto\n• Jeftiniji od mliječnih proteina",
    "inTheDough": "Žedan: dodajte malo više tekućine, inače tijesto postaje kruto.",
    "duringCooking": "Stvrdne se s jajima i učvrsti mamac.",
    "finishedBait": "Čvrsti mamci bljutavog, zemljanog okusa.",
    "watchOut": "• Ima malo okusa\n• Prilagodite tekućinu",
    "comparedWith[0].text": "Koncentrat je manje čist i slabije veže.",
}

TECHNICAL["spanish_pepper_rrr"] = {
    "identity.shortDefinition": "Španjolska paprika RRR (Haiths): mljevena španjolska crvena paprika najcrvenijeg stupnja boje, oko 14 posto proteina i 12 posto masti.",
    "primaryFunctions[0]": "Dodaje sladak okus i tamnocrvenu boju.",
    "primaryFunctions[1]": "Već u malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Njezini aromatični i ljuti spojevi uglavnom su topljivi u ulju; šire se kroz mast mamca i polako se otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rukovanje.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; ljutina ostaje.",
    "finishedBaitEffects.summary": "Mamci slatkog okusa i postojane tamnocrvene boje.",
    "limitations[0]": "Kvaliteta pod robnom markom; serije se razlikuju.",
    "limitations[1]": "Jaka: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Obična mljevena paprika bljeđa je; {{ingredient:spanish_pepper_rrr}} je odabrana tamnocrvena kvaliteta.",
}
PLAIN["spanish_pepper_rrr"] = {
    "whatIsIt": "Tamnocrvena mljevena paprika za mamce.",
    "whyUseIt": "• Dodaje sladak okus i tamnocrvenu boju\n• Jaka u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se pri kuhanju.",
    "finishedBait": "Mamci slatkog okusa i tamnocrvene boje.",
    "watchOut": "• Proizvod pod robnom markom\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Obična paprika je bljeđa.",
}

TECHNICAL["spice_flavour"] = {
    "identity.shortDefinition": "Aroma začina: koncentrat arome mješavine toplih začina.",
    "primaryFunctions[0]": "Daje mamcu toplu, postojanu notu začina.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Note začina potječu od spojeva eteričnih ulja poput anetola i eugenola te od ekstrakata tipa kapsaicinoida ili piperina, koji su topljivi u ulju i postojani.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Dobro ide uz crvene baze od hrane za ptice.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Mješavina mljevenih začina dodaje tijelo i boju; {{ingredient:spice_flavour}} dodaje samo miris.",
}
PLAIN["spice_flavour"] = {
    "whatIsIt": "Aroma toplih začina, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu toplu, postojanu notu začina\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Note začina su postojane",
    "comparedWith[0].text": "Mljeveni začini dodaju tijelo i boju.",
}

TECHNICAL["spirulina"] = {
    "identity.shortDefinition": "Listići sušene spiruline (Arthrospira); zeleni i vrlo probavljivi. U isporučenom stanju oko 60 posto proteina i 7 posto masti.",
    "primaryFunctions[0]": "Boji mamce tamnozeleno.",
    "primaryFunctions[1]": "Već u malom udjelu dodaje probavljiv protein, pigmente i vitamine.",
    "primaryFunctions[2]": "Daje finu, zeleno-morsku notu.",
    "mechanisms[0].summary": "Stanice nose protein, klorofil i karotenoide; modrozelena spirulina nosi i plavi pigment fikocijanin, koji prelazi u vodu.",
    "practicalUses.summary": "Koristi se u 1 do 5 posto suhe smjese za boju i zelenu notu.",
    "doughEffects.summary": "Snažno boji tijesto; u tim količinama jedva mijenja teksturu. Listići omekšaju dok upijaju tekućinu.",
    "cookingEffects.summary": "Zelena boja tijekom kuhanja malo potamni.",
    "finishedBaitEffects.summary": "Tamnozeleni mamci s blagim zeleno-morskim otpuštanjem.",
    "limitations[0]": "Veće doze čine mamac gorkim.",
    "limitations[1]": "Jaka boja: malo je dovoljno.",
    "comparisons[0].summary": "{{ingredient:spirulina_powder}} je ista alga fino samljevena; boji ujednačenije.",
}
PLAIN["spirulina"] = {
    "whatIsIt": "Listići sušene alge spiruline. Oko 60 posto proteina.",
    "whyUseIt": "• Tamnozelena boja\n• Protein, pigmenti i vitamini\n• Fina zeleno-morska nota",
    "inTheDough": "Snažno boji tijesto; ostalo se malo mijenja.",
    "duringCooking": "Zelena boja malo potamni.",
    "finishedBait": "Tamnozeleni mamci s blagim otpuštanjem.",
    "watchOut": "• Previše čini mamac gorkim\n• Malo je dovoljno",
    "comparedWith[0].text": "Prah boji ujednačenije.",
}

TECHNICAL["spirulina_powder"] = {
    "identity.shortDefinition": "Fini prah spiruline (Arthrospira); tamnozelen, s notom mora. U isporučenom stanju oko 60 posto proteina i 7 posto masti.",
    "primaryFunctions[0]": "Boji mamce tamnozeleno.",
    "primaryFunctions[1]": "Već u malom udjelu dodaje probavljiv protein, pigmente i vitamine.",
    "primaryFunctions[2]": "Daje finu, zeleno-morsku notu.",
    "mechanisms[0].summary": "Stanice nose protein, klorofil i karotenoide; modrozelena spirulina nosi i plavi pigment fikocijanin, koji prelazi u vodu.",
    "practicalUses.summary": "Koristi se u 1 do 5 posto suhe smjese za boju i zelenu notu.",
    "doughEffects.summary": "Snažno boji tijesto; u tim količinama jedva mijenja teksturu.",
    "cookingEffects.summary": "Zelena boja tijekom kuhanja malo potamni.",
    "finishedBaitEffects.summary": "Tamnozeleni mamci s blagim zeleno-morskim otpuštanjem.",
    "limitations[0]": "Veće doze čine mamac gorkim.",
    "limitations[1]": "Jaka boja: malo je dovoljno.",
    "comparisons[0].summary": "{{ingredient:chlorella_powder}} je zelena alga čvršće stanične stijenke i sličnog proteina; spirulina se lakše probavlja.",
}
PLAIN["spirulina_powder"] = {
    "whatIsIt": "Fini prah alge spiruline. Oko 60 posto proteina.",
    "whyUseIt": "• Tamnozelena boja\n• Protein, pigmenti i vitamini\n• Fina zeleno-morska nota",
    "inTheDough": "Snažno boji tijesto; ostalo se malo mijenja.",
    "duringCooking": "Zelena boja malo potamni.",
    "finishedBait": "Tamnozeleni mamci s blagim otpuštanjem.",
    "watchOut": "• Previše čini mamac gorkim\n• Malo je dovoljno",
    "comparedWith[0].text": "Klorela je slična, ali čvršća.",
}

TECHNICAL["sprat_meal"] = {
    "identity.shortDefinition": "Riblje brašno od papaline iz Baltika i Sjevernog mora, obično sušeno na niskoj temperaturi; bogato i aromatično. U isporučenom stanju oko 68 posto proteina i 11 posto masti.",
    "primaryFunctions[0]": "Baznom mixu daje koncentrirani životinjski protein (68 posto) visoke hranjive vrijednosti.",
    "primaryFunctions[1]": "Daje mamcu pikantan riblji okus i miris koji ribe brzo povezuju s hranom.",
    "primaryFunctions[2]": "Donosi riblje ulje (11 posto) koje dodaje energiju i uljni trag koji se polako širi.",
    "mechanisms[0].summary": "Oko 68 posto proteina i 11 posto ribljeg ulja, a većina ostatka su minerali kostiju. Protein je tijekom prerade kuhan i sušen, pa je uglavnom netopljiv i gradi volumen i hranjivost umjesto da se otapa.",
    "mechanisms[1].summary": "Slobodne aminokiseline, nukleotidi, betain i mali peptidi preostali iz sirove ribe polako se otapaju iz mamca; upravo mješavine takvih spojeva potiču hranjenje kod riba.",
    "mechanisms[2].summary": "Sušenje na niskoj temperaturi ograničava toplinsko oštećenje i oksidaciju proteina, pa je probavljiviji nego u standardnim kvalitetama sušenima parom.",
    "practicalUses.summary": "Koristi se u 5 do 40 posto suhe smjese kao morska jezgra baze od ribljeg brašna, obično uz mliječne proteine, hranu za ptice ili griz koji tijestu daju strukturu i olakšavaju valjanje.",
    "doughEffects.summary": "Fino brašno koje upija umjerenu količinu tekućine i veže samo umjereno, pa tijesto na okupu drže jaja i veziva; veliki udjeli daju kratko, blago zrnato tijesto. Zbog ribljeg ulja pasta je meka i pomalo masna na dodir.",
    "cookingEffects.summary": "Samo se toplinom malo stvrdne: jaje se stvrdne oko čestica. Tijekom kuhanja širi se jak riblji miris, a dio topljivog dijela prelazi u vodu.",
    "finishedBaitEffects.summary": "Gusti, čvrsti mamci s dugotrajnim pikantnim morskim otpuštanjem koje jača dok mamac stoji u vodi. Ulje u toploj vodi stvara uljni film, ali u hladnoj vodi usporava otpuštanje.",
    "limitations[0]": "Riblje ulje oksidira čim dođe u dodir sa zrakom: čuvajte ga na hladnom i zatvoreno, a zalihu koja miriše užeglo odbacite.",
    "limitations[1]": "Serije se razlikuju po svježini, proteinu i ulju: odlučuju analiza dobavljača i miris, a ne naziv.",
    "limitations[2]": "Veže samo umjereno; smjese s puno ribljeg brašna trebaju jaje, mliječni protein ili vezivo da se valjaju i drže.",
    "limitations[3]": "Masna brašna u hladnoj vodi sporije otpuštaju; zimi ih koristite manje.",
    "comparisons[0].summary": "{{ingredient:herring_meal}} potječe od većeg srodnika papaline i ponaša se gotovo jednako; brašno od papaline obično se prodaje kao niskotemperaturna kvaliteta i malo je masnije.",
}
PLAIN["sprat_meal"] = {
    "whatIsIt": "Riblje brašno od papaline iz Baltika i Sjevernog mora. Oko 68 posto proteina i 11 posto masti.",
    "whyUseIt": "• Puno kvalitetnog proteina\n• Pikantan riblji miris i okus\n• Riblje ulje za energiju i uljni trag",
    "inTheDough": "Upija prilično tekućine i veže samo umjereno; jaja i veziva drže tijesto na okupu. Na dodir je meko i pomalo masno.",
    "duringCooking": "Samo se malo stvrdne; jaje se stvrdne oko njega. Očekujte jak riblji miris u loncu.",
    "finishedBait": "Čvrsti mamci koji dugo otpuštaju riblji okus. U toploj vodi ostavljaju uljni film.",
    "watchOut": "• Čuvajte na hladnom i zatvoreno: užeglo brašno kvari mamce\n• Kvaliteta varira: provjerite miris i podatke dobavljača\n• Treba jaje ili veziva da se drži na okupu\n• U hladnoj vodi koristite manje",
    "comparedWith[0].text": "Brašno od haringe ponaša se gotovo jednako; brašno od papaline obično je blaže sušena kvaliteta.",
}

TECHNICAL["squid_flavour"] = {
    "identity.shortDefinition": "Aroma lignje: slatko-slani koncentrat arome lignje.",
    "primaryFunctions[0]": "Daje mamcu mesnat ili morski miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Pikantne note i note plodova mora spajaju sumporne spojeve, pirazine i note nalik aminima; nekoliko njih vrlo je snažno već u niskim koncentracijama.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Odgovara bazama od ribljeg brašna.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Squid Stim je stimulans okusa u prahu; {{ingredient:squid_flavour}} daje miris.",
}
PLAIN["squid_flavour"] = {
    "whatIsIt": "Slatko-slana aroma lignje, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu mesnat ili morski miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Jak morski miris",
    "comparedWith[0].text": "Squid Stim djeluje na okus; ovo na miris.",
}

TECHNICAL["squid_hydrolysate"] = {
    "identity.shortDefinition": "Tekući hidrolizat proteina lignje; slatko-slani topljivi atraktor. U isporučenom stanju oko 12 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus lignje koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Enzimi razgrađuju protein u peptide i slobodne aminokiseline koji su već otopljeni, pa difuzijom izlaze s vodom iz mamca.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 10 do 50 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} je ekstrakt od kuhanja s manje peptida i manje proteina.",
}
PLAIN["squid_hydrolysate"] = {
    "whatIsIt": "Tekući hidrolizat lignje, slatko-slan.",
    "whyUseIt": "• Brz okus lignje u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere pri kuhanju. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava da se mamac stvrdne\n• Čuvajte na hladnom i zatvoreno; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt lignje lakša je tekućina od kuhanja.",
}

TECHNICAL["squid_hydrolysate_powder"] = {
    "identity.shortDefinition": "Raspršivanjem sušen hidrolizat proteina lignje; topljivi slatko-slani atraktor. U isporučenom stanju oko 75 posto proteina i 3 posto masti.",
    "primaryFunctions[0]": "Oslobađa brz, snažan slatko-slani okus lignje dok se topljivi peptidi i slobodne aminokiseline otpuštaju iz mamca.",
    "primaryFunctions[1]": "Daje protein koji je već razgrađen i zato vrlo lako probavljiv.",
    "primaryFunctions[2]": "Podiže privlačnost u hladnoj vodi, gdje neoštećeni proteini malo otpuštaju.",
    "mechanisms[0].summary": "Enzimi su protein izrezali na male peptide i slobodne aminokiseline koji se odmah otapaju u vodi, pa brzo napuštaju mamac i šire se kao trag okusa.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Koristi se u 2 do 15 posto suhe smjese kao topljivi atraktorski dio baze ili otopljen u tekućinama za glugove i oblaganje pastom.",
    "doughEffects.summary": "Otapa se u jajima i tekućini i čini tijesto mekšim i ljepljivijim; vrlo malo veže, pa malo smanjite tekućinu i zadržite dovoljno strukturnih proteina.",
    "cookingEffects.summary": "Topljivi peptidi se tijekom kuhanja ne stvrdnu i dio prelazi u vodu; kratko kuhanje ili kuhanje na pari zadrži više u mamcu.",
    "finishedBaitEffects.summary": "Mekši mamci koji prvih sati otpuštaju brzo i snažno, a zatim slabe; raspadaju se prije od mamaca građenih na cijelim brašnima.",
    "limitations[0]": "Veliki udjeli čine mamce mekima, ljepljivima i kratkog vijeka u vodi.",
    "limitations[1]": "Izvlači vlagu iz zraka: čuvajte ga zatvorenog i na suhom, inače se zgrudva.",
    "limitations[2]": "Jako hidrolizirane kvalitete u velikim su količinama gorke; ostanite u rasponu dobavljača.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} gradi čvrst mamac sa sporim otpuštanjem; hidrolizat se otapa i otpušta odmah.",
}
PLAIN["squid_hydrolysate_powder"] = {
    "whatIsIt": "Raspršivanjem sušen protein lignje razgrađen enzimima. Oko 75 posto proteina, već razgrađenog.",
    "whyUseIt": "• Brz, snažan slatko-slani okus lignje u vodi\n• Lako probavljiv\n• Djeluje u hladnoj vodi",
    "inTheDough": "Otapa se i čini tijesto mekšim i ljepljivijim. Koristite malo manje tekućine.",
    "duringCooking": "Ne stvrdne se, a dio se ispere pri kuhanju. Kratko kuhanje zadrži više.",
    "finishedBait": "Mamci koji isprva otpuštaju brzo i snažno i prije se raspadaju.",
    "watchOut": "• Previše daje meke mamce kratkog vijeka\n• Čuvajte zatvoreno: privlači vlagu\n• U velikim količinama može biti gorak",
    "comparedWith[0].text": "Brašno od lignje gradi mamac; hidrolizat otpušta odmah.",
}

TECHNICAL["squid_liver_powder"] = {
    "identity.shortDefinition": "Sušeno brašno od utrobe lignje, uglavnom jetre; intenzivan, masni morski atraktor s oko 40 posto proteina i 20 posto masti.",
    "primaryFunctions[0]": "Već u malom udjelu dodaje intenzivnu, uljnu morsku privlačnost.",
    "primaryFunctions[1]": "Donosi morsko ulje, fosfolipide i kolesterol koje ribe i rakovi cijene kao hranu.",
    "primaryFunctions[2]": "Pojačava miris baza od ribe i lignje.",
    "mechanisms[0].summary": "Utroba nosi mnogo slobodnih aminokiselina, nukleotida i betaina koji se otapaju i potiču hranjenje.",
    "mechanisms[1].summary": "Oko 20 posto masti, uglavnom polinezasićenog morskog ulja i fosfolipida, uz 40 posto proteina.",
    "practicalUses.summary": "Koristi se u 2 do 10 posto suhe smjese kao atraktor u mamcima od ribljeg brašna i lignje.",
    "doughEffects.summary": "Pastu čini mekšom i blago masnom; slabo veže.",
    "cookingEffects.summary": "Ulje i miris podnesu kuhanje; dio ulja izlazi iz mamca u vodu.",
    "finishedBaitEffects.summary": "Mamci teškog, uljnog morskog mirisa i snažnog otpuštanja, najbolji u toplijoj vodi.",
    "limitations[0]": "Ulje brzo oksidira: kupujte male količine, čuvajte na hladnom i zatvoreno.",
    "limitations[1]": "Previše čini mamce masnima, mekima i sporima u otpuštanju u hladnoj vodi.",
    "limitations[2]": "Utroba može nositi teške metale poput kadmija; neka bude manji udio.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} je posni mišićni protein; jetra u prahu daleko je masnija i oštrijeg mirisa te se koristi u mnogo manjim količinama.",
}
PLAIN["squid_liver_powder"] = {
    "whatIsIt": "Sušena jetra i utroba lignje: jakog mirisa i masna (20 posto masti).",
    "whyUseIt": "• Intenzivna morska privlačnost u malim dozama\n• Bogato morsko ulje\n• Pojačava mamce od ribe i lignje",
    "inTheDough": "Tijesto je mekše i malo masno.",
    "duringCooking": "Miris i ulje podnesu kuhanje; dio ulja izlazi iz mamca.",
    "finishedBait": "Jak, uljni morski miris; najbolje u toplijoj vodi.",
    "watchOut": "• Brzo užegne\n• Previše čini mamce masnima\n• Neka bude mali udio",
    "comparedWith[0].text": "Brašno od lignje posni je protein; jetra u prahu masnija je i mnogo jača.",
}

TECHNICAL["squid_meal"] = {
    "identity.shortDefinition": "Sušena, mljevena lignja; sladak, pikantan protein glavonožaca. U isporučenom stanju oko 75 posto proteina i 6 posto masti.",
    "primaryFunctions[0]": "Daje vrlo mnogo lako probavljivog morskog proteina (75 posto) uz malo ulja.",
    "primaryFunctions[1]": "Daje sladak, pikantan morski okus koji se dobro slaže s brašnima od plodova mora i ribe.",
    "primaryFunctions[2]": "Služi kao čista morska baza s malo pepela, uz riblje brašno ili umjesto njega.",
    "mechanisms[0].summary": "Mišić lignje i hobotnice gotovo je bez kostiju, pa brašno ima oko 75 posto proteina, samo 6 posto masti i malo pepela.",
    "mechanisms[1].summary": "Mišić je bogat slobodnim glicinom, taurinom, prolinom i betainom, koji daju slatku notu i potiču hranjenje dok se otapaju.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od ribljeg brašna i plodova mora te u tijestima za mamce za udicu.",
    "doughEffects.summary": "Dobro upija tekućinu i umjereno veže, pa daje glađe, kompaktnije tijesto od ribljeg brašna.",
    "cookingEffects.summary": "Stvrdne se s jajem i dobro se učvrsti; sladak morski miris zadrži se kroz kuhanje.",
    "finishedBaitEffects.summary": "Čvrsti mamci s čistim slatko-pikantnim morskim otpuštanjem i malo ulja, pa se dobro čuvaju i djeluju u hladnoj vodi.",
    "limitations[0]": "Skuplje je od ribljeg brašna.",
    "limitations[1]": "Siromašno uljem, pa daje malo energije ili uljnog traga masnih ribljih brašna.",
    "limitations[2]": "Kvaliteta ovisi o sirovini; neke kvalitete sadrže utrobu i mirišu mnogo jače.",
    "comparisons[0].summary": "{{ingredient:squid_powder}} je finije samljevena od plašta i glađe se miješa; brašno je grublje i može sadržavati više cijele životinje.",
}
PLAIN["squid_meal"] = {
    "whatIsIt": "Sušena, mljevena lignja. Oko 75 posto proteina, malo masti.",
    "whyUseIt": "• Vrlo mnogo lako probavljivog proteina\n• Slatko-pikantan morski okus\n• Čista morska baza s malo kostiju",
    "inTheDough": "Dobro upija tekućinu i drži se bolje od ribljeg brašna.",
    "duringCooking": "Čvrsto se stvrdne s jajem; morski miris dolazi do izražaja.",
    "finishedBait": "Čvrsti morski mamci čistog mirisa koji se dobro čuvaju i odgovaraju hladnoj vodi.",
    "watchOut": "• Skuplje od ribljeg brašna\n• Malo ulja, pa i malo uljnog traga\n• Kvalitete se razlikuju po jačini",
    "comparedWith[0].text": "Lignja u prahu finija je i glađa; brašno je grublje.",
}

TECHNICAL["squid_oil"] = {
    "identity.shortDefinition": "Ulje lignje: ulje iz jetre lignje; slatko-slana morska aroma.",
    "primaryFunctions[0]": "Dodaje slatko-slanu morsku aromu i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju i otpušta se kao tanak uljni film.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Morska ulja bogata su dugolančanim omega-3 masnim kiselinama koje u hladnoj vodi ostaju tekuće; iz mamca se otpuštaju kao kapljice i tanak film koji nose riblju aromu ulja.",
    "mechanisms[2].summary": "Brojne dvostruke veze omega-3 masnih kiselina lako reagiraju s kisikom, pa ulje užegne na zraku, svjetlu i toplini; antioksidansi to usporavaju, ali ne zaustavljaju.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja; u hladnoj vodi koristite manje, jer se ribe tada manje hrane, a mamac bogat mašću sporije otpušta.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim i teškim za valjanje.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Mamci otpuštaju ulje i riblju aromu; malo su mekši i lakši nego bez njega.",
    "limitations[0]": "Oksidira: čuvajte ga zatvorenog, na hladnom i u mraku te ga iskoristite prije isteka roka.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje i otpuštanje mamca.",
    "limitations[2]": "Jak miris.",
    "comparisons[0].summary": "Ulje krila potječe od rakova; {{ingredient:squid_oil}} je slađe i miriše na lignju.",
}
PLAIN["squid_oil"] = {
    "whatIsIt": "Ulje iz jetre lignje.",
    "whyUseIt": "• Dodaje slatko-slanu morsku aromu\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Mamci otpuštaju ulje i riblji miris.",
    "watchOut": "• Čuvajte zatvoreno, na hladnom i u mraku\n• U hladnoj vodi koristite manje\n• Jak miris",
    "comparedWith[0].text": "Ulje krila je drukčije.",
}

TECHNICAL["squid_powder"] = {
    "identity.shortDefinition": "Fino mljeveni plašt lignje; glatko se umiješa u fine paste. U isporučenom stanju oko 78 posto proteina i 5 posto masti.",
    "primaryFunctions[0]": "Daje vrlo mnogo lako probavljivog morskog proteina (78 posto) uz malo ulja.",
    "primaryFunctions[1]": "Daje sladak, pikantan morski okus koji se dobro slaže s brašnima od plodova mora i ribe.",
    "primaryFunctions[2]": "Pastama daje vezanje i glatkoću bolje nego koštana riblja brašna.",
    "mechanisms[0].summary": "Mišić lignje i hobotnice gotovo je bez kostiju, pa brašno ima oko 78 posto proteina, samo 5 posto masti i malo pepela.",
    "mechanisms[1].summary": "Mišić je bogat slobodnim glicinom, taurinom, prolinom i betainom, koji daju slatku notu i potiču hranjenje dok se otapaju.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od ribljeg brašna i plodova mora te u tijestima za mamce za udicu.",
    "doughEffects.summary": "Dobro upija tekućinu i umjereno veže, pa daje glađe, kompaktnije tijesto od ribljeg brašna, osobito u fino mljevenom obliku.",
    "cookingEffects.summary": "Stvrdne se s jajem i dobro se učvrsti; sladak morski miris zadrži se kroz kuhanje.",
    "finishedBaitEffects.summary": "Čvrsti mamci s čistim slatko-pikantnim morskim otpuštanjem i malo ulja, pa se dobro čuvaju i djeluju u hladnoj vodi.",
    "limitations[0]": "Skuplja je od ribljeg brašna.",
    "limitations[1]": "Siromašna uljem, pa daje malo energije ili uljnog traga masnih ribljih brašna.",
    "limitations[2]": "Kvaliteta ovisi o sirovini; neke kvalitete sadrže utrobu i mirišu mnogo jače.",
    "comparisons[0].summary": "{{ingredient:squid_meal}} je grublje; prah daje glađe paste i tijesta za mamce za udicu.",
}
PLAIN["squid_powder"] = {
    "whatIsIt": "Fino mljeveni plašt lignje. Oko 78 posto proteina, malo masti.",
    "whyUseIt": "• Vrlo mnogo lako probavljivog proteina\n• Slatko-pikantan morski okus\n• Glađe tijesto nego s ribljim brašnom",
    "inTheDough": "Dobro upija tekućinu i drži se bolje od ribljeg brašna.",
    "duringCooking": "Čvrsto se stvrdne s jajem; morski miris dolazi do izražaja.",
    "finishedBait": "Čvrsti morski mamci čistog mirisa koji se dobro čuvaju i odgovaraju hladnoj vodi.",
    "watchOut": "• Skuplja od ribljeg brašna\n• Malo ulja, pa i malo uljnog traga\n• Kvalitete se razlikuju po jačini",
    "comparedWith[0].text": "Brašno od lignje je grublje; prah je glađi.",
}

TECHNICAL["squid_stim"] = {
    "identity.shortDefinition": "Squid Stim: stimulans okusa u prahu dobiven od lignje.",
    "primaryFunctions[0]": "Dodaje slatko-slani okus lignje.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; aminokiseline i peptidi iz lignje nose sladak morski signal.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, doziranje prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom stabilan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu nije moguće provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Fish Stim općenito je više riblji; {{ingredient:squid_stim}} je slađi.",
}
PLAIN["squid_stim"] = {
    "whatIsIt": "Prah za pojačavanje okusa lignje.",
    "whyUseIt": "• Dodaje slatko-slani okus lignje.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnese kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte zatvoreno",
    "comparedWith[0].text": "Fish Stim je više riblji.",
}

TECHNICAL["squid_stim_extract"] = {
    "identity.shortDefinition": "Tekući ekstrakt lignje s dodanim stimulansima okusa; dodani spojevi slijede recept proizvoda. U isporučenom stanju oko 6 posto proteina.",
    "primaryFunctions[0]": "Unosi u mamac topljivi okus lignje koji se brzo otpušta.",
    "primaryFunctions[1]": "Za namakanje mamaca za udicu i pojačavanje pasta, stick mixeva i primame.",
    "primaryFunctions[2]": "Zamjenjuje dio tekućine u tijestu i pritom dodaje privlačnost.",
    "mechanisms[0].summary": "Tekućina od kuhanja ili prešanja nosi male topljive spojeve - slobodne aminokiseline, nukleotide, betain i soli - uz malo neoštećenog proteina.",
    "mechanisms[1].summary": "Receptori okusa šarana snažno reagiraju na slobodne aminokiseline poput alanina, glicina i prolina te na njihove mješavine s betainom i nukleotidima, a upravo to nose ovi topljivi dijelovi.",
    "practicalUses.summary": "Dodaje se 5 do 60 ml po kg suhe smjese, računato kao dio tekućih sastojaka, ili se koristi nerazrijeđen ili razrijeđen za namakanje mamaca za udicu.",
    "doughEffects.summary": "Računa se kao tekućina: smanjite jaja ili druge tekućine u skladu s time, inače tijesto postaje ljepljivo i meko.",
    "cookingEffects.summary": "Velik dio se ispere tijekom kuhanja; dodavanje dijela nakon kuhanja, za namakanje ili kao glug, zadrži više privlačnosti.",
    "finishedBaitEffects.summary": "Mamci s trenutačnim snažnim otpuštanjem koje slabi tijekom sati; namočeni mamci nose najviše.",
    "limitations[0]": "Previše omekšava tijesto i može spriječiti da se mamci pravilno stvrdnu.",
    "limitations[1]": "Nakon otvaranja može se pokvariti: čuvajte ga na hladnom i zatvorenog te ga protresite prije upotrebe.",
    "limitations[2]": "Jačina se razlikuje među proizvodima; slijedite etiketu.",
    "comparisons[0].summary": "{{ingredient:liquid_squid_extract}} je obični ekstrakt bez dodanih stimulansa.",
}
PLAIN["squid_stim_extract"] = {
    "whatIsIt": "Tekući ekstrakt lignje s dodanim stimulansima okusa.",
    "whyUseIt": "• Brz okus lignje u vodi\n• Za namakanje, glugove i pastu\n• Dodaje privlačnost kao dio tekućine",
    "inTheDough": "Računa se kao tekućina: koristite manje jaja ili druge tekućine, inače tijesto postaje ljepljivo.",
    "duringCooking": "Velik dio se ispere pri kuhanju. Dio dodajte nakon kuhanja za namakanje.",
    "finishedBait": "Snažno otpuštanje odmah, koje slabi tijekom sati.",
    "watchOut": "• Previše sprječava da se mamac stvrdne\n• Čuvajte na hladnom i zatvoreno; protresite prije upotrebe\n• Proizvodi se razlikuju: slijedite etiketu",
    "comparedWith[0].text": "Ekstrakt lignje je obična inačica.",
}

TECHNICAL["star_anise_powder"] = {
    "identity.shortDefinition": "Mljeveni zvjezdasti anis: začin slatkoće sladića, bogat anetolom.",
    "primaryFunctions[0]": "Dodaje slatku notu sladića.",
    "primaryFunctions[1]": "Već u malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Anetol i ostali aromatični spojevi uglavnom su topljivi u ulju; šire se kroz mast mamca i polako se otpuštaju u vodu.",
    "practicalUses.summary": "0,2 do 2 posto suhe smjese.",
    "doughEffects.summary": "Umiješa se u praškaste sastojke; u tim količinama ne utječe na rukovanje.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s postojanom slatkom notom sladića.",
    "limitations[0]": "Jaka, postojana nota.",
    "limitations[1]": "Jak: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Aroma anisa tekući je koncentrat; {{ingredient:star_anise_powder}} je cijeli mljeveni začin.",
}
PLAIN["star_anise_powder"] = {
    "whatIsIt": "Mljeveni zvjezdasti anis.",
    "whyUseIt": "• Dodaje slatku notu sladića\n• Jak u malim količinama\n• Koristite 0,2–2 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Dio arome gubi se pri kuhanju.",
    "finishedBait": "Mamci sa slatkom notom sladića.",
    "watchOut": "• Jak i postojan\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Aroma anisa tekući je koncentrat.",
}

TECHNICAL["stevia_butterscotch_sweetener"] = {
    "identity.shortDefinition": "Stevija sladilo butterscotch: tekuće sladilo od stevije s okusom butterscotcha.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (stevija s okusom butterscotcha), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,1 do 0,5 posto suhe smjese (1 do 5 ml po kg).",
    "doughEffects.summary": "Umiješa se u tekućine; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Jačina i okus ovise o proizvodu.",
    "comparisons[0].summary": "Stevija u prahu je bez okusa; {{ingredient:stevia_butterscotch_sweetener}} dodaje notu butterscotcha koja odgovara kremastim mamcima i mamcima u stilu Scopexa.",
}
PLAIN["stevia_butterscotch_sweetener"] = {
    "whatIsIt": "Stevija sladilo butterscotch: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (stevija s okusom butterscotcha)\n• Zaokružuje voćne i slatke okuse\n• Koristite 1–5 ml po kg suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Stevija u prahu nema vlastiti okus.",
}

TECHNICAL["stevia_powder"] = {
    "identity.shortDefinition": "Stevija u prahu: steviol glikozidi iz listova stevije, biljno intenzivno sladilo otprilike 200 do 300 puta slađe od šećera.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (otprilike 200 do 300 puta jače od šećera), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,05 do 0,3 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "U većim dozama gorak naknadni okus nalik sladiću.",
    "comparisons[0].summary": "Taumatin je slatki protein koji i pojačava okus; {{ingredient:stevia_powder}} ima blagi naknadni okus nalik sladiću.",
}
PLAIN["stevia_powder"] = {
    "whatIsIt": "Stevija u prahu: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (otprilike 200 do 300 puta jače od šećera)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,05–0,3 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Naknadni okus nalik sladiću",
    "comparedWith[0].text": "Taumatin i pojačava okus; stevija može malo podsjećati na sladić.",
}

TECHNICAL["strawberry_flavour"] = {
    "identity.shortDefinition": "Aroma jagode: koncentrat arome slatke jagode, jedna od klasičnih aroma za mamce.",
    "primaryFunctions[0]": "Daje mamcu svjež voćni miris koji brzo slabi.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Voćne note uglavnom se temelje na esterima, aldehidima i laktonima; to su jedni od najhlapljivijih spojeva arome, pa se brzo šire i djelomično gube s parom.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Dobro uz nju idu vrhnje, sladilo i {{ingredient:citric_acid}} u maloj količini.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Malina je kiselkastija i parfemiranija; {{ingredient:strawberry_flavour}} je slađa i više podsjeća na džem.",
}
PLAIN["strawberry_flavour"] = {
    "whatIsIt": "Slatka aroma jagode, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu svjež voćni miris koji brzo slabi\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Voćne note najbrže slabe",
    "comparedWith[0].text": "Malina je kiselkastija.",
}

TECHNICAL["sucralose_feed_grade"] = {
    "identity.shortDefinition": "Sukraloza (stočna kvaliteta): klorirani šećer oko 600 puta slađi od šećera, toplinski stabilan i čistog okusa.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (oko 600 puta jače od šećera), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,02 do 0,1 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Toliko je jaka da je nekoliko grama po seriji dovoljno; važite točno.",
    "comparisons[0].summary": "Acesulfam K slabiji je i prije postaje gorak; {{ingredient:sucralose_feed_grade}} ima čišći okus.",
}
PLAIN["sucralose_feed_grade"] = {
    "whatIsIt": "Sukraloza (stočna kvaliteta): vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (oko 600 puta jače od šećera)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,02–0,1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Nekoliko grama po seriji sasvim je dovoljno",
    "comparedWith[0].text": "Acesulfam K slabiji je i prije postaje gorak.",
}

TECHNICAL["sucrose"] = {
    "identity.shortDefinition": "Šećer (saharoza): obični šećer od trske ili repe.",
    "primaryFunctions[0]": "Zaslađuje mamac.",
    "primaryFunctions[1]": "Dodaje topljivo otpuštanje i omekšava teksturu.",
    "mechanisms[0].summary": "Šećer se otapa u tekućini tijesta, veže vodu i omekšava mrežu proteina i škroba, što mamac čini mekšim, a u vodi se lako otpušta.",
    "practicalUses.summary": "1 do 8 posto suhe smjese.",
    "doughEffects.summary": "Otapa se u jajima i omekšava tijesto; sitni šećer otapa se brže.",
    "cookingEffects.summary": "Djelomično prelazi u vodu; na temperaturi vrenja malo posmeđuje.",
    "finishedBaitEffects.summary": "Slatki, malo mekši mamci.",
    "limitations[0]": "Hrani mikrobe u vlažnim mamcima bez konzervansa.",
    "limitations[1]": "Velike doze čine mamce mekima i ljepljivima.",
    "comparisons[0].summary": "Dekstroza je manje slatka i jače posmeđuje; {{ingredient:sucrose}} je referentna slatkoća.",
    "comparisons[1].summary": "Melasa u prahu uz šećer dodaje taman, mineralan okus.",
}
PLAIN["sucrose"] = {
    "whatIsIt": "Obični šećer.",
    "whyUseIt": "• Zaslađuje mamac\n• Otpušta se u vodi\n• Koristite 1–8 % suhe smjese",
    "inTheDough": "Otapa se i omekšava tijesto.",
    "duringCooking": "Dio se ispere pri kuhanju.",
    "finishedBait": "Slatki, malo mekši mamci.",
    "watchOut": "• Hrani plijesan u vlažnim mamcima\n• Previše čini mamce mekima i ljepljivima",
    "comparedWith[0].text": "Dekstroza je manje slatka i jače posmeđuje.",
    "comparedWith[1].text": "Melasa u prahu dodaje taman, bogat okus.",
}

TECHNICAL["summer_amino_compound"] = {
    "identity.shortDefinition": "Kompleks slobodnih aminokiselina koji se prodaje kao uravnotežen za toplu vodu.",
    "primaryFunctions[0]": "Otpušta slobodne aminokiseline koje potiču hranjenje, i u hladnoj vodi.",
    "primaryFunctions[1]": "Pojačava namakanje mamaca za udicu, glugove i pastu.",
    "primaryFunctions[2]": "Dodaje opći profil okusa aminokiselina.",
    "mechanisms[0].summary": "Slobodne aminokiseline poput alanina, glicina, prolina i glutaminske kiseline snažni su stimulansi okusa za šarane; otopljene odmah napuštaju mamac.",
    "mechanisms[1].summary": "Kao potpuno topljive male molekule, iz mamca difundiraju brže od bilo kojeg proteina.",
    "practicalUses.summary": "Dodaje se 2 do 30 ml po kg suhe smjese u mamce za toplu vodu, računato s tekućim sastojcima; njegovi šećeri i aminokiseline najbrže se otpuštaju kad je voda topla.",
    "doughEffects.summary": "U punoj dozi pravi je dio tekućine: toliko oduzmite od jaja ili vode i računajte da će ga šećeri malo ulijepiti.",
    "cookingEffects.summary": "Velik dio se tijekom kuhanja ispere ili razgradi; dodavanje dijela nakon kuhanja zadrži više.",
    "finishedBaitEffects.summary": "Mamci s brzim, snažnim otpuštanjem aminokiselina koje slabi tijekom sati.",
    "limitations[0]": "Sastav je proizvođačev i rijetko se navodi; dozirajte prema etiketi.",
    "limitations[1]": "Predoziranje daje opor, neprirodan okus.",
    "limitations[2]": "Zaslađeni kompleksi mogu nakon otvaranja fermentirati; čuvajte ih na hladnom.",
    "comparisons[0].summary": "{{ingredient:marine_amino_compound}} je građen od morskih hidrolizata i pikantniji je.",
}
PLAIN["summer_amino_compound"] = {
    "whatIsIt": "Kompleks slobodnih aminokiselina za toplu vodu.",
    "whyUseIt": "• Brzo otpuštanje aminokiselina, i u hladnoj vodi\n• Za namakanje, glugove i pastu\n• Opći profil aminokiselina",
    "inTheDough": "U punoj dozi računa se kao tekućina; tijesto postaje malo ljepljivo.",
    "duringCooking": "Velik dio se ispere pri kuhanju; dio dodajte nakon kuhanja.",
    "finishedBait": "Brzo, snažno otpuštanje koje slabi tijekom sati.",
    "watchOut": "• Dozirajte prema etiketi\n• Previše daje opor okus\n• Nakon otvaranja čuvajte na hladnom",
    "comparedWith[0].text": "Morski kompleks je pikantniji.",
}

TECHNICAL["sunflower_kernel_meal"] = {
    "identity.shortDefinition": "Mljevene oljuštene sjemenke suncokreta; masne, orašaste i slatke. U isporučenom stanju oko 24 posto proteina i 50 posto masti.",
    "primaryFunctions[0]": "Dodaje ulje sjemenki, energiju i sladak, orašast okus.",
    "primaryFunctions[1]": "Omekšava mamac i nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Mljevene cijele sjemenke, a ne prešana pogača: u njima ostaje oko 50 posto ulja, koje se oslobađa kad se stanice sjemenki razbiju.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od orašastih plodova i sjemenki.",
    "doughEffects.summary": "Tijesto čini bogatim, mekim i malo uljastim; slabo veže.",
    "cookingEffects.summary": "Dio ulja izlazi tijekom kuhanja; mamac se stvrdne mekše.",
    "finishedBaitEffects.summary": "Mekši mamci s orašastim, uljnim otpuštanjem.",
    "limitations[0]": "Ulje s vremenom užegne: kupujte svježe, čuvajte na hladnom.",
    "limitations[1]": "Previše daje meke, masne mamce.",
    "comparisons[0].summary": "{{ingredient:sunflower_meal}} je odmašćena sačma bogata ljuskom: posna i vlaknasta.",
}
PLAIN["sunflower_kernel_meal"] = {
    "whatIsIt": "Mljevene oljuštene sjemenke suncokreta; masne i slatke. Oko 50 posto masti.",
    "whyUseIt": "• Ulje sjemenki i orašast okus\n• Mekši mamac, nosi arome",
    "inTheDough": "Tijesto je bogato i malo uljasto.",
    "duringCooking": "Dio ulja izlazi; mamac se stvrdne mekše.",
    "finishedBait": "Mekši mamci s orašastim otpuštanjem.",
    "watchOut": "• Užegne: čuvajte na hladnom\n• Previše daje masne mamce",
    "comparedWith[0].text": "Suncokretova sačma posna je i vlaknasta.",
}

TECHNICAL["sunflower_meal"] = {
    "identity.shortDefinition": "Ekstrahirana suncokretova sačma s ljuskom; vlaknast, jeftin biljni protein. U isporučenom stanju oko 32 posto proteina, 2 posto masti i 22 posto vlakana.",
    "primaryFunctions[0]": "Dodaje blagu orašastu pozadinu i biljni protein (32 posto).",
    "primaryFunctions[1]": "Svojim vlaknima otvara teksturu.",
    "primaryFunctions[2]": "Donosi nešto zaostalog ulja iz sjemenki.",
    "mechanisms[0].summary": "Prešanje uklanja većinu ulja i ostavlja protein, vlakna ljuske i nešto ulja u gruboj pogači; vlakna upijaju vodu, ali ne vežu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u bazama od sjemenki, orašastih plodova i hrane za ptice.",
    "doughEffects.summary": "Upija umjerenu količinu tekućine i daje pomalo grubo tijesto; slabo veže.",
    "cookingEffects.summary": "Stvrdne se s jajem; vlakna drže mamac otvorenim.",
    "finishedBaitEffects.summary": "Mamci otvorene teksture s blagim orašastim otpuštanjem.",
    "limitations[0]": "Slabo veže: treba jaje ili veziva.",
    "limitations[1]": "Zaostalo ulje ustajali se: čuvajte na hladnom i suhom.",
    "limitations[2]": "Bogata ljuskom: neka bude manji udio, inače mamac postaje vlaknast.",
    "comparisons[0].summary": "{{ingredient:sunflower_kernel_meal}} dobiva se mljevenjem cijelih jezgri i puno je ulja; suncokretova sačma je odmašćeni nusproizvod bogat ljuskom.",
}
PLAIN["sunflower_meal"] = {
    "whatIsIt": "Ekstrahirana suncokretova sačma s ljuskom; vlaknasta i jeftina. Oko 32 posto proteina.",
    "whyUseIt": "• Blaga orašasta pozadina i biljni protein\n• Otvara teksturu\n• Nešto ulja iz sjemenki",
    "inTheDough": "Upija nešto tekućine; tijesto je pomalo grubo i slabo veže.",
    "duringCooking": "Stvrdne se s jajem i ostaje otvoreno.",
    "finishedBait": "Otvoreni mamci s blagim orašastim otpuštanjem.",
    "watchOut": "• Treba jaje ili veziva\n• Čuvajte na hladnom i suhom\n• Puno ljuske: neka bude mali udio",
    "comparedWith[0].text": "Brašno od oljuštenih sjemenki suncokreta puno je ulja.",
}

TECHNICAL["sunflower_oil"] = {
    "identity.shortDefinition": "Suncokretovo ulje: rafinirano suncokretovo ulje, neutralna nosiva mast bogata linolnom kiselinom.",
    "primaryFunctions[0]": "Dodaje neutralnu mast i energiju kao čista mast.",
    "primaryFunctions[1]": "Nosi arome topljive u ulju.",
    "mechanisms[0].summary": "Ulje obavija čestice praha i s vodom se natječe za njihovu površinu, pa tijesto upija manje tekućine, mekše je i glađe, a stvrdnuti mamac malo je manje čvrst.",
    "mechanisms[1].summary": "Nosi dodane arome bez jakog vlastitog okusa i u hladnoj vodi ostaje tekuće.",
    "practicalUses.summary": "5 do 50 ml po kg suhe smjese (0,5 do 5 posto), umućeno u jaja. Ljeti koristite više, a zimi manje.",
    "doughEffects.summary": "Tijesto postaje mekše i glađe i treba malo manje tekućine; previše ga čini masnim.",
    "cookingEffects.summary": "Ulje ostaje u mamcu; malo ga ispliva na površinu kipuće vode.",
    "finishedBaitEffects.summary": "Malo mekši mamci koji otpuštaju lagan uljni film.",
    "limitations[0]": "Neutralno: ne dodaje vlastitu privlačnost.",
    "limitations[1]": "Računa se kao 100 posto masti; velike količine usporavaju raspadanje mamca.",
    "comparisons[0].summary": "Maslinovo ulje voćnije je; {{ingredient:sunflower_oil}} je neutralno.",
}
PLAIN["sunflower_oil"] = {
    "whatIsIt": "Obično rafinirano suncokretovo ulje.",
    "whyUseIt": "• Dodaje neutralnu mast\n• Nosi uljne arome\n• Koristite 5–50 ml po kg suhe smjese",
    "inTheDough": "Tijesto je mekše i glađe. Previše ga čini masnim.",
    "duringCooking": "Ostaje u mamcu; malo ga ispliva.",
    "finishedBait": "Malo mekši mamci s laganim otpuštanjem ulja.",
    "watchOut": "• Nema vlastiti okus\n• Zimi koristite manje",
    "comparedWith[0].text": "Maslinovo ulje ima voćniji okus.",
}

TECHNICAL["super_garlic_concentrate"] = {
    "identity.shortDefinition": "Super koncentrat češnjaka: koncentrirani tekući ekstrakt češnjaka.",
    "primaryFunctions[0]": "Dodaje jaku notu češnjaka.",
    "primaryFunctions[1]": "Već u malim količinama daje mamcu izražen, snažan karakter.",
    "mechanisms[0].summary": "Sumporni spojevi češnjaka uglavnom su topljivi u ulju; šire se kroz mast mamca i polako se otpuštaju u vodu.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,1 do 0,5 posto suhe smjese (1 do 5 ml po kg).",
    "doughEffects.summary": "Umiješajte ga u jaja ili ulje; ne utječe na rukovanje.",
    "cookingEffects.summary": "Dio hlapljive arome gubi se s parom; oštrina ostaje.",
    "finishedBaitEffects.summary": "Mamci s jakom, postojanom notom češnjaka.",
    "limitations[0]": "Jačina ovisi o proizvodu.",
    "limitations[1]": "Jak: predoziranje može odbiti ribu.",
    "comparisons[0].summary": "Češnjak u prahu blaži je i dodaje tijelo; {{ingredient:super_garlic_concentrate}} je daleko jači.",
}
PLAIN["super_garlic_concentrate"] = {
    "whatIsIt": "Koncentrirani tekući češnjak.",
    "whyUseIt": "• Dodaje jaku notu češnjaka\n• Jak u malim količinama\n• Koristite 1–5 ml po kg suhe smjese",
    "inTheDough": "Umiješajte ga u jaja ili ulje.",
    "duringCooking": "Dio arome gubi se pri kuhanju.",
    "finishedBait": "Mamci s jakom notom češnjaka.",
    "watchOut": "• Miris se dugo zadržava\n• Previše može odbiti ribu",
    "comparedWith[0].text": "Češnjak u prahu je blaži.",
}

TECHNICAL["sweet_cream_flavour"] = {
    "identity.shortDefinition": "Aroma slatkog vrhnja: koncentrat ekstra slatke arome vrhnja.",
    "primaryFunctions[0]": "Daje mamcu zaobljen, postojan sladak miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Slatke i kremaste note temelje se na vanilinu, laktonima, diacetilu i spojevima karamele, koji su manje hlapljivi od voćnih estera i bolje podnose kuhanje.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Slađa inačica arome vrhnja.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Aroma vrhnja glađa je i manje slatka.",
}
PLAIN["sweet_cream_flavour"] = {
    "whatIsIt": "Ekstra slatka aroma vrhnja, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu zaobljen, postojan sladak miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Predozirana može biti preslatka",
    "comparedWith[0].text": "Aroma vrhnja manje je slatka.",
}

TECHNICAL["sweet_whey_powder"] = {
    "identity.shortDefinition": "Sušena slatka sirutka iz sirarstva: uglavnom laktoza, s 12 posto proteina. U isporučenom stanju oko 12 posto proteina i 1 posto masti.",
    "primaryFunctions[0]": "Dodaje kremast okus, sladak od laktoze, koji se dobro otpušta.",
    "primaryFunctions[1]": "Dodaje topljivu suhu tvar mlijeka s malo masti.",
    "primaryFunctions[2]": "Tijekom kuhanja malo posmeđi i karamelizira, pa dodaje notu kuhanog mlijeka.",
    "mechanisms[0].summary": "Uglavnom laktoza s 12 posto mliječnog proteina i 1 posto mliječne masti; laktoza i proteini sirutke otapaju se i otpuštaju.",
    "mechanisms[1].summary": "Laktoza pri zagrijavanju reagira s mliječnim proteinom i daje smeđu boju i note nalik karameli.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese u slatkim, kremastim i voćnim mamcima.",
    "doughEffects.summary": "Djelomično se otapa i čini tijesto mekšim i glađim; veže u najboljem slučaju umjereno.",
    "cookingEffects.summary": "Malo posmeđi i omekšava stvrdnjavanje; dugo kuhanje zatamnjuje mamac.",
    "finishedBaitEffects.summary": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "limitations[0]": "Laktoza privlači vlagu: čuvajte je zatvorenu.",
    "limitations[1]": "Veliki udjeli omekšavaju mamac i skraćuju njegov vijek u vodi.",
    "comparisons[0].summary": "{{ingredient:whey_protein}} je protein koncentriran iz sirutke; slatka sirutka u prahu uglavnom je šećer i više zaslađuje nego što veže.",
}
PLAIN["sweet_whey_powder"] = {
    "whatIsIt": "Sušena slatka sirutka iz sirarstva; uglavnom laktoza. Oko 12 posto proteina i 1 posto masti.",
    "whyUseIt": "• Kremast, sladak okus koji se dobro otpušta\n• Suha tvar mlijeka s malo masti\n• Nota kuhanog mlijeka",
    "inTheDough": "Tijesto je mekše i glađe.",
    "duringCooking": "Malo posmeđi i omekšava stvrdnjavanje.",
    "finishedBait": "Mekši mamci sa slatkim, kremastim otpuštanjem.",
    "watchOut": "• Čuvajte zatvoreno: privlači vlagu\n• Previše daje meke mamce",
    "comparedWith[0].text": "Protein sirutke uglavnom je protein; ovo je uglavnom šećer.",
}

TECHNICAL["swiss_cheesestim"] = {
    "identity.shortDefinition": "Swiss Cheesestim: stimulans okusa u prahu s okusom švicarskog sira, pod robnom markom.",
    "primaryFunctions[0]": "Dodaje bogat okus sira.",
    "primaryFunctions[1]": "Dodaje topljivi okus koji se brzo otpušta.",
    "mechanisms[0].summary": "Njegovi topljivi spojevi okusa otapaju se i brzo otpuštaju iz mamca; mliječni spojevi okusa otpuštaju se s topljivim nosačem.",
    "practicalUses.summary": "0,5 do 2 posto suhe smjese, doziranje prema etiketi.",
    "doughEffects.summary": "Otapa se u tekućinama; ne utječe na vezanje.",
    "cookingEffects.summary": "Uglavnom stabilan tijekom kuhanja; dio prelazi u vodu.",
    "finishedBaitEffects.summary": "Brzo otpuštanje okusa u prvim satima.",
    "limitations[0]": "Recept određuje proizvođač; učinak i jačinu nije moguće provjeriti s etikete.",
    "limitations[1]": "Higroskopan; čuvajte ga zatvorenog i na suhom.",
    "comparisons[0].summary": "Maslačna kiselina oštra je gornja nota sira; {{ingredient:swiss_cheesestim}} daje zaobljeniji okus sira.",
}
PLAIN["swiss_cheesestim"] = {
    "whatIsIt": "Prah s okusom sira.",
    "whyUseIt": "• Dodaje bogat okus sira.\n• Brzo otpušta okus\n• Koristite 0,5–2 % suhe smjese",
    "inTheDough": "Otapa se; tijesto se ne mijenja.",
    "duringCooking": "Uglavnom podnese kuhanje.",
    "finishedBait": "Brzo otpuštanje okusa.",
    "watchOut": "• Proizvođačev recept: jačina varira\n• Čuvajte zatvoreno",
    "comparedWith[0].text": "Maslačna kiselina je oštrija.",
}

TECHNICAL["talin"] = {
    "identity.shortDefinition": "Talin u prahu: pojačivač slatkog okusa na bazi taumatina, na nosaču.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (na bazi taumatina), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,05 do 0,3 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Jačina ovisi o proizvodu.",
    "comparisons[0].summary": "Tekući oblik ujednačenije se dozira u jaja; {{ingredient:talin}} zadržava smjesu suhom.",
}
PLAIN["talin"] = {
    "whatIsIt": "Talin u prahu: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (na bazi taumatina)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,05–0,3 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Tekući oblik lakše se ujednačeno umiješa.",
}

TECHNICAL["talin_sweetener"] = {
    "identity.shortDefinition": "Talin sladilo (tekuće): tekući koncentrat sladila na bazi taumatina.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (na bazi taumatina), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,1 do 0,5 posto suhe smjese (1 do 5 ml po kg).",
    "doughEffects.summary": "Umiješa se u tekućine; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Jačina ovisi o proizvodu.",
    "comparisons[0].summary": "Prah zadržava smjesu suhom; {{ingredient:talin_sweetener}} se ujednačeno raspoređuje kroz jaja.",
}
PLAIN["talin_sweetener"] = {
    "whatIsIt": "Talin sladilo (tekuće): vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (na bazi taumatina)\n• Zaokružuje voćne i slatke okuse\n• Koristite 1–5 ml po kg suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Proizvodi se razlikuju",
    "comparedWith[0].text": "Prah zadržava smjesu suhom.",
}

TECHNICAL["tapioca_flour"] = {
    "identity.shortDefinition": "Brašno od tapioke: brašno od manioke koje je gotovo čisti škrob, laganog, elastičnog stvrdnjavanja.",
    "primaryFunctions[0]": "Nakon kuhanja veže uz lagano, elastično stvrdnjavanje.",
    "primaryFunctions[1]": "Nosi smjesu kao neutralna baza bez glutena.",
    "mechanisms[0].summary": "Škrob manioke želatinizira na prilično niskoj temperaturi i stvara bistar, rastezljiv gel.",
    "practicalUses.summary": "Koristi se u 3 do 50 posto suhe smjese kao nosač.",
    "doughEffects.summary": "Glatko se valja; sirovo tijesto blago je sklisko.",
    "cookingEffects.summary": "Tijekom kuhanja stvrdne se elastično i blago prozirno.",
    "finishedBaitEffects.summary": "Elastični, umjereno čvrsti mamci.",
    "limitations[0]": "Bez proteina: samo nosač.",
    "limitations[1]": "Veliki udjeli daju žilave, gumaste mamce.",
    "comparisons[0].summary": "{{ingredient:tapioca_starch}} je rafinirani škrob koji se u manjoj dozi koristi kao vezivo; brašno se koristi za volumen.",
}
PLAIN["tapioca_flour"] = {
    "whatIsIt": "Brašno od manioke, gotovo čisti škrob.",
    "whyUseIt": "• Lagano, elastično stvrdnjavanje nakon kuhanja\n• Neutralan volumen bez glutena",
    "inTheDough": "Glatko se valja; malo je sklisko.",
    "duringCooking": "Pri kuhanju se stvrdne elastično.",
    "finishedBait": "Elastični, prilično čvrsti mamci.",
    "watchOut": "• Bez proteina\n• Previše čini mamce žilavima",
    "comparedWith[0].text": "Škrob tapioke rafinirano je vezivo; brašno daje volumen.",
}

TECHNICAL["tapioca_starch"] = {
    "identity.shortDefinition": "Škrob manioke; kuhanjem daje bistar, elastičan gel.",
    "primaryFunctions[0]": "Veže mamac nakon što želatinizira tijekom kuhanja.",
    "primaryFunctions[1]": "Daje glatku, zategnutu koru.",
    "mechanisms[0].summary": "Škrob manioke želatinizira na prilično niskoj temperaturi i stvara bistar, rastezljiv gel.",
    "practicalUses.summary": "Koristi se u 2 do 10 posto suhe smjese kao vezivo.",
    "doughEffects.summary": "U sirovom tijestu gladak je i blago sklizak.",
    "cookingEffects.summary": "Tijekom kuhanja bubri i želatinizira, a zatim se stvrdne dok se mamac hladi.",
    "finishedBaitEffects.summary": "Mamci glatke kore koji se dobro drže na okupu.",
    "limitations[0]": "Veže tek nakon kuhanja: ne pomaže mrvljivom sirovom tijestu.",
    "limitations[1]": "Previše daje staklastu koru koja sporo otpušta.",
    "comparisons[0].summary": "{{ingredient:potato_starch}} više bubri i malo jače veže.",
}
PLAIN["tapioca_starch"] = {
    "whatIsIt": "Rafinirani škrob manioke.",
    "whyUseIt": "• Veže nakon kuhanja\n• Glatka, zategnuta kora",
    "inTheDough": "U sirovom tijestu gladak je i blago sklizak.",
    "duringCooking": "Pri kuhanju bubri i stvrdne se dok se hladi.",
    "finishedBait": "Mamci glatke kore koji se drže na okupu.",
    "watchOut": "• Veže tek nakon kuhanja\n• Previše daje tvrdu koru",
    "comparedWith[0].text": "Krumpirov škrob veže malo jače.",
}

TECHNICAL["taurine"] = {
    "identity.shortDefinition": "Taurin: sumporna aminosulfonska kiselina koju mnoge ribe snažno osjete; slobodan, topljiv prah.",
    "primaryFunctions[0]": "Dodaje podražaj okusa koji ribe osjete već u niskim razinama.",
    "primaryFunctions[1]": "Odgovara mamcima od ribe i plodova mora.",
    "mechanisms[0].summary": "Taurina ima mnogo u mesu riba i školjkaša; otapa se i otpušta te daje signal okusa nalik morskom.",
    "practicalUses.summary": "0,1 do 1 posto suhe smjese.",
    "doughEffects.summary": "Ne utječe na rukovanje.",
    "cookingEffects.summary": "Vrlo toplinski stabilan.",
    "finishedBaitEffects.summary": "Ujednačeno otpuštanje morskog signala okusa.",
    "limitations[0]": "Reakcije se razlikuju među vrstama; dokazi za šarana su proturječni.",
    "limitations[1]": "Ne dodaje proteinsku vrijednost.",
    "comparisons[0].summary": "Betain je širi, slađi stimulans; {{ingredient:taurine}} daje morsku notu.",
}
PLAIN["taurine"] = {
    "whatIsIt": "Sumporni aminospoj koji se nalazi u ribama i školjkašima.",
    "whyUseIt": "• Morski signal okusa\n• Odgovara mamcima od ribe i plodova mora\n• Koristite 0,1–1 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Vrlo stabilan pri kuhanju.",
    "finishedBait": "Ujednačeno otpuštanje morskog okusa.",
    "watchOut": "• Dokazi za šarana su proturječni\n• Ne računa se kao protein",
    "comparedWith[0].text": "Betain je slađi i šireg učinka.",
}

TECHNICAL["thaumatin"] = {
    "identity.shortDefinition": "Taumatin: slatki protein iz ploda katemfe, jedno od najintenzivnijih poznatih sladila, koje i pojačava okus.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (tisućama puta jače od šećera), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "0,005 do 0,05 posto suhe smjese.",
    "doughEffects.summary": "U tim količinama ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Kao protein može dugim zagrijavanjem izgubiti slatkoću.",
    "comparisons[0].summary": "Talin u prahu proizvod je na bazi taumatina na nosaču; {{ingredient:thaumatin}} u čistom obliku daleko je jači po gramu.",
}
PLAIN["thaumatin"] = {
    "whatIsIt": "Taumatin: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (tisućama puta jače od šećera)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,005–0,05 % suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Dugo kuhanje može ga oslabiti",
    "comparedWith[0].text": "Talin je taumatin na nosaču, slabiji po gramu.",
}

TECHNICAL["thaumatin_liquid"] = {
    "identity.shortDefinition": "Tekući taumatin: taumatin otopljen u tekućem nosaču radi lakšeg doziranja.",
    "primaryFunctions[0]": "Snažno zaslađuje mamac (taumatin u otopini), a ne dodaje volumen.",
    "primaryFunctions[1]": "Zaokružuje slatke i voćne okuse.",
    "mechanisms[0].summary": "Intenzivna sladila djeluju na receptore slatkog okusa već u sićušnim koncentracijama, pa zaslađuju bez dodavanja volumena; koliko snažno šarani reagiraju na sladila namijenjena ljudima, nije sigurno.",
    "practicalUses.summary": "Računa se s tekućim sastojcima, 0,05 do 0,3 posto suhe smjese (0,5 do 3 ml po kg).",
    "doughEffects.summary": "Umiješa se u tekućine; ne utječe na rad s tijestom.",
    "cookingEffects.summary": "Podnosi uobičajeno kuhanje.",
    "finishedBaitEffects.summary": "Slatki okus koji se iz mamca otpušta zajedno s topljivim dijelom.",
    "limitations[0]": "Predoziranje daje gorak ili metalan okus.",
    "limitations[1]": "Jačina ovisi o koncentraciji proizvoda.",
    "comparisons[0].summary": "Prah je jači po gramu; {{ingredient:thaumatin_liquid}} se lakše ujednačeno dozira.",
}
PLAIN["thaumatin_liquid"] = {
    "whatIsIt": "Tekući taumatin: vrlo jako sladilo.",
    "whyUseIt": "• Snažno zaslađuje (taumatin u otopini)\n• Zaokružuje voćne i slatke okuse\n• Koristite 0,5–3 ml po kg suhe smjese",
    "inTheDough": "Tijesto se ne mijenja.",
    "duringCooking": "Podnosi kuhanje.",
    "finishedBait": "Slatko otpuštanje iz mamca.",
    "watchOut": "• Previše daje gorak okus\n• Proizvodi se razlikuju po jačini",
    "comparedWith[0].text": "Prah je jači, ali ga je teže dozirati.",
}

TECHNICAL["tiger_nut_flavour"] = {
    "identity.shortDefinition": "Aroma tigrova oraha: koncentrat slatke arome tigrova oraha.",
    "primaryFunctions[0]": "Daje mamcu topao, postojan orašast miris.",
    "primaryFunctions[1]": "Označava mamac tako da ga ribe mogu naučiti prepoznati.",
    "mechanisms[0].summary": "Aroma je u nosaču, obično propilen glikolu ili etanolu, koji se miješa s jajima i otpušta iz mamca s topljivim dijelom.",
    "mechanisms[1].summary": "Orašaste i pržene note uglavnom potječu od pirazina i srodnih spojeva koji nastaju prženjem; prilično su postojani na toplini.",
    "practicalUses.summary": "2 do 6 ml po kg suhe smjese (0,2 do 0,6 posto), umiješano u jaja prije praškastih sastojaka. Odgovara partiklima i mamcima od orašastih plodova.",
    "doughEffects.summary": "Umiješa se u jaja; u tim količinama ne utječe na vezanje.",
    "cookingEffects.summary": "Dio najhlapljivije arome odlazi s parom; kratko kuhanje zadrži više.",
    "finishedBaitEffects.summary": "Aroma se ujednačeno otpušta prvih dana i slabi kako mamac stari.",
    "limitations[0]": "Jačina i sastav razlikuju se među proizvođačima; počnite s malom količinom i slijedite etiketu.",
    "limitations[1]": "Predoziranje daje opor, kemijski miris koji može odbiti ribu.",
    "limitations[2]": "Aroma dodaje samo miris i okus: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Krupica od tigrova oraha donosi prave šećere i vlakna; {{ingredient:tiger_nut_flavour}} daje samo miris.",
}
PLAIN["tiger_nut_flavour"] = {
    "whatIsIt": "Slatka aroma tigrova oraha, kao tekući koncentrat.",
    "whyUseIt": "• Daje mamcu topao, postojan orašast miris\n• Ribe ga mogu naučiti prepoznati\n• Koristite 2–6 ml po kg suhe smjese",
    "inTheDough": "Umiješajte je u jaja; tijesto se ne mijenja.",
    "duringCooking": "Dio mirisa ispari; kratko kuhanje zadrži više.",
    "finishedBait": "Miris je najjači prvih dana, zatim slabi.",
    "watchOut": "• Proizvođači se razlikuju: počnite s malo\n• Previše opor miriše\n• Slatka i jaka",
    "comparedWith[0].text": "Krupica od tigrova oraha je hrana; ovo je samo aroma.",
}

TECHNICAL["tiger_nut_meal"] = {
    "identity.shortDefinition": "Srednje mljevena krupica od tigrova oraha; slatka, otvorene teksture. U isporučenom stanju oko 24 posto masti i 8 posto vlakana; prirodno slatka.",
    "primaryFunctions[0]": "Dodaje sladak, orašast okus koji šarani rado uzimaju.",
    "primaryFunctions[1]": "Upija tekućine i arome.",
    "primaryFunctions[2]": "Dodaje teksturu i energiju.",
    "mechanisms[0].summary": "Tigrovi orasi su gomolji bogati šećerima, škrobom, vlaknima i uljem vrlo sličnim maslinovu; šećeri se otapaju i otpuštaju dok čestice upijaju vodu.",
    "practicalUses.summary": "Koristi se u 5 do 20 posto suhe smjese, izravno u smjesu: čestice omekšaju u tijestu i tijekom kuhanja.",
    "doughEffects.summary": "Grubo i otvoreno; čestice sporo upijaju tekućinu, pa neka tijesto odstoji prije nego što dodate još.",
    "cookingEffects.summary": "Čestice omekšaju tijekom kuhanja; sladak okus dolazi do izražaja.",
    "finishedBaitEffects.summary": "Slatki, blago hrskavi mamci sa slatkim otpuštanjem.",
    "limitations[0]": "Čestice nastavljaju upijati tekućinu i nakon miješanja: procijenite tijesto tek kad odstoji.",
    "limitations[1]": "Slabo veže: treba jaje ili veziva.",
    "limitations[2]": "Ulje s vremenom ustajali.",
    "comparisons[0].summary": "{{ingredient:tiger_nut_flour}} je finije i glađe.",
}
PLAIN["tiger_nut_meal"] = {
    "whatIsIt": "Srednje mljevena krupica od tigrova oraha.",
    "whyUseIt": "• Sladak orašast okus koji šarani vole\n• Upija tekućine i arome\n• Tekstura i energija",
    "inTheDough": "Grubo i otvoreno; neka odstoji prije dodavanja tekućine.",
    "duringCooking": "Omekša pri kuhanju; slatkoća dolazi do izražaja.",
    "finishedBait": "Slatki mamci sa slatkim otpuštanjem.",
    "watchOut": "• Neka tijesto odstoji prije dodavanja tekućine\n• Treba jaje ili veziva\n• Neka bude svježe",
    "comparedWith[0].text": "Brašno je finije.",
}

TECHNICAL["titanium_dioxide"] = {
    "identity.shortDefinition": "Titanijev dioksid: bijeli mineralni pigment za svijetle, pokrivne mamce za udicu; od 2022. više nije dopušten u hrani u EU (ranije E171).",
    "primaryFunctions[0]": "Mamci za udicu postaju jarko bijeli i neprozirni.",
    "primaryFunctions[1]": "Posvjetljuje druge boje do pastelnih nijansi.",
    "mechanisms[0].summary": "Njegove fine čestice vrlo snažno raspršuju svjetlost i prekrivaju prirodnu boju smjese.",
    "practicalUses.summary": "0,05 do 0,5 posto suhe smjese, samo za mamce za udicu; dozirajte dok ne postignete nijansu.",
    "doughEffects.summary": "Izbjeljuje tijesto; za ujednačenu boju pomiješajte ga s praškastim sastojcima.",
    "cookingEffects.summary": "Kuhanje na njega ne utječe.",
    "finishedBaitEffects.summary": "Jarko bijeli, neprozirni mamci za udicu.",
    "limitations[0]": "Od 2022. više nije odobren kao prehrambeni aditiv u EU jer se nije mogla isključiti sumnja na genotoksičnost; prije upotrebe provjerite propise.",
    "limitations[1]": "Inertan i netopljiv: bez hranjive vrijednosti.",
    "comparisons[0].summary": "Biserni liskun dodaje svjetlucanje; {{ingredient:titanium_dioxide}} daje mat, neprozirnu bijelu.",
}
PLAIN["titanium_dioxide"] = {
    "whatIsIt": "Bijeli mineralni pigment.",
    "whyUseIt": "• Jarko bijeli mamci za udicu\n• Posvjetljuje druge boje\n• Koristite 0,05–0,5 % suhe smjese",
    "inTheDough": "Izbjeljuje tijesto.",
    "duringCooking": "Kuhanje ga ne mijenja.",
    "finishedBait": "Jarko bijeli, neprozirni mamci za udicu.",
    "watchOut": "• Od 2022. zabranjen u hrani u EU: provjerite propise\n• Bez hranjive vrijednosti",
    "comparedWith[0].text": "Biserni liskun svjetluca; titanijev dioksid je mat bijel.",
}

TECHNICAL["toasted_maize_meal"] = {
    "identity.shortDefinition": "Pržena kukuruzna prekrupa s aromom keksa i karamele. U isporučenom stanju oko 8,5 posto proteina i 3,8 posto masti.",
    "primaryFunctions[0]": "Dodaje slatki okus kukuruza i jarko žutu boju.",
    "primaryFunctions[1]": "Otvara teksturu, pa mamac upija vodu i raspada se.",
    "primaryFunctions[2]": "Dodaje prženu, karameliziranu aromu.",
    "mechanisms[0].summary": "Kukuruzni škrob pri uobičajenom kuhanju želatinizira samo na površini krupnih čestica, pa čestice ostaju odvojene, a vezanje je slabo do umjereno.",
    "mechanisms[1].summary": "Kukuruz nosi žute karotenoide, a njegov protein siromašan je lizinom i triptofanom.",
    "practicalUses.summary": "Koristi se u 3 do 40 posto suhe smjese u slatkim bazama i bazama u stilu partikla.",
    "doughEffects.summary": "Krupne čestice sporo upijaju tekućinu i daju mrvljivo tijesto; neka odstoji prije valjanja.",
    "cookingEffects.summary": "Čestice omekšaju na površini i ostaju odvojene; mamac se umjereno učvrsti.",
    "finishedBaitEffects.summary": "Otvoreni, mrvljivi mamci koji se raspadaju i brzo otpuštaju atraktore.",
    "limitations[0]": "Slabo veže: krupne granulacije trebaju jaja i veziva da se drže.",
    "limitations[1]": "Siromašna lizinom: nosač, a ne izvor proteina.",
    "comparisons[0].summary": "{{ingredient:maize_meal}} nije pržena i blaža je; prženje dodaje aromu karamele i malo privlačnosti.",
}
PLAIN["toasted_maize_meal"] = {
    "whatIsIt": "Pržena kukuruzna prekrupa s aromom keksa.",
    "whyUseIt": "• Slatki okus kukuruza i žuta boja\n• Otvara teksturu\n• Dodaje prženu, karameliziranu aromu",
    "inTheDough": "Sporo upija tekućinu i mrvljiva je; neka odstoji.",
    "duringCooking": "Čestice omekšaju izvana i ostaju odvojene.",
    "finishedBait": "Otvoreni mamci koji se brzo raspadaju.",
    "watchOut": "• Treba jaja i veziva da se drži\n• Slab protein",
    "comparedWith[0].text": "Obična kukuruzna prekrupa je blaža.",
}

TECHNICAL["toasted_soya_flour"] = {
    "identity.shortDefinition": "Prženo punomasno sojino brašno; orašasto i slatko. U isporučenom stanju oko 38 posto proteina i 20 posto masti.",
    "primaryFunctions[0]": "Daje biljni protein (38 posto) s najboljim omjerom aminokiselina među uobičajenim mahunarkama.",
    "primaryFunctions[1]": "Dodaje sojino ulje za energiju i bogat, slatko-orašast okus.",
    "primaryFunctions[2]": "Umjereno veže i dobro upija vodu.",
    "mechanisms[0].summary": "Sojin protein bogat je lizinom, ali siromašan metioninom; ulje ostaje u brašnu.",
    "mechanisms[1].summary": "Sirova soja sadrži inhibitore tripsina i zelen okus mahunarki; toplinska obrada prženjem inaktivira većinu inhibitora i zaslađuje okus.",
    "practicalUses.summary": "Koristi se u 5 do 25 posto suhe smjese u bazama od ribljeg brašna, hrane za ptice i orašastih plodova kao jeftiniji protein.",
    "doughEffects.summary": "Upija prilično tekućine i daje glatko tijesto koje je na dodir bogato i blago uljasto.",
    "cookingEffects.summary": "Tijekom kuhanja učvrsti se s jajem.",
    "finishedBaitEffects.summary": "Umjereno čvrsti mamci sa slatkastim otpuštanjem orašastih plodova i mahunarki te malo ulja.",
    "limitations[0]": "Siromašno metioninom: kombinirajte ga sa životinjskim proteinom.",
    "limitations[1]": "Ulje s vremenom ustajali: čuvajte ga na hladnom.",
    "limitations[2]": "Veliki udjeli daju guste, teške mamce.",
    "comparisons[0].summary": "{{ingredient:soya_flour_full_fat}} je toplinski obrađeno, ali manje prženo, pa je blaže.",
}
PLAIN["toasted_soya_flour"] = {
    "whatIsIt": "Prženo punomasno sojino brašno; orašasto i slatko. Oko 38 posto proteina i 20 posto masti.",
    "whyUseIt": "• Povoljan biljni protein\n• Sojino ulje i bogat orašast okus\n• Umjereno veže",
    "inTheDough": "Upija prilično tekućine; tijesto je glatko i malo uljasto.",
    "duringCooking": "Učvrsti se s jajem.",
    "finishedBait": "Umjereno čvrsti mamci sa slatkastim, orašastim otpuštanjem.",
    "watchOut": "• Kombinirajte ga sa životinjskim proteinom\n• Čuvajte na hladnom: ulje ustajali\n• Veliki udjeli daju guste mamce",
    "comparedWith[0].text": "Obično punomasno sojino brašno je blaže.",
}
