"""Italian: esca, boilie, mix base, legante, attrazione, rilascio (as the interface)."""

TECHNICAL = {
    "autolysed_yeast": {
        "identity.shortDefinition":
            "Lievito autolisato: lievito intero scomposto dai suoi stessi enzimi; la frazione solubile e sapida "
            "insieme alle pareti cellulari, circa il 50 per cento di proteine.",
        "primaryFunctions[0]": "Aggiunge un'attrazione di lievito ricca e sapida che funziona tutto l'anno.",
        "primaryFunctions[1]": "Aumenta le proteine e le vitamine del gruppo B.",
        "mechanisms[0].summary":
            "Le cellule di lievito essiccate apportano proteine, vitamine del gruppo B e pareti cellulari; la "
            "parte solubile e sapida viene rilasciata gradualmente, mentre le pareti cellulari restano nell'esca.",
        "practicalUses.summary":
            "Dall'1 al 10 per cento del mix secco; così come fornito, circa il 50 per cento di proteine e l'1 per "
            "cento di grassi.",
        "doughEffects.summary":
            "La parte solubile si scioglie nelle uova mentre le pareti cellulari assorbono liquido, per cui "
            "l'impasto si rassoda un po' durante il riposo.",
        "cookingEffects.summary": "Cambia poco in bollitura.",
        "finishedBaitEffects.summary": "Esche sapide, ricche di vitamine del gruppo B, con un rilascio costante.",
        "limitations[0]": "Dal sapore deciso: oltre il 10 per cento circa domina l'esca.",
        "limitations[1]": "Parte del suo azoto è acido nucleico, non proteina.",
        "comparisons[0].summary":
            "L'estratto di lievito è privo di pareti cellulari e completamente solubile; "
            "{{ingredient:autolysed_yeast}} le conserva e rilascia più lentamente.",
    },
}

PLAIN = {
    "autolysed_yeast": {
        "whatIsIt": "Lievito scomposto dai suoi stessi enzimi.",
        "whyUseIt": "• Attrazione sapida di lievito\n• Aggiunge proteine e vitamine del gruppo B\n"
                    "• Usare l'1–10 % del mix secco",
        "inTheDough": "Si rassoda un po' durante il riposo.",
        "duringCooking": "Cambia poco in bollitura.",
        "finishedBait": "Esche sapide con un rilascio costante.",
        "watchOut": "• Non esagerare\n• Non tutto il suo azoto è proteina",
        "comparedWith[0].text": "L'estratto di lievito è completamente solubile.",
    },
}

TECHNICAL["betaine"] = {
    "identity.shortDefinition": "Betaina anidra (trimetilglicina) da barbabietola da zucchero: uno stimolante alimentare molto solubile, dal gusto dolce e sapido.",
    'primaryFunctions[0]': "Stimola l'alimentazione: è uno degli additivi per esche più noti.",
    "primaryFunctions[1]": "Aggiunge un gusto dolce e sapido che viene rilasciato in fretta, anche in acqua fredda.",
    'mechanisms[0].summary': "La betaina (trimetilglicina) è molto solubile ed è uno stimolante alimentare ben documentato per molti pesci; viene rilasciata in fretta dall'esca e continua ad agire in acqua fredda.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, mescolata alle polveri o sciolta nelle uova.",
    'doughEffects.summary': "Si scioglie e richiama umidità; l'impasto può ammorbidirsi un po'.",
    'cookingEffects.summary': "Resiste alla bollitura; una parte passa nell'acqua.",
    'finishedBaitEffects.summary': "Rapido rilascio di gusto in pastura; l'effetto è più forte nelle prime ore.",
    "limitations[0]": "Igroscopica: conservarla ben chiusa.",
    'limitations[1]': "Si dilava in fretta: non resta a lungo nell'esca.",
    "comparisons[0].summary": "La betaina HCl è il sale acido e abbassa il pH; {{ingredient:betaine}} è neutra.",
    "comparisons[1].summary": "La betaina liquida è lo stesso principio in acqua, per dip e paste.",
}

TECHNICAL["sea_salt"] = {
    "identity.shortDefinition": "Sale marino da evaporazione: soprattutto cloruro di sodio con piccole quantità di sali di magnesio, calcio e potassio.",
    'primaryFunctions[0]': "Insaporisce l'esca e arrotonda i sapori dolci e sapidi.",
    'primaryFunctions[1]': "Aggiunge minerali e abbassa leggermente l'attività dell'acqua.",
    'mechanisms[0].summary': "Il cloruro di sodio disciolto abbassa l'attività dell'acqua e rafforza il gusto salato; dallo 0,5 al 2 per cento del mix secco il suo effetto sui microbi è piccolo rispetto a umettanti e conservanti.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco; restare sotto il 2 per cento.",
    'doughEffects.summary': "Si scioglie nelle uova; a queste dosi cambia poco la lavorazione dell'impasto.",
    'cookingEffects.summary': "Resta nell'esca; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Un gusto sapido che viene rilasciato in fretta in acqua.",
    'limitations[0]': "Oltre il 2 per cento circa l'esca diventa aspra e il sale richiama acqua dalla pelle.",
    'limitations[1]': "Alle dosi di un'esca non è un conservante.",
    'comparisons[0].summary': "Il salgemma è cloruro di sodio quasi puro; {{ingredient:sea_salt}} porta un po' più degli altri minerali marini.",
}

