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

TECHNICAL["acesulfame_k"] = {
    "identity.shortDefinition": "Acesulfame K: un dolcificante intenso, sale di potassio, circa 200 volte più dolce dello zucchero, molto solubile e stabile al calore.",
    "primaryFunctions[0]": "Addolcisce l'esca in modo intenso (circa 200 volte lo zucchero) senza aggiungere massa.",
    "primaryFunctions[1]": "Arrotonda i sapori dolci e fruttati.",
    "mechanisms[0].summary": "I dolcificanti intensi agiscono sui recettori del gusto dolce a concentrazioni minime, quindi addolciscono senza aggiungere massa; quanto le carpe rispondano ai dolcificanti per uso umano è incerto.",
    "practicalUses.summary": "Dallo 0,05 allo 0,3 per cento del mix secco.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione dell'impasto.",
    "cookingEffects.summary": "Resiste a una normale bollitura.",
    "finishedBaitEffects.summary": "Un gusto dolce che viene rilasciato dall'esca con la frazione solubile.",
    "limitations[0]": "Un sovradosaggio lascia un retrogusto amaro o metallico.",
    "limitations[1]": "Pesare con precisione le piccole quantità; anche un leggero eccesso si sente.",
    "comparisons[0].summary": "Il sucralosio è circa tre volte più forte e ha un gusto più pulito; {{ingredient:acesulfame_k}} diventa amaro prima.",
}

PLAIN["acesulfame_k"] = {
    "whatIsIt": "Acesulfame K: un dolcificante molto forte.",
    "whyUseIt": "• Addolcisce molto (circa 200 volte lo zucchero)\n• Arrotonda i sapori fruttati e dolci\n• Usare lo 0,05–0,3 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Rilascio dolce dall'esca.",
    "watchOut": "• Troppo sa di amaro\n• Pesarlo con cura",
    "comparedWith[0].text": "Il sucralosio è più forte e ha un gusto più pulito.",
}

TECHNICAL["acid_casein"] = {
    "identity.shortDefinition": "Proteina del latte precipitata dal latte scremato con acido, poi lavata ed essiccata; circa dall'85 al 90 per cento di proteine, quasi senza grassi né lattosio.",
    "primaryFunctions[0]": "Aumenta il contenuto proteico di un mix base aggiungendo pochissimo grasso.",
    "primaryFunctions[1]": "Dà corpo e sodezza all'esca bollita.",
    "primaryFunctions[2]": "Fa da proteina di massa neutra, che si disfa lentamente, nei mix a base di proteine del latte.",
    "mechanisms[0].summary": "Nella forma acida la caseina non si scioglie al pH di un impasto per esche; lega solo perché le sue particelle gonfie si compattano in una massa densa, non come una colla.",
    "mechanisms[1].summary": "Le particelle assorbono l'acqua delle uova e si gonfiano; ben compattate e tenute dall'uovo coagulato, danno un'esca densa e soda. La caseina da sola non coagula col calore come l'albume.",
    "practicalUses.summary": "Si usa circa dal 5 al 30 per cento del mix secco nelle basi di proteine del latte, di solito accanto a un caseinato solubile o al siero che portano l'attrazione che le manca. Le granulometrie fini si mescolano e si rollano più facilmente di quelle grosse.",
    "doughEffects.summary": "Assorbe il liquido lentamente: un impasto ricco di caseina acida sembra secco all'inizio e si rassoda col riposo, quindi giudicare il liquido dopo qualche minuto di riposo.",
    "cookingEffects.summary": "La bollitura fa coagulare l'uovo attorno alle particelle di caseina e dà una pelle soda e gommosa; le bolliture lunghe rendono l'esca nettamente più dura.",
    "finishedBaitEffects.summary": "Esche dure e durature che resistono ai pesci di disturbo e si disfano lentamente; da sola rilascia poco gusto in acqua.",
    "limitations[0]": "Quote alte rendono le esche molto dure e lente a disfarsi.",
    "limitations[1]": "Insapore da sola: non porta alcuna attrazione propria.",
    "limitations[2]": "Le qualità differiscono per granulometria e contenuto proteico; decide la scheda tecnica del fornitore.",
    "comparisons[0].summary": "Il caseinato di sodio è la forma neutralizzata e idrosolubile della caseina: è appiccicoso, lega e rilascia, mentre {{ingredient:acid_casein}} resta insolubile e soda.",
    "comparisons[0].note": "Sostituire l'uno con l'altra cambia legatura e durezza, non solo le proteine.",
    "comparisons[1].summary": "Le basi di proteine del latte differiscono soprattutto per quanta proteina si scioglie: i caseinati si sciolgono e legano, mentre acid_casein e rennet_casein restano insolubili e danno sodezza.",
}

PLAIN["acid_casein"] = {
    "whatIsIt": "Una proteina del latte in polvere ottenuta cagliando il latte scremato con acido. Quasi solo proteine, quasi niente grassi.",
    "whyUseIt": "• Aumenta le proteine di un mix base\n• Rende le esche più sode e durature\n• Massa neutra per i mix di proteine del latte",
    "inTheDough": "Assorbe il liquido lentamente. Lasciare riposare l'impasto qualche minuto prima di aggiungere altro liquido.",
    "duringCooking": "L'uovo attorno coagula sodo e gommoso in bollitura. Più a lungo si bolle, più l'esca è dura.",
    "finishedBait": "Esche dure e durature che i pesci piccoli faticano a rompere. Da sole rilasciano poco gusto.",
    "watchOut": "• Troppa dà esche dure come sassi\n• Aggiungere attrattori: ha poco gusto proprio",
    "comparedWith[0].text": "Il caseinato di sodio si scioglie e incolla l'impasto; la caseina acida resta granulosa e lo rende sodo.",
}

TECHNICAL["agar_agar"] = {
    "identity.shortDefinition": "Agar: un gelificante d'alghe che forma gel sodi che tengono la forma in acqua calda.",
    "primaryFunctions[0]": "Lega e addensa molto già a dosi minime.",
    "primaryFunctions[1]": "Tiene insieme paste morbide e impasti umidi.",
    "primaryFunctions[2]": "Fa presa mentre l'esca si raffredda dopo la bollitura.",
    "mechanisms[0].summary": "L'agar si scioglie solo vicino all'ebollizione, forma un gel sodo raffreddandosi a circa 35-40 gradi Celsius e torna a sciogliersi solo sopra gli 85 gradi circa, quindi la presa resiste all'acqua calda.",
    "practicalUses.summary": "Si usa dallo 0,3 al 2 per cento del mix secco, distribuito nelle polveri secche prima di aggiungere qualsiasi liquido.",
    "doughEffects.summary": "Nell'impasto freddo l'agar fa poco; si scioglie solo vicino all'ebollizione e fa presa mentre l'esca si raffredda, quindi la sua sodezza si vede dopo la bollitura.",
    "cookingEffects.summary": "Fa presa mentre l'esca si raffredda dopo la bollitura.",
    "finishedBaitEffects.summary": "Esche che tengono bene la forma, con un rilascio un po' più lento.",
    "limitations[0]": "Ne basta poco: un sovradosaggio rende l'impasto viscido e l'esca gommosa.",
    "limitations[1]": "Fa grumi se incontra il liquido prima di essere distribuito nel mix secco.",
    "comparisons[0].summary": "Anche la {{ingredient:gelatin}} gelifica raffreddandosi, ma si scioglie vicino alla temperatura corporea; il gel di agar resta sodo in acqua calda.",
}

PLAIN["agar_agar"] = {
    "whatIsIt": "Un gelificante ricavato da alghe rosse.",
    "whyUseIt": "• Lega molto in quantità minime\n• Tiene insieme le paste morbide\n• Fa presa mentre l'esca si raffredda",
    "inTheDough": "Nell'impasto crudo fa poco; fa presa mentre l'esca si raffredda.",
    "duringCooking": "Fa presa mentre l'esca si raffredda.",
    "finishedBait": "Esche che tengono la forma; il rilascio è un po' più lento.",
    "watchOut": "• Ne basta un pizzico: troppo diventa viscido\n• Fa grumi se incontra prima il liquido",
    "comparedWith[0].text": "La gelatina si scioglie in acqua calda; l'agar resta sodo.",
}

TECHNICAL["airball_powder"] = {
    "identity.shortDefinition": "Polvere Airball: microsfere di polimero espanso ultraleggere macinate in polvere per un forte galleggiamento.",
    "primaryFunctions[0]": "Fa galleggiare gli inneschi o li fa affondare lentamente.",
    "primaryFunctions[1]": "Dà galleggiamento con microsfere di polimero espanso.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Le microsfere espanse sono quasi solo aria in sottili pareti di polimero e non assorbono quasi acqua.",
    "practicalUses.summary": "Dal 2 al 10 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Le particelle cave non assorbono liquido e rendono la pasta leggera e secca; impastare con delicatezza, perché una lavorazione energica ne schiaccia una parte.",
    "cookingEffects.summary": "Una normale bollitura non la altera.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Il polimero e i suoi limiti di temperatura dipendono dal prodotto.",
    "limitations[1]": "Inerte: niente valore nutritivo e niente attrazione; usarla solo negli inneschi.",
    "comparisons[0].summary": "Il sughero è naturale e assorbe lentamente acqua; {{ingredient:airball_powder}} galleggia di più e resta asciutta.",
}

PLAIN["airball_powder"] = {
    "whatIsIt": "Polvere di plastica espansa molto leggera.",
    "whyUseIt": "• Fa galleggiare gli inneschi\n• Galleggiamento da microsfere di polimero espanso\n• Usare il 2–10 % del mix secco",
    "inTheDough": "Leggera e secca; impastare con delicatezza per non schiacciare le particelle.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• I prodotti variano\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "Il sughero è naturale ma galleggia meno.",
}

TECHNICAL["alanine"] = {
    "identity.shortDefinition": "L-alanina: un singolo amminoacido libero come polvere cristallina pura; molto solubile, circa 165 g/l; dal gusto dolce.",
    "primaryFunctions[0]": "È uno degli stimolanti alimentari amminoacidici più forti per le carpe.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; spesso abbinata a glicina e {{ingredient:l_proline}} in esche dolci e di pesce.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Un sovradosaggio non dà vantaggi e può rendere piatto il gusto dell'esca.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La glicina costa meno ed è anch'essa dolce; {{ingredient:alanine}} è di solito considerata lo stimolante più forte.",
}

PLAIN["alanine"] = {
    "whatIsIt": "L-alanina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• È uno degli stimolanti alimentari amminoacidici più forti per le carpe\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Di più non è meglio\n• Non conta come proteina",
    "comparedWith[0].text": "La glicina costa meno; l'alanina è di solito lo stimolante più forte.",
}

TECHNICAL["algal_amino_extract"] = {
    "identity.shortDefinition": "Amminoacidi liberi e betaine estratti dalle alghe.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto marino e verde.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "Il {{ingredient:liquid_kelp}} è l'estratto intero di kelp con i minerali; l'estratto amminoacidico è concentrato su amminoacidi e betaine.",
}

PLAIN["algal_amino_extract"] = {
    "whatIsIt": "Amminoacidi liberi e betaine estratti dalle alghe.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo marino e verde",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "Il kelp liquido è l'estratto più completo.",
}

TECHNICAL["almond_flavour"] = {
    "identity.shortDefinition": "Aroma mandorla: un aroma concentrato di mandorla in stile marzapane.",
    "primaryFunctions[0]": "Dà all'esca un odore caldo e duraturo di frutta secca.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di frutta secca e di tostato vengono in gran parte da pirazine e composti simili che si formano nella tostatura; sono abbastanza stabili al calore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a ciliegia e panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La nocciola è tostata; {{ingredient:almond_flavour}} è marzapane dolce (benzaldeide).",
}

PLAIN["almond_flavour"] = {
    "whatIsIt": "Un aroma di mandorla al marzapane, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore caldo e duraturo di frutta secca\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• La nota di marzapane è forte",
    "comparedWith[0].text": "La nocciola è tostata.",
}

TECHNICAL["almond_flour"] = {
    "identity.shortDefinition": "Mandorle pelate macinate fini; dolci, ricche e grasse. Così come fornita, circa il 21 per cento di proteine e il 50 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di mandorla e olio di frutta secca che vengono rilasciati lentamente.",
    "primaryFunctions[1]": "Porta energia e una consistenza ricca e morbida.",
    "primaryFunctions[2]": "Adatta alle basi alla frutta secca e dolci.",
    "mechanisms[0].summary": "Circa il 50 per cento di olio di frutta secca trattenuto nei semi macinati; il calore e la cottura ne liberano una parte, che porta in acqua gli aromi liposolubili.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco.",
    "doughEffects.summary": "Rende l'impasto ricco, morbido e un po' unto; lega poco.",
    "cookingEffects.summary": "Un po' d'olio esce in bollitura; l'esca fa presa più morbida.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio dolce di mandorla.",
    "limitations[0]": "Irrancidisce col tempo: comprarla fresca, conservarla al fresco e ben chiusa.",
    "limitations[1]": "Quote alte danno esche unte e morbide.",
    "limitations[2]": "Cara rispetto alle farine di semi.",
    "comparisons[0].summary": "Le {{ingredient:almond_meal}} sono macinate con la pellicina e più grossolane.",
}

PLAIN["almond_flour"] = {
    "whatIsIt": "Mandorle pelate macinate fini. Circa il 50 per cento di grassi.",
    "whyUseIt": "• Gusto dolce di mandorla e olio di frutta secca\n• Energia e una consistenza ricca\n• Adatta alle esche alla frutta secca e dolci",
    "inTheDough": "Rende l'impasto ricco e un po' unto; lega poco.",
    "duringCooking": "Esce un po' d'olio; l'esca fa presa più morbida.",
    "finishedBait": "Esche più morbide con un rilascio dolce di mandorla.",
    "watchOut": "• Irrancidisce: conservarla al fresco e ben chiusa\n• Troppa dà esche unte\n• Costosa",
    "comparedWith[0].text": "Le mandorle tritate sono più grossolane, con la pellicina.",
}

TECHNICAL["almond_meal"] = {
    "identity.shortDefinition": "Mandorle intere macinate con la pellicina; grossolane e grasse. Così come fornite, circa il 21 per cento di proteine e il 50 per cento di grassi.",
    "primaryFunctions[0]": "Aggiungono un gusto dolce di mandorla e olio di frutta secca che vengono rilasciati lentamente.",
    "primaryFunctions[1]": "Portano energia e una consistenza ricca e morbida.",
    "primaryFunctions[2]": "Adatte alle basi alla frutta secca e dolci.",
    "mechanisms[0].summary": "Circa il 50 per cento di olio di frutta secca trattenuto nei semi macinati; il calore e la cottura ne liberano una parte, che porta in acqua gli aromi liposolubili.",
    "practicalUses.summary": "Si usano dal 5 al 20 per cento del mix secco.",
    "doughEffects.summary": "Rendono l'impasto ricco, morbido e un po' unto; legano poco e le particelle grosse aprono la consistenza.",
    "cookingEffects.summary": "Un po' d'olio esce in bollitura; l'esca fa presa più morbida.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio dolce di mandorla.",
    "limitations[0]": "Irrancidiscono col tempo: comprarle fresche, conservarle al fresco e ben chiuse.",
    "limitations[1]": "Quote alte danno esche unte e morbide.",
    "limitations[2]": "Care rispetto alle farine di semi.",
    "comparisons[0].summary": "La {{ingredient:almond_flour}} è pelata e più fine e dà un impasto più liscio.",
}

PLAIN["almond_meal"] = {
    "whatIsIt": "Mandorle intere macinate con la pellicina. Circa il 50 per cento di grassi.",
    "whyUseIt": "• Gusto dolce di mandorla e olio di frutta secca\n• Energia e una consistenza ricca\n• Adatte alle esche alla frutta secca e dolci",
    "inTheDough": "Rendono l'impasto ricco e un po' unto; legano poco.",
    "duringCooking": "Esce un po' d'olio; l'esca fa presa più morbida.",
    "finishedBait": "Esche più morbide con un rilascio dolce di mandorla.",
    "watchOut": "• Irrancidiscono: conservarle al fresco e ben chiuse\n• Troppe danno esche unte\n• Costose",
    "comparedWith[0].text": "La farina di mandorle è più fine e liscia.",
}

TECHNICAL["amino_liquid_compounds"] = {
    "identity.shortDefinition": "Composto liquido di amminoacidi liberi, vitamine e zuccheri; la ricetta esatta varia da prodotto a prodotto.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto amminoacidico generico.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, sbattuto nelle uova o usato come glug; alla dose bassa arrotonda il gusto dell'esca, a quella alta diventa un attrattore principale.",
    "doughEffects.summary": "Dosato a millilitri, sparisce nelle uova; i suoi zuccheri rendono l'impasto un filo più appiccicoso, ma l'acqua per rollare non va cambiata.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "Lo {{ingredient:minamino_syrup}} è un noto composto di marca di questo tipo.",
}

PLAIN["amino_liquid_compounds"] = {
    "whatIsIt": "Un composto liquido di amminoacidi liberi, vitamine e zuccheri.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo amminoacidico generico",
    "inTheDough": "Pochi ml nelle uova; l'impasto resta uguale.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "Il Minamino è un noto composto di marca di questo tipo.",
}

TECHNICAL["amino_peptide_liquid"] = {
    "identity.shortDefinition": "Peptidi solubili e amminoacidi liberi in forma liquida; così come fornito, circa il 15 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta peptidi e amminoacidi liberi.",
    "primaryFunctions[1]": "Potenzia ammolli, glug e pasta.",
    "mechanisms[0].summary": "Peptidi e amminoacidi liberi disciolti si diffondono fuori dall'esca e agiscono come stimolanti del gusto.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura.",
    "finishedBaitEffects.summary": "Esche con un rilascio rapido che cala nel giro di ore.",
    "limitations[0]": "Origine e composizione non sono dichiarate; dosare secondo l'etichetta.",
    "limitations[1]": "Troppo ammorbidisce l'impasto.",
    "comparisons[0].summary": "L'{{ingredient:fish_protein_hydrolysate}} ha un'origine di pesce dichiarata; l'origine di questo liquido non è dichiarata.",
}

PLAIN["amino_peptide_liquid"] = {
    "whatIsIt": "Peptidi e amminoacidi liberi in forma liquida.",
    "whyUseIt": "• Rilascio rapido di peptidi e amminoacidi\n• Per ammolli, glug e pasta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido che cala nel giro di ore.",
    "watchOut": "• Origine non dichiarata: dosare secondo l'etichetta\n• Troppo ammorbidisce l'impasto",
    "comparedWith[0].text": "L'idrolizzato di proteine di pesce ha un'origine di pesce dichiarata.",
}

TECHNICAL["aminol_powder"] = {
    "identity.shortDefinition": "Aminol in polvere: un esaltatore di sapidità in polvere, a ricetta proprietaria, di amminoacidi liberi e vitamine.",
    "primaryFunctions[0]": "Aggiunge una miscela di amminoacidi liberi e vitamine.",
    "primaryFunctions[1]": "Aggiunge un gusto solubile che viene rilasciato in fretta.",
    "mechanisms[0].summary": "I suoi composti sapidi solubili si sciolgono e vengono rilasciati in fretta dall'esca; gli amminoacidi liberi sono i principi attivi principali.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, dosato secondo l'etichetta.",
    "doughEffects.summary": "Si scioglie nei liquidi; nessun effetto sulla legatura.",
    "cookingEffects.summary": "In gran parte stabile in bollitura; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Un rilascio di gusto rapido nelle prime ore.",
    "limitations[0]": "La ricetta la decide il produttore; effetto e forza non si possono verificare dall'etichetta.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso e all'asciutto.",
    "comparisons[0].summary": "I singoli amminoacidi come la {{ingredient:glycine}} sono quantità note; {{ingredient:aminol_powder}} è una miscela pronta.",
}

PLAIN["aminol_powder"] = {
    "whatIsIt": "Una polvere di marca di amminoacidi e vitamine.",
    "whyUseIt": "• Aggiunge una miscela di amminoacidi liberi e vitamine.\n• Rilascia gusto in fretta\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto non cambia.",
    "duringCooking": "Resiste per lo più alla bollitura.",
    "finishedBait": "Rapido rilascio di gusto.",
    "watchOut": "• Ricetta del produttore: la forza varia\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Un singolo amminoacido è una quantità nota.",
}

TECHNICAL["anchovy_meal"] = {
    "identity.shortDefinition": "Farina di pesce essiccata a vapore di acciughe intere, la specie dietro la maggior parte della farina mangimistica sudamericana. Così come fornita, circa il 65 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (65 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 65 per cento di proteine e il 9 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:peruvian_fishmeal}} è per lo più farina di acciughe venduta con il nome dell'origine; le due si comportano allo stesso modo e la qualità del fornitore conta più del nome.",
}

PLAIN["anchovy_meal"] = {
    "whatIsIt": "Farina di pesce fatta con acciughe intere. Circa il 65 per cento di proteine e il 9 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "Anche la farina di pesce peruviana è di solito farina di acciughe; scegliere per qualità e freschezza.",
}

TECHNICAL["anchovy_oil"] = {
    "identity.shortDefinition": "Olio di acciughe: olio di acciughe grezzo; pungente e ricco di omega-3.",
    "primaryFunctions[0]": "Aggiunge un aroma pungente di pesce ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "L'olio grezzo si guasta più in fretta.",
    "comparisons[0].summary": "L'olio di pesce raffinato è più delicato; l'{{ingredient:anchovy_oil}} grezzo è più pungente.",
}

PLAIN["anchovy_oil"] = {
    "whatIsIt": "Olio grezzo di acciughe.",
    "whyUseIt": "• Aggiunge un aroma pungente di pesce\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Grezzo: si guasta più in fretta",
    "comparedWith[0].text": "L'olio di pesce è più delicato.",
}

TECHNICAL["aniseed_flavour"] = {
    "identity.shortDefinition": "Aroma anice: un aroma concentrato di anice con una forte nota di liquirizia.",
    "primaryFunctions[0]": "Dà all'esca una nota speziata calda e persistente.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note speziate vengono da composti degli oli essenziali come anetolo ed eugenolo e da estratti di tipo capsaicinoide o piperina, che sono liposolubili e persistenti.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Un classico nelle esche dolci e speziate.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'anice stellato in polvere è la spezia intera; {{ingredient:aniseed_flavour}} è un liquido concentrato.",
}

PLAIN["aniseed_flavour"] = {
    "whatIsIt": "Un aroma di anice che ricorda la liquirizia, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca una nota speziata calda e persistente\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Molto forte: usarne poco",
    "comparedWith[0].text": "L'anice stellato è la spezia intera.",
}

TECHNICAL["antarctic_krill_meal"] = {
    "identity.shortDefinition": "Farina di krill antartico intero (Euphausia superba), la qualità premium di krill. Così come fornita, circa il 60 per cento di proteine e il 14 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una forte attrazione naturale di crostaceo, ricca di amminoacidi liberi.",
    "primaryFunctions[1]": "Fornisce proteine marine (60 per cento) e olio ricco di acidi grassi omega-3.",
    "primaryFunctions[2]": "Colora le esche dal rosa all'arancio grazie alla sua astaxantina naturale.",
    "mechanisms[0].summary": "Il krill contiene quantità insolitamente alte di amminoacidi liberi come glicina, alanina e prolina, insieme a betaina e nucleotidi, che escono dall'esca e stimolano l'alimentazione.",
    "mechanisms[1].summary": "Circa il 60 per cento di proteine e il 14 per cento di olio, in buona parte come fosfolipidi, più la chitina dell'esoscheletro e il carotenoide rosso astaxantina.",
    "mechanisms[2].summary": "Il suo olio polinsaturo si ossida facilmente una volta aperta la confezione; l'astaxantina lo rallenta solo in parte.",
    "practicalUses.summary": "Si usa dal 2 al 20 per cento del mix secco per rinforzare basi alla farina di pesce e ai crostacei; spesso abbinata ad altre farine marine invece di essere l'unica proteina.",
    "doughEffects.summary": "Una farina fine, un po' fibrosa, che assorbe una quantità moderata di liquido e lega solo moderatamente; tinge la pasta di rosa e ha un odore forte.",
    "cookingEffects.summary": "Il colore e gran parte dell'odore resistono alla bollitura; alcuni amminoacidi solubili passano nell'acqua.",
    "finishedBaitEffects.summary": "Esche dal rosa all'arancio che danno un forte segnale di crostaceo sia in acqua calda sia in acqua fredda.",
    "limitations[0]": "L'olio irrancidisce in fretta una volta aperto: comprarne poco e tenerlo chiuso e al fresco.",
    "limitations[1]": "Il guscio ricco di fluoruro e la chitina limitano la quantità sensata; è una proteina ricca di attrattori, non una base di massa.",
    "limitations[2]": "Cara rispetto alla farina di pesce.",
    "comparisons[0].summary": "La {{ingredient:krill_meal}} è la farina generica di krill intero, con un po' meno proteine e olio; la qualità antartica è il prodotto premium meglio specificato.",
}

PLAIN["antarctic_krill_meal"] = {
    "whatIsIt": "Farina di krill antartico intero, ricca di amminoacidi liberi e di astaxantina rosa. Circa il 60 per cento di proteine e il 14 per cento di grassi.",
    "whyUseIt": "• Forte attrazione naturale di crostaceo\n• Proteine marine e olio omega-3\n• Colore rosa naturale",
    "inTheDough": "Assorbe una quantità moderata di liquido e lega poco. Tinge l'impasto di rosa.",
    "duringCooking": "Colore e odore resistono alla bollitura; un po' di gusto passa nell'acqua.",
    "finishedBait": "Esche rosa con una forte attrazione di crostaceo, in acqua calda e fredda.",
    "watchOut": "• Irrancidisce in fretta una volta aperta\n• Una proteina attrattiva, non una base di massa\n• Costa più della farina di pesce",
    "comparedWith[0].text": "La farina di krill è la qualità generica; questa è quella più ricca e meglio specificata.",
}

TECHNICAL["apple_flavour"] = {
    "identity.shortDefinition": "Aroma mela: un aroma concentrato di mela verde fresca.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Leggero e fresco; adatto alle esche estive.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il pear drop è più dolce e più ricco di esteri; {{ingredient:apple_flavour}} è più fresco e più verde.",
}

PLAIN["apple_flavour"] = {
    "whatIsIt": "Un aroma di mela verde fresca, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "La pera è più dolce.",
}

TECHNICAL["arrowroot"] = {
    "identity.shortDefinition": "Amido fine di arrowroot; legatura lucida ed elastica a bassa temperatura.",
    "primaryFunctions[0]": "Lega l'esca una volta gelatinizzato in bollitura.",
    "primaryFunctions[1]": "Dà una pelle liscia e compatta.",
    "mechanisms[0].summary": "L'amido di arrowroot gelatinizza a una temperatura più bassa degli amidi di cereali e dà un gel lucido e più morbido.",
    "practicalUses.summary": "Si usa dal 2 al 10 per cento del mix secco come legante.",
    "doughEffects.summary": "Al tatto è setoso; comincia a legare presto durante la cottura.",
    "cookingEffects.summary": "Si gonfia e gelatinizza in bollitura, poi fa presa mentre l'esca si raffredda.",
    "finishedBaitEffects.summary": "Esche dalla pelle liscia che stanno bene insieme.",
    "limitations[0]": "Lega solo una volta cotto: non aiuta un impasto crudo che si sbriciola.",
    "limitations[1]": "Troppo dà una pelle vetrosa che rilascia lentamente.",
    "comparisons[0].summary": "L'{{ingredient:corn_flour}} richiede più calore e fa presa più soda e più opaca; l'arrowroot fa presa prima e più morbida.",
}

PLAIN["arrowroot"] = {
    "whatIsIt": "Amido fine di arrowroot.",
    "whyUseIt": "• Lega una volta bollito\n• Pelle liscia e compatta",
    "inTheDough": "Al tatto è setoso; comincia a legare presto durante la cottura.",
    "duringCooking": "Si gonfia in bollitura e fa presa raffreddandosi.",
    "finishedBait": "Esche dalla pelle liscia che stanno insieme.",
    "watchOut": "• Lega solo una volta cotto\n• Troppo dà una pelle dura",
    "comparedWith[0].text": "L'amido di mais fa presa più soda; l'arrowroot prima e più morbida.",
}

TECHNICAL["ascorbic_acid"] = {
    "identity.shortDefinition": "Acido ascorbico (vitamina C, E300): una vitamina idrosolubile che è anche un antiossidante e un acido debole.",
    "primaryFunctions[0]": "Protegge aromi e pigmenti dall'ossidazione nella parte acquosa dell'esca.",
    "primaryFunctions[1]": "Fornisce vitamina C e abbassa leggermente il pH.",
    "mechanisms[0].summary": "Si ossida facilmente esso stesso, catturando ossigeno e radicali nella fase acquosa e rigenerando i tocoferoli sulla superficie dei grassi.",
    "practicalUses.summary": "Dallo 0,1 allo 0,5 per cento del mix secco, sciolto nei liquidi; spesso abbinato ai {{ingredient:mixed_tocopherols}} nelle esche ricche di olio di pesce.",
    "doughEffects.summary": "Si scioglie facilmente; nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "In parte distrutto dal calore e dall'aria durante la bollitura, quindi il suo valore vitaminico cala.",
    "finishedBaitEffects.summary": "Colore e aroma un po' più stabili durante la conservazione.",
    "limitations[0]": "Buona parte si perde durante la bollitura e la conservazione.",
    "limitations[1]": "Non combinarlo con il benzoato di sodio in liquidi acidi.",
    "comparisons[0].summary": "I tocoferoli proteggono l'olio; l'{{ingredient:ascorbic_acid}} agisce nella fase acquosa, e i due si sostengono a vicenda.",
    "comparisons[1].summary": "La forma fosfato è stabile al calore e migliore per portare la vitamina C attraverso una bollitura.",
}

PLAIN["ascorbic_acid"] = {
    "whatIsIt": "Vitamina C in polvere: una vitamina, un antiossidante e un acido debole.",
    "whyUseIt": "• Aiuta a mantenere freschi gli aromi\n• Aggiunge vitamina C\n• Usare lo 0,1–0,5 % del mix secco",
    "inTheDough": "Si scioglie e non cambia l'impasto.",
    "duringCooking": "Buona parte si degrada in bollitura.",
    "finishedBait": "Colori e aromi durano un po' di più.",
    "watchOut": "• Si perde in bollitura e in conservazione\n• Non mescolarlo con il benzoato di sodio nei liquidi",
    "comparedWith[0].text": "I tocoferoli proteggono l'olio; la vitamina C protegge la parte acquosa.",
    "comparedWith[1].text": "La vitamina C fosfato resiste meglio alla bollitura.",
}

TECHNICAL["aspartic_acid"] = {
    "identity.shortDefinition": "Acido L-aspartico: un singolo amminoacido libero come polvere cristallina pura; poco solubile, circa 5 g/l; acido.",
    "primaryFunctions[0]": "Aggiunge una nota acida e un debole stimolo gustativo.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie poco, quindi l'esca ne rilascia poco; agisce soprattutto come nutrimento.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; più per equilibrare il profilo che per l'attrazione.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portato come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Resta per lo più dentro l'esca e viene liberato solo man mano che l'esca si disfa.",
    "limitations[0]": "Stimolante debole e acido: non è un attrattore principale.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "L'acido glutammico è il suo gemello sapido; nella forma acida entrambi si sciolgono poco.",
}

PLAIN["aspartic_acid"] = {
    "whatIsIt": "Acido L-aspartico: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge una nota acida e un debole stimolo gustativo\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Resta nell'esca; ne viene rilasciato pochissimo.",
    "watchOut": "• Un attrattore debole\n• Non conta come proteina",
    "comparedWith[0].text": "L'acido glutammico è sapido; entrambi si sciolgono poco.",
}

TECHNICAL["astaxanthin"] = {
    "identity.shortDefinition": "Astaxantina (qualità mangimistica al 10 per cento): il pigmento carotenoide rosso di salmone, krill e gamberi.",
    "primaryFunctions[0]": "Colora le esche di rosso rosato.",
    "primaryFunctions[1]": "Rende le esche più facili da distinguere e da vedere.",
    "mechanisms[0].summary": "Un carotenoide liposolubile che si scioglie nella fase oleosa e la colora di rosso; è anche un antiossidante.",
    "practicalUses.summary": "Dallo 0,01 allo 0,1 per cento del mix secco; dosare fino a ottenere la tonalità.",
    "doughEffects.summary": "Colora l'impasto; mescolarla prima con i liquidi per una tonalità uniforme.",
    "cookingEffects.summary": "In una bollitura breve i carotenoidi sono abbastanza stabili al calore.",
    "finishedBaitEffects.summary": "Esche colorate; a queste dosi nessun valore nutritivo e nessun gusto.",
    "limitations[0]": "Costosa; la tonalità sbiadisce con luce e aria.",
    "limitations[1]": "Solo colore: non aggiunge attrazione attraverso il gusto.",
    "comparisons[0].summary": "La cantaxantina è più arancione; l'{{ingredient:astaxanthin}} è più rossa ed è anche un antiossidante.",
}

PLAIN["astaxanthin"] = {
    "whatIsIt": "Un pigmento rosso, il colore del salmone e del krill.",
    "whyUseIt": "• Colora le esche di rosso rosato.\n• Distingue le esche\n• Usare lo 0,01–0,1 % del mix secco",
    "inTheDough": "Colora l'impasto; mescolarla prima nelle uova per una tonalità uniforme.",
    "duringCooking": "Conserva quasi tutto il colore in bollitura.",
    "finishedBait": "Esche colorate.",
    "watchOut": "• Sbiadisce con luce e aria\n• Solo colore, nessun gusto",
    "comparedWith[0].text": "La cantaxantina è più arancione.",
}

TECHNICAL["balsa_wood_powder"] = {
    "identity.shortDefinition": "Polvere di balsa: legno di balsa macinato, un materiale naturale molto leggero per il galleggiamento.",
    "primaryFunctions[0]": "Fa galleggiare gli inneschi o li fa affondare lentamente.",
    "primaryFunctions[1]": "Dà galleggiamento con il legno di balsa.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "La balsa ha cellule piene d'aria dalle pareti sottili; è molto leggera ma più aperta del sughero, quindi l'acqua entra più in fretta.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Assorbe un po' di liquido; l'impasto diventa più secco.",
    "cookingEffects.summary": "Assorbe un po' d'acqua in bollitura; fare bolliture brevi.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Assorbe acqua più in fretta del sughero: il galleggiamento cala prima.",
    "limitations[1]": "Inerte: niente valore nutritivo e niente attrazione; usarla solo negli inneschi.",
    "comparisons[0].summary": "Il sughero resiste meglio all'acqua; {{ingredient:balsa_wood_powder}} perde galleggiamento prima una volta bagnata.",
}

PLAIN["balsa_wood_powder"] = {
    "whatIsIt": "Legno di balsa macinato.",
    "whyUseIt": "• Fa galleggiare gli inneschi\n• Galleggiamento dal legno di balsa\n• Usare il 2–15 % del mix secco",
    "inTheDough": "La pasta diventa più leggera e un po' più secca; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Perde galleggiamento prima del sughero\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "Il sughero galleggia più a lungo.",
}

TECHNICAL["banana_flavour"] = {
    "identity.shortDefinition": "Aroma banana: un aroma concentrato di banana matura; cremoso e dolce.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a panna e toffee.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il tutti frutti è una nota di frutta mista; {{ingredient:banana_flavour}} è una nota singola e cremosa.",
}

PLAIN["banana_flavour"] = {
    "whatIsIt": "Un aroma di banana matura, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "Il tutti frutti è un misto di frutta.",
}

TECHNICAL["barley_malt_syrup"] = {
    "identity.shortDefinition": "Sciroppo di malto d'orzo: estratto di orzo maltato con un po' di proteina solubile; dolce e maltato.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Aggiunge un aroma di malto e un po' di proteina solubile.",
    "mechanisms[0].summary": "Maltosio e glucosio si sciolgono e legano l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco come parte degli ingredienti liquidi, oppure si usa in ammolli e glug.",
    "doughEffects.summary": "Viscoso e appiccicoso: rende l'impasto più appiccicoso e liscio. Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "L'{{ingredient:malt_extract}} è in sostanza lo stesso prodotto.",
}

PLAIN["barley_malt_syrup"] = {
    "whatIsIt": "Sciroppo di estratto di malto d'orzo; dolce e maltato.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Aggiunge un aroma di malto e un po' di proteina solubile",
    "inTheDough": "Rende l'impasto più appiccicoso e liscio. Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppo dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "L'estratto di malto è la stessa cosa.",
}

TECHNICAL["beef_liver_extract"] = {
    "identity.shortDefinition": "Estratto liquido di fegato bovino; sapido, solubile e rosso sangue. Così come fornito, circa il 12 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto ricco, sapido, di sangue, che viene rilasciato con forza.",
    "primaryFunctions[1]": "Potenzia le esche sapide, di carne e alla farina di pesce.",
    "primaryFunctions[2]": "Colora le esche di rosso bruno scuro.",
    "mechanisms[0].summary": "L'estrazione in acqua porta i composti solubili del fegato: amminoacidi liberi, nucleotidi, peptidi e pigmenti dell'eme.",
    "mechanisms[1].summary": "Nucleotidi come l'inosina monofosfato e gli amminoacidi liberi sono forti stimolanti del gusto per i pesci.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura per un rilascio più forte.",
    "finishedBaitEffects.summary": "Esche scure con un forte rilascio sapido.",
    "limitations[0]": "Si guasta in fretta una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Forte: un sovradosaggio domina l'esca.",
    "limitations[2]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "L'{{ingredient:tuna_liver_extract_liquid}} porta una nota marina e un po' d'olio.",
}

PLAIN["beef_liver_extract"] = {
    "whatIsIt": "Un estratto liquido di fegato bovino.",
    "whyUseIt": "• Gusto ricco, sapido, di sangue\n• Potenzia le esche di carne e alla farina di pesce\n• Colore rosso bruno scuro",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Esche scure con un forte rilascio sapido.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Forte: non esagerare\n• I prodotti variano",
    "comparedWith[0].text": "L'estratto di fegato di tonno è marino.",
}

TECHNICAL["belachan_shrimp_paste"] = {
    "identity.shortDefinition": "Belachan: pasta di gamberi fermentata malese, pressata in blocchi ed essiccata; pungente e sapida. Così come fornita, circa il 30 per cento di proteine; salata.",
    "primaryFunctions[0]": "Aggiunge una nota pungente e sapida di gamberi fermentati già in quota minima.",
    "primaryFunctions[1]": "Rafforza i profili aromatici di crostaceo e speziati.",
    "mechanisms[0].summary": "I gamberi salati fermentano per settimane; i loro enzimi e microbi scompongono le proteine in amminoacidi liberi, soprattutto glutammato, e producono ammine dall'odore forte.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dallo 0,5 al 3 per cento del mix secco; sbriciolarla e distribuirla nelle uova o nei liquidi prima di impastare, altrimenti lascia grumi.",
    "doughEffects.summary": "Si distribuisce nel liquido e in quantità così piccole cambia appena l'impasto.",
    "cookingEffects.summary": "L'odore si attenua un po' in bollitura ma resta forte.",
    "finishedBaitEffects.summary": "Esche con un rilascio sapido e pungente.",
    "limitations[0]": "Molto salata e pungente: un sovradosaggio rende l'esca aspra.",
    "limitations[1]": "I grumi lasciano punti concentrati se non viene prima distribuita.",
    "comparisons[0].summary": "La {{ingredient:fermented_shrimp_paste}} è più morbida e un po' meno concentrata; il belachan è la forma in blocco, più secca e più forte.",
}

PLAIN["belachan_shrimp_paste"] = {
    "whatIsIt": "Pasta di gamberi fermentata malese, pungente e sapida.",
    "whyUseIt": "• Nota pungente e sapida di gamberi\n• Potenzia le esche ai crostacei e speziate",
    "inTheDough": "Mescolarla prima nelle uova; in piccole quantità non cambia l'impasto.",
    "duringCooking": "L'odore si attenua un po' ma resta forte.",
    "finishedBait": "Un rilascio sapido e pungente.",
    "watchOut": "• Molto salata e forte: usarne poca\n• Rompere i grumi prima di impastare",
    "comparedWith[0].text": "La pasta di gamberi fermentata è più morbida e un po' più delicata.",
}

TECHNICAL["beta_alanine"] = {
    "identity.shortDefinition": "Beta-alanina (acido 3-amminopropanoico): un singolo amminoacido libero come polvere cristallina pura; molto solubile, circa 500 g/l; dolce.",
    "primaryFunctions[0]": "Aggiunge uno stimolo gustativo dolce moderato.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; abbinata ad altri amminoacidi dolci.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Uno stimolante moderato; non sostituisce la L-alanina.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-alanina è lo stimolante più forte; la {{ingredient:beta_alanine}} è una molecola affine ma diversa.",
}

PLAIN["beta_alanine"] = {
    "whatIsIt": "Beta-alanina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge uno stimolo gustativo dolce moderato\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Non è la stessa cosa della L-alanina\n• Non conta come proteina",
    "comparedWith[0].text": "La L-alanina è di solito più forte.",
}

TECHNICAL["beta_carotene_colour"] = {
    "identity.shortDefinition": "Colorante betacarotene (10 per cento disperdibile): un pigmento carotenoide arancione.",
    "primaryFunctions[0]": "Colora le esche dall'arancione al giallo.",
    "primaryFunctions[1]": "Rende le esche più facili da distinguere e da vedere.",
    "mechanisms[0].summary": "Una formulazione disperdibile di carotenoide che si distribuisce nella fase acquosa e la colora di arancione.",
    "practicalUses.summary": "Dallo 0,02 allo 0,2 per cento del mix secco; dosare fino a ottenere la tonalità.",
    "doughEffects.summary": "Colora l'impasto; mescolarlo prima con i liquidi per una tonalità uniforme.",
    "cookingEffects.summary": "In una bollitura breve i carotenoidi sono abbastanza stabili al calore.",
    "finishedBaitEffects.summary": "Esche colorate; a queste dosi nessun valore nutritivo e nessun gusto.",
    "limitations[0]": "Sbiadisce con luce e aria.",
    "limitations[1]": "Solo colore: non aggiunge attrazione attraverso il gusto.",
    "comparisons[0].summary": "La cantaxantina dà un arancione più rosso; il {{ingredient:beta_carotene_colour}} uno più giallo.",
}

PLAIN["beta_carotene_colour"] = {
    "whatIsIt": "Un pigmento arancione.",
    "whyUseIt": "• Colora le esche dall'arancione al giallo.\n• Distingue le esche\n• Usare lo 0,02–0,2 % del mix secco",
    "inTheDough": "Colora l'impasto; mescolarlo prima nelle uova per una tonalità uniforme.",
    "duringCooking": "Conserva quasi tutto il colore in bollitura.",
    "finishedBait": "Esche colorate.",
    "watchOut": "• Sbiadisce con luce e aria\n• Solo colore, nessun gusto",
    "comparedWith[0].text": "La cantaxantina è più rossa.",
}

TECHNICAL["beta_stim"] = {
    "identity.shortDefinition": "Beta Stim: una miscela di marca di stimolanti del gusto a base di betaina; la composizione esatta dipende dal prodotto.",
    "primaryFunctions[0]": "Stimola l'alimentazione con la betaina e stimolanti complementari.",
    "primaryFunctions[1]": "Aggiunge un gusto che viene rilasciato in fretta, anche in acqua fredda.",
    "mechanisms[0].summary": "La betaina (trimetilglicina) è molto solubile ed è uno stimolante alimentare ben documentato per molti pesci; viene rilasciata in fretta dall'esca e continua ad agire in acqua fredda.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, dosato a peso.",
    "doughEffects.summary": "Si scioglie; può ammorbidire leggermente l'impasto.",
    "cookingEffects.summary": "Stabile in bollitura.",
    "finishedBaitEffects.summary": "Rapido rilascio di gusto.",
    "limitations[0]": "La composizione la decide il produttore e può cambiare.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso.",
    "comparisons[0].summary": "La betaina semplice è un principio attivo noto; {{ingredient:beta_stim}} è una miscela i cui componenti li decide il produttore.",
}

PLAIN["beta_stim"] = {
    "whatIsIt": "Una miscela di marca di stimolanti alimentari a base di betaina.",
    "whyUseIt": "• Uno stimolante alimentare a base di betaina\n• Rilascia in fretta, anche d'inverno\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto può ammorbidirsi un po'.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Il gusto viene rilasciato in fretta.",
    "watchOut": "• La ricetta è del produttore\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "La betaina semplice è l'ingrediente singolo noto.",
}

TECHNICAL["betaine_hcl"] = {
    "identity.shortDefinition": "Betaina cloridrato: la forma di sale acido della betaina.",
    "primaryFunctions[0]": "Stimola l'alimentazione come la betaina.",
    "primaryFunctions[1]": "Abbassa leggermente il pH dell'esca.",
    "mechanisms[0].summary": "La betaina (trimetilglicina) è molto solubile ed è uno stimolante alimentare ben documentato per molti pesci; viene rilasciata in fretta dall'esca e continua ad agire in acqua fredda.",
    "mechanisms[1].summary": "Sciogliendosi libera acido cloridrico, quindi acidifica l'esca, il che può aiutare i conservanti ad acido debole.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie facilmente; un impasto molto acido fa presa un po' meno soda.",
    "cookingEffects.summary": "Stabile in bollitura.",
    "finishedBaitEffects.summary": "Rapido rilascio di gusto con una nota più pungente della betaina semplice.",
    "limitations[0]": "Acida: a dosi alte può indebolire la legatura dell'uovo.",
    "limitations[1]": "Igroscopica; conservarla ben chiusa.",
    "comparisons[0].summary": "La betaina semplice è neutra; la {{ingredient:betaine_hcl}} porta anche acido e dà un po' meno betaina per grammo.",
}

PLAIN["betaine_hcl"] = {
    "whatIsIt": "La forma acida della betaina.",
    "whyUseIt": "• Uno stimolante alimentare\n• Rende l'esca leggermente acida\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si scioglie; un impasto molto acido fa presa un po' più morbida.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gusto che viene rilasciato in fretta, con una nota più pungente.",
    "watchOut": "• Troppa ammorbidisce le esche legate con l'uovo\n• Conservarla ben chiusa",
    "comparedWith[0].text": "La betaina semplice non è acida ed è un po' più forte per grammo.",
}

TECHNICAL["birdfood_egg_biscuit"] = {
    "identity.shortDefinition": "Biscotto all'uovo per canarini e insettivori; giallo, dolce e molto digeribile. Così come fornito, circa il 18 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:egg_biscuit}} è lo stesso tipo di biscotto sbriciolato con un po' meno proteine.",
}

PLAIN["birdfood_egg_biscuit"] = {
    "whatIsIt": "Biscotto all'uovo giallo per canarini e insettivori. Circa il 18 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Il biscotto all'uovo è dello stesso tipo, con un po' meno proteine.",
}

TECHNICAL["birdfood_mixes"] = {
    "identity.shortDefinition": "Miscela generica di pastoncino morbido per uccelli con biscotto, semi e miele; la composizione varia da prodotto a prodotto. Così come fornita, circa il 15 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarla ben chiusa.",
    "comparisons[0].summary": "Il {{ingredient:coarse_birdfood}} ha pezzi di semi e di biscotto più grandi.",
}

PLAIN["birdfood_mixes"] = {
    "whatIsIt": "Una miscela generica di pastoncino morbido per uccelli. Circa il 15 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppa dà esche morbide\n• Conservarla ben chiusa",
    "comparedWith[0].text": "Il pastoncino grosso ha pezzi più grandi.",
}

TECHNICAL["birdfood_red"] = {
    "identity.shortDefinition": "Pastoncino rosso per uccelli a base di biscotto con paprica; dolce e speziato, dal colore vivace. Così come fornito, circa il 16 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Colora le esche di rosso e aggiunge una nota speziata e dolce.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati. La paprica o il capsico danno il colore rosso e il piccante.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce, speziato, che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:robin_red}} è il pastoncino rosso di marca più noto, più piccante e più ricco di capsico.",
}

PLAIN["birdfood_red"] = {
    "whatIsIt": "Pastoncino rosso per uccelli a base di biscotto con paprica. Circa il 16 per cento di proteine.",
    "whyUseIt": "• Colore rosso e dolcezza speziata\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente, con un rilascio rosso e speziato.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Il Robin Red è più piccante.",
}

TECHNICAL["biscuit_meal"] = {
    "identity.shortDefinition": "Biscotto dolce macinato; un veicolo zuccherino e burroso. Così come fornito, circa il 9 per cento di proteine e il 12 per cento di grassi.",
    "primaryFunctions[0]": "Alleggerisce il mix e aiuta l'esca a disfarsi in fretta.",
    "primaryFunctions[1]": "Aggiunge una nota dolce di forno.",
    "primaryFunctions[2]": "Assorbe gli attrattori liquidi.",
    "mechanisms[0].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi la mollica assorbe subito l'acqua e si gonfia senza bisogno della bollitura; la struttura cotta è aperta e si sgretola facilmente.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco in esche che si disfano in fretta, paste e mix di tipo pastura.",
    "doughEffects.summary": "Assorbe il liquido in fretta e rende l'impasto morbido e leggero; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa in bollitura; l'esca resta da morbida a media.",
    "finishedBaitEffects.summary": "Esche leggere che assorbono acqua e si disfano in fretta.",
    "limitations[0]": "Si disfa in fretta: non adatto a sessioni lunghe né ai pesci di disturbo.",
    "limitations[1]": "Lega poco; quote alte fanno sbriciolare le esche.",
    "limitations[2]": "Zuccherino e grasso: invecchia.",
    "comparisons[0].summary": "Il {{ingredient:fine_bread_meal}} è meno dolce e meno grasso; il biscotto macinato aggiunge note di zucchero e burro.",
}

PLAIN["biscuit_meal"] = {
    "whatIsIt": "Biscotto dolce macinato.",
    "whyUseIt": "• Aiuta le esche a disfarsi in fretta\n• Una nota dolce di forno\n• Assorbe i liquidi",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e leggero.",
    "duringCooking": "Fa poca presa in bollitura.",
    "finishedBait": "Esche leggere che si disfano in fretta.",
    "watchOut": "• Si disfa in fretta\n• Troppo fa sbriciolare le esche\n• Invecchia",
    "comparedWith[0].text": "Il pangrattato è più semplice.",
}

TECHNICAL["black_pepper_flavour"] = {
    "identity.shortDefinition": "Aroma pepe nero: un aroma concentrato di pepe nero.",
    "primaryFunctions[0]": "Dà all'esca una nota speziata calda e persistente.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note speziate vengono da composti degli oli essenziali come anetolo ed eugenolo e da estratti di tipo capsaicinoide o piperina, che sono liposolubili e persistenti.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a basi speziate e al pastoncino.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'oleoresina porta il vero piccante del pepe; l'{{ingredient:black_pepper_flavour}} soprattutto l'aroma.",
}

PLAIN["black_pepper_flavour"] = {
    "whatIsIt": "Un aroma di pepe nero, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca una nota speziata calda e persistente\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note speziate sono persistenti",
    "comparedWith[0].text": "L'oleoresina è più piccante.",
}

TECHNICAL["black_pepper_oleoresin"] = {
    "identity.shortDefinition": "Oleoresina di pepe nero: un estratto concentrato di pepe nero ricco di piperina, circa il 60 per cento di sostanza oleosa.",
    "primaryFunctions[0]": "Aggiunge il piccante e l'aroma del pepe.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "La piperina e gli oli del pepe sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,02 allo 0,2 per cento del mix secco (da 0,2 a 2 ml per kg).",
    "doughEffects.summary": "Mescolarla nelle uova o nell'olio; nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; il piccante resta.",
    "finishedBaitEffects.summary": "Esche con piccante e aroma di pepe che durano.",
    "limitations[0]": "Conta come grasso (circa il 60 per cento).",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "L'aroma pepe nero è un aroma concentrato più leggero; l'{{ingredient:black_pepper_oleoresin}} è il vero estratto, molto piccante.",
}

PLAIN["black_pepper_oleoresin"] = {
    "whatIsIt": "Estratto concentrato di pepe nero.",
    "whyUseIt": "• Aggiunge il piccante e l'aroma del pepe\n• Forte in piccole quantità\n• Usare 0,2–2 ml per kg di mix secco",
    "inTheDough": "Mescolarla nelle uova o nell'olio.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con piccante e aroma di pepe.",
    "watchOut": "• Molto forte\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "L'aroma pepe è più delicato.",
}

TECHNICAL["black_soldier_fly_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato di mosca soldato nera: proteina di larve idrolizzata in polvere, circa il 60 per cento di proteine e il 6 per cento di grassi; solubile e sapida.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto solubile con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "L'idrolisi taglia la proteina dell'insetto in peptidi solubili e amminoacidi liberi che si sciolgono e vengono rilasciati in fretta.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornito, circa il 60 per cento di proteine e il 6 per cento di grassi.",
    "doughEffects.summary": "Si scioglie e rende l'impasto appiccicoso.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche sapide che rilasciano in fretta.",
    "limitations[0]": "Non aggiunge legatura.",
    "limitations[1]": "Conservarlo al fresco e ben chiuso: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "La farina rilascia lentamente; l'{{ingredient:black_soldier_fly_hydrolysate}} rilascia in fretta.",
}

PLAIN["black_soldier_fly_hydrolysate"] = {
    "whatIsIt": "Proteina solubile di larve di mosca soldato nera.",
    "whyUseIt": "• Proteina di insetto solubile\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Si scioglie e rende l'impasto appiccicoso.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• Non lega\n• Conservarlo al fresco e ben chiuso",
    "comparedWith[0].text": "La farina rilascia lentamente.",
}

TECHNICAL["black_soldier_fly_meal"] = {
    "identity.shortDefinition": "Farina di mosca soldato nera: farina di larve di Hermetia illucens parzialmente sgrassata, circa il 50 per cento di proteine e il 15 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto sapida con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "La farina di insetti è proteina, grasso e un po' di chitina della cuticola; è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornita, circa il 50 per cento di proteine e il 15 per cento di grassi.",
    "doughEffects.summary": "Assorbe liquido moderatamente; il grasso la rende un po' unta.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide di sodezza media.",
    "limitations[0]": "A dosi alte la chitina abbassa la digeribilità.",
    "limitations[1]": "Conservarla al fresco e ben chiusa: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "La farina di pesce è più ricca di amminoacidi e oli marini; la {{ingredient:black_soldier_fly_meal}} dà una proteina terrosa, non marina.",
}

PLAIN["black_soldier_fly_meal"] = {
    "whatIsIt": "Larve di mosca soldato nera macinate e parzialmente sgrassate.",
    "whyUseIt": "• Proteina di insetto sapida\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Assorbe liquido; poco altro cambia.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• Chitina: non esagerare\n• Conservarla al fresco e ben chiusa",
    "comparedWith[0].text": "La farina di pesce è marina; questa è terrosa.",
}

TECHNICAL["blackcurrant_flavour"] = {
    "identity.shortDefinition": "Aroma ribes nero: un aroma concentrato di ribes nero asprigno.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto a esche scure e dolci e a mix fruttati decisi.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il mirtillo è più morbido e più dolce; l'{{ingredient:blackcurrant_flavour}} è asprigno e profondo.",
}

PLAIN["blackcurrant_flavour"] = {
    "whatIsIt": "Un aroma di ribes nero asprigno, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "Il mirtillo è più morbido e più dolce.",
}

TECHNICAL["blood_meal"] = {
    "identity.shortDefinition": "Farina di sangue atomizzata: una proteina animale scura e ricca di ferro, circa l'88 per cento di proteine e l'1 per cento di grassi.",
    "primaryFunctions[0]": "Aumenta molto le proteine già con piccole quote.",
    "primaryFunctions[1]": "Scurisce l'esca e aggiunge una nota sapida di sangue.",
    "mechanisms[0].summary": "La sua proteina è soprattutto emoglobina e proteine del siero del sangue coagulate dal calore durante l'essiccazione, quindi si scioglie poco e fa da riempitivo proteico denso.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco; di solito alla dose bassa, per rinforzare colore e proteine.",
    "doughEffects.summary": "Poco solubile; assorbe il liquido lentamente e scurisce l'impasto.",
    "cookingEffects.summary": "Cambia poco: le sue proteine sono già denaturate, quindi aggiunge poco alla presa.",
    "finishedBaitEffects.summary": "Esche scure e sode dall'odore sapido; da sola rilascia poco.",
    "limitations[0]": "Povera di isoleucina: non dovrebbe essere la proteina principale.",
    "limitations[1]": "Conservarla all'asciutto: assorbe umidità e si guasta.",
    "comparisons[0].summary": "L'emoglobina in polvere è la frazione dei globuli rossi, più rossa e più solubile; la {{ingredient:blood_meal}} è più scura e si scioglie poco.",
}

PLAIN["blood_meal"] = {
    "whatIsIt": "Sangue essiccato: molto ricco di proteine e di colore scuro.",
    "whyUseIt": "• Tante proteine in poca quantità\n• Scurisce l'esca\n• Usare il 2–15 % del mix secco",
    "inTheDough": "Assorbe il liquido lentamente e colora l'impasto di scuro.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche scure e sode dall'odore sapido.",
    "watchOut": "• Non farne la proteina principale\n• Conservarla all'asciutto",
    "comparedWith[0].text": "L'emoglobina in polvere è più rossa e si scioglie meglio.",
}

TECHNICAL["blood_plasma_powder"] = {
    "identity.shortDefinition": "Plasma sanguigno suino o bovino atomizzato; circa il 78 per cento di proteine, solubile e coagulabile al calore.",
    "primaryFunctions[0]": "Lega molto e fa presa soda in bollitura.",
    "primaryFunctions[1]": "Aggiunge proteina animale solubile e molto digeribile.",
    "primaryFunctions[2]": "Porta una delicata nota sapida.",
    "mechanisms[0].summary": "L'albumina e le globuline del plasma si sciolgono nell'impasto e col calore formano un gel sodo, proprio come l'albume.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, ben idratato prima di rollare.",
    "doughEffects.summary": "Si scioglie e rende l'impasto liscio e compatto.",
    "cookingEffects.summary": "Fa presa soda in bollitura.",
    "finishedBaitEffects.summary": "Esche sode con un delicato rilascio sapido.",
    "limitations[0]": "Idratarlo completamente prima di rollare, altrimenti lascia punti secchi.",
    "limitations[1]": "Troppo rende le esche gommose.",
    "comparisons[0].summary": "L'{{ingredient:egg_albumin}} fa presa un po' più dura ed è più usato; il plasma aggiunge una nota sapida e costa meno.",
}

PLAIN["blood_plasma_powder"] = {
    "whatIsIt": "Plasma sanguigno essiccato, circa il 78 per cento di proteine.",
    "whyUseIt": "• Lega molto e fa presa in bollitura\n• Proteina animale digeribile\n• Delicata nota sapida",
    "inTheDough": "Si scioglie e rende l'impasto liscio.",
    "duringCooking": "Fa presa soda in bollitura.",
    "finishedBait": "Esche sode con un delicato rilascio sapido.",
    "watchOut": "• Lasciarlo prima idratare del tutto\n• Troppo dà esche gommose",
    "comparedWith[0].text": "L'albume d'uovo fa presa un po' più dura; il plasma è più sapido.",
}

TECHNICAL["bloodworm_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico liquido di larve di chironomo.",
    "primaryFunctions[0]": "Aggiunge il gusto delle larve di chironomo, un cibo naturale delle carpe e di altre specie.",
    "primaryFunctions[1]": "Rilascia in fretta negli ammolli e nella pasta.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi solubili e amminoacidi liberi.",
    "mechanisms[1].summary": "Il gusto delle larve di chironomo è uno che i pesci incontrano nelle loro acque.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio di cibo naturale.",
    "limitations[0]": "Pochi prodotti dichiarano la composizione; la forza è incerta.",
    "limitations[1]": "Conservarlo al fresco e chiuso una volta aperto.",
    "comparisons[0].summary": "L'{{ingredient:liquid_bloodworm_extract}} è un estratto più leggero.",
}

PLAIN["bloodworm_hydrolysate_liquid"] = {
    "whatIsIt": "Un idrolizzato liquido di larve di chironomo.",
    "whyUseIt": "• Gusto di larve di chironomo, un cibo naturale\n• Rilascia in fretta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava.",
    "finishedBait": "Un rapido rilascio di cibo naturale.",
    "watchOut": "• Forza incerta: seguire l'etichetta\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "L'estratto è più leggero.",
}

TECHNICAL["blue_whiting_meal"] = {
    "identity.shortDefinition": "Farina di pesce di melù, un pesce bianco magro del Nord Atlantico; odore delicato e poco olio. Così come fornita, circa il 70 per cento di proteine e il 6 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (70 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Aggiunge proteine marine con poco olio, per esche che si conservano bene e rilasciano in modo pulito in acqua fredda.",
    "mechanisms[0].summary": "Circa il 70 per cento di proteine e il 6 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua. Con poco olio si conservano bene e rilasciano in modo uniforme in acqua fredda.",
    "limitations[0]": "Le farine magre portano più ceneri d'ossa, che rendono le esche più dense senza aggiungere attrazione.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "Anche la {{ingredient:white_fishmeal}} è magra e delicata, ma di solito ha meno proteine e più ceneri d'ossa; la farina di melù si fa con pesce intero invece che con gli scarti di sfilettatura.",
}

PLAIN["blue_whiting_meal"] = {
    "whatIsIt": "Farina di pesce fatta con il melù, un pesce bianco magro. Circa il 70 per cento di proteine e il 6 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Proteine con poco olio, buone in acqua fredda",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce. Restano fresche e rilasciano bene in acqua fredda.",
    "watchOut": "• Ricca di ossa, quindi aggiungere attrazione altrove\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di pesce bianco è simile ma più ricca di ossa; la farina di melù ha più proteine.",
}

TECHNICAL["blueberry_flavour"] = {
    "identity.shortDefinition": "Aroma mirtillo: un aroma concentrato di mirtillo dolce.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto a basi dolci e cremose.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il ribes nero è più asprigno; l'{{ingredient:blueberry_flavour}} è più morbido e più dolce.",
}

PLAIN["blueberry_flavour"] = {
    "whatIsIt": "Un aroma di mirtillo dolce, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "Il ribes nero è più asprigno.",
}

TECHNICAL["brazil_nut_meal"] = {
    "identity.shortDefinition": "Noci del Brasile macinate; molto grasse e ricche di metionina e selenio. Così come fornite, circa il 14 per cento di proteine e il 66 per cento di grassi.",
    "primaryFunctions[0]": "Aggiungono un gusto cremoso di frutta secca e olio di frutta secca che vengono rilasciati lentamente.",
    "primaryFunctions[1]": "Portano energia e una consistenza ricca e morbida.",
    "primaryFunctions[2]": "Adatte alle basi alla frutta secca e dolci.",
    "mechanisms[0].summary": "Circa il 66 per cento di olio di frutta secca trattenuto nei semi macinati; il calore e la cottura ne liberano una parte, che porta in acqua gli aromi liposolubili.",
    "practicalUses.summary": "Si usano dal 5 al 20 per cento del mix secco.",
    "doughEffects.summary": "Rendono l'impasto ricco, morbido e un po' unto; legano poco.",
    "cookingEffects.summary": "Un po' d'olio esce in bollitura; l'esca fa presa più morbida.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio cremoso di frutta secca.",
    "limitations[0]": "Irrancidiscono col tempo: comprarle fresche, conservarle al fresco e ben chiuse.",
    "limitations[1]": "Quote alte danno esche unte e morbide.",
    "limitations[2]": "Care rispetto alle farine di semi.",
    "comparisons[0].summary": "La {{ingredient:walnut_meal}} è simile per grassi; la noce del Brasile è più cremosa e porta più metionina.",
}

PLAIN["brazil_nut_meal"] = {
    "whatIsIt": "Noci del Brasile macinate; molto grasse. Circa il 66 per cento di grassi.",
    "whyUseIt": "• Gusto cremoso di frutta secca e olio di frutta secca\n• Energia e una consistenza ricca\n• Adatte alle esche alla frutta secca e dolci",
    "inTheDough": "Rendono l'impasto ricco e un po' unto; legano poco.",
    "duringCooking": "Esce un po' d'olio; l'esca fa presa più morbida.",
    "finishedBait": "Esche più morbide con un rilascio cremoso di frutta secca.",
    "watchOut": "• Irrancidiscono: conservarle al fresco e ben chiuse\n• Troppe danno esche unte\n• Costose",
    "comparedWith[0].text": "La noce è simile; la noce del Brasile è più cremosa.",
}

TECHNICAL["brewers_yeast"] = {
    "identity.shortDefinition": "Lievito di birra: lievito inattivo essiccato dalla produzione di birra; circa il 45 per cento di proteine e ricco di vitamine del gruppo B.",
    "primaryFunctions[0]": "Aggiunge un'attrazione di lievito sapida e leggermente amara che funziona tutto l'anno.",
    "primaryFunctions[1]": "Aumenta le proteine e le vitamine del gruppo B.",
    "mechanisms[0].summary": "Le cellule di lievito essiccate apportano proteine, vitamine del gruppo B e pareti cellulari; la parte solubile e sapida viene rilasciata gradualmente, mentre le pareti cellulari restano nell'esca.",
    "practicalUses.summary": "Dall'1 al 10 per cento del mix secco; così come fornito, circa il 45 per cento di proteine e il 2 per cento di grassi.",
    "doughEffects.summary": "Assorbe liquido moderatamente; non lega davvero.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide, ricche di vitamine del gruppo B, con un rilascio costante.",
    "limitations[0]": "Dal sapore deciso: oltre il 10 per cento circa domina l'esca.",
    "limitations[1]": "Parte del suo azoto è acido nucleico, non proteina.",
    "comparisons[0].summary": "L'estratto di lievito è la frazione solubile e rilascia molto più in fretta; il {{ingredient:brewers_yeast}} rilascia lentamente.",
}

PLAIN["brewers_yeast"] = {
    "whatIsIt": "Lievito essiccato dalla produzione di birra.",
    "whyUseIt": "• Attrazione sapida di lievito\n• Aggiunge proteine e vitamine del gruppo B\n• Usare l'1–10 % del mix secco",
    "inTheDough": "Assorbe un po' di liquido.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con un rilascio costante.",
    "watchOut": "• Non esagerare\n• Non tutto il suo azoto è proteina",
    "comparedWith[0].text": "L'estratto di lievito rilascia molto più in fretta.",
}

TECHNICAL["brewers_yeast_excell"] = {
    "identity.shortDefinition": "Lievito di birra Excell: un lievito di birra premium deamarizzato, di qualità leggera e fine, circa il 48 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un'attrazione di lievito delicata e sapida che funziona tutto l'anno.",
    "primaryFunctions[1]": "Aumenta le proteine e le vitamine del gruppo B.",
    "mechanisms[0].summary": "Le cellule di lievito essiccate apportano proteine, vitamine del gruppo B e pareti cellulari; la parte solubile e sapida viene rilasciata gradualmente, mentre le pareti cellulari restano nell'esca.",
    "practicalUses.summary": "Dall'1 al 10 per cento del mix secco; così come fornito, circa il 48 per cento di proteine e il 2 per cento di grassi.",
    "doughEffects.summary": "Assorbe liquido moderatamente; non lega davvero.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide, ricche di vitamine del gruppo B, con un rilascio costante.",
    "limitations[0]": "Dal sapore deciso: oltre il 10 per cento circa domina l'esca.",
    "limitations[1]": "Parte del suo azoto è acido nucleico, non proteina.",
    "comparisons[0].summary": "Il lievito di birra comune è più amaro; il {{ingredient:brewers_yeast_excell}} è più delicato e più fine.",
}

PLAIN["brewers_yeast_excell"] = {
    "whatIsIt": "Un lievito di birra fine e deamarizzato.",
    "whyUseIt": "• Attrazione sapida di lievito\n• Aggiunge proteine e vitamine del gruppo B\n• Usare l'1–10 % del mix secco",
    "inTheDough": "Assorbe un po' di liquido.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con un rilascio costante.",
    "watchOut": "• Non esagerare\n• Non tutto il suo azoto è proteina",
    "comparedWith[0].text": "Il lievito di birra comune è più amaro.",
}

TECHNICAL["buckwheat_flour"] = {
    "identity.shortDefinition": "Farina di grano saraceno senza glutine, con una nota terrosa e di frutta secca. Così come fornita, circa il 12,5 per cento di proteine e il 3 per cento di grassi.",
    "primaryFunctions[0]": "Veicola gli altri ingredienti come base di massa economica.",
    "primaryFunctions[1]": "Fa rollare l'impasto con facilità e in modo pulito.",
    "primaryFunctions[2]": "Lega moderatamente quando l'amido fa presa in bollitura.",
    "mechanisms[0].summary": "I granuli di amido si gonfiano e gelatinizzano in bollitura, fissando la pelle e rassodando l'interno mentre l'esca si raffredda.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo; sotto circa la metà del mix, perché aggiunge poco valore nutritivo o attrazione.",
    "doughEffects.summary": "La farina di grano saraceno assorbe facilmente il liquido e dà un impasto friabile e scuro che si rolla pulito ma da solo lega poco.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; bolliture brevi lasciano il centro morbido.",
    "finishedBaitEffects.summary": "Esche sode dalla consistenza fine che si disfano in modo costante e veicolano gli attrattori aggiunti.",
    "limitations[0]": "Povera di proteine e attrazione: un veicolo, non un segnale di cibo.",
    "limitations[1]": "Quote alte danno esche pesanti e dense che si disfano lentamente.",
    "comparisons[0].summary": "La {{ingredient:rice_flour}} è più delicata e più fine; il grano saraceno aggiunge un gusto terroso di frutta secca e più proteine.",
}

PLAIN["buckwheat_flour"] = {
    "whatIsIt": "Farina di grano saraceno senza glutine, con una nota terrosa e di frutta secca.",
    "whyUseIt": "• Massa economica che veicola tutto il resto\n• Si rolla con facilità\n• Lega moderatamente una volta bollita",
    "inTheDough": "Scura e friabile; da sola lega poco.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca; bollire abbastanza, altrimenti il centro resta morbido.",
    "finishedBait": "Esche sode dalla consistenza fine che veicolano i vostri aromi.",
    "watchOut": "• Un veicolo, non un attrattore\n• Troppa dà esche pesanti",
    "comparedWith[0].text": "La farina di riso è più delicata; il grano saraceno sa di più di frutta secca.",
}

TECHNICAL["butyric_acid"] = {
    "identity.shortDefinition": "Acido butirrico (acido butanoico): un acido grasso a catena corta dall'odore pungente di burro rancido e formaggio, usato come attrattore liquido in dosi minime.",
    "primaryFunctions[0]": "Aggiunge una forte nota di formaggio e burro rancido che i carpisti usano come attrattore.",
    "primaryFunctions[1]": "Esalta gli aromi di latticini e formaggio.",
    "mechanisms[0].summary": "È sia idrosolubile sia volatile, quindi si diffonde dall'esca nell'acqua e porta un odore forte già a concentrazioni molto basse.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,02 allo 0,2 per cento del mix secco (da 0,2 a 2 ml per kg), spesso con aromi di formaggio o panna.",
    "doughEffects.summary": "Si scioglie negli ingredienti liquidi; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte si perde con il vapore in bollitura.",
    "finishedBaitEffects.summary": "Un odore pungente di formaggio che viene rilasciato in modo costante.",
    "limitations[0]": "Corrosivo quando è concentrato e molto difficile da lavare via da pelle e vestiti: maneggiarlo con i guanti.",
    "limitations[1]": "Un sovradosaggio respinge invece di attirare.",
    "comparisons[0].summary": "Uno stimolante al formaggio in polvere dà un gusto di latticini più rotondo; l'{{ingredient:butyric_acid}} dà la nota di testa acuta e pungente.",
}

PLAIN["butyric_acid"] = {
    "whatIsIt": "Un acido dall'odore forte di formaggio e burro rancido.",
    "whyUseIt": "• Un classico attrattore al formaggio\n• Esalta gli aromi di latticini\n• Usare 0,2–2 ml per kg di mix secco",
    "inTheDough": "Si mescola con i liquidi; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura.",
    "finishedBait": "Le esche emanano un forte odore di formaggio.",
    "watchOut": "• Usare i guanti: l'odore si attacca a tutto\n• Bastano poche gocce",
    "comparedWith[0].text": "Gli stimolanti al formaggio in polvere hanno un gusto più rotondo; l'acido butirrico è l'odore acuto.",
}

TECHNICAL["calcium_carbonate"] = {
    "identity.shortDefinition": "Carbonato di calcio: calcare macinato; una fonte di calcio e un riempitivo inerte e denso.",
    "primaryFunctions[0]": "Aggiunge calcio e riempitivo denso.",
    "primaryFunctions[1]": "Completa il valore nutritivo dei mix per pasturazioni prolungate.",
    "mechanisms[0].summary": "Al pH dell'esca è insolubile e fa da riempitivo fine e denso; in un'esca acida neutralizza parte dell'acido e libera anidride carbonica.",
    "practicalUses.summary": "Dallo 0,5 al 5 per cento del mix secco.",
    "doughEffects.summary": "Asciuga leggermente l'impasto e aggiunge peso.",
    "cookingEffects.summary": "I minerali non vengono alterati dalla bollitura.",
    "finishedBaitEffects.summary": "A queste dosi nessun cambiamento percepibile di consistenza o gusto.",
    "limitations[0]": "Neutralizza gli acidi, il che indebolisce i conservanti acidi.",
    "limitations[1]": "Non porta alcuna attrazione propria.",
    "comparisons[0].summary": "Il fosfato bicalcico aggiunge anche fosforo; il {{ingredient:calcium_carbonate}} aggiunge solo calcio e neutralizza gli acidi.",
}

PLAIN["calcium_carbonate"] = {
    "whatIsIt": "Calcare macinato: una fonte di calcio e un riempitivo denso.",
    "whyUseIt": "• Aggiunge calcio e riempitivo denso.\n• Completa il valore nutritivo delle esche da pasturazione prolungata\n• Usare lo 0,5–5 % del mix secco",
    "inTheDough": "Rende l'impasto un po' più secco e più pesante.",
    "duringCooking": "La bollitura non lo altera.",
    "finishedBait": "Nessun cambiamento di gusto o consistenza.",
    "watchOut": "• Annulla i conservanti acidi\n• Nessuna attrazione propria",
    "comparedWith[0].text": "Il fosfato bicalcico aggiunge anche fosforo.",
}

TECHNICAL["calcium_caseinate"] = {
    "identity.shortDefinition": "Caseinato di calcio: caseina neutralizzata con idrossido di calcio ed essiccata; si disperde in acqua e fa presa più soda del caseinato di sodio. Così come fornito, circa il 90 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Lega molto l'impasto e rassoda la pelle delle esche bollite.",
    "primaryFunctions[1]": "Emulsiona oli e attrattori liquidi nell'impasto.",
    "primaryFunctions[2]": "Aggiunge proteina del latte solubile che rilascia una nota cremosa.",
    "mechanisms[0].summary": "Neutralizzare la caseina con il calcio la rende idrosolubile; sciolta nelle uova forma una fase appiccicosa e viscosa che incolla le particelle e fa presa soda quando viene scaldata con l'uovo.",
    "mechanisms[1].summary": "Le proteine del caseinato si dispongono alle interfacce olio-acqua e tengono separate le goccioline d'olio, quindi gli oli si distribuiscono in modo uniforme invece di trasudare.",
    "practicalUses.summary": "Si usa dal 3 al 20 per cento del mix secco come legante ed emulsionante nei mix a base di proteine del latte e di farina di pesce.",
    "doughEffects.summary": "Si scioglie in fretta e rende l'impasto appiccicoso ed elastico; ne basta poco, e troppo dà un impasto colloso difficile da rollare.",
    "cookingEffects.summary": "Fa presa soda con l'uovo e dà una pelle liscia e resistente.",
    "finishedBaitEffects.summary": "Esche sode dalla pelle liscia che rilasciano in modo costante una nota cremosa di latte.",
    "limitations[0]": "Troppo rende l'impasto colloso e le esche gommose.",
    "limitations[1]": "Fa grumi se viene aggiunto al liquido tutto in una volta; mescolarlo prima nelle polveri secche.",
    "comparisons[0].summary": "Il {{ingredient:sodium_caseinate}} si scioglie più completamente ed è più appiccicoso; il caseinato di calcio dà un impasto più sodo e meno colloso.",
}

PLAIN["calcium_caseinate"] = {
    "whatIsIt": "Caseina resa disperdibile con il calcio; fa presa più soda del caseinato di sodio. Circa il 90 per cento di proteine.",
    "whyUseIt": "• Lega molto l'impasto\n• Incorpora gli oli nell'impasto\n• Aggiunge un rilascio cremoso di latte",
    "inTheDough": "Si scioglie in fretta e rende l'impasto appiccicoso ed elastico. Ne basta poco.",
    "duringCooking": "Fa presa soda con l'uovo e dà una pelle liscia e resistente.",
    "finishedBait": "Esche sode dalla pelle liscia con un rilascio cremoso costante.",
    "watchOut": "• Troppo rende l'impasto colloso\n• Mescolarlo prima con le polveri secche per evitare grumi",
    "comparedWith[0].text": "Il caseinato di sodio è più appiccicoso; quello di calcio è più sodo.",
}

TECHNICAL["calcium_propionate"] = {
    "identity.shortDefinition": "Propionato di calcio (E282): il sale di calcio dell'acido propionico, l'antimuffa standard dei prodotti da forno.",
    "primaryFunctions[0]": "Inibisce le muffe nelle esche a lunga conservazione.",
    "primaryFunctions[1]": "Alla dose d'uso aggiunge poco gusto.",
    "mechanisms[0].summary": "L'acido propionico non dissociato (pKa di circa 4,9) inibisce le muffe; è più efficace sotto un pH di circa 5,5 e ha poco effetto sui lieviti.",
    "practicalUses.summary": "Dallo 0,1 allo 0,3 per cento del mix secco, mescolato con le polveri; si usa nelle esche a lunga conservazione con un umettante e un pH leggermente abbassato.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "Stabile al calore; resiste alla bollitura.",
    "finishedBaitEffects.summary": "Ritarda la muffa visibile sulle esche conservate.",
    "limitations[0]": "Debole contro i lieviti, quindi nelle esche dolci e umide può ancora avvenire una fermentazione.",
    "limitations[1]": "Perde effetto in un'esca neutra.",
    "comparisons[0].summary": "Il sorbato di potassio frena anche i lieviti e agisce a un pH un po' più alto; il {{ingredient:calcium_propionate}} è soprattutto un antimuffa.",
}

PLAIN["calcium_propionate"] = {
    "whatIsIt": "L'antimuffa usato nel pane.",
    "whyUseIt": "• Ritarda la muffa sulle esche conservate\n• Quasi nessun gusto\n• Usare lo 0,1–0,3 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Le esche conservate restano più a lungo senza muffa.",
    "watchOut": "• Fa poco contro i lieviti\n• Funziona meglio in esche leggermente acide",
    "comparedWith[0].text": "Il sorbato di potassio ferma anche i lieviti; il propionato serve soprattutto contro la muffa.",
}

TECHNICAL["canthaxanthin"] = {
    "identity.shortDefinition": "Cantaxantina (qualità mangimistica al 10 per cento): un pigmento carotenoide rosso arancio.",
    "primaryFunctions[0]": "Colora le esche di rosso arancio.",
    "primaryFunctions[1]": "Rende le esche più facili da distinguere e da vedere.",
    "mechanisms[0].summary": "Un carotenoide liposolubile che colora la fase oleosa.",
    "practicalUses.summary": "Dallo 0,01 allo 0,1 per cento del mix secco; dosare fino a ottenere la tonalità.",
    "doughEffects.summary": "Colora l'impasto; mescolarla prima con i liquidi per una tonalità uniforme.",
    "cookingEffects.summary": "In una bollitura breve i carotenoidi sono abbastanza stabili al calore.",
    "finishedBaitEffects.summary": "Esche colorate; a queste dosi nessun valore nutritivo e nessun gusto.",
    "limitations[0]": "Sbiadisce con luce e aria.",
    "limitations[1]": "Solo colore: non aggiunge attrazione attraverso il gusto.",
    "comparisons[0].summary": "L'astaxantina è più rossa; la {{ingredient:canthaxanthin}} è più arancione.",
}

PLAIN["canthaxanthin"] = {
    "whatIsIt": "Un pigmento rosso arancio.",
    "whyUseIt": "• Colora le esche di rosso arancio.\n• Distingue le esche\n• Usare lo 0,01–0,1 % del mix secco",
    "inTheDough": "Colora l'impasto; mescolarla prima nelle uova per una tonalità uniforme.",
    "duringCooking": "Conserva quasi tutto il colore in bollitura.",
    "finishedBait": "Esche colorate.",
    "watchOut": "• Sbiadisce con luce e aria\n• Solo colore, nessun gusto",
    "comparedWith[0].text": "L'astaxantina è più rossa.",
}

TECHNICAL["capelin_meal"] = {
    "identity.shortDefinition": "Farina di pesce di capelin della pesca islandese e norvegese, di solito essiccata a bassa temperatura; ricca di proteine con olio moderato. Così come fornita, circa il 68 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (68 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 68 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "mechanisms[2].summary": "L'essiccazione a bassa temperatura limita i danni da calore e l'ossidazione delle proteine, che risultano quindi più digeribili che nelle qualità standard essiccate a vapore.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:herring_meal}} è una parente stretta con un livello d'olio simile; la farina di capelin si vende per lo più come qualità essiccata a bassa temperatura ed è un po' più delicata.",
}

PLAIN["capelin_meal"] = {
    "whatIsIt": "Farina di pesce islandese e norvegese fatta con il capelin. Circa il 68 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di aringa è simile; la farina di capelin è di solito la qualità essiccata con più delicatezza.",
}

TECHNICAL["capsicum_oleoresin"] = {
    "identity.shortDefinition": "Oleoresina di capsico: un estratto concentrato di peperoncino piccante, pungente e rosso, circa il 90 per cento di sostanza oleosa.",
    "primaryFunctions[0]": "Aggiunge un piccante forte e un colore rosso.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "La capsaicina e i pigmenti rossi sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,02 allo 0,2 per cento del mix secco (da 0,2 a 2 ml per kg).",
    "doughEffects.summary": "Mescolarla nelle uova o nell'olio; nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; il piccante resta.",
    "finishedBaitEffects.summary": "Esche con un piccante forte e un colore rosso che durano.",
    "limitations[0]": "Irrita pelle e occhi: usare i guanti.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "Il peperoncino in polvere è più delicato e aggiunge massa; l'{{ingredient:capsicum_oleoresin}} è molto concentrata.",
}

PLAIN["capsicum_oleoresin"] = {
    "whatIsIt": "Estratto concentrato di peperoncino piccante.",
    "whyUseIt": "• Aggiunge un piccante forte e un colore rosso\n• Forte in piccole quantità\n• Usare 0,2–2 ml per kg di mix secco",
    "inTheDough": "Mescolarla nelle uova o nell'olio.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con un piccante forte e un colore rosso.",
    "watchOut": "• Usare i guanti\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "Il peperoncino in polvere è più delicato.",
}

TECHNICAL["caramel_flavour"] = {
    "identity.shortDefinition": "Aroma caramello: un aroma concentrato di caramello ricco.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina ad aromi di panna e di frutta secca.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il toffee è più burroso; l'{{ingredient:caramel_flavour}} sa più di zucchero bruciato.",
}

PLAIN["caramel_flavour"] = {
    "whatIsIt": "Un aroma di caramello ricco, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• In eccesso può sapere di bruciato",
    "comparedWith[0].text": "Il toffee è più burroso.",
}

TECHNICAL["cardamom_powder"] = {
    "identity.shortDefinition": "Cardamomo in polvere: cardamomo macinato; una spezia dolce e aromatica.",
    "primaryFunctions[0]": "Aggiunge una nota speziata dolce e aromatica.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I suoi composti aromatici e pungenti sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con una nota speziata dolce e aromatica che dura.",
    "limitations[0]": "Il suo aroma svanisce in fretta una volta macinato.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "L'anice stellato sa di liquirizia; il {{ingredient:cardamom_powder}} è più floreale.",
}

PLAIN["cardamom_powder"] = {
    "whatIsIt": "Cardamomo macinato.",
    "whyUseIt": "• Aggiunge una nota speziata dolce e aromatica\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con una nota speziata dolce e aromatica.",
    "watchOut": "• L'aroma svanisce una volta aperto\n• Troppo può allontanare i pesci",
    "comparedWith[0].text": "L'anice stellato sa di liquirizia.",
}

TECHNICAL["carrageenan"] = {
    "identity.shortDefinition": "Carragenina: un idrocolloide d'alghe rosse che addensa e gelifica raffreddandosi.",
    "primaryFunctions[0]": "Lega e addensa molto già a dosi minime.",
    "primaryFunctions[1]": "Tiene insieme paste morbide e impasti umidi.",
    "primaryFunctions[2]": "Gelifica mentre l'esca si raffredda dopo la bollitura.",
    "mechanisms[0].summary": "La carragenina si scioglie a caldo e, raffreddandosi, le sue forme kappa e iota gelificano con gli ioni di potassio e calcio; la forma lambda addensa soltanto.",
    "practicalUses.summary": "Si usa dallo 0,2 all'1,5 per cento del mix secco, distribuita nelle polveri secche prima di aggiungere qualsiasi liquido.",
    "doughEffects.summary": "La carragenina addensa un po' l'impasto a freddo e gelifica mentre l'esca bollita si raffredda, in modo più sodo dove ci sono proteine del latte.",
    "cookingEffects.summary": "Gelifica mentre l'esca si raffredda dopo la bollitura.",
    "finishedBaitEffects.summary": "Esche che tengono bene la forma, con un rilascio un po' più lento.",
    "limitations[0]": "Ne basta poca: un sovradosaggio rende l'impasto viscido e l'esca gommosa.",
    "limitations[1]": "Fa grumi se incontra il liquido prima di essere distribuita nel mix secco.",
    "comparisons[0].summary": "L'{{ingredient:agar_agar}} dà un gel più sodo e più fragile; la carragenina gelifica più morbida ed elastica.",
}

PLAIN["carrageenan"] = {
    "whatIsIt": "Una gomma d'alghe rosse che addensa e gelifica raffreddandosi.",
    "whyUseIt": "• Lega molto in quantità minime\n• Tiene insieme le paste morbide\n• Gelifica mentre l'esca si raffredda",
    "inTheDough": "Addensa un po' a crudo e gelifica mentre l'esca si raffredda.",
    "duringCooking": "Gelifica mentre l'esca si raffredda.",
    "finishedBait": "Esche che tengono la forma; il rilascio è un po' più lento.",
    "watchOut": "• Ne basta un pizzico: troppa diventa viscida\n• Fa grumi se incontra prima il liquido",
    "comparedWith[0].text": "L'agar fa presa più soda; la carragenina più morbida ed elastica.",
}

TECHNICAL["casein"] = {
    "identity.shortDefinition": "Caseina lattica: proteina del latte precipitata dal latte scremato per acidificazione, lavata ed essiccata; la classica proteina del latte rassodante dei mix per esche. Così come fornita, circa l'88 per cento di proteine e l'1,2 per cento di grassi.",
    "primaryFunctions[0]": "Costruisce esche sode e durature come base densa di proteine del latte.",
    "primaryFunctions[1]": "Aumenta il contenuto proteico (88 per cento) quasi senza grassi né lattosio.",
    "primaryFunctions[2]": "Lega una volta idratata, tenendo un impasto povero di farine.",
    "mechanisms[0].summary": "La caseina nella forma precipitata con acido non si scioglie al pH di un impasto per esche; le sue particelle assorbono l'acqua delle uova e si gonfiano lentamente.",
    "mechanisms[1].summary": "Le particelle di caseina idratate si gonfiano e si compattano in una massa densa e gommosa; la caseina è stabile al calore e non fa presa in bollitura, ma l'uovo che coagula attorno dà una delle strutture più sode nella preparazione delle esche.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco nei mix di proteine del latte e per inneschi duri, di solito bilanciata con un caseinato solubile, siero o un idrolizzato che portano attrazione.",
    "doughEffects.summary": "Assorbe il liquido lentamente: l'impasto sembra secco all'inizio e si irrigidisce col riposo, quindi lasciarlo riposare qualche minuto prima di correggere il liquido.",
    "cookingEffects.summary": "La bollitura fa coagulare l'uovo attorno alla caseina gonfia e dà una pelle resistente e gommosa; le bolliture lunghe induriscono nettamente l'esca.",
    "finishedBaitEffects.summary": "Esche dure e durature che resistono ai pesci di disturbo e si disfano lentamente, con poco rilascio proprio.",
    "limitations[0]": "Quote alte rendono le esche molto dure, gommose e lente a disfarsi.",
    "limitations[1]": "Insapore da sola: porta poca attrazione e rilascia poco.",
    "limitations[2]": "Le qualità differiscono per granulometria e proteine; le qualità fini si mescolano e si rollano più facilmente.",
    "comparisons[0].summary": "Il {{ingredient:sodium_caseinate}} è la forma neutralizzata e idrosolubile: si scioglie, rilascia ed emulsiona, mentre la caseina resta insolubile e dà durezza.",
}

PLAIN["casein"] = {
    "whatIsIt": "Caseina lattica, la classica proteina del latte rassodante. Circa l'88 per cento di proteine, quasi niente grassi.",
    "whyUseIt": "• Rende le esche sode e durature\n• Tante proteine, quasi niente grassi\n• Lega una volta bagnata",
    "inTheDough": "Assorbe il liquido lentamente. Lasciare riposare l'impasto prima di aggiungere altro liquido.",
    "duringCooking": "L'uovo attorno coagula resistente e gommoso in bollitura. Più a lungo si bolle, più diventa dura.",
    "finishedBait": "Esche dure e durature che danno filo da torcere ai pesci piccoli; poco gusto proprio.",
    "watchOut": "• Troppa dà esche dure come sassi\n• Aggiungere attrattori: sa di poco\n• Le qualità fini si rollano più facilmente",
    "comparedWith[0].text": "Il caseinato di sodio si scioglie e rilascia; la caseina resta granulosa e rende le esche dure.",
}

TECHNICAL["casein_hydrolysate"] = {
    "identity.shortDefinition": "Caseina idrolizzata per via enzimatica; peptidi solubili e amminoacidi liberi. Così come fornito, circa l'80 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta peptidi e amminoacidi solubili del latte, per attrarre in acqua fredda.",
    "primaryFunctions[1]": "Ammorbidisce i mix sodi di proteine del latte e ne accelera la disgregazione.",
    "mechanisms[0].summary": "Gli enzimi tagliano la proteina del latte in peptidi e amminoacidi liberi che si sciolgono subito e lasciano l'esca per diffusione; non legano né fanno più presa.",
    "mechanisms[1].summary": "Gli amminoacidi liberi e i piccoli peptidi sono stimolanti del gusto per le carpe.",
    "practicalUses.summary": "Si usa dall'1 al 10 per cento del mix secco, spesso per bilanciare i mix ricchi di caseina.",
    "doughEffects.summary": "Si scioglie e ammorbidisce l'impasto; non aggiunge legatura.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua durante la bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano un rapido segnale lattico e sapido e si disfano prima.",
    "limitations[0]": "Amaro a quote alte.",
    "limitations[1]": "Troppo lascia le esche morbide e poco durature.",
    "limitations[2]": "Richiama umidità: conservarlo ben chiuso.",
    "comparisons[0].summary": "La {{ingredient:casein}} dà durezza e rilascia poco; l'idrolizzato fa l'opposto.",
}

PLAIN["casein_hydrolysate"] = {
    "whatIsIt": "Caseina scomposta dagli enzimi. Circa l'80 per cento di proteine, già scomposte.",
    "whyUseIt": "• Rapido rilascio lattico, anche in acqua fredda\n• Ammorbidisce i mix duri di proteine del latte",
    "inTheDough": "Si scioglie e ammorbidisce l'impasto; non lega.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rilascio rapido e una disgregazione più veloce.",
    "watchOut": "• Amaro se se ne usa molto\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "La caseina rende le esche dure; l'idrolizzato le fa rilasciare.",
}

TECHNICAL["caseinate_blend"] = {
    "identity.shortDefinition": "Miscela di caseinati di sodio e di calcio, che bilancia solubilità e presa. Così come fornita, circa l'88 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Lega molto l'impasto e rassoda la pelle delle esche bollite.",
    "primaryFunctions[1]": "Emulsiona oli e attrattori liquidi nell'impasto.",
    "primaryFunctions[2]": "Aggiunge proteina del latte solubile che rilascia una nota cremosa.",
    "mechanisms[0].summary": "Neutralizzare la caseina con sodio e calcio la rende idrosolubile; sciolta nelle uova forma una fase appiccicosa e viscosa che incolla le particelle e fa presa soda quando viene scaldata con l'uovo.",
    "mechanisms[1].summary": "Le proteine del caseinato si dispongono alle interfacce olio-acqua e tengono separate le goccioline d'olio, quindi gli oli si distribuiscono in modo uniforme invece di trasudare.",
    "practicalUses.summary": "Si usa dal 3 al 20 per cento del mix secco come legante ed emulsionante nei mix a base di proteine del latte e di farina di pesce.",
    "doughEffects.summary": "Si scioglie in fretta e rende l'impasto appiccicoso ed elastico; ne basta poca, e troppa dà un impasto colloso difficile da rollare.",
    "cookingEffects.summary": "Fa presa soda con l'uovo e dà una pelle liscia e resistente.",
    "finishedBaitEffects.summary": "Esche sode dalla pelle liscia che rilasciano in modo costante una nota cremosa di latte.",
    "limitations[0]": "Troppa rende l'impasto colloso e le esche gommose.",
    "limitations[1]": "Fa grumi se viene aggiunta al liquido tutta in una volta; mescolarla prima nelle polveri secche.",
    "comparisons[0].summary": "Il {{ingredient:sodium_caseinate}} da solo è più appiccicoso e più solubile; la miscela fa presa un po' più soda.",
}

PLAIN["caseinate_blend"] = {
    "whatIsIt": "Una miscela di caseinati di sodio e di calcio. Circa l'88 per cento di proteine.",
    "whyUseIt": "• Lega molto l'impasto\n• Incorpora gli oli nell'impasto\n• Aggiunge un rilascio cremoso di latte",
    "inTheDough": "Si scioglie in fretta e rende l'impasto appiccicoso ed elastico. Ne basta poca.",
    "duringCooking": "Fa presa soda con l'uovo e dà una pelle liscia e resistente.",
    "finishedBait": "Esche sode dalla pelle liscia con un rilascio cremoso costante.",
    "watchOut": "• Troppa rende l'impasto colloso\n• Mescolarla prima con le polveri secche per evitare grumi",
    "comparedWith[0].text": "Il caseinato di sodio da solo è più appiccicoso.",
}

TECHNICAL["cellulose_powder"] = {
    "identity.shortDefinition": "Cellulosa purificata in polvere: circa il 95 per cento di fibra insolubile, un agente di massa inerte.",
    "primaryFunctions[0]": "Apre la consistenza di paste ed esche dense.",
    "primaryFunctions[1]": "Aggiunge massa senza valore nutritivo.",
    "mechanisms[0].summary": "Le fibre insolubili di cellulosa assorbono acqua nei loro pori e tengono separate le particelle, dando una struttura aperta e meno compatta.",
    "practicalUses.summary": "Dall'1 al 5 per cento del mix secco.",
    "doughEffects.summary": "Assorbe un po' di liquido e rende l'impasto più secco e più friabile.",
    "cookingEffects.summary": "La bollitura non la altera.",
    "finishedBaitEffects.summary": "Un'esca più aperta che assorbe acqua e si disfa un po' più in fretta.",
    "limitations[0]": "Nessun valore nutritivo e nessuna legatura.",
    "limitations[1]": "Troppa rende l'impasto friabile.",
    "comparisons[0].summary": "Anche la crusca di frumento porta fibre ma aggiunge amido e proteine; la {{ingredient:cellulose_powder}} è fibra pura e inerte.",
}

PLAIN["cellulose_powder"] = {
    "whatIsIt": "Fibra vegetale pura in polvere, senza valore nutritivo.",
    "whyUseIt": "• Apre le esche dense\n• Aggiunge massa\n• Usare l'1–5 % del mix secco",
    "inTheDough": "Assorbe un po' di liquido; l'impasto diventa più secco.",
    "duringCooking": "La bollitura non la altera.",
    "finishedBait": "Un'esca più aperta che si disfa un po' più in fretta.",
    "watchOut": "• Non aggiunge valore nutritivo\n• Troppa fa sbriciolare l'impasto",
    "comparedWith[0].text": "Anche la crusca di frumento porta un po' di nutrimento; la cellulosa è solo fibra.",
}

TECHNICAL["cherry_flavour"] = {
    "identity.shortDefinition": "Aroma ciliegia: un aroma concentrato di ciliegia dolce con una punta di mandorla.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina ad aromi di mandorla e di panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'aroma mandorla è la sola nota di marzapane; l'{{ingredient:cherry_flavour}} aggiunge la frutta.",
}

PLAIN["cherry_flavour"] = {
    "whatIsIt": "Un aroma di ciliegia dolce con un accenno di mandorla, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "La mandorla è la sola nota di marzapane.",
}

TECHNICAL["chickpea_flour"] = {
    "identity.shortDefinition": "Farina di ceci macinata da ceci secchi; dolce, dal gusto di legume, e legante una volta cotta. Così come fornita, circa il 22 per cento di proteine, il 6 per cento di grassi e il 2,5 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge a un mix base proteine vegetali economiche (22 per cento) e corpo.",
    "primaryFunctions[1]": "Aiuta a legare l'esca bollita grazie al suo amido e alle sue proteine.",
    "primaryFunctions[2]": "Dà una nota dolce di frutta secca e di legume.",
    "mechanisms[0].summary": "L'amido dei legumi si gonfia e gelatinizza in bollitura, e le globuline fanno presa con l'uovo; insieme danno una legatura moderata.",
    "mechanisms[1].summary": "La proteina dei legumi è ricca di lisina ma povera di metionina, quindi completa le proteine dei cereali e animali invece di sostituirle.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco come proteina e riempitivo più economici, abbinata a proteine animali per bilanciare gli amminoacidi.",
    "doughEffects.summary": "Assorbe facilmente il liquido e dà un impasto liscio, un po' pesante.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; le note crude di legume spariscono con la cottura.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un gusto delicato, dolce e di legume.",
    "limitations[0]": "Povera di metionina: da sola non è una proteina completa.",
    "limitations[1]": "Quote alte danno esche dense e pesanti.",
    "limitations[2]": "La farina di legumi cruda contiene inibitori enzimatici; la cottura dell'esca li riduce.",
    "comparisons[0].summary": "La {{ingredient:pea_flour}} è simile per proteine ma più magra e più ricca di amido; la farina di ceci porta più grassi e un gusto più dolce.",
}

PLAIN["chickpea_flour"] = {
    "whatIsIt": "Farina macinata dai ceci. Circa il 22 per cento di proteine.",
    "whyUseIt": "• Proteina vegetale economica e corpo\n• Aiuta l'esca bollita a tenere\n• Dà una nota dolce di frutta secca e di legume",
    "inTheDough": "Assorbe facilmente il liquido; l'impasto è liscio e un po' pesante.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca.",
    "finishedBait": "Esche moderatamente sode con un gusto delicato, dolce e di legume.",
    "watchOut": "• Abbinarla a proteine animali\n• Troppa dà esche pesanti\n• Va cotta per essere digeribile",
    "comparedWith[0].text": "La farina di piselli è più magra; quella di ceci è più dolce.",
}

TECHNICAL["chilean_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce cilena di acciughe e sugarelli, di solito una qualità prime essiccata a vapore. Così come fornita, circa il 66 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (66 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 66 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:peruvian_fishmeal}} è fatta per lo più di sole acciughe; le due si comportano allo stesso modo, e freschezza e qualità contano più dell'origine.",
}

PLAIN["chilean_fishmeal"] = {
    "whatIsIt": "Farina di pesce di acciughe e sugarelli cileni. Circa il 66 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di pesce peruviana si comporta allo stesso modo; scegliere per freschezza e qualità.",
}

TECHNICAL["chili_powder"] = {
    "identity.shortDefinition": "Peperoncino in polvere: peperoncino piccante macinato, circa il 13 per cento di proteine e il 14 per cento di grassi; piccante e colore rosso.",
    "primaryFunctions[0]": "Aggiunge piccante e un colore rosso.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "La capsaicina e i composti aromatici sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; il piccante resta.",
    "finishedBaitEffects.summary": "Esche con piccante e un colore rosso che durano.",
    "limitations[0]": "Il piccante varia da lotto a lotto.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "L'oleoresina di capsico è l'estratto concentrato; il {{ingredient:chili_powder}} aggiunge anche colore e massa.",
}

PLAIN["chili_powder"] = {
    "whatIsIt": "Peperoncino piccante macinato.",
    "whyUseIt": "• Aggiunge piccante e un colore rosso\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con piccante e un colore rosso.",
    "watchOut": "• Il piccante varia\n• Troppo può allontanare i pesci",
    "comparedWith[0].text": "L'oleoresina è molto più forte.",
}

TECHNICAL["chilli_flavour"] = {
    "identity.shortDefinition": "Aroma peperoncino: un aroma concentrato di peperoncino piccante.",
    "primaryFunctions[0]": "Dà all'esca una nota speziata calda e persistente.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note speziate vengono da composti degli oli essenziali come anetolo ed eugenolo e da estratti di tipo capsaicinoide o piperina, che sono liposolubili e persistenti.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a basi speziate e al pastoncino.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'oleoresina di capsico è più piccante e più rossa; l'{{ingredient:chilli_flavour}} è la versione aromatica.",
}

PLAIN["chilli_flavour"] = {
    "whatIsIt": "Un aroma di peperoncino piccante, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca una nota speziata calda e persistente\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note speziate sono persistenti",
    "comparedWith[0].text": "L'oleoresina è più piccante.",
}

TECHNICAL["chlorella_powder"] = {
    "identity.shortDefinition": "Clorella essiccata, una microalga verde; proteina ricca di vitamine. Così come fornita, circa il 58 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Colora le esche di un verde intenso.",
    "primaryFunctions[1]": "Aggiunge proteine digeribili, pigmenti e vitamine in piccola quota.",
    "primaryFunctions[2]": "Dà una fine nota marina e verde.",
    "mechanisms[0].summary": "Le cellule contengono proteine, clorofilla e carotenoidi dentro una parete cellulare resistente che li libera lentamente.",
    "practicalUses.summary": "Si usa dall'1 al 5 per cento del mix secco per il colore e una nota verde.",
    "doughEffects.summary": "Colora molto l'impasto; a queste dosi cambia appena la consistenza.",
    "cookingEffects.summary": "Il verde si scurisce un po' in bollitura.",
    "finishedBaitEffects.summary": "Esche verde scuro con un leggero rilascio marino e verde.",
    "limitations[0]": "Dosi più alte rendono l'esca amara.",
    "limitations[1]": "Colore forte: ne basta poca.",
    "comparisons[0].summary": "La {{ingredient:spirulina_powder}} non ha una parete cellulare resistente ed è più digeribile; la clorella è più verde e meno blu.",
}

PLAIN["chlorella_powder"] = {
    "whatIsIt": "Alga clorella essiccata. Circa il 58 per cento di proteine.",
    "whyUseIt": "• Colore verde intenso\n• Proteine, pigmenti e vitamine\n• Una fine nota marina e verde",
    "inTheDough": "Colora molto l'impasto; poco altro cambia.",
    "duringCooking": "Il verde si scurisce un po'.",
    "finishedBait": "Esche verde scuro con un leggero rilascio.",
    "watchOut": "• Troppa rende l'esca amara\n• Ne basta poca",
    "comparedWith[0].text": "La spirulina si digerisce più facilmente.",
}

TECHNICAL["chocolate_flavour"] = {
    "identity.shortDefinition": "Aroma cioccolato: un aroma concentrato di cioccolato.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina ad aromi di frutta secca e di panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il caramello è più dolce; l'{{ingredient:chocolate_flavour}} è più profondo e leggermente amaro.",
}

PLAIN["chocolate_flavour"] = {
    "whatIsIt": "Un aroma di cioccolato, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• In eccesso può sapere di amaro",
    "comparedWith[0].text": "Il caramello è più dolce.",
}

TECHNICAL["cinnamon_powder"] = {
    "identity.shortDefinition": "Cannella in polvere: corteccia di cannella macinata; una spezia dolce e calda.",
    "primaryFunctions[0]": "Aggiunge una nota speziata dolce e calda.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "La cinnamaldeide e gli altri composti aromatici sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con una nota speziata dolce e calda che dura.",
    "limitations[0]": "La sua fibra assorbe un po' di liquido.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "La noce moscata è più calda e più grassa; la {{ingredient:cinnamon_powder}} è più dolce.",
}

PLAIN["cinnamon_powder"] = {
    "whatIsIt": "Cannella macinata.",
    "whyUseIt": "• Aggiunge una nota speziata dolce e calda\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con una nota speziata dolce e calda.",
    "watchOut": "• Assorbe un po' di liquido\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "La noce moscata è più calda.",
}

TECHNICAL["citric_acid"] = {
    "identity.shortDefinition": "Acido citrico (E330): un acido della frutta cristallino che si scioglie facilmente e ha un gusto nettamente acido.",
    "primaryFunctions[0]": "Abbassa il pH dell'esca così che i conservanti ad acido debole funzionino meglio.",
    "primaryFunctions[1]": "Ravviva gli aromi fruttati.",
    "mechanisms[0].summary": "Come acido triprotico (valori di pKa di circa 3,1, 4,8 e 6,4) abbassa il pH della fase liquida, il che sposta sorbato e benzoato verso la loro forma attiva non dissociata.",
    "mechanisms[1].summary": "Lega gli ioni metallici come ferro e rame che accelerano l'irrancidimento dei grassi.",
    "practicalUses.summary": "Dallo 0,1 allo 0,5 per cento del mix secco, sciolto nei liquidi; comune nelle esche fruttate e nei sistemi di conservazione.",
    "doughEffects.summary": "Si scioglie del tutto; un impasto molto acido può risultare un po' più morbido perché a pH basso le proteine dell'uovo legano meno.",
    "cookingEffects.summary": "Stabile al calore; resiste alla bollitura.",
    "finishedBaitEffects.summary": "Un gusto più fresco e vivace nelle esche fruttate e conservanti che funzionano meglio.",
    "limitations[0]": "Troppo rende l'esca aspra e acida.",
    "limitations[1]": "Un pH basso indebolisce la presa delle esche legate con l'uovo.",
    "comparisons[0].summary": "L'acido ascorbico è un acido più debole e soprattutto un antiossidante; l'{{ingredient:citric_acid}} è la scelta migliore per abbassare il pH.",
}

PLAIN["citric_acid"] = {
    "whatIsIt": "L'acido dei limoni, in polvere.",
    "whyUseIt": "• Fa funzionare meglio i conservanti\n• Ravviva gli aromi fruttati\n• Usare lo 0,1–0,5 % del mix secco",
    "inTheDough": "Si scioglie del tutto. Un impasto molto acido può essere un po' più morbido.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Le esche fruttate hanno un gusto più fresco.",
    "watchOut": "• Troppo ha un gusto aspro\n• Le esche molto acide fanno presa un po' meno soda",
    "comparedWith[0].text": "La vitamina C è un acido più debole e protegge soprattutto i grassi; per rendere acida un'esca usare l'acido citrico.",
}

TECHNICAL["clove_powder"] = {
    "identity.shortDefinition": "Chiodi di garofano in polvere: chiodi di garofano macinati, ricchi di eugenolo; una spezia forte e calda.",
    "primaryFunctions[0]": "Aggiunge una nota forte e calda di chiodi di garofano.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "L'eugenolo e gli altri composti aromatici sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con una nota forte e calda di chiodi di garofano che dura.",
    "limitations[0]": "L'eugenolo è un anestetico locale (l'olio di chiodi di garofano si usa per sedare i pesci): restare su dosi piccole.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "La cannella è più dolce e più delicata; i {{ingredient:clove_powder}} sono molto più forti e un po' anestetizzanti.",
}

PLAIN["clove_powder"] = {
    "whatIsIt": "Chiodi di garofano macinati.",
    "whyUseIt": "• Aggiunge una nota forte e calda di chiodi di garofano\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con una nota forte e calda di chiodi di garofano.",
    "watchOut": "• Molto forte: usarne poco\n• Troppo può allontanare i pesci",
    "comparedWith[0].text": "La cannella è più delicata.",
}

TECHNICAL["cmc_binder"] = {
    "identity.shortDefinition": "Carbossimetilcellulosa (CMC): una gomma di cellulosa che addensa l'acqua e tiene insieme le paste morbide.",
    "primaryFunctions[0]": "Lega e addensa molto già a dosi minime.",
    "primaryFunctions[1]": "Tiene insieme paste morbide e impasti umidi.",
    "primaryFunctions[2]": "Resta viscosa in bollitura senza gelificare.",
    "mechanisms[0].summary": "Le catene di cellulosa cariche si sciolgono in acqua fredda e danno una soluzione viscosa e appiccicosa che riveste e incolla le particelle; non gelifica.",
    "practicalUses.summary": "Si usa dallo 0,2 al 2 per cento del mix secco, distribuita nelle polveri secche prima di aggiungere qualsiasi liquido.",
    "doughEffects.summary": "La CMC si gonfia subito in acqua fredda e rende l'impasto liscio e pastoso; fa grumi se incontra le uova prima del mix secco.",
    "cookingEffects.summary": "Resta viscosa in bollitura senza gelificare.",
    "finishedBaitEffects.summary": "Esche che tengono bene la forma, con un rilascio un po' più lento.",
    "limitations[0]": "Ne basta poca: un sovradosaggio rende l'impasto viscido e l'esca gommosa.",
    "limitations[1]": "Fa grumi se incontra il liquido prima di essere distribuita nel mix secco.",
    "comparisons[0].summary": "La {{ingredient:guar_gum}} addensa in modo simile; la CMC dà una pellicola più trasparente e più scivolosa.",
}

PLAIN["cmc_binder"] = {
    "whatIsIt": "Gomma di cellulosa (CMC) che addensa l'acqua.",
    "whyUseIt": "• Lega molto in quantità minime\n• Tiene insieme le paste morbide\n• Resta appiccicosa in bollitura",
    "inTheDough": "Si gonfia subito in una pasta liscia; aggiungerla con il mix secco.",
    "duringCooking": "Resta appiccicosa in bollitura.",
    "finishedBait": "Esche che tengono la forma; il rilascio è un po' più lento.",
    "watchOut": "• Ne basta un pizzico: troppa diventa viscida\n• Fa grumi se incontra prima il liquido",
    "comparedWith[0].text": "La gomma di guar addensa in modo molto simile.",
}

TECHNICAL["coarse_birdfood"] = {
    "identity.shortDefinition": "Pastoncino morbido grosso per uccelli con pezzi di semi e di biscotto; la composizione varia da prodotto a prodotto. Così come fornito, circa il 15 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "La {{ingredient:birdfood_mixes}} è più fine e si rolla più facilmente.",
}

PLAIN["coarse_birdfood"] = {
    "whatIsIt": "Un pastoncino morbido grosso per uccelli con pezzi di semi e di biscotto. Circa il 15 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "La miscela generica è più fine.",
}

TECHNICAL["coarse_bread_crumb"] = {
    "identity.shortDefinition": "Pangrattato grosso tostato; apre la consistenza. Così come fornito, circa l'11 per cento di proteine e il 3 per cento di grassi.",
    "primaryFunctions[0]": "Alleggerisce il mix e aiuta l'esca a disfarsi in fretta.",
    "primaryFunctions[1]": "Fa da veicolo economico e leggero.",
    "primaryFunctions[2]": "Assorbe gli attrattori liquidi.",
    "mechanisms[0].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi la mollica assorbe subito l'acqua e si gonfia senza bisogno della bollitura; la struttura cotta è aperta e si sgretola facilmente.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco in esche che si disfano in fretta, paste e mix di tipo pastura.",
    "doughEffects.summary": "Assorbe il liquido in fretta e rende l'impasto morbido e leggero; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa in bollitura; l'esca resta da morbida a media.",
    "finishedBaitEffects.summary": "Esche leggere che assorbono acqua e si disfano in fretta.",
    "limitations[0]": "Si disfa in fretta: non adatto a sessioni lunghe né ai pesci di disturbo.",
    "limitations[1]": "Lega poco; quote alte fanno sbriciolare le esche.",
    "comparisons[0].summary": "Il {{ingredient:fine_bread_meal}} è più fine e tiene meglio.",
}

PLAIN["coarse_bread_crumb"] = {
    "whatIsIt": "Pangrattato grosso tostato.",
    "whyUseIt": "• Aiuta le esche a disfarsi in fretta\n• Veicolo economico e leggero\n• Assorbe i liquidi",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e leggero.",
    "duringCooking": "Fa poca presa in bollitura.",
    "finishedBait": "Esche leggere che si disfano in fretta.",
    "watchOut": "• Si disfa in fretta\n• Troppo fa sbriciolare le esche",
    "comparedWith[0].text": "Il pangrattato fine tiene meglio.",
}

TECHNICAL["coconut_flavour"] = {
    "identity.shortDefinition": "Aroma cocco: un aroma concentrato di cocco cremoso.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina ad ananas e panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'olio di cocco aggiunge grasso e una delicata nota di cocco; l'{{ingredient:coconut_flavour}} un odore forte senza grasso.",
}

PLAIN["coconut_flavour"] = {
    "whatIsIt": "Un aroma di cocco cremoso, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Può risultare stucchevole",
    "comparedWith[0].text": "L'olio di cocco aggiunge grasso; questo aggiunge solo odore.",
}

TECHNICAL["coconut_flour"] = {
    "identity.shortDefinition": "Cocco sgrassato macinato fine; circa il 18 per cento di proteine, il 12 per cento di grassi e il 14 per cento di fibre.",
    "primaryFunctions[0]": "Assorbe molto liquido.",
    "primaryFunctions[1]": "Aggiunge una delicata nota dolce di cocco e fibre.",
    "mechanisms[0].summary": "La fibra di cocco assorbe più volte il suo peso in liquido, asciugando e rassodando l'impasto.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco.",
    "doughEffects.summary": "Molto assetata: l'impasto si irrigidisce in fretta; aggiungere il liquido poco alla volta.",
    "cookingEffects.summary": "Resta assorbente; l'esca si rassoda moderatamente.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un delicato rilascio di cocco.",
    "limitations[0]": "Assorbe molto liquido; correggere le uova.",
    "limitations[1]": "Lega poco.",
    "comparisons[0].summary": "Il {{ingredient:grated_dry_coconut_flakes}} conserva il suo grasso e aggiunge consistenza da masticare; la farina è magra e assorbente.",
}

PLAIN["coconut_flour"] = {
    "whatIsIt": "Cocco sgrassato macinato fine.",
    "whyUseIt": "• Assorbe molto liquido\n• Delicata nota di cocco e fibre",
    "inTheDough": "Molto assetata: aggiungere il liquido poco alla volta.",
    "duringCooking": "Si rassoda moderatamente.",
    "finishedBait": "Esche piuttosto sode con un delicato rilascio di cocco.",
    "watchOut": "• Correggere il liquido\n• Lega poco",
    "comparedWith[0].text": "Il cocco rapè conserva il suo grasso e aggiunge consistenza.",
}

TECHNICAL["coconut_oil"] = {
    "identity.shortDefinition": "Olio di cocco: un grasso dall'odore dolce, ricco di acido laurico, che solidifica sotto i 24 gradi Celsius circa.",
    "primaryFunctions[0]": "Aggiunge una nota dolce di cocco ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "I suoi grassi saturi fondono in acqua calda ma solidificano in acqua fredda, bloccando l'olio nell'esca.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova. Scioglierlo prima; solo per l'estate.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche un po' più morbide che rilasciano una leggera patina d'olio.",
    "limitations[0]": "Solidifica in acqua fredda: solo per l'estate.",
    "limitations[1]": "Scioglierlo prima di impastare, altrimenti fa grumi.",
    "limitations[2]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione dell'esca.",
    "comparisons[0].summary": "L'olio di girasole resta liquido in acqua fredda; l'{{ingredient:coconut_oil}} solidifica e rilascia solo al caldo.",
}

PLAIN["coconut_oil"] = {
    "whatIsIt": "Grasso di cocco, solido al fresco.",
    "whyUseIt": "• Aggiunge una nota dolce di cocco\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Esche un po' più morbide con un leggero rilascio d'olio.",
    "watchOut": "• Solido sotto i 24 °C circa: solo d'estate\n• Scioglierlo prima di impastare",
    "comparedWith[0].text": "L'olio di girasole resta liquido al freddo.",
}

TECHNICAL["cod_liver_oil"] = {
    "identity.shortDefinition": "Olio di fegato di merluzzo: olio ricavato dal fegato di merluzzo, ricco di vitamine A e D e con una forte nota marina.",
    "primaryFunctions[0]": "Aggiunge un forte aroma marino, vitamine A e D ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Ricco di vitamine A e D: restare sulle dosi normali.",
    "comparisons[0].summary": "L'olio di merluzzo raffinato è deodorato e più delicato; l'{{ingredient:cod_liver_oil}} conserva l'odore forte.",
}

PLAIN["cod_liver_oil"] = {
    "whatIsIt": "Olio ricavato dal fegato di merluzzo.",
    "whyUseIt": "• Aggiunge un forte aroma marino e vitamine A e D\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Vitamine forti: restare nella dose",
    "comparedWith[0].text": "L'olio di merluzzo raffinato ha un odore più delicato.",
}

TECHNICAL["condensed_milk"] = {
    "identity.shortDefinition": "Latte condensato zuccherato: latte concentrato con zucchero aggiunto; circa l'8 per cento di proteine e l'8 per cento di grassi, cremoso e molto dolce.",
    "primaryFunctions[0]": "Aggiunge un gusto di latte cremoso e dolce.",
    "primaryFunctions[1]": "Aggiunge appiccicosità e umidità all'impasto.",
    "mechanisms[0].summary": "Il suo zucchero lega l'acqua e mantiene l'esca elastica.",
    "mechanisms[1].summary": "Proteine del latte e zuccheri imbruniscono col calore, dando una nota di caramello.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Denso e appiccicoso: rende l'impasto liscio e appiccicoso. Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Imbrunisce un po'; l'esca fa presa un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci, cremose ed elastiche.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide.",
    "limitations[1]": "Si guasta una volta aperto: usarlo fresco.",
    "comparisons[0].summary": "Il {{ingredient:milk_powder}} aggiunge il latte in forma secca; il latte condensato porta insieme latte, zucchero e umidità.",
}

PLAIN["condensed_milk"] = {
    "whatIsIt": "Latte condensato zuccherato: cremoso e molto dolce.",
    "whyUseIt": "• Gusto di latte cremoso e dolce\n• Appiccicosità e umidità",
    "inTheDough": "Denso e appiccicoso; rende l'impasto liscio. Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Imbrunisce un po'; l'esca fa presa più morbida.",
    "finishedBait": "Esche dolci, cremose ed elastiche.",
    "watchOut": "• Troppo dà esche appiccicose\n• Usarlo fresco una volta aperto",
    "comparedWith[0].text": "Il latte in polvere è secco; il latte condensato porta anche zucchero e umidità.",
}

TECHNICAL["condensed_milk_flavour"] = {
    "identity.shortDefinition": "Aroma latte condensato: un aroma concentrato di latte condensato dolce.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi di proteine del latte.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il vero latte condensato porta zucchero e solidi del latte; l'{{ingredient:condensed_milk_flavour}} solo l'odore.",
}

PLAIN["condensed_milk_flavour"] = {
    "whatIsIt": "Un aroma di latte condensato dolce, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Può risultare stucchevole",
    "comparedWith[0].text": "Il vero latte condensato è cibo; questo è solo aroma.",
}

TECHNICAL["cork_balls_paste_wrap"] = {
    "identity.shortDefinition": "Palline di sughero da ricoprire: palline di sughero preformate (circa 0,25 g/ml) da avvolgere nella pasta per inneschi perfettamente bilanciati.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con un'anima di sughero.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Un'anima di sughero piena dà un galleggiamento fisso e prevedibile, che lo strato di pasta attorno bilancia.",
    "practicalUses.summary": "Dal 5 al 30 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Non si mescolano: avvolgere la pasta attorno alla pallina.",
    "cookingEffects.summary": "Resistono alla bollitura; lo strato di pasta fa presa attorno.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Lo strato di pasta deve essere uniforme, altrimenti l'esca sta storta.",
    "limitations[1]": "Inerti: niente valore nutritivo e niente attrazione; usarle solo negli inneschi.",
    "comparisons[0].summary": "La polvere di sughero distribuisce il galleggiamento in tutta la pasta; le {{ingredient:cork_balls_paste_wrap}} lo concentrano al centro, il che rende più facile il bilanciamento.",
}

PLAIN["cork_balls_paste_wrap"] = {
    "whatIsIt": "Piccole palline di sughero da avvolgere nella pasta.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da un'anima di sughero\n• Usare il 5–30 % del mix secco",
    "inTheDough": "La pasta diventa più leggera e un po' più secca; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Avvolgere la pasta in modo uniforme\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "La polvere di sughero distribuisce il galleggiamento in tutta la pasta.",
}

TECHNICAL["cork_dust"] = {
    "identity.shortDefinition": "Polvere di sughero: sughero in polvere fine (circa 0,18 g/ml sfuso), un materiale naturale per il galleggiamento che si incorpora nella pasta degli inneschi.",
    "primaryFunctions[0]": "Fa galleggiare gli inneschi o li fa affondare lentamente.",
    "primaryFunctions[1]": "Dà galleggiamento con il sughero naturale.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Il sughero è una corteccia fatta di cellule chiuse piene d'aria con pareti cerose, quindi resta leggero e assorbe acqua solo lentamente.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "La polvere di sughero fine non assorbe quasi liquido e alleggerisce la pasta; l'impasto diventa più secco e friabile, quindi aggiungere il liquido poco alla volta e affidarsi all'albume d'uovo o al caseinato per tenerlo.",
    "cookingEffects.summary": "Resiste alla bollitura; una bollitura breve conserva il massimo galleggiamento perché la pasta attorno assorbe meno acqua.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Assorbe lentamente acqua: i pop-up perdono galleggiamento nell'arco di giorni in acqua.",
    "limitations[1]": "Inerte: niente valore nutritivo e niente attrazione; usarla solo negli inneschi.",
    "comparisons[0].summary": "I granuli di sughero sono più grossi e danno una superficie più ruvida; la {{ingredient:cork_dust}} si rolla liscia.",
}

PLAIN["cork_dust"] = {
    "whatIsIt": "Sughero in polvere fine.",
    "whyUseIt": "• Fa galleggiare gli inneschi\n• Galleggiamento dal sughero naturale\n• Usare il 2–15 % del mix secco",
    "inTheDough": "Rende la pasta leggera e un po' friabile; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Perde lentamente galleggiamento in acqua\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "I granuli sono più grossi.",
}

TECHNICAL["cork_granules"] = {
    "identity.shortDefinition": "Granuli di sughero: piccoli granuli di sughero (circa 0,22 g/ml sfusi); galleggiamento naturale con una consistenza grossa.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con sughero grosso.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Le cellule di sughero chiuse e piene d'aria mantengono leggeri i granuli.",
    "practicalUses.summary": "Dal 3 al 20 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "I granuli grossi restano nella pasta come briciole visibili; galleggiano bene ma aprono la superficie, quindi incorporarli in una pasta che lega bene.",
    "cookingEffects.summary": "Resistono alla bollitura.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "I granuli grossi possono sporgere dalla pelle e far entrare l'acqua.",
    "limitations[1]": "Inerti: niente valore nutritivo e niente attrazione; usarli solo negli inneschi.",
    "comparisons[0].summary": "La polvere di sughero si rolla più liscia; i {{ingredient:cork_granules}} lasciano una superficie grossa e butterata.",
}

PLAIN["cork_granules"] = {
    "whatIsIt": "Piccoli granuli di sughero.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da sughero grosso\n• Usare il 3–20 % del mix secco",
    "inTheDough": "Briciole grosse che galleggiano bene ma aprono la superficie.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Grossi: possono indebolire la pelle\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "La polvere di sughero si rolla più liscia.",
}

TECHNICAL["cork_microgranules"] = {
    "identity.shortDefinition": "Microgranuli di sughero: granuli di sughero finissimi da 0,2 a 0,5 mm (circa 0,20 g/ml sfusi) per una pasta galleggiante liscia.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con sughero fine.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Le cellule di sughero chiuse e piene d'aria mantengono leggeri i granuli.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Tra la polvere e i granuli: i microgranuli si mescolano in modo uniforme, galleggiano bene e lasciano una pelle più liscia dei granuli grossi.",
    "cookingEffects.summary": "Resistono alla bollitura; una bollitura breve conserva il massimo galleggiamento.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Assorbono lentamente acqua nell'arco di giorni.",
    "limitations[1]": "Inerti: niente valore nutritivo e niente attrazione; usarli solo negli inneschi.",
    "comparisons[0].summary": "La polvere di sughero è ancora più fine; i {{ingredient:cork_microgranules}} danno un po' più di consistenza.",
}

PLAIN["cork_microgranules"] = {
    "whatIsIt": "Granuli di sughero finissimi.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da sughero fine\n• Usare il 2–15 % del mix secco",
    "inTheDough": "Si mescolano in modo uniforme e lasciano una pelle liscia.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Perdono lentamente galleggiamento in acqua\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "La polvere di sughero è più fine.",
}

TECHNICAL["corn_flour"] = {
    "identity.shortDefinition": "Amido di mais (maizena): amido di mais raffinato, quasi privo di proteine e grassi.",
    "primaryFunctions[0]": "Lega molto una volta gelatinizzato in bollitura.",
    "primaryFunctions[1]": "Compatta la pelle e rassoda l'esca mentre si raffredda.",
    "primaryFunctions[2]": "Addensa glug e pasta a piccole dosi.",
    "mechanisms[0].summary": "I granuli di amido di mais si gonfiano e gelatinizzano a circa 62-72 gradi Celsius, e raffreddandosi l'amilosio forma un gel sodo che tiene insieme l'esca.",
    "practicalUses.summary": "Si usa dal 2 al 10 per cento del mix secco come legante.",
    "doughEffects.summary": "Nell'impasto crudo si comporta come una polvere fine e secca e lega poco finché non viene cotto.",
    "cookingEffects.summary": "Gelatinizza in bollitura e fa presa soda mentre l'esca si raffredda.",
    "finishedBaitEffects.summary": "Esche sode con una pelle compatta.",
    "limitations[0]": "Non fa nulla finché non viene scaldato: non può salvare un impasto crudo che si sbriciola.",
    "limitations[1]": "Troppo dà una pelle dura e vetrosa che rilascia lentamente.",
    "comparisons[0].summary": "La {{ingredient:potato_starch}} si gonfia di più e dà una presa più liscia ed elastica; l'amido di mais fa presa più soda e più opaca.",
}

PLAIN["corn_flour"] = {
    "whatIsIt": "Amido di mais puro.",
    "whyUseIt": "• Lega molto una volta bollito\n• Compatta la pelle\n• Addensa i glug",
    "inTheDough": "Nell'impasto crudo sembra una polvere secca; lega solo una volta cotto.",
    "duringCooking": "Si gonfia in bollitura e fa presa soda raffreddandosi.",
    "finishedBait": "Esche sode con una pelle compatta.",
    "watchOut": "• Non salva un impasto crudo che si sbriciola\n• Troppo dà una pelle dura",
    "comparedWith[0].text": "La fecola di patate dà una presa più liscia ed elastica; l'amido di mais fa presa più soda.",
}

TECHNICAL["corn_gluten"] = {
    "identity.shortDefinition": "Glutine di mais: la frazione proteica che resta dalla macinazione a umido del mais, circa il 60 per cento di proteine; giallo e ricco di xantofille.",
    "primaryFunctions[0]": "Aggiunge proteine vegetali concentrate a basso costo.",
    "primaryFunctions[1]": "Colora le esche di giallo.",
    "primaryFunctions[2]": "Dà sodezza senza appiccicosità.",
    "mechanisms[0].summary": "Soprattutto zeina, una proteina insolubile del mais molto povera di lisina e triptofano, con pigmenti gialli di xantofilla.",
    "mechanisms[1].summary": "La zeina respinge l'acqua, quindi la farina assorbe poco liquido e lega poco.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco come proteina economica e colore giallo.",
    "doughEffects.summary": "Assorbe poco liquido; dà un impasto secco e friabile.",
    "cookingEffects.summary": "Resta in particelle sode durante la bollitura.",
    "finishedBaitEffects.summary": "Esche gialle e sode con poco rilascio.",
    "limitations[0]": "Molto povero di lisina: mai come proteina principale.",
    "limitations[1]": "Lega poco; servono leganti.",
    "limitations[2]": "Poca attrazione propria.",
    "comparisons[0].summary": "L'{{ingredient:soya_isolate}} ha un equilibrio di amminoacidi molto migliore e lega bene; il glutine di mais costa meno, è povero di lisina e lega poco.",
}

PLAIN["corn_gluten"] = {
    "whatIsIt": "Farina proteica di mais, circa il 60 per cento di proteine, giallo vivo.",
    "whyUseIt": "• Proteina vegetale economica\n• Colore giallo\n• Sodezza senza appiccicosità",
    "inTheDough": "Assorbe poco liquido; l'impasto risulta secco e friabile.",
    "duringCooking": "Resta in pezzetti sodi durante la bollitura.",
    "finishedBait": "Esche gialle e sode che rilasciano poco.",
    "watchOut": "• Proteina poco equilibrata\n• Servono leganti\n• Poca attrazione",
    "comparedWith[0].text": "L'isolato di soia è una proteina migliore e lega; il glutine di mais costa meno ed è giallo.",
}

TECHNICAL["corn_steep_liquor_liquid"] = {
    "identity.shortDefinition": "Liquido di macerazione del mais con circa il 50 per cento di solidi; acidulo, solubile e fermentato. Così come fornito, circa il 22 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto acidulo e fermentato, ricco di amminoacidi e peptidi solubili.",
    "primaryFunctions[1]": "Rilascia molto, anche in acqua fredda.",
    "primaryFunctions[2]": "Acidifica leggermente l'esca.",
    "mechanisms[0].summary": "Macerare il mais in acqua tiepida solfitata lascia che i batteri lattici fermentino la sostanza solubile; il liquido è acido e ricco di amminoacidi liberi, peptidi, acido lattico e minerali.",
    "mechanisms[1].summary": "I suoi amminoacidi liberi e l'acido lattico si sciolgono e vengono rilasciati subito.",
    "practicalUses.summary": "Si aggiunge da 5 a 80 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; la nota acidula si attenua.",
    "finishedBaitEffects.summary": "Esche con un rilascio forte e acidulo.",
    "limitations[0]": "Acido e forte: troppo dà un'esca acida e aspra.",
    "limitations[1]": "Denso e variabile: agitare bene e controllare i solidi.",
    "comparisons[0].summary": "Il {{ingredient:csl}} è lo stesso prodotto con il nome breve.",
}

PLAIN["corn_steep_liquor_liquid"] = {
    "whatIsIt": "Liquido di macerazione del mais con circa il 50 per cento di solidi.",
    "whyUseIt": "• Gusto acidulo fermentato con amminoacidi\n• Rilascio forte, anche in acqua fredda\n• Rende l'esca leggermente acida",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; la nota acidula si attenua.",
    "finishedBait": "Esche con un rilascio forte e acidulo.",
    "watchOut": "• Troppo rende le esche acide\n• Agitare bene: si deposita",
    "comparedWith[0].text": "Il CSL è la stessa cosa.",
}

TECHNICAL["corn_steep_liquor_powder"] = {
    "identity.shortDefinition": "Liquido di macerazione del mais in polvere: il liquido di macerazione del mais essiccato, l'acqua di ammollo fermentata della macinazione del mais; acidulo e ricco di azoto solubile, circa il 45 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un rilascio solubile, acidulo e fermentato.",
    "primaryFunctions[1]": "Funziona bene in acqua fredda.",
    "mechanisms[0].summary": "La fermentazione lattica durante la macerazione libera peptidi, amminoacidi e acidi organici che si sciolgono e vengono rilasciati in fretta.",
    "practicalUses.summary": "Dall'1 al 5 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie e rende l'impasto un po' appiccicoso e acido.",
    "cookingEffects.summary": "Una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Rilascio acidulo e rapido.",
    "limitations[0]": "Igroscopico: conservarlo ben chiuso.",
    "limitations[1]": "A dosi alte la sua acidità indebolisce un po' la presa dell'uovo.",
    "comparisons[0].summary": "Il CSL liquido porta gli stessi solubili con acqua; il {{ingredient:corn_steep_liquor_powder}} mantiene secco il mix.",
}

PLAIN["corn_steep_liquor_powder"] = {
    "whatIsIt": "Liquido di macerazione del mais essiccato: solubili di mais fermentati e aciduli.",
    "whyUseIt": "• Rilascio acidulo e rapido\n• Buono in acqua fredda\n• Usare l'1–5 % del mix secco",
    "inTheDough": "Rende l'impasto un po' appiccicoso e acido.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Rilascio acidulo e rapido.",
    "watchOut": "• Conservarlo ben chiuso\n• Troppo ammorbidisce la presa",
    "comparedWith[0].text": "Il CSL liquido è lo stesso con acqua.",
}

TECHNICAL["cornmeal_coarse"] = {
    "identity.shortDefinition": "Mais giallo macinato grosso; dà una consistenza aperta e friabile che si disfa. Così come fornita, circa l'8,5 per cento di proteine e il 3,6 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di mais e un colore giallo vivo.",
    "primaryFunctions[1]": "Apre la consistenza così che l'esca assorba acqua e si disfi.",
    "primaryFunctions[2]": "Fa da veicolo economico e familiare per esche in stile particle.",
    "mechanisms[0].summary": "In una normale bollitura l'amido di mais gelatinizza solo sulla superficie delle particelle grosse, quindi le particelle restano distinte e la legatura è da debole a moderata.",
    "mechanisms[1].summary": "Il mais porta carotenoidi gialli e la sua proteina è povera di lisina e triptofano.",
    "practicalUses.summary": "Si usa dal 3 al 40 per cento del mix secco in basi dolci e in stile particle.",
    "doughEffects.summary": "Le particelle grosse assorbono il liquido lentamente e danno un impasto friabile; lasciarlo riposare prima di rollare.",
    "cookingEffects.summary": "Le particelle si ammorbidiscono in superficie e restano distinte; l'esca si rassoda moderatamente.",
    "finishedBaitEffects.summary": "Esche aperte e friabili che si disfano e rilasciano in fretta gli attrattori.",
    "limitations[0]": "Lega poco: le granulometrie grosse hanno bisogno di uova e leganti per tenere.",
    "limitations[1]": "Povera di lisina: un veicolo, non una fonte di proteine.",
    "comparisons[0].summary": "Il {{ingredient:maize_meal}} è più fine e tiene meglio.",
}

PLAIN["cornmeal_coarse"] = {
    "whatIsIt": "Mais giallo macinato grosso.",
    "whyUseIt": "• Gusto dolce di mais e colore giallo\n• Apre la consistenza\n• Veicolo economico e familiare",
    "inTheDough": "Assorbe il liquido lentamente ed è friabile; lasciarlo riposare.",
    "duringCooking": "Le particelle si ammorbidiscono fuori e restano distinte.",
    "finishedBait": "Esche aperte che si disfano in fretta.",
    "watchOut": "• Servono uova e leganti per tenere\n• Proteina scarsa",
    "comparedWith[0].text": "Il mais macinato è più fine.",
}

TECHNICAL["crab_egg_extract"] = {
    "identity.shortDefinition": "Estratto liquido di uova di granchio, ricco di amminoacidi liberi e carotenoidi. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di granchio, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "L'estrazione porta i composti solubili delle uova: amminoacidi liberi, nucleotidi e colore carotenoide.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:liquid_crustacean_extract}} è l'estratto più ampio di gamberetti e granchi; l'estratto di uova è più specifico e meno documentato.",
}

PLAIN["crab_egg_extract"] = {
    "whatIsIt": "Un estratto liquido di uova di granchio.",
    "whyUseIt": "• Rapido gusto di granchio in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'estratto di crostacei è l'opzione più ampia e più conosciuta.",
}

TECHNICAL["crab_flavour"] = {
    "identity.shortDefinition": "Aroma granchio: un aroma concentrato di granchio.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi ai crostacei.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il gamberetto è più salmastro; l'{{ingredient:crab_flavour}} più dolce.",
}

PLAIN["crab_flavour"] = {
    "whatIsIt": "Un aroma di granchio, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Forte odore marino",
    "comparedWith[0].text": "Il gamberetto è più salmastro.",
}

TECHNICAL["crab_meal"] = {
    "identity.shortDefinition": "Granchio essiccato e macinato con il guscio; ricco di chitina e calcio e di consistenza grossa. Così come fornita, circa il 32 per cento di proteine, il 3 per cento di grassi e il 14 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (32 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerla come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} porta più proteine e meno guscio; la farina di granchio è la più grossa e la più ricca di ceneri tra le farine di crostacei.",
}

PLAIN["crab_meal"] = {
    "whatIsIt": "Granchio essiccato e macinato con il guscio: grossolano e ricco di chitina e calcio. Circa il 32 per cento di proteine, con molto guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerla come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "La farina di gamberetto ha più proteine; quella di granchio ha più guscio di tutte.",
}

TECHNICAL["crayfish_hydrolysate_liquid"] = {
    "identity.shortDefinition": "Idrolizzato liquido di gambero di fiume; un attrattore di crostaceo per ammolli e pasta. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di gambero di fiume, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:shrimp_hydrolysate}} è la controparte marina; il gambero di fiume è un crostaceo d'acqua dolce.",
}

PLAIN["crayfish_hydrolysate_liquid"] = {
    "whatIsIt": "Un idrolizzato liquido di gambero di fiume.",
    "whyUseIt": "• Rapido gusto di gambero di fiume in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di gamberetto è la controparte marina.",
}

TECHNICAL["crayfish_meal"] = {
    "identity.shortDefinition": "Gambero di fiume essiccato e macinato compreso il guscio; un attrattore di crostaceo con carotenoidi naturali. Così come fornita, circa il 40 per cento di proteine, il 6 per cento di grassi e il 12 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (40 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerla come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} ha un po' più di proteine e meno guscio; la farina di gambero di fiume è più grossa e più ricca di ceneri.",
}

PLAIN["crayfish_meal"] = {
    "whatIsIt": "Gambero di fiume essiccato e macinato compreso il guscio. Circa il 40 per cento di proteine, con molto guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerla come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "La farina di gamberetto ha un po' più di proteine e meno guscio.",
}

TECHNICAL["cream_flavour"] = {
    "identity.shortDefinition": "Aroma panna: un aroma concentrato di panna dolce con una morbida nota di latticini.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a quasi tutti i frutti.",
    "doughEffects.summary": "I pochi millilitri vanno nelle uova e lasciano l'impasto com'era; la nota cremosa si sposa con le proteine del latte e il siero dello stesso mix.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La panna dolce è più dolce; l'{{ingredient:cream_flavour}} è più morbido.",
}

PLAIN["cream_flavour"] = {
    "whatIsIt": "Un aroma di panna dolce, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Pochi ml nelle uova; l'impasto si rolla come prima.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• In eccesso può risultare stucchevole",
    "comparedWith[0].text": "La panna dolce è più dolce.",
}

TECHNICAL["cream_flavours"] = {
    "identity.shortDefinition": "Aroma panna in polvere (miscela in polvere): miscela di aromi di panna in polvere su un supporto di maltodestrina.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "Il supporto si scioglie nel liquido dell'impasto e libera l'aroma, che poi viene rilasciato con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, mescolato con le polveri; l'aroma è portato su un supporto di maltodestrina.",
    "doughEffects.summary": "Si mescola nelle polveri e si scioglie quando si aggiunge il liquido; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il concentrato liquido va nelle uova; l'{{ingredient:cream_flavours}} va nel mix secco.",
}

PLAIN["cream_flavours"] = {
    "whatIsIt": "Aroma panna in polvere.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Mescolarlo con le polveri; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Può risultare stucchevole",
    "comparedWith[0].text": "Il liquido va nelle uova.",
}

TECHNICAL["crustacean_extract_concentrate"] = {
    "identity.shortDefinition": "Estratto concentrato idrosolubile di gamberetti e granchi per dip e pasta. Così come fornito, circa il 20 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di crostaceo, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:liquid_crustacean_extract}} è la versione più debole, pronta all'uso.",
}

PLAIN["crustacean_extract_concentrate"] = {
    "whatIsIt": "Un estratto solubile concentrato di gamberetti e granchi.",
    "whyUseIt": "• Rapido gusto di crostaceo in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'estratto liquido di crostacei è più debole.",
}

TECHNICAL["csl"] = {
    "identity.shortDefinition": "Liquido di macerazione del mais (CSL): acqua acida e fermentata della macerazione del mais nella macinazione a umido, ricca di proteine e amminoacidi solubili. Così come fornito, circa il 22 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto acidulo e fermentato, ricco di amminoacidi e peptidi solubili.",
    "primaryFunctions[1]": "Rilascia molto, anche in acqua fredda.",
    "primaryFunctions[2]": "Acidifica leggermente l'esca.",
    "mechanisms[0].summary": "Macerare il mais in acqua tiepida solfitata lascia che i batteri lattici fermentino la sostanza solubile; il liquido è acido e ricco di amminoacidi liberi, peptidi, acido lattico e minerali.",
    "mechanisms[1].summary": "I suoi amminoacidi liberi e l'acido lattico si sciolgono e vengono rilasciati subito.",
    "practicalUses.summary": "Si aggiunge da 5 a 80 ml per kg di mix secco a esche dolci, al pastoncino e particle come attrattore acido e fermentato, contato con gli ingredienti liquidi; si usa anche per l'ammollo dei particle.",
    "doughEffects.summary": "Denso, acido e bruno: il liquido di macerazione del mais rende l'impasto appiccicoso e più scuro, e poiché è per circa metà acqua sostituisce parte dell'uovo o dell'acqua.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; la nota acidula si attenua.",
    "finishedBaitEffects.summary": "Esche con un rilascio forte e acidulo.",
    "limitations[0]": "Acido e forte: troppo dà un'esca acida e aspra.",
    "limitations[1]": "Denso e variabile: agitare bene e controllare i solidi.",
    "comparisons[0].summary": "Il {{ingredient:corn_steep_liquor_liquid}} è lo stesso prodotto con il nome completo, venduto con circa il 50 per cento di solidi.",
}

PLAIN["csl"] = {
    "whatIsIt": "Liquido di macerazione del mais: acqua di macerazione del mais fermentata.",
    "whyUseIt": "• Gusto acidulo fermentato con amminoacidi\n• Rilascio forte, anche in acqua fredda\n• Rende l'esca leggermente acida",
    "inTheDough": "Denso e acido: l'impasto diventa appiccicoso e scuro; usare un po' meno uovo.",
    "duringCooking": "Buona parte si dilava; la nota acidula si attenua.",
    "finishedBait": "Esche con un rilascio forte e acidulo.",
    "watchOut": "• Troppo rende le esche acide\n• Agitare bene: si deposita",
    "comparedWith[0].text": "Il liquido di macerazione del mais è la stessa cosa.",
}

TECHNICAL["custard_flavour"] = {
    "identity.shortDefinition": "Aroma crema pasticcera: un aroma concentrato di crema alla vaniglia.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi ricche di uova e di latte.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La vaniglia è una sola nota; l'{{ingredient:custard_flavour}} aggiunge un corpo cremoso che sa di uovo.",
}

PLAIN["custard_flavour"] = {
    "whatIsIt": "Un aroma di crema alla vaniglia, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Può risultare stucchevole",
    "comparedWith[0].text": "La vaniglia è più semplice.",
}

TECHNICAL["dairy_creamer"] = {
    "identity.shortDefinition": "Miscela atomizzata di panna e sciroppo di glucosio; ricca di grassi e cremosa. Così come fornita, circa il 5 per cento di proteine e il 30 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto cremoso e dolce di lattosio che viene rilasciato bene.",
    "primaryFunctions[1]": "Porta grasso del latte che ammorbidisce l'esca e veicola gli aromi di panna.",
    "primaryFunctions[2]": "Imbrunisce e caramellizza un po' in bollitura, con una nota di latte cotto.",
    "mechanisms[0].summary": "Soprattutto lattosio con il 5 per cento di proteine del latte e il 30 per cento di grasso del latte; il lattosio e le proteine del siero si sciolgono e vengono rilasciati.",
    "mechanisms[1].summary": "Il lattosio reagisce con le proteine del latte al calore e dà il colore bruno e note simili al caramello.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in esche dolci, cremose e fruttate.",
    "doughEffects.summary": "Si scioglie in parte e rende l'impasto più morbido e liscio; lega al massimo moderatamente.",
    "cookingEffects.summary": "Imbrunisce un po' e ammorbidisce la presa; le bolliture lunghe scuriscono l'esca.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio dolce e cremoso. Il grasso dà una consistenza liscia e ricca.",
    "limitations[0]": "Il lattosio richiama umidità e il grasso invecchia col tempo: conservarla ben chiusa e usarla fresca.",
    "limitations[1]": "Quote alte ammorbidiscono l'esca e ne riducono la durata in acqua.",
    "comparisons[0].summary": "Il {{ingredient:milk_powder}} ha molte più proteine; la panna in polvere è soprattutto grasso e zucchero e veicola soprattutto gli aromi di panna.",
}

PLAIN["dairy_creamer"] = {
    "whatIsIt": "Panna e glucosio atomizzati; ricca di grassi e cremosa. Circa il 5 per cento di proteine e il 30 per cento di grassi.",
    "whyUseIt": "• Gusto cremoso e dolce che viene rilasciato bene\n• Grasso del latte per una consistenza ricca\n• Una nota di latte cotto",
    "inTheDough": "Rende l'impasto più morbido e liscio.",
    "duringCooking": "Imbrunisce un po' e ammorbidisce la presa.",
    "finishedBait": "Esche più morbide con un rilascio dolce e cremoso.",
    "watchOut": "• Conservarla ben chiusa e fresca\n• Troppa dà esche morbide",
    "comparedWith[0].text": "Il latte in polvere ha più proteine; la panna in polvere è soprattutto grasso e zucchero.",
}

TECHNICAL["danish_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce danese essiccata a bassa temperatura, di cicerello e spratto; una qualità premium molto digeribile. Così come fornita, circa il 71 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (71 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 71 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "mechanisms[2].summary": "L'essiccazione a bassa temperatura limita i danni da calore e l'ossidazione delle proteine, che risultano quindi più digeribili che nelle qualità standard essiccate a vapore.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:scandinavian_fishmeal}} è lo stesso tipo di farina del Mare del Nord essiccata a bassa temperatura, fatta con aringa e melù invece che con cicerello e spratto.",
}

PLAIN["danish_fishmeal"] = {
    "whatIsIt": "Farina di pesce danese essiccata a bassa temperatura, di cicerello e spratto. Circa il 71 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di pesce scandinava è lo stesso tipo di farina essiccata con delicatezza, da altre specie.",
}

TECHNICAL["defatted_soya_flour"] = {
    "identity.shortDefinition": "Farina di soia sgrassata per estrazione con solvente, circa il 50 per cento di proteine. Così come fornita, circa il 50 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce proteine vegetali (50 per cento) con il miglior equilibrio di amminoacidi tra i legumi comuni.",
    "primaryFunctions[1]": "Aggiunge una nota di fondo dolce, di legume, e corpo.",
    "primaryFunctions[2]": "Lega moderatamente e assorbe bene l'acqua.",
    "mechanisms[0].summary": "La proteina di soia è ricca di lisina ma limitata in metionina; la maggior parte dell'olio è stata tolta.",
    "mechanisms[1].summary": "La soia cruda contiene inibitori della tripsina e un gusto verde di legume; la bollitura dell'esca riduce gli inibitori e il gusto di legume.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in basi alla farina di pesce, al pastoncino e alla frutta secca come proteina più economica.",
    "doughEffects.summary": "Assorbe una buona quantità di liquido e dà un impasto liscio.",
    "cookingEffects.summary": "Si rassoda con l'uovo in bollitura.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un rilascio dolce, di frutta secca e di legume.",
    "limitations[0]": "Povera di metionina: abbinarla a proteine animali.",
    "limitations[1]": "La farina non tostata sa di verde e di legume finché non viene cotta.",
    "limitations[2]": "Quote alte danno esche dense e pesanti.",
    "comparisons[0].summary": "La {{ingredient:soya_flour_full_fat}} conserva l'olio, quindi ha meno proteine e più energia; la farina sgrassata è più magra e si conserva più a lungo.",
}

PLAIN["defatted_soya_flour"] = {
    "whatIsIt": "Farina di soia a cui è stato tolto l'olio. Circa il 50 per cento di proteine e l'1,5 per cento di grassi.",
    "whyUseIt": "• Proteina vegetale conveniente\n• Una nota dolce di legume\n• Lega moderatamente",
    "inTheDough": "Assorbe una buona quantità di liquido; l'impasto è liscio.",
    "duringCooking": "Si rassoda con l'uovo.",
    "finishedBait": "Esche moderatamente sode con un rilascio dolce di frutta secca.",
    "watchOut": "• Abbinarla a proteine animali\n• Cruda sa di legume finché non viene cotta\n• Quote alte danno esche dense",
    "comparedWith[0].text": "La soia integrale conserva l'olio; quella sgrassata è più magra.",
}

TECHNICAL["dense_hookbait_weighting_agent"] = {
    "identity.shortDefinition": "Zavorrante per inneschi: una polvere minerale inerte e densa (circa 1,4 g/ml sfusa) che fa affondare gli inneschi e li tiene sul fondo.",
    "primaryFunctions[0]": "Fa affondare gli inneschi e li tiene sul fondo.",
    "primaryFunctions[1]": "Bilancia il galleggiamento degli ingredienti per pop-up.",
    "mechanisms[0].summary": "Un minerale denso e insolubile porta la densità dell'esca sopra quella dell'acqua.",
    "practicalUses.summary": "Dall'1 al 10 per cento del mix secco.",
    "doughEffects.summary": "Aggiunge peso e asciuga leggermente l'impasto; non lega.",
    "cookingEffects.summary": "La bollitura non lo altera.",
    "finishedBaitEffects.summary": "Inneschi più pesanti che affondano più in fretta e restano ben fermi sul fondo.",
    "limitations[0]": "La composizione dipende dal prodotto.",
    "limitations[1]": "Nessun valore nutritivo; usarlo solo negli inneschi e a piccole dosi.",
    "comparisons[0].summary": "Le conchiglie in polvere aggiungono anche calcio e granulosità; lo {{ingredient:dense_hookbait_weighting_agent}} è più denso.",
}

PLAIN["dense_hookbait_weighting_agent"] = {
    "whatIsIt": "Una polvere minerale pesante per inneschi.",
    "whyUseIt": "• Fa affondare gli inneschi\n• Bilancia le esche pop-up\n• Usare l'1–10 % del mix secco",
    "inTheDough": "Rende l'impasto più pesante e un po' più secco.",
    "duringCooking": "La bollitura non lo altera.",
    "finishedBait": "Esche più pesanti che affondano e restano ferme.",
    "watchOut": "• I prodotti variano\n• Nessun valore nutritivo",
    "comparedWith[0].text": "Le conchiglie in polvere sono più leggere e granulose.",
}

TECHNICAL["dicalcium_phosphate"] = {
    "identity.shortDefinition": "Fosfato bicalcico: un fosfato per mangimi che fornisce calcio e fosforo.",
    "primaryFunctions[0]": "Aggiunge calcio e fosforo.",
    "primaryFunctions[1]": "Completa il valore nutritivo dei mix per pasturazioni prolungate.",
    "mechanisms[0].summary": "Un fosfato di calcio poco solubile che fornisce entrambi i minerali.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "I minerali non vengono alterati dalla bollitura.",
    "finishedBaitEffects.summary": "A queste dosi nessun cambiamento percepibile di consistenza o gusto.",
    "limitations[0]": "I mix ricchi di farina di pesce portano già molti di entrambi i minerali.",
    "limitations[1]": "Non porta alcuna attrazione propria.",
    "comparisons[0].summary": "Il carbonato di calcio aggiunge solo calcio; il {{ingredient:dicalcium_phosphate}} aggiunge anche fosforo.",
}

PLAIN["dicalcium_phosphate"] = {
    "whatIsIt": "Un minerale per mangimi con calcio e fosforo.",
    "whyUseIt": "• Aggiunge calcio e fosforo.\n• Completa il valore nutritivo delle esche da pasturazione prolungata\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "La bollitura non lo altera.",
    "finishedBait": "Nessun cambiamento di gusto o consistenza.",
    "watchOut": "• I mix alla farina di pesce raramente ne hanno bisogno\n• Nessuna attrazione propria",
    "comparedWith[0].text": "Il carbonato di calcio dà solo calcio.",
}

TECHNICAL["disodium_guanylate_e627"] = {
    "identity.shortDefinition": "Guanilato disodico (E627): il sale sodico della guanosina monofosfato, un forte esaltatore di sapidità umami.",
    "primaryFunctions[0]": "Rafforza il gusto sapido (umami) insieme agli amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un segnale sapido che viene rilasciato in fretta.",
    "mechanisms[0].summary": "Nucleotidi come IMP e GMP danno il gusto umami e amplificano molto il gusto del glutammato e degli altri amminoacidi liberi; diversi pesci rispondono all'IMP come stimolante alimentare.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco, insieme ad amminoacidi o a una base sapida.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione per la durata di una bollitura.",
    "finishedBaitEffects.summary": "Un gusto sapido che viene rilasciato in fretta.",
    "limitations[0]": "Funziona meglio con glutammato o amminoacidi; da solo ha poco effetto.",
    "limitations[1]": "Costoso; bastano piccole dosi.",
    "comparisons[0].summary": "L'inosinato è il nucleotide più delicato, tipico del pesce; il {{ingredient:disodium_guanylate_e627}} è più forte.",
}

PLAIN["disodium_guanylate_e627"] = {
    "whatIsIt": "Un forte esaltatore umami (E627).",
    "whyUseIt": "• Rafforza il gusto sapido\n• Funziona con gli amminoacidi\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gusto sapido che viene rilasciato in fretta.",
    "watchOut": "• Per rendere servono amminoacidi o MSG\n• Ne basta poco",
    "comparedWith[0].text": "L'inosinato è più delicato e tipico del pesce.",
}

TECHNICAL["disodium_inosinate_e631"] = {
    "identity.shortDefinition": "Inosinato disodico (E631): il sale sodico dell'inosina monofosfato, un esaltatore di sapidità umami.",
    "primaryFunctions[0]": "Rafforza il gusto sapido (umami) insieme agli amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un segnale sapido che viene rilasciato in fretta.",
    "mechanisms[0].summary": "Nucleotidi come IMP e GMP danno il gusto umami e amplificano molto il gusto del glutammato e degli altri amminoacidi liberi; diversi pesci rispondono all'IMP come stimolante alimentare.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco, insieme ad amminoacidi o a una base sapida.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione per la durata di una bollitura.",
    "finishedBaitEffects.summary": "Un gusto sapido che viene rilasciato in fretta.",
    "limitations[0]": "Funziona meglio con glutammato o amminoacidi; da solo ha poco effetto.",
    "limitations[1]": "Costoso; bastano piccole dosi.",
    "comparisons[0].summary": "Il guanilato è più forte per grammo; i due si vendono di solito insieme come {{ingredient:nucleotides}}.",
}

PLAIN["disodium_inosinate_e631"] = {
    "whatIsIt": "Un esaltatore umami (E631).",
    "whyUseIt": "• Rafforza il gusto sapido\n• Funziona con gli amminoacidi\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gusto sapido che viene rilasciato in fretta.",
    "watchOut": "• Per rendere servono amminoacidi o MSG\n• Ne basta poco",
    "comparedWith[0].text": "Il guanilato è più forte; spesso si usano insieme.",
}

TECHNICAL["dmpt"] = {
    "identity.shortDefinition": "DMPT (dimetilpropiotetina): un composto solforato delle alghe marine, venduto come polvere molto solubile di stimolante alimentare.",
    "primaryFunctions[0]": "Agisce come forte stimolante alimentare a basse dosi.",
    "primaryFunctions[1]": "Aggiunge una nota marina e solforosa.",
    "mechanisms[0].summary": "Come la betaina è un composto metilato molto solubile; le prove in acquacoltura riportano risposte alimentari più forti in diversi pesci, anche se le prove per le carpe nelle esche sono per lo più pratiche.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile in bollitura.",
    "finishedBaitEffects.summary": "Un segnale di gusto dall'odore marino che viene rilasciato in fretta.",
    "limitations[0]": "Le prove per le carpe vengono soprattutto dalla pratica; prendere le promesse con cautela.",
    "limitations[1]": "In sovradosaggio ha un odore forte.",
    "comparisons[0].summary": "La betaina è il classico ben studiato; il {{ingredient:dmpt}} si usa a dosi più basse e ha un odore più forte.",
}

PLAIN["dmpt"] = {
    "whatIsIt": "Uno stimolante alimentare solforato dalle alghe marine.",
    "whyUseIt": "• Un forte stimolante alimentare a piccole dosi\n• Aggiunge una nota marina\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gusto marino che viene rilasciato in fretta.",
    "watchOut": "• Le prove per le carpe sono soprattutto l'esperienza dei pescatori\n• In sovradosaggio ha un odore forte",
    "comparedWith[0].text": "La betaina è la scelta più studiata.",
}

TECHNICAL["dried_bread_powder"] = {
    "identity.shortDefinition": "Pane secco macinato fine; un veicolo leggero che si disfa in fretta. Così come fornito, circa il 12 per cento di proteine e il 3 per cento di grassi.",
    "primaryFunctions[0]": "Alleggerisce il mix e aiuta l'esca a disfarsi in fretta.",
    "primaryFunctions[1]": "Fa da veicolo economico e leggero.",
    "primaryFunctions[2]": "Assorbe gli attrattori liquidi.",
    "mechanisms[0].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi la mollica assorbe subito l'acqua e si gonfia senza bisogno della bollitura; la struttura cotta è aperta e si sgretola facilmente.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco in esche che si disfano in fretta, paste e mix di tipo pastura.",
    "doughEffects.summary": "Assorbe il liquido in fretta e rende l'impasto morbido e leggero; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa in bollitura; l'esca resta da morbida a media.",
    "finishedBaitEffects.summary": "Esche leggere che assorbono acqua e si disfano in fretta.",
    "limitations[0]": "Si disfa in fretta: non adatto a sessioni lunghe né ai pesci di disturbo.",
    "limitations[1]": "Lega poco; quote alte fanno sbriciolare le esche.",
    "comparisons[0].summary": "Il {{ingredient:fine_bread_meal}} è tostato; il pane secco in polvere è più chiaro e più delicato.",
}

PLAIN["dried_bread_powder"] = {
    "whatIsIt": "Pane secco macinato fine.",
    "whyUseIt": "• Aiuta le esche a disfarsi in fretta\n• Veicolo economico e leggero\n• Assorbe i liquidi",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e leggero.",
    "duringCooking": "Fa poca presa in bollitura.",
    "finishedBait": "Esche leggere che si disfano in fretta.",
    "watchOut": "• Si disfa in fretta\n• Troppo fa sbriciolare le esche",
    "comparedWith[0].text": "Il pangrattato fine è tostato.",
}

TECHNICAL["egg_albumin"] = {
    "identity.shortDefinition": "Albume d'uovo essiccato: proteina d'uovo quasi pura, soprattutto ovoalbumina, venduta come polvere fine.",
    "primaryFunctions[0]": "Lega l'impasto e lo fa rassodare col calore.",
    "primaryFunctions[1]": "Indurisce le esche e la loro pelle.",
    "primaryFunctions[2]": "Aiuta a trattenere l'aria negli impasti leggeri per pop-up.",
    "mechanisms[0].summary": "Le proteine dell'albume si dispiegano e si legano tra loro se scaldate a circa 60-80 gradi Celsius, formando un gel sodo che blocca insieme il mix.",
    "practicalUses.summary": "Si usa circa dal 3 al 15 per cento del mix secco per indurire gli inneschi o rassodare una base che si sbriciola; ne basta poco.",
    "doughEffects.summary": "Si scioglie nel liquido e rende l'impasto un po' appiccicoso e più compatto.",
    "cookingEffects.summary": "Fa presa in fretta in bollitura e dà una pelle dura e gommosa; bolliture più lunghe induriscono ancora l'esca.",
    "finishedBaitEffects.summary": "Esche dure e durature che resistono ai gamberi di fiume e ai pesci piccoli, al prezzo di una disgregazione più lenta.",
    "limitations[0]": "Troppo rende le esche gommose e lente a rilasciare l'attrazione.",
    "comparisons[0].summary": "L'albume fa presa col calore e lega molto a piccole dosi, mentre la {{ingredient:acid_casein}} aggiunge sodezza come proteina di massa insolubile.",
}

PLAIN["egg_albumin"] = {
    "whatIsIt": "Albume d'uovo essiccato: proteina d'uovo quasi pura.",
    "whyUseIt": "• Lega l'impasto\n• Indurisce l'esca e la sua pelle\n• Aiuta gli impasti per pop-up a trattenere l'aria",
    "inTheDough": "Si scioglie nel liquido e rende l'impasto un po' appiccicoso.",
    "duringCooking": "Fa presa in fretta in bollitura, con una pelle dura e gommosa.",
    "finishedBait": "Esche dure e durature che gamberi di fiume e pesci piccoli lasciano stare.",
    "watchOut": "• Troppo rende le esche gommose e lente a rilasciare l'attrazione",
    "comparedWith[0].text": "L'albume incolla e fa presa col calore a piccole dosi; la caseina acida aggiunge massa soda.",
}

TECHNICAL["egg_biscuit"] = {
    "identity.shortDefinition": "Biscotto all'uovo sbriciolato; un pastoncino dolce e giallo per uccelli. Così come fornito, circa il 14 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:birdfood_egg_biscuit}} è dello stesso tipo con un po' più di proteine.",
}

PLAIN["egg_biscuit"] = {
    "whatIsIt": "Biscotto dolce all'uovo sbriciolato. Circa il 14 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Il biscotto all'uovo per uccelli è dello stesso tipo, un po' più ricco.",
}

TECHNICAL["egg_compound"] = {
    "identity.shortDefinition": "Uovo intero essiccato arricchito di albume per una presa più forte; circa il 55 per cento di proteine e il 30 per cento di grassi.",
    "primaryFunctions[0]": "Lega e fa rassodare l'esca più dell'uovo intero da solo.",
    "primaryFunctions[1]": "Emulsiona gli oli e aggiunge grasso e proteine d'uovo.",
    "mechanisms[0].summary": "L'albume aggiunto alza la quota di proteina che coagula col calore, quindi il gel che si forma in bollitura è più sodo che con il solo uovo intero.",
    "mechanisms[1].summary": "La parte di tuorlo trattiene gli oli nell'impasto.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco, idratato nelle uova prima di rollare.",
    "doughEffects.summary": "Rende l'impasto liscio e compatto.",
    "cookingEffects.summary": "Fa presa soda in bollitura.",
    "finishedBaitEffects.summary": "Esche sode con una pelle liscia.",
    "limitations[0]": "Idratarlo completamente prima di rollare.",
    "limitations[1]": "Il grasso invecchia: conservarlo ben chiuso.",
    "comparisons[0].summary": "L'{{ingredient:whole_egg_powder}} ha più grassi e fa presa meno soda; il composto fa presa più dura.",
}

PLAIN["egg_compound"] = {
    "whatIsIt": "Uovo intero essiccato con albume in più.",
    "whyUseIt": "• Fa presa più soda dell'uovo intero\n• Incorpora gli oli, aggiunge proteine",
    "inTheDough": "Mescolarlo prima nelle uova; l'impasto diventa liscio.",
    "duringCooking": "Fa presa soda.",
    "finishedBait": "Esche sode con una pelle liscia.",
    "watchOut": "• Lasciarlo idratare del tutto\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "L'uovo intero in polvere è più grasso e fa presa meno soda.",
}

TECHNICAL["egg_protein_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato di proteine dell'uovo: albume idrolizzato per via enzimatica con circa l'80 per cento di proteine, venduto come peptidi solubili.",
    "primaryFunctions[0]": "Aggiunge peptidi d'uovo solubili che vengono rilasciati in fretta.",
    "primaryFunctions[1]": "Aumenta le proteine senza rassodare l'esca.",
    "mechanisms[0].summary": "Gli enzimi tagliano le proteine dell'uovo in peptidi corti che si sciolgono e non coagulano più col calore, quindi rilascia ma non lega.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie e rende l'impasto un po' appiccicoso.",
    "cookingEffects.summary": "Non fa presa: a differenza dell'albume non rassoda l'esca.",
    "finishedBaitEffects.summary": "Rapido rilascio di peptidi; l'esca è più morbida che con l'albume.",
    "limitations[0]": "Non lega: tenere nel mix abbastanza proteina che fa presa.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso.",
    "comparisons[0].summary": "L'albume d'uovo fa presa dura in bollitura; l'{{ingredient:egg_protein_hydrolysate}} invece rilascia.",
}

PLAIN["egg_protein_hydrolysate"] = {
    "whatIsIt": "Albume scomposto in frammenti solubili.",
    "whyUseIt": "• Peptidi d'uovo che rilasciano in fretta\n• Proteine senza durezza in più\n• Usare il 2–15 % del mix secco",
    "inTheDough": "Si scioglie e rende l'impasto un po' appiccicoso.",
    "duringCooking": "Non fa presa in bollitura.",
    "finishedBait": "Esche più morbide che rilasciano molto.",
    "watchOut": "• Non lega\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "L'albume d'uovo fa presa dura; questo rilascia.",
}

TECHNICAL["egg_white_powder"] = {
    "identity.shortDefinition": "Albume di gallina atomizzato; circa l'80 per cento di proteine, si scioglie facilmente.",
    "primaryFunctions[0]": "Lega moltissimo e fa diventare dura l'esca in bollitura.",
    "primaryFunctions[1]": "Indurisce gli inneschi e la loro pelle.",
    "primaryFunctions[2]": "Trattiene l'aria negli impasti leggeri per pop-up.",
    "mechanisms[0].summary": "L'ovoalbumina e le altre proteine dell'albume si dispiegano e si legano in un gel sodo se scaldate a circa 62-80 gradi Celsius.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco per indurire le esche o rassodare una base che si sbriciola.",
    "doughEffects.summary": "Si scioglie in fretta e rende l'impasto appiccicoso e compatto.",
    "cookingEffects.summary": "Fa presa in fretta e dura in bollitura.",
    "finishedBaitEffects.summary": "Esche dure e durature che resistono ai pesci di disturbo.",
    "limitations[0]": "Troppo rende le esche gommose e lente a rilasciare.",
    "limitations[1]": "Legante forte: correggere a piccoli passi.",
    "comparisons[0].summary": "L'{{ingredient:egg_albumin}} è la stessa proteina dell'albume; la polvere atomizzata si scioglie più facilmente di alcune qualità di albumina granulare.",
}

PLAIN["egg_white_powder"] = {
    "whatIsIt": "Albume essiccato, circa l'80 per cento di proteine.",
    "whyUseIt": "• Lega moltissimo\n• Indurisce esche e pelle\n• Aiuta gli impasti per pop-up a trattenere l'aria",
    "inTheDough": "Si scioglie in fretta; l'impasto diventa appiccicoso e sta insieme.",
    "duringCooking": "Fa presa in fretta e dura.",
    "finishedBait": "Esche dure e durature.",
    "watchOut": "• Troppo dà esche gommose\n• Correggere a piccoli passi",
    "comparedWith[0].text": "L'albume d'uovo è la stessa proteina; la polvere si scioglie più facilmente.",
}

TECHNICAL["egg_yolk_powder"] = {
    "identity.shortDefinition": "Tuorlo d'uovo atomizzato; circa il 33 per cento di proteine e il 58 per cento di grassi, naturalmente emulsionante.",
    "primaryFunctions[0]": "Emulsiona gli oli nell'impasto.",
    "primaryFunctions[1]": "Colora l'esca di giallo e la arricchisce di grasso.",
    "primaryFunctions[2]": "Fa presa solo debolmente.",
    "mechanisms[0].summary": "I fosfolipidi (lecitina) e le lipoproteine del tuorlo tengono disperse le goccioline d'olio nell'acqua dell'impasto.",
    "mechanisms[1].summary": "Le proteine del tuorlo coagulano col calore, ma l'alta quota di grasso mantiene morbido il gel.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in esche oleose e cremose.",
    "doughEffects.summary": "Rende l'impasto ricco, elastico e un po' unto.",
    "cookingEffects.summary": "Fa presa morbida in bollitura.",
    "finishedBaitEffects.summary": "Esche gialle, morbide e ricche.",
    "limitations[0]": "Presa debole: abbinarlo a un legante.",
    "limitations[1]": "Ricco di grassi: invecchia, conservarlo ben chiuso e al fresco.",
    "comparisons[0].summary": "L'{{ingredient:whole_egg_powder}} lega molto meglio; il tuorlo in polvere si usa per emulsionare e dare ricchezza.",
}

PLAIN["egg_yolk_powder"] = {
    "whatIsIt": "Tuorlo d'uovo essiccato: circa il 58 per cento di grassi.",
    "whyUseIt": "• Incorpora gli oli nell'impasto\n• Colore giallo e ricchezza\n• Solo una presa leggera",
    "inTheDough": "Rende l'impasto ricco, elastico e un po' unto.",
    "duringCooking": "Fa presa morbida.",
    "finishedBait": "Esche gialle, morbide e ricche.",
    "watchOut": "• Abbinarlo a un legante\n• Invecchia: conservarlo ben chiuso",
    "comparedWith[0].text": "L'uovo intero in polvere lega molto meglio.",
}

TECHNICAL["eggfood_birdfood_coarse"] = {
    "identity.shortDefinition": "Pastoncino all'uovo grosso e friabile per uccelli da gabbia: miele, uovo e biscotto. Così come fornito, circa il 16 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:eggfood_birdfood_fine}} è più fine e si rolla più liscio.",
}

PLAIN["eggfood_birdfood_coarse"] = {
    "whatIsIt": "Pastoncino all'uovo grosso e friabile per uccelli da gabbia. Circa il 16 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "La qualità fine si rolla più liscia.",
}

TECHNICAL["eggfood_birdfood_fine"] = {
    "identity.shortDefinition": "Pastoncino all'uovo fine e umido per uccelli da gabbia: miele, uovo e biscotto. Così come fornito, circa il 17 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:eggfood_birdfood_coarse}} è la qualità friabile e più grossa e dà un'esca più aperta.",
}

PLAIN["eggfood_birdfood_fine"] = {
    "whatIsIt": "Pastoncino all'uovo fine e umido per uccelli da gabbia. Circa il 17 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "La qualità grossa è più aperta.",
}

TECHNICAL["electrolyte_mineral_blend"] = {
    "identity.shortDefinition": "Miscela minerale di elettroliti: cloruri solubili di sodio, potassio e magnesio.",
    "primaryFunctions[0]": "Aggiunge minerali solubili e un rilascio salato.",
    "primaryFunctions[1]": "Completa il valore nutritivo dei mix per pasturazioni prolungate.",
    "mechanisms[0].summary": "I sali si sciolgono, vengono rilasciati in fretta e abbassano un po' l'attività dell'acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco, dosata secondo l'etichetta.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "I minerali non vengono alterati dalla bollitura.",
    "finishedBaitEffects.summary": "A queste dosi nessun cambiamento percepibile di consistenza o gusto.",
    "limitations[0]": "Conta nel sale totale dell'esca.",
    "limitations[1]": "Non porta alcuna attrazione propria.",
    "comparisons[0].summary": "Il sale marino è soprattutto cloruro di sodio; la {{ingredient:electrolyte_mineral_blend}} aggiunge più potassio e magnesio.",
}

PLAIN["electrolyte_mineral_blend"] = {
    "whatIsIt": "Sali minerali solubili.",
    "whyUseIt": "• Aggiunge minerali solubili e un rilascio salato.\n• Completa il valore nutritivo delle esche da pasturazione prolungata\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "La bollitura non la altera.",
    "finishedBait": "Nessun cambiamento di gusto o consistenza.",
    "watchOut": "• Aggiunge sale\n• Nessuna attrazione propria",
    "comparedWith[0].text": "Il sale marino è soprattutto sale comune.",
}

TECHNICAL["enzyme_protein_ppd"] = {
    "identity.shortDefinition": "Proteina marina in polvere predigerita con enzimi (PPD), di marca, per un rilascio rapido di amminoacidi. Così come fornita, circa il 75 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "La predigestione enzimatica lascia buona parte della proteina come peptidi solubili e amminoacidi liberi; quanto, lo dice la scheda tecnica del produttore.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto nettamente più morbido e appiccicoso della stessa quantità di farina di pesce; lega poco.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:predigested_marine_meal}} è una proteina di pesce predigerita di marca paragonabile, con un po' più di proteine; entrambe si usano allo stesso modo.",
}

PLAIN["enzyme_protein_ppd"] = {
    "whatIsIt": "Una proteina marina in polvere di marca, predigerita con enzimi (PPD). Circa il 75 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto più morbido e appiccicoso della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "Il CPSP 90 è un prodotto paragonabile.",
}

TECHNICAL["enzyme_treated_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce trattata con proteasi per aprire la proteina; rilascia e si digerisce più in fretta. Così come fornita, circa il 70 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "Il trattamento con proteasi scompone parte della proteina in peptidi; la solubilità resta moderata, quindi la maggior parte della farina si comporta ancora come farina di pesce.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto un po' più morbido della stessa quantità di farina di pesce; lega solo moderatamente.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:hydrolysed_fishmeal}} è scomposta di più ed è più solubile; la farina trattata con enzimi resta più vicina alla farina di pesce comune.",
}

PLAIN["enzyme_treated_fishmeal"] = {
    "whatIsIt": "Farina di pesce trattata con enzimi per aprire la proteina. Circa il 70 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto un po' più morbido della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "La farina di pesce idrolizzata è più solubile.",
}

TECHNICAL["enzyme_treated_liver"] = {
    "identity.shortDefinition": "Fegato trattato con enzimi: fegato in polvere trattato con proteasi; circa il 65 per cento di proteine e il 10 per cento di grassi, più solubile del fegato semplice.",
    "primaryFunctions[0]": "Aggiunge un'attrazione sapida di fegato con un rilascio più rapido del fegato semplice.",
    "primaryFunctions[1]": "Aumenta le proteine.",
    "mechanisms[0].summary": "Un trattamento parziale con proteasi libera peptidi e amminoacidi, quindi se ne scioglie di più che dal fegato semplice mentre una parte fa ancora presa.",
    "practicalUses.summary": "Dal 2 al 10 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie in parte; l'impasto diventa un po' appiccicoso.",
    "cookingEffects.summary": "Una parte fa presa; un po' si dilava.",
    "finishedBaitEffects.summary": "Esche sapide che rilasciano più in fretta che con il fegato semplice.",
    "limitations[0]": "Il grasso si ossida: conservarlo al fresco e ben chiuso.",
    "limitations[1]": "L'intensità del trattamento varia da prodotto a prodotto.",
    "comparisons[0].summary": "Il fegato in polvere semplice rilascia lentamente; il {{ingredient:enzyme_treated_liver}} sta a metà tra questo e un idrolizzato completo.",
}

PLAIN["enzyme_treated_liver"] = {
    "whatIsIt": "Fegato in polvere in parte scomposto dagli enzimi.",
    "whyUseIt": "• Attrazione sapida di fegato\n• Rilascia più in fretta del fegato semplice\n• Usare il 2–10 % del mix secco",
    "inTheDough": "Un po' appiccicoso.",
    "duringCooking": "In parte fa presa, in parte si dilava.",
    "finishedBait": "Esche sapide con un rilascio più rapido.",
    "watchOut": "• Conservarlo al fresco e ben chiuso\n• I prodotti variano",
    "comparedWith[0].text": "Il fegato in polvere semplice rilascia più lentamente.",
}

TECHNICAL["ethanol_feed_grade"] = {
    "identity.shortDefinition": "Etanolo di qualità alimentare o mangimistica, un solvente volatile (circa 0,79 g/ml) usato per sciogliere e veicolare gli aromi concentrati.",
    "primaryFunctions[0]": "Scioglie i composti aromatici che non si mescolano con l'acqua.",
    "primaryFunctions[1]": "Distribuisce un aroma in modo uniforme negli ingredienti liquidi prima di aggiungere le polveri.",
    "mechanisms[0].summary": "L'etanolo scioglie sia le molecole aromatiche polari sia quelle apolari e si mescola con l'acqua, quindi porta gli aromi liposolubili nella parte acquosa dell'impasto.",
    "mechanisms[1].summary": "Bolle a circa 78 gradi Celsius, quindi la maggior parte lascia l'esca durante la bollitura o l'asciugatura.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,2 all'1 per cento del mix secco (da 2 a 10 ml per kg), di solito come veicolo di un aroma più che da solo.",
    "doughEffects.summary": "Rende il liquido leggermente più fluido e distribuisce gli aromi; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Evapora in gran parte in bollitura, portandosi via una parte dell'aroma più volatile.",
    "finishedBaitEffects.summary": "In un'esca bollita e asciugata all'aria resta poco etanolo.",
    "limitations[0]": "Infiammabile: tenerlo lontano da fiamme libere e piastre calde.",
    "limitations[1]": "In sovradosaggio, nella pasta non bollita si sente un forte odore di alcol.",
    "comparisons[0].summary": "Il glicole propilenico è un veicolo che resta nell'esca; l'{{ingredient:ethanol_feed_grade}} evapora e lascia l'aroma.",
}

PLAIN["ethanol_feed_grade"] = {
    "whatIsIt": "Alcol puro di qualità alimentare, usato per sciogliere gli aromi.",
    "whyUseIt": "• Scioglie gli aromi che non si mescolano con l'acqua\n• Distribuisce l'aroma in modo uniforme\n• Usare 2–10 ml per kg di mix secco",
    "inTheDough": "Aiuta l'aroma a distribuirsi in modo uniforme; non cambia la legatura.",
    "duringCooking": "Evapora quasi tutto in bollitura, lasciando l'aroma.",
    "finishedBait": "In un'esca bollita non resta quasi alcol.",
    "watchOut": "• Infiammabile\n• Troppo sa di alcol nelle esche in pasta",
    "comparedWith[0].text": "Il glicole propilenico resta nell'esca; l'etanolo evapora.",
}

TECHNICAL["ethyl_maltol"] = {
    "identity.shortDefinition": "Etil maltolo: un composto aromatico cristallino dal forte odore di zucchero filato e caramello, usato come esaltatore degli aromi dolci.",
    "primaryFunctions[0]": "Aggiunge e arrotonda un aroma dolce di caramella al caramello.",
    "primaryFunctions[1]": "Potenzia gli aromi di frutta e di panna a dosi molto basse.",
    "mechanisms[0].summary": "È un composto aromatico potente che le persone percepiscono come dolce; esalta i sapori dolci senza aggiungere zucchero.",
    "practicalUses.summary": "Dallo 0,02 allo 0,2 per cento del mix secco, sciolto nei liquidi.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Abbastanza stabile al calore; un po' di aroma si perde con il vapore.",
    "finishedBaitEffects.summary": "Un aroma dolce che ricorda le caramelle.",
    "limitations[0]": "Un sovradosaggio dà una nota stucchevole di zucchero bruciato.",
    "limitations[1]": "In acqua fredda si scioglie solo moderatamente; scioglierlo in un liquido tiepido o nell'aroma.",
    "comparisons[0].summary": "Il sucralosio aggiunge gusto dolce; l'{{ingredient:ethyl_maltol}} aggiunge odore dolce.",
}

PLAIN["ethyl_maltol"] = {
    "whatIsIt": "Un esaltatore di aroma dolce che sa di zucchero filato.",
    "whyUseIt": "• Aggiunge un odore dolce di caramello\n• Potenzia gli aromi di frutta e di panna\n• Usare lo 0,02–0,2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura.",
    "finishedBait": "Un odore dolce che ricorda le caramelle.",
    "watchOut": "• Troppo sa di bruciato ed è stucchevole\n• Scioglierlo in un liquido tiepido",
    "comparedWith[0].text": "Il sucralosio addolcisce il gusto; l'etil maltolo addolcisce l'odore.",
}

TECHNICAL["extruded_full_fat_soy_meal"] = {
    "identity.shortDefinition": "Farina di soia integrale estrusa; cotta sotto pressione, digeribile e ricca di grassi. Così come fornita, circa il 36 per cento di proteine e il 19 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce proteine vegetali (36 per cento) con il miglior equilibrio di amminoacidi tra i legumi comuni.",
    "primaryFunctions[1]": "Aggiunge olio di soia per energia e un gusto ricco, dolce e di frutta secca.",
    "primaryFunctions[2]": "Lega moderatamente e assorbe bene l'acqua.",
    "mechanisms[0].summary": "La proteina di soia è ricca di lisina ma limitata in metionina; l'olio resta nella farina.",
    "mechanisms[1].summary": "La soia cruda contiene inibitori della tripsina e un gusto verde di legume; il trattamento termico per cottura-estrusione disattiva la maggior parte degli inibitori e addolcisce il gusto.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in basi alla farina di pesce, al pastoncino e alla frutta secca come proteina più economica.",
    "doughEffects.summary": "Assorbe una buona quantità di liquido e dà un impasto liscio che risulta ricco e un po' oleoso.",
    "cookingEffects.summary": "Si rassoda con l'uovo in bollitura.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un rilascio dolce, di frutta secca e di legume, e un po' d'olio.",
    "limitations[0]": "Povera di metionina: abbinarla a proteine animali.",
    "limitations[1]": "L'olio invecchia col tempo: conservarla al fresco.",
    "limitations[2]": "Quote alte danno esche dense e pesanti.",
    "comparisons[0].summary": "La {{ingredient:soya_flour_full_fat}} è una farina più fine della stessa composizione; la farina estrusa è più grossa e cotta più a fondo.",
}

PLAIN["extruded_full_fat_soy_meal"] = {
    "whatIsIt": "Farina di soia integrale estrusa: cotta e digeribile. Circa il 36 per cento di proteine e il 19 per cento di grassi.",
    "whyUseIt": "• Proteina vegetale conveniente\n• Olio di soia e un ricco gusto di frutta secca\n• Lega moderatamente",
    "inTheDough": "Assorbe una buona quantità di liquido; l'impasto è liscio e un po' oleoso.",
    "duringCooking": "Si rassoda con l'uovo.",
    "finishedBait": "Esche moderatamente sode con un rilascio dolce di frutta secca.",
    "watchOut": "• Abbinarla a proteine animali\n• Al fresco: l'olio invecchia\n• Quote alte danno esche dense",
    "comparedWith[0].text": "La farina di soia integrale è più fine.",
}

TECHNICAL["fenugreek"] = {
    "identity.shortDefinition": "Semi interi di fieno greco con un aroma di sciroppo d'acero e curry. Così come forniti, circa il 23 per cento di proteine e il 10 per cento di fibre.",
    "primaryFunctions[0]": "Aggiungono un forte aroma di acero e curry che viene rilasciato bene.",
    "primaryFunctions[1]": "Danno un carattere speziato e sapido alle esche al pastoncino e speziate.",
    "mechanisms[0].summary": "Il suo aroma viene soprattutto dal sotolone, che sa di acero e curry a concentrazioni minime e si scioglie in acqua.",
    "mechanisms[1].summary": "Il tegumento del seme contiene gomma di galattomannano, che si gonfia in acqua.",
    "practicalUses.summary": "Si usano dall'1 al 10 per cento del mix secco; mettere prima in ammollo o bollire i semi interi.",
    "doughEffects.summary": "I semi interi restano come particelle; si gonfiano e si ammorbidiscono in ammollo.",
    "cookingEffects.summary": "L'aroma si rafforza in bollitura.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio dolce e speziato.",
    "limitations[0]": "Aroma forte: un sovradosaggio copre tutto il resto.",
    "limitations[1]": "Leggermente amari a dosi alte.",
    "comparisons[0].summary": "Il {{ingredient:fenugreek_powder}} libera l'aroma più in fretta e si mescola in modo uniforme; i semi interi rilasciano più lentamente e aggiungono particelle.",
}

PLAIN["fenugreek"] = {
    "whatIsIt": "Semi interi di fieno greco con un aroma di acero e curry.",
    "whyUseIt": "• Forte odore di acero e curry che viene rilasciato bene\n• Carattere speziato e sapido",
    "inTheDough": "Mettere prima in ammollo i semi interi; si ammorbidiscono e si gonfiano.",
    "duringCooking": "L'odore si rafforza in bollitura.",
    "finishedBait": "Esche con un forte rilascio dolce e speziato.",
    "watchOut": "• Ne bastano pochi\n• Amari in grandi quantità",
    "comparedWith[0].text": "La polvere rilascia più in fretta e si mescola in modo uniforme.",
}

TECHNICAL["fenugreek_powder"] = {
    "identity.shortDefinition": "Semi di fieno greco macinati; forte aroma di acero e curry. Così come fornito, circa il 23 per cento di proteine e il 10 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un forte aroma di acero e curry che viene rilasciato bene.",
    "primaryFunctions[1]": "Dà un carattere speziato e sapido alle esche al pastoncino e speziate.",
    "mechanisms[0].summary": "Il suo aroma viene soprattutto dal sotolone, che sa di acero e curry a concentrazioni minime e si scioglie in acqua.",
    "mechanisms[1].summary": "Il tegumento del seme contiene gomma di galattomannano, che si gonfia in acqua.",
    "practicalUses.summary": "Si usa dall'1 al 5 per cento del mix secco; ne basta poco.",
    "doughEffects.summary": "Assorbe un po' di liquido e addensa leggermente; a basse dosi effetto scarso.",
    "cookingEffects.summary": "L'aroma si rafforza in bollitura.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio dolce e speziato.",
    "limitations[0]": "Aroma forte: un sovradosaggio copre tutto il resto.",
    "limitations[1]": "Leggermente amaro a dosi alte.",
    "comparisons[0].summary": "I {{ingredient:fenugreek}} interi rilasciano più lentamente e aggiungono particelle.",
}

PLAIN["fenugreek_powder"] = {
    "whatIsIt": "Semi di fieno greco macinati con un forte aroma di acero e curry.",
    "whyUseIt": "• Forte odore di acero e curry che viene rilasciato bene\n• Carattere speziato e sapido",
    "inTheDough": "A piccole dosi effetto scarso sull'impasto.",
    "duringCooking": "L'odore si rafforza in bollitura.",
    "finishedBait": "Esche con un forte rilascio dolce e speziato.",
    "watchOut": "• Ne basta poco\n• Amaro in grandi quantità",
    "comparedWith[0].text": "I semi interi rilasciano più lentamente.",
}

TECHNICAL["fermented_fish_extract"] = {
    "identity.shortDefinition": "Estratto liquido di pesce fermentato; pungente, sapido e molto solubile. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto sapido e solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "La fermentazione scompone la proteina del pesce in amminoacidi liberi e forma ammine e acidi dall'odore forte, tutti disciolti.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "La {{ingredient:fish_sauce_powder}} è la controparte essiccata e salata per il mix secco.",
}

PLAIN["fermented_fish_extract"] = {
    "whatIsIt": "Un estratto liquido e pungente di pesce fermentato.",
    "whyUseIt": "• Rapido gusto sapido di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "La salsa di pesce in polvere è la controparte secca.",
}

TECHNICAL["fermented_fish_powder"] = {
    "identity.shortDefinition": "Pesce fermentato essiccato con proteina in parte predigerita e un aroma molto forte. Così come fornito, circa il 60 per cento di proteine e il 6 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "La fermentazione scompone parte della proteina in amminoacidi liberi e dà ammine e acidi dall'odore forte.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto un po' più morbido della stessa quantità di farina di pesce; lega poco.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppo ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarlo ben chiuso, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:fermented_fishmeal}} è una farina fermentata più delicata; la polvere ha un odore più forte ed è più solubile.",
}

PLAIN["fermented_fish_powder"] = {
    "whatIsIt": "Pesce fermentato essiccato con un aroma molto forte. Circa il 60 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto un po' più morbido della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppo dà esche morbide\n• Conservarlo ben chiuso, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "La farina di pesce fermentata è più delicata.",
}

TECHNICAL["fermented_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce fermentata con batteri lattici; acidula, con proteina in parte predigerita. Così come fornita, circa il 65 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "I batteri lattici abbassano il pH e i loro enzimi scompongono in parte la proteina, dando amminoacidi liberi e una nota acidula e acida.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto un po' più morbido della stessa quantità di farina di pesce; lega solo moderatamente.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:fishmeal}} standard è neutra di gusto e rilascia lentamente; la farina fermentata è acidula e rilascia più in fretta.",
}

PLAIN["fermented_fishmeal"] = {
    "whatIsIt": "Farina di pesce fermentata con batteri lattici. Circa il 65 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto un po' più morbido della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "La farina di pesce comune è più delicata e più lenta; questa è acidula e più rapida.",
}

TECHNICAL["fermented_grain_liquid"] = {
    "identity.shortDefinition": "Liquido di cereali fermentati; acido, dal sapore di lievito e solubile.",
    "primaryFunctions[0]": "Aggiunge un gusto fermentato acido e di lievito.",
    "primaryFunctions[1]": "Viene rilasciato in fretta dall'esca.",
    "mechanisms[0].summary": "Lieviti e batteri lattici fermentano gli zuccheri dei cereali in acidi, alcoli e composti aromatici e liberano alcuni amminoacidi.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio fermentato, acido e di lievito.",
    "limitations[0]": "Spesso salato: troppo rende le esche aspre.",
    "limitations[1]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "Il {{ingredient:csl}} è un liquido di macerazione del mais più ricco di proteine; il liquido di cereali è più leggero e sa più di lievito.",
}

PLAIN["fermented_grain_liquid"] = {
    "whatIsIt": "Liquido di cereali fermentati; acido e dal sapore di lievito.",
    "whyUseIt": "• Gusto fermentato acido e di lievito\n• Rilascia in fretta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Esche con un rilascio fermentato, acido e di lievito.",
    "watchOut": "• Spesso salato: usarne poco\n• I prodotti variano",
    "comparedWith[0].text": "Il CSL è più ricco di proteine.",
}

TECHNICAL["fermented_shrimp_paste"] = {
    "identity.shortDefinition": "Gamberi macinati fermentati e salati in forma di pasta; molto pungenti. Così come fornita, circa il 25 per cento di proteine; salata.",
    "primaryFunctions[0]": "Aggiunge una nota pungente e sapida di gamberi fermentati già in quota minima.",
    "primaryFunctions[1]": "Rafforza i profili aromatici di crostaceo e speziati.",
    "mechanisms[0].summary": "I gamberi salati fermentano per settimane; i loro enzimi e microbi scompongono le proteine in amminoacidi liberi, soprattutto glutammato, e producono ammine dall'odore forte.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dallo 0,5 al 3 per cento del mix secco; sbriciolarla e distribuirla nelle uova o nei liquidi prima di impastare, altrimenti lascia grumi.",
    "doughEffects.summary": "Si distribuisce nel liquido e in quantità così piccole cambia appena l'impasto.",
    "cookingEffects.summary": "L'odore si attenua un po' in bollitura ma resta forte.",
    "finishedBaitEffects.summary": "Esche con un rilascio sapido e pungente.",
    "limitations[0]": "Molto salata e pungente: un sovradosaggio rende l'esca aspra.",
    "limitations[1]": "I grumi lasciano punti concentrati se non viene prima distribuita.",
    "comparisons[0].summary": "Il {{ingredient:belachan_shrimp_paste}} è la forma essiccata in blocco, con più proteine e un odore più forte.",
}

PLAIN["fermented_shrimp_paste"] = {
    "whatIsIt": "Gamberi macinati fermentati in forma di pasta.",
    "whyUseIt": "• Nota pungente e sapida di gamberi\n• Potenzia le esche ai crostacei e speziate",
    "inTheDough": "Mescolarla prima nelle uova; in piccole quantità non cambia l'impasto.",
    "duringCooking": "L'odore si attenua un po' ma resta forte.",
    "finishedBait": "Un rilascio sapido e pungente.",
    "watchOut": "• Molto salata e forte: usarne poca\n• Rompere i grumi prima di impastare",
    "comparedWith[0].text": "Il belachan è la forma in blocco, più secca e più forte.",
}

TECHNICAL["fermented_soy_extract"] = {
    "identity.shortDefinition": "Estratto liquido di soia fermentata; una profonda nota sapida umami.",
    "primaryFunctions[0]": "Aggiunge un gusto fermentato sapido e umami.",
    "primaryFunctions[1]": "Viene rilasciato in fretta dall'esca.",
    "mechanisms[0].summary": "Muffe e batteri scompongono la proteina di soia in amminoacidi liberi, soprattutto glutammato, che danno il gusto umami.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio fermentato, sapido e umami.",
    "limitations[0]": "Spesso salato: troppo rende le esche aspre.",
    "limitations[1]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "L'{{ingredient:koji_fermented_grain_extract}} aggiunge riso fermentato per una nota più dolce.",
}

PLAIN["fermented_soy_extract"] = {
    "whatIsIt": "Un estratto liquido di soia fermentata; umami profondo.",
    "whyUseIt": "• Gusto fermentato sapido e umami\n• Rilascia in fretta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Esche con un rilascio fermentato, sapido e umami.",
    "watchOut": "• Spesso salato: usarne poco\n• I prodotti variano",
    "comparedWith[0].text": "L'estratto di koji è più dolce.",
}

TECHNICAL["fermented_soybean_powder"] = {
    "identity.shortDefinition": "Farina di soia fermentata con batteri; in parte predigerita e acidula. Così come fornita, circa il 48 per cento di proteine.",
    "primaryFunctions[0]": "Fornisce proteine vegetali più digeribili della farina di soia comune.",
    "primaryFunctions[1]": "Aggiunge una nota fermentata acidula e sapida che viene rilasciata più in fretta.",
    "mechanisms[0].summary": "La fermentazione batterica scompone parte della proteina in peptidi e amminoacidi liberi e degrada buona parte degli inibitori della tripsina e degli zuccheri indigeribili della soia cruda.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in basi sapide e alla farina di pesce.",
    "doughEffects.summary": "Assorbe liquido e dà un impasto un po' più morbido della farina di soia comune.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la nota acidula si attenua in bollitura.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un rilascio sapido e acidulo.",
    "limitations[0]": "Povera di metionina come tutta la soia.",
    "limitations[1]": "L'odore fermentato non piace a tutti nelle esche dolci.",
    "comparisons[0].summary": "La {{ingredient:soya_flour}} è soia tostata semplice; la farina fermentata è più digeribile, più solubile e più sapida.",
}

PLAIN["fermented_soybean_powder"] = {
    "whatIsIt": "Farina di soia fermentata: acidula e più digeribile. Circa il 48 per cento di proteine.",
    "whyUseIt": "• Più digeribile della soia comune\n• Rilascio sapido e acidulo",
    "inTheDough": "Dà un impasto un po' più morbido della farina di soia.",
    "duringCooking": "Si rassoda con l'uovo; la nota acidula si attenua.",
    "finishedBait": "Esche sode con un rilascio sapido e acidulo.",
    "watchOut": "• Abbinarla a proteine animali\n• Adatta più alle esche sapide che a quelle dolci",
    "comparedWith[0].text": "La farina di soia è semplice; questa è più digeribile e sapida.",
}

TECHNICAL["fine_bread_meal"] = {
    "identity.shortDefinition": "Pangrattato fine tostato; un veicolo che si disfa in fretta per mix di tipo pastura. Così come fornito, circa l'11 per cento di proteine e il 3 per cento di grassi.",
    "primaryFunctions[0]": "Alleggerisce il mix e aiuta l'esca a disfarsi in fretta.",
    "primaryFunctions[1]": "Fa da veicolo economico e leggero.",
    "primaryFunctions[2]": "Assorbe gli attrattori liquidi.",
    "mechanisms[0].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi la mollica assorbe subito l'acqua e si gonfia senza bisogno della bollitura; la struttura cotta è aperta e si sgretola facilmente.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco in esche che si disfano in fretta, paste e mix di tipo pastura.",
    "doughEffects.summary": "Assorbe il liquido in fretta e rende l'impasto morbido e leggero; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa in bollitura; l'esca resta da morbida a media.",
    "finishedBaitEffects.summary": "Esche leggere che assorbono acqua e si disfano in fretta.",
    "limitations[0]": "Si disfa in fretta: non adatto a sessioni lunghe né ai pesci di disturbo.",
    "limitations[1]": "Lega poco; quote alte fanno sbriciolare le esche.",
    "comparisons[0].summary": "Il {{ingredient:coarse_bread_crumb}} apre di più la consistenza e lega meno.",
}

PLAIN["fine_bread_meal"] = {
    "whatIsIt": "Pangrattato fine tostato.",
    "whyUseIt": "• Aiuta le esche a disfarsi in fretta\n• Veicolo economico e leggero\n• Assorbe i liquidi",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e leggero.",
    "duringCooking": "Fa poca presa in bollitura.",
    "finishedBait": "Esche leggere che si disfano in fretta.",
    "watchOut": "• Si disfa in fretta\n• Troppo fa sbriciolare le esche",
    "comparedWith[0].text": "Il pangrattato grosso è più aperto.",
}

TECHNICAL["fine_calcium_carbonate"] = {
    "identity.shortDefinition": "Carbonato di calcio fine: carbonato di calcio micronizzato; un riempitivo minerale bianco e denso.",
    "primaryFunctions[0]": "Fa affondare gli inneschi e li tiene sul fondo.",
    "primaryFunctions[1]": "Bilancia il galleggiamento degli ingredienti per pop-up.",
    "mechanisms[0].summary": "Il carbonato di calcio micronizzato è denso e insolubile al pH dell'esca; in un'esca acida neutralizza l'acido.",
    "practicalUses.summary": "Dall'1 al 10 per cento del mix secco.",
    "doughEffects.summary": "Aggiunge peso e asciuga leggermente l'impasto; non lega.",
    "cookingEffects.summary": "La bollitura non lo altera.",
    "finishedBaitEffects.summary": "Inneschi più pesanti che affondano più in fretta e restano ben fermi sul fondo.",
    "limitations[0]": "Neutralizza gli acidi, il che indebolisce i conservanti acidi.",
    "limitations[1]": "Nessun valore nutritivo; usarlo solo negli inneschi e a piccole dosi.",
    "comparisons[0].summary": "Le conchiglie in polvere sono più grossolane; il {{ingredient:fine_calcium_carbonate}} è liscio e sbianca la pasta.",
}

PLAIN["fine_calcium_carbonate"] = {
    "whatIsIt": "Una polvere minerale bianca e fine.",
    "whyUseIt": "• Fa affondare gli inneschi\n• Bilancia le esche pop-up\n• Usare l'1–10 % del mix secco",
    "inTheDough": "Rende l'impasto più pesante e un po' più secco.",
    "duringCooking": "La bollitura non lo altera.",
    "finishedBait": "Esche più pesanti che affondano e restano ferme.",
    "watchOut": "• Annulla i conservanti acidi\n• Nessun valore nutritivo",
    "comparedWith[0].text": "Le conchiglie in polvere sono granulose.",
}

TECHNICAL["fish_amino_compound"] = {
    "identity.shortDefinition": "Amminoacidi liberi di origine ittica in forma liquida.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto di pesce.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "L'{{ingredient:fish_hydrolysate}} porta peptidi oltre agli amminoacidi e si dosa più alto; il complesso è più concentrato in amminoacidi liberi.",
}

PLAIN["fish_amino_compound"] = {
    "whatIsIt": "Amminoacidi liberi di origine ittica in forma liquida.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo di pesce",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "L'idrolizzato di pesce porta anche peptidi.",
}

TECHNICAL["fish_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato liquido di pesce intero stabilizzato con acido, un classico additivo per ammolli e pasta. Così come fornito, circa il 12 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:fish_hydrolysate_powder}} è la forma essiccata, dosata con il mix secco e molto più forte per grammo.",
}

PLAIN["fish_hydrolysate"] = {
    "whatIsIt": "Un classico idrolizzato liquido di pesce intero, conservato con acido.",
    "whyUseIt": "• Rapido gusto di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "La polvere va nel mix secco ed è più forte per grammo.",
}

TECHNICAL["fish_hydrolysate_powder"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico di proteine di pesce atomizzato; peptidi molto solubili. Così come fornito, circa l'80 per cento di proteine e il 4 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di pesce rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolto nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si scioglie nelle uova e nel liquido e rende l'impasto più morbido e appiccicoso; lega pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarlo ben chiuso e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "L'{{ingredient:fish_hydrolysate}} è la forma liquida e conta come parte degli ingredienti liquidi; la polvere è più concentrata e si dosa con il mix secco.",
}

PLAIN["fish_hydrolysate_powder"] = {
    "whatIsIt": "Proteina di pesce atomizzata scomposta dagli enzimi. Circa l'80 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di pesce rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie e rende l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppo dà esche morbide e poco durature\n• Conservarlo ben chiuso: richiama umidità\n• In grandi quantità può essere amaro",
    "comparedWith[0].text": "L'idrolizzato liquido va con gli ingredienti liquidi; la polvere è più forte per grammo.",
}

TECHNICAL["fish_oil"] = {
    "identity.shortDefinition": "Olio di pesce: olio raffinato di acciughe e sardine, ricco degli acidi grassi omega-3 EPA e DHA.",
    "primaryFunctions[0]": "Aggiunge un aroma di pesce generico ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Si aggiunge da 5 a 50 ml per kg di mix secco, sbattuto nelle uova, come olio energetico e veicolo delle esche marine; restare sulla dose bassa in acqua fredda, quando i pesci mangiano meno e un'esca oleosa rilascia più lentamente.",
    "doughEffects.summary": "A circa un punto percentuale del mix riveste le particelle, rende l'impasto più liscio e un po' scivoloso e gli fa richiedere un po' meno uovo; molto di più e la pasta si spalma e si crepa mentre la si rolla.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "La raffinazione toglie parte dell'odore.",
    "comparisons[0].summary": "L'olio di salmone ha un odore più dolce; l'{{ingredient:fish_oil}} è l'olio marino generico ed economico.",
}

PLAIN["fish_oil"] = {
    "whatIsIt": "Olio raffinato di pesci piccoli come acciughe e sardine.",
    "whyUseIt": "• Aggiunge un aroma di pesce generico\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Liscio e un po' scivoloso; molto di più e l'impasto si spalma.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Raffinato: odore più delicato",
    "comparedWith[0].text": "L'olio di salmone ha un odore più dolce.",
}

TECHNICAL["fish_protein_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico liquido di proteine di pesce; peptidi solubili che vengono rilasciati in fretta. Così come fornito, circa il 16 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco con le uova nelle esche marine, contato come ingrediente liquido, oppure si usa puro come ammollo che dà all'innesco un rapido rilascio di pesce.",
    "doughEffects.summary": "Un liquido fluido e salato che va con le uova; alla dose abituale allenta nettamente l'impasto, quindi tenere da parte un po' d'uovo, e i suoi peptidi lasciano la pasta un po' appiccicosa.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:fish_hydrolysate}} si fa con pesce intero e ha un po' meno proteine; i due si usano allo stesso modo.",
}

PLAIN["fish_protein_hydrolysate"] = {
    "whatIsIt": "Una proteina di pesce liquida scomposta dagli enzimi.",
    "whyUseIt": "• Rapido gusto di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Fluido e salato: aggiungerlo alle uova e tenere da parte un po' d'uovo.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di pesce è la versione da pesce intero, un po' più debole.",
}

TECHNICAL["fish_sauce_powder"] = {
    "identity.shortDefinition": "Salsa di pesce fermentata essiccata; intensamente sapida e molto condita. Così come fornita, circa il 25 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto sapido di pesce immediato che esce dall'esca sciogliendosi.",
    "primaryFunctions[1]": "Rafforza le basi ai crostacei e al pesce già in piccola quota.",
    "mechanisms[0].summary": "La cottura estrae i piccoli composti solubili della carne (amminoacidi liberi, nucleotidi, betaina e sali) senza molta proteina intatta, quindi si scioglie quasi tutta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dallo 0,5 al 2 per cento del mix secco, oppure sciolta nei liquidi per ammolli e pasta.",
    "doughEffects.summary": "Si scioglie e rende l'impasto un po' più morbido e appiccicoso; non lega quasi per nulla.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio di gusto rapido e forte che cala man mano che l'estratto si dilava.",
    "limitations[0]": "Richiama umidità: conservarla ben chiusa e all'asciutto.",
    "limitations[1]": "Molto salata e molto condita; troppa rende le esche aspre.",
    "comparisons[0].summary": "L'{{ingredient:fermented_fish_extract}} è la controparte liquida e conta come parte degli ingredienti liquidi.",
}

PLAIN["fish_sauce_powder"] = {
    "whatIsIt": "Salsa di pesce fermentata essiccata: intensamente sapida e salata.",
    "whyUseIt": "• Gusto sapido di pesce immediato\n• Potenzia le esche ai crostacei e al pesce",
    "inTheDough": "Si scioglie e rende l'impasto un po' più morbido.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rilascio di gusto rapido e forte che cala.",
    "watchOut": "• Conservarla ben chiusa e all'asciutto\n• Molto salata: usarne poca",
    "comparedWith[0].text": "L'estratto liquido di pesce è la controparte liquida.",
}

TECHNICAL["fish_solubles_liquid"] = {
    "identity.shortDefinition": "Solubili di pesce concentrati con circa il 50 per cento di solidi; densi, pungenti e molto solubili. Così come forniti, circa il 30 per cento di proteine.",
    "primaryFunctions[0]": "Portano nell'esca un gusto solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Servono per l'ammollo degli inneschi e potenziano paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituiscono parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "La fase acquosa spremuta dal pesce cotto nella produzione della farina, concentrata; contiene peptidi, amminoacidi liberi, ammine e nucleotidi.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiungono da 10 a 50 ml per kg di mix secco, contati come parte degli ingredienti liquidi, oppure si usano puri o diluiti come ammollo per gli inneschi.",
    "doughEffects.summary": "Contano come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppi ammorbidiscono l'impasto e possono impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperti possono guastarsi: conservarli al fresco e chiusi e agitarli prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "I {{ingredient:fish_solubles_powder}} sono lo stesso materiale essiccato, dosato con il mix secco.",
}

PLAIN["fish_solubles_liquid"] = {
    "whatIsIt": "Solubili di pesce concentrati: densi, pungenti e molto solubili.",
    "whyUseIt": "• Rapido gusto di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiungono attrazione come parte del liquido",
    "inTheDough": "Contano come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppi impediscono all'esca di fare presa\n• Conservarli al fresco e chiusi; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "I solubili di pesce in polvere sono la stessa cosa essiccata.",
}

TECHNICAL["fish_solubles_powder"] = {
    "identity.shortDefinition": "Solubili di pesce concentrati ed essiccati: peptidi solubili, ammine e amminoacidi liberi. Così come forniti, circa il 65 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Rilasciano un gusto di pesce rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Forniscono proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumentano l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "I solubili sono la fase acquosa spremuta dal pesce cotto nella produzione della farina, concentrata ed essiccata: peptidi, amminoacidi liberi, ammine e nucleotidi che si sciolgono subito e lasciano l'esca in fretta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usano dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolti nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si sciolgono nelle uova e nel liquido e rendono l'impasto più morbido e appiccicoso; legano pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiamano umidità dall'aria: conservarli ben chiusi e all'asciutto, altrimenti fanno grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "I {{ingredient:fish_solubles_liquid}} sono lo stesso materiale prima dell'essiccazione e contano come parte degli ingredienti liquidi.",
}

PLAIN["fish_solubles_powder"] = {
    "whatIsIt": "Solubili di pesce concentrati ed essiccati. Circa il 65 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di pesce rapido e forte in acqua\n• Facili da digerire\n• Funzionano in acqua fredda",
    "inTheDough": "Si sciolgono e rendono l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fanno presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppi danno esche morbide e poco durature\n• Conservarli ben chiusi: richiamano umidità\n• In grandi quantità possono essere amari",
    "comparedWith[0].text": "I solubili di pesce liquidi sono la stessa cosa non essiccata.",
}

TECHNICAL["fish_stim"] = {
    "identity.shortDefinition": "Fish Stim: uno stimolante del gusto in polvere di origine ittica.",
    "primaryFunctions[0]": "Aggiunge un segnale di gusto sapido di pesce.",
    "primaryFunctions[1]": "Aggiunge un gusto solubile che viene rilasciato in fretta.",
    "mechanisms[0].summary": "I suoi composti sapidi solubili si sciolgono e vengono rilasciati in fretta dall'esca; peptidi e amminoacidi di origine ittica portano un segnale marino.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, dosato secondo l'etichetta.",
    "doughEffects.summary": "Si scioglie nei liquidi; nessun effetto sulla legatura.",
    "cookingEffects.summary": "In gran parte stabile in bollitura; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Un rilascio di gusto rapido nelle prime ore.",
    "limitations[0]": "La ricetta la decide il produttore; effetto e forza non si possono verificare dall'etichetta.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso e all'asciutto.",
    "comparisons[0].summary": "Lo Squid Stim dà una nota di calamaro più dolce; il {{ingredient:fish_stim}} una nota di pesce generica.",
}

PLAIN["fish_stim"] = {
    "whatIsIt": "Una polvere che potenzia il gusto di pesce.",
    "whyUseIt": "• Aggiunge un segnale di gusto sapido di pesce.\n• Rilascia gusto in fretta\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto non cambia.",
    "duringCooking": "Resiste per lo più alla bollitura.",
    "finishedBait": "Rapido rilascio di gusto.",
    "watchOut": "• Ricetta del produttore: la forza varia\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Lo Squid Stim è più dolce.",
}

TECHNICAL["fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce di qualità generica: pesce intero e scarti di pesce di specie miste, cotti, pressati, essiccati e macinati. Così come fornita, circa il 64 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (64 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 64 per cento di proteine e il 9 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:lt94_fishmeal}} è essiccata a bassa temperatura e venduta con una classe di digeribilità; la farina di pesce generica è la qualità quotidiana più economica e varia di più da lotto a lotto.",
}

PLAIN["fishmeal"] = {
    "whatIsIt": "Farina di pesce generica di specie miste, la base marina di tutti i giorni. Circa il 64 per cento di proteine e il 9 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La LT94 è una qualità premium essiccata con delicatezza, più digeribile; questa è la farina quotidiana più economica.",
}

TECHNICAL["fluoro_dye_blend"] = {
    "identity.shortDefinition": "Miscela di coloranti fluo: una miscela di coloranti fluorescenti vivaci di qualità alimentare.",
    "primaryFunctions[0]": "Dà colori vivaci e molto visibili.",
    "primaryFunctions[1]": "Rende le esche più facili da distinguere e da vedere.",
    "mechanisms[0].summary": "I coloranti fluorescenti assorbono la luce e la riemettono più brillante, quindi le esche risaltano in acqua.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco; dosare fino a ottenere la tonalità.",
    "doughEffects.summary": "Colora l'impasto; mescolarla prima con i liquidi per una tonalità uniforme.",
    "cookingEffects.summary": "La maggior parte dei coloranti fluorescenti resiste a una bollitura breve; le bolliture lunghe li spengono.",
    "finishedBaitEffects.summary": "Esche colorate; a queste dosi nessun valore nutritivo e nessun gusto.",
    "limitations[0]": "Le tonalità sbiadiscono con bolliture lunghe e luce del sole.",
    "limitations[1]": "Solo colore: non aggiunge attrazione attraverso il gusto.",
    "comparisons[0].summary": "I coloranti fluo per inneschi sono la versione a tonalità singola; la {{ingredient:fluoro_dye_blend}} è una miscela pronta.",
}

PLAIN["fluoro_dye_blend"] = {
    "whatIsIt": "Coloranti fluorescenti vivaci.",
    "whyUseIt": "• Dà colori vivaci e molto visibili.\n• Distingue le esche\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "Colora l'impasto; mescolarla prima nelle uova per una tonalità uniforme.",
    "duringCooking": "Conserva quasi tutto il colore in bollitura.",
    "finishedBait": "Esche colorate.",
    "watchOut": "• Sbiadisce al sole e con bolliture lunghe\n• Solo colore, nessun gusto",
    "comparedWith[0].text": "I coloranti fluo sono tonalità singole.",
}

TECHNICAL["fluoro_dyes"] = {
    "identity.shortDefinition": "Coloranti fluo: coloranti fluorescenti vivaci per inneschi molto visibili.",
    "primaryFunctions[0]": "Danno agli inneschi un colore fluorescente vivace.",
    "primaryFunctions[1]": "Fanno risaltare gli inneschi rispetto alla pasturazione.",
    "mechanisms[0].summary": "I coloranti fluorescenti assorbono la luce e la riemettono a una lunghezza d'onda maggiore, quindi brillano alla luce del giorno.",
    "practicalUses.summary": "Dallo 0,05 all'1 per cento del mix secco.",
    "doughEffects.summary": "Mescolarli con le polveri per una distribuzione uniforme; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Le bolliture lunghe spengono alcuni coloranti.",
    "finishedBaitEffects.summary": "Inneschi con un colore fluorescente vivace.",
    "limitations[0]": "Sbiadiscono alla luce del sole.",
    "limitations[1]": "Solo visivi: nessun valore nutritivo e nessun gusto.",
    "comparisons[0].summary": "La miscela arriva in una tonalità pronta; i {{ingredient:fluoro_dyes}} sono tonalità singole da mescolare da sé.",
}

PLAIN["fluoro_dyes"] = {
    "whatIsIt": "Coloranti fluorescenti vivaci.",
    "whyUseIt": "• Colore fluorescente vivace\n• Gli inneschi risaltano\n• Usare lo 0,05–1 % del mix secco",
    "inTheDough": "Mescolarli con le polveri.",
    "duringCooking": "Le bolliture lunghe spengono il colore.",
    "finishedBait": "Inneschi con un colore fluorescente vivace.",
    "watchOut": "• Sbiadiscono al sole\n• Solo aspetto: nessun valore nutritivo",
    "comparedWith[0].text": "La miscela è già pronta.",
}

TECHNICAL["food_grade_microballoons"] = {
    "identity.shortDefinition": "Microsfere alimentari: microsfere cave di qualità alimentare (circa 0,14 g/ml) per inneschi galleggianti.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con sfere cave di qualità alimentare.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Gusci sottili intrappolano gas e abbassano la densità dell'esca.",
    "practicalUses.summary": "Dal 2 all'8 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Leggere e polverose; la pasta diventa più leggera.",
    "cookingEffects.summary": "Una normale bollitura non le altera.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Troppe rendono la pasta debole.",
    "limitations[1]": "Inerti: niente valore nutritivo e niente attrazione; usarle solo negli inneschi.",
    "comparisons[0].summary": "Le microsfere fenoliche sono più scure e non sono di qualità alimentare; le {{ingredient:food_grade_microballoons}} sono fatte per il contatto con gli alimenti.",
}

PLAIN["food_grade_microballoons"] = {
    "whatIsIt": "Minuscole sfere cave di qualità alimentare.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da sfere cave di qualità alimentare\n• Usare il 2–8 % del mix secco",
    "inTheDough": "La pasta diventa più leggera e un po' più secca; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Troppe indeboliscono la pasta\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "Le microsfere fenoliche non sono di qualità alimentare.",
}

TECHNICAL["fosforppc_amino_syrup"] = {
    "identity.shortDefinition": "FosforPPC: uno sciroppo dolce di amminoacidi di marca, arricchito di fosforo.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto amminoacidico dolce.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "Lo {{ingredient:minamino_syrup}} è uno sciroppo dolce di amminoacidi di marca paragonabile, senza l'accento sul fosforo.",
}

PLAIN["fosforppc_amino_syrup"] = {
    "whatIsIt": "Uno sciroppo dolce di amminoacidi di marca, arricchito di fosforo.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo amminoacidico dolce",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "Il Minamino è uno sciroppo di marca paragonabile.",
}

TECHNICAL["fructose"] = {
    "identity.shortDefinition": "Fruttosio (zucchero della frutta): uno zucchero semplice, più dolce del saccarosio e molto solubile.",
    "primaryFunctions[0]": "Addolcisce molto per grammo.",
    "primaryFunctions[1]": "Aggiunge rilascio solubile e morbidezza.",
    "mechanisms[0].summary": "Lo zucchero si scioglie nel liquido dell'impasto, trattiene acqua e plastifica la rete di proteine e amido, ammorbidendo l'esca, ed esce facilmente in acqua.",
    "mechanisms[1].summary": "È uno zucchero riducente e imbrunisce facilmente con le proteine durante il riscaldamento.",
    "practicalUses.summary": "Dall'1 all'8 per cento del mix secco; per la stessa dolcezza ne serve meno del saccarosio.",
    "doughEffects.summary": "Si scioglie subito e ammorbidisce l'impasto; molto igroscopico.",
    "cookingEffects.summary": "In parte passa nell'acqua e scurisce la pelle.",
    "finishedBaitEffects.summary": "Esche dolci e morbide con un rilascio rapido.",
    "limitations[0]": "Molto igroscopico: le esche possono diventare appiccicose.",
    "limitations[1]": "Nutre i microbi nelle esche umide.",
    "comparisons[0].summary": "Il saccarosio è meno dolce e meno igroscopico; il {{ingredient:fructose}} dà più dolcezza ma richiama più umidità.",
}

PLAIN["fructose"] = {
    "whatIsIt": "Zucchero della frutta, più dolce dello zucchero comune.",
    "whyUseIt": "• Dolcezza forte\n• Rilascio solubile\n• Usare l'1–8 % del mix secco",
    "inTheDough": "Si scioglie subito; l'impasto diventa più morbido.",
    "duringCooking": "Una parte si dilava; la pelle si scurisce.",
    "finishedBait": "Esche dolci e morbide.",
    "watchOut": "• Richiama umidità: le esche possono diventare appiccicose\n• Nutre la muffa nelle esche umide",
    "comparedWith[0].text": "Lo zucchero comune è meno dolce e richiama meno umidità.",
}

TECHNICAL["gammarus_powder"] = {
    "identity.shortDefinition": "Gammarus (gamberetto d'acqua dolce) essiccato e macinato, un cibo naturale delle carpe. Così come fornito, circa il 45 per cento di proteine, il 6 per cento di grassi e l'8 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (45 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "mechanisms[2].summary": "I gamberetti d'acqua dolce sono un cibo naturale di carpe e abramidi, quindi il loro gusto è un segnale di cibo familiare.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerlo come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} viene da gamberetti marini; il gammarus è un cibo d'acqua dolce che i pesci trovano nelle loro acque.",
}

PLAIN["gammarus_powder"] = {
    "whatIsIt": "Gamberetto d'acqua dolce (gammarus) essiccato e macinato, un cibo naturale delle carpe. Circa il 45 per cento di proteine, con molto guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerlo come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "La farina di gamberetto è marina; il gammarus è un cibo che i pesci trovano nelle loro acque.",
}

TECHNICAL["garlic_flavour"] = {
    "identity.shortDefinition": "Aroma aglio: un aroma concentrato di aglio.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Una nota forte per le esche invernali e da fiume.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'aglio in polvere è la vera spezia, con corpo; l'{{ingredient:garlic_flavour}} è un odore più forte e più pulito.",
}

PLAIN["garlic_flavour"] = {
    "whatIsIt": "Un aroma di aglio, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• L'odore resta addosso",
    "comparedWith[0].text": "L'aglio in polvere è la vera spezia.",
}

TECHNICAL["garlic_powder"] = {
    "identity.shortDefinition": "Aglio in polvere: aglio essiccato, circa il 17 per cento di proteine; pungente e sapido.",
    "primaryFunctions[0]": "Aggiunge una nota d'aglio pungente e sapida.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I composti solforati che si formano dall'alliina sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con una nota d'aglio pungente e sapida che dura.",
    "limitations[0]": "L'odore resta su mani e attrezzatura.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "L'aroma aglio è un concentrato liquido; l'{{ingredient:garlic_powder}} aggiunge anche corpo.",
}

PLAIN["garlic_powder"] = {
    "whatIsIt": "Aglio essiccato in polvere.",
    "whyUseIt": "• Aggiunge una nota d'aglio pungente e sapida\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con una nota d'aglio pungente e sapida.",
    "watchOut": "• L'odore resta addosso\n• Troppo può allontanare i pesci",
    "comparedWith[0].text": "L'aroma aglio è un liquido.",
}

TECHNICAL["gelatin"] = {
    "identity.shortDefinition": "Gelatina: proteina essiccata ricavata dal collagene, circa l'87 per cento di proteine; gelifica raffreddandosi.",
    "primaryFunctions[0]": "Lega le paste morbide gelificando mentre si raffreddano.",
    "primaryFunctions[1]": "Trattiene gli attrattori liquidi nell'esca.",
    "mechanisms[0].summary": "La gelatina si scioglie in acqua tiepida e gelifica raffreddandosi verso la temperatura ambiente; il gel torna a sciogliersi a circa 30-35 gradi Celsius, quindi non fa presa in bollitura.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, prima messa a bagno in acqua fredda.",
    "doughEffects.summary": "Ammollata e sciolta, addensa la pasta mentre si raffredda.",
    "cookingEffects.summary": "Non fa presa in bollitura; gelifica solo mentre l'esca si raffredda.",
    "finishedBaitEffects.summary": "Esche e paste a presa morbida; il gel si indebolisce in acqua calda.",
    "limitations[0]": "Fa presa raffreddandosi, non bollendo.",
    "limitations[1]": "Il gel si ammorbidisce in acqua calda.",
    "limitations[2]": "Fa grumi se non viene prima ammollata.",
    "comparisons[0].summary": "Anche l'{{ingredient:agar_agar}} gelifica raffreddandosi, ma resta soda in acqua calda.",
}

PLAIN["gelatin"] = {
    "whatIsIt": "Gelatina in polvere, circa l'87 per cento di proteine.",
    "whyUseIt": "• Lega le paste morbide mentre si raffreddano\n• Trattiene gli attrattori liquidi",
    "inTheDough": "Metterla prima a bagno in acqua fredda; addensa la pasta mentre si raffredda.",
    "duringCooking": "Non fa presa in bollitura, solo mentre l'esca si raffredda.",
    "finishedBait": "Esche a presa morbida; più morbide in acqua calda.",
    "watchOut": "• Fa presa raffreddandosi, non bollendo\n• Si ammorbidisce in acqua calda\n• Ammollarla prima, altrimenti fa grumi",
    "comparedWith[0].text": "L'agar resta sodo in acqua calda.",
}

TECHNICAL["glass_bubbles_microspheres"] = {
    "identity.shortDefinition": "Microsfere di vetro: microsfere di vetro cave (circa 0,15 g/ml); leggerissime e resistenti alla pressione.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con sfere di vetro cave.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Sottili gusci di vetro intrappolano gas e resistono allo schiacciamento durante l'impasto e la rollatura.",
    "practicalUses.summary": "Dal 2 al 10 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Scorrevoli; la pasta diventa più leggera senza diventare spugnosa.",
    "cookingEffects.summary": "La bollitura non le altera.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "La polvere inalata è irritante: evitare di respirarla.",
    "limitations[1]": "Non è un materiale alimentare.",
    "limitations[2]": "Inerti: niente valore nutritivo e niente attrazione; usarle solo negli inneschi.",
    "comparisons[0].summary": "Le microsfere di plastica danno più galleggiamento per grammo; le {{ingredient:glass_bubbles_microspheres}} resistono meglio a pressione e calore.",
}

PLAIN["glass_bubbles_microspheres"] = {
    "whatIsIt": "Minuscole sfere di vetro cave.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da sfere di vetro cave\n• Usare il 2–10 % del mix secco",
    "inTheDough": "La pasta diventa più leggera e un po' più secca; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Non respirare la polvere\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "Le sfere di plastica galleggiano di più per grammo.",
}

TECHNICAL["glm_powder"] = {
    "identity.shortDefinition": "Cozza verde neozelandese (Perna canaliculus) liofilizzata in polvere; un potente attrattore di molluschi. Così come fornita, circa il 55 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una forte attrazione di molluschi già in piccola quota.",
    "primaryFunctions[1]": "Fornisce proteine marine digeribili (55 per cento).",
    "primaryFunctions[2]": "Completa farine di pesce e krill nelle basi in stile frutti di mare.",
    "mechanisms[0].summary": "La polpa dei molluschi è ricca di amminoacidi liberi, soprattutto glicina, alanina, taurina e acido glutammico, e di betaina; questi escono dall'esca e stimolano l'alimentazione.",
    "mechanisms[1].summary": "Circa il 55 per cento di proteine e il 10 per cento di lipidi, tra cui gli acidi grassi omega-3 per cui la cozza è nota.",
    "practicalUses.summary": "Si usa dallo 0,5 al 5 per cento del mix secco; pochi punti percentuali bastano a dare a una base una netta nota di molluschi.",
    "doughEffects.summary": "La polvere liofilizzata si pesa a grammi e sparisce nell'impasto senza cambiare come si rolla.",
    "cookingEffects.summary": "Odore e gusto resistono bene alla bollitura; parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche con un netto rilascio di molluschi che completa le basi alla farina di pesce e alle proteine del latte.",
    "limitations[0]": "Costosa: il suo valore è come attrattore in piccola quota, non come proteina di massa.",
    "limitations[1]": "Il grasso si ossida una volta aperta; conservarla ben chiusa e al fresco.",
    "limitations[2]": "La forza varia con la materia prima e l'essiccazione; giudicare dall'odore e dai dati del fornitore.",
    "comparisons[0].summary": "La {{ingredient:green_lipped_mussel_meal}} è la polpa essiccata con frammenti di guscio, un po' meno proteica; la polvere liofilizzata conserva più composti aromatici delicati.",
}

PLAIN["glm_powder"] = {
    "whatIsIt": "Cozza verde neozelandese liofilizzata. Circa il 55 per cento di proteine.",
    "whyUseIt": "• Forte attrazione di molluschi a piccole dosi\n• Proteine marine digeribili\n• Si sposa con farine di pesce e di krill",
    "inTheDough": "Una dose da pizzico; l'impasto si rolla come prima.",
    "duringCooking": "Odore e gusto resistono alla bollitura; un po' passa nell'acqua.",
    "finishedBait": "Esche con un netto gusto di molluschi in acqua.",
    "watchOut": "• Costosa: usarla come attrattore, non come massa\n• Conservarla ben chiusa e al fresco\n• La forza varia da lotto a lotto",
    "comparedWith[0].text": "La farina di cozza verde è la versione essiccata più economica; la polvere conserva più gusto.",
}

TECHNICAL["glow_pigment"] = {
    "identity.shortDefinition": "Pigmento fosforescente: un pigmento fotoluminescente che brilla dopo l'esposizione alla luce.",
    "primaryFunctions[0]": "Dà agli inneschi una luminescenza residua in poca luce.",
    "primaryFunctions[1]": "Fa risaltare gli inneschi rispetto alla pasturazione.",
    "mechanisms[0].summary": "Accumula energia dalla luce e la rilascia lentamente come bagliore; è denso (circa 1,3 g/ml).",
    "practicalUses.summary": "Dallo 0,5 al 3 per cento del mix secco.",
    "doughEffects.summary": "Mescolarlo con le polveri per una distribuzione uniforme; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Una normale bollitura non lo altera.",
    "finishedBaitEffects.summary": "Inneschi con una luminescenza residua in poca luce.",
    "limitations[0]": "Denso: riduce il galleggiamento dei pop-up.",
    "limitations[1]": "Solo visivo: nessun valore nutritivo e nessun gusto.",
    "comparisons[0].summary": "La polvere UV riflette la luce che la colpisce; il {{ingredient:glow_pigment}} continua a brillare quando la luce non c'è più.",
}

PLAIN["glow_pigment"] = {
    "whatIsIt": "Un pigmento che brilla al buio.",
    "whyUseIt": "• Una luminescenza residua in poca luce\n• Gli inneschi risaltano\n• Usare lo 0,5–3 % del mix secco",
    "inTheDough": "Mescolarlo con le polveri.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Inneschi con una luminescenza residua in poca luce.",
    "watchOut": "• Pesante: riduce il galleggiamento dei pop-up\n• Solo aspetto: nessun valore nutritivo",
    "comparedWith[0].text": "La polvere UV riflette solo la luce.",
}

TECHNICAL["glucose_syrup"] = {
    "identity.shortDefinition": "Sciroppo di glucosio: uno sciroppo limpido e viscoso di glucosio, maltosio e zuccheri più lunghi ricavati dall'amido.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Mantiene le esche elastiche trattenendo l'umidità.",
    "mechanisms[0].summary": "Glucosio e maltosio si sciolgono e legano l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco come parte degli ingredienti liquidi, oppure si usa in ammolli e glug.",
    "doughEffects.summary": "Viscoso e appiccicoso: rende l'impasto più appiccicoso e liscio. Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "Lo {{ingredient:invert_sugar}} è più dolce e più fluido; lo sciroppo di glucosio è più appiccicoso e meno dolce.",
}

PLAIN["glucose_syrup"] = {
    "whatIsIt": "Sciroppo di glucosio limpido; dolce e appiccicoso.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Mantiene le esche elastiche",
    "inTheDough": "Rende l'impasto più appiccicoso e liscio. Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppo dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "Lo zucchero invertito è più dolce e più fluido.",
}

TECHNICAL["glutamic_acid"] = {
    "identity.shortDefinition": "Acido L-glutammico: un singolo amminoacido libero come polvere cristallina pura; nella forma acida poco solubile, circa 9 g/l; l'amminoacido dell'umami.",
    "primaryFunctions[0]": "Aggiunge gusto sapido (umami) dove si scioglie.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie poco, quindi l'esca ne rilascia poco; agisce soprattutto come nutrimento.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; usare invece il {{ingredient:msg}} quando l'umami deve essere rilasciato in fretta.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portato come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Resta per lo più dentro l'esca e viene liberato solo man mano che l'esca si disfa.",
    "limitations[0]": "La forma acida rilascia poco; acidifica leggermente l'esca.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "L'MSG è il sale sodico e si scioglie quasi del tutto; l'{{ingredient:glutamic_acid}} resta in gran parte non disciolto.",
}

PLAIN["glutamic_acid"] = {
    "whatIsIt": "Acido L-glutammico: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge gusto sapido (umami) dove si scioglie\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Resta nell'esca; ne viene rilasciato pochissimo.",
    "watchOut": "• Rilascia poco: l'MSG è la forma che rilascia\n• Non conta come proteina",
    "comparedWith[0].text": "L'MSG si scioglie facilmente; la forma acida non rilascia quasi.",
}

TECHNICAL["glycerin"] = {
    "identity.shortDefinition": "Glicerina vegetale (glicerolo, E422): un liquido limpido, dolce e sciropposo di circa 1,26 g/ml che trattiene molto l'acqua e si mescola con essa in qualsiasi proporzione.",
    "primaryFunctions[0]": "Mantiene elastici inneschi ed esche a lunga conservazione trattenendo l'acqua nell'esca.",
    "primaryFunctions[1]": "Abbassa l'attività dell'acqua di un'esca, il che rallenta muffe e lieviti come parte di un sistema di conservazione.",
    "primaryFunctions[2]": "Aggiunge una leggera dolcezza e veicola gli aromi idrosolubili.",
    "mechanisms[0].summary": "I suoi tre gruppi ossidrile legano l'acqua con legami a idrogeno, quindi meno acqua dell'esca resta libera per i microbi e ne evapora meno; l'esca resta morbida invece di seccarsi dura.",
    "mechanisms[1].summary": "Inserendosi tra le catene di proteine e amido agisce da plastificante, mantenendo flessibile dopo la cottura la rete di uovo coagulato e amido.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dal 2 all'8 per cento del mix secco (da 20 a 80 ml per kg); le esche a lunga conservazione stanno verso l'alto, di solito accanto a un antimuffa come il {{ingredient:potassium_sorbate}}. Mescolarla nelle uova prima di aggiungere le polveri.",
    "doughEffects.summary": "Rende l'impasto più morbido e un po' scivoloso, quindi serve un po' più di mix secco per arrivare alla consistenza da rollare; da sola non lega.",
    "cookingEffects.summary": "Non evapora né si degrada alla temperatura di ebollizione, quindi quasi tutta resta nell'esca; nelle bolliture lunghe un po' passa nell'acqua.",
    "finishedBaitEffects.summary": "Le esche restano flessibili e resistono all'essiccamento e alle crepe; da sola non ferma la muffa in un'esca umida.",
    "limitations[0]": "Da sola non è un conservante: un'esca a lunga conservazione ha comunque bisogno di un antimuffa e di una conservazione chiusa e all'asciutto.",
    "limitations[1]": "Troppa rende l'impasto appiccicoso e l'esca finita gommosa e dolciastra.",
    "limitations[2]": "Densa (circa 1,26 g/ml): grandi quantità rendono più difficile far galleggiare un pop-up.",
    "comparisons[0].summary": "Entrambi abbassano l'attività dell'acqua in misura simile; la {{ingredient:glycerin}} è più dolce e più pesante e mantiene l'esca più morbida, mentre propylene_glycol è più fluido, un solvente migliore per gli aromi oleosi e di per sé leggermente antimicrobico.",
    "comparisons[0].note": "Molte ricette a lunga conservazione usano i due insieme.",
    "comparisons[1].summary": "La soluzione di sorbitolo è un umettante più blando alla stessa dose perché contiene circa il 30 per cento d'acqua; la glicerina è principio attivo puro.",
}

PLAIN["glycerin"] = {
    "whatIsIt": "Un liquido dolce e denso (glicerina) che trattiene l'acqua.",
    "whyUseIt": "• Mantiene le esche morbide ed elastiche\n• Aiuta le esche a lunga conservazione a resistere alla muffa legando l'acqua\n• Aggiunge una leggera dolcezza\n• Usare 20–80 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e un po' scivoloso. Aggiungere un filo di mix secco se diventa troppo morbido.",
    "duringCooking": "Resta nell'esca durante la bollitura; non se ne perde quasi niente.",
    "finishedBait": "Le esche restano morbide e non si crepano né si seccano così in fretta.",
    "watchOut": "• Da sola non ferma la muffa: per le esche a lunga conservazione aggiungere un conservante\n• Troppa rende le esche appiccicose e gommose\n• È pesante, quindi andarci piano nei pop-up",
    "comparedWith[0].text": "Il glicole propilenico è più fluido e scioglie meglio gli aromi oleosi; la glicerina è più dolce e mantiene le esche più morbide.",
    "comparedWith[1].text": "La soluzione di sorbitolo funziona allo stesso modo ma è più debole, perché in parte è acqua.",
}

TECHNICAL["glycerol_monostearate_gms"] = {
    "identity.shortDefinition": "Monostearato di glicerolo (GMS, tipo E471): un emulsionante ceroso in polvere di glicerolo e acido stearico, circa il 95 per cento di sostanza grassa.",
    "primaryFunctions[0]": "Stabilizza il grasso nella pasta così che non trasudi.",
    "primaryFunctions[1]": "Dà una mollica più fine e morbida nelle esche ricche di amido.",
    "mechanisms[0].summary": "Le sue molecole di monogliceride si dispongono alle interfacce grasso-acqua e tengono disperse le goccioline di grasso.",
    "mechanisms[1].summary": "I monogliceridi formano complessi con l'amilosio, il che rallenta la retrogradazione dell'amido e mantiene la mollica morbida più a lungo.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco; funziona meglio se prima viene sciolto nell'olio caldo.",
    "doughEffects.summary": "Il grasso resta nell'impasto, che si rolla meno unto.",
    "cookingEffects.summary": "Fonde a circa 60 gradi Celsius e resta nell'esca.",
    "finishedBaitEffects.summary": "Esche un po' più morbide che raffermano meno in fretta.",
    "limitations[0]": "Conta come grasso (circa il 95 per cento).",
    "limitations[1]": "Non si disperde nei liquidi freddi; scioglierlo con l'olio.",
    "comparisons[0].summary": "Entrambi sono emulsionanti E471; l'{{ingredient:glycerol_monostearate_gms}} è la forma di monogliceride più pura.",
    "comparisons[1].summary": "La lecitina è un emulsionante fosfolipidico naturale; il GMS agisce di più sulla morbidezza dell'amido.",
}

PLAIN["glycerol_monostearate_gms"] = {
    "whatIsIt": "Un emulsionante ceroso in polvere, usato anche nel pane e nei gelati.",
    "whyUseIt": "• Trattiene il grasso nella pasta\n• Mantiene più morbide le esche ricche di amido\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "Trattiene il grasso e l'impasto risulta meno unto.",
    "duringCooking": "Resta nell'esca.",
    "finishedBait": "Esche più morbide che raffermano più lentamente.",
    "watchOut": "• Conta come grasso\n• Scioglierlo prima nell'olio caldo",
    "comparedWith[0].text": "L'E471 mono- e digliceridi è la forma mista dello stesso emulsionante.",
    "comparedWith[1].text": "La lecitina distribuisce l'olio; il GMS mantiene morbide le esche ricche di amido.",
}

TECHNICAL["glycine"] = {
    "identity.shortDefinition": "Glicina: un singolo amminoacido libero come polvere cristallina pura; molto solubile, circa 250 g/l; dolce.",
    "primaryFunctions[0]": "Agisce come stimolante alimentare dolce, forte ed economico.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; una base comune delle miscele di amminoacidi.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Un sovradosaggio non dà effetti in più.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-alanina è spesso considerata più forte; la {{ingredient:glycine}} costa meno e si scioglie altrettanto facilmente.",
}

PLAIN["glycine"] = {
    "whatIsIt": "Glicina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Agisce come stimolante alimentare dolce, forte ed economico\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Di più non è meglio\n• Non conta come proteina",
    "comparedWith[0].text": "L'alanina è spesso più forte; la glicina costa meno.",
}

TECHNICAL["goat_milk_powder"] = {
    "identity.shortDefinition": "Latte di capra intero atomizzato con una caratteristica nota lattica acidula. Così come fornito, circa il 25 per cento di proteine e il 26 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto cremoso e dolce di lattosio che viene rilasciato bene.",
    "primaryFunctions[1]": "Porta grasso del latte che ammorbidisce l'esca e veicola gli aromi di panna.",
    "primaryFunctions[2]": "Imbrunisce e caramellizza un po' in bollitura, con una nota di latte cotto.",
    "mechanisms[0].summary": "Soprattutto lattosio con il 25 per cento di proteine del latte e il 26 per cento di grasso del latte; il lattosio e le proteine del siero si sciolgono e vengono rilasciati.",
    "mechanisms[1].summary": "Il lattosio reagisce con le proteine del latte al calore e dà il colore bruno e note simili al caramello.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in esche dolci, cremose e fruttate.",
    "doughEffects.summary": "Si scioglie in parte e rende l'impasto più morbido e liscio; lega al massimo moderatamente.",
    "cookingEffects.summary": "Imbrunisce un po' e ammorbidisce la presa; le bolliture lunghe scuriscono l'esca.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio dolce e cremoso. Il grasso dà una consistenza liscia e ricca.",
    "limitations[0]": "Il lattosio richiama umidità e il grasso invecchia col tempo: conservarlo ben chiuso e usarlo fresco.",
    "limitations[1]": "Quote alte ammorbidiscono l'esca e ne riducono la durata in acqua.",
    "comparisons[0].summary": "Il {{ingredient:milk_powder}} di latte vaccino è più delicato; il latte di capra aggiunge una nota più acidula con lo stesso livello di grassi.",
}

PLAIN["goat_milk_powder"] = {
    "whatIsIt": "Latte di capra intero atomizzato con una nota acidula. Circa il 25 per cento di proteine e il 26 per cento di grassi.",
    "whyUseIt": "• Gusto cremoso e dolce che viene rilasciato bene\n• Grasso del latte per una consistenza ricca\n• Una nota di latte cotto",
    "inTheDough": "Rende l'impasto più morbido e liscio.",
    "duringCooking": "Imbrunisce un po' e ammorbidisce la presa.",
    "finishedBait": "Esche più morbide con un rilascio dolce e cremoso.",
    "watchOut": "• Conservarlo ben chiuso e fresco\n• Troppo dà esche morbide",
    "comparedWith[0].text": "Il latte vaccino in polvere è più delicato.",
}

TECHNICAL["grape_flavour"] = {
    "identity.shortDefinition": "Aroma uva: un aroma concentrato di uva nera dolce.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle esche dolci.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La prugna è più scura; l'{{ingredient:grape_flavour}} è più vivace e più dolce.",
}

PLAIN["grape_flavour"] = {
    "whatIsIt": "Un aroma di uva dolce, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "La prugna è più scura.",
}

TECHNICAL["grated_dry_coconut_flakes"] = {
    "identity.shortDefinition": "Cocco rapè: polpa di cocco grattugiata ed essiccata; dolce, grassa e da masticare. Così come fornito, circa il 7 per cento di proteine e il 62 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di cocco e olio di frutta secca che vengono rilasciati lentamente.",
    "primaryFunctions[1]": "Porta energia e una consistenza ricca e morbida.",
    "primaryFunctions[2]": "Adatto alle basi alla frutta secca e dolci.",
    "mechanisms[0].summary": "Circa il 62 per cento di olio di frutta secca trattenuto nella polpa macinata; il calore e la cottura ne liberano una parte, che porta in acqua gli aromi liposolubili.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco.",
    "doughEffects.summary": "Rende l'impasto ricco, morbido e un po' unto; lega poco e le particelle grosse aprono la consistenza.",
    "cookingEffects.summary": "Un po' d'olio esce in bollitura; l'esca fa presa più morbida.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio dolce di cocco.",
    "limitations[0]": "Irrancidisce col tempo: comprarlo fresco, conservarlo al fresco e ben chiuso.",
    "limitations[1]": "Quote alte danno esche unte e morbide.",
    "limitations[2]": "Caro rispetto alle farine di semi.",
    "comparisons[0].summary": "La {{ingredient:coconut_flour}} è sgrassata e assorbente; il cocco rapè conserva il suo grasso e aggiunge consistenza da masticare.",
}

PLAIN["grated_dry_coconut_flakes"] = {
    "whatIsIt": "Polpa di cocco grattugiata ed essiccata. Circa il 62 per cento di grassi.",
    "whyUseIt": "• Gusto dolce di cocco e olio di frutta secca\n• Energia e una consistenza ricca\n• Adatto alle esche alla frutta secca e dolci",
    "inTheDough": "Rende l'impasto ricco e un po' unto; lega poco.",
    "duringCooking": "Esce un po' d'olio; l'esca fa presa più morbida.",
    "finishedBait": "Esche più morbide con un rilascio dolce di cocco.",
    "watchOut": "• Irrancidisce: conservarlo al fresco e ben chiuso\n• Troppo dà esche unte\n• Costoso",
    "comparedWith[0].text": "La farina di cocco è sgrassata; le scaglie conservano il loro grasso.",
}

TECHNICAL["green_lipped_mussel_extract_liquid"] = {
    "identity.shortDefinition": "Estratto acquoso di cozza verde per ammolli, dip e pasta. Così come fornito, circa l'8 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di cozza verde, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "Il {{ingredient:glm_powder}} è la cozza intera liofilizzata, più lenta e più nutriente; l'estratto dà subito il gusto.",
}

PLAIN["green_lipped_mussel_extract_liquid"] = {
    "whatIsIt": "Un estratto liquido di cozza verde.",
    "whyUseIt": "• Rapido gusto di cozza verde in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "Il GLM in polvere è la cozza intera; più lento.",
}

TECHNICAL["green_lipped_mussel_meal"] = {
    "identity.shortDefinition": "Polpa di cozza verde essiccata e macinata con frammenti di guscio. Così come fornita, circa il 50 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una forte attrazione di molluschi già in piccola quota.",
    "primaryFunctions[1]": "Fornisce proteine marine digeribili (50 per cento).",
    "primaryFunctions[2]": "Completa farine di pesce e krill nelle basi in stile frutti di mare.",
    "mechanisms[0].summary": "La polpa dei molluschi è ricca di amminoacidi liberi, soprattutto glicina, alanina, taurina e acido glutammico, e di betaina; questi escono dall'esca e stimolano l'alimentazione.",
    "mechanisms[1].summary": "Circa il 50 per cento di proteine e il 9 per cento di lipidi, tra cui gli acidi grassi omega-3 per cui la cozza è nota.",
    "practicalUses.summary": "Si usa dallo 0,5 all'8 per cento del mix secco; pochi punti percentuali bastano a dare a una base una netta nota di molluschi.",
    "doughEffects.summary": "La farina e i suoi frammenti di guscio assorbono un po' di liquido e aggiungono un po' di granulosità; a un punto o due percentuali del mix l'impasto si rolla come prima.",
    "cookingEffects.summary": "Odore e gusto resistono bene alla bollitura; parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche con un netto rilascio di molluschi che completa le basi alla farina di pesce e alle proteine del latte.",
    "limitations[0]": "Costosa: il suo valore è come attrattore in piccola quota, non come proteina di massa.",
    "limitations[1]": "Il grasso si ossida una volta aperta; conservarla ben chiusa e al fresco.",
    "limitations[2]": "La forza varia con la materia prima e l'essiccazione; giudicare dall'odore e dai dati del fornitore.",
    "comparisons[0].summary": "Il {{ingredient:glm_powder}} è liofilizzato e più puro, con più proteine e un gusto più forte; la farina costa meno e permette una quota un po' più alta.",
}

PLAIN["green_lipped_mussel_meal"] = {
    "whatIsIt": "Polpa di cozza verde essiccata e macinata con frammenti di guscio. Circa il 50 per cento di proteine.",
    "whyUseIt": "• Forte attrazione di molluschi a piccole dosi\n• Proteine marine digeribili\n• Si sposa con farine di pesce e di krill",
    "inTheDough": "Aggiunge un po' di granulosità; in piccola quota l'impasto si rolla come prima.",
    "duringCooking": "Odore e gusto resistono alla bollitura; un po' passa nell'acqua.",
    "finishedBait": "Esche con un netto gusto di molluschi in acqua.",
    "watchOut": "• Costosa: usarla come attrattore, non come massa\n• Conservarla ben chiusa e al fresco\n• La forza varia da lotto a lotto",
    "comparedWith[0].text": "Il GLM in polvere è più puro e più forte; la farina costa meno.",
}

TECHNICAL["ground_tiger_nuts"] = {
    "identity.shortDefinition": "Tiger nut interi macinati grossi; dolci, croccanti e fibrosi. Così come forniti, circa il 24 per cento di grassi e l'8 per cento di fibre; naturalmente dolci.",
    "primaryFunctions[0]": "Aggiungono un gusto dolce di frutta secca che le carpe prendono volentieri.",
    "primaryFunctions[1]": "Assorbono liquidi e aromi.",
    "primaryFunctions[2]": "Aggiungono consistenza ed energia.",
    "mechanisms[0].summary": "I tiger nut sono tuberi ricchi di zuccheri, amido, fibre e un olio molto simile a quello d'oliva; gli zuccheri si sciolgono e vengono rilasciati mentre le particelle assorbono acqua.",
    "practicalUses.summary": "Si usano dal 5 al 20 per cento del mix secco, direttamente nel mix: le particelle si ammorbidiscono nell'impasto e in bollitura.",
    "doughEffects.summary": "Grossolani e aperti; le particelle assorbono il liquido lentamente, quindi lasciare riposare l'impasto prima di aggiungerne altro.",
    "cookingEffects.summary": "Le particelle si ammorbidiscono in bollitura; il gusto dolce si sente.",
    "finishedBaitEffects.summary": "Esche dolci, un po' croccanti, con un rilascio zuccherino.",
    "limitations[0]": "Le particelle continuano ad assorbire liquido dopo l'impasto: giudicare l'impasto solo dopo il riposo.",
    "limitations[1]": "Legano poco: servono uova o leganti.",
    "limitations[2]": "L'olio invecchia col tempo.",
    "comparisons[0].summary": "La {{ingredient:tiger_nut_flour}} è fine e si mescola in modo uniforme; i tiger nut macinati aggiungono croccantezza.",
}

PLAIN["ground_tiger_nuts"] = {
    "whatIsIt": "Tiger nut interi macinati grossi.",
    "whyUseIt": "• Gusto dolce di frutta secca che le carpe amano\n• Assorbono liquidi e aromi\n• Consistenza ed energia",
    "inTheDough": "Grossolani e aperti; lasciare riposare prima di aggiungere liquido.",
    "duringCooking": "Si ammorbidiscono in bollitura; la dolcezza si sente.",
    "finishedBait": "Esche dolci con un rilascio zuccherino.",
    "watchOut": "• Lasciare riposare l'impasto prima di aggiungere liquido\n• Servono uova o leganti\n• Usarli freschi",
    "comparedWith[0].text": "La farina è fine; i tiger nut macinati aggiungono croccantezza.",
}

TECHNICAL["guanosine_monophosphate_gmp"] = {
    "identity.shortDefinition": "Guanosina monofosfato (GMP): un forte nucleotide umami, tipico di funghi e lievito.",
    "primaryFunctions[0]": "Rafforza il gusto sapido (umami) insieme agli amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un segnale sapido che viene rilasciato in fretta.",
    "mechanisms[0].summary": "Nucleotidi come IMP e GMP danno il gusto umami e amplificano molto il gusto del glutammato e degli altri amminoacidi liberi; diversi pesci rispondono all'IMP come stimolante alimentare.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco, insieme ad amminoacidi o a una base sapida.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione per la durata di una bollitura.",
    "finishedBaitEffects.summary": "Un gusto sapido che viene rilasciato in fretta.",
    "limitations[0]": "Funziona meglio con glutammato o amminoacidi; da solo ha poco effetto.",
    "limitations[1]": "Costosa; bastano piccole dosi.",
    "comparisons[0].summary": "L'IMP è il nucleotide tipico del pesce; la {{ingredient:guanosine_monophosphate_gmp}} è più forte.",
}

PLAIN["guanosine_monophosphate_gmp"] = {
    "whatIsIt": "Un forte nucleotide sapido.",
    "whyUseIt": "• Rafforza il gusto sapido\n• Funziona con gli amminoacidi\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gusto sapido che viene rilasciato in fretta.",
    "watchOut": "• Per rendere servono amminoacidi o MSG\n• Ne basta poca",
    "comparedWith[0].text": "L'IMP è più delicato e tipico del pesce.",
}

TECHNICAL["guar_gum"] = {
    "identity.shortDefinition": "Gomma di guar: un galattomannano dal seme di guar che addensa e lega a quote molto basse.",
    "primaryFunctions[0]": "Lega e addensa molto già a dosi minime.",
    "primaryFunctions[1]": "Tiene insieme paste morbide e impasti umidi.",
    "primaryFunctions[2]": "Resta viscosa in bollitura senza gelificare.",
    "mechanisms[0].summary": "Le lunghe catene di galattomannano si sciolgono in acqua fredda e ne alzano molto la viscosità; il guar da solo non gelifica ma addensa di più con la xantana.",
    "practicalUses.summary": "Si usa dallo 0,2 al 2 per cento del mix secco, distribuita nelle polveri secche prima di aggiungere qualsiasi liquido.",
    "doughEffects.summary": "Il guar addensa il liquido freddo in pochi minuti e rende l'impasto scivoloso ed elastico; mescolarlo prima nelle polveri secche, altrimenti fa grumi.",
    "cookingEffects.summary": "Resta viscosa in bollitura senza gelificare.",
    "finishedBaitEffects.summary": "Esche che tengono bene la forma, con un rilascio un po' più lento.",
    "limitations[0]": "Ne basta poca: un sovradosaggio rende l'impasto viscido e l'esca gommosa.",
    "limitations[1]": "Fa grumi se incontra il liquido prima di essere distribuita nel mix secco.",
    "comparisons[0].summary": "La {{ingredient:xanthan_gum}} è più stabile al calore e agli acidi; le due insieme addensano più di ciascuna da sola.",
}

PLAIN["guar_gum"] = {
    "whatIsIt": "Una gomma di semi che addensa a dosi molto basse.",
    "whyUseIt": "• Lega molto in quantità minime\n• Tiene insieme le paste morbide\n• Resta densa in bollitura",
    "inTheDough": "Addensa in fretta il liquido freddo e rende l'impasto scivoloso; aggiungerla a secco.",
    "duringCooking": "Resta densa in bollitura.",
    "finishedBait": "Esche che tengono la forma; il rilascio è un po' più lento.",
    "watchOut": "• Ne basta un pizzico: troppa diventa viscida\n• Fa grumi se incontra prima il liquido",
    "comparedWith[0].text": "La xantana è più stabile; insieme addensano di più.",
}

TECHNICAL["haemoglobin_powder"] = {
    "identity.shortDefinition": "Emoglobina in polvere: globuli rossi atomizzati, una proteina rosso intenso e ricca di ferro, circa il 90 per cento di proteine.",
    "primaryFunctions[0]": "Aumenta le proteine e colora l'esca di rosso.",
    "primaryFunctions[1]": "Aggiunge un rilascio sapido rosso sangue.",
    "mechanisms[0].summary": "L'emoglobina atomizzata con delicatezza conserva parte della sua solubilità, quindi colora l'acqua attorno all'esca e rilascia un segnale sapido.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie in parte e tinge l'impasto di rosso intenso.",
    "cookingEffects.summary": "La parte solubile fa presa in bollitura e rassoda un po' l'esca.",
    "finishedBaitEffects.summary": "Esche rosse con un rilascio sapido.",
    "limitations[0]": "Amminoacidi squilibrati: combinarla con altre proteine.",
    "limitations[1]": "Assorbe umidità; conservarla ben chiusa.",
    "comparisons[0].summary": "La farina di sangue è più scura e meno solubile; l'{{ingredient:haemoglobin_powder}} è più rossa e rilascia di più.",
}

PLAIN["haemoglobin_powder"] = {
    "whatIsIt": "Globuli rossi essiccati: molto ricchi di proteine e rosso vivo.",
    "whyUseIt": "• Tante proteine\n• Colora le esche di rosso\n• Usare il 2–15 % del mix secco",
    "inTheDough": "Tinge l'impasto di rosso intenso.",
    "duringCooking": "Rassoda un po' l'esca.",
    "finishedBait": "Esche rosse con un rilascio sapido.",
    "watchOut": "• Mescolarla con altre proteine\n• Conservarla ben chiusa",
    "comparedWith[0].text": "La farina di sangue è più scura e si scioglie meno.",
}

TECHNICAL["haiths_gtp_spice"] = {
    "identity.shortDefinition": "Spezia GTP Haiths: una miscela di spezie macinate calda e pepata, fatta per le esche.",
    "primaryFunctions[0]": "Aggiunge un gusto caldo e pepato.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I suoi composti aromatici e pungenti sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con un gusto caldo e pepato che dura.",
    "limitations[0]": "La ricetta è del produttore.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "L'oleoresina di pepe nero è un singolo estratto concentrato; la {{ingredient:haiths_gtp_spice}} è una miscela macinata.",
}

PLAIN["haiths_gtp_spice"] = {
    "whatIsIt": "Una miscela di spezie pepata per esche.",
    "whyUseIt": "• Aggiunge un gusto caldo e pepato\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con un gusto caldo e pepato.",
    "watchOut": "• Una miscela di marca\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "L'oleoresina è una sola spezia concentrata.",
}

TECHNICAL["haiths_ready_mix"] = {
    "identity.shortDefinition": "Haiths Ready Mix: una miscela di marca di pastoncino morbido per uccelli con biscotto, farine di semi e spezie. Così come fornita, circa il 18 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarla ben chiusa.",
    "comparisons[0].summary": "La {{ingredient:birdfood_mixes}} è il tipo generico; questa è la ricetta fissa di un produttore.",
}

PLAIN["haiths_ready_mix"] = {
    "whatIsIt": "Una miscela pronta di marca di pastoncino morbido per uccelli. Circa il 18 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppa dà esche morbide\n• Conservarla ben chiusa",
    "comparedWith[0].text": "La miscela generica di pastoncino è dello stesso tipo.",
}

TECHNICAL["haiths_super_red"] = {
    "identity.shortDefinition": "Haiths Super Red: un pastoncino colorante di marca rosso intenso con capsico; speziato e rosso scuro. Così come fornito, circa il 14 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Colora le esche di rosso intenso e rilascia una nuvola rossa e speziata.",
    "primaryFunctions[1]": "Aggiunge un gusto caldo e speziato.",
    "primaryFunctions[2]": "Fa da quota aromatizzante nelle esche al pastoncino e alla farina di pesce.",
    "mechanisms[0].summary": "Capsico (paprica) e spezie su una base di biscotto; i carotenoidi rossi e i composti piccanti danno colore e piccante.",
    "mechanisms[1].summary": "Le fini particelle rosse e il colore solubile passano nell'acqua e danno una nuvola visibile, più forte in acqua calda.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido e colora molto l'impasto; lega poco.",
    "cookingEffects.summary": "Colore e spezie resistono alla bollitura.",
    "finishedBaitEffects.summary": "Esche rosse con un rilascio speziato adatto all'acqua calda.",
    "limitations[0]": "La ricetta è del produttore e può cambiare.",
    "limitations[1]": "Lega poco; quote alte ammorbidiscono l'esca.",
    "limitations[2]": "Macchia mani e attrezzatura.",
    "comparisons[0].summary": "Il {{ingredient:robin_red}} è il classico pastoncino colorante, più piccante; il Super Red punta soprattutto sul colore.",
}

PLAIN["haiths_super_red"] = {
    "whatIsIt": "Un pastoncino colorante di marca rosso intenso con capsico.",
    "whyUseIt": "• Colore rosso intenso e una nuvola speziata\n• Gusto caldo e speziato\n• Una quota aromatizzante del mix",
    "inTheDough": "Colora molto l'impasto; lega poco.",
    "duringCooking": "Colore e spezie resistono alla bollitura.",
    "finishedBait": "Esche rosse e speziate adatte all'acqua calda.",
    "watchOut": "• La ricetta la decide il produttore\n• Troppo ammorbidisce l'esca\n• Macchia le mani",
    "comparedWith[0].text": "Il Robin Red è il classico; il Super Red punta di più sul colore.",
}

TECHNICAL["halibut_oil"] = {
    "identity.shortDefinition": "Olio di ippoglosso: olio di fegato di ippoglosso, molto ricco di vitamine A e D.",
    "primaryFunctions[0]": "Aggiunge un aroma marino, vitamine A e D ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Ricchissimo di vitamine A e D: non esagerare con la dose.",
    "comparisons[0].summary": "L'olio di fegato di merluzzo è l'olio di fegato più comune; l'{{ingredient:halibut_oil}} è ancora più ricco di vitamine.",
}

PLAIN["halibut_oil"] = {
    "whatIsIt": "Olio ricavato dal fegato di ippoglosso.",
    "whyUseIt": "• Aggiunge un aroma marino e vitamine A e D\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Vitamine molto forti: restare nella dose",
    "comparedWith[0].text": "L'olio di fegato di merluzzo ha meno vitamine.",
}

TECHNICAL["hazelnut_flavour"] = {
    "identity.shortDefinition": "Aroma nocciola: un aroma concentrato di nocciola tostata.",
    "primaryFunctions[0]": "Dà all'esca un odore caldo e duraturo di frutta secca.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di frutta secca e di tostato vengono in gran parte da pirazine e composti simili che si formano nella tostatura; sono abbastanza stabili al calore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a cioccolato e panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'arachide è più tostata e sapida; l'{{ingredient:hazelnut_flavour}} è più dolce.",
}

PLAIN["hazelnut_flavour"] = {
    "whatIsIt": "Un aroma di nocciola tostata, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore caldo e duraturo di frutta secca\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• In eccesso può sapere di bruciato",
    "comparedWith[0].text": "L'arachide è più sapida.",
}

TECHNICAL["hazelnut_meal"] = {
    "identity.shortDefinition": "Nocciole tostate macinate; una farina di frutta secca dolce e tostata. Così come fornita, circa il 15 per cento di proteine e il 60 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto di nocciola tostata e olio di frutta secca che vengono rilasciati lentamente.",
    "primaryFunctions[1]": "Porta energia e una consistenza ricca e morbida.",
    "primaryFunctions[2]": "Adatta alle basi alla frutta secca e dolci.",
    "mechanisms[0].summary": "Circa il 60 per cento di olio di frutta secca trattenuto nei semi macinati; il calore e la cottura ne liberano una parte, che porta in acqua gli aromi liposolubili.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco.",
    "doughEffects.summary": "Rende l'impasto ricco, morbido e un po' unto; lega poco.",
    "cookingEffects.summary": "Un po' d'olio esce in bollitura; l'esca fa presa più morbida.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio di nocciola tostata.",
    "limitations[0]": "Irrancidisce col tempo: comprarla fresca, conservarla al fresco e ben chiusa.",
    "limitations[1]": "Quote alte danno esche unte e morbide.",
    "limitations[2]": "Cara rispetto alle farine di semi.",
    "comparisons[0].summary": "La {{ingredient:walnut_meal}} è più oleosa e leggermente amara; la nocciola è più dolce.",
}

PLAIN["hazelnut_meal"] = {
    "whatIsIt": "Nocciole tostate macinate. Circa il 60 per cento di grassi.",
    "whyUseIt": "• Gusto di nocciola tostata e olio di frutta secca\n• Energia e una consistenza ricca\n• Adatta alle esche alla frutta secca e dolci",
    "inTheDough": "Rende l'impasto ricco e un po' unto; lega poco.",
    "duringCooking": "Esce un po' d'olio; l'esca fa presa più morbida.",
    "finishedBait": "Esche più morbide con un rilascio di nocciola tostata.",
    "watchOut": "• Irrancidisce: conservarla al fresco e ben chiusa\n• Troppa dà esche unte\n• Costosa",
    "comparedWith[0].text": "La noce è più oleosa e un po' amara.",
}

TECHNICAL["hemp_flavour"] = {
    "identity.shortDefinition": "Aroma canapa: un aroma concentrato di seme di canapa, dal gusto di frutta secca.",
    "primaryFunctions[0]": "Dà all'esca un odore caldo e duraturo di frutta secca.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di frutta secca e di tostato vengono in gran parte da pirazine e composti simili che si formano nella tostatura; sono abbastanza stabili al calore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle esche a base di semi.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'olio di canapa aggiunge grasso e una nota più delicata; l'{{ingredient:hemp_flavour}} un odore più forte senza grasso.",
}

PLAIN["hemp_flavour"] = {
    "whatIsIt": "Un aroma di seme di canapa dal gusto di frutta secca, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore caldo e duraturo di frutta secca\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• In eccesso sa d'erba",
    "comparedWith[0].text": "L'olio di canapa aggiunge grasso.",
}

TECHNICAL["hemp_meal_partially_defatted"] = {
    "identity.shortDefinition": "Farina di semi di canapa parzialmente sgrassata; più proteine e meno grassi del seme intero. Così come fornita, circa il 33 per cento di proteine, il 9 per cento di grassi e il 26 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un fondo verde, di frutta secca, e proteine vegetali (33 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio verde e di frutta secca.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarla al fresco e all'asciutto.",
    "comparisons[0].summary": "La {{ingredient:hemp_protein}} è setacciata fino ad avere molte più proteine e meno fibra.",
}

PLAIN["hemp_meal_partially_defatted"] = {
    "whatIsIt": "Farina di semi di canapa parzialmente sgrassata. Circa il 33 per cento di proteine.",
    "whyUseIt": "• Un fondo verde, di frutta secca, e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperta.",
    "finishedBait": "Esche aperte con un rilascio verde e di frutta secca.",
    "watchOut": "• Servono uova o leganti\n• Conservarla al fresco e all'asciutto",
    "comparedWith[0].text": "La proteina di canapa è molto più ricca di proteine.",
}

TECHNICAL["hemp_oil"] = {
    "identity.shortDefinition": "Olio di canapa: olio di semi di canapa spremuto a freddo; verde, dal gusto di frutta secca e ricco di omega-3 (acido alfa-linolenico).",
    "primaryFunctions[0]": "Aggiunge una nota verde e di frutta secca ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "I suoi grassi polinsaturi restano liquidi in acqua fredda e portano fuori dall'esca il suo aroma di frutta secca.",
    "practicalUses.summary": "Si aggiunge da 5 a 50 ml per kg di mix secco a esche ai semi, particle e al pastoncino, dove la sua nota di frutta secca si addice; conservarlo chiuso e al fresco, perché i suoi oli omega-3 irrancidiscono in fretta.",
    "doughEffects.summary": "Un olio verde chiaro che si mescola facilmente nelle uova; a pochi millilitri per chilo liscia l'impasto senza ungerlo e gli dà una leggera tinta verde.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche un po' più morbide che rilasciano una leggera patina d'olio.",
    "limitations[0]": "Si ossida in fretta: conservarlo chiuso e al fresco.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione dell'esca.",
    "comparisons[0].summary": "L'aroma canapa dà un odore più forte senza grasso; l'{{ingredient:hemp_oil}} aggiunge olio vero.",
}

PLAIN["hemp_oil"] = {
    "whatIsIt": "Olio di semi di canapa spremuto a freddo.",
    "whyUseIt": "• Aggiunge una nota verde e di frutta secca\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Liscia l'impasto e lo tinge leggermente di verde.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Esche un po' più morbide con un leggero rilascio d'olio.",
    "watchOut": "• Irrancidisce in fretta: conservarlo al fresco\n• Usarne meno d'inverno",
    "comparedWith[0].text": "L'aroma canapa ha un odore più forte ma non aggiunge grasso.",
}

TECHNICAL["hemp_protein"] = {
    "identity.shortDefinition": "Proteina di canapa in polvere da semi di canapa pressati; verde e terrosa. Così come fornita, circa il 50 per cento di proteine, il 10 per cento di grassi e il 18 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge proteine vegetali ricche di arginina.",
    "primaryFunctions[1]": "Dà una nota terrosa e di frutta secca e un colore verde bruno.",
    "primaryFunctions[2]": "Apre la consistenza con la sua fibra.",
    "mechanisms[0].summary": "Proteina di seme ricca di edestina con un alto contenuto di arginina, più fibra della buccia e olio di canapa residuo ricco di acidi grassi polinsaturi.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in basi ai semi e alla frutta secca.",
    "doughEffects.summary": "La fibra assorbe liquido; l'impasto è un po' grossolano e friabile.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio di frutta secca.",
    "limitations[0]": "L'olio residuo invecchia; conservarla al fresco.",
    "limitations[1]": "Lega poco; servono leganti.",
    "comparisons[0].summary": "Il {{ingredient:hemp_seed_meal}} è il panello di pressatura con meno proteine e più fibra; la proteina in polvere è più concentrata.",
}

PLAIN["hemp_protein"] = {
    "whatIsIt": "Proteina di semi di canapa in polvere, circa il 50 per cento di proteine.",
    "whyUseIt": "• Proteine vegetali ricche di arginina\n• Nota terrosa e di frutta secca\n• Apre la consistenza",
    "inTheDough": "Assorbe liquido; l'impasto risulta un po' grossolano.",
    "duringCooking": "Si rassoda con l'uovo e resta aperta.",
    "finishedBait": "Esche aperte con un rilascio di frutta secca.",
    "watchOut": "• Conservarla al fresco\n• Servono leganti",
    "comparedWith[0].text": "Il panello di canapa ha meno proteine e più fibra.",
}

TECHNICAL["hemp_seed_meal"] = {
    "identity.shortDefinition": "Panello di semi di canapa spremuti; dal gusto verde e di frutta secca, ricco di arginina. Così come fornito, circa il 31 per cento di proteine, il 10 per cento di grassi e il 27 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un fondo verde, di frutta secca, e proteine vegetali (31 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "mechanisms[1].summary": "La proteina di canapa è ricca di arginina e l'olio residuo è ricco di acidi grassi polinsaturi.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio verde e di frutta secca.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarlo al fresco e all'asciutto.",
    "comparisons[0].summary": "La {{ingredient:hemp_meal_partially_defatted}} è in sostanza lo stesso panello; le qualità differiscono un po' per olio e proteine.",
}

PLAIN["hemp_seed_meal"] = {
    "whatIsIt": "Panello di semi di canapa pressati; verde e di frutta secca. Circa il 31 per cento di proteine.",
    "whyUseIt": "• Un fondo verde, di frutta secca, e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperto.",
    "finishedBait": "Esche aperte con un rilascio verde e di frutta secca.",
    "watchOut": "• Servono uova o leganti\n• Conservarlo al fresco e all'asciutto",
    "comparedWith[0].text": "La farina parzialmente sgrassata è in sostanza la stessa cosa.",
}

TECHNICAL["herring_meal"] = {
    "identity.shortDefinition": "Farina di pesce di aringa del Nord Atlantico, un pesce pelagico grasso, che dà una farina ricca di proteine dall'odore intenso. Così come fornita, circa il 70 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (70 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 70 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:white_fishmeal}} viene da pesce bianco magro: più delicata, con meno olio e più ceneri d'ossa, mentre la farina di aringa è più ricca e ha un odore più forte.",
}

PLAIN["herring_meal"] = {
    "whatIsIt": "Farina di pesce fatta con aringa del Nord Atlantico. Circa il 70 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di pesce bianco è più delicata e più magra; la farina di aringa ha un odore più forte e porta più olio.",
}

TECHNICAL["herring_oil"] = {
    "identity.shortDefinition": "Olio di aringa: olio ricavato dall'aringa; un ricco aroma marino con omega-3 moderati.",
    "primaryFunctions[0]": "Aggiunge un ricco aroma marino ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Omega-3 moderati per un olio di pesce.",
    "comparisons[0].summary": "L'olio di sardina è più forte e più ricco di omega-3; l'{{ingredient:herring_oil}} è più delicato.",
}

PLAIN["herring_oil"] = {
    "whatIsIt": "Olio ricavato dall'aringa.",
    "whyUseIt": "• Aggiunge un ricco aroma marino\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Più delicato di quello di sardina",
    "comparedWith[0].text": "L'olio di sardina è più forte.",
}

TECHNICAL["high_buoyancy_pop_up_base"] = {
    "identity.shortDefinition": "Base pop-up ad alto galleggiamento: una base leggera completa per inneschi molto galleggianti.",
    "primaryFunctions[0]": "Fornisce una base completa per inneschi pop-up molto galleggianti.",
    "primaryFunctions[1]": "Fa presa soda con l'uovo in una bollitura breve.",
    "mechanisms[0].summary": "Riempitivi leggeri e la presa dell'uovo trattengono l'aria in una mollica a bassa densità che galleggia dopo la bollitura.",
    "mechanisms[1].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "practicalUses.summary": "Dal 30 al 100 per cento del mix secco; aggiungere uova e aroma, bollire poco per conservare il galleggiamento.",
    "doughEffects.summary": "Pasta molto leggera; aggiungere le uova poco alla volta.",
    "cookingEffects.summary": "Bollire solo brevemente: bolliture più lunghe fanno entrare acqua e costano galleggiamento.",
    "finishedBaitEffects.summary": "Inneschi molto galleggianti; reggono piccoli piombi.",
    "limitations[0]": "Le bolliture lunghe costano galleggiamento.",
    "limitations[1]": "Così come fornita, circa il 35 per cento di proteine e il 6 per cento di grassi; la composizione è del produttore.",
    "comparisons[0].summary": "Il mix pop-up semplice galleggia meno; la {{ingredient:high_buoyancy_pop_up_base}} è più leggera.",
}

PLAIN["high_buoyancy_pop_up_base"] = {
    "whatIsIt": "Una base pronta per inneschi molto galleggianti.",
    "whyUseIt": "• Una base pronta per inneschi pop-up molto galleggianti\n• Fa presa soda in una bollitura breve\n• Usare il 30–100 % del mix secco",
    "inTheDough": "Aggiungere il liquido poco alla volta; la pasta si rassoda col riposo.",
    "duringCooking": "Bollire poco per conservare il galleggiamento.",
    "finishedBait": "Inneschi molto galleggianti.",
    "watchOut": "• Bollire poco\n• Ricetta del produttore: controllare l'etichetta",
    "comparedWith[0].text": "Il mix semplice galleggia meno.",
}

TECHNICAL["hollow_plastic_microspheres"] = {
    "identity.shortDefinition": "Microsfere plastiche cave: microsfere termoplastiche cave espanse (circa da 0,03 a 0,08 g/ml); galleggiamento estremo a bassa dose.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con sfere termoplastiche cave.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Ogni sfera è un sottile guscio di plastica attorno a un gas; pochi punti percentuali abbassano molto la densità dell'esca.",
    "practicalUses.summary": "Dall'1 al 6 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Leggerissime e polverose; mescolare con delicatezza. La pasta diventa leggera e spugnosa.",
    "cookingEffects.summary": "Il calore può ammorbidire i gusci termoplastici: fare bolliture brevi e controllare il limite di temperatura del produttore.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Troppe rendono la pasta spugnosa e debole.",
    "limitations[1]": "Inerti: niente valore nutritivo e niente attrazione; usarle solo negli inneschi.",
    "comparisons[0].summary": "Le microsfere di vetro sono più pesanti ma resistono alla pressione; le {{ingredient:hollow_plastic_microspheres}} danno più galleggiamento per grammo.",
}

PLAIN["hollow_plastic_microspheres"] = {
    "whatIsIt": "Minuscole sfere di plastica cave.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da sfere termoplastiche cave\n• Usare l'1–6 % del mix secco",
    "inTheDough": "La pasta diventa più leggera e un po' più secca; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Troppe indeboliscono la pasta\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "Le microsfere di vetro sono più pesanti ma più resistenti.",
}

TECHNICAL["honey"] = {
    "identity.shortDefinition": "Miele: soprattutto fruttosio e glucosio con composti aromatici; dolce, aromatico e molto solubile.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Aggiunge un aroma floreale di miele.",
    "mechanisms[0].summary": "Fruttosio e glucosio si sciolgono e legano l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco come parte degli ingredienti liquidi, oppure si usa in ammolli e glug.",
    "doughEffects.summary": "Viscoso e appiccicoso: rende l'impasto più appiccicoso e liscio. Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "Lo {{ingredient:maple_syrup}} è più fluido con una nota di caramello; il miele è più denso e floreale.",
}

PLAIN["honey"] = {
    "whatIsIt": "Miele d'api naturale; dolce e aromatico.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Aggiunge un aroma floreale di miele",
    "inTheDough": "Rende l'impasto più appiccicoso e liscio. Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppo dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "Lo sciroppo d'acero è più fluido e sa di caramello.",
}

TECHNICAL["hookbait_preservative_liquids"] = {
    "identity.shortDefinition": "Un liquido conservante venduto per gli inneschi conservati in barattolo, di solito a base di glicole con un antimuffa; la composizione dipende dal prodotto.",
    "primaryFunctions[0]": "Mantiene morbidi e senza muffa gli inneschi in barattolo.",
    "primaryFunctions[1]": "Si può usare come ammollo che porta anche aroma.",
    "mechanisms[0].summary": "Le esche messe in ammollo o conservate in esso assorbono glicole, che ne abbassa l'attività dell'acqua, mentre l'acido e il conservante che contiene frenano muffe e lieviti.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,5 al 3 per cento del mix secco (da 5 a 30 ml per kg), oppure si usa per coprire gli inneschi finiti in un barattolo.",
    "doughEffects.summary": "Ammorbidisce leggermente la pasta.",
    "cookingEffects.summary": "Stabile in bollitura.",
    "finishedBaitEffects.summary": "Gli inneschi in barattolo restano morbidi e senza muffa a lungo.",
    "limitations[0]": "La composizione varia da prodotto a prodotto; seguire l'etichetta.",
    "limitations[1]": "Le esche tenute a lungo nel liquido diventano più morbide e più dolci di gusto.",
    "comparisons[0].summary": "Il {{ingredient:liquid_bait_preservative}} è fatto per interi lotti di boilies; il {{ingredient:hookbait_preservative_liquids}} è pensato per pochi inneschi tenuti in barattolo.",
}

PLAIN["hookbait_preservative_liquids"] = {
    "whatIsIt": "Un liquido conservante per inneschi tenuti in barattolo.",
    "whyUseIt": "• Mantiene morbidi e senza muffa gli inneschi in barattolo\n• Fa anche da ammollo\n• Usare 5–30 ml per kg di mix secco",
    "inTheDough": "Rende la pasta un po' più morbida.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gli inneschi si conservano a lungo nel barattolo.",
    "watchOut": "• I prodotti variano: seguire l'etichetta\n• La conservazione lunga rende le esche morbide",
    "comparedWith[0].text": "Il conservante liquido per esche è per interi lotti; questo è per pochi inneschi.",
}

TECHNICAL["hookbait_resin_system"] = {
    "identity.shortDefinition": "Resina per inneschi: un indurente bicomponente sicuro per gli alimenti che rinforza gli inneschi contro i pesci di disturbo.",
    "primaryFunctions[0]": "Indurisce molto gli inneschi.",
    "primaryFunctions[1]": "Mantiene gli inneschi integri a lungo in acqua.",
    "mechanisms[0].summary": "I due componenti reagiscono dopo la miscelazione e induriscono formando una rete rigida in tutta la pasta, indipendente dalla presa dell'uovo.",
    "practicalUses.summary": "Dall'1 al 5 per cento del mix secco; mescolare i due componenti appena prima di rollare e lasciare indurire le esche come indica l'etichetta.",
    "doughEffects.summary": "Lavorabile solo per un tempo limitato dopo la miscelazione; la pasta si irrigidisce man mano che indurisce.",
    "cookingEffects.summary": "Seguire le istruzioni del produttore; l'indurimento può non richiedere la bollitura.",
    "finishedBaitEffects.summary": "Inneschi durissimi e molto durevoli.",
    "limitations[0]": "Nessun valore nutritivo; solo per inneschi.",
    "limitations[1]": "Il tempo di lavorazione è breve; seguire l'etichetta alla lettera.",
    "comparisons[0].summary": "Le fibre di PVA rendono l'esca resistente senza indurirla; la {{ingredient:hookbait_resin_system}} rende l'esca dura.",
}

PLAIN["hookbait_resin_system"] = {
    "whatIsIt": "Un indurente bicomponente per inneschi.",
    "whyUseIt": "• Inneschi molto duri\n• Durano a lungo in acqua\n• Usare l'1–5 % del mix secco",
    "inTheDough": "Mescolare i due componenti appena prima di rollare: la pasta si irrigidisce presto.",
    "duringCooking": "Seguire le istruzioni del produttore.",
    "finishedBait": "Inneschi durissimi e molto durevoli.",
    "watchOut": "• Nessun valore nutritivo\n• Tempo di lavorazione breve",
    "comparedWith[0].text": "Le fibre rendono le esche resistenti, non dure.",
}

TECHNICAL["hydrolysed_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce parzialmente idrolizzata con enzimi per un rilascio più rapido e una digestione più facile. Così come fornita, circa il 72 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "Gli enzimi hanno scomposto parte della proteina in peptidi e amminoacidi liberi, che si sciolgono e vengono rilasciati mentre il resto resta come normali particelle di farina di pesce.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto un po' più morbido della stessa quantità di farina di pesce; lega poco.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:fishmeal}} standard rilascia lentamente e dà più corpo; la farina idrolizzata rilascia più in fretta e ammorbidisce l'impasto.",
}

PLAIN["hydrolysed_fishmeal"] = {
    "whatIsIt": "Farina di pesce in parte scomposta dagli enzimi. Circa il 72 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto un po' più morbido della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "La farina di pesce comune rilascia lentamente; questa rilascia più in fretta.",
}

TECHNICAL["hydrolysed_liver_liquid"] = {
    "identity.shortDefinition": "Fegato idrolizzato per via enzimatica in forma liquida; peptidi sapidi che vengono rilasciati in fretta. Così come fornito, circa il 12 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto ricco, sapido, di sangue, che viene rilasciato con forza.",
    "primaryFunctions[1]": "Potenzia le esche sapide, di carne e alla farina di pesce.",
    "primaryFunctions[2]": "Colora le esche di rosso bruno scuro.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina del fegato in peptidi solubili e amminoacidi liberi.",
    "mechanisms[1].summary": "Nucleotidi come l'inosina monofosfato e gli amminoacidi liberi sono forti stimolanti del gusto per i pesci.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura per un rilascio più forte.",
    "finishedBaitEffects.summary": "Esche scure con un forte rilascio sapido.",
    "limitations[0]": "Si guasta in fretta una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Forte: un sovradosaggio domina l'esca.",
    "limitations[2]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "L'{{ingredient:liquid_liver_extract}} è un estratto in acqua con meno peptidi.",
}

PLAIN["hydrolysed_liver_liquid"] = {
    "whatIsIt": "Fegato scomposto dagli enzimi, in forma liquida.",
    "whyUseIt": "• Gusto ricco, sapido, di sangue\n• Potenzia le esche di carne e alla farina di pesce\n• Colore rosso bruno scuro",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Esche scure con un forte rilascio sapido.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Forte: non esagerare\n• I prodotti variano",
    "comparedWith[0].text": "L'estratto di fegato ha meno peptidi.",
}

TECHNICAL["hydrolysed_liver_powder"] = {
    "identity.shortDefinition": "Fegato idrolizzato in polvere: fegato scomposto con enzimi in peptidi solubili; circa il 68 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un segnale sapido di fegato che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Funziona bene in acqua fredda.",
    "mechanisms[0].summary": "L'idrolisi enzimatica trasforma le proteine del fegato in peptidi solubili e amminoacidi liberi, che vengono rilasciati in fretta.",
    "practicalUses.summary": "Dal 2 al 10 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie e rende l'impasto appiccicoso.",
    "cookingEffects.summary": "Aggiunge poca presa; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Forte rilascio sapido, soprattutto subito dopo il lancio.",
    "limitations[0]": "Igroscopico: conservarlo ben chiuso.",
    "limitations[1]": "Non lega; può ammorbidire l'esca.",
    "comparisons[0].summary": "Il fegato in polvere semplice rilascia lentamente; il {{ingredient:hydrolysed_liver_powder}} rilascia in fretta.",
}

PLAIN["hydrolysed_liver_powder"] = {
    "whatIsIt": "Fegato scomposto in frammenti solubili.",
    "whyUseIt": "• Gusto di fegato che rilascia in fretta\n• Buono in acqua fredda\n• Usare il 2–10 % del mix secco",
    "inTheDough": "Si scioglie e rende l'impasto appiccicoso.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Forte rilascio sapido.",
    "watchOut": "• Conservarlo ben chiuso\n• Può ammorbidire l'esca",
    "comparedWith[0].text": "Il fegato in polvere semplice rilascia lentamente.",
}

TECHNICAL["hydrolysed_milk_protein"] = {
    "identity.shortDefinition": "Proteina del latte idrolizzata per via enzimatica; peptidi che si sciolgono in fretta. Così come fornita, circa il 78 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta peptidi e amminoacidi solubili del latte, per attrarre in acqua fredda.",
    "primaryFunctions[1]": "Ammorbidisce i mix sodi di proteine del latte e ne accelera la disgregazione.",
    "mechanisms[0].summary": "Gli enzimi tagliano la proteina del latte in peptidi e amminoacidi liberi che si sciolgono subito e lasciano l'esca per diffusione; non legano né fanno più presa.",
    "mechanisms[1].summary": "Gli amminoacidi liberi e i piccoli peptidi sono stimolanti del gusto per le carpe.",
    "practicalUses.summary": "Si usa dall'1 al 10 per cento del mix secco, spesso per bilanciare i mix ricchi di caseina.",
    "doughEffects.summary": "Si scioglie e ammorbidisce l'impasto; non aggiunge legatura.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua durante la bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano un rapido segnale lattico e sapido e si disfano prima.",
    "limitations[0]": "Amara a quote alte.",
    "limitations[1]": "Troppa lascia le esche morbide e poco durature.",
    "limitations[2]": "Richiama umidità: conservarla ben chiusa.",
    "comparisons[0].summary": "L'{{ingredient:casein_hydrolysate}} viene dalla sola caseina ed è un po' più sapido; i due si usano allo stesso modo.",
}

PLAIN["hydrolysed_milk_protein"] = {
    "whatIsIt": "Proteina del latte scomposta dagli enzimi. Circa il 78 per cento di proteine, già scomposte.",
    "whyUseIt": "• Rapido rilascio lattico, anche in acqua fredda\n• Ammorbidisce i mix duri di proteine del latte",
    "inTheDough": "Si scioglie e ammorbidisce l'impasto; non lega.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rilascio rapido e una disgregazione più veloce.",
    "watchOut": "• Amara se se ne usa molta\n• Troppa dà esche morbide\n• Conservarla ben chiusa",
    "comparedWith[0].text": "L'idrolizzato di caseina è molto simile.",
}

TECHNICAL["hydrolyzed_fish_protein"] = {
    "identity.shortDefinition": "Idrolizzato solubile di proteine di pesce atomizzato, circa l'85 per cento di proteine. Così come fornito, circa l'85 per cento di proteine e il 3 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di pesce rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come rinforzo solubile secco accanto alla farina di pesce intera, che non sostituisce: porta rilascio e gusto, la farina porta corpo.",
    "doughEffects.summary": "La polvere si scioglie appena incontra le uova e lascia l'impasto appiccicoso e morbido; non aggiunge legatura, quindi pochi punti percentuali richiedono accanto una base soda di semola e farine.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarla ben chiusa e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "Il {{ingredient:marine_protein_concentrate}} è raffinato ma non idrolizzato: lega meglio e rilascia più lentamente; la proteina idrolizzata si scioglie e rilascia subito.",
}

PLAIN["hydrolyzed_fish_protein"] = {
    "whatIsIt": "Proteina di pesce solubile atomizzata. Circa l'85 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di pesce rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie nelle uova e rende l'impasto appiccicoso; non lega.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppa dà esche morbide e poco durature\n• Conservarla ben chiusa: richiama umidità\n• In grandi quantità può essere amara",
    "comparedWith[0].text": "Il concentrato lega e rilascia lentamente; questa si scioglie e rilascia subito.",
}

TECHNICAL["inosine_monophosphate_imp"] = {
    "identity.shortDefinition": "Inosina monofosfato (IMP): il nucleotide umami che si forma nella carne del pesce dopo la morte.",
    "primaryFunctions[0]": "Rafforza il gusto sapido (umami) insieme agli amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un segnale sapido che viene rilasciato in fretta.",
    "mechanisms[0].summary": "Nucleotidi come IMP e GMP danno il gusto umami e amplificano molto il gusto del glutammato e degli altri amminoacidi liberi; diversi pesci rispondono all'IMP come stimolante alimentare.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco, insieme ad amminoacidi o a una base sapida.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione per la durata di una bollitura.",
    "finishedBaitEffects.summary": "Un gusto sapido che viene rilasciato in fretta.",
    "limitations[0]": "Funziona meglio con glutammato o amminoacidi; da sola ha poco effetto.",
    "limitations[1]": "Costosa; bastano piccole dosi.",
    "comparisons[0].summary": "Il GMP è più forte per grammo; l'{{ingredient:inosine_monophosphate_imp}} è quello presente in natura nel pesce.",
}

PLAIN["inosine_monophosphate_imp"] = {
    "whatIsIt": "Il nucleotide sapido della carne di pesce.",
    "whyUseIt": "• Rafforza il gusto sapido\n• Funziona con gli amminoacidi\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Gusto sapido che viene rilasciato in fretta.",
    "watchOut": "• Per rendere servono amminoacidi o MSG\n• Ne basta poca",
    "comparedWith[0].text": "Il GMP è più forte; l'IMP è quello del pesce.",
}

TECHNICAL["insect_birdfood"] = {
    "identity.shortDefinition": "Pastoncino per insettivori a base di insetti essiccati invece che di biscotto; circa il 25 per cento di proteine e il 12 per cento di grassi, sapido. La composizione varia da prodotto a prodotto.",
    "primaryFunctions[0]": "Aggiunge proteine e grassi sapidi di insetti.",
    "primaryFunctions[1]": "Dà un segnale di cibo naturale diverso dai pastoncini dolci a base di biscotto.",
    "mechanisms[0].summary": "Insetti essiccati come tarme della farina o larve di mosca con una base di biscotto o di semi; proteine e grassi di insetto con chitina dell'esoscheletro.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino e sapide.",
    "doughEffects.summary": "Assorbe liquido; l'impasto è un po' grossolano e lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; l'odore sapido si sente.",
    "finishedBaitEffects.summary": "Esche medie con un rilascio sapido.",
    "limitations[0]": "I prodotti variano molto; decide l'etichetta.",
    "limitations[1]": "Il grasso degli insetti invecchia: conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:birdfood_egg_biscuit}} è biscotto dolce; il pastoncino agli insetti è sapido e più ricco di proteine.",
}

PLAIN["insect_birdfood"] = {
    "whatIsIt": "Pastoncino per uccelli fatto con insetti essiccati, circa il 25 per cento di proteine.",
    "whyUseIt": "• Proteine e grassi sapidi di insetti\n• Un segnale di cibo naturale",
    "inTheDough": "Assorbe liquido; l'impasto è un po' grossolano.",
    "duringCooking": "Si rassoda con l'uovo.",
    "finishedBait": "Esche medie con un rilascio sapido.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Il biscotto all'uovo è dolce; questo è sapido e più ricco di proteine.",
}

TECHNICAL["insect_meal"] = {
    "identity.shortDefinition": "Farina di insetti: farina di larve di insetti sgrassata, circa il 55 per cento di proteine e il 12 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto sapida con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "La farina di insetti è proteina, grasso e un po' di chitina della cuticola; è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornita, circa il 55 per cento di proteine e il 12 per cento di grassi.",
    "doughEffects.summary": "Assorbe liquido moderatamente.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide di sodezza media.",
    "limitations[0]": "Specie e lavorazione variano da prodotto a prodotto.",
    "limitations[1]": "Conservarla al fresco e ben chiusa: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "La farina di tarme della farina è molto più grassa; la {{ingredient:insect_meal}} è più magra.",
}

PLAIN["insect_meal"] = {
    "whatIsIt": "Larve di insetti macinate e sgrassate.",
    "whyUseIt": "• Proteina di insetto sapida\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Assorbe liquido; poco altro cambia.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• I prodotti variano\n• Conservarla al fresco e ben chiusa",
    "comparedWith[0].text": "La farina di tarme della farina è più grassa.",
}

TECHNICAL["insect_meals"] = {
    "identity.shortDefinition": "Farine di insetti miste: una miscela di farine di larve di mosca, tarme della farina e grilli essiccati, circa il 52 per cento di proteine e il 18 per cento di grassi.",
    "primaryFunctions[0]": "Aggiungono proteine di insetti miste con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offrono un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "La farina di insetti è proteina, grasso e un po' di chitina della cuticola; è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornite, circa il 52 per cento di proteine e il 18 per cento di grassi.",
    "doughEffects.summary": "Assorbono liquido moderatamente; un po' unte.",
    "cookingEffects.summary": "Cambiano poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide di sodezza media.",
    "limitations[0]": "Le proporzioni della miscela variano.",
    "limitations[1]": "Conservarle al fresco e ben chiuse: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "Una farina di insetti di una sola origine è più costante; le {{ingredient:insect_meals}} variano con la miscela.",
}

PLAIN["insect_meals"] = {
    "whatIsIt": "Una miscela di diverse farine di insetti.",
    "whyUseIt": "• Proteine di insetti miste\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Assorbono liquido; poco altro cambia.",
    "duringCooking": "Cambiano poco in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• Le miscele variano\n• Conservarle al fresco e ben chiuse",
    "comparedWith[0].text": "Una sola farina di insetti è più costante.",
}

TECHNICAL["insect_oil"] = {
    "identity.shortDefinition": "Olio di insetti: olio spremuto da larve di mosca soldato nera; un grasso animale ricco di acido laurico che è solido al freddo.",
    "primaryFunctions[0]": "Aggiunge una nota terrosa di insetto ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Ricco di acido laurico, è solido in acqua fredda e rilascia solo al caldo.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova. Scaldarlo prima; solo per acqua calda.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche un po' più morbide che rilasciano una leggera patina d'olio.",
    "limitations[0]": "Solido in acqua fredda: solo per acqua calda.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione dell'esca.",
    "comparisons[0].summary": "Entrambi sono ricchi di acido laurico e solidi al freddo; l'{{ingredient:insect_oil}} porta una nota di insetto invece che di cocco.",
}

PLAIN["insect_oil"] = {
    "whatIsIt": "Olio di larve di mosca soldato nera.",
    "whyUseIt": "• Aggiunge una nota terrosa di insetto\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Esche un po' più morbide con un leggero rilascio d'olio.",
    "watchOut": "• Solido al freddo: solo per acqua calda\n• Scioglierlo prima di impastare",
    "comparedWith[0].text": "L'olio di cocco è simile ma sa di cocco.",
}

TECHNICAL["insect_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrato proteico di insetti: proteina di insetto sgrassata, circa il 65 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto concentrata con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "La farina di insetti è proteina, grasso e un po' di chitina della cuticola; è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornito, circa il 65 per cento di proteine e l'8 per cento di grassi.",
    "doughEffects.summary": "Assorbe bene il liquido; l'impasto si rassoda col riposo.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sode e sapide.",
    "limitations[0]": "Più costoso della farina di insetti semplice.",
    "limitations[1]": "Conservarlo al fresco e ben chiuso: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "La farina di insetti porta più grasso e chitina; il {{ingredient:insect_protein_concentrate}} più proteine.",
}

PLAIN["insect_protein_concentrate"] = {
    "whatIsIt": "Proteina di insetto concentrata e sgrassata.",
    "whyUseIt": "• Proteina di insetto concentrata\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Assorbe liquido; poco altro cambia.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• Costa di più\n• Conservarlo al fresco e ben chiuso",
    "comparedWith[0].text": "La farina di insetti ha più grasso.",
}

TECHNICAL["insect_protein_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato proteico di insetti: proteina di insetto idrolizzata per via enzimatica in polvere, circa il 65 per cento di proteine e il 5 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto solubile con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "L'idrolisi taglia la proteina dell'insetto in peptidi solubili e amminoacidi liberi che si sciolgono e vengono rilasciati in fretta.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornito, circa il 65 per cento di proteine e il 5 per cento di grassi.",
    "doughEffects.summary": "Si scioglie e rende l'impasto appiccicoso.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche sapide che rilasciano in fretta.",
    "limitations[0]": "Non aggiunge legatura.",
    "limitations[1]": "Conservarlo al fresco e ben chiuso: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "Il concentrato resta nell'esca; l'{{ingredient:insect_protein_hydrolysate}} viene rilasciato.",
}

PLAIN["insect_protein_hydrolysate"] = {
    "whatIsIt": "Proteina di insetto solubile.",
    "whyUseIt": "• Proteina di insetto solubile\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Si scioglie e rende l'impasto appiccicoso.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• Non lega\n• Conservarlo al fresco e ben chiuso",
    "comparedWith[0].text": "Il concentrato resta nell'esca.",
}

TECHNICAL["invert_sugar"] = {
    "identity.shortDefinition": "Sciroppo di zucchero invertito: saccarosio scisso in glucosio e fruttosio; molto dolce e resta liquido.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Mantiene le esche elastiche trattenendo l'umidità.",
    "mechanisms[0].summary": "Glucosio e fruttosio si sciolgono e legano l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco alle esche dolci per una dolcezza pulita e forte che resta liquida; contarlo come ingrediente liquido.",
    "doughEffects.summary": "Fluido e molto dolce, allenta l'impasto e lo rende appiccicoso; contarlo con i liquidi e aspettarsi una presa un po' più morbida.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "Lo {{ingredient:glucose_syrup}} è più appiccicoso e meno dolce.",
}

PLAIN["invert_sugar"] = {
    "whatIsIt": "Sciroppo di saccarosio invertito; molto dolce e resta liquido.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Mantiene le esche elastiche",
    "inTheDough": "Fluido e dolce: allenta l'impasto; contarlo come liquido.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppo dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "Lo sciroppo di glucosio è più appiccicoso.",
}

TECHNICAL["kelp_extract_liquid"] = {
    "identity.shortDefinition": "Estratto liquido concentrato di kelp.",
    "primaryFunctions[0]": "Aggiunge minerali, betaine e una leggera nota marina.",
    "primaryFunctions[1]": "Completa le esche marine e sapide.",
    "mechanisms[0].summary": "L'estratto di kelp porta minerali marini e iodio, zuccheri solubili come il mannitolo e betaine, che si sciolgono e vengono rilasciati.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un leggero rilascio marino e minerale.",
    "limitations[0]": "Salato e minerale: troppo rende le esche aspre.",
    "limitations[1]": "La sua attrazione è delicata; usarlo come nota di supporto.",
    "comparisons[0].summary": "Il {{ingredient:liquid_kelp}} è la forma più fluida, pronta all'uso.",
}

PLAIN["kelp_extract_liquid"] = {
    "whatIsIt": "Estratto liquido concentrato di kelp.",
    "whyUseIt": "• Minerali, betaine e una leggera nota di mare\n• Si sposa con esche marine e sapide",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Un leggero rilascio marino e minerale.",
    "watchOut": "• Salato: usarne poco\n• Delicato: una nota di supporto",
    "comparedWith[0].text": "Il kelp liquido è più fluido.",
}

TECHNICAL["kelp_granules"] = {
    "identity.shortDefinition": "Kelp in granuli: kelp essiccato granulato che libera lentamente i suoi minerali.",
    "primaryFunctions[0]": "Aggiunge oligoelementi e una nota verde marina.",
    "primaryFunctions[1]": "Dà una consistenza granulosa e un po' di corpo.",
    "mechanisms[0].summary": "Il kelp contiene alginati e oligoelementi come lo iodio; l'alginato si gonfia con l'acqua e dà un po' di corpo, mentre i minerali e le note marine salate vengono rilasciati lentamente.",
    "practicalUses.summary": "Dallo 0,5 al 3 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido e si gonfia; l'impasto si rassoda un po'.",
    "cookingEffects.summary": "L'alginato trattiene l'acqua; poco altro cambia.",
    "finishedBaitEffects.summary": "Una nota marina e minerale che viene rilasciata lentamente.",
    "limitations[0]": "Molto ricco di iodio: restare nella dose.",
    "limitations[1]": "Salato; contarlo con gli altri sali.",
    "comparisons[0].summary": "Il kelp in polvere libera in fretta; il {{ingredient:kelp_granules}} libera lentamente.",
}

PLAIN["kelp_granules"] = {
    "whatIsIt": "Kelp essiccato in granuli.",
    "whyUseIt": "• Oligoelementi e una nota marina\n• Una consistenza granulosa\n• Usare lo 0,5–3 % del mix secco",
    "inTheDough": "Assorbe liquido; l'impasto si rassoda un po'.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Un lento rilascio marino e minerale.",
    "watchOut": "• Molto ricco di iodio\n• Salato",
    "comparedWith[0].text": "Il kelp in polvere libera più in fretta.",
}

TECHNICAL["kelp_meal"] = {
    "identity.shortDefinition": "Farina di kelp: kelp essiccato e macinato (Ascophyllum), ricco di iodio e oligoelementi.",
    "primaryFunctions[0]": "Aggiunge oligoelementi e una nota verde marina.",
    "primaryFunctions[1]": "Dà una consistenza media e un po' di corpo.",
    "mechanisms[0].summary": "Il kelp contiene alginati e oligoelementi come lo iodio; l'alginato si gonfia con l'acqua e dà un po' di corpo, mentre i minerali e le note marine salate vengono rilasciati lentamente.",
    "practicalUses.summary": "Dallo 0,5 al 5 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido e si gonfia; l'impasto si rassoda un po'.",
    "cookingEffects.summary": "L'alginato trattiene l'acqua; poco altro cambia.",
    "finishedBaitEffects.summary": "Una nota marina e minerale che viene rilasciata lentamente.",
    "limitations[0]": "Molto ricca di iodio: restare nella dose.",
    "limitations[1]": "Salata; contarla con gli altri sali.",
    "comparisons[0].summary": "Il kelp in polvere è più fine e si distribuisce in modo più uniforme; la {{ingredient:kelp_meal}} è più grossa.",
}

PLAIN["kelp_meal"] = {
    "whatIsIt": "Alga kelp essiccata e macinata.",
    "whyUseIt": "• Oligoelementi e una nota marina\n• Una consistenza media\n• Usare lo 0,5–5 % del mix secco",
    "inTheDough": "Assorbe liquido; l'impasto si rassoda un po'.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Un lento rilascio marino e minerale.",
    "watchOut": "• Molto ricca di iodio\n• Salata",
    "comparedWith[0].text": "Il kelp in polvere è più fine.",
}

TECHNICAL["kelp_powder"] = {
    "identity.shortDefinition": "Kelp in polvere: kelp macinato fine; una polvere verde marina ricca di minerali.",
    "primaryFunctions[0]": "Aggiunge oligoelementi e una nota verde marina.",
    "primaryFunctions[1]": "Dà una consistenza fine e un po' di corpo.",
    "mechanisms[0].summary": "Il kelp contiene alginati e oligoelementi come lo iodio; l'alginato si gonfia con l'acqua e dà un po' di corpo, mentre i minerali e le note marine salate vengono rilasciati lentamente.",
    "practicalUses.summary": "Dallo 0,5 al 3 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido e si gonfia; l'impasto si rassoda un po'.",
    "cookingEffects.summary": "L'alginato trattiene l'acqua; poco altro cambia.",
    "finishedBaitEffects.summary": "Una nota marina e minerale che viene rilasciata lentamente.",
    "limitations[0]": "Molto ricco di iodio: restare nella dose.",
    "limitations[1]": "Salato; contarlo con gli altri sali.",
    "comparisons[0].summary": "La farina di kelp è più grossa; il {{ingredient:kelp_powder}} si mescola in modo uniforme e rilascia più in fretta.",
}

PLAIN["kelp_powder"] = {
    "whatIsIt": "Kelp macinato fine.",
    "whyUseIt": "• Oligoelementi e una nota marina\n• Una consistenza fine\n• Usare lo 0,5–3 % del mix secco",
    "inTheDough": "Assorbe liquido; l'impasto si rassoda un po'.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Un lento rilascio marino e minerale.",
    "watchOut": "• Molto ricco di iodio\n• Salato",
    "comparedWith[0].text": "La farina di kelp è più grossa.",
}

TECHNICAL["kelp_seaweed_meal"] = {
    "identity.shortDefinition": "Farina d'alga kelp (grossa): alga kelp essiccata macinata grossa.",
    "primaryFunctions[0]": "Aggiunge oligoelementi e una nota verde marina.",
    "primaryFunctions[1]": "Dà una consistenza grossa e un po' di corpo.",
    "mechanisms[0].summary": "Il kelp contiene alginati e oligoelementi come lo iodio; l'alginato si gonfia con l'acqua e dà un po' di corpo, mentre i minerali e le note marine salate vengono rilasciati lentamente.",
    "practicalUses.summary": "Dallo 0,5 al 3 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido e si gonfia; l'impasto si rassoda un po'.",
    "cookingEffects.summary": "L'alginato trattiene l'acqua; poco altro cambia.",
    "finishedBaitEffects.summary": "Una nota marina e minerale che viene rilasciata lentamente.",
    "limitations[0]": "Molto ricca di iodio: restare nella dose.",
    "limitations[1]": "Salata; contarla con gli altri sali.",
    "comparisons[0].summary": "Il kelp in polvere è fine; la {{ingredient:kelp_seaweed_meal}} dà puntini grossi visibili.",
}

PLAIN["kelp_seaweed_meal"] = {
    "whatIsIt": "Kelp essiccato macinato grosso.",
    "whyUseIt": "• Oligoelementi e una nota marina\n• Una consistenza grossa\n• Usare lo 0,5–3 % del mix secco",
    "inTheDough": "Assorbe liquido; l'impasto si rassoda un po'.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Un lento rilascio marino e minerale.",
    "watchOut": "• Molto ricca di iodio\n• Salata",
    "comparedWith[0].text": "Il kelp in polvere è fine.",
}

TECHNICAL["keramine_hd"] = {
    "identity.shortDefinition": "Keramine HD: una polvere attrattiva a ricetta proprietaria ad alta densità di amminoacidi e peptidi, con circa il 20 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge amminoacidi e peptidi concentrati.",
    "primaryFunctions[1]": "Aggiunge un gusto solubile che viene rilasciato in fretta.",
    "mechanisms[0].summary": "I suoi composti sapidi solubili si sciolgono e vengono rilasciati in fretta dall'esca; peptidi e amminoacidi liberi danno un segnale sapido.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, dosato secondo l'etichetta.",
    "doughEffects.summary": "Si scioglie nei liquidi; nessun effetto sulla legatura.",
    "cookingEffects.summary": "In gran parte stabile in bollitura; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Un rilascio di gusto rapido nelle prime ore.",
    "limitations[0]": "La ricetta la decide il produttore; effetto e forza non si possono verificare dall'etichetta.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso e all'asciutto.",
    "comparisons[0].summary": "Entrambi sono polveri amminoacidiche proprietarie; il {{ingredient:keramine_hd}} è quello più ricco di peptidi e più sapido.",
}

PLAIN["keramine_hd"] = {
    "whatIsIt": "Una polvere di marca sapida di amminoacidi e peptidi.",
    "whyUseIt": "• Aggiunge amminoacidi e peptidi concentrati.\n• Rilascia gusto in fretta\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto non cambia.",
    "duringCooking": "Resiste per lo più alla bollitura.",
    "finishedBait": "Rapido rilascio di gusto.",
    "watchOut": "• Ricetta del produttore: la forza varia\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "L'Aminol è un'altra polvere amminoacidica di marca.",
}

TECHNICAL["koji_fermented_grain_extract"] = {
    "identity.shortDefinition": "Estratto di riso e soia fermentati con koji; sapido e ricco di umami.",
    "primaryFunctions[0]": "Aggiunge un gusto fermentato sapido e umami.",
    "primaryFunctions[1]": "Viene rilasciato in fretta dall'esca.",
    "mechanisms[0].summary": "Gli enzimi della muffa koji scompongono l'amido in zuccheri e la proteina in amminoacidi liberi, dando note dolci e umami.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio fermentato, sapido e umami.",
    "limitations[0]": "Spesso salato: troppo rende le esche aspre.",
    "limitations[1]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "L'{{ingredient:fermented_soy_extract}} è di sola soia e più sapido.",
}

PLAIN["koji_fermented_grain_extract"] = {
    "whatIsIt": "Un estratto di riso e soia fermentati con koji; sapido.",
    "whyUseIt": "• Gusto fermentato sapido e umami\n• Rilascia in fretta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Esche con un rilascio fermentato, sapido e umami.",
    "watchOut": "• Spesso salato: usarne poco\n• I prodotti variano",
    "comparedWith[0].text": "L'estratto di soia è più sapido.",
}

TECHNICAL["kola_nut_powder"] = {
    "identity.shortDefinition": "Noce di cola in polvere: noce di cola macinata; amara e ricca di caffeina.",
    "primaryFunctions[0]": "Aggiunge una nota amara.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "Caffeina, teobromina e i composti aromatici sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con una nota amara che dura.",
    "limitations[0]": "Le affermazioni su un effetto stimolante sui pesci non sono provate.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "La cannella è dolce e aromatica; la {{ingredient:kola_nut_powder}} è amara.",
}

PLAIN["kola_nut_powder"] = {
    "whatIsIt": "Noce di cola macinata.",
    "whyUseIt": "• Aggiunge una nota amara\n• Forte in piccole quantità\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con una nota amara.",
    "watchOut": "• Effetto sui pesci non provato\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "La cannella è dolce.",
}

TECHNICAL["krill_flavour"] = {
    "identity.shortDefinition": "Aroma krill: un aroma concentrato di krill.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi alla farina di pesce e al krill.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La farina di krill porta vere proteine e attrattori; l'{{ingredient:krill_flavour}} solo l'odore.",
}

PLAIN["krill_flavour"] = {
    "whatIsIt": "Un aroma di krill, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Forte odore marino",
    "comparedWith[0].text": "La farina di krill è cibo; questo è solo aroma.",
}

TECHNICAL["krill_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico liquido di krill antartico; un attrattore solubile per ammolli e pasta. Così come fornito, circa il 12 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di krill, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco come parte del liquido d'impasto delle esche al krill e marine, dove aggiunge il gusto solubile di krill che la farina rilascia solo lentamente; anche come ammollo per inneschi.",
    "doughEffects.summary": "Un liquido rosa e salato che conta come parte dell'acqua d'impasto; ammorbidisce un po' la pasta, quindi una volta aggiunto versare lentamente l'ultima acqua.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:krill_hydrolysate_powder}} è la forma essiccata per il mix secco.",
}

PLAIN["krill_hydrolysate"] = {
    "whatIsIt": "Un idrolizzato liquido di krill.",
    "whyUseIt": "• Rapido gusto di krill in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come parte dell'acqua: aggiungere lentamente l'ultima acqua.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "La versione in polvere va nel mix secco.",
}

TECHNICAL["l_arginine"] = {
    "identity.shortDefinition": "L-arginina: un singolo amminoacido libero come polvere cristallina pura; ben solubile, circa 150 g/l; leggermente amara e alcalina.",
    "primaryFunctions[0]": "È uno dei migliori stimolanti del gusto per le carpe.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; spesso abbinata ad amminoacidi dolci.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "La sua reazione basica alza leggermente il pH, il che indebolisce i conservanti acidi.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-lisina si usa soprattutto per colmare una lacuna nutrizionale; la {{ingredient:l_arginine}} si sceglie più per il gusto.",
}

PLAIN["l_arginine"] = {
    "whatIsIt": "L-arginina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• È uno dei migliori stimolanti del gusto per le carpe\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Può indebolire i conservanti acidi\n• Non conta come proteina",
    "comparedWith[0].text": "La lisina serve soprattutto per il nutrimento; l'arginina più per il gusto.",
}

TECHNICAL["l_asparagine"] = {
    "identity.shortDefinition": "L-asparagina: un singolo amminoacido libero come polvere cristallina pura; poco solubile, circa 25 g/l; dal gusto delicato.",
    "primaryFunctions[0]": "Aggiunge un nutriente delicato con un debole effetto sul gusto.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "È solo poco solubile, quindi viene rilasciata lentamente: la parte che si scioglie raggiunge l'acqua attorno all'esca, dove le carpe la gustano con le labbra e i barbigli, e il resto rimane nell'esca.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; soprattutto per il nutrimento.",
    "doughEffects.summary": "Resta per lo più non disciolta come polvere fine nell'impasto; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata lentamente nel primo giorno in acqua; una parte resta finché l'esca non si disfa.",
    "limitations[0]": "Effetto sul gusto debole: non è un attrattore.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "L'acido aspartico è il suo parente acido; la {{ingredient:l_asparagine}} è più delicata e un po' più solubile.",
}

PLAIN["l_asparagine"] = {
    "whatIsIt": "L-asparagina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge un nutriente delicato con un debole effetto sul gusto\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata lentamente nel primo giorno.",
    "watchOut": "• Attrattore debole\n• Non conta come proteina",
    "comparedWith[0].text": "L'acido aspartico è acido; l'asparagina è più delicata.",
}

TECHNICAL["l_cysteine"] = {
    "identity.shortDefinition": "L-cisteina (come cloridrato): un singolo amminoacido libero come polvere cristallina pura; si scioglie facilmente; ha un odore solforoso.",
    "primaryFunctions[0]": "Aggiunge un gusto solforoso, di carne, a cui le carpe rispondono.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; dosare basso per via dell'odore.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Il suo cloridrato è acido e all'aria si ossida in cistina.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-cistina è la forma ossidata e insolubile che non rilascia nulla; la {{ingredient:l_cysteine}} si scioglie e ha odore.",
}

PLAIN["l_cysteine"] = {
    "whatIsIt": "L-cisteina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge un gusto solforoso, di carne, a cui le carpe rispondono\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Forte odore di zolfo in sovradosaggio\n• Non conta come proteina",
    "comparedWith[0].text": "La cistina è la forma insolubile; la cisteina rilascia.",
}

TECHNICAL["l_cystine"] = {
    "identity.shortDefinition": "L-cistina: un singolo amminoacido libero come polvere cristallina pura; praticamente insolubile, circa 0,1 g/l; quasi insapore.",
    "primaryFunctions[0]": "Aggiunge un amminoacido solforato per il nutrimento, senza gusto.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie poco, quindi l'esca ne rilascia poco; agisce soprattutto come nutrimento.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; non rilascia nulla.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Resta per lo più dentro l'esca e viene liberata solo man mano che l'esca si disfa.",
    "limitations[0]": "Nessun rilascio e nessuna attrazione.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-cisteina si scioglie e dà la nota solforosa; la {{ingredient:l_cystine}} resta nell'esca.",
}

PLAIN["l_cystine"] = {
    "whatIsIt": "L-cistina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge un amminoacido solforato per il nutrimento, senza gusto\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Resta nell'esca; ne viene rilasciato pochissimo.",
    "watchOut": "• Nessun effetto attrattivo\n• Non conta come proteina",
    "comparedWith[0].text": "La cisteina si scioglie e ha odore; la cistina né l'uno né l'altro.",
}

TECHNICAL["l_glutamine"] = {
    "identity.shortDefinition": "L-glutammina: un singolo amminoacido libero come polvere cristallina pura; moderatamente solubile, circa 40 g/l; leggermente sapida.",
    "primaryFunctions[0]": "Aggiunge un leggero gusto sapido e nutrimento.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; tenere presente che in un'esca bollita e conservata si trasforma lentamente in glutammato.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Non è stabile nelle esche umide conservate.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "L'acido glutammico è la forma acida; la {{ingredient:l_glutamine}} è più solubile e con il calore e il tempo si trasforma in parte in glutammato.",
}

PLAIN["l_glutamine"] = {
    "whatIsIt": "L-glutammina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge un leggero gusto sapido e nutrimento\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Cambia nelle esche conservate\n• Non conta come proteina",
    "comparedWith[0].text": "La glutammina col tempo si trasforma in parte in glutammato.",
}

TECHNICAL["l_histidine"] = {
    "identity.shortDefinition": "L-istidina: un singolo amminoacido libero come polvere cristallina pura; moderatamente solubile, circa 45 g/l; dà la nota sapida del tonno e degli altri pesci a carne scura.",
    "primaryFunctions[0]": "Aggiunge la nota sapida e di pesce dei pesci a carne scura.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; adatta alle esche al pesce e al tonno.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Da sola è uno stimolante moderato.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La taurina è un acido solfonico che molti pesci avvertono con forza; la {{ingredient:l_histidine}} dà la nota di pesce a carne scura.",
}

PLAIN["l_histidine"] = {
    "whatIsIt": "L-istidina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge la nota sapida e di pesce dei pesci a carne scura\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Da sola è un attrattore moderato\n• Non conta come proteina",
    "comparedWith[0].text": "La taurina è un altro stimolante; l'istidina sa di pesce a carne scura.",
}

TECHNICAL["l_isoleucine"] = {
    "identity.shortDefinition": "L-isoleucina: un singolo amminoacido libero come polvere cristallina pura; poco solubile, circa 40 g/l; amara.",
    "primaryFunctions[0]": "Colma una lacuna di amminoacidi a catena ramificata; uno stimolante debole.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "È solo poco solubile, quindi viene rilasciata lentamente: la parte che si scioglie raggiunge l'acqua attorno all'esca, dove le carpe la gustano con le labbra e i barbigli, e il resto rimane nell'esca.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; dosare basso per via dell'amaro.",
    "doughEffects.summary": "Resta per lo più non disciolta come polvere fine nell'impasto; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata lentamente nel primo giorno in acqua; una parte resta finché l'esca non si disfa.",
    "limitations[0]": "Amara: uno stimolante debole.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-valina è più solubile e agrodolce; la {{ingredient:l_isoleucine}} è più amara.",
}

PLAIN["l_isoleucine"] = {
    "whatIsIt": "L-isoleucina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Colma una lacuna di amminoacidi a catena ramificata; uno stimolante debole\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata lentamente nel primo giorno.",
    "watchOut": "• Amara: dosare basso\n• Non conta come proteina",
    "comparedWith[0].text": "La valina è meno amara.",
}

TECHNICAL["l_leucine"] = {
    "identity.shortDefinition": "L-leucina: un singolo amminoacido libero come polvere cristallina pura; poco solubile, circa 24 g/l; amara.",
    "primaryFunctions[0]": "Colma una lacuna di amminoacidi a catena ramificata; uno stimolante debole per le carpe.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "È solo poco solubile, quindi viene rilasciata lentamente: la parte che si scioglie raggiunge l'acqua attorno all'esca, dove le carpe la gustano con le labbra e i barbigli, e il resto rimane nell'esca.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; soprattutto per il nutrimento.",
    "doughEffects.summary": "Resta per lo più non disciolta come polvere fine nell'impasto; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata lentamente nel primo giorno in acqua; una parte resta finché l'esca non si disfa.",
    "limitations[0]": "Amara e debole come attrattore.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "Entrambe sono amminoacidi amari a catena ramificata; la {{ingredient:l_leucine}} è la meno solubile.",
}

PLAIN["l_leucine"] = {
    "whatIsIt": "L-leucina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Colma una lacuna di amminoacidi a catena ramificata; uno stimolante debole per le carpe\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata lentamente nel primo giorno.",
    "watchOut": "• Amara: soprattutto per il nutrimento\n• Non conta come proteina",
    "comparedWith[0].text": "Entrambe sono amare; la leucina si scioglie meno.",
}

TECHNICAL["l_lysine"] = {
    "identity.shortDefinition": "L-lisina (come cloridrato): un singolo amminoacido libero come polvere cristallina pura; molto solubile; leggermente amara.",
    "primaryFunctions[0]": "Corregge la carenza di lisina dei mix a base di frumento e mais.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; si usa dove dominano le farine di cereali.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Aggiunge poca attrazione.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-metionina corregge la carenza di amminoacidi solforati delle farine vegetali; la {{ingredient:l_lysine}} corregge la carenza di lisina dei cereali.",
}

PLAIN["l_lysine"] = {
    "whatIsIt": "L-lisina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Corregge la carenza di lisina dei mix a base di frumento e mais\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Soprattutto per il nutrimento\n• Non conta come proteina",
    "comparedWith[0].text": "La metionina colma un'altra lacuna.",
}

TECHNICAL["l_methionine"] = {
    "identity.shortDefinition": "L-metionina: un singolo amminoacido libero come polvere cristallina pura; moderatamente solubile, circa 55 g/l; ha una nota solforosa.",
    "primaryFunctions[0]": "Corregge la carenza di metionina dei mix costruiti su farine vegetali.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; utile con le proteine di soia e di pisello.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Odore di zolfo a dosi più alte.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-lisina colma la lacuna dei cereali; la {{ingredient:l_methionine}} colma quella delle farine di legumi.",
}

PLAIN["l_methionine"] = {
    "whatIsIt": "L-metionina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Corregge la carenza di metionina dei mix costruiti su farine vegetali\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Odore di zolfo in sovradosaggio\n• Non conta come proteina",
    "comparedWith[0].text": "La lisina colma un'altra lacuna.",
}

TECHNICAL["l_ornithine"] = {
    "identity.shortDefinition": "L-ornitina (come cloridrato): un singolo amminoacido libero come polvere cristallina pura; molto solubile; dal gusto delicato.",
    "primaryFunctions[0]": "Aggiunge un amminoacido solubile con un effetto sulle carpe poco conosciuto.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; sperimentale più che collaudata.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Poche prove di un effetto attrattivo.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-arginina è lo stimolante più conosciuto; la {{ingredient:l_ornithine}} le è affine ma poco studiata nelle carpe.",
}

PLAIN["l_ornithine"] = {
    "whatIsIt": "L-ornitina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge un amminoacido solubile con un effetto sulle carpe poco conosciuto\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Poche prove che attiri\n• Non conta come proteina",
    "comparedWith[0].text": "L'arginina è la scelta più conosciuta.",
}

TECHNICAL["l_phenylalanine"] = {
    "identity.shortDefinition": "L-fenilalanina: un singolo amminoacido libero come polvere cristallina pura; poco solubile, circa 28 g/l; amara.",
    "primaryFunctions[0]": "Colma una lacuna di amminoacidi aromatici; uno stimolante debole.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "È solo poco solubile, quindi viene rilasciata lentamente: la parte che si scioglie raggiunge l'acqua attorno all'esca, dove le carpe la gustano con le labbra e i barbigli, e il resto rimane nell'esca.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; soprattutto per il nutrimento.",
    "doughEffects.summary": "Resta per lo più non disciolta come polvere fine nell'impasto; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata lentamente nel primo giorno in acqua; una parte resta finché l'esca non si disfa.",
    "limitations[0]": "Amara; debole come attrattore.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-tirosina è praticamente insolubile; la {{ingredient:l_phenylalanine}} si scioglie un po' ed è il suo precursore.",
}

PLAIN["l_phenylalanine"] = {
    "whatIsIt": "L-fenilalanina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Colma una lacuna di amminoacidi aromatici; uno stimolante debole\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata lentamente nel primo giorno.",
    "watchOut": "• Amara: soprattutto per il nutrimento\n• Non conta come proteina",
    "comparedWith[0].text": "La tirosina non si scioglie quasi.",
}

TECHNICAL["l_proline"] = {
    "identity.shortDefinition": "L-prolina: un singolo amminoacido libero come polvere cristallina pura; estremamente solubile; dolce.",
    "primaryFunctions[0]": "È uno degli stimolanti amminoacidici più forti per le carpe.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; una delle preferite nelle miscele di amminoacidi dolci e di pesce.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Costosa: usarla dove il rilascio conta di più.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "Entrambe sono stimolanti forti e dolci; la {{ingredient:l_proline}} si scioglie ancora più facilmente.",
}

PLAIN["l_proline"] = {
    "whatIsIt": "L-prolina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• È uno degli stimolanti amminoacidici più forti per le carpe\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Costosa al kg\n• Non conta come proteina",
    "comparedWith[0].text": "Entrambe sono forti e dolci.",
}

TECHNICAL["l_serine"] = {
    "identity.shortDefinition": "L-serina: un singolo amminoacido libero come polvere cristallina pura; molto solubile, circa 250 g/l; dolce.",
    "primaryFunctions[0]": "Aggiunge uno stimolo gustativo dolce moderato.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; abbinata a glicina e alanina.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Solo uno stimolante moderato.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La glicina costa meno e ha un effetto simile; la {{ingredient:l_serine}} aggiunge varietà a una miscela.",
}

PLAIN["l_serine"] = {
    "whatIsIt": "L-serina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge uno stimolo gustativo dolce moderato\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Un attrattore moderato\n• Non conta come proteina",
    "comparedWith[0].text": "La glicina costa meno ed è simile.",
}

TECHNICAL["l_threonine"] = {
    "identity.shortDefinition": "L-treonina: un singolo amminoacido libero come polvere cristallina pura; solubile, circa 90 g/l; leggermente dolce.",
    "primaryFunctions[0]": "Aggiunge uno stimolo gustativo moderato e colma una lacuna nutrizionale.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; utile nei mix ricchi di cereali.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Uno stimolante moderato.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-serina è più dolce; la {{ingredient:l_threonine}} si sceglie tanto per il nutrimento quanto per il gusto.",
}

PLAIN["l_threonine"] = {
    "whatIsIt": "L-treonina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge uno stimolo gustativo moderato e colma una lacuna nutrizionale\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Un attrattore moderato\n• Non conta come proteina",
    "comparedWith[0].text": "La serina è più dolce.",
}

TECHNICAL["krill_hydrolysate_powder"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico di krill antartico atomizzato; un attrattore rosa solubile. Così come fornito, circa il 70 per cento di proteine e il 6 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di krill rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolto nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si scioglie nelle uova e nel liquido e rende l'impasto più morbido e appiccicoso; lega pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarlo ben chiuso e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "La {{ingredient:krill_meal}} è la farina intera: più lenta, più oleosa e parte del corpo dell'esca; l'idrolizzato rilascia subito il gusto di krill.",
}

PLAIN["krill_hydrolysate_powder"] = {
    "whatIsIt": "Krill atomizzato scomposto dagli enzimi; un attrattore rosa solubile. Circa il 70 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di krill rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie e rende l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppo dà esche morbide e poco durature\n• Conservarlo ben chiuso: richiama umidità\n• In grandi quantità può essere amaro",
    "comparedWith[0].text": "La farina di krill costruisce l'esca e rilascia lentamente; l'idrolizzato rilascia subito.",
}

TECHNICAL["krill_oil"] = {
    "identity.shortDefinition": "Olio di krill: olio estratto dal krill antartico; omega-3 legati ai fosfolipidi, colorato di rosso dall'astaxantina.",
    "primaryFunctions[0]": "Aggiunge un aroma di crostaceo, colore rosso ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Si aggiunge da 5 a 50 ml per kg di mix secco, di solito alla dose bassa e accanto a un olio di pesce più economico, per la nota di krill e di astaxantina che porta.",
    "doughEffects.summary": "Usato a pochi millilitri, tinge l'impasto di rosso arancio e cambia appena come si rolla; è troppo costoso per fare da olio di massa.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Costoso per un olio da esche.",
    "comparisons[0].summary": "L'olio di pesce porta i suoi omega-3 come trigliceridi; l'{{ingredient:krill_oil}} come fosfolipidi, che si disperdono più facilmente in acqua, più l'astaxantina.",
}

PLAIN["krill_oil"] = {
    "whatIsIt": "Olio di krill antartico.",
    "whyUseIt": "• Aggiunge un aroma di crostaceo e colore rosso\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Pochi ml tingono l'impasto di rosso; si rolla come prima.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Costa molto",
    "comparedWith[0].text": "L'olio di pesce costa meno; l'olio di krill si distribuisce più facilmente in acqua.",
}

TECHNICAL["l_tryptophan"] = {
    "identity.shortDefinition": "L-triptofano: un singolo amminoacido libero come polvere cristallina pura; poco solubile, circa 11 g/l; amaro.",
    "primaryFunctions[0]": "Colma una carenza di triptofano per il nutrimento.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie poco, quindi l'esca ne rilascia poco; agisce soprattutto come nutrimento.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; usarlo per il nutrimento, non per l'attrazione.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portato come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Resta per lo più dentro l'esca e viene liberato solo man mano che l'esca si disfa.",
    "limitations[0]": "Amaro e debole come attrattore.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-lisina è di solito la prima carenza dei mix di cereali; il {{ingredient:l_tryptophan}} conta nei mix a base di mais.",
}

PLAIN["l_tryptophan"] = {
    "whatIsIt": "L-triptofano: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Colma una carenza di triptofano per il nutrimento\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Resta nell'esca; ne viene rilasciato pochissimo.",
    "watchOut": "• Amaro: solo per il nutrimento\n• Non conta come proteina",
    "comparedWith[0].text": "La lisina è di solito la prima carenza.",
}

TECHNICAL["l_tyrosine"] = {
    "identity.shortDefinition": "L-tirosina: un singolo amminoacido libero come polvere cristallina pura; praticamente insolubile, circa 0,5 g/l; quasi insapore.",
    "primaryFunctions[0]": "Aggiunge un amminoacido aromatico solo per il nutrimento.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie poco, quindi l'esca ne rilascia poco; agisce soprattutto come nutrimento.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; non rilascia nulla.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Resta per lo più dentro l'esca e viene liberata solo man mano che l'esca si disfa.",
    "limitations[0]": "Nessun rilascio e nessuna attrazione.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-fenilalanina si scioglie un po'; la {{ingredient:l_tyrosine}} praticamente per nulla.",
}

PLAIN["l_tyrosine"] = {
    "whatIsIt": "L-tirosina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge un amminoacido aromatico solo per il nutrimento\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Resta nell'esca; ne viene rilasciato pochissimo.",
    "watchOut": "• Nessun effetto attrattivo\n• Non conta come proteina",
    "comparedWith[0].text": "La fenilalanina si scioglie un po'; la tirosina per nulla.",
}

TECHNICAL["l_valine"] = {
    "identity.shortDefinition": "L-valina: un singolo amminoacido libero come polvere cristallina pura; solubile, circa 88 g/l; agrodolce.",
    "primaryFunctions[0]": "Aggiunge uno stimolo agrodolce moderato.",
    "primaryFunctions[1]": "Completa il profilo amminoacidico dell'esca.",
    "mechanisms[0].summary": "Si scioglie facilmente, quindi viene rilasciata dall'esca nell'acqua circostante, dove le carpe la gustano con le labbra e i barbigli.",
    "practicalUses.summary": "Dallo 0,1 all'1 per cento del mix secco; il più solubile degli amminoacidi a catena ramificata.",
    "doughEffects.summary": "Si scioglie nell'uovo o viene portata come polvere fine; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Stabile in una normale bollitura; una piccola parte può imbrunire con gli zuccheri (reazione di Maillard).",
    "finishedBaitEffects.summary": "Viene rilasciata con la frazione solubile nelle prime ore in acqua.",
    "limitations[0]": "Nota amara a dosi più alte.",
    "limitations[1]": "Nel catalogo non conta come proteina: gli amminoacidi liberi si inseriscono a parte rispetto alla proteina di massa.",
    "comparisons[0].summary": "La L-leucina si scioglie molto meno ed è più amara; la {{ingredient:l_valine}} rilascia meglio.",
}

PLAIN["l_valine"] = {
    "whatIsIt": "L-valina: un solo amminoacido puro in polvere.",
    "whyUseIt": "• Aggiunge uno stimolo agrodolce moderato\n• Completa gli amminoacidi del mix\n• Usare lo 0,1–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Viene rilasciata dall'esca nelle prime ore.",
    "watchOut": "• Amara in sovradosaggio\n• Non conta come proteina",
    "comparedWith[0].text": "La leucina si scioglie meno ed è più amara.",
}

TECHNICAL["lactalbumin"] = {
    "identity.shortDefinition": "Lattoalbumina: proteina del siero precipitata col calore, insolubile e che fa presa soda. Così come fornita, circa l'80 per cento di proteine e il 2 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina del latte molto nutriente con una consistenza soda e aperta.",
    "primaryFunctions[1]": "Dà corpo senza rendere l'esca gommosa come la caseina.",
    "primaryFunctions[2]": "Assorbe liquido e rassoda l'esca bollita.",
    "mechanisms[0].summary": "La proteina del siero coagulata col calore non è più solubile: resta nell'impasto come particelle morbide e assorbenti con un eccellente equilibrio di amminoacidi.",
    "mechanisms[1].summary": "Le particelle assorbono liquido e sono tenute dall'uovo e dall'eventuale caseinato, dando una struttura soda ma aperta.",
    "practicalUses.summary": "Si usa dal 3 al 20 per cento del mix secco nelle basi di proteine del latte, spesso con caseinati o siero per la legatura e il rilascio.",
    "doughEffects.summary": "La lattoalbumina insolubile assorbe liquido senza sciogliersi e dà un impasto aperto, asciutto al tatto, che si rolla pulito; essendo già coagulata, aggiunge massa soda più che legatura.",
    "cookingEffects.summary": "Si rassoda con l'uovo in bollitura senza diventare dura come la caseina.",
    "finishedBaitEffects.summary": "Esche sode dalla consistenza aperta che rilasciano poco di proprio ma lasciano uscire gli altri attrattori.",
    "limitations[0]": "Rilascia poca attrazione propria.",
    "limitations[1]": "Più cara della caseina.",
    "comparisons[0].summary": "Le {{ingredient:whey_protein}} sono la stessa proteina lasciata solubile: rilasciano e fanno presa col calore; la lattoalbumina è già coagulata, quindi resta insolubile e rilascia poco.",
}

PLAIN["lactalbumin"] = {
    "whatIsIt": "Proteina del siero coagulata col calore: insolubile, fa presa soda ed è molto nutriente. Circa l'80 per cento di proteine.",
    "whyUseIt": "• Proteina del latte molto nutriente\n• Corpo senza gommosità\n• Rassoda l'esca bollita",
    "inTheDough": "Aperta e asciutta al tatto; si rolla pulita.",
    "duringCooking": "Si rassoda con l'uovo ma resta meno dura della caseina.",
    "finishedBait": "Esche sode e aperte che lasciano uscire gli altri aromi.",
    "watchOut": "• Poco gusto proprio\n• Costa più della caseina",
    "comparedWith[0].text": "Le proteine del siero si sciolgono e rilasciano; la lattoalbumina è già coagulata e resta nell'esca.",
}

TECHNICAL["lactolam_85_15"] = {
    "identity.shortDefinition": "Lactolam 85/15: una miscela di marca di proteine del latte, 85 parti di lattoalbumina e 15 di caseinato. Così come fornita, circa l'84 per cento di proteine e il 2 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina del latte molto nutriente con una consistenza soda e aperta.",
    "primaryFunctions[1]": "Dà corpo senza rendere l'esca gommosa come la caseina.",
    "primaryFunctions[2]": "Lega bene nell'esca bollita.",
    "mechanisms[0].summary": "La proteina del siero coagulata col calore non è più solubile: resta nell'impasto come particelle morbide e assorbenti con un eccellente equilibrio di amminoacidi.",
    "mechanisms[1].summary": "La quota di caseinato si scioglie e lega le particelle insolubili di lattoalbumina, che poi fanno presa con l'uovo.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco nelle basi di proteine del latte, spesso con caseinati o siero per la legatura e il rilascio.",
    "doughEffects.summary": "Assorbe facilmente il liquido e dà un impasto morbido e lavorabile che si rolla pulito.",
    "cookingEffects.summary": "Si rassoda con l'uovo in bollitura senza diventare dura come la caseina.",
    "finishedBaitEffects.summary": "Esche sode dalla consistenza aperta che rilasciano poco di proprio ma lasciano uscire gli altri attrattori.",
    "limitations[0]": "Rilascia poca attrazione propria.",
    "limitations[1]": "Più cara della caseina.",
    "comparisons[0].summary": "La {{ingredient:lactalbumin}} semplice non ha la quota di caseinato, quindi lega meno; la miscela sta insieme meglio da sola.",
}

PLAIN["lactolam_85_15"] = {
    "whatIsIt": "Una miscela di proteine del latte di lattoalbumina e caseinato, 85 a 15. Circa l'84 per cento di proteine.",
    "whyUseIt": "• Proteina del latte molto nutriente\n• Corpo senza gommosità\n• Rassoda l'esca bollita",
    "inTheDough": "Assorbe facilmente il liquido e si rolla pulita.",
    "duringCooking": "Si rassoda con l'uovo ma resta meno dura della caseina.",
    "finishedBait": "Esche sode e aperte che lasciano uscire gli altri aromi.",
    "watchOut": "• Poco gusto proprio\n• Costa più della caseina",
    "comparedWith[0].text": "La lattoalbumina semplice lega meno.",
}

TECHNICAL["lactose"] = {
    "identity.shortDefinition": "Lattosio (zucchero del latte): uno zucchero poco dolce che si scioglie lentamente.",
    "primaryFunctions[0]": "Aggiunge una dolcezza delicata e un carattere lattico.",
    "primaryFunctions[1]": "Fa da riempitivo fine che si scioglie lentamente.",
    "mechanisms[0].summary": "In acqua fredda il lattosio è molto meno solubile del saccarosio, quindi si scioglie lentamente e viene rilasciato gradualmente.",
    "mechanisms[1].summary": "Come zucchero riducente imbrunisce con le proteine durante il riscaldamento.",
    "practicalUses.summary": "Dall'1 all'8 per cento del mix secco; comune nei mix di proteine del latte.",
    "doughEffects.summary": "Polveroso al tatto; assorbe il liquido lentamente.",
    "cookingEffects.summary": "Scurisce leggermente la pelle.",
    "finishedBaitEffects.summary": "Un delicato rilascio dolce e lattico.",
    "limitations[0]": "Solo leggermente dolce.",
    "limitations[1]": "Nutre i microbi nelle esche umide.",
    "comparisons[0].summary": "Il saccarosio è molto più dolce e più solubile; il {{ingredient:lactose}} è uno zucchero delicato e lento.",
    "comparisons[1].summary": "Il Lactose Stim è uno stimolante aromatizzato a base di lattosio.",
}

PLAIN["lactose"] = {
    "whatIsIt": "Zucchero del latte: poco dolce e lento a sciogliersi.",
    "whyUseIt": "• Una delicata dolcezza lattica\n• Un riempitivo fine\n• Usare l'1–8 % del mix secco",
    "inTheDough": "Polveroso; assorbe il liquido lentamente.",
    "duringCooking": "Scurisce un po' la pelle.",
    "finishedBait": "Un rilascio dolce, delicato e lento.",
    "watchOut": "• Solo leggermente dolce\n• Nutre la muffa nelle esche umide",
    "comparedWith[0].text": "Lo zucchero comune è molto più dolce.",
    "comparedWith[1].text": "Il Lactose Stim è una versione aromatizzata.",
}

TECHNICAL["lactose_stim"] = {
    "identity.shortDefinition": "Lactose Stim: uno stimolante del gusto dolce a base di lattosio.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce e lattico.",
    "primaryFunctions[1]": "Aggiunge un gusto solubile che viene rilasciato in fretta.",
    "mechanisms[0].summary": "I suoi composti sapidi solubili si sciolgono e vengono rilasciati in fretta dall'esca; il lattosio e i composti dolci aggiunti portano un segnale lattico.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, dosato secondo l'etichetta.",
    "doughEffects.summary": "Si scioglie nei liquidi; nessun effetto sulla legatura.",
    "cookingEffects.summary": "In gran parte stabile in bollitura; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Un rilascio di gusto rapido nelle prime ore.",
    "limitations[0]": "La ricetta la decide il produttore; effetto e forza non si possono verificare dall'etichetta.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso e all'asciutto.",
    "comparisons[0].summary": "Il lattosio semplice è solo leggermente dolce; il {{ingredient:lactose_stim}} è aromatizzato e dolcificato.",
}

PLAIN["lactose_stim"] = {
    "whatIsIt": "Una polvere dal gusto dolce e lattico.",
    "whyUseIt": "• Aggiunge un gusto dolce e lattico.\n• Rilascia gusto in fretta\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto non cambia.",
    "duringCooking": "Resiste per lo più alla bollitura.",
    "finishedBait": "Rapido rilascio di gusto.",
    "watchOut": "• Ricetta del produttore: la forza varia\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Il lattosio semplice è più delicato.",
}

TECHNICAL["lecithin_powder"] = {
    "identity.shortDefinition": "Lecitina in polvere disoleata: circa il 95 per cento di fosfolipidi e sostanze grasse affini, un emulsionante naturale.",
    "primaryFunctions[0]": "Distribuisce in modo uniforme oli e aromi oleosi nell'impasto.",
    "primaryFunctions[1]": "Aiuta gli oli a uscire dall'esca in goccioline fini invece che in chiazze.",
    "mechanisms[0].summary": "I fosfolipidi hanno una testa che ama l'acqua e code che amano il grasso; si dispongono all'interfaccia olio-acqua e tengono disperse le goccioline d'olio invece di lasciarle raccogliere.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco, mescolata nelle polveri o prima dispersa nell'olio.",
    "doughEffects.summary": "Gli oli vengono assorbiti in modo più uniforme e l'impasto risulta meno unto.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione.",
    "finishedBaitEffects.summary": "Olio e aromi oleosi vengono rilasciati in modo più uniforme in acqua.",
    "limitations[0]": "Nell'analisi conta come grasso (circa il 95 per cento).",
    "limitations[1]": "Oltre l'1 per cento circa può ammorbidire l'esca e avere un gusto amaro.",
    "comparisons[0].summary": "La lecitina liquida contiene ancora il suo olio di soia; la {{ingredient:lecithin_powder}} disoleata è più facile da dosare in un mix secco.",
}

PLAIN["lecithin_powder"] = {
    "whatIsIt": "Un emulsionante secco ricavato dalla lecitina, la parte grassa della soia.",
    "whyUseIt": "• Distribuisce gli oli in modo uniforme nell'impasto\n• Aiuta gli oli a uscire in goccioline fini\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "L'impasto assorbe l'olio in modo più uniforme e risulta meno unto.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Oli e aromi escono dall'esca in modo più uniforme.",
    "watchOut": "• Conta come grasso\n• Troppa ammorbidisce l'esca e ha un gusto amaro",
    "comparedWith[0].text": "La lecitina liquida contiene ancora il suo olio; la polvere è più facile da mescolare con gli ingredienti secchi.",
}

TECHNICAL["lemon_flavour"] = {
    "identity.shortDefinition": "Aroma limone: un aroma concentrato di limone pungente.",
    "primaryFunctions[0]": "Dà all'esca un odore di agrumi fresco e pungente.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di agrumi vengono soprattutto da terpeni come limonene e citrale, che sono volatili e liposolubili e si ossidano col tempo.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. L'{{ingredient:citric_acid}} lo rende ancora più pungente.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il lime è più vivace e più verde; l'{{ingredient:lemon_flavour}} è più pungente.",
}

PLAIN["lemon_flavour"] = {
    "whatIsIt": "Un aroma di limone pungente, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di agrumi fresco e pungente\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Gli oli di agrumi invecchiano una volta aperti",
    "comparedWith[0].text": "Il lime è più vivace.",
}

TECHNICAL["lime_flavour"] = {
    "identity.shortDefinition": "Aroma lime: un aroma concentrato di lime vivace.",
    "primaryFunctions[0]": "Dà all'esca un odore di agrumi fresco e pungente.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di agrumi vengono soprattutto da terpeni come limonene e citrale, che sono volatili e liposolubili e si ossidano col tempo.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Fresco e pungente.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il limone è più pungente; l'{{ingredient:lime_flavour}} è più verde.",
}

PLAIN["lime_flavour"] = {
    "whatIsIt": "Un aroma di lime vivace, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di agrumi fresco e pungente\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Gli oli di agrumi invecchiano una volta aperti",
    "comparedWith[0].text": "Il limone è più pungente.",
}

TECHNICAL["linseed_meal"] = {
    "identity.shortDefinition": "Panello di semi di lino spremuti; la sua mucillagine lega l'acqua e rende l'impasto scivoloso. Così come fornito, circa il 33 per cento di proteine, il 9 per cento di grassi e il 9 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un delicato fondo di frutta secca e proteine vegetali (33 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "mechanisms[1].summary": "La mucillagine del tegumento si gonfia in acqua e dà all'impasto scorrevolezza e un po' di coesione.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un delicato rilascio di frutta secca.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarlo al fresco e all'asciutto.",
    "limitations[2]": "Il lino crudo contiene composti cianogenici: la bollitura e il trattamento termico li riducono.",
    "comparisons[0].summary": "Il {{ingredient:hemp_seed_meal}} ha più fibra e niente mucillagine; il panello di lino rende l'impasto scivoloso e trattiene l'acqua.",
}

PLAIN["linseed_meal"] = {
    "whatIsIt": "Panello di semi di lino pressati. Circa il 33 per cento di proteine.",
    "whyUseIt": "• Un delicato fondo di frutta secca e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperto.",
    "finishedBait": "Esche aperte con un delicato rilascio di frutta secca.",
    "watchOut": "• Servono uova o leganti\n• Conservarlo al fresco e all'asciutto\n• Il lino crudo va cotto",
    "comparedWith[0].text": "Il panello di canapa non ha la mucillagine scivolosa.",
}

TECHNICAL["liquid_bait_preservative"] = {
    "identity.shortDefinition": "Una miscela conservante liquida pronta per esche a lunga conservazione, di solito glicoli umettanti con sorbato e un acido; la composizione esatta dipende dal prodotto.",
    "primaryFunctions[0]": "Fornisce umettante, antimuffa e acidificante in un unico liquido dosato.",
    "primaryFunctions[1]": "Semplifica la preparazione di esche a lunga conservazione.",
    "mechanisms[0].summary": "Combina più barriere: i glicoli abbassano l'attività dell'acqua, l'acido abbassa il pH e così attiva il conservante ad acido debole che contiene.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,5 al 2 per cento del mix secco (da 5 a 20 ml per kg), oppure come indica l'etichetta; non aggiungere un altro conservante senza controllare l'etichetta.",
    "doughEffects.summary": "Ammorbidisce leggermente l'impasto per il suo contenuto di glicoli.",
    "cookingEffects.summary": "Stabile in bollitura.",
    "finishedBaitEffects.summary": "Le esche chiuse si conservano per mesi se dose e conservazione sono giuste.",
    "limitations[0]": "La composizione varia da prodotto a prodotto; decide la dose in etichetta.",
    "limitations[1]": "Non rimedia a esche bollite troppo poco o conservate bagnate.",
    "comparisons[0].summary": "Il sorbato di potassio è un singolo principio attivo; il {{ingredient:liquid_bait_preservative}} porta più barriere in una, ma la sua composizione la decide il produttore.",
}

PLAIN["liquid_bait_preservative"] = {
    "whatIsIt": "Un conservante liquido già miscelato per esche a lunga conservazione.",
    "whyUseIt": "• Conservazione tutto in uno\n• Facile da dosare\n• Usare 5–20 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto un po' più morbido.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Le esche chiuse si conservano per mesi.",
    "watchOut": "• Seguire l'etichetta: i prodotti variano\n• Conservare comunque le esche all'asciutto e chiuse",
    "comparedWith[0].text": "Il sorbato di potassio è un solo ingrediente; questo liquido ne combina diversi.",
}

TECHNICAL["liquid_betaine"] = {
    "identity.shortDefinition": "Betaina liquida: betaina sciolta in acqua, per ammolli, glug e paste.",
    "primaryFunctions[0]": "Aggiunge betaina ad ammolli e paste senza polvere secca.",
    "primaryFunctions[1]": "Potenzia inneschi e particle come glug.",
    "mechanisms[0].summary": "La betaina (trimetilglicina) è molto solubile ed è uno stimolante alimentare ben documentato per molti pesci; viene rilasciata in fretta dall'esca e continua ad agire in acqua fredda.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,5 al 3 per cento del mix secco (da 5 a 30 ml per kg), oppure si usa come ammollo.",
    "doughEffects.summary": "Aggiunge acqua; ridurre di conseguenza gli altri liquidi.",
    "cookingEffects.summary": "Stabile; come ammollo dopo la bollitura resta vicino alla superficie dell'esca.",
    "finishedBaitEffects.summary": "Un rilascio di gusto forte e rapido, soprattutto dagli inneschi in ammollo.",
    "limitations[0]": "La sua acqua conta nel liquido dell'impasto.",
    "limitations[1]": "La forza dipende dalla concentrazione del prodotto.",
    "comparisons[0].summary": "La polvere è più concentrata; la {{ingredient:liquid_betaine}} è più pratica per gli ammolli.",
}

PLAIN["liquid_betaine"] = {
    "whatIsIt": "Betaina sciolta in acqua.",
    "whyUseIt": "• Betaina facile per ammolli e paste\n• Potenzia gli inneschi\n• Usare 5–30 ml per kg di mix secco",
    "inTheDough": "Aggiunge acqua: usare un po' meno degli altri liquidi.",
    "duringCooking": "Resiste alla bollitura; come ammollo resta in superficie.",
    "finishedBait": "Rilascio di gusto rapido e forte.",
    "watchOut": "• Aggiunge acqua all'impasto\n• I prodotti differiscono per forza",
    "comparedWith[0].text": "La polvere è più forte per grammo.",
}

TECHNICAL["liquid_bloodworm_extract"] = {
    "identity.shortDefinition": "Estratto liquido di larve di chironomo (bloodworm).",
    "primaryFunctions[0]": "Aggiunge il gusto delle larve di chironomo, un cibo naturale delle carpe e di altre specie.",
    "primaryFunctions[1]": "Rilascia in fretta negli ammolli e nella pasta.",
    "mechanisms[0].summary": "L'estrazione porta i composti sapidi solubili: amminoacidi liberi, nucleotidi e sali.",
    "mechanisms[1].summary": "Il gusto delle larve di chironomo è uno che i pesci incontrano nelle loro acque.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio di cibo naturale.",
    "limitations[0]": "Pochi prodotti dichiarano la composizione; la forza è incerta.",
    "limitations[1]": "Conservarlo al fresco e chiuso una volta aperto.",
    "comparisons[0].summary": "L'{{ingredient:bloodworm_hydrolysate_liquid}} porta più proteina digerita.",
}

PLAIN["liquid_bloodworm_extract"] = {
    "whatIsIt": "Un estratto liquido di larve di chironomo (bloodworm).",
    "whyUseIt": "• Gusto di larve di chironomo, un cibo naturale\n• Rilascia in fretta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava.",
    "finishedBait": "Un rapido rilascio di cibo naturale.",
    "watchOut": "• Forza incerta: seguire l'etichetta\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "L'idrolizzato porta più proteine.",
}

TECHNICAL["liquid_crustacean_extract"] = {
    "identity.shortDefinition": "Estratto liquido di gamberetti e granchi. Così come fornito, circa l'8 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di crostaceo, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:crustacean_extract_concentrate}} è il concentrato più forte.",
}

PLAIN["liquid_crustacean_extract"] = {
    "whatIsIt": "Un estratto liquido di gamberetti e granchi.",
    "whyUseIt": "• Rapido gusto di crostaceo in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "Il concentrato è più forte.",
}

TECHNICAL["liquid_fish_protein_concentrate"] = {
    "identity.shortDefinition": "Idrolizzato liquido concentrato di proteine di pesce, circa il 20 per cento di proteine. Così come fornito, circa il 20 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:fish_hydrolysate}} è meno concentrato, quindi ne serve di più per lo stesso effetto.",
}

PLAIN["liquid_fish_protein_concentrate"] = {
    "whatIsIt": "Un idrolizzato liquido concentrato di proteine di pesce.",
    "whyUseIt": "• Rapido gusto di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di pesce è più debole, quindi ne serve di più.",
}

TECHNICAL["liquid_kelp"] = {
    "identity.shortDefinition": "Kelp liquido: estratto di kelp con minerali, betaine e una nota marina.",
    "primaryFunctions[0]": "Aggiunge minerali, betaine e una leggera nota marina.",
    "primaryFunctions[1]": "Completa le esche marine e sapide.",
    "mechanisms[0].summary": "L'estratto di kelp porta minerali marini e iodio, zuccheri solubili come il mannitolo e betaine, che si sciolgono e vengono rilasciati.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un leggero rilascio marino e minerale.",
    "limitations[0]": "Salato e minerale: troppo rende le esche aspre.",
    "limitations[1]": "La sua attrazione è delicata; usarlo come nota di supporto.",
    "comparisons[0].summary": "L'{{ingredient:kelp_extract_liquid}} è più concentrato.",
}

PLAIN["liquid_kelp"] = {
    "whatIsIt": "Estratto liquido di alga (kelp).",
    "whyUseIt": "• Minerali, betaine e una leggera nota di mare\n• Si sposa con esche marine e sapide",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Un leggero rilascio marino e minerale.",
    "watchOut": "• Salato: usarne poco\n• Delicato: una nota di supporto",
    "comparedWith[0].text": "L'estratto di kelp è più forte.",
}

TECHNICAL["liquid_lecithin"] = {
    "identity.shortDefinition": "Lecitina di soia fluida: fosfolipidi ancora sciolti nell'olio di soia, circa il 98 per cento di sostanza grassa e densa come il miele.",
    "primaryFunctions[0]": "Emulsiona gli oli nell'impasto e nel rilascio della boilie.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili.",
    "mechanisms[0].summary": "I fosfolipidi hanno una testa che ama l'acqua e code che amano il grasso; si dispongono all'interfaccia olio-acqua e tengono disperse le goccioline d'olio invece di lasciarle raccogliere.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,5 al 2 per cento del mix secco (da 5 a 20 ml per kg); sbatterla nelle uova o mescolarla nell'olio dell'esca.",
    "doughEffects.summary": "Rende l'impasto più liscio e più malleabile e distribuisce l'olio in modo uniforme.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione.",
    "finishedBaitEffects.summary": "Un rilascio d'olio fine e costante; si usa anche nei glug per tenere gli oli in sospensione.",
    "limitations[0]": "Aggiunge grasso: contarla con gli oli.",
    "limitations[1]": "Molto viscosa e appiccicosa da dosare a freddo; scaldarla delicatamente.",
    "comparisons[0].summary": "La polvere è disoleata e si dosa in un mix secco; la {{ingredient:liquid_lecithin}} aggiunge il suo olio di supporto al grasso dell'esca.",
}

PLAIN["liquid_lecithin"] = {
    "whatIsIt": "Lecitina di soia fluida, un emulsionante ancora nel suo olio.",
    "whyUseIt": "• Distribuisce gli oli in modo uniforme in esche e glug\n• Veicola gli aromi oleosi\n• Usare 5–20 ml per kg di mix secco",
    "inTheDough": "Impasto più liscio e malleabile, con l'olio distribuito in modo uniforme.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Un rilascio d'olio fine e costante.",
    "watchOut": "• Aggiunge grasso\n• Densa a freddo: scaldarla un po'",
    "comparedWith[0].text": "La polvere non ha olio e si mescola con gli ingredienti secchi.",
}

TECHNICAL["liquid_liver"] = {
    "identity.shortDefinition": "Attrattore liquido al fegato; sapido, rosso sangue e molto solubile. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto ricco, sapido, di sangue, che viene rilasciato con forza.",
    "primaryFunctions[1]": "Potenzia le esche sapide, di carne e alla farina di pesce.",
    "primaryFunctions[2]": "Colora le esche di rosso bruno scuro.",
    "mechanisms[0].summary": "L'estrazione in acqua porta i composti solubili del fegato: amminoacidi liberi, nucleotidi, peptidi e pigmenti dell'eme.",
    "mechanisms[1].summary": "Nucleotidi come l'inosina monofosfato e gli amminoacidi liberi sono forti stimolanti del gusto per i pesci.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco alle esche alla farina di pesce e di carne come parte degli ingredienti liquidi, oppure puro come glug; già una piccola quota dà un rilascio sapido rosso sangue.",
    "doughEffects.summary": "Fluido e rosso sangue: tinge l'impasto di bruno scuro e conta per intero come liquido, quindi prende il posto di un po' d'uovo o d'acqua invece di aggiungersi.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura per un rilascio più forte.",
    "finishedBaitEffects.summary": "Esche scure con un forte rilascio sapido.",
    "limitations[0]": "Si guasta in fretta una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Forte: un sovradosaggio domina l'esca.",
    "limitations[2]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "L'{{ingredient:liquid_liver_extract}} è un estratto in acqua concentrato con un contenuto proteico dichiarato.",
}

PLAIN["liquid_liver"] = {
    "whatIsIt": "Un attrattore liquido al fegato; sapido e rosso sangue.",
    "whyUseIt": "• Gusto ricco, sapido, di sangue\n• Potenzia le esche di carne e alla farina di pesce\n• Colore rosso bruno scuro",
    "inTheDough": "Fluido e rosso: colora l'impasto e sostituisce un po' d'uovo.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Esche scure con un forte rilascio sapido.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Forte: non esagerare\n• I prodotti variano",
    "comparedWith[0].text": "L'estratto di fegato liquido è più concentrato.",
}

TECHNICAL["liquid_liver_extract"] = {
    "identity.shortDefinition": "Estratto in acqua concentrato di fegato. Così come fornito, circa il 12 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto ricco, sapido, di sangue, che viene rilasciato con forza.",
    "primaryFunctions[1]": "Potenzia le esche sapide, di carne e alla farina di pesce.",
    "primaryFunctions[2]": "Colora le esche di rosso bruno scuro.",
    "mechanisms[0].summary": "L'estrazione in acqua porta i composti solubili del fegato: amminoacidi liberi, nucleotidi, peptidi e pigmenti dell'eme.",
    "mechanisms[1].summary": "Nucleotidi come l'inosina monofosfato e gli amminoacidi liberi sono forti stimolanti del gusto per i pesci.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura per un rilascio più forte.",
    "finishedBaitEffects.summary": "Esche scure con un forte rilascio sapido.",
    "limitations[0]": "Si guasta in fretta una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Forte: un sovradosaggio domina l'esca.",
    "limitations[2]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "Il {{ingredient:liver_extract_liquid}} è più denso e più concentrato.",
}

PLAIN["liquid_liver_extract"] = {
    "whatIsIt": "Un estratto in acqua concentrato di fegato.",
    "whyUseIt": "• Gusto ricco, sapido, di sangue\n• Potenzia le esche di carne e alla farina di pesce\n• Colore rosso bruno scuro",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Esche scure con un forte rilascio sapido.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Forte: non esagerare\n• I prodotti variano",
    "comparedWith[0].text": "Il concentrato di estratto di fegato è più denso.",
}

TECHNICAL["liquid_mussel_extract"] = {
    "identity.shortDefinition": "Estratto liquido di cottura di cozze; gusto naturale di molluschi. Così come fornito, circa il 6 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di cozza, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:mussel_hydrolysate}} porta più proteina digerita; l'estratto è più leggero.",
}

PLAIN["liquid_mussel_extract"] = {
    "whatIsIt": "Un estratto liquido di cottura di cozze.",
    "whyUseIt": "• Rapido gusto di cozza in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di cozza porta più proteine.",
}

TECHNICAL["liquid_oyster_extract"] = {
    "identity.shortDefinition": "Estratto di cottura di ostriche; una nota dolce di molluschi. Così come fornito, circa il 6 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile e dolce di molluschi, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:oyster_hydrolysate}} porta più proteina digerita.",
}

PLAIN["liquid_oyster_extract"] = {
    "whatIsIt": "Un estratto liquido di cottura di ostriche con una nota dolce di molluschi.",
    "whyUseIt": "• Rapido gusto dolce di molluschi in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di ostrica porta più proteine.",
}

TECHNICAL["liquid_predigested_fish"] = {
    "identity.shortDefinition": "Pesce intero predigerito in forma liquida; peptidi che vengono rilasciati in fretta. Così come fornito, circa il 14 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "Il {{ingredient:predigested_fish_liquid}} è un prodotto molto simile; la forza la decide l'etichetta.",
}

PLAIN["liquid_predigested_fish"] = {
    "whatIsIt": "Pesce intero predigerito in un liquido.",
    "whyUseIt": "• Rapido gusto di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "Il liquido di pesce predigerito è quasi lo stesso.",
}

TECHNICAL["liquid_squid_extract"] = {
    "identity.shortDefinition": "Estratto liquido di calamaro; un attrattore solubile dolce e sapido. Così come fornito, circa l'8 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di calamaro, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:squid_hydrolysate}} porta più proteina digerita.",
}

PLAIN["liquid_squid_extract"] = {
    "whatIsIt": "Un estratto liquido di calamaro, dolce e sapido.",
    "whyUseIt": "• Rapido gusto di calamaro in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di calamaro porta più proteine.",
}

TECHNICAL["liquid_superstim"] = {
    "identity.shortDefinition": "Superstim liquido: una miscela liquida di marca di stimolanti del gusto e dolcificanti per ammolli e pasta.",
    "primaryFunctions[0]": "Rilascia in fretta stimolanti del gusto e dolcezza.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi e pasta.",
    "mechanisms[0].summary": "Stimolanti del gusto e dolcificanti disciolti si diffondono subito fuori dall'esca; i composti esatti sono del produttore.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio dolce.",
    "limitations[0]": "La ricetta è del produttore e non è dichiarata.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro.",
    "comparisons[0].summary": "Lo {{ingredient:minamino_syrup}} si basa sugli amminoacidi; il Superstim su stimolanti e dolcificanti.",
}

PLAIN["liquid_superstim"] = {
    "whatIsIt": "Una miscela liquida di marca di stimolanti del gusto e dolcificanti.",
    "whyUseIt": "• Rapido rilascio dolce e stimolante\n• Per ammolli e pasta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rapido rilascio dolce.",
    "watchOut": "• Ricetta non dichiarata: dosare secondo l'etichetta\n• Troppo ha un gusto aspro",
    "comparedWith[0].text": "Il Minamino si basa sugli amminoacidi.",
}

TECHNICAL["liquid_sweet_fruit_amino"] = {
    "identity.shortDefinition": "Complesso dolce e fruttato di amminoacidi liberi.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto dolce e fruttato.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "Il {{ingredient:summer_amino_compound}} non è aromatizzato ed è bilanciato per l'acqua calda.",
}

PLAIN["liquid_sweet_fruit_amino"] = {
    "whatIsIt": "Un complesso dolce e fruttato di amminoacidi liberi.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo dolce e fruttato",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "Il complesso estivo non è aromatizzato.",
}

TECHNICAL["liquid_yeast"] = {
    "identity.shortDefinition": "Sospensione liquida di lievito; un attrattore sapido ricco di vitamine del gruppo B. Così come fornito, circa l'8 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto di lievito sapido e umami, ricco di nucleotidi.",
    "primaryFunctions[1]": "Fornisce vitamine del gruppo B.",
    "primaryFunctions[2]": "Rilascia con forza.",
    "mechanisms[0].summary": "Il lievito è ricco di nucleotidi come l'inosina e la guanosina monofosfato e di glutammato, che danno il gusto sapido e stimolano l'alimentazione. Nella sospensione buona parte resta dentro le cellule e viene liberata più lentamente.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte della parte solubile si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio sapido di lievito.",
    "limitations[0]": "Può fermentare una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Gusto sapido forte: un sovradosaggio domina.",
    "comparisons[0].summary": "L'{{ingredient:liquid_yeast_extract}} ha le cellule aperte ed è più solubile; la sospensione rilascia più lentamente.",
}

PLAIN["liquid_yeast"] = {
    "whatIsIt": "Una sospensione liquida di lievito; sapida.",
    "whyUseIt": "• Gusto sapido di lievito\n• Vitamine del gruppo B\n• Rilascio forte",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Esche con un rilascio sapido di lievito.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Non esagerare",
    "comparedWith[0].text": "L'estratto di lievito è più solubile.",
}

TECHNICAL["liquid_yeast_extract"] = {
    "identity.shortDefinition": "Estratto di lievito liquido: il contenuto disciolto di cellule di lievito rotte; sapido, solubile e ricco di nucleotidi. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto di lievito sapido e umami, ricco di nucleotidi.",
    "primaryFunctions[1]": "Fornisce vitamine del gruppo B.",
    "primaryFunctions[2]": "Rilascia con forza.",
    "mechanisms[0].summary": "Il lievito è ricco di nucleotidi come l'inosina e la guanosina monofosfato e di glutammato, che danno il gusto sapido e stimolano l'alimentazione. Nell'estratto il contenuto delle cellule è già liberato e disciolto.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte della parte solubile si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio sapido di lievito.",
    "limitations[0]": "Può fermentare una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Gusto sapido forte: un sovradosaggio domina.",
    "comparisons[0].summary": "Il {{ingredient:liquid_yeast}} è la sospensione di cellule intere, più lenta a rilasciare.",
}

PLAIN["liquid_yeast_extract"] = {
    "whatIsIt": "Un estratto di lievito liquido; sapido e solubile.",
    "whyUseIt": "• Gusto sapido di lievito\n• Vitamine del gruppo B\n• Rilascio forte",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura.",
    "finishedBait": "Esche con un rilascio sapido di lievito.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Non esagerare",
    "comparedWith[0].text": "Il lievito liquido rilascia più lentamente.",
}

TECHNICAL["liver_extract_liquid"] = {
    "identity.shortDefinition": "Concentrato denso di estratto di fegato per pasta e ammolli. Così come fornito, circa il 15 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto ricco, sapido, di sangue, che viene rilasciato con forza.",
    "primaryFunctions[1]": "Potenzia le esche sapide, di carne e alla farina di pesce.",
    "primaryFunctions[2]": "Colora le esche di rosso bruno scuro.",
    "mechanisms[0].summary": "L'estrazione in acqua porta i composti solubili del fegato: amminoacidi liberi, nucleotidi, peptidi e pigmenti dell'eme.",
    "mechanisms[1].summary": "Nucleotidi come l'inosina monofosfato e gli amminoacidi liberi sono forti stimolanti del gusto per i pesci.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura per un rilascio più forte.",
    "finishedBaitEffects.summary": "Esche scure con un forte rilascio sapido.",
    "limitations[0]": "Si guasta in fretta una volta aperto: conservarlo al fresco e chiuso.",
    "limitations[1]": "Forte: un sovradosaggio domina l'esca.",
    "limitations[2]": "La composizione varia da prodotto a prodotto.",
    "comparisons[0].summary": "L'{{ingredient:liquid_liver_extract}} è più fluido e un po' più debole.",
}

PLAIN["liver_extract_liquid"] = {
    "whatIsIt": "Un concentrato denso di estratto di fegato.",
    "whyUseIt": "• Gusto ricco, sapido, di sangue\n• Potenzia le esche di carne e alla farina di pesce\n• Colore rosso bruno scuro",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Esche scure con un forte rilascio sapido.",
    "watchOut": "• Conservarlo al fresco e chiuso\n• Forte: non esagerare\n• I prodotti variano",
    "comparedWith[0].text": "L'estratto di fegato liquido è più fluido.",
}

TECHNICAL["liver_flavour"] = {
    "identity.shortDefinition": "Aroma fegato: un aroma concentrato di fegato, sapido e di carne.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina al {{ingredient:liver_powder}}.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il fegato in polvere porta vere proteine e attrattori; l'{{ingredient:liver_flavour}} solo l'odore.",
}

PLAIN["liver_flavour"] = {
    "whatIsIt": "Un aroma di fegato che sa di carne, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Forte odore di carne",
    "comparedWith[0].text": "Il fegato in polvere è cibo; questo è solo aroma.",
}

TECHNICAL["liver_hydrolysate_powder"] = {
    "identity.shortDefinition": "Idrolizzato di fegato atomizzato: un idrolizzato di fegato essiccato a spruzzo e molto solubile, circa il 70 per cento di proteine e il 6 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un rilascio sapido intenso e rapido.",
    "primaryFunctions[1]": "Potenzia le esche per acqua fredda.",
    "mechanisms[0].summary": "Le proteine idrolizzate del fegato si sciolgono quasi del tutto e vengono rilasciate in fretta.",
    "practicalUses.summary": "Dal 2 al 10 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie e rende l'impasto appiccicoso.",
    "cookingEffects.summary": "In parte si dilava durante la bollitura.",
    "finishedBaitEffects.summary": "Rilascio sapido intenso.",
    "limitations[0]": "Igroscopico: conservarlo ben chiuso.",
    "limitations[1]": "Non aggiunge legatura.",
    "comparisons[0].summary": "Un prodotto molto simile; l'{{ingredient:liver_hydrolysate_powder}} risulta un po' più alto in proteine e più basso in grassi.",
}

PLAIN["liver_hydrolysate_powder"] = {
    "whatIsIt": "Idrolizzato di fegato solubile atomizzato.",
    "whyUseIt": "• Rilascio sapido intenso\n• Buono in acqua fredda\n• Usare il 2–10 % del mix secco",
    "inTheDough": "Rende l'impasto appiccicoso.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Rilascio sapido intenso.",
    "watchOut": "• Conservarlo ben chiuso\n• Non lega",
    "comparedWith[0].text": "Il fegato idrolizzato in polvere è molto simile.",
}

TECHNICAL["low_temperature_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce essiccata a bassa temperatura perché la proteina resti molto digeribile. Così come fornita, circa il 70 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (70 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 70 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "mechanisms[2].summary": "L'essiccazione a bassa temperatura limita i danni da calore e l'ossidazione delle proteine, che risultano quindi più digeribili che nelle qualità standard essiccate a vapore.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:lt94_fishmeal}} è una qualità a bassa temperatura con un nome e una digeribilità dichiarata; questa è lo stesso tipo di farina senza quella classificazione specifica.",
}

PLAIN["low_temperature_fishmeal"] = {
    "whatIsIt": "Farina di pesce essiccata a bassa temperatura per mantenere digeribile la proteina. Circa il 70 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La LT94 è una qualità con un nome dello stesso tipo di farina essiccata con delicatezza.",
}

TECHNICAL["lupin_flour"] = {
    "identity.shortDefinition": "Farina di lupino dolce; ricca di proteine e di fibre e povera di amido. Così come fornita, circa il 38 per cento di proteine, il 6 per cento di grassi e il 13 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge a un mix base proteine vegetali economiche (38 per cento) e corpo.",
    "primaryFunctions[1]": "Aiuta a legare l'esca bollita grazie al suo amido e alle sue proteine.",
    "primaryFunctions[2]": "Aggiunge proteine e fibre con poco amido.",
    "mechanisms[0].summary": "L'amido dei legumi si gonfia e gelatinizza in bollitura, e le globuline fanno presa con l'uovo; insieme danno una legatura moderata.",
    "mechanisms[1].summary": "La proteina dei legumi è ricca di lisina ma povera di metionina, quindi completa le proteine dei cereali e animali invece di sostituirle.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco come proteina e riempitivo più economici, abbinata a proteine animali per bilanciare gli amminoacidi.",
    "doughEffects.summary": "Assorbe facilmente il liquido e dà un impasto liscio, un po' pesante.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; le note crude di legume spariscono con la cottura.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un gusto delicato, dolce e di legume.",
    "limitations[0]": "Povera di metionina: da sola non è una proteina completa.",
    "limitations[1]": "Quote alte danno esche dense e pesanti.",
    "limitations[2]": "La farina di legumi cruda contiene inibitori enzimatici; la cottura dell'esca li riduce.",
    "comparisons[0].summary": "La {{ingredient:soya_flour}} ha più proteine; la farina di lupino ha più fibre, quasi niente amido e un gusto più delicato.",
}

PLAIN["lupin_flour"] = {
    "whatIsIt": "Farina di semi di lupino dolce: ricca di proteine e povera di amido. Circa il 38 per cento di proteine.",
    "whyUseIt": "• Proteina vegetale economica e corpo\n• Aiuta l'esca bollita a tenere\n• Aggiunge proteine e fibre con poco amido",
    "inTheDough": "Assorbe facilmente il liquido; l'impasto è liscio e un po' pesante.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca.",
    "finishedBait": "Esche moderatamente sode con un gusto delicato, dolce e di legume.",
    "watchOut": "• Abbinarla a proteine animali\n• Troppa dà esche pesanti\n• Va cotta per essere digeribile",
    "comparedWith[0].text": "La farina di soia ha più proteine; il lupino è più delicato e più fibroso.",
}

TECHNICAL["mackerel_meal"] = {
    "identity.shortDefinition": "Farina di pesce di sgombro, un pesce pelagico grasso; ricca di grassi e pungente. Così come fornita, circa il 65 per cento di proteine e il 12 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (65 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Porta olio di pesce (12 per cento) che aggiunge energia e una scia oleosa che si allarga lentamente.",
    "mechanisms[0].summary": "Circa il 65 per cento di proteine e il 12 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso. L'olio di pesce rende la pasta morbida e un po' unta.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua. L'olio dà una patina in acqua calda ma rallenta il rilascio in acqua fredda.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "limitations[3]": "Le farine oleose rilasciano più lentamente in acqua fredda; usarne meno d'inverno.",
    "comparisons[0].summary": "La {{ingredient:salmon_meal}} ha un livello d'olio simile ma un odore più delicato e più dolce; la farina di sgombro è la più pungente delle due.",
}

PLAIN["mackerel_meal"] = {
    "whatIsIt": "Farina di pesce fatta con lo sgombro. Circa il 65 per cento di proteine e il 12 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Olio di pesce per energia e una scia oleosa",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme. Risulta morbida e un po' unta.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce. In acqua calda lascia una patina oleosa.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere\n• Usarne meno in acqua fredda",
    "comparedWith[0].text": "La farina di salmone è altrettanto oleosa ma più delicata; quella di sgombro è più pungente.",
}

TECHNICAL["maize_grits"] = {
    "identity.shortDefinition": "Granella di mais degerminato grossa; croccante e lenta ad ammorbidirsi. Così come fornita, circa l'8 per cento di proteine e l'1 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di mais e un colore giallo vivo.",
    "primaryFunctions[1]": "Apre la consistenza così che l'esca assorba acqua e si disfi.",
    "primaryFunctions[2]": "Dà una consistenza croccante.",
    "mechanisms[0].summary": "In una normale bollitura l'amido di mais gelatinizza solo sulla superficie delle particelle grosse, quindi le particelle restano distinte e la legatura è da debole a moderata.",
    "mechanisms[1].summary": "Il mais porta carotenoidi gialli e la sua proteina è povera di lisina e triptofano.",
    "practicalUses.summary": "Si usa dal 3 al 40 per cento del mix secco in basi dolci e in stile particle.",
    "doughEffects.summary": "Le particelle grosse assorbono il liquido lentamente e danno un impasto friabile; lasciarlo riposare prima di rollare.",
    "cookingEffects.summary": "Le particelle si ammorbidiscono in superficie e restano distinte; l'esca si rassoda moderatamente.",
    "finishedBaitEffects.summary": "Esche aperte e friabili che si disfano e rilasciano in fretta gli attrattori.",
    "limitations[0]": "Lega poco: le granulometrie grosse hanno bisogno di uova e leganti per tenere.",
    "limitations[1]": "Povera di lisina: un veicolo, non una fonte di proteine.",
    "comparisons[0].summary": "La {{ingredient:cornmeal_coarse}} è integrale e un po' più fine; la granella è degerminata, più dura e più croccante.",
}

PLAIN["maize_grits"] = {
    "whatIsIt": "Particelle di mais degerminato grosse; croccanti.",
    "whyUseIt": "• Gusto dolce di mais e colore giallo\n• Apre la consistenza\n• Dà una consistenza croccante",
    "inTheDough": "Assorbe il liquido lentamente ed è friabile; lasciarlo riposare.",
    "duringCooking": "Le particelle si ammorbidiscono fuori e restano distinte.",
    "finishedBait": "Esche aperte che si disfano in fretta.",
    "watchOut": "• Servono uova e leganti per tenere\n• Proteina scarsa",
    "comparedWith[0].text": "La farina di mais grossa è più morbida.",
}

TECHNICAL["maize_meal"] = {
    "identity.shortDefinition": "Mais intero macinato; un veicolo dolce e giallo vivo dalla consistenza un po' aperta. Così come fornito, circa l'8,5 per cento di proteine e il 3,8 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di mais e un colore giallo vivo.",
    "primaryFunctions[1]": "Apre la consistenza così che l'esca assorba acqua e si disfi.",
    "primaryFunctions[2]": "Fa da veicolo economico e familiare per esche in stile particle.",
    "mechanisms[0].summary": "In una normale bollitura l'amido di mais gelatinizza solo sulla superficie delle particelle grosse, quindi le particelle restano distinte e la legatura è da debole a moderata.",
    "mechanisms[1].summary": "Il mais porta carotenoidi gialli e la sua proteina è povera di lisina e triptofano.",
    "practicalUses.summary": "Si usa dal 3 al 40 per cento del mix secco: una piccola quota ravviva e addolcisce un mix alla farina di pesce o al pastoncino, una grande fa la base aperta e friabile di un'esca in stile particle.",
    "doughEffects.summary": "La farina grossa assorbe l'uovo lentamente e mantiene l'impasto aperto e un po' granuloso, così l'esca cuoce in modo uniforme; non ha glutine e dà corpo, non elasticità.",
    "cookingEffects.summary": "Le particelle si ammorbidiscono in superficie e restano distinte; l'esca si rassoda moderatamente.",
    "finishedBaitEffects.summary": "Esche aperte e friabili che si disfano e rilasciano in fretta gli attrattori.",
    "limitations[0]": "Lega poco: le granulometrie grosse hanno bisogno di uova e leganti per tenere.",
    "limitations[1]": "Povero di lisina: un veicolo, non una fonte di proteine.",
    "comparisons[0].summary": "La {{ingredient:maize_flour}} è macinata più fine e si rolla più liscia.",
}

PLAIN["maize_meal"] = {
    "whatIsIt": "Mais intero macinato: giallo e dolce.",
    "whyUseIt": "• Gusto dolce di mais e colore giallo\n• Apre la consistenza\n• Veicolo economico e familiare",
    "inTheDough": "Mantiene l'impasto aperto e un po' granuloso; dà corpo, non elasticità.",
    "duringCooking": "Le particelle si ammorbidiscono fuori e restano distinte.",
    "finishedBait": "Esche aperte che si disfano in fretta.",
    "watchOut": "• Servono uova e leganti per tenere\n• Proteina scarsa",
    "comparedWith[0].text": "La farina di mais fine è più fine e più liscia.",
}

TECHNICAL["malt_extract"] = {
    "identity.shortDefinition": "Estratto di malto: estratto concentrato di orzo maltato, ricco di maltosio; maltato e dolce.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Aggiunge un aroma di malto e un po' di proteina solubile.",
    "mechanisms[0].summary": "Maltosio e glucosio si sciolgono e legano l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco come parte degli ingredienti liquidi, oppure si usa in ammolli e glug.",
    "doughEffects.summary": "Viscoso e appiccicoso: rende l'impasto più appiccicoso e liscio. Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "Lo {{ingredient:barley_malt_syrup}} è in sostanza lo stesso prodotto; l'etichetta decide forza e colore.",
}

PLAIN["malt_extract"] = {
    "whatIsIt": "Estratto di malto liquido; maltato e dolce.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Aggiunge un aroma di malto e un po' di proteina solubile",
    "inTheDough": "Rende l'impasto più appiccicoso e liscio. Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppo dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "Lo sciroppo di malto d'orzo è in sostanza lo stesso.",
}

TECHNICAL["maltodextrin"] = {
    "identity.shortDefinition": "Maltodestrina: un amido atomizzato, in parte scomposto; appena dolce e rapido a sciogliersi.",
    "primaryFunctions[0]": "Veicola aromi in polvere e liquidi.",
    "primaryFunctions[1]": "Aggiunge massa solubile che esce dall'esca sciogliendosi.",
    "mechanisms[0].summary": "Le sue corte catene di glucosio si sciolgono in fretta, quindi lascia l'esca presto e la apre.",
    "practicalUses.summary": "Dall'1 all'8 per cento del mix secco; è anche il supporto abituale degli aromi in polvere.",
    "doughEffects.summary": "Si scioglie nel liquido e rende l'impasto un po' appiccicoso.",
    "cookingEffects.summary": "Una parte si scioglie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Disgregazione e rilascio un po' più rapidi.",
    "limitations[0]": "Poco gusto e poco valore nutritivo oltre all'energia.",
    "limitations[1]": "Dosi alte rendono l'impasto appiccicoso.",
    "comparisons[0].summary": "Il destrosio è dolce ed è uno zucchero semplice; la {{ingredient:maltodextrin}} è appena dolce e serve soprattutto da supporto.",
}

PLAIN["maltodextrin"] = {
    "whatIsIt": "Un amido in polvere appena dolce che si scioglie in fretta.",
    "whyUseIt": "• Veicola gli aromi in polvere\n• Aiuta le esche a disfarsi\n• Usare l'1–8 % del mix secco",
    "inTheDough": "Si scioglie e rende l'impasto un po' appiccicoso.",
    "duringCooking": "Una parte si scioglie nell'acqua di bollitura.",
    "finishedBait": "Le esche si disfano e rilasciano un po' più in fretta.",
    "watchOut": "• Poco gusto proprio\n• Troppa rende l'impasto appiccicoso",
    "comparedWith[0].text": "Il destrosio è dolce; la maltodestrina non lo è quasi.",
}

TECHNICAL["mango_flavour"] = {
    "identity.shortDefinition": "Aroma mango: un aroma concentrato di mango tropicale.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina ad ananas e panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'ananas è più asprigno; l'{{ingredient:mango_flavour}} è più rotondo e più dolce.",
}

PLAIN["mango_flavour"] = {
    "whatIsIt": "Un aroma di mango tropicale, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "L'ananas è più asprigno.",
}

TECHNICAL["maple_syrup"] = {
    "identity.shortDefinition": "Sciroppo d'acero: linfa d'acero concentrata, soprattutto saccarosio; dolce di caramello e aromatico.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Aggiunge un aroma di caramello e d'acero.",
    "mechanisms[0].summary": "Il saccarosio si scioglie e lega l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco come parte degli ingredienti liquidi, oppure si usa in ammolli e glug.",
    "doughEffects.summary": "Viscoso e appiccicoso: rende l'impasto più appiccicoso e liscio. Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppo dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "Il {{ingredient:honey}} è più denso e floreale; lo sciroppo d'acero è più fluido, con una nota di caramello e d'acero.",
}

PLAIN["maple_syrup"] = {
    "whatIsIt": "Sciroppo d'acero; dolce di caramello e aromatico.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Aggiunge un aroma di caramello e d'acero",
    "inTheDough": "Rende l'impasto più appiccicoso e liscio. Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppo dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "Il miele è più denso e floreale.",
}

TECHNICAL["marine_amino_blend"] = {
    "identity.shortDefinition": "Miscela di amminoacidi liberi marini e betaina.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto marino.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "Al {{ingredient:marine_amino_compound}} manca la betaina aggiunta.",
}

PLAIN["marine_amino_blend"] = {
    "whatIsIt": "Miscela di amminoacidi liberi marini con betaina.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo marino",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppa ha un gusto aspro\n• Conservarla al fresco una volta aperta",
    "comparedWith[0].text": "Il complesso marino non ha betaina aggiunta.",
}

TECHNICAL["marine_amino_compound"] = {
    "identity.shortDefinition": "Amminoacidi liberi da idrolizzati marini in forma liquida.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto marino.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "La {{ingredient:marine_amino_blend}} aggiunge betaina allo stesso tipo di base.",
}

PLAIN["marine_amino_compound"] = {
    "whatIsIt": "Amminoacidi liberi da idrolizzati marini in forma liquida.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo marino",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "La miscela marina aggiunge betaina.",
}

TECHNICAL["marine_blend_oil"] = {
    "identity.shortDefinition": "Miscela di oli marini: una miscela di oli di pesce e di krill per un profilo marino completo.",
    "primaryFunctions[0]": "Aggiunge un aroma marino completo ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarla chiusa, al fresco e al buio, e usarla entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Le proporzioni della miscela dipendono dal prodotto.",
    "comparisons[0].summary": "L'olio di pesce è una sola fonte; la {{ingredient:marine_blend_oil}} aggiunge il krill.",
}

PLAIN["marine_blend_oil"] = {
    "whatIsIt": "Una miscela di oli di pesce e di krill.",
    "whyUseIt": "• Aggiunge un aroma marino completo\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarla chiusa, al fresco e al buio\n• Usarne meno in acqua fredda\n• Le miscele variano",
    "comparedWith[0].text": "L'olio di pesce è una sola fonte.",
}

TECHNICAL["marine_peptide_powder"] = {
    "identity.shortDefinition": "Polvere di peptidi di pesce a basso peso molecolare, da idrolisi enzimatica. Così come fornita, circa l'85 per cento di proteine e il 2 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di pesce rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolto nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si scioglie nelle uova e nel liquido e rende l'impasto più morbido e appiccicoso; lega pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarla ben chiusa e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "La {{ingredient:hydrolyzed_fish_protein}} è scomposta di meno; la polvere di peptidi ha peptidi più piccoli, si scioglie più in fretta e può essere più amara.",
}

PLAIN["marine_peptide_powder"] = {
    "whatIsIt": "Piccoli peptidi di pesce da scomposizione enzimatica. Circa l'85 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di pesce rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie e rende l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppa dà esche morbide e poco durature\n• Conservarla ben chiusa: richiama umidità\n• In grandi quantità può essere amara",
    "comparedWith[0].text": "La proteina di pesce idrolizzata è meno scomposta; i peptidi rilasciano più in fretta ma possono essere amari.",
}

TECHNICAL["marine_phytoplankton_extract"] = {
    "identity.shortDefinition": "Estratto liquido di microalghe marine; una nota verde marina.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile verde e marino, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "L'estrazione porta i composti solubili delle alghe (amminoacidi, zuccheri e sali) e il colore.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "Il {{ingredient:phytoplankton_powder}} è l'alga intera essiccata, soprattutto per il colore; l'estratto si usa per il suo gusto solubile.",
}

PLAIN["marine_phytoplankton_extract"] = {
    "whatIsIt": "Un estratto liquido di alghe marine con una nota verde marina.",
    "whyUseIt": "• Rapido gusto verde e marino in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "Il fitoplancton in polvere è l'alga intera essiccata.",
}

TECHNICAL["marine_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrato raffinato di proteine di pesce, circa l'82 per cento di proteine con pochi grassi e ceneri; non idrolizzato.",
    "primaryFunctions[0]": "Aumenta le proteine marine di un mix con poco olio e poche ceneri.",
    "primaryFunctions[1]": "Lega meglio della farina di pesce o degli idrolizzati.",
    "primaryFunctions[2]": "Rilascia un gusto di pesce moderato.",
    "mechanisms[0].summary": "Ossa e gran parte dell'olio vengono tolti, lasciando la proteina di pesce intatta; una parte è solubile, la maggior parte no.",
    "mechanisms[1].summary": "La proteina intatta assorbe acqua e fa presa con l'uovo, quindi contribuisce alla legatura invece di indebolirla.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco per rinforzare un mix marino senza renderlo più morbido.",
    "doughEffects.summary": "Assorbe liquido e dà un impasto liscio e compatto.",
    "cookingEffects.summary": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBaitEffects.summary": "Esche sode dall'odore pulito con un rilascio marino moderato e costante.",
    "limitations[0]": "Costoso per la sua attrazione, che è moderata.",
    "limitations[1]": "Non è un attrattore a rilascio rapido; aggiungerne uno solubile se serve.",
    "comparisons[0].summary": "La {{ingredient:hydrolyzed_fish_protein}} si scioglie e rilascia subito ma ammorbidisce l'esca; il concentrato lega e rilascia lentamente.",
}

PLAIN["marine_protein_concentrate"] = {
    "whatIsIt": "Proteina di pesce raffinata, circa l'82 per cento di proteine, non scomposta.",
    "whyUseIt": "• Proteine marine con poco olio e poche ossa\n• Lega meglio della farina di pesce\n• Gusto di pesce moderato",
    "inTheDough": "Assorbe liquido e dà un impasto liscio che sta insieme.",
    "duringCooking": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBait": "Esche sode con un rilascio di pesce costante e moderato.",
    "watchOut": "• Costoso per la sua attrazione\n• Aggiungere un attrattore a rilascio rapido se lo si vuole",
    "comparedWith[0].text": "La proteina di pesce idrolizzata rilascia subito ma ammorbidisce l'esca; questo lega e rilascia lentamente.",
}

TECHNICAL["mealworm_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico liquido di larve di tarma della farina.",
    "primaryFunctions[0]": "Aggiunge il gusto delle larve di insetto, un cibo naturale delle carpe e di altre specie.",
    "primaryFunctions[1]": "Rilascia in fretta negli ammolli e nella pasta.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi solubili e amminoacidi liberi.",
    "mechanisms[1].summary": "Il gusto delle larve di insetto è uno che i pesci incontrano nelle loro acque.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi, oppure negli ammolli.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio di cibo naturale.",
    "limitations[0]": "Pochi prodotti dichiarano la composizione; la forza è incerta.",
    "limitations[1]": "Conservarlo al fresco e chiuso una volta aperto.",
    "comparisons[0].summary": "L'{{ingredient:worm_hydrolysate}} porta il gusto del lombrico, un cibo più comune per le carpe.",
}

PLAIN["mealworm_hydrolysate"] = {
    "whatIsIt": "Un idrolizzato liquido di larve di tarma della farina.",
    "whyUseIt": "• Gusto di larve di insetto, un cibo naturale\n• Rilascia in fretta",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava.",
    "finishedBait": "Un rapido rilascio di cibo naturale.",
    "watchOut": "• Forza incerta: seguire l'etichetta\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "L'idrolizzato di lombrico sa di lombrico.",
}

TECHNICAL["mealworm_meal"] = {
    "identity.shortDefinition": "Farina di tarme della farina: larve di tarma gialla della farina essiccate e macinate, circa il 52 per cento di proteine e il 28 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto ricca di grassi con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "La farina di insetti è proteina, grasso e un po' di chitina della cuticola; è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornita, circa il 52 per cento di proteine e il 28 per cento di grassi.",
    "doughEffects.summary": "Unta; assorbe meno liquido delle farine più magre.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide, ricche e dalla consistenza morbida.",
    "limitations[0]": "Molti grassi: tenere d'occhio l'olio totale dell'esca.",
    "limitations[1]": "Conservarla al fresco e ben chiusa: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "La farina di insetti sgrassata è più magra; la {{ingredient:mealworm_meal}} porta molto più grasso.",
}

PLAIN["mealworm_meal"] = {
    "whatIsIt": "Tarme della farina essiccate e macinate.",
    "whyUseIt": "• Proteina di insetto ricca di grassi\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Assorbe liquido; poco altro cambia.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• È molto grassa\n• Conservarla al fresco e ben chiusa",
    "comparedWith[0].text": "La farina di insetti è più magra.",
}

TECHNICAL["meat_and_bone_meal"] = {
    "identity.shortDefinition": "Farina di carne e ossa: carne e ossa lavorate, circa il 50 per cento di proteine e il 10 per cento di grassi, ricca di ceneri e di calcio.",
    "primaryFunctions[0]": "Aggiunge proteine sapide e minerali.",
    "primaryFunctions[1]": "Aggiunge densità.",
    "mechanisms[0].summary": "Buona parte è minerale delle ossa, che aggiunge peso e calcio ma nessuna legatura.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco.",
    "doughEffects.summary": "Granulosa; assorbe il liquido lentamente.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche dense e sapide.",
    "limitations[0]": "Le ceneri alte abbassano la proteina digeribile.",
    "limitations[1]": "In alcuni paesi l'uso e il commercio sono limitati; controllare le norme locali.",
    "comparisons[0].summary": "La farina di pollame è più ricca di proteine e più povera di ceneri; la {{ingredient:meat_and_bone_meal}} porta più minerali.",
}

PLAIN["meat_and_bone_meal"] = {
    "whatIsIt": "Farina di carne e ossa lavorate.",
    "whyUseIt": "• Proteine sapide con minerali\n• Aggiunge peso\n• Usare il 2–15 % del mix secco",
    "inTheDough": "Granulosa al tatto.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche dense e sapide.",
    "watchOut": "• Molte ossa, meno proteine vere\n• Limitata in alcuni paesi",
    "comparedWith[0].text": "La farina di pollame ha più proteine e meno ossa.",
}

TECHNICAL["meat_flavour"] = {
    "identity.shortDefinition": "Aroma carne: un aroma concentrato di carne.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi di carne e di lievito.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il fegato è più ricco e sa più di sangue; l'{{ingredient:meat_flavour}} è una nota di carne generica.",
}

PLAIN["meat_flavour"] = {
    "whatIsIt": "Un aroma di carne, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Forte odore di carne",
    "comparedWith[0].text": "Il fegato è più ricco.",
}

TECHNICAL["melon_flavour"] = {
    "identity.shortDefinition": "Aroma melone: un aroma concentrato di melone bianco fresco.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Leggero e fresco.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'anguria è più verde e più acquosa; l'{{ingredient:melon_flavour}} è più dolce.",
}

PLAIN["melon_flavour"] = {
    "whatIsIt": "Un aroma di melone fresco, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "L'anguria è più fresca.",
}

TECHNICAL["menhaden_meal"] = {
    "identity.shortDefinition": "Farina di pesce americana di menhaden, un pesce grasso simile all'aringa; ricca di grassi e dall'odore forte. Così come fornita, circa il 62 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (62 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 62 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:herring_meal}} ha più proteine e un odore più pulito; la farina di menhaden costa meno, sa di più di olio ed è più pungente.",
}

PLAIN["menhaden_meal"] = {
    "whatIsIt": "Farina di pesce americana fatta con il menhaden. Circa il 62 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di aringa ha più proteine; quella di menhaden costa meno e ha un odore più forte.",
}

TECHNICAL["micellar_casein"] = {
    "identity.shortDefinition": "Caseina micellare: micelle di caseina native separate dal latte scremato per filtrazione, non con acido o caglio. Così come fornita, circa l'85 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Costruisce esche sode e durature come base densa di proteine del latte.",
    "primaryFunctions[1]": "Aumenta il contenuto proteico (85 per cento) quasi senza grassi né lattosio.",
    "primaryFunctions[2]": "Lega una volta idratata, tenendo un impasto povero di farine.",
    "mechanisms[0].summary": "Le micelle native si disperdono lentamente in acqua invece di restare granuli duri, quindi la proteina si idrata gradualmente e addensa l'impasto.",
    "mechanisms[1].summary": "Le particelle di caseina idratate si gonfiano e si compattano in una massa densa e gommosa; la caseina è stabile al calore e non fa presa in bollitura, ma l'uovo che coagula attorno dà una delle strutture più sode nella preparazione delle esche.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco nei mix di proteine del latte e per inneschi duri, di solito bilanciata con un caseinato solubile, siero o un idrolizzato che portano attrazione.",
    "doughEffects.summary": "Assorbe il liquido lentamente: l'impasto sembra secco all'inizio e si irrigidisce col riposo, quindi lasciarlo riposare qualche minuto prima di correggere il liquido.",
    "cookingEffects.summary": "La bollitura fa coagulare l'uovo attorno alla caseina gonfia e dà una pelle resistente e gommosa; le bolliture lunghe induriscono nettamente l'esca.",
    "finishedBaitEffects.summary": "Esche dure e durature che resistono ai pesci di disturbo e si disfano lentamente, con poco rilascio proprio.",
    "limitations[0]": "Quote alte rendono le esche molto dure, gommose e lente a disfarsi.",
    "limitations[1]": "Insapore da sola: porta poca attrazione e rilascia poco.",
    "limitations[2]": "Le qualità differiscono per granulometria e proteine; le qualità fini si mescolano e si rollano più facilmente.",
    "comparisons[0].summary": "La {{ingredient:casein}} precipitata con acido resta granulosa e fa presa più dura; la caseina micellare si disperde di più e dà una presa più liscia e un po' più morbida.",
}

PLAIN["micellar_casein"] = {
    "whatIsIt": "Caseina micellare nativa filtrata dal latte; delicata e lentamente solubile. Circa l'85 per cento di proteine, quasi niente grassi.",
    "whyUseIt": "• Rende le esche sode e durature\n• Tante proteine, quasi niente grassi\n• Lega una volta bagnata",
    "inTheDough": "Assorbe il liquido lentamente. Lasciare riposare l'impasto prima di aggiungere altro liquido.",
    "duringCooking": "L'uovo attorno coagula resistente e gommoso in bollitura. Più a lungo si bolle, più diventa dura.",
    "finishedBait": "Esche dure e durature che danno filo da torcere ai pesci piccoli; poco gusto proprio.",
    "watchOut": "• Troppa dà esche dure come sassi\n• Aggiungere attrattori: sa di poco\n• Le qualità fini si rollano più facilmente",
    "comparedWith[0].text": "La caseina comune è più granulosa e fa presa più dura.",
}

TECHNICAL["micro_glitter"] = {
    "identity.shortDefinition": "Microglitter: fini scaglie di glitter commestibili per lo scintillio.",
    "primaryFunctions[0]": "Dà scintillio agli inneschi.",
    "primaryFunctions[1]": "Fa risaltare gli inneschi rispetto alla pasturazione.",
    "mechanisms[0].summary": "Le scaglie piatte riflettono la luce come piccoli specchi mentre l'esca gira.",
    "practicalUses.summary": "Dallo 0,05 all'1 per cento del mix secco.",
    "doughEffects.summary": "Mescolarlo con le polveri per una distribuzione uniforme; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Una normale bollitura non lo altera.",
    "finishedBaitEffects.summary": "Inneschi scintillanti.",
    "limitations[0]": "Usare solo glitter commestibile.",
    "limitations[1]": "Solo visivo: nessun valore nutritivo e nessun gusto.",
    "comparisons[0].summary": "La mica perlescente dà una lucentezza uniforme; il {{ingredient:micro_glitter}} singoli punti scintillanti.",
}

PLAIN["micro_glitter"] = {
    "whatIsIt": "Glitter fine commestibile.",
    "whyUseIt": "• Scintillio\n• Gli inneschi risaltano\n• Usare lo 0,05–1 % del mix secco",
    "inTheDough": "Mescolarlo con le polveri.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Inneschi scintillanti.",
    "watchOut": "• Solo glitter commestibile\n• Solo aspetto: nessun valore nutritivo",
    "comparedWith[0].text": "La mica dà una lucentezza uniforme.",
}

TECHNICAL["micronized_maize"] = {
    "identity.shortDefinition": "Mais micronizzato: fiocchi di mais cotti a infrarossi il cui amido è già gelatinizzato, per una digestione più rapida. Così come fornito, circa l'8,5 per cento di proteine e il 3,8 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto dolce di mais e un colore giallo vivo.",
    "primaryFunctions[1]": "Apre la consistenza così che l'esca assorba acqua e si disfi.",
    "primaryFunctions[2]": "L'amido precotto si digerisce più in fretta e lega un po' di più.",
    "mechanisms[0].summary": "In una normale bollitura l'amido di mais gelatinizza solo sulla superficie delle particelle grosse, quindi le particelle restano distinte e la legatura è da debole a moderata.",
    "mechanisms[1].summary": "Il mais porta carotenoidi gialli e la sua proteina è povera di lisina e triptofano.",
    "practicalUses.summary": "Si usa dal 3 al 40 per cento del mix secco in basi dolci e in stile particle.",
    "doughEffects.summary": "Le particelle grosse assorbono il liquido lentamente e danno un impasto friabile; lasciarlo riposare prima di rollare.",
    "cookingEffects.summary": "Le particelle si ammorbidiscono in superficie e restano distinte; l'esca si rassoda moderatamente.",
    "finishedBaitEffects.summary": "Esche aperte e friabili che si disfano e rilasciano in fretta gli attrattori.",
    "limitations[0]": "Lega poco: le granulometrie grosse hanno bisogno di uova e leganti per tenere.",
    "limitations[1]": "Povero di lisina: un veicolo, non una fonte di proteine.",
    "comparisons[0].summary": "Il {{ingredient:maize_meal}} è crudo; il mais micronizzato è precotto, lega un po' di più ed è più facile da digerire.",
}

PLAIN["micronized_maize"] = {
    "whatIsIt": "Mais in fiocchi cotto con il calore a infrarossi.",
    "whyUseIt": "• Gusto dolce di mais e colore giallo\n• Apre la consistenza\n• L'amido precotto si digerisce più in fretta e lega un po' di più",
    "inTheDough": "Assorbe il liquido lentamente ed è friabile; lasciarlo riposare.",
    "duringCooking": "Le particelle si ammorbidiscono fuori e restano distinte.",
    "finishedBait": "Esche aperte che si disfano in fretta.",
    "watchOut": "• Servono uova e leganti per tenere\n• Proteina scarsa",
    "comparedWith[0].text": "Il mais macinato crudo lega meno e si digerisce più lentamente.",
}

TECHNICAL["milk_b"] = {
    "identity.shortDefinition": "Milk B: una polvere attrattiva di marca al latte dolce per esche cremose e fruttate. Così come fornita, circa il 20 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge un gusto cremoso e dolce di lattosio che viene rilasciato bene.",
    "primaryFunctions[1]": "Porta grasso del latte che ammorbidisce l'esca e veicola gli aromi di panna.",
    "primaryFunctions[2]": "Imbrunisce e caramellizza un po' in bollitura, con una nota di latte cotto.",
    "mechanisms[0].summary": "Soprattutto lattosio con il 20 per cento di proteine del latte e il 10 per cento di grasso del latte; il lattosio e le proteine del siero si sciolgono e vengono rilasciati.",
    "mechanisms[1].summary": "Il lattosio reagisce con le proteine del latte al calore e dà il colore bruno e note simili al caramello.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in esche dolci, cremose e fruttate.",
    "doughEffects.summary": "Si scioglie in parte e rende l'impasto più morbido e liscio; lega al massimo moderatamente.",
    "cookingEffects.summary": "Imbrunisce un po' e ammorbidisce la presa; le bolliture lunghe scuriscono l'esca.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio dolce e cremoso. Il grasso dà una consistenza liscia e ricca.",
    "limitations[0]": "Il lattosio richiama umidità e il grasso invecchia col tempo: conservarlo ben chiuso e usarlo fresco.",
    "limitations[1]": "Quote alte ammorbidiscono l'esca e ne riducono la durata in acqua.",
    "comparisons[0].summary": "Il {{ingredient:milk_powder}} è latte essiccato semplice; questa è una miscela attrattiva dolcificata e aromatizzata la cui ricetta la decide il produttore.",
}

PLAIN["milk_b"] = {
    "whatIsIt": "Una polvere attrattiva di marca al latte dolce. Circa il 20 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Gusto cremoso e dolce che viene rilasciato bene\n• Grasso del latte per una consistenza ricca\n• Una nota di latte cotto",
    "inTheDough": "Rende l'impasto più morbido e liscio.",
    "duringCooking": "Imbrunisce un po' e ammorbidisce la presa.",
    "finishedBait": "Esche più morbide con un rilascio dolce e cremoso.",
    "watchOut": "• Conservarlo ben chiuso e fresco\n• Troppo dà esche morbide",
    "comparedWith[0].text": "Il latte in polvere è semplice; questa è una miscela dolcificata.",
}

TECHNICAL["milk_flavour"] = {
    "identity.shortDefinition": "Aroma latte: un aroma concentrato di latte fresco.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi di proteine del latte.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'aroma panna è più ricco; l'{{ingredient:milk_flavour}} è più leggero.",
}

PLAIN["milk_flavour"] = {
    "whatIsIt": "Un aroma di latte fresco, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Nota leggera: si copre facilmente",
    "comparedWith[0].text": "La panna è più ricca.",
}

TECHNICAL["milk_protein_concentrate"] = {
    "identity.shortDefinition": "Concentrato di proteine del latte (MPC85): proteina del latte scremato ultrafiltrata, caseina e siero nelle proporzioni del latte. Così come fornito, circa l'85 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Lega bene e dà corpo come caseina e siero insieme.",
    "primaryFunctions[1]": "Aggiunge proteina del latte di alta qualità (85 per cento) con una nota cremosa.",
    "mechanisms[0].summary": "Le micelle di caseina assorbono acqua e addensano l'impasto, e le proteine del siero coagulano col calore; insieme legano bene.",
    "mechanisms[1].summary": "Caseina e siero stanno nel loro rapporto naturale del latte, circa quattro a uno.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco come base di proteine del latte: aggiunge proteine e una nota cremosa e rassoda l'esca più del siero.",
    "doughEffects.summary": "Il concentrato assorbe l'uovo lentamente e rassoda l'impasto col riposo; giudicare il liquido dopo qualche minuto.",
    "cookingEffects.summary": "Fa presa soda con l'uovo senza l'estrema durezza della caseina presamica.",
    "finishedBaitEffects.summary": "Esche sode con un delicato rilascio cremoso.",
    "limitations[0]": "Attrazione delicata.",
    "limitations[1]": "Assorbe molto liquido; lasciare riposare l'impasto prima di correggerlo.",
    "comparisons[0].summary": "La {{ingredient:casein}} da sola fa presa più dura e rilascia meno; il concentrato aggiunge la parte solubile del siero.",
}

PLAIN["milk_protein_concentrate"] = {
    "whatIsIt": "Proteina del latte filtrata dal latte scremato (MPC85). Circa l'85 per cento di proteine.",
    "whyUseIt": "• Lega bene\n• Proteina del latte di qualità con una nota cremosa",
    "inTheDough": "Si rassoda col riposo; giudicare il liquido dopo qualche minuto.",
    "duringCooking": "Fa presa soda con l'uovo, senza diventare dura come un sasso.",
    "finishedBait": "Esche sode con un delicato rilascio cremoso.",
    "watchOut": "• Gusto delicato\n• Assetato: lasciare riposare l'impasto prima di aggiungere liquido",
    "comparedWith[0].text": "La caseina da sola è più dura; il concentrato contiene anche siero.",
}

TECHNICAL["milk_protein_isolate"] = {
    "identity.shortDefinition": "Isolato di proteine del latte con circa l'89 per cento di proteine, caseina e siero insieme. Così come fornito, circa l'89 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Lega bene e dà corpo come caseina e siero insieme.",
    "primaryFunctions[1]": "Aggiunge proteina del latte di alta qualità (89 per cento) con una nota cremosa.",
    "mechanisms[0].summary": "Le micelle di caseina assorbono acqua e addensano l'impasto, e le proteine del siero coagulano col calore; insieme legano bene.",
    "mechanisms[1].summary": "Caseina e siero stanno nel loro rapporto naturale del latte, circa quattro a uno.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco come proteina del latte versatile.",
    "doughEffects.summary": "Si idrata in modo costante e dà un impasto liscio e compatto.",
    "cookingEffects.summary": "Fa presa soda con l'uovo senza l'estrema durezza della caseina presamica.",
    "finishedBaitEffects.summary": "Esche sode con un delicato rilascio cremoso.",
    "limitations[0]": "Attrazione delicata.",
    "limitations[1]": "Assorbe molto liquido; lasciare riposare l'impasto prima di correggerlo.",
    "comparisons[0].summary": "Il {{ingredient:milk_protein_concentrate}} è un po' meno puro e costa meno; nell'impasto si comportano allo stesso modo.",
}

PLAIN["milk_protein_isolate"] = {
    "whatIsIt": "Isolato di proteine del latte: caseina e siero insieme. Circa l'89 per cento di proteine.",
    "whyUseIt": "• Lega bene\n• Proteina del latte di qualità con una nota cremosa",
    "inTheDough": "Assorbe il liquido in modo costante e dà un impasto liscio.",
    "duringCooking": "Fa presa soda con l'uovo, senza diventare dura come un sasso.",
    "finishedBait": "Esche sode con un delicato rilascio cremoso.",
    "watchOut": "• Gusto delicato\n• Assetato: lasciare riposare l'impasto prima di aggiungere liquido",
    "comparedWith[0].text": "Il concentrato si comporta allo stesso modo e costa meno.",
}

TECHNICAL["minamino_syrup"] = {
    "identity.shortDefinition": "Minamino: uno sciroppo dolce di amminoacidi di marca con vitamine; un classico additivo per ammolli e pasta.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto amminoacidico dolce.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "I {{ingredient:amino_liquid_compounds}} sono il tipo generico.",
}

PLAIN["minamino_syrup"] = {
    "whatIsIt": "Uno sciroppo dolce di amminoacidi di marca con vitamine.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo amminoacidico dolce",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "I composti amminici generici sono dello stesso tipo.",
}

TECHNICAL["mineral_premix_aquaculture"] = {
    "identity.shortDefinition": "Premiscela minerale (acquacoltura): una premiscela di oligoelementi formulata per i mangimi per pesci.",
    "primaryFunctions[0]": "Fornisce i minerali per cui sono bilanciati i mangimi per pesci.",
    "primaryFunctions[1]": "Completa il valore nutritivo dei mix per pasturazioni prolungate.",
    "mechanisms[0].summary": "Formulata sui fabbisogni minerali dei pesci d'allevamento.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco, dosata secondo l'etichetta.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "I minerali non vengono alterati dalla bollitura.",
    "finishedBaitEffects.summary": "A queste dosi nessun cambiamento percepibile di consistenza o gusto.",
    "limitations[0]": "Restare sulla dose in etichetta.",
    "limitations[1]": "Non porta alcuna attrazione propria.",
    "comparisons[0].summary": "La premiscela combinata porta anche vitamine; la {{ingredient:mineral_premix_aquaculture}} porta solo minerali.",
}

PLAIN["mineral_premix_aquaculture"] = {
    "whatIsIt": "Una premiscela minerale fatta per i mangimi per pesci.",
    "whyUseIt": "• Fornisce i minerali per cui sono bilanciati i mangimi per pesci.\n• Completa il valore nutritivo delle esche da pasturazione prolungata\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "La bollitura non la altera.",
    "finishedBait": "Nessun cambiamento di gusto o consistenza.",
    "watchOut": "• Restare sulla dose in etichetta\n• Nessuna attrazione propria",
    "comparedWith[0].text": "La premiscela combinata ha anche vitamine.",
}

TECHNICAL["mixed_tocopherols"] = {
    "identity.shortDefinition": "Tocoferoli misti (vitamina E naturale, E306): un concentrato antiossidante oleoso con circa il 70 per cento di tocoferoli in olio vegetale.",
    "primaryFunctions[0]": "Rallentano l'irrancidimento degli oli di pesce e delle farine oleose nell'esca.",
    "primaryFunctions[1]": "Allungano la conservazione di esche e oli ricchi di grassi.",
    "mechanisms[0].summary": "I tocoferoli cedono un atomo di idrogeno ai radicali dei grassi e fermano la reazione a catena di ossidazione che fa irrancidire gli oli insaturi.",
    "practicalUses.summary": "Si contano con gli ingredienti liquidi, dallo 0,02 allo 0,2 per cento del mix secco (da 0,2 a 2 ml per kg), meglio se mescolati nell'olio prima che questo incontri gli altri ingredienti.",
    "doughEffects.summary": "A queste dosi non hanno effetti sulla lavorazione.",
    "cookingEffects.summary": "Abbastanza stabili alla temperatura di ebollizione.",
    "finishedBaitEffects.summary": "Le esche oleose conservano più a lungo l'odore fresco in conservazione.",
    "limitations[0]": "Rallentano l'irrancidimento ma non lo invertono; partire da olio fresco.",
    "limitations[1]": "Dosi alte possono agire da pro-ossidanti in alcuni oli.",
    "comparisons[0].summary": "L'estratto di rosmarino agisce con un'azione affine di cattura dei radicali e i due si combinano spesso; i {{ingredient:mixed_tocopherols}} non aggiungono note d'erbe.",
}

PLAIN["mixed_tocopherols"] = {
    "whatIsIt": "Vitamina E naturale in olio; protegge i grassi dall'irrancidimento.",
    "whyUseIt": "• Mantengono freschi più a lungo gli oli di pesce\n• Allungano la conservazione delle esche oleose\n• Usare 0,2–2 ml per kg di mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resistono alla bollitura.",
    "finishedBait": "Le esche oleose hanno un odore fresco più a lungo.",
    "watchOut": "• Non salvano un olio già rancido\n• Di più non è sempre meglio",
    "comparedWith[0].text": "L'estratto di rosmarino fa un lavoro simile e i due funzionano bene insieme.",
}

TECHNICAL["molasses"] = {
    "identity.shortDefinition": "Melassa di canna: lo sciroppo scuro che resta dopo la cristallizzazione dello zucchero; dolce, con una punta amara e ricca di minerali, soprattutto potassio.",
    "primaryFunctions[0]": "Addolcisce l'esca e rilascia un segnale zuccherino.",
    "primaryFunctions[1]": "Aggiunge appiccicosità che aiuta l'impasto a stare insieme.",
    "primaryFunctions[2]": "Aggiunge colore scuro e minerali.",
    "mechanisms[0].summary": "Saccarosio e zuccheri invertiti si sciolgono e legano l'acqua, quindi lo sciroppo mantiene umida l'esca e richiama umidità dall'aria.",
    "mechanisms[1].summary": "Gli zuccheri disciolti alzano la temperatura a cui l'amido gelatinizza, quindi gli impasti zuccherini fanno presa un po' più tardi e più morbidi in bollitura.",
    "practicalUses.summary": "Si aggiunge da 10 a 80 ml per kg di mix secco a esche dolci, al pastoncino e particle, contata come liquido; fa anche da rivestimento appiccicoso per pastura e pellet.",
    "doughEffects.summary": "Densa e scura: la melassa colora l'impasto di bruno, lo rende appiccicoso e conta come liquido, quindi tenere da parte un po' d'uovo; troppa lascia una pasta che non si rolla pulita.",
    "cookingEffects.summary": "Parte dello zucchero passa nell'acqua; la superficie imbrunisce un po' e la presa è un po' più morbida.",
    "finishedBaitEffects.summary": "Esche dolci che restano elastiche e rilasciano zuccheri in modo costante.",
    "limitations[0]": "Troppa dà esche appiccicose e morbide che fanno poca presa.",
    "limitations[1]": "Richiama umidità: le esche zuccherine possono ammuffire se non vengono asciugate o conservate.",
    "comparisons[0].summary": "Lo {{ingredient:glucose_syrup}} è pulito e neutro; la melassa aggiunge colore, minerali e un gusto più forte e terroso.",
}

PLAIN["molasses"] = {
    "whatIsIt": "Melassa di canna scura; dolce e ricca di minerali.",
    "whyUseIt": "• Dolcezza e un rilascio zuccherino\n• Appiccicosità che aiuta l'impasto a tenere\n• Aggiunge colore scuro e minerali",
    "inTheDough": "Densa e scura: un impasto appiccicoso e bruno; tenere da parte un po' d'uovo.",
    "duringCooking": "Un po' di zucchero si dilava; l'esca imbrunisce un po' e fa presa più morbida.",
    "finishedBait": "Esche dolci ed elastiche con un rilascio zuccherino costante.",
    "watchOut": "• Troppa dà esche appiccicose e morbide\n• Le esche zuccherine possono ammuffire",
    "comparedWith[0].text": "Lo sciroppo di glucosio è neutro; la melassa è più scura e più forte.",
}

TECHNICAL["molasses_powder"] = {
    "identity.shortDefinition": "Melassa in polvere: melassa di canna essiccata su un supporto; dolce, scura, solubile e ricca di minerali, circa il 4 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un rilascio scuro, dolce e sapido.",
    "primaryFunctions[1]": "Porta minerali e colore.",
    "mechanisms[0].summary": "I suoi zuccheri, minerali e composti colorati si sciolgono in fretta e vengono rilasciati dall'esca.",
    "practicalUses.summary": "Dall'1 all'8 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie e scurisce l'impasto; richiama umidità.",
    "cookingEffects.summary": "In parte passa nell'acqua; scurisce la pelle.",
    "finishedBaitEffects.summary": "Un rilascio scuro e dolce.",
    "limitations[0]": "Molto igroscopica: conservarla ben chiusa, altrimenti fa grumi.",
    "limitations[1]": "Nutre i microbi nelle esche umide.",
    "comparisons[0].summary": "La melassa liquida porta lo stesso gusto con acqua; la {{ingredient:molasses_powder}} mantiene secco il mix.",
}

PLAIN["molasses_powder"] = {
    "whatIsIt": "Melassa essiccata: scura, dolce e ricca di minerali.",
    "whyUseIt": "• Rilascio scuro e dolce\n• Aggiunge minerali e colore\n• Usare l'1–8 % del mix secco",
    "inTheDough": "Scurisce l'impasto e richiama umidità.",
    "duringCooking": "Una parte si dilava; la pelle si scurisce.",
    "finishedBait": "Un rilascio scuro e dolce.",
    "watchOut": "• Conservarla ben chiusa, altrimenti fa grumi\n• Nutre la muffa nelle esche umide",
    "comparedWith[0].text": "La melassa liquida ha lo stesso gusto ma aggiunge acqua.",
}

TECHNICAL["mollusc_extract_concentrate"] = {
    "identity.shortDefinition": "Estratto di cottura concentrato di cozze e vongole. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di molluschi, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:liquid_mussel_extract}} è più debole ed è di sola cozza.",
}

PLAIN["mollusc_extract_concentrate"] = {
    "whatIsIt": "Un estratto di cottura concentrato di cozze e vongole.",
    "whyUseIt": "• Rapido gusto di molluschi in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'estratto di cozza è più debole e di sola cozza.",
}

TECHNICAL["mono_diglycerides_emulsifier"] = {
    "identity.shortDefinition": "Mono- e digliceridi degli acidi grassi (E471): un emulsionante in polvere a base di grassi, circa il 95 per cento di sostanza grassa.",
    "primaryFunctions[0]": "Distribuisce grassi e aromi oleosi nella pasta.",
    "primaryFunctions[1]": "Ammorbidisce la mollica e rallenta il raffermamento nelle esche ricche di amido.",
    "mechanisms[0].summary": "I gliceridi parziali si orientano alle interfacce grasso-acqua e tengono il grasso finemente disperso.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco, sciolto nella fase oleosa.",
    "doughEffects.summary": "Il grasso viene trattenuto in modo più uniforme; l'impasto si rolla meno unto.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione.",
    "finishedBaitEffects.summary": "Rilascio d'olio più uniforme e una consistenza un po' più morbida.",
    "limitations[0]": "Conta come grasso (circa il 95 per cento).",
    "limitations[1]": "Poco effetto nelle esche povere di grassi.",
    "comparisons[0].summary": "Il GMS è il monogliceride più puro; l'{{ingredient:mono_diglycerides_emulsifier}} misto è un po' più debole per grammo.",
}

PLAIN["mono_diglycerides_emulsifier"] = {
    "whatIsIt": "Un comune emulsionante alimentare (E471) ricavato dai grassi.",
    "whyUseIt": "• Distribuisce il grasso in modo uniforme nella pasta\n• Mantiene più morbide le esche ricche di amido\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "Trattiene il grasso in modo uniforme.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Rilascio d'olio più uniforme.",
    "watchOut": "• Conta come grasso\n• Poco utile nelle esche povere di grassi",
    "comparedWith[0].text": "Il GMS è la forma più pura e un po' più forte.",
}

TECHNICAL["msg"] = {
    "identity.shortDefinition": "MSG (glutammato monosodico): il sale sodico dell'acido glutammico, un esaltatore di sapidità umami molto solubile.",
    "primaryFunctions[0]": "Aggiunge gusto sapido (umami) che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Esalta gli altri amminoacidi e i nucleotidi.",
    "mechanisms[0].summary": "Il glutammato libero dà il gusto umami; il suo effetto viene moltiplicato da nucleotidi come IMP e GMP.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco.",
    "doughEffects.summary": "Si scioglie subito; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Stabile in bollitura.",
    "finishedBaitEffects.summary": "Rapido rilascio sapido.",
    "limitations[0]": "Aggiunge sodio; tenere sotto controllo il sale totale.",
    "limitations[1]": "Da solo è uno stimolante moderato per le carpe.",
    "comparisons[0].summary": "L'acido glutammico è la forma acida poco solubile; il {{ingredient:msg}} si scioglie e viene rilasciato del tutto.",
    "comparisons[1].summary": "I nucleotidi amplificano l'MSG; conviene usarli insieme.",
}

PLAIN["msg"] = {
    "whatIsIt": "Il classico esaltatore di sapidità.",
    "whyUseIt": "• Gusto sapido che viene rilasciato in fretta\n• Potenzia gli amminoacidi\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "Si scioglie subito.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Rapido rilascio sapido.",
    "watchOut": "• Aggiunge sale\n• Meglio con nucleotidi o amminoacidi",
    "comparedWith[0].text": "L'acido glutammico non si scioglie quasi; l'MSG viene rilasciato del tutto.",
    "comparedWith[1].text": "I nucleotidi moltiplicano l'effetto dell'MSG.",
}

TECHNICAL["multi_vitamin_compound"] = {
    "identity.shortDefinition": "Complesso multivitaminico: un concentrato multivitaminico liquido per esche.",
    "primaryFunctions[0]": "Fornisce vitamine in forma liquida.",
    "primaryFunctions[1]": "Completa il valore nutritivo dei mix per pasturazioni prolungate.",
    "mechanisms[0].summary": "Le vitamine disciolte si distribuiscono in modo uniforme negli ingredienti liquidi.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,2 all'1 per cento del mix secco (da 2 a 10 ml per kg).",
    "doughEffects.summary": "Si mescola nelle uova; nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Le vitamine sensibili al calore perdono parte della loro attività in bollitura; le altre non vengono alterate.",
    "finishedBaitEffects.summary": "A queste dosi nessun cambiamento percepibile di consistenza o gusto.",
    "limitations[0]": "Le vitamine in forma liquida si degradano più in fretta una volta aperto.",
    "limitations[1]": "Non porta alcuna attrazione propria.",
    "comparisons[0].summary": "La premiscela secca si conserva più a lungo; il {{ingredient:multi_vitamin_compound}} si mescola nelle uova.",
}

PLAIN["multi_vitamin_compound"] = {
    "whatIsIt": "Un concentrato di vitamine liquido.",
    "whyUseIt": "• Fornisce vitamine in forma liquida.\n• Completa il valore nutritivo delle esche da pasturazione prolungata\n• Usare 2–10 ml per kg di mix secco",
    "inTheDough": "Si mescola con le uova.",
    "duringCooking": "Un po' di vitamine si perde in bollitura.",
    "finishedBait": "Nessun cambiamento di gusto o consistenza.",
    "watchOut": "• Finirlo una volta aperto\n• Nessuna attrazione propria",
    "comparedWith[0].text": "La premiscela secca si conserva più a lungo.",
}

TECHNICAL["mussel_extract_sd"] = {
    "identity.shortDefinition": "Estratto di cottura di cozza atomizzato; un estratto di cottura, non un idrolizzato. Così come fornito, circa il 45 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto di cozza immediato che esce dall'esca sciogliendosi.",
    "primaryFunctions[1]": "Rafforza le basi ai crostacei e al pesce già in piccola quota.",
    "mechanisms[0].summary": "La cottura estrae i piccoli composti solubili della carne (amminoacidi liberi, nucleotidi, betaina e sali) senza molta proteina intatta, quindi si scioglie quasi tutta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, oppure sciolto nei liquidi per ammolli e pasta.",
    "doughEffects.summary": "Si scioglie e rende l'impasto un po' più morbido e appiccicoso; non lega quasi per nulla.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio di gusto rapido e forte che cala man mano che l'estratto si dilava.",
    "limitations[0]": "Richiama umidità: conservarlo ben chiuso e all'asciutto.",
    "limitations[1]": "Troppo ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "comparisons[0].summary": "L'{{ingredient:mussel_hydrolysate_powder}} è polpa digerita con enzimi con più proteine; l'estratto è il liquido di cottura, essiccato.",
}

PLAIN["mussel_extract_sd"] = {
    "whatIsIt": "Un estratto di cottura di cozza atomizzato.",
    "whyUseIt": "• Gusto di cozza immediato\n• Potenzia le esche ai crostacei e al pesce",
    "inTheDough": "Si scioglie e rende l'impasto un po' più morbido.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rilascio di gusto rapido e forte che cala.",
    "watchOut": "• Conservarlo ben chiuso e all'asciutto\n• Troppo ammorbidisce l'esca",
    "comparedWith[0].text": "L'idrolizzato ha più proteine.",
}

TECHNICAL["mussel_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico liquido di cozza; un attrattore solubile di molluschi. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di cozza, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:liquid_mussel_extract}} è un estratto di cottura con meno peptidi; l'idrolizzato porta più proteina digerita.",
}

PLAIN["mussel_hydrolysate"] = {
    "whatIsIt": "Un idrolizzato liquido di cozza.",
    "whyUseIt": "• Rapido gusto di cozza in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'estratto di cozza è un liquido di cottura con meno peptidi.",
}

TECHNICAL["mussel_hydrolysate_powder"] = {
    "identity.shortDefinition": "Idrolizzato enzimatico di cozza atomizzato; un attrattore solubile di molluschi. Così come fornito, circa il 60 per cento di proteine e il 6 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di cozza rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolto nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si scioglie nelle uova e nel liquido e rende l'impasto più morbido e appiccicoso; lega pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarlo ben chiuso e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "La {{ingredient:mussel_meal}} libera il suo gusto lentamente da particelle di polpa insolubili; l'idrolizzato si scioglie subito.",
}

PLAIN["mussel_hydrolysate_powder"] = {
    "whatIsIt": "Cozza atomizzata scomposta dagli enzimi. Circa il 60 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di cozza rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie e rende l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppo dà esche morbide e poco durature\n• Conservarlo ben chiuso: richiama umidità\n• In grandi quantità può essere amaro",
    "comparedWith[0].text": "La farina di cozza rilascia lentamente; l'idrolizzato subito.",
}

TECHNICAL["mussel_meal"] = {
    "identity.shortDefinition": "Polpa di cozza comune essiccata e macinata; una proteina naturale di molluschi. Così come fornita, circa il 55 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una forte attrazione di molluschi già in piccola quota.",
    "primaryFunctions[1]": "Fornisce proteine marine digeribili (55 per cento).",
    "primaryFunctions[2]": "Completa farine di pesce e krill nelle basi in stile frutti di mare.",
    "mechanisms[0].summary": "La polpa dei molluschi è ricca di amminoacidi liberi, soprattutto glicina, alanina, taurina e acido glutammico, e di betaina; questi escono dall'esca e stimolano l'alimentazione.",
    "mechanisms[1].summary": "Circa il 55 per cento di proteine e il 9 per cento di lipidi, con un po' di frammenti di guscio che aggiungono minerali.",
    "practicalUses.summary": "Si usa dal 2 al 12 per cento del mix secco; pochi punti percentuali bastano a dare a una base una netta nota di molluschi.",
    "doughEffects.summary": "A queste quote cambia poco l'impasto: assorbe un po' di liquido e lega poco.",
    "cookingEffects.summary": "Odore e gusto resistono bene alla bollitura; parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche con un netto rilascio di molluschi che completa le basi alla farina di pesce e alle proteine del latte.",
    "limitations[0]": "Costosa: il suo valore è come attrattore in piccola quota, non come proteina di massa.",
    "limitations[1]": "Il grasso si ossida una volta aperta; conservarla ben chiusa e al fresco.",
    "limitations[2]": "La forza varia con la materia prima e l'essiccazione; giudicare dall'odore e dai dati del fornitore.",
    "comparisons[0].summary": "Il {{ingredient:glm_powder}} di cozza verde è più forte e più caro; la farina di cozza comune è la farina di molluschi di tutti i giorni, dal gusto più delicato.",
}

PLAIN["mussel_meal"] = {
    "whatIsIt": "Polpa di cozza comune essiccata e macinata. Circa il 55 per cento di proteine.",
    "whyUseIt": "• Forte attrazione di molluschi a piccole dosi\n• Proteine marine digeribili\n• Si sposa con farine di pesce e di krill",
    "inTheDough": "Nella solita piccola quota cambia appena l'impasto.",
    "duringCooking": "Odore e gusto resistono alla bollitura; un po' passa nell'acqua.",
    "finishedBait": "Esche con un netto gusto di molluschi in acqua.",
    "watchOut": "• Costosa: usarla come attrattore, non come massa\n• Conservarla ben chiusa e al fresco\n• La forza varia da lotto a lotto",
    "comparedWith[0].text": "Il GLM in polvere è più forte e più caro; la farina di cozza è l'opzione di tutti i giorni.",
}

TECHNICAL["mussel_powder_vilsund"] = {
    "identity.shortDefinition": "Polpa di cozza comune danese essiccata in polvere di un produttore (Vilsund); una proteina naturale di molluschi. Così come fornita, circa il 58 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una forte attrazione di molluschi già in piccola quota.",
    "primaryFunctions[1]": "Fornisce proteine marine digeribili (58 per cento).",
    "primaryFunctions[2]": "Completa farine di pesce e krill nelle basi in stile frutti di mare.",
    "mechanisms[0].summary": "La polpa dei molluschi è ricca di amminoacidi liberi, soprattutto glicina, alanina, taurina e acido glutammico, e di betaina; questi escono dall'esca e stimolano l'alimentazione.",
    "mechanisms[1].summary": "Circa il 58 per cento di proteine e il 10 per cento di lipidi, con un po' di frammenti di guscio che aggiungono minerali.",
    "practicalUses.summary": "Si usa dall'1 all'8 per cento del mix secco; pochi punti percentuali bastano a dare a una base una netta nota di molluschi.",
    "doughEffects.summary": "A queste quote cambia poco l'impasto: assorbe un po' di liquido e lega poco.",
    "cookingEffects.summary": "Odore e gusto resistono bene alla bollitura; parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche con un netto rilascio di molluschi che completa le basi alla farina di pesce e alle proteine del latte.",
    "limitations[0]": "Costosa: il suo valore è come attrattore in piccola quota, non come proteina di massa.",
    "limitations[1]": "Il grasso si ossida una volta aperta; conservarla ben chiusa e al fresco.",
    "limitations[2]": "La forza varia con la materia prima e l'essiccazione; giudicare dall'odore e dai dati del fornitore.",
    "comparisons[0].summary": "La {{ingredient:mussel_meal}} è il prodotto generico; questa polvere è la qualità specificata di un produttore, fine e costante, e vale la scheda tecnica del produttore.",
}

PLAIN["mussel_powder_vilsund"] = {
    "whatIsIt": "Polpa di cozza comune danese essiccata in polvere, di un produttore. Circa il 58 per cento di proteine.",
    "whyUseIt": "• Forte attrazione di molluschi a piccole dosi\n• Proteine marine digeribili\n• Si sposa con farine di pesce e di krill",
    "inTheDough": "Nella solita piccola quota cambia appena l'impasto.",
    "duringCooking": "Odore e gusto resistono alla bollitura; un po' passa nell'acqua.",
    "finishedBait": "Esche con un netto gusto di molluschi in acqua.",
    "watchOut": "• Costosa: usarla come attrattore, non come massa\n• Conservarla ben chiusa e al fresco\n• La forza varia da lotto a lotto",
    "comparedWith[0].text": "La farina di cozza è il prodotto generico; questa è la qualità costante di un produttore.",
}

TECHNICAL["natural_dye_blend"] = {
    "identity.shortDefinition": "Miscela di coloranti naturali: una miscela di coloranti alimentari naturali per tonalità su misura.",
    "primaryFunctions[0]": "Dà una tonalità su misura già pronta.",
    "primaryFunctions[1]": "Rende le esche più facili da distinguere e da vedere.",
    "mechanisms[0].summary": "I pigmenti vegetali colorano l'impasto; la miscela stabilisce la tonalità.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco; dosare fino a ottenere la tonalità.",
    "doughEffects.summary": "Colora l'impasto; mescolarla prima con i liquidi per una tonalità uniforme.",
    "cookingEffects.summary": "La stabilità al calore dipende dai pigmenti della miscela.",
    "finishedBaitEffects.summary": "Esche colorate; a queste dosi nessun valore nutritivo e nessun gusto.",
    "limitations[0]": "Tonalità e stabilità al calore dipendono dalla miscela.",
    "limitations[1]": "Solo colore: non aggiunge attrazione attraverso il gusto.",
    "comparisons[0].summary": "I singoli coloranti naturali permettono di creare una tonalità; la {{ingredient:natural_dye_blend}} arriva già miscelata.",
}

PLAIN["natural_dye_blend"] = {
    "whatIsIt": "Una miscela di coloranti alimentari naturali.",
    "whyUseIt": "• Dà una tonalità su misura già pronta.\n• Distingue le esche\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "Colora l'impasto; mescolarla prima nelle uova per una tonalità uniforme.",
    "duringCooking": "Conserva quasi tutto il colore in bollitura.",
    "finishedBait": "Esche colorate.",
    "watchOut": "• Le miscele variano\n• Solo colore, nessun gusto",
    "comparedWith[0].text": "I singoli coloranti permettono di creare la propria tonalità.",
}

TECHNICAL["natural_dyes"] = {
    "identity.shortDefinition": "Coloranti naturali: coloranti alimentari vegetali come il rosso di barbabietola, il giallo di curcumina e il blu di spirulina.",
    "primaryFunctions[0]": "Colorano le esche con coloranti alimentari naturali.",
    "primaryFunctions[1]": "Rendono le esche più facili da distinguere e da vedere.",
    "mechanisms[0].summary": "Pigmenti vegetali idrosolubili o liposolubili colorano la fase corrispondente dell'impasto.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco; dosare fino a ottenere la tonalità.",
    "doughEffects.summary": "Colorano l'impasto; mescolarli prima con i liquidi per una tonalità uniforme.",
    "cookingEffects.summary": "Alcuni coloranti vegetali, come il rosso di barbabietola, perdono parte del colore col calore.",
    "finishedBaitEffects.summary": "Esche colorate; a queste dosi nessun valore nutritivo e nessun gusto.",
    "limitations[0]": "Alcuni colori naturali, come il rosso di barbabietola, sbiadiscono in bollitura.",
    "limitations[1]": "Solo colore: non aggiunge attrazione attraverso il gusto.",
    "comparisons[0].summary": "I coloranti fluo sono molto più vivaci; i {{ingredient:natural_dyes}} danno tonalità più morbide e naturali.",
}

PLAIN["natural_dyes"] = {
    "whatIsIt": "Coloranti alimentari di origine vegetale.",
    "whyUseIt": "• Colorano le esche con coloranti alimentari naturali.\n• Distinguono le esche\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "Colorano l'impasto; mescolarli prima nelle uova per una tonalità uniforme.",
    "duringCooking": "Conservano quasi tutto il colore in bollitura.",
    "finishedBait": "Esche colorate.",
    "watchOut": "• Alcune tonalità sbiadiscono in bollitura\n• Solo colore, nessun gusto",
    "comparedWith[0].text": "I coloranti fluo sono molto più vivaci.",
}

TECHNICAL["nectarblend"] = {
    "identity.shortDefinition": "Nectarblend: un pastoncino morbido di marca con miele e zucchero per uccelli nettarivori; molto dolce e molto solubile. Così come fornito, circa il 9 per cento di proteine e il 6 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge dolcezza, colore e una base morbida e digeribile.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarlo ben chiuso.",
    "comparisons[0].summary": "Il {{ingredient:birdfood_egg_biscuit}} è meno dolce e più simile a un biscotto; il Nectarblend si scioglie in fretta e rilascia zucchero.",
}

PLAIN["nectarblend"] = {
    "whatIsIt": "Un pastoncino morbido di marca dolce di miele per uccelli nettarivori. Circa il 9 per cento di proteine.",
    "whyUseIt": "• Dolcezza, colore e una base morbida\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppo dà esche morbide\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "Il biscotto all'uovo è meno dolce.",
}

TECHNICAL["neutral_buoyancy_base"] = {
    "identity.shortDefinition": "Base a galleggiamento neutro: una base completa per inneschi bilanciati ad affondamento lento (wafter).",
    "primaryFunctions[0]": "Fornisce una base completa per inneschi bilanciati ad affondamento lento.",
    "primaryFunctions[1]": "Fa presa soda con l'uovo in una bollitura breve.",
    "mechanisms[0].summary": "La mollica proteica legata dall'uovo è calibrata su una densità vicina a quella dell'acqua, quindi le esche affondano lentamente.",
    "practicalUses.summary": "Dal 30 al 100 per cento del mix secco; aggiungere solo uova e aroma.",
    "doughEffects.summary": "Si rolla in una pasta liscia; lasciarla riposare prima di correggere il liquido.",
    "cookingEffects.summary": "Una normale bollitura la fa rassodare; il bilanciamento si controlla dopo la bollitura.",
    "finishedBaitEffects.summary": "Inneschi ad affondamento lento che si posano delicatamente sul terminale.",
    "limitations[0]": "Il bilanciamento cambia con l'amo e con la bollitura; provare ogni lotto.",
    "limitations[1]": "Così come fornita, circa il 45 per cento di proteine e il 6 per cento di grassi; la composizione è del produttore.",
    "comparisons[0].summary": "La base ad alto galleggiamento galleggia; la {{ingredient:neutral_buoyancy_base}} affonda lentamente.",
}

PLAIN["neutral_buoyancy_base"] = {
    "whatIsIt": "Una base pronta per inneschi bilanciati ad affondamento lento.",
    "whyUseIt": "• Una base pronta per inneschi bilanciati ad affondamento lento\n• Fa presa soda in una bollitura breve\n• Usare il 30–100 % del mix secco",
    "inTheDough": "Aggiungere il liquido poco alla volta; la pasta si rassoda col riposo.",
    "duringCooking": "Bollire poco per conservare il galleggiamento.",
    "finishedBait": "Inneschi ad affondamento lento che si posano delicatamente sul terminale.",
    "watchOut": "• Provare il bilanciamento sul proprio amo\n• Ricetta del produttore: controllare l'etichetta",
    "comparedWith[0].text": "La base ad alto galleggiamento galleggia.",
}

TECHNICAL["nhdc_sweetener"] = {
    "identity.shortDefinition": "NHDC (neoesperidina diidrocalcone): un dolcificante intenso ricavato dagli agrumi che maschera anche l'amaro.",
    "primaryFunctions[0]": "Addolcisce l'esca in modo intenso (circa 1000 volte lo zucchero o più) senza aggiungere massa.",
    "primaryFunctions[1]": "Arrotonda i sapori dolci e fruttati.",
    "mechanisms[0].summary": "I dolcificanti intensi agiscono sui recettori del gusto dolce a concentrazioni minime, quindi addolciscono senza aggiungere massa; quanto le carpe rispondano ai dolcificanti per uso umano è incerto.",
    "practicalUses.summary": "Dallo 0,01 allo 0,05 per cento del mix secco.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "Resiste a una normale bollitura.",
    "finishedBaitEffects.summary": "Un gusto dolce che viene rilasciato dall'esca con la frazione solubile.",
    "limitations[0]": "Un sovradosaggio lascia un retrogusto amaro o metallico.",
    "limitations[1]": "Dolcezza che arriva lentamente e persiste, con una nota di liquirizia e menta.",
    "comparisons[0].summary": "Anche la taumatina esalta gli aromi; il {{ingredient:nhdc_sweetener}} è apprezzato perché maschera l'amaro, per esempio di spezie o amminoacidi.",
}

PLAIN["nhdc_sweetener"] = {
    "whatIsIt": "NHDC (neoesperidina diidrocalcone): un dolcificante molto forte.",
    "whyUseIt": "• Addolcisce molto (circa 1000 volte lo zucchero o più)\n• Arrotonda i sapori fruttati e dolci\n• Usare lo 0,01–0,05 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Rilascio dolce dall'esca.",
    "watchOut": "• Troppo sa di amaro\n• Retrogusto persistente",
    "comparedWith[0].text": "L'NHDC è il migliore nel coprire i gusti amari.",
}

TECHNICAL["nucleotides"] = {
    "identity.shortDefinition": "Nucleotidi: una miscela dei 5'-ribonucleotidi IMP e GMP, un esaltatore umami.",
    "primaryFunctions[0]": "Rafforza il gusto sapido (umami) insieme agli amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un segnale sapido che viene rilasciato in fretta.",
    "mechanisms[0].summary": "Nucleotidi come IMP e GMP danno il gusto umami e amplificano molto il gusto del glutammato e degli altri amminoacidi liberi; diversi pesci rispondono all'IMP come stimolante alimentare.",
    "practicalUses.summary": "Dallo 0,05 allo 0,5 per cento del mix secco, insieme ad amminoacidi o a una base sapida.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione per la durata di una bollitura.",
    "finishedBaitEffects.summary": "Un gusto sapido che viene rilasciato in fretta.",
    "limitations[0]": "Funzionano meglio con glutammato o amminoacidi; da soli hanno poco effetto.",
    "limitations[1]": "Costosi; bastano piccole dosi.",
    "comparisons[0].summary": "L'MSG fornisce il glutammato; i {{ingredient:nucleotides}} ne moltiplicano l'effetto.",
}

PLAIN["nucleotides"] = {
    "whatIsIt": "Una miscela dei due nucleotidi sapidi.",
    "whyUseIt": "• Rafforza il gusto sapido\n• Funziona con gli amminoacidi\n• Usare lo 0,05–0,5 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resistono alla bollitura.",
    "finishedBait": "Gusto sapido che viene rilasciato in fretta.",
    "watchOut": "• Per rendere servono amminoacidi o MSG\n• Ne basta poco",
    "comparedWith[0].text": "L'MSG dà il gusto sapido; i nucleotidi lo amplificano.",
}

TECHNICAL["nutmeg_powder"] = {
    "identity.shortDefinition": "Noce moscata in polvere: noce moscata macinata; una spezia calda e dolce con circa il 36 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una nota speziata calda e dolce.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I suoi composti aromatici e pungenti sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con una nota speziata calda e dolce che dura.",
    "limitations[0]": "Contiene miristicina: restare su dosi da spezia.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "La cannella è più dolce e più magra; la {{ingredient:nutmeg_powder}} è più ricca e più aromatica.",
}

PLAIN["nutmeg_powder"] = {
    "whatIsIt": "Noce moscata macinata.",
    "whyUseIt": "• Aggiunge una nota speziata calda e dolce\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con una nota speziata calda e dolce.",
    "watchOut": "• Restare su dosi piccole\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "La cannella è più dolce.",
}

TECHNICAL["oat_flour"] = {
    "identity.shortDefinition": "Avena macinata fine; un veicolo morbido e leggermente dolce con un po' di grassi. Così come fornita, circa il 13 per cento di proteine e il 7 per cento di grassi.",
    "primaryFunctions[0]": "Veicola gli altri ingredienti come base di massa economica.",
    "primaryFunctions[1]": "Fa rollare l'impasto con facilità e in modo pulito.",
    "primaryFunctions[2]": "Aggiunge grasso d'avena e una nota morbida e dolce.",
    "mechanisms[0].summary": "I granuli di amido si gonfiano e gelatinizzano in bollitura, fissando la pelle e rassodando l'interno mentre l'esca si raffredda.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo; sotto circa la metà del mix, perché aggiunge poco valore nutritivo o attrazione.",
    "doughEffects.summary": "La farina d'avena assorbe liquido e rende l'impasto morbido e un po' appiccicoso; le sue gomme danno un po' di coesione ma nessuna elasticità.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; bolliture brevi lasciano il centro morbido.",
    "finishedBaitEffects.summary": "Esche sode dalla consistenza fine che si disfano in modo costante e veicolano gli attrattori aggiunti.",
    "limitations[0]": "Povera di proteine e attrazione: un veicolo, non un segnale di cibo.",
    "limitations[1]": "Quote alte danno esche pesanti e dense che si disfano lentamente.",
    "comparisons[0].summary": "L'{{ingredient:oatmeal}} è più grossa e apre la consistenza; la farina d'avena è liscia.",
}

PLAIN["oat_flour"] = {
    "whatIsIt": "Avena macinata fine; morbida e leggermente dolce.",
    "whyUseIt": "• Massa economica che veicola tutto il resto\n• Si rolla con facilità\n• Aggiunge grasso d'avena e una nota morbida e dolce",
    "inTheDough": "Morbida e un po' appiccicosa; un po' di coesione, nessuna elasticità.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca; bollire abbastanza, altrimenti il centro resta morbido.",
    "finishedBait": "Esche sode dalla consistenza fine che veicolano i vostri aromi.",
    "watchOut": "• Un veicolo, non un attrattore\n• Troppa dà esche pesanti",
    "comparedWith[0].text": "L'avena macinata grossa è più grossolana; la farina d'avena è liscia.",
}

TECHNICAL["oatmeal"] = {
    "identity.shortDefinition": "Avena in fiocchi macinata grossa; così come fornita, circa il 13 per cento di proteine e il 7 per cento di grassi.",
    "primaryFunctions[0]": "Apre la consistenza e assorbe umidità.",
    "primaryFunctions[1]": "Aggiunge grasso d'avena, fibra solubile e una nota dolce di cereale.",
    "primaryFunctions[2]": "Veicola gli attrattori liquidi.",
    "mechanisms[0].summary": "Il beta-glucano dell'avena assorbe acqua e diventa viscido, mentre i fiocchi grossi mantengono aperta la struttura.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo dalla consistenza aperta.",
    "doughEffects.summary": "Assorbe liquido e dà un impasto grossolano e un po' appiccicoso.",
    "cookingEffects.summary": "Si ammorbidisce in bollitura; l'esca resta aperta.",
    "finishedBaitEffects.summary": "Esche aperte che si disfano in modo costante e rilasciano gli attrattori.",
    "limitations[0]": "Lega poco.",
    "limitations[1]": "Il grasso d'avena invecchia: usarla fresca.",
    "comparisons[0].summary": "La {{ingredient:oat_flour}} è fine e liscia; l'avena macinata grossa è grossolana e apre l'esca.",
}

PLAIN["oatmeal"] = {
    "whatIsIt": "Avena macinata grossa.",
    "whyUseIt": "• Apre la consistenza\n• Grasso d'avena e una nota dolce di cereale\n• Veicola gli attrattori liquidi",
    "inTheDough": "Assorbe liquido; l'impasto è grossolano e un po' appiccicoso.",
    "duringCooking": "Si ammorbidisce in bollitura; l'esca resta aperta.",
    "finishedBait": "Esche aperte che rilasciano l'aroma in modo costante.",
    "watchOut": "• Lega poco\n• Invecchia: usarla fresca",
    "comparedWith[0].text": "La farina d'avena è fine e liscia; l'avena macinata grossa è grossolana.",
}

TECHNICAL["octopus_meal"] = {
    "identity.shortDefinition": "Polpo essiccato e macinato; una proteina di cefalopode molto simile al calamaro. Così come fornita, circa il 70 per cento di proteine e il 5 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce proteine marine molto abbondanti e molto digeribili (70 per cento) con poco olio.",
    "primaryFunctions[1]": "Dà un gusto marino dolce e sapido che si sposa bene con le farine di crostacei e di pesce.",
    "primaryFunctions[2]": "Fa da base marina pulita e povera di ceneri accanto o al posto della farina di pesce.",
    "mechanisms[0].summary": "Il muscolo di calamaro e polpo non ha quasi ossa, quindi la farina ha circa il 70 per cento di proteine con solo il 5 per cento di grassi e poche ceneri.",
    "mechanisms[1].summary": "Il muscolo è ricco di glicina, taurina, prolina libere e di betaina, che danno la nota dolce e stimolano l'alimentazione sciogliendosi.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi alla farina di pesce e ai crostacei e negli impasti per inneschi.",
    "doughEffects.summary": "Assorbe bene il liquido e lega moderatamente, dando un impasto più liscio e compatto della farina di pesce.",
    "cookingEffects.summary": "Fa presa con l'uovo e si rassoda bene; l'odore marino dolce si sente anche dopo la bollitura.",
    "finishedBaitEffects.summary": "Esche sode con un rilascio marino dolce e sapido, pulito e povero d'olio, quindi si conservano bene e funzionano in acqua fredda.",
    "limitations[0]": "Costa più della farina di pesce.",
    "limitations[1]": "Povera d'olio, quindi porta poca dell'energia o della scia oleosa delle farine di pesce grasse.",
    "limitations[2]": "La qualità varia con la materia prima; alcune qualità contengono visceri e hanno un odore molto più forte.",
    "comparisons[0].summary": "La {{ingredient:squid_meal}} è la parente più stretta; la farina di polpo è simile per proteine e gusto, un po' meno dolce.",
}

PLAIN["octopus_meal"] = {
    "whatIsIt": "Polpo essiccato e macinato. Circa il 70 per cento di proteine, pochi grassi.",
    "whyUseIt": "• Proteine molto abbondanti e facili da digerire\n• Gusto marino dolce e sapido\n• Base marina pulita con poche ossa",
    "inTheDough": "Assorbe bene il liquido e sta insieme meglio della farina di pesce.",
    "duringCooking": "Fa presa soda con l'uovo; l'odore marino si sente.",
    "finishedBait": "Esche marine sode dall'odore pulito che si conservano bene e sono adatte all'acqua fredda.",
    "watchOut": "• Più cara della farina di pesce\n• Poco olio, quindi poca scia oleosa\n• Le qualità variano in forza",
    "comparedWith[0].text": "La farina di calamaro è molto simile e un po' più dolce.",
}

TECHNICAL["octopus_powder"] = {
    "identity.shortDefinition": "Polpa di polpo macinata fine per paste lisce e inneschi. Così come fornito, circa il 72 per cento di proteine e il 5 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce proteine marine molto abbondanti e molto digeribili (72 per cento) con poco olio.",
    "primaryFunctions[1]": "Dà un gusto marino dolce e sapido che si sposa bene con le farine di crostacei e di pesce.",
    "primaryFunctions[2]": "Aggiunge legatura e scorrevolezza alle paste meglio delle farine di pesce ricche di ossa.",
    "mechanisms[0].summary": "Il muscolo di calamaro e polpo non ha quasi ossa, quindi la farina ha circa il 72 per cento di proteine con solo il 5 per cento di grassi e poche ceneri.",
    "mechanisms[1].summary": "Il muscolo è ricco di glicina, taurina, prolina libere e di betaina, che danno la nota dolce e stimolano l'alimentazione sciogliendosi.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi alla farina di pesce e ai crostacei e negli impasti per inneschi.",
    "doughEffects.summary": "Assorbe bene il liquido e lega moderatamente, dando un impasto più liscio e compatto della farina di pesce, soprattutto nella forma macinata fine.",
    "cookingEffects.summary": "Fa presa con l'uovo e si rassoda bene; l'odore marino dolce si sente anche dopo la bollitura.",
    "finishedBaitEffects.summary": "Esche sode con un rilascio marino dolce e sapido, pulito e povero d'olio, quindi si conservano bene e funzionano in acqua fredda.",
    "limitations[0]": "Costa più della farina di pesce.",
    "limitations[1]": "Povero d'olio, quindi porta poca dell'energia o della scia oleosa delle farine di pesce grasse.",
    "limitations[2]": "La qualità varia con la materia prima; alcune qualità contengono visceri e hanno un odore molto più forte.",
    "comparisons[0].summary": "La {{ingredient:octopus_meal}} è la farina più grossa; la polvere si mescola in modo più liscio nelle paste.",
}

PLAIN["octopus_powder"] = {
    "whatIsIt": "Polpa di polpo macinata fine. Circa il 72 per cento di proteine, pochi grassi.",
    "whyUseIt": "• Proteine molto abbondanti e facili da digerire\n• Gusto marino dolce e sapido\n• Impasto più liscio della farina di pesce",
    "inTheDough": "Assorbe bene il liquido e sta insieme meglio della farina di pesce.",
    "duringCooking": "Fa presa soda con l'uovo; l'odore marino si sente.",
    "finishedBait": "Esche marine sode dall'odore pulito che si conservano bene e sono adatte all'acqua fredda.",
    "watchOut": "• Più caro della farina di pesce\n• Poco olio, quindi poca scia oleosa\n• Le qualità variano in forza",
    "comparedWith[0].text": "La farina di polpo è più grossa; la polvere è più liscia.",
}

TECHNICAL["olive_oil"] = {
    "identity.shortDefinition": "Olio d'oliva: un grasso veicolante fruttato, soprattutto acido oleico.",
    "primaryFunctions[0]": "Aggiunge una nota fruttata ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Essendo soprattutto monoinsaturo, resiste all'irrancidimento meglio degli oli di semi e resta liquido in acqua fresca.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche un po' più morbide che rilasciano una leggera patina d'olio.",
    "limitations[0]": "Si intorbidisce e si addensa vicino al congelamento.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione dell'esca.",
    "comparisons[0].summary": "L'olio di girasole è neutro; l'{{ingredient:olive_oil}} ha una nota fruttata e si conserva meglio.",
}

PLAIN["olive_oil"] = {
    "whatIsIt": "Olio d'oliva.",
    "whyUseIt": "• Aggiunge una nota fruttata\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Esche un po' più morbide con un leggero rilascio d'olio.",
    "watchOut": "• Si addensa in acqua molto fredda\n• Poca attrazione propria",
    "comparedWith[0].text": "L'olio di girasole è neutro.",
}

TECHNICAL["orange_flavour"] = {
    "identity.shortDefinition": "Aroma arancia: un aroma concentrato di arancia dolce.",
    "primaryFunctions[0]": "Dà all'esca un odore di agrumi fresco e pungente.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di agrumi vengono soprattutto da terpeni come limonene e citrale, che sono volatili e liposolubili e si ossidano col tempo.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina a panna e a un dolcificante.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il limone è più pungente; l'{{ingredient:orange_flavour}} è più dolce.",
}

PLAIN["orange_flavour"] = {
    "whatIsIt": "Un aroma di arancia dolce, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di agrumi fresco e pungente\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Gli oli di agrumi invecchiano una volta aperti",
    "comparedWith[0].text": "Il limone è più pungente.",
}

TECHNICAL["oyster_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato liquido di ostrica; un attrattore dolce di molluschi. Così come fornito, circa l'8 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile e dolce di molluschi, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:liquid_oyster_extract}} è il liquido di cottura, più povero di peptidi.",
}

PLAIN["oyster_hydrolysate"] = {
    "whatIsIt": "Un idrolizzato liquido di ostrica con una nota dolce di molluschi.",
    "whyUseIt": "• Rapido gusto dolce di molluschi in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'estratto di ostrica è il liquido di cottura, più leggero.",
}

TECHNICAL["oyster_hydrolysate_powder"] = {
    "identity.shortDefinition": "Idrolizzato di ostrica atomizzato; un attrattore di molluschi solubile e dolce. Così come fornito, circa il 55 per cento di proteine e il 5 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di molluschi dolce, rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolto nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si scioglie nelle uova e nel liquido e rende l'impasto più morbido e appiccicoso; lega pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarlo ben chiuso e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "L'{{ingredient:mussel_hydrolysate_powder}} è più deciso e un po' più ricco di proteine; l'idrolizzato di ostrica è più dolce.",
}

PLAIN["oyster_hydrolysate_powder"] = {
    "whatIsIt": "Ostrica atomizzata scomposta dagli enzimi; dolce e solubile. Circa il 55 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto dolce di molluschi rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie e rende l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppo dà esche morbide e poco durature\n• Conservarlo ben chiuso: richiama umidità\n• In grandi quantità può essere amaro",
    "comparedWith[0].text": "L'idrolizzato di cozza ha un gusto più deciso; quello di ostrica è più dolce.",
}

TECHNICAL["oyster_meal"] = {
    "identity.shortDefinition": "Polpa di ostrica essiccata e macinata; una proteina di molluschi ricca di zinco con una nota dolce. Così come fornita, circa il 45 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una forte attrazione di molluschi già in piccola quota.",
    "primaryFunctions[1]": "Fornisce proteine marine digeribili (45 per cento).",
    "primaryFunctions[2]": "Completa farine di pesce e krill nelle basi in stile frutti di mare.",
    "mechanisms[0].summary": "La polpa dei molluschi è ricca di amminoacidi liberi, soprattutto glicina, alanina, taurina e acido glutammico, e di betaina; questi escono dall'esca e stimolano l'alimentazione.",
    "mechanisms[1].summary": "Circa il 45 per cento di proteine e l'8 per cento di lipidi, con un po' di frammenti di guscio che aggiungono minerali.",
    "practicalUses.summary": "Si usa dal 2 al 10 per cento del mix secco; pochi punti percentuali bastano a dare a una base una netta nota di molluschi.",
    "doughEffects.summary": "A queste quote cambia poco l'impasto: assorbe un po' di liquido e lega poco.",
    "cookingEffects.summary": "Odore e gusto resistono bene alla bollitura; parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche con un netto rilascio di molluschi che completa le basi alla farina di pesce e alle proteine del latte.",
    "limitations[0]": "Costosa: il suo valore è come attrattore in piccola quota, non come proteina di massa.",
    "limitations[1]": "Il grasso si ossida una volta aperta; conservarla ben chiusa e al fresco.",
    "limitations[2]": "La forza varia con la materia prima e l'essiccazione; giudicare dall'odore e dai dati del fornitore.",
    "comparisons[0].summary": "La {{ingredient:mussel_meal}} ha più proteine e un gusto di molluschi più deciso; la farina di ostrica è più dolce e più delicata.",
}

PLAIN["oyster_meal"] = {
    "whatIsIt": "Polpa di ostrica essiccata e macinata. Circa il 45 per cento di proteine.",
    "whyUseIt": "• Forte attrazione di molluschi a piccole dosi\n• Proteine marine digeribili\n• Si sposa con farine di pesce e di krill",
    "inTheDough": "Nella solita piccola quota cambia appena l'impasto.",
    "duringCooking": "Odore e gusto resistono alla bollitura; un po' passa nell'acqua.",
    "finishedBait": "Esche con un netto gusto di molluschi in acqua.",
    "watchOut": "• Costosa: usarla come attrattore, non come massa\n• Conservarla ben chiusa e al fresco\n• La forza varia da lotto a lotto",
    "comparedWith[0].text": "La farina di cozza ha più proteine e un gusto più deciso; l'ostrica è più dolce.",
}

TECHNICAL["paprika"] = {
    "identity.shortDefinition": "Paprika in scaglie: scaglie di peperone dolce essiccato, circa il 14 per cento di proteine e il 13 per cento di grassi; delicata e rossa.",
    "primaryFunctions[0]": "Aggiunge un gusto delicato e dolce di peperone e puntini rossi.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I suoi composti aromatici e pungenti sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con un gusto delicato e dolce di peperone e puntini rossi che durano.",
    "limitations[0]": "Le scaglie possono indebolire una pelle sottile.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "La paprika in polvere colora tutta l'esca; la {{ingredient:paprika}} dà puntini rossi visibili.",
}

PLAIN["paprika"] = {
    "whatIsIt": "Scaglie di peperone dolce essiccato.",
    "whyUseIt": "• Aggiunge un gusto delicato e dolce di peperone e puntini rossi\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con un gusto delicato e dolce di peperone e puntini rossi.",
    "watchOut": "• Le scaglie grandi indeboliscono le pelli sottili\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "La polvere colora tutta l'esca.",
}

TECHNICAL["paprika_oleoresin"] = {
    "identity.shortDefinition": "Oleoresina di paprika: un estratto concentrato di paprika con un colore rosso intenso, circa il 90 per cento di sostanza oleosa.",
    "primaryFunctions[0]": "Aggiunge un colore rosso intenso e un gusto delicato di peperone.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I carotenoidi rossi e i composti aromatici sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,05 allo 0,3 per cento del mix secco (da 0,5 a 3 ml per kg).",
    "doughEffects.summary": "Mescolarla nelle uova o nell'olio; nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con un colore rosso intenso e un gusto delicato di peperone che durano.",
    "limitations[0]": "Conta come grasso (circa il 90 per cento).",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "La paprika in polvere aggiunge massa; l'{{ingredient:paprika_oleoresin}} colora molto a dosi minime.",
}

PLAIN["paprika_oleoresin"] = {
    "whatIsIt": "Estratto concentrato di paprika.",
    "whyUseIt": "• Aggiunge un colore rosso intenso e un gusto delicato di peperone\n• Forte in piccole quantità\n• Usare 0,5–3 ml per kg di mix secco",
    "inTheDough": "Mescolarla nelle uova o nell'olio.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con un colore rosso intenso e un gusto delicato di peperone.",
    "watchOut": "• Macchia molto\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "La polvere è più debole.",
}

TECHNICAL["paprika_powder"] = {
    "identity.shortDefinition": "Paprika in polvere: paprika dolce macinata, circa il 14 per cento di proteine e il 13 per cento di grassi; colore rosso e gusto caldo.",
    "primaryFunctions[0]": "Aggiunge un gusto caldo e un colore rosso.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "I suoi composti aromatici e pungenti sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con un gusto caldo e un colore rosso che durano.",
    "limitations[0]": "Il colore sbiadisce alla luce.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "Il peperoncino in polvere è piccante; la {{ingredient:paprika_powder}} è delicata e dolce.",
}

PLAIN["paprika_powder"] = {
    "whatIsIt": "Paprika dolce macinata.",
    "whyUseIt": "• Aggiunge un gusto caldo e un colore rosso\n• Forte in piccole quantità\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con un gusto caldo e un colore rosso.",
    "watchOut": "• Il colore sbiadisce alla luce\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "Il peperoncino è piccante; la paprika è delicata.",
}

TECHNICAL["pdfm_100_fish_protein"] = {
    "identity.shortDefinition": "Proteina di farina di pesce predigerita di marca (PDFM 100); proteina marina solubile che viene rilasciata in fretta. Così come fornita, circa l'80 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "La predigestione enzimatica lascia buona parte della proteina come peptidi solubili e amminoacidi liberi; quanto, lo dice la scheda tecnica del produttore.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto nettamente più morbido e appiccicoso della stessa quantità di farina di pesce; lega poco.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:pre_digested_fishmeal}} è il prodotto generico dello stesso tipo.",
}

PLAIN["pdfm_100_fish_protein"] = {
    "whatIsIt": "Una proteina di farina di pesce predigerita di marca (PDFM 100). Circa l'80 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto più morbido e appiccicoso della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "La farina di pesce predigerita generica funziona allo stesso modo.",
}

TECHNICAL["pea_flour"] = {
    "identity.shortDefinition": "Farina di piselli gialli interi; una proteina vegetale ricca di amido. Così come fornita, circa il 22 per cento di proteine, l'1,5 per cento di grassi e il 6 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge a un mix base proteine vegetali economiche (22 per cento) e corpo.",
    "primaryFunctions[1]": "Aiuta a legare l'esca bollita grazie al suo amido e alle sue proteine.",
    "primaryFunctions[2]": "Aggiunge amido per una presa più soda.",
    "mechanisms[0].summary": "L'amido dei legumi si gonfia e gelatinizza in bollitura, e le globuline fanno presa con l'uovo; insieme danno una legatura moderata.",
    "mechanisms[1].summary": "La proteina dei legumi è ricca di lisina ma povera di metionina, quindi completa le proteine dei cereali e animali invece di sostituirle.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco come proteina e riempitivo più economici, abbinata a proteine animali per bilanciare gli amminoacidi.",
    "doughEffects.summary": "Assorbe facilmente il liquido e dà un impasto liscio, un po' pesante.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; le note crude di legume spariscono con la cottura.",
    "finishedBaitEffects.summary": "Esche moderatamente sode con un gusto delicato, dolce e di legume.",
    "limitations[0]": "Povera di metionina: da sola non è una proteina completa.",
    "limitations[1]": "Quote alte danno esche dense e pesanti.",
    "limitations[2]": "La farina di legumi cruda contiene inibitori enzimatici; la cottura dell'esca li riduce.",
    "comparisons[0].summary": "La {{ingredient:pea_protein}} è la proteina estratta dai piselli, quasi quattro volte più concentrata; la farina di piselli è soprattutto amido.",
}

PLAIN["pea_flour"] = {
    "whatIsIt": "Piselli gialli interi macinati. Circa il 22 per cento di proteine.",
    "whyUseIt": "• Proteina vegetale economica e corpo\n• Aiuta l'esca bollita a tenere\n• Aggiunge amido per una presa più soda",
    "inTheDough": "Assorbe facilmente il liquido; l'impasto è liscio e un po' pesante.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca.",
    "finishedBait": "Esche moderatamente sode con un gusto delicato, dolce e di legume.",
    "watchOut": "• Abbinarla a proteine animali\n• Troppa dà esche pesanti\n• Va cotta per essere digeribile",
    "comparedWith[0].text": "La proteina di pisello è molto più concentrata.",
}

TECHNICAL["pea_protein"] = {
    "identity.shortDefinition": "Concentrato di proteina di pisello con circa l'80 per cento di proteine. Così come fornito, circa l'80 per cento di proteine e il 5 per cento di grassi.",
    "primaryFunctions[0]": "Aumenta le proteine (80 per cento) con poco amido o grasso.",
    "primaryFunctions[1]": "Lega l'acqua e aggiunge una legatura moderata.",
    "primaryFunctions[2]": "Offre un'alternativa più economica e dal gusto neutro alle proteine del latte.",
    "mechanisms[0].summary": "La proteina di pisello raffinata assorbe diverse volte il suo peso d'acqua e si gonfia, addensando l'impasto.",
    "mechanisms[1].summary": "Col calore le globuline del pisello si dispiegano e fanno presa con l'uovo, rassodando l'esca.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco per aumentare le proteine in basi al pastoncino, alla frutta secca e ai cereali.",
    "doughEffects.summary": "Assetata: prevedere un po' più di liquido, altrimenti l'impasto diventa rigido e friabile.",
    "cookingEffects.summary": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBaitEffects.summary": "Esche sode dal gusto neutro, un po' terroso, con poco rilascio proprio.",
    "limitations[0]": "Insapore: porta poca attrazione propria.",
    "limitations[1]": "Assorbe molto liquido; correggere le uova o i liquidi.",
    "limitations[2]": "Povera di metionina; abbinarla a proteine animali.",
    "comparisons[0].summary": "L'{{ingredient:pea_protein_isolate}} è più puro e un po' più solubile; il concentrato costa meno.",
}

PLAIN["pea_protein"] = {
    "whatIsIt": "Concentrato di proteina di pisello. Circa l'80 per cento di proteine.",
    "whyUseIt": "• Tante proteine, poco amido o grasso\n• Lega l'acqua e l'impasto\n• Costa meno delle proteine del latte",
    "inTheDough": "Assetata: aggiungere un po' più di liquido, altrimenti l'impasto diventa rigido.",
    "duringCooking": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBait": "Esche sode dal gusto neutro e terroso.",
    "watchOut": "• Sa di poco\n• Correggere il liquido\n• Povera di metionina",
    "comparedWith[0].text": "L'isolato è più puro; il concentrato costa meno.",
}

TECHNICAL["pea_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteina di pisello idrolizzata; peptidi vegetali solubili. Così come fornito, circa il 78 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta dall'esca peptidi solubili di pisello e amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un rinforzo di gusto sapido senza proteine animali.",
    "mechanisms[0].summary": "Gli enzimi tagliano la proteina in peptidi e amminoacidi liberi che si sciolgono subito e lasciano l'esca per diffusione; la proteina idrolizzata non lega più.",
    "mechanisms[1].summary": "Amminoacidi liberi come acido glutammico, alanina e glicina sono stimolanti del gusto per le carpe.",
    "practicalUses.summary": "Si usa dall'1 all'8 per cento del mix secco come attrattore solubile.",
    "doughEffects.summary": "Si scioglie e ammorbidisce leggermente l'impasto; nessuna legatura.",
    "cookingEffects.summary": "Non fa presa; una parte si dilava durante la bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio sapido che cala nel giro di ore.",
    "limitations[0]": "Troppo ammorbidisce l'esca.",
    "limitations[1]": "Richiama umidità: conservarlo ben chiuso.",
    "limitations[2]": "Note amare a quote alte.",
    "comparisons[0].summary": "L'{{ingredient:soy_protein_hydrolysate}} è simile e più sapido.",
}

PLAIN["pea_protein_hydrolysate"] = {
    "whatIsIt": "Proteina di pisello scomposta dagli enzimi. Circa il 78 per cento di proteine, già scomposte.",
    "whyUseIt": "• Rapido rilascio sapido di pisello\n• Rinforzo di gusto senza proteine animali",
    "inTheDough": "Si scioglie e ammorbidisce un po' l'impasto.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rapido rilascio sapido che cala.",
    "watchOut": "• Troppo ammorbidisce l'esca\n• Conservarlo ben chiuso\n• Amaro in grandi quantità",
    "comparedWith[0].text": "L'idrolizzato di proteina di soia è simile e più sapido.",
}

TECHNICAL["pea_protein_isolate"] = {
    "identity.shortDefinition": "Isolato di proteina di pisello con circa l'85 per cento di proteine. Così come fornito, circa l'85 per cento di proteine e il 3 per cento di grassi.",
    "primaryFunctions[0]": "Aumenta le proteine (85 per cento) con poco amido o grasso.",
    "primaryFunctions[1]": "Lega l'acqua e aggiunge una legatura moderata.",
    "primaryFunctions[2]": "Offre un'alternativa più economica e dal gusto neutro alle proteine del latte.",
    "mechanisms[0].summary": "La proteina di pisello raffinata assorbe diverse volte il suo peso d'acqua e si gonfia, addensando l'impasto.",
    "mechanisms[1].summary": "Col calore le globuline del pisello si dispiegano e fanno presa con l'uovo, rassodando l'esca.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco per aumentare le proteine in basi al pastoncino, alla frutta secca e ai cereali.",
    "doughEffects.summary": "Assetato: prevedere un po' più di liquido, altrimenti l'impasto diventa rigido e friabile.",
    "cookingEffects.summary": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBaitEffects.summary": "Esche sode dal gusto neutro, un po' terroso, con poco rilascio proprio.",
    "limitations[0]": "Insapore: porta poca attrazione propria.",
    "limitations[1]": "Assorbe molto liquido; correggere le uova o i liquidi.",
    "limitations[2]": "Povero di metionina; abbinarlo a proteine animali.",
    "comparisons[0].summary": "L'{{ingredient:yellow_pea_protein_isolate}} è lo stesso tipo di prodotto; i due si comportano allo stesso modo.",
}

PLAIN["pea_protein_isolate"] = {
    "whatIsIt": "Isolato di proteina di pisello. Circa l'85 per cento di proteine.",
    "whyUseIt": "• Tante proteine, poco amido o grasso\n• Lega l'acqua e l'impasto\n• Costa meno delle proteine del latte",
    "inTheDough": "Assetato: aggiungere un po' più di liquido, altrimenti l'impasto diventa rigido.",
    "duringCooking": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBait": "Esche sode dal gusto neutro e terroso.",
    "watchOut": "• Sa di poco\n• Correggere il liquido\n• Povero di metionina",
    "comparedWith[0].text": "L'isolato di proteina di pisello giallo si comporta allo stesso modo.",
}

TECHNICAL["peach_flavour"] = {
    "identity.shortDefinition": "Aroma pesca: un aroma concentrato di pesca succosa.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina agli aromi di panna.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il mango è più tropicale; l'{{ingredient:peach_flavour}} è più morbido e più cremoso.",
}

PLAIN["peach_flavour"] = {
    "whatIsIt": "Un aroma di pesca succosa, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "Il mango è più tropicale.",
}

TECHNICAL["peanut_flavour"] = {
    "identity.shortDefinition": "Aroma arachide: un aroma concentrato di arachide tostata.",
    "primaryFunctions[0]": "Dà all'esca un odore caldo e duraturo di frutta secca.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note di frutta secca e di tostato vengono in gran parte da pirazine e composti simili che si formano nella tostatura; sono abbastanza stabili al calore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi alla frutta secca e ai semi.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La farina di arachidi porta vere proteine e grassi di frutta secca; l'{{ingredient:peanut_flavour}} solo l'odore.",
}

PLAIN["peanut_flavour"] = {
    "whatIsIt": "Un aroma di arachide tostata, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore caldo e duraturo di frutta secca\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Può sapere di bruciato",
    "comparedWith[0].text": "La farina di arachidi è cibo; questo è solo aroma.",
}

TECHNICAL["peanut_hydrolysate"] = {
    "identity.shortDefinition": "Proteina di arachide idrolizzata; peptidi solubili dal gusto dolce di frutta secca. Così come fornito, circa il 70 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta dall'esca peptidi solubili dal gusto di frutta secca e amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un rinforzo di gusto sapido senza proteine animali.",
    "mechanisms[0].summary": "Gli enzimi tagliano la proteina in peptidi e amminoacidi liberi che si sciolgono subito e lasciano l'esca per diffusione; la proteina idrolizzata non lega più.",
    "mechanisms[1].summary": "Amminoacidi liberi come acido glutammico, alanina e glicina sono stimolanti del gusto per le carpe.",
    "practicalUses.summary": "Si usa dall'1 all'8 per cento del mix secco come attrattore solubile.",
    "doughEffects.summary": "Si scioglie e ammorbidisce leggermente l'impasto; nessuna legatura.",
    "cookingEffects.summary": "Non fa presa; una parte si dilava durante la bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio sapido che cala nel giro di ore.",
    "limitations[0]": "Troppo ammorbidisce l'esca.",
    "limitations[1]": "Richiama umidità: conservarlo ben chiuso.",
    "limitations[2]": "Note amare a quote alte.",
    "comparisons[0].summary": "La {{ingredient:peanut_flour}} dà corpo e rilascia lentamente; l'idrolizzato rilascia subito il gusto di frutta secca.",
}

PLAIN["peanut_hydrolysate"] = {
    "whatIsIt": "Proteina di arachide scomposta dagli enzimi; dolce e di frutta secca. Circa il 70 per cento di proteine, già scomposte.",
    "whyUseIt": "• Rapido rilascio sapido di frutta secca\n• Rinforzo di gusto senza proteine animali",
    "inTheDough": "Si scioglie e ammorbidisce un po' l'impasto.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rapido rilascio sapido che cala.",
    "watchOut": "• Troppo ammorbidisce l'esca\n• Conservarlo ben chiuso\n• Amaro in grandi quantità",
    "comparedWith[0].text": "La farina di arachidi rilascia lentamente; questo subito.",
}

TECHNICAL["pear_flavour"] = {
    "identity.shortDefinition": "Aroma pera: un aroma concentrato di pear drop; dolce e ricco di esteri.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Una nota forte, ricca di esteri; dosare con attenzione.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La mela è più verde; l'{{ingredient:pear_flavour}} è più dolce, con una punta di pear drop che ricorda il solvente.",
}

PLAIN["pear_flavour"] = {
    "whatIsIt": "Un aroma dolce di pear drop, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• In eccesso forte odore di esteri",
    "comparedWith[0].text": "La mela è più fresca.",
}

TECHNICAL["pearl_mica_powder"] = {
    "identity.shortDefinition": "Mica perlescente in polvere: un pigmento di mica perlescente per una finitura brillante.",
    "primaryFunctions[0]": "Dà agli inneschi una lucentezza perlata.",
    "primaryFunctions[1]": "Fa risaltare gli inneschi rispetto alla pasturazione.",
    "mechanisms[0].summary": "Sottili lamelle di mica rivestite di ossidi metallici riflettono la luce a strati e danno una lucentezza perlata.",
    "practicalUses.summary": "Dallo 0,05 all'1 per cento del mix secco.",
    "doughEffects.summary": "Mescolarla con le polveri per una distribuzione uniforme; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Una normale bollitura non la altera.",
    "finishedBaitEffects.summary": "Inneschi con una lucentezza perlata.",
    "limitations[0]": "Un po' densa: un po' meno galleggiamento nei pop-up.",
    "limitations[1]": "Solo visiva: nessun valore nutritivo e nessun gusto.",
    "comparisons[0].summary": "Il glitter dà singoli punti scintillanti; la {{ingredient:pearl_mica_powder}} una lucentezza uniforme.",
}

PLAIN["pearl_mica_powder"] = {
    "whatIsIt": "Una polvere di mica brillante.",
    "whyUseIt": "• Una lucentezza perlata\n• Gli inneschi risaltano\n• Usare lo 0,05–1 % del mix secco",
    "inTheDough": "Mescolarla con le polveri.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Inneschi con una lucentezza perlata.",
    "watchOut": "• Un po' pesante\n• Solo aspetto: nessun valore nutritivo",
    "comparedWith[0].text": "Il glitter scintilla a punti.",
}

TECHNICAL["pectin"] = {
    "identity.shortDefinition": "Pectina: pectina della frutta che gelifica con zucchero e acido.",
    "primaryFunctions[0]": "Lega e addensa molto già a dosi minime.",
    "primaryFunctions[1]": "Tiene insieme paste morbide e impasti umidi.",
    "primaryFunctions[2]": "Addensa; gelifica solo nei mix zuccherini e acidi.",
    "mechanisms[0].summary": "La pectina ad alto metossile gelifica solo con molto zucchero a pH basso; quella a basso metossile gelifica con il calcio. In un impasto neutro per esche soprattutto addensa.",
    "practicalUses.summary": "Si usa dallo 0,3 al 2 per cento del mix secco, distribuito nelle polveri secche prima di aggiungere qualsiasi liquido.",
    "doughEffects.summary": "In un impasto semplice la pectina addensa soltanto; gelifica dove ci sono zucchero e acido o calcio, come nelle paste dolci alla frutta.",
    "cookingEffects.summary": "Addensa; gelifica solo nei mix zuccherini e acidi.",
    "finishedBaitEffects.summary": "Esche che tengono bene la forma, con un rilascio un po' più lento.",
    "limitations[0]": "Ne basta poca: un sovradosaggio rende l'impasto viscido e l'esca gommosa.",
    "limitations[1]": "Fa grumi se incontra il liquido prima di essere distribuita nel mix secco.",
    "comparisons[0].summary": "L'{{ingredient:sodium_alginate}} gelifica in modo affidabile con il calcio a qualsiasi pH; la pectina ha bisogno di zucchero e acido o di calcio.",
}

PLAIN["pectin"] = {
    "whatIsIt": "Pectina della frutta che gelifica con zucchero e acido.",
    "whyUseIt": "• Lega molto in quantità minime\n• Tiene insieme le paste morbide\n• Addensa; gelifica solo nei mix dolci e acidi",
    "inTheDough": "In un impasto semplice addensa soltanto; gelifica con zucchero e acido.",
    "duringCooking": "Addensa; gelifica solo nei mix dolci e acidi.",
    "finishedBait": "Esche che tengono la forma; il rilascio è un po' più lento.",
    "watchOut": "• Ne basta un pizzico: troppa diventa viscida\n• Fa grumi se incontra prima il liquido",
    "comparedWith[0].text": "L'alginato gelifica in modo più affidabile.",
}

TECHNICAL["peruvian_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce essiccata a vapore di acciughe peruviane, la qualità mangimistica standard al 65 per cento commerciata in tutto il mondo. Così come fornita, circa il 65 per cento di proteine e il 9 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (65 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 65 per cento di proteine e il 9 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:chilean_fishmeal}} è fatta di acciughe e sugarelli e di solito si vende come qualità prime; entrambe sono farine standard essiccate a vapore di forza simile.",
}

PLAIN["peruvian_fishmeal"] = {
    "whatIsIt": "Farina di pesce standard essiccata a vapore da acciughe peruviane. Circa il 65 per cento di proteine e il 9 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di pesce cilena è molto simile; entrambe sono farine standard essiccate a vapore.",
}

TECHNICAL["phenolic_microballoons"] = {
    "identity.shortDefinition": "Microsfere fenoliche: microsfere cave di resina fenolica (circa 0,12 g/ml); un riempitivo leggero e scuro per il galleggiamento.",
    "primaryFunctions[0]": "Fanno galleggiare gli inneschi o li fanno affondare lentamente.",
    "primaryFunctions[1]": "Danno galleggiamento con sfere fenoliche cave.",
    "mechanisms[0].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "mechanisms[1].summary": "Sottili gusci di resina intrappolano gas; il colore scuro tinge le paste chiare.",
    "practicalUses.summary": "Dal 2 all'8 per cento del mix secco. La densità del catalogo è un limite inferiore: il materiale reale è più leggero, quindi giudicare il galleggiamento con un'esca di prova in un bicchiere d'acqua.",
    "doughEffects.summary": "Leggere e polverose; tingono la pasta di bruno.",
    "cookingEffects.summary": "La bollitura non le altera.",
    "finishedBaitEffects.summary": "Inneschi galleggianti o ad affondamento lento; il materiale non aggiunge valore nutritivo né attrazione.",
    "limitations[0]": "Un riempitivo industriale, non un materiale alimentare.",
    "limitations[1]": "Inerti: niente valore nutritivo e niente attrazione; usarle solo negli inneschi.",
    "comparisons[0].summary": "Le microsfere alimentari sono fatte per il contatto con gli alimenti; le {{ingredient:phenolic_microballoons}} sono un riempitivo industriale.",
}

PLAIN["phenolic_microballoons"] = {
    "whatIsIt": "Minuscole sfere cave di resina.",
    "whyUseIt": "• Fanno galleggiare gli inneschi\n• Galleggiamento da sfere fenoliche cave\n• Usare il 2–8 % del mix secco",
    "inTheDough": "La pasta diventa più leggera e un po' più secca; aggiungere il liquido poco alla volta.",
    "duringCooking": "Bollire poco per conservare il massimo galleggiamento.",
    "finishedBait": "Inneschi galleggianti o ad affondamento lento. Provarne uno in un bicchiere d'acqua.",
    "watchOut": "• Materiale industriale, non di qualità alimentare\n• Nessun valore nutritivo: solo per inneschi",
    "comparedWith[0].text": "Le microsfere alimentari sono fatte per gli alimenti.",
}

TECHNICAL["phosphorus_calcium_blend"] = {
    "identity.shortDefinition": "Miscela fosforo-calcio: una miscela di fosfati di calcio per l'equilibrio minerale.",
    "primaryFunctions[0]": "Bilancia calcio e fosforo.",
    "primaryFunctions[1]": "Completa il valore nutritivo dei mix per pasturazioni prolungate.",
    "mechanisms[0].summary": "I fosfati di calcio forniscono entrambi i minerali in una forma poco solubile.",
    "practicalUses.summary": "Dallo 0,2 al 2 per cento del mix secco.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "I minerali non vengono alterati dalla bollitura.",
    "finishedBaitEffects.summary": "A queste dosi nessun cambiamento percepibile di consistenza o gusto.",
    "limitations[0]": "La composizione varia da prodotto a prodotto.",
    "limitations[1]": "Non porta alcuna attrazione propria.",
    "comparisons[0].summary": "Il fosfato bicalcico è il sale singolo e definito; la {{ingredient:phosphorus_calcium_blend}} è una miscela il cui rapporto dipende dal prodotto.",
}

PLAIN["phosphorus_calcium_blend"] = {
    "whatIsIt": "Una miscela minerale di calcio e fosforo.",
    "whyUseIt": "• Bilancia calcio e fosforo.\n• Completa il valore nutritivo delle esche da pasturazione prolungata\n• Usare lo 0,2–2 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "La bollitura non la altera.",
    "finishedBait": "Nessun cambiamento di gusto o consistenza.",
    "watchOut": "• I prodotti variano\n• Nessuna attrazione propria",
    "comparedWith[0].text": "Il fosfato bicalcico è il sale singolo definito.",
}

TECHNICAL["phytoplankton_powder"] = {
    "identity.shortDefinition": "Microalghe marine essiccate del tipo Nannochloropsis; così come fornito, circa il 42 per cento di proteine e il 16 per cento di grassi, verde intenso.",
    "primaryFunctions[0]": "Colora le esche di un verde intenso.",
    "primaryFunctions[1]": "Aggiunge una fine nota marina e olio d'alga ricco di omega-3 a dosi molto basse.",
    "mechanisms[0].summary": "Le cellule contengono proteine, clorofilla, carotenoidi e olio ricco dell'acido grasso omega-3 EPA; le loro pareti resistenti liberano il contenuto lentamente.",
    "practicalUses.summary": "Si usa dallo 0,2 al 2 per cento del mix secco; meno del 2 per cento basta per il colore e una nota marina.",
    "doughEffects.summary": "A queste dosi l'impasto cambia solo colore.",
    "cookingEffects.summary": "Il verde si scurisce un po' in bollitura.",
    "finishedBaitEffects.summary": "Esche verde scuro con una leggera nota marina.",
    "limitations[0]": "Dosi più alte rendono l'esca amara.",
    "limitations[1]": "Costoso; il suo effetto sull'attrazione oltre al colore è poco documentato.",
    "limitations[2]": "L'olio d'alga si ossida; conservarlo ben chiuso e al fresco.",
    "comparisons[0].summary": "La {{ingredient:spirulina_powder}} è un cianobatterio d'acqua dolce con più proteine e meno olio e si usa per lo stesso effetto di colore; il fitoplancton porta più olio marino.",
}

PLAIN["phytoplankton_powder"] = {
    "whatIsIt": "Alghe marine essiccate: una polvere verde intenso con proteine e olio omega-3.",
    "whyUseIt": "• Colore verde intenso\n• Una fine nota marina",
    "inTheDough": "A piccole dosi colora soltanto l'impasto.",
    "duringCooking": "Il verde si scurisce un po'.",
    "finishedBait": "Esche verde scuro con un leggero odore di mare.",
    "watchOut": "• Oltre il 2 per cento rende l'esca amara\n• La sua attrazione oltre al colore non è ben provata\n• Conservarlo ben chiuso e al fresco",
    "comparedWith[0].text": "La spirulina dà lo stesso colore con più proteine; il fitoplancton ha più olio marino.",
}

TECHNICAL["pineapple_flavour"] = {
    "identity.shortDefinition": "Aroma ananas: un aroma concentrato di ananas asprigno.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Un classico con un po' di {{ingredient:citric_acid}} e un dolcificante.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il mango è più rotondo; l'{{ingredient:pineapple_flavour}} è più asprigno.",
}

PLAIN["pineapple_flavour"] = {
    "whatIsIt": "Un aroma di ananas asprigno, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "Il mango è più rotondo.",
}

TECHNICAL["plankton_hydro_calanus_liquid"] = {
    "identity.shortDefinition": "Idrolizzato liquido del copepode Calanus finmarchicus, un attrattore naturale di zooplancton. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di zooplancton, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:krill_hydrolysate}} è l'idrolizzato di crostacei meglio documentato; il Calanus dà un gusto simile di zooplancton con più olio.",
}

PLAIN["plankton_hydro_calanus_liquid"] = {
    "whatIsIt": "Un idrolizzato liquido di Calanus, un minuscolo copepode marino.",
    "whyUseIt": "• Rapido gusto di zooplancton in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di krill è simile e più conosciuto.",
}

TECHNICAL["plum_flavour"] = {
    "identity.shortDefinition": "Aroma prugna: un aroma concentrato di prugna scura.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle esche scure e dolci.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'uva è più vivace e più dolce; l'{{ingredient:plum_flavour}} è più scuro e più rotondo.",
}

PLAIN["plum_flavour"] = {
    "whatIsIt": "Un aroma di prugna scura, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "L'uva è più vivace.",
}

TECHNICAL["polysorbate_20_emulsifier"] = {
    "identity.shortDefinition": "Polisorbato 20 (E432): un emulsionante liquido idrosolubile che disperde gli aromi concentrati in acqua.",
    "primaryFunctions[0]": "Disperde aromi oleosi e oli essenziali in liquidi e ammolli a base d'acqua.",
    "primaryFunctions[1]": "Aiuta un aroma a diffondersi come una nuvola dall'esca nell'acqua.",
    "mechanisms[0].summary": "La sua grande testa che ama l'acqua e una corta coda laurica lo rendono un emulsionante fortemente idrofilo che avvolge piccole goccioline d'olio e le tiene in acqua.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,05 allo 0,5 per cento del mix secco (da 0,5 a 5 ml per kg); mescolarlo con l'aroma prima di aggiungere acqua.",
    "doughEffects.summary": "Nessun effetto sulla legatura; l'aroma si distribuisce in modo uniforme.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione.",
    "finishedBaitEffects.summary": "Un rilascio dell'aroma in acqua più torbido e più rapido.",
    "limitations[0]": "Un sovradosaggio dà un gusto di sapone e schiuma.",
    "limitations[1]": "Fa rilasciare gli aromi più in fretta, quindi l'esca li perde prima.",
    "comparisons[0].summary": "Il polisorbato 80 è adatto agli oli più pesanti; il {{ingredient:polysorbate_20_emulsifier}} agli oli aromatici leggeri e agli oli essenziali.",
}

PLAIN["polysorbate_20_emulsifier"] = {
    "whatIsIt": "Un emulsionante liquido che fa mescolare gli aromi oleosi con l'acqua.",
    "whyUseIt": "• Scioglie gli oli aromatici in acqua e negli ammolli\n• Fa uscire l'aroma dall'esca come una nuvola\n• Usare 0,5–5 ml per kg di mix secco",
    "inTheDough": "Nessun effetto sull'impasto; l'aroma si distribuisce in modo uniforme.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "L'aroma esce dall'esca come una nuvola, più in fretta.",
    "watchOut": "• Troppo sa di sapone\n• L'aroma si esaurisce prima",
    "comparedWith[0].text": "Il polisorbato 80 è adatto agli oli più pesanti; il 20 agli oli aromatici leggeri.",
}

TECHNICAL["polysorbate_80_emulsifier"] = {
    "identity.shortDefinition": "Polisorbato 80 (E433): un emulsionante liquido idrosolubile che disperde grassi e aromi in acqua.",
    "primaryFunctions[0]": "Disperde oli di pesce e aromi nei glug e nei liquidi a base d'acqua.",
    "primaryFunctions[1]": "Trasforma le chiazze d'olio in una nuvola fine attorno all'esca.",
    "mechanisms[0].summary": "La sua coda di acido oleico si ancora nelle goccioline d'olio mentre la testa di poliossietilene le tiene in acqua, dando un'emulsione olio in acqua stabile.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,05 allo 0,5 per cento del mix secco (da 0,5 a 5 ml per kg); mescolarlo nell'olio prima che l'olio incontri l'acqua.",
    "doughEffects.summary": "Nessun effetto sulla legatura; gli oli si disperdono in modo uniforme.",
    "cookingEffects.summary": "Stabile alla temperatura di ebollizione.",
    "finishedBaitEffects.summary": "Gli oli vengono rilasciati come una nuvola lattiginosa invece che come una patina in superficie.",
    "limitations[0]": "Un sovradosaggio dà un gusto di sapone.",
    "limitations[1]": "Accelera la perdita d'olio dall'esca.",
    "comparisons[0].summary": "La lecitina liquida è un emulsionante naturale e più delicato; il {{ingredient:polysorbate_80_emulsifier}} disperde l'olio in acqua con molta più forza.",
}

PLAIN["polysorbate_80_emulsifier"] = {
    "whatIsIt": "Un emulsionante liquido che mescola gli oli nell'acqua.",
    "whyUseIt": "• Mescola gli oli di pesce nei glug a base d'acqua\n• L'olio esce come una nuvola invece di galleggiare\n• Usare 0,5–5 ml per kg di mix secco",
    "inTheDough": "Nessun effetto sull'impasto.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "L'olio lascia l'esca come una nuvola lattiginosa.",
    "watchOut": "• Troppo sa di sapone\n• L'olio lascia l'esca prima",
    "comparedWith[0].text": "La lecitina è più delicata; il polisorbato 80 mescola l'olio nell'acqua con molta più forza.",
}

TECHNICAL["poppy_seed_meal"] = {
    "identity.shortDefinition": "Semi di papavero interi macinati; ricchi di grassi, dal delicato gusto di frutta secca. Così come forniti, circa il 18 per cento di proteine e il 42 per cento di grassi.",
    "primaryFunctions[0]": "Aggiungono olio di semi, energia e un gusto dolce di frutta secca.",
    "primaryFunctions[1]": "Ammorbidiscono l'esca e veicolano gli aromi liposolubili.",
    "mechanisms[0].summary": "Seme intero macinato, non un panello: circa il 42 per cento di olio resta dentro e viene liberato man mano che le cellule del seme si rompono.",
    "practicalUses.summary": "Si usano dal 5 al 20 per cento del mix secco in basi alla frutta secca e ai semi.",
    "doughEffects.summary": "Rendono l'impasto ricco, morbido e un po' oleoso; legano poco.",
    "cookingEffects.summary": "Un po' d'olio esce in bollitura; l'esca fa presa più morbida.",
    "finishedBaitEffects.summary": "Esche più morbide con un rilascio oleoso di frutta secca.",
    "limitations[0]": "L'olio irrancidisce col tempo: comprarli freschi, conservarli al fresco.",
    "limitations[1]": "Troppi danno esche morbide e unte.",
    "comparisons[0].summary": "Il {{ingredient:sesame_seed_meal}} è un panello con molto meno olio e più proteine.",
}

PLAIN["poppy_seed_meal"] = {
    "whatIsIt": "Semi di papavero macinati; ricchi di grassi e delicati. Circa il 42 per cento di grassi.",
    "whyUseIt": "• Olio di semi e un gusto di frutta secca\n• Esca più morbida, veicola gli aromi",
    "inTheDough": "Rendono l'impasto ricco e un po' oleoso.",
    "duringCooking": "Esce un po' d'olio; l'esca fa presa più morbida.",
    "finishedBait": "Esche più morbide con un rilascio di frutta secca.",
    "watchOut": "• Irrancidiscono: conservarli al fresco\n• Troppi danno esche unte",
    "comparedWith[0].text": "Il panello di sesamo ha meno olio e più proteine.",
}

TECHNICAL["popup_plain_base_mix"] = {
    "identity.shortDefinition": "Mix base pop-up neutro: una base completa per inneschi di caseine, albume d'uovo e farine fini, senza uovo.",
    "primaryFunctions[0]": "Fornisce una base completa per inneschi pop-up.",
    "primaryFunctions[1]": "Fa presa soda con l'uovo in una bollitura breve.",
    "mechanisms[0].summary": "L'albume e le uova aggiunte fanno presa col calore attorno alle caseine e alle farine fini, intrappolando l'aria in una mollica leggera e soda.",
    "mechanisms[1].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "practicalUses.summary": "Dal 30 al 100 per cento del mix secco: tutto in un pop-up, circa un terzo in un wafter tagliato con il mix per esche da fondo; aggiungere solo uova e aroma.",
    "doughEffects.summary": "Con le uova si rolla in una pasta liscia e leggera; lasciarla riposare qualche minuto prima di giudicare il liquido.",
    "cookingEffects.summary": "Una bollitura breve o la cottura a vapore fissano la pelle mantenendo leggero l'interno.",
    "finishedBaitEffects.summary": "Inneschi leggeri e sodi che stanno su; il galleggiamento dipende dalla bollitura.",
    "limitations[0]": "Le bolliture lunghe riducono il galleggiamento.",
    "limitations[1]": "Così come fornito, circa il 40 per cento di proteine e il 5 per cento di grassi; la composizione è del produttore.",
    "comparisons[0].summary": "La versione con uovo contiene già il 20 per cento di uovo in polvere e richiede solo acqua; il {{ingredient:popup_plain_base_mix}} richiede uova fresche.",
}

PLAIN["popup_plain_base_mix"] = {
    "whatIsIt": "Un mix base pronto per pop-up; le uova le aggiungete voi.",
    "whyUseIt": "• Una base pronta per inneschi pop-up\n• Fa presa soda in una bollitura breve\n• Usare il 30–100 % del mix secco",
    "inTheDough": "Aggiungere il liquido poco alla volta; la pasta si rassoda col riposo.",
    "duringCooking": "Bollire poco per conservare il galleggiamento.",
    "finishedBait": "Inneschi leggeri e sodi che stanno su.",
    "watchOut": "• Le bolliture lunghe riducono il galleggiamento\n• Ricetta del produttore: controllare l'etichetta",
    "comparedWith[0].text": "La versione con uovo richiede solo acqua.",
}

TECHNICAL["popup_plain_base_mix_whole_egg_powder"] = {
    "identity.shortDefinition": "Mix base pop-up neutro con uovo intero in polvere: una base pop-up completa con il 20 per cento di uovo intero in polvere già incluso.",
    "primaryFunctions[0]": "Fornisce una base completa per inneschi pop-up.",
    "primaryFunctions[1]": "Fa presa soda con l'uovo in una bollitura breve.",
    "mechanisms[0].summary": "L'uovo intero in polvere incluso e l'albume fanno presa col calore e intrappolano l'aria in una mollica leggera e soda.",
    "mechanisms[1].summary": "Un innesco galleggia quando la sua densità complessiva scende sotto quella dell'acqua (1 g/ml); ogni grammo di un materiale molto leggero sostituisce pasta più pesante con aria intrappolata e abbassa la densità di tutta l'esca.",
    "practicalUses.summary": "Dal 30 al 100 per cento del mix secco: tutto in un pop-up, circa un terzo in un wafter tagliato con il mix per esche da fondo; aggiungere solo acqua e aroma.",
    "doughEffects.summary": "Mescolare con acqua; l'uovo in polvere si idrata e la pasta si rassoda col riposo.",
    "cookingEffects.summary": "Una bollitura breve fissa la pelle; il grasso dell'uovo mantiene più morbido l'interno.",
    "finishedBaitEffects.summary": "Inneschi leggeri e sodi; un po' più ricchi del mix neutro.",
    "limitations[0]": "Il grasso dell'uovo lo rende un po' meno galleggiante.",
    "limitations[1]": "Così come fornito, circa il 42 per cento di proteine e il 12 per cento di grassi; la composizione è del produttore.",
    "comparisons[0].summary": "Il mix neutro richiede uova fresche; il {{ingredient:popup_plain_base_mix_whole_egg_powder}} solo acqua.",
}

PLAIN["popup_plain_base_mix_whole_egg_powder"] = {
    "whatIsIt": "Una base pronta per pop-up con l'uovo già dentro.",
    "whyUseIt": "• Una base pronta per inneschi pop-up\n• Fa presa soda in una bollitura breve\n• Usare il 30–100 % del mix secco",
    "inTheDough": "Aggiungere il liquido poco alla volta; la pasta si rassoda col riposo.",
    "duringCooking": "Bollire poco per conservare il galleggiamento.",
    "finishedBait": "Inneschi leggeri e sodi.",
    "watchOut": "• Un po' meno galleggiamento del mix neutro\n• Ricetta del produttore: controllare l'etichetta",
    "comparedWith[0].text": "Il mix neutro richiede uova fresche.",
}

TECHNICAL["potato_flour"] = {
    "identity.shortDefinition": "Farina di patate: patata cotta, essiccata e macinata; quasi tutta amido, già gelatinizzato.",
    "primaryFunctions[0]": "Lega molto l'acqua e dà una pasta morbida e liscia.",
    "primaryFunctions[1]": "Veicola il mix come base di massa.",
    "mechanisms[0].summary": "L'amido è stato gelatinizzato quando la patata è stata cotta, quindi la farina assorbe l'acqua a freddo e addensa subito.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo liscio e legante.",
    "doughEffects.summary": "Assorbe molto liquido in fretta e dà un impasto morbido e liscio.",
    "cookingEffects.summary": "Fa presa ancora di più in bollitura e dà una pelle liscia.",
    "finishedBaitEffects.summary": "Esche lisce, moderatamente sode.",
    "limitations[0]": "Molto assetata: correggere il liquido.",
    "limitations[1]": "Povera di proteine: un veicolo e legante, non un cibo.",
    "comparisons[0].summary": "La {{ingredient:potato_starch}} è amido crudo e raffinato che lega solo una volta bollito; la farina di patate è precotta e lega nell'impasto crudo.",
}

PLAIN["potato_flour"] = {
    "whatIsIt": "Patata cotta essiccata e macinata: quasi tutta amido.",
    "whyUseIt": "• Lega l'acqua e dà una pasta liscia\n• Veicolo di massa",
    "inTheDough": "Assorbe molto liquido in fretta; l'impasto è morbido e liscio.",
    "duringCooking": "Fa presa ancora di più e dà una pelle liscia.",
    "finishedBait": "Esche lisce, piuttosto sode.",
    "watchOut": "• Molto assetata: correggere il liquido\n• Poche proteine",
    "comparedWith[0].text": "La fecola di patate lega solo una volta bollita; la farina di patate lega subito.",
}

TECHNICAL["potato_protein"] = {
    "identity.shortDefinition": "Concentrato di proteina di patata, ben equilibrato negli amminoacidi essenziali. Così come fornita, circa il 78 per cento di proteine e il 2 per cento di grassi.",
    "primaryFunctions[0]": "Aumenta le proteine (78 per cento) con poco amido o grasso.",
    "primaryFunctions[1]": "Lega l'acqua e lega bene l'impasto.",
    "primaryFunctions[2]": "Offre un'alternativa più economica e dal gusto neutro alle proteine del latte.",
    "mechanisms[0].summary": "La proteina di patata raffinata assorbe diverse volte il suo peso d'acqua e si gonfia, addensando l'impasto.",
    "mechanisms[1].summary": "Col calore le globuline della patata si dispiegano e fanno presa con l'uovo, rassodando l'esca.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco per aumentare le proteine in basi al pastoncino, alla frutta secca e ai cereali.",
    "doughEffects.summary": "Assetata: prevedere un po' più di liquido, altrimenti l'impasto diventa rigido e friabile.",
    "cookingEffects.summary": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBaitEffects.summary": "Esche sode dal gusto neutro, un po' terroso, con poco rilascio proprio.",
    "limitations[0]": "Insapore: porta poca attrazione propria.",
    "limitations[1]": "Assorbe molto liquido; correggere le uova o i liquidi.",
    "comparisons[0].summary": "La {{ingredient:pea_protein}} costa meno ma è limitata in metionina; la proteina di patata ha un equilibrio di amminoacidi migliore e lega più saldamente.",
}

PLAIN["potato_protein"] = {
    "whatIsIt": "Concentrato di proteina di patata con un profilo amminoacidico ben equilibrato. Circa il 78 per cento di proteine.",
    "whyUseIt": "• Tante proteine, poco amido o grasso\n• Lega l'acqua e l'impasto\n• Costa meno delle proteine del latte",
    "inTheDough": "Assetata: aggiungere un po' più di liquido, altrimenti l'impasto diventa rigido.",
    "duringCooking": "Fa presa con l'uovo e rassoda l'esca.",
    "finishedBait": "Esche sode dal gusto neutro e terroso.",
    "watchOut": "• Sa di poco\n• Correggere il liquido",
    "comparedWith[0].text": "La proteina di pisello costa meno; quella di patata è più equilibrata e lega di più.",
}

TECHNICAL["potato_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteina di patata idrolizzata; peptidi solubili con uno spettro amminoacidico equilibrato. Così come fornito, circa il 75 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta dall'esca peptidi solubili di patata e amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un rinforzo di gusto sapido senza proteine animali.",
    "mechanisms[0].summary": "Gli enzimi tagliano la proteina in peptidi e amminoacidi liberi che si sciolgono subito e lasciano l'esca per diffusione; la proteina idrolizzata non lega più.",
    "mechanisms[1].summary": "Amminoacidi liberi come acido glutammico, alanina e glicina sono stimolanti del gusto per le carpe.",
    "practicalUses.summary": "Si usa dall'1 all'8 per cento del mix secco come attrattore solubile.",
    "doughEffects.summary": "Si scioglie e ammorbidisce leggermente l'impasto; nessuna legatura.",
    "cookingEffects.summary": "Non fa presa; una parte si dilava durante la bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio sapido che cala nel giro di ore.",
    "limitations[0]": "Troppo ammorbidisce l'esca.",
    "limitations[1]": "Richiama umidità: conservarlo ben chiuso.",
    "limitations[2]": "Note amare a quote alte.",
    "comparisons[0].summary": "L'{{ingredient:pea_protein_hydrolysate}} è simile; i peptidi di patata hanno un equilibrio di amminoacidi migliore.",
}

PLAIN["potato_protein_hydrolysate"] = {
    "whatIsIt": "Proteina di patata scomposta dagli enzimi. Circa il 75 per cento di proteine, già scomposte.",
    "whyUseIt": "• Rapido rilascio sapido di patata\n• Rinforzo di gusto senza proteine animali",
    "inTheDough": "Si scioglie e ammorbidisce un po' l'impasto.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rapido rilascio sapido che cala.",
    "watchOut": "• Troppo ammorbidisce l'esca\n• Conservarlo ben chiuso\n• Amaro in grandi quantità",
    "comparedWith[0].text": "L'idrolizzato di pisello è simile, meno equilibrato.",
}

TECHNICAL["potato_starch"] = {
    "identity.shortDefinition": "Fecola di patate nativa; si gonfia molto in bollitura per una pelle liscia e compatta.",
    "primaryFunctions[0]": "Lega l'esca una volta gelatinizzata in bollitura.",
    "primaryFunctions[1]": "Dà una pelle liscia e compatta.",
    "mechanisms[0].summary": "La fecola ha granuli grandi che si gonfiano molto e gelatinizzano a circa 60-65 gradi Celsius, dando una pasta viscosa ed elastica.",
    "practicalUses.summary": "Si usa dal 2 al 10 per cento del mix secco come legante.",
    "doughEffects.summary": "Nell'impasto crudo è setosa e secca al tatto; lega solo una volta cotta.",
    "cookingEffects.summary": "Si gonfia e gelatinizza in bollitura, poi fa presa mentre l'esca si raffredda.",
    "finishedBaitEffects.summary": "Esche dalla pelle liscia che stanno bene insieme.",
    "limitations[0]": "Lega solo una volta cotta: non aiuta un impasto crudo che si sbriciola.",
    "limitations[1]": "Troppa dà una pelle vetrosa che rilascia lentamente.",
    "comparisons[0].summary": "L'{{ingredient:tapioca_starch}} dà una presa simile, trasparente ed elastica; la fecola si gonfia di più e lega di più.",
}

PLAIN["potato_starch"] = {
    "whatIsIt": "Fecola di patate nativa.",
    "whyUseIt": "• Lega una volta bollita\n• Pelle liscia e compatta",
    "inTheDough": "Nell'impasto crudo è setosa e secca al tatto; lega solo una volta cotta.",
    "duringCooking": "Si gonfia in bollitura e fa presa raffreddandosi.",
    "finishedBait": "Esche dalla pelle liscia che stanno insieme.",
    "watchOut": "• Lega solo una volta cotta\n• Troppa dà una pelle dura",
    "comparedWith[0].text": "L'amido di tapioca è simile, un po' più debole.",
}

TECHNICAL["poultry_meal"] = {
    "identity.shortDefinition": "Farina di pollame: farina di sottoprodotti di pollame lavorati, circa il 65 per cento di proteine e il 12 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge proteina animale sapida a costo contenuto.",
    "primaryFunctions[1]": "Sostituisce parte della farina di pesce nelle esche non marine.",
    "mechanisms[0].summary": "La lavorazione cuoce ed essicca la proteina, quindi è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 2 al 15 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido moderatamente; il suo grasso rende l'impasto un po' unto.",
    "cookingEffects.summary": "Cambia poco; la sua proteina è già cotta.",
    "finishedBaitEffects.summary": "Esche sapide di durezza media.",
    "limitations[0]": "La qualità varia con la materia prima e la lavorazione.",
    "limitations[1]": "Il suo grasso può irrancidire; conservarla al fresco e ben chiusa.",
    "comparisons[0].summary": "La farina di carne e ossa ha meno proteine e molte più ceneri; la {{ingredient:poultry_meal}} è la proteina più ricca.",
}

PLAIN["poultry_meal"] = {
    "whatIsIt": "Farina di pollame essiccata e lavorata.",
    "whyUseIt": "• Proteina animale sapida\n• Un'opzione proteica non di pesce\n• Usare il 2–15 % del mix secco",
    "inTheDough": "L'impasto diventa un po' unto.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide di sodezza media.",
    "watchOut": "• La qualità varia\n• Conservarla al fresco e ben chiusa",
    "comparedWith[0].text": "La farina di carne e ossa ha meno proteine e più ossa.",
}

TECHNICAL["prawn_meal"] = {
    "identity.shortDefinition": "Mazzancolle essiccate e macinate compreso il guscio; dolce gusto di crostaceo. Così come fornita, circa il 48 per cento di proteine, il 6 per cento di grassi e l'8 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (48 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerla come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "Il {{ingredient:shrimp_powder}} è macinato più fine, con meno guscio e più proteine; la farina di mazzancolle è più grossa e costa meno.",
}

PLAIN["prawn_meal"] = {
    "whatIsIt": "Mazzancolle essiccate e macinate compreso il guscio. Circa il 48 per cento di proteine, con molto guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerla come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "Il gamberetto in polvere è più fine e ha più proteine; la farina di mazzancolle è più grossa.",
}

TECHNICAL["pre_cooked_semolina"] = {
    "identity.shortDefinition": "Semola di grano duro cotta a vapore ed essiccata; circa il 12 per cento di proteine. Il suo amido è già in parte gelatinizzato.",
    "primaryFunctions[0]": "Lega l'impasto crudo prima della semola normale.",
    "primaryFunctions[1]": "Dà corpo e una pelle soda.",
    "mechanisms[0].summary": "La cottura a vapore ha gelatinizzato parte dell'amido, quindi le particelle assorbono acqua e legano nell'impasto crudo; la bollitura completa la presa.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo strutturale.",
    "doughEffects.summary": "Assorbe il liquido più in fretta della semola cruda e tiene insieme l'impasto prima.",
    "cookingEffects.summary": "Fa presa in fretta; bastano bolliture più brevi.",
    "finishedBaitEffects.summary": "Esche sode con una pelle liscia.",
    "limitations[0]": "Contiene glutine.",
    "limitations[1]": "Un veicolo strutturale, non un attrattore.",
    "comparisons[0].summary": "La {{ingredient:semolina}} è cruda e grossa, lega più tardi e fa più presa in bollitura; la qualità precotta lega prima e di più.",
}

PLAIN["pre_cooked_semolina"] = {
    "whatIsIt": "Semola cotta a vapore ed essiccata.",
    "whyUseIt": "• Lega prima l'impasto crudo\n• Corpo e una pelle soda",
    "inTheDough": "Assorbe il liquido più in fretta della semola cruda e tiene insieme prima.",
    "duringCooking": "Fa presa in fretta; basta una bollitura più breve.",
    "finishedBait": "Esche sode con una pelle liscia.",
    "watchOut": "• Contiene glutine\n• Non è un attrattore",
    "comparedWith[0].text": "La semola cruda lega più tardi e fa più presa in bollitura.",
}

TECHNICAL["pre_digested_fishmeal"] = {
    "identity.shortDefinition": "Concentrato di proteine di pesce predigerito per via enzimatica, di peptidi solubili e amminoacidi liberi. Così come fornita, circa l'82 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "La predigestione enzimatica lascia la maggior parte della proteina come peptidi solubili e amminoacidi liberi, che escono in fretta dall'esca.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte di una farina di pesce standard dove si vuole un rilascio più rapido e più forte, soprattutto in acqua fredda.",
    "doughEffects.summary": "Assorbe liquido e rende l'impasto nettamente più morbido e appiccicoso della stessa quantità di farina di pesce; lega poco.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:predigested_marine_meal}} è il prodotto di marca più noto di questo tipo, con una solubilità dichiarata; le due si usano allo stesso modo.",
}

PLAIN["pre_digested_fishmeal"] = {
    "whatIsIt": "Proteina di pesce predigerita dagli enzimi. Circa l'82 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Rende l'impasto più morbido e appiccicoso della farina di pesce comune.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "Il CPSP 90 è un prodotto di marca dello stesso tipo, usato allo stesso modo.",
}

TECHNICAL["predigested_fish_liquid"] = {
    "identity.shortDefinition": "Proteina di pesce liquida predigerita dagli enzimi; peptidi solubili che vengono rilasciati in fretta. Così come fornito, circa il 14 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di pesce, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "Il {{ingredient:liquid_predigested_fish}} è un prodotto molto simile fatto con pesce intero.",
}

PLAIN["predigested_fish_liquid"] = {
    "whatIsIt": "Proteina di pesce liquida predigerita dagli enzimi.",
    "whyUseIt": "• Rapido gusto di pesce in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "Il pesce predigerito liquido è quasi lo stesso.",
}

TECHNICAL["predigested_marine_meal"] = {
    "identity.shortDefinition": "Concentrato solubile di proteine di pesce di marca (CPSP 90), predigerito con enzimi così che la maggior parte della sua proteina sia solubile. Così come fornita, circa l'82 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Unisce la proteina della farina di pesce a una frazione solubile che viene rilasciata in fretta dall'esca.",
    "primaryFunctions[1]": "È più digeribile della farina di pesce standard, perché parte della proteina è già scomposta.",
    "primaryFunctions[2]": "Rafforza l'attrazione delle basi alla farina di pesce già in piccola quota.",
    "mechanisms[0].summary": "La predigestione enzimatica lascia la maggior parte della proteina come peptidi solubili e amminoacidi liberi; il produttore specifica la quota solubile.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, al posto di parte della farina di pesce dove l'esca deve rilasciare proteine in fretta; oltre circa un decimo del mix l'impasto si ammorbidisce e l'esca si disfa in fretta.",
    "doughEffects.summary": "Parte della polvere si scioglie nelle uova, quindi l'impasto diventa morbido e appiccicoso subito dopo l'impasto e continua ad ammorbidirsi col riposo; rollarlo subito e tenerne bassa la quota in un mix morbido.",
    "cookingEffects.summary": "La parte insolubile fa presa con l'uovo come la farina di pesce; la parte solubile non fa presa e in parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche che rilasciano presto un forte gusto di pesce e mantengono un rilascio più lento dalla parte di farina; si disfano un po' più in fretta delle esche alla sola farina di pesce.",
    "limitations[0]": "Troppa ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "limitations[1]": "Richiama umidità e porta olio di pesce: conservarla ben chiusa, al fresco e all'asciutto.",
    "limitations[2]": "Prodotti con nomi simili differiscono per quanto la proteina è scomposta; decide il dato di solubilità del fornitore.",
    "comparisons[0].summary": "La {{ingredient:pre_digested_fishmeal}} è la forma generica della stessa idea; questo prodotto ha una solubilità specificata, quindi si comporta in modo più prevedibile.",
}

PLAIN["predigested_marine_meal"] = {
    "whatIsIt": "Un concentrato di proteine di pesce di marca predigerito con enzimi (CPSP 90). Circa l'82 per cento di proteine.",
    "whyUseIt": "• Proteina di farina di pesce più una parte che rilascia in fretta\n• Più digeribile della farina di pesce comune\n• Potenzia le esche alla farina di pesce in piccole quantità",
    "inTheDough": "Si ammorbidisce e diventa appiccicosa sciogliendosi: rollare subito dopo l'impasto.",
    "duringCooking": "La parte di farina fa presa con l'uovo; la parte solubile in parte si dilava.",
    "finishedBait": "Un forte rilascio di pesce all'inizio, poi uno più lento; si disfa un po' più in fretta.",
    "watchOut": "• Troppa dà esche morbide\n• Conservarla ben chiusa, al fresco e all'asciutto\n• I prodotti variano: controllare l'etichetta",
    "comparedWith[0].text": "La farina di pesce predigerita generica è la stessa idea, specificata in modo meno preciso.",
}

TECHNICAL["propylene_glycol"] = {
    "identity.shortDefinition": "Glicole propilenico (propan-1,2-diolo, E1520): un liquido limpido, quasi inodore, di circa 1,04 g/ml, usato come umettante e come solvente e veicolo per gli aromi.",
    "primaryFunctions[0]": "Mantiene morbide le esche a lunga conservazione trattenendo l'acqua.",
    "primaryFunctions[1]": "Scioglie e veicola gli aromi concentrati, anche quelli oleosi.",
    "primaryFunctions[2]": "Aggiunge un leggero effetto antimicrobico a un sistema di conservazione.",
    "mechanisms[0].summary": "Come piccolo diolo lega l'acqua e abbassa l'attività dell'acqua dell'esca, il che rallenta i microbi e l'essiccamento.",
    "mechanisms[1].summary": "Si mescola con l'acqua e scioglie molte molecole aromatiche apolari, quindi un aroma veicolato in esso si distribuisce in modo uniforme nella fase liquida dell'impasto.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dal 2 al 10 per cento del mix secco (da 20 a 100 ml per kg) nelle esche a lunga conservazione, di solito insieme al {{ingredient:potassium_sorbate}}; la maggior parte degli aromi commerciali per esche lo usa già come veicolo.",
    "doughEffects.summary": "Rende l'impasto più fluido e morbido e aiuta gli aromi liquidi a distribuirsi in modo uniforme; non porta legatura.",
    "cookingEffects.summary": "Il suo punto di ebollizione è molto più alto di quello dell'acqua, quindi in una normale bollitura resta in gran parte nell'esca; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche morbide, un po' umide, che si seccano lentamente; a dosi alte ha un leggero gusto dolceamaro.",
    "limitations[0]": "Da solo non basta a conservare un'esca umida; combinarlo con un antimuffa e una conservazione chiusa.",
    "limitations[1]": "Dosi alte danno una nota amara e una sensazione bagnata e unta.",
    "limitations[2]": "Usi consentiti e limiti differiscono tra le norme per alimenti e per mangimi; seguire l'etichetta del prodotto.",
    "comparisons[0].summary": "Il {{ingredient:propylene_glycol}} è più fluido, un solvente migliore per gli aromi e un po' antimicrobico; la glicerina è più dolce e mantiene l'esca più morbida.",
}

PLAIN["propylene_glycol"] = {
    "whatIsIt": "Un liquido fluido e limpido che mantiene umide le esche e veicola gli aromi.",
    "whyUseIt": "• Mantiene morbide le esche a lunga conservazione\n• Distribuisce in modo uniforme gli aromi liquidi\n• Aiuta un po' contro la muffa\n• Usare 20–100 ml per kg di mix secco",
    "inTheDough": "Ammorbidisce l'impasto e aiuta gli aromi a distribuirsi. Non lega.",
    "duringCooking": "Resta in gran parte nell'esca durante la bollitura.",
    "finishedBait": "Esche morbide che si seccano lentamente.",
    "watchOut": "• Da solo non è un conservante\n• Troppo sa di amaro e risulta unto\n• Seguire la dose in etichetta",
    "comparedWith[0].text": "La glicerina è più dolce e più morbida; il glicole propilenico è più fluido e veicola meglio gli aromi.",
}

TECHNICAL["psyllium_husk_powder"] = {
    "identity.shortDefinition": "Buccia di psillio macinata: una fibra mucillaginosa che si gonfia e lega l'acqua.",
    "primaryFunctions[0]": "Lega l'acqua in un gel viscido che tiene insieme l'impasto.",
    "primaryFunctions[1]": "Aggiunge fibra solubile.",
    "mechanisms[0].summary": "La mucillagine della buccia, un arabinoxilano, assorbe molte volte il suo peso d'acqua e si gonfia in un gel appiccicoso.",
    "practicalUses.summary": "Si usa dallo 0,5 al 3 per cento del mix secco, con acqua in più e un riposo prima di rollare.",
    "doughEffects.summary": "Si gonfia nel giro di diversi minuti e rende l'impasto appiccicoso e compatto.",
    "cookingEffects.summary": "Il gel tiene durante la bollitura.",
    "finishedBaitEffects.summary": "Esche compatte che trattengono l'acqua.",
    "limitations[0]": "Ha bisogno di acqua in più e di tempo per gonfiarsi.",
    "limitations[1]": "Troppo rende l'impasto viscido.",
    "comparisons[0].summary": "La {{ingredient:guar_gum}} agisce a dosi più piccole e più in fretta; lo psillio si gonfia lentamente e richiede più acqua.",
}

PLAIN["psyllium_husk_powder"] = {
    "whatIsIt": "Buccia di semi di psillio macinata, una fibra che si gonfia.",
    "whyUseIt": "• Lega l'acqua in un gel appiccicoso\n• Fibra solubile",
    "inTheDough": "Si gonfia in pochi minuti e rende l'impasto appiccicoso. Aggiungere acqua in più e lasciarlo riposare.",
    "duringCooking": "Il gel tiene durante la bollitura.",
    "finishedBait": "Esche che stanno insieme e trattengono l'umidità.",
    "watchOut": "• Servono acqua in più e un riposo\n• Troppo diventa viscido",
    "comparedWith[0].text": "La gomma di guar agisce più in fretta a dosi più piccole.",
}

TECHNICAL["ptx"] = {
    "identity.shortDefinition": "PTX: un pastoncino tonico speziato di marca per uccelli, con una calda nota aromatica; così come fornito, circa il 14 per cento di proteine e il 7 per cento di grassi.",
    "primaryFunctions[0]": "Aggiunge una nota calda, speziata e aromatica.",
    "primaryFunctions[1]": "Fa da quota aromatizzante nelle esche al pastoncino e alla farina di pesce.",
    "mechanisms[0].summary": "Le spezie su una base di biscotto e semi liberano in acqua composti aromatici e leggermente pungenti; la miscela di spezie è del produttore.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco, di solito alla dose bassa come quota aromatizzante.",
    "doughEffects.summary": "Assorbe liquido e lega poco; a quote basse cambia poco l'impasto.",
    "cookingEffects.summary": "L'aroma resiste alla bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio caldo e speziato.",
    "limitations[0]": "La ricetta è del produttore e può cambiare.",
    "limitations[1]": "Quote alte ammorbidiscono l'esca e coprono gli altri aromi.",
    "comparisons[0].summary": "Il {{ingredient:robin_red}} si basa sul capsico e dà colore rosso e piccante; il PTX è più aromatico che piccante e si usa per la sua nota speziata.",
}

PLAIN["ptx"] = {
    "whatIsIt": "Un pastoncino tonico speziato di marca per uccelli.",
    "whyUseIt": "• Nota calda, speziata e aromatica\n• Una quota aromatizzante del mix",
    "inTheDough": "Lega poco; a quote basse cambia poco l'impasto.",
    "duringCooking": "L'aroma resiste alla bollitura.",
    "finishedBait": "Esche con un rilascio caldo e speziato.",
    "watchOut": "• La ricetta la decide il produttore\n• Troppo copre gli altri aromi",
    "comparedWith[0].text": "Il Robin Red è rosso e piccante; il PTX è più aromatico.",
}

TECHNICAL["pumpkin_seed_flour"] = {
    "identity.shortDefinition": "Farina proteica di semi di zucca sgrassati macinata fine. Così come fornita, circa il 60 per cento di proteine, l'8 per cento di grassi e il 5 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un fondo verde, di frutta secca, e proteine vegetali (60 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio verde e di frutta secca.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarla al fresco e all'asciutto.",
    "comparisons[0].summary": "Il {{ingredient:pumpkin_seed_meal}} è il panello più grossolano, con più olio.",
}

PLAIN["pumpkin_seed_flour"] = {
    "whatIsIt": "Farina proteica di semi di zucca sgrassati macinata fine. Circa il 60 per cento di proteine.",
    "whyUseIt": "• Un fondo verde, di frutta secca, e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperta.",
    "finishedBait": "Esche aperte con un rilascio verde e di frutta secca.",
    "watchOut": "• Servono uova o leganti\n• Conservarla al fresco e all'asciutto",
    "comparedWith[0].text": "Il panello di semi di zucca è più grossolano e più oleoso.",
}

TECHNICAL["pumpkin_seed_meal"] = {
    "identity.shortDefinition": "Panello di semi di zucca pressati; verde, dal gusto di frutta secca e ricco di proteine. Così come fornito, circa il 55 per cento di proteine, il 10 per cento di grassi e il 5 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un fondo verde, di frutta secca, e proteine vegetali (55 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio verde e di frutta secca.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarlo al fresco e all'asciutto.",
    "comparisons[0].summary": "La {{ingredient:pumpkin_seed_flour}} è macinata più fine, con più proteine.",
}

PLAIN["pumpkin_seed_meal"] = {
    "whatIsIt": "Panello di semi di zucca pressati; verde e di frutta secca. Circa il 55 per cento di proteine.",
    "whyUseIt": "• Un fondo verde, di frutta secca, e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperto.",
    "finishedBait": "Esche aperte con un rilascio verde e di frutta secca.",
    "watchOut": "• Servono uova o leganti\n• Conservarlo al fresco e all'asciutto",
    "comparedWith[0].text": "La farina di semi di zucca è più fine e ha più proteine.",
}

TECHNICAL["pure_piperine"] = {
    "identity.shortDefinition": "Piperina pura (95 per cento): il composto pungente isolato del pepe nero.",
    "primaryFunctions[0]": "Aggiunge il piccante del pepe.",
    "primaryFunctions[1]": "Dà all'esca un carattere netto e forte in piccole quantità.",
    "mechanisms[0].summary": "La piperina e le eventuali tracce di composti aromatici del pepe sono per lo più liposolubili; si distribuiscono nel grasso dell'esca e vengono rilasciati lentamente in acqua.",
    "practicalUses.summary": "Dallo 0,005 allo 0,05 per cento del mix secco.",
    "doughEffects.summary": "Si mescola nelle polveri; a queste dosi nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Una parte dell'aroma volatile si perde con il vapore; la nota pungente resta.",
    "finishedBaitEffects.summary": "Esche con un piccante di pepe che dura.",
    "limitations[0]": "Estremamente forte: pesare quantità minime.",
    "limitations[1]": "Forte: un sovradosaggio può allontanare i pesci.",
    "comparisons[0].summary": "L'oleoresina di pepe nero porta anche l'aroma del pepe; la {{ingredient:pure_piperine}} è solo piccante.",
}

PLAIN["pure_piperine"] = {
    "whatIsIt": "La parte piccante del pepe nero, purificata.",
    "whyUseIt": "• Aggiunge il piccante del pepe\n• Forte in piccole quantità\n• Usare lo 0,005–0,05 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Un po' di aroma si perde in bollitura.",
    "finishedBait": "Esche con il piccante del pepe.",
    "watchOut": "• Pesare quantità minime\n• Troppa può allontanare i pesci",
    "comparedWith[0].text": "L'oleoresina sa anche di pepe.",
}

TECHNICAL["pva_fibers"] = {
    "identity.shortDefinition": "Fibre di PVA: fibre corte di alcol polivinilico ad alta tenacità che rinforzano la pasta degli inneschi.",
    "primaryFunctions[0]": "Rendono più resistenti la pelle e il corpo degli inneschi.",
    "primaryFunctions[1]": "Aiutano la pasta a stare insieme attorno all'amo.",
    "mechanisms[0].summary": "Le fibre distribuite nella pasta fanno da ponte sulle crepe e ne reggono il carico, quindi l'esca resiste alle beccate e al lancio; le qualità ad alta tenacità non si sciolgono quasi in acqua fredda.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco; distribuirne un pizzico in modo uniforme nella pasta.",
    "doughEffects.summary": "Rendono la pasta più compatta e un po' filamentosa; fanno grumi se aggiunte tutte in una volta.",
    "cookingEffects.summary": "Le fibre restano intatte; l'esca mantiene meglio la forma in bollitura.",
    "finishedBaitEffects.summary": "Inneschi più resistenti che durano di più contro i pesci di disturbo.",
    "limitations[0]": "Nessun valore nutritivo.",
    "limitations[1]": "Fanno grumi se non vengono distribuite bene.",
    "comparisons[0].summary": "La resina indurisce tutta l'esca; le {{ingredient:pva_fibers}} la rinforzano senza renderla dura.",
}

PLAIN["pva_fibers"] = {
    "whatIsIt": "Fibre corte simili alla plastica che rinforzano gli inneschi.",
    "whyUseIt": "• Pelle dell'innesco più resistente\n• Tiene la pasta sull'amo\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "La pasta sta insieme meglio. Aggiungerne un pizzico alla volta.",
    "duringCooking": "Le fibre restano intatte.",
    "finishedBait": "Inneschi più resistenti che durano contro i pesci piccoli.",
    "watchOut": "• Nessun valore nutritivo\n• Distribuirle bene, altrimenti fanno grumi",
    "comparedWith[0].text": "La resina rende le esche dure; le fibre le rendono resistenti.",
}

TECHNICAL["rapeseed_meal"] = {
    "identity.shortDefinition": "Panello di colza spremuto; ricco di proteine con una leggera nota amara. Così come fornito, circa il 35 per cento di proteine, il 3 per cento di grassi e il 12 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un fondo terroso, leggermente amaro, e proteine vegetali (35 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio terroso e leggermente amaro.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarlo al fresco e all'asciutto.",
    "limitations[2]": "Leggermente amaro per i suoi glucosinolati: tenerlo come quota minore.",
    "comparisons[0].summary": "Il {{ingredient:sunflower_meal}} è più delicato e più fibroso; il panello di colza ha più proteine ma una nota amara.",
}

PLAIN["rapeseed_meal"] = {
    "whatIsIt": "Panello di colza pressato; leggermente amaro. Circa il 35 per cento di proteine.",
    "whyUseIt": "• Un fondo terroso, leggermente amaro, e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperto.",
    "finishedBait": "Esche aperte con un rilascio terroso e leggermente amaro.",
    "watchOut": "• Servono uova o leganti\n• Conservarlo al fresco e all'asciutto\n• Leggermente amaro: usarne poco",
    "comparedWith[0].text": "Il panello di girasole è più delicato.",
}

TECHNICAL["raspberry_flavour"] = {
    "identity.shortDefinition": "Aroma lampone: un aroma concentrato di lampone dolce.",
    "primaryFunctions[0]": "Dà all'esca un odore di frutta vivace che svanisce in fretta.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note fruttate si basano soprattutto su esteri, aldeidi e lattoni; sono tra i composti aromatici più volatili, quindi si diffondono in fretta e in parte si perdono con il vapore.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Funziona con basi cremose e dolci.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "La fragola sa più di marmellata; l'{{ingredient:raspberry_flavour}} è più asprigno e più profumato.",
}

PLAIN["raspberry_flavour"] = {
    "whatIsIt": "Un aroma di lampone dolce, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di frutta vivace che svanisce in fretta\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le note fruttate svaniscono per prime",
    "comparedWith[0].text": "La fragola sa più di marmellata.",
}

TECHNICAL["red_biscuit_meal"] = {
    "identity.shortDefinition": "Biscotto dolce sbriciolato colorato di rosso con paprica. Così come fornita, circa il 12 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Colora le esche di rosso e aggiunge una nota speziata e dolce.",
    "primaryFunctions[1]": "Si disfa facilmente e aiuta l'esca a rilasciare.",
    "primaryFunctions[2]": "Veicola bene aromi e oli.",
    "mechanisms[0].summary": "Fette biscottate e biscotti cotti con uova, miele o zucchero, farine di semi e vitamine: amido precotto che assorbe subito il liquido, con zuccheri solubili che vengono rilasciati. La paprica o il capsico danno il colore rosso e il piccante.",
    "mechanisms[1].summary": "L'amido è stato gelatinizzato in cottura al forno, quindi il pastoncino si gonfia nell'impasto senza aggiungere molta altra presa in bollitura.",
    "practicalUses.summary": "Si usa dal 5 al 25 per cento del mix secco in esche al pastoncino, accanto a semola o farina per la struttura e a proteine del latte o marine per il valore nutritivo.",
    "doughEffects.summary": "Assorbe il liquido in fretta e dà un impasto morbido che si rolla facilmente; lega poco.",
    "cookingEffects.summary": "Aggiunge poca presa; l'esca si rassoda soprattutto grazie all'uovo.",
    "finishedBaitEffects.summary": "Esche da morbide a medie che si disfano facilmente, con un rilascio dolce, speziato, che sa di pane.",
    "limitations[0]": "La composizione varia da prodotto a prodotto: decide l'etichetta.",
    "limitations[1]": "Quote alte danno esche morbide che si disfano in fretta.",
    "limitations[2]": "Zuccheri e grassi invecchiano; conservarla ben chiusa.",
    "comparisons[0].summary": "La {{ingredient:yellow_biscuit_meal}} è la versione gialla semplice.",
}

PLAIN["red_biscuit_meal"] = {
    "whatIsIt": "Biscotto dolce rosso sbriciolato con paprica. Circa il 12 per cento di proteine.",
    "whyUseIt": "• Colore rosso e dolcezza speziata\n• Aiuta l'esca a disfarsi\n• Veicola aromi e oli",
    "inTheDough": "Assorbe il liquido in fretta; l'impasto è morbido e si rolla facilmente.",
    "duringCooking": "Aggiunge poca presa; il lavoro lo fa l'uovo.",
    "finishedBait": "Esche più morbide che si disfano facilmente, con un rilascio rosso e speziato.",
    "watchOut": "• I prodotti variano: leggere l'etichetta\n• Troppa dà esche morbide\n• Conservarla ben chiusa",
    "comparedWith[0].text": "La farina di biscotto giallo è la versione semplice.",
}

TECHNICAL["refined_cod_oil"] = {
    "identity.shortDefinition": "Olio di merluzzo raffinato: olio di fegato di merluzzo deodorato, con un odore più delicato dell'olio grezzo.",
    "primaryFunctions[0]": "Aggiunge un delicato aroma marino ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "La deodorazione toglie buona parte dell'odore.",
    "comparisons[0].summary": "L'olio di fegato di merluzzo grezzo ha un odore molto più forte; l'{{ingredient:refined_cod_oil}} è più delicato.",
}

PLAIN["refined_cod_oil"] = {
    "whatIsIt": "Olio di fegato di merluzzo purificato.",
    "whyUseIt": "• Aggiunge un delicato aroma marino\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Odore più delicato",
    "comparedWith[0].text": "L'olio di fegato di merluzzo grezzo è più forte.",
}

TECHNICAL["refined_krill_oil"] = {
    "identity.shortDefinition": "Olio di krill raffinato: olio di krill raffinato con un odore più delicato e un colore rosso intenso.",
    "primaryFunctions[0]": "Aggiunge un delicato aroma di crostaceo, colore rosso ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "La raffinazione toglie parte dell'odore.",
    "comparisons[0].summary": "L'olio di krill grezzo ha un odore più forte; l'{{ingredient:refined_krill_oil}} è più delicato.",
}

PLAIN["refined_krill_oil"] = {
    "whatIsIt": "Olio di krill purificato.",
    "whyUseIt": "• Aggiunge un delicato aroma di crostaceo e colore rosso\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Odore più delicato",
    "comparedWith[0].text": "L'olio di krill grezzo è più forte.",
}

TECHNICAL["rennet_casein"] = {
    "identity.shortDefinition": "Caseina presamica: proteina del latte coagulata con caglio, lavata ed essiccata; ricca di calcio, la caseina più resistente. Così come fornita, circa l'86 per cento di proteine e l'1 per cento di grassi.",
    "primaryFunctions[0]": "Costruisce esche sode e durature come base densa di proteine del latte.",
    "primaryFunctions[1]": "Aumenta il contenuto proteico (86 per cento) quasi senza grassi né lattosio.",
    "primaryFunctions[2]": "Lega una volta idratata, tenendo un impasto povero di farine.",
    "mechanisms[0].summary": "La coagulazione con caglio mantiene il calcio nella caseina, quindi le particelle restano insolubili e assorbono l'acqua lentamente.",
    "mechanisms[1].summary": "Le particelle di caseina idratate si gonfiano e si compattano in una massa densa e gommosa; la caseina è stabile al calore e non fa presa in bollitura, ma l'uovo che coagula attorno dà una delle strutture più sode nella preparazione delle esche.",
    "practicalUses.summary": "Si usa dal 5 al 30 per cento del mix secco nei mix di proteine del latte e per inneschi duri, di solito bilanciata con un caseinato solubile, siero o un idrolizzato che portano attrazione.",
    "doughEffects.summary": "Assorbe il liquido lentamente: l'impasto sembra secco all'inizio e si irrigidisce col riposo, quindi lasciarlo riposare qualche minuto prima di correggere il liquido.",
    "cookingEffects.summary": "La bollitura fa coagulare l'uovo attorno alla caseina gonfia e dà una pelle resistente e gommosa; le bolliture lunghe induriscono nettamente l'esca.",
    "finishedBaitEffects.summary": "Esche dure e durature che resistono ai pesci di disturbo e si disfano lentamente, con poco rilascio proprio.",
    "limitations[0]": "Quote alte rendono le esche molto dure, gommose e lente a disfarsi.",
    "limitations[1]": "Insapore da sola: porta poca attrazione e rilascia poco.",
    "limitations[2]": "Le qualità differiscono per granulometria e proteine; le qualità fini si mescolano e si rollano più facilmente.",
    "comparisons[0].summary": "Anche la {{ingredient:casein}} acida o lattica rassoda le esche; la caseina presamica trattiene più calcio e dà le esche più resistenti e gommose delle due.",
}

PLAIN["rennet_casein"] = {
    "whatIsIt": "Caseina cagliata con caglio; la caseina più resistente. Circa l'86 per cento di proteine, quasi niente grassi.",
    "whyUseIt": "• Rende le esche sode e durature\n• Tante proteine, quasi niente grassi\n• Lega una volta bagnata",
    "inTheDough": "Assorbe il liquido lentamente. Lasciare riposare l'impasto prima di aggiungere altro liquido.",
    "duringCooking": "L'uovo attorno coagula resistente e gommoso in bollitura. Più a lungo si bolle, più diventa dura.",
    "finishedBait": "Esche dure e durature che danno filo da torcere ai pesci piccoli; poco gusto proprio.",
    "watchOut": "• Troppa dà esche dure come sassi\n• Aggiungere attrattori: sa di poco\n• Le qualità fini si rollano più facilmente",
    "comparedWith[0].text": "La caseina comune è un po' meno resistente.",
}

TECHNICAL["rice_flour"] = {
    "identity.shortDefinition": "Farina di riso bianca fine; un veicolo liscio e senza glutine che si rolla pulito. Così come fornita, circa il 7 per cento di proteine e l'1,4 per cento di grassi.",
    "primaryFunctions[0]": "Veicola gli altri ingredienti come base di massa economica.",
    "primaryFunctions[1]": "Fa rollare l'impasto con facilità e in modo pulito.",
    "primaryFunctions[2]": "Lega moderatamente quando l'amido fa presa in bollitura.",
    "mechanisms[0].summary": "I granuli di amido si gonfiano e gelatinizzano in bollitura, fissando la pelle e rassodando l'interno mentre l'esca si raffredda.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo; sotto circa la metà del mix, perché aggiunge poco valore nutritivo o attrazione.",
    "doughEffects.summary": "La farina di riso fine assorbe facilmente il liquido e si rolla pulita; non ha glutine, quindi dà una pasta liscia e friabile che l'albume tiene insieme.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; bolliture brevi lasciano il centro morbido.",
    "finishedBaitEffects.summary": "Esche sode dalla consistenza fine che si disfano in modo costante e veicolano gli attrattori aggiunti.",
    "limitations[0]": "Povera di proteine e attrazione: un veicolo, non un segnale di cibo.",
    "limitations[1]": "Quote alte danno esche pesanti e dense che si disfano lentamente.",
    "comparisons[0].summary": "La {{ingredient:wheat_flour}} aggiunge l'elasticità del glutine; la farina di riso è senza glutine, più liscia e dà una presa un po' più dura.",
}

PLAIN["rice_flour"] = {
    "whatIsIt": "Farina di riso bianca fine; senza glutine.",
    "whyUseIt": "• Massa economica che veicola tutto il resto\n• Si rolla con facilità\n• Lega moderatamente una volta bollita",
    "inTheDough": "Liscia e friabile; l'uovo la tiene insieme.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca; bollire abbastanza, altrimenti il centro resta morbido.",
    "finishedBait": "Esche sode dalla consistenza fine che veicolano i vostri aromi.",
    "watchOut": "• Un veicolo, non un attrattore\n• Troppa dà esche pesanti",
    "comparedWith[0].text": "La farina di frumento è più elastica; quella di riso è senza glutine.",
}

TECHNICAL["rice_protein_hydrolysate"] = {
    "identity.shortDefinition": "Proteina di riso idrolizzata; peptidi solubili delicati. Così come fornito, circa il 75 per cento di proteine.",
    "primaryFunctions[0]": "Rilascia in fretta dall'esca peptidi solubili e delicati di riso e amminoacidi liberi.",
    "primaryFunctions[1]": "Aggiunge un rinforzo di gusto sapido senza proteine animali.",
    "mechanisms[0].summary": "Gli enzimi tagliano la proteina in peptidi e amminoacidi liberi che si sciolgono subito e lasciano l'esca per diffusione; la proteina idrolizzata non lega più.",
    "mechanisms[1].summary": "Amminoacidi liberi come acido glutammico, alanina e glicina sono stimolanti del gusto per le carpe.",
    "practicalUses.summary": "Si usa dall'1 all'8 per cento del mix secco come attrattore solubile.",
    "doughEffects.summary": "Si scioglie e ammorbidisce leggermente l'impasto; nessuna legatura.",
    "cookingEffects.summary": "Non fa presa; una parte si dilava durante la bollitura.",
    "finishedBaitEffects.summary": "Esche con un rapido rilascio sapido che cala nel giro di ore.",
    "limitations[0]": "Troppo ammorbidisce l'esca.",
    "limitations[1]": "Richiama umidità: conservarlo ben chiuso.",
    "limitations[2]": "Note amare a quote alte.",
    "comparisons[0].summary": "L'{{ingredient:soy_protein_hydrolysate}} è più sapido; i peptidi di riso sono più delicati.",
}

PLAIN["rice_protein_hydrolysate"] = {
    "whatIsIt": "Proteina di riso scomposta dagli enzimi; delicata. Circa il 75 per cento di proteine, già scomposte.",
    "whyUseIt": "• Rapido rilascio sapido e delicato di riso\n• Rinforzo di gusto senza proteine animali",
    "inTheDough": "Si scioglie e ammorbidisce un po' l'impasto.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rapido rilascio sapido che cala.",
    "watchOut": "• Troppo ammorbidisce l'esca\n• Conservarlo ben chiuso\n• Amaro in grandi quantità",
    "comparedWith[0].text": "L'idrolizzato di soia è più sapido.",
}

TECHNICAL["river_crab_meal"] = {
    "identity.shortDefinition": "Farina di granchio d'acqua dolce con il suo guscio; proteine di crostaceo e minerali del guscio. Così come fornita, circa il 35 per cento di proteine, il 4 per cento di grassi e il 12 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (35 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerla come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "La {{ingredient:crab_meal}} di granchio marino è molto simile e un po' più ricca di guscio; entrambe sono farine per consistenza e gusto da usare in quota minore.",
}

PLAIN["river_crab_meal"] = {
    "whatIsIt": "Farina di granchio d'acqua dolce, con il guscio. Circa il 35 per cento di proteine, con molto guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerla come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "La farina di granchio marino è molto simile e ha un po' più guscio.",
}

TECHNICAL["rna_yeast_extract"] = {
    "identity.shortDefinition": "Estratto di lievito RNA: estratto di lievito arricchito di acido ribonucleico e nucleotidi, circa il 55 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un'attrazione di lievito sapida e ricca di umami che funziona tutto l'anno.",
    "primaryFunctions[1]": "Aumenta le proteine e le vitamine del gruppo B.",
    "mechanisms[0].summary": "L'estratto di lievito è l'interno solubile delle cellule di lievito: peptidi, amminoacidi liberi (soprattutto glutammato) e nucleotidi, che si sciolgono quasi del tutto e danno un rilascio sapido e forte.",
    "practicalUses.summary": "Dall'1 al 5 per cento del mix secco; così come fornito, circa il 55 per cento di proteine e lo 0,5 per cento di grassi.",
    "doughEffects.summary": "Si scioglie e rende l'impasto appiccicoso.",
    "cookingEffects.summary": "Una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Rilascio sapido e forte, soprattutto subito dopo il lancio.",
    "limitations[0]": "Igroscopico: conservarlo ben chiuso, altrimenti diventa un blocco duro.",
    "limitations[1]": "Parte del suo azoto è acido nucleico, non proteina.",
    "comparisons[0].summary": "I nucleotidi di lievito sono la parte concentrata dei nucleotidi; l'{{ingredient:rna_yeast_extract}} porta anche peptidi e amminoacidi.",
}

PLAIN["rna_yeast_extract"] = {
    "whatIsIt": "Estratto di lievito con nucleotidi in più.",
    "whyUseIt": "• Attrazione sapida di lievito\n• Aggiunge proteine e vitamine del gruppo B\n• Usare l'1–5 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto diventa appiccicoso.",
    "duringCooking": "Una parte si dilava in bollitura.",
    "finishedBait": "Rilascio sapido e forte.",
    "watchOut": "• Tenerlo chiuso: fa grumi\n• Non tutto il suo azoto è proteina",
    "comparedWith[0].text": "I nucleotidi di lievito sono più concentrati.",
}

TECHNICAL["robin_red"] = {
    "identity.shortDefinition": "Robin Red: un pastoncino colorante rosso speziato di marca per uccelli, a base di capsico; un classico attrattore per acqua calda. Così come fornito, circa il 12 per cento di proteine e l'8 per cento di grassi.",
    "primaryFunctions[0]": "Colora le esche di rosso intenso e rilascia una nuvola rossa e speziata.",
    "primaryFunctions[1]": "Aggiunge un gusto caldo e speziato.",
    "primaryFunctions[2]": "Fa da quota aromatizzante nelle esche al pastoncino e alla farina di pesce.",
    "mechanisms[0].summary": "Capsico (paprica) e spezie su una base di biscotto; i carotenoidi rossi e i composti piccanti danno colore e piccante.",
    "mechanisms[1].summary": "Le fini particelle rosse e il colore solubile passano nell'acqua e danno una nuvola visibile, più forte in acqua calda.",
    "practicalUses.summary": "Si usa dall'1 al 10 per cento del mix secco.",
    "doughEffects.summary": "Una piccola quota della fine polvere rossa colora tutto l'impasto; assorbe un po' d'uovo e si rolla facilmente.",
    "cookingEffects.summary": "Colore e spezie resistono alla bollitura.",
    "finishedBaitEffects.summary": "Esche rosse con un rilascio speziato adatto all'acqua calda.",
    "limitations[0]": "La ricetta è del produttore e può cambiare.",
    "limitations[1]": "Lega poco; quote alte ammorbidiscono l'esca.",
    "limitations[2]": "Macchia mani e attrezzatura.",
    "comparisons[0].summary": "L'{{ingredient:haiths_super_red}} è un pastoncino colorante rosso più intenso dello stesso tipo dello stesso produttore.",
}

PLAIN["robin_red"] = {
    "whatIsIt": "Un pastoncino rosso speziato di marca per uccelli, a base di capsico.",
    "whyUseIt": "• Colore rosso intenso e una nuvola speziata\n• Gusto caldo e speziato\n• Una quota aromatizzante del mix",
    "inTheDough": "Ne basta poco per colorare di rosso tutto l'impasto; si rolla facilmente.",
    "duringCooking": "Colore e spezie resistono alla bollitura.",
    "finishedBait": "Esche rosse e speziate adatte all'acqua calda.",
    "watchOut": "• La ricetta la decide il produttore\n• Troppo ammorbidisce l'esca\n• Macchia le mani",
    "comparedWith[0].text": "Il Super Red è un rosso più intenso.",
}

TECHNICAL["robin_red_liquid"] = {
    "identity.shortDefinition": "Attrattore liquido rosso e speziato nello stile del pastoncino rosso per uccelli; la sua ricetta è del produttore.",
    "primaryFunctions[0]": "Colora le esche di rosso e rilascia una nuvola rossa e speziata.",
    "primaryFunctions[1]": "Aggiunge un gusto caldo e speziato in ammolli e pasta.",
    "mechanisms[0].summary": "Il colore di capsico e i composti speziati dispersi nel liquido escono dall'esca come una nuvola rossa.",
    "practicalUses.summary": "Si aggiunge da 5 a 60 ml per kg di mix secco come parte degli ingredienti liquidi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Colore e spezie resistono alla bollitura; una parte si dilava.",
    "finishedBaitEffects.summary": "Esche rosse con un rilascio speziato.",
    "limitations[0]": "La ricetta la decide il produttore.",
    "limitations[1]": "Macchia mani e attrezzatura.",
    "comparisons[0].summary": "Il {{ingredient:robin_red}} è il pastoncino secco; il liquido dà il suo colore e le sue spezie senza il biscotto.",
}

PLAIN["robin_red_liquid"] = {
    "whatIsIt": "Un attrattore liquido rosso e speziato.",
    "whyUseIt": "• Colore rosso e una nuvola speziata\n• Gusto caldo e speziato",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Colore e spezie resistono alla bollitura.",
    "finishedBait": "Esche rosse con un rilascio speziato.",
    "watchOut": "• La ricetta la decide il produttore\n• Macchia le mani",
    "comparedWith[0].text": "Il Robin Red è la versione secca con il biscotto.",
}

TECHNICAL["rock_salt"] = {
    "identity.shortDefinition": "Salgemma grosso di miniera: cloruro di sodio quasi puro in grandi cristalli.",
    "primaryFunctions[0]": "Insaporisce l'esca.",
    "primaryFunctions[1]": "Abbassa leggermente l'attività dell'acqua.",
    "mechanisms[0].summary": "Il cloruro di sodio disciolto abbassa l'attività dell'acqua e rafforza il gusto salato; dallo 0,5 al 2 per cento del mix secco il suo effetto sui microbi è piccolo rispetto a umettanti e conservanti.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco; sciogliere prima i cristalli nelle uova, così non lasciano sacche granulose.",
    "doughEffects.summary": "I cristalli grossi si sciolgono lentamente; i grani non disciolti possono lasciare punti salati.",
    "cookingEffects.summary": "Resta nell'esca; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Un gusto salato che viene rilasciato in fretta in acqua.",
    "limitations[0]": "Restare sotto il 2 per cento del mix.",
    "limitations[1]": "I grandi cristalli si distribuiscono in modo irregolare in un mix secco.",
    "comparisons[0].summary": "La polvere si scioglie subito; il {{ingredient:rock_salt}} grosso va prima sciolto nel liquido.",
}

PLAIN["rock_salt"] = {
    "whatIsIt": "Cristalli di sale grosso dalle miniere di sale.",
    "whyUseIt": "• Insaporisce l'esca\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Scioglierlo prima nelle uova, altrimenti lascia punti salati.",
    "duringCooking": "Resta quasi tutto nell'esca.",
    "finishedBait": "Un gusto salato che viene rilasciato in fretta.",
    "watchOut": "• Restare sotto il 2 %\n• I cristalli grandi si distribuiscono in modo irregolare",
    "comparedWith[0].text": "La forma in polvere si scioglie subito.",
}

TECHNICAL["rock_salt_powder"] = {
    "identity.shortDefinition": "Salgemma macinato fine: cloruro di sodio quasi puro che si scioglie in fretta.",
    "primaryFunctions[0]": "Insaporisce l'esca in modo uniforme.",
    "primaryFunctions[1]": "Abbassa leggermente l'attività dell'acqua.",
    "mechanisms[0].summary": "Il cloruro di sodio disciolto abbassa l'attività dell'acqua e rafforza il gusto salato; dallo 0,5 al 2 per cento del mix secco il suo effetto sui microbi è piccolo rispetto a umettanti e conservanti.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, mescolato direttamente nelle polveri.",
    "doughEffects.summary": "Si distribuisce in modo uniforme e si scioglie subito; a queste dosi poco effetto sulla lavorazione.",
    "cookingEffects.summary": "Resta nell'esca; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Un gusto salato uniforme che viene rilasciato in fretta.",
    "limitations[0]": "Restare sotto il 2 per cento del mix.",
    "limitations[1]": "Il sale fine fa grumi se conservato in un luogo umido.",
    "comparisons[0].summary": "Il sale marino porta qualche minerale in più; il {{ingredient:rock_salt_powder}} è la forma semplice che si scioglie in fretta.",
}

PLAIN["rock_salt_powder"] = {
    "whatIsIt": "Salgemma macinato fine.",
    "whyUseIt": "• Insaporisce l'esca in modo uniforme\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Si distribuisce in modo uniforme e si scioglie subito.",
    "duringCooking": "Resta quasi tutto nell'esca.",
    "finishedBait": "Un gusto salato uniforme.",
    "watchOut": "• Restare sotto il 2 %\n• Tenerlo all'asciutto, altrimenti fa grumi",
    "comparedWith[0].text": "Il sale marino ha qualche minerale in più; questo è sale semplice.",
}

TECHNICAL["rosemary_extract"] = {
    "identity.shortDefinition": "Estratto di rosmarino: un concentrato antiossidante di acido carnosico e carnosolo in un veicolo oleoso liquido.",
    "primaryFunctions[0]": "Protegge oli e farine grasse dall'irrancidimento.",
    "primaryFunctions[1]": "Completa i tocoferoli nelle esche ricche di olio.",
    "mechanisms[0].summary": "I suoi diterpeni fenolici catturano i radicali liberi che portano all'ossidazione dei grassi e legano gli ioni metallici.",
    "practicalUses.summary": "Si conta con gli ingredienti liquidi, dallo 0,05 allo 0,3 per cento del mix secco (da 0,5 a 3 ml per kg), mescolato nell'olio.",
    "doughEffects.summary": "Nessun effetto sulla lavorazione.",
    "cookingEffects.summary": "Stabile al calore; utile per le esche bollite o cotte al forno.",
    "finishedBaitEffects.summary": "Gli oli restano freschi più a lungo; a dosi alte una leggera nota d'erbe.",
    "limitations[0]": "Un sovradosaggio aggiunge un gusto amaro d'erbe.",
    "limitations[1]": "La forza varia con il contenuto di acido carnosico del prodotto.",
    "comparisons[0].summary": "I tocoferoli sono la scelta dal gusto neutro; l'{{ingredient:rosemary_extract}} è molto stabile al calore ma può aggiungere una nota d'erbe.",
}

PLAIN["rosemary_extract"] = {
    "whatIsIt": "Un concentrato di rosmarino che protegge i grassi.",
    "whyUseIt": "• Rallenta l'irrancidimento dell'olio\n• Funziona bene con la vitamina E\n• Usare 0,5–3 ml per kg di mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste bene al calore.",
    "finishedBait": "Gli oli restano freschi più a lungo.",
    "watchOut": "• Troppo sa di erbe\n• I prodotti differiscono per forza",
    "comparedWith[0].text": "La vitamina E è neutra di gusto; il rosmarino può aggiungere una nota d'erbe.",
}

TECHNICAL["rye_flour"] = {
    "identity.shortDefinition": "Farina di segale media; appiccicosa, densa e leggermente acidula. Così come fornita, circa il 9 per cento di proteine e l'1,5 per cento di grassi.",
    "primaryFunctions[0]": "Veicola gli altri ingredienti come base di massa economica.",
    "primaryFunctions[1]": "Fa rollare l'impasto con facilità e in modo pulito.",
    "primaryFunctions[2]": "Dà un impasto appiccicoso: le sue gomme di pentosani trattengono l'acqua.",
    "mechanisms[0].summary": "I granuli di amido si gonfiano e gelatinizzano in bollitura, fissando la pelle e rassodando l'interno mentre l'esca si raffredda.",
    "practicalUses.summary": "Si usa dal 3 al 50 per cento del mix secco come veicolo; sotto circa la metà del mix, perché aggiunge poco valore nutritivo o attrazione.",
    "doughEffects.summary": "La farina di segale assorbe molto liquido e dà un impasto denso e un po' appiccicoso; forma poco glutine.",
    "cookingEffects.summary": "L'amido fa presa in bollitura e rassoda l'esca; bolliture brevi lasciano il centro morbido.",
    "finishedBaitEffects.summary": "Esche sode dalla consistenza fine che si disfano in modo costante e veicolano gli attrattori aggiunti.",
    "limitations[0]": "Povera di proteine e attrazione: un veicolo, non un segnale di cibo.",
    "limitations[1]": "Quote alte danno esche pesanti e dense che si disfano lentamente.",
    "comparisons[0].summary": "La {{ingredient:wheat_flour}} forma più glutine e si rolla più pulita; la farina di segale è più appiccicosa, per via dei pentosani, e dà un'esca più densa.",
}

PLAIN["rye_flour"] = {
    "whatIsIt": "Farina di segale media: appiccicosa, densa e leggermente acidula.",
    "whyUseIt": "• Massa economica che veicola tutto il resto\n• Si rolla con facilità\n• Dà un impasto appiccicoso: le sue gomme di pentosani trattengono l'acqua",
    "inTheDough": "Densa e un po' appiccicosa; assorbe molto liquido.",
    "duringCooking": "Fa presa in bollitura e rassoda l'esca; bollire abbastanza, altrimenti il centro resta morbido.",
    "finishedBait": "Esche sode dalla consistenza fine che veicolano i vostri aromi.",
    "watchOut": "• Un veicolo, non un attrattore\n• Troppa dà esche pesanti",
    "comparedWith[0].text": "La farina di frumento si rolla più pulita; la segale è più appiccicosa.",
}

TECHNICAL["saccharin_blend"] = {
    "identity.shortDefinition": "Miscela di saccarina: saccarina diluita con destrosio, così che piccole quantità di dolcezza siano più facili da dosare.",
    "primaryFunctions[0]": "Addolcisce l'esca in modo intenso (saccarina nel destrosio) senza aggiungere massa.",
    "primaryFunctions[1]": "Arrotonda i sapori dolci e fruttati.",
    "mechanisms[0].summary": "I dolcificanti intensi agiscono sui recettori del gusto dolce a concentrazioni minime, quindi addolciscono senza aggiungere massa; quanto le carpe rispondano ai dolcificanti per uso umano è incerto.",
    "practicalUses.summary": "Dallo 0,2 all'1 per cento del mix secco.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "Resiste a una normale bollitura.",
    "finishedBaitEffects.summary": "Un gusto dolce che viene rilasciato dall'esca con la frazione solubile.",
    "limitations[0]": "Un sovradosaggio lascia un retrogusto amaro o metallico.",
    "limitations[1]": "La forza dipende dalla diluizione del prodotto.",
    "comparisons[0].summary": "La saccarina sodica pura è diverse volte più forte per grammo; la {{ingredient:saccharin_blend}} rinuncia a un po' di forza per essere più facile da pesare.",
}

PLAIN["saccharin_blend"] = {
    "whatIsIt": "Miscela di saccarina: un dolcificante molto forte.",
    "whyUseIt": "• Addolcisce molto (saccarina nel destrosio)\n• Arrotonda i sapori fruttati e dolci\n• Usare lo 0,2–1 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Rilascio dolce dall'esca.",
    "watchOut": "• Troppa sa di amaro\n• I prodotti differiscono per forza",
    "comparedWith[0].text": "La saccarina pura è molto più forte per grammo.",
}

TECHNICAL["saccharin_sodium"] = {
    "identity.shortDefinition": "Saccarina sodica: un dolcificante intenso circa 400 volte più dolce dello zucchero, molto solubile e stabile.",
    "primaryFunctions[0]": "Addolcisce l'esca in modo intenso (circa 400 volte lo zucchero) senza aggiungere massa.",
    "primaryFunctions[1]": "Arrotonda i sapori dolci e fruttati.",
    "mechanisms[0].summary": "I dolcificanti intensi agiscono sui recettori del gusto dolce a concentrazioni minime, quindi addolciscono senza aggiungere massa; quanto le carpe rispondano ai dolcificanti per uso umano è incerto.",
    "practicalUses.summary": "Dallo 0,05 allo 0,3 per cento del mix secco.",
    "doughEffects.summary": "A queste dosi non ha effetti sulla lavorazione.",
    "cookingEffects.summary": "Resiste a una normale bollitura.",
    "finishedBaitEffects.summary": "Un gusto dolce che viene rilasciato dall'esca con la frazione solubile.",
    "limitations[0]": "Un sovradosaggio lascia un retrogusto amaro o metallico.",
    "limitations[1]": "A dosi più alte un retrogusto metallico percepibile.",
    "comparisons[0].summary": "La miscela è saccarina diluita con destrosio per un dosaggio più facile; la {{ingredient:saccharin_sodium}} è il dolcificante puro.",
}

PLAIN["saccharin_sodium"] = {
    "whatIsIt": "Saccarina sodica: un dolcificante molto forte.",
    "whyUseIt": "• Addolcisce molto (circa 400 volte lo zucchero)\n• Arrotonda i sapori fruttati e dolci\n• Usare lo 0,05–0,3 % del mix secco",
    "inTheDough": "L'impasto non cambia.",
    "duringCooking": "Resiste alla bollitura.",
    "finishedBait": "Rilascio dolce dall'esca.",
    "watchOut": "• Troppa sa di amaro\n• Retrogusto metallico in sovradosaggio",
    "comparedWith[0].text": "La miscela è diluita e più facile da dosare.",
}

TECHNICAL["salmon_flavour"] = {
    "identity.shortDefinition": "Aroma salmone: un aroma concentrato di salmone.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Si abbina all'{{ingredient:salmon_oil}}.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "L'olio di salmone aggiunge grasso e una vera nota oleosa; l'{{ingredient:salmon_flavour}} un odore più forte senza grasso.",
}

PLAIN["salmon_flavour"] = {
    "whatIsIt": "Un aroma di salmone, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Forte odore di pesce",
    "comparedWith[0].text": "L'olio di salmone aggiunge grasso.",
}

TECHNICAL["salmon_hydro_extract"] = {
    "identity.shortDefinition": "Idrolizzato liquido di proteine di salmone con un ricco aroma di salmone. Così come fornito, circa il 12 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di salmone, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:fish_hydrolysate}} di pesce misto è la scelta neutra; la versione al salmone ha un odore più ricco e più oleoso.",
}

PLAIN["salmon_hydro_extract"] = {
    "whatIsIt": "Un idrolizzato liquido di proteine di salmone con un ricco odore di salmone.",
    "whyUseIt": "• Rapido gusto di salmone in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'idrolizzato di pesce è più neutro; il salmone ha un odore più ricco.",
}

TECHNICAL["salmon_meal"] = {
    "identity.shortDefinition": "Farina di pesce da scarti di lavorazione del salmone; grassa, rosata e molto aromatica. Così come fornita, circa il 65 per cento di proteine e il 12 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (65 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Porta olio di pesce (12 per cento) che aggiunge energia e una scia oleosa che si allarga lentamente.",
    "mechanisms[0].summary": "Circa il 65 per cento di proteine e il 12 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso. L'olio di pesce rende la pasta morbida e un po' unta.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua. L'olio dà una patina in acqua calda ma rallenta il rilascio in acqua fredda.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "limitations[3]": "Le farine oleose rilasciano più lentamente in acqua fredda; usarne meno d'inverno.",
    "comparisons[0].summary": "La {{ingredient:herring_meal}} si fa con pesce intero e porta più proteine e un po' meno olio; la farina di salmone da scarti è più grassa, più rosa e varia di più con la materia prima.",
}

PLAIN["salmon_meal"] = {
    "whatIsIt": "Farina di pesce fatta con scarti di salmone. Circa il 65 per cento di proteine e il 12 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Olio di pesce per energia e una scia oleosa",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme. Risulta morbida e un po' unta.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce. In acqua calda lascia una patina oleosa.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere\n• Usarne meno in acqua fredda",
    "comparedWith[0].text": "La farina di aringa ha più proteine e meno olio; quella di salmone è più grassa e più rosa.",
}

TECHNICAL["salmon_oil"] = {
    "identity.shortDefinition": "Olio di salmone: olio spremuto dal salmone; un aroma di pesce dolce e ricco.",
    "primaryFunctions[0]": "Aggiunge un aroma di pesce dolce e ricco ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Le fonti d'allevamento e selvatiche differiscono per odore.",
    "comparisons[0].summary": "L'olio di pesce generico è più pungente; l'{{ingredient:salmon_oil}} è più dolce e più rotondo.",
}

PLAIN["salmon_oil"] = {
    "whatIsIt": "Olio di salmone.",
    "whyUseIt": "• Aggiunge un aroma di pesce dolce e ricco\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Le fonti variano",
    "comparedWith[0].text": "L'olio di pesce è più pungente.",
}

TECHNICAL["sardine_anchovy_meal"] = {
    "identity.shortDefinition": "Farina di pesce miscelata di sardina e acciuga; una qualità standard pungente. Così come fornita, circa il 65 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (65 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 65 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:sardine_meal}} e la {{ingredient:anchovy_meal}} sono le sue due parti; la miscela sta a metà tra le due e livella le differenze tra i lotti.",
}

PLAIN["sardine_anchovy_meal"] = {
    "whatIsIt": "Una farina miscelata di sardina e acciuga. Circa il 65 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "Sta a metà tra la farina di sardina e quella di acciuga.",
}

TECHNICAL["sardine_meal"] = {
    "identity.shortDefinition": "Farina di pesce di sardina atlantica o pacifica; pungente e abbastanza oleosa. Così come fornita, circa il 64 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (64 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 64 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:anchovy_meal}} è molto simile: entrambe sono farine oleose di pesce pelagico; la farina di sardina è di solito un filo più oleosa e più pungente.",
}

PLAIN["sardine_meal"] = {
    "whatIsIt": "Farina di pesce fatta con la sardina. Circa il 64 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La farina di acciuga è molto simile; quella di sardina è un filo più oleosa e ha un odore più forte.",
}

TECHNICAL["sardine_oil"] = {
    "identity.shortDefinition": "Olio di sardina: olio di sardine con un aroma marino forte e pungente.",
    "primaryFunctions[0]": "Aggiunge un aroma marino forte e pungente ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Un odore molto forte.",
    "comparisons[0].summary": "L'olio di aringa è più delicato; l'{{ingredient:sardine_oil}} è più forte.",
}

PLAIN["sardine_oil"] = {
    "whatIsIt": "Olio di sardine.",
    "whyUseIt": "• Aggiunge un aroma marino forte e pungente\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Odore molto forte",
    "comparedWith[0].text": "L'olio di aringa è più delicato.",
}

TECHNICAL["savoury_palatant_powder"] = {
    "identity.shortDefinition": "Appetibilizzante sapido in polvere: un esaltatore di appetibilità di proteine idrolizzate e lievito, circa il 30 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto sapido, di carne.",
    "primaryFunctions[1]": "Aggiunge un gusto solubile che viene rilasciato in fretta.",
    "mechanisms[0].summary": "I suoi composti sapidi solubili si sciolgono e vengono rilasciati in fretta dall'esca; peptidi, amminoacidi liberi e nucleotidi di lievito aggiungono profondità sapida.",
    "practicalUses.summary": "Dallo 0,5 al 3 per cento del mix secco, dosato secondo l'etichetta.",
    "doughEffects.summary": "Si scioglie nei liquidi; nessun effetto sulla legatura.",
    "cookingEffects.summary": "In gran parte stabile in bollitura; una parte passa nell'acqua.",
    "finishedBaitEffects.summary": "Un rilascio di gusto rapido nelle prime ore.",
    "limitations[0]": "La ricetta la decide il produttore; effetto e forza non si possono verificare dall'etichetta.",
    "limitations[1]": "Igroscopico; conservarlo ben chiuso e all'asciutto.",
    "comparisons[0].summary": "L'estratto di lievito è la base sapida singola; l'{{ingredient:savoury_palatant_powder}} la combina con idrolizzati proteici.",
}

PLAIN["savoury_palatant_powder"] = {
    "whatIsIt": "Una polvere dal gusto sapido.",
    "whyUseIt": "• Aggiunge un gusto sapido, di carne.\n• Rilascia gusto in fretta\n• Usare lo 0,5–3 % del mix secco",
    "inTheDough": "Si scioglie; l'impasto non cambia.",
    "duringCooking": "Resiste per lo più alla bollitura.",
    "finishedBait": "Rapido rilascio di gusto.",
    "watchOut": "• Ricetta del produttore: la forza varia\n• Conservarlo ben chiuso",
    "comparedWith[0].text": "L'estratto di lievito è la base sapida semplice.",
}

TECHNICAL["scandinavian_fishmeal"] = {
    "identity.shortDefinition": "Farina di pesce di aringa del Mare del Nord e melù essiccata a bassa temperatura. Così come fornita, circa il 70 per cento di proteine e il 10 per cento di grassi.",
    "primaryFunctions[0]": "Fornisce a un mix base proteine animali concentrate (70 per cento) di alto valore nutritivo.",
    "primaryFunctions[1]": "Dà all'esca un gusto e un odore sapidi di pesce che i pesci imparano presto ad associare al cibo.",
    "primaryFunctions[2]": "Dà corpo all'impasto come farina fine, in gran parte insolubile.",
    "mechanisms[0].summary": "Circa il 70 per cento di proteine e il 10 per cento di olio di pesce, il resto per lo più minerali delle ossa. La proteina è stata cotta ed essiccata nella lavorazione, quindi è in gran parte insolubile e dà massa e nutrimento invece di sciogliersi.",
    "mechanisms[1].summary": "Amminoacidi liberi, nucleotidi, betaina e piccoli peptidi rimasti dal pesce crudo escono lentamente dall'esca; sono le miscele di questi composti a stimolare l'alimentazione dei pesci.",
    "mechanisms[2].summary": "L'essiccazione a bassa temperatura limita i danni da calore e l'ossidazione delle proteine, che risultano quindi più digeribili che nelle qualità standard essiccate a vapore.",
    "practicalUses.summary": "Si usa dal 5 al 40 per cento del mix secco come cuore marino di una base alla farina di pesce, di solito accanto a proteine del latte, pastoncino o semola che danno struttura all'impasto e lo fanno rollare più facilmente.",
    "doughEffects.summary": "Una farina fine che assorbe una quantità moderata di liquido e lega solo moderatamente, quindi uova e leganti tengono insieme l'impasto; quote alte danno un impasto friabile e un po' granuloso.",
    "cookingEffects.summary": "Fa poca presa da sola col calore: l'uovo coagula attorno alle particelle. In bollitura si sprigiona un forte odore di pesce e parte della frazione solubile passa nell'acqua.",
    "finishedBaitEffects.summary": "Esche dense e sode con un rilascio marino sapido e duraturo che cresce man mano che l'esca resta in acqua.",
    "limitations[0]": "L'olio di pesce si ossida all'aria: conservarla al fresco e ben chiusa e scartare la merce che sa di rancido.",
    "limitations[1]": "I lotti variano per freschezza, proteine e olio: decidono l'analisi del fornitore e l'odore, non il nome.",
    "limitations[2]": "Lega solo moderatamente; i mix ricchi di farina di pesce hanno bisogno di uova, proteine del latte o un legante per rollarsi e tenere.",
    "comparisons[0].summary": "La {{ingredient:lt94_fishmeal}} è una qualità norvegese con un nome e una digeribilità dichiarata; la farina di pesce scandinava è la stessa famiglia di farine a bassa temperatura senza quella classificazione.",
}

PLAIN["scandinavian_fishmeal"] = {
    "whatIsIt": "Farina di pesce a bassa temperatura di aringa del Mare del Nord e melù. Circa il 70 per cento di proteine e il 10 per cento di grassi.",
    "whyUseIt": "• Tante proteine di qualità\n• Odore e gusto sapidi di pesce\n• Corpo per l'impasto",
    "inTheDough": "Assorbe una buona quantità di liquido e lega solo moderatamente; uova e leganti la tengono insieme.",
    "duringCooking": "Da sola fa poca presa; l'uovo coagula attorno. Aspettarsi un forte odore di pesce nella pentola.",
    "finishedBait": "Esche sode che rilasciano a lungo un gusto di pesce.",
    "watchOut": "• Al fresco e ben chiusa: la farina rancida rovina le esche\n• La qualità varia: controllare l'odore e i dati del fornitore\n• Servono uova o leganti per tenere",
    "comparedWith[0].text": "La LT94 è una qualità con un nome dello stesso tipo di farina essiccata con delicatezza.",
}

TECHNICAL["scopex_flavour"] = {
    "identity.shortDefinition": "Aroma Scopex: un aroma concentrato per esche al caramello al burro e panna, uno degli aromi più usati per la carpa.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Un classico con panna e un dolcificante.",
    "doughEffects.summary": "Il suo aroma di caramello al burro viaggia in una base di glicole o alcol; i pochi millilitri per chilo spariscono nelle uova e lasciano l'impasto invariato, anche se l'odore riempie subito il banco di lavoro.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Lo Scopex in polvere va nel mix secco; l'{{ingredient:scopex_flavour}} nelle uova.",
}

PLAIN["scopex_flavour"] = {
    "whatIsIt": "Un aroma per esche al caramello al burro e panna, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Pochi ml nelle uova; l'impasto non cambia, l'odore è forte.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le ricette variano da produttore a produttore",
    "comparedWith[0].text": "La polvere va nel mix secco.",
}

TECHNICAL["scopex_powder"] = {
    "identity.shortDefinition": "Scopex in polvere: aroma Scopex al caramello al burro e panna in polvere su un supporto.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "Il supporto si scioglie nel liquido dell'impasto e libera l'aroma, che poi viene rilasciato con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Dallo 0,5 al 2 per cento del mix secco, mescolato con le polveri; l'aroma è portato su un supporto di maltodestrina.",
    "doughEffects.summary": "Si mescola nelle polveri e si scioglie quando si aggiunge il liquido; nessun effetto sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il liquido va nelle uova; lo {{ingredient:scopex_powder}} nel mix secco.",
}

PLAIN["scopex_powder"] = {
    "whatIsIt": "Aroma Scopex in polvere.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare lo 0,5–2 % del mix secco",
    "inTheDough": "Mescolarlo con le polveri; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le ricette variano da produttore a produttore",
    "comparedWith[0].text": "Il liquido va nelle uova.",
}

TECHNICAL["scopex_squid_flavour"] = {
    "identity.shortDefinition": "Aroma Scopex calamaro: Scopex miscelato con calamaro; un concentrato dolce e sapido.",
    "primaryFunctions[0]": "Dà all'esca un odore dolce, rotondo e duraturo.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note dolci e cremose si basano su vanillina, lattoni, diacetile e composti del caramello, meno volatili degli esteri della frutta, che resistono meglio alla bollitura.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto sia alle basi alla farina di pesce sia a quelle di proteine del latte.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Lo Scopex da solo è solo dolce e cremoso; l'{{ingredient:scopex_squid_flavour}} aggiunge una nota sapida di calamaro.",
}

PLAIN["scopex_squid_flavour"] = {
    "whatIsIt": "Scopex miscelato con calamaro, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore dolce, rotondo e duraturo\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Le ricette variano da produttore a produttore",
    "comparedWith[0].text": "Lo Scopex semplice è solo dolce.",
}

TECHNICAL["scottish_salmon_oil"] = {
    "identity.shortDefinition": "Olio di salmone scozzese: olio di salmone d'allevamento scozzese; un aroma di salmone fresco e pulito.",
    "primaryFunctions[0]": "Aggiunge un aroma di salmone fresco e pulito ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarlo chiuso, al fresco e al buio, e usarlo entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "Una fonte premium: il prezzo è più alto.",
    "comparisons[0].summary": "Lo stesso tipo di olio; l'{{ingredient:scottish_salmon_oil}} indica una fonte premium con un odore più pulito.",
}

PLAIN["scottish_salmon_oil"] = {
    "whatIsIt": "Olio di salmone scozzese.",
    "whyUseIt": "• Aggiunge un aroma di salmone fresco e pulito\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarlo chiuso, al fresco e al buio\n• Usarne meno in acqua fredda\n• Costa di più",
    "comparedWith[0].text": "L'olio di salmone comune è dello stesso tipo.",
}

TECHNICAL["seaweed_meal"] = {
    "identity.shortDefinition": "Farina di alghe: farina di alghe miste essiccate.",
    "primaryFunctions[0]": "Aggiunge oligoelementi e una nota verde marina.",
    "primaryFunctions[1]": "Dà una consistenza media e un po' di corpo.",
    "mechanisms[0].summary": "Il kelp contiene alginati e oligoelementi come lo iodio; l'alginato si gonfia con l'acqua e dà un po' di corpo, mentre i minerali e le note marine salate vengono rilasciati lentamente.",
    "practicalUses.summary": "Dallo 0,5 al 3 per cento del mix secco.",
    "doughEffects.summary": "Assorbe liquido e si gonfia; l'impasto si rassoda un po'.",
    "cookingEffects.summary": "L'alginato trattiene l'acqua; poco altro cambia.",
    "finishedBaitEffects.summary": "Una nota marina e minerale che viene rilasciata lentamente.",
    "limitations[0]": "Molto ricca di iodio: restare nella dose.",
    "limitations[1]": "Salata; contarla con gli altri sali.",
    "comparisons[0].summary": "La farina di kelp è di una sola specie definita; la {{ingredient:seaweed_meal}} varia con la miscela di alghe.",
}

PLAIN["seaweed_meal"] = {
    "whatIsIt": "Alghe miste essiccate.",
    "whyUseIt": "• Oligoelementi e una nota marina\n• Una consistenza media\n• Usare lo 0,5–3 % del mix secco",
    "inTheDough": "Assorbe liquido; l'impasto si rassoda un po'.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Un lento rilascio marino e minerale.",
    "watchOut": "• Molto ricca di iodio\n• Salata",
    "comparedWith[0].text": "La farina di kelp è di un'alga definita.",
}

TECHNICAL["sesame_seed_meal"] = {
    "identity.shortDefinition": "Panello di sesamo spremuto; tostato, dal gusto di frutta secca e ricco di metionina. Così come fornito, circa il 40 per cento di proteine, il 10 per cento di grassi e il 6 per cento di fibre.",
    "primaryFunctions[0]": "Aggiunge un fondo tostato di frutta secca e proteine vegetali (40 per cento).",
    "primaryFunctions[1]": "Apre la consistenza con la sua fibra.",
    "primaryFunctions[2]": "Porta un po' di olio di semi residuo.",
    "mechanisms[0].summary": "La pressatura toglie la maggior parte dell'olio e lascia proteine, fibra della buccia e un po' d'olio in un panello grossolano; la fibra assorbe acqua senza legare.",
    "practicalUses.summary": "Si usa dal 5 al 20 per cento del mix secco in basi ai semi, alla frutta secca e al pastoncino.",
    "doughEffects.summary": "Assorbe una quantità moderata di liquido e dà un impasto un po' grossolano; lega poco.",
    "cookingEffects.summary": "Si rassoda con l'uovo; la fibra mantiene aperta l'esca.",
    "finishedBaitEffects.summary": "Esche dalla consistenza aperta con un rilascio tostato di frutta secca.",
    "limitations[0]": "Lega poco: servono uova o leganti.",
    "limitations[1]": "L'olio residuo invecchia: conservarlo al fresco e all'asciutto.",
    "comparisons[0].summary": "Il {{ingredient:hemp_seed_meal}} è più fibroso; il panello di sesamo porta più metionina, che completa le proteine dei legumi.",
}

PLAIN["sesame_seed_meal"] = {
    "whatIsIt": "Panello di sesamo pressato; tostato e di frutta secca. Circa il 40 per cento di proteine.",
    "whyUseIt": "• Un fondo tostato di frutta secca e proteine vegetali\n• Apre la consistenza\n• Un po' di olio di semi",
    "inTheDough": "Assorbe un po' di liquido; l'impasto è un po' grossolano e lega poco.",
    "duringCooking": "Si rassoda con l'uovo e resta aperto.",
    "finishedBait": "Esche aperte con un rilascio tostato di frutta secca.",
    "watchOut": "• Servono uova o leganti\n• Conservarlo al fresco e all'asciutto",
    "comparedWith[0].text": "Il panello di canapa è più fibroso; il sesamo completa la soia.",
}

TECHNICAL["shell_powder"] = {
    "identity.shortDefinition": "Conchiglie in polvere: conchiglie marine macinate, soprattutto carbonato di calcio; dense e granulose.",
    "primaryFunctions[0]": "Fanno affondare gli inneschi e li tengono sul fondo.",
    "primaryFunctions[1]": "Bilanciano il galleggiamento degli ingredienti per pop-up.",
    "mechanisms[0].summary": "Le conchiglie macinate sono carbonato di calcio denso che aggiunge peso e una consistenza granulosa.",
    "practicalUses.summary": "Dall'1 al 10 per cento del mix secco.",
    "doughEffects.summary": "Aggiungono peso e asciugano leggermente l'impasto; non legano.",
    "cookingEffects.summary": "La bollitura non le altera.",
    "finishedBaitEffects.summary": "Inneschi più pesanti che affondano più in fretta e restano ben fermi sul fondo.",
    "limitations[0]": "Neutralizzano gli acidi, il che indebolisce i conservanti acidi.",
    "limitations[1]": "Nessun valore nutritivo; usarle solo negli inneschi e a piccole dosi.",
    "comparisons[0].summary": "Il carbonato di calcio fine è liscio; le {{ingredient:shell_powder}} sono granulose.",
}

PLAIN["shell_powder"] = {
    "whatIsIt": "Conchiglie marine macinate.",
    "whyUseIt": "• Fanno affondare gli inneschi\n• Bilanciano le esche pop-up\n• Usare l'1–10 % del mix secco",
    "inTheDough": "Rendono l'impasto più pesante e un po' più secco.",
    "duringCooking": "La bollitura non le altera.",
    "finishedBait": "Esche più pesanti che affondano e restano ferme.",
    "watchOut": "• Consistenza granulosa\n• Nessun valore nutritivo",
    "comparedWith[0].text": "Il carbonato di calcio fine è più liscio.",
}

TECHNICAL["shellfish_amino_compound"] = {
    "identity.shortDefinition": "Amminoacidi liberi da molluschi, con glicina e alanina.",
    "primaryFunctions[0]": "Rilascia amminoacidi liberi che stimolano l'alimentazione, anche in acqua fredda.",
    "primaryFunctions[1]": "Potenzia ammolli per inneschi, glug e pasta.",
    "primaryFunctions[2]": "Aggiunge un profilo di gusto dolce di molluschi.",
    "mechanisms[0].summary": "Amminoacidi liberi come alanina, glicina, prolina e acido glutammico sono potenti stimolanti del gusto per le carpe; una volta sciolti, lasciano subito l'esca.",
    "mechanisms[1].summary": "Essendo piccole molecole del tutto solubili, si diffondono fuori dall'esca più in fretta di qualsiasi proteina.",
    "practicalUses.summary": "Si aggiunge da 2 a 30 ml per kg di mix secco, oppure si usa negli ammolli alla dose indicata in etichetta.",
    "doughEffects.summary": "Una piccola quantità di liquido fluido; a queste dosi cambia appena l'impasto.",
    "cookingEffects.summary": "Buona parte si dilava o si degrada in bollitura; aggiungerne una parte dopo la cottura ne conserva di più.",
    "finishedBaitEffects.summary": "Esche con un rilascio amminoacidico rapido e forte che cala nel giro di ore.",
    "limitations[0]": "La composizione è del produttore e raramente dichiarata; dosare secondo l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un gusto aspro e innaturale.",
    "limitations[2]": "I prodotti zuccherati possono fermentare una volta aperti; conservarli al fresco.",
    "comparisons[0].summary": "Il {{ingredient:fish_amino_compound}} è più sapido; il profilo di molluschi è più dolce per via di glicina e alanina.",
}

PLAIN["shellfish_amino_compound"] = {
    "whatIsIt": "Amminoacidi liberi da molluschi con glicina e alanina.",
    "whyUseIt": "• Rilascio amminoacidico rapido, anche in acqua fredda\n• Per ammolli, glug e pasta\n• Un profilo dolce di molluschi",
    "inTheDough": "Alla solita piccola dose cambia appena l'impasto.",
    "duringCooking": "Buona parte si dilava in bollitura; aggiungerne un po' dopo la cottura.",
    "finishedBait": "Un rilascio rapido e forte che cala nel giro di ore.",
    "watchOut": "• Dosare secondo l'etichetta\n• Troppo ha un gusto aspro\n• Conservarlo al fresco una volta aperto",
    "comparedWith[0].text": "Il complesso di pesce è più sapido.",
}

TECHNICAL["shellfish_extract_powder"] = {
    "identity.shortDefinition": "Estratto di cottura di cozze e gamberetti atomizzato; un estratto di cottura, non un idrolizzato. Così come fornito, circa il 50 per cento di proteine.",
    "primaryFunctions[0]": "Aggiunge un gusto di frutti di mare immediato che esce dall'esca sciogliendosi.",
    "primaryFunctions[1]": "Rafforza le basi ai crostacei e al pesce già in piccola quota.",
    "mechanisms[0].summary": "La cottura estrae i piccoli composti solubili della carne (amminoacidi liberi, nucleotidi, betaina e sali) senza molta proteina intatta, quindi si scioglie quasi tutta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco, oppure sciolto nei liquidi per ammolli e pasta.",
    "doughEffects.summary": "Si scioglie e rende l'impasto un po' più morbido e appiccicoso; non lega quasi per nulla.",
    "cookingEffects.summary": "Non fa presa; una parte passa nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Esche con un rilascio di gusto rapido e forte che cala man mano che l'estratto si dilava.",
    "limitations[0]": "Richiama umidità: conservarlo ben chiuso e all'asciutto.",
    "limitations[1]": "Troppo ammorbidisce l'esca e ne accorcia la durata in acqua.",
    "comparisons[0].summary": "L'{{ingredient:shrimp_hydrolysate_powder}} si fa per digestione enzimatica e porta più peptidi; l'estratto di cottura porta soprattutto i piccoli composti sapidi.",
}

PLAIN["shellfish_extract_powder"] = {
    "whatIsIt": "Un estratto di cottura di cozze e gamberetti atomizzato.",
    "whyUseIt": "• Gusto di frutti di mare immediato\n• Potenzia le esche ai crostacei e al pesce",
    "inTheDough": "Si scioglie e rende l'impasto un po' più morbido.",
    "duringCooking": "Non fa presa; una parte si dilava.",
    "finishedBait": "Un rilascio di gusto rapido e forte che cala.",
    "watchOut": "• Conservarlo ben chiuso e all'asciutto\n• Troppo ammorbidisce l'esca",
    "comparedWith[0].text": "L'idrolizzato porta più peptidi; l'estratto soprattutto composti sapidi.",
}

TECHNICAL["shellfish_oil_blend"] = {
    "identity.shortDefinition": "Miscela di oli ai frutti di mare: olio di pesce miscelato con aromi di estratti di crostacei e cozze.",
    "primaryFunctions[0]": "Aggiunge un aroma di frutti di mare ed energia come grasso puro.",
    "primaryFunctions[1]": "Veicola gli aromi liposolubili e viene rilasciato come una sottile patina.",
    "mechanisms[0].summary": "L'olio riveste le particelle di polvere e compete con l'acqua per la loro superficie, quindi l'impasto assorbe meno liquido, risulta più morbido e liscio, e l'esca cotta è un po' meno soda.",
    "mechanisms[1].summary": "Gli oli marini sono ricchi di acidi grassi omega-3 a catena lunga che restano liquidi in acqua fredda; vengono rilasciati dall'esca come goccioline e come una sottile patina che portano l'aroma di pesce dell'olio.",
    "mechanisms[2].summary": "I numerosi doppi legami degli acidi grassi omega-3 reagiscono facilmente con l'ossigeno, quindi l'olio irrancidisce con aria, luce e calore; gli antiossidanti lo rallentano ma non lo fermano.",
    "practicalUses.summary": "Da 5 a 50 ml per kg di mix secco (dallo 0,5 al 5 per cento), sbattuto nelle uova; usarne meno in acqua fredda, quando i pesci mangiano meno e un'esca ricca di grassi rilascia più lentamente.",
    "doughEffects.summary": "L'impasto diventa più morbido e liscio e richiede un po' meno liquido; troppo lo rende unto e difficile da rollare.",
    "cookingEffects.summary": "L'olio resta nell'esca; un po' sale in superficie nell'acqua di bollitura.",
    "finishedBaitEffects.summary": "Le esche rilasciano olio e aroma di pesce; sono un po' più morbide e leggere che senza.",
    "limitations[0]": "Si ossida: conservarla chiusa, al fresco e al buio, e usarla entro la data.",
    "limitations[1]": "Conta come grasso al 100 per cento; dosi alte rallentano la disgregazione e il rilascio dell'esca.",
    "limitations[2]": "La miscela dipende dal prodotto.",
    "comparisons[0].summary": "L'olio di krill è un solo olio di crostaceo; la {{ingredient:shellfish_oil_blend}} è olio di pesce con note aggiunte di frutti di mare.",
}

PLAIN["shellfish_oil_blend"] = {
    "whatIsIt": "Olio di pesce con aromi di frutti di mare.",
    "whyUseIt": "• Aggiunge un aroma di frutti di mare\n• Veicola gli aromi oleosi\n• Usare 5–50 ml per kg di mix secco",
    "inTheDough": "Rende l'impasto più morbido e liscio. Troppo lo rende unto.",
    "duringCooking": "Resta nell'esca; un po' viene a galla.",
    "finishedBait": "Le esche rilasciano olio e odore di pesce.",
    "watchOut": "• Conservarla chiusa, al fresco e al buio\n• Usarne meno in acqua fredda\n• Le miscele variano",
    "comparedWith[0].text": "L'olio di krill è un solo olio di crostaceo.",
}

TECHNICAL["shore_crab_extract_7419"] = {
    "identity.shortDefinition": "Estratto liquido di granchio comune (Carcinus maenas), codice prodotto 7419. Così come fornito, circa l'8 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di granchio, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Il liquido di cottura o di pressatura porta i piccoli composti solubili (amminoacidi liberi, nucleotidi, betaina e sali) con poca proteina intatta.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:liquid_crustacean_extract}} è l'estratto generico di gamberetti e granchi; questo è il prodotto specificato di un produttore.",
}

PLAIN["shore_crab_extract_7419"] = {
    "whatIsIt": "Un estratto liquido di marca di granchio comune (prodotto 7419).",
    "whyUseIt": "• Rapido gusto di granchio in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "L'estratto di crostacei è l'opzione generica.",
}

TECHNICAL["shrimp_flavour"] = {
    "identity.shortDefinition": "Aroma gamberetto: un aroma concentrato di gamberetto.",
    "primaryFunctions[0]": "Dà all'esca un odore di carne o marino.",
    "primaryFunctions[1]": "Contrassegna l'esca così che i pesci possano imparare a riconoscerla.",
    "mechanisms[0].summary": "L'aroma è sciolto in un veicolo, di solito glicole propilenico o etanolo, che si mescola con le uova e viene rilasciato dall'esca con la frazione solubile.",
    "mechanisms[1].summary": "Le note sapide e di frutti di mare combinano composti solforati, pirazine e note simili alle ammine; diversi sono molto potenti a basse concentrazioni.",
    "practicalUses.summary": "Da 2 a 6 ml per kg di mix secco (dallo 0,2 allo 0,6 per cento), mescolato nelle uova prima delle polveri. Adatto alle basi alla farina di pesce e ai crostacei.",
    "doughEffects.summary": "Si mescola nelle uova; a queste dosi non ha effetti sulla legatura.",
    "cookingEffects.summary": "Una parte dell'aroma più volatile se ne va con il vapore; una bollitura breve ne conserva di più.",
    "finishedBaitEffects.summary": "L'aroma viene rilasciato in modo costante nei primi giorni e cala man mano che l'esca invecchia.",
    "limitations[0]": "Forza e composizione variano da produttore a produttore; partire basso e seguire l'etichetta.",
    "limitations[1]": "Un sovradosaggio dà un odore aspro e chimico che può allontanare i pesci.",
    "limitations[2]": "Un aroma aggiunge solo odore e gusto: nessun valore nutritivo.",
    "comparisons[0].summary": "Il granchio è più dolce; l'{{ingredient:shrimp_flavour}} è più salmastro.",
}

PLAIN["shrimp_flavour"] = {
    "whatIsIt": "Un aroma di gamberetto, come concentrato liquido.",
    "whyUseIt": "• Dà all'esca un odore di carne o marino\n• I pesci possono imparare a riconoscerlo\n• Usare 2–6 ml per kg di mix secco",
    "inTheDough": "Mescolarlo nelle uova; l'impasto non cambia.",
    "duringCooking": "Un po' di odore se ne va in bollitura; una bollitura breve ne conserva di più.",
    "finishedBait": "L'odore è più forte nei primi giorni, poi cala.",
    "watchOut": "• I produttori variano: partire basso\n• Troppo ha un odore aspro\n• Forte odore marino",
    "comparedWith[0].text": "Il granchio è più dolce.",
}

TECHNICAL["shrimp_hydrolysate"] = {
    "identity.shortDefinition": "Idrolizzato liquido di proteine di gamberetto per ammolli, dip e pasta. Così come fornito, circa il 10 per cento di proteine.",
    "primaryFunctions[0]": "Porta nell'esca un gusto solubile di gamberetto, che viene rilasciato in fretta.",
    "primaryFunctions[1]": "Serve per l'ammollo degli inneschi e potenzia paste, stick mix e pastura.",
    "primaryFunctions[2]": "Sostituisce parte del liquido dell'impasto aggiungendo attrazione.",
    "mechanisms[0].summary": "Gli enzimi scompongono la proteina in peptidi e amminoacidi liberi già disciolti, che escono dall'esca con l'acqua per diffusione.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si aggiunge da 10 a 50 ml per kg di mix secco, contato come parte degli ingredienti liquidi, oppure si usa puro o diluito come ammollo per gli inneschi.",
    "doughEffects.summary": "Conta come liquido: ridurre di conseguenza le uova o gli altri liquidi, altrimenti l'impasto diventa appiccicoso e morbido.",
    "cookingEffects.summary": "Buona parte si dilava in bollitura; aggiungerne una parte dopo la cottura, come ammollo o glug, conserva più attrazione.",
    "finishedBaitEffects.summary": "Esche con un forte rilascio immediato che cala nel giro di ore; le esche in ammollo ne portano di più.",
    "limitations[0]": "Troppo ammorbidisce l'impasto e può impedire alle esche di fare presa bene.",
    "limitations[1]": "Una volta aperto può guastarsi: conservarlo al fresco e chiuso e agitarlo prima dell'uso.",
    "limitations[2]": "La forza varia da prodotto a prodotto; seguire l'etichetta.",
    "comparisons[0].summary": "L'{{ingredient:shrimp_hydrolysate_powder}} è la forma essiccata per il mix secco.",
}

PLAIN["shrimp_hydrolysate"] = {
    "whatIsIt": "Un idrolizzato liquido di gamberetto.",
    "whyUseIt": "• Rapido gusto di gamberetto in acqua\n• Per ammolli, glug e pasta\n• Aggiunge attrazione come parte del liquido",
    "inTheDough": "Conta come liquido: usare meno uovo o altro liquido, altrimenti l'impasto diventa appiccicoso.",
    "duringCooking": "Buona parte si dilava in bollitura. Aggiungerne un po' dopo la cottura come ammollo.",
    "finishedBait": "Un forte rilascio immediato che cala nel giro di ore.",
    "watchOut": "• Troppo impedisce all'esca di fare presa\n• Conservarlo al fresco e chiuso; agitare prima dell'uso\n• I prodotti variano: seguire l'etichetta",
    "comparedWith[0].text": "La versione in polvere va nel mix secco.",
}

TECHNICAL["shrimp_hydrolysate_powder"] = {
    "identity.shortDefinition": "Idrolizzato di proteine di gamberetto atomizzato; un attrattore solubile di crostacei. Così come fornito, circa il 60 per cento di proteine e il 4 per cento di grassi.",
    "primaryFunctions[0]": "Rilascia un gusto di crostaceo rapido e forte, man mano che peptidi solubili e amminoacidi liberi escono dall'esca.",
    "primaryFunctions[1]": "Fornisce proteina già scomposta e quindi molto facile da digerire.",
    "primaryFunctions[2]": "Aumenta l'attrazione in acqua fredda, dove le proteine intatte rilasciano poco.",
    "mechanisms[0].summary": "Gli enzimi hanno tagliato la proteina in piccoli peptidi e amminoacidi liberi che si sciolgono subito in acqua, quindi lasciano l'esca in fretta e si diffondono come una scia di gusto.",
    "mechanisms[1].summary": "I recettori del gusto delle carpe rispondono con forza ad amminoacidi liberi come alanina, glicina e prolina e alle loro miscele con betaina e nucleotidi, che è ciò che portano queste frazioni solubili.",
    "practicalUses.summary": "Si usa dal 2 al 15 per cento del mix secco come parte attrattiva solubile di una base, oppure sciolto nei liquidi per glug e paste da ricopertura.",
    "doughEffects.summary": "Si scioglie nelle uova e nel liquido e rende l'impasto più morbido e appiccicoso; lega pochissimo, quindi ridurre un po' il liquido e mantenere alte le proteine strutturali.",
    "cookingEffects.summary": "I peptidi solubili non fanno presa in bollitura e in parte passano nell'acqua; bolliture brevi o la cottura a vapore ne trattengono di più nell'esca.",
    "finishedBaitEffects.summary": "Esche più morbide che rilasciano in fretta e con forza nelle prime ore, poi calano; si disfano prima delle esche costruite su farine intere.",
    "limitations[0]": "Quote alte rendono le esche morbide, appiccicose e poco durature in acqua.",
    "limitations[1]": "Richiama umidità dall'aria: conservarlo ben chiuso e all'asciutto, altrimenti fa grumi.",
    "limitations[2]": "Le qualità molto idrolizzate sono amare a dosi alte; restare nell'intervallo del fornitore.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} aggiunge guscio, consistenza e un rilascio lento; l'idrolizzato aggiunge solo il gusto solubile, in fretta.",
}

PLAIN["shrimp_hydrolysate_powder"] = {
    "whatIsIt": "Proteina di gamberetto atomizzata scomposta dagli enzimi. Circa il 60 per cento di proteine, già scomposte.",
    "whyUseIt": "• Gusto di crostaceo rapido e forte in acqua\n• Facile da digerire\n• Funziona in acqua fredda",
    "inTheDough": "Si scioglie e rende l'impasto più morbido e appiccicoso. Usare un po' meno liquido.",
    "duringCooking": "Non fa presa, e una parte si dilava in bollitura. Bolliture brevi ne trattengono di più.",
    "finishedBait": "Esche che rilasciano in fretta e con forza all'inizio e si disfano prima.",
    "watchOut": "• Troppo dà esche morbide e poco durature\n• Conservarlo ben chiuso: richiama umidità\n• In grandi quantità può essere amaro",
    "comparedWith[0].text": "La farina di gamberetto aggiunge consistenza e un rilascio lento; questo è solo gusto rapido.",
}

TECHNICAL["shrimp_meal"] = {
    "identity.shortDefinition": "Teste e gusci di gamberetto essiccati e macinati; un attrattore di crostaceo con colore naturale. Così come fornita, circa il 45 per cento di proteine, il 5 per cento di grassi e il 9 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (45 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerla come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "Il {{ingredient:shrimp_powder}} si fa con gamberetti interi macinati fini, con più proteine e meno guscio della farina di teste e gusci.",
}

PLAIN["shrimp_meal"] = {
    "whatIsIt": "Teste e gusci di gamberetto essiccati e macinati. Circa il 45 per cento di proteine, con molto guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerla come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "Il gamberetto in polvere ha più polpa e meno guscio e si mescola in modo più liscio.",
}

TECHNICAL["shrimp_powder"] = {
    "identity.shortDefinition": "Gamberetti interi essiccati e macinati fini, con meno guscio della farina di gamberetto. Così come fornito, circa il 55 per cento di proteine, il 5 per cento di grassi e il 6 per cento di fibre, per lo più chitina.",
    "primaryFunctions[0]": "Aggiunge un gusto e un odore naturali di crostaceo che le carpe riconoscono dal loro cibo.",
    "primaryFunctions[1]": "Dà alle esche una consistenza più grossa e croccante e un colore naturale rosso bruno.",
    "primaryFunctions[2]": "Fornisce una quantità moderata di proteine (55 per cento).",
    "mechanisms[0].summary": "Il guscio è chitina legata a carbonato di calcio, quindi gran parte della farina è cenere e fibra più che proteina; la parte di polpa porta le proteine e il colore carotenoide.",
    "mechanisms[1].summary": "Amminoacidi liberi come glicina, alanina e taurina, con betaina e nucleotidi, escono lentamente dalle particelle di polpa e di guscio.",
    "practicalUses.summary": "Si usa dal 3 al 15 per cento del mix secco in basi ai crostacei e alla farina di pesce, oppure in paste e stick mix dove la sua consistenza è gradita.",
    "doughEffects.summary": "Le particelle di guscio assorbono poco liquido e non legano, quindi l'impasto risulta grossolano e friabile; le granulometrie fini si rollano più facilmente di quelle grosse.",
    "cookingEffects.summary": "Il guscio non cambia in bollitura; il colore si scurisce un po' e l'odore di crostaceo si rafforza.",
    "finishedBaitEffects.summary": "Esche croccanti e punteggiate con un rilascio naturale di crostaceo; il guscio le rende più difficili da rompere per i pesci piccoli e più lente da digerire.",
    "limitations[0]": "Ceneri e chitina alte abbassano la proteina digeribile; tenerlo come quota minore del mix.",
    "limitations[1]": "Le particelle grosse possono rendere difficile rollare e spaccare la pelle.",
    "limitations[2]": "La qualità varia con la quota di guscio e la freschezza del pescato.",
    "comparisons[0].summary": "La {{ingredient:shrimp_meal}} di teste e gusci è più grossa, più ricca di parti dure e costa meno; la polvere si mescola in modo più liscio in paste e impasti per inneschi.",
}

PLAIN["shrimp_powder"] = {
    "whatIsIt": "Gamberetti essiccati macinati fini, con meno guscio della farina di gamberetto. Circa il 55 per cento di proteine, con un po' di guscio.",
    "whyUseIt": "• Gusto e odore naturali di crostaceo\n• Consistenza croccante e colore naturale\n• Un po' di proteine",
    "inTheDough": "Assorbe poco liquido e non lega, quindi l'impasto risulta grossolano. Le granulometrie fini si rollano meglio.",
    "duringCooking": "Il guscio resta com'è; il colore si scurisce e l'odore si rafforza.",
    "finishedBait": "Esche croccanti e punteggiate che rilasciano un gusto di crostaceo.",
    "watchOut": "• Molto guscio: tenerlo come quota piccola\n• I pezzi grossi possono spaccare l'esca\n• La qualità dipende da quanto guscio contiene",
    "comparedWith[0].text": "La farina di gamberetto è più grossa e costa meno; la polvere si mescola in modo più liscio.",
}

TECHNICAL["silkworm_pupae_meal"] = {
    "identity.shortDefinition": "Farina di crisalidi di baco da seta: crisalidi di baco da seta sgrassate, circa il 70 per cento di proteine e il 4 per cento di grassi; pungente e sapida.",
    "primaryFunctions[0]": "Aggiunge proteina di insetto pungente con una nota sapida e terrosa.",
    "primaryFunctions[1]": "Offre un segnale di cibo naturale da invertebrati.",
    "mechanisms[0].summary": "La farina di insetti è proteina, grasso e un po' di chitina della cuticola; è insolubile e fa da proteina di massa sapida.",
    "practicalUses.summary": "Dal 3 al 15 per cento del mix secco; così come fornita, circa il 70 per cento di proteine e il 4 per cento di grassi.",
    "doughEffects.summary": "Assorbe bene il liquido.",
    "cookingEffects.summary": "Cambia poco in bollitura.",
    "finishedBaitEffects.summary": "Esche sapide con un odore forte e pungente.",
    "limitations[0]": "Un odore molto forte.",
    "limitations[1]": "Conservarla al fresco e ben chiusa: il grasso e l'odore terroso cambiano col tempo.",
    "comparisons[0].summary": "La farina di mosca soldato nera è più delicata e più grassa; la {{ingredient:silkworm_pupae_meal}} è più magra e più pungente.",
}

PLAIN["silkworm_pupae_meal"] = {
    "whatIsIt": "Crisalidi di baco da seta macinate e sgrassate.",
    "whyUseIt": "• Proteina di insetto pungente\n• Un segnale di cibo naturale\n• Usare il 3–15 % del mix secco",
    "inTheDough": "Assorbe liquido; poco altro cambia.",
    "duringCooking": "Cambia poco in bollitura.",
    "finishedBait": "Esche sapide con una nota terrosa.",
    "watchOut": "• Odore forte\n• Conservarla al fresco e ben chiusa",
    "comparedWith[0].text": "La farina di mosca soldato nera è più delicata.",
}