TECHNICAL["yeast_extract_powder"] = {
    "identity.shortDefinition": "Estratto di lievito in polvere: la frazione solubile del lievito essiccata a spruzzo, circa il 60 per cento di proteine.",
    'primaryFunctions[0]': "Aggiunge un'attrazione di lievito forte e sapida che funziona tutto l'anno.",
    "primaryFunctions[1]": "Aumenta le proteine e le vitamine del gruppo B.",
    'mechanisms[0].summary': "L'estratto di lievito è l'interno solubile delle cellule di lievito: peptidi, amminoacidi liberi (soprattutto glutammato) e nucleotidi, che si sciolgono quasi del tutto e danno un rilascio sapido e forte.",
    'practicalUses.summary': "Dall'1 al 5 per cento del mix secco; così come fornito, circa il 60 per cento di proteine e lo 0,5 per cento di grassi.",
    'doughEffects.summary': "La polvere si scioglie nelle uova e rende l'impasto marrone e un po' appiccicoso; dà sapore, non struttura.",
    'cookingEffects.summary': "Una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Rilascio sapido e forte, soprattutto subito dopo il lancio.",
    "limitations[0]": "Igroscopico: conservarlo ben chiuso, altrimenti diventa un blocco duro.",
    "limitations[1]": "Parte del suo azoto è acido nucleico, non proteina.",
    "comparisons[0].summary": "Il lievito di birra rilascia lentamente; {{ingredient:yeast_extract_powder}} si scioglie quasi del tutto.",
}

TECHNICAL["tiger_nut_flour"] = {
    "identity.shortDefinition": "Farina di tiger nut: tuberi di Cyperus esculentus macinati fini; dolce, dal gusto di frutta secca e ricca di fibre. Così come fornita, circa il 24 per cento di grassi e il 7 per cento di fibre; naturalmente dolce.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di frutta secca che le carpe prendono volentieri.",
    "primaryFunctions[1]": "Assorbe liquidi e aromi.",
    "primaryFunctions[2]": "Aggiunge consistenza ed energia.",
    'mechanisms[0].summary': "I tiger nut sono tuberi ricchi di zuccheri, amido, fibre e un olio molto simile a quello d'oliva; gli zuccheri si sciolgono e vengono rilasciati mentre le particelle assorbono acqua.",
    'practicalUses.summary': "Dal 5 al 20 per cento del mix secco in esche alla frutta secca, al pastoncino e ai particle, per il suo gusto dolce di frutta secca; fibre e grassi mantengono l'esca aperta e morbida.",
    "doughEffects.summary": "Liscia e assorbente; assorbe liquido e lega poco.",
    "cookingEffects.summary": "Le particelle si ammorbidiscono in bollitura; il gusto dolce si sente.",
    'finishedBaitEffects.summary': "Esche dolci, un po' croccanti, con un rilascio zuccherino.",
    'limitations[0]': "Le particelle continuano ad assorbire liquido dopo l'impasto: giudicare l'impasto solo dopo il riposo.",
    "limitations[1]": "Lega poco: servono uova o leganti.",
    'limitations[2]': "L'olio irrancidisce col tempo.",
    "comparisons[0].summary": "{{ingredient:ground_tiger_nuts}} è grossolano e croccante; la farina si mescola in modo uniforme e rilascia più in fretta.",
}

PLAIN["betaine"] = {
    "whatIsIt": "Uno stimolante alimentare naturale dalla barbabietola da zucchero.",
    "whyUseIt": "• Uno stimolante alimentare collaudato\n• Funziona bene in acqua fredda\n• Usare lo 0,5–2 % del mix secco",
    'inTheDough': "Si scioglie e può ammorbidire un po' l'impasto.",
    "duringCooking": "Resiste alla bollitura; una parte si dilava.",
    "finishedBait": "Il gusto viene rilasciato in fretta, più forte nelle prime ore.",
    "watchOut": "• Tenerla chiusa: assorbe umidità\n• Si dilava in fretta",
    "comparedWith[0].text": "La betaina HCl è la forma acida.",
    "comparedWith[1].text": "La betaina liquida è la stessa in acqua.",
}

PLAIN["sea_salt"] = {
    "whatIsIt": "Sale da acqua di mare evaporata, con alcuni minerali naturali.",
    'whyUseIt': "• Insaporisce l'esca\n• Arrotonda i sapori dolci e sapidi\n• Usare lo 0,5–2 % del mix secco",
    'inTheDough': "Si scioglie nelle uova; l'impasto si lavora allo stesso modo.",
    'duringCooking': "Resta quasi tutto nell'esca.",
    "finishedBait": "Un gusto sapido che viene rilasciato in fretta.",
    "watchOut": "• Restare sotto il 2 %\n• A queste dosi non conserva le esche",
    "comparedWith[0].text": "Il salgemma è sale quasi puro; il sale marino ha qualche minerale in più.",
}

PLAIN["yeast_extract_powder"] = {
    "whatIsIt": "La parte solubile e sapida del lievito, in polvere.",
    'whyUseIt': "• Attrazione sapida di lievito\n• Aggiunge proteine e vitamine del gruppo B\n• Usare l'1–5 % del mix secco",
    'inTheDough': "Rende l'impasto marrone e un po' appiccicoso; non lega.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Rilascio sapido e forte.",
    "watchOut": "• Tenerlo chiuso: fa grumi\n• Non tutto il suo azoto è proteina",
    "comparedWith[0].text": "Il lievito di birra rilascia lentamente.",
}

PLAIN["tiger_nut_flour"] = {
    "whatIsIt": "Tiger nut macinati fini; dolci e ricchi di fibre.",
    "whyUseIt": "• Gusto dolce di frutta secca che le carpe amano\n• Assorbe liquidi e aromi\n• Consistenza ed energia",
    "inTheDough": "Liscia e assetata; lega poco.",
    "duringCooking": "Si ammorbidisce in bollitura; la dolcezza si sente.",
    "finishedBait": "Esche dolci con un rilascio zuccherino.",
    'watchOut': "• Lasciare riposare l'impasto prima di aggiungere liquido\n• Servono uova o leganti\n• Usarla fresca",
    "comparedWith[0].text": "Le tiger nuts macinate sono più grossolane.",
}

TECHNICAL["whey_protein"] = {
    'identity.shortDefinition': "Concentrato di proteine del siero con circa l'80 per cento di proteine; solubile, dolce e molto digeribile. Così come fornito, circa l'80 per cento di proteine e il 6 per cento di grassi.",
    'primaryFunctions[0]': 'Aggiunge proteine del latte solubili e molto digeribili con una nota lattea dolce.',
    'primaryFunctions[1]': "Coagula col calore e aiuta a legare e rassodare l'esca.",
    'primaryFunctions[2]': 'Rilascia un segnale lattico delicato.',
    'mechanisms[0].summary': "Le proteine del siero, soprattutto la beta-lattoglobulina, si sciolgono nell'impasto e sopra i 70 gradi Celsius circa si dispiegano, unendosi in un gel coagulato dal calore che aiuta a rassodare l'esca.",
    'mechanisms[1].summary': "Le proteine solubili e il lattosio residuo si sciolgono e diffondono fuori dall'esca.",
    'practicalUses.summary': "Dal 3 al 20 per cento del mix secco come proteina del latte solubile e cremosa che lega un po' e rilascia bene; bilancia la durezza della caseina o di un'alta quota di farina di pesce.",
    'doughEffects.summary': "La proteina del siero si scioglie nelle uova e all'inizio rende l'impasto appiccicoso; si rassoda man mano che le farine assorbono il liquido, quindi lasciare riposare l'impasto prima di aggiungere altro mix secco.",
    'cookingEffects.summary': "Coagula con l'uovo in bollitura; l'esca si rassoda ma resta meno gommosa che con la caseina.",
    'finishedBaitEffects.summary': 'Esche digeribili con un rilascio lattico delicato e costante.',
    'limitations[0]': "L'attrazione è delicata: è una proteina di qualità più che un attrattore forte.",
    'limitations[1]': 'Richiama umidità: conservarla ben chiusa.',
    'comparisons[0].summary': '{{ingredient:acid_casein}} resta insolubile e dà durezza; la proteina del siero si scioglie, rilascia e coagula più morbida.',
}

TECHNICAL["dextrose"] = {
    'identity.shortDefinition': 'Destrosio (glucosio monoidrato): uno zucchero semplice, dolce circa tre quarti del saccarosio, che si scioglie in fretta.',
    'primaryFunctions[0]': "Addolcisce l'esca e aggiunge un rilascio che si scioglie in fretta.",
    'primaryFunctions[1]': 'Ammorbidisce la consistenza e aiuta a colorire la pelle.',
    'mechanisms[0].summary': "Lo zucchero si scioglie nel liquido dell'impasto, trattiene acqua e plastifica la rete di proteine e amido, ammorbidendo l'esca, ed esce facilmente in acqua.",
    'mechanisms[1].summary': 'Come zucchero riducente reagisce con le proteine in cottura (reazione di Maillard) e scurisce la pelle.',
    'practicalUses.summary': "Dall'1 all'8 per cento del mix secco come dolcificante pulito e rapido a sciogliersi, che nutre anche la nota di lievito dell'esca.",
    'doughEffects.summary': "Il destrosio si scioglie nelle uova e rende l'impasto un po' appiccicoso; in piccole quote cambia poco altro.",
    'cookingEffects.summary': "In parte passa nell'acqua; scurisce leggermente la pelle.",
    'finishedBaitEffects.summary': "Un rilascio dolce e solubile; le esche sono un po' più morbide.",
    'limitations[0]': 'Richiama umidità: le esche che ne contengono molto possono diventare appiccicose in conservazione.',
    'limitations[1]': 'Nutre lieviti e muffe nelle esche umide non conservate.',
    'comparisons[0].summary': "Il saccarosio è più dolce e non partecipa all'imbrunimento finché non si scinde; {{ingredient:dextrose}} imbrunisce più facilmente.",
}

TECHNICAL["liver_powder"] = {
    'identity.shortDefinition': 'Fegato in polvere: fegato bovino e suino essiccato e macinato, con circa il 65 per cento di proteine e il 12 per cento di grassi.',
    'primaryFunctions[0]': "Aggiunge un'attrazione ricca, sapida, rosso sangue.",
    'primaryFunctions[1]': 'Aumenta le proteine.',
    'mechanisms[0].summary': 'Il fegato è ricco di amminoacidi liberi, nucleotidi e ferro, che danno il suo rilascio sapido e rosso sangue.',
    'practicalUses.summary': 'Dal 2 al 10 per cento del mix secco in esche a base di farina di pesce e di carne, per un gusto sapido e ricco di ferro che viene rilasciato in modo costante.',
    'doughEffects.summary': "Scurisce l'impasto; il suo grasso lo rende un po' unto.",
    'cookingEffects.summary': 'Si rassoda un poco quando le sue proteine solubili coagulano.',
    'finishedBaitEffects.summary': "Esche scure e sapide dall'odore di carne.",
    'limitations[0]': 'Il suo grasso si ossida: conservarlo al fresco e ben chiuso.',
    'limitations[1]': "Intenso: troppo domina l'esca.",
    'comparisons[0].summary': 'La forma idrolizzata si scioglie e rilascia molto più in fretta; {{ingredient:liver_powder}} rilascia lentamente.',
}

TECHNICAL["peanut_flour"] = {
    'identity.shortDefinition': 'Farina di arachidi tostate parzialmente sgrassata; circa il 45 per cento di proteine e il 15 per cento di grassi.',
    'primaryFunctions[0]': 'Aggiunge proteine e un gusto dolce e sapido di frutta secca tostata.',
    'primaryFunctions[1]': 'Porta una quantità moderata di olio di arachidi.',
    'mechanisms[0].summary': "La sgrassatura parziale concentra le proteine; la tostatura aggiunge l'aroma di frutta secca tostata delle reazioni di imbrunimento.",
    'practicalUses.summary': 'Dal 5 al 20 per cento del mix secco nelle basi alla frutta secca.',
    'doughEffects.summary': 'Assorbe liquido e dà un impasto liscio; lega moderatamente.',
    'cookingEffects.summary': "Si rassoda con l'uovo; l'aroma di tostato resta.",
    'finishedBaitEffects.summary': 'Esche moderatamente sode con un rilascio di frutta secca tostata.',
    'limitations[0]': 'Le arachidi possono portare muffe da aflatossine: comprarla di qualità alimentare.',
    'limitations[1]': "L'olio irrancidisce: conservarla al fresco.",
    'comparisons[0].summary': "{{ingredient:peanut_hydrolysate}} rilascia subito il gusto di frutta secca; la farina costruisce l'esca e rilascia lentamente.",
}

PLAIN["whey_protein"] = {
    'whatIsIt': "Concentrato di proteine del siero; solubile, dolce e molto digeribile. Circa l'80 per cento di proteine.",
    'whyUseIt': "• Proteina del latte solubile e facile da digerire\n• Aiuta a legare e rassodare l'esca\n• Rilascio lattico delicato",
    'inTheDough': "Appiccicosa all'inizio, più soda dopo il riposo.",
    'duringCooking': "Coagula con l'uovo; soda ma non gommosa.",
    'finishedBait': 'Esche digeribili con un rilascio lattico delicato.',
    'watchOut': '• Gusto delicato: aggiungere altri attrattori\n• Conservarla ben chiusa',
    'comparedWith[0].text': 'La caseina acida indurisce le esche; il siero si scioglie e rilascia.',
}

PLAIN["dextrose"] = {
    'whatIsIt': 'Zucchero glucosio in polvere.',
    'whyUseIt': "• Addolcisce e rilascia in fretta\n• Ammorbidisce l'esca\n• Usare l'1–8 % del mix secco",
    'inTheDough': "Si scioglie nelle uova; l'impasto diventa un po' appiccicoso.",
    'duringCooking': "Una parte si dilava; la pelle si scurisce un po'.",
    'finishedBait': 'Esche dolci e più morbide.',
    'watchOut': '• Può rendere appiccicose le esche conservate\n• Nutre la muffa nelle esche umide',
    'comparedWith[0].text': 'Lo zucchero (saccarosio) è più dolce e imbrunisce meno.',
}

PLAIN["liver_powder"] = {
    'whatIsIt': 'Fegato essiccato e macinato.',
    'whyUseIt': '• Attrazione ricca e sapida\n• Aggiunge proteine\n• Usare il 2–10 % del mix secco',
    'inTheDough': "L'impasto diventa scuro e un po' unto.",
    'duringCooking': 'Si rassoda un poco in bollitura.',
    'finishedBait': "Esche scure dall'odore di carne.",
    'watchOut': '• Al fresco e ben chiuso\n• Intenso: non esagerare',
    'comparedWith[0].text': 'Il fegato idrolizzato rilascia molto più in fretta.',
}

PLAIN["peanut_flour"] = {
    'whatIsIt': 'Farina di arachidi tostate parzialmente sgrassata, circa il 45 per cento di proteine.',
    'whyUseIt': "• Proteine e gusto di frutta secca tostata\n• Un po' di olio di arachidi",
    'inTheDough': "Assorbe liquido; l'impasto è liscio.",
    'duringCooking': "Si rassoda con l'uovo; l'odore di tostato resta.",
    'finishedBait': 'Esche piuttosto sode con un rilascio di frutta secca tostata.',
    'watchOut': '• Qualità alimentare: rischio di muffe\n• Al fresco',
    'comparedWith[0].text': "L'idrolizzato di arachidi rilascia subito; la farina costruisce l'esca.",
}

TECHNICAL["semolina"] = {
    'identity.shortDefinition': 'Semola grossa macinata da grano duro: soprattutto amido con circa il 12 per cento di proteine, tra cui proteine che formano glutine.',
    'primaryFunctions[0]': 'Dà corpo a un mix base e una consistenza grossa e aperta.',
    'primaryFunctions[1]': "Aggiunge amido che fa presa in bollitura e aiuta a tenere insieme l'esca.",
    'mechanisms[0].summary': "Il suo amido si gonfia e gelatinizza quando l'esca viene bollita, fissando la pelle e rassodando l'interno.",
    'mechanisms[1].summary': "Le proteine del grano formano un po' di glutine quando l'impasto viene lavorato, aggiungendo elasticità e coesione.",
    'practicalUses.summary': "Comune dal 10 al 30 per cento nei mix base al pastoncino e di tipo pane; il grano grosso evita che l'impasto diventi troppo denso.",
    'doughEffects.summary': 'Le particelle grosse assorbono il liquido lentamente, quindi un impasto fresco può sembrare bagnato e poi indurirsi dopo il riposo.',
    'cookingEffects.summary': "La gelatinizzazione dell'amido in bollitura rassoda l'esca; una bollitura troppo breve lascia il centro morbido.",
    'finishedBaitEffects.summary': "Le esche bollite sono sode, con una mollica aperta che lascia entrare l'acqua e uscire gli attrattori in modo costante.",
    'limitations.summary': 'Contiene glutine e la qualità proteica è modesta: un riempitivo strutturale, non un attrattore.',
    'comparisons[0].summary': "La semola precotta ha già l'amido gelatinizzato, quindi lega prima nell'impasto e fa meno presa in bollitura.",
}

TECHNICAL["yeast_extract_brocacel"] = {
    'identity.shortDefinition': 'Estratto di lievito (Brocacel): un estratto di lievito fatto per le esche, circa il 58 per cento di proteine.',
    'primaryFunctions[0]': "Aggiunge un'attrazione di lievito forte e sapida che funziona tutto l'anno.",
    'primaryFunctions[1]': 'Aumenta le proteine e le vitamine del gruppo B.',
    'mechanisms[0].summary': "L'estratto di lievito è l'interno solubile delle cellule di lievito: peptidi, amminoacidi liberi (soprattutto glutammato) e nucleotidi, che si sciolgono quasi del tutto e danno un rilascio sapido e forte.",
    'practicalUses.summary': "Dall'1 al 5 per cento del mix secco; così come fornito, circa il 58 per cento di proteine e l'1 per cento di grassi.",
    'doughEffects.summary': "Una polvere di lievito leggera e scorrevole che si distribuisce senza grumi; scurisce un po' l'impasto e assorbe un po' di liquido.",
    'cookingEffects.summary': "Una parte passa nell'acqua di bollitura.",
    'finishedBaitEffects.summary': 'Rilascio sapido e forte, soprattutto subito dopo il lancio.',
    'limitations[0]': 'Igroscopico: conservarlo ben chiuso, altrimenti diventa un blocco duro.',
    'limitations[1]': 'Parte del suo azoto è acido nucleico, non proteina.',
    'comparisons[0].summary': "L'estratto generico è lo stesso tipo di prodotto; {{ingredient:yeast_extract_brocacel}} è una qualità di marca.",
}

TECHNICAL["milk_powder"] = {
    'identity.shortDefinition': 'Latte intero in polvere essiccato a spruzzo; cremoso, dolce e ricco di grasso del latte. Così come fornito, circa il 26 per cento di proteine e il 26 per cento di grassi.',
    'primaryFunctions[0]': 'Aggiunge un gusto cremoso e dolce di lattosio che viene rilasciato bene.',
    'primaryFunctions[1]': "Porta grasso del latte che ammorbidisce l'esca e veicola gli aromi di panna.",
    'primaryFunctions[2]': "Imbrunisce e caramellizza un po' in bollitura, con una nota di latte cotto.",
    'mechanisms[0].summary': 'Soprattutto lattosio con il 26 per cento di proteine del latte e il 26 per cento di grasso del latte; il lattosio e le proteine del siero si sciolgono e vengono rilasciati.',
    'mechanisms[1].summary': 'Il lattosio reagisce con le proteine del latte al calore e dà il colore bruno e note simili al caramello.',
    'practicalUses.summary': 'Dal 5 al 20 per cento del mix secco in esche dolci, cremose e fruttate, dove lattosio e grasso del latte danno un gusto cremoso; si scioglie e viene rilasciato invece di costruire struttura.',
    'doughEffects.summary': "Il latte intero in polvere si scioglie nelle uova e lascia l'impasto un po' appiccicoso e dolce; il grasso del latte lo mantiene liscio.",
    'cookingEffects.summary': "Imbrunisce un po' e ammorbidisce la presa; le bolliture lunghe scuriscono l'esca.",
    'finishedBaitEffects.summary': 'Esche più morbide con un rilascio dolce e cremoso. Il grasso dà una consistenza liscia e ricca.',
    'limitations[0]': 'Il lattosio richiama umidità e il grasso invecchia col tempo: conservarlo ben chiuso e usarlo fresco.',
    'limitations[1]': "Quote alte ammorbidiscono l'esca e ne riducono la durata in acqua.",
    'comparisons[0].summary': "{{ingredient:skimmed_milk_powder}} non ha quasi grassi e ha più proteine; il latte intero in polvere è più cremoso e più morbido nell'esca.",
}

PLAIN["semolina"] = {
    'whatIsIt': 'Semola grossa di grano duro, soprattutto amido.',
    'whyUseIt': "• Dà corpo al mix\n• Aiuta l'esca a fare presa in bollitura",
    'inTheDough': "Assorbe il liquido lentamente, quindi l'impasto si indurisce col riposo.",
    'duringCooking': "Il suo amido fa presa in bollitura e rassoda l'esca. Bollire abbastanza, altrimenti il centro resta morbido.",
    'finishedBait': 'Esche sode con un interno aperto che rilascia il sapore in modo costante.',
    'watchOut': '• Contiene glutine\n• Un riempitivo, non un attrattore',
    'comparedWith[0].text': "La semola precotta lega prima nell'impasto e si rassoda meno in bollitura.",
}

PLAIN["yeast_extract_brocacel"] = {
    'whatIsIt': 'Un estratto di lievito di marca per esche.',
    'whyUseIt': "• Attrazione sapida di lievito\n• Aggiunge proteine e vitamine del gruppo B\n• Usare l'1–5 % del mix secco",
    'inTheDough': "Si mescola senza grumi e scurisce un po' l'impasto.",
    'duringCooking': 'Una parte si dilava in bollitura.',
    'finishedBait': 'Rilascio sapido e forte.',
    'watchOut': '• Tenerlo chiuso: fa grumi\n• Non tutto il suo azoto è proteina',
    'comparedWith[0].text': "L'estratto di lievito generico è dello stesso tipo.",
}

PLAIN["milk_powder"] = {
    'whatIsIt': 'Latte intero essiccato a spruzzo; cremoso e dolce. Circa il 26 per cento di proteine e il 26 per cento di grassi.',
    'whyUseIt': '• Gusto cremoso e dolce che viene rilasciato bene\n• Grasso del latte per una consistenza ricca\n• Una nota di latte cotto',
    'inTheDough': "Rende l'impasto un po' appiccicoso, liscio e dolce.",
    'duringCooking': "Imbrunisce un po' e ammorbidisce la presa.",
    'finishedBait': 'Esche più morbide con un rilascio dolce e cremoso.',
    'watchOut': '• Tenerlo chiuso e fresco\n• Troppo dà esche morbide',
    'comparedWith[0].text': 'Il latte scremato in polvere è più magro; quello intero è più cremoso.',
}

TECHNICAL["clo_birdfood"] = {
    'identity.shortDefinition': "CLO: un pastoncino all'uovo giallo belga di marca, con miele; dolce e finissimo. Così come fornito, circa il 17 per cento di proteine e il 12 per cento di grassi.",
    'primaryFunctions[0]': 'Aggiunge dolcezza, colore e una base morbida e digeribile.',
    'primaryFunctions[1]': "Si disfa facilmente e aiuta l'esca a rilasciare.",
    'primaryFunctions[2]': 'Veicola bene aromi e oli.',
    'practicalUses.summary': 'Dal 5 al 25 per cento del mix secco in esche al pastoncino e miste, come biscotto morbido e oleoso con una nota di olio di fegato di merluzzo, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.',
    'doughEffects.summary': "Il biscotto fine di un pastoncino morbido all'olio di fegato di merluzzo assorbe l'uovo in fretta e dà un impasto morbido e liscio che si rolla bene ma lega poco, quindi servono accanto semola o un legante.",
    'finishedBaitEffects.summary': 'Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.',
    'comparisons[0].summary': "{{ingredient:eggfood_birdfood_fine}} è un pastoncino all'uovo generico dello stesso tipo; CLO è la ricetta fine e dolce di miele di un produttore.",
    'mechanisms[0].summary': 'Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.',
    'mechanisms[1].summary': "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    'cookingEffects.summary': "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    'limitations[0]': "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    'limitations[1]': 'Quote alte danno esche morbide che si disfano in fretta.',
    'limitations[2]': 'Zuccheri e grassi invecchiano; conservarlo ben chiuso.',
}

TECHNICAL["red_factor_birdfood"] = {
    'identity.shortDefinition': 'Pastoncino colorante per canarini a fattore rosso; ricco di capsico, speziato e rosso intenso. Così come fornito, circa il 15 per cento di proteine e il 9 per cento di grassi.',
    'primaryFunctions[0]': 'Colora le esche di rosso e aggiunge una nota speziata e dolce.',
    'primaryFunctions[1]': "Si disfa facilmente e aiuta l'esca a rilasciare.",
    'primaryFunctions[2]': 'Veicola bene aromi e oli.',
    'practicalUses.summary': 'Dal 5 al 25 per cento del mix secco in esche al pastoncino e alla farina di pesce, per il colore e una nota speziata e dolce, accanto a semola o farina che portano la struttura.',
    'doughEffects.summary': "Il pastoncino morbido a fattore rosso assorbe l'uovo in fretta e tinge l'impasto di un rosso arancio intenso; si rolla bene ma si sbriciola una volta secco, quindi semola e uovo portano la struttura.",
    'finishedBaitEffects.summary': 'Esche da morbide a medie che si disfano facilmente, con un rilascio dolce, speziato, che sa di pane.',
    'comparisons[0].summary': '{{ingredient:birdfood_red}} è un pastoncino di biscotto con meno capsico.',
    'mechanisms[1].summary': "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    'cookingEffects.summary': "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    'limitations[0]': "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    'limitations[1]': 'Quote alte danno esche morbide che si disfano in fretta.',
    'limitations[2]': 'Zuccheri e grassi invecchiano; conservarlo ben chiuso.',
    'mechanisms[0].summary': 'Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati. La paprica o il capsico danno il colore rosso e il piccante.',
}

PLAIN["clo_birdfood"] = {
    'whatIsIt': "Un pastoncino all'uovo giallo belga di marca, con miele. Circa il 17 per cento di proteine.",
    'whyUseIt': "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    'inTheDough': "Assorbe l'uovo in fretta e si rolla bene, ma lega poco.",
    'finishedBait': 'Esche più morbide che si disfano facilmente.',
    'comparedWith[0].text': "Il pastoncino all'uovo fine è il tipo generico.",
    'duringCooking': "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    'watchOut': "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
}

PLAIN["red_factor_birdfood"] = {
    'whatIsIt': 'Pastoncino colorante per canarini a fattore rosso. Circa il 15 per cento di proteine.',
    'whyUseIt': "• Colore rosso e dolcezza speziata\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    'inTheDough': "Assorbe l'uovo e tinge l'impasto di rosso arancio; lega poco.",
    'finishedBait': 'Esche più morbide che si disfano facilmente, con un rilascio rosso e speziato.',
    'comparedWith[0].text': 'Il pastoncino rosso ha meno capsico.',
    'duringCooking': "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    'watchOut': "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
}

TECHNICAL["lt94_fishmeal"] = {
    'identity.shortDefinition': "Farina di pesce norvegese essiccata a bassa temperatura, classificata con una digeribilità proteica del 94 per cento; la qualità premium delle farine di pesce per esche. Così come fornita, circa il 70 per cento di proteine e l'11 per cento di grassi.",
    'primaryFunctions[0]': 'Fornisce a un mix base proteine animali concentrate (70 per cento) di alto valore nutritivo.',
    'primaryFunctions[1]': "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    'primaryFunctions[2]': 'Porta olio di pesce (11 per cento) che aggiunge energia e una scia oleosa che si allarga lentamente.',
    'mechanisms[0].summary': "Circa il 70 per cento di proteine e l'11 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    'mechanisms[1].summary': "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    'mechanisms[2].summary': "L'essiccazione a bassa temperatura limita i danni da calore e l'ossidazione delle proteine, che risultano quindi più digeribili che nelle qualità standard essiccate a vapore.",
    'practicalUses.summary': "Dal 5 al 40 per cento del mix secco come cuore marino di un'esca da pasturazione premium; essiccata a bassa temperatura conserva più amminoacidi liberi di una farina standard, quindi si adatta alle lunghe campagne in cui i pesci devono continuare a trovare valore nutritivo.",
    'doughEffects.summary': "La farina fine essiccata a bassa temperatura assorbe l'uovo in modo costante e dà un impasto sodo, un po' oleoso, che si rolla pulito; da un quarto del mix in su servono accanto semola e uovo per tenere.",
    'cookingEffects.summary': "Fa poca presa da sola: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    'finishedBaitEffects.summary': "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua. L'olio dà una patina in acqua calda ma rallenta il rilascio in acqua fredda.",
    'limitations[0]': "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    'limitations[1]': "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    'limitations[2]': 'Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.',
    'limitations[3]': "Le farine oleose rilasciano più lentamente in acqua fredda; usarne meno d'inverno.",
    'comparisons[0].summary': 'La {{ingredient:fishmeal}} standard è essiccata a vapore a temperatura più alta, meno digeribile e più variabile; la LT94 costa di più ma dà una base marina più pulita e digeribile.',
}

TECHNICAL["krill_meal"] = {
    'identity.shortDefinition': 'Farina di krill intero, una proteina marina con amminoacidi liberi e colore rosa naturale. Così come fornita, circa il 58 per cento di proteine e il 12 per cento di grassi.',
    'primaryFunctions[0]': 'Aggiunge una forte attrazione naturale di crostaceo, ricca di amminoacidi liberi.',
    'primaryFunctions[1]': 'Fornisce proteine marine (58 per cento) e olio ricco di acidi grassi omega-3.',
    'primaryFunctions[2]': "Colora le esche dal rosa all'arancio grazie alla sua astaxantina naturale.",
    'mechanisms[0].summary': "Il krill contiene quantità insolitamente alte di amminoacidi liberi come glicina, alanina e prolina, insieme a betaina e nucleotidi, che escono dall'esca e stimolano l'alimentazione.",
    'mechanisms[1].summary': "Circa il 58 per cento di proteine e il 12 per cento di olio, in buona parte come fosfolipidi, più la chitina dell'esoscheletro e il carotenoide rosso astaxantina.",
    'mechanisms[2].summary': "Il suo olio polinsaturo si ossida facilmente una volta aperta la confezione; l'astaxantina lo rallenta solo in parte.",
    'practicalUses.summary': "Dal 2 al 20 per cento del mix secco; già pochi punti percentuali danno un segnale di krill, e quote maggiori aggiungono il colore dell'astaxantina e valore nutritivo al prezzo di una farina di krill.",
    'doughEffects.summary': "La farina rosa grossolana assorbe il liquido lentamente: l'impasto sembra secco all'inizio e si rassoda col riposo, e i frammenti di guscio danno una consistenza un po' granulosa e aperta.",
    'cookingEffects.summary': "Il colore e gran parte dell'odore resistono alla bollitura; alcuni amminoacidi solubili passano nell'acqua.",
    'finishedBaitEffects.summary': "Esche dal rosa all'arancio che danno un forte segnale di crostaceo sia in acqua calda sia in acqua fredda.",
    'limitations[0]': "L'olio irrancidisce in fretta una volta aperto: comprarne poco e tenerlo chiuso e al fresco.",
    'limitations[1]': 'Il guscio ricco di fluoruro e la chitina limitano la quantità sensata; è una proteina ricca di attrattori, non una base di massa.',
    'limitations[2]': 'Cara rispetto alla farina di pesce.',
    'comparisons[0].summary': 'La {{ingredient:fishmeal}} dà più proteina di massa per la spesa; la farina di krill dà molti più amminoacidi liberi e colore a una quota più bassa.',
}

PLAIN["lt94_fishmeal"] = {
    'whatIsIt': "Farina di pesce norvegese premium essiccata a bassa temperatura. Circa il 70 per cento di proteine e l'11 per cento di grassi.",
    'whyUseIt': '• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Olio di pesce per energia e una scia oleosa',
    'inTheDough': "Assorbe l'uovo in modo costante e si rolla pulita; servono farina e uovo per tenere.",
    'duringCooking': "Fa poca presa da sola; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    'finishedBait': 'Esche sode che rilasciano a lungo un gusto di pesce. In acqua calda lascia una patina oleosa.',
    'watchOut': "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere\n• Usarne meno in acqua fredda",
    'comparedWith[0].text': 'La farina di pesce comune costa meno ed è più variabile; la LT94 è essiccata con più delicatezza e più digeribile.',
}

PLAIN["krill_meal"] = {
    'whatIsIt': 'Farina di krill intero, con amminoacidi liberi e un colore rosa naturale. Circa il 58 per cento di proteine e il 12 per cento di grassi.',
    'whyUseIt': '• Forte attrazione naturale di crostaceo\n• Proteine marine e olio omega-3\n• Colore rosa naturale',
    'inTheDough': "Sembra secca all'inizio e si rassoda col riposo; un po' granulosa.",
    'duringCooking': "Colore e odore resistono alla bollitura; un po' di gusto passa nell'acqua.",
    'finishedBait': 'Esche rosa con una forte attrazione di crostaceo, in acqua calda e fredda.',
    'watchOut': '• Irrancidisce in fretta una volta aperta\n• Una proteina attrattiva, non una base di massa\n• Costa più della farina di pesce',
    'comparedWith[0].text': 'La farina di pesce è la proteina di massa più economica; il krill dà più attrazione e colore a quote basse.',
}

TECHNICAL["potassium_sorbate"] = {
    'identity.shortDefinition': "Sorbato di potassio (E202): il sale di potassio idrosolubile dell'acido sorbico, un inibitore di muffe e lieviti.",
    'primaryFunctions[0]': 'Rallenta muffe e lieviti nelle esche a lunga conservazione.',
    'primaryFunctions[1]': 'Agisce insieme a umettanti e a un pH leggermente acido in un sistema di conservazione.',
    'mechanisms[0].summary': "L'acido sorbico non dissociato (pKa di circa 4,8) attraversa le membrane di muffe e lieviti e ne disturba il metabolismo; più basso è il pH, più ce n'è in questa forma attiva, e sopra un pH di circa 6,5 perde gran parte del suo effetto.",
    'practicalUses.summary': "Dallo 0,1 allo 0,3 per cento del mix secco, sciolto nelle uova o nei liquidi; abbinato a glicerina o propylene_glycol e a un po' di {{ingredient:citric_acid}} per abbassare il pH; funziona meglio sotto un pH di circa 6.",
    'doughEffects.summary': "Si scioglie facilmente e a queste dosi non ha effetti percepibili sull'impasto.",
    'cookingEffects.summary': 'Resiste a una normale bollitura.',
    'finishedBaitEffects.summary': "Le esche umide conservate chiuse durano molto di più prima che compaia la muffa; l'effetto è debole in un'esca neutra.",
    'limitations[0]': "Serve un'esca leggermente acida: in un'esca neutra a base di uova gran parte dell'effetto si perde.",
    'limitations[1]': "Non salva un'esca bagnata conservata al caldo e aperta; attività dell'acqua e igiene restano decisive.",
    'limitations[2]': 'Oltre la dose in etichetta aggiunge un sapore sgradevole senza molta più protezione.',
    'comparisons[0].summary': "Il benzoato di sodio richiede un'esca più acida (sotto un pH di circa 4,5) ed è più forte contro i lieviti; {{ingredient:potassium_sorbate}} agisce ancora fino a un pH di circa 6 ed è più forte contro le muffe.",
    'comparisons[1].summary': "Il propionato di calcio è l'antimuffa della panificazione; il sorbato frena anche i lieviti.",
}

TECHNICAL["soya_flour_full_fat"] = {
    'identity.shortDefinition': 'Farina di soia integrale trattata termicamente; proteina vegetale dolce e ricca di grassi. Così come fornita, circa il 37 per cento di proteine e il 20 per cento di grassi.',
    'primaryFunctions[0]': 'Fornisce proteine vegetali (37 per cento) con il miglior equilibrio di amminoacidi tra i legumi comuni.',
    'primaryFunctions[1]': 'Aggiunge olio di soia per energia e un gusto ricco, dolce e di frutta secca.',
    'primaryFunctions[2]': "Lega moderatamente e assorbe bene l'acqua.",
    'mechanisms[0].summary': "La proteina di soia è ricca di lisina ma povera di metionina; l'olio resta nella farina.",
    'mechanisms[1].summary': 'La soia cruda contiene inibitori della tripsina e un gusto verde di fagiolo; il trattamento termico in produzione disattiva la maggior parte degli inibitori e addolcisce il gusto.',
    'practicalUses.summary': 'Dal 5 al 25 per cento del mix secco, per lo più accanto a una pari quota di semola nella classica base metà e metà: la soia dà proteine e grassi, la semola la struttura.',
    'doughEffects.summary': "Il suo grasso mantiene l'impasto liscio ed elastico; assorbe bene l'uovo e si rolla bene, anche se in quantità rende la pasta friabile e morbida.",
    'cookingEffects.summary': "Si rassoda con l'uovo in bollitura.",
    'finishedBaitEffects.summary': "Esche moderatamente sode con un rilascio dolce, di frutta secca e di fagiolo, e un po' d'olio.",
    'limitations[0]': 'Povera di metionina: abbinarla a proteine animali.',
    'limitations[1]': "L'olio invecchia col tempo: conservarla al fresco.",
    'limitations[2]': 'Quote alte danno esche dense e pesanti.',
    'comparisons[0].summary': '{{ingredient:toasted_soya_flour}} è tostata più a lungo per un gusto più di frutta secca; per il resto sono uguali.',
}

TECHNICAL["maize_flour"] = {
    'identity.shortDefinition': 'Mais integrale macinato fine; un veicolo liscio e dolce. Così come fornito, circa il 7 per cento di proteine e il 3 per cento di grassi.',
    'primaryFunctions[0]': 'Veicola gli altri ingredienti come base di massa economica.',
    'primaryFunctions[1]': "Fa rollare l'impasto con facilità e in modo pulito.",
    'primaryFunctions[2]': "Lega moderatamente quando l'amido fa presa in bollitura.",
    'mechanisms[0].summary': "I granuli di amido si gonfiano e gelatinizzano in bollitura, fissando la pelle e rassodando l'interno mentre l'esca si raffredda.",
    'practicalUses.summary': 'Dal 3 al 40 per cento del mix secco come veicolo; sotto circa la metà del mix, perché aggiunge poco valore nutritivo o attrazione.',
    'doughEffects.summary': "La farina fine assorbe bene l'uovo e liscia l'impasto; senza glutine dà corpo ma non elasticità, quindi si appoggia a semola o uovo per tenere.",
    'cookingEffects.summary': "L'amido fa presa in bollitura e rassoda l'esca; bolliture brevi lasciano il centro morbido.",
    'finishedBaitEffects.summary': 'Esche sode dalla consistenza fine che si disfano in modo costante e veicolano gli attrattori aggiunti.',
    'limitations[0]': 'Povero di proteine e attrazione: un veicolo, non un segnale di cibo.',
    'limitations[1]': 'Quote alte danno esche pesanti e dense che si disfano lentamente.',
    'comparisons[0].summary': '{{ingredient:corn_flour}} è amido di mais puro e lega molto di più; la farina di mais è il chicco intero, più delicata nella legatura e più dolce.',
}

PLAIN["potassium_sorbate"] = {
    'whatIsIt': 'Un comune conservante alimentare che ferma muffe e lieviti.',
    'whyUseIt': "• Aiuta le esche a lunga conservazione a restare senza muffa\n• Agisce con glicerina e un po' di acido\n• Usare lo 0,1–0,3 % del mix secco",
    'inTheDough': "Si scioglie nelle uova e non cambia l'impasto.",
    'duringCooking': 'Resiste alla bollitura.',
    'finishedBait': 'Le esche chiuse durano di più senza muffa.',
    'watchOut': "• Funziona meglio se l'esca è un po' acida\n• Non rimedia a esche conservate bagnate e al caldo\n• Oltre la dose in etichetta aggiunge solo un sapore sgradevole",
    'comparedWith[0].text': "Il benzoato di sodio richiede un'esca più acida ed è migliore contro i lieviti; il sorbato contro la muffa.",
    'comparedWith[1].text': 'Il propionato di calcio ferma soprattutto la muffa; il sorbato anche i lieviti.',
}

PLAIN["soya_flour_full_fat"] = {
    'whatIsIt': 'Farina di soia integrale trattata termicamente. Circa il 37 per cento di proteine e il 20 per cento di grassi.',
    'whyUseIt': '• Proteina vegetale conveniente\n• Olio di soia e un ricco gusto di frutta secca\n• Lega moderatamente',
    'inTheDough': "Mantiene l'impasto liscio ed elastico; troppa lo ammorbidisce.",
    'duringCooking': "Si rassoda con l'uovo.",
    'finishedBait': 'Esche moderatamente sode con un rilascio dolce di frutta secca.',
    'watchOut': "• Abbinarla a proteine animali\n• Al fresco: l'olio invecchia\n• Quote alte danno esche dense",
    'comparedWith[0].text': 'La farina di soia tostata è tostata per un gusto più di frutta secca.',
}

PLAIN["maize_flour"] = {
    'whatIsIt': 'Mais integrale macinato fine; liscio e dolce.',
    'whyUseIt': '• Massa economica che veicola tutto il resto\n• Si rolla con facilità\n• Lega moderatamente una volta bollita',
    'inTheDough': "Liscia l'impasto; servono semola o uovo per tenere.",
    'duringCooking': "Fa presa in bollitura e rassoda l'esca; bollire abbastanza, altrimenti il centro resta morbido.",
    'finishedBait': 'Esche sode dalla consistenza fine che veicolano i vostri aromi.',
    'watchOut': '• Un veicolo, non un attrattore\n• Troppo dà esche pesanti',
    'comparedWith[0].text': "L'amido di mais è amido puro e lega di più.",
}
